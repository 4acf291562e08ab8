// Splice list files of any bytes, decoded as the splice dialog reads them
// (a byte-order mark, else code page 932): every line gives exactly the
// name and 26 rows, which written as a list line read back the same (an
// empty row as "0"); the record read from the rows draws every view into a
// figure buffer without fault, the text list three texts.
#include "members/figure_buffer.h"
#include "members/splice_data.h"
#include "members/splice_drawing.h"
#include "platform/text_file.h"
#include "require.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

using fuzz::Require;

const TRRmoziretu2 kStyles{};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = platform::TextFile::SplitLines(
        platform::TextFile::Decode(bytes, platform::TextEncoding::Cp932));
    int drawn = 0;
    for (const QString& line : lines) {
        const QStringList f = SpliceListFields(line);
        Require(f.size() == SpliceFields, "a name and 26 rows");
        const QStringList cells = f.mid(1);
        const QStringList again = SpliceListFields(SpliceListLine(f.front(), cells));
        Require(again.front() == f.front(), "the name written and read back");
        for (int i = 0; i < SpliceRows; ++i)
            Require(again[i + 1] == (cells[i].isEmpty() ? QStringLiteral("0") : cells[i]),
                    "a row written and read back");
        const Rtugutedata d = SpliceRecordFromCells(cells);
        Require(d.Meisyo.isEmpty(), "no name from the rows");
        // Drawing is bounded by the byte counts; a few lines are enough.
        if (drawn++ >= 4)
            continue;
        for (int view = 0; view <= 3; ++view) {
            FigureBuffer buf(20, kStyles);
            Tugite_Copydata(buf, d, SpliceStyles{}, view, view % 3, 0, 1, 3, view != 1);
            if (view == SpliceTextList)
                Require(buf.Kazu() == 3 && buf.MyStrList.size() == 3, "three texts");
        }
    }
    return 0;
}
