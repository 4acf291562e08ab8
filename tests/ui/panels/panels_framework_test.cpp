// The command-panel framework with a stand-in panel: the panel's life
// (first layout once, lists kept and restored, remembered tool), its hook on
// the canvas's notices, the wheel, the rows, the button groups and the
// standard reactions of the value boxes.

#include "ui/widget_app.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/dimension/chain_dimension_object.h"
#include "support/canvas_with_bus.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/mainwindow/box_history_store.h"
#include "ui/panels/command_panel.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/panel_tools.h"
#include "ui/panels/value_box_reactions.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QWheelEvent>

#include <array>
#include <memory>
#include <vector>

namespace panels_framework_test {

namespace {

using platform::WM_USER;

// Answers the pop-ups from a script and records where they were asked.
class ScriptedPopups : public ui::PanelPopups {
public:
    bool keypadOk = true;
    QString keypadText;
    int keypadCalls = 0;
    bool Keypad(QPoint, QString& text) override
    {
        ++keypadCalls;
        // The caller's text is written only on OK, so a cancelled keypad leaves it as it was. The
        // call is counted either way.
        if (keypadOk)
            text = keypadText;
        return keypadOk;
    }
    int listCalls = 0;
    int CommandList(QPoint, int) override
    {
        // Counting the call is what lets a test show that no list was opened.
        ++listCalls;
        return 0;
    }
};

// What a stand-in panel did; kept outside it, so that it can be read after
// the panel is freed.
struct StubLog {
    std::vector<int> notices;   // onNotify, in order
    std::vector<int> tools;     // tool handlers run, in order
    int prepared = 0, started = 0, laterResizes = 0;
};

// Tools 0, 1, 2 in remembered-tool cell 5; takes notices 100 and 103 and
// reacts to 110 without taking it; its four lists are kept under "sen_com".
class StubPanel : public ui::CommandPanel {
public:
    // The argument c is moved into the base first, so tools_ must be built from Context() and not
    // from c, which has been moved from by then. The log is held by reference and has to outlive
    // the panel.
    StubPanel(ui::PanelContext c, StubLog& log) : ui::CommandPanel(std::move(c)), log_(log),
        tools_(Context().kioku, 5)
    {
        // The boxes and the tool buttons are children of the panel, so Qt frees them with it.
        // Tests may hold raw pointers to them only while the panel lives.
        for (int i = 0; i < 4; ++i) {
            auto* b = new TComboCalc(this);
            boxes_.push_back(b);
        }
        for (int n = 0; n < 3; ++n) {
            auto* b = new QToolButton(this);
            // The handler captures n by value, because the loop variable is gone by the time a
            // button is pressed. Each run, whether from a click, the wheel, Space or the restoring
            // of a tool, adds the number to the log.
            tools_.Add(n, b, [this, n] { log_.tools.push_back(n); });
        }
        // Wheel and Space share one order here; they differ at the ends, where the wheel stops and
        // Space goes round. Static storage keeps the array valid after the constructor returns.
        static constexpr std::array<int, 3> order{0, 1, 2};
        tools_.SetWheelOrder(order);
        tools_.SetSpaceOrder(order);
    }
    QString HistoryKey() const override { return QStringLiteral("sen_com"); }
    QList<QComboBox*> HistoryBoxes() const override { return boxes_; }
    // The answer says whether the notice was taken. A notice that was not taken goes on to the
    // window through passOn, offset by WM_USER.
    bool onNotify(int n) override { return ui::RunHookTable(*this, kHooks, n); }

