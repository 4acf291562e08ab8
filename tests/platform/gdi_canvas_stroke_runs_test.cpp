// On a device without an image (a printer's page), strokes of one pen go out
// together. Whatever their points, the page shows what strokes sent one by
// one show: the same calls are recorded as a printer takes them, with and
// without runs, and played back onto white images of the page compared.

#include "platform/gdi_canvas.h"
#include "platform/stroke_runs.h"

#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainterPath>
#include <QPainter>
#include <QPicture>
#include <QPolygon>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace gdi_canvas_stroke_runs_test {

using namespace platform;

namespace {

constexpr int kSide = 200;

QImage Played(const std::function<void(GdiCanvas&)>& draw, bool runs)
{
    QPicture picture;
    picture.setBoundingRect(QRect(0, 0, kSide, kSide));
    {
        GdiCanvas canvas;
        EXPECT_TRUE(canvas.begin(&picture));
        canvas.SetStrokeRunsEnabled(runs);
        draw(canvas);
        canvas.end();
    }
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(0xFFFFFFFFu);
    QPainter p(&image);
    picture.play(&p);
    return image;
}

struct PolylineCase {
    const char* what;
    std::vector<QPoint> points;
    int width;
};

} // namespace

TEST(StrokeRuns, PolylinesOfAnyPointsLookAsSentOneByOne)
{
    EnsureGuiApp();
    // Points far apart: the polygon's own rectangle would not hold their
    // width in an int.
    constexpr int far = 1200000000;
    const PolylineCase cases[] = {
        {"inside the page", {{10, 10}, {60, 10}, {110, 10}, {110, 80}, {110, 80}, {20, 150}}, 1},
        {"across the page, far apart", {{-far, 100}, {far, 100}}, 1},
        {"across the page, far apart, wide", {{-far, -far}, {far, far}}, 5},
        {"one point", {{50, 50}, {50, 50}}, 3},
    };
    for (const PolylineCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto draw = [&](GdiCanvas& canvas) {
            canvas.Pen.Color = 0x0000FF;
            canvas.Pen.Width = c.width;
            canvas.Polyline(QPolygon(QList<QPoint>(c.points.begin(), c.points.end())));
            // A second of the same pen joins the run.
            canvas.Polyline(QPolygon(QList<QPoint>{{5, 190}, {190, 5}}));
        };
        const QImage oneByOne = Played(draw, false);
        EXPECT_EQ(Played(draw, true), oneByOne);
        EXPECT_NE(oneByOne.pixel(5, 190), 0xFFFFFFFFu) << "the strokes are on the page";
    }
}

// A page's curve is cut to whole pixels by the cut the printer mapping cuts a
// point by, which holds nothing beyond the 32-bit range: a circle of radius
// 1.25 * 2^31 about the origin, given an area to use far larger than that,
// keeps only the parts the cut holds, and those up to its edge. The circle
// leaves x = 2^31 at cos t = 0.8, where y = 0.75 * 2^31 = 1610612736; its
// tangent there runs 4/3 as steeply, so the last pixel before the edge lies
// within a few pixels of (2147483647, 1610612736).
TEST(StrokeRuns, ACurveBeyondThe32BitRangeKeepsOnlyThePixelsTheCutHolds)
{
    const double two31 = 2147483648.0, R = 1.25 * two31;
    QPainterPath path;
    const QRectF area(-1e12, -1e12, 2e12, 2e12);
    ASSERT_GT(ArcCurvePath(path, QPointF(0, 0), QPointF(R, 0), QPointF(0, R), 0,
                           2 * std::numbers::pi, area, true),
              0);
    double nearest = 1e300;
    QPointF atEdge;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPointF p = path.elementAt(i);
        SCOPED_TRACE(testing::Message() << "point " << i << ": " << p.x() << ", " << p.y());
        for (const double v : {p.x(), p.y()}) {
            EXPECT_EQ(v, std::trunc(v));
            EXPECT_GE(v, -two31);
            EXPECT_LT(v, two31);
        }
        if (two31 - p.x() < nearest) {
            nearest = two31 - p.x();
            atEdge = p;
        }
    }
    EXPECT_LE(nearest, 2);
    EXPECT_NEAR(atEdge.y(), 1610612736.0, 4);
}

} // namespace gdi_canvas_stroke_runs_test
