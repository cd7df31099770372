#pragma once

#include <cstdint>

// The design values that the computation of every station reads: the hull's stretch ("Length",
// "Enter", "Leave"), the design angles and the deck and side types. Looking one up in the
// record is a search by key; a fill that visits thousands of stations opens a
// StationDesignScope, and while it is open each value is looked up once, at its first use, and
// kept. Outside every scope each value is read from the record afresh. Either way a value that
// cannot be read raises where it is used, as the record itself would.
namespace Hy {

// Keeps the values read while it lives. A scope opened inside another one shares the outer
// scope's values. The record must not change while a scope is open.
class StationDesignScope {
  public:
    StationDesignScope();
    ~StationDesignScope();
    StationDesignScope(const StationDesignScope&) = delete;
    StationDesignScope& operator=(const StationDesignScope&) = delete;

  private:
    bool outermost_;
};

int64_t DesignLength();
int64_t DesignEnter();
int64_t DesignLeave();
double DesignBottomAngleDegree();
double DesignSideAngleDegree();
int64_t DesignDeckType();
int64_t DesignSideType();

}  // namespace Hy
