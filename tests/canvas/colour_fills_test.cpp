// Filling one polygon of a colour fill: the gradients by direction on the GDI
// and the Direct2D canvases, the 53 hatch patterns with their transparency
// options, the tiling of a texture picture, and the size threshold.

#include "canvas/colour_fills.h"
#include "canvas/tcadbox.h"
#include "support/gui_app.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <bit>
#include <cmath>
#include <set>

namespace colour_fills_test {

namespace {

constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00, kWhite = 0xFFFFFF;
constexpr int kSize = 101; // the box 0 .. 100 both ways

QPolygon Square(int n = kSize - 1) { return QPolygon({{0, 0}, {n, 0}, {n, n}, {0, n}}); }

QImage WhiteImage(int w = kSize + 1, int h = kSize + 1)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(0xFFFFFFFFu);
    return img;
}

// The colour expected at a pixel: a TColor blended with white by alpha.
QRgb Expected(TColor c, double alpha = 1)
{
    const QRgb q = platform::TColorToRgb(c);
    auto mix = [&](int v) { return int(std::lround(v * alpha + 255 * (1 - alpha))); };
    return qRgb(mix(qRed(q)), mix(qGreen(q)), mix(qBlue(q)));
}

bool Near(QRgb a, QRgb b, int tol = 12)
{
    return std::abs(qRed(a) - qRed(b)) <= tol && std::abs(qGreen(a) - qGreen(b)) <= tol &&
           std::abs(qBlue(a) - qBlue(b)) <= tol;
}

struct Probe {
    QPoint at;
    TColor colour;
    double alpha;
};

struct GradientCase {
    uint8_t direction;
    std::vector<Probe> probes;
};

// Top centre, bottom centre, left middle, right middle, centre and corners
// of the box from (0, 0) (top left) to (100, 100).
const QPoint kTop{50, 1}, kBottom{50, 99}, kLeft{1, 50}, kRight{99, 50}, kMid{50, 50},
    kUpperLeft{1, 1}, kLowerRight{99, 99}, kLowerLeft{1, 99}, kUpperRight{99, 1};
constexpr double kSemi = 0xAF / 255.0;

const std::vector<GradientCase>& GdiGradientCases()
{
    static const std::vector<GradientCase> cases = {
        {0, {{kTop, kRed, 1}, {kBottom, kBlue, 1}}},
        {1, {{kLeft, kRed, 1}, {kRight, kBlue, 1}}},
        {2, {{kTop, kRed, 1}, {kMid, kBlue, 1}, {kBottom, kRed, 1}}},
        {3, {{kLeft, kRed, 1}, {kMid, kBlue, 1}, {kRight, kRed, 1}}},
        {4, {{kUpperLeft, kRed, 1}, {kLowerRight, kBlue, 1}}},
        {5, {{kLowerLeft, kRed, 1}, {kUpperRight, kBlue, 1}}},
        {6, {{kUpperLeft, kRed, 1}, {kMid, kBlue, 1}, {kLowerRight, kRed, 1}}},
        {7, {{kUpperRight, kRed, 1}, {kMid, kBlue, 1}, {kLowerLeft, kRed, 1}}},
        {8, {{kUpperLeft, kRed, kSemi}, {kMid, kRed, kSemi}, {kLowerRight, kRed, kSemi}}},
        {9, {{kTop, kRed, kSemi}, {kBottom, kBlue, kSemi}}},
        {10, {{kLeft, kRed, kSemi}, {kRight, kBlue, kSemi}}},
        {11, {{kUpperLeft, kRed, kSemi}, {kLowerRight, kBlue, kSemi}}},
        {12, {{kMid, kWhite, 1}}}, // no such direction: nothing
    };
    return cases;
}

} // namespace

TEST(ColourFillGradients, EachDirectionPutsItsColoursWhereItsNameSays)
{
    EnsureGuiApp();
    for (uint8_t kind : {canvas::FillGradientRegion, canvas::FillGradientPaper, uint8_t(60)})
        for (const GradientCase& c : GdiGradientCases()) {
            QImage img = WhiteImage();
            platform::GdiCanvas g(&img);
            g.Pen.Style = platform::psClear;
            canvas::Ironuri_Fill(g, Square(), 0, 100, 100, 0, kRed, kBlue, kind, c.direction, {});
            g.end();
            for (const Probe& p : c.probes)
                EXPECT_TRUE(Near(img.pixel(p.at), Expected(p.colour, p.alpha)))
                    << "kind " << int(kind) << " direction " << int(c.direction) << " at "
                    << p.at.x() << "," << p.at.y() << ": " << std::hex << img.pixel(p.at);
        }
}

