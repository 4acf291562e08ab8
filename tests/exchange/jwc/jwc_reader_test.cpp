// Reading JWC files made byte by byte: records into the store, settings into
// the canvas and the bar, the format's remaps, pictures, and the files that
// are refused whole.

#include "exchange/jwc/jwc_data.h"
#include "exchange/jww/jww_drawing.h"
#include "exchange/jww/jww_file.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "model/program_records.h"

#include <QImage>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

namespace jwc_reader_test {

using namespace exchangetest;

namespace {

// Dividing a file coordinate by this gives millimetres, so 259 units come out as 210 mm and a
// picture 100 units wide as about 81.08 mm.
constexpr float kUnit = 518.0f / 420.0f; // file units per mm on A3 with window_haba 518

// One reader serves a whole test and keeps its state from one open to the next. The test of
// damaged files depends on this: it checks that a refusal leaves behind what the good file before
// it had set.
struct JwcRead : CanvasTest {
    TjwData jw;

    // Empties the canvas first, so a second open in the same test does not add to the figures of
    // the first. The reader itself is not cleared here; tests that open several files call
    // jw.Clear() where it matters.
    bool open(const JwcBuilder& b, const QString& name = QStringLiteral("plan.jwc"))
    {
        cad->DataAllclear();
        WriteFile(at(name), b.bytes());
        return jw.jwcopen(at(name));
    }
    // The whole open of the main window's order.
    bool openAndApply(const JwcBuilder& b)
    {
        // A refused file ends here, so neither figures nor settings of a half-read file are
        // applied.
        if (!open(b))
            return false;
        // Clear has to come last, because it empties the figure lists that Sen_SenAdd turns into
        // stored figures. Plain values such as paper_size and Openfilename outlive it.
        jw.Sen_SenAdd(store(), false);
        jw.Str_setei(*cad, bar);
        jw.Clear();
        return true;
    }
};

// Reads a 4-byte single out of the dimension settings image. The offset counts bytes, and at + 3
// must still lie within the image, as nothing checks it here.
float SingleAt(const model::SunpoSetImage& img, int at)
{
    // The bytes are put together lowest first, whatever the byte order of the machine: 00 00 80 3F
    // become 0x3F800000, which is 1.0f.
    uint32_t bits = 0;
    for (int k = 0; k < 4; ++k)
        bits |= uint32_t(img[size_t(at + k)]) << (8 * k);
    // Copying the bits gives the float without a pointer cast, which would break the aliasing
    // rules.
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

} // namespace

TEST_F(JwcRead, RecordsAndSettingsOfASoundFile)
{
    JwcBuilder b;
    b.kreiyaNo = 0x25; // group 2, layer 5
    // The seventh value packs the group into the high four bits and the layer into the low four:
    // 0x3C is group 3, layer 12, and a bare 5 is group 0, layer 5. The end point 259, 518 must
    // come back as 210, 420 mm.
    b.lines = {{0, 0, 259, 259 * 2, 5, 3, 0x3C, 7, 4096}, {10, 10, 20, 20, 2, 4, 5, 0, 0}};
    // Radius 51.8 units is 42 mm, flatness is stored in ten-thousandths (5000 is 0.5), and angles
    // in 65536ths of a degree. Whole turns are taken out on reading: 360 degrees becomes 0 and -30
    // becomes 330.
    b.arcs = {{518, 259, 51.8f, 5000, 360 * 65536, 90 * 65536, -30 * 65536, 3, 2, 0x11, 1, 2, 3}};
    // A text has no angle of its own among the values checked here: it runs from 0, 0 to 0, 259,
    // straight up, and so must read as 90 degrees.
    b.texts = {{0, 0, 0, 259, 0, 3, 0x21, 32, 9}};
    // Strings are matched to texts by their order alone, so this list needs one entry for each
    // text.
    b.strings = {QStringLiteral("縦書き")};
    b.points = {{259, 0, 0xFF, 6, 4, 5}};
    b.scales[2] = 50;
    b.scales[15] = 0.5f;
    b.haba[3] = 40;
    b.height[3] = 45;
    b.pitch[3] = 7;
    // Group states: hidden, display only, editable, and a pair with no meaning.
    b.viewG[0] = 0, b.sachiG[0] = 0;
    b.viewG[1] = 1, b.sachiG[1] = 0;
    // View 2 with 0 stands for no state, unlike the pair 2 and 5 given to layer 7 of group 2
    // below, which is expected to be editable.
    b.viewG[3] = 2, b.sachiG[3] = 0;
    // Layer arrays are flat with 16 layers to a group, so 2 * 16 + 4 is what the bar later shows
    // as LCheck[2][4].
    b.viewL[2 * 16 + 4] = 0, b.sachiL[2 * 16 + 4] = 0;
    b.viewL[2 * 16 + 6] = 1, b.sachiL[2 * 16 + 6] = 0;
    b.viewL[2 * 16 + 7] = 2, b.sachiL[2 * 16 + 7] = 5;
    // Only the low four bits count as the layer written to: 0x29 must give 9 for group 2.
    b.writeLay[2] = 0x29;
    // A layer name has 8 bytes and ends at its first zero byte, so the xxx behind it must not show
    // up in the name.
    b.names.replace(0, 8, QByteArray("WALL\0xxx", 8));
    // The 256 layer names of 8 bytes fill the first 2048 bytes; group names of 16 bytes follow,
    // which makes this the name of group 1.
    b.names.replace(2048 + 16, 16, platform::ToCp932(QStringLiteral("一階")).leftJustified(16, ' '));
    // Set before the open to a value that the file's pair for group 3 cannot produce, so finding
    // it afterwards proves that the state was left alone.
    bar.LGCheck[3] = LayerDisplayOnly;
    ASSERT_TRUE(openAndApply(b)) << messages().join('|').toStdString();
    EXPECT_TRUE(messages().isEmpty());

    // Two lines, an arc, a text and a point. They are stored in this order of kinds, and the fixed
    // indexes below rely on it.
    ASSERT_EQ(store().Fdata.Count(), 5);
    const Rdata& l = store().Fdata[0];
    EXPECT_EQ(l.ztyp, DrSen);
    EXPECT_DOUBLE_EQ(l.x2, 210.0);
    EXPECT_DOUBLE_EQ(l.y2, 420.0);
    EXPECT_EQ(l.typ, 5);
    EXPECT_EQ(l.col, 3);
    EXPECT_EQ(l.glp, 3);
    EXPECT_EQ(l.lay, 12);
    EXPECT_EQ(l.sflg1, 7);
    EXPECT_EQ(l.sflg2, 4096);
    EXPECT_EQ(store().Fdata[1].glp, 0);
    EXPECT_EQ(store().Fdata[1].lay, 5);

    const Rdata& a = store().Fdata[2];
    EXPECT_EQ(a.ztyp, Dren);
    EXPECT_DOUBLE_EQ(a.ex1, 420.0);
    // 51.8 has no exact single-precision value, so the radius needs a tolerance, while 259 and 518
    // convert exactly.
    EXPECT_NEAR(a.r, 42.0, 1e-5);
    EXPECT_DOUBLE_EQ(a.henpei, 0.5);
    EXPECT_DOUBLE_EQ(a.kaisikaku, 0.0) << "360 degrees stored";
    EXPECT_DOUBLE_EQ(a.syurokaku, 90.0);
    EXPECT_DOUBLE_EQ(a.katamuki, 330.0);
    // Packs the three flags into one number, so 123 also shows that they were not swapped.
    EXPECT_EQ(a.eflg1 * 100 + a.eflg2 * 10 + a.eflg3, 123);
    EXPECT_EQ(a.glp, 1);
    EXPECT_EQ(a.lay, 1);

    const Rdata& t = store().Fdata[3];
    EXPECT_EQ(t.ztyp, DrMozi);
    EXPECT_EQ(t.no, 3);
    EXPECT_EQ(t.col, 3);
    EXPECT_DOUBLE_EQ(t.kakudo, 90.0);
    EXPECT_EQ(t.y_t, 32);
    EXPECT_EQ(t.mflg1, 9);
    EXPECT_EQ(t.futosa, 1);
    EXPECT_EQ(t.f_no, 1);
    EXPECT_EQ(t.glp, 2);
    EXPECT_EQ(t.lay, 1);
    ASSERT_EQ(store().FStrList, QStringList{QStringLiteral("縦書き")});
    EXPECT_EQ(t.s, 0);

    const Rdata& p = store().Fdata[4];
    EXPECT_EQ(p.ztyp, DrTen);
    EXPECT_DOUBLE_EQ(p.tx1, 210.0);
    EXPECT_EQ(p.col, 6);
    EXPECT_EQ(p.glp, 15);
    EXPECT_EQ(p.lay, 15);
    EXPECT_EQ(p.tflg1 * 10 + p.tflg2, 45);

    // The settings.
    EXPECT_EQ(cad->FPapa_No, 3);
    // The write layer has to reach both the canvas and the bar; if one of them were missed, they
    // would disagree about where new figures go.
    EXPECT_EQ(cad->FWriteGrupe_No, 2);
    EXPECT_EQ(cad->FWriteReiya_No, 5);
    EXPECT_EQ(bar.FRG_ban, 2);
    EXPECT_EQ(bar.FWriteReiya_No, 5);
    EXPECT_EQ(cad->FMyMoziRetu[3].Haba, 40);
    EXPECT_EQ(cad->FMyMoziRetu[3].takasa, 45);
    EXPECT_EQ(cad->FMyMoziRetu[3].Pitch, 7);
    EXPECT_DOUBLE_EQ(cad->FGrupe_Scale[2], 50);
    EXPECT_DOUBLE_EQ(cad->FGrupe_Scale[15], 0.5);
    EXPECT_EQ(bar.LGCheck[0], LayerHidden);
    EXPECT_EQ(bar.LGCheck[1], LayerDisplayOnly);
    EXPECT_EQ(bar.LGCheck[2], LayerEditable);
    EXPECT_EQ(bar.LGCheck[3], LayerDisplayOnly) << "a pair without meaning keeps the state";
    EXPECT_EQ(bar.LCheck[2][4], LayerHidden);
    EXPECT_EQ(bar.LCheck[2][6], LayerDisplayOnly);
    EXPECT_EQ(bar.LCheck[2][7], LayerEditable);
    EXPECT_EQ(bar.FR_ban[2], 9);
    // The store holds the group's and the layer's state combined: layer 0 of groups 0 and 1 takes
    // its group's state, while layer 4 of group 2 is hidden by its own, its group being editable.
    EXPECT_EQ(store().FRead_Check[0][0], LayerHidden);
    EXPECT_EQ(store().FRead_Check[1][0], LayerDisplayOnly);
    EXPECT_EQ(store().FRead_Check[2][4], LayerHidden);
    // These are not counts: layer 12 of group 3 holds one line and gives 1, layer 1 of group 2
    // holds one text and gives 2.
    EXPECT_EQ(bar.leyson[3][12], 1);
    EXPECT_EQ(bar.leyson[2][1], 2);

    // What the file brings for the whole program.
    const model::ProgramRecords& rec = model::ProgramWideRecords();
    EXPECT_EQ(rec.FirstSeta.JwFile_Koment, "plan");
    EXPECT_EQ(rec.Names.layerName(0, 0), "WALL");
    EXPECT_EQ(rec.Names.groupName(1), QStringLiteral("一階"))
        << "the blanks that fill the area are no part of the name";
    using namespace model::sunpo_offset;
    EXPECT_EQ(rec.SunpoSet[strNo], 3);
    EXPECT_EQ(rec.SunpoSet[PenNo], 1);
    EXPECT_FLOAT_EQ(SingleAt(rec.SunpoSet, Ataiaki), 1.0f);
    EXPECT_FLOAT_EQ(SingleAt(rec.SunpoSet, YaKakudo), 15.0f);
    EXPECT_EQ(rec.SunpoSet[Kanma], 1);
    EXPECT_FLOAT_EQ(SingleAt(rec.SunpoSet, 65), 1.0f) << "the saved view's factor is always 1";

    // The grid of header 2.
    EXPECT_DOUBLE_EQ(jw.RyGrid_x, 9.1);
    EXPECT_DOUBLE_EQ(jw.RyGrid_kx, 0);
    // The view fits the paper.
    EXPECT_GT(cad->Fbairitu, 0);
}

// The format's remaps and defaults, one file each.
TEST_F(JwcRead, RemapsAndDefaults)
{
    {
        SCOPED_TRACE("16 word scales: every later offset 32 lower");
        JwcBuilder b;
        // Sixteen scales of 2 bytes take 32 bytes where singles take 64. The line after them is
        // the proof: it reaches 210 mm only if its record is looked for 32 bytes earlier.
        b.singles = false;
        b.scales[4] = 200;
        b.lines = {{0, 0, 259, 0, 1, 1, 0, 0, 0}};
        ASSERT_TRUE(openAndApply(b));
        EXPECT_EQ(jw.seisu_zisu, 0);
        EXPECT_DOUBLE_EQ(cad->FGrupe_Scale[4], 200);
        ASSERT_EQ(store().Fdata.Count(), 1);
        EXPECT_DOUBLE_EQ(store().Fdata[0].x2, 210.0);
    }
    {
        SCOPED_TRACE("20 tokens in header 2: zeros, window_haba 0 becomes 678");
        JwcBuilder b;
        // A header given by hand must carry its own record counts. The first token, 1, announces
        // the one line added below; the list ends before the window width.
        b.header2 = QStringLiteral("1,0,0,0,0,3,3,1,1,1,0,2,1,1,12.6,12.6,5,5,0,0");
        b.lines = {{0, 0, 678, 0, 1, 1, 0, 0, 0}};
        ASSERT_TRUE(open(b));
        EXPECT_EQ(jw.window_haba, 678);
        EXPECT_EQ(jw.hososen, 0);
        EXPECT_FLOAT_EQ(jw.memori_vewbai, 0.0f) << "a missing token reads 0";
        jw.Sen_SenAdd(store(), false);
        // 678 units now span the whole 594 mm width, so the replaced window width is used for
        // scaling and not merely stored.
        EXPECT_DOUBLE_EQ(store().Fdata[0].x2, 594.0);
    }
    for (const char* haba : {"abc", "5.5"}) {
        SCOPED_TRACE(haba);
        JwcBuilder b;
        b.windowHaba = QString::fromLatin1(haba);
        ASSERT_TRUE(open(b));
        EXPECT_EQ(jw.window_haba, 518) << "a window width that is no whole number";
    }
    {
        SCOPED_TRACE("line types 11-19 on reading, 0 and above 9 on adding");
        // Pairs by position: 16, 17, 18 and 19 become 6, 8, 3 and 4, while 11, 15, 10, 25 and 0
        // fall back to 1. Type 9 is the highest one that stays as it is.
        const uint8_t in[] = {16, 17, 18, 19, 11, 15, 10, 25, 0, 9};
        const uint8_t out[] = {6, 8, 3, 4, 1, 1, 1, 1, 1, 9};
        JwcBuilder b;
        for (uint8_t t : in)
            b.lines.push_back({0, 0, 10, 0, t, 1, 0, 0, 0});
        // Arc types 0 and 12 must also end as 1 in an open. The preview treats arcs differently
        // and keeps their types, as a later test shows.
        b.arcs = {{0, 0, 10, 10000, 0, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 10, 10000, 0, 0, 0, 12, 1, 0, 0, 0, 0}};
        ASSERT_TRUE(openAndApply(b));
        ASSERT_EQ(store().Fdata.Count(), 12);
        for (size_t i = 0; i < std::size(in); ++i)
            EXPECT_EQ(store().Fdata[i].typ, out[i]) << int(in[i]);
        EXPECT_EQ(store().Fdata[10].typ, 1);
        EXPECT_EQ(store().Fdata[11].typ, 1);
    }
    {
        SCOPED_TRACE("text kinds outside 1-10: style 10, the kind kept as pen");
        JwcBuilder b;
        // Kind 10 is the upper edge and a proper style, so it shares style 10 with the two kinds
        // out of range, 0 and 12. Only the pen tells those apart.
        b.texts = {{0, 0, 10, 0, 0, 0, 0, 0, 0}, {0, 0, 10, 0, 0, 12, 0, 0, 0}, {0, 0, 10, 0, 0, 10, 0, 0, 0}};
        b.strings = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        ASSERT_TRUE(openAndApply(b));
        ASSERT_EQ(store().Fdata.Count(), 3);
        EXPECT_EQ(store().Fdata[0].no, 10);
        EXPECT_EQ(store().Fdata[0].col, 0);
        EXPECT_EQ(store().Fdata[1].no, 10);
        EXPECT_EQ(store().Fdata[1].col, 12);
        EXPECT_EQ(store().Fdata[2].no, 10);
    }
    {
        SCOPED_TRACE("text sizes out of range");
        JwcBuilder b;
        // 65000 is the largest size kept and 65001 already falls back to 30. A negative pitch
        // becomes 0 instead.
        b.haba[2] = 65001;
        b.height[5] = 65535;
        b.pitch[7] = -3;
        b.haba[1] = 65000;
        ASSERT_TRUE(openAndApply(b));
        EXPECT_EQ(cad->FMyMoziRetu[2].Haba, 30);
        EXPECT_EQ(cad->FMyMoziRetu[5].takasa, 30);
        EXPECT_EQ(cad->FMyMoziRetu[7].Pitch, 0);
        EXPECT_EQ(cad->FMyMoziRetu[1].Haba, 65000);
    }
    {
        SCOPED_TRACE("a paper the format has no size for");
        JwcBuilder b;
        b.paper = 6;
        b.lines = {{0, 0, 518, 0, 1, 1, 0, 0, 0}};
        // The messages pile up over a test, so they are emptied here for the count of one below to
        // mean this file alone.
        boxes.clear();
        ASSERT_TRUE(open(b));
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("このﾌｧｲﾙはA4～5A以外の用紙ｻｲｽﾞです！")));
        EXPECT_EQ(jw.paper_size, 11);
        // The message belongs to the open; adding the figures must not repeat it. Paper 11 then
        // sets the scale, by which the full 518 units become 4756 mm.
        jw.Sen_SenAdd(store(), false);
        EXPECT_DOUBLE_EQ(store().Fdata[0].x2, 4756.0);
        EXPECT_EQ(messages().size(), 1) << "told once";
    }
}

