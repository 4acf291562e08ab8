/*
 * Finds one character of a placed text and builds the strings for a cut, a number step or a
 * deletion. The constructor does all the work: it resolves the style, then _typ picks a
 * calculation, which gives Walk its reach and a handler for the hit. Walk stops at the first
 * character in reach; without one, or with an unknown style, the getters keep zeros and empty
 * strings.
 */
#include "commands/text/character_position.h"

#include "kernel/geometry/points.h"
#include "kernel/text/jtext_utils.h"
#include "kernel/text/serial_text.h"

#include <cmath>

TMoziSetuDanobj::TMoziSetuDanobj(const Rdata& _Moziinp, const QString& _str,
                                 std::span<const Rmoziretu2> _MyMoziRetu, double _mx, double _my,
                                 double /*_mx2*/, double /*_my2*/, int _y_t, uint8_t _typ)
    : Moziinp(_Moziinp), hmx(_mx), hmy(_my), Hstr(_str)
{
    if (Moziinp.no < _MyMoziRetu.size()) {
        style = _MyMoziRetu[Moziinp.no];
        // Exchanged once here, so that Walk can step by Haba in both directions of writing.
        if (_y_t == YtVertical)
            std::swap(style.Haba, style.takasa);
        styleKnown = true;
    }
    switch (_typ) {
    case 1: Nanbering_Keisan(false); break;
    case 2: Nanbering_Keisan(true); break;
    case 3: MoziKesi_Keisan(); break;
    case 4: break; // the span of two points: no command asks for it
    default: SetuDan_Keisan(); break;
    }
}

template <class Hit>
void TMoziSetuDanobj::Walk(double fullReach, double halfReach, Hit&& onHit)
{
    if (!styleKnown)
        return;
    const double W = style.Haba * 0.1;
    const double P = style.Pitch * 0.1;
    const double ax = Moziinp.mx1, ay = Moziinp.my1, bx = Moziinp.mx2, by = Moziinp.my2;
    // The foot of the point on the base line; a base line too short for a
    // direction leaves it at the base point.
    double fx = ax, fy = ay;
    PerpFoot(fx, fy, ax, ay, bx, by, hmx, hmy);
    // The direction of the text, exact on the axes.
    const Tpointdbl unit = QuarterExactPoint(0, 0, Moziinp.kakudo, 1);
    double d = 0;
    const qsizetype n = Hstr.size();
    for (qsizetype u = 0; u < n;) {
        const bool pair = IsHighSurrogateUnit(Hstr[u].unicode()) && u + 1 < n &&
                          IsLowSurrogateUnit(Hstr[u + 1].unicode());
        const qsizetype units = pair ? 2 : 1;
        const bool wide = pair || IsHighSurrogateUnit(Hstr[u].unicode()) ||
                          IsWideFirstChar(Hstr.mid(u, units));
        const double sx = ax + d * unit.x, sy = ay + d * unit.y;
        const double reach = wide ? fullReach * W : halfReach * W;
        // With W 4, P 0 and full-width characters starting at 0, 4 and 8, a foot at 3 hits the
        // start at 4 when the reach is half a width (a cut), but the character at 0 when it is a
        // full width.
        if (std::hypot(sx - fx, sy - fy) < reach) {
            FSet2_x = sx;
            FSet2_y = sy;
            onHit(Step{u, units, wide});
            return;
        }
        d += wide ? W + P : (W + P) / 2;
        u += units;
    }
}

void TMoziSetuDanobj::SetuDan_Keisan()
{
    Walk(0.5, 0.25, [this](const Step& s) {
        FHenStr1 = Hstr.left(s.unit);
        FHenStr2 = Hstr.mid(s.unit);
        FMozi_ichi = static_cast<int>(s.unit);
    });
}

void TMoziSetuDanobj::Nanbering_Keisan(bool up)
{
    Walk(1.0, 0.5, [&](const Step& s) {
        // The head ends with the character hit, so digits after it are not stepped: "No12-3" hit
        // at the 2 steps up to "No13-3".
        const QString head = Hstr.left(s.unit + s.units);
        QString stepped = head;
        SerialTextNext(head, up, stepped);
        FHenStr2 = Hstr.mid(s.unit + s.units);
        FHenStr1 = stepped + FHenStr2;
    });
}

void TMoziSetuDanobj::MoziKesi_Keisan()
{
    Walk(1.0, 0.5, [this](const Step& s) {
        FHenStr2 = Hstr.mid(s.unit + s.units);
        FHenStr1 = Hstr.left(s.unit) + FHenStr2;
    });
}
