/*
 * Carries out the drawing calls of a metafile on a GdiCanvas. The state is the device context
 * `dc`, whose tools are copied from the object table and which can be saved and restored. Figures
 * arrive in logical units, are mapped by toDevice(), and reach emitOpen() or emitClosed(), which
 * draw them at once or, while a path is being recorded, keep them in path_ until finishPath().
 * Coordinates stay floating until the end, where figures with values that are not finite are
 * dropped before rounding. Text, pixels and bitmaps are skipped while a path is recorded.
 */
#include "platform/metafile_playback.h"

#include "platform/shape_clipping.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace platform::metafile {

namespace {

// Device coordinates far beyond any surface are held within this square,
// so that the integers stay clear of overflow; the canvas clips exactly. A
// box's corner is held on its own, which keeps the box's sides where they
// were; a line's far point is not, which would turn the line towards the
// square's corner: a line and an area are cut where they cross the square.
constexpr double kFarPixel = double(1 << 29);
constexpr QRectF kFarSquare(-kFarPixel, -kFarPixel, 2 * kFarPixel, 2 * kFarPixel);
constexpr std::size_t kMaxSavedStates = 4096;
constexpr std::size_t kMaxPathPoints = std::size_t(1) << 20;

// The value must be finite: clamp lets a NaN through, and rounding that to an integer has no
// defined result. Callers test with finitePoints() first.
int devicePixel(double v)
{
    return int(std::lround(std::clamp(v, -kFarPixel, kFarPixel)));
}

bool finitePoints(const QPolygonF& points)
{
    return std::all_of(points.begin(), points.end(), [](const QPointF& p) {
        return std::isfinite(p.x()) && std::isfinite(p.y());
    });
}

QPolygon devicePolygon(const QPolygonF& points)
{
    QPolygon out;
    out.reserve(points.size());
    for (const QPointF& p : points)
        out << QPoint(devicePixel(p.x()), devicePixel(p.y()));
    return out;
}

bool withinFarSquare(const QPolygonF& points)
{
    return std::all_of(points.begin(), points.end(), [](const QPointF& p) {
        return std::abs(p.x()) <= kFarPixel && std::abs(p.y()) <= kFarPixel;
    });
}

// The device pixels of a closed figure of finite points: its area within
// the far square.
QPolygon deviceArea(const QPolygonF& points)
{
    // Ordinary figures take this way and keep their points as they are; the cut is made only when
    // some point lies outside the square.
    if (withinFarSquare(points))
        return devicePolygon(points);
    return devicePolygon(ClipPolygonToRect(points, kFarSquare));
}

// The device pixels of a line of finite points: its runs within the far
// square, a new one wherever it comes back into the square.
std::vector<QPolygon> deviceRuns(const QPolygonF& points)
{
    if (withinFarSquare(points))
        return {devicePolygon(points)};
    std::vector<QPolygonF> runs;
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        QPointF a = points[i], b = points[i + 1];
        if (!ClipSegmentToRect(a, b, kFarSquare))
            continue;
        // The clipping moves the ends it cuts. A start that moved means the line has just come
        // back into the square, and a previous run that ends elsewhere was cut on its way out.
        // Inside, outside, inside thus gives two runs, while segments that meet within the square
        // go on in one.
        if (runs.empty() || a != points[i] || runs.back().last() != a)
            runs.push_back(QPolygonF() << a);
        runs.back() << b;
    }
    std::vector<QPolygon> out;
    out.reserve(runs.size());
    for (const QPolygonF& r : runs)
        out.push_back(devicePolygon(r));
    return out;
}

bool axisAligned(const QTransform& t)
{
    // Mirrored scales pass, since only turning, shearing and perspective are refused; mapped
    // corners may therefore come out in reverse order.
    return t.m12() == 0 && t.m21() == 0 && t.type() <= QTransform::TxScale;
}

// The average linear scale of a mapping: how long a logical unit is.
double linearScale(const QTransform& t)
{
    // The root of the area scale, so a mapping of 2 by 8 gives 4. Turning or mirroring does not
    // change it.
    return std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
}

TPenStyle canvasPenStyle(std::uint32_t style)
{
    // The low four bits hold the line style; the other bits do not matter here. The finer dash
    // patterns are folded into the canvas's plain dash and dot.
    switch (style & 0x0F) {
    case PenDash:
    case PenDashDot:
    case PenUserStyle:
        return psDash;
    case PenDot:
    case PenDashDotDot:
    case PenAlternate:
        return psDot;
    case PenNull:
        return psClear;
    default:
        return psSolid;
    }
}

