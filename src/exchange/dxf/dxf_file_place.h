#pragma once
// Where a drawing's paper millimetres lie in a DXF file: a coordinate goes
// out as (paper × scale + origin) / unit, a length as paper × scale / unit,
// as the writer writes them and the reader places a drawing from them. The
// reader takes, for each number it reads, the paper value the writer writes
// back as that number's text: so a drawing opened from a file this program
// wrote, and saved again, writes the same file, however far its origin lies
// from its figures and whatever its unit.

#include "model/document_settings.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace dxf {

// Whether `value` goes out as the text `file` goes out in: at once where
// they are the same number or neighbours (a neighbour lies within one and a
// half steps of the decimal `file` was read from, less than half a unit of
// its fifteenth digit, at least 5e-16 of it against a step of at most
// 2.2e-16), as most numbers of a file are; else by the digit's unit.
bool GoesOutAsByItsDigits(double value, double file);
inline bool GoesOutAs(double value, double file)
{
    if (value == file)
        return true;
    const auto bv = std::bit_cast<int64_t>(value), bf = std::bit_cast<int64_t>(file);
    if ((bv < 0) == (bf < 0) && (bv - bf == 1 || bf - bv == 1) && file != 0 && std::isfinite(value) &&
        std::isfinite(file))
        return true;
    return GoesOutAsByItsDigits(value, file);
}

struct FilePlace {
    double scale = 1, shiftX = 0, shiftY = 0;
    double x(double v) const { return at(v, shiftX); }
    double y(double v) const { return at(v, shiftY); }
    double length(double v) const { return v * scale; }
    // Taken as v × (scale / unit) + origin / unit, so that a coordinate
    // costs no division; at the program's own placement that is v × scale,
    // bit for bit, and no shift adds nothing: a coordinate of -0 stays -0.
    double at(double v, double shift) const { return shift == 0 ? v * scale : v * scale + shift; }

    enum class Axis { X, Y, Length };
    double out(double v, Axis a) const { return a == Axis::X ? x(v) : a == Axis::Y ? y(v) : length(v); }
    // The paper value, near `paper` (a few steps of its last digit), that
    // goes out on `axis` as the text `file` goes out in: `paper` itself
    // where that one does, or where none near it does.
    double paperFor(double paper, double file, Axis axis) const
    {
        return GoesOutAs(out(paper, axis), file) ? paper : paperNear(paper, file, axis);
    }
    double paperNear(double paper, double file, Axis axis) const;
};

// The value near `start` (a few steps of its last digit) that `out` takes
// to a number going out as `file` does: `start` itself where it does, or
// where none near it does.
template <class Out>
double ValueGoingOutAs(double start, double file, Out out)
{
    if (!std::isfinite(start) || GoesOutAs(out(start), file))
        return start;
    // The writer's product and sum round each value to a step of the
    // number they make: a value within a few steps of `start` writes the
    // file's number where any does.
    constexpr int kSteps = 8;
    double below = start, above = start;
    for (int i = 0; i < kSteps; ++i) {
        above = std::nextafter(above, HUGE_VAL);
        if (GoesOutAs(out(above), file))
            return above;
        below = std::nextafter(below, -HUGE_VAL);
        if (GoesOutAs(out(below), file))
            return below;
    }
    return start;
}

// The place of a drawing at the write group's scale K.
FilePlace PlaceOf(const DxfPlacement& p, double K);

// Whether two numbers go out as the same text, as the writer writes
// numbers (fifteen significant digits).
bool SameText(double a, double b);

} // namespace dxf
