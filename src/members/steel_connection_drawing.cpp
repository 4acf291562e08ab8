/*
 * Siguchi_Keisan drives the drawing: it reads the standard thicknesses from text, lets
 * PLatu_Keisan size the plates when asked, applies the top plate's minimum and passes the result
 * to a ConnectionBuilder that lives for that one call. The builder turns sizes into line, arc,
 * point and text records in the caller's figure buffer. Build fixes the column's left edge X0
 * first, and stubs, plates, panel faces, beams, scallops and labels are then placed from it. The
 * plates must be final before Build runs, because the panel faces and the scallops start from
 * their surfaces.
 */
#include "members/steel_connection_drawing.h"

#include "kernel/format.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "kernel/token_strings.h"
#include "members/figure_buffer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kStub = 300;     // length of the member stubs
constexpr double kScallop = 35;   // radius of every scallop
constexpr double kShelf = 100;    // the leader's shelf under a plate label
constexpr double kDeepest = 0.01; // depths this close to the largest are the deepest
constexpr double kSharedPlate = 5; // depths this close share one intermediate plate

// One wall line of the panel zone, from the underside of the top plate (x1, y1) to the upper
// surface of the bottom plate (x2, y2). It slopes when the panel tapers.
struct Face {
    double x1, y1, x2, y2;
};

struct Style {
    uint8_t typ, col, lay;
};

// Flags the beams whose bottom flanges meet the bottom plate. Depths {600, 600, 400, 0} give true,
// true, false, false; with all depths 0 all four are flagged, since each equals the largest.
std::array<bool, 4> DeepestBeams(const std::array<double, 4>& H)
{
    const double Hmax = *std::max_element(H.begin(), H.end());
    std::array<bool, 4> deepest{};
    for (size_t i = 0; i < 4; ++i)
        deepest[i] = std::fabs(H[i] - Hmax) < kDeepest;
    return deepest;
}

// The first listed thickness not below `need`; a need above the list stays.
double RaisedToList(double need, const std::vector<double>& list)
{
    // The list is searched in the order typed, not sorted: a need of 12 against 22, 12, 16 gives
    // 22, so an ascending list is what yields the smallest sufficient plate.
    for (double v : list)
        if (v >= need)
            return v;
    return need;
}

// Draws one connection. It keeps references to the buffer, the sizes and the plates, so all three
// must outlive it and the plates must hold their final values before Build.
class ConnectionBuilder {
public:
    ConnectionBuilder(FigureBuffer& buf, const SteelConnection& c, const ConnectionPlates& p)
        : buf_(buf), c_(c), p_(p), st_(c.styles),
          outer_{st_.Bstyp, st_.Bscol, st_.BsLey}, inner_{st_.Hastyp, st_.Hascol, st_.BsLey},
          leader_{st_.Histyp, st_.Hiscol, st_.HisLey}
    {
    }

    void Build();

private:
    void Line(const Style& s, double x1, double y1, double x2, double y2)
    {
        buf_.AddLineRecord(s.typ, s.col, x1, y1, x2, y2, s.lay);
    }
    void Line(const Style& s, const Face& f) { Line(s, f.x1, f.y1, f.x2, f.y2); }
    // A horizontal from (x, y) to where it crosses the face; left out when
    // it does not.
    void LineToFace(const Style& s, double x, double y, const Face& f)
    {
        double fx = 0;
        if (FaceAt(f, y, fx))
            Line(s, x, y, fx, y);
    }
    void Arc(double x, double y, double from, double to)
    {
        buf_.AddArcRecord(outer_.typ, outer_.col, x, y, kScallop, 1, from, to, 0, outer_.lay);
    }
    // The x at which the horizontal through y crosses the face (as infinite
    // lines); false where there is no crossing.
    static bool FaceAt(const Face& f, double y, double& x)
    {
        // The crossing lies on the horizontal, so its y is already known; cy just receives that
        // second output and is dropped.
        double cy = y;
        return LineIntersect(x, cy, 0, y, 1, y, f.x1, f.y1, f.x2, f.y2);
    }

