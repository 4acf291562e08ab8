#pragma once
// The paper space of a DXF file: the sheets of its layouts, drawn in paper
// millimetres beside the model space, which holds the drawing. An entity of
// the ENTITIES section lies in the paper space of the active layout when its
// group 67 is 1; the active layout's block ("*Paper_Space", "$Paper_Space"
// in files of release 12) may hold that layout's entities instead, and the
// blocks "*Paper_Space0", "*Paper_Space1" ... hold the other layouts'.
// Writers spell these names in any case.
//
// The reader stages the paper space's figures apart and chooses once the
// file is read: a model space that draws anything is the drawing, and the
// paper space is told as not read; a file whose model space draws nothing
// is its active layout's sheet, at 1/1 on the paper, and the other layouts
// are told.

#include "exchange/dxf/dxf_blocks.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace dxf {

// The names, among the kinds not read, of the paper space left out beside a
// model space, and of the layouts left out beside the active one.
QString PaperSpaceFiguresName();
QString OtherLayoutFiguresName();

// Whether a block definition of this name holds a layout's paper space, and
// whether it is the active layout's.
bool IsPaperSpaceBlock(QByteArrayView name);
bool IsActivePaperSpaceBlock(QByteArrayView name);

// The space of the entity being read: its group 67, which the next entity
// does not inherit.
class EntitySpace {
public:
    void start() { paper_ = false; }
    void pair(QByteArrayView value) { paper_ = value.size() == 1 && value[0] == '1'; }
    bool paper() const { return paper_; }

private:
    bool paper_ = false;
};

// The insertions that draw the layouts' blocks, each at its base point, so
// that their figures stand where the file puts them: the active layout's
// (-1 for none) and the others'. They are added to `inserts`; the
// definitions are the first of each name.
struct LayoutInsertions {
    int32_t active = -1;
    std::vector<int32_t> others;
};
LayoutInsertions InsertLayoutBlocks(const QHash<QByteArray, int32_t>& blockByName,
                                    const std::vector<BlockDefinition>& blocks, std::vector<Insertion>& inserts);

// Whether a staged figure draws anything: a text that only claims its style
// does not.
bool DrawsFigure(const Rdata& d);

// The figures the items draw, their insertions expanded; nothing when the
// insertions make more than the expansion's limit.
std::optional<int64_t> FiguresDrawn(const BlockExpansion& expansion, const std::vector<StagedItem>& items);

// The items that stand for these insertions.
std::vector<StagedItem> InsertionItems(std::span<const int32_t> inserts);

// Which space is the drawing, once the file is read: the model space's
// figures, texts (by their places among the figures), insertions (each with
// the `insert` it stands for, at its place `at`) and box, or those of the
// active layout's entities, else of its block, which take their place.
// What is left out is counted in `notRead`. True when the drawing is the
// layout's sheet.
template <class Texts, class Inserts, class StagedBox>
bool ChooseSpace(const BlockExpansion& expansion, const LayoutInsertions& layouts, std::vector<Rdata>& figures,
                 Texts& texts, Inserts& inserts, StagedBox& box, std::vector<Rdata>& layoutFigures, Texts& layoutTexts,
                 Inserts& layoutInserts, StagedBox& layoutBox, std::map<QString, int64_t>& notRead)
{
    // A space whose insertions would make too many figures draws at least
    // that many: the drawing is then refused by the same count, or the
    // space is left out.
    const auto ofInserts = [&](const Inserts& at) {
        std::vector<int32_t> indexes;
        indexes.reserve(at.size());
        for (const auto& t : at)
            indexes.push_back(t.insert);
        return FiguresDrawn(expansion, InsertionItems(indexes)).value_or(kBlockExpansionLimit);
    };
    const auto drawn = [&](const std::vector<Rdata>& staged, const Inserts& at) {
        return int64_t(std::count_if(staged.begin(), staged.end(), DrawsFigure)) + ofInserts(at);
    };
    const auto ofBlocks = [&](std::span<const int32_t> at) {
        return FiguresDrawn(expansion, InsertionItems(at)).value_or(kBlockExpansionLimit);
    };
    const int64_t inEntities = drawn(layoutFigures, layoutInserts);
    const int64_t inBlock = layouts.active >= 0 ? ofBlocks(std::span(&layouts.active, 1)) : 0;
    const int64_t others = ofBlocks(layouts.others);
    if (inEntities + inBlock + others == 0)
        return false;
    // The model's insertions are walked only where its own figures draw
    // nothing.
    const bool modelDraws = std::any_of(figures.begin(), figures.end(), DrawsFigure) || ofInserts(inserts) > 0;
    if (inEntities + inBlock == 0 || modelDraws) {
        notRead[PaperSpaceFiguresName()] += inEntities + inBlock + others;
        return false;
    }
    if (inEntities > 0) {
        figures.swap(layoutFigures);
        texts.swap(layoutTexts);
        inserts.swap(layoutInserts);
        std::swap(box, layoutBox);
        // A block that repeats the sheet's entities is not drawn twice.
        if (inBlock > 0)
            notRead[PaperSpaceFiguresName()] += inBlock;
    } else {
        figures.clear();
        texts.clear();
        inserts.clear();
        inserts.push_back({size_t(0), layouts.active});
        box = StagedBox{};
    }
    if (others > 0)
        notRead[OtherLayoutFiguresName()] += others;
    return true;
}

} // namespace dxf
