#pragma once
// What a drawing a reader made must be, whatever the file held: every
// coordinate, length and angle of every figure and placed picture a finite
// number. A target aborts when it is not.

#include "kernel/numbers.h"
#include "model/rdata.h"
#include "model/tdrawinp.h"

#include <cstdlib>

namespace fuzz {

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
