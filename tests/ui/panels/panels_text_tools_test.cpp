// The text tools panel on a canvas with a few texts: the tools it offers
// and greys, the tool it opens in (also for the range calculation), the
// capture with its tally and the clipboard, the conversion's notices, the
// range calculation through the sheet, the angle tools, and the wheel and
// Space along the row.

#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/undo/undo_delete.h"
#include "canvas/text_extent.h"
#include "model/main_settings_records.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "ui/calc_sheet_service.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/bulk_text_editor.h"
#include "ui/panels/text_tools_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>

#include <memory>
#include <utility>

namespace panels_text_tools_test {

using namespace Qt::StringLiterals;

namespace {

using ui::TFrame29;

// The bulk text editor answered from a script: the lines it leaves in the
// shared list, the file name it hands back and whether it output.
struct EditorPopups : uitest::ScriptedBasePointPopups {
    // Written over the shared list by BulkTextEditor, also when the editor reports no output.
    QStringList lines;
    QString fileName;
    bool output = true;
    int calls = 0;
    // The file name as the panel passed it in, noted before the scripted name replaces it.
    QString fileSeen;
    // A copy of the links, so that a test can compare the pointers after the call and see that the
    // editor worked on the shared objects.
    ui::BulkTextLinks seen;
    bool rulesAnswer = false, outlineAnswer = false;
    int rulesCalls = 0, outlineCalls = 0;
    QStringList memoSeen;
    // Records the rule list as it was on entry and does not change it, so a test can see whether
    // the panel emptied it before opening the dialog.
    bool ConversionRules(QWidget*, QStringList&, QStringList& rules) override
    {
        ++rulesCalls;
        memoSeen = rules;
        return rulesAnswer;
    }
    bool TextOutline(QWidget*, TcadBox&, bool) override
    {
        ++outlineCalls;
        return outlineAnswer;
    }
    bool BulkTextEditor(QWidget*, const ui::BulkTextLinks& links, QString& name) override
    {
        ++calls;
        seen = links;
        fileSeen = name;
        *links.MyMemostr = lines;
        name = fileName;
        return output;
    }
};

// Gives the panel a drawing, an in-memory clipboard and the shared lists by pointer. MemoSettei is
// a global record, so the main settings are reset before and after each test.
class TextToolsPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        uitest::PanelCanvasTest::SetUp();
        model::ResetMainSettingsRecords();
        barWidget = std::make_unique<QWidget>();
        barWidget->resize(900, 30);
    }
    void TearDown() override { model::ResetMainSettingsRecords(); }

    // With entry 0 the panel opens in the tool remembered in kioku, with 1 in the range
    // calculation. Settings and the remembered tool must therefore be set before the call.
    std::unique_ptr<TFrame29> open(uint8_t entry = 0)
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.toolBarArea = barWidget.get();
        // Only counted, so a test can tell that the panel asked for a refresh.
        c.host.refreshLayerBar = [this] { ++layerBarRefreshes; };
        auto p = std::make_unique<TFrame29>(c, ui::TextToolsLinks{&memo, &clipboard, &memoFile,
                                                                    nullptr, &henmozi},
                                            entry);
        p->FirstLayout(store);
        return p;
    }
    // A text of the drawing with its base point at (x, y), selected as a
    // range selection leaves it.
    void text(double x, double y, const QString& s)
    {
        Tdrawinp& d = *box().MyDraw1;
        d.BeginOperation();
        Rdata t = storetest::Text(d, s);
        t.mx1 = x;
        t.my1 = y;
        t.flg = FlgMarked;
        d.data_add(t);
        // Works on the record by its index, so it comes after the text has been added as the last
        // one.
        Moziokosahen_Ichi(box(), d.Fdata.Count() - 1);
        box().FHaniAka_Cyu = true;
    }
    // Gives the strings in the order of the drawing's records, which need not be the reading
    // order. A record holds just an index into FStrList.
    QStringList texts()
    {
        QStringList out;
        const Tdrawinp& d = *box().MyDraw1;
        for (const Rdata& r : d.Fdata)
            if (r.ztyp == DrMozi)
                out.append(d.FStrList[r.s]);
        return out;
    }
    // No text and an empty text both come back as an empty string.
    QString clipboardText()
    {
        const std::optional<QString> t = clipboard.GetText();
        return t ? *t : QString();
    }
    // Asks for membership in the strip. isVisible() would not do here, because it is false for
    // children of a window that is not on the screen.
    static bool shown(const QWidget* w) { return ui::InStrip(w); }

    EditorPopups popups;
    std::unique_ptr<QWidget> barWidget;
    QStringList memo, henmozi;
    QString memoFile;
    platform::MemoryClipboardBackend clipboardBackend;
    // Declared after its backend, since members are built in this order and the clipboard takes
    // the backend in its constructor.
    platform::Clipboard clipboard{clipboardBackend};
    platform::MessageBoxRecorder boxes;
    int layerBarRefreshes = 0;
};

