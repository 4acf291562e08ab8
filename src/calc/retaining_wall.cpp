/*
 * Computes a retaining wall per metre run and writes its report. ComputeRetainingWall turns the
 * section into polygons for weights and centroids, takes moments about A, and derives from the
 * eccentricity a Contact, the pressure diagram under the base. LoadCase and ContactLoad then give
 * the moment and shear of the stem, toe and heel as cantilevers, and Design turns these into bar
 * area and perimeter. The steps depend on each other in that order, and the report is written
 * after the last check that can fail. When no pressure diagram exists the run still succeeds, but
 * the base sections are replaced by a message.
 */
#include "calc/retaining_wall.h"

#include "calccore/beam_load_cases.h"
#include "calccore/report_number_helpers.h"
#include "kernel/format.h"

#include <cmath>
#include <limits>
#include <vector>

namespace calc {

namespace {

using calccore::CMQForm;
using calccore::CMQObj;
using calccore::RGriddata;

const QString kHeavy = QString(38, QChar(u'━'));
const QString kLight = QString(33, QChar(u'─'));
const QString kMiddle = QString(27, QChar(u'─'));
const QString kBlank = QStringLiteral(" ");

// With k the last vertex index, a, gx and gy hold k + 2 values: one for each vertex and the total
// in slot k + 1. A default Body holds no slots at all, not even the total.
struct Body {
    std::vector<double> x, y, a, gx, gy;
    double area = 0, cx = 0, cy = 0;
};

// A body of the section by its vertices; one without area weighs nothing.
Body MakeBody(std::initializer_list<std::pair<double, double>> vertices)
{
    Body b;
    for (const auto& [x, y] : vertices) {
        b.x.push_back(x);
        b.y.push_back(y);
    }
    const int k = int(b.x.size()) - 1;
    b.a.assign(k + 2, 0.0);
    b.gx.assign(k + 2, 0.0);
    b.gy.assign(k + 2, 0.0);
    // On failure the area stays 0, so the weight computed from it is 0 too, and for the concrete
    // body ComputeRetainingWall gives up.
    if (calccore::PolygonCentroid(k, b.x, b.y, b.a, b.gx, b.gy, b.cx, b.cy))
        b.area = b.a[k + 1];
    return b;
}

void AppendBodyTable(QStringList& out, const Body& b)
{
    out << kLight
        << Format(QStringLiteral("%8s  %8s  %8s  %8s  %8s  %8s"), u"No", u"x(m)", u"y(m)",
                  u"A(㎡)", u"Gx", u"Gy")
        << kLight;
    // Reads slot k + 1, so the body must come from MakeBody: for a default Body k is -1 and a[0]
    // would lie outside an empty vector.
    const int k = int(b.x.size()) - 1;
    for (int i = 0; i <= k; ++i)
        out << Format(QStringLiteral("%8d %8.2f  %8.2f  %8.2f  %8.2f  %8.2f "), i + 1, b.x[i],
                      b.y[i], b.a[i], b.gx[i], b.gy[i]);
    out << kLight
        << Format(QStringLiteral("%8s %8s  %8s  %8.2f  %8.2f  %8.2f "), u"Σ", u" ", u" ",
                  b.a[k + 1], b.gx[k + 1], b.gy[k + 1])
        << kLight;
}

// The contact pressure diagram: σmax at the end the resultant lies toward,
// reaching xn from it, nothing beyond.
struct Contact {
    // The values describe a straight line from max_s at the peak end to min_s at distance xn from
    // it. With full contact xn equals L; with partial contact min_s is 0 at xn.
    double L = 0, max_s = 0, min_s = 0, xn = 0;
    bool towardHeel = false;
    // False when the resultant lies too far out for a diagram; the other values are then fillers
    // and must not be used as pressures.
    bool known = true;

