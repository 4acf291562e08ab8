// The attribute-change panel on a canvas with a few figures: the method it
// starts in, the selection kinds' filters, the confirmation and the change
// as one undoable step, the write-pen shortcut, restyled texts and the
// write group, and the wheel while the change row is shown; then the panel
// as the main window opens it: by its key, by the write-pen action and from
// the drag menu, with the range drawn on the window's canvas.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "canvas/text_extent.h"
#include "commands/undo/undo_delete.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "ui/controls/layer_bar.h"
#include "ui/controls/picker_boxes.h"
#include "ui/panels/attribute_change_panel.h"

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <utility>

namespace panels_attribute_change_test {

namespace {

using ui::AttributeSelectKind;
using ui::TFrame18;

// Every figure in write pen 7, type 4, group 2, layer 9 (as the tests set
// them up).
void ExpectTheWriteAttributes(const TcadBox& b)
{
    // An empty drawing passes without a single check, so callers add their figures first. The four
    // numbers match the write settings that the tests give the canvas before the change.
    for (const Rdata& r : b.MyDraw1->Fdata) {
        EXPECT_EQ(r.col, 7);
        EXPECT_EQ(r.typ, 4);
        EXPECT_EQ(r.glp, 2);
        EXPECT_EQ(r.lay, 9);
    }
}

// Fixture for the panel alone on a canvas, without a main window. The panel gets pointers to the
// fixture's canvas, popups and memory cells, so it must not outlive the fixture; the tests hold it
// in a local variable, which ends first.
class AttributeChangePanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        Rmoziretu2& st = box().FMyMoziRetu[3];
        // Sizes are in tenths of a millimetre and a Latin letter takes half of Haba: 100 is 10 mm,
        // so four letters measure 4 x 5 = 20 mm.
        st.Haba = 100, st.takasa = 50, st.Pitch = 0; // "abcd": 20 mm
        Rmoziretu2& st5 = box().FMyMoziRetu[5];
        // Half the width of style 3, so a change from style 3 to 5 moves one end of the text by 10
        // mm.
        st5.Haba = 50, st5.takasa = 30, st5.Pitch = 0; // "abcd": 10 mm
        // These write settings differ from the attributes the tests give their figures, so a
        // figure that was changed can be told from one that was left alone.
        box().FPencol = 7;
        box().FPentyp = 4;
        box().FWriteGrupe_No = 2;
        box().FWriteReiya_No = 9;
    }

    // Makes the panel and lays it out in its starting state. Whatever the panel reads while
    // opening, such as kioku[26] or the tool bar area, has to be set before this call.
    std::unique_ptr<TFrame18> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.popups = &popups;
        c.kioku = &kioku;
        // The callback counts instead of refreshing anything. It captures the fixture, one more
        // reason why the panel has to go first.
        c.host.refreshLayerBar = [this] { ++layerBarRefreshes; };
        c.host.actionEnabled = [](int) { return false; };
        // The pointer is taken as it stands now and is null by default; a test that turns the
        // wheel sets bar before calling open().
        c.host.toolBarArea = bar;
        auto p = std::make_unique<TFrame18>(c);
        p->FirstLayout(store);
        return p;
    }
    void add(const Rdata& r)
    {
        // Each figure goes in under an operation of its own, which keeps the set-up apart from the
        // change that a test takes back later.
        box().MyDraw1->BeginOperation();
        box().MyDraw1->data_add(r);
    }
    void markAll()
    {
        // The flag is set by hand, so the canvas's selection filter is not consulted: a figure is
        // marked here whatever the panel has filtered out.
        for (Rdata& r : box().MyDraw1->Fdata)
            r.flg = FlgMarked;
        // Sent after the flags are set, so that a listening panel finds the selection already in
        // place.
        notice(canvas_notice::RangeChosen);
    }
    const Rdata& fig(int i) { return box().MyDraw1->Fdata[static_cast<size_t>(i)]; }
    std::vector<Rdata> ofKind(ZuDrawType z)
    {
        // Returns copies in stored order. A test must call this again after a change or an undo to
        // see the new values, and may index the result only if a figure of that kind exists.
        std::vector<Rdata> out;
        for (const Rdata& r : box().MyDraw1->Fdata)
            if (r.ztyp == z)
                out.push_back(r);
        return out;
    }

    // Two texts, "abc" above "cab", marked as a range chosen.
    void markedTexts()
    {
        // The y values put "abc" at 20 and "cab" at 10, so the order from top to bottom agrees
        // with the order in which they are added.
        for (const auto& [s, y] : {std::pair{"abc", 20.0}, std::pair{"cab", 10.0}}) {
            Rdata t = storetest::Text(*box().MyDraw1, s);
            t.my1 = t.my2 = y;
            add(t);
        }
        markAll();
    }
    QStringList strings()
    {
        // A text figure holds only an index into the drawing's string list, so the characters are
        // looked up through r.s.
        QStringList out;
        for (const Rdata& r : ofKind(DrMozi))
            out.push_back(box().MyDraw1->FStrList[r.s]);
        out.sort(); // the rewritten texts may change places
        return out;
    }

    // Counts calls of the refresh callback, so tests can tell one refresh per change from one per
    // figure.
    int layerBarRefreshes = 0;
    QWidget* bar = nullptr;
    uitest::ScriptedBasePointPopups popups;
};

} // namespace

