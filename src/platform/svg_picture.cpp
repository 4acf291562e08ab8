#include "platform/svg_picture.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

namespace platform {

namespace {

// Drawing calls, weighed by the points or items they carry, after which a
// part of the SVG ends: its body then holds about a megabyte.
constexpr long kPartWeight = 8000;
// The whole picture's room grows in steps at least this large: the
// allocator maps a block of that size on its own, so it grows in place
// without leaving behind the blocks it grew through, and what is not yet
// written takes no memory.
constexpr qsizetype kWholeStep = qsizetype(64) << 20;

// `text` with every name it defines (id="...") and every reference to one
// (url(#...)) inside its tags given the prefix; the texts between the tags
// are left as they are.
QByteArray NamesPrefixed(const QByteArray& text, const QByteArray& prefix)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 8);
    bool inTag = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        out += c;
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        if (!inTag)
            continue;
        const QByteArrayView rest = QByteArrayView(text).sliced(i + 1);
        if (c == ' ' && rest.startsWith("id=\"")) {
            out += "id=\"";
            out += prefix;
            i += 4;
        } else if (c == 'u' && rest.startsWith("rl(#")) {
            out += "rl(#";
            out += prefix;
            i += 4;
        }
    }
    return out;
}

// What of part `index` of the picture, a whole SVG document, joins the
// picture: the first keeps the document's head, the last its tail; a later
// part's definitions come before its body, under names of its own.
QByteArray PartOfPicture(const QByteArray& document, int index, bool last)
{
    const qsizetype defsOpen = document.indexOf("<defs>\n");
    const qsizetype defsClose = document.indexOf("</defs>\n", defsOpen);
    const qsizetype rootOpen = document.indexOf("<g ", defsClose);
    const qsizetype rootEnd = document.indexOf(">\n", rootOpen);
    const qsizetype tail = document.lastIndexOf("</g>", document.lastIndexOf("</svg>"));
    if (defsOpen < 0 || defsClose < 0 || rootOpen < 0 || rootEnd < 0 || tail < rootEnd)
        return index == 0 ? document : QByteArray();
    const qsizetype end = last ? document.size() : tail;
    if (index == 0)
        return document.left(end);
    const qsizetype bodyStart = rootEnd + 2;
    const qsizetype defsStart = defsOpen + 7;
    const QByteArray defs = document.mid(defsStart, defsClose - defsStart);
    const QByteArray body = document.mid(bodyStart, end - bodyStart);
    if (defs.trimmed().isEmpty())
        return body;
    const QByteArray prefix = "part" + QByteArray::number(index) + '_';
    return "<defs>\n" + NamesPrefixed(defs, prefix) + "</defs>\n" + NamesPrefixed(body, prefix);
}

} // namespace

// Hands every call of the painter on the picture to a painter on each form,
// with the state it was drawn in; the pixel form's painter maps the
// picture's pixels onto its own.
class SvgPicture::Engine : public QPaintEngine {
public:
    explicit Engine(SvgPicture& picture) : QPaintEngine(AllFeatures), picture_(picture) {}

    bool begin(QPaintDevice*) override
    {
        whole_.clear();
        parts_ = 0;
        weight_ = 0;
        if (!beginPart())
            return false;
        if (!picture_.image_.isNull() && image_.begin(&picture_.image_)) {
            imageBase_ = QTransform::fromScale(
                double(picture_.image_.width()) / std::max(1, picture_.width()),
                double(picture_.image_.height()) / std::max(1, picture_.height()));
            image_.setTransform(imageBase_);
            // As a renderer of the SVG draws it.
            image_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            images_ = 1;
        }
        return true;
    }

    bool end() override
    {
        if (image_.isActive())
            image_.end();
        images_ = 0;
        const bool ended = endPart(true);
        whole_.squeeze();
        picture_.svgBytes_ = std::exchange(whole_, QByteArray());
        return ended;
    }

    Type type() const override { return User; }

    void updateState(const QPaintEngineState& s) override
    {
        const DirtyFlags f = s.state();
        apply(svg_, s, f, QTransform(), true);
        if (images_)
            apply(image_, s, f, imageBase_, false);
    }

