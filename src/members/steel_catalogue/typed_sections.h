#pragma once
// The sections the user types the dimensions of (the typed-size entries of
// the section-property dialog): built-up H, box tube, circular pipe, solid
// rectangle and solid circle. Pure: dimensions in mm in, listing lines out.
//
//     const TypedListing h = BuiltUpHComputation({400, 200, 8, 13, 0});
//     if (h.listed) memo.setLines(h.lines);

#include <QStringList>

#include <array>

namespace members::steel_catalogue {

// The typed row of the dialog's grid, columns 0 to 4, read as numbers (an
// empty or unreadable cell is 0).
using TypedSizes = std::array<double, 5>;

struct TypedListing {
    bool listed = false;      // false: the listing stays as it was
    bool emptyRadius = false; // the built-up H dropped r: empty its cell
    QStringList lines;
};

// H, B, tw, tf, r. Nothing for H, B or tf of 0; without a web (tw 0) the
// fillets go too.
TypedListing BuiltUpHComputation(const TypedSizes& typed);
// H, B, t, r (0: sharp corners). Nothing for H, B or t of 0 or less, or an
// r other than 0 outside t to half the smaller side.
TypedListing BoxTubeComputation(const TypedSizes& typed);
// D, t. Nothing for D or t of 0 or less, or 2t of D or more.
TypedListing PipeComputation(const TypedSizes& typed);
// H, B; a zero side lists zeros.
TypedListing SolidRectangleComputation(const TypedSizes& typed);
// D; a zero diameter lists zeros.
TypedListing SolidCircleComputation(const TypedSizes& typed);

} // namespace members::steel_catalogue
