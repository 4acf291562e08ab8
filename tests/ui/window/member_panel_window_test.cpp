// The member command from the user's side: "H", the steel kind, "作成", a
// row of the steel dialog and "図形出力", a click on the canvas; the section
// is stored and shown, one undo takes it away, and it is saved and opened
// again. An RC beam's list cell in the same way; the stair plan, a right click on empty paper that
// opens the base points, and the rectangle panel's step to the steel dialog.
// The circle on a point read by a right click that placed a member or a
// connection goes when the pointer leaves the canvas.

#include "ui/mainwindow_file_fixture.h"
#include "ui/user_script.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/base_point_picker.h"
#include "ui/dialogs/rc_member_dialog.h"
#include "ui/dialogs/rigid_frame_dialog.h"
#include "ui/dialogs/splice_dialog.h"
#include "ui/dialogs/stair_plan_dialog.h"
#include "ui/dialogs/steel_connection_dialog.h"
#include "ui/dialogs/steel_member_dialog.h"
#include "ui/dialogs/timber_section_dialog.h"
#include "ui/panels/member_panel.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <utility>

namespace member_panel_window_test {

namespace {

using filetest::FileWindowTest;

struct MemberFromTheWindow : FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        w->cadBox1->FRing_han = 0;
        settle();
    }
    TcadBox& box() const { return *w->cadBox1; }
    ui::TFrame28* panel() const { return dynamic_cast<ui::TFrame28*>(w->MyFrame[27]); }
    ui::TFrame28* openPanel()
    {
        QAction* h = w->Action[38];
        EXPECT_TRUE(h->isEnabled());
        h->trigger();
        settle();
        return panel();
    }
    QWidget* canvas() const { return w->canvasWidget; }
    QImage buffer() const { return box().backBuffer.copy(); }

    void moveTo(QPoint at)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(at), canvas()->mapToGlobal(QPointF(at)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &e);
        settle();
    }
    // The pointer onto the canvas and off it, as the canvas is told.
    void enter(QPoint at)
    {
        const QPointF p(at);
        QEnterEvent e(p, p, canvas()->mapToGlobal(p));
        QApplication::sendEvent(canvas(), &e);
        moveTo(at);
    }
    void leaveForThePanel()
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(canvas(), &e);
        settle();
    }

    // A line between two pixels of the canvas, shown.
    void addLine(QPoint from, QPoint to)
    {
        TcadBox& b = box();
        const Tpointdbl p = b.PixelToWorld(from.x(), from.y());
        const Tpointdbl q = b.PixelToWorld(to.x(), to.y());
        b.SenData_Add(*b.MyDraw1, p.x, p.y, q.x, q.y);
        w->FullRepaint();
        settle();
    }

    // The panel's kind button, its dialog played by `script` from the
    // output button: true when the canvas then places at the cursor.
    template <class Dialog>
    bool placeThrough(QToolButton* ui::TFrame28::*kind, QToolButton* ui::TFrame28::*output,
                      std::function<void(Dialog&)> script, Sbuttontype mode)
    {
        ui::TFrame28* p = openPanel();
        if (!p)
            return false;
        QTest::mouseClick(p->*kind, Qt::LeftButton);
        uitest::WhenShown<Dialog>(std::move(script));
        QTest::mouseClick(p->*output, Qt::LeftButton);
        settle();
        return box().FButonType == mode;
    }
    bool placeSteel()
    {
        return placeThrough<ui::TFbuzai1>(
            &ui::TFrame28::SpeedButton1, &ui::TFrame28::SpeedButton3,
            [](ui::TFbuzai1& d) {
                EXPECT_EQ(d.ActivePage(), 0);
                d.SeriesButtons[0]->click();
                d.ComboBox1->setCurrentIndex(9);
                d.ComboBox1Change();
                d.Button1->click();
            },
            dtBuzaikotei2);
    }
    bool placeSplice()
    {
        return placeThrough<ui::TFtugite1>(
            &ui::TFrame28::SpeedButton20, &ui::TFrame28::SpeedButton21,
            [](ui::TFtugite1& d) {
                // An entry made on the data tab, then chosen on the drawing
                // tab.
                d.PageControl1->setCurrentIndex(1);
                const QStringList cells =
                    QStringLiteral("300,150,6.5,9,13,1,410,150,9,60,9,20,4,40,40,70,0,1,170,6,20,"
                                   "3,40,40,60,0")
                        .split(u',');
                d.ComboBox5->setEditText(QStringLiteral("H-300"));
                for (int r = 1; r <= SpliceRows; ++r)
                    d.CtrlGrid1->SetCells(1, r, cells[r - 1]);
                d.Button4->click();
                d.PageControl1->setCurrentIndex(0);
                ASSERT_EQ(d.ComboBox1->count(), 1);
                d.ComboBox1->setCurrentIndex(0);
                d.ComboBox1Change();
                EXPECT_FALSE(d.Preview().MyDraw1->Fdata.empty()) << "the preview shows it";
                d.Button1->click();
            },
            dtCopyZukei);
    }
    bool placeConnection()
    {
        return placeThrough<ui::TFsigu1>(
            &ui::TFrame28::SpeedButton19, &ui::TFrame28::SpeedButton12,
            [](ui::TFsigu1& d) {
                d.CtrlGrid2->SetCells(1, 1, QStringLiteral("400"));
                d.CtrlGrid2->SetCells(3, 1, QStringLiteral("19"));
                for (int r = 1; r <= 2; ++r) {
                    d.CtrlGrid1->SetCells(1, r, QStringLiteral("600"));
                    d.CtrlGrid1->SetCells(4, r, QStringLiteral("17"));
                }
                d.ComboBox3->setCurrentIndex(3);
                d.Button4->click(); // "計算"
                d.Button1->click(); // "出力"
            },
            dtCopyZukei);
    }
};

