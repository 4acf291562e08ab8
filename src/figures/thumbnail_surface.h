#pragma once
// What the thumbnail renderer draws on: a GDI canvas, or a Direct2D pass
// over one. The renderer computes every pixel segment, dot, ellipse and
// letter itself and hands it to a surface; tests hand it a recording one.
//
// The calls keep the semantics of the canvas they stand for: on GDI a LineTo
// leaves out its end pixel and rectangles and ellipses leave out their right
// and bottom edge; on Direct2D the same calls go to the pass's pen, brush
// and font.

#include "platform/gdi_canvas.h"
#include "platform/tcolor.h"

#include <QPoint>
#include <QPolygon>
#include <QString>
#include <QTransform>

namespace figures {

// One letter (or run of letters) as a surface writes it. On GDI `font` is
// used as it stands (escapement included) and the cell's top-left corner
// lies at `at`; on Direct2D the letters are written at (0, 0) under
// `transform`, and `at` is where the transform puts that point.
struct ThumbnailText {
    QString text;
    platform::TFont font; // Color is the colour of the letters
    QPoint at;
    QTransform transform;
};

class ThumbnailSurface {
public:
    virtual ~ThumbnailSurface() = default;
    virtual bool direct2D() const = 0;

    // The GDI passes draw in copy mode; Direct2D has no pen mode.
    virtual void SetPenModeCopy() = 0;
    virtual void SetPenSolid() = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual void SetPenColor(TColor c) = 0;
    virtual TColor PenColor() const = 0;
    virtual void SetBrushClear() = 0;
    virtual void SetBrushSolid(TColor c) = 0;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Polyline(const QPolygon& points) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // One pixel; only the GDI arc of a line type sets pixels.
    virtual void SetPixel(int x, int y, TColor c) = 0;
    // Letters on a transparent background.
    virtual void Text(const ThumbnailText& text) = 0;
};

// A GDI canvas. The font the canvas had comes back when the surface goes.
class GdiThumbnailSurface : public ThumbnailSurface {
public:
    explicit GdiThumbnailSurface(platform::GdiCanvas& canvas);
    ~GdiThumbnailSurface() override;
    bool direct2D() const override { return false; }
    void SetPenModeCopy() override;
    void SetPenSolid() override;
    void SetPenWidth(int width) override;
    void SetPenColor(TColor c) override;
    TColor PenColor() const override;
    void SetBrushClear() override;
    void SetBrushSolid(TColor c) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const QPolygon& points) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void SetPixel(int x, int y, TColor c) override;
    void Text(const ThumbnailText& text) override;

private:
    platform::GdiCanvas& canvas_;
    platform::TFont savedFont_;
};

// A Direct2D pass that has begun drawing. The transform of each letter is
// set on the pass and taken back afterwards.
class Direct2DThumbnailSurface : public ThumbnailSurface {
public:
    explicit Direct2DThumbnailSurface(platform::Direct2DCanvas& canvas);
    ~Direct2DThumbnailSurface() override;
    bool direct2D() const override { return true; }
    void SetPenModeCopy() override {}
    void SetPenSolid() override;
    void SetPenWidth(int width) override;
    void SetPenColor(TColor c) override;
    TColor PenColor() const override;
    void SetBrushClear() override;
    void SetBrushSolid(TColor c) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const QPolygon& points) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void SetPixel(int, int, TColor) override {}
    void Text(const ThumbnailText& text) override;

private:
    platform::Direct2DCanvas& canvas_;
    platform::TFont savedFont_;
};

} // namespace figures
