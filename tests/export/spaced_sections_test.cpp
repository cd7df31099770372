// The design check builds a station's near-equally spaced sections from outline parts built once,
// and shows most of them sound without building them: each must be, node for node, the section the
// exports build with CreateRtPolyApproxEqual, and one shown sound must meet itself nowhere.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/OpenDesign.h"
#include "hull/HullModules.h"
#include "outputs/CheckedDesigns.h"
#include "outputs/OutputSoundness.h"
#include "section/SectionBuilder.h"
#include "section/SectionShape.h"
#include "section/SpacedSections.h"
#include "support/OutlineMeeting.h"
#include "support/TestEnvironment.h"

namespace {

using Json = nlohmann::ordered_json;

struct Design {
    const char* what;
    std::function<void(Json&)> change;
    bool folds;  // some sections meet themselves
};

class SpacedSectionsTest : public ServicesTest {
  protected:
    static std::vector<Point> nodesOf(const SpacedSectionNodes& nodes) {
        std::vector<Point> all;
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            all.push_back(nodes[k]);
        }
        return all;
    }
};

// Segment counts from the fewest a road asks for to the most, and a count below the part count.
constexpr int64_t kCounts[] = {2, 14, 62, 146, 434};
// Every pair of segments is tried on the sections of up to this many segments.
constexpr int64_t kEveryPairUpTo = 146;
// Every station near the ends, every seventh elsewhere.
constexpr int64_t kStep = 7;
constexpr int64_t kNearTheEnds = 40;

TEST_F(SpacedSectionsTest, EachSectionIsTheOneTheExportsBuildAndOneShownSoundIs) {
    const std::vector<Design> designs = {
        {"the sample", [](Json&) {}, false},
        {"a deck dipping 1 to 2 mm below the seam along the hull",
         [](Json& d) { d = CheckedDesigns::DeckDippingAlongTheHull(); }, false},
        {"a deck dipping along the hull on a hollow side, whose nodes stand on rounding ties",
         [](Json& d) {
             d = CheckedDesigns::DeckDippingAlongTheHull();
             d["SideType"] = 0;
         },
         false},
        {"a side tumbling home past the seam, with hairline loops where it reaches the waterline",
         [](Json& d) { d["SW_S"] = 20; }, true},
        {"an arc deck on a sponson side", [](Json& d) { d["DeckType"] = 3, d["SideType"] = 3; },
         false},
        {"a hollow side on an arched deck, wall-sided",
         [](Json& d) { d["DeckType"] = 1, d["SideType"] = 0, d["MaxWtrWth"] = 580; }, false},
        {"a deck 55 mm below the seam near the stern, folded at the seam",
         [](Json& d) { d["SeamHtStern"] = 250; }, true},
        {"a bow seam of 600 mm, folded near the bow", [](Json& d) { d["SeamHtBow"] = 600; }, true},
    };
    for (const Design& design : designs) {
        SCOPED_TRACE(design.what);
        Json changed = CheckedDesigns::Sample();
        design.change(changed);
        OutputSoundness::OpenAsStartUp(changed);
        const int64_t length = App::Kavra.riValue("Length");
        int64_t proved = 0;
        int64_t meeting = 0;
        for (int64_t station = 0; station <= length; ++station) {
            if (station % kStep != 0 && station > kNearTheEnds && station < length - kNearTheEnds) {
                continue;
            }
            const SpacedSections sections(station);
            for (int64_t n : kCounts) {
                SCOPED_TRACE(std::to_string(station) + " mm, " + std::to_string(n) + " segments");
                const std::shared_ptr<PolylineG> taken = sections.Take(n);
                const std::shared_ptr<PolylineG> built =
                    SectionBuilder::CreateRtPolyApproxEqual(station, n);
                ASSERT_EQ(taken == nullptr, built == nullptr);
                if (!built) {
                    continue;
                }
                ASSERT_EQ(taken->nodes(), built->nodes());
                if (station == 0 || station == length) {
                    continue;
                }
                const std::vector<Point> raw = nodesOf(sections.Nodes(n));
                const bool meets = n <= kEveryPairUpTo
                                       ? OutlineMeeting::MeetsItself(raw)
                                       : SectionShape::FirstContact(raw).has_value();
                meeting += meets ? 1 : 0;
                if (!meets) {  // no hairline loop was cut: the nodes are the ones taken
                    ASSERT_EQ(raw, taken->nodes());
                }
                if (sections.ProvedSound(n)) {
                    ++proved;
                    ASSERT_FALSE(meets);
                    ASSERT_EQ(SectionShape::Problem(taken->nodes()), std::nullopt);
                }
            }
        }
        EXPECT_EQ(meeting > 0, design.folds);
        EXPECT_GT(proved, 0);
        EXPECT_TRUE(svc().messages.empty());
        EXPECT_TRUE(svc().errorReports.empty());
        HullModules::Reset();
    }
}

TEST_F(SpacedSectionsTest, AKindNoBuilderKnowsGivesNoSectionWithTheExportsMessage) {
    OutputSoundness::OpenAsStartUp(CheckedDesigns::Sample());
    App::Kavra.KD["SideType"] = 7;
    const SpacedSections sections(2500);
    EXPECT_EQ(sections.Take(62), nullptr);
    EXPECT_FALSE(sections.ProvedSound(62));
    EXPECT_EQ(SectionBuilder::CreateRtPolyApproxEqual(2500, 62), nullptr);
    EXPECT_EQ(svc().messages,
              (std::vector<std::string>{"Unexpected result: winMain.CreateRtPolyApproxEqual",
                                        "Unexpected result: winMain.CreateRtPolyApproxEqual"}));
}

}  // namespace