    void Box_Add(const Style& s, double x1, double y1, double x2, double y2);
    void Sukarappu_Add(int kind, double x, double y, double e, double f, const Face& face);
    void BuzaiMei_Add(int kind, double x, double y);
    void PLatuMozi_Add(int kind, bool Long, double x, double y, double t);

    FigureBuffer& buf_;
    const SteelConnection& c_;
    const ConnectionPlates& p_;
    const SteelConnectionStyles& st_;
    const Style outer_, inner_, leader_;
};

// The two points are opposite corners in any order: Build gives the top plate downward from 0 and
// the bottom plate upward from -Hmax.
void ConnectionBuilder::Box_Add(const Style& s, double x1, double y1, double x2, double y2)
{
    Line(s, x1, y1, x2, y1);
    Line(s, x1, y2, x2, y2);
    Line(s, x1, y1, x1, y2);
    Line(s, x2, y1, x2, y2);
}

// Kinds 0 and 1 are the top and bottom scallops of the left beam, 2 and 3 those of the right. The
// scallop's centre is at height y, e is the plate projection and f the height of the step between
// plate surface and flange, with no step line at 0. Kinds 0 and 2 are centred at x; kinds 1 and 3
// take their place from the face instead.
void ConnectionBuilder::Sukarappu_Add(int kind, double x, double y, double e, double f,
                                      const Face& face)
{
    const double R = kScallop;
    switch (kind) {
    case 0:
        // The arc runs from (x - R, y) to (x, y - R). The horizontal continues from its lower end
        // to the column face, and the step rises from its outer end to the flange: with PLU 22 and
        // a flange of 19 it goes 3 up, from -22 to -19.
        Arc(x, y, 180, 270);
        LineToFace(outer_, x, y - R, face);
        if (f > 0)
            Line(outer_, x - R, y, x - R, y + f);
        return;
    case 2:
        Arc(x, y, 270, 0);
        LineToFace(outer_, x, y - R, face);
        if (f > 0)
            Line(outer_, x + R, y, x + R, y + f);
        return;
    case 1:
    case 3: {
        // The bottom scallops hang on the face: without a crossing there is
        // nothing to hang them on.
        double X = 0;
        if (!FaceAt(face, y + R, X))
            return;
        const double s = kind == 1 ? -1 : 1; // away from the column
        // The flat top of the scallop spans the projection e beside the face at y + R. The arc
        // then drops to height y at e + R from the face, which is where the step down to the
        // flange begins.
        Line(outer_, X + s * e, y + R, X, y + R);
        if (kind == 1)
            Arc(X - e, y, 90, 180);
        else
            Arc(X + e, y, 0, 90);
        if (f > 0)
            Line(outer_, X + s * (e + R), y, X + s * (e + R), y - f);
        return;
    }
    default: return;
    }
}

// Kinds 0 and 1 label beams 1 and 2, kinds 2 and 3 the lower and upper column. A blank first cell
// means there is no such member and suppresses the label.
void ConnectionBuilder::BuzaiMei_Add(int kind, double x, double y)
{
    if (!c_.BMout)
        return;
    QString text;
    if (kind <= 1) {
        const auto& cells = c_.beamCells[static_cast<size_t>(kind)];
        if (Trim(cells[0]).isEmpty())
            return;
        // Passing all cells to one arg call fills the places in a single pass, so a percent sign
        // typed in a cell is not taken for a place marker.
        text = QStringLiteral("Ｈ－%1×%2×%3×%4").arg(cells[0], cells[1], cells[2], cells[3]);
    } else {
        const auto& cells = c_.columnCells[static_cast<size_t>(kind - 2)];
        if (Trim(cells[0]).isEmpty())
            return;
        text = QStringLiteral("□－%1×%2×%3").arg(cells[0], cells[1], cells[2]);
    }
    // Beam labels stand beside their stubs, column labels upright along theirs.
    const uint8_t anchor = kind % 2 == 0 ? 3 : 8;
    const double angle = kind <= 1 ? 0 : 90;
    buf_.AddTextRecord(text, anchor, x, y, st_.BstrNo, st_.strLey, angle);
}

