// Draw type 19 of continuous drawing: tatami mats laid out in a rectangular
// room between two opposite corners, its sides along the axis angle and
// across it. The room is divided into a fixed grid of half-mat cells for the
// chosen room size; the seams between the mats and, for every mat, an
// edging line 30 mm (real) inside each long side are drawn. The room's
// outline is left to the user.

#include "commands/draw/continuous_object.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace {

// The edging lies this far inside a mat's long side, real millimetres.
constexpr double kHeriHaba = 30.0;

// A segment between two grid points (c1, r1)-(c2, r2).
struct Kousi {
    int c1, r1, c2, r2;
};

struct Tatami {
    int nc, nr;                          // grid points along and across the room
    std::vector<Kousi> seams; // between the mats
    // Edging: each segment is shifted to the left of its direction in grid
    // coordinates (c to the right, r upward), into the mat it belongs to.
    std::vector<Kousi> heri;
};

// By KankyoSet.Tatami_Syurui: "4.5帖（1）", "4.5帖（2）", "6帖", "8帖", "10帖".
const Tatami kTatami[] = {
    {4, 4,
     {{0, 1, 3, 1}, {0, 2, 2, 2}, {1, 0, 1, 1}, {2, 1, 2, 3}},
     {{0, 0, 3, 0}, {3, 1, 0, 1}, {0, 1, 2, 1}, {0, 2, 2, 2}, {2, 2, 0, 2}, {2, 3, 0, 3},
      {3, 1, 3, 3}, {2, 3, 2, 1}}},
    {4, 4,
     {{0, 1, 2, 1}, {1, 2, 3, 2}, {1, 1, 1, 3}, {2, 0, 2, 2}},
     {{0, 0, 2, 0}, {2, 1, 0, 1}, {1, 2, 3, 2}, {3, 3, 1, 3}, {0, 3, 0, 1}, {1, 1, 1, 3},
      {2, 2, 2, 0}, {3, 0, 3, 2}, {1, 1, 2, 1}, {2, 2, 1, 2}}},
    {5, 4,
     {{0, 1, 4, 1}, {1, 2, 3, 2}, {1, 1, 1, 3}, {2, 0, 2, 1}, {3, 1, 3, 3}},
     {{0, 0, 4, 0}, {4, 1, 0, 1}, {1, 1, 3, 1}, {3, 2, 1, 2}, {1, 2, 3, 2}, {3, 3, 1, 3},
      {0, 3, 0, 1}, {1, 1, 1, 3}, {3, 3, 3, 1}, {4, 1, 4, 3}}},
    {5, 5,
     {{0, 1, 4, 1}, {1, 2, 3, 2}, {0, 3, 4, 3}, {1, 1, 1, 3}, {2, 0, 2, 1}, {2, 3, 2, 4},
      {3, 1, 3, 3}},
     {{0, 0, 4, 0}, {4, 1, 0, 1}, {1, 1, 3, 1}, {3, 2, 1, 2}, {1, 2, 3, 2}, {3, 3, 1, 3},
      {0, 3, 4, 3}, {4, 4, 0, 4}, {0, 3, 0, 1}, {1, 1, 1, 3}, {3, 3, 3, 1}, {4, 1, 4, 3}}},
    {6, 5,
     {{1, 1, 5, 1}, {0, 2, 1, 2}, {2, 2, 4, 2}, {1, 3, 5, 3}, {1, 0, 1, 4}, {2, 1, 2, 3},
      {3, 0, 3, 1}, {3, 3, 3, 4}, {4, 1, 4, 3}},
     {{1, 0, 5, 0}, {5, 1, 1, 1}, {2, 1, 4, 1}, {2, 2, 4, 2}, {4, 2, 2, 2}, {4, 3, 2, 3},
      {1, 3, 5, 3}, {5, 4, 1, 4}, {0, 4, 0, 0}, {1, 0, 1, 4}, {1, 3, 1, 1}, {2, 1, 2, 3},
      {4, 3, 4, 1}, {5, 1, 5, 3}}},
};

const Tatami* TatamiOf(uint8_t kind)
{
    return kind < std::size(kTatami) ? &kTatami[kind] : nullptr;
}

const Tpointdbl& At(const TRenzokuSenobj::TatamiGrid& grid, int c, int r)
{
    return grid[static_cast<size_t>(c * TRenzokuSenobj::kTatamiRows + r)];
}

} // namespace