// Points of a cubic curve after its first, enough for a smooth look at the
// size it is drawn.
void appendBezier(QPolygonF& out, QPointF p0, QPointF p1, QPointF p2, QPointF p3,
                  const QTransform& toDevice)
{
    const QPointF d0 = toDevice.map(p0), d1 = toDevice.map(p1), d2 = toDevice.map(p2),
                  d3 = toDevice.map(p3);
    // The control polygon is at least as long as the curve, so its device length sets the number
    // of steps: about one for four pixels, from 4 to 64. A length of 100 pixels gives 25.
    const double reach = QLineF(d0, d1).length() + QLineF(d1, d2).length() +
                         QLineF(d2, d3).length();
    // Clamped before it is made an integer: a curve reaching far off the
    // surface is longer than any int.
    const int n = std::isfinite(reach) ? int(std::clamp(reach / 4, 4.0, 64.0)) : 4;
    // Starts at 1 because the caller already holds p0; joined curves would otherwise repeat their
    // shared point. The points stay in logical units, as the mapping served only to choose n.
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        out << p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
    }
}

} // namespace

Playback Playback::ForWindows(GdiCanvas& canvas, const QRectF& target, int objectCount)
{
    Playback p(canvas);
    p.enhanced_ = false;
    p.target_ = target;
    // The table gets its full size here and does not grow later; a negative count gives an empty
    // one.
    p.objects_.resize(std::size_t(std::max(objectCount, 0)));
    return p;
}

Playback Playback::ForEnhanced(GdiCanvas& canvas, const QTransform& referenceToTarget,
                               int objectCount, QPointF referencePixelsPerMm)
{
    Playback p(canvas);
    p.enhanced_ = true;
    p.referenceToTarget_ = referenceToTarget;
    p.pixelsPerMm_ = referencePixelsPerMm;
    p.objects_.resize(std::size_t(std::max(objectCount, 0)));
    return p;
}

// ---------------------------------------------------------------------------
// Object table and saved states

void Playback::addObject(const GdiObject& object)
{
    // The creating record names no index, so the object goes to the lowest free slot and later
    // records count on that. With no slot free it is dropped.
    for (auto& slot : objects_)
        if (!slot) {
            slot = object;
            return;
        }
}

void Playback::storeObject(std::uint32_t index, const GdiObject& object)
{
    // Slot 0 stands for the metafile itself.
    if (index == 0 || index >= objects_.size())
        return;
    objects_[index] = object;
}

void Playback::selectObject(std::uint32_t index)
{
    // An empty slot or an index past the table leaves the current tool selected.
    if (index >= objects_.size() || !objects_[index])
        return;
    const GdiObject& o = *objects_[index];
    switch (o.kind) {
    case GdiObject::Pen: dc.pen = o.pen; break;
    case GdiObject::Brush: dc.brush = o.brush; break;
    case GdiObject::Font: dc.font = o.font; break;
    case GdiObject::Other: break;
    }
}

void Playback::deleteObject(std::uint32_t index)
{
    // The device context keeps its copy of a selected object.
    if (index < objects_.size())
        objects_[index].reset();
}

void Playback::selectStockObject(std::uint32_t stock)
{
    auto brush = [&](std::uint32_t style, TColor color) { dc.brush = LogBrush{style, color}; };
    auto pen = [&](std::uint32_t style, TColor color) { dc.pen = LogPen{style, 0, color, true}; };
    // Numbers without a case, such as 9 and 15, leave the selection as it is.
    switch (stock) {
    case 0: brush(BrushSolid, 0xFFFFFF); break;
    case 1: brush(BrushSolid, 0xC0C0C0); break;
    case 2: brush(BrushSolid, 0x808080); break;
    case 3: brush(BrushSolid, 0x404040); break;
    case 4: brush(BrushSolid, 0x000000); break;
    case 5: brush(BrushNull, 0); break;
    case 6: pen(PenSolid, 0xFFFFFF); break;
    case 7: pen(PenSolid, 0x000000); break;
    case 8: pen(PenNull, 0); break;
    case 10: case 11: case 12: case 13: case 14: case 16: case 17: dc.font = LogFont(); break;
    case 18: brush(BrushSolid, 0xFFFFFF); break;
    case 19: pen(PenSolid, 0x000000); break;
    default: break;
    }
}

void Playback::saveDc()
{
    // Past the bound nothing is saved, so endless saves cannot take all memory.
    if (saved_.size() < kMaxSavedStates)
        saved_.push_back(dc);
}

void Playback::restoreDc(std::int32_t which)
{
    std::size_t keep = 0;
    if (which < 0) {
        // Negated in 64 bits, because the lowest 32-bit value has no positive counterpart. A
        // negative number counts back from the newest state, a positive one names a state from 1.
        // With three saved, -1 gives keep = 2, the newest, and 2 gives keep = 1, the second.
        const std::uint64_t back = std::uint64_t(-std::int64_t(which));
        if (back > saved_.size())
            return;
        keep = saved_.size() - std::size_t(back);
    } else if (which > 0) {
        if (std::uint64_t(which) > saved_.size())
            return;
        keep = std::size_t(which) - 1;
    } else {
        return;
    }
    // Copied before the resize destroys it. The restored state leaves the stack together with
    // those saved after it.
    dc = saved_[keep];
    saved_.resize(keep);
}

