#include "exchange/dxf/dxf_text_placement.h"

#include "canvas/text_extent.h"

#include <algorithm>
#include <cmath>

namespace dxf {

TextAlignment TextGroupsAlignment(int horizontal, int vertical, int flags)
{
    TextAlignment a;
    a.horizontal = horizontal >= 0 && horizontal <= 5 ? uint8_t(horizontal) : 0;
    // Middle (4) centres both ways whatever the vertical group says; the
    // fitted kinds stand on their base line.
    a.vertical = vertical >= 0 && vertical <= 3 && a.horizontal != 4 && !a.fitted() ? uint8_t(vertical) : 0;
    a.backward = (flags & 2) != 0;
    a.upsideDown = (flags & 4) != 0;
    a.groups = true;
    return a;
}

TextAlignment AttachmentAlignment(int attachment)
{
    if (attachment < 1 || attachment > 9)
        attachment = 1;
    TextAlignment a;
    a.horizontal = uint8_t((attachment - 1) % 3);
    static constexpr uint8_t kRows[] = {3, 2, 1}; // top, middle, bottom
    a.vertical = kRows[(attachment - 1) / 3];
    return a;
}

double LineSpacingFactor(double factor)
{
    return factor >= 0.25 && factor <= 4 ? factor : 1;
}

TextPlacing TextPlacingOf(bool mtext, double x, double y, Tpointdbl alignPoint, int horizontal, int vertical,
                          int flags, int attachment)
{
    const Tpointdbl first{x, y};
    if (mtext)
        return {first, first, AttachmentAlignment(attachment)};
    const TextAlignment a = TextGroupsAlignment(horizontal, vertical, flags);
    if (a.fitted())
        return {first, alignPoint, a};
    const Tpointdbl at = a.byAlignmentPoint() ? alignPoint : first;
    return {at, at, a};
}

Tpointdbl AlignedStart(const TextAlignment& a, Tpointdbl at, double angle, double length, double height,
                       double firstHeight, double below, double column)
{
    // How far the start lies along the base line (u) and across it (v)
    // from the point the text stands at. The lines of a block lie below
    // their first, which the block's alignment places; a line aligned in
    // its paragraph stands in the column the attachment places.
    double u = 0, v = 0;
    if (!a.fitted()) {
        const double along[] = {0, 0.5, 1, 0, 0.5, 0};
        if (a.paragraph < 0 || a.paragraph == a.horizontal)
            u = -along[a.horizontal] * length;
        else
            u = -along[a.horizontal] * column + along[a.paragraph] * (column - length);
        const double top = firstHeight > 0 ? firstHeight : height;
        switch (a.horizontal == 4 ? 2 : a.vertical) {
        case 1: v = below; break;
        case 2: v = (below - top) / 2; break;
        case 3: v = -top; break;
        default: break;
        }
        // A mirrored text covers the mirror of its area about the point
        // it stands at.
        if (a.backward)
            u = -u - length;
    }
    if (a.upsideDown)
        v = -v - height;
    const Tpointdbl d = QuarterExactTurn(u, v, angle);
    return {at.x + d.x, at.y + d.y};
}

bool FitBetween(const TextAlignment& a, Tpointdbl from, Tpointdbl to, double units, double& width,
                double& height, double& angle)
{
    const double span = PointDistance(from, to);
    if (!a.fitted() || !(span > 0) || !(units > 0) || !std::isfinite(span / units))
        return false;
    const double fitted = span / units;
    if (a.horizontal == 3)
        height = width > 0 ? height * (fitted / width) : fitted;
    width = fitted;
    angle = AngleNormalize(VectorAngleDeg(from.x, from.y, to.x, to.y));
    return true;
}

Tpointdbl TextStartAt(TMoziViewobj& measures, const TextAlignment& a, Tpointdbl at, double angle,
                      const QString& text, const Rmoziretu2& style, double height, double width)
{
    const TextMeasure m = MeasureText(measures, text, style, false);
    const double cross = m.cross * 0.1;
    return AlignedStart(a, at, angle, m.length, cross, cross * a.firstHeight, height * a.below, width * a.column);
}

} // namespace dxf
