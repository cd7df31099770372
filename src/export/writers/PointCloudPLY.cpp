/*
 * Builds plain and coloured ASCII PLY texts and their tab-separated copies, and writes them
 * through PointCloudFiles::WriteWithCopy. The plain main file uses shortest round-trip numbers and
 * its copy six decimals; both coloured texts use six decimals. PLY_FileCreateColor computes the
 * region colours once and hands the same vector to the main text and to the copy callback. Both
 * create functions refuse an empty array with a message before any file work.
 */
#include "export/writers/PointCloudPLY.h"

#include <charconv>
#include <exception>

#include "export/writers/PointCloudFiles.h"
#include "hull/curves/HyTables.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

namespace {

constexpr int kDecimals = 6;

// The vertex count written here is points.size(), so each text must then add exactly one row per
// point; the main text and the copy share this header.
std::string header(std::size_t count, const std::string& comment, bool coloured) {
    std::string text = "ply\nformat ascii 1.0\ncomment " + comment + "\nelement vertex ";
    if (coloured) {
        text += '\t';
    }
    text += std::to_string(count) + "\nproperty float x\nproperty float y\nproperty float z\n";
    if (coloured) {
        text += "property uchar red\nproperty uchar green\nproperty uchar blue\n";
    }
    return text + "end_header\n";
}

void appendByte(std::string& out, int value) {
    char digits[8];
    // to_chars writes the plain decimal digits of the int, so 200 becomes "200"; the
    // eight-character buffer is far more than a value of 0 to 255 needs.
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::string plyText(const std::vector<Point3D>& points, const std::string& comment, char gap,
                    int decimals) {
    std::string text = PointCloudFiles::ReservedText(points.size());
    text += header(points.size(), comment, false);
    for (const Point3D& p : points) {
        PointCloudFiles::AppendCoordinates(text, p, gap, decimals);
        text += '\n';
    }
    return text;
}

void appendColourRows(std::string& text, const std::vector<Point3D>& points,
                      const std::vector<PointRegion::Rgb>& colours, char gap) {
    // colours is indexed by the point's position, so it must hold at least one entry per point;
    // RegionColours gives exactly one.
    for (std::size_t i = 0; i < points.size(); ++i) {
        PointCloudFiles::AppendCoordinates(text, points[i], gap, kDecimals);
        for (int byte : {colours[i].red, colours[i].green, colours[i].blue}) {
            text += gap;
            appendByte(text, byte);
        }
        text += '\n';
    }
}

bool refuseEmpty(const std::vector<Point3D>& points) {
    if (points.empty()) {
        services().messageBox("No points to write.");
        return true;
    }
    return false;
}

}  // namespace

namespace PointCloudPLY {

std::string PlyText(const std::vector<Point3D>& points, const std::string& comment) {
    return plyText(points, comment, ' ', PointCloudFiles::kShortest);
}

std::string PlyCopyText(const std::vector<Point3D>& points, const std::string& comment) {
    return plyText(points, comment, '\t', kDecimals);
}

std::string ColorPlyText(const std::vector<Point3D>& points,
                         const std::vector<PointRegion::Rgb>& colours, const std::string& comment) {
    std::string text = PointCloudFiles::ReservedText(points.size());
    text += header(points.size(), comment, true);
    appendColourRows(text, points, colours, ' ');
    return text;
}

std::string ColorPlyCopyText(const std::vector<Point3D>& points,
                             const std::vector<PointRegion::Rgb>& colours,
                             const std::string& comment) {
    std::string text = PointCloudFiles::ReservedText(points.size());
    text += header(points.size(), comment, true);
    text += "\nx\ty\tz\tred\tgreen\tblue\n";
    appendColourRows(text, points, colours, '\t');
    return text;
}

std::vector<PointRegion::Rgb> RegionColours(const std::vector<Point3D>& points) {
    std::vector<PointRegion::Rgb> colours;
    colours.reserve(points.size());
    bool reported = false;
    for (const Point3D& p : points) {
        // This default stays the point's code when RegionOf throws, so every point still gets a
        // colour.
        PointRegion::Code code = PointRegion::kDeckCentre;
        try {
            code = PointRegion::RegionOf(p, Hy::smS);
        } catch (const std::exception& e) {
            // Only the first failure is reported, so a cloud with many points outside the hull
            // gives one report, not one per point.
            if (!reported) {
                reportFailure(where::windowMethod("winMain", "DeckSideHullWhich"), e);
                reported = true;
            }
        }
        // The region code is used directly as the index into the colour table.
        colours.push_back(PointRegion::kRegionColours[static_cast<std::size_t>(code)]);
    }
    return colours;
}

std::optional<std::string> PLY_FileCreate(const std::vector<Point3D>& points,
                                          const std::string& comment, int64_t& shiftMemo) {
    return guarded(where::windowMethod("winMain", "PLY_FileCreate"),
                   [&]() -> std::optional<std::string> {
                       // The refusal comes before WriteWithCopy, so an empty array leaves the
                       // shift memo unchanged.
                       if (refuseEmpty(points)) {
                           return std::nullopt;
                       }
                       return PointCloudFiles::WriteWithCopy(
                           PlyText(points, comment), ".ply", "_ply",
                           [&] { return PlyCopyText(points, comment); }, shiftMemo);
                   });
}

std::optional<std::string> PLY_FileCreateColor(const std::vector<Point3D>& points,
                                               const std::string& comment, int64_t& shiftMemo) {
    return guarded(where::windowMethod("winMain", "PLY_FileCreateColor"),
                   [&]() -> std::optional<std::string> {
                       if (refuseEmpty(points)) {
                           return std::nullopt;
                       }
                       // Computed once, so the main file and its copy carry the same colours and a
                       // lookup failure is reported only once.
                       const std::vector<PointRegion::Rgb> colours = RegionColours(points);
                       return PointCloudFiles::WriteWithCopy(
                           ColorPlyText(points, colours, comment), ".ply", "_ply",
                           [&] { return ColorPlyCopyText(points, colours, comment); }, shiftMemo);
                   });
}

}  // namespace PointCloudPLY
