// The library figure loader: its default styles, the extent every opener
// leaves (margin included), the program's own figure files in both layouts,
// fittings and line symbols from their definition texts, parametric scripts,
// JWK files, and what a file it cannot read leaves behind.

#include "figures/library/library_figure_loader.h"

#include "exchange/jwk_fixtures.h"
#include "model/figure_file/own_figure_file.h"
#include "model/main_settings_records.h"
#include "model/store_fixtures.h"
#include "platform/byte_io.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace library_figure_loader_test {

namespace {

// The expected corners, in the order in which the table rows below write them: left, bottom,
// right, top.
struct Box {
    double Left_x, Left_y, Right_x, Right_y;
};

// Compares with a tolerance, since the margin is computed from factors such as 0.2 that have no
// exact binary form. It does not look at extent.count, which the tests check on their own where it
// matters.
void ExpectExtent(const TjwZukeiData& z, Box b)
{
    EXPECT_NEAR(z.extent.Left_x, b.Left_x, 1e-9);
    EXPECT_NEAR(z.extent.Left_y, b.Left_y, 1e-9);
    EXPECT_NEAR(z.extent.Right_x, b.Right_x, 1e-9);
    EXPECT_NEAR(z.extent.Right_y, b.Right_y, 1e-9);
}

using storetest::Line;
using storetest::Point;

// Adds a flattening to the shared fixture. Only Line and Point are brought in by name above, so
// the fixture's own circle has to be called with its namespace.
Rdata Circle(double cx, double cy, double radius, double henpei)
{
    Rdata r = storetest::Circle(cx, cy, radius);
    r.henpei = henpei;
    return r;
}

// A text record by its two corners. The argument s is the index into the text list passed to the
// writer, and the style is always number 3.
Rdata Text(double x1, double y1, double x2, double y2, int32_t s)
{
    Rdata r;
    r.ztyp = DrMozi;
    r.mx1 = x1;
    r.my1 = y1;
    r.mx2 = x2;
    r.my2 = y2;
    r.no = 3;
    r.s = s;
    return r;
}

// Gives each test its own temporary directory and the means to write input files into it.
// GoogleTest builds a new fixture per test, so equal file names in two tests do not meet.
class LoaderFiles : public ::testing::Test {
protected:
    // Returns the full path, ready for an opener. The file closes on return, and writing the same
    // name again replaces it, which the loops below rely on. ASSERT cannot be used in a function
    // that returns a value, hence the EXPECT.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QString WriteLines(const QString& name, const QStringList& lines)
    {
        // The byte-order mark marks the text as UTF-8, so the Japanese names come through. The
        // lines are joined by CR LF, with none after the last.
        return Write(name, lines.join(QStringLiteral("\r\n")).toUtf8().prepend("\xEF\xBB\xBF"));
    }
    // An own figure file in the current layout, written by the program's
    // writer around the base point (bx, by) at the scale given.
    QString OwnFile(const QString& name, const std::vector<Rdata>& records,
                    const QStringList& texts = {}, const TRRmoziretu2& styles = {},
                    double scale = 50, double bx = 0, double by = 0)
    {
        TMzukeiFileObj w;
        // The writer takes each record together with the base point, the scale and the full lists
        // of texts and styles, and turns it into a record relative to that base.
        for (const Rdata& r : records)
            w.DataInput(r, bx, by, scale, texts, styles);
        QByteArray bytes;
        EXPECT_TRUE(w.Zukei_Bytes(bytes));
        return Write(name, bytes);
    }

    QTemporaryDir dir;
};

// An older own figure file: the header, 12 styles of 53 bytes (their sizes
// set to 99, which the loader must not take), the 51-byte records, then the
// texts in UTF-16 (".sk2").
struct OldFile {
    platform::ByteWriter records;
    // The header starts with the count, before any record, so the records are gathered on their
    // own and file() puts the parts in order.
    int32_t count = 0;
    QStringList texts;