TEST_F(MemberFromTheWindow, ASteelSectionChosenAndPlacedIsUndoneSavedAndOpenedAgain)
{
    ASSERT_TRUE(placeSteel());
    EXPECT_EQ(panel()->Kinds().Current(), ui::TFrame28::Steel);
    EXPECT_EQ(box().SunPo.SH, 300);

    const QImage before = box().backBuffer.copy();
    clickCanvas({400, 300});
    settle();
    ASSERT_EQ(figures(), 16);
    EXPECT_NE(box().backBuffer.copy(), before) << "the section shows at once";

    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 0) << "one undo takes the whole section";
    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    ASSERT_EQ(figures(), 16);
    const std::vector<Rdata> placed(box().MyDraw1->Fdata.begin(), box().MyDraw1->Fdata.end());

    const QString path = at("steel.ryj");
    choose(path);
    ASSERT_TRUE(w->N15Click());
    makeWindow();
    choose(path);
    w->Open1Click();
    ASSERT_EQ(figures(), 16);
    for (int i = 0; i < 16; ++i) {
        const Rdata& r = w->cadBox1->MyDraw1->Fdata[static_cast<size_t>(i)];
        EXPECT_EQ(r.ztyp, placed[size_t(i)].ztyp) << i;
        EXPECT_EQ(r.x1, placed[size_t(i)].x1) << i;
        EXPECT_EQ(r.y2, placed[size_t(i)].y2) << i;
    }
}

TEST_F(MemberFromTheWindow, AnRcBeamListCellChosenAndPlacedIsOneUndoStep)
{
    ui::TFrame28* p = openPanel();
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->SpeedButton7, Qt::LeftButton);
    EXPECT_EQ(Frame_Kioku[19], ui::TFrame28::RC);
    uitest::WhenShown<ui::TFRcbuzai1>([](ui::TFRcbuzai1& d) {
        EXPECT_EQ(d.ActivePage(), ui::RcBeamPage);
        d.BeamOK->click();
    });
    QTest::mouseClick(p->SpeedButton3, Qt::LeftButton);
    settle();
    ASSERT_EQ(box().FButonType, dtBuzaikotei2);
    EXPECT_EQ(box().SunPo.Buzaityp, 30);
    EXPECT_FALSE(p->ComboCalc1->isEnabled());

    const QImage before = box().backBuffer.copy();
    clickCanvas({400, 300});
    settle();
    // The start beam: 8 labels, the outline and stirrup, 2 + 2 bars, one
    // web bar level, the right edge and the hoop symbol.
    const int placed = figures();
    EXPECT_EQ(placed, 8 + 8 + 4 + 7 + 1 + 4);
    EXPECT_NE(box().backBuffer.copy(), before) << "the cell shows at once";
    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 0) << "one undo takes the whole cell";
}

