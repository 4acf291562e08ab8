// "ﾍﾟｲﾝﾄ" chosen from the file menu shows and hides the colour fills as the
// paint button of the status area does: the window shows the fills at once,
// the button is down and the menu item ticked while they are shown.

#include "colour_fills_window_fixture.h"

#include "ui/canvas_widget.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace paint_menu_window_test {

namespace {

using colourfillstest::kRed;

struct PaintMenuWindowTest : colourfillstest::ColourFillsWindowTest {
    void SetUp() override
    {
        ColourFillsWindowTest::SetUp();
        rect(20, 20, 80, 60);
        w->FullRepaint();
    }

    QAction* paintItem() const
    {
        for (QAction* a : w->FileMenu->actions())
            if (a->text() == QStringLiteral("ﾍﾟｲﾝﾄ"))
                return a;
        return nullptr;
    }

    // The file menu opened and its item "ﾍﾟｲﾝﾄ" clicked.
    void chooseFromTheMenu()
    {
        QAction* item = paintItem();
        ASSERT_TRUE(item);
        QMenu& menu = *w->FileMenu;
        menu.popup(w->mapToGlobal(QPoint(10, 30)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        const QRect r = menu.actionGeometry(item);
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(&menu, Qt::LeftButton, {}, r.center());
        QCoreApplication::processEvents();
        ASSERT_FALSE(menu.isVisible());
    }

    // The colour the window shows at a world point.
    QRgb shown(double x, double y) const
    {
        const QImage image =
            w->canvasWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return image.pixel(b->WorldToPixelX(x), b->WorldToPixelY(y)) & 0xFFFFFFu;
    }
};

} // namespace

TEST_F(PaintMenuWindowTest, TheMenuShowsAndHidesTheFillsAsThePaintButtonDoes)
{
    ASSERT_EQ(shown(50, 40), rgb(b->Color));
    chooseFromTheMenu();
    EXPECT_TRUE(b->FGra_on);
    EXPECT_FALSE(b->Firo_Check);
    EXPECT_EQ(shown(50, 40), rgb(kRed)) << "the fill is shown at once";
    EXPECT_EQ(shown(10, 10), rgb(b->Color));
    EXPECT_TRUE(w->paintSpeedButton->isChecked());
    EXPECT_TRUE(paintItem()->isChecked());

    chooseFromTheMenu();
    EXPECT_FALSE(b->FGra_on);
    EXPECT_TRUE(b->MyDraw1->Fironuri.empty());
    EXPECT_EQ(shown(50, 40), rgb(b->Color)) << "the fill is gone at once";
    EXPECT_FALSE(w->paintSpeedButton->isChecked());
    EXPECT_FALSE(paintItem()->isChecked());

    // The button and the menu take turns on the one state.
    w->paintSpeedButton->click();
    EXPECT_EQ(shown(50, 40), rgb(kRed));
    EXPECT_TRUE(paintItem()->isChecked());
    chooseFromTheMenu();
    EXPECT_EQ(shown(50, 40), rgb(b->Color));
    EXPECT_FALSE(w->paintSpeedButton->isChecked());
}

TEST_F(PaintMenuWindowTest, EscInACommandKeepsTheFillsShownAndStartsTheCommandAgain)
{
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->isActiveWindow());
    paint();
    ASSERT_EQ(shown(50, 40), rgb(kRed));
    QAction* rectangle = w->Action[9]; // "□"
    rectangle->trigger();
    ASSERT_TRUE(rectangle->isChecked());

    // Esc twice, as a user cancels a step and then the next: the fills stay
    // on, and the command that was ticked starts over each time.
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(w->canvasWidget, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(50, 40), rgb(kRed)) << "Esc " << i + 1;
        EXPECT_TRUE(b->FGra_on);
        EXPECT_TRUE(w->paintSpeedButton->isChecked());
        EXPECT_TRUE(paintItem()->isChecked());
        EXPECT_TRUE(rectangle->isChecked());
        EXPECT_EQ(b->FButonType, dtDrafRen) << "the rectangle command is running again";
    }
}

TEST_F(PaintMenuWindowTest, FromTheOutlineCheckTheMenuShowsTheFills)
{
    // The right click on the button shows the outlines only; the menu then
    // shows the fills, as the button's left click does.
    w->paintSpeedButtonMouseUp(Qt::RightButton);
    ASSERT_TRUE(b->Firo_Check);
    chooseFromTheMenu();
    EXPECT_FALSE(b->Firo_Check);
    EXPECT_TRUE(b->FGra_on);
    EXPECT_EQ(shown(50, 40), rgb(kRed));
}

} // namespace paint_menu_window_test
