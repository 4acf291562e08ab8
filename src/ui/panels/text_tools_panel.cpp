/*
 * Builds and drives the text tools panel: a left strip of exclusive tool buttons and a right strip
 * that shows just the controls of the chosen tool. Choosing a tool goes through ChooseTool, which
 * remembers it, lays out its row and, for tools that work on a range, puts the canvas into text
 * selection. The canvas answers through onNotify: notice 106 enables the tool's commit button and
 * notice 111 runs the commit itself. Captured, bulk-entered and conversion texts share one list,
 * MyMemostr, reached through links_, so one tool's result can replace or feed another's. The
 * strips must exist before their buttons, and the buttons before BindControls connects them.
 */
#include "ui/panels/text_tools_panel.h"

#include "canvas/canvas_host.h"
#include "canvas/tcadbox.h"
#include "commands/area/tabulation_commands.h"
#include "commands/area/tabulation_object.h"
#include "commands/text/text_lists.h"
#include "commands/text/text_outlines.h"
#include "commands/text/text_tidy_commands.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "kernel/text/jtext_utils.h"
#include "model/layer_bar_state.h"
#include "model/main_settings_records.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/layer_bar.h"
#include "ui/dialogs/bulk_text_editor.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/mainwindow/file_common.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// The tools left to right: the wheel steps along them, Space round them.
constexpr std::array<int, 8> kToolOrder{TFrame29::ConversionRules, TFrame29::Conversion,
                                        TFrame29::Capture,         TFrame29::OutlineText,
                                        TFrame29::RangeOutline,    TFrame29::BulkInput,
                                        TFrame29::RangeCorrection, TFrame29::RangeCalculation};
// The least turn of the wheel that steps a tool.
constexpr int kToolsWheelStep = 3;
// The least width of the left strip in pixels. BuildTools widens the strip when the buttons need
// more, and the right strip starts 2 pixels after the resulting edge.
constexpr int kLeftStripWidth = 523;

// Tells the tools that work on texts selected on the drawing from the three that open an input of
// their own. ChooseTool starts a selection for these five, and the same five have a case under
// notices 106 and 111 in onNotify, so a new range tool has to be added in all three places.
bool IsRangeTool(int tool)
{
    return tool == TFrame29::Capture || tool == TFrame29::Conversion ||
           tool == TFrame29::RangeOutline || tool == TFrame29::RangeCalculation ||
           tool == TFrame29::RangeCorrection;
}

// The controls of the row, by their index in rowControls_.
enum ToolsRowControl {
    // The order must match the list assigned to rowControls_ in BuildRow, since ShowRowOf uses
    // these values as indices into it. The static_assert there checks the count, not the order.
    TOutlineIn, TAnglePick, TAngleStep, TAngle, TDo, TFactor, TBairitu,
    TBulkIn,
    TCaptureNew, TCaptureAdd, TTally, TCaseless, TWidthless, TNoCount,
    TConvExec, TRulesIn, TOutlineExec,
    TCalcExec, TSeidoLabel, TSeido, TMarumeLabel, TMarume,
    TCorrExec, TMarked,
    ToolsRowControlCount
};

QCheckBox* ToolsRowCheck(QWidget* parent, QStringView caption, QStringView hint)
{
    auto* c = new QCheckBox(caption.toString(), parent);
    Hint(c, hint);
    // ShowRowOf places controls by their current width, so the size has to be settled here; no
    // layout does it later.
    c->adjustSize();
    return c;
}

// The letters of one width upper-cased: a-z, or their full-width forms
// (the same distance apart as in ASCII).
QString LettersUpper(QString s, bool fullWidth)
{
    // Upper and lower case lie 32 apart in both ranges: 'ｂ' (U+FF42) becomes 'Ｂ' (U+FF22) just as
    // 'b' becomes 'B'. Characters outside the chosen 26, accented letters included, pass through
    // unchanged.
    const char16_t first = fullWidth ? u'ａ' : u'a';
    for (QChar& c : s)
        if (c.unicode() >= first && c.unicode() < first + 26)
            c = QChar(char16_t(c.unicode() - 32));
    return s;
}

