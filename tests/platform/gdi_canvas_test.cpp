/*
 * Draws with the GDI flavour and with Direct2D passes on a small 32-bit image and reads the pixels
 * back to check them. The fixture owns the image and a canvas begun on it; tests set the canvas's
 * tools, draw, and compare sets of pixels of one exact colour or the image's raw bytes. A
 * Direct2DCanvas is laid over the fixture's canvas, takes copies of its tools and draws between
 * BeginDraw and EndDraw. Resetting swaps in a blank image but leaves the tools as they were, so a
 * test that needs other tools after it must set them.
 */
#include "platform/gdi_canvas.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include "support/gui_app.h"

#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <utility>

namespace gdi_canvas_test {

using namespace platform;

namespace {


// These are TColor values, with red in the low byte and blue in the third, the reverse of QRgb;
// they must go through TColorToRgb before they are put into an image.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x00FF00;
constexpr TColor kBlue = 0xFF0000;

// Fixture with a 64 x 48 white surface and a canvas already drawing on it.
class Canvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        reset(64, 48, clWhite);
    }

    void reset(int w, int h, TColor fill)
    {
        // The canvas must let go of the old image before that is replaced, and begin again on the
        // new one. The call from SetUp meets a canvas that has not begun yet.
        canvas.end();
        img = QImage(w, h, QImage::Format_RGB32);
        img.fill(TColorToRgb(fill));
        ASSERT_TRUE(canvas.begin(&img));
    }

    // Fills the surface with random colours that are the same on every run for a given seed. The
    // top byte is kept at FF throughout, because the byte comparisons take in that unused byte of
    // each pixel too.
    void noise(unsigned seed)
    {
        std::mt19937 gen(seed);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, 0xFF000000u | (gen() & 0xFFFFFF));
    }

    TColor at(int x, int y) const { return RgbToTColor(img.pixel(x, y)); }

    // Only exact matches count, so a pixel blended at a smoothed edge belongs to no colour's set.
    std::set<std::pair<int, int>> pixelsOf(TColor c) const
    {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (at(x, y) == c)
                    s.insert({x, y});
        return s;
    }

    // The constructor copies the pixels, so the result keeps the state of this moment while
    // drawing goes on. It holds all four bytes of each pixel.
    QByteArray bytes() const
    {
        return QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
    }

    // Declared before the canvas so that it is destroyed after it: the canvas must not outlive the
    // image it draws on.
    QImage img;
    GdiCanvas canvas;
};

using Pixels = std::set<std::pair<int, int>>;

} // namespace

TEST(GdiColors, TColorIsRedInTheLowByte)
{
    EXPECT_EQ(TColorToRgb(0x0000FF), qRgb(255, 0, 0));
    EXPECT_EQ(TColorToRgb(0x00FF0000), qRgb(0, 0, 255));
    // Low byte 78 is red, 56 green, 34 blue, and 12 falls away.
    EXPECT_EQ(TColorToRgb(0x12345678), qRgb(0x78, 0x56, 0x34)) << "the high byte is ignored";
    EXPECT_EQ(RgbToTColor(qRgb(1, 2, 3)), TColor(0x030201));
}

// ---------------------------------------------------------------------------
// GDI lines

