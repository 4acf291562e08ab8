// Reading JWS figure files.

#include "exchange/jww/jws_file.h"

#include "exchange/jww/jw_file_io.h"
#include "exchange/jww/jww_archive.h"

#include "platform/byte_io.h"

#include <exception>

using platform::ByteReader;

namespace {

// Decodes a JWS file's fixed header, then has the archive reader sort the tagged objects into the
// document's record arrays and block list. The header goes into a local copy first, so a refused
// file leaves the document's previous header in place. A check touches no records, while a read
// empties records and blocks before it starts and again when the object list fails.
const QByteArray JwsSignature = QByteArrayLiteral("JwsData.");

// The header into `h`; false for another signature or a file that ends
// inside the header.
bool ReadJwsHeader(ByteReader& r, JWSHead& h)
{
    h.head = Jww_ReadFixedStr(r, 8);
    if (!r.ok() || h.head != JwsSignature)
        return false;
    r.bytes(h.DummyA.data(), h.DummyA.size());
    r.u32(h.JW_DATA_VERSION);
    r.f64(h.m_dKijun_x);
    r.f64(h.m_dKijun_y);
    for (double& s : h.m_aScale)
        r.f64(s);
    for (uint32_t& d : h.DummyW)
        r.u32(d);
    for (double& d : h.DummyD)
        r.f64(d);
    r.f64(h.m_dHanni_x1);
    r.f64(h.m_dHanni_y1);
    r.f64(h.m_dHanni_x2);
    r.f64(h.m_dHanni_y2);
    return r.ok();
}

void EmptyJws(JwsDocument& doc)
{
    ClearJwsGlobals(doc);
    doc.JwsBlockList.Init();
}

} // namespace

void ClearJwsGlobals(JwsDocument& doc)
{
    EmptyRecords(doc.records());
}

bool CheckJwsBytes(QByteArrayView bytes, JwsDocument& doc)
{
    JWSHead staged = doc.JWSHd;
    ByteReader r(bytes);
    if (!ReadJwsHeader(r, staged))
        return false;
    doc.JWSHd = staged;
    return true;
}

bool ReadJwsBytes(QByteArrayView bytes, JwsDocument& doc)
{
    EmptyJws(doc);
    JWSHead staged = doc.JWSHd;
    try {
        ByteReader r(bytes);
        if (!ReadJwsHeader(r, staged))
            return false;
        const uint32_t version = staged.JW_DATA_VERSION;
        // Version 350 gives 13-byte record heads without a pen width, 400 gives 15-byte heads, and
        // from 420 dimensions carry their SXF part too. With no JwListEnd passed, a list cut at a
        // record boundary still succeeds.
        if (!ReadJwObjectList(r, {version > 350, version >= 420}, JwArchiveKind::Jws, doc.records(),
                              doc.JwsBlockList)) {
            // The failed list leaves the records it had already stored.
            EmptyJws(doc);
            return false;
        }
    } catch (const std::exception&) {
        // Only an allocation can throw here; the file is refused like a
        // damaged one.
        EmptyJws(doc);
        return false;
    }
    doc.JWSHd = staged;
    FitRecords(doc.records());
    return true;
}

bool jwsCheck(const QString& FileName, JwsDocument& doc)
{
    QByteArray bytes;
    return LoadJwFile(FileName, bytes) && CheckJwsBytes(bytes, doc);
}

bool jwsRead(const QString& FileName, JwsDocument& doc)
{
    // A file that fails to load never reaches the emptying in ReadJwsBytes.
    EmptyJws(doc);
    QByteArray bytes;
    return LoadJwFile(FileName, bytes) && ReadJwsBytes(bytes, doc);
}
