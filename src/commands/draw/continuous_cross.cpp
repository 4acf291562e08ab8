// Draw type 9 of continuous drawing: a cross between two points, the two
// diagonals of the rectangle whose sides run along the axis angle and across
// it. Gaps shorten the first diagonal; the second then belongs to the
// rectangle the shortened one spans.

#include "commands/draw/continuous_object.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"

void TRenzokuSenobj::Batu_Add(double ax, double ay, double bx, double by, double kakudo)
{
    Tpointdbl S, E; // gaps KankyoSet.Aki_S, Aki_E; negative ones lengthen the diagonal
    GapEnds(ax, ay, bx, by, KomandSet2.Aki_kaisi / Scale, KomandSet2.Aki_syuryo / Scale, S, E);
    double c1x, c1y, c2x, c2y;
    BoxKado_Keisan(S.x, S.y, E.x, E.y, kakudo, c1x, c1y, c2x, c2y);
    FSenData.push_back(SenRecord(S.x, S.y, E.x, E.y));
    FSenData.push_back(SenRecord(c1x, c1y, c2x, c2y));
}

void TRenzokuSenobj::Batu_Keisan(double end_x, double end_y, double _kakudo,
                                 double /*_kakudoGoto*/, double /*_SenL*/)
{
    // The cursor is taken as it is: neither the angle step nor the fixed
    // length applies to a cross.
    const int32_t n = kazu;
    if (n < 1)
        return;
    const size_t last = static_cast<size_t>(n);
    // The cursor on the last point leaves the previous figure in place.
    if (PointDistance(FSp_X[last], FSp_Y[last], end_x, end_y) < 0.0001)
        return;
    FSenData.clear();
    for (size_t j = 2; j <= last; ++j)
        Batu_Add(FSp_X[j - 1], FSp_Y[j - 1], FSp_X[j], FSp_Y[j], _kakudo);
    if (n >= 2)
        KaidanHozonKazu = static_cast<int32_t>(FSenData.size());
    FLast_point = {end_x, end_y};
    Batu_Add(FSp_X[last], FSp_Y[last], end_x, end_y, _kakudo);
}
