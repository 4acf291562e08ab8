#include "commands/print_frame/print_frame_command.h"

#include "canvas/canvas_services.h"
#include "canvas/notifications.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "commands/print_frame/print_frame_geometry.h"
#include "kernel/geometry/points.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

constexpr TColor kPrintFrameColour = 0xFFFF00;

// XOR, solid, one pixel: the outline shows in the frame colour and a second
// drawing takes it away.
void FrameRubberPen(TcadBox& box)
{
    platform::TPen& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmXor;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    pen.Color = box.XorPenColor(kPrintFrameColour);
}

void FramePlacedPen(TcadBox& box)
{
    platform::TPen& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmCopy;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    pen.Color = kPrintFrameColour;
}

// Paints the frame out in the background colour.
void FrameReleasePen(TcadBox& box)
{
    platform::TPen& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmCopy;
    pen.Style = platform::psSolid;
    pen.Width = 2;
    pen.Color = box.Color;
}

void FrameCopyMode(TcadBox& box) { box.FCanvas.Pen.Mode = platform::pmCopy; }

// The frame's outline with the further sheets of the frame type.
void FrameOutline(TcadBox& box, double x1, double y1, double x2, double y2, double angle)
{
    box.BoxSenTod3(x1, y1, x2, y2, angle, 1, 1);
}

void FramePrompt(TcadBox& box) { box.Msg(QStringLiteral(u"印刷範囲を指定")); }

_M_button FrameButtonOf(ShiftState Shift, _M_button kept)
{
    if (Shift.is(ssLeft) || Shift.is(ssShift | ssLeft) || Shift.is(ssCtrl | ssLeft))
        return _M_button::L;
    if (Shift.is(ssRight) || Shift.is(ssShift | ssRight) || Shift.is(ssCtrl | ssRight))
        return _M_button::R;
    if (Shift.is(ssLeft | ssRight))
        return _M_button::none;
    return kept;
}

bool FrameNoButtonHeld(ShiftState Shift)
{
    return Shift.empty() || Shift.is(ssCtrl) || Shift.is(ssShift);
}

} // namespace

void PrintSen_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = FrameButtonOf(Shift, box.S_button);
    if (box.FB_Switch != _Bswitch::_off)
        return;
    if (box.S_button == _M_button::L) {
        box.Dstart = box.Dold = {X, Y};
        box.Pleft_x = X;
        box.Pleft_y = Y;
        PrintWaku_Keisan(box, box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y);
        return;
    }
    if (box.S_button != _M_button::R)
        return;
    box.Dstart = {X, Y};
    box.FMhan1 = 0;
    double px = X, py = Y;
    if (!box.services.snap().SenTanZa(*box.MyDraw1, px, py, box.Fbairitu, 0, box.GridLines(),
                                      std::span<const Rmoziretu2>(box.FMyMoziRetu), false)) {
        // The host opens the anchor picker on the release.
        box.S_button = _M_button::none;
        box.FMhan1 = 1;
        return;
    }
    box.Dstart = box.Dold = {X, Y};
    box.Mold = {px, py};
    box.Pleft_x = px;
    box.Pleft_y = py;
    PrintWaku_Keisan(box, box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y);
}

void PrintSen_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtprintsen, X, Y)) {
        // The drag menu or the pan takes the drag over: the rubber frame
        // drawn at the press point goes.
        if (!box.P_Switch) {
            FramePrompt(box);
            FrameRubberPen(box);
            PrintWaku_Keisan(box, box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y);
            FrameOutline(box, box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y,
                    box.SunPo.pri_kakudo);
            FrameCopyMode(box);
        }
        box.P_Switch = true;
        box.S_button = _M_button::none;
        box.FMhan1 = 0;
        return;
    }
    if (!FrameNoButtonHeld(Shift) || box.FB_Switch != _Bswitch::_off)
        return;
    FramePrompt(box);
    FrameRubberPen(box);
    if (!box.P_Switch)
        FrameOutline(box, box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y, box.HHkakudo);
    box.Pleft_x = X;
    box.Pleft_y = Y;
    PrintWaku_Keisan(box, box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y);
    box.HHkakudo = box.SunPo.pri_kakudo;
    FrameOutline(box, box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y, box.HHkakudo);
    FrameCopyMode(box);
    box.P_Switch = false;
}

void PrintSen_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    if (box.FB_Switch == _Bswitch::_off &&
        (box.S_button == _M_button::L || box.S_button == _M_button::R)) {
        box.PostNotification(canvas_notice::AreaConfirmed);
        // Only a rubber frame that is on the screen is taken away: after a
        // full redraw none is, and drawing one would leave a stray outline.
        const bool rubberShown = !box.P_Switch;
        box.FB_Switch = _Bswitch::on1;
        box.P_Switch = true;
        FrameRubberPen(box);
        if (rubberShown) {
            PrintWaku_Keisan(box, box.Dold.x, box.Dold.y, box.Kold.x, box.Kold.y);
            FrameOutline(box, box.Dold.x, box.Dold.y, box.Kold.x, box.Kold.y, box.HHkakudo);
        }
        FramePlacedPen(box);
        box.BoxSenTod4(box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y,
                       box.SunPo.pri_kakudo, 1, 1);
        return;
    }
    if (box.S_button == _M_button::R && box.FB_Switch == _Bswitch::on1) {
        FrameRubberPen(box);
        FrameOutline(box, box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y, box.HHkakudo);
        FrameCopyMode(box);
        FrameReleasePen(box);
        box.BoxSenTod4(box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y,
                       box.SunPo.pri_kakudo, 1, 1);
        box.P_Switch = true;
        box.FB_Switch = _Bswitch::_off;
        box.PostNotification(canvas_notice::PlacementFinished);
    }
}

