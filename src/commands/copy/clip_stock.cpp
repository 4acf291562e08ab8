#include "commands/copy/clip_stock.h"

#include "canvas/member_preview.h"
#include "canvas/slots/copy_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "model/clipboard_transfer.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"

#include <QSet>

#include <cmath>
#include <vector>

namespace {

// The reading option code split into its digits.
struct ReadOptions {
    int d1 = 1, d2 = 1, d3 = 0, d4 = 0;
    int scale = 0; // d5 d6 as a number
};

ReadOptions SplitReadCode(int32_t typ)
{
    if (typ < 100000)
        typ = 110000;
    const QString digits = QString::number(typ).left(6);
    auto d = [&digits](int i) { return digits.at(i).digitValue(); };
    ReadOptions o;
    o.d1 = d(0);
    o.d2 = d(1);
    o.d3 = d(2);
    o.d4 = d(3);
    o.scale = d(4) * 10 + d(5);
    return o;
}

// The colour and line-type digits on one line, circle or point.
void ApplyPenDigits(Rdata& r, const ReadOptions& o)
{
    const auto colour = static_cast<uint8_t>(o.d3 + 1);
    const auto lineType = static_cast<uint8_t>(o.d4 + 1);
    if (r.ztyp == DrSen || r.ztyp == Dren) {
        if (o.d1 == 2 || o.d1 == 4)
            r.col = colour;
        if (o.d1 == 3 || o.d1 == 4)
            r.typ = lineType;
    } else if (r.ztyp == DrTen) {
        if (o.d1 == 2 || o.d1 == 4)
            r.col = colour;
    }
}

// Every text of the copy data given its source style's size suffix, each
// string once.
void AppendStyleSuffixes(Tdrawinp& store, const TRRmoziretu2& sourceStyles)
{
    QSet<int32_t> done;
    for (const Rdata& r : store.FCopydata) {
        if (!r.isText() || r.s < 0 || r.s >= store.FDDStrList.size() || r.no >= TextStyleCount ||
            done.contains(r.s))
            continue;
        done.insert(r.s);
        store.FDDStrList[r.s] += StyleSizeSuffix(sourceStyles[r.no]);
    }
}

void SayNoStock(TcadBox& box)
{
    box.services.prompt().Gamen_Msg(box, QStringLiteral(u"クリップボードに図形がありません"), false);
}

// The stock as read: its header in `stock`, its records and texts checked
// and taken out, before anything of the canvas changes. False when there is
// nothing to take (no stock, a damaged one, an unreachable clipboard); `none`
// tells the first apart.
bool ReadStock(TcadBox& box, TDDGObject& stock, std::vector<Rdata>& records, QStringList& texts,
               bool& none)
{
    none = false;
    try {
        stock.DataOutput(box.FMyMoziRetu, box.Fstock_no);
    } catch (const model::StockReadError&) {
        return false;
    } catch (const platform::ClipboardError&) {
        return false;
    }
    if (stock.Data_kazu() <= 0) {
        none = true;
        return false;
    }
    platform::ByteReader rd = stock.M().Reader();
    records.resize(static_cast<size_t>(stock.Data_kazu()));
    for (Rdata& r : records)
        if (!model::ReadRdataImage(rd, r))
            return false;
    // What the figures keep of their files becomes the drawing's.
    model::AdoptKeptEntries(box.MyDraw1->FKept, stock.keptValues(), records);
    return model::ReadStockStrings(rd, texts);
}

// No stock: the copy data empty at base point (0, 0), the angle and factors
// kept, the user told.
void TakeNoStock(TcadBox& box)
{
    box.MyDraw1->CopyData_cls();
    box.MyDraw1->FDDStrList.clear();
    box.Dstart = {0, 0};
    box.P_Switch = true;
    SayNoStock(box);
}

// The stock read and its header taken: base point (0, 0), the stock's angle
// and factors, the copy data emptied for its records. False when there is
// nothing to take: with no stock the copy data is left empty; a damaged
// stock or an unreachable clipboard leaves everything as it was.
bool TakeStock(TcadBox& box, TDDGObject& stock, std::vector<Rdata>& records, QStringList& texts)
{
    bool none = false;
    if (!ReadStock(box, stock, records, texts, none)) {
        if (none)
            TakeNoStock(box);
        else
            SayNoStock(box);
        return false;
    }
    box.Dstart = {0, 0};
    box.SunPo.H_kakudo = stock.kakudo();
    box.SunPo.b_x = stock.Bai_x();
    box.SunPo.b_y = stock.Bai_y();
    box.P_Switch = true;
    box.MyDraw1->CopyData_cls();
    box.MyDraw1->FDDStrList.clear();
    return true;
}


// The copy data's figures at the write group's scale, and its texts' ends.
void FinishRead(TcadBox& box)
{
    box.MyDraw1->ScaleCopydata_Hen(box.FWriteGrupe_No, box.SunPo.KakikomiLay, box.MaeGrupe_Scale,
                                   box.FGrupe_Scale);
    box.Moziokosahen_copydata();
}

// A style value scaled and rounded, halves to even; a height or width of 0
// becomes 1. False when it does not fit a style.
bool ScaledStyleValue(double v, double factor, bool atLeastOne, int32_t lo, int32_t hi,
                      int32_t& out)
{
    int64_t n = 0;
    if (!TryRound(v * factor, n) || n < lo || n > hi)
        return false;
    out = atLeastOne && n == 0 ? 1 : static_cast<int32_t>(n);
    return true;
}

} // namespace

