/*
 * Tests name-based access to shapes in the dObject2D dictionary and the copying of named shapes
 * into g2D_FadeShapes. SetDictObject2D_Property finds the key, matches the shape's kind, then a
 * case-sensitive property name. It writes the number, or for FillColor the colour argument, and a
 * name the kind lacks raises one message naming the kind in upper case. GetDictObject2D_Property
 * serves only arcs and ovals. Clone_dObj2D_ToFadeShape adds an independent one-colour copy of an
 * arc, oval or curve and silently skips other kinds.
 */
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"

namespace {

class NamedShapesTest : public CanvasTest {
  protected:
    // The shape goes under key "s", which set() and the reads use; null and unserved shapes can be
    // stored too.
    cnIsotropic& withShape(const Object2DPtr& shape) {
        cnIsotropic& c = opened();
        c.dObject2D->Set(Value("s"), shape);
        return c;
    }

    // Wraps the setter for key "s". The colour argument matters for FillColor, where the number
    // passed is not what gets stored.
    void set(cnIsotropic& c, const std::string& name, double value, Color colour = {}) {
        c.SetDictObject2D_Property(Value("s"), name, value, colour);
    }
};

TEST_F(NamedShapesTest, EachKindTakesItsOwnNamesOnly) {
    struct Row {
        const char* what;
        std::function<Object2DPtr()> make;
        std::string name;
        bool accepted;
        std::string message;
    };
    // Factories, so every row starts from a fresh default shape of its kind.
    const auto arc = [] { return Object2DPtr(std::make_shared<ArcShape>()); };
    const auto oval = [] { return Object2DPtr(std::make_shared<OvalShape>()); };
    const auto pixmap = [] { return Object2DPtr(std::make_shared<PixmapShape>()); };
    const auto rounded = [] { return Object2DPtr(std::make_shared<RoundRectShape>()); };
    const auto curveShape = [] { return Object2DPtr(std::make_shared<CurveShape>()); };
    const auto figure = [] { return Object2DPtr(std::make_shared<FigureShape>()); };
    const auto rect = [] { return Object2DPtr(std::make_shared<RectShape>()); };
    const auto text = [] { return Object2DPtr(std::make_shared<TextShape>()); };
    // Each row names one property, and a rejected name produces exactly one message with the
    // kind's upper-case name. The last row shows that matching is case-sensitive: lowercase width
    // is refused on an oval, whose Width the getter serves.
    const Row rows[] = {
        {"arc angle on an arc", arc, "ArcAngle", true, ""},
        {"arc angle on an oval", oval, "ArcAngle", false, "OVALSHAPE"},
        {"source on a pixmap", pixmap, "SourceLeft", true, ""},
        {"border on a pixmap", pixmap, "BorderColor", false, "PIXMAPSHAPE"},
        {"width on a rounded rectangle", rounded, "Width", true, ""},
        {"end point on a curve", curveShape, "Y2", true, ""},
        {"control point on a curve", curveShape, "ControlX", true, ""},
        {"width on a curve", curveShape, "Width", false, "CURVESHAPE"},
        {"count on a figure", figure, "Count", true, ""},
        {"width on a figure", figure, "Width", false, "FIGURESHAPE"},
        {"height on a rectangle", rect, "Height", true, ""},
        {"start angle on a rectangle", rect, "StartAngle", false, "RECTSHAPE"},
        {"border colour on a text", text, "BorderColor", false, "TEXTSHAPE"},
        {"rotation on a text", text, "Rotation", false, "TEXTSHAPE"},
        {"letter case counts", oval, "width", false, "OVALSHAPE"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // svc() outlives the canvases of one test, so the previous row's messages must be dropped
        // first.
        svc().messages.clear();
        cnIsotropic& c = withShape(r.make());
        set(c, r.name, 3);
        if (r.accepted) {
            EXPECT_TRUE(svc().messages.empty());
        } else {
            EXPECT_EQ(svc().messages,
                      std::vector<std::string>{"Unexpected result " + r.message +
                                               ": cnIsotropic.SetDictObject2D_Property"});
        }
    }
}

TEST_F(NamedShapesTest, ValuesAreWrittenAsTheNameAsks) {
    auto arc = std::make_shared<ArcShape>();
    cnIsotropic& c = withShape(arc);
    set(c, "ArcAngle", 1.25);
    set(c, "StartAngle", -0.5);
    set(c, "FillColor", 999, Colors::Blue);
    set(c, "Width", 40.5);
    EXPECT_EQ(arc->ArcAngle, 1.25);
    EXPECT_EQ(arc->StartAngle, -0.5);
    EXPECT_EQ(arc->FillColor, Colors::Blue);
    EXPECT_EQ(arc->Width, 40.5);
    // A wrong name changes nothing.
    set(c, "X2", 7);
    EXPECT_EQ(arc->X, 0);

    auto pixmap = std::make_shared<PixmapShape>();
    cnIsotropic& p = withShape(pixmap);
    set(p, "SourceWidth", 40.7);
    set(p, "SourceHeight", -2.5);
    // Source sizes are rounded half away from zero: 40.7 → 41, −2.5 → −3.
    EXPECT_EQ(pixmap->SourceWidth, 41);
    EXPECT_EQ(pixmap->SourceHeight, -3);

    auto curve = std::make_shared<CurveShape>();
    cnIsotropic& k = withShape(curve);
    struct Order {
        double value;
        int64_t written;
    };
    // Order is cut toward zero instead: 1.9 → 1, −1.9 → −1.
    for (const Order& o : {Order{1.9, 1}, Order{-1.9, -1}, Order{2, 2}}) {
        set(k, "Order", o.value);
        EXPECT_EQ(curve->Order, o.written);
    }
    set(k, "Y2", 12.5);
    set(k, "ControlY", -4);
    EXPECT_EQ(curve->Y2, 12.5);
    // ControlY writes the first control point, index 0.
    EXPECT_EQ(curve->ControlY(0), -4);
}

TEST_F(NamedShapesTest, TextFlagsAndAlignmentsAreWholeValues) {
    auto text = std::make_shared<TextShape>();
    cnIsotropic& c = withShape(text);
    struct Flag {
        double value;
        bool written;
    };
    // Flags are rounded, then tested for non-zero: 0.4 → 0 → false, 0.6 → 1 → true, −1 → true.
    for (const Flag& f : {Flag{0.4, false}, Flag{0.6, true}, Flag{-1, true}, Flag{0, false}}) {
        set(c, "Bold", f.value);
        set(c, "Italic", f.value);
        set(c, "Underline", f.value);
        EXPECT_EQ(text->Bold, f.written) << f.value;
        EXPECT_EQ(text->Italic, f.written) << f.value;
        EXPECT_EQ(text->Underline, f.written) << f.value;
    }
    struct Align {
        double value;
        int64_t horizontal;
    };
    // Starts from a known alignment, because refused values keep the previous one.
    text->HorizontalAlignment = 0;
    // 2, 4.2 (stored as 4) and 0 are taken. 1 and 3 leave the alignment at 4 and raise no message,
    // as the empty-messages check at the end shows.
    for (const Align& a : {Align{2, 2}, Align{4.2, 4}, Align{1, 4}, Align{3, 4}, Align{0, 0}}) {
        set(c, "HorizontalAlignment", a.value);
        EXPECT_EQ(text->HorizontalAlignment, a.horizontal) << a.value;
    }
    set(c, "VerticalAlignment", 7);
    EXPECT_EQ(text->VerticalAlignment, 7);
    set(c, "FontSize", 13.5);
    EXPECT_EQ(text->FontSize, 13.5);
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(NamedShapesTest, AMissingKeyIsLoggedWithABeepAndNoWindow) {
    cnIsotropic& c = withShape(std::make_shared<OvalShape>());
    // Setting through a missing key writes one log line and one beep but shows no message.
    c.SetDictObject2D_Property(Value("absent"), "Width", 3, {});
    EXPECT_EQ(svc().logLines,
              std::vector<std::string>{"2025 § 02/20/25 0426 ¢ • 090504_123 • Passed a "
                                       "non-existant key: cnIsotropic.SetDictObject2D_Property"
                                       "oProperty: Width"});
    EXPECT_EQ(svc().beeps, 1);
    EXPECT_TRUE(svc().messages.empty());

    // Reading a missing key returns integer 0 and does show a message.
    const Value read = c.GetDictObject2D_Property(Value("absent"), "Width");
    EXPECT_EQ(read, Value(int64_t{0}));
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{
                  "Passed a non-existant key: cnIsotropic.GetDictObject2D_Property"});
}

TEST_F(NamedShapesTest, ShapesOfNoServedKindMatchNothing) {
    // Neither a null entry nor a group matches a served kind: setter and getter each add a No
    // Shape Match message, and the read is nil.
    for (const Object2DPtr& value : {Object2DPtr(), Object2DPtr(std::make_shared<Group2D>())}) {
        svc().messages.clear();
        cnIsotropic& c = withShape(value);
        set(c, "X", 1);
        const Value read = c.GetDictObject2D_Property(Value("s"), "X");
        EXPECT_TRUE(read.isNil());
        EXPECT_EQ(svc().messages,
                  (std::vector<std::string>{
                      "Unexpected result No Shape Match: cnIsotropic.SetDictObject2D_Property",
                      "Unexpected result No Shape Match: cnIsotropic.GetDictObject2D_Property"}));
    }
}

TEST_F(NamedShapesTest, ReadingServesArcsAndOvalsOnly) {
    auto oval = std::make_shared<OvalShape>();
    oval->FillColor = Colors::Green;
    oval->Width = 12.5;
    cnIsotropic& c = withShape(oval);
    // Values come back with their stored types: a colour as a colour, Width as a double.
    EXPECT_EQ(c.GetDictObject2D_Property(Value("s"), "FillColor"), Value(Colors::Green));
    EXPECT_EQ(c.GetDictObject2D_Property(Value("s"), "Width"), Value(12.5));
    // ArcAngle is not an oval property, so the read gives integer 0 along with an OVALSHAPE
    // message.
    EXPECT_EQ(c.GetDictObject2D_Property(Value("s"), "ArcAngle"), Value(int64_t{0}));
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{
                  "Unexpected result OVALSHAPE: cnIsotropic.GetDictObject2D_Property"});

    auto arc = std::make_shared<ArcShape>();
    arc->X = 4;
    arc->ArcAngle = 2.5;
    cnIsotropic& a = withShape(arc);
    // The arc's X comes back as the double 4.0, and Order, which an arc lacks, reads as integer 0.
    EXPECT_EQ(a.GetDictObject2D_Property(Value("s"), "X"), Value(4.0));
    EXPECT_EQ(a.GetDictObject2D_Property(Value("s"), "ArcAngle"), Value(2.5));
    EXPECT_EQ(a.GetDictObject2D_Property(Value("s"), "Order"), Value(int64_t{0}));

    svc().messages.clear();
    // A rectangle, which the setter accepts by name, is not served when reading: the result is nil
    // with No Shape Match.
    cnIsotropic& r = withShape(block(1, 1, 1, Colors::Red));
    EXPECT_TRUE(r.GetDictObject2D_Property(Value("s"), "Width").isNil());
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{
                  "Unexpected result No Shape Match: cnIsotropic.GetDictObject2D_Property"});
}

