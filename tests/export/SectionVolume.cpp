/*
 * Computes a reference hull volume by integrating section areas along the hull, for tests to
 * compare against.
 */
#include "SectionVolume.h"

#include <cmath>
#include <memory>
#include <vector>

#include "section/SectionBuilder.h"

double VolumeFromSections(int64_t length, int64_t step) {
    auto area = [](int64_t station) {
        const auto half = SectionBuilder::CreateRtPolyApproxEqual(station, 400);
        const std::vector<Point>& nodes = half->nodes();
        double twice = 0;  // the shoelace sum, closed along the centre line
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const Point& a = nodes[i];
            const Point& b = nodes[(i + 1) % nodes.size()];
            twice += a.X * b.Y - b.X * a.Y;
        }
        return std::fabs(twice);  // both halves
    };
    double volume = 0;
    double previous = area(0);
    // Trapezoid steps stop at the last multiple of step not past length, so with length 5000 and
    // step 300 the final 200 mm are left out.
    for (int64_t s = step; s <= length; s += step) {
        const double next = area(s);
        volume += (previous + next) / 2 * static_cast<double>(step);
        previous = next;
    }
    return volume;
}
