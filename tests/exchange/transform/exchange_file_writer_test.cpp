// The exchange file of an external transformation: the head, the picked
// points, the selection with its attribute records and the picked figures.

#include "exchange/transform/exchange_file_writer.h"

#include "model/rdata.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace exchange_file_writer_test {

namespace {

// The defaults are marked, line type 1 and pen 1, the same as WriterRun's current attributes, so a
// plain Line is written without an lt or lc record before it.
Rdata Line(double x1, double y1, double x2, double y2, uint8_t typ = 1, uint8_t col = 1,
           uint8_t flg = FlgMarked)
{
    Rdata d;
    d.ztyp = DrSen;
    d.typ = typ;
    d.col = col;
    d.flg = flg;
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    return d;
}

// `s` and `e` are the start and end angles in degrees, `henpei` the flattening (1 is round) and
// `katamuki` the tilt. Equal angles, such as 0 and 0, stand for a full circle and not for an empty
// arc.
Rdata Circle(double x, double y, double r, double s, double e, double henpei = 1,
             double katamuki = 0, uint8_t typ = 1, uint8_t col = 1)
{
    Rdata d;
    d.ztyp = Dren;
    d.typ = typ;
    d.col = col;
    d.flg = FlgMarked;
    d.ex1 = x;
    d.ey1 = y;
    d.r = r;
    d.kaisikaku = s;
    d.syurokaku = e;
    d.henpei = henpei;
    d.katamuki = katamuki;
    return d;
}

// `s` is an index into the string list that goes with the figure's own list: strs for figs,
// copyStrs for copy. The file holds the end as a difference from the start, so 100 to 130 comes
// out as 30.
Rdata Text(double x1, double y1, double x2, double y2, int32_t s, uint8_t no = 1,
           bool vertical = false)
{
    Rdata d;
    d.ztyp = DrMozi;
    d.col = no;
    d.no = no;
    d.flg = FlgMarked;
    d.mx1 = x1;
    d.my1 = y1;
    d.mx2 = x2;
    d.my2 = y2;
    d.s = s;
    d.y_t = vertical ? YtVertical : 0;
    return d;
}

Rdata Point(double x, double y, uint8_t col)
{
    Rdata d;
    d.ztyp = DrTen;
    d.col = col;
    d.typ = 1;
    d.flg = FlgMarked;
    d.tx1 = x;
    d.ty1 = y;
    return d;
}

// What a run hands the writer: an empty drawing at scale 1, pen 1, line
// type 1, style 1, the A3 paper, no origin and no points.
struct WriterRun {
    // `figs` is the selection, filtered by its marks; `copy` is the copy data, written whatever
    // its marks say.
    FigureList figs, copy;
    QStringList strs, copyStrs;
    TRRmoziretu2 styles{};
    // One scale for each of the sixteen layer groups. The one at `grup` multiplies the paper, the
    // picks and the figures.
    std::array<double, 16> scales{};
    int grup = 0, lay = 0;
    uint8_t pen = 1, ltype = 1, style = 1;
    TpointDblDbl hani{0, 0, 420, 297};
    Tpointdbl genten{0, 0};
    // `no`, `za` and `ari` run in parallel, one entry a slot: the number written after "hp", the
    // point, and whether the slot was picked at all.
    std::array<int32_t, 100> no{};
    std::array<Tpointdbl, 100> za{};
    std::array<bool, 100> ari{};
    // `karisen` chooses what follows a pick's number: 1 gives "-", 2 gives "ln", 3 gives "ci" and
    // 0 leaves it blank.
    uint8_t karisen = 0, jwbat = 0;

