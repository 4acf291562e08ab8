// From the user's side, through the main window's canvas: parametric
// figures placed with real mouse events, the test playing the figure panel
// that answers each notification by running the script again. The window
// hands posted notifications over before the next mouse event, so the
// release after the press on a second line places the figure computed for
// both lines, and the point input's last click places the figure at once.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "commands/parametric/computed_figure_placing.h"
#include "commands/parametric/placement_notices.h"
#include "figures/parametric/figure_command_executor.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/notification_bus.h"
#include "ui/canvas_widget.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

#include <cmath>

namespace parametric_placement_window_test {

namespace {

void Send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

struct ParametricWindow : filetest::FileWindowTest {
    TcadBox* b = nullptr;
    QStringList script;
    uint8_t code = 0;
    std::vector<int> told;
    platform::NotificationBus::HookToken token;

    void SetUp() override
    {
        FileWindowTest::SetUp();
        w->resize(1000, 700);
        w->show();
        settle(); // the window's first panel has taken its command
        b = w->cadBox1.get();
        b->FGrupe_Scale[b->FWriteGrupe_No & 15] = 1;
        platform::NotificationBus& bus = b->bus ? *b->bus : platform::NotificationBus::instance();
        token = bus.installHook([this](const QString&, int n) { panel(n - platform::WM_USER); });
    }
    void TearDown() override
    {
        token = {};
        FileWindowTest::TearDown();
    }

    // The panel's choice of a script: the command cancelled, the script run
    // once, the mode its declaration asks for.
    void choose(const QStringList& lines, Sbuttontype mode)
    {
        script = lines;
        b->All_Esc(false);
        b->SunPo.b_x = b->SunPo.b_y = 1;
        b->SunPo.HeikoEncyoku = 0;
        b->SunPo.KakikomiLay = 1;
        run();
        b->SunPo.Henzu_kaisu = code >= 202 && code <= 204 ? code - 200 : 0;
        b->FButonType = mode;
    }
    void panel(int n)
    {
        told.push_back(n);
        if (n == parametric_notice::FirstLinePicked || n == parametric_notice::SecondLinePicked) {
            run();
        } else if (n == parametric_notice::PointsEntered) {
            run();
            CopyHenkei_zikou(*b);
            b->SunPo.Henzu_kaisu = code - 200;
            b->FButonType = dthenkeizukei;
        }
    }
    void run()
    {
        TParaGaibuobj executor;
        executor.Gaibuzahyou_yomu(b->HenPo.Hpoint_x, b->HenPo.Hpoint_y, b->SunPo.hzuData1,
                                  b->SunPo.hzuData2, b->SunPo.sr, b->SunPo.sr2);
        uint8_t moto = 0, ura = 0, uraTyp = 0;
        double angle = 999, step = 0, bx = 0, by = 0;
        const parametric::RunResult r =
            executor.para_keisan(*b, script, code, angle, step, bx, by, moto, ura, uraTyp);
        ASSERT_TRUE(r.done()) << r.reason.toStdString();
        b->SunPo.EnSets_r = step;
    }

    QPointF pixel(double x, double y) const
    {
        return QPointF(b->WorldToPixelX(x), b->WorldToPixelY(y));
    }
    // The world point a click at the pixel of (x, y) gives.
    Tpointdbl world(double x, double y) const
    {
        return b->PixelToWorld(b->WorldToPixelX(x), b->WorldToPixelY(y));
    }
    void moveTo(double x, double y)
    {
        Send(w->canvasWidget, QEvent::MouseMove, pixel(x, y), Qt::NoButton, Qt::NoButton);
    }
    // Move, press and release as the user gives them; nothing handed over
    // in between except by the window itself.
    void clickAt(double x, double y)
    {
        QWidget* canvas = w->canvasWidget;
        moveTo(x, y);
        Send(canvas, QEvent::MouseButtonPress, pixel(x, y), Qt::LeftButton, Qt::LeftButton);
        Send(canvas, QEvent::MouseButtonRelease, pixel(x, y), Qt::LeftButton, Qt::NoButton);
    }
    double cx() const { return (b->left_x + b->Right_x) / 2; }
    double cy() const { return (b->left_y + b->Right_y) / 2; }
    double unit() const { return (b->Right_y - b->left_y) / 20; }

