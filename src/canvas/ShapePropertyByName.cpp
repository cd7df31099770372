/*
 * Looks up and sets a retained shape's properties by their names as text. A shape is matched to
 * the first entry of a kind table whose dynamic_cast test it passes, and that entry's name list
 * decides which properties it takes. doubleProperty then finds a double field, and writeOther
 * handles colours, whole numbers and flags. Reading uses a shorter table of arcs and ovals only,
 * whose taken names are all colours or doubles.
 */
#include "canvas/ShapePropertyByName.h"

#include <algorithm>
#include <vector>

#include "canvas/PixelArithmetic.h"
#include "platform/core/Rounding.h"
#include "platform/core/shapes/Shapes.h"

namespace ShapePropertyByName {

namespace {

using Names = std::vector<std::string_view>;

// One entry of a kind table: the test for the shape's dynamic type, the kind word returned to
// callers, and the exact, case-sensitive names the kind takes.
struct Kind {
    bool (*is)(const Object2D*);
    std::string_view word;
    Names names;
};

template <class Shape>
bool isKind(const Object2D* shape) {
    // A null shape fails every test, so kindOf then returns nullptr.
    return dynamic_cast<const Shape*>(shape) != nullptr;
}

// Most specific first: every kind comes before the kinds it derives from.
const Kind kWritable[] = {
    {isKind<ArcShape>,
     "ARCSHAPE",
     {"ArcAngle", "BorderColor", "BorderOpacity", "BorderWidth", "FillColor", "FillOpacity",
      "Height", "Rotation", "Scale", "StartAngle", "Width", "X", "Y"}},
    {isKind<OvalShape>,
     "OVALSHAPE",
     {"BorderColor", "BorderOpacity", "BorderWidth", "FillColor", "FillOpacity", "Height",
      "Rotation", "Scale", "Width", "X", "Y"}},
    {isKind<PixmapShape>,
     "PIXMAPSHAPE",
     {"Height", "Rotation", "Scale", "SourceHeight", "SourceLeft", "SourceTop", "SourceWidth",
      "Width", "X", "Y"}},
    {isKind<RoundRectShape>,
     "ROUNDRECTSHAPE",
     {"BorderColor", "BorderOpacity", "BorderWidth", "FillColor", "FillOpacity", "Height",
      "Rotation", "Scale", "Width", "X", "Y"}},
    // ControlX and ControlY set control point 0, the only one of a quadratic and the first of
    // a cubic; a single value can name no other.
    {isKind<CurveShape>,
     "CURVESHAPE",
     {"BorderColor", "BorderOpacity", "BorderWidth", "FillColor", "FillOpacity", "Order",
      "Rotation", "Scale", "X", "X2", "Y", "Y2", "ControlX", "ControlY"}},
    // Count is taken and changes nothing: a figure's piece count follows from its pieces.
    {isKind<FigureShape>,
     "FIGURESHAPE",
     {"BorderColor", "BorderOpacity", "BorderWidth", "FillColor", "FillOpacity", "Rotation",
      "Scale", "X", "Y", "Count"}},
    {isKind<RectShape>,
     "RECTSHAPE",
     {"BorderColor", "BorderOpacity", "BorderWidth", "FillColor", "FillOpacity", "Height",
      "Rotation", "Scale", "Width", "X", "Y"}},
    {isKind<TextShape>,
     "TEXTSHAPE",
     {"Bold", "FillColor", "FillOpacity", "FontSize", "HorizontalAlignment", "Italic", "Scale",
      "Underline", "VerticalAlignment", "X", "Y"}},
};

// Copies of the arc and oval entries, kept in the same order so that an arc still answers as an
// arc.
const Kind kReadable[] = {kWritable[0], kWritable[1]};

template <std::size_t N>
const Kind* kindOf(const Kind (&kinds)[N], const Object2D* shape) {
    // A linear scan in which the first matching entry wins, which is why the table order matters.
    for (const Kind& kind : kinds) {
        if (kind.is(shape)) {
            return &kind;
        }
    }
    return nullptr;
}

bool takes(const Kind& kind, std::string_view name) {
    // Exact match only: "x" or "Width " is not taken.
    return std::find(kind.names.begin(), kind.names.end(), name) != kind.names.end();
}

int64_t whole(double value) {
    // Rounds half away from zero, then saturates: 2.5 gives 3, -2.5 gives -3, and NaN gives 0.
    return pixel::saturatingInt64(roundHalfAway(value));
}

// The double property of that name on a shape whose kind takes it.
double* doubleProperty(Object2D& s, std::string_view name) {
    const std::pair<std::string_view, double Object2D::*> common[] = {
        {"BorderOpacity", &Object2D::BorderOpacity},
        {"BorderWidth", &Object2D::BorderWidth},
        {"FillOpacity", &Object2D::FillOpacity},
        {"Rotation", &Object2D::Rotation},
        {"Scale", &Object2D::Scale},
        {"X", &Object2D::X},
        {"Y", &Object2D::Y}};
    for (const auto& [n, member] : common) {
        if (n == name) {
            return &(s.*member);
        }
    }
    // Past the common table, the casts pick the shape's specific type; they rely on Write and Read
    // having first checked the name against the shape's kind list.
    if (name == "Width") {
        return &static_cast<RectShape&>(s).Width;
    }
    if (name == "Height") {
        return &static_cast<RectShape&>(s).Height;
    }
    if (name == "ArcAngle") {
        return &static_cast<ArcShape&>(s).ArcAngle;
    }
    if (name == "StartAngle") {
        return &static_cast<ArcShape&>(s).StartAngle;
    }
    if (name == "SourceLeft") {
        return &static_cast<PixmapShape&>(s).SourceLeft;
    }
    if (name == "SourceTop") {
        return &static_cast<PixmapShape&>(s).SourceTop;
    }
    if (name == "X2") {
        return &static_cast<CurveShape&>(s).X2;
    }
    if (name == "Y2") {
        return &static_cast<CurveShape&>(s).Y2;
    }
    if (name == "ControlX") {
        return &static_cast<CurveShape&>(s).ControlX(0);
    }
    if (name == "ControlY") {
        return &static_cast<CurveShape&>(s).ControlY(0);
    }
    if (name == "FontSize") {
        return &static_cast<TextShape&>(s).FontSize;
    }
    // Colours, SourceWidth, SourceHeight, Order, the flags, the alignments and Count fall through
    // to here, which sends Write on to writeOther.
    return nullptr;
}

// The non-double properties: colours, whole numbers and flags.
void writeOther(Object2D& s, std::string_view name, double value, const Color& colour) {
    if (name == "BorderColor") {
        s.BorderColor = colour;
    } else if (name == "FillColor") {
        s.FillColor = colour;
    } else if (name == "SourceWidth") {
        static_cast<PixmapShape&>(s).SourceWidth = whole(value);
    } else if (name == "SourceHeight") {
        static_cast<PixmapShape&>(s).SourceHeight = whole(value);
    } else if (name == "Order") {
        // Order is cut toward zero instead of rounded: 2.9 gives 2, and -1.7 gives -1.
        static_cast<CurveShape&>(s).Order = pixel::truncated(value);
    } else if (name == "Bold") {
        // The flags test the rounded value, so 0.4 gives false while 0.5 and -0.5 give true.
        static_cast<TextShape&>(s).Bold = whole(value) != 0;
    } else if (name == "Italic") {
        static_cast<TextShape&>(s).Italic = whole(value) != 0;
    } else if (name == "Underline") {
        static_cast<TextShape&>(s).Underline = whole(value) != 0;
    } else if (name == "HorizontalAlignment") {
        const int64_t align = whole(value);
        // An alignment that is not one of TextShape's three constants leaves the current one in
        // place; the vertical alignment below takes any rounded value.
        if (align == TextShape::kAlignStart || align == TextShape::kAlignCentre ||
            align == TextShape::kAlignEnd) {
            static_cast<TextShape&>(s).HorizontalAlignment = align;
        }
    } else if (name == "VerticalAlignment") {
        static_cast<TextShape&>(s).VerticalAlignment = whole(value);
    }
}

}  // namespace

std::optional<std::string_view> WritableKind(const Object2D* shape) {
    const Kind* kind = kindOf(kWritable, shape);
    return kind ? std::optional(kind->word) : std::nullopt;
}

bool Write(Object2D& shape, std::string_view name, double value, const Color& colour) {
    const Kind* kind = kindOf(kWritable, &shape);
    // A missing kind and an untaken name both return false before any field is touched.
    if (!kind || !takes(*kind, name)) {
        return false;
    }
    if (double* property = doubleProperty(shape, name)) {
        *property = value;
    } else {
        writeOther(shape, name, value, colour);
    }
    // True once the name is taken, even where nothing changes, as with a figure's Count.
    return true;
}

std::optional<std::string_view> ReadableKind(const Object2D* shape) {
    const Kind* kind = kindOf(kReadable, shape);
    return kind ? std::optional(kind->word) : std::nullopt;
}

std::optional<Value> Read(const Object2D& shape, std::string_view name) {
    const Kind* kind = kindOf(kReadable, &shape);
    // Any shape other than an arc or an oval returns nothing here, even for a name it could be
    // written with.
    if (!kind || !takes(*kind, name)) {
        return std::nullopt;
    }
    if (name == "BorderColor") {
        return Value(shape.BorderColor);
    }
    if (name == "FillColor") {
        return Value(shape.FillColor);
    }
    // Arcs and ovals hold every other name they take as a double; it is only read here.
    return Value(*doubleProperty(const_cast<Object2D&>(shape), name));
}

}  // namespace ShapePropertyByName
