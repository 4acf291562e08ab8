// The program's own figure files: what a save writes byte for byte, what a
// read gives back in the current and both older layouts, and the files it
// refuses whole.

#include "model/figure_file/own_figure_file.h"

#include "model/rdata.h"
#include "model/store_fixtures.h"
#include "platform/byte_io.h"
#include "platform/cp932.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <limits>

namespace own_figure_file_test {

namespace {

// What n records keep, after the texts: the mark and the count, then an
// entry a record.
constexpr qsizetype KeptTail(qsizetype n) { return 8 + 17 * n; }


using storetest::Circle;
using storetest::Line;
using storetest::Point;

// Sets only the three sizes; the other fields keep their defaults, which appear as the zeros at
// the end of a style suffix.
Rmoziretu2 Style(uint16_t w, uint16_t h, int16_t p)
{
    Rmoziretu2 s;
    s.Haba = w;
    s.takasa = h;
    s.Pitch = p;
    return s;
}

// Styles whose every stored field differs from style to style.
TRRmoziretu2 FilledStyles()
{
    TRRmoziretu2 styles{};
    for (size_t i = 0; i < styles.size(); ++i) {
        Rmoziretu2& s = styles[i];
        // Multiplying changes all three colour bytes at once: 0x010203 for style 0, 0x020406 for
        // style 1.
        s.col = static_cast<TColor>(0x010203 * (i + 1));
        s.Pcol = static_cast<TColor>(0x0A0B0C + i);
        s.PBcol = static_cast<TColor>(0xFFFFFF - i);
        s.Haba = static_cast<uint16_t>(10 + i);
        s.takasa = static_cast<uint16_t>(20 + i);
        // Odd styles get a negative pitch, for example -3 for style 3 and 4 for style 4, so a lost
        // sign would be seen.
        s.Pitch = static_cast<int16_t>(i % 2 ? -static_cast<int>(i) : static_cast<int>(i));
        s.Futosa = static_cast<uint16_t>(400 + i);
        s.itaric = static_cast<uint16_t>(i % 2);
        // Names of different lengths make the stored styles differ in size, so a reader must
        // follow each length and cannot step by a fixed amount.
        s.fontname = i % 3 ? QStringLiteral("ＭＳ 明朝") : QStringLiteral("IPAGothic");
        s.Pfontname = QStringLiteral("ＭＳ ゴシック%1").arg(i);
    }
    return styles;
}

// s is the index into the string list handed to DataInput along with the record, and no is the
// text style number. The second point lies 10 to the right at the same height.
Rdata TextAt(double x, double y, int32_t s, uint8_t no = 1)
{
    Rdata r;
    r.ztyp = DrMozi;
    r.col = 1;
    r.no = no;
    r.mx1 = x;
    r.my1 = y;
    r.mx2 = x + 10;
    r.my2 = y;
    r.s = s;
    return r;
}

QByteArray Bytes(const TMzukeiFileObj& f)
{
    QByteArray b;
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. After
    // a failed save the caller goes on with whatever b holds.
    EXPECT_TRUE(f.Zukei_Bytes(b));
    return b;
}

// Where the records of a current file begin: after the header and the
// styles, whose length depends on the font names.
size_t RecordsStart(const QByteArray& file)
{
    platform::ByteReader rd(file);
    // The header is the four-byte count and three doubles, the scale and the base point: 4 + 3 * 8
    // = 28.
    rd.skip(28);
    for (int i = 0; i < TextStyleCount; ++i) {
        // A style starts with three four-byte values and five two-byte ones, 22 bytes in all. Two
        // names follow, each a length Word and then that many bytes.
        rd.skip(4 + 4 + 4 + 2 * 5);
        for (int k = 0; k < 2; ++k)
            rd.skip(rd.u16());
    }
    return rd.pos();
}

double DoubleAt(const QByteArray& b, size_t at)
{
    // The offset counts from the start of the file and need not be a multiple of eight, so the
    // value is loaded from bytes.
    return platform::LoadLittleEndian<double>(reinterpret_cast<const unsigned char*>(b.data()) + at);
}

// ---- Old files, built byte by byte ----

struct OldFile {
    platform::ByteWriter w;
    int records = 0;

