/*
 * Checks how figures travel through a numbered clipboard stock, from the bytes written to what a
 * paste gets back. StockWriter feeds records to a fresh TDDGObject with DataInput, hands it the
 * strings and calls CopyToClipBoad; a second object then parses the block with DataOutput, and
 * ReadFromM takes the records and after them the strings out of its M. That order matters, since
 * the header goes in with the first record and M can be read only once DataOutput has filled it.
 * The tests for damage skip the writer and patch a sound block at byte offsets, so they depend on
 * the same layout sizes as the layout tests.
 */
#include "model/clipboard_transfer.h"
#include "model/tdrawinp.h"
#include "platform/byte_io.h"
#include "platform/clipboard.h"
#include "store_fixtures.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace clipboard_transfer_test {

using namespace storetest;

namespace {

// The first 156 bytes are a 4-byte count, three doubles and 16 scales: 4 + 24 + 128. A style entry
// has 22 fixed bytes and two counted names, and an empty name takes 6 bytes, so 22 + 12 = 34. The
// sum is 2230, the offset of the first record as long as no style has a font name.
constexpr size_t kEmptyFontHeader = 156 + 61 * 34; // 61 entries with two empty font names
// What the records keep, after the texts: the mark and the count, then an
// entry a record.
constexpr qsizetype kKeptBlock = 8, kKeptEntry = 17;

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

QByteArray CountedBytes(const QString& s)
{
    platform::ByteWriter w;
    model::WriteCountedString(w, s);
    return w.take();
}

// Gives each of the 16 scales its own value, so a shifted or swapped entry shows: Scales(100) runs
// from 100 to 115.
TRRG_Scale Scales(double first)
{
    TRRG_Scale s{};
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = first + static_cast<double>(i);
    return s;
}

Rmoziretu2 Style(uint16_t haba, uint16_t takasa, int16_t pitch)
{
    Rmoziretu2 m;
    m.Haba = haba;
    m.takasa = takasa;
    m.Pitch = pitch;
    return m;
}

// Writes a stock of the given records (the header values fixed) through a
// fresh object; returns the block put on the clipboard.
struct StockWriter {
    // The backend has to stand before the clipboard, because members are set up in this order and
    // the clipboard is built on it. Both outlive a single write, so several stocks can be put one
    // after another and read back by other objects.
    platform::MemoryClipboardBackend backend;
    platform::Clipboard clip{backend};
    TRRmoziretu2 styles{};
    TRRG_Scale scales = Scales(100);
    QStringList strings;
    double baseX = 0, baseY = 0;

    void write(const std::vector<Rdata>& recs, uint8_t stockNo = 0, int32_t announced = -1)
    {
        // A new object for each call, since one object makes only one copy. With no records
        // DataInput is not called, and then nothing is put on the clipboard.
        TDDGObject o(clip);
        // A negative announced count stands for the number of records given. Base point, scales
        // and styles are passed again with every record.
        for (const Rdata& r : recs)
            o.DataInput(r, announced < 0 ? static_cast<int32_t>(recs.size()) : announced, baseX,
                        baseY, 45.0, 2.0, 3.0, scales, styles);
        o.SList() = strings;
        o.CopyToClipBoad(stockNo);
    }
    QByteArray block(uint8_t stockNo = 0)
    {
        // A stock that is not there comes back as an empty array, so a test that must tell the two
        // apart asks the clipboard itself.
        return clip.GetData(model::StockFormatName(stockNo)).value_or(QByteArray());
    }
    void put(const QByteArray& bytes, uint8_t stockNo = 0)
    {
        // Puts the bytes as they are, without the writer, so a block can be one that
        // CopyToClipBoad would not make.
        clip.SetData(model::StockFormatName(stockNo), bytes);
    }
};

// The records and strings a caller reads from M after DataOutput.
struct ReadBack {
    std::vector<Rdata> records;
    QStringList strings;
    bool ok = true;
};

// Reads on from where DataOutput left M, at the first record. The strings have no offset of their
// own; they are found only by reading exactly Data_kazu records first. Once a read fails, the
// later ones are skipped, but a record is still pushed for each count, so the size of the list
// proves nothing unless ok is true.
ReadBack ReadFromM(TDDGObject& o)
{
    ReadBack out;
    platform::ByteReader rd = o.M().Reader();
    for (int32_t i = 0; i < o.Data_kazu(); ++i) {
        Rdata r;
        out.ok = out.ok && model::ReadRdataImage(rd, r);
        out.records.push_back(r);
    }
    out.ok = out.ok && model::ReadStockStrings(rd, out.strings);
    return out;
}

// s is the index of the text in the string list that goes with the records, and no is its style
// number. A test that uses this record must supply enough strings, or the reader leaves the record
// out.
Rdata TextRec(int32_t s, uint8_t no = 1)
{
    Rdata r;
    r.ztyp = DrMozi;
    r.col = 1;
    r.no = no;
    r.mx1 = 5;
    r.my1 = 6;
    r.mx2 = 25;
    r.my2 = 6;
    r.s = s;
    return r;
}

} // namespace

// ---- Byte layout ----

