#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "export/stations/RingKind.h"
#include "export/types3d/Face3.h"
#include "export/types3d/MeshRecords.h"
#include "platform/core/Point.h"
#include "polyline/PolylineG.h"

class EdgeRegistry;

// The closed hull triangle mesh: from the ring cloud (a bow tip, the station rings, a stern
// tip) to one closed, consistently wound, outward-facing indexed mesh with a flat oval cap at
// each end. A mesh is a vertex array of points and a face array of index triples (Face3).
//
// Every operation reports its own unexpected failures (error report, system-log line
// "Exception - MeshCAD.<operation>") and returns its default result.
namespace MeshCAD {

// --- The pipeline ------------------------------------------------------------------------------

// The numbers both mesh roads give the builder.
inline constexpr double kCapScaleAcross = 0.6;
inline constexpr double kCapScaleVertical = 0.4;
inline constexpr double kTolerance = 1e-6;

// For each station ring in cloud order, the positions along it (from its top centre-line point
// toward +X) of the nodes that correspond from ring to ring: where the outline's parts meet, the
// seam corner, the waterline point, the keel corner (PolylineG::criticalNuckIndices of the rings).
using RingCorners = std::vector<std::vector<int64_t>>;

// Two faces by their positions in the face array, the smaller first.
struct FacePair {
    int64_t first = 0;
    int64_t second = 0;
};

// What the builder is given to join again the strips whose faces cross (UnfoldFoldedStrips), and
// what it tells of the mesh it made.
struct StripJoining {
    RingCorners corners;                    // of the station rings, in cloud order
    std::optional<FacePair> firstCrossing;  // the pair of faces that still cross, first in order
};

// Fills the ring list and the ring cloud of an export kind (the meshes'); false when it failed
// and has reported why. The main window's ring cloud.
using RingCloudFill =
    std::function<bool(std::vector<PolylineG>& rings, std::vector<Point3D>& cloud, RingKind kind)>;

// The mesh of the STL and PLY exports. The extension is trimmed and given a leading "." when it
// lacks one; one that is not four characters long then gives nothing at once, with both arrays
// untouched. Otherwise: the ring cloud of the meshes, the closed mesh into the two arrays
// (BuildClosedMesh) and the Desktop path of the mesh file (MeshFilePath). Nothing when the ring
// cloud could not be made, the builder refused it, the mesh failed its check or there is no
// Desktop folder (each told once), so that no file is opened for a mesh that is not closed and
// outward or that has nowhere to go.
std::optional<std::string> TriangleMeshCreate(const std::string& extension,
                                              std::vector<Point3D>& vertices,
                                              std::vector<Face3>& faces,
                                              const RingCloudFill& fillRingCloud);

// The build steps of the three closed-mesh roads (STL, PLY, DXF): the builder with the numbers
// above, joining again with the corners of the ring list's rings the strips whose faces cross,
// OrientComponentsOutward, ClosedMeshProblem, then the crossing the builder found. False when the
// builder refused the cloud (it has reported why; the arrays are untouched), or the mesh is not
// closed and outward or crosses itself (one message names the fault; the arrays hold that mesh,
// which no road writes).
bool BuildClosedMesh(const std::vector<Point3D>& cloud, const std::vector<PolylineG>& rings,
                     std::vector<Point3D>& vertices, std::vector<Face3>& faces);

// The corners recorded in each ring of the list.
RingCorners CornersOf(const std::vector<PolylineG>& rings);

// What is wrong with a mesh that should be closed and face outward, in a few words; nothing
// when it is sound: every index inside the vertices, no face naming a vertex twice, every edge
// run by exactly two faces in opposite directions, one edge-connected piece, V - E + F = 2 over
// the vertices the faces use, no vertex that no face uses, and a positive signed volume. Linear
// in the faces but for one sort of their packed edge keys.
std::optional<std::string> ClosedMeshProblem(const std::vector<Point3D>& vertices,
                                             const std::vector<Face3>& faces);

// The winding repaired by parity, then every edge-connected component with a negative signed
// volume turned over.
void OrientComponentsOutward(const std::vector<Point3D>& vertices, std::vector<Face3>& faces);

// The Desktop path of a mesh file: the style-4 stamp, the design's "Name" and the extension,
// cleaned and shortened as the file helpers clean names (the extension is never cut). Nothing
// when the system gives no Desktop folder, told once by "Could not create file: <name>" (the
// file's name alone, as for a copy).
std::optional<std::string> MeshFilePath(const std::string& extension);

// --- The builder ---------------------------------------------------------------------------

// Cuts the cloud's interior points into rings (runs of equal rounded Y), requires every ring to
// hold the first ring's even number N >= 4 of points and to be symmetric about X = 0, brings
// each into canonical order, makes an oval cap (half-axes capScaleAcross and capScaleVertical
// times the end ring's mean spread in X and Z) in the plane of each tip and joins everything:
// vertices bow tip, bow cap, the rings, stern cap, stern tip; faces the bow fan, the strips
// between neighbours, the stern fan; every face facing away from the vertices' centroid, then
// made consistent and outward. Input it cannot use is reported in one error report, whose
// message says what is wrong ("Not enough points.", …), before either array is touched, and
// gives false. The fifth number is not read. Given a strip joining, every strip whose faces cross
// when joined position by position is joined again (UnfoldFoldedStrips, with the corners given
// for the station rings; the corners of a ring that had to be reordered into canonical order are
// not used), and the joining tells the first pair of faces that still cross.
bool BuildIndexedMesh_WithOvalCaps_EqualCounts_Symmetric(
    const std::vector<Point3D>& cloud, std::vector<Point3D>& vertices, std::vector<Face3>& faces,
    double capScaleAcross, double capScaleVertical, double xTolerance, double pairTolerance,
    double unused, StripJoining* joining = nullptr);

// Appends the 2n faces joining ring A (vertices a … a + n - 1) to ring B, each quad split so
// that the quads at positions i and n - 1 - i are mirror images, diagonals included.
void StitchQuadsSymmetric(std::vector<Face3>& faces, const std::vector<Point3D>& vertices,
                          int64_t a, int64_t b, int64_t n, const Point3D& reference);

// --- Strips that fold ------------------------------------------------------------------------

// Appends the 2n faces joining ring A to ring B so that the corresponding nodes (the two top
// centre-line points, the corners matched in order, the two keel points) are joined to each
// other: between two matched pairs the two runs are zipped by the share of its run each node
// stands at, and the -X half is the mirror image of the +X half. Corners matched one to one when
// both rings have as many, otherwise only the first and the last.
void StitchCorresponding(std::vector<Face3>& faces, const std::vector<Point3D>& vertices, int64_t a,
                         int64_t b, int64_t n, const std::vector<int64_t>& cornersA,
                         const std::vector<int64_t>& cornersB, const Point3D& reference);

// In the builder's face layout (n points a ring; one corner list per station ring, or none):
// one search over the whole mesh finds the strips whose faces cross (those beside the caps
// included). Each is joined again in the same place of the face array: node to corresponding node
// (StitchCorresponding) where both rings have corners, and where the strip then still crosses
// itself or the faces beside it, by the walk between matched corners of shortest diagonals, or
// else the one closest to node to corresponding node, that crosses neither (each try barring the
// triangles that crossed in the one before; first against the strip's own faces, then against
// those beside it as well). Every other strip stays as it is. The first pair of faces of the mesh
// that still cross, from that one search and a search around the strips joined again; nothing when
// none does.
std::optional<FacePair> UnfoldFoldedStrips(std::vector<Face3>& faces,
                                           const std::vector<Point3D>& vertices, int64_t n,
                                           const RingCorners& corners, const Point3D& reference);

// --- Faces that cross ------------------------------------------------------------------------

// Whether two faces pass through each other or fold onto each other: what they share, a corner or
// an edge, does not count. Decided with each face shrunk a millionth toward its centroid and a
// search for a direction along which the two lie apart.
bool FacesCross(const std::vector<Point3D>& vertices, const Face3& f, const Face3& g);
// The crossing pair of faces that comes first in face order (first < second); nothing when no
// two faces cross. Only faces whose boxes meet are compared (CrossingSearch).
std::optional<FacePair> FirstCrossing(const std::vector<Point3D>& vertices,
                                      const std::vector<Face3>& faces);

// --- Rings ---------------------------------------------------------------------------------

// n points of the ellipse about (centreX, centreZ) in the plane Y = stationY, from the top
// (position 0) round to the bottom (position n / 2), toward +X first when towardPlusX. An odd
// n is reported and gives nothing; n of 0 or less gives no points.
std::optional<std::vector<Point3D>> MakeEllipseRingXZ_TopAnchored(double centreX, double centreZ,
                                                                  double stationY, double halfAxisX,
                                                                  double halfAxisZ, int64_t n,
                                                                  bool towardPlusX);

// Rotates (and if need be reverses) the ring to start at its top midline point with a midline
// point at the half position, and tests the mirror pairs j and n - j; false when the ring
// cannot be brought there (the order reached so far stays).
bool EnsureRingSymmetryX0(std::vector<Point3D>& ring, double xTolerance, double pairTolerance);
// Brings the ring to start at its top midline point, with a midline point at the half
// position, running toward +X first.
bool NormalizeRingX0AndWinding(std::vector<Point3D>& ring, double xTolerance);
// The position of the highest point with |X| <= xTolerance (the lower position among equal
// heights); -1 when there is none.
int64_t FindTopMidlineIndex(const std::vector<Point3D>& ring, double xTolerance);
// Whether the point at n / 2 lies on the midline.
bool IsMidlineBottomAtHalf(const std::vector<Point3D>& ring, double xTolerance, int64_t n);
// The ring starting at the old position start (wrapped); a start of 0 or less changes nothing.
void RotateRingToStart(std::vector<Point3D>& ring, int64_t start);
void ReverseRing(std::vector<Point3D>& ring);

// --- Point and vector helpers ----------------------------------------------------------------

void AppendPoints(std::vector<Point3D>& destination, const std::vector<Point3D>& source);
// The mean point; NaN coordinates for an empty list.
Point3D Centroid(const std::vector<Point3D>& points);
Point3D GlobalCentroid(const std::vector<Point3D>& points);
// Mean |X - centreX| (|Z - centreZ|); NaN for an empty list.
double AvgAbsX(const std::vector<Point3D>& points, double centreX);
double AvgAbsZ(const std::vector<Point3D>& points, double centreZ);
Point3D SubP(const Point3D& p, const Point3D& q);
Point3D Cross(const Point3D& u, const Point3D& v);
// V at unit length; the zero vector as it is.
Point3D Normalize(const Point3D& v);
// The unit normal of A, B, C by the right-hand rule; zero for collinear corners.
Point3D FaceNormal(const Point3D& a, const Point3D& b, const Point3D& c);
// Appends (a, b, c), or (a, c, b) when that normal points toward the reference point (a
// negative dot product with the triangle's centroid minus the reference). An index outside the
// vertices is reported and appends nothing.
void AddOutwardFace(std::vector<Face3>& faces, const std::vector<Point3D>& vertices, int64_t a,
                    int64_t b, int64_t c, const Point3D& reference);

// --- Orientation -----------------------------------------------------------------------------

// The key of the edge between two vertices, the same in either direction: both indices packed
// into 64 bits (the smaller first). Indices outside the 32-bit range raise
// OutOfBoundsException.
uint64_t EdgeKey(int64_t a, int64_t b);
// Registers the edge a -> b of the face under its key, after the records already there.
void AddEdge(EdgeRegistry& registry, int64_t face, int64_t a, int64_t b);
// Makes every connected piece wind consistently with its lowest-indexed face: a face reached
// across an edge that it runs in the same direction as the face it is reached from is turned
// over. Adds the number of faces turned over to flipCount.
void OrientFacesByAdjacency(std::vector<Face3>& faces, int64_t& flipCount);
// The sum of a . (b x c) / 6 over all faces: the enclosed volume, positive facing outward.
double SignedVolume(const std::vector<Face3>& faces, const std::vector<Point3D>& vertices);
// The adjacency pass, then every face turned over when the mesh's signed volume is negative.
void OrientAndEnsureOutward(const std::vector<Point3D>& vertices, std::vector<Face3>& faces,
                            int64_t& flipCount, bool& allReversed);

// --- Components --------------------------------------------------------------------------------

// The signed volume of the listed faces (an index listed twice counts twice).
double MeshSignedVolume_Face3(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces,
                              const std::vector<int64_t>& list);
// Turns every listed face over (one listed twice ends as it began).
void MeshFlipFacesInList(std::vector<Face3>& faces, const std::vector<int64_t>& list);
// One record per face: the faces met across each shared edge and whether the two run it in the
// same direction; an edge of three or more faces links its first face with each later one.
void BuildFaceAdjacency_Face3(const std::vector<Face3>& faces, std::vector<FaceAdj>& adjacency);
// The edge-connected components in the order of their lowest face, each breadth-first.
void GetFaceComponents(const std::vector<FaceAdj>& adjacency,
                       std::vector<FaceComponent>& components);
// Turns over, component by component, every face whose winding disagrees with the face through
// which it is first reached; the lowest face of each component keeps its winding. The number of
// faces turned over.
int64_t MeshRepair_OrientByParity_Face3(std::vector<Face3>& faces,
                                        const std::vector<Point3D>& vertices);

}  // namespace MeshCAD
