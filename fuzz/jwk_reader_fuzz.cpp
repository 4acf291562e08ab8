// JWK figure files: any bytes read as a figure file. A file is refused with a
// reason, or read whole: every element finite and of a kind the file holds,
// each text indexing its own string, and the extent finite.
#include "exchange/jwk/jwk_reader.h"

#include "model/rdata.h"

#include <QByteArrayView>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    jwk::JwkFigure f;
    QString reason;
    if (!jwk::ReadJwkBytes(bytes, f, reason)) {
        if (reason.isEmpty() || !f.LAll_Data.empty())
            std::abort();
        return 0;
    }
    if (f.All_Kazu != static_cast<int32_t>(f.LAll_Data.size()) ||
        f.JwkStrList2.size() != f.header.Mozi_kazu || !(std::fabs(f.Scale_Bunbo) > 1e-7))
        std::abort();
    for (const Rdata& d : f.LAll_Data) {
        if (!FiniteFigure(d))
            std::abort();
        if (d.ztyp != DrSen && d.ztyp != Dren && d.ztyp != DrTen && d.ztyp != DrMozi)
            std::abort();
        if (d.isText() && (d.s < 0 || d.s >= f.JwkStrList2.size()))
            std::abort();
    }
    const exchange::FigureExtent& e = f.extent;
    if (!std::isfinite(e.Left_x) || !std::isfinite(e.Left_y) || !std::isfinite(e.Right_x) ||
        !std::isfinite(e.Right_y))
        std::abort();
    return 0;
}
