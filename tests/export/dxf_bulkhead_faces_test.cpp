// Faces between neighbouring bulkheads: the strip between two outlines and the ring-pair check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DXFTestSupport.h"
#include "ExportDesignTest.h"
#include "export/stations/DXF.h"
#include "export/types3d/Point3D_Aray.h"

namespace {

using Lines = std::vector<std::string>;

// Four-point outlines a and b share one size and run top to bottom with falling Y, which are the
// two conditions the refused rows below break one at a time.
class DXFBulkheadFacesTest : public ExportDesignTest {
  protected:
    void SetUp() override {
        ExportDesignTest::SetUp();
        SetStripLimits();
    }
    const std::vector<Point> a{{0, 350}, {300, 200}, {250, -100}, {0, -140}};
    const std::vector<Point> b{{0, 340}, {310, 210}, {240, -90}, {0, -130}};
    DXF dxf;
};

TEST_F(DXFBulkheadFacesTest, StripOfFacesAlongTheHull) {
    // X runs along the hull here: (station, outline X, outline Y).
    const std::vector<Face3D> expected{
        Face3D(Corner(1000, 0, 350), Corner(1000, 300, 200), Corner(1200, 310, 210),
               Corner(1200, 0, 340), 7, "1"),
        Face3D(Corner(1000, 300, 200), Corner(1000, 250, -100), Corner(1200, 240, -90),
               Corner(1200, 310, 210), 7, "1"),
        Face3D(Corner(1000, 250, -100), Corner(1000, 0, -140), Corner(1200, 0, -130),
               Corner(1200, 240, -90), 7, "1")};
    // Each pair of neighbouring points gives one quad: a[i] and a[i+1] at position A, then b[i+1]
    // and b[i] at position B, so four points per outline make three faces. Unwrapped, the name is
    // ignored and only the face entities come back; wrapped, the faces come inside the full DXF
    // text.
    EXPECT_EQ(dxf.QuadFacesAdjacentBulkheads(1000, 1200, a, b, "ignored", false),
              dxf.GenerateOnly3DFacesDXF(expected));
    EXPECT_EQ(dxf.QuadFacesAdjacentBulkheads(1000, 1200, a, b, "", true),
              dxf.Generate3DFacesDXF(expected));
    // The full DXF text of these three faces runs to 96 lines.
    EXPECT_EQ(DXFLines(dxf.Generate3DFacesDXF(expected)).size(), 96u);
    // The ends of the hull are stations too.
    EXPECT_NE(dxf.QuadFacesAdjacentBulkheads(0, 5000, a, b, "", false), "");
    // Valid outlines raise no message and no error report.
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(DXFBulkheadFacesTest, RefusedOutlinesGiveOneMessageAndNoFaces) {
    // The checks are those of DXFm's strip (tested in full there); the DXF object shows the same
    // messages and gives the empty text.
    struct Row {
        const char* name;
        int64_t positionA, positionB;
        std::vector<Point> outlineA;
        std::string message;
        bool logged;
    };
    // Equal or out-of-range positions are logged as well as shown; unequal sizes and rising Y are
    // only shown.
    const std::vector<Row> rows = {
        {"equal positions", 1000, 1000, a,
         "QuadFacesAdjacentBulkheads Error: positionB has to be greater than positionA", true},
        {"past the stern", 1000, 5001, a,
         "QuadFacesAdjacentBulkheads Error: positionB and positionA have to be in the range of "
         "positions on the kayak",
         true},
        {"sizes differ",
         1000,
         1200,
         {a.begin(), a.begin() + 3},
         "QuadFacesAdjacentBulkheads Error: Bulkhead arrays have to have the same number of "
         "elements",
         false},
        {"rising",
         1000,
         1200,
         {{0, 350}, {300, 360}, {250, -100}, {0, -140}},
         "QuadFacesAdjacentBulkheads Error: Bulkhead points should have decreasing Y values",
         false},
    };
    for (const Row& row : rows) {
        svc().messages.clear();
        svc().logLines.clear();
        // Each row is tried unwrapped and wrapped, so a refusal shows its message twice and, when
        // logged, logs two lines.
        for (bool wrapped : {false, true}) {
            EXPECT_EQ(dxf.QuadFacesAdjacentBulkheads(row.positionA, row.positionB, row.outlineA, b,
                                                     "", wrapped),
                      "")
                << row.name;
        }
        EXPECT_EQ(svc().messages, Lines(2, row.message)) << row.name;
        EXPECT_EQ(svc().logLines.size(), row.logged ? 2u : 0u) << row.name;
    }
    EXPECT_TRUE(svc().errorReports.empty());

    // Without the Draft entry the call fails inside; the failure is reported once, logged under
    // the method's name, and the text stays empty.
    App::Kavra.KD.erase("Draft");
    EXPECT_EQ(dxf.QuadFacesAdjacentBulkheads(1000, 1200, a, b, "", true), "");
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(svc().logLines.back(), "Exception - DXF.QuadFacesAdjacentBulkheads");
}

// A ring of n points at the station, the points after the first anywhere at all.
Point3D_Aray Ring(std::size_t n, double station) {
    Point3D_Aray ring;
    for (std::size_t i = 0; i < n; ++i) {
        // For i = 0 the point is (0, station, 3); for i = 2 it is (14, -1e9, 3), so only the first
        // point's middle coordinate carries the station.
        ring.aryPt3D.push_back({static_cast<double>(i) * 7, i == 0 ? station : -1e9, 3});
    }
    return ring;
}

// Every row returns the empty text, accepted or not; only the message tells them apart. A
// two-point tip must sit at 0 or 5000 with the ring on the far side of it, a middle pair needs
// equal sizes from 7 to 101 with the first position strictly before the second and both strictly
// between the ends, and rings of 10 then 8 fall into the stern checks and fail them.
TEST_F(DXFBulkheadFacesTest, RingPairsAreCheckedAndNothingIsBuilt) {
    const std::string bad = "Bad parameters passed to FacesAdjacentBulkheads";
    const std::string bow =
        "Bad parameters dealing with bow position passed to FacesAdjacentBulkheads";
    const std::string stern =
        "Bad parameters dealing with stern position passed to FacesAdjacentBulkheads";
    const std::string middle =
        "Bad parameters dealing with middle position passed to FacesAdjacentBulkheads";
    struct Row {
        const char* name;
        Point3D_Aray ringA, ringB;
        std::string message;  // empty: no message
    };
    const std::vector<Row> rows = {
        {"bow tip and a ring", Ring(2, 0), Ring(7, 300), ""},
        {"one-point tip", Ring(1, 0), Ring(7, 300), bad},
        {"bow tip off the bow", Ring(2, 5), Ring(7, 300), bow},
        {"bow ring at the bow", Ring(2, 0), Ring(7, 0), bow},
        {"ring and stern tip", Ring(7, 4600), Ring(2, 5000), ""},
        {"stern tip short of the stern", Ring(7, 4600), Ring(2, 4999), stern},
        {"rings of 10 and 8 are a stern pair", Ring(10, 4600), Ring(8, 4800), stern},
        {"two rings", Ring(7, 100), Ring(7, 200), ""},
        {"two rings reversed", Ring(7, 200), Ring(7, 100), middle},
        {"ring at the bow", Ring(7, 0), Ring(7, 200), middle},
        {"ring at the stern", Ring(7, 100), Ring(7, 5000), middle},
        {"rings of 6", Ring(6, 100), Ring(6, 200), bad},
        {"tips only", Ring(2, 0), Ring(2, 5000), bad},
        {"empty rings", Ring(0, 0), Ring(0, 0), bad},
        {"102 points", Ring(102, 100), Ring(102, 200), bad},
        {"101 points", Ring(101, 100), Ring(101, 200), ""},
    };
    for (const Row& row : rows) {
        svc().messages.clear();
        EXPECT_EQ(dxf.FacesAdjacentBulkheads(row.ringA, row.ringB), "") << row.name;
        EXPECT_EQ(svc().messages, row.message.empty() ? Lines{} : Lines{row.message}) << row.name;
    }
    EXPECT_TRUE(svc().errorReports.empty());

    // Without the Length entry even a valid middle pair fails inside, giving one error report
    // logged under the method's name.
    App::Kavra.KD.erase("Length");
    EXPECT_EQ(dxf.FacesAdjacentBulkheads(Ring(7, 100), Ring(7, 200)), "");
    EXPECT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(svc().logLines.back(), "Exception - DXF.FacesAdjacentBulkheads");
}

}  // namespace
