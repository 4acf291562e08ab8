// A drawing opened through the file browser while ﾍﾟｲﾝﾄ is down shows its
// fills at once: the button, its menu tick and the canvas agree.

#include "ui/mainwindow_file_fixture.h"

#include "model/tdrawinp.h"
#include "platform/tcolor.h"

#include <QAction>
#include <QToolButton>

#include <array>

namespace paint_after_open_window_test {

namespace {

// A closed square of paper millimetres on the paint layer D (13) of group 0,
// which the drawing's paint settings fill red.
void WriteSquareOnLayerD(const QString& path)
{
    ryjtest::Canvas c;
    c.settings.FPapa_No = 2;
    c.settings.Betanuri[0].leiya_d = 0x0000FF; // red
    const std::array<std::array<double, 4>, 4> sides{
        {{100, 100, 200, 100}, {200, 100, 200, 200}, {200, 200, 100, 200}, {100, 200, 100, 100}}};
    for (const auto& [x1, y1, x2, y2] : sides)
        c.store.Fdata.push_back(ryjtest::Line(x1, y1, x2, y2, 0, 13));
    model::ProgramRecords records;
    TRyOpenSaveobj obj(path, records);
    ASSERT_TRUE(obj.Ry_save_bk(c.rc(), c.bar));
}

struct PaintAfterOpen : filetest::FileWindowTest {
    QRgb shownAt(double x, double y) const
    {
        const TcadBox& b = *w->cadBox1;
        return b.backBuffer.pixel(b.WorldToPixelX(x), b.WorldToPixelY(y)) & 0xFFFFFFu;
    }
    QRgb background() const { return platform::TColorToRgb(w->cadBox1->Color) & 0xFFFFFFu; }
};

} // namespace

TEST_F(PaintAfterOpen, ADrawingOpenedWithTheFillsShownShowsItsFills)
{
    exposeWindow();
    WriteSquareOnLayerD(at("plan.ryj"));
    w->paintSpeedButton->click(); // the fills on, over an empty drawing
    ASSERT_TRUE(w->cadBox1->FGra_on);

    choose(at("plan.ryj"));
    w->Open1Click();
    settle();
    ASSERT_EQ(figures(), 4);
    EXPECT_TRUE(w->paintSpeedButton->isChecked());
    ASSERT_TRUE(w->PAINT1);
    EXPECT_TRUE(w->PAINT1->isChecked());
    EXPECT_FALSE(w->cadBox1->MyDraw1->Fironuri.empty()) << "the square's fill is built";
    EXPECT_EQ(shownAt(150, 150), 0xFF0000u) << "the square is filled red on the canvas";
    EXPECT_EQ(shownAt(300, 300), background());

    // With the fills off, a drawing opened shows none.
    w->paintSpeedButton->click();
    choose(at("plan.ryj"));
    boxes.answerWith(platform::MsgResult::Yes); // the discard question
    w->Open1Click();
    settle();
    ASSERT_EQ(figures(), 4);
    EXPECT_TRUE(w->cadBox1->MyDraw1->Fironuri.empty());
    EXPECT_EQ(shownAt(150, 150), background());
}

} // namespace paint_after_open_window_test
