#include <string>
#include <vector>

#include "section_fixture_test.h"
#include "skin_checks_test.h"

namespace {

struct Design {
    int64_t deckType;
    int64_t sideType;
};

// The skin outline at every station of the built-in hull, drawn with one deck type and one side
// type, checked by SkinChecks: each station with the default skin of 10 mm, with 24 mm, and with
// one more thickness that steps through 1 to 35 mm from station to station. Every deck type and
// every side type is one of the designs; the bow (the sections thinner than the skin) and the
// stern (the tight bends of the sponson side) are where the offset is hardest.
class SectionSkinPropertiesTest : public SectionTest,
                                  public ::testing::WithParamInterface<Design> {};

TEST_P(SectionSkinPropertiesTest, EveryStation) {
    Set("DeckType", GetParam().deckType);
    Set("SideType", GetParam().sideType);
    SectionBuilder builder;
    builder.CreateSlots(kLength);
    for (int64_t p = 1; p < kLength; ++p) {
        builder.FillPolylineAtIndex(p);
        const std::vector<Point>& section = builder.apyRight[static_cast<std::size_t>(p)].nodes();
        for (const int64_t t : {int64_t{10}, int64_t{24}, 1 + p * 11 % 35}) {
            builder.CreateRtSkinPoly(p, t);
            ASSERT_EQ(
                SkinChecks::Check(section, builder.pySkinRight.nodes(), static_cast<double>(t)), "")
                << "station " << p << ", skin " << t;
        }
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

INSTANTIATE_TEST_SUITE_P(Designs, SectionSkinPropertiesTest,
                         ::testing::Values(Design{0, 3}, Design{1, 1}, Design{2, 0}, Design{3, 2}),
                         [](const ::testing::TestParamInfo<Design>& info) {
                             return "Deck" + std::to_string(info.param.deckType) + "Side" +
                                    std::to_string(info.param.sideType);
                         });

}  // namespace
