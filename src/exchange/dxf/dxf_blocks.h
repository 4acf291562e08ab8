#pragma once
// Block definitions of a DXF file drawn where their insertions place them:
// each figure of a definition moved from the definition's base point to the
// insertion point, scaled (a negative factor mirrors), turned, repeated over
// the insertion's columns and rows; insertions inside definitions compose.
// An insertion of a definition already being expanded, at any depth, is not
// followed, and what the insertions would make is counted before anything is
// made, so that a few nested insertions cannot multiply a small file beyond
// any memory.

#include "exchange/dxf/dxf_ocs.h"
#include "exchange/dxf/dxf_text_placement.h"
#include "exchange/jww/jww_drawing.h"
#include "kernel/geometry/arc_images.h"
#include "kernel/geometry/points.h"
#include "model/figure_kept.h"
#include "model/rdata.h"

#include <QByteArray>
#include <QHash>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace dxf {

// More figures than this made by insertions refuse the file: the limit of
// JWW drawings.
inline constexpr int64_t kBlockExpansionLimit = JwwBlockExpansionLimit;

// Where a figure's colour or line type comes from: its own, its layer's, or,
// in a block, the insertion's that places it (BYBLOCK).
enum AttributeFrom : uint8_t { AttributeOwn, AttributeByLayer, AttributeByBlock };

// A layer, colour and line type as an entity kind keeps them for the next
// of its kind, with where its colour and line type come from: a block's
// figure of colour or line type BYBLOCK takes its insertion's, one on layer
// "0" its insertion's layer and, by layer, that layer's colour and type.
struct KindAttributes {
    uint8_t col = 0, typ = 0;
    // The colour number its pen came from (1-255; 0 for none), and the true
    // colour beside it (kTrueColourSet with 0x00RRGGBB; 0 for none).
    uint8_t number = 0;
    uint32_t trueColour = 0;
    uint8_t colFrom = AttributeByLayer, typFrom = AttributeByLayer;
    // The entity lies on layer "0".
    bool layerZero = false;
    // The colour, number, true colour and line type of the entity's layer,
    // and whether it is frozen: what an insertion's figures on layer "0"
    // take.
    uint8_t layerCol = 0, layerTyp = 0, layerNumber = 0;
    uint32_t layerTrueColour = 0;
    bool layerFrozen = false;
    // The name of the line type of the file's own that the figure, and its
    // layer, are drawn in where the file's table defines it (DxfLineTypeKept);
    // empty for none.
    QString lineType, layerLineType;
    // A layer was named (8) for an entity of the kind: one that names none
    // lies on the layer of the one before it, the first on layer "0".
    bool layerNamed = false;
};

// What an insertion gives the figures of its block that follow it: its
// layer (group and layer of this program), its colour, number and line
// type, and its layer's. On a frozen layer every figure of the block goes
// to that layer, which hides them all.
struct Inheritance {
    bool active = false; // false outside blocks: the figures stay as read
    uint8_t glp = 0, lay = 0;
    uint8_t col = 0, typ = 0, number = 0;
    uint32_t trueColour = 0;
    // The insertion's colour is its layer's.
    bool byLayer = false;
    uint8_t layerCol = 0, layerTyp = 0, layerNumber = 0;
    uint32_t layerTrueColour = 0;
    bool allOnLayer = false;
    QString lineType, layerLineType;
};

// One figure or insertion of the entities or of a block definition, in the
// file's own units.
struct StagedItem {
    Rdata d{};            // the figure; a text's `d.s` indexes the reader's texts,
                          // -1 for a text that only claims its style
    double h = 0;         // a text's height
    double factor = 1;    // a text's width over its height
    int32_t insert = -1;  // >= 0: this item is that insertion, no figure
    // How a text stands at its points: `d.mx1`, `d.my1` the point it stands
    // at, `d.mx2`, `d.my2` the second point of a fitted one.
    TextAlignment align{};
    // Where the figure's colour and line type came from, and whether it lies
    // on layer "0": what its insertion changes of it.
    uint8_t colFrom = AttributeOwn, typFrom = AttributeOwn;
    bool layerZero = false;
};

