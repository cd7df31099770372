// Strips between station rings that fold over themselves when joined position by position, and
// how they are joined node to corresponding node instead: two rings of a section whose deck rises
// into a sharp rim at the seam, the rim at a different node of each ring, as at the stern of a
// design with a full curve of areas and a low stern seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MeshInvariants.h"
#include "export/mesh/MeshCAD.h"
#include "outputs/MeshSelfCrossings.h"
#include "section/SectionShape.h"
#include "support/TestEnvironment.h"

namespace {

using Cloud = std::vector<Point3D>;

constexpr double kBowStation = 0;
constexpr double kSternStation = 200;

// The right half of a section: from the deck's centre point through the parts (each a polyline
// from where the last one ended, cut into its count of segments of equal length along it), closed
// on the centre line at the keel; and the node where each part ends.
struct Half {
    std::vector<Point> nodes;
    std::vector<int64_t> partEnds;
};

using Part = std::vector<Point>;

void AppendEquallySpaced(std::vector<Point>& nodes, const Part& part, int segments) {
    std::vector<double> along{0};
    for (std::size_t i = 1; i < part.size(); ++i) {
        along.push_back(along.back() +
                        std::hypot(part[i].X - part[i - 1].X, part[i].Y - part[i - 1].Y));
    }
    for (int k = 1; k <= segments; ++k) {
        const double at = along.back() * k / segments;
        std::size_t i = 1;
        while (i + 1 < part.size() && along[i] < at) {
            ++i;
        }
        const double t = (at - along[i - 1]) / (along[i] - along[i - 1]);
        nodes.push_back({part[i - 1].X + t * (part[i].X - part[i - 1].X),
                         part[i - 1].Y + t * (part[i].Y - part[i - 1].Y)});
    }
}

Half SectionHalf(const std::vector<Part>& parts, const std::vector<int>& segments) {
    Half half{{parts.front().front()}, {}};
    for (std::size_t p = 0; p < parts.size(); ++p) {
        AppendEquallySpaced(half.nodes, parts[p], segments[p]);
        half.partEnds.push_back(static_cast<int64_t>(half.nodes.size()) - 1);
    }
    half.nodes.push_back({0, half.nodes.back().Y});
    return half;
}

// The half and its mirror image as a canonical ring at the station (X across, Z up).
void AppendRing(Cloud& cloud, const Half& half, double station) {
    for (const Point& p : half.nodes) {
        cloud.push_back({p.X, station, p.Y});
    }
    for (std::size_t k = half.nodes.size() - 2; k >= 1; --k) {
        cloud.push_back({-half.nodes[k].X, station, half.nodes[k].Y});
    }
}

struct RimmedHull {
    Cloud cloud;
    MeshCAD::RingCorners corners;
};

// The bow tip, the rings at their stations and the stern tip.
RimmedHull HullOf(const std::vector<std::pair<double, Half>>& rings) {
    RimmedHull hull{{{0, kBowStation, 210}}, {}};
    for (const auto& [station, half] : rings) {
        AppendRing(hull.cloud, half, station);
        hull.corners.push_back(half.partEnds);
    }
    hull.cloud.push_back({0, kSternStation, 215});
    return hull;
}

// Halves of 50 segments: an ordinary section, and sections whose deck curves up into a rim a
// millimetre wide at the seam, from which the side runs back down, the rim at the deck's 10th or
// 13th node (the sections of a design near its stern, the keel rising out of the water). The rim
// at the 10th node also with its side parted at the waterline (100 mm), as a section within the
// underwater span is.
Half OrdinaryHalf() {
    return SectionHalf({{{0, 200}, {60, 230}}, {{60, 230}, {40, 0}}}, {25, 25});
}
const Part kDeckToRimAt10 = {
    {0, 196.12}, {30.86, 203.29}, {39.13, 209.95}, {41.9, 214.48}, {42.96, 219.68}};
Half RimAt10() {
    return SectionHalf({kDeckToRimAt10, {{42.96, 219.68}, {42.02, 208.57}, {4, 0}}}, {10, 40});
}
Half RimAt10WithWaterline() {
    return SectionHalf(
        {kDeckToRimAt10, {{42.96, 219.68}, {42.02, 208.57}, {22.23, 100}}, {{22.23, 100}, {4, 0}}},
        {10, 20, 20});
}
Half RimAt13() {
    return SectionHalf({{{0, 200},
                         {24.66, 207.23},
                         {29.32, 211.78},
                         {31.04, 214.55},
                         {32.17, 217.61},
                         {32.56, 220.84}},
                        {{32.56, 220.84}, {31.97, 214.42}, {4, 105.02}}},
                       {13, 37});
}

// An ordinary section, then the two rimmed ones, whose strip folds joined position by position.
RimmedHull RimmedCloud() {
    return HullOf({{60, OrdinaryHalf()}, {100, RimAt10()}, {114, RimAt13()}});
}

constexpr int64_t kRingPoints = 102;  // 52 nodes a half, the two centre-line nodes once

// The faces of the strip from ring r - 1 to ring r (r = 0 for the bow cap to the first ring).
std::vector<Face3> Strip(const std::vector<Face3>& faces, int64_t r) {
    const auto begin = faces.begin() + kRingPoints + 2 * kRingPoints * r;
    return {begin, begin + 2 * kRingPoints};
}

// The faces' corners, whichever way each face turns.
std::set<std::set<int64_t>> CornerSets(const std::vector<Face3>& faces) {
    std::set<std::set<int64_t>> sets;
    for (const Face3& f : faces) {
        sets.insert({f.idx0, f.idx1, f.idx2});
    }
    return sets;
}

class StripUnfoldingTest : public ServicesTest {
  protected:
    // Every strip joined position by position.
    bool Stitch(const Cloud& cloud) {
        return MeshCAD::BuildIndexedMesh_WithOvalCaps_EqualCounts_Symmetric(
            cloud, vertices, faces, 0.6, 0.4, 1e-6, 1e-6, 1e-6);
    }
    std::vector<Face3> StitchedFaces(const Cloud& cloud) {
        std::vector<Point3D> stitchedVertices;
        std::vector<Face3> stitched;
        MeshCAD::BuildIndexedMesh_WithOvalCaps_EqualCounts_Symmetric(
            cloud, stitchedVertices, stitched, 0.6, 0.4, 1e-6, 1e-6, 1e-6);
        return stitched;
    }
    // The exports' road, the ring list carrying the corners.
    bool BuildForTheExports(const RimmedHull& hull) {
        std::vector<PolylineG> rings(hull.corners.size());
        for (std::size_t r = 0; r < rings.size(); ++r) {
            rings[r].criticalNuckIndices = hull.corners[r];
        }
        return MeshCAD::BuildClosedMesh(hull.cloud, rings, vertices, faces);
    }
    // The strips that cross joined again; the first crossing left in `remaining`.
    bool Build(const Cloud& cloud, const MeshCAD::RingCorners& corners) {
        MeshCAD::StripJoining joining{corners, std::nullopt};
        const bool built = MeshCAD::BuildIndexedMesh_WithOvalCaps_EqualCounts_Symmetric(
            cloud, vertices, faces, 0.6, 0.4, 1e-6, 1e-6, 1e-6, &joining);
        remaining = joining.firstCrossing;
        return built;
    }
    bool HasEdge(int64_t a, int64_t b) const { return HasEdgeIn(faces, a, b); }
    static bool HasEdgeIn(const std::vector<Face3>& faces, int64_t a, int64_t b) {
        return std::any_of(faces.begin(), faces.end(), [&](const Face3& f) {
            const std::set<int64_t> corners{f.idx0, f.idx1, f.idx2};
            return corners.count(a) && corners.count(b);
        });
    }
    // The vertex of position 0 of station ring r.
    static int64_t RingStart(int64_t r) { return 1 + (r + 1) * kRingPoints; }
    std::vector<Point3D> vertices;
    std::vector<Face3> faces;
    std::optional<MeshCAD::FacePair> remaining;
};

TEST_F(StripUnfoldingTest, RimsAtDifferentNodesFoldTheStripJoinedPositionByPosition) {
    const RimmedHull hull = RimmedCloud();
    ASSERT_TRUE(Stitch(hull.cloud));
    const std::vector<MeshSelfCrossings::FacePair> pairs =
        MeshSelfCrossings::Pairs(vertices, faces);
    ASSERT_FALSE(pairs.empty());
    for (const auto& pair : pairs) {
        // Every crossing lies in the strip between the two rimmed rings.
        EXPECT_EQ((static_cast<int64_t>(pair.first) - kRingPoints) / (2 * kRingPoints), 2);
        EXPECT_EQ((static_cast<int64_t>(pair.second) - kRingPoints) / (2 * kRingPoints), 2);
    }
    EXPECT_TRUE(MeshCAD::FirstCrossing(vertices, faces).has_value());
}

TEST_F(StripUnfoldingTest, TheFoldedStripIsJoinedNodeToCorrespondingNode) {
    const RimmedHull hull = RimmedCloud();
    ASSERT_TRUE(Stitch(hull.cloud));
    const std::vector<Face3> asBefore = faces;
    ASSERT_TRUE(Build(hull.cloud, hull.corners));

    EXPECT_TRUE(IsClosedOrientedMesh(vertices, faces));
    EXPECT_EQ(MeshSelfCrossings::Problem(vertices, faces), std::nullopt);
    EXPECT_FALSE(MeshCAD::FirstCrossing(vertices, faces).has_value());
    ASSERT_EQ(faces.size(), asBefore.size());
    // Only the folded strip changed; the others, the caps' fans and strips included, are the same.
    for (int64_t r : {0, 1, 3}) {
        EXPECT_EQ(Strip(faces, r), Strip(asBefore, r)) << "strip " << r;
    }
    EXPECT_NE(Strip(faces, 2), Strip(asBefore, 2));
    // The rims are joined to each other on both sides, and so are the keel edges.
    const int64_t ringA = 1 + 2 * kRingPoints;
    const int64_t ringB = 1 + 3 * kRingPoints;
    EXPECT_TRUE(HasEdge(ringA + 10, ringB + 13));
    EXPECT_TRUE(HasEdge(ringA + kRingPoints - 10, ringB + kRingPoints - 13));
    EXPECT_TRUE(HasEdge(ringA + 50, ringB + 50));
    EXPECT_TRUE(HasEdge(ringA + 51, ringB + 51));
}

TEST_F(StripUnfoldingTest, TheJoinedStripIsItsOwnMirrorImage) {
    const RimmedHull hull = RimmedCloud();
    ASSERT_TRUE(Build(hull.cloud, hull.corners));
    // Mirror partners within a ring are positions j and n - j.
    const auto mirror = [](int64_t v) {
        const int64_t start = 1 + ((v - 1) / kRingPoints) * kRingPoints;
        return start + (kRingPoints - (v - start)) % kRingPoints;
    };
    std::set<std::set<int64_t>> strip;
    for (const Face3& f : Strip(faces, 2)) {
        strip.insert({f.idx0, f.idx1, f.idx2});
    }
    for (const std::set<int64_t>& face : strip) {
        std::set<int64_t> image;
        for (int64_t v : face) {
            image.insert(mirror(v));
        }
        EXPECT_TRUE(strip.count(image));
    }
}

// Corners are positions along a ring as the cloud gives it; a ring the builder had to turn into
// canonical order gives them no meaning there: its strip is joined as if it had no corners.
TEST_F(StripUnfoldingTest, CornersOfARingGivenInAnotherOrderAreNotUsed) {
    RimmedHull hull = RimmedCloud();
    // The last ring from its keel point on: the same ring, turned half way round.
    const auto ringBegin = hull.cloud.begin() + 1 + 2 * kRingPoints;
    std::rotate(ringBegin, ringBegin + kRingPoints / 2, ringBegin + kRingPoints);
    MeshCAD::RingCorners without = hull.corners;
    without[2].clear();
    ASSERT_TRUE(Build(hull.cloud, without));
    const std::vector<Face3> joinedWithout = faces;

    ASSERT_TRUE(Build(hull.cloud, hull.corners));
    EXPECT_EQ(faces, joinedWithout);
    EXPECT_NE(Strip(faces, 2), Strip(StitchedFaces(hull.cloud), 2));
    EXPECT_FALSE(remaining.has_value());
    EXPECT_TRUE(IsClosedOrientedMesh(vertices, faces));
    EXPECT_TRUE(CrossesNowhere(vertices, faces));
}

// The stern tip in the plane of the last ring, above its deck: the stern cap sticks out of the
// ring in that plane, and no joining of the strip between them keeps it off the cap. The mesh is
// told, not written.
TEST_F(StripUnfoldingTest, AMeshThatStillCrossesIsToldAndNotWritten) {
    RimmedHull hull = RimmedCloud();
    hull.cloud.back() = {0, 114, 215};
    EXPECT_FALSE(BuildForTheExports(hull));
    ASSERT_EQ(svc().messages.size(), 1u);
    EXPECT_EQ(svc().messages[0],
              "The hull mesh crosses itself at station 114 mm, so no mesh file was written.");
    EXPECT_TRUE(MeshCAD::FirstCrossing(vertices, faces).has_value());
}

TEST_F(StripUnfoldingTest, RingsWithoutFoldsKeepTheirStitching) {
    // The ordinary ring and the rimmed ring with its rim at the 10th node once more: no fold.
    RimmedHull hull = RimmedCloud();
    hull.cloud.erase(hull.cloud.begin() + 1 + 2 * kRingPoints, hull.cloud.end() - 1);
    hull.corners.pop_back();
    ASSERT_TRUE(Stitch(hull.cloud));
    const std::vector<Face3> asBefore = faces;
    ASSERT_TRUE(Build(hull.cloud, hull.corners));
    EXPECT_EQ(faces, asBefore);
    EXPECT_EQ(MeshSelfCrossings::Problem(vertices, faces), std::nullopt);
}

// A folding strip between a ring that has a waterline point and one that has none: the seam
// corners are matched all the same, and the strip crosses nowhere.
TEST_F(StripUnfoldingTest, RingsWithDifferentCornerCountsJoinTheirSeamCorners) {
    const RimmedHull hull =
        HullOf({{60, OrdinaryHalf()}, {100, RimAt10WithWaterline()}, {114, RimAt13()}});
    ASSERT_EQ(hull.corners[1].size(), 3u);
    ASSERT_EQ(hull.corners[2].size(), 2u);
    ASSERT_TRUE(Stitch(hull.cloud));
    ASSERT_TRUE(MeshCAD::FirstCrossing(vertices, faces).has_value());
    std::vector<Face3> cornerToCorner;
    MeshCAD::StitchCorresponding(cornerToCorner, vertices, RingStart(1), RingStart(2), kRingPoints,
                                 hull.corners[1], hull.corners[2],
                                 MeshCAD::GlobalCentroid(vertices));
    EXPECT_TRUE(HasEdgeIn(cornerToCorner, RingStart(1) + 10, RingStart(2) + 13));

    ASSERT_TRUE(Build(hull.cloud, hull.corners));
    EXPECT_TRUE(IsClosedOrientedMesh(vertices, faces));
    EXPECT_TRUE(CrossesNowhere(vertices, faces));
    EXPECT_TRUE(HasEdge(RingStart(1) + 10, RingStart(2) + 13));
    EXPECT_TRUE(HasEdge(RingStart(1) + kRingPoints - 10, RingStart(2) + kRingPoints - 13));
    // Deck joins deck and side joins side: no face reaches from the deck of one ring past the
    // seam corner of the other.
    const auto part = [](int64_t vertex, int64_t ring, int64_t corner) {
        const int64_t position = vertex - RingStart(ring);
        const int64_t fromTheTop = std::min(position, kRingPoints - position);
        return fromTheTop < corner ? -1 : fromTheTop > corner ? 1 : 0;
    };
    for (const Face3& f : Strip(faces, 2)) {
        int parts[2][2] = {};  // ring, deck or side
        for (int64_t v : {f.idx0, f.idx1, f.idx2}) {
            const int64_t ring = v < RingStart(2) ? 1 : 2;
            const int side = part(v, ring, ring == 1 ? 10 : 13);
            if (side != 0) {
                parts[ring - 1][side > 0] = 1;
            }
        }
        EXPECT_FALSE((parts[0][0] && parts[1][1]) || (parts[0][1] && parts[1][0]))
            << f.idx0 << " " << f.idx1 << " " << f.idx2;
    }
}

// The fold between the first two station rings, next to the strip from the bow cap.
TEST_F(StripUnfoldingTest, AFoldInTheFirstStripIsJoinedToo) {
    const RimmedHull hull = HullOf({{100, RimAt10()}, {114, RimAt13()}, {160, OrdinaryHalf()}});
    ASSERT_TRUE(Stitch(hull.cloud));
    ASSERT_TRUE(MeshCAD::FirstCrossing(vertices, faces).has_value());

    ASSERT_TRUE(Build(hull.cloud, hull.corners));
    EXPECT_TRUE(IsClosedOrientedMesh(vertices, faces));
    EXPECT_TRUE(CrossesNowhere(vertices, faces));
    EXPECT_TRUE(HasEdge(RingStart(0) + 10, RingStart(1) + 13));
}

// Halves whose seam corner is a needle: the deck climbs into it at almost the slope at which the
// side leaves it (0.08 degrees apart, and 1 degree), the corner at the 11th node of each, as at
// the bow of a deck dished below the seam.
Half NeedleAt40() {
    return SectionHalf({{{0, 316}, {15.84, 324.37}, {15.97, 326.92}},
                        {{15.97, 326.92}, {15.84, 324.30}, {15.03, 313.83}, {4, 250}}},
                       {11, 39});
}
Half NeedleAt80() {
    return SectionHalf({{{0, 308}, {27.31, 320.50}, {27.59, 324.44}},
                        {{27.59, 324.44}, {27.39, 320.69}, {26.30, 309.48}, {6, 250}}},
                       {11, 39});
}

// Two needles at the same node: joining them corner to corner is joining them position by
// position, whose deck and side triangles beside the needle pass through each other. The strip is
// joined by other diagonals and crosses nowhere.
TEST_F(StripUnfoldingTest, NeedleCornersAtTheSameNodeAreJoinedByOtherDiagonals) {
    const RimmedHull hull = HullOf({{40, NeedleAt40()}, {80, NeedleAt80()}});
    ASSERT_TRUE(Stitch(hull.cloud));
    const std::vector<Face3> stitched = faces;
    const std::vector<MeshSelfCrossings::FacePair> pairs =
        MeshSelfCrossings::Pairs(vertices, faces);
    ASSERT_FALSE(pairs.empty());
    for (const auto& pair : pairs) {
        EXPECT_EQ((static_cast<int64_t>(pair.first) - kRingPoints) / (2 * kRingPoints), 1);
    }
    std::vector<Face3> cornerToCorner;
    MeshCAD::StitchCorresponding(cornerToCorner, vertices, RingStart(0), RingStart(1), kRingPoints,
                                 hull.corners[0], hull.corners[1],
                                 MeshCAD::GlobalCentroid(vertices));
    EXPECT_EQ(CornerSets(cornerToCorner), CornerSets(Strip(stitched, 1)));

    ASSERT_TRUE(Build(hull.cloud, hull.corners));
    EXPECT_FALSE(remaining.has_value());
    EXPECT_TRUE(IsClosedOrientedMesh(vertices, faces));
    EXPECT_TRUE(CrossesNowhere(vertices, faces));
    EXPECT_NE(Strip(faces, 1), Strip(stitched, 1));
    for (int64_t r : {0, 2}) {
        EXPECT_EQ(Strip(faces, r), Strip(stitched, r)) << "strip " << r;
    }
}

// A needle at the 30th node of the first ring, pointing up where the bow cap's nodes run down:
// the strip from the bow cap folds position by position, and is joined again like any other.
TEST_F(StripUnfoldingTest, AFoldBesideTheBowCapIsJoinedToo) {
    const Half needle = SectionHalf(
        {{{0, 310}, {15.3, 316.2}, {15.97, 326.92}}, {{15.97, 326.92}, {15.5, 316}, {4, 250}}},
        {30, 20});
    const RimmedHull hull = HullOf({{40, needle}, {80, OrdinaryHalf()}});
    ASSERT_TRUE(Stitch(hull.cloud));
    const std::vector<Face3> stitched = faces;
    const auto inCapStrip = [](std::size_t f) { return f >= kRingPoints && f < 3 * kRingPoints; };
    const std::vector<MeshSelfCrossings::FacePair> pairs =
        MeshSelfCrossings::Pairs(vertices, faces);
    ASSERT_TRUE(std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) {
        return inCapStrip(pair.first) && inCapStrip(pair.second);
    }));

    ASSERT_TRUE(Build(hull.cloud, hull.corners));
    EXPECT_FALSE(remaining.has_value());
    EXPECT_TRUE(IsClosedOrientedMesh(vertices, faces));
    EXPECT_TRUE(CrossesNowhere(vertices, faces));
    EXPECT_NE(Strip(faces, 0), Strip(stitched, 0));
}

