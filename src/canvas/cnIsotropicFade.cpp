/*
 * Makes faded copies of shapes. Clone_dObj2D_ToFadeShape copies a named arc, oval or curve from
 * dObject2D without its colours, gives it one colour and a clamped opacity, and adds it to
 * g2D_FadeShapes. Clone_dGO2D_ToFade copies a named group from dGO2D_CurveShape curve by curve,
 * recolours the borders, and adds the copy to g2D_FadeG2D_Lines. An unknown key, or a shape of
 * another kind, adds nothing.
 */
#include <algorithm>

#include "canvas/cnIsotropic.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "platform/core/shapes/Shapes.h"

// Fading copies are new shapes: what is done to a copy (or to its original) afterwards never
// reaches the other.

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("cnIsotropic", method);
}

// Border width, rotation, scale and position only: colours and opacities are left for the caller
// to set.
void copyPlacement(const Object2D& from, Object2D& to) {
    to.BorderWidth = from.BorderWidth;
    to.Rotation = from.Rotation;
    to.Scale = from.Scale;
    to.X = from.X;
    to.Y = from.Y;
}

template <class Oval>  // OvalShape or ArcShape
std::shared_ptr<Oval> ovalCopy(const Oval& from) {
    auto copy = std::make_shared<Oval>();
    copyPlacement(from, *copy);
    copy->Width = from.Width;
    copy->Height = from.Height;
    copy->Segments = from.Segments;
    return copy;
}

std::shared_ptr<CurveShape> curveCopy(const CurveShape& from) {
    auto copy = std::make_shared<CurveShape>();
    copy->Order = from.Order;
    // An order outside 0 .. kControlCount is reported, and the copy keeps that order but none of
    // the control points. Order 3 copies the points at indices 0, 1 and 2.
    if (from.Order < 0 || from.Order > CurveShape::kControlCount) {
        services().messageBox("Unexpected result: cnIsotropic.Clone_dObj2D_ToFadeShape");
    } else {
        for (int64_t i = 0; i < from.Order; ++i) {
            copy->ControlX(i) = from.ControlX(i);
            copy->ControlY(i) = from.ControlY(i);
        }
    }
    copyPlacement(from, *copy);
    copy->Segments = from.Segments;
    copy->X2 = from.X2;
    copy->Y2 = from.Y2;
    return copy;
}

// The copy of an arc, oval or curve without its colours; nothing for another kind.
Object2DPtr fadeCopy(const Object2DPtr& shape) {
    // An arc is copied like an oval, with its start and sweep angles added.
    if (auto arc = std::dynamic_pointer_cast<ArcShape>(shape)) {
        auto copy = ovalCopy(*arc);
        copy->StartAngle = arc->StartAngle;
        copy->ArcAngle = arc->ArcAngle;
        return copy;
    }
    if (auto oval = std::dynamic_pointer_cast<OvalShape>(shape)) {
        return ovalCopy(*oval);
    }
    if (auto curve = std::dynamic_pointer_cast<CurveShape>(shape)) {
        return curveCopy(*curve);
    }
    return nullptr;
}

}  // namespace

void cnIsotropic::Clone_dObj2D_ToFadeShape(const std::string& key, double opacity, Color color) {
    guarded(at("Clone_dObj2D_ToFadeShape"), [&] {
        const ShapeDictionary& named = checked::deref(dObject2D);
        const Value name(key);
        if (!named.HasKey(name)) {
            return;
        }
        // Kept within 0 .. 100: 130 gives 100 and -5 gives 0. A NaN also gives 0, because max(0.0,
        // NaN) returns 0.0.
        const double clamped = std::min(100.0, std::max(0.0, opacity));
        Object2DPtr copy = fadeCopy(named.Value(name));
        if (!copy) {
            return;
        }
        // Fill and border take the same colour and opacity, so the copy shows as a single colour.
        copy->FillColor = color;
        copy->BorderColor = color;
        copy->FillOpacity = clamped;
        copy->BorderOpacity = clamped;
        checked::deref(g2D_FadeShapes).Add(copy);
    });
}

// Here the opacity is used as given, without clamping.
void cnIsotropic::Clone_dGO2D_ToFade(const std::string& name, Color color, double opacity) {
    guarded(at("Clone_dGO2D_ToFade"), [&] {
        const ShapeDictionary& groups = checked::deref(dGO2D_CurveShape);
        const Value key(name);
        if (!groups.HasKey(key)) {
            return;
        }
        const auto original = shapeAs<Group2D>(groups.Value(key));
        auto copy = std::make_shared<Group2D>();
        copy->X = original->X;
        copy->Y = original->Y;
        copy->Rotation = original->Rotation;
        copy->Scale = original->Scale;
        for (int64_t i = 0; i < original->Count(); ++i) {
            // Each curve is copied whole, fill included; only its border colour and opacity are
            // overwritten. Every item is treated as a curve.
            auto curve = std::make_shared<CurveShape>(*shapeAs<CurveShape>(original->Item(i)));
            curve->BorderColor = color;
            curve->BorderOpacity = opacity;
            copy->Add(curve);
        }
        checked::deref(g2D_FadeG2D_Lines).Add(copy);
    });
}
