/*
 * Checks that ByteWriter and ByteReader agree on little-endian values, that a failed read leaves
 * the reader failed for later reads, and that length checks and patches respect the end of the
 * buffer.
 */
#include "platform/byte_io.h"

#include <gtest/gtest.h>

namespace byte_io_test {

using platform::ByteReader;
using platform::ByteWriter;

TEST(ByteIo, WritesLittleEndianAndReadsBack)
{
    ByteWriter w;
    w.u8(0xAB);
    w.i16(-2);
    w.u32(0x01020304);
    w.i64(-5);
    w.f64(1.5);
    w.f32(0.25f);
    const QByteArray b = w.data();
    ASSERT_EQ(b.size(), 1 + 2 + 4 + 8 + 8 + 4);
    // The u8 takes offset 0 and the i16 offsets 1 and 2, so the u32 fills offsets 3 to 6.
    EXPECT_EQ(static_cast<unsigned char>(b[3]), 0x04) << "least significant byte first";
    EXPECT_EQ(static_cast<unsigned char>(b[6]), 0x01);

    ByteReader r(b);
    EXPECT_EQ(r.u8(), 0xAB);
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.u32(), 0x01020304u);
    EXPECT_EQ(r.i64(), -5);
    EXPECT_EQ(r.f64(), 1.5);
    EXPECT_EQ(r.f32(), 0.25f);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
}

TEST(ByteIo, ShortReadFailsAndStaysFailed)
{
    const char data[] = {1, 2, 3};
    ByteReader r(data, sizeof data);
    uint32_t v = 77;
    EXPECT_FALSE(r.u32(v));
    EXPECT_EQ(v, 77u) << "a failed read leaves its output alone";
    EXPECT_FALSE(r.ok());
    uint8_t b = 9;
    EXPECT_FALSE(r.u8(b)) << "later reads fail too, though a byte is there";
    EXPECT_EQ(b, 9);
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(ByteIo, HugeLengthsNeverOverflowTheBoundsCheck)
{
    const char data[8] = {};
    ByteReader r(data, sizeof data);
    r.skip(4);
    // 4 + (SIZE_MAX - 2) wraps to 1, which a plain comparison of pos + n with the size 8 would
    // accept.
    EXPECT_FALSE(r.need(SIZE_MAX - 2)) << "pos + n would wrap";
    ByteReader r2(data, sizeof data);
    EXPECT_TRUE(r2.take(0).isEmpty());
    EXPECT_TRUE(r2.ok());
    // Both takes return an empty array, so ok() is what tells a failure from a length of zero.
    EXPECT_TRUE(r2.take(9).isEmpty());
    EXPECT_FALSE(r2.ok());
    ByteReader r3(data, sizeof data);
    EXPECT_FALSE(r3.seek(9));
}

TEST(ByteIo, PatchRewritesACount)
{
    ByteWriter w;
    w.u32(0);
    w.u8(1);
    w.patchU32(0, 3);
    ByteReader r(w.data());
    EXPECT_EQ(r.u32(), 3u);
    // The buffer holds 5 bytes, and four bytes from offset 2 would need 6.
    EXPECT_THROW(w.patchU32(2, 1), std::out_of_range);
}

} // namespace byte_io_test
