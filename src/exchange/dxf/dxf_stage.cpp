/*
 * Gathers the figures of a DXF drawing in one of three places: the block definition being filled,
 * the layout on paper, or the model's top level. Figures made by record are completed by the add
 * methods, pass through an optional placement onto the plan, and end in put, which picks the place
 * and, outside definitions, widens its box. Splines and hatches inside a definition wait in
 * queues, because their fineness depends on how large the definition is inserted.
 * flattenBlockCurves works those queues off, so it has to run once the definitions and insertions
 * are complete. Clear restores the limits on spline lines, hatches and band triangles, which are
 * shared by everything staged after it.
 */
#include "exchange/dxf/dxf_stage.h"

#include "exchange/dxf/dxf_conventions.h"
#include "exchange/dxf/dxf_curves.h"
#include "exchange/dxf/dxf_kept.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/segments.h"
#include "platform/piece_io.h"

#include <algorithm>
#include <cmath>

namespace dxf {

namespace {

// A circle or arc of a plane seen edge-on from above (its normal level): the
// line it covers on the plan, between the points it reaches furthest along
// that line either way. False when it covers no length, or is no circle of
// its plane.
bool EdgeOnLine(const Placement& plan, const Rdata& d, Rdata& line)
{
    // Only a true circle radius is handled: the extremes found below assume one r in both
    // directions, so a flattened or tilted ellipse is refused.
    if (d.henpei != 1 || d.katamuki != 0)
        return false;
    // Taking the image of the origin away from the images of the unit points leaves the axes'
    // directions on the plan, free of any shift.
    const Tpointdbl o = plan.Point(0, 0), ex = plan.Point(1, 0), ey = plan.Point(0, 1);
    const double ax = ex.x - o.x, ay = ex.y - o.y, bx = ey.x - o.x, by = ey.y - o.y;
    // The plane's plan runs along the longer image of its axes.
    const bool alongX = std::hypot(ax, ay) >= std::hypot(bx, by);
    const double n = alongX ? std::hypot(ax, ay) : std::hypot(bx, by);
    // Written as a negation so that a NaN length is refused along with zero, before it is divided
    // by.
    if (!(n > 0))
        return false;
    const double ux = (alongX ? ax : bx) / n, uy = (alongX ? ay : by) / n;
    // The point at the angle t lies r (A cos t + B sin t) along it from the
    // centre's plan: furthest at atan2(B, A) and half a turn on.
    const double A = ax * ux + ay * uy, B = bx * ux + by * uy;
    // With A = 3 and B = 0 the furthest points are at 0 and 180 degrees; with A = B they are at 45
    // and 225.
    const double back = std::atan2(B, A) * kRadToDeg;
    const auto turn = [](double a) {
        const double t = std::fmod(a, 360.0);
        return t < 0 ? t + 360 : t;
    };
    // Wraps into 0 to 360: an arc from 350 to 10 sweeps 20. Equal angles, or 0 and 360, give 0,
    // which stands for the full circle from here on.
    const double sweep = turn(d.syurokaku - d.kaisikaku);
    std::array<double, 4> at{};
    size_t count = 0;
    // An arc may reach furthest at its own ends, so they are candidates too; a full circle has
    // none. Two ends and two extremes are the most there can be, which is the size of the array.
    if (sweep != 0) {
        at[count++] = d.kaisikaku;
        at[count++] = d.syurokaku;
    }
    // An extreme counts only if the arc passes through it. For 350 to 10, the one at 0 is 10 past
    // the start and within the sweep of 20; the one at 180 is 190 past it and is left out.
    for (const double t : {back, back + 180})
        if (sweep == 0 || turn(t - d.kaisikaku) <= sweep)
            at[count++] = t;
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    Tpointdbl from{}, to{};
    for (size_t i = 0; i < count; ++i) {
        const double t = at[i] * kDegToRad;
        const Tpointdbl p = plan.Point(d.ex1 + d.r * std::cos(t), d.ey1 + d.r * std::sin(t));
        const double s = p.x * ux + p.y * uy;
        if (s < lo) {
            lo = s;
            from = p;
        }
        if (s > hi) {
            hi = s;
            to = p;
        }
    }
    // Also refuses the case where every position was NaN: lo and hi then still hold their
    // infinities, with hi below lo.
    if (!(hi > lo))
        return false;
    // Starts from the circle's record so that the line keeps its pen and layer; the kind and the
    // end points are then overwritten.
    line = d;
    line.ztyp = DrSen;
    line.x1 = from.x;
    line.y1 = from.y;
    line.x2 = to.x;
    line.y2 = to.y;
    return true;
}

// The most a copy of an insertion stretches what it places.
double InsertionStretch(const Insertion& ins)
{
    // A mirrored insertion has a negative scale, so sizes are compared: -3 by 2 stretches by 3.
    const double s = std::max(std::fabs(ins.sx), std::fabs(ins.sy));
    return std::isfinite(s) ? s : 1;
}

// The largest stretch at which each definition is placed, by the insertions
// outside definitions and through those inside them. A definition inserted
// into itself is not drawn beyond its first level; the walk goes no deeper
// than there are definitions, and takes a bounded number of steps.
std::vector<double> DefinitionStretches(const std::vector<BlockDefinition>& blocks,
                                        const std::vector<Insertion>& inserts)
{
    // Marks the insertions that stand inside some definition. They must not start the walk
    // themselves, since their stretch depends on where the definition around them is placed.
    std::vector<char> nested(inserts.size(), 0);
    for (const BlockDefinition& b : blocks)
        for (const StagedItem& it : b.items)
            if (it.insert >= 0 && size_t(it.insert) < inserts.size())
                nested[size_t(it.insert)] = 1;
    struct Job {
        int32_t block;
        double stretch;
        size_t depth;
    };
    std::vector<Job> work;
    for (size_t i = 0; i < inserts.size(); ++i)
        if (nested[i] == 0 && inserts[i].definition >= 0)
            work.push_back({inserts[i].definition, InsertionStretch(inserts[i]), 0});
    std::vector<double> stretch(blocks.size(), 0);
    constexpr size_t kMostSteps = size_t(1) << 20;
    for (size_t steps = 0; !work.empty() && steps < kMostSteps; ++steps) {
        const Job j = work.back();
        work.pop_back();
        // A definition is walked again only for a larger stretch than it has had. This ends a
        // self-insertion at scale 1 at once; one at scale 2 would grow 1, 2, 4 and on, and is
        // stopped by the depth. A NaN stretch is dropped here as well.
        if (!(j.stretch > stretch[size_t(j.block)]))
            continue;
        stretch[size_t(j.block)] = j.stretch;
        if (j.depth >= blocks.size())
            continue;
        // Stretches multiply on the way down: a definition placed at 2 that inserts another at 3
        // gives the inner one 6. One that is reached by no insertion keeps 0.
        for (const StagedItem& it : blocks[size_t(j.block)].items)
            if (it.insert >= 0) {
                const Insertion& ins = inserts[size_t(it.insert)];
                if (ins.definition >= 0)
                    work.push_back({ins.definition, j.stretch * InsertionStretch(ins), j.depth + 1});
            }
    }
    return stretch;
}

// A figure of a definition, with what its insertion changes of it.
StagedItem ItemOf(const Rdata& d, double h, double factor, TextAlignment align, const KindAttributes* a)
{
    // The -1 says that the item is a figure; an item that is an insertion has an index into the
    // insertions there, 0 or more.
    StagedItem it{d, h, factor, -1, align};
    if (a != nullptr) {
        it.colFrom = a->colFrom;
        it.typFrom = a->typFrom;
        it.layerZero = a->layerZero;
    }
    return it;
}

} // namespace

void SetCorners(Rdata& t, Tpointdbl p1, Tpointdbl p2, Tpointdbl p3)
{
    t.px1 = p1.x;
    t.py1 = p1.y;
    t.px2 = p2.x;
    t.py2 = p2.y;
    t.px3 = p3.x;
    t.py3 = p3.y;
}

void Box::add(const Rdata& d)
{
    switch (d.ztyp) {
    case DrSen:
        add(d.x1, d.y1);
        add(d.x2, d.y2);
        break;
    case Dren: {
        const ArcBox b = ArcExtent(d.ex1, d.ey1, d.r, d.henpei, d.katamuki, d.kaisikaku, d.syurokaku);
        add(b.x0, b.y0);
        add(b.x1, b.y1);
        break;
    }
    case DrTen:
        add(d.tx1, d.ty1);
        break;
    case DrMozi:
        // A text widens the box by its anchor point alone, not by the extent of its letters, and
        // not at all when s is negative.
        if (d.s >= 0)
            add(d.mx1, d.my1);
        break;
    case Drsankaku:
        add(d.px1, d.py1);
        add(d.px2, d.py2);
        add(d.px3, d.py3);
        break;
    default:
        break;
    }
}

// Its centre lies off the chord's middle by (1 - b^2) / (4 b) of the chord
// turned left.
bool BulgeArc(double ax, double ay, double bx, double by, double bulge, Rdata& d)
{
    const double cx = bx - ax, cy = by - ay;
    const double chord = std::hypot(cx, cy);
    if (!(chord > 0) || !std::isfinite(chord) || !std::isfinite(bulge))
        return false;
    // From (0, 0) to (2, 0) with bulge 0.5, f is 0.375, the centre (1, 0.75) and the radius 1.25.
    // With bulge 1, f is 0 and the centre is the chord's middle, a half circle. Callers rule out a
    // bulge of 0 first, since it is divided by here.
    const double f = (1 - bulge * bulge) / (4 * bulge);
    const double ox = (ax + bx) / 2 - cy * f, oy = (ay + by) / 2 + cx * f;
    const double r = (PointDistance(ox, oy, ax, ay) + PointDistance(ox, oy, bx, by)) / 2;
    double s = AngleNormalize(VectorAngleDeg(ox, oy, ax, ay));
    double e = AngleNormalize(VectorAngleDeg(ox, oy, bx, by));
    // A negative bulge runs clockwise from a to b, while the record's angles run counterclockwise,
    // so the arc is stored from b to a.
    if (bulge < 0)
        std::swap(s, e);
    // The ends are worked out again from the rounded angles and must meet the given points, within
    // a tolerance that grows with the chord. A nearly flat bulge has so large a radius that a tiny
    // error of angle moves the ends away. NaN fails the test too.
    const TpointDblDbl ends = ArcEndPoints(ox, oy, r, s, e, 0, 1);
    const double tolerance = kOnSegmentTolerance * chord;
    const double from = bulge > 0 ? PointDistance(ends.x1, ends.y1, ax, ay) : PointDistance(ends.x2, ends.y2, ax, ay);
    const double to = bulge > 0 ? PointDistance(ends.x2, ends.y2, bx, by) : PointDistance(ends.x1, ends.y1, bx, by);
    if (!(from <= tolerance && to <= tolerance))
        return false;
    // The record is written only after all checks, so a caller that gets false still has it as it
    // was.
    d.ex1 = ox;
    d.ey1 = oy;
    d.r = r;
    d.henpei = 1;
    d.katamuki = 0;
    d.kaisikaku = s;
    d.syurokaku = e;
    return true;
}

QString PolylineWidthName() { return QStringLiteral("ポリラインの幅"); }

// Through a buffer of the fewer of the two groups, on large pages where the
// system gives them: a drawing of a million figures would otherwise take a
// buffer as large as itself, as many fresh pages.
void SolidsFirst(std::vector<Rdata>& figures)
{
    SolidsFirst(figures, size_t(std::count_if(figures.begin(), figures.end(),
                                              [](const Rdata& d) { return d.ztyp == Drsankaku; })));
}

// Keeps the order within the solids and within the others. The number told serves to choose the
// smaller buffer and to reserve it; the loops test each figure, so a wrong number between the
// extremes costs memory but not correctness, while 0 or the full size returns at once. Figures
// change position, so an index taken earlier may no longer fit.
void SolidsFirst(std::vector<Rdata>& figures, size_t solids)
{
    const auto solid = [](const Rdata& d) { return d.ztyp == Drsankaku; };
    const size_t n = figures.size();
    solids = std::min(solids, n);
    if (solids == 0 || solids == n)
        return;
    std::vector<Rdata> kept;
    if (solids <= n - solids) {
        // The others close up towards the end, from the back; the solids,
        // met last first, go in front.
        kept.reserve(solids);
        // Asked for after the reserve, when the buffer exists, and before the first figure is
        // written into it.
        platform::PreferLargePages(kept.data(), kept.capacity() * sizeof(Rdata));
        size_t to = n;
        for (size_t i = n; i-- > 0;) {
            if (solid(figures[i]))
                kept.push_back(figures[i]);
            else
                figures[--to] = figures[i];
        }
        std::reverse_copy(kept.begin(), kept.end(), figures.begin());
        return;
    }
    kept.reserve(n - solids);
    platform::PreferLargePages(kept.data(), kept.capacity() * sizeof(Rdata));
    size_t to = 0;
    for (size_t i = 0; i < n; ++i) {
        if (solid(figures[i]))
            figures[to++] = figures[i];
        else
            kept.push_back(figures[i]);
    }
    // After the solids met, whatever number was told.
    std::copy(kept.begin(), kept.end(), figures.begin() + ptrdiff_t(to));
}

// Readies the stage for another drawing. The extents, the paper's size and unitMm are not touched
// here and keep the values they had.
void FigureStage::Clear()
{
    figures.clear();
    texts.clear();
    notRead.clear();
    topTexts.clear();
    topInserts.clear();
    blocks.clear();
    blockByName.clear();
    blockNames.clear();
    inserts.clear();
    layoutStage = LayoutStage{};
    externalBlocks.clear();
    layoutNaming = LayoutNaming{};
    stagedBox = Box{};
    hasSolids = false;
    bandTriangles = 0;
    intoBlock = -1;
    intoLayoutBlock = false;
    lacks = StagedLacks{};
    lineTypes.clear();
    space = EntitySpace{};
    toPlan = nullptr;
    layerIndex = 1;
    attributes = nullptr;
    textStrokes.clear();
    blockCurves.clear();
    splineLinesLeft = kSplineLinesPerFile;
    blockFills.clear();
    hatchesLeft = HatchBudget{};
    keptFigures = 0;
}

Rdata FigureStage::record(ZuDrawType z, uint8_t typ, uint8_t col) const
{
    Rdata d;
    d.ztyp = z;
    d.typ = typ;
    d.col = col;
    d.glp = GroupOfLayerEntry(layerIndex);
    d.lay = LayerOfLayerEntry(layerIndex);
    // The entity's colour, for a figure in the pen it gives; a figure the
    // reader draws in a pen of its own choosing keeps none.
    if (attributes != nullptr && attributes->col == col)
        KeepColourOf(kept, d, *attributes);
    // Unlike the colour, the line type is kept whatever pen the figure is drawn in.
    if (attributes != nullptr)
        KeepLineTypeOf(kept, d, *attributes);
    return d;
}

void FigureStage::put(const Rdata& d, double h, double factor, TextAlignment align)
{
    // Being inside a definition comes before the choice of paper or model. Figures of a definition
    // widen no box, since their coordinates are the definition's own.
    if (intoBlock >= 0) {
        blocks[size_t(intoBlock)].items.push_back(ItemOf(d, h, factor, align, attributes));
        return;
    }
    if (space.paper()) {
        if (d.ztyp == DrMozi)
            layoutStage.texts.push_back({layoutStage.figures.size(), h, factor, align});
        layoutStage.figures.push_back(d);
        layoutStage.box.add(d);
        return;
    }
    // The index has to be taken before the figure is appended, so that it points at the text
    // itself.
    if (d.ztyp == DrMozi)
        topTexts.push_back({figures.size(), h, factor, align});
    figures.push_back(d);
    stagedBox.add(d);
}

void FigureStage::add(const Rdata& d, double h, double factor, TextAlignment align)
{
    if (toPlan == nullptr)
        return put(d, h, factor, align);
    Rdata p;
    double ph = 0, pf = 1;
    TextAlignment pa;
    // What Place refuses is given up, except a circle or arc seen edge-on, which becomes a line.
    // Results that are not finite are dropped before they can reach a box.
    if (toPlan->Place(StagedItem{d, h, factor, -1, align}, p, ph, pf, &pa)) {
        if (FiniteFigure(p))
            put(p, ph, pf, pa);
    } else if (d.ztyp == Dren && EdgeOnLine(*toPlan, d, p) && FiniteFigure(p)) {
        put(p, 0, 1, {});
    }
}

void FigureStage::addLine(PolylinePoint a, PolylinePoint b, uint8_t typ, uint8_t col)
{
    Rdata d = record(DrSen, typ, col);
    d.x1 = a.x;
    d.y1 = a.y;
    d.x2 = b.x;
    d.y2 = b.y;
    stage(d);
}

void FigureStage::addSegment(PolylinePoint a, PolylinePoint b, uint8_t typ, uint8_t col)
{
    Rdata d = record(Dren, typ, col);
    // The bulge of the point a segment starts from shapes it; that of b belongs to the next
    // segment. Where no arc can be made, a straight line is staged so that the outline has no gap.
    if (a.bulge != 0 && BulgeArc(a.x, a.y, b.x, b.y, a.bulge, d))
        stage(d);
    else
        addLine(a, b, typ, col);
}

bool FigureStage::segmentOrBand(PolylinePoint a, PolylinePoint b, const PolylineWidths& w, size_t i,
                                const KindAttributes& k, std::vector<BandSegment>& bands)
{
    // Returns false when the segment has no width and is already staged as a figure, and true when
    // it was added to the bands, which the caller still has to stage. A width at one end is enough
    // for a band.
    const double startWidth = w.Any() ? w.StartOf(i) : 0, endWidth = w.Any() ? w.EndOf(i) : 0;
    if (startWidth == 0 && endWidth == 0) {
        addSegment(a, b, k.typ, k.col);
        return false;
    }
    BandSegment s{{a.x, a.y}, {b.x, b.y}, startWidth, endWidth};
    Rdata arc;
    // If the arc cannot be made, the band stays straight between its ends.
    if (a.bulge != 0 && BulgeArc(a.x, a.y, b.x, b.y, a.bulge, arc)) {
        s.arc = true;
        s.centre = {arc.ex1, arc.ey1};
        s.radius = arc.r;
        // Signed and in radians: a bulge of 1 gives half a turn, and -1 the same clockwise. The
        // sign is needed because BulgeArc has already swapped the angles.
        s.sweep = 4 * std::atan(a.bulge);
    }
    bands.push_back(s);
    return true;
}

Rdata FigureStage::solidOf(const KindAttributes& a) const
{
    Rdata d = record(Drsankaku, LineTypeInRange(a.typ), a.col != 0 ? a.col : Dxf_PenNo(0));
    // Done again here because record compares pens with the current attributes, which may be
    // absent or differ from a, and a pen of 0 has been replaced above.
    KeepColourOf(kept, d, a);
    // A true colour wins over a colour number when both are given.
    if ((a.trueColour & kTrueColourSet) != 0 || a.number >= kFirstOwnDxfColour) {
        d.psolid = SolidOwnColour;
        d.pdmy1 = (a.trueColour & kTrueColourSet) != 0 ? TrueColourRgb(a.trueColour) : DxfColourRgb(a.number);
    }
    return d;
}

void FigureStage::stageBands(std::span<const BandSegment> segments, std::span<const Rdata> solids)
{
    if (segments.empty() || solids.empty())
        return;
    bandOut_.clear();
    // The limit covers the bands of the whole drawing, so what earlier calls used is taken off. On
    // failure none of this call's bands are drawn, and the lot is counted once as not read.
    if (!BandTriangles(segments, size_t(kBlockExpansionLimit - bandTriangles), bandOut_)) {
        ++notRead[PolylineWidthName()];
        return;
    }
    bandTriangles += int64_t(bandOut_.size());
    hasSolids = hasSolids || !bandOut_.empty();
    for (const BandTriangle& t : bandOut_) {
        // Each segment takes its pen and layer from the solid of the same index, and segments
        // beyond the last solid share that one: a single solid serves a whole polyline.
        Rdata d = solids[std::min(t.segment, solids.size() - 1)];
        SetCorners(d, t.a, t.b, t.c);
        d.pflg1 = t.half;
        stage(d);
    }
}

void FigureStage::addSolidOf(const KindAttributes& a, const std::array<Tpointdbl, 4>& q)
{
    // One corner that is not finite drops the whole solid.
    for (const Tpointdbl& c : q)
        if (!AllFinite({c.x, c.y}))
            return;
    Rdata d = solidOf(a);
    const auto same = [](Tpointdbl p, Tpointdbl o) { return p.x == o.x && p.y == o.y; };
    hasSolids = true;
    SetCorners(d, q[0], q[1], q[2]);
    // A triangle repeats a corner as its fourth.
    if (same(q[3], q[0]) || same(q[3], q[1]) || same(q[3], q[2])) {
        stage(d);
        return;
    }
    // The corners go in zigzag, not around the outline: (0, 0), (1, 0), (0, 1), (1, 1) is a
    // square, cut along the second and third corners. Corners given around the outline would make
    // the two triangles overlap. The flags tell the halves apart.
    Rdata second = d;
    SetCorners(second, q[1], q[2], q[3]);
    d.pflg1 = SolidFirstHalf;
    second.pflg1 = SolidSecondHalf;
    stage(d);
    stage(second);
}

void FigureStage::addInsertion(const Insertion& insertion)
{
    // What is stored is the index the insertion is about to get, so it must be appended after
    // this. Outside definitions the number of figures so far is stored with it, which keeps its
    // place in the drawing order.
    if (intoBlock >= 0)
        blocks[size_t(intoBlock)].items.push_back(StagedItem{Rdata{}, 0, 1, static_cast<int32_t>(inserts.size())});
    else if (space.paper())
        layoutStage.inserts.push_back({layoutStage.figures.size(), static_cast<int32_t>(inserts.size())});
    else
        topInserts.push_back({figures.size(), static_cast<int32_t>(inserts.size())});
    inserts.push_back(insertion);
}

bool FigureStage::addSpline(SplineEntity& spline, const KindAttributes& a, const char* kind,
                            std::vector<Tpointdbl>& points)
{
    const double tolerance = kSplineTolerance * leastScale();
    const Rdata line = record(DrSen, LineTypeInRange(a.typ), a.col);
    // The definition's largest stretch is not known yet, so the spline is kept with its place
    // among the items and a running number that orders it against the hatches. True here means
    // kept, not drawn; a failure is counted in flattenBlockCurves.
    if (intoBlock >= 0) {
        blockCurves.push_back(
            {intoBlock, blocks[size_t(intoBlock)].items.size(), keptFigures++, spline, line, a, tolerance, kind});
        return true;
    }
    // The lines left are lent to the spline and read back, so that all splines draw on one
    // allowance. Points are staged even when the result is false.
    spline.SetLinesLeft(splineLinesLeft);
    const bool drawn = spline.Polyline(points, tolerance);
    splineLinesLeft = spline.LinesLeft();
    splineLines(points, line, [&](const Rdata& d) { stage(d); });
    return drawn;
}

void FigureStage::splineLines(const std::vector<Tpointdbl>& points, const Rdata& record,
                              const std::function<void(const Rdata&)>& take)
{
    // The lines are the pieces of one curve, as this program's own curves
    // are marked (first, middle, last): a piece too short to see at a small
    // zoom is still drawn.
    for (size_t i = 1; i < points.size(); ++i) {
        Rdata d = record;
        d.x1 = points[i - 1].x;
        d.y1 = points[i - 1].y;
        d.x2 = points[i].x;
        d.y2 = points[i].y;
        // The test for the last piece comes first: four points give A, B, C, and two points give a
        // single C.
        d.sflg2 = i + 1 == points.size() ? Sflg2CurveC : i == 1 ? Sflg2CurveA : Sflg2CurveB;
        take(d);
    }
}

void FigureStage::hatchFigures(const HatchFigures& f, const Rdata& solid, const Rdata& line, const Rdata& point,
                               const std::function<void(const Rdata&)>& take)
{
    // Each shortcoming is counted once for the hatch, and whatever figures it did yield are still
    // taken.
    if (f.tooFine)
        ++notRead[HatchTooFineName()];
    if (f.noPattern)
        ++notRead[HatchNoPatternName()];
    if (f.tooComplex)
        ++notRead[HatchTooComplexName()];
    if (f.beyondTheFile)
        ++notRead[HatchBeyondTheFileName()];
    for (const kernel::Triangle& t : f.triangles) {
        if (!AllFinite({t.a.x, t.a.y, t.b.x, t.b.y, t.c.x, t.c.y}))
            continue;
        Rdata d = solid;
        SetCorners(d, t.a, t.b, t.c);
        hasSolids = true;
        take(d);
    }
    for (const HatchStroke& stroke : f.strokes) {
        // A stroke without length is staged as a point, with its own record, since a point has a
        // single pair of coordinates.
        Rdata d = stroke.dot() ? point : line;
        if (stroke.dot()) {
            d.tx1 = stroke.x1;
            d.ty1 = stroke.y1;
        } else {
            d.x1 = stroke.x1;
            d.y1 = stroke.y1;
            d.x2 = stroke.x2;
            d.y2 = stroke.y2;
        }
        take(d);
    }
}

void FigureStage::flattenBlockCurves()
{
    if (blockCurves.empty() && blockFills.empty())
        return;
    const std::vector<double> stretch = DefinitionStretches(blocks, inserts);
    std::vector<Tpointdbl> points;
    size_t curve = 0, fill = 0;
    // The next one kept, in file order: a spline (true) or a hatch.
    const auto nextIsCurve = [&] {
        // Also true when both queues are used up; the checks on the curve index then end the
        // loops.
        return fill >= blockFills.size() ||
               (curve < blockCurves.size() && blockCurves[curve].order < blockFills[fill].order);
    };
    // Each definition's items, its splines' and hatches' figures in their
    // places; a definition's entities come one after the other in the file.
    while (curve < blockCurves.size() || fill < blockFills.size()) {
        const int32_t b = nextIsCurve() ? blockCurves[curve].block : blockFills[fill].block;
        BlockDefinition& def = blocks[size_t(b)];
        // A definition placed smaller than drawn, or not at all, keeps its plain tolerance. One
        // placed at 5 has a tolerance of 0.1 cut to 0.02, so that the enlarged copy is still
        // within 0.1.
        const double placed = std::max(1.0, stretch[size_t(b)]);
        std::vector<StagedItem> items;
        items.reserve(def.items.size());
        size_t at = 0;
        const auto keep = [&](const Rdata& d, const KindAttributes& a) {
            if (FiniteFigure(d))
                items.push_back(ItemOf(d, 0, 1, {}, &a));
        };
        for (;;) {
            const bool isCurve = nextIsCurve();
            if (isCurve ? curve >= blockCurves.size() || blockCurves[curve].block != b
                        : fill >= blockFills.size() || blockFills[fill].block != b)
                break;
            // The place is the number of items the definition had when the entity was kept. With
            // two lines before a spline and one after, items 0 and 1 are copied, then the spline's
            // pieces, then item 2.
            const size_t upTo = isCurve ? blockCurves[curve].at : blockFills[fill].at;
            for (; at < upTo && at < def.items.size(); ++at)
                items.push_back(def.items[at]);
            if (isCurve) {
                BlockCurve& c = blockCurves[curve++];
                c.spline.SetLinesLeft(splineLinesLeft);
                const bool drawn = c.spline.Polyline(points, c.tolerance / placed);
                splineLinesLeft = c.spline.LinesLeft();
                if (!drawn)
                    ++notRead[QLatin1String(c.kind)];
                splineLines(points, c.record, [&](const Rdata& d) { keep(d, c.attributes); });
            } else {
                BlockFill& h = blockFills[fill++];
                const HatchFigures figures = h.hatch.Figures(h.tolerance / placed, hatchesLeft, splineLinesLeft);
                hatchFigures(figures, h.solid, h.line, h.point, [&](const Rdata& d) { keep(d, h.attributes); });
            }
        }
        for (; at < def.items.size(); ++at)
            items.push_back(def.items[at]);
        // Replaced only when the definition is done, because the places kept refer to the old
        // list. A second pass over the same definition would read them against the new one.
        def.items = std::move(items);
    }
    blockCurves.clear();
    blockFills.clear();
}

double FigureStage::leastScale() const
{
    // The drawing's stated extents are preferred. Without them the box of what is staged so far is
    // used, so the result can change as reading goes on.
    Box seen = stagedBox;
    if (extents != nullptr && extents->set()) {
        seen = Box{};
        seen.add(*extents);
    }
    // A layout's sheet is in the paper's millimetres; the model's scale in
    // the file's units.
    if (space.paper())
        return 1.0;
    // The paper is turned into the file's units to match the box. With nothing staged the scale is
    // 1, which for a unit of 25.4 mm gives about 0.039.
    const double k =
        seen.empty() ? 1.0 : LeastScale(seen.x1 - seen.x0, seen.y1 - seen.y0, paperW / unitMm, paperH / unitMm, kMaxScale);
    return k / unitMm;
}

} // namespace dxf
