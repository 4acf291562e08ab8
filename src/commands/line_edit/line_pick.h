#pragma once
// The reading picks of the line-editing commands: the line or the circle
// near a click, chosen among the figures drawn in the view at this moment.
// They change nothing in the drawing, mark nothing and draw nothing; the
// calling command says what a miss means.
//
// The reach is 4 / Fbairitu drawing units round the click: four millimetres
// of the screen at any zoom.

#include "kernel/geometry/points.h"
#include "model/rdata.h"

class TcadBox;

// The line nearest (x, y) on a visible layer (display-only layers count); a
// text is offered by its base line. With `Filter` the lines whose pen or
// line type the erase filter switches off are passed over (texts are never
// filtered). True with the segment in Zahyo; false leaves Zahyo alone.
bool Sen_HitZahyo(TcadBox& box, TpointDblDbl& Zahyo, bool Filter, double x, double y);

// The circle, arc or ellipse nearest (x, y) on an editable layer. True with
// a copy of its record in Data; false leaves Data alone.
bool En_HitData(TcadBox& box, Rdata& Data, double x, double y);