    ui::ToolGroup& tools() { return tools_; }
    TComboCalc* box(int i) const { return static_cast<TComboCalc*>(boxes_[i]); }

protected:
    void Prepare() override { ++log_.prepared; }
    // Runs once, during the first layout. Restore presses the tool remembered in cell 5, so its
    // handler adds an entry to the log; a test that wants to see only later presses has to clear
    // the log or compare with a copy.
    void Started() override
    {
        ++log_.started;
        InstallHook();
        tools_.Restore();
    }
    void LaterResize() override { ++log_.laterResizes; }
    ui::ToolGroup* WheelTools() override { return &tools_; }

private:
    void Took100() { log_.notices.push_back(100); }
    void Took103() { log_.notices.push_back(103); }
    void Saw110() { log_.notices.push_back(110); }
    // The third row's false means that the handler runs but the notice still counts as not taken.
    // So 110 appears both in the log and in passedOn, while 100 and 103 stop at the panel.
    static constexpr std::array<ui::HookRow<StubPanel>, 3> kHooks{{
        {canvas_notice::StepDone, &StubPanel::Took100},
        {canvas_notice::Committed, &StubPanel::Took103},
        {canvas_notice::ReadingFinished, &StubPanel::Saw110, false},
    }};

    StubLog& log_;
    QList<QComboBox*> boxes_;
    ui::ToolGroup tools_;
};

QStringList Items(const QComboBox& b)
{
    QStringList out;
    for (int i = 0; i < b.count(); ++i)
        out.push_back(b.itemText(i));
    return out;
}

class PanelFramework : public ::testing::Test {
protected:
    // Each test starts with the default lists in the store and every remembered cell at 0, so a
    // panel opened without further setup presses tool 0.
    void SetUp() override
    {
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        canvas.MakeCanvas([this](const QString&, int m) { windowHook.push_back(m); });
        canvas.box->Fmessage_name = QStringLiteral("TFRycad1");
        store.combo_data_default();
        kioku.fill(0);
    }

    // The context points into the fixture: canvas, store, cells, pop-ups and the passedOn list. A
    // panel built from it must be freed before the fixture is.
    ui::PanelContext Context()
    {
        ui::PanelContext c;
        c.canvas = canvas.box.get();
        c.host.histories = &store;
        c.host.passOn = [this](int m) { passedOn.push_back(m); };
        c.kioku = &kioku;
        c.popups = &popups;
        return c;
    }

    // The returned panel has been through its first layout, so its hook is installed, its lists
    // are read and its remembered tool is pressed. A test that needs the state before that has to
    // construct StubPanel itself.
    std::unique_ptr<StubPanel> OpenPanel()
    {
        auto p = std::make_unique<StubPanel>(Context(), log);
        p->FirstLayout(store);
        return p;
    }

