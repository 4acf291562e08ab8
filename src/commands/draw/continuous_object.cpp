/*
 * Keeps the picked points of a pending figure and hands each cursor move to the builder of the
 * current draw type, which turns them into records. Add grows the point list and Keisan computes
 * from it; Back and Hozon_Kakutei then shorten points and records together, by counts that depend
 * on the type the last Keisan used. Those counts hold only while every builder puts its pending
 * records last. The geometry helpers at the end serve the builders and work in paper units, so
 * lengths from the panel are divided by Scale first.
 */
#include "commands/draw/continuous_object.h"

#include "canvas/canvas_services.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"

#include <algorithm>
#include <cmath>

namespace {

// Records the draw types drop from the end of FSenData on Back, and on a
// commit that drops the pending part (-1: all but KaidanHozonKazu).
struct DropCounts {
    int back;
    int commit;
};

// The limits are tested in ascending order, so each test covers only the types above the previous
// limit: type 12 gives {1, -1} and type 13 gives {1, 0}. Type 1 drops two records because a
// segment there is a pair of lines.
DropCounts DropsOf(uint8_t typ)
{
    if (typ == 0)
        return {1, 1};
    if (typ == 1)
        return {2, 2};
    if (typ <= 5)
        return {1, 1};
    if (typ <= 12)
        return {1, -1};
    if (typ <= 16)
        return {1, 0};
    return {0, 0};
}

// Within 0.001 degree of 0, 90, 180, 270 or 360: the index of that axis
// angle (0-4), else -1.
int AxisAngle(double kakudo)
{
    for (int i = 0; i <= 4; ++i)
        if (std::fabs(kakudo - 90.0 * i) < 0.001)
            return i;
    return -1;
}

} // namespace

TRenzokuSenobj::TRenzokuSenobj(const CanvasServices* services) : services_(services) {}

TRenzokuSenobj::~TRenzokuSenobj() = default;

TRenzokuSenobj* RenZokuSen(TcadBox& box)
{
    return dynamic_cast<TRenzokuSenobj*>(box.MyRenZokuSen.get());
}

void TRenzokuSenobj::mozi_dai(std::span<const Rmoziretu2> _MyMoziRetu)
{
    // Copies no more than both sides hold; slots past the end of a shorter input keep their
    // earlier styles.
    const size_t n = std::min(_MyMoziRetu.size(), MoziRetu.size());
    std::copy_n(_MyMoziRetu.begin(), n, MoziRetu.begin());
}

void TRenzokuSenobj::Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                            double _SenL, double _Scale, double _bairitu)
{
    // Scale must be set before the dispatch, because the builders divide panel lengths by it.
    Scale = _Scale;
    // Copied from the panel so that Back and Hozon_Kakutei drop records by the type that built
    // them, even if the panel's type has changed since.
    Sakuga_Typ = KomandSet1.DrafRenTyp;
    // Cleared on each move, so a message stands only while the current cursor position still
    // causes it.
    FKeisanMsg.clear();
    // Only the lattice previews other records than it builds.
    if (Sakuga_Typ != 21 && Sakuga_Typ != 22)
        FPreviewData.clear();
    FKeisanKazu = kazu;
    switch (Sakuga_Typ) {
    case 0:
        Tansen_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL, _bairitu);
        break;
    case 1: Nisen_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 2: case 3: case 4: case 5: Yazirusi_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 6: Kaidan_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 7: Hyo_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 8: Sikaku_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 9: Batu_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 10: En_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 11: BunkatuSen_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 12: BunkatuEn_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 13: HariList_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 14: HasiraList_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 15: KuiList_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 16: Sokutei_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 17: Sokutei2_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 18: SokuteiKyori_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 19: Tatami_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 20: Tairu_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 21: TenHaiti_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    case 22: TenHaiti2_Keisan(end_x, end_y, _kakudo, _kakudoGoto, _SenL); break;
    default:
        // Draw types 1-22 are built by their own builders; a type above 22
        // leaves the object as it is.
        break;
    }
}