// The tally of the capture: each distinct text once, from the last in
// reading order, with its count unless `noCount`.
QStringList Tally(QStringList texts, bool caseless, bool widthless, bool noCount)
{
    // Texts are compared and output in this form, not as they were read, so entries that become
    // equal after trimming or widening fall into one line.
    auto form = [widthless](const QString& s) {
        const QString t = Trim(s);
        return widthless ? ToFullWidth(t) : t;
    };
    // Converted to full width a text has no ASCII letters left: the case
    // is then that of the full-width letters.
    auto folded = [widthless](const QString& s) { return LettersUpper(s, widthless); };
    auto same = [caseless, &folded](const QString& a, const QString& b) {
        return caseless ? folded(a) == folded(b) : a == b;
    };
    // With caseless set, "A", "b", "a" gives "[2]  A" and then "[1]  B": the last text "a" is
    // taken first and absorbs "A", and "b" follows. The list is a by-value copy, so it can be used
    // up while counting.
    QStringList out;
    while (!texts.isEmpty()) {
        const QString taken = form(texts.takeLast());
        int count = 1;
        // Runs from the end downwards so that removeAt does not shift entries that are still to be
        // compared.
        for (qsizetype j = texts.size() - 1; j >= 0; --j) {
            if (same(form(texts[j]), taken)) {
                texts.removeAt(j);
                ++count;
            }
        }
        // Without regard to case the merged spellings may differ, so the upper-cased form stands
        // for all of them.
        const QString shown = caseless ? folded(taken) : taken;
        out.append(noCount ? shown : Format(QStringLiteral("[%d]  %s"), count, shown));
    }
    return out;
}

} // namespace

// The build order matters: BuildRow places the right strip by the width BuildTools gave the left
// one, and BindControls connects widgets that both have created. No tool is chosen yet; Started
// does that.
TFrame29::TFrame29(PanelContext context, TextToolsLinks links, uint8_t buntoku_iko,
                   QWidget* parent)
    : CommandPanel(std::move(context), parent), links_(links), entry_(buntoku_iko),
      tools_(nullptr, -1)
{
    LeftStrip = new QWidget(this);
    RightStrip = new QWidget(this);
    BuildTools();
    BuildRow();
    BindControls();
    for (QWidget* w : {LeftStrip, RightStrip})
        w->installEventFilter(this);
}

// Creates the tool buttons, sets them side by side and registers each in tools_ under its tool
// number, with ChooseTool as the reaction. The order of the table is the order on screen and
// should stay in step with kToolOrder, which the wheel and Space follow.
void TFrame29::BuildTools()
{
    QWidget* k = LeftStrip;
    SpeedButton11 = MakeToolButton(k, u"変換記憶", u"文字列を一括変換する設定。");
    SpeedButton9 =
        MakeToolButton(k, u"文字変換", u"変換記憶で設定した内容で、範囲選択文字列を連続一括変換する。");
    SpeedButton7 = MakeToolButton(
        k, u"文字取込",
        u"範囲選択した文字列を、文字入力・文字列一括フォームに取り込む。（クリップﾎﾞｰﾄﾞにコピーする）");
    SpeedButton2 = MakeToolButton(k, u"線分化", u"文字列を線分化する。（ｱｳﾄﾗｲﾝ化）");
    SpeedButton14 = MakeToolButton(k, u"範囲線分化", u"範囲指定した文字列を線分化する。（ｱｳﾄﾗｲﾝ化）");
    SpeedButton1 = MakeToolButton(k, u"一括", u"複数の文字列を一括で入力する。");
    SpeedButton18 = MakeToolButton(k, u"範囲修正", u"範囲選択した文字列を一括で修正する。");
    SpeedButton16 = MakeToolButton(k, u"範囲計算", u"プロ電仕様に従って作成した文字列を計算する。");
    const std::pair<int, QToolButton*> tools[] = {
        {ConversionRules, SpeedButton11}, {Conversion, SpeedButton9},
        {Capture, SpeedButton7},          {OutlineText, SpeedButton2},
        {RangeOutline, SpeedButton14},    {BulkInput, SpeedButton1},
        {RangeCorrection, SpeedButton18}, {RangeCalculation, SpeedButton16}};
    // Each button starts one pixel after the one before: widths of 60 and 58 put the third button
    // at 61 + 59 = 120.
    int x = 0;
    for (const auto& [t, button] : tools) {
        // A plain copy, because before C++20 a lambda cannot capture a structured binding.
        const int tool = t;
        button->adjustSize();
        button->move(x, 2);
        x += button->width() + 1;
        tools_.Add(tool, button, [this, tool] { ChooseTool(tool); });
    }
    LeftStrip->setGeometry(0, 0, std::max(x + 2, kLeftStripWidth), StripHeight);
    // These three also react to the right mouse button, which eventFilter handles.
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton11})
        b->installEventFilter(this);
}