    // Appends one record and returns the object, so calls can be chained. The attributes are fixed
    // at typ 3, col 4, glp 5 and lay 6, all different so that a mixed-up byte shows.
    OldFile& record(uint8_t kind, const std::vector<double>& doubles,
                    const std::vector<float>& singlesAt32 = {}, uint16_t s = 0, uint8_t no = 0)
    {
        // Zero-filled, so bytes that are not set below read as 0.
        QByteArray r(51, '\0');
        r[0] = static_cast<char>(kind);
        r[1] = 3; // typ
        r[2] = 4; // col
        r[3] = 5; // glp
        r[4] = 6; // lay
        for (size_t i = 0; i < doubles.size(); ++i)
            platform::StoreLittleEndian(r.data() + 8 + 8 * i, doubles[i]);
        // The singles start at byte 32, right behind three doubles (8 + 3 * 8). A record given
        // four doubles has the last one overwritten: in the text record of the test below the 7
        // gives way to two zero singles, and the angle 30 lands at byte 40.
        for (size_t i = 0; i < singlesAt32.size(); ++i)
            platform::StoreLittleEndian(r.data() + 32 + 4 * i, singlesAt32[i]);
        // Only a text has these fields. They lie behind the three singles a text uses (bytes 32 to
        // 43): the text index in two bytes, the style number, and a final flag that comes back as
        // y_t.
        if (kind == DrMozi) {
            platform::StoreLittleEndian(r.data() + 44, s);
            r[46] = static_cast<char>(no);
            r[47] = 1;
        }
        records.bytes(r);
        ++count;
        return *this;
    }
    // Lays the parts out in the order the format needs: count, scale, base point, styles, records,
    // then the number of texts and the texts themselves. The format has no offsets here, so a part
    // of the wrong length would shift everything after it.
    QByteArray file(double scale) const
    {
        platform::ByteWriter w;
        w.i32(count);
        w.f64(scale);
        w.f64(100); // base point: the records are already relative to it
        w.f64(200);
        for (int i = 0; i < 12; ++i) {
            QByteArray style(53, '\0');
            // The two 99s sit at bytes 4 and 6 of every style. No default style has that size, so
            // a loader that took them would no longer compare equal to the defaults.
            platform::StoreLittleEndian(style.data() + 4, uint16_t{99});
            platform::StoreLittleEndian(style.data() + 6, uint16_t{99});
            w.bytes(style);
        }
        w.bytes(records.data());
        w.u16(static_cast<uint16_t>(texts.size()));
        for (const QString& t : texts) {
            // The length is in bytes and includes the closing zero character: "a" gives (1 + 1) *
            // 2 = 4 and a text of two characters gives 6.
            w.u16(static_cast<uint16_t>((t.size() + 1) * 2));
            platform::WriteUtf16Text(w, t);
        }
        return w.data();
    }
};

} // namespace

// ---- Defaults ----

TEST(LibraryFigureLoader, AFreshLoaderHasTheDefaultStylesAndNothingLoaded)
{
    // Styles 0 to 11 each have their own row. From 12 on they share one set of values, sampled at
    // the start, in the middle and at 60.
    struct Row {
        int style;
        TColor col;
        uint16_t size;
        int16_t pitch;
    } rows[] = {
        {0, 0x808080, 20, 1}, {1, 0xFFFF00, 20, 1},  {2, 0xFFFF00, 25, 2},  {3, 0xFFFFFF, 30, 2},
        {4, 0xFFFFFF, 30, 5}, {5, 0x00FF00, 35, 5},  {6, 0x00FF00, 40, 5},  {7, 0x00FFFF, 40, 5},
        {8, 0x00FFFF, 50, 5}, {9, 0xFF00FF, 50, 5},  {10, 0xFF00FF, 60, 5}, {11, 0xFF0000, 60, 5},
        {12, 0xFFFF00, 30, 2}, {37, 0xFFFF00, 30, 2}, {60, 0xFFFF00, 30, 2},
    };
    // No opener is called; the values come from the construction alone.
    const TjwZukeiData z;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.style);
        const Rmoziretu2& m = z.MyMoziRetu[static_cast<size_t>(r.style)];
        EXPECT_EQ(m.col, r.col);
        EXPECT_EQ(m.Haba, r.size);
        EXPECT_EQ(m.takasa, r.size);
        EXPECT_EQ(m.Pitch, r.pitch);
        EXPECT_EQ(m.Pcol, 0u);
        EXPECT_EQ(m.PBcol, 0xFFFFFFu);
        EXPECT_EQ(m.fontname, QStringLiteral("ＭＳ ゴシック"));
        EXPECT_EQ(m.Pfontname, QStringLiteral("ＭＳ ゴシック"));
        EXPECT_EQ(m.Futosa, 0);
        EXPECT_EQ(m.itaric, 0);
        EXPECT_EQ(m.fontNo, 0);
        EXPECT_EQ(m.mozi_ari, 0);
    }
    // A count of 0 says that no figure has set the box yet, which a box with all corners at 0
    // could not say by itself.
    EXPECT_EQ(z.extent.count, 0);
    EXPECT_TRUE(z.LAll_Data.empty());
    EXPECT_EQ(z.All_Kazu, 0);
    EXPECT_EQ(z.TateguSousu, 0);
}

// ---- The extent and its margin ----

