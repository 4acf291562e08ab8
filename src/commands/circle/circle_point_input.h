#pragma once
// What the circle commands share: the same-point test of a second point,
// the pens of a rubber and of a committed figure, and the steps of the
// three-click commands (free arc, fixed-radius arc, half circle, arc
// through three points): their moves with the rubber figure, their
// releases and commits, and the points handed back by a temporary pick.

#include "canvas/tcadbox.h"

#include <QString>

#include <array>
#include <functional>

// A point on a point stored before it: both differences strictly below
// 0.0001. Both as stored, the placement offset included, so that two clicks
// on one spot meet whatever the offset.
bool OnStoredPoint(Tpointdbl p, Tpointdbl stored);

// The XOR pen of a rubber figure in the colour of pen `pen`.
void CircleXorPen(TcadBox& box, uint8_t pen);
// The copy pen of a committed figure in the colour of the current pen.
void CircleCopyPen(TcadBox& box);

// The release of a three-click circle command: a void press does nothing,
// the first point opens the second step, the second opens the third with no
// rubber figure yet. The third commits: the rubber figure is taken off the
// screen while one is shown (`rubber` draws it again in the current pen's
// XOR pen), `commit` runs in the copy pen to draw and add the figure, and
// the next press starts the first step again.
void ThreeClickUp(TcadBox& box, const std::function<void()>& rubber,
                  const std::function<void()>& commit);
// A point handed back by a temporary pick to a three-click circle command:
// stored where the step keeps its point (`into`, one field a step), then
// `taken` does what the step does with it; the first two steps go on to the
// next, with no rubber figure yet, and the third commits through the mode's
// release handler `up`.
void ThreeClickPickHandBack(TcadBox& box, Tpointdbl p, const std::array<Tpointdbl TcadBox::*, 3>& into,
                            const std::function<void(_Bswitch)>& taken,
                            void (*up)(TcadBox&, ShiftState, double, double));

// Whether a move of a three-click circle command goes on: not when the drag
// menu took it (the press in progress then does nothing, and with
// `dropsRubber` no rubber figure counts as shown any more), nor while a
// button or Alt is held.
bool ThreeClickMoveGoesOn(TcadBox& box, ShiftState Shift, double X, double Y, bool dropsRubber);
// The prompt of the first or second step, in the words given or in the
// circle commands' usual ones; true at the third step, whose rubber figure
// the move draws.
bool ThreeClickRubberStep(TcadBox& box, const QString& first, const QString& second);
bool ThreeClickRubberStep(TcadBox& box);
// The third step's rubber figure follows the cursor (X, Y): `erase` runs in
// the XOR pen of the figure on the screen and draws it again while one is
// shown, `draw` runs in the current pen's and answers whether it drew one.
// The third step's prompt follows.
void ThreeClickRubber(TcadBox& box, double X, double Y, const std::function<void()>& erase,
                      const std::function<bool()>& draw);
// The whole move of a three-click command with the usual prompts:
// ThreeClickMoveGoesOn, ThreeClickRubberStep and ThreeClickRubber.
void ThreeClickMove(TcadBox& box, ShiftState Shift, double X, double Y, bool dropsRubber,
                    const std::function<void()>& erase, const std::function<bool()>& draw);
// The rubber arc of SunPo of a three-click command's third step (the arc
// through three points, the half circle) drawn once more while it is on the
// screen, in the pen and line type it was drawn with.
void SunPoArc_Band(TcadBox& box);
// The circle or arc of SunPo's centre, radius, flattening, angles and tilt:
// drawn on the canvas in the pen set and line type `typ`, or stored as one
// new figure.
void DrawSunPoArc(TcadBox& box, uint8_t typ);
void AddSunPoArc(TcadBox& box);
