// JWC and DXF drawings through the window's own open and save routines: what
// each format sets around its drawing, the previous copy of a JWC file, and
// files that read back.

#include "ui/mainwindow_file_fixture.h"

#include "exchange/jwc_dxf_fixtures.h"
#include "exchange/jwc/jwc_data.h"
#include "ui/controls/layer_bar.h"

#include <QDir>
#include <QFile>

namespace mainwindow_file_exchange_test {

namespace {

using mainwindow_test::ReadFile;
using platform::MsgResult;

struct FileExchangeTest : filetest::FileWindowTest {
    // A JWC file of two lines and a text on A3, group 2 at scale 50.
    QString writeJwc(const QString& name)
    {
        exchangetest::JwcBuilder b;
        b.lines = {{0, 0, 259, 0, 2, 3, 0x21, 0, 0}, {0, 0, 0, 259, 1, 1, 0x21, 0, 0}};
        b.texts = {{0, 0, 100, 0, 0, 3, 0x21, 0, 0}};
        b.strings = {QStringLiteral("一階")};
        b.scales[2] = 50;
        b.kreiyaNo = 0x21;
        b.header2 = b.defaultHeader2().replace(QStringLiteral("9.100,9.100"),
                                               QStringLiteral("910.000,455.000"));
        const QString path = at(name);
        mainwindow_test::WriteFile(path, b.bytes());
        return path;
    }
};

} // namespace

TEST_F(FileExchangeTest, JwcOpensAndSaves)
{
    addLines(1);
    const QString plan = writeJwc(QStringLiteral("plan.jwc"));
    choose(plan);
    boxes.answerWith(MsgResult::Yes);
    w->Open1Click();
    ASSERT_EQ(figures(), 3) << messages().join('|').toStdString();
    TcadBox& cad = *w->cadBox1;
    EXPECT_EQ(w->SaveFileName, plan);
    EXPECT_EQ(title(), "plan.jwc");
    EXPECT_EQ(cad.FPapa_No, 3);
    EXPECT_EQ(cad.FWriteGrupe_No, 2);
    EXPECT_EQ(cad.FWriteReiya_No, 1);
    EXPECT_DOUBLE_EQ(cad.FGrupe_Scale[2], 50);
    EXPECT_EQ(cad.Color, 0u) << "a JWC drawing on black";
    EXPECT_TRUE(cad.FGridType);
    EXPECT_EQ(cad.FGridview, 0);
    EXPECT_DOUBLE_EQ(cad.SunPo.Grd_x, 910);
    EXPECT_DOUBLE_EQ(cad.SunPo.Grd_y, 455);
    EXPECT_TRUE(w->Leiya1->LG_checkd);
    EXPECT_DOUBLE_EQ(cad.MyDraw1->Fdata[0].x2, 210);

    // Save over it: the previous file is kept as ".j$$".
    const QByteArray before = ReadFile(plan);
    addLines(1);
    boxes.clear();
    w->Action48Execute(nullptr);
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    EXPECT_EQ(ReadFile(at("plan.j$$")), before);
    EXPECT_FALSE(w->update_data);
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), (QStringList{"plan.j$$", "plan.jwc"}));

    // And it reads back with the line drawn.
    TjwData again;
    ASSERT_TRUE(again.jwcopen(plan));
    EXPECT_EQ(again.sen_kazu, 3);
    EXPECT_EQ(again.mozi_kazu, 1);
    EXPECT_EQ(again.JwStringList, QStringList{QStringLiteral("一階")});
    EXPECT_FLOAT_EQ(again.layg_scale[2], 50);
}

