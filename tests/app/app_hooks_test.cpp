/*
 * Checks that a design record's key-file notice goes through the application's timed-message hook
 * once it is installed, and falls back to a plain message box when that hook is cleared.
 */
#include <string>
#include <vector>

#include "app/App.h"
#include "design/DesignTest.h"

namespace {

using AppHooksTest = DesignTest;

TEST_F(AppHooksTest, TheDesignRecordShowsItsMessagesThroughTheApplicationsTimedWindow) {
    std::vector<std::string> timed;
    App::showTimed = [&](const std::string& message, const std::string& title, bool, int64_t) {
        timed.push_back(title + ": " + message);
    };
    App::InstallTimedMessage();
    KayakInfo record;
    record.KD["Name"] = "x";
    ASSERT_TRUE(record.KeyTextFile());
    // The hook receives title and message joined as "title: message"; the plain box that follows
    // receives only the message.
    EXPECT_EQ(timed, std::vector<std::string>{
                         "Dictionary Keys: File fo Dictionary Keys created on Desktop"});
    EXPECT_TRUE(svc().messages.empty());

    App::showTimed = nullptr;  // the application's own fallback is a plain message box
    ASSERT_TRUE(record.KeyTextFile());
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{"File fo Dictionary Keys created on Desktop"});
}

}  // namespace
