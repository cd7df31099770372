/*
 * Runs one print job. The constructor turns on per-job message suppression. NextPage begins the
 * painter on the first sheet or asks for a new sheet. Finish or the destructor ends painting.
 */
#include "print/PrintJob.h"

#include <QPrinter>

#include "print/PP.h"

namespace PP {

PrintJob::PrintJob(QPrinter& printer) : printer_(printer) {
    messagesShownThisJob.emplace();
}

PrintJob::~PrintJob() {
    if (painter_.isActive()) {
        painter_.end();
    }
    messagesShownThisJob.reset();
}

QPainter* PrintJob::NextPage() {
    if (refused_) {
        return nullptr;
    }
    if (pageWaitingToPrint) {
        pageWaitingToPrint = false;
        // Beginning the painter starts the job itself. A refusal makes this and every later call
        // return null.
        refused_ = !painter_.isActive() && !painter_.begin(&printer_);
    } else {
        // Later pages need an already active painter and a new sheet from the printer.
        refused_ = !painter_.isActive() || !printer_.newPage();
    }
    if (refused_) {
        return nullptr;
    }
    ++pages_;
    return &painter_;
}

bool PrintJob::Finish() {
    return !painter_.isActive() || painter_.end();
}

}  // namespace PP
