/*
 * Supplies two separate inputs for settings tests: a record filled in memory, and the bytes of an
 * older file layout written value by value in the order they are to be read. They are not two
 * forms of the same data, so what is read from the older bytes has to be compared with the numbers
 * in OlderFile, not with FilledRecord. Both functions are inline and keep no state, so each call
 * returns a fresh value that a test may change.
 */
#pragma once
// A settings record of the basic-settings dialog with a distinct value in
// every field that the settings file and the registration carry, each
// within the range its start-up key keeps.

#include "model/settings_record.h"
#include "platform/byte_io.h"

#include <QString>

namespace basic_settings_test {

// A record with a distinct value in every field the file carries.
inline Tsyoki_data FilledRecord()
{
    Tsyoki_data sd;
    for (size_t i = 0; i < 30; ++i)
        sd.spen_w[i] = static_cast<int32_t>(i + 1);
    sd.pwno = 2;
    // Pen slots count from 1, so slot 0 keeps what the record starts with. The multipliers keep
    // the three colour tables apart: pen 2 gets 0x020001, 0x000202 and 5.
    for (size_t p = 1; p <= 10; ++p) {
        sd.Pen_color[p] = 0x010000u * p + 1;
        sd.PrPen_color[p] = 0x000100u * p + 2;
        sd.Prdot_color[p] = p + 3;
        sd.Pen_Tenkei[p] = 0.1f * static_cast<float>(p);
        sd.Pen_width[p] = static_cast<uint8_t>(p * 3);
        // Runs backwards, from 10 for pen 1 down to 1 for pen 10, so an index stored in place of
        // the value would show.
        sd.jww_Mozi_PenNo[p] = static_cast<int32_t>(11 - p);
    }
    sd.PriMOkime = true;
    sd.gcolor = 0x123456;
    sd.Sentakucol = 1, sd.Sentakucol2 = 2, sd.Sentakucol3 = 3, sd.Sentakucol4 = 4;
    sd.Ringcol = 5, sd.RingHan = 2, sd.Gridcolor1 = 6, sd.Gridcolor2 = 7;
    sd.PrintMoziiro = 1, sd.Printseniro = 2, sd.PrintMozino = 3, sd.PrintSenno = 4;
    sd.DridoL1 = 61, sd.DridoL2 = 62;
    sd.DGamen_LR = sd.scl_han = sd.tensen_mabiki = sd.Mozicol_Han = sd.Sencol_Han = true;
    sd.Gamencol_Han = sd.En_Henkan = sd.jSencol_Han = true;
    sd.Gamen_Nomi = 1;
    sd.Pen7_HozonBan = 7, sd.Pen8_HozonBan = 8, sd.Pen9_HozonBan = 9, sd.Pen10_HozonBan = 10;
    sd.BitDrawtyp = true;
    sd.Bittukatyp = 1;
    sd.hozyosen_del = true;
    sd.wheel_typ = 1, sd.wheel_kasoku = 2, sd.key_kasoku = 3;
    sd.T_time = 2.5;
    sd.Sen_kitemindex = 3, sd.FLayer_Hozi = 1, sd.CLayer_Hozi = 1, sd.jwLayer_Hozi = 2;
    sd.RyLayer_Hozi = 3, sd.syo_yosiNo = 11, sd.syo_MoziNo = 5;
    sd.kage_on = true;
    for (size_t g = 0; g < 16; ++g) {
        Rbetanuri& b = sd.Betanuri[g];
        // The steps of 100 are wider than the 16 groups, so no two of these numbers meet: group 15
        // has 115, 215 and so on up to 615.
        b.leiya_d = g + 100, b.leiya_e = g + 200, b.leiya_f = g + 300;
        b.leiya_d2 = g + 400, b.leiya_e2 = g + 500, b.leiya_f2 = g + 600;
        b.ironuriTyp = static_cast<uint8_t>(g % 3);
        b.beta_gura_d = 1, b.beta_gura_e = 2, b.beta_gura_f = 0;
        b.Houkou_d = 3, b.Houkou_e = 4, b.Houkou_f = 5;
        b.filepath_e = QStringLiteral(u"/絵/群%1.png").arg(g);
    }
    for (size_t i = 0; i < TextStyleCount; ++i) {
        Rmoziretu2& m = sd.SMoziRetu[i];
        m.col = static_cast<TColor>(i * 7);
        m.Pcol = static_cast<TColor>(i * 11);
        m.PBcol = 16777215;
        m.Haba = static_cast<uint16_t>(20 + i);
        m.takasa = static_cast<uint16_t>(30 + i);
        // Zero for style 0 and negative after it, so the sign has to survive: style 3 gets -3.
        m.Pitch = static_cast<int16_t>(-static_cast<int>(i));
        m.Futosa = 500;
        m.itaric = i % 2;
        m.fontNo = static_cast<uint8_t>(i % 6);
        m.fontname = QStringLiteral(u"ＭＳ ゴシック");
        m.Pfontname = QStringLiteral(u"ＭＳ 明朝");
    }
    for (size_t k = 1; k <= 5; ++k) {
        sd.kbFont.fontname[k] = QStringLiteral("F%1").arg(k);
        sd.kbFont.Pfontname[k] = QStringLiteral("P%1").arg(k);
    }
    return sd;
}

// The older layout, built part by part.
inline QByteArray OlderFile(bool withPictureNames)
{
    platform::ByteWriter w;
    for (int r = 0; r < 10; ++r) {
        w.i32(20 + r);
        w.i32(30 + r);
        w.i32(r);
    }
    for (int r = 0; r < 10; ++r)
        w.u32(static_cast<uint32_t>(0x100 + r));
    for (int p = 0; p < 10; ++p)
        w.u32(static_cast<uint32_t>(0x200 + p));
    for (int p = 0; p < 10; ++p)
        w.i32(p + 1);
    for (int r = 0; r < 10; ++r) {
        const QString s = QStringLiteral(u"書体%1").arg(r);
        // The length is in bytes and counts the closing zero unit: 書体3 has three units, so (3 + 1)
        // * 2 = 8 goes before them.
        w.u16(static_cast<uint16_t>((s.size() + 1) * 2));
        for (QChar c : s)
            w.u16(c.unicode());
        w.u16(0);
    }
    w.u32(0xABCDEF);
    for (int g = 0; g < 16; ++g) {
        for (int c = 0; c < 6; ++c)
            w.u32(static_cast<uint32_t>(g * 10 + c));
        for (int k = 0; k < 7; ++k)
            w.u8(static_cast<uint8_t>(k));
    }
    w.i32(1);
    w.i32(2);
    for (int p = 0; p < 10; ++p)
        w.f32(0.5f + static_cast<float>(p));
    // Without the names the bytes end right after the ten floats. The names take the same form as
    // the font names above, a byte length and then the units.
    if (withPictureNames)
        for (int i = 0; i < 48; ++i) {
            const QString s = QStringLiteral("p%1").arg(i);
            w.u16(static_cast<uint16_t>((s.size() + 1) * 2));
            for (QChar c : s)
                w.u16(c.unicode());
            w.u16(0);
        }
    return w.take();
}

} // namespace basic_settings_test