TEST_F(Canvas, LineToLeavesOutItsEndPixelInEveryDirection)
{
    struct Case {
        QPoint from, to;
        Pixels expected;
    };
    // The two level lines cover eight pixels between x 2 and x 10, each without its own end: 10 is
    // missing going right, 2 going left. A line of no length has only an end pixel and so draws
    // nothing.
    const Case cases[] = {
        {{2, 5}, {10, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}}},
        {{10, 5}, {2, 5}, {{10, 5}, {9, 5}, {8, 5}, {7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        {{4, 9}, {4, 4}, {{4, 9}, {4, 8}, {4, 7}, {4, 6}, {4, 5}}},
        {{2, 2}, {6, 6}, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {{6, 2}, {2, 6}, {{6, 2}, {5, 3}, {4, 4}, {3, 5}}},
        {{7, 7}, {7, 7}, {}},
    };
    for (const Case& c : cases) {
        reset(16, 12, clWhite);
        canvas.Pen.Color = clBlack;
        canvas.MoveTo(c.from.x(), c.from.y());
        canvas.LineTo(c.to.x(), c.to.y());
        EXPECT_EQ(pixelsOf(clBlack), c.expected)
            << c.from.x() << "," << c.from.y() << " -> " << c.to.x() << "," << c.to.y();
        // The position moves to the end point although that pixel was not drawn; a following
        // LineTo starts there and fills it in.
        EXPECT_EQ(canvas.PenPos(), c.to);
    }
}

TEST_F(Canvas, ShallowLineStepsLikeBresenham)
{
    canvas.Pen.Color = clBlack;
    canvas.MoveTo(0, 0);
    canvas.LineTo(8, 2);
    const Pixels px = pixelsOf(clBlack);
    // Columns 0 to 7, the end at x 8 being left out.
    ASSERT_EQ(px.size(), 8u) << "one pixel per column";
    // The line is y = x / 4, so |8y - 2x| <= 4 says |y - x / 4| <= 1/2. At x 2 the line passes at
    // y 0.5 and either neighbouring row is accepted.
    for (const auto& [x, y] : px)
        EXPECT_LE(std::abs(y * 8 - x * 2), 4) << "within half a pixel of the line at x " << x;
}

TEST_F(Canvas, PolylineDrawsEveryJointOnceSoXorLeavesNoHoles)
{
    reset(16, 12, clBlack);
    canvas.Pen.Color = clWhite;
    canvas.Pen.Mode = pmXor;
    // The first point is given again at the end to close the outline: 7 + 5 + 7 + 5 = 24 pixels,
    // with each side leaving its last pixel to the next one. A corner drawn twice would turn back
    // to black under XOR.
    canvas.Polyline(QPolygon({QPoint(1, 1), QPoint(8, 1), QPoint(8, 6), QPoint(1, 6), QPoint(1, 1)}));
    const Pixels px = pixelsOf(clWhite);
    EXPECT_EQ(px.size(), 24u) << "the whole outline, each pixel once";
    for (QPoint corner : {QPoint(1, 1), QPoint(8, 1), QPoint(8, 6), QPoint(1, 6)})
        EXPECT_EQ(at(corner.x(), corner.y()), clWhite);
}

TEST_F(Canvas, DottedAndDashedPensPaintGapsOnlyWithASolidBrush)
{
    reset(40, 6, clWhite);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = psDot;
    canvas.Brush.Style = bsClear;
    canvas.MoveTo(0, 1);
    canvas.LineTo(12, 1);
    // A period of six: pixels 0 to 2 drawn, 3 to 5 left, and the same again to pixel 11.
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(at(x, 1), (x % 6) < 3 ? clBlack : clWhite) << x;

    // With a solid brush the gaps are no longer left alone but take the brush's colour, as GDI's
    // opaque background does. A row of its own keeps this line apart from the first.
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = kGreen;
    canvas.MoveTo(0, 3);
    canvas.LineTo(12, 3);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(at(x, 3), (x % 6) < 3 ? clBlack : kGreen) << x;

    canvas.Pen.Style = psDash;
    canvas.Brush.Style = bsClear;
    canvas.MoveTo(0, 5);
    canvas.LineTo(40, 5);
    // A dash of 18 and a gap of 6: pixels 0 to 17 are drawn, 18 to 23 left, and the second dash
    // runs to the end of the line at 39.
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(at(x, 5), (x % 24) < 18 ? clBlack : clWhite) << x;
}

TEST_F(Canvas, ClearPenDrawsNoLine)
{
    canvas.Pen.Style = psClear;
    canvas.MoveTo(0, 0);
    canvas.LineTo(30, 30);
    EXPECT_TRUE(pixelsOf(clBlack).empty());
    // A line that paints nothing still moves the position.
    EXPECT_EQ(canvas.PenPos(), QPoint(30, 30));
}

TEST_F(Canvas, WidePenIsRoundAndSolid)
{
    // Above a width of one pixel the dotted style has no effect, and the stroke no longer leaves
    // out its end: the round cap reaches over x 40. Five pixels around row 20 are rows 18 to 22.
    canvas.Pen.Width = 5;
    canvas.Pen.Style = psDot;
    canvas.MoveTo(10, 20);
    canvas.LineTo(40, 20);
    for (int x = 10; x <= 40; ++x)
        EXPECT_EQ(at(x, 20), clBlack) << "solid, and the round end covers the end point: " << x;
    EXPECT_EQ(at(25, 18), clBlack);
    EXPECT_EQ(at(25, 22), clBlack);
    EXPECT_EQ(at(25, 24), clWhite);
}

// ---------------------------------------------------------------------------
// GDI shapes

TEST_F(Canvas, RectangleCoversLeftTopToOneShortOfRightBottom)
{
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = kRed;
    canvas.Rectangle(2, 2, 8, 6);
    // The edges given are 2..8 by 2..6, but the right and bottom ones are exclusive, so the pixels
    // are 2..7 by 2..5: a ring of the pen's colour around 3..6 by 3..4 of the brush's.
    Pixels outline, inside;
    for (int x = 2; x <= 7; ++x)
        for (int y = 2; y <= 5; ++y)
            (x == 2 || x == 7 || y == 2 || y == 5 ? outline : inside).insert({x, y});
    EXPECT_EQ(pixelsOf(clBlack), outline);
    EXPECT_EQ(pixelsOf(kRed), inside);

    // Corners in any order give the same rectangle.
    reset(64, 48, clWhite);
    canvas.Rectangle(8, 6, 2, 2);
    EXPECT_EQ(pixelsOf(clBlack), outline);

    // One pixel wide, high, or both: the outline alone; empty: nothing.
    reset(64, 48, clWhite);
    canvas.Rectangle(3, 3, 4, 6);
    canvas.Rectangle(10, 3, 13, 4);
    canvas.Rectangle(20, 20, 21, 21);
    canvas.Rectangle(30, 30, 30, 40);
    // Three pixels of the column, three of the row and the single point; the last rectangle has no
    // width and adds none.
    EXPECT_EQ(pixelsOf(clBlack), (Pixels{{3, 3}, {3, 4}, {3, 5}, {10, 3}, {11, 3}, {12, 3}, {20, 20}}));
}

TEST_F(Canvas, RectangleWithoutPenFillsOnePixelLess)
{
    canvas.Pen.Style = psClear;
    canvas.Brush.Color = kRed;
    canvas.Rectangle(2, 2, 8, 6);
    // Without a pen the right and bottom rows that the outline would take stay empty: 5 x 3 pixels
    // where the same call with a pen covers 6 x 4.
    Pixels expected;
    for (int x = 2; x <= 6; ++x)
        for (int y = 2; y <= 4; ++y)
            expected.insert({x, y});
    EXPECT_EQ(pixelsOf(kRed), expected);
}

TEST_F(Canvas, FillRectIgnoresPenAndPenMode)
{
    // If the mode applied, blue over white would come out as its complement 00FFFF; the pixels
    // must be plain blue.
    canvas.Pen.Mode = pmXor;
    canvas.Brush.Color = kBlue;
    canvas.FillRect(3, 4, 6, 6);
    Pixels expected{{3, 4}, {4, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}};
    EXPECT_EQ(pixelsOf(kBlue), expected);
    // A clear brush makes the fill do nothing, so the set of blue pixels stays the same even for
    // the whole surface.
    canvas.Brush.Style = bsClear;
    canvas.FillRect(0, 0, 64, 48);
    EXPECT_EQ(pixelsOf(kBlue), expected);
}

TEST_F(Canvas, EllipseStaysInsideItsBoxAndTouchesItsSides)
{
    canvas.Pen.Color = clBlack;
    canvas.Brush.Style = bsClear;
    canvas.Ellipse(2, 3, 14, 11);
    const Pixels px = pixelsOf(clBlack);
    ASSERT_FALSE(px.empty());
    // Start values beyond either side of the surface, so the first pixel sets all four.
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (const auto& [x, y] : px) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // The box 2..14 by 3..11 excludes its right and bottom edges, so the outermost pixels are 13
    // and 10. Equality proves both that the ellipse stays inside and that it reaches each side.
    EXPECT_EQ(minX, 2);
    EXPECT_EQ(maxX, 13);
    EXPECT_EQ(minY, 3);
    EXPECT_EQ(maxY, 10);
    EXPECT_EQ(at(8, 7), clWhite) << "clear brush";
}

// Flat boxes (those a placed picture's ellipse met at four sizes among them)
// and round ones, hollow and filled, under a clip wider than the box, as a
// picture's frame is: every pixel of the ellipse lies in its box.
TEST_F(Canvas, FlatAndRoundEllipsesStayInsideTheirBoxUnderAWiderClip)
{
    const QSize boxes[] = {{26, 4},  {11, 3},   {15, 3},  {19, 9},  {102, 14},
                           {256, 36}, {36, 256}, {12, 12}, {13, 12}, {41, 40}};
    for (const QSize& size : boxes)
        for (const bool solid : {false, true}) {
            SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height()
                                            << (solid ? ", filled" : ", hollow"));
            reset(size.width() + 16, size.height() + 16, clWhite);
            const QRect box(8, 8, size.width(), size.height());
            // The clip reaches six pixels past the box on every side, within the margin of eight.
            // A stray pixel next to the box is therefore painted and counted; a clip as tight as
            // the box would hide it.
            canvas.SetClipRegion(QRegion(box.adjusted(-6, -6, 6, 6)));
            canvas.Pen.Color = clBlack;
            canvas.Brush = TBrush{kBlue, solid ? bsSolid : bsClear};
            // QRect::right() and bottom() name the last pixel inside, while Ellipse takes
            // exclusive edges, hence the + 1.
            canvas.Ellipse(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
            int outside = 0, inked = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (at(x, y) != clWhite) {
                        ++inked;
                        outside += !box.contains(x, y);
                    }
            EXPECT_EQ(outside, 0);
            // Guards against passing with an empty picture, which would have no pixel outside
            // either.
            EXPECT_GT(inked, size.width());
            EXPECT_EQ(at(box.center().x(), box.center().y()), solid ? kBlue : clWhite);
        }
}

TEST_F(Canvas, PieFillsTheWedgeBetweenTheRays)
{
    canvas.Pen.Style = psClear;
    canvas.Brush.Color = kRed;
    // Box 10..49 x 4..43, centre (29.5, 23.5); from the ray to the right
    // counter-clockwise to the ray upwards: the upper right quarter.
    canvas.Pie(10, 4, 50, 44, 60, 23, 29, 0);
    // One sample in each quarter around the centre; only the upper right one may be filled.
    EXPECT_EQ(at(38, 14), kRed);
    EXPECT_EQ(at(20, 14), clWhite);
    EXPECT_EQ(at(38, 32), clWhite);
    EXPECT_EQ(at(20, 32), clWhite);
}

TEST_F(Canvas, ArcGoesCounterClockwiseFromTheFirstRay)
{
    canvas.Pen.Color = clBlack;
    // From the ray to the left counter-clockwise to the ray to the right:
    // the lower half on the screen.
    canvas.Arc(10, 4, 50, 44, 0, 24, 60, 24);
    // Rows 20 to 28 are not judged: the arc's ends lie there, near the centre row where the two
    // rays run.
    bool upper = false, lower = false;
    for (const auto& [x, y] : pixelsOf(clBlack)) {
        upper |= y < 20;
        lower |= y > 28;
    }
    EXPECT_TRUE(lower);
    EXPECT_FALSE(upper);
}

TEST_F(Canvas, PolygonFillsAlternately)
{
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = kGreen;
    // A pentagram: its middle is outside under alternate filling.
    QPolygon star;
    // Steps of 144 degrees pass over a corner each time, so the five sides cross. The first corner
    // is (32, 4), the second (44, 40).
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 4 * M_PI / 5;
        star << QPoint(32 + int(std::lround(20 * std::cos(a))), 24 + int(std::lround(20 * std::sin(a))));
    }
    canvas.Polygon(star);
    // The outline runs twice around the middle, an even count, but once around the tip at (32,
    // 10), which is therefore filled.
    EXPECT_EQ(at(32, 25), clWhite);
    EXPECT_EQ(at(32, 10), kGreen);
}

TEST_F(Canvas, PolyPolygonFillsByEitherRuleAndReachesFarAway)
{
    // The star by either rule, and a square around the surface whose
    // corners lie far off it, with a hole of the opposite turn.
    QPolygon star;
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 4 * M_PI / 5;
        star << QPoint(32 + int(std::lround(20 * std::cos(a))), 24 + int(std::lround(20 * std::sin(a))));
    }
    // Corners 2^30 away on both sides: the square is 2^31 wide, one more than an int can hold, so
    // its size cannot be worked out in int.
    const int far = 1 << 30;
    const QPolygon around{QPoint(-far, -far), QPoint(far, -far), QPoint(far, far), QPoint(-far, far)};
    // The square runs clockwise on the screen, this one counter-clockwise. Inside it the turns add
    // up to zero and the crossings to two, so both rules leave it empty.
    const QPolygon hole{QPoint(4, 4), QPoint(4, 12), QPoint(12, 12), QPoint(12, 4)};
    for (bool winding : {false, true}) {
        SCOPED_TRACE(winding);
        reset(64, 48, clWhite);
        canvas.Pen.Style = psClear;
        canvas.Brush.Color = kGreen;
        canvas.PolyPolygon({star}, winding);
        // The middle has a winding number of two: not zero, so filled by the winding rule, but
        // even, so empty by the alternate one.
        EXPECT_EQ(at(32, 25), winding ? kGreen : clWhite);
        EXPECT_EQ(at(32, 10), kGreen);

        reset(64, 48, clWhite);
        // The pen was cleared for the star and stays cleared through the reset, so it is set again
        // for the outlines.
        canvas.Pen.Style = psSolid;
        canvas.Pen.Color = kBlue;
        canvas.Brush.Color = kRed;
        canvas.PolyPolygon({around, hole}, winding);
        EXPECT_EQ(at(40, 40), kRed);
        EXPECT_EQ(at(0, 47), kRed);
        EXPECT_EQ(at(8, 8), clWhite); // opposite turns cancel by either rule
        EXPECT_EQ(at(4, 8), kBlue);   // each polygon outlined
    }
}

// ---------------------------------------------------------------------------
// XOR drawings put everything back when drawn again

namespace {

// Runs the GDI drawing calls with the XOR pen in many shapes and styles. Called twice it must draw
// exactly the same, so it sets the mode, colour and brush itself, and it gives the pen back solid
// and one pixel wide, which it expects on entry without setting it.
void drawEverythingGdi(GdiCanvas& c)
{
    c.Pen.Mode = pmXor;
    c.Pen.Color = 0x5A3CF0;
    c.Brush.Style = bsClear;
    c.MoveTo(3, 4);
    c.LineTo(60, 41);
    // Goes on from the last end, so that joints between single lines are covered as well.
    c.LineTo(5, 40);
    c.Pen.Style = psDot;
    c.LineTo(61, 2);
    c.Pen.Style = psDash;
    c.Brush.Style = bsSolid;
    c.Brush.Color = 0x123456;
    c.MoveTo(0, 30);
    c.LineTo(63, 29);
    c.Pen.Style = psSolid;
    c.Polyline(QPolygon({QPoint(10, 10), QPoint(30, 12), QPoint(12, 30), QPoint(10, 10)}));
    c.Rectangle(5, 5, 40, 30);
    c.Brush.Style = bsSolid;
    c.Ellipse(20, 8, 50, 40);
    c.Polygon(QPolygon({QPoint(2, 2), QPoint(60, 20), QPoint(8, 44)}));
    c.Pie(0, 0, 40, 40, 40, 20, 20, 0);
    c.Arc(10, 10, 60, 46, 0, 0, 60, 46);
    c.RoundRect(15, 15, 55, 45, 12, 8);
    c.Pen.Width = 3;
    c.MoveTo(1, 46);
    c.LineTo(62, 1);
    c.Polyline(QPolygon({QPoint(4, 44), QPoint(30, 20), QPoint(50, 44)}));
    c.Rectangle(30, 2, 62, 20);
    // Needed by the shapes that follow and by the next call, which starts with this width.
    c.Pen.Width = 1;
    c.Ellipse(INT_MIN / 2, 20, INT_MAX / 2, INT_MAX); // huge, through the surface
    c.MoveTo(INT_MIN, INT_MIN);
    // The ends lie 4294967295 apart in x, too far for an int. The 7 makes the line slightly
    // flatter than a true diagonal.
    c.LineTo(INT_MAX, INT_MAX - 7);
}

// The same for a Direct2D pass, with fractional points and a transform. Mode and colours are not
// set here: they come from the tools the pass copied from its canvas, which the caller must set
// before making the pass.
void drawEverything2d(Direct2DCanvas& d)
{
    d.MoveTo(3, 4);
    d.LineTo(60, 41);
    d.DrawLine(QPointF(0.3, 40.7), QPointF(63.2, 0.4));
    d.Pen.Width = 3;
    d.DrawLine(QPointF(1.5, 1.5), QPointF(61.25, 45.75));
    d.Pen.Width = 1;
    d.Rectangle(5, 5, 40, 30);
    d.Ellipse(20, 8, 50, 40);
    d.DrawEllipse(QPointF(30.5, 20.25), 17.3, 9.1);
    d.FillEllipse(QPointF(10.5, 30.25), 6.3, 9.1);
    d.DrawRectangle(QRectF(2.5, 3.5, 20.2, 10.1));
    d.FillRectangle(QRectF(40.5, 30.5, 10.2, 10.1));
    d.DrawGeometry(QPolygonF({QPointF(1, 1), QPointF(60.5, 20.5), QPointF(8.5, 44.2)}), true);
    d.DrawGeometry(QPolygonF({QPointF(1, 40), QPointF(30.5, 2.5), QPointF(60.5, 44.2)}), false);
    d.FillGeometry(QPolygonF({QPointF(40, 1), QPointF(62.5, 10.5), QPointF(48.5, 24.2)}));
    d.Polygon(QPolygon({QPoint(2, 2), QPoint(60, 20), QPoint(8, 44)}));
    d.Polyline(QPolygon({QPoint(4, 44), QPoint(30, 20), QPoint(50, 44)}));
    d.Pen.Style = psDash;
    d.DrawEllipse(QPointF(32, 24), 20, 20);
    d.Pen.Style = psSolid;
    // Falls by a quarter of a pixel over 2e12 pixels, so across the surface it stays near y
    // 17.375.
    d.DrawLine(QPointF(-1e12, 17.5), QPointF(1e12, 17.25));
    // The centre lies a radius and ten pixels down, so only the top of the circle, at row 10,
    // crosses the surface.
    d.DrawEllipse(QPointF(32, 1e9 + 10), 1e9, 1e9);
    // A turned and unevenly scaled space, where even the rectangle has slanting sides.
    d.SetTransform(QTransform().rotate(30).scale(1.5, 0.75).translate(10, -5));
    d.Rectangle(5, 5, 40, 30);
    d.DrawLine(QPointF(0, 0), QPointF(40, 30));
    d.DrawEllipse(QPointF(20, 20), 10, 6);
    // Back to the identity, so that the matrix does not reach anything drawn afterwards in the
    // same pass.
    d.SetTransform(QTransform());
}

} // namespace

TEST_F(Canvas, XorDrawingTwiceRestoresEveryByteGdi)
{
    // Over noise a pixel that is overwritten, or combined an odd number of times, cannot pass for
    // its old value as it might on a plain surface.
    noise(1);
    const QByteArray before = bytes();
    drawEverythingGdi(canvas);
    // Without this, a canvas that draws nothing would pass.
    EXPECT_NE(bytes(), before);
    drawEverythingGdi(canvas);
    EXPECT_EQ(bytes(), before);
}

TEST_F(Canvas, XorDrawingTwiceRestoresEveryByteDirect2DEvenWithAntialiasing)
{
    noise(2);
    const QByteArray before = bytes();
    // Set on the canvas before the loop, since each pass copies the tools when it is made.
    canvas.Pen.Mode = pmXor;
    canvas.Pen.Color = 0x5A3CF0;
    canvas.Brush.Color = 0x123456;
    for (int pass = 0; pass < 2; ++pass) {
        Direct2DCanvas d(canvas);
        // Smoothing is asked for on purpose. A blended pixel could not be brought back by drawing
        // again, so an XOR pen has to draw hard edges regardless.
        d.AntialiasMode = amPerPrimitive;
        d.BeginDraw();
        drawEverything2d(d);
        d.EndDraw();
        // Looked at only after the first round; after the second the surface is back to the noise.
        if (pass == 0) {
            EXPECT_NE(bytes(), before);
            // Aliased: every changed pixel is the old one combined with the
            // drawing colours (overlapping figures combine both), never a blend.
            const auto* now = reinterpret_cast<const quint32*>(img.constBits());
            const auto* old = reinterpret_cast<const quint32*>(before.constData());
            const quint32 pen = TColorToRgb(0x5A3CF0) & 0xFFFFFF;
            const quint32 brush = TColorToRgb(0x123456) & 0xFFFFFF;
            for (qsizetype i = 0; i < img.width() * img.height(); ++i) {
                // XOR of the new and the old pixel leaves what was combined into it: nothing, the
                // pen, the brush or both, since a colour applied twice cancels. The top byte is
                // masked off.
                const quint32 diff = (now[i] ^ old[i]) & 0xFFFFFF;
                const bool combined = diff == 0 || diff == pen || diff == brush || diff == (pen ^ brush);
                EXPECT_TRUE(combined) << "pixel " << i;
                // One bad pixel is enough to report; the rest would flood the log.
                if (!combined)
                    break;
            }
        }
    }
    EXPECT_EQ(bytes(), before);
}

TEST_F(Canvas, XorDrawingTwiceInsideAClipRegionRestoresTheClippedPart)
{
    noise(3);
    const QByteArray before = bytes();
    // Two pieces: columns 0 to 19 in full height, and columns 40 to 63 in rows 10 to 29.
    canvas.SetClipRegion(QRegion(0, 0, 20, 48) + QRegion(40, 10, 24, 20));
    drawEverythingGdi(canvas);
    // Nothing outside the region changed.
    const QImage once = img.copy();
    // This image uses the bytes of `before` without copying them, so `before` has to stay alive
    // and unchanged. Rows of 64 pixels of four bytes need no padding, which makes the layouts
    // agree.
    QImage original(reinterpret_cast<const uchar*>(before.constData()), 64, 48, QImage::Format_RGB32);
    // Columns 20 to 39 lie between the two pieces, outside the region in every row.
    for (int y = 0; y < 48; ++y)
        for (int x = 20; x < 40; ++x)
            ASSERT_EQ(once.pixel(x, y), original.pixel(x, y)) << x << "," << y;
    // The clip is still set, so the second round touches the same pixels as the first.
    drawEverythingGdi(canvas);
    EXPECT_EQ(bytes(), before);
}

// ---------------------------------------------------------------------------
// Far-away coordinates

TEST_F(Canvas, FarAwayEndsAreClippedExactly)
{
    // The time is measured because stepping along such a line pixel by pixel, over some four
    // thousand million of them, would give the right picture far too late.
    QElapsedTimer timer;
    timer.start();
    canvas.Pen.Color = clBlack;
    // y = x through the whole int range: exactly the diagonal pixels.
    canvas.MoveTo(INT_MIN, INT_MIN);
    canvas.LineTo(INT_MAX, INT_MAX);
    Pixels diagonal;
    // The surface has 48 rows, so the diagonal leaves it at the bottom after (47, 47).
    for (int i = 0; i < 48; ++i)
        diagonal.insert({i, i});
    EXPECT_EQ(pixelsOf(clBlack), diagonal);

    reset(64, 48, clWhite);
    canvas.MoveTo(INT_MIN, 7);
    canvas.LineTo(INT_MAX, 7);
    EXPECT_EQ(pixelsOf(clBlack).size(), 64u);

    // A steep line from far above to far below crosses at its exact column.
    reset(64, 48, clWhite);
    // The line rises by 4000000080 over 2000000040, a slope of exactly 2, and its middle is (20,
    // 40). It therefore satisfies 2(x - 20) = y - 40, and the tolerance of 1 below is half a pixel
    // in x.
    canvas.MoveTo(-1000000000, -2000000000);
    canvas.LineTo(1000000000 + 40, 2000000000 + 80);
    EXPECT_EQ(pixelsOf(clBlack).size(), 48u) << "one pixel per row";
    for (const auto& [x, y] : pixelsOf(clBlack))
        EXPECT_LE(std::abs(2 * (x - 20) - (y - 40)), 1) << x << "," << y;
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST_F(Canvas, HugeShapesNeitherHangNorWrap)
{
    // One limit for the whole test: much of what follows checks no pixels and only has to return
    // in time.
    QElapsedTimer timer;
    timer.start();
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = kRed;

    // A circle of radius 1e9 whose top touches row 10 at column 32.
    canvas.Ellipse(32 - 1000000000, 10, 32 + 1000000000, 10 + 2000000000);
    // Over the 32 columns from the top to the left edge a circle this large falls by 32 * 32 /
    // 2e9, about half a millionth of a pixel, so on the surface its edge is a level line at row
    // 10.
    EXPECT_EQ(at(32, 10), clBlack);
    EXPECT_EQ(at(32, 5), clWhite);
    EXPECT_EQ(at(32, 30), kRed);
    EXPECT_EQ(at(0, 30), kRed);

    reset(64, 48, clWhite);
    // The width, INT_MAX - INT_MIN, does not fit an int. If it wrapped, the rectangle would come
    // out empty or reversed; all four sides lie off the surface.
    canvas.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(pixelsOf(kRed).size(), 64u * 48u) << "the inside covers the surface";

    reset(64, 48, clWhite);
    canvas.Rectangle(INT_MIN, 10, INT_MAX, 20);
    // Only the upper and lower sides cross the surface, at rows 10 and 19, the bottom edge 20
    // being exclusive.
    EXPECT_EQ(at(0, 10), clBlack);
    EXPECT_EQ(at(63, 19), clBlack);
    EXPECT_EQ(at(30, 15), kRed);

    // From here on the calls only have to come back; later shapes cover earlier ones and no pixel
    // is looked at.
    canvas.Polygon(QPolygon({QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, 0), QPoint(0, INT_MAX)}));
    canvas.Pie(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, INT_MAX, INT_MIN);
    canvas.Arc(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 5, 5, INT_MAX, INT_MIN);
    canvas.RoundRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MIN);
    canvas.Pen.Width = 7;
    canvas.Polyline(QPolygon({QPoint(INT_MIN, 3), QPoint(INT_MAX, 40), QPoint(INT_MIN, INT_MAX)}));
    canvas.Ellipse(-5, -5, INT_MAX, 30);
    canvas.TextOut(INT_MAX, INT_MIN, QStringLiteral("far"));
    // INT_MIN has no positive counterpart in an int, so a height cannot simply be negated to get
    // its size.
    canvas.Font.Height = INT_MIN;
    canvas.TextOut(10, 10, QStringLiteral("huge"));
    canvas.Font.Height = -2000000;
    canvas.Font.Escapement = 450;
    canvas.TextOut(-1000000, 20, QStringLiteral("AB"));
    // The picture's pixels are left undefined, which does no harm as the result is not read.
    canvas.StretchDraw(INT_MIN, INT_MIN, INT_MAX, INT_MAX, QImage(4, 4, QImage::Format_RGB32));

    Direct2DCanvas d(canvas);
    d.BeginDraw();
    d.DrawLine(QPointF(-1e12, -1e12), QPointF(1e12, 1e12));
    // A point that is not a number compares false with everything, so a range check alone does not
    // catch it; the infinite one below is the other value no clipping arithmetic can handle.
    d.DrawLine(QPointF(std::nan(""), 0), QPointF(5, 5));
    d.DrawLine(QPointF(INFINITY, 0), QPointF(5, 5));
    d.FillEllipse(QPointF(1e12, 1e12), 1e12, 1e12);
    d.DrawEllipse(QPointF(0, 0), 1e300, 1e300);
    d.FillRectangle(QRectF(-1e15, -1e15, 2e15, 2e15));
    d.DrawGeometry(QPolygonF({QPointF(-1e12, 0), QPointF(1e12, 40), QPointF(3, 1e12)}), true);
    // Small coordinates become huge only through the matrix: 3 turns into 3e9, past the range of
    // an int.
    d.SetTransform(QTransform::fromScale(1e9, 1e9));
    d.Rectangle(-3, -3, 3, 3);
    d.TextOut(0, 0, QStringLiteral("x"));
    d.StretchDraw(0, 0, 1, 1, QImage(4, 4, QImage::Format_RGB32));
    d.EndDraw();
    EXPECT_LT(timer.elapsed(), 10000);
}

