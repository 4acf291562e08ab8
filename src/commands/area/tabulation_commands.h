#pragma once
// The tabulation commands the area, line-text and calculation panels call:
// the figures the user selected, or the lines a dialog produced, tabulated
// by a tabulation object of the kind asked for. The per-item texts of the
// result go into the drawing as one operation for undo, and the result
// table to the placement of held copy data (dtcopyMenseki), which places it
// into that same operation.

#include <QStringList>

#include <cstdint>

class TcadBox;

// Tabulates the marked figures of editable layers by kind `_type` (the
// kinds of TKaberyouobj): the wall quantity writes the length and
// multiplier texts of every wall line, the load centroid and the centre of
// rigidity their results with points at the first two; every other kind
// hands its table to the placement. The selection is taken down. False,
// with nothing computed, when nothing is selected, when the selection holds
// an ellipse or more than 2000 figures (both said in a message box).
bool Kaberyou_Hozon(TcadBox& box, uint8_t _type);

// Lays the lines of `_StrList` out as the table of kind `_type` and hands
// it to the placement. Always true.
bool KaberyouHyou_Hozon(TcadBox& box, uint8_t _type, const QStringList& _StrList);

// The calculation launcher's "確定": the centre of rigidity and eccentricity
// when its "偏心率" is down, else the load centroid, placed unaligned; on a
// refusal the canvas goes back to the range selection. True when a result
// was produced.
bool KeisanKakutei(TcadBox& box, bool hensinritu);
