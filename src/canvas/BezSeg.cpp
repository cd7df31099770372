/*
 * Builds a segment record whose eight points are each a distinct shared Point, and writes the
 * points as tab-separated debug lines. The writing runs inside guarded, under the BezSeg
 * DebugProperties location.
 */
#include "canvas/BezSeg.h"

#include <utility>

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"

BezSeg::BezSeg()
    : node1(std::make_shared<Point>()),
      node2(std::make_shared<Point>()),
      cp1(std::make_shared<Point>()),
      cp2(std::make_shared<Point>()),
      cp1Pix(std::make_shared<Point>()),
      cp2Pix(std::make_shared<Point>()),
      node1Pix(std::make_shared<Point>()),
      node2Pix(std::make_shared<Point>()) {}

std::string BezSeg::DebugProperties() const {
    return guarded(where::classMethod("BezSeg", "DebugProperties"), [&] {
        // The order comes from this table and is alphabetical by label, not the declared order of
        // the members.
        const std::pair<const char*, const PointPtr*> lines[] = {
            {"cp1:XY", &cp1},       {"cp1Pix:XY", &cp1Pix},     {"cp2:XY", &cp2},
            {"cp2Pix:XY", &cp2Pix}, {"node1:XY", &node1},       {"node1Pix:XY", &node1Pix},
            {"node2:XY", &node2},   {"node2Pix:XY", &node2Pix},
        };
        std::string text;
        for (const auto& [label, point] : lines) {
            // checked::deref raises on a null point, which ends the text early; guarded then
            // handles the failure.
            const Point& p = checked::deref(*point);
            // The separator goes before every line but the first, so no line feed follows the last
            // line.
            if (!text.empty()) {
                text += '\n';
            }
            text += label;
            text += '\t' + plainText(p.X) + '\t' + plainText(p.Y);
        }
        return text;
    });
}
