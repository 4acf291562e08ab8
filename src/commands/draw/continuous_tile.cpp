// Draw type 20 of continuous drawing: the joints of a tile grid in a
// rectangular room between two opposite corners, its sides along the axis
// angle and across it. Joints run parallel to the sides at every tile size,
// counted from the first corner; the room's outline is left to the user.

#include "commands/draw/continuous_object.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <cmath>

namespace {

// A rubber band reaching farther than this (real millimetres) is taken as a
// slip of the mouse: the preview stays as it was.
constexpr double kMostTileReach = 300000.0;
// The side across the room angle of a fixed room is counted up to this
// length (real millimetres) when its joints are laid.
constexpr double kMostTileSide = 10000.0;
// More joints than this in one direction of one room stand for a tile size
// far too small for the room: no drawing, only a hang on every mouse move.
constexpr double kMostTileLines = 10000.0;

// The joints of one direction: whole tiles over the length; none for a size
// of 0 or below. A room picked an exact number of tiles long on a turned
// axis must not lose its last joint to rounding.
double TileCount(double length, double size)
{
    return size > 0 ? std::trunc(length / size + 1e-9) : 0;
}

} // namespace

bool TRenzokuSenobj::Tairu_Heya(std::vector<Rdata>& recs, double p0x, double p0y, double pfx,
                                double pfy, double kakudo, bool fixedRoom) const
{
    const double X = KomandSet1.Wsen_kankaku1; // SakugaSet.Nisen_W1, along the room angle
    const double Y = KomandSet1.Wsen_kankaku2; // SakugaSet.Nisen_W2, across
    double pax, pay, pbx, pby;
    BoxKado_Keisan(p0x, p0y, pfx, pfy, kakudo, pax, pay, pbx, pby);
    const double n = TileCount(PointDistance(p0x, p0y, pax, pay) * Scale, X);
    double L2 = PointDistance(p0x, p0y, pbx, pby) * Scale;
    if (fixedRoom && L2 > kMostTileSide)
        L2 = kMostTileSide;
    const double m = TileCount(L2, Y);
    if (n > kMostTileLines || m > kMostTileLines)
        return false;
    // Line k lies k sizes from the side it started from; each is shifted
    // from that side at once, so no rounding piles up along the room.
    for (int k = 1; k <= static_cast<int>(n); ++k) {
        double x1, y1, x2, y2;
        Uchi_Zurasi(x1, y1, pbx, pby, p0x, p0y, p0x, p0y, pfx, pfy, kakudo, x2, y2, k * X);
        recs.push_back(SenRecord(x1, y1, x2, y2));
    }
    for (int k = 1; k <= static_cast<int>(m); ++k) {
        double x1, y1, x2, y2;
        Uchi_Zurasi(x1, y1, p0x, p0y, pax, pay, p0x, p0y, pfx, pfy, kakudo, x2, y2, k * Y);
        recs.push_back(SenRecord(x1, y1, x2, y2));
    }
    return true;
}

void TRenzokuSenobj::Tairu_Keisan(double end_x, double end_y, double _kakudo,
                                  double /*_kakudoGoto*/, double /*_SenL*/)
{
    // Neither the angle step nor the fixed length applies: the cursor is
    // the room's corner as it stands.
    if (kazu < 1)
        return;
    const auto last = static_cast<size_t>(kazu);
    const double D = PointDistance(FSp_X[last], FSp_Y[last], end_x, end_y);
    if (D < 0.0001 || D * Scale > kMostTileReach)
        return;
    std::vector<Rdata> recs;
    bool laid = true;
    if (kazu == 1) {
        laid = Tairu_Heya(recs, FSp_X[1], FSp_Y[1], end_x, end_y, _kakudo, false);
    } else {
        // Once a room is fixed the preview shows the fixed rooms only; the
        // next click closes the room from the last point.
        for (size_t i = 2; i <= last && laid; ++i)
            laid = Tairu_Heya(recs, FSp_X[i - 1], FSp_Y[i - 1], FSp_X[i], FSp_Y[i], _kakudo, true);
    }
    if (!laid) {
        FKeisanMsg = QStringLiteral(u"目地が%1本を超えるためタイルを作図できません")
                         .arg(static_cast<int>(kMostTileLines));
        return;
    }
    FSenData = std::move(recs);
    FLast_point = {end_x, end_y};
}
