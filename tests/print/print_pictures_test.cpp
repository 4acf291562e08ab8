// Placed pictures on paper lie where the figures around them lie: turned
// with the page by 90-degree printing and with a turned print frame, never
// mirrored, squeezed or left out. Checked on page images at printer
// resolution for every way a picture is drawn, and in the PDF of a print job.

#include "print_fixture.h"
#include "support/metafile_samples.h"

#include "model/picture.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

namespace print_pictures_test {

using namespace printtest;

namespace {

// A picture 40 by 20 pixels: blue with a red top left corner, a quarter of
// its width and height.
QImage CornerPicture()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter p(&image);
    p.fillRect(0, 0, 10, 5, Qt::red);
    return image;
}

bool Red(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }
bool Blue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80; }
bool White(QRgb c) { return qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) > 230; }

// Where a world point lands on the page, in millimetres from the printable
// area's top left corner, worked out from the frame alone: turned back into
// the frame's own axes (s along its first side, t along its second), then
// laid on the page upright, or with 90-degree printing with s running up
// from the bottom edge and t running in from the right edge. Scale 1.
QPointF PageMm(const TcadBox& b, double x, double y)
{
    const double a = -b.SunPo.pri_kakudo * M_PI / 180;
    const double dx = x - b.Pleft_x, dy = y - b.Pleft_y;
    const double s = dx * std::cos(a) - dy * std::sin(a);
    const double t = dx * std::sin(a) + dy * std::cos(a);
    return b.FPrintKaiten ? QPointF(b.Print_width - t, b.Print_Height - s)
                          : QPointF(s, b.Print_Height - t);
}

// A point of the picture whose world corners are (x1, y1) = (left, top)
// and (x2, y2) = (right, bottom) (y upward), by fractions of its width from the left and of its
// height from the top, as the screen shows it.
QPointF Within(const QRectF& world, double fx, double fy)
{
    return {world.left() + fx * world.width(), world.bottom() - fy * world.height()};
}

struct Turn {
    const char* name;
    bool kaiten;
    double angle;
};

const Turn kTurns[] = {
    {"unturned", false, 0},        {"90-degree printing", true, 0},
    {"frame at 90 degrees", false, 90}, {"frame at 180 degrees", false, 180},
    {"frame at 30 degrees", false, 30}, {"90-degree printing, frame at 30 degrees", true, 30},
};

// A 60 by 40 mm page with the frame's first corner at (100, 100), turned as
// the case says, and a 16 by 8 mm picture (the picture's own aspect) at the
// frame's centre, its sides along the drawing's axes as every picture's are.
struct TurnedSheet {
    PrintCanvas pc;
    QRectF picture; // world, y upward: (left, top) is (x1, y1), (right, bottom) (x2, y2)

    explicit TurnedSheet(const Turn& turn)
    {
        pc.page(60, 40);
        TcadBox& b = *pc.box;
        b.FPrintKaiten = turn.kaiten;
        b.SunPo.pri_kakudo = turn.angle;
        pc.place(100, 100);
        const double W = turn.kaiten ? 40 : 60, H = turn.kaiten ? 60 : 40;
        const double a = turn.angle * M_PI / 180;
        const double cx = 100 + W / 2 * std::cos(a) - H / 2 * std::sin(a);
        const double cy = 100 + W / 2 * std::sin(a) + H / 2 * std::cos(a);
        picture = QRectF(cx - 8, cy - 4, 16, 8);
    }
    TcadBox& box() { return *pc.box; }
    void place(const QString& file)
    {
        ASSERT_TRUE(pc.store().BitMapdata_add(picture.left(), picture.top(), picture.right(),
                                              picture.bottom(), 0, 0, file, 0, false));
    }
};

// The colours at points of the picture and just beside it, on a page image
// of the printable area.
void ExpectCornerPicture(const TcadBox& b, const QRectF& picture,
                         const std::function<QRgb(QPointF mm)>& at)
{
    const auto colour = [&](double fx, double fy) {
        const QPointF w = Within(picture, fx, fy);
        return at(PageMm(b, w.x(), w.y()));
    };
    EXPECT_TRUE(Red(colour(0.12, 0.15))) << "the red corner at the top left";
    EXPECT_TRUE(Blue(colour(0.88, 0.15))) << "top right: not mirrored side to side";
    EXPECT_TRUE(Blue(colour(0.12, 0.85))) << "bottom left: not mirrored top to bottom";
    EXPECT_TRUE(Blue(colour(0.88, 0.85)));
    EXPECT_TRUE(Blue(colour(0.5, 0.5)));
    EXPECT_TRUE(Blue(colour(0.97, 0.5))) << "as wide as the picture";
    EXPECT_TRUE(Blue(colour(0.5, 0.94))) << "as tall as the picture";
    EXPECT_TRUE(White(colour(-0.08, 0.5))) << "nothing beside its left side";
    EXPECT_TRUE(White(colour(1.08, 0.5))) << "nothing beside its right side";
    EXPECT_TRUE(White(colour(0.5, -0.15))) << "nothing above it";
    EXPECT_TRUE(White(colour(0.5, 1.15))) << "nothing below it";
}

