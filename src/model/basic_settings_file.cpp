/*
 * Turns a settings record into a version-100 byte stream and back, and reads the older layout into
 * a structure of its own. Nothing in the streams names a field, so position alone gives a value
 * its meaning: writer and reader must go through the same fields in the same order and widths. The
 * For... templates hold that order once for both directions, while the other fields are listed
 * twice and have to be changed together. The readers fill a local record, let failures gather in
 * the ByteReader and ask it at the end, before the caller's record is touched.
 */
#include "model/basic_settings_file.h"

#include "model/program_records.h"
#include "model/text_style.h"
#include "platform/byte_io.h"

#include <cstddef>
#include <type_traits>

namespace model {

namespace {

using platform::ByteReader;
using platform::ByteWriter;

// A string of the files: a byte count 2 * (characters + 1), then the text
// in UTF-16LE with its closing NUL.
void PutString(ByteWriter& w, const QString& s, bool shortCount)
{
    // The count covers the closing NUL: "AB" gives 6, followed by three 16-bit units.
    const auto n = static_cast<size_t>(s.size() + 1) * 2;
    if (shortCount)
        w.u16(static_cast<uint16_t>(n));
    else
        w.i32(static_cast<int32_t>(n));
    for (const QChar c : s)
        w.u16(c.unicode());
    w.u16(0);
}

// The text up to the first NUL. A count past the end (or a negative one)
// fails the reader.
QString TakeString(ByteReader& r, bool shortCount)
{
    int64_t n = 0;
    if (shortCount)
        n = r.u16();
    else
        n = r.i32();
    if (!r.ok())
        return {};
    // The count comes from the file, so it is checked before any byte is touched. Failing the
    // reader here is what makes the callers' closing ok() test turn the whole file down.
    if (n < 0 || !r.need(static_cast<size_t>(n))) {
        r.fail();
        return {};
    }
    const unsigned char* p = r.current();
    QString s;
    // The bound i + 1 < n keeps the two-byte load inside the counted bytes when the count is odd;
    // a count of 0 gives an empty string.
    for (int64_t i = 0; i + 1 < n; i += 2) {
        const auto c = platform::LoadLittleEndian<uint16_t>(p + i);
        if (c == 0)
            break;
        s.append(QChar(c));
    }
    // Skips the whole count, not just the text taken, so that the next field is found even when a
    // NUL ended the text early.
    r.skip(static_cast<size_t>(n));
    return s;
}

QString FontName(const QString& s)
{
    // Applied to names on reading only; the writer stores them as they stand.
    return CutToCp932Bytes(s, StyleFontNameBytes);
}

// Writes 31 bytes: six 32-bit colours, then seven single bytes. TakeFillValues must mirror the
// order.
void PutFillValues(ByteWriter& w, const Rbetanuri& b)
{
    for (TColor c : {b.leiya_d, b.leiya_e, b.leiya_f, b.leiya_d2, b.leiya_e2, b.leiya_f2})
        w.u32(c);
    for (uint8_t v : {b.ironuriTyp, b.beta_gura_d, b.beta_gura_e, b.beta_gura_f, b.Houkou_d,
                      b.Houkou_e, b.Houkou_f})
        w.u8(v);
}

void TakeFillValues(ByteReader& r, Rbetanuri& b)
{
    // The older layout stores its fills in this same form, so a change here affects both readers.
    for (TColor* c : {&b.leiya_d, &b.leiya_e, &b.leiya_f, &b.leiya_d2, &b.leiya_e2, &b.leiya_f2})
        *c = r.u32();
    for (uint8_t* v : {&b.ironuriTyp, &b.beta_gura_d, &b.beta_gura_e, &b.beta_gura_f,
                       &b.Houkou_d, &b.Houkou_e, &b.Houkou_f})
        *v = r.u8();
}

// The sixteen 32-bit values at offset 4498, in the file's order.
template <class Sd, class F>
void ForScreenValues(Sd& sd, F f)
{
    // The comma operator runs the calls from left to right, which fixes the file order. Sd is
    // deduced const for the writer and plain for the reader, whose f assigns through the
    // reference.
    f(sd.gcolor), f(sd.syo_gcolor), f(sd.Sentakucol), f(sd.Sentakucol2), f(sd.Sentakucol3),
        f(sd.Sentakucol4), f(sd.Ringcol), f(sd.RingHan), f(sd.Gridcolor1), f(sd.Gridcolor2),
        f(sd.PrintMoziiro), f(sd.Printseniro), f(sd.PrintMozino), f(sd.PrintSenno),
        f(sd.DridoL1), f(sd.DridoL2);
}

// The thirteen switches at offset 4562.
template <class Sd, class F>
void ForScreenSwitches(Sd& sd, F f)
{
    f(sd.DGamen_LR), f(sd.Upsensentaku), f(sd.scl_han), f(sd.Dothyouzi), f(sd.tensen_mabiki),
        f(sd.FontMei_Han), f(sd.Mozicol_Han), f(sd.MoziFutosa_Han), f(sd.Sencol_Han),
        f(sd.SenHaba_Han), f(sd.Gamencol_Han), f(sd.Hozyo_Out), f(sd.En_Henkan);
}

// The seven command values at offset 4669.
template <class Sd, class F>
void ForCommandValues(Sd& sd, F f)
{
    f(sd.Sen_kitemindex), f(sd.FLayer_Hozi), f(sd.CLayer_Hozi), f(sd.jwLayer_Hozi),
        f(sd.RyLayer_Hozi), f(sd.syo_yosiNo), f(sd.syo_MoziNo);
}

} // namespace

QByteArray WriteBasicSettingsFile(const Tsyoki_data& sd)
{
    ByteWriter w;
    w.reserve(BasicSettingsFixedBytes + 16 * 80 + 61 * 40 + 10 * 30);
    w.i32(BasicSettingsFileVersion);
    for (int32_t v : sd.spen_w)
        w.i32(v);
    w.i32(sd.pwno);
    // Each table takes PenCount slots in the file whatever is used; slot 0 and those above 10 are
    // written as 0.
    for (const auto* table : {&sd.Pen_color, &sd.PrPen_color, &sd.Prdot_color})
        for (size_t i = 0; i < PenCount; ++i)
            w.u32(i >= 1 && i <= 10 ? (*table)[i] : 0);
    // Shifted by one against the other pen tables: slot 0 holds Pen_Tenkei[1] and slot 9 holds
    // Pen_Tenkei[10].
    for (size_t i = 0; i < PenCount; ++i)
        w.f32(i < 10 ? sd.Pen_Tenkei[i + 1] : 0.0f);
    for (size_t i = 0; i < PenCount; ++i)
        w.u8(i >= 1 && i <= 10 ? sd.Pen_width[i] : 0);
    w.u8(sd.PriMOkime ? 1 : 0);
    ForScreenValues(sd, [&w](auto v) { w.u32(static_cast<uint32_t>(v)); });
    ForScreenSwitches(sd, [&w](bool v) { w.u8(v ? 1 : 0); });
    w.i32(sd.Gamen_Nomi);
    for (bool v : {sd.jFontMei_Han, sd.jSencol_Han, sd.jGamencol_Han})
        w.u8(v ? 1 : 0);
    // Holds the place of entry 0, which the reader skips.
    w.i32(0);
    for (size_t i = 1; i <= 10; ++i)
        w.i32(sd.jww_Mozi_PenNo[i]);
    for (int32_t v : {sd.Pen7_HozonBan, sd.Pen8_HozonBan, sd.Pen9_HozonBan, sd.Pen10_HozonBan})
        w.i32(v);
    w.u8(sd.BitDrawtyp ? 1 : 0);
    w.u8(sd.jpgtobmp ? 1 : 0);
    w.i32(sd.Bittukatyp);
    w.u8(sd.hozyosen_del ? 1 : 0);
    for (int32_t v : {sd.wheel_typ, sd.wheel_kasoku, sd.key_kasoku})
        w.i32(v);
    w.f64(sd.T_time);
    ForCommandValues(sd, [&w](int32_t v) { w.i32(v); });
    w.zeros(15);
    w.u8(sd.kage_on ? 1 : 0);
    // Fills up the fixed part: the command values end at byte 4697, and 15 + 1 + 201 more make
    // BasicSettingsFixedBytes.
    w.zeros(201);

    // From here on strings make the length vary, so a field can only be reached by reading all
    // those before it.
    for (const Rbetanuri& b : sd.Betanuri) {
        PutFillValues(w, b);
        for (const QString* s : {&b.Filepath_d, &b.filepath_e, &b.filepath_f})
            PutString(w, *s, false);
    }
    for (const Rmoziretu2& m : sd.SMoziRetu) {
        w.u32(m.col);
        w.u32(m.Pcol);
        w.u32(m.PBcol);
        w.u16(m.Haba);
        w.u16(m.takasa);
        w.i16(m.Pitch);
        w.u16(m.Futosa);
        w.u16(m.itaric);
        w.u8(m.fontNo);
        PutString(w, m.fontname, false);
        PutString(w, m.Pfontname, false);
    }
    for (size_t i = 1; i <= 5; ++i) {
        PutString(w, sd.kbFont.fontname[i], false);
        PutString(w, sd.kbFont.Pfontname[i], false);
    }
    return w.take();
}

BasicSettingsFileRead ReadBasicSettingsFile(QByteArrayView bytes, Tsyoki_data& sd)
{
    ByteReader r(bytes);
    const int32_t version = r.i32();
    if (!r.ok())
        return BasicSettingsFileRead::Damaged;
    // Tested before the length, so a short file of another version is reported as OtherVersion,
    // not as Damaged.
    if (version != BasicSettingsFileVersion)
        return BasicSettingsFileRead::OtherVersion;
    // The version has already taken 4 bytes, so 4910 must remain. After this the fixed part cannot
    // run short; only the groups behind it can.
    if (!r.need(BasicSettingsFixedBytes - 4))
        return BasicSettingsFileRead::Damaged;

    // What the file does not carry, such as pens outside 1-10, keeps the value of a fresh record;
    // nothing is carried over from sd.
    Tsyoki_data f;
    for (int32_t& v : f.spen_w)
        v = r.i32();
    f.pwno = r.i32();
    for (auto* table : {&f.Pen_color, &f.PrPen_color, &f.Prdot_color})
        for (size_t i = 0; i < PenCount; ++i) {
            // Read even when the slot is dropped, to keep the stream in step.
            const TColor c = r.u32();
            if (i >= 1 && i <= 10)
                (*table)[i] = c;
        }
    for (size_t i = 0; i < PenCount; ++i) {
        const float v = r.f32();
        if (i < 10)
            f.Pen_Tenkei[i + 1] = v;
    }
    for (size_t i = 0; i < PenCount; ++i) {
        const uint8_t v = r.u8();
        if (i >= 1 && i <= 10)
            f.Pen_width[i] = v;
    }
    f.PriMOkime = r.u8() != 0;
    // Colours and signed values share the file's 32-bit slots.
    ForScreenValues(f, [&r](auto& v) { v = static_cast<std::decay_t<decltype(v)>>(r.u32()); });
    ForScreenSwitches(f, [&r](bool& v) { v = r.u8() != 0; });
    f.Gamen_Nomi = r.i32();
    for (bool* v : {&f.jFontMei_Han, &f.jSencol_Han, &f.jGamencol_Han})
        *v = r.u8() != 0;
    r.skip(4); // entry 0 of the text pens has no meaning
    for (size_t i = 1; i <= 10; ++i)
        f.jww_Mozi_PenNo[i] = r.i32();
    for (int32_t* v : {&f.Pen7_HozonBan, &f.Pen8_HozonBan, &f.Pen9_HozonBan, &f.Pen10_HozonBan})
        *v = r.i32();
    f.BitDrawtyp = r.u8() != 0;
    f.jpgtobmp = r.u8() != 0;
    f.Bittukatyp = r.i32();
    f.hozyosen_del = r.u8() != 0;
    for (int32_t* v : {&f.wheel_typ, &f.wheel_kasoku, &f.key_kasoku})
        *v = r.i32();
    f.T_time = r.f64();
    ForCommandValues(f, [&r](int32_t& v) { v = r.i32(); });
    r.skip(15);
    f.kage_on = r.u8() != 0;
    r.skip(201);

    for (Rbetanuri& b : f.Betanuri) {
        TakeFillValues(r, b);
        for (QString* s : {&b.Filepath_d, &b.filepath_e, &b.filepath_f})
            *s = TakeString(r, false);
    }
    for (Rmoziretu2& m : f.SMoziRetu) {
        m.col = r.u32();
        m.Pcol = r.u32();
        m.PBcol = r.u32();
        m.Haba = r.u16();
        m.takasa = r.u16();
        m.Pitch = r.i16();
        m.Futosa = r.u16();
        m.itaric = r.u16();
        m.fontNo = r.u8();
        // Not stored in the file, so it is set here.
        m.mozi_ari = 0;
        m.fontname = FontName(TakeString(r, false));
        m.Pfontname = FontName(TakeString(r, false));
    }
    for (size_t i = 1; i <= 5; ++i) {
        f.kbFont.fontname[i] = FontName(TakeString(r, false));
        f.kbFont.Pfontname[i] = FontName(TakeString(r, false));
    }
    // One test covers all the strings and groups above. Bytes left over after the last font name
    // are not looked at.
    if (!r.ok())
        return BasicSettingsFileRead::Damaged;
    sd = std::move(f);
    return BasicSettingsFileRead::Read;
}

// No version number is read, so the caller must already know that the bytes have this layout.
bool ReadOlderBasicSettingsFile(QByteArrayView bytes, bool withPictureNames,
                                OlderBasicSettings& out)
{
    ByteReader r(bytes);
    OlderBasicSettings f;
    for (OlderBasicSettings::Row& row : f.rows) {
        row.width = r.i32();
        row.height = r.i32();
        row.spacing = r.i32();
    }
    for (TColor& c : f.styleColours)
        c = r.u32();
    for (TColor& c : f.penColours)
        c = r.u32();
    for (int32_t& w : f.printWidths)
        w = r.i32();
    // Strings here have a 16-bit count, not the 32-bit one of version 100. They start at byte 240,
    // after 120 bytes of rows and three tables of 40.
    for (QString& s : f.fontNames)
        s = FontName(TakeString(r, true));
    f.background = r.u32();
    for (Rbetanuri& b : f.fills)
        TakeFillValues(r, b);
    f.textPrintMode = r.i32();
    f.linePrintMode = r.i32();
    for (float& v : f.radii)
        v = r.f32();
    // Without this part the names stay empty, and a stream that ends right after the radii is
    // still accepted.
    if (withPictureNames)
        for (QString& s : f.pictureNames)
            s = TakeString(r, true);
    if (!r.ok())
        return false;
    out = std::move(f);
    return true;
}

} // namespace model
