// The calculation panel on a canvas: the text-style list, the tab it opens
// in (a tab that cannot be chosen opens "建築法", the remembered cell kept),
// Space and the wheel over the tabs, the calculator buttons and where their
// dialogs go; the eccentricity tab's range selection of texts, "確定"
// enabled by a chosen range, the computations of its two kinds from the
// button or from a confirmation on the canvas; and from the main window: a
// load centroid from two load texts, taken back by one undo.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"
#include "ui/user_script.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "model/command_settings.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/calculation_panel.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>

namespace panels_calculation_test {

namespace {

using ui::Calculator;
using ui::TFrame33;

// Fixture for the calculation panel on a canvas. Text styles get sizes derived from their numbers,
// dialogs are answered by a script and message boxes are recorded, so that a test can read their
// text.
class CalculationPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        barArea = std::make_unique<QWidget>();
        barArea->resize(600, 40);
        // At scale 1 a computed centroid reads in the same numbers as the coordinates at which the
        // loads are placed.
        box().FGrupe_Scale[0] = 1;
        box().FMozi_No = 2;
        // Style n is n mm wide and 2n mm high with a pitch of -n/10 mm, in tenths of a millimetre:
        // style 50 gets 500, 1000 and -50. Numbering starts at 1, and the styles above 50 are
        // filled too, though the list leaves them out.
        for (int n = 1; n <= 60; ++n) {
            box().FMyMoziRetu[static_cast<size_t>(n)].Haba = static_cast<uint16_t>(10 * n);
            box().FMyMoziRetu[static_cast<size_t>(n)].takasa = static_cast<uint16_t>(20 * n);
            box().FMyMoziRetu[static_cast<size_t>(n)].Pitch = static_cast<int16_t>(-n);
        }
    }
    // The panel made and laid out; `before` runs between the two.
    std::unique_ptr<TFrame33> open(const std::function<void(TFrame33&)>& before = {})
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.toolBarArea = barArea.get();
        c.host.refreshLayerBar = [] {};
        auto p = std::make_unique<TFrame33>(c);
        // An empty function tests false, so a call without an argument goes straight on to the
        // layout.
        if (before)
            before(*p);
        // The tab is chosen during the layout, so a tab disabled by the hook is already out of
        // reach at this point.
        p->FirstLayout(store);
        // Flushed so that a test begins after the notices that the layout may have caused.
        canvas.bus->flush();
        return p;
    }
    // A text of the drawing with its base point at (x, y).
    void textAt(const QString& s, double x, double y)
    {
        Tdrawinp& d = *box().MyDraw1;
        Rdata t = storetest::Text(d, s);
        t.mx1 = x;
        t.my1 = y;
        // The end is put 5 to the right at the same height, a fixed length rather than a measured
        // one; the tests rely on the base point.
        t.mx2 = x + 5;
        t.my2 = y;
        // The text gets an operation of its own, begun before it is stored.
        d.BeginOperation();
        d.data_add(t);
        d.sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y, box().Fbairitu,
                         false);
    }
    // A range over the whole view, dragged with two clicks.
    void rangeOverAll()
    {
        // The corners lie just inside the view's edges, and the figures the tests place fall
        // between them.
        click(1, 1);
        click(198, 98);
    }
    int marked()
    {
        int n = 0;
        // The comparison gives 0 or 1, so the sum is the number of marked figures.
        for (const Rdata& r : box().MyDraw1->Fdata)
            n += r.flg == FlgMarked;
        return n;
    }
    // Texts in stored order, unsorted, so a newly written result is expected after the loads.
    QStringList texts()
    {
        QStringList out;
        const Tdrawinp& d = *box().MyDraw1;
        for (const Rdata& r : d.Fdata)
            if (r.ztyp == DrMozi)
                out << d.FStrList.value(r.s);
        return out;
    }
    // Whether the filter takes texts of every style and nothing else.
    static bool TextsOnly(const TSyoukyoTyp& f)
    {
        // Builds the exact set and compares it as a whole, so one extra bit for a line or a point
        // fails as surely as a missing style. It covers 60 styles, ten more than the style list
        // offers.
        TSyoukyoTyp want;
        want.set(SakMozi);
        for (int style = 1; style <= 60; ++style)
            want.set(static_cast<size_t>(SakLMozi(style)));
        return f == want;
    }

    std::unique_ptr<QWidget> barArea;
    uitest::ScriptedBasePointPopups popups;
    platform::MessageBoxRecorder boxes;
};

} // namespace

