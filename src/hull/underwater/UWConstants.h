#pragma once

// Constants of the underwater half-section, kept exactly as the hull-design program writes them:
// several are not the double nearest to the value they stand for, and every stored section
// depends on them.
namespace UW {

// Half-width of the minimum flat keel, millimetres.
inline constexpr double kHalfMinKeel = 4;
// The least waterline half-breadth of a solved section, millimetres: the section ends there on
// the waterline however narrow the waterline curve is.
inline constexpr double kLeastHalfWaterline = 6;
// Marks a point field the outline does not have; readers test X alone.
inline constexpr double kNoPoint = 99999999.0;
// The exit-angle cap (the decimal, not pi/3).
inline constexpr double kExitAngleCap = 1.047;

// pi in areas, pi in arc angles, a quarter and three quarters of a turn, a whole turn.
inline constexpr double kPiArea = 3.14159265358979;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kRightAngle = 1.570796326794897;
inline constexpr double kThreeHalfTurns = 4.71238898;
inline constexpr double kFullTurn = 6.283185307;
// pi/4 cut to nine decimals (square-keel exit angle) and 4 - pi (quarter-circle corner area).
inline constexpr double kEighthTurnShort = 0.785398163;
inline constexpr double kFourMinusPi = 0.85840734641021;

inline constexpr double kDegreesToRadians = 0.017453293;
inline constexpr double kRadiansToDegrees = 57.29577951;

// A depth the hull tables would store as 0 (they hold hundredths of a millimetre): such a station
// has no underwater section to shape, and every depth-relative formula would divide by it.
inline constexpr double kDegenerateDepth = 0.005;

}  // namespace UW
