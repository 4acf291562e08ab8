#pragma once
// Where the readers of the entity kinds hand their figures on during a scan
// of a DXF file: the figures outside definitions straight into the list of
// figures to be (in file order, in the file's units), the figures of a
// definition into that definition, those of a layout's paper space aside
// until the file is read and one space is chosen; an entity in a plane of
// its own puts its figures, made in that plane, onto the plan.

#include "exchange/dxf/dxf_bands.h"
#include "exchange/dxf/dxf_blocks.h"
#include "exchange/dxf/dxf_curves.h"
#include "exchange/dxf/dxf_hatch.h"
#include "exchange/dxf/dxf_paper_space.h"
#include "exchange/dxf/dxf_text_placement.h"
#include "exchange/dxf/dxf_text_strokes.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "model/rdata.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <span>
#include <vector>

namespace dxf {

// The largest scale a drawing opens at: the scale box shows six digits.
inline constexpr double kMaxScale = 999999;

// The group and layer of this program that a layer entry of index n
// stands for, entry 1 the first: sixteen layers a group.
inline uint8_t GroupOfLayerEntry(int32_t n) { return n <= 0 ? 0 : n > 256 ? 15 : static_cast<uint8_t>((n - 1) / 16); }
inline uint8_t LayerOfLayerEntry(int32_t n) { return n <= 0 ? 0 : n > 256 ? 15 : static_cast<uint8_t>((n - 1) % 16); }

// Where writers mark the extents of an empty drawing: a corner with this
// value or a larger one (1e20 is usual) in both its x and y.
inline constexpr double kUnsetExtents = 1e10;

// The header's extents.
struct Extents {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool hasMin = false, hasMax = false;
    // Whether they are the box of a drawing. A writer that leaves them
    // unset writes the minimum above the maximum, or its markers; another
    // writes them collapsed onto one point or a line.
    bool set() const
    {
        const auto marked = [](double x, double y) {
            return !(std::fabs(x) < kUnsetExtents) && !(std::fabs(y) < kUnsetExtents);
        };
        return hasMin && hasMax && x1 > x0 && y1 > y0 && !marked(x0, y0) && !marked(x1, y1);
    }
};

// The box of what a drawing holds.
struct Box {
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
    double x1 = -x0, y1 = -x0;
    bool empty() const { return !(x1 >= x0); }
    [[gnu::always_inline]] void add(double x, double y)
    {
        if (!AllFinite({x, y}))
            return;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    void add(const Extents& e)
    {
        add(e.x0, e.y0);
        add(e.x1, e.y1);
    }
    // Whether anything of this box lies within the extents or on them.
    bool meets(const Extents& e) const { return !empty() && x0 <= e.x1 && x1 >= e.x0 && y0 <= e.y1 && y1 >= e.y0; }
    // The box of what came after the points of this one: the same box,
    // bit for bit, as those points added one by one after these.
    void add(const Box& b)
    {
        if (b.empty())
            return;
        add(b.x0, b.y0);
        add(b.x1, b.y1);
    }
    // A figure's ends, the box of a circle or of the sweep of an arc, a
    // text's base point.
    void add(const Rdata& d);
};

// The arc from (ax, ay) to (bx, by) of a polyline segment with this bulge
// (the tangent of a quarter of its included angle, positive counter-
// clockwise). False when the arc is too flat for its ends to come back onto
// the vertices within the kernel's tolerance, or the chord has no length:
// the segment is a line then.
bool BulgeArc(double ax, double ay, double bx, double by, double bulge, Rdata& d);

// The point of a polyline: a vertex and the bulge of the segment that
// leaves it.
struct PolylinePoint {
    double x, y, bulge;
};

// A staged text's size and how it stands, beside it in the list.
struct TopText {
    size_t at;
    double h, factor;
    TextAlignment align;
};
// An insertion at its place among the figures.
struct TopInsert {
    size_t at;
    int32_t insert;
};
// The figures, texts and insertions of the active layout's paper space, in
// its own units, until the file is read and one space is chosen.
struct LayoutStage {
    std::vector<Rdata> figures;
    std::vector<TopText> texts;
    std::vector<TopInsert> inserts;
    Box box;
};

// A spline of a definition, kept as its curve until the file is read: it is
// flattened for the largest size the definition is placed at.
struct BlockCurve {
    int32_t block = -1;
    size_t at = 0;      // its place among the definition's items
    uint64_t order = 0; // its place among the splines and hatches kept
    SplineEntity spline;
    Rdata record{}; // its layer, line type and colour
    KindAttributes attributes{};
    double tolerance = 0; // in the block's units, placed as it is
    // The kind it is told as where it cannot be drawn.
    const char* kind = "SPLINE";
};

// A hatch of a definition, in the world's plane, kept until the file is
// read: its fill and pattern are made for the largest size the definition
// is placed at.
struct BlockFill {
    int32_t block = -1;
    size_t at = 0;      // its place among the definition's items
    uint64_t order = 0; // its place among the splines and hatches kept
    HatchReader hatch;
    Rdata solid{}, line{}, point{}; // its layer, line type and pens
    KindAttributes attributes{};
    double tolerance = 0; // in the block's units, placed as it is
};

// A solid's three corners.
void SetCorners(Rdata& t, Tpointdbl p1, Tpointdbl p2, Tpointdbl p3);

// The solids first in the list, each group in its order; `solids` of them
// where their number is known.
void SolidsFirst(std::vector<Rdata>& figures);
void SolidsFirst(std::vector<Rdata>& figures, size_t solids);

// The name, among the kinds not read, of the widths of polylines whose bands
// would make more figures than a drawing holds, or whose end is missing.
QString PolylineWidthName();

// What an entity gives that the drawing has no place for, as its pairs are
// read (those its kind leaves to every kind): its line weight, a line type
// of its own drawn solid, a line-type scale, a transparency, a thickness,
// a height above the plan.
struct EntityExtras {
    int16_t weight = -1;    // hundredths of a millimetre; -1: by its layer
    int32_t solidType = -1; // LayerTable::solidTypeOf of its own line type
    // Its own line type's entry among the file's kept (DxfLineTypeKept)
    // where it is drawn in the nearest of the program's; -1 none.
    int32_t nearestType = -1;
    bool typeGiven = false; // a line type of its own, not by layer
    bool typeScale = false, transparent = false, thick = false, raised = false;
    bool any = false; // any of the above that the drawing has no place for
};

// What a scan found that the drawing will hold otherwise than the file
// does, or not at all, beside the kinds not read: the entities of kinds a
// save writes in another form, and the extras of entities, counted as
// they are finished; the groups and the text styles of the file. The
// reader turns them into the drawing's inventory once the file is placed.
struct StagedLacks {
    std::map<int, int64_t> weights;     // by weight, the entities of it
    std::vector<int64_t> solidTypes;    // by LayerTable::solidTypeOf, the entities of it
    std::vector<QString> solidTypeNames; // their names, once the scan is done
    // By entry of the file's own line types kept, the entities drawn in the
    // nearest of the program's.
    std::vector<int64_t> nearestTypes;
    int64_t typeScales = 0, transparent = 0, thick = 0, raised = 0;
    // By what a save makes of them, the entities drawn outside definitions.
    std::map<int, int64_t> heldAs;       // a model::Lack as int
    int64_t attributesHidden = 0;
    int64_t groups = 0;
    // The text styles of the file's table that are not this program's own.
    int64_t textStyles = 0;
};

class FigureStage {
public:
    FigureStage(std::vector<Rdata>& figures, QStringList& texts, model::FigureKeptTable& kept,
                std::map<QString, int64_t>& notRead)
        : figures(figures), texts(texts), kept(kept), notRead(notRead)
    {
    }
    // Everything staged by a scan, dropped for the next.
    void Clear();