// Compares the whole set, so the test fails for a kind too many as well as for a missing one: the
// texts and their sixty styles, nothing else.
bool TextsOnly(const TSyoukyoTyp& f)
{
    TSyoukyoTyp want;
    want.set(SakMozi);
    for (int style = 1; style <= 60; ++style)
        want.set(static_cast<size_t>(SakLMozi(style)));
    return f == want;
}

} // namespace

TEST_F(TextToolsPanel, EachToolChoosesItsRowModeAndFilter)
{
    auto p = open();
    struct Row {
        int tool;
        std::vector<QWidget*> shows;
    };
    const Row rows[] = {
        {TFrame29::Capture, {p->SpeedButton8, p->SpeedButton13, p->CheckBox1}},
        {TFrame29::Conversion, {p->SpeedButton10}},
        {TFrame29::RangeOutline, {p->SpeedButton15}},
        {TFrame29::RangeCalculation, {p->SpeedButton17, p->LabelSeido, p->ComboBox1,
                                      p->LabelMarume, p->ComboBox2}},
    };
    for (const Row& r : rows) {
        // Command and filter are cleared before each tool, so that the values found afterwards are
        // set by this tool and not left by the one before.
        box().FButonType = dtNo;
        box().SunPo.SyoukyoTyp.reset();
        ASSERT_TRUE(p->PressTool(r.tool)) << r.tool;
        EXPECT_EQ(p->Tools().Current(), r.tool);
        EXPECT_EQ(kioku[TFrame29::kToolSlot], r.tool);
        EXPECT_EQ(box().FButonType, dtHani) << r.tool;
        EXPECT_TRUE(TextsOnly(box().SunPo.SyoukyoTyp)) << r.tool;
        for (QWidget* w : r.shows)
            EXPECT_TRUE(shown(w)) << r.tool;
        EXPECT_FALSE(shown(p->ComboBCalc1)) << r.tool;
    }
    // The bulk input waits for its "入力" with no command running.
    ASSERT_TRUE(p->PressTool(TFrame29::BulkInput));
    EXPECT_EQ(kioku[TFrame29::kToolSlot], TFrame29::BulkInput);
    EXPECT_EQ(box().FButonType, dtNo);
    EXPECT_TRUE(shown(p->SpeedButton6));
    EXPECT_TRUE(p->SpeedButton6->isEnabled());
    EXPECT_FALSE(shown(p->SpeedButton17));
    // Brings a running range selection back, so that dtNo after the first dialog tool is not just
    // a leftover of the bulk input.
    p->PressTool(TFrame29::RangeCalculation);
    // The dialog tools wait with their inputs enabled and no command running.
    for (const auto& [tool, input] :
         {std::pair{TFrame29::OutlineText, p->SpeedButton3},
          std::pair{TFrame29::ConversionRules, p->SpeedButton12}}) {
        ASSERT_TRUE(p->PressTool(tool)) << tool;
        EXPECT_TRUE(shown(input)) << tool;
        EXPECT_TRUE(input->isEnabled()) << tool;
        EXPECT_EQ(box().FButonType, dtNo) << tool;
    }
    // The tally's options show with "集計".
    p->PressTool(TFrame29::Capture);
    // The options appear only while the tally itself is ticked.
    EXPECT_FALSE(shown(p->CheckBox2));
    p->CheckBox1->setChecked(true);
    EXPECT_TRUE(shown(p->CheckBox2));
    EXPECT_TRUE(shown(p->CheckBox4));
    EXPECT_EQ(p->HistoryKey(), QStringLiteral("buntoku_com"));
}

