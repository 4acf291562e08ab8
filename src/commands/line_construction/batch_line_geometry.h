#pragma once
// The geometry of the batch line edits: Tcommand_a stretches or shortens
// many lines at once to one reference (a line, or a circle, arc or elliptic
// arc); Tcommand_b cuts many lines at once at two reference lines. In both a
// range line says which part of each line remains: the part it crosses.
//
// Use: create with the reference(s) and the range line, Add the lines, call
// keisan once, read the results, free. Lines sit at positions 1 to n of
// their arrays (position 0 is left empty), and every result keeps the typ,
// col, glp and lay of the line it comes from.
//
// The range line is lengthened by 100000 at both ends, so that it acts as
// an endless line through the user's two points. A range of one point (both
// ends within 1e-4) stands for a click on the side to keep: it becomes the
// parallel of the reference line through the point; with a circle or arc
// for reference, the ray from the centre through the point (lengthened
// beyond the point only), so the clicked line keeps the piece the click
// lies on.

#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <cstdint>
#include <vector>

// A bare segment without pen data.
using RSendata2 = TpointDblDbl;

// One line with its attributes, as taken from and given back to the store.
struct RLinedata {
    uint8_t typ = 0;
    uint8_t col = 0;
    uint8_t glp = 0;
    uint8_t lay = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

using TRRLinedata = std::vector<RLinedata>;

class Tcommand_a {
public:
    // create. _data is the reference: a line (ztyp 0) or a circle, arc or
    // elliptic arc (ztyp 3); a figure of another kind leaves every line as
    // it is. (_bx1, _by1)-(_bx2, _by2) is the range line.
    Tcommand_a(const Rdata& _data, double _bx1, double _by1, double _bx2, double _by2);

    // ---- Fields, in their established order ----
    std::vector<RSendata2> kizyunLine; // the reference: one segment, or 100 chords of the arc
    RSendata2 haniLine{};              // the range line as prepared
    TRRLinedata SinsikuMaeLine;        // the lines, at 1 to Fichi
    bool Sen_EnHan = false;            // the reference is not a line
    Rdata En_data;                     // the circle or arc reference
    int32_t Fichi = 0;                 // lines added
    TRRLinedata FSinsikuatoLine;       // one result per line, at 1 to Fichi

    // ---- Properties ----
    int32_t ichi() const { return Fichi; }
    const TRRLinedata& SinsikuatoLine() const { return FSinsikuatoLine; }

    // ---- Operations ----
    void Add(uint8_t _typ, uint8_t _col, uint8_t _glp, uint8_t _lay, double _x1, double _y1,
             double _x2, double _y2);
    // Forgets the lines and the results; reference and range stay.
    void clear();
    // One result per line, in order: the line cut or stretched to the
    // reference, or the line unchanged where the reference gives no answer
    // (parallel, missed, a circle the line's extension does not meet).
    void keisan();

private:
    RLinedata Stretched(const RLinedata& line) const;
    RLinedata StretchedToArc(const RLinedata& line) const;
};

class Tcommand_b {
public:
    // create: the first reference segment, the second, and the range line.
    Tcommand_b(double _ax1, double _ay1, double _ax2, double _ay2, double _a2x1, double _a2y1,
               double _a2x2, double _a2y2, double _bx1, double _by1, double _bx2, double _by2);

    // ---- Fields, in their established order ----
    RSendata2 kizyunLine{};      // first reference
    RSendata2 kizyunLine2{};     // second reference
    RSendata2 haniLine{};        // the range line as prepared
    TRRLinedata SinsikuMaeLine;  // the lines, at 1 to _ichi
    int32_t _ichi = 0;           // lines added
    int32_t Fkazu = 0;           // results
    TRRLinedata FSinsikuatoLine; // the results, at 1 to Fkazu

    // ---- Properties ----
    int32_t kazu() const { return Fkazu; }
    const TRRLinedata& SinsikuatoLine() const { return FSinsikuatoLine; }

    // ---- Operations ----
    void Add(uint8_t _typ, uint8_t _col, uint8_t _glp, uint8_t _lay, double _x1, double _y1,
             double _x2, double _y2);
    // Forgets the lines and the results (the count included, so that it
    // never names a result that is gone); references and range stay.
    void clear();
    // For each line meeting both references: the piece between them when
    // the range line crosses it, otherwise the pieces outside them (none,
    // one or two, each longer than 0.001). A line missing a reference comes
    // back unchanged.
    void keisan();
};