TEST(ClipboardStockLayout, CountedStringsAreUtf16WithOneZeroUnit)
{
    // The length counts bytes and includes the zero unit: AB is three units, so 6. An empty string
    // still has its zero and a length of 2.
    EXPECT_EQ(CountedBytes(QStringLiteral("AB")), Hex("06000000" "4100" "4200" "0000"));
    EXPECT_EQ(CountedBytes(QString()), Hex("02000000" "0000"));
    EXPECT_EQ(CountedBytes(QStringLiteral("図")), Hex("04000000" "f356" "0000"));

    QByteArray bytes = CountedBytes(QStringLiteral("AB"));
    platform::ByteReader rd(bytes);
    QString back;
    ASSERT_TRUE(model::ReadCountedString(rd, back));
    EXPECT_EQ(back, QStringLiteral("AB"));
    EXPECT_TRUE(rd.atEnd());
}

TEST(ClipboardStockLayout, OneLineStockIs2363BytesWithTheLineRelativeToTheBasePoint)
{
    StockWriter sw;
    sw.baseX = 100;
    sw.baseY = 200;
    Rdata line = Line(110, 205, 130, 205);
    line.flg = FlgMarked; // a selected figure
    line.Pflg = 2;
    // Gives the padding a value other than zero, so the byte comparison below also notices padding
    // that was cleared or not copied.
    FillPadding(line, 0x5A);
    sw.write({line});

    const QByteArray b = sw.block();
    // 2338 is the 2230 bytes up to the records, one record of 104 and the 4-byte string count. The
    // 8 and 17 bytes of the kept block bring it to 2363.
    ASSERT_EQ(b.size(), 2338 + kKeptBlock + kKeptEntry);
    platform::ByteReader rd(b);
    EXPECT_EQ(rd.i32(), 1);
    EXPECT_EQ(rd.f64(), 45.0);
    EXPECT_EQ(rd.f64(), 2.0);
    EXPECT_EQ(rd.f64(), 3.0);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(rd.f64(), 100.0 + i);
    rd.seek(kEmptyFontHeader);
    Rdata stored;
    ASSERT_TRUE(model::ReadRdataImage(rd, stored));
    // Stored as the difference from the base point: 110 - 100 = 10 and 205 - 200 = 5.
    EXPECT_EQ(stored.x1, 10);
    EXPECT_EQ(stored.y1, 5);
    EXPECT_EQ(stored.x2, 30);
    EXPECT_EQ(stored.y2, 5);
    EXPECT_EQ(stored.flg, 0);
    EXPECT_EQ(stored.Pflg, 0);
    // Every other byte is carried unchanged, but the entry of the drawing's
    // kept values, which follows the texts.
    Rdata expected = line;
    expected.x1 = 10, expected.y1 = 5, expected.x2 = 30, expected.y2 = 5;
    expected.flg = 0, expected.Pflg = 0;
    expected.kept = 0;
    EXPECT_TRUE(SameRecordBytes(stored, expected));
    // No texts: S = 0, then the line's kept values, none.
    EXPECT_EQ(b.right(4 + kKeptBlock + kKeptEntry),
              Hex("00000000") + QByteArray("KEPT") + Hex("01000000") + QByteArray(kKeptEntry, '\0'));

    // Pasting gives the same relative coordinates.
    TDDGObject o(sw.clip);
    o.DataOutput(TRRmoziretu2{}, 0);
    ASSERT_EQ(o.Data_kazu(), 1);
    EXPECT_EQ(o.kakudo(), 45.0);
    EXPECT_EQ(o.Bai_x(), 2.0);
    EXPECT_EQ(o.Bai_y(), 3.0);
    EXPECT_EQ(o.MaeGrupe_Scale(), sw.scales);
    // M is left at the first record, past the header and the styles, which is what ReadFromM
    // relies on.
    EXPECT_EQ(o.M().Position(), static_cast<qsizetype>(kEmptyFontHeader));
    ReadBack rb = ReadFromM(o);
    ASSERT_TRUE(rb.ok);
    EXPECT_TRUE(SameRecordBytes(rb.records[0], expected));
    EXPECT_TRUE(rb.strings.isEmpty());
}

TEST(ClipboardStockLayout, EachKindMovesOnlyItsPositionFields)
{
    Tdrawinp st;
    StockWriter sw;
    sw.baseX = 1;
    sw.baseY = 1;
    Rdata circle = Circle(3, 4, 7);
    circle.kaisikaku = 10;
    circle.syurokaku = 80;
    // A mark of another kind than in the line test; it too must be gone after the copy.
    circle.flg = FlgWasMarked;
    Rdata point = Point(-4, 9);
    Rdata text = TextRec(0);
    sw.strings = {QStringLiteral("AB")};
    sw.write({circle, point, text});

    TDDGObject o(sw.clip);
    o.DataOutput(TRRmoziretu2{}, 0);
    ReadBack rb = ReadFromM(o);
    ASSERT_TRUE(rb.ok);
    ASSERT_EQ(rb.records.size(), 3u);
    const Rdata& c = rb.records[0];
    // Only the centre moves, by the base point (1, 1): (3, 4) becomes (2, 3). Radius and angles
    // are not positions, and subtracting from them would change the shape.
    EXPECT_EQ(c.ex1, 2);
    EXPECT_EQ(c.ey1, 3);
    EXPECT_EQ(c.r, 7);
    EXPECT_EQ(c.kaisikaku, 10);
    EXPECT_EQ(c.syurokaku, 80);
    EXPECT_EQ(c.flg, 0);
    EXPECT_EQ(rb.records[1].tx1, -5);
    EXPECT_EQ(rb.records[1].ty1, 8);
    const Rdata& t = rb.records[2];
    // Both ends of the text move, so its length stays 20: 5 and 25 become 4 and 24. The string
    // index s is not a coordinate and stays 0.
    EXPECT_EQ(t.mx1, 4);
    EXPECT_EQ(t.my1, 5);
    EXPECT_EQ(t.mx2, 24);
    EXPECT_EQ(t.my2, 5);
    EXPECT_EQ(t.s, 0);
    EXPECT_EQ(rb.strings, QStringList{QStringLiteral("AB")});
    // The string section: S = 1, then the counted AB.
    EXPECT_EQ(sw.block().chopped(kKeptBlock + 3 * kKeptEntry).right(14), Hex("01000000" "06000000" "410042000000"));
}

