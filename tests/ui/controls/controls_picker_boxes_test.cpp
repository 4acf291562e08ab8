#include "ui/controls/picker_boxes.h"
#include "ui/controls/picker_sample_line.h"

#include "platform/gdi_canvas.h"
#include "ui/widget_app.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace controls_picker_boxes_test {

namespace {

using platform::TColorToRgb;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kFuchsia = 0xFFFF00FF;

QImage WhiteImage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// The dash walker on a white surface with a one-pixel black pen.
QImage Walk(int x1, int y1, int x2, int y2, int typ, const ui::SampleDashTable& table)
{
    QImage img = WhiteImage(130, 12);
    {
        platform::GdiCanvas c(&img);
        c.Pen = platform::TPen{platform::clBlack, 1};
        ui::DrawSampleLine(x1, y1, x2, y2, typ, c, table);
    }
    return img;
}

// The black pixels of row y, as a string of '#' and '.'.
std::string Row(const QImage& img, int y, int from, int to)
{
    std::string s;
    for (int x = from; x < to; ++x)
        s += img.pixel(x, y) == kBlack ? '#' : '.';
    return s;
}

TEST(SampleLine, DashPatternsOfTheLineBoxAndThePenButton)
{
    // Type 2 of the line box: 3 on, 4 off from the start; the last dash is
    // cut at the end point.
    const QImage dashed = Walk(0, 5, 120, 5, 2, ui::LineBoxDashes);
    EXPECT_EQ(Row(dashed, 5, 0, 21), "###....###....###....");
    EXPECT_EQ(Row(dashed, 5, 112, 121), "###....#.");
    // The pen button's type 2: 2 on, 4 off.
    const QImage pen = Walk(0, 5, 120, 5, 2, ui::PenButtonDashes);
    EXPECT_EQ(Row(pen, 5, 0, 13), "##....##....#");
    // Type 9 of the line box: dots every 4 pixels.
    EXPECT_EQ(Row(Walk(0, 5, 120, 5, 9, ui::LineBoxDashes), 5, 0, 12), "#...#...#...");
    // Type 5: long dash, gap, short dash, gap.
    EXPECT_EQ(Row(Walk(0, 5, 120, 5, 5, ui::LineBoxDashes), 5, 0, 28),
              "################....##....##");
}

TEST(SampleLine, SolidTypesEqualEndsAndARunOutGap)
{
    const struct {
        int typ;
    } solid[] = {{0}, {1}, {10}, {-1}};
    // 120 pixels on, then the pixel past the end point off.
    std::string drawn(121, '#');
    drawn.back() = '.';
    for (const auto& c : solid)
        EXPECT_EQ(Row(Walk(0, 5, 120, 5, c.typ, ui::LineBoxDashes), 5, 0, 121), drawn) << c.typ;
    // Equal end points: nothing beyond the move.
    const QImage none = Walk(7, 5, 7, 5, 2, ui::LineBoxDashes);
    EXPECT_EQ(Row(none, 5, 0, 130), std::string(130, '.'));
    // 5 pixels of type 2: the dash 0-2, then the length runs out inside the
    // gap and the walker still draws on to the end point.
    EXPECT_EQ(Row(Walk(0, 5, 5, 5, 2, ui::LineBoxDashes), 5, 0, 7), "#####..");
}

TEST(SampleLine, WalksFromTheFirstEndTowardsTheSecond)
{
    // Right to left: the pattern starts at the right end.
    const QImage img = Walk(20, 5, 0, 5, 2, ui::LineBoxDashes);
    EXPECT_EQ(Row(img, 5, 0, 21), ".######....###....###");
    // A vertical walk downwards.
    QImage v = WhiteImage(4, 20);
    {
        platform::GdiCanvas c(&v);
        ui::DrawSampleLine(1, 0, 1, 14, 3, c, ui::LineBoxDashes);
    }
    std::string col;
    for (int y = 0; y < 15; ++y)
        col += v.pixel(1, y) == kBlack ? '#' : '.';
    EXPECT_EQ(col, "######......##.");
}

struct PickerTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(uitest::EnsureWidgetApp()); }

    template <class Box> std::unique_ptr<Box> make(int items)
    {
        auto box = std::make_unique<Box>();
        for (int i = 0; i < items; ++i)
            box->addItem(QStringLiteral(" "));
        return box;
    }

    static QImage draw(ui::PickerBox& box, int index, QSize size, bool selected = false)
    {
        return box.ItemPicture(index, size, ui::PickerItemState{selected, false});
    }

    // The pixels of colour `c` within `r` of (x, y).
    static int near(const QImage& img, int x, int y, int r, QRgb c)
    {
        int n = 0;
        for (int yy = y - r; yy <= y + r; ++yy)
            for (int xx = x - r; xx <= x + r; ++xx)
                if (img.rect().contains(xx, yy) && img.pixel(xx, yy) == c)
                    ++n;
        return n;
    }
    static int count(const QImage& img, QRgb c)
    {
        return near(img, img.width() / 2, img.height() / 2, std::max(img.width(), img.height()), c);
    }
};

