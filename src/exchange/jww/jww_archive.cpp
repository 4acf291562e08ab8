// Strings, records and tagged objects of the JWW and JWS archives.

#include "exchange/jww/jww_archive.h"

#include "platform/cp932.h"

#include <algorithm>
#include <limits>

using platform::ByteReader;

namespace {

constexpr uint16_t NullTag = 0x0000;
constexpr uint16_t NewClassTag = 0xFFFF;
constexpr uint16_t BigClassTag = 0x7FFF;
constexpr uint16_t JwsBigClassTag = 0xFF7F;
constexpr uint16_t ClassTagBit = 0x8000;
constexpr uint32_t BigClassBit = 0x80000000u;
constexpr uint16_t CountEscape = 0xFFFF;
constexpr uint16_t UnicodeMarker = 0xFFFE;

const std::array<QByteArray, 8> ClassNames = {
    QByteArrayLiteral("CDataSen"),    QByteArrayLiteral("CDataEnko"),
    QByteArrayLiteral("CDataTen"),    QByteArrayLiteral("CDataMoji"),
    QByteArrayLiteral("CDataSunpou"), QByteArrayLiteral("CDataSolid"),
    QByteArrayLiteral("CDataBlock"),  QByteArrayLiteral("CDataList"),
};

// A Word, or the Word 0xFFFF and a DWord.
template <class Reader>
bool ReadCount(Reader& r, uint32_t& n)
{
    uint16_t w = 0;
    if (!r.u16(w))
        return false;
    if (w != CountEscape) {
        n = w;
        return true;
    }
    return r.u32(n);
}

// The fields of a record whose bytes the reader has at hand, decoded one
// after the other without a check each: a file of a million lines is a
// million such records.
struct Fields {
    const unsigned char* p;

