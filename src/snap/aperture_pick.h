#pragma once
// The figure a click means: the one walk of the click picks. A pick looks at
// the figures the view draws, in the draw list's order (which decides ties),
// tests each against the aperture square round the click by the rule of its
// kind, and lets the figure picker (THitSen) choose among those that pass.
// The picks differ only in the rules they choose here: the kinds they take,
// how they see texts, the layers, a test of their own (the erase filter, a
// text's band), the direction of the walk and the picker's choice.
//
// The rules of the kinds:
// - a line meets the square (SegNearSquare), or, where the square is too
//   small to be crossed (extreme zoom), passes within half its diagonal;
// - a circle, arc or ellipse passes ArcHitTest;
// - a point lies in the closed square;
// - a text, by its base line: that line meets the square (no small-square
//   rule), and the picker measures it as a line.
//
// A pick reads the store and changes nothing.

#include "model/rdata.h"

#include <cstdint>
#include <functional>
#include <optional>

class Tdrawinp;

namespace snap {

// The layers whose figures a pick sees, by their state in FRead_Check.
enum class PickLayers : uint8_t {
    Editable,  // 2
    Shown,     // 1 or 2
    NotHidden, // anything but 0
};

// How a pick sees a text.
enum class PickTexts : uint8_t {
    None,
    BaseLine, // as a line along its base line
    // As itself, wherever the pick's own test takes it (a band over its
    // base line, a frame): every drawn figure is then walked, since the
    // index of where the figures lie knows nothing of those shapes.
    OwnTest,
};

// The picker's choice among the figures that passed.
enum class PickChoice : uint8_t {
    Nearest,   // THitSen::Senkeisancalc
    LinesOnly, // THitSen::Sennomikeisancalc
};

struct PickRules {
    bool lines = false;
    bool circles = false; // circles, arcs and ellipses
    bool points = false;
    PickTexts texts = PickTexts::None;
    PickLayers layers = PickLayers::Editable;
    // The pick's own test of a figure of a kind it takes, besides the
    // square's; for texts with OwnTest the only test. Empty takes every one.
    std::function<bool(const Rdata&)> admit;
    // The draw list walked from its last entry: the later figure wins a tie.
    bool lastFirst = false;
    PickChoice choice = PickChoice::Nearest;
};

struct PickedFigure {
    Rdata copy;    // the picker's copy (a text by its base line: a line)
    int32_t index; // the figure's index in the figure list
};

// The figure the picker chose among the drawn figures that pass `rules` at
// (x, y) with aperture a (half the side of the square); nothing for an
// empty drawing or when none is chosen.
std::optional<PickedFigure> PickFigure(const Tdrawinp& store, double x, double y, double a,
                                       const PickRules& rules);

} // namespace snap
