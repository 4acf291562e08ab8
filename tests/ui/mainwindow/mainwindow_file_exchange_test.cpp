// JWC and DXF drawings through the window's own open and save routines: what
// each format sets around its drawing, the previous copy of a JWC file, and
// files that read back.

#include "ui/mainwindow_file_fixture.h"

#include "exchange/jwc_dxf_fixtures.h"
#include "exchange/dxf/dxf_layer_names.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/jwc/jwc_data.h"
#include "exchange/jww/jww_file.h"
#include "kernel/strings.h"
#include "model/program_records.h"
#include "platform/printer_unit.h"
#include "platform/tcolor.h"
#include "print/print_fixture.h"
#include "support/test_data.h"
#include "ui/controls/layer_bar.h"
#include "ui/dialogs/layer_display_dialog.h"
#include "ui/mainwindow/write_layer_memory.h"
#include "ui/panels/print_panel.h"

#include <QApplication>
#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QFile>
#include <QTimer>

namespace mainwindow_file_exchange_test {

namespace {

using mainwindow_test::ReadFile;
using platform::MsgResult;
using filetest::kReportSentence;

struct FileExchangeTest : filetest::FileWindowTest {
    // Opens a fixture of tests/data/dxf on A2 through the window's chooser.
    void openFixture(const char* name)
    {
        w->cadBox1->FPapa_No = 2;
        choose(test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(name));
        boxes.answerWith(MsgResult::Yes);
        w->Open1Click();
    }
    // The ink that a print of the drawing on A2 paper at 1/1 (at 100 dpi,
    // the frame's lower left corner at the origin) puts on the row of paper
    // height y, give or take half a millimetre.
    int printedAt(double y)
    {
        TcadBox& cad = *w->cadBox1;
        constexpr double dpi = 100, pmm = dpi / 25.4;
        print::PrintSet(cad, dpi, dpi, 594, 420, 1, int(420 * pmm));
        cad.SunPo.P_kiten = 2;
        cad.Pleft_x = cad.Pleft_y = 0;
        PrintWaku_Keisan(cad, cad.Pleft_x, cad.Pleft_y, cad.PRight_x, cad.PRight_y);
        printtest::PageImage page(int(594 * pmm), int(420 * pmm));
        print::PrintDrawit(cad, page.canvas, 0, {}, false);
        const int row = page.image.height() - int(std::lround(y * pmm));
        return page.inked(QRect(0, row - 2, page.image.width(), 5));
    }

