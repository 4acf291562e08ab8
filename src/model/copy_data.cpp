// Filling the copy data from the drawing: the marked figures of editable
// layers, or every figure of a layer group or layer. Each walk runs as one
// task of the shared pool that the caller waits for.

#include "model/tdrawinp.h"

#include "platform/fork_join.h"

namespace {

bool InTables(const Rdata& d) { return d.glp <= 15 && d.lay <= 15; }

} // namespace

void Tdrawinp::Copy_add(double x, double y)
{
    platform::forkJoin(1, [&](int) {
        const int32_t n = Fdata.Count();
        for (int32_t i = 0; i < n; ++i) {
            const Rdata& f = Fdata[static_cast<size_t>(i)];
            // A figure outside the layer tables belongs to no layer that
            // could be editable.
            if (!InTables(f) || FRead_Check[f.glp][f.lay] != LayerEditable)
                continue;
            if (f.flg != FlgMarked)
                continue;
            Rdata copy = f;
            switch (copy.ztyp) {
            case DrSen:
                copy.x1 += x;
                copy.x2 += x;
                copy.y1 += y;
                copy.y2 += y;
                copy.sflg10 = 0;
                copy.sflg11 = 0;
                break;
            case DrMozi:
                // A text without a string slot would carry no string into
                // the copy; it is left out rather than read out of range.
                if (!TextSlotValid(copy))
                    continue;
                copy.mx1 += x;
                copy.mx2 += x;
                copy.my1 += y;
                copy.my2 += y;
                FDDStrList.append(FStrList.at(copy.s));
                copy.s = static_cast<int32_t>(FDDStrList.size() - 1);
                break;
            case Dren:
                copy.ex1 += x;
                copy.ey1 += y;
                break;
            case DrTen:
                copy.tx1 += x;
                copy.ty1 += y;
                break;
            default:
                break;
            }
            copy.flg = FlgNone;
            Copydata_add(copy, 200);
        }
    });
}

void Tdrawinp::All_GlLay_Copyadd(bool Gl_Syoti, uint8_t Mae_Gl, uint8_t Mae_Lay, uint8_t _typ,
                                 uint8_t Ato_Gl, uint8_t Ato_Lay)
{
    platform::forkJoin(1, [&](int) {
        const int32_t n = Fdata.Count();
        for (int32_t i = 0; i < n; ++i) {
            Rdata& f = Fdata[static_cast<size_t>(i)];
            if (!InTables(f))
                continue;
            FRead_Check[f.glp][f.lay] = LayerEditable;

            bool taken;
            if (_typ == 0)
                taken = Gl_Syoti ? f.glp == Mae_Gl : f.glp == Mae_Gl && f.lay == Mae_Lay;
            else if (Gl_Syoti)
                taken = f.glp == Mae_Gl || f.glp == Ato_Gl;
            else
                taken = f.glp == Mae_Gl && (f.lay == Mae_Lay || f.lay == Ato_Lay);
            if (!taken)
                continue;
            // A damaged text is neither copied nor marked: marking it would
            // let a move delete a figure it never places again.
            if (f.isText() && !TextSlotValid(f))
                continue;

            f.flg = FlgMarked;
            Rdata copy = f;
            if (_typ != 0) {
                if (Gl_Syoti) {
                    if (copy.glp == Mae_Gl)
                        copy.glp = Ato_Gl;
                    else if (copy.glp == Ato_Gl)
                        copy.glp = Mae_Gl;
                } else {
                    if (copy.lay == Mae_Lay)
                        copy.lay = Ato_Lay;
                    else if (copy.lay == Ato_Lay)
                        copy.lay = Mae_Lay;
                }
            }
            if (copy.ztyp == DrSen) {
                copy.sflg10 = 0;
                copy.sflg11 = 0;
            } else if (copy.isText()) {
                FDDStrList.append(FStrList.at(copy.s));
                copy.s = static_cast<int32_t>(FDDStrList.size() - 1);
            }
            copy.flg = FlgNone;
            Copydata_add(copy, 200);
        }
    });
}
