// The hidden developer button: the quadrangle-corner routines run on one fixed quadrangle, each
// result shown in a message box so that the two routines of each kind can be compared by eye.

#include <cmath>

#include "diagnostics/ShowData.h"
#include "geometry/Quadrangles.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "ui/main/winMain.h"

namespace {

constexpr double kFirstLength = 50;
constexpr double kSecondLength = 19;
constexpr double kFirstAngle = 1.0995574287564278;   // 63 degrees
constexpr double kSecondAngle = 1.2566370614359177;  // 72 degrees
constexpr double kTargetArea = 760;

// The label of the direct computations and that of the library's geometry core.
constexpr const char* kDirect = "Direct";
constexpr const char* kCore = "Core";

// Not a number shows as "NaN", as the default conversion writes it.
std::string numberText(double value) {
    return std::isnan(value) ? std::string("NaN") : plainText(value);
}

void showResult(const char* label, const Point& corner, double area) {
    ShowData::ShowString(std::string(label) + " " + numberText(corner.X) + "  " +
                         numberText(corner.Y) + " " + numberText(area));
}

}  // namespace

void winMain::pbTest_Pressed() {
    guarded(where::controlEvent("winMain", "pbTest", "Pressed"), [] {
        double area = 0;
        Point corner = MathRtrnPt::ComputeQuadrangleLowerRightCorner(
            kFirstLength, kSecondLength, kFirstAngle, kSecondAngle, area);
        showResult(kDirect, corner, area);
        corner = MathRtrnPt::CalculateQuadrangleCorner(kFirstLength, kSecondLength, kFirstAngle,
                                                       kSecondAngle, area);
        showResult(kCore, corner, area);
        corner = MathRtrnPt::FindQuadrangleCornerForArea(kFirstLength, kSecondLength, kFirstAngle,
                                                         kSecondAngle, kTargetArea, area);
        showResult(kDirect, corner, area);
        corner = MathRtrnPt::FindCornerForArea(kFirstLength, kSecondLength, kFirstAngle,
                                               kSecondAngle, kTargetArea, area);
        showResult(kCore, corner, area);
    });
}

void winMain::pbTest_Opening() {}