    WriterRun()
    {
        scales.fill(1);
        // Every style gets its own width, height and pitch, so a mixed-up index or field shows in
        // the head. Style 1 holds 21, 31 and -1, written as 2.1, 3.1 and -0.1. Entry 0 stays zero
        // and does not appear in the file.
        for (int i = 1; i <= 10; ++i) {
            styles[i].Haba = static_cast<uint16_t>(20 + i);
            styles[i].takasa = static_cast<uint16_t>(30 + i);
            styles[i].Pitch = static_cast<int16_t>(-i);
        }
    }
    // Slot and number are independent: slot 2 with number 3 is written as "hp3". A slot filled
    // without `ari` is not written.
    void pick(int slot, int n, double x, double y)
    {
        no[slot] = n;
        za[slot] = {x, y};
        ari[slot] = true;
    }
    bool write(TGaiwrite& w) const
    {
        return w.G_Write(figs, strs, copy, copyStrs, styles, scales, 0, grup, lay, pen, ltype,
                         style, hani, genten, no, za, ari, karisen, jwbat);
    }
    // The written file's lines, read back from the disk.
    QStringList lines() const
    {
        // The folder lasts only for this call, so the file is read whole before returning, and
        // each call writes it afresh.
        QTemporaryDir dir;
        TGaiwrite w(dir.path());
        EXPECT_TRUE(write(w)) << w.errorString().toStdString();
        QFile f(dir.filePath(QStringLiteral("jwc_temp.txt")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = platform::FromCp932(f.readAll());
        QStringList l = text.split(QStringLiteral("\r\n"));
        // A text ending in CR LF splits into one empty last piece, which is checked and then
        // dropped. Splitting gives at least one piece even for an empty text, so last() and
        // removeLast() are valid after a failed write too.
        EXPECT_EQ(l.last(), QString()) << "every line ends in CR LF";
        l.removeLast();
        return l;
    }
    // The lines after the head's "#".
    QStringList figureLines() const
    {
        const QStringList l = lines();
        // Without a "#" indexOf gives -1 and mid(0) returns every line, so the comparison fails
        // and shows the whole file.
        return l.mid(l.indexOf(QStringLiteral("#")) + 1);
    }
};

TEST(ExchangeFileWriter, HeadOfAnEmptySelectionEndsWithTheFigureMark)
{
    WriterRun run;
    run.scales[3] = 50;
    const QStringList expected{
        "hq",
        "hk 0",
        "hs 1 1 1 50 1 1 1 1 1 1 1 1 1 1 1 1",
        "hcw 2.1 2.2 2.3 2.4 2.5 2.6 2.7 2.8 2.9 3",
        "hch 3.1 3.2 3.3 3.4 3.5 3.6 3.7 3.8 3.9 4",
        "hcd -0.1 -0.2 -0.3 -0.4 -0.5 -0.6 -0.7 -0.8 -0.9 -1",
        "hcc      1      1      2      2      3      3      4      4      5      5",
        "hn 0 0 420 297",
        "lg0",
        "ly0",
        "lc1",
        "lt1",
        "cn1",
        "#",
    };
    EXPECT_EQ(run.lines(), expected);
}

TEST(ExchangeFileWriter, RecordsOfTheSelectionAndThePicks)
{
    struct Case {
        const char* name;
        std::function<void(WriterRun&)> setUp;
        QStringList expected; // the lines from the point records on (after "hn")
        // When set, the lines from index 8 on are compared, past the eight head records "hq" to
        // "hn". Otherwise only what follows "#" counts.
        bool fromPoints = false;
    };
    const Case cases[] = {
        {"only marked figures, in store order",
         [](WriterRun& r) {
             // Of the three flags only FlgMarked is written; a figure that was marked earlier is
             // left out like one never marked.
             r.figs.push_back(Line(1, 2, 3, 4));
             r.figs.push_back(Line(5, 6, 7, 8, 1, 1, FlgNone));
             r.figs.push_back(Line(9, 10, 11, 12, 1, 1, FlgWasMarked));
         },
         {" 1 2 3 4"}},
        {"a horizontal text writes 0 for its end's Y",
         [](WriterRun& r) {
             r.strs = QStringList{QStringLiteral("横書き")};
             r.figs.push_back(Text(100, 50, 130, 50, 0));
         },
         {"ch 100 50 130 0 \"横書き"}},
        {"an upward text writes 0 for its end's X, a vertical one cv",
         [](WriterRun& r) {
             r.strs = QStringList{QStringLiteral("a"), QStringLiteral("縦")};
             r.figs.push_back(Text(100, 50, 100, 80, 0));
             r.figs.push_back(Text(10, 20, 10, 5, 1, 1, true));
         },
         {"ch 100 50 0 80 \"a", "cv 10 20 0 5 \"縦"}},
        {"a text of another style writes its cn first; a text without its string is left out",
         [](WriterRun& r) {
             // The current style is 1, so style 3 needs its record. The second text points at
             // string 7 of a list of one, and not even its "cn4" is written.
             r.strs = QStringList{QStringLiteral("x")};
             r.figs.push_back(Text(1, 1, 2, 1, 0, 3));
             r.figs.push_back(Text(1, 1, 2, 1, 7, 4));
         },
         {"cn3", "ch 1 1 2 0 \"x"}},
        {"a full circle has three values, an ellipse from 0 to 360 seven",
         [](WriterRun& r) {
             // The angles differ by 0.0005 degrees, which counts as closed, so they are dropped.
             // The ellipse is closed as well but keeps its angles, since flattening and tilt come
             // after them in the record.
             r.figs.push_back(Circle(10, 20, 5, 30, 30.0005));
             r.figs.push_back(Circle(10, 20, 5, 0, 360, 0.5, 15));
         },
         {"ci  10 20 5", "ci  10 20 5 0 360 0.5 15"}},
        {"three points of one pen write one pn; a line after them its changed attributes",
         [](WriterRun& r) {
             // A point's pen goes out as "pn" and leaves the line pen alone: the pen 1 line that
             // follows needs "lt2" but no "lc1". The circle repeats type 2 and pen 5, so it adds
             // no attribute record. 0.00005 is written with a three-digit exponent.
             for (int i = 0; i < 3; ++i)
                 r.figs.push_back(Point(i, 0.00005, 4));
             r.figs.push_back(Line(0, 0, 1, 1, 2, 1));
             r.figs.push_back(Line(0, 0, 1, 1, 2, 5));
             r.figs.push_back(Circle(0, 0, 1, 0, 0, 1, 0, 2, 5));
         },
         {"pn4", "pt 0 5E-005", "pt 1 5E-005", "pt 2 5E-005", "lt2", " 0 0 1 1", "lc5",
          " 0 0 1 1", "ci  0 0 1"}},
        {"copy data: every line, circle and text numbered, points skipped",
         [](WriterRun& r) {
             // Unmarked, of type 3 and pen 7, yet written with neither lt nor lc: copy data
             // carries no attribute records here. The point after it takes no number, so the
             // circle is 2.
             r.copyStrs = QStringList{QStringLiteral("複写")};
             Rdata unmarked = Line(0, 0, 1, 0, 3, 7, FlgNone);
             r.copy.push_back(unmarked);
             r.copy.push_back(Point(5, 5, 2));
             r.copy.push_back(Circle(1, 1, 2, 0, 0));
             r.copy.push_back(Text(0, 0, 4, 0, 0));
         },
         {"hhp1ln", " 0 0 1 0", "hhp2ci", "ci  1 1 2", "hhp3ch", "ch 0 0 4 0 \"複写"}},
        {"a point picked at (0, 0) is written, an unpicked slot is not",
         [](WriterRun& r) {
             // A picked (0, 0) must not be mistaken for an empty slot; `ari` decides, not the
             // coordinates. Slot 1 has a number and a point but no flag, and is missing from the
             // result.
             r.pick(0, 1, 0, 0);
             r.no[1] = 2;
             r.za[1] = {5, 5};
             r.pick(2, 3, 7, 8);
         },
         {"hp1   0 0", "hp3   7 8", "lg0", "ly0", "lc1", "lt1", "cn1", "#"},
         true},
        {"the pick kinds and the origin at the write group's scale",
         [](WriterRun& r) {
             // Group and layer are written as one hexadecimal digit, 10 as A and 15 as F.
             // Coordinates are taken from the origin and then scaled: the pick (20, 10) becomes
             // (20 - 10) * 2 = 20 and (10 - 5) * 2 = 10. The radius is only scaled, 3 to 6. The
             // pick numbered 0 is not written even though its slot is set.
             r.grup = 10;
             r.lay = 15;
             r.scales[10] = 2;
             r.genten = {10, 5};
             r.karisen = 2;
             r.pick(0, 0, 10, 5);
             r.pick(1, 1, 20, 10);
             r.figs.push_back(Line(10, 5, 20, 5));
             r.figs.push_back(Circle(10, 5, 3, 0, 0));
         },
         {"hp1ln  20 10", "lgA", "lyF", "lc1", "lt1", "cn1", "#", " 0 0 20 0", "ci  0 0 6"},
         true},
        {"the font record of a marked batch",
         [](WriterRun& r) {
             r.jwbat = 2;
             r.karisen = 1;
             r.pick(0, 4, 1, 1);
         },
         {"hp4-  1 1", "lg0", "ly0", "lc1", "lt1", "cn1", "cn\"$<ＭＳ ゴシック>", "#"},
         true},
        {"a circle pick",
         [](WriterRun& r) {
             r.karisen = 3;
             r.pick(0, 1, 1, 1);
         },
         {"hp1ci  1 1", "lg0", "ly0", "lc1", "lt1", "cn1", "#"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case, so no figure, pick or attribute carries over.
        WriterRun run;
        c.setUp(run);
        if (c.fromPoints) {
            const QStringList l = run.lines();
            EXPECT_EQ(l.mid(8), c.expected);
        } else {
            EXPECT_EQ(run.figureLines(), c.expected);
        }
    }
}

TEST(ExchangeFileWriter, PaperRectangleAtTheWriteGroupsScale)
{
    WriterRun run;
    run.grup = 1;
    run.scales[1] = 100;
    // The origin is set to show that it does not move the paper: 420 * 100 and 297 * 100 come out
    // whole, and the lower corner stays 0 0.
    run.genten = {10, 10};
    EXPECT_EQ(run.lines()[7], QStringLiteral("hn 0 0 42000 29700"));
}

TEST(ExchangeFileWriter, FolderAndFailures)
{
    // A slash is added only where the folder lacks one. An empty folder stays empty, giving a
    // relative name and not one at the root.
    EXPECT_EQ(TGaiwrite(QStringLiteral("/tmp/bat")).fullPath(),
              QStringLiteral("/tmp/bat/jwc_temp.txt"));
    EXPECT_EQ(TGaiwrite(QStringLiteral("/tmp/bat/")).FilePath, QStringLiteral("/tmp/bat/"));
    EXPECT_EQ(TGaiwrite(QString()).fullPath(), QStringLiteral("jwc_temp.txt"));

    QTemporaryDir dir;
    // An earlier exchange file under the very name the writer uses, to be found unchanged after
    // the refused write below.
    const QString path = dir.filePath(QStringLiteral("jwc_temp.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier\r\n");
    }
    WriterRun run;
    TGaiwrite missing(dir.filePath(QStringLiteral("no/such/folder")));
    EXPECT_FALSE(run.write(missing));
    EXPECT_FALSE(missing.errorString().isEmpty());

    // One past the last group, as the scales run from 0 to 15. The write must be refused before
    // the earlier file is replaced.
    run.grup = 16;
    TGaiwrite badGroup(dir.path());
    EXPECT_FALSE(run.write(badGroup));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("earlier\r\n")) << "a failed write leaves the earlier file";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file stays";
}

} // namespace

} // namespace exchange_file_writer_test
