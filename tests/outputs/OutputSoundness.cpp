/*
 * Checks every output of the open design in turn: the underwater table, sections at fixed and
 * seeded stations, and closed meshes at three fixed details and a seeded one. It also checks both
 * point clouds and the three grid files. Problem pairs each output with its check and runs them
 * through checked. That clears the test services' messages, error reports and log lines, and after
 * a passing check reports anything the output showed. The first fault ends the run. The seed
 * varies stations, segment counts, details and grid spans. The checks read the design through
 * App::Kavra and hull tables such as Hy and UWXS, which OpenAsStartUp fills.
 */
#include "outputs/OutputSoundness.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "design/ControlPointDefaults.h"
#include "design/OpenDesign.h"
#include "export/grid/GridFileFrame.h"
#include "export/mesh/MeshCAD.h"
#include "export/pointcloud/RingPointCloud.h"
#include "export/pointcloud/ScatteredPointCloud.h"
#include "hull/HullModules.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "hull/underwater/UWXS.h"
#include "hull/underwater/UWXSHeldArea.h"
#include "outputs/ClosedMeshInvariants.h"
#include "outputs/MeshSelfCrossings.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/TimedMessage.h"
#include "section/SectionBuilder.h"
#include "section/SectionShape.h"
#include "section/SectionUnderwaterArea.h"
#include "support/TestServices.h"

