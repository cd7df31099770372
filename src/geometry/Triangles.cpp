/*
 * Computes triangle sides and areas and the circle set into an apex, each wrapped in guarded under
 * its own name. EndCrossbarAtTriangleApex is the geometric construction: it finds the apex-angle
 * bisector from the three side lengths and lays a segment across it.
 */
#include "geometry/Triangles.h"

#include <cmath>

#include "geometry/ModuleSupport.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/UlpEquality.h"

namespace MathRtrnDou {

using namespace detail;

double Hypo(double a, double b) {
    return guarded(at("Hypo"), [&] { return std::sqrt(a * a + b * b); });
}

double TriangleAreaFromVertices2D(const Point& p1, const Point& p2, const Point& p3) {
    return guarded(at("TriangleAreaFromVertices2D"), [&] {
        // The shoelace sum is halved and its magnitude taken, so vertex order does not matter and
        // collinear points give 0.
        return std::abs(p1.X * (p2.Y - p3.Y) + p2.X * (p3.Y - p1.Y) + p3.X * (p1.Y - p2.Y)) / 2;
    });
}

double Radius_1TriangleApexAngle2ApexArea(double apexAngle, double apexArea) {
    return guarded(at("Radius_1TriangleApexAngle2ApexArea"), [&] {
        // The apex area is the kite between the apex and the tangent points less the circle's
        // sector, r²/tan(θ/2) - r²(π-θ)/2, solved for r: θ=π/2 with area (2-π/2)/2 ≈ 0.2146 gives
        // r=1.
        return std::sqrt(2.0) * std::sqrt(apexArea) /
               std::sqrt(apexAngle - kPi + 2 / std::tan(apexAngle / 2));
    });
}

double ApexToCirc_1TriangleApexAngle2ApexArea(double apexAngle, double apexArea) {
    return guarded(at("ApexToCirc_1TriangleApexAngle2ApexArea"), [&] {
        const double radius = std::sqrt(2.0) * std::sqrt(apexArea) /
                              std::sqrt(apexAngle - kPi + 2 / std::tan(apexAngle / 2));
        // The centre lies on the bisector, so the distance is r/sin(θ/2): in that example,
        // 1/sin(π/4) ≈ 1.414.
        return radius / std::sin(apexAngle / 2);
    });
}

double TriangleArea2SidesIncludeAngle(double sideA, double sideB, double includedAngle) {
    return guarded(at("TriangleArea2SidesIncludeAngle"),
                   [&] { return 0.5 * sideA * sideB * std::sin(includedAngle); });
}

double TriangleIsocelesSide_Base1AngleBase2(double base, double baseAngle) {
    // Half the base over the cosine of the base angle: base 6 with base angle π/3 gives 6, the
    // equilateral case.
    return guarded(at("TriangleIsocelesSide_Base1AngleBase2"),
                   [&] { return base / (2 * std::cos(baseAngle)); });
}

}  // namespace MathRtrnDou

namespace MathByRef {

using namespace detail;

void EndCrossbarAtTriangleApex(Point& end1, Point& end2, const Point& apex, const Point& cornerB,
                               const Point& cornerC, double halfLength) {
    guarded(at("EndCrossbarAtTriangleApex"), [&] {
        const double a = distance(cornerB, cornerC);
        const double c = distance(apex, cornerB);
        const double b = distance(apex, cornerC);
        // The foot of the apex angle's bisector on BC (angle-bisector theorem). When B and C
        // coincide the foot is that point; the theorem's ratio would divide 0 by 0.
        Point foot = cornerB;
        if (a != 0.0) {
            // BD = a·c/(c+b), measured from B toward C. When a is nonzero, b+c ≥ a keeps the
            // divisor positive.
            const double m = a * c / (c + b);
            foot = Point{(cornerC.X - cornerB.X) * m / a + cornerB.X,
                         (cornerC.Y - cornerB.Y) * m / a + cornerB.Y};
        }
        // A vertical bisector (X within 10 ULPs) gives a horizontal crossbar. A foot equal to the
        // apex also lands here.
        if (equalWithinUlps(foot.X, apex.X, 10)) {
            end1 = Point{apex.X - halfLength, apex.Y};
            end2 = Point{apex.X + halfLength, apex.Y};
            return;
        }
        if (equalWithinUlps(foot.Y, apex.Y, 10)) {
            end1 = Point{apex.X, apex.Y - halfLength};
            end2 = Point{apex.X, apex.Y + halfLength};
            return;
        }
        // k is the slope perpendicular to the bisector and (1,k)/n is its unit direction: apex
        // (0,0) and foot (1,1) give k=-1 and ends (∓L/√2, ±L/√2).
        const double k = -1 / ((foot.Y - apex.Y) / (foot.X - apex.X));
        const double n = std::sqrt(k * k + 1);
        end1 = Point{apex.X - halfLength / n, apex.Y - halfLength * k / n};
        end2 = Point{apex.X + halfLength / n, apex.Y + halfLength * k / n};
    });
}

}  // namespace MathByRef
