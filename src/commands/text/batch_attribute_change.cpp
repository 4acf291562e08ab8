/*
 * Changes the selected figures through a detour: both entry points copy the selection into
 * FCopydata and delete it from the drawing, edit the copies, then add them back in place.
 * TakeSelectionIntoCopyData, PutCopyDataBack and FinishBatch have to run in that order, because
 * the copy data is the sole carrier of the figures between deletion and return. All_ZokuSeiHen
 * edits records by the change codes and shifts the text ends; All_MoziHenKan edits the strings
 * that the records point to by index. Both redraw the touched text areas as they go.
 */
#include "commands/text/batch_attribute_change.h"

#include "canvas/canvas_services.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/text/text_preprocessor.h"
#include "canvas/text_extent.h"
#include "kernel/text/jtext_utils.h"

namespace {

// The struct default 200 matches neither these codes nor the ranges 0-19 and 0-50, so a code left
// at its default changes nothing.
constexpr uint8_t CodeCurrent = 250;
constexpr uint8_t CodeMarkOn = 251;
constexpr uint8_t CodeMarkOff = 252;
constexpr uint16_t MarkedWord = 70;

bool IsPenOrType(uint8_t code) { return code <= 19; }

// Null for a style number beyond the table. The callers then skip the redraw of that text's area,
// while its record or string stays changed.
const Rmoziretu2* StyleOf(const TcadBox& b, uint16_t no)
{
    return no < b.FMyMoziRetu.size() ? &b.FMyMoziRetu[no] : nullptr;
}

// The selection into the copy data, then deleted from the drawing as a new
// undo step. The journal is opened at the first deletion, so a selection
// that holds nothing leaves the previous operation undoable.
void TakeSelectionIntoCopyData(TcadBox& b)
{
    Tdrawinp& store = *b.MyDraw1;
    store.CopyData_cls();
    store.Copy_add(0, 0);
    // With an empty drawing there is nothing to delete, so no operation is begun and the previous
    // undo step stays.
    if (store.Fdata.empty())
        return;
    // Has to come before data_sakuzyo3, so that the deletion and the later adding back belong to
    // the same undo step.
    store.BeginOperation();
    b.Ring_Draw();
    b.Ring_Switch = true;
    store.data_sakuzyo3();
    b.services.redraw().Drawit(b, false, false);
}

// The copy data back where it came from, marked as the last selection, and
// the draw list rebuilt for the view.
void PutCopyDataBack(TcadBox& b, uint8_t kakikomi)
{
    Tdrawinp& store = *b.MyDraw1;
    // The write group and layer are handed over in each case; kakikomi tells whether they replace
    // the figures' own.
    store.Copy_Mainadd(0, 0, 0, 0, 0, 0, 0, 1, 1, kakikomi, b.FWriteGrupe_No, b.FWriteReiya_No,
                       false, FlgWasMarked, true, false);
    // Nothing was taken and nothing added: no operation to keep open.
    if (store.OperationPending())
        store.DropPendingOperation();
}

// Empties the copy data, so it may run only after PutCopyDataBack and after DrawChangedFigures,
// which both read it.
void FinishBatch(TcadBox& b)
{
    Tdrawinp& store = *b.MyDraw1;
    store.CopyData_cls();
    store.sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
}

// The changed lines, circles and points drawn at once in their own looks,
// as the selection is taken down.
void DrawChangedFigures(TcadBox& b)
{
    Tdrawinp& store = *b.MyDraw1;
    // Exactly one of the two canvases is non-null, according to the back end in use.
    const auto look = [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        for (int32_t i = store.FCopydata.Count() - 1; i >= 0; --i) {
            const Rdata& f = store.FCopydata[static_cast<size_t>(i)];
            if (f.ztyp == DrSen || f.ztyp == Dren || f.ztyp == DrTen)
                b.services.redraw().Zukei_Look(b, store.FCopydata, static_cast<size_t>(i), false,
                                               gdi, d2);
        }
    };
    b.FCanvas.Pen.Mode = platform::pmCopy;
    if (!b.FDi2D_han)
        look(&b.FCanvas, nullptr);
    else
        b.Direct2DPass([&](platform::Direct2DCanvas& d2) { look(nullptr, &d2); });
}

} // namespace

