/*
 * Keeps a list of points counted from 1 and turns it into closed line records. The count and both
 * arrays change together, but after Add the records are stale until TakakuKeisan runs again.
 */
#include "commands/polygon_range/point_sequence.h"

#include "canvas/tcadbox.h"

void TSupuLineobj::Add(double _x1, double _y1)
{
    if (kazu == 0) {
        Sp_X.assign(1, 0.0);
        Sp_Y.assign(1, 0.0);
    }
    ++kazu;
    Sp_X.push_back(_x1);
    Sp_Y.push_back(_y1);
}

void TSupuLineobj::Back()
{
    // Popping the last point would leave the element 0 filler behind with kazu at 0, so Cls
    // empties both arrays.
    if (kazu <= 1) {
        Cls();
        return;
    }
    --kazu;
    Sp_X.pop_back();
    Sp_Y.pop_back();
}

void TSupuLineobj::TakakuKeisan()
{
    SenHozonData.clear();
    if (kazu == 0)
        return;
    SenHozonData.reserve(static_cast<size_t>(kazu) + 1);
    const auto edge = [this](double x1, double y1, double x2, double y2) {
        Rdata r{};
        r.ztyp = DrSen;
        r.typ = 1;
        r.col = 1;
        r.glp = 1;
        r.lay = 1;
        r.x1 = x1;
        r.y1 = y1;
        r.x2 = x2;
        r.y2 = y2;
        SenHozonData.push_back(r);
    };
    // This filler keeps record numbers equal to point numbers: three points give four records, the
    // filler, 1-2, 2-3 and 3-1.
    edge(0, 0, Sp_X[1], Sp_Y[1]);
    for (int32_t j = 1; j < kazu; ++j)
        edge(Sp_X[j], Sp_Y[j], Sp_X[j + 1], Sp_Y[j + 1]);
    edge(Sp_X[kazu], Sp_Y[kazu], Sp_X[1], Sp_Y[1]);
}

void TSupuLineobj::Cls()
{
    SenHozonData.clear();
    Sp_X.clear();
    Sp_Y.clear();
    kazu = 0;
}

TSupuLineobj* SupuLine(TcadBox& box) { return dynamic_cast<TSupuLineobj*>(box.MySpline.get()); }
