#include "model/clipboard_transfer.h"

#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "model/program_records.h"
#include "model/tdrawinp.h"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

namespace model {

namespace {

bool IsStockKind(ZuDrawType k)
{
    return k == DrSen || k == DrMozi || k == Dren || k == DrTen || k == Drsankaku;
}

// Everything a stock block holds, checked.
struct ParsedStock {
    double kakudo = 0, bai_x = 0, bai_y = 0;
    TRRG_Scale scales{};
    TRRmoziretu2 styles{};
    size_t headerSize = 0; // where the first record starts
    std::vector<Rdata> records;
    QStringList strings;
    FigureKeptTable kept; // what the records keep, which their `kept` names
};

[[noreturn]] void Damaged(const char* what) { throw StockReadError(std::string("clipboard stock: ") + what); }

ParsedStock ParseStock(QByteArrayView block)
{
    platform::ByteReader rd(block);
    ParsedStock p;
    const int32_t n = rd.i32();
    p.kakudo = rd.f64();
    p.bai_x = rd.f64();
    p.bai_y = rd.f64();
    for (double& s : p.scales)
        s = rd.f64();
    for (Rmoziretu2& m : p.styles)
        if (!ReadStyleFields(rd, m, ReadCountedString))
            break;
    if (!rd.ok())
        Damaged("the block ends before its style table is complete");
    p.headerSize = rd.pos();

    // The records and the string count must be there in full before any of
    // them is believed. The platform may hand over a block longer than what
    // was written, so bytes after the strings are no damage.
    if (n < 0)
        Damaged("negative record count");
    if (static_cast<uint64_t>(n) * RdataImageSize + 4 > rd.remaining())
        Damaged("the block ends before its records");
    std::vector<Rdata> read;
    read.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        Rdata r;
        if (!ReadRdataImage(rd, r))
            Damaged("the block ends inside a record");
        read.push_back(r);
    }
    if (!ReadStockStrings(rd, p.strings))
        Damaged("damaged string section");
    // A block of kept values cut short is read as none: the figures come
    // as the program's own.
    ReadKeptEntries(rd, p.kept, read);

    // Each record is checked exactly as a record of a native file is; then
    // the stock's own rules: only the kinds a stock is written with, a
    // text's string and style must exist. A record that fails is left out,
    // the others stay.
    const qsizetype stringCount = p.strings.size();
    for (Rdata r : read) {
        if (!StockRecordAcceptable(r, stringCount))
            continue;
        r.flg = 0; // a stock never carries marks
        r.Pflg = 0;
        p.records.push_back(r);
    }
    return p;
}

} // namespace

void MakeRelative(Rdata& r, double bx, double by)
{
    switch (r.ztyp) {
    case DrSen:
    case Drboxsen:
        r.x1 -= bx;
        r.y1 -= by;
        r.x2 -= bx;
        r.y2 -= by;
        break;
    case DrMozi:
        r.mx1 -= bx;
        r.my1 -= by;
        r.mx2 -= bx;
        r.my2 -= by;
        break;
    case Dren:
        r.ex1 -= bx;
        r.ey1 -= by;
        break;
    case DrTen:
        r.tx1 -= bx;
        r.ty1 -= by;
        break;
    case Drsankaku:
        r.px1 -= bx;
        r.py1 -= by;
        r.px2 -= bx;
        r.py2 -= by;
        r.px3 -= bx;
        r.py3 -= by;
        break;
    default:
        break;
    }
}

bool StockRecordAcceptable(const Rdata& r, qsizetype stringCount)
{
    if (!IsStockKind(r.ztyp))
        return false;
    if (r.isText() && (r.s < 0 || r.s >= stringCount || r.no >= TextStyleCount))
        return false;
    // A solid is filled in its pen's colour unless it has its own, and its
    // corners are placed by the arithmetic of line ends: a pen the drawing
    // lacks or a corner that is no number would fill nothing sound.
    if (r.ztyp == Drsankaku && (r.col < 1 || r.col > 10 || !FiniteFigure(r)))
        return false;
    return Tdrawinp::FileRecordAcceptable(r);
}

QString StockFormatName(uint8_t stockNo)
{
    switch (stockNo) {
    case 1:
        return QStringLiteral("Rystock01");
    case 2:
        return QStringLiteral("Rystock02");
    default:
        return QStringLiteral("Rystock00");
    }
}

void WriteStyleFields(platform::ByteWriter& w, const Rmoziretu2& m, StyleNameWriter writeName)
{
    w.i32(static_cast<int32_t>(m.col));
    w.i32(static_cast<int32_t>(m.Pcol));
    w.i32(static_cast<int32_t>(m.PBcol));
    w.u16(m.Haba);
    w.u16(m.takasa);
    w.i16(m.Pitch);
    w.u16(m.Futosa);
    w.u16(m.itaric);
    writeName(w, StyleFontName(m.fontname));
    writeName(w, StyleFontName(m.Pfontname));
}