QRgb PagePixel(const QImage& page, QPointF mm)
{
    return page.pixel(int(mm.x() * kPmm), int(mm.y() * kPmm)) & 0xFFFFFFu;
}

} // namespace

TEST(PrintedPictures, TurnWithThePageAndTheFrameAsTheFiguresDo)
{
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("corner.png"));
    const QString bmp = folder.filePath(QStringLiteral("corner.bmp"));
    ASSERT_TRUE(CornerPicture().save(png, "PNG"));
    ASSERT_TRUE(CornerPicture().save(bmp, "BMP"));
    struct Kind {
        const char* name;
        QString file;
        uint8_t tukatyp;
    };
    const Kind kinds[] = {{"a PNG picture", png, 0},
                          {"a bitmap, copied", bmp, 0},
                          {"a bitmap, white transparent", bmp, 1},
                          {"a bitmap, combined with the paper", bmp, 2}};
    for (const Turn& turn : kTurns)
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(std::string(turn.name) + ", " + kind.name);
            TurnedSheet sheet(turn);
            sheet.place(kind.file);
            sheet.box().FBittukatyp = kind.tukatyp;
            PageImage page(int(60 * kPmm), int(40 * kPmm));
            print::PrintDrawit(sheet.box(), page.canvas, 0, {}, false);
            ExpectCornerPicture(sheet.box(), sheet.picture,
                                [&](QPointF mm) { return PagePixel(page.image, mm); });
        }
}

TEST(PrintedPictures, AMetafileTurnsAsAPictureDoes)
{
    QTemporaryDir folder;
    const QString wmf = folder.filePath(QStringLiteral("plan.wmf"));
    QFile f(wmf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(metafiletest::RectangleAndLineWmf()); // its left half red
    f.close();
    for (const Turn& turn : kTurns) {
        SCOPED_TRACE(turn.name);
        TurnedSheet sheet(turn);
        sheet.place(wmf);
        PageImage page(int(60 * kPmm), int(40 * kPmm));
        print::PrintDrawit(sheet.box(), page.canvas, 0, {}, false);
        const auto colour = [&](double fx, double fy) {
            const QPointF w = Within(sheet.picture, fx, fy);
            return PagePixel(page.image, PageMm(sheet.box(), w.x(), w.y()));
        };
        for (const double fy : {0.2, 0.5, 0.8}) {
            EXPECT_TRUE(Red(colour(0.1, fy))) << fy;
            EXPECT_TRUE(Red(colour(0.4, fy))) << fy;
            EXPECT_TRUE(White(colour(0.75, fy == 0.5 ? 0.3 : fy))) << "the right half is empty";
            EXPECT_TRUE(White(colour(-0.08, fy))) << "nothing beside its left side";
        }
    }
}

// The whole way through: a print job onto a PDF file, rastered by poppler.
TEST(PrintedPictures, APrintJobPutsThePictureWhereTheFrameShowsIt)
{
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("corner.png"));
    ASSERT_TRUE(CornerPicture().save(png, "PNG"));
    constexpr int kRasterDpi = 150;
    for (const Turn& turn : {kTurns[0], kTurns[1], kTurns[2], kTurns[4]}) {
        SCOPED_TRACE(turn.name);
        JobBench jb;
        TcadBox& b = jb.box();
        b.FPrintKaiten = turn.kaiten;
        b.SunPo.pri_kakudo = turn.angle;
        jb.pc.place(100, 100);
        // A picture 16 by 8 mm at 30 by 20 mm into the frame, in its own axes.
        const double a = turn.angle * M_PI / 180;
        const double cx = 100 + 30 * std::cos(a) - 20 * std::sin(a);
        const double cy = 100 + 30 * std::sin(a) + 20 * std::cos(a);
        const QRectF picture(cx - 8, cy - 4, 16, 8);
        ASSERT_TRUE(jb.pc.store().BitMapdata_add(picture.left(), picture.top(), picture.right(),
                                                 picture.bottom(), 0, 0, png, 0, false));
        jb.job->PrintCurrentDrawing();
        jb.pauses.all();
        ASSERT_EQ(PdfPages(jb.pdf.file), 1);
        const QImage page = PdfRaster(jb.pdf.file, 1, kRasterDpi, true);
        ASSERT_FALSE(page.isNull());
        // The PDF page holds the 10 mm margins around the printable area.
        ExpectCornerPicture(b, picture, [&](QPointF mm) {
            return page.pixel(int((10 + mm.x()) * kRasterDpi / 25.4),
                              int((10 + mm.y()) * kRasterDpi / 25.4)) &
                   0xFFFFFFu;
        });
    }
}

} // namespace print_pictures_test