// ---------------------------------------------------------------------------
// Direct2D pass

TEST_F(Canvas, Direct2DAntialiasingChangesOnlyTheLinesEdges)
{
    // Draws the same slanting line on a fresh surface in the given mode. The pass is ended before
    // the image is copied, and the copy is independent of the next call's drawing.
    auto draw = [&](TAntialiasMode mode) {
        reset(64, 48, clWhite);
        Direct2DCanvas d(canvas);
        d.Pen.Color = clBlack;
        d.AntialiasMode = mode;
        d.BeginDraw();
        d.DrawLine(QPointF(5.3, 5.7), QPointF(58.2, 40.9));
        d.EndDraw();
        return img.copy();
    };
    const QImage aa = draw(amPerPrimitive);
    const QImage aliased = draw(amAliased);
    int grey = 0, greyAliased = 0, changed = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb a = aa.pixel(x, y), b = aliased.pixel(x, y);
            // Neither black nor white means blended. Such pixels are expected with smoothing and
            // forbidden without it.
            grey += a != qRgb(0, 0, 0) && a != qRgb(255, 255, 255);
            greyAliased += b != qRgb(0, 0, 0) && b != qRgb(255, 255, 255);
            if (a == b)
                continue;
            ++changed;
            // Distance of the pixel centre from the line.
            const double dx = 58.2 - 5.3, dy = 40.9 - 5.7;
            // The cross product of the line's direction with the vector from its start to the
            // pixel's centre, divided by the line's length, is the distance from the line. Both
            // modes may differ only within two pixels of it.
            const double dist = std::abs((x + 0.5 - 5.3) * dy - (y + 0.5 - 5.7) * dx) / std::hypot(dx, dy);
            EXPECT_LT(dist, 2.0) << x << "," << y;
        }
    }
    EXPECT_GT(grey, 20) << "antialiased edges";
    EXPECT_EQ(greyAliased, 0);
    EXPECT_GT(changed, 0);
}