// Creates the controls of every tool at once on the right strip; ShowRowOf later shows and
// positions those of the chosen tool. Positions are therefore not set here.
void TFrame29::BuildRow()
{
    QWidget* p = RightStrip;
    SpeedButton3 = MakeStripButton(p, u"入力", u"線文字入力");
    SpeedButton4 = MakeStripButton(p, u"角度取得", u"指示線から平行角度取得");
    SpeedButton5 = MakeAnyMouseButton(p, u"角度毎");
    Hint(SpeedButton5, u"文字角度毎　「左ｸﾘｯｸ：反時計回り回転　/　右ｸﾘｯｸ：時計回りに回転」");
    SpeedButton5->adjustSize();
    ComboCalc1 = new TComboCalc(p);
    ComboCalc1->FMainasu = true;
    SetItems(ComboCalc1, {u"0", u"90", u"180", u"270", u"15", u"30", u"45", u"60"});
    ComboCalc1->setEditText(QStringLiteral("0"));
    ComboCalc1->setFixedWidth(64);
    Hint(ComboCalc1, u"線文字角度");
    LabelDo = MakeStripLabel(p, u"度");
    ComboBCalc1 = new TComboBCalc(p);
    ComboBCalc1->Fzerokyohi = true;
    SetItems(ComboBCalc1, {u"1,1", u"1.2,1.2", u"1.5,1.5", u"2,2", u"-1,1", u"1,-1", u"-1,-1"});
    ComboBCalc1->setEditText(QStringLiteral("1,1"));
    ComboBCalc1->setFixedWidth(80);
    Hint(ComboBCalc1, u"線文字倍率");
    LabelBairitu = MakeStripLabel(p, u"倍率");
    SpeedButton6 = MakeStripButton(p, u"入力", u"文字列一括入力");
    SpeedButton8 = MakeStripButton(p, u"新規確定", u"連続文字入力");
    SpeedButton13 = MakeStripButton(p, u"追加確定", u"連続文字入力");
    CheckBox1 = ToolsRowCheck(p, u"集計", u"範囲文字を集計");
    CheckBox2 = ToolsRowCheck(p, u"大文字=小文字", u"大文字小文字を区別しない");
    CheckBox3 = ToolsRowCheck(p, u"半角=全角", u"半角全角を区別しない");
    CheckBox4 = ToolsRowCheck(p, u"総数は出力しない", u"集計数値を出力しない");
    SpeedButton10 = MakeStripButton(p, u"実行");
    SpeedButton12 = MakeStripButton(p, u"入力");
    SpeedButton15 = MakeStripButton(p, u"実行");
    SpeedButton17 = MakeStripButton(p, u"実行");
    LabelSeido = MakeStripLabel(p, u"計算精度");
    ComboBox1 = new QComboBox(p);
    SetItems(ComboBox1, {u"0", u"0.0", u"0.00", u"0.000", u"0.0000", u"0.00000", u"0.000000",
                         u"0.0000000"});
    ComboBox1->adjustSize();
    LabelMarume = MakeStripLabel(p, u"丸め");
    ComboBox2 = new QComboBox(p);
    SetItems(ComboBox2, {u"切り上げ", u"切り捨て"});
    ComboBox2->adjustSize();
    SpeedButton19 = MakeStripButton(p, u"確定");
    CheckBox5 = ToolsRowCheck(p, u"*[", u"先頭に\"*\"印が有るか、文字列内に\"＊[\"印が有る場合のみ読込む");
    // Takes the keyboard focus in Prepare. It is a child of the panel and not listed in
    // rowControls_, so ShowRowOf leaves it where it is parked.
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button1->move(0, ParkedTop);
    // Indexed by ToolsRowControl: a control added or moved here needs the same change in the enum.
    rowControls_ = {SpeedButton3,  SpeedButton4,  SpeedButton5,  ComboCalc1,    LabelDo,
                    ComboBCalc1,   LabelBairitu,  SpeedButton6,  SpeedButton8,  SpeedButton13,
                    CheckBox1,     CheckBox2,     CheckBox3,     CheckBox4,     SpeedButton10,
                    SpeedButton12, SpeedButton15, SpeedButton17, LabelSeido,    ComboBox1,
                    LabelMarume,   ComboBox2,     SpeedButton19, CheckBox5};
    static_assert(ToolsRowControlCount == 24);
    // The commit buttons wait for a range.
    for (QToolButton* b : {SpeedButton8, SpeedButton13, SpeedButton10, SpeedButton15,
                           SpeedButton17, SpeedButton19})
        b->setEnabled(false);
    RightStrip->setGeometry(LeftStrip->width() + 2, 0, 0, StripHeight);
    // -1 matches no tool, so the row starts empty and the panel gets its initial size.
    ShowRowOf(-1);
}

