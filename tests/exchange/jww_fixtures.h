#pragma once
// Byte builders for JWW and JWS fixtures, written from the file layout and
// apart from the program's writer, so that a test compares the writer and
// the readers against an independent picture of the format.

#include "exchange/jww/jww_document.h"
#include "exchange/jww/jww_file.h"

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
// header as a partner's JWW drawing has it. `memoBytes`: the length of the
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

// A plan as a partner's JWW file holds one (version 600), on A3, with what this
// program's drawing has no place for: its records in the order they were
// drawn (a line of a curve, a text, a line, a dimension, then two
// insertions), the insertions of definition 0 "窓" (a line) at (10, 20)
// and of definition 1 "扉" (a line and an arc) at (50, 20), and a third
// definition "未使用" that nothing inserts; its header's sky-view radius at
// 50 and every setting a new drawing has otherwise at 0.
inline QByteArray PartnersPlanWithBlocks()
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

// A shadow study as a partner's JWW file holds one (version 600, on A3), its header
// holding a value other than a new drawing's in every stretch: the shadow
// and sky-view settings (measuring plane 4 m, latitude 36 degrees, sky-view
// plane 4 m and radius 50), the print origin (-7.90, 7.86) turned 90
// degrees in print order 5, the dimension, 2.5D, offset, text background,
// colour print, zoom and scale settings, every pen's colours, widths and
// print colours, the extended pens and line types; group 1 the one written
// to, its write layer 9, group 2's 15; layer 1-4 and group 3 protected. Its
// figures: a line on each of layers 0-0, 1-4, 1-9 and 3-2, and a text.
// Built as a document and written by the program's writer, with the
// version set to 600 after.
inline JwwDocument PartnersShadowStudyDocument()
{
    JwwDocument doc;
    InitJwwHeader(doc);
    JWWHead& h = doc.JWWHd;
    h.m_strMemo = platform::ToCp932(u"日影図");
    h.m_nZumen = 3;
    h.m_nWriteGLay = 1;
    for (int g = 0; g < 16; ++g) {
        JWWGLay& gl = h.GLay[g];
        gl.m_anGLay = g == 1 ? 3 : 2;
        gl.m_adScale = g == 0 ? 100 : 50 + g;
        gl.m_anWriteLay = g == 1 ? 9 : g == 2 ? 15 : 0;
        for (int l = 0; l < 16; ++l)
            gl.m_nLay[l].m_aanLay = uint32_t(l) == gl.m_anWriteLay ? 3 : (l == 12 ? 1 : 2);
    }
    h.GLay[1].m_nLay[4].m_aanLayProtect = 1;
    h.GLay[3].m_anGLayProtect = 1;
    h.Dummy[2] = 7;
    h.m_lnSunpou1 = 1;
    h.m_lnSunpou2 = 2;
    h.m_lnSunpou3 = 3;
    h.m_lnSunpou4 = 4;
    h.m_lnSunpou5 = 5;
    h.m_nMaxDrawWid = 12;
    h.m_DPPrtGenten_x = -7.90;
    h.m_DPPrtGenten_y = 7.86;
    h.m_dPrtBairitsu = 0.7;
    h.m_nPrt90Kaiten = 1;
    h.m_nMemoriMode = 2;
    h.m_dMemoriHyoujiMin = 12.5;
    h.m_dMemoriX = 910;
    h.m_dMemoriY = 455;
    h.m_DpMemoriKijunTen_x = 1.25;
    h.m_DpMemoriKijunTen_y = -2.5;
    h.m_aStrLayName[1 * 16 + 4] = platform::ToCp932(u"敷地");
    h.m_aStrGLayName[1] = platform::ToCp932(u"日影");
    h.m_dKageLevel = 4;
    h.m_dKageIdo = 36;
    h.m_nKage9_15Flg = 1;
    h.m_dKabeKageLevel = 1.5;
    h.m_dTenkuuZuLevel = 4;
    h.m_dTenkuuZuEnkoR = 50;
    h.m_nMMTani3D = 1;
    h.m_dBairitsu = 2.5;
    h.m_DPGenten_x = 10.5;
    h.m_DPGenten_y = -20.25;
    h.m_dHanniBairitsu = 1.5;
    h.m_DPHanniGenten_x = 3;
    h.m_DPHanniGenten_y = 4;
    for (int z = 0; z < 8; ++z)
        h.m_dZoom[z] = {1.0 + z, 10.0 * z, -5.0 * z, uint32_t(z)};
    h.dDm11 = 0.125;
    h.lnDm1 = 3;
    h.m_dMojiBG = 1.5;
    h.m_nMojiBG = 2;
    for (int i = 0; i < 10; ++i)
        h.m_adFukusenSuuchi[i] = 100 + 10.5 * i;
    h.m_dRyoygawaFukusenTomeDe = 2.5;
    for (int i = 0; i < 10; ++i) {
        h.m_Pen[i] = {0x102030u + 0x010101u * uint32_t(i), uint32_t(i % 3 + 2)};
        h.m_PrtPen[i] = {0x405060u + 0x010101u * uint32_t(i), uint32_t(i + 3), 0.1 * (i + 2)};
    }
    h.m_alLType1[2].m_alLtype = 0xF0F0F0F0;
    h.m_alLType2[1].m_anRandSenWide = 9;
    h.m_alLType3[0].m_anPrtTokushuSenPich = 33;
    h.m_nDrawGamenTen = 1;
    h.m_nDrawPrtTen = 1;
    h.m_nBitMapFirstDraw = 7;
    h.m_nGyakuDraw = 1;
    h.m_nGyakuSearch = 1;
    h.m_nColorPrint = 1;
    h.m_nLayJunPrint = 5;
    h.m_nColJunPrint = 3;
    h.m_nPrtRenzoku = 1;
    h.m_nPrtKyoutuuGray = 1;
    h.m_nPrtDispOnlyNonDraw = 4;
    h.m_lnDrawTime = 99;
    h.nEyeInit = 1;
    h.m_dEye_H_ichi_1 = 0xFFFFF000u;
    h.m_dEye_H_ichi_2 = 200;
    h.m_dEye_H_ichi_3 = 300;
    h.m_dEye_Z_Ichi_1 = 1500;
    h.m_dEye_Y_Ichi_1 = 25000;
    h.m_dEye_Z_Ichi_2 = 30000;
    h.m_dEye_Y_Ichi_2 = 40000;
    h.m_dEye_V_Ichi_3 = 30;
    h.m_dSenNagasaSunpou = 1.25;
    h.m_dBoxSunpouX = 2.5;
    h.m_dBoxSunpouY = 3.75;
    h.m_dEnHankeySunpou = 5;
    h.m_nSolidNinniColor = 1;
    h.m_SolidColor = 0x00A0B0;
    h.m_PenSxf[30] = {0x112233, 4};
    h.m_PrtPenSxf[20].m_astrUDColorName = "navy";
    h.m_PrtPenSxf[20].m_aPrtpenColor = 0x800000;
    h.m_alLType1Sxf[5].m_anTokushuSenPich = 6;
    h.m_alLType4Sxf[3].m_astrUDLTypeName = "chain";
    h.m_alLType4Sxf[3].m_anUDLTypeSegment = 4;
    h.m_alLType4Sxf[3].m_aadUDLTypePitch[1] = 2.25;
    for (int i = 0; i < 10; ++i)
        h.m_Moji[i] = {2.25 + i, 2.5 + i, 0.25, uint32_t(i % 8 + 1)};
    h.m_dMojiSizeX = 4;
    h.m_dMojiSizeY = 4.5;
    h.m_dMojiKankaku = 0.75;
    h.m_nMojiColor = 6;
    h.m_nMojiShu = 4;
    h.m_dMojiSeiriGyouKan = 1.5;
    h.m_dMojiSeiriSuu = 3;
    h.m_nMojiKijunZureOn = 0;
    h.m_adMojiKijunZureX = {-2, 0.5, 2};
    h.m_adMojiKijunZureY = {-3, 0.25, 3};

    const auto head = [](uint16_t g, uint16_t l) {
        CData c;
        c.m_nPenStyle = 1;
        c.m_nPenColor = 2;
        c.m_nPenWidth = 1;
        c.m_nGLayer = g;
        c.m_nLayer = l;
        return c;
    };
    const auto line = [&](uint16_t g, uint16_t l, double y) {
        CDataSen s;
        s.Root = head(g, l);
        s.m_start_x = -100;
        s.m_start_y = s.m_end_y = y;
        s.m_end_x = 100;
        doc.JwwSen.push_back(s);
    };
    line(0, 0, -40);
    line(1, 4, -20);
    line(1, 9, 0);
    line(3, 2, 20);
    CDataMoji m;
    m.Root = head(1, 9);
    m.m_start_x = -50;
    m.m_end_x = -40;
    m.m_start_y = m.m_end_y = 40;
    m.m_nMojiShu = 2;
    m.m_dSizeX = 3.25;
    m.m_dSizeY = 3.5;
    m.m_dKankaku = 0.25;
    m.m_strFontName = platform::ToCp932(u"ＭＳ ゴシック");
    m.m_string = platform::ToCp932(u"隣地");
    doc.JwwMoji.push_back(m);
    return doc;
}

// The bytes of PartnersShadowStudyDocument as a file of `version`.
inline QByteArray PartnersShadowStudy(uint32_t version = 600)
{
    QByteArray bytes;
    if (!BuildJwwFile(PartnersShadowStudyDocument(), bytes))
        return {};
    const QByteArray v = Bytes{}.u32(version).b;
    bytes.replace(8, 4, v);
    return bytes;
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
