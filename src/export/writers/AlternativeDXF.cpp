/*
 * Builds and writes the open DXF mesh of the alternative export. The station object places its
 * stations from the detail value, the section source gives each station's right-half section, and
 * every section becomes a ring of 3-D points rounded to two decimals. The rings must share one
 * size; they are joined, mirrored and bracketed by a bow and a stern apex, and each half gets
 * triangle strips turned outward. DFX_PressedOrig runs these steps in that order under one guard,
 * clearing and refilling the caller's rings, and saves the 3DFACE text as a new Desktop file.
 */
#include "export/writers/AlternativeDXF.h"

#include <cmath>

#include "design/OpenDesign.h"
#include "export/mesh/MeshCAD.h"
#include "export/stations/DXF.h"
#include "export/stations/StationRing3D.h"
#include "export/writers/KayakDXF_Tools.h"
#include "export/writers/MeshWriterSupport.h"
#include "geometry/Numbers.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Services.h"

namespace {

constexpr int64_t kRoundedDecimals = 2;

void roundPoints(std::vector<Point3D>& points) {
    for (Point3D& p : points) {
        p = {MathRtrnDou::RoundDouble(p.X, kRoundedDecimals),
             MathRtrnDou::RoundDouble(p.Y, kRoundedDecimals),
             MathRtrnDou::RoundDouble(p.Z, kRoundedDecimals)};
    }
}

// The first ring whose size differs from the first ring's, or nothing when all agree.
std::optional<std::size_t> firstRingOfOtherSize(const std::vector<Point3D_Aray>& rings) {
    // Ring 0 is the reference, so the scan starts at 1; a single ring never differs.
    for (std::size_t r = 1; r < rings.size(); ++r) {
        if (rings[r].aryPt3D.size() != rings.front().aryPt3D.size()) {
            return r;
        }
    }
    return std::nullopt;
}

std::string otherSizeMessage(const std::vector<Point3D_Aray>& rings, std::size_t r) {
    const std::vector<Point3D>& ring = rings[r].aryPt3D;
    // An empty ring has no point to read its station from, so it is named by its 1-based number
    // instead, e.g. the third ring as number 3.
    const std::string where = ring.empty()
                                  ? "number " + std::to_string(r + 1)
                                  : "at " + std::to_string(std::llround(ring.front().Y)) + " mm";
    return "The station ring " + where + " has " + std::to_string(ring.size()) +
           " points, the first ring " + std::to_string(rings.front().aryPt3D.size()) +
           ": the rings of a DXF mesh must all have the same size. No DXF file was written.";
}

// Appends the strips of one half, turned outward as a whole; false when the builder refused the
// ring size.
bool appendStrips(AlternativeDXF::OpenMesh& mesh, int64_t ringSize,
                  const std::vector<int64_t>& ringStarts, bool flip) {
    auto strips = KayakDXF_Tools::BuildTrianglesBetweenRings(ringSize, ringStarts, flip);
    if (!strips) {
        return false;
    }
    // Turning runs on this half's strips alone, before they join the mesh, so the other half's
    // triangles are not touched.
    KayakDXF_Tools::TurnStripsOutward(mesh.points, *strips, ringStarts, ringSize, flip);
    mesh.triangles.insert(mesh.triangles.end(), strips->begin(), strips->end());
    return true;
}

}  // namespace

