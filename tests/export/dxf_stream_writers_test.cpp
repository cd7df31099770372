// DXF sections, groups and 3DFACE entities written to an open stream.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "DXFTestSupport.h"
#include "export/stations/DXF.h"
#include "support/TestEnvironment.h"

namespace {

using Lines = std::vector<std::string>;

// A stream that takes a number of characters and then fails, as a full disk would.
class FailingBuffer : public std::streambuf {
  public:
    // Sets how many characters the buffer takes before every further write fails.
    explicit FailingBuffer(std::size_t room) : room_(room) {}
    // Holds everything written so far, to compare with what the writer sent before the failure.
    std::string taken;

  protected:
    // No put area is ever set, so the stream hands each character to overflow. Returning eof once
    // the room is used makes the ostream set badbit, which the writer under test must notice.
    int_type overflow(int_type c) override {
        if (taken.size() >= room_ || traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::eof();
        }
        taken += traits_type::to_char_type(c);
        return c;
    }

  private:
    std::size_t room_;
};

// Each test gets a new DXF, so a SetBothSides call in one test does not carry into another.
class DXFStreamTest : public ServicesTest {
  protected:
    // The lines that a writer puts on a fresh stream.
    template <class Writer>
    Lines Written(Writer&& writer) {
        // A fresh ostringstream for each call keeps one writer's lines from mixing with another's.
        std::ostringstream out;
        writer(&out);
        return DXFLines(out.str());
    }
    DXF dxf;
};

TEST_F(DXFStreamTest, FixedSections) {
    EXPECT_EQ(Written([&](std::ostream* s) { dxf.SectionHeader(s); }),
              (Lines{"0", "SECTION", "2", "HEADER", "9", "$EXTMIN", "10", "0.0", "20", "0.0", "9",
                     "$EXTMAX", "10", "1000.0", "20", "1000.0", "0", "ENDSEC"}));
    const Lines tables = Written([&](std::ostream* s) { dxf.SectionTables(s); });
    ASSERT_EQ(tables.size(), 64u);
    // The document's TABLES text with the stream writer's own pattern length.
    Lines document = DXFLines(dxf.GenerateDXFTables());
    document[23] = "0.000000";
    EXPECT_EQ(tables, document);
    EXPECT_EQ(Written([&](std::ostream* s) { dxf.SectionBlockEmpty(s); }),
              (Lines{"0", "SECTION", "2", "BLOCKS", "0", "ENDSEC"}));
    // The text argument is never written: empty, arbitrary and end-of-file texts all give just the
    // four ENTITIES heading lines.
    for (const char* text : {"", "anything", "0\nEOF"}) {
        EXPECT_EQ(Written([&](std::ostream* s) { dxf.SectionEntities(s, text); }),
                  (Lines{"0", "SECTION", "2", "ENTITIES"}));
    }
    EXPECT_EQ(Written([&](std::ostream* s) { dxf.SectionEndSection(s); }), (Lines{"0", "ENDSEC"}));
    std::ostringstream end;
    dxf.SectionEndFile(&end);
    // Compared as raw text, not split into lines, so the trailing empty line after EOF is checked
    // too.
    EXPECT_EQ(end.str(), "0\nEOF\n\n");
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(DXFStreamTest, SingleGroups) {
    // A comment is written as given after the 999 group code, spaces included.
    EXPECT_EQ(Written([&](std::ostream* s) { dxf.SectionComment(s, ""); }), (Lines{"999", ""}));
    EXPECT_EQ(Written([&](std::ostream* s) { dxf.SectionComment(s, " as it is "); }),
              (Lines{"999", " as it is "}));
    // A line end in a comment would make the rest of the file unreadable.
    EXPECT_EQ(Written([&](std::ostream* s) { dxf.SectionComment(s, "one\r\ntwo\nthree"); }),
              (Lines{"999", "one two three"}));

    struct Row {
        int64_t number;
        std::string layer, color;
    };
    // Layer (8) and colour (62) numbers are written as they are, with no clamping, unlike the face
    // writers below.
    for (const Row& row :
         std::vector<Row>{{0, "0", "0"}, {12, "12", "12"}, {256, "256", "256"}, {-1, "-1", "-1"}}) {
        EXPECT_EQ(Written([&](std::ostream* s) { dxf.LayerSpecification(s, row.number); }),
                  (Lines{"8", row.layer}));
        EXPECT_EQ(Written([&](std::ostream* s) { dxf.SectionColor(s, row.number); }),
                  (Lines{"62", row.color}));
    }

    struct Colour {
        std::string text, number;
    };
    // Known names and single digits such as 0 and 1 map to colour numbers; anything else falls
    // back to 7, including 10, 256, 07, a leading space, Orange and the empty text.
    const std::vector<Colour> colours = {
        {"Red", "1"},       {"1", "1"},    {"0", "0"},      {"White", "7"},  {"Black", "7"},
        {"Dark Gray", "8"}, {"Gray", "9"}, {"Orange", "7"}, {"", "7"},       {"10", "7"},
        {"256", "7"},       {"07", "7"},   {" 1", "7"},     {"Magenta", "6"}};
    for (const Colour& c : colours) {
        EXPECT_EQ(Written([&](std::ostream* s) { dxf.ColorSpecification(s, c.text); }),
                  (Lines{"62", c.number}))
            << c.text;
    }
    // An unknown colour shows no message and only takes the fallback.
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(DXFStreamTest, QuadrangleAndItsMirror) {
    auto quad = [&](std::ostream* s) {
        // The arguments are layer 2, colour 3, then four corners (1,2,3), (4,5,6), (7,8,9) and
        // (10,11,12). The first face writes them in reverse, with the fourth corner under group
        // 10.
        dxf.QuadrangleFace(s, 2, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    };
    const Lines first = Written(quad);
    ASSERT_EQ(first.size(), 30u);
    EXPECT_EQ(first, (Lines{"0",  "3DFACE", "8",  "2", "62", "3", "10", "10", "20", "11",
                            "30", "12",     "11", "7", "21", "8", "31", "9",  "12", "4",
                            "22", "5",      "32", "6", "13", "1", "23", "2",  "33", "3"}));

    // With both sides on, a second face follows: the mirror across X = 0, with X negated and the
    // corners in their given order.
    dxf.SetBothSides(true);
    const Lines both = Written(quad);
    ASSERT_EQ(both.size(), 60u);
    EXPECT_EQ(Lines(both.begin(), both.begin() + 30), first);
    EXPECT_EQ(Lines(both.begin() + 30, both.end()),
              (Lines{"0",  "3DFACE", "8",  "2",  "62", "3",   "10", "-1", "20", "2",
                     "30", "3",      "11", "-4", "21", "5",   "31", "6",  "12", "-7",
                     "22", "8",      "32", "9",  "13", "-10", "23", "11", "33", "12"}));
    dxf.SetBothSides(false);  // only the calls after it change
    EXPECT_EQ(Written(quad), first);
}

TEST_F(DXFStreamTest, TriangleRepeatsItsLastWrittenCorner) {
    dxf.SetBothSides(true);
    // The corners are (1,2,3), (4,5,6) and (7,8,9). The first face writes them reversed and
    // repeats the first corner as the fourth, while the mirror writes them in order with X negated
    // and repeats the third.
    const Lines lines =
        Written([&](std::ostream* s) { dxf.TriangleFace(s, 1, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9); });
    ASSERT_EQ(lines.size(), 60u);
    EXPECT_EQ(lines,
              (Lines{"0",  "3DFACE", "8",  "1", "62", "7", "10", "7",      "20", "8", "30", "9",
                     "11", "4",      "21", "5", "31", "6", "12", "1",      "22", "2", "32", "3",
                     "13", "1",      "23", "2", "33", "3", "0",  "3DFACE", "8",  "1", "62", "7",
                     "10", "-1",     "20", "2", "30", "3", "11", "-4",     "21", "5", "31", "6",
                     "12", "-7",     "22", "8", "32", "9", "13", "-7",     "23", "8", "33", "9"}));
}

TEST_F(DXFStreamTest, ColourNumbersOfTheFaceWriters) {
    struct Row {
        int64_t color;
        std::string written;
    };
    // The face writers keep colours 0 to 9 and write 7 for 12, 256 and -1, while SectionColor
    // writes any number as given.
    for (const Row& row :
         std::vector<Row>{{3, "3"}, {0, "0"}, {9, "9"}, {12, "7"}, {256, "7"}, {-1, "7"}}) {
        const Lines lines = Written(
            [&](std::ostream* s) { dxf.TriangleFace(s, 4, row.color, 0, 0, 0, 1, 0, 0, 1, 1, 0); });
        EXPECT_EQ(Lines(lines.begin() + 2, lines.begin() + 6), (Lines{"8", "4", "62", row.written}))
            << row.color;
    }
}

TEST_F(DXFStreamTest, MirrorOfZeroAndNegativeX) {
    dxf.SetBothSides(true);
    const Lines lines = Written([&](std::ostream* s) {
        // The mirror starts at index 30, so index 37 is the X of its group 10 and index 43 the X
        // of its group 11.
        dxf.QuadrangleFace(s, 1, 7, 0, 0, 0, -2.5, 0, 0, 1, 1, 0, 0, 1, 0);
    });
    EXPECT_EQ(lines[37], "0");    // minus zero in the plain text of a double
    EXPECT_EQ(lines[43], "2.5");  // a negative X comes out positive
}

TEST_F(DXFStreamTest, MissingStreamWritesNothingAndReportsOnce) {
    struct Row {
        const char* method;
        std::function<void()> call;
    };
    // No writer may write through a null stream: each one reports one error naming itself and logs
    // the matching exception line.
    const std::vector<Row> rows = {
        {"SectionHeader", [&] { dxf.SectionHeader(nullptr); }},
        {"SectionTables", [&] { dxf.SectionTables(nullptr); }},
        {"SectionBlockEmpty", [&] { dxf.SectionBlockEmpty(nullptr); }},
        {"SectionEntities", [&] { dxf.SectionEntities(nullptr, ""); }},
        {"SectionEndSection", [&] { dxf.SectionEndSection(nullptr); }},
        {"SectionEndFile", [&] { dxf.SectionEndFile(nullptr); }},
        {"SectionComment", [&] { dxf.SectionComment(nullptr, "x"); }},
        {"LayerSpecification", [&] { dxf.LayerSpecification(nullptr, 1); }},
        {"SectionColor", [&] { dxf.SectionColor(nullptr, 1); }},
        {"ColorSpecification", [&] { dxf.ColorSpecification(nullptr, "Red"); }},
        {"QuadrangleFace",
         [&] { dxf.QuadrangleFace(nullptr, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }},
        {"TriangleFace", [&] { dxf.TriangleFace(nullptr, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0); }},
    };
    for (const Row& row : rows) {
        // Reports are cleared for each row, so the count of one belongs to that writer; the log is
        // checked only at its last line.
        svc().errorReports.clear();
        row.call();
        ASSERT_EQ(svc().errorReports.size(), 1u) << row.method;
        EXPECT_NE(svc().errorReports[0].find(std::string("DXF.") + row.method), std::string::npos);
        EXPECT_EQ(svc().logLines.back(), std::string("Exception - DXF.") + row.method);
    }
}

TEST_F(DXFStreamTest, FailedWriteStopsTheWriter) {
    // Room for the first face's first ten lines: the face stops there, the mirror is never
    // begun, and the failure is reported once.
    dxf.SetBothSides(true);
    // Room for exactly the first ten lines of the first face.
    FailingBuffer buffer(std::string("0\n3DFACE\n8\n1\n62\n7\n10\n1\n20\n2\n").size());
    std::ostream out(&buffer);
    dxf.QuadrangleFace(&out, 1, 7, 9, 9, 9, 9, 9, 9, 9, 9, 9, 1, 2, 3);
    EXPECT_EQ(buffer.taken, "0\n3DFACE\n8\n1\n62\n7\n10\n1\n20\n2\n");
    ASSERT_EQ(svc().errorReports.size(), 1u);
    // A single log line shows the writer stopped at the first failure instead of failing again on
    // each following group.
    EXPECT_EQ(svc().logLines, (Lines{"Exception - DXF.QuadrangleFace"}));
}

}  // namespace
