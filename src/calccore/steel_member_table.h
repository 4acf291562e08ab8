#pragma once
// The member table of the steel checks: rolled H sections of three series
// and square tubes, each series ordered by size. It is the checks' own
// table; the section catalogue's values differ and are not used here.

#include <span>

namespace calccore {

struct SteelSection {
    double H, B;   // depth and width (mm)
    double t1, t2; // web and flange thickness (mm); a tube's wall in both
    double r;      // fillet radius (mm); 0 for tubes
    double A;      // area (cm²)
    double W;      // weight per metre (N/m)
    double Ix, Iy; // second moments (cm⁴)
    double ix, iy; // radii of gyration (cm)
    double Zx, Zy; // section moduli (cm³)
    double ii;     // radius of gyration for lateral buckling (cm); 0 for tubes
    double n;      // a further section value, carried to the caller
};

// Series 1 "細幅", 2 "中幅", 3 "広幅" (H sections), 4 "角型鋼管" (square
// tubes); an empty span for any other number.
std::span<const SteelSection> SteelSeries(int BuNo);

} // namespace calccore