// Draws a leader from the plate point (x, y) at the kind's angle, then a horizontal shelf with the
// text at its end. Long true gives a leader of 300 and false one of 400. Kind 0 rises at 80
// degrees: its knee is about 52 right and 295 above the point, and its shelf ends 152 to the
// right.
void ConnectionBuilder::PLatuMozi_Add(int kind, bool Long, double x, double y, double t)
{
    // Written as a negated comparison so that a thickness that is not a number is left out along
    // with a zero one.
    if (!c_.PLMout || !(std::fabs(t) >= 0.001))
        return;
    struct LabelKind {
        double d, shelf;
        uint8_t anchor;
    };
    static constexpr LabelKind kKinds[4] = {{80, kShelf, 8}, {280, kShelf, 8}, {100, -kShelf, 3},
                                            {260, -kShelf, 3}};
    const LabelKind& k = kKinds[kind & 3];
    const double L = Long ? 300 : 400;
    const double kx = x + L * std::cos(k.d * kDegToRad), ky = y + L * std::sin(k.d * kDegToRad);
    const double ex = kx + k.shelf;
    Line(leader_, x, y, kx, ky);
    Line(leader_, kx, ky, ex, ky);
    buf_.AddPointRecord(st_.Hitcol, st_.HisLey, x, y);
    buf_.AddTextRecord(Format(QStringLiteral("PL-%g"), t), k.anchor, ex, ky, st_.PLstrNO, st_.strLey, 0);
}

