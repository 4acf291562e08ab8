#pragma once
// The notes of a partner's drawing that point at what they speak of, and the
// table whose drawn form is a block. A LEADER is the lines through its
// vertices, or the curve through them for a spline leader, on along its hook
// line where it asks for one, and at its first vertex the arrow its
// dimension style names and sizes; a MULTILEADER keeps what it shows in its
// context data, nested in braces: each leader's lines or curve (its
// vertices, its last point, its dogleg), an arrow at each line's start, and
// its text, an MTEXT at the point and height given there. An arrow is the
// closed filled one unless the style names a block: that block is inserted,
// scaled to the arrow's size and turned along the leader, or where the file
// lacks it the format's standard arrow of that name (else the closed filled
// one, told). An ACAD_TABLE is drawn from the anonymous block it names,
// placed at its insertion point. Each is read pair by pair as the reader
// meets its pairs (the layer, colour and line type stay the reader's); all
// points are the world's.

#include "kernel/geometry/points.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace dxf {

struct BlockDefinition;
struct Insertion;

// The closed filled arrow whose tip is at `tip`, its back `size` along the
// unit direction (ux, uy), each back corner size sin(atan(1/6)) off that
// line, as the arrow blocks of the format's writers are drawn: the tip, then
// the back corners.
std::array<Tpointdbl, 3> ClosedFilledArrow(Tpointdbl tip, double ux, double uy, double size);

// The lines, arrows and text a note draws.
struct AnnotationText {
    Tpointdbl at{0, 0};      // its MTEXT insertion point
    double height = 0, angle = 0, width = 0, lineSpacing = 1;
    int32_t attachment = 1;  // an MTEXT's attachment point, 1 to 9
    QByteArray string;       // as the file has it, for the reader to decode
};
// A curve through these points (at least two), leaving the first along
// `start` and reaching the last along `end`: a spline leader's.
struct AnnotationCurve {
    std::vector<Tpointdbl> through;
    Tpointdbl start{1, 0}, end{1, 0};
};
// An arrow drawn by a block: the block's name, where its tip (the block's
// base point) lies, the turn of the block's x axis (degrees: from the
// leader's first line back out through the tip), and the arrow's size, the
// block's scale.
struct BlockArrow {
    QByteArray block;
    Tpointdbl tip{0, 0};
    double rotation = 0, size = 0;
};
struct AnnotationFigures {
    std::vector<std::array<Tpointdbl, 2>> lines;
    std::vector<AnnotationCurve> curves;
    std::vector<std::array<Tpointdbl, 3>> arrows; // closed filled ones
    std::vector<BlockArrow> blockArrows;
    // Arrows the style names by a block the file has no record of, drawn
    // closed filled among `arrows`.
    int32_t arrowsWithoutBlocks = 0;
    std::optional<AnnotationText> text;
    // A block it shows in place of a text, which is not drawn.
    bool blockLeftOut = false;
};

// A dimension style's arrow size (DIMASZ), overall scale (DIMSCALE, 0 read
// as 1), gap about a text (DIMGAP), whether a text stands above its line
// (DIMTAD, 0 beside it), and the block record of its leaders' arrow
// (DIMLDRBLK, a handle; empty for the closed filled arrow). The defaults,
// those of a style left as it came, are the metric ones.
struct ArrowStyle {
    double size = 2.5, scale = 1, gap = 0.625;
    int32_t above = 1;
    QByteArray block;
    double Scale() const { return scale == 0 ? 1 : scale; }
    double Length() const { return size * Scale(); }
};

// The arrows of the dimension styles of a file's tables, by the style's
// name (names are told apart regardless of case), and the names of the
// block records, by their handles, which name the arrows' blocks.
class DimensionStyles {
public:
    void Clear() { *this = DimensionStyles{}; }
    // A DIMSTYLE or BLOCK_RECORD entry of the tables starts; any other code
    // 0 ends it.
    void Open(QByteArrayView keyword);
    void Close();
    // A pair of the open entry: false when none is open.
    bool Pair(int code, QByteArrayView value, double number);
    // The style named so; one the tables lack is left at the defaults.
    ArrowStyle Arrow(QByteArrayView name) const;
    // The name of the block record of this handle; nothing for none.
    std::optional<QByteArray> BlockName(QByteArrayView handle) const;

private:
    enum class Entry : uint8_t { None, Style, Record };
    Entry open_ = Entry::None;
    QByteArray name_, handle_;
    ArrowStyle entry_;
    QHash<QByteArray, ArrowStyle> styles_;
    QHash<QByteArray, QByteArray> records_;
};

