/*
 * Drives the pick, preview and append steps of a concentric offset through the canvas's mouse
 * handlers. FB_Switch carries the step from one event to the next, while a TFukuenobj held by the
 * canvas keeps the picked figure and its latest result. Down records the press, Move recomputes
 * and draws the result, and Up acts on what those two left behind, so it ignores its own
 * coordinates. P_Switch is false only while a preview is on the screen; Dstart and HHEn_r then
 * hold the cursor and spacing needed to draw that same preview again.
 */
#include "commands/line_construction/offset_circle_command.h"

#include "canvas/notifications.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/draw/point_input.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "commands/line_edit/line_pick.h"
#include "commands/trim/offset_circle_object.h"
#include "commands/trim/trim_records.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"

#include <QStringLiteral>

#include <cmath>
#include <memory>

namespace {

// The canvas holds its per-command objects through CommandObject.
class FukuenView : public CommandObject {
public:
    explicit FukuenView(const Rdata& en)
        : obj(en.ex1, en.ey1, en.r, en.henpei, en.kaisikaku, en.syurokaku, en.katamuki)
    {
    }
    TFukuenobj obj;
};

TFukuenobj* HeldOffset(TcadBox& box)
{
    // The slot is typed by its base class, so the cast yields null for an empty slot as well as
    // for an object of another type.
    auto* view = dynamic_cast<FukuenView*>(box.FukuEnview.get());
    return view ? &view->obj : nullptr;
}

// A new pick replaces a held figure, so the offset follows what was picked.
TFukuenobj& HoldOffset(TcadBox& box, const Rdata& en)
{
    auto view = std::make_unique<FukuenView>(en);
    // Taken before the move below empties `view`. The object itself stays where it is on the heap,
    // so the reference holds until the slot is replaced or reset.
    TFukuenobj& obj = view->obj;
    box.FukuEnview = std::move(view);
    return obj;
}

// A result of no radius (or one turned inside out) is no figure.
bool FukuenUsable(const TFukuenobj& obj) { return obj.kekaendata().r > 1e-9; }

void FukuenRefuse(TcadBox& box)
{
    box.Msg(QStringLiteral(u"複線間隔が半径以上のため作図できません"));
}

void FukuenPen(TcadBox& box)
{
    XorPen(box, box.Pen_color[box.FPencol], 1);
}

// Draws with whatever pen is set, so FukuenPen must come first, and the caller puts the pen mode
// back to copy afterwards.
void FukuenArc(TcadBox& box, const Renkodata& e)
{
    box.Arcd2(e.x, e.y, e.r, e.henpei, e.kaisikaku, e.syurokaku, e.katamuki, box.FPentyp,
              box.FCanvas);
}

void FukuenAppend(TcadBox& box)
{
    TFukuenobj* obj = HeldOffset(box);
    if (!obj)
        return;
    if (!FukuenUsable(*obj)) {
        FukuenRefuse(box);
        box.S_button = _M_button::none;
        return;
    }
    // Copied by value because both later calls touch the object: the wipe may run EnKeisan on it
    // again, and Fukuen_esc frees it.
    const Renkodata e = obj->kekaendata();
    Fukuen_WipePreview(box);
    // Storing and painting depend on this call; the command ends below either way.
    if (line_edit::BeginDirectEdit(box)) {
        box.EnData_Add(*box.MyDraw1, e.x, e.y, e.r, e.henpei, e.kaisikaku, e.syurokaku,
                       e.katamuki);
        // Drawn as the store now holds it.
        Rdata f;
        f.ztyp = Dren;
        f = WithEnGeometry(f, e);
        line_edit::OnEditCanvas(box, [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
            line_edit::PaintEditedFigure(box, f, box.Pen_color[box.FPencol], 1, box.FPentyp,
                                         gdi, d2);
        });
    }
    box.PostNotification(canvas_notice::StepDone);
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
    // Must run before FButonType changes, since Fukuen_esc returns at once in any other mode and
    // the object would stay held.
    Fukuen_esc(box);
    box.FButonType = dtFukusen;
}

} // namespace

void Fukuen_FromFukusen(TcadBox& box, const Rdata& en, bool left)
{
    box.FButonType = dtFukuen;
    HoldOffset(box, en).EnKeisan(box.Dstart.x, box.Dstart.y,
                                 box.Grupe_Scalewari(box.SunPo.FukuSun));
    box.FB_Switch = _Bswitch::on1;
    // Nothing is drawn yet, so the first wipe must not draw an XOR figure that would stay on the
    // screen.
    box.P_Switch = true;
    box.Hazime_button = left;
}

void Fukuen_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.FButonType != dtFukuen)
        return;
    line_edit::DecodeButton(box, Shift);
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.Dstart = {X, Y};
        return;
    case _Bswitch::on1:
        if (box.S_button == _M_button::L) {
            box.Kold = {X, Y};
        } else if (box.S_button == _M_button::R) {
            double x = X, y = Y;
            if (ReadPoint(box, x, y)) {
                box.Kold = {x, y};
                box.HitTen_Mark(x, y, 0);
                box.Msg(QStringLiteral(u"点ヒット"));
            } else {
                // With no point found the button is dropped, so the release does nothing and the
                // step waits for another click.
                box.S_button = _M_button::none;
            }
        }
        return;
    default:
        return;
    }
}