TEST(ClipboardStockLayout, StyleEntriesCarryTheirFieldsAndFontNames)
{
    StockWriter sw;
    Rmoziretu2& m = sw.styles[7];
    m.col = 0x00112233;
    m.Pcol = 0x00FFFFFF;
    m.PBcol = 0x00ABCDEF;
    m.Haba = 35;
    m.takasa = 40;
    m.Pitch = -3;
    m.Futosa = 700;
    m.itaric = 1;
    m.fontNo = 4;   // does not travel
    m.mozi_ari = 1; // does not travel
    m.fontname = QStringLiteral("ＭＳ ゴシック");
    m.Pfontname = QStringLiteral("ＭＳ 明朝");
    sw.write({Line(0, 0, 1, 1)});

    TDDGObject o(sw.clip);
    o.DataOutput(TRRmoziretu2{}, 0);
    // Number and mark are reset in the expected style because they are not in the block; the
    // reader leaves them at 0. The style next to it must still be a default one, which shows that
    // the entry landed on the right index.
    Rmoziretu2 expected = m;
    expected.fontNo = 0;
    expected.mozi_ari = 0;
    EXPECT_EQ(o.Mymoziretu()[7], expected);
    EXPECT_EQ(o.Mymoziretu()[6], Rmoziretu2{});
}

TEST(ClipboardStockLayout, FontNamesAreHeldAsAStyleHoldsThem)
{
    // 40 double-byte characters are exactly 80 bytes; one more is cut.
    const QString forty(40, QChar(0x3042));
    // The limit counts bytes in code page 932, not characters, so 40 kana fill it while 80 Latin
    // letters would be needed.
    EXPECT_EQ(model::StyleFontName(forty), forty);
    EXPECT_EQ(model::StyleFontName(forty + QChar(0x3044)), forty);
    // A double-byte character that would end past byte 80 is left out whole.
    const QString odd = QString(79, QLatin1Char('a')) + QChar(0x3042);
    // 79 single bytes and a two-byte character make 81. Half a character would read back as
    // something else, so the name stops at 79.
    EXPECT_EQ(model::StyleFontName(odd), QString(79, QLatin1Char('a')));
    // What code page 932 cannot hold becomes "?".
    EXPECT_EQ(model::StyleFontName(QStringLiteral("A\U0001F600")), QStringLiteral("A?"));

    StockWriter sw;
    sw.styles[1].fontname = QString(100, QLatin1Char('x'));
    sw.write({Line(0, 0, 1, 1)});
    TDDGObject o(sw.clip);
    o.DataOutput(TRRmoziretu2{}, 0);
    EXPECT_EQ(o.Mymoziretu()[1].fontname, QString(80, QLatin1Char('x')));
}

// ---- Counts ----

TEST(ClipboardStockCount, HeaderCountIsTheNumberOfRecordsWritten)
{
    // The caller announces every figure of its copy data, but kinds a stock
    // does not carry (a rectangle) are not written: the count must not
    // promise them. A solid triangle is carried.
    Rdata box = Line(0, 0, 5, 5);
    box.ztyp = DrBox;
    Rdata tri;
    tri.ztyp = Drsankaku;
    tri.col = 1;
    StockWriter sw;
    sw.strings = {QStringLiteral("zz")};
    // The writer is told of four figures, and the header must say three. A reader trusting a count
    // of four would take the string section for a record.
    sw.write({Line(0, 0, 1, 1), box, tri, TextRec(0)});
    const QByteArray b = sw.block();
    platform::ByteReader rd(b);
    EXPECT_EQ(rd.i32(), 3);
    // Three records of 104 bytes, the string count, 10 bytes for the counted zz, and the kept
    // block with an entry for each of the three, none for the rectangle.
    EXPECT_EQ(static_cast<size_t>(b.size()), kEmptyFontHeader + 3 * 104 + 4 + 10 + kKeptBlock + 3 * kKeptEntry);

    TDDGObject o(sw.clip);
    o.DataOutput(TRRmoziretu2{}, 0);
    EXPECT_EQ(o.Data_kazu(), 3);
    ReadBack rb = ReadFromM(o);
    ASSERT_TRUE(rb.ok);
    EXPECT_EQ(rb.strings, QStringList{QStringLiteral("zz")});
}

TEST(ClipboardStockCount, AnObjectMakesOneCopyAndNoneWithoutAFigure)
{
    platform::MemoryClipboardBackend backend;
    platform::Clipboard clip(backend);
    {
        TDDGObject none(clip);
        // Strings alone make no stock: without a DataInput call there is no header, so the copy
        // must leave both M and the clipboard empty.
        none.SList() = {QStringLiteral("x")};
        none.CopyToClipBoad(0);
        EXPECT_EQ(none.M().Size(), 0);
    }
    EXPECT_FALSE(clip.GetData(QStringLiteral("Rystock00")));

    TDDGObject o(clip);
    o.DataInput(Line(0, 0, 1, 1), 1, 0, 0, 0, 1, 1, TRRG_Scale{}, TRRmoziretu2{});
    o.CopyToClipBoad(0);
    EXPECT_EQ(o.kazu, 1);
    // The copy empties M, and that is why the object cannot serve for another one.
    EXPECT_EQ(o.M().Size(), 0);
    const QByteArray first = clip.GetData(QStringLiteral("Rystock00")).value();
    // A second use would append records to no header: nothing is put.
    o.DataInput(Line(0, 0, 2, 2), 1, 0, 0, 0, 1, 1, TRRG_Scale{}, TRRmoziretu2{});
    o.CopyToClipBoad(1);
    EXPECT_FALSE(clip.GetData(QStringLiteral("Rystock01")));
    EXPECT_EQ(clip.GetData(QStringLiteral("Rystock00")).value(), first);
}

