#pragma once

#include <string>

// One computation: one fill, one station build, one user action. A message that comes again
// within it is shown only the first time and logged after that, and only its first error report
// is shown, so a failure repeated at every station never floods the screen. Computations nest:
// the outermost scope is the computation, and every guarded method opens one.
class OneComputation {
  public:
    OneComputation();
    ~OneComputation();
    OneComputation(const OneComputation&) = delete;
    OneComputation& operator=(const OneComputation&) = delete;

    // True when the message is to be shown: outside any computation, or for the first time in
    // this one.
    static bool FirstShowing(const std::string& message);
    // True when an error report is to be shown: outside any computation, or for the first report
    // of this one.
    static bool FirstReport();
};
