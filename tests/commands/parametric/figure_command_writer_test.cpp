// The figure writer: the opening lines, the command of each kind of figure
// with the ten options, the anchored texts, the rounding, and what reaches a
// .pz1 file and the clipboard.

#include "commands/parametric/figure_command_writer.h"

#include "platform/clipboard.h"
#include "platform/text_file.h"
#include "support/gui_app.h"
#include "support/sized_text_styles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

namespace figure_command_writer_test {

namespace {

TRRmoziretu2 Styles() { return test_support::SizedTextStyles(); }

// The defaults keep the figure's own colour, line type, text style and layer, in real size and
// without rounding. A test therefore sets just the options it is about.
struct Options {
    uint8_t sencol = 0, sentyp = 0, mozino = 0, marume = 0, suchi = 0, leiya = 0;
    uint8_t siteicol = 1, siteityp = 1, siteimozi = 1, mozikiten = 0;
};

// The ten options are passed as plain bytes in a row, so two of them swapped here would still
// compile. Their order must match the constructor.
TParamefileobj Writer(double px, double py, double scale, const Options& o = {})
{
    return TParamefileobj(px, py, scale, Styles(), o.sencol, o.sentyp, o.mozino, o.marume, o.suchi,
                          o.leiya, o.siteicol, o.siteityp, o.siteimozi, o.mozikiten);
}

// Colour 2, line type 1 and layer 3 are distinct, so the tail ":2:1:3" of a written line shows
// which field went where.
Rdata Line(double x1, double y1, double x2, double y2)
{
    Rdata r;
    r.ztyp = DrSen;
    r.col = 2;
    r.typ = 1;
    r.lay = 3;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

// The number s is an index into the string list handed to DataInput. Layer 6 becomes the last
// field of the command.
Rdata Text(double x, double y, uint8_t no, int32_t s, double angle = 0)
{
    Rdata r;
    r.ztyp = DrMozi;
    r.no = no;
    r.lay = 6;
    r.mx1 = x;
    r.my1 = y;
    r.kakudo = angle;
    r.s = s;
    return r;
}

// value() returns an empty string for an index out of range, so an empty list fails the comparison
// and does not crash.
QString Last(const TParamefileobj& w) { return w.SList.value(w.SList.size() - 1); }

} // namespace

TEST(FigureCommandWriter, OpeningLinesByUnit)
{
    // In real size the list opens with one empty line. Paper size puts a remark and the zusun_set
    // command before it.
    EXPECT_EQ(Writer(0, 0, 100).SList, QStringList{""});
    Options paper;
    paper.suchi = 1;
    EXPECT_EQ(Writer(0, 0, 100, paper).SList,
              (QStringList{"#図寸に設定", "zusun_set", ""}));
}

TEST(FigureCommandWriter, LineRelativeToTheBasePointInRealSize)
{
    TParamefileobj w = Writer(10, 20, 100);
    w.DataInput(Line(10, 20, 30, 20), {});
    // Coordinates are taken from the base point and multiplied by the scale: (30 - 10) * 100 =
    // 2000. In paper size, tested below, the scale is left out and 20 is written.
    EXPECT_EQ(Last(w), QStringLiteral("line:0:0:2000:0:0:2:1:3"));
    Options paper;
    paper.suchi = 1;
    TParamefileobj p = Writer(10, 20, 100, paper);
    p.DataInput(Line(10, 20, 30, 20), {});
    EXPECT_EQ(Last(p), QStringLiteral("line:0:0:20:0:0:2:1:3"));
}

TEST(FigureCommandWriter, ColourLineTypeAndLayerOptions)
{
    struct Case {
        uint8_t sencol, sentyp, leiya;
        const char* line;
    };
    // Option 0 writes the figure's own values 2, 1 and 3. Option 1 writes 0 for colour and line
    // type and -1 for the layer, and option 2 writes the values given in siteicol and siteityp,
    // here 7 and 9.
    const Case cases[] = {
        {0, 0, 0, "line:0:0:1:0:0:2:1:3"},
        {1, 1, 1, "line:0:0:1:0:0:0:0:-1"},
        {2, 2, 0, "line:0:0:1:0:0:7:9:3"},
    };
    for (const Case& c : cases) {
        Options o;
        o.sencol = c.sencol;
        o.sentyp = c.sentyp;
        o.leiya = c.leiya;
        o.siteicol = 7;
        o.siteityp = 9;
        TParamefileobj w = Writer(0, 0, 1, o);
        w.DataInput(Line(0, 0, 1, 0), {});
        EXPECT_EQ(Last(w), QString::fromUtf8(c.line));
    }
}

TEST(FigureCommandWriter, ArcsPointsAndSkippedKinds)
{
    TParamefileobj w = Writer(100, 100, 50);
    Rdata a;
    a.ztyp = Dren;
    a.col = 4;
    a.typ = 2;
    a.lay = 1;
    a.ex1 = 110;
    a.ey1 = 90;
    a.r = 5;
    a.henpei = 0.5;
    a.kaisikaku = 10;
    a.syurokaku = 350;
    a.katamuki = 30;
    w.DataInput(a, {});
    // Centre and radius are scaled by 50, as in (90 - 100) * 50 = -500 and 5 * 50 = 250.
    // Flattening and angles are written unchanged.
    EXPECT_EQ(Last(w), QStringLiteral("arc:500:-500:250:0.5:10:350:30:4:2:1"));
    Rdata p;
    p.ztyp = DrTen;
    p.col = 3;
    p.lay = 9;
    p.tx1 = 100.5;
    p.ty1 = 100;
    w.DataInput(p, {});
    // (100.5 - 100) * 50 = 25. A point has a colour and a layer in its command but no line type.
    EXPECT_EQ(Last(w), QStringLiteral("dot:25:0:3:9"));
    // The count is kept to show that kinds without a command add no line at all, not even an empty
    // one.
    const qsizetype n = w.SList.size();
    for (ZuDrawType k : {DrBox, Drboxsen, Drsankaku}) {
        Rdata r;
        r.ztyp = k;
        w.DataInput(r, {});
    }
    w.DataInput(Text(0, 0, 1, 5), {"only one"}); // a string index beyond the list
    EXPECT_EQ(w.SList.size(), n);
}

TEST(FigureCommandWriter, RoundingCutsAtTheFourthDecimal)
{
    Options o;
    o.marume = 1;
    o.suchi = 1;
    TParamefileobj w = Writer(0, 0, 1, o);
    w.DataInput(Line(12.34567, -12.34567, 0.29999999999, -0.00001), {});
    // 12.34567 is cut to 12.3456 where rounding would give 12.3457, and the negative value is cut
    // towards zero. 0.29999999999 still becomes 0.3 and not 0.2999, and -0.00001 becomes 0 without
    // a minus sign.
    EXPECT_EQ(Last(w), QStringLiteral("line:12.3456:-12.3456:0.3:0:0:2:1:3"));
    Options plain;
    plain.suchi = 1;
    TParamefileobj q = Writer(0, 0, 1, plain);
    q.DataInput(Line(12.34567, 0.000001, 1e20, 0.00001), {});
    // Without rounding, 0.00001 is still written out, while 0.000001 and 1e20 take the exponent
    // form with a capital E and no plus sign or padding zeros.
    EXPECT_EQ(Last(q), QStringLiteral("line:12.34567:1E-6:1E20:0.00001:0:2:1:3"));
}

TEST(FigureCommandWriter, TextStyleOptions)
{
    const QStringList strings{"AB", "縦"};
    Options asStored;
    TParamefileobj a = Writer(0, 0, 1, asStored);
    Rdata v = Text(1, 2, 5, 1, 90);
    v.y_t = YtVertical;
    a.DataInput(v, strings);
    // After the position and the angle 90 come the style 5, the anchor 0 and 1 for vertical
    // writing.
    EXPECT_EQ(Last(a), QStringLiteral("moji:1:2:90:5:0:1:\"縦\":6"));

    Options suffix;
    suffix.mozino = 1;
    TParamefileobj b = Writer(0, 0, 1, suffix);
    b.DataInput(Text(0, 0, 5, 0), strings);
    // The sizes of style 5 are appended inside the quotes, and the style number is still written.
    EXPECT_EQ(Last(b), QStringLiteral("moji:0:0:0:5:0:0:\"AB##35/45/5/0/0/0\":6"));

    Options named;
    named.mozino = 2;
    named.siteimozi = 12;
    named.leiya = 1;
    TParamefileobj c = Writer(0, 0, 1, named);
    c.DataInput(Text(0, 0, 5, 0), strings);
    // Option 2 replaces the figure's style 5 by siteimozi, here 12, and the layer option writes
    // -1.
    EXPECT_EQ(Last(c), QStringLiteral("moji:0:0:0:12:0:0:\"AB\":-1"));
}

TEST(FigureCommandWriter, AnchoredTextsMoveTheirBasePoint)
{
    struct Case {
        uint8_t no;
        uint8_t anchor;
        double angle;
        double scale;
        uint8_t suchi;
        const char* line;
    };
    // Anchor 4 moves the base by the full extent (3, 4) of "AB" in style 1, and anchor 6 by half
    // of it, (1.5, 2), times 100 in real size. At 90 degrees the offset (3, 4) turns to (-4, 3).
    const Case cases[] = {
        {1, 4, 0, 1, 1, "moji:3:4:0:1:4:0:\"AB\":6"},         // (3.0, 4.0)
        {2, 4, 0, 1, 1, "moji:3.5:4:0:2:4:0:\"AB\":6"},       // pitch 10: (3.5, 4.0)
        {1, 6, 0, 100, 0, "moji:150:200:0:1:6:0:\"AB\":6"},   // times the scale
        {1, 4, 90, 1, 1, "moji:-4:3:90:1:4:0:\"AB\":6"},      // turned with the text
        {1, 9, 0, 1, 1, "moji:0:0:0:1:9:0:\"AB\":6"},         // 9: no move, written
        {1, 10, 0, 1, 1, "moji:0:0:0:1:0:0:\"AB\":6"},        // beyond 9: 0
    };
    for (const Case& c : cases) {
        Options o;
        o.mozikiten = c.anchor;
        o.suchi = c.suchi;
        TParamefileobj w = Writer(0, 0, c.scale, o);
        w.DataInput(Text(0, 0, c.no, 0, c.angle), {"AB"});
        EXPECT_EQ(Last(w), QString::fromUtf8(c.line)) << int(c.anchor);
    }
    // The size suffix is not measured; a surrogate pair is one full-width
    // character.
    Options o;
    o.mozikiten = 2;
    o.suchi = 1;
    o.mozino = 1;
    TParamefileobj w = Writer(0, 0, 1, o);
    w.DataInput(Text(0, 0, 1, 0), {"AB"});
    // The x of 3 is the width that "AB" alone has in the table above, although the written string
    // is much longer.
    EXPECT_EQ(Last(w), QStringLiteral("moji:3:0:0:1:2:0:\"AB##30/40/0/0/0/0\":6"));
    w.DataInput(Text(0, 0, 2, 1), {"AB", QString::fromUcs4(U"\U00020BB7A")});
    EXPECT_TRUE(Last(w).startsWith(QStringLiteral("moji:5.5:0:")));
}

TEST(FigureCommandWriter, FileIsCodePage932WithCrLf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("扉.pz1"));
    Options paper;
    paper.suchi = 1;
    TParamefileobj w = Writer(0, 0, 1, paper);
    // The second character needs a surrogate pair in QString, yet it must come out as a single
    // "?".
    w.DataInput(Text(0, 0, 1, 0), {QStringLiteral("扉") + QString::fromUcs4(U"\U0001F600")});
    ASSERT_TRUE(w.filesave(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each line ends with CR LF, the last one included, and the empty opening line shows as a
    // doubled CR LF. The text must be the two-byte form of the code page and not UTF-8.
    const QByteArray want = QByteArray("#\x90}\x90\xa1\x82\xc9\x90\xdd\x92\xe8\r\n"
                                       "zusun_set\r\n\r\n"
                                       "moji:0:0:0:1:0:0:\"\x94\xe0?\":6\r\n");
    EXPECT_EQ(f.readAll(), want) << "\"?\" for what code page 932 lacks";
    // The file reads back as the lines written, but the lost character.
    QStringList lines;
    ASSERT_TRUE(platform::TextFile::ReadLines(path, lines));
    EXPECT_EQ(lines.value(3), QStringLiteral("moji:0:0:0:1:0:0:\"扉?\":6"));
}

TEST(FigureCommandWriter, FailedSaveLeavesThePreviousFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TParamefileobj w = Writer(0, 0, 1);
    // An empty name counts as success, so a caller cannot tell it from a save by the result.
    EXPECT_TRUE(w.filesave(QString())) << "an empty name writes nothing";
    QString error;
    // The parent folder does not exist, so the file cannot be created and the reason arrives in
    // the error string.
    EXPECT_FALSE(w.filesave(dir.filePath(QStringLiteral("missing/folder/a.pz1")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(w.SList, QStringList{""}) << "the lines stay";
}

TEST(FigureCommandWriter, ClipboardTextEndsEveryLineWithCrLf)
{
    EnsureGuiApp();
    // The memory backend keeps the test off the system clipboard. It is declared before the
    // clipboard that uses it and so is destroyed after it.
    platform::MemoryClipboardBackend backend;
    platform::Clipboard clipboard(backend);
    TParamefileobj w = Writer(10, 20, 100);
    w.DataInput(Line(10, 20, 30, 20), {});
    ASSERT_TRUE(w.Clipcopy(clipboard));
    // The text begins with CR LF because the opening line in real size is empty.
    EXPECT_EQ(clipboard.GetText(), QStringLiteral("\r\nline:0:0:2000:0:0:2:1:3\r\n"));
}

} // namespace figure_command_writer_test