    canvastest::CanvasWithBus canvas;
    std::vector<int> windowHook; // what reached the window's own hook
    std::vector<int> passedOn;   // what the panel handed to the window
    ui::BoxHistoryStore store;
    RFrameKioku kioku{};
    ScriptedPopups popups;
    StubLog log;
};

TEST_F(PanelFramework, NoticesArriveInPostingOrderAndOnlyUnhandledOnesGoOn)
{
    auto panel = OpenPanel();
    ASSERT_TRUE(panel->HookInstalled());
    canvas.box->PostNotification(canvas_notice::Committed);
    canvas.box->PostNotification(canvas_notice::ReadingFinished);
    canvas.box->PostNotification(canvas_notice::StepDone);
    // This one is posted last and has no row, so it goes on as WM_USER + 106, after the 110 that
    // was seen but not taken.
    canvas.box->PostNotification(canvas_notice::RangeChosen); // not in the panel's table
    EXPECT_TRUE(log.notices.empty()) << "posted, not sent";
    canvas.bus->flush();
    EXPECT_EQ(log.notices, (std::vector<int>{103, 110, 100}));
    EXPECT_EQ(passedOn, (std::vector<int>{WM_USER + 110, WM_USER + 106}));
    EXPECT_TRUE(windowHook.empty());
}

// The base panel opens a command list only for a panel that has one.
TEST_F(PanelFramework, APanelWithoutACommandListOpensNone)
{
    auto p = OpenPanel();
    // The list already holds the press made by the first layout, so the test compares with a copy
    // instead of expecting an empty list.
    const auto pressed = log.tools;
    p->AfterCanvasClick(1);
    p->Button_Click();
    EXPECT_EQ(popups.listCalls, 0);
    EXPECT_EQ(log.tools, pressed);
}

TEST_F(PanelFramework, NoNoticeReachesAFreedPanel)
{
    auto panel = OpenPanel();
    canvas.box->PostNotification(canvas_notice::StepDone);
    // The notice is still queued when the panel goes. The receiver is settled at delivery and not
    // at posting, so the flush must find the window's hook back in place and hand it WM_USER +
    // 100.
    panel.reset();
    canvas.bus->flush();
    EXPECT_TRUE(log.notices.empty());
    EXPECT_TRUE(passedOn.empty());
    // The window's own hook is the one listening again.
    EXPECT_EQ(windowHook, (std::vector<int>{WM_USER + 100}));
}

TEST_F(PanelFramework, OnlyTheFirstLayoutReadsListsAndPressesTheTool)
{
    auto panel = OpenPanel();
    EXPECT_EQ(log.prepared, 1);
    EXPECT_EQ(log.started, 1);
    EXPECT_EQ(log.tools, (std::vector<int>{0}));
    EXPECT_EQ(Items(*panel->box(1)), (QStringList{"0", "1000", "2000", "3000"}));
    EXPECT_EQ(panel->height(), ui::CommandPanel::StripHeight);

    // The new value is committed to the box but never written to the store. If the second
    // FirstLayout below read the lists again, 4500 would be lost from the top of the list.
    panel->box(1)->setEditText(QStringLiteral("4500"));
    panel->box(1)->Atai_Set();
    panel->show();
    // Showing the panel may itself cause resizes, so the count is taken after show() and only the
    // two below are measured. Their widths differ because Qt sends no resize event when the size
    // stays the same.
    const int resizes = log.laterResizes;
    panel->resize(300, ui::CommandPanel::StripHeight);
    panel->resize(500, ui::CommandPanel::StripHeight);
    panel->FirstLayout(store);
    EXPECT_EQ(log.prepared, 1);
    EXPECT_EQ(log.started, 1);
    EXPECT_EQ(log.tools, (std::vector<int>{0}));
    EXPECT_EQ(log.laterResizes, resizes + 2);
    EXPECT_EQ(Items(*panel->box(1)).first(), "4500");
}

TEST_F(PanelFramework, ReopeningRestoresTheToolAndTheLists)
{
    auto panel = OpenPanel();
    panel->tools().Button(2)->click();
    // The click writes the cell at once, so the tool is remembered without any call at closing.
    // The lists, in contrast, reach the store only through StoreHistories, which has to run before
    // the panel is freed.
    EXPECT_EQ(kioku[5], 2);
    panel->box(2)->setEditText(QStringLiteral("777"));
    panel->box(2)->Atai_Set();
    panel->StoreHistories(store);
    panel.reset();

    // Cleared only after the old panel is gone, so that the entries checked below come from the
    // reopened one. Its single press must be the remembered tool 2, with no press of tool 0 before
    // it.
    log = {};
    panel = OpenPanel();
    EXPECT_EQ(log.tools, (std::vector<int>{2}));
    EXPECT_EQ(panel->tools().Current(), 2);
    EXPECT_EQ(Items(*panel->box(2)).first(), "777");
    EXPECT_EQ(Items(*panel->box(1)), (QStringList{"0", "1000", "2000", "3000"}));
}

TEST_F(PanelFramework, ListsOfAPanelNeverLaidOutAreNotStored)
{
    auto panel = std::make_unique<StubPanel>(Context(), log);
    // The extra item makes the box differ from what the store holds, so a wrongly stored list
    // would show up as a change in the lines.
    panel->box(0)->addItem(QStringLiteral("99"));
    const QStringList before = store.lines();
    panel->StoreHistories(store);
    EXPECT_EQ(store.lines(), before);
}

TEST_F(PanelFramework, ARememberedToolThatDoesNotExistPressesTheFirst)
{
    // There are only tools 0 to 2. Restoring falls back to the first one and also corrects the
    // cell, so the bad number does not survive the opening.
    kioku[5] = 9;
    auto panel = OpenPanel();
    EXPECT_EQ(log.tools, (std::vector<int>{0}));
    EXPECT_EQ(kioku[5], 0);
}

TEST_F(PanelFramework, WheelAndSpaceStepThroughTheTools)
{
    auto panel = OpenPanel();
    ui::ToolGroup& t = panel->tools();
    struct Case {
        int from;
        int delta; // 0: Space
        int pressed;
    };
    // A positive turn goes back in the order and a negative one goes forward. From tool 1, 120
    // presses 0 and -120 presses 2. At an end the same tool's handler runs again, and the turn
    // still counts as taken.
    const Case cases[] = {
        {1, 120, 0},  {1, -120, 2}, {0, 120, 0}, // at the first end: pressed again
        {2, -120, 2},                            // at the last end: pressed again
        {0, 0, 1},    {2, 0, 0},                 // Space goes round
    };
    for (const Case& c : cases) {
        t.SetDown(c.from);
        // Cleared after SetDown, so that the log holds just what the step itself pressed.
        log.tools.clear();
        EXPECT_TRUE(c.delta ? t.Wheel(c.delta) : t.SpaceStep());
        EXPECT_EQ(log.tools, (std::vector<int>{c.pressed})) << c.from << " " << c.delta;
        EXPECT_EQ(t.Current(), c.pressed);
    }
    // A turn below the threshold, or with no tool down, is not taken.
    static constexpr std::array<int, 3> order{0, 1, 2};
    // The second argument is the smallest turn that counts: with 3, a turn of 2 is refused and no
    // tool changes.
    t.SetWheelOrder(order, 3);
    EXPECT_FALSE(t.Wheel(2));
    // With -1 no tool is down, so there is no place in the order to step from and even a full turn
    // is refused.
    t.SetDown(-1);
    EXPECT_FALSE(t.Wheel(120));
}

TEST_F(PanelFramework, WheelOverTheBarStepsToolsElsewhereFocusesTheCanvas)
{
    QWidget window;
    window.resize(400, 300);
    auto* bar = new QWidget(&window);
    bar->setGeometry(0, 0, 400, 33);
    auto* canvasWidget = new QWidget(&window);
    canvasWidget->setGeometry(0, 40, 400, 200);
    canvasWidget->setFocusPolicy(Qt::StrongFocus);
    ui::PanelContext c = Context();
    c.host.toolBarArea = bar;
    c.host.canvasWidget = canvasWidget;
    // The panel has no owner until setParent hands it to the bar, which belongs to the window; the
    // window then frees them all. The geometry is set after the parent because it is relative to
    // it.
    auto* panel = new StubPanel(c, log);
    panel->setParent(bar);
    panel->setGeometry(0, 0, 300, ui::CommandPanel::StripHeight);
    window.show();
    panel->FirstLayout(store);
    log.tools.clear();

    // The event goes straight to the panel, with a global position that matches the local one,
    // since the place of the pointer over the bar decides what the turn does.
    auto turn = [&](QPoint local, int delta) {
        const QPoint global = panel->mapToGlobal(local);
        QWheelEvent e(QPointF(local), QPointF(global), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(panel, &e);
    };
    turn(QPoint(10, 10), -120);
    EXPECT_EQ(log.tools, (std::vector<int>{1}));
    EXPECT_NE(window.focusWidget(), canvasWidget);
    // The panel reaches below the bar's last 2 pixels only when parked
    // controls stick out; a turn there only moves the focus.
    panel->resize(300, 40);
    // The bar covers rows 0 to 32 and the panel starts at its top, so row 31 is the first of the
    // two rows that do not count. The log still holds only the earlier 1, and the focus has gone
    // to the canvas widget.
    turn(QPoint(10, 31), -120);
    EXPECT_EQ(log.tools, (std::vector<int>{1}));
    EXPECT_EQ(window.focusWidget(), canvasWidget);
}

TEST_F(PanelFramework, OverToolBarTakesLeftAndTopEdgesButNotRightNorTheLastTwoRows)
{
    QWidget bar;
    bar.setGeometry(50, 60, 100, 30);
    const QPoint tl = bar.mapToGlobal(QPoint(0, 0));
    struct Case {
        QPoint at;
        bool over;
    };
    // The bar is 100 by 30. Columns 0 to 99 count and 100 does not; rows 0 to 27 count, and 28 is
    // already one of the last two. The points are offsets from the bar's top left corner on the
    // screen.
    const Case cases[] = {
        {{0, 0}, true},    {{99, 27}, true}, {{100, 10}, false},
        {{10, 28}, false}, {{-1, 10}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::OverToolBar(&bar, tl + c.at), c.over) << c.at.x() << "," << c.at.y();
    EXPECT_FALSE(ui::OverToolBar(nullptr, tl));
}

TEST_F(PanelFramework, RowsParkTheOtherControlsBelowTheStripWhereTheyKeepTheFocus)
{
    QWidget window;
    std::array<QWidget*, 3> controls{};
    for (auto& w : controls) {
        w = new QLineEdit(&window);
        w->move(30, 0);
    }
    // Each entry gives a control's index, its left edge and its top. Control 1 is not named, so it
    // keeps its left edge of 30 and only its top changes to the parked one.
    static constexpr std::array<ui::RowPlace, 2> row{{{0, 5, ui::RowTop2}, {2, 90, ui::RowTop4}}};
    ui::ShowRow(controls, row);
    EXPECT_EQ(controls[0]->pos(), QPoint(5, 2));
    EXPECT_EQ(controls[2]->pos(), QPoint(90, 4));
    EXPECT_EQ(controls[1]->pos(), QPoint(30, ui::ParkedTop));
    EXPECT_TRUE(ui::InStrip(controls[0]));
    EXPECT_FALSE(ui::InStrip(controls[1]));
    window.show();
    // A parked control is moved and not hidden. Hiding it would take the focus away from it, which
    // is what this check guards against.
    controls[1]->setFocus();
    EXPECT_EQ(window.focusWidget(), controls[1]);
}

TEST_F(PanelFramework, SpeedButtonsThatMayAllBeUp)
{
    QWidget parent;
    ui::AllUpGroup g;
    auto* a = new QToolButton(&parent);
    auto* b = new QToolButton(&parent);
    g.Add(a);
    g.Add(b);
    a->click();
    EXPECT_EQ(g.Down(), a);
    b->click();
    EXPECT_EQ(g.Down(), b);
    EXPECT_FALSE(a->isChecked());
    // A second click on the button that is down lets it up and leaves none down, unlike an
    // ordinary exclusive group, where one button stays down.
    b->click();
    EXPECT_EQ(g.Down(), nullptr);
    g.SetDown(a);
    EXPECT_EQ(g.Down(), a);
}

TEST_F(PanelFramework, AButtonAnswersEveryMouseButton)
{
    ui::AnyMouseButton button;
    std::vector<Qt::MouseButton> pressed;
    int clicks = 0;
    button.onPress = [&](Qt::MouseButton b, QPoint) { pressed.push_back(b); };
    QObject::connect(&button, &QToolButton::clicked, [&] { ++clicks; });
    button.resize(20, 20);
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        // For a press the state includes the button itself, and for the release below it is empty,
        // as Qt reports them for a single button.
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), b, b,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), b, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &up);
    }
    EXPECT_EQ(pressed, (std::vector<Qt::MouseButton>{Qt::RightButton, Qt::MiddleButton,
                                                      Qt::LeftButton}));
    // onPress hears all three buttons, but clicked is still emitted for the left one alone.
    EXPECT_EQ(clicks, 1);
}

