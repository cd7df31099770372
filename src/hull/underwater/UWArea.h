#pragma once

#include <cstdint>
#include <string>

#include "hull/underwater/UWConstants.h"
#include "platform/core/Point.h"

// The underwater half-section of one millimetre station: the right half of the hull's section
// below the waterline, as the minimum flat keel, an optional straight keel leg up to pJK, at most
// one circular arc and an optional straight water leg from pJW to the waterline edge point.
// Points lie in the half-section frame (X the half-breadth, Y the height above the waterline, mm);
// angles are radians. The record is passive: the table's fill and the solvers write it.
class UWArea {
  public:
    UWArea() = default;

    // Marks the record as holding no shape; keeps positionMM, radius, arshStartAngle and
    // exitWaterSeam.
    void PropertiesToEmptyValues();
    // A placeholder for the section's wetted surface: always 0.
    double WettedSurfaceCalculate() const;
    // Columns 2 to 19 of the table dump for this record, tab-separated, with a line end.
    std::string PropertyLine() const;
    // The 19 column headings of the table dump, tab-separated, with a line end.
    std::string PropertyColumnName() const;
    // Writes the record's fields and methods to a "ClassDescript" file on the Desktop.
    void Disk_Properties() const;

    // Fields in their declaration order (the class-description dump lists them in it).
    int64_t positionMM = 0;  // -1: never filled since the table was built
    Point pCircleCtr;        // arc centre; no-point when the outline has no arc
    double radius = 0;
    int64_t bottomType = 0;  // 0 to 13; -1: no shape
    bool hasLegKeel = false;
    bool hasLegWater = false;
    Point pJW;  // water junction; no-point when there is no water leg
    Point pJK;  // keel junction; no-point when there is no keel leg
    // The arc in arc-shape form: sweep, and 6.283185307 minus its counter-clockwise end angle.
    double arshArcAngle = 0;
    double arshStartAngle = 0;
    double exitAng = 0;  // from the vertical where the side leaves the waterline; -1: not yet
    double exitWaterSeam = 0;
    double localAngSideRad = 0;
    double localAngBottomRad = 0;

  protected:
    // The arc-shape form of an arc running counter-clockwise from angle a to angle b.
    static void TranslateToArcShapeAngles(double a, double b, double& arcAngle, double& startAngle);
};

// The no-point value in both coordinates, and the readers' test of X alone.
inline void MarkNoPoint(Point& point) {
    point.X = UW::kNoPoint;
    point.Y = UW::kNoPoint;
}
inline bool IsNoPoint(const Point& point) {
    return point.X == UW::kNoPoint;
}