    // Opens a copy of a fixture of tests/data/dxf, lying in the test's
    // folder as the partner's file, on A2 through the window's chooser.
    QString openCopyOf(const char* name)
    {
        const QString partner = at(QLatin1String(name));
        QFile::remove(partner);
        EXPECT_TRUE(QFile::copy(test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(name), partner));
        QFile(partner).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        w->cadBox1->FPapa_No = 2;
        choose(partner);
        boxes.answerWith(MsgResult::Yes);
        w->Open1Click();
        return partner;
    }
    // A click of the status bar's right end, as the user opens (left) or
    // saves as (right) from it.
    void clickStatusBarEnd(Qt::MouseButton button)
    {
        QWidget* bar = w->StatusBar1;
        const QPoint spot(bar->width() - 4, bar->height() / 2);
        QTest::mouseClick(bar, button, {}, spot);
        settle();
    }
    // A line drawn with the line command: two left clicks on the canvas.
    void drawLine(QPoint from, QPoint to)
    {
        w->Action[8]->trigger();
        clickCanvas(from);
        clickCanvas(to);
    }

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

// A partner's DXF prints what its writer printed: the HIDDEN, DOT and
// DASHED lines print as dashes (each of the 400 mm lines inks the row it
// lies on in part), the DUMMY line, this program's auxiliary line, not at
// all.
TEST_F(FileExchangeTest, PartnerDxfPrintsItsHiddenAndDottedLines)
{
    openFixture("ezdxf_r2000_line_types.dxf");
    ASSERT_EQ(figures(), 4) << messages().join('|').toStdString();
    constexpr int solid = int(400 * 100 / 25.4); // the pixels of a solid line's length
    for (const double y : {100.0, 200.0, 300.0}) {
        SCOPED_TRACE(y);
        const int ink = printedAt(y);
        EXPECT_GT(ink, solid / 10) << "printed";
        EXPECT_LT(ink, 5 * solid) << "and no more than the line";
    }
    EXPECT_EQ(printedAt(400), 0) << "the auxiliary line";
}

// The layers a partner switched off or froze come in hidden on the layer
// bar, as the store has them (and ezdxf's "Defpoints" on 0-1, never
// plotted, display only); the write layer is one that shows. Their lines
// stay off the screen's layers and off the print until the user shows the
// layer on the bar.
TEST_F(FileExchangeTest, PartnerDxfLayersOffOrFrozenComeInHidden)
{
    openFixture("ezdxf_r2000_layers_off.dxf");
    ASSERT_EQ(figures(), 4) << messages().join('|').toStdString();
    TcadBox& cad = *w->cadBox1;
    TLeiya& bar = *w->Leiya1;
    // "ON" on layer 0-2, "OFF", "FROZEN" and "OFFFROZEN" on 0-3 to 0-5.
    for (int l = 0; l < 16; ++l) {
        SCOPED_TRACE(l);
        const uint8_t want = l >= 3 && l <= 5 ? LayerHidden : l == 1 ? LayerDisplayOnly : LayerEditable;
        EXPECT_EQ(bar.LCheck[0][l], want);
        EXPECT_EQ(bar.Read_Check[0][l], want);
        EXPECT_EQ(cad.MyDraw1->FRead_Check[0][l], want);
    }
    EXPECT_EQ(cad.FWriteGrupe_No, 0);
    EXPECT_EQ(cad.FWriteReiya_No, 0);
    EXPECT_GT(printedAt(100), 0) << "the line of the layer that is on";
    EXPECT_EQ(printedAt(200), 0) << "the line of the layer that is off";
    EXPECT_EQ(printedAt(300), 0) << "the line of the frozen layer";

    // The user shows layer 0-3 on the bar: its line prints.
    bar.LCheck[0][3] = LayerEditable;
    bar.read_hen();
    w->Leiya1MouseUp(Qt::LeftButton, {}, 0, 0);
    EXPECT_EQ(cad.MyDraw1->FRead_Check[0][3], LayerEditable);
    EXPECT_GT(printedAt(200), 0);
}

// A partner's layer "0" (0-0, the write layer of a DXF drawing) switched
// off: it comes in hidden, and the write layer is the first one shown, "A"
// on 0-1, as the current layer of group 0.
TEST_F(FileExchangeTest, PartnerDxfWithItsFirstLayerOffWritesOnALayerShown)
{
    exchangetest::DxfPairs p;
    p(0, "SECTION")(2, "TABLES")(0, "TABLE")(2, "LAYER")(70, "2");
    p(0, "LAYER")(2, "0")(70, "0")(62, "-7")(0, "LAYER")(2, "A")(70, "0")(62, "1");
    p(0, "ENDTAB")(0, "ENDSEC")(0, "SECTION")(2, "ENTITIES");
    p(0, "LINE")(8, "0")(10, "0")(20, "0")(11, "10")(21, "0");
    p(0, "LINE")(8, "A")(10, "0")(20, "5")(11, "10")(21, "5");
    p(0, "ENDSEC")(0, "EOF");
    const QString plan = at("plan.dxf");
    mainwindow_test::WriteFile(plan, p.bytes);
    choose(plan);
    w->Open1Click();
    ASSERT_EQ(figures(), 2) << messages().join('|').toStdString();
    TcadBox& cad = *w->cadBox1;
    const TLeiya& bar = *w->Leiya1;
    EXPECT_EQ(bar.LCheck[0][0], LayerHidden);
    EXPECT_EQ(cad.MyDraw1->FRead_Check[0][0], LayerHidden);
    EXPECT_EQ(cad.MyDraw1->FRead_Check[0][1], LayerEditable);
    EXPECT_EQ(cad.FWriteGrupe_No, 0);
    EXPECT_EQ(cad.FWriteReiya_No, 1);
    EXPECT_EQ(bar.FWriteReiya_No, 1);
    EXPECT_EQ(bar.FR_ban[0], 1);
}

// A partner's layer names (tests/data/dxf/make_layer_fixtures.py) are the
// names of the layers they land on, in place of the names of the drawing
// shown before: on the bar, in the layer dialog, and in the JWW and DXF
// files the drawing is saved as.
TEST_F(FileExchangeTest, PartnerDxfLayerNamesReachTheBarTheDialogAndTheSavedFiles)
{
    model::LayerGroupNames& names = model::ProgramWideRecords().Names;
    names.setLayerName(5, 5, QStringLiteral("古い"));
    names.setGroupName(1, QStringLiteral("前の図面"));
    openFixture("ezdxf_r2000_layer_names.dxf");
    // Two lines, three points, the frame's four sides; the dimension's three
    // lines, its two ticks (a band of two triangles each), its text and its
    // three points.
    ASSERT_EQ(figures(), 20) << messages().join('|').toStdString();
    const QString want[] = {u"0"_qs, u"Defpoints"_qs, u"通り芯"_qs, u"A-WALL-EXTERIOR"_qs, u"VIEWPORT"_qs};
    for (int l = 0; l < 5; ++l)
        EXPECT_EQ(names.layerName(0, l), want[l]) << l;
    EXPECT_EQ(Trim(names.layerName(5, 5)), QString());
    EXPECT_EQ(Trim(names.groupName(1)), QString());

    EXPECT_EQ(ui::LayerBarMessage(true, 2, 0, 1), u"(2) 通り芯"_qs + QString(6, u' '));
    bool shown = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<ui::TFLgh1*>(top); d && d->isVisible()) {
                shown = true;
                EXPECT_EQ(d->CellCaption(3), u"※ﾚｲﾔ(3)A-WALL-EXTERIOR"_qs);
                d->SpeedButton6Click();
            }
    });
    w->Action[73]->trigger(); // "ﾚｲﾔ表示"
    EXPECT_TRUE(shown);

