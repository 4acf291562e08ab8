#pragma once
// The kinds of entity the DXF reader converts, one row each in a table of
// their traits: the keyword that names the kind, whether its points lie in
// a plane of its own, how its layer, colour and line type are read, whether
// a run of it is read by the scan's loop of plain figures, and the maker of
// the reader of its pairs. A kind's reader is a record type of its own, in
// a file of its own: it starts an entity, takes the pairs that are its own,
// and hands the figures of the complete entity on to the stage. The pairs it
// leaves (layer, colour, line type, space, plane) are read once for every
// kind by the scan.

#include "canvas/text/text_preprocessor.h"
#include "exchange/dxf/dxf_bands.h"
#include "exchange/dxf/dxf_leaders.h"
#include "exchange/dxf/dxf_meshes.h"
#include "exchange/dxf/dxf_pairs.h"
#include "exchange/dxf/dxf_stage.h"
#include "model/text_style.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace dxf {

struct EntityScan;

// The reader of one kind's pairs, made once for each scan of a file.
class EntityReader {
public:
    virtual ~EntityReader();
    // An entity of the kind begins: the values it starts from. The others it
    // takes as the entity before left them.
    virtual void Start(EntityScan&) {}
    // The pair `scan.code`, `scan.v` of the entity: true when the kind took
    // it, false to leave it to the reading every kind shares.
    virtual bool Pair(EntityScan&) { return false; }
    // The entity is complete: its figures, as its points stand.
    virtual void Finish(EntityScan&) = 0;
};

// Where a kind's points lie.
enum class KindPlane : uint8_t {
    World,     // the world's plan: plane pairs are not read
    Own,       // a plane of its own given by its normal: its figures are put onto the plan
    ItsOwnWay, // plane pairs read, the kind places its figures itself
};
// How a kind reads layer (8), colour (62) and line type (6).
enum class KindAttributesRead : uint8_t {
    Figure, // a layer's colour and line type, its own where it gives them
    Text,   // a layer's colour alone; no line type
    None,   // none read: a mark in the file, not a figure
};

struct KindRow {
    std::string_view keyword;
    KindPlane plane;
    KindAttributesRead attributes;
    // Read by the scan's loop of plain figures: its pairs hold nothing of
    // the file's layout, its tables or its blocks.
    bool plain;
    // The kind whose layer, colour and line type it works with (the
    // vertices' for a polyline and its end), empty for its own.
    std::string_view attributesOf;
    std::unique_ptr<EntityReader> (*make)();
    // What a save makes of an entity of the kind that the drawing draws
    // (a polyline's lines and arcs): a model::Lack, -1 for the kind itself.
    int heldAs = -1;
};

// The row of a keyword in `rows`, -1 for none, a row at a time: for tables
// being compiled (`KindOf` is the quick one for the keywords of a file).
constexpr int RowOfKeyword(std::span<const KindRow> rows, std::string_view keyword)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].keyword == keyword)
            return int(i);
    return -1;
}
// Whether the readers can work from a table: each keyword names one row
// alone (a second would never be read), and each `attributesOf` names a
// row that keeps its own, since the scan keeps a kind's layer, colour and
// line type at that row, and a misspelt name would place them outside the
// scan's attributes.
constexpr bool KindRowsHold(std::span<const KindRow> rows)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].keyword.empty() || RowOfKeyword(rows, rows[i].keyword) != int(i))
            return false;
        if (rows[i].attributesOf.empty())
            continue;
        const int of = RowOfKeyword(rows, rows[i].attributesOf);
        if (of < 0 || !rows[size_t(of)].attributesOf.empty())
            return false;
    }
    return true;
}

// The table, LINE first.
std::span<const KindRow> EntityKinds();
inline constexpr int kLineKind = 0;
// The row of a keyword, -1 for none.
int KindOf(QByteArrayView keyword);

// What a run of POLYLINE, VERTEX and SEQEND shares, and an INSERT's
// attributes, which a SEQEND ends too.
struct EntitySequence {
    enum class Of { None, Polyline, Insert } of = Of::None;
    int32_t polylineFlags = 0;
    int32_t meshM = 0, meshN = 0;
    // A 2-D polyline's plane holds for its vertices; a mesh's points are
    // the world's.
    bool polylineInPlane = false, meshOpen = false;
    Placement polylinePlan;
    PolylineMesh mesh;
    // The run of vertices: the first, the one before, how many.
    PolylinePoint first{0, 0, 0}, previous{0, 0, 0};
    int count = 0;
    bool closed = false;
    // The widths of the polyline, and the bands of its segments, each with
    // its solid, till its end.
    PolylineWidths widths;
    std::vector<BandSegment> bands;
    std::vector<Rdata> solids;
};

// The working values of one scan of a file.
struct EntityScan {
    EntityScan(PairsAhead& rd, FigureStage& stage, std::function<QString(QByteArrayView)> text)
        : rd(rd), stage(stage), text(std::move(text))
    {
        oneMillimetre.Haba = oneMillimetre.takasa = 10;
    }
    PairsAhead& rd;
    FigureStage& stage;
    // A value as text, decoded as the file asks.
    std::function<QString(QByteArrayView)> text;

    // The pair being read: its code, its value trimmed and as it stands.
    int code = 0;
    QByteArrayView v, raw;
    double number(double fallback) const { return rd.numberOr(v, fallback); }
    int integer(int fallback) const
    {
        int n = 0;
        return Integer(v, n) ? n : fallback;
    }

    // The working figure: a group an entity does not carry leaves what the
    // entity before put there.
    double x = 0, y = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    double r = 0, start = 0, end = 0;
    double h = 0;
    // A pair of the working figure's first two points (10, 20 and 11, 21):
    // false for the others.
    bool twoPointsPair()
    {
        switch (code) {
        case 10: x = number(0); return true;
        case 20: y = number(0); return true;
        case 11: x2 = number(0); return true;
        case 21: y2 = number(0); return true;
        default: return false;
        }
    }
    // The layer, colour and line type each kind keeps.
    std::vector<KindAttributes> attributes;
    // An entity's plane: its normal (extrusion direction) and the height of
    // its points in it.
    double normalX = 0, normalY = 0, normalZ = 1, elevation = 0;
    bool hasNormal = false;
    Placement entityPlan;
    // The plan of the entity's plane, in `at`: false when it lies in the
    // world's plane after all.
    bool planeOf(Placement& at) const;
    // A pair of the entity's plane.
    void planePair();

    // What the entity gives that the drawing has no place for.
    EntityExtras extras;

    EntitySequence sequence;
    std::vector<MeshEdge> meshEdges;
    // The dimension styles of the tables, whose arrows leaders draw, and the
    // block records that name the arrows' blocks.
    DimensionStyles dimensionStyles;

    // Texts are measured as this program measures its own: an MTEXT's lines
    // for its column, a fitted text for the size that fits its points. A
    // style 1 mm wide and high gives a text's length in character widths.
    TMoziViewobj measures;
    Rmoziretu2 oneMillimetre{};
};

// A note's text, as an MTEXT of pen `pen` at its place, height and column.
void StageNoteText(EntityScan& scan, const AnnotationText& text, uint8_t pen);

// The readers of every kind, made for one scan, with the kinds' traits.
class KindReaders {
public:
    KindReaders();
    EntityReader& operator[](int kind) { return *readers_[size_t(kind)]; }
    int slotOf(int kind) const { return slots_[size_t(kind)]; }
    size_t size() const { return readers_.size(); }

private:
    std::vector<std::unique_ptr<EntityReader>> readers_;
    std::vector<int> slots_;
};

} // namespace dxf
