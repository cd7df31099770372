// The road shared by the three grid files: notice, save dialog, header, position line, the one
// write and the closing message, on a made-up two-station hull.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>

#include "GridTestSupport.h"
#include "diagnostics/Dbug.h"
#include "export/grid/GridFileFrame.h"
#include "support/TestEnvironment.h"

namespace {

using Lines = std::vector<std::string>;

// Header sentences shared by the X on Y and Y on X expectations.
const std::string kMetric = "All values expressed in metric units (centimeters)";
const std::string kPositionsZ = "Positions (Z) are expressed as distances from the bow of the boat";

class GridFrame : public ServicesTest {
  protected:
    // The fixture sets up stations 200 and 300 as in the body tests. It also creates the Desktop
    // folder, so each chosen path has a folder to go into.
    void SetUp() override {
        ServicesTest::SetUp();
        Dbug::Reset();
        hull.Set(200, {50.0, -30.0, 40.0, 25.4, 22.0});
        hull.SetSection(
            200, {{0, 50}, {10, 48.2}, {20, 44.1}, {25.4, 40}, {20, -6.2}, {10, -27.5}, {0, -30}});
        hull.Set(300, {48.0, -28.0, 38.0, 18.6, 15.0});
        hull.SetSection(300, {{0, 48}, {10, 45.5}, {18.6, 38}, {10, -24.1}, {0, -28}});
        QDir().mkpath(QString::fromStdString(desktop()));
    }

    GridFileRequest Request(GridKind kind, GridSpan span) {
        GridFileRequest r;
        r.kind = kind;
        r.design = GridDesign{"TessikX", 600, 40, 35};
        r.span = span;
        // The label depends only on whether the span is a single station. It feeds the notice
        // message.
        r.positionsLabel = span.start == span.end ? "Position(mm): 200" : "Positions(mm): 200, 300";
        // This filter goes unchanged into the save dialog request, as
        // DialogAndMessagesOfAWrittenFile checks.
        r.dialogFilter = "Velmorix Design (*.txt *.text)";
        return r;
    }

    static void MakeFile(const std::string& path, const char* content) {
        QFile file(QString::fromStdString(path));
        // Inside this void helper, a failed ASSERT returns from the helper only; the calling test
        // carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Writes the file to the Desktop under the chosen name and returns its text.
    std::string WriteAs(const std::string& chosenName, const GridFileRequest& request) {
        const std::string path = desktop() + "/" + chosenName;
        // The path is queued as the fake save dialog's next answer before Write asks for it.
        svc().saveAnswers.push_back(path);
        outcome = GridFileFrame::Write(request, hull.Source(10), pieces);
        return readFile(path);
    }

    SyntheticHull hull{600};
    Lines pieces;
    // Stays Cancelled until a WriteAs call stores what Write returned.
    GridFileFrame::Outcome outcome = GridFileFrame::Outcome::Cancelled;
};

TEST_F(GridFrame, XYPairsHeader) {
    const std::string text =
        WriteAs("My.Boat.Data.txt", Request(GridKind::XYPairs, GridSpan{200, 300, 100}));
    // Positions in the span line are in centimetres: 200 and 300 mm give 20.0 and 30.0, and the
    // 100 mm interval gives 10.0. Two empty lines separate the header from the body.
    const Lines expected = {"XYPair_: COMPLETE VALUES AT POSITION",
                            "XYPair_: XY Pairs Output",
                            "File Name: My.Boat.Data.txt",
                            "Created: 03/07/25  09:05",
                            "KayakName: TessikX",
                            kMetric,
                            "Positions are expressed as distances from the bow of the boat",
                            "Heights are expressed as distances from the waterline",
                            "Heights expressed as negative numbers represent distances below the "
                            "waterline",
                            "Y Values are the heights",
                            "X Values are the widths",
                            "Z Values are the positions from the bow, zero is the bow",
                            "Span evaluated: start 20.0 § end 30.0 § interval 10.0",
                            "",
                            "",
                            "BOAT ENDS\tPosition(Z)\tDepth\tMidline Height\t1/2 Waterline Width"};
    const Lines lines = SplitLines(text);
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + expected.size()), expected);
}

