#pragma once
// The working state of one full redraw, shared by the redraw's own painters
// (lines, curves, points, frames and grid). One object lives for one call of
// TcadBox::Drawit; its buffers are reused from figure to figure, so painting
// a figure allocates nothing.

#include "canvas/canvas_host.h"
#include "model/rdata.h"
#include "platform/gdi_canvas.h"

#include <QElapsedTimer>
#include <QPolygon>

#include <cstdint>
#include <optional>
#include <vector>

class TcadBox;

namespace canvas::redraw {

class FullRedraw {
public:
    explicit FullRedraw(TcadBox& box);

    bool run(bool waku_han2);

    // ---- Conversion and tests ----
    int PixelX(double x) const;
    int PixelY(double y) const;
    bool InView(double x, double y) const;
    bool NearView(double x, double y) const;

    // ---- Painters of the current record ----
    bool ClipSen();
    void Sen();
    void Sen2d();
    void SenType2d(int x1, int y1, int x2, int y2, uint8_t t);
    void En();
    void En2d();
    void Arc2d(double start, double end);
    bool Circle2d();
    void Ten();
    void Ten2d();
    // The solid triangles in the view, filled, under every other figure:
    // the draw list leaves them out, as every command that walks it
    // expects.
    void Solids(bool direct2d);

    // ---- Frames, grid and command lines of the Direct2D path ----
    void PaperFrame2d();
    void Grid2d();
    void Sunposen2d();
    void PrintFrame2d();

    TcadBox& box;
    bool result = false;
    platform::Direct2DCanvas* d2 = nullptr; // the running draw cycle's canvas
    Rdata cur;                              // copy of the figure being painted
    uint8_t lineType = 0;
    int colourCode = 0;
    double clip[4] = {0, 0, 0, 0};

private:
    bool runDirect2D(bool waku_han2);
    bool runGdi(bool waku_han2);
    // Paints draw-list entries first .. last; false when the user stopped it.
    bool paintRecords(int first, int last, bool direct2d);
    void dispatch(bool direct2d);
    bool mouseStop();
    bool keyStop();
    void pictures();
    template <class Body>
    void cycle(bool pictureAfter, Body&& body);

    double scale_ = 0; // mm x zoom: pixels per world millimetre
    // Arc work, reused from curve to curve.
    std::vector<double> ax_, ay_;
    std::vector<char> near_;
    QPolygon poly_;
};

// The point marker of the redraws on a Direct2D canvas: a ring or, zoomed
// in, a disc of a few screen millimetres, coloured by the colour code. With
// `viewTest`, only a point inside the view window is marked.
void PointMark2d(TcadBox& box, platform::Direct2DCanvas& d2, double x, double y, int code,
                 bool viewTest);

} // namespace canvas::redraw