    const QString jww = at("plan.jww");
    choose(jww);
    ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
    JwwDocument doc;
    ASSERT_TRUE(ReadJwwBytes(ReadFile(jww), doc));
    for (int l = 0; l < 5; ++l)
        EXPECT_EQ(doc.JWWHd.m_aStrLayName[size_t(l)].text(), want[l]) << l;
    EXPECT_EQ(Trim(doc.JWWHd.m_aStrLayName[5 * 16 + 5].text()), QString());

    const QString dxf = at("plan.dxf");
    choose(dxf);
    ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
    dxf::TDXFin1 again(w->cadBox1->FMyMoziRetu);
    ASSERT_TRUE(again.Load(dxf, 2));
    const dxf::LayerNameTable read = dxf::LayerNamesOf(again.layers);
    for (int l = 0; l < 5; ++l)
        EXPECT_EQ(read[size_t(l)], want[l]) << l;
    EXPECT_EQ(read[5 * 16 + 5], QString()) << "written as 5-5";
}

// The partner's layers it does not plot, its "Defpoints" (0-1) and the layer
// of plot flag 0 with the viewport's frame (0-4), come in display only on
// the bar: they show on the screen, in the display-only colour, and do not
// print; the write layer stays the editable 0-0. Once the user makes the
// frame's layer editable, it prints.
TEST_F(FileExchangeTest, PartnerDxfLayersNotPlottedShowAndDoNotPrint)
{
    openFixture("ezdxf_r2000_layer_names.dxf");
    ASSERT_EQ(figures(), 20) << messages().join('|').toStdString();
    TcadBox& cad = *w->cadBox1;
    TLeiya& bar = *w->Leiya1;
    for (int l = 0; l < 16; ++l) {
        SCOPED_TRACE(l);
        const uint8_t want = l == 1 || l == 4 ? LayerDisplayOnly : LayerEditable;
        EXPECT_EQ(bar.LCheck[0][l], want);
        EXPECT_EQ(bar.Read_Check[0][l], want);
        EXPECT_EQ(cad.MyDraw1->FRead_Check[0][l], want);
    }
    EXPECT_EQ(cad.FWriteGrupe_No, 0);
    EXPECT_EQ(cad.FWriteReiya_No, 0);
    EXPECT_EQ(bar.FR_ban[0], 0);

    // The screen: the pixels in the display-only colour are those of the
    // two layers, gone once they are hidden.
    const QRgb shownOnly = platform::TColorToRgb(cad.FSentakucol3);
    const auto shownOnlyPixels = [&] {
        w->FullRepaint();
        int n = 0;
        for (int y = 0; y < cad.backBuffer.height(); ++y)
            for (int x = 0; x < cad.backBuffer.width(); ++x)
                n += (cad.backBuffer.pixel(x, y) & 0xFFFFFF) == (shownOnly & 0xFFFFFF);
        return n;
    };
    const int withLayers = shownOnlyPixels();
    EXPECT_GT(printedAt(100), 0) << "the line of 通り芯";
    EXPECT_GT(printedAt(150), 0) << "the line of A-WALL-EXTERIOR";
    EXPECT_EQ(printedAt(250), 0) << "the points of Defpoints";
    EXPECT_EQ(printedAt(300), 0) << "the frame's foot";
    EXPECT_EQ(printedAt(400), 0) << "the frame's top";

    bar.LCheck[0][1] = bar.LCheck[0][4] = LayerHidden;
    bar.read_hen();
    w->Leiya1MouseUp(Qt::LeftButton, {}, 0, 0);
    EXPECT_GT(withLayers, 0) << "the frame and the points showed";
    EXPECT_EQ(shownOnlyPixels(), 0);

    bar.LCheck[0][4] = LayerEditable;
    bar.read_hen();
    w->Leiya1MouseUp(Qt::LeftButton, {}, 0, 0);
    EXPECT_GT(printedAt(300), 0);
    EXPECT_GT(printedAt(400), 0);
}

