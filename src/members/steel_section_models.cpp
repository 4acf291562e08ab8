#include "members/steel_section_models.h"

#include <algorithm>
#include <cmath>

namespace members {

namespace {

using LD = long double;

constexpr LD Pi = 3.14159265358979323846264338327950288L;
// The area of the four fillets of an H per r^2: 4 - pi.
constexpr LD FilletArea = 0.8584073464102067615L;
// One fillet, the spandrel between the faces it joins and its arc, per r:
// its area 1 - pi/4, its centroid (10 - 3 pi) / (12 - 3 pi) from either
// face, and its own second moment about its centroid, per r^4, parallel to
// either face (the spandrel is symmetric about its diagonal): 1 - 5 pi/16
// about a face, less the parallel-axis part.
constexpr LD SpandrelArea = 1 - Pi / 4;
// In numbers, a fillet of radius r has the area 0.2146 r^2, its centroid 0.2234 r from either
// face, and an own moment of about 0.00755 r^4.
constexpr LD SpandrelCentroid = (10 - 3 * Pi) / (12 - 3 * Pi);
constexpr LD SpandrelOwnMoment = 1 - 5 * Pi / 16 - SpandrelArea * SpandrelCentroid * SpandrelCentroid;
// The factors of the plastic moduli, to four decimals as the catalogue has
// always used them.
constexpr LD FilletPlasticArea = 0.4292L;
// Twice the fillet's centroid distance of 0.2234, just as the area factor above is half of the
// four fillets' 0.8584. The halves and doubles cancel in the modulus, which lets HDerivedModel
// write r^2 (web - arm r) without further factors.
constexpr LD FilletPlasticArm = 0.4467L;
// Quarter discs at the corners of a box: centroid from the outer faces, area
// and own second moment per r^4.
constexpr LD QuarterCentroid = 0.5755868184216124L;
// A quarter disc has the area pi/4; its centroid lies 1 - 4/(3 pi) from the outer faces and its
// own moment is pi/16 - 4/(9 pi), all per unit radius.
constexpr LD QuarterArea = 0.7853981633974483L;
constexpr LD QuarterOwnMoment = 0.05487848032323289L;
// Steel of 7850 kg/m3 over one cm2, which is 0.0001 m2, weighs 0.785 kg per metre.
constexpr LD SteelPerCm2 = 0.785L; // kg/m per cm2 of steel
constexpr LD NewtonPerKg = 9.8L;

double Cm(double mm) { return static_cast<double>(mm * 0.1L); }
// The square root, not the square.
double Sq(double v) { return static_cast<double>(std::sqrt(static_cast<LD>(v))); }

OutlinePoint Pt(LD x, LD y) { return {static_cast<double>(x), static_cast<double>(y)}; }

// The corners of a closed outline or an open path with their rounded corners
// replaced by arcs; an open path keeps its first and last point.
std::vector<OutlinePoint> RoundCorners(const std::vector<OutlineCorner>& c, bool closed)
{
    std::vector<OutlinePoint> out;
    const size_t n = c.size();
    for (size_t i = 0; i < n; ++i) {
        const OutlineCorner& p = c[i];
        const bool end = !closed && (i == 0 || i + 1 == n);
        if (p.r <= 0 || end) {
            out.push_back({p.x, p.y});
            continue;
        }
        // The wrap-around serves closed outlines; the end points of an open path were already
        // copied above and never come here.
        const OutlineCorner& a = c[(i + n - 1) % n];
        const OutlineCorner& b = c[(i + 1) % n];
        LD d1x = p.x - a.x, d1y = p.y - a.y, d2x = b.x - p.x, d2y = b.y - p.y;
        const LD l1 = std::hypot(d1x, d1y), l2 = std::hypot(d2x, d2y);
        // The edges beside a rounded corner must have length, since both directions are divided by
        // it.
        d1x /= l1, d1y /= l1, d2x /= l2, d2y /= l2;
        // Signed turning angle from the incoming to the outgoing edge: positive to the left,
        // negative to the right. At a right angle it is plus or minus pi/2.
        const LD turn = std::atan2(d1x * d2y - d1y * d2x, d1x * d2x + d1y * d2y);
        if (std::fabs(turn) < 1e-12L) {
            out.push_back({p.x, p.y});
            continue;
        }
        const LD r = p.r;
        // Distance from the corner back to where the arc touches the edge; at a right angle it
        // equals r. The radius is not shortened to fit, so an edge must be long enough for the
        // arcs at both its ends.
        const LD dist = r * std::tan(std::fabs(turn) / 2);
        const LD t1x = p.x - d1x * dist, t1y = p.y - d1y * dist;
        const LD side = turn > 0 ? 1 : -1;
        // The centre lies square to the incoming edge on the side the path turns to. On a
        // counterclockwise outline this cuts material off a projecting corner and adds a fillet in
        // a re-entrant one, with no separate case.
        const LD cx = t1x - d1y * r * side, cy = t1y + d1x * r * side;
        const LD a0 = std::atan2(t1y - cy, t1x - cx);
        // A right angle gets about 512 chords and a slight turn at least 16. The loop includes
        // both ends, so the two tangent points belong to the outline.
        const int steps = std::max(16, static_cast<int>(std::ceil(std::fabs(turn) / (Pi / 2) * 512)));
        for (int k = 0; k <= steps; ++k) {
            const LD a = a0 + turn * k / steps;
            out.push_back(Pt(cx + r * std::cos(a), cy + r * std::sin(a)));
        }
    }
    return out;
}

// The larger principal moment is Iu, the smaller Iv.
struct Principal {
    double Iu, Iv;
};
// Mohr's circle: the mean of the two moments plus and minus its radius. Ix and Iy of 100 with Ixy
// of -60 give 160 and 40; the sign of Ixy has no influence.
Principal PrincipalMoments(double Ix, double Iy, double Ixy)
{
    const LD mean = (static_cast<LD>(Ix) + Iy) / 2;
    const LD half = std::hypot((static_cast<LD>(Ix) - Iy) / 2, static_cast<LD>(Ixy));
    return {static_cast<double>(mean + half), static_cast<double>(mean - half)};
}

} // namespace

// The dimensions come in mm but A and Iy in cm2 and cm4, as BuiltUpHModel passes them. From the
// second line on the dimensions are in cm too.
HDerivedValues HDerivedModel(double H, double B, double tw, double tf, double r, double A,
                             double Iy)
{
    H = Cm(H), B = Cm(B), tw = Cm(tw), tf = Cm(tf), r = Cm(r);
    const LD web = static_cast<LD>(H) - 2 * static_cast<LD>(tf);
    HDerivedValues v{};
    // Web, flanges and fillets in turn, each area times its distance from mid-height. For 400 x
    // 200 x 8 x 13 without fillets the web of 37.4 gives 279.75 and the flanges 1006.2, together
    // 1285.95 cm3.
    v.Zpx = static_cast<double>(web * web * tw / 4 + static_cast<LD>(B) * tf * (H - static_cast<LD>(tf))
                                + FilletPlasticArea * r * r * (web - FilletPlasticArm * r));
    v.Zpy = static_cast<double>(static_cast<LD>(B) * B * tf / 2 + static_cast<LD>(tw) * tw * web / 4
                                + FilletPlasticArea * r * r * (FilletPlasticArm * r + tw));
    // The radius of gyration about the web's axis of one flange with a sixth of the web. Half the
    // section holds half the web, so a third of the web is taken off both moment and area. The
    // area left must be positive.
    v.ib = static_cast<double>(std::sqrt((Iy / 2.0L - static_cast<LD>(tw) * tw * tw * H / 36)
                                         / (A / 2.0L - static_cast<LD>(H) * tw / 3)));
    // Uses the stored ib, so it has to follow it.
    v.eta = static_cast<double>(static_cast<LD>(v.ib) * H / B / tf);
    // The flanges' shear area is reduced by 1.5, the ratio of peak to mean shear stress in a
    // rectangle; the web's below is its clear height times tw, unreduced.
    v.Ay = static_cast<double>(2 * static_cast<LD>(B) * tf / 1.5L);
    v.Ax = static_cast<double>(web * tw);
    return v;
}

BuiltUpHValues BuiltUpHModel(double Hmm, double Bmm, double twmm, double tfmm, double rmm)
{
    const LD H = Cm(Hmm), B = Cm(Bmm), tw = Cm(twmm), tf = Cm(tfmm), r = Cm(rmm);
    const LD web = H - 2 * tf;
    const LD fillets = FilletArea * r * r;
    BuiltUpHValues v{};
    // For 400 x 200 x 8 x 13 with r 13: flanges 52, web 29.92 and fillets 1.45 make 83.37 cm2.
    // With r 0 all fillet terms vanish.
    v.A = static_cast<double>(2 * B * tf + web * tw + fillets);
    // Each fillet whole: its own second moment and its area at its
    // centroid's distance from the axis.
    const LD own = 4 * SpandrelOwnMoment * r * r * r * r;
    // From mid-height to the fillets' centroid: past half the depth, the flange and 0.2234 r. In
    // the same example 20 - 1.3 - 0.29 = 18.41 cm.
    const LD armX = 0.5L * H - tf - SpandrelCentroid * r;
    // The full B x H rectangle less the open spaces beside the web, then the fillets.
    v.Ix = static_cast<double>((B * H * H * H - web * web * web * (B - tw)) / 12 + own + fillets * armX * armX);
    v.Zx = static_cast<double>(v.Ix / (0.5L * H));
    v.ix = static_cast<double>(std::sqrt(static_cast<LD>(v.Ix) / v.A));
    const LD armY = 0.5L * tw + SpandrelCentroid * r;
    v.Iy = static_cast<double>(B * B * B * tf / 6 + tw * tw * tw * web / 12 + own + fillets * armY * armY);
    v.Zy = static_cast<double>(v.Iy / (0.5L * B));
    v.iy = static_cast<double>(std::sqrt(static_cast<LD>(v.Iy) / v.A));
    // The lengths go over in mm, because HDerivedModel converts them itself; the cm values would
    // be divided by ten twice. A and Iy must be stored before this call.
    const HDerivedValues d = HDerivedModel(Hmm, Bmm, twmm, tfmm, rmm, v.A, v.Iy);
    v.Zpx = d.Zpx, v.Zpy = d.Zpy, v.ib = d.ib, v.eta = d.eta, v.Ax = d.Ax, v.Ay = d.Ay;
    // Kilograms per metre, then newtons per metre: 83.37 cm2 gives about 65.4 and 641.
    v.Wg = static_cast<double>(v.A * 7.85L * 0.1L);
    v.Wn = static_cast<double>(v.Wg * NewtonPerKg);
    return v;
}

// Here r is the outer corner radius. Zero selects the sharp-cornered formulas; otherwise the
// section is four straight walls and four quarter rings, each ring an outer quarter disc less an
// inner one.
BoxTubeValues BoxTubeModel(double Hmm, double Bmm, double tmm, double rmm)
{
    const LD H = Cm(Hmm), B = Cm(Bmm), t = Cm(tmm), r = Cm(rmm);
    BoxTubeValues v{};
    if (r == 0) {
        v.A = static_cast<double>(2 * B * t + 2 * t * (H - 2 * t));
        // The clear inner spans. Two walls take the full outer width and the other two just the
        // clear span between them, so no corner is counted twice.
        const LD hw = H - 2 * t, bw = B - 2 * t;
        v.Ix = static_cast<double>(hw * hw * hw * t / 6 + (t * t / 6 + (H - t) * (H - t) / 2) * B * t);
        v.Iy = static_cast<double>(bw * bw * bw * t / 6 + (t * t / 6 + (B - t) * (B - t) / 2) * H * t);
        v.Zpx = static_cast<double>(hw * hw * t / 2 + B * t * (H - t));
        v.Zpy = static_cast<double>(bw * bw * t / 2 + H * t * (B - t));
    } else {
        // Straight lengths between the bends, and the inner radius. With r equal to t the inner
        // corners are sharp and the ri terms drop out.
        const LD b = B - 2 * r, h = H - 2 * r, ri = r - t;
        const LD own = 4 * QuarterOwnMoment * (r * r * r * r - ri * ri * ri * ri);
        // Centroid distances of the outer and inner quarter discs from the mid-height axis; the
        // inner one is measured from the inner face, hence the extra t.
        const LD ax = H / 2 - QuarterCentroid * r, axi = H / 2 - t - QuarterCentroid * ri;
        const LD ay = B / 2 - QuarterCentroid * r, ayi = B / 2 - t - QuarterCentroid * ri;
        // The four quarter rings make one full ring of area pi t (2r - t). For 100 x 100 x 6 with
        // r 12 the walls give 18.24 and the ring 3.39, in all 21.63 cm2.
        v.A = static_cast<double>(2 * t * (b + h) + Pi * t * (2 * r - t));
        v.Ix = static_cast<double>(t * t * t * b / 6 + (H - t) * (H - t) * b * t / 2 + h * h * h * t / 6 + own
                                   + 4 * QuarterArea * (r * r * ax * ax - ri * ri * axi * axi));
        v.Iy = static_cast<double>(t * t * t * h / 6 + (B - t) * (B - t) * h * t / 2 + b * b * b * t / 6 + own
                                   + 4 * QuarterArea * (r * r * ay * ay - ri * ri * ayi * ayi));
        // First moments about the axis of symmetry, which halves the area, so the discs' own
        // second moments have no place here.
        v.Zpx = static_cast<double>(h * h * t / 2 + b * t * (H - t) + 4 * QuarterArea * (r * r * ax - ri * ri * axi));
        v.Zpy = static_cast<double>(b * b * t / 2 + h * t * (B - t) + 4 * QuarterArea * (r * r * ay - ri * ri * ayi));
    }
    v.Zx = static_cast<double>(2 * static_cast<LD>(v.Ix) / H);
    v.Zy = static_cast<double>(2 * static_cast<LD>(v.Iy) / B);
    v.ix = static_cast<double>(std::sqrt(static_cast<LD>(v.Ix) / v.A));
    v.iy = static_cast<double>(std::sqrt(static_cast<LD>(v.Iy) / v.A));
    v.Wg = static_cast<double>(v.A * SteelPerCm2);
    v.Wn = static_cast<double>(v.Wg * NewtonPerKg);
    return v;
}

// Each property is that of the full disc less that of the bore. D 100 and t 5 give a bore of 9 cm,
// an area of 14.92 cm2 and a plastic modulus of (1000 - 729) / 6 = 45.17 cm3.
PipeValues PipeModel(double Dmm, double tmm)
{
    const LD D = Cm(Dmm), t = Cm(tmm);
    const LD d = D - 2 * t;
    PipeValues v{};
    v.A = static_cast<double>(Pi * (D * D - d * d) / 4);
    v.I = static_cast<double>(Pi * (D * D * D * D - d * d * d * d) / 64);
    v.Z = static_cast<double>(2 * static_cast<LD>(v.I) / D);
    v.i = static_cast<double>(std::sqrt(static_cast<LD>(v.I) / v.A));
    v.Zp = static_cast<double>((D * D * D - d * d * d) / 6);
    v.Wg = static_cast<double>(v.A * SteelPerCm2);
    v.Wn = static_cast<double>(v.Wg * NewtonPerKg);
    return v;
}

std::vector<OutlinePoint> RoundedOutline(const std::vector<OutlineCorner>& corners)
{
    // The first point is not repeated at the end; IntegrateOutline closes the ring itself.
    return RoundCorners(corners, true);
}

// Sums the area, first and second moments of the triangles that the edges form with a reference
// point, then moves the second moments to the centroid. Either direction of travel works. Fewer
// than three points give zeros, while a longer outline must enclose some area, since the centroid
// divides by it.
OutlineProperties IntegrateOutline(const std::vector<OutlinePoint>& pts)
{
    LD a = 0, sx = 0, sy = 0, xx = 0, yy = 0, xy = 0;
    const size_t n = pts.size();
    if (n < 3)
        return {};
    // Working from the first point keeps the numbers small, so less precision is lost when large
    // terms cancel. The shift is added back to the centroid alone, as centroidal moments do not
    // depend on it.
    const LD ox = pts[0].x, oy = pts[0].y;
    for (size_t i = 0; i < n; ++i) {
        const LD x0 = pts[i].x - ox, y0 = pts[i].y - oy;
        const LD x1 = pts[(i + 1) % n].x - ox, y1 = pts[(i + 1) % n].y - oy;
        // Twice the signed area of the edge's triangle. For a square of side 2 from the origin the
        // four values are 0, 4, 4, 0, giving an area of 4, a first moment of 4 and a centroid at
        // 1.
        const LD c = x0 * y1 - x1 * y0;
        a += c / 2;
        sx += (x0 + x1) * c / 6;
        sy += (y0 + y1) * c / 6;
        xx += (x0 * x0 + x0 * x1 + x1 * x1) * c / 12;
        yy += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12;
        xy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * c / 24;
    }
    // A clockwise outline makes all six sums negative, so they change sign together.
    if (a < 0)
        a = -a, sx = -sx, sy = -sy, xx = -xx, yy = -yy, xy = -xy;
    const LD xc = sx / a, yc = sy / a;
    // The integral of y squared is the moment about the x axis, so yy is returned ahead of xx.
    return {static_cast<double>(a),
            static_cast<double>(xc + ox),
            static_cast<double>(yc + oy),
            static_cast<double>(yy - a * yc * yc),
            static_cast<double>(xx - a * xc * xc),
            static_cast<double>(xy - a * xc * yc)};
}

// The flange's outer face lies on y = 0 and the web reaches up to H. Only the two joints of web
// and flange are rounded. The centroid distance cx counts from the flange face, and Zx is taken to
// the web's end at H - cx.
TeeValues TeeModel(double H, double B, double tw, double tf, double r)
{
    H = Cm(H), B = Cm(B), tw = Cm(tw), tf = Cm(tf), r = Cm(r);
    const OutlineProperties p = IntegrateOutline(RoundedOutline({{-B / 2, 0, 0},
                                                                 {B / 2, 0, 0},
                                                                 {B / 2, tf, 0},
                                                                 {tw / 2, tf, r},
                                                                 {tw / 2, H, 0},
                                                                 {-tw / 2, H, 0},
                                                                 {-tw / 2, tf, r},
                                                                 {-B / 2, tf, 0}}));
    TeeValues v{};
    v.A = p.A, v.Ix = p.Ixx, v.Iy = p.Iyy, v.cx = p.yc;
    v.Zx = v.Ix / (H - v.cx), v.Zy = v.Iy / (B / 2);
    v.ix = Sq(v.Ix / v.A), v.iy = Sq(v.Iy / v.A);
    return v;
}

// The outer heel is the origin, with the leg B along x and H along y. r1 rounds the inner corner,
// r2 the inner edges of the two toes. cx is the centroid's height and cy its distance from the
// upright leg's back; both moduli refer to the toes.
AngleValues AngleModel(double H, double B, double t, double r1, double r2)
{
    H = Cm(H), B = Cm(B), t = Cm(t), r1 = Cm(r1), r2 = Cm(r2);
    const OutlineProperties p = IntegrateOutline(
        RoundedOutline({{0, 0, 0}, {B, 0, 0}, {B, t, r2}, {t, t, r1}, {t, H, r2}, {0, H, 0}}));
    AngleValues v{};
    v.A = p.A, v.Ix = p.Ixx, v.Iy = p.Iyy, v.cx = p.yc, v.cy = p.xc;
    const Principal uv = PrincipalMoments(p.Ixx, p.Iyy, p.Ixy);
    v.Iu = uv.Iu, v.Iv = uv.Iv;
    v.Zx = v.Ix / (H - v.cx), v.Zy = v.Iy / (B - v.cy);
    v.ix = Sq(v.Ix / v.A), v.iy = Sq(v.Iy / v.A), v.iu = Sq(v.Iu / v.A), v.iv = Sq(v.Iv / v.A);
    return v;
}

double EqualAnglePlasticModulus(double Hmm, double Bmm, double tmm, double r1mm, double r2mm)
{
    const LD H = Cm(Hmm), B = Cm(Bmm), t = Cm(tmm), r1 = Cm(r1mm), r2 = Cm(r2mm);
    const LD F1 = SpandrelArea * r1 * r1, F2 = SpandrelArea * r2 * r2;
    const LD g1 = SpandrelCentroid * r1, g2 = SpandrelCentroid * r2;
    const LD U = ((H + B - t) * t + F1 - F2) / (2 * B);
    return static_cast<double>(B * U * U / 2 + B * (t - U) * (t - U) / 2 + (H - t) * t * (H + t - 2 * U) / 2
                               + F1 * (t + g1 - U) - F2 * (H - g2 - U));
}

// The flanges' inner faces slope by 5 degrees, and tf is their thickness at xm, halfway along the
// part beyond the web. With B 80, tw 8 and tf 12 the flange is about 15.15 thick at the web and
// 8.85 at the toe. cy is measured from the web's back, so Zy refers to the toes.
ChannelValues ChannelModel(double H, double B, double tw, double tf, double r1, double r2)
{
    H = Cm(H), B = Cm(B), tw = Cm(tw), tf = Cm(tf), r1 = Cm(r1), r2 = Cm(r2);
    const double slope = std::tan(5.0 * static_cast<double>(Pi) / 180);
    const double xm = tw + (B - tw) / 2;
    const double atWeb = tf + (xm - tw) * slope, atToe = tf - (B - xm) * slope;
    const OutlineProperties p = IntegrateOutline(RoundedOutline({{0, 0, 0},
                                                                 {B, 0, 0},
                                                                 {B, atToe, r2},
                                                                 {tw, atWeb, r1},
                                                                 {tw, H - atWeb, r1},
                                                                 {B, H - atToe, r2},
                                                                 {B, H, 0},
                                                                 {0, H, 0}}));
    ChannelValues v{};
    v.A = p.A, v.Ix = p.Ixx, v.Iy = p.Iyy, v.cy = p.xc;
    v.Zx = v.Ix / (H / 2), v.Zy = v.Iy / (B - v.cy);
    v.ix = Sq(v.Ix / v.A), v.iy = Sq(v.Iy / v.A);
    return v;
}

// Like the channel but with a slope of 8 degrees and the origin at the centre of the section, tf
// again holding halfway along each overhang. The heights yw and yt are those of the flange's inner
// face at web and toe. H 200, B 100, tw 7 and tf 10 give flanges about 13.3 thick at the web and
// 6.7 at the toe.
ISectionValues ISectionModel(double H, double B, double tw, double tf, double r1, double r2)
{
    H = Cm(H), B = Cm(B), tw = Cm(tw), tf = Cm(tf), r1 = Cm(r1), r2 = Cm(r2);
    const double slope = std::tan(8.0 * static_cast<double>(Pi) / 180);
    const double b = B / 2, h = H / 2, w = tw / 2;
    const double xm = b - (B - tw) / 4;
    const double yw = h - tf - (xm - w) * slope, yt = h - tf + (b - xm) * slope;
    const OutlineProperties p = IntegrateOutline(RoundedOutline({{-b, -h, 0},
                                                                 {b, -h, 0},
                                                                 {b, -yt, r2},
                                                                 {w, -yw, r1},
                                                                 {w, yw, r1},
                                                                 {b, yt, r2},
                                                                 {b, h, 0},
                                                                 {-b, h, 0},
                                                                 {-b, yt, r2},
                                                                 {-w, yw, r1},
                                                                 {-w, -yw, r1},
                                                                 {-b, -yt, r2}}));
    ISectionValues v{};
    v.A = p.A, v.Ix = p.Ixx, v.Iy = p.Iyy;
    v.Zx = v.Ix / h, v.Zy = v.Iy / b;
    v.ix = Sq(v.Ix / v.A), v.iy = Sq(v.Iy / v.A);
    return v;
}

// The web's back is on x = 0 and the lips stand at x = B. H2 is the lip's outer length, flange
// thickness included.
LippedChannelValues LippedChannelModel(double H, double B, double H2, double t)
{
    H = Cm(H), B = Cm(B), H2 = Cm(H2), t = Cm(t);
    // Outer and inner bend radii differ by t, so they share a centre and the wall keeps its
    // thickness around the bend.
    const double ro = 2 * t, ri = t;
    const OutlineProperties p = IntegrateOutline(RoundedOutline({{0, 0, ro},
                                                                 {B, 0, ro},
                                                                 {B, H2, 0},
                                                                 {B - t, H2, 0},
                                                                 {B - t, t, ri},
                                                                 {t, t, ri},
                                                                 {t, H - t, ri},
                                                                 {B - t, H - t, ri},
                                                                 {B - t, H - H2, 0},
                                                                 {B, H - H2, 0},
                                                                 {B, H, ro},
                                                                 {0, H, ro}}));
    LippedChannelValues v{};
    v.A = p.A, v.Ix = p.Ixx, v.Iy = p.Iyy, v.cy = p.xc;
    v.Zx = v.Ix / (H / 2), v.Zy = v.Iy / (B - v.cy);
    v.ix = Sq(v.Ix / v.A), v.iy = Sq(v.Iy / v.A);

    // The shear centre of the thin wall: the sectorial coordinate about the
    // middle of the web's centre line, along the centre line from one lip's
    // end to the other's, its corners on the mean of the two radii.
    const double m = t / 2, rc = 1.5 * t;
    const std::vector<OutlinePoint> path = RoundCorners({{B - m, H - H2, 0},
                                                         {B - m, H - m, rc},
                                                         {m, H - m, rc},
                                                         {m, m, rc},
                                                         {B - m, m, rc},
                                                         {B - m, H2, 0}},
                                                        false);
    // The pole lies on the axis of symmetry, so y is measured from mid-height.
    const LD ox = m, oy = H / 2;
    LD omega = 0, wy = 0, iy2 = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const LD xa = path[i].x - ox, ya = path[i].y - oy;
        const LD xb = path[i + 1].x - ox, yb = path[i + 1].y - oy;
        const LD len = std::hypot(xb - xa, yb - ya);
        // Adds twice the area swept about the pole along the piece. Starting from 0 at the lip is
        // harmless: a constant added to omega drops out of the sum below, because the first moment
        // of y is zero by symmetry.
        const LD next = omega + (xa * (yb - ya) - ya * (xb - xa));
        // Exact for a straight piece, along which both omega and y vary linearly. The wall
        // thickness is left out of both sums, as it cancels in their ratio.
        wy += len * (omega * (2 * ya + yb) + next * (ya + 2 * yb)) / 6;
        iy2 += len * (ya * ya + ya * yb + yb * yb) / 3;
        omega = next;
    }
    const double e = static_cast<double>(std::fabs(wy / iy2));
    // The centroid lies cy - m from the web's centre line on the side of the flanges and the shear
    // centre e on the other side, so the two distances add up.
    v.sx = v.cy - m + e;
    return v;
}