namespace OutputSoundness {

namespace {

using Problem_ = std::optional<std::string>;

// Details of the coarsest, middle and finest closed mesh, checked on every seed.
constexpr int64_t kMeshDetails[] = {0, 50, 100};
constexpr int64_t kCoarsestDetail = 0;
// How many stations the seed spreads along the hull for the section checks.
constexpr int64_t kSpreadStations = 40;
// The grid files' station interval is the length divided by this.
constexpr int64_t kGridStations = 12;

int64_t designLength() {
    return App::Kavra.riValue("Length");
}

std::string at(int64_t station) {
    return "station " + std::to_string(station) + " mm";
}

bool finite(double value) {
    return std::isfinite(value);
}
bool finite(const Point3D& p) {
    return finite(p.X) && finite(p.Y) && finite(p.Z);
}
template <class Points>
bool allFinite(const Points& points) {
    for (const auto& p : points) {
        if (!finite(p)) {
            return false;
        }
    }
    return true;
}

// Every station in the table must have a finite exit angle, and each station strictly between
// Enter and Leave must hold the area asked of it.
Problem_ underwaterTable() {
    for (std::size_t p = 0; p < UWXS::acUWA.size(); ++p) {
        if (!finite(UWXS::acUWA[p].exitAng)) {
            return "the exit angle at " + at(static_cast<int64_t>(p)) + " is not a number";
        }
    }
    const int64_t leave = App::Kavra.riValue("Leave");
    for (int64_t p = App::Kavra.riValue("Enter") + 1; p < leave; ++p) {
        const UWXS::AreaHeld area = UWXS::HeldArea(p);
        if (!area.holds) {
            return "the underwater section at " + at(p) + " holds " + std::to_string(area.held) +
                   " of " + std::to_string(area.asked) + " mm2";
        }
    }
    return std::nullopt;
}

bool isHullEnd(int64_t station) {
    return station == 0 || station == designLength();
}

// The cached section of the view, the prints and the grid files, and the near-equally spaced one
// of the 3-D files.
Problem_ section(SectionBuilder& builder, int64_t station, int64_t segments) {
    // The cached slot is filled and checked first; the spaced section is then built by
    // SpacedSectionProblem on its own, apart from the cache.
    builder.FillPolylineAtIndex(station);
    const std::vector<Point>& nodes = builder.apyRight[static_cast<std::size_t>(station)].nodes();
    if (Problem_ problem = CachedSectionProblem(nodes, station)) {
        return "the section at " + at(station) + ": " + *problem;
    }
    if (Problem_ problem = SpacedSectionProblem(station, segments)) {
        return "the spaced section of " + std::to_string(segments) + " segments at " + at(station) +
               ": " + *problem;
    }
    return std::nullopt;
}

// The ends, the ends of the underwater span, and stations spread along the hull from the seed.
Problem_ sections(SectionBuilder& builder, uint64_t seed) {
    const int64_t length = designLength();
    const int64_t enter = App::Kavra.riValue("Enter");
    const int64_t leave = App::Kavra.riValue("Leave");
    // Stations on both sides of each end and of Enter and Leave; Enter - 1 or Leave + 1 may fall
    // off the hull and are skipped below.
    std::vector<int64_t> stations = {0,         1,         enter - 1,  enter,
                                     enter + 1, enter + 2, leave - 2,  leave - 1,
                                     leave,     leave + 1, length - 1, length};
    for (int64_t i = 0; i < kSpreadStations; ++i) {
        // Even fortieths of the length, shifted by seed % 997 / 40 mm. For length 5000 and seed
        // 1234 the offset is 237, giving stations 5, 130, … 4880.
        stations.push_back((i * length + static_cast<int64_t>(seed % 997)) / kSpreadStations);
    }
    // From 8 to 207 segments, the same count at every station.
    const int64_t segments = 8 + static_cast<int64_t>(seed % 200);
    for (int64_t station : stations) {
        if (station >= 0 && station <= length) {
            if (Problem_ problem = section(builder, station, segments)) {
                return problem;
            }
        }
    }
    return std::nullopt;
}

// Both ring outputs build their sections with the near-equally spaced builder, as the spaced
// sections above do.
RingPointCloud::Request ringRequest(RingKind kind, int64_t detail) {
    return {kind, detail, &SectionBuilder::CreateRtPolyApproxEqual};
}

// A ring is the right half and its mirror image: the right half must hold together as a section.
Problem_ rings(const std::vector<PolylineG>& rings) {
    for (const PolylineG& ring : rings) {
        const std::vector<Point>& nodes = ring.nodes();
        // The first (n + 2) / 2 nodes: 5 of 9, 6 of 10.
        const std::vector<Point> half(nodes.begin(), nodes.begin() + (nodes.size() + 2) / 2);
        if (auto shape = SectionShape::Problem(half)) {
            return "a ring: " + *shape;
        }
    }
    return std::nullopt;
}

// Makes the rings and cloud at the detail and checks each ring's right half. It then builds the
// closed mesh and judges it by the independent invariants, by the exact self-crossing test and for
// finite vertices, naming the detail in any fault.
Problem_ closedMesh(TestServices& services, int64_t detail) {
    const std::string output = "the closed mesh at detail " + std::to_string(detail);
    std::vector<PolylineG> ringList;
    std::vector<Point3D> cloud;
    int64_t facets = 0;
    if (!RingPointCloud::FillRingPointCloud(ringList, cloud, ringRequest(RingKind::Meshes, detail),
                                            facets)) {
        return output + ": its ring cloud could not be made";
    }
    if (Problem_ problem = rings(ringList)) {
        return output + ", " + *problem;
    }
    std::vector<Point3D> vertices;
    std::vector<Face3> faces;
    if (!MeshCAD::BuildClosedMesh(cloud, ringList, vertices, faces)) {
        // The builder's or the check's own message says why.
        return Shown(services, output).value_or(output + " could not be built");
    }
    // The build has passed the exports' own check; this one is reached by other means.
    if (auto problem = ClosedMeshInvariants::Problem(vertices, faces)) {
        return output + ": " + *problem;
    }
    if (auto problem = MeshSelfCrossings::Problem(vertices, faces)) {
        return output + " crosses itself: " + *problem;
    }
    if (!allFinite(vertices)) {
        return output + " has a vertex that is not a number";
    }
    return std::nullopt;
}

Problem_ ringCloud(uint64_t seed) {
    // Detail 0 to 100, apart from the mesh detail that Problem takes from seed / 101.
    const auto detail = static_cast<int64_t>(seed % 101);
    std::vector<PolylineG> ringList;
    std::vector<Point3D> points;
    int64_t facets = 0;
    const std::string output = "the ring point cloud at detail " + std::to_string(detail);
    if (!RingPointCloud::FillRingPointCloud(ringList, points,
                                            ringRequest(RingKind::PointClouds, detail), facets)) {
        return output + " could not be made";
    }
    if (points.empty() || !allFinite(points)) {
        return output + " is empty or has a point that is not a number";
    }
    // A cloud that was made is further judged by its rings' right halves, like the mesh.
    return rings(ringList);
}

Problem_ scatteredCloud() {
    // At the coarsest slider detail, with the spaced section builder and a notice window that
    // shows nothing.
    const ScatteredPointCloud::Request request{
        ScatteredPointCloud::SliderDetailEffectsPtCloud(kCoarsestDetail),
        &SectionBuilder::CreateRtPolyApproxEqual,
        [](const std::string&, const std::string&, bool, int64_t) {}};
    const std::optional<std::vector<Point3D>> cloud =
        ScatteredPointCloud::CalcRandomPointCloud(request);
    if (!cloud || cloud->empty()) {
        return std::string("the scattered point cloud could not be made");
    }
    const auto length = static_cast<double>(designLength());
    for (const Point3D& p : *cloud) {
        // Y runs along the hull, so every point must lie between station 0 and the length.
        if (!finite(p) || p.Y < 0 || p.Y > length) {
            return std::string("the scattered point cloud has a point off the hull");
        }
    }
    return std::nullopt;
}

// A field of a grid file is a word or a finite number: a number the formatter could not write
// shows as a word of its own, "nan" or "inf".
bool soundField(const std::string& field) {
    // strtod takes the field as one number only when end reaches its last character. strtod also
    // reads "nan" and "inf", so such a field fails as not finite.
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    if (!field.empty() && end == field.c_str() + field.size()) {
        return finite(value);
    }
    // Otherwise each space-separated word is looked at: "Station -INF" fails on "inf" after
    // lowering and dropping the minus, while "Station 12" or an empty field passes.
    std::size_t start = 0;
    while (start < field.size()) {
        const std::size_t stop = std::min(field.find(' ', start), field.size());
        std::string word = field.substr(start, stop - start);
        std::transform(word.begin(), word.end(), word.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (word.starts_with('-')) {
            word.erase(0, 1);
        }
        if (word == "nan" || word == "inf" || word == "infinity") {
            return false;
        }
        start = stop + 1;
    }
    return true;
}

Problem_ gridText(TestServices& services, SectionBuilder& builder, GridKind kind,
                  const GridSpan& span, int64_t step) {
    // Builds the grid file from the design's name, length and seam heights at bow and stern, over
    // the given span and step. It fails on any logged line that mentions something left out, and
    // on any tab- or newline-separated field that soundField rejects.
    GridFileRequest request;
    request.kind = kind;
    request.design = {App::Kavra.rsValue("Name"), App::Kavra.rdValue("Length"),
                      App::Kavra.rdValue("SeamHtBow"), App::Kavra.rdValue("SeamHtStern")};
    request.span = span;
    const GridSource source{builder, GridHullTables::FromHy(), step};
    std::vector<std::string> lines;
    const std::string text = GridFileFrame::Text(request, source, "Grid.txt", lines);
    const std::string output = "the grid file of kind " + std::to_string(static_cast<int>(kind));
    // logLines was cleared by checked before the grid files, so only lines logged since then are
    // searched.
    for (const std::string& line : services.logLines) {
        if (line.find("left out") != std::string::npos) {
            return output + " has a hole: " + line;
        }
    }
    std::size_t start = 0;
    // Compared with <= so that the text after the last separator is checked too, an empty field
    // when the text ends in a newline; start passes the size only after that field.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of("\t\n", start), text.size());
        const std::string field = text.substr(start, end - start);
        if (!soundField(field)) {
            return output + " has the field \"" + field + "\"";
        }
        start = end + 1;
    }
    return std::nullopt;
}

Problem_ gridTexts(TestServices& services, SectionBuilder& builder, uint64_t seed) {
    const int64_t length = designLength();
    // At least 1 mm, even when the design is shorter than 12 mm; 5000 mm gives 416.
    const int64_t interval = std::max<int64_t>(1, length / kGridStations);
    // First station 1 to 13 and last length - 1, so the grid never starts or ends on a hull end.
    const GridSpan span{1 + static_cast<int64_t>(seed % 13), length - 1, interval};
    const int64_t step = 1 + static_cast<int64_t>(seed % 20);
    for (GridKind kind : {GridKind::XYPairs, GridKind::XOnYGrid, GridKind::YOnXGrid}) {
        if (Problem_ problem = gridText(services, builder, kind, span, step)) {
            return problem;
        }
    }
    return std::nullopt;
}

// Runs one output's check and then looks for anything it showed.
Problem_ checked(TestServices& services, const std::string& output,
                 const std::function<Problem_()>& check) {
    // Cleared before each output so that what Shown finds afterwards belongs to that output.
    services.messages.clear();
    services.errorReports.clear();
    services.logLines.clear();
    if (Problem_ problem = check()) {
        return problem;
    }
    // Reached only when the check itself found nothing.
    return Shown(services, output);
}

}  // namespace

// A message outranks an error report, and only the first of each is given; a report is cut to 200
// characters.
std::optional<std::string> Shown(TestServices& services, const std::string& where) {
    if (!services.messages.empty()) {
        return where + " showed the message: " + services.messages.front();
    }
    if (!services.errorReports.empty()) {
        return where + " reported: " + services.errorReports.front().substr(0, 200);
    }
    return std::nullopt;
}

std::optional<std::string> CachedSectionProblem(const std::vector<Point>& nodes, int64_t station) {
    if (nodes.empty()) {
        return std::string("it is empty");
    }
    // At the two hull ends the shape and keel tests are skipped; there the section needs only
    // nodes and a matching underwater area.
    const bool end = isHullEnd(station);
    if (auto shape = end ? std::nullopt : SectionShape::Problem(nodes)) {
        return shape;
    }
    // smS is divided by 100 to meet the nodes' millimetres: 25000 gives 250 mm. The keel, the last
    // node, must lie strictly below it.
    const double seam = static_cast<double>(Hy::smS[static_cast<std::size_t>(station)]) / 100;
    if (!end && nodes.back().Y >= seam) {
        return "its keel (" + formatNumber(nodes.back().Y, "0.##") + " mm) lies above its seam (" +
               formatNumber(seam, "0.##") + " mm)";
    }
    // A mismatch carries the area the drawn nodes hold below the waterline and the area the
    // underwater solver found.
    if (auto mismatch = SectionUnderwaterArea::CompareAt(nodes, station)) {
        return "it holds " + formatNumber(mismatch->drawn, "0.###") +
               " mm2 below the waterline where the solved section holds " +
               formatNumber(mismatch->solved, "0.###") + " mm2";
    }
    return std::nullopt;
}

std::optional<std::string> SpacedSectionProblem(int64_t station, int64_t segments) {
    const auto spaced = SectionBuilder::CreateRtPolyApproxEqual(station, segments);
    // A hull end is a single node; elsewhere 8 segments give 10 nodes.
    const std::size_t expected = isHullEnd(station) ? 1u : static_cast<std::size_t>(segments + 2);
    // When no section is built, it is reported as 0 nodes.
    if (!spaced || spaced->nodes().size() != expected) {
        return "it has " + std::to_string(spaced ? spaced->nodes().size() : 0) + " nodes, not " +
               std::to_string(expected);
    }
    return SectionShape::Problem(spaced->nodes());
}

void OpenAsStartUp(const nlohmann::ordered_json& design) {
    // A program opens one design; the hull tables of one opened before must not carry over.
    HullModules::Reset();
    // A fresh KayakInfo drops every value of the design before; the new one is copied in, and its
    // missing control points are added.
    App::Kavra = KayakInfo();
    App::Kavra.KD = design;
    ControlPointDefaults::AddMissing(App::Kavra.KD);
    // The curves, hull tables and underwater sections are then filled in this order, the
    // underwater solve last.
    Pyl::Initialize();
    Hy::FillAll();
    Pyl::UpdateAncillaryDataAllPolylines();
    UWXS::SolveAllStations();
}

std::optional<std::string> Problem(TestServices& services, uint64_t seed) {
    // The patience notice before a long ring cloud is the application's self-closing window, not
    // a message the builder must answer.
    const TimedMessage::Window previous = TimedMessage::window;
    TimedMessage::window = [](const std::string&, const std::string&, bool, int64_t) {};
    // One builder, its slots sized to the length, serves both the sections and the grid files.
    SectionBuilder builder;
    builder.CreateSlots(designLength());
    // Run in this order. The mesh at the seed's detail uses seed / 101 % 101, so seed 12345 gives
    // detail 21 here and 23 for the ring cloud.
    const std::vector<std::pair<std::string, std::function<Problem_()>>> outputs = {
        {"the underwater table", [] { return underwaterTable(); }},
        {"the sections", [&] { return sections(builder, seed); }},
        {"the coarsest closed mesh", [&] { return closedMesh(services, kMeshDetails[0]); }},
        {"the middle closed mesh", [&] { return closedMesh(services, kMeshDetails[1]); }},
        {"the finest closed mesh", [&] { return closedMesh(services, kMeshDetails[2]); }},
        {"the closed mesh at the seed's detail",
         [&] { return closedMesh(services, static_cast<int64_t>(seed / 101 % 101)); }},
        {"the ring point cloud", [&] { return ringCloud(seed); }},
        {"the scattered point cloud", [] { return scatteredCloud(); }},
        {"the grid files", [&] { return gridTexts(services, builder, seed); }},
    };
    Problem_ problem;
    for (const auto& [output, check] : outputs) {
        if ((problem = checked(services, output, check))) {
            break;
        }
    }
    // Restored both when a fault stopped the loop and when every output passed.
    TimedMessage::window = previous;
    return problem;
}

}  // namespace OutputSoundness
