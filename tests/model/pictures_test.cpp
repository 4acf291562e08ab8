/*
 * Loads, releases and reorders the picture slots of a Tdrawinp, using image files that the tests
 * write into a temporary directory. The fixture's helpers make a file and return its path, add()
 * hands it to the store, and the test then reads the slot in MyBitMapData, the counter BitMap_Ban
 * and the layer counts in Kazu_Data. BitMap_Ban is one past the last slot in use, not a number of
 * pictures, so a gap left by a release still counts. A picture is turned down in two ways: a false
 * result for an unknown extension or a full store, an exception for an unreadable file or an index
 * outside the tables.
 */
#include "model/tdrawinp.h"
#include "platform/byte_io.h"
#include "platform/message_box.h"
#include "support/metafile_samples.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace pictures_test {

namespace {

class PictureTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the directory starts empty and is deleted
    // with its files when the test ends; names may repeat between tests.
    QTemporaryDir dir;

    // Builds the name without creating a file; the missing.gif case relies on that.
    QString path(const QString& name) const { return dir.filePath(name); }

    // A picture of w x h pixels: white on the left half, red on the right.
    QString image(const QString& name, int w, int h, const char* format,
                  QImage::Format fmt = QImage::Format_RGB32)
    {
        QImage img(w, h, fmt);
        img.fill(Qt::white);
        for (int y = 0; y < h; ++y)
            for (int x = w / 2; x < w; ++x)
                img.setPixel(x, y, qRgb(255, 0, 0));
        const QString p = path(name);
        // Quality 100 keeps the JPEG colours near pure white and red, which the transparency
        // checks need. A failed save is reported, but the path is still returned.
        EXPECT_TRUE(img.save(p, format, 100)) << name.toStdString();
        return p;
    }

    QString bytesFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The data reaches the disk when f closes on leaving this function, so callers must open
        // the file by its path only afterwards.
        return path(name);
    }

    // The argument order differs from BitMapdata_add: hiritu and jpg come before the second
    // corner, group and layer, because tests vary them more often. The first corner is fixed at
    // (0, 0), and exceptions from the store pass through to the test.
    static bool add(Tdrawinp& st, const QString& file, uint8_t hiritu = 0, bool jpg = false,
                    double x2 = 50, double y2 = 50, uint8_t g = 0, uint8_t l = 0)
    {
        return st.BitMapdata_add(0, 0, x2, y2, g, l, file, hiritu, jpg);
    }
};

// Builds a metafile whose box runs from (0, 0) to (right, bottom), with inch logical units to the
// inch. An inch of 0 still gets a correct checksum, so such a file can be refused for its scale
// alone.
QByteArray PlaceableWmf(int16_t right, int16_t bottom, uint16_t inch)
{
    platform::ByteWriter w;
    w.u32(0x9AC6CDD7u);
    w.u16(0);
    w.i16(0);
    w.i16(0);
    w.i16(right);
    w.i16(bottom);
    w.u16(inch);
    w.u32(0);
    QByteArray head = w.data();
    // The checksum is the XOR of the ten 16-bit words before it: 4 + 2 + 8 + 2 + 4 = 20 bytes so
    // far. Each word is put together low byte first, and the byte casts stop a negative char from
    // spreading its sign into the high half.
    uint16_t sum = 0;
    for (int k = 0; k < 10; ++k)
        sum ^= uint16_t(uint8_t(head[2 * k]) | (uint8_t(head[2 * k + 1]) << 8));
    w.u16(sum);
    // The standard 18-byte metafile header and the end record.
    w.u16(1);
    // Sizes here are in 16-bit words: 9 for this header. The 12 below is the whole metafile, 9
    // plus the 3 words of the end record, which is also the largest record.
    w.u16(9);
    w.u16(0x300);
    w.u32(12);
    w.u16(0);
    w.u32(3);
    w.u16(0);
    w.u32(3);
    w.u16(0);
    return w.take();
}