// The first header line gives the chosen file name only up to its first dot, "My" from
// "My.Boat.Data.txt", while the XY pairs File Name line gives the whole name.
TEST_F(GridFrame, GridKindHeadersNameTheChosenFileInTheirFirstLine) {
    struct Row {
        GridKind kind;
        Lines expected;
    };
    const std::vector<Row> rows = {
        {GridKind::XOnYGrid,
         {"XGridY_: X values at Y grid levels § My",
          "deck highest, hull lowest and seamline values also provided", kMetric, kPositionsZ,
          "Span evaluated: start 20.0 § end 30.0 § interval 10.0", "",
          "X\tY\tZ\t\tPosition\t20.0"}},
        {GridKind::YOnXGrid,
         {"YGridX_: Two Y values at X grid levels § My", "seamline Y also provided", kMetric,
          kPositionsZ, "Span evaluated: start 20.0 § end 30.0 § interval 10.0", "",
          "X\tYdeck\tYhull\tZ\t\tPosition\t20.0"}},
    };
    for (const Row& r : rows) {
        const Lines lines =
            SplitLines(WriteAs("My.Boat.Data.txt", Request(r.kind, GridSpan{200, 300, 100})));
        ASSERT_GE(lines.size(), r.expected.size());
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + r.expected.size()), r.expected);
    }
}

TEST_F(GridFrame, OneStationPositionLineAndWhatFollowsIt) {
    struct Row {
        GridKind kind;
        Lines afterPosition;
    };
    // With one station, XY pairs puts an empty line before BOAT ENDS, while the two grid files
    // start their first block right after the position line.
    const std::vector<Row> rows = {
        {GridKind::XYPairs, {"Position evaluated: 20.0", "", "BOAT ENDS"}},
        {GridKind::XOnYGrid, {"Position evaluated: 20.0", "X\tY\tZ\t\tPosition\t20.0"}},
        {GridKind::YOnXGrid, {"Position evaluated: 20.0", "X\tYdeck\tYhull\tZ\t\tPosition\t20.0"}},
    };
    for (const Row& r : rows) {
        const Lines lines =
            SplitLines(WriteAs("one.txt", Request(r.kind, GridSpan{200, 200, 100})));
        const auto at = std::find(lines.begin(), lines.end(), r.afterPosition[0]);
        ASSERT_NE(at, lines.end());
        for (std::size_t i = 1; i < r.afterPosition.size(); ++i) {
            // The iterator is indexed with a signed offset, since iterator arithmetic takes a
            // difference type.
            EXPECT_TRUE(at[static_cast<long>(i)].starts_with(r.afterPosition[i])) << at[i];
        }
    }
}

TEST_F(GridFrame, SpanValues) {
    struct Row {
        GridSpan span;
        std::vector<int64_t> stations;
        std::string positionLine;
    };
    const std::vector<Row> rows = {
        {{100, 100, 100}, {100}, "Position evaluated: 10.0"},
        {{100, 200, 100}, {100, 200}, "Span evaluated: start 10.0 § end 20.0 § interval 10.0\n"},
        {{100, 950, 200},
         {100, 300, 500, 700, 900},
         "Span evaluated: start 10.0 § end 90.0 § interval 20.0\n"},
        {{100, 150, 100}, {100}, "Span evaluated: start 10.0 § end 10.0 § interval 10.0\n"},
        {{4999, 4999, 1}, {4999}, "Position evaluated: 499.9"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.span.Stations(), r.stations);
        EXPECT_EQ(r.span.PositionLine(), r.positionLine);
    }
}

