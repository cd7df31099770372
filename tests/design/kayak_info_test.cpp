/*
 * Checks KayakInfo's dictionary KD and the typed readers over it. riValue, rdValue and rsValue
 * read a key as a whole number, a floating value or a text. They throw KeyNotFoundException or
 * TypeMismatchException, while rdValueOr falls back only for an absent key. Fill_KD loads the
 * 58-key built-in design, or a named one carrying the arguments and the clock's time. It also
 * turns the DeckPts and SeamTiltPts texts into point lists, which later fills append to. Each test
 * gets its own record, which starts empty.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "design/DesignTest.h"
#include "platform/core/Exceptions.h"

namespace {

using Json = nlohmann::ordered_json;

class KayakInfoTest : public DesignTest {
  protected:
    KayakInfo record;
};

TEST_F(KayakInfoTest, ANewRecordIsEmpty) {
    EXPECT_TRUE(record.KD.is_object());
    EXPECT_TRUE(record.KD.empty());
    EXPECT_TRUE(record.DeckPoints().empty());
    EXPECT_TRUE(record.SeamTiltPoints().empty());
    EXPECT_EQ(record.lastAutoSaveJSON, "");
    EXPECT_EQ(record.revertJSON, "");
    EXPECT_EQ(record.approxMaxDeckHt, 0);
    EXPECT_THROW(record.rsValue("Name"), KeyNotFoundException);
    // The application-wide record App::Kavra also has no Name at the start of a test.
    EXPECT_THROW(App::Kavra.rsValue("Name"), KeyNotFoundException);
}

TEST_F(KayakInfoTest, AWholeNumberAndTheSameNumberWithAFractionReadAlike) {
    // The same number stored as an integer and as a float reads alike through both readers, while
    // the compact text keeps each as written.
    record.KD = Json::parse(R"({"Name":"x","A":330,"B":330.0,"C":-8})");
    EXPECT_EQ(record.riValue("A"), 330);
    EXPECT_EQ(record.riValue("B"), 330);
    EXPECT_EQ(record.rdValue("A"), 330.0);
    EXPECT_EQ(record.rdValue("B"), 330.0);
    EXPECT_EQ(record.riValue("C"), -8);
    EXPECT_EQ(record.rdValue("C"), -8.0);
    // The kind the file wrote is kept.
    EXPECT_EQ(record.CompactJSON(), R"({"Name":"x","A":330,"B":330.0,"C":-8})");
}

TEST_F(KayakInfoTest, FractionsBecomeWholeNumbersByRoundingHalvesAwayFromZero) {
    // Each pair is a stored value and the whole number riValue should give; 2.4999 is below the
    // half and rounds toward zero.
    const std::vector<std::pair<double, int64_t>> cases = {
        {2.5, 3}, {-2.5, -3}, {2.4999, 2}, {-2.4999, -2}, {0.5, 1}, {-0.5, -1}, {229.6, 230}};
    for (auto [value, expected] : cases) {
        record.KD["V"] = value;
        EXPECT_EQ(record.riValue("V"), expected) << value;
    }
}

TEST_F(KayakInfoTest, AValueOfTheWrongKindRaisesATypeMismatch) {
    // N is a number, T a text, B a boolean, Z null and O an object. Big exceeds a 64-bit integer,
    // as does U, the largest unsigned 64-bit value, so riValue refuses them while rdValue reads
    // them.
    record.KD =
        Json::parse(R"({"Name":"x","N":5,"T":"5","B":true,"Z":null,"O":{"a":1},"Big":1e300,)"
                    R"("U":18446744073709551615})");
    EXPECT_THROW(record.rsValue("N"), TypeMismatchException);
    EXPECT_THROW(record.riValue("T"), TypeMismatchException);
    EXPECT_THROW(record.rdValue("T"), TypeMismatchException);
    EXPECT_THROW(record.rdValue("B"), TypeMismatchException);
    EXPECT_THROW(record.riValue("Z"), TypeMismatchException);
    EXPECT_THROW(record.rdValue("O"), TypeMismatchException);
    EXPECT_THROW(record.riValue("Big"), TypeMismatchException);
    EXPECT_EQ(record.rdValue("Big"), 1e300);
    EXPECT_THROW(record.riValue("U"), TypeMismatchException);
    EXPECT_EQ(record.rdValue("U"), 18446744073709551615.0);
    // An absent key gives KeyNotFoundException, not a type mismatch.
    EXPECT_THROW(record.riValue("Missing"), KeyNotFoundException);
}

TEST_F(KayakInfoTest, AReaderWithAFallbackUsesItOnlyForAMissingKey) {
    record.KD = Json::parse(R"({"SeamHtBow":330,"Bad":"x"})");
    EXPECT_EQ(record.rdValueOr("SeamHtBow", 0.0), 330.0);
    EXPECT_EQ(record.rdValueOr("Missing", 0.0), 0.0);
    // The fallback does not cover a value of the wrong kind.
    EXPECT_THROW(record.rdValueOr("Bad", 0.0), TypeMismatchException);
}

TEST_F(KayakInfoTest, TheDeprecatedAndTheTrialOperationsChangeNothing) {
    record.Fill_KD("", "", "");
    std::string before = record.CompactJSON();
    // CA_CreateEntry and AAA leave KD and the six deck points as they were; each AAA call only
    // sends one message.
    record.CA_CreateEntry();
    record.AAA();
    record.AAA();
    EXPECT_EQ(record.CompactJSON(), before);
    EXPECT_EQ(record.DeckPoints().size(), 6u);
    EXPECT_EQ(svc().messages, (std::vector<std::string>{"AAA ran", "AAA ran"}));
}

TEST_F(KayakInfoTest, TheBuiltInDesignWithoutANameIsTheTessikSample) {
    // With an empty name, the note and designer arguments are ignored and the sample's own texts
    // are used.
    record.Fill_KD("", "a note", "a designer");
    EXPECT_EQ(record.KD.size(), 58u);
    EXPECT_EQ(record.rsValue("Name"), "TessikX");
    EXPECT_EQ(record.rsValue("DesignNote"), "This is the Tessik design");
    EXPECT_EQ(record.rsValue("Designer"), "Velmora");
    EXPECT_EQ(record.rsValue("Created"), "07/01/24 22:10");
    EXPECT_EQ(record.CompactJSON().find("a note"), std::string::npos);
    EXPECT_EQ(record.CompactJSON().find("a designer"), std::string::npos);
    EXPECT_EQ(record.riValue("SeamAngleDeg"), -8);
    EXPECT_EQ(record.riValue("Displacement_cm3"), 130000);
    EXPECT_EQ(record.rsValue("SeamTiltPts"), "");
    // Every value but the six texts is a 64-bit integer.
    int texts = 0;
    // Six texts; every other value must be an integer and not a float.
    for (const auto& item : record.KD.items()) {
        if (item.value().is_string()) {
            ++texts;
        } else {
            EXPECT_TRUE(item.value().is_number_integer() && !item.value().is_number_float())
                << item.key();
        }
    }
    EXPECT_EQ(texts, 6);
}

TEST_F(KayakInfoTest, TheBuiltInDesignMatchesItsTestFilesKeyForKeyAndInOrder) {
    record.Fill_KD("", "", "");
    // The compact text is checked byte for byte against a test data file, and the indented one
    // after parsing.
    std::ifstream compact(dataFile("design_builtin_compact.txt"));
    std::stringstream text;
    text << compact.rdbuf();
    EXPECT_EQ(record.CompactJSON(), text.str());
    std::ifstream indented(dataFile("design_builtin_indented.txt"));
    EXPECT_EQ(record.KD, Json::parse(indented));
    EXPECT_EQ(record.Keys().front(), "Name");
    // Fixed positions pin down the key order, including BowX and DeckPts.
    EXPECT_EQ(record.Keys()[39], "BowX");
    EXPECT_EQ(record.Keys()[47], "DeckPts");
    EXPECT_EQ(record.Keys().back(), "BottomAngleDegree");
}

TEST_F(KayakInfoTest, ANamedBuiltInDesignTakesTheArgumentsAndTheCurrentTime) {
    // With a name, note and designer come from the arguments, here empty, and Created comes from
    // the test clock instead of the sample.
    record.Fill_KD("Kestrel", "", "");
    EXPECT_EQ(record.rsValue("Name"), "Kestrel");
    EXPECT_EQ(record.rsValue("DesignNote"), "");
    EXPECT_EQ(record.rsValue("Designer"), "");
    EXPECT_EQ(record.rsValue("Created"), "2025-03-07 09:05");  // the test clock
}

TEST_F(KayakInfoTest, TheBuiltInPointListsBecomePoints) {
    record.Fill_KD("", "", "");
    // DeckPts pairs its twelve numbers into six points, x then y; an empty SeamTiltPts gives no
    // points.
    const auto& deck = record.DeckPoints();
    ASSERT_EQ(deck.size(), 6u);
    EXPECT_EQ(deck.front(), (Point{60, 430}));
    EXPECT_EQ(deck[2], (Point{2345, 310}));
    EXPECT_EQ(deck.back(), (Point{4980, 200}));
    EXPECT_TRUE(record.SeamTiltPoints().empty());
}

TEST_F(KayakInfoTest, ASecondFillKeepsTheKeysAndAppendsThePointsAgain) {
    // CP_HullBowX is not a built-in key, so it survives the fill and brings the count to 59;
    // Length is overwritten with the sample's 5000.
    record.KD["CP_HullBowX"] = 12.5;
    record.KD["Length"] = 4000;
    record.Fill_KD("", "", "");
    std::string first = record.CompactJSON();
    record.Fill_KD("", "", "");
    EXPECT_EQ(record.CompactJSON(), first);
    EXPECT_EQ(record.KD.size(), 59u);
    EXPECT_EQ(record.rdValue("CP_HullBowX"), 12.5);
    EXPECT_EQ(record.riValue("Length"), 5000);
    // Keys already present keep their positions, so the key added first stays first.
    EXPECT_EQ(record.Keys().front(), "CP_HullBowX") << "a replaced key keeps its place";
    // Fill_KD appends parsed points without clearing, so the second fill doubles the six deck
    // points and the seventh is the first again.
    EXPECT_EQ(record.DeckPoints().size(), 12u);
    EXPECT_EQ(record.DeckPoints()[6], (Point{60, 430}));
}

TEST_F(KayakInfoTest, AFillOnARecordWithoutADictionaryIsReported) {
    // With KD null, Fill_KD leaves it null and reports one NilObjectException instead of building
    // a dictionary.
    record.KD = nullptr;
    record.Fill_KD("", "", "");
    EXPECT_TRUE(record.KD.is_null());
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(svc().errorReports[0].find(
                  "NilObjectException in KayakInfo.Fill_KD\n\nCLASS: KayakInfo\nMETHOD: Fill_KD"),
              std::string::npos);
    EXPECT_EQ(svc().logLines, std::vector<std::string>{"Exception - KayakInfo.Fill_KD"});
}

}  // namespace
