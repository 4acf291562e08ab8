#pragma once
// How long a stored text runs along its base line: the rule that gives a new
// text its end point (that far from the base point along the text's angle).
// Sizes are the style's, in tenths of a paper millimetre; the result is in
// paper millimetres.

#include <QString>

// Every full-width character advances by `advance` (the character width of a
// horizontal text, the height of a vertical one), every half-width one by
// half of it; the gap `pitch` follows every character but the last, halved
// after a half-width one. A character outside the basic plane (a surrogate
// pair) counts once, as full-width. Counting stops at a unit 0.
double TextExtentLength(const QString& text, double advance, double pitch);


class TcadBox;
struct Rmoziretu2;

// How a text of style `st` is measured when it gets its end point: a per-text
// style suffix is measured as it is drawn (the text before it, with its sizes
// where they are above 0, cut to whole numbers). `length` runs along the base
// line, `cross` across it (tenths of a millimetre, as the style's sizes).
struct TextMeasure {
    double length = 0;
    double cross = 0;
};
TextMeasure MeasureText(TcadBox& b, const QString& str, const Rmoziretu2& st, bool vertical);
