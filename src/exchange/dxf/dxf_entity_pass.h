#pragma once
// The reading of the entities, those of the BLOCKS and the ENTITIES
// sections alike, in one scan of a file's pairs: each entity started, its
// pairs given to its kind's reader or to the reading every kind shares, and
// the complete entity handed on to the stage; a run of plain figures read
// in a loop of its own, a LINE of the drawing staged in place. The scan
// itself (the layout it watches, the tables section) stays with the reader,
// which makes a pass anew for each scan of a file.

#include "exchange/dxf/dxf_kinds.h"
#include "exchange/dxf/dxf_layer_table.h"
#include "exchange/dxf/dxf_pairs.h"
#include "exchange/dxf/dxf_stage.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace dxf {

class EntityPass {
public:
    // Where the scan stands that the pass reads in: whether the file's
    // layout is known (else the scan counts the entities, `zeros`, and
    // sets `again` where the file needs a second scan), where its tables
    // section begins, and the pair being read, `i`.
    struct ScanPlace {
        bool layoutKnown;
        bool& again;
        int64_t& zeros;
        const int64_t& tablesStart;
        int64_t& i;
    };

    EntityPass(PairsAhead& rd, FigureStage& stage, std::function<QString(QByteArrayView)> text,
               std::vector<Rgaso>& layers, bool quickFigures, const std::array<TColor, 10>& pens,
               ScanPlace place);

    // A code 0: the entity before is complete.
    void closeEntity();
    // A code 0 where entities lie: the entity it starts, or one not read,
    // told where the section is one of figures.
    void beginEntity(bool figureSection);
    // Whether the entity begun starts a run of plain figures.
    bool startsPlainRun() const { return kind >= 0 && rows[size_t(kind)].plain; }
    // How a run of plain figures ended: at a pair the scan must see, left
    // pending for it; at the end of the pairs; or where the first scan
    // turns out to need a second.
    enum class Stop { Pending, Ended, Over };
    Stop plainFigures();
    // Any other pair of the entity under way.
    void pair()
    {
        if (kind >= 0)
            entityPair(kind);
    }
    // The scan is over: what it leaves unread.
    void close();

    // Whether anything was read before a tables section began, which the
    // figures of a file with tables leave out.
    bool readBeforeTables = false;

private:
    // The attributes of each kind, sized to the readers; a LINE's, which
    // the loop of plain figures keeps at hand.
    static KindAttributes& AttributesOf(EntityScan& scan, const KindReaders& readers);

    void notePair();
    void noteType();
    void commonPair(int k);
    void startEntity(int k);
    void onLayerZeroUnlessNamed(int k);
    void tally(const KindRow& row);
    void finishEntity(int k);
    void entityPair(int k);
    void linePair();
    void finishLine();

    const std::span<const KindRow> rows;
    PairsAhead& rd;
    FigureStage& stage;
    std::vector<Rdata>& figures;
    const std::vector<Rgaso>& layers;
    ScanPlace place;
    KindReaders readers;

public:
    EntityScan scan;
    LayerTable table;

private:
    KindAttributes& lineAttributes;
    int kind = -1;
};

} // namespace dxf
