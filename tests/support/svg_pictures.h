#pragma once
// SVG pictures as a renderer draws them, and how far two images differ: for
// the tests of the pictures the program puts on the clipboard or into files.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace svgtest {

// The SVG drawn by the toolkit's renderer on a transparent image of `size`.
inline QImage Rendered(const QByteArray& svg, QSize size)
{
    QSvgRenderer renderer(svg);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p);
    return image;
}

// The share of the pixels whose colour differs by more than `tolerance` in
// a channel; 1 for images of different sizes.
inline double Differing(const QImage& a, const QImage& b, int tolerance)
{
    if (a.size() != b.size())
        return 1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int64_t n = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int d = std::max({std::abs(qRed(p[col]) - qRed(q[col])),
                                    std::abs(qGreen(p[col]) - qGreen(q[col])),
                                    std::abs(qBlue(p[col]) - qBlue(q[col])),
                                    std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
            n += d > tolerance;
        }
    }
    return double(n) / (double(x.width()) * x.height());
}

} // namespace svgtest
