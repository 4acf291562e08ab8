// Draw type 0 of continuous drawing: the single polyline, with rounded
// corners, a sideways offset, gaps at the ends of a single line and a start
// on the circumference of a circle read as the first point.

#include "canvas/canvas_services.h"
#include "canvas/slots/draw_slots.h"
#include "commands/draw/continuous_object.h"
#include "model/command_settings.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"

#include <cmath>

namespace {

void SetEnds(Rdata& r, const Rdata& from)
{
    r.x1 = from.x1;
    r.y1 = from.y1;
    r.x2 = from.x2;
    r.y2 = from.y2;
}

// The arc's geometry: centre, radius, start and end angle, tilt; a circle or
// arc record of the rounding keeps henpei 1.
void SetArc(Rdata& c, const Rdata& from)
{
    c.ex1 = from.ex1;
    c.ey1 = from.ey1;
    c.r = from.r;
    c.kaisikaku = from.kaisikaku;
    c.syurokaku = from.syurokaku;
    c.katamuki = from.katamuki;
    c.henpei = 1.0;
}

} // namespace

void TRenzokuSenobj::Tansen_Keisan(double end_x, double end_y, double _kakudo,
                                   double _kakudoGoto, double _SenL, double _bairitu)
{
    const int32_t n = kazu;
    if (n < 1)
        return;
    const double pnx = FSp_X[static_cast<size_t>(n)], pny = FSp_Y[static_cast<size_t>(n)];
    FLast_point = AngleStepSnap(pnx, pny, end_x, end_y, _kakudo, _kakudoGoto, _SenL);
    const Tpointdbl E = FLast_point;

    if (n == 1) {
        Rdata line = SenRecord(pnx, pny, E.x, E.y);
        if (FEncenterHan && KomandSet2.Ensyu_kiten && KomandSet2.Tandoku_han == 1) {
            const double theta = VectorAngleDeg(pnx, pny, E.x, E.y);
            double sx = 0, sy = 0;
            EllipsePointFlat(sx, sy, theta, FEndata.katamuki, FEndata.r, FEndata.r * FEndata.henpei,
                             FEndata.ex1, FEndata.ey1);
            line = SenRecord(sx, sy, E.x, E.y);
        } else if (KomandSet2.Aki_kaisi != 0 || KomandSet2.Aki_syuryo != 0) {
            const double s = KomandSet2.Aki_kaisi / Scale, e = KomandSet2.Aki_syuryo / Scale;
            const double theta = VectorAngleDeg(pnx, pny, E.x, E.y);
            const double L = PointDistance(pnx, pny, E.x, E.y);
            const Tpointdbl a = PointAlong(pnx, pny, theta, s);
            const Tpointdbl b = PointAlong(pnx, pny, theta, L - e);
            line = SenRecord(a.x, a.y, b.x, b.y);
        }
        Sen_Zurasi(line);
        FSenData.assign(1, line);
        return;
    }

    std::vector<Rdata> recs;
    recs.reserve(static_cast<size_t>(2 * n));
    const bool round = KomandSet1.En_hankei >= 0.001;
    size_t prev = 0; // index of the line before the corner
    for (int32_t j = 2; j <= n; ++j) {
        const size_t i = static_cast<size_t>(j);
        const bool corner = j >= 3;
        if (corner && round) {
            Rdata arc{};
            arc.ztyp = Dren;
            recs.push_back(arc);
        }
        Rdata line = SenRecord(FSp_X[i - 1], FSp_Y[i - 1], FSp_X[i], FSp_Y[i]);
        Sen_Zurasi(line);
        recs.push_back(line);
        const size_t cur = recs.size() - 1;
        if (corner) {
            if (!round) {
                Kado_Awase(recs[prev], recs[cur]);
            } else if (!Kado_Maru(recs[prev], recs[cur], recs[cur - 1])) {
                // A corner that cannot be rounded (a straight run, a fold
                // back, a radius the lines cannot hold) keeps a plain corner:
                // an arc with no geometry would be stored as a circle of
                // radius 0 at the origin.
                recs.erase(recs.begin() + static_cast<std::ptrdiff_t>(cur - 1));
                Kado_Awase(recs[cur - 2], recs[cur - 1]);
            }
        }
        prev = recs.size() - 1;
    }

    const double theta = VectorAngleDeg(pnx, pny, E.x, E.y);
    const Tpointdbl s = PointAlong(pnx, pny, theta, 0.6 / _bairitu);
    Rdata rubber = SenRecord(s.x, s.y, E.x, E.y);
    Sen_Zurasi(rubber);
    recs.push_back(rubber);
    FSenData = std::move(recs);
}

bool TRenzokuSenobj::Kado_Maru(Rdata& a, Rdata& b, Rdata& c) const
{
    const double den = (a.x2 - a.x1) * (b.y2 - b.y1) - (a.y2 - a.y1) * (b.x2 - b.x1);
    if (std::fabs(den) < 1e-8)
        return false;
    Rdata ca = a, cb = b, cc = c;
    if (!Kado_Mentori(ca, cb, cc, KomandSet1.En_hankei / Scale))
        return false;
    SetEnds(a, ca);
    SetEnds(b, cb);
    SetArc(c, cc);
    return true;
}

bool TRenzokuSenobj::Kado_Mentori(Rdata& a, Rdata& b, Rdata& c, double size) const
{
    if (!(size >= 0.001) || !services_)
        return false;
    Rdata la = SenRecord(a.x1, a.y1, a.x2, a.y2);
    Rdata lb = SenRecord(b.x1, b.y1, b.x2, b.y2);
    Rdata arc{};
    if (!services_->draw().KeisanMentori_Round(la, lb, arc, size))
        return false;
    SetEnds(a, la);
    SetEnds(b, lb);
    c.ztyp = Dren;
    SetArc(c, arc);
    return true;
}
