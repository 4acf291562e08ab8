// The print frame: its geometry from a reference point, and the command that
// shows it under the cursor, places and releases it on the canvas. The view
// is one pixel per millimetre from (0, 0).

#include "commands/print_frame/print_frame_command.h"
#include "commands/print_frame/print_frame_geometry.h"

#include "canvas/canvas_services.h"
#include "canvas/notifications.h"
#include "canvas/slots/print_slots.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "model/store_fixtures.h"
#include "platform/notification_bus.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace print_frame_test {

namespace {

struct Corners {
    double x1, y1, x2, y2;
};

Corners Frame(PrintFrameInputs in, double x, double y)
{
    Corners c{x, y, -1, -1};
    PrintWaku_Keisan(in, c.x1, c.y1, c.x2, c.y2);
    return c;
}

PrintFrameInputs Page(uint8_t kind, double angle, bool turned = false, double scale = 1)
{
    PrintFrameInputs in;
    in.Print_width = 100;
    in.Print_Height = 50;
    in.FPrintbairitu = scale;
    in.FPrintKaiten = turned;
    in.P_kiten = kind;
    in.pri_kakudo = angle;
    return in;
}

} // namespace

TEST(PrintFrameGeometry, WorkedValuesAndAnchorKinds)
{
    struct Case {
        const char* what;
        PrintFrameInputs in;
        double x, y;
        Corners want;
    };
    const Case cases[] = {
        {"centre", Page(4, 0), 0, 0, {-50, -25, 50, 25}},
        {"centre turned page", Page(4, 0, true), 0, 0, {-25, -50, 25, 50}},
        {"top-left at 90", Page(0, 90), 0, 0, {50, 0, 0, 100}},
        {"bottom-right at 30", Page(8, 30), 0, 0, {-86.60254, -50, -25, 43.30127}},
        {"bottom-left at half scale", Page(2, 0, false, 0.5), 10, 20, {10, 20, 210, 120}},
        {"middle of the left side", Page(1, 0), 0, 0, {0, -25, 100, 25}},
        {"middle of the top side", Page(3, 0), 0, 0, {-50, -50, 50, 0}},
        {"middle of the bottom side", Page(5, 0), 0, 0, {-50, 0, 50, 50}},
        {"top-right", Page(6, 0), 0, 0, {-100, -50, 0, 0}},
        {"middle of the right side", Page(7, 0), 0, 0, {-100, -25, 0, 25}},
    };
    for (const Case& c : cases) {
        const Corners got = Frame(c.in, c.x, c.y);
        EXPECT_NEAR(got.x1, c.want.x1, 1e-4) << c.what;
        EXPECT_NEAR(got.y1, c.want.y1, 1e-4) << c.what;
        EXPECT_NEAR(got.x2, c.want.x2, 1e-4) << c.what;
        EXPECT_NEAR(got.y2, c.want.y2, 1e-4) << c.what;
    }

    // The reference point itself stays exact where it is a corner.
    const Corners k2 = Frame(Page(2, 37.5), 3.3, 7.7);
    EXPECT_EQ(k2.x1, 3.3);
    EXPECT_EQ(k2.y1, 7.7);
    const Corners k6 = Frame(Page(6, 211), 3.3, 7.7);
    EXPECT_EQ(k6.x2, 3.3);
    EXPECT_EQ(k6.y2, 7.7);
}