TEST_F(Canvas, Direct2DPassCopiesToolsDrawsOnlyBetweenBeginAndEndAndGivesTheGdiFlavourBack)
{
    canvas.Pen.Color = kBlue;
    canvas.Brush.Style = bsClear;
    {
        // The block ends the pass's life before the canvas is looked at again.
        Direct2DCanvas d(canvas);
        EXPECT_EQ(d.Pen.Color, kBlue);
        EXPECT_EQ(d.Brush.Style, bsClear);
        // Before BeginDraw a call has no effect.
        d.DrawLine(QPointF(0, 10.5), QPointF(60, 10.5));
        EXPECT_TRUE(pixelsOf(kBlue).empty()) << "not begun";
        d.AntialiasMode = amAliased;
        d.BeginDraw();
        d.SetTransform(QTransform::fromTranslate(0, 20));
        d.DrawLine(QPointF(0, 10.5), QPointF(60, 10.5));
        // The pass has its own copy of the pen, so the canvas's pen must still be blue afterwards.
        d.Pen.Color = kRed; // the pass's own pen
        // the destructor ends the pass
    }
    EXPECT_EQ(canvas.Pen.Color, kBlue);
    const Pixels blue = pixelsOf(kBlue);
    ASSERT_FALSE(blue.empty());
    // The line at y 10.5 is moved to 30.5, the middle of pixel row 30.
    for (const auto& [x, y] : blue)
        EXPECT_EQ(y, 30) << "moved by the transform";

    reset(64, 48, clWhite);
    canvas.MoveTo(2, 5);
    canvas.LineTo(10, 5);
    // Pixels 2 to 9: the end is left out again, and the translation by 20 rows no longer applies.
    EXPECT_EQ(pixelsOf(kBlue).size(), 8u) << "GDI semantics again after the pass";
}

