/*
 * Exercises TPath, a list of points with a figure kind and a close mark, through its three ways in
 * and out: single points, a byte stream and a QPainterPath. Most checks compare saved bytes, since
 * the stream shows the stored type bytes that GetPoint decodes. The layout is a four-byte count,
 * then eight bytes of coordinates per point, then one type byte per point. The last tests paint a
 * replayed path and load a flattened glyph outline.
 */
#include "kernel/text/tpath.h"
#include "platform/font_faces.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

namespace jtext_tpath_test {

namespace {

TPointInfo pt(int x, int y, TFigureType f, bool close = false)
{
    TPointInfo p;
    p.Point = {x, y};
    p.Figure = f;
    p.CloseFigure = close;
    return p;
}

QByteArray save(const TPath& path)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    path.SaveToStream(buf);
    return bytes;
}

// QBuffer needs an array it may write to, hence the copy of the const argument.
void load(TPath& path, const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    path.LoadFromStream(buf);
}

// Returns the message so that a test can compare its wording. Only EPathError is caught; an
// exception of another type leaves the helper and fails the test.
std::string errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EPathError& e) {
        return e.what();
    }
    return "no error";
}

TEST(JTextTPath, AddStoresTypeBytesAndGetPointDecodesThem)
{
    TPath path;
    path.Add(pt(1, 2, ptMoveTo));
    path.Add(pt(3, 4, ptLineTo));
    path.Add(pt(5, 6, ptBezierTo, true));
    // A kind outside the enumeration, used to see what is stored for it: the type byte 0.
    path.Add(pt(-7, 8, static_cast<TFigureType>(9)));
    ASSERT_EQ(path.GetCount(), 4);

    const QByteArray bytes = save(path);
    ASSERT_EQ(bytes.size(), 4 + 8 * 4 + 4);
    EXPECT_EQ(bytes.mid(36), QByteArray("\x06\x02\x05\x00", 4));

    const TPointInfo b = path.GetPoint(2);
    EXPECT_EQ(b.Point, (TPoint{5, 6}));
    EXPECT_EQ(b.Figure, ptBezierTo);
    EXPECT_TRUE(b.CloseFigure);
    EXPECT_EQ(path.GetPoint(0).Figure, ptMoveTo);
    EXPECT_EQ(path.GetPoint(1).Figure, ptLineTo);
    EXPECT_FALSE(path.GetPoint(1).CloseFigure);

    // A type byte of no known kind leaves the caller's Figure alone.
    TPointInfo r = pt(0, 0, ptLineTo);
    // This overload fills a record the caller owns, so the value set beforehand shows whether
    // Figure was written; the coordinates are filled in regardless.
    path.GetPoint(3, r);
    EXPECT_EQ(r.Figure, ptLineTo);
    EXPECT_EQ(r.Point, (TPoint{-7, 8}));
}

TEST(JTextTPath, IndexOutOfRange)
{
    TPath path;
    path.Add(pt(1, 1, ptMoveTo));
    // Clearing first makes index 0 out of range even though the path once held a point there.
    path.Clear();
    EXPECT_EQ(path.GetCount(), 0);
    EXPECT_EQ(errorOf([&] { path.GetPoint(0); }), "TPath.GetPoint: Index is Out of Range");
    path.Add(pt(1, 1, ptMoveTo));
    EXPECT_EQ(errorOf([&] { path.GetPoint(-1); }), "TPath.GetPoint: Index is Out of Range");
    EXPECT_EQ(errorOf([&] { path.GetPoint(1); }), "TPath.GetPoint: Index is Out of Range");
    EXPECT_EQ(errorOf([&] { path.SetPoint(1, pt(0, 0, ptLineTo)); }), "TPath.SetPoint: Index is Out of Range");
    EXPECT_EQ(errorOf([&] { path.SetPoint(-1, pt(0, 0, ptLineTo)); }), "TPath.SetPoint: Index is Out of Range");
}

