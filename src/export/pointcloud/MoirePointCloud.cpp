/*
 * Samples a random point cloud along one path made of the right halves of stations 1 to Length - 1
 * laid end to end. SectionStarts gives each section's offset on that path, and SectionAt finds by
 * binary search the section that holds a drawn distance. FillPointCloudMoire builds the sections,
 * computes their starts, writes the starts and finally the whole cloud to files, and draws the
 * points in between. Distances are drawn in whole hundredths of a millimetre.
 */
#include "export/pointcloud/MoirePointCloud.h"

#include <cmath>
#include <optional>

#include "design/OpenDesign.h"
#include "export/writers/PointCloudXYZ.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "util/FileTools.h"

namespace {

// The path length in whole hundredths of a millimetre, the fraction cut off.
int64_t drawRange(double length) {
    constexpr double kLargestRange = 9.0e18;
    const double hundredths = std::trunc(length * 100.0);
    // A path of 9e18 hundredths or more, or a NaN length (which fails the comparison), gives 0 and
    // so no draws, rather than an out-of-range cast.
    return hundredths < kLargestRange ? static_cast<int64_t>(hundredths) : 0;
}

}  // namespace

namespace MoirePointCloud {

std::vector<double> SectionStarts(const std::vector<PolylineG>& sections) {
    std::vector<double> starts;
    starts.reserve(sections.size());
    double sum = 0.0;
    for (const PolylineG& section : sections) {
        starts.push_back(sum);
        sum += section.lenPolyline;
    }
    return starts;
}

// Example with starts {0, 10, 25}: t = 12 ends at section 1 and t = 10 at section 0, because a
// distance equal to a start belongs to the section before it.
std::size_t SectionAt(const std::vector<double>& starts, double t) {
    int64_t low = 0;
    auto high = static_cast<int64_t>(starts.size()) - 1;
    int64_t found = 0;
    while (low <= high) {
        const int64_t middle = (low + high) / 2;
        if (t > starts[static_cast<std::size_t>(middle)]) {
            found = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return static_cast<std::size_t>(found);
}

bool FillPointCloudMoire(std::vector<PolylineG>& sections, std::vector<Point3D>& points,
                         const PointCloud::SectionSource& source) {
    return guarded(where::windowMethod("winMain", "FillPointCloudMoire"), [&] {
        const int64_t length = App::Kavra.riValue("Length");
        sections.clear();
        // Entry i holds station i + 1, so a Length of 1 or less leaves no sections and an empty
        // path.
        sections.resize(length > 1 ? static_cast<std::size_t>(length - 1) : 0);
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const std::shared_ptr<PolylineG> section =
                source(static_cast<int64_t>(i) + 1, kSegments);
            if (!section) {
                return false;  // the section builder has reported it
            }
            sections[i].ClonePolyline(*section);
        }
        const std::vector<double> starts = SectionStarts(sections);
        FileTools::ArrayDoubleFolderDesktop(starts, "LengthAnchor", "Desktop", "PelkExport", true,
                                            "");
        const double pathLength =
            sections.empty() ? 0.0 : starts.back() + sections.back().lenPolyline;
        const int64_t range = drawRange(pathLength);
        points.reserve(points.size() + (range >= 1 ? 2 * kDraws : 0));
        for (int64_t draw = 0; range >= 1 && draw < kDraws; ++draw) {
            // Drawing 0 to range - 1 hundredths keeps t below the path length; a 2.5 mm path gives
            // range 250.
            const double t = static_cast<double>(services().randomInRange(0, range - 1)) / 100.0;
            const std::size_t k = SectionAt(starts, t);
            const std::optional<Point> p = sections[k].PointAtDistance(t - starts[k]);
            if (!p) {
                return false;  // reported where it failed
            }
            // Section k holds station k + 1, which becomes the Y coordinate; each point is stored
            // with its mirror in X.
            const auto station = static_cast<double>(k + 1);
            points.push_back({p->X, station, p->Y});
            points.push_back({-p->X, station, p->Y});
        }
        return FileTools::StringToFile(PointCloudXYZ::XyzText(points), App::Kavra.rsValue("Name"),
                                       "Desktop", 4, ".xyz");
    });
}

}  // namespace MoirePointCloud
