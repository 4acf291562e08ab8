#pragma once
// The sections the user types the dimensions of (the typed-size entries of
// the section-property dialog): built-up H, box tube, circular pipe, solid
// rectangle and solid circle. Pure: dimensions in mm in, listing lines out.
//
//     const TypedListing h = BuiltUpHComputation({400, 200, 8, 13, 0});
//     if (h.listed) memo.setLines(h.lines);
//     else if (h.refusal) tell(h.refusal.message); // and go to box h.refusal.box

#include "members/steel_size_rules.h"

#include <QStringList>

#include <array>

namespace members::steel_catalogue {

// The typed row of the dialog's grid, columns 0 to 4, read as numbers (an
// empty or unreadable cell is 0).
using TypedSizes = std::array<double, 5>;

// The captions of the typed row's columns, as the grid's header row shows
// them, for each entry; the refusals name the boxes by them.
const SizeCaptions& BuiltUpHCaptions();
const SizeCaptions& BoxTubeCaptions();
const SizeCaptions& PipeCaptions();
const SizeCaptions& SolidRectangleCaptions();
const SizeCaptions& SolidCircleCaptions();

struct TypedListing {
    bool listed = false;      // false: the size is no section (see refusal)
    bool emptyRadius = false; // the built-up H dropped r: empty its cell
    QStringList lines;
    SizeRefusal refusal;      // why a size that is no section is not listed
};

// H, B, tw, tf, r, refused as the steel size rules say of an H whose web
// is optional; without a web (tw 0) the fillets go too.
TypedListing BuiltUpHComputation(const TypedSizes& typed);
// H, B, t, r (0: sharp corners), refused as the rules say of a box tube.
TypedListing BoxTubeComputation(const TypedSizes& typed);
// D, t, refused as the rules say of a pipe.
TypedListing PipeComputation(const TypedSizes& typed);
// H, B; a zero side lists zeros, a negative one is refused.
TypedListing SolidRectangleComputation(const TypedSizes& typed);
// D; a zero diameter lists zeros, a negative one is refused.
TypedListing SolidCircleComputation(const TypedSizes& typed);

} // namespace members::steel_catalogue