TEST_F(GridFrame, NoticeSpeaksOfOneOrOfSeveralStations) {
    struct Row {
        std::string label, notice;
    };
    // A label beginning "Positions" gives the several-stations notice. Any other label gives the
    // single-position notice, even an empty one.
    for (const Row& r : std::vector<Row>{
             {"Position(mm): 100", "Data on the single position: 100 will be provided."},
             {"Positions(mm): 100, 200",
              "Data on the specified positions:  100, 200 will be provided."},
             {"Position(mm): ", "Data on the single position:  will be provided."},
             {"", "Data on the single position:  will be provided."},
         }) {
        EXPECT_EQ(GridFileFrame::Notice(r.label), r.notice);
    }
}

TEST_F(GridFrame, SuggestedNameIsCutAndCleaned) {
    struct Row {
        GridKind kind;
        std::string design, suggested;
    };
    // The design name is cut to 15 characters, and then spaces, slashes, tabs and colons become
    // underscores, while dots and non-ASCII letters stay. "Longer Than Fifteen" becomes "Longer
    // Than Fif", then "Longer_Than_Fif".
    for (const Row& r : std::vector<Row>{
             {GridKind::XYPairs, "TessikX", "250307_0905XYPair_TessikX.txt"},
             {GridKind::XOnYGrid, "TessikX", "250307_0905XGridY_TessikX.txt"},
             {GridKind::YOnXGrid, "TessikX", "250307_0905YGridX_TessikX.txt"},
             {GridKind::XYPairs, "Longer Than Fifteen", "250307_0905XYPair_Longer_Than_Fif.txt"},
             {GridKind::XYPairs, "../Sea/Wind\tX", "250307_0905XYPair_.._Sea_Wind_X.txt"},
             {GridKind::XYPairs, "Käse:Boot", "250307_0905XYPair_Käse_Boot.txt"},
         }) {
        EXPECT_EQ(GridFileFrame::SuggestedName(r.kind, r.design), r.suggested);
    }
}

TEST_F(GridFrame, DialogAndMessagesOfAWrittenFile) {
    GridFileRequest request = Request(GridKind::YOnXGrid, GridSpan{200, 300, 100});
    // The first 15 characters, "A design/with a", become "A_design_with_a" in the suggested name
    // below.
    request.design.name = "A design/with a long name";
    WriteAs("My.Boat.Data.txt", request);
    EXPECT_EQ(outcome, GridFileFrame::Outcome::Written);
    ASSERT_EQ(svc().saveRequests.size(), 1u);
    const FileDialogRequest& d = svc().saveRequests[0];
    EXPECT_EQ(d.title, "Saving Y_GridY File (Grid Data)");
    EXPECT_EQ(d.prompt, "Save the Y_GridX File, Y_GrXKayakName, to Location of your Choice");
    EXPECT_EQ(d.suggestedName, "250307_0905YGridX_A_design_with_a.txt");
    EXPECT_EQ(d.initialFolder, desktop());
    EXPECT_EQ(d.nameFilter, "Velmorix Design (*.txt *.text)");
    // The notice comes before the dialog and the saved message after the write. The saved message
    // names the file only up to its first dot.
    EXPECT_EQ(svc().messages,
              (Lines{"Data on the specified positions:  200, 300 will be provided.",
                     "Data on this kayak saved as a text file, My\n\nThis file may be examined "
                     "with programs such as Excel or Word."}));
}

// The last piece's own ending and one more line end: the last rows of XY pairs and Y on X
// have none of their own, the hull line of X on Y has.
TEST_F(GridFrame, FileIsTheJoinedPiecesAndOneLineEnd) {
    for (GridKind kind : {GridKind::XYPairs, GridKind::XOnYGrid, GridKind::YOnXGrid}) {
        const std::string text = WriteAs("g.txt", Request(kind, GridSpan{200, 300, 100}));
        EXPECT_EQ(text, Joined(pieces) + "\n");
        // Only X on Y ends with an empty line: its last block ends with a line end of its own, and
        // the one more line end follows it.
        EXPECT_EQ(text.ends_with("\n\n"), kind == GridKind::XOnYGrid);
        for (const std::string& line : SplitLines(text)) {
            EXPECT_FALSE(line.ends_with("\t")) << line;
            EXPECT_EQ(line.find('\r'), std::string::npos);
        }
    }
}

