// The drawing painted onto a canvas the caller supplies: the screen's
// figures for the clipboard picture (order, colours, layers, stale draw-list
// entries) and one print range through the print primitives (what reaches
// them, in which order and where, and the print frame left as it was).

#include "canvas/slots/fill_slots.h"
#include "canvas/slots/picture_slots.h"
#include "canvas/slots/print_slots.h"
#include "canvas/slots/text_slots.h"
#include "canvas/tcadbox.h"
#include "model/figure_kept.h"
#include "model/store_fixtures.h"
#include "platform/gdi_canvas.h"
#include "support/canvas_view.h"
#include "support/gui_app.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace metafile_export_test {

namespace {

constexpr QRgb kClear = 0x00000000u;
constexpr QRgb kOpaqueBlack = 0xFF000000u;

struct MetafileTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    TcadBox box{registry, services};
    std::vector<std::string> calls; // what reached the slots, in order
    std::vector<double> slants;     // the slant each text was drawn with

    void SetUp() override
    {
        EnsureGuiApp();
        box.Resize(200, 100);
        canvastest::SetView(box, 1, 1, 0, 0);
        for (auto& g : box.MyDraw1->FRead_Check)
            g.fill(LayerEditable);
        box.Pen_color[1] = 0x0000FF; // red
        box.Pen_color[2] = 0xFFFFFF; // white
        services.picture().Picture_Draw = [this](TcadBox&, platform::GdiCanvas&) {
            calls.push_back("picture");
        };
        services.fill().Ironuri_Draw = [this](TcadBox&, platform::GdiCanvas&, int kind, int) {
            calls.push_back("fill" + std::to_string(kind));
        };
        services.text().MoziZukei = [this](TcadBox&, double X, double, double, double, double,
                                           int, int, int, int on, platform::GdiCanvas&, double slant) {
            calls.push_back("text" + std::to_string(int(X)) + "/" + std::to_string(on));
            slants.push_back(slant);
        };
    }

    // Appends the figure and lists it for the screen, as the redraw's culling does.
    int Add(const Rdata& r, bool listed = true)
    {
        Tdrawinp& s = *box.MyDraw1;
        s.Fdata.push_back(r);
        const int i = static_cast<int>(s.Fdata.size()) - 1;
        if (listed)
            s.FSakugaData.push_back({i});
        return i;
    }
    // A text that keeps a DXF TEXT's slant with its style, as read.
    Rdata Slanted(double x, double slant)
    {
        Rdata r = Text(x, 1);
        model::FigureKept k;
        k.dxfText = true;
        k.dxfStyle = 1;
        k.dxfStyleHeight = box.FMyMoziRetu[1].takasa;
        k.dxfSlant = slant;
        r.kept = box.MyDraw1->FKept.intern(k);
        return r;
    }
    Rdata Text(double x, uint8_t style = 0)
    {
        Rdata r = storetest::Text(*box.MyDraw1, QStringLiteral("A"));
        r.mx1 = x;
        r.my1 = 50;
        r.mx2 = x + 10;
        r.my2 = 50;
        r.no = style;
        return r;
    }

