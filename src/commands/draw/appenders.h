#pragma once
// The figure appenders: the one way every command, dialog and reader adds a
// line, rectangle figure, circle or arc, point or text to a drawing. Each
// builds one record (the box appenders four lines), takes its line type, pen,
// layer group and layer from the canvas's current settings or from its
// arguments, decides whether the figure starts a new operation for undo, and
// hands the record to the store.
//
// Starting a new operation means `BeginOperation` on the store: the journal
// of the previous operation is emptied by the add that follows, and when the
// store refuses the figure (a group or layer above 15) the previous operation
// stays undoable. Figures that join the running operation leave the journal
// as it is.
//
// `data_add` lists the new figure for the incremental redraw; the appenders
// that go through `cdata_add` leave drawing the figure to their caller.
//
// The store raises RangeError for a group or layer above 15; the text
// appenders also for a style number above 60. In every such case nothing has
// changed.

#include <QString>

#include <cstdint>

class TcadBox;
class Tdrawinp;

// ---- Lines ----

// A line with the current attributes, starting a new operation; `data_add`.
void SenData_Add(TcadBox& box, Tdrawinp& store, double x1, double y1, double x2, double y2);

// A line whose typ, col, glp and lay each come from the argument, or from the
// current setting where the argument is 0; a non-zero `newJournal` starts a
// new operation. `data_add`.
void SenData_Add2(TcadBox& box, Tdrawinp& store, double x1, double y1, double x2, double y2,
                  uint8_t typ, uint8_t col, uint8_t glp, uint8_t lay, uint16_t sflg2,
                  uint8_t newJournal);

// As SenData_Add2, but typ, col, glp and lay are stored exactly as passed.
void SenData_Add3(TcadBox& box, Tdrawinp& store, double x1, double y1, double x2, double y2,
                  uint8_t typ, uint8_t col, uint8_t glp, uint8_t lay, uint16_t sflg2,
                  uint8_t newJournal);

// A line with the current attributes through `cdata_add`; a non-zero
// `newJournal` starts a new operation.
void SenData_cAdd(TcadBox& box, Tdrawinp& store, uint8_t newJournal, double x1, double y1,
                  double x2, double y2);

// ---- The outside appenders: real-size coordinates, the canvas's own store ----
// `_Dcls` 0 starts a new operation; callers appending a series pass 0 with
// the first figure and 1 with the rest. All go through `cdata_add`.

// A line in pen `Sencol` and line type `Sentyp` on the current group and
// layer; the coordinates are divided by the write group's scale.
void SenGaibuAdd(TcadBox& box, double Xa1, double Ya1, double Xa2, double Ya2, uint8_t Sencol,
                 uint8_t Sentyp, uint8_t _Dcls);

// A circle or arc: centre and radius magnitude divided by the write group's
// scale, flattening stored as its magnitude, the angles and tilt as given.
void EnGaibuAdd(TcadBox& box, double _X1, double _Y1, double _r, double _henpei, double _s_kaku,
                double _e_kaku, double _katamuki, uint8_t Sencol, uint8_t Sentyp, uint8_t _Dcls);

// A point, its position divided by the write group's scale.
void TenGaibuAdd(TcadBox& box, double Xa1, double Ya1, uint8_t Sencol, uint8_t Sentyp,
                 uint8_t _Dcls);

// ---- Texts: join the running operation, through `cdata_add` ----
// An empty text adds nothing. Both set the canvas's `Mozid`.

// A text of style `_MoziNo` on the current group and layer, its base point
// divided by the write group's scale; vertical when `TateMozi` is non-zero.
void MoziGaibuAdd(TcadBox& box, double _mx, double _my, double _kakudo, const QString& _Str,
                  uint8_t _MoziNo, uint8_t TateMozi);

// A text of style `_col` on group `_glp` and layer `_Lay`, its base point as
// given; vertical when `_y_t` is non-zero.
void MoziFGaibuAdd(TcadBox& box, double _mx, double _my, double _kakudo, const QString& _Str,
                   uint8_t _col, uint8_t _glp, uint8_t _Lay, uint8_t _y_t);

// ---- Rectangles ----

// One rectangle figure (two opposite corners), current attributes, new
// operation; `data_add`.
void Box_Add(TcadBox& box, Tdrawinp& store, double x1, double y1, double x2, double y2);

// The rectangle with first corner (x1, y1) and unturned diagonal
// (x2 - x1, y2 - y1), turned about the first corner by `kakudo` degrees, as
// four lines (one when it has no width or no height); new operation.
void Boxsunpo_Add(TcadBox& box, Tdrawinp& store, double x1, double y1, double x2, double y2,
                  double kakudo);

// The rectangle through the opposite corners (x1, y1) and (x2, y2) whose
// sides run along `kakudo` and kakudo + 90 degrees, as four lines: A-B, B-C,
// C-D, A-D. `journalStarted` 0 starts a new operation.
void BoxSen_Add(TcadBox& box, Tdrawinp& store, uint8_t journalStarted, double x1, double y1,
                double x2, double y2, double kakudo);

// ---- Circles and arcs ----

// Radius and flattening stored as magnitudes, the three angles folded once
// (725 gives 365); current attributes, new operation; `data_add`.
void EnData_Add(TcadBox& box, Tdrawinp& store, double x, double y, double r, double henpei,
                double s_kaku, double e_kaku, double katamuki);

// As EnData_Add; typ, col and lay from the argument or the current setting
// where 0, the group always current; a non-zero `newJournal` starts a new
// operation.
void EnData_Add2(TcadBox& box, Tdrawinp& store, double x, double y, double r, double henpei,
                 double s_kaku, double e_kaku, double katamuki, uint8_t typ, uint8_t col,
                 uint8_t lay, uint8_t newJournal);

// ---- Points (`data_add`) ----

// A point with the current attributes, new operation.
void Tenk_Add(TcadBox& box, Tdrawinp& store, double x, double y);
// A point with the current attributes, joining the running operation.
void Ten_Add(TcadBox& box, Tdrawinp& store, double x, double y);
// A point of line type 1; col and lay from the argument or the current
// setting where 0, the group current; a non-zero `newJournal` starts a new
// operation.
void Ten_Add2(TcadBox& box, Tdrawinp& store, double x, double y, uint8_t col, uint8_t lay,
              uint8_t newJournal);