TEST_F(TextToolsPanel, OpenedForTheCalculationItTakesTheRememberedToolFirstAndKeepsIt)
{
    // The remembered tool differs from the one asked for, so the test can see both that the entry
    // wins and that the memory stays untouched.
    kioku[TFrame29::kToolSlot] = TFrame29::Conversion;
    // Two decimals are shown as "0.00", and 1 selects the rounding down.
    MemoSettei.memo_keta = 2;
    MemoSettei.memo_marume = 1;
    box().SunPo.H_kakudo = 30;
    box().SunPo.b_x = 3;
    auto p = open(1);
    EXPECT_EQ(p->Tools().Current(), TFrame29::RangeCalculation);
    EXPECT_EQ(kioku[TFrame29::kToolSlot], TFrame29::Conversion);
    EXPECT_EQ(p->ComboBox1->currentText(), QStringLiteral("0.00"));
    EXPECT_EQ(p->ComboBox2->currentText(), QStringLiteral("切り捨て"));
    EXPECT_EQ(box().FButonType, dtHani);
    // The first layout's parameters.
    EXPECT_DOUBLE_EQ(box().SunPo.H_kakudo, 0);
    EXPECT_DOUBLE_EQ(box().SunPo.b_x, 1);
    // A pick of the lists is kept for the next opening.
    p->ComboBox1->setCurrentIndex(5);
    // Setting the index from code does not emit activated, which Qt sends for a user's pick, so
    // the signal is sent by hand.
    emit p->ComboBox1->activated(5);
    p->ComboBox2->setCurrentIndex(0);
    emit p->ComboBox2->activated(0);
    EXPECT_EQ(MemoSettei.memo_keta, 5);
    EXPECT_EQ(MemoSettei.memo_marume, 0);
    // A click on the range calculation of this panel stores nothing either.
    p->SpeedButton16->click();
    // In a panel opened for the calculation a click on its tool leaves the memory alone; the same
    // click in the panel opened with entry 0 below stores the tool.
    EXPECT_EQ(kioku[TFrame29::kToolSlot], TFrame29::Conversion);

    // Opened by "文特", the remembered tool is chosen.
    kioku[TFrame29::kToolSlot] = TFrame29::RangeCorrection;
    auto plain = open(0);
    EXPECT_EQ(plain->Tools().Current(), TFrame29::RangeCorrection);
    EXPECT_EQ(kioku[TFrame29::kToolSlot], TFrame29::RangeCorrection);
    plain->SpeedButton16->click();
    EXPECT_EQ(kioku[TFrame29::kToolSlot], TFrame29::RangeCalculation);
}