    OldFile(int32_t n, double scale, double bx, double by)
    {
        // The same 28 bytes that open a current file. The count is written as given, so the caller
        // must append exactly n records after the styles.
        w.i32(n);
        w.f64(scale);
        w.f64(bx);
        w.f64(by);
    }
    // One of the 12 styles; the font name's length byte may claim more than
    // the 40 bytes there are.
    void style(int32_t colour, uint16_t width, uint16_t height, int16_t pitch, uint16_t weight,
               const QByteArray& font, uint8_t claimed)
    {
        // A style is always 53 bytes: 12 for the colour and four Words, 1 for the claimed length
        // and 40 for the name. Twelve of them end at 28 + 12 * 53 = 664, the offset the damaged
        // files are cut by.
        w.i32(colour);
        w.u16(width);
        w.u16(height);
        w.i16(pitch);
        w.u16(weight);
        w.u8(claimed);
        // A longer name is cut and a shorter one filled with zeros, so the styles after it stay in
        // place whatever length is claimed.
        QByteArray name = font.left(40);
        name.resize(40, '\0');
        w.bytes(name);
    }
    void head(uint8_t kind, uint8_t typ, uint8_t col, uint8_t glp, uint8_t lay)
    {
        // The head is five bytes and three of filling. Every record made below adds 43 more, for
        // 51 in all; a body of another size would shift all records and texts behind it.
        w.u8(kind);
        w.u8(typ);
        w.u8(col);
        w.u8(glp);
        w.u8(lay);
        w.zeros(3);
    }
    void line(double x1, double y1, double x2, double y2)
    {
        // 8 for the head, 32 for the four doubles and 11 zeros make 51.
        head(0, 2, 3, 1, 4);
        for (double v : {x1, y1, x2, y2})
            w.f64(v);
        w.zeros(11);
    }
    void text(double x, double y, float angle, uint16_t index, uint8_t style, uint8_t dir)
    {
        head(2, 0, 5, 0, 2);
        // The second point is 8 to the right of the first, so a text at 5 comes back with mx2 at
        // 13.
        for (double v : {x, y, x + 8, y})
            w.f64(v);
        // Angles are singles in the old layout and doubles in the record. The tests use values
        // such as 30.5 that widen without a rounding difference.
        w.f32(angle);
        w.u16(index);
        w.u8(style);
        w.u8(dir);
        w.zeros(3);
    }
    void circle(double cx, double cy, double r, float flat, float s, float e, float tilt)
    {
        // Three doubles, four singles and three zeros fill the 43 bytes after the head.
        head(3, 1, 6, 0, 0);
        for (double v : {cx, cy, r})
            w.f64(v);
        for (float v : {flat, s, e, tilt})
            w.f32(v);
        w.zeros(3);
    }
    void point(double x, double y)
    {
        head(4, 0, 7, 0, 0);
        w.f64(x);
        w.f64(y);
        // A point has only 16 bytes of its own, so 27 zeros bring it to the common length.
        w.zeros(27);
    }
    void otherKind() // a kind the old layout has no body for
    {
        head(1, 9, 9, 2, 3);
        w.zeros(43);
    }
};

// An old file of every kind with the texts "図形" and "AB", whose text
// strings are wide in ".sk2" and code page 932 otherwise.
QByteArray OldFigureFile(bool wide)
{
    // The count of 5 matches the five records appended below. Their order fixes the indices under
    // which the reading test looks for them.
    OldFile f(5, 50, 100, 200);
    // The values grow with the style number: style 2 gets width 22, height 32, pitch 0 and weight
    // 2. Its font name takes 9 bytes in code page 932, two for each of the four wide characters
    // and one for the space.
    for (int i = 0; i < OldTextStyleCount; ++i)
        f.style(0x102030 + i, static_cast<uint16_t>(20 + i), static_cast<uint16_t>(30 + i),
                static_cast<int16_t>(i - 2), static_cast<uint16_t>(i),
                i == 2 ? platform::ToCp932(u"ＭＳ 明朝") : QByteArray("Font") + QByteArray::number(i),
                i == 2 ? 9 : 5);
    f.line(1, 2, 3, 4);
    f.text(5, 6, 30.5f, 1, 2, 32);
    f.circle(7, 8, 9, 0.5f, 10.25f, 350.5f, 15);
    f.point(-1, -2);
    f.otherKind();
    // The number of texts is a Word directly after the last record, at 664 + 5 * 51 = 919.
    f.w.u16(2);
    for (const QString& t : {QStringLiteral("図形"), QStringLiteral("AB")}) {
        if (wide) {
            // The length counts bytes and includes the closing zero: (2 + 1) * 2 = 6 for either
            // text.
            f.w.u16(static_cast<uint16_t>((t.size() + 1) * 2));
            platform::WriteUtf16Text(f.w, t);
        } else {
            const QByteArray b = platform::ToCp932(t);
            // Here too the closing zero is counted: 5 for the two double-byte characters, 3 for
            // "AB".
            f.w.u16(static_cast<uint16_t>(b.size() + 1));
            f.w.bytes(b);
            f.w.u8(0);
        }
    }
    return f.w.take();
}

// A current file of a line, a text, a circle and a point around the base
// point (100, 200), with a second text.
TMzukeiFileObj CurrentFigure()
{
    TMzukeiFileObj f;
    // The "x" at index 0 is used by no text. The drawing's indices 1 and 2 must therefore become 0
    // and 1 in the file, and only two strings are stored.
    const QStringList strings{QStringLiteral("x"), QStringLiteral("図形"), QStringLiteral("AB")};
    const TRRmoziretu2 styles = FilledStyles();
    // The bytes of this figure are also compared with a stored fuzz seed. Changing a record,
    // string or style here means the seeds have to be written again.
    for (const Rdata& r : {Line(110, 220, 130, 220), TextAt(101, 202, 1, 2), Circle(90, 190, 5),
                           Point(100, 200), TextAt(103, 204, 2)})
        f.DataInput(r, 100, 200, 50, strings, styles);
    return f;
}

} // namespace

// ---- Writing ----

TEST(OwnFigureFile, ALineIsStoredRelativeToTheBasePointAndReadBack)
{
    TMzukeiFileObj f;
    f.DataInput(Line(110, 220, 130, 220), 100, 200, 50, {}, FilledStyles());
    const QByteArray b = Bytes(f);
    EXPECT_EQ(platform::LoadLittleEndian<int32_t>(reinterpret_cast<const unsigned char*>(b.data())), 1);
    EXPECT_EQ(DoubleAt(b, 4), 50);
    EXPECT_EQ(DoubleAt(b, 12), 100);
    EXPECT_EQ(DoubleAt(b, 20), 200);
    // The styles vary in length with their font names, so the place of the first record has to be
    // found by walking over them.
    const size_t rec = RecordsStart(b);
    // The coordinates start 16 bytes into the record and are less the base point: 110 - 100 = 10,
    // 220 - 200 = 20 and 130 - 100 = 30.
    EXPECT_EQ(DoubleAt(b, rec + 16), 10);
    EXPECT_EQ(DoubleAt(b, rec + 24), 20);
    EXPECT_EQ(DoubleAt(b, rec + 32), 30);
    EXPECT_EQ(DoubleAt(b, rec + 40), 20);
    // One record of 104 bytes, the text count of 2 and a tail of 8 + 17 = 25 bytes.
    EXPECT_EQ(static_cast<size_t>(b.size()), rec + 104 + 2 + KeptTail(1))
        << "the records, then no text, then what the record keeps";

    TMzukeiFileObj r;
    ASSERT_TRUE(r.Zukei_OpenBytes(b, FigureFileLayout::Current, TRRmoziretu2{}));
    EXPECT_EQ(r.kazu, 1);
    EXPECT_EQ(r.Point_x, 100);
    EXPECT_EQ(r.Point_y, 200);
    ASSERT_EQ(r.Zu_Data.size(), 1u);
    // Reading does not add the base point back. The records stay relative, and Point_x and Point_y
    // tell where the base was.
    EXPECT_EQ(r.Zu_Data[0].x1, 10);
    EXPECT_EQ(r.Zu_Data[0].y2, 20);
}

TEST(OwnFigureFile, TextsAreStoredAsWideStringsInTheOrderOfSaving)
{
    TMzukeiFileObj f;
    const QStringList drawing{QStringLiteral("c"), QStringLiteral("AB"), QStringLiteral("x"),
                              QStringLiteral("図形")};
    // Three texts whose drawing indices are 3, 1 and 3 again.
    for (int32_t s : {3, 1, 3})
        f.DataInput(TextAt(0, 0, s), 0, 0, 1, drawing, TRRmoziretu2{});
    const QByteArray b = Bytes(f);
    // The length is given because the bytes contain zeros, at the first of which a plain literal
    // would end.
    const QByteArray ab("\x06\x00\x41\x00\x42\x00\x00\x00", 8);
    // The tail of 8 + 3 * 17 = 59 bytes is taken off first, so the texts are at the end. U+56F3
    // and U+5F62 are stored low byte first, as F3 56 and 62 5F.
    EXPECT_TRUE(b.chopped(KeptTail(3)).endsWith(ab + QByteArray("\x06\x00\xF3\x56\x62\x5F\x00\x00", 8)))
        << "AB is the Word 6 and A, B and the zero in UTF-16";

    TMzukeiFileObj r;
    ASSERT_TRUE(r.Zukei_OpenBytes(b, FigureFileLayout::Current, TRRmoziretu2{}));
    // A string used twice is stored twice. Each text then has its own entry, and its index is its
    // place in the order of saving: 3, 1, 3 become 0, 1, 2.
    EXPECT_EQ(r.SList, (QStringList{QStringLiteral("図形"), QStringLiteral("AB"), QStringLiteral("図形")}));
    ASSERT_EQ(r.Zu_Data.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r.Zu_Data[static_cast<size_t>(i)].s, i);
}

TEST(OwnFigureFile, EveryByteOfEveryKindAndEveryStyleFieldRoundTrips)
{
    TMzukeiFileObj f;
    const TRRmoziretu2 styles = FilledStyles();
    // The text uses string 0 and is the only text, so its renumbered index is 0 again and the
    // expected record needs no change for it.
    std::vector<Rdata> figures = {Line(1, 2, 3, 4), TextAt(5, 6, 0), Circle(7, 8, 9), Point(10, 11)};
    Rdata box = Line(1, 1, 2, 2);
    box.ztyp = Drboxsen;
    Rdata kindOne = Line(3, 3, 4, 4);
    kindOne.ztyp = DrBox; // kept as it is, not made relative
    Rdata triangle;
    triangle.ztyp = Drsankaku;
    triangle.px1 = 50;
    triangle.pscol = 4;
    figures.insert(figures.end(), {box, kindOne, triangle});
    // Marks, group, layer, undo type and the filling are set to values other than zero. The
    // comparison covers the record's bytes, so any of them lost on the way would fail it.
    for (Rdata& r : figures) {
        storetest::FillPadding(r, 0xA5);
        r.flg = FlgMarked;
        r.glp = 7;
        r.lay = 9;
        r.UndoTyp = Bcopy;
    }
    // The base point is (1, 1), so every coordinate that is made relative drops by exactly one.
    for (const Rdata& r : figures)
        f.DataInput(r, 1, 1, 20, {QStringLiteral("t")}, styles);

    TMzukeiFileObj r;
    ASSERT_TRUE(r.Zukei_OpenBytes(Bytes(f), FigureFileLayout::Current, TRRmoziretu2{}));
    EXPECT_EQ(r.Scale, 20);
    ASSERT_EQ(r.Zu_Data.size(), figures.size());
    for (size_t i = 0; i < figures.size(); ++i) {
        Rdata want = figures[i];
        // The expected record is the input moved by the base point as its kind demands. A circle
        // moves only its centre and keeps its radius, a triangle moves three corners, and DrBox
        // falls to the default and stays as it was.
        switch (want.ztyp) {
        case DrSen:
        case Drboxsen: want.x1 -= 1, want.y1 -= 1, want.x2 -= 1, want.y2 -= 1; break;
        case DrMozi: want.mx1 -= 1, want.my1 -= 1, want.mx2 -= 1, want.my2 -= 1; break;
        case Dren: want.ex1 -= 1, want.ey1 -= 1; break;
        case DrTen: want.tx1 -= 1, want.ty1 -= 1; break;
        case Drsankaku:
            want.px1 -= 1, want.py1 -= 1, want.px2 -= 1, want.py2 -= 1;
            want.px3 -= 1, want.py3 -= 1;
            break;
        default: break;
        }
        want.kept = 0; // what the figure keeps follows the texts
        EXPECT_TRUE(SameRecordBytes(r.Zu_Data[i], want)) << "record " << i;
    }
    for (size_t i = 0; i < styles.size(); ++i)
        EXPECT_EQ(r.Mymoziretu[i], styles[i]) << "style " << i;
}

// What a partner's figure keeps of its file goes with it into the figure
// file and out of it, named in the file's own entries; a figure made here
// keeps none. A file of the layout before (its records and texts alone)
// brings its figures as the program's own.
TEST(OwnFigureFile, WhatAFigureKeepsGoesWithIt)
{
    model::FigureKept k;
    k.jwwHead = true;
    k.jwwPenColor = 12;
    k.jwwCurveGroup = 93;
    TMzukeiFileObj f;
    // Only the first line is given something to keep; the second call leaves the argument out.
    f.DataInput(Line(0, 0, 10, 0), 0, 0, 1, {}, FilledStyles(), k);
    f.DataInput(Line(0, 5, 10, 5), 0, 0, 1, {}, FilledStyles());
    const QByteArray b = Bytes(f);
    TMzukeiFileObj r;
    ASSERT_TRUE(r.Zukei_OpenBytes(b, FigureFileLayout::Current, TRRmoziretu2{}));
    ASSERT_EQ(r.Zu_Data.size(), 2u);
    // A record carries a number and r.kept turns it into the kept values. Zero is the number of a
    // figure that keeps nothing.
    EXPECT_TRUE(r.kept.of(r.Zu_Data[0]) == k);
    EXPECT_EQ(r.Zu_Data[1].kept, 0u);

    TMzukeiFileObj before;
    // Taking off the 8 + 2 * 17 = 42 bytes at the end leaves a file that stops after its texts. It
    // must still open, with both records at zero.
    ASSERT_TRUE(before.Zukei_OpenBytes(b.chopped(KeptTail(2)), FigureFileLayout::Current, TRRmoziretu2{}));
    ASSERT_EQ(before.Zu_Data.size(), 2u);
    EXPECT_EQ(before.Zu_Data[0].kept, 0u);
}

TEST(OwnFigureFile, ASaveWithNothingIsFourZeroBytesAndReadsAsAnEmptyFigure)
{
    TMzukeiFileObj f;
    // With no figure taken in, the file is the count alone: no scale, base point, styles or texts
    // follow it.
    EXPECT_EQ(Bytes(f), QByteArray(4, '\0'));
    TMzukeiFileObj r;
    ASSERT_TRUE(r.Zukei_OpenBytes(QByteArray(4, '\0'), FigureFileLayout::Current, TRRmoziretu2{}));
    EXPECT_EQ(r.kazu, 0);
    EXPECT_TRUE(r.Zu_Data.empty());
    EXPECT_TRUE(r.SList.isEmpty());
    EXPECT_EQ(r.Scale, 1) << "an empty figure converts nothing";
}

TEST(OwnFigureFile, TextsBeyondTheirWordsAreRefusedAndThePreviousFileStays)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("door.sk3"));
    // A good file is saved first and its bytes are remembered. The refused saves below go to the
    // same name and must leave it as it is.
    TMzukeiFileObj good = CurrentFigure();
    ASSERT_EQ(good.Zukei_Save(name), FigureFileSaveResult::Saved);
    QFile in(name);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray before = in.readAll();
    // Closed here so that the same object can be opened again at the end and read from the start.
    in.close();

    TMzukeiFileObj longText;
    // One unit over the limit is refused. The next figure has exactly the limit and is accepted,
    // so the limit itself still fits.
    longText.DataInput(TextAt(0, 0, 0), 0, 0, 1, {QString(FigureFileMaxTextUnits + 1, u'a')},
                       TRRmoziretu2{});
    EXPECT_EQ(longText.Zukei_Save(name), FigureFileSaveResult::TextTooLong);
    TMzukeiFileObj justFits;
    justFits.DataInput(TextAt(0, 0, 0), 0, 0, 1, {QString(FigureFileMaxTextUnits, u'a')},
                       TRRmoziretu2{});
    QByteArray fits;
    // Only the bytes are made, nothing is saved, so the file under test is not replaced by this
    // accepted figure.
    EXPECT_TRUE(justFits.Zukei_Bytes(fits));

    TMzukeiFileObj many;
    // The loop runs once more than the limit, and each round brings one text, since texts are not
    // merged even when equal.
    for (qsizetype i = 0; i <= FigureFileMaxTexts; ++i)
        many.DataInput(TextAt(0, 0, 0), 0, 0, 1, {QStringLiteral("a")}, TRRmoziretu2{});
    EXPECT_EQ(many.Zukei_Save(name), FigureFileSaveResult::TextTooLong);

    QString error;
    // The folder does not exist, so this save fails for a reason other than its contents; the
    // result differs and the message is filled.
    EXPECT_EQ(good.Zukei_Save(dir.filePath(QStringLiteral("missing/door.sk3")), &error),
              FigureFileSaveResult::NotWritten);
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), before);
}

