/*
 * Runs a rubber-band box on top of another command, whose mode waits in FlgButonType while
 * FButonType is dtDraggu. The first release fixes the start corner and sets Hit_Switch; moves then
 * redraw the box in XOR, and the next press and release pick the edit and restore the waiting
 * mode. P_Switch is false exactly while a box is on the screen, and DrNold must keep the cursor
 * point it was drawn with until it is erased.
 */
#include "commands/cut_range/drag_rectangle.h"

#include "canvas/slots/line_build_slots.h"
#include "canvas/slots/selection_slots.h"
#include "canvas/tcadbox.h"

namespace {

constexpr TColor kDragBoxColor = 0x00FF00;
constexpr int32_t kDragBoxCommand = 46;

// The match is exact: both buttons together, or Shift with Ctrl, give none, and Draggu_Down then
// leaves the points as they are.
_M_button DragBoxButton(ShiftState Shift)
{
    switch (Shift.bits) {
    case ssLeft: return _M_button::L;
    case ssRight: return _M_button::R;
    case ssLeft | ssShift: return _M_button::SL;
    case ssRight | ssShift: return _M_button::SR;
    case ssLeft | ssCtrl: return _M_button::CL;
    case ssRight | ssCtrl: return _M_button::CR;
    default: return _M_button::none;
    }
}

// The moving corner sits 0.3 mm on the screen left of and above the cursor,
// whatever the zoom, so the box never hides under the cursor's tip.
Tpointdbl MovingCorner(const TcadBox& box, Tpointdbl cursor)
{
    // Dividing by the zoom keeps the gap constant on screen: at Fbairitu 2 it is 0.15 in drawing
    // units.
    return {cursor.x - 0.3 / box.Fbairitu, cursor.y + 0.3 / box.Fbairitu};
}

// Draws (and, drawn again, erases) the box to the cursor point.
void XorDragBox(TcadBox& box, Tpointdbl cursor)
{
    auto& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmXor;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    pen.Color = box.XorPenColor(kDragBoxColor);
    const Tpointdbl c = MovingCorner(box, cursor);
    box.BoxSenTod4a(box.DFNstart.x, box.DFNstart.y, c.x, c.y, box.SunPo.Zikukaku);
    box.FCanvas.Brush.Style = platform::bsClear;
    pen.Mode = platform::pmCopy;
}

void EraseDragBox(TcadBox& box)
{
    // The band draws only while P_Switch is false, so setting it afterwards keeps a second erase
    // from painting the box back.
    Draggu_Band(box);
    box.P_Switch = true;
}

void ReturnToSavedMode(TcadBox& box)
{
    box.Hit_Switch = false;
    // FlgButonType is lost here, so whatever depends on the waiting command must read it earlier.
    box.FButonType = box.FlgButonType;
    box.FlgButonType = dtNo;
    box.S_button = _M_button::none;
}

} // namespace

void Draggu_Band(TcadBox& box)
{
    if (!box.P_Switch)
        XorDragBox(box, box.DrNold);
}

void Draggu_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.FButonType != dtDraggu)
        return;
    box.S_button = DragBoxButton(Shift);
    if (box.S_button == _M_button::none)
        return;
    if (!box.Hit_Switch)
        box.DFNstart = {X, Y};
    box.DrNold = {X, Y};
}

void Draggu_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        box.Hit_Switch = false;
        // Erase first: the old box can only be XORed away while DrNold still holds its corner.
        EraseDragBox(box);
        box.DrNold = box.DFNstart;
        box.Hit_Switch = true;
        box.S_button = _M_button::none;
        return;
    }
    // With a button held the box stands still, so the release edits up to the point recorded by
    // the press.
    if ((Shift.bits & (ssLeft | ssRight | ssMiddle)) || !box.Hit_Switch)
        return;
    EraseDragBox(box);
    box.DrNold = {X, Y};
    XorDragBox(box, box.DrNold);
    box.P_Switch = false;
}

void Draggu_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.FButonType != dtDraggu)
        return;
    if (!box.Hit_Switch) {
        box.Hit_Switch = true;
        box.DFNstart = box.DrNold = box.DNstart;
        box.P_Switch = true;
        return;
    }
    const _M_button b = box.S_button;
    // Compares the raw cursor height, without the corner's offset. With both at y 10 and zoom 1, a
    // left click still passes a range from 10 to 10.3.
    const bool flat = box.DrNold.y == box.DFNstart.y;
    const bool ctrl = b == _M_button::CL || b == _M_button::CR;
    // A right or Ctrl click without height keeps the box waiting: it takes
    // nothing in.
    if (flat && (b == _M_button::R || b == _M_button::SR || ctrl))
        return;
    // The box goes before anything returns, whatever its height: a left
    // click at the first corner's y still has a box on the screen.
    EraseDragBox(box);
    const Tpointdbl c = MovingCorner(box, box.DrNold);
    const double x1 = box.DFNstart.x, y1 = box.DFNstart.y, a = box.SunPo.Zikukaku;
    switch (b) {
    case _M_button::L:
    case _M_button::SL:
        box.services.selection().Houraku_Hani(box, b == _M_button::SL, x1, y1, c.x, c.y, a);
        box.FKomand_ichi = kDragBoxCommand;
        break;
    case _M_button::R:
    case _M_button::SR:
        // When either of these copy commands is waiting, the right click goes to the ring and cuts
        // nothing.
        if (box.FlgButonType == dtCopyZukei || box.FlgButonType == dtCopyHenkeiZukei)
            box.Ring_naibudbl(false);
        else
            box.services.selection().Hani_Kiritorikesi(box, b == _M_button::SR, x1, y1, c.x, c.y, a);
        box.FKomand_ichi = kDragBoxCommand;
        break;
    case _M_button::CL:
    case _M_button::CR:
        if (box.services.lineBuild().Mentori_Hani(box, x1, y1, c.x, c.y, a))
            box.FKomand_ichi = kDragBoxCommand;
        break;
    default: break;
    }
    ReturnToSavedMode(box);
    // FButonType is already the resumed command here, so this test must follow ReturnToSavedMode.
    if (box.FButonType == dtMozi)
        box.Dstart = {-90000, 90000};
    box.P_Switch = true;
    box.Wsen_left = {};
    box.Wsen_right = {};
    box.HHEn_r = 0.001;
    box.Hb_x = box.Hb_y = 0.01;
    box.su_x = box.su_y = 0.0001;
}

void Draggu_Esc(TcadBox& box)
{
    if (box.FButonType != dtDraggu || !box.Hit_Switch)
        return;
    EraseDragBox(box);
    ReturnToSavedMode(box);
}
