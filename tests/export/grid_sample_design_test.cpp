// The three grid files of the sample design, read against the section cache and the hull
// tables they come from, and against each other.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <map>

#include "GridTestSupport.h"
#include "design/ControlPointDefaults.h"
#include "design/OpenDesign.h"
#include "export/grid/GridFileFrame.h"
#include "export/grid/XOnYGridFile.h"
#include "export/grid/XYPairsFile.h"
#include "export/grid/YOnXGridFile.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "hull/outline/XSM.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWXS.h"
#include "platform/core/ModuleState.h"
#include "support/TestEnvironment.h"

namespace {

using Lines = std::vector<std::string>;

// The sample design loaded as the design choice loads it (parsed, the control points it lacks
// added), its hull computed once for the suite.
class SampleDesignGrids : public ServicesTest {
  protected:
    SampleDesignGrids() : ServicesTest(false) {}

    // Loading runs once for the whole suite, under its own services with a temporary home folder.
    // The earlier services are reinstalled at the end, so each test's services are untouched.
    static void SetUpTestSuite() {
        home_ = std::make_unique<QTemporaryDir>();
        auto loading = std::make_unique<TestServices>();
        loading->homeFolder = home_->path().toStdString();
        auto previous = installServices(std::move(loading));
        ModuleState::ResetAll();
        QFile file(QString(PV_TEST_DATA_DIR) + "/../../samples/Sample Kayak.txt");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        App::Kavra.KD = nlohmann::ordered_json::parse(file.readAll().toStdString());
        ControlPointDefaults::AddMissing(App::Kavra.KD);
        Pyl::Initialize();
        Hy::FillAll();
        Pyl::UpdateAncillaryDataAllPolylines();
        UWXS::SolveAllStations();
        sections_ = std::make_unique<SectionBuilder>();
        // Section slots are created for the design's length after all the hull steps above have
        // run.
        sections_->CreateSlots(App::Kavra.riValue("Length"));
        installServices(std::move(previous));
    }
    static void TearDownTestSuite() {
        // The sections go first, then the module state, then the temporary home folder.
        sections_.reset();
        ModuleState::ResetAll();
        home_.reset();
    }

    static GridSource Source(int64_t step) {
        return GridSource{*sections_, GridHullTables::FromHy(), step};
    }
    static const PolylineG& Section(int64_t station) { return Source(10).Section(station); }
    static double Table(const std::vector<int64_t>& table, int64_t station) {
        // Table entries are integers divided by 100 to give millimetres, the unit ExpectCm takes.
        return static_cast<double>(table[static_cast<std::size_t>(station)]) / 100.0;
    }
    static GridDesign Design() {
        return GridDesign{App::Kavra.rsValue("Name"), App::Kavra.rdValue("Length"),
                          App::Kavra.rdValue("SeamHtBow"), App::Kavra.rdValue("SeamHtStern")};
    }

    // The file of a kind for a span, written through the whole road.
    std::string WriteFile(GridKind kind, GridSpan span, int64_t step) {
        QDir().mkpath(QString::fromStdString(desktop()));
        const std::string path = desktop() + "/grid.txt";
        svc().saveAnswers.push_back(path);
        GridFileRequest request;
        request.kind = kind;
        request.design = Design();
        request.span = span;
        // The label only shapes the notice message. It does not affect the body that is written.
        request.positionsLabel = "Positions(mm): 100, 500";
        std::vector<std::string> pieces;
        EXPECT_EQ(GridFileFrame::Write(request, Source(step), pieces),
                  GridFileFrame::Outcome::Written);
        return readFile(path);
    }

    static inline std::unique_ptr<QTemporaryDir> home_;
    static inline std::unique_ptr<SectionBuilder> sections_;
};

// --- Independent readings of a section -----------------------------------------------------------

// The seam node: the node nearest the seam point (half-breadth and height), in the plane.
int64_t seamNode(const PolylineG& section, double halfBreadth, double height) {
    const auto& v = section.nodes();
    std::size_t best = 0;
    // The strict comparison keeps the earlier node on a tie. A section with no nodes gives 0.
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (std::hypot(v[i].X - halfBreadth, v[i].Y - height) <
            std::hypot(v[best].X - halfBreadth, v[best].Y - height)) {
            best = i;
        }
    }
    return static_cast<int64_t>(best);
}