TEST(JTextTPath, StreamRoundTripIsByteIdentical)
{
    TPath path;
    path.Add(pt(INT32_MIN, INT32_MAX, ptMoveTo));
    path.Add(pt(-1, 0x12345678, ptLineTo, true));
    path.Add(pt(7, 8, ptBezierTo));
    const QByteArray first = save(path);
    EXPECT_EQ(first.left(4), QByteArray("\x03\x00\x00\x00", 4));
    // Coordinates are stored low byte first: INT32_MIN comes out as 00 00 00 80, followed by
    // INT32_MAX as ff ff ff 7f.
    EXPECT_EQ(first.mid(4, 8), QByteArray("\x00\x00\x00\x80\xff\xff\xff\x7f", 8));

    TPath again;
    load(again, first);
    ASSERT_EQ(again.GetCount(), 3);
    EXPECT_EQ(save(again), first);
    EXPECT_TRUE(again.GetPoint(1).CloseFigure);
    EXPECT_EQ(again.GetPoint(0).Point, (TPoint{INT32_MIN, INT32_MAX}));
}

TEST(JTextTPath, EmptyPathWritesFourBytes)
{
    EXPECT_EQ(save(TPath()), QByteArray(4, '\0'));
}

TEST(JTextTPath, StreamLoadingEdges)
{
    TPath path;
    path.Add(pt(1, 2, ptMoveTo));
    // A zero or negative count reads as an empty path.
    load(path, QByteArray("\xff\xff\xff\xff", 4));
    EXPECT_EQ(path.GetCount(), 0);
    EXPECT_EQ(save(path), QByteArray(4, '\0'));

    // A stream that ends early is a read error and leaves the path alone.
    path.Add(pt(1, 2, ptMoveTo));
    // A count of 2 asks for 2 * 9 = 18 bytes after the header, and only 12 follow. The existing
    // point must survive, so loading may not change the path before the whole read has succeeded.
    QByteArray cut = QByteArray("\x02\x00\x00\x00", 4) + QByteArray(12, '\x01');
    EXPECT_THROW(load(path, cut), kernel::StreamReadError);
    EXPECT_EQ(path.GetCount(), 1);
    // Here the count itself is cut short, at two bytes of four.
    EXPECT_THROW(load(path, QByteArray("\x01\x00", 2)), kernel::StreamReadError);
    // A huge count in a short stream fails without allocating for it.
    EXPECT_THROW(load(path, QByteArray("\xff\xff\xff\x7f", 4) + QByteArray(100, '\0')),
                 kernel::StreamReadError);
    EXPECT_EQ(path.GetCount(), 1);
}

TEST(JTextTPath, LoadFromStreamReadsAtTheCurrentPosition)
{
    TPath a;
    a.Add(pt(9, 9, ptMoveTo));
    QByteArray bytes = QByteArray("xyz") + save(a) + QByteArray("tail");
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    buf.seek(3);
    TPath b;
    b.LoadFromStream(buf);
    EXPECT_EQ(b.GetCount(), 1);
    // One point takes 4 + 8 + 1 = 13 bytes. The stream is left right behind them, so data that
    // follows a path can be read next.
    EXPECT_EQ(buf.pos(), 3 + 13);
}

TEST(JTextTPath, AssignCopiesIndependently)
{
    TPath a;
    a.Add(pt(1, 2, ptMoveTo));
    a.Add(pt(3, 4, ptLineTo));
    TPath b;
    b.Add(pt(0, 0, ptLineTo));
    b.Assign(a);
    EXPECT_EQ(save(b), save(a));
    // Changing the copy would show up in the source if the two shared their points.
    b.SetPoint(0, pt(100, 200, ptLineTo, true));
    EXPECT_EQ(a.GetPoint(0).Point, (TPoint{1, 2}));
    EXPECT_EQ(a.GetPoint(0).Figure, ptMoveTo);
    // Assigning a path to itself must not empty it, as clearing the target before copying would.
    a.Assign(a);
    EXPECT_EQ(a.GetCount(), 2);
}