// ---------------------------------------------------------------------------
// Mapping

QTransform Playback::pageToReference() const
{
    double sx = 1, sy = 1;
    auto fromExtents = [&] {
        // A window extent of 0 gives scale 0, which collapses the picture on that axis instead of
        // dividing by zero.
        sx = dc.windowExt.x() != 0 ? dc.viewportExt.x() / dc.windowExt.x() : 0;
        sy = dc.windowExt.y() != 0 ? dc.viewportExt.y() / dc.windowExt.y() : 0;
    };
    auto metric = [&](double unitsPerMm) {
        // Fixed units depend on the reference device alone: with 100 units to the millimetre and 4
        // pixels to the millimetre, a unit is 0.04 pixels. The vertical scale is negative because
        // y grows upwards in these modes.
        sx = pixelsPerMm_.x() / unitsPerMm;
        sy = -pixelsPerMm_.y() / unitsPerMm;
    };
    switch (dc.mapMode) {
    case MapLoMetric: metric(10); break;
    case MapHiMetric: metric(100); break;
    case MapLoEnglish: metric(100 / 25.4); break;
    case MapHiEnglish: metric(1000 / 25.4); break;
    case MapTwips: metric(1440 / 25.4); break;
    case MapIsotropic: {
        fromExtents();
        // Both axes take the smaller scale but keep their own sign: 2 and -3 become 2 and -2.
        const double m = std::min(std::abs(sx), std::abs(sy));
        sx = std::copysign(m, sx);
        sy = std::copysign(m, sy);
        break;
    }
    case MapAnisotropic: fromExtents(); break;
    // Other modes keep one unit to one pixel.
    default: break;
    }
    // The offset brings the window origin onto the viewport origin: with scale 2, window origin 10
    // and viewport origin 50 it is 30, and 10 * 2 + 30 = 50.
    return QTransform(sx, 0, 0, sy, dc.viewportOrg.x() - dc.windowOrg.x() * sx,
                      dc.viewportOrg.y() - dc.windowOrg.y() * sy);
}

QTransform Playback::toDevice() const
{
    // QTransform products apply from left to right, so a point passes the world transform first,
    // then the page mapping, then the step to the target. The order cannot be changed.
    if (enhanced_)
        return dc.world * pageToReference() * referenceToTarget_;
    // A Windows metafile's window is the picture: its records' own viewport
    // would place it on their device, not in the rectangle asked for.
    const double sx = dc.windowExt.x() != 0 ? target_.width() / dc.windowExt.x() : 0;
    const double sy = dc.windowExt.y() != 0 ? target_.height() / dc.windowExt.y() : 0;
    // Puts the window origin on the target's top left corner; a negative extent mirrors the
    // picture about that corner.
    return QTransform(sx, 0, 0, sy, target_.left() - dc.windowOrg.x() * sx,
                      target_.top() - dc.windowOrg.y() * sy);
}

// ---------------------------------------------------------------------------
// Tools

bool Playback::usePen()
{
    TPen pen;
    pen.Color = dc.pen.color;
    pen.Style = canvasPenStyle(dc.pen.style);
    pen.Mode = dc.xorPen ? pmXor : pmCopy;
    double width = 1;
    // Only a geometric pen scales with the picture; a cosmetic pen or one of width 0 stays one
    // pixel wide.
    if (!dc.pen.cosmetic && dc.pen.width > 0)
        width = dc.pen.width * linearScale(toDevice());
    pen.Width = std::isfinite(width) ? int(std::clamp(std::round(width), 1.0, 4096.0)) : 1;
    canvas_.Pen = pen;
    return pen.Style != psClear;
}

bool Playback::useBrush()
{
    // A hatch is drawn by hatch() apart from the outline.
    const bool solid = dc.brush.style == BrushSolid || dc.brush.style == BrushPattern;
    canvas_.Brush = TBrush{dc.brush.color, solid ? bsSolid : bsClear};
    return solid;
}

void Playback::useTools()
{
    usePen();
    useBrush();
}

// ---------------------------------------------------------------------------
// Emitting figures

bool Playback::roomInPath(qsizetype points)
{
    // A path holds at most so many points, so that a file of endless
    // figures cannot take all memory; what would pass the bound is dropped.
    if (points < 0 || pathPoints_ + std::size_t(points) > kMaxPathPoints)
        return false;
    // Counted at the moment of asking, so a caller asks once and adds no more points than it asked
    // for.
    pathPoints_ += std::size_t(points);
    return true;
}

// Takes points already in device coordinates, so callers map them first. Lines of a single point
// or with a value that is not finite are dropped whole.
void Playback::emitOpen(const QPolygonF& device)
{
    if (device.size() < 2 || !finitePoints(device))
        return;
    if (recording_) {
        if (roomInPath(device.size()))
            path_.push_back(Figure{device, false});
        return;
    }
    if (usePen())
        for (const QPolygon& run : deviceRuns(device))
            canvas_.Polyline(run);
}

