/*
 * Tests DesignCheck::Problem, which takes a parsed design and returns no value when it is usable,
 * or else one sentence naming the key at fault and what is wrong with it. Each case starts from
 * the built-in design and changes one thing through a lambda, so any sentence seen comes from that
 * change alone. The refusals pin the exact wording, including how JSON values are printed, and the
 * acceptances mark the limits, such as where rounding to a whole number crosses zero.
 */
#include <functional>
#include <string>
#include <vector>

#include "app/DesignCheck.h"
#include "app/DesignTest.h"

namespace {

using Json = nlohmann::ordered_json;

// One table row: a label printed when the expectation fails, an edit applied to a copy of the
// built-in design, and the expected sentence.
struct Case {
    const char* what;
    std::function<void(Json&)> change;
    std::string problem;  // empty: the design is usable
};

class DesignCheckTest : public DesignTest {};

// The reference design must pass, or every other case would report a problem unrelated to its own
// change.
TEST_F(DesignCheckTest, TheBuiltInDesignIsUsable) {
    EXPECT_EQ(DesignCheck::Problem(builtInDesign()), std::nullopt);
}

// For every text key both removal and a number fail; for every number key both removal and a
// quoted number fail, so a string holding digits is never taken for a number.
TEST_F(DesignCheckTest, EveryReadKeyMustBePresentAndOfItsKind) {
    for (auto key : DesignCheck::TextKeys()) {
        Json design = builtInDesign();
        design.erase(std::string(key));
        EXPECT_EQ(DesignCheck::Problem(design), "\"" + std::string(key) + "\" is missing.");
        design[std::string(key)] = 12;
        EXPECT_EQ(DesignCheck::Problem(design),
                  "\"" + std::string(key) + "\" must be a text, not 12.");
    }
    // Pins the number-key list at 40 entries, so adding or dropping a read key shows up here.
    EXPECT_EQ(DesignCheck::NumberKeys().size(), 40u);
    for (auto key : DesignCheck::NumberKeys()) {
        Json design = builtInDesign();
        design.erase(std::string(key));
        EXPECT_EQ(DesignCheck::Problem(design), "\"" + std::string(key) + "\" is missing.");
        design[std::string(key)] = "5";
        EXPECT_EQ(DesignCheck::Problem(design),
                  "\"" + std::string(key) + "\" must be a number, not \"5\".");
    }
}

TEST_F(DesignCheckTest, RefusalsNameTheKeyAndWhatIsWrong) {
    // Rounding is to the nearest whole number: 0.4 and 0.49 count as 0 and are refused, while 0.5
    // in the next test counts as 1. Enter and Leave must lie within 0 to Length with Enter
    // strictly below Leave; DeckPts is split on commas, each piece must be a whole number with no
    // blank, the count must be even, and positions must lie strictly between 0 and Length and
    // ascend strictly.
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
         "\"LocMaxArea\" is 1e+300, which is far too large."},
        {"Length zero", [](Json& d) { d["Length"] = 0; },
         "\"Length\" is 0, but it must be above zero."},
        {"Length negative", [](Json& d) { d["Length"] = -5000; },
         "\"Length\" is -5000, but it must be above zero."},
        {"Length rounding to zero", [](Json& d) { d["Length"] = 0.4; },
         "\"Length\" is 0.4, which counts as 0, but it must be above zero."},
        {"Draft zero", [](Json& d) { d["Draft"] = 0; },
         "\"Draft\" is 0, but it must be above zero."},
        {"MaxWtrWth negative", [](Json& d) { d["MaxWtrWth"] = -530; },
         "\"MaxWtrWth\" is -530, but it must be above zero."},
        {"MaxSeamWth zero as a fraction", [](Json& d) { d["MaxSeamWth"] = 0.0; },
         "\"MaxSeamWth\" is 0.0, but it must be above zero."},
        {"WW shape", [](Json& d) { d["WW_B"] = 0; }, "\"WW_B\" is 0, but it must be above zero."},
        {"SW shape", [](Json& d) { d["SW_S"] = -3; }, "\"SW_S\" is -3, but it must be above zero."},
        {"CA shape", [](Json& d) { d["CA_MB"] = -0.5; },
         "\"CA_MB\" is -0.5, but it must be above zero."},
        {"HP shape rounding to zero", [](Json& d) { d["HP_S"] = 0.49; },
         "\"HP_S\" is 0.49, which counts as 0, but it must be above zero."},
        {"Enter below zero", [](Json& d) { d["Enter"] = -1; },
         "\"Enter\" is -1, but it must lie within 0 to \"Length\" (5000)."},
        {"Enter beyond Length", [](Json& d) { d["Enter"] = 5001; },
         "\"Enter\" is 5001, but it must lie within 0 to \"Length\" (5000)."},
        {"Leave beyond Length", [](Json& d) { d["Leave"] = 5001; },
         "\"Leave\" is 5001, but it must lie within 0 to \"Length\" (5000)."},
        {"Leave below zero", [](Json& d) { d["Leave"] = -2; },
         "\"Leave\" is -2, but it must lie within 0 to \"Length\" (5000)."},
        {"Enter equal to Leave", [](Json& d) { d["Enter"] = d["Leave"] = 2000; },
         "\"Enter\" (2000) must be below \"Leave\" (2000)."},
        {"Enter above Leave", [](Json& d) { d["Enter"] = 3000, d["Leave"] = 2000; },
         "\"Enter\" (3000) must be below \"Leave\" (2000)."},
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
         "\"DeckPts\" has the position 0, which is not between 0 and \"Length\" (5000)."},
        {"position before the bow", [](Json& d) { d["DeckPts"] = "-10,430"; },
         "\"DeckPts\" has the position -10, which is not between 0 and \"Length\" (5000)."},
        {"position at the stern", [](Json& d) { d["DeckPts"] = "60,430,5000,200"; },
         "\"DeckPts\" has the position 5000, which is not between 0 and \"Length\" (5000)."},
        {"descending", [](Json& d) { d["DeckPts"] = "1740,360,60,430"; },
         "\"DeckPts\" has the position 60 after 1740; positions must ascend strictly."},
        {"repeated position", [](Json& d) { d["DeckPts"] = "60,430,60,400"; },
         "\"DeckPts\" has the position 60 after 60; positions must ascend strictly."},
        {"too many digits", [](Json& d) { d["DeckPts"] = "60,99999999999999999999"; },
         "\"DeckPts\" holds \"99999999999999999999\", which is not a whole number."},
    };
    // Each change edits a fresh copy, so rows never affect each other. Values appear in the
    // sentences as the JSON library prints them: 0.0 keeps its fraction, 1e300 shows as 1e+300 and
    // a text keeps its quotes.
    for (const auto& c : cases) {
        Json design = builtInDesign();
        c.change(design);
        EXPECT_EQ(DesignCheck::Problem(design), c.problem) << c.what;
    }
}