// With the printer's margins of 10 mm, a partner's drawing opens inside the
// printable area of its A2 sheet: every figure at least 10 mm from the
// paper's edges, lines, circle and text; saved as DXF it still lies where
// it lay in its file, the column circle at (10000, 0).
TEST_F(FileExchangeTest, PartnerDxfOpensInsideThePrintableArea)
{
    {
        const filetest::PrinterMarginsFor margins(QMarginsF(10, 10, 10, 10));
        openFixture("ezdxf_r2000_saved_back.dxf");
    }
    ASSERT_EQ(figures(), 6) << messages().join('|').toStdString();
    TcadBox& cad = *w->cadBox1;
    const Rpapa& paper = cad.Fpapa[cad.FPapa_No % PaperCount];
    const double k = cad.FGrupe_Scale[0];
    for (const Rdata& d : cad.MyDraw1->Fdata) {
        SCOPED_TRACE(int(d.ztyp));
        std::vector<Tpointdbl> points;
        if (d.ztyp == DrSen)
            points = {{d.x1, d.y1}, {d.x2, d.y2}};
        else if (d.ztyp == Dren)
            points = {{d.ex1 - d.r, d.ey1 - d.r}, {d.ex1 + d.r, d.ey1 + d.r}};
        else if (d.ztyp == DrTen)
            points = {{d.tx1, d.ty1}};
        else if (d.ztyp == DrMozi)
            points = {{d.mx1, d.my1}};
        for (const Tpointdbl& p : points) {
            EXPECT_GE(p.x, 10 - 1e-9);
            EXPECT_GE(p.y, 10 - 1e-9);
            EXPECT_LE(p.x, paper.w - 10 + 1e-9);
            EXPECT_LE(p.y, paper.h - 10 + 1e-9);
        }
    }
    EXPECT_EQ(cad.FDxfPlacement, (DxfPlacement{-866 - 10 * k, -3000 - 10 * k, 1, 4}));
    choose(at("back.dxf"));
    ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
    const std::map<QString, QString> circle = exchangetest::FirstDxfEntity(ReadFile(at("back.dxf")), QStringLiteral("CIRCLE"));
    ASSERT_TRUE(circle.count(QStringLiteral("10")) && circle.count(QStringLiteral("20")));
    EXPECT_NEAR(circle.at(QStringLiteral("10")).toDouble(), 10000, 0.01);
    EXPECT_NEAR(circle.at(QStringLiteral("20")).toDouble(), 0, 0.01);
}

