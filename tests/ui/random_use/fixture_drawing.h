#pragma once
// The drawing the random use starts from when it is given none: every kind
// of figure the program draws, spread over the view of a new drawing, on two
// groups of different scales and on several layers and pens.

#include <QString>
#include <QStringList>

namespace ui {
class TFRycad1;
}

namespace random_use {

// Draws the figures into the window's drawing (a new, empty one) and writes
// it as a native drawing at `path`; false when it could not be written.
bool WriteFixtureDrawing(ui::TFRycad1& w, const QString& path);

// The files the batch jobs of the run work on: `drawing` read into the
// window (a new one) and written into `folder` in each kind the file list
// picks from ("plan.ryj", "plan.jww", "plan.jwc"), each beside a damaged
// copy (cut short, some bytes overwritten) and an empty file of its kind.
// The texts of the drawing come back in `texts`; false when the drawing
// could not be read or a copy not written.
bool WriteBatchSources(ui::TFRycad1& w, const QString& drawing, const QString& folder,
                       QStringList& texts);

} // namespace random_use