// Writes a header record and nothing after it, which is enough for the store to take the picture
// and work out its size. The frame is in hundredths of a millimetre.
QByteArray EnhancedMetafile(int32_t frameRight, int32_t frameBottom)
{
    platform::ByteWriter w;
    w.u32(1);  // EMR_HEADER
    w.u32(88); // its size
    for (int k = 0; k < 4; ++k)
        w.i32(0); // bounds
    w.i32(0);
    w.i32(0);
    w.i32(frameRight);
    w.i32(frameBottom);
    w.u32(0x464D4520u); // " EMF"
    // 4 + 4 + 16 + 16 + 4 = 44 bytes are written by now; the zeros fill the record up to the 88 it
    // declares.
    w.zeros(88 - 44);
    return w.take();
}

const unsigned char kGif1x1[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                 0x00, 0x00, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04,
                                 0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01,
                                 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};

// Counts how many of a slot's six image holders are filled: 1 for a loaded picture, whichever kind
// it is, and 0 after a release. A 2 would mean that a conversion left its source image behind.
int HeldImages(const RBitMapData& s)
{
    return int(!s.MyBitMap.isNull()) + int(!s.MyJpg.isNull()) + int(bool(s.MyMeta)) +
           int(!s.MyPNG.isNull()) + int(!s.MyGif.isNull()) + int(!s.MyTif.isNull());
}

} // namespace

TEST_F(PictureTest, FittingTheRectangleToTheImage)
{
    const QString wide = image("wide.png", 200, 100, "PNG");
    const QString tall = image("tall.png", 100, 200, "PNG");
    struct Case {
        QString file;
        uint8_t hiritu;
        double x1, y1, x2, y2;   // given
        double ex2, ey2;         // expected second corner
    };
    // With hiritu 1 the rectangle shrinks along one side to the image's ratio: 200 x 100 in 50 x
    // 50 keeps the width and gets 50 / 2 = 25 high, 100 x 200 keeps the height and gets 25 wide.
    // In the last case the second corner lies below and left of the first: x2 stays 0, but the
    // height of 10 / 2 = 5 is added to y1, giving 15 and not 5.
    const Case cases[] = {
        {wide, 1, 0, 0, 50, 50, 50, 25},
        {tall, 1, 0, 0, 50, 50, 25, 50},
        {wide, 0, 0, 0, 50, 50, 50, 50},
        {tall, 0, 0, 0, 50, 50, 50, 50},
        {wide, 1, 10, 10, 0, 0, 0, 15},
    };
    for (const Case& c : cases) {
        Tdrawinp st;
        ASSERT_TRUE(st.BitMapdata_add(c.x1, c.y1, c.x2, c.y2, 0, 0, c.file, c.hiritu, false));
        const RBitMapData& s = st.MyBitMapData[0];
        EXPECT_EQ(s.x1, c.x1);
        EXPECT_EQ(s.y1, c.y1);
        EXPECT_EQ(s.x2, c.ex2);
        EXPECT_EQ(s.y2, c.ey2);
        EXPECT_EQ(s.imageNo, PicturePng);
        EXPECT_EQ(s.FileName, c.file);
        EXPECT_EQ(st.BitMap_Ban, 1);
    }
    Tdrawinp st;
    add(st, wide);
    // The ratio is width over height, 200 / 100, and is stored even though hiritu was 0 and the
    // rectangle was left alone.
    EXPECT_EQ(st.MyBitMapData[0].Hi_ritu, 2.0);
}