void RedrawAfterBatch(TcadBox& b)
{
    b.S_button = _M_button::none;
    // The overlays are drawn here only when Drawit reports false.
    if (!b.services.redraw().Drawit(b, false, false))
        b.RedrawOverlays(true);
    b.P_Switch = true;
    if (b.FRing_han == 1 || b.FRing_han == 2)
        b.Ring_Switch = true;
}

AttributeChangeCodes CurrentAttributeChangeCodes(const TcadBox& b)
{
    AttributeChangeCodes c;
    c.senCol = b.SunPo.SenColzokuHenNo;
    c.senTyp = b.SunPo.SentypzokuHenNo;
    c.tenCol = b.SunPo.TenColzokuHenNo;
    c.mozi = b.SunPo.MozizokuHenNo;
    c.currentPen = b.FPencol;
    c.currentType = b.FPentyp;
    return c;
}

void ApplyAttributeCodes(Rdata& f, const AttributeChangeCodes& c)
{
    switch (f.ztyp) {
    case DrSen:
    case Dren:
        // The pen code and the line type code are judged separately, so one can change while the
        // other stays. With senCol 250, currentPen 3 and senTyp 200, a line gets pen 3 and keeps
        // its type.
        if (IsPenOrType(c.senCol))
            f.col = c.senCol;
        else if (c.senCol == CodeCurrent)
            f.col = c.currentPen;
        else if (f.ztyp == DrSen && c.senCol == CodeMarkOn && f.sflg2 == 0)
            f.sflg2 = MarkedWord;
        else if (f.ztyp == DrSen && c.senCol == CodeMarkOff && f.sflg2 == MarkedWord)
            f.sflg2 = 0;
        if (IsPenOrType(c.senTyp))
            f.typ = c.senTyp;
        else if (c.senTyp == CodeCurrent)
            f.typ = c.currentType;
        break;
    case DrTen:
        if (IsPenOrType(c.tenCol))
            f.col = c.tenCol;
        // Runs after the point's own code and wins over it: tenCol 5 with senCol 250 and
        // currentPen 2 leaves the point with pen 2.
        if (c.senCol == CodeCurrent)
            f.col = c.currentPen;
        break;
    case DrMozi:
        if (c.mozi <= 50)
            f.no = c.mozi;
        break;
    default:
        break;
    }
}

void KeepTextPointOnRestyle(Rdata& t, double e2x, double e2y, uint8_t keep)
{
    // The old end is saved first, since the branches overwrite the fields it comes from. For a
    // base at 0, an old end at 10 and a new end at 14, keep 1 gives -2 to 12 (centre still 5),
    // keep 2 gives -4 to 10, and any other value gives 0 to 14.
    const double ex = t.mx2, ey = t.my2;
    if (keep == 1) {
        const double dx = (ex - e2x) / 2, dy = (ey - e2y) / 2;
        t.mx1 += dx;
        t.my1 += dy;
        t.mx2 = ex - dx;
        t.my2 = ey - dy;
    } else if (keep == 2) {
        t.mx1 += ex - e2x;
        t.my1 += ey - e2y;
    } else {
        t.mx2 = e2x;
        t.my2 = e2y;
    }
}

void Moziokosahen_Kiten(TcadBox& b, int32_t Index)
{
    Tdrawinp& store = *b.MyDraw1;
    if (Index < 0 || Index >= store.FCopydata.Count())
        return;
    Rdata& t = store.FCopydata[static_cast<size_t>(Index)];
    if (t.ztyp != DrMozi)
        return;
    // Measured on a copy, so that t still holds the old end point, which KeepTextPointOnRestyle
    // needs for the shift. When the measuring fails, t stays as it was.
    Rdata measured = t;
    if (!TextEndByStyle(b, measured, store.FDDStrList))
        return;
    KeepTextPointOnRestyle(t, measured.mx2, measured.my2, b.SunPo.MoziZokuseiKitenNo);
    store.FCopydata.touched(static_cast<size_t>(Index));
}