TEST_F(PickerTest, LineBoxDrawsStrokeInteriorAndRimAndRemembersTheType)
{
    auto box = make<ui::TLineBox>(11);
    const QRgb highlight = box->palette().color(QPalette::Highlight).rgb();
    const QImage item = draw(*box, 2, QSize(100, 16), true);
    // Type 3 (6 on, 6 off) along y = 8, right of the label.
    EXPECT_EQ(item.pixel(60, 8), kBlack);
    EXPECT_EQ(item.pixel(68, 8), kWhite);
    EXPECT_EQ(item.pixel(60, 4), kWhite);      // white interior
    EXPECT_EQ(item.pixel(98, 4), highlight);   // thin rim of the selection colour
    EXPECT_EQ(item.pixel(99, 4), kWhite);      // in the window-coloured outline
    EXPECT_EQ(box->Fpstyle, 3);
    // Items 9 and 10 have no picture: the bare rectangle, nothing else, and
    // the remembered type stays.
    const QImage bare = draw(*box, 9, QSize(100, 16), true);
    EXPECT_EQ(bare.pixel(60, 8), highlight);
    EXPECT_EQ(count(bare, kBlack), 0);
    EXPECT_EQ(box->Fpstyle, 3);
}

TEST_F(PickerTest, ColorBoxShowsPenIPlusOneAfterIrocopy)
{
    auto box = make<ui::TMColorBox>(10);
    // Black swatches until the host copies its pen table.
    EXPECT_EQ(draw(*box, 4, QSize(100, 16)).pixel(50, 8), kBlack);
    std::array<TColor, 257> pens{};
    for (size_t i = 0; i < pens.size(); ++i)
        pens[i] = static_cast<TColor>(i * 0x010203);
    box->irocopy(pens);
    EXPECT_EQ(box->Pen_color[0], pens[1]);
    EXPECT_EQ(box->Pen_color[255], pens[256]);
    EXPECT_EQ(box->Pen_color[256], 0u); // nothing beyond the table
    const QImage item = draw(*box, 4, QSize(100, 16));
    EXPECT_EQ(item.pixel(50, 8), TColorToRgb(pens[5]));
    EXPECT_EQ(item.pixel(50, 3), TColorToRgb(pens[5]));
    EXPECT_NE(item.pixel(50, 2), TColorToRgb(pens[5])); // inset 3 from the top
    EXPECT_EQ(box->Fcol, 5);
}

TEST_F(PickerTest, BasePointBoxesPutTheirDotWhereTheIndexSays)
{
    // The circle box on a 40 x 20 item: centre (22, 10), radius 8; the corner
    // points lie on the square round the circle.
    auto en = make<ui::TComboEnBox>(9);
    const struct {
        int index, x, y;
    } enPoints[] = {{0, 22, 10}, {1, 22, 2}, {2, 14, 2},  {3, 14, 10}, {4, 14, 18},
                    {5, 22, 18}, {6, 30, 18}, {7, 30, 10}, {8, 30, 2}};
    for (const auto& p : enPoints) {
        const QImage item = draw(*en, p.index, QSize(40, 20));
        const int inDot = near(item, p.x, p.y, 2, kFuchsia);
        EXPECT_GT(inDot, 0) << p.index;
        EXPECT_EQ(count(item, kFuchsia), inDot) << p.index;
    }
    // The rectangle box: even indices black (corners, centre), odd ones
    // fuchsia (edge midpoints); index = 3 x column + row.
    auto pi = make<ui::TCombopiBox>(9);
    const struct {
        int index, x, y;
    } piPoints[] = {{1, 4, 10}, {3, 20, 4}, {5, 20, 16}, {7, 36, 10}};
    for (const auto& p : piPoints) {
        const QImage item = draw(*pi, p.index, QSize(40, 20));
        const int inDot = near(item, p.x, p.y, 3, kFuchsia);
        EXPECT_GT(inDot, 0) << p.index;
        EXPECT_EQ(count(item, kFuchsia), inDot) << p.index;
    }
    // Top-right corner (index 6): a black dot outside the rectangle's edge.
    const QImage corner = draw(*pi, 6, QSize(40, 20));
    EXPECT_EQ(count(corner, kFuchsia), 0);
    EXPECT_GT(near(corner, 37, 4, 0, kBlack) + near(corner, 37, 3, 0, kBlack), 0);
    EXPECT_EQ(near(draw(*pi, 0, QSize(40, 20)), 37, 4, 1, kBlack), 0);
}

