// Times a print run: the 20 stations 100, 350, … 4850 mm of the built-in 5000 mm design (the
// sample design), life size on US Letter at 300 dpi, into one PDF file, offscreen. Each run
// starts from an empty section cache, as the first print after opening a design does; the
// argument is the skin thickness (0: no skin outline).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWXS.h"
#include "print/PP.h"
#include "print/PrintJob.h"
#include "print/PrinterSetup.h"
#include "print/StationDescription.h"
#include "print/StationPrint.h"
#include "section/SectionBuilder.h"
#include "outputs/BenchDesign.h"
#include "support/TestServices.h"

namespace {

// Used both to open the design and to size the section slots.
constexpr int64_t kLength = 5000;

// Letter page first, then the highest resolution PP sets for this printer.
std::unique_ptr<QPrinter> PdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    PP::SetHighestResolution(*printer);
    return printer;
}

void BM_PrintTwentyStations(benchmark::State& state) {
    auto services = std::make_unique<TestServices>();
    TestServices& notices = *services;
    installServices(std::move(services));
    OpenHullModel(kLength);
    QTemporaryDir folder;
    const QString path = folder.filePath("sections.pdf");
    const int64_t skinThickness = state.range(0);
    int64_t pages = 0;
    for (auto _ : state) {
        // A new builder in every iteration is what gives each run an empty section cache.
        SectionBuilder sections;
        sections.CreateSlots(kLength);
        auto printer = PdfPrinter(path);
        // PP's flags are global, so they are set again on every run; a scale of 1 prints life
        // size.
        PP::scalePrint = 1;
        PP::cancelPrint = false;
        PP::PrintJob job(*printer);
        PP::pageWaitingToPrint = true;
        // Starting at 100 with a step of 250 and stopping below 4900 gives 100, 350, … 4850, which
        // is twenty stations.
        for (int64_t station = 100; station < 4900; station += 250) {
            // Stays null when the thickness is 0, so no skin outline is printed.
            const PolylineG* skin = nullptr;
            if (skinThickness > 0) {
                // Written into the builder's pySkinRight, which the next station overwrites after
                // its pages are printed.
                sections.CreateRtSkinPoly(station, skinThickness);
                skin = &sections.pySkinRight;
            }
            sections.FillPolylineAtIndex(station);
            const std::string description = PP::StationDescription("TessikX", station, 1, "");
            PP::PrintStationPages(job, station, description, sections.apyRight[station], skin);
        }
        if (!job.Finish()) {
            state.SkipWithError("the PDF file was not completed");
        }
        // Only the last run's page count is kept.
        pages = job.pageCount();
    }
    if (!notices.messages.empty() || !notices.errorReports.empty()) {
        state.SkipWithError("the print run reported a problem");
    }
    state.counters["pages"] = static_cast<double>(pages);
    // Clears the global models, so the run for the next argument opens the design afresh.
    UWXS::Reset();
    HUWV::Reset();
    Hy::Reset();
    Pyl::Reset();
    PP::Reset();
}

}  // namespace

BENCHMARK(BM_PrintTwentyStations)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Set before the application is made, because Qt chooses its platform then; offscreen lets the
    // run work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A main of its own instead of BENCHMARK_MAIN, so that the Qt application exists for the whole
    // run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
