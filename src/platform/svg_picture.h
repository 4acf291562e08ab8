#pragma once
// A metafile as this platform gives it: a vector picture (SVG) of a size in
// pixels at a resolution, and on request its pixel form at a lower
// resolution, both drawn by one painter on this device. Every drawing call
// reaches both forms as it comes, so the pixel form needs no second pass over
// the drawing and never the parse of the finished SVG, whose tree would take
// many times the memory of the drawing it shows. The pixel form is drawn as
// a renderer of the SVG draws it: antialiased, every width and position
// scaled by the ratio of the resolutions, hairlines a pixel wide.
//
// The toolkit's SVG writer holds what it writes in UTF-16 until its end,
// twice the size of the file and more while it grows; so the picture is
// written as a run of SVG documents of a few thousand drawing calls each,
// one after the other with the state the painter had, and their bodies are
// joined into one document (a later part's definitions under names of its
// own). What a renderer draws is the same as of one document.
//
// The forms are complete once the painter on the device has ended.

#include <QByteArray>
#include <QImage>
#include <QPaintDevice>
#include <QSize>
#include <QSvgGenerator>

#include <memory>

namespace platform {

class SvgPicture : public QPaintDevice {
public:
    // A picture of `size` pixels at `dpi`; `imageDpi` > 0 draws its pixel
    // form beside it at that resolution (transparent where nothing is drawn).
    SvgPicture(QSize size, int dpi, double imageDpi = 0);
    ~SvgPicture() override;
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    QPaintEngine* paintEngine() const override;

    // The vector form, once the painter has ended (empty before).
    const QByteArray& Svg() const { return svgBytes_; }
    // The pixel form; null when none was asked for.
    const QImage& Image() const { return image_; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    // A generator of the picture's size and resolution, never painted on:
    // the measures of the device are its own.
    QSvgGenerator measures_;
    QByteArray svgBytes_;
    QImage image_;
    double imageScale_ = 0;
    std::unique_ptr<Engine> engine_;
};

} // namespace platform
