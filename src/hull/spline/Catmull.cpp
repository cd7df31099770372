/*
 * Implements the two vector forms of Catmull. Each turns the exponent setting into alpha, clamps
 * the sample count and runs the refusal checks before touching the output. It then sizes the
 * output once and fills it from CatmullKernel's sampler through a running index.
 */
#include "hull/spline/Catmull.h"

#include <array>

#include "hull/spline/CatmullArrayUtils.h"
#include "hull/spline/CatmullChecks.h"
#include "hull/spline/CatmullJoints.h"
#include "hull/spline/CatmullKernel.h"
#include "hull/spline/CatmullTrace.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

using CatmullKernel::Segment;

void Catmull::CatmullMultiSegment(const std::vector<Point>& controlPoints, int64_t exponentSetting,
                                  std::vector<Point>& curve, int64_t samplesPerSegment) {
    guarded(where::classMethod("Catmull", "CatmullMultiSegment"), [&] {
        const double alpha = CatmullKernel::Alpha(exponentSetting);
        const int64_t b = CatmullKernel::Clamp(samplesPerSegment, 4, 500);
        if (auto refusal = CatmullChecks::MultiSegmentRefusal(controlPoints, alpha)) {
            services().messageBox(*refusal);
            return;
        }
        const int64_t n = static_cast<int64_t>(controlPoints.size());
        // n control points make n - 3 segments of b samples, so the last index is (n - 3) * b - 1.
        // For example, 5 points and b = 10 give 20 samples, indices 0..19. Three points pass the
        // checks but give -1, which leaves an empty curve.
        ArrayUtilsPythonInspired::PointArrayResize(curve, (n - 3) * b - 1);
        std::size_t next = 0;
        CatmullKernel::SampleSegments(controlPoints, alpha, b,
                                      [&](double, const Point& sample) { curve[next++] = sample; });
        // Each segment ends at the control point the next segment starts from, so every joint
        // repeats a sample until this call removes it.
        CatmullJoints::RemoveJoints(curve);
    });
}

void Catmull::CatmullSegment(double x0, double y0, double x1, double y1, double x2, double y2,
                             double x3, double y3, int64_t exponentSetting,
                             std::vector<Point>& curve, int64_t samples) {
    guarded(where::classMethod("Catmull", "CatmullSegment"), [&] {
        const double alpha = CatmullKernel::Alpha(exponentSetting);
        const int64_t b = CatmullKernel::Clamp(samples, 5, 2000);
        const std::array<Point, 4> p{Point{x0, y0}, Point{x1, y1}, Point{x2, y2}, Point{x3, y3}};
        if (auto refusal = CatmullChecks::SegmentRefusal(p, alpha)) {
            services().messageBox(*refusal);
            return;
        }
        // Sample emits exactly b points, so the last index is b - 1.
        ArrayUtilsPythonInspired::PointArrayResize(curve, b - 1);
        CatmullTrace trace;
        std::size_t next = 0;
        Segment(p[0], p[1], p[2], p[3], alpha).Sample(b, [&](double t, const Point& sample) {
            curve[next++] = sample;
            trace.Add(t, sample);
        });
        trace.Publish();
    });
}
