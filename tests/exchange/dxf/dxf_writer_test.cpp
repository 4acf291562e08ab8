// The DXF writer: a golden file byte for byte, the conventions one case at a
// time, the numbers' text form, and an independent reader's view of a file.

#include "exchange/dxf/dxf_reader.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "kernel/format.h"
#include "model/store_fixtures.h"
#include "platform/text_file.h"
#include "support/test_data.h"

#include <QFileInfo>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace dxf_writer_test {

using namespace exchangetest;

namespace {

struct DxfWrite : CanvasTest {
    void SetUp() override
    {
        CanvasTest::SetUp();
        DxfSettei = RDxfSettei{};
        cad->FPapa_No = 3;
        cad->FWriteGrupe_No = 0;
        cad->FGrupe_Scale.fill(1);
        for (Rmoziretu2& st : cad->FMyMoziRetu) {
            st.Haba = 25;
            st.takasa = 30;
            st.Pitch = 0;
        }
    }
    std::unique_ptr<TDXF1> writer()
    {
        auto w = std::make_unique<TDXF1>(cad->FPapa_No, cad->FWriteGrupe_No, cad->FGrupe_Scale,
                                         store(), cad->FMyMoziRetu);
        w->DxfRead_Check = store().FRead_Check;
        w->Pen_color = cad->Pen_color;
        w->placement = cad->FDxfPlacement;
        w->layersKept = cad->FDxfLayers;
        return w;
    }
    // A vertical text whose base line runs straight down.
    void verticalText(double x, double y, const QString& s, uint8_t style, uint8_t glp = 0,
                      uint8_t lay = 0)
    {
        Rdata& t = text(x, y, s, style, 270, true, glp, lay);
        t.mx2 = x;
        t.my2 = y - 10;
    }
    // The written file's lines, as text.
    QStringList lines()
    {
        return platform::TextFile::SplitLines(
            platform::TextFile::Decode(writer()->Build(store().Fdata), platform::TextEncoding::Cp932));
    }
    // The lines of the entities section.
    QStringList entities()
    {
        const QStringList all = lines();
        const qsizetype from = all.indexOf(QStringLiteral("ENTITIES"));
        const qsizetype to = all.lastIndexOf(QStringLiteral("ENDSEC"));
        return all.mid(from + 1, to - 1 - (from + 1));
    }
    // The codes and values of the layer table's entry `name`.
    std::map<QString, QString> layerEntry(const QString& name)
    {
        const QStringList all = lines();
        std::map<QString, QString> e;
        for (qsizetype i = 0; i + 3 < all.size(); i += 2)
            if (all[i].trimmed() == "0" && all[i + 1] == "LAYER" && all[i + 2].trimmed() == "2" && all[i + 3] == name)
                for (qsizetype j = i + 2; j + 1 < all.size() && all[j].trimmed() != "0"; j += 2)
                    e.emplace(all[j].trimmed(), all[j + 1].trimmed());
        return e;
    }
    // The value after `code` in the header variable `name`.
    QString headerValue(const QString& name, const QString& code)
    {
        const QStringList all = lines();
        const qsizetype at = all.indexOf(name);
        for (qsizetype i = at + 1; i + 1 < all.size() && all[i] != QStringLiteral("  9"); i += 2)
            if (all[i] == code)
                return all[i + 1];
        return {};
    }
};

} // namespace

