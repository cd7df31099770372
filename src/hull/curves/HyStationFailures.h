#pragma once

#include <exception>

#include "platform/core/ErrorHandling.h"
#include "platform/core/Location.h"

namespace Hy {

// The closing handler of a per-station curve function inside a fill. A failing station yields
// the fallback, as the function's own handler would give it, but only the first failure of the
// fill is reported: one missing design value makes one report, not one per station.
class StationFailures {
  public:
    explicit StationFailures(const Location& where) : where_(where) {}

    template <class Body>
    double Evaluate(Body&& body, double fallback = 0.0) {
        try {
            return body();
        } catch (const std::exception& e) {
            if (!reported_) {
                reported_ = true;
                reportFailure(where_, e);
            }
            return fallback;
        }
    }

    bool Reported() const { return reported_; }

  private:
    Location where_;
    bool reported_ = false;
};

}  // namespace Hy
