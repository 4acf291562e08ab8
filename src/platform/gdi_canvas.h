#pragma once
// Pens, brushes, fonts and shapes with the semantics of the Windows GDI and of
// the Direct2D canvas, drawn through one QPainter.
//
// GdiCanvas is the drawing surface of the canvas control (a QImage back buffer
// in Format_RGB32), of a printer page or of an exported picture. Its calls
// behave as the drawing code expects from a GDI device context:
//  - integer pixel coordinates; rectangles and ellipses leave out their right
//    and bottom edge; LineTo leaves out its end pixel and moves the current
//    position; a polyline draws every joint once;
//  - a pen of width 0 or 1 is a one-pixel cosmetic pen, aliased, with the
//    dotted and dashed styles; a wider pen has round ends and joins and is
//    always solid;
//  - pen mode pmXor combines pen and brush with what is there (XOR), so a
//    second identical drawing puts back every pixel; pmNotXor inverts that
//    result, so a colour drawn on white shows as itself and a second
//    drawing of it over the first leaves white;
//  - the linear-gradient, pattern and texture brushes are the brushes of the
//    GDI+ library: they fill with their own alpha over what is there and
//    take no part in the pen mode;
//  - gaps of dotted lines and the box behind texts are painted in the brush
//    colour while the brush is solid, and left alone while it is clear.
//
// Direct2DCanvas is a drawing pass over the same painter with the behaviour of
// the Direct2D canvas: floating coordinates with pixel centres at half
// integers, antialiasing chosen by the caller, a 3x2 transform, SourceOver.
// Qt allows one painter per device, so the pass does not open a painter of its
// own: each call sets up the shared painter for its flavour. A pass copies the
// pen, brush and font of the GDI canvas when it is created, as the Direct2D
// canvas does.
//
// XOR drawing (rubber bands, markers, previews erased by drawing them again)
// is always aliased, on both flavours: antialiasing blends instead of
// combining bits and would leave a residue when the drawing is repeated.
//
// Coordinates may lie anywhere in the int range (and anywhere in the double
// range for the Direct2D calls): everything is clipped in exact or double
// arithmetic before Qt sees it, so far-away points neither wrap round nor
// overflow the raster engine's fixed-point numbers.
//
// The sources, a concern each:
//  - gdi_canvas.cpp: the device, its clip, the tools' Qt pens and brushes
//    (the GDI+ brushes among them) and the set-up of a call, and the outline
//    of a figure cut to the surface;
//  - canvas_paint.h: how one call reaches the surface (paint: XOR through
//    the scratch image, the kept XOR stamps), the set-ups kept for it, the
//    pens' limits; canvas_figure.h/.cpp: the figure of straight pieces and
//    arcs, its flattening and the bounds tests (both internal headers);
//  - gdi_lines.cpp: the one-pixel line rasteriser and its clip bands,
//    LineTo and Polyline;
//  - gdi_shapes.cpp: curves (ArcCurve), polygons, rectangles, ellipses,
//    arcs, pies and rounded rectangles;
//  - text_output.cpp: text, its metrics, outlines and glyph runs;
//  - pictures_fills.cpp: pictures, pixels and the flood fill;
//  - stroke_runs.h/.cpp: the runs of strokes for a printer's page and the
//    curves they take;
//  - direct2d_canvas.cpp: the whole Direct2DCanvas.

#include "platform/tcolor.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <QRectF>
#include <QRegion>
#include <QPainterPath>
#include <QString>

#include <array>
#include <functional>
#include <QTransform>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>


namespace platform {

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
// What GetPixel answers for a point outside the surface.
constexpr TColor CLR_INVALID = 0xFFFFFFFF;

enum TPenMode { pmCopy, pmXor, pmNotXor };
enum TPenStyle { psSolid, psDash, psDot, psClear };
enum TBrushStyle { bsSolid, bsClear, bsLinearGradient, bsPattern, bsTexture };
// How a texture brush repeats its picture: side by side, or every second
// copy mirrored across, down, or both.
enum TWrapMode { wmTile, wmTileFlipX, wmTileFlipY, wmTileFlipXY };
enum TFillStyle { fsSurface, fsBorder };
// How StretchDraw combines a picture with the surface: copied, or ANDed with
// what is there (white leaves the surface unchanged, every colour darkens it).
enum TCopyMode { cmSrcCopy, cmSrcAnd };
// The antialias modes of a Direct2D pass.
enum TAntialiasMode { amPerPrimitive, amAliased };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
    bool operator==(const TPen&) const = default;
};

