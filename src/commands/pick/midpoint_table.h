#pragma once
// The rows by which the drag-menu point picks (the midpoint of two picked
// points, a line's midpoint or a circle's point) write their point into the
// command they interrupted: per saved command, its branches (the step of
// the command, the button of the click) and what each writes. The canvas
// then goes back to the command, whose own release handler finishes the
// step as after a click of its own.

#include "canvas/sbuttontype.h"
#include "kernel/geometry/points.h"

#include <cstdint>
#include <span>

class TcadBox;

namespace pick {

enum class StepTest : uint8_t {
    Any,
    SOff,     // S_Switch False
    SOn,      // S_Switch True
    FbOff,    // FB_Switch _off
    FbOn1,
    FbOn2,
    FbOffOrOn1,
    FbNotOff,
    FbOn1To3, // on1, on2 or on3
    FbOn2To4, // on2, on3 or on4
};

enum class ButtonTest : uint8_t { Either, L, R };

// What a branch writes, applied in the order of the bits.
enum Effect : uint64_t {
    RenSunpoRedraw = 1u << 0, // the dimension chain's preview goes first
    MidDstart = 1u << 1,      // the field moves halfway towards the picked point
    MidDold = 1u << 2,
    MidKold = 1u << 3,
    MidEold = 1u << 4,
    KoldIsPoint = 1u << 5,    // Kold := the picked point itself
    DoldIsDstart = 1u << 6,
    DoldIsKold = 1u << 7,
    SoldIsKold = 1u << 8,
    SoldIsDold = 1u << 9,
    ResetSu = 1u << 10,       // su_x, su_y := -9000
    ResetBoxSize = 1u << 11,  // Hb_x, Hb_y, su_x, su_y := 0.01
    ResetRadius = 1u << 12,   // HHEn_r := 0.01
    HalfCircle = 1u << 13,    // the half circle on the diameter Dstart-Kold
    ArcStart = 1u << 14,      // the arc's start direction from Dstart to Dold
    DoubleLineLock = 1u << 15,
    PrintFrame = 1u << 16,
    ToCopyFree = 1u << 17,    // the range command goes on as the free copy
    ToIdoFree = 1u << 18,     // ... as the free move
    // After the return to the command:
    TextPreview = 1u << 19,
    SSwitchOn = 1u << 20,
    SSwitchOff = 1u << 21,
    PSwitchOn = 1u << 22,
    PSwitchOff = 1u << 23,
    MMSwitchOff = 1u << 24,
    RenzokuOn = 1u << 25,
    RenzokuOff = 1u << 26,
    SButtonL = 1u << 27,
    MarkDstart = 1u << 28,
    // The rows of the point on a line or crossing:
    KoldIsHitten = 1ull << 29,   // Kold := the pressed point with its offset
    EoldIsHitten = 1ull << 30,
    SuFromHitten = 1ull << 31,   // su := Dhitten - Dstart
    BoxFromRelease = 1ull << 32, // the fixed box's corners about the release point
    SButtonR = 1ull << 33,
    Mark1Dstart = 1ull << 34,    // the marker of a point on a figure
    Mark1Kold = 1ull << 35,
    Mark1Dold = 1ull << 36,
};

struct Branch {
    StepTest step;
    ButtonTest button;
    uint64_t effects;
};

struct Row {
    std::span<const Sbuttontype> modes;
    std::span<const Branch> branches;
};

// The rows of the midpoint of two picked points; a command without a row
// is returned to with no point changed.
std::span<const Row> TwoPickRows();
// The rows in which a line's midpoint or a circle's point differs; the
// other commands use the two-pick rows.
std::span<const Row> GivenPointRows();
// The rows of the point on a line or crossing.
std::span<const Row> OnFigureRows();

// The row of `saved`, looked up first in `first` and then in `second`
// (either may be empty); null when neither has one.
const Row* FindRow(Sbuttontype saved, std::span<const Row> first, std::span<const Row> second);

// The double line's direction lock of P about O: free, 15-degree steps or
// axis and perpendicular (kaku15_han 0, 1, 2; other values count as 0),
// with the axis angle axisDeg.
Tpointdbl WsenDirectionLock(Tpointdbl O, Tpointdbl P, uint8_t kaku15_han, double axisDeg);

enum class Applied : uint8_t {
    Back,     // a branch fired: the canvas is back in the command
    Waiting,  // a branch waits for the other button: the pick goes on
    NoBranch, // the step has no branch: back, the release ignored
};

// Applies the row of the saved command FlgButonType with the point `hit`:
// a field F moves to (F + hit) / 2, or, with `given`, to hit itself.
// `release` is the point of the release, which some rows read.
Applied ApplyRow(TcadBox& box, std::span<const Row> first, std::span<const Row> second,
                 Tpointdbl hit, bool given, Tpointdbl release = {});

} // namespace pick
