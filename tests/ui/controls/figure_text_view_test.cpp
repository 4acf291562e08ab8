// The figure renderer: the fitting factor of the RC beam figure in its
// paint box, and that a layer draws only its own items.

#include "ui/controls/figure_text_view.h"

#include "ui/widget_app.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace figure_text_view_test {

QImage Box96(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780); // 96 dpi
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    return img;
}

TEST(FigureTextView, TheRcBeamFigureFitsItsBoxByItsHeight)
{
    ASSERT_TRUE(uitest::EnsureWidgetApp());
    QImage img = Box96(277, 137);
    ui::Ttextveiw view;
    ASSERT_TRUE(view.text_Set2(img, 150, 100, 277, 137));
    EXPECT_NEAR(view.pixelpermm, 96 / 25.4, 0.02);
    {
        QPainter p(&img);
        view.Drawit(p, 0, 277, 137);
    }
    EXPECT_NEAR(view._byel, 0.3625, 0.0005);
    EXPECT_EQ(view.ToPixel(100), 137);
}

TEST(FigureTextView, ALayerDrawsOnlyItsOwnItems)
{
    ASSERT_TRUE(uitest::EnsureWidgetApp());
    QImage layer0 = Box96(277, 137), frame = Box96(277, 137);
    ui::Ttextveiw view;
    ASSERT_TRUE(view.text_Set2(layer0, 150, 100, 277, 137));
    {
        QPainter p(&layer0);
        view.Drawit(p, 0, 277, 137);
    }
    {
        QPainter p(&frame);
        view.Drawit(p, 15, 277, 137);
    }
    // The section's outline (x 46.3 mm at 1.37 px/mm) is drawn on layer 0.
    const int left = view.ToPixel(46.31588), row = view.ToPixel(100 - 35.0);
    EXPECT_EQ(layer0.pixel(left, row), qRgb(0, 0, 0));
    EXPECT_EQ(frame.pixel(left, row), qRgb(255, 255, 255));
    // The aqua frame is layer 15's only.
    const int top = view.ToPixel(100 - 100.5993);
    EXPECT_EQ(frame.pixel(view.ToPixel(75), top), qRgb(0, 255, 255));
    EXPECT_EQ(layer0.pixel(view.ToPixel(75), top), qRgb(255, 255, 255));
}

} // namespace figure_text_view_test
