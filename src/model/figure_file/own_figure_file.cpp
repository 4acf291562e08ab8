/*
 * Saves and opens figure files, translating between their bytes and records, texts and text
 * styles. On saving, DataInput is called once per record: it gathers record images in M, texts in
 * SList and kept values in keptWritten, and Zukei_Bytes then joins them, because the texts follow
 * the last record in the file. On opening, the file name's extension picks one of three layouts,
 * ParseFile decodes the bytes into a local Parsed, and Zukei_OpenBytes moves the result into the
 * members. Both directions share kazu, SList and M, so Cls has to come before the first DataInput
 * of a new save.
 */
#include "model/figure_file/own_figure_file.h"

#include "model/clipboard_transfer.h"
#include "platform/cp932.h"
#include "platform/text_file.h"

#include <QFileInfo>

#include <utility>

namespace {

constexpr size_t kOldStyleSize = 53;
constexpr size_t kOldFontBytes = 40;
// The distance from one old record to the next; the furthest field ReadOldRecord takes ends at
// byte 48.
constexpr size_t kOldRecordSize = 51;

// ---- Writing ----

void WriteWideString(platform::ByteWriter& w, const QString& s)
{
    // The length counts bytes and includes one unit beyond the text: "AB" gives (2 + 1) * 2 = 6.
    // It has to fit 16 bits, so 32766 units is the longest text that works; 32767 would wrap to 0.
    w.u16(static_cast<uint16_t>((s.size() + 1) * 2));
    platform::WriteUtf16Text(w, s);
}


// ---- Reading ----

// Everything a file holds, read and checked before anything is kept.
struct Parsed {
    int32_t kazu = 0;
    // These defaults are what a file holding nothing but a zero count yields, since ParseFile
    // returns before it reads the header.
    double Scale = 1;
    double Point_x = 0, Point_y = 0;
    TRRmoziretu2 Mymoziretu{};
    TOldMoziretu old{};
    bool isOld = false;
    std::vector<Rdata> Zu_Data;
    QStringList SList;
    model::FigureKeptTable kept;
};

// A wide string of the current layout: its byte length must be even and
// the bytes there.
bool ReadWideString(platform::ByteReader& rd, QString& out)
{
    uint16_t n = 0;
    if (!rd.u16(n))
        return false;
    if (n % 2 != 0) {
        rd.fail();
        return false;
    }
    return rd.utf16Text(n, out);
}

// A string of the other old files: a byte length and that many bytes of
// code page 932, the text ending at its zero byte.
bool ReadAnsiString(platform::ByteReader& rd, QString& out)
{
    uint16_t n = 0;
    return rd.u16(n) && rd.cp932Text(n, out);
}


// Old style, 53 bytes: colour, width, height, pitch, weight, then the font
// name as a length byte and 40 bytes (a longer length reads 40).
OldTextStyle ReadOldStyle(const unsigned char* p)
{
    // The caller must have made sure that 53 bytes are there; nothing is checked here. The font
    // name starts at byte 13, and 13 + 40 is the whole style.
    OldTextStyle s;
    s.col = platform::LoadLittleEndian<int32_t>(p);
    s.Haba = platform::LoadLittleEndian<uint16_t>(p + 4);
    s.takasa = platform::LoadLittleEndian<uint16_t>(p + 6);
    s.Pitch = platform::LoadLittleEndian<int16_t>(p + 8);
    s.Futosa = platform::LoadLittleEndian<uint16_t>(p + 10);
    const size_t len = std::min<size_t>(p[12], kOldFontBytes);
    s.fontname = platform::FromCp932(
        QByteArrayView(reinterpret_cast<const char*>(p + 13), static_cast<qsizetype>(len)));
    return s;
}

// Old record, 51 bytes: kind, line type, pen, group, layer, then the body of
// its kind from byte 8. A record of another kind keeps its head and has no
// body.
Rdata ReadOldRecord(const unsigned char* p)
{
    // Records lie 51 bytes apart, so their numbers are mostly unaligned and are loaded through the
    // helper rather than through a cast pointer.
    auto f64 = [p](size_t at) { return platform::LoadLittleEndian<double>(p + at); };
    auto f32 = [p](size_t at) { return static_cast<double>(platform::LoadLittleEndian<float>(p + at)); };
    Rdata r;
    r.ztyp = static_cast<ZuDrawType>(p[0]);
    r.typ = p[1];
    r.col = p[2];
    r.glp = p[3];
    r.lay = p[4];
    switch (p[0]) {
    case DrSen:
        r.x1 = f64(8);
        r.y1 = f64(16);
        r.x2 = f64(24);
        r.y2 = f64(32);
        break;
    case DrMozi:
        r.mx1 = f64(8);
        r.my1 = f64(16);
        r.mx2 = f64(24);
        r.my2 = f64(32);
        r.kakudo = f32(40);
        r.s = platform::LoadLittleEndian<uint16_t>(p + 44);
        r.no = p[46];
        r.y_t = p[47];
        // The old record has no bytes for these four fields, so they get fixed values.
        r.itaric = 0;
        r.nini = 0;
        r.futosa = 1;
        r.f_no = 1;
        break;
    case Dren:
        r.ex1 = f64(8);
        r.ey1 = f64(16);
        r.r = f64(24);
        r.henpei = f32(32);
        r.kaisikaku = f32(36);
        r.syurokaku = f32(40);
        r.katamuki = f32(44);
        break;
    case DrTen:
        r.tx1 = f64(8);
        r.ty1 = f64(16);
        break;
    default:
        break;
    }
    return r;
}

// Returns null when the file is accepted, otherwise a literal naming the damage, which needs no
// freeing. What p holds after a failure is partial and must be dropped.
const char* ParseFile(QByteArrayView bytes, FigureFileLayout layout, Parsed& p)
{
    platform::ByteReader rd(bytes);
    p.kazu = rd.i32();
    if (!rd.ok())
        return "the file ends before its record count";
    if (p.kazu < 0)
        return "negative record count";
    // A save with nothing marked writes the count alone: an empty figure.
    if (p.kazu == 0 && rd.atEnd())
        return nullptr;
    p.Scale = rd.f64();
    p.Point_x = rd.f64();
    p.Point_y = rd.f64();
    if (!rd.ok())
        return "the file ends inside its header";

    // The count is compared with the bytes left before memory is taken for it, so a damaged count
    // cannot ask for a huge list. Dividing avoids the overflow that multiplying could bring: with
    // 100 bytes left, 100 / 51 is 1, and a count of 2 is refused.
    const size_t n = static_cast<size_t>(p.kazu);
    if (layout == FigureFileLayout::Current) {
        for (Rmoziretu2& m : p.Mymoziretu)
            if (!model::ReadStyleFields(rd, m, ReadWideString))
                return "the file ends inside its text styles, or a font name is damaged";
        if (n > rd.remaining() / model::RdataImageSize)
            return "the file ends before its records";
        p.Zu_Data.resize(n);
        for (Rdata& r : p.Zu_Data)
            model::ReadRdataImage(rd, r);
    } else {
        p.isOld = true;
        // One check covers the whole block of fixed-size styles, which is why the loop can read
        // and skip without testing each.
        if (!rd.need(OldTextStyleCount * kOldStyleSize))
            return "the file ends inside its text styles";
        for (OldTextStyle& s : p.old) {
            s = ReadOldStyle(rd.current());
            rd.skip(kOldStyleSize);
        }
        if (n > rd.remaining() / kOldRecordSize)
            return "the file ends before its records";
        p.Zu_Data.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            p.Zu_Data.push_back(ReadOldRecord(rd.current()));
            rd.skip(kOldRecordSize);
        }
    }

