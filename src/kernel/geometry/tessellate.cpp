#include "kernel/geometry/tessellate.h"

#include "kernel/geometry/segment_box_grid.h"
#include "kernel/geometry/segments.h"

#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

namespace kernel {

namespace {

// What the callbacks of one tessellation share: the corners handed in and
// those the tessellator made where contours cross, each at an address that
// stays put, and the triangles so far.
struct Work {
    std::deque<std::array<GLdouble, 3>> points;
    std::vector<Triangle> triangles;
    std::array<const GLdouble*, 3> corner{};
    int corners = 0;
    bool failed = false;
};

void OnVertex(void* vertex, void* data)
{
    auto& w = *static_cast<Work*>(data);
    w.corner[size_t(w.corners++)] = static_cast<const GLdouble*>(vertex);
    if (w.corners < 3)
        return;
    w.corners = 0;
    const auto at = [](const GLdouble* p) { return Tpointdbl{p[0], p[1]}; };
    w.triangles.push_back({at(w.corner[0]), at(w.corner[1]), at(w.corner[2])});
}

void OnCombine(GLdouble coords[3], void* /*neighbours*/[4], GLfloat /*weights*/[4], void** out,
                        void* data)
{
    auto& w = *static_cast<Work*>(data);
    w.points.push_back({coords[0], coords[1], 0});
    *out = w.points.back().data();
}

// With an edge flag callback the tessellator hands out separate triangles
// only, never fans or strips.
void OnEdgeFlag(GLboolean /*flag*/, void* /*data*/) {}

void OnError(GLenum /*error*/, void* data) { static_cast<Work*>(data)->failed = true; }

using Callback = _GLUfuncptr;

// The pairs of edges that may meet, found while their crossings are
// counted, at most: many long edges that lie beside one another without
// crossing would take as long as edges that cross. The short edges of a
// fine outline each meet a few hundred of the others in their cells.
constexpr size_t kMostPairTests = 50000000, kPairTestsPerEdge = 512;
// Up to this many edges every pair is tested.
constexpr size_t kFewEdges = 48;

bool Usable(const std::vector<Tpointdbl>& c)
{
    if (c.size() < 3)
        return false;
    for (const Tpointdbl& p : c)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    return true;
}

// How often the edges of the contours cross one another beside the corners
// neighbouring edges share, counted up to one more than `most`; SIZE_MAX
// where the pairs of edges that may meet are too many to test.
size_t Crossings(const std::vector<std::vector<Tpointdbl>>& contours, size_t most)
{
    // Kept for its buffer: a file of many small fills counts them one after
    // another.
    thread_local std::vector<TpointDblDbl> edges;
    edges.clear();
    for (const std::vector<Tpointdbl>& c : contours)
        if (Usable(c))
            for (size_t i = 0; i < c.size(); ++i) {
                const Tpointdbl a = c[i], b = c[(i + 1) % c.size()];
                edges.push_back({a.x, a.y, b.x, b.y});
            }
    size_t crossings = 0, tests = 0;
    // Whether edges i and j cross and the count is still within `most`.
    const auto within = [&](size_t i, size_t j) {
        const TpointDblDbl& e = edges[i];
        const TpointDblDbl& f = edges[j];
        double x = 0, y = 0;
        return !SegIntersectTol(x, y, e.x1, e.y1, e.x2, e.y2, f.x1, f.y1, f.x2, f.y2) ||
               ++crossings <= most + edges.size();
    };
    if (edges.size() <= kFewEdges) {
        // A fill's few edges are tested pair by pair: filing them in a grid
        // would cost more than the tests. Edges whose boxes lie apart do
        // not meet; those of neighbours share a corner.
        std::array<std::array<double, 4>, kFewEdges> box;
        for (size_t i = 0; i < edges.size(); ++i) {
            const TpointDblDbl& e = edges[i];
            box[i] = {std::min(e.x1, e.x2), std::max(e.x1, e.x2), std::min(e.y1, e.y2), std::max(e.y1, e.y2)};
        }
        for (size_t i = 0; i < edges.size(); ++i)
            for (size_t j = i + 1; j < edges.size(); ++j) {
                const std::array<double, 4>& a = box[i];
                const std::array<double, 4>& b = box[j];
                if (a[1] < b[0] || b[1] < a[0] || a[3] < b[2] || b[3] < a[2])
                    continue;
                if (!within(i, j))
                    return most + 1;
            }
    } else {
        SegmentBoxGrid grid(edges, SegmentBoxGrid::Filing::Crossings);
        for (size_t i = 0; i < edges.size(); ++i) {
            const std::vector<size_t>& near = grid.candidatesAlong(i);
            tests += near.size();
            if (tests > std::max(kMostPairTests, kPairTestsPerEdge * edges.size()))
                return SIZE_MAX;
            // Highest first: each pair is tested once, from its lower edge.
            for (const size_t j : near) {
                if (j < i)
                    break;
                if (!within(i, j))
                    return most + 1;
            }
        }
    }
    return crossings > edges.size() ? crossings - edges.size() : 0;
}

} // namespace

bool TessellateOdd(const std::vector<std::vector<Tpointdbl>>& contours, std::vector<Triangle>& out)
{
    size_t crossings = 0;
    return TessellateOdd(contours, out, kMostTessellatedCrossings, crossings);
}

bool TessellateOdd(const std::vector<std::vector<Tpointdbl>>& contours, std::vector<Triangle>& out,
                   size_t mostCrossings, size_t& crossings)
{
    out.clear();
    const size_t most = std::min(mostCrossings, kMostTessellatedCrossings);
    crossings = Crossings(contours, most);
    if (crossings > most)
        return false;
    // One tessellator a thread, set up once: a file of many small fills
    // would otherwise make and free one for each. One that failed is not
    // used again.
    thread_local std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)> tess(nullptr, gluDeleteTess);
    if (!tess) {
        tess.reset(gluNewTess());
        if (!tess)
            return false;
        GLUtesselator* t = tess.get();
        gluTessCallback(t, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&OnVertex));
        gluTessCallback(t, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&OnCombine));
        gluTessCallback(t, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&OnEdgeFlag));
        gluTessCallback(t, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&OnError));
        gluTessProperty(t, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
        // The contours lie in the plane: no normal to be guessed from them.
        gluTessNormal(t, 0, 0, 1);
    }
    Work w;
    // A region of n corners takes about n triangles: room made at once, not
    // doubled a triangle at a time.
    size_t corners = 0;
    for (const std::vector<Tpointdbl>& c : contours)
        corners += c.size();
    w.triangles.reserve(corners);
    GLUtesselator* t = tess.get();
    gluTessBeginPolygon(t, &w);
    for (const std::vector<Tpointdbl>& c : contours) {
        if (!Usable(c))
            continue;
        gluTessBeginContour(t);
        for (const Tpointdbl& p : c) {
            w.points.push_back({p.x, p.y, 0});
            gluTessVertex(t, w.points.back().data(), w.points.back().data());
        }
        gluTessEndContour(t);
    }
    gluTessEndPolygon(t);
    if (w.failed) {
        tess.reset();
        return false;
    }
    out = std::move(w.triangles);
    return true;
}

} // namespace kernel