// The first crossing of X = x (or Y = y) walking the nodes from..to, the value held within the
// range of the two end nodes.
double firstCrossing(const PolylineG& section, int64_t from, int64_t to, double at, bool givenX) {
    const auto& v = section.nodes();
    auto given = [&](int64_t i) { return givenX ? v[i].X : v[i].Y; };
    auto answer = [&](int64_t i) { return givenX ? v[i].Y : v[i].X; };
    // The target is clamped into the range covered by the end nodes, so the answer is never
    // extrapolated past them.
    at = std::clamp(at, std::min(given(from), given(to)), std::max(given(from), given(to)));
    for (int64_t i = from; i < to; ++i) {
        const double a = given(i), b = given(i + 1);
        if ((a <= at && at <= b) || (a >= at && at >= b)) {
            // On a segment where the given coordinate does not change, the midpoint of the two
            // answers is taken.
            return a == b ? (answer(i) + answer(i + 1)) / 2
                          : answer(i) + (answer(i + 1) - answer(i)) * (at - a) / (b - a);
        }
    }
    ADD_FAILURE() << "no crossing at " << at;
    return NAN;
}

// A field in centimetres against millimetres, to the field's last decimal.
void ExpectCm(const std::string& field, double millimetres, int decimals) {
    // Half a unit in the field's last decimal plus a small slack: 2 decimals allow 0.005 cm.
    const double tolerance = 0.5 * std::pow(10.0, -decimals) + 1e-9;
    EXPECT_NEAR(std::stod(field), millimetres * 0.1, tolerance) << field;
    EXPECT_EQ(field.find(','), std::string::npos);
}

// 2500 mm is written as position 250.0.
constexpr int64_t kStation = 2500;

TEST_F(SampleDesignGrids, XYPairsRowsOfStation2500) {
    const PolylineG& section = Section(kStation);
    const double sb = Table(Hy::smB, kStation);
    const int64_t seam = seamNode(section, sb, Table(Hy::smS, kStation));
    for (int64_t part : {0, 1}) {
        SCOPED_TRACE(part);
        const auto row =
            XYPairsFile::WriteDataOnePositionXYPair(kStation, part, Design(), Source(10));
        ASSERT_TRUE(row.has_value());
        // The row starts with a line end, so that character is dropped before splitting.
        const Lines f = SplitFields(row->substr(1));
        EXPECT_EQ(f[0], part == 0 ? "DECK" : "HULL");
        EXPECT_EQ(f[1], "250.0");
        ExpectCm(f[2], Table(Hy::htHP, kStation), 2);
        ExpectCm(f[3], Table(Hy::htDP, kStation), 2);
        ExpectCm(f[4], Table(Hy::waL, kStation), 2);
        ExpectCm(f[5], sb, 2);
        ExpectCm(f[6], Table(Hy::smS, kStation), 2);
        EXPECT_EQ(f[7], "");
        EXPECT_EQ(f[8], "Y(Height)");
        // XY pairs rounds the seam half-breadth to the nearest millimetre, so a seam at 249.6 mm
        // still gets a level at 250.
        const int64_t levels = std::llround(sb) / 10 + 1;
        ASSERT_EQ(static_cast<int64_t>(f.size()), 9 + levels);
        for (int64_t k = 0; k < levels; ++k) {
            // Deck heights are read along nodes 0 to the seam node, and hull heights from the seam
            // node to the last node.
            const double y =
                part == 0 ? firstCrossing(section, 0, seam, 10.0 * k, true)
                          : firstCrossing(section, seam, section.lastIndex(), 10.0 * k, true);
            ExpectCm(f[static_cast<std::size_t>(9 + k)], y, 2);
        }
    }
}