TEST_F(PictureTest, KindFollowsTheExtensionInAnyCase)
{
    const QString jpg = image("photo.JPG", 8, 8, "JPEG");
    const QString txt = bytesFile("notes.txt", "hello");
    platform::MessageBoxRecorder rec;
    Tdrawinp st;
    // An unknown extension is no error: the call returns false, shows no message and uses no slot,
    // so the JPEG added next lands in slot 0.
    EXPECT_FALSE(add(st, txt));
    EXPECT_EQ(st.BitMap_Ban, 0);
    EXPECT_EQ(st.MyBitMapData[0].imageNo, PictureNone);
    EXPECT_TRUE(rec.boxes().empty());
    EXPECT_TRUE(add(st, jpg));
    EXPECT_EQ(st.MyBitMapData[0].imageNo, PictureJpeg);

    EXPECT_EQ(model::PictureKindForFile("a.bmp", false), PictureBmp);
    EXPECT_EQ(model::PictureKindForFile("a.WMF", false), PictureMeta);
    EXPECT_EQ(model::PictureKindForFile("a.emf", false), PictureMeta);
    EXPECT_EQ(model::PictureKindForFile("a.Gif", false), PictureGif);
    EXPECT_EQ(model::PictureKindForFile("a.tiff", false), PictureTiff);
    // The flag changes the kind of a JPEG but not of a TIFF.
    EXPECT_EQ(model::PictureKindForFile("a.tif", true), PictureTiff);
    EXPECT_EQ(model::PictureKindForFile("a.jpeg", true), PictureJpegBitmap);
    EXPECT_EQ(model::PictureKindForFile("a.jpeg", false), PictureJpeg);
    EXPECT_EQ(model::PictureKindForFile("noext", false), PictureNone);
    // The extension is looked for in the file name alone; a dot in a directory name does not
    // count.
    EXPECT_EQ(model::PictureKindForFile("dir.png/file", false), PictureNone);
    EXPECT_EQ(model::PictureKindForFile("a.png.txt", false), PictureNone);
}

TEST_F(PictureTest, JpegHeldAsJpegOrConvertedToABitmap)
{
    const QString jpg = image("photo.jpg", 32, 16, "JPEG");
    Tdrawinp st;
    // With the flag set, the JPEG is decoded into MyBitMap at 32 bits; without it, further down,
    // it stays in MyJpg at 24 bits. The kind tells which of the two holders to read.
    ASSERT_TRUE(add(st, jpg, 0, true));
    const RBitMapData& a = st.MyBitMapData[0];
    EXPECT_EQ(a.imageNo, PictureJpegBitmap);
    EXPECT_FALSE(a.MyBitMap.isNull());
    EXPECT_EQ(HeldImages(a), 1);
    EXPECT_EQ(a.MyBitMap.depth(), 32);

    ASSERT_TRUE(add(st, jpg, 0, false));
    const RBitMapData& b = st.MyBitMapData[1];
    EXPECT_EQ(b.imageNo, PictureJpeg);
    EXPECT_FALSE(b.MyJpg.isNull());
    EXPECT_EQ(HeldImages(b), 1);
    EXPECT_EQ(b.MyJpg.depth(), 24);
    EXPECT_EQ(b.MyJpg.size(), QSize(32, 16));
}

