#pragma once
// Where a text of the area tables goes: the site-area, floor-area and
// tabulation objects give the point a text is to sit on and which point of
// the text's box that is, and get back the text's base point and end point.

#include "commands/text/text_tidy_items.h"
#include "model/text_style.h"

#include <QString>

#include <cstdint>

// On entry (bx, by) is the point where the text `s` of `style`, written at
// `kakudo` degrees, is to sit; `code` names the point of its box that lies
// there: 0 lower left, 1 lower middle, 2 lower right, 3 middle right,
// 4 upper right, 5 upper middle, 6 centre, 7 upper left, 8 middle left (any
// other as 0). On return (bx, by) is the base point (lower left before the
// turn) and (ex, ey) the end point, the text's width along its direction.
// The width is the program's one text-width rule (a character outside the
// basic plane counts once, full width); the height is the style's.
void MoziIchi(double& bx, double& by, double& ex, double& ey, const QString& s, uint8_t code,
              const Rmoziretu2& style, double kakudo);

// How far along the text `s` of `style` its decimal point stands: the width
// before its last "." (or full-width "．") that is not its last character;
// the whole width when it has none or the point stands first, so that a
// whole number is aligned by its end.
double DecimalPointOffset(const QString& s, const Rmoziretu2& style);

// The point (px, py) where the decimal point of `s` lies when the text
// starts at (x, y) at `kakudo` degrees.
void SyousutenZahyo(double x, double y, double kakudo, const QString& s, const Rmoziretu2& style,
                    double& px, double& py);

// As MoziIchi, with the text's decimal point on (bx, by).
void SyousuMoziIchi(double& bx, double& by, double& ex, double& ey, const QString& s,
                    const Rmoziretu2& style, double kakudo);

// A text item of `s` in style `styleNo` of `styles` whose box point `code`
// lies on (x, y), written at `kakudo` degrees: its base and end point by
// MoziIchi, its angle, style and string.
Rmoziko PlacedText(double x, double y, const QString& s, uint8_t code, const TRRmoziretu2& styles,
                   uint8_t styleNo, double kakudo);