TEST(DxfNumbers, GeneralFormatOfTheExchangeFiles)
{
    const struct {
        double in;
        const char* out;
    } cases[] = {
        {0, "0"},
        {1189, "1189"},
        {4.3, "4.3"},
        {0.22, "0.22"},
        {-1, "-1"},
        {21000, "21000"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-005"},
        {-0.000025, "-2.5E-005"},
        {1.5e-300, "1.5E-300"},
        {2.5e20, "2.5E020"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E015"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {12.614, "12.614"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrG(c.in), QString::fromLatin1(c.out)) << c.in;
    EXPECT_EQ(FloatToStrG(NAN), "NAN");
}

// The writer keeps the text of the numbers it wrote lately: drawn from a
// small pool, the figures' numbers meet their kept texts, numbers whose
// places in the table clash, and 0 and -0 (two numbers of one text); each
// number's text is still its own.
TEST_F(DxfWrite, KeptNumberTextsAreEachNumbersOwn)
{
    std::mt19937_64 rng(82);
    std::vector<double> pool = {0.0, -0.0, 1.0, -1.0, 1e-5, 2.5e20, 1.0 / 3};
    std::uniform_real_distribution<double> u(-900, 900);
    while (pool.size() < 9000)
        pool.push_back(pool.size() % 3 == 0 ? std::round(u(rng)) : u(rng));
    std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
    std::vector<std::array<double, 4>> written;
    for (int i = 0; i < 20000; ++i) {
        // Each line shares ends with the line before it, now and then.
        std::array<double, 4> c = {pool[pick(rng)], pool[pick(rng)], pool[pick(rng)], pool[pick(rng)]};
        if (i % 4 != 0 && !written.empty()) {
            c[0] = written.back()[2];
            c[1] = written.back()[3];
        }
        line(c[0], c[1], c[2], c[3]);
        written.push_back(c);
    }
    const QStringList e = entities();
    size_t n = 0;
    for (qsizetype i = 0; i + 14 < e.size(); ++i) {
        if (e[i] != QStringLiteral("LINE"))
            continue;
        // LINE, its layer, line type and colour, then "10" and the values.
        const qsizetype at = i + 7;
        ASSERT_EQ(e[at], QStringLiteral("10"));
        const std::array<double, 4>& c = written.at(n);
        for (int k = 0; k < 4; ++k)
            ASSERT_EQ(e[at + 1 + 2 * k], FloatToStrG(c[size_t(k)])) << "line " << n << ", value " << k;
        ++n;
    }
    EXPECT_EQ(n, written.size());
}

// A drawing of every kind on two groups, written as the golden file holds
// it: the header with its code page, the three tables, and the entities (a
// vertical text, an arc across 0 degrees, an ellipse as 31 lines).
TEST_F(DxfWrite, GoldenFile)
{
    cad->FWriteGrupe_No = 1;
    cad->FGrupe_Scale[1] = 2;
    cad->FMyMoziRetu[3].Haba = 30;
    cad->FMyMoziRetu[3].takasa = 35;
    cad->FMyMoziRetu[3].Pitch = 5;
    cad->FMyMoziRetu[4].Haba = 50;
    cad->FMyMoziRetu[4].takasa = 50;
    line(0, 0, 100, 50, 1, 1, 0, 0);
    line(10.5, 20.25, -30, 0.125, 5, 6, 1, 3);
    arc(50, 50, 10, 0, 0, 0, 1, 2, 3, 1, 0);
    arc(60, 40, 12.5, 350, 20, 0, 1, 1, 4, 0, 15);
    arc(100, 100, 20, 0, 0, 30, 0.5, 3, 5, 1, 1);
    text(20, 30, QStringLiteral("平面図 A-1"), 3, 30, false, 0, 2);
    verticalText(150, 100, QStringLiteral("縦書き"), 4, 1, 2);
    point(5, 5, 2, 15, 15);
    const QString out = at("golden.dxf");
    const auto w = writer();
    ASSERT_TRUE(w->DataOut(out, store().Fdata)) << w->errorString().toStdString();
    EXPECT_EQ(w->LayKazu, 16);
    const QByteArray golden = ReadFile(test_support::TestData(QStringLiteral("dxf/golden_r12.dxf")));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_TRUE(ReadFile(out) == golden) << "written: " << out.toStdString();
}

// A file of many pieces, as the save hands it to its temporary file, is
// the image Build makes, figure for figure: kinds mixed across the pieces'
// ends, texts among them.
TEST_F(DxfWrite, AFileWrittenInPiecesIsTheWholeImage)
{
    for (int i = 0; i < 24000; ++i) {
        const double x = (i % 997) * 0.731, y = (i / 997) * 1.37;
        switch (i % 5) {
        case 0: arc(x, y, 1 + i % 7, i % 360, (i * 7) % 360, 0, 1, 1 + i % 9, 1 + i % 9); break;
        case 1: text(x, y, QStringLiteral("T%1 壁").arg(i), 1 + i % 10, i % 90); break;
        case 2: point(x, y, 1 + i % 9, i % 16, (i / 16) % 16); break;
        default: line(x, y, x + 3.25, y - 1.125, 1 + i % 9, 1 + i % 9, i % 16, (i / 7) % 16); break;
        }
    }
    const QByteArray image = writer()->Build(store().Fdata);
    ASSERT_GT(image.size(), 3 << 19) << "several pieces";
    ASSERT_TRUE(writer()->DataOut(at("pieces.dxf"), store().Fdata));
    EXPECT_TRUE(ReadFile(at("pieces.dxf")) == image);
}

// The conventions and settings, one drawing each.
TEST_F(DxfWrite, ConventionsAndSettings)
{
    {
        SCOPED_TRACE("paper 3 at scale 50");
        cad->FGrupe_Scale.fill(50);
        EXPECT_EQ(headerValue("$EXTMAX", " 10"), "21000");
        EXPECT_EQ(headerValue("$EXTMAX", " 20"), "14900");
        EXPECT_EQ(headerValue("$LTSCALE", " 40"), "50");
        EXPECT_EQ(headerValue("$EXTMIN", " 10"), "0");
        EXPECT_EQ(headerValue("$ACADVER", "  1"), "AC1009");
        EXPECT_EQ(headerValue("$DWGCODEPAGE", "  3"), "ANSI_932");
        cad->FGrupe_Scale.fill(1);
    }
    const struct {
        int paper;
        const char* w;
        const char* h;
    } papers[] = {{5, "594", "420"}, {6, "594", "420"}, {7, "594", "420"},   {2, "594", "420"},
                  {0, "1189", "841"}, {8, "1681", "1189"}, {11, "4756", "3364"}, {12, "10000", "7073"},
                  {13, "50000", "35366"}, {14, "100000", "70732"}};
    for (const auto& p : papers) {
        SCOPED_TRACE(p.paper);
        cad->FPapa_No = static_cast<uint8_t>(p.paper);
        EXPECT_EQ(headerValue("$EXTMAX", " 10"), p.w);
        EXPECT_EQ(headerValue("$EXTMAX", " 20"), p.h);
    }
    cad->FPapa_No = 3;

    {
        SCOPED_TRACE("layer, line type and colour of a line");
        line(1, 2, 3, 4, 5, 1, 3, 12);
        line(1, 2, 3, 4, 1, 10, 0, 0);
        line(1, 2, 3, 4, 1, 1, 0, 0);
        store().Fdata[2].typ = 0;
        EXPECT_EQ(entities().mid(0, 16),
                  (QStringList{"0", "LINE", "8", "3-12", "6", "CENTER1", "62", "4", "10", "1", "20",
                               "2", "11", "3", "21", "4"}));
        EXPECT_EQ(entities()[23], "7") << "pen 10";
        EXPECT_EQ(entities()[37], "COUNTINUOUS") << "line type 0";
        cad->DataAllclear();
    }
    {
        SCOPED_TRACE("every group at the write group's scale");
        cad->FWriteGrupe_No = 2;
        cad->FGrupe_Scale[0] = 1;
        cad->FGrupe_Scale[1] = 100;
        cad->FGrupe_Scale[2] = 20;
        line(1, 1, 2, 2, 1, 1, 0, 0);
        line(1, 1, 2, 2, 1, 1, 1, 0);
        const QStringList e = entities();
        EXPECT_EQ(e[9], "20");
        EXPECT_EQ(e[25], "20");
        cad->FWriteGrupe_No = 0;
        cad->FGrupe_Scale.fill(1);
        cad->DataAllclear();
    }
    {
        SCOPED_TRACE("arcs and circles");
        arc(0, 0, 5, 350, 20, 30);
        arc(0, 0, 5, 0, 360);
        arc(0, 0, 5, 10, 10.0005);
        arc(0, 0, 5, 0, 0, 0, 1.0005);
        arc(0, 0, 5, 0, 0, 0, 1.001);
        const QStringList e = entities();
        EXPECT_EQ(e.mid(0, 18), (QStringList{"0", "ARC", "8", "0-0", "6", "COUNTINUOUS", "62", "4",
                                             "10", "0", "20", "0", "40", "5", "50", "20", "51",
                                             "50"}));
        EXPECT_EQ(e[19], "CIRCLE") << "0 to 360";
        EXPECT_EQ(e[33], "CIRCLE") << "start and end within 0.001";
        EXPECT_EQ(e[47], "CIRCLE") << "flattening 1.0005";
        EXPECT_EQ(e.count("LINE"), 31) << "flattening 1.001";
        cad->DataAllclear();
    }
    {
        SCOPED_TRACE("texts");
        cad->FMyMoziRetu[2].Haba = 30;
        cad->FMyMoziRetu[2].takasa = 35;
        cad->FMyMoziRetu[2].Pitch = 5;
        cad->FMyMoziRetu[5].takasa = 0;
        cad->FMyMoziRetu[6].Haba = 50;
        // Each in the colour number of the first pen of its style's colour.
        cad->FMyMoziRetu[2].col = cad->Pen_color[4];
        cad->FMyMoziRetu[5].col = cad->Pen_color[5];
        cad->FMyMoziRetu[6].col = cad->Pen_color[3];
        text(1, 2, QStringLiteral("a^u2##5/5"), 2, 45);
        text(1, 2, QStringLiteral("b"), 5);
        verticalText(0, 0, QStringLiteral("縦"), 6);
        const QStringList e = entities();
        EXPECT_EQ(e.mid(0, 18), (QStringList{"  0", "TEXT", "  8", "0-0", " 62", "  2", " 10", "1",
                                             " 20", "2", " 40", "3.5", " 41", "1", " 50", "45", "  1",
                                             "a^u2##5/5"}));
        EXPECT_EQ(e[23], "  1") << "pen 5";
        EXPECT_EQ(e[31], "1") << "a style 0 high";
        EXPECT_EQ(e.mid(36, 18), (QStringList{"  0", "TEXT", "  8", "0-0", " 62", "  3", " 10",
                                              "2.5", " 20", "0", " 40", "3", " 41",
                                              "1.66666666666667", " 50", "0", "  1", "縦"}));
        EXPECT_EQ(e.mid(54), (QStringList{"  7", "TATEGAKI"}));
        cad->DataAllclear();
    }
    {
        SCOPED_TRACE("what is written of auxiliary lines, points and hidden layers");
        line(0, 0, 1, 1, 9);
        arc(0, 0, 1, 0, 0, 0, 1, 9);
        point(3, 4, 5, 0, 0, 9);
        line(0, 0, 1, 1, 1, 1, 2, 0);
        line(0, 0, 1, 1, 1, 1, 2, 1);
        store().FRead_Check[2][0] = LayerHidden;
        store().FRead_Check[2][1] = LayerDisplayOnly;
        QStringList e = entities();
        EXPECT_EQ(e.count("LINE") + e.count("CIRCLE"), 1);
        EXPECT_EQ(e.indexOf("2-0"), -1);
        EXPECT_NE(e.indexOf("2-1"), -1);
        EXPECT_EQ(e.mid(0, 12), (QStringList{"  0", "POINT", "  8", "0-0", "  6", "COUNTINUOUS",
                                             " 62", "  1", " 10", "3", " 20", "4"}));
        DxfSettei.out1 = true;
        DxfSettei.out2 = true;
        DxfSettei.out3 = 1;
        cad->FGrupe_Scale.fill(10);
        e = entities();
        EXPECT_EQ(e.count("LINE"), 3);
        EXPECT_EQ(e.count("CIRCLE"), 2);
        const qsizetype pointAt = e.indexOf(QStringLiteral("30"));
        EXPECT_EQ(e.mid(pointAt - 8, 13),
                  (QStringList{"CIRCLE", "  8", "0-0", "  6", "COUNTINUOUS", " 62", "  1", " 10",
                               "30", " 20", "40", " 40", "2.2"}));
        DxfSettei = RDxfSettei{};
        cad->DataAllclear();
    }
}

TEST_F(DxfWrite, EmptyDrawingAndFailedWrites)
{
    const QStringList all = lines();
    EXPECT_EQ(all.mid(all.size() - 8),
              (QStringList{"0", "SECTION", "2", "ENTITIES", "0", "ENDSEC", "0", "EOF"}));
    EXPECT_EQ(all.count("SECTION"), 3);

    // A file that cannot be written says why; what stood there stays.
    const auto w = writer();
    EXPECT_FALSE(w->DataOut(at("missing/plan.dxf"), store().Fdata));
    EXPECT_FALSE(w->errorString().isEmpty());
    QDir(dir.path()).mkdir(QStringLiteral("plan.dxf"));
    EXPECT_FALSE(w->DataOut(at("plan.dxf"), store().Fdata));
    EXPECT_TRUE(QFileInfo(at("plan.dxf")).isDir());
}

// Debian's python3-ezdxf, an independent reader, loads what we write.
TEST_F(DxfWrite, IndependentReaderLoadsTheFile)
{
    const QString python = PythonWithEzdxf();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 with ezdxf (Debian's python3-ezdxf) is not installed";
    cad->FGrupe_Scale.fill(50);
    line(0, 0, 100, 50, 5, 1, 0, 0);
    line(1, 1, 2, 2, 1, 3, 3, 12);
    arc(50, 50, 10, 0, 0, 0, 1, 1, 2, 15, 15);
    arc(60, 40, 12.5, 350, 20, 0, 1, 1, 4, 2, 1);
    text(20, 30, QStringLiteral("平面図　Ａ－１"), 3, 30, false, 4, 5);
    verticalText(150, 100, QStringLiteral("縦書き"), 4, 1, 2);
    point(5, 5, 2, 7, 7);
    const QString file = at("plan.dxf");
    ASSERT_TRUE(writer()->DataOut(file, store().Fdata));
    const QString script = QStringLiteral(R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print(doc.dxfversion)
print(doc.encoding)
for e in doc.modelspace():
    t = e.dxf.text if e.dxftype() == "TEXT" else ""
    print(e.dxftype(), e.dxf.layer, t)
)");
    const QStringList out = ScriptLines(python, script, file);
    EXPECT_EQ(out, (QStringList{"AC1009", "cp932", "LINE 0-0 ", "LINE 3-12 ", "CIRCLE 15-15 ",
                                "ARC 2-1 ", QStringLiteral("TEXT 4-5 平面図　Ａ－１"),
                                QStringLiteral("TEXT 1-2 縦書き"), "POINT 7-7 "}));
}

// Read by the independent reader, each text carries the colour number of
// the colour the program shows it in: that of a line drawn in the pen of
// that colour beside it (the layers are all of colour 7).
TEST_F(DxfWrite, IndependentReaderSeesTheTextsColours)
{
    const QString python = PythonWithEzdxf();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 with ezdxf (Debian's python3-ezdxf) is not installed";
    ProgramPens(*cad);
    // Style, the pen of its colour, and the text's own pen field.
    const struct {
        uint8_t style, pen, col;
    } texts[] = {{5, 3, 5}, {1, 1, 1}, {2, 2, 2}, {4, 7, 7}, {6, 9, 6}};
    for (const auto& t : texts) {
        cad->FMyMoziRetu[t.style].col = cad->Pen_color[t.pen];
        const double y = 10 * double(&t - texts);
        text(0, y, QStringLiteral("文字%1").arg(t.style), t.style).col = t.col;
        line(0, y, 50, y, 1, t.pen);
    }
    verticalText(100, 100, QStringLiteral("縦"), 5);
    line(0, 0, 1, 1, 1, 3);
    const QString file = at("colours.dxf");
    ASSERT_TRUE(writer()->DataOut(file, store().Fdata));
    const QString script = QStringLiteral(R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    c = e.dxf.color
    if c == 256:
        c = doc.layers.get(e.dxf.layer).color
    print(e.dxftype(), c)
)");
    const QStringList out = ScriptLines(python, script, file);
    ASSERT_EQ(out.size(), 2 * qsizetype(std::size(texts)) + 2);
    for (qsizetype i = 0; i + 1 < out.size(); i += 2) {
        SCOPED_TRACE(i);
        const QStringList text = out[i].split(u' '), beside = out[i + 1].split(u' ');
        EXPECT_EQ(text[0], "TEXT");
        EXPECT_EQ(beside[0], "LINE");
        EXPECT_EQ(text[1], beside[1]) << "the colour of its pen";
    }
}

// A character that code page 932 cannot hold is written as "\\U+" and its
// code point, not as "?", one beyond the sixteen-bit range as the two codes
// of its UTF-16 pair ("\\U+D840\\U+DC0B"), as readers of the format's four
// digits read it, and the save names them, the pair as its one character;
// all come back on reading, the usual stand-ins stay as they were.
TEST_F(DxfWrite, CharactersBeyondCodePage932)
{
    const QString western = QStringLiteral("Ünïcödé");
    const QString beyond = QStringLiteral("\U0002000B?");
    const QString standIn = QStringLiteral("1−2");
    text(10, 10, western, 1);
    text(10, 20, beyond, 1);
    text(10, 30, standIn, 1);
    text(10, 40, QStringLiteral("平面図"), 1);
    const QStringList e = entities();
    EXPECT_TRUE(e.contains(QStringLiteral("\\U+00DCn\\U+00EFc\\U+00F6d\\U+00E9")));
    EXPECT_TRUE(e.contains(QStringLiteral("\\U+D840\\U+DC0B?"))) << "the two halves of its pair";
    EXPECT_TRUE(e.contains(QStringLiteral("1－2"))) << "a minus sign as the full-width one, as before";
    EXPECT_TRUE(e.contains(QStringLiteral("平面図")));

    // The save names what it wrote as codes, each character once.
    std::unique_ptr<TDXF1> w = writer();
    ASSERT_TRUE(w->DataOut(at("plan.dxf"), store().Fdata));
    EXPECT_EQ(w->leftOut().lines().join(" / "), QStringLiteral("コードページ932にない文字（\\U+の符号で書き出し）: Ü ï ö é \U0002000B"));
    cad->DataAllclear();
    TDXFin1 in(cad->FMyMoziRetu);
    ASSERT_TRUE(in.Datain(at("plan.dxf"), *cad, cad->FPapa_No));
    QStringList back;
    for (const Rdata& d : store().Fdata)
        back << store().FStrList.at(d.s);
    EXPECT_EQ(back.at(0), western);
    EXPECT_EQ(back.at(1), beyond);
    EXPECT_EQ(back.at(2), QStringLiteral("1－2"));
    EXPECT_EQ(back.at(3), QStringLiteral("平面図"));
}

// A diameter mark, typed as φ, read from "%%c" or as one of the marks other
// writers put for it, goes out as the format's code "%%c", which every reader
// shows as the mark; this one reads it back as the diameter sign.
TEST_F(DxfWrite, DiameterMarksAsTheFormatsCode)
{
    text(10, 10, QStringLiteral(u"\u03C62000"), 1);
    text(10, 20, QStringLiteral(u"\u2300" "300 \u2205" "25 \u00D8" "12"), 1);
    text(10, 30, QStringLiteral(u"H-300\u00D7300 \u00F8"), 1);
    const QStringList e = entities();
    EXPECT_TRUE(e.contains(QStringLiteral("%%c2000"))) << e.join('|').toStdString();
    EXPECT_TRUE(e.contains(QStringLiteral("%%c300 %%c25 %%c12")));
    EXPECT_TRUE(e.contains(QStringLiteral(u"H-300\u00D7300 \\U+00F8"))) << "no mark";

    ASSERT_TRUE(writer()->DataOut(at("marks.dxf"), store().Fdata));
    cad->DataAllclear();
    TDXFin1 in(cad->FMyMoziRetu);
    ASSERT_TRUE(in.Datain(at("marks.dxf"), *cad, cad->FPapa_No));
    EXPECT_EQ(textStrings(), (QStringList{QStringLiteral(u"\u23002000"),
                                          QStringLiteral(u"\u2300" "300 \u2300" "25 \u2300" "12"),
                                          QStringLiteral(u"H-300\u00D7300 \u00F8")}));
}

// A placement puts each coordinate at (paper × scale + origin) / unit and
// each length at paper × scale / unit, the header's extents with them, and
// names the units when it has their code. Paper 3 (420 × 298) at 1/50: a
// line from (1, 2) to (3, 4), a circle at (10, 20) of radius 6, a text of
// style 1 (3 mm high) at (1, 2) and a point at (3, 4), worked by hand.
TEST_F(DxfWrite, PlacementOfADrawingReadFromAFile)
{
    cad->FGrupe_Scale.fill(50);
    line(1, 2, 3, 4);
    arc(10, 20, 6, 0, 0);
    text(1, 2, QStringLiteral("a"), 1);
    point(3, 4);
    const struct {
        const char* name;
        DxfPlacement placement;
        QStringList line, circle, height, point, extMin, extMax, ltScale, insUnits;
    } cases[] = {
        {"the program's own", {}, {"50", "100", "150", "200"}, {"500", "1000", "300"}, {"150"},
         {"150", "200"}, {"0", "0"}, {"21000", "14900"}, {"50"}, {}},
        {"millimetres from (-866, -3000)", {-866, -3000, 1, 0}, {"-816", "-2900", "-716", "-2800"},
         {"-366", "-2000", "300"}, {"150"}, {"-716", "-2800"}, {"-866", "-3000"}, {"20134", "11900"},
         {"50"}, {}},
        {"centimetres from (-866, -3000), named", {-8660, -30000, 10, 5}, {"-861", "-2990", "-851", "-2980"},
         {"-816", "-2900", "30"}, {"15"}, {"-851", "-2980"}, {"-866", "-3000"}, {"1234", "-1510"},
         {"5"}, {"5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cad->FDxfPlacement = c.placement;
        const QByteArray file = writer()->Build(store().Fdata);
        auto values = [](const std::map<QString, QString>& e, std::initializer_list<const char*> codes) {
            QStringList v;
            for (const char* code : codes)
                v << (e.count(QLatin1String(code)) ? e.at(QLatin1String(code)) : QStringLiteral("none"));
            return v;
        };
        EXPECT_EQ(values(FirstDxfEntity(file, "LINE"), {"10", "20", "11", "21"}), c.line);
        EXPECT_EQ(values(FirstDxfEntity(file, "CIRCLE"), {"10", "20", "40"}), c.circle);
        EXPECT_EQ(values(FirstDxfEntity(file, "TEXT"), {"40"}), c.height);
        EXPECT_EQ(values(FirstDxfEntity(file, "POINT"), {"10", "20"}), c.point);
        EXPECT_EQ((QStringList{headerValue("$EXTMIN", " 10"), headerValue("$EXTMIN", " 20")}), c.extMin);
        EXPECT_EQ((QStringList{headerValue("$EXTMAX", " 10"), headerValue("$EXTMAX", " 20")}), c.extMax);
        EXPECT_EQ(QStringList{headerValue("$LTSCALE", " 40")}, c.ltScale);
        const QString units = headerValue("$INSUNITS", " 70").trimmed();
        EXPECT_EQ(units.isEmpty() ? QStringList{} : QStringList{units}, c.insUnits);
    }
}

// A partner's drawing that does not start at the origin, opened and saved
// back, lies where it lay in the file it came in: the independent reader
// finds the column circle at (10000, 0) of radius 300 and the grid line
// from (-866, -3000) to (10866, -3000), within a hundredth, and the extents
// the drawing was placed by. Read again, the file saved is placed as the
// first was, and saved again it is the same file.
TEST_F(DxfWrite, PartnersDrawingGoesBackWhereItLay)
{
    const QString python = PythonWithEzdxf();
    const struct {
        const char* fixture;
        double minX, minY;
    } cases[] = {
        {"ezdxf_r2000_saved_back.dxf", -866, -3000},         // placed by what its figures cover
        {"ezdxf_r2000_saved_back_extents.dxf", -2000, -4000}, // by the header's extents
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        TDXFin1 in(cad->FMyMoziRetu);
        ASSERT_TRUE(in.Datain(test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(c.fixture), *cad,
                              cad->FPapa_No));
        EXPECT_EQ(cad->FDxfPlacement, (DxfPlacement{c.minX, c.minY, 1, 4})) << "the file's millimetres";
        const double k = cad->FGrupe_Scale[0];
        const QString back = at("back.dxf");
        ASSERT_TRUE(writer()->DataOut(back, store().Fdata));
        const QByteArray saved = ReadFile(back);

        TDXFin1 again(cad->FMyMoziRetu);
        ASSERT_TRUE(again.Datain(back, *cad, cad->FPapa_No));
        EXPECT_EQ(cad->FDxfPlacement, (DxfPlacement{c.minX, c.minY, 1, 4})) << "the file's millimetres";
        EXPECT_EQ(cad->FGrupe_Scale[0], k);
        EXPECT_TRUE(writer()->Build(store().Fdata) == saved);

        if (python.isEmpty())
            continue;
        const QString script = QStringLiteral(R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("EXTMIN %.6f %.6f" % tuple(doc.header["$EXTMIN"])[:2])
for e in doc.modelspace():
    if e.dxftype() == "CIRCLE":
        print("CIRCLE %.6f %.6f %.6f" % (e.dxf.center.x, e.dxf.center.y, e.dxf.radius))
    elif e.dxftype() == "LINE":
        print("LINE %.6f %.6f %.6f %.6f" % (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y))
)");
        const QStringList out = ScriptLines(python, script, back);
        const auto numbers = [&](const QString& kind) {
            std::vector<double> v;
            for (const QString& l : out)
                if (l.startsWith(kind + u' ')) {
                    for (const QString& n : l.split(u' ').mid(1))
                        v.push_back(n.toDouble());
                    break;
                }
            return v;
        };
        const auto near = [](const std::vector<double>& got, const std::vector<double>& want) {
            if (got.size() != want.size())
                return false;
            for (size_t i = 0; i < got.size(); ++i)
                if (!(std::fabs(got[i] - want[i]) <= 0.01))
                    return false;
            return true;
        };
        EXPECT_TRUE(near(numbers("EXTMIN"), {c.minX, c.minY})) << out.join('|').toStdString();
        EXPECT_TRUE(near(numbers("CIRCLE"), {10000, 0, 300})) << out.join('|').toStdString();
        EXPECT_TRUE(near(numbers("LINE"), {-866, -3000, 10866, -3000})) << out.join('|').toStdString();
    }
}

// A drawing read from a DXF file goes back whole, whatever the output
// setting of what is shown says: the figures of its hidden layers are
// written on them, each layer frozen (flag 1) or switched off (a negative
// colour) as the file had it, or switched off where it was hidden here
// since; a layer shown, display only or shown since it came is written
// shown. Nothing is left out, so nothing is told.
TEST_F(DxfWrite, APartnersHiddenLayersGoBackHidden)
{
    const struct {
        uint8_t lay, state;
        bool off, frozen;
        const char *colour, *flags;
    } layers[] = {
        {0, LayerEditable, false, false, "7", "64"},
        {1, LayerHidden, true, false, "-7", "64"},   // came switched off
        {2, LayerHidden, false, true, "7", "65"},    // came frozen
        {3, LayerHidden, true, true, "-7", "65"},    // came both
        {4, LayerHidden, false, false, "-7", "64"},  // hidden here since
        {5, LayerEditable, true, false, "7", "64"},  // came off, shown since
        {6, LayerDisplayOnly, false, false, "7", "64"},
    };
    cad->FDxfLayers.fromDxf = true;
    for (const auto& l : layers) {
        line(0, l.lay, 10, l.lay, 1, 1, 2, l.lay);
        store().FRead_Check[2][l.lay] = l.state;
        cad->FDxfLayers.off[size_t(2 * 16 + l.lay)] = l.off;
        cad->FDxfLayers.frozen[size_t(2 * 16 + l.lay)] = l.frozen;
    }
    const QStringList e = entities();
    EXPECT_EQ(e.count("LINE"), qsizetype(std::size(layers)));
    for (const auto& l : layers) {
        const QString name = QStringLiteral("2-%1").arg(l.lay);
        SCOPED_TRACE(name.toStdString());
        EXPECT_NE(e.indexOf(name), -1) << "its line is written";
        const std::map<QString, QString> entry = layerEntry(name);
        ASSERT_TRUE(entry.count("62") && entry.count("70"));
        EXPECT_EQ(entry.at("62"), l.colour);
        EXPECT_EQ(entry.at("70"), l.flags);
    }
    EXPECT_EQ(layerEntry("2-7").at("62"), "7") << "a layer of no figure, shown";
    const std::unique_ptr<TDXF1> w = writer();
    w->Build(store().Fdata);
    EXPECT_TRUE(w->leftOut().empty()) << w->leftOut().lines().join(" / ").toStdString();

    // Read back, the layers are hidden as they were written, each in the
    // pen of its colour, and a save of that gives them back the same.
    TDXFin1 in(cad->FMyMoziRetu);
    ASSERT_TRUE(in.Parse(w->Build(store().Fdata), cad->FPapa_No));
    for (const auto& l : layers) {
        SCOPED_TRACE(int(l.lay));
        const bool hidden = l.state == LayerHidden;
        const dxf::Rgaso& entry = in.layers.at(size_t(2 * 16 + l.lay + 1));
        EXPECT_EQ(entry.frozen, hidden && l.frozen);
        EXPECT_EQ(entry.off, hidden && (l.off || !l.frozen));
        EXPECT_EQ(entry.Gcol, 2) << "colour 7";
        EXPECT_EQ(in.layerStates[2][l.lay], hidden ? LayerHidden : LayerEditable);
    }
}

// The program's own drawing, with the output setting at what is shown (the
// default), leaves out the figures of its hidden layers and, without the
// setting that saves them, its auxiliary lines (lines, circles and arcs),
// and says how many, of which layers, by the names they are written under;
// told to write every figure and the auxiliary lines, it leaves out none.
TEST_F(DxfWrite, WhatADrawingsSaveLeavesOutIsTold)
{
    line(0, 0, 10, 0, 1, 1, 2, 3);
    line(0, 1, 10, 1, 1, 1, 2, 3);
    arc(5, 5, 1, 0, 0, 0, 1, 1, 1, 0, 5);
    line(0, 2, 10, 2, 9);
    arc(5, 5, 2, 0, 90, 0, 1, 9);
    point(1, 1, 1, 2, 3);
    line(0, 3, 10, 3);
    store().FRead_Check[2][3] = LayerHidden;
    store().FRead_Check[0][5] = LayerHidden;
    store().FRead_Check[0][6] = LayerHidden; // no figure
    model::ProgramWideRecords().Names.setLayerName(2, 3, QStringLiteral("壁"));
    const auto note = [this] {
        const std::unique_ptr<TDXF1> w = writer();
        for (int i = 0; i < 256; ++i)
            w->LayerNames[size_t(i)] = model::ProgramWideRecords().Names.layerName(i / 16, i % 16);
        const QStringList e = platform::TextFile::SplitLines(
            platform::TextFile::Decode(w->Build(store().Fdata), platform::TextEncoding::Cp932));
        return std::pair{w->leftOut().lines().join(QStringLiteral(" / ")), e.count("LINE") + e.count("CIRCLE") + e.count("ARC") + e.count("POINT")};
    };
    EXPECT_EQ(note(), std::pair(QStringLiteral("書き出さなかった図形: 非表示レイヤー「0-5」1個, 「壁」3個 / "
                                               "書き出さなかった図形: 補助線 2個"),
                                qsizetype(1)));
    DxfSettei.out1 = true;
    EXPECT_EQ(note(), std::pair(QStringLiteral("書き出さなかった図形: 非表示レイヤー「0-5」1個, 「壁」3個"),
                                qsizetype(3)));
    DxfSettei.out3 = 1;
    EXPECT_EQ(note(), std::pair(QString(), qsizetype(7)));

    // However many layers are hidden, the note names a few of them and
    // counts the rest.
    DxfSettei = RDxfSettei{};
    cad->DataAllclear();
    for (int g = 0; g < 16; ++g) {
        line(0, g, 10, g, 1, 1, uint8_t(g), 0);
        store().FRead_Check[g][0] = LayerHidden;
    }
    QStringList named;
    for (int g = 0; g < 10; ++g)
        named << QStringLiteral("「%1-0」1個").arg(g);
    EXPECT_EQ(note().first, QStringLiteral("書き出さなかった図形: 非表示レイヤー") + named.join(", ") +
                                QStringLiteral(", ほか6 6個"));
}

// A partner's plan in millimetres, surveyed where it lies (its corner at
// (31415.926, 27182.818)), read on A2 with printer margins of 10 mm, saved, read
// and saved again, as an office returns a drawing it edits: the scale stays
// 1/70 (28 m over the 400 mm of the printable height) and every save after
// the first is the first again, figure for figure; the texts of height 200
// show at 2.9 mm on the paper (200 / 70 = 2.857, to the nearest tenth) and
// go out at their own 200 in the file.
TEST_F(DxfWrite, APartnersPlanSavedBackAgainAndAgainIsTheSame)
{
    cad->FPapa_No = 2;
    QString from = test_support::TestData(QStringLiteral("dxf/ezdxf_r2000_plan_saved_again.dxf"));
    std::vector<QByteArray> saves;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        TDXFin1 in(cad->FMyMoziRetu);
        in.margins = {10, 10, 10, 10};
        ASSERT_TRUE(in.Datain(from, *cad, cad->FPapa_No));
        EXPECT_EQ(cad->FGrupe_Scale[0], 70);
        EXPECT_EQ(of(DrSen).size(), 81u + 57u);
        ASSERT_EQ(of(DrMozi).size(), 30u);
        for (const Rdata& t : of(DrMozi))
            EXPECT_EQ(cad->FMyMoziRetu[t.no].takasa, 29);
        from = at(QStringLiteral("back%1.dxf").arg(round));
        ASSERT_TRUE(writer()->DataOut(from, store().Fdata));
        saves.push_back(ReadFile(from));
        EXPECT_EQ(FirstDxfEntity(saves.back(), "TEXT").at("40"), "200");
    }
    EXPECT_TRUE(saves[2] == saves[1]);
    EXPECT_TRUE(saves[3] == saves[1]);
    // The first save against the second: the same numbers within a
    // millionth of a millimetre.
    const QStringList first = QString::fromLatin1(saves[0]).split("\r\n"), second = QString::fromLatin1(saves[1]).split("\r\n");
    ASSERT_EQ(first.size(), second.size());
    for (qsizetype i = 0; i < first.size(); ++i) {
        bool a = false, b = false;
        const double x = first[i].toDouble(&a), y = second[i].toDouble(&b);
        if (a && b)
            EXPECT_NEAR(x, y, 1e-6) << "line " << i;
        else
            EXPECT_EQ(first[i], second[i]) << "line " << i;
    }
}

// A surveyor's site drawn in metres goes back in metres: saved as DXF, the
// file names metres again, its extents start at the origin, and read back
// the site lies where it lay, at the same scale.
TEST_F(DxfWrite, ASiteInMetresGoesBackInMetres)
{
    TDXFin1 in(cad->FMyMoziRetu);
    ASSERT_TRUE(in.Datain(test_support::TestData(QStringLiteral("dxf/ezdxf_r2000_site_metres.dxf")), *cad,
                          cad->FPapa_No));
    EXPECT_EQ(cad->FDxfPlacement, (DxfPlacement{0, 0, 1000, 6}));
    std::vector<Rdata> lines;
    for (const Rdata& d : store().Fdata)
        if (d.ztyp == DrSen)
            lines.push_back(d);
    ASSERT_EQ(lines.size(), 4u);
    const QString back = at("back.dxf");
    ASSERT_TRUE(writer()->DataOut(back, store().Fdata));
    TDXFin1 again(cad->FMyMoziRetu);
    ASSERT_TRUE(again.Parse(ReadFile(back), cad->FPapa_No)) << again.errorString().toStdString();
    EXPECT_EQ(again.insUnits, 6);
    EXPECT_EQ(again.k, cad->FGrupe_Scale[0]);
    EXPECT_NEAR(again.minX, 0, 1e-9);
    EXPECT_NEAR(again.minY, 0, 1e-9);
    size_t i = 0;
    for (const Rdata& d : again.figures) {
        if (d.ztyp != DrSen || i >= lines.size())
            continue;
        EXPECT_NEAR(d.x1, lines[i].x1, 1e-9);
        EXPECT_NEAR(d.y1, lines[i].y1, 1e-9);
        EXPECT_NEAR(d.x2, lines[i].x2, 1e-9);
        EXPECT_NEAR(d.y2, lines[i].y2, 1e-9);
        ++i;
    }
    EXPECT_EQ(i, lines.size());
}

// Our own file, read back, keeps the program's placement: saved again it is
// the same file.
TEST_F(DxfWrite, OwnFileReadBackKeepsItsPlace)
{
    cad->FGrupe_Scale.fill(50);
    line(1, 2, 300, 200);
    arc(10, 20, 6, 0, 0);
    text(100, 50, QStringLiteral("平面図"), 1);
    const QString file = at("own.dxf");
    ASSERT_TRUE(writer()->DataOut(file, store().Fdata));
    cad->DataAllclear();
    TDXFin1 in(cad->FMyMoziRetu);
    ASSERT_TRUE(in.Datain(file, *cad, cad->FPapa_No));
    EXPECT_EQ(cad->FDxfPlacement, DxfPlacement{});
    EXPECT_EQ(cad->FGrupe_Scale[0], 50);
    EXPECT_TRUE(writer()->Build(store().Fdata) == ReadFile(file));
}

// No value that is no finite number is ever written: a figure with one, as
// it stands or at the write group's scale, is left out; a scale that makes
// the paper's size no number writes no file.
TEST_F(DxfWrite, OnlyFiniteNumbers)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    line(0, 0, 10, 10);
    line(0, nan, 10, 10);
    line(0, 0, inf, 10);
    arc(0, 0, nan, 0, 0);
    arc(0, 0, 5, 0, nan);
    arc(inf, 0, 5, 0, 90, 0, 0.5);
    arc(0, 0, 5, 0, 90, 0, 0.5);
    text(nan, 1, QStringLiteral("t"), 1);
    text(1, 1, QStringLiteral("turned"), 1).kakudo = inf;
    point(-inf, 0);
    point(1e300, 1e300);
    // A triangle, one with a corner of no number, and a quadrilateral whose
    // last corner lies beyond a double at the scale: both its halves go.
    const auto solid = [&](double x1, double y1, double x2, double y2, double x3, double y3, uint8_t half) {
        Rdata d = storetest::Solid(x1, y1, x2, y2, x3, y3, 1);
        d.pflg1 = half;
        store().Filedata_add(d);
    };
    solid(0, 0, 10, 0, 5, 5, 0);
    solid(0, nan, 10, 0, 5, 5, 0);
    solid(0, 0, 10, 0, 10, 10, SolidFirstHalf);
    solid(10, 0, 10, 10, 1e300, 10, SolidSecondHalf);
    cad->FGrupe_Scale.fill(1e10);
    const auto w = writer();
    const QByteArray file = w->Build(store().Fdata);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_FALSE(file.toUpper().contains("NAN"));
    EXPECT_FALSE(file.toUpper().contains("INF"));
    const QStringList e = entities();
    EXPECT_EQ(e.count("LINE"), 1 + 31) << "the finite line and the finite ellipse";
    EXPECT_EQ(e.count("ARC") + e.count("CIRCLE") + e.count("TEXT") + e.count("POINT"), 0)
        << "1e300 at scale 1e10 is beyond a double";
    EXPECT_EQ(e.count("SOLID"), 1) << "the finite triangle";

    cad->FGrupe_Scale.fill(1e306);
    EXPECT_TRUE(writer()->Build(store().Fdata).isEmpty()) << "the paper beyond a double";
    cad->FGrupe_Scale.fill(nan);
    const auto bad = writer();
    EXPECT_FALSE(bad->DataOut(at("plan.dxf"), store().Fdata));
    EXPECT_EQ(bad->errorString(), QStringLiteral("書き込みグループの縮尺が正しくないため、DXFファイルを書けません。"));
    EXPECT_FALSE(QFileInfo::exists(at("plan.dxf")));
}

} // namespace dxf_writer_test
