/*
 * Cuts a clicked line at its nearest crossings. The press stores the point and arms the cut, the
 * release runs it at that stored point, and a move that the drag menu claims disarms it. The cut
 * itself picks the line, collects the figures that may cut it from the view's draw list, and lets
 * TSennakanukiobj work out the pieces. The store is touched only once the pieces are known to
 * differ from the line, so the earlier exits leave the drawing as it was.
 */
#include "commands/line_edit/cut_between_crossings.h"

#include "canvas/shapes.h"
#include "canvas/tcadbox.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "commands/trim/cut_out_object.h"
#include "snap/aperture_pick.h"

#include <QStringLiteral>

namespace {

// The tests run from the picked line's own look to the erase filter to the solid-only rule. With
// FNakaZokuMusi 3 and a picked line of type 1, pen 2, a cutter of type 1, pen 2 fails the first
// test, type 1, pen 5 can pass them all, and type 2, pen 5 fails the last.
bool NakanukiAccepts(const TcadBox& box, const Rdata& picked, const Rdata& f, int kindMember)
{
    const uint8_t sw = box.FNakaZokuMusi;
    if ((sw == 1 || sw == 3) && f.typ == picked.typ && f.col == picked.col)
        return false;
    if (!box.SunPo.SyoukyoTyp.test(kindMember))
        return false;
    if (!box.SyoukyoCol_Check(f.col, f.typ))
        return false;
    return !((sw == 2 || sw == 3) && f.typ != 1);
}

// Exactly one of gdi and d2 is expected to be set; gdi is read only when d2 is null.
void DrawNakanukiPieces(TcadBox& box, const TRRData& pieces, platform::GdiCanvas* gdi,
                        platform::Direct2DCanvas* d2)
{
    platform::TPen& pen = d2 ? d2->Pen : gdi->Pen;
    pen.Mode = platform::pmCopy;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    for (const Rdata& p : pieces) {
        // Slanted pieces come with the repaint of the line's region.
        if (!line_edit::LineAlongAxis(p))
            continue;
        pen.Color = box.XorPenColor(box.Pen_color[p.col]);
        if (d2)
            box.SenTos2d(p.x1, p.y1, p.x2, p.y2, p.typ, *d2);
        else
            box.SenTos(p.x1, p.y1, p.x2, p.y2, p.typ, *gdi);
    }
}

} // namespace

void Sennakanuki_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    line_edit::DecodeButton(box, Shift);
    if (box.S_button == _M_button::L || box.S_button == _M_button::R) {
        box.FB_Switch = _Bswitch::on1;
        box.Dstart = {X, Y};
        box.Dold = {X, Y};
    }
}

void Sennakanuki_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtSennakanuki, X, Y)) {
        // The drag belongs to the menu: its release cuts nothing.
        box.FB_Switch = _Bswitch::_off;
        // The button is cleared too, because DecodeButton leaves the old one standing when it
        // meets a press it does not know.
        box.S_button = _M_button::none;
        return;
    }
    if (box.FB_Switch == _Bswitch::_off)
        box.Msg(QStringLiteral(
            u"線指示　[左クリック-線クリック部分*線残し　右クリック-線クリック部分*線中抜き]"));
}

void Sennakanuki_Up(TcadBox& box, ShiftState, double, double)
{
    if ((box.S_button != _M_button::L && box.S_button != _M_button::R) ||
        box.FB_Switch != _Bswitch::on1)
        return;
    // DelsenNo goes in by reference and receives the index of the picked line, or -1 on a miss.
    Sennakanuki_Zikou(box, box.DelsenNo, box.S_button == _M_button::R ? 1 : 0, box.Dstart.x,
                      box.Dstart.y);
    box.FB_Switch = _Bswitch::_off;
}

bool Sennakanuki_Zikou(TcadBox& box, int32_t& No, uint8_t LR, double x, double y)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty())
        return false;
    if (box.FDi2D_han) {
        box.FCanvas.Pen.Mode = platform::pmCopy;
        if (!platform::Direct2DCanvas::Supported())
            return false;
    }
    // Lines only, whatever their pen or line type.
    snap::PickRules rules;
    rules.lines = true;
    const auto hit = snap::PickFigure(store, x, y, 4 / box.Fbairitu, rules);
    if (!hit) {
        No = -1;
        return false;
    }
    No = hit->index;
    const int32_t index = No;
    const Rdata P = store.Fdata[static_cast<size_t>(index)];
    TSennakanukiobj cut(x, y, P, LR);
    // From here on a false result still leaves No at the picked line, so No alone does not tell
    // whether a cut was made.
    if (!cut.Hantei())
        return false;

    line_edit::ForEachEditableDrawn(store, [&](const Rdata& f, int32_t i) {
        // The picked line is in the draw list as well and must not count as its own cutter.
        if (i == index)
            return;
        if (f.ztyp == DrSen) {
            if (NakanukiAccepts(box, P, f, SakSen))
                cut.Add(f);
        } else if (f.ztyp == Dren) {
            if (canvas::ArcMayShow(box, f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku,
                                   f.katamuki) &&
                NakanukiAccepts(box, P, f, SakEn))
                cut.Add(f);
        }
    });
    // Needs the complete set of cutters, so it runs after the walk over the draw list.
    cut.KeiSan();
    TRRData pieces = cut.NSenData();
    for (Rdata& p : pieces)
        p.flg = FlgNone;
    // The line as it was (no cutter on a left click, the whole line kept on
    // a right one): nothing to do, the previous operation stays undoable.
    if (pieces.size() == 1 && line_edit::SameSegment(pieces[0], P))
        return false;

    box.SenHani_Saisakuga(P.x1, P.y1, P.x2, P.y2);
    // Opened before the deletion and the additions, so that one undo brings back the line and
    // takes away its pieces.
    store.BeginOperation();
    // After this the index no longer stands for the picked line; the steps below work from the
    // pieces alone.
    store.data_del(index);
    for (const Rdata& p : pieces)
        store.cdata_add(p, 0);
    if (box.FDi2D_han)
        box.Direct2DPass(
            [&](platform::Direct2DCanvas& d2) { DrawNakanukiPieces(box, pieces, nullptr, &d2); });
    else
        DrawNakanukiPieces(box, pieces, &box.FCanvas, nullptr);
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
    return true;
}
