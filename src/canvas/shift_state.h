#pragma once
// The state of the modifier keys and mouse buttons that comes with every
// mouse and key event, as the commands test it.

#include <cstdint>

enum ShiftFlag : uint8_t {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6, // the second press of a double click
};

struct ShiftState {
    uint8_t bits = 0;

    constexpr ShiftState() = default;
    constexpr ShiftState(uint8_t b) : bits(b) {}
    constexpr bool has(ShiftFlag f) const { return (bits & f) != 0; }
    constexpr bool empty() const { return bits == 0; }
    // Exactly these flags and no other.
    constexpr bool is(uint8_t flags) const { return bits == flags; }
    friend constexpr bool operator==(ShiftState a, ShiftState b) { return a.bits == b.bits; }
};

// The mouse button of a press or release.
enum class MouseButton : uint8_t { Left, Right, Middle };
