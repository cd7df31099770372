#pragma once

#include "platform/core/Point.h"
#include "util/Dou3Array.h"

// The (t, X, Y) trace the single-segment forms of Catmull keep for debugging: written to a
// Desktop debug file and shown in the list window once the segment is sampled.
class CatmullTrace {
  public:
    void Add(double t, const Point& sample) { rows_.Add(t, sample.X, sample.Y); }

    void Publish() const {
        rows_.DesktopAllDebugMessage("CatmullDeBug", "t cx cy", "t", "cx", "cy", 99999999);
        rows_.DisplayAllListBox();
    }

  private:
    Dou3Array rows_;
};
