// Swing doors in plan (kinds 63-65): steel, aluminium and timber doors with
// one or two leaves drawn open, square to the wall, each with its swing arc;
// the leaves swing toward +y from the hinge line. The casings and envelope
// lines of the framed doors hang below the face y = 0 as the other plans'.

#include "commands/members/figures/fitting_plan_builder.h"

#include "model/main_settings_records.h"

namespace fittingplan {

void PlanBuilder::HeimenGakuBox(int side, double xl, double yl, double xr, double yr)
{
    if (!d_.HG_Han || side != 1)
        return;
    const double w = mm(d_.HG_w), h = mm(d_.HG_H);
    HeimenSen_Add(col1, true, xl - w, yl, xl - w, yl - h);
    HeimenSen_Add(col1, true, xl, yl, xl, yl - h);
    HeimenSen_Add(col1, true, xl - w, yl, xl, yl);
    HeimenSen_Add(col1, true, xl - w, yl - h, xl, yl - h);
    HeimenSen_Add(col1, true, xr + w, yr, xr + w, yr - h);
    HeimenSen_Add(col1, true, xr, yl, xr, yr - h);
    HeimenSen_Add(col1, true, xr + w, yr, xr, yr);
    HeimenSen_Add(col1, true, xr + w, yr - h, xr, yr - h);
}

void PlanBuilder::HeimenDoaWaku(int side, double xl, double yl, double xr, double yr)
{
    if (!d_.HG_Han || side != 1)
        return;
    const double w = mm(d_.HG_w), h = mm(d_.HG_H) / 2;
    const double t = yl + h, u = yr + h;
    const double s = mm(10), near = mm(40), far = mm(70);
    HeimenSen_Add(col1, true, xl - w, yl - h, xl - w, t);
    HeimenSen_Add(col1, true, xl, yl - h, xl, t);
    HeimenSen_Add(col1, true, xl - w, yl - h, xl, yl - h);
    HeimenSen_Add(col1, true, xl - w, t, xl, t);
    HeimenSen_Add(col1, true, xl + s, t - near, xl, t - near);
    HeimenSen_Add(col1, true, xl + s, t - far, xl, t - far);
    HeimenSen_Add(col1, true, xl + s, t - near, xl + s, t - far);
    HeimenSen_Add(col1, true, xr + w, yr - h, xr + w, u);
    HeimenSen_Add(col1, true, xr, yl - h, xr, u);
    HeimenSen_Add(col1, true, xr + w, yr - h, xr, yr - h);
    HeimenSen_Add(col1, true, xr + w, u, xr, u);
    HeimenSen_Add(col1, true, xr - s, u - near, xr, u - near);
    HeimenSen_Add(col1, true, xr - s, u - far, xr, u - far);
    HeimenSen_Add(col1, true, xr - s, u - near, xr - s, u - far);
    HeimenSen_Add(col2, true, xl, t, xr, t);
    HeimenSen_Add(col2, true, xl + s, t - near, xr - s, t - near);
}

PlanBuilder::Door PlanBuilder::SwingDoorSize(int kind) const
{
    Door door;
    if (kind == 65) {
        door.P = TimberWidth();
        door.H = mm(d_.HG_H);
        door.e = TimberExtra();
    } else {
        door.P = d_.WsunSoNa == 1 ? mm(d_.W - 40) : mm(d_.W);
        door.H = kind == 63 ? mm(90) : mm(d_.Mikomi);
        door.e = d_.WakuSoNa ? 0.0 : mm(20);
    }
    door.real = door.P * S;
    return door;
}

void PlanBuilder::SwingDoor(int kind, const Door& door)
{
    const double P = door.P;
    // The hinge line across the wall and the depth that centres the mark.
    const double Y0 = kind == 63 ? mm(50) : kind == 64 ? mm(d_.Mikomi - 40) : mm(d_.HG_H - 40);
    const double Dm = kind == 63 ? mm(90) : kind == 64 ? mm(d_.Mikomi) : mm(d_.HG_H);

    double xm = P / 2;
    if (!d_.H_Oyako) {
        const double xh = d_.H_Hanten ? P : 0.0;
        if (xh == 0)
            HeimenEn_Add(xh, Y0, P, 0, 90);
        else
            HeimenEn_Add(xh, Y0, P, 90, 180);
        HeimenSen_Add(col1, true, xh, Y0, xh, Y0 + P);
    } else {
        const double K = mm(d_.Kaiichi);
        double wL = P / 2, wR = P / 2;
        if (K > 0) {
            wL = d_.H_Hanten ? P - K : K;
            wR = P - wL;
        }
        // A first leaf as wide as the opening or wider leaves no room for the
        // second: that one is left out rather than drawn inside out.
        const bool left = !(K > 0 && K >= P && d_.H_Hanten);
        const bool right = !(K > 0 && K >= P && !d_.H_Hanten);
        if (left) {
            HeimenEn_Add(0, Y0, wL, 0, 90);
            HeimenSen_Add(col1, true, 0, Y0, 0, Y0 + wL);
        }
        if (right) {
            HeimenEn_Add(P, Y0, wR, 90, 180);
            HeimenSen_Add(col1, true, P, Y0, P, Y0 + wR);
        }
        xm = wL;
    }
    auto mark = [&] { HeimenSen_Add(col1, true, xm, Dm / 2 - mm(90), xm, Dm / 2 + mm(270)); };

    if (kind == 63) {
        // Rebated steel frames: 35 wide over the first 50 of the depth, 20
        // over the remaining 40.
        const double a = mm(15), b = mm(20), y1 = mm(50), y2 = mm(90);
        HeimenSen_Add(col1, true, a, 0, -b, 0);
        HeimenSen_Add(col1, true, 0, y2, -b, y2);
        HeimenSen_Add(col1, true, -b, 0, -b, y2);
        HeimenSen_Add(col1, true, 0, y1, a, y1);
        HeimenSen_Add(col1, true, a, 0, a, y1);
        HeimenSen_Add(col1, true, 0, y1, 0, y2);
        HeimenSen_Add(col1, true, P - a, 0, P + b, 0);
        HeimenSen_Add(col1, true, P, y2, P + b, y2);
        HeimenSen_Add(col1, true, P + b, 0, P + b, y2);
        HeimenSen_Add(col1, true, P, y1, P - a, y1);
        HeimenSen_Add(col1, true, P - a, 0, P - a, y1);
        HeimenSen_Add(col1, true, P, y1, P, y2);
        HeimenSen_Add(col2, true, a, 0, P - a, 0);
        HeimenSen_Add(col2, true, a, y1, P - a, y1);
        HeimenSen_Add(col2, true, 0, y2, P, y2);
        mark();
        HeimenHouraku(Envelope::SwingDoor, 0, 0, P, 0);
        HeimenGakuBox(1, mm(5), 0, P - mm(5), 0);
    } else if (kind == 64) {
        // Aluminium frames 20 wide over the depth, a stop lip on the hinge
        // line; their outer edges are the wall's.
        const double D = mm(d_.Mikomi), b = mm(20), a = mm(15);
        HeimenSen_Add(col1, true, 0, 0, -b, 0);
        HeimenSen_Add(col1, true, 0, D, -b, D);
        HeimenSen_Add(col1, true, 0, 0, 0, D);
        HeimenSen_Add(col1, true, 0, Y0, a, Y0);
        HeimenSen_Add(col1, true, P, 0, P + b, 0);
        HeimenSen_Add(col1, true, P, D, P + b, D);
        HeimenSen_Add(col1, true, P, 0, P, D);
        HeimenSen_Add(col1, true, P, Y0, P - a, Y0);
        HeimenSen_Add(col2, true, a, Y0, P - a, Y0);
        HeimenSen_Add(col2, true, 0, D, P, D);
        mark();
        HeimenHouraku(Envelope::SwingDoor, 0, 0, P, 0);
        HeimenGakuBox(1, 0, 0, P, 0);
    } else {
        mark();
        HeimenHouraku(Envelope::TimberDoor, 0, 0, P, 0);
        HeimenDoaWaku(1, 0, mm(d_.HG_H) / 2, P, mm(d_.HG_H) / 2);
    }
}

} // namespace fittingplan

static void BuildSwingDoor(TBuzaidanmenobj& obj, int kind)
{
    fittingplan::PlanBuilder p(RFirstData15, obj.Scale);
    const fittingplan::PlanBuilder::Door door = p.SwingDoorSize(kind);
    obj.KitenIchi(door.P, door.H, door.e);
    p.SwingDoor(kind, door);
    obj.PlaceFitting(p.out);
}

void TBuzaidanmenobj::Sub63_HirakiDoaSteel(uint8_t) { BuildSwingDoor(*this, 63); }
void TBuzaidanmenobj::Sub64_HirakiDoaAlumi(uint8_t) { BuildSwingDoor(*this, 64); }
void TBuzaidanmenobj::Sub65_HirakiDoaMoku(uint8_t) { BuildSwingDoor(*this, 65); }
