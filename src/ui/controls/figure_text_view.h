#pragma once
// Ttextveiw: a figure of the command language (calc/figure_text.h) drawn
// one layer at a time, scaled to fit a pixel box and keeping its
// proportions. The pixels per millimetre come from the paint box's logical
// dpi when the figure is loaded.

#include "calc/figure_text.h"

class QPainter;
class QPaintDevice;

namespace ui {

class Ttextveiw {
public:
    // The built-in figure of the RC beam section, a world of ax1 × ay1 mm
    // for a box of _bx1 × _by1 pixels on `canvas`: false when a line of it
    // could not be read (the items before it stay).
    bool text_Set2(const QPaintDevice& canvas, double ax1, double ay1, double _bx1, double _by1);
    // The same from the command lines of a text file; false when it cannot
    // be read or a line is malformed.
    bool text_Set(const QString& Fnamae, const QPaintDevice& canvas, double ax1, double ay1,
                  double _bx1, double _by1);
    // The lines, points, circles and texts of layer `Mylay`, in this order.
    void Drawit(QPainter& painter, uint8_t Mylay, double _bx1, double _by1);
    // Back to the empty state.
    void turm();

    int ToPixel(double v) const;

    calc::FigureTextItems items;
    double pixelpermm = 0, _byel = 0;
    int Px1 = 0, Py1 = 0, bx1 = 0, by1 = 0;

private:
    void MakeLists(const QPaintDevice& canvas, double ax1, double ay1, double _bx1, double _by1);
    void FitScale();
    void DrawLines(QPainter& p, uint8_t lay) const;
    void DrawPoints(QPainter& p, uint8_t lay) const;
    void DrawArcs(QPainter& p, uint8_t lay) const;
    void DrawTexts(QPainter& p, uint8_t lay) const;
};

} // namespace ui
