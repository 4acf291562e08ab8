// The click attribute change driven through the canvas dispatchers: which
// button gives which attribute, what is never picked, the prompt on a miss
// and one undo per click.

#include "canvas/slots/prompt_slots.h"
#include "commands/register_all_families.h"
#include "commands/text/click_attribute_change.h"
#include "commands/undo/undo_delete.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

namespace click_attribute_change_test {

namespace {

// Sends pixel clicks through the canvas's MouseDown and MouseUp and checks which attributes of the
// stored figures change. Figures start with colour 2 and line type 1 while the pen is set to 6 and
// 3, so each changed attribute shows by its value. A miss is seen through the prompt handler,
// which collects its texts in said. Each figure is added as an operation of its own, which lets
// the last test tell the undo of one click from the rest.
constexpr uint8_t L = ssLeft, R = ssRight;

class ClickChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(c.registry, c.services);
        // Installed before the canvas is made; it captures the fixture, whose list of texts lives
        // as long as the services do.
        c.services.prompt().Gamen_Msg = [this](TcadBox&, const QString& text, bool) {
            said.push_back(text);
        };
        c.MakeCanvas([](const QString&, int) {});
        box = c.box.get();
        box->Resize(200, 100);
        // At 4 pixels per millimetre, 200 x 100 pixels show 50 x 25 mm.
        canvastest::SetView(*box, 4, 1, 0, 0); // 50 x 25 mm, aperture 4 mm
        box->FRing_han = 0;
        box->FPencol = 6;
        box->FPentyp = 3;
        // Group and layer 9 differ from the figures' 1 and 2, so a click that wrote them too would
        // be noticed.
        box->FWriteGrupe_No = 9;
        box->FWriteReiya_No = 9;
        box->FButonType = dtZokuseiRenHen;
    }
    void TearDown() override { c.FreeCanvas(); }

    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t count() { return store().Fdata.Count(); }
    const Rdata& fig(int32_t i) { return store().Fdata[static_cast<size_t>(i)]; }
    Rdata rec(ZuDrawType z)
    {
        Rdata f{};
        f.ztyp = z;
        f.col = 2;
        f.typ = 1;
        f.glp = 1;
        f.lay = 2;
        return f;
    }
    void add(const Rdata& f)
    {
        // Starts a new operation per figure, so that an undo after a click does not reach back to
        // the figure's creation.
        store().BeginOperation();
        store().data_add(f);
        store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y,
                               box->Fbairitu, false);
    }
    void addLine(double y) // from x 5 to 45
    {
        Rdata f = rec(DrSen);
        f.x1 = 5, f.y1 = y, f.x2 = 45, f.y2 = y;
        add(f);
    }
    static int px(double x) { return static_cast<int>(x * 4); }
    // Pixels count downwards from the top of the 100 pixel high view: y = 11 becomes 100 - 44 =
    // 56.
    static int py(double y) { return 100 - static_cast<int>(y * 4); }
    void click(uint8_t shift, double x, double y)
    {
        const MouseButton b = (shift & ssRight) ? MouseButton::Right : MouseButton::Left;
        box->MouseDown(b, ShiftState(shift), px(x), py(y));
        // The release carries no button bit any more but keeps Ctrl, Shift and Alt as they were at
        // the press.
        box->MouseUp(b, ShiftState(shift & ~(ssLeft | ssRight)), px(x), py(y));
    }

    canvastest::CanvasWithBus c;
    TcadBox* box = nullptr;
    std::vector<QString> said;
};

} // namespace