// One colour of a gradient: where it lies between the start (0) and the end
// (1), and the colour as 0xAARRGGBB.
struct TGradientStop {
    double Position = 0;
    QRgb Argb = 0xFF000000;
    bool operator==(const TGradientStop&) const = default;
};

struct TBrush {
    TBrush() = default;
    TBrush(TColor color, TBrushStyle style) : Color(color), Style(style) {}

    TColor Color = clWhite; // bsSolid
    TBrushStyle Style = bsSolid;
    // bsLinearGradient: the colours change along the line from
    // GradientStart to GradientEnd (drawing coordinates) and stay constant
    // across it and beyond its ends; Opacity scales every stop's alpha.
    QPointF GradientStart, GradientEnd;
    std::vector<TGradientStop> Stops;
    double Opacity = 1;
    // bsPattern: 8 rows of 8 pixels (bit 7 the leftmost), Fore where a bit
    // is set and Back where it is clear (0xAARRGGBB), repeated from Origin.
    std::array<std::uint8_t, 8> Pattern{};
    QRgb Fore = 0xFF000000, Back = 0xFFFFFFFF;
    // bsTexture: the picture at its own size, repeated from Origin as Wrap
    // says.
    std::shared_ptr<const QImage> Texture;
    TWrapMode Wrap = wmTile;
    // bsPattern and bsTexture: the surface pixels one pixel of the cell or
    // the picture covers across and down (a printer page shows the screen's
    // pattern at the size it has on the screen), and the surface point the
    // repetition starts from (a picture composed for a part of a surface
    // starts it at the surface's origin).
    double ScaleX = 1, ScaleY = 1;
    QPointF Origin;
    bool operator==(const TBrush&) const = default;
};

// A font as a logical font describes it.
struct TFont {
    QString Name;          // face name
    int Height = -11;      // pixels; negative: character height, positive: cell height, 0: default
    int Width = 0;         // average character width in pixels; 0: the face's own proportions
    int Escapement = 0;    // angle of the base line, tenths of a degree counter-clockwise (GDI only)
    int Weight = 400;      // 100 .. 900; 0 counts as 400
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    TColor Color = clBlack;
    bool operator==(const TFont&) const = default;
};

class Direct2DCanvas;
struct CanvasFigure;
class TextLayoutCache;

