// A metafile's picture: the SVG is the document the toolkit's generator
// writes of the same calls (a large one written in parts that render as the
// one document would), and the pixel form drawn beside it is what a
// renderer of that SVG draws.

#include "platform/svg_picture.h"
#include "support/gui_app.h"
#include "support/svg_pictures.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>
#include <QSvgGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace svg_picture_test {

namespace {

// An A6 sheet at 600 dpi.
const QSize kSheet(2480, 3508);
constexpr int kDpi = 600;

// A rectangle in a gradient from red to blue, at the foot of the sheet.
void Fade(QPainter& p, int top)
{
    QLinearGradient fade(100, 100, 600, 100);
    fade.setColorAt(0, Qt::red);
    fade.setColorAt(1, Qt::blue);
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawRect(100, top, 500, 100);
}

// What the picture canvases draw: lines in runs, polylines, paths, pixel
// cells, points, an ellipse, a polygon, gradients; `rows` rows of them,
// each in a pen of its own, a gradient before and after them.
void Scene(QPainter& p, int rows)
{
    Fade(p, kSheet.height() - 300);
    for (int r = 0; r < rows; ++r) {
        const int y = 40 + (r * 97) % (kSheet.height() - 700);
        const int x = (r * 131) % (kSheet.width() - 400);
        p.setPen(QPen(QColor::fromHsv((r * 37) % 360, 255, 200), r % 3 == 0 ? 0 : 3));
        p.setBrush(Qt::NoBrush);
        QLine lines[8];
        for (int i = 0; i < 8; ++i)
            lines[i] = QLine(x + i * 20, y, x + i * 20 + 15, y + 60);
        p.drawLines(lines, 8);
        const QPoint zig[4] = {{x, y + 80}, {x + 60, y + 120}, {x + 120, y + 80}, {x + 180, y + 120}};
        p.drawPolyline(zig, 4);
        QPainterPath path;
        path.moveTo(x + 200, y);
        path.lineTo(x + 260, y + 40);
        path.moveTo(x + 200, y + 40);
        path.lineTo(x + 260, y);
        p.drawPath(path);
        p.drawPoint(x + 300, y + 10);
        p.drawEllipse(QRect(x + 320, y, 60, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0));
        const QRect cells[3] = {{x, y + 130, 1, 8}, {x + 2, y + 130, 4, 1}, {x + 8, y + 132, 2, 2}};
        p.drawRects(cells, 3);
        const QPoint corners[3] = {{x + 40, y + 130}, {x + 90, y + 130}, {x + 65, y + 170}};
        p.drawPolygon(corners, 3);
    }
    Fade(p, kSheet.height() - 150);
}

QByteArray OnTheGenerator(int rows)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setResolution(kDpi);
    svg.setSize(kSheet);
    svg.setViewBox(QRect(QPoint(0, 0), kSheet));
    svg.setTitle(QStringLiteral("RyCAD"));
    QPainter p(&svg);
    Scene(p, rows);
    p.end();
    return out.data();
}

} // namespace

TEST(SvgPicture, ASmallPictureIsTheDocumentTheGeneratorWrites)
{
    EnsureGuiApp();
    platform::SvgPicture picture(kSheet, kDpi);
    QPainter p(&picture);
    EXPECT_TRUE(picture.Svg().isEmpty()) << "nothing before the end";
    Scene(p, 3);
    p.end();
    EXPECT_EQ(picture.Svg(), OnTheGenerator(3));
    EXPECT_TRUE(picture.Image().isNull()) << "no pixel form asked for";
}

TEST(SvgPicture, ALargePictureWrittenInPartsRendersAsTheOneDocument)
{
    // Enough rows for many parts; the gradient defined in the last part
    // takes a name other than the first part's.
    EnsureGuiApp();
    const int rows = 3000;
    platform::SvgPicture picture(kSheet, kDpi);
    QPainter p(&picture);
    Scene(p, rows);
    p.end();
    const QByteArray svg = picture.Svg();
    const QByteArray whole = OnTheGenerator(rows);
    EXPECT_NE(svg, whole) << "written in parts";
    EXPECT_EQ(svg.count("<svg"), 1);
    EXPECT_EQ(svg.count("</svg>"), 1);
    EXPECT_EQ(svg.count("<g "), svg.count("</g>"));
    QSet<QString> names;
    const QRegularExpression id(QStringLiteral(" id=\"([^\"]+)\""));
    for (auto m = id.globalMatch(QString::fromUtf8(svg)); m.hasNext();) {
        const QString name = m.next().captured(1);
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
        EXPECT_TRUE(svg.contains("url(#" + name.toUtf8() + ")")) << name.toStdString();
    }
    EXPECT_EQ(names.size(), 2);

    const QSize size(kSheet / 4);
    const QImage parts = svgtest::Rendered(svg, size);
    EXPECT_TRUE(parts == svgtest::Rendered(whole, size));
    // Each gradient runs from red to blue.
    for (const int y : {kSheet.height() - 250, kSheet.height() - 100}) {
        EXPECT_GT(qRed(parts.pixel(120 / 4, y / 4)), 200) << y;
        EXPECT_GT(qBlue(parts.pixel(580 / 4, y / 4)), 200) << y;
    }
}

TEST(SvgPicture, ThePixelFormIsTheSvgAsARendererDrawsIt)
{
    EnsureGuiApp();
    platform::SvgPicture picture(kSheet, kDpi, 96);
    QPainter p(&picture);
    Scene(p, 200);
    p.end();
    const QImage& image = picture.Image();
    // The sheet at 96 dpi: 105 x 148 mm.
    ASSERT_EQ(image.size(), QSize(397, 561));
    EXPECT_EQ(image.dotsPerMeterX(), 3780);
    const QImage rendered = svgtest::Rendered(picture.Svg(), image.size());
    EXPECT_LT(svgtest::Differing(image, rendered, 40), 0.002);
    QImage blank(image.size(), image.format());
    blank.fill(Qt::transparent);
    EXPECT_GT(svgtest::Differing(image, blank, 0), 0.05) << "something drawn";
}

} // namespace svg_picture_test