TEST_F(TextToolsPanel, CaptureTalliesTheSelectedTextsIntoTheSharedListAndTheClipboard)
{
    // Reading order is from the top down.
    text(10, 90, QStringLiteral("A"));
    text(10, 70, QStringLiteral("b"));
    text(10, 50, QStringLiteral("a"));
    text(10, 30, QStringLiteral("B"));
    auto p = open();
    p->PressTool(TFrame29::Capture);
    // The capture buttons wait for a chosen range, which the canvas reports with notice 106.
    EXPECT_FALSE(p->SpeedButton8->isEnabled());
    notice(106);
    EXPECT_TRUE(p->SpeedButton8->isEnabled());
    EXPECT_TRUE(p->SpeedButton13->isEnabled());
    p->CheckBox1->setChecked(true);
    p->CheckBox2->setChecked(true);
    memo = QStringList{QStringLiteral("old")};
    p->SpeedButton8->click();
    // "A" and "a" make one group, "b" and "B" the other, two texts each, shown in capitals. The
    // old line is gone, since this capture replaces the list.
    EXPECT_EQ(memo, (QStringList{QStringLiteral("[2]  B"), QStringLiteral("[2]  A")}));
    // Each line ends with a line feed, the last one included.
    EXPECT_EQ(clipboardText(), QStringLiteral("[2]  B\n[2]  A\n"));
    EXPECT_EQ(box().FButonType, dtHani);

    // Without counts, each text once; without "大文字=小文字" all four.
    for (Rdata& r : box().MyDraw1->Fdata)
        r.flg = FlgMarked;
    // CheckBox4 leaves out the counts, while the grouping stays as it was.
    p->CheckBox4->setChecked(true);
    p->CaptureNew();
    EXPECT_EQ(memo, (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
    for (Rdata& r : box().MyDraw1->Fdata)
        r.flg = FlgMarked;
    p->CheckBox1->setChecked(false);
    p->CaptureNew();
    // Without the tally nothing is merged, and the texts follow from top to bottom.
    EXPECT_EQ(memo, (QStringList{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("a"),
                                 QStringLiteral("B")}));
}

TEST_F(TextToolsPanel, TheTallyMergesCaseAndWidthAsTheOptionsSay)
{
    // Three times "WD1", twice "AW2", and once each the full-width "ＡＷ２" and the small "aw2". The
    // rows below differ only in which of the last three kinds fall together: 2 + 1 + 1 = 4 with
    // both options, 2 + 1 = 3 with one.
    const QStringList drawn{u"WD1"_s, u"AW2"_s, u"WD1"_s, u"ＡＷ２"_s, u"aw2"_s, u"WD1"_s, u"AW2"_s};
    for (qsizetype i = 0; i < drawn.size(); ++i)
        text(10, 90 - 10 * double(i), drawn[i]);
    auto p = open();
    p->PressTool(TFrame29::Capture);
    notice(106);
    p->CheckBox1->setChecked(true);
    struct Case {
        bool caseless, widthless;
        QStringList tally;
    };
    const Case cases[] = {
        // Converted to full width, the letters still merge without case:
        // "aw2" becomes "ａｗ２", upper-cased to "ＡＷ２".
        {true, true, {u"[4]  ＡＷ２"_s, u"[3]  ＷＤ１"_s}},
        {false, true, {u"[3]  ＡＷ２"_s, u"[3]  ＷＤ１"_s, u"[1]  ａｗ２"_s}},
        {true, false, {u"[3]  AW2"_s, u"[3]  WD1"_s, u"[1]  ＡＷ２"_s}},
    };
    for (const Case& c : cases) {
        for (Rdata& r : box().MyDraw1->Fdata)
            r.flg = FlgMarked;
        p->CheckBox2->setChecked(c.caseless);
        p->CheckBox3->setChecked(c.widthless);
        // Replaces the list on each call, so nothing of the previous row remains in the
        // comparison.
        p->CaptureNew();
        EXPECT_EQ(memo, c.tally) << c.caseless << c.widthless;
    }
}

TEST_F(TextToolsPanel, AddingCapturesAppendsAndLeavesTheClipboard)
{
    text(10, 90, QStringLiteral("one"));
    auto p = open();
    p->PressTool(TFrame29::Capture);
    clipboard.SetText(QStringLiteral("kept"));
    memo = QStringList{QStringLiteral("before")};
    // Called directly, without the button and its enabled state. Adding does not look for
    // duplicates: the second call appends "one" again.
    p->CaptureAdd();
    for (Rdata& r : box().MyDraw1->Fdata)
        r.flg = FlgMarked;
    p->CaptureAdd();
    EXPECT_EQ(memo, (QStringList{QStringLiteral("before"), QStringLiteral("one"),
                                 QStringLiteral("one")}));
    EXPECT_EQ(clipboardText(), QStringLiteral("kept"));
}

TEST_F(TextToolsPanel, TheConversionRunsOnAConfirmedSelectionOnlyWhileItsButtonIsEnabled)
{
    text(10, 90, QStringLiteral("ABC"));
    // A rule that turns "ABC" into "XYZ", held in the shared list.
    memo = QStringList{QStringLiteral("&h&ABC \"XYZ\"")};
    auto p = open();
    p->PressTool(TFrame29::Conversion);
    // While the button is still disabled this notice must not start a conversion. Notice 106 then
    // enables the button.
    notice(111);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("ABC")});
    notice(106);
    ASSERT_TRUE(p->SpeedButton10->isEnabled());
    p->SpeedButton10->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("XYZ")});
    // After a run the button waits for the next range, and the selection has already started
    // again.
    EXPECT_FALSE(p->SpeedButton10->isEnabled());
    EXPECT_EQ(box().FButonType, dtHani);
    EXPECT_GT(layerBarRefreshes, 0);
}