// The standard reactions of a single and a pair box, bound as a panel binds
// them, driven by the user's gestures.
class BoxReactions : public PanelFramework {
protected:
    void SetUp() override
    {
        // The base goes first, because Context() needs the canvas, the store and the cells to be
        // ready.
        PanelFramework::SetUp();
        panel = std::make_unique<StubPanel>(Context(), log);
        single = new TComboCalc(panel.get());
        single->FMainasu = true;
        single->FWenter = true;
        pair = new TComboBCalc(panel.get());
        pair->FWenter = true;
        ui::SingleBoxReactions r;
        r.store = [this](double v) { field = v; };
        ui::BindSingleBox(*panel, *single, r, nullptr);
        ui::PairBoxReactions pr;
        pr.store = [this](double x, double y) { fieldX = x, fieldY = y; };
        ui::BindPairBox(*panel, *pair, pr, nullptr);
        // The boxes are bound before the layout, as in a real panel. Without this call the bound
        // store functions would not run and every check on the fields would fail.
        panel->FirstLayout(store);
    }

    // The event is sent to the line edit inside the combo box, which is where a right click on the
    // text lands.
    static void RightClick(QComboBox* b)
    {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
        QCoreApplication::sendEvent(b->lineEdit(), &e);
    }

    // Declared in the derived fixture, so it is destroyed before the canvas, store and pop-ups it
    // points to. It owns the two boxes below.
    std::unique_ptr<StubPanel> panel;
    TComboCalc* single = nullptr;
    TComboBCalc* pair = nullptr;
    double field = 0, fieldX = 0, fieldY = 0;
};

