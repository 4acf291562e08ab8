/*
 * Keeps a drawing path as whole-number points with one type byte each, and converts it to and from
 * Qt painter paths and a binary stream. The type byte holds the kind of the point and, as a
 * separate bit, whether the figure closes there. The methods keep the count equal to the length of
 * both lists, and the loops index by that count without further checks. Drawing rebuilds a painter
 * path on each call, so edits to points show at the next draw. Two free functions at the end work
 * on painter paths alone.
 */
#include "kernel/text/tpath.h"

#include "kernel/numbers.h"

#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <cmath>

namespace {

int32_t toDevice(double v)
{
    // Nearest device unit, halves upward; far-away values saturate.
    return FloorToPixel(v + 0.5);
}

TPoint devicePoint(const QPointF& p) { return {toDevice(p.x()), toDevice(p.y())}; }

QPointF toPointF(const TPoint& p) { return QPointF(p.X, p.Y); }

// Packs kind and close mark into one byte, the reverse of what GetPoint unpacks. A figure outside
// the three kinds gives kind 0.
uint8_t typeByteOf(TFigureType figure, bool closeFigure)
{
    uint8_t t = 0;
    switch (figure) {
    case ptMoveTo: t = PT_MOVETO; break;
    case ptLineTo: t = PT_LINETO; break;
    case ptBezierTo: t = PT_BEZIERTO; break;
    default: t = 0; break;
    }
    return closeFigure ? static_cast<uint8_t>(t | PT_CLOSEFIGURE) : t;
}

void writeAll(QIODevice& stream, const QByteArray& bytes)
{
    // A partial write counts as a failure too, not just an error result.
    if (stream.write(bytes) != bytes.size())
        throw kernel::StreamWriteError();
}

QByteArray readExactly(QIODevice& stream, qint64 n)
{
    QByteArray out;
    // Read in pieces so that a count from a damaged stream allocates no more
    // than the stream really holds.
    constexpr qint64 chunk = 1 << 20;
    while (n > 0) {
        const qint64 want = std::min(n, chunk);
        const QByteArray piece = stream.read(want);
        // A read may deliver less than asked for; the loop then goes on with the rest. Only an
        // empty piece, at the end of the data or on an error, stops it.
        if (piece.isEmpty())
            throw kernel::StreamReadError();
        out.append(piece);
        n -= piece.size();
    }
    return out;
}

int32_t loadI32(const char* p)
{
    // The bytes are taken as unsigned, since a negative `char` would spread its sign over the
    // higher bytes. The lowest byte comes first on any machine: 01 02 00 00 reads as 513.
    const auto b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16
                                | uint32_t(b[3]) << 24);
}

void storeI32(QByteArray& out, int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    const char b[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                       static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
    out.append(b, 4);
}

} // namespace

// Collects the points in a local `info` and replaces the stored path at the end, so an exception
// on the way leaves the old path in place.
void TPath::LoadFromCanvas(const QPainterPath& canvasPath)
{
    TPathInfo info;
    const int n = canvasPath.elementCount();
    // Index in `info` of the current subpath's move point, -1 before the first.
    qsizetype subpathStart = -1;
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = canvasPath.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            subpathStart = static_cast<qsizetype>(info.Points.size());
            info.Points.push_back(devicePoint(e));
            info.Types.push_back(PT_MOVETO);
            break;
        case QPainterPath::LineToElement: {
            const TPoint p = devicePoint(e);
            const bool endsSubpath = i + 1 >= n || canvasPath.elementAt(i + 1).type == QPainterPath::MoveToElement;
            // A line back to the start that ends its subpath is how a closed
            // figure comes out of the painter path: keep it as the close mark.
            if (endsSubpath && subpathStart >= 0
                && static_cast<qsizetype>(info.Points.size()) - subpathStart >= 2
                && p == info.Points[static_cast<size_t>(subpathStart)]) {
                info.Types.back() |= PT_CLOSEFIGURE;
                break;
            }
            info.Points.push_back(p);
            info.Types.push_back(PT_LINETO);
            break;
        }
        // Qt holds a cubic curve as three elements in a row, two control points and the end point.
        // They become three points of the same kind, which CreatePath takes up again as a group.
        case QPainterPath::CurveToElement:
        case QPainterPath::CurveToDataElement:
            info.Points.push_back(devicePoint(e));
            info.Types.push_back(PT_BEZIERTO);
            break;
        }
    }
    const auto count = static_cast<int64_t>(info.Points.size());
    info.Count = CheckedInt32(count);
    if (info.Count <= 0) {
        PathInfo.Count = 0;
        PathInfo.Points.clear();
        PathInfo.Types.clear();
        return;
    }
    PathInfo = std::move(info);
}

