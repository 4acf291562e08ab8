// The load-type pictures beside the calculators' load grids, drawn into an
// image as into the dialogs' paint boxes.

#include "calc/load_type_pictures.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace load_type_pictures_test {

using calc::DrawLoadTypePicture;
using calc::LoadPictureSet;

namespace {

QImage Picture(int width, int height, int type, LoadPictureSet set)
{
    EnsureGuiApp();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    DrawLoadTypePicture(p, width, type, set);
    return image;
}

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

int DarkInRow(const QImage& image, int y, int x0, int x1)
{
    int n = 0;
    for (int x = x0; x <= x1; ++x)
        n += Dark(image, x, y);
    return n;
}

bool Blank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != QColor(Qt::white).rgb())
                return false;
    return true;
}

} // namespace

TEST(LoadTypePictures, TheBeamIsScaledToTheBoxWidth)
{
    // 133 pixels: a fortieth is 3.325, so the beam (2, 14)-(22, 14) runs
    // from pixel 7 to 73 at height 47, three pixels thick.
    const QImage img = Picture(133, 127, 3, LoadPictureSet::Beam);
    EXPECT_TRUE(Dark(img, 7, 47));
    EXPECT_TRUE(Dark(img, 72, 47));
    EXPECT_FALSE(Dark(img, 6, 47));
    EXPECT_FALSE(Dark(img, 74, 47));
    int thick = 0;
    for (int y = 40; y < 54; ++y)
        thick += Dark(img, 60, y);
    EXPECT_EQ(thick, 3);
    // The span dimension (2, 20)-(22, 20): the scale is kept in single
    // precision, 3.32500005, so 20 units are 66.5000010 and the line stands
    // on 67, not on the even 66.
    EXPECT_TRUE(Dark(img, 60, 67));
    EXPECT_FALSE(Dark(img, 60, 66));
}

TEST(LoadTypePictures, TheSpanLetterStandsWithItsCornerAtTheScaledPoint)
{
    const QImage img = Picture(133, 127, 3, LoadPictureSet::Beam);
    // "L" at (11, 17.5): pixel (37, 58). Nothing of it lies above or left
    // of that corner between the extension lines and the beam.
    int top = 1000, left = 1000;
    for (int y = 50; y < 66; ++y)
        for (int x = 20; x < 60; ++x)
            if (Dark(img, x, y)) {
                top = std::min(top, y);
                left = std::min(left, x);
            }
    EXPECT_GE(top, 58);
    EXPECT_LE(top, 62);
    EXPECT_GE(left, 37);
    EXPECT_LE(left, 40);
}

TEST(LoadTypePictures, PointLoadArrowsStandAtTheirLiteralPositions)
{
    // Type 4: 8.66 and 15.33 picture units, pixels 29 and 51.
    const QImage img = Picture(133, 127, 4, LoadPictureSet::Beam);
    EXPECT_TRUE(Dark(img, 29, 35));
    EXPECT_TRUE(Dark(img, 51, 35));
    EXPECT_EQ(DarkInRow(img, 35, 0, 132), 2);
    // Type 3 has one arrow at mid-span.
    const QImage three = Picture(133, 127, 3, LoadPictureSet::Beam);
    EXPECT_EQ(DarkInRow(three, 35, 0, 132), 1);
    EXPECT_TRUE(Dark(three, 40, 35));
}

TEST(LoadTypePictures, CantileversGetTheFixedEndTwoPixelsWide)
{
    // The fixed end (2, 6)-(2, 21) over the beam's left end; above the
    // beam it is the only thing on its row near the left edge.
    for (int type : {10, 11, 12}) {
        const QImage img = Picture(133, 127, type, LoadPictureSet::Beam);
        EXPECT_EQ(DarkInRow(img, 24, 0, 12), 2) << type;
        EXPECT_TRUE(Dark(img, 7, 68) || Dark(img, 6, 68)) << type;
    }
    for (int type : {1, 2}) {
        const QImage img = Picture(133, 127, type, LoadPictureSet::Beam);
        EXPECT_EQ(DarkInRow(img, 24, 0, 12), 0) << type;
    }
}

TEST(LoadTypePictures, TypesWithoutAPictureLeaveTheBoxEmpty)
{
    for (int type : {0, 8, 9, 13, 14, -1})
        EXPECT_TRUE(Blank(Picture(133, 127, type, LoadPictureSet::Beam))) << type;
    for (int type : {0, 10, 11, 12})
        EXPECT_TRUE(Blank(Picture(101, 159, type, LoadPictureSet::Stud))) << type;
    for (int type : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12})
        EXPECT_FALSE(Blank(Picture(129, 129, type, LoadPictureSet::Table))) << type;
}

TEST(LoadTypePictures, TheStudStandsUpright)
{
    // 101 pixels: 2.525 a unit. The member (15, 14)-(15, 34) at x 38 from
    // y 35 to 86; the dimension line (25, 14)-(25, 34) at x 63.
    const QImage img = Picture(101, 159, 3, LoadPictureSet::Stud);
    EXPECT_TRUE(Dark(img, 38, 60));
    EXPECT_TRUE(Dark(img, 63, 60));
    EXPECT_FALSE(Dark(img, 38, 90));
    // Type 3's arrow at 24: (6, 24)-(15, 24) on row 61, pointing right.
    EXPECT_TRUE(Dark(img, 20, 61));
    // Type 5 has three arrows, on rows 48, 61 and 73.
    const QImage five = Picture(101, 159, 5, LoadPictureSet::Stud);
    for (int y : {48, 61, 73})
        EXPECT_TRUE(Dark(five, 20, y)) << y;
    EXPECT_FALSE(Dark(five, 20, 55));
}

} // namespace load_type_pictures_test