TEST_F(TextToolsPanel, TheRangeCalculationRunsTheSelectedTextsAsASheet)
{
    // The sheet is a service of the canvas and is installed before the panel opens and calculates.
    ui::InstallCalculationSheet(canvas.services);
    text(10, 90, QStringLiteral("M: 6*6/8 = 0"));
    text(10, 60, QStringLiteral("σ: 4.5/2 = 0 < 3"));
    MemoSettei.memo_keta = 2;
    auto p = open(1);
    EXPECT_FALSE(p->SpeedButton17->isEnabled());
    notice(106);
    ASSERT_TRUE(p->SpeedButton17->isEnabled());
    p->SpeedButton17->click();
    // 6*6/8 is 4.5, written without a trailing zero although two decimals are set. 4.5/2 is 2.25,
    // which is below 3, so OK is added.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("M: 6*6/8 =4.5"),
                                    QStringLiteral("σ: 4.5/2 =2.25< 3 OK")}));
    EXPECT_TRUE(boxes.boxes().empty());
    // The button stays; a confirmed selection runs it again, an NG is told.
    EXPECT_TRUE(p->SpeedButton17->isEnabled());
    for (Rdata& r : box().MyDraw1->Fdata)
        r.flg = FlgMarked;
    // The result is 5, which is not below 3, so the judgement is NG and a message is due.
    box().MyDraw1->FStrList[box().MyDraw1->Fdata[0].s] = QStringLiteral("x: 5 = 0 < 3");
    // Once the button is enabled, this notice runs the calculation without a click.
    notice(111);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("判定にNGが有るか、０の結果が有ります。"));
    // A sheet that stops tells why and leaves the texts.
    boxes.clear();
    for (Rdata& r : box().MyDraw1->Fdata)
        r.flg = FlgMarked;
    // The sheet cannot work out this formula with its twelve values and stops there.
    const QString stop = QStringLiteral("m: min{1,2,3,4,5,6,7,8,9,10,11,12} =");
    box().MyDraw1->FStrList[box().MyDraw1->Fdata[0].s] = stop;
    const QStringList before = texts();
    notice(111);
    // Told once the texts are back.
    EXPECT_TRUE(boxes.boxes().empty());
    // The message is put off to the event loop, so it appears only once the pending events have
    // run.
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("計算できない式があります： ") + stop);
    // No text is lost when the sheet stops. Number and content are checked, but not the order.
    EXPECT_EQ(texts().size(), before.size());
    EXPECT_TRUE(texts().contains(stop));
}

