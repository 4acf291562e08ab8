// The result of an external transformation read back into figure records.

#include "exchange/transform/exchange_file_writer.h"
#include "exchange/transform/exchange_result_reader.h"

#include "platform/cp932.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <vector>

namespace exchange_result_reader_test {

namespace {

// The scales of the sixteen write groups, all 1 unless a test gives group 1 its own. The reader
// takes its scale from the entry of the group it is built with, so a scale of 50 in entry 1 shows
// only when group 1 is read.
std::array<double, 16> Scales(double s1 = 1)
{
    std::array<double, 16> s{};
    s.fill(1);
    s[1] = s1;
    return s;
}

// A directory for the result file together with a recorder for the message boxes the reader
// raises. A test calls put and then read. Each read builds a new reader on the directory, so one
// Result can serve several reads in turn.
struct Result {
    QTemporaryDir dir;
    platform::MessageBoxRecorder boxes;
    int leftOut = 0; // the figure lines the last read left out

    void put(const QByteArray& bytes)
    {
        // Opening for writing empties an existing file, so a second put replaces the first. The
        // file is closed when f leaves the scope, which gets the bytes to disk before read opens
        // it by name.
        QFile f(dir.filePath(QStringLiteral("jwc_temp.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Reads with write group 0 (scale 1), lt 1, lc 1, pn 2, cn 2, unless
    // the group and origin are given.
    TGaiYomu::Yomu read(std::vector<RGdata>& out, Tpointdbl genten = {0, 0}, int group = 0,
                        double s1 = 1)
    {
        // The reader loads the file as it is constructed, so the bytes must be in place by now.
        // G_Yomu then only works on the lines already held.
        TGaiYomu r(group, 0, 1, 1, 2, 2, Scales(s1), dir.path(), genten);
        const TGaiYomu::Yomu y = r.G_Yomu();
        // D_kazu is a count kept beside the vector. Checking it here covers each outcome a test
        // reads through this helper, the NotRun ones included.
        EXPECT_EQ(r.D_kazu, static_cast<int32_t>(r.MyGdata.size()));
        // Copied out because the reader, and MyGdata with it, ends with this call.
        out = r.MyGdata;
        leftOut = r.leftOut;
        return y;
    }
};

// One input text and the check of its records. The origin and the left-out count stand last with
// defaults, so a case names them only when they matter.
struct ReaderCase {
    const char* name;
    const char* text;
    std::function<void(const std::vector<RGdata>&)> check;
    Tpointdbl genten = {0, 0};
    int leftOut = 0; // the figure lines left out and counted
};

TEST(ExchangeResultReader, RecordsOfAResult)
{
    const ReaderCase cases[] = {
        {"a line relative to the origin (10, 20)", "1 2 3 4\r\n",
         [](const std::vector<RGdata>& g) {
             ASSERT_EQ(g.size(), 1u);
             EXPECT_EQ(g[0].Dtyp, 0);
             EXPECT_EQ(g[0].typ, 1);
             EXPECT_EQ(g[0].col, 1);
             // The origin is added to both ends: 10 + 1 = 11 and 20 + 2 = 22, then 10 + 3 = 13 and
             // 20 + 4 = 24.
             EXPECT_EQ(g[0].x1, 11);
             EXPECT_EQ(g[0].y1, 22);
             EXPECT_EQ(g[0].x2, 13);
             EXPECT_EQ(g[0].y2, 24);
         },
         {10, 20}},
        {"by 2 doubles the values after it, not the origin", "by 2\n1 2 3 4\nby 5\n",
         [](const std::vector<RGdata>& g) {
             ASSERT_EQ(g.size(), 1u);
             // Only the values read are multiplied: 10 + 1 * 2 = 12 and 20 + 2 * 2 = 24. Had the
             // origin been doubled as well, x1 would be 22. The later "by 5" comes after the line
             // and does not reach back to it.
             EXPECT_EQ(g[0].x1, 12);
             EXPECT_EQ(g[0].y1, 24);
             EXPECT_EQ(g[0].x2, 16);
             EXPECT_EQ(g[0].y2, 28);
         },
         {10, 20}},
        {"the three-value circle is a full circle", "ci  5 6 -7\n",
         [](const std::vector<RGdata>& g) {
             ASSERT_EQ(g.size(), 1u);
             EXPECT_EQ(g[0].Dtyp, 1);
             // The radius is given as -7 and kept without its sign. Start and end angle both 0
             // stand for the whole circle.
             EXPECT_EQ(g[0].r, 7);
             EXPECT_EQ(g[0].kaisikaku, 0);
             EXPECT_EQ(g[0].syurokaku, 0);
             EXPECT_EQ(g[0].henpei, 1);
             EXPECT_EQ(g[0].katamuki, 0);
         }},
        {"seven-value circles: flattening and folded angles",
         "ci 0 0 1 -90 450 0.995 -30\nci 0 0 1 10 20 -0.5 360\nci 0 0 1 0 90 0.005 0\n",
         [](const std::vector<RGdata>& g) {
             ASSERT_EQ(g.size(), 3u);
             // Angles are folded into 0 up to but not including 360: -90 becomes 270, 450 becomes
             // 90, the tilt -30 becomes 330 and, in the second circle, 360 becomes 0.
             EXPECT_EQ(g[0].kaisikaku, 270);
             EXPECT_EQ(g[0].syurokaku, 90);
             // The flattening loses its sign (-0.5 gives 0.5). A value very near 1 (0.995) is
             // taken as 1, and so is one very near 0 (0.005), which would otherwise leave a circle
             // with no height.
             EXPECT_EQ(g[0].henpei, 1);
             EXPECT_EQ(g[0].katamuki, 330);
             EXPECT_EQ(g[1].henpei, 0.5);
             EXPECT_EQ(g[1].katamuki, 0);
             EXPECT_EQ(g[2].henpei, 1);
         }},
        {"text angles from the direction values",
         "ch 10 10 130 0 \"a\nch 10 10 0 80 \"b\ncv 10 10 -5 0 \"c\nch 10 10 0 -3 \"d\n"
         "ch 100 100 3 4 \"e\nch 0 10 20 30 \"f\n",
         [](const std::vector<RGdata>& g) {
             ASSERT_EQ(g.size(), 6u);
             // On an axis only the sign of the direction counts, not its length: (130, 0) gives 0,
             // (0, 80) gives 90, (-5, 0) gives 180 and (0, -3) gives 270.
             EXPECT_EQ(g[0].katamuki, 0);
             EXPECT_EQ(g[1].katamuki, 90);
             EXPECT_EQ(g[2].katamuki, 180);
             // The "cv" record is told from "ch" by its Dtyp, 4 against 3; its angle is worked out
             // in the same way.
             EXPECT_EQ(g[2].Dtyp, 4);
             EXPECT_EQ(g[3].katamuki, 270);
             // Small beside the start: a direction.
             EXPECT_NEAR(g[4].katamuki, std::atan2(4, 3) * 180 / M_PI, 1e-9);
             EXPECT_EQ(g[4].x2, 103);
             EXPECT_EQ(g[4].y2, 104);
             // Start X 0: the end-point reading, from (0, 10) to (20, 30).
             EXPECT_NEAR(g[5].katamuki, 45, 1e-9);
             // The end point is still the start plus the two values, 0 + 20 and 10 + 30, although
             // the angle came from the values as a point: (20, 30) less (0, 10) is (20, 20), hence
             // 45 degrees.
             EXPECT_EQ(g[5].x2, 20);
             EXPECT_EQ(g[5].y2, 40);
         }},
        {"a text keeps its blanks and its letters lc, cn and by",
         "  ch 1 2 3 0 \" lc cn by  x\n",
         [](const std::vector<RGdata>& g) {
             ASSERT_EQ(g.size(), 1u);
             EXPECT_EQ(g[0].Dtyp, 3);
             EXPECT_EQ(g[0].typ, 1);
             // The text's col is neither the lc of 1 nor the pn of 2 that the read began with.
             EXPECT_EQ(g[0].col, 3);
             EXPECT_EQ(g[0].MoziNo, 2);
             // Everything behind the quote belongs to the text, the leading blank and the double
             // blank included. The blanks before "ch" are skipped.
             EXPECT_EQ(g[0].str, QStringLiteral(" lc cn by  x"));
         }},
        {"attributes apply to what follows, in file order",
         "1 1 2 2\nlc 5\nlt3\npn 7\ncn 4\n1 1 2 2\npt 3 4\nch 0 0 1 0 \"t\nlc2\n",
         [](const std::vector<RGdata>& g) {
             // The first line keeps the starting values, since the attribute lines come after it.
             // The blank between a key and its number is optional, as "lt3" shows, and the closing
             // "lc2" has no figure left to act on.
             ASSERT_EQ(g.size(), 4u);
             EXPECT_EQ(g[0].col, 1);
             EXPECT_EQ(g[0].typ, 1);
             EXPECT_EQ(g[1].col, 5);
             EXPECT_EQ(g[1].typ, 3);
             EXPECT_EQ(g[2].Dtyp, 2);
             // A point takes its col from pn (7), not from lc (5), and its typ stays 1 although lt
             // is 3 by now.
             EXPECT_EQ(g[2].col, 7);
             EXPECT_EQ(g[2].typ, 1);
             EXPECT_EQ(g[3].MoziNo, 4);
         }},
        {"the writer's font record sets the style 2",
         "cn5\ncn\"$<ＭＳ ゴシック>\nch 0 0 1 0 \"t\n",
         [](const std::vector<RGdata>& g) {
             ASSERT_EQ(g.size(), 1u);
             // The "cn5" ahead of the font record matters: the read starts with style 2, so
             // without it a font record that was ignored would give the same answer.
             EXPECT_EQ(g[0].MoziNo, 2);
         }},
        {"attributes out of range take the defaults",
         "lc 11\nlt 0\n1 1 2 2\nlc 300\nlt 10\npn 0\ncn 61\npt 1 1\nch 0 0 1 0 \"t\n"
         "lc 10\nlt 9\npn 10\ncn 60\n0 0 1 1\npt 1 1\nch 0 0 1 0 \"u\ncn 0\nch 0 0 1 0 \"v\n",
         [](const std::vector<RGdata>& g) {
             // A bad value resets to the starting value and does not keep the last good one. The
             // second half sets the upper limits, which are still accepted: lc 10, lt 9, pn 10 and
             // cn 60. Style 0 is accepted too, whereas lt 0 and pn 0 are not.
             ASSERT_EQ(g.size(), 7u);
             EXPECT_EQ(g[0].col, 1);
             EXPECT_EQ(g[0].typ, 1);
             EXPECT_EQ(g[1].col, 2);
             EXPECT_EQ(g[2].MoziNo, 2);
             EXPECT_EQ(g[3].col, 10);
             EXPECT_EQ(g[3].typ, 9);
             EXPECT_EQ(g[4].col, 10);
             EXPECT_EQ(g[5].MoziNo, 60);
             EXPECT_EQ(g[6].MoziNo, 0);
         }},
        {"a record with a value that is not finite or lies beyond a drawing is left out",
         "1e300 0 0 0\nby 1e300\n1e300 0 0 0\nci 0 0 1e300\n1 0 0 0\nch 0 0 1e300 0 \"t\n",
         [](const std::vector<RGdata>& g) { EXPECT_TRUE(g.empty()); }, {0, 0}, 5},
        {"the farthest coordinate is held, beyond it not; values named nan or inf are left out",
         "1e12 0 0 -1e12\n0 0 -1.000001e12 0\nci 0 0 1.5e12\nci 0 0 nan\n0 0 INF 0\npt -inf 0\n"
         "ch 0 0 1 0 \"nan\n0 0 1 1\n",
         [](const std::vector<RGdata>& g) {
             // Three of the eight lines remain. The limit of 1e12 is inclusive on both sides and
             // also holds for a radius, so 1.5e12 is left out. The two records after the bad ones
             // show that the reading goes on.
             ASSERT_EQ(g.size(), 3u);
             EXPECT_EQ(g[0].x1, 1e12);
             EXPECT_EQ(g[0].y2, -1e12);
             EXPECT_EQ(g[1].str, QStringLiteral("nan")) << "a text may say nan";
             EXPECT_EQ(g[2].x2, 1);
         },
         {0, 0},
         5},
        {"blank lines are skipped, the head's records add nothing",
         "\r\n   \r\n#\r\nhk 0\r\nhs 1 1\r\nlg1\r\nly2\r\nhp1   3 4\r\nhhp1ln\r\n1 2 3 4\r\n",
         [](const std::vector<RGdata>& g) {
             // The head's records are not figure lines, so they are not counted as left out
             // either; this case expects a count of 0.
             ASSERT_EQ(g.size(), 1u);
             EXPECT_EQ(g[0].x2, 3);
         }},
        {"fields missing read as 0", "pt\nch 1 2\n",
         [](const std::vector<RGdata>& g) {
             ASSERT_EQ(g.size(), 2u);
             EXPECT_EQ(g[0].x1, 0);
             EXPECT_EQ(g[1].x1, 1);
             // A "ch" record with no quote takes the missing field's 0 as its text, so the string
             // is "0" and not empty.
             EXPECT_EQ(g[1].str, QStringLiteral("0"));
         }},
    };
    // Every case gets its own Result, so neither a file nor a recorded box is carried over. A
    // failed ASSERT inside a check leaves only that lambda, and the two checks after it still run.
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Result r;
        // The case texts are UTF-8 in the source and go to disk in code page 932, so this table
        // exercises that decoding. UTF-8 input has its own test below.
        r.put(platform::ToCp932(QString::fromUtf8(c.text)));
        std::vector<RGdata> g;
        EXPECT_EQ(r.read(g, c.genten), TGaiYomu::Yomu::Read);
        c.check(g);
        // Figure lines alone are counted. In the case that begins with 1e300 the five figure lines
        // count and the "by 1e300" between them does not, but it does push the later "1 0 0 0"
        // beyond the limit.
        EXPECT_EQ(r.leftOut, c.leftOut);
        EXPECT_TRUE(r.boxes.boxes().empty());
    }
}

TEST(ExchangeResultReader, UnchangedExchangeFileGivesTheMessageAndNoRecord)
{
    Result r;
    // Writer and reader are given the same directory, so the reader meets exactly the file the
    // program sends out, as it would if the external program had changed nothing.
    TGaiwrite w(r.dir.path());
    FigureList figs;
    Rdata line;
    line.ztyp = DrSen;
    line.typ = line.col = 1;
    line.flg = FlgMarked;
    line.x2 = 10;
    figs.push_back(line);
    std::array<double, 16> scales{};
    scales.fill(1);
    std::array<int32_t, 100> no{};
    std::array<Tpointdbl, 100> za{};
    std::array<bool, 100> ari{};
    // Asserted, because without the file the read would end as Unreadable and the test would fail
    // for the wrong reason.
    ASSERT_TRUE(w.G_Write(figs, {}, {}, {}, TRRmoziretu2{}, scales, 0, 0, 0, 1, 1, 1,
                          {0, 0, 420, 297}, {0, 0}, no, za, ari, 0, 2));

    std::vector<RGdata> g;
    EXPECT_EQ(r.read(g), TGaiYomu::Yomu::NotRun);
    EXPECT_TRUE(g.empty());
    ASSERT_EQ(r.boxes.boxes().size(), 1u);
    EXPECT_EQ(r.boxes.boxes()[0].text, QStringLiteral("外部変形は実行されませんでした。"));
    EXPECT_EQ(r.boxes.boxes()[0].buttons, unsigned(platform::MbOK));

    // The marker after figures: still no result to append.
    r.boxes.clear();
    // This replaces the writer's file. The recorder is cleared first, as it adds up boxes over all
    // reads and the count of 1 below would not hold.
    r.put("1 2 3 4\r\nhq\r\n5 6 7 8\r\n");
    EXPECT_EQ(r.read(g), TGaiYomu::Yomu::NotRun);
    EXPECT_EQ(r.boxes.boxes().size(), 1u);
}

TEST(ExchangeResultReader, OriginAtTheWriteGroupsScaleAndEncodings)
{
    Result r;
    // The byte-order mark announces UTF-8, unlike the code page 932 texts above. The last record
    // has no line end and must still be read.
    r.put(QByteArray("\xEF\xBB\xBF") + QStringLiteral("ch 0 0 1 0 \"結果\r\n1 2 3 4").toUtf8());
    std::vector<RGdata> g;
    ASSERT_EQ(r.read(g, {10, 20}, 1, 50), TGaiYomu::Yomu::Read);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].str, QStringLiteral("結果"));
    // The origin is multiplied by the scale of write group 1 and the file's values are added
    // unscaled: 10 * 50 + 1 = 501 and 20 * 50 + 2 = 1002.
    EXPECT_EQ(g[1].x1, 501);
    EXPECT_EQ(g[1].y1, 1002);
}

TEST(ExchangeResultReader, MissingResultIsUnreadable)
{
    QTemporaryDir dir;
    platform::MessageBoxRecorder boxes;
    TGaiYomu r(0, 0, 1, 1, 2, 2, Scales(), dir.path(), {0, 0});
    // A failed load does not stop the construction. The reader keeps the failure as a state, which
    // the caller can ask for before G_Yomu and which G_Yomu reports as Unreadable.
    EXPECT_FALSE(r.loaded());
    EXPECT_FALSE(r.errorString().isEmpty());
    EXPECT_EQ(r.G_Yomu(), TGaiYomu::Yomu::Unreadable);
    EXPECT_TRUE(r.MyGdata.empty());
    EXPECT_TRUE(boxes.boxes().empty()) << "the caller says why";

    // Another file replaces the lines.
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("pt 1 2\n");
    // Closed explicitly, because f lives on to the end of the test and bytes still in its buffer
    // would be missing when the reader opens the path.
    f.close();
    // GFileopen takes a full path, whereas the constructor takes the directory. After it the same
    // reader gives a normal result, so the earlier failure does not stick.
    ASSERT_TRUE(r.GFileopen(other));
    EXPECT_EQ(r.G_Yomu(), TGaiYomu::Yomu::Read);
    EXPECT_EQ(r.D_kazu, 1);
}

} // namespace

} // namespace exchange_result_reader_test
