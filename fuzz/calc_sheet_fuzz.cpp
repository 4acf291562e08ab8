// Calculation sheets of any text: the first byte chooses the decimals (-1
// to 7), the second the rounding, the rest is UTF-8 lines. A run ends or
// stops with its message; either way it gives one line per line, and the
// lines it gave run again.
#include "calccore/calc_sheet.h"
#include "require.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

using fuzz::Require;

void RunSheet(calccore::Tprogcalc& sheet, const QStringList& lines, int ketasu, int marume)
{
    const bool ran = sheet.calc(lines, ketasu, marume);
    Require(sheet.kekalist().size() == lines.size(), "one result line per line");
    if (ran) {
        Require(sheet.StopMessage().isEmpty(), "no stop message after a whole run");
    } else {
        Require(sheet.StopMessage().startsWith(QString::fromUtf16(calccore::kSheetStopMessage)),
                "the stop message");
    }
    Require(sheet.Variables().size() >= 19, "the variables of a run");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int ketasu = data[0] % 9 - 1;
    const int marume = data[1] % 3;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    const QStringList lines = text.split(u'\n');
    int notices = 0;
    calccore::Tprogcalc sheet([&notices](const QString&) { ++notices; });
    RunSheet(sheet, lines, ketasu, marume);
    // The lines held are run again, as a second press of "計算" does.
    const QStringList first = sheet.kekalist();
    RunSheet(sheet, first, ketasu, marume);
    sheet.clear();
    RunSheet(sheet, lines, ketasu, marume);
    return 0;
}