TEST_F(TextToolsPanel, TheBulkInputPlacesTheEditorsLinesAsATableOfTexts)
{
    MemoSettei.memo_moziNo = 1;
    MemoSettei.memo_xkan = 20;
    MemoSettei.memo_h = 5;
    MemoSettei.memo_gyo = 500;
    memoFile = QStringLiteral("before.txt");
    // A tab separates the columns and each entry is a line, so these two entries make three texts.
    popups.lines = QStringList{QStringLiteral("1\t2"), QStringLiteral("3")};
    popups.fileName = QStringLiteral("after.txt");
    auto p = open();
    ASSERT_TRUE(p->PressTool(TFrame29::BulkInput));
    box().SunPo.H_kakudo = 45;
    p->SpeedButton6->click();
    EXPECT_EQ(popups.calls, 1);
    EXPECT_EQ(popups.fileSeen, QStringLiteral("before.txt"));
    EXPECT_EQ(popups.seen.canvas, &box());
    // Compares addresses: the editor gets the shared list itself and not a copy.
    EXPECT_EQ(popups.seen.MyMemostr, &memo);
    EXPECT_EQ(memoFile, QStringLiteral("after.txt"));
    EXPECT_EQ(box().FButonType, dtcopyMenseki);
    const Tdrawinp& d = *box().MyDraw1;
    // The texts wait in the copy set for the click that places them.
    ASSERT_EQ(d.FCopydata.size(), 3u);
    EXPECT_EQ(d.FDDStrList, (QStringList{"1", "2", "3"}));
    EXPECT_DOUBLE_EQ(box().SunPo.H_kakudo, 0);
    EXPECT_TRUE(shown(p->SpeedButton6));
    // The panel's boxes take no composed text afterwards.
    EXPECT_FALSE(p->ComboCalc1->lineEdit()->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_FALSE(p->ComboBCalc1->lineEdit()->testAttribute(Qt::WA_InputMethodEnabled));

    // Closed without output, or with nothing, it places nothing; the file
    // name comes back all the same.
    for (const bool output : {false, true}) {
        // Emptied in each round, so that the three texts placed in readiness above are not taken
        // for new ones.
        box().MyDraw1->FCopydata.clear();
        popups.output = output;
        // The first round leaves lines but reports no output; the second reports output but has no
        // lines. Both must end with nothing to place.
        popups.lines = output ? QStringList{} : QStringList{QStringLiteral("kept")};
        popups.fileName = QStringLiteral("other.txt");
        memoFile.clear();
        p->SpeedButton6Click();
        EXPECT_TRUE(box().MyDraw1->FCopydata.empty()) << output;
        EXPECT_EQ(memoFile, QStringLiteral("other.txt"));
        EXPECT_EQ(box().FButonType, dtcopyMenseki);
    }
}

TEST_F(TextToolsPanel, TheTextPanelsStepAndTheRightButtonOpenTheEditorOnTheBulkInput)
{
    popups.lines = QStringList{QStringLiteral("x")};
    auto p = open();
    p->PressTool(TFrame29::Capture);
    // Changes to the bulk input, remembers it and opens the editor at once, with no click on "入力".
    p->RunStep(ui::PanelStep::LineTextInput);
    EXPECT_EQ(p->Tools().Current(), TFrame29::BulkInput);
    EXPECT_EQ(kioku[TFrame29::kToolSlot], TFrame29::BulkInput);
    EXPECT_EQ(popups.calls, 1);
    // Other steps are not this panel's.
    p->RunStep(ui::PanelStep::CopyTicked);
    EXPECT_EQ(popups.calls, 1);

    p->PressTool(TFrame29::Capture);
    // The right button does in one go what otherwise takes two clicks: choose the tool and open
    // the editor. Capture is chosen before it so that the change can be seen.
    QTest::mouseClick(p->SpeedButton1, Qt::RightButton);
    EXPECT_EQ(p->Tools().Current(), TFrame29::BulkInput);
    EXPECT_EQ(popups.calls, 2);
}

TEST_F(TextToolsPanel, TheAngleToolsWorkOnTheCanvasAngle)
{
    auto p = open();
    box().SunPo.H_kakudo = 37.5;
    // The notice carries the canvas angle into the box, both as text and as its number.
    notice(101);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("37.5"));
    EXPECT_DOUBLE_EQ(p->ComboCalc1->Anser, 37.5);
    p->ComboCalc1->setEditText(QStringLiteral("15"));
    // Checked first, because calling an empty handler would fail.
    ASSERT_TRUE(p->SpeedButton5->onPress);
    p->SpeedButton5->onPress(Qt::LeftButton, {});
    EXPECT_DOUBLE_EQ(box().SunPo.H_kakudo, 52.5);
    p->SpeedButton5->onPress(Qt::RightButton, {});
    p->SpeedButton5->onPress(Qt::RightButton, {});
    // 37.5 + 15 = 52.5 after the left press, then two right presses take off 30 and leave 22.5.
    EXPECT_DOUBLE_EQ(box().SunPo.H_kakudo, 22.5);
    // An unfinished formula changes no angle and is told in one message.
    p->ComboCalc1->setEditText(QStringLiteral("15+"));
    p->SpeedButton5->onPress(Qt::LeftButton, {});
    EXPECT_DOUBLE_EQ(box().SunPo.H_kakudo, 22.5);
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

TEST_F(TextToolsPanel, TheWheelAndSpaceStepAlongTheTools)
{
    auto p = open();
    p->PressTool(TFrame29::RangeCalculation);
    // At the right end the wheel stays and starts the selection again.
    box().FButonType = dtNo;
    wheelOver(*p, *barWidget, -120);
    EXPECT_EQ(p->Tools().Current(), TFrame29::RangeCalculation);
    EXPECT_EQ(box().FButonType, dtHani);
    // The tools from right to left. The last one is listed twice, because at the left end another
    // notch changes nothing.
    for (const int tool : {TFrame29::RangeCorrection, TFrame29::BulkInput, TFrame29::RangeOutline,
                           TFrame29::OutlineText, TFrame29::Capture, TFrame29::Conversion,
                           TFrame29::ConversionRules, TFrame29::ConversionRules}) {
        wheelOver(*p, *barWidget, 120);
        EXPECT_EQ(p->Tools().Current(), tool);
    }
    // A small turn steps nothing.
    wheelOver(*p, *barWidget, -2);
    // A turn of 2 is far below the 120 of a full notch.
    EXPECT_EQ(p->Tools().Current(), TFrame29::ConversionRules);
    // Space from the range calculation wraps round to the conversion rules.
    p->PressTool(TFrame29::RangeCalculation);
    p->ComboBCalc1->setFocus();
    // Space in a number box steps to the next tool on the right. Unlike the wheel it does not stop
    // at the end of the row.
    QTest::keyClick(p->ComboBCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Tools().Current(), TFrame29::ConversionRules);
    QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->Tools().Current(), TFrame29::Conversion);
}