    template <class T>
    void get(T& v)
    {
        v = platform::LoadLittleEndian<T>(p);
        p += sizeof(T);
    }
};

size_t HeadBytes(JwRecordLayout layout)
{
    return layout.penWidth ? 15 : 13;
}

void HeadFrom(Fields& f, JwRecordLayout layout, CData& h)
{
    f.get(h.m_lGroup);
    f.get(h.m_nPenStyle);
    f.get(h.m_nPenColor);
    if (layout.penWidth)
        f.get(h.m_nPenWidth);
    f.get(h.m_nLayer);
    f.get(h.m_nGLayer);
    f.get(h.m_sFlg);
}

// Reads `bytes` bytes through decode(fields); a reader without them fails.
template <class Reader, class Decode>
void ReadFixed(Reader& r, size_t bytes, Decode&& decode)
{
    if (!r.need(bytes))
        return;
    Fields f{r.current()};
    decode(f);
    r.skip(bytes);
}

template <class Reader>
void ReadHead(Reader& r, JwRecordLayout layout, CData& h)
{
    ReadFixed(r, HeadBytes(layout), [&](Fields& f) { HeadFrom(f, layout, h); });
}

template <class Reader>
bool ReadCString(Reader& r, JwString& out)
{
    // The length comes in steps: a Byte, then a Word, then a DWord, each
    // taken when the one before holds its largest value. A Word of 0xFFFE
    // after the first Byte marks the Unicode form, whose length follows in
    // the same steps.
    bool unicode = false;
    uint8_t b = 0;
    if (!r.u8(b))
        return false;
    uint64_t n = b;
    if (b == 0xFF) {
        uint16_t w = 0;
        if (!r.u16(w))
            return false;
        if (w == UnicodeMarker) {
            unicode = true;
            if (!r.u8(b))
                return false;
            n = b;
            if (b == 0xFF && !r.u16(w))
                return false;
        }
        if (b == 0xFF) {
            n = w;
            if (w == 0xFFFF) {
                uint32_t d = 0;
                if (!r.u32(d))
                    return false;
                n = d;
            }
        }
    }
    // The length is checked against the bytes left before anything is
    // allocated.
    const uint64_t bytes = unicode ? 2 * n : n;
    if (bytes > r.remaining()) {
        r.fail();
        return false;
    }
    if (!unicode) {
        out = r.take(static_cast<size_t>(n));
        return true;
    }
    QString text(static_cast<qsizetype>(n), Qt::Uninitialized);
    for (QChar& c : text) {
        uint16_t unit = 0;
        r.u16(unit);
        c = QChar(unit);
    }
    out = JwString::Unicode(std::move(text));
    return true;
}

template <class Reader>
void ReadSenBody(Reader& r, JwRecordLayout layout, CDataSen& d)
{
    ReadFixed(r, HeadBytes(layout) + 4 * 8, [&](Fields& f) {
        HeadFrom(f, layout, d.Root);
        f.get(d.m_start_x);
        f.get(d.m_start_y);
        f.get(d.m_end_x);
        f.get(d.m_end_y);
    });
}

template <class Reader>
void ReadTenBody(Reader& r, JwRecordLayout layout, CDataTen& d)
{
    ReadHead(r, layout, d.Root);
    r.f64(d.m_start_x);
    r.f64(d.m_start_y);
    r.u32(d.m_bKariten);
    if (d.Root.m_nPenStyle == 100) {
        r.u32(d.m_nCode);
        r.f64(d.m_radKaitenKaku);
        r.f64(d.m_dBairitsu);
    }
}

template <class Reader>
void ReadEnkoBody(Reader& r, JwRecordLayout layout, CDataEnko& d)
{
    ReadFixed(r, HeadBytes(layout) + 7 * 8 + 4, [&](Fields& f) {
        HeadFrom(f, layout, d.Root);
        f.get(d.m_start_x);
        f.get(d.m_start_y);
        f.get(d.m_dHankei);
        f.get(d.m_radKaishiKaku);
        f.get(d.m_radEnkoKaku);
        f.get(d.m_radKatamukiKaku);
        f.get(d.m_dHenpeiRitsu);
        f.get(d.m_bZenEnFlg);
    });
}

template <class Reader>
void ReadMojiBody(Reader& r, JwRecordLayout layout, CDataMoji& d)
{
    ReadHead(r, layout, d.Root);
    r.f64(d.m_start_x);
    r.f64(d.m_start_y);
    r.f64(d.m_end_x);
    r.f64(d.m_end_y);
    r.u32(d.m_nMojiShu);
    r.f64(d.m_dSizeX);
    r.f64(d.m_dSizeY);
    r.f64(d.m_dKankaku);
    r.f64(d.m_degKakudo);
    ReadCString(r, d.m_strFontName);
    ReadCString(r, d.m_string);
}

template <class Reader>
void ReadSolidBody(Reader& r, JwRecordLayout layout, CDataSolid& d)
{
    ReadHead(r, layout, d.Root);
    r.f64(d.m_start_x);
    r.f64(d.m_start_y);
    r.f64(d.m_end_x);
    r.f64(d.m_end_y);
    r.f64(d.m_DPoint2_x);
    r.f64(d.m_DPoint2_y);
    r.f64(d.m_DPoint3_x);
    r.f64(d.m_DPoint3_y);
    if (d.Root.m_nPenColor == 10)
        r.u32(d.m_Color);
    else
        d.m_Color = 0;
}

template <class Reader>
void ReadBlockBody(Reader& r, JwRecordLayout layout, CDataBlock& d)
{
    ReadHead(r, layout, d.Root);
    r.f64(d.m_DPKijunTen_x);
    r.f64(d.m_DPKijunTen_y);
    r.f64(d.m_dBairitsuX);
    r.f64(d.m_dBairitsuY);
    r.f64(d.m_radKaitenKaku);
    r.u32(d.m_n_Number);
}

template <class Reader>
void ReadSunpouBody(Reader& r, JwRecordLayout layout, CDataSunpou& d)
{
    ReadHead(r, layout, d.Root);
    ReadSenBody(r, layout, d.Sen);
    ReadMojiBody(r, layout, d.Moji);
    if (!layout.sxf)
        return;
    uint16_t mode = 0;
    if (r.u16(mode))
        d.m_bSxfMode = mode;
    ReadSenBody(r, layout, d.m_SenHo1);
    ReadSenBody(r, layout, d.m_SenHo2);
    ReadTenBody(r, layout, d.m_Ten1);
    ReadTenBody(r, layout, d.m_Ten2);
    ReadTenBody(r, layout, d.m_TenHo1);
    ReadTenBody(r, layout, d.m_TenHo2);
}

template <class Reader>
void ReadListBody(Reader& r, JwRecordLayout layout, CDataList& d)
{
    ReadHead(r, layout, d.Root);
    r.u32(d.m_nNumber);
    r.u32(d.m_bReffered);
    r.u32(d.m_time);
    ReadCString(r, d.m_strName);
    uint32_t count = 0;
    if (!ReadCount(r, count))
        return;
    // The member count is a signed 32-bit field; no file holds more members.
    if (count > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) {
        r.fail();
        return;
    }
    d.Count = static_cast<int32_t>(count);
}

// The fewest bytes a tagged record of each kind takes in the file, to bound
// what a declared count may reserve.
struct MinimumSizes {
    size_t sen, enko, ten, moji, solid, block, sunpou;
};

MinimumSizes MinimumRecordSizes(JwRecordLayout layout)
{
    const size_t head = layout.penWidth ? 15 : 13;
    const size_t tag = 2;
    const size_t senBody = head + 4 * 8;
    const size_t tenBody = head + 2 * 8 + 4;
    const size_t mojiBody = head + 4 * 8 + 4 + 4 * 8 + 1 + 1;
    size_t sunpouBody = head + senBody + mojiBody;
    if (layout.sxf)
        sunpouBody += 2 + 2 * senBody + 4 * tenBody;
    return {tag + senBody,
            tag + head + 7 * 8 + 4,
            tag + tenBody,
            tag + mojiBody,
            tag + head + 8 * 8,
            tag + head + 5 * 8 + 4,
            tag + sunpouBody};
}

// Stores a record outside blocks; false when the kind already holds the
// declared count. The first record of a kind sizes its array once: to the
// declared count, but never to more records than the bytes left could carry,
// so a count that overstates the records allocates nothing it cannot fill.
template <class R>
bool Store(std::vector<R>& v, const R& d, uint32_t declared, size_t bytesLeft, size_t minimum)
{
    if (v.size() >= declared)
        return false;
    if (v.empty())
        v.reserve(std::min<size_t>(declared, bytesLeft / minimum + 1));
    v.push_back(d);
    return true;
}

enum class ClassKind { Sen, Enko, Ten, Moji, Sunpou, Solid, Block, List, Unknown };

ClassKind KindOfClass(const QByteArray& name)
{
    for (size_t k = 0; k < ClassNames.size(); ++k)
        if (name == ClassNames[k])
            return static_cast<ClassKind>(k);
    return ClassKind::Unknown;
}

// Block members are counted against the definition they follow; once its
// Count are read, records stand outside blocks again.
struct BlockState {
    bool inside = false;
    int64_t expected = 0;
    int64_t read = 0;
};

// The largest record of fixed size, a solid with its colour and the name of
// its class, takes under 110 bytes.
constexpr size_t FixedRecordRoom = 128;

template <class W>
void WriteHead(W& w, const CData& h)
{
    w.u32(h.m_lGroup);
    w.u8(h.m_nPenStyle);
    w.u16(h.m_nPenColor);
    w.u16(h.m_nPenWidth);
    w.u16(h.m_nLayer);
    w.u16(h.m_nGLayer);
    w.u16(h.m_sFlg);
}

template <class W>
void WriteBody(W& w, const CDataSen& d)
{
    WriteHead(w, d.Root);
    w.f64(d.m_start_x);
    w.f64(d.m_start_y);
    w.f64(d.m_end_x);
    w.f64(d.m_end_y);
}

template <class W>
void WriteBody(W& w, const CDataEnko& d)
{
    WriteHead(w, d.Root);
    w.f64(d.m_start_x);
    w.f64(d.m_start_y);
    w.f64(d.m_dHankei);
    w.f64(d.m_radKaishiKaku);
    w.f64(d.m_radEnkoKaku);
    w.f64(d.m_radKatamukiKaku);
    w.f64(d.m_dHenpeiRitsu);
    w.u32(d.m_bZenEnFlg);
}

template <class W>
void WriteBody(W& w, const CDataTen& d)
{
    WriteHead(w, d.Root);
    w.f64(d.m_start_x);
    w.f64(d.m_start_y);
    w.u32(d.m_bKariten);
    if (d.Root.m_nPenStyle == 100) {
        w.u32(d.m_nCode);
        w.f64(d.m_radKaitenKaku);
        w.f64(d.m_dBairitsu);
    }
}

void WriteBody(platform::PieceWriter& w, const CDataMoji& d)
{
    WriteHead(w, d.Root);
    w.f64(d.m_start_x);
    w.f64(d.m_start_y);
    w.f64(d.m_end_x);
    w.f64(d.m_end_y);
    w.u32(d.m_nMojiShu);
    w.f64(d.m_dSizeX);
    w.f64(d.m_dSizeY);
    w.f64(d.m_dKankaku);
    w.f64(d.m_degKakudo);
    Jww_WriteCString(w, d.m_strFontName);
    Jww_WriteCString(w, d.m_string);
}

template <class W>
void WriteBody(W& w, const CDataSunpou& d)
{
    WriteHead(w, d.Root);
    WriteBody(w, d.Sen);
    WriteBody(w, d.Moji);
    w.u16(static_cast<uint16_t>(d.m_bSxfMode));
    WriteBody(w, d.m_SenHo1);
    WriteBody(w, d.m_SenHo2);
    WriteBody(w, d.m_Ten1);
    WriteBody(w, d.m_Ten2);
    WriteBody(w, d.m_TenHo1);
    WriteBody(w, d.m_TenHo2);
}

template <class W>
void WriteBody(W& w, const CDataSolid& d)
{
    WriteHead(w, d.Root);
    w.f64(d.m_start_x);
    w.f64(d.m_start_y);
    w.f64(d.m_end_x);
    w.f64(d.m_end_y);
    w.f64(d.m_DPoint2_x);
    w.f64(d.m_DPoint2_y);
    w.f64(d.m_DPoint3_x);
    w.f64(d.m_DPoint3_y);
    if (d.Root.m_nPenColor == 10)
        w.u32(d.m_Color);
}

template <class W>
void WriteBody(W& w, const CDataBlock& d)
{
    WriteHead(w, d.Root);
    w.f64(d.m_DPKijunTen_x);
    w.f64(d.m_DPKijunTen_y);
    w.f64(d.m_dBairitsuX);
    w.f64(d.m_dBairitsuY);
    w.f64(d.m_radKaitenKaku);
    w.u32(d.m_n_Number);
}

void WriteBody(platform::PieceWriter& w, const CDataList& d)
{
    WriteHead(w, d.Root);
    w.u32(d.m_nNumber);
    w.u32(d.m_bReffered);
    w.u32(d.m_time);
    Jww_WriteCString(w, d.m_strName);
    w.u16(static_cast<uint16_t>(d.Count));
}

} // namespace

