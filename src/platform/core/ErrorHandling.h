#pragma once

#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/Location.h"
#include "platform/core/OneComputation.h"

namespace ErrorHandling {

// Reports an unexpected exception: the exception's type name, " in ", the location text and
// the TYPE, ERROR CODE and ERROR MESSAGE lines, shown in a new error-report window. Always
// returns true; a failure while reporting (or a report raised while one is being shown) falls
// back to the message box "HandleException Error", so a failing report window cannot recurse.
bool HandleException(const std::exception* e, const std::string& location);

// The report text for an exception at a location.
std::string ReportText(const std::exception& e, const std::string& location);

}  // namespace ErrorHandling

namespace RuntimeExceptionExtension {
// The full type name of the exception's class.
std::string Type(const std::exception& e);
}  // namespace RuntimeExceptionExtension

// The closing handler every method carries: reports a failure through HandleException, writes
// "Exception - " and the location's first line to the system log, and lets the method return
// its default result.
void reportFailure(const Location& where, const std::exception& e, bool writeLog = true);

// Each guarded call is a computation of its own unless it runs inside one (OneComputation).
// The result type is always the body's: the fallback converts to it (a fallback of 0 for a
// body that returns a double must not turn the result into an int).
template <class Body, class Result = std::invoke_result_t<Body>>
requires(!std::is_void_v<Result>) Result
    guarded(const Location& where, Body&& body, std::type_identity_t<Result> fallback = Result{}) {
    OneComputation computation;
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& e) {
        reportFailure(where, e);
        return fallback;
    }
}

template <class Body>
requires std::is_void_v<std::invoke_result_t<Body>>
void guarded(const Location& where, Body&& body) {
    OneComputation computation;
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& e) {
        reportFailure(where, e);
    }
}