void TRenzokuSenobj::Tatami_Kousi(uint8_t kind, double p0x, double p0y, double pfx, double pfy,
                                  double pax, double pay, double pbx, double pby, TatamiGrid& grid)
{
    const Tatami* t = TatamiOf(kind);
    if (!t)
        return;
    for (int c = 0; c < t->nc; ++c) {
        const double fc = static_cast<double>(c) / (t->nc - 1);
        const double sx = p0x + fc * (pax - p0x), sy = p0y + fc * (pay - p0y);
        const double tx = pbx + fc * (pfx - pbx), ty = pby + fc * (pfy - pby);
        for (int r = 0; r < t->nr; ++r) {
            const double fr = static_cast<double>(r) / (t->nr - 1);
            grid[static_cast<size_t>(c * kTatamiRows + r)] = {sx + fr * (tx - sx),
                                                               sy + fr * (ty - sy)};
        }
    }
}

void TRenzokuSenobj::Uchi_Zurasi(double& p1x, double& p1y, double px, double py, double qx,
                                 double qy, double ax, double ay, double bx, double by,
                                 double kakudo, double& q1x, double& q1y, double dist) const
{
    // Which way is "inside" depends on the quadrant the opposite corner lies
    // in: a room picked towards -x mirrors the grid, and so the shift.
    const double phi = Kakudo_Seiki(VectorAngleDeg(ax, ay, bx, by) - kakudo);
    const bool left = (phi >= 0 && phi < 90) || (phi >= 180 && phi < 270);
    const double t = left ? dist / Scale : -dist / Scale;
    const double dx = qx - px, dy = qy - py;
    p1x = px, p1y = py, q1x = qx, q1y = qy;
    if (std::fabs(dx) < 0.0001 && std::fabs(dy) < 0.0001)
        return;
    const double L = std::hypot(dx, dy);
    const double nx = -dy / L * t, ny = dx / L * t;
    p1x += nx, p1y += ny, q1x += nx, q1y += ny;
}

void TRenzokuSenobj::Tatami_Heya(uint8_t kind, double p0x, double p0y, double pfx, double pfy,
                                 double kakudo)
{
    const Tatami* t = TatamiOf(kind);
    if (!t)
        return;
    double pax, pay, pbx, pby;
    BoxKado_Keisan(p0x, p0y, pfx, pfy, kakudo, pax, pay, pbx, pby);
    TatamiGrid grid{};
    Tatami_Kousi(kind, p0x, p0y, pfx, pfy, pax, pay, pbx, pby, grid);
    for (const Kousi& s : t->seams) {
        const Tpointdbl &a = At(grid, s.c1, s.r1), &b = At(grid, s.c2, s.r2);
        FSenData.push_back(SenRecord(a.x, a.y, b.x, b.y));
    }
    for (const Kousi& s : t->heri) {
        const Tpointdbl &a = At(grid, s.c1, s.r1), &b = At(grid, s.c2, s.r2);
        double x1, y1, x2, y2;
        Uchi_Zurasi(x1, y1, a.x, a.y, b.x, b.y, p0x, p0y, pfx, pfy, kakudo, x2, y2, kHeriHaba);
        FSenData.push_back(SenRecord(x1, y1, x2, y2));
    }
}

void TRenzokuSenobj::Tatami_Keisan(double end_x, double end_y, double _kakudo,
                                   double /*_kakudoGoto*/, double /*_SenL*/)
{
    // Neither the angle step nor the fixed length applies: the cursor is
    // the room's corner as it stands.
    if (kazu < 1)
        return;
    const auto last = static_cast<size_t>(kazu);
    if (PointDistance(FSp_X[last], FSp_Y[last], end_x, end_y) < 0.0001)
        return;
    const uint8_t kind = KomandSet2.Tatami_index; // KankyoSet.Tatami_Syurui
    FSenData.clear();
    if (kazu == 1) {
        FLast_point = {end_x, end_y};
        Tatami_Heya(kind, FSp_X[1], FSp_Y[1], end_x, end_y, _kakudo);
        return;
    }
    // Once a room is fixed the preview shows the fixed rooms only; the next
    // click closes the room from the last point.
    for (size_t i = 2; i <= last; ++i)
        Tatami_Heya(kind, FSp_X[i - 1], FSp_Y[i - 1], FSp_X[i], FSp_Y[i], _kakudo);
    FLast_point = {end_x, end_y};
}
