// JWS figure files: the header check, the whole read and the block-list
// lookups the figure preview makes.
#include "exchange/jww/jws_file.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// No result is compared with an expected one, so an input counts as a failure only when a call
// itself crashes, hangs or trips a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    JwsDocument checked;
    (void)CheckJwsBytes(bytes, checked);

    // A second document, so the whole read starts from a fresh one and not from what the header
    // check left.
    JwsDocument doc;
    if (!ReadJwsBytes(bytes, doc))
        return 0;
    const TJWWBlockList& list = doc.JwsBlockList;
    for (const CDataList& def : list.FBlockList()) {
        const int number = static_cast<int>(def.m_nNumber);
        const int count = list.GetDataListCount(number);
        // The second bound caps a large count: with count 1000 and GetMemberCount() 3, j runs 0 to
        // 3.
        for (int j = 0; j < count && j <= static_cast<int>(list.GetMemberCount()); ++j) {
            CDataMoji moji;
            CDataEnko enko;
            // Every kind other than Moji goes here, so the arc lookup also meets members that are
            // not arcs.
            if (list.GetCDataType(number, j) == CDataType::Moji)
                list.GetCDataMoji(number, j, moji);
            else
                list.GetCDataEnko(number, j, enko);
        }
    }
    return 0;
}
