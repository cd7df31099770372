// The column forms of Catmull: the samples go to the two columns of a Dou2Array.
#include <array>
#include <cmath>

#include "hull/spline/Catmull.h"
#include "hull/spline/CatmullChecks.h"
#include "hull/spline/CatmullKernel.h"
#include "hull/spline/CatmullTrace.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "util/Dou2Array.h"

using CatmullKernel::Segment;

void Catmull::CatmullMultiSegment(const std::vector<Point>& controlPoints, int64_t exponentSetting,
                                  Dou2Array& curve, int64_t samplesPerSegment) {
    guarded(where::classMethod("Catmull", "CatmullMultiSegment"), [&] {
        const double alpha = CatmullKernel::Alpha(exponentSetting);
        // This form clamps samples per segment to 5..100, a narrower range than the vector form's
        // 4..500.
        const int64_t b = CatmullKernel::Clamp(samplesPerSegment, 5, 100);
        if (auto refusal = CatmullChecks::MultiSegmentRefusal(controlPoints, alpha)) {
            services().messageBox(*refusal);
            return;
        }
        const int64_t n = static_cast<int64_t>(controlPoints.size());
        // Sized once to (n - 3) * b rows, one for each sample the segments emit; row counts up
        // through them in order.
        curve.ResizeTo((n - 3) * b - 1);
        int64_t row = 0;
        CatmullKernel::SampleSegments(controlPoints, alpha, b,
                                      [&](double, const Point& p) { curve.Set(row++, p.X, p.Y); });
        // Walks down from the last row so that each removal shifts only rows already visited. Row
        // c - 1 is still untouched when row c is tested, so each test sees the original neighbour.
        for (int64_t c = curve.LastIndex(); c >= 1; --c) {
            // A Get1 value within 1e-5 of the row before marks the repeated sample at a joint.
            if (std::abs(curve.Get1(c) - curve.Get1(c - 1)) < 1e-5) {
                curve.RemoveAt(c);
            }
        }
    });
}

void Catmull::CatmullSegment(double x0, double y0, double x1, double y1, double x2, double y2,
                             double x3, double y3, int64_t exponentSetting, Dou2Array& curve,
                             int64_t samples) {
    guarded(where::classMethod("Catmull", "CatmullSegment"), [&] {
        const double alpha = CatmullKernel::Alpha(exponentSetting);
        const int64_t b = CatmullKernel::Clamp(samples, 5, 2000);
        const std::array<Point, 4> p{Point{x0, y0}, Point{x1, y1}, Point{x2, y2}, Point{x3, y3}};
        if (auto refusal = CatmullChecks::SegmentRefusal(p, alpha)) {
            services().messageBox(*refusal);
            return;
        }
        // Sample emits b points, so ResizeTo is given b - 1, the same last-index sizing as the
        // multi-segment form.
        curve.ResizeTo(b - 1);
        CatmullTrace trace;
        int64_t row = 0;
        Segment(p[0], p[1], p[2], p[3], alpha).Sample(b, [&](double t, const Point& sample) {
            curve.Set(row++, sample.X, sample.Y);
            trace.Add(t, sample);
        });
        // The output goes to its own debug file before the trace is published.
        curve.DiskAllDebugMessage("CatmullResults", "XY_Values", "X", "Y", 99999999);
        trace.Publish();
    });
}
