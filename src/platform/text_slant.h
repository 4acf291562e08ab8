#pragma once
// The slant of a text (a DXF TEXT's obliquing angle, group 51): its letters
// sheared along the text's writing direction, each point moved forward by
// tan(slant) times its height above the text's base line. A positive slant
// leans the letters forward (to the right of a text read left to right); the
// base line, and so the base point and the run's length along it, stay where
// they are. One shear for the whole text: every run of it, upright or lying
// along a vertical text's column, is sheared by the same map, so a vertical
// text leans along its column as a horizontal one leans along its line.
//
// Every painter of texts (the screen's GDI and Direct2D writers, the redraw,
// the page and the picture outputs) asks this one routine for the map and
// hands it to the canvas, which puts it over the letters' own placement
// (GdiCanvas::TextOut with a shear, a Direct2D pass's transform).

#include <QPointF>
#include <QTransform>

namespace platform {

// The steepest slant drawn, degrees: a file's angle beyond it is drawn at
// it (the format's writers offer no more than 85 degrees either way).
inline constexpr double kMostTextSlant = 85;

// Whether a slant of `degrees` draws anything else than upright letters:
// false for 0 and for a value that is not a number.
bool Slants(double degrees);

// How far forward a point of the letters moves for each unit of its height
// above the base line: tan of the slant as it is drawn (negative for a
// backward slant, 0 where it does not slant). A text's letters reach that
// share of its height past its end (past its start, backward).
double SlantReach(double degrees);

// The shear of a text slanted by `slantDegrees`, in device pixels (y
// downward): the writing direction at `angleDegrees` counter-clockwise from
// the device's x axis (as a font's escapement), its base line through
// `basePoint`. The identity itself (every element exact) where the slant
// does not slant, so an upright text is drawn exactly as without one.
QTransform TextSlantShear(double slantDegrees, double angleDegrees, QPointF basePoint);

} // namespace platform