TEST_F(PictureTest, GreyJpegDecodesToRgb)
{
    QImage grey(6, 4, QImage::Format_Grayscale8);
    grey.fill(200);
    ASSERT_TRUE(grey.save(path("grey.jpg"), "JPEG", 100));
    QFile f(path("grey.jpg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A JPEG with a single grey channel must still come out with three equal ones at 24 bits. JPEG
    // is lossy, hence the tolerance of 2 around 200, while the channels must match one another
    // exactly.
    const QImage img = model::DecodeJpeg24(f.readAll());
    ASSERT_EQ(img.size(), QSize(6, 4));
    EXPECT_EQ(img.depth(), 24);
    const QRgb p = img.pixel(2, 2);
    EXPECT_NEAR(qRed(p), 200, 2);
    EXPECT_EQ(qRed(p), qGreen(p));
    EXPECT_EQ(qGreen(p), qBlue(p));
}

TEST_F(PictureTest, WhiteIsTransparentInTheStoresBitmaps)
{
    const QString bmp = image("a.bmp", 16, 8, "BMP");
    // At 32 pixels wide the red starts at x = 16, on an edge of JPEG's 8-pixel blocks, so it does
    // not smear into the white pixel tested at (1, 1).
    const QString jpg = image("a.jpg", 32, 16, "JPEG");
    const QString tif = image("a.tif", 16, 8, "TIFF", QImage::Format_ARGB32);
    const QString png = image("a.png", 16, 8, "PNG");
    Tdrawinp st;
    ASSERT_TRUE(add(st, bmp));
    ASSERT_TRUE(add(st, jpg, 0, true));
    ASSERT_TRUE(add(st, tif));
    ASSERT_TRUE(add(st, png));
    // Slots follow the order of the calls above: 0 the BMP, 1 the converted JPEG, 2 the TIFF. The
    // PNG in slot 3 is checked apart.
    for (int slot : {0, 1, 2}) {
        const RBitMapData& s = st.MyBitMapData[slot];
        ASSERT_EQ(s.MyBitMap.depth(), 32) << slot;
        EXPECT_TRUE(s.MyBitMap.hasAlphaChannel()) << slot;
        EXPECT_EQ(qAlpha(s.MyBitMap.pixel(1, 1)), 0) << slot;
        // Two pixels from the right edge is inside the red half at either width, 14 of 16 or 30 of
        // 32.
        const QRgb red = s.MyBitMap.pixel(s.MyBitMap.width() - 2, 1);
        EXPECT_EQ(qAlpha(red), 255) << slot;
        EXPECT_GT(qRed(red), 200) << slot;
    }
    EXPECT_EQ(st.MyBitMapData[0].imageNo, PictureBmp);
    EXPECT_EQ(st.MyBitMapData[2].imageNo, PictureTiff);
    // A TIFF keeps its own kind but its pixels are in MyBitMap; code that goes by the kind and
    // reads MyTif would find no image.
    EXPECT_TRUE(st.MyBitMapData[2].MyTif.isNull());
    // Kinds the store does not convert keep their white.
    EXPECT_EQ(qAlpha(st.MyBitMapData[3].MyPNG.pixel(1, 1)), 255);
}

TEST_F(PictureTest, ATiffKeepsItsOwnAlpha)
{
    // A new QImage has undefined contents, so each of the four pixels is set. White turns
    // transparent whatever alpha it had, 255 or 40, while the blue and green keep theirs, 128 and
    // 255.
    QImage img(4, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(255, 255, 255, 255));
    img.setPixel(1, 0, qRgba(0, 0, 255, 128));
    img.setPixel(2, 0, qRgba(0, 255, 0, 255));
    img.setPixel(3, 0, qRgba(255, 255, 255, 40));
    ASSERT_TRUE(img.save(path("alpha.tiff"), "TIFF"));
    Tdrawinp st;
    ASSERT_TRUE(add(st, path("alpha.tiff")));
    const QImage& b = st.MyBitMapData[0].MyBitMap;
    EXPECT_EQ(qAlpha(b.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(b.pixel(1, 0)), 128);
    EXPECT_EQ(qAlpha(b.pixel(2, 0)), 255);
    EXPECT_EQ(qAlpha(b.pixel(3, 0)), 0);
}

TEST_F(PictureTest, GifAndMetafiles)
{
    // The length has to be passed: the table holds zero bytes, and a QByteArray made from the
    // pointer alone would end at the first.
    const QString gif = bytesFile("dot.gif", QByteArray(reinterpret_cast<const char*>(kGif1x1),
                                                        sizeof kGif1x1));
    const QString wmf = bytesFile("a.wmf", PlaceableWmf(2000, 1000, 1000));
    const QString emf = bytesFile("a.emf", EnhancedMetafile(2540, 5080));
    Tdrawinp st;
    ASSERT_TRUE(add(st, gif, 1));
    EXPECT_EQ(st.MyBitMapData[0].imageNo, PictureGif);
    EXPECT_EQ(st.MyBitMapData[0].MyGif.size(), QSize(1, 1));

    ASSERT_TRUE(add(st, wmf, 1));
    const RBitMapData& w = st.MyBitMapData[1];
    EXPECT_EQ(w.imageNo, PictureMeta);
    ASSERT_TRUE(w.MyMeta);
    EXPECT_FALSE(w.MyMeta->enhanced());
    // 2000 units at 1000 to the inch are 2 inches, 192 pixels at 96 to the inch; the height of
    // 1000 gives 96. The ratio of 2 then cuts the 50 x 50 rectangle to a height of 25.
    EXPECT_EQ(w.MyMeta->width(), 192);
    EXPECT_EQ(w.MyMeta->height(), 96);
    EXPECT_EQ(w.y2, 25);

    ASSERT_TRUE(add(st, emf, 1));
    const RBitMapData& e = st.MyBitMapData[2];
    ASSERT_TRUE(e.MyMeta);
    EXPECT_TRUE(e.MyMeta->enhanced());
    // The frame of 2540 hundredths of a millimetre is one inch, 96 pixels, and 5080 is two. The
    // ratio is 0.5, so here the width shrinks to 25.
    EXPECT_EQ(e.MyMeta->width(), 96);
    EXPECT_EQ(e.MyMeta->height(), 192);
    EXPECT_EQ(e.x2, 25);

    // Without a placeable header the window its records set up is the
    // frame, a logical unit to the pixel.
    ASSERT_TRUE(add(st, bytesFile("plain.wmf", metafiletest::PlainRectangleAndLineWmf()), 1));
    const RBitMapData& p = st.MyBitMapData[3];
    EXPECT_EQ(p.imageNo, PictureMeta);
    ASSERT_TRUE(p.MyMeta);
    EXPECT_FALSE(p.MyMeta->enhanced());
    EXPECT_EQ(p.MyMeta->width(), 1000);
    EXPECT_EQ(p.MyMeta->height(), 500);
    EXPECT_EQ(p.Hi_ritu, 2);
    EXPECT_EQ(p.y2, 25);
}

TEST_F(PictureTest, AFileThatCannotBeReadChangesNothing)
{
    const QString png = image("ok.png", 4, 4, "PNG");
    // Several cases break one thing each: an inch of 0 leaves no scale to size the picture by, and
    // writing 0x0B at byte 6 alters the box after the checksum was made, with the key at the start
    // still right.
    const QString bad[] = {
        bytesFile("bad.png", "not a picture"),
        bytesFile("bad.jpg", "\xFF\xD8\xFF\xE0 truncated"),
        bytesFile("bad.wmf", PlaceableWmf(10, 10, 0)),
        bytesFile("badsum.wmf", PlaceableWmf(10, 10, 1000).replace(6, 1, "\x0B")),
        // A plain Windows metafile that sets up no window has no frame.
        bytesFile("nowindow.wmf", metafiletest::WindowsMetafile(
                                      metafiletest::RectangleAndLineRecords(false), 2)),
        bytesFile("bad.emf", QByteArray(40, '\0')),
        bytesFile("bad.bmp", QByteArray()),
        path("missing.gif"),
    };
    Tdrawinp st;
    // A good picture goes first, so that a failure has something to disturb: the counter and the
    // layer count must both stay at 1 and slot 1 must stay free.
    add(st, png, 0, false, 50, 50, 3, 5);
    for (const QString& f : bad) {
        // The flag picks how a JPEG is held, so both ways of loading are tried; the other kinds
        // must fail alike under either value.
        for (bool jpg : {false, true}) {
            EXPECT_THROW(add(st, f, 0, jpg, 50, 50, 3, 5), PictureLoadError) << f.toStdString();
            EXPECT_EQ(st.BitMap_Ban, 1);
            EXPECT_EQ(st.MyBitMapData[1].imageNo, PictureNone);
            EXPECT_TRUE(st.MyBitMapData[1].FileName.isEmpty());
            EXPECT_EQ(st.Kazu_Data[3][5][0], 1);
        }
    }
    // A truncated JPEG decodes to nothing instead of reading past its end.
    QFile f(image("full.jpg", 64, 64, "JPEG"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray full = f.readAll();
    for (int cut : {2, 20, 200, int(full.size()) - 10})
        model::DecodeJpeg24(full.left(cut)); // must not crash
}

// A few bytes of header may declare a picture of 65535 x 65535 whose scans
// the decoder would buffer whole: such files are refused before anything is
// allocated for them (these two once asked for 3 and 12 GB).
TEST_F(PictureTest, AJpegDeclaringMorePixelsThanAPictureMayHoldIsRefusedUndecoded)
{
    const char* const declaredHuge[] = {
        "/9gAAP/bAEMAEAv/////////AQAd/QEAAHoyAAA/ACM/ACMdMyUoOv84/////////ydXX2JnaJxjY2NjY2NjY2NjY2"
        "NjY2NjY2P/wAARCP4dQCADASIAAhEBAxEAIAMBIgACEQEDEQD/2gAIAQER",
        "/9j/2wBDABALDA4MChAODQ4S/xATGCgaFmQYMAQAIyUdKDozPTczOClANzhDY2NjEEpGSUYAAQFjY2NjY2NjY21jY2"
        "P9CQAnY2Nj/8AAEQj6AP4gAwEiAAIRAQERAP/aAAgBAQA=",
    };
    for (const char* b64 : declaredHuge) {
        const QByteArray bytes = QByteArray::fromBase64(b64);
        // Guards the sample itself: a damaged literal could decode to a few bytes, which would be
        // refused for being short and prove nothing.
        ASSERT_GT(bytes.size(), 100);
        QElapsedTimer t;
        t.start();
        EXPECT_TRUE(model::DecodeJpeg24(bytes).isNull());
        EXPECT_LT(t.elapsed(), 2000) << "refused at the header, not after decoding";
    }
}

TEST_F(PictureTest, PictureOutsideTheLayerTablesIsRefused)
{
    const QString png = image("ok.png", 4, 4, "PNG");
    Tdrawinp st;
    // Group and layer run from 0 to 15, so 16 is the first value outside. The file is a good one,
    // and the refusal must leave no slot taken.
    EXPECT_THROW(add(st, png, 0, false, 50, 50, 16, 0), RangeError);
    EXPECT_THROW(add(st, png, 0, false, 50, 50, 0, 16), RangeError);
    EXPECT_EQ(st.BitMap_Ban, 0);
}

TEST_F(PictureTest, ReleasingSlotsKeepsTheOthersAndTheCounter)
{
    const QString png = image("p.png", 4, 4, "PNG");
    Tdrawinp st;
    for (int k = 0; k < 3; ++k)
        add(st, png);
    st.BitMapdata_BubunDel(1);
    // Slot 2 is still in use, so the counter stays at 3. The next picture goes to slot 3, where
    // the counter points, and not into the gap at slot 1.
    EXPECT_EQ(st.BitMap_Ban, 3);
    EXPECT_EQ(st.MyBitMapData[0].imageNo, PicturePng);
    EXPECT_EQ(st.MyBitMapData[1].imageNo, PictureNone);
    EXPECT_TRUE(st.MyBitMapData[1].FileName.isEmpty());
    EXPECT_EQ(HeldImages(st.MyBitMapData[1]), 0);
    EXPECT_EQ(st.MyBitMapData[2].imageNo, PicturePng);
    add(st, png);
    EXPECT_EQ(st.MyBitMapData[3].imageNo, PicturePng);
    EXPECT_EQ(st.BitMap_Ban, 4);

    st.BitMapdata_BubunDel(0);
    st.BitMapdata_BubunDel(2);
    EXPECT_EQ(st.BitMap_Ban, 4);
    // Slots 0 to 2 are free by now, so releasing slot 3 drops the counter from 4 straight to 0,
    // past the whole run of free slots.
    st.BitMapdata_BubunDel(3);
    EXPECT_EQ(st.BitMap_Ban, 0);
    EXPECT_EQ(st.Kazu_Data[0][0][0], 0);

    EXPECT_THROW(st.BitMapdata_BubunDel(40), RangeError);
    EXPECT_THROW(st.BitMapdata_BubunDel(-1), RangeError);
}

TEST_F(PictureTest, ReleasingAFreeSlotTakesNoCountBack)
{
    const QString png = image("p.png", 4, 4, "PNG");
    Tdrawinp st;
    // Figures and pictures share the counts. The figure puts a 1 in group 0, layer 0, which would
    // fall to 0 if releasing the free slot 7 took a count back there.
    st.data_add(Rdata{});
    add(st, png, 0, false, 50, 50, 2, 2);
    st.BitMapdata_BubunDel(7);
    EXPECT_EQ(st.Kazu_Data[0][0][0], 1);
    EXPECT_EQ(st.Kazu_Data[2][2][0], 1);
    EXPECT_EQ(st.BitMap_Ban, 1);
}

TEST_F(PictureTest, FrontAndBack)
{
    const QString a = image("a.png", 4, 4, "PNG");
    const QString b = image("b.png", 4, 4, "PNG");
    const QString c = image("c.png", 4, 4, "PNG");
    auto names = [](const Tdrawinp& st) {
        QStringList n;
        for (int k = 0; k < st.BitMap_Ban; ++k)
            n << QFileInfo(st.MyBitMapData[k].FileName).baseName();
        return n;
    };
    Tdrawinp st;
    // Corners unlike the default ones show that the rectangle travels with its picture when the
    // slots are reordered.
    st.BitMapdata_add(1, 2, 3, 4, 0, 0, a, 0, false);
    add(st, b);
    add(st, c);
    // A second argument of 0 moves the slot to the end of the list; 1, as used on st2, moves it to
    // the start. The others keep their order.
    st.BitMapdata_ZenHan(0, 0, 0, false);
    EXPECT_EQ(names(st), (QStringList{"b", "c", "a"}));
    EXPECT_EQ(st.MyBitMapData[2].x1, 1);
    EXPECT_EQ(st.MyBitMapData[2].y2, 4);

    Tdrawinp st2;
    add(st2, a);
    add(st2, b);
    add(st2, c);
    st2.BitMapdata_ZenHan(2, 1, 0, false);
    EXPECT_EQ(names(st2), (QStringList{"c", "a", "b"}));
    // Moving a picture must not count it again: three before, three after.
    EXPECT_EQ(st2.Kazu_Data[0][0][0], 3);
}

TEST_F(PictureTest, ReorderingClosesTheGaps)
{
    const QString p = image("p.png", 4, 4, "PNG");
    Tdrawinp st;
    for (int k = 0; k < 4; ++k)
        add(st, p);
    st.BitMapdata_BubunDel(1);
    // The move also packs the slots: the pictures from 0, 2 and 3 end up in 0 to 2 and the counter
    // drops from 4 to 3.
    st.BitMapdata_ZenHan(1, 0, 0, false); // a free slot contributes nothing
    EXPECT_EQ(st.BitMap_Ban, 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(st.MyBitMapData[k].imageNo, PicturePng);
    EXPECT_EQ(st.MyBitMapData[3].imageNo, PictureNone);
    EXPECT_THROW(st.BitMapdata_ZenHan(40, 0, 0, false), RangeError);
}

TEST_F(PictureTest, ReorderingLosesNoPictureWhoseFileIsGone)
{
    const QString a = image("a.png", 4, 4, "PNG");
    const QString b = image("b.png", 8, 4, "PNG");
    Tdrawinp st;
    add(st, a);
    add(st, b);
    // With the file gone, reordering can succeed only by carrying the loaded image along, not by
    // reading it again. The widths of 8 and 4 tell the two images apart.
    ASSERT_TRUE(QFile::remove(b));
    st.BitMapdata_ZenHan(1, 1, 0, false);
    ASSERT_EQ(st.BitMap_Ban, 2);
    EXPECT_EQ(st.MyBitMapData[0].FileName, b);
    EXPECT_EQ(st.MyBitMapData[0].MyPNG.size(), QSize(8, 4));
    EXPECT_EQ(st.MyBitMapData[1].FileName, a);
    EXPECT_EQ(st.Kazu_Data[0][0][0], 2);
}

TEST_F(PictureTest, TheFortyFirstPictureIsRefusedWithAMessage)
{
    const QString p = image("p.png", 4, 4, "PNG");
    platform::MessageBoxRecorder rec;
    Tdrawinp st;
    for (int k = 0; k < 40; ++k)
        ASSERT_TRUE(add(st, p, 0, false, 50, 50, 1, 1));
    EXPECT_TRUE(rec.boxes().empty());
    // Slots 0 to 39 are taken. A full store returns false and shows one message, where an unknown
    // extension returns false in silence.
    EXPECT_FALSE(add(st, p, 0, false, 50, 50, 1, 1));
    ASSERT_EQ(rec.boxes().size(), 1u);
    EXPECT_EQ(rec.boxes()[0].text,
              QStringLiteral("ｸﾞﾗﾌｨｯｸ表示は40までです。これ以上は表示できません！"));
    EXPECT_EQ(rec.boxes()[0].buttons, unsigned(platform::MbOK));
    EXPECT_EQ(st.BitMap_Ban, 40);
    EXPECT_EQ(st.Kazu_Data[1][1][0], 40);

    // Free slots below the counter do not make room.
    st.BitMapdata_BubunDel(3);
    // The counter is still 40, as slot 39 is in use, and a new picture would go where the counter
    // points.
    EXPECT_FALSE(add(st, p));
    EXPECT_EQ(rec.boxes().size(), 2u);
    // Reordering packs the slots and makes room again.
    st.BitMapdata_ZenHan(0, 0, 0, false);
    EXPECT_EQ(st.BitMap_Ban, 39);
    EXPECT_TRUE(add(st, p));
}

TEST_F(PictureTest, PicturesCountInTheirLayer)
{
    const QString p = image("p.png", 4, 4, "PNG");
    Tdrawinp st;
    st.data_add(Rdata{}); // one figure in group 0, layer 0
    add(st, p, 0, false, 50, 50, 3, 5);
    // Fleyson is brought up to date from the counts by this call, so it comes before each look at
    // the table in this test.
    st.senmozikaku();
    EXPECT_EQ(st.Fleyson[3][5], 1);
    st.BitMapdata_BubunDel(0);
    st.senmozikaku();
    EXPECT_EQ(st.Fleyson[3][5], 0);

    add(st, p, 0, false, 50, 50, 3, 5);
    add(st, p, 0, false, 50, 50, 4, 6);
    // Empties the slots and takes back the pictures' own counts; the figure's 1 in group 0, layer
    // 0 must survive.
    st.BitMapdata_cls();
    st.senmozikaku();
    EXPECT_EQ(st.Fleyson[3][5], 0);
    EXPECT_EQ(st.Fleyson[4][6], 0);
    EXPECT_EQ(st.Kazu_Data[0][0][0], 1);
    EXPECT_EQ(st.BitMap_Ban, 0);
    for (const RBitMapData& s : st.MyBitMapData) {
        EXPECT_EQ(s.imageNo, PictureNone);
        EXPECT_TRUE(s.FileName.isEmpty());
    }
}

TEST_F(PictureTest, AllClearReleasesThePictures)
{
    const QString p = image("p.png", 4, 4, "PNG");
    Tdrawinp st;
    add(st, p, 0, false, 50, 50, 3, 5);
    st.All_clear();
    EXPECT_EQ(st.BitMap_Ban, 0);
    EXPECT_EQ(st.MyBitMapData[0].imageNo, PictureNone);
    EXPECT_EQ(st.Kazu_Data[3][5][0], 0);

    // Emptying the figures keeps the pictures and their counts.
    add(st, p, 0, false, 50, 50, 3, 5);
    st.cls();
    EXPECT_EQ(st.BitMap_Ban, 1);
    EXPECT_EQ(st.Kazu_Data[3][5][0], 1);
    // Read without a call to senmozikaku() in between: the table must already be right when cls()
    // returns.
    EXPECT_EQ(st.Fleyson[3][5], 1);
}

} // namespace pictures_test