void TRenzokuSenobj::Add(double _x1, double _y1, bool _EncenterHan, const Rdata& _Endata)
{
    if (_Endata.ztyp == Dren && _Endata.r < 1e-6)
        return;
    // Element 0 is a filler that lets the points be indexed from 1; the arrays therefore hold kazu
    // + 1 elements.
    if (kazu == 0) {
        FSp_X.assign(1, 0.0);
        FSp_Y.assign(1, 0.0);
    }
    ++kazu;
    FSp_X.resize(static_cast<size_t>(kazu) + 1);
    FSp_Y.resize(static_cast<size_t>(kazu) + 1);
    FSp_X[static_cast<size_t>(kazu)] = _x1;
    FSp_Y[static_cast<size_t>(kazu)] = _y1;
    if (kazu == 1) {
        f_x = _x1;
        f_y = _y1;
        // A draw type that leaves its figure for a cursor on the last point
        // leaves this end too: never the end of an earlier figure.
        FLast_point = {_x1, _y1};
    }
    FEncenterHan = _EncenterHan;
    FEndata = _Endata;
}

void TRenzokuSenobj::DropRecords(size_t count)
{
    // The count is capped first, since an unsigned size would otherwise wrap around to a huge
    // value.
    FSenData.resize(FSenData.size() - std::min(count, FSenData.size()));
}

bool TRenzokuSenobj::DropLastPoint()
{
    if (kazu <= 0)
        return false;
    if (kazu == 1) {
        // Cls has already removed the records here, so the false result tells callers that nothing
        // is left to drop.
        Cls();
        return false;
    }
    // Runs before kazu is lowered: with 3 points the arrays shrink from 4 elements to 3, which
    // leaves the filler and points 1 and 2.
    FSp_X.resize(static_cast<size_t>(kazu));
    FSp_Y.resize(static_cast<size_t>(kazu));
    --kazu;
    return true;
}

void TRenzokuSenobj::Back()
{
    if (DropLastPoint())
        DropRecords(static_cast<size_t>(DropsOf(Sakuga_Typ).back));
}

void TRenzokuSenobj::Hozon_Kakutei()
{
    // The point is dropped whatever FTan_Ren says, as DropLastPoint is evaluated first; the flag
    // only decides about the records.
    if (!DropLastPoint() || !FTan_Ren)
        return;
    const int drop = DropsOf(Sakuga_Typ).commit;
    if (drop >= 0) {
        DropRecords(static_cast<size_t>(drop));
    } else {
        // Keeps the leading records instead of dropping a fixed number, because one pair of points
        // can yield any number of records in these types. A count at or above the current size
        // leaves the records as they are.
        const size_t keep = static_cast<size_t>(std::max(KaidanHozonKazu, 0));
        if (keep < FSenData.size())
            FSenData.resize(keep);
    }
}

void TRenzokuSenobj::Cls()
{
    // With no point picked the records stay untouched, even if some are still held.
    if (kazu <= 0)
        return;
    FSp_X.clear();
    FSp_Y.clear();
    FSenData.clear();
    FPreviewData.clear();
    FStrData.clear();
    kazu = 0;
}

// The span points into the object's own vectors, so it must not be kept across a call that
// rebuilds or clears them.
std::span<const Rdata> TRenzokuSenobj::PreviewRecords() const
{
    if (!FPreviewData.empty())
        return FPreviewData;
    return FSenData;
}

double TRenzokuSenobj::Kakudo_Seiki(double a) { return AngleNormalize(a); }

void TRenzokuSenobj::Sen_Zurasi(Rdata& rec) const
{
    const double offset = KomandSet1.Kiten_zure / Scale;
    const double dx = rec.x2 - rec.x1, dy = rec.y2 - rec.y1;
    // Also keeps the division by len below away from zero.
    if ((std::fabs(dx) < 0.0001 && std::fabs(dy) < 0.0001) || offset == 0)
        return;
    const double len = std::hypot(dx, dy);
    // (-dy, dx) / len is the unit normal to the left: a line from (0, 0) to (10, 0) with offset 2
    // moves to y = 2.
    const double nx = -dy / len * offset, ny = dx / len * offset;
    rec.x1 += nx;
    rec.y1 += ny;
    rec.x2 += nx;
    rec.y2 += ny;
}

void TRenzokuSenobj::Kado_Awase(Rdata& a, Rdata& b)
{
    const double adx = a.x2 - a.x1, ady = a.y2 - a.y1;
    const double bdx = b.x2 - b.x1, bdy = b.y2 - b.y1;
    const double den = adx * bdy - ady * bdx;
    if (std::fabs(den) < 1e-8)
        return;
    // t is the crossing's position along a, where 1 is its present end. For a from (0, 0) to (4,
    // 0) and b from (6, 2) to (6, 8), den is 24 and t is 1.5, so both meet at (6, 0).
    const double t = (bdx * (a.y1 - b.y1) - bdy * (a.x1 - b.x1)) / den;
    const double px = a.x1 + t * adx, py = a.y1 + t * ady;
    a.x2 = b.x1 = px;
    a.y2 = b.y1 = py;
}

