#include "exchange/dxf/dxf_layer_table.h"

#include "exchange/dxf/dxf_conventions.h"
#include "exchange/dxf/dxf_pairs.h"
#include "exchange/dxf/dxf_text.h"

#include <limits>

namespace dxf {

void LayerEntryPair(Rgaso& entry, int code, QByteArrayView v, bool tableEntry,
                    const std::function<QString(QByteArrayView)>& text, const std::array<TColor, 10>& pens)
{
    switch (code) {
    case 2:
        entry.GasoMei = DecodeEscapes(text(v));
        break;
    case 62: {
        int c = 1;
        if (!Integer(v, c))
            c = 1;
        // A layer switched off keeps its colour as the number's absolute
        // value.
        if (c < 0) {
            entry.hidden = entry.off = !tableEntry;
            c = c == std::numeric_limits<int>::min() ? 0 : -c;
        }
        entry.Gnum = c;
        entry.Gcol = DxfColourPen(c, entry.trueColour, pens);
        break;
    }
    case 420: {
        int c = 0;
        if (!tableEntry && Integer(v, c)) {
            entry.trueColour = kTrueColourSet | (uint32_t(c) & 0xFFFFFF);
            entry.Gcol = DxfColourPen(entry.Gnum, entry.trueColour, pens);
        }
        break;
    }
    case 70:
        if (!tableEntry) {
            int flags = 0;
            if (Integer(v, flags)) {
                if ((flags & 1) != 0)
                    entry.hidden = entry.frozen = true;
                entry.locked = (flags & 4) != 0;
            }
        }
        break;
    case 290: {
        int plot = 1;
        entry.plotted = !Integer(v, plot) || plot != 0;
        break;
    }
    case 370: {
        // Only a weight of its own: -1 to -3 are by layer, by block and
        // the default.
        int w = -1;
        if (!tableEntry && Integer(v, w) && w >= 0 && w <= 211)
            entry.lineWeight = int16_t(w);
        break;
    }
    default:
        break;
    }
}

void LayerTable::open(bool tableEntry)
{
    close();
    layers_.push_back(Rgaso{});
    entry_ = &layers_.back();
    tableEntry_ = tableEntry;
}

void LayerTable::openLineType()
{
    close();
    lineTypeEntries_.open();
}

void LayerTable::close()
{
    // A line type defined after a name was looked up is that name's from
    // then on.
    if (lineTypeEntries_.close()) {
        typeByName_.clear();
        typeMemo_.clear();
        solidMemo_.clear();
    }
    if (entry_ != nullptr && !byName_.contains(entryName_)) {
        const auto n = static_cast<int32_t>(entry_ - layers_.data());
        byName_.insert(entryName_, n);
        // The first of a name in any case, as the first of the exact name.
        const QString folded = entry_->GasoMei.toCaseFolded();
        if (!byFoldedName_.contains(folded))
            byFoldedName_.insert(folded, n);
        layerMemo_.clear();
    }
    entry_ = nullptr;
    entryName_.clear();
}

int32_t LayerTable::layerNotFound(QByteArrayView name)
{
    const QString decoded = DecodeEscapes(text_(name));
    const QString folded = decoded.toCaseFolded();
    if (const auto found = byFoldedName_.constFind(folded); found != byFoldedName_.constEnd())
        return found.value();
    // Entry 0 is the table's own, which a file without a table lacks.
    if (layers_.empty())
        layers_.emplace_back();
    constexpr size_t kLastOwnLayer = 256;
    if (layers_.size() >= kLastOwnLayer && sharedNotListed_ >= 0)
        return sharedNotListed_;
    const auto n = static_cast<int32_t>(layers_.size());
    Rgaso& e = layers_.emplace_back();
    e.GasoMei = decoded;
    e.Gnum = 7;
    e.Gcol = DxfColourPen(7, 0, pens_);
    e.GTyp = 1;
    e.LayBan = n;
    if (layers_.size() > kLastOwnLayer)
        sharedNotListed_ = n;
    // Kept by name until the layers are all taken; the names after that are
    // as many as a damaged file makes up, and share one entry.
    if (sharedNotListed_ != n) {
        byName_.insert(name.toByteArray(), n);
        byFoldedName_.insert(folded, n);
    }
    return n;
}

int32_t LayerTable::solidTypeOf(QByteArrayView name)
{
    if (const int32_t* kept = solidMemo_.find(name))
        return *kept;
    const int32_t found = solidTypeLookedUp(name);
    solidMemo_.keep(name, found);
    return found;
}

int32_t LayerTable::solidTypeLookedUp(QByteArrayView name)
{
    const QString decoded = text_(name).trimmed();
    if (!LineTypeDrawnSolid(decoded) || lineTypeEntries_.find(decoded) >= 0)
        return -1;
    const QString folded = decoded.toUpper();
    for (size_t i = 0; i < solidTypes_.size(); ++i)
        if (solidTypes_[i].toUpper() == folded)
            return int32_t(i);
    // A damaged file may name any number: the first few are enough to tell.
    constexpr size_t kMostTypes = 1000;
    if (solidTypes_.size() >= kMostTypes)
        return int32_t(kMostTypes - 1);
    solidTypes_.push_back(decoded);
    return int32_t(solidTypes_.size() - 1);
}

void LayerTable::pair(int code, QByteArrayView v)
{
    if (entry_ == nullptr) {
        lineTypeEntries_.pair(code, v);
        return;
    }
    LayerEntryPair(*entry_, code, v, tableEntry_, text_, pens_);
    if (code == 6) {
        // A layer by layer or by block is solid.
        const uint8_t t = typeOf(v);
        entry_->GTyp = t == 0 || t == kByBlockType ? 1 : t;
        if (!tableEntry_) {
            entry_->solidType = lastSolidType();
            entry_->lineType = lastFileType();
            entry_->nearestType = lastNearestType();
        }
    }
    if (code == 2) {
        entry_->LayBan = static_cast<int32_t>(layers_.size() - 1);
        entryName_ = v.toByteArray();
    }
}

LayerTable::TypeOfName LayerTable::typeLookedUp(QByteArrayView name)
{
    const QByteArray key = QByteArray::fromRawData(name.data(), name.size());
    auto found = typeByName_.constFind(key);
    if (found == typeByName_.constEnd()) {
        const QString decoded = text_(name);
        // By layer (0): the line type the layer gave stays.
        uint8_t t = decoded.compare(QLatin1String("BYLAYER"), Qt::CaseInsensitive) == 0   ? 0
                    : decoded.compare(QLatin1String("BYBLOCK"), Qt::CaseInsensitive) == 0 ? kByBlockType
                                                                                           : SenSyu_No(decoded);
        // One of the file's own, by a name the program does not know, in
        // the nearest of the program's.
        const int32_t own = t == 0 || t == kByBlockType ? -1 : lineTypeEntries_.find(decoded);
        const bool nearest = own >= 0 && LineTypeDrawnSolid(decoded.trimmed());
        if (nearest)
            t = NearestLineType(lineTypes_[size_t(own)].elements);
        found = typeByName_.insert(name.toByteArray(), TypeOfName{t, solidTypeOf(name), own, nearest ? own : -1});
    }
    typeMemo_.keep(name, found.value());
    return found.value();
}

} // namespace dxf