void Clip_Copy(TcadBox& box, platform::Clipboard& clipboard)
{
    model::CopyDataToStock(*box.MyDraw1, box, clipboard);
}

void Clip_buzai_Copy(TcadBox& box, platform::Clipboard& clipboard)
{
    const auto* member = dynamic_cast<const MemberPreviewObject*>(box.MyBuzai.get());
    if (!member)
        return;
    const std::span<const Rdata> figure = member->BuzaiData();
    if (figure.empty())
        return;
    TDDGObject stock(clipboard);
    const double angle = AngleNormalize(box.SunPo.H_kakudo + box.SunPo.Zikukaku);
    const auto count = static_cast<int32_t>(figure.size());
    for (const Rdata& src : figure) {
        Rdata r; // every field not set below stays 0
        r.ztyp = src.ztyp;
        r.typ = src.ztyp == DrTen ? 0 : box.FPentyp;
        r.col = box.FPencol;
        r.glp = box.FWriteGrupe_No;
        r.lay = box.FWriteReiya_No;
        switch (src.ztyp) {
        case DrSen:
            r.x1 = src.x1, r.y1 = src.y1, r.x2 = src.x2, r.y2 = src.y2;
            r.sflg2 = src.sflg2;
            break;
        case Dren:
            r.ex1 = src.ex1, r.ey1 = src.ey1, r.r = src.r;
            r.kaisikaku = src.kaisikaku, r.syurokaku = src.syurokaku;
            r.katamuki = src.katamuki, r.henpei = src.henpei;
            break;
        case DrTen:
            r.tx1 = src.tx1, r.ty1 = src.ty1;
            break;
        case DrMozi:
            r.mx1 = src.mx1, r.my1 = src.my1, r.mx2 = src.mx2, r.my2 = src.my2;
            r.kakudo = src.kakudo, r.s = src.s, r.no = src.no, r.y_t = src.y_t;
            r.futosa = 1;
            r.f_no = 1;
            break;
        // No member figure holds another kind: one would go out without
        // its position.
        default: continue;
        }
        stock.DataInput(r, count, box.Kold.x, box.Kold.y, angle, box.SunPo.b_x, box.SunPo.b_y,
                        box.FGrupe_Scale, box.FMyMoziRetu);
    }
    const QStringList texts = member->BStrData();
    if (!texts.isEmpty())
        stock.SList() = texts;
    stock.CopyToClipBoad(box.Fstock_no);
}

void Clip_Get(TcadBox& box, double _Mozi_bai, int32_t _Typ, platform::Clipboard& clipboard)
{
    const ReadOptions o = SplitReadCode(_Typ);
    TDDGObject stock(clipboard);
    std::vector<Rdata> records;
    QStringList texts;
    if (!TakeStock(box, stock, records, texts))
        return;
    Tdrawinp& store = *box.MyDraw1;
    int32_t sNO = 0;
    for (Rdata r : records) {
        if (r.isText() && (r.s < 0 || r.s >= texts.size()))
            continue; // a text without its string
        if (r.isText())
            Moziichisize_henkan(box, o.d2, o.scale, _Mozi_bai, sNO, stock.Mymoziretu(), r,
                                box.FMyMoziRetu);
        else
            ApplyPenDigits(r, o);
        store.Copydata_add(r, 200);
    }
    box.MaeGrupe_Scale = stock.MaeGrupe_Scale();
    store.FDDStrList = texts;
    if (o.d2 == 3)
        AppendStyleSuffixes(store, stock.Mymoziretu());
    if (o.scale == 0)
        FinishRead(box);
    else
        box.Moziokosahen_copydata(); // the figures keep their source paper size
}