// ---- Stocks on the clipboard ----

TEST(ClipboardStocks, StockNumbersChooseTheFormat)
{
    EXPECT_EQ(model::StockFormatName(0), QStringLiteral("Rystock00"));
    EXPECT_EQ(model::StockFormatName(1), QStringLiteral("Rystock01"));
    EXPECT_EQ(model::StockFormatName(2), QStringLiteral("Rystock02"));
    // A number outside 0 to 2 falls back to stock 0. Writer and reader share the rule, so a copy
    // made under 7 is found again under 7.
    EXPECT_EQ(model::StockFormatName(7), QStringLiteral("Rystock00"));

    StockWriter sw;
    sw.write({Line(0, 0, 1, 1)}, 7);
    EXPECT_TRUE(sw.clip.GetData(QStringLiteral("Rystock00")));
    TDDGObject o(sw.clip);
    o.DataOutput(TRRmoziretu2{}, 7);
    EXPECT_EQ(o.Data_kazu(), 1);
}

TEST(ClipboardStocks, WritingOneStockKeepsTheOthers)
{
    StockWriter sw;
    sw.write({Line(0, 0, 1, 1)}, 0);
    sw.write({Line(0, 0, 2, 2), Line(0, 0, 3, 3)}, 2);
    // Taken before the third write and compared byte for byte after it, since a new copy must
    // carry the other stocks along unchanged.
    const QByteArray stock0 = sw.block(0);
    const QByteArray stock2 = sw.block(2);
    sw.write({Point(1, 1), Point(2, 2), Point(3, 3)}, 1);
    EXPECT_EQ(sw.block(0), stock0);
    EXPECT_EQ(sw.block(2), stock2);

    const int expected[] = {1, 3, 2};
    for (uint8_t n = 0; n < 3; ++n) {
        TDDGObject o(sw.clip);
        o.DataOutput(TRRmoziretu2{}, n);
        EXPECT_EQ(o.Data_kazu(), expected[n]) << "stock " << int(n);
    }
}

TEST(ClipboardStocks, AMissingStockReadsAsNoRecords)
{
    StockWriter sw;
    sw.write({Line(0, 0, 1, 1)}, 0);
    TDDGObject o(sw.clip);
    // A value set beforehand shows that the header was not read: it would otherwise be replaced by
    // the stock's angle.
    o.Fkakudo = 12;
    o.DataOutput(TRRmoziretu2{}, 2);
    EXPECT_EQ(o.Data_kazu(), 0);
    EXPECT_EQ(o.Fkakudo, 12); // nothing else was read
    EXPECT_EQ(o.M().Size(), 0);

    platform::MemoryClipboardBackend empty;
    platform::Clipboard clip(empty);
    TDDGObject e(clip);
    e.DataOutput(TRRmoziretu2{}, 0);
    EXPECT_EQ(e.Data_kazu(), 0);
}

namespace {
// A clipboard that cannot be opened.
class UnreachableBackend : public platform::ClipboardBackend {
public:
    const QMimeData* contents() override { throw platform::ClipboardError("busy"); }
    void replace(std::unique_ptr<QMimeData>) override { throw platform::ClipboardError("busy"); }
};
} // namespace

TEST(ClipboardStocks, AnUnreachableClipboardLosesACopyQuietlyAndFailsAPaste)
{
    UnreachableBackend backend;
    platform::Clipboard clip(backend);
    TDDGObject o(clip);
    o.DataInput(Line(0, 0, 1, 1), 1, 0, 0, 0, 1, 1, TRRG_Scale{}, TRRmoziretu2{});
    // The copy swallows the error and still empties M, so the object ends as it does after a copy
    // that worked. The paste lets the error out, so its caller can tell a busy clipboard from a
    // missing stock, which reads as zero records.
    EXPECT_NO_THROW(o.CopyToClipBoad(0));
    EXPECT_EQ(o.M().Size(), 0);

    TDDGObject p(clip);
    EXPECT_THROW(p.DataOutput(TRRmoziretu2{}, 0), platform::ClipboardError);
}

// ---- The canvas's copy ----