    QImage Picture(bool black)
    {
        QImage img(box.Width, box.Height, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        platform::GdiCanvas g(&img);
        box.DrawitMeta(g, black);
        g.end();
        return img;
    }
};

TEST_F(MetafileTest, ScreenPictureColoursAndLayers)
{
    Add(storetest::Line(10, 20, 190, 20));          // red pen, row 79
    Rdata white = storetest::Line(10, 60, 190, 60); // white pen, row 39
    white.col = 2;
    Add(white);
    Rdata hidden = storetest::Line(10, 80, 190, 80, 0, 1); // display-only layer, row 19
    box.MyDraw1->FRead_Check[0][1] = LayerDisplayOnly;
    Add(hidden);
    // A marked figure keeps its pen colour.
    Rdata marked = storetest::Line(10, 40, 190, 40);
    marked.flg = FlgMarked;
    Add(marked);

    const QImage own = Picture(false);
    EXPECT_EQ(own.pixel(100, box.WorldToPixelY(20)), 0xFFFF0000u);
    EXPECT_EQ(own.pixel(100, box.WorldToPixelY(40)), 0xFFFF0000u);
    EXPECT_EQ(own.pixel(100, box.WorldToPixelY(60)), kOpaqueBlack); // white turns black
    EXPECT_EQ(own.pixel(100, box.WorldToPixelY(80)), kClear);
    EXPECT_EQ(own.pixel(100, 2), kClear); // no background

    const QImage black = Picture(true);
    EXPECT_EQ(black.pixel(100, box.WorldToPixelY(20)), kOpaqueBlack);
    EXPECT_EQ(black.pixel(100, box.WorldToPixelY(80)), kClear);
}

TEST_F(MetafileTest, ScreenPictureWalksTheDrawListBackwardsAndSkipsStaleEntries)
{
    Add(Text(10));
    Add(Text(20));
    Add(Text(30), false); // not in view at the last culling
    Add(Text(40));
    // After deletions the list can name figures beyond the end.
    box.MyDraw1->FSakugaData.push_back({57});
    box.MyDraw1->FSakugaData.push_back({-1});
    box.FMyMoziRetu[3].col = 0xFFFFFF;
    Add(Text(50, 3));
    Picture(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"picture", "fill2", "text50/20", "text40/0",
                                                "text20/0", "text10/0"}));
    calls.clear();
    Picture(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"picture", "fill2", "text50/20", "text40/20",
                                                "text20/20", "text10/20"}));
    // Pictures over the figures when the picture draw type says so.
    calls.clear();
    box.FBitDrawtyp = true;
    box.MyDraw1->FSakugaData.clear();
    Picture(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"fill2", "picture"}));
}

TEST_F(MetafileTest, ScreenPictureDrawsPointsAndWideCircles)
{
    auto litNear = [](const QImage& img, int cx, int cy) {
        int n = 0;
        for (int y = cy - 3; y <= cy + 3; ++y)
            for (int x = cx - 3; x <= cx + 3; ++x)
                n += img.pixel(x, y) != kClear;
        return n;
    };
    // About four pixels to the millimetre, as on a screen.
    canvastest::SetView(box, 4, 1, 0, 0);
    Add(storetest::Point(10, 12.5));
    // 5600 pixels across, its top through (37.5, 12.5).
    Add(storetest::Circle(37.5, 12.5 - 700, 700));
    const QImage img = Picture(false);
    EXPECT_GT(litNear(img, box.WorldToPixelX(10), box.WorldToPixelY(12.5)), 0);
    EXPECT_GT(litNear(img, box.WorldToPixelX(37.5), box.WorldToPixelY(12.5)), 0);
    EXPECT_EQ(litNear(img, 100, 10), 0);
}

// ---- The print range ----

struct PrintRangeTest : MetafileTest {
    struct Call {
        std::string what;
        double x1, y1, x2, y2;
        TColor colour;
    };
    std::vector<Call> prints;
    QImage sheet{10, 10, QImage::Format_ARGB32_Premultiplied};

