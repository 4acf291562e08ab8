// Reading the older layouts: files are built here byte by byte for each
// version boundary and must read to the drawing they describe.

#include "model/native_file_fixtures.h"

#include "model/native_file/native_file_parse.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ostream>

namespace native_file_old_layout_test {

using namespace ryjtest;

namespace {

// What an old file of one version holds, by the version's rules.
struct OldLayout {
    const char* version;
    bool ansi;        // strings in code page 932
    bool panelBytes;  // the 26 option bytes of the command panels
    bool pictures;    // a picture section
    bool layerStates; // a layer-state block
    bool grid;        // a grid section
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OldLayout. Without it a failing case is printed as the raw bytes of the struct.
void PrintTo(const OldLayout& l, std::ostream* os) { *os << '"' << l.version << '"'; }

const OldLayout kLayouts[] = {
    {"1.00", true, true, false, false, false},  {"1.01", true, false, false, false, false},
    {"1.29", true, false, true, false, false},  {"1.31", true, false, true, true, false},
    {"3.16", true, false, true, true, true},    {"3.17", true, false, true, true, true},
    {"3.18", false, false, true, true, true},   {"4.0", false, false, true, true, true},
    {"4.00", false, false, true, true, true},   {"abc", true, false, false, false, false},
};

const QString kComment = QStringLiteral("古い図面");
// The path names a picture that does not exist, so the open has to fall back to keeping the line
// as a text.
const QString kPictureLine = QStringLiteral("^@BM/gone/x.png,10.00,20.00,5.00,6.00,1,2");

// Runs through 0 to 3 along each row. State 3 matters because the reader keeps it in Read_Check
// but turns it into 1 in LCheck.
uint8_t FileState(int g, int l) { return static_cast<uint8_t>((g + l) % 4); }

// An old file with a fixed content, laid out for `L`.
QByteArray BuildOldFile(const OldLayout& L, const model::LayerGroupNames& names)
{
    platform::ByteWriter w;
    const auto str = [&](const QString& s) {
        if (L.ansi)
            AStr(w, s);
        else
            WStr(w, s);
    };
    // Signature and version are in code page 932 in all layouts, since the encoding of the later
    // strings depends on the version. Only from the comment on does str choose.
    AStr(w, QStringLiteral("Ry(Qo_K)"));
    AStr(w, QString::fromLatin1(L.version));
    str(kComment);

    // A′
    w.u8(4);
    for (int g = 0; g < 16; ++g)
        w.f64(g + 0.5);
    w.u8(2);
    w.u8(3);
    for (int g = 0; g < 16; ++g)
        for (int l = 0; l < 16; ++l)
            w.u8(FileState(g, l));
    // Group 0 gets 20, which is no layer number, and must read back as 0. The other groups hold
    // their own index, so FR_ban[9] is 9.
    for (int g = 0; g < 16; ++g)
        w.u8(g == 0 ? 20 : static_cast<uint8_t>(g));
    for (int g = 0; g < 16; ++g)
        w.u8(static_cast<uint8_t>(g % 3));
    // All 1, unlike the states written above, so the test can tell whether LCheck came from this
    // block or was derived from FileState.
    if (L.layerStates)
        for (int k = 0; k < 256; ++k)
            w.u8(1);
    // The old layouts carry text styles 1 to 10 only, field group by field group rather than style
    // by style. The negative pitch shows that the sign survives the 16-bit field.
    for (int i = 1; i <= 10; ++i) {
        w.u16(static_cast<uint16_t>(100 + i));
        w.u16(static_cast<uint16_t>(200 + i));
        w.i16(static_cast<int16_t>(-i));
    }
    for (int i = 1; i <= 10; ++i)
        w.u32(0x10u + static_cast<uint32_t>(i));
    for (int i = 1; i <= 10; ++i)
        str(QStringLiteral("古字体%1").arg(i));
    for (int i = 1; i <= 10; ++i)
        w.u16(static_cast<uint16_t>(300 + i));
    // Bytes the test expects nothing from. Their count still matters: one too few or too many
    // shifts all the fields after them.
    w.bytes(QByteArray(40, '\xEE'));
    for (int i = 1; i <= 10; ++i)
        w.u8(static_cast<uint8_t>(i + 1));
    // Each group has 31 bytes counting up from its index. Group 2 starts 2, 3, 4, 5, which reads
    // as the little-endian 0x05040302, and its last byte is 2 + 30 = 32.
    for (int g = 0; g < 16; ++g)
        for (int k = 0; k < 31; ++k)
            w.u8(static_cast<uint8_t>(g + k));
    w.u8(1);
    w.u8(2);
    for (int i = 1; i <= 10; ++i)
        w.f32(0.5f * static_cast<float>(i));
    w.u32(0x00C0FFEEu);
    w.bytes(QByteArray(8, '\xEE'));

    // B′
    for (int k = 0; k < 135; ++k)
        w.u8(static_cast<uint8_t>(k * 5));
    // From k = 52 on the bytes above wrap, 260 becoming 4; the test looks at index 7, which holds
    // 35.
    w.bytes(QByteArray(280 + 43, '\xEE'));
    if (L.panelBytes)
        for (int k = 0; k < 26; ++k)
            w.u8(static_cast<uint8_t>(100 + k));
    w.bytes(QByteArray(1968, '\xEE'));
    w.bytes(names.image.data(), names.image.size());

    // Figures: RMsen, RMenko, RMmozi, RMmozi, RMten, and a line of type 0.
    w.i32(6);
    // A record opens with its kind written twice, first ahead of the record and then as its first
    // byte. The line has four coordinates and no z, so z1 must come back as 0.
    w.u8(0);
    w.u8(0); // RMsen
    w.u8(3);
    w.u8(2);
    w.u8(1);
    w.u8(1);
    w.f64(1);
    w.f64(2);
    w.f64(3);
    w.f64(4);
    w.u8(9);
    w.u16(4096);
    w.u8(3);
    w.u8(3); // RMenko
    w.u8(1);
    w.u8(5);
    w.u8(0);
    w.u8(0);
    w.f64(10);
    w.f64(11);
    w.f64(12);
    // The old circle stores these four as 32-bit floats. The values chosen are exact in binary, so
    // they compare equal after widening to double.
    w.f32(0.5f);
    w.f32(30.5f);
    w.f32(90.25f);
    w.f32(12.125f);
    w.u8(7);
    w.u8(8);
    w.u8(9);
    // Two texts that differ in string index and style: the first names string 1 with style 0, the
    // second string 0 with style 7.
    for (int k = 0; k < 2; ++k) {
        w.u8(2);
        w.u8(2); // RMmozi
        w.u8(1);
        w.u8(0);
        w.u8(0);
        w.f64(1.5);
        w.f64(2.5);
        w.f64(3.5);
        w.f64(2.5);
        w.f32(45.5f);
        w.u16(static_cast<uint16_t>(k == 0 ? 1 : 0));
        w.u8(k == 0 ? 0 : 7); // style 0 becomes 10
        w.u8(YtVertical);
        // Only the low byte reaches mflg1, so 0x1234 reads back as 0x34.
        w.u16(0x1234);
    }
    w.u8(4);
    w.u8(4); // RMten
    w.u8(6);
    w.u8(2);
    w.u8(0);
    w.f64(7);
    w.f64(8);
    w.u8(1);
    w.u8(2);
    w.u8(0);
    // It counts among the six announced records but is not stored, which leaves five figures. Its
    // full body must still be consumed, or the text count after it would be read from the wrong
    // place.
    w.u8(0); // RMsen of line type 0: read and dropped
    w.u8(0);
    w.u8(2);
    w.u8(1);
    w.u8(1);
    for (int k = 0; k < 4; ++k)
        w.f64(0);
    w.u8(0);
    w.u16(0);

    // Texts and pictures.
    w.u16(2);
    str(QStringLiteral("古い文字"));
    str(QStringLiteral("old"));
    if (L.pictures) {
        // Text and picture counts are 16 bits wide here, while the figure count is 32.
        w.u16(1);
        str(kPictureLine);
    }
    if (L.grid) {
        w.i32(1);
        w.u8(1);
        w.f64(2);
        w.f64(3);
        w.f64(4);
        w.f64(5);
        w.f64(6);
        // These words end the file, so the truncation test also cuts inside them.
        for (int k = 0; k < 1000; ++k)
            w.u16(32);
    }
    return w.take();
}

class OldLayoutTest : public ::testing::TestWithParam<OldLayout> {
protected:
    QTemporaryDir dir;
    model::ProgramRecords records;
    platform::MessageBoxRecorder boxes;
    // Written into the file and kept apart from records, whose own Names the test examines after
    // the open.
    model::LayerGroupNames names;