TEST(ClipboardCopyData, CopyDataGoesToTheCanvasStockWithItsSettings)
{
    platform::MemoryClipboardBackend backend;
    platform::Clipboard clip(backend);
    Tdrawinp store;
    DocumentSettings set;
    set.Fstock_no = 2;
    set.Dstart = {100, 200};
    set.SunPo.H_kakudo = 350;
    // The stock's angle is the sum of the two, brought back under 360: 350 + 20 = 370, stored as
    // 10.
    set.SunPo.Zikukaku = 20; // 370 folds to 10
    set.SunPo.b_x = 0.5;
    set.SunPo.b_y = 4;
    set.FGrupe_Scale = Scales(10);
    set.FMyMoziRetu[3] = Style(20, 30, 1);

    model::CopyDataToStock(store, set, clip);
    EXPECT_FALSE(backend.contents()); // empty copy data: nothing

    // The whole string list travels, not just the strings in use. That keeps the text's index 1
    // valid without renumbering, although no figure uses string 0.
    store.FDDStrList = {QStringLiteral("first"), QStringLiteral("second")};
    Rdata t = TextRec(1, 3);
    t.mx1 = 105;
    t.my1 = 210;
    store.FCopydata.push_back(Line(110, 205, 130, 205));
    store.FCopydata.push_back(t);
    model::CopyDataToStock(store, set, clip);
    // The settings chose stock 2, so stock 0 must not have been written.
    ASSERT_FALSE(clip.GetData(QStringLiteral("Rystock00")));

    TDDGObject o(clip);
    o.DataOutput(TRRmoziretu2{}, 2);
    ASSERT_EQ(o.Data_kazu(), 2);
    EXPECT_EQ(o.kakudo(), 10);
    EXPECT_EQ(o.Bai_x(), 0.5);
    EXPECT_EQ(o.Bai_y(), 4);
    EXPECT_EQ(o.MaeGrupe_Scale(), set.FGrupe_Scale);
    EXPECT_EQ(o.Mymoziretu()[3].Haba, 20);
    ReadBack rb = ReadFromM(o);
    ASSERT_TRUE(rb.ok);
    EXPECT_EQ(rb.records[0].x1, 10);
    EXPECT_EQ(rb.records[1].mx1, 5);
    EXPECT_EQ(rb.records[1].my1, 10);
    EXPECT_EQ(rb.records[1].s, 1);
    EXPECT_EQ(rb.strings, store.FDDStrList);
}

// ---- Style map and free-size suffix ----

TEST(ClipboardStyleMap, EqualStylesMapToThemselves)
{
    StockWriter sw;
    TRRmoziretu2 receiving{};
    // Each style has its own size, so an equal one can be found under one number only.
    for (int i = 1; i <= 60; ++i) {
        sw.styles[i] = Style(static_cast<uint16_t>(10 + i), static_cast<uint16_t>(12 + i), 1);
        receiving[i] = sw.styles[i];
    }
    receiving[15] = Style(99, 99, 9); // beyond 10: never mapped
    sw.write({Line(0, 0, 1, 1)});
    TDDGObject o(sw.clip);
    o.DataOutput(receiving, 0);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(o.MoziBanHen(i), i);
    // Only styles 1 to 10 are matched by size. The rest give 1, even style 60, which is equal on
    // both sides.
    EXPECT_EQ(o.MoziBanHen(15), 1);
    EXPECT_EQ(o.MoziBanHen(60), 1);
    EXPECT_EQ(o.Sakimoziretu, receiving);
    TRRmoziretu2 back{};
    // DataOutput keeps the receiving table it was given, and this call hands it back.
    o.Mozi_size_modosu(back);
    EXPECT_EQ(back, receiving);
}

// Styles are compared by width plus pitch; the height counts only for an exact match. The largest
// sum that is above 0 and not above the stock's wins, and style 2 is the answer when there is
// none. For the tie, 24 + 1 and 25 + 0 both give 25 against 30, so the lower number, 5, is taken.
TEST(ClipboardStyleMap, UnmatchedStylesTakeTheLargestNotWiderOrStyle2)
{
    struct Case {
        const char* name;
        std::function<void(TRRmoziretu2& stock, TRRmoziretu2& recv)> setup;
        int style;
        int expected;
    };
    // Receiving styles 1-10 all 50 wide unless a case says otherwise; the
    // stock's styles equal them except where a case changes one.
    const Case cases[] = {
        {"same size under another number",
         [](TRRmoziretu2& s, TRRmoziretu2& r) {
             s[4] = Style(33, 44, 2);
             r[7] = Style(33, 44, 2);
         },
         4, 7},
        {"the largest sum at or below the stock's",
         [](TRRmoziretu2& s, TRRmoziretu2& r) {
             s[3] = Style(30, 30, 0);
             r[1] = Style(20, 20, 0);
             r[2] = Style(25, 20, 0);
         },
         3, 2},
        {"first on a tie",
         [](TRRmoziretu2& s, TRRmoziretu2& r) {
             s[3] = Style(30, 30, 0);
             r[5] = Style(24, 20, 1);
             r[8] = Style(25, 10, 0);
         },
         3, 5},
        {"every sum too large: style 2",
         [](TRRmoziretu2& s, TRRmoziretu2&) { s[3] = Style(30, 30, 0); }, 3, 2},
        {"sums of 0 or less never taken",
         [](TRRmoziretu2& s, TRRmoziretu2& r) {
             s[6] = Style(30, 30, 0);
             r[1] = Style(0, 10, 0);
             r[9] = Style(5, 10, -5);
         },
         6, 2},
        {"negative pitch lowers the sum",
         [](TRRmoziretu2& s, TRRmoziretu2& r) {
             // The sum is 30 - 10 = 20. Style 4 with 20 just fits, style 5 with 21 does not, so
             // the limit itself is allowed.
             s[6] = Style(30, 30, -10);
             r[4] = Style(20, 11, 0);
             r[5] = Style(21, 11, 0);
         },
         6, 4},
    };
    for (const Case& c : cases) {
        StockWriter sw;
        TRRmoziretu2 recv{};
        for (int i = 1; i <= 10; ++i) {
            recv[i] = Style(50, 50, 0);
            sw.styles[i] = recv[i];
        }
        // The case has to change the tables before the write, because the stock's styles are fixed
        // at that moment. Styles it leaves alone stay 50 wide on both sides, too wide for the
        // changed one.
        c.setup(sw.styles, recv);
        sw.write({Line(0, 0, 1, 1)});
        TDDGObject o(sw.clip);
        o.DataOutput(recv, 0);
        EXPECT_EQ(o.MoziBanHen(c.style), c.expected) << c.name;
        // The table filled by DataOutput and the lookup must agree.
        EXPECT_EQ(o.HenkoGoMoziBan[c.style], c.expected) << c.name;
    }
}

