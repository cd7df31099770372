#include "export/check/DesignDryRun.h"

#include <cmath>
#include <memory>
#include <vector>

#include "design/ControlPointDefaults.h"
#include "design/OpenDesign.h"
#include "export/check/CrossingSectionCheck.h"
#include "hull/HullModules.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWXS.h"
#include "hull/underwater/UWXSExitAngleSmooth.h"
#include "hull/underwater/UWXSHeldArea.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"
#include "platform/core/WorkNotice.h"
#include "section/CurveCrossings.h"
#include "section/SectionBuilder.h"
#include "section/SectionDiagnostics.h"
#include "section/SectionShape.h"
#include "section/SectionUnderwaterArea.h"

namespace DesignDryRun {

namespace {

using Json = nlohmann::ordered_json;
using Problem = std::optional<std::string>;
using CurveCrossings::Kind;

enum class Checks { All, BesidesCrossings };

// Services that hold back every message and error report of the dry run and pass everything
// else on to the services it stands in for.
class HeldBack final : public Services {
  public:
    std::vector<std::string> notices;  // messages, and the first line of each error report
    Services* next = nullptr;

    void messageBox(const std::string& text) override { notices.push_back(text); }
    void showErrorReport(const std::string& report) override {
        notices.push_back(report.substr(0, report.find('\n')));
    }
    void beep() override {}
    void systemLog(const std::string&) override {}