TEST_F(SampleDesignGrids, XOnYBlockOfStation2500) {
    const PolylineG& section = Section(kStation);
    std::vector<std::string> pieces;
    XOnYGridFile::AppendBlock(kStation, Source(10), pieces);
    const Lines lines = SplitLines(Joined(pieces));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "X\tY\tZ\t\tPosition\t250.0");
    const double deck = Table(Hy::htDP, kStation), keel = Table(Hy::htHP, kStation);
    const double seamHeight = Table(Hy::smS, kStation);
    EXPECT_EQ(lines[2], "0\t" + SplitFields(lines[2])[1] + "\t250.0");
    ExpectCm(SplitFields(lines[2])[1], deck, 2);

    // The top level is the rounded deck height cut down to a multiple of 10 mm.
    int64_t expectedLevel = std::llround(deck) / 10 * 10;
    bool seamSeen = false;
    std::size_t i = 3;
    // The last two lines, the bottom line and the closing empty line, are checked after the loop.
    for (; i + 2 < lines.size(); ++i) {
        const Lines f = SplitFields(lines[i]);
        ASSERT_EQ(f.size(), 3u) << lines[i];
        EXPECT_EQ(f[2], "250.0");
        // The seam line comes before the first level that lies below the seam height.
        if (!seamSeen && seamHeight > static_cast<double>(expectedLevel)) {
            seamSeen = true;
            ExpectCm(f[0], Table(Hy::smB, kStation), 2);
            ExpectCm(f[1], seamHeight, 2);
            continue;
        }
        ExpectCm(f[1], static_cast<double>(expectedLevel), 1);
        ExpectCm(f[0], firstCrossing(section, 0, section.lastIndex(), expectedLevel, false), 2);
        expectedLevel -= 10;
    }
    EXPECT_TRUE(seamSeen);
    EXPECT_LT(expectedLevel, std::llround(keel + 1.0));  // every level down to the bottom
    EXPECT_EQ(SplitFields(lines[i])[0], "0");
    ExpectCm(SplitFields(lines[i])[1], keel, 2);
    EXPECT_EQ(lines[i + 1], "");
}

TEST_F(SampleDesignGrids, YOnXBlockOfStation2500) {
    const PolylineG& section = Section(kStation);
    const double sb = Table(Hy::smB, kStation), seamHeight = Table(Hy::smS, kStation);
    const int64_t seam = seamNode(section, sb, seamHeight);
    std::vector<std::string> pieces;
    YOnXGridFile::AppendBlock(kStation, Source(10), pieces);
    const Lines lines = SplitLines(Joined(pieces));
    // Y on X uses the floor of the seam half-breadth, unlike the rounding in XY pairs. The count
    // adds the empty line, the heading and the seam row.
    const auto levels = static_cast<std::size_t>(std::floor(sb)) / 10 + 1;
    ASSERT_EQ(lines.size(), 2 + levels + 1);
    EXPECT_EQ(lines[1], "X\tYdeck\tYhull\tZ\t\tPosition\t250.0");
    for (std::size_t k = 0; k < levels; ++k) {
        const Lines f = SplitFields(lines[2 + k]);
        ASSERT_EQ(f.size(), 4u);
        const double x = 10.0 * static_cast<double>(k);
        ExpectCm(f[0], x, 1);
        ExpectCm(f[1], firstCrossing(section, 0, seam, x, true), 2);
        ExpectCm(f[2], firstCrossing(section, seam, section.lastIndex(), x, true), 2);
        EXPECT_EQ(f[3], "250.0");
    }
    const Lines seamRow = SplitFields(lines.back());
    ExpectCm(seamRow[0], sb, 2);
    ExpectCm(seamRow[1], seamHeight, 2);
    EXPECT_EQ(seamRow[2], seamRow[1]);
}

// The station blocks of a grid file, by position text: the lines after each heading.
std::map<std::string, Lines> blocks(const std::string& text, const std::string& heading) {
    std::map<std::string, Lines> result;
    Lines* current = nullptr;
    for (const std::string& line : SplitLines(text)) {
        if (line.starts_with(heading)) {
            // Blocks are keyed by the heading's last field, its position text. Lines before the
            // first heading are ignored.
            current = &result[SplitFields(line).back()];
        } else if (current && !line.empty()) {
            current->push_back(line);
        }
    }
    return result;
}

