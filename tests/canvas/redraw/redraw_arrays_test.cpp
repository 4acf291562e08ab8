// Figure arrays: the previews (skipped small figures, the stop by both
// mouse buttons, erasing by drawing again in XOR), the committing of an
// array as one undo step, the store-and-paint of back-erase results, and the
// repaint of the last entries of the draw list.

#include "canvas/slots/member_slots.h"
#include "canvas/slots/text_slots.h"
#include "canvas/tcadbox.h"
#include "model/store_fixtures.h"
#include "platform/input_probe.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <vector>

namespace redraw_arrays_test {

namespace {

// Opaque black. QImage::pixel returns the alpha as well, so comparisons with the whole value need
// the 0xFF on top, while the colour checks further down mask it off.
constexpr QRgb kDark = 0xFF000000u;

// A type or colour of 0 means the record has none of its own: on committing, the box's FPentyp and
// FPencol take their place.
Rdata MakeLine(double x1, double y1, double x2, double y2, uint8_t typ = 1, uint8_t col = 1)
{
    Rdata r = storetest::Line(x1, y1, x2, y2);
    r.typ = typ;
    r.col = col;
    return r;
}

// `s` is the index of the text in the string list handed over with the array. The marks `flg` and
// `mflg1` are set to non-zero values so that a test can see the commit clear them.
Rdata MakeText(double x, double y, int32_t s)
{
    Rdata r;
    r.ztyp = DrMozi;
    r.col = 1;
    r.no = 1;
    r.mx1 = x;
    r.my1 = y;
    r.mx2 = x + 20;
    r.my2 = y;
    r.s = s;
    r.flg = 1;
    r.mflg1 = 3;
    return r;
}

// The end angle of 270 makes the record an arc instead of a full circle.
Rdata MakeArc(double x, double y, double r, uint8_t typ = 1)
{
    Rdata a = storetest::Circle(x, y, r);
    a.typ = typ;
    a.syurokaku = 270;
    return a;
}

Rdata MakePoint(double x, double y, uint8_t col = 0)
{
    Rdata p = storetest::Point(x, y);
    p.col = col;
    return p;
}

// `box` is built from references to `registry` and `services` and a pointer to `host`, so it must
// be declared after them; it is then also destroyed before them. `boxes` counts the text frames
// asked for, which lets a test count drawn records without looking at pixels.
struct RedrawArraysTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    platform::ScriptedInputProbe probe;
    TcadBox box{registry, services, &host};
    int boxes = 0;

    // One drawing unit is one pixel here: pixels per unit are mm times Fbairitu, and the view of
    // 200 x 100 units covers the 200 x 100 buffer. A test that changes the zoom must change
    // Right_x and Right_y with it. Drawing y runs upwards, so y = 20 is read back in pixel row 80.
    void SetUp() override
    {
        EnsureGuiApp();
        host.probe = &probe;
        box.Resize(200, 100);
        box.mm = 1;
        box.Fbairitu = 1;
        box.left_x = box.left_y = 0;
        box.Right_x = 200;
        box.Right_y = 100;
        box.Color = 0;
        box.FDothyouzi = true;
        box.backBuffer.fill(kDark);
        box.FCanvas.Pen = platform::TPen{};
        box.FCanvas.Pen.Color = 0xFFFFFF;
        services.text().MoziWaku_Box = [this](TcadBox&, platform::GdiCanvas&, double, double, double,
                                       double, double, double, int) { ++boxes; };
    }

    // Counts the pixels that differ from the cleared background, so it has a meaning just after a
    // fill with kDark.
    int Lit() const
    {
        int n = 0;
        for (int y = 0; y < box.backBuffer.height(); ++y)
            for (int x = 0; x < box.backBuffer.width(); ++x)
                n += box.backBuffer.pixel(x, y) != kDark;
        return n;
    }

    // The journal's figures: kind and tag of each entry.
    std::vector<std::pair<int, int>> Journal() const
    {
        std::vector<std::pair<int, int>> out;
        for (const Rdata& r : box.MyDraw1->FDdata)
            out.push_back({r.ztyp, r.UndoTyp});
        return out;
    }
};

} // namespace

// ---- Previews ----

