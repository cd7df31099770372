/*
 * Checks the text that cnIsotropic::DebugAll returns: a tab-separated listing of the canvas name
 * and position, then one section per array, dictionary, layer, path, picture and mapping value,
 * each closed by an empty line except the last. Expected dumps are built from the same calls the
 * dump uses for single records and shapes (DebugProperties, Object2D_DebugProperties and the curve
 * column-name line), so the tests pin framing, indexing and order rather than each shape's own
 * text. Comparisons go through split, which turns a dump into lines, and section or linesFrom,
 * which cut one section out. Further tests cover null entries, wrongly typed shapes that abort the
 * dump with one report, thousands-grouped indexes and the mapping values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "diagnostics/ColorTools.h"
#include "diagnostics/ShapeProperties.h"
#include "platform/core/NumberFormat.h"
#include "util/Dou2Array.h"

namespace {

using Lines = std::vector<std::string>;

// Splits on '\n' only and keeps empty pieces: "" gives one empty line and "a\n" gives {"a", ""},
// so a trailing line feed shows up as an extra empty line instead of vanishing.
Lines split(const std::string& text) {
    Lines out(1);
    for (char ch : text) {
        if (ch == '\n') {
            out.emplace_back();
        } else {
            out.back() += ch;
        }
    }
    return out;
}

// Colours appear in the dump as their AppleSimple description, so expected lines build them with
// the same call.
std::string described(const Color& c) {
    return ColorTools::GetNameRGB_DescString(c, ColorTools::ColorCollection::AppleSimple);
}

// Appends every line of a text (a text without line feeds is one line).
void addText(Lines& lines, const std::string& text) {
    for (std::string& l : split(text)) {
        lines.push_back(std::move(l));
    }
}

// With true the text carries the shape's column-name line before its values line; with false only
// the values row comes back, which curve listings place under one shared names line.
std::string shapeLines(const Object2DPtr& shape) {
    return IntrospectTools::Object2D_DebugProperties(shape, true);
}
std::string valuesRow(const Object2DPtr& shape) {
    return IntrospectTools::Object2D_DebugProperties(shape, false);
}
// Computed once and kept for the whole run; every curve-group listing repeats this same names
// line.
const std::string& curveNames() {
    static const std::string names = IntrospectTools::Object2D_ColumnNames("CurveShape");
    return names;
}

std::shared_ptr<CurveShape> curve(double x, double y, double x2, double y2) {
    auto s = std::make_shared<CurveShape>();
    s->X = x;
    s->Y = y;
    s->X2 = x2;
    s->Y2 = y2;
    return s;
}

// One shape of every kind that the property dump knows, and two it lists by their common
// columns only, each with a distinct position.
std::vector<Object2DPtr> oneOfEachKind() {
    auto arc = std::make_shared<ArcShape>();
    arc->ArcAngle = 1.5;
    auto oval = std::make_shared<OvalShape>();
    oval->Width = 8;
    auto rect = std::make_shared<RectShape>();
    rect->Height = 3;
    auto round = std::make_shared<RoundRectShape>();
    round->CornerWidth = 2;
    auto group = std::make_shared<Group2D>();
    group->Add(curve(0, 0, 1, 1));
    auto text = std::make_shared<TextShape>();
    // Group2D and TextShape are the two kinds listed by their common columns only, and each logs
    // one line whenever it is dumped that way.
    std::vector<Object2DPtr> shapes = {arc, curve(1, 2, 3, 4.5), oval, rect, round, group, text};
    // X = index + 0.5 and a red component of 40 × index (0 to 240, within uint8_t) give every
    // shape distinct values, so rows listed in the wrong order fail the comparison.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        shapes[i]->X = static_cast<double>(i) + 0.5;
        shapes[i]->BorderColor = Color(static_cast<uint8_t>(40 * i), 10, 200);
    }
    return shapes;
}

// The four layers whose items are curve groups; they are listed as numbered items of curve rows,
// not shape by shape.
constexpr const char* kCurveLayers[] = {"g2D_CurveLines1", "g2D_CurveLines2", "g2D_CurveLines3",
                                        "g2D_CurveLinesGeneral"};
// The ten layers listed shape by shape, in dump order; with g2D_BezSeg they make the eleven shape
// layers the log test counts.
constexpr const char* kShapeLayers[] = {
    "g2D_DotM",         "g2D_Draw",          "g2D_FadeG2D_Lines",
    "g2D_FadeShapes",   "g2D_Ovals",         "g2D_Polylines",
    "g2D_Rectangles",   "g2D_StraightLines", "g2D_HorizontalLines",
    "g2D_VerticalLines"};
// Mapping values in dump order; a canvas with no world mapping shows 0 for each.
constexpr const char* kMappingLabels[] = {"pixelToX", "pixelToY", "xMax",     "xMin",
                                          "xMouseUp", "xToPixel", "xZeroPix", "yMax",
                                          "yMin",     "yMouseUp", "yToPixel", "yZeroPix"};

// Maps a label to its member pointer so loops can assign or read a layer with
// c.*layerNamed(label); the search is linear over fifteen entries and an unknown label throws
// std::invalid_argument instead of returning null.
Group2DPtr cnIsotropic::*layerNamed(const std::string& label) {
    static const std::vector<std::pair<std::string, Group2DPtr cnIsotropic::*>> layers = {
        {"g2D_BezSeg", &cnIsotropic::g2D_BezSeg},
        {"g2D_CurveLines1", &cnIsotropic::g2D_CurveLines1},
        {"g2D_CurveLines2", &cnIsotropic::g2D_CurveLines2},
        {"g2D_CurveLines3", &cnIsotropic::g2D_CurveLines3},
        {"g2D_CurveLinesGeneral", &cnIsotropic::g2D_CurveLinesGeneral},
        {"g2D_DotM", &cnIsotropic::g2D_DotM},
        {"g2D_Draw", &cnIsotropic::g2D_Draw},
        {"g2D_FadeG2D_Lines", &cnIsotropic::g2D_FadeG2D_Lines},
        {"g2D_FadeShapes", &cnIsotropic::g2D_FadeShapes},
        {"g2D_Ovals", &cnIsotropic::g2D_Ovals},
        {"g2D_Polylines", &cnIsotropic::g2D_Polylines},
        {"g2D_Rectangles", &cnIsotropic::g2D_Rectangles},
        {"g2D_StraightLines", &cnIsotropic::g2D_StraightLines},
        {"g2D_HorizontalLines", &cnIsotropic::g2D_HorizontalLines},
        {"g2D_VerticalLines", &cnIsotropic::g2D_VerticalLines}};
    for (const auto& [name, member] : layers) {
        if (name == label) {
            return member;
        }
    }
    throw std::invalid_argument(label);
}

// What a canvas without drawings looks like, and how its holders read.
struct BareCanvas {
    std::string name;
    // Left is the x and top the y passed to move; height and width come from the canvas size.
    int top, left, height, width;
    Color background;
    std::string holderField;  // "Empty" for empty holders, "" for missing ones
    // Whole expected lines for the bezier path and the picture, since their form changes between
    // cases, e.g. "myPict\tNot Exist" against "myPict\tExists\tHeight\t100\tWidth\t200".
    std::string pathLine;
    std::string pictureLine;
};

// Builds the expected dump of a canvas with empty arrays: each array shows lastIndex -1, arX and
// arY show two zero rows under their header, and every holder field takes b.holderField.
Lines bareDump(const BareCanvas& b) {
    Lines l = {"Name\tTop\tLeft\tHeight\tWidth",
               b.name + "\t" + std::to_string(b.top) + "\t" + std::to_string(b.left) + "\t" +
                   std::to_string(b.height) + "\t" + std::to_string(b.width),
               "",
               "aBS()\tlastIndex: -1",
               "",
               "aDM()\tlastIndex: -1",
               "",
               "ao2D_Stack()\tlastIndex: -1",
               "",
               "aOneLines()\tlastIndex: -1",
               "",
               "apPoints()\tlastIndex: -1",
               "",
               "INDEX\tarX\tarY\tNot Clear Ever Used",
               "0\t0\t0",
               "1\t0\t0",
               "",
               "backgroundColor\t" + described(b.background),
               "",
               "D2A\tNil",
               "",
               "dGO2D_CurveShape\t" + b.holderField,
               "",
               "dObject2D\t" + b.holderField,
               "",
               "g2D_BezSeg\t" + b.holderField,
               ""};
    for (const char* layer : kCurveLayers) {
        // The parentheses make the right operand a std::string, so the const char* label
        // concatenates; without them two character pointers would be added.
        l.insert(l.end(), {layer + ("\t" + b.holderField), ""});
    }
    for (const char* layer : kShapeLayers) {
        l.insert(l.end(), {layer + ("\t" + b.holderField), ""});
    }
    l.insert(l.end(), {b.pathLine, "", "indexDotM_Hit\t0", "",
                       "lineUnderConstruction\t" + b.holderField, "", b.pictureLine, ""});
    for (const char* label : kMappingLabels) {
        l.insert(l.end(), {label + std::string("\t0"), ""});
    }
    l.pop_back();  // no empty line after the last value
    return l;
}

class DebugAllTest : public CanvasTest {
  protected:
    // Compares line by line first so a mismatch names its 1-based line, then compares the counts,
    // which catches extra or missing lines the loop never reaches.
    static void expectLines(const std::string& dump, const Lines& expected) {
        const Lines actual = split(dump);
        for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
            EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
        }
        EXPECT_EQ(actual.size(), expected.size());
    }

    // The lines of the section whose first line is `head`, up to and including the empty line
    // that closes it.
    static Lines section(const std::string& dump, const std::string& head) {
        const Lines all = split(dump);
        Lines out;
        bool inside = false;
        for (const std::string& l : all) {
            // Once inside it stays inside until the first empty line; matching the whole line or
            // the head plus a tab keeps a label from being taken for a longer label that starts
            // with it. With no closing empty line the rest of the dump is returned, and an absent
            // head gives nothing.
            inside = inside || l == head || l.starts_with(head + "\t");
            if (inside) {
                out.push_back(l);
                if (l.empty()) {
                    break;
                }
            }
        }
        return out;
    }

    // The n lines that begin with the line `head` (or with `head` and a tab).
    static Lines linesFrom(const std::string& dump, const std::string& head, std::size_t n) {
        const Lines all = split(dump);
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i] == head || all[i].starts_with(head + "\t")) {
                // Cut short at the end of the dump, so fewer than n lines come back near the end;
                // an absent head gives an empty list.
                return Lines(
                    all.begin() + static_cast<std::ptrdiff_t>(i),
                    all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), i + n)));
            }
        }
        return {};
    }

    // Fits the world window into the canvas as the window does.
    static void mapWorld(cnIsotropic& c, int64_t xMin, int64_t xMax, int64_t yMin, int64_t yMax) {
        c.xMin = xMin;
        c.xMax = xMax;
        c.yMin = yMin;
        c.yMax = yMax;
        // The limits are set before InitialDimension runs so it works from them; the mapping lines
        // then read the values it leaves.
        c.InitialDimension("dumped");
    }

    // True when neither an error report nor a user message was raised; log lines are checked on
    // their own.
    bool nothingReported() { return svc().errorReports.empty() && svc().messages.empty(); }

    // The report text a failed dump produces; reportedOnce compares against it.
    static inline const std::string kFailureLocation =
        "cnIsotropic.DebugAll\n\nCUSTOM CONTROL NAME: cnIsotropic\nMETHOD NAME: DebugAll";
};

TEST_F(DebugAllTest, ACanvasWithoutDrawingsListsEveryPropertyInOrder) {
    struct Case {
        const char* what;
        std::function<void(cnIsotropic&)> prepare;
        BareCanvas expected;
    };
    // The background differs by case: White once opened, the system fill colour before, Black
    // after NilAll; only an opened canvas has its 200 × 100 picture.
    const std::vector<Case> cases = {
        {"opened",
         [](cnIsotropic& c) { c.OpeningEventCode(); },
         {"cnvBody", 9, 7, 100, 200, Colors::White, "Empty", "gpBezier\tIsEmpty\tTrue",
          "myPict\tExists\tHeight\t100\tWidth\t200"}},
        {"never opened",
         [](cnIsotropic&) {},
         {"cnvBody", 9, 7, 100, 200, cnIsotropic::SystemFillColor(), "Empty",
          "gpBezier\tIsEmpty\tTrue", "myPict\tNot Exist"}},
        // Every layer, dictionary, path and picture let go of: missing holders are listed
        // with an empty field instead of ending the dump.
        {"after NilAll",
         [](cnIsotropic& c) {
             c.OpeningEventCode();
             c.NilAll();
         },
         {"cnvBody", 9, 7, 100, 200, Colors::Black, "", "gpBezier\t", "myPict\tNot Exist"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // canvas(200, 100) takes width then height and move(7, 9) takes left then top, as the
        // expected header row "cnvBody\t9\t7\t100\t200" shows.
        cnIsotropic& c = canvas(200, 100);
        c.setObjectName("cnvBody");
        c.move(7, 9);
        // Kept apart from the object name so the Name column is shown to come from setObjectName,
        // not nameInstance.
        c.nameInstance = "not the control's name";
        k.prepare(c);
        // Cleared after prepare, so only lines logged by DebugAll itself count.
        svc().logLines.clear();
        expectLines(c.DebugAll(), bareDump(k.expected));
        EXPECT_TRUE(nothingReported());
        EXPECT_TRUE(svc().logLines.empty());
    }
    // The dump returns its text and writes nothing anywhere.
    EXPECT_TRUE(listFolder(desktop()).empty());
}

// A canvas with something in every array, dictionary and layer.
class FurnishedCanvasTest : public DebugAllTest {
  protected:
    void SetUp() override {
        DebugAllTest::SetUp();
        cnIsotropic& c = opened(200, 100);
        c.setObjectName("cnvSection");
        // Left 3 and top 4 give the header row "cnvSection\t4\t3\t100\t200".
        c.move(3, 4);

        auto segment = std::make_shared<BezSeg>();
        *segment->node1 = {1, 2};
        *segment->cp2 = {-3.5, 4};
        *segment->node2Pix = {100, 7};
        c.aBS = {segment};
        for (int i = 0; i < 2; ++i) {
            auto dot = std::make_shared<DotMobile>();
            dot->radius = 4 + i;
            dot->xReal = 1.25 * i;
            dot->fillCol = Colors::Green;
            c.aDM.push_back(dot);
        }
        // Seven shapes, so the stack shows lastIndex: 6 and indexes 000 to 006.
        c.ao2D_Stack = oneOfEachKind();
        auto drawn = std::make_shared<OneLine>(80, Colors::Red, 2);
        drawn->g2D_CrvShp->Add(curve(5, 6, 7, 8));
        c.aOneLines = {drawn};
        c.apPoints = {{1.5, -2}, {3, 4.25}};
        c.arX = {0.5, -1};
        c.arY = {2, 1e-3};
        c.D2A = std::make_shared<Dou2Array>();
        c.D2A->AddRow(1, 2);
        c.D2A->AddRow(-3.5, 4);

        // keel_ is shared by the curve dictionary and all four curve layers, so each of them lists
        // the same two curve rows.
        keel_ = std::make_shared<Group2D>();
        keel_->Add(curve(0, 0, 10, 0));
        keel_->Add(curve(10, 0, 20, 5));
        c.dGO2D_CurveShape->Set("keel", keel_);
        // An empty group is listed as its names line with no rows under it.
        c.dGO2D_CurveShape->Set("chine", std::make_shared<Group2D>());
        for (const Object2DPtr& shape : oneOfEachKind()) {
            // Keyed by type name, one entry per kind, so dObject2D counts 7.
            c.dObject2D->Set(std::string(shape->typeName()), shape);
        }

        c.g2D_BezSeg = layerOfEachKind();
        for (const char* label : kShapeLayers) {
            // Each layer gets fresh shapes with the same positions and colours, so every shape
            // layer lists the same seven shapes.
            c.*layerNamed(label) = layerOfEachKind();
        }
        for (const char* label : kCurveLayers) {
            auto layer = std::make_shared<Group2D>();
            // Item 0 holds two curves and item 1 none, giving the "# Curve Lines\t2" and "# Curve
            // Lines\t0" lines.
            layer->Add(keel_);
            layer->Add(std::make_shared<Group2D>());
            c.*layerNamed(label) = layer;
        }

        c.gpBezier->moveTo(1, 2);
        // The path ends at (10.5, -3), which the gpBezier section reports as its current point.
        c.gpBezier->cubicTo(3, 4, 5, 6, 10.5, -3);
        c.indexDotM_Hit = 1;
        c.lineUnderConstruction->Add(curve(1, 1, 2, 2));
        c.lineUnderConstruction->Add(curve(2, 2, 3, 1));

        // World x from -50 to 150 and y from -20 to 30; PixelToXY runs before the dump, while
        // xMouseUp and yMouseUp still read 0.
        mapWorld(c, -50, 150, -20, 30);
        c.PixelToXY(10, 20);
        // Setup logging is discarded so tests count only what DebugAll logs.
        svc().logLines.clear();
    }

    static Group2DPtr layerOfEachKind() {
        auto layer = std::make_shared<Group2D>();
        for (const Object2DPtr& shape : oneOfEachKind()) {
            layer->Add(shape);
        }
        return layer;
    }

    // The expected dump, section by section.
    Lines expectedDump() {
        cnIsotropic& c = *canvas_;
        Lines l = {"Name\tTop\tLeft\tHeight\tWidth", "cnvSection\t4\t3\t100\t200", ""};

        // A single record: lastIndex 0, one "INDEX\t000" line, then the record's own property
        // lines.
        l.insert(l.end(), {"aBS()\tlastIndex: 0", "INDEX\t000"});
        addText(l, c.aBS[0]->DebugProperties());
        l.push_back("");

        // Dots share one header: the first line of a dot's properties becomes the INDEX line, and
        // each dot adds only its values line after its three-digit index.
        const Lines dot0 = split(c.aDM[0]->DebugProperties());
        const Lines dot1 = split(c.aDM[1]->DebugProperties());
        l.insert(l.end(), {"aDM()\tlastIndex: 1", "INDEX\t" + dot0[0], "000\t" + dot0[1],
                           "001\t" + dot1[1], ""});

        l.push_back("ao2D_Stack()\tlastIndex: 6");
        for (std::size_t i = 0; i < c.ao2D_Stack.size(); ++i) {
            // Plain concatenation suffices because the stack has seven entries; the dump pads
            // indexes to three digits, as the thousands test shows.
            l.push_back("INDEX\t00" + std::to_string(i));
            addText(l, shapeLines(c.ao2D_Stack[i]));
        }
        l.push_back("");

        l.insert(l.end(), {"aOneLines()\tlastIndex: 0", "INDEX\t000"});
        addText(l, c.aOneLines[0]->DebugProperties());
        l.push_back("");

        l.insert(l.end(),
                 {"apPoints()\tlastIndex: 1", "INDEX\tX\tY", "000\t1.5\t-2", "001\t3\t4.25", ""});
        l.insert(l.end(),
                 {"INDEX\tarX\tarY\tNot Clear Ever Used", "0\t0.5\t2", "1\t-1\t0.001", ""});
        l.insert(l.end(), {"backgroundColor\t" + described(Colors::White), ""});
        // Unlike the other holders, the D2A head line has no tab field; its rows are listed under
        // Dou1 and Dou2.
        l.insert(l.end(), {"D2A", "INDEX\tDou1\tDou2", "000\t1\t2", "001\t-3.5\t4", ""});

        // The curve dictionary numbers keys with "KeyNumber" and gives each key one names line
        // plus a values row per curve; the empty chine group is its names line alone.
        l.insert(l.end(), {"dGO2D_CurveShape\tCount = 2", "Dictionary Key: keel\tKeyNumber: 1",
                           curveNames(), valuesRow(keel_->Item(0)), valuesRow(keel_->Item(1)),
                           "Dictionary Key: chine\tKeyNumber: 2", curveNames(), ""});

        l.push_back("dObject2D\tCount = 7");
        int number = 0;
        // Entries() gives the dictionary's own order, numbered from 1; this dictionary labels the
        // number "KeyNum".
        for (const auto& [key, shape] : c.dObject2D->Entries()) {
            l.push_back("Dictionary Key: " + key.toString() +
                        "\tKeyNum: " + std::to_string(++number));
            addText(l, shapeLines(shape));
        }
        l.push_back("");

        addShapeLayer(l, "g2D_BezSeg");
        for (const char* label : kCurveLayers) {
            // Each curve layer: a count of two items, then per item its curve count, the names
            // line and one row per curve.
            l.insert(l.end(), {label + std::string("\tCount\t2"), "Item\t0\t# Curve Lines\t2",
                               curveNames(), valuesRow(keel_->Item(0)), valuesRow(keel_->Item(1)),
                               "Item\t1\t# Curve Lines\t0", curveNames(), ""});
        }
        for (const char* label : kShapeLayers) {
            addShapeLayer(l, label);
        }

        // A non-empty path adds a second line, starting with a tab, with its current point.
        l.insert(l.end(), {"gpBezier\tIsEmpty\tFalse", "\tCurrentPointX\t10.5\tCurrentPointY\t-3",
                           "", "indexDotM_Hit\t1", ""});
        l.insert(l.end(), {"lineUnderConstruction\tCount = 2", curveNames(),
                           valuesRow(c.lineUnderConstruction->Item(0)),
                           valuesRow(c.lineUnderConstruction->Item(1)), ""});
        l.insert(l.end(), {"myPict\tExists\tHeight\t100\tWidth\t200", ""});

        // yToPixel is expected as xToPixel's text with a leading minus, so both come from one
        // string; the last value, yZeroPix, has no empty line after it.
        const std::string scale = plainText(c.xToPixel);
        l.insert(l.end(), {"pixelToX\t" + plainText(c.pixelToX),
                           "",
                           "pixelToY\t" + plainText(c.pixelToY),
                           "",
                           "xMax\t150",
                           "",
                           "xMin\t-50",
                           "",
                           "xMouseUp\t0",
                           "",
                           "xToPixel\t" + scale,
                           "",
                           "xZeroPix\t" + std::to_string(c.xZeroPix),
                           "",
                           "yMax\t30",
                           "",
                           "yMin\t-20",
                           "",
                           "yMouseUp\t0",
                           "",
                           "yToPixel\t-" + scale,
                           "",
                           "yZeroPix\t" + std::to_string(c.yZeroPix)});
        return l;
    }

    void addShapeLayer(Lines& l, const std::string& label) {
        // Reads the layer through its member pointer on the fixture's canvas; each shape adds two
        // lines, names then values.
        const Group2D& layer = *(canvas_.get()->*layerNamed(label));
        l.push_back(label + "\tCount = " + std::to_string(layer.Count()));
        for (int64_t i = 0; i < layer.Count(); ++i) {
            addText(l, shapeLines(layer.Item(i)));
        }
        l.push_back("");
    }

    Group2DPtr keel_;
};

TEST_F(FurnishedCanvasTest, EverySectionListsItsContentsLineByLine) {
    const std::string dump = canvas_->DebugAll();
    svc().logLines.clear();
    expectLines(dump, expectedDump());
    EXPECT_TRUE(nothingReported());
    EXPECT_TRUE(listFolder(desktop()).empty());
}

TEST_F(FurnishedCanvasTest, TheFramingFollowsTheLayoutLiterally) {
    const std::string dump = canvas_->DebugAll();
    // A few lines spelled out, independent of the shape rows.
    EXPECT_EQ(section(dump, "aBS()").size(), 11u);
    EXPECT_EQ(section(dump, "aDM()").size(), 5u);
    // Head, a names line and a values line for each of the seven shapes, then the closing empty
    // line.
    EXPECT_EQ(section(dump, "g2D_Ovals").size(), 1u + 2 * 7 + 1);
    // Head, two item lines, two names lines, two curve rows and the empty line: 8.
    EXPECT_EQ(section(dump, "g2D_CurveLines1").size(), 8u);
    // Head, names line, two curve rows and the empty line.
    EXPECT_EQ(section(dump, "lineUnderConstruction").size(), 5u);
    const Lines stack = section(dump, "ao2D_Stack()");
    ASSERT_GE(stack.size(), 4u);
    // The names line starts with the shape's type name; its values row starts with a tab, leaving
    // that first column empty.
    EXPECT_TRUE(stack[2].starts_with("ArcShape\tBorderColor\t"));
    EXPECT_TRUE(stack[3].starts_with("\t"));
    EXPECT_FALSE(dump.ends_with("\n"));
    EXPECT_TRUE(dump.ends_with("yZeroPix\t" + std::to_string(canvas_->yZeroPix)));
    EXPECT_TRUE(dump.starts_with("Name\tTop\tLeft\tHeight\tWidth\ncnvSection\t4\t3\t100\t200\n\n"));
    // Lines are joined with '\n' only.
    EXPECT_EQ(dump.find('\r'), std::string::npos);
}

TEST_F(FurnishedCanvasTest, TheDumpChangesNothingAndRepeatsItself) {
    const std::string first = canvas_->DebugAll();
    ASSERT_FALSE(first.empty());
    // An equal second dump and unchanged counts show the dump neither adds nor removes anything.
    EXPECT_EQ(canvas_->DebugAll(), first);
    EXPECT_EQ(canvas_->g2D_Ovals->Count(), 7);
    EXPECT_EQ(canvas_->dGO2D_CurveShape->Count(), 2u);
    EXPECT_EQ(canvas_->lineUnderConstruction->Count(), 2);
    EXPECT_EQ(canvas_->aBS.size(), 1u);
}

TEST_F(FurnishedCanvasTest, ShapesOfUndescribedKindsEachLeaveOneLogLine) {
    canvas_->DebugAll();
    // A group and a text shape in the stack, the object dictionary and eleven layers.
    const std::string prefix =
        "Unexpected result: Object2D_DebugProperties passed a non-graphics Object2D: ";
    // Two undescribed kinds in each of the stack, the object dictionary and eleven shape layers
    // (g2D_BezSeg plus the ten in kShapeLayers) make 26 lines, so the curve layers, whose groups
    // are read as curve groups, add none.
    EXPECT_EQ(svc().logLines.size(), 2u * (1 + 1 + 11));
    for (const std::string& line : svc().logLines) {
        EXPECT_TRUE(line == prefix + "Group2D" || line == prefix + "TextShape") << line;
    }
}

TEST_F(DebugAllTest, MissingRecordsAndNamedShapesLeaveEmptyFieldsWithoutAReport) {
    cnIsotropic& c = opened(200, 100);
    auto segment = std::make_shared<BezSeg>();
    auto dot = std::make_shared<DotMobile>();
    dot->radius = 3;
    // A null ahead of a real record in each array, so the real one must still be listed at index
    // 001.
    c.aBS = {nullptr, segment};
    c.aDM = {nullptr, dot};
    c.ao2D_Stack = {nullptr, std::make_shared<RectShape>()};
    c.aOneLines = {nullptr};
    c.dGO2D_CurveShape->Set("gone", nullptr);
    c.dObject2D->Set("gone", nullptr);
    c.dObject2D->Set("kept", std::make_shared<RectShape>());

    const std::string dump = c.DebugAll();
    Lines bs = {"aBS()\tlastIndex: 1", "INDEX\t000", "", "INDEX\t001"};
    addText(bs, segment->DebugProperties());
    bs.push_back("");
    // Head, INDEX 000 with an empty body line, INDEX 001, eight segment lines and the closing
    // empty line: 13.
    EXPECT_EQ(linesFrom(dump, "aBS()", 13), bs);
    // The labels are the same for every dot; the missing one has an empty values field.
    const Lines dotText = split(dot->DebugProperties());
    EXPECT_EQ(linesFrom(dump, "aDM()", 5), (Lines{"aDM()\tlastIndex: 1", "INDEX\t" + dotText[0],
                                                  "000\t", "001\t" + dotText[1], ""}));
    Lines stack = {"ao2D_Stack()\tlastIndex: 1", "INDEX\t000", "", "INDEX\t001"};
    addText(stack, shapeLines(c.ao2D_Stack[1]));
    stack.push_back("");
    EXPECT_EQ(linesFrom(dump, "ao2D_Stack()", 7), stack);
    // A null OneLine leaves one empty body line, followed by the section's closing empty line.
    EXPECT_EQ(linesFrom(dump, "aOneLines()", 4),
              (Lines{"aOneLines()\tlastIndex: 0", "INDEX\t000", "", ""}));
    // A null curve group still gets its names line, then an empty line where its rows would be,
    // then the closing line.
    EXPECT_EQ(linesFrom(dump, "dGO2D_CurveShape", 5),
              (Lines{"dGO2D_CurveShape\tCount = 1", "Dictionary Key: gone\tKeyNumber: 1",
                     curveNames(), "", ""}));
    Lines named = {"dObject2D\tCount = 2", "Dictionary Key: gone\tKeyNum: 1", "",
                   "Dictionary Key: kept\tKeyNum: 2"};
    addText(named, shapeLines(c.dObject2D->Value("kept")));
    named.push_back("");
    EXPECT_EQ(linesFrom(dump, "dObject2D", 7), named);
    EXPECT_TRUE(nothingReported());
    EXPECT_TRUE(svc().logLines.empty());
}

TEST_F(DebugAllTest, AShapeOfTheWrongKindEndsTheDumpWithOneReportAndNoText) {
    // Each case puts some other kind where the dump expects a curve group or a curve; unlike shape
    // layers, which log and go on, these sections fail on it.
    const std::vector<std::pair<const char*, std::function<void(cnIsotropic&)>>> cases = {
        {"a curve-line layer item that is no group",
         [](cnIsotropic& c) { c.g2D_CurveLines2->Add(curve(0, 0, 1, 1)); }},
        {"a member of a curve-line group that is no curve",
         [](cnIsotropic& c) {
             auto group = std::make_shared<Group2D>();
             group->Add(curve(0, 0, 1, 1));
             group->Add(std::make_shared<OvalShape>());
             c.g2D_CurveLinesGeneral->Add(group);
         }},
        {"a line under construction holding a group",
         [](cnIsotropic& c) { c.lineUnderConstruction->Add(std::make_shared<Group2D>()); }},
        {"a named curve group that is a curve",
         [](cnIsotropic& c) { c.dGO2D_CurveShape->Set("keel", curve(0, 0, 1, 1)); }},
        {"a named curve group holding a rectangle",
         [](cnIsotropic& c) {
             auto group = std::make_shared<Group2D>();
             group->Add(std::make_shared<RectShape>());
             c.dGO2D_CurveShape->Set("keel", group);
         }},
    };
    for (const auto& [what, corrupt] : cases) {
        SCOPED_TRACE(what);
        // Cleared per case so reportedOnce and logged see only this case's dump.
        svc().errorReports.clear();
        svc().logLines.clear();
        cnIsotropic& c = opened(200, 100);
        corrupt(c);
        // A wrongly typed entry anywhere aborts the whole dump, so no partial text comes back.
        EXPECT_EQ(c.DebugAll(), "");
        EXPECT_TRUE(reportedOnce(kFailureLocation));
        EXPECT_TRUE(logged("Exception - cnIsotropic.DebugAll"));
    }
}

TEST_F(DebugAllTest, IndexesAreGroupedByThousandsAndCountsAreNot) {
    cnIsotropic& c = opened(200, 100);
    // 1000 becomes the last index, so there are 1001 points, as the section size 1 + 1 + 1001 + 1
    // (head, column line, rows, empty line) shows.
    c.Resize_apPoints(1000);
    c.apPoints[1000] = {2.5, -1};
    for (int i = 0; i < 11; ++i) {
        c.aOneLines.push_back(std::make_shared<OneLine>(100, Colors::Blue, 1));
    }
    for (int i = 0; i < 1000; ++i) {
        c.g2D_Ovals->Add(std::make_shared<OvalShape>());
    }
    const std::string dump = c.DebugAll();
    const Lines points = section(dump, "apPoints()");
    ASSERT_EQ(points.size(), 1u + 1 + 1001 + 1);
    EXPECT_EQ(points[0], "apPoints()\tlastIndex: 1000");
    EXPECT_EQ(points[2], "000\t0\t0");
    EXPECT_EQ(points[12], "010\t0\t0");
    // Below 1000 indexes are zero-padded to three digits; from 1000 they gain a thousands comma,
    // giving "1,000", while counts such as "Count = 1000" stay ungrouped.
    EXPECT_EQ(points[1002], "1,000\t2.5\t-1");
    // The eleventh OneLine has index 010, and its property text follows at once, starting with the
    // "colo:Color" column.
    EXPECT_NE(dump.find("\nINDEX\t010\ncolo:Color"), std::string::npos);
    EXPECT_EQ(linesFrom(dump, "g2D_Ovals", 1), Lines{"g2D_Ovals\tCount = 1000"});
}

TEST_F(DebugAllTest, TheMappingLinesShowSignsAndTheNegatedScale) {
    cnIsotropic& c = opened(400, 300);
    mapWorld(c, -1200, 3400, -250, 100);
    // After PixelToXY(0, 0) the test expects pixelToX below zero for a window reaching to x =
    // -1200.
    c.PixelToXY(0, 0);
    ASSERT_GT(c.xToPixel, 0);
    const std::string dump = c.DebugAll();
    const std::string scale = plainText(c.xToPixel);
    EXPECT_EQ(linesFrom(dump, "xMax", 3), (Lines{"xMax\t3400", "", "xMin\t-1200"}));
    EXPECT_EQ(linesFrom(dump, "xToPixel", 1), Lines{"xToPixel\t" + scale});
    // The y scale is printed as the x scale's text with a minus sign.
    EXPECT_EQ(linesFrom(dump, "yToPixel", 1), Lines{"yToPixel\t-" + scale});
    EXPECT_EQ(linesFrom(dump, "yMin", 1), Lines{"yMin\t-250"});
    EXPECT_EQ(linesFrom(dump, "pixelToX", 1), Lines{"pixelToX\t" + plainText(c.pixelToX)});
    EXPECT_LT(c.pixelToX, 0);
    // The last line follows an empty line and has none after it.
    EXPECT_TRUE(dump.ends_with("\n\nyZeroPix\t" + std::to_string(c.yZeroPix)));
}

}  // namespace
