// The DXF 3DFACE entity texts of the station exports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExportDesignTest.h"
#include "TextCount.h"
#include "export/stations/DXFm.h"

namespace {

using DXFmFacesTest = ExportDesignTest;

// Colour names are matched with exact case, so red and purple fall back to 7, as does the empty
// text. The result is the whole 62 group with its line ends.
TEST(DXFmTest, ColourNumbers) {
    struct Row {
        std::string colour;
        std::string number;
    };
    const std::vector<Row> rows = {
        {"Red", "1"},   {"1", "1"},         {"0", "0"},       {"Yellow", "2"}, {"Green", "3"},
        {"Cyan", "4"},  {"Blue", "5"},      {"Magenta", "6"}, {"7", "7"},      {"Black", "7"},
        {"White", "7"}, {"Dark Gray", "8"}, {"Gray", "9"},    {"9", "9"},      {"purple", "7"},
        {"", "7"},      {"red", "7"}};
    for (const Row& row : rows) {
        EXPECT_EQ(DXFm::ColorSpecDXF(row.colour), "62\n" + row.number + "\n") << row.colour;
    }
}

TEST(DXFmTest, OneFaceAndAFan) {
    // DXF_3DFace writes the corners in the order given, the first under group 10, and a triangle
    // is written by passing its third corner twice; the layer group holds 1 here.
    EXPECT_EQ(DXFm::DXF_3DFace({1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {7, 8, 9}, "Blue"),
              "0\n3DFACE\n8\n1\n62\n5\n10\n1\n20\n2\n30\n3\n11\n4\n21\n5\n31\n6\n"
              "12\n7\n22\n8\n32\n9\n13\n7\n23\n8\n33\n9\n");
    const Point3D tip{0, 0, 9};
    const std::vector<Point3D> ring{{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}};
    std::string expected;
    // The expected fan has one face for each neighbouring pair of ring points, the later point
    // first and the tip twice, so four points give three faces.
    for (std::size_t i = 1; i < 4; ++i) {
        expected += DXFm::DXF_3DFace(ring[i], ring[i - 1], tip, tip, "7");
    }
    EXPECT_EQ(DXFm::TriangularFanTipToBulkhead(tip, ring), expected);
    EXPECT_EQ(Occurrences(expected, "3DFACE"), 3);
    // A ring of fewer than two points gives no face.
    EXPECT_EQ(DXFm::TriangularFanTipToBulkhead(tip, {ring[0]}), "");
    EXPECT_EQ(DXFm::TriangularFanTipToBulkhead(tip, {}), "");
    // The station position becomes Y, and the point's Y becomes Z.
    EXPECT_EQ(DXFm::PtAtPositionToPt3D(1234, {100.5, -20}), (Point3D{100.5, 1234, -20}));
}

TEST_F(DXFmFacesTest, FacesBetweenTwoStationsAndTheirChecks) {
    SetStripLimits();
    const std::vector<Point> a{{0, 350}, {300, 200}, {250, -100}, {0, -140}};
    const std::vector<Point> b{{0, 340}, {310, 210}, {240, -90}, {0, -130}};
    const std::string faces = DXFm::QuadFacesAdjacentBulkheads(1000, 1200, a, b, "Red");
    EXPECT_EQ(Occurrences(faces, "3DFACE"), 3);
    // The first face joins the first two points of ring a at Y 1000 with the same two of ring b at
    // Y 1200, writing b's second point before its first.
    const std::string first =
        DXFm::DXF_3DFace({0, 1000, 350}, {300, 1000, 200}, {310, 1200, 210}, {0, 1200, 340}, "Red");
    EXPECT_EQ(faces.substr(0, first.size()), first);

    auto pointsWith = [&](Point p) {
        std::vector<Point> r = a;
        r[1] = p;
        return r;
    };
    const std::string order =
        "QuadFacesAdjacentBulkheads Error: positionB has to be greater than positionA";
    const std::string range =
        "QuadFacesAdjacentBulkheads Error: positionB and positionA have to be in the range of "
        "positions on the kayak";
    const std::string sizes =
        "QuadFacesAdjacentBulkheads Error: Bulkhead arrays have to have the same number of "
        "elements";
    const std::string count =
        "QuadFacesAdjacentBulkheads Error: Bulkhead arrays have to have a reasonable number of "
        "elements";
    const std::string values =
        "QuadFacesAdjacentBulkheads Error: Bulkhead points have to be in the range of values for "
        "the kayak";
    const std::string rising =
        "QuadFacesAdjacentBulkheads Error: Bulkhead points should have decreasing Y values";
    struct Row {
        const char* name;
        int64_t positionA, positionB;
        std::vector<Point> ringA, ringB;
        std::string message;  // empty: the faces are made
        bool logged = false;
    };
    const std::vector<Point> two(a.begin(), a.begin() + 2);
    const std::vector<Point> three(a.begin(), a.begin() + 3);
    // 2000 points are still accepted and 2001 are not.
    const std::vector<Point> many(2000, Point{0, 0});
    const std::vector<Point> tooMany(2001, Point{0, 0});
    // A point 0.0001 below zero still passes, while 0.001 below fails; an equal Y counts as
    // decreasing. A point both rising and out of range is reported only as out of range, so that
    // check comes first. Only the order and range checks of the positions also write a log line.
    const std::vector<Row> rows = {
        {"equal positions", 1000, 1000, a, b, order, true},
        {"B at the stern", 1000, 5000, a, b, ""},
        {"B past the stern", 1000, 5001, a, b, range, true},
        {"A before the bow", -1, 5000, a, b, range, true},
        {"sizes differ", 1000, 1200, a, three, sizes},
        {"two points", 1000, 1200, two, two, count},
        {"three points", 1000, 1200, three, three, ""},
        {"2000 points", 1000, 1200, many, many, ""},
        {"2001 points", 1000, 1200, tooMany, tooMany, count},
        {"X just below 0", 1000, 1200, pointsWith({-0.0001, 200}), b, ""},
        {"X below 0", 1000, 1200, pointsWith({-0.001, 200}), b, values},
        {"X at the width limit", 1000, 1200, pointsWith({601, 200}), b, ""},
        {"X above it", 1000, 1200, pointsWith({601.01, 200}), b, values},
        {"below the draft", 1000, 1200, pointsWith({100, -151}), b, values},
        {"X not a number", 1000, 1200, pointsWith({NAN, 200}), b, values},
        {"rising", 1000, 1200, pointsWith({100, 351}), b, rising},
        {"level", 1000, 1200, pointsWith({100, 350}), b, ""},
        {"rising and out of range", 1000, 1200, pointsWith({700, 360}), b, values},
    };
    for (const Row& row : rows) {
        svc().messages.clear();
        svc().logLines.clear();
        const std::string text = DXFm::QuadFacesAdjacentBulkheads(row.positionA, row.positionB,
                                                                  row.ringA, row.ringB, "7");
        if (row.message.empty()) {
            // The call makes one face fewer than the points in a ring.
            EXPECT_EQ(Occurrences(text, "3DFACE"), static_cast<int64_t>(row.ringA.size()) - 1)
                << row.name;
            EXPECT_TRUE(svc().messages.empty()) << row.name;
        } else {
            EXPECT_EQ(text, "") << row.name;
            // A rejected call returns empty text and shows exactly one message.
            EXPECT_EQ(svc().messages, std::vector<std::string>{row.message}) << row.name;
            EXPECT_EQ(svc().logLines.size(), row.logged ? 1u : 0u) << row.name;
        }
    }
    // Without the Draft key the call fails inside, and the failure is caught: it returns empty
    // text and logs the exception line.
    App::Kavra.KD.erase("Draft");
    EXPECT_EQ(DXFm::QuadFacesAdjacentBulkheads(1000, 1200, a, b, "7"), "");
    EXPECT_EQ(svc().logLines.back(), "Exception - DXFm.QuadFacesAdjacentBulkheads");
    App::Kavra.approxMaxDeckHt = 0;
}

}  // namespace