TEST_F(RedrawArraysTest, BothButtonsStopAPreviewAtRecordTwentyButNeverInXorMode)
{
    // 21 is the smallest array that has a record of index 20, where the buttons are asked for.
    // Records 0 to 19 are drawn before the stop, hence 20 boxes.
    std::vector<Rdata> recs(21, MakeText(10, 10, 0));
    probe.setDown(platform::VK_LBUTTON, true);
    probe.setDown(platform::VK_RBUTTON, true);
    box.Rdata_Draw(recs, 1, 0);
    EXPECT_EQ(boxes, 20);
    boxes = 0;
    box.Rdata_Draw2(recs, 1, 0);
    EXPECT_EQ(boxes, 20);
    boxes = 0;
    // Rdata_Draw3 goes through all 21 records although both buttons are still held down.
    box.Rdata_Draw3(recs, 1);
    EXPECT_EQ(boxes, 21);
    // An XOR preview is drawn whole, so drawing it again erases it whole.
    boxes = 0;
    box.FCanvas.Pen.Mode = platform::pmXor;
    box.Rdata_Draw(recs, 1, 0);
    EXPECT_EQ(boxes, 21);
    boxes = 0;
    probe.releaseAll();
    // The copy pen has to come back first: in XOR mode the preview does not stop for the buttons,
    // and the query count below would prove nothing about the length of the array.
    box.FCanvas.Pen.Mode = platform::pmCopy;
    const int queries = probe.queries();
    box.Rdata_Draw(std::vector<Rdata>(20, MakeText(10, 10, 0)), 1, 0);
    EXPECT_EQ(probe.queries(), queries); // arrays of 20 are never polled
}

TEST_F(RedrawArraysTest, LinesTooShortOnTheScreenAreSkipped)
{
    // The view is 40 units wide on 200 pixels, 5 pixels to the unit (mm 10 times zoom 0.5). The
    // limit of 0.8 is held against length times zoom, not pixels: the first line is 1.4 units
    // long, which gives 0.7 and is skipped, though it would cover about 7 pixels.
    box.Fbairitu = 0.5;
    box.mm = 10;
    box.Right_x = 40;
    box.Right_y = 20;
    box.Rdata_Draw(std::vector<Rdata>{MakeLine(10, 10, 10 + 0.7 / 0.5, 10)}, 1, 0);
    EXPECT_EQ(Lit(), 0);
    // 0.8 / 0.5 is exactly at the limit, where rounding of 10 + 1.6 could drop the product just
    // below it. The added 1e-9 keeps the line on the drawn side.
    box.Rdata_Draw(std::vector<Rdata>{MakeLine(10, 10, 10 + 0.8 / 0.5 + 1e-9, 10)}, 1, 0);
    EXPECT_GT(Lit(), 0);
}

TEST_F(RedrawArraysTest, ASlantLineCountsItsLengthNotItsLegs)
{
    box.Fbairitu = 0.5;
    box.mm = 10;
    box.Right_x = 40;
    box.Right_y = 20;
    // The legs as the limit of 0.8 measures them (the drawing's length times
    // the zoom), and whether the line is drawn.
    const struct {
        // Already multiplied by the zoom; the loop divides by 0.5 to get drawing units. For the
        // first case each leg is 1.2 units, the length about 1.70, and times 0.5 that is 0.85,
        // above 0.8.
        double dx, dy;
        bool drawn;
    } cases[] = {
        {0.6, 0.6, true},   // both legs short, 0.85 long
        {0.5, 0.5, false},  // 0.71 long
        {-0.6, 0.6, true},  // running back
        {0.3, 0.75, true},  // 0.81
        {0.1, 0.79, false}, // 0.796
    };
    for (const auto& c : cases) {
        // Without the wipe, the pixels of an earlier drawn case would make a skipped line look
        // drawn.
        box.backBuffer.fill(kDark);
        box.Rdata_Draw(std::vector<Rdata>{MakeLine(10, 10, 10 + c.dx / 0.5, 10 + c.dy / 0.5)}, 1, 0);
        EXPECT_EQ(Lit() > 0, c.drawn) << c.dx << ", " << c.dy;
    }
}

