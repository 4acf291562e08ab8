#pragma once
// A copy of a drawing path as plain arrays of integer points and point-type
// bytes, so that the outline of a text can be read as lines. The type bytes
// keep the classic path encoding: bit 0 closes the figure after the point,
// the bits under mask 6 give the kind (2 line to, 4 Bezier to, 6 move to).

#include <QPainterPath>
#include <QPoint>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class QFont;
class QIODevice;
class QPainter;
class QString;

// The error of the path class (an index out of range).
class EPathError : public std::runtime_error {
public:
    explicit EPathError(const std::string& message) : std::runtime_error(message) {}
};

namespace kernel {
// A stream that ends before the data it should hold, or refuses to be written.
class StreamReadError : public std::runtime_error {
public:
    StreamReadError() : std::runtime_error("Stream read error") {}
};
class StreamWriteError : public std::runtime_error {
public:
    StreamWriteError() : std::runtime_error("Stream write error") {}
};
} // namespace kernel

// Point-type bytes.
constexpr uint8_t PT_CLOSEFIGURE = 1;
constexpr uint8_t PT_LINETO = 2;
constexpr uint8_t PT_BEZIERTO = 4;
constexpr uint8_t PT_MOVETO = 6;
constexpr uint8_t PT_KINDMASK = 6;

// A device point, X and Y signed 32-bit.
struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TPoint&) const = default;
};

enum TFigureType : uint8_t {
    ptMoveTo = 0,
    ptLineTo = 1,
    ptBezierTo = 2,
};

struct TPointInfo {
    TPoint Point;
    TFigureType Figure = ptMoveTo;
    bool CloseFigure = false;
};

struct TPathInfo {
    int32_t Count = 0;
    std::vector<TPoint> Points;
    std::vector<uint8_t> Types;
};

class TPath {
public:
    TPath() = default;

    // Replaces the points by those of `canvasPath`, the path recorded on a
    // canvas (coordinates rounded to device points). A move, line and each
    // cubic curve keep their kind; a subpath that returns to its start point
    // with a line is stored the classic way, as its points up to the one
    // before the start with the close mark on the last. An empty path leaves
    // the count at 0.
    void LoadFromCanvas(const QPainterPath& canvasPath);

    // Replays the points as a new path into `canvasPath`. A curve point
    // without its two following points draws nothing and ends the replay.
    void CreatePath(QPainterPath& canvasPath) const;
    // The path replayed, then filled with the painter's brush, stroked with
    // its pen, or both.
    void DrawFill(QPainter& canvas) const;
    void DrawStroke(QPainter& canvas) const;
    void DrawStrokeAndFill(QPainter& canvas) const;

    // The point at Index; EPathError "TPath.GetPoint: Index is Out of Range"
    // outside 0 .. Count - 1. A type byte of no known kind leaves the record's
    // Figure as it came in.
    void GetPoint(int Index, TPointInfo& Result) const;
    TPointInfo GetPoint(int Index) const;
    // Overwrites the point at Index; EPathError
    // "TPath.SetPoint: Index is Out of Range" outside 0 .. Count - 1.
    void SetPoint(int Index, const TPointInfo& Value);
    int GetCount() const { return PathInfo.Count; }

    void Add(const TPointInfo& Value);
    void Clear();
    void Assign(const TPath& Value);

    // Stream layout, little-endian, no header: Count (int32), Count points
    // (X, Y as int32), Count type bytes. A count of 0 or less reads as an
    // empty path. A stream that ends early throws kernel::StreamReadError and leaves
    // the path as it was.
    void LoadFromStream(QIODevice& Stream);
    void SaveToStream(QIODevice& Stream) const;

private:
    TPathInfo PathInfo;
};

// The platform's path flattening: every curve replaced by line pieces, so
// that only moves and lines remain (closed subpaths stay closed).
QPainterPath FlattenPath(const QPainterPath& path);

// The path that drawing `text` at device point (x, y) with `font` records:
// (x, y) is the top-left corner of the text cell, y grows downward.
QPainterPath TextOutPath(const QFont& font, int x, int y, const QString& text);
