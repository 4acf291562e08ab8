#pragma once
// The layer table of a DXF file: its entries, each a layer's name, colour (a
// negative one switched off), flags (1 frozen), line type and plot flag,
// and the names entities give of layers and line types, looked up once for
// each distinct name.

#include "exchange/dxf/dxf_blocks.h"
#include "exchange/dxf/dxf_conventions.h"
#include "exchange/dxf/dxf_line_types.h"
#include "exchange/dxf/dxf_pairs.h"
#include "exchange/dxf/dxf_reader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace dxf {

// One pair of a layer entry; `tableEntry` for the table's own entry, whose
// group 70 counts the entries. `text` decodes a value as the file asks; the
// entry's pen is the one of `pens` its colour shows in.
void LayerEntryPair(Rgaso& entry, int code, QByteArrayView v, bool tableEntry,
                    const std::function<QString(QByteArrayView)>& text, const std::array<TColor, 10>& pens);

// The line type of the name "BYBLOCK", which a block's figure takes from its
// insertion.
inline constexpr uint8_t kByBlockType = 0xFF;

// The results of looking names up, kept by the names' bytes in an open
// table, so that each distinct name is looked up once. Long names, and the
// names past the first few thousand (a damaged file may name a million),
// are not kept.
template <class T>
class NameMemo {
public:
    const T* find(QByteArrayView name) const
    {
        if (used_ == 0 || name.size() > qsizetype(kLongest))
            return nullptr;
        for (size_t at = slot(name);; at = (at + 1) & (entries_.size() - 1)) {
            const Entry& e = entries_[at];
            if (e.size == kEmpty)
                return nullptr;
            if (e.size == name.size() && SameBytes(e.bytes, name.data(), e.size))
                return &e.value;
        }
    }
    // Keeps the value of a name not kept yet.
    void keep(QByteArrayView name, T value)
    {
        if (name.size() > qsizetype(kLongest) || used_ >= kMostNames)
            return;
        if (2 * (used_ + 1) > entries_.size())
            grow();
        put(name, value);
    }
    void clear()
    {
        for (Entry& e : entries_)
            e.size = kEmpty;
        used_ = 0;
    }

private:
    static constexpr size_t kLongest = 27, kMostNames = 4096;
    static constexpr uint8_t kEmpty = 0xFF;
    struct Entry {
        uint8_t size = kEmpty;
        char bytes[kLongest];
        T value{};
    };
    // Names are a few bytes long: compared and hashed where they are met,
    // without a call, a word at a time. The words of a name of n bytes
    // overlap at its end rather than reach past it: whole words of 8 bytes
    // from its start, the last one ending with the name; a name shorter
    // than 8 bytes is one word of its first and last 4 (or 2) bytes.
    template <class Word>
    static uint64_t Load(const char* p)
    {
        Word w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    static size_t WordCount(size_t n) { return n <= 8 ? size_t(n != 0) : (n + 7) / 8; }
    static uint64_t WordOf(const char* p, size_t n, size_t i)
    {
        if (n >= 8)
            return Load<uint64_t>(p + std::min(8 * i, n - 8));
        if (n >= 4)
            return Load<uint32_t>(p) << 32 | Load<uint32_t>(p + n - 4);
        if (n >= 2)
            return Load<uint16_t>(p) << 16 | Load<uint16_t>(p + n - 2);
        return Load<uint8_t>(p);
    }
    // Two names of the same length n.
    static bool SameBytes(const char* a, const char* b, size_t n)
    {
        for (size_t i = 0; i < WordCount(n); ++i)
            if (WordOf(a, n, i) != WordOf(b, n, i))
                return false;
        return true;
    }
    size_t slot(QByteArrayView name) const
    {
        const auto n = size_t(name.size());
        uint64_t h = n;
        for (size_t i = 0; i < WordCount(n); ++i)
            h = (h ^ WordOf(name.data(), n, i)) * 0x9E3779B97F4A7C15ull;
        return size_t(h ^ (h >> 32)) & (entries_.size() - 1);
    }
    void put(QByteArrayView name, T value)
    {
        size_t at = slot(name);
        while (entries_[at].size != kEmpty)
            at = (at + 1) & (entries_.size() - 1);
        Entry& e = entries_[at];
        e.size = static_cast<uint8_t>(name.size());
        std::memcpy(e.bytes, name.data(), size_t(name.size()));
        e.value = value;
        ++used_;
    }
    void grow()
    {
        std::vector<Entry> old(std::max<size_t>(64, 2 * entries_.size()));
        old.swap(entries_);
        used_ = 0;
        for (const Entry& e : old)
            if (e.size != kEmpty)
                put(QByteArrayView(e.bytes, e.size), e.value);
    }
    std::vector<Entry> entries_;
    size_t used_ = 0;
};

// The entries of the layer table as one scan reads them, into `layers`
// (entry 0 the table's own), and the layer and line type each name names.
class LayerTable {
public:
    // `quick`: each distinct name is looked up once, not afresh at each
    // entity; the drawing is the same either way.
    // The line types of the file's own that are kept go to `lineTypes`.
    LayerTable(std::vector<Rgaso>& layers, std::vector<DxfLineTypeKept>& lineTypes, bool quick,
               const std::function<QString(QByteArrayView)>& text, const std::array<TColor, 10>& pens)
        : layers_(layers), lineTypes_(lineTypes), lineTypeEntries_(lineTypes, text), quick_(quick), text_(text),
          pens_(pens)
    {
    }
    // An entry begins (the table's own: its group 70 counts the entries);
    // the one before is complete.
    void open(bool tableEntry);
    // An entry of the line types' table begins.
    void openLineType();
    // Completes the entry of either table begun last.
    void close();
    bool inEntry() const { return entry_ != nullptr || lineTypeEntries_.inEntry(); }
    // A pair of the entry being read.
    void pair(int code, QByteArrayView v);

