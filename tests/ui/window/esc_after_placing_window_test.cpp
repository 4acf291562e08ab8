// Esc right after a placing click, as the user gives it in the main window:
// the pointer has not moved, and the command that starts again would draw
// its preview in XOR exactly over what was just placed. The placed window
// of "建具", "立面", "作成", OK stays on the screen as drawn, and so does
// what the other placing commands placed; the preview comes with the first
// move of the pointer.

#include "ui/mainwindow_file_fixture.h"
#include "ui/user_script.h"

#include "canvas/tcadbox.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "support/drawing_capture.h"
#include "ui/canvas_widget.h"
#include "ui/dialogs/elevation_fitting_dialog.h"
#include "ui/panels/circle_panel.h"
#include "ui/panels/fittings_panel.h"
#include "ui/panels/polygon_panel.h"
#include "ui/panels/rectangle_panel.h"

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <utility>

namespace esc_after_placing_window_test {

namespace {

struct EscAfterPlacing : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        QApplication::setActiveWindow(w.get());
        w->cadBox1->FRing_han = 0;
        settle();
    }
    TcadBox& box() const { return *w->cadBox1; }
    QPoint middle() const { return {box().Width / 2, box().Height / 2}; }

    // The canvas as the window shows it, below the band of the prompts.
    QImage shown() const
    {
        const QImage all = w->canvasWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return all.copy(0, 40, all.width(), all.height() - 40);
    }
    // Its pixels that are not the background.
    int litPixels() const
    {
        const QImage s = shown();
        const QRgb background = platform::TColorToRgb(box().Color) & 0xFFFFFFu;
        int lit = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if ((s.pixel(x, y) & 0xFFFFFFu) != background)
                    ++lit;
        return lit;
    }
    static int differingPixels(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size())
            return a.width() * a.height();
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
    void moveTo(QPoint at) { filetest::MoveOver(w->canvasWidget, at); }
    void esc()
    {
        QApplication::setActiveWindow(w.get()); // a dialog may have had the keyboard
        QTest::keyClick(w.get(), Qt::Key_Escape);
        settle();
    }

    // The command of action `action` (its panel in slot `slot`) and the
    // panel's tool button: true when the canvas then places in `mode`.
    template <class Panel>
    bool startTool(int action, int slot, QToolButton* Panel::*tool, Sbuttontype mode)
    {
        w->Action[action]->trigger();
        settle();
        auto* p = dynamic_cast<Panel*>(w->MyFrame[slot]);
        if (!p)
            return false;
        QTest::mouseClick(p->*tool, Qt::LeftButton);
        settle();
        return box().FButonType == mode;
    }
    // "建具", "立面", "作成" and OK: the window of the record.
    bool startElevationFitting()
    {
        if (!startTool(58, 31, &ui::TFrame32::SpeedButton3, dtBuzaikotei2))
            return false;
        uitest::WhenShown<ui::TFmtategu4>([](ui::TFmtategu4& d) { d.Button3->click(); });
        QTest::mouseClick(dynamic_cast<ui::TFrame32*>(w->MyFrame[31])->SpeedButton4, Qt::LeftButton);
        settle();
        return box().FButonType == dtBuzaikotei2;
    }
};

} // namespace

// The record's window, 1800 by 1900, with its reveal of 15 on the sides and
// the top and its sill's drip of 45 below: 1830 by 1960, at 1/50 36.6 by
// 39.2 mm on the paper, in the middle of the view, away from the prompts.
TEST_F(EscAfterPlacing, ThePlacedWindowStaysAndThePreviewComesWithTheMove)
{
    box().FGrupe_Scale[box().FWriteGrupe_No & 15] = 50;
    ASSERT_TRUE(startElevationFitting());
    const int empty = litPixels();

    clickCanvas(middle());
    settle();
    ASSERT_GT(figures(), 0);
    const QSizeF size = test_support::FiguresBounds(*box().MyDraw1, 0).size();
    EXPECT_NEAR(size.width(), 36.6, 1e-9);
    EXPECT_NEAR(size.height(), 39.2, 1e-9);
    const int placed = litPixels();
    ASSERT_GT(placed, empty + 100) << "the window is drawn";

    esc();
    ASSERT_EQ(box().FButonType, dtBuzaikotei2) << "the command starts again";
    EXPECT_EQ(litPixels(), placed) << "every pixel of the placed window is still lit";
    EXPECT_TRUE(box().P_Switch) << "no preview until the pointer moves";

    // The pointer moves away: the preview follows it, and the placed window
    // stays as a redraw shows it.
    const QPoint away = middle() + QPoint(200, 0);
    moveTo(away);
    EXPECT_FALSE(box().P_Switch);
    const QImage withPreview = box().backBuffer.copy();
    box().Paint_original(false);
    moveTo(away + QPoint(1, 0));
    moveTo(away);
    EXPECT_EQ(box().backBuffer.copy(), withPreview) << "the drawing and the preview, nothing else";
}

// The commands that place a figure at the click and go on placing, each
// started from its button, one click, Esc: the window shows what it showed
// before the Esc.
TEST_F(EscAfterPlacing, WhatEveryPlacingCommandPlacedStays)
{
    const std::pair<const char*, std::function<bool()>> placings[] = {
        {"建具 立面", [this] { return startElevationFitting(); }},
        {"建具 平面", [this] { return startTool(58, 31, &ui::TFrame32::SpeedButton1, dtBuzaikotei); }},
        {"○ 寸法", [this] { return startTool(13, 11, &ui::TFrame12::RadioButton5, dtEnKotei); }},
        {"△ 寸法",
         [this] { return startTool(35, 24, &ui::TFrame25::SpeedButton2, dttakakukeikotei); }},
        {"□ 固定寸法", [this] { return startTool(9, 1, &ui::TFrame2::ToolButton2, dtBoxsunpo); }},
        {"ｽﾄｯｸﾃﾞ-ﾀ読込",
         [this] {
             filetest::PutStock(box(), {storetest::Line(0, 0, 30, 20)});
             w->Action[49]->trigger();
             settle();
             return box().FButonType == dtCopyTazuMen;
         }},
    };
    for (const auto& [name, start] : placings) {
        SCOPED_TRACE(name);
        box().Paint_original(false);
        ASSERT_TRUE(start());
        const int before = figures();
        clickCanvas(middle());
        settle();
        ASSERT_GT(figures(), before) << "placed";
        const QImage placed = shown();
        esc();
        EXPECT_EQ(differingPixels(shown(), placed), 0) << "what was placed is on the screen as drawn";
        EXPECT_TRUE(box().P_Switch) << "no preview until the pointer moves";
    }
}

} // namespace esc_after_placing_window_test