TEST_F(PickerTest, HatchBoxPictures)
{
    auto box = make<ui::THchiBox>(5);
    const QSize size(120, 16);
    // 0: rising hatch; 3: both diagonals; 4: middle line with ticks.
    const QImage rising = draw(*box, 0, size);
    const QImage cross = draw(*box, 3, size);
    EXPECT_GT(count(rising, kBlack), 0);
    EXPECT_GT(count(cross, kBlack), count(rising, kBlack));
    const QImage ticks = draw(*box, 4, size);
    EXPECT_EQ(Row(ticks, 8, 1, 119), std::string(118, '#'));
    EXPECT_EQ(ticks.pixel(10, 12), kBlack); // lower tick at L + 10
    EXPECT_EQ(ticks.pixel(10, 4), kWhite);
    EXPECT_EQ(ticks.pixel(20, 4), kBlack); // upper tick at L + 20
    // The pair pictures stop after 11 pairs whatever the width.
    const QImage pairs = draw(*box, 1, QSize(400, 16));
    EXPECT_GT(near(pairs, 300, 8, 6, kBlack), 0);
    EXPECT_EQ(near(pairs, 360, 8, 6, kBlack), 0);
}

TEST_F(PickerTest, ChangeReportsTheChosenItemAfterOnChange)
{
    auto line = make<ui::TLineBox>(9);
    std::vector<std::string> events;
    line->OnChange = [&](QObject*) { events.push_back("change"); };
    line->FLine_Click = [&](QObject* s, int t) {
        EXPECT_EQ(s, line.get());
        events.push_back("line " + std::to_string(t));
    };
    line->show();
    line->setFocus();
    // The last item painted is not the one chosen: the host hears the choice.
    draw(*line, 8, QSize(100, 16));
    line->setCurrentIndex(3);
    QTest::keyClick(line.get(), Qt::Key_Down);
    EXPECT_EQ(events, (std::vector<std::string>{"change", "line 5"}));

    auto col = make<ui::TMColorBox>(10);
    int pen = 0;
    col->Fcolor_Click = [&](QObject*, int c) { pen = c; };
    col->setCurrentIndex(6);
    col->Change();
    EXPECT_EQ(pen, 7);

    auto hatch = make<ui::THchiBox>(5);
    EXPECT_EQ(hatch->ban, 0);
    hatch->setCurrentIndex(3);
    hatch->Change();
    EXPECT_EQ(hatch->ban, 3);
}

TEST_F(PickerTest, RightPressRaisesQubuClickAfterMouseDown)
{
    auto en = make<ui::TComboEnBox>(9);
    auto pi = make<ui::TCombopiBox>(9);
    for (ui::PickerBox* box : {static_cast<ui::PickerBox*>(en.get()), static_cast<ui::PickerBox*>(pi.get())}) {
        std::vector<std::string> events;
        box->OnMouseDown = [&](QObject*, Qt::MouseButton b) {
            events.push_back(b == Qt::RightButton ? "down right" : "down left");
        };
        auto qubu = [&](QObject* s) {
            EXPECT_EQ(s, box);
            events.push_back("qubu");
        };
        if (box == en.get())
            en->FQubuClick = qubu;
        else
            pi->FQubuClick = qubu;
        box->show();
        QTest::mousePress(box, Qt::RightButton);
        box->hidePopup();
        QTest::mouseRelease(box, Qt::RightButton);
        QTest::mousePress(box, Qt::LeftButton);
        box->hidePopup();
        QTest::mouseRelease(box, Qt::LeftButton);
        box->hidePopup();
        EXPECT_EQ(events, (std::vector<std::string>{"down right", "qubu", "down left"}));
    }
}

TEST_F(PickerTest, TheClosedBoxShowsTheCurrentItemsPicture)
{
    auto box = make<ui::TMColorBox>(10);
    std::array<TColor, 257> pens{};
    pens[3] = 0x0000FF; // red
    box->irocopy(pens);
    box->resize(120, 24);
    box->setCurrentIndex(2);
    box->show();
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(count(shown, 0xFFFF0000), 20);
}

} // namespace

} // namespace controls_picker_boxes_test