TEST_F(CalculationPanel, TheStyleListShowsFiftyStylesAndSetsTheResultsStyle)
{
    auto p = open();
    ASSERT_EQ(p->ComboBox1->count(), 50);
    // From the fixture's sizes: style 1 has 10, 20 and -1 tenths, shown as 1.0, 2.0 and -0.1.
    EXPECT_EQ(p->ComboBox1->itemText(0), QStringLiteral("1   W=1.0  H=2.0  間隔=-0.1 mm"));
    EXPECT_EQ(p->ComboBox1->itemText(49), QStringLiteral("50  W=50.0  H=100.0  間隔=-5.0 mm"));
    EXPECT_EQ(p->ComboBox1->currentIndex(), 1) << "the canvas's style 2";
    EXPECT_EQ(p->ComboBox1->maxVisibleItems(), 15);
    // Here setting the index is enough to store the style, with no activated signal. Index 2 is
    // style 3.
    p->ComboBox1->setCurrentIndex(2);
    EXPECT_EQ(box().FMozi_No, 3);
}

TEST_F(CalculationPanel, OpensOnTheRememberedTab)
{
    const struct {
        uint8_t remembered;
        int tab;
        Sbuttontype command;
    } cases[] = {
        {TFrame33::Kentiku, TFrame33::Kentiku, dtNo},
        {TFrame33::Kozo, TFrame33::Kozo, dtNo},
        {TFrame33::Hensin, TFrame33::Hensin, dtHani},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remembered);
        // A command and a full filter that no row expects, so the checks cannot pass on values
        // left by the row before.
        box().FButonType = dtSen;
        box().SunPo.SyoukyoTyp.set();
        // Set before open(), which reads the cell to choose the tab.
        kioku[28] = c.remembered;
        auto p = open();
        EXPECT_EQ(p->Tabs().Current(), c.tab);
        EXPECT_EQ(box().FButonType, c.command);
        EXPECT_EQ(kioku[28], c.remembered);
        EXPECT_FALSE(p->SpeedButton12->isEnabled()) << "no range chosen yet";
        // Only the eccentricity tab narrows the filter to texts; on the other two it must not be
        // the texts-only set.
        EXPECT_EQ(TextsOnly(box().SunPo.SyoukyoTyp), c.tab == TFrame33::Hensin);
        // A widget has keyboard focus only in an active window, and the test platform may not
        // activate this one, so an inactive window is accepted.
        EXPECT_TRUE(p->ComboCalc1->hasFocus() || !p->isActiveWindow());
        EXPECT_FALSE(ui::InStrip(p->ComboCalc1)) << "the focus holder is never in view";
    }
}

TEST_F(CalculationPanel, ATabThatCannotBeChosenOpensTheFirstAndKeepsTheCell)
{
    kioku[28] = TFrame33::Hensin;
    // Disabled between construction and layout, the one moment when the choice of the first tab
    // can still be influenced.
    auto p = open([](TFrame33& f) { f.SpeedButton11->setEnabled(false); });
    EXPECT_EQ(p->Tabs().Current(), TFrame33::Kentiku);
    EXPECT_EQ(box().FButonType, dtNo);
    // Falling back to the first tab does not overwrite the cell, so the user's tab can return once
    // it may be chosen again.
    EXPECT_EQ(kioku[28], TFrame33::Hensin);

    // Space and the wheel pass over it.
    QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Tabs().Current(), TFrame33::Kozo);
    QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Tabs().Current(), TFrame33::Kentiku) << "round, past the disabled tab";
    // Two notches for one possible step: the first reaches Kozo, and the second finds nothing
    // beyond it because the last tab is disabled.
    wheelOver(*p, *barArea, -120);
    wheelOver(*p, *barArea, -120);
    EXPECT_EQ(p->Tabs().Current(), TFrame33::Kozo) << "the last that can be chosen";
}

