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
// are told. A layout left out is told by the name its LAYOUT object gives
// it, with the scales of its viewports, where the file names it (a LAYOUT
// names the record of its block, as the block's BLOCK does); else its
// figures are counted.

#include "exchange/dxf/dxf_blocks.h"
#include "exchange/dxf/dxf_not_read.h"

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
    // The definitions they draw.
    int32_t activeDefinition = -1;
    std::vector<int32_t> otherDefinitions;
};
LayoutInsertions InsertLayoutBlocks(const QHash<QByteArray, int32_t>& blockByName,
                                    const std::vector<BlockDefinition>& blocks, std::vector<Insertion>& inserts);

// A viewport of a layout's sheet: the definition of the block it lies in
// (-1: among the entities, on the active layout's sheet), its height on the
// sheet (41), the height of the model it shows (45, in the model's units)
// and its id (69; 1 is the sheet's own view, none the user made).
struct SheetViewport {
    int32_t block = -1;
    double paperH = 0, viewH = 0;
    int32_t id = 0;
};

// What names the layouts' sheets: each LAYOUT object's name by the handle
// of its block's record (the first of each), the record of each layout's
// block by its definition, and the viewports.
struct LayoutNaming {
    QHash<uint64_t, QString> nameOfRecord;
    QHash<int32_t, uint64_t> recordOfBlock;
    std::vector<SheetViewport> viewports;
};

// The number a handle stands for (a hexadecimal value, as of groups 5 and
// 330); 0 for none.
uint64_t HandleOf(QByteArrayView value);

// A layout the drawing leaves out: its block's definition (-1 for none),
// whether it is the active one, and the figures it would have drawn.
struct SheetLeftOut {
    int32_t definition = -1;
    bool active = false;
    int64_t figures = 0;
};

// Tells each layout left out: by its name, with the scales of its
// viewports (`unitMm` the millimetres of the model's unit, the sheet's in
// millimetres), where the file names it; else its figures among the kinds
// not read, as the paper space's beside the model, as another layout's
// beside the sheet (`sheet`). A layout that draws nothing and has no
// viewport of the user's is not told.
void TellSheetsLeftOut(std::span<const SheetLeftOut> leftOut, bool sheet, const LayoutNaming& naming, double unitMm,
                       std::map<QString, int64_t>& notRead, std::vector<LayoutLeftOut>& named);

// The figures the items draw, their insertions expanded; nothing when the
// insertions make more than the expansion's limit.
std::optional<int64_t> FiguresDrawn(const BlockExpansion& expansion, const std::vector<StagedItem>& items);

// The items that stand for these insertions.
std::vector<StagedItem> InsertionItems(std::span<const int32_t> inserts);

// Which space is the drawing, once the file is read: the model space's
// figures, texts (by their places among the figures), insertions (each with
// the `insert` it stands for, at its place `at`) and box, or those of the
// active layout's entities, else of its block, which take their place.
// The layouts left out are put in `leftOut`, to be told; a block that
// repeats the sheet's entities is counted in `notRead`. True when the
// drawing is the layout's sheet.
template <class Texts, class Inserts, class StagedBox>
bool ChooseSpace(const BlockExpansion& expansion, const LayoutInsertions& layouts, std::vector<Rdata>& figures,
                 Texts& texts, Inserts& inserts, StagedBox& box, std::vector<Rdata>& layoutFigures, Texts& layoutTexts,
                 Inserts& layoutInserts, StagedBox& layoutBox, std::map<QString, int64_t>& notRead,
                 std::vector<SheetLeftOut>& leftOut)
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
    const auto ofBlock = [&](int32_t at) {
        return FiguresDrawn(expansion, InsertionItems(std::span(&at, 1))).value_or(kBlockExpansionLimit);
    };
    const int64_t inEntities = drawn(layoutFigures, layoutInserts);
    const int64_t inBlock = layouts.active >= 0 ? ofBlock(layouts.active) : 0;
    // The model's insertions are walked only where its own figures draw
    // nothing, and only where the layout could be the drawing.
    const bool sheet = inEntities + inBlock > 0 && !std::any_of(figures.begin(), figures.end(), DrawsFigure) &&
                       ofInserts(inserts) == 0;
    if (!sheet) {
        leftOut.push_back({layouts.activeDefinition, true, inEntities + inBlock});
    } else if (inEntities > 0) {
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
    for (size_t i = 0; i < layouts.others.size(); ++i)
        leftOut.push_back({layouts.otherDefinitions[i], false, ofBlock(layouts.others[i])});
    return sheet;
}

} // namespace dxf
