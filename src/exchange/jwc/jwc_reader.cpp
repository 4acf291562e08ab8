// Reading JWC files: the whole file parsed into a staged copy of the object's
// fields, every count and length checked against the bytes left; then the
// records into a store, the settings into a canvas and its layer bar.

#include "exchange/jwc/jwc_data.h"
#include "exchange/jwc/jwc_settings_record.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "model/native_file/native_file_format.h"
#include "model/native_file/ry_open_save.h"
#include "model/picture.h"
#include "model/tdrawinp.h"
#include "platform/byte_io.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "platform/piece_io.h"
#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>
#include <limits>

namespace jwc {

namespace {

constexpr char kSignature[] = "jw_cad(c)data";
constexpr int kSignatureLength = 13;

void ShowNotJwc()
{
    platform::MessageDlg(QStringLiteral("このファイルは,jw_cadﾃﾞ-ﾀ-ファイルではありません！"),
                         platform::MsgKind::Error, platform::MbYes);
}

void ShowDamaged()
{
    platform::MessageDlg(QStringLiteral("このﾌｧｲﾙは壊れているため、開く事ができません！"),
                         platform::MsgKind::Error, platform::MbYes);
}

void ShowOtherPaper()
{
    platform::ShowMessage(QStringLiteral("このﾌｧｲﾙはA4～5A以外の用紙ｻｲｽﾞです！") +
                          QStringLiteral("\n\r") +
                          QStringLiteral("用紙ｻｲｽﾞをA4～5Aに変換し再度開いてください。"));
}

// The bytes of an area up to its first NUL byte.
QByteArray UpToNul(QByteArrayView area)
{
    const qsizetype nul = area.indexOf('\0');
    return (nul < 0 ? area : area.first(nul)).toByteArray();
}

// The comma-separated tokens of a header text; a missing token counts as
// "0" (see Next).
class Tokens {
public:
    explicit Tokens(const QString& text) : rest_(text) {}

    bool atEnd() const { return rest_.isEmpty(); }
    // Token_Get: the text before the next delimiter.
    QString Next()
    {
        if (rest_.isEmpty())
            return QStringLiteral("0");
        const qsizetype comma = rest_.indexOf(u',');
        QString token;
        if (comma < 0) {
            token = rest_;
            rest_.clear();
        } else {
            token = rest_.left(comma);
            rest_.remove(0, comma + 1);
        }
        return token;
    }

private:
    QString rest_;
};

// Reads the header texts; `ok` goes false at the first bad token.
struct HeaderReader {
    bool ok = true;

