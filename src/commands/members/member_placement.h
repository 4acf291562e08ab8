#pragma once
// Placing a member figure (modes dtBuzaikotei 128 and dtBuzaikotei2 129):
// the figure a dialog or panel chose (SunPo.Buzaityp, its display type and
// sizes in real mm) follows the cursor as an XOR preview, anchored and
// turned by SunPo.H_kakudo + SunPo.Zikukaku, and each click stores one copy
// as one undo step; the mode stays for the next copy. A left click takes
// the free point, a right click the point read there (Shift+right a point
// on a figure), both moved by the placement offset. Through the drag menu's
// two-point pick, copies go along a segment at a count or a pitch, all of
// them one undo step.
//
// The canvas's member object (MyBuzai) is made by the first move; the
// family cancel (TakakuBuzai_Esc) erases the preview and frees it.

#include "canvas/shift_state.h"

#include <cstdint>
#include <span>

class TBuzaidanmenobj;
namespace canvas {
struct PreviewHalves;
}
class TcadBox;
struct Rdata;

void Buzaikotei_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Buzaikotei_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void Buzaikotei_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Copies of the figure at the division or pitch points from (x1, y1) to
// (x2, y2), turned by the segment's direction when SunPo.SenKaku_Han is
// set: one undo step. A division that asks for more copies than the
// program places places none, and the status line says why.
void BuzaiDanmen_Keisan(TcadBox& box, double x1, double y1, double x2, double y2);

// The figure of kind `_BuzaiTyp` alone on a preview canvas (the fitting
// dialogs'): the canvas's drawing replaced by it, centred on its paper, the
// member object made for `_scale` and freed again.
void BuzaiTategukei(TcadBox& box, int _BuzaiTyp, double _scale);

// The partial repaint's redraw of a preview on the screen.
void Buzaikotei_Band(TcadBox& box);

// The steps the member modes share (placing members, arrows).
namespace member_steps {

// The write group's scale.
double GroupScale(const TcadBox& box);
// The canvas's member object; null while there is none.
TBuzaidanmenobj* Member(TcadBox& box);
// The canvas's member object, made for the write group's scale when there
// is none yet.
TBuzaidanmenobj* EnsureMember(TcadBox& box);
// The figure drawn with the XOR pen of pen `pen` in line type `typ`, the
// lines of the current pen in that pen too: drawn again the same way it is
// gone, whatever pen the user has chosen since.
void DrawPreview(TcadBox& box, const TBuzaidanmenobj& m, uint8_t pen, uint8_t typ);
void DrawPreview(TcadBox& box, std::span<const Rdata> records, uint8_t pen, uint8_t typ);
// The same on both cores where `halves` fit the records (canvas::PartPreview).
void DrawPreview(TcadBox& box, std::span<const Rdata> records,
                 const canvas::PreviewHalves& halves, uint8_t pen, uint8_t typ);
// The preview taken off the screen when it is shown.
void ErasePreview(TcadBox& box, const TBuzaidanmenobj& m);
// The figure stored, a new undo step or joining the previous one (`join`),
// and painted at once. True when something was stored.
bool Store(TcadBox& box, const TBuzaidanmenobj& m, bool join);

} // namespace member_steps
