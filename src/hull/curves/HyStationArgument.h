#pragma once

#include <string>

#include "hull/curves/HyDesignValue.h"

namespace Hy {

// The station argument of a half-breadth function, brought into 0 to "Length": a value outside
// shows the operation's message box with the value as received and goes on at the nearer end.
double ClampStationArgument(const std::string& operation, double xLen,
                            const DesignValue<double>& length);

}  // namespace Hy