TEST(PrintFrameGeometry, AnglesFoldOnceAndKindsAboveEightWriteNothing)
{
    for (int kind = 0; kind <= 8; ++kind) {
        const Corners a0 = Frame(Page(uint8_t(kind), 0), 5, 6);
        for (double same : {360.0, -360.0}) {
            const Corners a = Frame(Page(uint8_t(kind), same), 5, 6);
            EXPECT_NEAR(a.x1, a0.x1, 1e-9) << kind << " at " << same;
            EXPECT_NEAR(a.y2, a0.y2, 1e-9) << kind << " at " << same;
        }
        const Corners a10 = Frame(Page(uint8_t(kind), 10), 5, 6);
        const Corners a370 = Frame(Page(uint8_t(kind), 370), 5, 6);
        EXPECT_EQ(a370.x1, a10.x1) << kind;
        EXPECT_EQ(a370.y1, a10.y1) << kind;
        EXPECT_EQ(a370.x2, a10.x2) << kind;
        EXPECT_EQ(a370.y2, a10.y2) << kind;
    }
    for (uint8_t kind : {uint8_t(9), uint8_t(255)}) {
        double x1 = 1, y1 = 2, x2 = 3, y2 = 4;
        PrintWaku_Keisan(Page(kind, 30), x1, y1, x2, y2);
        EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({1, 2, 3, 4}));
    }
}

namespace {

constexpr QRgb kAqua = 0xFF00FFFFu; // the frame colour $FFFF00 on the screen
constexpr int kPlaced = platform::WM_USER + canvas_notice::AreaConfirmed;
constexpr int kReleased = platform::WM_USER + canvas_notice::PlacementFinished;

class FrameCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(canvas.registry, canvas.services);
        canvas.MakeCanvas([this](const QString&, int message) { posted.push_back(message); });
        TcadBox& b = box();
        b.Fmessage_name = QStringLiteral("TFRycad1");
        b.Resize(400, 300);
        canvastest::SetView(b, 1, 1, 0, 0);
        b.FRing_han = 0;
        b.FGridview = 0;
        b.Print_width = 60;
        b.Print_Height = 40;
        b.SunPo.P_kiten = 4;
        b.FButonType = dtprintsen;
        b.FB_Switch = _Bswitch::_off;
        b.FMouse_up = [this](TcadBox& s, MouseButton, ShiftState, double, double) {
            mhanAtRelease = s.FMhan1;
        };
        b.Paint_original(false);
        plain = b.backBuffer.copy();
    }
    void TearDown() override { canvas.FreeCanvas(); }

    TcadBox& box() { return *canvas.box; }
    QPoint px(double x, double y) { return {box().WorldToPixelX(x), box().WorldToPixelY(y)}; }

    void move(double x, double y, ShiftState s = ShiftState())
    {
        const QPoint p = px(x, y);
        box().MouseMove(s, p.x(), p.y());
    }
    void click(MouseButton b, double x, double y)
    {
        const QPoint p = px(x, y);
        const ShiftState s(b == MouseButton::Left ? ssLeft : ssRight);
        box().MouseDown(b, s, p.x(), p.y());
        box().MouseUp(b, ShiftState(), p.x(), p.y());
    }
    std::vector<int> flush()
    {
        QCoreApplication::sendPostedEvents(canvas.bus.get());
        std::vector<int> got;
        got.swap(posted);
        return got;
    }
    QImage buffer() { return box().backBuffer.copy(); }
    // The image with the four corner pixels of the frame now in the canvas
    // painted black: the rubber outline (XOR) and the placed one (copy) are
    // drawn side by side, and where two sides meet the two modes leave
    // their corners apart; the sides themselves must agree.
    QImage sides(QImage img)
    {
        const TcadBox& b = box();
        for (double x : {b.Pleft_x, b.PRight_x})
            for (double y : {b.Pleft_y, b.PRight_y})
                img.setPixel(px(x, y), 0xFF000000u);
        return img;
    }

    canvastest::CanvasWithBus canvas;
    std::vector<int> posted;
    QImage plain;
    int mhanAtRelease = -1;
};

} // namespace