TEST_F(RedrawArraysTest, DrawingAPreviewTwiceInXorPutsBackEveryPixel)
{
    // A background that is not black shows that the second pass restores what was there, rather
    // than leaving zeros.
    box.backBuffer.fill(0xFF203040u);
    const QImage before = box.backBuffer.copy();
    // The mix covers a line entering from outside the view, records with and without a type of
    // their own, and points with and without a colour, since these take different ways of setting
    // the pen.
    const std::vector<Rdata> recs{MakeLine(-50, 10, 150, 90, 1), MakeLine(5, 5, 190, 5, 0),
                                  MakeArc(100, 50, 30, 2), MakeArc(60, 40, 10, 0),
                                  MakePoint(20, 80, 3), MakePoint(40, 80, 0),
                                  MakeText(30, 30, 0)};
    box.FCanvas.Pen.Mode = platform::pmXor;
    box.FCanvas.Pen.Color = box.XorPenColor(box.FSentakucol2);
    // Records change the pen as they are drawn; a point, for one, leaves the preview colour
    // behind. XOR cancels only if each record meets the same pen in both passes, so the starting
    // pen is kept and put back before the second.
    const platform::TPen start = box.FCanvas.Pen;
    box.Rdata_Draw(recs, 1, 0);
    // Guards the last check, which would also hold if nothing had been drawn at all.
    EXPECT_NE(box.backBuffer, before);
    box.FCanvas.Pen = start;
    box.Rdata_Draw(recs, 1, 0);
    EXPECT_EQ(box.backBuffer, before);
}

TEST_F(RedrawArraysTest, PreviewColoursOfTheVariants)
{
    // Each possible source of the colour gets a value of its own, so the pen left after a call
    // tells which one was used.
    box.FPencol = 4;
    box.Pen_color[3] = 0x0000FF;
    box.Pen_color[4] = 0x00FF00;
    box.FSentakucol2 = 0xFF0000;
    // Draw2: a line takes its own pen; Draw: the caller's pen stays.
    box.FCanvas.Pen.Color = 0x808080;
    box.Rdata_Draw2(std::vector<Rdata>{MakeLine(10, 50, 100, 50, 2, 3)}, 1, 0);
    EXPECT_EQ(box.FCanvas.Pen.Color, 0x0000FFu);
    box.FCanvas.Pen.Color = 0x808080;
    box.Rdata_Draw(std::vector<Rdata>{MakeLine(10, 50, 100, 50, 2, 3)}, 1, 0);
    EXPECT_EQ(box.FCanvas.Pen.Color, 0x808080u);
    // After a point the previews go on in the preview colour; Draw3 does not.
    box.Rdata_Draw(std::vector<Rdata>{MakePoint(500, 500, 0)}, 1, 0);
    EXPECT_EQ(box.FCanvas.Pen.Color, 0xFF0000u);
    box.FCanvas.Pen.Color = 0x808080;
    box.Rdata_Draw3(std::vector<Rdata>{MakePoint(500, 500, 0)}, 1);
    EXPECT_EQ(box.FCanvas.Pen.Color, 0x808080u);
    // An arc with a type of its own and no pen takes the current pen.
    box.Rdata_Draw(std::vector<Rdata>{[] {
                       Rdata a = MakeArc(100, 50, 20, 2);
                       a.col = 0;
                       return a;
                   }()},
                   1, 0);
    EXPECT_EQ(box.FCanvas.Pen.Color, 0x00FF00u);
}

TEST_F(RedrawArraysTest, LineSymbolsJoinThePickedLine)
{
    // The hook below hands out a pointer to this local, so it must live as long as the hook may be
    // called.
    Rdata picked = MakeLine(10, 20, 190, 20, 1, 6);
    services.member().SenkiData1 = [&](TcadBox&) -> const Rdata* { return &picked; };
    // Committed: the first line of colour 11 from the start, the later ones
    // from the end, each in the picked line's colour.
    const std::vector<Rdata> recs{MakeLine(0, 0, 50, 50, 0, 11), MakeLine(0, 0, 60, 60, 4, 11),
                                  MakeLine(0, 0, 70, 70, 0, 11)};
    box.Rdata_Touroku3(recs, {});
    ASSERT_EQ(box.MyDraw1->Fdata.size(), 3u);
    // The picked line runs from x = 10 to x = 190. The first symbol line starts at 10, the other
    // two at 190, and the type 4 of the middle one makes no difference.
    const double wantX[] = {10, 190, 190};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(box.MyDraw1->Fdata[i].x1, wantX[i]);
        EXPECT_EQ(box.MyDraw1->Fdata[i].col, 6);
    }
    EXPECT_EQ(recs[0].x1, 0); // the caller's array is left alone
    // Without a picked line the lines are committed as they stand.
    services.member().SenkiData1 = [](TcadBox&) -> const Rdata* { return nullptr; };
    box.Rdata_Touroku3(std::vector<Rdata>{MakeLine(0, 0, 50, 50, 0, 11)}, {});
    EXPECT_EQ(box.MyDraw1->Fdata[3].x1, 0);
    // Nothing is compared here: the preview just has to get through a line of colour 11 while the
    // hook returns null.
    box.Rdata_Draw3(std::vector<Rdata>{MakeLine(0, 0, 50, 50, 0, 11)}, 1);
}

