// The piece writer: records laid out in place, images handed to a device a
// piece at a time, and counts patched after the records they count, on both
// sides of a piece's end.

#include "platform/piece_io.h"

#include <QBuffer>
#include <QByteArray>

#include <gtest/gtest.h>

#include <random>
#include <vector>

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

// Many pieces: records of random lengths, counts patched into pieces long
// written and into the one at hand, a record larger than a piece. The device
// gets the image the memory form builds.
TEST(PieceIo, ManyPiecesWithPatchesGiveTheImageOfTheMemoryForm)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        auto build = [seed](platform::PieceWriter& w) {
            std::mt19937 gen(seed);
            std::vector<uint64_t> counts;
            for (int i = 0; i < 60000; ++i) {
                if (i % 997 == 0) {
                    counts.push_back(w.position());
                    w.u32(0);
                }
                const size_t n = gen() % 300;
                platform::PieceCursor r(w, n + 8);
                r.u32(static_cast<uint32_t>(i));
                r.bytes(QByteArray(qsizetype(n), char('a' + i % 26)));
                r.done();
                if (i == 30000)
                    w.bytes(QByteArray(qsizetype(3 * Piece + 17), 'L'));
                if (i % 4999 == 0 && !counts.empty())
                    w.patchI32(counts[gen() % counts.size()], i);
            }
            for (size_t k = 0; k < counts.size(); k += 3)
                w.patchI32(counts[k], -int32_t(k));
        };
        platform::PieceWriter plain(nullptr);
        build(plain);
        const QByteArray expected = plain.take();
        ASSERT_GT(expected.size(), qsizetype(10 * Piece));

        QBuffer device;
        ASSERT_TRUE(device.open(QIODevice::ReadWrite));
        {
            platform::PieceWriter w(&device);
            build(w);
            ASSERT_TRUE(w.finish());
        }
        EXPECT_TRUE(device.data() == expected);
    }
}

namespace {

// A device that takes the first `room` bytes and refuses every write after.
class FullDevice : public QIODevice {
public:
    explicit FullDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 n) override
    {
        if (taken + n > room_)
            return -1;
        taken += n;
        return n;
    }

private:
    qint64 room_;
    qint64 taken = 0;
};

} // namespace

// A device that fills up in the middle of a save: the save says so at its
// end, whether the refused piece was the first, one in the middle or none.
TEST(PieceIo, AWriteTheDeviceRefusesFailsTheSave)
{
    for (qint64 room : {qint64(0), qint64(Piece), qint64(5 * Piece), qint64(40 * Piece)}) {
        SCOPED_TRACE(room);
        FullDevice device(room);
        platform::PieceWriter w(&device);
        const QByteArray record(1000, 'r');
        for (int i = 0; i < 20000; ++i)
            w.bytes(record);
        EXPECT_EQ(w.finish(), room >= qint64(20000 * 1000));
    }
}

} // namespace piece_io_test