// A picture text becomes a placed picture when its file is found as a
// regular file; the texts after it keep their strings.
TEST_F(JwcRead, PictureTexts)
{
    QImage img(4, 2, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(at("pic.bmp")));
    // A folder whose name ends like a picture's: a check that only asks whether the path exists
    // would take it for a picture.
    QDir(dir.path()).mkdir(QStringLiteral("folder.bmp"));

    JwcBuilder b;
    // The start is given as millimetres times kUnit, so the picture must land at 10, 20. Layer
    // byte 0x12 puts it in group 1, layer 2.
    b.texts = {{10 * kUnit, 20 * kUnit, 0, 0, 0, 1, 0x12, 0, 0},
               {0, 0, 10, 0, 0, 2, 0, 0, 0},
               {5, 5, 10, 0, 0, 3, 0, 0, 0},
               {0, 0, 10, 0, 0, 4, 0, 0, 0},
               {0, 0, 10, 0, 0, 5, 0, 0, 0}};
    // The first path names a folder of another machine. Only its last part, pic.bmp, is looked for
    // beside the JWC file. The two numbers behind it are the picture's size in file units.
    b.strings = {QStringLiteral("^@BMC:\\images\\pic.bmp,100,50"), QStringLiteral("後1"),
                 QStringLiteral("^@BMfolder.bmp,100,50"), QStringLiteral("^@BMmissing.png,1,1"),
                 QStringLiteral("後2")};
    ASSERT_TRUE(openAndApply(b));
    const RBitMapData& pic = store().MyBitMapData[0];
    EXPECT_EQ(pic.FileName, at("pic.bmp"));
    EXPECT_NEAR(pic.x1, 10, 1e-4);
    EXPECT_NEAR(pic.y1, 20, 1e-4);
    EXPECT_NEAR(pic.x2, 10 + 100 / kUnit, 1e-4);
    EXPECT_NEAR(pic.y2, 20 + 50 / kUnit, 1e-4);
    EXPECT_EQ(pic.glp, 1);
    EXPECT_EQ(pic.lay, 2);
    // Neither the folder nor the missing file may use up a picture slot.
    EXPECT_TRUE(store().MyBitMapData[1].FileName.isEmpty());

    // The folder and the missing file stay texts; every text its string.
    ASSERT_EQ(store().Fdata.Count(), 4);
    // Five texts less the one placed as a picture leave four. Reading each string through the
    // figure's own index catches a list that slipped by one when the picture's string was taken
    // out.
    QStringList shown;
    for (const Rdata& d : store().Fdata)
        shown << store().FStrList.at(d.s);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("後1"), QStringLiteral("^@BMfolder.bmp,100,50"),
                                  QStringLiteral("^@BMmissing.png,1,1"), QStringLiteral("後2")}));
    EXPECT_EQ(store().Fdata[3].no, 5);
}

