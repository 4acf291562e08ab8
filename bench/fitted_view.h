#pragma once
// What the drawing benchmarks share: the view they draw on (an A0 sheet
// fitted to a buffer of w x h pixels, as a user sees a whole drawing) and the
// drawings they work on (random figures scattered over a sheet; short lines
// laid out in rows for the file benchmarks).

#include "canvas/tcadbox.h"
#include "model/rdata.h"
#include "model/tdrawinp.h"

#include <cstdint>
#include <random>

// The sheet of paper size `paper` fitted to a buffer of w x h pixels.
inline void FitSheet(TcadBox& b, int w, int h, int paper)
{
    b.Resize(w, h);
    b.FPapa_No = paper;
    const double sw = b.Fpapa[paper].w, sh = b.Fpapa[paper].h;
    b.Fbairitu = w / (b.mm * sw) * 0.98;
    b.left_x = -sw * 0.01;
    b.left_y = -sh * 0.05;
    b.Right_x = b.left_x + w / (b.mm * b.Fbairitu);
    b.Right_y = b.left_y + h / (b.mm * b.Fbairitu);
}

inline void FitA0(TcadBox& b, int w, int h) { FitSheet(b, w, h, 0); }

// A solid line of pen 1 from (x1, y1) to (x2, y2), on group and layer 0.
inline Rdata PlainLine(double x1, double y1, double x2, double y2)
{
    Rdata r;
    r.ztyp = DrSen;
    r.typ = 1;
    r.col = 1;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

// A plan of random figures over a w x h sheet: 70 % lines of up to `step` mm
// in each axis, 20 % circles (half of them arcs), 10 % points, in ten pens.
struct RandomFigures {
    double w = 1189, h = 841;
    double step = 20; // a line's end lies within +-step of its start
    double rad = 25;  // circles' radii from 1 to rad
    uint32_t seed = 20261217;
    bool randomArcs = false; // arcs at random angles, else from 30 to 120 degrees
    bool groupsAndLayers = false; // each figure on a random group and layer
};

inline void AddRandomFigures(Tdrawinp& s, int64_t n, const RandomFigures& o)
{
    std::mt19937 rng(o.seed);
    std::uniform_real_distribution<double> x(0, o.w), y(0, o.h), step(-o.step, o.step),
        rad(1, o.rad), ang(0, 360);
    std::uniform_int_distribution<int> pick(0, 99), pen(1, 10), group(0, 15), layer(0, 15);
    s.Fdata.reserve(s.Fdata.size() + size_t(n));
    for (int64_t i = 0; i < n; ++i) {
        Rdata r;
        r.col = uint8_t(pen(rng));
        r.typ = 1;
        if (o.groupsAndLayers) {
            r.glp = uint8_t(group(rng));
            r.lay = uint8_t(layer(rng));
        }
        const int k = pick(rng);
        if (k < 70) {
            r.ztyp = DrSen;
            r.x1 = x(rng);
            r.y1 = y(rng);
            r.x2 = r.x1 + step(rng);
            r.y2 = r.y1 + step(rng);
        } else if (k < 90) {
            r.ztyp = Dren;
            r.ex1 = x(rng);
            r.ey1 = y(rng);
            r.r = rad(rng);
            r.henpei = 1;
            if (o.randomArcs) {
                r.kaisikaku = k < 80 ? 0 : ang(rng);
                r.syurokaku = k < 80 ? 0 : ang(rng);
            } else {
                r.kaisikaku = k < 80 ? 0 : 30;
                r.syurokaku = k < 80 ? 0 : 120;
            }
        } else {
            r.ztyp = DrTen;
            r.tx1 = x(rng);
            r.ty1 = y(rng);
        }
        s.Fdata.push_back(r);
        // Counted as the store's own add counts, so that the layer tables
        // mark the groups and layers that hold figures.
        s.Kazu_purasu(r.glp, r.lay, KazuSen);
    }
}

// The i-th of the file benchmarks' lines: rows of 1000 lines `dx` apart,
// `dy` between rows, each `ax` by `ay` long, cycling through nine pens and
// every group and layer.
inline Rdata LatticeLine(int64_t i, double dx, double dy, double ax, double ay)
{
    Rdata r;
    r.ztyp = DrSen;
    r.typ = 1;
    r.col = static_cast<uint8_t>(i % 9 + 1);
    r.glp = static_cast<uint8_t>(i % 16);
    r.lay = static_cast<uint8_t>((i / 16) % 16);
    r.x1 = double(i % 1000) * dx;
    r.y1 = double(i / 1000) * dy;
    r.x2 = r.x1 + ax;
    r.y2 = r.y1 + ay;
    return r;
}