void Playback::emitClosed(const std::vector<QPolygonF>& device)
{
    std::vector<QPolygon> polys;
    for (const QPolygonF& f : device) {
        if (f.size() < 2 || !finitePoints(f))
            continue;
        if (recording_) {
            if (roomInPath(f.size()))
                path_.push_back(Figure{f, true});
            // Each figure enters the path on its own, without regard to the current tools, which
            // are looked at when the path is finished.
            continue;
        }
        QPolygon area = deviceArea(f);
        if (area.size() >= 2)
            polys.push_back(std::move(area));
    }
    if (recording_ || polys.empty())
        return;
    // Hatching comes before useTools() because it sets a pen and brush of its own. For a hatched
    // brush useTools() then sets a clear brush, so the call below adds just the outline over the
    // hatch.
    if (hatched())
        hatch(polys);
    useTools();
    // The plain call carries no fill rule, so it serves a lone figure under the alternate rule;
    // the winding rule has to be passed along.
    if (polys.size() == 1 && !dc.winding)
        canvas_.Polygon(polys.front());
    else
        canvas_.PolyPolygon(polys, dc.winding);
}

// ---------------------------------------------------------------------------
// Lines

void Playback::moveTo(QPointF p)
{
    dc.position = p;
    // In a path each move begins a new figure. Points are stored already mapped, so a later change
    // of the mapping does not shift what was recorded.
    if (recording_ && roomInPath(1))
        path_.push_back(Figure{QPolygonF() << toDevice().map(p), false});
}

void Playback::lineTo(QPointF p)
{
    const QTransform t = toDevice();
    if (recording_) {
        // Two are asked for because the line may have to open a figure at the current position
        // before adding its end.
        if (roomInPath(2)) {
            // After a closed figure the line must not extend it, so a new one starts where the
            // current position stands.
            if (path_.empty() || path_.back().closed)
                path_.push_back(Figure{QPolygonF() << t.map(dc.position), false});
            path_.back().points << t.map(p);
        }
    } else {
        emitOpen(QPolygonF() << t.map(dc.position) << t.map(p));
    }
    dc.position = p;
}

void Playback::polyline(const QPolygonF& points)
{
    emitOpen(toDevice().map(points));
}

void Playback::polylineTo(const QPolygonF& points)
{
    if (recording_) {
        // Going through lineTo() extends the figure being recorded, where emitOpen() would begin a
        // separate one.
        for (const QPointF& p : points)
            lineTo(p);
        return;
    }
    if (points.isEmpty())
        return;
    // One line through all the points, so a dotted pen keeps its rhythm.
    emitOpen(toDevice().map(QPolygonF() << dc.position << points));
    dc.position = points.last();
}

void Playback::polyBezier(const QPolygonF& points, bool fromCurrent)
{
    const QTransform t = toDevice();
    QPolygonF curve;
    qsizetype i = 0;
    if (fromCurrent) {
        curve << dc.position;
    } else {
        if (points.isEmpty())
            return;
        curve << points[0];
        i = 1;
    }
    // Takes three points at a time, two controls and an end, starting from the last point reached.
    // One or two points left over are ignored.
    for (; i + 3 <= points.size(); i += 3)
        appendBezier(curve, curve.last(), points[i], points[i + 1], points[i + 2], t);
    if (fromCurrent) {
        // The first point is the current position, which polylineTo() supplies itself.
        polylineTo(curve.mid(1));
        return;
    }
    polyline(curve);
}

void Playback::polygons(const std::vector<QPolygonF>& figures)
{
    const QTransform t = toDevice();
    std::vector<QPolygonF> device;
    device.reserve(figures.size());
    for (const QPolygonF& f : figures)
        device.push_back(t.map(f));
    // Handed over together, so the fill rule applies across all the figures and one inside another
    // can leave a hole.
    emitClosed(device);
}

// ---------------------------------------------------------------------------
// Boxes

// The device corners of a box when the canvas can draw it as it is: not
// into a path, and not turned.
bool Playback::deviceBox(const QRectF& box, QRect& corners) const
{
    const QTransform t = toDevice();
    // A hatched brush is refused too, because hatch() works on polygons and not on the canvas's
    // own shapes.
    if (recording_ || hatched() || !axisAligned(t))
        return false;
    const QPointF a = t.map(box.topLeft()), b = t.map(box.bottomRight());
    if (!finitePoints(QPolygonF() << a << b))
        return false;
    // setCoords keeps the four numbers as given, so right() and bottom() return the mapped corner
    // itself. A QRect built from a width would return one less.
    corners.setCoords(devicePixel(a.x()), devicePixel(a.y()), devicePixel(b.x()),
                      devicePixel(b.y()));
    return true;
}

