// Changing a layer group's scale keeps the real sizes of its figures: their
// paper coordinates are multiplied by old scale / new scale.

#include "model/tdrawinp.h"

namespace {

// Every coordinate and length of the record that lies on the paper; angles,
// flattening and the style sizes of texts stay. Rectangles, kind 5 and solid
// triangles are scaled as well: left alone they would drift from the
// figures of their group. A line loses the work marks of the line-editing
// commands, which name positions the scale has moved.
void ScaleRecord(Rdata& d, double bai)
{
    switch (d.ztyp) {
    case DrSen:
        d.sflg10 = 0;
        d.sflg11 = 0;
        [[fallthrough]];
    case DrBox:
    case Drboxsen:
        d.x1 *= bai;
        d.y1 *= bai;
        d.x2 *= bai;
        d.y2 *= bai;
        break;
    case Dren:
        d.ex1 *= bai;
        d.ey1 *= bai;
        d.r *= bai;
        break;
    case DrMozi:
        d.mx1 *= bai;
        d.my1 *= bai;
        d.mx2 *= bai;
        d.my2 *= bai;
        break;
    case DrTen:
        d.tx1 *= bai;
        d.ty1 *= bai;
        break;
    case Drsankaku:
        d.px1 *= bai;
        d.py1 *= bai;
        d.px2 *= bai;
        d.py2 *= bai;
        d.px3 *= bai;
        d.py3 *= bai;
        break;
    default:
        break;
    }
}

} // namespace

void Tdrawinp::Scale_Hen(int32_t grupe_No, bool zukei_Hen, double Bai)
{
    for (int32_t i = 0; i < Fdata.Count(); ++i) {
        Rdata& d = Fdata[static_cast<size_t>(i)];
        if (d.glp == grupe_No)
            ScaleRecord(d, Bai);
    }
    Fdata.touchedAll();
    for (Rironuri& v : Fironuri)
        if (v.glp == grupe_No) {
            v.x *= Bai;
            v.y *= Bai;
        }
    for (RBitMapData& p : MyBitMapData) {
        if (!p.FileName.isEmpty() && p.glp == grupe_No) {
            p.x1 *= Bai;
            p.y1 *= Bai;
            p.x2 *= Bai;
            p.y2 *= Bai;
        }
    }
    // The copy data of the group follows its figures; in the modes that
    // place held copy data the whole pending copy belongs to the write group.
    for (int32_t i = 0; i < FCopydata.Count(); ++i) {
        Rdata& d = FCopydata[static_cast<size_t>(i)];
        if (zukei_Hen || d.glp == grupe_No)
            ScaleRecord(d, Bai);
    }
    // The journal keeps the figures of the last operation as they were: at
    // the old scale an undo would bring them back at a wrong real size.
    for (int32_t i = 0; i < FDdata.Count(); ++i) {
        Rdata& d = FDdata[static_cast<size_t>(i)];
        if (d.glp == grupe_No)
            ScaleRecord(d, Bai);
    }
}

void Tdrawinp::ScaleCopydata_Hen(int32_t Writegrupe_No, int32_t _Kakikomi,
                                 const std::array<double, 16>& Motogr_scale,
                                 const std::array<double, 16>& gr_scale)
{
    (void)_Kakikomi; // the layer the copy goes to has no scale of its own
    if (Writegrupe_No < 0 || Writegrupe_No > 15)
        return;
    const double target = gr_scale[static_cast<size_t>(Writegrupe_No)];
    if (target == 0)
        return;
    for (int32_t i = 0; i < FCopydata.Count(); ++i) {
        Rdata& d = FCopydata[static_cast<size_t>(i)];
        if (d.glp > 15 || Motogr_scale[d.glp] == 0)
            continue;
        ScaleRecord(d, Motogr_scale[d.glp] / target);
    }
}