// ---- Committing ----

TEST_F(RedrawArraysTest, AnArrayBecomesOneUndoStepAfterTheLastOne)
{
    // An earlier step must exist to show that it is replaced. The journal then holds four entries
    // after the second commit, not five.
    box.Rdata_Touroku(std::vector<Rdata>{MakeLine(1, 1, 2, 2)}, {});
    ASSERT_EQ(Journal().size(), 1u);
    const QStringList strings{QStringLiteral("abc")};
    const std::vector<Rdata> recs{MakeLine(0, 0, 10, 0), MakeText(5, 5, 0), MakeLine(0, 0, 0, 10),
                                  MakeLine(0, 0, 10, 10)};
    box.Rdata_Touroku(recs, strings);
    const std::vector<std::pair<int, int>> want{{DrSen, BDel}, {DrMozi, BDel}, {DrSen, BDel}, {DrSen, BDel}};
    EXPECT_EQ(Journal(), want);
    // Index 0 is the line committed first and index 1 the first line of this array, so the text is
    // at 2.
    const Rdata& text = box.MyDraw1->Fdata[2];
    EXPECT_EQ(text.flg, 0);
    EXPECT_EQ(text.mflg1, 0);
    EXPECT_EQ(box.MyDraw1->FStrList.at(text.s), QStringLiteral("abc"));
    // An empty array changes nothing, not even the journal.
    box.Rdata_Touroku({}, {});
    EXPECT_EQ(Journal().size(), 4u);
    EXPECT_FALSE(box.MyDraw1->OperationPending());
}

TEST_F(RedrawArraysTest, TheNewStepStartsAtTheFirstFigureStored)
{
    box.Rdata_Touroku(std::vector<Rdata>{MakeLine(1, 1, 2, 2)}, {});
    // Record 0 stores nothing (a text without a string, then a kind that is
    // not stored): the step still starts with the first line stored.
    Rdata other;
    other.ztyp = Drboxsen;
    // The text asks for string 3 of a list with one entry. If the new step were not begun at the
    // line, its entry would join the old one and the journal would have two.
    box.Rdata_Touroku(std::vector<Rdata>{MakeText(5, 5, 3), other, MakeLine(0, 0, 10, 0)},
                      QStringList{QString()});
    EXPECT_EQ(Journal().size(), 1u);
    // Nothing stored at all: the previous step stays undoable.
    box.Rdata_Touroku(std::vector<Rdata>{MakeText(5, 5, 0)}, QStringList{QString()});
    EXPECT_EQ(Journal().size(), 1u);
    EXPECT_FALSE(box.MyDraw1->OperationPending());
}