void PrintSen_Esc(TcadBox& box)
{
    if (box.FButonType != dtprintsen)
        return;
    if (box.FB_Switch == _Bswitch::on1) {
        // The placed frame was drawn in copy mode, on either back end, over
        // whatever lay there: the drawing under it is painted again, which
        // no XOR outline could give back.
        box.InvalidateBoxOutline(box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y,
                                 box.SunPo.pri_kakudo, 1);
        return;
    }
    PrintSen_Band(box);
    box.P_Switch = true;
}

void PrintSen_Band(TcadBox& box)
{
    // The rubber frame under the cursor, at the angle it was drawn with.
    if (box.FButonType != dtprintsen || box.FB_Switch == _Bswitch::on1 || box.P_Switch)
        return;
    FrameRubberPen(box);
    FrameOutline(box, box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y, box.HHkakudo);
    FrameCopyMode(box);
}

namespace {

// The panel's two calls act while a frame is placed or the pointer is over
// the canvas.
bool FramePanelCallActs(const TcadBox& box)
{
    return box.FButonType == dtprintsen &&
           !(box.Ring_NaiGai && box.FB_Switch == _Bswitch::_off);
}

// A frame is on the screen: the placed one, or the rubber frame at the
// corners and angle it was drawn with. The pointer over the canvas is no
// sign of one: a leave took it off, and coming back (as when the printer's
// dialog over the canvas closes) draws none until the next move.
bool FrameShown(const TcadBox& box)
{
    return box.FB_Switch == _Bswitch::on1 || !box.P_Switch;
}

} // namespace

void Print_HaniHen(TcadBox& box)
{
    if (!FramePanelCallActs(box))
        return;
    // The outline taken off is the one drawn, at its corners: a paper set
    // up since then does not change them until the next move.
    if (FrameShown(box)) {
        FrameRubberPen(box);
        FrameOutline(box, box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y, box.HHkakudo);
        FrameCopyMode(box);
    }
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::R;
    box.P_Switch = true;
}

void Print_KaitenHen(TcadBox& box)
{
    // With no frame on the screen there is none to turn, and none for the
    // range change that follows to take off.
    if (!FramePanelCallActs(box) || !FrameShown(box))
        return;
    FrameRubberPen(box);
    FrameOutline(box, box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y, box.HHkakudo);
    FrameOutline(box, box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y, box.SunPo.pri_kakudo);
    FrameCopyMode(box);
    box.S_button = _M_button::R;
    box.FB_Switch = _Bswitch::on1;
}

void Print_Resume(TcadBox& box, bool placed)
{
    box.FButonType = dtprintsen;
    box.FB_Switch = placed ? _Bswitch::on1 : _Bswitch::_off;
    box.S_button = _M_button::none;
    // Nothing of the command is on the screen: the opening redrew it.
    box.P_Switch = true;
    box.HHkakudo = box.SunPo.pri_kakudo;
}

bool Print_ViewFit(TcadBox& box)
{
    // The size of the outline: the sheets of the frame type with the gaps
    // between them, as the outline draws them.
    const PrintFrameInputs in = PrintFrameInputsOf(box);
    const double W = (in.FPrintKaiten ? in.Print_Height : in.Print_width) / in.FPrintbairitu;
    const double H = (in.FPrintKaiten ? in.Print_width : in.Print_Height) / in.FPrintbairitu;
    int across = 1, down = 1;
    switch (box.Fprint_htyp) {
    case 1: across = 2; break;
    case 2: across = down = 2; break;
    case 3:
        across = std::max(1, box.Fpr_mai_x);
        down = std::max(1, box.Fpr_mai_y);
        break;
    default: break;
    }
    const double w = across * W + (across - 1) * double(box.Fpaki_x);
    const double h = down * H + (down - 1) * double(box.Fpaki_y);
    const double a = in.pri_kakudo * kDegToRad;
    const double c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    const double bw = w * c + h * s, bh = w * s + h * c;
    if (!std::isfinite(bw) || !std::isfinite(bh))
        return false;
    if (box.Right_x - box.left_x >= bw && box.Right_y - box.left_y >= bh)
        return false;
    // A tenth more than the outline: its edges stay clear of the window's.
    constexpr double kMargin = 1.1;
    const double hw = std::max(bw, box.Right_x - box.left_x) * kMargin / 2;
    const double hh = std::max(bh, box.Right_y - box.left_y) * kMargin / 2;
    const double cx = box.center_x, cy = box.center_y;
    const double before = box.Fbairitu;
    box.Hani_Zoom(cx - hw, cy + hh, cx + hw, cy - hh);
    return box.Fbairitu != before;
}