// Connects the controls to their actions and the two value boxes to the canvas settings. The
// canvas is fetched from the context on each use rather than captured, and a null canvas makes the
// action do nothing.
void TFrame29::BindControls()
{
    auto on = [this](QToolButton* b, void (TFrame29::*f)()) {
        connect(b, &QToolButton::clicked, this, [this, f] { (this->*f)(); });
    };
    on(SpeedButton6, &TFrame29::SpeedButton6Click);
    on(SpeedButton8, &TFrame29::CaptureNew);
    on(SpeedButton13, &TFrame29::CaptureAdd);
    on(SpeedButton10, &TFrame29::ConversionExec);
    on(SpeedButton15, &TFrame29::RangeOutlineExec);
    on(SpeedButton17, &TFrame29::RangeCalculationExec);
    on(SpeedButton3, &TFrame29::OutlineTextInput);
    on(SpeedButton12, &TFrame29::ConversionRulesInput);
    on(SpeedButton19, &TFrame29::RangeCorrectionExec);
    // The three comparison options are shown just while the tally is ticked, so the row is laid
    // out anew on each toggle.
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { ShowRowOf(tools_.Current()); });
    // activated fires on the user's choice alone, so when ChooseTool sets the index from
    // MemoSettei nothing is written back; an out-of-range setting survives until the user picks a
    // row.
    connect(ComboBox1, &QComboBox::activated, this,
            [](int i) { MemoSettei.memo_keta = static_cast<uint8_t>(i); });
    connect(ComboBox2, &QComboBox::activated, this,
            [](int i) { MemoSettei.memo_marume = static_cast<uint8_t>(i); });
    // The angle of a line pointed at, handed back with notice 101.
    connect(SpeedButton4, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = Context().canvas)
            box->dtcommand_Stock(dtkakudo);
    });
    // "角度毎": the box's angle added (left) or taken off (right).
    SpeedButton5->onPress = [this](Qt::MouseButton button, QPoint) {
        TcadBox* box = Context().canvas;
        if (!box || (button != Qt::LeftButton && button != Qt::RightButton))
            return;
        // The text is parsed at each press; if it is not a number, a message appears and the
        // canvas angle stays as it was.
        double step = 0;
        if (!TryStrToFloat(ComboCalc1->currentText(), step)) {
            platform::MessageDlg(NotARealNumberMessage(ComboCalc1->currentText()),
                                 platform::MsgKind::Error, platform::MbOK);
            return;
        }
        // The box's text is the step and stays unchanged, so presses add up: with a canvas angle
        // of 30 and "45" in the box, left gives 75 and right gives -15. The sum is not brought
        // back into a 0-360 range here.
        box->SunPo.H_kakudo += button == Qt::LeftButton ? step : -step;
    };
    // Shared by both value boxes: Space moves to the next enabled tool, going round at the end. A
    // negative result means there is no tool to go to.
    auto space = [this] {
        const int next = tools_.NextEnabled(kToolOrder, -1, true);
        if (next >= 0)
            tools_.Press(next);
    };
    SingleBoxReactions angle;
    angle.store = [this](double v) {
        if (TcadBox* box = Context().canvas)
            box->SunPo.H_kakudo = v;
    };
    angle.space = space;
    BindSingleBox(*this, *ComboCalc1, std::move(angle), nullptr);
    PairBoxReactions factor;
    factor.store = [this](double x, double y) {
        if (TcadBox* box = Context().canvas) {
            box->SunPo.b_x = x;
            box->SunPo.b_y = y;
        }
    };
    factor.space = space;
    factor.arrowsToCanvas = true;
    BindPairBox(*this, *ComboBCalc1, std::move(factor), nullptr);
    // Check boxes have no value-box reactions, so eventFilter hands their canvas keys on.
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        c->installEventFilter(this);
}