TEST(JTextTPath, LoadFromCanvasKeepsKindsAndCloseMarks)
{
    QPainterPath p;
    p.moveTo(0, 0);
    // Canvas coordinates are rounded to whole ones: 10.4 becomes 10 here and 9.6 becomes 10 on the
    // next line.
    p.lineTo(10.4, 0);
    p.lineTo(10, 9.6);
    p.closeSubpath();
    p.moveTo(20, 20);
    p.cubicTo(25, 20, 30, 25, 30, 30);
    p.lineTo(40, 40); // an open figure
    TPath path;
    path.LoadFromCanvas(p);
    ASSERT_EQ(path.GetCount(), 8);
    // The line back to the start that closed the triangle became its close mark.
    const QByteArray bytes = save(path);
    // The 3 is the triangle's last line, 2 plus the close mark. That is why nine canvas elements
    // give eight points; the open figure at the end keeps a plain 2.
    EXPECT_EQ(bytes.mid(4 + 8 * 8), QByteArray("\x06\x02\x03\x06\x04\x04\x04\x02", 8));
    EXPECT_EQ(path.GetPoint(1).Point, (TPoint{10, 0}));
    EXPECT_EQ(path.GetPoint(2).Point, (TPoint{10, 10}));

    // Replayed, the closed triangle and the curve come back.
    QPainterPath replay;
    path.CreatePath(replay);
    EXPECT_EQ(replay.elementCount(), 9); // move, 2 lines, closing line, move, curve (3), line
    EXPECT_TRUE(replay.contains(QPointF(8, 2)));

    // An empty canvas path leaves no points.
    path.LoadFromCanvas(QPainterPath());
    EXPECT_EQ(path.GetCount(), 0);
}

// A curve needs three points in a row. With only two left, the replay keeps the move and the line
// and adds no part of the curve.
TEST(JTextTPath, CreatePathStopsAtACurveThatBreaksOff)
{
    TPath path;
    path.Add(pt(0, 0, ptMoveTo));
    path.Add(pt(5, 0, ptLineTo));
    path.Add(pt(6, 1, ptBezierTo));
    path.Add(pt(7, 2, ptBezierTo));
    QPainterPath replay;
    path.CreatePath(replay);
    EXPECT_EQ(replay.elementCount(), 2);
}

TEST(JTextTPath, DrawFillPaintsTheReplayedPath)
{
    EnsureGuiApp();
    TPath path;
    path.Add(pt(2, 2, ptMoveTo));
    path.Add(pt(18, 2, ptLineTo));
    path.Add(pt(18, 18, ptLineTo));
    path.Add(pt(2, 18, ptLineTo, true));
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read. Without a pen only the fill
        // can colour them, and the fourth point's close mark completes the square from 2 to 18.
        QPainter painter(&image);
        painter.setBrush(Qt::black);
        painter.setPen(Qt::NoPen);
        path.DrawFill(painter);
    }
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(JTextTPath, FlattenedGlyphOutlineHoldsOnlyMovesAndLines)
{
    // Qt needs a running GUI application before fonts can be used.
    EnsureGuiApp();
    QFont font = platform::FontForFace(u"ＭＳ ゴシック");
    font.setPixelSize(96);
    // The outline checked below depends on the face, so a substituted font stops the test here
    // instead of failing later on odd counts.
    ASSERT_EQ(QFontInfo(font).family(), "IPAGothic");

    const QPainterPath raw = TextOutPath(font, 0, 0, QStringLiteral("O"));
    bool rawHasCurves = false;
    for (int i = 0; i < raw.elementCount(); ++i)
        rawHasCurves |= raw.elementAt(i).type == QPainterPath::CurveToElement;
    // Without curves in the raw outline, finding none after flattening would prove nothing.
    ASSERT_TRUE(rawHasCurves);

    TPath path;
    path.LoadFromCanvas(FlattenPath(raw));
    ASSERT_GT(path.GetCount(), 8);
    int moves = 0, closes = 0;
    for (int i = 0; i < path.GetCount(); ++i) {
        const TPointInfo p = path.GetPoint(i);
        EXPECT_TRUE(p.Figure == ptMoveTo || p.Figure == ptLineTo) << i;
        moves += p.Figure == ptMoveTo;
        closes += p.CloseFigure;
        // Drawn at (0, 0) from the top of the cell: the glyph lies below and right.
        EXPECT_GE(p.Point.X, 0);
        EXPECT_GE(p.Point.Y, 0);
        EXPECT_LE(p.Point.Y, 96 * 2);
    }
    EXPECT_EQ(moves, 2); // outer and inner contour of the O
    EXPECT_EQ(closes, 2);
}

} // namespace

} // namespace jtext_tpath_test
