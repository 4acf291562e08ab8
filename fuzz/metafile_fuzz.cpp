// Placed metafiles come from any file the user points at: the player must
// survive every byte sequence, draw only inside its rectangle, and draw
// nothing when it refuses the bytes.
//
// The first byte chooses what the rest is: a whole file, or the records
// behind a sound placeable header or a sound enhanced header, so the
// fuzzer spends its time in the records rather than finding the headers.
#include "platform/byte_io.h"
#include "platform/gdi_canvas.h"
#include "platform/metafile_player.h"

#include "gui_app.h"

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray PlaceableHeader()
{
    platform::ByteWriter w;
    w.u32(0x9AC6CDD7u);
    w.u16(0);
    for (int v : {0, 0, 1000, 1000, 1000, 0, 0})
        w.i16(std::int16_t(v));
    w.u16(0); // checksum: not checked by the player
    for (int v : {1, 9, 0x0300, 0, 0, 16, 0, 0, 0})
        w.u16(std::uint16_t(v));
    return w.take();
}

QByteArray EnhancedHeader()
{
    platform::ByteWriter w;
    w.u32(1);
    w.u32(88);
    for (int v : {0, 0, 999, 999, 0, 0, 10000, 10000})
        w.i32(v);
    w.u32(0x464D4520u);
    w.u32(0x10000);
    w.u32(0);
    w.u32(0);
    w.u16(16);
    w.u16(0);
    for (int v : {0, 0, 0, 1000, 1000, 100, 100})
        w.i32(v);
    return w.take();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::GuiApp();
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    QByteArray bytes;
    switch (data[0] % 3) {
    case 0: bytes = rest; break;
    case 1: bytes = PlaceableHeader() + rest; break;
    default: bytes = EnhancedHeader() + rest; break;
    }
    const bool mirrored = data[0] & 0x80;

    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        platform::GdiCanvas canvas(&image);
        const bool played = mirrored ? platform::PlayMetafile(canvas, bytes, 40, 40, 8, 8)
                                     : platform::PlayMetafile(canvas, bytes, 8, 8, 40, 40);
        canvas.end();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool inside = x >= 8 && x < 40 && y >= 8 && y < 40;
                if ((!played || !inside) && image.pixel(x, y) != 0xFFFFFFFFu)
                    __builtin_trap();
            }
    }
    return 0;
}
