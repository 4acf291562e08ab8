#pragma once
// The right button of the rectangle range modes: a right second corner takes
// the marks off the figures of the rectangle, a right click with no
// rectangle open toggles the one figure under it.

#include <cstdint>

class TcadBox;

// Takes the marks (1, and 10 of the previous selection) off the figures of
// editable layers that the rectangle (X1, Y1)-(X2, Y2), its sides along
// zikukaku, holds (with Bubun also those it only crosses) and that the
// filter admits, and shows them in their own colours. A circle is judged by
// the square round it, an arc also by its chord. No flag, count, prompt or
// notification changes.
void Hani_Sentaku2(TcadBox& box, double X1, double Y1, double X2, double Y2, double zikukaku,
                   bool Bubun);

// Toggles the mark of the figure of an editable layer under (X, Y), within 4
// screen millimetres, among the figures drawn in the view: a marked figure
// is unmarked (0, so the previous selection no longer holds it) and shown
// in its own colour, any other is marked and shown in the selection colour.
// With `texts` a text whose frame holds the point wins over every other
// figure, the one with the shortest base line among several. True after a
// toggle, with the index of a toggled line, circle or point in Index (-1 for
// a text); false with Index -1 after a miss. Hani_kiokuAru takes the result.
bool HaniSentaku_Hit(TcadBox& box, int32_t& Index, bool texts, double X, double Y);