QString TFrame29::HistoryKey() const { return QStringLiteral("buntoku_com"); }

QList<QComboBox*> TFrame29::HistoryBoxes() const { return {ComboBCalc1, ComboCalc1}; }

// Brings the canvas to a neutral state before a tool is chosen: no command, factor 1, angle 0, the
// same values BuildRow writes into the boxes. Without a canvas just the focus moves.
void TFrame29::Prepare()
{
    Button1->setFocus();
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtNo;
    box->SunPo.b_x = 1.0;
    box->SunPo.b_y = 1.0;
    box->SunPo.H_kakudo = 0.0;
    box->SunPo.HeikoEncyoku = 0;
}

// Presses the remembered tool first, then the range calculation on top if the panel was opened for
// it. If the remembered tool has no button or a greyed one, PressTool does nothing and no tool is
// chosen at that point.
void TFrame29::Started()
{
    InstallHook();
    // The remembered tool.
    PressTool((*Context().kioku)[kToolSlot]);
    if (entry_ == 1)
        PressTool(RangeCalculation);
    ComboBCalc1->setFocus();
}

// Presses a tool from code under the same condition as a click: false means the button is unknown
// or greyed, and callers then skip what was to follow.
bool TFrame29::PressTool(int tool)
{
    QToolButton* b = tools_.Button(tool);
    if (!b || !b->isEnabled())
        return false;
    return tools_.Press(tool);
}

// The reaction to every tool press, whether by mouse, wheel, Space or PressTool. The row is
// switched first, then the running canvas command is ended, and a range tool starts its text
// selection last, so that the ending cannot undo it.
void TFrame29::ChooseTool(int tool)
{
    // Opened for the range calculation, the panel leaves the remembered
    // tool as it was.
    if (!(tool == RangeCalculation && entry_ == 1))
        (*Context().kioku)[kToolSlot] = static_cast<uint8_t>(tool);
    ShowRowOf(tool);
    if (TcadBox* box = Context().canvas)
        box->All_Esc(false);
    if (IsRangeTool(tool))
        SelectTexts();
    if (tool == Capture) {
        // A range from an earlier tool must not be committed; notice 106 enables both again once a
        // new one is there.
        SpeedButton8->setEnabled(false);
        SpeedButton13->setEnabled(false);
    } else if (tool == RangeCalculation) {
        // A stored value beyond the list shows as no selection: 2 picks "0.00", while 9 gives -1.
        // RangeCalculationExec then counts -1 as row 0.
        ComboBox1->setCurrentIndex(MemoSettei.memo_keta <= 7 ? MemoSettei.memo_keta : -1);
        ComboBox2->setCurrentIndex(MemoSettei.memo_marume <= 1 ? MemoSettei.memo_marume : -1);
    }
}