    // A file that ends with its records has no texts, nor kept values.
    if (rd.atEnd()) {
        if (layout == FigureFileLayout::Current)
            model::ReadKeptEntries(rd, p.kept, p.Zu_Data);
        return nullptr;
    }
    const uint16_t count = rd.u16();
    if (!rd.ok())
        return "the file ends inside its text count";
    // The form of the texts is the one thing in which the two old layouts differ here; their
    // styles and records are read alike.
    const bool wide = layout != FigureFileLayout::OldAnsi;
    for (uint16_t i = 0; i < count; ++i) {
        QString t;
        if (!(wide ? ReadWideString(rd, t) : ReadAnsiString(rd, t)))
            return "the file ends inside its texts, or a text's length is damaged";
        p.SList.push_back(std::move(t));
    }
    // Kept values cut short are read as none: the figures come as the
    // program's own.
    if (layout == FigureFileLayout::Current)
        model::ReadKeptEntries(rd, p.kept, p.Zu_Data);
    return nullptr;
}

} // namespace

// Goes by the name alone, ignoring case, and never looks at the contents. Just the part after the
// last dot counts: "a.b.SK3" is Current, while a name without an extension is OldAnsi.
FigureFileLayout FigureFileLayoutOf(const QString& fileName)
{
    const QString ext = QFileInfo(fileName).suffix();
    if (ext.compare(QStringLiteral("sk3"), Qt::CaseInsensitive) == 0)
        return FigureFileLayout::Current;
    if (ext.compare(QStringLiteral("sk2"), Qt::CaseInsensitive) == 0)
        return FigureFileLayout::OldWide;
    return FigureFileLayout::OldAnsi;
}

