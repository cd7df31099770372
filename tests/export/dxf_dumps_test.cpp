// Debug dumps of the station-array model: tab-separated text files, only while switched on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/stations/DXF.h"
#include "export/stations/DXFDiagnostics.h"
#include "support/TestEnvironment.h"
#include "util/Dou2Array.h"

namespace {

using Names = std::vector<std::string>;

// Every dump name begins with this stamp because the test clock gives the same value on each call.
// A second dump of one name in the same second therefore gets "_2", the next "_3", and so on,
// instead of overwriting the first.
constexpr const char* kStamp = "250307_090504";  // style 4 of the test clock

// Exposes the protected arrays the dumps read.
class Model : public DXF {
  public:
    using DXF::DK;
    using DXF::VertexDK;
    using DXF::VertexSD;
    using DXF::VertexUW;
    using DXF::XSActDK;
    // The list is set before PrepareBulkhead because the prepared list and its counts are derived
    // from bulkLoc.
    void Prepare(const std::vector<int64_t>& stations) {
        bulkLoc = stations;
        PrepareBulkhead();
    }
};

// The diagnostics switch is static. SetUp turns it on and TearDown turns it off again, so its
// state never carries into the next test.
class DXFDumpsTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        DXFDiagnostics::enabled = true;
    }
    void TearDown() override {
        DXFDiagnostics::enabled = false;
        ServicesTest::TearDown();
    }
    // Named dumps land in the "DeBug" folder on the test desktop. The deck point file is written
    // on the desktop itself.
    std::string debugFile(const std::string& name) { return readFile(debugFolder() + "/" + name); }
    std::string debugFolder() { return desktop() + "/DeBug"; }

    Model model;
};

// One AddRow per pair, in order. An empty list gives an empty array.
Dou2Array Pairs(const std::vector<std::pair<double, double>>& rows) {
    Dou2Array pairs;
    for (const auto& [one, two] : rows) {
        pairs.AddRow(one, two);
    }
    return pairs;
}

