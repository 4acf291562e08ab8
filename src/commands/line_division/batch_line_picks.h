#pragma once
// The marking of the batch line edits (batch stretch, batch partial erase
// and the batch sign command): lines are marked (flg 1) one by one with a
// right click or all at once with a range line, and the executions take
// every marked line of an editable layer. The helpers below the picks are
// shared by the two batch commands of this folder.

#include "canvas/sbuttontype.h"
#include "canvas/shift_state.h"
#include "commands/line_construction/batch_line_geometry.h"
#include "kernel/geometry/points.h"
#include "model/figure_list.h"
#include "model/rdata.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class TcadBox;

// The line of an editable layer nearest the click, among those drawn in the
// view (no erase filter): its mark toggled and it drawn in its new look,
// the selection colour or its own pen. True when a line was found.
bool KizyunSen_Hit(TcadBox& box, double x, double y);

// Marks every line of an editable layer that passes the erase filter and
// crosses the range segment (x1, y1)-(x2, y2), ends included, in the whole
// drawing; lines in the view are drawn in the selection colour. Parallel
// lines never cross, so a range of no length marks nothing. A range never
// takes a mark away.
void HaniSen_Sentaku(TcadBox& box, double x1, double y1, double x2, double y2);

// The cancel of the three batch modes: the range line wiped while it follows
// the cursor, every mark of the command taken off, the reference picks drawn
// in their own look and forgotten. Other modes are left alone.
void iikatu_esc(TcadBox& box);
// The range line drawn once more while it follows the cursor.
void iikatu_Band(TcadBox& box);

namespace batch_edit {

// The range line from Dstart to `to`, drawn (or wiped) with the XOR pen of
// the batch commands.
void DrawRangeBand(TcadBox& box, Tpointdbl to);

// The Move handler's band: the old one wiped unless a repaint took it,
// the new one to (x, y) drawn, Dold moved there.
void FollowRangeBand(TcadBox& box, double x, double y);

// The Move handler of a batch command: the drag menu first (a drag it
// takes cancels the release); then, with no mouse button held (Shift or
// Ctrl alone allowed), the prompt of the step (prompts[step]) and, in
// `bandStep`, the range band following the cursor.
void MoveWithPrompts(TcadBox& box, ShiftState Shift, double X, double Y,
                     std::span<const QString> prompts, _Bswitch bandStep);

// The range line handed to the execution.
void SetRange(TcadBox& box, Tpointdbl a, Tpointdbl b);

// The release that ends a range line: the band wiped, every line the range
// Dstart-Dold crosses marked, the range kept for the execution, and the
// command in step `next`.
void EndRangeLine(TcadBox& box, _Bswitch next);

// Hands a marked line to a batch geometry (Tcommand_a or Tcommand_b).
template <class Geometry>
void AddMarkedLine(Geometry& geometry, const Rdata& f)
{
    geometry.Add(f.typ, f.col, f.glp, f.lay, f.x1, f.y1, f.x2, f.y2);
}

// The reference picks (DelsenNo with DelsenSerial, DelsenNo2 with
// DelsenSerial2) remembered by their serials after a pick.
void KeepFirstPick(TcadBox& box);
void KeepSecondPick(TcadBox& box);

// The first release of a batch command: the earlier reference picks drawn
// in their own look and forgotten, then the reference under Dstart picked
// by `hit`, kept by its serial, and the command in step on1. False, with
// DelsenNo -1, when `hit` found nothing.
bool PickFirstReference(TcadBox& box, bool (*hit)(TcadBox&, int32_t&, double, double));

} // namespace batch_edit


namespace batch_edit {

// One execution of a batch edit, one undo step (none when nothing changes,
// so the previous step stays undoable). The figures are walked from the
// last to the first; on editable layers the references lose their marks,
// and every other marked line is handed to `take`, painted out and deleted.
// Then `compute` gives the lines to add, at positions 1 to n, which are
// added from n down to 1 and drawn. The references are found again by
// their serials and drawn in their own look (DelsenNo and DelsenNo2 follow
// them), and the view's draw list is rebuilt. The command is back at its
// first step in any case; with the second back end missing, or an empty
// drawing, nothing else happens.
void RunBatchEdit(TcadBox& box, const std::vector<FigureSerial>& references,
                  const std::function<void(const Rdata&)>& take,
                  const std::function<TRRLinedata()>& compute);

// Back at the first step, nothing changed: the reference picks that still
// name their figures drawn in their own look and forgotten.
void RestartBatch(TcadBox& box);

} // namespace batch_edit