// An INSERT, or a DIMENSION drawn by its block at the origin.
struct Insertion {
    QByteArray block;     // the definition's name
    bool dimension = false; // a DIMENSION's drawn form
    bool table = false;     // an ACAD_TABLE's
    // A note's arrow, drawn by the block its style names: where the file
    // defines no block of that name, the format's standard arrow of the
    // name, or the closed filled one, takes its place (DrawArrowsWithoutBlocks).
    bool arrow = false;
    // The entity's keyword, which tells it among the kinds not read where
    // it has no definition to draw.
    const char* kind = "INSERT";
    double x = 0, y = 0;  // insertion point
    double sx = 1, sy = 1;
    double rot = 0;       // degrees
    int32_t cols = 1, rows = 1;
    double colGap = 0, rowGap = 0;
    // Inserted in a plane of its own (not the world's nor its mirror, which
    // the scales and turn above take): its point, spacings and axes are in
    // that plane, at height z.
    bool inPlane = false;
    PlanMap plane{};
    double z = 0;
    // The definition it draws, -1 for none (no definition of that name, or
    // a scale of 0): see ResolveDefinitions.
    int32_t definition = -1;
    // Its own layer, colour and line type, and its layer's, which it gives
    // the figures of its block.
    // An insertion the reader made to draw a layout's block gives nothing.
    bool gives = false;
    KindAttributes attributes{};
    uint8_t glp = 0, lay = 0;
};

// A line type within the ones a figure can have.
inline uint8_t LineTypeInRange(uint8_t typ) { return typ >= 1 && typ <= 9 ? typ : 1; }

// A figure of a block as its insertion places it, and what an insertion
// inside a block gives in turn, from what the insertion placing them gives.
void Inherit(model::FigureKeptTable& kept, const Inheritance& from, StagedItem& it);
Inheritance InheritanceOf(const Inheritance& from, const Insertion& ins);

struct BlockDefinition {
    double baseX = 0, baseY = 0;
    std::vector<StagedItem> items;
};

// Where the figures of a definition land: p goes to T + L (p - base), L
// kept as scales and a turn (its usual form, exact at quarter turns) while
// the insertions composed allow it, as a matrix otherwise.
class Placement {
public:
    // The placement of copy (col, row) of an insertion found among figures
    // placed by this one.
    Placement Then(const Insertion& ins, const BlockDefinition& def, int64_t col, int64_t row) const;
    // The placement onto the plan of an entity drawn in a plane of its own,
    // at height z of that plane.
    static Placement OnPlan(const PlanMap& plane, double z);

    Tpointdbl Point(double x, double y) const;
    // The figure of `it` placed; a text's height and width factor come
    // back in `h` and `factor`, and, when asked, its alignment in `align`.
    // False when the placement leaves it no size (a circle flattened to a
    // line).
    bool Place(const StagedItem& it, Rdata& d, double& h, double& factor, TextAlignment* align = nullptr) const;

private:
    Tpointdbl Linear(double x, double y) const;
    void SetMatrix(double m11, double m12, double m21, double m22); // L as a matrix
    double Stretch(double x, double y) const; // the length of L (x, y)

    double tx_ = 0, ty_ = 0, baseX_ = 0, baseY_ = 0;
    bool identity_ = true;
    bool usual_ = true; // L is R(rot) diag(bx, by)
    double bx_ = 1, by_ = 1, rot_ = 0;
    double m11_ = 1, m12_ = 0, m21_ = 0, m22_ = 1;
};

// Finds the definition each insertion draws, once for all its copies.
void ResolveDefinitions(std::vector<Insertion>& inserts, const QHash<QByteArray, int32_t>& byName);

// The definitions that the insertions `top` draw, at any depth, by
// definition: each definition's items are looked at once, however often it
// is inserted.
std::vector<char> DefinitionsReached(const std::vector<BlockDefinition>& defs, const std::vector<Insertion>& inserts,
                                     std::span<const int32_t> top);

// Whether a staged figure draws anything: a text that only claims its style
// does not.
bool DrawsFigure(const Rdata& d);

// What the insertions of a walk make: every figure and insertion of a
// definition one, each copy of an insertion what its definition makes; and
// the figures among them and among the walk's own that draw anything.
struct ExpansionCount {
    int64_t made = 0;
    int64_t drawn = 0;
};

