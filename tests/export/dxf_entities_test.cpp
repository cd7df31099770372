// DXF texts made of 3DFACE entities only: the entities of face records, the deprecated entity
// writers, the triangle fan, and their ENTITIES frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DXFTestSupport.h"
#include "export/stations/DXF.h"
#include "polyline/PolylineG.h"
#include "support/TestEnvironment.h"

namespace {

using DXFEntitiesTest = ServicesTest;
using Lines = std::vector<std::string>;

// The deprecated entity writers post this message on each call.
constexpr const char* kNotice = "Don't think ever used";

TEST_F(DXFEntitiesTest, WrapFramesEntityTextAsOneSection) {
    const DXF dxf;
    // An empty entity text still gets the full frame: SECTION, ENTITIES, ENDSEC and EOF.
    EXPECT_EQ(dxf.Wrap3DFacesDXF_Final(""), "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
    const std::string entity = "0\n3DFACE\n8\n1\n";
    EXPECT_EQ(dxf.Wrap3DFacesDXF_Final(entity + entity),
              "0\nSECTION\n2\nENTITIES\n" + entity + entity + "0\nENDSEC\n0\nEOF\n");
    // Taken as it stands, without a test: a text without a final line end stays so.
    EXPECT_EQ(dxf.Wrap3DFacesDXF_Final("999"), "0\nSECTION\n2\nENTITIES\n9990\nENDSEC\n0\nEOF\n");
    EXPECT_TRUE(svc().errorReports.empty());
}

// Each face is 30 lines, that is 15 code/value pairs. These are the entity name, the layer (8),
// the colour (62), and the four corners under codes 10–13, 20–23 and 30–33. Coordinates always
// show at least one decimal.
TEST_F(DXFEntitiesTest, EntitiesOfFaceRecords) {
    const DXF dxf;
    EXPECT_EQ(dxf.GenerateOnly3DFacesDXF({}), "");
    const Lines square = {"0",  "3DFACE", "8",  "1",   "62", "7",   "10", "0.0", "20", "0.0",
                          "30", "0.0",    "11", "1.0", "21", "0.0", "31", "0.0", "12", "1.0",
                          "22", "1.0",    "32", "0.0", "13", "0.0", "23", "1.0", "33", "0.0"};
    const Face3D face(Corner(0, 0, 0), Corner(1, 0, 0), Corner(1, 1, 0), Corner(0, 1, 0), 7, "1");
    EXPECT_EQ(dxf.GenerateOnly3DFacesDXF({face}), GroupText(square));

    const Face3D triangle(Corner(0, 0, 0), Corner(1, 0, 0), Corner(1, 1, 0), Corner(0, 0, 0), -1,
                          "");
    const Face3D big(Corner(2000000.25, -2, 12.5), Corner(0.1234567, 0, 0), Corner(1, 1, 0),
                     Corner(0, 0, 0.5), 256, "1");
    const Lines lines = DXFLines(dxf.GenerateOnly3DFacesDXF({face, triangle, big}));
    ASSERT_EQ(lines.size(), 90u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 30), square);
    // The second face's empty layer becomes an empty line, and colour −1 is written as it stands.
    EXPECT_EQ(Lines(lines.begin() + 33, lines.begin() + 37), (Lines{"", "62", "-1", "10"}));
    // The triangle's fourth corner, given equal to the first, comes out as a copy of its third
    // corner (1, 1, 0).
    EXPECT_EQ(Lines(lines.begin() + 54, lines.begin() + 60),
              (Lines{"13", "1.0", "23", "1.0", "33", "0.0"}));
    EXPECT_EQ(lines[65], "256");
    // Large values keep their digits (2000000.25). 0.1234567 is rounded to six decimals, giving
    // 0.123457.
    EXPECT_EQ(Lines(lines.begin() + 67, lines.begin() + 74),
              (Lines{"2000000.25", "20", "-2.0", "30", "12.5", "11", "0.123457"}));
    EXPECT_EQ(Lines(lines.begin() + 84, lines.begin() + 90),
              (Lines{"13", "0.0", "23", "0.0", "33", "0.5"}));

    // One face without a corner, the last one too, gives nothing at all.
    std::vector<Face3D> broken{face, face};
    // One face lacking corners spoils the whole list: the call catches the failure, reports it
    // once, and returns an empty text.
    broken[1].V3.reset();
    broken[1].V4.reset();
    EXPECT_EQ(dxf.GenerateOnly3DFacesDXF(broken), "");
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(svc().logLines.back(), "Exception - DXF.GenerateOnly3DFacesDXF");
    dxf.Version1();
}

// Names and the digit strings 0, 1, 6 and 7 map to colour numbers; any other text falls back to 7.
// Examples are "Orange", "10", " 1", "07" and "". Black is also written as 7.
TEST_F(DXFEntitiesTest, ColourNumbersAndTheDeprecatedNotice) {
    struct Row {
        std::string text;
        std::string number;
    };
    const std::vector<Row> rows = {
        {"Red", "1"},   {"1", "1"},      {"0", "0"},  {"Yellow", "2"},  {"Green", "3"},
        {"Cyan", "4"},  {"Blue", "5"},   {"6", "6"},  {"Magenta", "6"}, {"White", "7"},
        {"Black", "7"}, {"7", "7"},      {"", "7"},   {"10", "7"},      {"Dark Gray", "8"},
        {"Gray", "9"},  {"Orange", "7"}, {" 1", "7"}, {"07", "7"}};
    const DXF dxf;
    for (const Row& row : rows) {
        EXPECT_EQ(dxf.ColorSpecDXF(row.text), "62\n" + row.number + "\n") << row.text;
    }
    EXPECT_EQ(svc().messages, Lines(rows.size(), kNotice));
}

// Both overloads, corner points or twelve coordinates, give the same text. Unlike the face-record
// writer, whole numbers here carry no ".0".
TEST_F(DXFEntitiesTest, OneEntityFromCornersOrCoordinates) {
    const DXF dxf;
    const std::string expected =
        GroupText({"0",  "3DFACE", "8",  "1", "62", "5", "10", "0", "20", "0",
                   "30", "0",      "11", "1", "21", "0", "31", "0", "12", "1",
                   "22", "1",      "32", "0", "13", "1", "23", "1", "33", "0"});
    EXPECT_EQ(dxf.DXF_3DFace({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}, "Blue"), expected);
    EXPECT_EQ(dxf.DXF_3DFace(0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, "Blue"), expected);
    EXPECT_EQ(dxf.DXF_3DFace(1.5, -2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "Red"),
              dxf.DXF_3DFace({1.5, -2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, "Red"));
    // One notice per entity asked for, not one per colour lookup inside it.
    EXPECT_EQ(svc().messages, Lines(4, kNotice));
}

// Each outline node (x, y) becomes the corner (x, y, station). The tip is at (0, tipY, tipZ): here
// station 100, tip Y 5, tip Z 0. Each triangle is one 3DFACE whose fourth corner repeats its
// third.
TEST_F(DXFEntitiesTest, FanFromTheTipToAnOutline) {
    const DXF dxf;
    PolylineG outline;
    outline.nodes() = {{1, 2}, {3, 4}};
    EXPECT_EQ(dxf.TriangularFanTipToBulkhead(outline, 100, 5, 0),
              GroupText({"0",  "3DFACE", "8",  "1",   "62", "7", "10", "0",   "20", "5",
                         "30", "0",      "11", "1",   "21", "2", "31", "100", "12", "3",
                         "22", "4",      "32", "100", "13", "3", "23", "4",   "33", "100"}));
    EXPECT_EQ(svc().messages, Lines{kNotice});  // once per fan, however many triangles

    outline.nodes() = {{10, 0}, {20, -5}, {30, -9}, {0, -12}};
    const Lines lines = DXFLines(dxf.TriangularFanTipToBulkhead(outline, 250, -7, 40));
    ASSERT_EQ(lines.size(), 90u);  // n - 1 triangles: none joins the last node to the first
    const Lines firstX = {"10", "20", "30"};  // triangle t runs from node t to node t + 1
    for (std::size_t t = 0; t < 3; ++t) {
        const auto at = lines.begin() + 30 * t;
        // Offsets 7 to 11 of each face hold the tip's X of 0, then its Y and Z.
        EXPECT_EQ(Lines(at + 7, at + 12), (Lines{"0", "20", "-7", "30", "40"})) << t;  // the tip
        EXPECT_EQ(at[13], firstX[t]) << t;
    }
    // The last triangle ends at node (0, −12) at station 250, written as both its third and fourth
    // corner.
    EXPECT_EQ(Lines(lines.begin() + 74, lines.begin() + 90),
              (Lines{"21", "-9", "31", "250", "12", "0", "22", "-12", "32", "250", "13", "0", "23",
                     "-12", "33", "250"}));
    EXPECT_EQ(svc().messages.size(), 2u);

    // Fewer than two nodes give no triangle, but each call still posts the notice, raising the
    // count to four.
    for (std::vector<Point> nodes : {std::vector<Point>{}, std::vector<Point>{{1, 1}}}) {
        outline.nodes() = nodes;
        EXPECT_EQ(dxf.TriangularFanTipToBulkhead(outline, 0, 0, 0), "");
    }
    EXPECT_EQ(svc().messages.size(), 4u);

    // Without the node array the call fails inside, reports it, and returns an empty text.
    outline.apNuck.reset();  // a polyline without its node array
    EXPECT_EQ(dxf.TriangularFanTipToBulkhead(outline, 0, 0, 0), "");
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(svc().logLines.back(), "Exception - DXF.TriangularFanTipToBulkhead");
}

}  // namespace
