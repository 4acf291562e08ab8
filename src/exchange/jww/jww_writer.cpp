// Writing JWW drawing files (version 700 and above): the header, the
// records grouped by kind, the block definitions with their members and the
// stored pictures, built whole in memory and saved in one step.

#include "exchange/jww/jww_archive.h"
#include "exchange/jww/jw_file_io.h"
#include "exchange/jww/jww_file.h"
#include "exchange/jww/jww_header_table.h"

#include "platform/piece_io.h"

#include <algorithm>
#include <limits>
#include <new>


namespace {

constexpr uint32_t WrittenVersion = 700;
// The record count fits a Word below this; above it the Word 0xFFFF and a
// DWord.
constexpr uint64_t WordCountLimit = 0x8000;
// A block's Count is a Word, which the readers take as a DWord escape at
// 0xFFFF.
constexpr int32_t MaxBlockMembers = 0xFFFE;
constexpr size_t MaxBlockDefinitions = 0xFFFF;
constexpr uint64_t MaxDWord = std::numeric_limits<uint32_t>::max();

QString Refusal(const QString& why)
{
    return QStringLiteral("JWWファイルを保存できません。") + why;
}

// "m_PrtPenSxf.m_astrUDColorName" entry 3 -> "JWWHd.m_PrtPenSxf[3].m_astrUDColorName".
QString HeaderFieldName(const jwwheader::Row& row)
{
    QString name = QString::fromLatin1(row.name);
    if (row.index >= 0) {
        const qsizetype dot = name.indexOf(u'.');
        name.insert(dot < 0 ? name.size() : dot, QStringLiteral("[%1]").arg(row.index));
    }
    return QStringLiteral("JWWHd.") + name;
}

// Finds the first string, or narrower field, whose value has no form in the
// file; the names are made only for what is refused.
class FieldCheck {
public:
    bool ok() const { return why_.isEmpty(); }
    QString reason() const { return Refusal(why_); }

    template <class Name>
    void check(const JwString& s, Name&& name)
    {
        if (!ok())
            return;
        const qsizetype bytes = s.cp932().size();
        if (bytes > JwwMaxStringBytes)
            why_ = QStringLiteral("%1 の文字列が %2 バイトあります（%3 バイトまで）。")
                       .arg(name())
                       .arg(bytes)
                       .arg(JwwMaxStringBytes);
    }
    // A value the file keeps in a Word.
    template <class Name>
    void checkWord(uint32_t v, Name&& name)
    {
        if (ok() && v > 0xFFFF)
            why_ = QStringLiteral("%1 が %2 です（65535 まで）。").arg(name()).arg(v);
    }
    // The fields of a record; `where` names the record, called only when
    // one of them is too long.
    template <class Where>
    void record(const CDataMoji& d, Where&& where)
    {
        check(d.m_strFontName, [&] { return where() + QStringLiteral(".m_strFontName"); });
        check(d.m_string, [&] { return where() + QStringLiteral(".m_string"); });
    }
    template <class Where>
    void record(const CDataSunpou& d, Where&& where)
    {
        record(d.Moji, [&] { return where() + QStringLiteral(".Moji"); });
        checkWord(d.m_bSxfMode, [&] { return where() + QStringLiteral(".m_bSxfMode"); });
    }
    template <class R, class Where>
    void record(const R&, Where&&)
    {
    }

