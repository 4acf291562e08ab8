// Writing JWC files: the settings of the canvas and the layer bar into the
// header fields, the figures into records and the pool, the headers as
// texts; a save hands the image to a temporary file a piece at a time, the
// lines written straight from the figures, before it replaces the target.

#include "exchange/jwc/jwc_data.h"
#include "exchange/jwc/jwc_settings_record.h"

#include "kernel/format.h"
#include "kernel/numbers.h"
#include "model/document_settings.h"
#include "model/main_settings_records.h"
#include "model/native_file/native_file_format.h"
#include "model/tdrawinp.h"
#include "platform/piece_io.h"
#include "platform/cp932.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace jwc {

namespace {

constexpr char kHeader1Start[] = "jw_cad(c)data.......a.f.m...............";
constexpr int kCommentBytes = 64;
// The area that closes the first header.
constexpr int kClosingBytes = 95;

// The CP932 bytes of a text cut to at most `maxBytes` without splitting a
// double-byte character.
QByteArray Cp932Cut(const QString& text, int maxBytes)
{
    return platform::ToCp932(model::CutToCp932Bytes(text, maxBytes));
}

// `bytes` in an area of `size` bytes filled with blanks.
QByteArray BlankFilled(QByteArray bytes, int size)
{
    if (bytes.size() < size)
        bytes.append(size - bytes.size(), ' ');
    return bytes;
}

// A pool offset as the header keeps it: eight hexadecimal digits with a
// colon after the fourth.
QString OffsetText(int64_t offset)
{
    QString hex = Format(QStringLiteral("%.8x"), offset);
    hex.insert(hex.size() - 4, u':');
    return hex;
}

// The pen a figure is written with: pens 1-6 as they are, 7-9 and every
// other pen as the settings say.
uint8_t MappedPen(uint8_t col, const model::SunpoSetImage& img)
{
    using model::sunpo_offset::Pen7_Ban;
    if (col >= 1 && col <= 6)
        return col;
    if (col >= 7 && col <= 9)
        return img[static_cast<size_t>(Pen7_Ban + col - 7)];
    return img[static_cast<size_t>(Pen7_Ban + 3)];
}

uint8_t LineTypeOf(uint8_t typ) { return typ == 0 || typ > 9 ? 1 : typ; }

// The flag word of a line is kept only where it marks a kind of line the
// peer knows.
uint16_t KeptFlagWord(uint16_t sflg2)
{
    switch (sflg2) {
    case Sflg2CurveA:
    case Sflg2CurveB:
    case Sflg2CurveC:
    case Sflg2Jwc:
    case Sflg2Generated:
        return sflg2;
    default:
        return 0;
    }
}

// The ends of a line in file units for the streamed save, two values at a
// time: each lane takes the same two roundings as mm_Jw of one value
// (millimetres x unitWidth / divisor, then to a single), so the records are
// those of one value at a time.
inline void StreamedLineEnds(const Rdata& d, double unitWidth, double divisor, JwcLine& l)
{
    using Pair = double __attribute__((vector_size(16)));
    const Pair start = Pair{d.x1, d.y1} * unitWidth / divisor;
    const Pair end = Pair{d.x2, d.y2} * unitWidth / divisor;
    l.x1 = static_cast<float>(start[0]);
    l.y1 = static_cast<float>(start[1]);
    l.x2 = static_cast<float>(end[0]);
    l.y2 = static_cast<float>(end[1]);
}

// A line record laid out in place.
void PutLine(platform::PieceWriter& w, const JwcLine& l)
{
    platform::PieceCursor r(w, LineRecordSize);
    r.f32(l.x1);
    r.f32(l.y1);
    r.f32(l.x2);
    r.f32(l.y2);
    r.u8(l.typ);
    r.u8(l.pen);
    r.u8(l.layer);
    r.u8(l.flag);
    r.u16(l.flagWord);
    r.done();
}

// The header texts in front of everything else: the signature, the comment,
// the closing area, a zero byte and the three areas of settings.
constexpr size_t kHeaderBytes =
    sizeof(kHeader1Start) - 1 + kCommentBytes + kClosingBytes + 1 + 3 * HeaderAreaSize;

// value x factor cut toward zero into [lo, hi]; false when it does not fit.
bool ScaledFits(double value, double factor, int64_t lo, int64_t hi, int64_t& out)
{
    int64_t v = 0;
    if (!TryTrunc(value * factor, v) || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

} // namespace

float TjwData::mm_Jw(double value) const
{
    return static_cast<float>(value * window_haba / model::ryj::PaperDivisor(paper_size));
}

void TjwData::Str_Savesetei(const DocumentSettings& _cad, const Tdrawinp& _draw,
                            LayerBarState& _Lay, std::span<const uint8_t> Jmozi_pno)
{
    window_haba = 518;
    _Lay.Read_Check = _draw.FRead_Check;
    paper_size = _cad.FPapa_No;
    kreiya_no = LayNo_Get(_cad.FWriteGrupe_No & 15, _cad.FWriteReiya_No & 15);
    for (size_t i = 0; i <= 10; ++i) {
        const Rmoziretu2& st = _cad.FMyMoziRetu[i];
        mozi_haba[i] = st.Haba;
        mozi_height[i] = st.takasa;
        mozi_pictch[i] = st.Pitch;
    }
    const auto pen = [&](size_t i) -> uint16_t { return i < Jmozi_pno.size() ? Jmozi_pno[i] : 0; };
    mozipen_no[0] = pen(1);
    for (size_t i = 1; i <= 10; ++i)
        mozipen_no[i] = pen(i);
    const auto states = [](uint8_t state, uint8_t& view, uint8_t& sachi) {
        switch (state) {
        case LayerHidden: view = 0; sachi = 0; break;
        case LayerDisplayOnly: view = 1; sachi = 0; break;
        case LayerEditable: view = 1; sachi = 1; break;
        default: break;
        }
    };
    for (size_t g = 0; g < 16; ++g) {
        layg_scale[g] = static_cast<float>(_cad.FGrupe_Scale[g]);
        states(_Lay.LGCheck[g], view_layg[g], sachi_layg[g]);
    }
    kreiya_scale = layg_scale[_cad.FWriteGrupe_No & 15];
    for (size_t g = 0; g < 16; ++g) {
        write_lay[g] = LayNo_Get(static_cast<int>(g), _Lay.FR_ban[g] & 15);
        for (size_t k = 0; k < 16; ++k)
            states(_Lay.LCheck[g][k], view_lay[g * 16 + k], sachi_lay[g * 16 + k]);
    }
}

bool TjwData::Data_Save(const Tdrawinp& _draw, const model::SunpoSetImage& img,
                        platform::PieceWriter* lines)
{
    const bool noAux = KomandoSettei.hozyosen_del;
    auxiliaryLeftOut_ = penLeftOut_ = 0;
    struct PendingText {
        JwcText rec;
        int32_t s;
    };
    std::vector<PendingText> texts;
    // Room for every figure in each list at once, without a pass to count
    // the kinds first: a list only touches the pages it fills, while a
    // counting pass reads the whole drawing once more, and a list grown
    // record by record would copy a large drawing several times over.
    const size_t figures = _draw.Fdata.size();
    if (lines == nullptr)
        Lsen.reserve(figures);
    int64_t lineCount = 0;
    Lenko.reserve(figures);
    Lten.reserve(figures);
    texts.reserve(figures);
    // The millimetres of the drawing in file units, as mm_Jw works them out,
    // with the paper's divisor looked up once.
    const double divisor = model::ryj::PaperDivisor(paper_size);
    const auto toJw = [this, divisor](double value) {
        return static_cast<float>(value * window_haba / divisor);
    };
    for (const Rdata& d : _draw.Fdata) {
        // The walk waits on memory: ask for the records ten ahead, both of
        // the cache lines a record spans.
        __builtin_prefetch(reinterpret_cast<const char*>(&d) + 1024);
        __builtin_prefetch(reinterpret_cast<const char*>(&d) + 1024 + 64);
        switch (d.ztyp) {
        case DrSen: {
            if (noAux && d.typ == 9) {
                ++auxiliaryLeftOut_;
                break;
            }
            const uint8_t pen = MappedPen(d.col, img);
            if (pen >= 7) {
                ++penLeftOut_;
                break;
            }
            JwcLine l;
            if (lines != nullptr) {
                StreamedLineEnds(d, double(window_haba), divisor, l);
            } else {
                l.x1 = toJw(d.x1);
                l.y1 = toJw(d.y1);
                l.x2 = toJw(d.x2);
                l.y2 = toJw(d.y2);
            }
            l.typ = LineTypeOf(d.typ);
            l.pen = pen;
            l.layer = LayNo_Get(d.glp & 15, d.lay & 15);
            l.flag = 0;
            l.flagWord = KeptFlagWord(d.sflg2);
            if (lines != nullptr)
                PutLine(*lines, l);
            else
                Lsen.push_back(l);
            ++lineCount;
            break;
        }
        case DrMozi: {
            // A text without a string of its own has nothing to write.
            if (d.s < 0 || d.s >= _draw.FStrList.size())
                break;
            JwcText t;
            t.x1 = toJw(d.mx1);
            t.y1 = toJw(d.my1);
            t.x2 = toJw(d.mx2);
            t.y2 = toJw(d.my2);
            t.offset = 0;
            t.kind = d.no == 0 || d.no > 10 ? 10 : d.no;
            t.layer = LayNo_Get(d.glp & 15, d.lay & 15);
            t.vertical = d.y_t;
            t.flag = d.mflg1;
            texts.push_back({t, d.s});
            break;
        }
        case Dren: {
            if (noAux && d.typ == 9) {
                ++auxiliaryLeftOut_;
                break;
            }
            const uint8_t pen = MappedPen(d.col, img);
            if (pen >= 7) {
                ++penLeftOut_;
                break;
            }
            JwcArc a;
            a.cx = toJw(d.ex1);
            a.cy = toJw(d.ey1);
            a.r = toJw(d.r);
            int64_t henpei = 0, start = 0, end = 0, tilt = 0;
            constexpr int64_t lo = INT32_MIN, hi = INT32_MAX;
            if (!ScaledFits(d.henpei, 10000, 0, 65535, henpei) ||
                !ScaledFits(d.kaisikaku, 65536, lo, hi, start) ||
                !ScaledFits(d.syurokaku, 65536, lo, hi, end) ||
                !ScaledFits(d.katamuki, 65536, lo, hi, tilt)) {
                error_ = QStringLiteral("JWCファイルに書けない扁平率または角度の円・弧があります。");
                return false;
            }
            a.henpei = static_cast<uint16_t>(henpei);
            a.start = static_cast<int32_t>(start);
            a.end = static_cast<int32_t>(end);
            a.tilt = static_cast<int32_t>(tilt);
            a.typ = LineTypeOf(d.typ);
            a.pen = pen;
            a.layer = LayNo_Get(d.glp & 15, d.lay & 15);
            a.flag1 = d.eflg1;
            a.flag2 = d.eflg2;
            a.flag3 = d.eflg3;
            Lenko.push_back(a);
            break;
        }
        case DrTen: {
            const uint8_t pen = MappedPen(d.col, img);
            if (pen >= 7) {
                ++penLeftOut_;
                break;
            }
            JwcPoint p;
            p.x = toJw(d.tx1);
            p.y = toJw(d.ty1);
            p.layer = LayNo_Get(d.glp & 15, d.lay & 15);
            p.pen = pen;
            p.flag1 = d.tflg1;
            p.flag2 = d.tflg2;
            Lten.push_back(p);
            break;
        }
        default:
            break;
        }
    }

    // The peer pairs the text records with the pool's texts by their order:
    // the records go in the order of their strings, and the pool holds the
    // strings of the records written, in the same order.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const PendingText& a, const PendingText& b) { return a.s < b.s; });
    for (const PendingText& t : texts) {
        Lmoziretu.push_back(t.rec);
        JwStringList.append(_draw.FStrList.at(t.s));
    }

    for (const RBitMapData& p : _draw.MyBitMapData) {
        if (p.FileName.isEmpty())
            continue;
        JwcText t;
        t.x1 = mm_Jw(p.x1);
        t.y1 = mm_Jw(p.y1);
        t.x2 = mm_Jw(p.x2);
        t.y2 = mm_Jw(p.y1);
        t.kind = 1;
        t.layer = LayNo_Get(p.glp & 15, p.lay & 15);
        Lmoziretu.push_back(t);
        JwStringList.append(Format(QStringLiteral("^@BM%s,%1.2f,%1.2f"), p.FileName,
                                   mm_Jw(std::fabs(p.x1 - p.x2)),
                                   mm_Jw(std::fabs(p.y1 - p.y2))));
    }

    sen_kazu = static_cast<int32_t>(lineCount);
    enco_kazu = static_cast<int32_t>(Lenko.size());
    mozi_kazu = static_cast<int32_t>(Lmoziretu.size());
    ziten_kazu = static_cast<int32_t>(Lten.size());
    return true;
}

bool TjwData::Heder_Save(const model::ProgramRecords& records)
{
    FromSunpoSet(records.SunpoSet, *this);

    // Header 1: the signature with the scale form 'f' at byte 22, the
    // comment and a closing area.
    heder1a_data = QByteArray(kHeader1Start);
    QByteArray comment = Cp932Cut(records.FirstSeta.JwFile_Koment, kCommentBytes);
    if (records.FirstSeta.JwFile_Koment.isEmpty())
        comment = platform::ToCp932(QStringLiteral("Ryﾌｧｲﾙ　"));
    if (comment.size() < kCommentBytes)
        comment.append('\0');
    heder1b_data = BlankFilled(comment, kCommentBytes);
    heder1c_data = BlankFilled(QByteArray(" \0", 2), kClosingBytes);

    // The pool offsets of the texts.
    int64_t running = 0;
    for (qsizetype k = 0; k < JwStringList.size(); ++k) {
        if (running > INT32_MAX) {
            error_ = QStringLiteral("文字が多すぎてJWCファイルに収まりません。");
            return false;
        }
        Lmoziretu[static_cast<size_t>(k)].offset = static_cast<int32_t>(running);
        running += platform::ToCp932(JwStringList.at(k)).size() + 1;
    }
    if (running > INT32_MAX) {
        error_ = QStringLiteral("文字が多すぎてJWCファイルに収まりません。");
        return false;
    }
    allmozi = static_cast<int32_t>(running);
    mozifirst_addres = OffsetText(0);
    mozilast_addres = OffsetText(running);

    QString h2;
    const auto d = [&h2](int64_t v) { h2 += Format(QStringLiteral("%d,"), v); };
    const auto f3 = [&h2](double v) { h2 += Format(QStringLiteral("%3.3f,"), v); };
    for (int64_t v : {int64_t(sen_kazu), int64_t(enco_kazu), int64_t(mozi_kazu),
                      int64_t(ziten_kazu), int64_t(0), int64_t(3), int64_t(sunpomozi_point),
                      int64_t(sunposencolor_point), int64_t(sunpotencolor_point)})
        d(v);
    h2 += Format(QStringLiteral("%1.0f,"), kreiya_scale);
    for (int64_t v : {int64_t(kreiya_no), int64_t(paper_size), int64_t(1), int64_t(1)})
        d(v);
    for (double v : {12.614, 12.614, 5.0, 5.0})
        f3(v);
    for (int64_t v : {int64_t(sakuzu_time), int64_t(0), int64_t(2), int64_t(3), int64_t(4),
                      int64_t(5), int64_t(6)})
        d(v);
    for (double v : {RyGrid_x, RyGrid_y, double(mm_Jw(RyGrid_kx)), double(mm_Jw(RyGrid_ky)), 0.0})
        f3(v);
    d(window_haba);
    h2 += QStringLiteral("0");

    QString h3;
    for (double v : {sunpo_hanare, hikidasisen_tositu, yazirusi_nagasa, yazirusi_kakudo})
        h3 += Format(QStringLiteral("%3.1f,"), v);
    for (int v : {hankei_ichi, sunpo_kanma, sunpo_fdou, sunpotan_keizyo, sunpochi_tani,
                  sunpo_hyouziketa})
        h3 += Format(QStringLiteral("%d,"), v);
    for (double v : {yokomozi_leftzure, yokomozi_nakazure, yokomozi_rightzure, tatemozi_downzure,
                     tatemozi_nakazure, tatemozi_upzure})
        h3 += Format(QStringLiteral("%1.0f,"), v);
    for (int v : {int(bunhenmozisu_sitei), int(yokomozi_kizyunten), int(tatemozi_kizyunten)})
        h3 += Format(QStringLiteral("%d,"), v);
    h3 += Format(QStringLiteral("%1.0f,"), fukusen_kankaku);
    for (double v : {0.0, 60.0, 49.998, 1500.017, 2000.009, double(saveleftdown_x),
                     double(saveleftdown_y)})
        h3 += Format(QStringLiteral("%3.3f,"), v);
    h3 += QStringLiteral("1");

    QString h4 = Format(QStringLiteral("%s %s"), mozifirst_addres + u',', mozilast_addres + u',');
    for (float v : subugamen)
        h4 += Format(QStringLiteral("%3.3f,"), v);
    for (double v : {34.5, -23.45, 4.0, 0.0})
        h4 += Format(QStringLiteral("%3.3f,"), v);
    h4 += Format(QStringLiteral("%3.3f"), -1.0);

    QByteArray* const areas[] = {&heder2_data, &heder3_data, &heder4_data};
    const QString* const texts[] = {&h2, &h3, &h4};
    for (int i = 0; i < 3; ++i) {
        QByteArray b = platform::ToCp932(*texts[i]);
        if (b.size() > HeaderAreaSize - 1) {
            error_ = QStringLiteral("設定値が長すぎてJWCファイルのヘッダーに収まりません。");
            return false;
        }
        b.append('\0');
        *areas[i] = BlankFilled(b, HeaderAreaSize);
    }
    return true;
}

bool TjwData::Prepare(const Tdrawinp& _draw, const DocumentSettings& _cad, LayerBarState& _Lay,
                      std::span<const uint8_t> Jmozi_pno, const model::ProgramRecords& records)
{
    error_.clear();
    Clear();
    Str_Savesetei(_cad, _draw, _Lay, Jmozi_pno);
    return Data_Save(_draw, records.SunpoSet) && Heder_Save(records);
}

bool TjwData::BuildFile(const Tdrawinp& _draw, const DocumentSettings& _cad, LayerBarState& _Lay,
                        std::span<const uint8_t> Jmozi_pno, const model::ProgramRecords& records,
                        QByteArray& out)
{
    if (!Prepare(_draw, _cad, _Lay, Jmozi_pno, records))
        return false;
    platform::PieceWriter w(nullptr);
    w.reserve(2421 + Lsen.size() * LineRecordSize + Lenko.size() * ArcRecordSize +
              Lmoziretu.size() * TextRecordSize + static_cast<size_t>(allmozi) +
              Lten.size() * PointRecordSize + 256 * LayerNameSize + 16 * GroupNameSize);
    WriteHeader(w);
    WriteSettings(w);
    for (const JwcLine& l : Lsen)
        PutLine(w, l);
    WriteAfterLines(w, records);
    out = w.take();
    return true;
}

void TjwData::WriteHeader(platform::PieceWriter& w) const
{
    w.bytes(heder1a_data);
    w.bytes(heder1b_data);
    w.bytes(heder1c_data);
    w.u8(0);
    w.bytes(heder2_data);
    w.bytes(heder3_data);
    w.bytes(heder4_data);
}

void TjwData::WriteSettings(platform::PieceWriter& w) const
{
    for (float v : kaso_x)
        w.f32(v);
    for (float v : kaso_y)
        w.f32(v);
    w.bytes(kaso_lay.data(), kaso_lay.size());
    for (uint16_t v : mozipen_no)
        w.u16(v);
    for (uint16_t v : mozi_haba)
        w.u16(v);
    for (uint16_t v : mozi_height)
        w.u16(v);
    for (int16_t v : mozi_pictch)
        w.i16(v);
    for (float v : layg_scale)
        w.f32(v);
    w.bytes(sachi_layg.data(), sachi_layg.size());
    w.bytes(sachi_lay.data(), sachi_lay.size());
    w.bytes(view_layg.data(), view_layg.size());
    w.bytes(view_lay.data(), view_lay.size());
    w.bytes(write_lay.data(), write_lay.size());
}

void TjwData::WriteAfterLines(platform::PieceWriter& w, const model::ProgramRecords& records) const
{
    // The records, the bulk of the file, each laid out in place.
    const auto add = [](platform::PieceCursor& record) { record.done(); };
    for (const JwcArc& a : Lenko) {
        platform::PieceCursor r(w, ArcRecordSize);
        r.f32(a.cx);
        r.f32(a.cy);
        r.f32(a.r);
        r.u16(a.henpei);
        r.i32(a.start);
        r.i32(a.end);
        r.i32(a.tilt);
        r.u8(a.typ);
        r.u8(a.pen);
        r.u8(a.layer);
        r.u8(a.flag1);
        r.u8(a.flag2);
        r.u8(a.flag3);
        add(r);
    }
    for (const JwcText& t : Lmoziretu) {
        platform::PieceCursor r(w, TextRecordSize);
        r.f32(t.x1);
        r.f32(t.y1);
        r.f32(t.x2);
        r.f32(t.y2);
        r.i32(t.offset);
        r.u8(t.kind);
        r.u8(t.layer);
        r.u8(t.vertical);
        r.u8(t.flag);
        add(r);
    }
    for (const QString& s : JwStringList) {
        w.bytes(platform::ToCp932(s));
        w.u8(0);
    }
    for (const JwcPoint& p : Lten) {
        platform::PieceCursor r(w, PointRecordSize);
        r.f32(p.x);
        r.f32(p.y);
        r.u8(p.layer);
        r.u8(p.pen);
        r.u8(p.flag1);
        r.u8(p.flag2);
        add(r);
    }
    for (int g = 0; g < 16; ++g)
        for (int l = 0; l < 16; ++l)
            w.bytes(BlankFilled(Cp932Cut(records.Names.layerName(g, l), LayerNameSize),
                                LayerNameSize));
    for (int g = 0; g < 16; ++g)
        w.bytes(BlankFilled(Cp932Cut(records.Names.groupName(g), GroupNameSize), GroupNameSize));
}

bool TjwData::jwcsave(const QString& filenamae, const Tdrawinp& _draw,
                      const DocumentSettings& _cad, LayerBarState& _Lay,
                      std::span<const uint8_t> Jmozi_pno, const model::ProgramRecords& records)
{
    error_.clear();
    Clear();
    Str_Savesetei(_cad, _draw, _Lay, Jmozi_pno);
    // The image goes to the temporary file a piece at a time as it is made,
    // the lines straight from the figures: the header that counts them is
    // written over its room once the figures are read. The file's writes
    // run on a thread of their own beside the walk of the figures, which
    // alone takes longer than writing the whole file.
    const bool written = platform::SaveInPieces(
        filenamae,
        [&](platform::PieceWriter& w) {
            const uint64_t headerAt = w.position();
            const std::array<char, kHeaderBytes> room{};
            w.bytes(room.data(), room.size());
            WriteSettings(w);
            if (!Data_Save(_draw, records.SunpoSet, &w) || !Heder_Save(records))
                return false;
            platform::PieceWriter header(nullptr);
            WriteHeader(header);
            const QByteArray bytes = header.take();
            if (size_t(bytes.size()) != kHeaderBytes) {
                error_ = QStringLiteral("JWCファイルのヘッダーを書けません。");
                return false;
            }
            w.patch(headerAt, bytes.constData(), kHeaderBytes);
            WriteAfterLines(w, records);
            return true;
        },
        &error_, platform::PieceWrites::Beside);
    Clear();
    return written;
}

model::FileInventory TjwData::leftOut() const
{
    model::FileInventory lacking;
    lacking.add(model::Lack::AuxiliaryLines, QString(), auxiliaryLeftOut_);
    lacking.add(model::Lack::PenLeftOut, QString(), penLeftOut_);
    return lacking;
}

namespace {

// What the writer puts into each header text whatever the drawing: the
// plot size and hatch pitches of the second, the parallel-line values of
// the third, the sun's and the site's of the fourth (see Heder_Save).
constexpr const char* kWrittenHere[3] = {",12.614,12.614,5.000,5.000,",
                                         ",0.000,60.000,49.998,1500.017,2000.009,",
                                         ",34.500,-23.450,4.000,0.000,-1.000"};

} // namespace

bool WrittenHere(QByteArrayView head)
{
    const qsizetype first = qsizetype(kHeaderBytes) - 3 * HeaderAreaSize;
    if (!head.startsWith(QByteArrayView(kHeader1Start)) || head.size() < qsizetype(kHeaderBytes))
        return false;
    for (int i = 0; i < 3; ++i) {
        const QByteArrayView area = head.sliced(first + i * HeaderAreaSize, HeaderAreaSize);
        if (area.indexOf(QByteArrayView(kWrittenHere[i])) < 0)
            return false;
    }
    return true;
}

bool FileWrittenHere(const QString& fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) && WrittenHere(f.read(qsizetype(kHeaderBytes)));
}

} // namespace jwc