// Files whose counts, lengths or tokens do not fit are refused with a
// message; what the object held and the drawing stay.
TEST_F(JwcRead, DamagedFilesAreRefusedWhole)
{
    JwcBuilder good;
    // Paper 2 here and paper 4 in the bad files make it visible if a refused file changed the
    // reader before its fault was found.
    good.paper = 2;
    good.lines = {{0, 0, 1, 1, 1, 1, 0, 0, 0}};
    ASSERT_TRUE(open(good, QStringLiteral("good.jwc")));
    jw.Clear();
    const QString kDamaged = QStringLiteral("このﾌｧｲﾙは壊れているため、開く事ができません！");
    const QString kNotJwc = QStringLiteral("このファイルは,jw_cadﾃﾞ-ﾀ-ファイルではありません！");

    struct Case {
        const char* what;
        std::function<void(JwcBuilder&)> change;
        // Points to one of the two strings above, which must therefore outlive the table.
        const QString* message;
    };
    const auto text = [](JwcBuilder& b) {
        b.texts = {{0, 0, 1, 0, 0, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 1, 0, 0, 0}};
        b.strings = {QStringLiteral("a"), QStringLiteral("b")};
    };
    const Case cases[] = {
        {"no signature", [](JwcBuilder& b) { b.header1 = "jw_cad(C)data"; }, &kNotJwc},
        {"shorter than the signature", [](JwcBuilder& b) { b.cutAt = 10; }, &kNotJwc},
        {"cut in the headers", [](JwcBuilder& b) { b.cutAt = 700; }, &kDamaged},
        {"cut in the fixed block", [](JwcBuilder& b) { b.cutAt = 2000; }, &kDamaged},
        {"cut in the lines",
         [](JwcBuilder& b) {
             b.lines.resize(3);
             // A line record takes 22 bytes, so 50 bytes hold two whole lines and 6 bytes of the
             // third.
             b.cutAt = 2421 + 50;
         },
         &kDamaged},
        {"more lines than bytes",
         [](JwcBuilder& b) { b.header2 = b.defaultHeader2().replace(0, 1, QStringLiteral("9999")); },
         &kDamaged},
        {"records that fit one by one but not together",
         [](JwcBuilder& b) {
             // 2 lines and the names leave 2348 bytes: 73 arcs alone fit.
             b.lines.resize(2);
             // A line takes 22 bytes and an arc 32, so 73 arcs need 2336 of the 2348 bytes. With
             // the 44 bytes of the lines the total is 2380, so the counts have to be summed before
             // they are compared with the file's length.
             b.header2 = b.defaultHeader2().replace(0, 3, QStringLiteral("2,73"));
         },
         &kDamaged},
        {"a negative count",
         [](JwcBuilder& b) { b.header2 = b.defaultHeader2().replace(0, 1, QStringLiteral("-1")); },
         &kDamaged},
        {"fewer pool strings than texts",
         [&](JwcBuilder& b) {
             // The change sets two texts with their strings first; taking one string away
             // afterwards leaves a header that still announces two texts.
             text(b);
             b.strings = {QStringLiteral("a")};
         },
         &kDamaged},
        {"a negative pool length",
         [&](JwcBuilder& b) {
             text(b);
             // Moves the first pool offset past the end of the pool, so the length worked out from
             // the offsets falls below zero.
             b.header4 = b.defaultHeader4().replace(0, 9, QStringLiteral("0000:0010"));
         },
         &kDamaged},
        {"a pool longer than the file",
         [&](JwcBuilder& b) {
             text(b);
             b.poolLength = 5000;
         },
         &kDamaged},
        {"a bad token",
         [](JwcBuilder& b) { b.header2 = b.defaultHeader2().replace(QStringLiteral(",3,3,"), QStringLiteral(",x,3,")); },
         &kDamaged},
        {"an empty token",
         [](JwcBuilder& b) { b.header3 = JwcBuilder::defaultHeader3().replace(QStringLiteral("1.0,"), QStringLiteral(",")); },
         &kDamaged},
        {"an extra token in header 2",
         [](JwcBuilder& b) { b.header2 = b.defaultHeader2() + QStringLiteral(",0"); },
         &kDamaged},
        {"an extra token in header 3",
         [](JwcBuilder& b) { b.header3 = JwcBuilder::defaultHeader3() + QStringLiteral(",0"); },
         &kDamaged},
        {"a byte above 255",
         [](JwcBuilder& b) { b.header2 = b.defaultHeader2().replace(QStringLiteral(",3,3,"), QStringLiteral(",3,256,")); },
         &kDamaged},
        {"a pool offset that is no number",
         [](JwcBuilder& b) { b.header4 = b.defaultHeader4().replace(0, 9, QStringLiteral("00G0:0000")); },
         &kDamaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JwcBuilder b;
        b.paper = 4;
        // Applied after the paper is set and to a fresh builder each time, so one case cannot
        // carry its damage into the next.
        c.change(b);
        boxes.clear();
        EXPECT_FALSE(open(b, QStringLiteral("bad.jwc")));
        EXPECT_EQ(messages(), QStringList{*c.message});
        EXPECT_EQ(jw.paper_size, 2);
        EXPECT_EQ(jw.Openfilename, at("good.jwc"));
        // Both line lists were emptied before the loop. Anything found here would be records read
        // before the fault and left behind, which a later Sen_SenAdd would draw.
        EXPECT_TRUE(jw.Lsen.empty());
        EXPECT_TRUE(jw.LsenFigures.list.empty());
    }
    // A missing file says nothing.
    boxes.clear();
    EXPECT_FALSE(jw.jwcopen(at("none.jwc")));
    EXPECT_TRUE(messages().isEmpty());
}

// A record with a coordinate that is no finite number is dropped; a text
// takes its string with it, so the texts after it keep theirs.
TEST_F(JwcRead, FiguresWithoutFiniteCoordinatesAreDropped)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    JwcBuilder b;
    // Each kind gets a sound record beside broken ones, with the fault in different places: a
    // line's start or end, an arc's centre or radius, a text's start or end.
    b.lines = {{0, 0, 10, 10, 1, 1, 0, 0, 0}, {nan, 0, 10, 10, 1, 1, 0, 0, 0},
               {0, 0, 10, -inf, 1, 1, 0, 0, 0}};
    b.arcs = {{10, 10, 5, 10000, 0, 0, 0, 1, 1, 0, 0, 0, 0},
              {10, nan, 5, 10000, 0, 0, 0, 1, 1, 0, 0, 0, 0},
              {10, 10, inf, 10000, 0, 0, 0, 1, 1, 0, 0, 0, 0}};
    b.texts = {{0, 0, 10, 0, 0, 1, 0, 0, 0}, {nan, 0, 10, 0, 0, 1, 0, 0, 0},
               {0, 0, 10, inf, 0, 1, 0, 0, 0}, {0, 5, 10, 5, 0, 1, 0, 0, 0}};
    b.strings = {QStringLiteral("前"), QStringLiteral("消1"), QStringLiteral("消2"),
                 QStringLiteral("後")};
    b.points = {{nan, nan, 0, 1, 0, 0}, {3, 4, 0, 1, 0, 0}};
    // Opening and previewing add figures by separate methods, so both have to drop the same
    // records.
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "open");
        ASSERT_TRUE(open(b));
        if (preview)
            jw.Sen_SenAddview(*cad, store(), false);
        else
            jw.Sen_SenAdd(store(), false);
        // Counted by the kind's number, which must stay below 5 to fit the array.
        std::array<int, 5> kinds{};
        for (const Rdata& d : store().Fdata) {
            ++kinds[d.ztyp];
            // Looks at the first four doubles whatever the kind, so for an arc this takes in more
            // than its centre.
            const double* v = &d.x1; // the doubles of every kind start here
            for (int k = 0; k < 4; ++k)
                EXPECT_TRUE(std::isfinite(v[k])) << "kind " << int(d.ztyp);
        }
        EXPECT_EQ(kinds[DrSen], 1);
        EXPECT_EQ(kinds[Dren], 1);
        EXPECT_EQ(kinds[DrMozi], 2);
        EXPECT_EQ(kinds[DrTen], 1);
        QStringList shown;
        for (const Rdata& d : store().Fdata)
            if (d.isText())
                shown << store().FStrList.at(d.s);
        EXPECT_EQ(shown, (QStringList{QStringLiteral("前"), QStringLiteral("後")}));
        // The dropped texts' strings must be gone from the list as well, not just unused: four
        // went in and two remain.
        EXPECT_EQ(store().FStrList.size(), 2);
        jw.Clear();
    }
}