    void integer(const QString& t, int32_t& out)
    {
        int32_t v = 0;
        if (!TryStrToInt(t, v)) {
            ok = false;
            return;
        }
        out = v;
    }
    template <class T>
    void unsignedField(const QString& t, T& out, int32_t max)
    {
        int32_t v = 0;
        if (!TryStrToInt(t, v) || v < 0 || v > max) {
            ok = false;
            return;
        }
        out = static_cast<T>(v);
    }
    void byte(const QString& t, uint8_t& out) { unsignedField(t, out, 255); }
    void word(const QString& t, uint16_t& out) { unsignedField(t, out, 65535); }
    // A single: a number the single range holds.
    void single(const QString& t, float& out)
    {
        double v = 0;
        if (!TryStrToFloat(t, v) || !std::isfinite(static_cast<float>(v))) {
            ok = false;
            return;
        }
        out = static_cast<float>(v);
    }
    // A single with a value for a token that is no number.
    static float singleOr(const QString& t, float fallback, bool* read = nullptr)
    {
        double v = 0;
        const bool good = TryStrToFloat(t, v) && std::isfinite(static_cast<float>(v));
        if (read)
            *read = good;
        return good ? static_cast<float>(v) : fallback;
    }
};

// The pool offset of header 4: cut to 10 characters, the colon out (with the
// blank before the digits when the colon stood sixth), read as hexadecimal.
bool PoolOffset(const QString& token, QString& kept, int32_t& value)
{
    QString s = token.left(10);
    kept = s;
    const qsizetype colon = s.indexOf(u':');
    if (colon >= 0) {
        s.remove(colon, 1);
        if (colon == 5)
            s.remove(0, 1);
    }
    return TryStrToInt(QString(QLatin1Char('$') + Trim(s)), value);
}

bool Header2(const QString& text, JwcFields& o)
{
    Tokens tk(text);
    HeaderReader r;
    r.integer(tk.Next(), o.sen_kazu);
    r.integer(tk.Next(), o.enco_kazu);
    r.integer(tk.Next(), o.mozi_kazu);
    r.integer(tk.Next(), o.ziten_kazu);
    r.integer(tk.Next(), o.kaso_kazu);
    r.byte(tk.Next(), o.mozi_point);
    r.byte(tk.Next(), o.sunpomozi_point);
    r.byte(tk.Next(), o.sunposencolor_point);
    r.byte(tk.Next(), o.sunpotencolor_point);
    r.single(tk.Next(), o.kreiya_scale);
    r.byte(tk.Next(), o.kreiya_no);
    r.byte(tk.Next(), o.paper_size);
    r.byte(tk.Next(), o.sen_color);
    r.byte(tk.Next(), o.sen_no);
    r.single(tk.Next(), o.plot_x);
    r.single(tk.Next(), o.plot_y);
    r.single(tk.Next(), o.hasen_pitch);
    r.single(tk.Next(), o.sasen_pitch);
    r.integer(tk.Next(), o.sakuzu_time);
    for (uint8_t& b : o.printpen_futosa)
        r.byte(tk.Next(), b);
    // The grid values read what they can.
    bool kxRead = false, kyRead = false;
    o.memori_kx = HeaderReader::singleOr(tk.Next(), 0, &kxRead);
    o.memori_ky = HeaderReader::singleOr(tk.Next(), 0, &kyRead);
    o.memori_gx = HeaderReader::singleOr(tk.Next(), 0);
    o.memori_gy = HeaderReader::singleOr(tk.Next(), 0);
    o.memori_vewbai = HeaderReader::singleOr(tk.Next(), 1.0f);
    {
        const QString t = tk.Next();
        int32_t v = 0;
        if (!TryStrToInt(t, v))
            o.window_haba = 518;
        else
            r.word(t, o.window_haba);
    }
    {
        const QString t = tk.Next();
        r.word(t.isEmpty() ? QString() : t.left(1), o.hososen);
    }
    if (!tk.atEnd())
        return false; // more than 32 tokens
    if (o.sunpotan_keizyo > 1)
        o.sunpotan_keizyo = 1;
    // The grid spacings to three decimals; 9.1 where the file has none.
    o.RyGrid_x = kxRead ? StrToFloatDef(FormatFixed(o.memori_kx, 3), 9.1) : 9.1;
    o.RyGrid_y = kyRead ? StrToFloatDef(FormatFixed(o.memori_ky, 3), 9.1) : 9.1;
    return r.ok;
}

bool Header3(const QString& text, JwcFields& o)
{
    Tokens tk(text);
    HeaderReader r;
    r.single(tk.Next(), o.sunpo_hanare);
    r.single(tk.Next(), o.hikidasisen_tositu);
    r.single(tk.Next(), o.yazirusi_nagasa);
    r.single(tk.Next(), o.yazirusi_kakudo);
    r.byte(tk.Next(), o.hankei_ichi);
    r.byte(tk.Next(), o.sunpo_kanma);
    r.byte(tk.Next(), o.sunpo_fdou);
    r.byte(tk.Next(), o.sunpotan_keizyo);
    r.byte(tk.Next(), o.sunpochi_tani);
    r.byte(tk.Next(), o.sunpo_hyouziketa);
    r.single(tk.Next(), o.yokomozi_leftzure);
    r.single(tk.Next(), o.yokomozi_nakazure);
    r.single(tk.Next(), o.yokomozi_rightzure);
    r.single(tk.Next(), o.tatemozi_downzure);
    r.single(tk.Next(), o.tatemozi_nakazure);
    r.single(tk.Next(), o.tatemozi_upzure);
    r.word(tk.Next(), o.bunhenmozisu_sitei);
    r.byte(tk.Next(), o.yokomozi_kizyunten);
    r.byte(tk.Next(), o.tatemozi_kizyunten);
    r.single(tk.Next(), o.fukusen_kankaku);
    r.single(tk.Next(), o.fukusen_f1);
    r.single(tk.Next(), o.fukusen_f2);
    r.single(tk.Next(), o.fukusen_f3);
    r.single(tk.Next(), o.fukusen_f4);
    r.single(tk.Next(), o.fukusen_f5);
    r.single(tk.Next(), o.saveleftdown_x);
    r.single(tk.Next(), o.saveleftdown_y);
    r.single(tk.Next(), o.savegamenvew_bai);
    if (!tk.atEnd())
        return false; // more than 28 tokens
    o.savegamenvew_bai = 1.0f;
    return r.ok;
}

bool Header4(const QString& text, JwcFields& o)
{
    Tokens tk(text);
    HeaderReader r;
    int32_t first = 0, last = 0;
    if (!PoolOffset(tk.Next(), o.mozifirst_addres, first) ||
        !PoolOffset(tk.Next(), o.mozilast_addres, last))
        return false;
    const int64_t length = int64_t(last) - first;
    if (length < 0 || length > std::numeric_limits<int32_t>::max())
        return false;
    o.allmozi = static_cast<int32_t>(length);
    for (float& v : o.subugamen)
        r.single(tk.Next(), v);
    r.single(tk.Next(), o.ido);
    r.single(tk.Next(), o.nichiseki);
    r.single(tk.Next(), o.sokuteidaka);
    r.single(tk.Next(), o.hokaido_flag);
    r.single(tk.Next(), o.tani25D_flag);
    // Tokens beyond the 22nd are not read.
    return r.ok;
}

// True when `count` records of `size` bytes fit the bytes left.
bool Fits(const platform::PieceReader& rd, int32_t count, size_t size)
{
    return count >= 0 && static_cast<uint64_t>(count) <= rd.remaining() / size;
}

// `count` records of `size` bytes into `out`, each decoded from its bytes at
// hand by decode(bytes, record); false when the file ends inside them.
template <class Record, class Decode>
bool ReadRecords(platform::PieceReader& rd, int32_t count, size_t size, std::vector<Record>& out,
                 Decode&& decode)
{
    if (!Fits(rd, count, size))
        return false;
    out.clear();
    out.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        if (!rd.need(size))
            return false;
        Record r;
        decode(rd.current(), r);
        out.push_back(r);
        rd.advance(size);
    }
    return true;
}

template <class T>
T At(const unsigned char* p, size_t offset)
{
    return platform::LoadLittleEndian<T>(p + offset);
}

// A line record from its bytes, the line types of 11 to 19 mapped to the
// types drawn in their place.
JwcLine DecodeLine(const unsigned char* p)
{
    JwcLine l;
    l.x1 = At<float>(p, 0);
    l.y1 = At<float>(p, 4);
    l.x2 = At<float>(p, 8);
    l.y2 = At<float>(p, 12);
    l.typ = p[16];
    l.pen = p[17];
    l.layer = p[18];
    l.flag = p[19];
    l.flagWord = At<uint16_t>(p, 20);
    switch (l.typ) {
    case 16: l.typ = 6; break;
    case 17: l.typ = 8; break;
    case 18: l.typ = 3; break;
    case 19: l.typ = 4; break;
    default:
        if (l.typ >= 11 && l.typ <= 15)
            l.typ = 1;
    }
    return l;
}

// The millimetres of a file unit for the lines: the paper's width over the
// file-unit width, both settled as Jw_mm settles them (a width of 0 counts
// as 678, a paper the format has no width for as paper 11).
struct LineUnits {
    double paperWidth = 0;
    double unitWidth = 0;
};

LineUnits LineUnitsOf(const JwcFields& o)
{
    const double paper = PaperWidth(o.paper_size);
    return {paper != 0 ? paper : PaperWidth(11),
            o.window_haba != 0 ? double(o.window_haba) : 678.0};
}

// A line record made a figure in `d`, a blank record, but for its ends. A
// line is a line in every view of the file: its line types above 9 become
// 1 in a preview too.
inline void LineFigureFields(const JwcLine& l, Rdata& d)
{
    d.ztyp = DrSen;
    d.glp = TjwData::Glp_Get(l.layer);
    d.lay = TjwData::Lay_Get(l.layer);
    d.typ = l.typ == 0 || l.typ > 9 ? 1 : l.typ;
    d.col = l.pen;
    d.sflg1 = l.flag;
    d.sflg2 = l.flagWord;
}

// The whole line figure as a file is read; whether it may be kept (every
// end a finite number). The ends are worked out two values at a time, each
// lane by the same two roundings as one value alone (file units x paper
// width / unit width), so the millimetres are those of one at a time.
inline bool MakeLineFigure(const JwcLine& l, const LineUnits& u, Rdata& d)
{
    using Pair = double __attribute__((vector_size(16)));
    const Pair start = Pair{l.x1, l.y1} * u.paperWidth / u.unitWidth;
    const Pair end = Pair{l.x2, l.y2} * u.paperWidth / u.unitWidth;
    LineFigureFields(l, d);
    d.x1 = start[0];
    d.y1 = start[1];
    d.x2 = end[0];
    d.y2 = end[1];
    // Not AllFinite: a call a line costs the open a tenth of its time.
    return std::isfinite(d.x1) && std::isfinite(d.y1) && std::isfinite(d.x2) &&
           std::isfinite(d.y2);
}

// `count` line records made figures into `out` as they are read, the
// records at hand in the reader's piece taken in one run; false when the
// file ends inside them. Flattened: the store's check and count of each
// figure, called a million times, cost the open a tenth when called.
[[gnu::flatten]] bool ReadLineFigures(platform::PieceReader& rd, int32_t count,
                                      const LineUnits& u, FileFigures& out)
{
    if (!Fits(rd, count, LineRecordSize))
        return false;
    for (int32_t done = 0; done < count;) {
        if (!rd.need(LineRecordSize))
            return false;
        const size_t run = std::min<size_t>(static_cast<size_t>(count - done),
                                            rd.available() / LineRecordSize);
        const unsigned char* p = rd.current();
        for (size_t k = 0; k < run; ++k, p += LineRecordSize) {
            Rdata& d = out.next();
            out.keepLast(MakeLineFigure(DecodeLine(p), u, d));
        }
        rd.advance(run * LineRecordSize);
        done += static_cast<int32_t>(run);
    }
    return true;
}

enum class ParseResult { Ok, NotJwc, Damaged };

ParseResult Parse(platform::PieceReader& rd, JwcFields& o, bool asFigures)
{
    if (!rd.need(kSignatureLength) ||
        std::memcmp(rd.current(), kSignature, kSignatureLength) != 0)
        return rd.readFailed() ? ParseResult::Damaged : ParseResult::NotJwc;
    if (!rd.need(4 * HeaderAreaSize))
        return ParseResult::Damaged;

    // Header 1: the signature, the scale form and the comment, as a text
    // that ends at its first NUL byte.
    o.heder1_data = UpToNul(rd.take(HeaderAreaSize));
    o.seisu_zisu = o.heder1_data.size() > 22 && o.heder1_data[22] == 'f' ? 1 : 0;
    o.JwFile_Koment = platform::FromCp932(QByteArrayView(o.heder1_data).sliced(
                                              std::min<qsizetype>(40, o.heder1_data.size())))
                          .left(104);
    o.heder2_data = UpToNul(rd.take(HeaderAreaSize));
    o.heder3_data = UpToNul(rd.take(HeaderAreaSize));
    o.heder4_data = UpToNul(rd.take(HeaderAreaSize));
    if (!Header2(QString::fromLatin1(o.heder2_data), o) ||
        !Header3(QString::fromLatin1(o.heder3_data), o) ||
        !Header4(QString::fromLatin1(o.heder4_data), o))
        return ParseResult::Damaged;

    // The fixed block.
    for (float& v : o.kaso_x)
        v = rd.f32();
    for (float& v : o.kaso_y)
        v = rd.f32();
    rd.bytes(o.kaso_lay.data(), o.kaso_lay.size());
    for (uint16_t& v : o.mozipen_no)
        v = rd.u16();
    for (uint16_t& v : o.mozi_haba)
        v = rd.u16();
    for (uint16_t& v : o.mozi_height)
        v = rd.u16();
    for (int16_t& v : o.mozi_pictch)
        v = rd.i16();
    for (float& s : o.layg_scale)
        s = o.seisu_zisu == 1 ? rd.f32() : static_cast<float>(rd.u16());
    rd.bytes(o.sachi_layg.data(), o.sachi_layg.size());
    rd.bytes(o.sachi_lay.data(), o.sachi_lay.size());
    rd.bytes(o.view_layg.data(), o.view_layg.size());
    rd.bytes(o.view_lay.data(), o.view_lay.size());
    rd.bytes(o.write_lay.data(), o.write_lay.size());
    if (!rd.ok())
        return ParseResult::Damaged;
    for (uint16_t& v : o.mozi_haba)
        if (v > 65000)
            v = 30;
    for (uint16_t& v : o.mozi_height)
        if (v > 65000)
            v = 30;
    for (int16_t& v : o.mozi_pictch)
        if (v < 0)
            v = 0;

    // The records. Every record and the pool must fit the bytes left, which
    // bounds the room made for the figures by the file's own size.
    const auto recordBytes = [&o]() -> uint64_t {
        const int32_t counts[] = {o.sen_kazu, o.enco_kazu, o.mozi_kazu, o.ziten_kazu};
        const size_t sizes[] = {LineRecordSize, ArcRecordSize, TextRecordSize, PointRecordSize};
        uint64_t total = 0;
        for (int k = 0; k < 4; ++k) {
            if (counts[k] < 0)
                return std::numeric_limits<uint64_t>::max();
            total += static_cast<uint64_t>(counts[k]) * sizes[k];
        }
        return total;
    };
    if (recordBytes() > rd.remaining())
        return ParseResult::Damaged;
    bool lines = false;
    if (asFigures) {
        FileFigures& staged = o.LsenFigures;
        staged.list.reserve(static_cast<size_t>(o.sen_kazu) + static_cast<size_t>(o.enco_kazu) +
                            static_cast<size_t>(o.mozi_kazu) + static_cast<size_t>(o.ziten_kazu));
        platform::PreferLargePages(staged.list.data(), staged.list.capacity() * sizeof(Rdata));
        lines = ReadLineFigures(rd, o.sen_kazu, LineUnitsOf(o), staged);
    } else {
        lines = ReadRecords(rd, o.sen_kazu, LineRecordSize, o.Lsen,
                            [](const unsigned char* p, JwcLine& l) { l = DecodeLine(p); });
    }
    if (!lines)
        return ParseResult::Damaged;
    const bool arcs = ReadRecords(rd, o.enco_kazu, ArcRecordSize, o.Lenko,
                                  [](const unsigned char* p, JwcArc& a) {
        a.cx = At<float>(p, 0);
        a.cy = At<float>(p, 4);
        a.r = At<float>(p, 8);
        a.henpei = At<uint16_t>(p, 12);
        a.start = At<int32_t>(p, 14);
        a.end = At<int32_t>(p, 18);
        a.tilt = At<int32_t>(p, 22);
        a.typ = p[26];
        a.pen = p[27];
        a.layer = p[28];
        a.flag1 = p[29];
        a.flag2 = p[30];
        a.flag3 = p[31];
    });
    if (!arcs)
        return ParseResult::Damaged;
    const bool texts = ReadRecords(rd, o.mozi_kazu, TextRecordSize, o.Lmoziretu,
                                   [](const unsigned char* p, JwcText& t) {
        t.x1 = At<float>(p, 0);
        t.y1 = At<float>(p, 4);
        t.x2 = At<float>(p, 8);
        t.y2 = At<float>(p, 12);
        t.offset = At<int32_t>(p, 16);
        t.kind = p[20];
        t.layer = p[21];
        t.vertical = p[22];
        t.flag = p[23];
    });
    if (!texts)
        return ParseResult::Damaged;

    // The pool: one text per text record, each ending at a NUL byte or at
    // the end of the pool.
    if (!Fits(rd, o.allmozi, 1))
        return ParseResult::Damaged;
    const QByteArray pool = rd.take(static_cast<size_t>(o.allmozi));
    o.JwStringList.clear();
    o.JwStringList.reserve(o.mozi_kazu);
    qsizetype at = 0;
    while (o.JwStringList.size() < o.mozi_kazu && at < pool.size()) {
        qsizetype nul = pool.indexOf('\0', at);
        if (nul < 0)
            nul = pool.size();
        o.JwStringList.append(platform::FromCp932(QByteArrayView(pool).sliced(at, nul - at)));
        at = nul + 1;
    }
    if (o.JwStringList.size() < o.mozi_kazu)
        return ParseResult::Damaged;

    const bool points = ReadRecords(rd, o.ziten_kazu, PointRecordSize, o.Lten,
                                    [](const unsigned char* p, JwcPoint& t) {
        t.x = At<float>(p, 0);
        t.y = At<float>(p, 4);
        t.layer = p[8];
        t.pen = p[9];
        t.flag1 = p[10];
        t.flag2 = p[11];
    });
    if (!points)
        return ParseResult::Damaged;

    // The names: a file may end within them, and keeps those it holds.
    // Writers fill a name's area with blanks behind it; the blanks are no
    // part of the name (no code page 932 character ends in a blank byte).
    const auto name = [&](int size) {
        const size_t n = std::min<size_t>(static_cast<size_t>(size), rd.remaining());
        QByteArray text = UpToNul(rd.take(n));
        while (text.endsWith(' '))
            text.chop(1);
        return platform::FromCp932(text);
    };
    o.layerNamesRead = 0;
    o.groupNamesRead = 0;
    for (QString& n : o.layerNames) {
        if (rd.remaining() == 0)
            break;
        n = name(LayerNameSize);
        ++o.layerNamesRead;
    }
    for (QString& n : o.groupNames) {
        if (rd.remaining() == 0)
            break;
        n = name(GroupNameSize);
        ++o.groupNamesRead;
    }
    return ParseResult::Ok;
}

// The picture file a picture text names: in the JWC file's folder first,
// then where the text says; empty when neither is a readable file.
QString FindPicture(const QString& jwcFile, const QString& named)
{
    const qsizetype sep = std::max(named.lastIndexOf(u'/'), named.lastIndexOf(u'\\'));
    const QString inFolder = QFileInfo(jwcFile).absolutePath() + u'/' + named.mid(sep + 1);
    if (model::IsBoundedRegularFile(inFolder, model::MaxPictureFileBytes))
        return inFolder;
    if (model::IsBoundedRegularFile(named, model::MaxPictureFileBytes))
        return named;
    return {};
}

// Layer state from the view and edit bytes of a group or layer.
uint8_t StateOf(uint8_t view, uint8_t sachi, uint8_t otherwise)
{
    if (view == 0 && sachi == 0)
        return LayerHidden;
    if (view == 1 && sachi == 0)
        return LayerDisplayOnly;
    if (view == 1 && sachi == 1)
        return LayerEditable;
    return otherwise;
}

} // namespace