// A thin-wall sum along the centre line, with bends of radius 2t on it. The neutral axis is
// mid-height by symmetry. In turn come the web, the two lips, the two flanges and the four quarter
// bends. The lip term needs lips that end short of mid-height.
double LippedChannelZpx(double Hmm, double Bmm, double H2mm, double tmm)
{
    const LD H = Cm(Hmm), B = Cm(Bmm), H2 = Cm(H2mm), t = Cm(tmm);
    const LD r = 2 * t;
    const LD h = H - t, b = B - t, c = H2 - t / 2, a = Pi * r / 2;
    // The factor is 1 - 2/pi: the centroid of a quarter arc lies this far inside the straight line
    // it runs into.
    const LD e = 0.36338022763241865692L * r;
    return static_cast<double>(t * (h - 2 * r) * (h - 2 * r) / 4 + t * (c - r) * (h - c - r)
                               + t * (b - 2 * r) * h + 2 * a * t * (h - 2 * e));
}

// There is no symmetry about this axis, so the x that halves the centre line's length is searched
// for, and the modulus is the thickness times the sum of distances from it. The web's centre line
// is x = 0 and the lips' is x = b.
double LippedChannelZpy(double Hmm, double Bmm, double H2mm, double tmm)
{
    const LD H = Cm(Hmm), B = Cm(Bmm), H2 = Cm(H2mm), t = Cm(tmm);
    const LD r = 2 * t, h = H - t, b = B - t, c = H2 - t / 2;
    const std::vector<OutlinePoint> path = RoundCorners({{static_cast<double>(b), static_cast<double>(h / 2 - c), 0},
                                                         {static_cast<double>(b), static_cast<double>(h / 2), static_cast<double>(r)},
                                                         {0, static_cast<double>(h / 2), static_cast<double>(r)},
                                                         {0, static_cast<double>(-h / 2), static_cast<double>(r)},
                                                         {static_cast<double>(b), static_cast<double>(-h / 2), static_cast<double>(r)},
                                                         {static_cast<double>(b), static_cast<double>(-h / 2 + c), 0}},
                                                        false);
    // Length of the centre line left of x, and the first moment of its
    // distance from x, piece by piece (each piece straight).
    auto measure = [&](LD x, LD& left, LD& moment) {
        left = 0, moment = 0;
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            const LD xa = path[i].x, xb = path[i + 1].x;
            const LD len = std::hypot(xb - xa, static_cast<LD>(path[i + 1].y) - path[i].y);
            if (len == 0)
                continue;
            const LD lo = std::min(xa, xb), hi = std::max(xa, xb);
            // An upright piece has no extent in x, so a length per x would divide by zero; its
            // whole length counts at one distance.
            if (hi - lo < 1e-15L) {
                if (xa < x)
                    left += len;
                moment += len * std::fabs(xa - x);
                continue;
            }
            const LD perX = len / (hi - lo);
            left += (std::clamp(x, lo, hi) - lo) * perX;
            // |u - x| over [lo, hi]: the parts below and above x.
            const LD dLo = x - lo, dHi = hi - x;
            // With x outside the piece the distance keeps one sign, and the integral is half the
            // difference of the squared end distances.
            if (x <= lo)
                moment += perX * ((hi - x) * (hi - x) - (lo - x) * (lo - x)) / 2;
            else if (x >= hi)
                moment += perX * ((x - lo) * (x - lo) - (x - hi) * (x - hi)) / 2;
            else
                moment += perX * (dLo * dLo + dHi * dHi) / 2;
        }
    };
    LD total = 0, dummy = 0;
    // Any x beyond the lips has the whole line on its left, which makes this the total length.
    measure(static_cast<LD>(b) + 1, total, dummy);
    LD lo = 0, hi = b;
    // The length to the left grows with x, so halving closes in on the axis. Sixty-four halvings
    // leave b / 2^64, and the fixed count ensures an end. If the web holds more than half the
    // length, lo stays 0 and the axis settles at the web's centre line.
    for (int k = 0; k < 64; ++k) {
        const LD mid = (lo + hi) / 2;
        LD left = 0, moment = 0;
        measure(mid, left, moment);
        (left < total / 2 ? lo : hi) = mid;
    }
    LD left = 0, moment = 0;
    // Measured once more at the final position, this time for the moment.
    measure((lo + hi) / 2, left, moment);
    return static_cast<double>(t * moment);
}

} // namespace members
