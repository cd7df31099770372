#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

// The print module's process-wide state: what the steps of cross-section printing share. The
// drawing routines read these values instead of receiving them as arguments. Lengths marked
// "paper mm" are the boat's millimetres times the print scale.
namespace PP {

// Printer resolution in dots per inch: rezX serves widths and every drawing scale, rezY heights
// and the page offsets. The opening writes the page set-up's vertical resolution into rezX and
// its horizontal one into rezY; both are the same capped value.
extern int64_t rezX;
extern int64_t rezY;
// Printable width and height of one page, printer pixels.
extern int64_t paperWthPix;
extern int64_t paperHtPix;

// The station being printed, paper mm: deck height above the waterline, hull bottom relative to
// the waterline (negative below it), half-breadth and height of the seam.
extern double currentDeckHt;
extern double currentHullHt;
extern double currentSeamHalfWidth;
extern double currentSeamHt;
// The print scale: 1 for life size, else one of 1/16 to 3/4.
extern double scalePrint;

// The running job is abandoned: no further page is drawn.
extern bool cancelPrint;
// The job's current sheet is still blank: the next page goes on it without a new sheet.
extern bool pageWaitingToPrint;

// How far the station's section reaches, paper mm: the larger of the seam half-breadth and the
// widest node of the outline (and skin), the higher of the deck height and the highest node, the
// lower of the hull height and the lowest node. They decide the page grid and the section's
// place on each page, so a side that bulges past the seam stays on the pages.
extern double extentHalfWidth;
extern double extentTop;
extern double extentBottom;

// Texts of the message boxes shown during the running print job: each is shown once per job,
// however many stations or pages meet the same problem. Empty (no set) outside a job.
extern std::optional<std::set<std::string>> messagesShownThisJob;

// Inches per millimetre.
inline constexpr double kInchPerMm = 0.03937008;

// Back to the state before the main window opened: every value 0, 0.0 or false.
void Reset();

// Printer pixels per paper millimetre at a resolution.
inline double PixelsPerMm(int64_t resolution) {
    return static_cast<double>(resolution) * kInchPerMm;
}

// Writes the module's log line (the dated text of the routine, the time of day, then the
// condition) and shows the message, once per job while a job runs.
void Complain(const std::string& logPrefix, const std::string& condition,
              const std::string& message);
// Shows a message box, once per job while a job runs.
void ShowMessage(const std::string& message);

}  // namespace PP
