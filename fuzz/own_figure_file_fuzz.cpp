// Own figure files come from anywhere (library folders, mail, other
// installations). The first byte chooses the layout (0 ".sk3", 1 ".sk2",
// anything else the other old files), the rest is the file. A read either
// refuses the bytes and leaves the reader as it was, or hands over exactly
// the records its count promised; what was read, written again as a current
// file, must read back the same.
#include "model/figure_file/own_figure_file.h"
#include "model/rdata.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

namespace {

// The records and texts of `from` written as a current file at its own
// scale and styles, the positions as they are (base point 0, 0).
bool Rewrite(const TMzukeiFileObj& from, QByteArray& out)
{
    TMzukeiFileObj w;
    for (const Rdata& r : from.Zu_Data)
        w.DataInput(r, 0, 0, from.Scale, from.SList, from.Mymoziretu);
    return w.Zukei_Bytes(out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const FigureFileLayout layout = data[0] == 0   ? FigureFileLayout::Current
                                    : data[0] == 1 ? FigureFileLayout::OldWide
                                                   : FigureFileLayout::OldAnsi;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1),
                               static_cast<qsizetype>(size - 1));

    TMzukeiFileObj f;
    if (!f.Zukei_OpenBytes(bytes, layout, TRRmoziretu2{})) {
        if (f.kazu != 0 || !f.Zu_Data.empty() || !f.SList.isEmpty() || f.Scale != 0)
            __builtin_trap();
        return 0;
    }
    if (f.kazu < 0 || f.Zu_Data.size() != static_cast<size_t>(f.kazu))
        __builtin_trap();
    // A file holds at most what its bytes can carry.
    const size_t recordSize = layout == FigureFileLayout::Current ? 104 : 51;
    if (f.Zu_Data.size() > bytes.size() / recordSize + 1)
        __builtin_trap();
    for (const QString& t : f.SList)
        if (t.size() > FigureFileMaxTextUnits)
            __builtin_trap();

    // Texts too many or too long for the words fail the rewrite; anything
    // else must read back, and the second and third generations agree on
    // every record byte, text and style size (the first may quiet signalling
    // NaNs on its way through the base point; font names are kept as a style
    // holds them, which bytes outside code page 932 do not survive whole).
    QByteArray gen2, gen3;
    if (!Rewrite(f, gen2))
        return 0;
    TMzukeiFileObj g, h;
    if (!g.Zukei_OpenBytes(gen2, FigureFileLayout::Current, TRRmoziretu2{}) ||
        g.Zu_Data.size() != f.Zu_Data.size() || !Rewrite(g, gen3) ||
        !h.Zukei_OpenBytes(gen3, FigureFileLayout::Current, TRRmoziretu2{}) ||
        h.Zu_Data.size() != g.Zu_Data.size() || h.SList != g.SList)
        __builtin_trap();
    for (size_t i = 0; i < g.Zu_Data.size(); ++i)
        if (!SameRecordBytes(g.Zu_Data[i], h.Zu_Data[i]))
            __builtin_trap();
    for (size_t i = 0; i < g.Mymoziretu.size(); ++i) {
        const Rmoziretu2& a = g.Mymoziretu[i];
        const Rmoziretu2& b = h.Mymoziretu[i];
        if (a.col != b.col || a.Pcol != b.Pcol || a.PBcol != b.PBcol || a.Haba != b.Haba ||
            a.takasa != b.takasa || a.Pitch != b.Pitch || a.Futosa != b.Futosa ||
            a.itaric != b.itaric)
            __builtin_trap();
    }
    return 0;
}