void EmptyRecords(const JwRecordArrays& a)
{
    a.Sen = {};
    a.Enko = {};
    a.Ten = {};
    a.Moji = {};
    a.Solid = {};
    a.Block = {};
    a.Sunpou = {};
}

void FitRecords(const JwRecordArrays& a)
{
    a.Sen.shrink_to_fit();
    a.Enko.shrink_to_fit();
    a.Ten.shrink_to_fit();
    a.Moji.shrink_to_fit();
    a.Solid.shrink_to_fit();
    a.Block.shrink_to_fit();
    a.Sunpou.shrink_to_fit();
}

QByteArray Jww_ReadFixedStr(ByteReader& r, size_t n)
{
    return r.take(n);
}

JwString JwString::Unicode(QString text)
{
    JwString s;
    s.text_ = std::move(text);
    s.unicode_ = true;
    return s;
}

QString JwString::text() const
{
    return unicode_ ? text_ : platform::FromCp932(bytes_);
}

QByteArray JwString::cp932() const
{
    return unicode_ ? platform::ToCp932(text_) : bytes_;
}

void Jww_WriteCString(platform::PieceWriter& w, const JwString& s)
{
    const QByteArray bytes = s.cp932();
    const qsizetype n = bytes.size();
    // A Word of 0xFFFE would read as the Unicode marker and one of 0xFFFF
    // as the step to a DWord: from 0xFFFE on the length goes in the DWord.
    if (n < 0xFF) {
        w.u8(static_cast<uint8_t>(n));
    } else if (n < UnicodeMarker) {
        w.u8(0xFF);
        w.u16(static_cast<uint16_t>(n));
    } else {
        w.u8(0xFF);
        w.u16(0xFFFF);
        w.u32(static_cast<uint32_t>(n));
    }
    w.bytes(bytes);
}

