// The point panel on a canvas: the kind it opens in and what it remembers,
// Space and the wheel, the boxes that store the settings, the lattice committed as points or as copies of the stock, the
// range placement's hook; and the point command from the main window.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/slots/copy_slots.h"
#include "canvas/slots/selection_slots.h"
#include "canvas/tcadbox.h"
#include "commands/undo/undo_delete.h"
#include "model/command_settings.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/panel_tools.h"
#include "ui/panels/point_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <tuple>
#include <utility>

namespace panels_point_test {

namespace {

using storetest::Line;
using ui::TFrame17;

// An empty handler is enough here: registering it makes the arrow command present in the registry,
// and the tests look only at the mode and settings, not at what the mouse does in it.
void NoMouse(TcadBox&, ShiftState, double, double) {}

class PointPanel : public uitest::PanelCanvasTest {
protected:
    // The command settings are globals shared by all tests, so they are reset here as well as in
    // TearDown. The combo defaults must be in the store before a panel is opened, because open()
    // lays the panel out from that store.
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        model::ResetCommandSettings();
        store.combo_data_default();
        barArea = std::make_unique<QWidget>();
        barArea->resize(600, 40);
    }
    void TearDown() override { model::ResetCommandSettings(); }

    // The arrow command and the placement over a range are there.
    void arrowsThere() { canvas.registry.setHandlers(dtYazirusikotei, {NoMouse, NoMouse, NoMouse}); }
    // The hook only counts its calls, so a test can tell how often the panel ran the placement. It
    // holds the fixture's this pointer and adds to placements.
    void rangePlacementThere()
    {
        canvas.services.selection().Tenhaniziko = [this](TcadBox&) { ++placements; };
    }

    // dot_iko 0 opens in the kind remembered in kioku[27], 1 asks for points and 2 for arrows. A
    // test therefore sets kioku[27] and the settings before calling this. The caller owns the
    // panel, while barArea and store belong to the fixture and serve several panels in turn.
    std::unique_ptr<TFrame17> open(uint8_t dot_iko = 0)
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.host.toolBarArea = barArea.get();
        c.host.refreshLayerBar = [] {};
        auto p = std::make_unique<TFrame17>(c, dot_iko);
        p->FirstLayout(store);
        return p;
    }

    // A positive delta steps back through the kinds and a negative one steps forward. Both stop at
    // the ends, unlike Space, which goes round.
    void wheel(TFrame17& p, int delta) { wheelOver(p, *barArea, delta); }

    std::unique_ptr<QWidget> barArea;
    int placements = 0;
};

TEST_F(PointPanel, OpensInTheKindAskedForOrRemembered)
{
    // The remembered numbers are 0 points, 1 arrows, 2 range and 3 lattice. This is not the order
    // in which Space and the wheel step, which is 0, 2, 3, 1.
    struct Case {
        const char* what;
        uint8_t dot_iko;
        uint8_t remembered;
        Sbuttontype mode;
        int kind;
        uint8_t rememberedAfter;
    } const cases[] = {
        {"点 ↓: the remembered lattice", 0, 3, dtDrafRen, TFrame17::NitenKan, 3},
        {"点 ↓: the remembered points", 0, 0, dttenk, TFrame17::Ten, 0},
        {"to place points: the remembered kind stays", 1, 3, dttenk, TFrame17::Ten, 3},
        {"to place arrows", 2, 0, dtYazirusikotei, TFrame17::Yazirusi, 1},
        {"点 ↓: remembered arrows", 0, 1, dtYazirusikotei, TFrame17::Yazirusi, 1},
        {"点 ↓: a remembered range placement", 0, 2, dtHani, TFrame17::TenHani, 2},
    };
    // Both commands are registered before the first panel opens, since opening already enters the
    // kind and the rows expect dtYazirusikotei and dtHani straight away.
    arrowsThere();
    rangePlacementThere();
    for (const Case& c : cases) {
        kioku[27] = c.remembered;
        auto p = open(c.dot_iko);
        EXPECT_EQ(box().FButonType, c.mode) << c.what;
        EXPECT_EQ(p->Kinds().Current(), c.kind) << c.what;
        // The two requests differ: asking for points over a remembered 3 leaves 3, while asking
        // for arrows over a remembered 0 writes 1.
        EXPECT_EQ(kioku[27], c.rememberedAfter) << c.what;
    }
}