// A partner's drawing that does not start at the origin, opened and saved as
// DXF, lies where it lay in the file: its column circle at (10000, 0), its
// grid line from (-866, -3000), within a hundredth. The placement lasts
// while the drawing is open, across a save as .ryj, and goes with the next
// open or a new drawing: that .ryj file opened and saved as DXF starts at
// the paper's corner, the circle (10866, 3000) from the line's start.
TEST_F(FileExchangeTest, PartnerDxfSavedBackAsDxfLiesWhereItLay)
{
    {
        // A printer without margins: the drawing lies at the paper's corner.
        const filetest::PrinterMarginsFor margins(QMarginsF(0, 0, 0, 0));
        openFixture("ezdxf_r2000_saved_back.dxf");
    }
    ASSERT_EQ(figures(), 6) << messages().join('|').toStdString();
    TcadBox& cad = *w->cadBox1;
    const auto savedAs = [&](const char* name) {
        choose(at(QLatin1String(name)));
        EXPECT_TRUE(w->N15Click()) << messages().join('|').toStdString();
        return ReadFile(at(QLatin1String(name)));
    };
    // Whether the entity's values of `codes` are `want`, within a hundredth.
    const auto lies = [](const QByteArray& file, const char* kind, std::initializer_list<const char*> codes,
                         std::initializer_list<double> want) {
        const std::map<QString, QString> e = exchangetest::FirstDxfEntity(file, QLatin1String(kind));
        const double* v = want.begin();
        for (const char* code : codes) {
            const auto at = e.find(QLatin1String(code));
            if (at == e.end() || !(std::fabs(at->second.toDouble() - *v++) <= 0.01))
                return false;
        }
        return true;
    };
    for (const char* name : {"back.dxf", "back.ryj", "again.dxf"}) {
        SCOPED_TRACE(name);
        const QByteArray file = savedAs(name);
        EXPECT_EQ(cad.FDxfPlacement, (DxfPlacement{-866, -3000, 1, 4}));
        if (QByteArray(name).endsWith(".dxf")) {
            EXPECT_TRUE(lies(file, "CIRCLE", {"10", "20", "40"}, {10000, 0, 300}));
            EXPECT_TRUE(lies(file, "LINE", {"10", "20", "11", "21"}, {-866, -3000, 10866, -3000}));
        }
    }

    choose(at("back.ryj"));
    w->Open1Click();
    ASSERT_EQ(figures(), 6) << messages().join('|').toStdString();
    EXPECT_EQ(cad.FDxfPlacement, DxfPlacement{});
    const QByteArray own = savedAs("own.dxf");
    EXPECT_TRUE(lies(own, "CIRCLE", {"10", "20", "40"}, {10866, 3000, 300}));
    EXPECT_TRUE(lies(own, "LINE", {"10", "20"}, {0, 0}));

    openFixture("ezdxf_r2000_saved_back.dxf");
    ASSERT_NE(cad.FDxfPlacement, DxfPlacement{});
    w->Action43Execute(nullptr);
    EXPECT_EQ(figures(), 0);
    EXPECT_EQ(cad.FDxfPlacement, DxfPlacement{});
}