// Lays out the controls of one tool from left to right and fits strip and panel to them. An
// unknown tool, such as -1, gives an empty row. The order in each list is the order on screen.
void TFrame29::ShowRowOf(int tool)
{
    std::vector<int> controls;
    switch (tool) {
    case OutlineText:
        controls = {TOutlineIn, TAnglePick, TAngleStep, TAngle, TDo, TFactor, TBairitu};
        break;
    case BulkInput: controls = {TBulkIn}; break;
    case Capture:
        controls = {TCaptureNew, TCaptureAdd, TTally};
        if (CheckBox1->isChecked())
            controls.insert(controls.end(), {TCaseless, TWidthless, TNoCount});
        break;
    case Conversion: controls = {TConvExec}; break;
    case ConversionRules: controls = {TRulesIn}; break;
    case RangeOutline: controls = {TOutlineExec}; break;
    case RangeCalculation: controls = {TCalcExec, TSeidoLabel, TSeido, TMarumeLabel, TMarume}; break;
    case RangeCorrection: controls = {TCorrExec, TMarked}; break;
    default: break;
    }
    std::vector<RowPlace> row;
    int x = 0;
    for (int c : controls) {
        QWidget* w = rowControls_[static_cast<size_t>(c)];
        row.push_back({c, x, RowTopOf(w)});
        // Two pixels separate the controls: widths of 40 and 50 start at 0 and 42, x ends at 94
        // and the strip becomes 96 wide.
        x += w->width() + 2;
    }
    ShowRow(rowControls_, row);
    RightStrip->resize(x + 2, StripHeight);
    // right() is the last pixel inside the rectangle, so one is added to get the width.
    resize(RightStrip->geometry().right() + 1, StripHeight);
}

// Puts the canvas into range selection limited to texts. It is called when a range tool is chosen
// and again after most commits, so the user can go straight on to the next range.
void TFrame29::SelectTexts()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtHani;
    SetTextsOnlyFilter(box->SunPo.SyoukyoTyp);
}

void TFrame29::ShowOccupancy() const
{
    // The host may leave this callback empty; it is tested before the call.
    if (const auto& refresh = Context().host.refreshLayerBar)
        refresh();
}

// Reads the selected texts into the shared list, either in place of its contents or after them.
// Without the tally the reader is given the list itself.
void TFrame29::CaptureTexts(bool replace)
{
    TcadBox* box = Context().canvas;
    QStringList* list = links_.MyMemostr;
    if (!box || !list)
        return;
    if (!CheckBox1->isChecked()) {
        if (replace)
            list->clear();
        Mozitoridasi(*box, *list);
        return;
    }
    // Tallied texts go through a separate list, so that just the new range is counted. If the list
    // already holds "[2]  A", adding a range with one "A" appends "[1]  A" and does not raise the
    // 2.
    QStringList scratch;
    Mozitoridasi(*box, scratch);
    if (replace)
        list->clear();
    list->append(Tally(scratch, CheckBox2->isChecked(), CheckBox3->isChecked(),
                       CheckBox4->isChecked()));
}

// Replaces the list, copies it to the clipboard and starts a new selection. An empty result leaves
// the clipboard as it was, and if the clipboard fails, the error is shown while the captured list
// is kept.
void TFrame29::CaptureNew()
{
    CaptureTexts(true);
    if (links_.MyMemostr && !links_.MyMemostr->isEmpty()) {
        platform::Clipboard& clipboard =
            links_.clipboard ? *links_.clipboard : platform::Clipboard::System();
        try {
            // Every line ends in a line break, the last included: "A" and "B" become "A\nB\n".
            clipboard.SetText(links_.MyMemostr->join(u'\n') + u'\n');
        } catch (const platform::ClipboardError& e) {
            platform::MessageDlg(QString::fromUtf8(e.what()), platform::MsgKind::Error,
                                 platform::MbOK);
        }
    }
    SelectTexts();
}

// Appends to the list without touching the clipboard or restarting the selection.
void TFrame29::CaptureAdd() { CaptureTexts(false); }

