#pragma once
// The pending dimension chain of the multi-click dimension commands and the
// commands built on it: circumference (dtRenSunpo), angle (dtRenSunpokaku)
// and diameter or radius (dtRenSunpoKei) dimensions. The canvas holds the
// chain in MyRenSunpoSen; the commands feed it picks and the cursor and show
// its records as an XOR preview; the routines here commit, cancel, step back
// and redraw it whatever the step.

#include "canvas/shift_state.h"
#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <cstdint>
#include <optional>

class TcadBox;
class TRenSunpoSenobj;

// The canvas's pending chain; null when there is none.
TRenSunpoSenobj* RenSunpoSenOf(TcadBox& box);
// A new, empty chain in MyRenSunpoSen with the canvas's text styles.
TRenSunpoSenobj& NewRenSunpoSen(TcadBox& box);

// The figure a chain command's click means: the nearest line, circle, arc
// or ellipse of a shown layer within 4 / Fbairitu of (x, y). DelsenNo takes
// its index (-1 when nothing is picked).
struct ChainPick {
    Rdata record;
    int32_t index;
};
std::optional<ChainPick> RenSunpo_ZukeiHit(TcadBox& box, double x, double y);

// Commit (the dimension panel's 確定 with True; the cancel chain with False,
// always followed by RenSunpo_Esc): in dtRenSunpo and dtRenSunpokaku the
// preview is erased and what the chain built stored as one undo step; in
// dtRenSunpoKei the preview is erased and nothing stored. Then the chain is
// released, the step is back at its start and 103 is posted.
void RenSunpo_Zikou(TcadBox& box, bool _Tan_ren);
// Commit from the drag menu's 確定 (after RenSunpo_Redraw has erased the
// preview) and from the diameter's last click, in the chain modes but the
// range offsets: stored, released, 103 posted, the canvas repainted.
void RenSunpo_ZikouDraggu(TcadBox& box, bool _Tan_ren);
// Cancel: erases the preview and releases the chain, in every chain mode.
void RenSunpo_Esc(TcadBox& box);
// The panel's back: drops the last pick, the preview following. 103 when two
// picks become one. In the three dimension modes the step follows the picks
// left, and a back that leaves none releases the chain (posting 103) and
// starts the command again.
void RenSunpo_Back(TcadBox& box);
// The preview drawn again after a repaint.
void RenSunpo_Redraw(TcadBox& box);

// Circumference dimension: the circle or arc, the start and end radius of
// the extension lines, then the measured points.
void RenSunpo_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void RenSunpo_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void RenSunpo_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Angle dimension: the origin, the start and end radius of the extension
// lines, then the measured directions.
void RenSunpokaku_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void RenSunpokaku_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void RenSunpokaku_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// Diameter or radius dimension: the circle, then the position, which
// stores the dimension at once.
void RenSunpoKei_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void RenSunpoKei_Move(TcadBox& box, ShiftState Shift, double X, double Y);
void RenSunpoKei_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// ---- What the chain modes share ----
namespace rensunpo {

// The preview pen (XOR, solid, width 1, the band colour FSentakucol2).
void PreviewPen(TcadBox& box);
// The chain's records drawn once in the pen set: with the preview pen a
// second drawing erases the first.
void DrawChain(TcadBox& box, const TRenSunpoSenobj& obj);
// The preview erased when it is on the screen (with the preview pen set).
void ErasePreview(TcadBox& box, const TRenSunpoSenobj& obj);
// The scale a chain is computed at: the write group's.
double ChainScale(const TcadBox& box);
// The chain computed for the end point (x, y) with the commands' common
// arguments: the dimension angle, the circle setting, the paper length over
// the write group's scale, and that scale. With `line` the centre line's
// variant (Keisan2) with the selected line and its number NO.
void KeisanAt(TcadBox& box, TRenSunpoSenobj& obj, double x, double y,
              const Rdata* line = nullptr, int32_t NO = 0);
// Trims the chain to what is stored, stores it as one undo step and draws
// the figures stored in their own pens and texts, as a redraw does (unless
// `draw` is false: the caller repaints).
// Records that show nothing (lines of no length, among them the free
// slots with all four coordinates 0, and circles of radius 0) are left out.
void StoreChain(TcadBox& box, TRenSunpoSenobj& obj, bool _Tan_ren, bool draw = true);
// The Up of a click that fixes a point: the band erased, the chain computed
// for Kold and drawn in copy mode (the next move's XOR drawing removes it).
void DrawChainAtKold(TcadBox& box, TRenSunpoSenobj& obj);
// The rubber band follows the cursor only with no button held: no key,
// Shift alone or Ctrl alone.
bool BandFollows(ShiftState Shift);
// The band at the cursor: the old one erased, the chain computed for the
// cursor and drawn. A chain without picks computes nothing.
void MoveBand(TcadBox& box, TRenSunpoSenobj& obj, double X, double Y);
// A point record (kind 4) at p, every other byte zero.
Rdata PointRecordAt(const Tpointdbl& p);
// (x, y) with the placement offset.
Tpointdbl WithOffset(const TcadBox& box, double x, double y);
// A snapped point of the right button: false (the click dropped) when
// nothing is near; else `p` is the point with the offset, the marker on the
// point itself.
bool ReadPointDown(TcadBox& box, double X, double Y, Tpointdbl& p);

} // namespace rensunpo