TEST_F(CalculationPanel, SpaceGoesRoundTheTabsTheWheelStopsAtTheEnds)
{
    auto p = open();
    ASSERT_EQ(p->Tabs().Current(), TFrame33::Kentiku);
    // Three presses make the full circle from Kentiku back to Kentiku.
    const int order[] = {TFrame33::Kozo, TFrame33::Hensin, TFrame33::Kentiku};
    for (int tab : order) {
        QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
        EXPECT_EQ(p->Tabs().Current(), tab);
        // A tab reached by the user is stored at each step, unlike the fallback at opening.
        EXPECT_EQ(kioku[28], tab);
    }
    EXPECT_EQ(p->ComboCalc1->currentText(), QString()) << "Space types nothing";

    wheelOver(*p, *barArea, 120);
    EXPECT_EQ(p->Tabs().Current(), TFrame33::Kentiku) << "no wrap at the start";
    // The limit lies between 2 and 3: a turn of -2 is ignored and -3 already moves one tab.
    wheelOver(*p, *barArea, -2);
    EXPECT_EQ(p->Tabs().Current(), TFrame33::Kentiku) << "too small a turn";
    wheelOver(*p, *barArea, -3);
    EXPECT_EQ(p->Tabs().Current(), TFrame33::Kozo);
    // The first notch reaches Hensin and the other two stay there, since the wheel does not wrap
    // at the end either.
    for (int i = 0; i < 3; ++i)
        wheelOver(*p, *barArea, -120);
    EXPECT_EQ(p->Tabs().Current(), TFrame33::Hensin);
    EXPECT_EQ(box().FButonType, dtHani) << "the end clicked again";
    wheelOver(*p, *barArea, 120);
    EXPECT_EQ(p->Tabs().Current(), TFrame33::Kozo);
    EXPECT_EQ(box().FButonType, dtNo);
}

TEST_F(CalculationPanel, EachTabShowsItsOwnControlsAndTheCalculatorsWithDialogsOpen)
{
    auto p = open();
    const struct {
        int tab;
        std::vector<QWidget*> shown;
    } cases[] = {
        {TFrame33::Kentiku, {p->SpeedButton3, p->SpeedButton4}},
        {TFrame33::Kozo,
         {p->SpeedButton5, p->SpeedButton6, p->SpeedButton7, p->SpeedButton8, p->SpeedButton13,
          p->SpeedButton14}},
        {TFrame33::Hensin,
         {p->SpeedButton12, p->SpeedButton10, p->SpeedButton9, p->Label1, p->ComboBox1}},
    };
    // The union of the three lists above. Going through all of it on each tab checks that a
    // control appears on its own tab and also that it is gone from the others.
    const std::vector<QWidget*> right{p->SpeedButton3,  p->SpeedButton4,  p->SpeedButton5,
                                      p->SpeedButton6,  p->SpeedButton7,  p->SpeedButton8,
                                      p->SpeedButton13, p->SpeedButton14, p->SpeedButton12,
                                      p->SpeedButton10, p->SpeedButton9,  p->Label1,
                                      p->ComboBox1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        p->Tabs().Press(c.tab);
        for (QWidget* w : right) {
            const bool shown = std::find(c.shown.begin(), c.shown.end(), w) != c.shown.end();
            EXPECT_EQ(ui::InStrip(w), shown) << w->metaObject()->className();
        }
        EXPECT_TRUE(ui::InStrip(p->Bevel1));
    }
    // By now the last tab pressed is Hensin, so this also shows that calculator buttons stay
    // enabled while out of view.
    for (QToolButton* b : {p->SpeedButton3, p->SpeedButton4, p->SpeedButton5, p->SpeedButton6,
                           p->SpeedButton7, p->SpeedButton8, p->SpeedButton13, p->SpeedButton14})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    EXPECT_EQ(p->SpeedButton8->text(), QStringLiteral("C M0 Q"));
    EXPECT_EQ(p->SpeedButton8->statusTip(), QStringLiteral("ＣＭｏＱの計算"));
    EXPECT_TRUE(p->SpeedButton8->toolTip().isEmpty()) << "hints go to the status bar only";
    EXPECT_TRUE(p->SpeedButton10->isChecked()) << "the eccentricity ratio is down at first";
}

