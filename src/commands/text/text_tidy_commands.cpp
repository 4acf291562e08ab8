#include "commands/text/text_tidy_commands.h"

#include "commands/text/batch_attribute_change.h"
#include "commands/text/text_pick_band.h"

#include "canvas/canvas_services.h"
#include "canvas/slots/text_slots.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/text_appenders.h"
#include "platform/message_box.h"

#include <functional>

namespace {

// How wide a band along its base line takes a collected text off the
// screen.
enum class TidyEraseBand : uint8_t {
    SizeAndATenth,   // (size + 1) x 0.1, the size of the suffix or the style
    SizeTimes011,    // size x 0.11
    StyleHeight,     // the style height x 0.1
};

// What draws the new texts as they are committed.
enum class TidyTextDrawer : uint8_t {
    BackEndInUse,     // Mozito_2d
    Gdi,              // Mozi on the canvas
    Direct2DText,     // Mozidd when the canvas draws with Direct2D, else Mozi
    Direct2DFigure,   // MoziZukei2d when the canvas draws with Direct2D, else Mozi
};

struct TidyFrameRow {
    TidyEraseBand band;
    TidyTextDrawer drawer;
    bool fullRefresh;     // else the draw list is rebuilt for the view
    bool dropEmpty;       // an item whose string became empty is not added back
    bool fromFirstFigure; // the walk goes down to figure 0, not Fhihyo_count
};

constexpr TidyFrameRow kTidyAlignRow{TidyEraseBand::SizeAndATenth, TidyTextDrawer::BackEndInUse,
                                     false, false, false};
constexpr TidyFrameRow kTidyTurnRow{TidyEraseBand::StyleHeight, TidyTextDrawer::Gdi, false,
                                    false, false};
constexpr TidyFrameRow kTidyConvertRow{TidyEraseBand::SizeTimes011, TidyTextDrawer::Direct2DText,
                                       false, false, true};
constexpr TidyFrameRow kTidyReplaceRow{TidyEraseBand::StyleHeight, TidyTextDrawer::Gdi, true,
                                       true, false};
constexpr TidyFrameRow kTidySheetRow{TidyEraseBand::StyleHeight, TidyTextDrawer::Direct2DFigure,
                                     true, true, false};
constexpr TidyFrameRow kTidyBatchEditRow{TidyEraseBand::StyleHeight, TidyTextDrawer::Gdi, true,
                                         true, false};

// The tidy object of a command run: the write group and layer, its scale,
// the canvas's styles.
TStrSeiriobj TidyObjectFor(const TcadBox& b)
{
    return TStrSeiriobj(b.FWriteGrupe_No, b.FWriteReiya_No,
                        b.FGrupe_Scale[static_cast<size_t>(b.FWriteGrupe_No & 15)],
                        b.FMyMoziRetu, b.FMozi_No);
}

// A marked text on an editable layer, with a string the drawing holds.
bool IsSelectedTidyText(const Tdrawinp& store, const Rdata& f)
{
    return f.ztyp == DrMozi && f.flg == FlgMarked && f.glp <= 15 && f.lay <= 15 &&
           store.editable(f.glp, f.lay) && f.s >= 0 && f.s < store.FStrList.size();
}

// The batch edit's "*[" filter: a text that starts with "*", or holds "*["
// before its first ":".
bool PassesStarBracketFilter(const QString& s)
{
    if (s.startsWith(u'*'))
        return true;
    const qsizetype mark = s.indexOf(QStringLiteral("*["));
    const qsizetype colon = s.indexOf(u':');
    return mark >= 0 && colon >= 0 && mark < colon;
}

using TidyTextFilter = std::function<bool(const QString&)>;

// The texts the frame would take, from the last figure down.
std::vector<int32_t> SelectedTidyTexts(const TcadBox& b, bool fromFirstFigure,
                                       const TidyTextFilter& accept)
{
    const Tdrawinp& store = *b.MyDraw1;
    std::vector<int32_t> found;
    const int32_t lowest = fromFirstFigure ? 0 : std::max(store.Fhihyo_count, 0);
    for (int32_t i = store.Fdata.Count() - 1; i >= lowest; --i) {
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (IsSelectedTidyText(store, f) && (!accept || accept(store.FStrList[f.s])))
            found.push_back(i);
    }
    return found;
}

double TidyEraseWidth(TcadBox& b, const Rdata& f, TidyEraseBand band)
{
    if (f.no >= b.FMyMoziRetu.size())
        return 0;
    switch (band) {
    case TidyEraseBand::SizeAndATenth:
        return TextBandHeight(b, f, TextBand::CharacterExact) + 0.1;
    case TidyEraseBand::SizeTimes011:
        return TextBandHeight(b, f, TextBand::CharacterExact) * 1.1;
    default:
        return TextBandHeight(b, f, TextBand::Style);
    }
}

// Takes the text's image off the screen: a band of the background colour
// along its base line.
void EraseTidyText(TcadBox& b, const Rdata& f, double w)
{
    platform::GdiCanvas& g = b.FCanvas;
    g.Pen.Mode = platform::pmCopy;
    g.Pen.Style = platform::psSolid;
    g.Pen.Width = 1;
    g.Pen.Color = b.Color;
    g.Brush.Style = platform::bsSolid;
    g.Brush.Color = b.Color;
    b.HabaSenPolygond(f.y_t, f.mx1, f.my1, f.mx2, f.my2, w);
}

// Adds the items back, each drawn at once with the row's drawer.
void CommitTidyItems(TcadBox& b, const TStrSeiriobj& obj, const TidyFrameRow& row)
{
    Tdrawinp& store = *b.MyDraw1;
    using Drawer = std::function<void(const Rdata&)>;
    const auto commitAll = [&](const Drawer& draw) {
        for (const Rmoziko& item : obj.KekaData) {
            if (row.dropEmpty && item.str.isEmpty())
                continue;
            MoziKeka_Touroku(b, item);
            if (draw)
                draw(store.Fdata[static_cast<size_t>(store.Fdata.Count() - 1)]);
        }
    };
    b.FCanvas.Pen.Mode = platform::pmCopy;
    if (row.drawer == TidyTextDrawer::BackEndInUse) {
        commitAll([&](const Rdata& t) {
            b.Mozito_2d(t.mx1, t.my1, t.mx2, t.my2, t.kakudo, t.no, t.s, t.y_t, 0,
                        canvas::TextSlantOf(b, t));
        });
    } else if (row.drawer == TidyTextDrawer::Gdi || !b.FDi2D_han) {
        commitAll([&](const Rdata& t) {
            b.Mozi(t.mx1, t.my1, t.mx2, t.my2, t.kakudo, t.no, t.s, t.y_t, 0, b.FCanvas,
                   canvas::TextSlantOf(b, t));
        });
    } else {
        const bool asText = row.drawer == TidyTextDrawer::Direct2DText;
        const bool drawn = b.Direct2DPass([&](platform::Direct2DCanvas& d2) {
            commitAll([&](const Rdata& t) {
                if (asText)
                    b.Mozidd(t.mx1, t.my1, t.mx2, t.my2, t.kakudo, t.no, t.s, t.y_t, 0, d2,
                             canvas::TextSlantOf(b, t));
                else
                    b.MoziZukei2d(t.mx1, t.my1, t.mx2, t.my2, t.kakudo, t.no, t.s, t.y_t, 0, d2,
                                  canvas::TextSlantOf(b, t));
            });
        });
        // Without Direct2D the items go in all the same, undrawn: the screen
        // update that follows shows them.
        if (!drawn)
            commitAll({});
    }
}

// The frame every tidy command runs: the selected texts (those `accept`
// lets through) out of the drawing into the object, `operation` on them,
// the items back as new unmarked texts, as one undo step; then the screen.
// Returns false when the drawing held no figure and nothing was done.
bool RunTidyFrame(TcadBox& b, const TidyFrameRow& row,
                  const std::function<void(TStrSeiriobj&)>& operation,
                  const TidyTextFilter& accept = {})
{
    Tdrawinp& store = *b.MyDraw1;
    TStrSeiriobj obj = TidyObjectFor(b);
    // The journal is emptied at the first deletion only: with no text
    // selected the previous operation stays undoable.
    store.BeginOperation();
    if (store.Fdata.empty()) {
        store.DropPendingOperation();
        return false;
    }
    for (const int32_t i : SelectedTidyTexts(b, row.fromFirstFigure, accept)) {
        Rdata f = store.Fdata[static_cast<size_t>(i)];
        const QString stored = store.FStrList[f.s];
        EraseTidyText(b, f, TidyEraseWidth(b, f, row.band));
        f.flg = 0;
        obj.Add(f, stored);
        store.data_del(i);
    }
    operation(obj);
    CommitTidyItems(b, obj, row);
    if (store.OperationPending())
        store.DropPendingOperation();
    if (row.fullRefresh) {
        b.Moziokosahen();
        RedrawAfterBatch(b);
    } else {
        store.sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
    }
    return true;
}

} // namespace

