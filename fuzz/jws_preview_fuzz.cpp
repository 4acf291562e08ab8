// JWS figure files turned into library figures: any bytes read as a figure
// file. A file is refused whole with a reason, the figure handed in left as
// it was; or read whole: at most the figure limit of elements, every one
// finite and a line, arc, point or text with the pens, line types, layers
// and styles a figure has, each text indexing its own string, and the
// extent finite.
#include "exchange/jww/jws_figure.h"

#include "model/rdata.h"

#include <QByteArrayView>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    exchange::LibraryFigure f;
    f.Scale_Bunbo = 7;
    f.MyMoziRetu[11].Haba = 77;
    QString reason;
    if (!jws::ReadJwsFigureBytes(bytes, f, reason)) {
        if (reason.isEmpty() || !f.LAll_Data.empty() || !f.JwkStrList2.isEmpty() ||
            f.Scale_Bunbo != 7 || f.MyMoziRetu[11].Haba != 77 || f.extent.count != 0)
            std::abort();
        return 0;
    }
    if (f.LAll_Data.size() > jws::MaxFigureElements)
        std::abort();
    qsizetype texts = 0;
    for (const Rdata& d : f.LAll_Data) {
        if (!FiniteFigure(d))
            std::abort();
        if (d.ztyp != DrSen && d.ztyp != Dren && d.ztyp != DrTen && d.ztyp != DrMozi)
            std::abort();
        if (d.typ < 1 || d.typ > 9 || d.col < 1 || d.col > 10 || d.glp > 15 || d.lay > 15)
            std::abort();
        if (d.ztyp == Dren && !(d.r > 0))
            std::abort();
        if (d.isText() && (d.s != texts++ || d.no > 60))
            std::abort();
    }
    if (texts != f.JwkStrList2.size())
        std::abort();
    const exchange::FigureExtent& e = f.extent;
    if (!std::isfinite(e.Left_x) || !std::isfinite(e.Left_y) || !std::isfinite(e.Right_x) ||
        !std::isfinite(e.Right_y))
        std::abort();
    return 0;
}
