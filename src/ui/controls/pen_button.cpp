/*
 * Draws a button whose face carries a colour swatch or a sample pen stroke. paintEvent lets the
 * style draw the face into an image, has PaintPen draw over it, and copies the result to the
 * widget. The mouse handlers keep FMDown, which PaintPen reads together with the checked state to
 * choose the shifted picture.
 */
#include "ui/controls/pen_button.h"

#include "platform/gdi_canvas.h"
#include "ui/controls/picker_sample_line.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <cmath>
#include <cstdlib>

namespace {

constexpr TColor clSilver = 0xC0C0C0;
// The marker and the room it takes left of the picture.
constexpr int kMarkerShift = 10;

} // namespace

TMSpeedButton::TMSpeedButton(QWidget* parent) : QToolButton(parent) {}

void TMSpeedButton::PaintPen(platform::GdiCanvas& c) const
{
    const int w = width(), h = height();
    c.Brush.Style = platform::bsClear;
    c.Pen = platform::TPen{platform::clBlack, 1};
    c.Rectangle(0, 0, w, h);
    if (Fpstyle < -1 || Fpstyle > 8)
        return;
    const bool pressed = FMDown || Down();
    // For a 30 x 24 button this spans 2..27 by 2..21, giving R = 28 and B = 22 below. When
    // pressed, the left edge moves to 12 but R - k stays 28, so the picture narrows instead of
    // running over the frame.
    QRect inner(QPoint(2, 2), QPoint(w - 3, h - 3)); // (2, 2) - (w - 2, h - 2) exclusive
    const int k = pressed ? kMarkerShift : 0;
    if (pressed) {
        inner.translate(kMarkerShift, Fpstyle >= 0 ? 1 : 0);
        c.Font = platform::TFont{};
        c.Font.Height = -12; // 9 point
        c.Font.Color = platform::RgbToTColor(palette().color(QPalette::ButtonText).rgb());
        c.Brush.Style = platform::bsClear;
        c.TextOut(2, 5, QStringLiteral("▼"));
    }
    const int L = inner.left(), T = inner.top(), R = inner.right() + 1, B = inner.bottom() + 1;
    c.Pen = platform::TPen{clSilver, 1};
    c.Brush = platform::TBrush{Fpstyle == -1 ? FSencolor : FBackcolor, platform::bsSolid};
    c.Rectangle(L, T, R - k, B);
    if (Fpstyle == -1)
        return;
    c.Pen = platform::TPen{FSencolor, Fpstyle == 8 ? 1 : static_cast<int>(FSenwidth)};
    // nearbyint rounds halves to the even number by default: a height of 21 gives 10, and 23 gives
    // 12.
    const int midY = T + static_cast<int>(std::nearbyint(std::abs(T - B) / 2.0));
    ui::DrawSampleLine(L + 2, midY, R - k - 2, midY, Fpstyle + 1, c, ui::PenButtonDashes);
}

void TMSpeedButton::paintEvent(QPaintEvent*)
{
    // The face and the picture are drawn on an image, with the pixel rules
    // of the other pen pictures, and shown at once.
    QImage img(size(), QImage::Format_RGB32);
    img.fill(palette().color(QPalette::Button));
    {
        // The block ends this painter before the canvas opens the image, as a QImage takes one
        // active painter at a time.
        QStylePainter face(&img, this);
        QStyleOptionToolButton opt;
        initStyleOption(&opt);
        face.drawComplexControl(QStyle::CC_ToolButton, opt);
    }
    {
        platform::GdiCanvas c(&img);
        PaintPen(c);
    }
    QPainter p(this);
    p.drawImage(0, 0, img);
}

void TMSpeedButton::mousePressEvent(QMouseEvent* e)
{
    QToolButton::mousePressEvent(e);
    FMDown = true;
}

void TMSpeedButton::mouseReleaseEvent(QMouseEvent* e)
{
    // The base class emits clicked inside this call, so its slots still see FMDown set; the
    // picture returns to rest only afterwards.
    QToolButton::mouseReleaseEvent(e);
    FMDown = false;
    update();
}
