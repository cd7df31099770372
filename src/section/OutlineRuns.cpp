/*
 * Walks the segments once, closing a run just before the first segment whose X or Y step opposes
 * the run's direction.
 */
#include "section/OutlineRuns.h"

std::vector<OutlineRun> OutlineRunsOf(const std::vector<Point>& nodes) {
    std::vector<OutlineRun> runs;
    const std::size_t segments = nodes.size() - 1;
    const Point* node = nodes.data();
    std::size_t first = 0;
    int across = 0;
    int upward = 0;
    for (std::size_t s = 0; s < segments; ++s) {
        const int x = Sign(node[s + 1].X - node[s].X);
        const int y = Sign(node[s + 1].Y - node[s].Y);
        if (x * across < 0 || y * upward < 0) {  // it turns back
            runs.push_back({first, s - 1, across, upward});
            first = s;
            across = 0;
            upward = 0;
        }
        // Direction comes from the run's first nonzero step in each coordinate, so level or
        // repeated-node segments never split a run.
        across = across != 0 ? across : x;
        upward = upward != 0 ? upward : y;
    }
    runs.push_back({first, segments - 1, across, upward});
    return runs;
}