// DataInput writes the header when kazu is 0. A count left by an earlier save or open would make
// it append records to M without one.
void TMzukeiFileObj::Cls()
{
    kazu = 0;
    SList.clear();
    keptWritten.clear();
    M = platform::ByteWriter();
}

// The first record fixes the scale, base point and styles of the file; later calls have no effect
// on them. The base point is still subtracted from each record, so every call of one save must
// pass the same point.
void TMzukeiFileObj::DataInput(const Rdata& _Rec, double _point_x, double _point_y, double _Scale,
                               const QStringList& _StrList, const TRRmoziretu2& _Mymoziretu,
                               const model::FigureKept& kept)
{
    if (kazu == 0) {
        Scale = _Scale;
        Point_x = _point_x;
        Point_y = _point_y;
        M = platform::ByteWriter();
        M.i32(0); // the count, written when the file is finished
        M.f64(Scale);
        M.f64(Point_x);
        M.f64(Point_y);
        for (const Rmoziretu2& m : _Mymoziretu)
            model::WriteStyleFields(M, m, WriteWideString);
    }
    Rdata r = _Rec;
    model::MakeRelative(r, _point_x, _point_y);
    if (r.ztyp == DrMozi) {
        // Each text record gets its own entry, even where two share a string, and is renumbered to
        // it: the first gets s = 0, the next 1, whatever they were in _StrList. An index outside
        // _StrList gives an empty text, so that the numbering stays in step.
        SList.push_back(r.s >= 0 && r.s < _StrList.size() ? _StrList[r.s] : QString());
        r.s = static_cast<int32_t>(SList.size() - 1);
    }
    r.kept = 0; // the entries follow the texts
    model::WriteRdataImage(M, r);
    // One entry per record, in the order of the records, even when the record keeps nothing
    // special.
    keptWritten.push_back(kept);
    ++kazu;
}

// Leaves the gathered data as it is, so it can be called again or followed by more DataInput. The
// limits are tested first because the text count and text lengths are stored in 16 bits; on false,
// out is untouched.
bool TMzukeiFileObj::Zukei_Bytes(QByteArray& out) const
{
    if (SList.size() > FigureFileMaxTexts)
        return false;
    for (const QString& t : SList)
        if (t.size() > FigureFileMaxTextUnits)
            return false;
    platform::ByteWriter tail;
    tail.u16(static_cast<uint16_t>(SList.size()));
    for (const QString& t : SList)
        WriteWideString(tail, t);
    if (kazu > 0)
        model::WriteKeptEntries(tail, keptWritten);
    // With no record and no text, M is empty and the tail is the two-byte text count, so the file
    // is 2 bytes long. It is then widened to 4 zero bytes, which ParseFile accepts as an empty
    // figure.
    QByteArray file = M.data() + tail.data();
    // Without a record the header was never written: the count alone.
    if (file.size() < 4)
        file.resize(4, '\0');
    platform::StoreLittleEndian(file.data(), kazu);
    out = std::move(file);
    return true;
}

// The bytes are built before the file is touched, so a text that is too long leaves an existing
// file alone. In that case error is not filled; the result code tells the reason.
FigureFileSaveResult TMzukeiFileObj::Zukei_Save(const QString& Fname, QString* error) const
{
    QByteArray bytes;
    if (!Zukei_Bytes(bytes))
        return FigureFileSaveResult::TextTooLong;
    if (!platform::TextFile::SaveBytes(Fname, bytes, error))
        return FigureFileSaveResult::NotWritten;
    return FigureFileSaveResult::Saved;
}

