/*
 * Turns a polyline mesh's records into line segments on the plan, one record at a time. Start sets
 * the kind and grid and empties the state; each Record then stores a vertex or, for a face, joins
 * stored ones, so vertices must come before the faces that number them.
 */
#include "exchange/dxf/dxf_meshes.h"

#include <algorithm>
#include <cstdlib>

namespace dxf {

void PolylineMesh::Start(int32_t polylineFlags, int32_t m, int32_t n)
{
    polyface_ = (polylineFlags & 64) != 0;
    m_ = m;
    n_ = n;
    closedM_ = (polylineFlags & 1) != 0;
    closedN_ = (polylineFlags & 32) != 0;
    vertices_.clear();
    drawn_.clear();
}

void PolylineMesh::Edge(size_t a, size_t b, std::vector<MeshEdge>& out) const
{
    const Point& p = vertices_[a];
    const Point& q = vertices_[b];
    if (p.x == q.x && p.y == q.y)
        return;
    out.push_back({p.x, p.y, q.x, q.y});
}

void PolylineMesh::Record(double x, double y, int32_t flags, const std::array<int32_t, 4>& index,
                          std::vector<MeshEdge>& out)
{
    out.clear();
    if (polyface_ && (flags & 128) != 0 && (flags & 64) == 0) {
        // A face: the vertex numbers up to the first 0, each edge running to
        // the next number and from the last back to the first.
        size_t count = 0;
        while (count < index.size() && index[count] != 0)
            ++count;
        if (count < 2)
            return;
        const auto vertexOf = [&](size_t i) { return int64_t(std::llabs(int64_t(index[i]))); };
        for (size_t i = 0; i < count; ++i) {
            // A hidden edge is skipped before it enters drawn_, so a later face that shows the
            // same edge still draws it.
            if (index[i] < 0)
                continue;
            const int64_t a = vertexOf(i), b = vertexOf((i + 1) % count);
            // A number beyond the vertices read names none.
            if (a == b || a > int64_t(vertices_.size()) || b > int64_t(vertices_.size()))
                continue;
            // The smaller number takes the high half, so 5 to 2 and 2 to 5 give one key.
            const uint64_t key = uint64_t(std::min(a, b)) << 32 | uint64_t(std::max(a, b));
            if (drawn_.insert(key).second)
                Edge(size_t(a - 1), size_t(b - 1), out);
        }
        return;
    }
    if (!polyface_ && (m_ < 1 || n_ < 1 || int64_t(vertices_.size()) >= m_ * n_))
        return; // beyond the grid
    vertices_.push_back({x, y});
    if (polyface_)
        return;
    // With n_ of 4, vertex k = 7 is row 1, column 3: it joins 6 and 3, and also 4 when closedN_ is
    // set.
    const int64_t k = int64_t(vertices_.size()) - 1, i = k / n_, j = k % n_;
    if (j > 0)
        Edge(size_t(k - 1), size_t(k), out);
    if (i > 0)
        Edge(size_t(k - n_), size_t(k), out);
    // With n_ of 2 this edge would repeat the one just drawn.
    if (closedN_ && j == n_ - 1 && n_ > 2)
        Edge(size_t(k), size_t(k - j), out);
    if (closedM_ && i == m_ - 1 && m_ > 2)
        Edge(size_t(k), size_t(j), out);
}

} // namespace dxf
