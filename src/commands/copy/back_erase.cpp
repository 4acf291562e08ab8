#include "commands/copy/back_erase.h"

#include "canvas/tcadbox.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/range_clip.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"

#include <QString>

#include <algorithm>
#include <array>

BackEraseOutline UrakesiOutline(std::span<const Rdata> copyData,
                                const model::CopyPlacement& placement, uint8_t lineType,
                                _ColBan colours)
{
    BackEraseOutline out;
    for (const Rdata& item : copyData) {
        if (item.typ != lineType || !BackEraseColour(item.col, colours))
            continue;
        ++out.items;
        if (item.ztyp != DrSen && item.ztyp != Dren)
            continue;
        // Placed by the very rule the copy is added with, so the outline
        // lies exactly under the copy whatever the constraint, axis angle,
        // mirror or stretch marks.
        Rdata w = item;
        if (!model::PlaceCopyItem(w, placement))
            continue;
        if (w.ztyp == DrSen) {
            out.edges.push_back({w.x1, w.y1, w.x2, w.y2, w.col});
            continue;
        }
        std::array<Tpointdbl, 37> pts{};
        ArcDivide(pts, w.ex1, w.ey1, w.r, w.henpei, w.kaisikaku, w.syurokaku, w.katamuki);
        for (size_t i = 1; i < pts.size(); ++i)
            out.edges.push_back({pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y, 0});
    }
    return out;
}

BackEraseCuts UrakesiCuts(const Tdrawinp& store, std::span<const TpointDblDbl2> outline,
                          bool keepWhole, bool allLineTypes, int32_t picked1, int32_t picked2)
{
    BackEraseCuts out;
    if (outline.empty())
        return out;
    const int32_t n = store.Fdata.Count();
    for (int32_t i = std::max(store.Fhihyo_count, 0); i < n; ++i) {
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (f.ztyp != DrSen && f.ztyp != DrTen)
            continue;
        if (!store.editable(f.glp, f.lay))
            continue;
        const bool point = f.ztyp == DrTen;
        if (!point && !allLineTypes && f.typ != 1)
            continue;
        const double x1 = point ? f.tx1 : f.x1, y1 = point ? f.ty1 : f.y1;
        const double x2 = point ? f.tx1 : f.x2, y2 = point ? f.ty1 : f.y2;
        const bool picked = i == picked1 || i == picked2;
        double ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0, dx = 0, dy = 0;
        const int32_t r = SegArcClipPolygon(outline, x1, y1, x2, y2, ax, ay, bx, by, cx, cy, dx,
                                            dy, keepWhole ? 1 : 0, picked ? 1 : 0);
        if (r < 0)
            continue;
        out.cut.push_back(i);
        auto piece = [&](double sx, double sy, double ex, double ey) {
            Rdata p = f;
            if (point) {
                p.tx1 = sx;
                p.ty1 = sy;
            } else {
                p.x1 = sx;
                p.y1 = sy;
                p.x2 = ex;
                p.y2 = ey;
            }
            out.pieces.push_back(p);
        };
        if (r >= 1)
            piece(ax, ay, bx, by);
        if (r == 2)
            piece(cx, cy, dx, dy);
    }
    return out;
}

namespace {

// The drawing cut under the outline, on the screen at once.
void CutUnderBackEraseOutline(TcadBox& box, const BackEraseOutline& outline)
{
    Tdrawinp& store = *box.MyDraw1;
    const BackEraseCuts cuts = UrakesiCuts(store, outline.edges, box.SunPo.BoxnaiHan,
                                           box.FHorakuHanDel, box.DelsenNo, box.DelsenNo2);

    // The screen follows the drawing at once, on the control's own canvas:
    // the cut figures erased by drawing them again with the XOR pen, the
    // pieces drawn in their colours.
    platform::GdiCanvas& gdi = box.FCanvas;
    gdi.Pen.Style = platform::psSolid;
    for (auto it = cuts.cut.rbegin(); it != cuts.cut.rend(); ++it) {
        const Rdata f = store.Fdata[static_cast<size_t>(*it)];
        gdi.Pen.Mode = platform::pmXor;
        gdi.Pen.Color = box.XorPenColor(box.Pen_color[f.col]);
        gdi.Pen.Width = 1;
        if (f.ztyp == DrTen)
            box.Tend(f.tx1, f.ty1, f.col, gdi);
        else
            box.SenTos(f.x1, f.y1, f.x2, f.y2, f.typ, gdi);
        store.data_del(*it);
    }
    gdi.Pen.Mode = platform::pmCopy;
    for (const Rdata& p : cuts.pieces) {
        gdi.Pen.Color = box.Pen_color[p.col];
        gdi.Pen.Width = 1;
        if (p.ztyp == DrTen)
            box.Tend(p.tx1, p.ty1, p.col, gdi);
        else
            box.SenTos(p.x1, p.y1, p.x2, p.y2, p.typ, gdi);
        store.cdata_add(p, 0);
    }
    box.Ring_Draw();
    box.Ring_Switch = true;
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
}

} // namespace

void SenUrakesi_Zikou(TcadBox& box, int heiko, double x0, double y0, double kx, double ky,
                      double kakudo, double b_x, double b_y)
{
    const double z = box.SunPo.Zikukaku;
    SenUrakesi_Zikou(box, model::MakeCopyPlacement(x0, y0, heiko, kx, ky,
                                                   model::CopyTurnAngle(kakudo, z, b_x, b_y, true),
                                                   z, b_x, b_y));
}

void SenUrakesi_Zikou(TcadBox& box, const model::CopyPlacement& placement, bool joinOperation)
{
    Tdrawinp& store = *box.MyDraw1;
    // Begun before any check: the copy the caller adds next must never
    // join an older operation, whether or not anything is cut here.
    if (!joinOperation)
        store.BeginOperation();
    if (store.FCopydata.empty())
        return;
    if (store.FCopydata.Count() > kMostBackEraseItems) {
        platform::ShowMessage(QStringLiteral(u"図形線総数300本以上は裏消は実行できません!"));
        return;
    }
    box.Gamen_Msg(QStringLiteral(u" 計算中 "), false);
    const BackEraseOutline outline = UrakesiOutline(
        {store.FCopydata.begin(), store.FCopydata.end()}, placement, box.SunPo.UraSenDelsenTyp,
        box.FSenUrakesicol);
    if (outline.items != 0 && store.Fdata.Count() != 0)
        CutUnderBackEraseOutline(box, outline);
    // The end is told however it came out, a copy with no outline line of
    // the chosen colours too: the notice goes by itself, where " 計算中 "
    // would stand until the next redraw.
    box.CornerNotice(QStringLiteral(u" 終  了 "));
}