namespace {

uint32_t BitsOf(uint8_t v) { return v; }
uint32_t BitsOf(uint16_t v) { return v; }
uint32_t BitsOf(float v)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof v);
    return bits;
}
void FromBits(uint32_t bits, uint8_t& v) { v = static_cast<uint8_t>(bits); }
void FromBits(uint32_t bits, uint16_t& v) { v = static_cast<uint16_t>(bits); }
void FromBits(uint32_t bits, float& v) { std::memcpy(&v, &bits, sizeof v); }

} // namespace

void ToSunpoSet(const JwcFields& o, model::SunpoSetImage& img)
{
    EachSunpoField(o, [&img](const auto& v, int at) {
        const uint32_t bits = BitsOf(v);
        for (size_t k = 0; k < sizeof(v); ++k)
            img[static_cast<size_t>(at) + k] = static_cast<uint8_t>(bits >> (8 * k));
    });
}

void FromSunpoSet(const model::SunpoSetImage& img, JwcFields& o)
{
    EachSunpoField(o, [&img](auto& v, int at) {
        uint32_t bits = 0;
        for (size_t k = 0; k < sizeof(v); ++k)
            bits |= static_cast<uint32_t>(img[static_cast<size_t>(at) + k]) << (8 * k);
        FromBits(bits, v);
    });
}

