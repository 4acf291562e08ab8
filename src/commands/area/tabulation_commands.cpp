#include "commands/area/tabulation_commands.h"

#include "canvas/tcadbox.h"
#include "commands/area/result_table_handover.h"
#include "commands/area/tabulation_object.h"
#include "commands/draw/point_input.h"
#include "commands/select/range_modes.h"
#include "commands/text/text_tidy_commands.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// More selected figures than this are refused.
constexpr int kTabulationMaxSelected = 2000;
// A circle whose flattening differs from 1 by more than this is an ellipse.
constexpr double kTabulationEllipseFlattening = 0.01;

bool TabulationSelected(const Tdrawinp& store, const Rdata& d)
{
    return d.flg == FlgMarked && d.glp <= 15 && d.lay <= 15 && store.editable(d.glp, d.lay);
}

// The selected figures from the first one the commands walk, in order.
template <class Fn>
void ForEachSelected(Tdrawinp& store, Fn&& fn)
{
    for (int32_t i = std::max(store.Fhihyo_count, 0); i < store.Fdata.Count(); ++i) {
        const Rdata& d = store.Fdata[static_cast<size_t>(i)];
        if (TabulationSelected(store, d) && !fn(d))
            return;
    }
}

bool HoldsResults(uint8_t kind) { return kind == KaberyouKajyu || kind == KaberyouHensin; }

TKaberyouobj NewTabulation(TcadBox& box, uint8_t kind)
{
    return TKaberyouobj(box.FWriteGrupe_No, box.FWriteReiya_No, box.FMyMoziRetu, box.FMozi_No,
                        box.FGrupe_Scale[box.FWriteGrupe_No & 15], kind);
}

// A result text drawn at once, in copy mode in the current pen's screen
// colour and the current text style.
void KaberyouMozi_Draw(TcadBox& box, const QString& text, double x1, double y1, double x2,
                       double y2, double kakudo)
{
    CopyPen(box, box.Pen_color[box.FPencol]);
    box.Mozi2(x1, y1, x2, y2, kakudo, text, 0, 0, box.FCanvas);
}

// A result text into the drawing, joining the output's operation; the view
// rebuild that follows puts it into the list of figures to draw.
void WriteResultText(TcadBox& box, const Rmoziko& m)
{
    if (m.str.isEmpty())
        return;
    KaberyouMozi_Draw(box, m.str, m.mx1, m.my1, m.mx2, m.my2, m.kakudo);
    Rmoziko t = m;
    t.typ = 1;
    t.col = 1;
    t.glp = box.FWriteGrupe_No;
    t.lay = box.FWriteReiya_No;
    MoziKeka_Touroku(box, t);
}

// A point figure at a result, shown at once where it lies in view and the
// zoom lets points show, by the canvas's own drawing of new figures.
void WriteResultPoint(TcadBox& box, double x, double y)
{
    box.Ten_Add(*box.MyDraw1, x, y);
    const bool inView = x >= box.left_x && x <= box.Right_x && y >= box.left_y && y <= box.Right_y;
    if (inView && (box.FDothyouzi || box.Fbairitu > 0.6))
        box.Zukei_RedrawFrom(0);
}

// Hands the table over, shows the new figures with the next redraw and
// ends: the placement starts from the table's origin.
void HandOverTable(TcadBox& box, std::span<const Rdata> table, const QStringList& strings,
              TablePen pen)
{
    HandResultTable(box, table, strings, pen);
    box.MyDraw1->sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu,
                                false);
    box.P_Switch = true;
}

} // namespace

bool Kaberyou_Hozon(TcadBox& box, uint8_t _type)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty())
        return false;

    int count = 0;
    bool ellipse = false;
    ForEachSelected(store, [&](const Rdata& d) {
        if (d.ztyp == Dren && std::fabs(d.henpei - 1) > kTabulationEllipseFlattening) {
            ellipse = true;
            return false;
        }
        ++count;
        return true;
    });
    if (ellipse) {
        platform::MessageDlg(QStringLiteral(u"楕円データーは計算ができません！\r\n\r\n"
                                            u"楕円データーを非選択して再計算をしてください。"),
                             platform::MsgKind::Confirmation, platform::MbOK);
        Hani_Esc(box, false);
        return false;
    }
    if (count == 0) {
        Hani_Esc(box, false);
        return false;
    }
    if (count > kTabulationMaxSelected) {
        platform::MessageDlg(QStringLiteral(u"計算不可能！\r\n\r\n"
                                            u"選択線ﾃﾞ-ﾀ-総数を2000以下に変更してください。"),
                             platform::MsgKind::Confirmation, platform::MbOK);
        Hani_Esc(box, false);
        return false;
    }

    TKaberyouobj o = NewTabulation(box, _type);
    ForEachSelected(store, [&](const Rdata& d) {
        o.input(d);
        return true;
    });
    // The selection is taken down now, while the canvas is still in its
    // range mode; the placement follows.
    Hani_Esc(box, false);

    // What this command adds is undone as one step, with the placed table.
    BeginResultOutput(box);
    const uint8_t g = box.FWriteGrupe_No, l = box.FWriteReiya_No;
    const bool results = HoldsResults(_type);
    if (results)
        o.HyouSakuZu(g, l, store.FStrList);
    for (size_t j = 0; j < o.Data.size(); ++j) {
        const RKabeRyouData& e = o.Data[j];
        if (results && j < 2)
            WriteResultPoint(box, e.Lstr.mx1, e.Lstr.my1);
        WriteResultText(box, e.Lstr);
        WriteResultText(box, e.bairituStr);
    }
    if (results) {
        // Their table is not placed.
        HandOverTable(box, {}, {}, TablePen::Current);
        return true;
    }
    o.HyouSakuZu(g, l, store.FStrList);
    // The length table's samples show the line types and pens.
    HandOverTable(box, o.HyouData, o.HyouStrData,
             _type == KaberyouSenEn ? TablePen::Own : TablePen::Current);
    return true;
}

bool KaberyouHyou_Hozon(TcadBox& box, uint8_t _type, const QStringList& _StrList)
{
    TKaberyouobj o = NewTabulation(box, _type);
    // The bulk text table is written in the style of its own settings.
    if (_type == KaberyouIkkatu)
        o.Str_No = MemoSettei.memo_moziNo;
    BeginResultOutput(box);
    o.HyouSakuZu(box.FWriteGrupe_No, box.FWriteReiya_No, _StrList);
    Hani_Esc(box, false);
    HandOverTable(box, o.HyouData, o.HyouStrData, TablePen::Current);
    return true;
}

bool KeisanKakutei(TcadBox& box, bool hensinritu)
{
    box.SunPo.HeikoEncyoku = 0;
    const bool done = Kaberyou_Hozon(box, hensinritu ? KaberyouHensin : KaberyouKajyu);
    box.FButonType = done ? dtcopyMenseki : dtHani;
    return done;
}