void Fukuen_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.FButonType != dtFukuen)
        return;
    if (box.DragMenu_Check(Shift, dtFukuen, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (box.FB_Switch == _Bswitch::_off) {
        box.Msg(QStringLiteral(u"円指示"));
        return;
    }
    TFukuenobj* obj = HeldOffset(box);
    if ((box.FB_Switch != _Bswitch::on1 && box.FB_Switch != _Bswitch::on2) || !obj)
        return;
    // The preview on the screen was drawn with the spacing of that time.
    Fukuen_WipePreview(box);
    // The wipe above has to come first: it redraws from the old Dstart and HHEn_r, which are
    // replaced here.
    obj->EnKeisan(X, Y, box.Grupe_Scalewari(box.SunPo.FukuSun));
    box.Dstart = {X, Y};
    // Kept unscaled, like FukuSun; Fukuen_Band applies the scale when it redraws.
    box.HHEn_r = box.SunPo.FukuSun;
    // A refused result leaves P_Switch true from the wipe, so no later wipe tries to erase a
    // figure that was never drawn.
    if (!FukuenUsable(*obj)) {
        FukuenRefuse(box);
        return;
    }
    FukuenPen(box);
    FukuenArc(box, obj->kekaendata());
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.P_Switch = false;
    box.Msg(QStringLiteral(u"方向指示"));
}

void Fukuen_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.FButonType != dtFukuen || box.S_button == _M_button::none)
        return;
    switch (box.FB_Switch) {
    case _Bswitch::_off: {
        box.PostNotification(canvas_notice::StepDone);
        // The search uses the press point from Fukuen_Down. A negative index means no figure
        // there, and the step stays at the pick.
        const int32_t no = ShownArcOnly_Find(box, box.Dstart.x, box.Dstart.y);
        if (no < 0)
            return;
        const Rdata en = box.MyDraw1->Fdata[static_cast<size_t>(no)];
        // A flash in the selection colour says which figure was taken.
        line_edit::OnEditCanvas(box, [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
            line_edit::PaintEditedFigure(box, en, box.FSentakucol, 1, en.typ, gdi, d2);
            line_edit::PaintEditedFigure(box, en, box.Pen_color[en.col], 1, en.typ, gdi, d2);
        });
        HoldOffset(box, en).EnKeisan(box.Dstart.x, box.Dstart.y,
                                     box.Grupe_Scalewari(box.SunPo.FukuSun));
        box.FB_Switch = _Bswitch::on1;
        box.P_Switch = true;
        // Decides what the next release does: after a left pick it measures the spacing, after a
        // right pick it appends straight away.
        box.Hazime_button = box.S_button == _M_button::L;
        return;
    }
    case _Bswitch::on1:
        if (box.Hazime_button) {
            const TFukuenobj* obj = HeldOffset(box);
            if (!obj)
                return;
            const Renkodata& base = obj->Kizyunendata();
            const double d = PointDistance(base.x, base.y, box.Kold.x, box.Kold.y);
            // The spacing is the click's distance from the base radius, divided by the scale so
            // that Grupe_Scalewari restores it later. With radius 100, a click 130 from the centre
            // and a scale of 0.5, it becomes 30 / 0.5 = 60. A click 70 from the centre gives 60
            // too, as the sign is dropped, so step on2 still has to ask for the side.
            box.SunPo.FukuSun = std::fabs(d - base.r) / box.Grupe_Scalewari(1.0);
            box.PostNotification(canvas_notice::ValueTaken);
            box.services.prompt().Gamen_Msg(box, Format(QStringLiteral("%6.3f"), box.SunPo.FukuSun), false);
            box.FB_Switch = _Bswitch::on2;
            return;
        }
        FukuenAppend(box);
        return;
    case _Bswitch::on2:
        FukuenAppend(box);
        return;
    default:
        return;
    }
}

void Fukuen_Band(TcadBox& box)
{
    TFukuenobj* obj = HeldOffset(box);
    if (box.P_Switch || !obj)
        return;
    // Drawn again where it was drawn: at Dstart with the spacing of then.
    obj->EnKeisan(box.Dstart.x, box.Dstart.y, box.Grupe_Scalewari(box.HHEn_r));
    FukuenPen(box);
    FukuenArc(box, obj->kekaendata());
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

// The second XOR drawing cancels the first. Setting P_Switch afterwards makes a repeated call
// harmless.
void Fukuen_WipePreview(TcadBox& box)
{
    Fukuen_Band(box);
    box.P_Switch = true;
}

void Fukuen_esc(TcadBox& box)
{
    if (box.FButonType != dtFukuen)
        return;
    Fukuen_WipePreview(box);
    box.FukuEnview.reset();
}
