#include "commands/line_edit/angle_pick.h"

#include "canvas/canvas_services.h"
#include "canvas/drag_menu.h"
#include "canvas/notifications.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "commands/line_edit/line_pick.h"
#include "kernel/geometry/points.h"
#include "platform/notification_bus.h"

#include <QString>

#include <cmath>

namespace {

// ---- Telling the kept command's panel ----

enum class Tell : uint8_t {
    No,     // nothing
    Panel,  // WM_USER + 101 to the panel, unless the canvas tells nobody ("FNO")
    Always, // WM_USER + 101 even from a canvas that tells nobody
};

// What the kept command needs besides the message to go on at its own step.
enum class Resume : uint8_t {
    Nothing,
    Placement,     // its preview is off the screen
    FreePlacement, // as Placement, back at step 1 with no button pending
};

struct NoticeRow {
    canvas::DragModes modes;
    Tell afterFigure; // a line or arc was read
    Tell afterPoints; // two points were read
    Resume resume;
};

using canvas::Modes;

constexpr NoticeRow kNoticeTable[] = {
    {Modes(dtDraf, dtDrafRen), Tell::Panel, Tell::Panel, Resume::Nothing},
    {Modes(dtBoxSen, dtBoxsunpo, dtMozi, dtHachi2ten, dtsunposen, dtCopyTazuMen), Tell::Panel,
     Tell::Panel, Resume::Nothing},
    {Modes(dtHachiTen, dtSesenKakuSitei, dttakakukeikotei, dttakakukeiFree, dtsinko), Tell::Panel,
     Tell::Panel, Resume::Nothing},
    {Modes(dtprintsen), Tell::Panel, Tell::Always, Resume::Nothing},
    {Modes(dtEnKotei, dtEnFree), Tell::Always, Tell::Panel, Resume::Nothing},
    {Modes(dtRenSunpoCyusin2, dtBuzaikotei, dtBuzaikotei2), Tell::Panel, Tell::No,
     Resume::Nothing},
    {Modes(dtCopyFree, dtIdoFree), Tell::Panel, Tell::Panel, Resume::FreePlacement},
    {Modes(dtcopyMenseki, dtCopyZukei, dtCopyHenkeiZukei), Tell::Panel, Tell::Panel,
     Resume::Placement},
};

const NoticeRow* NoticeRowOf(Sbuttontype mode)
{
    for (const NoticeRow& row : kNoticeTable)
        if (row.modes.contains(mode))
            return &row;
    return nullptr;
}

void Tell101(TcadBox& box, Sbuttontype kept, Tell tell)
{
    if (tell == Tell::No)
        return;
    const bool nobody = box.Fmessage_name == QLatin1String("FNO");
    if (tell == Tell::Panel || !nobody) {
        // The drafter modes' panel is addressed by its own class name.
        box.PostAnglePickNotification(kept);
        return;
    }
    // No window carries the class "FNO": the message lands in the thread's
    // own queue, where the panels' hook hears it like any other.
    platform::NotificationBus& bus = box.bus ? *box.bus : platform::NotificationBus::instance();
    bus.post(QString(), platform::WM_USER + canvas_notice::ValueTaken);
}

// Back to the kept command, whose panel hears of the new angle.
void ReturnToKept(TcadBox& box, bool fromPoints)
{
    const Sbuttontype kept = box.FlgButonType;
    box.FButonType = kept;
    const NoticeRow* row = NoticeRowOf(kept);
    if (!row)
        return;
    Tell101(box, kept, fromPoints ? row->afterPoints : row->afterFigure);
    switch (row->resume) {
    case Resume::FreePlacement:
        box.S_button = _M_button::none;
        box.P_Switch = true;
        box.FB_Switch = _Bswitch::on1;
        break;
    case Resume::Placement:
        box.P_Switch = true;
        break;
    case Resume::Nothing:
        break;
    }
}

// ---- Input ----

// The button of a press; any other press (the middle button, Alt) is no
// pick and must not act on a button held over from an earlier press.
void DecodeButton(TcadBox& box, ShiftState Shift) { box.S_button = PickButton(Shift); }

bool IsPickButton(_M_button b)
{
    return b == _M_button::L || b == _M_button::R || b == _M_button::SL || b == _M_button::SR;
}

// Snaps (X, Y) to a characteristic point into `into`, marked; a miss drops
// the press.
void SnapInto(TcadBox& box, Tpointdbl& into, double X, double Y)
{
    double x = X, y = Y;
    if (!box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0, box.services.prompt().GridData(box),
                               box.FMyMoziRetu, false)) {
        box.S_button = _M_button::none;
        return;
    }
    into = {x, y};
    box.HitTen_Mark(x, y, 0);
}