QByteArray Jww_TextRecordBytes(const CDataMoji& d)
{
    platform::PieceWriter w(nullptr);
    WriteBody(w, d);
    return w.take();
}

bool Jww_TextRecordFromBytes(QByteArrayView bytes, CDataMoji& d)
{
    ByteReader r(bytes);
    CDataMoji m;
    ReadMojiBody(r, JwRecordLayout{}, m);
    if (!r.ok() || !r.atEnd())
        return false;
    d = std::move(m);
    return true;
}

namespace {

template <class Reader>
bool ReadObjectList(Reader& r, JwRecordLayout layout, JwArchiveKind kind, const JwRecordArrays& out,
                    TJWWBlockList& blocks, JwStreamedRecords* streamed, JwListEnd* end)
{
    JwListEnd ended;
    // A file that ends before the count holds no records: it was cut before
    // any of them.
    if (r.atEnd()) {
        ended.cut = true;
        if (end)
            *end = ended;
        return true;
    }
    uint32_t declared = 0;
    if (!ReadCount(r, declared))
        return false;
    ended.declared = declared;
    // A drawing follows its records with the count of its block definitions
    // (a null tag when there are none, else a Word that reads as a
    // reference) and then the definitions: a drawing whose data stops before
    // them was cut, even when all its records are there.
    bool closed = false;
    bool definitionsAnnounced = false;
    uint32_t definitionsDeclared = 0, definitionsRead = 0;

    const MinimumSizes min = MinimumRecordSizes(layout);
    TJWWList classes(kind == JwArchiveKind::Jww ? 255 : -1);
    int64_t counter = 1;
    BlockState block;
    int64_t lastIndex = -1;
    ClassKind lastKind = ClassKind::Unknown;
    // The last kind of the records outside blocks, in the writer's order.
    ClassKind kindsUpTo = ClassKind::Sen;
    // One working record per kind: what a record does not carry in the file
    // keeps the value of the previous record of its kind.
    CDataSen sen;
    CDataEnko enko;
    CDataTen ten;
    CDataMoji moji;
    CDataSunpou sunpou;
    CDataSolid solid;
    CDataBlock ins;
    CDataList list;
    // What went to `streamed` of each kind, held to the declared count as
    // the arrays are.
    uint32_t streamedSen = 0, streamedEnko = 0, streamedTen = 0;
    if (streamed != nullptr)
        streamed->Expect(static_cast<size_t>(
            std::min<uint64_t>(declared, r.remaining() / std::min({min.sen, min.enko, min.ten}) + 1)));

    while (!r.atEnd()) {
        // A drawing's list ends with the last member of the definitions its
        // block list announces: what follows (the picture list) is no object.
        if (kind == JwArchiveKind::Jww && definitionsAnnounced &&
            definitionsRead == definitionsDeclared &&
            (!block.inside || block.read == block.expected)) {
            closed = true;
            break;
        }
        uint16_t tag = 0;
        if (!r.u16(tag))
            return false;
        if (tag == NullTag) {
            closed = true;
            break;
        }
        int64_t classIndex = 0;
        bool reference = false;
        if (tag == NewClassTag) {
            uint16_t schema = 0;
            uint16_t length = 0;
            r.u16(schema);
            r.u16(length);
            const QByteArray name = r.take(length);
            if (!r.ok())
                return false;
            classIndex = counter++;
            classes.AddItem(static_cast<int32_t>(classIndex), name);
        } else if (tag == BigClassTag || (kind == JwArchiveKind::Jws && tag == JwsBigClassTag)) {
            uint32_t index = 0;
            if (!r.u32(index))
                return false;
            classIndex = index & 0x7FFFFFFFu;
        } else if (tag & ClassTagBit) {
            classIndex = tag & 0x7FFF;
        } else {
            // A reference to an object read before: nothing follows it.
            reference = true;
        }

        if (block.inside && block.read == block.expected)
            block.inside = false;
        if (reference) {
            if (kind == JwArchiveKind::Jww && !definitionsAnnounced && definitionsRead == 0 &&
                ended.read >= declared) {
                definitionsAnnounced = true;
                definitionsDeclared = tag;
            }
            continue;
        }

        // A class none of the eight names has a body of unknown length:
        // everything after it would be misread.
        // An index names one class for the whole file, and records of one
        // class mostly follow each other: the last answer is kept.
        if (classIndex != lastIndex) {
            lastKind =
                KindOfClass(classes.GetNoByItem(static_cast<int32_t>(classIndex)).CDataString);
            lastIndex = classIndex;
        }
        const ClassKind k = lastKind;
        const bool outsideBlocks = !block.inside && k != ClassKind::List;
        if (k == ClassKind::Sunpou || k == ClassKind::Block || k == ClassKind::List)
            ended.writerOrder = false;
        if (outsideBlocks) {
            ended.writerOrder = ended.writerOrder && k >= kindsUpTo;
            kindsUpTo = std::max(kindsUpTo, k);
        }
        bool stored = true;
        const auto keep = [&](auto& working, auto& array, auto add, size_t minimum) {
            if (block.inside) {
                (blocks.*add)(working);
                ++block.read;
            } else {
                stored = Store(array, working, declared, r.remaining(), minimum);
            }
        };
        // A line, arc or point outside blocks goes to `streamed` when given.
        const auto stream = [&](uint32_t& taken) {
            if (block.inside || streamed == nullptr)
                return false;
            stored = taken++ < declared;
            return true;
        };
        switch (k) {
        case ClassKind::List:
            ReadListBody(r, layout, list);
            if (!r.ok())
                return false;
            blocks.AddBlockList(list);
            block = {true, list.Count, 0};
            ++definitionsRead;
            break;
        case ClassKind::Sen:
            ReadSenBody(r, layout, sen);
            if (!r.ok())
                return false;
            if (stream(streamedSen))
                streamed->Sen(sen);
            else
                keep(sen, out.Sen, &TJWWBlockList::AddDataListSen, min.sen);
            break;
        case ClassKind::Enko:
            ReadEnkoBody(r, layout, enko);
            if (!r.ok())
                return false;
            if (stream(streamedEnko))
                streamed->Enko(enko);
            else
                keep(enko, out.Enko, &TJWWBlockList::AddDataListEnko, min.enko);
            break;
        case ClassKind::Ten:
            ReadTenBody(r, layout, ten);
            if (!r.ok())
                return false;
            if (stream(streamedTen))
                streamed->Ten(ten);
            else
                keep(ten, out.Ten, &TJWWBlockList::AddDataListTen, min.ten);
            break;
        case ClassKind::Moji:
            ReadMojiBody(r, layout, moji);
            if (!r.ok())
                return false;
            keep(moji, out.Moji, &TJWWBlockList::AddDataListMoji, min.moji);
            break;
        case ClassKind::Sunpou:
            ReadSunpouBody(r, layout, sunpou);
            if (!r.ok())
                return false;
            keep(sunpou, out.Sunpou, &TJWWBlockList::AddDataListSunpou, min.sunpou);
            break;
        case ClassKind::Solid:
            ReadSolidBody(r, layout, solid);
            if (!r.ok())
                return false;
            keep(solid, out.Solid, &TJWWBlockList::AddDataListSolid, min.solid);
            break;
        case ClassKind::Block:
            ReadBlockBody(r, layout, ins);
            if (!r.ok())
                return false;
            keep(ins, out.Block, &TJWWBlockList::AddDataListBlock, min.block);
            break;
        case ClassKind::Unknown:
            return false;
        }
        if (!stored)
            return false;
        if (outsideBlocks)
            ++ended.read;
        ++counter;
    }
    ended.cut = (block.inside && block.read < block.expected) ||
                (kind == JwArchiveKind::Jww &&
                 (definitionsAnnounced ? definitionsRead < definitionsDeclared : !closed));
    if (end)
        *end = ended;
    return true;
}

} // namespace

