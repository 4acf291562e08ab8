// From the user's side, through the main window's canvas: three walls
// selected by a range of two clicks are tabulated as "壁量計算" will do it,
// their length and multiplier texts show at once, the wall table follows the
// cursor and is placed by a click, and the window's Back takes texts and
// table back together; an ellipse in the selection is refused with its
// message. (The area panel that calls the command comes later; the test does
// what its button will.)

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "commands/area/tabulation_commands.h"
#include "model/main_settings_records.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>

namespace tabulation_window_test {

namespace {

void Send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

struct TabulationWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        b = w->cadBox1.get();
    }

    QPointF pixel(double x, double y) const
    {
        return {b->WorldToPixelX(x) + 0.5, b->WorldToPixelY(y) + 0.5};
    }
    void clickAt(double x, double y)
    {
        QWidget* canvas = w->canvasWidget;
        const QPointF at = pixel(x, y);
        Send(canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Send(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(canvas, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        settle();
    }
    void moveTo(double x, double y)
    {
        Send(w->canvasWidget, QEvent::MouseMove, pixel(x, y), Qt::NoButton, Qt::NoButton);
        settle();
    }
    double cx() const { return (b->left_x + b->Right_x) / 2; }
    double cy() const { return (b->left_y + b->Right_y) / 2; }
    double unit() const { return (b->Right_y - b->left_y) / 20; }
    Tpointdbl p(double i, double j) const { return {cx() + i * unit(), cy() + j * unit()}; }

    void draw(std::initializer_list<Rdata> figures)
    {
        Tdrawinp& s = *b->MyDraw1;
        s.BeginOperation();
        for (const Rdata& f : figures)
            s.data_add(f);
        s.sakugaahan_kei(b->left_x, b->left_y, b->Right_x, b->Right_y, b->Fbairitu, false);
        b->Paint_original(false);
        settle();
    }
    Rdata line(Tpointdbl a, Tpointdbl c) const { return storetest::Line(a.x, a.y, c.x, c.y); }
    // The range selection of the area panel, by two clicks around the
    // walls; the panel takes figures of every kind, pen and line type (not
    // the diagonal lines alone).
    void selectAround()
    {
        b->SunPo.SyoukyoTyp.set();
        b->SunPo.SyoukyoTyp.reset(SakNanameSen);
        b->FButonType = dtHani;
        const Tpointdbl a = p(-9, -7), c = p(9, 7);
        clickAt(a.x, a.y);
        clickAt(c.x, c.y);
    }
    int marked() const
    {
        int n = 0;
        for (const Rdata& f : b->MyDraw1->Fdata)
            n += f.flg == FlgMarked;
        return n;
    }
    int changed(const QImage& before) const
    {
        const QImage now = w->canvasWidget->grab().toImage();
        int n = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                n += now.pixel(x, y) != before.pixel(x, y);
        return n;
    }

    TcadBox* b = nullptr;
};

TEST_F(TabulationWindow, SelectedWallsAreWrittenAndTheirTablePlacedAsOneStep)
{
    draw({line(p(-6, -4), p(6, -4)), line(p(-6, -4), p(-6, 4)), line(p(6, -4), p(6, 4))});
    const int drawn = figures();
    selectAround();
    ASSERT_EQ(marked(), 3);
    const QImage selectedLook = w->canvasWidget->grab().toImage();

    ASSERT_TRUE(Kaberyou_Hozon(*b, 0)); // "壁量計算"
    settle();
    EXPECT_EQ(figures(), drawn + 6) << "a length and a multiplier per wall";
    EXPECT_EQ(marked(), 0);
    EXPECT_EQ(b->FButonType, dtcopyMenseki);
    EXPECT_GT(changed(selectedLook), 100) << "the texts show at once, the selection is gone";
    const QImage written = w->canvasWidget->grab().toImage();

    // The table follows the cursor before it is placed.
    const Tpointdbl at = p(-14, 8);
    moveTo(at.x, at.y);
    EXPECT_GT(changed(written), 100);
    const int copies = static_cast<int>(b->MyDraw1->FCopydata.size());
    clickAt(at.x, at.y);
    EXPECT_EQ(figures(), drawn + 6 + copies) << "placed once";

    w->Action[1]->trigger(); // Back
    settle();
    EXPECT_EQ(figures(), drawn) << "the texts and the table go together";
}

TEST_F(TabulationWindow, AnEllipseInTheSelectionIsRefusedWithItsMessage)
{
    Rdata ellipse = storetest::Circle(cx(), cy(), 2 * unit());
    ellipse.henpei = 0.5;
    draw({line(p(-6, -4), p(6, -4)), ellipse});
    const int drawn = figures();
    selectAround();
    ASSERT_EQ(marked(), 2);
    EXPECT_FALSE(Kaberyou_Hozon(*b, 0));
    settle();
    EXPECT_EQ(messages(), QStringList{u"楕円データーは計算ができません！\r\n\r\n"
                                      u"楕円データーを非選択して再計算をしてください。"_qs});
    EXPECT_EQ(figures(), drawn);
    EXPECT_EQ(marked(), 0) << "the user selects again";
}

} // namespace

} // namespace tabulation_window_test
