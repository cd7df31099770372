#pragma once

#include <cstdint>

#include "platform/core/Point.h"

// Module HUWV: the derived values of the underwater half-section of the station computed last
// (strictly between "Enter" and "Leave"). The bottom-type choice and every solver read them right
// after HUWV::CalcValues for the station they work on. Half-section frame: X the half-breadth from
// the centre line, Y the height above the waterline (mm); the keel lies at Y = drft, negative
// below the waterline; sizes use |drft|. Angles are radians.
namespace HUWV {

extern double halfUnderWA;          // area the half-section must have, mm²
extern double halfWLW;              // waterline half-breadth, never under 6
extern double drft;                 // keel height, negative below the waterline
extern double halfMinKeel;          // half-width of the minimum keel (4)
extern double wthPastMinKeel;       // from the keel edge point out to the waterline edge
extern double angBottomRad;         // the station's bottom angle above the horizontal
extern double angSideRad;           // the station's side angle from the vertical
extern double halfMinArea;          // the minimum-keel rectangle, 4 × |drft|
extern double halfUWA_PastMinKeel;  // the area to place outward of X = 4
extern double halfMaxAreaPossible;  // largest area bounded by the station angle lines
extern double diagonalAreaPlus;     // area with the outline straight along the diagonal
extern double diagonalLength;
extern double oppositeAngle;    // interior angle at pOppositeIntersect
extern double underMedDiagAng;  // horizontal to diagonal, at the keel edge point
extern double underLatDiagAng;  // vertical to diagonal, at the waterline edge point
extern double medialAvailAng;   // left between the bottom-angle line and the diagonal
extern double lateralAvailAng;  // left between the side-angle line and the diagonal
extern double overMedDiagAng;
extern double overLatDiagAng;

// The construction points; they exist once InitializePointProperties has run.
extern bool pointsExist;
extern Point pDraftEdgeMinArea;      // keel edge point (4, drft)
extern Point pWaterlineEdgeMinArea;  // (4, 0)
extern Point pLateralEdgeWaterline;  // waterline edge point (halfWLW, 0)
extern Point pOppositeIntersect;     // where the bottom-angle and side-angle lines meet
extern Point pMiddleDiagonal;        // midpoint of the diagonal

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