TEST_F(MemberFromTheWindow, TheStairPlanFromItsDialogAndTheBasePointsOnEmptyPaper)
{
    ui::TFrame28* p = openPanel();
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(Frame_Kioku[19], ui::TFrame28::StairPlan);
    uitest::WhenShown<ui::TFwsen2>([](ui::TFwsen2& d) {
        // A first run starts from the stair sizes of a storey of 2.9 m.
        EXPECT_EQ(d.FumiEdit->text(), QStringLiteral("200"));
        EXPECT_EQ(d.KeageEdit->text(), QStringLiteral("200"));
        EXPECT_EQ(d.HabaEdit->text(), QStringLiteral("1000"));
        EXPECT_EQ(d.OdoribaEdit->text(), QStringLiteral("1000"));
        EXPECT_EQ(d.AkiEdit->text(), QStringLiteral("200"));
        EXPECT_EQ(d.KaidakaEdit->text(), QStringLiteral("2.9"));
        d.Button1->click();
    });
    QTest::mouseClick(p->SpeedButton3, Qt::LeftButton);
    settle();
    ASSERT_EQ(box().FButonType, dtBuzaikotei2);
    EXPECT_EQ(box().SunPo.Buzaityp, 20);
    clickCanvas({400, 300});
    settle();
    EXPECT_EQ(figures(), 15 + 6) << "15 risers and the sides of a stair turning back";
    const int stored = figures();

    // Nothing to read under a right click: the base points at the cursor.
    bool shown = false;
    uitest::WhenShown<ui::TFkyubu1>([&](ui::TFkyubu1& d) {
        shown = true;
        d.Mark(0);
        d.done(QDialog::Accepted);
    });
    clickCanvas({200, 150}, Qt::RightButton);
    settle();
    EXPECT_TRUE(shown);
    EXPECT_EQ(figures(), stored);
    EXPECT_EQ(BuzaiSettei.BuzaiKiten, 0);
    EXPECT_EQ(box().FButonType, dtBuzaikotei2);
}

TEST_F(MemberFromTheWindow, TheRectanglePanelsSteelStepOpensTheSteelDialogAtOnce)
{
    Frame_Kioku[19] = ui::TFrame28::StairPlan;
    bool shown = false;
    uitest::WhenShown<ui::TFbuzai1>([&](ui::TFbuzai1& d) {
        shown = true;
        d.Button2->click();
    });
    ASSERT_TRUE(w->Action[90]->isEnabled());
    w->Action[90]->trigger();
    settle();
    EXPECT_TRUE(shown);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->Kinds().Current(), ui::TFrame28::Steel);
    EXPECT_EQ(Frame_Kioku[19], ui::TFrame28::StairPlan) << "the kind kept";
    EXPECT_EQ(box().FButonType, dtNo) << "cancelled: nothing to place";

    // The step to the timber section opens the timber dialog at once.
    shown = false;
    uitest::WhenShown<ui::TFbuzai3>([&](ui::TFbuzai3& d) {
        shown = true;
        d.Button2->click();
    });
    w->Action[89]->trigger();
    settle();
    EXPECT_TRUE(shown);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->Kinds().Current(), ui::TFrame28::Timber);
    EXPECT_EQ(Frame_Kioku[19], ui::TFrame28::StairPlan);
}

TEST_F(MemberFromTheWindow, ATimberSectionChosenAndPlacedIsOneUndoStep)
{
    ui::TFrame28* p = openPanel();
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->SpeedButton9, Qt::LeftButton);
    EXPECT_EQ(Frame_Kioku[19], ui::TFrame28::Timber);
    uitest::WhenShown<ui::TFbuzai3>([](ui::TFbuzai3& d) {
        d.ComboBCalc1->setCurrentIndex(11); // 105 x 240
        d.ComboBCalc1->Click();
        d.TypeButtons[1]->click();           // both diagonals
        d.Button1->click();
    });
    QTest::mouseClick(p->SpeedButton3, Qt::LeftButton);
    settle();
    ASSERT_EQ(box().FButonType, dtBuzaikotei2);
    EXPECT_EQ(box().SunPo.Buzaityp, 50);
    EXPECT_EQ(box().SunPo.SH, 240);
    const QImage before = box().backBuffer.copy();
    clickCanvas({400, 300});
    settle();
    ASSERT_EQ(figures(), 6) << "four sides and two diagonals";
    EXPECT_NE(box().backBuffer.copy(), before) << "the section shows at once";
    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 0) << "one undo takes the whole section";
}

