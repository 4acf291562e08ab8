/*
 * Checks that the 104-byte image of a record equals the record's own bytes in memory and that
 * reading it back restores them. Records from the store fixtures go through a ByteWriter, are
 * compared with a raw copy of the struct, and return through a ByteReader. The other tests pin
 * single offsets, cut the input short and confirm the zero state of a new record.
 */
#include "model/rdata.h"
#include "platform/byte_io.h"
#include "store_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>

namespace rdata_image_test {

using namespace storetest;

namespace {

// The record's own bytes (little-endian host): the image must equal them.
QByteArray MemoryBytes(const Rdata& r)
{
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof(Rdata));
}

} // namespace

TEST(RdataImage, EveryKindWritesItsFieldsAtTheirOffsetsAndReadsBackEveryByte)
{
    Tdrawinp st;
    Rdata text = Text(st, QStringLiteral("x"));
    text.kakudo = 30;
    text.Bs = 5;
    text.no = 60;
    text.y_t = YtVertical;
    text.f_no = 9;
    Rdata tri;
    tri.ztyp = Drsankaku;
    tri.px1 = 1;
    tri.pz3 = 9;
    tri.pdmy1 = 10;
    tri.psolid = 1;
    tri.pdflg2 = 7;
    Rdata odd = Line(1, 2, 3, 4);
    odd.ztyp = static_cast<ZuDrawType>(200);
    Rdata line = Line(1, 2, 3, 4, 5, 6);
    line.sflg2 = Sflg2Generated;
    line.sflg10 = 0x1234;
    line.sflg11 = 3;
    for (Rdata r : {line, Circle(1, 2, 3), text, Point(4, 5), tri, odd}) {
        // FillPadding picks the fields to fill by ztyp, so the kind must already be set; the loop
        // variable is a copy, which leaves the source records unchanged.
        FillPadding(r, 0xC3);
        r.UndoTyp = BDcopy;
        r.flg = FlgWasMarked;
        r.Pflg = 20;
        platform::ByteWriter w;
        model::WriteRdataImage(w, r);
        ASSERT_EQ(w.size(), 104u);
        EXPECT_EQ(w.data(), MemoryBytes(r)) << int(r.ztyp);

        platform::ByteReader rd(w.data());
        Rdata back;
        ASSERT_TRUE(model::ReadRdataImage(rd, back));
        EXPECT_TRUE(SameRecordBytes(back, r)) << int(r.ztyp);
        EXPECT_TRUE(rd.atEnd());
    }
}

TEST(RdataImage, KnownOffsetsInTheImage)
{
    Rdata r = Line(0, 0, 0, 0);
    r.sflg2 = 0x9000;
    platform::ByteWriter w;
    model::WriteRdataImage(w, r);
    const QByteArray b = w.data();
    // 0x9000 is stored low byte first: 0x00 at offset 82 and 0x90 at 83.
    EXPECT_EQ(uint8_t(b[82]), 0x00);
    EXPECT_EQ(uint8_t(b[83]), 0x90);

    Rdata t;
    t.ztyp = DrMozi;
    t.s = 0x01020304;
    t.no = 42;
    platform::ByteWriter w2;
    model::WriteRdataImage(w2, t);
    EXPECT_EQ(w2.data().mid(84, 4), QByteArray("\x04\x03\x02\x01", 4));
    EXPECT_EQ(uint8_t(w2.data()[92]), 42);
}

TEST(RdataImage, ShortInputFailsAndLeavesTheRecordAlone)
{
    Rdata r = Circle(1, 2, 3);
    platform::ByteWriter w;
    model::WriteRdataImage(w, r);
    // One byte less than the full 104.
    const QByteArray shortImage = w.data().left(103);
    platform::ByteReader rd(shortImage);
    // A point, unlike the circle in the image, so even a partial read would alter it visibly.
    Rdata out = Point(7, 7);
    const Rdata before = out;
    EXPECT_FALSE(model::ReadRdataImage(rd, out));
    EXPECT_TRUE(SameRecordBytes(out, before));
}

TEST(RdataImage, NewRecordsAreAllZero)
{
    Rdata r;
    unsigned char zero[104] = {};
    EXPECT_EQ(std::memcmp(&r, zero, 104), 0);
}

} // namespace rdata_image_test
