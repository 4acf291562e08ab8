#include "canvas/text/text_target.h"

#include "canvas/tcadbox.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace canvas {

namespace {

// Letters XORed onto `dest`: the run is written on a black scratch picture
// the size of the area it can reach, and every pixel it touched is XORed with
// the font colour. The same text drawn again touches the same pixels, so it
// takes itself away.
template <class Write>
void XorLetters(platform::GdiCanvas& dest, QRectF reach, TColor color, Write&& write)
{
    // Cut in doubles first: a far run reaches past the integers, where the
    // whole pixels of the reach would wrap.
    const QRect surface(0, 0, dest.width(), dest.height());
    if (!std::isfinite(reach.left()) || !std::isfinite(reach.top()) ||
        !std::isfinite(reach.right()) || !std::isfinite(reach.bottom()))
        return;
    const QRect area = (reach & QRectF(surface)).toAlignedRect() & surface;
    if (area.isEmpty())
        return;
    QImage scratch(area.size(), QImage::Format_RGB32);
    scratch.fill(0xFF000000u);
    {
        platform::GdiCanvas sc(&scratch);
        sc.ShareTextCacheWith(dest);
        write(sc, QPoint(-area.left(), -area.top()));
        sc.end();
    }
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if ((line[x] & 0xFFFFFFu) == 0)
                continue;
            const int dx = area.left() + x, dy = area.top() + y;
            const TColor old = dest.GetPixel(dx, dy);
            if (old == platform::CLR_INVALID)
                continue;
            dest.SetPixel(dx, dy, (old ^ color) & 0xFFFFFFu);
        }
    }
}

// How far a run of letters can reach from its anchor, in its own units.
double RunReach(const TextRunOut& run)
{
    const double em = std::min(std::fabs(double(run.font.Height)), 1e6);
    const double w = std::min(std::fabs(double(run.font.Width)), 1e6);
    return (std::max(em, 2 * w) + 2) * (run.text.size() + 2);
}

} // namespace

// ---- GDI ----

GdiTextTarget::GdiTextTarget(TcadBox& box, platform::GdiCanvas& canvas)
    : box_(box), canvas_(canvas)
{
}

GdiTextTarget::~GdiTextTarget()
{
    // Only a run changes the font; a frame of lines leaves it as it was, and
    // a preview draws tens of thousands of frames.
    if (!saved_)
        return;
    const TColor c = canvas_.Font.Color;
    canvas_.Font = *saved_;
    canvas_.Font.Color = c;
}

void GdiTextTarget::SetBrushClear() { canvas_.Brush.Style = platform::bsClear; }
void GdiTextTarget::SetPenSolid() { canvas_.Pen.Style = platform::psSolid; }
void GdiTextTarget::SetPenWidth(int width) { canvas_.Pen.Width = width; }
TColor GdiTextTarget::PenColor() const { return canvas_.Pen.Color; }
void GdiTextTarget::SetPenColor(TColor c) { canvas_.Pen.Color = c; }
TColor GdiTextTarget::FontColor() const { return canvas_.Font.Color; }
void GdiTextTarget::SetFontColor(TColor c) { canvas_.Font.Color = c; }

void GdiTextTarget::Line(double x1, double y1, double x2, double y2)
{
    box_.SenTod(x1, y1, x2, y2, canvas_);
}

void GdiTextTarget::Rectangle(int x1, int y1, int x2, int y2) { canvas_.Rectangle(x1, y1, x2, y2); }
void GdiTextTarget::Polyline(const QPolygon& points) { canvas_.Polyline(points); }

void GdiTextTarget::Run(const TextRunOut& run)
{
    if (!saved_)
        saved_ = canvas_.Font;
    platform::TFont f = run.font;
    f.Color = canvas_.Font.Color;
    canvas_.Font = f;
    if (canvas_.Pen.Mode != platform::pmXor) {
        canvas_.TextOut(run.at.x(), run.at.y(), run.text, run.shear);
        return;
    }
    const double r = RunReach(run);
    const QRectF reach = run.shear.mapRect(QRectF(run.at.x() - r, run.at.y() - r, 2 * r, 2 * r));
    XorLetters(canvas_, reach, f.Color, [&](platform::GdiCanvas& sc, QPoint shift) {
        sc.Font = f;
        sc.Font.Color = platform::clWhite;
        sc.Brush.Style = platform::bsClear;
        // The slant's shear, made for the canvas, taken to the scratch
        // picture's pixels.
        const QTransform shear =
            run.shear.isIdentity()
                ? run.shear
                : QTransform::fromTranslate(-shift.x(), -shift.y()) * run.shear *
                      QTransform::fromTranslate(shift.x(), shift.y());
        sc.TextOut(run.at.x() + shift.x(), run.at.y() + shift.y(), run.text, shear);
    });
}

// ---- Direct2D ----

Direct2DTextTarget::Direct2DTextTarget(TcadBox& box, platform::Direct2DCanvas& canvas)
    : box_(box), canvas_(canvas)
{
}

void Direct2DTextTarget::SetBrushClear() { canvas_.Brush.Style = platform::bsClear; }
void Direct2DTextTarget::SetPenSolid() { canvas_.Pen.Style = platform::psSolid; }
void Direct2DTextTarget::SetPenWidth(int width) { canvas_.Pen.Width = width; }
TColor Direct2DTextTarget::PenColor() const { return canvas_.Pen.Color; }
void Direct2DTextTarget::SetPenColor(TColor c) { canvas_.Pen.Color = c; }
TColor Direct2DTextTarget::FontColor() const { return canvas_.Font.Color; }
void Direct2DTextTarget::SetFontColor(TColor c) { canvas_.Font.Color = c; }

void Direct2DTextTarget::Line(double x1, double y1, double x2, double y2)
{
    box_.SenTod2d(x1, y1, x2, y2, canvas_);
}

void Direct2DTextTarget::Rectangle(int x1, int y1, int x2, int y2)
{
    canvas_.Rectangle(x1, y1, x2, y2);
}

void Direct2DTextTarget::Polyline(const QPolygon& points) { canvas_.Polyline(points); }

void Direct2DTextTarget::Run(const TextRunOut& run)
{
    platform::TFont f = run.font;
    f.Color = canvas_.Font.Color;
    canvas_.Font = f;
    canvas_.Brush.Style = platform::bsClear;
    const QTransform before = canvas_.GetTransform();
    // The slant's shear over the run's own matrix; an upright run's matrix
    // as it came.
    const QTransform placed = run.shear.isIdentity() ? run.transform : run.transform * run.shear;
    if (canvas_.Pen.Mode != platform::pmXor) {
        canvas_.SetTransform(placed);
        canvas_.TextOut(0, 0, run.text);
        canvas_.SetTransform(before);
        return;
    }
    // The pass draws over the control's own canvas.
    const double r = RunReach(run);
    const QRectF reach = placed.mapRect(QRectF(-r, -r, 2 * r, 2 * r));
    XorLetters(box_.FCanvas, reach, f.Color, [&](platform::GdiCanvas& sc, QPoint shift) {
        platform::Direct2DCanvas pass(sc);
        pass.AntialiasMode = platform::amAliased;
        pass.Font = f;
        pass.Font.Color = platform::clWhite;
        pass.Brush.Style = platform::bsClear;
        pass.BeginDraw();
        pass.SetTransform(placed * QTransform::fromTranslate(shift.x(), shift.y()));
        pass.TextOut(0, 0, run.text);
        pass.EndDraw();
    });
}

} // namespace canvas
