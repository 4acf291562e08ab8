#include "canvas/prompts.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <cmath>

namespace prompts_test {

namespace {

QRgb Rgb(TColor c) { return platform::TColorToRgb(c); }

// Some pixels changed, all to `color`, all on the ring of radius 11 about
// the pixel (200, 280), give or take a pixel or two.
bool OnlyCircleIn(const QImage& now, const QImage& before, TColor color)
{
    int changed = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) {
            if (now.pixel(x, y) == before.pixel(x, y))
                continue;
            ++changed;
            const double dist = std::hypot(x - 200, y - 280);
            if (now.pixel(x, y) != Rgb(color) || dist < 9 || dist > 14)
                return false;
        }
    return changed > 20;
}

struct PromptsTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;

    void SetUp() override { make(96.0); }

    void make(double logicalDpi)
    {
        EnsureGuiApp();
        box = std::make_unique<TcadBox>(registry, services, &host, 96.0, logicalDpi);
        box->Color = 0x000000;
        box->Resize(640, 480);
        box->backBuffer.fill(Rgb(box->Color));
        // One pixel per drawing millimetre, the origin at the lower left.
        box->mm = 1;
        box->Fbairitu = 1;
        box->left_x = 0;
        box->left_y = 0;
        box->Right_x = 640;
        box->Right_y = 480;
        host.invalidated = QRegion();
        host.hintBoxes.clear();
    }
    // A marker's r = 1.1 screen millimetres at Fbairitu 1 and one pixel per
    // millimetre is too small to see: ten pixels per millimetre.
    void markerView()
    {
        box->mm = 10;
        box->Right_x = 64;
        box->Right_y = 48;
    }
};

} // namespace

TEST_F(PromptsTest, PromptIsWrittenOnItsBoxAndAnEmptyOneLeavesIt)
{
    box->Gamen_Msg(QStringLiteral("始点を指示"), false);
    EXPECT_EQ(box->FCanvas.Font.Name, QStringLiteral(u"ＭＳ ゴシック"));
    EXPECT_EQ(box->FCanvas.Font.Height, -16) << "12 point at 96 dpi";
    EXPECT_EQ(box->FCanvas.Font.Color, platform::clBlack);
    EXPECT_EQ(box->backBuffer.pixel(10, 5), Rgb(0xB4FFFF));
    EXPECT_EQ(box->backBuffer.pixel(9, 5), Rgb(0x000000)) << "starts at (10, 5)";

    const QImage before = box->backBuffer.copy();
    box->Gamen_Msg(QString(), true);
    EXPECT_EQ(box->backBuffer, before);

    box->Gamen_Msg(QStringLiteral("終点"), true);
    EXPECT_EQ(box->backBuffer.pixel(10, 5), Rgb(0xFFFFB4));

    box->file_Msg(QStringLiteral(u"定期バックアップ完了"));
    EXPECT_EQ(box->backBuffer.pixel(4, 1), Rgb(0xB4FFFF));
}

TEST_F(PromptsTest, HintBoxIsSizedFromItsFirstCharacter)
{
    struct Case {
        const char* what;
        double dpi;
        QString text;
        uint8_t kind;
        QRect rect;
        TColor color;
    };
    // At 96 dpi: H = round(18 * 1.05) = 19, a wide character 18, a narrow one
    // round(10.8) = 11. At 120 dpi: H = round(23.625) = 24, wide round(22.5) =
    // 22, narrow round(13.5) = 14 (halves to even).
    const Case cases[] = {
        {"確定, kind 1", 96, QStringLiteral(u"確定"), 1, QRect(100, 179, 36, 21), 0xFFB4FF},
        {"ESC, kind 0", 96, QStringLiteral("ESC"), 0, QRect(100, 179, 33, 21), 0xFFFFB4},
        {"kind 2", 96, QStringLiteral("ESC"), 2, QRect(100, 179, 33, 21), 0xB4FFFF},
        {"first character decides", 96, QStringLiteral(u"A確定"), 7, QRect(100, 179, 33, 21),
         0xFFB4FF},
        {"surrogate pair first", 96, QStringLiteral(u"\U00020BB7x"), 1, QRect(100, 179, 54, 21),
         0xFFB4FF},
        {"確定 at 120 dpi", 120, QStringLiteral(u"確定"), 1, QRect(100, 174, 44, 26), 0xFFB4FF},
        {"ESC at 120 dpi", 120, QStringLiteral("ESC"), 0, QRect(100, 174, 42, 26), 0xFFFFB4},
    };
    for (const Case& c : cases) {
        make(c.dpi);
        box->HintPt = QPoint(100, 200);
        box->Hint_Msg(c.text, c.kind);
        ASSERT_EQ(host.hintBoxes.size(), 1u) << c.what;
        EXPECT_EQ(host.hintBoxes[0].text, c.text) << c.what;
        EXPECT_EQ(host.hintBoxes[0].rect, c.rect) << c.what;
        EXPECT_EQ(host.hintBoxes[0].color, c.color) << c.what;
        EXPECT_TRUE(box->Hint_Hantei) << c.what;
    }

    // The release hides it again.
    box->MouseUp(MouseButton::Left, ShiftState(0), 10, 10);
    EXPECT_FALSE(box->Hint_Hantei);
    EXPECT_GE(host.hideHintCount, 1);
}

