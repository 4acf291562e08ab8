/*
 * Cuts or extends two picked lines or arcs to where they meet, and runs the clicks that pick them.
 * A press is stored by Down, and the release handler reads the stored points and button from the
 * box, not its own arguments. CornerPicks_Up is shared by modes that differ in the functions and
 * texts of their CornerPicks; here the join is Treming_Zikou. The first pick is kept as index and
 * serial across clicks, because a deletion in between can shift the indices.
 */
#include "commands/line_edit/corner_commands.h"

#include "commands/line_edit/cut_at_intersections.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "commands/line_edit/line_pick.h"
#include "commands/line_edit/partial_delete.h"
#include "commands/trim/corner_object.h"
#include "commands/trim/trim_records.h"

#include <QStringLiteral>

#include <vector>

namespace {

// Paints figures out (background, wide enough to take the pick's
// highlight too) or in (their own pens and line types).
void PaintCornerFigures(TcadBox& box, const std::vector<Rdata>& figs, bool out)
{
    line_edit::OnEditCanvas(box, [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        for (const Rdata& f : figs)
            line_edit::PaintEditedFigure(box, f, out ? box.Color : box.Pen_color[f.col],
                                         out ? 6 : 1, out ? 1 : f.typ, gdi, d2);
    });
}

// Exact comparison without tolerance, so the smallest shift of a coordinate counts as a change.
// Only a's type is tested: both arguments must be of the same kind, which holds because each
// result is compared with the figure it was built from.
bool SameCornerGeometry(const Rdata& a, const Rdata& b)
{
    if (a.ztyp == DrSen)
        return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
    return a.ex1 == b.ex1 && a.ey1 == b.ey1 && a.r == b.r && a.henpei == b.henpei &&
           a.kaisikaku == b.kaisikaku && a.syurokaku == b.syurokaku && a.katamuki == b.katamuki;
}

void FeedCornerLine(Ttremingobj& obj, const Rdata& f, uint8_t ichi)
{
    obj.Seninput(f.x1, f.y1, f.x2, f.y2, f.typ, f.col, f.glp, f.lay, ichi);
}

void FeedCornerArc(Ttremingobj& obj, const Rdata& f, uint8_t ichi)
{
    obj.Eninput(f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku, f.katamuki, f.typ, f.col,
                f.glp, f.lay, ichi);
}

// Ends a join that changed something as well as one that did not. The index -100 names no figure,
// and Treming_Zikou's range test refuses it.
void EndCorner(TcadBox& box)
{
    box.DelsenNo = -100;
    box.DelsenNo2 = -100;
    Tdrawinp& store = *box.MyDraw1;
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
}

} // namespace

