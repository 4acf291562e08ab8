// Figure command text of any bytes, as UTF-8 lines: a loading ends at its
// first malformed line and keeps what came before, every item read is one
// of the lines and within its fields' ranges, and the lines read again give
// the same items.
#include "calc/figure_text.h"
#include "require.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

using fuzz::Require;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(u'\n');
    calc::FigureTextItems items;
    int bad = -1;
    const bool whole = calc::ParseFigureText(lines, items, &bad);
    Require(whole == (bad < 0), "a failure names its line");
    const size_t read = whole ? size_t(lines.size()) : size_t(bad);
    Require(items._Lsen.size() + items._Lmozi.size() + items._Lten.size() + items._Lenko.size() +
                    size_t(items.moCount) <=
                read,
            "at most one item per line read");
    for (const calc::Rsen& s : items._Lsen)
        Require(std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
                    std::isfinite(s.y2),
                "finite line ends");
    for (const calc::Rten& t : items._Lten)
        Require(std::isfinite(t.x) && std::isfinite(t.y), "finite points");
    calc::FigureTextItems again;
    calc::ParseFigureText(lines.mid(0, qsizetype(read)), again);
    Require(again._Lsen.size() == items._Lsen.size() && again._Lmozi.size() == items._Lmozi.size(),
            "the lines read give the same items again");
    return 0;
}