    // Header visitor: only the fields are looked at.
    void operator()(const jwwheader::Row& row, const JwString& field, const char*)
    {
        check(field, [&] { return HeaderFieldName(row); });
    }
    template <class T, class N>
    void operator()(const jwwheader::Row&, const T&, N)
    {
    }

private:
    QString why_;
};

template <class R>
void CheckRecords(FieldCheck& c, const std::vector<R>& v, const char* array)
{
    for (size_t i = 0; i < v.size() && c.ok(); ++i)
        c.record(v[i], [&] { return QStringLiteral("%1[%2]").arg(QLatin1String(array)).arg(i); });
}

// The records outside blocks, of all seven kinds.
uint64_t RecordCount(const JwwDocument& doc)
{
    return uint64_t(doc.JwwSen.size()) + doc.JwwEnko.size() + doc.JwwTen.size() +
           doc.JwwMoji.size() + doc.JwwSunpou.size() + doc.JwwSolid.size() + doc.JwwBlock.size();
}

bool CheckBlockList(const TJWWBlockList& blocks, FieldCheck& fields, QString* reason)
{
    const std::vector<CDataList>& defs = blocks.FBlockList();
    if (defs.size() > MaxBlockDefinitions) {
        if (reason)
            *reason = Refusal(QStringLiteral("ブロック定義が %1 個あります（%2 個まで）。")
                                  .arg(defs.size())
                                  .arg(MaxBlockDefinitions));
        return false;
    }
    uint64_t members = 0;
    for (size_t p = 0; p < defs.size(); ++p) {
        const CDataList& d = defs[p];
        if (d.Count < 0 || d.Count > MaxBlockMembers) {
            if (reason)
                *reason = Refusal(
                    QStringLiteral("JwwBlockList.FBlockList[%1] の Count が %2 です（0 から %3 まで）。")
                        .arg(p)
                        .arg(d.Count)
                        .arg(MaxBlockMembers));
            return false;
        }
        members += static_cast<uint64_t>(d.Count);
        fields.check(d.m_strName, [&] {
            return QStringLiteral("JwwBlockList.FBlockList[%1].m_strName").arg(p);
        });
    }
    if (members > blocks.GetMemberCount()) {
        if (reason)
            *reason = Refusal(
                QStringLiteral("ブロック定義の Count の合計 %1 がブロックの図形の数 %2 を超えています。")
                    .arg(members)
                    .arg(blocks.GetMemberCount()));
        return false;
    }
    for (size_t pos = 0; pos < members && fields.ok(); ++pos)
        blocks.VisitMember(pos, [&](const auto& d) {
            fields.record(d, [&] { return QStringLiteral("JwwBlockList.FDataList[%1]").arg(pos); });
        });
    return true;
}

// Everything that has no form in the file, found before a byte is written;
// `records` are the records outside blocks to be written.
bool CheckWritable(const JwwDocument& doc, uint64_t records, QString* reason)
{
    FieldCheck fields;
    jwwheader::VisitHeader(doc.JWWHd, fields);
    CheckRecords(fields, doc.JwwMoji, "JwwMoji");
    CheckRecords(fields, doc.JwwSunpou, "JwwSunpou");
    if (!doc.JwwBlock.empty() && !CheckBlockList(doc.JwwBlockList, fields, reason))
        return false;
    for (size_t i = 0; i < doc.JwwImage.size(); ++i) {
        const CDataBundleImage& im = doc.JwwImage[i];
        fields.check(im.m_aStrTempGazouName, [&] {
            return QStringLiteral("JwwImage[%1].m_aStrTempGazouName").arg(i);
        });
        if (static_cast<uint64_t>(im.m_bImage.size()) > MaxDWord) {
            if (reason)
                *reason = Refusal(QStringLiteral("JwwImage[%1] の画像が大きすぎます。").arg(i));
            return false;
        }
    }
    if (!fields.ok()) {
        if (reason)
            *reason = fields.reason();
        return false;
    }
    if (records > MaxDWord || doc.JwwImage.size() > MaxDWord) {
        if (reason)
            *reason = Refusal(QStringLiteral("図形が多すぎます。"));
        return false;
    }
    return true;
}

struct WriteHeaderField {
    platform::PieceWriter& w;

    void operator()(const jwwheader::Row&, const uint32_t& field, uint32_t) const { w.u32(field); }
    void operator()(const jwwheader::Row&, const double& field, double) const { w.f64(field); }
    void operator()(const jwwheader::Row&, const JwString& field, const char*) const
    {
        Jww_WriteCString(w, field);
    }
};

template <class R>
void WriteAll(JwObjectWriter& objects, const std::vector<R>& v)
{
    for (const R& d : v)
        objects.write(d);
}

} // namespace

JwwFileWriter::JwwFileWriter(platform::PieceWriter& w, const JwwDocument& doc)
    : w_(w), doc_(doc),
      // The schema of every class is the file's version.
      objects_(w, static_cast<uint16_t>(std::max(doc.JWWHd.JW_DATA_VERSION, WrittenVersion)))
{
}

