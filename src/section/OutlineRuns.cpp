#include "section/OutlineRuns.h"

std::vector<OutlineRun> OutlineRunsOf(const std::vector<Point>& nodes) {
    std::vector<OutlineRun> runs;
    const std::size_t segments = nodes.size() - 1;
    OutlineRun run;
    for (std::size_t s = 0; s < segments; ++s) {
        const int x = Sign(nodes[s + 1].X - nodes[s].X);
        const int y = Sign(nodes[s + 1].Y - nodes[s].Y);
        if ((x != 0 && run.across != 0 && x != run.across) ||
            (y != 0 && run.upward != 0 && y != run.upward)) {
            run.last = s - 1;
            runs.push_back(run);
            run = {s, s, 0, 0};
        }
        run.across = run.across != 0 ? run.across : x;
        run.upward = run.upward != 0 ? run.upward : y;
    }
    run.last = segments - 1;
    runs.push_back(run);
    return runs;
}