void ConnectionBuilder::Build()
{
    const auto& H = c_.H;
    const auto& tf = c_.tf;
    const double B0 = c_.B[0], t0 = c_.t[0], t1 = c_.t[1], e = c_.e;
    // A working copy, because the panel zone may take the lower column's width after the upper
    // stub has been drawn with its own.
    double B1 = c_.B[1];
    const double PLU = p_.PLU, PLD = p_.PLD;
    const double Hmax = *std::max_element(H.begin(), H.end());
    const std::array<bool, 4> deepest = DeepestBeams(H);

    // The lower column's left face, centre line or right face lies at -z.
    const double X0 = c_.Kiten == 1 ? -c_.z - B0 / 2 : c_.Kiten == 2 ? -c_.z - B0 : -c_.z;

    // The bottom plate lies within the beam depth, its underside at -Hmax, so the lower stub
    // starts there. With B0 400, z 50 and the centre line as base, X0 is -250 and the right face
    // stands at 150.
    Line(outer_, X0, -Hmax, X0, -(Hmax + kStub));
    Line(outer_, X0 + B0, -Hmax, X0 + B0, -(Hmax + kStub));
    Line(inner_, X0 + t0, -Hmax, X0 + t0, -(Hmax + kStub));
    Line(inner_, X0 + B0 - t0, -Hmax, X0 + B0 - t0, -(Hmax + kStub));

    // The panel's upper edges, measured from X0. For B0 400 and B1 300 a centred upper column
    // gives off 50 and right 350; flush right faces give 100 and 400.
    double off = 0, right = B0;
    if (B1 > 0) {
        off = c_.Houkou == 1 ? (B0 - B1) / 2 : c_.Houkou == 2 ? B0 - B1 : 0;
        right = off + B1;
        Line(outer_, X0 + off, 0, X0 + off, kStub);
        Line(outer_, X0 + off + B1, 0, X0 + off + B1, kStub);
        Line(inner_, X0 + off + t1, 0, X0 + off + t1, kStub);
        Line(inner_, X0 + off + B1 - t1, 0, X0 + off + B1 - t1, kStub);
    }
    // Held straight (or no upper column): the panel zone and the top plate
    // take the lower column's width; the upper stub stays where it stands.
    if (c_.Siboru == 1 || B1 == 0) {
        B1 = B0;
        off = 0;
        right = B0;
    }

    Box_Add(outer_, X0 + off - e, 0, X0 + right + e, -PLU);
    Box_Add(outer_, X0 - e, -Hmax, X0 + B0 + e, -Hmax + PLD);

    // The inner faces are the outer ones moved sideways by the lower column's wall t0, so the wall
    // keeps that horizontal width along a tapered panel.
    const Face outerLeft{X0 + off, -PLU, X0, -Hmax + PLD};
    const Face innerLeft{X0 + off + t0, -PLU, X0 + t0, -Hmax + PLD};
    const Face outerRight{X0 + right, -PLU, X0 + B0, -Hmax + PLD};
    const Face innerRight{X0 + right - t0, -PLU, X0 + B0 - t0, -Hmax + PLD};
    Line(outer_, outerLeft);
    Line(inner_, innerLeft);
    Line(outer_, outerRight);
    Line(inner_, innerRight);

    if (H[0] > 0) {
        // Measured from the lower column, so that all four flange lines of the left beam end at
        // one x even when the taper moves the top plate's edge inward.
        const double far = X0 - e - kStub;
        Line(outer_, X0 + off - e, 0, far, 0);
        Line(outer_, X0 + off - e, -tf[0], far, -tf[0]);
        if (deepest[0]) {
            Line(outer_, X0 - e, -H[0], far, -H[0]);
            Line(outer_, X0 - e, -H[0] + tf[0], far, -H[0] + tf[0]);
        } else {
            // A shallower beam has no through plate at its bottom flange, so the flange runs on to
            // the panel's outer face, whose x depends on the height.
            LineToFace(outer_, far, -H[0], outerLeft);
            LineToFace(outer_, far, -H[0] + tf[0], outerLeft);
        }
    }
    if (H[1] > 0) {
        for (double y : {0.0, -tf[1]})
            Line(outer_, X0 + right + e, y, X0 + right + e + kStub, y);
        const double far = X0 + B0 + e + kStub;
        for (double y : {-H[1], -H[1] + tf[1]}) {
            if (deepest[1])
                Line(outer_, X0 + B0 + e, y, far, y);
            else
                LineToFace(outer_, far, y, outerRight);
        }
    }

    // Beams 3 and 4 take part here although their stubs are not drawn. Deepest beams are skipped,
    // since the bottom plate serves them; this also passes over a PLd that PLatu_Keisan may give
    // beam 4 when it is one of the deepest.
    for (size_t i = 0; i < 4; ++i) {
        if (deepest[i] || !(p_.PLd[i] > 0) || !(H[i] > 0))
            continue;
        for (double y : {-H[i], -H[i] + p_.PLd[i]}) {
            double xl = 0, xr = 0;
            if (FaceAt(innerLeft, y, xl) && FaceAt(innerRight, y, xr))
                Line(inner_, xl, y, xr, y);
        }
    }

    if (c_.scallops) {
        // The bottom scallop of a deepest beam sits on the bottom plate and
        // steps down to its flange; a shallower beam's sits on its flange.
        auto bottom = [&](size_t i, double& a, double& cstep) {
            // With PLD 22 and a flange of 19 on a deepest beam of 600, the scallop sits at -578
            // and its step goes down 3 to the flange at -581.
            a = deepest[i] ? PLD : tf[i];
            cstep = deepest[i] ? PLD - tf[i] : 0;
        };
        double a = 0, cstep = 0;
        if (H[0] > 0) {
            // The top scallop shifts by off because the top plate follows the panel's upper edge,
            // while the bottom plate keeps to the lower column.
            Sukarappu_Add(0, X0 - e + off, -PLU, e, PLU - tf[0], outerLeft);
            bottom(0, a, cstep);
            Sukarappu_Add(1, X0 - e, -H[0] + a, e, cstep, outerLeft);
        }
        if (H[1] > 0) {
            Sukarappu_Add(2, X0 + right + e, -PLU, e, PLU - tf[1], outerRight);
            bottom(1, a, cstep);
            Sukarappu_Add(3, X0 + B0 + e, -H[1] + a, e, cstep, outerRight);
        }
    }

    BuzaiMei_Add(0, X0 - kStub, -H[0] / 2);
    BuzaiMei_Add(1, X0 + B0 + kStub, -H[1] / 2);
    BuzaiMei_Add(2, X0 + B0 / 2, -Hmax - kStub);
    BuzaiMei_Add(3, X0 + off + B1 / 2, kStub);

    PLatuMozi_Add(0, true, X0 + 2 * B1 / 3, 0, PLU);
    PLatuMozi_Add(3, false, X0 + B0 / 3, -Hmax, PLD);
}

} // namespace

