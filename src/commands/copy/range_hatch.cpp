#include "commands/copy/range_hatch.h"

#include "canvas/tcadbox.h"
#include "commands/copy/back_erase.h"
#include "commands/hatch/figure_fill.h"
#include "commands/hatch/hatch_boundary.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"

#include <QString>

#include <algorithm>

namespace {

// The shared body: the limit check, the pattern placed as the copy, the
// boundary from `boundary`, the clip and the add.
template <class Boundary>
void RangeHatch(TcadBox& box, const model::CopyPlacement& placement, bool joinOperation,
                int32_t most, int limitShown, Boundary&& boundary)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.FCopydata.empty())
        return;
    if (store.FCopydata.Count() > most) {
        box.Msg(QStringLiteral(u"図形線総数%1本以上は裏消去できません!").arg(limitShown));
        platform::ShowMessage(
            QStringLiteral(u"図形線総数%1本以上は範囲ﾊｯﾁは実行できません!").arg(limitShown));
        return;
    }
    THachiZuobj fill;
    box.Gamen_Msg(QStringLiteral(u" 計算中 "), false);
    // The pattern lies exactly where the copy would land, by the copy's own
    // placement rule.
    for (const Rdata& item : store.FCopydata) {
        if (item.ztyp != DrSen)
            continue;
        Rdata w = item;
        if (model::PlaceCopyItem(w, placement))
            fill.ZukeiSenAdd(w);
    }
    if (boundary(fill)) {
        fill.HaniSenKei(45, 5, 5, 1);
        if (!fill.MySenData.empty()) {
            // The pieces are their own operation, unless the caller began
            // one for them: the first added one begins it.
            if (!joinOperation)
                store.BeginOperation();
            box.Rdata_Draw2D(fill.MySenData);
        }
        store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu,
                             false);
    }
    // The end is told however it came out, on an empty drawing too: the
    // notice goes by itself, where " 計算中 " would stand until a redraw.
    box.CornerNotice(QStringLiteral(u" 完  了 "));
}

// The placement of the free copy's add: the axis angle of the panel, a
// mirrored copy turned about it. None without a position.
bool FreeCopyPlacement(const TcadBox& box, int heiko, double x0, double y0, double kx,
                       double ky, double kakudo, double b_x, double b_y,
                       model::CopyPlacement& out)
{
    if (x0 < -8900 && y0 < -8900)
        return false;
    const double z = box.SunPo.Zikukaku;
    out = model::MakeCopyPlacement(x0, y0, heiko, kx, ky,
                                   model::CopyTurnAngle(kakudo, z, b_x, b_y, true), z, b_x, b_y);
    return true;
}

} // namespace

void UrakesiHachi_Zikou(TcadBox& box, int heiko, double x0, double y0, double kx, double ky,
                        double kakudo, double b_x, double b_y)
{
    model::CopyPlacement placement;
    if (FreeCopyPlacement(box, heiko, x0, y0, kx, ky, kakudo, b_x, b_y, placement))
        UrakesiHachi_Zikou(box, placement);
}

void UrakesiHachi_Zikou2(TcadBox& box, int heiko, double x0, double y0, double kx, double ky,
                         double kakudo, double b_x, double b_y)
{
    model::CopyPlacement placement;
    if (FreeCopyPlacement(box, heiko, x0, y0, kx, ky, kakudo, b_x, b_y, placement))
        UrakesiHachi_Zikou2(box, placement);
}

void UrakesiHachi_Zikou(TcadBox& box, const model::CopyPlacement& placement, bool joinOperation)
{
    RangeHatch(box, placement, joinOperation, kMostRangeHatchItems, 20000,
               [&box](THachiZuobj& fill) {
                   const Tdrawinp& store = *box.MyDraw1;
                   if (store.Fdata.Count() == 0)
                       return false;
                   for (int32_t i = std::max(store.Fhihyo_count, 0); i < store.Fdata.Count();
                        ++i) {
                       const Rdata& f = store.Fdata[static_cast<size_t>(i)];
                       if ((f.ztyp == DrSen || f.ztyp == Dren) && f.flg != 1 &&
                           store.editable(f.glp, f.lay) && f.typ == box.SunPo.UraSenDelsenTyp &&
                           BackEraseColour(f.col, box.FSenUrakesicol))
                           fill.LeiyaSenAdd(f);
                   }
                   return true;
               });
}

void UrakesiHachi_Zikou2(TcadBox& box, const model::CopyPlacement& placement,
                         bool joinOperation)
{
    RangeHatch(box, placement, joinOperation, kMostHeldRangeHatchItems, 8000,
               [&box](THachiZuobj& fill) {
                   const auto* held = dynamic_cast<const THachiTenobj*>(box.MyHachiTen.get());
                   if (!held)
                       return true;
                   const RHHachiData& pts = held->MyhachiData();
                   for (size_t i = 1; i < pts.size(); ++i) {
                       if (!pts[i - 1].tunagi)
                           continue;
                       Rdata r{};
                       r.ztyp = DrSen;
                       r.typ = 1;
                       r.col = 1;
                       r.glp = box.FWriteGrupe_No;
                       r.lay = box.FWriteReiya_No;
                       r.x1 = pts[i - 1].x;
                       r.y1 = pts[i - 1].y;
                       r.x2 = pts[i].x;
                       r.y2 = pts[i].y;
                       fill.LeiyaSenAdd(r);
                   }
                   return true;
               });
}
