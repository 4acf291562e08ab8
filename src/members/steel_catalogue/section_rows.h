#pragma once
// The rows of the steel section catalogue, one struct per family, every
// column as the catalogue stores it (dimensions in mm, properties in cm
// units, unit weight Wg in kg/m). The tables themselves are generated
// (tests/members/generator/): each family's rows stand in its own header of
// tables/, in the order of their section numbers.

namespace members::steel_catalogue {

// Rolled H; Wn is stored for one size only and 0 elsewhere (Wg x 9.8).
struct RolledHRow {
    const char16_t* size;
    double H, B, tw, tf, r, A, Ax, Ay, Ix, Iy, Zx, Zy, ix, iy, ib, eta, Zpx, Zpy, Wg, Wn;
};

struct ISectionRow {
    const char16_t* size;
    double H, B, tw, tf, r1, r2, A, Ix, Iy, Zx, Zy, ix, iy, Wg;
};

struct TeeRow {
    const char16_t* size;
    double H, B, tw, tf, r, A, Ix, Iy, Zx, Zy, ix, iy, cx, cy, Wg;
};

// Square tubes, BCR and BCP (B equals H).
struct SquareTubeRow {
    const char16_t* size;
    double H, B, t, A, I, Z, i, Zp, Wg;
};

struct RectTubeRow {
    const char16_t* size;
    double H, B, t, A, Ix, Iy, Zx, Zy, ix, iy, Zpx, Zpy, Wg;
};

struct ChannelRow {
    const char16_t* size;
    double H, B, tw, tf, r1, r2, A, Ix, Iy, Zx, Zy, ix, iy, cx, cy, Wg;
};

struct PipeRow {
    const char16_t* size;
    double D, t, A, Wg, I, Z, i, Zp;
};

struct LippedChannelRow {
    const char16_t* size;
    double H, B, H2, t, Wg, A, Ix, Iy, Zx, Zy, ix, iy, cx, cy, sx, sy;
};

struct EqualAngleRow {
    const char16_t* size;
    double H, B, t, r1, r2, Wg, A, I, Iu, Iv, Z, i, iu, iv, cx, cy;
};

struct UnequalAngleRow {
    const char16_t* size;
    double H, B, t, r1, r2, Wg, A, Ix, Iy, Iu, Iv, Zx, Zy, ix, iy, iu, iv, cx, cy;
};

} // namespace members::steel_catalogue
