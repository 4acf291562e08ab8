#pragma once
// The meshes an old-style polyline may hold, drawn on the plan as the lines
// of their edges. A polyface mesh (polyline flag 64) lists its vertices
// (vertex flags 64 and 128) and then its faces (flag 128 alone), each by up
// to four vertex numbers counted from 1, a negative number hiding the edge
// that leaves that vertex; an edge that two faces share is drawn once, where
// the first face that shows it comes. A polygon mesh (flag 16) lists the
// vertices of an m x n grid row by row, closed across its rows by polyline
// flag 32 and across its columns by flag 1. The points of both are the
// world's, whatever the polyline's extrusion; an edge whose ends meet on the
// plan (an upright one) draws nothing.

#include <array>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace dxf {

struct MeshEdge {
    double x1, y1, x2, y2;
};

class PolylineMesh {
public:
    // Whether a polyline of these flags is a mesh.
    static bool IsMesh(int32_t polylineFlags) { return (polylineFlags & (16 | 64)) != 0; }

    // A mesh of this polyline's flags; m and n are its groups 71 and 72 (a
    // polygon mesh's grid; a polyface's counts, which the records decide).
    void Start(int32_t polylineFlags, int32_t m, int32_t n);
    // One vertex record of the mesh: its point on the plan, its flags and
    // its groups 71 to 74. `out` gets the edges it completes, in order.
    void Record(double x, double y, int32_t flags, const std::array<int32_t, 4>& index,
                std::vector<MeshEdge>& out);

private:
    void Edge(size_t a, size_t b, std::vector<MeshEdge>& out) const;

    bool polyface_ = false;
    int64_t m_ = 0, n_ = 0;
    bool closedM_ = false, closedN_ = false;
    struct Point {
        double x, y;
    };
    std::vector<Point> vertices_;
    std::unordered_set<uint64_t> drawn_; // a polyface's edges drawn, by their vertices
};

} // namespace dxf