TEST_F(FrameCommand, RubberFramePlacedFrameAndRelease)
{
    // Buttonless moves draw the rubber frame; every erase gives the buffer back.
    move(150, 150);
    const QImage at150 = buffer();
    EXPECT_EQ(at150.pixel(px(120, 150)), kAqua) << "the frame's left side, 30 mm left";
    EXPECT_NEAR(box().Pleft_x, 120, 1.0);
    move(200, 120, ShiftState(ssShift));
    EXPECT_NE(buffer(), at150);
    EXPECT_EQ(buffer().pixel(px(120, 150)), plain.pixel(px(120, 150)));
    move(150, 150, ShiftState(ssCtrl));
    EXPECT_EQ(buffer(), at150);
    box().Rubber_Kesi();
    EXPECT_EQ(buffer(), plain) << "leaving the canvas takes the rubber frame away";
    box().CMMouseEnter();

    // A left click places it in the frame colour and tells the panel; the
    // rubber frame is gone (the screen is what a redraw paints), and the
    // redraw keeps the placed one.
    move(150, 150);
    click(MouseButton::Left, 150, 150);
    EXPECT_EQ(flush(), std::vector<int>{kPlaced});
    EXPECT_EQ(box().FB_Switch, _Bswitch::on1);
    const QImage placed = buffer();
    EXPECT_EQ(sides(placed), sides(at150));
    EXPECT_EQ(placed.pixel(px(150, 130)), kAqua) << "the bottom side";
    box().Paint_original(false);
    EXPECT_EQ(buffer(), placed);
    move(100, 100);
    EXPECT_EQ(buffer(), placed) << "a placed frame does not follow the cursor";
    click(MouseButton::Left, 100, 100);
    EXPECT_TRUE(flush().empty()) << "a left click on a placed frame does nothing";

    // A right click releases it.
    click(MouseButton::Right, 100, 100);
    EXPECT_EQ(flush(), std::vector<int>{kReleased});
    EXPECT_EQ(box().FB_Switch, _Bswitch::_off);
    EXPECT_EQ(sides(buffer()), sides(plain));
}

TEST_F(FrameCommand, RightClicksSnapOrAskForTheAnchor)
{
    // Nothing to snap to: nothing placed, and the release asks for the anchor.
    move(150, 150);
    click(MouseButton::Right, 150, 150);
    EXPECT_EQ(mhanAtRelease, 1);
    EXPECT_TRUE(flush().empty());
    EXPECT_EQ(box().FB_Switch, _Bswitch::_off);

    // A line end 3 mm away: the frame is placed at it, the rubber frame at
    // the cursor goes. (The line stays inside the frame, so no pixel is
    // both.)
    Tdrawinp& store = *box().MyDraw1;
    store.BeginOperation();
    store.data_add(storetest::Line(153, 150, 160, 155));
    store.sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y,
                         box().Fbairitu, false);
    box().Paint_original(false);
    move(150, 150);
    click(MouseButton::Right, 150, 150);
    EXPECT_EQ(mhanAtRelease, 0);
    EXPECT_EQ(flush(), std::vector<int>{kPlaced});
    EXPECT_DOUBLE_EQ(box().Pleft_x, 123);
    EXPECT_DOUBLE_EQ(box().Pleft_y, 130);
    const QImage placed = buffer();
    box().Paint_original(false);
    EXPECT_EQ(buffer(), placed) << "exactly the placed frame is on the screen";
}

TEST_F(FrameCommand, AClickAfterARedrawLeavesNoStrayOutline)
{
    Tdrawinp& store = *box().MyDraw1;
    store.BeginOperation();
    store.data_add(storetest::Line(153, 150, 160, 155));
    store.sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y,
                         box().Fbairitu, false);
    move(150, 150);
    box().Paint_original(false); // the rubber frame is gone
    click(MouseButton::Right, 150, 150);
    const QImage placed = buffer();
    box().Paint_original(false);
    EXPECT_EQ(buffer(), placed);

    // Esc takes the placed frame away.
    box().All_Esc(false);
    canvas.Repaint();
    const QImage afterEsc = buffer();
    box().Paint_original(false);
    EXPECT_EQ(afterEsc, buffer());
    EXPECT_NE(placed, buffer());
}