void TPath::CreatePath(QPainterPath& canvasPath) const
{
    // A fresh path drops what the caller's path held and sets its fill rule back to Qt's default,
    // odd-even.
    canvasPath = QPainterPath();
    const int count = PathInfo.Count;
    for (int i = 0; i < count; ++i) {
        const uint8_t type = PathInfo.Types[static_cast<size_t>(i)];
        switch (type & PT_KINDMASK) {
        case PT_LINETO:
            canvasPath.lineTo(toPointF(PathInfo.Points[static_cast<size_t>(i)]));
            break;
        case PT_MOVETO:
            canvasPath.moveTo(toPointF(PathInfo.Points[static_cast<size_t>(i)]));
            break;
        case PT_BEZIERTO:
            // A curve needs the points i, i + 1 and i + 2; with 4 points, one starting at index 2
            // is cut short.
            if (i + 2 >= count)
                return; // a curve that breaks off: nothing more to draw
            canvasPath.cubicTo(toPointF(PathInfo.Points[static_cast<size_t>(i)]),
                               toPointF(PathInfo.Points[static_cast<size_t>(i + 1)]),
                               toPointF(PathInfo.Points[static_cast<size_t>(i + 2)]));
            // Moves to the curve's end point, so the test after the switch reads the close mark
            // there, and the loop then steps on to the next figure.
            i += 2;
            break;
        default:
            break;
        }
        if (PathInfo.Types[static_cast<size_t>(i)] & PT_CLOSEFIGURE)
            canvasPath.closeSubpath();
    }
}

void TPath::DrawFill(QPainter& canvas) const
{
    QPainterPath path;
    CreatePath(path);
    canvas.fillPath(path, canvas.brush());
}

void TPath::DrawStroke(QPainter& canvas) const
{
    QPainterPath path;
    CreatePath(path);
    canvas.strokePath(path, canvas.pen());
}

void TPath::DrawStrokeAndFill(QPainter& canvas) const
{
    QPainterPath path;
    CreatePath(path);
    // The fill goes first, so that the inner half of the outline is not painted over.
    canvas.fillPath(path, canvas.brush());
    canvas.strokePath(path, canvas.pen());
}

void TPath::GetPoint(int Index, TPointInfo& Result) const
{
    if (Index < 0 || Index >= PathInfo.Count)
        throw EPathError("TPath.GetPoint: Index is Out of Range");
    const auto i = static_cast<size_t>(Index);
    Result.Point = PathInfo.Points[i];
    const uint8_t type = PathInfo.Types[i];
    switch (type & PT_KINDMASK) {
    case PT_LINETO: Result.Figure = ptLineTo; break;
    case PT_BEZIERTO: Result.Figure = ptBezierTo; break;
    case PT_MOVETO: Result.Figure = ptMoveTo; break;
    // An unknown kind leaves `Figure` as the caller passed it in.
    default: break;
    }
    Result.CloseFigure = (type & PT_CLOSEFIGURE) != 0;
}

TPointInfo TPath::GetPoint(int Index) const
{
    TPointInfo r;
    GetPoint(Index, r);
    return r;
}

