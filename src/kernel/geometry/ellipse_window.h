#pragma once
// An axis window seen in the frame of an ellipse scaled to the unit circle,
// where the sampled outline's chords are easy to bound: every chord between
// two sample points a step of t degrees apart lies in the ring between
// cos(t / 2) and 1 round the origin. A window clear of that ring meets no
// chord and holds no sample point, so the sampling can be spared.

#include <array>

#include "kernel/geometry/points.h"

// Off, the ellipse tests of the pick and of the snap (EllipseArcCrossesRect,
// snap::EllipseArcMeetsWindow) sample every chord in order, as before they
// set aside the windows clear of the ring: the tests compare the two.
inline bool EllipseRingShortcuts = true;

// Every chord lies inside the ellipse, so inside the circle of its larger
// radius: a window that stays clear of that circle meets no chord. The
// margin covers the rounding of the sample points.
bool WindowClearOfEllipseCircle(double cx, double cy, double rx, double ry, double wx1,
                                double wy1, double wx2, double wy2);

class EllipseUnitWindow {
public:
    // The window (wx1, wy1)-(wx2, wy2) for the ellipse of centre (cx, cy),
    // radii rx and ry, tilted by katamuki degrees; the sample points are
    // turned only when |katamuki| > turnAbove, and so is this frame.
    EllipseUnitWindow(double cx, double cy, double rx, double ry, double katamuki,
                      double turnAbove, double wx1, double wy1, double wx2, double wy2);

    // The whole window beyond the unit circle (the ellipse itself).
    bool outsideUnitCircle() const;

    // The whole window inside the ring's inner circle, for samples `step`
    // degrees apart.
    bool insideRing(double step) const;

    // Of the samples at s + i * step for i in [0, last], the one nearest the
    // window's centre in angle; 0 when the frame is not usable.
    int nearestSample(double s, double step, int last) const;

    // The samples at s + i * step (i in [0, last], degrees) that can matter
    // to the window: a chord between two neighbours lies in the angle their
    // directions make at the centre, so a sample inside the window or a
    // chord meeting it lies within the directions the window spans. Up to
    // four ranges of samples, each to be looked at with the chords between
    // its neighbours; every other sample and chord stays clear of the
    // window. Unknown (every sample to be looked at) when the window holds
    // the centre or comes near it, or the steps are not a usable size.
    struct SampleSpans {
        bool known = false;
        int count = 0;
        std::array<std::array<int, 2>, 4> span{}; // first and last sample
    };
    SampleSpans sampleSpans(double s, double step, int last) const;

private:
    // Whether the window holds the centre (the origin of this frame), and
    // the square of its distance from it.
    void centreSeen(bool& holds, double& nearest2) const;

    std::array<Tpointdbl, 4> c{};
    // Far above the rounding of the sample points and of this frame.
    double margin = 0;
    bool usable = false;
};

// Whether a sample of the spans meets the window (`point`, on each sample
// point) or a chord between neighbours of one span does (`chord`, on its
// two ends in order), `sample(i)` giving the point of sample i.
template <class Sample, class Point, class Chord>
bool AnyInSampleSpans(const EllipseUnitWindow::SampleSpans& spans, Sample sample, Point point,
                      Chord chord)
{
    for (int j = 0; j < spans.count; ++j) {
        const auto [first, last] = spans.span[static_cast<size_t>(j)];
        Tpointdbl prev = sample(first);
        if (point(prev))
            return true;
        for (int i = first + 1; i <= last; ++i) {
            const Tpointdbl p = sample(i);
            if (point(p) || chord(prev, p))
                return true;
            prev = p;
        }
    }
    return false;
}
