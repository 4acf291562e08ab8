#include "canvas/slots/text_slots.h"
#include "ui/mainwindow_status_fixture.h"

#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/layer_bar.h"
#include "ui/controls/pen_button.h"
#include "ui/mainwindow/main_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace mainwindow_status_test {

namespace {

// A main window over a program folder of its own, with a drawing built in
// code: write group 0 at 1/100, a line on group 0 layer 0, a line on group 1
// and a text on group 0.
struct StatusAreaTest : mainwindow_test::WindowTest {
    Tdrawinp* store = nullptr;

    void SetUp() override
    {
        WindowTest::SetUp();
        store = b->MyDraw1.get();
        b->FGrupe_Scale.fill(100);
        b->FWriteGrupe_No = 0;
        b->FWriteReiya_No = 0;
    }

    void addLine(uint8_t g, uint8_t l, double x1, double y1, double x2, double y2)
    {
        b->SenData_Add2(*store, x1, y1, x2, y2, 1, 1, g, l, 0, 0);
    }
    const Rdata& fig(int i) const { return store->Fdata[static_cast<size_t>(i)]; }

    void typeScale(const char* text)
    {
        w->ScaleBox1->setEditText(QString::fromLatin1(text));
        w->ScaleBox1->Atai_Set();
    }
};

TEST_F(StatusAreaTest, PaperItemsChooseThePaperNumberAndRefit)
{
    const struct {
        const char* item;
        int paper;
    } cases[] = {{"A0", 0}, {"A3", 3}, {"A4", 4}, {"2A", 8}, {"3A", 9}, {"5A", 11}, {"10m", 12},
                 {"100m", 14}};
    double lastZoom = -1;
    for (const auto& c : cases) {
        w->Papabox1->setCurrentIndex(w->Papabox1->findText(QString::fromLatin1(c.item)));
        w->Papabox1Change();
        EXPECT_EQ(b->FPapa_No, c.paper) << c.item;
        EXPECT_NE(b->Fbairitu, lastZoom) << c.item; // fitted to the new paper
        lastZoom = b->Fbairitu;
    }
}

TEST_F(StatusAreaTest, HalvingTheScaleDoublesTheGroupsCoordinatesAndKeepsTextExtents)
{
    addLine(0, 0, 10, 20, 30, 40);
    addLine(1, 0, 10, 20, 30, 40);
    b->MoziFGaibuAdd(5, 6, 0, QStringLiteral("文字ab"), 1, 0, 0, 0);
    ASSERT_EQ(store->Fdata.Count(), 3);
    const Rdata text = fig(2);
    ASSERT_EQ(text.ztyp, DrMozi);
    const double extent = text.mx2 - text.mx1;
    ASSERT_GT(extent, 0);
    b->Dstart = Tpointdbl{3, 4};

    typeScale("50");
    w->ScaleBox1Exit();

    EXPECT_EQ(b->FGrupe_Scale[0], 50);
    EXPECT_EQ(b->FGrupe_Scale[1], 100);
    EXPECT_EQ(fig(0).x1, 20);
    EXPECT_EQ(fig(0).y1, 40);
    EXPECT_EQ(fig(0).x2, 60);
    EXPECT_EQ(fig(0).y2, 80);
    EXPECT_EQ(fig(1).x1, 10); // another group keeps its figures
    EXPECT_EQ(fig(1).y2, 40);
    EXPECT_DOUBLE_EQ(fig(2).mx1, text.mx1 * 2);
    EXPECT_DOUBLE_EQ(fig(2).my1, text.my1 * 2);
    // The text's size is the style's, not the scale's: its extent stays.
    EXPECT_DOUBLE_EQ(fig(2).mx2 - fig(2).mx1, extent);
    EXPECT_DOUBLE_EQ(b->Dstart.x, 6);
    EXPECT_DOUBLE_EQ(b->Dstart.y, 8);
}

TEST_F(StatusAreaTest, AGroupWithoutAScaleTakesTheNewOneWithoutCollapsing)
{
    b->FGrupe_Scale[0] = 0; // as a damaged file can leave it
    addLine(0, 0, 10, 20, 30, 40);
    typeScale("50");
    w->ScaleBox1Exit();
    EXPECT_EQ(b->FGrupe_Scale[0], 50);
    EXPECT_EQ(fig(0).x1, 10);
    EXPECT_EQ(fig(0).y2, 40);
}

TEST_F(StatusAreaTest, TypingAScaleAndEnterInTheBoxRescalesTheGroup)
{
    addLine(0, 0, 10, 20, 30, 40);
    w->show();
    QLineEdit* edit = w->ScaleBox1->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("50"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(b->FGrupe_Scale[0], 50);
    EXPECT_EQ(fig(0).x2, 60);
    EXPECT_EQ(w->focusWidget(), w->canvasWidget);
}

TEST_F(StatusAreaTest, PickingAPaperInTheListRefitsAndFocusesTheCanvas)
{
    w->show();
    w->Papabox1->setFocus();
    w->Papabox1->setCurrentIndex(0);
    // Down steps through the list as a pick does.
    QTest::keyClick(w->Papabox1, Qt::Key_Down);
    EXPECT_EQ(w->Papabox1->currentText(), QStringLiteral("A1"));
    EXPECT_EQ(b->FPapa_No, 1);
    EXPECT_EQ(w->focusWidget(), w->canvasWidget);
    // Page keys in the paper box hand the focus to the canvas too.
    w->Papabox1->setFocus();
    QTest::keyClick(w->Papabox1, Qt::Key_PageDown);
    EXPECT_EQ(w->focusWidget(), w->canvasWidget);
    EXPECT_EQ(b->FPapa_No, 1);
}

TEST_F(StatusAreaTest, TextEndsAreRecomputedForTheDrawingAndTheCopy)
{
    b->MoziFGaibuAdd(5, 6, 90, QStringLiteral("文字"), 1, 0, 0, 0);
    const Rdata text = fig(0);
    store->Fdata[0].mx2 = 0;
    store->Fdata[0].my2 = 0;
    // What the file readers call after a drawing was read.
    b->services.text().Moziokosahen(*b);
    EXPECT_DOUBLE_EQ(fig(0).mx2, text.mx2);
    EXPECT_DOUBLE_EQ(fig(0).my2, text.my2);
    // The copy data takes its strings from its own list; a text whose
    // string index is no slot keeps its end.
    Rdata copy = text;
    copy.mx2 = copy.my2 = 0;
    copy.s = 0;
    store->FDDStrList = QStringList{QStringLiteral("文字")};
    store->Copydata_add(copy, 1);
    copy.s = 7;
    store->Copydata_add(copy, 1);
    b->Moziokosahen_copydata();
    EXPECT_DOUBLE_EQ(store->FCopydata[0].my2, text.my2);
    EXPECT_EQ(store->FCopydata[1].my2, 0);
}

TEST_F(StatusAreaTest, SameScaleOrZeroChangesNothingAndDoesNotRepaint)
{
    addLine(0, 0, 10, 20, 30, 40);
    for (const char* text : {"100", "100.0000001", "0"}) {
        w->ScaleBox1->setEditText(QString::fromLatin1(text));
        w->ScaleBox1->Anser = QString::fromLatin1(text).toDouble();
        b->P_Switch = false;
        w->ScaleBox1Exit();
        EXPECT_EQ(b->FGrupe_Scale[0], 100) << text;
        EXPECT_EQ(fig(0).x2, 30) << text;
        EXPECT_FALSE(b->P_Switch) << text; // no repaint
    }
    // A negative value counts by its size.
    w->ScaleBox1->Anser = -200;
    w->ScaleBox1Exit();
    EXPECT_EQ(b->FGrupe_Scale[0], 200);
    EXPECT_EQ(fig(0).x2, 15);
}

TEST_F(StatusAreaTest, CopyModesRescaleThePendingCopy)
{
    Rdata line;
    line.ztyp = DrSen;
    line.x1 = 1;
    line.y1 = 2;
    line.x2 = 3;
    line.y2 = 4;
    store->Copydata_add(line, 1);
    ASSERT_EQ(store->FCopydata.Count(), 1);
    b->FButonType = dtCopyZukei;
    typeScale("50");
    w->ScaleBox1Exit();
    for (double s : b->MaeGrupe_Scale)
        EXPECT_EQ(s, 50);
    EXPECT_EQ(store->FCopydata[0].x1, 2);
    EXPECT_EQ(store->FCopydata[0].y2, 8);

    // Any other mode rescales only the copy of the write group, with its
    // figures; a copy from another group keeps its size.
    Rdata other = line;
    other.glp = 1;
    store->Copydata_add(other, 1);
    b->FButonType = dtNo;
    typeScale("25");
    w->ScaleBox1Exit();
    EXPECT_EQ(store->FCopydata[0].x1, 4);
    EXPECT_EQ(store->FCopydata[1].x1, 1);
}

TEST_F(StatusAreaTest, EnteringTheCanvasAfterABarClickAppliesTheBoxScaleOnce)
{
    addLine(0, 0, 10, 20, 30, 40);
    b->MoziFGaibuAdd(5, 6, 0, QStringLiteral("ab"), 1, 0, 0, 0);
    const Rdata text = fig(1);
    w->ScaleBox1->Anser = 200;
    // Without the bar's request nothing happens.
    w->cadBox1Sakuga_Click();
    EXPECT_EQ(fig(0).x1, 10);
    w->Leiya1->PaintBox_Sakuga = true;
    w->cadBox1Sakuga_Click();
    EXPECT_FALSE(w->Leiya1->PaintBox_Sakuga);
    EXPECT_EQ(b->FGrupe_Scale[0], 200);
    EXPECT_EQ(fig(0).x1, 5);
    // The drawing's texts keep their scaled end points here.
    EXPECT_DOUBLE_EQ(fig(1).mx2, text.mx2 / 2);
}

TEST_F(StatusAreaTest, MouseReleaseRefreshesTheWriteRowOfTheLayerBar)
{
    addLine(0, 0, 0, 0, 1, 1);
    addLine(0, 3, 0, 0, 1, 1);
    b->MoziFGaibuAdd(5, 6, 0, QStringLiteral("ab"), 1, 0, 3, 0);
    w->Leiya1->leyson = RRleyson{};
    // A line command: the write layer and the group summary only.
    b->FButonType = dtNo;
    w->cadBox1Mouse_up(MouseButton::Left, ShiftState{}, 0, 0);
    EXPECT_EQ(w->Leiya1->leyson[0][0], 1);
    EXPECT_EQ(w->Leiya1->leyson[0][3], 0);
    EXPECT_EQ(w->Leiya1->leyson[0][16], store->Fleyson[0][16]);
    EXPECT_NE(w->Leiya1->leyson[0][16], 0);
    // The free copy: the whole row.
    b->FButonType = dtCopyFree;
    w->cadBox1Mouse_up(MouseButton::Left, ShiftState{}, 0, 0);
    EXPECT_EQ(w->Leiya1->leyson[0][3], 3);
    // A both-button gesture: nothing.
    w->Leiya1->leyson = RRleyson{};
    b->FMclick_Han = true;
    w->cadBox1Mouse_up(MouseButton::Left, ShiftState{}, 0, 0);
    EXPECT_EQ(w->Leiya1->leyson[0][0], 0);
}

TEST_F(StatusAreaTest, RecountFillsTheWholeBar)
{
    addLine(4, 7, 0, 0, 1, 1);
    w->Leiya1->leyson = RRleyson{};
    w->N82Click();
    EXPECT_EQ(w->Leiya1->leyson, store->Fleyson);
    EXPECT_EQ(w->Leiya1->leyson[4][7], 1);
}

TEST_F(StatusAreaTest, ZoomTextFollowsTheMouse)
{
    b->Fbairitu = 1.23456;
    w->cadBox1mouse_move(ShiftState{}, 0, 0);
    EXPECT_EQ(w->StatusPanels[1]->text(), QStringLiteral("倍率1.235"));
}

TEST_F(StatusAreaTest, HatchRangeAndScaleMarkButtonsShareAGroup)
{
    w->Speedhatchbtn1->click();
    EXPECT_TRUE(b->FhatchHozi);
    EXPECT_EQ(b->FSenUrakesi, 2);
    // Pressing the scale-mark button raises the hatch button without its
    // handler: the kept hatch setting stays.
    w->SpeedmemoButton1->click();
    EXPECT_FALSE(w->Speedhatchbtn1->isChecked());
    EXPECT_TRUE(b->FhatchHozi);
    EXPECT_TRUE(MemoriSet.Memori_hyozi);
    // Raising the hatch button itself lets the range go.
    w->Speedhatchbtn1->click();
    EXPECT_FALSE(w->SpeedmemoButton1->isChecked());
    w->Speedhatchbtn1->click();
    EXPECT_FALSE(b->FhatchHozi);
    EXPECT_EQ(b->FSenUrakesi, 0);
}

TEST_F(StatusAreaTest, Direct2DButtons)
{
    w->SpeedButton50->click();
    EXPECT_TRUE(b->FDi2D_han);
    EXPECT_TRUE(w->SpeedButton51->isEnabled());
    w->SpeedButton51->click();
    EXPECT_TRUE(b->FDi2Dsai_han);
    // Paint mode is switched off with the back end.
    w->paintSpeedButton->click();
    EXPECT_TRUE(b->FGra_on);
    w->SpeedButton50->click();
    EXPECT_FALSE(b->FDi2D_han);
    EXPECT_FALSE(w->SpeedButton51->isEnabled());
    EXPECT_FALSE(w->SpeedButton51->isChecked());
    EXPECT_FALSE(b->FDi2Dsai_han);
    EXPECT_FALSE(w->paintSpeedButton->isChecked());
    EXPECT_FALSE(b->FGra_on);
}

TEST_F(StatusAreaTest, SmallSwitches)
{
    // Text frames.
    w->Speedwaku1->click();
    EXPECT_EQ(w->Speedwaku1->text(), QStringLiteral("[あ]"));
    EXPECT_TRUE(b->FStrWakuView);
    w->Speedwaku1->click();
    EXPECT_EQ(w->Speedwaku1->text(), QStringLiteral("あ"));
    EXPECT_FALSE(b->FStrWakuView);
    // Clipboard stocks.
    w->SpeedButton3->click();
    EXPECT_EQ(b->Fstock_no, 2);
    w->SpeedButton2->click();
    EXPECT_EQ(b->Fstock_no, 1);
    EXPECT_FALSE(w->SpeedButton3->isChecked());
    // The write pen's right button switches between line types 1 and 2.
    b->FPentyp = 1;
    w->MSpeedButton1MouseUp(Qt::RightButton);
    EXPECT_EQ(b->FPentyp, 2);
    EXPECT_EQ(w->MSpeedButton1->Fpstyle, 1);
    w->MSpeedButton1MouseUp(Qt::RightButton);
    EXPECT_EQ(b->FPentyp, 1);
    EXPECT_EQ(w->MSpeedButton1->Fpstyle, 0);
    w->MSpeedButton1MouseUp(Qt::LeftButton);
    EXPECT_EQ(b->FPentyp, 1);
    // The write pen's left edge runs its click.
    w->WritePenDialog = [](ui::TFRycad1&, QPoint) {};
    int clicks = 0;
    QObject::connect(w->MSpeedButton1, &QToolButton::clicked, [&] { ++clicks; });
    w->MSpeedButton1MouseMove(6, 5);
    EXPECT_EQ(clicks, 0);
    w->MSpeedButton1MouseMove(5, 5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(StatusAreaTest, AxisAngleAndGridButtonsPickThroughTheCanvas)
{
    b->FButonType = dtNo;
    b->SunPo.Zikukaku = 30;
    // Raising the pressed button keeps the angle aside; pressing it again
    // gives it back.
    w->zikuSpeedButton1->setChecked(true);
    w->zikuSpeedButton1MouseDown(Qt::LeftButton);
    EXPECT_EQ(b->SunPo.Zikukaku, 0);
    EXPECT_EQ(w->s_zikukaku, 30);
    w->zikuSpeedButton1->setChecked(false);
    w->zikuSpeedButton1MouseDown(Qt::LeftButton);
    EXPECT_EQ(b->SunPo.Zikukaku, 30);
    // The grid's right button does nothing while the grid is off.
    b->FGridType = false;
    w->SpeedButtong1MouseDown(Qt::RightButton);
    EXPECT_EQ(b->FButonType, dtNo);
    b->FGridType = true;
    w->SpeedButtong1MouseDown(Qt::RightButton);
    EXPECT_EQ(b->FButonType, dtGridkizyunTen);
    // The axis button's right button picks the axis line.
    b->FButonType = dtNo;
    w->zikuSpeedButton1->setChecked(false);
    w->zikuSpeedButton1MouseDown(Qt::RightButton);
    EXPECT_TRUE(w->zikuSpeedButton1->isChecked());
    EXPECT_EQ(b->FButonType, dtzikukaku2);
}

TEST_F(StatusAreaTest, GridSettingsShowTheGridState)
{
    int shown = 0;
    w->GridDialog = [&](ui::TFRycad1& win) {
        ++shown;
        win.cadBox1->FGridview = 2;
    };
    w->Action44Execute(nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(w->SpeedButtong1->isChecked());
    w->GridDialog = [](ui::TFRycad1& win) { win.cadBox1->FGridview = 0; };
    w->Action44Execute(nullptr);
    EXPECT_FALSE(w->SpeedButtong1->isChecked());
}

} // namespace

} // namespace mainwindow_status_test
