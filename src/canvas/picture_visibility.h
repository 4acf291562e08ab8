#pragma once
// How the outline of a placed picture or a colour-fill region lies against
// the window being painted: outside (skip it), partly inside (paint it) or
// covering the whole window (paint the window's own rectangle instead). The
// window is the view for the screen, or the print frame turned by the print
// angle for printing. One object serves one painting pass.

#include "kernel/geometry/points.h"

#include <QPoint>

#include <cstdint>
#include <vector>

class TZukeiHaninaiobj {
public:
    // The window in world millimetres, the pixel size of the canvas painted,
    // and the turn of the window in degrees (its bounding box is kept).
    TZukeiHaninaiobj(double _left_x, double _left_y, double _Right_x, double _Right_y,
                     int32_t _cadbox_width, int32_t _cadbox_Height, double _kakudo);

    // Outline points in order; a closed outline repeats its first point.
    void Add(double _x, double _y);
    // Classifies the outline collected so far, whose bounding box the caller
    // passes: sets BetuSakuga and, when it covers the window, ZukeiPoints.
    void KeiSan(double _min_x, double _min_y, double _max_x, double _max_y);
    // Ready for the next figure; the window and pixel size stay.
    void cls();

    double Dleft_x = 0, Dleft_y = 0, DRight_x = 0, DRight_y = 0;
    int32_t Kazu = 0;
    int32_t cadbox_Width = 0, cadbox_Height = 0;
    std::vector<Tpointdbl> Dpoints;
    // -1 outside, 0 paint the figure, 1 the figure covers the whole window.
    int32_t BetuSakuga = 0;
    // With BetuSakuga 1: the canvas's four pixel corners.
    std::vector<QPoint> ZukeiPoints;
};
