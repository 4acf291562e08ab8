#pragma once
// A thumbnail surface that records what the renderer draws: the segments a
// MoveTo / LineTo pair draws (GDI leaves out the end pixel of each), the
// polylines, rectangles, ellipses, single pixels and letters, each with the
// pen colour it was drawn in.

#include "figures/thumbnail_surface.h"

#include <QLine>
#include <QPolygon>
#include <QRect>

#include <vector>

namespace thumbnail_test {

class RecordingSurface : public figures::ThumbnailSurface {
public:
    explicit RecordingSurface(bool d2d = false) : d2d_(d2d) {}

    struct Segment {
        QLine line;
        TColor colour;
    };
    std::vector<Segment> segments;
    std::vector<QPoint> moves; // every MoveTo
    std::vector<QPolygon> polylines;
    std::vector<QRect> rectangles; // corners as given (x1, y1) - (x2, y2)
    std::vector<QRect> ellipses;
    std::vector<QPoint> pixels;
    std::vector<figures::ThumbnailText> texts;
    bool penModeCopy = false;
    bool brushSolid = false;

    bool direct2D() const override { return d2d_; }
    void SetPenModeCopy() override { penModeCopy = true; }
    void SetPenSolid() override {}
    void SetPenWidth(int) override {}
    void SetPenColor(TColor c) override { pen_ = c; }
    TColor PenColor() const override { return pen_; }
    void SetBrushClear() override { brushSolid = false; }
    void SetBrushSolid(TColor) override { brushSolid = true; }
    void MoveTo(int x, int y) override
    {
        at_ = QPoint(x, y);
        moves.push_back(at_);
    }
    void LineTo(int x, int y) override
    {
        segments.push_back({QLine(at_, QPoint(x, y)), pen_});
        at_ = QPoint(x, y);
    }
    void Polyline(const QPolygon& points) override { polylines.push_back(points); }
    void Rectangle(int x1, int y1, int x2, int y2) override
    {
        rectangles.push_back(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    }
    void Ellipse(int x1, int y1, int x2, int y2) override
    {
        ellipses.push_back(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    }
    void SetPixel(int x, int y, TColor) override { pixels.push_back(QPoint(x, y)); }
    void Text(const figures::ThumbnailText& text) override { texts.push_back(text); }

    // Anything drawn at all.
    bool drew() const
    {
        return !segments.empty() || !polylines.empty() || !rectangles.empty() ||
               !ellipses.empty() || !pixels.empty() || !texts.empty();
    }
    void clear() { *this = RecordingSurface(d2d_); }

private:
    bool d2d_;
    TColor pen_ = 0;
    QPoint at_;
};

} // namespace thumbnail_test
