#include "exchange/dxf/dxf_line_types.h"

#include "exchange/dxf/dxf_conventions.h"
#include "exchange/dxf/dxf_pairs.h"
#include "exchange/dxf/dxf_text.h"

#include <cmath>

namespace dxf {

namespace {

// The elements the format gives a line type at most.
constexpr size_t kMostElements = 12;
// A damaged file may define any number: the first thousand are as many as
// a drawing names.
constexpr size_t kMostKept = 1000;

bool FiniteNumber(QByteArrayView v, double& out)
{
    return ReadNumber(v, out) == Numeric::Finite;
}

} // namespace

void LineTypeEntries::open()
{
    close();
    entry_ = DxfLineTypeKept{};
    notPlain_ = false;
    open_ = true;
}

void LineTypeEntries::pair(int code, QByteArrayView v)
{
    switch (code) {
    case 2: entry_.name = DecodeEscapes(text_(v)).trimmed(); break;
    case 3: entry_.description = DecodeEscapes(text_(v)); break;
    case 70:
        if (!Integer(v, entry_.flags))
            entry_.flags = 0;
        break;
    case 40:
        notPlain_ = notPlain_ || !FiniteNumber(v, entry_.length);
        break;
    case 49: {
        double e = 0;
        notPlain_ = notPlain_ || !FiniteNumber(v, e) || entry_.elements.size() >= kMostElements;
        if (!notPlain_)
            entry_.elements.push_back(e);
        break;
    }
    case 74: {
        // The element's kind: 0 a dash, dot or gap; a shape or a text
        // otherwise.
        int kind = 0;
        notPlain_ = notPlain_ || !Integer(v, kind) || kind != 0;
        break;
    }
    default: break;
    }
}

bool LineTypeEntries::close()
{
    if (!open_)
        return false;
    open_ = false;
    const QString folded = entry_.name.toUpper();
    // The program's own line types and the solid line are the program's,
    // whatever the file defines them as; a pattern of no elements is solid.
    bool own = folded.isEmpty() || folded == QLatin1String("CONTINUOUS") || folded == QLatin1String("BYLAYER") ||
               folded == QLatin1String("BYBLOCK");
    for (int typ = 1; typ <= 9 && !own; ++typ)
        own = folded == SenSyu_Name(typ);
    if (own || notPlain_ || entry_.elements.empty() || byFoldedName_.contains(folded) ||
        kept_.size() >= kMostKept)
        return false;
    byFoldedName_.insert(folded, int32_t(kept_.size()));
    kept_.push_back(std::move(entry_));
    return true;
}

int32_t LineTypeEntries::find(const QString& name) const
{
    return byFoldedName_.value(name.trimmed().toUpper(), -1);
}

} // namespace dxf