QByteArray Jww_ReadFixedStr(platform::PieceReader& r, size_t n)
{
    return r.take(n);
}

bool Jww_ReadCString(ByteReader& r, JwString& out)
{
    return ReadCString(r, out);
}

bool Jww_ReadCString(platform::PieceReader& r, JwString& out)
{
    return ReadCString(r, out);
}

void Jww_ReadSenBody(ByteReader& r, JwRecordLayout layout, CDataSen& d)
{
    ReadSenBody(r, layout, d);
}

void Jww_ReadTenBody(ByteReader& r, JwRecordLayout layout, CDataTen& d)
{
    ReadTenBody(r, layout, d);
}

bool ReadJwObjectList(ByteReader& r, JwRecordLayout layout, JwArchiveKind kind,
                      const JwRecordArrays& out, TJWWBlockList& blocks, JwStreamedRecords* streamed,
                      JwListEnd* end)
{
    return ReadObjectList(r, layout, kind, out, blocks, streamed, end);
}

bool ReadJwObjectList(platform::PieceReader& r, JwRecordLayout layout, JwArchiveKind kind,
                      const JwRecordArrays& out, TJWWBlockList& blocks, JwStreamedRecords* streamed,
                      JwListEnd* end)
{
    return ReadObjectList(r, layout, kind, out, blocks, streamed, end);
}

