// JWW drawing files: the header check, the whole read, the block-list
// lookups, and writing back what was read: what was written must read again
// and write the same bytes.
#include "exchange/jww/jww_file.h"
#include "model/program_records.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    JwwDocument checked;
    RFirstSeta seta;
    (void)CheckJwwBytes(bytes, checked, seta);

    JwwDocument doc;
    if (!ReadJwwBytes(bytes, doc))
        return 0;
    WalkBlocks(doc.JwwBlockList);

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