TEST_F(PointPanel, TheArrowKindSetsTheArrowCommandFromTheSettings)
{
    arrowsThere();
    // These are set before the panel opens, so the checks below show that opening loads them into
    // both the buttons and SunPo.
    box().Fyakakugoto = 1;
    KomandSet2.Yazirusi_Syu = 2;
    KomandSet2.Yazirusi_Hanten = true;
    auto p = open(2);
    EXPECT_EQ(box().SunPo.SH, 1.5) << "the dimension arrow's head at first";
    EXPECT_EQ(box().SunPo.SB, 15);
    EXPECT_EQ(box().SunPo.Stw, 0);
    // The arrow type is 110 plus Yazirusi_Syu: 2 gives 112 here, and SpeedButton3 below stores 0
    // and gives 110.
    EXPECT_EQ(box().SunPo.Buzaityp, 112);
    EXPECT_TRUE(p->SpeedButton5->isChecked());
    EXPECT_TRUE(p->SpeedButton16->isChecked());
    EXPECT_TRUE(p->SpeedButton6->isChecked());
    EXPECT_TRUE(ui::InStrip(p->ComboCalc3));
    EXPECT_FALSE(ui::InStrip(p->ComboBCalc1));

    p->SpeedButton3->click();
    EXPECT_EQ(box().SunPo.Buzaityp, 110);
    EXPECT_EQ(KomandSet2.Yazirusi_Syu, 0);
    // The button was checked because Fyakakugoto was 1, so this click releases it and writes 0.
    // SpeedButton6 works the same way on Yazirusi_Hanten.
    p->SpeedButton16->click();
    EXPECT_EQ(box().Fyakakugoto, 0);
    p->SpeedButton6->click();
    EXPECT_FALSE(KomandSet2.Yazirusi_Hanten);
    // A committed value has to reach two places: the setting, which the next panel reads, and
    // SunPo, which the canvas holds. Each box is checked for both.
    type(p->ComboCalc1, QStringLiteral("30"));
    enter(p->ComboCalc1);
    EXPECT_EQ(KomandSet2.Yazirusi_Kakudo, 30);
    EXPECT_EQ(box().SunPo.SB, 30);
    type(p->ComboCalc2, QStringLiteral("3"));
    enter(p->ComboCalc2);
    EXPECT_EQ(KomandSet2.Yazirusi_Nagasa, 3);
    EXPECT_EQ(box().SunPo.SH, 3);

    // The return distance: a right click at 2 turns it back beyond the base
    // point; 空き puts it to 0.
    type(p->ComboCalc3, QStringLiteral("2"));
    enter(p->ComboCalc3);
    // The sign change below means something only if 2 was really stored, so the test stops here
    // otherwise.
    ASSERT_EQ(KomandSet2.Yazirusi_Aki, 2);
    rightClick(p->ComboCalc3);
    EXPECT_EQ(p->ComboCalc3->currentText(), QStringLiteral("-2"));
    EXPECT_EQ(box().SunPo.Stw, -2);
    EXPECT_EQ(KomandSet2.Yazirusi_Aki, -2);
    p->SpeedButton7->click();
    EXPECT_EQ(p->ComboCalc3->currentText(), QStringLiteral("0"));
    EXPECT_EQ(box().SunPo.Stw, 0);
    EXPECT_EQ(KomandSet2.Yazirusi_Aki, 0);

    // The settings outlive the panel.
    p.reset();
    // The first panel is gone, so 30 and 3 must come back from what it stored instead of the
    // opening values 15 and 1.5.
    auto again = open(2);
    EXPECT_EQ(again->ComboCalc1->currentText(), QStringLiteral("30"));
    EXPECT_EQ(box().SunPo.SH, 3);
}

