// Prints bit-for-bit digests of what the start-up computation produces for the sample design
// and for the built-in design stretched to 7000 mm: every hull table, the named hull polylines,
// every underwater record and the section outline of every station (as cached, resampled and
// offset by a skin). Run it before and after a change that must not alter any result and compare
// the two outputs with diff; a line names the part that differs.
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "design/ControlPointDefaults.h"
#include "design/DesignCheck.h"
#include "design/OpenDesign.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "hull/outline/XSM.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWXS.h"
#include "section/SectionBuilder.h"
#include "outputs/BenchDesign.h"
#include "support/TestServices.h"

namespace {

// FNV-1a over the bytes of the values, with the count of values folded in.
class Digest {
  public:
    // Hashes the bytes exactly as they lie in memory, so 0.0 and -0.0 give different digests even
    // though they compare equal, as a bit-for-bit comparison needs. Each call counts as one value,
    // however many bytes it covers.
    template <class T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            // The xor comes before the multiply for each byte; the unsigned 64-bit product wraps
            // modulo 2^64 by the language rules.
            hash_ = (hash_ ^ b) * 1099511628211ULL;
        }
        // The count is of values, not bytes: addAll on n integers counts n + 1 (the size, then
        // each one), and on n points counts 2n + 1.
        ++count_;
    }
    // Chosen over the template for a Point, so a point is hashed as X and then Y, each counted as
    // a value.
    void add(const Point& p) {
        add(p.X);
        add(p.Y);
    }
    // The length goes first, so "ab" then "c" and "a" then "bc" in one digest give different
    // hashes.
    void add(const std::string& text) {
        add(text.size());
        for (char c : text) {
            add(c);
        }
    }
    // The size prefix keeps neighbouring lists in one digest apart: [1,2] then [3] differs from
    // [1] then [2,3].
    template <class T>
    void addAll(const std::vector<T>& values) {
        add(values.size());
        for (const T& v : values) {
            add(v);
        }
    }
    // One line per part: the design name, the label padded to 28 columns, the hash as 16 hex
    // digits and the count, so that diff lines up the two runs.
    void print(const std::string& design, const std::string& part) const {
        std::printf("%s %-28s %016llx %lld\n", design.c_str(), part.c_str(),
                    static_cast<unsigned long long>(hash_), static_cast<long long>(count_));
    }

  private:
    uint64_t hash_ = 14695981039346656037ULL;
    int64_t count_ = 0;
};

// A null polyline adds -1 in place of its node list, so an absent polyline differs from an empty
// one, which adds a size of 0.
void addPolyline(Digest& d, const PolylineG* poly) {
    if (!poly) {
        d.add(int64_t{-1});
        return;
    }
    // The nodes, the segment lengths and the total length go into the same digest, in that order.
    d.addAll(poly->nodes());
    d.addAll(poly->lenSeg);
    d.add(poly->lenPolyline);
}

// Reads the file as JSON and refuses it when the design check finds a problem. Text that isn't
// JSON makes nlohmann's parse throw, which nothing here catches.
bool openSample(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    auto design = nlohmann::ordered_json::parse(file.readAll().toStdString());
    if (DesignCheck::Problem(design)) {
        return false;
    }
    // Defaults are added after the check, so the check sees the file as written.
    ControlPointDefaults::AddMissing(design);
    // Assigns a default KayakInfo first, so that no other member of the previous design stays
    // behind.
    App::Kavra = KayakInfo();
    App::Kavra.KD = std::move(design);
    return true;
}

// Hy is reset and Pyl initialised before the fill. The polylines' ancillary data comes after the
// fill, and the underwater stations are solved last, on the filled hull.
void startUp() {
    Hy::Reset();
    Pyl::Initialize();
    Hy::FillAll();
    Pyl::UpdateAncillaryDataAllPolylines();
    UWXS::SolveAllStations();
}