TEST_F(PromptsTest, StatusTextGoesToTheControlsHint)
{
    box->Msg(QStringLiteral(u"複写位置を指示"));
    EXPECT_EQ(box->Hint, QStringLiteral(u"  複写位置を指示"));
    EXPECT_TRUE(host.hints.empty());
    EXPECT_EQ(host.statuses, std::vector<QString>{QStringLiteral(u"  複写位置を指示")});

    // The same text on every mouse move: the window hears of it once; a
    // change, and a text that comes back, are shown.
    box->Msg(QStringLiteral(u"複写位置を指示"));
    box->Msg(QStringLiteral(u"1点目と同一です"));
    box->Msg(QStringLiteral(u"1点目と同一です"));
    box->Msg(QStringLiteral(u"複写位置を指示"));
    EXPECT_EQ(host.statuses, (std::vector<QString>{QStringLiteral(u"  複写位置を指示"),
                                                   QStringLiteral(u"  1点目と同一です"),
                                                   QStringLiteral(u"  複写位置を指示")}));

    // A canvas with no window keeps its text all the same.
    box->host = nullptr;
    box->Msg(QStringLiteral("x"));
    EXPECT_EQ(box->Hint, QStringLiteral("  x"));
    EXPECT_EQ(host.statuses.size(), 3u);
}

TEST_F(PromptsTest, ShortTextIsWrittenAndErasedWithItsBand)
{
    box->ShortMsg3(QStringLiteral("(3) layer   "), 0);
    EXPECT_EQ(box->backBuffer.pixel(126, 460), Rgb(0xA6FFFF));
    box->ShortMsg3(QStringLiteral("[2] group"), 1);
    EXPECT_EQ(box->backBuffer.pixel(126, 460), Rgb(0xFFFFCA));
    EXPECT_TRUE(host.invalidated.isEmpty());

    // Erased: blanks in the background colour, and a band 3 * (26 + 1) = 81
    // (or 3 * 14 = 42) screen millimetres wide from 0.5 above to 4 below.
    box->ShortMsg3(QStringLiteral("ursakuga"), 1);
    EXPECT_EQ(box->backBuffer.pixel(126, 460), Rgb(0x000000));
    EXPECT_EQ(host.invalidated, QRegion(126, 460, 81, 4));
    host.invalidated = QRegion();
    box->ShortMsg3(QStringLiteral("ursakuga"), 0);
    EXPECT_EQ(host.invalidated, QRegion(126, 460, 42, 4));
}