TEST_F(AttributeChangePanel, StartsInsideOrInTheClickMethodItLastHad)
{
    // Cell values 0 and 1 both lead to the range mode; only 2 brings back the click method.
    for (auto [remembered, mode] : {std::pair{0, dtHani}, std::pair{1, dtHani},
                                    std::pair{2, dtZokuseiRenHen}}) {
        SCOPED_TRACE(remembered);
        // Written before open(), because the starting method is settled while the panel is laid
        // out.
        kioku[26] = static_cast<uint8_t>(remembered);
        auto panel = open();
        EXPECT_EQ(box().FButonType, mode);
        // Stage 0 is the selection. Confirming leads to stage 1, the change row, unless the change
        // is applied at once.
        EXPECT_EQ(panel->btn_ichi(), 0);
        EXPECT_EQ(panel->Kinds().Current(), int(AttributeSelectKind::All));
        // The panel itself is not shown here, so isVisibleTo asks whether the control would be
        // visible if the panel were. The two controls exclude each other: one serves the click
        // method, the other confirms a range.
        EXPECT_EQ(panel->ComboBox4->isVisibleTo(panel.get()), mode == dtZokuseiRenHen);
        EXPECT_EQ(panel->SpeedButton2->isVisibleTo(panel.get()), mode == dtHani);
    }
}

TEST_F(AttributeChangePanel, SelectionKindFilters)
{
    // Bits listed under in must be set and those under out must be clear. The value is the number
    // picked for the kind, such as a pen, a line type or a text style.
    struct Case {
        AttributeSelectKind kind;
        int value;
        std::vector<int> in, out;
    };
    // The first row reads: line pen 4 takes lines and circles of that pen in line styles 1 and 9
    // alike, but not pen 3, points or texts. For texts, value 0 takes styles 1 to 50, while 3
    // takes style 3 and not 2.
    const Case cases[] = {
        {AttributeSelectKind::SenCol, 4, {SakSen, SakEn, SakLcol(4), SakLStyle(1), SakLStyle(9)},
         {SakLcol(3), SakTen, SakMozi}},
        {AttributeSelectKind::SenTyp, 2, {SakSen, SakEn, SakLStyle(2), SakLcol(1), SakLcol(10)},
         {SakLStyle(1), SakTen}},
        {AttributeSelectKind::TenCol, 5, {SakTen, SakLTen(5)}, {SakLTen(4), SakSen}},
        {AttributeSelectKind::Mozi, 0, {SakMozi, SakLMozi(1), SakLMozi(50)},
         {SakLMozi(51), SakSen}},
        {AttributeSelectKind::Mozi, 3, {SakMozi, SakLMozi(3)}, {SakLMozi(2), SakTen}},
        {AttributeSelectKind::Write, 0, {SakTen, SakSen, SakEn, SakLcol(7), SakLStyle(4)},
         {SakMozi, SakNanameSen}},
        {AttributeSelectKind::All, 0, {SakMozi, SakTen, SakSen, SakEn, SakLMozi(50), SakLTen(10)},
         {SakNanameSen, SakLMozi(51), SakLMozi(60), SakMoziMei}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << int(k.kind) << "/" << k.value);
        TSyoukyoTyp f;
        // Fatal on refusal, because the bits of a refused filter would say nothing about the case.
        ASSERT_TRUE(ui::AttributeFilterSet(k.kind, k.value, f));
        for (int m : k.in)
            EXPECT_TRUE(f.test(static_cast<size_t>(m))) << m;
        for (int m : k.out)
            EXPECT_FALSE(f.test(static_cast<size_t>(m))) << m;
    }
    // One bit is set beforehand to show that a refused value leaves it standing: style 55 returns
    // false and SakTen is still there.
    TSyoukyoTyp kept;
    kept.set(SakTen);
    EXPECT_FALSE(ui::AttributeFilterSet(AttributeSelectKind::Mozi, 55, kept));
    EXPECT_TRUE(kept.test(SakTen)) << "styles 51-60 leave the filter";

    // "線" drops circles from the filter, "線円" brings them back.
    auto panel = open();
    panel->Kinds().Press(int(AttributeSelectKind::SenCol));
    // In Qt, setCurrentIndex does not emit activated, which stands for a choice by the user; the
    // test therefore emits it by hand.
    panel->ComboBox5->setCurrentIndex(1);
    emit panel->ComboBox5->activated(1);
    // The panel's choice is read back from the canvas settings, where the range selection finds
    // its filter.
    EXPECT_FALSE(box().SunPo.SyoukyoTyp.test(SakEn));
    EXPECT_TRUE(box().SunPo.SyoukyoTyp.test(SakSen));
    panel->ComboBox5->setCurrentIndex(0);
    emit panel->ComboBox5->activated(0);
    EXPECT_TRUE(box().SunPo.SyoukyoTyp.test(SakEn));
}

