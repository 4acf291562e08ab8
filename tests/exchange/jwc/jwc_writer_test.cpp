// Writing JWC files: the pool and its offsets, the pen map, text kinds,
// pictures, the comment and names, the values the format cannot hold, and
// files that read back with every text, pen, layer and scale.

#include "exchange/jwc/jwc_data.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "model/program_records.h"

#include <QDir>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

namespace jwc_writer_test {

using namespace exchangetest;

namespace {

struct JwcWrite : CanvasTest {
    TjwData jw;
    const std::array<uint8_t, 11> pens{1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};

    void SetUp() override
    {
        CanvasTest::SetUp();
        KomandoSettei.hozyosen_del = false;
        cad->FPapa_No = 3;
        cad->FGrupe_Scale.fill(1);
        for (int p = 0; p < 4; ++p)
            model::ProgramWideRecords().SunpoSet[size_t(model::sunpo_offset::Pen7_Ban + p)] = 6;
        model::ProgramWideRecords().FirstSeta.JwFile_Koment = QStringLiteral("plan");
    }
    QByteArray build()
    {
        QByteArray out;
        EXPECT_TRUE(jw.BuildFile(store(), *cad, bar, pens, model::ProgramWideRecords(), out))
            << jw.errorString().toStdString();
        return out;
    }
    // Header area n (1-4) up to its NUL.
    static QByteArray header(const QByteArray& file, int n)
    {
        const QByteArray area = file.mid((n - 1) * 200, 200);
        return area.left(area.indexOf('\0'));
    }
    // Writes the file and reads it into a fresh canvas store.
    void roundTrip(TjwData& reader)
    {
        ASSERT_TRUE(jw.jwcsave(at("plan.jwc"), store(), *cad, bar, pens))
            << jw.errorString().toStdString();
        ASSERT_TRUE(reader.jwcopen(at("plan.jwc")));
        cad->DataAllclear();
        reader.Sen_SenAdd(store(), false);
    }
    QStringList textsInOrder()
    {
        QStringList t;
        for (const Rdata& d : store().Fdata)
            if (d.isText())
                t << store().FStrList.at(d.s);
        return t;
    }
};

} // namespace

// The pool holds the strings of the text records written, in their order;
// the offsets and the pool length stand in header 4.
TEST_F(JwcWrite, PoolOffsetsAndTextOrder)
{
    {
        SCOPED_TRACE("no texts");
        const QByteArray f = build();
        EXPECT_TRUE(header(f, 4).startsWith("0000:0000, 0000:0000,"));
        EXPECT_TRUE(header(f, 2).startsWith("0,0,0,0,0,3,"));
    }
    {
        SCOPED_TRACE("two texts of 2 and 3 bytes");
        text(0, 0, QStringLiteral("ab"));
        text(0, 0, QStringLiteral("あc"));
        const QByteArray f = build();
        EXPECT_TRUE(header(f, 4).startsWith("0000:0000, 0000:0007,")) << header(f, 4).constData();
        const qsizetype records = 2421 + 0;
        platform::ByteReader rd(QByteArrayView(f).sliced(records));
        rd.skip(16);
        EXPECT_EQ(rd.i32(), 0);
        rd.skip(4 + 16);
        EXPECT_EQ(rd.i32(), 3);
        rd.skip(4);
        EXPECT_EQ(rd.take(7), QByteArray("ab\0\x82\xa0" "c\0", 7));
        cad->DataAllclear();
    }
    {
        SCOPED_TRACE("strings 2, 0, 1 written as 0, 1, 2");
        store().FStrList = {QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two")};
        for (int s : {2, 0, 1}) {
            Rdata d;
            d.ztyp = DrMozi;
            d.no = uint8_t(s + 1);
            d.col = d.no;
            d.mx1 = s;
            d.s = s;
            store().Filedata_add(d);
        }
        TjwData reader;
        roundTrip(reader);
        ASSERT_EQ(store().Fdata.Count(), 3);
        for (int i = 0; i < 3; ++i) {
            const Rdata& d = store().Fdata[i];
            EXPECT_EQ(d.no, i + 1);
            EXPECT_NEAR(d.mx1, i, 1e-5);
            EXPECT_EQ(store().FStrList.at(d.s), (QStringList{"zero", "one", "two"}[i]));
        }
        cad->DataAllclear();
    }
    {
        SCOPED_TRACE("strings no text uses, as a save without tidying leaves them");
        store().FStrList = {QStringLiteral("gone"), QStringLiteral("b"), QStringLiteral(""),
                            QStringLiteral("a"), QStringLiteral("gone too")};
        for (int s : {3, 1, 3}) {
            Rdata d;
            d.ztyp = DrMozi;
            d.no = 1;
            d.s = s;
            store().Filedata_add(d);
        }
        const QByteArray f = build();
        EXPECT_TRUE(header(f, 4).startsWith("0000:0000, 0000:0006,")) << header(f, 4).constData();
        TjwData reader;
        roundTrip(reader);
        EXPECT_EQ(textsInOrder(), (QStringList{"b", "a", "a"}));
        cad->DataAllclear();
    }
}

// Pens 7-10 as the settings map them; auxiliary lines left out on request;
// text kinds; the flag words the peer knows. The drawing is not changed,
// and what the file lacks is told.
TEST_F(JwcWrite, PensKindsAndFlags)
{
    using model::sunpo_offset::Pen7_Ban;
    model::SunpoSetImage& img = model::ProgramWideRecords().SunpoSet;
    img[Pen7_Ban + 0] = 2; // pen 7
    img[Pen7_Ban + 1] = 6; // pen 8
    img[Pen7_Ban + 2] = 7; // pen 9: left out
    img[Pen7_Ban + 3] = 5; // pen 10 and the rest
    for (uint8_t pen : {3, 7, 8, 9, 10})
        line(0, 0, 1, 1, 1, pen);
    line(0, 0, 1, 1, 9, 1);
    arc(0, 0, 1, 0, 0, 0, 1, 9, 1);
    point(0, 0, 1, 0, 0, 9);
    point(0, 0, 8);
    point(0, 0, 9);
    for (uint16_t w : {64, 128, 192, 4096, 36864, 100})
        line(0, 0, 1, 1).sflg2 = w;
    text(0, 0, QStringLiteral("s0"), 0);
    text(0, 0, QStringLiteral("s12"), 12);
    text(0, 0, QStringLiteral("s4"), 4);
    KomandoSettei.hozyosen_del = true;
    ASSERT_TRUE(jw.jwcsave(at("plan.jwc"), store(), *cad, bar, pens));
    // What it left out is told: the auxiliary line and arc, and the line
    // and the point of pen 9, which the settings map to pen 7.
    EXPECT_EQ(jw.leftOut().lines(), (QStringList{QStringLiteral("書き出さなかった図形: 補助線 2個"),
                                                 QStringLiteral("書き出さなかった図形: ファイルにないペンの図形 2個")}));
    EXPECT_EQ(store().Fdata[store().Fdata.Count() - 3].no, 0) << "the drawing keeps its styles";
    EXPECT_EQ(store().Fdata[store().Fdata.Count() - 2].no, 12);

    TjwData reader;
    ASSERT_TRUE(reader.jwcopen(at("plan.jwc")));
    cad->DataAllclear();
    reader.Sen_SenAdd(store(), false);
    std::vector<int> pensRead, flags, kinds, pointPens;
    for (const Rdata& d : store().Fdata) {
        if (d.ztyp == DrSen) {
            pensRead.push_back(d.col);
            flags.push_back(d.sflg2);
            EXPECT_NE(d.typ, 9) << "auxiliary lines are left out";
        } else if (d.ztyp == DrTen) {
            pointPens.push_back(d.col);
        } else if (d.ztyp == DrMozi) {
            kinds.push_back(d.no);
        } else {
            ADD_FAILURE() << "the auxiliary arc is left out";
        }
    }
    EXPECT_EQ(pensRead, (std::vector<int>{3, 2, 6, 5, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(flags, (std::vector<int>{0, 0, 0, 0, 64, 128, 192, 4096, 36864, 0}));
    EXPECT_EQ(pointPens, (std::vector<int>{1, 6})) << "a point of line type 9 stays";
    EXPECT_EQ(kinds, (std::vector<int>{10, 10, 4}));
}

// A file this writer wrote is told by the values its header texts always
// hold; a file whose header holds other ones (its sun, its plot size, its
// parallel lines as another program keeps them) is another program's.
TEST_F(JwcWrite, ItsOwnFileIsToldByItsHeader)
{
    line(0, 0, 10, 10);
    ASSERT_TRUE(jw.jwcsave(at("plan.jwc"), store(), *cad, bar, pens));
    EXPECT_TRUE(jwc::FileWrittenHere(at("plan.jwc")));
    QFile f(at("plan.jwc"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ours = f.readAll();
    for (const char* other : {"34.500,-23.450", "12.614,12.614", "49.998,1500.017"}) {
        SCOPED_TRACE(other);
        QByteArray theirs = ours;
        const qsizetype at = theirs.indexOf(other);
        ASSERT_GT(at, 0);
        theirs[at + 1] = '0' + char((theirs[at + 1] - '0' + 1) % 10);
        EXPECT_FALSE(jwc::WrittenHere(theirs));
    }
    EXPECT_FALSE(jwc::WrittenHere(ours.left(300)));
    EXPECT_FALSE(jwc::FileWrittenHere(at("missing.jwc")));
}

// A placed picture is written as a picture text after the texts; the
// comment keeps whole characters of its first 64 bytes; names fill their
// areas with blanks.
TEST_F(JwcWrite, PicturesCommentAndNames)
{
    RBitMapData& pic = store().MyBitMapData[7];
    pic.FileName = QStringLiteral("a.png");
    pic.x1 = 10;
    pic.y1 = 20;
    pic.x2 = 110;
    pic.y2 = 70;
    pic.glp = 2;
    pic.lay = 3;
    text(0, 0, QStringLiteral("before"));
    model::ProgramRecords& rec = model::ProgramWideRecords();
    rec.Names.setLayerName(0, 0, QString());
    rec.Names.setLayerName(0, 1, QStringLiteral("AB"));
    rec.Names.setGroupName(15, QStringLiteral("最後"));
    // 63 single-byte characters, then one double-byte across the cut.
    rec.FirstSeta.JwFile_Koment = QString(63, u'c') + QStringLiteral("階段");
    const QByteArray f = build();

    EXPECT_EQ(f.left(40), "jw_cad(c)data.......a.f.m...............");
    EXPECT_EQ(f.mid(40, 64), QByteArray(63, 'c') + QByteArray(1, '\0'));
    EXPECT_EQ(f.mid(104, 96), QByteArray(" \0", 2) + QByteArray(93, ' ') + QByteArray(1, '\0'));
    EXPECT_TRUE(header(f, 2).startsWith("0,0,2,0,0,3,")) << header(f, 2).constData();

    platform::ByteReader rd(QByteArrayView(f).sliced(2421 + 24));
    EXPECT_FLOAT_EQ(rd.f32(), 10 * 518.0f / 420);
    EXPECT_FLOAT_EQ(rd.f32(), 20 * 518.0f / 420);
    EXPECT_FLOAT_EQ(rd.f32(), 110 * 518.0f / 420);
    EXPECT_FLOAT_EQ(rd.f32(), 20 * 518.0f / 420);
    EXPECT_EQ(rd.i32(), 7) << "after \"before\" and its NUL";
    EXPECT_EQ(rd.u8(), 1);
    EXPECT_EQ(rd.u8(), 2 * 16 + 3);
    rd.skip(2);
    EXPECT_EQ(rd.take(7), QByteArray("before\0", 7));
    EXPECT_EQ(rd.take(23), QByteArray("^@BMa.png,123.33,61.67\0", 23));

    const QByteArray names = f.right(2048 + 256);
    EXPECT_EQ(names.mid(8, 8), "AB      ");
    EXPECT_EQ(names.mid(0, 8), QByteArray(8, ' ')) << "an empty name";
    EXPECT_EQ(names.mid(2048 + 15 * 16, 16), platform::ToCp932(QStringLiteral("最後")) + QByteArray(12, ' '));

    // An empty comment is written as the program's own.
    rec.FirstSeta.JwFile_Koment.clear();
    const QByteArray g = build();
    EXPECT_EQ(g.mid(40, 9), platform::ToCp932(QStringLiteral("Ryﾌｧｲﾙ　")) + QByteArray(1, '\0'));
    TjwData reader;
    WriteFile(at("empty.jwc"), g);
    ASSERT_TRUE(reader.jwcopen(at("empty.jwc")));
    EXPECT_EQ(reader.JwFile_Koment, QStringLiteral("Ryﾌｧｲﾙ　"));
}

// Values the format cannot hold refuse the save with a reason, and the file
// that stood there stays whole.
TEST_F(JwcWrite, ValuesTheFormatCannotHold)
{
    WriteFile(at("plan.jwc"), "previous");
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a flattening beyond a word", [&] { arc(0, 0, 10, 0, 0, 0, 6.6); }},
        {"a negative flattening", [&] { arc(0, 0, 10, 0, 0, 0, -1); }},
        {"an angle beyond 32 bits", [&] { arc(0, 0, 10, 1e6, 0); }},
        {"a header text over 199 bytes", [&] { cad->SunPo.Grd_x = 1e150; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cad->DataAllclear();
        cad->SunPo.Grd_x = 0;
        line(0, 0, 1, 1);
        c.make();
        jw.RyGrid_x = cad->SunPo.Grd_x;
        EXPECT_FALSE(jw.jwcsave(at("plan.jwc"), store(), *cad, bar, pens));
        EXPECT_FALSE(jw.errorString().isEmpty());
        EXPECT_EQ(ReadFile(at("plan.jwc")), "previous");
        EXPECT_TRUE(jw.Lsen.empty()) << "cleared after a failed save too";
    }
    // A file that cannot be created.
    EXPECT_FALSE(jw.jwcsave(at("missing/plan.jwc"), store(), *cad, bar, pens));
}

// A drawing written and read back: texts, pens, layers, scales and
// settings as they were.
TEST_F(JwcWrite, DrawingReadsBack)
{
    cad->FPapa_No = 2;
    cad->FWriteGrupe_No = 4;
    cad->FWriteReiya_No = 9;
    cad->FGrupe_Scale[4] = 50;
    cad->FGrupe_Scale[7] = 0.5;
    cad->FMyMoziRetu[5].Haba = 45;
    cad->FMyMoziRetu[5].takasa = 50;
    cad->FMyMoziRetu[5].Pitch = 3;
    bar.LGCheck[1] = LayerHidden;
    bar.LGCheck[2] = LayerDisplayOnly;
    bar.LCheck[4][3] = LayerDisplayOnly;
    bar.FR_ban[4] = 9;
    bar.read_hen();
    store().FRead_Check = bar.Read_Check;
    line(10, 20, 300, 400, 4, 5, 4, 9);
    arc(100, 100, 25, 30, 300, 15, 0.75, 2, 3, 7, 1);
    point(5, 6, 4, 15, 15);
    text(50, 60, QStringLiteral("一階平面図"), 5, 0, false, 4, 3);
    text(70, 80, QStringLiteral("縦"), 5, 270, true, 4, 3);
    cad->SunPo.Grd_x = 910;
    cad->SunPo.Grd_y = 455;
    jw.RyGrid_x = 910;
    jw.RyGrid_y = 455;
    jw.RyGrid_kx = 5;
    const std::vector<Rdata> before(store().Fdata.begin(), store().Fdata.end());
    const QStringList strings = store().FStrList;

    ASSERT_TRUE(jw.jwcsave(at("plan.jwc"), store(), *cad, bar, pens));
    TjwData reader;
    ASSERT_TRUE(reader.jwcopen(at("plan.jwc")));
    cad = std::make_unique<TcadBox>(registry, services, &host);
    LayerBarState bar2;
    reader.Sen_SenAdd(store(), false);
    reader.Str_setei(*cad, bar2);
    ASSERT_EQ(store().Fdata.Count(), 5);
    // The file holds lines, arcs, texts and points in that order.
    const size_t order[] = {0, 1, 3, 4, 2};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Rdata& a = before[order[i]];
        const Rdata& b = store().Fdata[i];
        EXPECT_EQ(a.ztyp, b.ztyp);
        EXPECT_EQ(a.col, b.col);
        EXPECT_EQ(a.glp, b.glp);
        EXPECT_EQ(a.lay, b.lay);
        if (a.ztyp == DrSen || a.ztyp == Dren) { // points and texts have no line type
            EXPECT_EQ(a.typ, b.typ);
        }
    }
    EXPECT_NEAR(store().Fdata[0].x2, 300, 1e-3);
    EXPECT_NEAR(store().Fdata[1].henpei, 0.75, 1e-4);
    EXPECT_NEAR(store().Fdata[1].katamuki, 15, 1e-4);
    EXPECT_NEAR(store().Fdata[1].syurokaku, 300, 1e-4);
    EXPECT_EQ(store().Fdata[3].y_t, 32);
    EXPECT_NEAR(store().Fdata[3].kakudo, 270, 1e-4);
    EXPECT_NEAR(store().Fdata[4].ty1, 6, 1e-4);
    EXPECT_EQ(store().FStrList, strings);
    EXPECT_EQ(cad->FPapa_No, 2);
    EXPECT_EQ(cad->FWriteGrupe_No, 4);
    EXPECT_EQ(cad->FWriteReiya_No, 9);
    EXPECT_DOUBLE_EQ(cad->FGrupe_Scale[4], 50);
    EXPECT_DOUBLE_EQ(cad->FGrupe_Scale[7], 0.5);
    EXPECT_EQ(cad->FMyMoziRetu[5].Haba, 45);
    EXPECT_EQ(cad->FMyMoziRetu[5].Pitch, 3);
    EXPECT_EQ(bar2.LGCheck[1], LayerHidden);
    EXPECT_EQ(bar2.LGCheck[2], LayerDisplayOnly);
    EXPECT_EQ(bar2.LCheck[4][3], LayerDisplayOnly);
    EXPECT_EQ(bar2.FR_ban[4], 9);
    EXPECT_DOUBLE_EQ(reader.RyGrid_x, 910);
    EXPECT_DOUBLE_EQ(reader.RyGrid_y, 455);
    EXPECT_NEAR(reader.RyGrid_kx, 5, 1e-3) << "three decimals in file units";
    EXPECT_EQ(reader.mozipen_no[0], 1);
    EXPECT_EQ(reader.mozipen_no[10], 5);
    EXPECT_EQ(model::ProgramWideRecords().FirstSeta.JwFile_Koment, "plan");
}

// A drawing goes to the file a piece at a time, its lines straight from the
// figures and the header that counts them written over its room afterwards:
// the file holds the same bytes as the image built in memory, when the
// header is still in the writer's buffer (a small drawing) and when it went
// to the file pieces before (one of several pieces).
TEST_F(JwcWrite, AFileWrittenInPiecesIsTheWholeImage)
{
    line(0, 0, 10, 0);
    arc(5, 5, 2, 0, 90);
    text(1, 1, QStringLiteral("通り1"), 3);
    point(2, 2);
    line(0, 0, 0, 10, 3);
    const QByteArray small = build();
    ASSERT_TRUE(jw.jwcsave(at("plan.jwc"), store(), *cad, bar, pens)) << jw.errorString().toStdString();
    EXPECT_TRUE(ReadFile(at("plan.jwc")) == small);

    for (int i = 0; i < 30000; ++i) {
        const double x = i % 400, y = i / 400.0;
        line(x, y, x + 7.5, y + 0.25, uint8_t(1 + i % 9), uint8_t(1 + i % 9), uint8_t(i % 16), uint8_t(i % 7));
        if (i % 3 == 0)
            arc(x, y, 1 + i % 5, 10, 200, 0, 1, 1, uint8_t(1 + i % 9));
        if (i % 5 == 0)
            text(x, y, QStringLiteral("通り%1").arg(i), uint8_t(1 + i % 10));
        if (i % 7 == 0)
            point(x, y);
    }
    const QByteArray image = build();
    ASSERT_GT(image.size(), 1 << 20) << "more than one piece";
    ASSERT_TRUE(jw.jwcsave(at("plan.jwc"), store(), *cad, bar, pens)) << jw.errorString().toStdString();
    EXPECT_TRUE(ReadFile(at("plan.jwc")) == image);
}

// A drawing whose lines alone fill more than a piece: the header that
// counts them is written over its room in a piece the file has already, the
// file written beside the walk holds the image built in memory. A file
// system that takes the first megabyte and refuses the rest fails the save
// with its words, leaves the previous file whole and no temporary file.
TEST_F(JwcWrite, ASaveOfManyPiecesIsTheImageAndAFailedOneKeepsThePreviousFile)
{
    for (int i = 0; i < 120000; ++i) {
        const double x = i % 500, y = i / 500.0;
        line(x, y, x + 2.5, y - 0.75, uint8_t(1 + i % 9), uint8_t(1 + i % 10), uint8_t(i % 16),
             uint8_t(i % 13));
        if (i % 11 == 0)
            text(x, y, QStringLiteral("壁%1").arg(i), uint8_t(1 + i % 10));
    }
    const QByteArray image = build();
    ASSERT_GT(image.size(), qsizetype(2) << 20) << "the lines alone fill two pieces";
    ASSERT_TRUE(jw.jwcsave(at("plan.jwc"), store(), *cad, bar, pens)) << jw.errorString().toStdString();
    EXPECT_TRUE(ReadFile(at("plan.jwc")) == image);

    const QByteArray previous("the previous plan");
    WriteFile(at("plan.jwc"), previous);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = rlim_t(1) << 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = jw.jwcsave(at("plan.jwc"), store(), *cad, bar, pens);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_FALSE(jw.errorString().isEmpty());
    EXPECT_TRUE(ReadFile(at("plan.jwc")) == previous);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plan.jwc")});
}

// The save's lines go straight from the figures to the file, their ends
// worked out two at a time; the image built in memory takes each value on
// its own. On random drawings of every figure kind (every pen, line type
// and flag word, ends far off, tiny and no number at all, long texts, every
// paper, auxiliary lines left out or not) the file holds the image's bytes.
TEST_F(JwcWrite, RandomDrawingsSaveTheImageBuiltInMemory)
{
    std::mt19937 rng(82);
    const auto pick = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    const auto chance = [&rng](double p) { return std::bernoulli_distribution(p)(rng); };
    const auto coordinate = [&]() -> double {
        static constexpr double edges[] = {
            0.0, -0.0, 1e300, -1e300, 3.4e38, 1e-300, 1e-45, 12345678.9, -9.87654321e9,
            std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
        if (chance(0.08))
            return edges[pick(0, int(std::size(edges)) - 1)];
        return std::uniform_real_distribution<double>(-5000, 5000)(rng);
    };
    const auto string = [&]() {
        QString s;
        const int n = chance(0.1) ? pick(200, 600) : pick(1, 12);
        for (int i = 0; i < n; ++i)
            s += chance(0.5) ? QChar(u'a' + pick(0, 25)) : QChar(u'壁' + pick(0, 40));
        return s;
    };
    static constexpr uint16_t flagWords[] = {0, Sflg2CurveA, Sflg2CurveB, Sflg2CurveC, Sflg2Jwc,
                                             Sflg2Generated, 1, 0xFFFF};
    static constexpr uint8_t papers[] = {0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14};
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        cad->DataAllclear();
        cad->FPapa_No = papers[pick(0, int(std::size(papers)) - 1)];
        KomandoSettei.hozyosen_del = chance(0.5);
        const int figures = round == 0 ? 70000 : pick(0, 400);
        for (int i = 0; i < figures; ++i) {
            const int kind = pick(0, 9);
            const uint8_t glp = uint8_t(pick(0, 15)), lay = uint8_t(pick(0, 15));
            if (kind < 6) {
                line(coordinate(), coordinate(), coordinate(), coordinate(), uint8_t(pick(1, 9)),
                     uint8_t(pick(1, 10)), glp, lay)
                    .sflg2 = flagWords[pick(0, int(std::size(flagWords)) - 1)];
            } else if (kind == 6) {
                arc(coordinate(), coordinate(), pick(1, 500), pick(0, 359), pick(0, 359),
                    pick(-180, 180), chance(0.5) ? 1 : 0.5, uint8_t(pick(1, 9)),
                    uint8_t(pick(1, 10)), glp, lay);
            } else if (kind == 7) {
                text(coordinate(), coordinate(), string(), uint8_t(pick(0, 12)), pick(0, 359),
                     chance(0.2), glp, lay);
            } else {
                point(coordinate(), coordinate(), uint8_t(pick(1, 10)), glp, lay);
            }
        }
        const QByteArray image = build();
        ASSERT_TRUE(jw.jwcsave(at("plan.jwc"), store(), *cad, bar, pens))
            << jw.errorString().toStdString();
        ASSERT_TRUE(ReadFile(at("plan.jwc")) == image);
    }
}

} // namespace jwc_writer_test