class GdiCanvas {
public:
    GdiCanvas();
    // Starts painting on `device` at once (see begin).
    explicit GdiCanvas(QPaintDevice* device);
    ~GdiCanvas();
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    // Opens the painter on `device` (ending the one before). A QImage should be
    // Format_RGB32; other formats draw through Qt alone. Returns false when Qt
    // cannot paint on the device; the canvas then draws nothing.
    bool begin(QPaintDevice* device);
    // Ends the painter; needed before the device is resized or destroyed.
    void end();
    bool isActive() const;
    // Whether XOR and NOT-XOR combine exactly with what the surface holds:
    // on a 32-bit image, yes; a printer page or a vector picture has no
    // raster operations.
    bool HasRasterOps() const { return bits_ != nullptr; }
    QPaintDevice* device() const { return device_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Drawing tools. They take effect at the next drawing call.
    TPen Pen;
    TBrush Brush;
    TFont Font;
    TCopyMode CopyMode = cmSrcCopy;

    // Called at the first drawing on the surface after it was set or armed
    // again, so that whoever shows the surface learns it changed; once per
    // showing, not once per primitive. Beginning on another device keeps it.
    void SetOnDrawn(std::function<void()> onDrawn);
    // The surface was shown: the next drawing calls the hook again.
    void ArmOnDrawn() { drawnTold_ = false; }
    // How many drawing calls have reached the surface so far: a caller that
    // compares it before and after a piece of work learns whether anything
    // of it was drawn.
    std::uint64_t Drawings() const { return drawings_; }

    // Restricts every later drawing to the region (a redraw clips to the
    // area it repaints, so XOR drawings outside it survive).
    void SetClipRegion(const QRegion& region);
    void ResetClip();
    bool HasClip() const { return clipOn_; }
    const QRegion& ClipRegion() const { return clip_; }

    QPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
    // Draws from the current position to (x, y) without the pixel at (x, y),
    // and makes (x, y) the current position. A pen wider than one pixel
    // leaves a round dot of its width where the stroke has no length.
    void LineTo(int x, int y);
    // Connected segments through the points; the last point's pixel is left
    // out. The current position does not change.
    void Polyline(const QPolygon& points);
    // A closed polygon filled with the brush (alternate filling) and
    // outlined with the pen.
    void Polygon(const QPolygon& points);
    // Closed polygons filled as one area with the brush, by the alternate
    // rule or by the winding rule (where overlapping polygons running the
    // same way stay filled), each outlined with the pen.
    void PolyPolygon(const std::vector<QPolygon>& polygons, bool winding);
    // Outline with the pen and inside with the brush, covering x1 .. x2 - 1
    // and y1 .. y2 - 1. Without a pen (psClear) the filled area is one pixel
    // smaller in both directions.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Fills x1 .. x2 - 1, y1 .. y2 - 1 with the brush; no pen, no pen mode.
    void FillRect(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in the rectangle, as Rectangle.
    void Ellipse(int x1, int y1, int x2, int y2);
    // Part of the ellipse in the box (x1, y1)-(x2, y2), counter-clockwise
    // from the ray through (x3, y3) to the ray through (x4, y4); the same rays
    // give the whole ellipse. Arc draws the curve, Pie adds the two radii and
    // fills the wedge.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // A rectangle with corners rounded by ellipses of width x3 and height y3.
    void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    // Writes the text with its cell's top left corner at (x, y), turned by
    // Font.Escapement about that point, in Font.Color; the pen mode does not
    // apply to text. On an image and on a PDF page a string met before goes
    // as the glyphs it was shaped into then (SetTextCacheEnabled).
    void TextOut(int x, int y, const QString& text);
    // The same with `shear` (device pixels to device pixels, a text's slant:
    // platform::TextSlantShear) put over the letters once they are placed;
    // the identity writes exactly what TextOut(x, y, text) writes.
    void TextOut(int x, int y, const QString& text, const QTransform& shear);
    // The ascent, descent and advance in pixels of `text` written in Font,
    // along its base line (before Escapement turns it).
    void TextMetrics(const QString& text, double& ascent, double& descent, double& advance);
    // The outline TextOut(x, y, text) would fill, in device pixels (y
    // downward): the same face, size, width stretch and escapement. Nothing
    // is drawn; no surface is needed.
    QPainterPath TextOutPath(int x, int y, const QString& text) const;
    // Stretches the picture onto x1 .. x2 - 1, y1 .. y2 - 1 (a reversed
    // rectangle mirrors it), combined by CopyMode.
    void StretchDraw(int x1, int y1, int x2, int y2, const QImage& image);
    // Stretches the picture onto the parallelogram whose top left, top
    // right and bottom left corners land on a, b and c (the fourth on
    // b + c - a), turned, mirrored or sheared as they say, combined by
    // CopyMode. With b level with a and c straight below it, this is
    // StretchDraw(a.x, a.y, b.x, c.y).
    void PlgDraw(QPoint a, QPoint b, QPoint c, const QImage& image);

    // Pixels. GetPixel answers CLR_INVALID outside the surface or on a
    // device that is no image; SetPixel outside does nothing, and on another
    // device (a printer page) paints one device pixel.
    TColor GetPixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);
    // Fills with the brush from (x, y): fsSurface the area of pixels of
    // `color` connected to it, fsBorder the area bounded by `color`.
    void FloodFill(int x, int y, TColor color, TFillStyle style);

    // Fonts, their metrics and the glyphs of the strings written are kept
    // between drawings (text_layout_cache.h), on by default; off, every
    // string is measured and shaped anew. The pixels are the same either way.
    void SetTextCacheEnabled(bool on);
    // Writes through the text cache of `owner` (made if it has none), as a
    // scratch canvas drawing for `owner` should.
    void ShareTextCacheWith(GdiCanvas& owner);

    // A Direct2D pass writes its aliased, untransformed, solid one-pixel
    // lines and open polylines between whole pixels of the surface straight
    // into the image, on by default; off, they go through the painter. The
    // pixels are the same either way.
    void SetDirectLinesEnabled(bool on) { directLines_ = on; }

    // An XOR ellipse, wide line or wide pen's dot met before with the same
    // tools is laid from the pixels its first drawing left, on by default;
    // off, every one is drawn by Qt again. The pixels are the same either way.
    void SetXorStampsEnabled(bool on) { xorStamps_ = on; }
    bool XorStampsEnabled() const { return xorStamps_; }

    // On a device without raster operations (a printer page), lines, curves
    // and pen dots drawn one after the other with the same tools, and pixels set
    // in their colour, reach the device together as one path when anything
    // else is drawn, the clip changes, the painter ends or Flush is called:
    // the page then holds the pen's set-up once a run rather than once a
    // stroke. Off by default; what the page shows is the same either way.
    void SetStrokeRunsEnabled(bool on);
    void Flush();

    // Whether curves reach the surface as curves (ArcCurve): on a printer's
    // page. Elsewhere (the screen, a picture, a metafile) they are drawn as
    // straight pieces fine enough for the surface.
    bool TakesCurves() const;
    // The elliptic arc c + u cos t + v sin t for t from t0 to t1 (radians,
    // either way; a whole turn or more the closed ellipse), given in device
    // pixels as they stand, not cut to whole ones, stroked with the pen. On
    // a printer's page: cubic pieces of at most a quarter turn, each within
    // 0.02 pixels of the true curve, their points then cut toward zero to
    // whole pixels as every printed point is, joining the run of the pen. With
    // `dashes` (lengths along the curve in device pixels: dash, gap, dash,
    // gap...) the pen dashes it from t0 on as the page's own pattern, a
    // dash of no length a dot of a wider pen.
    void ArcCurve(QPointF c, QPointF u, QPointF v, double t0, double t1,
                  const std::vector<double>& dashes = {});

private:
    friend class Direct2DCanvas;
    struct Ctx;
    struct Painted;
    struct XorStamps;
    // A figure given by whole device pixels (up to three points), whose XOR
    // drawing is kept and laid again wherever the same figure is drawn with
    // the same tools.
    struct StampShape {
        std::uint8_t kind = 0;
        std::uint8_t points = 0;
        int xy[6]{};
    };

    // The set-up of a GDI call with the tools as they stand, kept while they
    // stay the same (valid until the next call with the same `withBrush`).
    const Ctx& gdiCtx(bool withBrush) const;
    void applyQt(QPainter& p, const Ctx& ctx, QPoint offset);
    const QPen& qtPen(const TPen& pen, bool d2d) const;
    const QBrush& qtBrush(TColor color) const;
    // The Qt brush of Brush for the drawing call (a GDI+ kind is made once
    // while it stays the same).
    const QBrush& qtFillBrush(const TBrush& brush) const;
    // Runs `draw` with the painter set up for ctx; an XOR drawing is made
    // once on a scratch image and combined with the surface in one step, so
    // no pixel is combined twice.
    // A `shape` lets an XOR drawing of a figure met before be laid from what
    // its first drawing left on the scratch image, pixel for pixel the same.
    template <class F>
    void paint(const Ctx& ctx, QRectF deviceBounds, F&& draw, const StampShape* shape = nullptr);
    template <class F>
    void paintScratch(const Ctx& ctx, const QRect& area, F&& draw);
    void xorScratch(const QRect& area);
    void paintOutline(const Ctx& ctx, QPolygonF figure, bool closed);
    bool rasterLine(const TPen& pen, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                    std::int64_t y2, std::int64_t& patternPos);
    bool canRasterize(const TPen& pen) const;
    bool solidLineInside(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) const;
    // The clip rectangles of the bands that reach rows top..bottom: they come
    // in bands from top to bottom, as a region lists them, so a drawing there
    // need not look at the others.
    std::pair<const QRect*, const QRect*> clipBands(std::int64_t top, std::int64_t bottom) const;
    void stepSolidLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                       std::uint32_t color, bool xorMode);
    void strokeLineF(const Ctx& ctx, QPointF a, QPointF b);
    // The run of strokes, curves and pixels waiting for the device
    // (stroke_runs.h), and the run a stroke in `ctx` or a pixel in `color`
    // joins (a run of another set-up or colour is sent first).
    struct StrokeRun;
    static QRectF BoundsOf(const QPolygon& points);
    bool runsOn() const { return strokeRuns_ && !bits_ && painter_; }
    // Whether a stroke in `ctx` may go into the run (of its set-up, the one
    // test for every kind of stroke; a curve may be dashed by its pen).
    bool joinsRun(const Ctx& ctx, bool dashedCurve = false) const;
    StrokeRun& runFor(const Ctx* ctx, QRgb color);
    void flushRun();
    // Lays a figure as one of the last laid (StampShape kind, a line's run
    // or an ellipse box's size, from its first point) when it is that
    // figure again with the same tools; false leaves it to be drawn.
    bool layAgain(std::uint8_t kind, int dx, int dy, QPoint first);
    void drawTextAt(const Ctx& ctx, const TFont& font, double x, double y, const QString& text,
                    const QTransform& userTransform, bool gdi,
                    const QTransform& shear = QTransform());
    void stretch(const Ctx& ctx, QRectF target, const QImage& image, const QTransform& xf,
                 bool smooth, bool andMode);
    QRectF safeRect(double penWidth) const;
    void updateClipRects();
    QImage* image() const;
    void drawn()
    {
        ++drawings_;
        if (!drawnTold_ && onDrawn_) {
            drawnTold_ = true;
            onDrawn_();
        }
    }

