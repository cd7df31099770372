/*
 * Builds and shows the report for an unexpected exception and logs where it happened.
 * reportFailure hands the exception to HandleException, which formats it with ReportText and shows
 * it through the services; reportFailure then writes one log line.
 */
#include "platform/core/ErrorHandling.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Services.h"

namespace {
// True while a report is being shown: a failure inside the report window's own construction
// comes back here and must not build another window without end.
bool reportInProgress = false;
}  // namespace

namespace RuntimeExceptionExtension {

std::string Type(const std::exception& e) {
    // If naming the type itself throws, a message box and a log line say so and the TYPE line
    // stays empty.
    try {
        return exceptionTypeName(e);
    } catch (...) {
        services().messageBox(
            "Oops! RuntimeExceptionExtension.Type\nMODULE: RuntimeExceptionExtension\nMETHOD: Type");
        services().systemLog("Exception - RuntimeExceptionExtension.Type");
        return {};
    }
}

}  // namespace RuntimeExceptionExtension

namespace ErrorHandling {

std::string ReportText(const std::exception& e, const std::string& location) {
    std::string text = exceptionTypeName(e);
    text += " in ";
    text += location;
    text += "\nTYPE: ";
    text += RuntimeExceptionExtension::Type(e);
    text += "\nERROR CODE: ";
    text += std::to_string(exceptionErrorNumber(e));
    text += "\nERROR MESSAGE: ";
    text += exceptionMessage(e);
    return text;
}

bool HandleException(const std::exception* e, const std::string& location) {
    // A null exception, or a report raised while one is already showing, goes straight to the
    // plain message box.
    bool failed = e == nullptr || reportInProgress;
    if (!failed) {
        reportInProgress = true;
        try {
            services().showErrorReport(ReportText(*e, location));
        } catch (...) {
            failed = true;
        }
        // Cleared on both paths, so a failed report does not block later ones.
        reportInProgress = false;
    }
    if (failed) {
        services().messageBox("HandleException Error");
    }
    return true;
}

}  // namespace ErrorHandling

void reportFailure(const Location& where, const std::exception& e, bool writeLog) {
    if (!ErrorHandling::HandleException(&e, where.text())) {
        throw;
    }
    if (writeLog) {
        services().systemLog("Exception - " + where.firstLine());
    }
}