TEST(ClipboardStyleMap, FreeSizeSuffixAndRangeErrors)
{
    StockWriter sw;
    sw.styles[5] = Style(20, 25, -1);
    sw.styles[0] = Style(7, 8, 0);
    sw.write({Line(0, 0, 1, 1)});
    TDDGObject o(sw.clip);
    o.DataOutput(TRRmoziretu2{}, 0);
    // Width, height and pitch of the stock's own style come first, not those of the receiving
    // drawing, whose styles here are all default.
    EXPECT_EQ(o.MoziNiniout(QStringLiteral("abc"), 5), QStringLiteral("abc##20/25/-1/0/0/0"));
    EXPECT_EQ(o.MoziNiniout(QString(), 0), QStringLiteral("##7/8/0/0/0/0"));
    // The suffix accepts styles 0 to 60, the map only 1 to 60, so 0 is an error in the second pair
    // alone.
    EXPECT_THROW(o.MoziNiniout(QStringLiteral("a"), -1), RangeError);
    EXPECT_THROW(o.MoziNiniout(QStringLiteral("a"), 61), RangeError);
    EXPECT_THROW(o.MoziBanHen(0), RangeError);
    EXPECT_THROW(o.MoziBanHen(61), RangeError);
}

TEST(ClipboardStyleMap, TextCountsKeepAtMost61)
{
    TDDGObject o;
    std::vector<int32_t> counts(70);
    for (size_t i = 0; i < counts.size(); ++i)
        counts[i] = static_cast<int32_t>(i + 1);
    // 70 counts go in, and the table takes the first 61.
    o.Mozi50dinyu(counts);
    EXPECT_EQ(o.Mono_kazu[0], 1);
    EXPECT_EQ(o.Mono_kazu[60], 61);
    const int32_t few[] = {9, 8};
    o.Mozi50dinyu(few);
    EXPECT_EQ(o.Mono_kazu[1], 8);
    // A shorter list overwrites only as many entries as it has: the third still holds the 3 from
    // the first call.
    EXPECT_EQ(o.Mono_kazu[2], 3);
}

// ---- What the figures keep of their files ----

// What a partner's figures keep of their file (a JWW record's head with its
// curve attribute, a text's exact size and font, a DXF entity's colour,
// line type of the file's own and a text's height, width and alignment)
// goes with them through a stock
// into another drawing: each record read names the same values, whatever
// entry numbers either drawing gives them; a figure made here keeps none.
// A stock without them (written before they went with it, or by another
// program) brings its figures as the program's own.
TEST(ClipboardKeptValues, WhatAFigureKeepsGoesWithItToAnotherDrawing)
{
    model::FigureKept jww;
    jww.jwwHead = true;
    jww.jwwPenStyle = 11;
    jww.jwwPenColor = 12;
    jww.jwwFlags = 0x4800;
    jww.jwwCurveGroup = 93;
    jww.jwwText = true;
    jww.jwwSizeX = 2.25;
    jww.jwwSizeY = 1.875;
    jww.jwwSpacing = 0.3;
    jww.jwwFont = QStringLiteral(u"ＭＳ 明朝");
    model::FigureKept dxf;
    dxf.dxfColour = true;
    dxf.dxfColourNumber = 30;
    dxf.dxfPen = 2;
    dxf.dxfTrueColour = 0x1123456;
    dxf.dxfText = true;
    dxf.dxfAligned = true;
    dxf.dxfHorizontal = 4;
    dxf.dxfVertical = 2;
    dxf.dxfStyle = 7;
    dxf.dxfStyleHeight = 25;
    dxf.dxfHeight = 2.5;
    dxf.dxfWidthFactor = 0.7;
    dxf.dxfPointX = -12.5;
    dxf.dxfPointY = 1e-3;
    dxf.dxfLineType = QStringLiteral(u"DIVIDELINE");
    dxf.dxfLineTypeAs = 8;
    model::FigureKeptTable from;
    Rdata a = Line(0, 0, 1, 1), b = Line(1, 1, 2, 2), made = Line(2, 2, 3, 3);
    // Interned in the opposite order to the records, so an entry number cannot pass for a record's
    // position.
    b.kept = from.intern(dxf);
    a.kept = from.intern(jww);
    StockWriter sw;
    {
        TDDGObject o(sw.clip);
        // The third line was never interned, so its kept number is 0 and its entry in the block is
        // empty. It still needs one, because entries belong to records by their order.
        for (const Rdata* r : {&a, &b, &made})
            o.DataInput(*r, 3, 0, 0, 0, 1, 1, sw.scales, sw.styles, from.of(*r));
        o.CopyToClipBoad(0);
    }
    const QByteArray written = sw.block();

    TDDGObject in(sw.clip);
    in.DataOutput(TRRmoziretu2{}, 0);
    ReadBack rb = ReadFromM(in);
    ASSERT_TRUE(rb.ok);
    ASSERT_EQ(rb.records.size(), 3u);
    model::FigureKeptTable to;
    to.intern(dxf); // the other drawing numbers its entries its own way
    // The numbers in the records mean nothing in the receiving table, so each record gets a number
    // there, looked up by value. The DXF values are already entry 1 and must find it again instead
    // of making a second copy; the line made here stays at 0.
    model::AdoptKeptEntries(to, in.keptValues(), rb.records);
    EXPECT_TRUE(to.of(rb.records[0]) == jww);
    EXPECT_TRUE(to.of(rb.records[1]) == dxf);
    EXPECT_EQ(rb.records[1].kept, 1u);
    EXPECT_EQ(rb.records[2].kept, 0u);

    // The last 17 bytes are the empty entry of the third line. Without them the block announces
    // three entries and holds two, and then none is used, not even the two whole ones.
    for (const qsizetype cut : {qsizetype(kKeptBlock + 3 * kKeptEntry), qsizetype(kKeptEntry)}) {
        SCOPED_TRACE(cut);
        sw.put(written.chopped(cut));
        TDDGObject old(sw.clip);
        old.DataOutput(TRRmoziretu2{}, 0);
        ReadBack ob = ReadFromM(old);
        ASSERT_EQ(ob.records.size(), 3u) << "the figures come, as the program's own";
        for (const Rdata& r : ob.records)
            EXPECT_EQ(r.kept, 0u);
    }
}

