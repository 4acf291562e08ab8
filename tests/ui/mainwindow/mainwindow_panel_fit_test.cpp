// The command panel in a small window: a panel wider than the window
// scrolls sideways, so that every control of its strip can still be
// reached and clicked; in a window wide enough it stands as it is.

#include "ui/mainwindow_file_fixture.h"

#include "ui/mainwindow/actions_table.h"
#include "ui/mainwindow/panel_host.h"
#include "ui/panels/command_panel.h"
#include "ui/panels/curve_panel.h"
#include "ui/user_script.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <string>
#include <vector>


namespace mainwindow_panel_fit_test {

namespace {

using ui::CommandPanel;

// The controls of the panel a user works with: enabled and shown in the
// strip. The panels park the controls of their other modes below the
// strip, out of view by design.
std::vector<QWidget*> StripControls(CommandPanel& panel)
{
    std::vector<QWidget*> out;
    for (QWidget* c : panel.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) ||
                             qobject_cast<QAbstractSpinBox*>(c) ||
                             (qobject_cast<QLineEdit*>(c) &&
                              !qobject_cast<QComboBox*>(c->parentWidget()));
        if (!control || !c->isVisibleTo(&panel) || !c->isEnabled())
            continue;
        if (c->mapTo(&panel, QPoint(0, 0)).y() >= CommandPanel::StripHeight)
            continue;
        out.push_back(c);
    }
    return out;
}

// The actions that open a built panel, one per panel and variant.
std::vector<int> PanelActions()
{
    std::vector<int> out;
    for (const ui::PanelActionDef& p : ui::PanelActionTable())
        if (ui::PanelFactories()[p.slot])
            out.push_back(p.action);
    return out;
}

struct PanelFit : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        show(800, 600);
    }
    void show(int width, int height)
    {
        w->setWindowState(Qt::WindowNoState);
        w->resize(width, height);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        settle();
    }
    CommandPanel* open(int action)
    {
        uitest::CancelDialogShownNext(); // the steel member variant opens its dialog
        w->Action[action]->trigger();
        settle();
        const ui::PanelActionDef* p = ui::PanelActionOf(action);
        return p ? w->MyFrame[p->slot] : nullptr;
    }

    // Scrolls the panel as far as the control needs, as the user drags the
    // bar, and checks that it then lies in the window, where a click hits it.
    void ExpectReachable(CommandPanel& panel, const std::string& where)
    {
        QScrollBar* bar = w->PanelArea->horizontalScrollBar();
        QWidget* view = w->PanelArea->viewport();
        const QRect viewInWindow(view->mapTo(w.get(), QPoint(0, 0)), view->size());
        ASSERT_TRUE(w->rect().contains(viewInWindow)) << where;
        for (QWidget* c : StripControls(panel)) {
            const QRect r(c->mapTo(&panel, QPoint(0, 0)), c->size());
            const std::string name = where + " " + c->metaObject()->className() + " \"" +
                                     (qobject_cast<QAbstractButton*>(c)
                                          ? qobject_cast<QAbstractButton*>(c)->text().toStdString()
                                          : c->objectName().toStdString()) +
                                     "\"";
            int value = bar->value();
            if (r.right() + 1 - value > view->width())
                value = r.right() + 1 - view->width();
            if (r.left() < value)
                value = r.left();
            EXPECT_GE(value, bar->minimum()) << name;
            EXPECT_LE(value, bar->maximum()) << name << ": beyond the reach of the bar";
            bar->setValue(value);
            const QRect inWindow(c->mapTo(w.get(), QPoint(0, 0)), c->size());
            EXPECT_TRUE(viewInWindow.contains(inWindow)) << name;
            QWidget* hit = w->childAt(inWindow.center());
            EXPECT_TRUE(hit == c || c->isAncestorOf(hit)) << name << ": covered";
        }
        bar->setValue(0);
    }
};

TEST_F(PanelFit, EveryControlOfEveryPanelCanBeReachedInASmallWindow)
{
    int wider = 0;
    for (int n : PanelActions()) {
        CommandPanel* panel = open(n);
        ASSERT_NE(panel, nullptr) << "Action" << n;
        ASSERT_FALSE(StripControls(*panel).empty()) << "Action" << n;
        ExpectReachable(*panel, "Action" + std::to_string(n));
        if (panel->width() > w->PanelArea->viewport()->width())
            ++wider;
    }
    // Not a vacuous pass: several panels (the text panel among them) are
    // wider than the window and were reached through the bar.
    EXPECT_GE(wider, 2);
}

TEST_F(PanelFit, TheTextPanelScrollsToItsLastControls)
{
    CommandPanel* panel = open(12);
    ASSERT_NE(panel, nullptr);
    QScrollBar* bar = w->PanelArea->horizontalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 0);
    // The bar lies below the strip, inside the command bar.
    const QRect strip(panel->mapTo(w.get(), QPoint(0, 0)), QSize(w->width(), CommandPanel::StripHeight));
    const QRect barInWindow(bar->mapTo(w.get(), QPoint(0, 0)), bar->size());
    EXPECT_GE(barInWindow.top(), strip.bottom() + 1);
    EXPECT_LE(barInWindow.bottom(), w->ControlBar1->mapTo(w.get(), QPoint(0, w->ControlBar1->height() - 1)).y());
    ExpectReachable(*panel, "text panel");
}

TEST_F(PanelFit, EveryModeOfTheCurvePanelCanBeReached)
{
    auto* panel = dynamic_cast<ui::TFrame27*>(open(37));
    ASSERT_NE(panel, nullptr);
    for (QToolButton* mode : {panel->SpeedButton1, panel->SpeedButton2, panel->SpeedButton24,
                              panel->SpeedButton8, panel->SpeedButton23, panel->SpeedButton7,
                              panel->SpeedButton12, panel->SpeedButton17, panel->SpeedButton13}) {
        QTest::mouseClick(mode, Qt::LeftButton);
        settle();
        ExpectReachable(*panel, "curve panel " + mode->text().toStdString());
    }
}

TEST_F(PanelFit, InAWindowWideEnoughEveryPanelStandsAsItIs)
{
    show(1500, 800);
    for (int n : PanelActions()) {
        CommandPanel* panel = open(n);
        ASSERT_NE(panel, nullptr) << n;
        ASSERT_LE(panel->width(), w->width()) << n;
        EXPECT_FALSE(w->PanelArea->horizontalScrollBar()->isVisible()) << n;
        EXPECT_EQ(panel->mapTo(w->ControlBar1, QPoint(0, 0)), QPoint(0, 0)) << n;
        EXPECT_EQ(panel->height(), CommandPanel::StripHeight) << n;
    }
}

} // namespace

} // namespace mainwindow_panel_fit_test
