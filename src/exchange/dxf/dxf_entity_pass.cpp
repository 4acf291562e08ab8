// The entities of a scan read a pair at a time, each kind by the reader its
// row of the table of kinds names, the run of plain figures without the
// tests the scan makes of every other pair.

#include "exchange/dxf/dxf_entity_pass.h"

#include "exchange/dxf/dxf_blocks.h"
#include "exchange/dxf/dxf_kept.h"
#include "kernel/numbers.h"
#include "kernel/strings.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace dxf {

namespace {

// True for an entity that stands for a figure: not for the marks around
// block definitions, nor for a viewport.
bool IsFigureKind(QByteArrayView keyword)
{
    for (std::string_view mark : {"SECTION", "ENDSEC", "BLOCK", "ENDBLK", "EOF", "VIEWPORT"})
        if (Is(keyword, mark))
            return false;
    return !keyword.isEmpty();
}


// A pair of what the drawing has no place for, which the kind left: a
// weight, a line type's pattern, a thickness, a height. Asked of nearly
// every pair of a file, so kept inline in the scan.
__attribute__((always_inline)) inline void NoteExtraPair(EntityExtras& e, int code, QByteArrayView v,
                                                         const PairsAhead& rd)
{
    switch (code) {
    case 30:
    case 31:
    case 38: e.raised = e.raised || rd.numberOr(v, 0) != 0; break;
    case 39: e.thick = e.thick || rd.numberOr(v, 0) != 0; break;
    case 48: e.typeScale = e.typeScale || rd.numberOr(v, 1) != 1; break;
    case 370: {
        int w = -1;
        if (Integer(v, w) && w >= 0 && w <= 211)
            e.weight = int16_t(w);
        break;
    }
    case 440: {
        int t = 0;
        e.transparent = e.transparent || (Integer(v, t) && (t & 0x02000000) != 0);
        break;
    }
    default: return;
    }
    e.any = e.raised || e.thick || e.typeScale || e.weight >= 0 || e.transparent || e.solidType >= 0 ||
            e.nearestType >= 0;
}

// What the complete entity has that the drawing has no place for: its
// kind's figures written in another form (outside definitions), its
// weight, line type, scale, transparency, thickness and height (in the
// model and its definitions). A polyline's vertices are the polyline's.
void TallyLacks(const KindRow& row, const EntityScan& scan, FigureStage& stage,
                const std::vector<Rgaso>& layers)
{
    if (row.attributes == KindAttributesRead::None || row.keyword == "VERTEX" || row.keyword == "SEQEND")
        return;
    StagedLacks& lacks = stage.lacks;
    if (row.heldAs >= 0 && stage.onModel())
        ++lacks.heldAs[row.heldAs];
    if (!stage.inModel())
        return;
    const EntityExtras& e = scan.extras;
    const Rgaso* layer = stage.layerIndex >= 0 && size_t(stage.layerIndex) < layers.size()
                             ? &layers[size_t(stage.layerIndex)]
                             : nullptr;
    // Most entities give nothing, on a layer that gives nothing.
    if (!e.any && !scan.hasNormal && row.plane == KindPlane::World &&
        (layer == nullptr ||
         (layer->lineWeight < 0 && ((layer->solidType < 0 && layer->nearestType < 0) || e.typeGiven))))
        return;
    if (row.attributes == KindAttributesRead::Figure) {
        const int weight = e.weight >= 0 ? e.weight : layer ? layer->lineWeight : -1;
        if (weight >= 0)
            ++lacks.weights[weight];
        const int32_t solid = e.typeGiven ? e.solidType : layer ? layer->solidType : -1;
        if (solid >= 0) {
            if (lacks.solidTypes.size() <= size_t(solid))
                lacks.solidTypes.resize(size_t(solid) + 1);
            ++lacks.solidTypes[size_t(solid)];
        }
        const int32_t nearest = e.typeGiven ? e.nearestType : layer ? layer->nearestType : -1;
        if (nearest >= 0) {
            if (lacks.nearestTypes.size() <= size_t(nearest))
                lacks.nearestTypes.resize(size_t(nearest) + 1);
            ++lacks.nearestTypes[size_t(nearest)];
        }
        lacks.typeScales += e.typeScale;
        lacks.thick += e.thick;
    }
    lacks.transparent += e.transparent;
    const bool tilted = scan.hasNormal && (std::fabs(scan.normalX) > 1e-9 || std::fabs(scan.normalY) > 1e-9);
    lacks.raised += e.raised || (row.plane != KindPlane::World && scan.elevation != 0) || tilted;
}


} // namespace