// Edges the check must let through: Enter 0 with Leave equal to Length, fractions where whole
// numbers are expected, negative deck heights, deck positions 1 and 4999, and keys the check does
// not read, whatever their kind or even absent. The problem field stays empty here and is not
// compared; each row expects no value at all.
TEST_F(DesignCheckTest, ValuesTheHullCanWorkWithAreAccepted) {
    const std::vector<Case> cases = {
        {"waterline over the whole hull", [](Json& d) { d["Enter"] = 0, d["Leave"] = 5000; }, ""},
        {"numbers with a fraction", [](Json& d) { d["MaxWtrWth"] = 530.5, d["Length"] = 5000.0; },
         ""},
        {"a small double where a double is read", [](Json& d) { d["Draft"] = 0.5; }, ""},
        {"HP shape rounding to one", [](Json& d) { d["HP_B"] = 0.5; }, ""},
        {"negative seam angle and deck height", [](Json& d) { d["DeckPts"] = "60,-5"; }, ""},
        {"one deck point", [](Json& d) { d["DeckPts"] = "2500,400"; }, ""},
        {"deck points next to both ends", [](Json& d) { d["DeckPts"] = "1,400,4999,200"; }, ""},
        {"control points of the file",
         [](Json& d) { d["CP_HullBowX"] = 12, d["CP_HullBowY"] = 1.5; }, ""},
        {"keys no part reads", [](Json& d) { d["Designer"] = 7, d["SeamTiltPts"] = nullptr; }, ""},
        {"missing keys no part reads", [](Json& d) { d.erase("Created"), d.erase("LocSeamHtLow"); },
         ""},
    };
    for (const auto& c : cases) {
        Json design = builtInDesign();
        c.change(design);
        EXPECT_EQ(DesignCheck::Problem(design), std::nullopt) << c.what;
    }
}

}  // namespace
