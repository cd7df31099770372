/*
 * Tests guarded, which runs a body at a Location. When the body throws an exception from the
 * standard tree, guarded has HandleException build a report for the services, logs "Exception - "
 * plus the location's first line, and returns a fallback. The report reads "<type> in <location
 * text>" and is followed by TYPE, ERROR CODE and ERROR MESSAGE lines. The fixture's svc() records
 * reports, log lines and messages. Tests that install their own services keep the previous ones
 * and put them back with installServices at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "support/TestEnvironment.h"
#include "support/TestServices.h"

namespace {

// Shared by most tests. Its first line, "KayakInfo.JSON_SaveKD", is what log lines and report
// headers carry.
constexpr Location kSave = where::classMethod("KayakInfo", "JSON_SaveKD");

using ErrorHandlingTest = ServicesTest;

TEST_F(ErrorHandlingTest, ASuccessfulBodyReportsNothing) {
    // The third argument is the fallback. It goes unused when the body returns normally.
    EXPECT_EQ(guarded(
                  kSave, [] { return 5; }, -1),
              5);
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_TRUE(svc().logLines.empty());
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(ErrorHandlingTest, AFailureIsReportedLoggedAndGivesTheFallback) {
    // The report is traced as: type, " in ", the location's full text (first line, blank line,
    // CLASS and METHOD lines), then TYPE, ERROR CODE from the exception's second argument (7), and
    // the message.
    int result = guarded(
        kSave, []() -> int { throw OutOfBoundsException("Index 9 is out of range", 7); }, -1);
    EXPECT_EQ(result, -1);
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(svc().errorReports[0],
              "OutOfBoundsException in KayakInfo.JSON_SaveKD\n"
              "\n"
              "CLASS: KayakInfo\n"
              "METHOD: JSON_SaveKD\n"
              "TYPE: OutOfBoundsException\n"
              "ERROR CODE: 7\n"
              "ERROR MESSAGE: Index 9 is out of range");
    // The log line takes only the location's first line, not its labelled lines.
    EXPECT_EQ(svc().logLines, (std::vector<std::string>{"Exception - KayakInfo.JSON_SaveKD"}));
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(ErrorHandlingTest, ReportLinesForEveryKindOfException) {
    struct Case {
        std::function<void()> raise;
        const char* tail;  // the report after the location text
    };
    // An exception that carries no code reports 0, and a missing message leaves nothing after
    // "ERROR MESSAGE: ".
    const Case cases[] = {
        {[] { throw NilObjectException(); },
         "\nTYPE: NilObjectException\nERROR CODE: 0\nERROR MESSAGE: "},
        {[] { throw KeyNotFoundException("Key not found", -5); },
         "\nTYPE: KeyNotFoundException\nERROR CODE: -5\nERROR MESSAGE: Key not found"},
        {[] { throw std::out_of_range("vector::_M_range_check"); },
         "\nTYPE: std::out_of_range\nERROR CODE: 0\nERROR MESSAGE: vector::_M_range_check"},
    };
    for (const auto& c : cases) {
        // Reports are cleared each round so that index 0 holds this case's report. Log lines are
        // kept and counted after the loop, one per case.
        svc().errorReports.clear();
        guarded(kSave, c.raise);
        ASSERT_EQ(svc().errorReports.size(), 1u);
        const std::string& report = svc().errorReports[0];
        const std::string location = kSave.text();
        // The type name stands twice: before " in " and on the TYPE line.
        const std::string typeName = report.substr(0, report.find(" in "));
        EXPECT_EQ(report, typeName + " in " + location + c.tail);
        EXPECT_NE(report.find("TYPE: " + typeName + "\n"), std::string::npos);
    }
    EXPECT_EQ(svc().logLines.size(), 3u);
}

TEST_F(ErrorHandlingTest, MenuHandlerReportsNameNoOwnerAndLogTheFirstLine) {
    guarded(where::menuHandler("App", "miAbout"), [] { throw RuntimeException("boom"); });
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(svc().errorReports[0],
              "RuntimeException in App.miAbout\n\nAPP:  miAbout\nTYPE: RuntimeException\n"
              "ERROR CODE: 0\nERROR MESSAGE: boom");
    EXPECT_EQ(svc().logLines, (std::vector<std::string>{"Exception - App.miAbout"}));
}

// The result type follows the body, and the fallback is converted to it: int 0 into a double body,
// "" into std::string.
TEST_F(ErrorHandlingTest, TheResultTypeIsTheBodysWhateverTheFallback) {
    auto half = guarded(
        kSave, [] { return 2.5; }, 0);
    static_assert(std::is_same_v<decltype(half), double>);
    EXPECT_EQ(half, 2.5);

    auto text = guarded(
        kSave, [] { return std::string("ok"); }, "");
    static_assert(std::is_same_v<decltype(text), std::string>);
    EXPECT_EQ(text, "ok");

    auto failedText = guarded(
        kSave, []() -> std::string { throw RuntimeException(); }, "");
    EXPECT_EQ(failedText, "");
}

TEST_F(ErrorHandlingTest, DefaultFallbacksAreTheResultTypesDefaults) {
    // Without a fallback, the value-initialised result type comes back: 0, 0.0, false or an empty
    // string.
    EXPECT_EQ(guarded(kSave, []() -> int64_t { throw RuntimeException(); }), 0);
    EXPECT_EQ(guarded(kSave, []() -> double { throw RuntimeException(); }), 0.0);
    EXPECT_EQ(guarded(kSave, []() -> bool { throw RuntimeException(); }), false);
    EXPECT_EQ(guarded(kSave, []() -> std::string { throw RuntimeException(); }), "");
    EXPECT_EQ(svc().errorReports.size(), 4u);
}

// Nothing done before the throw is undone.
TEST_F(ErrorHandlingTest, SideEffectsBeforeTheFailureStay) {
    int progress = 0;
    guarded(kSave, [&] {
        progress = 1;
        throw RuntimeException();
    });
    EXPECT_EQ(progress, 1);
}

TEST_F(ErrorHandlingTest, ExceptionsOutsideTheStandardTreePassOn) {
    // A thrown int is not from the standard tree, so it is neither caught, reported nor logged.
    EXPECT_THROW(guarded(kSave, [] { throw 42; }), int);
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_TRUE(svc().logLines.empty());
}

TEST_F(ErrorHandlingTest, NoExceptionShowsTheFallbackMessage) {
    // A null exception still returns true, and it shows the fallback message instead of a report.
    EXPECT_TRUE(ErrorHandling::HandleException(nullptr, kSave.text()));
    EXPECT_EQ(svc().messages, (std::vector<std::string>{"HandleException Error"}));
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(ErrorHandlingTest, AFailingReportShowsTheFallbackMessageAndStillReturnsTrue) {
    // With failErrorReports set, the report cannot be shown. HandleException falls back to the
    // message box and still returns true.
    svc().failErrorReports = true;
    RuntimeException e("lost");
    EXPECT_TRUE(ErrorHandling::HandleException(&e, kSave.text()));
    EXPECT_EQ(svc().messages, (std::vector<std::string>{"HandleException Error"}));

    // Through the closing handler the method still logs and returns its default.
    svc().messages.clear();
    // guarded still returns its fallback (9) and logs the exception even though the report failed.
    EXPECT_EQ(guarded(
                  kSave, []() -> int { throw RuntimeException(); }, 9),
              9);
    EXPECT_EQ(svc().messages, (std::vector<std::string>{"HandleException Error"}));
    EXPECT_EQ(svc().logLines, (std::vector<std::string>{"Exception - KayakInfo.JSON_SaveKD"}));
}

// Services whose report window fails while it is being built and reports that failure again,
// as a report window with a faulty constructor would.
class ReenteringServices : public TestServices {
  public:
    // Calls HandleException again while the outer call is still showing its report. The inner call
    // must not try a report of its own, so attempts stays at 1 and only the fallback message
    // appears. After that, the outer report is still stored.
    void showErrorReport(const std::string& report) override {
        ++attempts;
        RuntimeException failure("report window failed");
        ErrorHandling::HandleException(&failure, "winReportError.Constructor");
        errorReports.push_back(report);
    }
    int attempts = 0;
};

TEST(ErrorHandlingReentry, AReportFailingInsideAReportStopsAtTheMessageBox) {
    // A raw pointer is kept for inspection after ownership passes into installServices.
    auto owned = std::make_unique<ReenteringServices>();
    ReenteringServices* services = owned.get();
    auto previous = installServices(std::move(owned));

    RuntimeException e("first");
    EXPECT_TRUE(ErrorHandling::HandleException(&e, kSave.text()));
    EXPECT_EQ(services->attempts, 1);
    EXPECT_EQ(services->messages, (std::vector<std::string>{"HandleException Error"}));
    EXPECT_EQ(services->errorReports.size(), 1u);

    // The guard is released afterwards: the next report is shown normally.
    EXPECT_TRUE(ErrorHandling::HandleException(&e, kSave.text()));
    EXPECT_EQ(services->attempts, 2);
    installServices(std::move(previous));
}

// Services whose message box itself fails.
class FailingMessageServices : public TestServices {
  public:
    void messageBox(const std::string&) override { throw RuntimeException("no message box"); }
};

TEST(ErrorHandlingMessageBox, AFailingFallbackMessageLeavesTheRoutine) {
    auto owned = std::make_unique<FailingMessageServices>();
    owned->failErrorReports = true;
    auto previous = installServices(std::move(owned));
    RuntimeException e("first");
    // Once the report and then the fallback message box both fail, HandleException lets the
    // message box's exception out.
    EXPECT_THROW(ErrorHandling::HandleException(&e, kSave.text()), RuntimeException);
    // So the closing handler passes it on to the caller.
    EXPECT_THROW(guarded(kSave, [] { throw NilObjectException(); }), RuntimeException);
    installServices(std::move(previous));
}

// Toolkit exceptions give their class name, and standard ones give it with the std:: prefix.
TEST(RuntimeExceptionExtension, TypeIsTheFullClassName) {
    EXPECT_EQ(RuntimeExceptionExtension::Type(TypeMismatchException()), "TypeMismatchException");
    EXPECT_EQ(RuntimeExceptionExtension::Type(std::invalid_argument("x")), "std::invalid_argument");
}

}  // namespace
