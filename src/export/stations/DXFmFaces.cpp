// The text of DXF 3DFACE entities.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "app/App.h"
#include "export/stations/DXFm.h"
#include "platform/ErrorHandling.h"
#include "platform/NumberFormat.h"
#include "platform/Services.h"
#include "util/RtrnDateString.h"

namespace {

constexpr double kStartHeight = 9999999;  // the height "before" a ring's first point
constexpr double kSlack = 0.0001;
constexpr std::size_t kFewestPoints = 3;
constexpr std::size_t kMostPoints = 2000;

struct ColorName {
    std::string_view name;
    std::string_view number;
};

// Names and numbers of the first nine DXF colours, tested from the top.
constexpr std::array<ColorName, 19> kColors = {{{"Red", "1"},
                                                {"1", "1"},
                                                {"Yellow", "2"},
                                                {"2", "2"},
                                                {"Green", "3"},
                                                {"3", "3"},
                                                {"Cyan", "4"},
                                                {"4", "4"},
                                                {"Blue", "5"},
                                                {"5", "5"},
                                                {"Magenta", "6"},
                                                {"6", "6"},
                                                {"Black", "7"},
                                                {"7", "7"},
                                                {"White", "7"},
                                                {"Dark Gray", "8"},
                                                {"8", "8"},
                                                {"Gray", "9"},
                                                {"9", "9"}}};

std::string_view colorNumber(const std::string& colorSpec) {
    if (colorSpec == "0") {
        return "0";
    }
    for (const ColorName& c : kColors) {
        if (colorSpec == c.name) {
            return c.number;
        }
    }
    return "7";
}

void appendCorner(std::string& text, const Point3D& p, char digit) {
    text += '1';
    text += digit;
    text += '\n' + plainText(p.X) + "\n2";
    text += digit;
    text += '\n' + plainText(p.Y) + "\n3";
    text += digit;
    text += '\n' + plainText(p.Z) + '\n';
}

// Shows the message of a failed check (after the log line, when it has one); the check's
// result is then the empty text.
std::string refuse(std::string_view logText, const std::string& message) {
    if (!logText.empty()) {
        services().systemLog(RtrnDateString::rsAlphaTime(12, false) + std::string(logText));
    }
    services().messageBox(message);
    return {};
}

// The smallest and largest X and height (section Y) of both rings, starting from (0, 0), and
// whether any point stands higher than the one before it in its ring.
struct RingScan {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool numbers = true;  // no coordinate is NaN (which min and max would pass over)
    bool rising = false;

    void add(const std::vector<Point>& ring) {
        double before = kStartHeight;
        for (const Point& p : ring) {
            minX = std::min(minX, p.X);
            maxX = std::max(maxX, p.X);
            minY = std::min(minY, p.Y);
            maxY = std::max(maxY, p.Y);
            numbers = numbers && !std::isnan(p.X) && !std::isnan(p.Y);
            rising = rising || p.Y > before + kSlack;
            before = p.Y;
        }
    }
};

}  // namespace

namespace DXFm {

std::string ColorSpecDXF(const std::string& colorSpec) {
    return "62\n" + std::string(colorNumber(colorSpec)) + "\n";
}

std::string DXF_3DFace(const Point3D& corner1, const Point3D& corner2, const Point3D& corner3,
                       const Point3D& corner4, const std::string& colorSpec) {
    std::string text = "0\n3DFACE\n8\n1\n" + ColorSpecDXF(colorSpec);
    appendCorner(text, corner1, '0');
    appendCorner(text, corner2, '1');
    appendCorner(text, corner3, '2');
    appendCorner(text, corner4, '3');
    return text;
}

std::string TriangularFanTipToBulkhead(const Point3D& tip, const std::vector<Point3D>& ring) {
    std::string text;
    for (std::size_t i = 1; i < ring.size(); ++i) {
        text += DXF_3DFace(ring[i], ring[i - 1], tip, tip, "7");
    }
    return text;
}

std::string QuadFacesAdjacentBulkheads(int64_t positionA, int64_t positionB,
                                       const std::vector<Point>& ringA,
                                       const std::vector<Point>& ringB,
                                       const std::string& colorSpec) {
    return guarded(where::moduleMethod("DXFm", "QuadFacesAdjacentBulkheads"), [&] {
        const int64_t lastStation = App::Kavra.riValue("Length");
        const auto widthLimit = static_cast<double>(App::Kavra.riValue("MaxSeamWth") + 1);
        const auto depthLimit = static_cast<double>(App::Kavra.riValue("Draft"));
        const auto heightLimit = static_cast<double>(App::Kavra.approxMaxDeckHt + 1);
        if (positionB <= positionA) {
            return refuse(
                " • Error: QuadFacesAdjacentBulkheads passed bulkhead positions that "
                "are out of order",
                "QuadFacesAdjacentBulkheads Error: positionB has to be greater than "
                "positionA");
        }
        if (positionA < 0 || positionA > lastStation || positionB < 0 || positionB > lastStation) {
            return refuse(
                " • Error: QuadFacesAdjacentBulkheads passed bulkhead positions that "
                "are out range of the kayak length",
                "QuadFacesAdjacentBulkheads Error: positionB and positionA have to be "
                "in the range of positions on the kayak");
        }
        if (ringA.size() != ringB.size()) {
            return refuse({},
                          "QuadFacesAdjacentBulkheads Error: Bulkhead arrays have to have "
                          "the same number of elements");
        }
        if (ringA.size() < kFewestPoints || ringA.size() > kMostPoints) {
            return refuse({},
                          "QuadFacesAdjacentBulkheads Error: Bulkhead arrays have to have a "
                          "reasonable number of elements");
        }
        RingScan scan;
        scan.add(ringA);
        scan.add(ringB);
        const bool inRange = scan.numbers && scan.minX >= -kSlack && scan.maxX <= widthLimit &&
                             scan.minY >= -depthLimit - kSlack && scan.maxY <= heightLimit + kSlack;
        if (!inRange) {
            return refuse({},
                          "QuadFacesAdjacentBulkheads Error: Bulkhead points have to be in "
                          "the range of values for the kayak");
        }
        if (scan.rising) {
            return refuse({},
                          "QuadFacesAdjacentBulkheads Error: Bulkhead points should have "
                          "decreasing Y values");
        }
        const auto a = static_cast<double>(positionA);
        const auto b = static_cast<double>(positionB);
        std::string text;
        for (std::size_t i = 1; i < ringA.size(); ++i) {
            text += DXF_3DFace(PtAtPositionToPt3D(a, ringA[i - 1]), PtAtPositionToPt3D(a, ringA[i]),
                               PtAtPositionToPt3D(b, ringB[i]), PtAtPositionToPt3D(b, ringB[i - 1]),
                               colorSpec);
        }
        return text;
    });
}

}  // namespace DXFm
