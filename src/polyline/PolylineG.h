#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Point.h"
#include "polyline/ChainMeasures.h"

class Group2D;
class FigureShape;

// The program's plane polyline: an ordered open chain of nodes with derived data kept beside
// them. The derived data (segment lengths, total length, extreme-node indices) describe the nodes
// only after CalcAllSegLength / CalcMaxMinXY_Point / CalcAncillaryData; editing the nodes never
// refreshes them.
//
// Node sharing. Nodes are plain Point values, but the node array itself is a shared object:
// joining into an empty polyline (AddPolyline, AddPolylineSmart) makes both polylines hold the one
// array, so an edit of that array through either polyline shows in both. Operations say whether
// they edit the array object in place (every holder sees it) or give the polyline a new array
// (holders of the old array keep the old nodes). `apNuck` is never null after construction.
//
// A polyline is not copyable: a copy would silently share the node array. Move it, hold it by
// std::shared_ptr when several owners need it, or deep-copy it with ClonePolyline.
class PolylineG {
  public:
    using NodeArray = std::vector<Point>;

    PolylineG();
    PolylineG(const PolylineG&) = delete;
    PolylineG& operator=(const PolylineG&) = delete;
    PolylineG(PolylineG&&) noexcept = default;
    PolylineG& operator=(PolylineG&&) noexcept = default;
    ~PolylineG() = default;

    // The data, in the program's declaration order.
    std::shared_ptr<NodeArray> apNuck;
    double lenPolyline = 0.0;
    int64_t maxX_Index = 0;
    int64_t maxY_Index = 0;
    int64_t minY_Index = 0;
    std::vector<double> lenSeg;
    int64_t minX_Index = 0;
    std::shared_ptr<Group2D> g2D_Nuck;      // deprecated drawing of the chain
    std::vector<int64_t> indexInflections;  // deprecated; no operation uses it
    std::vector<int64_t> criticalNuckIndices;

    // Convenience views of the node array (checked: a missing array raises NilObjectException).
    NodeArray& nodes();
    const NodeArray& nodes() const;
    int64_t nodeCount() const;
    int64_t lastIndex() const;  // -1 without nodes

    // Extremes and lengths.
    void CalcMaxMinXY_Point();
    double CalcOneSegLength(int64_t segmentIndex) const;
    void CalcAllSegLength();
    void CalcLengthPolyline();
    void CalcAncillaryData();
    void NextLengthAway(int64_t startSegment, double startFrac, double jump, int64_t& resultSegment,
                        double& resultFrac);

    // Coordinate lookups by bisection over the nodes.
    double ryKnowingX(double x);
    double rxKnowingYNotArch(double y);
    double rxKnowingYLimitedRange(double y, int64_t startIndex, int64_t endIndex);

    // Building and joining.
    void AddOnePoint(const Point& p);
    void AddPoints(std::vector<Point>& points);
    void AddPoints(std::initializer_list<Point> points);
    void DuplicateRemove(std::vector<Point>& points);
    void AddPolyline(PolylineG& other, bool checkEveryNode);
    void AddPolylineSmart(PolylineG& other, bool checkEveryNode);
    void EmptyAll();
    void ReduceNodeNum(int64_t newLastIndex);

    // Reversing, mirroring, cloning.
    void ReverseInPlace();
    PolylineG MirrorVertX(double mirrorX, bool reverseOrder) const;
    PolylineG ReverseToAnother() const;
    void ClonePolyline(const PolylineG& source);

    // Repeated nodes.
    void RemoveIdenticalAdjacentPoints();
    void DuplicateRemove();

    // Output.
    void DiskPolylineProperties(const std::string& title, const std::string& fileName);
    std::string PolylinePropertiesString(const std::string& title) const;
    void G2D_Fill(const Color& color, int64_t width);
    void G2D_Empty();
    void FigureShapeAddLines(FigureShape* figure) const;

