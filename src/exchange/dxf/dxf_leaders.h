#pragma once
// The notes of a partner's drawing that point at what they speak of, and the
// table whose drawn form is a block. A LEADER is the lines through its
// vertices and, at its first vertex, the closed filled arrow its dimension
// style sizes; a MULTILEADER keeps what it shows in its context data, nested
// in braces: each leader's lines (its vertices, its last point, its dogleg),
// an arrow at each line's start, and its text, an MTEXT at the point and
// height given there. An ACAD_TABLE is drawn from the anonymous block it
// names, placed at its insertion point. Each is read pair by pair as the
// reader meets its pairs (the layer, colour and line type stay the
// reader's); all points are the world's.

#include "kernel/geometry/points.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace dxf {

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
struct AnnotationFigures {
    std::vector<std::array<Tpointdbl, 2>> lines;
    std::vector<std::array<Tpointdbl, 3>> arrows;
    std::optional<AnnotationText> text;
    // A block it shows in place of a text, which is not drawn.
    bool blockLeftOut = false;
};

// A dimension style's arrow size (DIMASZ) and overall scale (DIMSCALE, 0
// read as 1), the defaults those of a style left as it came.
struct ArrowStyle {
    double size = 2.5, scale = 1;
    double Length() const { return size * (scale == 0 ? 1 : scale); }
};

// The arrows of the dimension styles of a file's tables, by the style's
// name (names are told apart regardless of case).
class DimensionStyles {
public:
    void Clear() { *this = DimensionStyles{}; }
    // A DIMSTYLE entry of the tables starts; any other code 0 ends it.
    void Open();
    void Close();
    // A pair of the open entry: false when none is open.
    bool Pair(int code, QByteArrayView value, double number);
    // The style named so; one the tables lack is left at the defaults.
    ArrowStyle Arrow(QByteArrayView name) const;

private:
    bool open_ = false;
    QByteArray name_;
    ArrowStyle entry_;
    QHash<QByteArray, ArrowStyle> styles_;
};

class LeaderEntity {
public:
    void Start() { *this = LeaderEntity{}; }
    void Pair(int code, QByteArrayView value, double number);
    // The dimension style it names, empty for none.
    QByteArrayView Style() const { return style_; }
    // Its lines and arrow, the arrow of its style but where the entity's own
    // extended data override the style's size or scale; nothing for fewer
    // than two vertices.
    AnnotationFigures Figures(ArrowStyle style) const;

private:
    std::vector<Tpointdbl> vertices_;
    QByteArray style_;
    bool arrow_ = true;
    // The style's values the entity overrides in its extended data: the
    // code of the value to come, then the size and the scale.
    int32_t overriding_ = 0;
    std::optional<double> size_, scale_;
};

class MultiLeaderEntity {
public:
    void Start() { *this = MultiLeaderEntity{}; }
    void Pair(int code, QByteArrayView value, double number);
    // Its leaders' lines and arrows and its text (its column as wide as the
    // context's scale makes it); a section never closed still gives what was
    // read of it.
    AnnotationFigures Figures() const;

private:
    // Where the pairs are: before the context data, in it, in one of its
    // leaders, in one of that leader's lines, or after it.
    enum class Part : uint8_t { Entity, Context, Leader, Line, After };
    struct Leader {
        Tpointdbl last{0, 0};
        double doglegX = 1, doglegY = 0, doglegLength = 0;
        bool vertical = false;
        std::vector<std::vector<Tpointdbl>> lines;
    };
    Part part_ = Part::Entity;
    std::vector<Leader> leaders_;
    AnnotationText text_;
    Tpointdbl direction_{1, 0}; // the text's
    bool hasText_ = false, hasBlock_ = false;
    double arrowSize_ = 0, scale_ = 1;
    int32_t leaderType_ = 1; // 0 none, 1 straight, 2 spline
    bool dogleg_ = true;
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