// ---- Reading ----

TEST(OwnFigureFile, TheExtensionChoosesTheLayoutWhateverItsCase)
{
    // Only the end of the file name counts: a folder called "a.sk3" chooses nothing. A name with
    // another extension, or with none, is taken as the old code page layout.
    const std::pair<const char*, FigureFileLayout> cases[] = {
        {"/a/door.sk3", FigureFileLayout::Current}, {"/a/DOOR.SK3", FigureFileLayout::Current},
        {"/a/door.Sk3", FigureFileLayout::Current}, {"/a/door.sk2", FigureFileLayout::OldWide},
        {"/a/door.SK2", FigureFileLayout::OldWide}, {"/a/door.skt", FigureFileLayout::OldAnsi},
        {"/a/door", FigureFileLayout::OldAnsi},     {"/a.sk3/door", FigureFileLayout::OldAnsi},
    };
    for (const auto& [name, layout] : cases)
        EXPECT_EQ(FigureFileLayoutOf(QString::fromLatin1(name)), layout) << name;

    // A file saved as X.SK3 reads as a current file.
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("X.SK3"));
    ASSERT_EQ(CurrentFigure().Zukei_Save(name), FigureFileSaveResult::Saved);
    TMzukeiFileObj r;
    // Zukei_Open takes the layout from the name, so the capital extension has to be recognised
    // here for the file to be read at all.
    ASSERT_TRUE(r.Zukei_Open(name, TRRmoziretu2{}));
    ASSERT_EQ(r.Zu_Data.size(), 5u);
    EXPECT_EQ(r.Zu_Data[0].x1, 10);
    EXPECT_EQ(r.SList, (QStringList{QStringLiteral("図形"), QStringLiteral("AB")}));
    EXPECT_EQ(r.Mymoziretu, FilledStyles());
}