    // Sampling. The two interpolations answer kNothingToInterpolate (with a system-log line)
    // when the polyline has no nodes or the node range shrinks to one node.
    static constexpr double kNothingToInterpolate = -999999.0;
    double InterpolateY(int64_t iStartIdx, int64_t iEndIdx, double xVal) const;
    double InterpolateX(int64_t iStartIdx, int64_t iEndIdx, double yVal) const;
    void ResamplePolylineEqualSegments(int64_t count);  // deprecated
    std::vector<double> AngularChangesAtVertices() const;
    // Equal arc-length resampling to n nodes: in place (apNuck becomes a new array) ...
    void NodesEquaDistant(int64_t n);
    // ... or returned as a new array, the polyline unchanged.
    std::vector<Point> NodesEquaDistantPoints(int64_t n) const;
    void Round_apNuck(int64_t decimals);
    // Nothing on refusal is an empty array; an index outside the nodes gives no array.
    std::optional<std::vector<Point>> NodesEquaDistantSubset(int64_t n, int64_t iStartIdx,
                                                             int64_t iEndIdx) const;
    void NodesEquaDistSubInSitu(int64_t n, int64_t iStartIdx, int64_t iEndIdx);
    // aiSkipIdx may be null (no skip list). Both arrays are sorted and cleaned in place.
    void NodesEquaDistFixedIdxInSitu(int64_t n, std::vector<int64_t>& aiFixedIdx,
                                     std::vector<int64_t>* aiSkipIdx);
    void NodesEquaDistFixedIdxInSitu1(int64_t n, std::vector<int64_t>& aiFixedIdx,
                                      std::vector<int64_t>* aiSkipIdx);
    double CalcLengthBetweenIndices(int64_t startIndex, int64_t endIndex) const;
    double rdMaxValue(const std::string& coordinate) const;
    double riMaxValueIdx(const std::string& coordinate) const;
    std::optional<Point> PointAtDistance(double distance);

    // Simplification to an exact node count, keeping anchor nodes (the two ends always among
    // them; indices outside the chain are ignored). The returning forms leave the polyline as it
    // is; the in-place forms give it a new node array as their last step and leave the derived
    // data for the caller to refresh. A request that cannot be met (a count at or below zero,
    // below the anchor count, or more than one node of a one-node chain) is reported and gives
    // no result, the in-place forms then changing nothing.
    //
    // By curvature-weighted resampling: anchors stay, the other nodes become new samples, denser
    // where the chain bends (see CurvatureResampling for a, b and gamma).
    std::optional<std::vector<Point>> ResampleByCurvature_WithAnchors(
        const std::vector<Point>& points, int64_t n, const std::vector<int64_t>& anchors, double a,
        double b, double gamma) const;
    std::optional<std::vector<Point>> ResampleByCurvature_WithAnchors(
        int64_t n, const std::vector<int64_t>& anchors, double a, double b, double gamma) const;
    void ResampleByCurvatureWithAnchorsInSitu(int64_t n, const std::vector<int64_t>& anchors,
                                              double a, double b, double gamma);
    // By Ramer-Douglas-Peucker: existing nodes are kept, midpoints added only where too few.
    // Asking for as many nodes as there are gives the chain unchanged.
    std::optional<std::vector<Point>> SimplifyRDP_ToCountExact_Anchored(
        const std::vector<Point>& points, int64_t n, const std::vector<int64_t>& anchors) const;
    // Without anchors, with `limit` + 1 bisection steps for the tolerance; a chain of n nodes or
    // fewer comes back as it is, and n = 1 gives the first node.
    std::optional<std::vector<Point>> SimplifyRDP_ToCountExact(const std::vector<Point>& points,
                                                               int64_t n, int64_t limit) const;
    void SimplifyRDP_ToCountExact_AnchoredInSitu(int64_t n, const std::vector<int64_t>& anchors);

  protected:
    void ReplacePointByClosestYThenX(std::vector<Point>& points, const Point& p);  // deprecated

  private:
    ExtremeIndices extremes() const;

    enum class FixedIdxVariant { ZeroAfterSkipClean, ZeroBeforeSkipClean };
    void resampleBetweenFixed(int64_t n, std::vector<int64_t>& aiFixedIdx,
                              std::vector<int64_t>* aiSkipIdx, FixedIdxVariant variant);
};