TEST_F(TextToolsPanel, RangeCorrectionEditsTheSelectedTextsInOneStep)
{
    text(10, 90, QStringLiteral("one"));
    text(10, 50, QStringLiteral("two"));
    auto p = open();
    p->PressTool(TFrame29::RangeCorrection);
    EXPECT_FALSE(p->SpeedButton19->isEnabled());
    for (Rdata& r : box().MyDraw1->Fdata)
        r.flg = FlgMarked;
    notice(canvas_notice::RangeChosen);
    ASSERT_TRUE(p->SpeedButton19->isEnabled());
    // Changes the list in place, and true confirms it. Only the second text is altered, so the
    // first must come through as it was.
    popups.correct = [](QStringList& t) {
        t[1] = QStringLiteral("TWO");
        return true;
    };
    p->SpeedButton19->click();
    ASSERT_EQ(popups.correctionLists.size(), 1u);
    EXPECT_EQ(popups.correctionLists[0], (QStringList{"one", "two"}));
    QStringList now = texts();
    // Sorted before comparing, because the order of the records after a correction is not what
    // this test is about.
    now.sort();
    EXPECT_EQ(now, (QStringList{"TWO", "one"}));
    EXPECT_FALSE(p->SpeedButton19->isEnabled());
    EXPECT_EQ(box().FButonType, dtHani);
    Undo2(box());
    now = texts();
    now.sort();
    EXPECT_EQ(now, (QStringList{"one", "two"})) << "one undo restores it";
}

TEST_F(TextToolsPanel, TheRulesAndTheOutlineDialogsAreOpenedFromTheirInputs)
{
    auto p = open();
    memo = QStringList{"old rule"};
    popups.rulesAnswer = true;
    p->PressTool(TFrame29::ConversionRules);
    p->SpeedButton12->click();
    EXPECT_EQ(popups.rulesCalls, 1);
    EXPECT_TRUE(popups.memoSeen.isEmpty()) << "the rule list is emptied first";
    // A confirmed rule dialog leads straight on to the conversion, where the new rules are used.
    EXPECT_EQ(p->Tools().Current(), TFrame29::Conversion) << "登録し変換コマンドに移行";

    p->PressTool(TFrame29::OutlineText);
    // A dialog closed without an answer leaves the copy set empty.
    popups.outlineAnswer = false;
    p->SpeedButton3->click();
    EXPECT_EQ(popups.outlineCalls, 1);
    EXPECT_EQ(box().FButonType, dtCopyZukei);
    EXPECT_EQ(box().MyDraw1->FCopydata.size(), 0u);
}

} // namespace panels_text_tools_test