TEST(ColourFillGradients, Direct2DStopsAndOpacityFollowTheirTable)
{
    EnsureGuiApp();
    CommandRegistry registry;
    CanvasServices services;
    TcadBox box(registry, services);
    box.Resize(kSize + 1, kSize + 1);
    box.Color = kWhite;
    struct Case {
        uint8_t direction;
        std::vector<Probe> probes;
    };
    constexpr double kHalf = 0.5;
    const Case cases[] = {
        {0, {{kTop, kRed, 1}, {kBottom, kBlue, 1}}},
        {1, {{kLeft, kRed, 1}, {kRight, kBlue, 1}}},
        {2, {{kTop, kRed, 1}, {kMid, kBlue, 1}, {kBottom, kRed, 1}}},
        {5, {{kLowerLeft, kRed, 1}, {kUpperRight, kBlue, 1}}},
        {7, {{kLowerLeft, kRed, 1}, {kMid, kBlue, 1}, {kUpperRight, kRed, 1}}},
        {8, {{kTop, kRed, kHalf}, {kBottom, kRed, kHalf}}},
        // Diagonal like direction 4, at half opacity.
        {11, {{kUpperLeft, kRed, kHalf}, {kLowerRight, kBlue, kHalf}}},
        {12, {{kMid, kWhite, 1}}},
    };
    for (const Case& c : cases) {
        box.backBuffer.fill(0xFFFFFFFFu);
        box.Direct2DPass([&](platform::Direct2DCanvas& d) {
            canvas::Ironuri_Filld(box, d, Square(), 0, 100, 100, 0, kRed, kBlue,
                                  canvas::FillGradientRegion, c.direction);
        });
        for (const Probe& p : c.probes)
            EXPECT_TRUE(Near(box.backBuffer.pixel(p.at), Expected(p.colour, p.alpha), 14))
                << "direction " << int(c.direction) << " at " << p.at.x() << "," << p.at.y()
                << ": " << std::hex << box.backBuffer.pixel(p.at);
    }
    // A solid fill has no size threshold there; texture and hatch kinds are
    // left to the GDI canvas.
    box.backBuffer.fill(0xFFFFFFFFu);
    box.Direct2DPass([&](platform::Direct2DCanvas& d) {
        canvas::Ironuri_Filld(box, d, Square(4), 0, 4, 4, 0, kGreen, kBlue, canvas::FillSolid, 0);
        for (uint8_t kind : {uint8_t(3), uint8_t(4), uint8_t(56)})
            canvas::Ironuri_Filld(box, d, QPolygon({{20, 20}, {80, 20}, {80, 80}, {20, 80}}), 20,
                                  80, 80, 20, kGreen, kBlue, kind, 0);
    });
    EXPECT_TRUE(Near(box.backBuffer.pixel(2, 2), Expected(kGreen)));
    EXPECT_EQ(box.backBuffer.pixel(50, 50), 0xFFFFFFFFu);
}

TEST(ColourFillPatterns, TheFiftyThreeStylesDifferPairwiseAndFillBothColours)
{
    std::set<std::array<uint8_t, 8>> seen;
    for (int s = 0; s < canvas::kFillHatchStyles; ++s) {
        const auto& cell = canvas::FillHatchPattern(s);
        EXPECT_TRUE(seen.insert(cell).second) << "style " << s << " repeats an earlier one";
        int set = 0;
        for (uint8_t row : cell)
            set += std::popcount(row);
        EXPECT_GT(set, 0) << s;
        EXPECT_LT(set, 64) << s;
    }
    // Horizontal first, solid diamond last.
    EXPECT_EQ(canvas::FillHatchPattern(0)[0], 0xFF);
    EXPECT_EQ(canvas::FillHatchPattern(0)[1], 0x00);

    EnsureGuiApp();
    struct Case {
        uint8_t option;
        double foreAlpha, backAlpha;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{1, kSemi, kSemi}, Case{2, kSemi, 1},
                          Case{3, 1, kSemi}, Case{9, 1, 1}}) {
        QImage img = WhiteImage();
        platform::GdiCanvas g(&img);
        g.Pen.Style = platform::psClear;
        canvas::Ironuri_Fill(g, Square(), 0, 100, 100, 0, kRed, kBlue, 4, c.option, {});
        g.end();
        // Horizontal: every eighth row in the foreground.
        EXPECT_TRUE(Near(img.pixel(40, 40), Expected(kRed, c.foreAlpha), 3)) << int(c.option);
        EXPECT_TRUE(Near(img.pixel(40, 41), Expected(kBlue, c.backAlpha), 3)) << int(c.option);
    }
    // Kind 57 would be a 54th style: nothing is painted.
    QImage img = WhiteImage();
    platform::GdiCanvas g(&img);
    canvas::Ironuri_Fill(g, Square(), 0, 100, 100, 0, kRed, kBlue, 57, 0, {});
    canvas::Ironuri_Fill2(g, Square(), 0, 100, 100, 0, kRed, kBlue, 57, 0, {});
    g.end();
    EXPECT_EQ(img.pixel(40, 40), 0xFFFFFFFFu);
}