// With the switch off, every dump returns false before doing anything. The desktop stays empty, so
// not even the debug folder is created.
TEST_F(DXFDumpsTest, SwitchedOffNothingIsWritten) {
    DXFDiagnostics::enabled = false;
    model.Prepare({100});
    EXPECT_FALSE(model.DiskArrayDouble({1.5}, "PreDeck Y"));
    EXPECT_FALSE(model.DiskArrayInteger({1}, "bulkLoc"));
    EXPECT_FALSE(model.DiskArrayTwoReal({Pairs({{1, 2}})}, "pairs"));
    EXPECT_FALSE(model.DiskPreArrays());
    EXPECT_FALSE(model.DiskBZ());
    EXPECT_FALSE(model.DiskDK_SD_UW());
    EXPECT_FALSE(model.DiskActDK_Y());  // not even the message about unsized values
    EXPECT_EQ(listFolder(desktop()), Names{});
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(DXFDumpsTest, ValueFiles) {
    // An empty array still gets the three head lines: the file name, the given name and the column
    // heads. Spaces in the name become underscores, and "_Dbl" or "_Int" marks the element type.
    ASSERT_TRUE(model.DiskArrayDouble({}, "PreDeck Y"));
    const std::string empty = std::string(kStamp) + "PreDeck_Y_Dbl";
    EXPECT_EQ(debugFile(empty), empty + "\nPreDeck Y\nIndex\tValue\n");

    ASSERT_TRUE(model.DiskArrayInteger({5, 7}, "VertexDK"));
    const std::string integers = std::string(kStamp) + "VertexDK_Int";
    EXPECT_EQ(debugFile(integers), integers + "\nVertexDK\nIndex\tValue\n0\t5\n1\t7\n");

    // The file name carries the first ten characters of a long name (whole characters), the
    // second line all of it.
    ASSERT_TRUE(model.DiskArrayDouble({-0.25, 1e-7, 3}, "Ärger: a long/odd name"));
    // The first ten characters of the long name are "Ärger: a l". The colon and both spaces become
    // underscores, giving "Ärger__a_l". The value 1e-7 is written as a plain decimal, not in
    // exponent form.
    const std::string long_ = std::string(kStamp) + "Ärger__a_l_Dbl";
    EXPECT_EQ(debugFile(long_),
              long_ + "\nÄrger: a long/odd name\nIndex\tValue\n0\t-0.25\n1\t0.0000001\n2\t3\n");
    EXPECT_TRUE(svc().messages.empty());
}

// Each array is one line, indexed by its position. The rows of the first array set the columns:
// here two rows give the column pairs "Value0" and "Value1".
TEST_F(DXFDumpsTest, PairFiles) {
    const std::string name = std::string(kStamp) + "pairs_D2A";
    ASSERT_TRUE(model.DiskArrayTwoReal({Pairs({{1.5, 2.5}, {3, 4}})}, "pairs"));
    EXPECT_EQ(debugFile(name),
              name +
                  "\npairs\nIndex\t\tValue0 One\tValue0 Two\t\tValue1 One\tValue1 Two\t\n"
                  "0\t\t1.5\t2.5\t\t3\t4\t\n");

    // The first array sets the columns; a shorter one leaves its missing rows empty, a longer
    // one is cut, and nothing is read beyond an array's end. Each dump of the same second goes
    // beside the one before it.
    ASSERT_TRUE(model.DiskArrayTwoReal(
        {Pairs({{1, 2}, {3, 4}}), Pairs({{5, 6}}), Pairs({{7, 8}, {9, 10}, {11, 12}})}, "pairs"));
    EXPECT_EQ(debugFile(name + "_2"),
              name +
                  "\npairs\nIndex\t\tValue0 One\tValue0 Two\t\tValue1 One\tValue1 Two\t\n"
                  "0\t\t1\t2\t\t3\t4\t\n1\t\t5\t6\t\t\t\t\n2\t\t7\t8\t\t9\t10\t\n");

    // An empty first array gives no columns, so each following array writes only its index.
    ASSERT_TRUE(model.DiskArrayTwoReal({Pairs({}), Pairs({{1, 2}})}, "pairs"));
    EXPECT_EQ(debugFile(name + "_3"), name + "\npairs\nIndex\t\n0\t\n1\t\n");
    // No arrays at all: only the head lines.
    ASSERT_TRUE(model.DiskArrayTwoReal({}, "pairs"));
    EXPECT_EQ(debugFile(name + "_4"), name + "\npairs\nIndex\t\n");
    EXPECT_TRUE(svc().errorReports.empty());
}

// zStern 40 gives the profile grid 10, 20, 30. Prepare sorts the stations to 100, 300, as the
// bulkLoc dump shows.
TEST_F(DXFDumpsTest, NamedDumps) {
    model.zStern = 40;
    model.DimensionActPreArrays();  // stations 10, 20, 30
    model.Prepare({300, 100});
    model.SetNewVertexSD(4);
    ASSERT_TRUE(model.DiskPreArrays());
    ASSERT_TRUE(model.DiskActArrays());
    ASSERT_TRUE(model.DiskActPreZmm());
    ASSERT_TRUE(model.DiskBZ());
    ASSERT_TRUE(model.DiskVertexDK());
    ASSERT_TRUE(model.DiskVertexSD());
    ASSERT_TRUE(model.DiskVertexUW());
    Names expected;
    for (const char* name :
         {"ActDeck_Y_Dbl", "ActKeel_Y_Dbl", "ActPreZmm_Int", "ActSeam_X_Dbl", "ActSeam_Y_Dbl",
          "ActWater_X_Dbl", "PreDeck_Y_Dbl", "PreKeel_Y_Dbl", "PreSeam_X_Dbl", "PreSeam_Y_Dbl",
          "PreWater_X_Dbl", "VertexDK_Int", "VertexSD_Int", "VertexUW_Int", "bulkLoc_Int"}) {
        expected.push_back(kStamp + std::string(name));
    }
    // listFolder returns the names sorted, so the expected list is in that order.
    EXPECT_EQ(listFolder(debugFolder()), expected);
    EXPECT_EQ(
        debugFile(kStamp + std::string("ActPreZmm_Int")),
        kStamp + std::string("ActPreZmm_Int\nActPreZmm\nIndex\tValue\n0\t10\n1\t20\n2\t30\n"));
    EXPECT_EQ(debugFile(kStamp + std::string("bulkLoc_Int")),
              kStamp + std::string("bulkLoc_Int\nbulkLoc\nIndex\tValue\n0\t100\n1\t300\n"));
    EXPECT_EQ(debugFile(kStamp + std::string("ActKeel_Y_Dbl")),
              kStamp + std::string("ActKeel_Y_Dbl\nActKeel Y\nIndex\tValue\n0\t0\n1\t0\n2\t0\n"));

    // These three dumps add no file to the debug folder; the count below checks that.
    model.DiskActSD_Y();
    model.DiskActUW_Y();
    model.DiskDK1SD2UW3(3);
    EXPECT_EQ(listFolder(debugFolder()).size(), expected.size());
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(DXFDumpsTest, DeckPointFile) {
    const std::string name = std::string(kStamp) + "DK_Data.txt";
    // An empty deck outline still writes a file, but an empty one.
    ASSERT_TRUE(model.DiskDK_SD_UW());
    EXPECT_EQ(readFile(desktop() + "/" + name), "");
    // Each line holds the bulkhead index, the vertex index, then "X" and "Y" each followed by its
    // value. Two bulkheads of three points give six lines.
    model.DK = {{{0, 1}, {2, 3}, {4, 5.5}}, {{6, 7}, {8, 9}, {-1, 0}}};
    ASSERT_TRUE(model.DiskDK_SD_UW());  // beside the first, of the same second
    EXPECT_EQ(readFile(desktop() + "/" + kStamp + "DK_Data_2.txt"),
              "0\t0\tX\t0\tY\t1\n0\t1\tX\t2\tY\t3\n0\t2\tX\t4\tY\t5.5\n"
              "1\t0\tX\t6\tY\t7\n1\t1\tX\t8\tY\t9\n1\t2\tX\t-1\tY\t0\n");
}

TEST_F(DXFDumpsTest, DeckValueTable) {
    const std::string name = std::string(kStamp) + "_ActDK_Y";
    // The head reports the bulkhead count and the vertex count, which is 20 here. The column line
    // has an extra tab after "Bulkhead#", then the vertex numbers 0 to 19.
    const std::string heads =
        name +
        "\nThe Y values at the granularity controlled by TOTAL_VERTEX_NUMBER of the deck at "
        "each bulkhead\nEach bulkhead is represented by a different line in Excel\n"
        "self.TotBulk: ";
    std::string columns = "Bulkhead#\t";
    for (int v = 0; v < 20; ++v) {
        columns += "\t" + std::to_string(v);
    }
    // With no bulkheads the file has the head lines only. The message naming ActDK_Y is posted on
    // each dump, even a successful one.
    ASSERT_TRUE(model.DiskActDK_Y());  // no bulkheads: the head lines alone
    EXPECT_EQ(debugFile(name), heads + "0\nself.TotalVertexNum: 20\n\n" + columns + "\n");
    EXPECT_EQ(svc().messages, Names{"DeckArrays to disk: ActDK_Y"});

    model.Prepare({100, 200});
    model.DimensionXS_Arrays();
    // Vertex 19 is the last column of bulkhead 1. Bulkhead 0 stays all zeros.
    model.SetActDK_Y(1, 19, 2.5);
    ASSERT_TRUE(model.DiskActDK_Y());  // beside the first, of the same second
    std::string zeros;
    for (int v = 0; v < 19; ++v) {
        zeros += "\t0";
    }
    EXPECT_EQ(debugFile(name + "_2"), heads + "2\nself.TotalVertexNum: 20\n\n" + columns + "\n0\t" +
                                          zeros + "\t0\n1\t" + zeros + "\t2.5\n");

    // Values not sized for every bulkhead: one message, no file, and no report per value.
    svc().messages.clear();
    // The cross-section values are still sized for two bulkheads while three are prepared. The
    // dump refuses with a single message instead of reporting each missing value.
    model.Prepare({100, 200, 300});
    EXPECT_FALSE(model.DiskActDK_Y());
    ASSERT_EQ(svc().messages.size(), 1u);
    EXPECT_NE(svc().messages[0].find("ActDK_Y"), std::string::npos);
    EXPECT_TRUE(svc().errorReports.empty());
}

}  // namespace