TEST_F(PointPanel, TheDivisionAndRadiusBoxesKeepTheirBounds)
{
    rangePlacementThere();
    kioku[27] = TFrame17::TenHani;
    auto p = open();
    EXPECT_EQ(p->ComboCalc4->currentText(), QStringLiteral("2")) << "a fresh run's count";
    ASSERT_FALSE(p->ComboCalc4->isEnabled()) << "only 線分割 takes a count";
    p->SpeedButton12->click(); // 線分割
    ASSERT_TRUE(p->ComboCalc4->isEnabled());
    EXPECT_EQ(KomandSet2.TenHani_Ichi, 1);

    platform::MessageBoxRecorder messages;
    // A count below 2 is raised to 2 without a word, while one above 10000 is cut to 10000 with a
    // message. 10000 itself passes silently, and 2000000000 still fits an int32_t, so it tests the
    // bound and not an overflow.
    struct Case {
        const char* typed;
        int32_t stored;
        bool told;
    } const cases[] = {
        {"1", 2, false}, {"7", 7, false}, {"10000", 10000, false},
        {"10001", 10000, true}, {"2000000000", 10000, true},
    };
    for (const Case& c : cases) {
        // Without this, the box shown for 10001 would still be there and would satisfy the check
        // for 2000000000.
        messages.clear();
        type(p->ComboCalc4, QString::fromLatin1(c.typed));
        enter(p->ComboCalc4);
        EXPECT_EQ(KomandSet2.TenHani_Bunkatu, c.stored) << c.typed;
        if (c.told) {
            ASSERT_FALSE(messages.boxes().empty()) << c.typed;
            EXPECT_EQ(messages.boxes().back().text,
                      QStringLiteral(u"分割数は10000以下にしてください。"));
            EXPECT_EQ(p->ComboCalc4->currentText(), QStringLiteral("10000")) << c.typed;
        } else {
            EXPECT_TRUE(messages.boxes().empty()) << c.typed;
        }
    }

    p->SpeedButton14->click(); // 円
    ASSERT_TRUE(ui::InStrip(p->ComboCalc5));
    EXPECT_EQ(KomandSet2.TenHani_Zukei, 1);
    // A radius of 0 is not kept: the setting reads 1 afterwards. The 2.5 that follows shows that
    // fractions are stored as typed.
    type(p->ComboCalc5, QStringLiteral("0"));
    enter(p->ComboCalc5);
    EXPECT_EQ(KomandSet2.TenHani_Hankei, 1);
    type(p->ComboCalc5, QStringLiteral("2.5"));
    enter(p->ComboCalc5);
    EXPECT_EQ(KomandSet2.TenHani_Hankei, 2.5);
}

TEST_F(PointPanel, TheRangeKindTakesLinesOrCirclesAndRunsThePlacement)
{
    rangePlacementThere();
    Rdata circle;
    circle.ztyp = Dren;
    circle.typ = circle.col = 1;
    // The circle covers x 140 to 160 and y 40 to 60, so it lies wholly inside the range dragged
    // below from (5, 95) to (195, 5), as the line does. Only the chosen position can then decide
    // which one is selected.
    circle.ex1 = 150, circle.ey1 = 50, circle.r = 10, circle.henpei = 1, circle.syurokaku = 360;
    box().MyDraw1->data_add(Line(20, 50, 60, 50));
    box().MyDraw1->data_add(circle);
    kioku[27] = TFrame17::TenHani;
    auto p = open();
    // The flush delivers the canvas notices still waiting on the bus, so the panel's buttons are
    // up to date before they are checked.
    auto rangeOverBoth = [this] {
        box().MouseMove(ShiftState(), 5, 95);
        click(5, 95);
        box().MouseMove(ShiftState(), 195, 5);
        click(195, 5);
        canvas.bus->flush();
    };
    // The first value is the line and the second the circle, in the order they were added. A flg
    // of 1 means selected.
    auto marks = [this] {
        return std::pair{box().MyDraw1->Fdata[0].flg, box().MyDraw1->Fdata[1].flg};
    };

    p->SpeedButton17->click(); // 円中心
    EXPECT_EQ(KomandSet2.TenHani_Ichi, 2);
    rangeOverBoth();
    EXPECT_EQ(marks(), (std::pair<uint8_t, uint8_t>{0, 1})) << "only the circle";
    ASSERT_TRUE(p->SpeedButton9->isEnabled());

    p->SpeedButton11->click(); // 線端点
    rangeOverBoth();
    EXPECT_EQ(marks().first, 1) << "the line";
    EXPECT_NE(marks().second, 1) << "not the circle";

    p->SpeedButton9->click();
    EXPECT_EQ(placements, 1);
    // Running the placement uses up the selection: the button goes grey and the canvas stays in
    // dtHani, ready for another range.
    EXPECT_FALSE(p->SpeedButton9->isEnabled());
    EXPECT_EQ(box().FButonType, dtHani);

    // A confirmed selection runs the placement at once.
    notice(canvas_notice::AreaConfirmed);
    EXPECT_EQ(placements, 2);
}

