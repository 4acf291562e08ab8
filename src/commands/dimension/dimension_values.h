#pragma once
// The value text of a linear dimension and where it stands: the text of a
// measured distance by the number settings of the dimensions, centred above
// a dimension-line segment, or at the end of an extension line turned so
// that it reads upright. Pure computation for the linear dimension object.
//
// Widths are those of the program's one text-width rule for the style the
// value is written in. Coordinates are paper millimetres, angles degrees.

#include "model/dimension_settings.h"
#include "model/text_style.h"

#include <QString>

// How long the value text runs along its base line in `style`.
double ValueTextWidth(const QString& text, const Rmoziretu2& style);

// The value text of the distance between (x1, y1) and (x2, y2): the paper
// distance times `scale`, in metres when `s.Tani` is 1, with the decimals
// of `s.SyosuKeta` (item 0: up to two, trailing zeros dropped) unless
// `s.SyosuTen` is 0, grouped by thousands when `s.Kanma` is set. "." and ","
// whatever the locale.
QString AtaiMozi(double x1, double y1, double x2, double y2, double scale,
                 const RSunpoSettei& s);

// Centred placement for the dimension direction `Kakudo`: on entry (x1, y1)
// is the segment's midpoint; on exit it is the text's base point (half the
// width back along the direction, `s.Ataiaki` to its left) and (x2, y2) the
// end of its base line.
void AtaiIchi(double& x1, double& y1, const QString& text, double& y2, double& x2,
              double Kakudo, const Rmoziretu2& style, const RSunpoSettei& s);

// Placement along an extension line: on entry (x1, y1) is the point on the
// dimension line and `angle` the extension's direction away from the
// measured point. The text starts `s.Ataiaki` beyond the point; a direction
// in (135, 315] is turned by 180 degrees (then the text ends `s.Ataiaki`
// beyond the point), so it reads within (-45, 135]. On exit (x1, y1) is the
// base point, (x2, y2) the end of the base line and `angle` the reading
// direction; a direction of exactly 180 comes back as 360.
void AtaiIchi2(double& x1, double& y1, double& angle, const QString& text, double& y2,
               double& x2, const Rmoziretu2& style, const RSunpoSettei& s);