// A partner's diameter marks ("%%c", the empty-set sign and the Latin O
// with stroke) go to JWW as φ, the mark code page 932 holds, never as "?",
// and to DXF as "%%c".
TEST_F(FileExchangeTest, PartnerDxfDiameterMarksSaved)
{
    openFixture("ezdxf_r2000_diameter_marks.dxf");
    ASSERT_EQ(figures(), 2) << messages().join('|').toStdString();
    choose(at("marks.jww"));
    ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
    const QByteArray jww = ReadFile(at("marks.jww"));
    for (const QString& phi : {QStringLiteral(u"\u03C62000"), QStringLiteral(u"\u03C6300"), QStringLiteral(u"\u03C625")})
        EXPECT_TRUE(jww.contains(platform::ToCp932(phi))) << phi.toStdString();
    EXPECT_FALSE(jww.contains("?2000"));
    choose(at("marks.dxf"));
    ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
    const QByteArray dxf = ReadFile(at("marks.dxf"));
    for (const char* code : {"%%c2000", "%%c300", "%%c25"})
        EXPECT_TRUE(dxf.contains(code)) << code;
}

// A partner's drawings with layers switched off or frozen (and one naming a
// layer its table does not list), each opened, a line drawn with the line
// command, and saved over the partner's file with F7: read back by ezdxf,
// every entity is there, the figures of the hidden layers on their layers,
// and each layer frozen or off as it came.
TEST_F(FileExchangeTest, PartnerDxfSavedOverItselfKeepsItsHiddenLayers)
{
    const QString python = exchangetest::PythonWithEzdxf();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 with ezdxf (Debian's python3-ezdxf) is not installed";
    exposeWindow();
    // Each layer of interest: its name, its entities' kinds, its state.
    const struct {
        const char* fixture;
        QStringList layers;
    } cases[] = {
        {"ezdxf_r2018_hidden_layers.dxf",
         {u"凍結 CIRCLE LINE frozen"_qs, u"非表示 CIRCLE TEXT off"_qs, u"壁 LINE LINE LINE LINE on"_qs}},
        {"ezdxf_r2000_layers_off.dxf",
         {"FROZEN LINE frozen", "OFF LINE off", "OFFFROZEN LINE frozen off", "ON LINE on"}},
        {"ezdxf_r2000_block_layers.dxf", {"FUTURE LINE LINE LINE LINE frozen"}},
        {"ezdxf_r2000_unlisted_layer.dxf", {"NOTES CIRCLE LINE TEXT on", "OLD LINE frozen", "WALL LINE on"}},
    };
    const QString script = QStringLiteral(R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
kinds = {}
for e in doc.modelspace():
    kinds.setdefault(e.dxf.layer, []).append(e.dxftype())
print(len(doc.modelspace()))
for layer in doc.layers:
    name = layer.dxf.name
    state = ("frozen " if layer.is_frozen() else "") + ("off" if layer.is_off() else "")
    print(" ".join([name] + sorted(kinds.get(name, [])) + [state.strip() or "on"]))
)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const QString partner = openCopyOf(c.fixture);
        const int read = figures();
        ASSERT_GT(read, 0) << messages().join('|').toStdString();
        drawLine(QPoint(100, 120), QPoint(300, 200));
        ASSERT_EQ(figures(), read + 1);
        boxes.clear();
        QTest::keyClick(w.get(), Qt::Key_F7);
        settle();
        EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
        const QStringList out = exchangetest::ScriptLines(python, script, partner);
        ASSERT_FALSE(out.isEmpty());
        EXPECT_EQ(out[0].toInt(), read + 1) << "every figure, the new line among them";
        for (const QString& layer : c.layers)
            EXPECT_TRUE(out.contains(layer)) << layer.toStdString() << " in " << out.join('|').toStdString();
    }
}