void TRenzokuSenobj::BoxKado_Keisan(double ax, double ay, double bx, double by, double kakudo,
                                    double& c1x, double& c1y, double& c2x, double& c2y)
{
    if (ax == bx && ay == by) {
        c1x = c2x = ax;
        c1y = c2y = ay;
        return;
    }
    // On an axis angle the corners take their coordinates straight from A and B, without rounding
    // from sine and cosine. A (0, 0) and B (4, 3) give C1 (4, 0) at 0 degrees and C1 (0, 3) at 90.
    switch (AxisAngle(kakudo)) {
    case 0:
    case 2:
    case 4:
        c1x = bx, c1y = ay, c2x = ax, c2y = by;
        return;
    case 1:
    case 3:
        c1x = ax, c1y = by, c2x = bx, c2y = ay;
        return;
    default: break;
    }
    const double ux = std::cos(kakudo * kDegToRad), uy = std::sin(kakudo * kDegToRad);
    const double vx = -uy, vy = ux;
    // The leg that fixes a corner's line may have no length; the corner is
    // then taken from the other end of the diagonal.
    const bool flat = ay == by;
    // Each corner is the foot from one end on the line through the other
    // along u or v; the unit direction always gives that line a length.
    const auto foot = [](double px, double py, double qx, double qy, double dx, double dy) {
        return PerpFootOrFirstEnd(qx, qy, qx + dx, qy + dy, px, py);
    };
    // Both forms give the same corners: at 45 degrees, A (0, 0) and B (4, 0) take the flat one and
    // get C1 (2, 2) and C2 (2, -2).
    const Tpointdbl c1 = flat ? foot(bx, by, ax, ay, ux, uy) : foot(ax, ay, bx, by, vx, vy);
    const Tpointdbl c2 = flat ? foot(ax, ay, bx, by, ux, uy) : foot(bx, by, ax, ay, vx, vy);
    c1x = c1.x, c1y = c1.y, c2x = c2.x, c2y = c2.y;
}

Rdata TRenzokuSenobj::SenRecord(double x1, double y1, double x2, double y2)
{
    Rdata r{};
    r.ztyp = DrSen;
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
    return r;
}

Tpointdbl TRenzokuSenobj::PointAlong(double x0, double y0, double theta, double distance)
{
    // Skips the sine, which for 360 degrees in radians is not exactly 0 and would shift y
    // slightly.
    if (std::fabs(Kakudo_Seiki(theta)) < 1e-6)
        return {x0 + distance, y0};
    return {x0 + distance * std::cos(theta * kDegToRad), y0 + distance * std::sin(theta * kDegToRad)};
}

void TRenzokuSenobj::GapEnds(double ax, double ay, double bx, double by, double s, double e,
                             Tpointdbl& S, Tpointdbl& E)
{
    const double theta = VectorAngleDeg(ax, ay, bx, by);
    const double L = PointDistance(ax, ay, bx, by);
    S = s == 0 ? Tpointdbl{ax, ay} : PointAlong(ax, ay, theta, s);
    // The end gap is taken off the full length: L = 10 with s = 1 and e = 2 puts S at 1 and E at
    // 8.
    E = e == 0 ? Tpointdbl{bx, by} : PointAlong(ax, ay, theta, L - e);
}

void TRenzokuSenobj::Pairs_Keisan(
    Tpointdbl E, const std::function<void(double ax, double ay, double bx, double by)>& add)
{
    // Needs at least one picked point, which the caller checks; with none the arrays are empty.
    const auto last = static_cast<size_t>(kazu);
    FSenData.clear();
    if (last >= 2) {
        for (size_t i = 2; i <= last; ++i)
            add(FSp_X[i - 1], FSp_Y[i - 1], FSp_X[i], FSp_Y[i]);
        // Must be read before the pair to the cursor is added, since Hozon_Kakutei cuts the
        // records back to this count.
        KaidanHozonKazu = static_cast<int32_t>(FSenData.size());
    }
    add(FSp_X[last], FSp_Y[last], E.x, E.y);
}