TEST_F(RedrawArraysTest, MemberRunsJoinOneStepAndTakeTheirLayers)
{
    // The writing layer 2 differs from the record's layer 7, so the checks can tell which was
    // stored: Rdata_Touroku2 keeps the record's layer and sflg2, Rdata_Touroku writes to layer 2
    // and clears sflg2.
    box.FWriteReiya_No = 2;
    box.Rdata_Touroku(std::vector<Rdata>{MakeLine(1, 1, 2, 2)}, {});
    Rdata a = MakeLine(0, 0, 10, 0, 3, 5);
    a.lay = 7;
    a.sflg2 = 4096;
    // The first run, with keep false, begins a new step and drops the entry of the line above; the
    // two with keep true add to it. Three runs of two records give 6, where joining the old step
    // would give 7.
    for (bool keep : {false, true, true})
        box.Rdata_Touroku2(std::vector<Rdata>{a, MakePoint(1, 1, 0)}, {}, keep);
    EXPECT_EQ(Journal().size(), 6u);
    const Rdata& stored = box.MyDraw1->Fdata.back();
    EXPECT_EQ(stored.typ, 1); // a point always has line type 1
    const Rdata& line = box.MyDraw1->Fdata[box.MyDraw1->Fdata.size() - 2];
    EXPECT_EQ(line.lay, 7);
    EXPECT_EQ(line.typ, 3);
    EXPECT_EQ(line.col, 5);
    EXPECT_EQ(line.sflg2, 4096);
    box.Rdata_Touroku(std::vector<Rdata>{a, MakeLine(0, 0, 1, 1, 0, 0)}, {});
    EXPECT_EQ(box.MyDraw1->Fdata[box.MyDraw1->Fdata.size() - 2].lay, 2);
    EXPECT_EQ(box.MyDraw1->Fdata[box.MyDraw1->Fdata.size() - 2].sflg2, 0);
    EXPECT_EQ(box.MyDraw1->Fdata.back().typ, box.FPentyp);
    EXPECT_EQ(box.MyDraw1->Fdata.back().col, box.FPencol);
}

TEST_F(RedrawArraysTest, RecordsTheDrawingCannotHoldArePassedOver)
{
    Rdata bad = MakeArc(10, 10, 5);
    bad.lay = 40;
    // The line stands between an arc on layer 40 and a text whose index 9 is beyond the single
    // string. That it is stored shows that a refused record does not end the run.
    const std::vector<Rdata> recs{bad, MakeLine(0, 0, 10, 0), MakeText(1, 1, 9)};
    box.Rdata_Touroku2(recs, {QStringLiteral("x")}, false);
    EXPECT_EQ(box.MyDraw1->Fdata.size(), 1u);
    EXPECT_EQ(Journal().size(), 1u);
}

TEST_F(RedrawArraysTest, BackEraseResultsAreStoredAndPaintedAtOnce)
{
    box.Rdata_Touroku(std::vector<Rdata>{MakeLine(1, 1, 2, 2)}, {});
    const std::vector<Rdata> recs{MakeLine(10, 50, 150, 50, 5, 3), MakePoint(20, 20),
                                  MakeArc(500, 500, 5), MakeText(5, 5, 0)};
    // Both settings of FDi2D_han must store and paint alike. The journal count stays at 3 in the
    // second round because each call is a step of its own; joined steps would give 6.
    for (bool d2 : {false, true}) {
        box.FDi2D_han = d2;
        box.backBuffer.fill(kDark);
        const size_t before = box.MyDraw1->Fdata.size();
        box.Rdata_Draw2D(recs);
        EXPECT_EQ(box.MyDraw1->Fdata.size(), before + 3) << d2;
        EXPECT_EQ(Journal().size(), 3u) << d2;
        EXPECT_EQ(box.MyDraw1->Fdata[before].typ, 5);
        EXPECT_EQ(box.MyDraw1->Fdata[before].col, 3);
        // Painted at once in the current pen; the point is not painted.
        EXPECT_EQ(box.backBuffer.pixel(80, 50) & 0xFFFFFF,
                  platform::TColorToRgb(box.Pen_color[box.FPencol]) & 0xFFFFFF) << d2;
        EXPECT_EQ(box.backBuffer.pixel(20, 80), kDark) << d2;
    }
}

// ---- Incremental redraw ----

