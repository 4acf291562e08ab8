/*
 * Gathers the marked figures of editable layers, has a TTenHaniobj or a local converter work out
 * new records from them, then paints those records straight onto FCanvas and adds them to the
 * store. Limits and empty results are settled before an operation is opened, so a refused or
 * fruitless run leaves the previous one undoable. Points, circles and wall lines open the
 * operation through a flag on the first record added; stock copies and conversions call
 * BeginOperation themselves. After direct painting the draw list is rebuilt for the current view.
 */
#include "commands/line_edit/range_actions.h"

#include "canvas/slots/copy_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "commands/trim/range_points_object.h"
#include "kernel/geometry/points.h"
#include "platform/message_box.h"

#include <QStringLiteral>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// More stock items than this are refused: each point gets a whole copy.
constexpr int32_t kMaxStockItems = 199;

// Shared by both refusals, the one for computed points and the one for stock copies; the string is
// built on the first call and then handed out by reference.
const QString& TooManyResultsText()
{
    static const QString s = QStringLiteral(u"配置数が1000000を超えるため実行できません!");
    return s;
}

// The pen colour of a point marker, as the redraw gives it.
TColor RangeMarkColour(const TcadBox& box)
{
    // The special pen codes must be caught before the default case, which uses FPencol directly as
    // an index into Pen_color. Code 200 takes box.Color as it is, without XorPenColor.
    switch (box.FPencol) {
    case 100: return box.XorPenColor(box.FSentakucol);
    case 200: return box.Color;
    case 20:
    case 220: return box.XorPenColor(box.FSentakucol3);
    default: return box.XorPenColor(box.Pen_color[box.FPencol]);
    }
}

void RangeFullRedraw(TcadBox& box)
{
    // The overlays are redrawn here only when Drawit returns false.
    if (!box.services.redraw().Drawit(box, false, false))
        box.RedrawOverlays(true);
}

void RangeRebuildDrawList(TcadBox& box)
{
    box.MyDraw1->sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu,
                                false);
}

// Every marked figure of an editable layer whose kind `take` accepts, from
// the first walked figure on, in drawing order.
template <class Take>
void RangeCollect(TcadBox& box, TTenHaniobj& obj, Take take)
{
    Tdrawinp& store = *box.MyDraw1;
    const int32_t count = store.Fdata.Count();
    for (int32_t i = std::max<int32_t>(store.Fhihyo_count, 0); i < count; ++i) {
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        // The range tests on group and layer come first, so editable() is only asked about numbers
        // up to 15.
        if (f.flg != FlgMarked || f.glp > 15 || f.lay > 15 || !store.editable(f.glp, f.lay))
            continue;
        if (take(f))
            obj.Add(f);
    }
}

// The stock copy at every point, all in one operation; false when refused.
void PlaceStockAtPoints(TcadBox& box, const TRRData& points)
{
    Tdrawinp& store = *box.MyDraw1;
    RkoteiSun& sp = box.SunPo;
    // The count is read after Clip_Get, which fills FCopydata. Scale, angle and direction mode in
    // SunPo are then overwritten, so settings left from an earlier copy do not reach these copies;
    // they stay overwritten even when the placement is refused.
    box.services.copy().Clip_Get(box, 1.0, 0);
    sp.b_x = 1;
    sp.b_y = 1;
    sp.H_kakudo = 0;
    sp.HeikoEncyoku = 0;
    const int32_t items = store.FCopydata.Count();
    if (items == 0) {
        RangeRebuildDrawList(box);
        return;
    }
    if (items > kMaxStockItems) {
        store.CopyData_cls();
        platform::ShowMessage(QStringLiteral(u"ｽﾄｯｸﾃﾞｰﾀｰ数が200以上有ると実行できません!"));
        return;
    }
    // The cast comes before the multiplication, so the product is formed in size_t and not in 32
    // bits. What counts is items times points: 150 items at 10 points make 1500 results.
    if (static_cast<std::size_t>(items) * points.size() > kMaxRangeResults) {
        store.CopyData_cls();
        platform::ShowMessage(TooManyResultsText());
        return;
    }
    // Opened only after both refusals are past; from here on every copy belongs to this one
    // operation.
    store.BeginOperation();
    // H_kakudo was set to 0 above, so the copies are turned by Zikukaku alone.
    const double w = AngleNormalize(sp.H_kakudo + sp.Zikukaku);
    for (const Rdata& p : points)
        store.Copy_Mainadd(p.tx1, p.ty1, sp.HeikoEncyoku, 0, 0, w, 0, sp.b_x, sp.b_y,
                           sp.KakikomiLay, box.FWriteGrupe_No, box.FWriteReiya_No, false, 0,
                           false, false);
    store.CopyData_cls();
    box.S_button = _M_button::none;
    RangeFullRedraw(box);
}

} // namespace

