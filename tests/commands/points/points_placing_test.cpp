// Placing points with a click each, and taking the measuring origin.

#include "commands/points/point_placing.h"

#include "commands/draw/continuous_fixture.h"

#include "commands/undo/undo_delete.h"
#include "model/tdrawinp.h"
#include "platform/tcolor.h"
#include "support/canvas_view.h"

#include <vector>

namespace points_placing_test {

namespace {

using canvastest::kBlack;

// The continuous-draw canvas (pen 1, 1:100, every notice recorded) in the
// point placing mode, 200 by 100 pixels.
class PointPlacing : public continuoustest::CanvasFixture {
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        box->Fmessage_name = QStringLiteral("TFrame8");
        box->Resize(200, 100);
        box->Pen_color[1] = 0x0000FF;
        box->FButonType = dttenk;
        view(1);
    }

    // Ten pixels a millimetre at zoom fb, the view from (0, 0), the buffer
    // black.
    void view(double fb)
    {
        canvastest::SetView(*box, 10, fb, 0, 0);
        canvastest::ClearToBlack(*box);
    }
    Tpointdbl centre() const
    {
        return {(box->left_x + box->Right_x) / 2, (box->left_y + box->Right_y) / 2};
    }
    // A press and its release at world (x, y) through the mode's handlers.
    void click(Tpointdbl p, ShiftState s = ssLeft)
    {
        const ModeHandlers& h = registry.handlers(box->FButonType);
        ASSERT_TRUE(h.Down && h.Move && h.Up);
        box->DNstart = p;
        h.Down(*box, s, p.x, p.y);
        h.Up(*box, 0, p.x, p.y);
        bus->flush();
    }
    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t count() { return store().Fdata.Count(); }
    const Rdata& figure(int i) { return store().Fdata[static_cast<size_t>(i)]; }
    QRgb pixel(int x, int y) const { return box->backBuffer.pixel(x, y); }
    // The lit pixels of the row through the point from it to 9 pixels right.
    int litToTheRight(Tpointdbl p) const
    {
        const int x0 = static_cast<int>(box->WorldToPixelX(p.x));
        const int y0 = static_cast<int>(box->WorldToPixelY(p.y));
        int n = 0;
        for (int x = x0; x <= x0 + 9; ++x)
            n += pixel(x, y0) != kBlack;
        return n;
    }

};

TEST_F(PointPlacing, EveryClickAppendsOnePointMarkedByTheZoom)
{
    struct Case {
        const char* what;
        double fb;
        bool dothyouzi;
        bool edge;     // at the view's lower left corner, not its centre
        int rowLit;    // lit pixels from the point 9 pixels to the right
        bool centreLit;
        int above;     // a pixel of the mark this far above the point
    } const cases[] = {
        // A ring of 0.6 mm (6 pixels) drawn 2 pixels wide.
        {"zoom 1", 1, false, false, 2, false, 6},
        {"zoom 0.5: no mark", 0.5, false, false, 0, false, 0},
        // A ring of 0.4 mm drawn 1 pixel wide.
        {"zoom 0.5 with marks at every zoom: a thin ring", 0.5, true, false, 1, false, 4},
        // A disc of 1.2 mm (12 pixels).
        {"zoom 40: a filled disc", 40, false, false, 10, true, 0},
        {"on the edge of the view", 1, false, true, 2, false, 0},
    };
    for (const Case& c : cases) {
        view(c.fb);
        box->FDothyouzi = c.dothyouzi;
        const Tpointdbl p = c.edge ? Tpointdbl{box->left_x, box->left_y} : centre();
        const int before = count();
        click(p);
        ASSERT_EQ(count(), before + 1) << c.what;
        const Rdata& t = figure(before);
        EXPECT_EQ(t.ztyp, DrTen) << c.what;
        EXPECT_EQ(t.tx1, p.x) << c.what;
        EXPECT_EQ(t.ty1, p.y) << c.what;
        EXPECT_EQ(t.col, 1) << c.what;
        EXPECT_EQ(store().FDdata.Count(), 1) << "each point is an undo step of its own: " << c.what;
        if (c.edge) {
            // Only the quarter of the ring inside the buffer shows.
            EXPECT_GT(canvastest::LitPixels(*box), 0) << c.what;
            continue;
        }
        EXPECT_EQ(litToTheRight(p), c.rowLit) << c.what;
        const int cx = static_cast<int>(box->WorldToPixelX(p.x));
        const int cy = static_cast<int>(box->WorldToPixelY(p.y));
        EXPECT_EQ(pixel(cx, cy) != kBlack, c.centreLit) << c.what;
        if (c.rowLit > 0) {
            EXPECT_EQ(pixel(cx, cy - c.above), platform::TColorToRgb(0x0000FF))
                << c.what;
        }
        EXPECT_EQ(box->FCanvas.Pen.Width, 1) << c.what;
        EXPECT_FALSE(box->S_Switch) << c.what;
    }
}

TEST_F(PointPlacing, TheMarkTakesTheColourOfTheSelectionPens)
{
    box->FSentakucol = 0x00FF00;
    box->FSentakucol3 = 0xFF0000;
    struct Case {
        uint8_t pen;
        TColor mark;
    } const cases[] = {{100, 0x00FF00}, {20, 0xFF0000}, {220, 0xFF0000}, {1, 0x0000FF}};
    for (const Case& c : cases) {
        view(40);
        box->FPencol = c.pen;
        const Tpointdbl p = centre();
        click(p);
        EXPECT_EQ(pixel(static_cast<int>(box->WorldToPixelX(p.x)),
                        static_cast<int>(box->WorldToPixelY(p.y))),
                  platform::TColorToRgb(c.mark))
            << int(c.pen);
    }
}

TEST_F(PointPlacing, ReadPointsOffsetsAndPressesThatTakeNoPoint)
{
    Rdata line;
    line.ztyp = DrSen;
    line.typ = line.col = 1;
    line.x1 = 5, line.y1 = 4, line.x2 = 15, line.y2 = 4;
    store().data_add(line);
    store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y, box->Fbairitu,
                           false);