TEST_F(NamedShapesTest, WithoutTheDictionaryBothReport) {
    cnIsotropic& c = opened();
    // With the dictionary gone, set and get each file one error report, and the read is nil.
    c.dObject2D = nullptr;
    c.SetDictObject2D_Property(Value("s"), "X", 1, {});
    EXPECT_TRUE(c.GetDictObject2D_Property(Value("s"), "X").isNil());
    ASSERT_EQ(svc().errorReports.size(), 2u);
    EXPECT_NE(svc().errorReports[0].find("CUSTOM CONTROL: cnIsotropic\nMETHOD NAME: "
                                         "SetDictObject2D_Property"),
              std::string::npos);
}

TEST_F(NamedShapesTest, AChangedNamedShapeShowsAtTheNextPaint) {
    auto oval = std::make_shared<OvalShape>();
    oval->X = 50;
    oval->Y = 50;
    oval->Width = 20;
    oval->Height = 20;
    oval->FillColor = Colors::Red;
    oval->BorderWidth = 0;
    cnIsotropic& c = withShape(oval);
    set(c, "X", 150);
    set(c, "FillColor", 0, Colors::Blue);
    const QImage image = rendered(c);
    // Blue at the new position and white where the oval stood before show that only the moved,
    // recoloured oval is painted.
    EXPECT_EQ(image.pixelColor(150, 50), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::white));
}

