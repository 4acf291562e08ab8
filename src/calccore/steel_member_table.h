#pragma once
// The member table of the steel checks: rolled H sections of three series
// and square tubes, each series ordered by size. Every row carries the
// properties of its own sizes, fillets and tube corners included, as the
// section catalogue lists them for the same section (the catalogue stands
// on this layer, so a test of the members layer compares the two row by
// row); the radius ii is the checks' own, a little below the catalogue's.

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