TEST_F(LoaderFiles, TheExtentOfEachKindWithItsMargin)
{
    // The right margin is larger because it is taken from the width already widened on the left.
    // For 0 to 10: 0 - 0.2 * 10 = -2, then 10 + 0.2 * 12 = 12.4. The text reaches from -1 to 9
    // before its margin, which gives -3 and 9 + 0.2 * 12 = 11.4.
    struct Case {
        const char* what;
        std::vector<Rdata> records;
        Box box;
    } cases[] = {
        // 0.2 of the width on the left, 0.24 on the right; likewise in y.
        {"a line alone", {Line(0, 0, 10, 5)}, {-2, -1, 12.4, 6.2}},
        // A closed figure counts as its circle, however flat.
        {"a flattened circle", {Circle(0, 0, 5, 0.5)}, {-7, -7, 7.4, 7.4}},
        // A text reaches one unit past its corners.
        {"a text", {Text(0, 0, 8, 3, 0)}, {-3, -2, 11.4, 5.2}},
        // Points never set the box, not even through the margin.
        {"points alone", {Point(3, 4), Point(-5, 7)}, {0, 0, 0, 0}},
        {"a point beside a line", {Point(-50, 50), Line(0, 0, 10, 5)}, {-2, -1, 12.4, 6.2}},
        // A damaged value leaves the box to the others.
        {"a line that is not finite",
         {Line(std::numeric_limits<double>::quiet_NaN(), 0, 1, 1), Line(0, 0, 10, 5),
          Circle(0, 0, std::numeric_limits<double>::infinity(), 1)},
         {-2, -1, 12.4, 6.2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = OwnFile(QStringLiteral("f.sk3"), c.records, {QStringLiteral("T")});
        TjwZukeiData z;
        ASSERT_TRUE(z.Qetozukeiopen(path, false));
        // Points and damaged records are loaded and counted like the rest; they are only passed
        // over when the box is formed.
        EXPECT_EQ(z.All_Kazu, static_cast<int32_t>(c.records.size()));
        ExpectExtent(z, c.box);
    }
}

TEST_F(LoaderFiles, EachOpenerStartsFromAFreshLoader)
{
    // A loader used twice holds the second figure alone: its extent is not
    // widened by the first, its texts and names are its own.
    const QString big = OwnFile(QStringLiteral("big.sk3"), {Line(-100, -100, 100, 100)});
    const QString small = OwnFile(QStringLiteral("small.sk3"), {Line(0, 0, 10, 5)});
    const QString fittings = test_support::TestData(QStringLiteral("fittings/plan_fittings.dat"));
    TjwZukeiData z;
    // The fitting opener works from this global record, so it is set to its initial state and not
    // left to what an earlier test stored there.
    RFirstData5 = RFirstData5Record{};
    ASSERT_TRUE(z.Tateguzukeiopen(fittings, 1));
    // Makes sure there is a name to lose; otherwise the empty name at the end would prove nothing.
    ASSERT_FALSE(z.TateguMei().isEmpty());
    ASSERT_TRUE(z.Qetozukeiopen(big, false));
    ASSERT_TRUE(z.Qetozukeiopen(small, false));
    // The small figure's box alone. Had the larger figure still counted, the left side would lie
    // beyond -100.
    ExpectExtent(z, {-2, -1, 12.4, 6.2});
    EXPECT_EQ(z.All_Kazu, 1);
    EXPECT_TRUE(z.TateguMei().isEmpty());
    EXPECT_EQ(z.TateguSousu, 0);
}

// ---- The program's own figure files ----

TEST_F(LoaderFiles, AnOwnFigureFileBringsItsRecordsTextsScaleAndStyles)
{
    // All styles are blank except number 5, so both a style taken from the file and a blank one
    // can be told from the loader's defaults.
    TRRmoziretu2 styles{};
    styles[5].Haba = 77;
    styles[5].fontname = QStringLiteral("明朝");
    styles[5].Pfontname = QStringLiteral("P");
    // Written around the base point (100, 200): the loader keeps the records
    // relative to it, as the file holds them.
    const QString path = OwnFile(QStringLiteral("f.sk3"),
                                 {Line(100, 200, 110, 205), Text(100, 200, 108, 203, 1)},
                                 {QStringLiteral("unused"), QStringLiteral("記号")}, styles, 20,
                                 100, 200);
    TjwZukeiData z;
    QString reason;
    ASSERT_TRUE(z.Qetozukeiopen(path, false, &reason)) << reason.toStdString();
    EXPECT_EQ(z.Scale_Bunbo, 20);
    ASSERT_EQ(z.LAll_Data.size(), 2u);
    // 110 - 100 = 10 and 205 - 200 = 5. The loader does not add the base point back.
    EXPECT_EQ(z.LAll_Data[0].x2, 10);
    EXPECT_EQ(z.LAll_Data[0].y2, 5);
    // Only texts a record uses get into the file. "unused" is gone, so the index of 記号 moves from
    // 1 to 0, and the record's s has moved with it.
    ASSERT_EQ(z.JwkStrList2, QStringList{QStringLiteral("記号")});
    EXPECT_EQ(z.LAll_Data[1].s, 0);
    EXPECT_EQ(z.MyMoziRetu[5].Haba, 77);
    EXPECT_EQ(z.MyMoziRetu[5].fontname, QStringLiteral("明朝"));
    EXPECT_EQ(z.MyMoziRetu[5].Pfontname, QStringLiteral("P"));
    // The file's blank style replaces the default here, which has a size of 30. Styles are taken
    // as a whole set and not merged with the defaults.
    EXPECT_EQ(z.MyMoziRetu[3], Rmoziretu2{});
}

TEST_F(LoaderFiles, TheExtensionChoosesTheLayoutWhateverItsCase)
{
    // The same bytes under "X.SK3" and "X.sk3" are one figure.
    const std::vector<Rdata> records{Line(0, 0, 10, 5)};
    TjwZukeiData lower, upper;
    ASSERT_TRUE(lower.Qetozukeiopen(OwnFile(QStringLiteral("X.sk3"), records), false));
    // The first file has been read by the time the second is written, so the test also holds on a
    // file system that treats the two names as one.
    ASSERT_TRUE(upper.Qetozukeiopen(OwnFile(QStringLiteral("X.SK3"), records), false));
    ASSERT_EQ(upper.LAll_Data.size(), 1u);
    EXPECT_EQ(upper.LAll_Data[0].x2, 10);
    ExpectExtent(upper, {-2, -1, 12.4, 6.2});
}

TEST_F(LoaderFiles, AnOlderFileConvertsItsRecordsAndDrawsWithTheDefaultStyles)
{
    // One record of each kind: line, text, circle and point. The circle has three doubles for its
    // centre and radius, followed by the singles flattening, start angle, end angle and tilt.
    OldFile f;
    f.record(DrSen, {1, 2, 3, 4})
        .record(DrMozi, {5, 6, 9, 7}, {0, 0, 30.0f}, 1, 4)
        .record(Dren, {0, 0, 2}, {0.5f, 0, 90, 15})
        .record(DrTen, {7, 8});
    f.texts = {QStringLiteral("a"), QStringLiteral("文字")};
    TjwZukeiData z;
    QString reason;
    ASSERT_TRUE(z.Qetozukeiopen(Write(QStringLiteral("old.sk2"), f.file(30)), false, &reason))
        << reason.toStdString();
    EXPECT_EQ(z.Scale_Bunbo, 30);
    EXPECT_EQ(z.All_Kazu, 4);
    ASSERT_EQ(z.LAll_Data.size(), 4u);
    const Rdata& l = z.LAll_Data[0];
    EXPECT_EQ(l.ztyp, DrSen);
    EXPECT_EQ(l.typ, 3);
    EXPECT_EQ(l.col, 4);
    EXPECT_EQ(l.glp, 5);
    EXPECT_EQ(l.lay, 6);
    EXPECT_EQ(l.x1, 1);
    EXPECT_EQ(l.y2, 4);
    const Rdata& t = z.LAll_Data[1];
    EXPECT_EQ(t.ztyp, DrMozi);
    EXPECT_EQ(t.mx2, 9);
    // Read from the single at byte 40 of the record.
    EXPECT_EQ(t.kakudo, 30);
    // The index stays 1, since an older file holds its whole text list and both texts are loaded
    // below.
    EXPECT_EQ(t.s, 1);
    EXPECT_EQ(t.no, 4);
    EXPECT_EQ(t.y_t, 1);
    // What the record does not hold stays 0.
    EXPECT_EQ(t.futosa, 0);
    EXPECT_EQ(t.f_no, 0);
    const Rdata& e = z.LAll_Data[2];
    EXPECT_EQ(e.ztyp, Dren);
    EXPECT_EQ(e.r, 2);
    // The value passed through a single, so it is compared with the precision of one.
    EXPECT_FLOAT_EQ(e.henpei, 0.5);
    EXPECT_EQ(e.syurokaku, 90);
    EXPECT_EQ(e.katamuki, 15);
    EXPECT_EQ(z.LAll_Data[3].tx1, 7);
    EXPECT_EQ(z.LAll_Data[3].ty1, 8);
    EXPECT_EQ(z.JwkStrList2, (QStringList{QStringLiteral("a"), QStringLiteral("文字")}));
    // The file's old styles are not taken.
    EXPECT_EQ(z.MyMoziRetu, TjwZukeiData::DefaultMoziRetu());
}

TEST_F(LoaderFiles, AnOlderRecordOfAnotherKindIsAnEmptyLineAtTheOrigin)
{
    OldFile f;
    // Kind 1 is not among the kinds the loader converts, so its coordinates 5, 5, 6, 6 are
    // dropped. The record still takes a place in the list, which keeps the number of records equal
    // to the header's count.
    f.record(1, {5, 5, 6, 6}).record(DrSen, {2, 1, 10, 5});
    TjwZukeiData z;
    ASSERT_TRUE(z.Qetozukeiopen(Write(QStringLiteral("old.skt"), f.file(1)), false));
    ASSERT_EQ(z.LAll_Data.size(), 2u);
    const Rdata& zero = z.LAll_Data[0];
    const Rdata empty;
    // Comparing all the bytes also covers the attributes: the file has typ 3 and col 4 in this
    // record, and neither may come through.
    EXPECT_EQ(std::memcmp(&zero, &empty, sizeof(Rdata)), 0);
    // ... which widens the box to the origin like a line there.
    ExpectExtent(z, {-2, -1, 12.4, 6.2});
}

TEST_F(LoaderFiles, AnOwnFigureFileThatCannotBeReadLeavesAnEmptyLoaderAndAReason)
{
    QByteArray good;
    {
        TMzukeiFileObj w;
        // Produces a valid file to cut from, so the case fails for its missing end and for nothing
        // else.
        w.DataInput(Line(0, 0, 10, 5), 0, 0, 50, {}, {});
        ASSERT_TRUE(w.Zukei_Bytes(good));
    }
    struct Case {
        const char* what;
        QString path;
        const char* reason;
    } cases[] = {
        {"missing", dir.filePath(QStringLiteral("none.sk3")), "ファイルが見つかりません。"},
        {"cut in its records", Write(QStringLiteral("cut.sk3"), good.left(good.size() - 60)),
         "図形ファイルが壊れています。"},
        {"a negative count", Write(QStringLiteral("neg.sk3"), QByteArray("\xFF\xFF\xFF\xFF", 4)),
         "図形ファイルが壊れています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new loader per case, so what is found empty below was left empty by this failure.
        TjwZukeiData z;
        QString reason;
        EXPECT_FALSE(z.Qetozukeiopen(c.path, false, &reason));
        EXPECT_EQ(reason, QString::fromUtf8(c.reason));
        EXPECT_TRUE(z.LAll_Data.empty());
        EXPECT_EQ(z.extent.count, 0);
    }
}

// ---- Fittings and line symbols ----

TEST_F(LoaderFiles, AFittingOfADefinitionFile)
{
    // Which kind of fitting is built depends on this global record. It is reset before the test
    // sets its type, and again at the end so that later tests do not inherit it.
    RFirstData5 = RFirstData5Record{};
    RFirstData5.Tate_Type = 0; // plan
    const QString path = test_support::TestData(QStringLiteral("fittings/plan_fittings.dat"));
    TjwZukeiData z;
    ASSERT_TRUE(z.Tateguzukeiopen(path, 1));
    EXPECT_EQ(z.Scale_Bunbo, 50);
    EXPECT_EQ(z.TateguSousu, 4);
    // Fittings are numbered from 1: number 1 is 引違い and number 2, opened further down, is 片開き.
    // TateguMei gives the name of the chosen one and ZenTateguMei the title of the whole file.
    EXPECT_EQ(z.TateguMei(), QStringLiteral("引違い"));
    EXPECT_EQ(z.ZenTateguMei(), QStringLiteral("平面建具 試験用"));
    ASSERT_FALSE(z.LAll_Data.empty());
    EXPECT_EQ(z.All_Kazu, static_cast<int32_t>(z.LAll_Data.size()));
    // Every line lies inside the box, which keeps its margin beyond them.
    double xlo = 1e9, xhi = -1e9;
    // Only lines are measured, as their ends are plain points. The comparisons are strict because
    // the margin must leave room on both sides.
    for (const Rdata& d : z.LAll_Data)
        if (d.ztyp == DrSen) {
            xlo = std::min({xlo, d.x1, d.x2});
            xhi = std::max({xhi, d.x1, d.x2});
        }
    EXPECT_LT(z.extent.Left_x, xlo);
    EXPECT_GT(z.extent.Right_x, xhi);

    TjwZukeiData second;
    ASSERT_TRUE(second.Tateguzukeiopen(path, 2));
    EXPECT_EQ(second.TateguMei(), QStringLiteral("片開き"));
    RFirstData5 = RFirstData5Record{};
}

TEST_F(LoaderFiles, DefinitionCountsAboveAByteStopAt255)
{
    RFirstData5 = RFirstData5Record{};
    // The second line of the file is its number of entries, here 300 although a single one
    // follows. The loader caps it at 255 instead of letting it wrap round, which would leave 300 -
    // 256 = 44.
    const QString fittings = WriteLines(QStringLiteral("many.dat"),
                                        {"# many", "300", "990", "2 a", "1 1 -50 0 -50 100 4 2 100", "991"});
    const QString symbols = WriteLines(QStringLiteral("many.txt"),
                                       {"# many", "300", "999", "1 a", "0 0 0 0 10 0 1 1 0"});
    TjwZukeiData f, s;
    ASSERT_TRUE(f.Tateguzukeiopen(fittings, 1));
    ASSERT_TRUE(s.Senkigouzukeiopen(symbols, 1));
    EXPECT_EQ(f.TateguSousu, 255);
    EXPECT_EQ(s.TateguSousu, 255);
    // A text too short to count gives none to offer.
    const QString none = WriteLines(QStringLiteral("none.dat"), {"# none", "1", "990"});
    TjwZukeiData n;
    // Opening succeeds even though the file holds no fitting; the caller can tell from the count
    // of 0.
    ASSERT_TRUE(n.Tateguzukeiopen(none, 1));
    EXPECT_EQ(n.TateguSousu, 0);
    RFirstData5 = RFirstData5Record{};
}

TEST_F(LoaderFiles, ALineSymbolCentresItsFirstAxisLineAndEndsOpenLabels)
{
    // In the first case the line from (3, 0) to (3, 8) has length 8, so x runs from -4 to 4. The
    // margin makes that -4 - 0.2 * 8 = -5.6 and 4 + 0.2 * 9.6 = 5.92, while y goes from 0 and 8 to
    // -1.6 and 9.92.
    struct Case {
        const char* what;
        QStringList rows;
        Box box;
    } cases[] = {
        // Vertical: x from -4 to 4 (half its length either side of 0), y as
        // drawn; then the margin.
        {"vertical first line", {"0 0 3 0 3 8 1 1 0"}, {-5.6, -1.6, 5.92, 9.92}},
        // Horizontal: y from -5 to 5.
        {"horizontal first line", {"0 0 0 2 10 2 1 1 0"}, {-2, -7, 12.4, 7.4}},
        // Only the first widening is centred.
        {"a later vertical line", {"0 0 0 0 10 5 1 1 0", "0 0 3 0 3 8 1 1 0"}, {-2, -1.6, 12.4, 9.92}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList text{"# 線記号", "1", "999", "1 記号"};
        text += c.rows;
        TjwZukeiData z;
        ASSERT_TRUE(z.Senkigouzukeiopen(WriteLines(QStringLiteral("s.txt"), text), 1));
        EXPECT_EQ(z.Scale_Bunbo, 50);
        EXPECT_EQ(z.TateguSousu, 1);
        EXPECT_EQ(z.TateguMei(), QStringLiteral("記号"));
        EXPECT_EQ(z.All_Kazu, static_cast<int32_t>(c.rows.size()));
        ExpectExtent(z, c.box);
    }
}

TEST_F(LoaderFiles, ALineSymbolLabelEndingAt100EndsAt22)
{
    // Find where a label set at x 0 ends with the loader's styles, then set
    // it so that it ends at 100 exactly.
    const auto load = [this](const QString& x) {
        TjwZukeiData z;
        const QString row = QStringLiteral("0 0 %1 0 %1 0 0 000 0 \"A").arg(x);
        EXPECT_TRUE(z.Senkigouzukeiopen(
            WriteLines(QStringLiteral("l.txt"), {"# 線記号", "1", "999", "1 記号", row}), 1));
        EXPECT_EQ(z.LAll_Data.size(), 1u);
        return z;
    };
    // The first pass measures the label. Its width depends on the loader's style and not on its
    // place, so it holds for the second pass too.
    const TjwZukeiData atZero = load(QStringLiteral("0"));
    ASSERT_EQ(atZero.LAll_Data[0].ztyp, DrMozi);
    // The generator measures labels with the loader's style 3; without its
    // sizes a label would have no width.
    const double width = atZero.LAll_Data[0].mx2 - atZero.LAll_Data[0].mx1;
    ASSERT_GT(width, 0);
    // The rule is tested at an end of exactly 100. This makes sure that subtracting the width and
    // adding it again gives 100 without a rounding error, as otherwise the check below might miss
    // the rule.
    ASSERT_EQ((100 - width) + width, 100.0);
    // Seventeen significant digits bring a double back unchanged when the text is parsed, so the
    // start the loader reads is the one computed here.
    const TjwZukeiData z = load(QString::number(100 - width, 'g', 17));
    const Rdata& t = z.LAll_Data[0];
    EXPECT_EQ(t.mx2, 22.0);
    EXPECT_EQ(z.JwkStrList2, QStringList{QStringLiteral("A")});
    // The box: half a unit before the label, one past its (new) end, two
    // above, then the margin.
    const double l = std::min(t.mx1 - 0.5, 23.0), r = std::max(t.mx1 - 0.5, 23.0);
    const double b = t.my1 - 0.5, top = t.my2 + 2;
    const double left = l - 0.2 * (r - l), bottom = b - 0.2 * (top - b);
    // The upper margins use the sides already widened, the same 0.2 and then 0.2 of the larger
    // span as for every other figure.
    ExpectExtent(z, {left, bottom, r + 0.2 * (r - left), top + 0.2 * (top - bottom)});
}

TEST_F(LoaderFiles, AnEmptyNameLoadsNothingAndSucceeds)
{
    // The openers differ in their parameters, so each case wraps its own in a lambda that captures
    // nothing and converts to a plain function pointer.
    struct Case {
        const char* what;
        bool (*open)(TjwZukeiData&);
        double scale;
    } cases[] = {
        {"fitting", [](TjwZukeiData& z) { return z.Tateguzukeiopen(QString(), 1); }, 50},
        {"line symbol", [](TjwZukeiData& z) { return z.Senkigouzukeiopen(QString(), 1); }, 50},
        {"parametric", [](TjwZukeiData& z) { return z.Parametzukeiopen(QString(), false); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TjwZukeiData z;
        EXPECT_TRUE(c.open(z));
        EXPECT_TRUE(z.LAll_Data.empty());
        EXPECT_EQ(z.All_Kazu, 0);
        EXPECT_EQ(z.TateguSousu, 0);
        EXPECT_EQ(z.extent.count, 0);
        // With nothing loaded the box stays at the origin and gets no margin.
        ExpectExtent(z, {0, 0, 0, 0});
        // The scale is set even though nothing was read: 50 for the two definition texts and 1 for
        // a parametric script.
        EXPECT_EQ(z.Scale_Bunbo, c.scale);
    }
}

TEST_F(LoaderFiles, ADefinitionFileThatCannotBeReadIsRefusedWithAReason)
{
    // The path is never written to. A name that leads nowhere is a failure with a reason, unlike
    // the empty name above, which succeeds.
    const QString missing = dir.filePath(QStringLiteral("none.txt"));
    TjwZukeiData f, s, p;
    QString rf, rs, rp;
    EXPECT_FALSE(f.Tateguzukeiopen(missing, 1, &rf));
    EXPECT_FALSE(s.Senkigouzukeiopen(missing, 1, &rs));
    EXPECT_FALSE(p.Parametzukeiopen(missing, false, &rp));
    EXPECT_FALSE(rf.isEmpty());
    EXPECT_FALSE(rs.isEmpty());
    EXPECT_FALSE(rp.isEmpty());
}

// ---- Parametric scripts ----

TEST_F(LoaderFiles, AParametricScriptRunsAsAPreviewAtScaleOne)
{
    const QString path = test_support::TestData(QStringLiteral("parametric/door.pz1"));
    TjwZukeiData z;
    QString reason;
    ASSERT_TRUE(z.Parametzukeiopen(path, false, &reason)) << reason.toStdString();
    EXPECT_EQ(z.Scale_Bunbo, 1);
    ASSERT_FALSE(z.LAll_Data.empty());
    EXPECT_EQ(z.All_Kazu, static_cast<int32_t>(z.LAll_Data.size()));
    // The script's text arrives in the list, so more than its lines came through.
    EXPECT_TRUE(z.JwkStrList2.contains(QStringLiteral("WD1")));
    EXPECT_GT(z.extent.count, 0);
    // Each line must lie strictly inside the box on all four sides, which holds only if the margin
    // was added after the last figure.
    for (const Rdata& d : z.LAll_Data)
        if (d.ztyp == DrSen) {
            EXPECT_GT(std::min(d.x1, d.x2), z.extent.Left_x);
            EXPECT_LT(std::max(d.x1, d.x2), z.extent.Right_x);
            EXPECT_GT(std::min(d.y1, d.y2), z.extent.Left_y);
            EXPECT_LT(std::max(d.y1, d.y2), z.extent.Right_y);
        }
}

TEST_F(LoaderFiles, AParametricScriptWhoseRunStopsIsRefusedWithItsMessage)
{
    // The first line of the script is valid and the second has letters where numbers belong. The
    // run therefore stops after it could already have drawn something, and the empty list below
    // shows that no part of the figure is kept.
    const QString path = WriteLines(QStringLiteral("bad.pz1"), {"line:0:0:1000:0:0:0:0:-1",
                                                                "line:a:b:c:d:0:0:0:-1"});
    TjwZukeiData z;
    QString reason;
    EXPECT_FALSE(z.Parametzukeiopen(path, false, &reason));
    // Only the beginning is compared, as the reason may go on with details of where the run
    // stopped.
    EXPECT_TRUE(reason.startsWith(QStringLiteral("変形図形データーを実行できません。")))
        << reason.toStdString();
    EXPECT_TRUE(z.LAll_Data.empty());
    EXPECT_EQ(z.extent.count, 0);
}

// ---- JWK files ----

TEST_F(LoaderFiles, AJwkFileFillsTheHeaderFieldsAndKeepsTheDefaultStyles)
{
    jwktest::JwkBytes b;
    b.line(0, 0, 20, 10).point(1, 1).text(4, 2, 8, 2);
    // The length is given explicitly because the zero byte is part of the pool, and a plain C
    // string would end before it. The 3 bytes agree with the 3 that comes back in allmozi.
    b.pool = QByteArray("AB\0", 3);
    // The header text carries the counts first (1 line, 0 circles, 1 point, 1 text), then 5 and 6
    // for za_x and za_y, the scale 2 and the pool's length 3.
    const QString path = Write(QStringLiteral("a.jwk"), b.file("1,0,1,1,5,6,2,3,2"));
    TjwZukeiData z;
    QString reason;
    ASSERT_TRUE(z.jwkopen(path, false, &reason)) << reason.toStdString();
    EXPECT_EQ(z.Sen_kazu, 1);
    EXPECT_EQ(z.En_kazu, 0);
    EXPECT_EQ(z.Ten_kazu, 1);
    EXPECT_EQ(z.Mozi_kazu, 1);
    EXPECT_EQ(z.za_x, 5);
    EXPECT_EQ(z.za_y, 6);
    EXPECT_EQ(z.Bairitu, 2);
    EXPECT_EQ(z.allmozi, 3);
    EXPECT_EQ(z.Scale_Bunbo, 2);
    EXPECT_EQ(z.MaeGrupe_Scale[15], 2);
    // The raw header halves are kept byte for byte, so they are still available after the fields
    // have been read from them.
    EXPECT_EQ(z.buff1, QByteArray(jwk::HeaderHalfSize, '\x5A'));
    EXPECT_EQ(z.buff2.size(), jwk::HeaderHalfSize);
    EXPECT_EQ(z.All_Kazu, 3);
    ASSERT_EQ(z.LAll_Data.size(), 3u);
    EXPECT_EQ(z.LAll_Data[0].x2, 10); // in figure units: divided by the scale
    EXPECT_EQ(z.JwkStrList2, QStringList{QStringLiteral("AB")});
    EXPECT_EQ(z.MyMoziRetu, TjwZukeiData::DefaultMoziRetu());
    // This is the line's box in figure units, (0, 0) to (10, 5), plus the margin. Before the
    // division by the scale it would be twice as large. The text lies within the line's box and
    // does not widen it.
    ExpectExtent(z, {-2, -1, 12.4, 6.2});
}

TEST_F(LoaderFiles, AJwkFileItRefusesLeavesAnEmptyLoaderAndTheReason)
{
    jwktest::JwkBytes b;
    b.line(0, 0, 20, 10);
    const QByteArray file = b.file("1,0,0,0,0,0,1");
    TjwZukeiData z;
    // A good file goes into the same loader first. The checks at the end then show that a refused
    // file clears what was loaded before, and not merely that nothing was added.
    ASSERT_TRUE(z.jwkopen(Write(QStringLiteral("good.jwk"), file), false));
    QString reason;
    // A single missing byte is enough for the file to be refused.
    EXPECT_FALSE(z.jwkopen(Write(QStringLiteral("cut.jwk"), file.left(file.size() - 1)), false,
                           &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(z.LAll_Data.empty());
    EXPECT_EQ(z.Sen_kazu, 0);
    EXPECT_EQ(z.extent.count, 0);
    EXPECT_TRUE(z.buff1.isEmpty());
}

// ---- JWS files ----

TEST_F(LoaderFiles, AJwsFileBecomesAFigureAndADamagedOneLeavesAnEmptyLoader)
{
    const QString seed = test_support::TestData(QStringLiteral("jww/seed_v700.jws"));
    TjwZukeiData z;
    QString reason;
    ASSERT_TRUE(z.jwsopen(seed, false, &reason)) << reason.toStdString();
    ASSERT_FALSE(z.LAll_Data.empty());
    // The count must agree with the records kept after conversion, whatever number the seed file
    // yields.
    EXPECT_EQ(z.All_Kazu, static_cast<int32_t>(z.LAll_Data.size()));
    EXPECT_GT(z.extent.count, 0);

    QFile f(seed);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    TjwZukeiData cut;
    // Half the file may hold a readable beginning. The checks below require that none of it stays:
    // no records, no box, and the text styles as they were before the call.
    EXPECT_FALSE(cut.jwsopen(Write(QStringLiteral("cut.jws"), bytes.left(bytes.size() / 2)), false,
                             &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(cut.LAll_Data.empty());
    EXPECT_EQ(cut.All_Kazu, 0);
    EXPECT_EQ(cut.extent.count, 0);
    EXPECT_EQ(cut.MyMoziRetu, TjwZukeiData::DefaultMoziRetu());
}

} // namespace library_figure_loader_test