    LocalDateTime now() override { return next->now(); }
    double randomNumber() override { return next->randomNumber(); }
    int64_t randomInRange(int64_t low, int64_t high) override {
        return next->randomInRange(low, high);
    }
    bool shiftDown() override { return false; }
    bool optionDown() override { return false; }
    std::string specialFolder(SpecialFolder folder) override { return next->specialFolder(folder); }
    std::optional<std::string> openFileDialog(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> saveFileDialog(const FileDialogRequest&) override { return {}; }
    bool pageSetupDialog(QPrinter&) override { return false; }
    bool printDialog(QPrinter&) override { return false; }
    void runModal(QWidget&) override {}
    ScreenArea availableScreenArea() override { return next->availableScreenArea(); }
    TextSize measureText(const std::string& text, const std::string& fontFamily, double pointSize,
                         bool bold) override {
        return next->measureText(text, fontFamily, pointSize, bold);
    }
};

// The dry run's surroundings: the design as the record, held-back services, no diagnostics
// files, empty hull modules; everything as it was before once the run ends.
class Scene {
  public:
    explicit Scene(const Json& design)
        : savedRecord_(std::move(App::Kavra)), diagnostics_(SectionDiagnostics::Enabled()) {
        App::Kavra = KayakInfo();
        App::Kavra.KD = design;
        ControlPointDefaults::AddMissing(App::Kavra.KD);
        auto held = std::make_unique<HeldBack>();
        held_ = held.get();
        previous_ = installServices(std::move(held));
        held_->next = previous_.get();
        SectionDiagnostics::SetEnabled(false);
        HullModules::Reset();
    }
    ~Scene() {
        HullModules::Reset();
        SectionDiagnostics::SetEnabled(diagnostics_);
        installServices(std::move(previous_));
        App::Kavra = std::move(savedRecord_);
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The first notice since the last call, if any.
    Problem FirstNotice() {
        Problem first;
        if (!held_->notices.empty()) {
            first = held_->notices.front();
        }
        held_->notices.clear();
        return first;
    }

  private:
    KayakInfo savedRecord_;
    bool diagnostics_;
    HeldBack* held_ = nullptr;
    std::unique_ptr<Services> previous_;
};

std::string mm(double millimetres) {
    return formatNumber(millimetres, "0.##");
}

std::string hundredths(int64_t value) {
    return mm(static_cast<double>(value) / 100.0);
}

// "SeamHtBow" 330
std::string keyValue(const char* key) {
    return "\"" + std::string(key) + "\" " + plainText(App::Kavra.rdValue(key));
}

// "SeamHtBow" (330)
std::string quotedValue(const char* key) {
    return "\"" + std::string(key) + "\" (" + plainText(App::Kavra.rdValue(key)) + ")";
}

int64_t length() {
    return App::Kavra.riValue("Length");
}

bool tablesComplete() {
    const auto stations = static_cast<std::size_t>(length() + 1);
    for (const auto* table : {&Hy::htDP, &Hy::htHP, &Hy::smB, &Hy::smS, &Hy::waL, &Hy::uwA}) {
        if (table->size() != stations) {
            return false;
        }
    }
    return true;
}

// One point of the deck spline as the messages name it.
std::string deckPointName(const std::vector<Point>& controlPoints, std::size_t index) {
    if (index <= 1) {
        return "the bow (" + keyValue("SeamHtBow") + ")";
    }
    if (index + 2 >= controlPoints.size()) {
        return "the stern (" + keyValue("SeamHtStern") + ")";
    }
    const Point& p = controlPoints[index];
    return "the deck point at " + mm(p.X) + " mm (" + mm(p.Y) + " mm high)";
}

// Where the deck spline runs backwards along the hull, the segment between two of its points.
Problem deckProfileProblem() {
    const std::vector<Point> curve = Hy::DeckCurve();
    std::vector<Point> controlPoints;
    Hy::GetDeckCatmull(controlPoints);
    constexpr std::size_t kSamplesPerSegment = 100;
    for (std::size_t i = 1; i < curve.size() && controlPoints.size() >= 4; ++i) {
        if (curve[i].X > curve[i - 1].X) {
            continue;
        }
        const std::size_t segments = controlPoints.size() - 3;
        const std::size_t segment = std::min((i - 1) / (kSamplesPerSegment - 1), segments - 1);
        return "The deck profile turns back along the hull near station " + mm(curve[i].X) +
               " mm: between " + deckPointName(controlPoints, segment + 1) + " and " +
               deckPointName(controlPoints, segment + 2) +
               " the deck rises or falls more steeply than the spline through \"SeamHtBow\", "
               "\"DeckPts\" and \"SeamHtStern\" can follow. Move the deck point further along "
               "or bring the heights closer.";
    }
    return std::nullopt;
}

Problem displacementProblem() {
    const int64_t displacement = App::Kavra.riValue("Displacement_cm3");
    if (static_cast<double>(displacement) * 1000.0 > static_cast<double>(Hy::slabVolume)) {
        return std::nullopt;
    }
    return quotedValue("Displacement_cm3") +
           " is no more than the minimum keel alone holds below the waterline (" +
           mm(static_cast<double>(Hy::slabVolume) / 1000.0) + " cm3 with " + quotedValue("Draft") +
           ").";
}

std::string seamValues() {
    return quotedValue("SeamHtBow") + ", " + quotedValue("SeamHtStern") + " and " +
           quotedValue("SeamAngleDeg");
}

// The seam must stand above the water at every station strictly between bow and stern (the
// ends meet by construction): no section has a side below a seam under the water. Named where it
// lies deepest.
Problem seamProblem() {
    const CurveCrossings::Largest deepest = CurveCrossings::LargestOf(Kind::SeamAtWater);
    if (deepest.station < 0) {
        return std::nullopt;
    }
    return "The seam lies at or below the waterline at station " + std::to_string(deepest.station) +
           " mm (" + hundredths(Hy::smS[static_cast<std::size_t>(deepest.station)]) +
           " mm high): " + seamValues() + " must keep it above the water along the whole hull.";
}

// A stem or stern that meets the seam, or rises above it by at most the held band, was held just
// below it with the hull curves; one that still rises above it would show a keel above the seam,
// and the section there turns over or folds. Named where it rises most.
Problem profileProblem() {
    const CurveCrossings::Largest highest = CurveCrossings::LargestOf(Kind::ProfileAboveSeam);
    if (highest.station < 0) {
        return std::nullopt;
    }
    const int64_t p = highest.station;
    const auto i = static_cast<std::size_t>(p);
    const bool bow = p <= App::Kavra.riValue("Enter");
    return "The hull profile rises above the seam at station " + std::to_string(p) +
           " mm (profile " + hundredths(Hy::htHP[i]) + " mm, seam " + hundredths(Hy::smS[i]) +
           " mm high): the control points " +
           (bow ? quotedValue("CP_HullBowY") + " and " + quotedValue("CP_HullEnterY")
                : quotedValue("CP_HullLeaveY") + " and " + quotedValue("CP_HullSternY")) +
           " must keep the " + (bow ? "stem" : "stern") + " below the seam of " + seamValues() +
           ".";
}

// What a crossing of the curves at a station is, with the values that make it; shape says what is
// wrong with the section there.
std::string crossingText(Kind kind, int64_t p, const std::string& shape) {
    const auto i = static_cast<std::size_t>(p);
    const std::string at = " at station " + std::to_string(p) + " mm";
    if (kind == Kind::WaterlineOutsideSeam) {
        return "The waterline is wider than the seam" + at + " (half-breadths " +
               hundredths(Hy::waL[i]) + " and " + hundredths(Hy::smB[i]) + " mm), and there " +
               shape + ": " + quotedValue("MaxWtrWth") +
               " and the \"WW_\" shape values must keep it inside the seam of " +
               quotedValue("MaxSeamWth") + " and the \"SW_\" shape values.";
    }
    return "The deck lies below the seam" + at + " (deck " + hundredths(Hy::htDP[i]) +
           " mm, seam " + hundredths(Hy::smS[i]) + " mm above the waterline) so far that the " +
           "section folds there: " + shape + ". Raise the \"DeckPts\" heights near that station " +
           "or lower the seam of " + seamValues() + ".";
}

// Where the waterline or the deck crosses the seam, every section an output takes there must hold
// together; a crossing whose sections break is the design's fault, named with its values where
// the curves cross most.
Problem crossingsProblem(Scene& scene) {
    const CrossingSectionCheck::Outcome outcome =
        CrossingSectionCheck::Look([&] { return scene.FirstNotice(); });
    if (outcome.notice) {
        return "Building the section at station " + std::to_string(outcome.notice->station) +
               " mm fails: " + outcome.notice->text;
    }
    if (outcome.fault) {
        return crossingText(outcome.fault->kind, outcome.fault->station, outcome.fault->shape);
    }
    return std::nullopt;
}

Problem hullCurvesProblem(Scene& scene, Checks checks) {
    Pyl::Initialize();
    Hy::FillAll();
    Pyl::UpdateAncillaryDataAllPolylines();
    const Problem notice = scene.FirstNotice();
    if (Hy::htDP.size() != static_cast<std::size_t>(length() + 1)) {
        if (Problem deck = deckProfileProblem()) {
            return deck;
        }
    }
    if (Problem displacement = displacementProblem()) {
        return displacement;
    }
    if (notice) {
        return "Computing the hull curves of this design fails: " + *notice;
    }
    if (!tablesComplete()) {
        return std::string("Computing the hull curves of this design fails.");
    }
    if (checks == Checks::BesidesCrossings) {
        return std::nullopt;
    }
    if (Problem seam = seamProblem()) {
        return seam;
    }
    return profileProblem();
}

std::string degrees(double radians) {
    return formatNumber(radians / UW::kRightAngle * 90.0, "0.0") + " degrees";
}

// Where a side would leave the waterline at a right angle or more from the vertical, it turns over.
// The solvers keep their angles well below that; only the blend near "Enter" or "Leave" can
// overshoot, when the side's slope above the water (from the seam and the hull profile) changes
// steeply at the blend's outer end. The message names that end and the curves that set it.
Problem exitAngleProblem() {
    const auto lastIndex = static_cast<int64_t>(UWXS::acUWA.size()) - 1;
    for (int64_t p = 0; p <= lastIndex; ++p) {
        const double angle = UWXS::acUWA[static_cast<std::size_t>(p)].exitAng;
        if (std::abs(angle) < UW::kRightAngle) {
            continue;
        }
        const int64_t enter = App::Kavra.riValue("Enter");
        const int64_t leave = App::Kavra.riValue("Leave");
        const bool bow = p - enter < leave - p;
        // Only the window's ends are read: its arms play no part here.
        const UWXS::SmoothWindow window =
            bow ? UWXS::BowWindow(enter, lastIndex, 0) : UWXS::SternWindow(leave, lastIndex, 0);
        const int64_t outer = bow ? window.first : window.last;
        const int64_t beyond = bow ? outer - 1 : outer + 1;
        auto exitAt = [&](int64_t station) {
            return UWXS::acUWA[static_cast<std::size_t>(std::clamp<int64_t>(station, 0, lastIndex))]
                .exitAng;
        };
        return "The side would leave the waterline at station " + std::to_string(p) + " mm at " +
               degrees(angle) + " from the vertical and turn over: the exit angles there are " +
               "blended from the side's slope above the water at station " + std::to_string(outer) +
               " mm, and the seam and the hull profile turn that slope " + "by " +
               degrees(std::abs(exitAt(outer) - exitAt(beyond))) + " from station " +
               std::to_string(beyond) + " mm to station " + std::to_string(outer) +
               " mm. Ease the hull profile (" +
               (bow ? quotedValue("CP_HullBowY") + " and " + quotedValue("CP_HullEnterY")
                    : quotedValue("CP_HullLeaveY") + " and " + quotedValue("CP_HullSternY")) +
               ") or the seam (" + seamValues() + ") near " + quotedValue(bow ? "Enter" : "Leave") +
               ".";
    }
    return std::nullopt;
}

Problem underwaterProblem(Scene& scene) {
    UWXS::SolveAllStations();
    if (Problem notice = scene.FirstNotice()) {
        return "Solving the underwater sections of this design fails: " + *notice;
    }
    const int64_t enter = App::Kavra.riValue("Enter");
    const int64_t leave = App::Kavra.riValue("Leave");
    for (int64_t p = enter + 1; p < leave; ++p) {
        const UWXS::AreaHeld area = UWXS::HeldArea(p);
        if (!area.holds && std::abs(HUWV::drft) < UW::kDegenerateDepth) {
            const bool bow = p < App::Kavra.riValue("LocMaxArea");
            return "At station " + std::to_string(p) +
                   " mm the hull profile lies on the waterline, yet the curve of areas asks " +
                   formatNumber(area.asked, "0.##") + " mm2 there: the shape values " +
                   (bow ? quotedValue("HP_B") + " and " + quotedValue("CA_B")
                        : quotedValue("HP_S") + " and " + quotedValue("CA_S")) +
                   " must let the keel and the curve of areas leave the water together.";
        }
        if (!area.holds) {
            return "The underwater section at station " + std::to_string(p) + " mm holds " +
                   formatNumber(area.held, "0") + " mm2 where the curve of areas asks " +
                   formatNumber(area.asked, "0") + " mm2 (bottom type " +
                   std::to_string(UWXS::acUWA[static_cast<std::size_t>(p)].bottomType) +
                   "): " + quotedValue("Displacement_cm3") + ", " + quotedValue("Draft") + ", " +
                   quotedValue("MaxWtrWth") +
                   " and the \"CA_\" shape values ask for a section the hull cannot shape there.";
        }
    }
    if (Problem notice = scene.FirstNotice()) {
        return "Solving the underwater sections of this design fails: " + *notice;
    }
    return std::nullopt;
}

Problem sectionProblem(Scene& scene, SectionBuilder& builder, int64_t p) {
    const std::string at = "station " + std::to_string(p) + " mm";
    const std::optional<PolylineG> section = builder.CreateRtPoly(p);
    if (Problem notice = scene.FirstNotice()) {
        return "Building the section at " + at + " fails: " + *notice;
    }
    if (!section || section->nodeCount() == 0) {
        return "Building the section at " + at + " fails.";
    }
    for (const Point& node : section->nodes()) {
        if (!std::isfinite(node.X) || !std::isfinite(node.Y)) {
            return "The section at " + at + " has a point that is not a number.";
        }
    }
    if (auto mismatch = SectionUnderwaterArea::CompareAt(section->nodes(), p)) {
        return "The section drawn at " + at + " holds " + formatNumber(mismatch->drawn, "0") +
               " mm2 below the waterline where its solved underwater section holds " +
               formatNumber(mismatch->solved, "0") + " mm2.";
    }
    return std::nullopt;
}

// Every tenth station, and every station near the ends of the hull and of the underwater span,
// where the outline parts change from one construction to another.
bool sampled(int64_t p, int64_t enter, int64_t leave) {
    constexpr int64_t kStep = 10;
    constexpr int64_t kNear = 12;
    const int64_t ends[] = {0, enter, leave, length()};
    for (int64_t end : ends) {
        if (std::abs(p - end) <= kNear) {
            return true;
        }
    }
    return p % kStep == 0;
}

Problem sectionsProblem(Scene& scene) {
    const int64_t enter = App::Kavra.riValue("Enter");
    const int64_t leave = App::Kavra.riValue("Leave");
    SectionBuilder builder;
    builder.CreateSlots(length());
    for (int64_t p = 0; p <= length(); ++p) {
        if (!sampled(p, enter, leave)) {
            continue;
        }
        WorkNotice::Pulse();
        if (Problem problem = sectionProblem(scene, builder, p)) {
            return problem;
        }
    }
    return std::nullopt;
}

Problem run(const Json& design, Checks checks) {
    Scene scene(design);
    if (auto problem = hullCurvesProblem(scene, checks)) {
        return problem;
    }
    if (auto problem = underwaterProblem(scene)) {
        return problem;
    }
    // Where the curves cross, a broken section says more than the exit angles it also breaks.
    if (checks == Checks::All) {
        if (auto problem = crossingsProblem(scene)) {
            return problem;
        }
    }
    if (auto problem = exitAngleProblem()) {
        return problem;
    }
    return sectionsProblem(scene);
}

}  // namespace

std::optional<std::string> Problem(const nlohmann::ordered_json& design) {
    return run(design, Checks::All);
}

std::optional<std::string> ProblemBesidesCrossings(const nlohmann::ordered_json& design) {
    return run(design, Checks::BesidesCrossings);
}

}  // namespace DesignDryRun