TEST_F(PointPanel, SpaceAndTheWheelStepTheKinds)
{
    kioku[27] = TFrame17::NitenKan;
    arrowsThere();
    rangePlacementThere();
    auto p = open();
    // The pair box takes width first, then height; the unequal numbers would show a swap.
    type(p->ComboBCalc1, QStringLiteral("455,300"));
    enter(p->ComboBCalc1);
    EXPECT_EQ(KomandSet2.Ten_Pitch.Haba_pitch, 455);
    EXPECT_EQ(KomandSet2.Ten_Pitch.Taka_pitch, 300);

    // The key goes to the edit field inside the box, so this also shows that Space typed there
    // changes the kind. The lattice is followed by the arrows, the last kind.
    QTest::keyClick(p->ComboBCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Kinds().Current(), TFrame17::Yazirusi);
    EXPECT_EQ(box().FButonType, dtYazirusikotei);
    wheel(*p, 120);
    EXPECT_EQ(p->Kinds().Current(), TFrame17::NitenKan);
    wheel(*p, 120);
    EXPECT_EQ(p->Kinds().Current(), TFrame17::TenHani);
    wheel(*p, 120);
    EXPECT_EQ(p->Kinds().Current(), TFrame17::Ten);
    wheel(*p, 120);
    EXPECT_EQ(p->Kinds().Current(), TFrame17::Ten) << "the first kind pressed again";
    EXPECT_EQ(box().FButonType, dttenk);

    // The wheel at the arrows towards the user presses the arrows again.
    p.reset();
    p = open(2);
    QTest::keyClick(p->ComboCalc3->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Kinds().Current(), TFrame17::Ten);
    QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Kinds().Current(), TFrame17::TenHani);
    p->Kinds().Press(TFrame17::Yazirusi);
    // The kind cannot show that the button was pressed, because it is the arrows before and after.
    // Clearing the head length can: 1.5 returns only if the click's work is done again.
    box().SunPo.SH = 0;
    wheel(*p, -120);
    EXPECT_EQ(p->Kinds().Current(), TFrame17::Yazirusi);
    EXPECT_EQ(box().SunPo.SH, 1.5) << "its click ran again";
}

TEST_F(PointPanel, TheLatticeIsCommittedAsPointsOrAsCopiesOfTheStock)
{
    // At a scale of 100 the pitch of 910 becomes 9.1 mm on the drawing. A span of 30 mm holds
    // three whole steps, hence four points each way and 16 in all.
    box().FGrupe_Scale[2] = 100;
    box().FWriteGrupe_No = 2;
    box().FWriteReiya_No = 3;
    box().FPencol = box().FPentyp = 1;
    kioku[27] = TFrame17::NitenKan;
    auto p = open();
    EXPECT_EQ(box().FButonType, dtDrafRen);
    EXPECT_EQ(KomandSet1.DrafRenTyp, 21);
    EXPECT_EQ(p->ComboBCalc1->currentText(), QStringLiteral("910,910"));

    // Points: 30 by 30 mm at 9.1 mm, four by four.
    click(10, 90);
    box().MouseMove(ShiftState(), 40, 60);
    click(40, 60);
    ASSERT_EQ(figures(), 16);
    for (const Rdata& r : box().MyDraw1->Fdata) {
        EXPECT_EQ(r.ztyp, DrTen);
        EXPECT_EQ(r.glp, 2);
        EXPECT_EQ(r.lay, 3);
    }
    EXPECT_EQ(box().FButonType, dtDrafRen) << "ready for the next lattice";

    // The stock figure on its own layer in the write group.
    int reads = 0;
    // This stands for reading the stock. Its line carries group 7 and layer 5, both unlike the
    // write group 2 and layer 3, so the copies show which of the two is replaced.
    canvas.services.copy().Clip_Get = [&reads](TcadBox& b, double, int32_t) {
        ++reads;
        Rdata l = Line(0, 0, 1, 0);
        l.glp = 7;
        l.lay = 5;
        b.MyDraw1->FCopydata.push_back(l);
    };
    p->SpeedButton24->click(); // 図形
    EXPECT_EQ(KomandSet2.TenHani_Zukei, 2);
    ASSERT_TRUE(ui::InStrip(p->SpeedButton21));
    EXPECT_EQ(box().SunPo.KakikomiLay, 1);
    p->SpeedButton21->click(); // 元ﾚｲﾔ
    EXPECT_EQ(box().SunPo.KakikomiLay, 2);
    click(110, 90);
    box().MouseMove(ShiftState(), 120, 80);
    click(120, 80); // 10 by 10 mm: two by two
    // The stock is read once for the whole lattice and not once for each of the four copies.
    EXPECT_EQ(reads, 1);
    ASSERT_EQ(figures(), 20);
    for (int i = 16; i < 20; ++i) {
        const Rdata& r = box().MyDraw1->Fdata[static_cast<size_t>(i)];
        EXPECT_EQ(r.ztyp, DrSen);
        EXPECT_EQ(r.glp, 2);
        EXPECT_EQ(r.lay, 5);
    }
    // The stock line starts at 0, so a copy's x1 is the x of its lattice point. The last copy
    // stands in the second column, one pitch right of 110.
    EXPECT_DOUBLE_EQ(box().MyDraw1->Fdata[19].x1, 110 + 9.1);
    Undo2(box());
    EXPECT_EQ(figures(), 16) << "the copies were one step";

    // 点 of the pitch row puts the layer buttons away.
    p->SpeedButton23->click();
    EXPECT_EQ(KomandSet2.TenHani_Zukei, 0);
    EXPECT_FALSE(ui::InStrip(p->SpeedButton21));
    p->CheckBox1->click();
    EXPECT_TRUE(KomandSet2.Ten_Tidori);
}

