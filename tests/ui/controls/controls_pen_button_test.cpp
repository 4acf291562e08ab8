/*
 * Paints the button onto a small grey picture and reads single pixels to pin down where its frame,
 * background, stroke and swatch lie, both up and pressed. A test sets the button's public fields
 * and then takes a new picture, since one taken earlier does not follow a change. The last test
 * sends mouse events to a shown button instead, so there the pressed state comes from the press
 * and not from the test.
 */
#include "ui/controls/pen_button.h"

#include "platform/gdi_canvas.h"
#include "ui/widget_app.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace controls_pen_button_test {

namespace {

using platform::TColorToRgb;

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kSilver = 0xFFC0C0C0;
// Differs from the other colours here, so a pixel that still has it was left unpainted.
constexpr QRgb kFace = 0xFF808080;
// A TColor has red in its lowest byte, a QRgb has blue there, so the two are compared only through
// TColorToRgb.
constexpr TColor kBack = 0x00FF00;  // green
constexpr TColor kPen = 0x0000FF;   // red
constexpr TColor kSwatch = 0xFF0000; // blue

struct PenButtonTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        button = std::make_unique<TMSpeedButton>();
        button->resize(60, 20);
        button->FBackcolor = kBack;
        button->FSencolor = kPen;
    }

    // The picture over a grey face.
    QImage picture() const
    {
        QImage img(60, 20, QImage::Format_RGB32);
        img.fill(kFace);
        platform::GdiCanvas c(&img);
        button->PaintPen(c);
        c.end();
        return img;
    }

    std::unique_ptr<TMSpeedButton> button;
};

TEST_F(PenButtonTest, CreationDefaults)
{
    TMSpeedButton fresh;
    EXPECT_EQ(fresh.FSenwidth, 2);
    EXPECT_EQ(fresh.Fpstyle, 0);
    EXPECT_FALSE(fresh.FMDown);
}

TEST_F(PenButtonTest, SolidStrokeUpAndPressed)
{
    button->FSenwidth = 1;
    QImage up = picture();
    // Frame round the whole button; background (2, 2, 58, 18) with a silver
    // outline; the stroke from (4, 10) to (56, 10).
    EXPECT_EQ(up.pixel(0, 10), kBlack);
    EXPECT_EQ(up.pixel(59, 19), kBlack);
    EXPECT_EQ(up.pixel(1, 10), kFace);
    EXPECT_EQ(up.pixel(2, 10), kSilver);
    EXPECT_EQ(up.pixel(57, 10), kSilver);
    EXPECT_EQ(up.pixel(3, 10), TColorToRgb(kBack));
    EXPECT_EQ(up.pixel(4, 10), TColorToRgb(kPen));
    EXPECT_EQ(up.pixel(55, 10), TColorToRgb(kPen));
    // The end point itself is not drawn: a stroke to x = 56 has its last pixel at 55, just as the
    // background up to 58 has its outline at 57.
    EXPECT_EQ(up.pixel(56, 10), TColorToRgb(kBack));
    EXPECT_EQ(up.pixel(30, 9), TColorToRgb(kBack));

    // Pressed: the "▼" left, background (12, 3, 58, 19), stroke (14, 11) to
    // (56, 11).
    button->FMDown = true;
    QImage down = picture();
    EXPECT_EQ(down.pixel(12, 10), kSilver);
    EXPECT_EQ(down.pixel(11, 10), kFace);
    EXPECT_EQ(down.pixel(30, 3), kSilver);
    EXPECT_EQ(down.pixel(30, 18), kSilver);
    // The stroke stays in the middle of the background: between 3 and 19 that is y = 11, between 2
    // and 18 it was 10.
    EXPECT_EQ(down.pixel(14, 11), TColorToRgb(kPen));
    EXPECT_EQ(down.pixel(13, 11), TColorToRgb(kBack));
    EXPECT_EQ(down.pixel(30, 10), TColorToRgb(kBack));
    int marker = 0;
    // Checks only that something is painted left of the background, not the shape of the mark.
    for (int y = 2; y < 19; ++y)
        for (int x = 2; x < 11; ++x)
            marker += down.pixel(x, y) != kFace;
    EXPECT_GT(marker, 0);
    // A grouped button that stays down looks the same.
    button->FMDown = false;
    button->setCheckable(true);
    button->setChecked(true);
    EXPECT_EQ(picture(), down);
}

