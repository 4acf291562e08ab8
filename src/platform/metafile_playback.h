#pragma once
// The state a metafile's records act on while it plays: the device context
// (tools, colours, modes, mapping, current position), its saved copies, the
// object table and the path being recorded; and the drawing of shapes given
// in the metafile's logical units onto a GdiCanvas.

#include "platform/gdi_canvas.h"

#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::metafile {

// Pen styles, brush styles and the rest as the records store them.
enum : std::uint32_t {
    PenSolid = 0, PenDash = 1, PenDot = 2, PenDashDot = 3, PenDashDotDot = 4, PenNull = 5,
    PenInsideFrame = 6, PenUserStyle = 7, PenAlternate = 8,
};
enum : std::uint32_t { BrushSolid = 0, BrushNull = 1, BrushHatched = 2, BrushPattern = 3 };
enum : std::uint32_t {
    MapText = 1, MapLoMetric = 2, MapHiMetric = 3, MapLoEnglish = 4, MapHiEnglish = 5,
    MapTwips = 6, MapIsotropic = 7, MapAnisotropic = 8,
};
enum : std::uint32_t {
    AlignUpdateCp = 1, AlignRight = 2, AlignCenter = 6, AlignBottom = 8, AlignBaseline = 24,
};
// Raster operations of the bitmap records that are told apart.
enum : std::uint32_t {
    RopSrcCopy = 0x00CC0020, RopSrcAnd = 0x008800C6, RopPatCopy = 0x00F00021,
    RopBlackness = 0x00000042, RopWhiteness = 0x00FF0062,
};

struct LogPen {
    std::uint32_t style = PenSolid;
    double width = 0; // logical units; 0 is one device pixel
    TColor color = clBlack;
    bool cosmetic = false; // one device pixel whatever the width
};

struct LogBrush {
    std::uint32_t style = BrushSolid;
    TColor color = clWhite;
    std::uint32_t hatch = 0; // horizontal, vertical, two diagonals, cross, diagonal cross
};

struct LogFont {
    double height = 0; // logical units; negative: character height
    double width = 0;
    int escapement = 0; // tenths of a degree
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QString face;
};

// One entry of the object table. Palettes, regions and the like occupy a
// slot so that the indices after them stay right, but change nothing.
struct GdiObject {
    enum Kind { Pen, Brush, Font, Other };
    Kind kind = Other;
    LogPen pen;
    LogBrush brush;
    LogFont font;
};

struct DcState {
    LogPen pen;
    LogBrush brush;
    LogFont font;
    TColor textColor = clBlack;
    TColor backColor = clWhite;
    bool opaqueBack = true;
    bool winding = false;
    bool xorPen = false;
    bool clockwise = false;
    std::uint32_t textAlign = 0;
    std::uint32_t mapMode = MapText;
    QPointF windowOrg{0, 0}, windowExt{1, 1};
    QPointF viewportOrg{0, 0}, viewportExt{1, 1};
    QTransform world;
    QPointF position{0, 0};
};

class Playback {
public:
    // A Windows metafile's window is stretched straight onto `target`
    // (device pixels, corners in the picture's order). An enhanced metafile
    // maps its logical units to its reference device's pixels and those
    // through `referenceToTarget`.
    static Playback ForWindows(GdiCanvas& canvas, const QRectF& target, int objectCount);
    static Playback ForEnhanced(GdiCanvas& canvas, const QTransform& referenceToTarget,
                                int objectCount, QPointF referencePixelsPerMm);

    DcState dc;

    // ---- Object table ----
    // A Windows metafile puts a new object in the lowest free slot.
    void addObject(const GdiObject& object);
    // An enhanced metafile names the slot.
    void storeObject(std::uint32_t index, const GdiObject& object);
    void selectObject(std::uint32_t index);
    void deleteObject(std::uint32_t index);
    // An enhanced metafile's stock objects (white brush ... DC pen).
    void selectStockObject(std::uint32_t stock);

    // ---- Saved states ----
    void saveDc();
    // Negative: that many states back; positive: the state of that number.
    void restoreDc(std::int32_t which);

    // ---- Mapping ----
    void setMapMode(std::uint32_t mode) { dc.mapMode = mode; }
    // Logical units to the canvas's device pixels.
    QTransform toDevice() const;

    // ---- Drawing, in logical units ----
    void moveTo(QPointF p);
    void lineTo(QPointF p);
    void polyline(const QPolygonF& points);
    // Lines from the current position through the points; moves it to the last.
    void polylineTo(const QPolygonF& points);
    // Cubic curves: 1 + 3n points, or 3n from the current position.
    void polyBezier(const QPolygonF& points, bool fromCurrent);
    void polygons(const std::vector<QPolygonF>& figures);
    void rectangle(const QRectF& box);
    void roundRect(const QRectF& box, QPointF corner);
    void ellipse(const QRectF& box);
    enum ArcKind { ArcOnly, ArcPie, ArcChord, ArcTo };
    void arc(ArcKind kind, const QRectF& box, QPointF start, QPointF end);
    void angleArc(QPointF centre, double radius, double startDegrees, double sweepDegrees);
    void setPixel(QPointF p, TColor color);
    // Writes the text at the reference point by the text alignment; an
    // opaque rectangle is filled with the back colour first.
    void text(QPointF reference, const QString& text, const std::optional<QRectF>& opaque);
    // Stretches a bitmap (possibly null) onto the logical rectangle with a
    // raster operation; without a bitmap the operation uses the brush only.
    void bitmap(const QRectF& target, const QImage& image, std::uint32_t rop);

    // ---- Paths ----
    void beginPath();
    void endPath() { recording_ = false; }
    void abortPath();
    void closeFigure();
    void fillPath() { finishPath(false, true); }
    void strokePath() { finishPath(true, false); }
    void strokeAndFillPath() { finishPath(true, true); }

private:
    Playback(GdiCanvas& canvas) : canvas_(canvas) {}

    struct Figure {
        QPolygonF points; // device pixels
        bool closed = false;
    };

    QTransform pageToReference() const;
    bool deviceBox(const QRectF& box, QRect& corners) const;
    bool usePen();
    bool useBrush();
    void useTools();
    // Outlines or fills in device pixels, or records them into the path.
    bool roomInPath(qsizetype points);
    void emitOpen(const QPolygonF& device);
    void emitClosed(const std::vector<QPolygonF>& device);
    QPolygonF arcPoints(const QRectF& box, QPointF start, QPointF end, bool& ok) const;
    void finishPath(bool stroke, bool fill);
    bool hatched() const { return dc.brush.style == BrushHatched && dc.brush.hatch <= 5; }
    // Fills the figures (device pixels) with the brush's hatch.
    void hatch(const std::vector<QPolygon>& figures);

    GdiCanvas& canvas_;
    bool enhanced_ = false;
    QRectF target_;                  // a Windows metafile's picture rectangle
    QTransform referenceToTarget_;   // an enhanced metafile's
    QPointF pixelsPerMm_{96 / 25.4, 96 / 25.4};
    std::vector<std::optional<GdiObject>> objects_;
    std::vector<DcState> saved_;
    bool recording_ = false;
    std::vector<Figure> path_;
    std::size_t pathPoints_ = 0;
};

} // namespace platform::metafile
