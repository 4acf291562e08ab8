// Results of external transformations: any bytes, written as the exchange
// file and read back as a transformation's result, with the write group,
// its scale and the origin taken from the input. What reaches the record
// list is sound for the appenders: every value a finite number, pens and
// line types the drawing has, a text style within the style table, a kind
// the appenders know, and the count the list holds.
#include "exchange/transform/exchange_result_reader.h"
#include "platform/message_box.h"
#include "require.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

using fuzz::Require;

// This process's folder for the exchange file, in memory where the system
// offers a memory folder.
const QString& Folder()
{
    static QTemporaryDir dir([] {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        return (shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath()) +
               QStringLiteral("/exchange_result_fuzz-XXXXXX");
    }());
    static const QString path = dir.path();
    return path;
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The message of a result the program did not produce is answered at once.
    static const platform::MessageHandlerToken quiet = platform::InstallMessageHandler(
        [](const platform::MessageRequest& r) { return platform::DefaultAnswer(r); });
    if (Folder().isEmpty())
        return 0;
    {
        QFile f(Folder() + QStringLiteral("/jwc_temp.txt"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        if (f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size))
            return 0;
    }
    const int group = size > 0 ? data[0] % 16 : 0;
    std::array<double, 16> scales{};
    scales.fill(1);
    scales[group] = size > 1 ? 0.5 + data[1] : 1;
    const Tpointdbl origin{size > 2 ? data[2] - 128.0 : 0, size > 3 ? data[3] * 1.5 : 0};

    TGaiYomu r(group, 0, 1, 1, 2, 2, scales, Folder(), origin);
    const TGaiYomu::Yomu y = r.G_Yomu();
    Require(y != TGaiYomu::Yomu::Unreadable, "the file was written");
    Require(r.D_kazu == static_cast<int32_t>(r.MyGdata.size()), "count");
    for (const RGdata& g : r.MyGdata) {
        Require(std::isfinite(g.x1) && std::isfinite(g.y1) && std::isfinite(g.x2) &&
                    std::isfinite(g.y2) && std::isfinite(g.r) && std::isfinite(g.henpei) &&
                    std::isfinite(g.kaisikaku) && std::isfinite(g.syurokaku) &&
                    std::isfinite(g.katamuki),
                "finite values");
        Require(g.Dtyp <= 4, "kind");
        switch (g.Dtyp) {
        case 0:
        case 1:
            Require(InRange(g.col, 1, 10) && InRange(g.typ, 1, 9), "line attributes");
            break;
        case 2:
            Require(InRange(g.col, 1, 10) && g.typ == 1, "point attributes");
            break;
        default:
            Require(InRange(g.MoziNo, 0, 60) && g.col == 3, "text attributes");
            break;
        }
        if (g.Dtyp == 1)
            Require(g.r >= 0 && g.henpei > 0.01, "circle size");
    }
    return 0;
}