double PaperWidth(int paperNo)
{
    // The native file's divisor is the paper width of every paper the
    // format has; 5, 6, 7 and 15 on have none.
    if ((paperNo >= 5 && paperNo <= 7) || paperNo < 0 || paperNo > 14)
        return 0;
    return model::ryj::PaperDivisor(static_cast<uint8_t>(paperNo));
}

bool Gazou_Check(const QString& text, JwcPicture& out)
{
    if (!text.startsWith(model::ryj::PictureLinePrefix))
        return false;
    const QStringList parts = text.mid(model::ryj::PictureLinePrefix.size()).split(u',');
    if (parts.size() < 3)
        return false;
    double w = 0, h = 0;
    if (!TryStrToFloat(parts[1], w) || !TryStrToFloat(parts[2], h) || !std::isfinite(w) ||
        !std::isfinite(h))
        return false;
    out.file = parts[0];
    out.w = w;
    out.h = h;
    return true;
}

void TjwData::Clear()
{
    Lsen.clear();
    Lenko.clear();
    Lmoziretu.clear();
    Lten.clear();
    LsenFigures = FileFigures();
    JwStringList.clear();
}

double TjwData::Jw_mm(double value)
{
    if (window_haba == 0)
        window_haba = 678;
    double w = PaperWidth(paper_size);
    if (w == 0) {
        ShowOtherPaper();
        paper_size = 11;
        w = PaperWidth(11);
    }
    return value * w / window_haba;
}

