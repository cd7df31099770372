// Times the closed hull mesh of the finest export (detail 100) of the built-in 5000 mm design:
// building it from its ring cloud (the builder, the parity repair and the per-component outward
// flip), writing it as ASCII PLY (with vertex normals, 6 decimals), as DXF 3DFACEs and as ASCII
// STL (6 decimals), and the whole road of the "STL Mesh" button: stations, sections, rings,
// mesh and file. The build is also timed on synthetic hulls of elliptic rings, as many rings and
// nodes as the finest export and ten times the nodes or the rings, to show how its cost grows.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "export/mesh/MeshCAD.h"
#include "export/pointcloud/RingPointCloud.h"
#include "export/writers/MeshDXF.h"
#include "export/writers/MeshPLY.h"
#include "export/writers/MeshSTL.h"
#include "outputs/BenchDesign.h"
#include "section/SectionBuilder.h"
#include "support/TestServices.h"

namespace {

constexpr int64_t kFinestDetail = 100;

// The design, its ring cloud and its mesh, made once for all benchmarks.
struct Hull {
    Hull() {
        auto fresh = std::make_unique<TestServices>();
        fresh->homeFolder = home.path().toStdString();
        notices = fresh.get();
        installServices(std::move(fresh));
        OpenHullModel(5000);
        int64_t facets = 0;
        RingPointCloud::FillRingPointCloud(
            rings, cloud,
            {RingKind::Meshes, kFinestDetail, &SectionBuilder::CreateRtPolyApproxEqual}, facets);
        MeshCAD::BuildClosedMesh(cloud, rings, vertices, faces);
    }

    bool clean() const { return notices->errorReports.empty() && notices->messages.empty(); }

