/*
 * Pins down how a Value holding one of several kinds converts and compares. Each conversion either
 * yields its target type or throws TypeMismatchException, and numeric text is parsed first.
 * Equality compares numbers by value across Int32, Int64 and Double, yet keeps 64-bit integers
 * beyond exact double range apart, and ValueHash must agree with it. Objects compare by identity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Exceptions.h"
#include "platform/core/OrderedDict.h"
#include "platform/core/Value.h"

namespace {

// A plain int literal gives Int32 and an int64_t gives Int64 even for the same number, so the Kind
// follows the argument's C++ type.
TEST(Value, KindFollowsWhatWasStored) {
    EXPECT_EQ(Value().kind(), Value::Kind::Nil);
    EXPECT_TRUE(Value().isNil());
    EXPECT_EQ(Value(true).kind(), Value::Kind::Boolean);
    EXPECT_EQ(Value(5).kind(), Value::Kind::Int32);
    EXPECT_EQ(Value(int64_t{5}).kind(), Value::Kind::Int64);
    EXPECT_EQ(Value(5.0).kind(), Value::Kind::Double);
    EXPECT_EQ(Value("5").kind(), Value::Kind::Text);
    EXPECT_EQ(Value(Colors::Red).kind(), Value::Kind::Colour);
    EXPECT_EQ(Value(Point{1, 2}).kind(), Value::Kind::Point2D);
    EXPECT_EQ(Value(std::make_shared<int>(1)).kind(), Value::Kind::Object);
    EXPECT_TRUE(Value(int64_t{5}).isNumber());
    EXPECT_FALSE(Value("5").isNumber());
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, while 2.4999 drops to 2. Text goes
// the same way once parsed, so " 7.5" with its leading space becomes 8 and "-0.5" becomes -1.
TEST(Value, ToInt64RoundsHalvesAwayFromZeroAndParsesText) {
    const std::pair<Value, int64_t> cases[] = {
        {Value(7), 7},       {Value(int64_t{-9000000000}), -9000000000},
        {Value(2.5), 3},     {Value(-2.5), -3},
        {Value(2.4999), 2},  {Value(true), 1},
        {Value(false), 0},   {Value("12"), 12},
        {Value(" 7.5"), 8},  {Value("+4"), 4},
        {Value("-0.5"), -1},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(value.toInt64(), expected) << value.toString();
    }
}

// Besides non-numeric kinds and unparsable text, values that are not finite or lie outside the
// int64_t range are refused. Both 1e19 and the text "1e30" exceed the maximum of about 9.22e18.
TEST(Value, ToInt64RefusesWhatIsNoWholeNumber) {
    const Value cases[] = {
        Value(),
        Value("abc"),
        Value(""),
        Value("nan"),
        Value("inf"),
        Value("1e30"),
        Value(std::numeric_limits<double>::quiet_NaN()),
        Value(std::numeric_limits<double>::infinity()),
        Value(1e19),
        Value(Colors::Red),
        Value(Point{1, 2}),
        Value(std::make_shared<int>(1)),
    };
    for (const auto& value : cases) {
        EXPECT_THROW(value.toInt64(), TypeMismatchException) << static_cast<int>(value.kind());
    }
}

TEST(Value, ToDoubleAndItsFailures) {
    EXPECT_EQ(Value(3).toDouble(), 3.0);
    EXPECT_EQ(Value(int64_t{1} << 40).toDouble(), 1099511627776.0);
    EXPECT_EQ(Value("1e3").toDouble(), 1000.0);
    EXPECT_EQ(Value("-0.25").toDouble(), -0.25);
    EXPECT_EQ(Value(true).toDouble(), 1.0);
    EXPECT_THROW(Value().toDouble(), TypeMismatchException);
    EXPECT_THROW(Value("x1").toDouble(), TypeMismatchException);
    EXPECT_THROW(Value(Colors::Blue).toDouble(), TypeMismatchException);
}

// Numbers are true when nonzero, so -1 and 0.5 both count. Text must be a boolean word such as
// "True" or "true", so "yes" throws.
TEST(Value, ToBool) {
    EXPECT_TRUE(Value(true).toBool());
    EXPECT_TRUE(Value(-1).toBool());
    EXPECT_TRUE(Value(0.5).toBool());
    EXPECT_FALSE(Value(0.0).toBool());
    EXPECT_FALSE(Value(int64_t{0}).toBool());
    EXPECT_TRUE(Value("True").toBool());
    EXPECT_TRUE(Value("true").toBool());
    EXPECT_FALSE(Value("False").toBool());
    EXPECT_THROW(Value("yes").toBool(), TypeMismatchException);
    EXPECT_THROW(Value().toBool(), TypeMismatchException);
    EXPECT_THROW(Value(Point{}).toBool(), TypeMismatchException);
}

// Whole doubles drop their fraction, so 3.0 prints as "3", and negative zero prints as "0".
// Booleans print capitalised, and a point prints as X and Y joined by a comma. An Object has no
// text form and throws.
TEST(Value, ToStringOfEveryKind) {
    const std::pair<Value, const char*> cases[] = {
        {Value(), ""},
        {Value(true), "True"},
        {Value(false), "False"},
        {Value(-7), "-7"},
        {Value(int64_t{-9000000000}), "-9000000000"},
        {Value(3.0), "3"},
        {Value(0.1), "0.1"},
        {Value(-0.0), "0"},
        {Value(-12.5), "-12.5"},
        {Value("text"), "text"},
        {Value(Colors::Red), "&h00FF0000"},
        {Value(Point{1.5, -2}), "1.5,-2"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(value.toString(), expected);
    }
    EXPECT_THROW(Value(std::make_shared<int>(1)).toString(), TypeMismatchException);
}

TEST(Value, ColourAndPointOnlyFromTheirOwnKind) {
    EXPECT_EQ(Value(Colors::Green).toColor(), Colors::Green);
    EXPECT_EQ(Value(Point{3, 4}).toPoint(), (Point{3, 4}));
    EXPECT_THROW(Value("&h00FF0000").toColor(), TypeMismatchException);
    EXPECT_THROW(Value(0).toColor(), TypeMismatchException);
    EXPECT_THROW(Value("1,2").toPoint(), TypeMismatchException);
    EXPECT_THROW(Value().toPoint(), TypeMismatchException);
}

TEST(Value, NumbersCompareByValueWhateverTheirKind) {
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_EQ(Value(1), Value(int64_t{1}));
    EXPECT_EQ(Value(int64_t{1}), Value(1.0));
    EXPECT_NE(Value(1), Value(1.5));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_NE(Value(1), Value(true));
    EXPECT_NE(Value(), Value(0));
    EXPECT_EQ(Value(), Value());
    ValueHash hash;
    EXPECT_EQ(hash(Value(1)), hash(Value(1.0)));
    EXPECT_EQ(hash(Value(int64_t{-40})), hash(Value(-40.0)));
    EXPECT_EQ(hash(Value(0.0)), hash(Value(-0.0)));
}

TEST(Value, LargeIntegersStayDistinct) {
    // 2^53 and 2^53 + 1 are the same double but different integers (packed 64-bit keys).
    const int64_t big = int64_t{1} << 53;
    EXPECT_NE(Value(big), Value(big + 1));
    EXPECT_EQ(Value(big), Value(static_cast<double>(big)));
    EXPECT_NE(Value(big + 1), Value(static_cast<double>(big + 1)));  // the double is 2^53
    // The int64_t maximum, 2^63 - 1, has no exact double, and the literal here is 2^63, so the two
    // differ. The minimum, -2^63, is exact and matches.
    EXPECT_NE(Value(std::numeric_limits<int64_t>::max()), Value(9223372036854775808.0));
    EXPECT_EQ(Value(std::numeric_limits<int64_t>::min()), Value(-9223372036854775808.0));

    Dictionary keys;
    keys.Set(Value(big), Value("a"));
    keys.Set(Value(big + 1), Value("b"));
    EXPECT_EQ(keys.Count(), 2u);
    EXPECT_EQ(keys.Value(Value(big + 1)).toString(), "b");
}

// Two separate ints both holding 5 differ, since equality goes by the shared pointer, not by the
// value it points to.
TEST(Value, ObjectsCompareByIdentity) {
    auto object = std::make_shared<int>(5);
    EXPECT_EQ(Value(object), Value(object));
    EXPECT_NE(Value(object), Value(std::make_shared<int>(5)));
}

}  // namespace