    void drawRects(const QRect* rects, int n) override
    {
        each(n, [&](QPainter& p) { p.drawRects(rects, n); });
    }
    void drawRects(const QRectF* rects, int n) override
    {
        each(n, [&](QPainter& p) { p.drawRects(rects, n); });
    }
    void drawLines(const QLine* lines, int n) override
    {
        each(n, [&](QPainter& p) { p.drawLines(lines, n); });
    }
    void drawLines(const QLineF* lines, int n) override
    {
        each(n, [&](QPainter& p) { p.drawLines(lines, n); });
    }
    void drawEllipse(const QRectF& r) override
    {
        each(1, [&](QPainter& p) { p.drawEllipse(r); });
    }
    void drawEllipse(const QRect& r) override
    {
        each(1, [&](QPainter& p) { p.drawEllipse(r); });
    }
    void drawPath(const QPainterPath& path) override
    {
        each(path.elementCount(), [&](QPainter& p) { p.drawPath(path); });
    }
    void drawPoints(const QPointF* points, int n) override
    {
        each(n, [&](QPainter& p) { p.drawPoints(points, n); });
    }
    void drawPoints(const QPoint* points, int n) override
    {
        each(n, [&](QPainter& p) { p.drawPoints(points, n); });
    }
    void drawPolygon(const QPointF* points, int n, PolygonDrawMode mode) override
    {
        each(n, [&](QPainter& p) { polygon(p, points, n, mode); });
    }
    void drawPolygon(const QPoint* points, int n, PolygonDrawMode mode) override
    {
        each(n, [&](QPainter& p) { polygon(p, points, n, mode); });
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        each(1, [&](QPainter& p) { p.drawPixmap(r, pm, sr); });
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override
    {
        each(1, [&](QPainter& p) { p.drawTiledPixmap(r, pm, s); });
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                   Qt::ImageConversionFlags flags) override
    {
        each(1, [&](QPainter& p) { p.drawImage(r, image, sr, flags); });
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        each(1, [&](QPainter& p) { p.drawTextItem(at, item); });
    }

private:
    // The call on both forms, a new part of the SVG begun first when the
    // one written has grown to its weight.
    template <class Draw>
    void each(long weight, Draw&& draw)
    {
        if (weight_ >= kPartWeight)
            nextPart();
        weight_ += std::max(1L, weight);
        draw(svg_);
        if (images_)
            draw(image_);
    }

    bool beginPart()
    {
        out_ = std::make_unique<QBuffer>();
        out_->open(QIODevice::WriteOnly);
        generator_ = std::make_unique<QSvgGenerator>();
        generator_->setOutputDevice(out_.get());
        generator_->setResolution(picture_.measures_.resolution());
        generator_->setSize(picture_.measures_.size());
        generator_->setViewBox(picture_.measures_.viewBox());
        generator_->setTitle(picture_.measures_.title());
        return svg_.begin(generator_.get());
    }

    bool endPart(bool last)
    {
        if (!svg_.isActive())
            return false;
        // Ending the generator's painter writes the end of its document.
        const bool ended = svg_.end();
        // Each part joins the whole at once and gives its memory back to the
        // next one.
        const QByteArray part = PartOfPicture(out_->data(), parts_++, last);
        if (whole_.capacity() - whole_.size() < part.size())
            whole_.reserve(std::max(2 * whole_.capacity(), whole_.size() + part.size() + kWholeStep));
        whole_ += part;
        generator_.reset();
        out_.reset();
        return ended;
    }

    // The painter goes on into a new document with the state it had.
    void nextPart()
    {
        const QPen pen = svg_.pen();
        const QBrush brush = svg_.brush();
        const QPoint brushOrigin = svg_.brushOrigin();
        const QBrush background = svg_.background();
        const Qt::BGMode backgroundMode = svg_.backgroundMode();
        const QFont font = svg_.font();
        const QTransform transform = svg_.transform();
        const QPainter::RenderHints hints = svg_.renderHints();
        const QPainter::CompositionMode composition = svg_.compositionMode();
        const double opacity = svg_.opacity();
        const bool clipped = svg_.hasClipping();
        const QPainterPath clip = clipped ? svg_.clipPath() : QPainterPath();
        endPart(false);
        weight_ = 0;
        if (!beginPart())
            return;
        svg_.setPen(pen);
        svg_.setBrush(brush);
        svg_.setBrushOrigin(brushOrigin);
        svg_.setBackground(background);
        svg_.setBackgroundMode(backgroundMode);
        svg_.setFont(font);
        svg_.setTransform(transform);
        if (clipped)
            svg_.setClipPath(clip);
        svg_.setRenderHints(hints, true);
        svg_.setCompositionMode(composition);
        svg_.setOpacity(opacity);
    }

    template <class Point>
    static void polygon(QPainter& p, const Point* points, int n, PolygonDrawMode mode)
    {
        switch (mode) {
        case OddEvenMode: p.drawPolygon(points, n, Qt::OddEvenFill); break;
        case WindingMode: p.drawPolygon(points, n, Qt::WindingFill); break;
        case ConvexMode: p.drawConvexPolygon(points, n); break;
        case PolylineMode: p.drawPolyline(points, n); break;
        }
    }

    static void apply(QPainter& p, const QPaintEngineState& s, DirtyFlags f,
                      const QTransform& base, bool ownHints)
    {
        if (f & DirtyPen)
            p.setPen(s.pen());
        if (f & DirtyBrush)
            p.setBrush(s.brush());
        if (f & DirtyBrushOrigin)
            p.setBrushOrigin(s.brushOrigin());
        if (f & DirtyBackground)
            p.setBackground(s.backgroundBrush());
        if (f & DirtyBackgroundMode)
            p.setBackgroundMode(s.backgroundMode());
        if (f & DirtyFont)
            p.setFont(s.font());
        // The transform before the clip: a clip is given in the coordinates
        // of the transform it was set under.
        if (f & DirtyTransform)
            p.setTransform(s.transform() * base);
        if (f & DirtyClipRegion)
            p.setClipRegion(s.clipRegion(), s.clipOperation());
        if (f & DirtyClipPath)
            p.setClipPath(s.clipPath(), s.clipOperation());
        if (f & DirtyClipEnabled)
            p.setClipping(s.isClipEnabled());
        if ((f & DirtyHints) && ownHints) {
            p.setRenderHints(~QPainter::RenderHints(), false);
            p.setRenderHints(s.renderHints(), true);
        }
        if (f & DirtyCompositionMode)
            p.setCompositionMode(s.compositionMode());
        if (f & DirtyOpacity)
            p.setOpacity(s.opacity());
    }

    SvgPicture& picture_;
    QPainter svg_;
    QPainter image_;
    QTransform imageBase_;
    int images_ = 0; // 1 while the pixel form is drawn
    std::unique_ptr<QBuffer> out_;
    std::unique_ptr<QSvgGenerator> generator_;
    QByteArray whole_; // the parts written
    int parts_ = 0;
    long weight_ = 0;
};

SvgPicture::SvgPicture(QSize size, int dpi, double imageDpi)
{
    measures_.setResolution(dpi);
    measures_.setSize(size);
    measures_.setViewBox(QRect(QPoint(0, 0), size));
    measures_.setTitle(QStringLiteral("RyCAD"));
    if (imageDpi > 0 && dpi > 0) {
        const double k = imageDpi / dpi;
        image_ = QImage(std::max(1, int(std::lround(size.width() * k))),
                        std::max(1, int(std::lround(size.height() * k))),
                        QImage::Format_ARGB32_Premultiplied);
        image_.fill(Qt::transparent);
        const int dotsPerMetre = int(std::lround(imageDpi / 0.0254));
        image_.setDotsPerMeterX(dotsPerMetre);
        image_.setDotsPerMeterY(dotsPerMetre);
    }
    engine_ = std::make_unique<Engine>(*this);
}

SvgPicture::~SvgPicture() = default;

QPaintEngine* SvgPicture::paintEngine() const { return engine_.get(); }

int SvgPicture::metric(PaintDeviceMetric metric) const
{
    // The generator's own measures, so that a painter lays out on this
    // device exactly as on the generator.
    switch (metric) {
    case PdmWidth: return measures_.width();
    case PdmHeight: return measures_.height();
    case PdmWidthMM: return measures_.widthMM();
    case PdmHeightMM: return measures_.heightMM();
    case PdmNumColors: return measures_.colorCount();
    case PdmDepth: return measures_.depth();
    case PdmDpiX: return measures_.logicalDpiX();
    case PdmDpiY: return measures_.logicalDpiY();
    case PdmPhysicalDpiX: return measures_.physicalDpiX();
    case PdmPhysicalDpiY: return measures_.physicalDpiY();
    case PdmDevicePixelRatio: return measures_.devicePixelRatio();
    case PdmDevicePixelRatioScaled:
        return int(std::lround(measures_.devicePixelRatioF() * devicePixelRatioFScale()));
    }
    return QPaintDevice::metric(metric);
}

} // namespace platform