EntityPass::EntityPass(PairsAhead& rd, FigureStage& stage, std::function<QString(QByteArrayView)> text,
                       std::vector<Rgaso>& layers, bool quickFigures, const std::array<TColor, 10>& pens,
                       ScanPlace place)
    : rows(EntityKinds()), rd(rd), stage(stage), figures(stage.figures), layers(layers), place(place),
      scan(rd, stage, std::move(text)), table(layers, stage.lineTypes, quickFigures, scan.text, pens),
      lineAttributes(AttributesOf(scan, readers))
{
}

KindAttributes& EntityPass::AttributesOf(EntityScan& scan, const KindReaders& readers)
{
    scan.attributes.assign(readers.size(), KindAttributes{});
    return scan.attributes[size_t(kLineKind)];
}

void EntityPass::notePair() { NoteExtraPair(scan.extras, scan.code, scan.v, rd); }

// The line type of its own the entity named last (6), as the table looked
// it up.
void EntityPass::noteType()
{
    EntityExtras& e = scan.extras;
    e.solidType = table.lastSolidType();
    e.nearestType = table.lastNearestType();
    e.typeGiven = !Is(scan.v, "BYLAYER");
    e.any = e.any || e.solidType >= 0 || e.nearestType >= 0;
}

// A pair the kind left: layer, colour and line type, space and plane.
void EntityPass::commonPair(int k)
{
    const int code = scan.code;
    const QByteArrayView v = scan.v;
    const KindRow& row = rows[size_t(k)];
    if (row.attributes == KindAttributesRead::None)
        return;
    notePair();
    if (table.attributePair(scan.attributes[size_t(readers.slotOf(k))], row.attributes == KindAttributesRead::Text, code, v, stage.layerIndex)) {
        if (code == 6 && row.attributes == KindAttributesRead::Figure)
            noteType();
        return;
    }
    if (code == 67)
        stage.space.pair(v);
    else if (row.plane != KindPlane::World && (code == 30 || code == 210 || code == 220 || code == 230))
        scan.planePair();
}

// The values every entity starts from, then its kind's.
void EntityPass::startEntity(int k)
{
    stage.space.start();
    scan.extras = EntityExtras{};
    scan.hasNormal = false;
    scan.normalX = scan.normalY = scan.elevation = 0;
    scan.normalZ = 1;
    if (k >= 0)
        readers[k].Start(scan);
}

// An entity that names no layer, where none of its kind named one before,
// lies on layer "0": its colour and line type where the table names that
// layer, else those of a layer no table names.
void EntityPass::onLayerZeroUnlessNamed(int k)
{
    KindAttributes& a = scan.attributes[size_t(readers.slotOf(k))];
    if (!a.layerNamed && rows[size_t(k)].attributes != KindAttributesRead::None)
        table.attributePair(a, rows[size_t(k)].attributes == KindAttributesRead::Text, 8, "0",
                            stage.layerIndex);
}

void EntityPass::tally(const KindRow& row) { TallyLacks(row, scan, stage, layers); }

// The figures of a complete entity, put onto the plan from its own plane
// where it has one.
void EntityPass::finishEntity(int k)
{
    onLayerZeroUnlessNamed(k);
    stage.attributes = &scan.attributes[size_t(readers.slotOf(k))];
    if (rows[size_t(k)].plane == KindPlane::Own && scan.planeOf(scan.entityPlan))
        stage.toPlan = &scan.entityPlan;
    readers[k].Finish(scan);
    stage.toPlan = nullptr;
    tally(rows[size_t(k)]);
}

void EntityPass::entityPair(int k)
{
    if (!readers[k].Pair(scan))
        commonPair(k);
}

void EntityPass::closeEntity()
{
    if (kind >= 0)
        finishEntity(kind);
    kind = -1;
}

