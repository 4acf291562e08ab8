#pragma once
// A turned print frame prints upright: every point of the drawing is turned
// back about the frame's first corner (the page origin) by the frame angle
// before it is mapped to the page, and every angle is reduced by it. Figures
// and placed pictures go through the same turn, so they stay together.

class TcadBox;

namespace canvas {

struct PrintFrameTurn {
    // The frame as it stands now (moved to the sheet being printed).
    // `allowed` false: a frame of sheets across and down, which is never
    // turned (its angle is kept at 0).
    explicit PrintFrameTurn(const TcadBox& box, bool allowed = true);

    void point(double& x, double& y) const;
    double angle(double a) const;

    bool on = false;
    double ox = 0, oy = 0, c = 1, s = 0, kakudo = 0;
};

} // namespace canvas
