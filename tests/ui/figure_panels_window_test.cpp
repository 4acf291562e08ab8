// The figure panels from the user's side, through the main window: "JW図"
// opens the figure browser at once, a JWS file chosen there follows the
// cursor, a click places it and one undo takes the whole figure away; the
// panels' actions are offered.

#include "mainwindow_file_fixture.h"
#include "user_script.h"

#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "support/test_data.h"
#include "ui/dialogs/figure_browser.h"
#include "ui/panels/jw_figure_panel.h"

#include <QAction>
#include <QFile>
#include <QTest>

namespace figure_panels_window_test {

namespace {

struct FigurePanelsFromTheWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        w->cadBox1->FRing_han = 0;
        settle();
    }
    TcadBox& box() const { return *w->cadBox1; }
};

TEST_F(FigurePanelsFromTheWindow, TheFigurePanelsActionsAreOffered)
{
    for (int n : {27, 67, 78, 33, 76, 77, 60})
        EXPECT_TRUE(w->Action[n]->isEnabled()) << n;
}

TEST_F(FigurePanelsFromTheWindow, AJwsFigureChosenIsPlacedWithAClickAndUndoneAtOnce)
{
    ASSERT_TRUE(QFile::copy(test_support::TestData(QStringLiteral("jww/seed_v700.jws")),
                            at(QStringLiteral("seed.jws"))));
    w->ZukeiFilePath = work.path();
    uitest::WhenShown<ui::Tz_view>([](ui::Tz_view& b) {
        b.DrawGrid1SelectCell(0);
        b.DecideClick();
    });
    w->Action[78]->trigger();
    settle();
    auto* p = dynamic_cast<ui::TFrame19*>(w->MyFrame[18]);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->SpeedButton9->isChecked());
    ASSERT_EQ(box().FButonType, dtCopyZukei);
    const int32_t inFigure = box().MyDraw1->FCopydata.Count();
    ASSERT_GT(inFigure, 0);

    clickCanvas({400, 300});
    settle();
    EXPECT_EQ(figures(), inFigure);
    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 0) << "one undo takes the whole figure";
}

} // namespace

} // namespace figure_panels_window_test