// Esc while the rubber frame follows the cursor and after the frame is
// placed: the canvas shows what it showed before the command, figures under
// the frame included, whichever back end draws, for a turned frame and for
// one of several sheets too.
TEST_F(FrameCommand, EscLeavesNothingOfTheFrame)
{
    Tdrawinp& store = *box().MyDraw1;
    store.BeginOperation();
    store.data_add(storetest::Line(150, 110, 150, 140)); // across the bottom side
    store.data_add(storetest::Line(100, 170, 200, 170)); // along the top side
    store.sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y,
                         box().Fbairitu, false);
    struct Case {
        const char* what;
        bool direct2d, antialiased;
        double angle;
        uint8_t sheets;
    };
    const Case cases[] = {
        {"GDI", false, false, 0, 0},
        {"Direct2D", true, false, 0, 0},
        {"Direct2D antialiased", true, true, 0, 0},
        {"GDI turned", false, false, 30, 0},
        {"Direct2D turned", true, false, 30, 0},
        {"GDI four sheets", false, false, 0, 2},
    };
    for (const Case& c : cases) {
        TcadBox& b = box();
        b.FDi2D_han = c.direct2d;
        b.FDi2Dsai_han = c.antialiased;
        b.SunPo.pri_kakudo = c.angle;
        b.Fprint_htyp = c.sheets;
        b.FButonType = dtNo;
        b.Paint_original(false);
        const QImage before = buffer();

        b.FButonType = dtprintsen;
        move(150, 150);
        ASSERT_NE(buffer(), before) << c.what;
        b.All_Esc(false);
        EXPECT_EQ(buffer(), before) << c.what << ": the rubber frame";
        EXPECT_TRUE(canvas.host.invalidated.isEmpty()) << c.what;

        b.FButonType = dtprintsen;
        move(150, 150);
        click(MouseButton::Left, 150, 150);
        ASSERT_EQ(b.FB_Switch, _Bswitch::on1) << c.what;
        b.All_Esc(false);
        canvas.Repaint();
        EXPECT_EQ(buffer(), before) << c.what << ": the placed frame";
        flush();
    }
}

TEST_F(FrameCommand, NothingIsPostedFromACanvasThatTellsNobody)
{
    box().Fmessage_name = QStringLiteral("FNO");
    move(150, 150);
    click(MouseButton::Left, 150, 150);
    EXPECT_EQ(box().FB_Switch, _Bswitch::on1);
    click(MouseButton::Right, 150, 150);
    EXPECT_EQ(box().FB_Switch, _Bswitch::_off);
    EXPECT_TRUE(flush().empty());
}

TEST_F(FrameCommand, PanelCallsAndTheGeometrySlot)
{
    // The panel's range change with the pointer over the panel and a placed
    // frame: the frame goes, the command waits for a new one.
    move(150, 150);
    const QImage at150 = buffer();
    click(MouseButton::Left, 150, 150);
    flush();
    box().Rubber_Kesi();
    EXPECT_EQ(sides(buffer()), sides(at150));
    Print_KaitenHen(box());
    Print_HaniHen(box());
    EXPECT_EQ(sides(buffer()), sides(plain));
    EXPECT_EQ(box().FB_Switch, _Bswitch::_off);
    EXPECT_TRUE(box().P_Switch);
    // Without a placed frame and with the pointer away, neither draws.
    const QImage before = buffer();
    Print_KaitenHen(box());
    Print_HaniHen(box());
    EXPECT_EQ(buffer(), before);
    EXPECT_TRUE(flush().empty());

    double x1 = 10, y1 = 10, x2 = 0, y2 = 0;
    canvas.services.print().PrintWaku_Keisan(box(), x1, y1, x2, y2);
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({-20, -10, 40, 30}));
}

} // namespace print_frame_test
