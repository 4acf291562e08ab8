/*
 * Turns the figures gathered round the cursor into offers to the snap calculator, and reads the
 * calculator's answer back into the cursor position. AddNearFigures refills the store's
 * M_SakugaData through Point_kei, then AddGatheredFigures tests each entry by its kind and offers
 * what passes in gathered order, sharing a long list between two threads. TakeSnapPoint has to
 * come after the last offer, since it runs the calculation over what was added. M_SakugaData is
 * shared state: each call of AddNearFigures replaces the list gathered before.
 */
#include "snap/snap_near_figures.h"

#include "kernel/geometry/arc_hit.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "model/tdrawinp.h"
#include "snap/snap_fork.h"
#include "snap/snap_calculator.h"
#include "snap/snap_candidates.h"
#include "snap/snap_point.h"
#include "snap/snap_records.h"

#include <array>
#include <exception>
#include <span>
#include <vector>

namespace snap {

void Candidates::operator()(const Rdata& r)
{
    // The figure is counted only once Add has returned, so n never exceeds what the calculator
    // accepted.
    hz.Add(r);
    ++n;
}

namespace {

bool LinePasses(LineTest test, const Rdata& r, double x, double y, double a)
{
    switch (test) {
    case LineTest::None: return false;
    case LineTest::Near: return SegNearSquare(r.x1, r.y1, r.x2, r.y2, x, y, a);
    case LineTest::Crossing:
        return SegCrossesRect(r.x1, r.y1, r.x2, r.y2, x - a, y - a, x + a, y + a);
    case LineTest::Every: return true;
    }
    return false;
}

template <class Add>
void AddTextPoints(const Rdata& r, double x, double y, double a, const NearFigureTests& tests,
                   std::span<const Rmoziretu2> styles, Add& add)
{
    TpointDblDbl top{};
    // The style's height is looked up only when a test needs the top edge, because TextStyleHeight
    // throws for a number outside the table. Callers that ask for neither test may therefore pass
    // an empty span.
    if (tests.textTop || tests.textCentre)
        top = MoziUeSen(r.mx1, r.my1, r.mx2, r.my2, TextStyleHeight(styles, r.no));
    if (tests.textTop && SegNearSquare(top.x1, top.y1, top.x2, top.y2, x, y, a, false)) {
        add(MadeUpPoint(top.x1, top.y1));
        add(MadeUpPoint(top.x2, top.y2));
    }
    const bool base =
        (tests.textBase == TextBaseTest::LineNear &&
         SegNearSquare(r.mx1, r.my1, r.mx2, r.my2, x, y, a, false)) ||
        (tests.textBase == TextBaseTest::StartInSquare && InClosedSquare(r.mx1, r.my1, x, y, a));
    if (base) {
        add(MadeUpPoint(r.mx1, r.my1));
        add(MadeUpPoint(r.mx2, r.my2));
    }
    if (tests.textCentre) {
        // The centre is the midpoint of the diagonal from the top edge's start to the base line's
        // end: a base (0,0)-(10,0) with a top (0,2)-(10,2) gives (5,1).
        const double cx = (top.x1 + r.mx2) / 2, cy = (top.y1 + r.my2) / 2;
        if (InClosedSquare(cx, cy, x, y, a))
            add(MadeUpPoint(cx, cy));
    }
}

} // namespace

void AddNearFigures(Tdrawinp& store, double x, double y, double a, double bairitu,
                    const NearFigureTests& tests, std::span<const Rmoziretu2> styles,
                    Candidates& add)
{
    // The result can be ignored: an empty list simply makes no offers below.
    Point_kei(store, x - a, y - a, x + a, y + a, bairitu);
    AddGatheredFigures(store, x, y, a, tests, styles, add);
}

namespace {

// Offers `add` each gathered figure of `part` that passes, in order.
template <class Add>
void OfferGathered(const Tdrawinp& store, std::span<const Rsakuga> part, double x, double y,
                   double a, const NearFigureTests& tests, std::span<const Rmoziretu2> styles,
                   Add& add)
{
    // The records lie all over memory: each is asked for a few ahead.
    constexpr size_t Ahead = 8;
    const int64_t count = store.Fdata.Count();
    for (size_t i = 0; i < part.size(); ++i) {
        // With ten entries only i = 0 and 1 ask ahead, for entries 8 and 9. The index is checked
        // first so that no address is formed from an entry that names no record.
        if (i + Ahead < part.size()) {
            const int32_t k = part[i + Ahead].DataBan;
            if (k >= 0 && k < count)
                __builtin_prefetch(&store.Fdata[static_cast<size_t>(k)]);
        }
        const Rdata& r = store.Fdata.at(part[i].DataBan);
        switch (r.ztyp) {
        case DrSen:
            if (LinePasses(tests.lines, r, x, y, a))
                add(r);
            break;
        case Dren:
            if (tests.circles && ArcHitTest2(r.ex1, r.ey1, r.r, r.kaisikaku, r.syurokaku,
                                             r.katamuki, r.henpei, x, y, a))
                add(r);
            break;
        case DrTen:
            if (tests.points && InClosedSquare(r.tx1, r.ty1, x, y, a))
                add(r);
            break;
        case DrMozi: AddTextPoints(r, x, y, a, tests, styles, add); break;
        default: break;
        }
    }
}

} // namespace

void AddGatheredFigures(const Tdrawinp& store, double x, double y, double a,
                        const NearFigureTests& tests, std::span<const Rmoziretu2> styles,
                        Candidates& add)
{
    const std::span<const Rsakuga> gathered(store.M_SakugaData);
    // Room for one offer per figure; a text can offer up to five points, so the list may still
    // grow.
    add.hz.ZaSakugaData.reserve(add.hz.ZaSakugaData.size() + gathered.size());
    if (gathered.size() < SnapSharedFrom) {
        OfferGathered(store, gathered, x, y, a, tests, styles, add);
        return;
    }
    // Many figures are tested in two halves on the pool; the calculator is
    // offered the first half's figures, then the second's, as in one walk.
    // A half that fails offers what it passed before the failure, and the
    // failure is raised after it, as one walk would.
    std::array<std::vector<Rdata>, 2> passed;
    std::array<std::exception_ptr, 2> failed;
    // An odd count leaves the extra figure to the second half: 301 splits into 150 and 151.
    const size_t half = gathered.size() / 2;
    ForkTwo([&](int part) {
        const size_t p = static_cast<size_t>(part);
        passed[p].reserve(part == 0 ? half : gathered.size() - half);
        // The calculator is not touched inside the fork. Each part writes only to its own slot of
        // passed and failed, which is why no lock is needed.
        auto keep = [&](const Rdata& r) { passed[p].push_back(r); };
        // Caught here rather than left to ForkTwo, which would rethrow before the figures that had
        // already passed could be offered.
        try {
            OfferGathered(store, part == 0 ? gathered.first(half) : gathered.subspan(half), x,
                          y, a, tests, styles, keep);
        } catch (...) {
            failed[p] = std::current_exception();
        }
    });
    for (size_t p = 0; p < 2; ++p) {
        for (const Rdata& r : passed[p])
            add(r);
        // A failure of the first half is raised before anything of the second half is offered.
        if (failed[p])
            std::rethrow_exception(failed[p]);
    }
}

bool TakeSnapPoint(Candidates& c, double& x, double& y, double a, bool centreAnywhere)
{
    if (c.n == 0)
        return false;
    // Hitaru, HitKeka and ENcenterhan are read only after this calculation.
    c.hz.Zakeisancalc(false);
    if (!c.hz.Hitaru())
        return false;
    const Tpointdbl P = c.hz.HitKeka();
    const double d = PointDistance(x, y, P.x, P.y);
    // With a = 2, a point 1.5 away is taken and one 3 away is refused, unless it is a circle
    // centre and centreAnywhere is set. On every false return x and y keep the cursor's position.
    if (d <= a || (c.hz.ENcenterhan() && centreAnywhere)) {
        x = P.x;
        y = P.y;
        return true;
    }
    return false;
}

} // namespace snap