std::vector<double> StandardPlateList(const QString& text)
{
    std::vector<double> list;
    // Consumed piece by piece, so the loop ends when nothing is left. The text 6,9,,12, gives 6,
    // 9, 0, 12; empty text gives an empty list, against which RaisedToList returns each need
    // unchanged.
    QString rest = text;
    while (!rest.isEmpty()) {
        QString piece;
        TakeToken(rest, QStringLiteral(","), piece);
        list.push_back(StrToFloatDef(Trim(piece), 0));
    }
    return list;
}

// The arrays come by value because tf is altered while flanges are handed on. Depths {600, 400,
// 402, 0} with flanges {19, 16, 12, 0} make beam 2 hand its 16 to beam 3. With a list of 9, 12,
// 16, 19 the top and bottom plates become 19 and the intermediate ones {0, 0, 16, 0}.
ConnectionPlates PLatu_Keisan(std::array<double, 4> H, std::array<double, 4> tf,
                              const std::vector<double>& list)
{
    const std::array<bool, 4> deepest = DeepestBeams(H);
    double top = 0, bottom = 0;
    for (size_t i = 0; i < 4; ++i) {
        top = std::max(top, tf[i]);
        if (deepest[i])
            bottom = std::max(bottom, tf[i]);
    }
    std::array<double, 4> need{};
    // Going forward through the beams lets a thickness travel: a beam that received a thicker
    // flange can pass it on in its own turn. The inner search starts at the last beam, so the
    // latest near match takes it.
    for (size_t i = 0; i < 3; ++i) {
        if (deepest[i])
            continue;
        need[i] = tf[i];
        for (size_t j = 3; j > i; --j) {
            if (std::fabs(H[i] - H[j]) < kSharedPlate) {
                // Nearly equal depths share one plate, carried by the later beam.
                need[i] = 0;
                tf[j] = std::max(tf[j], tf[i]);
                break;
            }
        }
    }
    // The last beam carries whatever the others handed it, deepest or not.
    need[3] = tf[3];

    ConnectionPlates p;
    p.PLU = RaisedToList(top, list);
    p.PLD = RaisedToList(bottom, list);
    // A need of 0 must bypass the list, or the first listed thickness would turn it into a plate.
    for (size_t i = 0; i < 4; ++i)
        p.PLd[i] = need[i] > 0 ? RaisedToList(need[i], list) : need[i];
    return p;
}

// Siguchi_Keisan does not ask this itself; its caller does so beforehand.
bool ConnectionSizesMissing(const SteelConnection& c)
{
    return c.B[0] == 0 || (c.H[0] == 0 && c.H[1] == 0);
}

void Siguchi_Keisan(FigureBuffer& buf, const SteelConnection& c, uint8_t KeisanHan,
                    ConnectionPlates& plates)
{
    const std::vector<double> list = StandardPlateList(c.list);
    // With another KeisanHan the thicknesses passed in are drawn as they are, apart from the top
    // plate's minimum below.
    if (KeisanHan == 1)
        plates = PLatu_Keisan(c.H, c.tf, list);
    // Applied after the calculation so that the minimum holds in both cases. It is taken as given,
    // not raised to a listed size: a calculated 19 with a minimum of 20 gives 20.
    if (c.PLriyo && plates.PLU < c.topMinimum)
        plates.PLU = c.topMinimum;
    ConnectionBuilder(buf, c, plates).Build();
}