TEST_F(AttributeChangePanel, ConfirmChangeAndExecuteIsOneUndoStep)
{
    // The three figures start in pens 1, 2 and 3, in this order, so the later checks can tell a
    // changed pen from a kept or restored one.
    add(storetest::Line(10, 10, 90, 10));
    add(storetest::Circle(50, 50, 10));
    add(storetest::Point(20, 20));
    auto panel = open();
    // The panel is already open here, so the notice reaches it and enables the confirm button.
    markAll();
    // Checked first, since click() on a disabled button does nothing and the later failures would
    // be misleading.
    ASSERT_TRUE(panel->SpeedButton2->isEnabled());
    panel->SpeedButton2->click();
    EXPECT_EQ(panel->btn_ichi(), 1);
    EXPECT_EQ(box().FButonType, dtkakutei);
    EXPECT_EQ(panel->Changes().Current(), TFrame18::CSenCol) << "ALL puts 線色 down";
    // With every kind selected, the nine changes are all on offer. A selection of texts alone
    // disables some of them, as the restyling test shows for the line pen.
    for (int c = 0; c < 9; ++c)
        EXPECT_TRUE(panel->Changes().Button(c)->isEnabled()) << c;
    // The box counts from 0 and pens from 1, so index 3 is pen 4.
    panel->ColorBox2->setCurrentIndex(3);
    panel->ColorBox2->Change(); // pen 4
    EXPECT_EQ(box().SunPo.SenColzokuHenNo, 4);
    // The box feeds only the line pen setting here; the setting for points is separate and does
    // not become 4.
    EXPECT_EQ(box().SunPo.TenColzokuHenNo, 200);
    // Runs the change. Until this click the choice exists only in the canvas settings and the
    // figures keep their pens.
    panel->SpeedButton8->click();
    EXPECT_EQ(ofKind(DrSen)[0].col, 4);
    EXPECT_EQ(ofKind(Dren)[0].col, 4);
    EXPECT_EQ(ofKind(DrTen)[0].col, 3) << "points keep their pen under 線色";
    // After the change the panel stands at stage 3, not 0, though the canvas is back in the range
    // mode and the kind is ALL again.
    EXPECT_EQ(panel->btn_ichi(), 3);
    EXPECT_EQ(box().FButonType, dtHani);
    EXPECT_EQ(panel->Kinds().Current(), int(AttributeSelectKind::All));
    // A single call has to restore both figures, the line from 4 to 1 and the circle from 4 to 2;
    // this shows the change was recorded as one step.
    Undo2(box());
    EXPECT_EQ(ofKind(DrSen)[0].col, 1);
    EXPECT_EQ(ofKind(Dren)[0].col, 2);
}

