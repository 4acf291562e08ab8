// The timber section (kind 50): a box B x H (sb x sh) drawn plain, notched,
// chamfered or rounded at its corners, with one or two diagonals or a
// 45-degree hatch inside, as the timber settings (MokuSetData) choose. The
// outline takes the outline pen and line type, the diagonals and the hatch
// those of the infill. The figure has no texts.

#include "commands/members/figures/member_figure_object.h"

#include "kernel/geometry/segments.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"

#include <cmath>

namespace {

// The hatch lines of a box B x H at 45 degrees, `pitch` apart, counted from
// the line through the upper-left corner towards the lower right: each one
// from its first to its second crossing with the sides, taken in the order
// left, right, bottom, top. False, with the reason, when the pitch is 0 or
// less or would ask for more lines than the program draws.
bool TimberHatch(double B, double H, double pitch, TBuzaidanmenobj::Outline& o, QString& why)
{
    if (!(pitch > 0)) {
        why = QStringLiteral(u"ハッチピッチが0以下のため木断面を作図できません");
        return false;
    }
    const double lines = std::sqrt(B * B + H * H) / pitch;
    if (!(lines <= kMaxDivisions)) {
        why = QStringLiteral(u"ハッチ線が%1本を超えるため木断面を作図できません").arg(kMaxDivisions);
        return false;
    }
    const int n = std::max(1, static_cast<int>(std::trunc(lines)));
    const double h = std::sqrt(0.5);
    struct Side {
        double ax, ay, bx, by;
    };
    const Side sides[4] = {{0, 0, 0, H}, {B, 0, B, H}, {0, 0, B, 0}, {0, H, B, H}};
    const double dx = h, dy = h; // the hatch direction
    for (int z = 1; z <= n; ++z) {
        const double px = z * pitch * h, py = H - z * pitch * h;
        double cx[2] = {0, 0}, cy[2] = {0, 0};
        int found = 0;
        for (const Side& s : sides) {
            const double ex = s.bx - s.ax, ey = s.by - s.ay;
            const double d = ex * dy - ey * dx;
            if (std::fabs(d) <= 1e-7)
                continue;
            const double u = ((px - s.ax) * dy - (py - s.ay) * dx) / d;
            if (!OnSegmentParam(u))
                continue;
            cx[found] = s.ax + u * ex;
            cy[found] = s.ay + u * ey;
            if (++found == 2)
                break;
        }
        if (found == 2)
            o.line(cx[0], cy[0], cx[1], cy[1]);
    }
    return true;
}

} // namespace

void TBuzaidanmenobj::Sub50_MokuDanmen(uint8_t)
{
    const RMokuSet& m = MokuSetData;
    const double B = sb, H = sh;
    const double c = m.Men_L / Scale, nb = m.Men_b / Scale, nh = m.Men_h / Scale;
    KitenIchiBH();
    Outline o;
    switch (m.Moku_Type) {
    case 3:
        o.line(0, nh, 0, H - nh);
        o.line(B, nh, B, H - nh);
        o.line(nb, 0, B - nb, 0);
        o.line(nb, H, B - nb, H);
        o.line(0, nh, nb, nh);
        o.line(nb, 0, nb, nh);
        o.line(B, nh, B - nb, nh);
        o.line(B - nb, 0, B - nb, nh);
        o.line(0, H - nh, nb, H - nh);
        o.line(nb, H, nb, H - nh);
        o.line(B, H - nh, B - nb, H - nh);
        o.line(B - nb, H, B - nb, H - nh);
        break;
    case 4:
    case 5: {
        const double f = m.Moku_Type == 4 ? std::sqrt(c * c / 2) : c;
        o.line(0, f, 0, H - f);
        o.line(B, f, B, H - f);
        o.line(f, 0, B - f, 0);
        o.line(f, H, B - f, H);
        if (m.Moku_Type == 4) {
            o.line(0, f, f, 0);
            o.line(B - f, 0, B, f);
            o.line(0, H - f, f, H);
            o.line(B - f, H, B, H - f);
        } else {
            o.arc(B - c, H - c, c, 0, 90);
            o.arc(c, H - c, c, 90, 180);
            o.arc(c, c, c, 180, 270);
            o.arc(B - c, c, c, 270, 360);
        }
        break;
    }
    default:
        o.line(0, 0, 0, H);
        o.line(B, 0, B, H);
        o.line(0, 0, B, 0);
        o.line(0, H, B, H);
        if (m.Moku_Type == 0 || m.Moku_Type == 1)
            o.line(0, H, B, 0);
        if (m.Moku_Type == 1)
            o.line(0, 0, B, H);
        if (m.Moku_Type == 2 && !TimberHatch(B, H, m.MPH1, o, FKeisanMsg)) {
            FBuzaiData.clear();
            return;
        }
        break;
    }
    PlaceOutline(o);
    const bool infill = m.Moku_Type <= 2;
    for (size_t i = 0; i < FBuzaiData.size(); ++i) {
        Rdata& r = FBuzaiData[i];
        const bool inner = infill && i >= 4;
        r.col = inner ? m.Nai_col : m.gai_col;
        r.typ = inner ? m.Nai_Typ : m.gai_Typ;
    }
}
