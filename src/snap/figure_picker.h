#pragma once
// The figure picker: which one of the figures that passed a pick routine's
// own hit test the click means. The routine creates it at the cursor with an
// aperture, adds each candidate with its index in the figure list, asks once
// and reads the result. It chooses by distance only and never changes the
// store: it works on copies.

#include "model/rdata.h"

#include <cstdint>
#include <vector>

class THitSen {
public:
    // create: a picker at the cursor (_x, _y) with aperture _a.
    THitSen(double _x, double _y, double _a);

    // Appends a copy of the record and its figure index.
    void Add(const Rdata& _sakudata, int32_t _Pointbasyo);
    // The general pick over points, lines, circles, arcs, ellipses and texts:
    // the first point within the aperture; else the nearest line, circle or
    // text within the aperture (a lone circle or text at any distance), a
    // shorter line winning a tie between lines.
    void Senkeisancalc();
    // The lines-only pick: of lines lying on one straight line the longer
    // ones drop out; then the nearest line within 2.5 drawing units.
    void Sennomikeisancalc();

    bool Hitaru() const { return FHitaru; }
    const Rdata& HitKeka() const { return FHitKeka; }
    int32_t HitpointKeka() const { return FHitpointKeka; }

    // ---- State, in its established order (public for the tests) ----
    double x = 0, y = 0; // cursor
    double a = 0;        // aperture of the general pick
    int32_t s_Kazu = -1; // nothing reads it
    int32_t Z_Kazu = -1; // last candidate index
    std::vector<Rdata> ZaSakugaData;    // never filled
    std::vector<Rdata> HitZaData;       // the candidates
    std::vector<int32_t> Pointbasyo;    // never filled
    std::vector<int32_t> HitPointbasyo; // their figure indices

private:
    bool FHitaru = false;
    Rdata FHitKeka;
    int32_t FHitpointKeka = 0;

    void Take(size_t k);
};

namespace snap {

// The picker's distance from (x, y) to a figure: to a point; to the point of
// a circle, arc or ellipse on the ray from its centre through (x, y); to the
// infinite line of a line or of a text's base line. False for kinds it does
// not measure.
bool PickDistance(const Rdata& r, double x, double y, double& d);

} // namespace snap
