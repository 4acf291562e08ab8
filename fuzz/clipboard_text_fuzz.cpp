// Text on the clipboard, as an external program or a spreadsheet leaves
// it: any bytes, taken as UTF-8, cut into rows and read as a figure-command
// block or, without one, laid out as a ruled table, at a write-group scale
// (0 included) and with settings taken from the first bytes. What reaches
// the placing is sound: every figure finite, each text's string in the
// list, pens, line types, groups, layers and styles the drawing has.
#include "commands/text/clipboard_table_layout.h"
#include "commands/text/figure_command_reader.h"
#include "model/rdata.h"
#include "require.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

using fuzz::Require;

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

const TRRmoziretu2& Styles()
{
    static const TRRmoziretu2 styles = [] {
        TRRmoziretu2 s{};
        for (size_t i = 0; i < s.size(); ++i) {
            s[i].Haba = static_cast<uint16_t>(20 + i);
            s[i].takasa = static_cast<uint16_t>(25 + i);
            s[i].Pitch = static_cast<int16_t>(i % 5) - 2;
        }
        return s;
    }();
    return styles;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t b0 = size > 0 ? data[0] : 0;
    const uint8_t b1 = size > 1 ? data[1] : 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList rows = ClipboardRows(text);

    FigureCommandContext c;
    static const double kScales[] = {0, 1, 100, 1e-8, 0.5, 1e300, -50, 3};
    c.scale = kScales[b0 % std::size(kScales)];
    c.FPentyp = 1 + b1 % 9;
    c.FPencol = 1 + b1 % 10;
    c.FWriteGrupe_No = b0 % 16;
    c.FWriteReiya_No = b1 % 16;
    c.FMozi_No = b1 % 61;
    c.styles = &Styles();

    PlacingFigures f;
    FigureCommandFailure failure;
    if (Gaibu_Yomi(rows, c, f, failure)) {
        if (failure.kind != FigureCommandFailure::Kind::None)
            Require(f.Copydata.empty() && f.MyStrList.isEmpty(), "a stopped reading builds nothing");
    } else {
        Require(f.Copydata.empty(), "no block builds nothing");
        ClipTableSettings s;
        s.Senout = b0 % 5;
        s.Mkiten = b1 % 3;
        s.Skiten = (b1 / 3) % 3;
        s.Mozi_NO = b0 % 50;
        s.M_KeiHan = (b1 & 16) != 0;
        s.M_cyouHan = (b1 & 32) != 0;
        s.Mozi_kan = (b0 & 64) ? QStringLiteral("0") : QStringLiteral("6");
        Hyou_Sakusei(rows, s, Styles(), f);
    }

    for (const Rdata& d : f.Copydata) {
        Require(FiniteFigure(d), "finite figure");
        Require(InRange(d.glp, 0, 15) && InRange(d.lay, 0, 15), "group and layer");
        switch (d.ztyp) {
        case DrSen:
        case Dren:
            Require(InRange(d.col, 1, 10) && InRange(d.typ, 1, 9), "pen and line type");
            break;
        case DrTen:
            Require(InRange(d.col, 1, 10) && d.typ == 1, "point pen");
            break;
        case DrMozi:
            Require(d.s >= 0 && d.s < f.MyStrList.size(), "string index");
            Require(InRange(d.no, 0, 60), "text style");
            Require(!f.MyStrList[d.s].isEmpty(), "a text has a string");
            break;
        default: Require(false, "kind");
        }
    }
    return 0;
}
