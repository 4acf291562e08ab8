#pragma once
// What the text drawers draw on: the canvas's GDI surface or a Direct2D pass
// over it. The drawers compute where every bar, box, outline and run goes and
// hand it to a target; tests hand them a recording one.

#include "platform/gdi_canvas.h"
#include "platform/tcolor.h"

#include <QPolygon>
#include <QString>
#include <QTransform>

#include <optional>

class TcadBox;

namespace canvas {

// One run of letters as the target writes it. A GDI run is written with
// `font` at the pixel point `at` (top-left of the cell, turned about it by the
// escapement); a Direct2D run at (0, 0) under `transform`.
struct TextRunOut {
    QString text;
    platform::TFont font; // Name is the installed family; Color is the target's font colour
    QPoint at;
    bool direct2D = false;
    QTransform transform; // Direct2D: the render target's matrix while the run is written
    // The text's slant (platform::TextSlantShear), device pixels to device
    // pixels, over the run as placed; the identity for an upright text.
    QTransform shear;
};

class TextTarget {
public:
    virtual ~TextTarget() = default;
    virtual bool direct2D() const = 0;

    virtual void SetBrushClear() = 0;
    virtual void SetPenSolid() = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual TColor PenColor() const = 0;
    virtual void SetPenColor(TColor c) = 0;
    virtual TColor FontColor() const = 0;
    virtual void SetFontColor(TColor c) = 0;

    // A straight segment between world points in the current pen.
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    // Pixel rectangle and polyline in the current pen, clear brush.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Polyline(const QPolygon& points) = 0;
    // Writes one run of letters in the font colour.
    virtual void Run(const TextRunOut& run) = 0;
};

// The control's GDI canvas (or any GDI canvas) of `box`. The font the canvas
// had comes back when the target goes, its colour excepted; letters drawn
// while the pen mode is XOR are XORed too, so drawing a text twice takes it
// away again.
class GdiTextTarget : public TextTarget {
public:
    GdiTextTarget(TcadBox& box, platform::GdiCanvas& canvas);
    ~GdiTextTarget() override;
    bool direct2D() const override { return false; }
    void SetBrushClear() override;
    void SetPenSolid() override;
    void SetPenWidth(int width) override;
    TColor PenColor() const override;
    void SetPenColor(TColor c) override;
    TColor FontColor() const override;
    void SetFontColor(TColor c) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Polyline(const QPolygon& points) override;
    void Run(const TextRunOut& run) override;

private:
    TcadBox& box_;
    platform::GdiCanvas& canvas_;
    std::optional<platform::TFont> saved_; // the font before the first run
};

// A Direct2D pass over the control's canvas: no pen style of its own, the
// transform of each run set on the pass and taken back afterwards.
class Direct2DTextTarget : public TextTarget {
public:
    Direct2DTextTarget(TcadBox& box, platform::Direct2DCanvas& canvas);
    bool direct2D() const override { return true; }
    void SetBrushClear() override;
    void SetPenSolid() override;
    void SetPenWidth(int width) override;
    TColor PenColor() const override;
    void SetPenColor(TColor c) override;
    TColor FontColor() const override;
    void SetFontColor(TColor c) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Polyline(const QPolygon& points) override;
    void Run(const TextRunOut& run) override;

private:
    TcadBox& box_;
    platform::Direct2DCanvas& canvas_;
};

} // namespace canvas
