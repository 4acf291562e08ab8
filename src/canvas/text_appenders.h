#pragma once
// The one way texts enter a drawing. Two appenders turn the pending text of
// the text command (SunPo.MoziRetu with its frame SunPo.M_HD, the current
// style, angle and direction) into a record; the others add a copy of a
// given record with a new string. An empty string adds nothing and leaves
// the journal alone, unless the caller asks to keep it (a text changed in
// place keeps its empty string rather than vanish). A group or layer above
// 15 raises RangeError before anything changes.

#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <QString>

#include <optional>

class TcadBox;
class Tdrawinp;

// What a copy appender does with an empty string.
enum class EmptyString { Skipped, Kept };

// Appends `str` to the drawing's strings, then `rec` naming it, journaled;
// `newJournal` starts a new undo step first, `drawList` puts the figure on
// the draw list. A refused record takes its string back out, so a failure
// leaves the drawing as it was.
void StoreText(Tdrawinp& Draw, Rdata rec, const QString& str, bool newJournal, bool drawList);

// The pending text on the write group and layer; MoziWaku_Touroku always
// starts a new undo step, MoziWaku_Touroku2 when `NewJournal`.
void MoziWaku_Touroku(TcadBox& b, Tdrawinp& Draw);
void MoziWaku_Touroku2(TcadBox& b, Tdrawinp& Draw, bool NewJournal);

// A copy of `Src` with string `S`, keeping its group, layer and end point;
// marks cleared.
void MoziData_Add2(TcadBox& b, const Rdata& Src, const QString& S, Tdrawinp& Draw,
                   bool NewJournal);
// The same into the canvas's own drawing; the end point then follows the
// new string by the extent rule, and the text's place on the screen is
// marked for the next paint.
void MoziData_Add3(TcadBox& b, const Rdata& Src, const QString& S, bool NewJournal,
                   EmptyString empty = EmptyString::Skipped);
// Marks for the next paint the band a stored text with string `S` takes on
// the screen: its base line, the height of its style or of its own size
// suffix across it, and a margin round both.
void RepaintTextBand(TcadBox& b, const Rdata& m, const QString& S);
// A copy of `Src` (marks included) with string `S` into the canvas's own
// drawing, joining the running undo step and left off the draw list (the
// caller culls again). It starts at `start` when one is given, else where
// `Src` starts; the end point follows the new string with the record's own
// style, direction and angle, and stays that of `Src` when the string
// without its suffix has no character.
void MoziData_Add4(TcadBox& b, const Rdata& Src, const QString& S,
                   std::optional<Tpointdbl> start, EmptyString empty = EmptyString::Skipped);

// The end of SunPo.M_HD for the pending string from its start, in the
// current style, direction and angle; Mozid takes the text's height.
void MoziSyuten_Keisan(TcadBox& b);
// (X2, Y2) := the end of string S in the current style and direction,
// starting at (X1, Y1) and running towards the old (X2, Y2).
void MoziSyuten_Keisan2(TcadBox& b, const QString& S, double X1, double Y1, double& X2,
                        double& Y2);