bool JwwFileWriter::begin(uint64_t records, QString* reason)
{
    if (!CheckWritable(doc_, records, reason))
        return false;
    w_.bytes("JwwData.", 8);
    w_.u32(std::max(doc_.JWWHd.JW_DATA_VERSION, WrittenVersion));
    jwwheader::VisitHeader(doc_.JWWHd, WriteHeaderField{w_});
    if (records < WordCountLimit) {
        w_.u16(static_cast<uint16_t>(records));
    } else {
        w_.u16(0xFFFF);
        countAt_ = w_.position();
        w_.u32(static_cast<uint32_t>(records));
    }
    return true;
}

bool JwwFileWriter::RecordsInLongForm(uint64_t records) { return records >= WordCountLimit; }

bool JwwFileWriter::setRecords(uint64_t records, QString* reason)
{
    if (records > MaxDWord) {
        if (reason)
            *reason = Refusal(QStringLiteral("図形が多すぎます。"));
        return false;
    }
    w_.patchI32(countAt_, static_cast<int32_t>(static_cast<uint32_t>(records)));
    return true;
}

void JwwFileWriter::end()
{
    // Definitions go only with insertions that use them. They are written in
    // the order of the list, each with its own number, so none is lost when
    // the numbers are not 0 to count - 1.
    if (doc_.JwwBlock.empty()) {
        w_.u16(0);
    } else {
        const TJWWBlockList& blocks = doc_.JwwBlockList;
        w_.u16(static_cast<uint16_t>(blocks.GetBlockListCount()));
        size_t pos = 0;
        for (const CDataList& d : blocks.FBlockList()) {
            objects_.write(d);
            for (int32_t k = 0; k < d.Count; ++k, ++pos)
                blocks.VisitMember(pos, [&](const auto& m) { objects_.write(m); });
        }
    }

    w_.u32(static_cast<uint32_t>(doc_.JwwImage.size()));
    for (const CDataBundleImage& im : doc_.JwwImage) {
        Jww_WriteCString(w_, im.m_aStrTempGazouName);
        // The byte count is always that of the bytes written.
        w_.u32(static_cast<uint32_t>(im.m_bImage.size()));
        w_.bytes(im.m_bImage);
    }
}

namespace {

// The whole document, refused before a byte is written.
bool WriteDocument(platform::PieceWriter& w, const JwwDocument& doc, QString* reason)
{
    JwwFileWriter file(w, doc);
    if (!file.begin(RecordCount(doc), reason))
        return false;
    JwObjectWriter& objects = file.objects();
    WriteAll(objects, doc.JwwSen);
    WriteAll(objects, doc.JwwEnko);
    WriteAll(objects, doc.JwwTen);
    WriteAll(objects, doc.JwwMoji);
    WriteAll(objects, doc.JwwSunpou);
    WriteAll(objects, doc.JwwSolid);
    WriteAll(objects, doc.JwwBlock);
    file.end();
    return true;
}

} // namespace

bool BuildJwwFile(const JwwDocument& doc, QByteArray& out, QString* reason)
{
    platform::PieceWriter w(nullptr);
    // Most records are lines of about 50 bytes; growing the buffer step by
    // step would copy a large drawing many times over.
    w.reserve(size_t(RecordCount(doc)) * 56 + 65536);
    if (!WriteDocument(w, doc, reason))
        return false;
    out = w.take();
    return true;
}

bool jwwWrite(const QString& FileName, JwwDocument& doc, QString* reason)
{
    // The image goes to the temporary file as it is made; a refusal comes
    // before its first byte.
    bool refused = false;
    QString why;
    try {
        const bool saved = platform::SaveInPieces(
            FileName,
            [&](platform::PieceWriter& w) {
                refused = !WriteDocument(w, doc, reason);
                return !refused;
            },
            &why);
        if (refused)
            return false;
        doc.JWWHd.JW_DATA_VERSION = std::max(doc.JWWHd.JW_DATA_VERSION, WrittenVersion);
        if (!saved) {
            if (reason)
                *reason = Refusal(why);
            return false;
        }
    } catch (const std::bad_alloc&) {
        if (reason)
            *reason = Refusal(QStringLiteral("メモリが足りません。"));
        return false;
    }
    ClearJwwGlobals(doc);
    return true;
}
