// Draw type 7 of continuous drawing: a ruled table between two points, its
// sides along the axis angle and across it, filled with lines along the angle
// at the spacing of the panel (a paper length). Its height is cut down to a
// whole number of spacings, so the far side always lies on a ruled line.

#include "commands/draw/continuous_object.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <cmath>

namespace {

// More ruled lines than this in one table stand for a spacing far too small
// for the table: no drawing, only a hang on every mouse move.
constexpr int kMostRuledLines = 10000;

// One table from A to B at the angle theta, appended to recs: the ruled lines
// at the spacing p on B's side of the base A-C1, then the base, the side at A
// and the far side. `tolerance` lets a run between fixed points draw again
// the line its end was moved onto; `toCursor` sizes the outline by the last
// ruled line instead of B. Returns L, the end of the last ruled line (B when
// there is none), or false, nothing appended, when the table would need too
// many lines.
bool AppendTable(std::vector<Rdata>& recs, double ax, double ay, double bx, double by,
                 double theta, double p, double tolerance, bool toCursor, Tpointdbl& L)
{
    double c1x, c1y, c2x, c2y;
    TRenzokuSenobj::BoxKado_Keisan(ax, ay, bx, by, theta, c1x, c1y, c2x, c2y);
    const double h = PointDistance(ax, ay, c2x, c2y);
    if (!((h + tolerance) / p <= kMostRuledLines))
        return false;
    const double d = TRenzokuSenobj::Kakudo_Seiki(VectorAngleDeg(ax, ay, bx, by) - theta);
    const double side = (d > 0 && d < 90) || (d > 180 && d < 270) ? 1.0 : -1.0;

    // The unit normal to the left of A->C1; none when C1 is A (a table of no
    // width rules zero-length lines at A).
    double nx = 0, ny = 0;
    if (!(std::fabs(c1x - ax) < 0.0001 && std::fabs(c1y - ay) < 0.0001)) {
        const double len = PointDistance(ax, ay, c1x, c1y);
        nx = -(c1y - ay) / len;
        ny = (c1x - ax) / len;
    }
    L = {bx, by};
    for (int32_t m = 1; (m - 1) * p < h - p + tolerance; ++m) {
        const double K = side * m * p;
        recs.push_back(TRenzokuSenobj::SenRecord(ax + K * nx, ay + K * ny, c1x + K * nx,
                                                 c1y + K * ny));
        L = {recs.back().x2, recs.back().y2};
    }

    if (toCursor)
        TRenzokuSenobj::BoxKado_Keisan(ax, ay, L.x, L.y, theta, c1x, c1y, c2x, c2y);
    recs.push_back(TRenzokuSenobj::SenRecord(ax, ay, c1x, c1y));
    recs.push_back(TRenzokuSenobj::SenRecord(ax, ay, c2x, c2y));
    recs.push_back(TRenzokuSenobj::SenRecord(L.x, L.y, c1x, c1y));
    return true;
}

QString TooManyLines()
{
    return QStringLiteral(u"表線が%1本を超えるため表を作図できません").arg(kMostRuledLines);
}

} // namespace

void TRenzokuSenobj::Hyo_Keisan(double end_x, double end_y, double _kakudo,
                                double /*_kakudoGoto*/, double /*_SenL*/)
{
    // SakugaSet.Hyo_pitch: the spacing, on paper. A spacing that is not
    // positive rules no table; nothing is built.
    const double p = KomandSet1.Hyou_pitch;
    if (kazu < 1)
        return;
    if (!(p > 0)) {
        FKeisanMsg = QStringLiteral(u"表線間隔が0以下のため表を作図できません");
        return;
    }
    const double theta = _kakudo;
    const size_t last = static_cast<size_t>(kazu);

    if (kazu == 1) {
        if (PointDistance(FSp_X[1], FSp_Y[1], end_x, end_y) < 2.5 * p) {
            // Too small to rule. Before any table of this input was shown
            // the end point is marked as never computed, so a click here
            // adds no point left over from an earlier figure.
            if (FSenData.empty())
                FLast_point = {0, 0};
            return;
        }
        std::vector<Rdata> recs;
        Tpointdbl L;
        if (!AppendTable(recs, FSp_X[1], FSp_Y[1], end_x, end_y, theta, p, 0, true, L)) {
            FKeisanMsg = TooManyLines();
            return;
        }
        FSenData = std::move(recs);
        FLast_point = {end_x, end_y};
        // Nothing is fixed yet: a count left from an earlier figure must not
        // cut into this one on a commit.
        KaidanHozonKazu = 0;
        return;
    }

    if (PointDistance(FSp_X[last - 1], FSp_Y[last - 1], FSp_X[last], FSp_Y[last]) < 2.5 * p ||
        (FSp_X[last] == 0 && FSp_Y[last] == 0)) {
        // The last fixed point would give a table too small to rule, or was
        // never computed: it is dropped.
        FSp_X.resize(last);
        FSp_Y.resize(last);
        --kazu;
        return;
    }

    std::vector<Rdata> recs;
    Tpointdbl L{};
    for (size_t i = 2; i <= last; ++i) {
        if (!AppendTable(recs, FSp_X[i - 1], FSp_Y[i - 1], FSp_X[i], FSp_Y[i], theta, p, 0.01,
                         false, L)) {
            FKeisanMsg = TooManyLines();
            return;
        }
    }
    const int32_t keep = static_cast<int32_t>(recs.size());
    // The last fixed table ends on its last ruled line: its height is a whole
    // number of spacings, and the tolerance keeps that line on the next pass.
    const Tpointdbl end = L;
    if (!AppendTable(recs, end.x, end.y, end_x, end_y, theta, p, 0, true, L)) {
        FKeisanMsg = TooManyLines();
        return;
    }
    FSenData = std::move(recs);
    FSp_X[last] = end.x;
    FSp_Y[last] = end.y;
    KaidanHozonKazu = keep;
    FLast_point = {end_x, end_y};
}