void Tenhaniziko(TcadBox& box)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.Count() == 0)
        return;
    TTenHaniobj obj;
    RangeCollect(box, obj, [](const Rdata& f) { return f.ztyp == DrSen || f.ztyp == Dren; });
    obj.KeiSan();
    // Tested before anything is painted or stored, so a refusal leaves drawing and canvas as they
    // were.
    if (obj.TooMany()) {
        platform::ShowMessage(TooManyResultsText());
        return;
    }
    const TRRData& out = obj.TenData();
    // Setting 2 means stock: the computed records serve only as positions and are not added
    // themselves. Without a position no operation is opened.
    if (obj.Ten_en() == 2) {
        if (!out.empty()) {
            PlaceStockAtPoints(box, out);
            return;
        }
        RangeRebuildDrawList(box);
        return;
    }
    platform::GdiCanvas& gdi = box.FCanvas;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Rdata& r = out[i];
        // Only the first record carries 1, which starts the operation; a 1 on a later record would
        // split the results over several undo steps.
        const uint8_t fresh = i == 0 ? 1 : 0;
        gdi.Pen.Mode = platform::pmCopy;
        if (r.ztyp == DrTen) {
            // The solid marker of a close zoom is filled in the mark's own colour.
            gdi.Pen.Color = RangeMarkColour(box);
            box.Tend(r.tx1, r.ty1, box.FPencol, gdi);
            box.Ten_Add2(store, r.tx1, r.ty1, 0, 0, fresh);
        } else {
            gdi.Pen.Color = box.XorPenColor(box.Pen_color[box.FPencol]);
            gdi.Pen.Style = platform::psSolid;
            gdi.Pen.Width = 1;
            box.Arcd2(r.ex1, r.ey1, r.r, 1, 0, 0, 0, box.FPentyp, gdi);
            box.EnData_Add2(store, r.ex1, r.ey1, r.r, 1, 0, 0, 0, 0, 0, 0, fresh);
        }
    }
    RangeRebuildDrawList(box);
}

void Wsenziko(TcadBox& box)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.Count() == 0)
        return;
    TTenHaniobj obj;
    // The mask keeps the index within 0 to 15: group 16 would read entry 0.
    obj.setscale(box.FGrupe_Scale[box.FWriteGrupe_No & 15]);
    RangeCollect(box, obj, [](const Rdata& f) { return f.ztyp == DrSen; });
    obj.KeiSan2();

    platform::GdiCanvas& gdi = box.FCanvas;
    gdi.Pen.Mode = platform::pmCopy;
    gdi.Pen.Width = 1;
    gdi.Pen.Color = box.XorPenColor(box.Pen_color[box.FPencol]);
    gdi.Pen.Style = platform::psSolid;
    gdi.Brush.Style = platform::bsClear;
    // A flag and not the loop index, because records that are not lines are skipped: if record 0
    // were skipped, an index test would never mark a start of the operation.
    bool first = true;
    for (const Rdata& r : obj.TenData()) {
        if (r.ztyp != DrSen)
            continue;
        box.SenTos(r.x1, r.y1, r.x2, r.y2, box.FPentyp, gdi);
        box.SenData_cAdd(store, first ? 1 : 0, r.x1, r.y1, r.x2, r.y2);
        first = false;
    }
    RangeRebuildDrawList(box);
    // Reached also when no wall line came out, but not for an empty drawing, which returns at the
    // top.
    box.All_Esc(false);
}