void Playback::rectangle(const QRectF& box)
{
    QRect c;
    if (deviceBox(box, c)) {
        useTools();
        canvas_.Rectangle(c.left(), c.top(), c.right(), c.bottom());
        return;
    }
    polygons({QPolygonF(box.normalized())});
}

void Playback::roundRect(const QRectF& box, QPointF corner)
{
    const QTransform t = toDevice();
    QRect c;
    // The corner is a size, not a position, so it is scaled without the mapping's offset or sign.
    const double cx = corner.x() * std::abs(t.m11()), cy = corner.y() * std::abs(t.m22());
    if (std::isfinite(cx) && std::isfinite(cy) && deviceBox(box, c)) {
        useTools();
        canvas_.RoundRect(c.left(), c.top(), c.right(), c.bottom(), devicePixel(cx),
                          devicePixel(cy));
        return;
    }
    QPainterPath path;
    const QRectF r = box.normalized();
    // The corner gives the full width and height of the rounding ellipse, hence the halves as
    // radii; they are held to half the box.
    path.addRoundedRect(r, std::min(std::abs(corner.x()) / 2, r.width() / 2),
                        std::min(std::abs(corner.y()) / 2, r.height() / 2), Qt::AbsoluteSize);
    // toFillPolygon() applies the mapping itself, so the result goes straight to emitClosed();
    // polygons() would map it twice.
    emitClosed({path.toFillPolygon(t)});
}

void Playback::ellipse(const QRectF& box)
{
    QRect c;
    if (deviceBox(box, c)) {
        useTools();
        canvas_.Ellipse(c.left(), c.top(), c.right(), c.bottom());
        return;
    }
    const QTransform t = toDevice();
    const QRectF r = box.normalized();
    bool ok = false;
    const QPointF right(r.right(), r.center().y());
    // The same ray for start and end yields the whole ellipse.
    QPolygonF points = arcPoints(r, right, right, ok);
    if (ok)
        emitClosed({t.map(points)});
}

// The points of the arc from the ray through `start` to the ray through
// `end`, counter-clockwise as the metafile's own device shows it (clockwise
// after an enhanced metafile asked for that direction). The same rays give
// the whole ellipse.
QPolygonF Playback::arcPoints(const QRectF& box0, QPointF start, QPointF end, bool& ok) const
{
    ok = false;
    const QRectF box = box0.normalized();
    const double rx = box.width() / 2, ry = box.height() / 2;
    // Written as negated comparisons so that NaN is refused along with flat boxes.
    if (!(rx > 0) || !(ry > 0) || !std::isfinite(rx) || !std::isfinite(ry))
        return {};
    const QPointF c = box.center();
    // Parameter t: c + (rx cos t, -ry sin t), counter-clockwise with y down.
    const double t0 = std::atan2(-(start.y() - c.y()) / ry, (start.x() - c.x()) / rx);
    const double t1 = std::atan2(-(end.y() - c.y()) / ry, (end.x() - c.x()) / rx);
    if (!std::isfinite(t0) || !std::isfinite(t1))
        return {};
    const QTransform page = enhanced_ ? dc.world * pageToReference()
                                      : QTransform::fromScale(dc.windowExt.x(), dc.windowExt.y());
    // A negative determinant means the mapping mirrors, so the direction must be reversed in
    // logical units to look the same on the device. Mirrored and clockwise together cancel out.
    const bool flipped = page.m11() * page.m22() - page.m12() * page.m21() < 0;
    const double dir = (flipped == dc.clockwise) ? 1 : -1;
    constexpr double full = 2 * std::numbers::pi;
    double span = dir > 0 ? t1 - t0 : t0 - t1;
    // Brings the span above 0 and up to a full turn. From 90 to 0 degrees counter-clockwise the
    // difference is -90, which becomes 270; equal rays give 0, which becomes the whole ellipse.
    while (span <= 0)
        span += full;
    while (span > full)
        span -= full;
    const double radius = std::max(rx, ry) * linearScale(toDevice());
    // The number of points grows with the root of the device radius, as flatness needs. A full
    // circle of radius 100 gets 6.283 * 10 * 1.5, rounded up to 95 steps.
    const double detail = std::isfinite(radius) ? std::sqrt(std::clamp(radius, 1.0, 1e6)) : 1;
    const int n = std::clamp(int(std::ceil(span * detail * 1.5)), 4, 1024);
    QPolygonF points;
    points.reserve(n + 1);
    // Both ends are included, so a whole ellipse ends on the point it began with.
    for (int i = 0; i <= n; ++i) {
        const double t = t0 + dir * span * i / n;
        points << QPointF(c.x() + rx * std::cos(t), c.y() - ry * std::sin(t));
    }
    ok = true;
    return points;
}

