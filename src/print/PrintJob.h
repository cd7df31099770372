#pragma once

#include <QPainter>
#include <cstdint>

class QPrinter;

namespace PP {

// One print job on a printer whose print dialog was accepted: a sheet for every page drawn, in
// order. The job starts with its first page, so a run that draws no page sends no sheet (and
// writes no file). While the job lives, each message of the print module is shown once.
class PrintJob {
  public:
    explicit PrintJob(QPrinter& printer);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The drawing surface of the next page, in printer pixels from the top-left corner of the
    // printable area: the blank sheet while pageWaitingToPrint holds (which it clears), else a
    // new sheet. Null once the printer refuses to start the job or to give a new sheet.
    QPainter* NextPage();

    int64_t pageCount() const { return pages_; }
    // Whether the printer refused the job or a sheet; no page is drawn after that.
    bool refused() const { return refused_; }

    // Completes the job (a job that drew no page sends nothing); false when the printer did not
    // complete it.
    bool Finish();

  private:
    QPrinter& printer_;
    QPainter painter_;
    int64_t pages_ = 0;
    bool refused_ = false;
};

}  // namespace PP