TEST_F(RedrawArraysTest, TheLastEntriesOfTheDrawListAreRepainted)
{
    // Each text gets its own index as `s`, and the hooks record that number, so the list shows
    // which entries were painted and in what order. Both text hooks are filled because the loop
    // runs with FDi2D_han off and on.
    std::vector<int> painted;
    services.text().MoziZukei = [&](TcadBox&, double, double, double, double, double, int, int text,
                             int, int, platform::GdiCanvas&, double) { painted.push_back(text); };
    services.text().MoziZukei2d = [&](TcadBox&, double, double, double, double, double, int, int text,
                               int, int, platform::Direct2DCanvas&, double) { painted.push_back(text); };
    for (int i = 0; i < 100; ++i) {
        box.MyDraw1->Fdata.push_back(MakeText(10, 10, i));
        box.MyDraw1->FSakugaData.push_back({i});
    }
    struct Case {
        int kazu;
        int first;
    };
    for (bool d2 : {false, true}) {
        box.FDi2D_han = d2;
        // Painting starts at entry 99 - kazu, held at 0 or above: 60 gives 39 and so 61 entries, 0
        // gives the last one alone, 500 gives the whole list, and -1 starts past the end and
        // paints nothing.
        for (Case c : {Case{60, 39}, Case{0, 99}, Case{500, 0}, Case{-1, 100}}) {
            painted.clear();
            box.Zukei_RedrawFrom(c.kazu);
            ASSERT_EQ(painted.size(), size_t(100 - c.first)) << d2 << " " << c.kazu;
            if (!painted.empty()) {
                EXPECT_EQ(painted.front(), c.first);
            }
        }
    }
    // An entry beyond the figure list is passed over.
    box.MyDraw1->FSakugaData.push_back({100000});
    painted.clear();
    // The list now has 101 entries, so a count of 1 covers entries 99 and 100. The latter points
    // at no figure, which leaves text 99.
    box.Zukei_RedrawFrom(1);
    EXPECT_EQ(painted, std::vector<int>({99}));
}

TEST_F(RedrawArraysTest, TheRepaintUsesTheColoursOfLayerAndMark)
{
    // These are TColor values, with red in the lowest byte, while the pixels are read as RGB.
    // Pen_color[1] = 0x0000FF is therefore expected as 0xFF0000, and FSentakucol3 the other way
    // round.
    box.FSentakucol = 0x00FF00;
    box.FSentakucol3 = 0xFF0000;
    box.Pen_color[1] = 0x0000FF;
    Rdata marked = MakeLine(0.5, 10.5, 150.5, 10.5);
    marked.flg = FlgMarked;
    marked.Pflg = 2;
    // Marked as well as on a display-only layer: the solid line in FSentakucol3 expected below
    // shows that the layer decides before the mark.
    Rdata shown = MakeLine(0.5, 30.5, 150.5, 30.5);
    shown.lay = 1;
    shown.flg = FlgMarked;
    Rdata hidden = MakeLine(0.5, 50.5, 150.5, 50.5);
    hidden.lay = 2;
    Rdata odd = MakeLine(0.5, 70.5, 150.5, 70.5);
    odd.flg = 7;
    Rdata plain = MakeLine(0.5, 90.5, 150.5, 90.5);
    for (const Rdata& r : {marked, shown, hidden, odd, plain}) {
        // Count() is taken before the figure is appended, so it is the index the figure is about
        // to get. Swapping the two lines would make each entry point one too far.
        box.MyDraw1->FSakugaData.push_back({box.MyDraw1->Fdata.Count()});
        box.MyDraw1->Fdata.push_back(r);
    }
    box.MyDraw1->FRead_Check[0][1] = LayerDisplayOnly;
    box.MyDraw1->FRead_Check[0][2] = 0;
    for (bool d2 : {false, true}) {
        box.FDi2D_han = d2;
        box.backBuffer.fill(kDark);
        // 60 is more than the five entries in the list, so the repaint covers them all.
        box.Zukei_RedrawFrom(60);
        const QImage& img = box.backBuffer;
        EXPECT_EQ(img.pixel(1, 90) & 0xFFFFFF, 0x00FF00u) << d2; // marked: type 3 starts with a dash
        int gaps = 0;
        // The range stays inside the line, which ends at x = 150.5, so background beyond its end
        // cannot pass for a gap between dashes.
        for (int x = 1; x < 150; ++x)
            gaps += img.pixel(x, 90) == kDark;
        EXPECT_GT(gaps, 0) << d2;
        EXPECT_EQ(img.pixel(50, 70) & 0xFFFFFF, 0x0000FFu) << d2; // display only, solid
        EXPECT_EQ(img.pixel(50, 50), kDark) << d2;                // hidden
        EXPECT_EQ(img.pixel(50, 30), kDark) << d2;                // an unknown mark
        EXPECT_EQ(img.pixel(50, 10) & 0xFFFFFF, 0xFF0000u) << d2; // pen 1
    }
}

} // namespace redraw_arrays_test
