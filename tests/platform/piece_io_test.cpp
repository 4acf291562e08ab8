// The piece writer: records laid out in place, images handed to a device a
// piece at a time, and counts patched after the records they count, on both
// sides of a piece's end.

#include "platform/piece_io.h"

#include <QBuffer>
#include <QByteArray>

#include <gtest/gtest.h>

namespace piece_io_test {

namespace {

constexpr size_t Piece = size_t(1) << 20;

// A record of every field kind, through `w`'s own fields or a cursor.
template <class W>
void Fields(W& w)
{
    w.u8(0xAB);
    w.i16(-2);
    w.u32(0x01020304);
    w.f64(1.5);
    w.f32(0.25f);
    w.bytes(QByteArrayView("name"));
}

} // namespace

// Filler up to a few bytes short of the first piece's end, then records laid
// out through a cursor, a count patched into the first piece and one into the
// piece at hand: the device gets the bytes of the same image built field by
// field in memory.
TEST(PieceIo, RecordsInPlaceAndPatchesAcrossAPiecesEnd)
{
    for (size_t shortOfEnd : {size_t(0), size_t(3), size_t(23)}) {
        SCOPED_TRACE(shortOfEnd);
        const QByteArray filler(qsizetype(Piece - shortOfEnd), 'f');

        platform::PieceWriter plain(nullptr);
        plain.u32(0);
        plain.bytes(filler);
        for (int i = 0; i < 3; ++i)
            Fields(plain);
        const uint64_t late = plain.position();
        plain.u32(0);
        plain.patchI32(0, 3);
        plain.patchI32(late, -7);
        const QByteArray expected = plain.take();

        QBuffer device;
        ASSERT_TRUE(device.open(QIODevice::ReadWrite));
        platform::PieceWriter w(&device);
        w.u32(0);
        w.bytes(filler);
        for (int i = 0; i < 3; ++i) {
            platform::PieceCursor r(w, 1 + 2 + 4 + 8 + 4 + 4);
            Fields(r);
            r.done();
        }
        ASSERT_EQ(w.position(), late);
        w.u32(0);
        w.patchI32(0, 3);     // handed to the device already
        w.patchI32(late, -7); // still in the buffer
        ASSERT_TRUE(w.finish());
        EXPECT_TRUE(device.data() == expected) << device.data().size() << " against " << expected.size();
    }
}

} // namespace piece_io_test
