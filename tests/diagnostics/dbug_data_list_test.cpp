/*
 * Tests how Dbug::DataAdd writes a label and a value as one data-list entry, laid out as the
 * fixture's entry helper builds it, and how ToStringBasicTypes and TypeNumber render and number
 * each kind of Value. Most cases call Dbug::Reset first so that debugData holds only that case's
 * entry. A kind that ToStringBasicTypes cannot render leaves an "Unexpected result" message in the
 * service messages naming its type number.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DataListTest.h"
#include "diagnostics/ColorTools.h"
#include "diagnostics/Dbug.h"

namespace {

using DataList = DataListTest;

TEST_F(DataList, BlankLabelsAddALineEndAlone) {
    // The empty label, a single space and EndOfLine in three casings each add only a line end; two
    // spaces, tested just after, are kept as an ordinary label.
    for (const std::string label : {"", " ", "EndOfLine", "endofline", "ENDOFLINE"}) {
        Dbug::Reset();
        Dbug::DataAdd(label, Value(int64_t{5}));
        EXPECT_EQ(Dbug::debugData(), "\n") << "[" << label << "]";
    }
    Dbug::Reset();
    Dbug::DataAdd("  ", Value(int64_t{5}));
    EXPECT_EQ(Dbug::debugData(), entry("  ", "5"));
}

TEST_F(DataList, ValueTextsByKind) {
    // Each kind maps to a fixed text: booleans as True and False, negative zero as 0, no value as
    // Nil, a Point as a tab-separated header and cells, and an unhandled object as a fixed refusal
    // text, all without adding a message.
    const std::vector<std::pair<Value, std::string>> cases = {
        {Value(int64_t{42}), "42"},
        {Value(int32_t{-7}), "-7"},
        {Value(true), "True"},
        {Value(false), "False"},
        {Value(2.5), "2.5"},
        {Value(-0.0), "0"},
        {Value("text"), "text"},
        {Value(), "Nil"},
        {Value(Point{1.5, -2}), "Point: x|y\t1.5\t-2"},
        {Value(std::make_shared<int>(3)), "Some Object that Dbug.DataAdd cannot handle"},
    };
    for (const auto& [value, text] : cases) {
        Dbug::Reset();
        Dbug::DataAdd("L", value);
        EXPECT_EQ(Dbug::debugData(), entry("L", text));
    }
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(DataList, AColourIsDescribedAndNamed) {
    const Color colour(255, 0, 0);
    Dbug::DataAdd("C", Value(colour));
    EXPECT_EQ(Dbug::debugData(),
              entry("C", ColorTools::GetNameRGB_DescString(
                             colour, ColorTools::ColorCollection::AppleSimple) +
                             " \u00a7 " + ColorTools::NameCloseK_Color(colour, 0)));
    // The described text holds the three channels as zero-padded decimals, so pure red shows
    // 255,000,000.
    EXPECT_NE(Dbug::debugData().find("255,000,000"), std::string::npos);
}

TEST_F(DataList, AMultiLineValueIsOneEntry) {
    Dbug::DataAdd("KD_Info", Value("Name: Tern\nLength: 5200\nDraft: 110"));
    EXPECT_EQ(Dbug::debugData(), entry("KD_Info", "Name: Tern\nLength: 5200\nDraft: 110"));
}

TEST_F(DataList, AMessageWithoutValueIsNil) {
    Dbug::DataAdd("Disk_auUWA_Properties called with the auUWA having no elements");
    EXPECT_EQ(Dbug::debugData(),
              entry("Disk_auUWA_Properties called with the auUWA having no elements", "Nil"));
}

TEST_F(DataList, Pairs) {
    Dbug::DataAdd("P", Dbug::Pair{Value("one"), Value(int64_t{7})});
    EXPECT_EQ(Dbug::debugData(), entry("P", "Pair: Left|Right\tone\t7"));
    EXPECT_TRUE(svc().messages.empty());

    Dbug::Reset();
    Dbug::DataAdd("P", Dbug::Pair{Value(Color(1, 2, 3)), Value(0.5)});
    // A colour inside a pair renders as an empty cell, because ToStringBasicTypes does not handle
    // colours, and it logs the colour's type number 16.
    EXPECT_EQ(Dbug::debugData(), entry("P", "Pair: Left|Right\t\t0.5"));
    EXPECT_EQ(svc().messages, std::vector<std::string>{
                                  "Unexpected result: Dbug.ToStringBasicTypes was of type 16"});
}

TEST_F(DataList, BasicTypeTexts) {
    EXPECT_EQ(Dbug::ToStringBasicTypes(Value()), "Nil");
    EXPECT_EQ(Dbug::ToStringBasicTypes(Value(int32_t{3})), "3");
    EXPECT_EQ(Dbug::ToStringBasicTypes(Value(0.1)), "0.1");
    EXPECT_EQ(Dbug::ToStringBasicTypes(Value("s")), "s");
    EXPECT_EQ(Dbug::ToStringBasicTypes(Value(true)), "True");
    EXPECT_EQ(Dbug::ToStringBasicTypes(Value(Point{1, 2})), "");
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{"Unexpected result: Dbug.ToStringBasicTypes was of type 9"});
}

TEST_F(DataList, TypeNumbers) {
    EXPECT_EQ(Dbug::TypeNumber(Value()), 0);
    EXPECT_EQ(Dbug::TypeNumber(Value(int32_t{1})), 2);
    EXPECT_EQ(Dbug::TypeNumber(Value(int64_t{1})), 3);
    EXPECT_EQ(Dbug::TypeNumber(Value(1.0)), 5);
    EXPECT_EQ(Dbug::TypeNumber(Value("x")), 8);
    EXPECT_EQ(Dbug::TypeNumber(Value(Point{})), 9);
    EXPECT_EQ(Dbug::TypeNumber(Value(true)), 11);
    EXPECT_EQ(Dbug::TypeNumber(Value(Color())), 16);
}

}  // namespace