bool CalculationSheetOffered(TcadBox& b)
{
    static const TextSlots defaults;
    return b.services.text().Tprogcalc_calc.target_type() !=
           defaults.Tprogcalc_calc.target_type();
}

void MoziKeka_Touroku(TcadBox& b, const Rmoziko& Item)
{
    Rdata rec{};
    rec.ztyp = DrMozi;
    rec.mx1 = Item.mx1;
    rec.my1 = Item.my1;
    rec.mx2 = Item.mx2;
    rec.my2 = Item.my2;
    rec.kakudo = Item.kakudo;
    rec.typ = Item.typ;
    rec.col = Item.col;
    rec.glp = Item.glp;
    rec.lay = Item.lay;
    rec.flg = Item.flg;
    rec.Pflg = Item.Pflg;
    rec.UndoTyp = Item.UndoTyp;
    rec.y_t = Item.y_t;
    rec.mflg1 = Item.mflg1;
    rec.no = Item.No;
    StoreText(*b.MyDraw1, rec, Item.str, false, false);
}

void MoziSeiretuKei(TcadBox& b)
{
    if (b.MyDraw1->Fdata.empty())
        return;
    b.Ring_Draw();
    b.Ring_Switch = true;
    RunTidyFrame(b, kTidyAlignRow, [](TStrSeiriobj& o) { o.Keisan(); });
}