namespace {

// The converted record of a selected point or circle, or false when the
// conversion type leaves the figure as it is.
bool PointCircleConverted(const TcadBox& box, uint8_t p_typ, const Rdata& src, Rdata& out)
{
    // The set radius is used without its sign, and 0 becomes 0.2: -3 gives 3.
    const double setR = std::fabs(box.SunPo.tentoen_r) == 0 ? 0.2 : std::fabs(box.SunPo.tentoen_r);
    const double setHenpei = box.SunPo.tentoen_henpei;
    out = Rdata{};
    out.col = src.col;
    out.glp = src.glp;
    out.lay = src.lay;
    out.UndoTyp = src.UndoTyp;
    if (src.ztyp == DrTen) {
        out.ztyp = Dren;
        out.typ = 1;
        out.ex1 = src.tx1;
        out.ey1 = src.ty1;
        out.r = setR;
        // A point has no flattening to fall back on, so a setting of 0 becomes 1; for a circle, 0
        // keeps the source's own value.
        out.henpei = setHenpei == 0 ? 1 : setHenpei;
        return true;
    }
    if (src.ztyp != Dren || p_typ < 1 || p_typ > 3)
        return false;
    if (p_typ == 1) {
        out.ztyp = DrTen;
        out.typ = 1;
        out.tx1 = src.ex1;
        out.ty1 = src.ey1;
        return true;
    }
    // Type 3 uses the setting with its sign: radius 5 with -2 gives 3, and with -5 gives 0, which
    // is refused below.
    const double r = p_typ == 2 ? setR : src.r + box.SunPo.tentoen_r;
    // A circle shrunk to nothing or less is no circle: it stays as it was.
    if (!(r > 0))
        return false;
    out.ztyp = Dren;
    // Type 2 sets line type 1, type 3 keeps the source's. Both keep the angles and the tilt, so an
    // arc stays an arc.
    out.typ = p_typ == 2 ? 1 : src.typ;
    out.ex1 = src.ex1;
    out.ey1 = src.ey1;
    out.r = r;
    out.henpei = setHenpei == 0 ? src.henpei : setHenpei;
    out.kaisikaku = src.kaisikaku;
    out.syurokaku = src.syurokaku;
    out.katamuki = src.katamuki;
    return true;
}

} // namespace

void tentoen_hen(TcadBox& box, uint8_t p_typ)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.Count() == 0)
        return;
    // The conversion works on its own list: copy data a command left behind
    // is no part of the selection.
    std::vector<int32_t> sources;
    // Full copies, since the sources are deleted before the results are painted and stored.
    std::vector<Rdata> converted;
    const int32_t count = store.Fdata.Count();
    for (int32_t i = 0; i < count; ++i) {
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (f.flg != FlgMarked || f.glp > 15 || f.lay > 15 || !store.editable(f.glp, f.lay))
            continue;
        Rdata out;
        if (!PointCircleConverted(box, p_typ, f, out))
            continue; // figures the type does not convert stay where they are
        sources.push_back(i);
        out.flg = 10;
        converted.push_back(out);
    }
    if (sources.empty())
        return;

    store.BeginOperation();
    // Deletion and additions follow a single BeginOperation, so one undo brings the sources back
    // and removes the results. The indices in `sources` hold only until this call.
    store.data_sakuzyo(sources);
    box.Ring_Draw();
    box.Ring_Switch = true;
    // Redrawn between deletion and painting: the sources leave the screen first, and the results
    // are then painted over the fresh picture.
    RangeFullRedraw(box);

    platform::GdiCanvas& gdi = box.FCanvas;
    for (const Rdata& r : converted) {
        gdi.Pen.Mode = platform::pmCopy;
        gdi.Pen.Width = 1;
        gdi.Pen.Style = platform::psSolid;
        if (r.ztyp == DrTen) {
            // RangeMarkColour reads box.FPencol, so the record's pen is lent to it for the call
            // and the user's pen is put back at once.
            const uint8_t saved = box.FPencol;
            box.FPencol = r.col;
            gdi.Pen.Color = RangeMarkColour(box);
            box.FPencol = saved;
            box.Tend(r.tx1, r.ty1, r.col, gdi);
        } else {
            gdi.Pen.Color = box.XorPenColor(box.Pen_color[r.col]);
            box.Arcd2(r.ex1, r.ey1, r.r, r.henpei, r.kaisikaku, r.syurokaku, r.katamuki, r.typ,
                      gdi);
        }
        store.cdata_add(r);
    }
    RangeRebuildDrawList(box);
}