void EntityPass::beginEntity(bool figureSection)
{
    const QByteArrayView v = scan.v;
    kind = KindOf(v);
    readBeforeTables = readBeforeTables || (place.tablesStart < 0 && kind >= 0);
    startEntity(kind);
    if (kind < 0 && figureSection && IsFigureKind(v)) {
        ++stage.notRead[QString::fromLatin1(v)];
        readBeforeTables = readBeforeTables || place.tablesStart < 0;
    }
}

// A LINE is most of many drawings: its pairs are the few that a line takes,
// handled where they are met, and a line of the world's plane outside
// definitions is staged in place in the figures' list, as its reader would
// stage it.
__attribute__((always_inline)) inline void EntityPass::linePair()
{
    const int code = scan.code;
    const QByteArrayView v = scan.v;
    switch (code) {
    case 10: scan.x = rd.numberOr(v, 0); break;
    case 20: scan.y = rd.numberOr(v, 0); break;
    case 11: scan.x2 = rd.numberOr(v, 0); break;
    case 21: scan.y2 = rd.numberOr(v, 0); break;
    case 67: stage.space.pair(v); break;
    case 6:
        table.attributePair(lineAttributes, false, code, v, stage.layerIndex);
        noteType();
        break;
    default:
        notePair();
        table.attributePair(lineAttributes, false, code, v, stage.layerIndex);
        break;
    }
}

__attribute__((always_inline)) inline void EntityPass::finishLine()
{
    if (scan.sequence.polylineInPlane || scan.sequence.meshOpen || stage.intoBlock >= 0 ||
        stage.space.paper())
        return finishEntity(kLineKind);
    const double x = scan.x, y = scan.y, x2 = scan.x2, y2 = scan.y2;
    if (!AllFinite({x, y, x2, y2}))
        return;
    if (!lineAttributes.layerNamed) [[unlikely]]
        onLayerZeroUnlessNamed(kLineKind);
    Rdata& d = figures.emplace_back();
    d.ztyp = DrSen;
    d.typ = LineTypeInRange(lineAttributes.typ);
    d.col = lineAttributes.col;
    d.glp = GroupOfLayerEntry(stage.layerIndex);
    d.lay = LayerOfLayerEntry(stage.layerIndex);
    d.x1 = x;
    d.y1 = y;
    d.x2 = x2;
    d.y2 = y2;
    KeepColourOf(stage.kept, d, lineAttributes);
    KeepLineTypeOf(stage.kept, d, lineAttributes);
    stage.stagedBox.add(x, y);
    stage.stagedBox.add(x2, y2);
    tally(rows[kLineKind]);
}

// A run of plain figure entities, from the pair after the code 0 that
// starts the first, read as the scan reads it, without the tests for what
// no such pair can be. It stops at a pair the scan must see (a code 0 of
// another kind; a code 2 or 9, which the layout may watch), left pending
// for it; at the end of the pairs; or where the first scan turns out to
// need a second, which stages nothing more. `i` is left at the last pair
// taken.
EntityPass::Stop EntityPass::plainFigures()
{
    int& code = scan.code;
    QByteArrayView& v = scan.v;
    QByteArrayView& raw = scan.raw;
    for (;;) {
        if (!rd.next(code, v, raw))
            return Stop::Ended;
        if (code == 0) {
            const int next = KindOf(v);
            if (next < 0 || !rows[size_t(next)].plain)
                return Stop::Pending;
            if (!place.layoutKnown)
                ++place.zeros;
            if (kind == kLineKind)
                finishLine();
            else
                finishEntity(kind);
            kind = next;
            readBeforeTables = readBeforeTables || place.tablesStart < 0;
            startEntity(kind);
        } else if (code == 2 || code == 9) {
            return Stop::Pending;
        } else if (kind == kLineKind) {
            linePair();
        } else {
            entityPair(kind);
        }
        ++place.i;
        if (!place.layoutKnown && place.again)
            return Stop::Over;
    }
}

// The last entity of a file without "EOF" has no closing "0": it is not
// added.
void EntityPass::close()
{
    if (!scan.sequence.bands.empty())
        ++stage.notRead[PolylineWidthName()];
}

} // namespace dxf
