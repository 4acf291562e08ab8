#pragma once
// Byte builders for JWW and JWS fixtures, written from the file layout and
// apart from the program's writer, so that a test compares the writer and
// the readers against an independent picture of the format.

#include "exchange/jww/jww_document.h"

#include "platform/cp932.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstring>
#include <ostream>

namespace jwwtest {

// Little-endian bytes, appended field by field.
struct Bytes {
    QByteArray b;

    Bytes& u8(uint8_t v)
    {
        b.append(static_cast<char>(v));
        return *this;
    }
    Bytes& u16(uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
    Bytes& u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Bytes& f64(double d)
    {
        uint64_t v;
        std::memcpy(&v, &d, 8);
        return u32(static_cast<uint32_t>(v)).u32(static_cast<uint32_t>(v >> 32));
    }
    Bytes& raw(const QByteArray& s)
    {
        b.append(s);
        return *this;
    }
    Bytes& zeros(int n)
    {
        b.append(n, '\0');
        return *this;
    }
    // A length of the string forms: a Byte below 255, else 255 and a Word
    // below 0xFFFE, else 255, the Word 0xFFFF and a DWord.
    Bytes& length(uint32_t n)
    {
        if (n < 255)
            return u8(static_cast<uint8_t>(n));
        if (n < 0xFFFE)
            return u8(255).u16(static_cast<uint16_t>(n));
        return u8(255).u16(0xFFFF).u32(n);
    }
    // A string of code page 932 bytes.
    Bytes& str(const QByteArray& s)
    {
        length(static_cast<uint32_t>(s.size()));
        return raw(s);
    }
    // A string in the Unicode form: 255, the Word 0xFFFE, the length in
    // UTF-16 units and the units.
    Bytes& wstr(const QString& s)
    {
        u8(255).u16(0xFFFE).length(static_cast<uint32_t>(s.size()));
        for (QChar c : s)
            u16(c.unicode());
        return *this;
    }
    // A class named for the first time.
    Bytes& newClass(const char* name, uint16_t schema = 700)
    {
        const QByteArray n(name);
        return u16(0xFFFF).u16(schema).u16(static_cast<uint16_t>(n.size())).raw(n);
    }
    // An object of the class with a small map index.
    Bytes& ref(uint16_t classIndex) { return u16(static_cast<uint16_t>(0x8000 | classIndex)); }
    // A Word count, or 0xFFFF and a DWord.
    Bytes& count(uint32_t n) { return n < 0xFFFF ? u16(static_cast<uint16_t>(n)) : u16(0xFFFF).u32(n); }

    // Record heads and bodies.
    struct Head {
        uint32_t group = 0;
        uint8_t style = 1;
        uint16_t color = 1;
        uint16_t width = 0;
        uint16_t layer = 0;
        uint16_t glayer = 0;
        uint16_t flg = 0;
    };
    Bytes& head(const Head& h, bool withWidth = true)
    {
        u32(h.group).u8(h.style).u16(h.color);
        if (withWidth)
            u16(h.width);
        return u16(h.layer).u16(h.glayer).u16(h.flg);
    }
    Bytes& line(double x1, double y1, double x2, double y2) { return f64(x1).f64(y1).f64(x2).f64(y2); }
    // head + text body
    Bytes& text(const Head& h, bool withWidth, double x, double y, uint32_t kind,
                const QByteArray& font, const QByteArray& s)
    {
        head(h, withWidth).line(x, y, x + 10, y).u32(kind).f64(3).f64(3.5).f64(0.5).f64(0);
        return str(font).str(s);
    }
    Bytes& point(const Head& h, bool withWidth, double x, double y, uint32_t kariten)
    {
        return head(h, withWidth).f64(x).f64(y).u32(kariten);
    }
};

// Values placed at chosen fields of a header, one in every stretch between
// two fields that depend on the version; every other field is zero or empty.
struct HeaderProbes {
    QByteArray memo;
    uint32_t zumen = 0;
    uint32_t group15Layer15Protect = 0; // the last DWord of the group blocks
    uint32_t maxDrawWid = 0;
    double memoriKijunY = 0;
    QByteArray layName255;
    QByteArray gLayName15;
    double tenkuuEnkoR = 0; // version 300 on
    uint32_t mmTani3D = 0;
    double zoom3Scale = 0;
    uint32_t zoom3GLay = 0; // version 300 on
    uint32_t zoom7GLay = 0; // version 300 on
    uint32_t mojiBG = 0;    // version 300 on
    double ryoygawa = 0;
    double prtPen9Radius = 0;
    uint32_t lType3Last = 0; // m_alLType3[3].m_anPrtTokushuSenPich
    uint32_t prtDispOnlyNonDraw = 0;
    uint32_t eyeH3 = 0;
    double enHankeySunpou = 0;
    uint32_t solidColor = 0;
    uint32_t penSxf256Width = 0;        // version 420 on
    QByteArray udColorName256;          // version 420 on
    uint32_t lType1Sxf32Last = 0;       // version 420 on
    double lType4Sxf32Pitch9 = 0;       // version 420 on
    uint32_t moji9Col = 0;
    uint32_t mojiShu = 0;
    double kijunZureY2 = 0;
};

// Distinct values for every probe.
inline HeaderProbes SampleProbes()
{
    HeaderProbes p;
    p.memo = "memo";
    p.zumen = 3;
    p.group15Layer15Protect = 0x11;
    p.maxDrawWid = 0x22;
    p.memoriKijunY = 3.25;
    p.layName255 = "L255";
    p.gLayName15 = "G15";
    p.tenkuuEnkoR = 4.5;
    p.mmTani3D = 0x33;
    p.zoom3Scale = 5.75;
    p.zoom3GLay = 0x44;
    p.zoom7GLay = 0x55;
    p.mojiBG = 0x66;
    p.ryoygawa = 6.125;
    p.prtPen9Radius = 7.5;
    p.lType3Last = 0x77;
    p.prtDispOnlyNonDraw = 3;
    p.eyeH3 = 0x88;
    p.enHankeySunpou = 8.25;
    p.solidColor = 0x99;
    p.penSxf256Width = 0xAA;
    p.udColorName256 = "udc";
    p.lType1Sxf32Last = 0xBB;
    p.lType4Sxf32Pitch9 = 9.5;
    p.moji9Col = 0xCC;
    p.mojiShu = 0xDD;
    p.kijunZureY2 = 10.75;
    return p;
}

// Signature, version and header of a JWW file, field by field as the layout
// lists them; every string in the Unicode form when `unicode` is set, as
// version-8 writers write them.
inline QByteArray JwwHeader(uint32_t v, const HeaderProbes& p = {}, bool unicode = false)
{
    Bytes b;
    const auto str = [&](const QByteArray& s) -> Bytes& {
        return unicode ? b.wstr(platform::FromCp932(s)) : b.str(s);
    };
    b.raw("JwwData.").u32(v);
    str(p.memo);
    b.u32(p.zumen).u32(0);
    b.zeros(16 * 148 - 4).u32(p.group15Layer15Protect);
    b.zeros(14 * 4);
    b.zeros(6 * 4).u32(p.maxDrawWid);
    b.zeros(3 * 8);
    b.zeros(2 * 4);
    b.zeros(4 * 8).f64(p.memoriKijunY);
    for (int i = 0; i < 255; ++i)
        str({});
    str(p.layName255);
    for (int i = 0; i < 15; ++i)
        str({});
    str(p.gLayName15);
    b.zeros(2 * 8).zeros(4).zeros(8);
    if (v >= 300)
        b.zeros(8).f64(p.tenkuuEnkoR);
    b.u32(p.mmTani3D);
    b.zeros(6 * 8);
    for (int z = 0; z < 4; ++z) {
        b.f64(z == 3 ? p.zoom3Scale : 0).zeros(16);
        if (v >= 300)
            b.u32(z == 3 ? p.zoom3GLay : 0);
    }
    if (v >= 300) {
        b.zeros(3 * 28 + 24).u32(p.zoom7GLay);
        b.zeros(3 * 8).zeros(4).zeros(3 * 8).u32(p.mojiBG);
    }
    b.zeros(10 * 8).f64(p.ryoygawa);
    b.zeros(10 * 8);
    b.zeros(9 * 16 + 8).f64(p.prtPen9Radius);
    b.zeros(8 * 16);
    b.zeros(5 * 20);
    b.zeros(3 * 16 + 12).u32(p.lType3Last);
    b.zeros(10 * 4).u32(p.prtDispOnlyNonDraw);
    b.zeros(4 * 4).u32(p.eyeH3);
    b.zeros(8 * 8).f64(p.enHankeySunpou);
    b.u32(0).u32(p.solidColor);
    if (v >= 420) {
        b.zeros(256 * 8 + 4).u32(p.penSxf256Width);
        for (int i = 0; i < 256; ++i)
            str({}).zeros(16);
        str(p.udColorName256).zeros(16);
        b.zeros(32 * 16 + 12).u32(p.lType1Sxf32Last);
        for (int i = 0; i < 32; ++i)
            str({}).zeros(4 + 80);
        str({}).zeros(4 + 72).f64(p.lType4Sxf32Pitch9);
    }
    b.zeros(9 * 28 + 24).u32(p.moji9Col);
    b.zeros(3 * 8);
    b.u32(0).u32(p.mojiShu);
    b.zeros(2 * 8).zeros(4);
    b.zeros(5 * 8).f64(p.kijunZureY2);
    return b.b;
}

// The probes set into a header (all other fields as they are).
inline void ApplyProbes(JWWHead& h, const HeaderProbes& p)
{
    h.m_strMemo = p.memo;
    h.m_nZumen = p.zumen;
    h.GLay[15].m_nLay[15].m_aanLayProtect = p.group15Layer15Protect;
    h.m_nMaxDrawWid = p.maxDrawWid;
    h.m_DpMemoriKijunTen_y = p.memoriKijunY;
    h.m_aStrLayName[255] = p.layName255;
    h.m_aStrGLayName[15] = p.gLayName15;
    h.m_dTenkuuZuEnkoR = p.tenkuuEnkoR;
    h.m_nMMTani3D = p.mmTani3D;
    h.m_dZoom[3].m_dZoomJumpBairitsu = p.zoom3Scale;
    h.m_dZoom[3].m_nZoomJumpGLay = p.zoom3GLay;
    h.m_dZoom[7].m_nZoomJumpGLay = p.zoom7GLay;
    h.m_nMojiBG = p.mojiBG;
    h.m_dRyoygawaFukusenTomeDe = p.ryoygawa;
    h.m_PrtPen[9].m_adPrtTenHankei = p.prtPen9Radius;
    h.m_alLType3[3].m_anPrtTokushuSenPich = p.lType3Last;
    h.m_nPrtDispOnlyNonDraw = p.prtDispOnlyNonDraw;
    h.m_dEye_H_ichi_3 = p.eyeH3;
    h.m_dEnHankeySunpou = p.enHankeySunpou;
    h.m_SolidColor = p.solidColor;
    h.m_PenSxf[256].m_anPenWidth = p.penSxf256Width;
    h.m_PrtPenSxf[256].m_astrUDColorName = p.udColorName256;
    h.m_alLType1Sxf[32].m_anPrtTokushuSenPich = p.lType1Sxf32Last;
    h.m_alLType4Sxf[32].m_aadUDLTypePitch[9] = p.lType4Sxf32Pitch9;
    h.m_Moji[9].m_anMojiCol = p.moji9Col;
    h.m_nMojiShu = p.mojiShu;
    h.m_adMojiKijunZureY[2] = p.kijunZureY2;
}

// The settings texts version-8 writers keep in their files.
inline QStringList Version8Settings()
{
    return {QStringLiteral("Printer_Orientation = 0"), QStringLiteral("Printer_PaperSize = 0"),
            QStringLiteral("Printer_D2dBMP = 0"),      QStringLiteral("Printer_BmpZENTAI = 0"),
            QStringLiteral("View_Direct2d = 1"),       QStringLiteral("Draw_BmpTOUKA = 1")};
}
inline constexpr double Version8SettingY = -1000;

// A version-700 drawing as version-8 writers write it, made of our own
// records with every string in the Unicode form. On A3 (half sizes 210 x
// 149): the comment "鉄骨詳細図", layer 15-15 "壁", group 15 "一階"; a
// line; two texts, the first holding a character code page 932 lacks; the
// settings texts at (0, -1000), pen and line type 9; an insertion at
// (100, 50) of definition 0, "窓枠", whose one member is a line.
inline QByteArray Version8File()
{
    HeaderProbes p = SampleProbes();
    p.zumen = 3;
    p.memo = platform::ToCp932(u"鉄骨詳細図");
    p.layName255 = platform::ToCp932(u"壁");
    p.gLayName15 = platform::ToCp932(u"一階");
    Bytes b;
    const auto text = [&b](const Bytes::Head& h, double x, double y, double length,
                           const QString& s) {
        b.head(h).line(x, y, x + length, y).u32(1).f64(3).f64(3).f64(0.5).f64(0);
        b.wstr(QStringLiteral(u"ＭＳ ゴシック")).wstr(s);
    };
    const QStringList settings = Version8Settings();
    b.raw(JwwHeader(700, p, true)).count(static_cast<uint32_t>(4 + settings.size()));
    b.newClass("CDataSen").head({}).line(-100, -50, 100, 50); // class 1, object 2
    b.newClass("CDataMoji");                                  // class 3
    text({}, -50, 0, 10, QStringLiteral(u"ほっけ𩸽"));
    b.ref(3);
    text({}, -50, 20, 10, QStringLiteral(u"壁芯"));
    Bytes::Head setting;
    setting.style = 9;
    setting.color = 9;
    for (const QString& s : settings) {
        b.ref(3);
        text(setting, 0, Version8SettingY, 0, s);
    }
    b.newClass("CDataBlock").head({}).f64(100).f64(50).f64(1).f64(1).f64(0).u32(0);
    b.u16(1); // the definition count, read as a reference
    b.newClass("CDataList").head({}).u32(0).u32(1).u32(0).wstr(QStringLiteral(u"窓枠")).count(1);
    b.ref(1).head({}).line(0, 0, 10, 0);
    b.u32(0); // no pictures
    return b.b;
}

// Every group of a header JwwHeader made shown and editable at 1/1, group 0
// and each group's layer 0 the ones written to, every layer editable: the
// header as a drawing of Jw_cad's has it. `memoBytes`: the length of the
// header's comment.
inline void EditableGroups(QByteArray& file, qsizetype memoBytes)
{
    const qsizetype groups = 8 + 4 + 1 + memoBytes + 4 + 4;
    const auto put = [&file](qsizetype at, const QByteArray& bytes) { file.replace(at, bytes.size(), bytes); };
    for (int g = 0; g < 16; ++g) {
        const qsizetype at = groups + 148 * g;
        put(at, Bytes{}.u32(g == 0 ? 3 : 2).b);
        put(at + 8, Bytes{}.f64(1).b);
        for (int l = 0; l < 16; ++l)
            put(at + 20 + 8 * l, Bytes{}.u32(l == 0 ? 3 : 2).b);
    }
}

// A plan as Jw_cad writes one (version 600), on A3, with what this
// program's drawing has no place for: its records in the order they were
// drawn (a line of a curve, a text, a line, a dimension, then two
// insertions), the insertions of definition 0 "窓" (a line) at (10, 20)
// and of definition 1 "扉" (a line and an arc) at (50, 20), and a third
// definition "未使用" that nothing inserts; its header's sky-view radius at
// 50 and every setting a new drawing has otherwise at 0.
inline QByteArray JwCadPlanWithBlocks()
{
    HeaderProbes p;
    p.zumen = 3;
    p.memo = platform::ToCp932(u"平面図");
    p.tenkuuEnkoR = 50;
    QByteArray header = JwwHeader(600, p);
    EditableGroups(header, p.memo.size());
    Bytes b;
    b.raw(header).count(6);
    Bytes::Head curve;
    curve.group = 1; // a line of a curve
    b.newClass("CDataSen").head(curve).line(-100, -50, 100, -50);                  // class 1, object 2
    b.newClass("CDataMoji");                                                        // class 3
    b.head({}).line(-50, 0, -40, 0).u32(1).f64(3).f64(3).f64(0.5).f64(0);           // object 4
    b.str(platform::ToCp932(u"ＭＳ ゴシック")).str(platform::ToCp932(u"居間"));
    b.ref(1).head({}).line(-100, 50, 100, 50);                                      // object 5
    // A dimension of the width: its line, its value, and (from version 420)
    // its SXF fields: two extension lines and four points.
    b.newClass("CDataSunpou").head({});                                             // class 6, object 7
    b.head({}).line(-100, -80, 100, -80);
    b.head({}).line(-5, -78, 5, -78).u32(1).f64(2.5).f64(2.5).f64(0).f64(0);
    b.str(platform::ToCp932(u"ＭＳ ゴシック")).str("200");
    b.u16(0);
    b.head({}).line(-100, -50, -100, -82);
    b.head({}).line(100, -50, 100, -82);
    for (int i = 0; i < 4; ++i)
        b.point({}, true, i < 2 ? -100 : 100, -80, 0);
    b.newClass("CDataBlock").head({}).f64(10).f64(20).f64(1).f64(1).f64(0).u32(0);  // class 8, object 9
    b.ref(8).head({}).f64(50).f64(20).f64(1).f64(1).f64(0).u32(1);                  // object 10
    b.u16(3); // the definition count, read as a reference
    b.newClass("CDataList").head({}).u32(0).u32(1).u32(0).str(platform::ToCp932(u"窓")).count(1); // class 11, 12
    b.ref(1).head({}).line(0, 0, 10, 0);                                            // object 13
    b.ref(11).head({}).u32(1).u32(1).u32(0).str(platform::ToCp932(u"扉")).count(2);  // object 14
    b.ref(1).head({}).line(0, 0, 9, 0);                                             // object 15
    b.newClass("CDataEnko").head({}).f64(0).f64(0).f64(9).f64(0).f64(1.5707963267948966).f64(0).f64(1).u32(0); // 16, 17
    b.ref(11).head({}).u32(2).u32(0).u32(0).str(platform::ToCp932(u"未使用")).count(1); // object 18
    b.ref(1).head({}).line(0, 0, 5, 5);                                             // object 19
    b.u32(0); // no pictures
    return b.b;
}

// The fixed header of a JWS file.
struct JwsHeaderValues {
    uint32_t version = 700;
    double kijunX = 1.5, kijunY = -2.5;
    double scale0 = 50, scale15 = 100;
    double x1 = -10, y1 = -20, x2 = 30, y2 = 40;
};

inline QByteArray JwsHeader(const JwsHeaderValues& h = {})
{
    Bytes b;
    b.raw("JwsData.");
    for (int i = 0; i < 192; ++i)
        b.u8(static_cast<uint8_t>(i));
    b.u32(h.version).f64(h.kijunX).f64(h.kijunY);
    b.f64(h.scale0);
    for (int i = 1; i < 15; ++i)
        b.f64(i);
    b.f64(h.scale15);
    b.zeros(6 * 4).zeros(6 * 8);
    b.f64(h.x1).f64(h.y1).f64(h.x2).f64(h.y2);
    return b.b;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace jwwtest

// A string as a test failure shows it.
inline void PrintTo(const JwString& s, std::ostream* os)
{
    *os << (s.isUnicode() ? "Unicode \"" : "\"") << s.text().toStdString() << '"';
}