    // The entry a layer name names: the first of that name, else the first
    // of that name in another case; a name the table does not list is a
    // layer the format has on, in colour 7 and continuous, and gets an entry
    // of its own at the end, so that its figures take a layer of their own
    // (from the 256th entry on, where every entry stands for 15-15, the
    // names not listed share one).
    int32_t layerOf(QByteArrayView name)
    {
        if (const int32_t* kept = quick_ ? layerMemo_.find(name) : nullptr)
            return *kept;
        const auto found = byName_.constFind(QByteArray::fromRawData(name.data(), name.size()));
        const int32_t n = found == byName_.constEnd() ? layerNotFound(name) : found.value();
        layerMemo_.keep(name, n);
        return n;
    }
    // The line type of a line-type name: 0 for "by layer", kByBlockType for
    // "by block".
    // The name's line type drawn solid though it is none, as solidTypeOf
    // gives it, is kept for lastSolidType().
    // One of the file's own kept as it defined it is kept for
    // lastFileType() and lastNearestType().
    uint8_t typeOf(QByteArrayView name)
    {
        const TypeOfName* kept = quick_ ? typeMemo_.find(name) : nullptr;
        const TypeOfName found = kept ? *kept : typeLookedUp(name);
        lastSolid_ = found.solid;
        lastFileType_ = found.fileType;
        lastNearest_ = found.nearest;
        return found.typ;
    }
    // The solidTypeOf of the name typeOf looked up last.
    int32_t lastSolidType() const { return lastSolid_; }
    // The name typeOf looked up last where it is one of the file's own line
    // types kept as it defined it, else none; and that type's entry where
    // it is drawn in the nearest of the program's (not by a name the
    // program knows), else -1.
    QString lastFileType() const { return lastFileType_ >= 0 ? lineTypes_[size_t(lastFileType_)].name : QString(); }
    int32_t lastNearestType() const { return lastNearest_; }

    // The line type of a name where it is drawn solid though it is none
    // (LineTypeDrawnSolid): its index in solidTypes(), the first of its
    // name in any case; -1 for any other.
    int32_t solidTypeOf(QByteArrayView name);
    const std::vector<QString>& solidTypes() const { return solidTypes_; }
    // The entries, for what each layer gives its figures.
    const std::vector<Rgaso>& entries() const { return layers_; }