// Opens the bulk text editor on the shared list and, if the user chose output, hands the texts to
// the canvas for placing. It is reached from the row's button, from a right click on "一括" and from
// RunStep.
void TFrame29::SpeedButton6Click()
{
    TcadBox* box = Context().canvas;
    if (!box || !links_.MyMemostr)
        return;
    box->All_Esc(false);
    box->FButonType = dtcopyMenseki;
    // Without a file name kept by the window, the editor gets one that lasts for this call alone.
    QString scratchName;
    QString& fileName = links_.Memo_Fname ? *links_.Memo_Fname : scratchName;
    const BulkTextLinks editor{links_.MyMemostr, box, Context().host.SettingsWritable(),
                               Context().host.layerBar, links_.drawingFolder};
    const bool output = Popups().BulkTextEditor(this, editor, fileName);
    // The table waits at the cursor for its place.
    if (output && !links_.MyMemostr->isEmpty())
        KaberyouHyou_Hozon(*box, KaberyouIkkatu, *links_.MyMemostr);
    ShowRowOf(BulkInput);
    // What the editor's input method composed stays out of the panel's boxes.
    if (QInputMethod* im = QGuiApplication::inputMethod())
        im->reset();
    for (QComboBox* c : std::initializer_list<QComboBox*>{ComboCalc1, ComboBCalc1})
        if (QLineEdit* e = c->lineEdit())
            e->setAttribute(Qt::WA_InputMethodEnabled, false);
}

// Lets the bulk input be started from outside the panel. The tool is pressed just when it is not
// yet current, and if it cannot be pressed the editor stays closed.
void TFrame29::RunStep(PanelStep step)
{
    if (step != PanelStep::LineTextInput)
        return;
    if (tools_.Current() != BulkInput && !PressTool(BulkInput))
        return;
    SpeedButton6Click();
}

// Converts the selected texts by the shared list that ConversionRulesInput filled. The button is
// greyed first, and since notice 111 checks it, no second run starts until notice 106 reports a
// new range.
void TFrame29::ConversionExec()
{
    SpeedButton10->setEnabled(false);
    if (TcadBox* box = Context().canvas; box && links_.MyMemostr) {
        MoziikatuHenkanSeiri(*box, *links_.MyMemostr);
    }
    ShowOccupancy();
    SelectTexts();
}

void TFrame29::RangeOutlineExec()
{
    SpeedButton15->setEnabled(false);
    if (TcadBox* box = Context().canvas) {
        Autoline_keiasn(*box);
    }
    ShowOccupancy();
    SelectTexts();
}

void TFrame29::RangeCalculationExec()
{
    if (TcadBox* box = Context().canvas) {
        // A box with no selection has index -1, which is raised to 0, the first row of each list.
        progMozi_keisanSeiri(*box, std::max(ComboBox1->currentIndex(), 0),
                             std::max(ComboBox2->currentIndex(), 0));
    }
    ShowOccupancy();
    SelectTexts();
}

// The copy mode is set before the dialog opens. A confirmed text is placed in that mode; after a
// cancel the canvas is cleared and the same mode set again, so the tool ends in it either way.
void TFrame29::OutlineTextInput()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtCopyZukei;
    if (!Popups().TextOutline(this, *box, Context().host.SettingsWritable())) {
        // Nothing to place: the copy data is empty again.
        box->All_Esc(false);
        box->FButonType = dtCopyZukei;
    }
}

// The shared list is emptied before the dialog opens, so texts captured earlier are gone even
// after a cancel. On confirmation the Conversion tool is pressed, which starts the selection whose
// commit uses the list just filled.
void TFrame29::ConversionRulesInput()
{
    if (!links_.MyMemostr || !links_.Myhenmozi)
        return;
    links_.MyMemostr->clear();
    if (Popups().ConversionRules(this, *links_.Myhenmozi, *links_.MyMemostr))
        tools_.Press(Conversion);
}

