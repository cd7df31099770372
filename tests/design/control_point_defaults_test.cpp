/*
 * Checks the eight hull control-point defaults that ControlPointDefaults derives from a design.
 * For returns them as ordered key and value pairs, and AddMissing writes them into a design only
 * where a key is absent. On the built-in design they must equal fixed values down to their JSON
 * number kind. On other designs they keep their share of each span, and whole-number values round
 * halves away from zero.
 */
#include <fstream>
#include <string>
#include <vector>

#include "design/ControlPointDefaults.h"
#include "design/DesignTest.h"

namespace {

using Json = nlohmann::ordered_json;

class ControlPointDefaultsTest : public DesignTest {};

// The order For must return. The dump check below also relies on it, because an ordered_json keeps
// added keys in the order they were inserted.
const std::vector<std::string> kKeys = {"CP_HullBowX",   "CP_HullBowY",   "CP_HullEnterX",
                                        "CP_HullEnterY", "CP_HullLeaveX", "CP_HullLeaveY",
                                        "CP_HullSternX", "CP_HullSternY"};

TEST_F(ControlPointDefaultsTest, OnTheBuiltInDesignTheyAreTheFixedValuesExactly) {
    auto defaults = ControlPointDefaults::For(builtInDesign());
    ASSERT_EQ(defaults.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(defaults[i].first, kKeys[i]);
    }
    // Doubles bit for bit, whole numbers as 64-bit integers.
    EXPECT_TRUE(defaults[0].second.is_number_float());
    EXPECT_EQ(defaults[0].second.get<double>(), 16.5);
    EXPECT_TRUE(defaults[1].second.is_number_integer() && !defaults[1].second.is_number_float());
    EXPECT_EQ(defaults[1].second.get<int64_t>(), 165);
    EXPECT_EQ(defaults[2].second.get<double>(), 114.5);
    EXPECT_EQ(defaults[3].second.get<double>(), 90.6177);
    EXPECT_EQ(defaults[4].second.get<double>(), 4971.892);
    EXPECT_EQ(defaults[5].second.get<int64_t>(), 90);
    EXPECT_EQ(defaults[6].second.get<int64_t>(), 4991);
    EXPECT_EQ(defaults[7].second.get<int64_t>(), 90);
    // The kind matters because dump writes a float and an integer differently. The enter and leave
    // values must stay floats, and the last three must stay integers.
    for (int i : {2, 3, 4}) {
        EXPECT_TRUE(defaults[i].second.is_number_float()) << kKeys[i];
    }
    for (int i : {5, 6, 7}) {
        EXPECT_FALSE(defaults[i].second.is_number_float()) << kKeys[i];
    }
    // The same text as the fixed values would give in a snapshot.
    Json design = builtInDesign();
    ControlPointDefaults::AddMissing(design);
    std::string tail = design.dump();
    // The control points are appended after every built-in key, so the expected run ends with the
    // closing brace of the object.
    EXPECT_NE(tail.find("\"CP_HullBowX\":16.5,\"CP_HullBowY\":165,\"CP_HullEnterX\":114.5,"
                        "\"CP_HullEnterY\":90.6177,\"CP_HullLeaveX\":4971.892,"
                        "\"CP_HullLeaveY\":90,\"CP_HullSternX\":4991,\"CP_HullSternY\":90}"),
              std::string::npos);
}

TEST_F(ControlPointDefaultsTest, OnA4000mmDesignTheyKeepTheirFractionsOfTheSpans) {
    // Length 4000, Enter 183, Leave 3973, SeamHtBow 264, SeamHtStern 144.
    std::ifstream in(dataFile("design_4000mm_indented.txt"));
    Json design = Json::parse(in);
    auto d = ControlPointDefaults::For(design);
    ASSERT_EQ(d.size(), 8u);
    // Bow X scales with Enter: 16.5 of the built-in 229 mm becomes 16.5 × 183 / 229 on this
    // design.
    EXPECT_DOUBLE_EQ(d[0].second.get<double>(), 16.5 * 183 / 229);  // 13.19, was 16.5 of 229
    EXPECT_EQ(d[1].second.get<int64_t>(), 132);                     // half of 264
    EXPECT_DOUBLE_EQ(d[2].second.get<double>(), 91.5);              // half of the bow span
    EXPECT_DOUBLE_EQ(d[3].second.get<double>(), 72.49416);          // 90.6177 * 264 / 330
    // Leave X keeps its place in the stern span. It is 4971.892 − 4966 = 5.892 into a 34 mm span
    // on the built-in design, and 5.892 × 27 / 34 into the 4000 − 3973 = 27 mm span here.
    EXPECT_DOUBLE_EQ(d[4].second.get<double>(), 3973 + 5.892 * 27 / 34);
    EXPECT_EQ(d[5].second.get<int64_t>(), 72);    // half of 144
    // Stern X is 4991 − 4966 = 25 into the built-in span, and 25 × 27 / 34 ≈ 19.85 here. That
    // gives 3992.85, which is stored as the whole number 3993.
    EXPECT_EQ(d[6].second.get<int64_t>(), 3993);  // 3973 + 19.85
    EXPECT_EQ(d[7].second.get<int64_t>(), 72);
    // Every X lies in its span, as the fixed values do on the built-in design.
    EXPECT_LT(d[2].second.get<double>(), 183);
    EXPECT_GT(d[4].second.get<double>(), 3973);
    EXPECT_LT(d[6].second.get<int64_t>(), 4000);
}

TEST_F(ControlPointDefaultsTest, WholeNumberDefaultsRoundHalvesAwayFromZero) {
    Json design = builtInDesign();
    design["SeamHtBow"] = 331;    // 165.5 for the bow Y
    design["SeamHtStern"] = 181;  // 90.5 for both stern Ys
    auto d = ControlPointDefaults::For(design);
    // 331 / 2 = 165.5 becomes 166, and 181 / 2 = 90.5 becomes 91 for both stern Ys.
    EXPECT_EQ(d[1].second.get<int64_t>(), 166);
    EXPECT_EQ(d[5].second.get<int64_t>(), 91);
    EXPECT_EQ(d[7].second.get<int64_t>(), 91);
}

TEST_F(ControlPointDefaultsTest, OnlyMissingKeysAreAddedAndNothingTheDesignHoldsChanges) {
    Json design = builtInDesign();
    design["CP_HullLeaveY"] = 77.25;
    ControlPointDefaults::AddMissing(design);
    EXPECT_EQ(design["CP_HullLeaveY"].get<double>(), 77.25);
    // The 58 built-in keys, plus the CP_HullLeaveY set above, plus the 7 keys AddMissing adds,
    // come to 66.
    EXPECT_EQ(design.size(), 58u + 8u);
    Json again = design;
    // A second call finds every key present, so the design must come out unchanged.
    ControlPointDefaults::AddMissing(again);
    EXPECT_EQ(again, design);
}

}  // namespace
