#pragma once

#include <cstdint>

#include "platform/core/Point.h"

// Module HUWV: the derived values of the underwater half-section of the station computed last
// (strictly between "Enter" and "Leave"). The bottom-type choice and every solver read them right
// after HUWV::CalcValues for the station they work on. Half-section frame: X the half-breadth from
// the centre line, Y the height above the waterline (mm); the keel lies at Y = drft, negative
// below the waterline; sizes use |drft|. Angles are radians.
namespace HUWV {

inline double halfUnderWA = 0;          // area the half-section must have, mm²
inline double halfWLW = 0;              // waterline half-breadth, never under 6
inline double drft = 0;                 // keel height, negative below the waterline
inline double halfMinKeel = 0;          // half-width of the minimum keel (4)
inline double wthPastMinKeel = 0;       // from the keel edge point out to the waterline edge
inline double angBottomRad = 0;         // the station's bottom angle above the horizontal
inline double angSideRad = 0;           // the station's side angle from the vertical
inline double halfMinArea = 0;          // the minimum-keel rectangle, 4 × |drft|
inline double halfUWA_PastMinKeel = 0;  // the area to place outward of X = 4
inline double halfMaxAreaPossible = 0;  // largest straight-sided area at the design's angles
inline double diagonalAreaPlus = 0;     // area with the outline straight along the diagonal
inline double diagonalLength = 0;
inline double oppositeAngle = 0;    // interior angle at pOppositeIntersect
inline double underMedDiagAng = 0;  // horizontal to diagonal, at the keel edge point
inline double underLatDiagAng = 0;  // vertical to diagonal, at the waterline edge point
inline double medialAvailAng = 0;   // left between the bottom-angle line and the diagonal
inline double lateralAvailAng = 0;  // left between the side-angle line and the diagonal
inline double overMedDiagAng = 0;
inline double overLatDiagAng = 0;

// The construction points; they exist once InitializePointProperties has run.
inline bool pointsExist = false;
inline Point pDraftEdgeMinArea;      // keel edge point (4, drft)
inline Point pWaterlineEdgeMinArea;  // (4, 0)
inline Point pLateralEdgeWaterline;  // waterline edge point (halfWLW, 0)
inline Point pOppositeIntersect;     // where the bottom-angle and side-angle lines meet
inline Point pMiddleDiagonal;        // midpoint of the diagonal

// Computes every value for a station strictly between "Enter" and "Leave"; any other station
// changes nothing.
void CalcValues(int64_t positionMM);
// Creates the five points at (0, 0) where none exists yet.
void InitializePointProperties();
// Store the station's bottom and side angle from the current width, draft and design angles.
void AngBottomRadActual();
void AngSideRadActual();

// The two station angles as AngBottomRadActual and AngSideRadActual compute them, stored nowhere.
double StationBottomAngle();
double StationSideAngle();

// Back to the program-start state: every value 0, no points.
void Reset();

}  // namespace HUWV
