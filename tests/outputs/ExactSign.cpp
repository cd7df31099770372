#include "outputs/ExactSign.h"

#include <cmath>
#include <limits>
#include <vector>

namespace ExactSign {

namespace {

// A sum of doubles that do not overlap, smallest first and without zeros: its sign is the sign of
// its last component.
using Expansion = std::vector<double>;

constexpr double kEpsilon = std::numeric_limits<double>::epsilon() / 2;  // half an ulp of 1
// Bounds on the rounding error of the floating determinants, differences included, relative to
// their permanents (Shewchuk, "Adaptive precision floating-point arithmetic", 1997).
constexpr double kOrient3DBound = (7.0 + 56.0 * kEpsilon) * kEpsilon;
constexpr double kOrient2DBound = (3.0 + 16.0 * kEpsilon) * kEpsilon;

// a + b = sum + error exactly.
void twoSum(double a, double b, double& sum, double& error) {
    sum = a + b;
    const double bPart = sum - a;
    const double aPart = sum - bPart;
    error = (a - aPart) + (b - bPart);
}

// a * b = product + error exactly (fma rounds once).
void twoProduct(double a, double b, double& product, double& error) {
    product = a * b;
    error = std::fma(a, b, -product);
}

void pushNonZero(Expansion& e, double component) {
    if (component != 0) {
        e.push_back(component);
    }
}

Expansion difference(double a, double b) {
    double sum = 0;
    double error = 0;
    twoSum(a, -b, sum, error);
    Expansion e;
    pushNonZero(e, error);
    pushNonZero(e, sum);
    return e;
}

// e + b, the sum carried up through e's components.
Expansion grow(const Expansion& e, double b) {
    Expansion out;
    out.reserve(e.size() + 1);
    double carry = b;
    for (double component : e) {
        double sum = 0;
        double error = 0;
        twoSum(carry, component, sum, error);
        pushNonZero(out, error);
        carry = sum;
    }
    pushNonZero(out, carry);
    return out;
}

Expansion sum(const Expansion& e, const Expansion& f) {
    Expansion out = e;
    for (double component : f) {
        out = grow(out, component);
    }
    return out;
}

Expansion negated(Expansion e) {
    for (double& component : e) {
        component = -component;
    }
    return e;
}

// e * b, each product split exactly and carried up.
Expansion scaled(const Expansion& e, double b) {
    Expansion out;
    if (e.empty() || b == 0) {
        return out;
    }
    double carry = 0;
    double error = 0;
    twoProduct(e.front(), b, carry, error);
    pushNonZero(out, error);
    for (std::size_t i = 1; i < e.size(); ++i) {
        double product = 0;
        double productError = 0;
        twoProduct(e[i], b, product, productError);
        double partial = 0;
        twoSum(carry, productError, partial, error);
        pushNonZero(out, error);
        twoSum(product, partial, carry, error);
        pushNonZero(out, error);
    }
    pushNonZero(out, carry);
    return out;
}

Expansion product(const Expansion& e, const Expansion& f) {
    Expansion out;
    for (double component : f) {
        out = sum(out, scaled(e, component));
    }
    return out;
}

int signOf(double value) {
    return (value > 0) - (value < 0);
}

int signOf(const Expansion& e) {
    return e.empty() ? 0 : signOf(e.back());
}

// x1 y2 - x2 y1 exactly.
Expansion cross2(const Expansion& x1, const Expansion& y1, const Expansion& x2,
                 const Expansion& y2) {
    return sum(product(x1, y2), negated(product(x2, y1)));
}

// The sign of det[a - d; b - d; c - d] summed exactly.
int exactOrient3D(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d) {
    const Expansion adx = difference(a.X, d.X), ady = difference(a.Y, d.Y),
                    adz = difference(a.Z, d.Z);
    const Expansion bdx = difference(b.X, d.X), bdy = difference(b.Y, d.Y),
                    bdz = difference(b.Z, d.Z);
    const Expansion cdx = difference(c.X, d.X), cdy = difference(c.Y, d.Y),
                    cdz = difference(c.Z, d.Z);
    const Expansion det =
        sum(sum(product(adx, cross2(bdy, bdz, cdy, cdz)), product(bdx, cross2(cdy, cdz, ady, adz))),
            product(cdx, cross2(ady, adz, bdy, bdz)));
    return signOf(det);
}

}  // namespace

int Orient3D(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d) {
    // det[a - d; b - d; c - d] is minus the side of d from the plane a, b, c.
    const double adx = a.X - d.X, ady = a.Y - d.Y, adz = a.Z - d.Z;
    const double bdx = b.X - d.X, bdy = b.Y - d.Y, bdz = b.Z - d.Z;
    const double cdx = c.X - d.X, cdy = c.Y - d.Y, cdz = c.Z - d.Z;
    const double bdxcdy = bdx * cdy, cdxbdy = cdx * bdy;
    const double cdxady = cdx * ady, adxcdy = adx * cdy;
    const double adxbdy = adx * bdy, bdxady = bdx * ady;
    const double det = adz * (bdxcdy - cdxbdy) + bdz * (cdxady - adxcdy) + cdz * (adxbdy - bdxady);
    const double permanent = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * std::fabs(adz) +
                             (std::fabs(cdxady) + std::fabs(adxcdy)) * std::fabs(bdz) +
                             (std::fabs(adxbdy) + std::fabs(bdxady)) * std::fabs(cdz);
    if (std::fabs(det) > kOrient3DBound * permanent) {
        return -signOf(det);
    }
    return -exactOrient3D(a, b, c, d);
}

int Orient2D(const Point& a, const Point& b, const Point& c) {
    const double acx = a.X - c.X, acy = a.Y - c.Y;
    const double bcx = b.X - c.X, bcy = b.Y - c.Y;
    const double left = acx * bcy, right = acy * bcx;
    const double det = left - right;
    if (std::fabs(det) > kOrient2DBound * (std::fabs(left) + std::fabs(right))) {
        return signOf(det);
    }
    return signOf(cross2(difference(a.X, c.X), difference(a.Y, c.Y), difference(b.X, c.X),
                         difference(b.Y, c.Y)));
}

}  // namespace ExactSign
