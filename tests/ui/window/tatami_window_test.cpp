// The line command's 畳 from the user's side: the room's outline on the
// canvas, 8帖 chosen, its two corners read with right clicks; the mats
// are placed, and the canvas shows what a full redraw of the drawing shows.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "model/command_settings.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"
#include "ui/panels/line_panel.h"

#include <QAction>
#include <QComboBox>
#include <QImage>

#include <vector>

namespace tatami_window_test {

namespace {

struct TatamiWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        b = w->cadBox1.get();
    }

    void rightClickAt(Tpointdbl q)
    {
        clickCanvas(QPoint(b->WorldToPixelX(q.x), b->WorldToPixelY(q.y)), Qt::RightButton);
        settle();
    }
    // A point (i, j) twentieths of the view's height from its centre.
    Tpointdbl p(double i, double j) const
    {
        const double unit = (b->Right_y - b->left_y) / 20;
        return {(b->left_x + b->Right_x) / 2 + i * unit, (b->left_y + b->Right_y) / 2 + j * unit};
    }

    TcadBox* b = nullptr;
};

TEST_F(TatamiWindow, EightMatsLeaveNoMarkOfTheCornersRead)
{
    // The room's outline, one earlier operation.
    const Tpointdbl a = p(-6, -6), c = p(6, -6), d = p(6, 6), e = p(-6, 6);
    Tdrawinp& s = *b->MyDraw1;
    s.BeginOperation();
    const Tpointdbl corners[] = {a, c, d, e};
    for (size_t i = 0; i < 4; ++i) {
        const Tpointdbl from = corners[i], to = corners[(i + 1) % 4];
        s.data_add(storetest::Line(from.x, from.y, to.x, to.y));
    }
    s.sakugaahan_kei(b->left_x, b->left_y, b->Right_x, b->Right_y, b->Fbairitu, false);
    b->Paint_original(false);
    settle();

    w->Action[8]->trigger(); // 線
    settle();
    auto* panel = dynamic_cast<ui::TFrame3*>(w->MyFrame[2]);
    ASSERT_NE(panel, nullptr);
    panel->PopupMenu1Choose(19); // 畳
    const int eight = panel->ComboBox3->findText(QStringLiteral("8帖"));
    ASSERT_GE(eight, 0);
    panel->ComboBox3->setCurrentIndex(eight);
    emit panel->ComboBox3->activated(eight);
    ASSERT_EQ(KomandSet1.DrafRenTyp, 19);
    ASSERT_EQ(KomandSet2.Tatami_index, 3);

    rightClickAt(a);
    rightClickAt(d);
    ASSERT_GT(figures(), 4) << "the mats are placed";
    EXPECT_FALSE(b->S_Switch) << "the next room begins afresh";

    const QImage shown = b->backBuffer.copy();
    b->Paint_original(false);
    const QImage redrawn = b->backBuffer.copy();
    ASSERT_EQ(shown.size(), redrawn.size());
    std::vector<QPoint> left;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != redrawn.pixel(x, y))
                left.push_back({x, y});
    EXPECT_TRUE(left.empty()) << left.size() << " pixels unlike a full redraw, the first at ("
                              << left.front().x() << ", " << left.front().y() << "); corner a at ("
                              << b->WorldToPixelX(a.x) << ", " << b->WorldToPixelY(a.y) << ")";
}

} // namespace

} // namespace tatami_window_test
