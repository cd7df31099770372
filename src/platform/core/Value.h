#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/core/Color.h"
#include "platform/core/Point.h"

// A dynamic value: nothing, a Boolean, a 32- or 64-bit integer, a double, a text, a colour,
// a point or a shared object. Conversions that cannot be made raise TypeMismatchException.
class Value {
public:
    enum class Kind { Nil, Boolean, Int32, Int64, Double, Text, Colour, Point2D, Object };
    using Storage = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string,
                                 Color, Point, std::shared_ptr<void>>;

    Value() = default;
    Value(bool b) : v_(b) {}
    Value(int32_t i) : v_(i) {}
    Value(int64_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(Color c) : v_(c) {}
    Value(Point p) : v_(p) {}
    Value(std::shared_ptr<void> object) : v_(std::move(object)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNil() const { return kind() == Kind::Nil; }
    bool isNumber() const;

    // Integers as they are; doubles rounded (exact halves away from zero); numeric text parsed.
    int64_t toInt64() const;
    double toDouble() const;
    bool toBool() const;
    // Integers in decimal, doubles in their plain text, Booleans "True"/"False", colours as
    // "&hAARRGGBB", points as "X,Y".
    std::string toString() const;
    Color toColor() const;
    Point toPoint() const;

    const Storage& storage() const { return v_; }

    friend bool operator==(const Value& a, const Value& b);

private:
    Storage v_;
};

struct ValueHash {
    std::size_t operator()(const Value& v) const;
};