bool TMzukeiFileObj::Zukei_Open(const QString& Fname, const TRRmoziretu2& _moziretu,
                                QString* reason)
{
    QByteArray bytes;
    if (!platform::TextFile::Load(Fname, bytes, reason))
        return false;
    return Zukei_OpenBytes(bytes, FigureFileLayoutOf(Fname), _moziretu, reason);
}

bool TMzukeiFileObj::Zukei_OpenBytes(QByteArrayView bytes, FigureFileLayout layout,
                                     const TRRmoziretu2& _moziretu, QString* reason)
{
    // No member changes until the whole file has been accepted, so a damaged file leaves the
    // object as it was.
    Parsed p;
    if (const char* damage = ParseFile(bytes, layout, p)) {
        if (reason)
            *reason = QString::fromLatin1(damage);
        return false;
    }
    kazu = p.kazu;
    Scale = p.Scale;
    Point_x = p.Point_x;
    Point_y = p.Point_y;
    // An empty figure returns from ParseFile before isOld is set, so even one in an old layout
    // takes the else branch, with default styles.
    if (p.isOld) {
        old_MyMoziRetu = p.old;
        old_Sakimoziretu = p.old;
        for (int i = 0; i < OldTextStyleCount; ++i) {
            const OldTextStyle& o = p.old[static_cast<size_t>(i)];
            // Old files carry fewer styles and fewer fields: styles from OldTextStyleCount on, and
            // fields not assigned here, keep the values they had.
            Rmoziretu2& m = Mymoziretu[static_cast<size_t>(i)];
            m.Pcol = static_cast<TColor>(o.col);
            m.Haba = o.Haba;
            m.takasa = o.takasa;
            m.Pitch = o.Pitch;
            m.Futosa = o.Futosa;
            m.fontname = o.fontname;
        }
        // Styles 1 to 10 start out mapped to themselves, so MoziBanHen returns them unchanged
        // until an entry is altered.
        for (uint8_t k = 1; k <= 10; ++k)
            HenkoGoMoziBan[k] = k;
    } else {
        Mymoziretu = p.Mymoziretu;
        // These are the caller's styles, not the ones read from the file.
        for (size_t i = 0; i < Sakimoziretu.size(); ++i) {
            const Rmoziretu2& g = _moziretu[i];
            Rmoziretu2& s = Sakimoziretu[i];
            s.col = g.col;
            s.Pcol = g.Pcol;
            s.PBcol = g.PBcol;
            s.Haba = g.Haba;
            s.takasa = g.takasa;
            s.Pitch = g.Pitch;
            s.Futosa = g.Futosa;
            s.itaric = g.itaric;
            s.fontname = g.fontname;
            s.Pfontname = g.Pfontname;
        }
    }
    Zu_Data = std::move(p.Zu_Data);
    kept = std::move(p.kept);
    SList += p.SList;
    M = platform::ByteWriter();
    return true;
}

QString TMzukeiFileObj::MoziNiniout(const QString& _st, int32_t _MNO) const
{
    // A style number outside the table leaves the text without a size suffix.
    if (_MNO < 0 || _MNO >= TextStyleCount)
        return _st;
    return _st + StyleSizeSuffix(Mymoziretu[static_cast<size_t>(_MNO)]);
}

uint16_t TMzukeiFileObj::MoziBanHen(uint16_t _MoziNo) const
{
    // An entry of 0 means no replacement is set. It and a number beyond the table both give style
    // 1, so the result is never 0.
    const uint8_t m = _MoziNo < HenkoGoMoziBan.size() ? HenkoGoMoziBan[_MoziNo] : 0;
    return m != 0 ? m : 1;
}

// Hands over the records, texts and kept values by moving them, while the scale and styles are
// copied and stay. A second call therefore returns no records or texts. kazu keeps its count, so
// Cls is still needed before a save.
FigureFileContents TMzukeiFileObj::TakeContents()
{
    FigureFileContents c;
    c.Zu_Data = std::move(Zu_Data);
    c.SList = std::move(SList);
    c.kept = std::move(kept);
    c.Scale = Scale;
    c.Mymoziretu = Mymoziretu;
    // A moved-from container is valid but its contents are unspecified; clearing makes both lists
    // certainly empty.
    Zu_Data.clear();
    SList.clear();
    return c;
}
