#pragma once
// What a drawing a reader made must be, whatever the file held: every
// coordinate, length and angle of every figure and placed picture a finite
// number. A target aborts when it is not.

#include "kernel/numbers.h"
#include "model/tdrawinp.h"

#include <cstdlib>

namespace fuzz {

inline bool FiniteFigure(const Rdata& d)
{
    switch (d.ztyp) {
    case Dren:
        return AllFinite({d.ex1, d.ey1, d.r, d.kaisikaku, d.syurokaku, d.katamuki, d.henpei});
    case DrMozi:
        return AllFinite({d.mx1, d.my1, d.mx2, d.my2, d.kakudo});
    case DrTen:
        return AllFinite({d.tx1, d.ty1});
    default: // lines, and the kinds whose first doubles are two corners
        return AllFinite({d.x1, d.y1, d.x2, d.y2});
    }
}

inline void RequireFiniteDrawing(const Tdrawinp& store)
{
    for (const Rdata& d : store.Fdata)
        if (!FiniteFigure(d))
            std::abort();
    for (const RBitMapData& p : store.MyBitMapData)
        if (!p.FileName.isEmpty() && !AllFinite({p.x1, p.y1, p.x2, p.y2}))
            std::abort();
}

} // namespace fuzz
