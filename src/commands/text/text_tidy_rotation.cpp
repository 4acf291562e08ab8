#include "commands/text/text_tidy_items.h"

#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <cmath>

namespace {

// Whether the angle k lies within 5 degrees (inclusive) of `around`.
bool TidyTurnNear(double k, double around)
{
    return std::fabs(k - around) <= 5.0;
}

// The turn that makes a copied text readable: placed unmirrored a copy is
// turned over each time; mirrored, only with the upright switch on and only
// the angles the mirror leaves upside down.
double CopyTextTurn(double k, double bx, double by, bool upright)
{
    if (bx > 0 && by > 0)
        return 180;
    if (!upright)
        return 0;
    if (bx < 0 && by > 0)
        return TidyTurnNear(k, 90) || TidyTurnNear(k, 180) ? 180 : 0;
    if (bx > 0 && by < 0)
        return TidyTurnNear(k, 0) || TidyTurnNear(k, 360) || TidyTurnNear(k, 270) ? 180 : 0;
    if (bx < 0 && by < 0)
        return TidyTurnNear(k, 0) || TidyTurnNear(k, 360) || TidyTurnNear(k, 90) ? 180 : 0;
    return 0; // a factor of 0
}

} // namespace

void TStrSeiriobj::TurnItem(Rmoziko& item, double r) const
{
    // Turned about the middle of the text box, not of the base line, so the
    // text keeps its place on the sheet. The style's height alone sets the
    // box: a size suffix or vertical writing is not looked at. A turn of 0
    // leaves the points exactly as they were; only the angle is folded.
    if (r != 0) {
        const double e = StyleOf(item.No).takasa / 10.0 / 2.0;
        const TpointDblDbl c = SegOffset(1, item.mx1, item.my1, item.mx2, item.my2, e);
        const Tpointdbl m{(c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2};
        // Quarter turns only swap coordinates, so a level or upright text
        // turned by them lands on round values.
        const Tpointdbl c1 = QuarterExactTurnAbout({c.x1, c.y1}, m, r);
        const Tpointdbl c2 = QuarterExactTurnAbout({c.x2, c.y2}, m, r);
        const TpointDblDbl b = SegOffset(0, c1.x, c1.y, c2.x, c2.y, e);
        item.mx1 = b.x1;
        item.my1 = b.y1;
        item.mx2 = b.x2;
        item.my2 = b.y2;
    }
    item.kakudo = Kakudo360(item.kakudo + r);
}

void TStrSeiriobj::KaitenKeisan()
{
    if (KekaData.empty())
        return;
    const uint8_t kind = MoziSeiriSet.Seiri_han;
    double value = 0;
    switch (kind) {
    case 0: value = 90; break;
    case 1: value = 180; break;
    case 2: value = 270; break;
    case 3: value = 0; break;
    case 4: value = 90; break;
    default: break;
    }
    for (Rmoziko& item : KekaData) {
        double r = value;
        if (kind >= 3) {
            // A target angle: each text turns by what it lacks, a text
            // already there not at all.
            r = std::fabs(item.kakudo - value) < 1e-4 ? 0 : Kakudo360(value - item.kakudo);
        }
        TurnItem(item, r);
    }
}

void TStrSeiriobj::KaitenKeisan_str(const Rmoziko& _RDdata, double _bx, double _by)
{
    Kekakaistr = _RDdata;
    TurnItem(Kekakaistr,
             CopyTextTurn(Kekakaistr.kakudo, _bx, _by, KomandSet2.MoziKaitenSeiri));
}