bool TjwData::jwcopen(const QString& filenamae, ReadLines lines)
{
    if (!QFileInfo::exists(filenamae))
        return false;
    Clear();
    // Read a piece at a time: the file is never held whole beside what it
    // becomes.
    QFile file;
    if (!platform::TextFile::Open(filenamae, file)) {
        ShowDamaged();
        return false;
    }
    platform::PieceReader rd(file, static_cast<uint64_t>(file.size()));
    // The system's copy of the file into the reader runs beside the making
    // of the figures.
    rd.readAhead();
    JwcFields staged;
    switch (Parse(rd, staged, lines == ReadLines::AsFigures)) {
    case ParseResult::NotJwc:
        ShowNotJwc();
        return false;
    case ParseResult::Damaged:
        ShowDamaged();
        return false;
    case ParseResult::Ok:
        break;
    }
    staged.Openfilename = filenamae;
    static_cast<JwcFields&>(*this) = std::move(staged);
    // The grid offsets in millimetres: the first conversion, which settles
    // the paper and the file-unit width.
    RyGrid_kx = Jw_mm(memori_gx);
    RyGrid_ky = Jw_mm(memori_gy);
    return true;
}

template <class Shown>
void TjwData::AddRecords(Tdrawinp& _draw, bool Fjpgtobmp, bool view, Shown&& shown)
{
    const auto lineType = [view](uint8_t typ, bool keep) -> uint8_t {
        return (typ == 0 || typ > 9) && !(view && keep) ? 1 : typ;
    };
    // Every figure made in its place in one list the store then takes
    // whole: the lines read as figures, with room for every record of the
    // file; or, for lines read as records, a list with room for them all.
    FileFigures figures = std::move(LsenFigures);
    LsenFigures = FileFigures();
    if (view)
        std::erase_if(figures.list, [&figures, &shown](const Rdata& d) {
            if (shown(d.glp, d.lay))
                return false;
            --figures.counts[d.glp][d.lay][0];
            return true;
        });
    if (figures.list.capacity() == 0) {
        figures.list.reserve(Lsen.size() + Lenko.size() + Lmoziretu.size() + Lten.size());
        platform::PreferLargePages(figures.list.data(), figures.list.capacity() * sizeof(Rdata));
    }
    // The lines as records take the file unit settled once (by the same
    // steps and with the same arithmetic as every other value).
    if (!Lsen.empty()) {
        Jw_mm(0);
        const double paperWidth = PaperWidth(paper_size), unitWidth = window_haba;
        const auto lineMm = [&](double value) { return value * paperWidth / unitWidth; };
        for (const JwcLine& l : Lsen) {
            if (!shown(Glp_Get(l.layer), Lay_Get(l.layer)))
                continue;
            Rdata& d = figures.next();
            LineFigureFields(l, d);
            d.x1 = lineMm(l.x1);
            d.y1 = lineMm(l.y1);
            d.x2 = lineMm(l.x2);
            d.y2 = lineMm(l.y2);
            figures.keepLast(AllFinite({d.x1, d.y1, d.x2, d.y2}));
        }
    }
    for (const JwcArc& a : Lenko) {
        const uint8_t g = Glp_Get(a.layer), ly = Lay_Get(a.layer);
        if (!shown(g, ly))
            continue;
        Rdata& d = figures.next();
        d.ztyp = Dren;
        d.glp = g;
        d.lay = ly;
        d.ex1 = Jw_mm(a.cx);
        d.ey1 = Jw_mm(a.cy);
        d.r = Jw_mm(a.r);
        d.henpei = a.henpei / 10000.0;
        d.kaisikaku = AngleNormalize(a.start / 65536.0);
        d.syurokaku = AngleNormalize(a.end / 65536.0);
        d.katamuki = AngleNormalize(a.tilt / 65536.0);
        d.typ = lineType(a.typ, true);
        d.col = a.pen;
        d.eflg1 = a.flag1;
        d.eflg2 = a.flag2;
        d.eflg3 = a.flag3;
        figures.keepLast(AllFinite({d.ex1, d.ey1, d.r}));
    }

    _draw.FStrList = JwStringList;
    JwStringList.clear();
    int32_t i = 0;
    for (const JwcText& t : Lmoziretu) {
        Rdata d = FileFigures::Blank;
        d.ztyp = DrMozi;
        d.glp = Glp_Get(t.layer);
        d.lay = Lay_Get(t.layer);
        d.mx1 = Jw_mm(t.x1);
        d.my1 = Jw_mm(t.y1);
        d.mx2 = Jw_mm(t.x2);
        d.my2 = Jw_mm(t.y2);
        // A text without a place is dropped with its string, so the texts
        // after it keep theirs.
        if (!AllFinite({d.mx1, d.my1, d.mx2, d.my2})) {
            if (i < _draw.FStrList.size())
                _draw.FStrList.removeAt(i);
            continue;
        }
        JwcPicture pic;
        if (i < _draw.FStrList.size() && Gazou_Check(_draw.FStrList.at(i), pic)) {
            const QString file = FindPicture(Openfilename, pic.file);
            bool placed = false;
            if (!file.isEmpty()) {
                try {
                    placed = _draw.BitMapdata_add(d.mx1, d.my1, d.mx1 + Jw_mm(pic.w),
                                                  d.my1 + Jw_mm(pic.h), d.glp, d.lay, file, 0,
                                                  Fjpgtobmp);
                } catch (const PictureLoadError&) {
                    placed = false;
                }
            }
            // A picture that could not be placed stays a text, so nothing
            // of the file is lost.
            if (placed) {
                _draw.FStrList.removeAt(i);
                continue;
            }
        }
        const bool known = t.kind >= 1 && t.kind <= 10;
        d.no = known ? t.kind : (view ? 2 : 10);
        d.col = t.kind;
        d.kakudo = VectorAngleDeg(d.mx1, d.my1, d.mx2, d.my2);
        d.s = i;
        d.y_t = t.vertical;
        d.mflg1 = t.flag;
        d.itaric = 0;
        d.nini = 0;
        d.futosa = view ? 0 : 1;
        d.f_no = view ? 0 : 1;
        figures.add(d);
        ++i;
    }
    for (const JwcPoint& p : Lten) {
        const uint8_t g = Glp_Get(p.layer), ly = Lay_Get(p.layer);
        if (!shown(g, ly))
            continue;
        Rdata& d = figures.next();
        d.ztyp = DrTen;
        d.glp = g;
        d.lay = ly;
        d.tx1 = Jw_mm(p.x);
        d.ty1 = Jw_mm(p.y);
        d.col = p.pen;
        d.tflg1 = p.flag1;
        d.tflg2 = p.flag2;
        figures.keepLast(AllFinite({d.tx1, d.ty1}));
    }
    _draw.Filedata_take(std::move(figures));
}