// A consultant's plan of colours beyond the pens and a true colour, an
// engineer's notes of 72 texts in eight colours and nine heights and a
// 2.5 mm note, and a surveyor's plan of locked layers, each opened and
// saved over itself with F7: read back by ezdxf, every figure is in the
// colour number and true colour it came in, by layer where it came by
// layer, each layer in its colour and locked as it came, every text at its
// own height, none 0 high, and ezdxf's auditor finds nothing.
TEST_F(FileExchangeTest, PartnerDxfSavedOverItselfKeepsColoursHeightsAndLocks)
{
    const QString python = exchangetest::PythonWithEzdxf();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 with ezdxf (Debian's python3-ezdxf) is not installed";
    exposeWindow();
    const QString script = QStringLiteral(R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("errors", len(auditor.errors))
for e in doc.modelspace():
    y = e.dxf.insert.y if e.dxftype() == "TEXT" else e.dxf.center.y if e.dxftype() == "CIRCLE" else e.dxf.start.y
    tc = e.dxf.get("true_color")
    h = (" h %g" % e.dxf.height) if e.dxftype() == "TEXT" else ""
    t = (" " + e.dxf.text) if e.dxftype() == "TEXT" else ""
    print("%s %s %g c %d%s%s%s" % (e.dxftype(), e.dxf.layer, round(y, 6), e.dxf.color, "" if tc is None else " tc %d" % tc, h, t))
for layer in doc.layers:
    print("layer %s c %d%s%s" % (layer.dxf.name, layer.color, " locked" if layer.is_locked() else "", " frozen" if layer.is_frozen() else ""))
)");
    const struct {
        const char* fixture;
        QStringList lines;
    } cases[] = {
        {"ezdxf_r2018_partner_colours.dxf",
         {u"LINE DUCT 50 c 256"_qs, u"LINE DUCT 70 c 30"_qs, u"LINE 0 50 c 10"_qs, u"LINE 0 70 c 40"_qs,
          u"LINE 0 90 c 140"_qs, u"LINE 0 110 c 161"_qs, u"LINE 0 130 c 250"_qs, u"LINE 0 150 c 253"_qs,
          QStringLiteral("LINE 0 200 c 30 tc %1").arg(200 << 16 | 100 << 8 | 30), u"CIRCLE 0 300 c 140"_qs,
          u"TEXT 0 300 c 30 h 5 DUCT 600x300"_qs, u"layer DUCT c 30"_qs, u"layer TRUE c 250"_qs}},
        {"ezdxf_r2000_text_heights.dxf",
         {u"TEXT 0 4000 c 1 h 200 C1H200"_qs, u"TEXT 0 22000 c 7 h 1000 C7H1000"_qs,
          u"TEXT 0 25000 c 8 h 1000 C8H1000"_qs, u"TEXT 0 500 c 7 h 2.5 DETAIL 1:1 NOTE"_qs}},
        {"ezdxf_r2000_locked_layers.dxf",
         {u"layer BOUNDARY c 1 locked"_qs, u"layer OLDBOUNDARY c 3 locked frozen"_qs, u"layer NOPLOT c 5"_qs,
          u"layer SITE c 7"_qs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const QString partner = openCopyOf(c.fixture);
        ASSERT_GT(figures(), 0) << messages().join('|').toStdString();
        boxes.clear();
        QTest::keyClick(w.get(), Qt::Key_F7);
        settle();
        const QStringList out = exchangetest::ScriptLines(python, script, partner);
        ASSERT_FALSE(out.isEmpty());
        EXPECT_EQ(out[0], QStringLiteral("errors 0"));
        for (const QString& line : c.lines)
            EXPECT_TRUE(out.contains(line)) << line.toStdString() << " in " << out.join('|').toStdString();
        for (const QString& line : out)
            EXPECT_FALSE(line.contains(u" h 0 "_qs)) << line.toStdString();
    }
}

// A drawing of the program's own with a layer hidden, saved as DXF with
// the output setting at what is shown (the default), by 名前をつけて保存
// and by F7: the hidden layer's lines stay out of the file, the message
// line says that the file lacks something, and the report how many.
TEST_F(FileExchangeTest, OwnDrawingsHiddenFiguresLeftOutOfADxfSaveAreTold)
{
    exposeWindow();
    addLines(2);
    w->cadBox1->MyDraw1->Fdata.back().lay = 3;
    TLeiya& bar = *w->Leiya1;
    bar.LCheck[0][3] = LayerHidden;
    bar.read_hen();
    w->Leiya1MouseUp(Qt::LeftButton, {}, 0, 0);
    ASSERT_EQ(w->cadBox1->MyDraw1->FRead_Check[0][3], LayerHidden);
    choose(at("own.dxf"));
    clickStatusBarEnd(Qt::RightButton);
    ASSERT_TRUE(QFile::exists(at("own.dxf"))) << messages().join('|').toStdString();
    EXPECT_EQ(ReadFile(at("own.dxf")).count("\r\nLINE\r\n"), 1);
    EXPECT_EQ(w->cadBox1->Hint.trimmed(), kReportSentence.arg(1));
    ASSERT_EQ(w->SaveReports().size(), 1u);
    EXPECT_EQ(w->SaveReports()[0].inventory.lines(),
              QStringList{QStringLiteral("書き出さなかった図形: 非表示レイヤー「0-3」1個")});

    // Another line there, and F7: the note counts both.
    addLines(1);
    w->cadBox1->MyDraw1->Fdata.back().lay = 3;
    w->cadBox1->Msg(QString());
    QTest::keyClick(w.get(), Qt::Key_F7);
    settle();
    EXPECT_EQ(ReadFile(at("own.dxf")).count("\r\nLINE\r\n"), 1);
    EXPECT_EQ(w->cadBox1->Hint.trimmed(), kReportSentence.arg(1));
    ASSERT_EQ(w->SaveReports().size(), 1u);
    EXPECT_EQ(w->SaveReports()[0].inventory.lines(),
              QStringList{QStringLiteral("書き出さなかった図形: 非表示レイヤー「0-3」2個")});
}

// A partner's plan in metres opened from the status bar: the message line
// says the unit was converted, after the click that opened it.
TEST_F(FileExchangeTest, PartnerDxfInMetresTellsItsUnitOnceOpened)
{
    exposeWindow();
    const QString partner = at("plan.dxf");
    ASSERT_TRUE(QFile::copy(test_support::TestData(QStringLiteral("dxf/ezdxf_r2018_hidden_layers.dxf")), partner));
    choose(partner);
    clickStatusBarEnd(Qt::LeftButton);
    ASSERT_EQ(figures(), 8) << messages().join('|').toStdString();
    EXPECT_EQ(w->cadBox1->Hint.trimmed(), QStringLiteral("DXFの単位（m）をmmに換算して読み込みました。"));
}

// A partner's plan in millimetres opened, saved over itself with F7 and
// opened again, three times in a row (printer margins of 10 mm): the scale
// stays 1/70, the texts of height 200 go out at their own 200 each time
// (shown at 2.9 mm on the paper, the nearest tenth to 200 / 70), and the
// second and third saves are the same file.
TEST_F(FileExchangeTest, PartnerDxfSavedAgainAndAgainKeepsItsScaleAndTexts)
{
    const filetest::PrinterMarginsFor margins(QMarginsF(10, 10, 10, 10));
    exposeWindow();
    QString partner;
    std::vector<QByteArray> saves;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        if (round == 0) {
            partner = openCopyOf("ezdxf_r2000_plan_saved_again.dxf");
        } else {
            choose(partner);
            boxes.answerWith(MsgResult::Yes);
            w->Open1Click();
        }
        ASSERT_EQ(figures(), 138 + 30 + 30) << messages().join('|').toStdString();
        EXPECT_EQ(w->cadBox1->FGrupe_Scale[0], 70);
        QTest::keyClick(w.get(), Qt::Key_F7);
        settle();
        saves.push_back(ReadFile(partner));
        const QStringList lines = QString::fromLatin1(saves.back()).split(QStringLiteral("\r\n"));
        int texts = 0;
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            if (lines[i] == QStringLiteral("TEXT")) {
                const qsizetype h = lines.indexOf(QStringLiteral(" 40"), i);
                ASSERT_GT(h, i);
                EXPECT_EQ(lines[h + 1], QStringLiteral("200"));
                ++texts;
            }
        EXPECT_EQ(texts, 30);
    }
    EXPECT_TRUE(saves[1] == saves[2]);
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