    // Distance from the σmax end of the point x from A.
    double FromPeak(double x) const { return towardHeel ? L - x : x; }
    // The line of the diagram at x, extrapolated beyond the contact.
    double Line(double x) const { return calccore::LinearInterp(max_s, min_s, xn, FromPeak(x)); }
    // Use this for a real pressure and Line for the slope of the diagram: beyond xn this gives 0,
    // while Line goes on below zero, which ContactLoad needs.
    double At(double x) const
    {
        const double u = FromPeak(x);
        return u < 0 || u > xn ? 0.0 : Line(x);
    }
    bool InContact(double x) const
    {
        const double u = FromPeak(x);
        return u >= 0 && u <= xn;
    }
};

struct Cantilever {
    double M = 0, Q = 0;
};

// Solves one cantilever through CMQObj and keeps its moment and left-hand shear, which serve as
// the values at the fixed end. The callers below give type 13 the intensity at the free end first
// and at the fixed end second, type 14 the intensity at the fixed end, and type 10 a uniform load.
Cantilever LoadCase(int type, double d1, double d2, double span)
{
    CMQObj obj(CMQForm::RetainingWall);
    RGriddata data;
    data._Type = type;
    data.Data1 = d1;
    data.Data2 = d2;
    obj.inputData(span, data);
    return {obj.M, obj.QL};
}

// The upward contact load on the cantilever from `fixedX` to `freeX` (both
// from A): only the part in contact counts.
Cantilever ContactLoad(const Contact& c, double fixedX, double freeX)
{
    const double span = std::abs(freeX - fixedX);
    // A zero span is normal here: an L wall has B1 = 0, so its toe runs from 0 to 0 and carries
    // nothing. The negated test also catches NaN.
    if (!(span > 0))
        return {};
    const bool fixedIn = c.InContact(fixedX);
    const bool freeIn = c.InContact(freeX);
    const double pFixed = c.Line(fixedX), pFree = c.Line(freeX);
    if (fixedIn && freeIn)
        return LoadCase(13, pFree, pFixed, span);
    // The contact starts at one end of the base, and the callers pass an end of the base as freeX.
    // With neither point inside, the contact therefore lies wholly beyond the fixed end.
    if (!fixedIn && !freeIn)
        return {};
    // The diagram reaches zero inside the span, at the contact's edge.
    const double edge = c.towardHeel ? c.L - c.xn : c.xn;
    // The edge lies between the fixed and the free end here, since exactly one of them is in
    // contact.
    const double toEdge = std::abs(edge - fixedX);
    if (fixedIn)
        return LoadCase(14, pFixed, 0.0, toEdge);
    // In contact towards the free end only: the whole line less the part of
    // it between the fixed end and the edge.
    const Cantilever whole = LoadCase(13, pFree, pFixed, span);
    const Cantilever beyond = LoadCase(14, pFixed, 0.0, toEdge);
    // Example with the peak of 90 at A, xn = 1, fixed end at 1.5: the line gives -45 at the fixed
    // end and 90 at the free end. The whole line has Q = (90 - 45)/2 x 1.5 = 33.75, the part
    // beyond the edge -45 x 0.5/2 = -11.25, and the difference is 45, the true triangle 90 x 1/2.
    // The moments go the same way: 50.625 + 1.875 = 52.5.
    return {whole.M - beyond.M, whole.Q - beyond.Q};
}

// Units are mixed on purpose of the printed formulas: M in kN·m, Q in kN and D in metres, but dt,
// d and j in cm, at in cm² and psi in cm.
struct SectionDesign {
    double M = 0, Q = 0, D = 0, dt = 0, d = 0, j = 0, ft = 0, at = 0, fa = 0, psi = 0;
    calccore::Ttekin_dan bar;
};

// An infinite pitch means that no bars are required, and prints as dashes.
QString Pitch(double value)
{
    return std::isfinite(value) ? Format(QStringLiteral("%4.0f"), value) : QStringLiteral("----");
}

void AppendDesign(QStringList& out, const SectionDesign& s)
{
    // The required area is per metre of wall, so one bar's area over it, times 1000, is the
    // spacing in mm: a bar of 1 cm² against 5 cm² gives 200 mm. The bond pitch below does the same
    // with the bar's perimeter and psi. Both are guarded against a zero requirement.
    const double barPitch = s.at != 0 ? s.bar.t_danmen * 1000 / s.at
                                      : std::numeric_limits<double>::infinity();
    const double bondPitch = s.psi != 0 ? s.bar.t_syucyo * 1000 / s.psi
                                        : std::numeric_limits<double>::infinity();
    out << Format(QStringLiteral("曲げﾓ-ﾒﾝﾄ M=%6.2f(KN･m)  せん断力 Q=%6.2f(KN)"), s.M, s.Q)
        << Format(QStringLiteral("D=%6.2f   dt=%6.2f   d=%6.2f   j=%6.2f"), 100 * s.D, s.dt, s.d,
                  s.j)
        << Format(QStringLiteral("at=%6.2fx100/(%4.2fx%4.2f)  =%6.2fcm2       配筋 %s-@%smm"), s.M,
                  s.ft, s.j, s.at, s.bar.tekinmei, Pitch(barPitch))
        << Format(QStringLiteral("φ=%6.2fx1000/(%6.2fx%4.2f)=%6.2fcm        配筋 %s-@%smm"), s.Q,
                  s.fa, s.j, s.psi, s.bar.tekinmei, Pitch(bondPitch));
}

// False when the depth is not above the cover.
bool Design(double M, double Q, double D, double dt, uint8_t barPosition, double fa,
            const calccore::Ttekinkyoudo& steel, SectionDesign& s)
{
    s.M = M;
    s.Q = Q;
    s.D = D;
    s.dt = dt;
    s.d = 100 * D - dt;
    // A depth of zero or less would make j zero or negative, and j divides both results below. The
    // caller must discard the half-filled section when this returns false.
    if (!(s.d > 0))
        return false;
    s.j = 0.875 * s.d;
    s.ft = steel.tLft / 1000;
    // The factor 100 turns kN·m into kN·cm. With D = 0.30 m and dt = 6 cm, d is 24 and j is 21; M
    // = 21 and ft = 20 then give 2100 / 420 = 5 cm².
    s.at = 100 * M / (s.ft * s.j);
    // Bar positions in the input count from 0, while Settekin is given a number counting from 1.
    s.bar.Settekin(uint8_t(barPosition + 1));
    s.fa = fa;
    // The factor 1000 turns kN into N: Q = 21 with fa = 100 and j = 21 gives 21000 / 2100 = 10 cm
    // of bar perimeter.
    s.psi = 1000 * Q / (fa * s.j);
    return true;
}

void AppendSectionHead(QStringList& out, const char16_t* title)
{
    out << kBlank << kLight << QString::fromUtf16(title) << kLight;
}

} // namespace

bool ComputeRetainingWall(const Theki& in, double requiredOverturning,
                          const RetainingWallMaterials& materials, RetainingWallResults& res,
                          RetainingWallReport& report)
{
    report = {};
    // Results are gathered in a local copy and reach res only at the very end, so a false return
    // leaves the caller's earlier results as they were, while the report is already cleared.
    RetainingWallResults r;
    const calccore::Tconckyoudo& con = materials.concrete;
    const calccore::Ttekinkyoudo& steel = materials.mainBars;

    r.L_t = in.B1 != 0;
    const double L = in.B1 + in.w_t2 + in.B2;
    const double H = in.H1 + in.H2;
    r._B = L;
    r._h = H;
    const double B1 = in.B1, B2 = in.B2, wt1 = in.w_t1, wt2 = in.w_t2;
    const double Ht1 = in.H_t1, Ht2 = in.H_t2, gc = in.con_W, gd = in.to_W;

    // The origin is A, the lower front corner of the base. Vertices run clockwise, which the area
    // formula printed in the report counts as positive: a unit square from (0,0) up to (0,1) gives
    // 1/2 (0 + 1 + 1 + 0) = 1. The stem's front face is vertical and its back slopes from w_t1 at
    // the top to w_t2 at the base.
    const Body concrete =
        r.L_t ? MakeBody({{0, 0}, {0, Ht1}, {B1, Ht2}, {B1, H}, {B1 + wt1, H}, {B1 + wt2, Ht2},
                          {L, Ht1}, {L, 0}})
              : MakeBody({{0, 0}, {0, H}, {wt1, H}, {wt2, Ht2}, {wt2 + B2, Ht1}, {wt2 + B2, 0}});
    // These checks come first because L divides the eccentricity and the pressures further down.
    if (concrete.area == 0 || L == 0 || H == 0)
        return false;
    const Body backfill = MakeBody({{B1 + wt2, Ht2}, {B1 + wt1, H}, {L, H}, {L, Ht1}});
    // An L wall gets a default Body, whose table cannot be printed; the report asks for L_t before
    // it prints this one. Wt2 and its arms stay 0, so the sums below need no special case.
    const Body toe = r.L_t ? MakeBody({{0, Ht1}, {0, in.H1}, {B1, in.H1}, {B1, Ht2}}) : Body{};

    r.Wc = concrete.area * gc;
    r.xc1 = concrete.cx;
    r.yc1 = concrete.cy;
    r.Wt1 = backfill.area * gd;
    r.xt1 = backfill.cx;
    r.yt1 = backfill.cy;
    if (r.L_t) {
        r.Wt2 = toe.area * gd;
        r.xt2 = toe.cx;
        r.yt2 = toe.cy;
    }

    r._ka = calccore::ActiveEarthCoef(in.M_kaku);
    const double Ka = r._ka;
    // The surcharge w1 counts as weight over B2 alone, from the back of the stem's root to the
    // heel end, and w2 over the toe. Their arms are the middles of those strips.
    r.Ws1 = in.w1 * B2;
    r.xs1 = B1 + wt2 + B2 / 2;
    r.Ws2 = in.w2 * B1;
    r.xs2 = B1 / 2;
    // Soil pressure grows linearly with depth, a triangle acting at H/3, while the surcharge adds
    // a constant pressure acting at H/2. With soil 18, H = 3, Ka = 1/3 and w1 = 10 they are 27 and
    // 10 kN, and overturn with 27 x 1 + 10 x 1.5 = 42 kN·m.
    r.doatu = 0.5 * gd * H * H * Ka;
    r.yd = H / 3;
    r.Ws = Ka * in.w1 * H;
    r.ys = H / 2;
    r.all_w = r.Ws1 + r.Ws2 + r.Wc + r.Wt1 + r.Wt2;
    const double overturning = r.doatu * r.yd + r.Ws * r.ys;
    const double resisting =
        r.Wt1 * r.xt1 + r.Wt2 * r.xt2 + r.Wc * r.xc1 + r.Ws1 * r.xs1 + r.Ws2 * r.xs2;
    r.tm = resisting - overturning;
    r.yoko_ryoku = r.doatu + r.Ws;
    // The remaining divisors: total weight for the eccentricity, overturning moment and lateral
    // force for the two factors.
    if (r.all_w == 0 || overturning == 0 || r.yoko_ryoku == 0)
        return false;
    // Positive towards A, negative towards the heel. With L = 2, W = 100 and tm = 80 the resultant
    // stands 0.8 from A, so e = 0.2 and e/L = 0.1.
    r._e = L / 2 - r.tm / r.all_w;
    r.eL = r._e / L;

    Contact contact;
    contact.L = L;
    contact.towardHeel = r._e < 0;
    const double eL = std::abs(r.eL);
    const double unit = r.all_w / L;
    // Within the middle third the whole base stays in contact. Continuing with e/L = 0.1 and a
    // mean pressure of 50, the ends carry 50 x 1.6 = 80 and 50 x 0.4 = 20. At exactly 1/6 this
    // branch and the next agree: twice the mean at the peak and 0 at the other end.
    if (eL <= 1.0 / 6.0) {
        r.max_s = unit * (1 + 6 * eL);
        r.min_s = unit * (1 - 6 * eL);
        r.xn = L;
    } else if (eL <= 1.0 / 3.0) {
        // Part of the base lifts, and a triangle carries the weight with its centroid under the
        // resultant. For e/L = 1/4 the peak is 2.67 times the mean and xn is 0.75 L, and 2.67 x
        // 0.75 / 2 gives back the full weight. The divisor cannot reach 0, since e/L is at most
        // 1/3 here.
        r.max_s = 2 * unit / (3 * (0.5 - eL));
        r.min_s = 0;
        r.xn = 3 * (0.5 - eL) * L;
    } else {
        // The resultant lies outside the middle two thirds: no pressure
        // diagram can carry the wall.
        r.max_s = r.min_s = 1000;
        r.xn = -99;
        contact.known = false;
    }
    contact.max_s = r.max_s;
    contact.min_s = r.min_s;
    contact.xn = r.xn;

    r.tento_ritu = resisting / overturning;
    r.katudo = in.Masatu * r.all_w;
    r.katudo_ritu = r.katudo / r.yoko_ryoku;

    QString bearing, overturningJudge, sliding;
    // Both kinds of judgement take first the value that has to be the larger one. Infinity
    // replaces the filler of 1000, which a high allowable pressure would otherwise pass.
    calccore::FormatJudge(1, bearing, in.Chitai,
                          contact.known ? r.max_s : std::numeric_limits<double>::infinity());
    calccore::FormatJudge(2, overturningJudge, r.tento_ritu, requiredOverturning);
    calccore::FormatJudge(2, sliding, r.katudo_ritu, in.anzenritu);
    // The flags repeat the comparisons as booleans, so a change to one of the criteria has to be
    // made here and in the FormatJudge calls above.
    r.bearingPass = contact.known && in.Chitai >= r.max_s;
    r.overturningPass = r.tento_ritu >= requiredOverturning;
    r.slidingPass = r.katudo_ritu >= in.anzenritu;

    // Stem: a cantilever from the base under the earth pressure growing
    // from wh1 at the top.
    const double wh1 = Ka * in.w1;
    // Depths from the top of the wall: a third, two thirds, and the root of the stem at the top of
    // the base. At depth z the pressure is Ka (soil weight x z + w1); with Ka = 1/3, soil 18 and
    // w1 = 10 it grows from 3.33 at the top to 9.33 at z = 1.
    const double z1 = H / 3, z2 = 2 * H / 3, z3 = H - Ht2;
    const double wh2 = Ka * z1 * gd + wh1, wh3 = Ka * z2 * gd + wh1, wh4 = z3 * Ka * gd + wh1;
    const Cantilever a1 = LoadCase(13, wh1, wh2, z1), a2 = LoadCase(13, wh1, wh3, z2),
                     a3 = LoadCase(13, wh1, wh4, z3);
    r.mh1 = a1.M, r.qh1 = a1.Q, r.mh2 = a2.M, r.qh2 = a2.Q, r.mh3 = a3.M, r.qh3 = a3.Q;
    SectionDesign sa1, sa2, sa3;
    // The thickness is taken a third and two thirds of the way from w_t1 to w_t2: 0.20 and 0.35
    // give 0.25 and 0.30. The upper two sections share one bar choice, the root has its own.
    bool depthsOk = Design(r.mh1, r.qh1, wt1 + (wt2 - wt1) / 3, in.kabe_kaburi, in.tekin_No1,
                           con.cdLfa, steel, sa1);
    // Unlike &&, &= still runs Design after a failure; the verdict is acted on once, after the
    // last section.
    depthsOk &= Design(r.mh2, r.qh2, wt1 + 2 * (wt2 - wt1) / 3, in.kabe_kaburi, in.tekin_No1,
                       con.cdLfa, steel, sa2);
    depthsOk &= Design(r.mh3, r.qh3, wt2, in.kabe_kaburi, in.tekin_No2, con.cdLfa, steel, sa3);

    // Base: the contact pressures from the diagram, the heel loaded down by
    // its concrete, its soil and the surcharge.
    const double xRootToe = B1, xRootHeel = B1 + wt2, xMidHeel = B1 + wt2 + B2 / 2;
    if (contact.known) {
        r.mid1_s = contact.At(xRootToe);
        r.mid2_s = contact.At(xRootHeel);
        r.mid3_s = contact.At(xMidHeel);
    } else {
        r.mid1_s = r.mid2_s = r.mid3_s = 1000;
    }
    // Downward load on the heel as one uniform value: concrete of the mean base thickness, soil
    // from there up to H, and the surcharge. With 24, 18, thicknesses 0.2 and 0.4, H = 3 and w1 =
    // 10 this is 7.2 + 48.6 + 10 = 65.8.
    r.t_w = gc * (Ht1 + Ht2) / 2 + gd * (H - (Ht1 + Ht2) / 2) + in.w1;
    SectionDesign sb1, sb2, sb3;
    if (contact.known) {
        // Upward contact loads: the toe from its root to A, the heel from its root, and the outer
        // half of the heel. The toe is designed for this load alone; nothing is deducted for the
        // concrete and soil on it.
        const Cantilever b1 = ContactLoad(contact, xRootToe, 0);
        const Cantilever b2 = ContactLoad(contact, xRootHeel, L);
        const Cantilever b3 = ContactLoad(contact, xMidHeel, L);
        // The uniform load over the whole heel and over its outer half, matching b2 and b3; the
        // second value 1.0 keeps it to a strip one metre wide.
        const Cantilever w3 = LoadCase(10, r.t_w, 1.0, B2), w5 = LoadCase(10, r.t_w, 1.0, B2 / 2);
        r.mb1 = b1.M, r.qb1 = b1.Q, r.mb2 = b2.M, r.qb2 = b2.Q, r.mb3 = w3.M, r.qb3 = w3.Q;
        r.mb4 = b3.M, r.qb4 = b3.Q, r.mb5 = w5.M, r.qb5 = w5.Q;
        if (r.L_t)
            depthsOk &= Design(r.mb1, r.qb1, Ht2, in.yuka_kaburi, in.tekin_No3, con.cdLfa, steel,
                               sb1);
        // The heel is designed for the load down less the contact pressure up, so a positive
        // moment puts its top in tension. Hence the top bars and cuLfa here, where the stem and
        // toe use cdLfa.
        depthsOk &= Design(r.mb3 - r.mb2, r.qb3 - r.qb2, Ht2, in.yuka_kaburi, in.tekin_No4,
                           con.cuLfa, steel, sb2);
        depthsOk &= Design(r.mb5 - r.mb4, r.qb5 - r.qb4, (Ht1 + Ht2) / 2, in.yuka_kaburi,
                           in.tekin_No4, con.cuLfa, steel, sb3);
    }
    // Without a pressure diagram only the stem depths have been tested, so a base too thin for its
    // cover does not stop the calculation in that case.
    if (!depthsOk)
        return false;

    // The report.
    QStringList& out = report.lines;
    out << kHeavy << QStringLiteral("●1)入力デ－タ－ 設計条件") << kHeavy;
    out << Format(QStringLiteral("%-30s 【%-s】"), u"符号", in.fugo);
    out << Format(QStringLiteral("%-30s %6.2f(KN/m3)"), u"コンクリートの単位容積重量 γc=", gc)
        << Format(QStringLiteral("%-30s %6.2f(KN/m3)"), u"土の単位容積重量           γd=", gd)
        << Format(QStringLiteral("%-30s %6.2f"), u"底面の摩擦係数             μ =", in.Masatu)
        << Format(QStringLiteral("%-30s %6.2f(KN/m2)"), u"長期許容地耐力度           fe =",
                  in.Chitai)
        << Format(QStringLiteral("%-30s %6.2f°"), u"内部摩擦角                 φ =", in.M_kaku);
    const std::pair<const char16_t*, double> dims[] = {
        {u"w_t1", wt1}, {u"w_t2", wt2}, {u"B1", B1},       {u"B2", B2},
        {u"H_t1", Ht1}, {u"H_t2", Ht2}, {u"H1", in.H1}, {u"H2", in.H2}};
    for (const auto& [name, value] : dims)
        out << Format(QStringLiteral("%-30s %6.2f(m)"), name, value);
    out << Format(QStringLiteral("%-30s %6.2f(KN)"), u"上部積載荷重w1", in.w1)
        << Format(QStringLiteral("%-30s %6.2f(KN)"), u"上部積載荷重w2", in.w2)
        << Format(QStringLiteral("%-30s %6.2f(m)"), u"L", L)
        << Format(QStringLiteral("%-30s %6.2f(m)"), u"H", H) << kBlank;

    out << kHeavy << QStringLiteral("●2)重量および重心位置") << kHeavy;
    out << Format(QStringLiteral("%-8s"), u"*計算方法 <座標法>")
        << Format(QStringLiteral("%6s %8s"), u"", u"節点の座標     x,y");
    for (const char16_t* line :
         {u"面積　         A＝1/2Σ(Xj*Yi-Xi*Yj)",
          u"断面一次ﾓｰﾒﾝﾄ　Gx=1/2Σ(Xj-Xi)((Yi^2+1/3(Yj-Yi)(Yj+2*Yi)",
          u"               Gy=1/2Σ(Yj-Yi)((Xi^2+1/3(Xj-Xi)(Xj+2*Xi)", u"               (ただしj=i+1)",
          u"重量 Pc=γc*A   Ａ点からの重心距離 xc=Gy/A yc=Gx/A"})
        out << Format(QStringLiteral("%6s %s"), u"", line);
    out << Format(QStringLiteral("%22s %s"), u"", u"γc:単位体積重量") << kBlank << kBlank;
    out << Format(QStringLiteral("%-s   γc=%4.2f"), u"*コンクリート擁壁", gc);
    AppendBodyTable(out, concrete);
    out << Format(QStringLiteral("重量 P1=%-4.2f(KN)  Ａ点からの重心距離 x1=%-4.2f(m) (y1=%-4.2f(m))"),
                  r.Wc, r.xc1, r.yc1);
    out << kBlank << Format(QStringLiteral("%-s   γd=%4.2f"), u"*裏込土", gd);
    AppendBodyTable(out, backfill);
    out << Format(QStringLiteral("重量 P2=%-4.2f(KN)  Ａ点からの重心距離 x2=%-4.2f(m) (y2=%-4.2f(m))"),
                  r.Wt1, r.xt1, r.yt1);
    out << kBlank;
    if (r.L_t) {
        out << Format(QStringLiteral("%-s   γd=%4.2f"), u"*つま先土", gd);
        AppendBodyTable(out, toe);
        out << Format(
            QStringLiteral("重量 P3=%-4.2f(KN)  Ａ点からの重心距離 x3=%-4.2f(m) (y3=%-4.2f(m))"),
            r.Wt2, r.xt2, r.yt2);
    }
    out << kBlank
        << Format(QStringLiteral("%-20s P4=%6.2f(KN)  Ａ点からの距離 X4=%6.2f(m)"), u"裏上部積載重量",
                  r.Ws1, r.xs1)
        << Format(QStringLiteral("%-20s P5=%6.2f(KN)  Ａ点からの距離 X5=%6.2f(m)"),
                  u"つま先上部積載重量", r.Ws2, r.xs2)
        << kLight << Format(QStringLiteral("%20s =%6.2f(KN)"), u"*全重量　∑W", r.all_w) << kLight
        << kBlank;

    out << kHeavy << QStringLiteral("●3)背面土圧の計算") << kHeavy;
    out << Format(QStringLiteral("%-16s Ka=tan^2(45°-φ/2)=tan^2(45°-%-3.2f/2)=%-4.3f"),
                  u"主動土圧係数", in.M_kaku, Ka)
        << kBlank;
    out << Format(QStringLiteral("%-16s Py1=1/2 x W x H^2 x Ka=1/2x%4.2fx%4.2f^2x%4.3f=%6.2f"),
                  u"背面土圧", gd, H, Ka, r.doatu)
        << Format(QStringLiteral("%-16s y1=1/3x(H1+H2)=%-4.2f(m)"), u"作用点Y座標", r.yd);
    out << Format(QStringLiteral("%-16s Py2=Ka x W x H=%4.2fx%4.2fx%4.2f=%6.2f"), u"積載土圧w1", Ka,
                  in.w1, H, r.Ws)
        << Format(QStringLiteral("%-16s y2=1/2x(H1+H2)=%-4.2f(m)"), u"作用点Y座標", r.ys) << kBlank;

    out << kHeavy << QStringLiteral("●4)安定計算") << kHeavy << kBlank
        << QStringLiteral("*A点に対するモーメント") << kMiddle
        << Format(QStringLiteral("%12s  %8s    %8s     %8s"), u"位置：", u"荷重", u"距離", u"ﾓｰﾒﾝﾄ")
        << kMiddle;
    // Rows of the moment table about A; the lateral forces carry a minus sign, so the last column
    // adds up to r.tm, printed beneath. For an L wall the two toe rows remain and show zeros.
    const struct {
        const char16_t* label;
        double load, arm, moment;
    } moments[] = {
        {u"ｺﾝｸﾘｰﾄ：", r.Wc, r.xc1, r.Wc * r.xc1},
        {u"裏込土：", r.Wt1, r.xt1, r.Wt1 * r.xt1},
        {u"つま先土：", r.Wt2, r.xt2, r.Wt2 * r.xt2},
        {u"積載w1：", r.Ws1, r.xs1, r.Ws1 * r.xs1},
        {u"積載w2：", r.Ws2, r.xs2, r.Ws2 * r.xs2},
        {u"背面土圧：", r.doatu, r.yd, -r.doatu * r.yd},
        {u"積載土圧：", r.Ws, r.ys, -r.Ws * r.ys},
    };
    for (const auto& m : moments)
        out << Format(QStringLiteral("%12s  %8.2f × %8.2f = %8.2f (KN･m)"), m.label, m.load, m.arm,
                      m.moment);
    out << kMiddle << Format(QStringLiteral("%12s  %8.2f (KN･m)"), u"∑M=", r.tm) << kMiddle;
    out << Format(QStringLiteral("%10s  %3.2f/2-%3.2f/%3.2f=%4.3f(m)"), u"偏心量 e=L/2-M/W=", L, r.tm,
                  r.all_w, r._e)
        << Format(QStringLiteral("%12s  %3.2f/%3.2f=%4.3f"), u"  *e/L=", r._e, L, r.eL) << kBlank;
    out << QStringLiteral("計算式 ") << Format(QStringLiteral("%-20s"), u"e/L≦1/6(0.166) の場合")
        << Format(QStringLiteral("%-10s  %-S"), u"", u"最大接地圧σmax=W(1+6e/L)/L")
        << Format(QStringLiteral("%-10s  %-S"), u"", u"最小接地圧σmin=W(1-6e/L)/L")
        << Format(QStringLiteral("%-20s"), u"e/L > 1/6 の場合")
        << Format(QStringLiteral("%-10s  %-S"), u"", u"最大接地圧σmax=2W/(3(1/2-e/L)L)")
        << Format(QStringLiteral("%-10s  %-S"), u"", u"最小接地圧σmin=0")
        << Format(QStringLiteral("%-10s  %-S"), u"", u"Xn:Ａ点からの中立軸距離") << kBlank;
    out << QStringLiteral("計算結果 ")
        << Format(QStringLiteral("%s%3.2f(KN/m2)       %s"), u"*最大接地圧σmax=", r.max_s, bearing)
        << Format(QStringLiteral("%s%3.2f(KN/m2)"), u"*最小接地圧σmin=", r.min_s);
    // min_s is exactly 0 with partial contact, and the line is left out when there is no diagram,
    // so the filler -99 is not printed. xn counts from the peak end and is converted to a distance
    // from A: L = 2 and xn = 1.5 towards the heel print 0.50.
    if (r.min_s == 0)
        out << Format(QStringLiteral("xn=%3.2f(m)"), contact.towardHeel ? L - r.xn : r.xn);
    out << kBlank;
    // Kept in a variable because the same line also serves as the overturning summary at the end.
    const QString overturningLine = Format(QStringLiteral("%12s%3.2f/%3.2f=%3.2f%s"),
                                           u"*転倒安全率=", resisting, overturning, r.tento_ritu,
                                           overturningJudge);
    out << overturningLine << kBlank;
    out << Format(QStringLiteral("底面の摩擦係数 μ=%3.2f  横力∑P=%3.2f+%3.2f=%3.2f"), in.Masatu,
                  r.doatu, r.Ws, r.yoko_ryoku)
        << Format(QStringLiteral("%12s%3.2fx%3.2f/%3.2f=%4.2f%s"), u"*すべり出し安全率 Fs=μx∑W/∑P=",
                  in.Masatu, r.all_w, r.yoko_ryoku, r.katudo_ritu, sliding)
        << kBlank;

    out << QStringLiteral("/") << QString() << kHeavy << QStringLiteral("●5)断面算定") << kHeavy
        << QStringLiteral("*構造使用材料 ")
        << Format(QStringLiteral("コンクリート <%s  %s>"), con.conckyomei, con.concsyumei)
        << Format(QStringLiteral("鉄筋         <%s>"), steel.kyoudomei);
    AppendSectionHead(out, u"算定位置     壁< a1 -- a1’断面>               鉄筋位置：裏込側 ");
    out << Format(QStringLiteral("荷重 wh1=%6.2f(KN/m2) wh2=%6.2f(KN/m2)  H=%6.2f(m)"), wh1, wh2, z1);
    AppendDesign(out, sa1);
    AppendSectionHead(out, u"算定位置     壁< a2 -- a2’断面>               鉄筋位置：裏込側 ");
    out << Format(QStringLiteral("荷重 wh1=%6.2f(KN/m2) wh3=%6.2f(KN/m2)  H=%6.2f(m)"), wh1, wh3, z2);
    AppendDesign(out, sa2);
    AppendSectionHead(out, u"算定位置     壁< a3 -- a3’断面>               鉄筋位置：裏込側 ");
    out << Format(QStringLiteral("荷重 wh1=%6.2f(KN/m2) wh4=%6.2f(KN/m2)  H=%6.2f(m)"), wh1, wh4, z3);
    AppendDesign(out, sa3);

    const QString noPressure = QStringLiteral("接地圧が求まらないため計算できません。");
    // The end pressures go through At, so an end that has lifted off prints as 0 rather than as
    // the negative value of the extrapolated line.
    const double pToe = contact.known ? contact.At(0) : r.max_s;
    const double pHeel = contact.known ? contact.At(L) : r.min_s;
    if (r.L_t) {
        AppendSectionHead(out, u"算定位置     ベースつま先< b1 -- b1’断面>     鉄筋位置：下バ筋 ");
        if (contact.known) {
            out << Format(QStringLiteral("荷重 wb1=%6.2f(KN/m2) wb2=%6.2f(KN/m2)  L=%6.2f(m)"), pToe,
                          r.mid1_s, B1);
            AppendDesign(out, sb1);
        } else {
            out << noPressure;
        }
    } else {
        out << kBlank;
    }
    AppendSectionHead(out, u"算定位置     ベースかかと< b2 -- b2’断面>     鉄筋位置：上バ筋 ");
    if (contact.known) {
        out << Format(QStringLiteral("荷重 wb2=%6.2f(KN/m2) wb4=%6.2f(KN/m2)  L=%6.2f(m)"), pHeel,
                      r.mid2_s, B2)
            << Format(QStringLiteral("     wb6=%6.2f(KN/m2)"), r.t_w);
        // The printed M and Q are the net values passed to Design, so they cannot be found from
        // the contact pressures alone; the downward load is printed as wb6 for that reason.
        AppendDesign(out, sb2);
    } else {
        out << noPressure;
    }
    AppendSectionHead(out, u"算定位置     ベースかかと< b3 -- b3’断面>     鉄筋位置：上バ筋 ");
    if (contact.known) {
        out << Format(QStringLiteral("荷重 wb2=%6.2f(KN/m2) wb5=%6.2f(KN/m2)  L=%6.2f(m)"), pHeel,
                      r.mid3_s, B2 / 2)
            << Format(QStringLiteral("     wb6=%6.2f(KN/m2)"), r.t_w);
        AppendDesign(out, sb3);
    } else {
        out << noPressure;
    }

    report.bearing = Format(QStringLiteral("%s%3.2f(KN/m2) %s"), u"*最大接地圧σmax=", r.max_s, bearing);
    report.sliding = Format(QStringLiteral("%12s%3.2fx%3.2f/%3.2f=%4.2f%s"), u"*すべり出し安全率 Fs=",
                            in.Masatu, r.all_w, r.yoko_ryoku, r.katudo_ritu, sliding);
    report.overturning = overturningLine;
    // Past the last failure exit, results and report are handed over together.
    res = r;
    return true;
}

} // namespace calc
