/*
 * Checks Group2D, which holds shared pointers to shapes and paints them in the order added, so
 * later items cover earlier ones. A group's X and Y shift its items, and a nested group paints at
 * its place in the list. Because items are held by pointer, changes made to a shape after adding
 * show in every group that holds it. Add refuses null and cycles, Remove drops the first
 * occurrence, and Item checks its index. The last tests cover type names, isA and shapeAs.
 */
#include <gtest/gtest.h>

#include "platform/ShapeImage.h"
#include "platform/core/Exceptions.h"
#include "platform/core/shapes/Shapes.h"

namespace {

// A borderless 40 by 40 square centred on (x, y), covering x - 20 to x + 20 and y - 20 to y + 20.
std::shared_ptr<RectShape> square(double x, double y, Color fill) {
    auto s = std::make_shared<RectShape>();
    s->X = x;
    s->Y = y;
    s->Width = 40;
    s->Height = 40;
    s->FillColor = fill;
    s->BorderOpacity = 0;
    return s;
}

TEST(Group2D, PaintsItsItemsInTheOrderAdded) {
    Group2D redOnTop;
    redOnTop.Add(square(100, 100, Colors::Blue));
    // Blue covers 80..120 and red covers 90..130; (115, 115) lies in both and shows the one added
    // last, while (85, 85) lies only in blue.
    redOnTop.Add(square(110, 110, Colors::Red));
    ShapeImage img;
    img.paint(redOnTop);
    EXPECT_EQ(img.at(115, 115), QColor(255, 0, 0));
    EXPECT_EQ(img.at(85, 85), QColor(0, 0, 255));

    Group2D blueOnTop;
    blueOnTop.Add(square(110, 110, Colors::Red));
    blueOnTop.Add(square(100, 100, Colors::Blue));
    ShapeImage other;
    other.paint(blueOnTop);
    EXPECT_EQ(other.at(115, 115), QColor(0, 0, 255));
}

TEST(Group2D, NestedGroupsPaintAtTheirPlace) {
    auto inner = std::make_shared<Group2D>();
    inner->Add(square(100, 100, Colors::Red));
    Group2D outer;
    outer.Add(square(100, 100, Colors::Blue));
    // The inner group comes after the blue square, so its red square covers the shared centre.
    outer.Add(inner);
    ShapeImage img;
    img.paint(outer);
    EXPECT_EQ(img.at(100, 100), QColor(255, 0, 0));
}

TEST(Group2D, ANewGroupAddsNoOffsetAndItsPositionMovesItsItems) {
    auto group = std::make_shared<Group2D>();
    group->Add(square(50, 50, Colors::Blue));
    ShapeImage plain;
    plain.paint(*group);
    // A new group adds no offset, so the square at 50 spans 30..70; moving the group by (100, 20)
    // moves the box to (130, 50).
    EXPECT_EQ(plain.inked(), QRect(30, 30, 40, 40));

    group->X = 100;
    group->Y = 20;
    ShapeImage moved;
    moved.paint(*group);
    EXPECT_EQ(moved.inked(), QRect(130, 50, 40, 40));
}

TEST(Group2D, SharedShapesShowTheirLaterChanges) {
    auto shape = square(100, 100, Colors::Blue);
    Group2D first;
    Group2D second;
    first.Add(shape);
    second.Add(shape);
    // Both groups hold the same pointer, so the later colour and position change is seen in each:
    // red at x = 60, and both images ink the same box.
    shape->FillColor = Colors::Red;
    shape->X = 60;
    ShapeImage a;
    ShapeImage b;
    a.paint(first);
    b.paint(second);
    EXPECT_EQ(a.at(60, 100), QColor(255, 0, 0));
    EXPECT_EQ(b.inked(), a.inked());
}

TEST(Group2D, CountItemAndRemove) {
    Group2D group;
    auto a = square(0, 0, Colors::Red);
    auto b = square(0, 0, Colors::Blue);
    group.Add(a);
    // AddObject adds like Add, and the same pointer may appear more than once, which makes three
    // items.
    group.AddObject(b);
    group.Add(a);
    ASSERT_EQ(group.Count(), 3);
    EXPECT_EQ(group.Item(0), a);
    EXPECT_EQ(group.Item(1), b);

    group.Remove(a);  // the first place only
    ASSERT_EQ(group.Count(), 2);
    EXPECT_EQ(group.Item(0), b);
    EXPECT_EQ(group.Item(1), a);

    // Removal matches the pointer, not equal content: a new square with the same values is not
    // found, nothing changes, and nothing is raised.
    group.Remove(square(0, 0, Colors::Red));  // not in the group
    EXPECT_EQ(group.Count(), 2);

    EXPECT_THROW(group.Item(2), OutOfBoundsException);
    EXPECT_THROW(group.Item(-1), OutOfBoundsException);
}

TEST(Group2D, RefusesNothingAndCycles) {
    auto outer = std::make_shared<Group2D>();
    auto inner = std::make_shared<Group2D>();
    EXPECT_THROW(outer->Add(nullptr), NilObjectException);
    // A group may not contain itself, and inner may not take outer once outer holds inner; the
    // refused Add leaves inner empty.
    EXPECT_THROW(outer->Add(outer), InvalidArgumentException);
    outer->Add(inner);
    EXPECT_THROW(inner->Add(outer), InvalidArgumentException);
    EXPECT_EQ(inner->Count(), 0);
    // The same group twice is no cycle.
    outer->Add(inner);
    EXPECT_EQ(outer->Count(), 2);
}

TEST(ShapeKinds, TypeNamesAndKindTests) {
    const std::pair<Object2DPtr, std::string_view> kinds[] = {
        {std::make_shared<RectShape>(), "RectShape"},
        {std::make_shared<OvalShape>(), "OvalShape"},
        {std::make_shared<ArcShape>(), "ArcShape"},
        {std::make_shared<RoundRectShape>(), "RoundRectShape"},
        {std::make_shared<PixmapShape>(), "PixmapShape"},
        {std::make_shared<CurveShape>(), "CurveShape"},
        {std::make_shared<FigureShape>(), "FigureShape"},
        {std::make_shared<TextShape>(), "TextShape"},
        {std::make_shared<Group2D>(), "Group2D"},
    };
    for (const auto& [shape, name] : kinds) {
        EXPECT_EQ(shape->typeName(), name);
    }
    // isA follows the kinds' hierarchy: an arc is also an oval and a rectangle, and a pixmap is a
    // rectangle but not an oval; a null pointer is no kind.
    Object2DPtr arc = std::make_shared<ArcShape>();
    EXPECT_TRUE(isA<ArcShape>(arc));
    EXPECT_TRUE(isA<OvalShape>(arc));
    EXPECT_TRUE(isA<RectShape>(arc));
    EXPECT_FALSE(isA<CurveShape>(arc));
    EXPECT_FALSE(isA<RectShape>(Object2DPtr()));
    Object2DPtr pixmap = std::make_shared<PixmapShape>();
    EXPECT_TRUE(isA<RectShape>(pixmap));
    EXPECT_FALSE(isA<OvalShape>(pixmap));
}

TEST(ShapeKinds, CastsToAnotherKindRaise) {
    Object2DPtr oval = std::make_shared<OvalShape>();
    // shapeAs returns the same object when the kind fits, raises TypeMismatchException when it
    // does not and NilObjectException for null; the message names the actual and the requested
    // type.
    EXPECT_EQ(shapeAs<RectShape>(oval).get(), oval.get());
    EXPECT_THROW(shapeAs<ArcShape>(oval), TypeMismatchException);
    EXPECT_THROW(shapeAs<CurveShape>(oval), TypeMismatchException);
    EXPECT_THROW(shapeAs<CurveShape>(Object2DPtr()), NilObjectException);
    try {
        shapeAs<CurveShape>(oval);
    } catch (const TypeMismatchException& e) {
        EXPECT_EQ(e.message(), "A OvalShape is not a CurveShape");
    }
}

}  // namespace
