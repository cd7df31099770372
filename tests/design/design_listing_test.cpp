/*
 * Checks the two text forms of a filled design. TextualizeKD_Label lists 49 keys in a fixed order,
 * one "key<TAB>value" line each, and TextualizeKD gives the same values tab-separated on one line.
 * Keys outside that fixed set never appear in either form. Each test starts from the built-in
 * design filled by the fixture and changes or removes one key. A missing whole number drops one
 * line from the listing, while a missing text ends the listing and any missing key ends the row,
 * each leaving an error report or log line.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "design/DesignTest.h"

namespace {

using Json = nlohmann::ordered_json;

// The listing of the built-in design: 49 lines, the key, a tab and the value.
const std::string kBuiltInListing =
    "Name\tTessikX\n"
    "DesignNote\tThis is the Tessik design\n"
    "Created\t07/01/24 22:10\n"
    "CA_B\t36\n"
    "CA_MB\t85\n"
    "CA_MS\t86\n"
    "CA_S\t38\n"
    "Length\t5000\n"
    "Enter\t229\n"
    "Leave\t4966\n"
    "Displacement_cm3\t130000\n"
    "LocMaxArea\t3200\n"
    "WW_B\t35\n"
    "WW_MB\t145\n"
    "WW_MS\t85\n"
    "WW_S\t50\n"
    "MaxWtrWth\t530\n"
    "LocMaxWtrWth\t3000\n"
    "SW_B\t50\n"
    "SW_MB\t170\n"
    "SW_MS\t90\n"
    "SW_S\t85\n"
    "MaxSeamWth\t580\n"
    "LocMaxSeamWth\t3200\n"
    "LocSeamHtLow\t2900\n"
    "SeamHtBow\t330\n"
    "SeamHtLow\t150\n"
    "SeamHtStern\t180\n"
    "SeamAngleDeg\t-8\n"
    "Draft\t98\n"
    "HullStartFlat\t650\n"
    "HullEndFlat\t4750\n"
    "LocMaxDrftBow\t2699\n"
    "LocMaxDrftStern\t2700\n"
    "HP_B\t50\n"
    "HP_MB\t170\n"
    "HP_MS\t140\n"
    "HP_S\t130\n"
    "DeckPts\t60,430,1740,360,2345,310,2800,270,3040,340,4980,200\n"
    "SeamTiltPts\t\n"
    "SideType\t2\n"
    "SideBezierShallow\t5\n"
    "Hollowness\t40\n"
    "DeckType\t0\n"
    "ArchFlatness\t15\n"
    "ArchSharpness\t10\n"
    "DeckBezierShallow\t5\n"
    "SideAngleDegree\t0\n"
    "BottomAngleDegree\t0\n";

// The same 49 values in the same order, joined by tabs with no final line feed; the empty
// SeamTiltPts shows as two adjacent tabs.
const std::string kBuiltInRow =
    "TessikX\tThis is the Tessik design\t07/01/24 22:10\t36\t85\t86\t38\t5000\t229\t4966\t130000\t"
    "3200\t35\t145\t85\t50\t530\t3000\t50\t170\t90\t85\t580\t3200\t2900\t330\t150\t180\t-8\t98\t"
    "650\t4750\t2699\t2700\t50\t170\t140\t130\t"
    "60,430,1740,360,2345,310,2800,270,3040,340,4980,200\t\t2\t5\t40\t0\t15\t10\t5\t0\t0";

// Counts one character in a text; used here for line feeds and tabs.
std::size_t countOf(const std::string& text, char c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

class DesignListingTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        record.Fill_KD("", "", "");
    }
    KayakInfo record;
};

TEST_F(DesignListingTest, TheBuiltInDesignListsItsFortyNineKeys) {
    EXPECT_EQ(record.TextualizeKD_Label(), kBuiltInListing);
    EXPECT_EQ(countOf(kBuiltInListing, '\n'), 49u);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(DesignListingTest, KeysOutsideTheListingAreNotListed) {
    // These keys are added after the fill, yet neither form changes.
    for (const char* key :
         {"CP_HullBowX", "CP_HullBowY", "CP_HullEnterX", "CP_HullEnterY", "CP_HullLeaveX",
          "CP_HullLeaveY", "CP_HullSternX", "CP_HullSternY", "Extra"}) {
        record.KD[key] = 1;
    }
    EXPECT_EQ(record.TextualizeKD_Label(), kBuiltInListing);
    EXPECT_EQ(record.TextualizeKD(), kBuiltInRow);
}

TEST_F(DesignListingTest, TheDesignNoteShowsItsLineFeedsAsMarks) {
    // Only the line feed becomes <CR>; a carriage return before it is kept, and an empty note
    // leaves the value empty.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a\nb", "DesignNote\ta<CR>b\n"},
        {"a\r\nb", "DesignNote\ta\r<CR>b\n"},
        {"", "DesignNote\t\n"},
    };
    for (const auto& [note, line] : cases) {
        record.KD["DesignNote"] = note;
        std::string listing = record.TextualizeKD_Label();
        // Anchoring between a line feed and the next key's label checks the note's whole line in
        // its place.
        EXPECT_NE(listing.find("\n" + line + "Created\t"), std::string::npos) << line;
    }
}

TEST_F(DesignListingTest, OtherTextsAreListedExactlyAsStored) {
    // Created is not the note, so its line feed is written raw and splits the line.
    record.KD["Created"] = "07/01/24\n22:10";
    record.KD["DeckPts"] = "60,430";
    std::string listing = record.TextualizeKD_Label();
    EXPECT_NE(listing.find("\nCreated\t07/01/24\n22:10\nCA_B\t"), std::string::npos);
    EXPECT_NE(listing.find("\nDeckPts\t60,430\n"), std::string::npos);
}

TEST_F(DesignListingTest, WholeNumbersHaveNoSeparatorAndFractionsRound) {
    // Whole numbers get no thousands separator, and halves round away from zero: 530.5 gives 531
    // and -2.5 gives -3.
    record.KD["Displacement_cm3"] = 1234567;
    record.KD["SeamAngleDeg"] = -12;
    record.KD["MaxWtrWth"] = 530.5;
    record.KD["Draft"] = -2.5;
    std::string listing = record.TextualizeKD_Label();
    EXPECT_NE(listing.find("\nDisplacement_cm3\t1234567\n"), std::string::npos);
    EXPECT_NE(listing.find("\nSeamAngleDeg\t-12\n"), std::string::npos);
    EXPECT_NE(listing.find("\nMaxWtrWth\t531\n"), std::string::npos);
    EXPECT_NE(listing.find("\nDraft\t-3\n"), std::string::npos);
    // LabelAndValue gives a single line of the listing on its own.
    EXPECT_EQ(record.LabelAndValue("Length"), "Length\t5000\n");
}

TEST_F(DesignListingTest, AMissingWholeNumberCostsItsLineAndOneReport) {
    // LocSeamHtLow is a whole number, so only its own line is lost.
    record.KD.erase("LocSeamHtLow");
    std::string listing = record.TextualizeKD_Label();
    EXPECT_EQ(countOf(listing, '\n'), 48u);
    std::string expected = kBuiltInListing;
    // 18 is the length of "LocSeamHtLow\t2900\n": 12 letters, a tab, four digits and a line feed.
    expected.erase(expected.find("LocSeamHtLow\t2900\n"), 18);
    EXPECT_EQ(listing, expected);
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(svc().errorReports[0].find(
                  "in KayakInfo.LabelAndValue\n\nCLASS: KayakInfo\nMETHOD: LabelAndValue"),
              std::string::npos);
    EXPECT_EQ(svc().logLines, std::vector<std::string>{"Exception - KayakInfo.LabelAndValue"});
}

TEST_F(DesignListingTest, AMissingTextEndsTheWholeListing) {
    // Created is a text key, and losing it empties the whole listing rather than one line.
    record.KD.erase("Created");
    EXPECT_EQ(record.TextualizeKD_Label(), "");
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(
        svc().errorReports[0].rfind("KeyNotFoundException in KayakInfo.TextualizeKD_Label", 0), 0u);
    EXPECT_EQ(svc().logLines, std::vector<std::string>{"Exception - KayakInfo.TextualizeKD_Label"});
}

TEST_F(DesignListingTest, TheDesignRowHoldsTheSameValuesOnOneLine) {
    // Unlike the listing, the row keeps the note's line feed as it is.
    record.KD["DesignNote"] = "a\nb";
    std::string row = record.TextualizeKD();
    std::string expected = kBuiltInRow;
    // 25 is the length of the sample note being replaced.
    expected.replace(expected.find("This is the Tessik design"), 25, "a\nb");
    EXPECT_EQ(row, expected);
    // 48 tabs separate the 49 values.
    EXPECT_EQ(countOf(kBuiltInRow, '\t'), 48u);
    EXPECT_EQ(countOf(kBuiltInRow, '\n'), 0u);
}

TEST_F(DesignListingTest, AnyMissingKeyEndsTheRow) {
    // HP_S is a whole number, yet in the row its absence empties everything.
    record.KD.erase("HP_S");
    EXPECT_EQ(record.TextualizeKD(), "");
    EXPECT_EQ(svc().logLines, std::vector<std::string>{"Exception - KayakInfo.TextualizeKD"});
}

}  // namespace