    std::vector<Rdata>& figures;
    QStringList& texts;
    model::FigureKeptTable& kept;
    std::map<QString, int64_t>& notRead;
    std::vector<TopText> topTexts;
    std::vector<TopInsert> topInserts;
    // The definitions (the first of each name counts) and the insertions.
    std::vector<BlockDefinition> blocks;
    QHash<QByteArray, int32_t> blockByName;
    std::vector<QString> blockNames; // each definition's name, as the user reads it
    std::vector<Insertion> inserts;
    LayoutStage layoutStage;
    // The blocks that stand for external references, and what names the
    // layouts' sheets: what the message tells of them.
    std::vector<ExternalBlock> externalBlocks;
    LayoutNaming layoutNaming;
    // The box of the figures staged outside definitions, in file order.
    Box stagedBox;
    // Whether a solid was staged, anywhere: the drawing then puts them first.
    bool hasSolids = false;
    // The triangles staged for the bands of polylines with widths.
    int64_t bandTriangles = 0;
    // The definition being read, -1 for none, and whether it is a layout's.
    int32_t intoBlock = -1;
    bool intoLayoutBlock = false;
    StagedLacks lacks;
    // The file's own line types kept as the file defined them.
    std::vector<DxfLineTypeKept> lineTypes;
    // Whether an entity being finished lies in the model, or in a
    // definition that is no layout's: where what it lacks is counted.
    bool inModel() const { return intoBlock < 0 ? !space.paper() : !intoLayoutBlock; }
    // Whether it lies in the model outside definitions: a figure of the
    // drawing, counted by its kind.
    bool onModel() const { return intoBlock < 0 && !space.paper(); }
    EntitySpace space;
    // The plan of the entity being finished, where it lies in a plane of its
    // own; null for the world's.
    const Placement* toPlan = nullptr;
    // The layer entry of the entity being read.
    int32_t layerIndex = 1;
    // The attributes of the entity being finished.
    const KindAttributes* attributes = nullptr;
    // What the least scale of the curves is found from.
    const Extents* extents = nullptr;
    double paperW = 0, paperH = 0;
    // The millimetres of the file's unit.
    double unitMm = 1;
    // The lines under, over and through an MTEXT's characters, drawn once
    // the texts are placed.
    TextStrokes textStrokes;
    // The splines of definitions, and the lines the file may still make.
    std::vector<BlockCurve> blockCurves;
    int64_t splineLinesLeft = kSplineLinesPerFile;
    // The hatches of definitions, and what the file's hatches may still
    // make.
    std::vector<BlockFill> blockFills;
    HatchBudget hatchesLeft;
    // The splines and hatches of definitions kept so far.
    uint64_t keptFigures = 0;
    // The splines and hatches of definitions drawn among their items, once
    // the insertions are known; what cannot be drawn is told as the kinds
    // not read.
    void flattenBlockCurves();

