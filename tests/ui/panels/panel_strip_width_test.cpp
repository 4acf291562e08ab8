// The strips of the dimension and text panels on the window sizes they are
// laid out for: whole in the command bar, without the bar that scrolls it,
// in every mode of the panel.

#include "ui/mainwindow_file_fixture.h"

#include "ui/mainwindow/actions_table.h"
#include "ui/panels/command_panel.h"
#include "ui/panels/dimension_panel.h"
#include "ui/user_script.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <string>

namespace panel_strip_width_test {

namespace {

struct PanelStripWidth : filetest::FileWindowTest {
    void showAt(int width)
    {
        w->setWindowState(Qt::WindowNoState);
        w->resize(width, 800);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        settle();
        ASSERT_EQ(w->width(), width);
    }
    ui::CommandPanel* open(int action)
    {
        w->Action[action]->trigger();
        settle();
        const ui::PanelActionDef* p = ui::PanelActionOf(action);
        return p ? w->MyFrame[p->slot] : nullptr;
    }
    void expectWhole(const ui::CommandPanel& panel, const std::string& what)
    {
        settle();
        const QWidget* view = w->PanelArea->viewport();
        EXPECT_LE(panel.width(), view->width()) << what;
        EXPECT_EQ(w->PanelArea->horizontalScrollBar()->maximum(), 0) << what << ": it scrolls";
    }
};

TEST_F(PanelStripWidth, TheDimensionPanelFitsAWindow1280Wide)
{
    showAt(1280);
    auto* panel = dynamic_cast<ui::TFrame14*>(open(7));
    ASSERT_NE(panel, nullptr);
    expectWhole(*panel, "as it opens");
    // Each mode shows its own row of options.
    for (QToolButton* mode : {panel->SpeedButton1, panel->SpeedButton5, panel->SpeedButton16,
                              panel->SpeedButton21, panel->SpeedButton13}) {
        if (!mode->isEnabled())
            continue;
        mode->click();
        expectWhole(*panel, mode->text().toStdString());
    }
}

TEST_F(PanelStripWidth, TheTextPanelFitsAWindow1200Wide)
{
    showAt(1200);
    ui::CommandPanel* panel = open(12);
    ASSERT_NE(panel, nullptr);
    expectWhole(*panel, "as it opens");
}

} // namespace

} // namespace panel_strip_width_test