    OldLayoutTest()
    {
        FillRecords(records);
        names.setLayerName(1, 2, QStringLiteral("壁"));
        names.setGroupName(15, QStringLiteral("ｸﾞﾙｰﾌﾟ"));
    }
};

} // namespace

TEST_P(OldLayoutTest, ReadsToTheDrawingItDescribes)
{
    const OldLayout& L = GetParam();
    const QString file = dir.filePath(QStringLiteral("old.ryj"));
    ASSERT_TRUE(WriteAll(file, BuildOldFile(L, names)));

    Canvas c;
    FillSettings(c); // what an old file does not carry stays
    // Both copies must be taken before Ry_Open, which overwrites the settings and records they are
    // compared with.
    const DocumentSettings before = c.settings;
    const auto panelBefore = records.PanelOptions;
    TRyOpenSaveobj obj(file, records);
    ASSERT_TRUE(obj.Ry_Open(c.rc(), c.bar, 0, false, 0));
    const DocumentSettings& s = c.settings;

    EXPECT_EQ(obj._varsion, model::ryj::VersionValue(QString::fromLatin1(L.version)));
    EXPECT_EQ(records.FirstSeta.JwFile_Koment, kComment);
    EXPECT_EQ(s.FPapa_No, 4);
    EXPECT_EQ(s.FGrupe_Scale[15], 15.5);
    EXPECT_EQ(s.FWriteGrupe_No, 2);
    EXPECT_EQ(c.bar.FRG_ban, 2);
    EXPECT_EQ(s.FWriteReiya_No, 3);
    for (int g = 0; g < 16; ++g)
        for (int l = 0; l < 16; ++l) {
            EXPECT_EQ(c.bar.Read_Check[g][l], FileState(g, l));
            EXPECT_EQ(c.store.FRead_Check[g][l], FileState(g, l));
            // Without a layer-state block LCheck follows the file state, with 3 turned into 1:
            // group 1, layer 2 holds 3 in Read_Check and 1 in LCheck.
            const uint8_t conv = FileState(g, l) == 3 ? 1 : FileState(g, l);
            EXPECT_EQ(c.bar.LCheck[g][l], L.layerStates ? 1 : conv) << g << " " << l;
        }
    EXPECT_EQ(c.bar.FR_ban[0], 0);
    EXPECT_EQ(c.bar.FR_ban[9], 9);
    EXPECT_EQ(c.bar.LGCheck[4], 1);

    for (int i = 1; i <= 10; ++i) {
        const Rmoziretu2& m = s.FMyMoziRetu[i];
        EXPECT_EQ(m.Haba, 100 + i);
        EXPECT_EQ(m.takasa, 200 + i);
        EXPECT_EQ(m.Pitch, -i);
        EXPECT_EQ(m.col, 0x10u + static_cast<uint32_t>(i));
        // Pcol and Pfontname have no place in the old file, so the values from before the open
        // must remain.
        EXPECT_EQ(m.Pcol, before.FMyMoziRetu[i].Pcol);
        EXPECT_EQ(m.fontname, QStringLiteral("古字体%1").arg(i));
        EXPECT_EQ(m.Pfontname, before.FMyMoziRetu[i].Pfontname);
        EXPECT_EQ(m.Futosa, 300 + i);
        EXPECT_EQ(s.Pen_width[i], i + 1);
        EXPECT_EQ(s.Pen_Tenkei[i], 0.5f * static_cast<float>(i));
    }
    // Styles and pens outside 1 to 10 are not in the file and must be left alone.
    EXPECT_EQ(s.FMyMoziRetu[0], before.FMyMoziRetu[0]);
    EXPECT_EQ(s.FMyMoziRetu[11], before.FMyMoziRetu[11]);
    EXPECT_EQ(s.Pen_width[11], before.Pen_width[11]);
    EXPECT_EQ(s.Pen_color[1], before.Pen_color[1]);
    EXPECT_EQ(s.Prdot_color, before.Prdot_color);
    EXPECT_EQ(s.Senpitch, before.Senpitch);
    EXPECT_EQ(s.Betanuri[2].leiya_d, 0x05040302u);
    EXPECT_EQ(s.Betanuri[2].Houkou_f, 2 + 30);
    // The fill picture paths come from the program's records, columns 0 and 2 of the row, not from
    // the file.
    EXPECT_EQ(s.Betanuri[5].Filepath_d, records.FillPicturePaths[5][0]);
    EXPECT_EQ(s.Betanuri[5].filepath_f, records.FillPicturePaths[5][2]);
    EXPECT_EQ(s.FPrintMoziiro, 1);
    EXPECT_EQ(s.FPrintSeniro, 2);
    // One colour in the file serves both as pen colour 0 and as the background, as long as the
    // read options allow the latter.
    EXPECT_EQ(s.Pen_color[0], 0x00C0FFEEu);
    EXPECT_EQ(s.Color, 0x00C0FFEEu);

    EXPECT_EQ(records.SunpoSet[7], 35);
    EXPECT_EQ(records.Names.layerName(1, 2), QStringLiteral("壁"));
    EXPECT_EQ(records.Names.groupName(15), QStringLiteral("ｸﾞﾙｰﾌﾟ"));
    if (L.panelBytes)
        EXPECT_EQ(records.PanelOptions[25], 125);
    else
        EXPECT_EQ(records.PanelOptions, panelBefore);

    // Figures.
    const Tdrawinp& st = c.store;
    const int texts = L.pictures ? 3 : 2;
    ASSERT_EQ(st.Fdata.Count(), 5 + (L.pictures ? 1 : 0));
    const Rdata& line = st.Fdata[0];
    EXPECT_EQ(line.ztyp, DrSen);
    EXPECT_EQ(line.typ, 3);
    EXPECT_EQ(line.col, 2);
    EXPECT_EQ(line.x2, 3);
    EXPECT_EQ(line.y2, 4);
    EXPECT_EQ(line.z1, 0);
    EXPECT_EQ(line.sflg1, 9);
    EXPECT_EQ(line.sflg2, 4096);
    const Rdata& cir = st.Fdata[1];
    EXPECT_EQ(cir.ztyp, Dren);
    EXPECT_EQ(cir.col, 5);
    EXPECT_EQ(cir.ex1, 10);
    EXPECT_EQ(cir.ey1, 11);
    EXPECT_EQ(cir.r, 12);
    EXPECT_EQ(cir.henpei, 0.5);
    EXPECT_EQ(cir.kaisikaku, 30.5);
    EXPECT_EQ(cir.syurokaku, 90.25);
    EXPECT_EQ(cir.katamuki, 12.125);
    EXPECT_EQ(cir.eflg3, 9);
    const Rdata& t = st.Fdata[2];
    EXPECT_EQ(t.ztyp, DrMozi);
    EXPECT_EQ(t.kakudo, 45.5);
    EXPECT_EQ(t.s, 1);
    EXPECT_EQ(t.no, 10);
    EXPECT_EQ(t.y_t, YtVertical);
    EXPECT_EQ(t.mflg1, 0x34);
    // The old text record has none of these fields, so they take fixed defaults instead of file
    // values.
    EXPECT_EQ(t.itaric, 0);
    EXPECT_EQ(t.nini, 0);
    EXPECT_EQ(t.futosa, 1);
    EXPECT_EQ(t.f_no, 1);
    EXPECT_EQ(t.m_h, 0);
    EXPECT_EQ(st.Fdata[3].no, 7);
    const Rdata& pt = st.Fdata[4];
    EXPECT_EQ(pt.ztyp, DrTen);
    EXPECT_EQ(pt.col, 6);
    EXPECT_EQ(pt.tx1, 7);
    EXPECT_EQ(pt.ty1, 8);
    EXPECT_EQ(pt.tz1, 0);
    EXPECT_EQ(pt.tflg2, 2);

    ASSERT_EQ(st.FStrList.size(), texts);
    EXPECT_EQ(st.FStrList[0], QStringLiteral("古い文字"));
    EXPECT_EQ(st.FStrList[1], QStringLiteral("old"));
    if (L.pictures) {
        // The picture is not found: its line is a text where it was.
        EXPECT_EQ(st.FStrList[2], kPictureLine);
        // The new text comes after the five stored figures and names the string appended last. Its
        // position and group are taken from the line itself: 5.00 gives mx1 and the 1 near the end
        // gives glp.
        EXPECT_EQ(st.Fdata[5].s, 2);
        EXPECT_EQ(st.Fdata[5].glp, 1);
        EXPECT_EQ(st.Fdata[5].mx1, 5);
    }
    if (L.grid) {
        EXPECT_EQ(s.FGridview, 1);
        EXPECT_TRUE(s.FGridType);
        EXPECT_EQ(s.SunPo.Grd_x, 2);
        EXPECT_EQ(s.SunPo.Grd_Kakudo, 6);
    } else {
        EXPECT_EQ(s.FGridview, before.FGridview);
        EXPECT_EQ(s.SunPo.Grd_x, before.SunPo.Grd_x);
    }
    // A dropped line and a missing picture are both passed over without a message.
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_P(OldLayoutTest, TruncationsAreRefused)
{
    const OldLayout& L = GetParam();
    const QByteArray file = BuildOldFile(L, names);
    // Every length through the figures, texts, pictures and grid at the end,
    // every third through the fixed settings before them.
    const qsizetype dense = file.size() - 2600;
    for (qsizetype n = 0; n < file.size(); n += (n < 64 || n >= dense) ? 1 : 3) {
        model::ryj::StagedDrawing st;
        // Only success is ruled out, because the status may depend on where the cut falls.
        const auto status =
            model::ryj::ParseNativeFile(QByteArrayView(file.constData(), n), {}, st);
        ASSERT_NE(status, model::ryj::ParseStatus::Ok) << n;
    }
    // The uncut file must parse, otherwise the refusals above would prove nothing about
    // truncation.
    model::ryj::StagedDrawing st;
    EXPECT_EQ(model::ryj::ParseNativeFile(file, {}, st), model::ryj::ParseStatus::Ok);
}

INSTANTIATE_TEST_SUITE_P(Versions, OldLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<OldLayout>& info) {
                             QString n = QString::fromLatin1(info.param.version);
                             // GoogleTest allows only letters, digits and underscores in these
                             // names. They must also be unique: "4.0" and "4.00" become v4_0 and
                             // v4_00.
                             n.replace(u'.', u'_');
                             return (QStringLiteral("v") + n).toStdString();
                         });

TEST(OldLayoutOptions, BackgroundOptionOffTakesTheDefaultColour)
{
    QTemporaryDir dir;
    model::ProgramRecords records;
    records.ReadOptions = model::NativeReadOptions{};
    records.ReadOptions.defaultColor = 0x00445566u;
    const QString file = dir.filePath(QStringLiteral("old.ryj"));
    // Row 7 is version "4.0". The values set below differ from those in the file, so each check
    // shows which side won.
    ASSERT_TRUE(WriteAll(file, BuildOldFile(kLayouts[7], model::LayerGroupNames{})));
    Canvas c;
    c.settings.Color = 1;
    c.settings.FMyMoziRetu[3].col = 0x99;
    c.settings.FMyMoziRetu[3].Futosa = 900;
    c.settings.Pen_width[3] = 9;
    TRyOpenSaveobj obj(file, records);
    ASSERT_TRUE(obj.Ry_Open(c.rc(), c.bar, 0, false, 0));
    EXPECT_EQ(c.settings.Color, 0x00445566u);
    EXPECT_EQ(c.settings.Pen_color[0], 0x00C0FFEEu);
    // With these options the file's colour 0x13, weight 303 and pen width 4 are ignored, while the
    // width 103 is still taken.
    EXPECT_EQ(c.settings.FMyMoziRetu[3].col, 0x99u);
    EXPECT_EQ(c.settings.FMyMoziRetu[3].Futosa, 900);
    EXPECT_EQ(c.settings.FMyMoziRetu[3].Haba, 103);
    EXPECT_EQ(c.settings.Pen_width[3], 9);
}

} // namespace native_file_old_layout_test
