#include "commands/area/area_text_anchor.h"

#include "commands/dimension/chain_value_texts.h"
#include "model/dimension_settings.h"

void MoziIchi(double& bx, double& by, double& ex, double& ey, const QString& s, uint8_t code,
              const Rmoziretu2& style, double kakudo)
{
    // The chain dimensions place their value texts by the same nine points
    // and the same width; their lift off the dimension line (flag 0) is not
    // wanted here.
    ex = bx;
    ey = by;
    SunpoMozi_Ichi(bx, by, ex, ey, kakudo, s, code, style, 1, RSunpoSettei{});
}

Rmoziko PlacedText(double x, double y, const QString& s, uint8_t code, const TRRmoziretu2& styles,
                   uint8_t styleNo, double kakudo)
{
    Rmoziko m;
    m.mx1 = x;
    m.my1 = y;
    MoziIchi(m.mx1, m.my1, m.mx2, m.my2, s, code, styles[styleNo], kakudo);
    m.kakudo = kakudo;
    m.No = styleNo;
    m.str = s;
    return m;
}
