#include "kernel/geometry/tessellate.h"

#include <GL/glu.h>

#include <array>
#include <cmath>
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

} // namespace

std::vector<Triangle> TessellateOdd(const std::vector<std::vector<Tpointdbl>>& contours)
{
    const std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)> tess(gluNewTess(), gluDeleteTess);
    if (!tess)
        return {};
    Work w;
    GLUtesselator* t = tess.get();
    gluTessCallback(t, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&OnVertex));
    gluTessCallback(t, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&OnCombine));
    gluTessCallback(t, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&OnEdgeFlag));
    gluTessCallback(t, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&OnError));
    gluTessProperty(t, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    // The contours lie in the plane: no normal to be guessed from them.
    gluTessNormal(t, 0, 0, 1);
    gluTessBeginPolygon(t, &w);
    for (const std::vector<Tpointdbl>& c : contours) {
        if (c.size() < 3)
            continue;
        bool finite = true;
        for (const Tpointdbl& p : c)
            finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
        if (!finite)
            continue;
        gluTessBeginContour(t);
        for (const Tpointdbl& p : c) {
            w.points.push_back({p.x, p.y, 0});
            gluTessVertex(t, w.points.back().data(), w.points.back().data());
        }
        gluTessEndContour(t);
    }
    gluTessEndPolygon(t);
    if (w.failed)
        return {};
    return std::move(w.triangles);
}

} // namespace kernel