TEST_F(ClickChange, ButtonsGiveTheirAttributes)
{
    struct Case {
        const char* what;
        uint8_t shift;
        uint8_t kobeR;
        uint8_t col, typ;
    };
    // zoku_kobeR decides only for the right button: 0 changes the colour, 1 the line type. The
    // Ctrl+left case sets it to 1 and still expects both to change.
    const Case cases[] = {
        {"left: pen and line type", L, 0, 6, 3},
        {"Ctrl+left as left", L | ssCtrl, 1, 6, 3},
        {"right, 線色変更", R, 0, 6, 1},
        {"right, 線種変更", R, 1, 2, 3},
        {"Shift+right, 線種変更", R | ssShift, 1, 2, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        store().All_clear();
        addLine(10);
        box->SunPo.zoku_kobeR = k.kobeR;
        // One millimetre above the line, so the figure is found through the aperture and not by an
        // exact hit.
        click(k.shift, 20, 11);
        // The change must not leave the old record beside the new one.
        ASSERT_EQ(count(), 1);
        EXPECT_EQ(fig(0).col, k.col);
        EXPECT_EQ(fig(0).typ, k.typ);
        EXPECT_EQ(fig(0).glp, 1) << "group and layer kept";
        EXPECT_EQ(fig(0).lay, 2);
        EXPECT_EQ(fig(0).flg, FlgNone);
        EXPECT_EQ(box->FButonType, dtZokuseiRenHen) << "the mode stays";
    }
}

TEST_F(ClickChange, CirclesAndPointsOnTheApertureBorder)
{
    Rdata circle = rec(Dren);
    circle.ex1 = 25, circle.ey1 = 12, circle.r = 5, circle.henpei = 1;
    add(circle);
    Rdata point = rec(DrTen);
    point.tx1 = 44, point.ty1 = 4;
    add(point);
    // The centre is (25, 12) and the radius 5, so this is a point on the circle itself.
    click(L, 30, 12);
    // 44 - 40 = 4 mm, just the aperture: the border still counts as a hit.
    click(L, 40, 4); // the point lies on the aperture's border
    for (int32_t i = 0; i < count(); ++i) {
        EXPECT_EQ(fig(i).col, 6) << i;
        EXPECT_EQ(fig(i).typ, 3) << i;
    }
    EXPECT_TRUE(said.empty());
}

TEST_F(ClickChange, TextsAndOtherLayersNeverChange)
{
    Rdata text = rec(DrMozi);
    text.mx1 = 10, text.my1 = 10, text.mx2 = 30, text.my2 = 10, text.no = 1;
    store().FStrList.append("abc");
    // A text record refers to its string by index, here the one just appended.
    text.s = static_cast<int32_t>(store().FStrList.size() - 1);
    add(text);
    Rdata shown = rec(DrSen);
    shown.x1 = 5, shown.y1 = 20, shown.x2 = 45, shown.y2 = 20, shown.lay = 7;
    add(shown);
    // Indexed by group and then layer, matching glp 1 and lay 7 of the second figure.
    store().FRead_Check[1][7] = LayerDisplayOnly;
    click(L, 20, 10);
    click(L, 20, 20);
    EXPECT_EQ(said, (std::vector<QString>(2, QStringLiteral(u"図形がありません"))));
    EXPECT_EQ(fig(0).col, 2);
    EXPECT_EQ(fig(1).col, 2);

    // A line near the text is changed.
    addLine(11);
    // Half a millimetre from both the text at 10 and the line at 11; the text must neither change
    // nor hide the line.
    click(L, 20, 10.5);
    EXPECT_EQ(fig(2).col, 6);
    EXPECT_EQ(fig(0).ztyp, DrMozi);
    EXPECT_EQ(fig(0).col, 2);
}

TEST_F(ClickChange, AMissAndAnAltPressChangeNothing)
{
    addLine(10);
    click(L, 20, 20);
    EXPECT_EQ(said, (std::vector<QString>(1, QStringLiteral(u"図形がありません"))));
    // Right on the line, so only the Alt key can be the reason that nothing changes; no message
    // comes either.
    click(L | ssAlt, 20, 10);
    EXPECT_EQ(fig(0).col, 2);
    EXPECT_EQ(said.size(), 1u) << "no button: the release does nothing";
    store().All_clear();
    click(L, 20, 10);
    EXPECT_EQ(said.size(), 2u) << "an empty drawing is a miss";
}

TEST_F(ClickChange, OneUndoTakesBackTheLastClickOnly)
{
    addLine(10);
    addLine(20);
    click(L, 20, 10);
    box->FPencol = 8;
    click(L, 20, 20);
    // Finds a line by its height rather than its index, so the checks do not rely on the order of
    // records after a change or undo; -1 means no such line.
    const auto colourAt = [&](double y) {
        for (int32_t i = 0; i < count(); ++i)
            if (fig(i).y1 == y)
                return int(fig(i).col);
        return -1;
    };
    ASSERT_EQ(colourAt(10), 6);
    ASSERT_EQ(colourAt(20), 8);
    Undo2(*box);
    EXPECT_EQ(count(), 2);
    // The first click's colour stays, while the second line returns to its original 2 and not to
    // the pen's earlier 6.
    EXPECT_EQ(colourAt(10), 6);
    EXPECT_EQ(colourAt(20), 2);
}

} // namespace click_attribute_change_test
