// Faces between neighbouring bulkheads: the strip between two outlines, and the check of two
// station rings.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "design/OpenDesign.h"
#include "export/stations/BulkheadStripCheck.h"
#include "export/stations/DXF.h"
#include "export/types3d/Face3D.h"
#include "export/types3d/Point3D_Aray.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

namespace {

// Colour and layer given to every strip face.
constexpr int64_t kStripColor = 7;
constexpr const char* kStripLayer = "1";
constexpr int64_t kMostRingIndex = 100;  // a ring holds at most 101 points
// A ring whose last index reaches 6, that is one of 7 points or more, counts as full in pairKind.
constexpr int64_t kLeastFullRingIndex = 6;
constexpr const char* kBadPair = "Bad parameters passed to FacesAdjacentBulkheads";

// The outline point at the station: (station, X, Y), a new point for every corner.
Face3D::Corner cornerAt(double station, const Point& p) {
    return std::make_shared<Point3D>(Point3D{station, p.X, p.Y});
}

// Builds one four-cornered face for each pair of neighbouring outline points, so n points give n −
// 1 faces and an outline of zero or one point gives none; outlineB is read at outlineA's indices
// and needs at least as many points.
std::vector<Face3D> stripFaces(int64_t positionA, int64_t positionB,
                               const std::vector<Point>& outlineA,
                               const std::vector<Point>& outlineB) {
    const auto a = static_cast<double>(positionA);
    const auto b = static_cast<double>(positionB);
    std::vector<Face3D> faces;
    faces.reserve(outlineA.size());
    for (std::size_t i = 1; i < outlineA.size(); ++i) {
        // Corners go A[i−1], A[i], B[i], B[i−1], so each face runs round its quad rather than
        // crossing it.
        faces.emplace_back(cornerAt(a, outlineA[i - 1]), cornerAt(a, outlineA[i]),
                           cornerAt(b, outlineB[i]), cornerAt(b, outlineB[i - 1]), kStripColor,
                           kStripLayer);
    }
    return faces;
}

enum class RingPair { None, Bow, Stern, Middle };

// The kind of pair by ring sizes; a later match replaces an earlier one, so two full rings of
// one size are a middle pair even though they meet the stern pair's sizes too.
RingPair pairKind(int64_t lastA, int64_t lastB) {
    RingPair kind = RingPair::None;
    if (lastA == 1 && lastB >= kLeastFullRingIndex) {
        kind = RingPair::Bow;
    }
    if (lastB >= 1 && lastA >= kLeastFullRingIndex) {
        kind = RingPair::Stern;
    }
    // Example: last indices 10 and 10 first match the stern test (10 ≥ 1, 10 ≥ 6) and end as
    // Middle; 1 and 10 stay Bow; 10 and 1 stay Stern; 1 and 1 match nothing.
    if (lastA == lastB && lastA >= kLeastFullRingIndex) {
        kind = RingPair::Middle;
    }
    return kind;
}

// The message for stations that do not fit the kind, or nothing when they fit.
const char* positionProblem(RingPair kind, double yA, double yB, double length) {
    // Tests the Y of each ring's first point: a bow pair starts at 0 and moves forward, a stern
    // pair ends exactly at the hull length with the first before it, and a middle pair lies
    // strictly inside (0, length) in rising order; a middle pair at 500 then 400 is rejected.
    switch (kind) {
        case RingPair::Bow:
            return yA != 0 || yB <= 0 ? "Bad parameters dealing with bow position passed to "
                                        "FacesAdjacentBulkheads"
                                      : nullptr;
        case RingPair::Stern:
            return yB != length || yA >= yB ? "Bad parameters dealing with stern position passed "
                                              "to FacesAdjacentBulkheads"
                                            : nullptr;
        case RingPair::Middle:
            return yB >= length || yA <= 0 || yA >= yB
                       ? "Bad parameters dealing with middle position passed to "
                         "FacesAdjacentBulkheads"
                       : nullptr;
        case RingPair::None:
            break;
    }
    // None, or any value the switch does not name, gets the general message.
    return kBadPair;
}

}  // namespace

std::string DXF::QuadFacesAdjacentBulkheads(int64_t positionA, int64_t positionB,
                                            const std::vector<Point>& outlineA,
                                            const std::vector<Point>& outlineB, const std::string&,
                                            bool wrapped) const {
    return guarded(where::classMethod("DXF", "QuadFacesAdjacentBulkheads"), [&] {
        // When the check fails the result is empty text, and no faces are built.
        if (!BulkheadStripCheck::Passes(positionA, positionB, outlineA, outlineB)) {
            return std::string();
        }
        const std::vector<Face3D> faces = stripFaces(positionA, positionB, outlineA, outlineB);
        return wrapped ? Generate3DFacesDXF(faces) : GenerateOnly3DFacesDXF(faces);
    });
}

std::string DXF::FacesAdjacentBulkheads(const Point3D_Aray& ringA,
                                        const Point3D_Aray& ringB) const {
    return guarded(where::classMethod("DXF", "FacesAdjacentBulkheads"), [&] {
        // An empty ring gives −1, which matches no kind in pairKind, so front() below is reached
        // only for rings that have points.
        const int64_t lastA = static_cast<int64_t>(ringA.aryPt3D.size()) - 1;
        const int64_t lastB = static_cast<int64_t>(ringB.aryPt3D.size()) - 1;
        // Rings of more than 101 points are refused before their sizes are classed.
        const RingPair kind = lastA > kMostRingIndex || lastB > kMostRingIndex
                                  ? RingPair::None
                                  : pairKind(lastA, lastB);
        if (kind == RingPair::None) {
            services().messageBox(kBadPair);
            return std::string();
        }
        const auto length = static_cast<double>(App::Kavra.riValue("Length"));
        // The check only reports: whatever it finds, the method returns empty text.
        if (const char* problem =
                positionProblem(kind, ringA.aryPt3D.front().Y, ringB.aryPt3D.front().Y, length)) {
            services().messageBox(problem);
        }
        return std::string();
    });
}