class FadeShapesTest : public CanvasTest {};

TEST_F(FadeShapesTest, ArcsOvalsAndCurvesAreCopiedInOneColour) {
    cnIsotropic& c = opened();
    auto arc = std::make_shared<ArcShape>();
    arc->X = 10;
    arc->Y = 20;
    arc->Width = 30;
    arc->Height = 40;
    arc->StartAngle = 0.5;
    arc->ArcAngle = 1.5;
    arc->Rotation = 0.25;
    arc->BorderWidth = 3;
    arc->Segments = 12;
    c.dObject2D->Set(Value("arc"), arc);
    // The key is passed as text. The copy takes every geometry field, while both colours become
    // Red and both opacities 37.5.
    c.Clone_dObj2D_ToFadeShape("arc", 37.5, Colors::Red);
    ASSERT_EQ(c.g2D_FadeShapes->Count(), 1);
    auto copy = shapeAs<ArcShape>(c.g2D_FadeShapes->Item(0));
    // A distinct object, not the stored pointer.
    EXPECT_NE(copy, arc);
    EXPECT_EQ(copy->X, 10);
    EXPECT_EQ(copy->Y, 20);
    EXPECT_EQ(copy->Width, 30);
    EXPECT_EQ(copy->Height, 40);
    EXPECT_EQ(copy->StartAngle, 0.5);
    EXPECT_EQ(copy->ArcAngle, 1.5);
    EXPECT_EQ(copy->Rotation, 0.25);
    EXPECT_EQ(copy->BorderWidth, 3);
    EXPECT_EQ(copy->Segments, 12);
    EXPECT_EQ(copy->BorderColor, Colors::Red);
    EXPECT_EQ(copy->FillColor, Colors::Red);
    EXPECT_EQ(copy->BorderOpacity, 37.5);
    EXPECT_EQ(copy->FillOpacity, 37.5);

    auto curve = std::make_shared<CurveShape>();
    curve->Order = 2;
    curve->ControlX(0) = 1;
    curve->ControlY(0) = 2;
    curve->ControlX(1) = 3;
    curve->ControlY(1) = 4;
    curve->X2 = 9;
    c.dObject2D->Set(Value("curve"), curve);
    // An Order 2 curve brings both control points along.
    c.Clone_dObj2D_ToFadeShape("curve", 50, Colors::Green);
    auto curveCopy = shapeAs<CurveShape>(c.g2D_FadeShapes->Item(1));
    EXPECT_EQ(curveCopy->Order, 2);
    EXPECT_EQ(curveCopy->ControlX(1), 3);
    EXPECT_EQ(curveCopy->ControlY(0), 2);
    EXPECT_EQ(curveCopy->X2, 9);

    curve->Order = 0;
    // With Order 0 the new copy gets no control points: ControlX(0) stays 0 although the original
    // still holds 1 there.
    c.Clone_dObj2D_ToFadeShape("curve", 50, Colors::Green);
    auto straight = shapeAs<CurveShape>(c.g2D_FadeShapes->Item(2));
    EXPECT_EQ(straight->Order, 0);
    EXPECT_EQ(straight->ControlX(0), 0);
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(FadeShapesTest, TheCopyAndTheNamedShapeGoTheirOwnWays) {
    cnIsotropic& c = opened();
    auto oval = std::make_shared<OvalShape>();
    oval->FillColor = Colors::Blue;
    c.dObject2D->Set(Value("o"), oval);
    c.Clone_dObj2D_ToFadeShape("o", 30, Colors::Red);
    auto copy = c.g2D_FadeShapes->Item(0);
    // Cloning leaves the original's colour and its opacity of 100.
    EXPECT_EQ(oval->FillColor, Colors::Blue);
    EXPECT_EQ(oval->FillOpacity, 100);
    // Edits to the copy and to the named shape do not reach each other.
    copy->X = 77;
    c.SetDictObject2D_Property(Value("o"), "Width", 99, {});
    EXPECT_EQ(oval->X, 0);
    EXPECT_EQ(shapeAs<OvalShape>(copy)->Width, 0);
}

TEST_F(FadeShapesTest, OpacityIsClampedAndOtherKindsAreSkipped) {
    cnIsotropic& c = opened();
    c.dObject2D->Set(Value("o"), std::make_shared<OvalShape>());
    // Opacity is clamped to 0..100 before both opacities are set.
    for (auto [given, clamped] : {std::pair{-5.0, 0.0}, {250.0, 100.0}, {37.5, 37.5}}) {
        c.Clone_dObj2D_ToFadeShape("o", given, Colors::Red);
        EXPECT_EQ(c.g2D_FadeShapes->Item(c.g2D_FadeShapes->Count() - 1)->FillOpacity, clamped);
    }
    EXPECT_EQ(c.g2D_FadeShapes->Count(), 3);
    c.dObject2D->Set(Value("r"), block(1, 1, 1, Colors::Red));
    c.dObject2D->Set(Value("t"), std::make_shared<TextShape>());
    c.dObject2D->Set(Value("f"), std::make_shared<FigureShape>());
    c.dObject2D->Set(Value("nil"), nullptr);
    // Rectangles, text, figures, null entries and absent keys add nothing and report nothing.
    for (const char* key : {"r", "t", "f", "nil", "absent"}) {
        c.Clone_dObj2D_ToFadeShape(key, 50, Colors::Red);
    }
    EXPECT_EQ(c.g2D_FadeShapes->Count(), 3);
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(FadeShapesTest, AnUnknownCurveOrderIsCopiedWithoutControlPoints) {
    cnIsotropic& c = opened();
    auto curve = std::make_shared<CurveShape>();
    curve->Order = 3;
    curve->ControlX(0) = 5;
    c.dObject2D->Set(Value("c"), curve);
    // Order 3 raises the Unexpected result message without a kind, yet the copy is still added,
    // with its control points left at 0.
    c.Clone_dObj2D_ToFadeShape("c", 50, Colors::Red);
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{"Unexpected result: cnIsotropic.Clone_dObj2D_ToFadeShape"});
    ASSERT_EQ(c.g2D_FadeShapes->Count(), 1);
    EXPECT_EQ(shapeAs<CurveShape>(c.g2D_FadeShapes->Item(0))->ControlX(0), 0);
}

TEST_F(FadeShapesTest, CopiesAreDrawnBeneathEverything) {
    cnIsotropic& c = opened(200, 100);
    c.dObject2D->Set(Value("o"), disc(100, 50, 40, Colors::Red));
    c.Clone_dObj2D_ToFadeShape("o", 100, Colors::Green);
    c.g2D_FadeShapes->Item(0)->X = 60;  // moved aside: only the copy is there
    c.g2D_Draw->Add(block(50, 50, 6, Colors::Blue));
    const QImage image = rendered(c);
    // Green at (70, 50) is the moved copy, blue at (50, 50) is the draw layer painted over it, and
    // red at (100, 50) is the named shape itself.
    EXPECT_EQ(image.pixelColor(70, 50), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::red));
}

}  // namespace