TEST(OwnFigureFile, ACurrentFileKeepsTheReceivingStylesAndTheStyleSuffixIsTheStylesSize)
{
    TRRmoziretu2 drawing = FilledStyles();
    // The reader is handed a fontNo of 3 but is expected to hold 0 afterwards, hence the change
    // back before the comparison.
    drawing[4].fontNo = 3; // not a field of the copy
    TMzukeiFileObj r;
    ASSERT_TRUE(r.Zukei_OpenBytes(Bytes(CurrentFigure()), FigureFileLayout::Current, drawing));
    drawing[4].fontNo = 0;
    EXPECT_EQ(r.Sakimoziretu, drawing);

    r.Mymoziretu[2] = Style(30, 40, 5);
    // The suffix starts with width, height and pitch. For the indices 61 and -1 the text comes
    // back without a suffix.
    EXPECT_EQ(r.MoziNiniout(QStringLiteral("A"), 2), QStringLiteral("A##30/40/5/0/0/0"));
    EXPECT_EQ(r.MoziNiniout(QStringLiteral("A"), 61), QStringLiteral("A"));
    EXPECT_EQ(r.MoziNiniout(QStringLiteral("A"), -1), QStringLiteral("A"));
}

TEST(OwnFigureFile, OldFilesOfBothKindsConvertTheirRecordsAndStyles)
{
    // Both files hold the same figure and differ only in how the strings are stored, so one set of
    // expectations serves for both.
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "sk2" : "skt");
        TMzukeiFileObj r;
        ASSERT_TRUE(r.Zukei_OpenBytes(OldFigureFile(wide),
                                      wide ? FigureFileLayout::OldWide : FigureFileLayout::OldAnsi,
                                      FilledStyles()));
        EXPECT_EQ(r.kazu, 5);
        EXPECT_EQ(r.Scale, 50);
        EXPECT_EQ(r.Point_x, 100);
        EXPECT_EQ(r.Point_y, 200);
        EXPECT_EQ(r.SList, (QStringList{QStringLiteral("図形"), QStringLiteral("AB")}));
        EXPECT_EQ(r.Sakimoziretu, TRRmoziretu2{}) << "only current files keep the drawing's";
        ASSERT_EQ(r.Zu_Data.size(), 5u);

        const Rdata& line = r.Zu_Data[0];
        EXPECT_EQ(line.ztyp, DrSen);
        EXPECT_EQ(line.typ, 2);
        EXPECT_EQ(line.col, 3);
        EXPECT_EQ(line.glp, 1);
        EXPECT_EQ(line.lay, 4);
        EXPECT_EQ(line.x1, 1);
        EXPECT_EQ(line.y2, 4);
        EXPECT_EQ(line.z1, 0);

        const Rdata& text = r.Zu_Data[1];
        EXPECT_EQ(text.ztyp, DrMozi);
        EXPECT_EQ(text.mx1, 5);
        EXPECT_EQ(text.mx2, 13);
        EXPECT_EQ(text.kakudo, 30.5);
        // The index is taken over as it stands in the file, here 1, which is the string "AB".
        EXPECT_EQ(text.s, 1);
        EXPECT_EQ(text.no, 2) << "the file's style number stays";
        // The direction byte 32 in the file becomes YtVertical in the record.
        EXPECT_EQ(text.y_t, YtVertical);
        EXPECT_EQ(text.futosa, 1);
        EXPECT_EQ(text.f_no, 1);
        EXPECT_EQ(text.itaric, 0);

        const Rdata& arc = r.Zu_Data[2];
        EXPECT_EQ(arc.ztyp, Dren);
        EXPECT_EQ(arc.r, 9);
        EXPECT_EQ(arc.henpei, 0.5);
        EXPECT_EQ(arc.kaisikaku, 10.25);
        EXPECT_EQ(arc.syurokaku, 350.5);
        EXPECT_EQ(arc.katamuki, 15);

        EXPECT_EQ(r.Zu_Data[3].tx1, -1);
        EXPECT_EQ(r.Zu_Data[3].ty1, -2);

        // A kind the old records have no body for keeps its head only.
        Rdata other;
        // The expected record has only the five values of the head and is otherwise at its
        // defaults. The byte comparison shows that the 43 bytes after the head bring nothing in.
        other.ztyp = DrBox;
        other.typ = other.col = 9;
        other.glp = 2;
        other.lay = 3;
        EXPECT_TRUE(SameRecordBytes(r.Zu_Data[4], other));

        // The 12 styles: colour as print colour, sizes, weight and font.
        const Rmoziretu2& s2 = r.Mymoziretu[2];
        // The colour written for style 2 is 0x102030 + 2. It goes to Pcol, while col stays 0.
        EXPECT_EQ(s2.Pcol, 0x102032u);
        EXPECT_EQ(s2.col, 0u);
        EXPECT_EQ(s2.Haba, 22);
        EXPECT_EQ(s2.takasa, 32);
        EXPECT_EQ(s2.Pitch, 0);
        EXPECT_EQ(s2.Futosa, 2);
        EXPECT_EQ(s2.fontname, QStringLiteral("ＭＳ 明朝"));
        EXPECT_EQ(r.Mymoziretu[11].Haba, 31);
        // The old layout has styles 0 to 11, so the twelfth index is the first one left at its
        // defaults.
        EXPECT_EQ(r.Mymoziretu[12], Rmoziretu2{});
        EXPECT_EQ(r.old_Sakimoziretu[5].Haba, r.old_MyMoziRetu[5].Haba);
        EXPECT_EQ(r.MoziNiniout(QStringLiteral("図形"), 2), QStringLiteral("図形##22/32/0/0/0/0"));
        // Number 7 is kept, while 0 and 11 both come back as 1.
        EXPECT_EQ(r.MoziBanHen(7), 7);
        EXPECT_EQ(r.MoziBanHen(11), 1);
        EXPECT_EQ(r.MoziBanHen(0), 1);
    }
}

