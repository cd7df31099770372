/*
 * Tests Location values made by the where:: factories. firstLine joins the named parts with dots.
 * text is that first line, a blank line, and one labelled line per part, with labels set by the
 * factory chosen. where::make builds other forms from name parts and label/value pairs and refuses
 * too many of either. The factories are constexpr, which lets locations be constants.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/core/Location.h"

namespace {

// Locations are built at compile time, so naming a method costs nothing until it fails.
constexpr Location kCompileTime = where::classMethod("KayakInfo", "JSON_SaveKD");

TEST(Location, EveryFormGivesItsText) {
    struct Case {
        Location location;
        const char* firstLine;
        const char* text;
    };
    // Each case lists the location, its expected first line and its full text, compared in the
    // loop below.
    const Case cases[] = {
        {kCompileTime, "KayakInfo.JSON_SaveKD",
         "KayakInfo.JSON_SaveKD\n\nCLASS: KayakInfo\nMETHOD: JSON_SaveKD"},
        {where::moduleMethod("RtrnString", "CorrectFileName"), "RtrnString.CorrectFileName",
         "RtrnString.CorrectFileName\n\nMODULE: RtrnString\nMETHOD: CorrectFileName"},
        {where::windowMethod("winMain", "PositionDisplay"), "winMain.PositionDisplay",
         "winMain.PositionDisplay\n\nWINDOW: winMain\nMETHOD: PositionDisplay"},
        {where::windowEvent("winMain", "Resized"), "winMain.Resized",
         "winMain.Resized\n\nWINDOW: winMain\nEVENT NAME: Resized"},
        {where::controlEvent("winAboutBox", "labName", "Opening"), "winAboutBox.labName.Opening",
         "winAboutBox.labName.Opening\n\nWINDOW: winAboutBox\nCONTROL: labName\nEVENT: Opening"},
        {where::customControlInstance("winMain", "cnvCX", "cnIsotropic", "Open_Instance"),
         "winMain.cnvCX.Open_Instance",
         "winMain.cnvCX.Open_Instance\n\nCUSTOM_CONTROL_NAME: cnIsotropic\n"
         "CUSTOM_CONTROL_INSTANCE: cnvCX\nWINDOW: winMain\nEVENT HANDLER: Open_Instance"},
        {where::controlClassMethod(where::kCustomControlName, "SliderNoChange", "Reset"),
         "SliderNoChange.Reset",
         "SliderNoChange.Reset\n\nCUSTOM CONTROL NAME: SliderNoChange\nMETHOD NAME: Reset"},
        {where::controlClassMethod(where::kCustomControl, "cnIsotropic", "PaintFire"),
         "cnIsotropic.PaintFire",
         "cnIsotropic.PaintFire\n\nCUSTOM CONTROL: cnIsotropic\nMETHOD NAME: PaintFire"},
        {where::controlClassEvent(where::kCustomControl, "StaticURL", "MouseUp"),
         "StaticURL.MouseUp",
         "StaticURL.MouseUp\n\nCUSTOM CONTROL: StaticURL\nEVENT HANDLER: MouseUp"},
        // A menu handler names no owner on its one line, and two blanks follow the colon.
        {where::menuHandler("App", "miAbout"), "App.miAbout", "App.miAbout\n\nAPP:  miAbout"},
        {where::menuHandler("winMain", "SampleSampleOne"), "winMain.SampleSampleOne",
         "winMain.SampleSampleOne\n\nAPP:  SampleSampleOne"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.location.firstLine(), c.firstLine);
        EXPECT_EQ(c.location.text(), c.text);
    }
}

TEST(Location, OtherFormsCanBeMadeFromTheirLines) {
    // The canvas's opening event names three lines.
    constexpr Location opening =
        where::make({"cnIsotropic", "Opening"}, {{"CLASS: ", "cnIsotropic"},
                                                 {"EVENT HANDLER: ", "cnIsotropic"},
                                                 {"EVENT NAME: ", "Opening"}});
    EXPECT_EQ(opening.text(),
              "cnIsotropic.Opening\n\nCLASS: cnIsotropic\nEVENT HANDLER: cnIsotropic\n"
              "EVENT NAME: Opening");
}

TEST(Location, TooManyLinesAreRefused) {
    // Held in a lambda so that the refusal happens at run time, where EXPECT_THROW can catch it.
    auto five = [] {
        return where::make({"winReportError", "Constructor"}, {{"WINDOW: ", "winReportError"},
                                                               {"METHOD: ", "Constructor"},
                                                               {"TYPE: ", "x"},
                                                               {"ERROR CODE: ", "0"},
                                                               {"ERROR MESSAGE: ", ""}});
    };
    EXPECT_THROW(five(), InvalidArgumentException);
    // Four name parts are refused even with no labelled lines. Two parts and three lines were
    // accepted above.
    EXPECT_THROW(where::make({"a", "b", "c", "d"}, {}), InvalidArgumentException);
}

}  // namespace