    void SetUp() override
    {
        MetafileTest::SetUp();
        box.Pleft_x = 100;
        box.Pleft_y = 200;
        box.PRight_x = 520;
        box.PRight_y = 497;
        box.Print_width = 4200;
        box.Print_Height = 2970;
        box.FPrintbairitu = 10;
        box.Fpaki_x = 5;
        box.Fpaki_y = 7;
        PrintSlots& p = services.print();
        p.SenTodPrint = [this](TcadBox&, double x1, double y1, double x2, double y2, uint8_t,
                               platform::GdiCanvas& c, uint8_t) {
            prints.push_back({"line", x1, y1, x2, y2, c.Pen.Color});
            return true;
        };
        p.Arcd2Print = [this](TcadBox&, double x, double y, double, double, double, double,
                              double tilt, uint8_t, platform::GdiCanvas& c, uint8_t) {
            prints.push_back({"arc", x, y, tilt, 0, c.Pen.Color});
            return true;
        };
        p.Arcd2PrintDot = [this](TcadBox&, double x, double y, double, double, double, double,
                                 double tilt, uint8_t, platform::GdiCanvas& c, uint8_t) {
            prints.push_back({"thinarc", x, y, tilt, 0, c.Pen.Color});
            return true;
        };
        p.MoziPrint2 = [this](TcadBox&, const TextPrint& t, platform::GdiCanvas&) {
            prints.push_back({"text", t.X, t.Y, t.kakudo, t.slant, t.col}); // y2: the slant
        };
        p.TendPrint = [this](TcadBox&, double x, double y, TColor col, double,
                             platform::GdiCanvas&, uint8_t) {
            prints.push_back({"point", x, y, 0, 0, col});
            return true;
        };
        p.RectangledPrint = [this](TcadBox&, double x1, double y1, double x2, double y2,
                                   platform::GdiCanvas& c, uint8_t) {
            prints.push_back({"box", x1, y1, x2, y2, c.Pen.Color});
        };
    }
    void Print(uint8_t bun_No)
    {
        platform::GdiCanvas g(&sheet);
        box.DrawitMeta2(g, bun_No, false);
        g.end();
    }
    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> k;
        for (const Call& c : prints)
            k.push_back(c.what);
        return k;
    }
};

TEST_F(PrintRangeTest, TypeNineIsLeftOutAndTextsComeLastWithTheirFrames)
{
    Rdata nine = storetest::Line(0, 0, 10, 0);
    nine.typ = 9;
    Add(nine);
    Rdata point = storetest::Point(1, 1);
    point.typ = 9;
    Add(point);
    Add(Text(5));
    Add(storetest::Line(0, 0, 10, 10));
    Rdata hidden = storetest::Line(0, 0, 20, 20, 1, 1);
    box.MyDraw1->FRead_Check[1][1] = LayerDisplayOnly;
    Add(hidden);
    Print(0);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"point", "text", "line"}));
    prints.clear();
    box.FStrWakuView = true;
    Print(0);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"point", "line", "text"}));
}

TEST_F(PrintRangeTest, ColoursFollowThePrintSettings)
{
    box.Pen_color[4] = 0x444444;
    box.PrPen_color[4] = 0x555555;
    box.Prdot_color[4] = 0x666666;
    box.Pen_width[4] = 1;
    Rdata line = storetest::Line(0, 0, 10, 0);
    line.col = 4;
    Add(line);
    Rdata point = storetest::Point(1, 1);
    point.col = 4;
    Add(point);
    Rdata arc = storetest::Circle(0, 0, 5);
    arc.col = 4;
    Add(arc);
    const struct {
        uint8_t seniro, senno;
        TColor line, point;
    } cases[] = {
        {0, 0, 0x000000, 0x000000}, {1, 0, 0x555555, 0x666666}, {2, 0, 0x444444, 0x444444},
        {3, 4, 0x555555, 0x666666}, {3, 5, 0x000000, 0x666666},
    };
    for (const auto& c : cases) {
        prints.clear();
        box.FPrintSeniro = c.seniro;
        box.FPrintSenno = c.senno;
        Print(0);
        ASSERT_EQ(prints.size(), 3u);
        EXPECT_EQ(prints[0].colour, c.line) << int(c.seniro) << "/" << int(c.senno);
        EXPECT_EQ(prints[1].colour, c.point) << int(c.seniro);
        EXPECT_EQ(prints[2].what, "thinarc"); // a pen one pixel wide
        EXPECT_EQ(prints[2].colour, c.line);
    }
}

TEST_F(PrintRangeTest, TurnedFrameTurnsPositionsAndAngles)
{
    box.SunPo.pri_kakudo = 90;
    Add(storetest::Line(100, 200, 110, 200));
    Rdata arc = storetest::Circle(100, 210, 5);
    arc.katamuki = 30;
    Add(arc);
    Rdata text = Text(100);
    text.kakudo = 45;
    Add(text);
    Print(0);
    ASSERT_EQ(prints.size(), 3u);
    EXPECT_DOUBLE_EQ(prints[0].x1, 100);
    EXPECT_DOUBLE_EQ(prints[0].y1, 200);
    EXPECT_DOUBLE_EQ(prints[0].x2, 100);
    EXPECT_DOUBLE_EQ(prints[0].y2, 190);
    EXPECT_DOUBLE_EQ(prints[1].x1, 110); // (0, 10) turned back by a quarter
    EXPECT_DOUBLE_EQ(prints[1].y1, 200);
    EXPECT_DOUBLE_EQ(prints[1].x2, 300); // 30 - 90 into one turn
    EXPECT_DOUBLE_EQ(prints[2].x2, 315);
}