TEST(OwnFigureFile, AnOldFontNameLongerThanItsFortyBytesReadsForty)
{
    // A file with no records still has its header and styles here, and it ends right after them.
    OldFile f(0, 1, 0, 0);
    const QByteArray name(40, 'F');
    // The first style claims 200 bytes and the others 3. Without a limit of 40 the first name
    // would run on into the styles behind it.
    for (int i = 0; i < OldTextStyleCount; ++i)
        f.style(0, 0, 0, 0, 0, name, i == 0 ? 200 : 3);
    TMzukeiFileObj r;
    ASSERT_TRUE(r.Zukei_OpenBytes(f.w.take(), FigureFileLayout::OldAnsi, TRRmoziretu2{}));
    EXPECT_EQ(r.Mymoziretu[0].fontname, QString(40, u'F'));
    EXPECT_EQ(r.Mymoziretu[1].fontname, QStringLiteral("FFF"));
}

TEST(OwnFigureFile, AFileThatEndsWithItsRecordsHasNoTexts)
{
    const QByteArray full = Bytes(CurrentFigure());
    // The cut falls after the fifth record of 104 bytes, just before the text count. Ending there
    // is accepted, while a single byte of that count makes the file a damaged one.
    const size_t records = RecordsStart(full) + 5 * 104;
    TMzukeiFileObj r;
    ASSERT_TRUE(r.Zukei_OpenBytes(full.left(static_cast<qsizetype>(records)),
                                  FigureFileLayout::Current, TRRmoziretu2{}));
    EXPECT_EQ(r.Zu_Data.size(), 5u);
    EXPECT_TRUE(r.SList.isEmpty());
}