TEST_F(GridFrame, ReplacesAFileOfTheChosenName) {
    // The old content is longer than nothing, so any of it left after the new text would show.
    MakeFile(desktop() + "/old.txt", "an older file that is much longer than nothing at all");
    const std::string text = WriteAs("old.txt", Request(GridKind::YOnXGrid, GridSpan{300, 300, 1}));
    EXPECT_TRUE(text.starts_with("YGridX_: Two Y values at X grid levels § old\n")) << text;
}

TEST_F(GridFrame, CancelWritesNothingAndKeepsTheLineList) {
    // Left over in the list to show that a cancelled Write leaves the list as it was.
    pieces = {"left from the last file"};
    svc().saveAnswers.push_back(std::nullopt);
    EXPECT_EQ(GridFileFrame::Write(Request(GridKind::XYPairs, GridSpan{200, 300, 100}),
                                   hull.Source(10), pieces),
              GridFileFrame::Outcome::Cancelled);
    // The list is still untouched when the dialog returns no path.
    EXPECT_EQ(pieces, Lines{"left from the last file"});
    EXPECT_EQ(svc().messages.size(), 1u);  // the notice alone
    EXPECT_TRUE(listFolder(desktop()).empty());
}

// A folder that cannot be written (here: a path below a plain file, which no user can create)
// leaves no file and says so with the file helpers' message; nothing is announced as saved.
TEST_F(GridFrame, FileThatCannotBeWrittenIsReportedNotAnnounced) {
    const std::string blocker = desktop() + "/not a folder";
    MakeFile(blocker, "");
    svc().saveAnswers.push_back(blocker + "/My.Boat.Data.txt");
    EXPECT_EQ(GridFileFrame::Write(Request(GridKind::XOnYGrid, GridSpan{200, 300, 100}),
                                   hull.Source(10), pieces),
              GridFileFrame::Outcome::NotWritten);
    EXPECT_EQ(
        svc().messages,
        (Lines{"Data on the specified positions:  200, 300 will be provided.",
               "Somehow unable to create the My.Boat.Data file. Method: StringToChosenFile"}));
    EXPECT_EQ(listFolder(desktop()), Lines{"not a folder"});
    EXPECT_FALSE(pieces.empty());  // the built pieces stay for a look
}

// A failure while the body is built passes to the caller before the file is opened: a file of
// the chosen name keeps its content.
TEST_F(GridFrame, FailureWhileBuildingLeavesAnExistingFileAlone) {
    const std::string path = desktop() + "/kept.txt";
    MakeFile(path, "kept");
    svc().saveAnswers.push_back(path);
    // Station 900 lies past the 600 mm hull and has no values set; the test expects Write to
    // throw. The existing file must still read "kept".
    EXPECT_ANY_THROW(GridFileFrame::Write(Request(GridKind::YOnXGrid, GridSpan{300, 900, 600}),
                                          hull.Source(10), pieces));
    EXPECT_EQ(readFile(path), "kept");
}

TEST_F(GridFrame, NumbersUseAPointWhateverTheLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string text = WriteAs("de.txt", Request(GridKind::XYPairs, GridSpan{200, 300, 100}));
    // The default locale is restored right after the write and before the checks, so later tests
    // run with it.
    QLocale::setDefault(before);
    EXPECT_NE(text.find("DECK\t20.0\t-3.00\t5.00\t2.20\t2.54\t4.00\t\tY(Height)\t5.00\t4.82\t4.41"),
              std::string::npos)
        << text;
    // The test looks for a comma decimal, as a German default locale would give for 4.82.
    EXPECT_EQ(text.find("4,82"), std::string::npos);
}

}  // namespace
