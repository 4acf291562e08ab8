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
