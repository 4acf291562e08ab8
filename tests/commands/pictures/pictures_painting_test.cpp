// Placed pictures painted on the screen and on paper, and counted by the
// zoom: every kind, the transparency settings, the layer states, the turned
// print frame, reversed corners and the print primitives' combination.

#include "pictures_fixture.h"
#include "support/metafile_samples.h"

#include "canvas/placed_pictures.h"
#include "canvas/slots/picture_slots.h"
#include "platform/byte_io.h"
#include "platform/gdi_canvas.h"

#include <QFile>
#include <QPainter>

#include <initializer_list>

namespace pictures_painting_test {

using metafiletest::PlainRectangleAndLineWmf;
using metafiletest::RectangleAndLineWmf;

namespace {

using picturetest::PicturesFixture;

// Plain 0xRRGGBB values with no alpha byte, because pixel(), at() and paper() mask it off before a
// comparison.
constexpr QRgb kRed = 0xFF0000, kWhite = 0xFFFFFF, kBlue = 0x0000FF, kBlackRgb = 0x000000;

// A red left half and a blue right half.
QImage RedBlue(int w, int h)
{
    // The halves meet at w / 2: a 40 pixel image is red in columns 0 to 19 and blue from 20 on.
    // The two colours show which way round a picture was drawn.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter p(&image);
    p.fillRect(0, 0, w / 2, h, Qt::red);
    return image;
}

// The same picture as an enhanced metafile, at 0.1 mm a logical unit.
QByteArray RectangleAndLineEmf()
{
    // The records go into a buffer of their own first, because the header in front of them holds
    // the total byte size and the record count.
    platform::ByteWriter body;
    int records = 0;
    auto rec = [&](uint32_t type, std::initializer_list<int32_t> values) {
        body.u32(type);
        // A record's size counts its own type and size words, 8 bytes, plus 4 for each value:
        // rec(37, {1}) takes 12 bytes.
        body.u32(uint32_t(8 + 4 * values.size()));
        for (int32_t v : values)
            body.i32(v);
        ++records;
    };
    // Colours in the records have red in the low byte, the reverse of the constants above:
    // 0x0000FF is red here and equals kBlue there. The first value is the object's handle, which
    // the next record selects.
    rec(39, {1, 0, 0x0000FF, 0});  // red brush
    rec(37, {1});
    rec(38, {2, 0, 1, 0, 0xFF0000}); // blue pen
    rec(37, {2});
    rec(43, {0, 0, 500, 500});
    rec(27, {500, 250});
    rec(54, {1000, 250});
    // The closing record ends with its own size again: 8 + 3 * 4 = 20. A value added here would
    // have to change it.
    rec(14, {0, 16, 20});
    platform::ByteWriter w;
    w.u32(1);
    // The header's fixed length: the fields written to w before the body must add up to 88 bytes,
    // and the file size below counts on it.
    w.u32(88);
    // Bounds in pixels, then the frame in hundredths of a millimetre: 10000 by 5000 is 100 by 50
    // mm. With the device given below as 1000 pixels over 100 mm, a unit comes to 0.1 mm.
    for (int v : {0, 0, 999, 499, 0, 0, 10000, 5000})
        w.i32(v);
    w.u32(0x464D4520u);
    w.u32(0x10000);
    w.u32(uint32_t(88 + body.size()));
    // The header counts as a record itself, so the eight in the body give 9.
    w.u32(uint32_t(records + 1));
    // Handles in use plus one, since handle 0 is reserved: the brush is 1 and the pen 2.
    w.u16(3);
    w.u16(0);
    for (int v : {0, 0, 0, 1000, 1000, 100, 100})
        w.i32(v);
    w.bytes(body.data());
    return w.take();
}

// JPEG compression shifts colours slightly, so a red picture is recognised by range and not
// compared with kRed.
bool Reddish(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }

class PicturePainting : public PicturesFixture {
protected:
    // Starts from black each time, so a pixel that is still black afterwards was left untouched by
    // the pictures or let the background through.
    void draw()
    {
        box->backBuffer.fill(canvastest::kBlack);
        box->services.picture().Picture_Draw(*box, box->FCanvas);
    }
};

TEST_F(PicturePainting, EveryKindShowsStretchedIntoItsRectangle)
{
    // Red on the left and fully transparent on the right, where the black canvas must stay
    // visible.
    QImage halfAlpha(40, 20, QImage::Format_ARGB32);
    halfAlpha.fill(Qt::transparent);
    {
        QPainter p(&halfAlpha);
        p.fillRect(0, 0, 20, 20, Qt::red);
    }
    struct Case {
        const char* what;
        QString file;
        bool jpgToBmp;
        uint8_t tukatyp;
        uint8_t kind;
        QRgb left, right; // at world (60, 50) and (140, 50)
    };
    // On the black canvas a white pixel that is drawn reads kWhite and one that is see-through
    // reads kBlackRgb. The white TIFF comes out black even with the setting at 0, unlike the white
    // BMP.
    const Case cases[] = {
        {"white BMP, opaque", writeImage("w.bmp", 40, 20, Qt::white, "BMP"), false, 0, PictureBmp,
         kWhite, kWhite},
        {"white BMP, white see-through", writeImage("w.bmp", 40, 20, Qt::white, "BMP"), false, 1,
         PictureBmp, kBlackRgb, kBlackRgb},
        {"white BMP, see-through for paper", writeImage("w.bmp", 40, 20, Qt::white, "BMP"), false,
         2, PictureBmp, kBlackRgb, kBlackRgb},
        {"PNG keeps its alpha", writeImage("a.png", halfAlpha, "PNG"), false, 0, PicturePng, kRed,
         kBlackRgb},
        {"TIFF", writeImage("rb.tif", RedBlue(40, 20), "TIFF"), false, 0, PictureTiff, kRed, kBlue},
        {"white TIFF is see-through as loaded", writeImage("w.tiff", 40, 20, Qt::white, "TIFF"),
         false, 0, PictureTiff, kBlackRgb, kBlackRgb},
        {"BMP halves", writeImage("rb.bmp", RedBlue(40, 20), "BMP"), false, 1, PictureBmp, kRed,
         kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box->MyDraw1->BitMapdata_cls();
        // Must be set before place(), which passes the flag on to the store as the picture is
        // added.
        box->Fjpgtobmp = c.jpgToBmp;
        box->FBittukatyp = c.tukatyp;
        // The 40 by 20 image is stretched 2.5 times to 100 by 50, so its halves meet at x = 100
        // and the points at 60 and 140 lie well inside each.
        const int k = place(c.file, 50, 25, 150, 75);
        ASSERT_EQ(slot(k).imageNo, c.kind);
        draw();
        EXPECT_EQ(at(60, 50), c.left);
        EXPECT_EQ(at(140, 50), c.right);
        EXPECT_EQ(at(45, 50), kBlackRgb) << "nothing beside the rectangle";
        EXPECT_EQ(at(100, 80), kBlackRgb);
    }
    // A JPEG as held, and converted to a bitmap whose white the setting
    // makes see-through.
    for (bool toBmp : {false, true}) {
        SCOPED_TRACE(toBmp ? "JPEG as a bitmap" : "JPEG");
        box->MyDraw1->BitMapdata_cls();
        box->Fjpgtobmp = toBmp;
        box->FBittukatyp = 1;
        place(writeImage("r.jpg", 40, 20, Qt::red, "JPG"), 50, 25, 150, 75);
        // The kind is already settled once the picture is stored, before anything is drawn.
        EXPECT_EQ(slot(0).imageNo, toBmp ? PictureJpegBitmap : PictureJpeg);
        draw();
        EXPECT_TRUE(Reddish(at(100, 50)));
    }
}

TEST_F(PicturePainting, MetafilesPlayStretchedIntoTheirRectangle)
{
    // The file object is destroyed on return, which flushes and closes the file before place()
    // reads it.
    auto write = [this](const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    const QByteArray wmf = RectangleAndLineWmf();
    struct Case {
        const char* what;
        QString file;
        bool line;
    };
    const Case cases[] = {
        {"WMF", write("plan.wmf", wmf), true},
        {"EMF", write("plan.EMF", RectangleAndLineEmf()), true},
        // No placeable header: the window its records set up is its frame.
        {"plain WMF", write("plain.wmf", PlainRectangleAndLineWmf()), true},
        // Cut inside the line's record: what was read before is drawn.
        {"truncated", write("cut.wmf", wmf.left(wmf.size() - 10)), false},
    };
    // Looks at five rows, y - 2 to y + 2, because rounding in the stretch may put the thin line a
    // row or so away from the exact middle.
    auto blueNear = [this](double x, double y) {
        int n = 0;
        for (double d = -2; d <= 2; d += 1)
            n += at(x, y + d) == kBlue;
        return n > 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box->MyDraw1->BitMapdata_cls();
        place(c.file, 50, 25, 150, 75);
        ASSERT_EQ(slot(0).imageNo, PictureMeta);
        draw();
        // In the EMF the square spans units 0 to 500 of 1000, so it fills x 50 to 100 here, and
        // the line runs on from there to 150 at half height. (70, 50) is thus in the square, and
        // (120, 40) is above or below the line on bare canvas.
        EXPECT_EQ(at(70, 50), kRed);
        EXPECT_EQ(blueNear(120, 50), c.line);
        EXPECT_EQ(at(120, 40), kBlackRgb);
        EXPECT_EQ(at(160, 50), kBlackRgb) << "nothing beside the rectangle";
    }
}

TEST_F(PicturePainting, OnlyEditableLayersShowAndNothingShowsWhileThePrintFrameIsTurned)
{
    const QString red = writeImage("r.png", 10, 10, Qt::red, "PNG");
    place(red, 10, 10, 40, 40, 3, 5);
    struct Case {
        uint8_t state;
        bool turned;
        bool shows;
    };
    for (const Case& c : {Case{LayerEditable, false, true}, Case{1, false, false},
                          Case{0, false, false}, Case{LayerEditable, true, false}}) {
        SCOPED_TRACE(testing::Message() << "state " << int(c.state) << " turned " << c.turned);
        // The indexes are the glp and lay values given to place() above, 3 and 5.
        box->MyDraw1->FRead_Check[3][5] = c.state;
        box->FPrintKaiten = c.turned;
        draw();
        EXPECT_EQ(at(25, 25) == kRed, c.shows);
        // The view check follows the layer state alone: in the last case it still reports a
        // picture although the turned frame keeps it from being drawn.
        EXPECT_EQ(canvas::Picture_ViewCheck(*box), c.state == LayerEditable);
    }
}

TEST_F(PicturePainting, HigherSlotsCoverLowerOnesAndFreeSlotsChangeNothing)
{
    const QString red = writeImage("r.png", 10, 10, Qt::red, "PNG");
    const QString blue = writeImage("b.png", 10, 10, Qt::blue, "PNG");
    place(red, 10, 10, 60, 60);
    place(blue, 40, 40, 90, 90);
    place(red, 150, 10, 190, 40);
    // Frees the middle slot without moving the others up, so the drawing has to step over the gap
    // to reach slot 2, checked at (170, 20).
    box->MyDraw1->BitMapdata_BubunDel(1);
    draw();
    EXPECT_EQ(at(50, 50), kRed) << "slot 1 is free now";
    EXPECT_EQ(at(170, 20), kRed);

    box->MyDraw1->BitMapdata_cls();
    place(red, 10, 10, 60, 60);
    place(blue, 40, 40, 90, 90);
    draw();
    EXPECT_EQ(at(50, 50), kBlue);
    EXPECT_EQ(at(20, 20), kRed);
}

TEST_F(PicturePainting, AnEdgeTouchingTheViewIsLeftOutAndOneCoveringItFillsIt)
{
    const QString red = writeImage("r.png", 10, 10, Qt::red, "PNG");
    // Its height, 10 to 60, lies within the view, so the touching edge alone decides that nothing
    // is drawn.
    place(red, -50, 10, 0, 60); // its right edge on the view's left edge
    draw();
    EXPECT_EQ(canvastest::LitPixels(*box), 0);
    EXPECT_FALSE(canvas::PictureInWindow(slot(0), 0.5, 0, 200, 100));

    // Reaches past the view on all four sides, so every one of the 200 * 100 pixels must be lit.
    place(red, -10, -10, 300, 300);
    draw();
    EXPECT_EQ(canvastest::LitPixels(*box), 200 * 100);
}

TEST_F(PicturePainting, ReversedCornersDrawMirroredWholeAndADeepZoomStretchesOnlyTheView)
{
    const QString halves = writeImage("rb.png", RedBlue(40, 20), "PNG");
    // The first corner is the right one, so the image's left, red half lands at x 100 to 150 and
    // the blue half at 50 to 100.
    place(halves, 150, 75, 50, 25);
    draw();
    EXPECT_EQ(at(60, 50), kBlue);
    EXPECT_EQ(at(140, 50), kRed);
    EXPECT_TRUE(canvas::Picture_ViewCheck(*box));

    // Zoomed until a millimetre of the picture is wider than the window:
    // only that part is stretched.
    canvastest::SetView(*box, 1, 200, 59, 49.9);
    draw();
    EXPECT_EQ(pixel(100, 50), kBlue);
    // At a million pixels a millimetre the whole picture would be 100 million pixels wide. x = 141
    // is in the red half.
    canvastest::SetView(*box, 1, 1e6, 141, 50);
    draw();
    EXPECT_EQ(pixel(100, 50), kRed);
    // Corners beyond the pixel range saturate: drawn, never wrapped.
    slot(0).x2 = -1e300;
    canvastest::SetView(*box, 1, 1, 0, 0);
    draw();
    // From x = 150 leftwards past the view's edge and from y = 25 to 75: 150 columns by 50 rows.
    EXPECT_EQ(canvastest::LitPixels(*box), 150 * 50);
}

TEST_F(PicturePainting, TheZoomStopsAtTwelveWhileAPictureShows)
{
    const QString red = writeImage("r.png", 10, 10, Qt::red, "PNG");
    place(red, 90, 40, 110, 60);
    // A range of 2 by 2 mm calls for a zoom above 12, as the second half shows with the store
    // empty, so here the limit is what sets the result.
    box->Hani_Zoom(99, 51, 101, 49);
    EXPECT_DOUBLE_EQ(box->Fbairitu, 12);

    box->MyDraw1->BitMapdata_cls();
    // The first zoom changed the view, so it is put back for both calls to start alike.
    canvastest::SetView(*box, 1, 1, 0, 0);
    box->Hani_Zoom(99, 51, 101, 49);
    EXPECT_GT(box->Fbairitu, 12);
}

// The sheet of a printer page, white, 200 by 100 printer pixels over the
// print frame (0, 0)-(200, 100).
class PicturePrinting : public PicturesFixture {
protected:
    // The base class creates box, so its SetUp has to run before the print frame is set. The frame
    // matches the sheet at one printer pixel per millimetre.
    void SetUp() override
    {
        PicturesFixture::SetUp();
        box->Pleft_x = box->Pleft_y = 0;
        box->PRight_x = 200;
        box->PRight_y = 100;
        box->Pmm_x = box->Pmm_y = 1;
        box->FPrintbairitu = 1;
        box->Print_HeightPixel = 100;
        sheet.fill(Qt::white);
    }
    void print(uint8_t bun_No = 0)
    {
        platform::GdiCanvas canvas(&sheet);
        box->services.picture().Picture_Print(*box, canvas, bun_No);
    }
    // Converts through the print coordinates and not the screen's, so it reads the place where the
    // printing puts a world point.
    QRgb paper(double x, double y)
    {
        return sheet.pixel(box->Print_ZahyoX(x), box->Print_ZahyoY(y)) & 0xFFFFFFu;
    }

    QImage sheet{200, 100, QImage::Format_RGB32};
};

TEST_F(PicturePrinting, PicturesInTheFramePrintWithTheBitmapCombination)
{
    // White left half, red right half; a black line across the sheet
    // printed before the pictures.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    {
        QPainter p(&image);
        p.fillRect(0, 0, 20, 20, Qt::white);
    }
    const QString file = writeImage("wr.bmp", image, "BMP");
    place(file, 50, 25, 150, 75);
    // Lies wholly outside the print frame, which ends at (200, 100).
    place(writeImage("far.png", 10, 10, Qt::blue, "PNG"), 300, 300, 400, 400);
    const int line = box->Print_ZahyoY(50);
    struct Case {
        uint8_t tukatyp;
        QRgb whiteOffLine, whiteOnLine, redOnLine;
    };
    // With 0 the picture covers the line. With 1 its white lets the line through while red covers
    // it. With 2 the colours combine bit by bit: red and white paper give 0xFF0000 & 0xFFFFFF,
    // red, but red and the black line give 0.
    for (const Case& c : {Case{0, kWhite, kWhite, kRed}, Case{1, kWhite, kBlackRgb, kRed},
                          Case{2, kWhite, kBlackRgb, kBlackRgb}}) {
        SCOPED_TRACE(int(c.tukatyp));
        box->FBittukatyp = c.tukatyp;
        sheet.fill(Qt::white);
        // Drawn again for each case, because the fill above wipes the line along with the previous
        // print.
        for (int x = 0; x < 200; ++x)
            sheet.setPixel(x, line, 0xFF000000u);
        print();
        EXPECT_EQ(paper(60, 40), c.whiteOffLine);
        EXPECT_EQ(sheet.pixel(box->Print_ZahyoX(60), line) & 0xFFFFFFu, c.whiteOnLine);
        EXPECT_EQ(sheet.pixel(box->Print_ZahyoX(140), line) & 0xFFFFFFu, c.redOnLine);
        EXPECT_EQ(paper(140, 40), kRed);
        EXPECT_EQ(paper(20, 40), kWhite);
    }
}

TEST_F(PicturePrinting, AMetafilePrintsIntoItsPrinterRectangle)
{
    const QString path = folder.filePath("plan.wmf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(RectangleAndLineWmf());
    // Closed by hand because f lives to the end of the test, and buffered bytes might otherwise
    // not be on disk when place() reads the file.
    f.close();
    place(path, 50, 25, 150, 75);
    print();
    EXPECT_EQ(paper(70, 50), kRed);
    EXPECT_EQ(paper(120, 40), kWhite);
    EXPECT_EQ(paper(30, 50), kWhite);
}

TEST_F(PicturePrinting, PrintingLeavesOutHiddenLayersButNotTheTurnedFrame)
{
    place(writeImage("r.png", 10, 10, Qt::red, "PNG"), 50, 25, 150, 75, 2, 2);
    // Layer state 1 keeps the picture off the paper just as it does off the screen.
    box->MyDraw1->FRead_Check[2][2] = 1;
    print();
    EXPECT_EQ(paper(100, 50), kWhite);
    box->MyDraw1->FRead_Check[2][2] = LayerEditable;
    print();
    EXPECT_EQ(paper(100, 50), kRed);

    // Turned, the frame's pictures still print (the sheet turned with it).
    sheet.fill(Qt::white);
    box->FPrintKaiten = true;
    box->Print_width = 100;
    print();
    // Counts red over the whole sheet, so the check holds wherever the turned picture lands and
    // says nothing about its position.
    int red = 0;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            red += (sheet.pixel(x, y) & 0xFFFFFFu) == kRed;
    EXPECT_GT(red, 0);
}

} // namespace

} // namespace pictures_painting_test