    QTemporaryDir home;
    TestServices* notices = nullptr;
    std::vector<PolylineG> rings;
    std::vector<Point3D> cloud;
    std::vector<Point3D> vertices;
    std::vector<Face3> faces;
};

Hull& hull() {
    static Hull h;
    return h;
}

void BM_MeshBuild(benchmark::State& state) {
    Hull& h = hull();
    std::vector<Point3D> vertices;
    std::vector<Face3> faces;
    for (auto _ : state) {
        MeshCAD::BuildClosedMesh(h.cloud, h.rings, vertices, faces);
        benchmark::DoNotOptimize(faces.data());
    }
    if (!h.clean() || faces.empty()) {
        state.SkipWithError("the mesh was refused");
    }
    state.counters["vertices"] = static_cast<double>(vertices.size());
    state.counters["faces"] = static_cast<double>(faces.size());
}

// A hull of elliptic rings along 5000 mm, widest amidships, in the canonical order the ring cloud
// gives them (the top centre-line point first, then down the +X side), between two tips.
std::vector<Point3D> SyntheticCloud(int64_t ringPoints, int64_t rings) {
    constexpr double kLength = 5000;
    constexpr double kPi = 3.14159265358979;
    std::vector<Point3D> cloud{{0, 0, 330}};
    cloud.reserve(static_cast<std::size_t>(ringPoints * rings + 2));
    for (int64_t r = 0; r < rings; ++r) {
        const double station =
            std::round(kLength * static_cast<double>(r + 1) / static_cast<double>(rings + 1));
        const double fullness = std::sin(kPi * station / kLength);
        for (int64_t i = 0; i < ringPoints; ++i) {
            const double angle = 2 * kPi * static_cast<double>(i) / static_cast<double>(ringPoints);
            cloud.push_back({290 * fullness * std::sin(angle), station,
                             200 + 150 * fullness * std::cos(angle)});
        }
    }
    cloud.push_back({0, kLength, 180});
    return cloud;
}

void BM_MeshBuildSynthetic(benchmark::State& state) {
    hull();  // the services
    const std::vector<Point3D> cloud = SyntheticCloud(state.range(0), state.range(1));
    const std::vector<PolylineG> rings(static_cast<std::size_t>(state.range(1)));
    std::vector<Point3D> vertices;
    std::vector<Face3> faces;
    bool built = true;
    for (auto _ : state) {
        built = MeshCAD::BuildClosedMesh(cloud, rings, vertices, faces) && built;
        benchmark::DoNotOptimize(faces.data());
    }
    if (!built || !hull().clean()) {
        state.SkipWithError("the mesh was refused");
    }
    state.counters["faces"] = static_cast<double>(faces.size());
}

// The search for crossing faces alone, over the synthetic hull's closed mesh.
void BM_CrossingSearchSynthetic(benchmark::State& state) {
    hull();  // the services
    const std::vector<Point3D> cloud = SyntheticCloud(state.range(0), state.range(1));
    std::vector<Point3D> vertices;
    std::vector<Face3> faces;
    MeshCAD::BuildClosedMesh(
        cloud, std::vector<PolylineG>(static_cast<std::size_t>(state.range(1))), vertices, faces);
    bool crossing = false;
    for (auto _ : state) {
        crossing = MeshCAD::FirstCrossing(vertices, faces).has_value() || crossing;
    }
    if (crossing || faces.empty()) {
        state.SkipWithError("the mesh crosses itself");
    }
    state.counters["faces"] = static_cast<double>(faces.size());
}

// One writer to a file in a temporary Desktop; the rate counts the bytes of the file. A writer
// never replaces a file, so each one written is removed before the next.
template <class Write>
void timeWriter(benchmark::State& state, const std::string& name, Write write) {
    Hull& h = hull();
    const std::string path = h.home.path().toStdString() + "/" + name;
    bool written = true;
    qint64 bytes = 0;
    for (auto _ : state) {
        const std::optional<std::string> file = write(h, path);
        written = written && file == path;
        if (file) {
            bytes = QFileInfo(QString::fromStdString(*file)).size();
            QFile::remove(QString::fromStdString(*file));
        }
    }
    if (!written || !h.clean()) {
        state.SkipWithError("the file was not written");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_WritePLY(benchmark::State& state) {
    timeWriter(state, "hull.ply", [](Hull& h, const std::string& path) {
        int64_t memo = 1;
        return MeshCAD::WritePLY_TriangleMesh(h.vertices, h.faces, path, true, 6, memo);
    });
}

void BM_WriteDXF(benchmark::State& state) {
    timeWriter(state, "hull.dxf", [](Hull& h, const std::string& path) {
        int64_t memo = 1;
        return MeshCAD::WriteDXF_3DFaceFromIndexedMesh(h.vertices, h.faces, path, "KAYAK", memo);
    });
}

void BM_WriteSTL(benchmark::State& state) {
    timeWriter(state, "hull.stl", [](Hull& h, const std::string& path) {
        int64_t memo = 1;
        std::string error;
        return MeshCAD::WriteSTL_TriangleMesh_ASCII(h.vertices, h.faces, path, 6, "STL_Mesh", error,
                                                    memo);
    });
}

// What a press of "STL Mesh" does after reading the keys: the stations and the sections of the
// ring cloud, the closed mesh and the file on the Desktop.
void BM_StlButtonRoad(benchmark::State& state) {
    Hull& h = hull();
    const MeshCAD::RingCloudFill fill = [](std::vector<PolylineG>& rings,
                                           std::vector<Point3D>& cloud, RingKind kind) {
        int64_t facets = 0;
        return RingPointCloud::FillRingPointCloud(
            rings, cloud, {kind, kFinestDetail, &SectionBuilder::CreateRtPolyApproxEqual}, facets);
    };
    bool written = true;
    for (auto _ : state) {
        std::vector<Point3D> vertices;
        std::vector<Face3> faces;
        const std::optional<std::string> file =
            MeshCAD::TriangleMeshCreate(".stl", vertices, faces, fill);
        int64_t memo = 1;
        std::string error;
        const std::optional<std::string> stl =
            MeshCAD::WriteSTL_TriangleMesh_ASCII(vertices, faces, file, 6, "STL_Mesh", error, memo);
        written = written && stl;
        if (stl) {
            QFile::remove(QString::fromStdString(*stl));
        }
    }
    if (!written || !h.clean()) {
        state.SkipWithError("the STL file was not written");
    }
}

BENCHMARK(BM_MeshBuild)->Unit(benchmark::kMillisecond);
// The finest export's rings and nodes, ten times the nodes of a ring, ten times the rings.
BENCHMARK(BM_MeshBuildSynthetic)
    ->Args({126, 127})
    ->Args({1260, 127})
    ->Args({126, 1270})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossingSearchSynthetic)
    ->Args({126, 127})
    ->Args({1260, 127})
    ->Args({126, 1270})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePLY)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDXF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSTL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StlButtonRoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
