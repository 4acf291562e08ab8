#pragma once
// The text tidy on the canvas: each command takes the selected texts (marked,
// on an editable layer) out of the drawing into a TStrSeiriobj, runs one
// operation on them and adds the items back as new, unmarked texts, all as
// one undo step; then it brings the screen up to date. The panels call them
// after a range selection; they need no mouse input of their own.

#include "commands/text/text_tidy_items.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TcadBox;
struct Rmoziko;

// Alignment and even spacing by MoziSeiriSet.
void MoziSeiretuKei(TcadBox& b);
// Rotation by MoziSeiriSet.Seiri_han.
void MoziKaitenSeiri(TcadBox& b);
// Width, direction and size conversions (`_ZenHan` 0-6, 8, 10) and the
// value change (7).
void HankZenSeiri(TcadBox& b, uint8_t _ZenHan, int _ketano, int _kiritype, const QString& _siki,
                  int _mkiten, int _mozi_han);
// Whole-text replacement by "&H&" rule lines; a text replaced by nothing is
// removed.
void MoziikatuHenkanSeiri(TcadBox& b, const QStringList& _Memostr);
// Whether a calculation sheet has been filled into the text slot: only then
// is the calculation of texts offered.
bool CalculationSheetOffered(TcadBox& b);
// The selected texts evaluated as a calculation sheet (the text slot
// Tprogcalc_calc); nothing while no sheet is available.
void progMozi_keisanSeiri(TcadBox& b, int _ketesu, int _marume);
// The strings of the selected texts in reading order (only those the "*["
// filter lets through when `_chk`); true when it lists at least one. The
// texts stay as they are; the canvas keeps the filter for the writing.
bool Mozi_ikkatusyusei_yomu(TcadBox& b, QStringList& _Memostr, bool _chk);
// The edited lines back onto the texts the reading listed; an emptied line
// removes its text, a list shorter than the texts changes nothing.
void Mozi_ikkatusyusei_haku(TcadBox& b, const QStringList& _Memostr);
// Adds one result item to the store as a new text figure, journaled and not
// on the draw list.
void MoziKeka_Touroku(TcadBox& b, const Rmoziko& Item);
// Turns the texts of the copy data by 0 or 180 degrees from the mirror state
// of the placement and KomandSet2.MoziKaitenSeiri, in place, journaling
// nothing, and redraws.
void copydata_mozikaiten(TcadBox& b);