void Treming_Zikou(TcadBox& box, double X1, double Y1, double X2, double Y2)
{
    Tdrawinp& store = *box.MyDraw1;
    const int32_t count = store.Fdata.Count();
    const int32_t n1 = box.DelsenNo, n2 = box.DelsenNo2;
    if (n1 == n2 || n1 < 0 || n2 < 0 || n1 >= count || n2 >= count) return;
    const Rdata& r1 = store.Fdata[static_cast<size_t>(n1)];
    const Rdata& r2 = store.Fdata[static_cast<size_t>(n2)];
    if ((r1.ztyp != DrSen && r1.ztyp != Dren) || (r2.ztyp != DrSen && r2.ztyp != Dren)) return;
    if (!line_edit::BeginDirectEdit(box)) return;

    // A copy, since the reference r1 would not outlive the deletions below. It keeps the first
    // pick's attributes for a merged line, whichever of the two becomes A.
    const Rdata P = r1;
    // A is the figure of the higher index: deleting it first keeps B's
    // index valid.
    const bool firstIsA = n1 > n2;
    const int32_t ia = firstIsA ? n1 : n2, ib = firstIsA ? n2 : n1;
    // The click points follow their figures through the swap. With picks 3 then 8, A is figure 8
    // with (X2, Y2) and B is figure 3 with (X1, Y1); deleting 8 leaves 3 in place.
    const double pax = firstIsA ? X1 : X2, pay = firstIsA ? Y1 : Y2;
    const double pbx = firstIsA ? X2 : X1, pby = firstIsA ? Y2 : Y1;
    // Cleared before A and B are copied, so the copies carry no pick mark either.
    store.Fdata[static_cast<size_t>(ia)].flg = FlgNone;
    store.Fdata[static_cast<size_t>(ib)].flg = FlgNone;
    const Rdata A = store.Fdata[static_cast<size_t>(ia)];
    const Rdata B = store.Fdata[static_cast<size_t>(ib)];

    // The clicks go in as A's, then B's, while the mixed cases below feed the line first even when
    // it is B. The last argument tells whether the first click belongs to an arc.
    Ttremingobj obj(pax, pay, pbx, pby, 4 / box.Fbairitu, A.ztyp == Dren ? 1 : 0);
    std::vector<Rdata> results;
    if (A.ztyp == DrSen && B.ztyp == DrSen) {
        FeedCornerLine(obj, A, 0);
        FeedCornerLine(obj, B, 1);
        obj.KeisanSen();
        if (obj.FKekaTyp == Ttremingobj::kKekaKado) {
            results = {WithSenGeometry(A, obj.FKekasendata[0]),
                       WithSenGeometry(B, obj.FKekasendata[1])};
        } else if (obj.FKekaTyp == Ttremingobj::kKekaIttyokusen) {
            // One line replaces both figures. Type, colour, group and layer come from the first
            // pick, so the outcome does not depend on which figure is stored later.
            Rdata merged = WithSenGeometry(A, obj.FKekasendata[0]);
            merged.typ = P.typ;
            merged.col = P.col;
            merged.glp = P.glp;
            merged.lay = P.lay;
            results = {merged};
        }
    } else if (A.ztyp == DrSen) {
        // Both are fed at position 0 because line and arc results come back in separate arrays.
        FeedCornerLine(obj, A, 0);
        FeedCornerArc(obj, B, 0);
        obj.KeisanSenEn();
        results = {WithSenGeometry(A, obj.FKekasendata[0]), WithEnGeometry(B, obj.FKekaendata[0])};
    } else if (B.ztyp == DrSen) {
        FeedCornerLine(obj, B, 0);
        FeedCornerArc(obj, A, 0);
        obj.KeisanSenEn();
        results = {WithEnGeometry(A, obj.FKekaendata[0]), WithSenGeometry(B, obj.FKekasendata[0])};
    } else {
        FeedCornerArc(obj, A, 0);
        FeedCornerArc(obj, B, 1);
        obj.KeisanEnEn();
        results = {WithEnGeometry(A, obj.FKekaendata[0]), WithEnGeometry(B, obj.FKekaendata[1])};
    }

    // Every two-element result holds A's figure first and B's second, which this comparison relies
    // on. A merged line is a single element and so always counts as a change; a line pair with
    // neither result type leaves the list empty.
    const bool unchanged = results.empty() || (results.size() == 2 &&
                                                SameCornerGeometry(results[0], A) &&
                                                SameCornerGeometry(results[1], B));
    if (unchanged) {
        // Nothing to replace: the previous operation stays undoable. The
        // figures are drawn again in their own pens to end the highlight.
        PaintCornerFigures(box, {A, B}, true);
        PaintCornerFigures(box, {A, B}, false);
        EndCorner(box);
        return;
    }
    PaintCornerFigures(box, {A, B}, true);
    store.Dcls();
    store.data_del(ia);
    store.data_del(ib);
    for (const Rdata& r : results)
        store.cdata_add(r, 0);
    PaintCornerFigures(box, results, false);
    EndCorner(box);
}

// ---- The corner mode (dttreming) ----

