#pragma once
// The one walk of the snaps over what is drawn near the cursor. Each snap
// gathers the store's candidates round the cursor (Point_kei) and offers its
// calculator those that pass the tests it chose for their kind; every snap
// of the family walks the drawing here and nowhere else.

#include "model/rdata.h"
#include "model/text_style.h"

#include <cstdint>
#include <span>

class THitzakei;
class Tdrawinp;

namespace snap {

// The calculator of one snap request, and how many candidates it was
// offered; the snaps hand it to the routines that offer candidates.
struct Candidates {
    THitzakei& hz;
    int n = 0;

    void operator()(const Rdata& r);
};

// Which lines of the drawing a snap offers.
enum class LineTest : uint8_t {
    None,
    Near,     // SegNearSquare, with its fallback for a tiny square
    Crossing, // SegCrossesRect against the square: no box test, no fallback
    Every,    // every line gathered, untested
};

// Which end points of a text's base line a snap offers.
enum class TextBaseTest : uint8_t {
    None,
    LineNear,      // both, when the base line is near (SegNearSquare without fallback)
    StartInSquare, // both, when the start lies in the closed square
};

// The tests of one snap. Circles, arcs and ellipses go by ArcHitTest2,
// points by their place in the closed square. A text offers, in this
// order: both ends of its top edge (MoziUeSen) when that edge is near
// (without fallback), its base-line points, and the centre of its box when
// that lies in the square.
struct NearFigureTests {
    LineTest lines = LineTest::Near;
    bool circles = true;
    bool points = true;
    bool textTop = false;
    TextBaseTest textBase = TextBaseTest::None;
    bool textCentre = false;
};

// Gathers the candidates of the square of half side a round (x, y) and
// offers `add` those that pass, in the order they were gathered. A text's
// top edge and centre need its style's height from `styles`: RangeError
// when the style is not there.
void AddNearFigures(Tdrawinp& store, double x, double y, double a, double bairitu,
                    const NearFigureTests& tests, std::span<const Rmoziretu2> styles,
                    Candidates& add);
// The second half of AddNearFigures: the candidates already gathered in the
// store's M_SakugaData, tested and offered.
void AddGatheredFigures(const Tdrawinp& store, double x, double y, double a,
                        const NearFigureTests& tests, std::span<const Rmoziretu2> styles,
                        Candidates& add);

// The end of the point snaps: with no candidate, or no characteristic point
// found, false; a point found within the aperture (not at the cursor
// itself) moves (x, y) and gives true, and so does a circle centre at any
// distance when `centreAnywhere`.
bool TakeSnapPoint(Candidates& c, double& x, double& y, double a, bool centreAnywhere);

} // namespace snap
