#pragma once
// Geometry models of the standard steel sections: the section properties of
// a size from its dimensions. The catalogue's tables were made from these
// models once (the generator in tests/members/), its listings compute their
// derived values with them, and its tests recompute every row with them.
//
// Every model takes the dimensions in mm and gives cm units: areas in cm2,
// second moments in cm4, moduli in cm3, radii, centroids and shear centres
// in cm. The arithmetic runs in extended precision; each named result is
// stored as a double.
//
//     const members::BuiltUpHValues h = members::BuiltUpHModel(150, 75, 5, 7, 8);
//     // h.A 17.85, h.Ix 666.4, ...

#include <vector>

namespace members {

// ---- Closed forms ----

// The H of rolled and built-up sections with the four fillets of radius r
// between web and flanges, (4 - pi) r^2 together, each with its own second
// moment. Ax is the web alone.
struct BuiltUpHValues {
    double A, Ix, Iy, Zx, Zy, Zpx, Zpy, ix, iy, ib, eta, Wg, Wn, Ax, Ay;
};
BuiltUpHValues BuiltUpHModel(double H, double B, double tw, double tf, double r);

// The values of an H that follow from its dimensions and its area and weak
// second moment: shear areas, lateral buckling and plastic moduli.
struct HDerivedValues {
    double Zpx, Zpy, ib, eta, Ax, Ay;
};
HDerivedValues HDerivedModel(double H, double B, double tw, double tf, double r, double A,
                             double Iy);

// A box tube of outer corner radius r (0: sharp corners) and inner radius
// r - t.
struct BoxTubeValues {
    double A, Ix, Iy, Zx, Zy, ix, iy, Zpx, Zpy, Wg, Wn;
};
BoxTubeValues BoxTubeModel(double H, double B, double t, double r);

// A circular pipe, an annulus.
struct PipeValues {
    double A, I, Z, i, Zp, Wg, Wn;
};
PipeValues PipeModel(double D, double t);

// ---- Sections integrated over their outline ----

struct OutlinePoint {
    double x, y;
};
// A corner of an outline and the radius that rounds it (0: sharp). A corner
// where the outline turns away from the material is a fillet that adds
// material; one where it turns towards it is a rounding that takes some.
struct OutlineCorner {
    double x, y, r;
};
// The outline with each rounded corner replaced by points on its arc.
std::vector<OutlinePoint> RoundedOutline(const std::vector<OutlineCorner>& corners);

// Area, centroid and second moments about the centroid of a closed outline
// (either orientation).
struct OutlineProperties {
    double A, xc, yc, Ixx, Iyy, Ixy;
};
OutlineProperties IntegrateOutline(const std::vector<OutlinePoint>& outline);

// The tee cut from an H: flange of width B and thickness tf, stem tw to the
// depth H, two root fillets r. cx: the centroid from the flange's face.
struct TeeValues {
    double A, Ix, Iy, Zx, Zy, ix, iy, cx;
};
TeeValues TeeModel(double H, double B, double tw, double tf, double r);

// An angle of legs H and B, thickness t, root fillet r1 and both toes r2.
// x is parallel to the leg B; cx: the centroid from the back of the leg B,
// cy from the back of the leg H; u and v the principal axes.
struct AngleValues {
    double A, Ix, Iy, Iu, Iv, Zx, Zy, ix, iy, iu, iv, cx, cy;
};
AngleValues AngleModel(double H, double B, double t, double r1, double r2);
// The plastic modulus of an equal-leg angle about the axis parallel to a
// leg: the leg B, the rest of the leg H, the root fillet and the toe of the
// leg H, the neutral axis through the leg B.
double EqualAnglePlasticModulus(double H, double B, double t, double r1, double r2);

// A channel, flanges sloping 5 degrees with tf at the middle of their free
// width, root fillets r1 and toes r2. cy: the centroid from the back of
// the web.
struct ChannelValues {
    double A, Ix, Iy, Zx, Zy, ix, iy, cy;
};
ChannelValues ChannelModel(double H, double B, double tw, double tf, double r1, double r2);

// An I section, flanges sloping 8 degrees with tf at a quarter of the free
// width from the toe, root fillets r1 and toes r2.
struct ISectionValues {
    double A, Ix, Iy, Zx, Zy, ix, iy;
};
ISectionValues ISectionModel(double H, double B, double tw, double tf, double r1, double r2);

// A lipped channel of depth H, width B, lips H2, thickness t, outer corner
// radius 2t and inner t. cy: the centroid from the back of the web; sx: the
// shear centre from the centroid (thin walls along the centre line).
struct LippedChannelValues {
    double A, Ix, Iy, Zx, Zy, ix, iy, cy, sx;
};
LippedChannelValues LippedChannelModel(double H, double B, double H2, double t);
// The plastic moduli of a lipped channel on the centre line of its wall,
// the corners quarter circles of radius 2t: about the axis of symmetry, and
// about the axis parallel to the web that halves the area.
double LippedChannelZpx(double H, double B, double H2, double t);
double LippedChannelZpy(double H, double B, double H2, double t);

} // namespace members