void Ryzukei_Get(TcadBox& box, const QString& SelectFileName, uint8_t, uint8_t, int32_t _Typ)
{
    const ReadOptions o = SplitReadCode(_Typ);
    FigureFileContents file;
    const bool read = box.services.copy().Zukei_Open(box, SelectFileName, box.FMyMoziRetu, file);
    // Everything the file holds is checked before the copy data changes; a
    // scale that cannot convert makes the whole file unreadable.
    if (!read || !std::isfinite(file.Scale) || file.Scale <= 0) {
        platform::ShowMessage(QStringLiteral(u"図形ファイルを読めません\n%1").arg(SelectFileName));
        return;
    }
    std::vector<Rdata> records;
    records.reserve(file.Zu_Data.size());
    for (const Rdata& r : file.Zu_Data)
        if (model::StockRecordAcceptable(r, file.SList.size()))
            records.push_back(r);

    Tdrawinp& store = *box.MyDraw1;
    model::AdoptKeptEntries(store.FKept, file.kept, records);
    store.CopyData_cls();
    int32_t sNO = 0;
    for (Rdata r : records) {
        if (r.isText())
            Moziichisize_henkan(box, o.d2, o.scale + 1, 1.0, sNO, file.Mymoziretu, r,
                                box.FMyMoziRetu);
        else
            ApplyPenDigits(r, o);
        r.flg = 0;
        store.Copydata_add(r, 200);
    }
    store.FDDStrList = file.SList;
    box.MaeGrupe_Scale.fill(file.Scale);
    if (o.d2 == 3)
        AppendStyleSuffixes(store, file.Mymoziretu);
    FinishRead(box);
}

void Moziichisize_henkan(TcadBox& box, int32_t _SetNo, int32_t, double _mozisize_hen_bai,
                         int32_t& sNO, std::span<const Rmoziretu2> hozonmoziretu, Rdata& datav,
                         std::span<Rmoziretu2> genmoziretu)
{
    if (!datav.isText())
        return;
    Tdrawinp& store = *box.MyDraw1;
    if (sNO == 0) {
        store.Mnogoto_kazu_kei(-1);
        ++sNO;
    }
    if (_SetNo != 1)
        return;
    const size_t i = datav.no;
    if (i >= hozonmoziretu.size() || i >= genmoziretu.size() || genmoziretu.size() < 61)
        return;
    const Rmoziretu2& src = hozonmoziretu[i];
    int32_t h = 0, w = 0, p = 0;
    if (!ScaledStyleValue(src.takasa, _mozisize_hen_bai, true, 0, 65535, h) ||
        !ScaledStyleValue(src.Haba, _mozisize_hen_bai, true, 0, 65535, w) ||
        !ScaledStyleValue(src.Pitch, _mozisize_hen_bai, false, -32768, 32767, p))
        return; // no style can hold these values
    auto& counts = store.Monokaku_kazu;
    const auto same = [&](const Rmoziretu2& m) {
        return m.takasa == h && m.Haba == w && m.Pitch == p;
    };
    if (same(genmoziretu[i])) {
        ++counts[i];
        return;
    }
    for (size_t n = 1; n <= 60; ++n) {
        const bool inUse = counts[n] > 0;
        if (inUse && !same(genmoziretu[n]))
            continue;
        if (!inUse) {
            genmoziretu[n].takasa = static_cast<uint16_t>(h);
            genmoziretu[n].Haba = static_cast<uint16_t>(w);
            genmoziretu[n].Pitch = static_cast<int16_t>(p);
        }
        datav.no = static_cast<uint8_t>(n);
        ++counts[n];
        return;
    }
}

void Clip_Scale_hen(TcadBox& box, platform::Clipboard& clipboard)
{
    box.All_Esc(false);
    box.FButonType = dtCopyTazuMen;
    TDDGObject stock(clipboard);
    std::vector<Rdata> records;
    QStringList texts;
    if (!TakeStock(box, stock, records, texts))
        return;
    Tdrawinp& store = *box.MyDraw1;
    for (Rdata r : records) {
        if (r.isText()) {
            if (r.s < 0 || r.s >= texts.size())
                continue;
            // Style 0 has no place in the stock's map: it stays 0.
            if (r.no >= 1 && r.no <= 60)
                r.no = static_cast<uint8_t>(stock.MoziBanHen(r.no));
        }
        store.Copydata_add(r, 200);
    }
    store.FDDStrList = texts;
    FinishRead(box);
}
