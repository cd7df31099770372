/*
 * Turns a finished run's page count and printer results into its closing message, checking them in
 * order of precedence.
 */
#include "print/PrintOutcome.h"

#include "platform/core/NumberFormat.h"

namespace PP {

std::string RunOutcome(int64_t pagesPrinted, bool printerRefused, bool jobCompleted) {
    // With no pages, only the refusal flag matters: it chooses between a printer that never
    // started and stations that could not be laid out. jobCompleted is ignored here.
    if (pagesPrinted == 0) {
        return printerRefused ? "Nothing was printed: the printer did not start the print job."
                              : "Nothing was printed: no selected station could be laid out "
                                "on the pages.";
    }
    // A refusal after some pages takes precedence over a failed completion. For example, 3 pages
    // gives "Printing stopped after 3 pages".
    if (printerRefused) {
        return "Printing stopped after " + plainText(pagesPrinted) +
               (pagesPrinted == 1 ? " page" : " pages") +
               ": the printer did not accept the next page.";
    }
    if (!jobCompleted) {
        return "Printing failed: the printer did not complete the print job.";
    }
    return "Done";
}

}  // namespace PP