TEST_F(PenButtonTest, SwatchAndFrameOnly)
{
    button->Fpstyle = -1;
    button->FSencolor = kSwatch;
    const QImage up = picture();
    EXPECT_EQ(up.pixel(2, 10), kSilver);
    EXPECT_EQ(up.pixel(3, 10), TColorToRgb(kSwatch));
    EXPECT_EQ(up.pixel(56, 16), TColorToRgb(kSwatch));
    button->FMDown = true;
    const QImage down = picture();
    // The pressed swatch moves right by 10 but not down: its outline still starts at y = 2, where
    // the background of a stroke starts at 3.
    EXPECT_EQ(down.pixel(12, 2), kSilver);
    EXPECT_EQ(down.pixel(57, 17), kSilver);
    EXPECT_EQ(down.pixel(13, 10), TColorToRgb(kSwatch));
    EXPECT_NE(down.pixel(11, 17), TColorToRgb(kSwatch));

    // The nearest values outside -1 to 8: the frame is drawn and the face shows inside it.
    for (int style : {9, -2}) {
        button->Fpstyle = style;
        const QImage frame = picture();
        EXPECT_EQ(frame.pixel(0, 10), kBlack);
        EXPECT_EQ(frame.pixel(30, 10), kFace) << style;
        EXPECT_EQ(frame.pixel(2, 10), kFace) << style;
    }
}

TEST_F(PenButtonTest, StrokeWidthAndPatterns)
{
    // Width 5 for the types 1-8, always 1 for the dotted type 9.
    button->FSenwidth = 5;
    button->Fpstyle = 0;
    // Width 5 about y = 10 covers 8 to 12, so this is the upper edge of the stroke.
    EXPECT_EQ(picture().pixel(30, 8), TColorToRgb(kPen));
    // Fpstyle counts from 0, so 8 is type 9. Its dots at x = 4 and 9 are five pixels apart, and y
    // = 9 stays clear although the width is still 5.
    button->Fpstyle = 8;
    const QImage dotted = picture();
    EXPECT_EQ(dotted.pixel(4, 10), TColorToRgb(kPen));
    EXPECT_EQ(dotted.pixel(5, 10), TColorToRgb(kBack));
    EXPECT_EQ(dotted.pixel(9, 10), TColorToRgb(kPen));
    EXPECT_EQ(dotted.pixel(8, 10), TColorToRgb(kBack));
    EXPECT_EQ(dotted.pixel(4, 9), TColorToRgb(kBack));
    // Type 2 of the button: 2 on, 4 off from x = 4.
    button->FSenwidth = 1;
    button->Fpstyle = 1;
    const QImage dashed = picture();
    EXPECT_EQ(dashed.pixel(5, 10), TColorToRgb(kPen));
    EXPECT_EQ(dashed.pixel(6, 10), TColorToRgb(kBack));
    EXPECT_EQ(dashed.pixel(10, 10), TColorToRgb(kPen));
}

TEST_F(PenButtonTest, MouseHoldShowsPressedUntilRelease)
{
    button->show();
    int clicks = 0;
    QObject::connect(button.get(), &QToolButton::clicked, [&] { ++clicks; });
    QTest::mousePress(button.get(), Qt::LeftButton, {}, QPoint(30, 10));
    // The field is set by the press alone; the click is counted after the release over the button.
    EXPECT_TRUE(button->FMDown);
    QTest::mouseRelease(button.get(), Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_FALSE(button->FMDown);
    EXPECT_EQ(clicks, 1);
    // On screen: the frame and the stroke over the face.
    button->FSenwidth = 1;
    const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(0, 10), kBlack);
    EXPECT_EQ(shown.pixel(30, 10), TColorToRgb(kPen));
    EXPECT_EQ(shown.pixel(30, 5), TColorToRgb(kBack));
}

} // namespace

} // namespace controls_pen_button_test