TEST_F(PromptsTest, SnapMarkerIsAnXorCircleOfItsKind)
{
    const QImage clean = box->backBuffer.copy();
    markerView();
    box->HitTen_Mark(20, 20, 0);
    EXPECT_TRUE(OnlyCircleIn(box->backBuffer, clean, 0x00FFFF)) << "background xor $FFFF";
    EXPECT_EQ(box->backBuffer.pixel(200, 280), Rgb(0x000000)) << "not filled";
    EXPECT_EQ(box->FCanvas.Pen.Mode, platform::pmCopy);
    EXPECT_EQ(box->_MaeEnHitTyp, 0);
    EXPECT_EQ(box->_ptx, 20);
    EXPECT_EQ(box->_pty, 20);
    box->HitTen_Mark(20, 20, 3);
    EXPECT_EQ(box->backBuffer, clean) << "the same marker again removes it";

    box->HitTen_Mark(20, 20, 2);
    EXPECT_TRUE(OnlyCircleIn(box->backBuffer, clean, 0x0000FF)) << "background xor $FF";
    box->HitTen_Mark(20, 20, 1);
    EXPECT_EQ(box->backBuffer, clean);

    // Kind 4 draws nothing but is remembered.
    box->HitTen_Mark(30, 40, 4);
    EXPECT_EQ(box->backBuffer, clean);
    EXPECT_EQ(box->_MaeEnHitTyp, 4);
    EXPECT_EQ(box->_ptx, 30);
    EXPECT_EQ(box->_pty, 40);

    // Outside the view: nothing drawn.
    box->HitTen_Mark(500, 20, 0);
    EXPECT_EQ(box->backBuffer, clean);
}

// Taking the markers off marks every pixel they changed for repainting,
// once; a marker that drew nothing marks nothing.
TEST_F(PromptsTest, ErasingTheSnapMarkersMarksTheirPixelsForRepainting)
{
    const QImage clean = box->backBuffer.copy();
    markerView();
    box->HitTen_Mark(20, 20, 0);
    box->HitTen_Mark(40, 10, 1);
    box->HitTen_Mark(30, 40, 4);
    box->HitTen_Mark(500, 20, 0);
    const QImage marked = box->backBuffer.copy();
    box->EraseSnapMarkers();
    const QRegion area = host.invalidated;
    int changed = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != clean.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(area.contains(QPoint(x, y))) << x << "," << y;
            }
    EXPECT_GT(changed, 40);
    EXPECT_LE(area.boundingRect().width(), 500) << "two small squares, not the window";
    EXPECT_FALSE(area.contains(QPoint(300, 280))) << "nothing between them";
    host.invalidated = QRegion();
    box->EraseSnapMarkers();
    EXPECT_TRUE(host.invalidated.isEmpty()) << "once";
}

// A marker so far off that its pixels saturate at the ends of int marks no
// pixel; one whose circle crosses the window's edge marks the part inside.
TEST_F(PromptsTest, AMarkerFarOffTheScreenMarksNothingAndOneAtTheEdgeItsPartInside)
{
    markerView();
    const QImage clean = box->backBuffer.copy();
    const struct {
        double x, y;
    } far[] = {{1e12, 20}, {-1e12, 20}, {20, 1e12}, {20, -1e12}, {1e12, -1e12}, {-1e12, 1e12}};
    for (const auto& p : far) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        box->SnapMarkerArea = QRegion();
        box->HitTen_Mark(p.x, p.y, 0);
        EXPECT_TRUE(box->SnapMarkerArea.isEmpty());
        EXPECT_EQ(box->backBuffer, clean);
        EXPECT_EQ(box->_ptx, p.x);
    }
    // The centre on the left edge, 5 mm up (pixel row 430): r is 11 pixels,
    // so the circle's box runs to column 11 and from row 419 to 441, and
    // one more pixel round it; what lies left of column 0 is cut off.
    box->SnapMarkerArea = QRegion();
    box->HitTen_Mark(0, 5, 0);
    EXPECT_EQ(box->SnapMarkerArea.boundingRect(), QRect(QPoint(0, 418), QPoint(12, 442)));
}

TEST_F(PromptsTest, TheServicesReachTheCanvasRoutines)
{
    InstallPromptServices(services);
    services.prompt().Msg(*box, QStringLiteral("a"));
    EXPECT_EQ(box->Hint, QStringLiteral("  a"));
    box->HintPt = QPoint(100, 200);
    services.prompt().Hint_Msg(*box, QStringLiteral(u"確定"), 1);
    ASSERT_EQ(host.hintBoxes.size(), 1u);
    EXPECT_EQ(host.hintBoxes[0].rect, QRect(100, 179, 36, 21));
    services.prompt().Gamen_Msg(*box, QStringLiteral("x"), true);
    EXPECT_EQ(box->backBuffer.pixel(10, 5), Rgb(0xFFFFB4));
    services.prompt().HitTen_Mark(*box, 30, 40, 7);
    EXPECT_EQ(box->_MaeEnHitTyp, 7);
}

} // namespace prompts_test
