// DXF texts of the sample design's bulkheads, read back by an independent DXF reader (ezdxf).
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DXFTestSupport.h"
#include "design/OpenDesign.h"
#include "export/stations/DXF.h"
#include "hull/outline/XSM.h"
#include "section/SectionBuilder.h"
#include "outputs/BenchDesign.h"
#include "support/TestEnvironment.h"

namespace {

// What ezdxf finds in a file after recovering and auditing it: the number of 3DFACE entities,
// the number of errors of the recovery and of a second audit, and the drawing extents of the
// header ("-" when it has none).
const char* const kReadBack = R"(
import sys
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
faces = doc.modelspace().query('3DFACE')
audit = doc.audit()
def corner(name):
    if name not in doc.header:
        return '-'
    return ','.join(f'{v:.3f}' for v in doc.header[name])
print(len(faces), len(auditor.errors), len(audit.errors), corner('$EXTMIN'), corner('$EXTMAX'))
for e in list(auditor.errors) + list(audit.errors):
    print(e.message, file=sys.stderr)
)";

bool ReaderInstalled() {
    static const bool installed = [] {
        QProcess python;
        python.start("/usr/bin/python3", {"-c", "import ezdxf"});
        return python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit &&
               python.exitCode() == 0;
    }();
    return installed;
}

std::string ReadBack(const std::string& path) {
    QProcess python;
    python.start("/usr/bin/python3", {"-c", kReadBack, QString::fromStdString(path)});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        return "ezdxf failed: " + python.readAllStandardError().toStdString();
    }
    const std::string errors = python.readAllStandardError().toStdString();
    return python.readAllStandardOutput().trimmed().toStdString() +
           (errors.empty() ? "" : " | " + errors);
}

