// The text of DXF 3DFACE entities.
#include <array>
#include <string_view>

#include "export/stations/BulkheadStripCheck.h"
#include "export/stations/DXFm.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"

namespace {

// One row of the colour table: an accepted spelling and the digit written for it.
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

// The corner codes are built as in DXFGroups, axis digit then corner digit, but the numbers go
// through plainText instead of AppendReal.
void appendCorner(std::string& text, const Point3D& p, char digit) {
    text += '1';
    text += digit;
    text += '\n' + plainText(p.X) + "\n2";
    text += digit;
    text += '\n' + plainText(p.Y) + "\n3";
    text += digit;
    text += '\n' + plainText(p.Z) + '\n';
}

}  // namespace

namespace DXFm {

std::string_view ColorNumber(const std::string& colorSpec) {
    // "0" is tested first because the table has no row for it. Matching is exact and
    // case-sensitive, so "red" or " 1" falls through to 7.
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

std::string ColorSpecDXF(const std::string& colorSpec) {
    // For example, "Blue" gives "62\n5\n", and an unknown name gives "62\n7\n".
    return "62\n" + std::string(ColorNumber(colorSpec)) + "\n";
}

std::string DXF_3DFace(const Point3D& corner1, const Point3D& corner2, const Point3D& corner3,
                       const Point3D& corner4, const std::string& colorSpec) {
    // The layer is always "1", and the colour group follows it before the corners.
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
        // Starting at 1 pairs each ring point with the one before it. The fourth corner repeats
        // the tip, so each face is a triangle, and three ring points give two faces.
        text += DXF_3DFace(ring[i], ring[i - 1], tip, tip, "7");
    }
    return text;
}

std::string QuadFacesAdjacentBulkheads(int64_t positionA, int64_t positionB,
                                       const std::vector<Point>& ringA,
                                       const std::vector<Point>& ringB,
                                       const std::string& colorSpec) {
    return guarded(where::moduleMethod("DXFm", "QuadFacesAdjacentBulkheads"), [&] {
        // On a failed check the result is the empty text, so a caller that appends it adds
        // nothing.
        if (!BulkheadStripCheck::Passes(positionA, positionB, ringA, ringB)) {
            return std::string();
        }
        const auto a = static_cast<double>(positionA);
        const auto b = static_cast<double>(positionB);
        std::string text;
        // ringB is indexed with ringA's indices, which relies on the check above having confirmed
        // equal sizes.
        for (std::size_t i = 1; i < ringA.size(); ++i) {
            // The corners go round the quad: A[i-1], A[i], then B[i], B[i-1]. Each ring point
            // (half-breadth, height) is placed at its ring's station.
            text += DXF_3DFace(PtAtPositionToPt3D(a, ringA[i - 1]), PtAtPositionToPt3D(a, ringA[i]),
                               PtAtPositionToPt3D(b, ringB[i]), PtAtPositionToPt3D(b, ringB[i - 1]),
                               colorSpec);
        }
        return text;
    });
}

}  // namespace DXFm
