// Leaving and entering the canvas: each mode's band is erased by drawing it
// once more in XOR (so two leaves from the same state restore the buffer),
// in the row's colour, with the row's state changes; a second leave does
// nothing; entering clears the flag and tells the owner. The view is one
// pixel per millimetre from (0, 0) to (200, 100) on a black 200 x 100 buffer.

#include "canvas/tcadbox.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"

#include <gtest/gtest.h>

#include <functional>

namespace leave_enter_test {

namespace {

struct LeaveTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;

    void SetUp() override
    {
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->Resize(200, 100);
        canvastest::SetView(*box, 1, 1, 0, 0);
        box->Color = 0x000000;
        box->backBuffer.fill(0xFF000000u);
        box->FRing_han = 0; // no cursor ring, so only the band changes pixels
        box->FPencol = 2;
        box->FPentyp = 1;
        box->Pen_color[2] = 0x0000FF;
        box->Pen_color[5] = 0x00FF00;
        box->FSentakucol = 0xFF00FF;
    }

    QImage picture() const { return box->backBuffer.copy(); }
    QRgb at(int px, int py) const { return box->backBuffer.pixel(px, py) & 0xFFFFFFu; }
};

QRgb Rgb(TColor c) { return platform::TColorToRgb(c) & 0xFFFFFFu; }

struct Row {
    const char* name;
    Sbuttontype mode;
    std::function<void(TcadBox&)> arrange;
    TColor colour;                            // the band's colour on black
    QPoint pixel;                             // a pixel on the band
    std::function<void(const TcadBox&)> after; // the row's state afterwards
};

TEST_F(LeaveTest, EachModeErasesItsBandInItsColourAndResetsItsState)
{
    const Tpointdbl a{20, 20}, b{120, 20};
    const auto twoPoint = [a, b](TcadBox& x) {
        x.S_Switch = true;
        x.Dstart = a;
        x.Dold = b;
    };
    const auto bandReset = [a](const TcadBox& x) {
        EXPECT_TRUE(x.P_Switch);
        EXPECT_EQ(x.Dold.x, a.x);
        EXPECT_EQ(x.Dold.y, a.y);
    };
    const Row rows[] = {
        {"dtDraf", dtDraf, twoPoint, 0x0000FF, {70, 80}, bandReset},
        {"dtSen", dtSen,
         [&](TcadBox& x) {
             twoPoint(x);
             x.SunPo.ZokuSeiData.col = 5;
             x.SunPo.ZokuSeiData.typ = 1;
         },
         0x00FF00, {70, 80}, bandReset},
        {"dtHani", dtHani,
         [&](TcadBox& x) {
             twoPoint(x);
             x.Dold = {120, 60};
         },
         0xFF00FF, {70, 80},
         [&](const TcadBox& x) {
             EXPECT_FALSE(x.P_Switch); // the range rows leave it
             EXPECT_EQ(x.Dold.x, a.x);
         }},
        {"dtBoxSen", dtBoxSen,
         [&](TcadBox& x) {
             twoPoint(x);
             x.Dold = {120, 60};
         },
         0x0000FF, {70, 80}, bandReset},
        {"dtBoxsunpo", dtBoxsunpo,
         [](TcadBox& x) {
             x.Hb_x = 20;
             x.Hb_y = 20;
             x.su_x = 120;
             x.su_y = 60;
         },
         0x0000FF, {70, 80},
         [](const TcadBox& x) {
             EXPECT_TRUE(x.P_Switch);
             EXPECT_EQ(x.su_x, 20);
             EXPECT_EQ(x.su_y, 20);
         }},
        {"dtprintsen", dtprintsen,
         [](TcadBox& x) {
             x.Pleft_x = 20;
             x.Pleft_y = 20;
             x.PRight_x = 120;
             x.PRight_y = 60;
             x.S_button = _M_button::L;
         },
         0xFFFF00, {70, 80},
         [](const TcadBox& x) {
             EXPECT_TRUE(x.P_Switch);
             EXPECT_EQ(x.S_button, _M_button::none);
         }},
        {"dtEnKotei", dtEnKotei,
         [](TcadBox& x) {
             x.Dold = {100, 50};
             x.FGrupe_Scale[x.FWriteGrupe_No] = 10; // 300 real mm on paper: 30 mm
             x.SunPo.En_r = 300;
             x.SunPo.En_henpei = 1;
             x.SunPo.En_f_kaku = 0;
             x.SunPo.En_e_kaku = 0;
         },
         0x0000FF, {70, 50},
         [](const TcadBox& x) {
             EXPECT_TRUE(x.P_Switch);
             EXPECT_EQ(x.Dold.x, -50000);
             EXPECT_EQ(x.Dold.y, -50000);
         }},
        {"dtHachi2ten", dtHachi2ten,
         [](TcadBox& x) {
             x.Dstart = {20, 20};
             x.Kold = {120, 60};
             x.FB_Switch = _Bswitch::on1;
             x.S_button = _M_button::R;
         },
         0xFF00FF, {70, 80},
         [](const TcadBox& x) {
             EXPECT_TRUE(x.P_Switch);
             EXPECT_EQ(x.S_button, _M_button::none);
         }},
        {"dtpictureMove", dtpictureMove,
         [](TcadBox& x) {
             x.S_Switch = true;
             x.Hb_x = 20;
             x.Hb_y = 20;
             x.su_x = 120;
             x.su_y = 60;
         },
         0xC0C0C0, {70, 80},
         [](const TcadBox& x) {
             EXPECT_TRUE(x.P_Switch);
             EXPECT_EQ(x.S_button, _M_button::none);
         }},
        {"dtsinko", dtsinko,
         [](TcadBox& x) {
             x.S_Switch = true;
             x.Dstart = {20, 20};
             x.Wsen_left = {20, 30, 120, 30};
             x.Wsen_right = {20, 10, 120, 10};
         },
         0x0000FF, {70, 70},
         [](const TcadBox& x) {
             EXPECT_TRUE(x.P_Switch);
             EXPECT_EQ(x.Dold.x, 20);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        const QImage blank = picture();
        box->FButonType = row.mode;
        row.arrange(*box);
        box->Rubber_Kesi();
        EXPECT_EQ(at(row.pixel.x(), row.pixel.y()), Rgb(row.colour));
        EXPECT_EQ(box->FCanvas.Pen.Mode, platform::pmCopy);
        EXPECT_TRUE(box->Ring_NaiGai);
        EXPECT_TRUE(box->Ring_Switch);
        row.after(*box);

        // The same leave from the same state draws the band again: gone.
        box->Ring_NaiGai = false;
        box->P_Switch = false;
        row.arrange(*box);
        box->Rubber_Kesi();
        EXPECT_EQ(picture(), blank);
    }
}

TEST_F(LeaveTest, ASecondLeaveWithoutAnEnterDoesNothing)
{
    box->FButonType = dtDraf;
    box->S_Switch = true;
    box->Dstart = {20, 20};
    box->Dold = {120, 20};
    box->Rubber_Kesi();
    const QImage once = picture();
    EXPECT_NE(once, [&] {
        QImage b(200, 100, QImage::Format_RGB32);
        b.fill(0xFF000000u);
        return b;
    }());
    box->Dold = {120, 20}; // even with a band position set again
    box->P_Switch = false;
    box->Rubber_Kesi();
    EXPECT_EQ(picture(), once);
    EXPECT_FALSE(box->P_Switch);
}

TEST_F(LeaveTest, RowsWhoseConditionFailsOnlyHideTheRing)
{
    const QImage blank = picture();
    // No point taken yet in the drafter mode: the band state stays.
    box->FButonType = dtDraf;
    box->Dold = {7, 8};
    box->FCanvas.Pen.Mode = platform::pmXor; // the pen is not touched
    box->Rubber_Kesi();
    EXPECT_EQ(picture(), blank);
    EXPECT_FALSE(box->P_Switch);
    EXPECT_EQ(box->Dold.x, 7);
    EXPECT_EQ(box->FCanvas.Pen.Mode, platform::pmXor);
    EXPECT_TRUE(box->Ring_NaiGai);
    EXPECT_TRUE(box->Ring_Switch);

    // A mode without a row.
    SetUp();
    box->FButonType = dtNo;
    box->S_Switch = true;
    box->Rubber_Kesi();
    EXPECT_EQ(picture(), blank);
    EXPECT_FALSE(box->P_Switch);
    EXPECT_TRUE(box->Ring_Switch);

    // A range whose band is already erased: nothing drawn, the band resets.
    SetUp();
    box->FButonType = dtHaniCopy;
    box->S_Switch = true;
    box->P_Switch = true;
    box->Dstart = {20, 20};
    box->Dold = {120, 60};
    box->Rubber_Kesi();
    EXPECT_EQ(picture(), blank);
    EXPECT_EQ(box->Dold.x, 20);
    EXPECT_EQ(box->Dold.y, 20);
}

// A mode without a row that keeps a band of its own on the screen (the
// intersection cut's square, a polygon following the cursor): the band is
// drawn once more, only while it is shown, and is then noted as gone.
TEST_F(LeaveTest, AModeWithoutARowHasItsOwnBandDrawnOnceMoreWhileItIsShown)
{
    int drawn = 0;
    registry.setModeBand(dtSenkotensetu, [&](TcadBox& x) {
        ++drawn;
        x.FCanvas.Pen.Mode = platform::pmXor;
    });
    box->FButonType = dtSenkotensetu;
    box->P_Switch = false;
    box->Rubber_Kesi();
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(box->P_Switch);
    EXPECT_EQ(box->FCanvas.Pen.Mode, platform::pmCopy);
    EXPECT_TRUE(box->Ring_NaiGai);

    box->Ring_NaiGai = false;
    box->Rubber_Kesi();
    EXPECT_EQ(drawn, 1) << "no band on the screen";
}

TEST_F(LeaveTest, TheTextFrameIsDrawnByItsCommandsInTheFrameColour)
{
    std::vector<Tpointdbl> frames;
    TColor pen = 0;
    platform::TPenMode mode = platform::pmCopy;
    registry.setLeaveErase(dtMozi, [&](TcadBox& x) {
        frames.push_back(x.Kold);
        pen = x.FCanvas.Pen.Color;
        mode = x.FCanvas.Pen.Mode;
    });
    box->Color = 0xFFFFFF;
    box->FButonType = dtMozi;
    box->Kold = {30, 40};
    box->Rubber_Kesi();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].x, 30);
    EXPECT_EQ(pen, 0xC8FF00u ^ 0xFFFFFFu);
    EXPECT_EQ(mode, platform::pmXor);
    EXPECT_EQ(box->FCanvas.Pen.Mode, platform::pmCopy);
    EXPECT_TRUE(box->P_Switch);
    EXPECT_EQ(box->Kold.x, -50000);
    EXPECT_EQ(box->Kold.y, -50000);

    // The measurement result has no frame registered: the state still resets.
    SetUp();
    box->FButonType = dtSokuteiKeka;
    box->Kold = {30, 40};
    box->Rubber_Kesi();
    EXPECT_EQ(frames.size(), 1u);
    EXPECT_EQ(box->Kold.x, -50000);
}

TEST_F(LeaveTest, EnteringClearsTheFlagAndTellsTheOwner)
{
    box->Ring_NaiGai = true;
    box->CMMouseEnter(); // no handler: only the flag
    EXPECT_FALSE(box->Ring_NaiGai);

    int told = 0;
    box->FSakuga_Click = [&](TcadBox& sender) {
        EXPECT_EQ(&sender, box.get());
        EXPECT_FALSE(sender.Ring_NaiGai);
        ++told;
    };
    box->CMMouseLeave();
    EXPECT_TRUE(box->Ring_NaiGai);
    box->CMMouseEnter();
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(box->Ring_NaiGai);
}

} // namespace

} // namespace leave_enter_test