// Every row of the calculators' table, whatever their number: a button with
// a caption, enabled, shown on its own tab only, that opens a modal dialog
// of its own over the panel.
TEST_F(CalculationPanel, EveryCalculatorOfTheTableIsAButtonOnItsTabThatOpensItsOwnDialog)
{
    auto p = open();
    // The bound comes from the enumeration itself, so a calculator added before Count is tested
    // without a change here.
    const int count = static_cast<int>(Calculator::Count);
    ASSERT_GT(count, 0);
    // Both sets find duplicates: insert reports false when two calculators share a button or open
    // the same dialog class.
    std::set<QToolButton*> buttons;
    std::set<std::string> dialogs;
    for (int i = 0; i < count; ++i) {
        const auto which = static_cast<Calculator>(i);
        QToolButton* b = p->CalculatorButton(which);
        ASSERT_NE(b, nullptr) << i;
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_FALSE(b->text().isEmpty());
        EXPECT_TRUE(buttons.insert(b).second) << "a button of its own";
        EXPECT_TRUE(b->isEnabled());
        for (int tab : {TFrame33::Kentiku, TFrame33::Kozo, TFrame33::Hensin}) {
            p->Tabs().Press(tab);
            EXPECT_EQ(ui::InStrip(b), tab == TFrame33::CalculatorTab(which)) << "tab " << tab;
        }
        // The loop above ends on Hensin, so the calculator's own tab is brought back before its
        // button is clicked.
        p->Tabs().Press(TFrame33::CalculatorTab(which));

        // Filled in by the callback. If no dialog appears the name stays empty, and the check
        // after the click stops the test.
        std::string shown;
        bool modal = false;
        QWidget* owner = nullptr;
        // Has to be armed before the click: a modal dialog can hold the click until it is closed,
        // and the reject() in the callback is what closes it.
        uitest::WhenShown<QDialog>([&](QDialog& d) {
            // typeid on a reference to a polymorphic class gives the dynamic type, so this names
            // the calculator's own dialog and not QDialog.
            shown = typeid(d).name();
            modal = d.isModal();
            owner = d.parentWidget();
            d.reject();
        });
        b->click();
        QCoreApplication::processEvents();
        ASSERT_FALSE(shown.empty()) << "no dialog opened";
        EXPECT_TRUE(modal);
        EXPECT_EQ(owner, p.get());
        EXPECT_TRUE(dialogs.insert(shown).second) << shown << ": another calculator's dialog";
    }
}

TEST(CalculatorPlaces, RightOfTheCommandButtonsOrCentred)
{
    // This test has no fixture, and a QWidget cannot be created without a QApplication.
    ASSERT_TRUE(uitest::EnsureWidgetApp());
    QWidget main;
    main.setGeometry(100, 50, 800, 600);
    // Places are reckoned from the outer frame, not from the client area given to setGeometry.
    const QRect frame = main.frameGeometry();
    const struct {
        // The gap to the right of the command buttons, which end at 120 in these calls: 10, 50 or
        // 80 by calculator, so the first dialog stands at 130 from the frame's left edge.
        Calculator which;
        int dx;
    } cases[] = {
        {Calculator::DaylightWidth, 10}, {Calculator::FloorAreaRatio, 10},
        {Calculator::RetainingWall, 10}, {Calculator::SecondaryBeam, 50},
        {Calculator::Stud, 50},          {Calculator::RcBeam, 50},
        {Calculator::Cmq, 80},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::CalculatorPlace(c.which, &main, 120, 300),
                  QPoint(frame.left() + 120 + c.dx, frame.top() + 80))
            << int(c.which);
    // This one is centred and ignores the 120. The odd width shows the rounding: in a frame 800
    // wide, (800 - 301) / 2 gives 249.
    EXPECT_EQ(ui::CalculatorPlace(Calculator::SectionProperties, &main, 120, 301),
              QPoint(frame.left() + (frame.width() - 301) / 2, frame.top() + 80));
}