TEST_F(AttributeChangePanel, TextEditRunsTheBatchCorrectionOnTheSelectedTexts)
{
    markedTexts();
    auto panel = open();
    // Remembered because the batch correction works straight from the selection and must leave the
    // canvas in the mode it found.
    const Sbuttontype mode = box().FButonType;
    ASSERT_TRUE(panel->SpeedButton27->isEnabled());
    // Cancelled: nothing written.
    panel->SpeedButton27->click();
    // The texts were offered although nothing was written: the script records each list it is
    // handed, and without a correct callback it answers as cancelled.
    ASSERT_EQ(popups.correctionLists.size(), 1u);
    EXPECT_EQ(popups.correctionLists[0], (QStringList{"abc", "cab"}));
    EXPECT_EQ(strings(), (QStringList{"abc", "cab"}));

    // Marked anew, so the second run does not depend on what the cancelled one left selected.
    markAll();
    // Edits the list in place and returns true to accept. Entry 1 is "cab", by the order of the
    // list recorded above.
    popups.correct = [](QStringList& texts) {
        texts[1] = QStringLiteral("edited");
        return true;
    };
    panel->SpeedButton27->click();
    EXPECT_EQ(strings(), (QStringList{"abc", "edited"}));
    EXPECT_EQ(box().FButonType, mode) << "the mode is kept";
    for (const Rdata& r : box().MyDraw1->Fdata)
        EXPECT_NE(r.flg, FlgMarked) << "the selection is cancelled";
    Undo2(box());
    EXPECT_EQ(strings(), (QStringList{"abc", "cab"})) << "one undo step";

    // No text selected: the dialog does not open.
    panel->SpeedButton27->click();
    // Still two lists, one from the cancelled run and one from the accepted run; a third would
    // mean the dialog opened with no text selected.
    EXPECT_EQ(popups.correctionLists.size(), 2u);
}

TEST_F(AttributeChangePanel, TextConversionReplacesInTheSelectedTextsAndStartsAgain)
{
    auto panel = open();
    markedTexts();
    panel->SpeedButton2->click();
    // The conversion is tried from the change row, so the test has to reach stage 1 first.
    ASSERT_EQ(panel->btn_ichi(), 1);
    ASSERT_TRUE(panel->SpeedButton19->isEnabled());
    // Cancelled: the change row stays.
    panel->SpeedButton19->click();
    EXPECT_EQ(popups.conversionCalls, 1);
    EXPECT_EQ(panel->btn_ichi(), 1);
    EXPECT_EQ(strings(), (QStringList{"abc", "cab"}));

    // Turns the scripted answer into an acceptance. Replacing "a" by "x" makes "abc" into "xbc"
    // and "cab" into "cxb"; sorted, "cxb" comes first.
    popups.conversionAnswer.Henkan_Suru = true;
    popups.conversionAnswer.MaeStr = "a";
    popups.conversionAnswer.AtoStr = "x";
    panel->SpeedButton19->click();
    EXPECT_EQ(strings(), (QStringList{"cxb", "xbc"}));
    // Goes back to stage 0, unlike an executed change, which ends at 3. The confirm button stays
    // disabled until a new range is chosen.
    EXPECT_EQ(panel->btn_ichi(), 0);
    EXPECT_FALSE(panel->SpeedButton2->isEnabled());
    EXPECT_EQ(box().FButonType, dtHani);
}

TEST_F(AttributeChangePanel, TheWritePenShortcutAppliesAtTheConfirmation)
{
    // The last argument is the layer. Starting in layer 3 makes the move to write layer 9 visible.
    add(storetest::Line(10, 10, 90, 10, 0, 3));
    add(storetest::Circle(50, 50, 10, 0, 3));
    auto panel = open();
    // Has to run before the confirmation, as it is what makes the confirmation apply the write
    // attributes instead of opening the change row.
    panel->RunStep(ui::PanelStep::WritePenAndType);
    markAll();
    // A confirmation that comes from the canvas, with no click on the panel's own button.
    notice(canvas_notice::AreaConfirmed);
    EXPECT_EQ(panel->btn_ichi(), 0) << "no change row";
    EXPECT_EQ(box().FButonType, dtHani);
    ExpectTheWriteAttributes(box());
    // One refresh for the whole change, though two figures were altered.
    EXPECT_EQ(layerBarRefreshes, 1);
}