TEST(OwnFigureFile, DamagedFilesAreRefusedWholeAndChangeNothing)
{
    const QByteArray current = Bytes(CurrentFigure());
    const size_t records = RecordsStart(current);
    const QByteArray sk2 = OldFigureFile(true);
    const QByteArray skt = OldFigureFile(false);
    // The bytes come in by value, so each case changes its own copy and the samples stay whole for
    // the others.
    auto withCount = [](QByteArray b, int32_t n) {
        platform::StoreLittleEndian(b.data(), n);
        return b;
    };
    auto withWord = [](QByteArray b, size_t at, uint16_t v) {
        platform::StoreLittleEndian(b.data() + at, v);
        return b;
    };
    // The first font name's length Word comes after the 28 bytes of the header and the 22 fixed
    // bytes of style 0.
    const size_t firstFontLength = 28 + 22;
    // Counted back from the end: the tail of 8 + 5 * 17 = 93 bytes, the 6 bytes of "AB" with its
    // zero, and the length Word itself.
    const size_t lastTextLength = static_cast<size_t>(current.size() - KeptTail(5)) - 6 - 2;
    struct Case {
        const char* what;
        QByteArray bytes;
        FigureFileLayout layout;
    };
    // The count is raised to 7 and not to 6 because 18 bytes of texts and 93 of tail follow the
    // records. One more record of 104 would fit into those 111 bytes, two would not. In the old
    // file only 18 bytes follow, too few for a sixth record of 51.
    const Case cases[] = {
        {"nothing", QByteArray(), FigureFileLayout::Current},
        {"a part of the count", current.left(3), FigureFileLayout::Current},
        {"the count and part of the header", current.left(20), FigureFileLayout::Current},
        {"the header and part of the styles", current.left(200), FigureFileLayout::Current},
        {"part of a record", current.left(static_cast<qsizetype>(records + 150)),
         FigureFileLayout::Current},
        {"one byte of the text count", current.left(static_cast<qsizetype>(records + 5 * 104 + 1)),
         FigureFileLayout::Current},
        {"part of the last text", current.left(current.size() - KeptTail(5) - 1), FigureFileLayout::Current},
        {"more records than bytes", withCount(current, 7), FigureFileLayout::Current},
        {"the largest count", withCount(current, std::numeric_limits<int32_t>::max()),
         FigureFileLayout::Current},
        {"a negative count", withCount(current, -1), FigureFileLayout::Current},
        {"a negative count alone", withCount(QByteArray(4, '\0'), -5), FigureFileLayout::Current},
        {"a count of one alone", withCount(QByteArray(4, '\0'), 1), FigureFileLayout::Current},
        {"an odd font name length", withWord(current, firstFontLength, 5), FigureFileLayout::Current},
        {"an odd text length", withWord(current, lastTextLength, 5), FigureFileLayout::Current},
        {"a text length beyond the file", withWord(current, lastTextLength, 8 + KeptTail(5)),
         FigureFileLayout::Current},
        {"an old file's styles cut", sk2.left(400), FigureFileLayout::OldWide},
        {"an old file's records cut", sk2.left(664 + 51 * 4 + 20), FigureFileLayout::OldWide},
        {"an old file's count too large", withCount(sk2, 6), FigureFileLayout::OldWide},
        {"an odd old wide text", withWord(sk2, 664 + 51 * 5 + 2, 7), FigureFileLayout::OldWide},
        {"an old code page text cut", skt.left(skt.size() - 1), FigureFileLayout::OldAnsi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TMzukeiFileObj r;
        // A good file is read first so that there is something to lose. The expectations after the
        // refusal are the values of this file.
        ASSERT_TRUE(r.Zukei_OpenBytes(OldFigureFile(true), FigureFileLayout::OldWide, TRRmoziretu2{}));
        QString reason;
        // Other styles are passed than before, so Sakimoziretu would show it if a refused read had
        // stored them.
        EXPECT_FALSE(r.Zukei_OpenBytes(c.bytes, c.layout, FilledStyles(), &reason));
        EXPECT_FALSE(reason.isEmpty());
        // What was read before stays whole.
        EXPECT_EQ(r.kazu, 5);
        EXPECT_EQ(r.Zu_Data.size(), 5u);
        EXPECT_EQ(r.SList.size(), 2);
        EXPECT_EQ(r.Scale, 50);
        EXPECT_EQ(r.Sakimoziretu, TRRmoziretu2{});
    }
}

TEST(OwnFigureFile, AMissingFileIsRefusedWithTheReason)
{
    TMzukeiFileObj r;
    QString reason;
    // The reason must be filled when the file cannot be opened at all, just as when its contents
    // are refused.
    EXPECT_FALSE(r.Zukei_Open(QStringLiteral("/nonexistent/door.sk3"), TRRmoziretu2{}, &reason));
    EXPECT_FALSE(reason.isEmpty());
}

// The seeds of the fuzz target (fuzz/seeds/own_figure) are the files made
// here, each after the byte that chooses its layout (0 current, 1 ".sk2",
// 2 the other old files); with RYCAD_WRITE_FUZZ_SEEDS set they are written
// into the folder first:
//   RYCAD_WRITE_FUZZ_SEEDS=1 build-test/tests/test_model --gtest_filter='OwnFigureFile.FuzzSeeds*'
TEST(OwnFigureFile, FuzzSeedsAreTheFilesMadeHere)
{
    // The layout byte stands before the file's own bytes and is not part of them.
    const std::pair<QString, QByteArray> seeds[] = {
        {"current.seed", QByteArray(1, '\0') + Bytes(CurrentFigure())},
        {"empty.seed", QByteArray(1, '\0') + QByteArray(4, '\0')},
        {"old_wide.seed", QByteArray(1, '\1') + OldFigureFile(true)},
        {"old_ansi.seed", QByteArray(1, '\2') + OldFigureFile(false)},
    };
    // The folder is found from the test data folder, so the test does not depend on the directory
    // it is started in.
    const QString folder =
        QDir::cleanPath(test_support::TestDataDir() + QStringLiteral("/../../fuzz/seeds/own_figure"));
    if (qEnvironmentVariableIsSet("RYCAD_WRITE_FUZZ_SEEDS")) {
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const auto& [name, bytes] : seeds) {
            QFile f(folder + u'/' + name);
            // A short write counts as a failure. The file is closed at the end of each round,
            // before the loop below opens it for reading.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        }
    }
    // The comparison runs whether or not the seeds were just written. Without the variable, a
    // missing or outdated seed fails the test.
    for (const auto& [name, bytes] : seeds) {
        QFile f(folder + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(f.readAll() == bytes)
            << name.toStdString() << " is not the seed made here; write the seeds again";
    }
    // The number of files must match as well, so a seed left over under an old name is noticed.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), qsizetype(std::size(seeds)));
}

} // namespace own_figure_file_test
