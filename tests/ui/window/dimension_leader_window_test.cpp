// The dimension and leader panels in the main window: "寸法" and its "設定",
// "寸法設定" from the menu, "引出" with its text window beside the command
// buttons and away again with the next command or the drag menu, and the
// text panel's leader button handing its text over.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "ui/dialogs/dimension_settings_dialog.h"
#include "ui/dialogs/leader_text_window.h"
#include "ui/panels/dimension_panel.h"
#include "ui/panels/leader_panel.h"
#include "ui/panels/text_panel.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace dimension_leader_window_test {

namespace {

struct DimensionLeaderWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        settle();
    }
    // The modal dialog that opens next is closed at once; its class name
    // is kept.
    void closeNextDialog()
    {
        QTimer::singleShot(0, [this] {
            if (QWidget* d = QApplication::activeModalWidget()) {
                opened = QString::fromLatin1(d->metaObject()->className());
                static_cast<QDialog*>(d)->reject();
            }
        });
    }
    ui::TFhikid1* leaderText() const { return w->Fhikid1; }
    QString opened;
};

TEST_F(DimensionLeaderWindow, TheDimensionCommandOpensItsPanelAndItsSettings)
{
    QAction* dimension = w->Action[7];
    ASSERT_TRUE(dimension->isEnabled());
    EXPECT_EQ(dimension->text(), "寸法");
    dimension->trigger();
    settle();
    auto* panel = dynamic_cast<ui::TFrame14*>(w->MyFrame[13]);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(w->ToolBar1->isAncestorOf(panel));
    EXPECT_EQ(w->cadBox1->FButonType, dtsunposen);
    closeNextDialog();
    panel->SpeedButton7->click();
    EXPECT_EQ(opened, "ui::TsunpoSet");

    QAction* settings = w->Action[63];
    EXPECT_TRUE(settings->isEnabled()) << "寸法設定";
    opened.clear();
    closeNextDialog();
    settings->trigger();
    EXPECT_EQ(opened, "ui::TsunpoSet");
}

TEST_F(DimensionLeaderWindow, TheLeaderCommandShowsItsTextWindowBesideTheButtonsAndTextHidesIt)
{
    ASSERT_NE(leaderText(), nullptr);
    EXPECT_FALSE(leaderText()->isVisible()) << "made hidden at the start";
    w->Hikimozi_top = 40;
    QAction* leader = w->Action[40];
    ASSERT_TRUE(leader->isEnabled());
    leader->trigger();
    settle();
    ASSERT_NE(dynamic_cast<ui::TFrame30*>(w->MyFrame[29]), nullptr);
    ASSERT_TRUE(leaderText()->isVisible());
    EXPECT_EQ(leaderText()->x(), w->x() + w->Panel3->width() + 12);
    EXPECT_EQ(leaderText()->y(), w->y() + 40);

    w->Action[12]->trigger(); // "文字"
    settle();
    EXPECT_FALSE(leaderText()->isVisible());

    // Beyond the window's bottom the place is pulled back.
    w->Hikimozi_top = 5000;
    leader->trigger();
    settle();
    EXPECT_EQ(leaderText()->y(), w->y() + w->height() - 8);

    // A window never placed (no offsets kept) starts at the drawing's top,
    // not over the command strip.
    w->Action[12]->trigger();
    w->Hikimozi_top = 0;
    w->HikiMozi_left = 0;
    leader->trigger();
    settle();
    const int canvasTop = w->canvasWidget->mapToGlobal(QPoint(0, 0)).y();
    EXPECT_EQ(leaderText()->y(), canvasTop);
}

TEST_F(DimensionLeaderWindow, TheTextPanelsLeaderButtonHandsItsTextToTheWindow)
{
    w->Action[12]->trigger();
    settle();
    auto* text = dynamic_cast<ui::TFrame5*>(w->MyFrame[4]);
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->SpeedButton16->isEnabled());
    w->cadBox1->FMozi_No = 7;
    w->HikiMozi_left = 300;
    w->Hikimozi_top = 60;
    text->ComboBox1->setEditText("A..B");
    text->SpeedButton16->click();
    settle();
    EXPECT_EQ(w->mozihiki_text, "A..B");
    ASSERT_NE(dynamic_cast<ui::TFrame30*>(w->MyFrame[29]), nullptr);
    EXPECT_EQ(w->Mozikara_hiki, 1);
    ASSERT_TRUE(leaderText()->isVisible());
    EXPECT_EQ(leaderText()->HikiBox1->currentText(), "A..B");
    EXPECT_EQ(RFirstData11.HikiMozi, "A..B");
    EXPECT_EQ(leaderText()->HikiBox2->currentIndex(), 6);
    EXPECT_EQ(RFirstData11.HikiMoziNo, 7);
    EXPECT_EQ(leaderText()->x(), w->x() + 300);
    EXPECT_EQ(leaderText()->y(), w->y() + 60);
}

TEST_F(DimensionLeaderWindow, TheLeaderLineTakesTheTextTypedInItsWindowAndIsOneUndoStep)
{
    w->Action[40]->trigger();
    settle();
    auto* panel = dynamic_cast<ui::TFrame30*>(w->MyFrame[29]);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Kinds().Current(), ui::TFrame30::LeaderLine);
    ASSERT_EQ(w->cadBox1->FButonType, dtRenSunpoCyusin2);
    QLineEdit* edit = leaderText()->HikiBox1->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "A..B");
    EXPECT_EQ(RFirstData11.HikiMozi, "A..B");
    ASSERT_EQ(figures(), 0);
    clickCanvas({400, 350});
    clickCanvas({520, 280});
    int texts = 0;
    for (const Rdata& f : w->cadBox1->MyDraw1->Fdata)
        texts += f.ztyp == DrMozi;
    EXPECT_EQ(texts, 2) << "one text per piece";
    EXPECT_GT(figures(), 2);
    w->Action[1]->trigger(); // " Back  "
    settle();
    EXPECT_EQ(figures(), 0);
}

TEST_F(DimensionLeaderWindow, TheDragMenuHidesTheTextWindowButForTheLeader)
{
    w->Action[40]->trigger();
    settle();
    ASSERT_TRUE(leaderText()->isVisible());
    int32_t position = 36; // the leader again
    w->cadBox1BanGo_Click(dtNo, position, 0, 0);
    settle();
    EXPECT_TRUE(leaderText()->isVisible());
    position = 20; // the attributes of the last picked figure
    w->cadBox1BanGo_Click(dtNo, position, 0, 0);
    settle();
    EXPECT_FALSE(leaderText()->isVisible());
}

} // namespace

} // namespace dimension_leader_window_test