TEST_F(AttributeChangePanel, RestyledTextsKeepTheirRightEnds)
{
    for (int no : {3, 4}) {
        Rdata t = storetest::Text(*box().MyDraw1, "abcd");
        t.no = static_cast<uint8_t>(no);
        // The height is derived from the style, 30 for style 3 and 40 for style 4, so a text can
        // be found later by its y.
        t.mx1 = 10, t.my1 = 10 * no;
        add(t);
        // Works on a stored figure by index, so it follows the add and takes the last one. For
        // style 3 it puts the right end at 10 + 20 = 30.
        Moziokosahen_Ichi(box(), box().MyDraw1->Fdata.Count() - 1);
    }
    auto panel = open();
    panel->Kinds().Press(int(AttributeSelectKind::Mozi));
    // In this filter list the index equals the style number. The list of new styles below counts
    // from 0 instead, so there index 4 means style 5.
    panel->ComboBox1->setCurrentIndex(3); // style 3
    emit panel->ComboBox1->activated(3);
    EXPECT_TRUE(box().SunPo.SyoukyoTyp.test(static_cast<size_t>(SakLMozi(3))));
    EXPECT_FALSE(box().SunPo.SyoukyoTyp.test(static_cast<size_t>(SakLMozi(4))));
    // The range takes the style-3 text only (the filter is the canvas's).
    box().MyDraw1->Fdata.at(0).flg = FlgMarked;
    notice(canvas_notice::RangeChosen);
    panel->SpeedButton2->click();
    // A selection by text kind opens the change row on the text change and rules out the line pen.
    EXPECT_EQ(panel->Changes().Current(), TFrame18::CMozi);
    EXPECT_FALSE(panel->Changes().Button(TFrame18::CSenCol)->isEnabled());
    panel->ComboBox2->setCurrentIndex(4); // style 5
    emit panel->ComboBox2->activated(4);
    panel->ComboBox3->setCurrentIndex(2); // 右下
    emit panel->ComboBox3->activated(2);
    panel->SpeedButton8->click();
    for (const Rdata& t : ofKind(DrMozi)) {
        // Found by height rather than by position, since rewritten texts may change places in the
        // store.
        if (t.my1 != 30)
            continue;
        EXPECT_EQ(t.no, 5);
        // The lower right corner is the fixed point. In style 5 the text is 10 mm wide, so with
        // the end kept at 30 the start moves from 10 to 20.
        EXPECT_NEAR(t.mx2, 30, 1e-9) << "the right end stays";
        EXPECT_NEAR(t.mx1, 20, 1e-9);
    }
}

TEST_F(AttributeChangePanel, WriteGroupKeepsLayerNumbers)
{
    // The two figures sit in different layers, 3 and 5, while the write layer is 9. Finding 3 and
    // 5 again afterwards shows that the group was written without the layer.
    add(storetest::Line(10, 10, 90, 10, 0, 3));
    add(storetest::Point(20, 20, 1, 5));
    auto panel = open();
    markAll();
    panel->SpeedButton2->click();
    panel->Changes().Press(TFrame18::CWriteGroup);
    EXPECT_EQ(box().SunPo.KakikomiLay, 2);
    panel->SpeedButton8->click();
    EXPECT_EQ(ofKind(DrSen)[0].glp, 2);
    EXPECT_EQ(ofKind(DrSen)[0].lay, 3);
    EXPECT_EQ(ofKind(DrTen)[0].glp, 2);
    EXPECT_EQ(ofKind(DrTen)[0].lay, 5);
    EXPECT_EQ(layerBarRefreshes, 1);
}