// A bow tip inside the hull between the rimmed rings: the bow cap's fan cuts through the strip
// that is joined again where it folds. The crossing told is the first of the mesh as it is left,
// and no file is written.
TEST_F(StripUnfoldingTest, ACrossingBesideAStripJoinedAgainIsTold) {
    RimmedHull hull = RimmedCloud();
    hull.cloud.front() = {0, 107, 218};
    ASSERT_TRUE(Build(hull.cloud, hull.corners));
    const std::optional<MeshCAD::FacePair> first = MeshCAD::FirstCrossing(vertices, faces);
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(remaining.has_value());
    EXPECT_EQ(remaining->first, first->first);
    EXPECT_EQ(remaining->second, first->second);
    EXPECT_NE(Strip(faces, 2), Strip(StitchedFaces(hull.cloud), 2));

    EXPECT_FALSE(BuildForTheExports(hull));
    ASSERT_EQ(svc().messages.size(), 1u);
    EXPECT_EQ(svc().messages[0],
              "The hull mesh crosses itself between the stations 100 and 114 mm, so no mesh file "
              "was written.");
}

// Five sound rings (the ordinary ones beside the caps), their nodes shaken by up to 0.5 to 5.5 mm:
// wherever the strips fold joined position by position, the mesh is joined so that it crosses
// nowhere, by the exact check. Some need the walk tried again a few dozen times, barring the
// triangles that crossed, the strips beside the caps most of all.
TEST_F(StripUnfoldingTest, FoldsBetweenShakenRingsAreJoinedSoThatTheyCrossNowhere) {
    std::mt19937_64 random(5);
    int folded = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const double most = 0.5 + trial % 6;
        std::uniform_real_distribution<double> shake(-most, most);
        std::vector<std::pair<double, Half>> rings = {{60, OrdinaryHalf()},
                                                      {100, RimAt10()},
                                                      {114, RimAt13()},
                                                      {130, RimAt10()},
                                                      {160, OrdinaryHalf()}};
        bool sound = true;
        for (auto& [station, half] : rings) {
            for (std::size_t k = 1; k + 1 < half.nodes.size(); ++k) {
                half.nodes[k].X = std::max(0.5, half.nodes[k].X + shake(random));
                half.nodes[k].Y += shake(random);
            }
            sound = sound && !SectionShape::Problem(half.nodes);
        }
        if (!sound) {
            continue;
        }
        const RimmedHull hull = HullOf(rings);
        ASSERT_TRUE(Stitch(hull.cloud));
        if (!MeshCAD::FirstCrossing(vertices, faces)) {
            continue;
        }
        ++folded;
        ASSERT_TRUE(Build(hull.cloud, hull.corners));
        EXPECT_FALSE(remaining.has_value()) << "trial " << trial;
        EXPECT_TRUE(CrossesNowhere(vertices, faces)) << "trial " << trial;
        EXPECT_TRUE(IsClosedOrientedMesh(vertices, faces)) << "trial " << trial;
    }
    EXPECT_GT(folded, 200);
}

}  // namespace
