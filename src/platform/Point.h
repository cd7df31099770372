#pragma once

// The plane point of every geometry routine, polyline and canvas: a plain value.
struct Point {
    double X = 0.0;
    double Y = 0.0;

    friend bool operator==(const Point&, const Point&) = default;
};

// A point or vector in space, in millimetres: X across the hull, Y along it (the station),
// Z vertical.
struct Point3D {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    friend bool operator==(const Point3D&, const Point3D&) = default;
};
