#pragma once
// The linear dimension command: the user fixes a start line and an end line
// at the dimension angle and then clicks measured points; every measured
// point after the first of a dimension is committed at once (extension
// lines, dimension line, end marks, value) as one undo step. Also the commit
// of the newest pieces of the canvas's dimension object, which the value
// commands share, and the redraw and erasing of the two reference lines.

#include "canvas/command_object.h"
#include "canvas/shift_state.h"
#include "commands/dimension/linear_dimension_object.h"
#include "kernel/geometry/points.h"

#include <cstdint>
#include <utility>

class TcadBox;

// The dimension object as the canvas keeps it in Sunpoview.
class SunpoviewObject : public CommandObject {
public:
    template <class... Args>
    explicit SunpoviewObject(Args&&... args) : obj(std::forward<Args>(args)...)
    {
    }
    TSunpoobj obj;
};

// The canvas's dimension object; null when there is none.
TSunpoobj* SunpoviewOf(TcadBox& box);

// A new dimension object in Sunpoview between the canvas's reference lines
// Sun_sen1 and Sun_sen2, at the direction `Kaku` and the scale given, with
// the canvas's text styles and the dimension pens and value style of SunPo.
TSunpoobj& NewSunpoview(TcadBox& box, double Kaku, double scale);

// The dimension direction: H_kakudo + Zikukaku folded once into [0, 360).
double SunpoKakudo(const TcadBox& box);

// The mode's handlers.
void Sunposen_Down(TcadBox& box, ShiftState Shift, double X, double Y);
void Sunposen_Move(TcadBox& box, ShiftState Shift, double X, double Y);
// Works from the fields the press (or a point pick) stored, not from its
// arguments.
void Sunposen_Up(TcadBox& box, ShiftState Shift, double X, double Y);

// The value style SunPo.Spo_strNo for the values computed from now on, when
// a dimension object exists.
void SunpoMoziHenko(TcadBox& box);

// The reference line through (x, y) at `angle` (in [0, 360)): across the
// whole view at 0, 90, 180 and 270 degrees, else from the point for as far
// as it lies from the view's left edge (from a point on that edge, for as far
// as it lies from the right edge).
TpointDblDbl Sunposen_KizyunSen(const TcadBox& box, double x, double y, double angle);

// The line parallel to `line` at the extension spacing on the side of
// P = (px, py); Q = (qx, qy) is the start point. With `byDirection` the
// spacing is Su_kankaku, its sign by the direction from Q to P; otherwise
// Su_kankaku1 after a left start click, Su_kankaku after a right one.
TpointDblDbl Sunposen_KankakuSen(const TcadBox& box, const TpointDblDbl& line, bool byDirection,
                                 double px, double py, double qx, double qy);

// Turns the newest pieces of Sunpoview into figures, drawing each: in the
// modes dtsunposen, dtSunpochi and dtSunpochiHen, once the object has
// something to commit. The value text goes to group `grp` and layer `lay` in
// dtSunpochiHen, to the write group and layer otherwise. dtsunposen and
// dtSunpochi start a new undo step (opened at the first figure stored, so a
// temporary dimension leaves the last one undoable); dtSunpochiHen joins the
// step its deletion began. A value style above 60 is taken as 60.
void Sunpo_Kakutei(TcadBox& box, uint8_t grp, uint8_t lay);

// The reference lines of the running command, extended to the view, on the
// GDI canvas (called by the full redraw).
void Sunposen_View(TcadBox& box);

// The cancel of dtsunposen: the reference lines are erased and what lay
// under them repainted; Sunpoview is freed.
void Sunposen_esc(TcadBox& box);

// A point pick ending in dtsunposen: at the start and end point steps the
// point counts as a left click of that step; in the measured point steps as
// the measured point of a right click.
void Sunposen_PickHandBack(TcadBox& box, double x, double y);