TEST_F(CalculationPanel, TheEccentricityTabSelectsTextsOnlyAndConfirmsOnceARangeIsChosen)
{
    textAt(QStringLiteral("100"), 20, 20);
    lineAt(10, 50, 100, 0);
    // Starts on another tab, so that the first notice arrives while no range is wanted.
    kioku[28] = TFrame33::Kozo;
    auto p = open();
    // A chosen range reported on another tab enables nothing.
    notice(canvas_notice::RangeChosen);
    EXPECT_FALSE(p->SpeedButton12->isEnabled());

    p->Tabs().Press(TFrame33::Hensin);
    ASSERT_EQ(box().FButonType, dtHani);
    EXPECT_EQ(box().SunPo.HeikoEncyoku, 0);
    // The range covers both figures; the line stays unmarked because the tab has set the filter to
    // texts.
    rangeOverAll();
    EXPECT_EQ(marked(), 1) << "the text, not the line";
    EXPECT_TRUE(p->SpeedButton12->isEnabled());

    // Leaving the tab drops the selection, so coming back cannot confirm a range chosen earlier.
    p->Tabs().Press(TFrame33::Kozo);
    EXPECT_EQ(marked(), 0) << "the range cancelled";
    EXPECT_EQ(box().FButonType, dtNo);
    p->Tabs().Press(TFrame33::Hensin);
    EXPECT_FALSE(p->SpeedButton12->isEnabled()) << "a new range to choose";
}

TEST_F(CalculationPanel, ConfirmComputesTheKindOfTheButtonDownAndSelectsAgain)
{
    // Loads 100 and 300: their centroid lies at (50, 20).
    textAt(QStringLiteral("100"), 20, 20);
    textAt(QStringLiteral("300"), 60, 20);
    kioku[28] = TFrame33::Hensin;
    auto p = open();

    // "荷重重心": kind 6, the centroid written at once.
    QTest::mouseClick(p->SpeedButton9, Qt::LeftButton);
    ASSERT_TRUE(p->SpeedButton9->isChecked());
    EXPECT_FALSE(p->SpeedButton10->isChecked());
    rangeOverAll();
    // Set to a value other than 0, so that the reset after the computation can be seen.
    box().SunPo.HeikoEncyoku = 1;
    QTest::mouseClick(p->SpeedButton12, Qt::LeftButton);
    // The result is stored as a new text after the two loads, which stay as they were.
    EXPECT_EQ(texts(), (QStringList{"100", "300", "X:50;Y:20"}));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(box().SunPo.HeikoEncyoku, 0);
    EXPECT_FALSE(p->SpeedButton12->isEnabled());
    EXPECT_EQ(box().FButonType, dtHani) << "ready for the next computation";
    EXPECT_TRUE(TextsOnly(box().SunPo.SyoukyoTyp));
    EXPECT_EQ(marked(), 0);

    // "偏心率": kind 16, which asks for stiffness values too.
    QTest::mouseClick(p->SpeedButton10, Qt::LeftButton);
    // A new range is needed, since the first computation cleared the marks and disabled the
    // button.
    rangeOverAll();
    QTest::mouseClick(p->SpeedButton12, Qt::LeftButton);
    // The size is asserted before the first entry is read.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("両方向の水平剛性ﾃﾞｰﾀｰがありません。"));
    EXPECT_EQ(texts().size(), 3) << "a refusal writes nothing";
    EXPECT_EQ(box().FButonType, dtHani);
    EXPECT_FALSE(p->SpeedButton12->isEnabled());
}