// Each table gets its own digest, so a diff names the table that changed; the scalars and
// angChange share one line, and the seven polylines another.
void printHull(const std::string& name) {
    const std::pair<const char*, const std::vector<int64_t>*> tables[] = {
        {"Hy::htDP", &Hy::htDP},
        {"Hy::htHP", &Hy::htHP},
        {"Hy::smB", &Hy::smB},
        {"Hy::smS", &Hy::smS},
        {"Hy::waL", &Hy::waL},
        {"Hy::uwA", &Hy::uwA},
        {"Hy::uwHalfSlab", &Hy::uwHalfSlab}};
    for (const auto& [label, table] : tables) {
        Digest d;
        d.addAll(*table);
        d.print(name, label);
    }
    Digest totals;
    totals.add(Hy::maxUnderwaterCrossX_Area);
    totals.add(Hy::slabVolume);
    totals.addAll(Hy::angChange);
    totals.print(name, "Hy totals and angChange");

    Digest polylines;
    for (const auto* poly :
         {&Pyl::deckProfile, &Pyl::hullProfile, &Pyl::seamBird, &Pyl::seamBirdMirror,
          &Pyl::seamSide, &Pyl::waterline, &Pyl::waterlineMirror}) {
        // Each Pyl member is a pointer holder that may be empty; an empty one adds -1 through
        // addPolyline.
        addPolyline(polylines, poly->get());
    }
    polylines.print(name, "Pyl polylines");
}

// Every field of every station's record goes into one digest in a fixed order, so any change shows
// on this one line without naming the station.
void printUnderwater(const std::string& name) {
    Digest d;
    for (const UWArea& r : UWXS::acUWA) {
        d.add(r.positionMM);
        d.add(r.pCircleCtr);
        d.add(r.radius);
        d.add(r.bottomType);
        d.add(r.hasLegKeel);
        d.add(r.hasLegWater);
        d.add(r.pJW);
        d.add(r.pJK);
        d.add(r.arshArcAngle);
        d.add(r.arshStartAngle);
        d.add(r.exitAng);
        d.add(r.exitWaterSeam);
        d.add(r.localAngSideRad);
        d.add(r.localAngBottomRad);
    }
    d.print(name, "UWXS::acUWA");
}

// Hashes the cached outline at every millimetre station from 0 to Length inclusive, then three
// outlines every 25 mm; for a Length of 5000 that is 5001 stations, then 201.
void printSections(const std::string& name) {
    const int64_t length = App::Kavra.riValue("Length");
    SectionBuilder builder;
    builder.CreateSlots(length);
    Digest cached;
    for (int64_t p = 0; p <= length; ++p) {
        builder.FillPolylineAtIndex(p);
        // The slot is filled just before it is read; CreateSlots has made one slot per station.
        addPolyline(cached, &builder.apyRight[static_cast<std::size_t>(p)]);
    }
    cached.print(name, "sections, every station");

    Digest resampled, skin, bisector;
    for (int64_t p = 0; p <= length; p += 25) {
        addPolyline(resampled, SectionBuilder::CreateRtPolyApproxEqual(p, 60).get());
        // The skin outlines live in builder members, so each one is hashed before the next call
        // overwrites it.
        builder.CreateRtSkinPoly(p, 6);
        addPolyline(skin, &builder.pySkinRight);
        builder.CreateRtSkinPolyBisector(p, 6);
        addPolyline(bisector, &builder.pySkinRightBisector);
    }
    resampled.print(name, "sections resampled to 62");
    skin.print(name, "skin offsets 6 mm");
    bisector.print(name, "skin bisector offsets 6 mm");
}

// Messages are hashed last, after every computation has had its chance to report.
void printAll(const std::string& name, const TestServices& notices) {
    startUp();
    printHull(name);
    printUnderwater(name);
    printSections(name);
    Digest messages;
    messages.addAll(notices.messages);
    messages.addAll(notices.errorReports);
    messages.print(name, "messages and reports");
}

}  // namespace

// Exits with 2 on wrong usage, 1 when the design cannot be opened, 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <sample design file>\n", argv[0]);
        return 2;
    }
    auto services = std::make_unique<TestServices>();
    // The reference is taken before the move, after which services is empty.
    TestServices& notices = *services;
    installServices(std::move(services));

    if (!openSample(argv[1])) {
        std::fprintf(stderr, "cannot open the design %s\n", argv[1]);
        return 1;
    }
    printAll("sample", notices);

    // Cleared so that the 7000 mm line counts only the stretched design's own messages.
    notices.messages.clear();
    notices.errorReports.clear();
    OpenStretchedDesign(7000);
    printAll("7000mm", notices);
    return 0;
}