// The insertions of arrows (`Insertion::arrow`) whose blocks the file does
// not define: each draws the format's standard arrow of its block's name
// instead, or the closed filled one for a name of no standard arrow, which
// is told among the kinds not read by its insertion's kind. The standard
// arrows are added to `blocks` as definitions of no name, one of each used.
void DrawArrowsWithoutBlocks(std::vector<BlockDefinition>& blocks, std::vector<Insertion>& inserts,
                             std::map<QString, int64_t>& notRead);

class LeaderEntity {
public:
    void Start() { *this = LeaderEntity{}; }
    void Pair(int code, QByteArrayView value, double number);
    // Its lines or curve, its hook line and its arrow, of the dimension
    // style it names but where the entity's own extended data override the
    // style's arrow, size, scale, gap or text placement; nothing for fewer
    // than two vertices.
    AnnotationFigures Figures(const DimensionStyles& styles) const;

private:
    std::vector<Tpointdbl> vertices_;
    QByteArray style_;
    bool arrow_ = true;
    bool spline_ = false;
    // Made with a text (73 of 0), whose width the hook line runs on under
    // it, along the horizontal direction or against it.
    int32_t annotation_ = 3;
    bool hook_ = true, hookAgainst_ = true;
    double textWidth_ = 1;
    Tpointdbl horizontal_{1, 0};
    // The style's values the entity overrides in its extended data: the
    // code of the value to come (0 while a code is awaited), then the
    // values.
    int32_t overriding_ = 0;
    std::optional<double> size_, scale_, gap_;
    std::optional<int32_t> above_;
    std::optional<QByteArray> block_;
};

class MultiLeaderEntity {
public:
    void Start() { *this = MultiLeaderEntity{}; }
    void Pair(int code, QByteArrayView value, double number);
    // Its leaders' lines or curves and arrows (each line's own arrow block,
    // else the entity's) and its text (its column as wide as the context's
    // scale makes it); a section never closed still gives what was read of
    // it.
    AnnotationFigures Figures(const DimensionStyles& styles) const;

private:
    // Where the pairs are: before the context data, in it, in one of its
    // leaders, in one of that leader's lines, or after it.
    enum class Part : uint8_t { Entity, Context, Leader, Line, After };
    struct Line {
        std::vector<Tpointdbl> vertices;
        int32_t index = 0;
    };
    struct Leader {
        Tpointdbl last{0, 0};
        double doglegX = 1, doglegY = 0, doglegLength = 0;
        bool vertical = false;
        std::vector<Line> lines;
    };
    Part part_ = Part::Entity;
    std::vector<Leader> leaders_;
    AnnotationText text_;
    Tpointdbl direction_{1, 0}; // the text's
    bool hasText_ = false, hasBlock_ = false;
    double arrowSize_ = 0, scale_ = 1;
    int32_t leaderType_ = 1; // 0 none, 1 straight, 2 spline
    bool dogleg_ = true;
    // The arrow's block record, and those of the lines that have their own,
    // by the lines' indexes (the index to come, then its handle).
    QByteArray arrowBlock_;
    std::optional<int32_t> lineArrowIndex_;
    QHash<int32_t, QByteArray> lineArrows_;
};

// An ACAD_TABLE's block reference: the anonymous block of its drawn form
// and the point it is placed at. The table's own pairs after it (its cells
// repeat groups 1, 2 and 10) are not the reference's.
class TableReference {
public:
    void Start() { *this = TableReference{}; }
    void Pair(int code, QByteArrayView value, double number);
    void PlaceInto(Insertion& insertion) const;

private:
    QByteArray block_;
    double x_ = 0, y_ = 0;
    bool table_ = false; // past the reference, in the table's own pairs
};

} // namespace dxf
