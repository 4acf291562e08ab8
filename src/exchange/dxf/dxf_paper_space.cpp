#include "exchange/dxf/dxf_paper_space.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace dxf {

namespace {

// What follows "PAPER_SPACE" in the name of a layout's block, after its mark
// "*" (or "$" in files of release 12); nothing for any other name.
std::optional<QByteArrayView> LayoutBlockTail(QByteArrayView name)
{
    static constexpr QByteArrayView kPaperSpace = "PAPER_SPACE";
    if (name.size() <= kPaperSpace.size() || (name[0] != '*' && name[0] != '$') ||
        name.sliced(1, kPaperSpace.size()).compare(kPaperSpace, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return name.sliced(1 + kPaperSpace.size());
}

} // namespace

QString PaperSpaceFiguresName() { return QStringLiteral("ペーパー空間の図形"); }

QString OtherLayoutFiguresName() { return QStringLiteral("ほかのレイアウトの図形"); }

bool IsPaperSpaceBlock(QByteArrayView name)
{
    const std::optional<QByteArrayView> tail = LayoutBlockTail(name);
    return tail && std::all_of(tail->begin(), tail->end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsActivePaperSpaceBlock(QByteArrayView name)
{
    const std::optional<QByteArrayView> tail = LayoutBlockTail(name);
    return tail && tail->isEmpty();
}

LayoutInsertions InsertLayoutBlocks(const QHash<QByteArray, int32_t>& blockByName,
                                    const std::vector<BlockDefinition>& blocks, std::vector<Insertion>& inserts)
{
    // In the file's order, so that the same file always reads the same.
    std::vector<std::pair<int32_t, QByteArray>> layouts;
    for (auto it = blockByName.constBegin(); it != blockByName.constEnd(); ++it)
        if (IsPaperSpaceBlock(it.key()))
            layouts.emplace_back(it.value(), it.key());
    std::sort(layouts.begin(), layouts.end());
    LayoutInsertions found;
    for (const auto& [definition, name] : layouts) {
        const BlockDefinition& def = blocks[size_t(definition)];
        Insertion ins;
        ins.block = name;
        ins.x = def.baseX;
        ins.y = def.baseY;
        const auto at = static_cast<int32_t>(inserts.size());
        inserts.push_back(ins);
        // A file may name the active layout's block twice, spelt in capitals
        // and not: the first is its sheet, the other told with the others.
        if (IsActivePaperSpaceBlock(name) && found.active < 0) {
            found.active = at;
            found.activeDefinition = definition;
        } else {
            found.others.push_back(at);
            found.otherDefinitions.push_back(definition);
        }
    }
    return found;
}

uint64_t HandleOf(QByteArrayView value)
{
    uint64_t h = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), h, 16);
    return error == std::errc{} && end == value.data() + value.size() ? h : 0;
}

void TellSheetsLeftOut(std::span<const SheetLeftOut> leftOut, bool sheet, const LayoutNaming& naming, double unitMm,
                       std::map<QString, int64_t>& notRead, std::vector<LayoutLeftOut>& named)
{
    // The layouts the file names, each with its place in `named` by the
    // definition of its block; the viewports among the entities are the
    // active layout's, and stand for those of its block where it has any.
    QHash<int32_t, size_t> slotOf;
    std::vector<size_t> placeOf(leftOut.size(), SIZE_MAX);
    std::vector<LayoutLeftOut> found;
    size_t activeSlot = SIZE_MAX;
    for (size_t i = 0; i < leftOut.size(); ++i) {
        const SheetLeftOut& l = leftOut[i];
        const auto record = naming.recordOfBlock.constFind(l.definition);
        if (l.definition < 0 || record == naming.recordOfBlock.constEnd())
            continue;
        const auto name = naming.nameOfRecord.constFind(record.value());
        if (name == naming.nameOfRecord.constEnd())
            continue;
        placeOf[i] = found.size();
        slotOf.insert(l.definition, found.size());
        if (l.active)
            activeSlot = found.size();
        found.push_back({name.value(), {}});
    }
    std::vector<double> amongEntities;
    for (const SheetViewport& v : naming.viewports) {
        // The model's millimetres a millimetre of the sheet shows; a
        // viewport of no height shows nothing.
        const double scale = v.viewH * unitMm / v.paperH;
        if (v.id == 1 || !std::isfinite(scale) || !(scale > 0))
            continue;
        if (v.block < 0) {
            if (activeSlot != SIZE_MAX)
                amongEntities.push_back(scale);
        } else if (const auto at = slotOf.constFind(v.block); at != slotOf.constEnd()) {
            found[at.value()].scales.push_back(scale);
        }
    }
    if (!amongEntities.empty())
        found[activeSlot].scales = std::move(amongEntities);
    for (size_t i = 0; i < leftOut.size(); ++i) {
        if (placeOf[i] == SIZE_MAX) {
            if (leftOut[i].figures > 0)
                notRead[sheet ? OtherLayoutFiguresName() : PaperSpaceFiguresName()] += leftOut[i].figures;
        } else if (leftOut[i].figures > 0 || !found[placeOf[i]].scales.empty()) {
            named.push_back(std::move(found[placeOf[i]]));
        }
    }
}

std::optional<int64_t> FiguresDrawn(const BlockExpansion& expansion, const std::vector<StagedItem>& items)
{
    const std::optional<ExpansionCount> c = expansion.Count(items);
    if (!c)
        return std::nullopt;
    return c->drawn;
}

std::vector<StagedItem> InsertionItems(std::span<const int32_t> inserts)
{
    std::vector<StagedItem> items;
    items.reserve(inserts.size());
    for (const int32_t at : inserts)
        items.push_back(StagedItem{Rdata{}, 0, 1, at});
    return items;
}

} // namespace dxf
