/*
 * Builds the deck's sheer line and stores it in Hy::htDP. GetDeckCatmull reads the seam heights at
 * bow and stern, "Length" and the deck point pairs from the open design, and frames them with two
 * shaping points. DeckCurve passes those points to a centripetal Catmull-Rom spline, and
 * FillDeckProfile samples the resulting curve at whole millimetres. Each step runs under guarded,
 * so a failure in an earlier step reaches the later ones only as empty control points or an empty
 * curve.
 */
#include "hull/curves/HyDeckProfile.h"

#include <string>

#include "design/OpenDesign.h"
#include "design/WholeNumberList.h"
#include "geometry/IntegerXCurve.h"
#include "hull/curves/HyTables.h"
#include "hull/spline/Catmull.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"

namespace Hy {
namespace {

constexpr int64_t kExponentSetting = 5;  // centripetal: chord length ^ 0.5
// Each segment between neighbouring control points is cut into this many samples before
// FillDeckProfile resamples the curve at whole millimetres.
constexpr int64_t kSamplesPerSegment = 100;

// The list alternates x and height, so "100 20 300 25" gives the deck points (100, 20) and (300,
// 25). A last number with no partner is refused rather than dropped.
std::vector<int64_t> DeckNumbers(const std::string& text) {
    std::vector<int64_t> numbers;
    for (std::string_view piece : WholeNumberList::Pieces(text)) {
        const auto number = WholeNumberList::ParseWholeNumber(piece);
        if (!number) {
            throw InvalidArgumentException("DeckPts holds \"" + std::string(piece) +
                                           "\", which is not a whole number.");
        }
        numbers.push_back(*number);
    }
    if (numbers.size() % 2 != 0) {
        throw OutOfBoundsException("DeckPts holds an odd count of numbers (" +
                                   std::to_string(numbers.size()) +
                                   "): the last deck point has no height.");
    }
    return numbers;
}

}  // namespace

void GetDeckCatmull(std::vector<Point>& controlPoints) {
    guarded(where::moduleMethod("Hy", "GetDeckCatmull"), [&] {
        // "SeamHtBow" and "SeamHtStern" are read both as whole numbers and as doubles. The shaping
        // points use the whole values less 50: a bow height of 350 gives the point (-10, 300). The
        // end points use the doubles.
        const int64_t bowWhole = App::Kavra.riValue("SeamHtBow");
        const double bow = App::Kavra.rdValue("SeamHtBow");
        const double length = App::Kavra.rdValue("Length");
        const double stern = App::Kavra.rdValue("SeamHtStern");
        const int64_t lengthWhole = App::Kavra.riValue("Length");
        const int64_t sternWhole = App::Kavra.riValue("SeamHtStern");
        const std::vector<int64_t> numbers = DeckNumbers(App::Kavra.rsValue("DeckPts"));

        std::vector<Point> points;
        // Two fixed points at each end plus one point for each pair.
        points.reserve(numbers.size() / 2 + 4);
        points.push_back({-10.0, static_cast<double>(bowWhole - 50)});
        points.push_back({0.0, bow});
        for (std::size_t j = 0; j + 1 < numbers.size(); j += 2) {
            points.push_back(
                {static_cast<double>(numbers[j]), static_cast<double>(numbers[j + 1])});
        }
        points.push_back({length, stern});
        points.push_back(
            {static_cast<double>(lengthWhole + 10), static_cast<double>(sternWhole - 50)});
        // The argument is assigned only after every read and parse has succeeded, so a throw
        // leaves the caller's vector untouched.
        controlPoints = std::move(points);
    });
}

std::vector<Point> DeckCurve() {
    return guarded(where::moduleMethod("Hy", "DeckCurve"), [] {
        std::vector<Point> controlPoints;
        GetDeckCatmull(controlPoints);
        std::vector<Point> curve;
        if (!controlPoints.empty()) {  // otherwise the control points' failure has been reported
            Catmull().CatmullMultiSegment(controlPoints, kExponentSetting, curve,
                                          kSamplesPerSegment);
        }
        return curve;
    });
}

void FillDeckProfile() {
    guarded(where::moduleMethod("Hy", "FillDeckProfile"), [&] {
        std::vector<Point> curve = DeckCurve();
        if (curve.empty()) {
            return;  // the spline or its control points have shown why they were refused
        }
        MathMethods::CalcPointArrayEveryIntegerX(curve, htDP, 100, true);
    });
}

}  // namespace Hy