TEST_F(MemberFromTheWindow, ARigidFrameBeamIsPlacedOnTheLayersOfItsOutputSettings)
{
    ui::TFrame28* p = openPanel();
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->SpeedButton11, Qt::LeftButton);
    EXPECT_EQ(Frame_Kioku[19], ui::TFrame28::Rahmen);
    uitest::WhenShown<ui::TFKozoz1>([](ui::TFKozoz1& d) {
        EXPECT_EQ(d.PageControl1->currentIndex(), 1);
        d.Gsyulay->setCurrentIndex(3);
        d.GstLay->setCurrentIndex(4);
        d.Gmozilay->setCurrentIndex(5);
        d.SpeedButton1->click(); // "ＯＫ"
    });
    QTest::mouseClick(p->SpeedButton12, Qt::LeftButton);
    settle();
    ASSERT_EQ(box().FButonType, dtCopyZukei);
    EXPECT_EQ(box().SunPo.KakikomiLay, 2);
    const QImage before = box().backBuffer.copy();
    clickCanvas({400, 300});
    settle();
    const int placed = figures();
    ASSERT_GT(placed, 26);
    EXPECT_NE(box().backBuffer.copy(), before) << "the elevation shows at once";
    int bars = 0, stirrups = 0, texts = 0;
    for (const Rdata& r : box().MyDraw1->Fdata) {
        EXPECT_EQ(r.glp, box().FWriteGrupe_No);
        if (r.ztyp == DrMozi) {
            ++texts;
            EXPECT_EQ(r.lay, 5);
        } else if (r.ztyp == DrSen && r.col == 2) {
            ++bars;
            EXPECT_EQ(r.lay, 3);
        } else if (r.ztyp == DrSen && r.lay == 4) {
            ++stirrups;
        }
    }
    EXPECT_GT(bars, 0);
    EXPECT_GE(stirrups, 26 + 1) << "the stirrups and the web bar";
    EXPECT_GT(texts, 0);
    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 0) << "one undo takes the whole elevation";
}

TEST_F(MemberFromTheWindow, ASpliceFromItsListIsPlacedByAClickAndUndoneInOneStep)
{
    ASSERT_TRUE(placeSplice());
    EXPECT_EQ(Frame_Kioku[19], ui::TFrame28::Splice);
    EXPECT_EQ(box().SunPo.KakikomiLay, 2);
    const QImage before = box().backBuffer.copy();
    clickCanvas({400, 300});
    settle();
    // Plates and flange bolts, the web bolts' crosses and circles, the
    // member's faces and ends.
    EXPECT_EQ(figures(), 16 + 24 + 6 * 3 + 6);
    EXPECT_NE(box().backBuffer.copy(), before) << "the splice shows at once";
    for (const Rdata& r : box().MyDraw1->Fdata)
        EXPECT_EQ(r.glp, box().FWriteGrupe_No);
    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 0) << "one undo takes the whole splice";
}

TEST_F(MemberFromTheWindow, TheSpanAndDepthMeasuredOpenTheRigidFrameDialogWithThem)
{
    ui::TFrame28* p = openPanel();
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->SpeedButton11, Qt::LeftButton);
    QTest::mouseClick(p->SpeedButton13, Qt::LeftButton);
    ASSERT_EQ(box().FButonType, dtDrafRen);
    clickCanvas({300, 300});
    bool shown = false;
    QString span, depth, want;
    // The click hands its notices over at once, and a script posted
    // before it would run ahead of them: this one waits for the dialog.
    QTimer::singleShot(100, [&] {
        ui::TFKozoz1* d = uitest::ShownDialog<ui::TFKozoz1>();
        if (!d)
            return;
        shown = true;
        span = d->GSpn->currentText();
        depth = d->GSei->currentText();
        const double s = box().FGrupe_Scale[box().FWriteGrupe_No & 15];
        want = Format(QStringLiteral("%g,%g"), RFirstData3.HWaku_B * s, RFirstData3.HWaku_H * s);
        d->SpeedButton2->click();
    });
    clickCanvas({500, 200});
    settle();
    ASSERT_TRUE(shown);
    EXPECT_EQ(span + QLatin1Char(',') + depth, want);
    EXPECT_NE(span, QStringLiteral("6000")) << "the measure, not the box's own";
    EXPECT_EQ(box().FButonType, dtCopyZukei) << "cancelled: nothing to place";
}

