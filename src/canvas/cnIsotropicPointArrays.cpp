#include "canvas/cnIsotropic.h"
#include "diagnostics/Dbug.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "platform/core/shapes/ShapeCast.h"

// Chains of world points drawn as polylines of straight segments, and the dictionary of named
// curve groups they can be kept in.

namespace {

constexpr Location classMethod(std::string_view method) {
    return where::classMethod("cnIsotropic", method);
}

constexpr Location controlMethod(std::string_view method) {
    return where::controlClassMethod(where::kCustomControl, "cnIsotropic", method);
}

// Stores the group under the name, moving the name to the end of the painting order.
void storeLast(cnIsotropic::ShapeDictionary& groups, const std::string& name, Group2DPtr group) {
    const Value key(name);
    if (groups.HasKey(key)) {
        groups.Remove(key);
    }
    groups.Set(key, std::move(group));
}

}  // namespace

void cnIsotropic::Resize_apPoints(int64_t n) {
    guarded(controlMethod("Resize_apPoints"), [&] {
        apPoints.clear();
        // A last index below -1 leaves the array empty, as -1 does.
        if (n >= 0) {
            apPoints.resize(static_cast<std::size_t>(n) + 1);
        }
    });
}

void cnIsotropic::Draw_apPoints(double opacity, Color color, double width) {
    guarded(classMethod("Draw_apPoints"), [&] {
        Group2D& layer = checked::deref(g2D_CurveLines1);
        layer.Add(worldPolylineGroup(apPoints, opacity, color, width));
    });
}

void cnIsotropic::AddToDictionary_apPoints(const std::string& name, double opacity, Color color,
                                           double width) {
    guarded(classMethod("AddToDictionary_apPoints"), [&] {
        ShapeDictionary& groups = checked::deref(dGO2D_CurveShape);
        storeLast(groups, name, worldPolylineGroup(apPoints, opacity, color, width));
    });
}

void cnIsotropic::AddPointArrayToDictionary(
    const std::shared_ptr<const std::vector<Point>>& pointArray, const std::string& name,
    double opacity, Color color, double width) {
    guarded(classMethod("AddPointArrayToDictionary"), [&] {
        if (!pointArray) {
            const std::string message =
                "cnIsotropic.AddPointArrayToDictionary passed a Nil pointArray";
            Dbug::StackString();
            services().systemLog(message);
            services().messageBox(message);
            return;
        }
        // Replaced where it stands: the name keeps its place in the painting order.
        checked::deref(dGO2D_CurveShape)
            .Set(Value(name), worldPolylineGroup(*pointArray, opacity, color, width));
    });
}

void cnIsotropic::DictAllCurveCopyTo_g2DAllCurve(const std::string& name, double opacity,
                                                 Color color, double width) {
    guarded(controlMethod("DictAllCurveCopyTo_g2DAllCurve"), [&] {
        services().messageBox("DictAllCurveCopyTo_g2DAllCurve should not be used");
        const ShapeDictionary& groups = checked::deref(dGO2D_CurveShape);
        const Value key(name);
        if (!groups.HasKey(key)) {
            return;
        }
        // The shapes themselves, restyled where they are and shared with the new group.
        const auto named = shapeAs<Group2D>(groups.Value(key));
        auto shown = std::make_shared<Group2D>();
        for (int64_t i = 0; i < named->Count(); ++i) {
            const Object2DPtr child = named->Item(i);
            child->BorderOpacity = opacity;
            child->BorderColor = color;
            child->BorderWidth = width;
            shown->Add(child);
        }
        checked::deref(g2D_CurveLines1).Add(shown);
    });
}