    QPaintDevice* device_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    uchar* bits_ = nullptr;         // pixels of an image surface, as the painter sees them
    qsizetype bytesPerLine_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool clipOn_ = false;
    QRegion clip_;
    std::vector<QRect> clipRects_;  // the surface, or the clip region's rectangles
    QPoint penPos_;
    QImage scratch_;                // reused by XOR drawings
    std::unique_ptr<XorStamps> stamps_;
    struct KeptGdiCtx;
    mutable std::unique_ptr<KeptGdiCtx> keptGdi_;
    std::function<void()> onDrawn_;
    bool drawnTold_ = false;
    std::uint64_t drawings_ = 0;

    // What the painter was last set up for, so unchanged state is not set
    // again; and the Qt pen and brush of the last tools seen.
    std::unique_ptr<Ctx> applied_;
    std::uint64_t appliedStamp_ = 0; // the kept set-up applied_ came from, or 0
    struct PenCache {
        bool valid = false;
        TPen key;
        QPen pen;
    };
    mutable PenCache gdiPen_, d2dPen_;
    // The surface's bits of the last solid pen's colour and whether they
    // combine with the surface (XOR, NOT-XOR) or replace it.
    struct SolidPenBits {
        bool valid = false;
        TColor color = 0;
        TPenMode mode = pmCopy;
        std::uint32_t bits = 0;
        bool combine = false;
    } solidPen_;
    mutable bool brushValid_ = false;
    mutable TColor brushKey_ = 0;
    mutable QBrush brush_;
    mutable bool fillBrushValid_ = false;
    mutable TBrush fillBrushKey_;
    mutable QBrush fillBrush_;

