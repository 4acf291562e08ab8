// Placing the copy data mirrored about a line: every item reflected, in its
// own group and layer, journalled as added in copy-data order. The mirror
// command draws its images with the same item rule, so what it shows is
// what is added.

#include "model/tdrawinp.h"

#include "kernel/geometry/arc_images.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "platform/fork_join.h"

#include <string>
#include <vector>

namespace model {

bool MirrorCopyItem(Rdata& item, double x1, double y1, double x2, double y2)
{
    const auto mirror = [&](double& x, double& y) {
        const Tpointdbl m = MirrorPoint(x, y, x1, y1, x2, y2);
        x = m.x;
        y = m.y;
    };
    switch (item.ztyp) {
    case DrSen:
        mirror(item.x1, item.y1);
        mirror(item.x2, item.y2);
        return true;
    case DrMozi: {
        // The image of the end becomes the base point: the text still reads
        // forwards, only its place is mirrored.
        double bx = item.mx1, by = item.my1, ex = item.mx2, ey = item.my2;
        mirror(bx, by);
        mirror(ex, ey);
        item.mx1 = ex;
        item.my1 = ey;
        item.mx2 = bx;
        item.my2 = by;
        item.kakudo = VectorAngleDeg(ex, ey, bx, by);
        return true;
    }
    case Dren: {
        const ArcShape m = MirroredArcShape(
            {item.r, item.henpei, item.kaisikaku, item.syurokaku, item.katamuki}, item.ex1,
            item.ey1, x1, y1, x2, y2);
        mirror(item.ex1, item.ey1);
        item.kaisikaku = m.kaisikaku;
        item.syurokaku = m.syurokaku;
        item.katamuki = m.katamuki;
        return true;
    }
    case DrTen:
        mirror(item.tx1, item.ty1);
        return true;
    default:
        return false;
    }
}

} // namespace model

void Tdrawinp::Copy_Hantenadd(double _sx1, double _sy1, double _sx2, double _sy2, uint8_t _flg)
{
    platform::forkJoin(1, [&](int) {
        // Every item is worked out and checked first, so a bad item refuses
        // the whole mirror before the drawing changes.
        std::vector<Rdata> placed;
        placed.reserve(FCopydata.size());
        for (const Rdata& item : FCopydata) {
            Rdata w = item;
            if (!model::MirrorCopyItem(w, _sx1, _sy1, _sx2, _sy2))
                continue;
            if (w.isText() && (w.s < 0 || w.s >= FDDStrList.size()))
                throw RangeError("Copy_Hantenadd: text item string index " + std::to_string(w.s) +
                                 " out of range");
            if (w.glp > 15 || w.lay > 15)
                throw RangeError("Copy_Hantenadd: item of group " + std::to_string(w.glp) +
                                 " layer " + std::to_string(w.lay) + " out of range");
            w.flg = _flg;
            placed.push_back(w);
        }
        // Opened by the first figure placed: a mirror of nothing leaves the
        // previous operation undoable.
        if (_flg == 0)
            BeginOperation();
        AddPlacedCopies(placed);
    });
}