void TjwData::Sen_SenAdd(Tdrawinp& _draw, bool Fjpgtobmp)
{
    AddRecords(_draw, Fjpgtobmp, false, [](uint8_t, uint8_t) { return true; });
}

void TjwData::Sen_SenAddview(TcadBox& _cad, Tdrawinp& _draw, bool Fjpgtobmp)
{
    const RRead_Check states = _cad.MyDraw1->FRead_Check;
    AddRecords(_draw, Fjpgtobmp, true,
               [&states](uint8_t g, uint8_t l) { return states[g][l] != LayerHidden; });
}

void TjwData::Str_setei(TcadBox& _cad, LayerBarState& _Lay, model::ProgramRecords& records)
{
    _cad.FPapa_No = paper_size;
    const uint8_t g = Glp_Get(kreiya_no), l = Lay_Get(kreiya_no);
    _cad.FWriteGrupe_No = g;
    _Lay.FWriteGrupe_No = g;
    _Lay.FRG_ban = g;
    _cad.FWriteReiya_No = l;
    _Lay.FWriteReiya_No = l;

    for (size_t i = 0; i <= 10; ++i) {
        Rmoziretu2& st = _cad.FMyMoziRetu[i];
        st.Haba = mozi_haba[i];
        st.takasa = mozi_height[i];
        st.Pitch = mozi_pictch[i];
    }
    for (size_t gr = 0; gr < 16; ++gr) {
        _cad.FGrupe_Scale[gr] = layg_scale[gr];
        _Lay.LGCheck[gr] = StateOf(view_layg[gr], sachi_layg[gr], _Lay.LGCheck[gr]);
    }
    Tdrawinp& store = *_cad.MyDraw1;
    for (size_t gr = 0; gr < 16; ++gr) {
        _Lay.FR_ban[gr] = Lay_Get(write_lay[gr]);
        for (size_t k = 0; k < 16; ++k) {
            const size_t at = gr * 16 + k;
            const uint8_t s = StateOf(view_lay[at], sachi_lay[at], LayerEditable);
            _Lay.LCheck[gr][k] = s;
        }
    }
    _Lay.read_hen();
    store.FRead_Check = _Lay.Read_Check;

    store.senmozikaku();
    _Lay.leyson = store.Fleyson;

    // What the file brings for the whole program.
    records.FirstSeta.JwFile_Koment = JwFile_Koment;
    for (int n = 0; n < layerNamesRead; ++n)
        records.Names.setLayerName(n / 16, n % 16, layerNames[static_cast<size_t>(n)]);
    for (int n = 0; n < groupNamesRead; ++n)
        records.Names.setGroupName(n, groupNames[static_cast<size_t>(n)]);
    ToSunpoSet(*this, records.SunpoSet);

    _cad.MResize();
    _cad.View_Kioku();
}

} // namespace jwc