TEST_F(BoxReactions, RightClickAndKeypadAsOneTable)
{
    enum class Gesture { RightClick, Keypad, CancelledKeypad };
    struct Case {
        bool isPair;
        const char* text;
        Gesture gesture;
        const char* keypad; // the keypad's text
        const char* shown;
        double x, y;        // the field(s) written
    };
    // A right click negates a single value and swaps a pair: 30 becomes -30, and 100,50 becomes
    // 50,100. Text that is no number reads as 0, and a lone 7 in a pair box stands for both
    // halves. The keypad's text is calculated for each half, so 2*300,100 gives 600,100. A
    // cancelled keypad keeps 12, yet 12 is still committed and stored.
    const Case cases[] = {
        {false, "30", Gesture::RightClick, "", "-30", -30, 0},
        {false, "-2.5", Gesture::RightClick, "", "2.5", 2.5, 0},
        {false, "abc", Gesture::RightClick, "", "0", 0, 0},
        {true, "100,50", Gesture::RightClick, "", "50,100", 50, 100},
        {true, "7", Gesture::RightClick, "", "7,7", 7, 7},
        {true, "1,1", Gesture::Keypad, "2*300,100", "600,100", 600, 100},
        {false, "1", Gesture::Keypad, "2*15", "30", 30, 0},
        {false, "12", Gesture::CancelledKeypad, "99", "12", 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QComboBox* box = c.isPair ? static_cast<QComboBox*>(pair) : single;
        box->setEditText(QString::fromUtf8(c.text));
        // No case expects -999, so a store function that did not run cannot pass unnoticed.
        field = fieldX = fieldY = -999;
        if (c.gesture == Gesture::RightClick) {
            RightClick(box);
        } else {
            popups.keypadOk = c.gesture == Gesture::Keypad;
            popups.keypadText = QString::fromUtf8(c.keypad);
            if (c.isPair)
                pair->processDoubleClick();
            else
                single->processDoubleClick();
        }
        EXPECT_EQ(box->currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(box->itemText(0), QString::fromUtf8(c.shown)) << "committed to the list";
        if (c.isPair) {
            EXPECT_EQ(fieldX, c.x);
            EXPECT_EQ(fieldY, c.y);
            EXPECT_EQ(pair->Anser_B, c.x);
            EXPECT_EQ(pair->Anser_H, c.y);
        } else {
            EXPECT_EQ(field, c.x);
            EXPECT_EQ(single->Anser, c.x);
        }
    }
}

TEST_F(BoxReactions, TheKeypadsEnterIsNeverScaledAndKeepsTheBoxsSetting)
{
    // A second Enter in a row would multiply by 1000.
    single->setEditText(QStringLiteral("5"));
    int enter = Qt::Key_Return;
    // This is the first Enter. If the keypad's own Enter counted as the second, the 5 would end up
    // as 5000 in the box and in the field.
    single->KeyUp(enter, Qt::NoModifier);
    popups.keypadOk = true;
    popups.keypadText = QStringLiteral("5");
    single->processDoubleClick();
    EXPECT_EQ(single->currentText(), "5");
    EXPECT_EQ(field, 5);
    EXPECT_TRUE(single->FWenter);

    TComboCalc plain(panel.get());
    plain.FWenter = false;
    // The pop-up still answers OK with 5 from above, so the entry runs to its end and the setting
    // is checked after a completed input.
    ui::KeypadEntry(popups, plain, QPoint(), false);
    EXPECT_FALSE(plain.FWenter) << "a box without scaling does not gain it";
}

TEST_F(BoxReactions, EnterAndSpaceRunThePanelsActionsAndPageKeysGiveTheCanvasTheFocus)
{
    QWidget window;
    auto* canvasWidget = new QWidget(&window);
    canvasWidget->setFocusPolicy(Qt::StrongFocus);
    ui::PanelContext c = Context();
    c.host.canvasWidget = canvasWidget;
    // Declared after the window, so it is destroyed first and takes itself out of the window's
    // children. The window therefore never tries to delete an object on the stack.
    StubPanel p(c, log);
    p.setParent(&window);
    auto* box = new TComboCalc(&p);
    std::vector<const char*> ran;
    ui::SingleBoxReactions r;
    r.store = [&](double) { ran.push_back("store"); };
    r.enter = [&] { ran.push_back("enter"); };
    r.space = [&] { ran.push_back("space"); };
    ui::BindSingleBox(p, *box, r, nullptr);
    p.FirstLayout(store);
    window.show();
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Space), int(Qt::Key_PageDown)}) {
        int k = key;
        box->KeyDown(k, Qt::NoModifier);
    }
    // PageDown adds nothing here; its only effect is the focus checked next. Enter and Space each
    // run their own action, and neither runs the store function.
    EXPECT_EQ(ran, (std::vector<const char*>{"enter", "space"}));
    EXPECT_EQ(window.focusWidget(), canvasWidget);
    box->setEditText(QStringLiteral("8"));
    box->Atai_Set();
    int k = Qt::Key_A;
    box->KeyUp(k, Qt::NoModifier);
    EXPECT_EQ(ran.back(), std::string_view("store"));
}

