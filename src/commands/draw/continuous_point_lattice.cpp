// Draw types 21 and 22 of continuous drawing: the rectangle between the
// picked point and the cursor filled with a lattice of points at the point
// panel's pitches, parallel to the paper's axes, growing from the picked
// point toward the cursor's quarter. Type 21 may stagger alternate columns;
// type 22 never does and wants a coarser pitch.
//
// The lattice follows the cursor only while one point is picked: the second
// click fixes it, and from then on the builders leave it as it is.

#include "commands/draw/continuous_object.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The points of the lattice with nx + 1 columns of ny + 1 points, or,
// staggered, even columns of nh + 1 points and odd ones of nh (at least
// one). Counted in doubles: the counts of a tiny pitch over a long way need
// not fit an integer.
double LatticePointCount(double nx, double ny, double nh, bool staggered)
{
    if (!staggered)
        return (nx + 1) * (ny + 1);
    const double even = std::floor(nx / 2) + 1;
    const double odd = std::floor((nx + 1) / 2);
    return even * (nh + 1) + odd * std::max(nh, 1.0);
}

Rdata LatticePoint(double x, double y)
{
    Rdata r;
    r.ztyp = DrTen;
    r.tx1 = x;
    r.ty1 = y;
    return r;
}

} // namespace

void TRenzokuSenobj::TenHaiti_Keisan(double end_x, double end_y, double /*_kakudo*/,
                                     double /*_kakudoGoto*/, double /*_SenL*/)
{
    TenHaiti_Kousi(end_x, end_y, 0.05, KomandSet2.Ten_Tidori); // KankyoSet.Chidori
}

void TRenzokuSenobj::TenHaiti2_Keisan(double end_x, double end_y, double /*_kakudo*/,
                                      double /*_kakudoGoto*/, double /*_SenL*/)
{
    TenHaiti_Kousi(end_x, end_y, 3.0, false);
}

void TRenzokuSenobj::TenHaiti_Kousi(double end_x, double end_y, double leastPitch,
                                    bool staggered)
{
    // Only with one point picked: the second click has fixed the lattice.
    if (kazu != 1)
        return;
    const double x0 = FSp_X[1], y0 = FSp_Y[1];
    if (PointDistance(x0, y0, end_x, end_y) < 0.0001)
        return;
    const double X = KomandSet2.Ten_Pitch.Haba_pitch; // KankyoSet.Haba_pitch
    const double Y = KomandSet2.Ten_Pitch.Taka_pitch; // KankyoSet.Taka_pitch
    const double px = X / Scale, py = Y / Scale;
    // Also refuses a pitch that is no number or a step that would not be
    // finite (a group without a scale).
    if (!(px >= leastPitch) || !(py >= leastPitch) || !std::isfinite(px) || !std::isfinite(py))
        return;

    const double nx = std::trunc(std::fabs(end_x - x0) * Scale / X);
    const double ny = std::trunc(std::fabs(end_y - y0) * Scale / Y);
    const double nh = std::trunc(std::fabs(end_y - y0) * Scale / 2 / Y);
    const double count = LatticePointCount(nx, ny, nh, staggered);
    if (!(count <= kMostLatticePoints)) {
        // Nothing to commit either: a click here must not place the lattice
        // of an earlier cursor the user has moved away from.
        FSenData.clear();
        FPreviewData.clear();
        FKeisanMsg = QStringLiteral(u"点が%1個を超えるため配置できません").arg(kMostLatticePoints);
        return;
    }
    FLast_point = {end_x, end_y};

    const double v = VectorAngleDeg(x0, y0, end_x, end_y);
    const double dx = v >= 90 && v <= 270 ? -px : px;
    const double dy = v >= 0 && v <= 180 ? py : -py;
    const int columns = static_cast<int>(nx), rows = static_cast<int>(ny);
    const int half = static_cast<int>(nh);
    FSenData.clear();
    FSenData.reserve(static_cast<size_t>(count));
    // Too many to preview: the sample is the corner block at the picked
    // point, which shows the pitch, and the outline shows the extent.
    FPreviewData.clear();
    const bool sampled = count > kMostPreviewPoints;
    const int block = static_cast<int>(std::sqrt(double(kMostPreviewPoints)));
    double farX = x0, farY = y0;
    // Each point from the picked one in whole steps, so that no rounding
    // piles up across the lattice.
    auto put = [&](int column, int row) {
        const Rdata p = LatticePoint(x0 + column * dx, y0 + row * dy);
        FSenData.push_back(p);
        farX = p.tx1;
        if (std::fabs(p.ty1 - y0) > std::fabs(farY - y0))
            farY = p.ty1;
        if (sampled && column < block && row < block)
            FPreviewData.push_back(p);
    };
    for (int i = 0; i <= columns; ++i) {
        if (!staggered) {
            for (int j = 0; j <= rows; ++j)
                put(i, j);
        } else if (i % 2 == 0) {
            for (int j = 0; j <= half; ++j)
                put(i, 2 * j);
        } else {
            // An odd column keeps its first point even where the rectangle
            // is lower than one pitch.
            for (int j = 0; j < std::max(half, 1); ++j)
                put(i, 2 * j + 1);
        }
    }
    if (sampled)
        for (const auto& [ax, ay, bx, by] : {std::array{x0, y0, farX, y0}, std::array{farX, y0, farX, farY},
                                             std::array{farX, farY, x0, farY}, std::array{x0, farY, x0, y0}})
            FPreviewData.push_back(SenRecord(ax, ay, bx, by));
}
