// Reading JWK files: the header text parsed and every record checked to lie
// inside the file before anything is converted, then the records into
// elements in the order lines, arcs, points, texts.

#include "exchange/jwk/jwk_reader.h"

#include "exchange/jww/jw_file_io.h"
#include "kernel/parse.h"
#include "kernel/token_strings.h"
#include "platform/byte_io.h"
#include "platform/cp932.h"

#include <QStringList>

#include <cmath>

namespace jwk {

namespace {

// Turns the bytes of a JWK file into a figure whose coordinates are already divided by the
// header's scale. jwkopen loads the file and passes its bytes to ReadJwkBytes, which has
// Heder_Read parse the second half of the header and then moves one reader forward through the
// records. Each loop must therefore consume its record's full size, even for an element it then
// leaves out. Both parsers fill a local object and assign the caller's last, so a refusal leaves
// that one unchanged.
QString DamagedReason() { return QStringLiteral("JWKファイルが壊れています。"); }

// Fields of the header text; the counts are whole numbers, the rest decimals.
constexpr int kFieldCount = 9;
constexpr int kAllmoziField = 7;
constexpr int kScaleField = 8;

// A scale this close to 0 would blow every coordinate up; it reads as 1.
constexpr double kNoScale = 1e-7;

// An element whose values are not all finite is left out: it has no place
// in a thumbnail or a drawing.
bool AllCoordinatesFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

struct Counts {
    int64_t lines, arcs, points, texts;
    // Summed in 64 bits: four counts at the top of the 32-bit range come to about 193 billion
    // bytes, which would overflow an int.
    int64_t recordBytes() const
    {
        return lines * LineRecordSize + arcs * ArcRecordSize + points * PointRecordSize +
               texts * TextRecordSize;
    }
};

} // namespace

bool Heder_Read(QByteArrayView buff2, JwkHeader& h, QString& reason)
{
    const qsizetype nul = buff2.indexOf('\0');
    QString rest = platform::FromCp932(nul < 0 ? buff2 : buff2.first(nul));
    QStringList fields;
    const QString comma = QStringLiteral(",");
    while (!rest.isEmpty()) {
        // Tested only while text remains, so exactly nine fields pass and a tenth is refused.
        if (fields.size() == kFieldCount) {
            reason = QStringLiteral("JWKファイルの見出しの項目が多すぎます。");
            return false;
        }
        QString token;
        TakeToken(rest, comma, token);
        fields.append(token);
    }
    // Padding keeps the fixed indexes below in range. Only the pool size and the scale get a
    // default; the other fields stay empty and go to the number parsing as they are.
    while (fields.size() < kFieldCount)
        fields.append(QString());
    if (fields[kAllmoziField].isEmpty())
        fields[kAllmoziField] = QStringLiteral("0");
    if (fields[kScaleField].isEmpty())
        fields[kScaleField] = QStringLiteral("1");

    // Starting from a copy of h carries buff1 and buff2 through the final assignment.
    JwkHeader n = h;
    bool ok = true;
    // After the first failure nothing more is parsed. Refusing negatives keeps one count from
    // offsetting another in the record size sum.
    auto count = [&](int i, int32_t& v) { ok = ok && TryStrToInt(fields[i], v) && v >= 0; };
    auto decimal = [&](int i, double& v) { ok = ok && TryStrToFloat(fields[i], v); };
    count(0, n.Sen_kazu);
    count(1, n.En_kazu);
    count(2, n.Ten_kazu);
    count(3, n.Mozi_kazu);
    decimal(4, n.za_x);
    decimal(5, n.za_y);
    decimal(6, n.Bairitu);
    count(kAllmoziField, n.allmozi);
    decimal(kScaleField, n.Scale_Bunbo);
    if (!ok) {
        reason = QStringLiteral("JWKファイルの見出しの数値が読めません。");
        return false;
    }
    // The magnitude is compared, so 1e-8 becomes 1 while a scale of -50 stays.
    if (std::fabs(n.Scale_Bunbo) <= kNoScale)
        n.Scale_Bunbo = 1;
    h = n;
    return true;
}

bool ReadJwkBytes(QByteArrayView bytes, JwkFigure& out, QString& reason)
{
    if (bytes.size() < HeaderSize) {
        reason = DamagedReason();
        return false;
    }
    JwkFigure f;
    f.header.buff1 = bytes.first(HeaderHalfSize).toByteArray();
    f.header.buff2 = bytes.sliced(HeaderHalfSize, HeaderHalfSize).toByteArray();
    if (!Heder_Read(f.header.buff2, f.header, reason))
        return false;
    const JwkHeader& h = f.header;
    const Counts c{h.Sen_kazu, h.En_kazu, h.Ten_kazu, h.Mozi_kazu};
    // Two lines and one text take 68 bytes, so the file needs at least 468. Past this check the
    // record reads and the slice for the pool stay inside the bytes.
    if (c.recordBytes() > bytes.size() - HeaderSize) {
        reason = DamagedReason();
        return false;
    }
    const double S = h.Scale_Bunbo;
    f.Scale_Bunbo = S;
    f.MaeGrupe_Scale.fill(S);
    f.LAll_Data.reserve(static_cast<size_t>(c.lines + c.arcs + c.points + c.texts));
    exchange::FigureExtent& ext = f.extent;

    platform::ByteReader rd(bytes);
    rd.skip(HeaderSize);
    auto head = [](Rdata& d, ZuDrawType kind, uint8_t layerByte) {
        d.ztyp = kind;
        d.glp = exchange::Glp_Get(layerByte);
        d.lay = exchange::Lay_Get(layerByte);
    };
    for (int64_t i = 0; i < c.lines; ++i) {
        Rdata d;
        // Every read advances the reader, so these statements must keep the file's field order.
        d.x1 = rd.f32() / S;
        d.y1 = rd.f32() / S;
        d.x2 = rd.f32() / S;
        d.y2 = rd.f32() / S;
        d.typ = rd.u8();
        d.col = rd.u8();
        head(d, DrSen, rd.u8());
        d.sflg1 = rd.u8();
        d.sflg2 = rd.u16();
        if (!AllCoordinatesFinite({d.x1, d.y1, d.x2, d.y2}))
            continue;
        ext.Hani_Sen(d.x1, d.y1, d.x2, d.y2);
        f.LAll_Data.push_back(d);
    }
    for (int64_t i = 0; i < c.arcs; ++i) {
        Rdata d;
        d.ex1 = rd.f32() / S;
        d.ey1 = rd.f32() / S;
        d.r = rd.f32() / S;
        // Stored in ten-thousandths: 5000 gives 0.5. The angles below are 16.16 fixed point:
        // 2949120 gives 45.
        d.henpei = rd.u16() / 10000.0;
        d.kaisikaku = rd.i32() / 65536.0;
        d.syurokaku = rd.i32() / 65536.0;
        d.katamuki = rd.i32() / 65536.0;
        d.typ = rd.u8();
        d.col = rd.u8();
        head(d, Dren, rd.u8());
        d.eflg1 = rd.u8();
        d.eflg2 = rd.u8();
        d.eflg3 = rd.u8();
        // The ratio and angles come from integers divided by constants, so they are always finite
        // and need no test.
        if (!AllCoordinatesFinite({d.ex1, d.ey1, d.r}))
            continue;
        ext.Hani_En(d.ex1, d.ey1, d.r, d.kaisikaku, d.syurokaku, d.henpei, d.katamuki);
        f.LAll_Data.push_back(d);
    }
    for (int64_t i = 0; i < c.points; ++i) {
        Rdata d;
        d.tx1 = rd.f32() / S;
        d.ty1 = rd.f32() / S;
        head(d, DrTen, rd.u8());
        d.col = rd.u8();
        d.tflg1 = rd.u8();
        d.tflg2 = rd.u8();
        // Points are stored without widening the extent, unlike the other kinds.
        if (AllCoordinatesFinite({d.tx1, d.ty1}))
            f.LAll_Data.push_back(d);
    }
    for (int64_t k = 0; k < c.texts; ++k) {
        Rdata d;
        d.mx1 = rd.f32() / S;
        d.my1 = rd.f32() / S;
        d.mx2 = rd.f32() / S;
        d.my2 = rd.f32() / S;
        rd.skip(4); // the writer's string reference: the pool is in record order
        d.no = rd.u8();
        d.col = d.no;
        head(d, DrMozi, rd.u8());
        d.y_t = rd.u16() == 34 ? YtVertical : 0;
        // The index counts records, not kept elements: if text 1 is left out, text 2 still refers
        // to string 2.
        d.s = static_cast<int32_t>(k);
        d.futosa = 1;
        d.f_no = 1;
        if (!AllCoordinatesFinite({d.mx1, d.my1, d.mx2, d.my2}))
            continue;
        // atan2 gives -180 to 180 degrees; a text running straight down yields -90, stored as 270.
        double kakudo = std::atan2(d.my2 - d.my1, d.mx2 - d.mx1) * 57.29577951308232;
        if (kakudo < 0)
            kakudo += 360;
        d.kakudo = kakudo;
        // A level text from (0, 0) to (10, 0) enters as (-1, -1) to (11, 1), which gives its box a
        // height.
        ext.Hani_Sen(d.mx1 - 1, d.my1 - 1, d.mx2 + 1, d.my2 + 1);
        f.LAll_Data.push_back(d);
    }
    // The pool reads as far as the file goes; a string cut by its end ends there.
    QByteArrayView pool = bytes.sliced(HeaderSize + c.recordBytes());
    if (pool.size() > h.allmozi)
        pool = pool.first(h.allmozi);
    // Appends one string per text record, including those left out above, so the indexes match.
    // With three texts, a pool of "AB", a zero byte and "C" gives "AB", "C" and an empty string.
    for (int64_t k = 0; k < c.texts; ++k) {
        const qsizetype nul = pool.indexOf('\0');
        const QByteArrayView s = nul < 0 ? pool : pool.first(nul);
        f.JwkStrList2.append(platform::FromCp932(s));
        pool = nul < 0 ? QByteArrayView() : pool.sliced(nul + 1);
    }
    // Counts the elements kept, so it can be lower than the sum of the header's counts.
    f.All_Kazu = static_cast<int32_t>(f.LAll_Data.size());
    f.extent.ApplyMargin();
    out = std::move(f);
    return true;
}

bool jwkopen(const QString& filenamae, JwkFigure& out, QString& reason)
{
    QByteArray bytes;
    if (!LoadJwFile(filenamae, bytes)) {
        reason = QStringLiteral("ファイルを読めません。");
        return false;
    }
    // The figure holds its own copies of the header halves and decoded strings, so nothing in it
    // refers to `bytes` after the return.
    return ReadJwkBytes(bytes, out, reason);
}

} // namespace jwk