TEST_F(FileExchangeTest, DxfSavesAndOpens)
{
    addLines(2);
    TcadBox& cad = *w->cadBox1;
    cad.FGrupe_Scale.fill(100);
    const QString plan = at("plan.dxf");
    choose(plan);
    ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
    EXPECT_EQ(w->SaveFileName, plan);
    EXPECT_FALSE(QFile::exists(at("plan.r$$")));
    EXPECT_TRUE(ReadFile(plan).contains("AC1009"));

    // Another drawing, then the DXF file again.
    boxes.answerWith(MsgResult::Yes);
    w->Action43Execute(nullptr);
    cad.FWriteGrupe_No = 5;
    w->Leiya1->LGCheck[3] = LayerHidden;
    cad.Color = 0x123456;
    choose(plan);
    w->Open1Click();
    ASSERT_EQ(figures(), 2) << messages().join('|').toStdString();
    EXPECT_EQ(cad.FGrupe_Scale[7], 100);
    EXPECT_EQ(cad.FWriteGrupe_No, 0);
    EXPECT_EQ(w->Leiya1->LGCheck[3], LayerEditable);
    EXPECT_EQ(cad.Color, w->sd.syo_gcolor);
    EXPECT_NEAR(cad.MyDraw1->Fdata[1].x2, 6, 1e-9);

    // An emptied drawing saved over its DXF file leaves no figure of it.
    w->Action43Execute(nullptr);
    boxes.clear();
    w->SaveFileName = plan;
    w->Action48Execute(nullptr);
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    choose(plan);
    w->Open1Click();
    EXPECT_EQ(w->SaveFileName, plan);
    EXPECT_EQ(figures(), 0);
}

// A text drawn in style 5 (green, as the program sets it up), saved as DXF
// and opened again, shows green at its size, in the pen of that colour; a
// text of style 1 (cyan) beside it stays cyan.
TEST_F(FileExchangeTest, DxfTextsKeepTheirColours)
{
    TcadBox& cad = *w->cadBox1;
    const TColor green = cad.FMyMoziRetu[5].col, cyan = cad.FMyMoziRetu[1].col;
    ASSERT_EQ(green, TColor(65280));
    ASSERT_EQ(cyan, TColor(16776960));
    ASSERT_EQ(cad.Pen_color[3], green);
    const Rmoziretu2 five = cad.FMyMoziRetu[5];
    cad.MoziGaibuAdd(10, 20, 0, QStringLiteral("居間"), 5, 0);
    cad.MoziGaibuAdd(10, 40, 0, QStringLiteral("台所"), 1, 0);
    const QString plan = at("plan.dxf");
    choose(plan);
    ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();

    boxes.answerWith(MsgResult::Yes);
    w->Action43Execute(nullptr);
    choose(plan);
    w->Open1Click();
    ASSERT_EQ(figures(), 2) << messages().join('|').toStdString();
    const Rdata& living = cad.MyDraw1->Fdata[0];
    const Rdata& kitchen = cad.MyDraw1->Fdata[1];
    EXPECT_EQ(cad.FMyMoziRetu[living.no].col, green);
    EXPECT_EQ(living.col, 3) << "the pen of its colour";
    EXPECT_EQ(cad.FMyMoziRetu[living.no].takasa, five.takasa);
    EXPECT_EQ(cad.FMyMoziRetu[living.no].Haba, five.Haba + five.Pitch);
    EXPECT_EQ(cad.FMyMoziRetu[kitchen.no].col, cyan);
    EXPECT_EQ(kitchen.col, 1);
}

// A drop of a JWC file onto a drawing with figures asks first; a file that
// is no JWC file is refused before anything is asked.
TEST_F(FileExchangeTest, DroppedJwcFiles)
{
    addLines(2);
    const QString plan = writeJwc(QStringLiteral("drop.jwc"));
    mainwindow_test::WriteFile(at("fake.jwc"), QByteArray(500, 'j'));
    w->AcceptFiles({at("fake.jwc")});
    EXPECT_EQ(messages(), QStringList{QStringLiteral("このファイルは,jw_cadﾃﾞ-ﾀ-ファイルではありません！")});
    EXPECT_EQ(figures(), 2);

    boxes.clear();
    boxes.answerWith(MsgResult::Cancel);
    w->AcceptFiles({plan});
    EXPECT_EQ(figures(), 2);
    boxes.answerWith(MsgResult::Yes);
    w->AcceptFiles({plan});
    EXPECT_EQ(figures(), 3);
    EXPECT_EQ(w->SaveFileName, plan);
}

} // namespace mainwindow_file_exchange_test