TEST_F(CalculationPanel, ACanvasConfirmationComputesWithoutTheButton)
{
    // With a single load the centroid is the load's own base point, (20, 20).
    textAt(QStringLiteral("100"), 20, 20);
    kioku[28] = TFrame33::Hensin;
    auto p = open();
    QTest::mouseClick(p->SpeedButton9, Qt::LeftButton);
    rangeOverAll();
    notice(canvas_notice::AreaConfirmed);
    EXPECT_EQ(texts(), (QStringList{"100", "X:20;Y:20"}));
    EXPECT_EQ(box().FButonType, dtHani);

    // Nothing selected: nothing written, the selection starts again.
    notice(canvas_notice::AreaConfirmed);
    EXPECT_EQ(texts().size(), 2);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(box().FButonType, dtHani);
}

// ---- From the main window ----

namespace {

struct CalculationFromTheWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        w->cadBox1->FRing_han = 0;
        settle();
    }
    TcadBox& box() const { return *w->cadBox1; }
    // Turns drawing coordinates into canvas pixels, so that clicks can be placed relative to
    // figures whatever the view's scale.
    QPoint pixel(double x, double y) const { return {box().WorldToPixelX(x), box().WorldToPixelY(y)}; }
    QStringList texts() const
    {
        QStringList t;
        for (const Rdata& r : box().MyDraw1->Fdata)
            if (r.ztyp == DrMozi)
                t.append(box().MyDraw1->FStrList[static_cast<size_t>(r.s)]);
        return t;
    }
};

} // namespace

TEST_F(CalculationFromTheWindow, ALoadCentroidFromTheEccentricityTabIsOneUndoStep)
{
    // Everything is placed around the middle of the current view, so the texts and the clicks are
    // on the canvas whatever part of the drawing it shows.
    const Tpointdbl m{(box().left_x + box().Right_x) / 2, (box().left_y + box().Right_y) / 2};
    // The window's write group may differ from group 0, so its scale is set by its own number.
    box().FGrupe_Scale[box().FWriteGrupe_No] = 1;
    // Two equal loads, 10 to either side of the middle, each stored under its own operation so
    // that undoing the result leaves them alone.
    for (double dx : {-10.0, 10.0}) {
        box().MyDraw1->BeginOperation();
        Rdata t = storetest::Text(*box().MyDraw1, QStringLiteral("50"));
        t.mx1 = m.x + dx;
        t.my1 = m.y;
        t.mx2 = m.x + dx + 5;
        t.my2 = m.y;
        box().MyDraw1->data_add(t);
    }
    box().MyDraw1->sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y,
                                  box().Fbairitu, false);
    QAction* a = w->Action[59];
    // trigger() does nothing on a disabled action, so this is checked first.
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    settle();
    // Slot 32 holds the panel of class TFrame33; the cast gives null if the slot is empty or holds
    // another type.
    auto* p = dynamic_cast<TFrame33*>(w->MyFrame[32]);
    ASSERT_NE(p, nullptr);
    // The tab is pressed explicitly, so the test does not depend on the one remembered.
    QTest::mouseClick(p->SpeedButton11, Qt::LeftButton);
    QTest::mouseClick(p->SpeedButton9, Qt::LeftButton);
    ASSERT_EQ(box().FButonType, dtHani);
    // The range reaches 30 to each side and 20 up and down, while the texts run from 10 left to 15
    // right of the middle.
    clickCanvas(pixel(m.x - 30, m.y - 20));
    settle();
    clickCanvas(pixel(m.x + 30, m.y + 20));
    settle();
    ASSERT_TRUE(p->SpeedButton12->isEnabled()) << "a range is set";
    QTest::mouseClick(p->SpeedButton12, Qt::LeftButton);
    settle();
    // Fatal, because the next line reads entry 2.
    ASSERT_EQ(texts().size(), 3);
    // Only the beginning is compared, as the coordinates depend on where the view lies.
    EXPECT_TRUE(texts()[2].startsWith(QStringLiteral("X:"))) << texts()[2].toStdString();
    EXPECT_EQ(box().FButonType, dtHani);
    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    EXPECT_EQ(texts(), (QStringList{"50", "50"})) << "one undo takes the result";
}

} // namespace panels_calculation_test