namespace AlternativeDXF {

void PlaceStations(DXF& stations, int64_t detail) {
    // This must come first, because the spacing read on the next line is set here from detail; a
    // bulkGap of 6 places stations every 60.
    stations.AccuracyImplemented(detail);
    stations.BulkheadPositionsGenerate(stations.bulkGap * 10);
}

int64_t SectionSegments(const DXF& stations) {
    return 3 * stations.bulkSectionSegment + 1;
}

void StationRings(const DXF& stations, const RingPointCloud::SectionSource& sections,
                  std::vector<Point3D_Aray>& rings) {
    const int64_t segments = SectionSegments(stations);
    rings.reserve(rings.size() + stations.bulkLoc.size());
    for (int64_t station : stations.bulkLoc) {
        const std::shared_ptr<PolylineG> section = sections(station, segments);
        // A null section stops the whole road, and the rings already made stay in rings.
        if (!section) {
            throw NilObjectException("No section at the station " + std::to_string(station) +
                                     " mm");
        }
        rings.push_back(StationRing3D::CreateDXF_apt3D(station, *section));
        roundPoints(rings.back().aryPt3D);
    }
}

std::optional<OpenMesh> BuildOpenMesh(const std::vector<Point3D_Aray>& rings,
                                      const Point3D& bowApex, const Point3D& sternApex) {
    if (rings.empty()) {
        return std::nullopt;
    }
    if (const auto other = firstRingOfOtherSize(rings)) {
        services().messageBox(otherSizeMessage(rings, *other));
        return std::nullopt;
    }
    const auto ringSize = static_cast<int64_t>(rings.front().aryPt3D.size());
    Point3D_Aray joined;
    joined.aryPt3D.reserve(rings.size() * rings.front().aryPt3D.size());
    for (const Point3D_Aray& ring : rings) {
        joined.AppendAnother(ring);
    }
    const auto count = static_cast<int64_t>(joined.aryPt3D.size());

    OpenMesh mesh;
    mesh.points.reserve(2 * joined.aryPt3D.size() + 2);
    mesh.points.push_back(bowApex);
    // These are the right-half points followed by their mirror images in the same order, so each
    // point's mirror lies count positions later.
    const std::vector<Point3D> both = KayakDXF_Tools::MirrorAcrossX(joined.aryPt3D);
    mesh.points.insert(mesh.points.end(), both.begin(), both.end());
    mesh.points.push_back(sternApex);

    std::vector<int64_t> rightStarts;
    std::vector<int64_t> leftStarts;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        // With rings of 31 points, ring 2 starts at 2 x 31 + 1 = 63; with 620 points in all, its
        // mirror starts at 683.
        rightStarts.push_back(static_cast<int64_t>(r) * ringSize + 1);  // + 1: the bow apex
        leftStarts.push_back(rightStarts.back() + count);
    }
    if (!appendStrips(mesh, ringSize, rightStarts, false) ||
        !appendStrips(mesh, ringSize, leftStarts, true)) {
        return std::nullopt;
    }
    return mesh;
}

std::optional<std::string> DFX_PressedOrig(DXF& stations, int64_t detail,
                                           const RingPointCloud::SectionSource& sections,
                                           std::vector<Point3D_Aray>& rings) {
    return guarded(
        where::windowMethod("winMain", "DFX_PressedOrig"),
        [&]() -> std::optional<std::string> {
            PlaceStations(stations, detail);
            // rings is cleared first so a rerun replaces the previous rings rather than adding to
            // them.
            rings.clear();
            StationRings(stations, sections, rings);
            // Both apexes lie on the centreline (x 0): the bow at station 0 and height SeamHtBow,
            // the stern at station Length and height SeamHtStern.
            const Point3D bowApex{0, 0, App::Kavra.rdValue("SeamHtBow")};
            const Point3D sternApex{0, App::Kavra.rdValue("Length"),
                                    App::Kavra.rdValue("SeamHtStern")};
            const std::optional<OpenMesh> mesh = BuildOpenMesh(rings, bowApex, sternApex);
            std::string text;
            // mesh is tested first, so the writer is never called without one; the writer fills
            // text and returns false when it fails.
            if (!mesh ||
                !KayakDXF_Tools::WriteDXF_With3DFaces(mesh->points, mesh->triangles, text)) {
                return std::nullopt;
            }
            const std::optional<std::string> file = MeshCAD::MeshFilePath("_Orig.dxf");
            if (!file) {
                return std::nullopt;  // no Desktop folder, told once
            }
            return MeshWriterSupport::SaveNewFileOrTell(*file, text);
        },
        std::nullopt);
}

}  // namespace AlternativeDXF