TEST_F(AttributeChangePanel, TheWheelRestsWhileTheChangeRowIsShown)
{
    // Declared before the panel, so it is destroyed after it; the panel holds a pointer to this
    // widget.
    QWidget toolBar;
    toolBar.resize(400, 30);
    // Must precede open(), which hands the pointer to the panel.
    bar = &toolBar;
    auto panel = open();
    // A turn of 120 is one notch of an ordinary wheel. Down moves from Naka to Soto, and the turn
    // back restores the start for the second half.
    wheelOver(*panel, toolBar, -120);
    EXPECT_EQ(panel->Methods().Current(), TFrame18::Soto) << "the wheel steps the method";
    wheelOver(*panel, toolBar, 120);
    ASSERT_EQ(panel->Methods().Current(), TFrame18::Naka);
    markAll();
    panel->SpeedButton2->click();
    ASSERT_EQ(panel->btn_ichi(), 1);
    // The same turn that changed the method above must now change neither the method nor the
    // canvas mode, or the selection waiting for its change would be disturbed.
    wheelOver(*panel, toolBar, -120);
    EXPECT_EQ(panel->Methods().Current(), TFrame18::Naka);
    EXPECT_EQ(box().FButonType, dtkakutei);
    panel->SpeedButton16->click(); // 再選択
    EXPECT_EQ(panel->btn_ichi(), 0);
    EXPECT_EQ(box().FButonType, dtHani);
}

// ---- Through the main window ----

namespace {

// Fixture for the panel inside a real main window, where input goes through keys, actions and
// canvas clicks instead of hand-made notices.
struct AttributeChangeWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        // The tests send keys to the window handle, which a Qt widget has only once its native
        // window exists.
        exposeWindow();
        settle();
    }
    TcadBox& box() const { return *w->cadBox1; }
    // Slot 17 holds the panel of class TFrame18. The cast gives null while the slot is empty or
    // holds another type, so tests check the result before use.
    TFrame18* panel() const { return dynamic_cast<TFrame18*>(w->MyFrame[17]); }

    // Two lines drawn with the line panel, each its own undo step.
    void drawTwoLines()
    {
        w->Action[8]->trigger();
        settle();
        // Two clicks make a line: one from (100, 100) to (300, 100), then one from (100, 200) to
        // (300, 200).
        clickCanvas(QPoint(100, 100));
        clickCanvas(QPoint(300, 100));
        clickCanvas(QPoint(100, 200));
        clickCanvas(QPoint(300, 200));
        settle();
        ASSERT_EQ(figures(), 2);
    }
    // A range around both lines, as two clicks on the canvas.
    void rangeAroundTheLines()
    {
        // The corners leave 50 pixels around the lines on every side, so both lie wholly inside.
        clickCanvas(QPoint(50, 50));
        clickCanvas(QPoint(350, 250));
        settle();
    }
    std::vector<int> pens() const
    {
        std::vector<int> out;
        for (const Rdata& r : box().MyDraw1->Fdata)
            out.push_back(r.col);
        return out;
    }
};

} // namespace

