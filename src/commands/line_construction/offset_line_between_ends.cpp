#include "commands/line_construction/offset_line_between_ends.h"

#include "canvas/notifications.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/draw/point_input.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "commands/line_edit/line_pick.h"
#include "commands/line_edit/offset_lines.h"
#include "kernel/geometry/points.h"
#include "snap/snap_point.h"

#include <QStringLiteral>

#include <algorithm>
#include <cmath>

namespace {

double TanbuSpacing(const TcadBox& box) { return box.Grupe_Scalewari(box.SunPo.FukuSun); }

// The foot of p on the base's endless line; false when the base has no
// direction.
bool TanbuFoot(const TpointDblDbl& base, double px, double py, Tpointdbl& foot)
{
    return PerpFoot(foot.x, foot.y, base.x1, base.y1, base.x2, base.y2, px, py);
}

// The rubber line in pure green over the background; width 1 while the
// second end moves, the pen's width otherwise.
void TanbuPen(TcadBox& box)
{
    auto& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmXor;
    pen.Style = platform::psSolid;
    pen.Color = box.Color ^ 0xFF00u;
    pen.Width = box.FB_Switch == _Bswitch::on2 ? 1 : box.FPenwidth;
}

void TanbuRubber(TcadBox& box)
{
    TanbuPen(box);
    box.SenTos(box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y, box.FPentyp + 100,
               box.FCanvas);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void TanbuWipe(TcadBox& box)
{
    if (!box.P_Switch)
        TanbuRubber(box);
    box.P_Switch = true;
}

// The preview parallel: the base's copy at one spacing on the cursor's
// side; while the second end is given, it ends at the cursor's foot on it.
TpointDblDbl TanbuPreview(const TcadBox& box, double X, double Y)
{
    TpointDblDbl c = FukusenCopy(box.Hit_sen, X, Y, TanbuSpacing(box));
    if (box.FB_Switch == _Bswitch::on2) {
        Tpointdbl f{X, Y};
        TanbuFoot(c, X, Y, f);
        c.x2 = f.x;
        c.y2 = f.y;
    }
    return c;
}

// The right-click read of an end point: a crossing on the preview parallel
// near the cursor, else a snapped point; false when neither is found.
bool TanbuReadEnd(TcadBox& box, double X, double Y, Tpointdbl& end)
{
    TpointDblDbl c = FukusenCopy(box.Hit_sen, X, Y, TanbuSpacing(box));
    Tpointdbl f{X, Y};
    TanbuFoot(c, X, Y, f);
    const bool first = box.FB_Switch == _Bswitch::on1;
    const Tpointdbl other = first ? Tpointdbl{c.x2, c.y2} : Tpointdbl{c.x1, c.y1};
    double x = f.x, y = f.y;
    const Tpointdbl offset = box.PlacementOffset();
    const uint8_t hit = SenTanZaSenzyo2(*box.MyDraw1, other.x, other.y, x, y, X, Y,
                                        box.Fbairitu, 0, box.services.prompt().GridData(box),
                                        box.FMyMoziRetu, false);
    if (hit != 0) {
        end = Plus({x, y}, offset);
        box.HitTen_Mark(x, y, hit == 2 ? 1 : 0);
        return true;
    }
    x = X;
    y = Y;
    if (!ReadPoint(box, x, y))
        return false;
    end = Plus({x, y}, offset);
    box.HitTen_Mark(x, y, 0);
    return true;
}

// The lines of the side click (X, Y). False, with the reason shown, when
// the spacing or the count would make no sensible drawing.
bool TanbuCommit(TcadBox& box, double X, double Y)
{
    const double d = TanbuSpacing(box);
    if (std::fabs(d) <= 1e-9) {
        box.services.prompt().Gamen_Msg(box, QStringLiteral(u"複線間隔が0のため作図しません"), false);
        return false;
    }
    int32_t n = 0;
    bool derived = false;
    if (!FukusenCount(box, box.Hit_sen, X, Y, n, derived))
        return false;
    if (derived)
        box.SunPo.Ren_kazu = n;
    FukusenAppendCopies(box, box.Hit_sen, X, Y, d, n);
    box.SunPo.Enc_za = {X, Y};
    box.PostNotification(canvas_notice::StepDone);
    if (derived)
        box.SunPo.RenzokuSen = 0;
    return true;
}

} // namespace

void FukuSenTanbu_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = _M_button::none;
    line_edit::DecodeButton(box, Shift);
    if (box.S_button == _M_button::none)
        return;
    const bool right = box.S_button == _M_button::R;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.Dstart = box.Dold = {X, Y};
        return;
    case _Bswitch::on1:
    case _Bswitch::on2: {
        Tpointdbl p{X, Y};
        if (right && !TanbuReadEnd(box, X, Y, p)) {
            box.S_button = _M_button::none;
            return;
        }
        TpointdblE& given = box.FB_Switch == _Bswitch::on1 ? box.SunP1 : box.SunP2;
        given.x = p.x;
        given.y = p.y;
        return;
    }
    default:
        return;
    }
}