// The blanks that fill a name's area are no part of the name; blanks the
// name holds are. Written again, the area is filled again; saved as JWW,
// the name goes without them.
TEST_F(JwcRead, NamesWithoutTheBlanksThatFillTheirAreas)
{
    JwcBuilder b;
    // Each area must be exactly 8 bytes long; a shorter or longer one would shift all the names
    // after it.
    const auto layer = [&b](int n, const QByteArray& area) { b.names.replace(8 * n, 8, area); };
    layer(0, platform::ToCp932(u"壁") + QByteArray(6, ' '));
    layer(1, QByteArray("1 F     "));
    layer(2, QByteArray(" A      "));
    // An area of blanks alone is a layer without a name and must read as empty.
    layer(3, QByteArray(8, ' '));
    // Here the zero byte ends the name before the blanks are reached, so both ways of filling an
    // area occur together.
    layer(4, QByteArray("CORE\0   ", 8));
    b.names.replace(2048, 16, platform::ToCp932(u"一階") + QByteArray(12, ' '));
    ASSERT_TRUE(openAndApply(b));
    const model::LayerGroupNames& names = model::ProgramWideRecords().Names;
    EXPECT_EQ(names.layerName(0, 0), QStringLiteral("壁"));
    EXPECT_EQ(names.layerName(0, 1), QStringLiteral("1 F"));
    EXPECT_EQ(names.layerName(0, 2), QStringLiteral(" A"));
    EXPECT_EQ(names.layerName(0, 3), QString());
    EXPECT_EQ(names.layerName(0, 4), QStringLiteral("CORE"));
    EXPECT_EQ(names.groupName(0), QStringLiteral("一階"));

    // A JWC round trip.
    const std::array<uint8_t, 11> pens{1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    ASSERT_TRUE(jw.jwcsave(at("again.jwc"), store(), *cad, bar, pens))
        << jw.errorString().toStdString();
    const QByteArray written = ReadFile(at("again.jwc"));
    // The names are the last 2048 + 256 bytes of a file, so counting from the end finds layer 0
    // wherever the records stop.
    EXPECT_EQ(written.right(2048 + 256).left(8), platform::ToCp932(u"壁") + QByteArray(6, ' '));
    // A second reader is used so that names still held by the first cannot make the check pass.
    TjwData again;
    ASSERT_TRUE(again.jwcopen(at("again.jwc")));
    EXPECT_EQ(again.layerNames[0], QStringLiteral("壁"));
    EXPECT_EQ(again.layerNames[1], QStringLiteral("1 F"));
    EXPECT_EQ(again.groupNames[0], QStringLiteral("一階"));

    // Saved as JWW.
    QByteArray jww;
    QString why;
    ASSERT_TRUE(BuildJwwDrawing({*cad, store(), bar, model::ProgramWideRecords()}, jww, &why))
        << why.toStdString();
    JwwDocument doc;
    ASSERT_TRUE(ReadJwwBytes(jww, doc));
    EXPECT_EQ(doc.JWWHd.m_aStrLayName[0], JwString(platform::ToCp932(u"壁")));
    EXPECT_EQ(doc.JWWHd.m_aStrLayName[1], JwString("1 F"));
    EXPECT_EQ(doc.JWWHd.m_aStrGLayName[0], JwString(platform::ToCp932(u"一階")));
}

// A file that ends within its names keeps the names it holds; the others
// stay as they were.
TEST_F(JwcRead, FileEndingWithinItsNames)
{
    // Old names are set on both sides of the cut: layer 2 is still reached by the file and must
    // change, group 0 is not and must stay.
    model::ProgramWideRecords().Names.setLayerName(0, 2, QStringLiteral("old"));
    model::ProgramWideRecords().Names.setGroupName(0, QStringLiteral("oldgroup"));
    JwcBuilder b;
    // 18 bytes: a name ended by zeros, one that fills its 8 bytes with no end mark, and one broken
    // off after 2 bytes. The broken one counts too, which makes three names read.
    b.names = QByteArray("L0\0\0\0\0\0\0L1xxxxxxL2", 8 + 8 + 2);
    ASSERT_TRUE(openAndApply(b));
    EXPECT_EQ(jw.layerNamesRead, 3);
    const model::LayerGroupNames& n = model::ProgramWideRecords().Names;
    EXPECT_EQ(n.layerName(0, 0), "L0");
    EXPECT_EQ(n.layerName(0, 1), "L1xxxxxx");
    EXPECT_EQ(n.layerName(0, 2), "L2");
    EXPECT_EQ(n.groupName(0), "oldgroup");
}

// Reading leaves the program's records alone; Str_setei applies them to
// the records it is given, so a preview can keep them apart.
TEST_F(JwcRead, NamesAndSettingsWaitForStrSetei)
{
    // A reference to the program's own records, not a copy, so a change made by the open would be
    // seen through it. The settings image is copied below for comparison.
    model::ProgramRecords& mine = model::ProgramWideRecords();
    mine.FirstSeta.JwFile_Koment = QStringLiteral("mine");
    mine.Names.setLayerName(0, 0, QStringLiteral("mine"));
    const model::SunpoSetImage before = mine.SunpoSet;
    JwcBuilder b;
    b.header1 += "other";
    b.names.replace(0, 5, "OTHER");
    // The first three characters of header 3 are the token that ends up at Ataiaki: 1.0 by
    // default, 9.5 here.
    b.header3 = JwcBuilder::defaultHeader3().replace(0, 3, QStringLiteral("9.5"));
    ASSERT_TRUE(open(b));
    EXPECT_EQ(mine.FirstSeta.JwFile_Koment, "mine");
    EXPECT_EQ(mine.Names.layerName(0, 0), "mine");
    EXPECT_EQ(mine.SunpoSet, before);

    model::ProgramRecords scratch;
    jw.Sen_SenAdd(store(), false);
    // With a third argument the settings go into those records; the shorter call in openAndApply
    // reaches the program-wide ones.
    jw.Str_setei(*cad, bar, scratch);
    EXPECT_EQ(mine.FirstSeta.JwFile_Koment, "mine");
    EXPECT_EQ(mine.SunpoSet, before);
    EXPECT_EQ(scratch.FirstSeta.JwFile_Koment, "planother");
    EXPECT_EQ(scratch.Names.layerName(0, 0), "OTHER");
    EXPECT_FLOAT_EQ(SingleAt(scratch.SunpoSet, model::sunpo_offset::Ataiaki), 9.5f);
}

// The preview form: figures of hidden layers left out, arc line types kept
// (so the store drops the bad ones), other text kinds as style 2.
TEST_F(JwcRead, PreviewAddsWhatThePreviewShows)
{
    JwcBuilder b;
    b.lines = {{0, 0, 1, 1, 1, 1, 0x00, 0, 0}, {0, 0, 1, 1, 1, 1, 0x01, 0, 0}};
    // Type 0 would become 1 in an open. Here it stays 0 and the store refuses the arc, so only the
    // arc of type 2 is left.
    b.arcs = {{0, 0, 10, 10000, 0, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 10, 10000, 0, 0, 0, 2, 1, 0, 0, 0, 0}};
    b.texts = {{0, 0, 1, 0, 0, 11, 0x01, 0, 0}};
    b.strings = {QStringLiteral("t")};
    b.points = {{1, 1, 0x01, 1, 0, 0}, {1, 1, 0x00, 1, 0, 0}};
    ASSERT_TRUE(open(b));
    // The file does not hide layer 1; the test does so after reading, before the figures are
    // added.
    store().FRead_Check[0][1] = LayerHidden;
    jw.Sen_SenAddview(*cad, store(), false);
    // One line, one arc, one text and one point. The second line and the first point lie on the
    // hidden layer.
    ASSERT_EQ(store().Fdata.Count(), 4);
    EXPECT_EQ(store().Fdata[0].ztyp, DrSen);
    EXPECT_EQ(store().Fdata[0].lay, 0);
    EXPECT_EQ(store().Fdata[1].ztyp, Dren);
    EXPECT_EQ(store().Fdata[1].typ, 2);
    const Rdata& t = store().Fdata[2];
    EXPECT_EQ(t.ztyp, DrMozi) << "texts are added whatever their layer";
    EXPECT_EQ(t.no, 2);
    EXPECT_EQ(t.futosa, 0);
    EXPECT_EQ(t.f_no, 0);
    EXPECT_EQ(store().Fdata[3].ztyp, DrTen);
    EXPECT_EQ(store().Fdata[3].lay, 0);
}

namespace {

// Random JWC files: every record kind, every byte of a line's type, pen,
// layer and flags, coordinates far off, tiny, no number at all, texts long
// and short, papers with and without a size, odd file-unit widths, and now
// and then a file cut short.
struct RandomJwc {
    // The files depend on the seed and on the order of the draws, so one more draw anywhere
    // changes every file after it. Standard libraries may also turn the same seed into different
    // values.
    std::mt19937 rng;

    explicit RandomJwc(unsigned seed) : rng(seed) {}

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }
    uint8_t byte() { return uint8_t(pick(0, 255)); }
    float coordinate()
    {
        // Values that overflow, vanish or are not finite after scaling. They are drawn for 8 in
        // 100 coordinates, so most records stay ordinary.
        static constexpr float edges[] = {
            0.0f, -0.0f, 1e30f, -1e30f, std::numeric_limits<float>::max(),
            -std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
            std::numeric_limits<float>::denorm_min(), 3.0e7f, -123456.789f,
            std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
        if (chance(0.08))
            return edges[pick(0, int(std::size(edges)) - 1)];
        return std::uniform_real_distribution<float>(-3000, 3000)(rng);
    }
    QString string()
    {
        QString s;
        const int n = chance(0.1) ? pick(200, 600) : pick(0, 12);
        for (int i = 0; i < n; ++i)
            s += chance(0.5) ? QChar(u'a' + pick(0, 25)) : QChar(u'壁' + pick(0, 40));
        return s;
    }

    JwcBuilder file(int lines)
    {
        JwcBuilder b;
        static constexpr int papers[] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 12, 14, 20};
        b.paper = papers[pick(0, int(std::size(papers)) - 1)];
        // 518 is listed twice to come up more often; 0 and abc lead to the replacement widths 678
        // and 518.
        static const char* const habas[] = {"518", "518", "0", "678", "1", "65535", "abc"};
        b.windowHaba = QString::fromLatin1(habas[pick(0, int(std::size(habas)) - 1)]);
        b.singles = chance(0.8);
        for (int i = 0; i < lines; ++i)
            b.lines.push_back({coordinate(), coordinate(), coordinate(), coordinate(),
                               chance(0.7) ? uint8_t(pick(1, 9)) : byte(),
                               chance(0.8) ? uint8_t(pick(1, 10)) : byte(), byte(),
                               byte(), uint16_t(pick(0, 65535))});
        // Angles run to 1 << 26 either way, which is 1024 times 65536 and so up to 1024 degrees,
        // several turns to be taken out.
        for (int i = pick(0, 40); i > 0; --i)
            b.arcs.push_back({coordinate(), coordinate(), coordinate(),
                              uint16_t(chance(0.8) ? 10000 : pick(0, 65535)),
                              pick(-1 << 26, 1 << 26), pick(-1 << 26, 1 << 26),
                              pick(-1 << 26, 1 << 26),
                              uint8_t(pick(0, 12)), uint8_t(pick(0, 11)), byte(), byte(), byte(),
                              byte()});
        for (int i = pick(0, 30); i > 0; --i) {
            // Each text is added together with its string, as a file with fewer strings than texts
            // would be refused. Some strings name a picture that does not exist and must stay
            // texts.
            b.texts.push_back({coordinate(), coordinate(), coordinate(), coordinate(), 0,
                               uint8_t(pick(0, 12)), byte(), uint8_t(pick(0, 1)), byte()});
            b.strings << (chance(0.1) ? QStringLiteral("^@BMnone.bmp,10,5") : string());
        }
        for (int i = pick(0, 30); i > 0; --i)
            b.points.push_back({coordinate(), coordinate(), byte(), uint8_t(pick(0, 11)), byte(),
                                byte()});
        // Comes last because the place of the cut is drawn from the length of the finished file.
        if (chance(0.1))
            b.cutAt = pick(0, int(b.bytes().size()));
        return b;
    }
};

// What one way of reading made of a file.
struct Reading {
    bool ok = false;
    QStringList messages;
    Tdrawinp store;
    uint8_t paper = 0;
    uint16_t unitWidth = 0;
};

void ExpectSameReading(const Reading& a, const Reading& b)
{
    // The sizes must agree before the loop uses one index for both stores. A failed ASSERT leaves
    // only this helper; the test goes on with the next round.
    ASSERT_EQ(a.ok, b.ok);
    EXPECT_EQ(a.messages, b.messages);
    EXPECT_EQ(a.paper, b.paper);
    EXPECT_EQ(a.unitWidth, b.unitWidth);
    ASSERT_EQ(a.store.Fdata.size(), b.store.Fdata.size());
    // Records are compared byte by byte, unused bytes included, so both ways of reading must fill
    // a record identically and not just give equal values.
    for (size_t i = 0; i < a.store.Fdata.size(); ++i)
        ASSERT_EQ(std::memcmp(&a.store.Fdata[i], &b.store.Fdata[i], sizeof(Rdata)), 0)
            << "figure " << i << " of kind " << int(a.store.Fdata[i].ztyp);
    EXPECT_EQ(a.store.FStrList, b.store.FStrList);
    EXPECT_EQ(a.store.Kazu_Data, b.store.Kazu_Data);
}

} // namespace

