#pragma once

#include <cmath>
#include <cstdint>
#include <string>

// The plane point of every geometry routine, polyline and canvas: a plain value.
struct Point {
    double X = 0.0;
    double Y = 0.0;

    friend bool operator==(const Point&, const Point&) = default;
};

// A point or vector in space, in millimetres: X across the hull, Y along it (the station),
// Z vertical. In the operations on two points the receiver is the first operand.
struct Point3D {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    friend bool operator==(const Point3D&, const Point3D&) = default;

    Point3D Subtract(const Point3D& other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    // The right-handed cross product: (1, 0, 0) x (0, 1, 0) = (0, 0, 1).
    Point3D Cross(const Point3D& other) const {
        return {Y * other.Z - Z * other.Y, Z * other.X - X * other.Z, X * other.Y - Y * other.X};
    }
    double Dot(const Point3D& other) const { return X * other.X + Y * other.Y + Z * other.Z; }
    // Scales to unit length in place; a zero length (or one that is not a number) changes
    // nothing.
    void Normalize() {
        const double length = std::sqrt(X * X + Y * Y + Z * Z);
        if (length != 0.0 && !std::isnan(length)) {
            X /= length;
            Y /= length;
            Z /= length;
        }
    }

    // "X = x : Y = y : Z = z" (tabs instead of " : " when tabSeparated), each coordinate with
    // the display pattern "-0.000…" of 0 to 10 decimals (decimals clamped).
    std::string DebugString(bool tabSeparated, int64_t decimals) const;
    // "x|y|z" with the display pattern "0.000…" of 0 to 10 decimals: points that agree after
    // rounding share a key.
    std::string ToKey(int64_t decimals) const;
};