void FukuSenTanbu_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtFukuSenTanbu, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.Msg(QStringLiteral(u"線指示"));
        return;
    case _Bswitch::on1:
        box.Msg(QStringLiteral(u"線開始点指示    [左クリック（自由）：右クリック（点読取り）]"));
        break;
    case _Bswitch::on2:
        box.Msg(QStringLiteral(u"線終点指示    [左クリック（自由）：右クリック（点読取り）]"));
        break;
    case _Bswitch::on3:
        box.Msg(QStringLiteral(u"方向指示"));
        break;
    default:
        return;
    }
    TanbuWipe(box);
    const TpointDblDbl c = TanbuPreview(box, X, Y);
    box.Dstart = {c.x1, c.y1};
    box.Dold = {c.x2, c.y2};
    TanbuRubber(box);
    box.P_Switch = false;
}

void FukuSenTanbu_Up(TcadBox& box, ShiftState, double X, double Y)
{
    if (box.S_button == _M_button::none)
        return;
    TpointDblDbl& base = box.Hit_sen;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.SunPo.Ren_kazu = 1;
        box.PostNotification(canvas_notice::PlacementFinished);
        box.Fukusen_ikou = false;
        if (Sen_HitZahyo(box, base, true, box.Dstart.x, box.Dstart.y)) {
            box.FB_Switch = _Bswitch::on1;
            box.Msg(QStringLiteral(u"線ﾋｯﾄ"));
        } else {
            box.Msg(QStringLiteral(u"線がありません"));
        }
        return;
    case _Bswitch::on1: {
        TanbuWipe(box);
        const Tpointdbl former{base.x1, base.y1};
        Tpointdbl f{base.x1, base.y1};
        TanbuFoot(base, box.SunP1.x, box.SunP1.y, f);
        base.x1 = f.x;
        base.y1 = f.y;
        // On the second end the base would lose its direction: it keeps the
        // former first end as its second, so the second point still has a
        // line to fall on.
        if (std::fabs(base.x2 - base.x1) < 1e-4 && std::fabs(base.y2 - base.y1) < 1e-4) {
            base.x2 = former.x;
            base.y2 = former.y;
        }
        box.FB_Switch = _Bswitch::on2;
        return;
    }
    case _Bswitch::on2: {
        // Wiped here with the pen it was drawn with (width 1 at this step).
        TanbuWipe(box);
        Tpointdbl f{base.x2, base.y2};
        TanbuFoot(base, box.SunP2.x, box.SunP2.y, f);
        base.x2 = f.x;
        base.y2 = f.y;
        box.FB_Switch = _Bswitch::on3;
        return;
    }
    case _Bswitch::on3:
        TanbuWipe(box);
        if (!TanbuCommit(box, X, Y)) {
            box.S_button = _M_button::none;
            return;
        }
        box.FB_Switch = _Bswitch::_off;
        box.S_button = _M_button::none;
        if (box.Fukusen_ikou) {
            box.Fukusen_ikou = false;
            box.FButonType = dtFukusen;
        }
        return;
    default:
        return;
    }
}

void FukuSenTanbu_Band(TcadBox& box)
{
    const _Bswitch s = box.FB_Switch;
    if ((s == _Bswitch::on1 || s == _Bswitch::on2 || s == _Bswitch::on3) && !box.P_Switch)
        TanbuRubber(box);
}

void FukuSenTanbu_esc(TcadBox& box)
{
    if (box.FButonType != dtFukuSenTanbu)
        return;
    const _Bswitch s = box.FB_Switch;
    if (s == _Bswitch::on1 || s == _Bswitch::on2 || s == _Bswitch::on3)
        TanbuWipe(box);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}