std::string Fixed3(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

// The sample design's hull, its bulkheads from the 3-D station object and the half section of
// each, resampled to one node count (from the deck on the centre line to the keel).
class SampleBulkheadsTest : public ServicesTest {
  protected:
    static constexpr int64_t kSegments = 43;

    void SetUp() override {
        ServicesTest::SetUp();
        // Like the STL and PDF read-backs, a missing reader fails rather than skips: the set-up
        // installs all three, so a green run always means the files were read back.
        ASSERT_TRUE(ReaderInstalled())
            << "The DXF reader ezdxf is not installed (Debian package python3-ezdxf, which "
               "scripts/setup.sh installs).";
        OpenHullModel(5000);
        dxf.AccuracyImplemented(50);
        dxf.BulkheadPositionsGenerate(dxf.bulkGap * 10);
        dxf.zEnter = App::Kavra.riValue("Enter");
        dxf.zLeave = App::Kavra.riValue("Leave");
        dxf.PrepareBulkhead();
        double top = 0;
        for (int64_t station : dxf.bulkLoc) {
            const auto section = SectionBuilder::CreateRtPolyApproxEqual(station, kSegments);
            ASSERT_TRUE(section) << station;
            outlines.push_back(section->nodes());
            for (const Point& p : outlines.back()) {
                top = std::max(top, p.Y);
            }
        }
        App::Kavra.approxMaxDeckHt = static_cast<int64_t>(top);  // as the profile view sets it
    }
    void TearDown() override {
        XSM::Reset();
        App::Kavra = KayakInfo();
        ServicesTest::TearDown();
    }

    // The faces between neighbouring bulkheads as the strip builds them: X along the hull.
    std::vector<Face3D> StripFaces(std::vector<Point3D>& points) const {
        std::vector<Face3D> faces;
        for (std::size_t b = 0; b + 1 < outlines.size(); ++b) {
            const auto a = static_cast<double>(dxf.bulkLoc[b]);
            const auto c = static_cast<double>(dxf.bulkLoc[b + 1]);
            const std::vector<Point>& one = outlines[b];
            const std::vector<Point>& two = outlines[b + 1];
            for (std::size_t i = 1; i < one.size(); ++i) {
                faces.emplace_back(Corner(a, one[i - 1].X, one[i - 1].Y),
                                   Corner(a, one[i].X, one[i].Y), Corner(c, two[i].X, two[i].Y),
                                   Corner(c, two[i - 1].X, two[i - 1].Y), 7, "1");
            }
        }
        for (std::size_t b = 0; b < outlines.size(); ++b) {
            for (const Point& p : outlines[b]) {
                points.push_back({static_cast<double>(dxf.bulkLoc[b]), p.X, p.Y});
            }
        }
        return faces;
    }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = home() + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    DXF dxf;
    std::vector<std::vector<Point>> outlines;
};

TEST_F(SampleBulkheadsTest, WholeDocumentReadsBackWithoutErrors) {
    std::vector<Point3D> points;
    const std::vector<Face3D> faces = StripFaces(points);
    ASSERT_GT(faces.size(), 300u);
    const std::string document = dxf.BuildFullDXF(faces, points);
    ASSERT_FALSE(document.empty());
    // Comment 14, header 34, tables 64, blocks 24, entities 30 n + 6, end of file 2.
    EXPECT_EQ(DXFLines(document).size(), 144 + 30 * faces.size());

    double low[3] = {1e9, 1e9, 1e9};
    double high[3] = {-1e9, -1e9, -1e9};
    for (const Point3D& p : points) {
        const double v[3] = {p.X, p.Y, p.Z};
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], v[k]);
            high[k] = std::max(high[k], v[k]);
        }
    }
    const std::string extents = Fixed3(low[0]) + "," + Fixed3(low[1]) + "," + Fixed3(low[2]) + " " +
                                Fixed3(high[0]) + "," + Fixed3(high[1]) + "," + Fixed3(high[2]);
    EXPECT_EQ(ReadBack(Write("hull.dxf", document)),
              std::to_string(faces.size()) + " 0 0 " + extents);
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(SampleBulkheadsTest, StripsOfTheBulkheadsReadBackAsEntities) {
    // The strip operation accepts every pair of the sample's neighbouring bulkheads and gives
    // the faces built above; framed as an ENTITIES section they read back whole.
    std::vector<Point3D> points;
    const std::vector<Face3D> faces = StripFaces(points);
    std::string entities;
    for (std::size_t b = 0; b + 1 < outlines.size(); ++b) {
        entities += dxf.QuadFacesAdjacentBulkheads(dxf.bulkLoc[b], dxf.bulkLoc[b + 1], outlines[b],
                                                   outlines[b + 1], "", false);
    }
    ASSERT_TRUE(svc().messages.empty()) << svc().messages.front();
    EXPECT_EQ(entities, dxf.GenerateOnly3DFacesDXF(faces));
    EXPECT_EQ(ReadBack(Write("strips.dxf", dxf.Wrap3DFacesDXF_Final(entities))),
              std::to_string(faces.size()) + " 0 0 - -");
}

TEST_F(SampleBulkheadsTest, StreamWrittenDocumentWithMirrorFacesReadsBack) {
    std::ostringstream out;
    dxf.SetBothSides(true);
    dxf.SectionComment(&out, "Bulkheads of the sample design");
    dxf.SectionHeader(&out);
    dxf.SectionTables(&out);
    dxf.SectionBlockEmpty(&out);
    dxf.SectionEntities(&out, "");
    std::size_t written = 0;
    for (std::size_t b = 0; b + 1 < outlines.size(); ++b) {
        const auto a = static_cast<double>(dxf.bulkLoc[b]);
        const auto c = static_cast<double>(dxf.bulkLoc[b + 1]);
        for (std::size_t i = 1; i < outlines[b].size(); ++i) {
            const Point& p = outlines[b][i - 1];
            const Point& q = outlines[b][i];
            const Point& r = outlines[b + 1][i];
            const Point& s = outlines[b + 1][i - 1];
            dxf.QuadrangleFace(&out, 1, 7, p.X, a, p.Y, q.X, a, q.Y, r.X, c, r.Y, s.X, c, s.Y);
            dxf.TriangleFace(&out, 2, 3, p.X, a, p.Y, q.X, a, q.Y, r.X, c, r.Y);
            written += 4;  // two faces, each with its mirror image
        }
    }
    dxf.SectionEndSection(&out);
    dxf.SectionEndFile(&out);
    EXPECT_EQ(ReadBack(Write("stream.dxf", out.str())),
              std::to_string(written) + " 0 0 0.000,0.000 1000.000,1000.000");
    EXPECT_TRUE(svc().errorReports.empty());
}

}  // namespace