// The direction of the tangent leaving the arc at the end nearer (X, Y).
double ArcEndTangent(const Rdata& en, double X, double Y)
{
    const double s = en.kaisikaku + en.katamuki;
    const double e = en.syurokaku + en.katamuki;
    double sx = 0, sy = 0, ex = 0, ey = 0;
    PolarPoint(sx, sy, AngleNormalize(s), en.r, en.ex1, en.ey1);
    PolarPoint(ex, ey, AngleNormalize(e), en.r, en.ex1, en.ey1);
    const double a = PointDistance(X, Y, ex, ey) >= PointDistance(X, Y, sx, sy) ? s - 90 : e + 90;
    return AngleNormalize(a);
}

} // namespace

bool Kakudo_Yomitori(TcadBox& box, bool Reverse, double X, double Y)
{
    double a = 0;
    TpointDblDbl line{};
    Rdata en;
    if (Sen_HitZahyo(box, line, false, X, Y)) {
        // From the end nearer the click towards the other one.
        const double d1 = PointDistance(X, Y, line.x1, line.y1);
        const double d2 = PointDistance(X, Y, line.x2, line.y2);
        a = d2 >= d1 ? VectorAngleDeg(line.x1, line.y1, line.x2, line.y2)
                     : VectorAngleDeg(line.x2, line.y2, line.x1, line.y1);
    } else if (En_HitData(box, en, X, Y)) {
        const double sweep = en.kaisikaku - en.syurokaku;
        if (sweep == 0 || std::fabs(sweep) == 360)
            return true;
        a = ArcEndTangent(en, X, Y);
    } else {
        return false;
    }
    box.SunPo.H_kakudo = AngleNormalize((Reverse ? a + 180 : a) - box.SunPo.Zikukaku);
    return true;
}

void Kakudo_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    DecodeButton(box, Shift);
    const _M_button b = box.S_button;
    if (box.S_Switch) {
        if (IsPickButton(b))
            SnapInto(box, box.Kold, X, Y);
    } else if (b == _M_button::L || b == _M_button::R) {
        box.Dold = {X, Y};
    } else if (b == _M_button::SL || b == _M_button::SR) {
        SnapInto(box, box.Dold, X, Y);
    }
}

void Kakudo_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (box.S_Switch)
        box.Msg(QStringLiteral(u"角度取得"));
    else
        box.Msg(QStringLiteral(
            u"角度読取線指示    [左クイック：（平行）  右クイック：（左+180）]"));
}

void Kakudo_Up(TcadBox& box, ShiftState, double, double)
{
    const _M_button b = box.S_button;
    if (b == _M_button::none)
        return;
    if (box.S_Switch) {
        // Kept against the axis angle, as a picked line's direction is: the
        // commands that take it add the axis angle again.
        box.SunPo.H_kakudo = AngleNormalize(
            VectorAngleDeg(box.Dold.x, box.Dold.y, box.Kold.x, box.Kold.y) - box.SunPo.Zikukaku);
        ReturnToKept(box, true);
        box.S_button = _M_button::none;
        box.S_Switch = false;
    } else if (b == _M_button::SR || b == _M_button::SL) {
        box.S_Switch = true;
    } else if (b == _M_button::L || b == _M_button::R) {
        if (Kakudo_Yomitori(box, b != _M_button::L, box.Dold.x, box.Dold.y)) {
            ReturnToKept(box, false);
            box.S_button = _M_button::none;
        } else {
            box.Msg(QStringLiteral(u"線がありません！"));
        }
    }
}
