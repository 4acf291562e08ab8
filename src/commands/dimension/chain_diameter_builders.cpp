// The diameter and radius dimensions (sub-types 4 and 5) of a picked
// circle, arc or ellipse: the cursor chooses the direction, and the whole
// dimension is rebuilt at every call. SenData: the dimension line, then two
// dots or four arrow wings, then the value text.
//
// The line follows the cursor all round, its value does not: written
// towards a cursor on the left or straight below, it would stand upside
// down on the screen and on paper.

#include "commands/dimension/chain_dimension_helpers.h"
#include "commands/dimension/chain_dimension_object.h"
#include "commands/dimension/chain_value_texts.h"

void TRenSunpoSenobj::KeiKeisan(const Cursor& c)
{
    if (NearLastPick(c.end_x, c.end_y, 1e-4))
        return;
    const RSunpoSettei s = model::SunpoSettei();
    if (kazu != 1 || s.Tanbustori > 1)
        return;
    const bool diameter = Sakuga_Typ == RenSunpoChokkei;
    const Rdata& E = HiroiData[1].HitRdata;
    Rdata L;
    double ang = 0;
    if (diameter)
        ChokkeiSenKeisan(E, L, c.end_x, c.end_y, ang);
    else
        HankeiSenKeisan(E, L, c.end_x, c.end_y, ang);
    // The first end is on the figure for the diameter, the centre for the
    // radius; the value sits at the centre or halfway along the radius.
    const double x1 = L.x1, y1 = L.y1, x2 = L.x2, y2 = L.y2;
    const double tx = diameter ? E.ex1 : (x1 + x2) / 2;
    const double ty = diameter ? E.ey1 : (y1 + y2) / 2;

    SenData.clear();
    StrData.clear();
    SenData.push_back(RenSunpoLine(x1, y1, x2, y2, s.PenNo));
    if (s.Tanbustori == 0) {
        SenData.push_back(RenSunpoDot(x1, y1, s.TenNo));
        SenData.push_back(RenSunpoDot(x2, y2, s.TenNo));
    } else {
        // Without an arrow length the wings stay zero-length lines at the ends.
        double w1x = x1, w1y = y1, w2x = x1, w2y = y1;
        double w3x = x2, w3y = y2, w4x = x2, w4y = y2;
        SenYaKeisan(x1, y1, x2, y2, diameter ? ang : AngleNormalize(ang + 180), w1x, w1y, w2x,
                    w2y, w3x, w3y, w4x, w4y, s);
        SenData.push_back(RenSunpoLine(x1, y1, w1x, w1y, s.TenNo));
        SenData.push_back(RenSunpoLine(x1, y1, w2x, w2y, s.TenNo));
        SenData.push_back(RenSunpoLine(x2, y2, w3x, w3y, s.TenNo));
        SenData.push_back(RenSunpoLine(x2, y2, w4x, w4y, s.TenNo));
    }
    QString text = SunpoAtai_Mozi(PointDistance(x1, y1, x2, y2) * Scale, s);
    if (s.hankeimozi_type == 1)
        text = s.hankeimozimei + text;
    else if (s.hankeimozi_type == 2)
        text += s.hankeimozimei;
    StrData.append(text);
    SenData.emplace_back();
    K_j = static_cast<int32_t>(SenData.size()) - 1;
    // A value pointing left or down, (90, 270], is written the other way
    // along the same line, so that it reads from the bottom or the right;
    // placed at that angle it still stands s.Ataiaki off the line, centred
    // on its point.
    const double textAngle = (ang > 90 && ang <= 270) ? AngleNormalize(ang - 180) : ang;
    SunpoMozi_Set(SenData[K_j], text, tx, ty, textAngle, static_cast<int32_t>(StrData.size()) - 1,
                  1, s.strNo, 0, MoziRetu, s);
}