// The pictures hand a text its kept slant: the screen's picture and the
// print range's; one that keeps none, or was given another style, none.
TEST_F(PrintRangeTest, PicturesDrawTextsWithTheirSlants)
{
    Add(Slanted(150, 15));
    Add(Text(200, 1));
    Rdata restyled = Slanted(250, 15);
    restyled.no = 2;
    Add(restyled);
    Print(0);
    ASSERT_EQ(prints.size(), 3u);
    for (const Call& c : prints)
        EXPECT_EQ(c.y2, c.x1 == 150 ? 15 : 0) << c.x1;
    Picture(false);
    EXPECT_EQ(slants.size(), 3u);
    EXPECT_EQ(std::count(slants.begin(), slants.end(), 15.0), 1);
}

TEST_F(PrintRangeTest, NeighbouringSheetsMoveTheFrameOnlyWhilePrinting)
{
    Add(storetest::Line(0, 0, 10, 0));
    // Where the frame's corner stands while the sheet prints (seen through
    // the turned positions: at h = 180 a point at the corner stays there).
    double seenX = 0, seenY = 0;
    services.print().TendPrint = [&](TcadBox& b, double, double, TColor, double,
                                     platform::GdiCanvas&, uint8_t) {
        seenX = b.Pleft_x;
        seenY = b.Pleft_y;
        EXPECT_DOUBLE_EQ(b.PRight_x - b.Pleft_x, 420);
        EXPECT_DOUBLE_EQ(b.PRight_y - b.Pleft_y, 297);
        return true;
    };
    Add(storetest::Point(0, 0));
    const struct {
        uint8_t sheet;
        bool turned;
        double x, y;
    } cases[] = {
        {0, false, 100, 200}, {1, false, 100, 200}, {2, false, 525, 200},
        {3, false, 100, 504}, {4, false, 525, 504}, {2, true, 100 + 297 + 5, 200},
        {3, true, 100, 200 + 420 + 7},
    };
    for (const auto& c : cases) {
        box.FPrintKaiten = c.turned;
        Print(c.sheet);
        EXPECT_DOUBLE_EQ(seenX, c.x) << int(c.sheet) << c.turned;
        EXPECT_DOUBLE_EQ(seenY, c.y) << int(c.sheet) << c.turned;
        EXPECT_DOUBLE_EQ(box.Pleft_x, 100);
        EXPECT_DOUBLE_EQ(box.Pleft_y, 200);
        EXPECT_DOUBLE_EQ(box.PRight_x, 520);
        EXPECT_DOUBLE_EQ(box.PRight_y, 497);
    }
    // At a quarter turn the right-hand sheet lies above.
    box.FPrintKaiten = false;
    box.SunPo.pri_kakudo = 90;
    Print(2);
    EXPECT_DOUBLE_EQ(seenX, 100);
    EXPECT_DOUBLE_EQ(seenY, 200 + 425);
    EXPECT_DOUBLE_EQ(box.Pleft_y, 200);

    // An empty drawing: pictures and fills only, the frame as it was.
    box.MyDraw1->Fdata.clear();
    calls.clear();
    prints.clear();
    for (uint8_t sheet : {0, 2, 3, 4}) {
        Print(sheet);
        EXPECT_DOUBLE_EQ(box.Pleft_x, 100);
        EXPECT_DOUBLE_EQ(box.PRight_y, 497);
    }
    EXPECT_TRUE(prints.empty());
    EXPECT_EQ(calls.size(), 4u); // the fills of each sheet
}

} // namespace

} // namespace metafile_export_test
