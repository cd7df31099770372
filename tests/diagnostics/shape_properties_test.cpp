/*
 * Tests IntrospectTools::Object2D_DebugProperties, which renders a shape as a tab-separated value
 * row, optionally preceded by a row of column names, and Object2D_ColumnNames, which gives the
 * name row for a kind name. Both rows start with a kind cell (the kind in the names row, empty in
 * the value row), then nine common properties, then the kind's own ones; colours use the
 * AppleSimple description. Kinds without their own columns fall back to the common columns and log
 * a line, and a null shape yields an empty text with an error report.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "diagnostics/ColorTools.h"
#include "diagnostics/ShapeProperties.h"
#include "platform/core/shapes/Shapes.h"
#include "support/TestEnvironment.h"

namespace {

using IntrospectTools::Object2D_ColumnNames;
using IntrospectTools::Object2D_DebugProperties;

const std::string kCommonNames =
    "BorderColor\tBorderOpacity\tBorderWidth\tFillColor\tFillOpacity\tRotation\tScale\tX\tY";

std::string described(const Color& c) {
    return ColorTools::GetNameRGB_DescString(c, ColorTools::ColorCollection::AppleSimple);
}

// Splits at every tab, so n tabs give n+1 cells and an empty row still gives one empty cell; the
// tests use it to count columns.
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out(1);
    for (char ch : row) {
        if (ch == '\t') {
            out.emplace_back();
        } else {
            out.back() += ch;
        }
    }
    return out;
}

// Sets the nine common values to distinct, recognisable numbers and colours.
void styled(Object2D& s) {
    s.BorderColor = Colors::Red;
    s.BorderOpacity = 80;
    s.BorderWidth = 2.5;
    s.FillColor = Color(0, 128, 255);
    s.FillOpacity = 40;
    s.Rotation = 0.25;
    s.Scale = 1.5;
    s.X = -12.75;
    s.Y = 30;
}

// The nine common values of a shape styled above, each after its tab (the kind cell is empty).
std::string styledCommonValues() {
    // Starts with a tab because the kind cell of a value row is empty, matching the kind name that
    // leads the names row.
    return "\t" + described(Colors::Red) + "\t80\t2.5\t" + described(Color(0, 128, 255)) +
           "\t40\t0.25\t1.5\t-12.75\t30";
}

class IntrospectToolsTest : public ServicesTest {};

TEST_F(IntrospectToolsTest, ACurveShapeGivesItsNamesAndValuesOnTwoLines) {
    auto curve = std::make_shared<CurveShape>();
    styled(*curve);
    curve->X2 = 7;
    curve->Y2 = -8.5;
    curve->ControlX(0) = 1;
    curve->ControlY(0) = 2;
    curve->ControlX(1) = 3.125;
    curve->ControlY(1) = -4;
    curve->Order = 2;
    curve->Segments = 12;

    // Eighteen cells: the kind, nine common columns and eight curve columns, with each control
    // point written as an indexed name.
    const std::string names = "CurveShape\t" + kCommonNames +
                              "\tX2\tY2\tControlX(0)\tControlY(0)\tControlX(1)\tControlY(1)"
                              "\tOrder\tSegments";
    const std::string values = styledCommonValues() + "\t7\t-8.5\t1\t2\t3.125\t-4\t2\t12";
    EXPECT_EQ(Object2D_DebugProperties(curve, true), names + "\n" + values);
    // Without the names flag only the value row comes back, with no line end.
    EXPECT_EQ(Object2D_DebugProperties(curve, false), values);
    EXPECT_EQ(cells(names).size(), 18u);
    EXPECT_EQ(cells(values).size(), 18u);
    EXPECT_EQ(Object2D_ColumnNames("CurveShape"), names);
    EXPECT_TRUE(svc().logLines.empty());
}

struct KindCase {
    const char* kind;
    std::function<Object2DPtr()> make;
    std::string kindNames;   // after the common names
    std::string kindValues;  // after the common values
    std::size_t cellCount;
};

TEST_F(IntrospectToolsTest, EachDescribedKindAddsItsOwnColumnsInOrder) {
    // For these four kinds the extra columns come in alphabetical order, Corner Height and Corner
    // Width keeping their space, and each cell count is 10 plus the number of extras.
    const std::vector<KindCase> cases = {
        {"ArcShape",
         [] {
             auto a = std::make_shared<ArcShape>();
             a->ArcAngle = 3.5;
             a->Height = 20;
             a->Segments = 6;
             a->StartAngle = -0.5;
             a->Width = 40;
             return a;
         },
         "\tArcAngle\tHeight\tSegments\tStartAngle\tWidth", "\t3.5\t20\t6\t-0.5\t40", 15},
        {"OvalShape",
         [] {
             auto o = std::make_shared<OvalShape>();
             o->Height = 9;
             o->Segments = 4;
             o->Width = 11;
             return o;
         },
         "\tHeight\tSegments\tWidth", "\t9\t4\t11", 13},
        {"RectShape",
         [] {
             auto r = std::make_shared<RectShape>();
             r->Height = 0.5;
             r->Width = 300;
             return r;
         },
         "\tHeight\tWidth", "\t0.5\t300", 12},
        {"RoundRectShape",
         [] {
             auto r = std::make_shared<RoundRectShape>();
             r->CornerHeight = 3;
             r->CornerWidth = 5;
             r->Height = 30;
             r->Width = 50;
             return r;
         },
         "\tCorner Height\tCorner Width\tHeight\tWidth", "\t3\t5\t30\t50", 14},
    };
    for (const KindCase& k : cases) {
        SCOPED_TRACE(k.kind);
        Object2DPtr shape = k.make();
        // styled sets only the nine common values, so the kind values set by the maker stay as
        // given.
        styled(*shape);
        const std::string names = k.kind + ("\t" + kCommonNames) + k.kindNames;
        const std::string values = styledCommonValues() + k.kindValues;
        EXPECT_EQ(Object2D_DebugProperties(shape, true), names + "\n" + values);
        EXPECT_EQ(cells(names).size(), k.cellCount);
        EXPECT_EQ(cells(values).size(), k.cellCount);
        // The named row of a kind is the first line of a shape of that kind.
        EXPECT_EQ(Object2D_ColumnNames(k.kind), names);
    }
    EXPECT_TRUE(svc().logLines.empty());
}

TEST_F(IntrospectToolsTest, OtherKindsGiveTheCommonColumnsUnderTheirOwnNameAndALogLine) {
    // Group, text and figure shapes add no columns of their own: the name row uses their typeName,
    // and each call logs one line naming the kind but files no error report.
    const std::vector<Object2DPtr> shapes = {std::make_shared<Group2D>(),
                                             std::make_shared<TextShape>(),
                                             std::make_shared<FigureShape>()};
    for (const Object2DPtr& shape : shapes) {
        const std::string kind(shape->typeName());
        SCOPED_TRACE(kind);
        svc().logLines.clear();
        styled(*shape);
        EXPECT_EQ(Object2D_DebugProperties(shape, true),
                  kind + "\t" + kCommonNames + "\n" + styledCommonValues());
        ASSERT_EQ(svc().logLines.size(), 1u);
        EXPECT_EQ(
            svc().logLines[0],
            "Unexpected result: Object2D_DebugProperties passed a non-graphics Object2D: " + kind);
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(IntrospectToolsTest, ColumnNamesOfAnyOtherKindNameAreTheMinimalRow) {
    // Matching is exact: another casing, a trailing space, a shortened name or a kind that
    // DebugProperties names still yields the Minimal row, silently.
    for (const std::string name :
         {"", "Minimal", "Group2D", "TextShape", "curveshape", "CurveShape ", "Oval"}) {
        SCOPED_TRACE("'" + name + "'");
        EXPECT_EQ(Object2D_ColumnNames(name), "Minimal\t" + kCommonNames);
    }
    EXPECT_TRUE(svc().logLines.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(IntrospectToolsTest, NoShapeIsReportedAndGivesAnEmptyText) {
    // A null shape is caught: the call returns an empty text, files one error report naming the
    // module and method, and logs one exception line.
    EXPECT_EQ(Object2D_DebugProperties(nullptr, true), "");
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(svc().errorReports[0].find(
                  "IntrospectTools.Object2D_DebugProperties\n\nMODULE: IntrospectTools\n"
                  "METHOD: Object2D_DebugProperties"),
              std::string::npos)
        << svc().errorReports[0];
    ASSERT_EQ(svc().logLines.size(), 1u);
    EXPECT_EQ(svc().logLines[0], "Exception - IntrospectTools.Object2D_DebugProperties");
}

TEST_F(IntrospectToolsTest, DefaultShapesWriteWholeNumbersAsPlainDigits) {
    // A new curve: black border and fill, opacities 100 and 0, width 1, scale 1, all else 0.
    const std::string values = Object2D_DebugProperties(std::make_shared<CurveShape>(), false);
    // Whole-valued doubles such as width 1 and scale 1 print as bare digits rather than with a
    // decimal part.
    EXPECT_EQ(values, "\t" + described(Colors::Black) + "\t100\t1\t" + described(Colors::Black) +
                          "\t0\t0\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0");
}

}  // namespace
