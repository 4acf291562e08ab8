#pragma once
// The character of a placed text under a point, and the strings the text
// commands need there: the two halves for a cut, the text with its number
// stepped, the text without that character. Works on copies and changes
// nothing; plain geometry, no canvas.
//
// The walk goes character by character, a surrogate pair being one
// full-width character as the extent counts it, so no result ever splits a
// pair. Widths come from the style of the record (its suffix and inline
// codes are not read): a full-width character steps W + P, a half-width one
// half of that, W and P the style's width and pitch (its height and pitch
// for a vertical text).

#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>

#include <cstdint>
#include <span>

class TMoziSetuDanobj {
public:
    // _typ 0 (and above 4): the cut boundary nearest the point; 1 and 2:
    // the number ending at the character under the point stepped down or
    // up; 3: that character removed. 4 finds nothing. The walk reads only
    // the first point; the second is the callers' own.
    TMoziSetuDanobj(const Rdata& _Moziinp, const QString& _str,
                    std::span<const Rmoziretu2> _MyMoziRetu, double _mx, double _my, double _mx2,
                    double _my2, int _y_t, uint8_t _typ);

    // UTF-16 units before the cut (mode 0 only).
    int Mozi_ichi() const { return FMozi_ichi; }
    double Set2_x() const { return FSet2_x; }
    double Set2_y() const { return FSet2_y; }
    const QString& HenStr1() const { return FHenStr1; }
    const QString& HenStr2() const { return FHenStr2; }

private:
    struct Step {
        qsizetype unit; // first unit of the character
        qsizetype units;
        bool wide;
    };
    template <class Hit>
    void Walk(double fullReach, double halfReach, Hit&& onHit);
    void SetuDan_Keisan();
    void Nanbering_Keisan(bool up);
    void MoziKesi_Keisan();

    Rdata Moziinp;
    Rmoziretu2 style; // the record's style, width and height exchanged for a vertical text
    bool styleKnown = false;
    double hmx = 0, hmy = 0;
    QString Hstr;
    int FMozi_ichi = 0;
    double FSet2_x = 0, FSet2_y = 0;
    QString FHenStr1, FHenStr2;
};