    bool textCacheOn_ = true;
    std::shared_ptr<TextLayoutCache> textCache_;
    bool directLines_ = true;
    bool xorStamps_ = true;
    bool strokeRuns_ = false;
    std::unique_ptr<StrokeRun> run_;
};

// A Direct2D drawing pass over a GdiCanvas, created over the canvas's whole
// surface. Draws only between BeginDraw and EndDraw; the destructor ends an
// open pass. Pen.Mode pmXor (copied from the GDI canvas) draws XOR, aliased.
class Direct2DCanvas {
public:
    // Whether the platform offers the Direct2D canvas: always, here.
    static bool Supported() { return true; }

    explicit Direct2DCanvas(GdiCanvas& canvas);
    ~Direct2DCanvas();
    Direct2DCanvas(const Direct2DCanvas&) = delete;
    Direct2DCanvas& operator=(const Direct2DCanvas&) = delete;

    void BeginDraw();
    void EndDraw();
    bool isDrawing() const { return drawing_; }

    TPen Pen;
    TBrush Brush;
    TFont Font;
    TAntialiasMode AntialiasMode = amPerPrimitive;

    // The render target's 3x2 matrix (m11, m12, m21, m22, dx, dy), applied to
    // everything drawn afterwards.
    void SetTransform(const QTransform& transform);
    const QTransform& GetTransform() const { return transform_; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(const QPolygon& points);
    void Polygon(const QPolygon& points);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, const QString& text);
    void StretchDraw(int x1, int y1, int x2, int y2, const QImage& image);

    void DrawLine(QPointF p0, QPointF p1);
    void DrawRectangle(const QRectF& rect);
    void FillRectangle(const QRectF& rect);
    void DrawEllipse(QPointF center, double radiusX, double radiusY);
    void FillEllipse(QPointF center, double radiusX, double radiusY);
    // A geometry of straight pieces: stroked open or closed, or filled.
    void DrawGeometry(const QPolygonF& points, bool closed);
    void FillGeometry(const QPolygonF& points);

private:
    struct KeptCtx;
    const GdiCanvas::Ctx& ctx(bool withPen, bool withBrush);
    GdiCanvas::Ctx buildCtx(bool withPen, bool withBrush) const;
    template <class F>
    void figure(const CanvasFigure& userFigure, bool withPen, bool withBrush, F&& native);
    template <class F>
    bool nearFigure(const QRectF& bounds, bool withPen, bool withBrush, F&& native);
    void ellipse(QPointF c, double rx, double ry, bool withPen, bool withBrush);
    bool directPieces(const QPointF* points, qsizetype count);

    GdiCanvas& canvas_;
    QTransform transform_;
    std::uint64_t transformSet_ = 0; // counts SetTransform calls
    std::unique_ptr<std::array<KeptCtx, 4>> kept_;
    QPoint penPos_;
    bool drawing_ = false;
};

} // namespace platform
