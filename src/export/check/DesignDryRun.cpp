#include "export/check/DesignDryRun.h"

#include <cmath>
#include <memory>
#include <vector>

#include "design/ControlPointDefaults.h"
#include "design/OpenDesign.h"
#include "export/check/CrossingSectionCheck.h"
#include "export/check/DryRunMessages.h"
#include "hull/HullModules.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWXS.h"
#include "hull/underwater/UWXSExitAngleSmooth.h"
#include "hull/underwater/UWXSHeldArea.h"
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
        return DryRunMessages::DeckTurnsBack(curve[i].X, controlPoints, segment);
    }
    return std::nullopt;
}

Problem displacementProblem() {
    const int64_t displacement = App::Kavra.riValue("Displacement_cm3");
    if (static_cast<double>(displacement) * 1000.0 > static_cast<double>(Hy::slabVolume)) {
        return std::nullopt;
    }
    return DryRunMessages::DisplacementWithinKeel(Hy::slabVolume);
}

// The seam must stand above the water at every station strictly between bow and stern (the
// ends meet by construction): no section has a side below a seam under the water. Named where it
// lies deepest.
Problem seamProblem() {
    const CurveCrossings::Largest deepest = CurveCrossings::LargestOf(Kind::SeamAtWater);
    if (deepest.station < 0) {
        return std::nullopt;
    }
    return DryRunMessages::SeamAtWater(deepest.station);
}

// A stem or stern that meets the seam, or rises above it by at most the held band, was held just
// below it with the hull curves; one that still rises above it would show a keel above the seam,
// and the section there turns over or folds. Named where it rises most.
Problem profileProblem() {
    const CurveCrossings::Largest highest = CurveCrossings::LargestOf(Kind::ProfileAboveSeam);
    if (highest.station < 0) {
        return std::nullopt;
    }
    return DryRunMessages::ProfileAboveSeam(highest.station);
}

// Where the waterline or the deck crosses the seam, every section an output takes there must hold
// together; a crossing whose sections break is the design's fault, named with its values where
// the curves cross most.
Problem crossingsProblem(Scene& scene) {
    const CrossingSectionCheck::Outcome outcome =
        CrossingSectionCheck::Look([&] { return scene.FirstNotice(); });
    if (outcome.notice) {
        return DryRunMessages::SectionBuildFails(outcome.notice->station, outcome.notice->text);
    }
    if (outcome.fault) {
        return DryRunMessages::Crossing(outcome.fault->kind, outcome.fault->station,
                                        outcome.fault->shape);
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
    if (notice || !tablesComplete()) {
        return DryRunMessages::HullCurvesFail(notice);
    }
    if (checks == Checks::BesidesCrossings) {
        return std::nullopt;
    }
    if (Problem seam = seamProblem()) {
        return seam;
    }
    return profileProblem();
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
        // Station 1 is extrapolated from stations 2 and 3 before the bow window is blended, and a
        // window that starts there keeps that value at its end.
        if (bow && (p < window.first || window.first == 1)) {
            return DryRunMessages::ExitAngle({p, angle, 2, 3, bow, true});
        }
        const int64_t outer = bow ? window.first : window.last;
        const int64_t beyond = std::clamp<int64_t>(bow ? outer - 1 : outer + 1, 0, lastIndex);
        return DryRunMessages::ExitAngle({p, angle, outer, beyond, bow, false});
    }
    return std::nullopt;
}

Problem underwaterProblem(Scene& scene) {
    UWXS::SolveAllStations();
    if (Problem notice = scene.FirstNotice()) {
        return DryRunMessages::UnderwaterFails(*notice);
    }
    const int64_t enter = App::Kavra.riValue("Enter");
    const int64_t leave = App::Kavra.riValue("Leave");
    for (int64_t p = enter + 1; p < leave; ++p) {
        const UWXS::AreaHeld area = UWXS::HeldArea(p);
        if (!area.holds && std::abs(HUWV::drft) < UW::kDegenerateDepth) {
            return DryRunMessages::KeelOnWaterline(p, area);
        }
        if (!area.holds) {
            return DryRunMessages::UnderwaterArea(p, area);
        }
    }
    if (Problem notice = scene.FirstNotice()) {
        return DryRunMessages::UnderwaterFails(*notice);
    }
    return std::nullopt;
}

Problem sectionProblem(Scene& scene, SectionBuilder& builder, int64_t p) {
    const std::optional<PolylineG> section = builder.CreateRtPoly(p);
    if (Problem notice = scene.FirstNotice()) {
        return DryRunMessages::SectionBuildFails(p, notice);
    }
    if (!section || section->nodeCount() == 0) {
        return DryRunMessages::SectionBuildFails(p, std::nullopt);
    }
    for (const Point& node : section->nodes()) {
        if (!std::isfinite(node.X) || !std::isfinite(node.Y)) {
            return DryRunMessages::SectionPointNotANumber(p);
        }
    }
    if (auto mismatch = SectionUnderwaterArea::CompareAt(section->nodes(), p)) {
        return DryRunMessages::SectionArea(p, *mismatch);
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