TEST(BoxReactionsBeforeLayout, NothingIsStoredUntilThePanelIsLaidOut)
{
    // A panel opened anew (by Esc, which runs its action again) under the
    // mouse: the box under it takes the focus, which clicks it, while it
    // still shows its form's text and not the kept value.
    ASSERT_TRUE(uitest::EnsureWidgetApp());
    // The log, the store and the cells are declared before the panel, so they outlive it. This
    // context has no canvas and no pop-ups, only the cells the tool group needs.
    StubLog log;
    ui::BoxHistoryStore store;
    store.combo_data_default();
    RFrameKioku kioku{};
    ui::PanelContext c;
    c.kioku = &kioku;
    StubPanel p(c, log);
    auto* single = new TComboCalc(&p);
    auto* pair = new TComboBCalc(&p);
    // The starting values differ from the zeros typed into the boxes, so a store made too early
    // would overwrite them visibly.
    double field = 6;
    double fieldX = 3, fieldY = 4;
    ui::SingleBoxReactions r;
    r.store = [&field](double v) { field = v; };
    ui::BindSingleBox(p, *single, r, nullptr);
    ui::PairBoxReactions pr;
    pr.store = [&](double x, double y) { fieldX = x, fieldY = y; };
    ui::BindPairBox(p, *pair, pr, nullptr);
    single->setEditText(QStringLiteral("0"));
    pair->setEditText(QStringLiteral("0,0"));
    single->Click();
    pair->Click();
    EXPECT_EQ(field, 6);
    EXPECT_EQ(fieldX, 3);
    EXPECT_EQ(fieldY, 4);

    p.FirstLayout(store);
    // The same binding is used as before the layout. Only the panel's state has changed, and the
    // click now writes 8 to the field.
    single->setEditText(QStringLiteral("8"));
    single->Click();
    EXPECT_EQ(field, 8) << "laid out, the box stores as before";
}

} // namespace

} // namespace panels_framework_test
