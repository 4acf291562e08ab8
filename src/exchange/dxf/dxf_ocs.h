#pragma once
// Entities drawn in a plane of their own (circles, arcs, texts, 2-D
// polylines and insertions) carry that plane's normal, their extrusion
// direction; their points are in the plane's coordinate system, whose axes
// the arbitrary-axis rule derives from the normal alone. The drawing is the
// plan: each point keeps the world x and y it has, its height is dropped.
// The default normal (0, 0, 1) is the world itself, and (0, 0, -1), the
// plane seen from below as a mirror writes it, is the world with x negated.

namespace dxf {

// The plan of a point (x, y, z) of a plane:
// (m11 x + m12 y + zx z, m21 x + m22 y + zy z).
struct PlanMap {
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1;
    double zx = 0, zy = 0;
    // The normal is (0, 0, -1): m11 is exactly -1, m22 exactly 1, the rest 0.
    bool mirror = false;
};

// The plan map of the plane with this normal. False, `out` untouched, for
// the default normal and for a normal that is no direction (of no length,
// or not finite), which leaves the entity in the world's own plane.
bool PlanOfNormal(double nx, double ny, double nz, PlanMap& out);

} // namespace dxf