void line_edit::CornerPicks_Up(TcadBox& box, const CornerPicks& picks)
{
    const _M_button b = box.S_button;
    if (b == _M_button::none)
        return;
    // The press position, so moving the mouse before the release does not shift the pick.
    const double x = box.Dstart.x, y = box.Dstart.y;
    if (box.FB_Switch == _Bswitch::_off) {
        switch (b) {
        case _M_button::L:
            if (picks.first(box, box.DelsenNo, x, y)) {
                box.DelsenSerial = box.MyDraw1->Fdata.serial(static_cast<size_t>(box.DelsenNo));
                box.FB_Switch = _Bswitch::on1;
                if (!picks.firstFound.isEmpty())
                    box.Msg(picks.firstFound);
            } else {
                box.DelsenNo = -100;
                if (!picks.firstMissed.isEmpty())
                    box.Msg(picks.firstMissed);
                box.S_button = _M_button::none;
            }
            return;
        case _M_button::R:
            if (picks.cut(box, box.DelsenNo, x, y)) {
                // Half the side of the box the cut takes out: 0.8 mm of the
                // screen at any zoom.
                const double d = 0.8 / box.Fbairitu;
                // At a zoom of 2, d is 0.4, and a click at x = 100 cuts out 99.6 to 100.4.
                Sen_Bubunkesi(box, 1, x + d, y + d, x - d, y - d);
            } else {
                box.DelsenNo = -100;
                box.S_button = _M_button::none;
            }
            return;
        case _M_button::SL:
            // The mode stays in its first step whatever this does; its return value carries no
            // information.
            Senkotensetu_Zikou(box, 1, x, y);
            box.S_button = _M_button::none;
            return;
        default:
            return;
        }
    }
    // Other buttons do nothing in the second step, and the first pick stays.
    if (box.FB_Switch != _Bswitch::on1 || b != _M_button::L)
        return;
    // A deletion in between (a cut run from the drag menu) may have moved
    // another figure into the first pick's slot: that one must not be
    // joined.
    if (!StillPicked(box, box.DelsenNo, box.DelsenSerial)) {
        box.DelsenNo = -100;
        box.DelsenNo2 = -100;
        box.FB_Switch = _Bswitch::_off;
        box.S_button = _M_button::none;
        return;
    }
    // Hitting the first figure again is treated like a miss: the step remains, so another click
    // can still choose the second figure.
    if (!picks.second(box, box.DelsenNo2, box.Dold.x, box.Dold.y) ||
        box.DelsenNo2 == box.DelsenNo) {
        box.DelsenNo2 = -100;
        box.S_button = _M_button::none;
        return;
    }
    picks.join(box, box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y);
    box.FB_Switch = _Bswitch::_off;
    box.FKomand_ichi = picks.position;
}

void Treming_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    line_edit::CornerPress_Down(box, Shift, X, Y);
}

void Treming_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dttreming, X, Y)) {
        // With no button pending, the coming release returns at once and picks nothing.
        box.S_button = _M_button::none;
        return;
    }
    if (box.FB_Switch == _Bswitch::on1)
        box.Msg(QStringLiteral(u"2線目指示    [左クリック（2線目）]"));
    else
        box.Msg(QStringLiteral(u"1線目指示    [左クリック（1線目）：右クリック（線切断）]"));
}

void Treming_Up(TcadBox& box, ShiftState, double, double)
{
    // These lambdas capture nothing, as CornerPicks holds plain function pointers; the box
    // therefore comes in as a parameter.
    const auto marked = [](TcadBox& b, int32_t& No, double x, double y) {
        return Sen_Hit(b, No, true, x, y);
    };
    const auto unmarked = [](TcadBox& b, int32_t& No, double x, double y) {
        return Sen_Hit(b, No, false, x, y);
    };
    const line_edit::CornerPicks picks{marked, marked, unmarked, Treming_Zikou, 47,
                                       QStringLiteral(u"1線目ヒット"),
                                       QStringLiteral(u"線がありません")};
    line_edit::CornerPicks_Up(box, picks);
}