void All_ZokuSeiHen(TcadBox& b, bool kakikomiLay_hen)
{
    Tdrawinp& store = *b.MyDraw1;
    TakeSelectionIntoCopyData(b);
    const AttributeChangeCodes codes = CurrentAttributeChangeCodes(b);
    for (int32_t i = store.FCopydata.Count() - 1; i >= 0; --i) {
        Rdata& f = store.FCopydata[static_cast<size_t>(i)];
        ApplyAttributeCodes(f, codes);
        store.FCopydata.touched(static_cast<size_t>(i));
        if (f.ztyp != DrMozi)
            continue;
        // Needs the new style number already in the record, and has to precede the area redraw,
        // which takes its box from the moved ends.
        Moziokosahen_Kiten(b, i);
        if (const Rmoziretu2* st = StyleOf(b, f.no))
            b.MoziHani_Saisakuga(f.mx1 - 1, f.my1, f.mx2 + 1, f.my2, 0.1 * st->takasa, f.y_t,
                                 canvas::TextSlantOf(b, f));
    }
    DrawChangedFigures(b);
    PutCopyDataBack(b, kakikomiLay_hen ? 1 : b.SunPo.KakikomiLay);
    FinishBatch(b);
}

QString ReplacedTextString(const QString& t, const QString& _Maestr, const QString& _atoStr,
                           bool _MOkisa, bool _TcyuMozi, bool _ZenHan)
{
    QString r = _ZenHan ? t : ToFullWidth(t);
    r.replace(_Maestr, _atoStr, _MOkisa ? Qt::CaseSensitive : Qt::CaseInsensitive);
    // The length compared is that of the text before any widening. A text of 3 units against a
    // _Maestr of 2 comes back as t, neither replaced nor widened.
    if (!_TcyuMozi || t.size() == _Maestr.size())
        return r;
    return t;
}

void All_MoziHenKan(TcadBox& b, const QString& _Maestr, const QString& _atoStr, bool _MOkisa,
                    bool _TcyuMozi, bool _ZenHan)
{
    if (_Maestr.isEmpty() || _atoStr.isEmpty())
        return;
    Tdrawinp& store = *b.MyDraw1;
    TakeSelectionIntoCopyData(b);
    TMoziViewobj& view = canvas::MoziView(b);
    for (int32_t i = store.FCopydata.Count() - 1; i >= 0; --i) {
        const Rdata& f = store.FCopydata[static_cast<size_t>(i)];
        if (f.ztyp != DrMozi || f.s < 0 || f.s >= store.FDDStrList.size())
            continue;
        // A reference into the string list: the replacement is stored there at once, and the
        // record, which holds just the index, needs no change.
        QString& stored = store.FDDStrList[f.s];
        stored = ReplacedTextString(stored, _Maestr, _atoStr, _MOkisa, _TcyuMozi, _ZenHan);
        const Rmoziretu2* st = StyleOf(b, f.no);
        if (!st)
            continue;
        // The area's thickness lies across the writing direction: the style's width for a vertical
        // text, its height otherwise. When wh_check accepts the string, the sizes held by the view
        // replace those of the style.
        const bool vertical = f.y_t == YtVertical;
        double h = 0.11 * (vertical ? st->Haba : st->takasa);
        if (view.wh_check(stored, *st))
            h = 0.1 * (vertical ? view.FMoziw : view.FMozih);
        b.MoziHani_Saisakuga(f.mx1 - 1, f.my1, f.mx2 + 1, f.my2, h, f.y_t, canvas::TextSlantOf(b, f));
    }
    PutCopyDataBack(b, b.SunPo.KakikomiLay);
    b.Moziokosahen();
    FinishBatch(b);
}