bool ReadStyleFields(platform::ByteReader& rd, Rmoziretu2& out, StyleNameReader readName)
{
    Rmoziretu2 m;
    m.col = static_cast<TColor>(rd.i32());
    m.Pcol = static_cast<TColor>(rd.i32());
    m.PBcol = static_cast<TColor>(rd.i32());
    m.Haba = rd.u16();
    m.takasa = rd.u16();
    m.Pitch = rd.i16();
    m.Futosa = rd.u16();
    m.itaric = rd.u16();
    QString font, pfont;
    if (!rd.ok() || !readName(rd, font) || !readName(rd, pfont))
        return false;
    m.fontname = StyleFontName(font);
    m.Pfontname = StyleFontName(pfont);
    out = std::move(m);
    return true;
}

void WriteCountedString(platform::ByteWriter& w, const QString& text)
{
    const qsizetype k = text.size();
    w.i32(CheckedInt32(2 * (static_cast<int64_t>(k) + 1)));
    platform::WriteUtf16Text(w, text);
}

bool ReadCountedString(platform::ByteReader& rd, QString& out)
{
    const int32_t len = rd.i32();
    if (!rd.ok())
        return false;
    if (len < 0 || static_cast<size_t>(len) > rd.remaining()) {
        rd.fail();
        return false;
    }
    return rd.utf16Text(static_cast<size_t>(len), out);
}

bool ReadStockStrings(platform::ByteReader& rd, QStringList& out)
{
    const int32_t count = rd.i32();
    if (!rd.ok())
        return false;
    // Each string takes at least its 4-byte count.
    if (count < 0 || static_cast<uint64_t>(count) * 4 > rd.remaining()) {
        rd.fail();
        return false;
    }
    QStringList read;
    read.reserve(count);
    for (int32_t i = 0; i < count; ++i) {
        QString s;
        if (!ReadCountedString(rd, s))
            return false;
        read.append(s);
    }
    out.append(read);
    return true;
}

QString StyleFontName(const QString& name)
{
    return CutToCp932Bytes(name, StyleFontNameBytes);
}

void CopyDataToStock(const Tdrawinp& store, const DocumentSettings& settings,
                     platform::Clipboard& clipboard)
{
    if (store.FCopydata.empty())
        return;
    TDDGObject stock(clipboard);
    const double angle = AngleNormalize(settings.SunPo.H_kakudo + settings.SunPo.Zikukaku);
    const int32_t count = store.FCopydata.Count();
    for (const Rdata& r : store.FCopydata)
        stock.DataInput(r, count, settings.Dstart.x, settings.Dstart.y, angle, settings.SunPo.b_x,
                        settings.SunPo.b_y, settings.FGrupe_Scale, settings.FMyMoziRetu, store.FKept.of(r));
    if (!store.FDDStrList.isEmpty())
        stock.SList() = store.FDDStrList;
    stock.CopyToClipBoad(settings.Fstock_no);
}

} // namespace model

// ---- TDDGObject ----

TDDGObject::TDDGObject(platform::Clipboard& clipboard) : clipboard_(clipboard) {}

TDDGObject::~TDDGObject() = default;

void TDDGObject::DataInput(const Rdata& _Rec, int32_t _AllData, double Dstart_x, double Dstart_y,
                           double kakudo, double Bai_x, double Bai_y,
                           const TRRG_Scale& MaeGrupe_Scale, const TRRmoziretu2& _Mymoziretu,
                           const model::FigureKept& kept)
{
    platform::ByteWriter w;
    if (kazu == 0) {
        w.i32(_AllData); // rewritten with the records actually written (CopyToClipBoad)
        w.f64(kakudo);
        w.f64(Bai_x);
        w.f64(Bai_y);
        for (double s : MaeGrupe_Scale)
            w.f64(s);
        for (const Rmoziretu2& m : _Mymoziretu)
            model::WriteStyleFields(w, m, model::WriteCountedString);
        kazu = 1;
        header_in_fm_ = true;
        records_written_ = 0;
        kept_written_.clear();
    }
    if (model::IsStockKind(_Rec.ztyp)) {
        Rdata r = _Rec;
        model::MakeRelative(r, Dstart_x, Dstart_y);
        r.flg = 0;
        r.Pflg = 0;
        r.kept = 0; // the entries follow the texts
        model::WriteRdataImage(w, r);
        ++records_written_;
        kept_written_.push_back(kept);
    }
    FM.Append(w.data());
}