// Overwrites an existing point together with its whole type byte; the path grows through Add.
void TPath::SetPoint(int Index, const TPointInfo& Value)
{
    if (Index < 0 || Index >= PathInfo.Count)
        throw EPathError("TPath.SetPoint: Index is Out of Range");
    const auto i = static_cast<size_t>(Index);
    PathInfo.Points[i] = Value.Point;
    PathInfo.Types[i] = typeByteOf(Value.Figure, Value.CloseFigure);
}

void TPath::Add(const TPointInfo& Value)
{
    const TPointInfo copy = Value;
    // The sum is formed in 64 bits and checked before anything is resized, so it cannot overflow
    // on the way.
    const int32_t newCount = CheckedInt32(int64_t(PathInfo.Count) + 1);
    PathInfo.Points.resize(static_cast<size_t>(newCount));
    PathInfo.Types.resize(static_cast<size_t>(newCount));
    // The count must be raised before SetPoint, which tests the index against it.
    PathInfo.Count = newCount;
    SetPoint(newCount - 1, copy);
}

void TPath::Clear()
{
    PathInfo.Count = 0;
    PathInfo.Points.clear();
    PathInfo.Types.clear();
}

void TPath::Assign(const TPath& Value)
{
    if (&Value == this)
        return;
    PathInfo = Value.PathInfo;
}

// Expects a 4-byte count, then X and Y of all points at 4 bytes each, then one type byte per
// point: three points take 4 + 24 + 3 = 31 bytes. A count of zero or less empties the path and
// reads no further. The path is replaced once everything has been read, so a stream that ends
// early throws and leaves it unchanged.
void TPath::LoadFromStream(QIODevice& Stream)
{
    const int32_t count = loadI32(readExactly(Stream, 4).constData());
    if (count <= 0) {
        Clear();
        return;
    }
    // Widened before multiplying, because eight times a large count would not fit in 32 bits.
    const QByteArray points = readExactly(Stream, qint64(count) * 8);
    const QByteArray types = readExactly(Stream, count);
    TPathInfo info;
    info.Count = count;
    info.Points.resize(static_cast<size_t>(count));
    info.Types.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const char* p = points.constData() + qsizetype(i) * 8;
        info.Points[static_cast<size_t>(i)] = {loadI32(p), loadI32(p + 4)};
        info.Types[static_cast<size_t>(i)] = static_cast<uint8_t>(types[i]);
    }
    PathInfo = std::move(info);
}

void TPath::SaveToStream(QIODevice& Stream) const
{
    QByteArray out;
    const int32_t count = PathInfo.Count;
    // Nine bytes per point: eight for the coordinates and one for the type.
    out.reserve(4 + qsizetype(count > 0 ? count : 0) * 9);
    storeI32(out, count);
    for (int32_t i = 0; i < count; ++i) {
        storeI32(out, PathInfo.Points[static_cast<size_t>(i)].X);
        storeI32(out, PathInfo.Points[static_cast<size_t>(i)].Y);
    }
    // The types need a loop of their own, as the reader expects them in one block after the last
    // point.
    for (int32_t i = 0; i < count; ++i)
        out.append(static_cast<char>(PathInfo.Types[static_cast<size_t>(i)]));
    writeAll(Stream, out);
}

// Replaces curves by short straight lines, relying on Qt to split each subpath into a polygon. The
// fill rule is carried over by hand, since the polygons do not hold it.
QPainterPath FlattenPath(const QPainterPath& path)
{
    QPainterPath flat;
    flat.setFillRule(path.fillRule());
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        if (polygon.isEmpty())
            continue;
        flat.moveTo(polygon.first());
        for (qsizetype i = 1; i < polygon.size(); ++i)
            flat.lineTo(polygon[i]);
    }
    return flat;
}

QPainterPath TextOutPath(const QFont& font, int x, int y, const QString& text)
{
    QPainterPath path;
    const QFontMetricsF metrics(font);
    // Qt places text by its baseline, while `y` is the top of the line. With y = 100 and an ascent
    // of 12 the baseline lies at 112.
    path.addText(QPointF(x, y + metrics.ascent()), font, text);
    return path;
}