TEST(ColourFillTextures, TheFourWrapModesTileThePictureAndItsMirrors)
{
    EnsureGuiApp();
    QTemporaryDir dir;
    // A 4 x 4 picture, red in its top left pixel, blue elsewhere.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(platform::TColorToRgb(kBlue));
    picture.setPixel(0, 0, platform::TColorToRgb(kRed));
    const QString path = dir.filePath(QStringLiteral("tile.png"));
    ASSERT_TRUE(picture.save(path, "PNG"));
    struct Case {
        uint8_t option;
        std::vector<QPoint> red; // where the red pixel lands in the first 8 x 8
    };
    const Case cases[] = {
        {0, {{0, 0}, {4, 0}, {0, 4}, {4, 4}}},
        {1, {{0, 0}, {7, 0}, {0, 4}, {7, 4}}},
        {2, {{0, 0}, {4, 0}, {0, 7}, {4, 7}}},
        {3, {{0, 0}, {7, 0}, {0, 7}, {7, 7}}},
        {4, {{0, 0}, {7, 0}, {0, 4}, {7, 4}}}, // beyond the four: mirrored across
    };
    for (const Case& c : cases) {
        QImage img = WhiteImage();
        platform::GdiCanvas g(&img);
        g.Pen.Style = platform::psClear;
        canvas::Ironuri_Fill(g, Square(), 0, 100, 100, 0, kRed, kBlue, canvas::FillTexture,
                             c.option, path);
        g.end();
        int reds = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                reds += (img.pixel(x, y) & 0xFFFFFFu) == (platform::TColorToRgb(kRed) & 0xFFFFFFu);
        EXPECT_EQ(reds, 4) << int(c.option);
        for (QPoint p : c.red)
            EXPECT_EQ(img.pixel(p), platform::TColorToRgb(kRed)) << int(c.option) << " " << p.x()
                                                                  << "," << p.y();
    }
    // A missing picture leaves the region unfilled, without a message.
    QImage img = WhiteImage();
    platform::GdiCanvas g(&img);
    canvas::Ironuri_Fill(g, Square(), 0, 100, 100, 0, kRed, kBlue, canvas::FillTexture, 0,
                         dir.filePath(QStringLiteral("none.png")));
    canvas::Ironuri_Fill(g, Square(), 0, 100, 100, 0, kRed, kBlue, canvas::FillTexture, 0, {});
    g.end();
    EXPECT_EQ(img.pixel(50, 50), 0xFFFFFFFFu);
}

// The most this process has held at once, in kilobytes.
long PeakKilobytes()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A texture naming a picture file beyond the limit of every picture a
// drawing names (512 MB; here a whole PNG with zeros after it, which its
// reader would take) is not read: the region stays unfilled and the
// process holds no more than before. A file just within the limit is.
TEST(ColourFillTextures, APictureFileBeyondThePictureLimitIsNotRead)
{
    EnsureGuiApp();
    QTemporaryDir dir;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(platform::TColorToRgb(kRed));
    const QString big = dir.filePath(QStringLiteral("big.png"));
    ASSERT_TRUE(picture.save(big, "PNG"));
    const QString within = dir.filePath(QStringLiteral("within.png"));
    ASSERT_TRUE(QFile::copy(big, within));
    {
        QFile f(big);
        ASSERT_TRUE(f.resize((qint64(512) << 20) + 1)); // the zeros take no disk
    }
    const long before = PeakKilobytes();
    QImage img = WhiteImage();
    {
        platform::GdiCanvas g(&img);
        g.Pen.Style = platform::psClear;
        canvas::Ironuri_Fill(g, Square(), 0, 100, 100, 0, kRed, kBlue, canvas::FillTexture, 0, big);
        g.end();
    }
    EXPECT_EQ(img.pixel(50, 50), 0xFFFFFFFFu);
    EXPECT_LT(PeakKilobytes() - before, 64 * 1024) << "kilobytes more at the peak";

    img = WhiteImage();
    platform::GdiCanvas g(&img);
    g.Pen.Style = platform::psClear;
    canvas::Ironuri_Fill(g, Square(), 0, 100, 100, 0, kRed, kBlue, canvas::FillTexture, 0, within);
    g.end();
    EXPECT_EQ(img.pixel(50, 50), platform::TColorToRgb(kRed));
}

TEST(ColourFillThreshold, ABoxOfEightPixelsIsLeftAndOneOfNineFilled)
{
    EnsureGuiApp();
    for (uint8_t kind : {canvas::FillSolid, canvas::FillGradientRegion, uint8_t(4)})
        for (int side : {8, 9}) {
            QImage img = WhiteImage();
            platform::GdiCanvas g(&img);
            g.Pen.Style = platform::psClear;
            const QPolygon p({{10, 10}, {10 + side, 10}, {10 + side, 40}, {10, 40}});
            canvas::Ironuri_Fill(g, p, 10, 40, 10 + side, 10, kRed, kRed, kind, 0, {});
            canvas::Ironuri_Fill(g, p.translated(0, 50), 10, 90, 40, 90 - side, kRed, kRed, kind,
                                 0, {});
            g.end();
            const bool filled = (img.pixel(13, 20) & 0xFFFFFFu) != 0xFFFFFFu;
            EXPECT_EQ(filled, side == 9) << int(kind) << " width " << side;
            const bool filled2 = (img.pixel(13, 70) & 0xFFFFFFu) != 0xFFFFFFu;
            EXPECT_EQ(filled2, side == 9) << int(kind) << " height " << side;
        }
}

} // namespace colour_fills_test
