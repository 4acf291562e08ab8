// Text on a circle (sub-type 12): the leader text set one character at a
// time along the circle, arc or ellipse of pick 1, from the direction of
// pick 2 (the start) toward the side of pick 3 (the way round) up to the
// direction of the cursor (the end), outside or inside the curve, in
// horizontal or vertical characters. SenData holds one text record per
// character, in text order; StrData one string per character, and text
// record k refers to string k.
//
// The placement is RFirstData11.Enmozi_Type (0 outside, 1 inside, in
// horizontal characters; 2 outside, 3 inside, in vertical ones) with the gap
// Enmozi_Aki, paper mm.

#include "commands/dimension/chain_dimension_helpers.h"
#include "commands/dimension/chain_dimension_object.h"
#include "commands/dimension/chain_value_texts.h"

#include "kernel/geometry/points.h"
#include "model/main_settings_records.h"

#include <algorithm>
#include <cmath>

namespace {

// The characters of a text: a surrogate pair stays whole (one character
// outside the Basic Multilingual Plane), a lone surrogate counts alone.
QStringList TextCharacters(const QString& text)
{
    QStringList chars;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        chars.append(text.mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return chars;
}

// How a placement sets each character: its anchor, the radial offset from
// the curve and the turn added to the radial direction.
struct CirclePlacement {
    uint8_t anchor;
    double offset;
    double turn;
};

CirclePlacement PlacementOf(uint8_t type, double gap, double charWidth, double flip)
{
    switch (type) {
    case 0: return {1, gap, -90};
    case 1: return {1, -gap, 90};
    case 2: return {6, charWidth + gap, flip};
    case 3: return {6, -(charWidth + gap), flip};
    default: return {0, 0, flip};
    }
}

} // namespace

void TRenSunpoSenobj::EnMozi_Keisan(const Cursor& c)
{
    if (!ThreePicksToBuildOn(c))
        return;
    const RFirstData11Record& f = RFirstData11;
    const QStringList chars =
        TextCharacters(f.HikiMozi.isEmpty() ? QStringLiteral(u"無題") : f.HikiMozi);
    const Rdata E = HiroiData[1].HitRdata;
    if (chars.size() < 2 || E.ztyp != Dren)
        return;

    const int n = static_cast<int>(chars.size()) - 1;
    const double a1 = VectorAngleDeg(E.ex1, E.ey1, Sp_X[2], Sp_Y[2]);
    const double a2 = VectorAngleDeg(E.ex1, E.ey1, Sp_X[3], Sp_Y[3]);
    const double a3 = VectorAngleDeg(E.ex1, E.ey1, c.end_x, c.end_y);
    const double H = a3 - a1;
    // The pass point within a quarter turn counter-clockwise of the start
    // sends the text counter-clockwise.
    const bool ccw = (a2 - a1 >= 0 && a2 - a1 < 90) || (a2 + 360 - a1 >= 0 && a2 + 360 - a1 < 90);
    double step = 0, flip = 0;
    if (std::fabs(H) <= 1e-4) {
        // The end on the start ray: the whole circle, the last character on
        // the first.
        step = 360.0 / n;
        flip = ccw ? 0 : 180;
    } else if (ccw) {
        step = (H >= 0 ? H : std::fabs(H + 360)) / n;
    } else {
        flip = 180;
        step = H >= 0 ? -std::fabs(H - 360) / n : -std::fabs(H) / n;
    }

    const uint8_t styleNo = f.HikiMoziNo;
    const Rmoziretu2& style = MoziRetu[std::min<size_t>(styleNo, MoziRetu.size() - 1)];
    const CirclePlacement place = PlacementOf(f.Enmozi_Type, f.Enmozi_Aki, style.Haba * 0.1, flip);
    // The curve the characters stand on: the picked one grown by the offset.
    Rdata grown = E;
    grown.r = E.r + place.offset;
    const RSunpoSettei s = model::SunpoSettei();

    SenData.clear();
    StrData.clear();
    SenData.resize(chars.size());
    for (int i = 0; i <= n; ++i) {
        const double theta = AngleNormalize(a1 + i * step);
        const Tpointdbl P = RenSunpoEllipsePoint(grown, theta);
        const double angle = AngleNormalize(VectorAngleDeg(E.ex1, E.ey1, P.x, P.y) + place.turn);
        StrData.append(chars.at(i));
        SunpoMozi_Set(SenData[static_cast<size_t>(i)], chars.at(i), P.x, P.y, angle, i,
                      place.anchor, styleNo, 1, MoziRetu, s);
    }
}
