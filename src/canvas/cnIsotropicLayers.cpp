/*
 * Maps a layer number to the member that holds that layer and empties layers: either one layer, or
 * the range 0 .. 11 for AllShapeLayers. Emptying replaces each existing group with a new empty
 * one.
 */
#include "canvas/cnIsotropic.h"
#include "platform/core/ErrorHandling.h"

// Returns the address of the member pointer rather than the group, so that the caller can replace
// the group. A number that matches no case gives nullptr.
Group2DPtr* cnIsotropic::layerNamed(int64_t which) {
    switch (static_cast<enGroup2D_Property>(which)) {
        case enGroup2D_Property::g2D_BezSeg:
            return &g2D_BezSeg;
        case enGroup2D_Property::g2D_CurveLines1:
            return &g2D_CurveLines1;
        case enGroup2D_Property::g2D_CurveLines2:
            return &g2D_CurveLines2;
        case enGroup2D_Property::g2D_CurveLines3:
            return &g2D_CurveLines3;
        case enGroup2D_Property::g2D_CurveLinesGeneral:
            return &g2D_CurveLinesGeneral;
        case enGroup2D_Property::g2D_DotM:
            return &g2D_DotM;
        case enGroup2D_Property::g2D_Draw:
            return &g2D_Draw;
        case enGroup2D_Property::g2D_FadeG2D_Lines:
            return &g2D_FadeG2D_Lines;
        case enGroup2D_Property::g2D_FadeShapes:
            return &g2D_FadeShapes;
        case enGroup2D_Property::g2D_Polylines:
            return &g2D_Polylines;
        case enGroup2D_Property::g2D_Rectangles:
            return &g2D_Rectangles;
        case enGroup2D_Property::g2D_StraightLines:
            return &g2D_StraightLines;
        case enGroup2D_Property::g2D_HorizontalLines:
            return &g2D_HorizontalLines;
        case enGroup2D_Property::g2D_VerticalLines:
            return &g2D_VerticalLines;
        case enGroup2D_Property::g2D_Ovals:
            return &g2D_Ovals;
        default:
            return nullptr;
    }
}

void cnIsotropic::ClearGroup2D(enGroup2D_Property which) {
    guarded(where::controlClassMethod(where::kCustomControlName, "cnIsotropic", "ClearGroup2D"),
            [&] {
                const auto value = static_cast<int64_t>(which);
                // The twelve layers of 0 .. 11; the line and oval layers are emptied one by one.
                const int64_t first = which == enGroup2D_Property::AllShapeLayers ? 0 : value;
                // For a single layer, first and last are the same value, so the loop runs once.
                const int64_t last = which == enGroup2D_Property::AllShapeLayers ? 11 : value;
                for (int64_t v = first; v <= last; ++v) {
                    // A value with no layer gives nullptr here and is passed over.
                    Group2DPtr* layer = layerNamed(v);
                    // A missing layer is never created here.
                    if (layer && *layer) {
                        *layer = std::make_shared<Group2D>();
                    }
                }
            });
}
