/*
 * Builds the inputs of the native file tests and reads results back from disk. FillSettings and
 * FillRecords load a Canvas and the program records with patterned values, so that a field written
 * to a wrong place shows. The figure helpers return single records with fixed attributes, which
 * the caller adds to the store. The string writers and Splice make sections and whole files by
 * hand. Some tests compare file bytes with the constants set here, so changing one means changing
 * the expected bytes as well.
 */
#pragma once
// Canvases, settings and hand-built files for the native file tests.

#include "model/document_settings.h"
#include "model/layer_bar_state.h"
#include "model/native_file/native_file_format.h"
#include "model/native_file/ry_open_save.h"
#include "model/program_records.h"
#include "model/tdrawinp.h"
#include "platform/byte_io.h"
#include "platform/cp932.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace ryjtest {

// The model side of a canvas: its settings, its layer bar and its store.
struct Canvas {
    DocumentSettings settings;
    LayerBarState bar;
    Tdrawinp store;

    // The result refers to this canvas, as opening a file through rc() fills its store, so the
    // canvas must outlive it. The bar is not part of it and is passed separately.
    RyCanvas rc() { return {settings, store}; }
};

// Every value a file carries set to something that tells fields apart.
inline void FillSettings(Canvas& c)
{
    DocumentSettings& s = c.settings;
    s.FPapa_No = 3;
    for (int g = 0; g < 16; ++g)
        s.FGrupe_Scale[g] = 10.0 * (g + 1) + 0.25;
    s.FWriteGrupe_No = 5;
    s.FWriteReiya_No = 7;
    for (int i = 0; i < 61; ++i) {
        Rmoziretu2& m = s.FMyMoziRetu[i];
        m.Haba = static_cast<uint16_t>(20 + i);
        m.takasa = static_cast<uint16_t>(30 + i);
        // Negative for every style but 0, so a conversion that loses the sign shows.
        m.Pitch = static_cast<int16_t>(-i);
        m.col = 0x010203u * static_cast<uint32_t>(i + 1);
        m.Pcol = 0x000100u + static_cast<uint32_t>(i);
        m.PBcol = 0x100000u + static_cast<uint32_t>(i);
        m.Futosa = static_cast<uint16_t>(400 + i);
        m.itaric = static_cast<uint16_t>(i % 2);
        m.fontname = i % 2 ? QStringLiteral("ＭＳ ゴシック") : QStringLiteral("Arial");
        m.Pfontname = QStringLiteral("ＭＳ 明朝%1").arg(i);
    }
    // Pen 0 is left alone, as a save sets its colour from Color.
    for (int p = 1; p < PenCount; ++p) {
        s.Pen_color[p] = 0x00101010u + static_cast<uint32_t>(p);
        s.Pen_width[p] = static_cast<uint8_t>(p % 7 + 1);
        s.Pen_Tenkei[p] = 0.1f * static_cast<float>(p);
        s.Prdot_color[p] = 0x00200000u + static_cast<uint32_t>(p);
    }
    for (int g = 0; g < 16; ++g) {
        Rbetanuri& b = s.Betanuri[g];
        // The six bases lie 17 apart and g adds at most 15, so their ranges do not overlap:
        // leiya_d ends at 0x20 and leiya_e starts at 0x22.
        b.leiya_d = 0x11u + g;
        b.leiya_e = 0x22u + g;
        b.leiya_f = 0x33u + g;
        b.leiya_d2 = 0x44u + g;
        b.leiya_e2 = 0x55u + g;
        b.leiya_f2 = 0x66u + g;
        b.ironuriTyp = static_cast<uint8_t>(g % 3);
        b.beta_gura_d = 1;
        b.beta_gura_e = 2;
        b.beta_gura_f = 3;
        b.Houkou_d = 4;
        b.Houkou_e = 5;
        b.Houkou_f = static_cast<uint8_t>(g);
    }
    s.FPrintMoziiro = 2;
    s.FPrintSeniro = 1;
    for (int i = 1; i <= 40; ++i) {
        s.Senpitch[i] = {i, -i, 2 * i, 3};
        s.prSenpitch[i] = {i + 0.5, 1.25, -0.5, 2.0};
    }
    // The reader makes the first value of pattern 1 a 1.
    s.Senpitch[1][0] = 1;
    // The loop above left 1.5 here, which would not come back unchanged from a file.
    s.prSenpitch[1][0] = 1.0;
    s.Color = 0x00332211u;
    s.FGridview = 2;
    s.FGridType = true;
    s.SunPo.Grd_x = 5.5;
    s.SunPo.Grd_y = 6.5;
    s.SunPo.Grd_kx = 1.25;
    s.SunPo.Grd_ky = -2.5;
    s.SunPo.Grd_Kakudo = 30;

    LayerBarState& b = c.bar;
    for (int g = 0; g < 16; ++g) {
        for (int l = 0; l < 16; ++l) {
            b.LCheck[g][l] = static_cast<uint8_t>((g + l) % 3);
            // The term g * 3 drops out, so this is l % 3 in every group, while LCheck moves on by
            // one with each group.
            b.Read_Check[g][l] = static_cast<uint8_t>((g * 3 + l) % 3);
        }
        b.LGCheck[g] = static_cast<uint8_t>(g % 3);
        // Runs from 15 down to 0, valid for 16 layers and never equal to g itself.
        b.FR_ban[g] = static_cast<uint8_t>(15 - g);
    }
    b.FWriteGrupe_No = 5;
    b.FWriteReiya_No = 7;
}