template <class W>
void JwObjectWriter::tag(W& w, ClassId c)
{
    int64_t& index = classIndex_[c];
    if (index == 0) {
        const QByteArray& name = ClassNames[c];
        w.u16(NewClassTag);
        w.u16(schema_);
        w.u16(static_cast<uint16_t>(name.size()));
        w.bytes(name);
        index = counter_++;
    } else if (index < BigClassTag) {
        w.u16(static_cast<uint16_t>(ClassTagBit | index));
    } else {
        w.u16(BigClassTag);
        w.u32(BigClassBit | static_cast<uint32_t>(index));
    }
    ++counter_; // the object's own index
}

template <class R>
void JwObjectWriter::writeFixed(ClassId c, const R& d)
{
    // Every record of fixed size fits, tag and all.
    platform::PieceCursor b(w_, FixedRecordRoom);
    tag(b, c);
    WriteBody(b, d);
    b.done();
}

void JwObjectWriter::write(const CDataSen& d)
{
    writeFixed(SenClass, d);
}
void JwObjectWriter::write(const CDataEnko& d)
{
    writeFixed(EnkoClass, d);
}
void JwObjectWriter::write(const CDataTen& d)
{
    writeFixed(TenClass, d);
}
void JwObjectWriter::write(const CDataMoji& d)
{
    tag(w_, MojiClass);
    WriteBody(w_, d);
}
void JwObjectWriter::write(const CDataSunpou& d)
{
    tag(w_, SunpouClass);
    WriteBody(w_, d);
}
void JwObjectWriter::write(const CDataSolid& d)
{
    writeFixed(SolidClass, d);
}
void JwObjectWriter::write(const CDataBlock& d)
{
    writeFixed(BlockClass, d);
}
void JwObjectWriter::write(const CDataList& d)
{
    tag(w_, ListClass);
    WriteBody(w_, d);
}