// ---- Damaged and hostile stocks ----

namespace {
// A sound stock of one line, one text and one string, to damage.
QByteArray SoundStock()
{
    StockWriter sw;
    sw.strings = {QStringLiteral("AB")};
    sw.write({Line(0, 0, 1, 1), TextRec(0)});
    return sw.block();
}

void SetI32(QByteArray& b, size_t at, int32_t v)
{
    // Writes the lowest byte first, as the layout has it: -2 becomes FE FF FF FF. The cast to
    // unsigned keeps the shift well defined for negative values.
    for (int i = 0; i < 4; ++i)
        b[static_cast<qsizetype>(at) + i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}
} // namespace

TEST(ClipboardDamagedStock, BadCountsAndShortBlocksAreRefusedWhole)
{
    const QByteArray sound = SoundStock();
    const size_t records = kEmptyFontHeader;
    // With two records of 104 bytes the string count is at 2230 + 208 = 2438. The length of AB
    // follows 4 bytes later.
    const size_t strings = records + 2 * 104;
    struct Case {
        const char* name;
        std::function<QByteArray()> make;
    };
    const Case cases[] = {
        {"empty block", [] { return QByteArray(); }},
        {"ends inside the header", [&] { return sound.left(100); }},
        {"ends inside the style table", [&] { return sound.left(1000); }},
        {"font name length past the end",
         [&] {
             QByteArray b = sound;
             // 156 + 22 is the length of the first style's first font name. Added to an offset,
             // this value goes past what 32 bits can hold, so it has to be compared with the bytes
             // that remain.
             SetI32(b, 156 + 22, 0x7FFFFFFE);
             return b;
         }},
        {"negative font name length",
         [&] {
             QByteArray b = sound;
             SetI32(b, 156 + 22, -2);
             return b;
         }},
        {"negative record count",
         [&] {
             QByteArray b = sound;
             SetI32(b, 0, -1);
             return b;
         }},
        {"record count past the block",
         [&] {
             QByteArray b = sound;
             // The count has to be checked against the size of the block before it is used for a
             // loop or a reservation.
             SetI32(b, 0, 0x7FFFFFFF);
             return b;
         }},
        {"one record more than there are", [&] {
             QByteArray b = sound;
             // After the two records there are 4 + 10 + 8 + 2 * 17 = 56 bytes, fewer than the 104
             // a third would need.
             SetI32(b, 0, 3);
             return b;
         }},
        {"ends inside a record", [&] { return sound.left(static_cast<qsizetype>(records) + 50); }},
        {"no string count", [&] { return sound.left(static_cast<qsizetype>(strings)); }},
        {"negative string count",
         [&] {
             QByteArray b = sound;
             SetI32(b, strings, -5);
             return b;
         }},
        {"string count past the block",
         [&] {
             QByteArray b = sound;
             SetI32(b, strings, 1000000);
             return b;
         }},
        {"string length past the block",
         [&] {
             QByteArray b = sound;
             SetI32(b, strings + 4, 1000);
             return b;
         }},
        {"ends inside a string", [&] { return sound.left(qsizetype(strings) + 4 + 4 + 3); }},
    };
    for (const Case& c : cases) {
        StockWriter sw;
        sw.put(c.make());
        TDDGObject o(sw.clip);
        // Values that the sound header would replace. They must survive, so the reader may not
        // store header fields until the whole block has been checked.
        o.Fkakudo = 77;
        o.FBai_x = 5;
        o.FData_kazu = 9;
        EXPECT_THROW(o.DataOutput(TRRmoziretu2{}, 0), model::StockReadError) << c.name;
        // The count is the exception: it goes from 9 to 0, so a caller that carries on after the
        // error finds no records to paste.
        EXPECT_EQ(o.Data_kazu(), 0) << c.name;
        EXPECT_EQ(o.Fkakudo, 77) << c.name;
        EXPECT_EQ(o.FBai_x, 5) << c.name;
        EXPECT_EQ(o.FMymoziretu, TRRmoziretu2{}) << c.name;
        EXPECT_EQ(o.M().Size(), 0) << c.name;
    }
}

TEST(ClipboardDamagedStock, BytesAfterTheStringsAreNoDamage)
{
    StockWriter sw;
    // The reader takes what the counts promise and leaves the rest, so a block longer than its
    // contents still reads.
    sw.put(SoundStock() + QByteArray(12, '\x7F'));
    TDDGObject o(sw.clip);
    o.DataOutput(TRRmoziretu2{}, 0);
    EXPECT_EQ(o.Data_kazu(), 2);
    EXPECT_TRUE(ReadFromM(o).ok);
}

// One bad record costs only itself, unlike a bad count, which refuses the stock. A text's index
// can be judged only against the number of strings, and that number stands behind the records.
TEST(ClipboardDamagedStock, RecordsThatFailTheFileChecksAreLeftOut)
{
    struct Case {
        const char* name;
        std::function<Rdata()> make;
    };
    const Case bad[] = {
        {"group 16", [] { return Line(0, 0, 1, 1, 16, 0); }},
        {"layer 200", [] { return Line(0, 0, 1, 1, 0, 200); }},
        {"line pen 0", [] { Rdata r = Line(0, 0, 1, 1); r.col = 0; return r; }},
        {"line pen 11", [] { Rdata r = Line(0, 0, 1, 1); r.col = 11; return r; }},
        {"line type 0", [] { Rdata r = Line(0, 0, 1, 1); r.typ = 0; return r; }},
        {"circle type 10", [] { Rdata r = Circle(0, 0, 1); r.typ = 10; return r; }},
        {"circle radius 0", [] { return Circle(0, 0, 0); }},
        {"circle flattening 0", [] { Rdata r = Circle(0, 0, 1); r.henpei = 0; return r; }},
        {"point pen 0", [] { Rdata r = Point(0, 0); r.col = 0; return r; }},
        {"text string 1 of 1", [] { return TextRec(1); }},
        {"text string -1", [] { return TextRec(-1); }},
        {"text style 61", [] { return TextRec(0, 61); }},
        {"solid pen 0", [] { return storetest::Solid(0, 0, 1, 0, 0, 1, 0); }},
        {"solid pen 11", [] { return storetest::Solid(0, 0, 1, 0, 0, 1, 11); }},
        {"solid corner not a number",
         [] { return storetest::Solid(0, 0, 1, std::numeric_limits<double>::infinity(), 0, 1, 1); }},
        {"kind 1", [] { Rdata r = Line(0, 0, 1, 1); r.ztyp = DrBox; return r; }},
        {"kind 200", [] { Rdata r = Line(0, 0, 1, 1); r.ztyp = static_cast<ZuDrawType>(200); return r; }},
    };
    for (const Case& c : bad) {
        // A sound stock, then the bad record written over its second record.
        QByteArray block = SoundStock();
        platform::ByteWriter w;
        model::WriteRdataImage(w, c.make());
        // Exactly 104 bytes are replaced, so the strings behind the record stay in place. The
        // overwritten record is the text; the line before it remains as the one to survive.
        block.replace(static_cast<qsizetype>(kEmptyFontHeader + 104), 104, w.data());

        StockWriter sw;
        sw.put(block);
        TDDGObject o(sw.clip);
        o.DataOutput(TRRmoziretu2{}, 0);
        EXPECT_EQ(o.Data_kazu(), 1) << c.name;
        // Reading one record and then the strings works only if the refused record is also gone
        // from M, not just missing from the count. The string stays although no text uses it, so
        // indexes need no renumbering.
        ReadBack rb = ReadFromM(o);
        ASSERT_TRUE(rb.ok) << c.name;
        ASSERT_EQ(rb.records.size(), 1u) << c.name;
        EXPECT_EQ(rb.records[0].ztyp, DrSen) << c.name;
        EXPECT_EQ(rb.strings, QStringList{QStringLiteral("AB")}) << c.name;
    }
}

TEST(ClipboardDamagedStock, MarksInAStockAreCleared)
{
    QByteArray block = SoundStock();
    // The writer clears both marks itself, so they are set in the bytes to show that the reader
    // does not rely on that. Bytes 6 and 7 of a record hold them.
    block[static_cast<qsizetype>(kEmptyFontHeader) + 6] = 1; // flg
    block[static_cast<qsizetype>(kEmptyFontHeader) + 7] = 2; // Pflg
    StockWriter sw;
    sw.put(block);
    TDDGObject o(sw.clip);
    o.DataOutput(TRRmoziretu2{}, 0);
    ReadBack rb = ReadFromM(o);
    ASSERT_EQ(rb.records.size(), 2u);
    EXPECT_EQ(rb.records[0].flg, 0);
    EXPECT_EQ(rb.records[0].Pflg, 0);
}

TEST(ClipboardDamagedStock, StringsEndAtTheirFirstZeroUnit)
{
    platform::ByteWriter w;
    w.i32(2);
    // The length decides how far to read, the zero where the text ends: all 8 bytes are consumed,
    // but the result is AB, without the C.
    w.i32(8); // "AB", a zero, "C" without its own zero
    w.u16('A');
    w.u16('B');
    w.u16(0);
    w.u16('C');
    // Three bytes make one unit and one byte over. The odd byte has to be skipped too, or the next
    // string would start in the wrong place; here it would keep the reader from reaching the end.
    w.i32(3); // odd length: the last byte belongs to no unit
    w.u16('D');
    w.u8(0x41);
    platform::ByteReader rd(w.data());
    QStringList out;
    ASSERT_TRUE(model::ReadStockStrings(rd, out));
    EXPECT_EQ(out, (QStringList{QStringLiteral("AB"), QStringLiteral("D")}));
    EXPECT_TRUE(rd.atEnd());
}

} // namespace clipboard_transfer_test