// The pass writes its plain one-pixel lines straight into the image and
// keeps its painter set-up while its tools stay the same; the same random
// calls drawn with the writer off, each by a fresh pass (every call through
// the painter, set up anew), must leave the same bytes after every call, in
// every setting the pass can be in, so any call that differs is named.
TEST(Direct2DDirectLines, MatchThePainterPixelForPixel)
{
    EnsureGuiApp();
    constexpr int W = 83, H = 57;
    // One way a pass can be set up. `turned` means that the matrix changes while the pass is
    // running.
    struct Setting {
        bool clip, xorMode, antialias;
        int width;
        TPenStyle style;
        bool turned;
    };
    // The plain solid one-pixel line with and without clip and XOR, then width zero, smoothing, a
    // wide pen and dashes, and last a changing matrix under a clip.
    const Setting settings[] = {
        {false, false, false, 1, psSolid, false}, {true, false, false, 1, psSolid, false},
        {false, true, false, 1, psSolid, false},  {true, true, false, 1, psSolid, false},
        {false, false, false, 0, psSolid, false}, {false, false, true, 1, psSolid, false},
        {false, false, false, 2, psSolid, false}, {false, false, false, 1, psDash, false},
        {true, false, false, 1, psSolid, true},
    };
    for (const Setting& st : settings) {
        SCOPED_TRACE(testing::Message() << "clip " << st.clip << " xor " << st.xorMode
                                        << " antialias " << st.antialias << " width "
                                        << st.width << " style " << st.style << " turned "
                                        << st.turned);
        QImage fast(W, H, QImage::Format_RGB32), slow(W, H, QImage::Format_RGB32);
        // Both images start from the same noise, so a wrong XOR result or a pixel wrongly left
        // alone shows.
        std::mt19937 noiseGen(7);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const QRgb c = 0xFF000000u | (noiseGen() & 0xFFFFFF);
                fast.setPixel(x, y, c);
                slow.setPixel(x, y, c);
            }
        GdiCanvas cf(&fast), cs(&slow);
        // The reference side: with the direct writer off its lines go through the painter.
        cs.SetDirectLinesEnabled(false);
        if (st.clip) {
            // Overlapping pieces with a hole cut out, so that a line can leave the region and
            // enter it again several times.
            const QRegion region = QRegion(3, 2, 30, 40) + QRegion(40, 20, 30, 30) +
                                   QRegion(10, 45, 60, 9) - QRegion(15, 10, 6, 6);
            cf.SetClipRegion(region);
            cs.SetClipRegion(region);
        }
        // This pass stays open for all 3000 calls, which is what lets it carry its set-up from one
        // call to the next; the reference pass is made anew for each.
        Direct2DCanvas df(cf);
        df.AntialiasMode = st.antialias ? amPerPrimitive : amAliased;
        df.Pen.Width = st.width;
        df.Pen.Style = st.style;
        df.Pen.Mode = st.xorMode ? pmXor : pmCopy;
        df.Brush.Style = bsClear;
        df.BeginDraw();
        // A fixed seed makes the sequence repeatable, so a reported call number leads to the same
        // call again. Adding or moving a draw from the generator changes every call after it.
        std::mt19937 gen(11);
        // For the width of 83: one in eight from -20 to 20, one from 82 to 84 around the right
        // edge, one from 83 to 122 outside, and the other five from 0 to 82.
        auto coord = [&](int size) {
            // Mostly inside, some on the edges and some beyond them.
            switch (gen() % 8) {
            case 0: return int(gen() % 41) - 20;
            case 1: return size - 1 + int(gen() % 3);
            case 2: return size + int(gen() % 40);
            default: return int(gen() % unsigned(size));
            }
        };
        // The second end is half the time within 3 of the first and otherwise within 80, so that
        // lines of no length and of a single pixel come up often.
        auto near = [&](int v) {
            // Lengths 0 to 3 in every direction, or anywhere.
            return gen() % 2 ? v + int(gen() % 7) - 3 : v + int(gen() % 161) - 80;
        };
        for (int call = 0; call < 3000; ++call) {
            // Runs of calls with the same tools, as a redraw makes them.
            if (gen() % 3 == 0)
                df.Pen.Color = gen() & 0xFFFFFF;
            // The brush changes on its own schedule, so some calls have a new pen, some a new
            // brush, some both and some neither.
            if (gen() % 5 == 0) {
                df.Brush.Style = gen() % 2 ? bsSolid : bsClear;
                df.Brush.Color = gen() & 0xFFFFFF;
            }
            // Half a pixel's shift or none: with the shift, whole coordinates no longer fall on
            // whole pixels, and a set-up kept from before the change would put the lines in the
            // wrong place.
            if (st.turned && gen() % 4 == 0)
                df.SetTransform(gen() % 2 ? QTransform::fromTranslate(0.5, 0) : QTransform());
            const int kind = int(gen() % 7);
            const int x1 = coord(W), y1 = coord(H);
            const int x2 = near(x1), y2 = near(y1);
            // A curve as the redraw divides one: whole pixels on an arc,
            // its pieces a pixel to a few dozen long.
            QPolygon curve;
            // Radii from 0.5 to 40.4, so that some curves collapse onto a few pixels and repeat
            // points.
            const double radius = 0.5 + (gen() % 400) / 10.0, start = (gen() % 360) * 0.0175;
            const int steps = 3 + int(gen() % 30);
            // One point more than there are steps. The sweep of 5.5 radians is short of a full
            // turn, so the curve stays open.
            for (int i = 0; i <= steps; ++i) {
                const double t = start + i * 5.5 / steps;
                curve << QPoint(int(std::floor(x1 + radius * std::cos(t))),
                                int(std::floor(y1 - radius * std::sin(t))));
            }
            // Tools and matrix are taken over from the running pass before BeginDraw, so both
            // sides draw the call with the same settings.
            Direct2DCanvas ds(cs);
            ds.AntialiasMode = df.AntialiasMode;
            ds.Pen = df.Pen;
            ds.Brush = df.Brush;
            ds.SetTransform(df.GetTransform());
            ds.BeginDraw();
            // The random values are all drawn before this loop; drawing any inside it would give
            // the two passes different calls.
            for (Direct2DCanvas* d : {&df, &ds}) {
                switch (kind) {
                case 0:
                case 1:
                    d->MoveTo(x1, y1);
                    d->LineTo(x2, y2);
                    break;
                case 2: d->DrawLine(QPointF(x1, y1), QPointF(x2, y2)); break;
                // Ends off the pixel grid, which a writer of whole-pixel lines must not round to
                // the nearest one.
                case 3: d->DrawLine(QPointF(x1 + 0.5, y1), QPointF(x2, y2 - 0.25)); break;
                case 4:
                    d->Polyline(QPolygon({QPoint(x1, y1), QPoint(x2, y2), QPoint(x2 + 3, y1 - 5),
                                          QPoint(x1 - 4, y2 + 9)}));
                    break;
                case 5: d->Polyline(curve); break;
                default: d->Ellipse(x1, y1, x2, y2); break;
                }
            }
            // Compared after every call and not once at the end, because a later drawing could
            // cover a difference.
            const bool same = fast == slow;
            EXPECT_TRUE(same) << "call " << call << " kind " << kind << " (" << x1 << "," << y1
                              << ")-(" << x2 << "," << y2 << ")";
            if (!same) {
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x)
                        if (fast.pixel(x, y) != slow.pixel(x, y))
                            ADD_FAILURE() << "pixel " << x << "," << y << ": written "
                                          << std::hex << fast.pixel(x, y) << ", painter "
                                          << slow.pixel(x, y);
                // Once the images differ, every later call would be reported too, so the test
                // stops here, leaving out the remaining settings.
                return;
            }
        }
        df.EndDraw();
    }
}