inline void FillRecords(model::ProgramRecords& r)
{
    r.FirstSeta.JwFile_Koment = QStringLiteral("図面のｺﾒﾝﾄ: plan 1/100");
    // The cast wraps at 256: k = 37 gives 260, stored as 4. As 7 is odd, a value comes back only
    // after 256 bytes.
    for (int k = 0; k < model::SunpoSetImageSize; ++k)
        r.SunpoSet[k] = static_cast<uint8_t>(k * 7 + 1);
    for (int k = 0; k < model::SharedCommandSettingsImageSize; ++k)
        r.SharedCommandSettings[k] = static_cast<uint8_t>(k * 3 + 2);
    model::SetShortString(r.TextOutlineFont.data(), model::TextOutlineFontImageSize,
                          QStringLiteral("ＭＳ ゴシック"));
    for (int g = 0; g < 16; ++g)
        for (int k = 0; k < 3; ++k)
            r.FillPicturePaths[g][k] = QStringLiteral("/pictures/塗り%1_%2.bmp").arg(g).arg(k);
    for (int g = 0; g < 16; ++g) {
        r.Names.setGroupName(g, QStringLiteral("ｸﾞﾙｰﾌﾟ%1").arg(g));
        for (int l = 0; l < 16; ++l)
            r.Names.setLayerName(g, l, QStringLiteral("L%1-%2").arg(g).arg(l));
    }
    r.ReadOptions = model::NativeReadOptions{true, true, true, true, true, true, 0x00ABCDEFu};
}

inline Rdata Line(double x1, double y1, double x2, double y2, uint8_t glp = 0, uint8_t lay = 0)
{
    Rdata r;
    r.ztyp = DrSen;
    r.typ = 2;
    r.col = 3;
    r.glp = glp;
    r.lay = lay;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.z1 = 0.5;
    r.z2 = -0.5;
    r.sflg1 = 4;
    r.sflg2 = Sflg2Generated;
    return r;
}

inline Rdata Circle(double cx, double cy, double radius, uint8_t glp = 0, uint8_t lay = 0)
{
    Rdata r;
    r.ztyp = Dren;
    r.typ = 9;
    r.col = 10;
    r.glp = glp;
    r.lay = lay;
    r.ex1 = cx;
    r.ey1 = cy;
    r.r = radius;
    r.henpei = 0.5;
    r.kaisikaku = 10;
    r.syurokaku = 200;
    r.katamuki = 15;
    r.eflg1 = 1;
    r.eflg2 = 2;
    r.eflg3 = 3;
    return r;
}

inline Rdata Point(double x, double y, uint8_t glp = 0, uint8_t lay = 0)
{
    Rdata r;
    r.ztyp = DrTen;
    r.col = 4;
    r.glp = glp;
    r.lay = lay;
    r.tx1 = x;
    r.ty1 = y;
    r.tz1 = 9.25;
    r.tflg1 = 5;
    r.tflg2 = 6;
    return r;
}

// A text whose string is appended to the store's list.
inline Rdata Text(Tdrawinp& store, const QString& str, uint8_t no = 1, uint8_t glp = 0,
                  uint8_t lay = 0)
{
    // The string goes in first, so that its index is size() - 1 below. The record itself is not
    // stored here; the caller pushes it.
    store.FStrList.append(str);
    Rdata r;
    r.ztyp = DrMozi;
    r.col = 2;
    r.glp = glp;
    r.lay = lay;
    r.mx1 = 1.5;
    r.my1 = 2.5;
    r.mx2 = 11.5;
    r.my2 = 2.5;
    r.kakudo = 45;
    r.s = static_cast<int32_t>(store.FStrList.size() - 1);
    // Taken without a range check: the write tests pass 0 and 61, which the file stores as 60.
    r.no = no;
    r.y_t = YtVertical;
    r.mflg1 = 7;
    r.itaric = 1;
    r.nini = 2;
    r.futosa = 3;
    r.f_no = 4;
    return r;
}

// A file that cannot be opened gives an empty array, the same as an empty file.
inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a failure too.
    return f.write(bytes) == bytes.size();
}

// ---- Writing strings as the file does ----

inline void AStr(platform::ByteWriter& w, const QString& s)
{
    const QByteArray b = platform::ToCp932(s);
    // The length counts bytes after the conversion, closing 0 included. A kanji takes two bytes,
    // so it can exceed the number of characters.
    w.u16(static_cast<uint16_t>(b.size() + 1));
    w.bytes(b);
    w.u8(0);
}

inline void Utf16(platform::ByteWriter& w, const QString& s)
{
    for (QChar ch : s)
        w.u16(ch.unicode());
    w.u16(0);
}

inline void WStr(platform::ByteWriter& w, const QString& s)
{
    // Counted in bytes with the closing 0, so an empty string has length 2, and 32766 code units
    // are the most that 16 bits can hold.
    w.u16(static_cast<uint16_t>((s.size() + 1) * 2));
    Utf16(w, s);
}

inline void LongWStr(platform::ByteWriter& w, const QString& s)
{
    w.i32(static_cast<int32_t>((s.size() + 1) * 2));
    Utf16(w, s);
}

// A current-layout file whose figure, text and picture sections are replaced:
// `base` must be a file of an empty drawing without pictures (its last
// 2045 + 12 bytes are the three zero counts and the grid).
inline QByteArray Splice(const QByteArray& base, const QByteArray& figureSection,
                         const QByteArray& textSection, const QByteArray& pictureSection)
{
    const qsizetype tail = model::ryj::GridRecordSize + 2 * model::ryj::GridFillerWords;
    // The 12 bytes dropped are the three counts, so each section passed in must begin with its own
    // count, even an empty one, which is Int32Bytes(0).
    const QByteArray head = base.left(base.size() - tail - 12);
    return head + figureSection + textSection + pictureSection + base.right(tail);
}

inline QByteArray Int32Bytes(int32_t v)
{
    platform::ByteWriter w;
    w.i32(v);
    return w.take();
}

} // namespace ryjtest