void Playback::arc(ArcKind kind, const QRectF& box, QPointF start, QPointF end)
{
    bool ok = false;
    QPolygonF points = arcPoints(box, start, end, ok);
    if (!ok)
        return;
    switch (kind) {
    case ArcOnly:
        polyline(points);
        break;
    case ArcTo:
        // A line from the current position to the arc's start, then the
        // arc; the current position ends at the arc's end.
        polylineTo(points);
        break;
    case ArcPie:
        // With the centre as first point, closing the polygon draws the two radii.
        points.prepend(box.normalized().center());
        polygons({points});
        break;
    case ArcChord:
        polygons({points});
        break;
    }
}

void Playback::angleArc(QPointF centre, double radius, double startDegrees, double sweepDegrees)
{
    if (!std::isfinite(startDegrees) || !std::isfinite(sweepDegrees) || radius <= 0)
        return;
    sweepDegrees = std::clamp(sweepDegrees, -360.0, 360.0);
    const double a0 = startDegrees * std::numbers::pi / 180;
    const double a1 = (startDegrees + sweepDegrees) * std::numbers::pi / 180;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Angles run counter-clockwise while y grows downwards, hence the minus before the sine.
    const QPointF from(centre.x() + radius * std::cos(a0), centre.y() - radius * std::sin(a0));
    const QPointF to(centre.x() + radius * std::cos(a1), centre.y() - radius * std::sin(a1));
    // Taken apart because equal rays would make arcPoints() return the whole ellipse.
    if (sweepDegrees == 0) {
        lineTo(from);
        return;
    }
    const bool clockwise = dc.clockwise;
    // arcPoints() reads its direction from the device context, so the sign of the sweep is lent to
    // it and the old value put back right after.
    dc.clockwise = sweepDegrees < 0;
    bool ok = false;
    // A full turn passes the same point twice. An end computed from a1 could differ by rounding
    // and leave a sliver of an arc instead of the circle.
    const QPolygonF points = std::abs(sweepDegrees) >= 360
                                 ? arcPoints(box, from, from, ok)
                                 : arcPoints(box, from, to, ok);
    dc.clockwise = clockwise;
    // Draws the line from the current position to the arc's start as well, and leaves the position
    // at the arc's end.
    if (ok)
        polylineTo(points);
}

void Playback::setPixel(QPointF p, TColor color)
{
    const QPointF d = toDevice().map(p);
    if (!recording_ && finitePoints(QPolygonF() << d))
        canvas_.SetPixel(devicePixel(d.x()), devicePixel(d.y()), color);
}

// ---------------------------------------------------------------------------
// Text

