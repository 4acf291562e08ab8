#pragma once
// How long a stored text runs along its base line: the rule that gives a new
// text its end point (that far from the base point along the text's angle).
// Sizes are the style's, in tenths of a paper millimetre; the result is in
// paper millimetres.

#include "model/text_extent_length.h"

#include <QString>
#include <QStringList>

class TcadBox;
class TMoziViewobj;
struct Rmoziretu2;

// How a text of style `st` is measured when it gets its end point: a per-text
// style suffix is measured as it is drawn (the text before it, with its sizes
// where they are above 0, cut to whole numbers). `length` runs along the base
// line, `cross` across it (tenths of a millimetre, as the style's sizes).
struct TextMeasure {
    double length = 0;
    double cross = 0;
    // What was measured: the string without its suffix.
    QString measured;
};
TextMeasure MeasureText(TcadBox& b, const QString& str, const Rmoziretu2& st, bool vertical);
// The same with a view object of the caller's, for texts measured before they
// reach a canvas.
TextMeasure MeasureText(TMoziViewobj& view, const QString& str, const Rmoziretu2& st, bool vertical);

// The inline codes print narrower than their characters count: `L`, summed
// for `text` (its suffix already taken off), loses the width of the codes
// ("^u" "^d" raise or lower, "^B" "^b" bold, "^c" at the start centres, a
// closing "^1".."^9") and gains one half pitch per kind present. The half
// steps come from style `no` and direction `vertical` of the text itself,
// so a stored text keeps its end point whatever style is current. A style
// outside the table leaves L as it is.
void MoziCode_Haba(TcadBox& b, const QString& text, double& L, int no, bool vertical);

// The same correction with the half step g (half the height, or half the
// width of a vertical text) and the half pitch f given.
double CodeCorrectedLength(const QString& text, double L, double g, double f);

// The end point of the text at `Index` of the drawing, by the rule of a new
// text; Mozid takes its across size. Nothing for another kind, an index
// outside the list, or a style or string the tables lack.
void Moziokosahen_Ichi(TcadBox& b, int32_t Index);

struct Rdata;

// The same rule on one record whose string is entry `s` of `strings` (the
// copy data's texts, for instance). False, the record unchanged, for another
// kind or a style or string the tables lack.
bool TextEndByStyle(TcadBox& b, Rdata& m, const QStringList& strings);