TEST_F(AttributeChangeWindow, TheKeyOpensThePanelAndARangeIsChangedInOneUndoStep)
{
    drawTwoLines();
    const std::vector<int> before = pens();
    // If both lines already had pen 4, the change could not be seen, so the test stops here in
    // that case.
    ASSERT_NE(before, std::vector<int>({4, 4}));
    QTest::keyClick(w->windowHandle(), Qt::Key_Z);
    settle();
    TFrame18* p = panel();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(box().FButonType, dtHani);
    EXPECT_EQ(p->Methods().Current(), TFrame18::Naka);
    EXPECT_FALSE(p->SpeedButton2->isEnabled()) << "nothing chosen yet";

    // Real clicks this time: the canvas selects the lines itself and its own notice enables the
    // button.
    rangeAroundTheLines();
    ASSERT_TRUE(p->SpeedButton2->isEnabled());
    QTest::mouseClick(p->SpeedButton2, Qt::LeftButton);
    ASSERT_EQ(p->btn_ichi(), 1);
    EXPECT_EQ(box().FButonType, dtkakutei);
    p->ColorBox2->setCurrentIndex(3);
    p->ColorBox2->Change(); // pen 4
    QTest::mouseClick(p->SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(pens(), std::vector<int>({4, 4}));
    EXPECT_EQ(box().FButonType, dtHani);
    EXPECT_EQ(p->Kinds().Current(), int(AttributeSelectKind::All));

    // One F4 gives both lines their pens back and keeps them; F4 again
    // brings the whole change back.
    QTest::keyClick(w->windowHandle(), Qt::Key_F4);
    settle();
    EXPECT_EQ(pens(), before);
    // Both lines still exist, so the undo took back the pen change and stopped short of the steps
    // that drew them.
    EXPECT_EQ(figures(), 2);
    QTest::keyClick(w->windowHandle(), Qt::Key_F4);
    settle();
    EXPECT_EQ(pens(), std::vector<int>({4, 4}));
}

TEST_F(AttributeChangeWindow, TheWritePenActionChangesAtTheConfirmationAndRefreshesTheLayerBar)
{
    drawTwoLines();
    // Set after the lines are drawn; set earlier, the lines could have been drawn with these
    // attributes and the change would prove nothing.
    box().FPencol = 7;
    box().FPentyp = 4;
    box().FWriteGrupe_No = 2;
    box().FWriteReiya_No = 9;
    // The table is indexed by group, then layer. Zero here makes the later nonzero value a sign
    // that the bar was refreshed after the change.
    ASSERT_EQ(w->Leiya1->leyson[2][9], 0);
    w->Action[81]->trigger();
    settle();
    TFrame18* p = panel();
    ASSERT_NE(p, nullptr);
    // The action opens the panel with the write kind already chosen, so the confirm button applies
    // the change without a change row.
    EXPECT_EQ(p->Kinds().Current(), int(AttributeSelectKind::Write));
    rangeAroundTheLines();
    ASSERT_TRUE(p->SpeedButton2->isEnabled());
    QTest::mouseClick(p->SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(p->btn_ichi(), 0) << "no change row";
    EXPECT_EQ(box().FButonType, dtHani);
    ExpectTheWriteAttributes(box());
    EXPECT_NE(w->Leiya1->leyson[2][9], 0) << "the layer bar shows the figures' new layer";
    EXPECT_EQ(w->Leiya1->leyson[0][0], 0);
}

TEST_F(AttributeChangeWindow, TheWheelOverTheBarStepsTheMethodButRestsInTheChangeRow)
{
    drawTwoLines();
    QTest::keyClick(w->windowHandle(), Qt::Key_Z);
    settle();
    TFrame18* p = panel();
    ASSERT_NE(p, nullptr);
    // Turned over the panel's first button, in the window's tool bar, and
    // passed on to the panel as the button passes it.
    const auto wheel = [p](int delta) {
        const QPointF at(5, 5);
        // The position is given over the button, but the event goes to the panel itself. sendEvent
        // delivers it before returning, so an event on the stack will do.
        QWheelEvent e(at, p->SpeedButton1->mapToGlobal(at), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(p, &e);
    };
    wheel(-120);
    EXPECT_EQ(p->Methods().Current(), TFrame18::Soto);
    wheel(120);
    ASSERT_EQ(p->Methods().Current(), TFrame18::Naka);
    // The range is chosen with the method back at Naka, the value that must survive the turn in
    // the change row.
    rangeAroundTheLines();
    QTest::mouseClick(p->SpeedButton2, Qt::LeftButton);
    ASSERT_EQ(p->btn_ichi(), 1);
    wheel(-120);
    EXPECT_EQ(p->Methods().Current(), TFrame18::Naka);
    EXPECT_EQ(box().FButonType, dtkakutei);
    EXPECT_EQ(p->btn_ichi(), 1);
}

TEST_F(AttributeChangeWindow, TheKeyAndTheDragMenuOpenThePanel)
{
    // One row for each way of opening. The mode follows from the remembered method and the kind
    // from the way the panel was opened.
    struct Case {
        int dragPosition; // 0: the key
        int remembered;   // the method the panel last had
        Sbuttontype mode;
        AttributeSelectKind kind;
    };
    const Case cases[] = {
        {0, 2, dtZokuseiRenHen, AttributeSelectKind::All},
        // Both drag positions change to the write pen and type.
        {50, 0, dtHani, AttributeSelectKind::Write},
        {45, 0, dtHani, AttributeSelectKind::Write},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragPosition);
        // Closes the panel of the previous row, so that each row opens it afresh. The cell is
        // written after closing, so the row's value is the one in force when the panel opens.
        w->frame_close(true);
        Frame_Kioku[26] = static_cast<uint8_t>(c.remembered);
        if (c.dragPosition == 0) {
            QTest::keyClick(w->windowHandle(), Qt::Key_Z);
        } else {
            int32_t GenBan = c.dragPosition;
            w->cadBox1BanGo_Click(dtDraf, GenBan, 0, 0);
        }
        settle();
        TFrame18* p = panel();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(box().FButonType, c.mode);
        EXPECT_EQ(p->Kinds().Current(), int(c.kind));
    }
}

} // namespace panels_attribute_change_test
