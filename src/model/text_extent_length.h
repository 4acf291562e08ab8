#pragma once
// How long a string runs along its base line, by the one width rule of the
// program: the end points of stored texts and the text tidy both measure
// with it. Sizes are in tenths of a paper millimetre; the result is in paper
// millimetres.

#include <QString>

// Every full-width character advances by `advance` (the character width of a
// horizontal text, the height of a vertical one), every half-width one by
// half of it; the gap `pitch` follows every character but the last, halved
// after a half-width one. A character outside the basic plane (a surrogate
// pair) counts once, as full-width. Counting stops at a unit 0.
double TextExtentLength(const QString& text, double advance, double pitch);

// A text as the figure scripts and their writer measure it: without its
// per-text style suffix, that is, the text before the first "##".
QString WithoutStyleSuffix(const QString& text);

// How far from the start the character at UTF-16 index `unit` begins: the
// characters before it with the gap after each, by the same rule; the whole
// length when `unit` lies at or beyond the end.
double TextExtentBefore(const QString& text, double advance, double pitch, qsizetype unit);
