// The member command from the user's side: "H", the steel kind, "作成", a
// row of the steel dialog and "図形出力", a click on the canvas; the section
// is stored and shown, one undo takes it away, and it is saved and opened
// again. An RC beam's list cell in the same way; the stair plan, a right click on empty paper that
// opens the base points, and the rectangle panel's step to the steel dialog.

#include "mainwindow_file_fixture.h"
#include "user_script.h"

#include "canvas/tcadbox.h"
#include "model/command_settings.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/base_point_picker.h"
#include "ui/dialogs/rc_member_dialog.h"
#include "ui/dialogs/stair_plan_dialog.h"
#include "ui/dialogs/steel_member_dialog.h"
#include "ui/panels/member_panel.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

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
};

TEST_F(MemberFromTheWindow, ASteelSectionChosenAndPlacedIsUndoneSavedAndOpenedAgain)
{
    ui::TFrame28* p = openPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Kinds().Current(), ui::TFrame28::Steel);
    QTest::mouseClick(p->SpeedButton1, Qt::LeftButton);
    uitest::WhenShown<ui::TFbuzai1>([](ui::TFbuzai1& d) {
        EXPECT_EQ(d.ActivePage(), 0);
        d.SeriesButtons[0]->click();
        d.ComboBox1->setCurrentIndex(9);
        d.ComboBox1Change();
        d.Button1->click();
    });
    QTest::mouseClick(p->SpeedButton3, Qt::LeftButton);
    settle();
    ASSERT_EQ(box().FButonType, dtBuzaikotei2);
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

    // The step to the timber section, which comes later, opens the steel kind.
    w->Action[89]->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->Kinds().Current(), ui::TFrame28::Steel);
    EXPECT_EQ(Frame_Kioku[19], ui::TFrame28::StairPlan);
}

} // namespace

} // namespace member_panel_window_test