// The expansion of one file's definitions, which do not change while it is
// asked: what it learns of a definition in one call serves the next.
class BlockExpansion {
public:
    // What the figures inheriting an insertion's colour keep goes to `kept`.
    BlockExpansion(const std::vector<BlockDefinition>& defs, const std::vector<Insertion>& inserts,
                   model::FigureKeptTable& kept)
        : defs_(defs), inserts_(inserts), kept_(kept)
    {
    }

    // What the insertions among `top` make, and what `top` draws, their
    // insertions expanded; nothing when they make more than
    // kBlockExpansionLimit.
    std::optional<ExpansionCount> Count(const std::vector<StagedItem>& top) const;

    // Whether what the insertions among `top` make stays within
    // kBlockExpansionLimit. `made`, when given, receives that count when it
    // does.
    bool WithinLimit(const std::vector<StagedItem>& top, int64_t* made = nullptr) const
    {
        const std::optional<ExpansionCount> c = Count(top);
        if (c && made != nullptr)
            *made = c->made;
        return c.has_value();
    }

    // Visits every figure of `top` and of the definitions its insertions
    // draw, in order: visit(item, placement).
    template <class Visit>
    void Walk(std::span<const StagedItem> top, Visit&& visit) const;

private:
    static int64_t Copies(const Insertion& ins)
    {
        return int64_t(std::max(ins.cols, 1)) * int64_t(std::max(ins.rows, 1));
    }
    // The marks of the definitions being expanded, all clear between calls,
    // lent to one call at a time: a file of many walks (a layout's each, an
    // insertion's each) pays for a mark per definition once, not at every
    // walk. A call made while another holds them (a visit that walks again)
    // makes marks of its own.
    std::vector<char> BorrowMarks() const
    {
        std::vector<char> marks = std::move(marks_);
        marks.resize(defs_.size(), 0);
        return marks;
    }
    void GiveBackMarks(std::vector<char>&& marks) const { marks_ = std::move(marks); }

    const std::vector<BlockDefinition>& defs_;
    const std::vector<Insertion>& inserts_;
    model::FigureKeptTable& kept_;
    mutable std::vector<char> marks_;
    // What each definition counted makes, made < 0 for one not counted (or
    // counted where it met a definition being expanded, which its count
    // then depends on).
    mutable std::vector<ExpansionCount> known_;
};

template <class Visit>
void BlockExpansion::Walk(std::span<const StagedItem> top, Visit&& visit) const
{
    // The walk keeps its own stack: nesting as deep as a file holds never
    // runs out of the program's.
    struct Frame {
        std::span<const StagedItem> items;
        size_t next;
        Placement at;
        int32_t block;     // -1: the entities
        int64_t copy = -1; // the copy of the insertion at `next` being drawn
        Inheritance given{};
    };
    std::vector<char> open = BorrowMarks();
    std::vector<Frame> stack;
    stack.push_back({top, 0, Placement{}, -1});
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next >= f.items.size()) {
            if (f.block >= 0)
                open[size_t(f.block)] = 0;
            stack.pop_back();
            continue;
        }
        const StagedItem& it = f.items[f.next];
        if (it.insert < 0) {
            if (f.given.active) {
                StagedItem placed = it;
                Inherit(kept_, f.given, placed);
                visit(placed, f.at);
            } else {
                visit(it, f.at);
            }
            ++f.next;
            continue;
        }
        const Insertion& ins = inserts_[size_t(it.insert)];
        const int32_t b = ins.definition;
        if (b < 0 || open[size_t(b)] != 0 || ++f.copy >= Copies(ins)) {
            f.copy = -1;
            ++f.next;
            continue;
        }
        const int64_t cols = std::max(ins.cols, 1);
        const Placement at = f.at.Then(ins, defs_[size_t(b)], f.copy % cols, f.copy / cols);
        open[size_t(b)] = 1;
        const Inheritance given = InheritanceOf(f.given, ins);
        stack.push_back({defs_[size_t(b)].items, 0, at, b, -1, given}); // `f` is not used after this
    }
    GiveBackMarks(std::move(open));
}

} // namespace dxf