TEST_F(PointPanel, ItsListsAreKeptUnderItsKey)
{
    auto p = open();
    EXPECT_EQ(p->HistoryKey(), QStringLiteral("ten_com"));
    EXPECT_EQ(p->ComboBCalc1->itemText(1), QStringLiteral("455,455"));
    EXPECT_EQ(p->ComboCalc2->itemText(0), QStringLiteral("1.5")) << "the setting committed first";
    p->ComboBCalc1->insertItem(0, QStringLiteral("300,600"));
    // The lists reach the store only through this call, so it must come before the panel is
    // destroyed. The next open() reads them back from the same store.
    p->StoreHistories(store);
    p.reset();
    p = open();
    EXPECT_EQ(p->ComboBCalc1->itemText(0), QStringLiteral("300,600"));
}

// ---- From the main window ----

void LeftClick(QWidget* w, QPoint at)
{
    // The move comes first so that the canvas knows the pointer's position before the press. The
    // release reports no held button, as Qt gives the state after the event.
    for (auto [type, button, held] :
         {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::NoButton)},
          std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

struct PointCommand : filetest::FileWindowTest {};

TEST_F(PointCommand, ALatticeDrawnFromThePointCommandGoesWithOneUndo)
{
    w->resize(1000, 700);
    w->show();
    for (int n : {25, 91, 92})
        ASSERT_TRUE(w->Action[n]->isEnabled()) << n;
    w->Action[92]->trigger();
    // The panel is fetched again after every command, since a command may put a new one in
    // MyFrame[16] and leave the old pointer dangling. The cast gives null if another kind of frame
    // is there.
    auto* panel = dynamic_cast<TFrame17*>(w->MyFrame[16]);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(w->cadBox1->FButonType, dtYazirusikotei) << "the arrows";

    w->Action[25]->trigger();
    panel = dynamic_cast<TFrame17*>(w->MyFrame[16]);
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton15->click(); // 2点間
    EXPECT_EQ(Frame_Kioku[27], TFrame17::NitenKan);
    QWidget* canvas = w->canvasWidget;
    LeftClick(canvas, QPoint(100, 300));
    LeftClick(canvas, QPoint(400, 150));
    QCoreApplication::sendPostedEvents();
    const int lattice = figures();
    // The exact count depends on the window's size and view, so the test asks only for more than a
    // handful and then expects one undo to remove them all.
    ASSERT_GT(lattice, 4);
    for (const Rdata& r : w->cadBox1->MyDraw1->Fdata)
        EXPECT_EQ(r.ztyp, DrTen);
    w->Action[1]->trigger();
    EXPECT_EQ(figures(), 0);

    // Opened to place points, it places points and still remembers the
    // lattice: opened again as the point command, it comes back in it.
    w->Action[91]->trigger();
    panel = dynamic_cast<TFrame17*>(w->MyFrame[16]);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(w->cadBox1->FButonType, dttenk);
    EXPECT_EQ(Frame_Kioku[27], TFrame17::NitenKan);
    w->Action[25]->trigger();
    panel = dynamic_cast<TFrame17*>(w->MyFrame[16]);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->SpeedButton15->isChecked());
    EXPECT_EQ(w->cadBox1->FButonType, dtDrafRen);
}

} // namespace

} // namespace panels_point_test
