/*
 * Runs two line records through a temporary Ttremingobj, asks it for the type 2 chamfer and copies
 * the results back after both success tests have passed.
 */
#include "commands/trim/corner_rounding.h"

#include "commands/trim/corner_object.h"

bool KeisanMentoriRound(Rdata& a, Rdata& b, Rdata& arc, double size)
{
    Ttremingobj obj((a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2, 0,
                    2);
    obj.Seninput(a.x1, a.y1, a.x2, a.y2, 0, 0, 0, 0, 0);
    obj.Seninput(b.x1, b.y1, b.x2, b.y2, 0, 0, 0, 0, 1);
    obj.KeisanMentori(2, size, 1.0);
    // Kind 1 alone is not enough: a radius under 1e-7 also counts as failure.
    if (obj.FKekaTyp != Ttremingobj::kKekaKado || obj.FKekaendata[0].r < 1e-7) return false;
    a = WithSenGeometry(a, obj.FKekasendata[0]);
    b = WithSenGeometry(b, obj.FKekasendata[1]);
    arc.ztyp = Dren;
    arc = WithEnGeometry(arc, obj.FKekaendata[0]);
    arc.henpei = 1.0;
    return true;
}
