#pragma once

#include <cstdint>
#include <string>

namespace PP {

// The message that ends a print run: "Done" only when the job printed pages and the printer
// completed it; otherwise why nothing, or not everything, was printed.
std::string RunOutcome(int64_t pagesPrinted, bool printerRefused, bool jobCompleted);

}  // namespace PP
