/*
 * Checks how messages and error reports are held back within one computation, which an outermost
 * guarded call or a OneComputation object in scope opens. While it lasts, a message text already
 * shown goes to the log instead of being shown again, and only the first error report is shown.
 * The fixture's svc() records shown messages, log lines and error reports, so each test drives
 * services() and guarded() and then compares those records. Outside any computation nothing is
 * held back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Services.h"
#include "support/TestEnvironment.h"

namespace {

using Lines = std::vector<std::string>;

// Outer and inner call sites for guarded; the logged reports checked below name the inner one's
// module and method joined by a dot.
constexpr Location kFill = where::moduleMethod("Hy", "FillAll");
constexpr Location kStation = where::moduleMethod("HUWV", "CalcValues");

using OneComputationTest = ServicesTest;

TEST_F(OneComputationTest, OutsideAComputationEveryMessageIsShown) {
    services().messageBox("again");
    services().messageBox("again");
    EXPECT_EQ(svc().messages, (Lines{"again", "again"}));
    // Nothing is held back here, so the log stays empty.
    EXPECT_TRUE(svc().logLines.empty());
}

// A fill that meets the same problem at every station shows it once and logs the rest; a
// different message in the same fill is still shown.
TEST_F(OneComputationTest, ARepeatedMessageIsShownOnceAndLoggedAfterThat) {
    // The outer call opens the computation and the 1000 inner calls nest inside it, so only the
    // first station's text is new.
    guarded(kFill, [] {
        for (int station = 0; station < 1000; ++station) {
            guarded(kStation, [] { services().messageBox("Bottom13 called inappropriately"); });
        }
        services().messageBox("another problem");
    });
    EXPECT_EQ(svc().messages, (Lines{"Bottom13 called inappropriately", "another problem"}));
    // Lines(999, text) builds 999 copies of the text: 1000 stations minus the one shown.
    EXPECT_EQ(svc().logLines, Lines(999, "Bottom13 called inappropriately"));
}

TEST_F(OneComputationTest, EachComputationShowsItsMessagesAfresh) {
    // Each pass is a separate outermost guarded call and a computation of its own, so each pass
    // shows one message and logs one: 3 and 3 in all.
    for (int click = 0; click < 3; ++click) {
        guarded(kFill, [] {
            services().messageBox("Unexpected result");
            services().messageBox("Unexpected result");
        });
    }
    EXPECT_EQ(svc().messages, Lines(3, "Unexpected result"));
    EXPECT_EQ(svc().logLines, Lines(3, "Unexpected result"));
}

// Five failures of one user action open one report window; the other four reports and every
// failure's "Exception - " line go to the log.
TEST_F(OneComputationTest, OnlyTheFirstErrorReportOfAComputationIsShown) {
    guarded(kFill, [] {
        for (int i = 0; i < 5; ++i) {
            // Each throw is caught by its own inner guarded call, so the loop goes on and all five
            // failures fall in the same computation.
            guarded(kStation, [i] { throw OutOfBoundsException("station " + std::to_string(i)); });
        }
    });
    ASSERT_EQ(svc().errorReports.size(), 1u);
    // The shown report is the first failure's and carries its message text.
    EXPECT_NE(svc().errorReports[0].find("ERROR MESSAGE: station 0"), std::string::npos);
    int reportsLogged = 0;
    int exceptionLines = 0;
    for (const std::string& line : svc().logLines) {
        // The shown report is not logged as a report as well, so 4 of the 5 are counted here,
        // while each failure logs its own exception line.
        reportsLogged += line.starts_with("OutOfBoundsException in HUWV.CalcValues") ? 1 : 0;
        exceptionLines += line == "Exception - HUWV.CalcValues" ? 1 : 0;
    }
    EXPECT_EQ(reportsLogged, 4);
    EXPECT_EQ(exceptionLines, 5);

    // The fill has ended, so this lone guarded call starts a new computation and its report is
    // shown again.
    guarded(kStation, [] { throw OutOfBoundsException("the next action"); });
    EXPECT_EQ(svc().errorReports.size(), 2u);
}

TEST_F(OneComputationTest, AScopeOfItsOwnGroupsUnguardedWork) {
    {
        // While this object lives, unguarded calls count as one computation; it ends at the
        // closing brace, so the message after the block is shown although the same text was shown
        // before.
        OneComputation action;
        services().messageBox("once");
        services().messageBox("once");
    }
    services().messageBox("once");
    EXPECT_EQ(svc().messages, (Lines{"once", "once"}));
    EXPECT_EQ(svc().logLines, (Lines{"once"}));
}

}  // namespace
