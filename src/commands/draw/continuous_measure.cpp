// Measuring bands (draw types 16-18) of continuous drawing: a panel's
// measuring button takes a size from the drawing instead of a typed one.
// Every move stores the current measure in the shared records, so the
// panel finds the final one there when the second click notifies it.

#include "commands/draw/continuous_object.h"
#include "kernel/geometry/points.h"
#include "model/main_settings_records.h"

#include <cmath>

void TRenzokuSenobj::SokuteiBox(double end_x, double end_y, double kakudo, double minDistance)
{
    if (kazu <= 0)
        return;
    const auto at = [this](int i) { return Tpointdbl{FSp_X[size_t(i)], FSp_Y[size_t(i)]}; };
    const Tpointdbl last = at(kazu);
    if (PointDistance(last.x, last.y, end_x, end_y) < minDistance)
        return;
    const auto diagonals = [this, kakudo](Tpointdbl a, Tpointdbl b, double& c1x, double& c1y,
                                          double& c2x, double& c2y) {
        BoxKado_Keisan(a.x, a.y, b.x, b.y, kakudo, c1x, c1y, c2x, c2y);
        FSenData.push_back(SenRecord(a.x, a.y, b.x, b.y));
        FSenData.push_back(SenRecord(c1x, c1y, c2x, c2y));
    };
    double c1x = 0, c1y = 0, c2x = 0, c2y = 0;
    FSenData.clear();
    if (kazu == 1) {
        FLast_point = {end_x, end_y};
        diagonals(last, {end_x, end_y}, c1x, c1y, c2x, c2y);
        RFirstData3.HWaku_H = PointDistance(last.x, last.y, c2x, c2y);
        RFirstData3.HWaku_B = PointDistance(last.x, last.y, c1x, c1y);
        return;
    }
    // Points beyond the second (the panels end the measure before): their
    // bands are shown, the stored measure stays that of one point.
    for (int j = 2; j <= kazu; ++j)
        diagonals(at(j - 1), at(j), c1x, c1y, c2x, c2y);
    FLast_point = {end_x, end_y};
    diagonals(last, {end_x, end_y}, c1x, c1y, c2x, c2y);
}

void TRenzokuSenobj::Sokutei_Keisan(double end_x, double end_y, double _kakudo, double, double)
{
    SokuteiBox(end_x, end_y, _kakudo, 1e-4);
}

void TRenzokuSenobj::Sokutei2_Keisan(double end_x, double end_y, double _kakudo, double, double)
{
    SokuteiBox(end_x, end_y, _kakudo, 1e-5);
}

void TRenzokuSenobj::SokuteiKyori_Keisan(double end_x, double end_y, double, double, double)
{
    if (kazu != 1)
        return;
    const double L = PointDistance(FSp_X[1], FSp_Y[1], end_x, end_y);
    if (L < 1e-5)
        return;
    FLast_point = {end_x, end_y};
    RFirstData3.HWaku_B = L;
    RFirstData15.W = L * Scale;
    FSenData.clear();
    FSenData.push_back(SenRecord(FSp_X[1], FSp_Y[1], end_x, end_y));
}