// The XY pairs station rows of one part, by position.
std::map<std::string, Lines> xyRows(const std::string& text, const std::string& part) {
    std::map<std::string, Lines> result;
    for (const std::string& line : SplitLines(text)) {
        if (line.starts_with(part + "\t")) {
            const Lines f = SplitFields(line);
            // Rows are keyed by position; a later row with the same position replaces an earlier
            // one.
            result[f[1]] = f;
        }
    }
    return result;
}

TEST_F(SampleDesignGrids, TheThreeFilesAgreeOverTheWholeSpan) {
    // 100 to 4900 mm by 400 gives (4900 - 100) / 400 + 1 = 13 stations.
    const GridSpan span{100, 4900, 400};
    const std::string xy = WriteFile(GridKind::XYPairs, span, 10);
    const std::string xOnY = WriteFile(GridKind::XOnYGrid, span, 10);
    const std::string yOnX = WriteFile(GridKind::YOnXGrid, span, 10);

    for (const std::string* text : {&xy, &xOnY, &yOnX}) {
        EXPECT_EQ(text->find("99999"), std::string::npos);
        EXPECT_EQ(text->find("-999"), std::string::npos);
        for (const std::string& line : SplitLines(*text)) {
            EXPECT_FALSE(line.ends_with("\t")) << line;
        }
    }
    for (const std::string& line : svc().logLines) {
        EXPECT_EQ(line.find("left out"), std::string::npos) << line;
    }

    const auto deckRows = xyRows(xy, "DECK");
    const auto hullRows = xyRows(xy, "HULL");
    const auto xOnYBlocks = blocks(xOnY, "X\tY\tZ\t\tPosition\t");
    const auto yOnXBlocks = blocks(yOnX, "X\tYdeck\tYhull\tZ\t\tPosition\t");
    ASSERT_EQ(deckRows.size(), 13u);
    ASSERT_EQ(hullRows.size(), 13u);
    ASSERT_EQ(xOnYBlocks.size(), 13u);
    ASSERT_EQ(yOnXBlocks.size(), 13u);

    for (const auto& [position, deck] : deckRows) {
        SCOPED_TRACE(position);
        const Lines& hull = hullRows.at(position);
        // Fields 1 to 6, the position and the five table values, are the same in a station's deck
        // and hull rows.
        EXPECT_EQ(Lines(deck.begin() + 1, deck.begin() + 7),
                  Lines(hull.begin() + 1, hull.begin() + 7));

        // Y on X at X = 0: the midline height and the depth of the XY file, and its first heights.
        const Lines& rows = yOnXBlocks.at(position);
        const Lines atZero = SplitFields(rows.front());
        ASSERT_EQ(atZero[0], "0.0");
        // At X = 0, Y on X gives the midline height and the depth, which are also the first deck
        // and hull heights of the XY rows.
        EXPECT_EQ(atZero[1], deck[3]);
        EXPECT_EQ(atZero[2], deck[2]);
        EXPECT_EQ(atZero[1], deck[9]);
        EXPECT_EQ(atZero[2], hull[9]);

        // The seam: Y on X's last row, X on Y's seam line and the XY fields agree.
        const Lines seamRow = SplitFields(rows.back());
        EXPECT_EQ(seamRow, (Lines{deck[5], deck[6], deck[6], position}));
        const Lines& xOnYLines = xOnYBlocks.at(position);
        const auto seamLine = std::find(xOnYLines.begin(), xOnYLines.end(),
                                        deck[5] + "\t" + deck[6] + "\t" + position);
        EXPECT_NE(seamLine, xOnYLines.end());
        // The deck and hull lines of X on Y: the midline height and the depth.
        EXPECT_EQ(xOnYLines.front(), "0\t" + deck[3] + "\t" + position);
        EXPECT_EQ(xOnYLines.back(), "0\t" + deck[2] + "\t" + position);
    }
}

}  // namespace
