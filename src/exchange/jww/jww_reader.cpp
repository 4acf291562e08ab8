// Reading JWW drawing files: the header check and the whole read.

#include "exchange/jww/jww_archive.h"
#include "exchange/jww/jw_file_io.h"
#include "exchange/jww/jww_file.h"
#include "exchange/jww/jww_header_table.h"

#include "model/program_records.h"
#include "platform/byte_io.h"

#include <algorithm>
#include <exception>
#include <vector>

using platform::ByteReader;

namespace {

const QByteArray JwwSignature = QByteArrayLiteral("JwwData.");

bool AcceptedVersion(uint32_t v)
{
    return v == 230 || v >= 300;
}

JwRecordLayout LayoutOf(uint32_t version)
{
    return {version >= 351, version >= 420};
}

// Reads the fields a file of `version` carries; the others keep their
// values.
template <class Reader>
struct ReadHeaderField {
    Reader& r;
    uint32_t version;

    void operator()(const jwwheader::Row& row, uint32_t& field, uint32_t) const
    {
        if (version >= row.since)
            r.u32(field);
    }
    void operator()(const jwwheader::Row& row, double& field, double) const
    {
        if (version >= row.since)
            r.f64(field);
    }
    void operator()(const jwwheader::Row& row, JwString& field, const char*) const
    {
        if (version >= row.since)
            Jww_ReadCString(r, field);
    }
};

// The signature, the version and the header into `h`, which holds the values
// the fields keep when the file does not carry them. False when the file is
// not a JWW file of an accepted version or ends inside the header.
template <class Reader>
bool ReadHeader(Reader& r, JWWHead& h)
{
    h.head = Jww_ReadFixedStr(r, static_cast<size_t>(std::min<uint64_t>(8, r.remaining())));
    if (h.head != JwwSignature)
        return false;
    if (!r.u32(h.JW_DATA_VERSION) || !AcceptedVersion(h.JW_DATA_VERSION))
        return false;
    jwwheader::VisitHeader(h, ReadHeaderField<Reader>{r, h.JW_DATA_VERSION});
    if (!r.ok())
        return false;
    if (h.JW_DATA_VERSION < 600)
        h.m_nPrtDispOnlyNonDraw = 10;
    return true;
}

// The pictures a file from version 700 on carries after its block list: a
// DWord count, then each picture's name, byte count and bytes. A file that
// ends before the count has none. A count beyond the pictures the data holds
// ends with the last whole one and sets `cut`; a picture whose name or
// bytes run past the data is damaged (false).
template <class Reader>
bool ReadPictureList(Reader& r, uint32_t version, std::vector<CDataBundleImage>& out, bool& cut)
{
    if (version < 700 || r.atEnd())
        return true;
    if (r.remaining() < 4) {
        cut = true;
        return true;
    }
    uint32_t n = 0;
    r.u32(n);
    // A picture takes five bytes at the least: a count beyond the data
    // reserves nothing for what cannot be there.
    out.reserve(static_cast<size_t>(std::min<uint64_t>(n, r.remaining() / 5)));
    for (uint32_t i = 0; i < n; ++i) {
        if (r.atEnd()) {
            cut = true;
            return true;
        }
        CDataBundleImage image;
        if (!Jww_ReadCString(r, image.m_aStrTempGazouName) || !r.u32(image.m_nSize))
            return false;
        if (image.m_nSize > r.remaining()) {
            r.fail();
            return false;
        }
        image.m_bImage = r.take(image.m_nSize);
        if (!r.ok())
            return false;
        out.push_back(std::move(image));
    }
    return true;
}

bool ReadJwwHeaderBytes(ByteReader& r, JWWHead& h)
{
    return ReadHeader(r, h);
}

// What a refused file leaves in the document besides emptiness.
void KeepSignatureAndVersion(JwwDocument& doc, const JWWHead& read)
{
    doc.JWWHd.head = read.head;
    doc.JWWHd.JW_DATA_VERSION = read.JW_DATA_VERSION;
}

void Empty(JwwDocument& doc)
{
    ClearJwwGlobals(doc);
    doc.JwwBlockList.Init();
}

} // namespace

bool CheckJwwBytes(QByteArrayView bytes, JwwDocument& doc, RFirstSeta& seta)
{
    JWWHead staged = doc.JWWHd;
    ByteReader r(bytes);
    const bool ok = ReadJwwHeaderBytes(r, staged);
    if (ok) {
        seta.JwFile_Koment = staged.m_strMemo.text();
        doc.JWWHd = std::move(staged);
    } else {
        KeepSignatureAndVersion(doc, staged);
    }
    ClearJwwGlobals(doc);
    return ok;
}

bool ReadJwwBytes(QByteArrayView bytes, JwwDocument& doc)
{
    Empty(doc);
    JWWHead staged = doc.JWWHd;
    try {
        ByteReader r(bytes);
        if (!ReadJwwHeaderBytes(r, staged)) {
            KeepSignatureAndVersion(doc, staged);
            return false;
        }
        // A list of pictures cut short keeps those it holds whole, as a list
        // of records cut short does.
        bool cut = false;
        if (!ReadJwObjectList(r, LayoutOf(staged.JW_DATA_VERSION), JwArchiveKind::Jww,
                              doc.records(), doc.JwwBlockList) ||
            !ReadPictureList(r, staged.JW_DATA_VERSION, doc.JwwImage, cut)) {
            Empty(doc);
            KeepSignatureAndVersion(doc, staged);
            return false;
        }
    } catch (const std::exception&) {
        // Only an allocation can throw here; the file is refused like a
        // damaged one.
        Empty(doc);
        KeepSignatureAndVersion(doc, staged);
        return false;
    }
    doc.JWWHd = std::move(staged);
    FitRecords(doc.records());
    return true;
}

bool ReadJwwHeader(platform::PieceReader& r, JWWHead& h)
{
    return ReadHeader(r, h);
}

bool ReadJwwRecords(platform::PieceReader& r, uint32_t version, JwwDocument& doc,
                    JwStreamedRecords& streamed, JwListEnd* end)
{
    if (!ReadJwObjectList(r, LayoutOf(version), JwArchiveKind::Jww, doc.records(),
                          doc.JwwBlockList, &streamed, end))
        return false;
    bool cut = false;
    if (!ReadPictureList(r, version, doc.JwwImage, cut))
        return false;
    if (end && cut)
        end->cut = true;
    return true;
}

bool jwwCheck(const QString& FileName, JwwDocument& doc, RFirstSeta& seta)
{
    QByteArray bytes;
    if (!LoadJwFile(FileName, bytes))
        return false;
    return CheckJwwBytes(bytes, doc, seta);
}

bool jwwRead(const QString& FileName, JwwDocument& doc)
{
    Empty(doc);
    QByteArray bytes;
    if (!LoadJwFile(FileName, bytes))
        return false;
    return ReadJwwBytes(bytes, doc);
}
