#pragma once
// The drawing the random use starts from when it is given none: every kind
// of figure the program draws, spread over the view of a new drawing, on two
// groups of different scales and on several layers and pens.

#include <QString>

namespace ui {
class TFRycad1;
}

namespace random_use {

// Draws the figures into the window's drawing (a new, empty one) and writes
// it as a native drawing at `path`; false when it could not be written.
bool WriteFixtureDrawing(ui::TFRycad1& w, const QString& path);

} // namespace random_use
