/*
 * Keeps the dot records in aDM and their ovals in g2D_DotM in step. SyncDM_g2D_DM rebuilds the
 * layer from the records, and AddDM_g2D_DM appends one oval. The two PositionModify methods move a
 * dot by world or by pixel coordinates, updating the record and its oval together through
 * dotToMove. DotHit turns a pixel point into a dot index, and rsDotData writes every record as
 * text. Moves and hit tests dereference g2D_DotM, so the layer must exist before they are called.
 */
#include "canvas/cnIsotropic.h"
#include "geometry/PointsAndLines.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"
#include "platform/core/UlpEquality.h"
#include "platform/core/shapes/OvalShape.h"
#include "platform/core/shapes/ShapeCast.h"

// Dot k is the record aDM[k] and the oval at position k of g2D_DotM; every operation here
// keeps the two in the same order.

namespace {

constexpr Location at(std::string_view method) {
    return where::controlClassMethod(where::kCustomControl, "cnIsotropic", method);
}

// Equality within 2 units in the last place, so that a value that has been through arithmetic
// still matches. This covers both the kNoChange marker and the stored world coordinate.
bool sameWorld(double a, double b) {
    return equalWithinUlps(a, b, 2);
}

}  // namespace

// The layer is replaced, not cleared, and then filled in aDM order; that order is what makes oval
// k belong to record k. Anything still holding the old group keeps its ovals.
void cnIsotropic::SyncDM_g2D_DM() {
    guarded(at("SyncDM_g2D_DM"), [&] {
        g2D_DotM = std::make_shared<Group2D>();
        for (const std::shared_ptr<DotMobile>& dot : aDM) {
            g2D_DotM->Add(checked::deref(dot).GetShape());
        }
    });
}

// Only the layer is touched: the caller must append the same dot to the end of aDM as well, or
// every later index will point at the wrong record.
void cnIsotropic::AddDM_g2D_DM(const std::shared_ptr<DotMobile>& dot) {
    guarded(at("AddDM_g2D_DM"),
            [&] { checked::deref(g2D_DotM).Add(checked::deref(dot).GetShape()); });
}

// The out parameters are set only when true is returned. For example, with 3 records, index 3 or
// -1 shows the message and returns false.
bool cnIsotropic::dotToMove(int64_t index, std::string_view method, DotMobile*& dot,
                            Object2D*& shape) {
    if (index < 0 || index >= static_cast<int64_t>(aDM.size())) {
        services().messageBox(std::string(method) + " passed impossible index");
        return false;
    }
    // The shape is looked up first, so that a layer out of step with aDM fails before the
    // record changes instead of leaving the two apart.
    shape = checked::deref(g2D_DotM).Item(index).get();
    // The index is non-negative here, so the cast keeps its value.
    dot = &checked::deref(aDM[static_cast<std::size_t>(index)]);
    return true;
}

// Either coordinate may be kNoChange to leave it as it is. The world value is stored as given, and
// the pixel is derived from it through the current mapping.
void cnIsotropic::PositionRealModifyDM(int64_t index, double x, double y) {
    guarded(at("PositionRealModifyDM"), [&] {
        DotMobile* dot = nullptr;
        Object2D* shape = nullptr;
        if (!dotToMove(index, "PositionRealModifyDM", dot, shape)) {
            return;
        }
        const auto noChange = static_cast<double>(kNoChange);
        // A value equal to the stored one leaves the record and the oval untouched, including the
        // pixel, even if the mapping has changed since that pixel was computed.
        if (!sameWorld(x, noChange) && !sameWorld(x, dot->xReal)) {
            dot->xPix = xPixelFromX(x);
            dot->xReal = x;
            shape->X = static_cast<double>(dot->xPix);
        }
        if (!sameWorld(y, noChange) && !sameWorld(y, dot->yReal)) {
            dot->yPix = yPixelFromY(y);
            dot->yReal = y;
            shape->Y = static_cast<double>(dot->yPix);
        }
    });
}

// The pixel is stored exactly and the world value is derived from it; on a failed conversion
// xWorldFromX gives 0.0.
void cnIsotropic::PositionPixModifyDM(int64_t index, int64_t px, int64_t py) {
    guarded(at("PositionPixModifyDM"), [&] {
        DotMobile* dot = nullptr;
        Object2D* shape = nullptr;
        if (!dotToMove(index, "PositionPixModifyDM", dot, shape)) {
            return;
        }
        // An exact integer comparison, so no pixel equal to kNoChange can be set as a position.
        if (px != kNoChange && px != dot->xPix) {
            dot->xPix = px;
            dot->xReal = xWorldFromX(px);
            shape->X = static_cast<double>(px);
        }
        if (py != kNoChange && py != dot->yPix) {
            dot->yPix = py;
            dot->yReal = yWorldFromY(py);
            shape->Y = static_cast<double>(py);
        }
    });
}

// The result is an index into g2D_DotM, which also indexes aDM while the two are in step.
int64_t cnIsotropic::DotHit(int64_t px, int64_t py) {
    // A failure answers "no dot": 0 would name the first dot.
    return guarded(
        at("DotHit"),
        [&]() -> int64_t {
            const Group2D& layer = checked::deref(g2D_DotM);
            const auto x = static_cast<double>(px);
            const auto y = static_cast<double>(py);
            std::vector<int64_t> hits;
            for (int64_t k = 0; k < layer.Count(); ++k) {
                // Every item in the layer is treated as an oval.
                if (shapeAs<OvalShape>(layer.Item(k))->Contains(x, y)) {
                    hits.push_back(k);
                }
            }
            // With no hits or one hit, no distances are needed.
            if (hits.size() < 2) {
                return hits.empty() ? -1 : hits.front();
            }
            // Of overlapping dots, the nearest centre wins; the first on a tie.
            const auto distance = [&](int64_t k) {
                // The distance is measured to the record's pixel position, not to the oval, so
                // this relies on records and ovals sharing indices.
                const DotMobile& dot = checked::deref(checked::at(aDM, k));
                return MathRtrnDou::Distance2Points(x, y, static_cast<double>(dot.xPix),
                                                    static_cast<double>(dot.yPix));
            };
            int64_t best = hits.front();
            double dBest = distance(best);
            for (std::size_t i = 1; i < hits.size(); ++i) {
                const double d = distance(hits[i]);
                // A strict comparison keeps the earlier dot on a tie. For example, hits 2 and 5
                // both at distance 3.0 give 2.
                if (dBest > d) {
                    best = hits[i];
                    dBest = d;
                }
            }
            return best;
        },
        -1);
}

// One line per dot, each ending in a line end, the last one included; an empty aDM gives an empty
// string.
std::string cnIsotropic::rsDotData() {
    return guarded(where::classMethod("cnIsotropic", "rsDotData"), [&] {
        std::string text;
        for (const std::shared_ptr<DotMobile>& dot : aDM) {
            text += checked::deref(dot).rsXY_PixReal();
            text += '\n';
        }
        return text;
    });
}
