#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Point.h"
#include "polyline/ChainMeasures.h"

class Group2D;

// The polyline of the canvas's older pixel drawing: an ordered open chain of nodes, with derived
// data (segment lengths, total length, extreme-node indices) computed only on request, coordinate
// lookups, thinning, a shape group of its segments and a property report.
//
// The derived data describe the nodes only after CalcAllSegLength / CalcMaxMinXY_Point /
// CalcAncillaryData: building, thinning or emptying the nodes never refreshes them.
//
// Node sharing. Nodes are plain Point values; the node array is a shared object. Appending and
// emptying edit that array in place, so every holder of it sees the change; ReduceNodeNum gives
// the polyline a new array and leaves holders of the old one with the old nodes. `apNuck` is
// never null after construction. Not copyable (a copy would silently share the node array).
class PolylinePix {
  public:
    using NodeArray = std::vector<Point>;

    PolylinePix();
    PolylinePix(const PolylinePix&) = delete;
    PolylinePix& operator=(const PolylinePix&) = delete;
    PolylinePix(PolylinePix&&) noexcept = default;
    PolylinePix& operator=(PolylinePix&&) noexcept = default;
    ~PolylinePix() = default;

    // The data, in the program's declaration order.
    std::shared_ptr<NodeArray> apNuck;
    double lenPolyline = 0.0;
    int64_t maxX_Index = 0;
    int64_t maxY_Index = 0;
    int64_t minY_Index = 0;
    std::vector<double> lenSeg;
    int64_t minX_Index = 0;
    std::shared_ptr<Group2D> g2D_Nuck;      // the drawing of the segments; none until filled
    std::vector<int64_t> indexInflections;  // no operation reads or writes it

    // Building. AddPoints drops the leading points that repeat the last node and the repeated
    // neighbours among the rest (within 10 units in the last place), then appends; the array
    // form leaves in the caller's array exactly the points appended. AddOnePoint appends unless
    // the point is exactly the last node. AddPolyline appends copies of all the other's nodes as
    // they stood at the call (itself included), with no test for repeats.
    void AddPolyline(const PolylinePix& other);
    void AddPoints(std::vector<Point>& points);
    void AddPoints(std::initializer_list<Point> points);
    void DuplicateRemove(std::vector<Point>& points);
    void AddOnePoint(const Point& p);
    // Removes every node (in the same array) and gives the polyline a new, empty shape group.
    void EmptyAll();

    // Derived data and the walk along the stored segment lengths (see ChainMeasures).
    void CalcMaxMinXY_Point();
    double CalcOneSegLength(int64_t index) const;
    void CalcAllSegLength();
    void CalcLengthPolyline();
    void NextLengthAway(int64_t startNuck, double startFrac, double jump, int64_t& endNuck,
                        double& endFrac);
    void CalcAncillaryData();

    // Coordinate lookups by bisection over the nodes (see ChainLookup); the extreme indices must
    // be current.
    double rxKnowingYNotArch(double y) const;
    double ryKnowingX(double x) const;
    double rxKnowingYLimitedRange(double y, int64_t firstIndex, int64_t secondIndex);

    // Thins the nodes to exactly targetCount in a new array: the first three, the last three and
    // nodes at near-equal index steps between them. Fewer than 8 nodes, or a count above the
    // node count - 4, leave the nodes as they are; a count below 3 is refused (reported).
    void ReduceNodeNum(int64_t targetCount);
    // The older thinning, kept as it behaves: the chosen nodes in a new array (targetCount - 1
    // of them; 6 for a count of 6 or less), or the polyline's own array when it does not apply.
    [[deprecated]] std::shared_ptr<NodeArray> reduceNodeNumNoUse(int64_t targetCount) const;

    // The shape group: one line shape per segment in one colour and width (G2D_Fill), or a new,
    // empty group (G2D_Empty). Whoever took the earlier group keeps it with its shapes.
    void G2D_Fill(const Color& lineColor, int64_t lineWidth);
    void G2D_Empty();

    // Writes a text report of the nodes and the derived data as they stand to a Desktop file
    // named by the date-time stamp and fileName. Derived data are refreshed first only when an
    // extreme index points past the last node, and the report says so.
    void DiskPolylineProperties(const std::string& title, const std::string& fileName);

  private:
    NodeArray& nodes();
    const NodeArray& nodes() const;
    ExtremeIndices extremes() const;
};