// Reads the selected texts, lets the user edit them in a dialog and writes them back if confirmed.
// If nothing was read, the method ends early and leaves the selection and the button as they are.
void TFrame29::RangeCorrectionExec()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    QStringList texts;
    bool read = false;
    {
        read = Mozi_ikkatusyusei_yomu(*box, texts, CheckBox5->isChecked());
    }
    if (!read)
        return;
    // An empty state handed to the dialog when the host has no layer bar, because the dialog takes
    // a reference.
    LayerBarState none;
    LayerBarState* bar = Context().host.layerBar;
    const bool ok = Popups().BatchTextCorrection(this, *box, bar ? *bar : none, texts);
    if (ok)
        Mozi_ikkatusyusei_haku(*box, texts);
    ShowOccupancy();
    SelectTexts();
    SpeedButton19->setEnabled(false);
}

// Receives the canvas's numbered notices. 101 brings the angle taken from a line into the angle
// box, 106 enables the commit button of the current tool, and 111 runs that commit directly. True
// means the number belongs to this panel, even if the current tool has no use for it.
bool TFrame29::onNotify(int n)
{
    TcadBox* box = Context().canvas;
    switch (n) {
    case 101:
        if (box)
            CommitValue(ComboCalc1, box->SunPo.H_kakudo);
        return true;
    case 106:
        switch (tools_.Current()) {
        case Capture:
            SpeedButton8->setEnabled(true);
            SpeedButton13->setEnabled(true);
            break;
        case Conversion: SpeedButton10->setEnabled(true); break;
        case RangeOutline: SpeedButton15->setEnabled(true); break;
        case RangeCalculation: SpeedButton17->setEnabled(true); break;
        case RangeCorrection: SpeedButton19->setEnabled(true); break;
        default: break;
        }
        return true;
    case 111:
        switch (tools_.Current()) {
        case Capture: CaptureNew(); break;
        case Conversion:
            // Notice 111 can arrive while no range is waiting; the greyed button is the sign for
            // that.
            if (SpeedButton10->isEnabled())
                ConversionExec();
            break;
        case RangeOutline: RangeOutlineExec(); break;
        case RangeCalculation: RangeCalculationExec(); break;
        case RangeCorrection:
            if (SpeedButton19->isEnabled())
                RangeCorrectionExec();
            break;
        default: break;
        }
        return true;
    default: return false;
    }
}

// Steps to the neighbouring tool in the direction of the turn. A delta of -2 to 2 is refused with
// false; from 3 on the turn counts as handled, even if there is no tool to go to.
bool TFrame29::WheelOverBar(int delta)
{
    if (std::abs(delta) < kToolsWheelStep)
        return false;
    // At either end the tool stays and is chosen again; greyed tools are
    // passed over.
    const int next = tools_.NextEnabled(kToolOrder, delta, false);
    if (next >= 0)
        tools_.Press(next);
    return true;
}

// Adds the right-button shortcuts, the focus on entering a strip and the canvas keys of the check
// boxes. The base class sees every event first and its result is not used; true here keeps the
// event from the widget itself.
bool TFrame29::eventFilter(QObject* watched, QEvent* e)
{
    CommandPanel::eventFilter(watched, e);
    // A right-button release on "一括" chooses it and opens its editor.
    if (watched == SpeedButton1 && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        // The editor opens just when the tool could be chosen, so a greyed button does not react
        // to the right button either.
        if (PressTool(BulkInput))
            SpeedButton6Click();
        return true;
    }
    // A right-button press on "線分化" or "変換記憶" chooses it and presses
    // its "入力".
    if ((watched == SpeedButton2 || watched == SpeedButton11) &&
        e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        const bool outline = watched == SpeedButton2;
        if (PressTool(outline ? OutlineText : ConversionRules))
            outline ? OutlineTextInput() : ConversionRulesInput();
        return true;
    }
    // Entering a strip with the mouse gives the factor box the keyboard, unless one of the two
    // value boxes already has it, so typing there is not interrupted. The event itself still goes
    // on to the strip.
    if ((watched == LeftStrip || watched == RightStrip) && e->type() == QEvent::Enter &&
        !AnyBoxHasFocus({ComboCalc1, ComboBCalc1}))
        ComboBCalc1->setFocus();
    if (e->type() == QEvent::KeyPress && qobject_cast<QCheckBox*>(watched) &&
        MovesToCanvas(static_cast<QKeyEvent*>(e)->key())) {
        FocusCanvas();
        return true;
    }
    return false;
}

} // namespace ui
