#include "commands/area/measurement_outputs.h"

#include "canvas/tcadbox.h"
#include "canvas/text_extent.h"
#include "commands/area/measurement_object.h"
#include "commands/area/measurement_texts.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"

#include <cmath>

namespace {

// The lists are the measurement mode's: in any other mode the object
// belongs to nobody the panel is asking for.
TSokuteiMenobj* MeasuringObject(TcadBox& box)
{
    return box.FButonType == dtSokuteiMen ? SokuteiMen(box) : nullptr;
}

} // namespace

TSokuteiMenobj* SokuteiMen(TcadBox& box)
{
    return dynamic_cast<TSokuteiMenobj*>(box.MySokuteiMen.get());
}

double SokuteiWriteScale(const TcadBox& box) { return box.FGrupe_Scale[box.FWriteGrupe_No & 15]; }

QString SokuteiPointText(const TcadBox& box, const TSokuteiMenobj& m, int i)
{
    const RkoteiSun& sp = box.SunPo;
    const double u = SokuteiUnitFactor(sp.TaniStyle[2]);
    return SokuteiZahyo_Mozi(m, i, SokuteiZahyoFormat(sp.Tanikazu[2]), SokuteiWriteScale(box) * u,
                             {sp.Skiten_za.x * u, sp.Skiten_za.y * u}, sp.Skiten_typ);
}

void SokuteiTaniHenkan(TcadBox& box)
{
    if (const TSokuteiMenobj* m = SokuteiMen(box))
        SokuteiResultTexts(*m, box.SunPo, box.SunPo.MoziRetu, box.SunPo.MoziRetu_a);
}

void SokuteizusinKakutei(TcadBox& box)
{
    const TSokuteiMenobj* m = SokuteiMen(box);
    // An outline of no area has no centroid: what the object still holds
    // belongs to an earlier outline, or is the drawing's origin.
    if (!m || !m->HasCentroid())
        return;
    try {
        box.TenGaibuAdd(m->Gentenx(), m->Genteny(), box.FPencol, 1, 0);
        box.TenGaibuAdd(m->xc2(), m->yc2(), box.FPencol, 1, 1);
        box.MoziGaibuAdd(m->xc2(), m->yc2(), 0, box.SunPo.MoziRetu, box.FMozi_No, 0);
    } catch (const RangeError&) {
        // A write group, layer or style the drawing cannot hold: what was
        // added stays one operation, the rest is left out.
    }
}

void Sokuteiza_hozon(TcadBox& box)
{
    const TSokuteiMenobj* m = SokuteiMen(box);
    if (!m)
        return;
    const auto& pts = m->MyMenData();
    // The texts are an operation of their own: one undo takes exactly them.
    bool first = true;
    for (int i = 0; i < static_cast<int>(pts.size()); ++i) {
        const RHachiData& p = pts[static_cast<size_t>(i)];
        const QString text = SokuteiPointText(box, *m, i);
        box.SunPo.MoziRetu = text;
        Rdata rec{};
        rec.ztyp = DrMozi;
        rec.typ = box.FPentyp;
        rec.col = box.FPencol;
        rec.glp = box.FWriteGrupe_No;
        rec.lay = box.FWriteReiya_No;
        rec.mx1 = rec.mx2 = p.x;
        rec.my1 = rec.my2 = p.y;
        rec.no = box.FMozi_No;
        if (!MoziSyuten_Keisan(box, p.x, p.y, 0, text, rec.mx2, rec.my2))
            return;
        try {
            box.MoziData_Add(rec, text, 0, first, *box.MyDraw1);
        } catch (const RangeError&) {
            return;
        }
        first = false;
    }
}

void SokuteiMenzatoru(TcadBox& box, QStringList& Mystr, bool kyoridata_han)
{
    if (const TSokuteiMenobj* m = MeasuringObject(box))
        SokuteiListLines(*m, box.SunPo, SokuteiWriteScale(box), kyoridata_han, Mystr);
}

void SokuteiMenzatoru2(TcadBox& box, QStringList& Mystr, uint8_t, double z_zahyo, int32_t _NO)
{
    if (const TSokuteiMenobj* m = MeasuringObject(box))
        SokuteiNumberedLines(*m, SokuteiWriteScale(box), z_zahyo, _NO, Mystr);
}

bool MoziSyuten_Keisan(TcadBox& box, double x, double y, double kakudo, const QString& text,
                       double& endX, double& endY)
{
    if (box.FMozi_No >= box.FMyMoziRetu.size())
        return false;
    const TextMeasure tm = MeasureText(box, text, box.FMyMoziRetu[box.FMozi_No], false);
    box.Mozid = tm.cross * 0.1;
    const double w = tm.length;
    if (std::fabs(AngleNormalize(kakudo)) < 1e-6) {
        endX = x + w;
        endY = y;
        return true;
    }
    const double a = kakudo * kDegToRad;
    endX = x + w * std::cos(a);
    endY = y + w * std::sin(a);
    return true;
}