// Lines made figures as the file is read give the drawing that the records
// made figures afterwards give, on random files, for an open and for a
// preview with hidden layers; a file cut short is refused alike.
TEST_F(JwcRead, LinesReadAsFiguresMakeTheDrawingOfTheRecords)
{
    RandomJwc make(82);
    int opened = 0, withLines = 0;
    // Round 0 has 60000 lines of 22 bytes, some 1.3 million bytes, to force reading in pieces; the
    // other rounds have at most 300 lines.
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        // One file of several pieces, so runs of records end inside one.
        const JwcBuilder b = make.file(round == 0 ? 60000 : make.pick(0, 300));
        const bool preview = make.chance(0.3);
        RRead_Check shown{};
        for (auto& group : shown)
            for (uint8_t& layer : group)
                layer = make.chance(0.2) ? LayerHidden : LayerEditable;
        // Set once before both readings, so a difference between them cannot come from the layer
        // states.
        store().FRead_Check = shown;
        WriteFile(at("random.jwc"), b.bytes());
        // Each reading gets its own reader and store and starts with no messages, so the second
        // cannot profit from the first.
        const auto read = [&](TjwData::ReadLines how, Reading& out) {
            boxes.clear();
            TjwData reader;
            out.ok = reader.jwcopen(at("random.jwc"), how);
            if (out.ok) {
                if (preview)
                    reader.Sen_SenAddview(*cad, out.store, false);
                else
                    reader.Sen_SenAdd(out.store, false);
            }
            // Taken after the figures are added, so messages of that step count too. Paper and
            // width are compared for refused files as well.
            out.messages = messages();
            out.paper = reader.paper_size;
            out.unitWidth = reader.window_haba;
        };
        Reading plain, figures;
        read(TjwData::ReadLines::AsRecords, plain);
        read(TjwData::ReadLines::AsFigures, figures);
        ExpectSameReading(figures, plain);
        opened += plain.ok;
        // Lines are stored before the other kinds, so looking at the first figure is enough to
        // know whether any line came through.
        withLines += plain.ok && plain.store.Fdata.size() > 0 && plain.store.Fdata[0].ztyp == DrSen;
    }
    // Two refusals or two empty drawings also compare equal. These limits make sure that enough of
    // the 120 files were opened and held lines for the comparison to mean something.
    EXPECT_GT(opened, 80);
    EXPECT_GT(withLines, 60);
}

} // namespace jwc_reader_test