    // A figure record of the entity's layer, in this line type and colour.
    Rdata record(ZuDrawType z, uint8_t typ, uint8_t col) const;
    // A figure with a value that is no finite number has no place in the
    // drawing.
    void stage(const Rdata& d)
    {
        if (FiniteFigure(d))
            add(d);
    }
    void add(const Rdata& d, double h = 0, double factor = 1, TextAlignment align = {});
    void addLine(PolylinePoint a, PolylinePoint b, uint8_t typ, uint8_t col);
    // A polyline's segment: an arc where the vertex it leaves has a bulge.
    void addSegment(PolylinePoint a, PolylinePoint b, uint8_t typ, uint8_t col);
    // A polyline's segment from a to b, with the widths of the one that
    // leaves vertex i: added to `bands` where it has a width (true), else
    // drawn as addSegment draws it.
    bool segmentOrBand(PolylinePoint a, PolylinePoint b, const PolylineWidths& w, size_t i,
                       const KindAttributes& k, std::vector<BandSegment>& bands);
    // A filled figure in its pen; a colour number no pen stands for is its
    // own colour. A layer entry without a colour gives no pen: pen 1, as a
    // number without a pen does.
    Rdata solidOf(const KindAttributes& a) const;
    // The bands of a polyline's segments, the triangles of each in its solid
    // (the one given for all, where one is). Bands that would make more
    // figures than a drawing holds are told instead.
    void stageBands(std::span<const BandSegment> segments, std::span<const Rdata> solids);
    // A filled triangle, or a quadrilateral whose corners run first, second,
    // fourth, third round it: the triangles of its first three corners and
    // of its last three, kept as the two halves of one solid.
    void addSolidOf(const KindAttributes& a, const std::array<Tpointdbl, 4>& q);
    // An insertion, at its place among the figures or in its definition.
    void addInsertion(const Insertion& insertion);
    // The scale the drawing opens at, at least, for the curves whose lines
    // stay within a hundredth of a millimetre of them on paper, as the
    // file's units a millimetre of paper stands for: the drawing's box
    // holds the extents where they are set, else what the figures staged so
    // far cover. A layout's sheet opens at 1/1, whatever the model's box.
    double leastScale() const;

    // A spline of the entity being finished, of its attributes `a`, as the
    // lines that stay within the curves' tolerance of it (`points` to work
    // in): in a definition kept as its curve until the largest size the
    // definition is placed at is known (told as `kind` then where it cannot
    // be drawn), elsewhere drawn now. False where it has no curve to draw
    // or the file's lines are used up.
    bool addSpline(SplineEntity& spline, const KindAttributes& a, const char* kind, std::vector<Tpointdbl>& points);
    // A spline's lines through `points`, of `record`'s layer and pen, each
    // handed to `take`.
    static void splineLines(const std::vector<Tpointdbl>& points, const Rdata& record,
                            const std::function<void(const Rdata&)>& take);
    // A hatch's figures, told where it could not draw them; each figure
    // handed to `take`.
    void hatchFigures(const HatchFigures& f, const Rdata& solid, const Rdata& line, const Rdata& point,
                      const std::function<void(const Rdata&)>& take);

private:
    void put(const Rdata& d, double h, double factor, TextAlignment align);
    std::vector<BandTriangle> bandOut_;
};

} // namespace dxf