void TDDGObject::CopyToClipBoad(uint8_t _stock_no)
{
    // Without a header in FM (no figure given, or this object already made
    // its copy) the block would be no stock: nothing goes to the clipboard.
    if (!header_in_fm_) {
        FM.Clear();
        return;
    }
    try {
        // The header's count is the number of records that follow, whatever
        // the caller announced: a reader takes exactly that many.
        QByteArray& mem = FM.MutableMemory();
        const auto n = static_cast<uint32_t>(records_written_);
        for (int i = 0; i < 4; ++i)
            mem[i] = static_cast<char>((n >> (8 * i)) & 0xFF);

        platform::ByteWriter w;
        w.i32(CheckedInt32(FSList.size()));
        for (const QString& s : FSList)
            model::WriteCountedString(w, s);
        model::WriteKeptEntries(w, kept_written_);
        FM.Append(w.data());
        clipboard_.SetData(model::StockFormatName(_stock_no), FM.Memory());
    } catch (const platform::ClipboardError&) {
        // The copy is lost without a word, as a clipboard that cannot be
        // opened always lost it.
    } catch (const std::bad_alloc&) {
    }
    FM.Clear();
    header_in_fm_ = false;
    kept_written_.clear();
}

void TDDGObject::DataOutput(const TRRmoziretu2& _moziretu, uint8_t _stock_no)
{
    const std::optional<QByteArray> block = clipboard_.GetData(model::StockFormatName(_stock_no));
    FData_kazu = 0;
    FM.Clear();
    if (!block)
        return;

    model::ParsedStock p = model::ParseStock(*block); // StockReadError: nothing taken

    // M holds the stock as checked: the header with the count of the records
    // that passed, those records, then the strings, so a caller that reads
    // Data_kazu records and the string section from M reads only sound data.
    platform::ByteWriter w;
    w.i32(static_cast<int32_t>(p.records.size()));
    w.bytes(block->constData() + 4, p.headerSize - 4);
    for (const Rdata& r : p.records)
        model::WriteRdataImage(w, r);
    w.i32(CheckedInt32(p.strings.size()));
    for (const QString& s : p.strings)
        model::WriteCountedString(w, s);
    FM.Assign(w.take(), static_cast<qsizetype>(p.headerSize));

    Fkakudo = p.kakudo;
    FBai_x = p.bai_x;
    FBai_y = p.bai_y;
    FMaeGrupe_Scale = p.scales;
    FMymoziretu = p.styles;
    Sakimoziretu = _moziretu;
    FData_kazu = static_cast<int32_t>(p.records.size());
    kept_read_ = std::move(p.kept);
    BuildStyleMap();
}

void TDDGObject::BuildStyleMap()
{
    const auto sameSize = [](const Rmoziretu2& a, const Rmoziretu2& b) {
        return a.Haba == b.Haba && a.takasa == b.takasa && a.Pitch == b.Pitch;
    };
    for (int i = 1; i <= 10; ++i)
        HenkoGoMoziBan[i] = 0;
    bool all = true;
    for (int i = 1; i <= 10; ++i) {
        if (sameSize(FMymoziretu[i], Sakimoziretu[i]))
            HenkoGoMoziBan[i] = static_cast<uint8_t>(i);
        else
            all = false;
    }
    if (all)
        return;
    for (int k = 1; k <= 10; ++k) {
        if (HenkoGoMoziBan[k] != 0)
            continue;
        const Rmoziretu2& from = FMymoziretu[k];
        for (int l = 1; l <= 10; ++l) {
            if (sameSize(from, Sakimoziretu[l])) {
                HenkoGoMoziBan[k] = static_cast<uint8_t>(l);
                break;
            }
        }
        if (HenkoGoMoziBan[k] != 0)
            continue;
        // The largest receiving style that is no wider than the stock's
        // (width plus pitch), the first on a tie.
        const int limit = int{from.Haba} + int{from.Pitch};
        int best = 0;
        int bestSum = 0;
        for (int m = 1; m <= 10; ++m) {
            const int sum = int{Sakimoziretu[m].Haba} + int{Sakimoziretu[m].Pitch};
            if (sum > bestSum && sum <= limit) {
                bestSum = sum;
                best = m;
            }
        }
        HenkoGoMoziBan[k] = static_cast<uint8_t>(best != 0 ? best : 2);
    }
}

int32_t TDDGObject::MoziBanHen(int32_t _MoziNo) const
{
    if (_MoziNo < 1 || _MoziNo > 60)
        throw RangeError("TDDGObject.MoziBanHen: style " + std::to_string(_MoziNo) + " out of range");
    const uint8_t mapped = HenkoGoMoziBan[static_cast<size_t>(_MoziNo)];
    return mapped != 0 ? mapped : 1;
}

QString TDDGObject::MoziNiniout(const QString& _st, int32_t _MNO) const
{
    if (_MNO < 0 || _MNO > 60)
        throw RangeError("TDDGObject.MoziNiniout: style " + std::to_string(_MNO) + " out of range");
    return _st + StyleSizeSuffix(FMymoziretu[static_cast<size_t>(_MNO)]);
}

void TDDGObject::Mozi50dinyu(std::span<const int32_t> Mozi_kazu)
{
    const size_t n = std::min(Mozi_kazu.size(), Mono_kazu.size());
    for (size_t i = 0; i < n; ++i)
        Mono_kazu[i] = Mozi_kazu[i];
}

void TDDGObject::Mozi_size_modosu(TRRmoziretu2& HSakimoziretu) const
{
    HSakimoziretu = Sakimoziretu;
}
