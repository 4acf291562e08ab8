#pragma once
// Reading JWS figure files: a small set of figures with a reference point,
// group scales and a range, for the figure library. A JWS document is the
// figure loader's own, apart from any JWW drawing being opened or saved.

#include "exchange/jww/jww_lists.h"
#include "exchange/jww/jww_records.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The fixed 452-byte header of a JWS file.
struct JWSHead {
    QByteArray head;                  // the signature "JwsData."
    std::array<uint8_t, 192> DummyA{}; // reserved; kept as read
    uint32_t JW_DATA_VERSION = 0;
    double m_dKijun_x = 0, m_dKijun_y = 0; // the figure's reference point
    std::array<double, 16> m_aScale{};      // scales of the 16 layer groups
    std::array<uint32_t, 6> DummyW{};
    std::array<double, 6> DummyD{};
    double m_dHanni_x1 = 0, m_dHanni_y1 = 0, m_dHanni_x2 = 0, m_dHanni_y2 = 0; // range
    bool operator==(const JWSHead&) const = default;
};

// A JWS figure in memory: header, the records outside blocks by kind, and
// the block definitions with their members.
struct JwsDocument {
    JWSHead JWSHd;
    std::vector<CDataSen> JwsSen;
    std::vector<CDataEnko> JwsEnko;
    std::vector<CDataTen> JwsTen;
    std::vector<CDataMoji> JwsMoji;
    std::vector<CDataSolid> JwsSolid;
    std::vector<CDataBlock> JwsBlock;
    std::vector<CDataSunpou> JwsSunpou;
    TJWWBlockList JwsBlockList{};

    // The seven record arrays, as the archive code fills them.
    JwRecordArrays records()
    {
        return {JwsSen, JwsEnko, JwsTen, JwsMoji, JwsSolid, JwsBlock, JwsSunpou};
    }
};

// Empties the seven record arrays.
void ClearJwsGlobals(JwsDocument& doc);

// Reads the header into the document; true when the file exists, begins
// with "JwsData." and holds the whole header (any version). The header is
// left as it was otherwise.
bool jwsCheck(const QString& FileName, JwsDocument& doc);

// Empties the arrays and the block list, then reads header and object list.
// False when the file is missing, has another signature, or is damaged (it
// ends inside the header, a string or an object, names a class that is none
// of the eight, or holds more records of a kind than its count declares);
// the arrays and the block list are then empty and the header as it was.
bool jwsRead(const QString& FileName, JwsDocument& doc);

// The same on bytes already in memory.
bool CheckJwsBytes(QByteArrayView bytes, JwsDocument& doc);
bool ReadJwsBytes(QByteArrayView bytes, JwsDocument& doc);
