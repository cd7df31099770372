/*
 * Checks that the main menu bar is one shared instance whose only menu is Help, holding a single
 * About action, and that choosing About runs the installed about-box callback. It also checks that
 * a throwing callback becomes one error report and one log line named after the item, and that
 * menu handlers are looked up by item name. The fixture empties the handler registry before and
 * after each test, so every test sees one fresh set of registrations. The last tests build the
 * design file type and the common file types from emptied lists and check their fields and dialog
 * filters.
 */
#include <QAction>
#include <QMenu>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/FileTypeVelmorix.h"
#include "app/FileTypesCommon.h"
#include "app/MainMenuBar.h"
#include "app/MenuHandlers.h"
#include "design/DesignTest.h"

namespace {

class MenuBarTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        // Emptied first, so handlers left by an earlier test cannot linger next to the ones
        // registered here.
        MenuHandlers::Clear();
        App::RegisterMenuHandlers();
    }
    void TearDown() override {
        MenuHandlers::Clear();
        DesignTest::TearDown();
    }
};

TEST_F(MenuBarTest, TheBarIsOneInstanceWithTheHelpMenuAndTheAboutItem) {
    MainMenuBar* bar = MainMenuBar::Instance();
    ASSERT_NE(bar, nullptr);
    // A second call returns the same pointer, so there is only one bar.
    EXPECT_EQ(MainMenuBar::Instance(), bar);

    auto* help = bar->findChild<QMenu*>("HelpMenu");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->title(), "&Help");
    // The bar's one action is the Help menu itself, so Help is the only menu on the bar.
    EXPECT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions().front(), help->menuAction());
    EXPECT_TRUE(help->menuAction()->isVisible()) << "the only way to the About item here";

    ASSERT_EQ(help->actions().size(), 1);
    QAction* about = help->actions().front();
    EXPECT_EQ(about->objectName(), "miAbout");
    EXPECT_EQ(about->text(), "About PrintVelmorix");
    EXPECT_EQ(about->menuRole(), QAction::AboutRole);
    EXPECT_TRUE(about->isEnabled());
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->shortcut().isEmpty());
}

TEST_F(MenuBarTest, ChoosingAboutOpensTheAboutBoxEachTime) {
    int shown = 0;
    // Replaces the about box with a counter, so each trigger is counted and no window opens.
    App::showAboutBox = [&] { ++shown; };
    QAction* about = MainMenuBar::Instance()->findChild<QMenu*>("HelpMenu")->actions().front();
    about->trigger();
    about->trigger();
    EXPECT_EQ(shown, 2);
    // Calling the handler directly also runs the callback, a third time, and returns true when it
    // succeeds.
    EXPECT_TRUE(App::_miAbout_Action());
    EXPECT_EQ(shown, 3);
}

TEST_F(MenuBarTest, AFailingAboutBoxIsReportedAsTheMenuHandlers) {
    App::showAboutBox = [] { throw std::runtime_error("no window"); };
    // The handler returns false instead of letting the exception escape; the report places the
    // failure " in App.miAbout" and then gives APP and TYPE lines.
    EXPECT_FALSE(App::_miAbout_Action());
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(svc().errorReports[0].find(" in App.miAbout\n\nAPP:  miAbout\nTYPE: "),
              std::string::npos);
    EXPECT_EQ(svc().logLines, std::vector<std::string>{"Exception - App.miAbout"});
}

TEST_F(MenuBarTest, HandlersAreFoundByItemName) {
    EXPECT_TRUE(MenuHandlers::Invoke("SampleSampleOne"));
    EXPECT_TRUE(MenuHandlers::Invoke("SampleSampleTwo"));
    EXPECT_EQ(svc().messages, (std::vector<std::string>{"SampleOne: App", "SampleTwo: App"}));
    EXPECT_TRUE(MenuHandlers::IsRegistered("miAbout"));
    // Per the test's own message, with no about box installed there is nothing to show, yet the
    // handler still succeeds.
    EXPECT_TRUE(MenuHandlers::Invoke("miAbout")) << "no About box installed: nothing to show";
    // An unknown item name gives false rather than an error.
    EXPECT_FALSE(MenuHandlers::Invoke("NoSuchItem"));
}

TEST(FileTypes, TheDesignTypeFiltersTxtAndTextFiles) {
    // Both statics are reset, so Velmorix() is null until _Initialize declares the type.
    FileTypeVelmorix::pVelmorix.reset();
    FileTypeVelmorix::pAllFileTypes.clear();
    EXPECT_EQ(FileTypeVelmorix::Velmorix(), nullptr);
    FileTypeVelmorix::_Initialize();
    const FileType* type = FileTypeVelmorix::Velmorix();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name, "Velmorix Design");
    EXPECT_EQ(type->extensions, ".txt;.text");
    EXPECT_TRUE(type->imported);
    EXPECT_EQ(type->uti, std::nullopt);
    EXPECT_EQ(FileTypeVelmorix::pAllFileTypes.size(), 1u);
    // Each extension in ".txt;.text" gets a leading * and a space between them: "(*.txt *.text)".
    EXPECT_EQ(FileTypeVelmorix::DialogFilter(), "Velmorix Design (*.txt *.text)");
}

TEST(FileTypes, TheFilterIsThereEvenBeforeTheTypesAreDeclared) {
    FileTypeVelmorix::pVelmorix.reset();
    FileTypeVelmorix::pAllFileTypes.clear();
    // The filter comes out the same with no type declared, so it does not read pVelmorix.
    EXPECT_EQ(FileTypeVelmorix::DialogFilter(), "Velmorix Design (*.txt *.text)");
}

TEST(FileTypes, TheCommonTypesAreTextImageAndAnyFileInThisOrder) {
    FileTypesCommon::pAllFileTypes.clear();
    // The list is emptied first, so the size check counts only what this call declares.
    FileTypesCommon::_Initialize();
    ASSERT_EQ(FileTypesCommon::pAllFileTypes.size(), 3u);
    EXPECT_EQ(FileTypesCommon::pAllFileTypes[0].name, "text/plain");
    EXPECT_EQ(FileTypesCommon::pAllFileTypes[1].name, "image");
    EXPECT_EQ(FileTypesCommon::pAllFileTypes[2].name, "Any File At All");

    const FileType* text = FileTypesCommon::TextThing();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->macType, "TEXT");
    EXPECT_EQ(text->macCreator, "????");
    EXPECT_EQ(text->conformsTo, "public.content");
    EXPECT_EQ(text->uti, "public.text");
    // Only the first 12 characters of the extension list are pinned.
    EXPECT_EQ(text->extensions.substr(0, 12), ".asc;.ascii;");
    EXPECT_EQ(FileTypesCommon::CommonImageExtensions()->NameFilter(),
              "image (*.png *.jfif *.jpe *.jpeg *.jpg *.tif *.tiff *.gif)");
    // The any-file type filters with a lone "*".
    EXPECT_EQ(FileTypesCommon::AnyThing()->NameFilter(), "Any File At All (*)");
}

}  // namespace