TEST_F(MemberFromTheWindow, ASteelConnectionCalculatedAndPlacedIsOneUndoStep)
{
    ui::TFrame28* p = openPanel();
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->SpeedButton19, Qt::LeftButton);
    EXPECT_EQ(Frame_Kioku[19], ui::TFrame28::Connection);
    QString top, bottom;
    uitest::WhenShown<ui::TFsigu1>([&](ui::TFsigu1& d) {
        EXPECT_EQ(d.PageControl1->currentIndex(), 1);
        d.CtrlGrid2->SetCells(1, 1, QStringLiteral("400"));
        d.CtrlGrid2->SetCells(3, 1, QStringLiteral("19"));
        for (int r = 1; r <= 2; ++r) {
            d.CtrlGrid1->SetCells(1, r, QStringLiteral("600"));
            d.CtrlGrid1->SetCells(4, r, QStringLiteral("17"));
        }
        d.ComboBox3->setCurrentIndex(3);
        d.Button4->click(); // "計算"
        top = d.ComboCalc5->currentText();
        bottom = d.ComboCalc6->currentText();
        d.Button1->click(); // "出力"
    });
    QTest::mouseClick(p->SpeedButton12, Qt::LeftButton);
    settle();
    EXPECT_EQ(top, QStringLiteral("18"));
    EXPECT_EQ(bottom, QStringLiteral("18"));
    ASSERT_EQ(box().FButonType, dtCopyZukei);
    EXPECT_EQ(box().SunPo.KakikomiLay, 2);
    const QImage before = box().backBuffer.copy();
    clickCanvas({400, 300});
    settle();
    // Stubs, plates, panel faces and beams, 24 lines, and four scallops of
    // an arc, a line to the face and a step of 1 to the flange each.
    const int placed = figures();
    EXPECT_EQ(placed, 24 + 4 * 3);
    EXPECT_NE(box().backBuffer.copy(), before) << "the connection shows at once";
    for (const Rdata& r : box().MyDraw1->Fdata) {
        EXPECT_EQ(r.glp, box().FWriteGrupe_No);
        EXPECT_EQ(r.lay, 3) << "the layer of 梁柱(外側)";
    }
    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 0) << "one undo takes the whole connection";
}

// A line ending where the member or connection goes. The user reads the line's end with a right click, which places the member or
// the connection there, moves on and leaves the canvas for the panel: the
// canvas shows the drawing with what was placed, as a redraw shows it, and
// back on the canvas the next preview follows the pointer with no circle
// left at the point read.
TEST_F(MemberFromTheWindow, ThePointReadWhilePlacingIsUnmarkedWhenThePointerLeaves)
{
    const QPoint end(250, 350), away(600, 200), back(650, 250);
    addLine(QPoint(120, 350), end);
    const std::pair<const char*, std::function<bool()>> placings[] = {
        {"継手", [this] { return placeSplice(); }},
        {"仕口", [this] { return placeConnection(); }},
        // At 1/20: the repaint of the section's places leaves a piece of
        // the circle, where at the first scale it covers all of it.
        {"H",
         [this] {
             box().FGrupe_Scale[box().FWriteGrupe_No & 15] = 20;
             return placeSteel();
         }},
    };
    for (const auto& [name, start] : placings) {
        SCOPED_TRACE(name);
        QTest::keyClick(w.get(), Qt::Key_Escape);
        settle();
        ASSERT_TRUE(start());
        enter(away);
        const int before = figures();
        clickCanvas(end, Qt::RightButton);
        settle();
        ASSERT_GT(figures(), before) << "placed at the point read";
        ASSERT_FALSE(box().SnapMarkerArea.isEmpty()) << "the point read is marked";
        moveTo(away);
        leaveForThePanel();
        const QImage left = buffer();
        box().Paint_original(false);
        EXPECT_EQ(left, buffer()) << "the canvas shows the drawing alone";

        // Once more, and back onto the canvas.
        enter(away);
        clickCanvas(end, Qt::RightButton);
        moveTo(away);
        leaveForThePanel();
        enter(back);
        const QImage shown = buffer();
        box().Paint_original(false);
        moveTo(back);
        EXPECT_EQ(shown, buffer()) << "the preview at the pointer, nothing else";
        leaveForThePanel(); // for the next one's buttons
    }
}

} // namespace

} // namespace member_panel_window_test