TEST_F(Canvas, Direct2DRectangleIsGeometricAndFilled)
{
    Direct2DCanvas d(canvas);
    d.Pen.Color = clBlack;
    d.Brush.Color = kGreen;
    d.AntialiasMode = amAliased;
    d.BeginDraw();
    d.FillRectangle(QRectF(10, 10, 20, 10));
    d.EndDraw();
    // The edges are geometric, so the pixels whose centres lie between 10 and 30 are filled: 20 x
    // 10 of them, and the black pen draws no outline over them.
    Pixels expected;
    for (int x = 10; x < 30; ++x)
        for (int y = 10; y < 20; ++y)
            expected.insert({x, y});
    EXPECT_EQ(pixelsOf(kGreen), expected);
}

// ---------------------------------------------------------------------------
// Text, pictures, pixels

TEST_F(Canvas, TextOutWritesBelowAndRightOfItsPointInTheFontColour)
{
    reset(200, 80, clWhite);
    canvas.Font.Name = QStringLiteral("IPAGothic");
    canvas.Font.Height = -20;
    canvas.Font.Color = kRed;
    canvas.Brush.Style = bsClear;
    canvas.Pen.Mode = pmXor; // does not apply to text
    canvas.TextOut(20, 30, QStringLiteral("ABC"));
    // The point given is the top left of the text, so nothing may lie left of 20 or above 30; the
    // lower bound of 60 allows the 20-pixel font some room.
    int inked = 0, misplaced = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                ++inked;
                misplaced += x < 20 || y < 30 || y > 60;
            }
    EXPECT_GT(inked, 30);
    EXPECT_EQ(misplaced, 0);
    // Only a few pixels need to be pure red, which leaves room for smoothed glyph edges.
    EXPECT_GT(pixelsOf(kRed).size(), 5u);
}

