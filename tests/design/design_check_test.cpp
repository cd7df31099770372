/*
 * Drives DesignCheck::Problem, which returns no value for a usable design and otherwise one
 * message naming the key and what is wrong. Each case starts from the built-in design, applies one
 * lambda that breaks or stretches it, and compares the verdict with the expected text. The design
 * is checked both with and without the control points that ControlPointDefaults adds. The cases
 * pin down the checked keys and their kinds, the ranges and the whole-number rules. They also fix
 * the exact wording, and which message wins when one value breaks two rules.
 */
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "design/ControlPointDefaults.h"
#include "design/DesignCheck.h"
#include "design/DesignTest.h"

namespace {

using Json = nlohmann::ordered_json;

// One scenario: a label that is printed when the case fails, the edit made to the design, and the
// expected message.
struct Case {
    const char* what;
    std::function<void(Json&)> change;
    std::string problem;  // empty: the design is usable
};

class DesignCheckTest : public DesignTest {
  protected:
    // The check's verdict on the built-in design changed as the case says.
    static std::optional<std::string> problemOf(const Case& c) {
        Json design = builtInDesign();
        c.change(design);
        // Every call starts from a fresh built-in design, so no case's edit leaks into the next.
        return DesignCheck::Problem(design);
    }
};

TEST_F(DesignCheckTest, TheBuiltInDesignIsUsable) {
    EXPECT_EQ(DesignCheck::Problem(builtInDesign()), std::nullopt);
}

// Each file must parse as JSON, because Json::parse throws on malformed text and that fails the
// test.
TEST_F(DesignCheckTest, TheTestDesignsAreUsableWithAndWithoutTheirControlPoints) {
    std::vector<std::pair<std::string, Json>> designs = {{"built-in", builtInDesign()}};
    for (const char* file : {"design_builtin_compact.txt", "design_builtin_indented.txt",
                             "design_4000mm_indented.txt"}) {
        std::ifstream in(dataFile(file));
        designs.emplace_back(file, Json::parse(in));
    }
    // The binding is by reference, so AddMissing changes the design held in the vector. The second
    // check then sees the added control points.
    for (auto& [what, design] : designs) {
        EXPECT_EQ(DesignCheck::Problem(design), std::nullopt) << what;
        ControlPointDefaults::AddMissing(design);
        EXPECT_EQ(DesignCheck::Problem(design), std::nullopt) << what << " with control points";
    }
}

TEST_F(DesignCheckTest, EveryReadKeyMustBePresentAndOfItsKind) {
    // Each text key is removed, then set to a number. The message quotes the value as JSON, which
    // is why 12 appears bare.
    for (auto key : DesignCheck::TextKeys()) {
        Json design = builtInDesign();
        design.erase(std::string(key));
        EXPECT_EQ(DesignCheck::Problem(design), "\"" + std::string(key) + "\" is missing.");
        design[std::string(key)] = 12;
        EXPECT_EQ(DesignCheck::Problem(design),
                  "\"" + std::string(key) + "\" must be a text, not 12.");
    }
    // The check reads exactly 40 number keys. Adding or dropping one changes this count.
    EXPECT_EQ(DesignCheck::NumberKeys().size(), 40u);
    for (auto key : DesignCheck::NumberKeys()) {
        Json design = builtInDesign();
        design.erase(std::string(key));
        EXPECT_EQ(DesignCheck::Problem(design), "\"" + std::string(key) + "\" is missing.");
        // A string where a number is read is refused, and the message quotes the value: "5".
        design[std::string(key)] = "5";
        EXPECT_EQ(DesignCheck::Problem(design),
                  "\"" + std::string(key) + "\" must be a number, not \"5\".");
    }
}

TEST_F(DesignCheckTest, RefusalsNameTheKeyAndWhatIsWrong) {
    const std::string deckEnds =
        ", which is not between 10 and 4990 mm: the deck profile needs its points at least 10 mm "
        "from the bow and the stern.";
    const std::string deckHeight =
        ", but a deck height must lie above the waterline (above 0 mm) and at most "
        "\"Length\" (5000 mm).";
    // Wrong kinds are reported before any range, so null, a Boolean and an array each get the kind
    // message. Length must be whole, a fraction such as 0.4 being refused on that ground alone.
    // Sizes and shape parameters must be above zero, an HP value that rounds to 0 counting as 0.
    // Enter and Leave must lie in 0 to Length with Enter strictly below Leave. DeckPts must split
    // on commas into whole-number pairs with no blanks, at positions from 10 to Length − 10 that
    // strictly ascend, with heights above 0 and at most Length.
    const std::vector<Case> cases = {
        {"not an object", [](Json& d) { d = Json::array(); }, "The design is not a JSON object."},
        {"null", [](Json& d) { d["SideType"] = nullptr; },
         "\"SideType\" must be a number, not null."},
        {"Boolean", [](Json& d) { d["Hollowness"] = true; },
         "\"Hollowness\" must be a number, not true."},
        {"nested", [](Json& d) { d["Draft"] = Json::array({98}); },
         "\"Draft\" must be a number, not [98]."},
        {"control point of the wrong kind", [](Json& d) { d["CP_HullSternY"] = "90"; },
         "\"CP_HullSternY\" must be a number, not \"90\"."},
        {"too large for a whole number", [](Json& d) { d["LocMaxArea"] = 1e300; },
         "\"LocMaxArea\" is 1e+300 mm, which is far too large."},
        {"Length zero", [](Json& d) { d["Length"] = 0; },
         "\"Length\" is 0 mm, but it must be above zero."},
        {"Length negative", [](Json& d) { d["Length"] = -5000; },
         "\"Length\" is -5000 mm, but it must be above zero."},
        {"Length with a fraction", [](Json& d) { d["Length"] = 0.4; },
         "\"Length\" is 0.4 mm, but it must be a whole number of millimetres."},
        {"Draft zero", [](Json& d) { d["Draft"] = 0; },
         "\"Draft\" is 0 mm, but it must be above zero."},
        {"MaxWtrWth negative", [](Json& d) { d["MaxWtrWth"] = -530; },
         "\"MaxWtrWth\" is -530 mm, but it must be above zero."},
        {"MaxSeamWth zero as a fraction", [](Json& d) { d["MaxSeamWth"] = 0.0; },
         "\"MaxSeamWth\" is 0.0 mm, but it must be above zero."},
        {"WW shape", [](Json& d) { d["WW_B"] = 0; }, "\"WW_B\" is 0, but it must be above zero."},
        {"SW shape", [](Json& d) { d["SW_S"] = -3; }, "\"SW_S\" is -3, but it must be above zero."},
        {"CA shape", [](Json& d) { d["CA_MB"] = -0.5; },
         "\"CA_MB\" is -0.5, but it must be above zero."},
        {"HP shape rounding to zero", [](Json& d) { d["HP_S"] = 0.49; },
         "\"HP_S\" is 0.49, which counts as 0, but it must be above zero."},
        {"Enter below zero", [](Json& d) { d["Enter"] = -1; },
         "\"Enter\" is -1 mm, but it must lie within 0 mm to \"Length\" (5000 mm)."},
        {"Enter beyond Length", [](Json& d) { d["Enter"] = 5001; },
         "\"Enter\" is 5001 mm, but it must lie within 0 mm to \"Length\" (5000 mm)."},
        {"Leave beyond Length", [](Json& d) { d["Leave"] = 5001; },
         "\"Leave\" is 5001 mm, but it must lie within 0 mm to \"Length\" (5000 mm)."},
        {"Leave below zero", [](Json& d) { d["Leave"] = -2; },
         "\"Leave\" is -2 mm, but it must lie within 0 mm to \"Length\" (5000 mm)."},
        {"Enter equal to Leave", [](Json& d) { d["Enter"] = d["Leave"] = 2000; },
         "\"Enter\" (2000 mm) must be below \"Leave\" (2000 mm)."},
        {"Enter above Leave", [](Json& d) { d["Enter"] = 3000, d["Leave"] = 2000; },
         "\"Enter\" (3000 mm) must be below \"Leave\" (2000 mm)."},
        {"no deck points", [](Json& d) { d["DeckPts"] = ""; }, "\"DeckPts\" holds no deck points."},
        {"odd count", [](Json& d) { d["DeckPts"] = "60,430,1740"; },
         "\"DeckPts\" holds 3 numbers; they must come in pairs of position and height."},
        {"empty piece", [](Json& d) { d["DeckPts"] = "60,430,,360"; },
         "\"DeckPts\" holds \"\", which is not a whole number."},
        {"trailing comma", [](Json& d) { d["DeckPts"] = "60,430,"; },
         "\"DeckPts\" holds \"\", which is not a whole number."},
        {"blank in a piece", [](Json& d) { d["DeckPts"] = "60, 430"; },
         "\"DeckPts\" holds \" 430\", which is not a whole number."},
        {"fraction", [](Json& d) { d["DeckPts"] = "60,430.5"; },
         "\"DeckPts\" holds \"430.5\", which is not a whole number."},
        {"position at the bow", [](Json& d) { d["DeckPts"] = "0,430"; },
         "\"DeckPts\" has the position 0 mm" + deckEnds},
        {"position before the bow", [](Json& d) { d["DeckPts"] = "-10,430"; },
         "\"DeckPts\" has the position -10 mm" + deckEnds},
        {"position at the stern", [](Json& d) { d["DeckPts"] = "60,430,5000,200"; },
         "\"DeckPts\" has the position 5000 mm" + deckEnds},
        {"position 9 mm from the bow", [](Json& d) { d["DeckPts"] = "9,430"; },
         "\"DeckPts\" has the position 9 mm" + deckEnds},
        {"position 1 mm from the stern",
         [](Json& d) { d["DeckPts"] = "60,430,1740,360,2345,310,2800,270,3040,340,4999,200"; },
         "\"DeckPts\" has the position 4999 mm" + deckEnds},
        {"deck height below the waterline", [](Json& d) { d["DeckPts"] = "60,-5"; },
         "\"DeckPts\" has the height -5 mm at 60 mm" + deckHeight},
        {"deck height on the waterline", [](Json& d) { d["DeckPts"] = "60,430,1740,0"; },
         "\"DeckPts\" has the height 0 mm at 1740 mm" + deckHeight},
        {"deck height beyond the hull's length", [](Json& d) { d["DeckPts"] = "60,5001"; },
         "\"DeckPts\" has the height 5001 mm at 60 mm" + deckHeight},
        {"descending", [](Json& d) { d["DeckPts"] = "1740,360,60,430"; },
         "\"DeckPts\" has the position 60 mm after 1740 mm; positions must ascend strictly."},
        {"repeated position", [](Json& d) { d["DeckPts"] = "60,430,60,400"; },
         "\"DeckPts\" has the position 60 mm after 60 mm; positions must ascend strictly."},
        {"too many digits", [](Json& d) { d["DeckPts"] = "60,99999999999999999999"; },
         "\"DeckPts\" holds \"99999999999999999999\", which is not a whole number."},
    };
    // EXPECT_EQ compares the optional with a string, so it passes only when a message is returned
    // and equals the expected text.
    for (const Case& c : cases) {
        EXPECT_EQ(problemOf(c), c.problem) << c.what;
    }
}

// The built-in design: Length 5000, Enter 229, Leave 4966, HullStartFlat 650, HullEndFlat 4750.
TEST_F(DesignCheckTest, ValuesTheHullCannotWorkWithAreRefused) {
    // The waterline peaks may equal Enter or Leave but not lie outside them.
    const std::string waterline = " must lie between \"Enter\" (229 mm) and \"Leave\" (4966 mm).";
    // The seam peak runs from 1 mm up to Length, so 0 is refused while the stern end is allowed.
    const std::string hull = " must lie between 1 mm and \"Length\" (5000 mm).";
    // The upper bound on Length is 20000 mm, and the lower bound is 400 mm.
    const std::string tooLong =
        "; the hull model holds one value per millimetre and accepts at most 20000 mm.";
    const std::string keel = ", but it must be at least 8 mm (the minimum keel).";
    const std::string rightAngle = ", but it must lie between -90 and 90 degrees.";
    // Both bow X points lie in 0 to Enter inclusive, and both stern X points lie in Leave to
    // Length inclusive.
    const std::string bowCurve = " must lie between 0 mm and \"Enter\" (229 mm).";
    const std::string sternCurve =
        " must lie between \"Leave\" (4966 mm) and \"Length\" (5000 mm).";
    const std::vector<Case> cases = {
        {"Length below 400", [](Json& d) { d["Length"] = 399; },
         "\"Length\" is 399 mm, but it must be at least 400 mm."},
        {"Length with a fraction below 400", [](Json& d) { d["Length"] = 399.4; },
         "\"Length\" is 399.4 mm, but it must be a whole number of millimetres."},
        {"Length a step too long", [](Json& d) { d["Length"] = 20001; },
         "\"Length\" is 20001 mm" + tooLong},
        {"Length with a fraction above 20000", [](Json& d) { d["Length"] = 20000.5; },
         "\"Length\" is 20000.5 mm, but it must be a whole number of millimetres."},
        {"Length of gigabytes", [](Json& d) { d["Length"] = 1e9; },
         "\"Length\" is 1000000000.0 mm" + tooLong},
        {"Length counting as 400 with the waterline inside",
         [](Json& d) {
             // Every position is moved inside the shorter hull, so that only the Length rule can
             // fire. 399.5 would round to 400, yet it is refused as a fraction. The same holds for
             // 399.4 and 20000.5: the fraction message wins over the bounds.
             d["Length"] = 399.5, d["Enter"] = 10, d["Leave"] = 390, d["LocMaxArea"] = 200;
             d["LocMaxWtrWth"] = 200, d["LocMaxSeamWth"] = 200, d["HullStartFlat"] = 100;
             d["HullEndFlat"] = 300, d["DeckPts"] = "60,300";
         },
         "\"Length\" is 399.5 mm, but it must be a whole number of millimetres."},
        {"no underwater station", [](Json& d) { d["Enter"] = 2000, d["Leave"] = 2001; },
         "\"Leave\" (2001 mm) must be at least 2 mm after \"Enter\" (2000 mm)."},
        {"LocMaxArea before Enter", [](Json& d) { d["LocMaxArea"] = 228; },
         "\"LocMaxArea\" (228 mm)" + waterline},
        {"LocMaxArea after Leave", [](Json& d) { d["LocMaxArea"] = 4967; },
         "\"LocMaxArea\" (4967 mm)" + waterline},
        {"LocMaxWtrWth before Enter", [](Json& d) { d["LocMaxWtrWth"] = 0; },
         "\"LocMaxWtrWth\" (0 mm)" + waterline},
        {"LocMaxWtrWth counting as after Leave", [](Json& d) { d["LocMaxWtrWth"] = 4966.5; },
         "\"LocMaxWtrWth\" (4967 mm)" + waterline},
        {"LocMaxSeamWth at the bow", [](Json& d) { d["LocMaxSeamWth"] = 0; },
         "\"LocMaxSeamWth\" (0 mm)" + hull},
        {"LocMaxSeamWth counting as the bow", [](Json& d) { d["LocMaxSeamWth"] = 0.4; },
         "\"LocMaxSeamWth\" (0 mm)" + hull},
        {"LocMaxSeamWth before the bow", [](Json& d) { d["LocMaxSeamWth"] = -3200; },
         "\"LocMaxSeamWth\" (-3200 mm)" + hull},
        {"LocMaxSeamWth beyond the stern", [](Json& d) { d["LocMaxSeamWth"] = 5001; },
         "\"LocMaxSeamWth\" (5001 mm)" + hull},
        {"MaxWtrWth below the keel", [](Json& d) { d["MaxWtrWth"] = 7.5; },
         "\"MaxWtrWth\" is 7.5 mm" + keel},
        {"MaxSeamWth below the keel", [](Json& d) { d["MaxSeamWth"] = 7; },
         "\"MaxSeamWth\" is 7 mm" + keel},
        {"HullStartFlat before Enter", [](Json& d) { d["HullStartFlat"] = 228; },
         "\"HullStartFlat\" (228 mm) must lie between \"Enter\" (229 mm) and \"HullEndFlat\" (4750 "
         "mm)."},
        {"HullStartFlat after HullEndFlat", [](Json& d) { d["HullStartFlat"] = 4751; },
         "\"HullStartFlat\" (4751 mm) must lie between \"Enter\" (229 mm) and \"HullEndFlat\" "
         "(4750 mm)."},
        {"flats swapped", [](Json& d) { d["HullStartFlat"] = 4750, d["HullEndFlat"] = 650; },
         "\"HullStartFlat\" (4750 mm) must lie between \"Enter\" (229 mm) and \"HullEndFlat\" (650 "
         "mm)."},
        {"HullEndFlat after Leave", [](Json& d) { d["HullEndFlat"] = 4967; },
         "\"HullEndFlat\" (4967 mm) must lie between \"HullStartFlat\" (650 mm) and \"Leave\" "
         "(4966 mm)."},
        {"flat keel before the waterline",
         [](Json& d) { d["HullStartFlat"] = 100, d["HullEndFlat"] = 200; },
         "\"HullStartFlat\" (100 mm) must lie between \"Enter\" (229 mm) and \"HullEndFlat\" (200 "
         "mm)."},
        {"seam angle upright", [](Json& d) { d["SeamAngleDeg"] = 90; },
         "\"SeamAngleDeg\" is 90 degrees" + rightAngle},
        {"seam angle upright downwards", [](Json& d) { d["SeamAngleDeg"] = -90.0; },
         "\"SeamAngleDeg\" is -90.0 degrees" + rightAngle},
        {"seam angle past upright", [](Json& d) { d["SeamAngleDeg"] = 120.5; },
         "\"SeamAngleDeg\" is 120.5 degrees" + rightAngle},
        {"CP_HullBowX before the bow", [](Json& d) { d["CP_HullBowX"] = -0.5; },
         "\"CP_HullBowX\" (-0.5 mm)" + bowCurve},
        {"CP_HullBowX after Enter", [](Json& d) { d["CP_HullBowX"] = 230; },
         "\"CP_HullBowX\" (230 mm)" + bowCurve},
        {"CP_HullEnterX after Enter", [](Json& d) { d["CP_HullEnterX"] = 229.5; },
         "\"CP_HullEnterX\" (229.5 mm)" + bowCurve},
        {"CP_HullEnterX before the bow", [](Json& d) { d["CP_HullEnterX"] = -1; },
         "\"CP_HullEnterX\" (-1 mm)" + bowCurve},
        {"CP_HullLeaveX before Leave", [](Json& d) { d["CP_HullLeaveX"] = 4965.9; },
         "\"CP_HullLeaveX\" (4965.9 mm)" + sternCurve},
        {"CP_HullLeaveX beyond the stern", [](Json& d) { d["CP_HullLeaveX"] = 5000.1; },
         "\"CP_HullLeaveX\" (5000.1 mm)" + sternCurve},
        {"CP_HullSternX beyond the stern", [](Json& d) { d["CP_HullSternX"] = 5001; },
         "\"CP_HullSternX\" (5001 mm)" + sternCurve},
        {"CP_HullSternX before Leave", [](Json& d) { d["CP_HullSternX"] = 4900; },
         "\"CP_HullSternX\" (4900 mm)" + sternCurve},
        {"fixed stern defaults on a shorter hull",
         [](Json& d) {
             // The comma operator runs these assignments left to right. The fixed built-in default
             // 4971.892 lies beyond a 4000 mm hull, which is why the defaults are scaled.
             d["Length"] = 4000, d["Leave"] = 3973, d["HullEndFlat"] = 3800,
             d["CP_HullLeaveX"] = 4971.892;
             d["DeckPts"] = "60,430";
         },
         "\"CP_HullLeaveX\" (4971.892 mm) must lie between \"Leave\" (3973 mm) and \"Length\" "
         "(4000 mm)."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(problemOf(c), c.problem) << c.what;
    }
}

// Designs a builder could write by hand that once opened to floods of messages, stacked error
// reports, failed deck profiles, overflowing arithmetic or sections of the wrong area: each is
// refused with one message naming the value. (The built-in design: Length 5000, Enter 229,
// Leave 4966, Draft 98, MaxWtrWth 530, MaxSeamWth 580.)
TEST_F(DesignCheckTest, ValuesThatOnceBrokeTheStartUpAreRefused) {
    // SideType and DeckType each accept exactly 0 to 3 as whole numbers. 2.5 is refused rather
    // than rounded.
    const std::string sideKinds =
        ", but it must be 0 (hollow), 1 (straight), 2 (Bezier) or 3 (sponson).";
    const std::string deckKinds =
        ", but it must be 0 (elliptic), 1 (arched), 2 (Bezier) or 3 (arc).";
    // The side and bottom angles accept 0 up to but not including 90. The seam angle instead lies
    // strictly between −90 and 90.
    const std::string underwaterAngle = ", but it must be at least 0 and below 90 degrees.";
    const std::string atMostLength = ", but it must be at most \"Length\" (5000 mm).";
    // Enter 2 and 4699 are accepted while 1 and 4700 are refused. Likewise Leave 301 and 4998 are
    // accepted while 300 and 4999 are refused.
    const std::string smoothEnter =
        ", but the smoothing of the exit angles needs it between 2 and 4699 mm on a hull of "
        "\"Length\" 5000 mm.";
    const std::string smoothLeave =
        ", but the smoothing of the exit angles needs it between 301 and 4998 mm on a hull of "
        "\"Length\" 5000 mm.";
    // The limit is the box Leave − Enter by MaxWtrWth by Draft: 4737 × 530 × 98 = 246039780 mm3,
    // or 246039.78 cm3.
    const std::string box =
        ", but a hull of \"MaxWtrWth\" (530 mm) and \"Draft\" (98 mm) between \"Enter\" (229 mm) "
        "and "
        "\"Leave\" (4966 mm) holds at most 246039.78 cm3 below the waterline.";
    const std::string aboveWater =
        ", but the hull profile's control points above the water must lie at or above the "
        "waterline (0 mm).";
    // The bound is exclusive: 9.2e16 itself is refused.
    const std::string stored =
        ", but the hull profile's control points must lie below 92000000000000000 mm, the "
        "greatest height the hull tables hold.";
    const std::vector<Case> cases = {
        {"side type beyond the kinds", [](Json& d) { d["SideType"] = 7; },
         "\"SideType\" is 7" + sideKinds},
        {"side type below the kinds", [](Json& d) { d["SideType"] = -1; },
         "\"SideType\" is -1" + sideKinds},
        {"side type between two kinds", [](Json& d) { d["SideType"] = 2.5; },
         "\"SideType\" is 2.5" + sideKinds},
        {"deck type beyond the kinds", [](Json& d) { d["DeckType"] = 7; },
         "\"DeckType\" is 7" + deckKinds},
        {"deck type below the kinds", [](Json& d) { d["DeckType"] = -1; },
         "\"DeckType\" is -1" + deckKinds},
        {"deck type between two kinds", [](Json& d) { d["DeckType"] = 2.5; },
         "\"DeckType\" is 2.5" + deckKinds},
        {"seam height at the bow below the water", [](Json& d) { d["SeamHtBow"] = -10; },
         "\"SeamHtBow\" is -10 mm, but it must be above zero."},
        {"seam height at the stern on the water", [](Json& d) { d["SeamHtStern"] = 0.0; },
         "\"SeamHtStern\" is 0.0 mm, but it must be above zero."},
        {"side angle of -90", [](Json& d) { d["SideAngleDegree"] = -90; },
         "\"SideAngleDegree\" is -90 degrees" + underwaterAngle},
        {"side angle of -30", [](Json& d) { d["SideAngleDegree"] = -30; },
         "\"SideAngleDegree\" is -30 degrees" + underwaterAngle},
        {"side angle of 90", [](Json& d) { d["SideAngleDegree"] = 90; },
         "\"SideAngleDegree\" is 90 degrees" + underwaterAngle},
        {"bottom angle a little below 0", [](Json& d) { d["BottomAngleDegree"] = -0.5; },
         "\"BottomAngleDegree\" is -0.5 degrees" + underwaterAngle},
        {"bottom angle of 90", [](Json& d) { d["BottomAngleDegree"] = 90.0; },
         "\"BottomAngleDegree\" is 90.0 degrees" + underwaterAngle},
        {"a very wide waterline", [](Json& d) { d["MaxWtrWth"] = 5000; },
         "\"MaxWtrWth\" (5000 mm) must not exceed \"MaxSeamWth\" (580 mm): the waterline lies "
         "inside "
         "the seam."},
        {"a waterline wider than the seam", [](Json& d) { d["MaxWtrWth"] = 600; },
         "\"MaxWtrWth\" (600 mm) must not exceed \"MaxSeamWth\" (580 mm): the waterline lies "
         "inside "
         "the seam."},
        {"a displacement beyond what the hull holds",
         [](Json& d) { d["Displacement_cm3"] = 1000000000; },
         "\"Displacement_cm3\" is 1000000000 cm3" + box},
        {"a displacement just beyond what the hull holds",
         [](Json& d) { d["Displacement_cm3"] = 246040; },
         "\"Displacement_cm3\" is 246040 cm3" + box},
        {"no displacement", [](Json& d) { d["Displacement_cm3"] = 0; },
         "\"Displacement_cm3\" is 0 cm3, but it must be above zero."},
        {"a draft of 1e16 mm", [](Json& d) { d["Draft"] = 1e16; },
         "\"Draft\" is 1e+16 mm" + atMostLength},
        {"a seam higher than the hull is long", [](Json& d) { d["SeamHtBow"] = 5000.5; },
         "\"SeamHtBow\" is 5000.5 mm" + atMostLength},
        {"a seam wider than the hull is long", [](Json& d) { d["MaxSeamWth"] = 9000; },
         "\"MaxSeamWth\" is 9000 mm" + atMostLength},
        {"a fractional length", [](Json& d) { d["Length"] = 5000.4; },
         "\"Length\" is 5000.4 mm, but it must be a whole number of millimetres."},
        {"Enter at the bow", [](Json& d) { d["Enter"] = 0; }, "\"Enter\" is 0 mm" + smoothEnter},
        {"Enter 1 mm from the bow", [](Json& d) { d["Enter"] = 1; },
         "\"Enter\" is 1 mm" + smoothEnter},
        {"Enter too near the stern",
         [](Json& d) {
             // The peaks and flats are moved inside the narrowed waterline so their own rules hold
             // and only the Enter rule can fire.
             d["Enter"] = 4700, d["Leave"] = 4998, d["LocMaxArea"] = d["LocMaxWtrWth"] = 4800;
             d["HullStartFlat"] = 4750, d["HullEndFlat"] = 4900;
         },
         "\"Enter\" is 4700 mm" + smoothEnter},
        {"Leave at the stern", [](Json& d) { d["Leave"] = 5000; },
         "\"Leave\" is 5000 mm" + smoothLeave},
        {"Leave 1 mm from the stern", [](Json& d) { d["Leave"] = 4999; },
         "\"Leave\" is 4999 mm" + smoothLeave},
        {"Leave too near the bow",
         [](Json& d) {
             // This mirrors the case above at the bow end, with the waterline squeezed to 2..300.
             d["Enter"] = 2, d["Leave"] = 300, d["LocMaxArea"] = d["LocMaxWtrWth"] = 150;
             d["HullStartFlat"] = 100, d["HullEndFlat"] = 200;
         },
         "\"Leave\" is 300 mm" + smoothLeave},
        {"bow control point below the water", [](Json& d) { d["CP_HullEnterY"] = -50; },
         "\"CP_HullEnterY\" is -50 mm" + aboveWater},
        {"stern control point below the water", [](Json& d) { d["CP_HullSternY"] = -0.1; },
         "\"CP_HullSternY\" is -0.1 mm" + aboveWater},
        {"stern control point beyond the hull tables", [](Json& d) { d["CP_HullLeaveY"] = 9.1e18; },
         "\"CP_HullLeaveY\" is 9.1e+18 mm" + stored},
        {"stem control point at the greatest height the tables hold",
         [](Json& d) { d["CP_HullBowY"] = 9.2e16; }, "\"CP_HullBowY\" is 9.2e+16 mm" + stored},
        {"hollowness beyond the run", [](Json& d) { d["Hollowness"] = 120; },
         "\"Hollowness\" is 120, but it must lie between 0 and 100."},
        {"negative hollowness", [](Json& d) { d["Hollowness"] = -1; },
         "\"Hollowness\" is -1, but it must lie between 0 and 100."},
        {"Bezier side arm beyond the rise", [](Json& d) { d["SideBezierShallow"] = 10; },
         "\"SideBezierShallow\" is 10, but it must lie between 0 and 9."},
        {"Bezier deck controls across the centre line",
         [](Json& d) { d["DeckBezierShallow"] = -1; },
         "\"DeckBezierShallow\" is -1, but it must lie between 0 and 10."},
        {"Bezier deck controls beyond the corner", [](Json& d) { d["DeckBezierShallow"] = 10.5; },
         "\"DeckBezierShallow\" is 10.5, but it must lie between 0 and 10."},
        {"negative arch sharpness", [](Json& d) { d["ArchSharpness"] = -2; },
         "\"ArchSharpness\" is -2, but it must lie between 0 and 1000."},
        {"arch sharpness of an overflowing radius", [](Json& d) { d["ArchSharpness"] = 4e18; },
         "\"ArchSharpness\" is 4e+18, but it must lie between 0 and 1000."},
        {"negative arch flatness", [](Json& d) { d["ArchFlatness"] = -3; },
         "\"ArchFlatness\" is -3, but it must lie between 0 and 1000."},
    };
    // Each case breaks one rule, so each expected message is the only one the check can give for
    // that design.
    for (const Case& c : cases) {
        EXPECT_EQ(problemOf(c), c.problem) << c.what;
    }
}

// Boundary values that must pass. Problem must return no value at all, so the problem field of
// these cases is not compared.
TEST_F(DesignCheckTest, ValuesTheHullCanWorkWithAreAccepted) {
    const std::vector<Case> cases = {
        {"waterline as near the ends as the smoothing allows",
         [](Json& d) { d["Enter"] = 2, d["Leave"] = 4998; }, ""},
        {"waterline entering as late as the smoothing allows",
         [](Json& d) {
             // Displacement drops to 5000 because the box shrinks to 299 × 530 × 98 / 1000 = 15530
             // cm3. The built-in displacement could exceed that.
             d["Enter"] = 4699, d["Leave"] = 4998, d["LocMaxArea"] = d["LocMaxWtrWth"] = 4800;
             d["HullStartFlat"] = 4700, d["HullEndFlat"] = 4900, d["Displacement_cm3"] = 5000;
         },
         ""},
        {"waterline leaving as early as the smoothing allows",
         [](Json& d) {
             // This is the same box as above: Leave − Enter is again 299 mm, giving 15530 cm3.
             d["Enter"] = 2, d["Leave"] = 301, d["LocMaxArea"] = d["LocMaxWtrWth"] = 150;
             d["HullStartFlat"] = 100, d["HullEndFlat"] = 200, d["Displacement_cm3"] = 5000;
         },
         ""},
        {"numbers with a fraction", [](Json& d) { d["MaxWtrWth"] = 530.5, d["Length"] = 5000.0; },
         ""},
        {"a double where a double is read", [](Json& d) { d["Draft"] = 97.5; }, ""},
        {"HP shape rounding to one", [](Json& d) { d["HP_B"] = 0.5; }, ""},
        {"negative seam angle", [](Json& d) { d["SeamAngleDeg"] = -20; }, ""},
        {"one deck point", [](Json& d) { d["DeckPts"] = "2500,400"; }, ""},
        {"deck points 10 mm from both ends", [](Json& d) { d["DeckPts"] = "10,400,4990,200"; }, ""},
        {"deck as high as the hull is long", [](Json& d) { d["DeckPts"] = "60,5000"; }, ""},
        {"control points of the file",
         [](Json& d) { d["CP_HullBowX"] = 12, d["CP_HullBowY"] = 1.5; }, ""},
        {"control points on the waterline",
         [](Json& d) { d["CP_HullEnterY"] = 0, d["CP_HullLeaveY"] = 0.0; }, ""},
        {"keys no part reads", [](Json& d) { d["Designer"] = 7, d["SeamTiltPts"] = nullptr; }, ""},
        {"missing keys no part reads", [](Json& d) { d.erase("Created"), d.erase("LocSeamHtLow"); },
         ""},
        {"the shortest hull",
         [](Json& d) {
             // The box here is 380 × 300 × 98 / 1000 = 11172 cm3, so 10000 fits.
             d["Length"] = 400, d["Enter"] = 10, d["Leave"] = 390, d["LocMaxArea"] = 200;
             d["LocMaxWtrWth"] = 200, d["LocMaxSeamWth"] = 200, d["HullStartFlat"] = 100;
             d["HullEndFlat"] = 300, d["DeckPts"] = "60,300", d["MaxWtrWth"] = 300;
             d["MaxSeamWth"] = 320, d["Displacement_cm3"] = 10000;
         },
         ""},
        {"the longest hull", [](Json& d) { d["Length"] = 20000; }, ""},
        {"one underwater station",
         [](Json& d) {
             // Two millimetres of waterline hold one station. The box is 2 × 530 × 98 / 1000 = 103
             // cm3, so 100 fits.
             d["Enter"] = 2000, d["Leave"] = 2002, d["LocMaxArea"] = d["LocMaxWtrWth"] = 2001;
             d["HullStartFlat"] = d["HullEndFlat"] = 2001, d["Displacement_cm3"] = 100;
         },
         ""},
        {"peaks at Enter", [](Json& d) { d["LocMaxArea"] = d["LocMaxWtrWth"] = 229; }, ""},
        {"peaks at Leave", [](Json& d) { d["LocMaxArea"] = d["LocMaxWtrWth"] = 4966; }, ""},
        {"LocMaxWtrWth counting as Enter", [](Json& d) { d["LocMaxWtrWth"] = 228.5; }, ""},
        {"seam peak next to the bow", [](Json& d) { d["LocMaxSeamWth"] = 1; }, ""},
        {"seam peak at the stern", [](Json& d) { d["LocMaxSeamWth"] = 5000; }, ""},
        {"widths of the keel alone",
         [](Json& d) { d["MaxWtrWth"] = 8, d["MaxSeamWth"] = 8.0, d["Displacement_cm3"] = 3000; },
         ""},
        {"waterline as wide as the seam", [](Json& d) { d["MaxWtrWth"] = 580; }, ""},
        {"sizes as large as the hull is long",
         [](Json& d) {
             // Chained assignment gives every size the same 5000, which equals Length, the largest
             // allowed.
             d["Draft"] = d["MaxWtrWth"] = d["MaxSeamWth"] = d["SeamHtBow"] = 5000;
             d["SeamHtStern"] = 5000.0;
         },
         ""},
        {"flat keel over the whole waterline",
         [](Json& d) { d["HullStartFlat"] = 229, d["HullEndFlat"] = 4966; }, ""},
        {"flat keel of one station", [](Json& d) { d["HullStartFlat"] = d["HullEndFlat"] = 2700; },
         ""},
        {"steep seam angles", [](Json& d) { d["SeamAngleDeg"] = 89.9; }, ""},
        {"steep seam angles downwards", [](Json& d) { d["SeamAngleDeg"] = -89.9; }, ""},
        {"upright underwater angles",
         [](Json& d) { d["SideAngleDegree"] = 0.0, d["BottomAngleDegree"] = 0; }, ""},
        {"nearly flat underwater angles",
         [](Json& d) { d["SideAngleDegree"] = 89.9, d["BottomAngleDegree"] = 89; }, ""},
        {"all the displacement the box holds",
         [](Json& d) { d["Displacement_cm3"] = (4966 - 229) * 530 * 98 / 1000; }, ""},
        {"shape parameters at the low ends of their ranges",
         [](Json& d) {
             // 0 and the upper limits 100, 9, 10 and 1000 are all inclusive.
             d["Hollowness"] = d["SideBezierShallow"] = d["DeckBezierShallow"] = 0;
             d["ArchSharpness"] = d["ArchFlatness"] = 0;
         },
         ""},
        {"shape parameters at the high ends of their ranges",
         [](Json& d) {
             d["Hollowness"] = 100.0, d["SideBezierShallow"] = 9, d["DeckBezierShallow"] = 10;
             d["ArchSharpness"] = d["ArchFlatness"] = 1000;
         },
         ""},
        {"every deck and side kind", [](Json& d) { d["DeckType"] = 3, d["SideType"] = 0.0; }, ""},
        {"control points at the ends of their curves",
         [](Json& d) {
             d["CP_HullBowX"] = 0, d["CP_HullEnterX"] = 229;
             d["CP_HullLeaveX"] = 4966, d["CP_HullSternX"] = 5000.0;
         },
         ""},
        {"bow control points crossed within the bow",
         [](Json& d) { d["CP_HullBowX"] = 229, d["CP_HullEnterX"] = 0; }, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(problemOf(c), std::nullopt) << c.what;
    }
}

}  // namespace
