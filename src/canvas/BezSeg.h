#pragma once

#include <memory>
#include <string>

#include "platform/core/Point.h"

// One cubic Bezier segment of the canvas: its end nodes and control points in world units and
// a pixel copy of each. The record converts and draws nothing; cnIsotropic::UpdateBezSegPix
// refreshes the pixel copies of the records in the canvas's aBS.
//
// The points are shared objects: assigning one point to two records (or a record and another
// holder) makes a change through either seen by both, and the refresh writes into the pixel
// points already held instead of replacing them.
class BezSeg {
  public:
    using PointPtr = std::shared_ptr<Point>;

    // Every point a new one at (0, 0); the pixel copies stay (0, 0) until the first refresh.
    BezSeg();

    // One line per point, "label\tX\tY", in the alphabetical order of the labels, joined by
    // line feeds with none after the last. A missing point gives an empty text (reported).
    std::string DebugProperties() const;

    // In declared order.
    PointPtr node1;
    PointPtr node2;
    PointPtr cp1;  // next to node1: control point 0 of the drawn curve
    PointPtr cp2;  // next to node2: control point 1
    PointPtr cp1Pix;
    PointPtr cp2Pix;
    PointPtr node1Pix;
    PointPtr node2Pix;
};