TEST_F(Canvas, TextOutWithASolidBrushPaintsTheCell)
{
    reset(200, 80, clWhite);
    canvas.Font.Height = -20;
    canvas.Brush.Color = kGreen;
    canvas.TextOut(20, 30, QStringLiteral("ABC"));
    // A pixel just inside the cell's corner, beside the slope of the A; the second sample lies
    // left of the cell.
    EXPECT_EQ(at(21, 31), kGreen);
    EXPECT_EQ(at(10, 31), clWhite);
}

TEST_F(Canvas, EscapementTurnsTheTextCounterClockwise)
{
    reset(100, 100, clWhite);
    canvas.Font.Height = -16;
    canvas.Brush.Style = bsClear;
    // Tenths of a degree: 900 is a quarter turn.
    canvas.Font.Escapement = 900;
    canvas.TextOut(40, 90, QStringLiteral("ABCD"));
    int above = 0, right = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                above += y < 80;
                // Turned this way, what was below the base point lies to its right, so the
                // 16-pixel font stays within about that distance of x 40.
                right += x > 62;
            }
    EXPECT_GT(above, 20) << "the base line runs upwards";
    EXPECT_EQ(right, 0);
}

TEST_F(Canvas, FontWidthStretchesTheText)
{
    // Gives the rightmost inked column, not a true width; since both texts start at x 5, the
    // difference is the same.
    auto inkWidth = [&](int width) {
        reset(300, 60, clWhite);
        canvas.Font.Height = -20;
        canvas.Font.Width = width;
        canvas.Brush.Style = bsClear;
        canvas.TextOut(5, 5, QStringLiteral("MMMM"));
        int maxX = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 300; ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255))
                    maxX = std::max(maxX, x);
        return maxX;
    };
    // A width of 0 asks for the font's natural proportions.
    const int normal = inkWidth(0);
    const int wide = inkWidth(30);
    EXPECT_GT(wide, normal + 20);
}

TEST_F(Canvas, TheTextPathCoversWhatTextOutInks)
{
    struct Case {
        const char* what;
        int height, width, escapement;
    };
    const Case cases[] = {
        {"plain", -20, 0, 0},
        {"stretched", -20, 30, 0},
        {"turned", -24, 0, 900},
        {"turned 30 degrees, narrow", -24, 6, 300},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        reset(300, 200, clWhite);
        canvas.Font.Name = QStringLiteral("IPAGothic");
        canvas.Font.Height = k.height;
        canvas.Font.Width = k.width;
        canvas.Font.Escapement = k.escapement;
        canvas.Brush.Style = bsClear;
        canvas.TextOut(60, 150, QStringLiteral("HMH"));
        // An inside-out box that the first inked pixel sets right; if nothing is inked x1 stays -1
        // and the assertion below stops the test.
        int x0 = 300, y0 = 200, x1 = -1, y1 = -1;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y);
                    x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        ASSERT_GE(x1, 0);
        // The path is asked for with the same point and font as the drawn text, so turn and
        // stretch must go into it in the same way.
        const QRectF path = canvas.TextOutPath(60, 150, QStringLiteral("HMH")).boundingRect();
        EXPECT_NEAR(path.left(), x0, 2);
        EXPECT_NEAR(path.top(), y0, 2);
        // A pixel x covers the span from x to x + 1, hence the + 1 on the far sides. Two pixels of
        // slack allow for the rounding of outlines to pixels.
        EXPECT_NEAR(path.right(), x1 + 1, 2);
        EXPECT_NEAR(path.bottom(), y1 + 1, 2);
    }
    EXPECT_TRUE(canvas.TextOutPath(0, 0, QString()).isEmpty());
}

namespace {

// Red, green on top; blue, black below.
QImage FourColours()
{
    // Four different corners, so that any mirroring or turning can be told from the others.
    QImage pic(2, 2, QImage::Format_RGB32);
    pic.setPixel(0, 0, TColorToRgb(kRed));
    pic.setPixel(1, 0, TColorToRgb(kGreen));
    pic.setPixel(0, 1, TColorToRgb(kBlue));
    pic.setPixel(1, 1, TColorToRgb(clBlack));
    return pic;
}

} // namespace