void MoziKaitenSeiri(TcadBox& b)
{
    RunTidyFrame(b, kTidyTurnRow, [](TStrSeiriobj& o) { o.KaitenKeisan(); });
}

void HankZenSeiri(TcadBox& b, uint8_t _ZenHan, int _ketano, int _kiritype, const QString& _siki,
                  int _mkiten, int _mozi_han)
{
    RunTidyFrame(b, kTidyConvertRow, [&](TStrSeiriobj& o) {
        o.HankzenKeisan(_ZenHan, _ketano, _kiritype, _siki, _mkiten, _mozi_han);
    });
}

void MoziikatuHenkanSeiri(TcadBox& b, const QStringList& _Memostr)
{
    RunTidyFrame(b, kTidyReplaceRow, [&](TStrSeiriobj& o) { o.StrIkatuHenkanKeisan(_Memostr); });
}

void progMozi_keisanSeiri(TcadBox& b, int _ketesu, int _marume)
{
    // No sheet to run, or a Direct2D canvas asked for where there is none:
    // the texts are not touched at all.
    if (!CalculationSheetOffered(b))
        return;
    if (b.FDi2D_han && !platform::Direct2DCanvas::Supported())
        return;
    const CalculationSheet sheet = [&b](const QStringList& lines, int ketasu, int marume,
                                        SheetResult& out) {
        return b.services.text().Tprogcalc_calc(lines, ketasu, marume, out.lines, out.ng);
    };
    bool ng = false;
    RunTidyFrame(b, kTidySheetRow,
                 [&](TStrSeiriobj& o) { ng = o.Prog_Keisan(_ketesu, _marume, sheet); });
    if (ng)
        platform::ShowMessage(QString::fromUtf16(kSheetNgMessage));
}

bool Mozi_ikkatusyusei_yomu(TcadBox& b, QStringList& _Memostr, bool _chk)
{
    Tdrawinp& store = *b.MyDraw1;
    TStrSeiriobj obj = TidyObjectFor(b);
    // The writing that follows changes the texts; until then the previous
    // operation stays undoable, also when the user cancels the edit.
    store.BeginOperation();
    b.SunPo.Ikatusyusei_chk = _chk;
    if (store.Fdata.empty())
        return false;
    TidyTextFilter accept;
    if (_chk)
        accept = PassesStarBracketFilter;
    for (const int32_t i : SelectedTidyTexts(b, false, accept)) {
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        obj.Add(f, store.FStrList[f.s]);
    }
    if (obj.KekaData.empty())
        return false;
    obj.StrIkatuyomu(_Memostr);
    return !_Memostr.isEmpty();
}

void Mozi_ikkatusyusei_haku(TcadBox& b, const QStringList& _Memostr)
{
    TidyTextFilter accept;
    if (b.SunPo.Ikatusyusei_chk)
        accept = PassesStarBracketFilter;
    // Each line goes back onto the text it was read from: a list shorter
    // than the texts cannot say which text a missing line meant, so nothing
    // is taken out at all.
    const size_t texts = SelectedTidyTexts(b, false, accept).size();
    if (static_cast<size_t>(_Memostr.size()) < texts) {
        b.Gamen_Msg(QStringLiteral("行数が足りません "), false);
        return;
    }
    // The frame opens the operation the reading opened once more: the same
    // step, and a writing without a reading stays out of the step before.
    RunTidyFrame(
        b, kTidyBatchEditRow, [&](TStrSeiriobj& o) { o.StrIkatuhaku(_Memostr); }, accept);
}

void copydata_mozikaiten(TcadBox& b)
{
    Tdrawinp& store = *b.MyDraw1;
    TStrSeiriobj obj = TidyObjectFor(b);
    if (store.FCopydata.empty())
        return;
    for (int32_t i = 0; i < store.FCopydata.Count(); ++i) {
        Rdata& f = store.FCopydata[static_cast<size_t>(i)];
        if (f.ztyp != DrMozi)
            continue;
        // The object's own Add makes the item; only its geometry, style
        // and string matter to the turn.
        obj.KekaData.clear();
        obj.Add(f, store.FDDStrList.value(f.s));
        obj.KaitenKeisan_str(obj.KekaData.back(), b.SunPo.b_x, b.SunPo.b_y);
        f.mx1 = obj.Kekakaistr.mx1;
        f.my1 = obj.Kekakaistr.my1;
        f.mx2 = obj.Kekakaistr.mx2;
        f.my2 = obj.Kekakaistr.my2;
        f.kakudo = obj.Kekakaistr.kakudo;
        store.FCopydata.touched(static_cast<size_t>(i));
    }
    RedrawAfterBatch(b);
}
