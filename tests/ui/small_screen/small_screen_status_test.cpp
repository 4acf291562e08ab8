// The bottom bar of the main window on an 800 x 600 screen: every control
// and the zoom stay on the screen, the prompt gets the width the bar has
// (a prompt longer than that is cut at its end, whole in its tool tip), and
// the prompt of the command the user switched to is shown at once, with no
// mouse move to bring it.

#include "small_screen_fixture.h"

#include "canvas/tcadbox.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/layer_bar.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <string>

namespace small_screen_status_test {

namespace {

using smallscreen::OnScreen;

struct SmallScreenStatus : smallscreen::SmallScreenWindow {
    QLabel* prompt() const { return w->StatusPanels[0]; }
    QLabel* zoom() const { return w->StatusPanels[1]; }
    // The whole text the prompt panel holds.
    QString shownPrompt() const
    {
        return prompt()->toolTip().isEmpty() ? prompt()->text() : prompt()->toolTip();
    }
    // What the window shows in the two places a prompt goes.
    std::pair<QString, QString> shown() const { return {shownPrompt(), w->windowTitle()}; }
    QRect windowOnScreen() const { return OnScreen(*w); }
};

TEST_F(SmallScreenStatus, TheWindowFillsTheScreenAndEveryControlOfTheBottomBarLiesInIt)
{
    const QRect room = smallscreen::ScreenRoom();
    ASSERT_TRUE(room.contains(w->frameGeometry())) << "the window on the screen";
    const QRect window = windowOnScreen();
    EXPECT_GE(window.width(), room.width() - 20);
    // The controls the user clicks, the layer bar and the status panels but
    // the empty last one.
    std::vector<QWidget*> controls = {w->Leiya1, w->Papabox1, w->ScaleBox1, w->SpeedButton50,
                                      w->SpeedButton51, w->SpeedmemoButton1, w->Speedofset1,
                                      w->SpeedButtong1, w->paintSpeedButton, w->zikuSpeedButton1,
                                      w->Speedwaku1, w->Speedhatchbtn1, prompt(), zoom(),
                                      w->StatusPanels[2]};
    for (QWidget* c : {w->ptitButton1, w->zikuSpeedButton2, w->SpeedmemoButton2})
        if (c)
            controls.push_back(c);
    for (QWidget* c : controls) {
        ASSERT_NE(c, nullptr);
        const std::string name = c->metaObject()->className() + std::string(" ") +
                                 (qobject_cast<QAbstractButton*>(c)
                                      ? qobject_cast<QAbstractButton*>(c)->text().toStdString()
                                      : qobject_cast<QLabel*>(c) ? qobject_cast<QLabel*>(c)->text().toStdString()
                                                                 : c->objectName().toStdString());
        EXPECT_TRUE(c->isVisible()) << name;
        EXPECT_TRUE(window.contains(OnScreen(*c))) << name << " at " << OnScreen(*c).x() << ","
                                                   << OnScreen(*c).y() << " " << c->width()
                                                   << " wide";
        // Nothing lies over it: a click there reaches it.
        QWidget* hit = w->childAt(c->mapTo(w.get(), c->rect().center()));
        EXPECT_TRUE(hit == c || c->isAncestorOf(hit)) << name << ": covered";
    }
    // The zoom is written there on a move over the canvas.
    moveTo(QPoint(200, 200));
    EXPECT_TRUE(zoom()->text().startsWith(QStringLiteral(u"倍率")));
}

TEST_F(SmallScreenStatus, APromptGetsTheWidthOfTheBarAndALongerOneIsCutAtItsEnd)
{
    // The line command's first prompt, as its first move shows it: whole.
    QTest::keyClick(window(), Qt::Key_L);
    settle();
    moveTo(QPoint(300, 200));
    const QString first = box().Hint.trimmed();
    ASSERT_TRUE(first.startsWith(QStringLiteral(u"始点指示"))) << first.toStdString();
    EXPECT_EQ(prompt()->text(), first) << "shown whole";
    EXPECT_TRUE(prompt()->toolTip().isEmpty());
    EXPECT_TRUE(w->windowTitle().startsWith(first));

    // A prompt as long as the range selection's, and longer than the bar:
    // cut at its end, the whole of it in the tool tip, in the width the bar
    // gives it before the zoom, which stays in the window.
    const QString range =
        QStringLiteral(u"範囲指示 [左->左ｸﾘｯｸ(範囲)：左->右ｸﾘｯｸ(範囲ｷｬﾝｾﾙ):図形右ｸﾘｯｸ(個別)]");
    const QString longer = range + QStringLiteral(u"　") + range;
    box().Msg(longer);
    settle();
    EXPECT_EQ(prompt()->toolTip(), longer);
    EXPECT_TRUE(prompt()->text().endsWith(QChar(0x2026))) << prompt()->text().toStdString();
    EXPECT_TRUE(longer.startsWith(prompt()->text().chopped(1)));
    const QRect bar = windowOnScreen();
    const QRect p = OnScreen(*prompt());
    EXPECT_GE(p.width(), bar.width() * 6 / 10) << "the prompt has most of the bar";
    EXPECT_TRUE(bar.contains(p));
    EXPECT_TRUE(bar.contains(OnScreen(*zoom())));
    EXPECT_LE(p.right(), OnScreen(*zoom()).left()) << "the zoom beside it, not under it";
    // The text shown fits the panel.
    const QFontMetrics fm(prompt()->font());
    EXPECT_LE(fm.horizontalAdvance(prompt()->text()), prompt()->contentsRect().width());

    // The range prompt itself is shown whole at this width.
    box().Msg(range);
    settle();
    EXPECT_EQ(prompt()->text(), range);
    EXPECT_TRUE(prompt()->toolTip().isEmpty());
}

TEST_F(SmallScreenStatus, EachSwitchShowsTheNewCommandsPromptWithoutAMouseMove)
{
    moveTo(QPoint(300, 200));
    QTest::keyClick(window(), Qt::Key_L); // the line command by its key
    settle();
    leftClick(QPoint(300, 200));
    const QPoint spot(360, 240); // where the mouse then stands
    moveTo(spot);
    const auto second = shown();
    ASSERT_TRUE(second.first.startsWith(QStringLiteral(u"終点指示"))) << second.first.toStdString();

    // What the window shows after a switch, and then after a move on the
    // spot the mouse stands at: the same, and not what was shown before.
    auto expectShownAtOnce = [&](const char* what, const std::pair<QString, QString>& before) {
        const auto now = shown();
        moveTo(spot);
        EXPECT_EQ(now, shown()) << what;
        EXPECT_NE(now.first, before.first) << what << ": the prompt of the command before";
        EXPECT_FALSE(now.first.isEmpty()) << what;
    };

    // Esc: the line command starts over at its first point.
    QTest::keyClick(window(), Qt::Key_Escape);
    settle();
    expectShownAtOnce("Esc", second);
    EXPECT_TRUE(shownPrompt().startsWith(QStringLiteral(u"始点指示")));

    // Another command by its key: 接線.
    const auto lineFirst = shown();
    QTest::keyClick(window(), Qt::Key_Q);
    settle();
    expectShownAtOnce("Q", lineFirst);

    // Another panel by its button on the left: 文字.
    const auto tangent = shown();
    auto* textButton = w->ToolBar4->findChild<QToolButton*>(
        QStringLiteral("ToolButton_") + w->Action[12]->objectName());
    ASSERT_NE(textButton, nullptr);
    QTest::mouseClick(textButton, Qt::LeftButton);
    settle();
    ASSERT_NE(w->MyFrame[4], nullptr) << "the text panel is open";
    expectShownAtOnce("文字", tangent);
}

} // namespace

} // namespace small_screen_status_test
