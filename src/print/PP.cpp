/*
 * Defines the print module's shared values, zeroes them in Reset, and shows messages at most once
 * per print job. Reset is registered with ModuleState when this unit's statics are initialised.
 * ShowMessage skips repeats only while messagesShownThisJob holds a set, which PrintJob creates on
 * construction and clears on destruction.
 */
#include "print/PP.h"

#include "platform/core/ModuleState.h"
#include "platform/core/Services.h"
#include "text/RtrnDateString.h"

namespace PP {

int64_t rezX = 0;
int64_t rezY = 0;
int64_t paperWthPix = 0;
int64_t paperHtPix = 0;
double currentDeckHt = 0;
double currentHullHt = 0;
double currentSeamHalfWidth = 0;
double currentSeamHt = 0;
double scalePrint = 0;
bool cancelPrint = false;
bool pageWaitingToPrint = false;
double extentHalfWidth = 0;
double extentTop = 0;
double extentBottom = 0;
std::optional<std::set<std::string>> messagesShownThisJob;

namespace {
// Registration runs during static initialisation; the flag itself is not read anywhere in this
// unit.
[[maybe_unused]] const bool registered = ModuleState::Register(&Reset);
}  // namespace

void Reset() {
    rezX = 0;
    rezY = 0;
    paperWthPix = 0;
    paperHtPix = 0;
    currentDeckHt = 0;
    currentHullHt = 0;
    currentSeamHalfWidth = 0;
    currentSeamHt = 0;
    scalePrint = 0;
    cancelPrint = false;
    pageWaitingToPrint = false;
    extentHalfWidth = 0;
    extentTop = 0;
    extentBottom = 0;
    // Clearing the optional, rather than emptying the set, turns repeat suppression off, so
    // messages shown outside a job always appear.
    messagesShownThisJob.reset();
}

void Complain(const std::string& logPrefix, const std::string& condition,
              const std::string& message) {
    // The log line is written even when the message box below is skipped as a repeat.
    services().systemLog(logPrefix + RtrnDateString::rsAlphaTime(12, false) + " • " + condition);
    ShowMessage(message);
}

void ShowMessage(const std::string& message) {
    // insert(...).second is false when the same text was already shown in this job, so the repeat
    // returns without a box. The first showing records the text.
    if (messagesShownThisJob && !messagesShownThisJob->insert(message).second) {
        return;
    }
    services().messageBox(message);
}

}  // namespace PP