void Playback::text(QPointF reference, const QString& str, const std::optional<QRectF>& opaque)
{
    if (recording_)
        return;
    const QTransform t = toDevice();
    const bool updateCp = dc.textAlign & AlignUpdateCp;
    // With AlignUpdateCp the record's own reference point is ignored and the text continues from
    // the current position.
    const QPointF anchor = t.map(updateCp ? dc.position : reference);
    if (!finitePoints(QPolygonF() << anchor))
        return;
    if (opaque) {
        const TBrush keep = canvas_.Brush;
        canvas_.Brush = TBrush{dc.backColor, bsSolid};
        const QPolygonF r = t.map(QPolygonF(opaque->normalized()));
        if (finitePoints(r)) {
            // Under a turning transform this fills the upright box around the turned rectangle.
            const QRect box = devicePolygon(r).boundingRect();
            canvas_.FillRect(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
        }
        canvas_.Brush = keep;
    }
    if (str.isEmpty())
        return;
    // Text stays upright when the picture is mirrored; a turning transform
    // turns its base line.
    double turn = 0;
    // The mapped angle is clockwise on a screen with y down, while escapement runs
    // counter-clockwise, hence the minus. A quarter turn clockwise gives -90, added below as -900
    // tenths of a degree.
    if (!axisAligned(t))
        turn = -std::atan2(t.m12(), t.m11()) * 180 / std::numbers::pi;
    // Lengths of the mapped unit vectors: they stay right under turning and ignore mirroring.
    const double heightScale = std::hypot(t.m21(), t.m22());
    const double widthScale = std::hypot(t.m11(), t.m12());
    auto pixels = [](double v) {
        if (!std::isfinite(v))
            return 0;
        const double r = std::clamp(std::round(v), -1e6, 1e6);
        // A nonzero size never rounds to 0: 0.3 becomes 1 and -0.3 becomes -1.
        return int(r == 0 && v != 0 ? std::copysign(1.0, v) : r);
    };
    TFont font;
    font.Name = dc.font.face;
    font.Height = pixels(dc.font.height * heightScale);
    font.Width = std::abs(pixels(dc.font.width * widthScale));
    const double escapement = dc.font.escapement + turn * 10;
    font.Escapement = std::isfinite(escapement) ? int(std::fmod(escapement, 3600.0)) : 0;
    font.Weight = dc.font.weight;
    font.Italic = dc.font.italic;
    font.Underline = dc.font.underline;
    font.StrikeOut = dc.font.strikeOut;
    font.Color = dc.textColor;
    canvas_.Font = font;
    canvas_.Brush = TBrush{dc.backColor, dc.opaqueBack ? bsSolid : bsClear};

    double ascent = 0, descent = 0, advance = 0;
    // The font has to be on the canvas by now, since these measures belong to it.
    canvas_.TextMetrics(str, ascent, descent, advance);
    double along = 0, down = 0;
    // The centre value contains the bit of the right one, so it serves as the mask for both; the
    // baseline value does the same for the bottom one below.
    switch (dc.textAlign & AlignCenter) {
    case AlignCenter: along = -advance / 2; break;
    case AlignRight: along = -advance; break;
    default: break;
    }
    switch (dc.textAlign & AlignBaseline) {
    // The canvas places text by its top left corner, so the corner moves up by the ascent to bring
    // the baseline onto the anchor.
    case AlignBaseline: down = -ascent; break;
    case AlignBottom: down = -(ascent + descent); break;
    default: break;
    }
    const double a = font.Escapement / 10.0 * std::numbers::pi / 180;
    // Unit vectors along the text and from its top to its bottom. At 90 degrees the text runs up
    // the screen, (0, -1), and its downward side points right, (1, 0).
    const QPointF baseline(std::cos(a), -std::sin(a)), downward(std::sin(a), std::cos(a));
    const QPointF topLeft = anchor + baseline * along + downward * down;
    if (!finitePoints(QPolygonF() << topLeft))
        return;
    canvas_.TextOut(devicePixel(topLeft.x()), devicePixel(topLeft.y()), str);
    if (updateCp) {
        bool invertible = false;
        // The current position is kept in logical units, so the end of the text goes back through
        // the inverse. A mapping with a zero scale has none and leaves the position where it was.
        const QTransform back = t.inverted(&invertible);
        const QPointF next = anchor + baseline * (advance + along * 2);
        if (invertible && (dc.textAlign & AlignCenter) == 0)
            dc.position = back.map(next);
    }
}

// ---------------------------------------------------------------------------
// Bitmaps

void Playback::bitmap(const QRectF& target, const QImage& image, std::uint32_t rop)
{
    if (recording_)
        return;
    const QTransform t = toDevice();
    // Two opposite corners stand for the target, so the image is drawn upright even under a
    // turning transform.
    const QPointF a = t.map(target.topLeft()), b = t.map(target.bottomRight());
    if (!finitePoints(QPolygonF() << a << b))
        return;
    const int x1 = devicePixel(a.x()), y1 = devicePixel(a.y());
    const int x2 = devicePixel(b.x()), y2 = devicePixel(b.y());
    // Without an image only the operations that need no source can paint: the brush, black or
    // white. Any other draws nothing.
    if (image.isNull()) {
        const TBrush keep = canvas_.Brush;
        bool fill = true;
        if (rop == RopPatCopy)
            fill = useBrush();
        else if (rop == RopBlackness)
            canvas_.Brush = TBrush{clBlack, bsSolid};
        else if (rop == RopWhiteness)
            canvas_.Brush = TBrush{clWhite, bsSolid};
        else
            fill = false;
        if (fill)
            canvas_.FillRect(x1, y1, x2, y2);
        // Put back even when nothing was filled, as useBrush() has changed it by then.
        canvas_.Brush = keep;
        return;
    }
    const TCopyMode keep = canvas_.CopyMode;
    // Operations other than RopSrcAnd are drawn as a plain copy.
    canvas_.CopyMode = rop == RopSrcAnd ? cmSrcAnd : cmSrcCopy;
    canvas_.StretchDraw(x1, y1, x2, y2, image);
    canvas_.CopyMode = keep;
}

// ---------------------------------------------------------------------------
// Paths

void Playback::beginPath()
{
    // Starting again discards a path that was not finished.
    path_.clear();
    pathPoints_ = 0;
    recording_ = true;
}

void Playback::abortPath()
{
    path_.clear();
    pathPoints_ = 0;
    recording_ = false;
}

void Playback::closeFigure()
{
    // Only marks the figure; its closing edge is added when the path is stroked, and the next
    // lineTo() starts a new figure.
    if (recording_ && !path_.empty())
        path_.back().closed = true;
}

void Playback::finishPath(bool stroke, bool fill)
{
    // The path is taken out whatever the flags, so afterwards it is empty and drawing goes to the
    // canvas again. With neither flag set the figures are simply dropped.
    recording_ = false;
    std::vector<Figure> figures;
    figures.swap(path_);
    pathPoints_ = 0;
    if (fill) {
        // Filling closes every figure.
        std::vector<QPolygon> polys;
        for (const Figure& f : figures) {
            if (f.points.size() < 3 || !finitePoints(f.points))
                continue;
            QPolygon area = deviceArea(f.points);
            if (area.size() >= 3)
                polys.push_back(std::move(area));
        }
        if (!polys.empty() && hatched()) {
            hatch(polys);
        } else if (!polys.empty() && useBrush()) {
            // A clear pen keeps the fill from drawing outlines. The stroke below sets its own pen
            // and comes last, so the lines lie over the area.
            canvas_.Pen = TPen{clBlack, 1, psClear, pmCopy};
            canvas_.PolyPolygon(polys, dc.winding);
        }
    }
    if (stroke && usePen()) {
        for (const Figure& f : figures) {
            if (f.points.size() < 2 || !finitePoints(f.points))
                continue;
            QPolygonF line = f.points;
            if (f.closed)
                line << line.first();
            for (const QPolygon& run : deviceRuns(line))
                canvas_.Polyline(run);
        }
    }
}

// ---------------------------------------------------------------------------
// Hatches

void Playback::hatch(const std::vector<QPolygon>& figures)
{
    // Under an opaque background the area is first filled in the background colour; otherwise what
    // lies beneath shows between the lines.
    if (dc.opaqueBack) {
        canvas_.Pen = TPen{clBlack, 1, psClear, pmCopy};
        canvas_.Brush = TBrush{dc.backColor, bsSolid};
        canvas_.PolyPolygon(figures, dc.winding);
    }
    canvas_.Pen = TPen{dc.brush.color, 1, psSolid, dc.xorPen ? pmXor : pmCopy};
    // Line families by their normal (nx, ny): the lines nx x + ny y = c,
    // eight pixels apart as the device's hatches are, each crossing the
    // figures' edges by the alternate rule. Only the lines over the surface
    // are drawn, cut to it.
    struct Family {
        int nx, ny;
    };
    std::vector<Family> families;
    // 0 gives level lines, 1 upright ones, 2 lines falling to the right and 3 lines rising to the
    // right; 4 and 5 cross two families. Other values add none.
    const std::uint32_t h = dc.brush.hatch;
    if (h == 0 || h == 4)
        families.push_back({0, 1});
    if (h == 1 || h == 4)
        families.push_back({1, 0});
    if (h == 2 || h == 5)
        families.push_back({1, -1});
    if (h == 3 || h == 5)
        families.push_back({1, 1});
    constexpr int kSpacing = 8;
    const double w = canvas_.width(), ht = canvas_.height();
    for (const Family& f : families) {
        // Along each line the crossings are kept by x (by y for the
        // vertical family), the coordinate that names a point on it.
        const bool byY = f.ny == 0;
        auto value = [&](QPointF p) { return f.nx * p.x() + f.ny * p.y(); };
        // The extreme values of c over the canvas corners bound the lines worth trying. On a
        // canvas of 100 by 60 the family (1, -1) runs from -60 to 100, and the first line is at
        // -56.
        const double corners[4] = {value({0, 0}), value({w, 0}), value({0, ht}), value({w, ht})};
        const double lo = *std::min_element(corners, corners + 4);
        const double hi = *std::max_element(corners, corners + 4);
        std::vector<double> cross;
        // Lines lie at multiples of the spacing from the canvas origin, not from the figure, so
        // the hatches of neighbouring figures meet.
        for (double c = std::ceil(lo / kSpacing) * kSpacing; c <= hi; c += kSpacing) {
            // The line through the centres of the pixels it paints, so that
            // the pixels taken are those a fill of the figure takes.
            const double centre = c + 0.5 * (f.nx + f.ny);
            cross.clear();
            for (const QPolygon& poly : figures)
                for (qsizetype i = 0; i < poly.size(); ++i) {
                    const QPointF p = poly[i], q = poly[(i + 1) % poly.size()];
                    const double a = value(p) - centre, b = value(q) - centre;
                    // A point exactly on the line counts as the upper side, so a corner shared by
                    // two edges is not counted twice where the outline passes through. It also
                    // makes a and b differ, so the division below is never by zero.
                    if ((a < 0) == (b < 0))
                        continue;
                    const QPointF at = p + (q - p) * (a / (a - b));
                    cross.push_back(byY ? at.y() : at.x());
                }
            // Sorted, the crossings pair up as entry and exit, which is the alternate rule; the
            // loop below steps by two for that reason.
            std::sort(cross.begin(), cross.end());
            const double limit = byY ? ht : w;
            for (std::size_t k = 0; k + 1 < cross.size(); k += 2) {
                // Pixels whose centres lie from one crossing to the next.
                const int i0 = devicePixel(std::ceil(std::max(cross[k], -1.0) - 0.5));
                const int i1 = devicePixel(std::ceil(std::min(cross[k + 1], limit + 1) - 0.5));
                if (i0 >= i1)
                    continue;
                const int line = int(c);
                auto point = [&](int i) {
                    if (byY)
                        return QPoint(line, i);
                    // Solves the family's equation for y: c for level lines, c - x for rising ones
                    // and x - c for falling ones.
                    return QPoint(i, f.ny == 1 ? (f.nx == 0 ? line : line - i) : i - line);
                };
                canvas_.Polyline(QPolygon() << point(i0) << point(i1));
            }
        }
    }
}

} // namespace platform::metafile