    void place(std::initializer_list<Rdata> lines)
    {
        Tdrawinp& s = *b->MyDraw1;
        s.BeginOperation();
        for (const Rdata& f : lines)
            s.data_add(f);
        s.sakugaahan_kei(b->left_x, b->left_y, b->Right_x, b->Right_y, b->Fbairitu, false);
        b->Paint_original(false);
    }
    const Rdata& last() const { return b->MyDraw1->Fdata[b->MyDraw1->Fdata.size() - 1]; }
    // The pixel of the world point lit in the canvas's image.
    bool lit(double x, double y) const
    {
        const QImage shown = w->canvasWidget->grab().toImage();
        return shown.pixel(QPoint(b->WorldToPixelX(x), b->WorldToPixelY(y))) !=
               QColor(static_cast<QRgb>(b->Color)).rgb();
    }
};

} // namespace

TEST_F(ParametricWindow, BetweenTwoLinesTheReleasePlacesTheFigureComputedForBoth)
{
    const double u = unit();
    // Line 1 ends short of the crossing (cx, cy); line 2 runs away from it
    // at 135 degrees, so the rays toward the picks enclose 45 degrees.
    place({storetest::Line(cx() - 8 * u, cy(), cx() - 2 * u, cy()),
           storetest::Line(cx() - u, cy() + u, cx() - 5 * u, cy() + 5 * u)});
    // The figure's length tells the second angle it was computed with.
    choose({"gsen_read2", "line:0:0:%sread_kakudo2:0:0:1:1:-1"}, dtCopyHenkeiZukei2);
    const Tpointdbl first = world(cx() - 4 * u, cy());
    clickAt(first.x, first.y);
    ASSERT_EQ(b->FB_Switch, _Bswitch::on1);
    moveTo(cx() - 3 * u, cy() + u);
    EXPECT_EQ(b->Hint.mid(2), QStringLiteral(u"線2指示"));

    const Tpointdbl second = world(cx() - 3 * u, cy() + 3 * u);
    clickAt(second.x, second.y);
    EXPECT_EQ(told, (std::vector<int>{parametric_notice::FirstLinePicked,
                                      parametric_notice::SecondLinePicked}));
    ASSERT_EQ(figures(), 3) << "the figure for both lines placed by the release";
    const Rdata& f = last();
    EXPECT_NEAR(f.x1, cx(), 1e-9);
    EXPECT_NEAR(f.y1, cy(), 1e-9);
    const double sr2 = b->SunPo.sr2;
    EXPECT_NEAR(sr2, 45, 0.5);
    EXPECT_NEAR(std::hypot(f.x2 - f.x1, f.y2 - f.y1), sr2, 1e-6);
    EXPECT_TRUE(lit(cx() + sr2 / 2, cy())) << "the placed figure is on the screen";
    EXPECT_EQ(b->FB_Switch, _Bswitch::_off);

    w->Action[1]->trigger(); // Back
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(figures(), 2);
}

TEST_F(ParametricWindow, ThePointInputPlacesEachFigureAtItsFirstPoint)
{
    choose({"gpoint_reada2", "line:0:0:10:0:0:1:1:-1", "line:0:0:0:5:0:1:1:-1"}, dthenkeizukei);
    ASSERT_EQ(b->SunPo.Henzu_kaisu, 2);
    const double u = unit();
    moveTo(cx(), cy());
    EXPECT_EQ(b->Hint.mid(2), QStringLiteral(u"点指示    [左クリック（自由）：右クリック（点読取り）]"));
    const Tpointdbl p = world(cx() - 5 * u, cy());
    clickAt(p.x, p.y);
    moveTo(cx(), cy() + u);
    EXPECT_EQ(b->Hint.mid(2), QStringLiteral(u"点指示   [左クリック：（自由）  右クリック：（点読取り）]"));
    clickAt(cx() + 3 * u, cy() + 2 * u);
    // The window hands the notice over before the next event.
    moveTo(cx(), cy() - u);
    EXPECT_EQ(told, std::vector<int>{parametric_notice::PointsEntered});
    ASSERT_EQ(figures(), 2);
    EXPECT_NEAR(b->MyDraw1->Fdata[0].x1, p.x, 1e-9);
    EXPECT_NEAR(b->MyDraw1->Fdata[0].y1, p.y, 1e-9);
    EXPECT_TRUE(lit(p.x + 5, p.y)) << "drawn where it was added";
    EXPECT_EQ(b->FButonType, dthenkeizukei) << "the next figure's points";
}

} // namespace parametric_placement_window_test
