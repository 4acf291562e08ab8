// JWW drawing files: the header check, the whole read, the block-list
// lookups, and writing back what was read: what was written must read again
// and write the same bytes. What was read is also converted into a scratch
// drawing (as an open and as a preview), whose figures must all be finite,
// and that drawing saved as JWW must read again. The open that converts the
// file as it reads it must take exactly the files the plain conversion
// takes, and make the same figures of them.
#include "exchange/jww/jww_drawing.h"
#include "exchange/jww/jww_file.h"
#include "model/program_records.h"

#include "finite_figures.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Every member of every definition, looked up by number as the block
// expansion does.
void WalkBlocks(const TJWWBlockList& list)
{
    for (const CDataList& def : list.FBlockList()) {
        const int number = static_cast<int>(def.m_nNumber);
        CDataList head;
        list.GetBlockList(number, head);
        const int count = list.GetDataListCount(number);
        for (int j = -1; j <= count && j <= static_cast<int>(list.GetMemberCount()); ++j) {
            CDataSen sen;
            CDataMoji moji;
            CDataSunpou sunpou;
            CDataBlock block;
            switch (list.GetCDataType(number, j)) {
            case CDataType::Sen: list.GetCDataSen(number, j, sen); break;
            case CDataType::Moji: list.GetCDataMoji(number, j, moji); break;
            case CDataType::Sunpou: list.GetCDataSunpou(number, j, sunpou); break;
            case CDataType::Block: list.GetCDataBlock(number, j, block); break;
            default: list.GetCDataSen(number, j, sen); break;
            }
        }
    }
}

// The drawing of one canvas, apart from any widget.
struct ScratchDrawing {
    DocumentSettings canvas;
    std::unique_ptr<Tdrawinp> store = std::make_unique<Tdrawinp>();
    LayerBarState bar;
    model::ProgramRecords records;
};

void Convert(QByteArrayView bytes, const JwwDocument& doc, bool preview,
             const RJwwOpenSettei& options)
{
    ScratchDrawing d;
    TJww_OpSaobj obj(QStringLiteral("fuzz.jww"));
    const JwwDrawingParts parts{d.canvas, *d.store, d.bar, d.records};
    const bool converted =
        preview ? obj.Open_view(doc, parts, options, 1) : obj.Open(doc, parts, options, 0);
    if (!preview) {
        ScratchDrawing s;
        const bool streamed =
            OpenJwwBytes(bytes, JwwDrawingTarget{s.canvas, s.store, s.bar, s.records}, options);
        if (streamed != converted)
            std::abort();
        if (converted && (s.store->Fdata.size() != d.store->Fdata.size() ||
                          s.store->FStrList != d.store->FStrList))
            std::abort();
        for (size_t i = 0; converted && i < d.store->Fdata.size(); ++i)
            if (std::memcmp(&s.store->Fdata[i], &d.store->Fdata[i], sizeof(Rdata)) != 0)
                std::abort();
    }
    if (!converted)
        return;
    fuzz::RequireFiniteDrawing(*d.store);
    // Whatever a file gave the drawing, the drawing can be saved as JWW.
    QByteArray saved;
    QString why;
    if (!BuildJwwDrawing({d.canvas, *d.store, d.bar, d.records}, saved, &why))
        std::abort();
    JwwDocument back;
    if (!ReadJwwBytes(saved, back))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    JwwDocument checked;
    RFirstSeta seta;
    (void)CheckJwwBytes(bytes, checked, seta);

    // As an open reads it: the fields an older version lacks keep the
    // values of a new drawing.
    JwwDocument doc;
    InitJwwHeader(doc);
    if (!ReadJwwBytes(bytes, doc))
        return 0;
    WalkBlocks(doc.JwwBlockList);
    // The options from the input, so every combination is reached.
    const uint8_t pick = size > 0 ? data[size - 1] : 0;
    const RJwwOpenSettei options{(pick & 1) != 0, (pick & 2) != 0, (pick & 4) != 0, 0xFFFFFF};
    Convert(bytes, doc, (pick & 8) != 0, options);

    QByteArray first;
    if (!BuildJwwFile(doc, first))
        return 0;
    JwwDocument again;
    if (!ReadJwwBytes(first, again))
        std::abort();
    QByteArray second;
    if (!BuildJwwFile(again, second) || second != first)
        std::abort();
    return 0;
}
