#include "exchange/dxf/dxf_mtext_columns.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dxf {

namespace {

// A number that stands for a count or a flag: a whole one of 0 or more;
// -1 for anything else.
int ColumnCountOf(double number)
{
    if (!(number >= 0) || number > double(std::numeric_limits<int>::max()) || number != std::floor(number))
        return -1;
    return int(number);
}

} // namespace

void MTextColumnReader::embeddedPair(int code, double number)
{
    switch (code) {
    case 71: type_ = ColumnCountOf(number); break; // 1 static, 2 dynamic
    case 72: count_ = ColumnCountOf(number); break;
    case 44: width_ = number; break;  // of each column
    case 45: gutter_ = number; break; // between two
    default: break;
    }
}

void MTextColumnReader::xdataPair(int code, QByteArrayView value, double number)
{
    if (code == 1001) {
        acad_ = value == "ACAD";
        info_ = false;
        return;
    }
    if (!acad_)
        return;
    if (code == 1000) {
        if (value == "ACAD_MTEXT_COLUMN_INFO_BEGIN" || value == "ACAD_MTEXT_COLUMN_INFO_END") {
            info_ = value == "ACAD_MTEXT_COLUMN_INFO_BEGIN";
            key_ = -1;
            heights_ = 0;
        }
        return;
    }
    if (!info_ || (code != 1070 && code != 1040))
        return;
    // The columns' heights follow their count, each a value of its own.
    if (heights_ > 0 && code == 1040) {
        --heights_;
        return;
    }
    heights_ = 0;
    if (key_ < 0) {
        key_ = ColumnCountOf(number);
        return;
    }
    // The keys of the values are the embedded object's groups under other
    // numbers.
    switch (key_) {
    case 75: type_ = ColumnCountOf(number); break;
    case 76: count_ = ColumnCountOf(number); break;
    case 48: width_ = number; break;
    case 49: gutter_ = number; break;
    case 50: heights_ = std::max(ColumnCountOf(number), 0); break;
    default: break;
    }
    key_ = -1;
}

MTextColumns MTextColumnReader::columns() const
{
    if ((type_ != 1 && type_ != 2) || !(width_ > 0) || !(gutter_ >= 0))
        return {};
    const double step = width_ + gutter_;
    if (!std::isfinite(step))
        return {};
    // A count of 0 leaves the number to the text, as the columns of an
    // automatic height do.
    return {count_ > 0 ? count_ : std::numeric_limits<int>::max(), step};
}

MTextLinePlaces PlaceMTextLines(const std::vector<MTextLine>& lines, double spacing, double step)
{
    MTextLinePlaces p;
    p.along.assign(lines.size(), 0.0);
    p.down.assign(lines.size(), 0.0);
    for (size_t i = 1; i < lines.size(); ++i) {
        const int column = lines[i].column;
        p.along[i] = column * step;
        if (column == lines[i - 1].column)
            p.down[i] = p.down[i - 1] + lines[i].height * 5 / 3 * spacing;
        if (column == 0)
            p.below = p.down[i];
    }
    return p;
}

} // namespace dxf