    // A pair of a figure's layer (8), colour (62), true colour (420) or
    // line type (6), which the figure's kind keeps for the next of its kind,
    // with the colour number and true colour its pen came from and the
    // entity's layer entry; false for the other pairs. A colour of its own
    // takes the place of the layer's true colour.
    [[gnu::always_inline]] bool attributePair(KindAttributes& a, bool isText, int code, QByteArrayView v,
                                          int32_t& layerIndex)
    {
        const auto own = [](int32_t c) { return uint8_t(c >= 1 && c <= 255 ? c : 0); };
        switch (code) {
        case 8: {
            const Rgaso& e = layers_[static_cast<size_t>(layerOf(v))];
            a.layerNamed = true;
            a.layerZero = Is(v, "0");
            a.colFrom = AttributeByLayer;
            // A text takes its layer's colour as a line does, not its line
            // type.
            a.col = a.layerCol = static_cast<uint8_t>(e.Gcol);
            a.layerTyp = static_cast<uint8_t>(e.GTyp);
            a.layerLineType = e.lineType;
            if (!isText) {
                a.typ = a.layerTyp;
                a.lineType = a.layerLineType;
                a.typFrom = AttributeByLayer;
            }
            a.number = a.layerNumber = own(e.Gnum);
            a.trueColour = a.layerTrueColour = e.trueColour;
            a.layerFrozen = e.frozen;
            layerIndex = e.LayBan;
            return true;
        }
        case 62: {
            int c = 1;
            if (!Integer(v, c))
                c = 1;
            // By layer: the colour the layer gave stays.
            if (c != 256) {
                a.col = DxfColourPen(c, 0, pens_);
                a.number = own(c);
                a.trueColour = 0;
                a.colFrom = c == 0 ? AttributeByBlock : AttributeOwn;
            }
            return true;
        }
        case 420: {
            int c = 0;
            if (Integer(v, c)) {
                a.trueColour = kTrueColourSet | (uint32_t(c) & 0xFFFFFF);
                a.col = DxfColourPen(a.number, a.trueColour, pens_);
                a.colFrom = AttributeOwn;
            }
            return true;
        }
        case 6:
            if (!isText) {
                const uint8_t t = typeOf(v);
                // By block outside a block: a solid line.
                if (t == kByBlockType) {
                    a.typ = 1;
                    a.lineType.clear();
                    a.typFrom = AttributeByBlock;
                } else if (t != 0) {
                    a.typ = t;
                    a.lineType = lastFileType();
                    a.typFrom = AttributeOwn;
                }
            }
            return true;
        default:
            return false;
        }
    }

private:
    // A line-type name's type, and its index among the types drawn solid
    // (-1 for none).
    struct TypeOfName {
        uint8_t typ = 0;
        int32_t solid = -1;
        // The file's own line type kept, and where it is drawn nearest.
        int32_t fileType = -1, nearest = -1;
    };
    TypeOfName typeLookedUp(QByteArrayView name);
    int32_t solidTypeLookedUp(QByteArrayView name);
    int32_t layerNotFound(QByteArrayView name);

    std::vector<Rgaso>& layers_;
    std::vector<DxfLineTypeKept>& lineTypes_;
    LineTypeEntries lineTypeEntries_;
    const bool quick_;
    const std::function<QString(QByteArrayView)>& text_;
    const std::array<TColor, 10>& pens_;
    // The first entry of each name, by the name's bytes, and by the name
    // decoded and folded to one case.
    QHash<QByteArray, int32_t> byName_;
    QHash<QString, int32_t> byFoldedName_;
    // The entry the names not listed share once every layer has one.
    int32_t sharedNotListed_ = -1;
    QHash<QByteArray, TypeOfName> typeByName_;
    NameMemo<int32_t> layerMemo_;
    NameMemo<TypeOfName> typeMemo_;
    NameMemo<int32_t> solidMemo_;
    int32_t lastSolid_ = -1, lastFileType_ = -1, lastNearest_ = -1;
    std::vector<QString> solidTypes_;
    Rgaso* entry_ = nullptr;
    QByteArray entryName_;
    bool tableEntry_ = false;
};

} // namespace dxf
