#pragma once
// The picks every line-editing command starts from: the line or arc a click
// means, chosen among the figures drawn in the view at this moment. The
// reach is 4 / Fbairitu drawing units round the click (four millimetres of
// the screen at any zoom); the nearest candidate wins, between two lines at
// the same distance the shorter one, otherwise the earlier in the draw list.
//
// The picks change no geometry and write nothing to the journal. The editing
// picks look at editable layers only, may mark the chosen figure (flg 1) and
// show it in the selection colour; the reading picks also see display-only
// layers and neither mark nor draw. None of them shows a message: the
// calling command says what a miss means. An empty drawing finds nothing and
// writes no output.

#include "kernel/geometry/points.h"
#include "model/figure_list.h"
#include "model/rdata.h"

#include <cstdint>

class TcadBox;

// ---- Editing picks ----

// The line, circle, arc or ellipse nearest (x, y) that the erase filter
// admits. True with its index in No, the figure marked; false with No -1.
// With Han a line is shown in the selection colour (a slanted one painted
// out first, so that its own dashes leave no trace) and an arc drawn in it;
// without Han a line is not drawn and an arc is painted out and drawn.
bool Sen_Hit(TcadBox& box, int32_t& No, bool Han, double x, double y);

// The nearest line, with no erase filter. True with its index in No; false
// with No -1. With Han the line is marked and drawn in the selection colour.
bool SenNomi_Hit(TcadBox& box, int32_t& No, bool Han, double x, double y);

// The nearest line, with no erase filter. True with its index in No and a
// copy of its record in Data, the end nearer the click first; false with
// No -1 and Data of kind Drno. With Han as SenNomi_Hit.
bool Sen_HitData(TcadBox& box, bool Han, int32_t& No, Rdata& Data, double x, double y);

// The end of the nearest line, circle, arc or ellipse (no erase filter)
// nearer the click and the direction pointing away from the figure there:
// true with (x, y) moved to that end and kakudo in [0, 360); false changes
// nothing. An elliptic arc gives its end on the ellipse and the tangent
// there. With Han as SenNomi_Hit.
bool SenZyouTen_Kakudo(TcadBox& box, double& x, double& y, double& kakudo, bool Han);

// The nearest line that the erase filter admits. True with its index in No
// and a copy of its record in SunPo.ZokuSeiData, the end nearer the click
// second; false with No -1. With Han as SenNomi_Hit.
bool Sen_HitTanbu(TcadBox& box, int32_t& No, bool Han, double x, double y);

// The circle, arc or ellipse nearest (x, y). True with a copy of its record
// in Data; false leaves Data alone.
bool En_HitData(TcadBox& box, Rdata& Data, double x, double y);

// The nearest line on a shown layer (display-only layers count, no erase
// filter), for commands that take lines as references without editing
// them. True with its index in No, the line marked and shown in the
// selection colour; false with No -1. An empty drawing leaves No alone.
bool ShownLine_Hit(TcadBox& box, int32_t& No, double x, double y);

// As ShownLine_Hit, also offered circles, arcs and ellipses (the arc hit
// test): the reference of an edit that lines are brought to, the second
// figure of a chamfer.
bool ShownLineOrArc_Hit(TcadBox& box, int32_t& No, double x, double y);
// As ShownLineOrArc_Hit, but only a circle, arc or ellipse is a pick: a
// line nearer than any of them makes the pick fail (No -1), so that a
// click beside a line and a circle never takes the circle behind it.
bool ShownArc_Hit(TcadBox& box, int32_t& No, double x, double y);

// The figure a pick stored at `index` with `serial`, while the index still
// names that figure; null once a deletion has moved or removed it, and for
// an index of -1 or no serial.
Rdata* StillPicked(TcadBox& box, int32_t index, FigureSerial serial);

// The two picks a command keeps (DelsenNo with DelsenSerial, DelsenNo2 with
// DelsenSerial2) drawn again in their own look, each only while its index
// still names the figure picked.
void RedrawKeptPicks(TcadBox& box);
// As RedrawKeptPicks, then both picks forgotten (indices -1, no serials),
// so that the common cancel touches no figure that took their places.
void ReleaseKeptPicks(TcadBox& box);

// ---- Reading picks ----

// The nearest line, circle, arc or ellipse on a shown layer (display-only
// layers count, no erase filter): its index, or -1. Nothing is marked or
// drawn, so the pick answers alike on either back end.
int32_t SenEn_Hit(TcadBox& box, double x, double y);

// The line, or the circle, arc or ellipse (by the arc hit test), nearest
// (x, y) on a shown layer (display-only layers count, no erase filter): its
// index, or -1. Nothing is marked or drawn.
int32_t ShownLineOnly_Find(TcadBox& box, double x, double y);
int32_t ShownArcOnly_Find(TcadBox& box, double x, double y);

// The line nearest (x, y) (display-only layers count); a text is offered by
// its base line. With `Filter` the lines whose pen or line type the erase
// filter switches off are passed over (texts are never filtered). True with
// the segment in Zahyo; false leaves Zahyo alone.
bool Sen_HitZahyo(TcadBox& box, TpointDblDbl& Zahyo, bool Filter, double x, double y);

// The line nearest (x, y) within 2.5 drawing units (display-only layers
// count, no texts, no filter); of lines lying on one straight line the
// shorter is meant. True with the segment in Zahyo; false leaves it alone.
bool Sen_HitZahyo2(TcadBox& box, TpointDblDbl& Zahyo, double x, double y);
