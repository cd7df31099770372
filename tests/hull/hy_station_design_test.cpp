/*
 * Tests of the station design scope. Outside a StationDesignScope, each Hy::Design* read goes to
 * the design record. Inside one, each value is read on its first use and kept until the outermost
 * scope closes, and nested scopes share those kept values. Reads that fail are not kept, so they
 * raise again on every use.
 */
#include <gtest/gtest.h>

#include "hull/curves/HyStationDesign.h"
#include "hull/outline/XSMStationValues.h"
#include "hy_fixture_test.h"
#include "platform/core/Exceptions.h"

namespace {

using StationDesignTest = HullTest;

TEST_F(StationDesignTest, OutsideAScopeEveryReadSeesTheRecord) {
    EXPECT_EQ(Hy::DesignLength(), 5000);
    Set("Length", 4000);
    Set("DeckType", 2);
    EXPECT_EQ(Hy::DesignLength(), 4000);
    EXPECT_EQ(Hy::DesignDeckType(), 2);
}

TEST_F(StationDesignTest, AScopeKeepsEachValueFromItsFirstUseAndAnInnerScopeSharesThem) {
    {
        const Hy::StationDesignScope fill;
        // Enter 229 is kept from this read, so the later Set("Enter", 300) stays unseen until the
        // scope closes.
        EXPECT_EQ(Hy::DesignEnter(), 229);
        Set("Enter", 300);
        Set("SideAngleDegree", 7.5);
        EXPECT_EQ(Hy::DesignEnter(), 229) << "kept from its first use";
        EXPECT_EQ(Hy::DesignSideAngleDegree(), 7.5) << "first used after the change";
        {
            const Hy::StationDesignScope station;
            Set("SideAngleDegree", 1.0);
            EXPECT_EQ(Hy::DesignEnter(), 229);
            EXPECT_EQ(Hy::DesignSideAngleDegree(), 7.5);
        }
        EXPECT_EQ(Hy::DesignSideAngleDegree(), 7.5) << "the inner scope closed, the outer stays";
    }
    // Once the outer scope is gone, reads see both changed values.
    EXPECT_EQ(Hy::DesignEnter(), 300);
    EXPECT_EQ(Hy::DesignSideAngleDegree(), 1.0);
}

TEST_F(StationDesignTest, AValueThatCannotBeReadRaisesAtEveryUseAndOnlyWhenUsed) {
    // A missing key raises KeyNotFoundException, and text where a number is wanted raises
    // TypeMismatchException.
    Erase("Leave");
    Set("BottomAngleDegree", "steep");
    const Hy::StationDesignScope fill;
    for (int use = 0; use < 2; ++use) {
        EXPECT_THROW(Hy::DesignLeave(), KeyNotFoundException);
        EXPECT_THROW(Hy::DesignBottomAngleDegree(), TypeMismatchException);
    }
    // The span tests read "Leave" only past "Enter", as they do on the record itself.
    EXPECT_FALSE(XSM::station::InUnderwaterSpan(229));
    EXPECT_FALSE(XSM::station::InWaterlineSpan(228));
    EXPECT_THROW(XSM::station::InUnderwaterSpan(230), KeyNotFoundException);
}

}  // namespace
