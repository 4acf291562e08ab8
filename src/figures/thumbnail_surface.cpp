/*
 * Forwards the renderer's pen, brush, line and letter calls to a GDI or a Direct2D canvas, so pen
 * and brush state lives in the canvas and not in the surface. Each adapter copies the canvas font
 * when built and writes it back when destroyed, because writing letters replaces it; pen and brush
 * changes made through the setters stay. The canvas is held by reference and must outlive the
 * surface. Letters are where the two differ: GDI places them by position and escapement, Direct2D
 * by a transform.
 */
#include "figures/thumbnail_surface.h"

namespace figures {

using platform::bsClear;
using platform::bsSolid;
using platform::pmCopy;
using platform::psSolid;

// ---- GDI ----

GdiThumbnailSurface::GdiThumbnailSurface(platform::GdiCanvas& canvas)
    : canvas_(canvas), savedFont_(canvas.Font)
{
}

GdiThumbnailSurface::~GdiThumbnailSurface() { canvas_.Font = savedFont_; }

void GdiThumbnailSurface::SetPenModeCopy() { canvas_.Pen.Mode = pmCopy; }
void GdiThumbnailSurface::SetPenSolid() { canvas_.Pen.Style = psSolid; }
void GdiThumbnailSurface::SetPenWidth(int width) { canvas_.Pen.Width = width; }
void GdiThumbnailSurface::SetPenColor(TColor c) { canvas_.Pen.Color = c; }
TColor GdiThumbnailSurface::PenColor() const { return canvas_.Pen.Color; }
void GdiThumbnailSurface::SetBrushClear() { canvas_.Brush.Style = bsClear; }

void GdiThumbnailSurface::SetBrushSolid(TColor c)
{
    canvas_.Brush.Style = bsSolid;
    canvas_.Brush.Color = c;
}

void GdiThumbnailSurface::MoveTo(int x, int y) { canvas_.MoveTo(x, y); }
void GdiThumbnailSurface::LineTo(int x, int y) { canvas_.LineTo(x, y); }
void GdiThumbnailSurface::Polyline(const QPolygon& points) { canvas_.Polyline(points); }

void GdiThumbnailSurface::Rectangle(int x1, int y1, int x2, int y2)
{
    canvas_.Rectangle(x1, y1, x2, y2);
}

void GdiThumbnailSurface::Ellipse(int x1, int y1, int x2, int y2)
{
    canvas_.Ellipse(x1, y1, x2, y2);
}

void GdiThumbnailSurface::SetPixel(int x, int y, TColor c) { canvas_.SetPixel(x, y, c); }

void GdiThumbnailSurface::Text(const ThumbnailText& text)
{
    // Letters go on a transparent background whatever brush the figures
    // left; the brush comes back afterwards.
    const platform::TBrush brush = canvas_.Brush;
    canvas_.Brush.Style = bsClear;
    // The letter's font stays on the canvas after this call; only the destructor brings the
    // earlier one back, which spares a restore per letter.
    canvas_.Font = text.font;
    canvas_.TextOut(text.at.x(), text.at.y(), text.text);
    canvas_.Brush = brush;
}

// ---- Direct2D ----

Direct2DThumbnailSurface::Direct2DThumbnailSurface(platform::Direct2DCanvas& canvas)
    : canvas_(canvas), savedFont_(canvas.Font)
{
}

Direct2DThumbnailSurface::~Direct2DThumbnailSurface() { canvas_.Font = savedFont_; }

void Direct2DThumbnailSurface::SetPenSolid() { canvas_.Pen.Style = psSolid; }
void Direct2DThumbnailSurface::SetPenWidth(int width) { canvas_.Pen.Width = width; }
void Direct2DThumbnailSurface::SetPenColor(TColor c) { canvas_.Pen.Color = c; }
TColor Direct2DThumbnailSurface::PenColor() const { return canvas_.Pen.Color; }
void Direct2DThumbnailSurface::SetBrushClear() { canvas_.Brush.Style = bsClear; }

void Direct2DThumbnailSurface::SetBrushSolid(TColor c)
{
    canvas_.Brush.Style = bsSolid;
    canvas_.Brush.Color = c;
}

void Direct2DThumbnailSurface::MoveTo(int x, int y) { canvas_.MoveTo(x, y); }
void Direct2DThumbnailSurface::LineTo(int x, int y) { canvas_.LineTo(x, y); }
void Direct2DThumbnailSurface::Polyline(const QPolygon& points) { canvas_.Polyline(points); }

void Direct2DThumbnailSurface::Rectangle(int x1, int y1, int x2, int y2)
{
    canvas_.Rectangle(x1, y1, x2, y2);
}

void Direct2DThumbnailSurface::Ellipse(int x1, int y1, int x2, int y2)
{
    canvas_.Ellipse(x1, y1, x2, y2);
}

void Direct2DThumbnailSurface::Text(const ThumbnailText& text)
{
    const platform::TBrush brush = canvas_.Brush;
    // Saved for each letter, because lines and ellipses that follow are in plain device pixels and
    // would otherwise be moved, turned and stretched with the letter.
    const QTransform before = canvas_.GetTransform();
    canvas_.Brush.Style = bsClear;
    canvas_.Font = text.font;
    canvas_.SetTransform(text.transform);
    // Written at the origin because the translation inside the transform already carries the
    // position; text.at is not read here, so a caller must build it into the transform.
    canvas_.TextOut(0, 0, text.text);
    canvas_.SetTransform(before);
    canvas_.Brush = brush;
}

} // namespace figures
