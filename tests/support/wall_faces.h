#pragma once
// Walls from centre lines, checked face by face, and the plan of a room with
// a toilet beside it that the checks share.

#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace walltest {

struct Segment {
    double x1, y1, x2, y2;
};

// The room 3000 by 2000 and the toilet 1000 by 1000 to its right, each a
// closed rectangle drawn counter-clockwise in millimetres; the toilet's
// last edge, its left one, lies over the lower half of the room's right
// edge.
inline const std::vector<Segment> kRoomAndToilet = {
    {0, 0, 3000, 0},    {3000, 0, 3000, 2000}, {3000, 2000, 0, 2000},    {0, 2000, 0, 0},
    {3000, 0, 4000, 0}, {4000, 0, 4000, 1000}, {4000, 1000, 3000, 1000}, {3000, 1000, 3000, 0}};

// Their walls at 60 either side, worked out by hand: the outside all round,
// the room's inside and the toilet's inside.
inline const std::vector<Segment> kRoomAndToiletFaces = {
    {-60, -60, 4060, -60},    {4060, -60, 4060, 1060}, {4060, 1060, 3060, 1060},
    {3060, 1060, 3060, 2060}, {3060, 2060, -60, 2060}, {-60, 2060, -60, -60},
    {60, 60, 2940, 60},       {2940, 60, 2940, 1940},  {2940, 1940, 60, 1940},
    {60, 1940, 60, 60},       {3060, 60, 3940, 60},    {3940, 60, 3940, 940},
    {3940, 940, 3060, 940},   {3060, 940, 3060, 60}};

// A segment given in millimetres, on the paper of a drawing at 1/`scale`
// with the plan's origin at `origin`.
inline Segment OnPaper(const Segment& s, double scale, Tpointdbl origin = {0, 0})
{
    return {origin.x + s.x1 / scale, origin.y + s.y1 / scale, origin.x + s.x2 / scale,
            origin.y + s.y2 / scale};
}

inline std::vector<Segment> OnPaper(const std::vector<Segment>& v, double scale,
                                    Tpointdbl origin = {0, 0})
{
    std::vector<Segment> out;
    for (const Segment& s : v)
        out.push_back(OnPaper(s, scale, origin));
    return out;
}

inline std::string Describe(double x1, double y1, double x2, double y2)
{
    // Appended in turn: GCC 12 warns falsely of an overflow when a literal
    // is put before a temporary string in an optimised build.
    std::string s = "(";
    s += std::to_string(x1);
    s += ",";
    s += std::to_string(y1);
    s += ")-(";
    s += std::to_string(x2);
    s += ",";
    s += std::to_string(y2);
    s += ")";
    return s;
}

// Every face as one line (either way round, within `tol`) and nothing
// else: no gap, no stray stub, no line of no length, no line twice.
inline void ExpectFaces(const std::vector<Rdata>& out, const std::vector<Segment>& want,
                        double tol)
{
    const auto near = [tol](double a, double z) { return std::fabs(a - z) < tol; };
    std::vector<bool> used(out.size(), false);
    for (const Segment& f : want) {
        bool found = false;
        for (size_t k = 0; k < out.size() && !found; ++k) {
            const Rdata& r = out[k];
            const bool same =
                near(r.x1, f.x1) && near(r.y1, f.y1) && near(r.x2, f.x2) && near(r.y2, f.y2);
            const bool back =
                near(r.x1, f.x2) && near(r.y1, f.y2) && near(r.x2, f.x1) && near(r.y2, f.y1);
            if (!used[k] && (same || back))
                used[k] = found = true;
        }
        EXPECT_TRUE(found) << "missing face " << Describe(f.x1, f.y1, f.x2, f.y2);
    }
    for (size_t k = 0; k < out.size(); ++k)
        EXPECT_TRUE(used[k]) << "stray line "
                             << Describe(out[k].x1, out[k].y1, out[k].x2, out[k].y2);
}

} // namespace walltest
