#pragma once
// The arc cutter: what remains of a circle, arc or ellipse when the span
// between two points is erased. The erased span always runs counter-
// clockwise from the direction of the first point to that of the second,
// seen from the centre (for an ellipse, between the parametric angles of
// those directions). The object only computes; one object serves one cut.

#include <cstdint>
#include <vector>

// A circle, arc or ellipse as the cutter takes and gives it.
struct REendata {
    uint8_t typ = 0, col = 0, glp = 0, lay = 0;
    double ex1 = 0, ey1 = 0; // centre
    double r = 0;            // radius along the figure's own x axis
    double henpei = 0;       // the other radius over r; 1 for a circle
    double kaisikaku = 0;    // start angle, degrees, counter-clockwise from the tilt
    double syurokaku = 0;    // end angle; equal angles: the whole figure
    double katamuki = 0;     // tilt, degrees
};
using TRREEndata = std::vector<REendata>;

class Tcommand_c {
public:
    // The two points and the form of the cut: 0 two points the user gave,
    // 1 two corners of a box round a click; any other form computes nothing.
    Tcommand_c(double _sit_x, double _sit_y, double _syu_x, double _syu_y, uint8_t _typ);

    // The figure to cut (a second call replaces the first).
    void Add(uint8_t _typ, uint8_t _col, uint8_t _glp, uint8_t _lay, double _ex1, double _ey1,
             double _r, double _henpei, double _kaisikaku, double _syurokaku, double _katamuki);

    // Fills the results: one arc (kazu 0) or two (kazu 1), each with the
    // figure's attributes, centre, radii and tilt and new angles.
    //  - form 0, a whole figure: one arc from the second point's direction
    //    to the first's;
    //  - form 0, an arc: two arcs (from the second point's direction to the
    //    arc's end, and from its start to the first point's direction) when
    //    the erased span is at most 180 degrees, otherwise the one arc
    //    between the points;
    //  - form 1: one arc for a whole figure, two arcs for an arc.
    // Two points in one direction erase nothing: form 0, and form 1 on a
    // whole figure, give the figure back unchanged.
    void keisan();

    // One step into [0, 360): below 0 gains 360, 360 or more loses 360.
    static double KakudoSeiki(double x);

    int32_t kazu() const { return Fkazu; }
    const TRREEndata& SinsikuatoEn() const { return FSinsikuatoEn; }

    // ---- Fields ----
    REendata MaeEn;                 // the figure to cut
    double sit_x = 0, sit_y = 0;    // the first point
    double syu_x = 0, syu_y = 0;    // the second point
    uint8_t Setu_Type = 0;          // the form of the cut
    int32_t Fkazu = 0;              // index of the last result
    TRREEndata FSinsikuatoEn;       // the results
};