TEST_F(Canvas, StretchDrawFillsTheRectangleWithoutItsRightAndBottom)
{
    const QImage pic = FourColours();
    canvas.StretchDraw(10, 10, 20, 20, pic);
    // Ten pixels for two source pixels: each covers five, and the colour changes at 15. The right
    // and bottom edges at 20 stay white.
    EXPECT_EQ(at(10, 10), kRed);
    EXPECT_EQ(at(14, 14), kRed);
    EXPECT_EQ(at(15, 10), kGreen);
    EXPECT_EQ(at(19, 19), clBlack);
    EXPECT_EQ(at(20, 15), clWhite);
    EXPECT_EQ(at(15, 20), clWhite);

    // A reversed rectangle mirrors.
    canvas.StretchDraw(40, 10, 30, 20, pic);
    // The same pixels 30 to 39 as for the unreversed rectangle, but with the right-hand colour on
    // the left.
    EXPECT_EQ(at(30, 10), kGreen);
    EXPECT_EQ(at(39, 10), kRed);
}

// The picture's top left, top right and bottom left corners go where they
// are told: a quarter turn keeps whole pixels, the level case is StretchDraw.
TEST_F(Canvas, PlgDrawTurnsThePictureOntoItsCorners)
{
    const QImage pic = FourColours();
    // A quarter turn counter-clockwise: the top runs up the left side.
    canvas.PlgDraw(QPoint(10, 30), QPoint(10, 10), QPoint(20, 30), pic);
    // The picture's width now runs up from row 29 to row 10 and its height right from column 10 to
    // 19, so red fills columns 10 to 14 in rows 20 to 29.
    EXPECT_EQ(at(10, 29), kRed);
    EXPECT_EQ(at(14, 25), kRed);
    EXPECT_EQ(at(10, 10), kGreen);
    EXPECT_EQ(at(19, 29), kBlue);
    EXPECT_EQ(at(19, 10), clBlack);
    EXPECT_EQ(at(20, 20), clWhite);
    EXPECT_EQ(at(15, 30), clWhite);
    EXPECT_EQ(at(9, 20), clWhite);

    QImage plg(64, 48, QImage::Format_RGB32), stretched(64, 48, QImage::Format_RGB32);
    // This `img` hides the fixture's; the two images get canvases of their own.
    for (QImage* img : {&plg, &stretched}) {
        img->fill(0xFFFFFFFFu);
        GdiCanvas c(img);
        if (img == &plg)
            c.PlgDraw(QPoint(40, 10), QPoint(30, 10), QPoint(40, 25), pic);
        else
            c.StretchDraw(40, 10, 30, 25, pic);
    }
    EXPECT_EQ(plg, stretched) << "level and upright: the mirrored stretch, pixel for pixel";

    // Sheared or at another angle the picture still lies within its corners.
    canvas.Brush.Color = clWhite;
    // Wipes the fixture's surface, which still shows the turned picture.
    canvas.FillRect(0, 0, 64, 48);
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(TColorToRgb(kRed));
    // The fourth corner follows from the three: (40, 20) + (20, 20) - (30, 10) = (30, 30). The
    // result is a diamond about (30, 20), and the white samples lie four pixels beyond its tips.
    canvas.PlgDraw(QPoint(30, 10), QPoint(40, 20), QPoint(20, 20), red);
    EXPECT_EQ(at(30, 20), kRed) << "the middle";
    EXPECT_EQ(at(30, 6), clWhite);
    EXPECT_EQ(at(30, 34), clWhite);
    EXPECT_EQ(at(16, 20), clWhite);
    EXPECT_EQ(at(44, 20), clWhite);
}

TEST_F(Canvas, StretchDrawAndModeDarkensOnly)
{
    canvas.Brush.Color = 0x00FFFF; // yellow
    canvas.FillRect(0, 0, 64, 48);
    QImage pic(1, 1, QImage::Format_RGB32);
    pic.fill(TColorToRgb(0xFF00FF)); // magenta
    canvas.CopyMode = cmSrcAnd;
    canvas.StretchDraw(0, 0, 10, 10, pic);
    // 00FFFF AND FF00FF leaves 0000FF, which is red in a TColor.
    EXPECT_EQ(at(5, 5), kRed) << "yellow AND magenta";
    pic.fill(TColorToRgb(clWhite));
    canvas.StretchDraw(10, 0, 20, 10, pic);
    // White has every colour bit set, so the AND changes nothing.
    EXPECT_EQ(at(15, 5), TColor(0x00FFFF)) << "white leaves the surface";
}

TEST_F(Canvas, PixelsReadAndWriteInsideOnly)
{
    canvas.SetPixel(3, 4, kRed);
    EXPECT_EQ(canvas.GetPixel(3, 4), kRed);
    EXPECT_EQ(at(3, 4), kRed);
    // Reading outside the surface gives a value that is no colour; writing outside, below, does
    // nothing, so the one red pixel stays the only one.
    EXPECT_EQ(canvas.GetPixel(-1, 0), CLR_INVALID);
    EXPECT_EQ(canvas.GetPixel(64, 0), CLR_INVALID);
    canvas.SetPixel(64, 48, kRed);
    canvas.SetPixel(INT_MIN, INT_MAX, kRed);
    EXPECT_EQ(pixelsOf(kRed).size(), 1u);
}

TEST_F(Canvas, FloodFillBySurfaceAndByBorder)
{
    canvas.Pen.Color = clBlack;
    canvas.Brush.Style = bsClear;
    canvas.Rectangle(10, 10, 30, 30);
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = kRed;
    canvas.FloodFill(15, 15, clWhite, fsSurface);
    // The outline takes 10 and 29 on each axis, which leaves 11 to 28, 18 pixels each way.
    EXPECT_EQ(pixelsOf(kRed).size(), 18u * 18u);
    EXPECT_EQ(at(5, 5), clWhite);

    canvas.Brush.Color = kGreen;
    // By border the given colour is the one to stop at, so the red area is filled whatever its own
    // colour, up to the black outline.
    canvas.FloodFill(15, 15, clBlack, fsBorder);
    EXPECT_EQ(pixelsOf(kGreen).size(), 18u * 18u);

    // Filling a surface with its own colour ends.
    canvas.Brush.Color = kGreen;
    // Each filled pixel still has the colour being looked for, so a fill that tells visited pixels
    // by their colour alone would never finish.
    canvas.FloodFill(15, 15, kGreen, fsSurface);
    EXPECT_EQ(pixelsOf(kGreen).size(), 18u * 18u);
}

TEST_F(Canvas, OtherDevicesDrawThroughQt)
{
    QImage argb(32, 32, QImage::Format_Indexed8);
    argb.setColorCount(2);
    argb.setColor(0, qRgb(255, 255, 255));
    argb.setColor(1, qRgb(0, 0, 0));
    argb.fill(0);
    // Three bytes a pixel instead of four: the canvas cannot reach these pixels itself and draws
    // them through the painter.
    QImage rgb888(32, 32, QImage::Format_RGB888);
    rgb888.fill(Qt::white);
    GdiCanvas c(&rgb888);
    ASSERT_TRUE(c.isActive());
    c.MoveTo(2, 5);
    c.LineTo(10, 5);
    c.Rectangle(INT_MIN, INT_MIN, 3, 3);
    // On such a device even a point on the surface reads as invalid.
    EXPECT_EQ(c.GetPixel(4, 5), CLR_INVALID) << "no pixel access";
    // The painting is ended before the image is read.
    c.end();
    EXPECT_EQ(rgb888.pixel(5, 5), qRgb(0, 0, 0));
}

} // namespace gdi_canvas_test