    // A right click reads the line's end; on empty paper it places nothing.
    click({5.1, 4.05}, ssRight);
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(figure(1).tx1, 5);
    EXPECT_EQ(figure(1).ty1, 4);
    EXPECT_EQ(box->Dold.x, 5.1) << "the cursor point is kept apart from the read one";
    click({12, 8}, ssRight);
    EXPECT_EQ(count(), 2);

    // Alt, the middle button or a double click take no point, whatever an
    // earlier press left.
    for (ShiftState s : {ShiftState(ssLeft | ssAlt), ShiftState(ssMiddle), ShiftState(ssDouble)}) {
        click({3, 3}, s);
        EXPECT_EQ(count(), 2) << s.bits;
    }

    // The placement offset is a real length over the write group's scale.
    box->FOfsetRen = true;
    box->SunPo.ofs_x = 100;
    box->SunPo.ofs_y = -200;
    click({3, 3});
    ASSERT_EQ(count(), 3);
    EXPECT_DOUBLE_EQ(figure(2).tx1, 4);
    EXPECT_DOUBLE_EQ(figure(2).ty1, 1);
}

TEST_F(PointPlacing, UndoTakesBackTheLastPointOnly)
{
    click({3, 3});
    click({6, 6});
    ASSERT_EQ(count(), 2);
    Undo2(*box);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(figure(0).tx1, 3);
}

TEST_F(PointPlacing, ADragTakenByTheDragMenuPlacesNothing)
{
    box->FDridoL1 = 30;
    box->FDridoL2 = 1000;
    const Tpointdbl p = centre();
    box->DNstart = p;
    Tenk_Down(*box, ssLeft, p.x, p.y);
    Tenk_Move(*box, ssLeft, p.x + 3, p.y + 3); // 42 pixels up and right
    EXPECT_FALSE(box->S_Switch);
    EXPECT_EQ(box->S_button, _M_button::none);
    Tenk_Up(*box, 0, p.x + 3, p.y + 3);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(canvastest::LitPixels(*box), 0);

    // A move without a button tells what the clicks do.
    Tenk_Move(*box, 0, p.x, p.y);
    EXPECT_EQ(box->Hint, QStringLiteral(u"  点    [左クリック（自由）：右クリック（点読取り）]"));
}

TEST_F(PointPlacing, TheOriginPickStoresTheRealPointAndTellsThePanel)
{
    box->FButonType = dtTenza;
    box->FWriteGrupe_No = 3;
    box->FGrupe_Scale[3] = 50;
    click({10, 20});
    EXPECT_EQ(box->SunPo.Skiten_za.x, 500);
    EXPECT_EQ(box->SunPo.Skiten_za.y, 1000);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(posted, std::vector<int>{canvas_notice::PointPlaced});

    // Nobody to tell: the origin is still taken.
    box->Fmessage_name = QStringLiteral("FNO");
    click({1, 2});
    EXPECT_EQ(box->SunPo.Skiten_za.x, 50);
    EXPECT_EQ(box->SunPo.Skiten_za.y, 100);
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_EQ(count(), 0);
}

} // namespace

} // namespace points_placing_test
