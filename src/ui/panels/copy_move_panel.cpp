/*
 * Runs the control strip for copying and moving drawing elements, which shows one of three pages
 * at a time: range selection, base point prompt or placement. Buttons and value boxes write the
 * working mode into the canvas's FButonType and the settings into its SunPo. The canvas answers
 * with numbered notices, which onNotify passes to the Took routines, and these turn the pages and
 * enable buttons. A hidden check box tells copying from moving; RunStep sets it, and Prepare and
 * Started read it, so it has to be right before they run. The enabled state of SpeedButton4
 * doubles as the sign that a range has been chosen.
 */
#include "ui/panels/copy_move_panel.h"

#include "canvas/canvas_services.h"
#include "canvas/notifications.h"
#include "canvas/slots/copy_slots.h"
#include "canvas/selection/selection.h"
#include "canvas/tcadbox.h"
#include "commands/copy/clip_stock.h"
#include "commands/copy/free_copy.h"
#include "commands/select/range_modes.h"
#include "commands/text/batch_attribute_change.h"
#include "commands/text/text_tidy_commands.h"
#include "kernel/format.h"
#include "kernel/strings.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "ui/controls/layer_bar.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/layer_bar.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/placement_parameters.h"
#include "ui/panels/range_selection_parts.h"
#include "ui/panels/selected_text_edit.h"
#include "ui/panels/value_box_reactions.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Copying and moving remember their last tool in separate slots, written by ToolClick and read
// back by Started.
constexpr int kCopyToolSlot = 13;
constexpr int kMoveToolSlot = 14;
constexpr int kEraseRangeSlot = 22; // the range erase panel's remembered mode
constexpr int kPolygonEraseMode = 3;
constexpr uint8_t KeepAttribute = 200;

// What a selection tool sets: its range mode when copying and when moving,
// whether 部分 is enabled (1), disabled (0) or left (-1), and whether MC
// may switch afterwards.
struct CopyToolRow {
    Sbuttontype copyMode;
    Sbuttontype moveMode;
    int bubun;
    // Becomes the enabled state of SpeedButton31 when the tool is pressed.
    bool mc;
};
// In the order of TFrame10::Tool.
constexpr std::array<CopyToolRow, 5> kCopyToolRows{{
    {dtHaniCopy, dtHaniMove, 1, true},
    {dtKiritoriHani, dtKiritoriHani, 0, false},
    {dtHaniCopyGai, dtHaniCopyGai, 0, true},
    {dtHanipgc, dthanipgm, -1, true},
    {dtHaniParamet, dtHaniParamet, 0, false},
}};

// The kind check boxes and their filter members.
struct CopyKindRow {
    // The row's place counts as well: BuildSelectRow makes the check boxes in this order and
    // Connect joins box i to the member of row i, so a caption and its member have to move
    // together.
    QStringView caption;
    int member;
};
constexpr std::array<CopyKindRow, 4> kCopyKindRows{{
    {u"線", SakSen},
    {u"点", SakTen},
    {u"円", SakEn},
    {u"文字", SakMozi},
}};

// Tells placing from selecting. In these two modes Space changes the direction or the angle; in
// others it steps the selection tools.
bool IsFreeCopyMode(Sbuttontype m) { return m == dtCopyFree || m == dtIdoFree; }

// For buttons whose handler needs to know which mouse button was pressed; Connect gives them an
// onPress instead of a clicked handler.
AnyMouseButton* BarAnyButton(QWidget* parent, QStringView caption, QStringView hint)
{
    AnyMouseButton* b = MakeAnyMouseButton(parent, caption);
    BarHint(b, hint);
    return b;
}

// The offset box: its list opens with the offset shown on top (no second
// copy of it further down) and wider than the box.
class OffsetListBox : public TComboBCalc {
public:
    using TComboBCalc::TComboBCalc;

    void showPopup() override
    {
        // Taken before the loop, because removing the current item makes Qt change the current
        // text.
        const QString shown = currentText();
        if (!shown.isEmpty()) {
            // Runs from the end so that a removal does not shift the entries still to be looked
            // at. With "0,0" shown and the list "0,0", "10,0", "0,0", entries 2 and 0 go, and the
            // insert leaves "0,0", "10,0".
            for (int i = count() - 1; i >= 0; --i)
                if (itemText(i) == shown)
                    removeItem(i);
            insertItem(0, shown);
            setCurrentIndex(0);
        }
        // Set before the base class opens the list, so that the list is laid out with this width.
        view()->setMinimumWidth(260);
        TComboBCalc::showPopup();
    }
};

void AddAll(QHBoxLayout* row, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets)
        row->addWidget(w);
}

} // namespace

// The pages are built first, since Connect and BindBoxes attach handlers to their widgets, and
// Button_Ichi comes last to hide the two pages not in use. The widgets have this panel or one of
// its rows as parent, so Qt deletes them with it.
TFrame10::TFrame10(PanelContext context, bool zokukara_copy, QWidget* parent)
    : CommandPanel(std::move(context), parent), zokukara_copy_(zokukara_copy), tools_(nullptr, 0)
{
    // Only the opening action sets it: it lies outside the strip.
    Checkcopy = new QCheckBox(QStringLiteral("複写"), this);
    // Never shown, yet its state is what Copying returns.
    Checkcopy->setVisible(false);

    SelectRow = new QWidget(this);
    PlaceRow = new QWidget(this);
    BaseRow = new QWidget(this);
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addWidget(SelectRow);
    strip->addWidget(PlaceRow);
    strip->addWidget(BaseRow);
    strip->addStretch();
    BuildSelectRow();
    BuildPlaceRow();
    auto* base = new QHBoxLayout(BaseRow);
    base->setContentsMargins(4, 0, 0, 0);
    Label2 = new QLabel(QStringLiteral("基準点を指示してください"), BaseRow);
    base->addWidget(Label2);
    Connect();
    BindBoxes();
    Button_Ichi(SelectPage);
}

// Creates the selection page in its left-to-right order and registers the five range tools.
// Handlers are attached later in Connect, except those of the tools, which are given to the tool
// group here.
void TFrame10::BuildSelectRow()
{
    auto* row = new QHBoxLayout(SelectRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    QWidget* p = SelectRow;
    SpeedButton22 = MakeBarToolButton(p, u"前範", u"前範囲選択");
    SpeedButton1 = MakeBarToolButton(p, u"範囲内", u"範囲内選択");
    SpeedButton7 = MakeBarToolButton(p, u"範囲外", u"範囲外選択");
    SpeedButton20 = MakeBarToolButton(p, u"ﾊﾟﾗﾒﾄﾘｯｸ", u"ﾊﾟﾗﾒﾄﾘｯｸ範囲選択");
    SpeedButton3 = MakeBarToolButton(p, u"切出し", u"範囲内切出し選択");
    SpeedButton15 = MakeBarToolButton(
        p, u"多角形",
        u"範囲選択-全て左クリックする。最後は右クリックで確定となる。　範囲解除-１点目左クリック、"
        u"２点目は右クリック、以降は左クリック。最後は右クリックで確定となる。　");
    SpeedButton16 = MakeBarToolButton(p, u"BK", u"多角形用Back");
    SpeedButton4 = MakeBarToolButton(p, u"範囲確定", u"選択範囲確定");
    SpeedButton28 = BarAnyButton(
        p, u"文字個別", u"左クリック-文字個別選択設定　右クリック-入力した選択文字列を削除");
    SpeedButton26 = MakeBarToolButton(p, u"線個別", u"線色・線種個別選択設定");
    AddAll(row, {SpeedButton22, SpeedButton1, SpeedButton7, SpeedButton20, SpeedButton3,
                 SpeedButton15, SpeedButton16, SpeedButton4, SpeedButton28, SpeedButton26});
    for (size_t i = 0; i < kCopyKindRows.size(); ++i) {
        auto* c = new QCheckBox(kCopyKindRows[i].caption.toString(), p);
        BarHint(c, u"線点円文字選択・解除");
        // The four kinds start ticked, which agrees with Prepare setting the filter members again
        // at each opening.
        c->setChecked(true);
        kinds_[i] = c;
        row->addWidget(c);
    }
    CheckBox1 = kinds_[0];
    CheckBox2 = kinds_[1];
    CheckBox3 = kinds_[2];
    CheckBox4 = kinds_[3];
    SpeedButton2 = MakeBarToolButton(p, u"全選択", u"全選択");
    SpeedButton13 = MakeBarToolButton(p, u"全取消", u"全取り消し");
    SpeedButton14 = MakeBarToolButton(p, u"部分", u"DOWN->範囲にかかった図形全て選択");
    SpeedButton32 = MakeBarToolButton(p, u"文編集", u"選択した文字を修正する。");
    SpeedButton33 = MakeBarToolButton(p, u"消去", u"範囲選択状態のまま、消去コマンドに移行する。");
    SpeedButton34 = MakeBarToolButton(p, u"文回転", u"選択した文字を回転。（回転コマンドに移行）");
    SpeedButton35 =
        MakeBarToolButton(p, u"文入替", u"選択した文字を入れ替え他。（文字編集コマンドに移行）");
    SpeedButton36 = MakeBarToolButton(p, u"計算", u"範囲計算に移行する。");
    SpeedButton37 = MakeBarToolButton(p, u"ﾚｲﾔ", u"選択されているデータを書込みレイヤに移動する");
    SpeedButton38 = MakeBarToolButton(p, u"ｸﾞﾙ-ﾌﾟ", u"選択されているデータを書込みグループに移動する");
    AddAll(row, {SpeedButton2, SpeedButton13, SpeedButton14, SpeedButton32, SpeedButton33,
                 SpeedButton34, SpeedButton35, SpeedButton36, SpeedButton37, SpeedButton38});

    // Joins each tool number to its button. The numbers are also the row indexes of kCopyToolRows,
    // so a new tool needs a row there too.
    const std::array<std::pair<int, QToolButton*>, 5> tools{{{Naka, SpeedButton1},
                                                             {Kiritori, SpeedButton3},
                                                             {Soto, SpeedButton7},
                                                             {Takakukei, SpeedButton15},
                                                             {Paramet, SpeedButton20}}};
    // The number is copied into the handler, because the loop variable is gone by the time the
    // button is pressed.
    for (const auto& [n, button] : tools)
        tools_.Add(n, button, [this, t = n] { ToolClick(t); });
    tools_.SetDown(Naka);
    bubun_.Add(SpeedButton14);
    // Stays off until a range exists: Took106, Took110 and the previous-range button turn it on.
    // The text buttons and MoveToWrite test this state before they touch the selection.
    SpeedButton4->setEnabled(false);
    // Has nothing to take back before the first polygon step, which Took119 reports.
    SpeedButton16->setEnabled(false);
}

// Creates the placement page in its left-to-right order. The values shown here are starting texts;
// Started commits the real ones at each opening.
void TFrame10::BuildPlaceRow()
{
    auto* row = new QHBoxLayout(PlaceRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    QWidget* p = PlaceRow;
    SpeedButton9 = MakeBarToolButton(p, u"再選択", u"再選択");
    SpeedButton6 = MakeBarToolButton(p, u"反転",
                             u"図形反転　左クリックで線分指示。または、1点目右クリック、2点目右"
                             u"クリックすれば、2点間を線分と判断し反転する。");
    SpeedButton18 = MakeBarToolButton(p, u"基点変更", u"基準点変更");
    SpeedButton10 =
        MakeBarToolButton(p, u"X軸平行", u"選択図形内の任意線をクリックしX軸平行に回転するコマンド");
    SpeedButton19 = MakeBarToolButton(p, u"角取得",
                              u"角度取得　*X軸平行ボタンで回転後に使用すれば、選択図形の任意角を"
                              u"指示任意角に回転出来る。");
    Label1 = new QLabel(QStringLiteral("XY"), p);
    ComboBox3 = new QComboBox(p);
    SetItems(ComboBox3, {u"自由", u"X", u"Y"});
    BarHint(ComboBox3,
            u"選択図形の移動方向指定。　マウス左で右方向へドラッグでも切り替わる。");
    CombobBox1 = new OffsetListBox(p);
    CombobBox1->addItem(QStringLiteral("0,0"));
    CombobBox1->setMinimumWidth(140);
    BarHint(CombobBox1, u"選択図形からの距離　(mm)");
    SpeedButton8 = MakeBarToolButton(p, u"連続", u"左数値連続作画");
    SpeedButton5 = BarAnyButton(p, u"角度毎", u"");
    combobox2 = new TComboCalc(p);
    combobox2->FMainasu = true;
    SetItems(combobox2, {u"0", u"15", u"30", u"45", u"60", u"90", u"-15", u"-30", u"-45", u"-60",
                         u"-90"});
    combobox2->setMinimumWidth(70);
    BarHint(combobox2, u"選択図形角度（度）  //0.3(三寸勾配)  30度20分10秒は、30@@20@10と入力");
    SpeedButton12 = MakeBarToolButton(p, u"度", u"");
    SpeedButton11 = MakeToolButton(
        p, u"∠", u"３点指示で角度取得　[①基準点指示　②角度取得開始点　③角度取得終了点指示]");
    SpeedButton17 = new AnyMouseButton(p);
    SpeedButton17->setText(QStringLiteral("割"));
    SpeedButton17->setAutoRaise(true);
    Hint(SpeedButton17, u"分割設定");
    SpeedButton27 = MakeBarToolButton(p, u"倍率", u"");
    ComboBox4 = new TComboBCalc(p);
    ComboBox4->Fzerokyohi = true;
    SetItems(ComboBox4, {u"1,1", u"1.5,1.5", u"2,2", u"0.5,0.5", u"0.25,0.25", u"-1,1", u"1,-1",
                         u"-1,-1"});
    ComboBox4->setMinimumWidth(80);
    BarHint(ComboBox4, u"選択図形倍率");
    // A button with a picture only: the turn of the copied texts.
    SpeedButton29 = MakeBarToolButton(p, u"↺", u"コピーデータ文字列を回転整理");
    SpeedButton21 = BarAnyButton(p, u"ｽﾄｯｸ",
                                 u"左クリック： 選択図形を一時保管　　右クリック：図形登録");
    SpeedButton23 = MakeBarToolButton(p, u"書ﾚｲﾔ", u"書込ﾚｲﾔに複写または移動");
    SpeedButton24 =
        MakeBarToolButton(p, u"書ｸﾞﾙﾌﾟ", u"書込ｸﾞﾙ-ﾌﾟに複写または移動（ﾚｲﾔ位置は属性のまま）");
    SpeedButton25 =
        MakeBarToolButton(p, u"元属性", u"元ｸﾞﾙ-ﾌﾟﾚｲﾔのまま複写または移動（属性のまま）");
    ComboBox5 = new QComboBox(p);
    SetItems(ComboBox5, {u"----", u"裏消", u"ﾊｯﾁ"});
    SpeedButton31 = MakeBarToolButton(p, u"MC", u"一時的に移動←→複写に移行する。");
    CheckBox5 = new QCheckBox(QStringLiteral("Pen色種"), p);
    BarHint(CheckBox5, u"選択図形を、配置と同時にPenの色種に変更する。");
    AddAll(row, {SpeedButton9, SpeedButton6, SpeedButton18, SpeedButton10, SpeedButton19, Label1,
                 ComboBox3, CombobBox1, SpeedButton8, SpeedButton5, combobox2, SpeedButton12,
                 SpeedButton11, SpeedButton17, SpeedButton27, ComboBox4, SpeedButton29,
                 SpeedButton21, SpeedButton23, SpeedButton24, SpeedButton25, ComboBox5,
                 SpeedButton31, CheckBox5});
    for (QToolButton* b : {SpeedButton23, SpeedButton24, SpeedButton25})
        writeTarget_.Add(b);
    // Matches a KakikomiLay of 0 until Started lowers the button for the stored setting.
    writeTarget_.SetDown(SpeedButton25);
    // Repeating needs an offset first, so OffsetCommit (when copying) or Took100 turns it on.
    SpeedButton8->setEnabled(false);
}

// The canvas pointer is read once and copied into the handlers, so the context must already hold
// its canvas when the panel is built. Handlers that use it directly test it for null and then do
// nothing.
void TFrame10::Connect()
{
    TcadBox* box = Context().canvas;
    auto on = [this](QToolButton* b, auto f) { QObject::connect(b, &QToolButton::clicked, this, f); };

    // ---- Selection page ----
    on(SpeedButton4, [this] { SpeedButton4Click(); });
    ConnectRangeSelection(*this, {.previous = SpeedButton22,
                                  .selectAll = SpeedButton2,
                                  .clearAll = SpeedButton13,
                                  .partial = SpeedButton14,
                                  .back = SpeedButton16,
                                  .penType = SpeedButton26,
                                  .textStyle = SpeedButton28});
    // A second handler on the same button: a recalled range can be confirmed at once, without
    // waiting for the canvas's notice.
    on(SpeedButton22, [this] { SpeedButton4->setEnabled(true); });
    std::array<KindBox, 4> kinds{};
    for (size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = {kinds_[i], kCopyKindRows[i].member};
    BindKindBoxes(*this, kinds);
    // The hand-overs to other commands keep the selection: erase, text turn,
    // text swap (these two on the selected texts only) and the range
    // calculation.
    const std::array<std::pair<QToolButton*, int>, 4> handOver{{
        {SpeedButton33, 82}, {SpeedButton34, 83}, {SpeedButton35, 84}, {SpeedButton36, 88}}};
    for (const auto& [button, n] : handOver) {
        on(button, [this, box, action = n] {
            // Actions 83 and 84 work on texts, so the selection is first narrowed by
            // Hani_Hantenkobetu. Without a chosen range they stop here, while 82 and 88 run
            // regardless.
            const bool textsOnly = action == 83 || action == 84;
            if (textsOnly) {
                if (!SpeedButton4->isEnabled())
                    return;
                if (box)
                    Hani_Hantenkobetu(*box, 2);
            }
            // The host may leave this callback empty, in which case the button has no further
            // effect.
            if (const auto& run = Context().host.runAction)
                run(action);
        });
    }
    on(SpeedButton32, [this, box] {
        if (box && SpeedButton4->isEnabled())
            EditSelectedTexts(this, Popups(), *box, Context().host.layerBar, false);
    });
    on(SpeedButton37, [this] { MoveToWrite(true); });
    on(SpeedButton38, [this] { MoveToWrite(false); });

    // ---- Placement page ----
    on(SpeedButton9, [this] { SpeedButton9Click(); });
    on(SpeedButton6, [this, box] {
        if (!box)
            return;
        box->Msg(QStringLiteral("基準線を指示してください"));
        // Copying and moving have a mirror mode of their own, so the choice follows the opening
        // command and not a switch made with SpeedButton31.
        box->FButonType = Copying() ? dtCopyHanten : dtIdoHanten;
    });
    on(SpeedButton18, [box] {
        if (!box)
            return;
        CopyKitenHenko(*box);
        box->Msg(QStringLiteral("基点を指示"));
    });
    on(SpeedButton10, [this] { AnglePick(true); });
    on(SpeedButton19, [this] { AnglePick(false); });
    on(SpeedButton11, [box] {
        if (box)
            box->dtcommand_Stock(dtKakudoSokutei);
    });
    on(SpeedButton12, [this] { SpeedButton12Click(); });
    // Each press turns the upright correction of mirrored texts over and
    // turns the copied texts again by it.
    on(SpeedButton29, [this, box] {
        // Held by reference so that the turnover reaches the shared setting; it has to come before
        // copydata_mozikaiten, which turns the texts by the new state.
        bool& upright = Context().set2->MoziKaitenSeiri;
        upright = !upright;
        if (box)
            copydata_mozikaiten(*box);
    });
    // The left button steps the angle up and the right button steps it down; other buttons are
    // ignored.
    SpeedButton5->onPress = [this](Qt::MouseButton b, QPoint) {
        if (b == Qt::LeftButton || b == Qt::RightButton)
            AngleStep(b == Qt::LeftButton);
    };
    on(SpeedButton8, [box] {
        if (box)
            CopyFree_Renzoku(*box);
    });
    on(SpeedButton17, [this, box] {
        // Continuous copy has no meaning for a move, so the click does nothing then. The right
        // button below works for both.
        if (box && Copying())
            Popups().ContinuousCopy(this, *box, QCursor::pos(), nullptr);
    });
    SpeedButton17->onRelease = [this, box](Qt::MouseButton b, QPoint at) {
        if (box && b == Qt::RightButton)
            Popups().OffsetValue(this, *box, at, nullptr);
    };
    on(SpeedButton27, [this, box] {
        if (box)
            ScalePresets(*this, Popups(), *box, *ComboBox4, count_);
    });
    // The left button keeps the copy data in the clipboard stock; the right
    // button saves it as a figure file.
    SpeedButton21->onPress = [this, box](Qt::MouseButton b, QPoint) {
        if (b == Qt::RightButton) {
            SaveFigures();
            return;
        }
        // StockClipboard takes the place of the system clipboard when it is set.
        if (box)
            Clip_Copy(*box, StockClipboard ? *StockClipboard : platform::Clipboard::System());
    };
    // The same numbers as in Started, which lowers the button for the stored value; a change here
    // has to be made there as well.
    const std::array<std::pair<QToolButton*, uint8_t>, 3> targets{
        {{SpeedButton23, 1}, {SpeedButton24, 2}, {SpeedButton25, 0}}};
    for (const auto& [button, value] : targets)
        on(button, [box, v = value] {
            if (box)
                box->SunPo.KakikomiLay = v;
        });
    QObject::connect(ComboBox3, &QComboBox::currentIndexChanged, this, [box](int i) {
        // The list index is the stored value: 0 free, 1 X, 2 Y. Qt reports -1 when nothing is
        // selected, and that must not reach the canvas.
        if (box && i >= 0)
            box->SunPo.HeikoEncyoku = i;
    });
    QObject::connect(ComboBox5, &QComboBox::currentIndexChanged, this, [box](int i) {
        // The list index is stored as it is, and ShowBackErase turns the value back into an index,
        // so the order of the entries is part of the meaning.
        if (box && i >= 0)
            box->FSenUrakesi = static_cast<uint8_t>(i);
    });
    // Switches the canvas mode alone and leaves Checkcopy as it was, so Copying still names the
    // opening command and the next FreeMode returns to it. Outside the two placing modes the press
    // has no effect.
    on(SpeedButton31, [box] {
        if (!box)
            return;
        if (box->FButonType == dtIdoFree)
            box->FButonType = dtCopyFree;
        else if (box->FButonType == dtCopyFree)
            box->FButonType = dtIdoFree;
    });
    QObject::connect(CheckBox5, &QCheckBox::toggled, this, [box](bool on) {
        if (box)
            box->SunPo.Pen_colsyu = on;
    });

    // The rows are watched for the mouse entering them, which gives the offset box the focus.
    SelectRow->installEventFilter(this);
    PlaceRow->installEventFilter(this);
    BaseRow->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(ComboBox3), static_cast<QWidget*>(ComboBox5)})
        w->installEventFilter(this);
    // In an editable box the mouse and key events go to the inner line edit, so the filter is put
    // on both; eventFilter treats the two as one.
    for (QComboBox* c : {static_cast<QComboBox*>(ComboBox4), ComboBox3, ComboBox5}) {
        c->installEventFilter(this);
        if (c->lineEdit())
            c->lineEdit()->installEventFilter(this);
    }
}

// Joins the value boxes to the canvas settings. The angle box uses the shared single-value wiring;
// the offset and scale boxes hold pairs and are wired by hand, because a typed offset also places
// the figure while a scale is just stored.
void TFrame10::BindBoxes()
{
    TcadBox* box = Context().canvas;
    // The angle box: its value on a pick and after every key.
    SingleBoxReactions angle;
    angle.store = [box](double v) {
        if (box)
            box->SunPo.H_kakudo = v;
    };
    angle.keypadKeepsWenter = true;
    BindSingleBox(*this, *combobox2, angle, nullptr);

    // Space (and, for the two lists, the keys that give the canvas the
    // focus) in the four boxes.
    auto space = [this](int& key, Qt::KeyboardModifiers shift) {
        if (key == Qt::Key_Space)
            SpaceKey(shift);
    };
    QObject::connect(combobox2, &TComboCalc::keyDown, this, space);
    QObject::connect(CombobBox1, &TComboBCalc::keyDown, this, space);
    QObject::connect(ComboBox4, &TComboBCalc::keyDown, this, space);

    // The offset box: its pair on a pick; Enter and the arrows place at
    // the typed offset when it changed.
    QObject::connect(CombobBox1, &TComboBCalc::clicked, this, [this, box] {
        if (!box)
            return;
        // A pick stores the pair without placing; placing by offset goes through OffsetCommit.
        box->SunPo.Fm_x = CombobBox1->Anser_B;
        box->SunPo.Fm_y = CombobBox1->Anser_H;
    });
    QObject::connect(CombobBox1, &TComboBCalc::keyUp, this, [this](int& key, Qt::KeyboardModifiers) {
        if (IsEnterKey(key) || key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
            key == Qt::Key_Down)
            OffsetCommit();
    });
    // These two keys hand the keyboard to the canvas; the arrows cannot do so here, since they
    // commit the offset.
    QObject::connect(CombobBox1, &TComboBCalc::keyDown, this, [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown)
            FocusCanvas();
    });

    // The scale box: its pair on a pick and before every key.
    auto storeScale = [this, box] {
        if (!box)
            return;
        box->SunPo.b_x = ComboBox4->Anser_B;
        box->SunPo.b_y = ComboBox4->Anser_H;
    };
    QObject::connect(ComboBox4, &TComboBCalc::clicked, this, [this, storeScale] {
        storeScale();
        // A picked scale also drops the text correction that SpeedButton29 toggles; a key in the
        // box stores the pair and leaves the correction alone.
        Context().set2->MoziKaitenSeiri = false;
    });
    QObject::connect(ComboBox4, &TComboBCalc::keyDown, this,
                     [storeScale](int&, Qt::KeyboardModifiers) { storeScale(); });

    // Mouse-enter focuses the pair boxes as it does the angle box, without
    // selecting their text.
    for (TComboBCalc* b : {CombobBox1, ComboBox4})
        QObject::connect(b, &TComboBCalc::mouseEntered, this, [b] {
            // A box that already has the focus is left alone, so that passing over it with the
            // mouse does not disturb typing.
            if (b->isEnabled() && !b->hasFocus())
                b->setFocus();
        });
    // The keypad on a double click.
    for (TComboBCalc* b : {CombobBox1, ComboBox4})
        QObject::connect(b, &TComboBCalc::dblClicked, this, [this, b] {
            KeypadEntry(Popups(), *b, QCursor::pos(), false);
        });
    // The right click on the offset box swaps its pair; the placement takes
    // it at the next Enter.
    CombobBox1->installEventFilter(this);
    if (CombobBox1->lineEdit())
        CombobBox1->lineEdit()->installEventFilter(this);
}

QString TFrame10::HistoryKey() const { return QStringLiteral("fukusya_com"); }

// The offset box is left out, since Started brings it back to 0,0 at each opening.
QList<QComboBox*> TFrame10::HistoryBoxes() const { return {combobox2, ComboBox4}; }

// Sets the copy or move choice for everything that follows; other steps are ignored.
void TFrame10::RunStep(PanelStep step)
{
    if (step == PanelStep::CopyTicked)
        Checkcopy->setChecked(true);
    else if (step == PanelStep::CopyCleared)
        Checkcopy->setChecked(false);
}

// Tells how the panel was opened, not what the canvas is doing now: after a switch with
// SpeedButton31 the two can differ.
bool TFrame10::Copying() const { return Checkcopy->isChecked(); }

// Fits the strip to copying or moving and resets the element filter before the panel starts. The
// widget part also runs without a canvas; the settings part needs one.
void TFrame10::Prepare()
{
    Context().set2->MoziKaitenSeiri = false;
    const bool copy = Copying();
    // The parametric and cut-out tools share one place in the strip: moving shows the first,
    // copying the second.
    SpeedButton20->setVisible(!copy);
    SpeedButton3->setVisible(copy);
    ComboBox5->setVisible(copy);
    // The step orders name the tool that is visible, so that the wheel and Space cannot land on
    // the hidden one.
    const int changing = copy ? Kiritori : Paramet;
    const std::array<int, 4> order{Naka, Soto, changing, Takakukei};
    tools_.SetWheelOrder(order, 3);
    tools_.SetSpaceOrder(order);
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    RkoteiSun& sp = box->SunPo;
    sp.Pen_colsyu = false;
    CheckBox5->setChecked(false);
    sp.zuzure_x = 0;
    sp.zuzure_y = 0;
    TSyoukyoTyp& f = sp.SyoukyoTyp;
    // Everything is switched on, then two members are taken out again. SakMoziMei returns just
    // when MoziRetu3 holds more than blanks: "  " trims to an empty text and leaves it off.
    f.set();
    f.reset(SakNanameSen);
    f.reset(SakMoziMei);
    if (!Trim(sp.MoziRetu3).isEmpty())
        f.set(SakMoziMei);
}

// Brings boxes and canvas settings to the same starting values, loads the stored preferences, then
// presses the tool remembered for this command. Prepare has to come first, because it decides
// which tools are visible.
void TFrame10::Started()
{
    TcadBox* box = Context().canvas;
    // The offset box keeps its own list.
    CombobBox1->setCurrentIndex(0);
    CommitPair(CombobBox1, 0, 0);
    if (box) {
        RkoteiSun& sp = box->SunPo;
        // The clamp keeps a stored value inside the three entries: -1 would show entry 0 and 7
        // would show entry 2.
        ComboBox3->setCurrentIndex(std::clamp(sp.HeikoEncyoku, 0, 2));
        sp.b_x = 1;
        sp.b_y = 1;
        CommitPair(ComboBox4, 1, 1);
        sp.H_kakudo = 0;
        CommitValue(combobox2, 0);
        // The stored offset agrees with the "0,0" shown, so that any offset
        // typed first is taken.
        sp.Fm_x = 0;
        sp.Fm_y = 0;
        // Forgets the turn left by an earlier X-parallel pick; otherwise Took101 would add it to
        // the first angle picked now.
        Sen_Heikou_Kakudo_ = 0;
        ShowBackErase();
        sp.Bunkatu = Context().set2->Bunkatu;
        sp.BunPitch = Context().set2->BunPitch;
        sp.KakikomiLay = Context().set3->Copy_Layer;
        // Values other than 1 and 2 fall to SpeedButton25.
        writeTarget_.SetDown(sp.KakikomiLay == 1   ? SpeedButton23
                             : sp.KakikomiLay == 2 ? SpeedButton24
                                                   : SpeedButton25);
    }
    InstallHook();
    // Without this callback from the host the four hand-over buttons stay disabled.
    const auto& enabled = Context().host.actionEnabled;
    for (const auto& [button, action] : std::initializer_list<std::pair<QToolButton*, int>>{
             {SpeedButton33, 82}, {SpeedButton34, 83}, {SpeedButton35, 84}, {SpeedButton36, 88}})
        button->setEnabled(enabled && enabled(action));

    // The remembered tool; its mode is written first so that the tool's
    // cancel ends it.
    const bool copy = Copying();
    const int remembered = (*Context().kioku)[copy ? kCopyToolSlot : kMoveToolSlot];
    Sbuttontype mode = dtNo;
    int tool = -1;
    // The counterpart of the slot written by ToolClick. The value 1 means the cut-out when copying
    // and the parametric range when moving. An unknown value presses no tool, and SelectionMode
    // then falls back to Naka.
    switch (remembered) {
    case 0: mode = copy ? dtHaniCopy : dtHaniMove, tool = Naka; break;
    case 1: mode = copy ? dtHaniCopy : dtHaniMove, tool = copy ? Kiritori : Paramet; break;
    case 2: mode = dtHaniCopyGai, tool = Soto; break;
    case 3: mode = dtHanipg, tool = Takakukei; break;
    default: break;
    }
    if (tool >= 0) {
        if (box)
            box->FButonType = mode;
        tools_.Press(tool);
    }
    // Needed for the tools that do not turn the page themselves: ToolClick does so for Naka and
    // Soto alone.
    Button_Ichi(SelectPage);
    combobox2->setFocus();
}

// Keeps one row visible and records which one, since WheelOverBar relies on btn_ichi_. The strip
// is fitted last, when the visible row is known.
void TFrame10::Button_Ichi(int page)
{
    btn_ichi_ = page;
    SelectRow->setVisible(page == SelectPage);
    PlaceRow->setVisible(page == PlacePage);
    BaseRow->setVisible(page == BasePointPage);
    FitToStrip(*this);
}

// Starts a range tool: remembers it, cancels the running input, sets the canvas mode and adjusts
// the buttons that depend on the tool.
void TFrame10::ToolClick(int tool)
{
    TcadBox* box = Context().canvas;
    const bool copy = Copying();
    // The tool number is used directly as the index, so it has to be one of the five registered in
    // BuildSelectRow.
    const CopyToolRow& row = kCopyToolRows[static_cast<size_t>(tool)];
    RFrameKioku& kioku = *Context().kioku;
    // The parametric range is stored under the number of the cut-out. Used while moving, it writes
    // 1 into slot 14, and Started reads 1 there as parametric.
    const int slotValue = tool == Paramet ? Kiritori : tool;
    // A parametric range while copying is not remembered, as 1 in the copy slot would bring back
    // the cut-out.
    if (tool != Paramet || !copy)
        kioku[copy ? kCopyToolSlot : kMoveToolSlot] = static_cast<uint8_t>(slotValue);
    // Choosing the polygon here also presets the polygon in the range erase panel.
    if (tool == Takakukei)
        kioku[kEraseRangeSlot] = kPolygonEraseMode;
    if (box) {
        // On a selection handed over, the marks stay (but for the
        // parametric range, which marks end points of its own).
        if (!zokukara_copy_ || tool == Paramet)
            box->All_Esc(false);
        // Written after the cancel, which works with the mode still in force and may change it.
        box->FButonType = copy ? row.copyMode : row.moveMode;
        if (tool == Paramet)
            box->Msg(QStringLiteral("範囲選択してください"));
    }
    // The new range has to be taken before it can be confirmed; the parametric tool leaves the
    // button as it was.
    if (tool != Paramet)
        SpeedButton4->setEnabled(false);
    // With -1, as for the polygon, the button keeps the state that the previous tool gave it.
    if (row.bubun >= 0)
        SpeedButton14->setEnabled(row.bubun == 1);
    SpeedButton31->setEnabled(row.mc);
    if (tool == Takakukei)
        SpeedButton16->setEnabled(false);
    if (tool == Naka || tool == Soto)
        Button_Ichi(SelectPage);
}

// The range mode that fits the pressed tool, used to return to selecting. With no tool down
// Current is below zero, and the Naka row is used: dtHaniCopy or dtHaniMove.
Sbuttontype TFrame10::SelectionMode() const
{
    const int tool = tools_.Current();
    const CopyToolRow& row = kCopyToolRows[static_cast<size_t>(tool < 0 ? Naka : tool)];
    return Copying() ? row.copyMode : row.moveMode;
}

// Follows Copying, so it also undoes a temporary switch: a copy that was switched to dtIdoFree
// goes back to dtCopyFree here.
void TFrame10::FreeMode()
{
    if (TcadBox* box = Context().canvas)
        box->FButonType = Copying() ? dtCopyFree : dtIdoFree;
}

// Confirms the range and asks for the base point. Took110 calls it too, when the canvas ends the
// reading by itself.
void TFrame10::SpeedButton4Click()
{
    Button_Ichi(BasePointPage);
    FreeMode();
    SpeedButton16->setEnabled(false);
}

// Goes back from placing to a fresh selection. Besides its button, the drag menu notice and a
// successful SaveFigures use it.
void TFrame10::SpeedButton9Click()
{
    TcadBox* box = Context().canvas;
    Button_Ichi(SelectPage);
    if (box) {
        // The stored offset and the box are zeroed together, because OffsetCommit compares the two
        // to see whether something new was typed.
        box->SunPo.Fm_x = 0;
        box->SunPo.Fm_y = 0;
    }
    // Empties the whole list, so offsets from the previous placement are gone before 0,0 is
    // entered.
    CombobBox1->clear();
    CommitPair(CombobBox1, 0, 0);
    SpeedButton4->setEnabled(false);
    if (box) {
        // The range mode before the cancel, so that the cancel ends that
        // mode's pending input rather than the placement's; set again after
        // it, whatever the cancel's routines left.
        const Sbuttontype mode = SelectionMode();
        box->FButonType = mode;
        box->All_Esc(true);
        box->FButonType = mode;
    }
    SpeedButton8->setEnabled(false);
}

// Places the figure at the typed offset, but just once per new value. It runs at every release of
// Enter or an arrow key, so the comparison with the stored pair keeps a cursor movement in the
// text from placing again.
void TFrame10::OffsetCommit()
{
    TcadBox* box = Context().canvas;
    // Comes before the tests below, so Enter on an unchanged offset also makes repeating
    // available.
    if (Copying())
        SpeedButton8->setEnabled(true);
    if (!box)
        return;
    RkoteiSun& sp = box->SunPo;
    const double x = CombobBox1->Anser_B;
    const double y = CombobBox1->Anser_H;
    // With 10,0 stored, Enter on 10,0 ends here, while 10,5 goes on.
    if (std::fabs(x - sp.Fm_x) <= 1e-6 && std::fabs(y - sp.Fm_y) <= 1e-6)
        return;
    // Stored before the zero test: typing 0,0 after 10,0 places nothing, yet a later 10,0 counts
    // as new again.
    sp.Fm_x = x;
    sp.Fm_y = y;
    if (std::fabs(x) <= 1e-4 && std::fabs(y) <= 1e-4)
        return;
    CommitPair(CombobBox1, x, y);
    // A typed pair gives both distances, so the direction goes back to free before placing. It is
    // written directly as well, since the list sends no change when it already shows entry 0.
    sp.HeikoEncyoku = 0;
    ComboBox3->setCurrentIndex(0);
    CopyFree_suchi(*box);
}

void TFrame10::SpeedButton12Click()
{
    TcadBox* box = Context().canvas;
    if (box)
        AnglePlus90(*box, *combobox2);
}

void TFrame10::AngleStep(bool add)
{
    TcadBox* box = Context().canvas;
    if (box)
        AngleByStep(*box, *combobox2, add);
}

void TFrame10::AnglePick(bool parallel)
{
    // Both angle buttons start the same canvas command and get the same notice back; this flag
    // tells Took101 which of them asked.
    Sen_Heikou_Han_ = parallel;
    if (TcadBox* box = Context().canvas)
        box->dtcommand_Stock(dtkakudo);
}

void TFrame10::ScaleSignStep()
{
    TcadBox* box = Context().canvas;
    if (box)
        MirrorCycleStep(*box, *ComboBox4, count_);
}

void TFrame10::ScaleMenuPick(int tag)
{
    TcadBox* box = Context().canvas;
    if (box)
        ScalePresetPick(*box, *ComboBox4, count_, tag);
}

// Space steps the selection tools until the canvas is in a placing mode. There, plain Space goes
// through the directions and Shift+Space turns the figure to the next quarter angle.
void TFrame10::SpaceKey(Qt::KeyboardModifiers shift)
{
    TcadBox* box = Context().canvas;
    if (!box || !IsFreeCopyMode(box->FButonType)) {
        tools_.SpaceStep();
        return;
    }
    RkoteiSun& sp = box->SunPo;
    // The mask drops other modifier bits, such as the keypad's, and demands Shift alone:
    // Ctrl+Shift+Space changes the direction instead.
    if ((shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
        Qt::ShiftModifier) {
        const double next = NextQuarterAngle(sp.H_kakudo);
        // The canvas setting, the text and the box's own value are set together; if one were left
        // out, the next read of the box would bring back the old angle.
        sp.H_kakudo = next;
        combobox2->setEditText(FloatToStr(next));
        combobox2->Anser = next;
        if (QLineEdit* edit = combobox2->lineEdit())
            edit->selectAll();
        return;
    }
    // Wraps round: from Y, entry 2, (2 + 1) % 3 gives 0, which is free.
    const int next = (ComboBox3->currentIndex() + 1) % 3;
    ComboBox3->setCurrentIndex(next);
    sp.HeikoEncyoku = next;
}

void TFrame10::kiten_r_hen()
{
    TcadBox* box = Context().canvas;
    if (box)
        MirrorRotationPick(*this, Popups(), *box, *ComboBox4, *combobox2);
}

void TFrame10::ShowBackErase()
{
    // Values above 2 are shown as the last entry, since the list has three.
    if (const TcadBox* box = Context().canvas)
        ComboBox5->setCurrentIndex(std::min<int>(box->FSenUrakesi, 2));
}

// A cancel turns back-erase off unless the hatch is kept.
void TFrame10::CanvasCancelled() { ShowBackErase(); }

void TFrame10::AfterCanvasClick(int kind)
{
    // Click kinds other than 1 need nothing from this panel.
    if (kind == 1)
        kiten_r_hen();
}

// Moves the selected data to the write layer (true) or the write group (false) after a question.
// It needs a confirmed canvas and a chosen range.
void TFrame10::MoveToWrite(bool layer)
{
    TcadBox* box = Context().canvas;
    if (!box || !SpeedButton4->isEnabled())
        return;
    const QString question =
        layer ? QStringLiteral("選択されているデーターを、書込みレイヤに移動しますがよろしいですか？")
              : QStringLiteral("選択されているデーターを、書込みグループに移動しますがよろしいですか？");
    // An answer other than Yes, closing the box included, leaves the data and the settings
    // untouched.
    if (platform::MessageDlg(question, platform::MsgKind::Confirmation,
                             platform::MbYes | platform::MbCancel) != platform::MsgResult::Yes)
        return;
    RkoteiSun& sp = box->SunPo;
    // The four attribute numbers and the target are set before All_ZokuSeiHen, which is handed
    // just the canvas and the layer flag.
    sp.MozizokuHenNo = KeepAttribute;
    sp.SenColzokuHenNo = KeepAttribute;
    sp.SentypzokuHenNo = KeepAttribute;
    sp.TenColzokuHenNo = KeepAttribute;
    sp.KakikomiLay = layer ? 0 : 2;
    All_ZokuSeiHen(*box, layer);
    if (const auto& refresh = Context().host.refreshLayerBar)
        refresh();
    // Ends the selection after the change, so the same data is not moved again by a second press.
    box->All_Esc(false);
}

// Saves the selected figure to a file chosen by the user. Cancelling the chooser or a failed write
// keeps the selection, so the user can try again.
void TFrame10::SaveFigures()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const auto& save = box->services.copy().ZukeiHozonziko;
    // The saving service is optional; without it no file chooser opens.
    if (!save)
        return;
    FileChooserRequest request;
    request.save = true;
    request.title = QStringLiteral("Ry図形保存");
    request.filters = {QStringLiteral("図形ﾌｧｲﾙ(*.SK3) (*.sk3)")};
    request.defaultSuffix = QStringLiteral("sk3");
    const FileChooserAnswer answer = Popups().ChooseFile(this, request);
    if (!answer.chosen || answer.fileName.isEmpty())
        return;
    // A file that could not be written was told; the range stays as it was.
    if (!save(*box, answer.fileName, true))
        return;
    // The range is released first; then the panel returns to the selection page with a zero
    // offset.
    Hani_Esc(*box, false);
    SpeedButton9Click();
}

// ---- The canvas's notices ----

void TFrame10::Took100()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const RkoteiSun& sp = box->SunPo;
    // A step without an offset leaves nothing to repeat, so the box and the button stay as they
    // are.
    if (std::fabs(sp.Fm_x) <= 1e-5 && std::fabs(sp.Fm_y) <= 1e-5)
        return;
    SpeedButton8->setEnabled(true);
    CommitPair(CombobBox1, sp.Fm_x, sp.Fm_y);
}

// Receives a picked angle. After an X-parallel pick it becomes the turn that lays the line along
// X, and that turn is kept; after a plain pick it is added to the kept turn.
void TFrame10::Took101()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    RkoteiSun& sp = box->SunPo;
    if (Sen_Heikou_Han_) {
        // A line picked at 30 degrees gives 360 - 30 = 330, which is kept for the next plain pick.
        // The angle box is not changed.
        sp.H_kakudo = 360 - sp.H_kakudo;
        Sen_Heikou_Kakudo_ = sp.H_kakudo;
        return;
    }
    // The box gets the picked angle before the kept turn is added. With 330 kept and 45 picked it
    // shows 45, while the canvas gets 375, the same direction as 15.
    combobox2->setEditText(FloatToStr(sp.H_kakudo));
    combobox2->Atai_Set();
    sp.H_kakudo += Sen_Heikou_Kakudo_;
}

// The base point is known now, so placing starts with the offset text selected, ready to be typed
// over.
void TFrame10::Took105()
{
    Button_Ichi(PlacePage);
    SelectAndFocus(CombobBox1);
}

void TFrame10::Took106() { SpeedButton4->setEnabled(true); }

// The button is enabled before the confirmation runs, because the text buttons and MoveToWrite
// read its state as the sign of a range.
void TFrame10::Took110()
{
    SpeedButton4->setEnabled(true);
    SpeedButton4Click();
}

void TFrame10::Took111()
{
    Button_Ichi(BasePointPage);
    FreeMode();
}

// Goes straight to placing and passes over the base point page.
void TFrame10::Took112()
{
    Button_Ichi(PlacePage);
    FreeMode();
    SelectAndFocus(CombobBox1);
}

// Returns to selecting once the operation on the canvas is over; unlike SpeedButton9Click it
// leaves the offset alone.
void TFrame10::Took114()
{
    Button_Ichi(SelectPage);
    SpeedButton4->setEnabled(false);
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        // The mode of the tool that is down, as 再選択 sets it: a polygon
        // tool down goes on giving polygon ranges.
        box->FButonType = SelectionMode();
    }
}

// The direction was changed by dragging on the canvas, so the list follows the stored value.
void TFrame10::Took115()
{
    if (const TcadBox* box = Context().canvas)
        ComboBox3->setCurrentIndex(std::clamp(box->SunPo.HeikoEncyoku, 0, 2));
}

void TFrame10::Took119() { SpeedButton16->setEnabled(true); }

// Looks up the notice number and calls the routine in its row. Rows with a null pointer name
// notices for which this panel has no routine. The array size has to match the rows, as missing
// ones would be filled with zero entries.
bool TFrame10::onNotify(int n)
{
    static constexpr std::array<HookRow<TFrame10>, 13> hooks{{
        {canvas_notice::StepDone, &TFrame10::Took100},
        {canvas_notice::ValueTaken, &TFrame10::Took101},
        {104, nullptr},
        {canvas_notice::SourceTaken, &TFrame10::Took105},
        {canvas_notice::RangeChosen, &TFrame10::Took106},
        {canvas_notice::DoubleLineStarted, nullptr},
        {canvas_notice::ReadingFinished, &TFrame10::Took110},
        {canvas_notice::AreaConfirmed, &TFrame10::Took111},
        {canvas_notice::BoundaryCompleted, &TFrame10::Took112},
        {canvas_notice::MirrorOrChainDone, &TFrame10::Took114},
        {canvas_notice::DragMenuSwitch, &TFrame10::Took115},
        {canvas_notice::DragMenuReselect, &TFrame10::SpeedButton9Click},
        {canvas_notice::SwitchOrMemberOrPolygonStep, &TFrame10::Took119},
    }};
    return RunHookTable(*this, hooks, n);
}

// On the other two pages the wheel is reported as not handled, so a selection in use is not lost
// to a tool change.
bool TFrame10::WheelOverBar(int delta)
{
    // Only the selection page steps its tools.
    if (btn_ichi_ != SelectPage)
        return false;
    return CommandPanel::WheelOverBar(delta);
}

bool TFrame10::eventFilter(QObject* watched, QEvent* e)
{
    // The base class sees every event first, but its answer is not used; what is returned below
    // decides whether the event goes on.
    CommandPanel::eventFilter(watched, e);
    const QEvent::Type type = e->type();
    if (watched == SelectRow || watched == PlaceRow || watched == BaseRow) {
        // Moving the mouse onto the strip focuses the offset box, unless one of the three value
        // boxes already has the focus and may be in the middle of an entry.
        if (type == QEvent::Enter &&
            !AnyBoxHasFocus({CombobBox1, static_cast<QComboBox*>(combobox2), ComboBox4}) && CombobBox1->isEnabled())
            CombobBox1->setFocus();
        return false;
    }
    // Matches a box or its line edit; lists that are not editable have no line edit, hence the
    // null test.
    auto is = [watched](QComboBox* c) {
        return watched == c || (c->lineEdit() && watched == c->lineEdit());
    };
    // Returning true consumes the right click, so the line edit's own context menu does not open
    // over the action.
    if (type == QEvent::ContextMenu) {
        if (is(ComboBox4)) {
            ScaleSignStep();
            return true;
        }
        if (is(CombobBox1)) {
            SwapPairBox(*CombobBox1, nullptr);
            return true;
        }
        if (is(ComboBox3)) {
            // Setting the index is enough here: the change handler from Connect stores the
            // direction on the canvas.
            ComboBox3->setCurrentIndex((ComboBox3->currentIndex() + 1) % 3);
            return true;
        }
        if (is(ComboBox5)) {
            if (TcadBox* box = Context().canvas)
                Popups().EditOptions(this, *box, QCursor::pos());
            return true;
        }
    }
    if (type == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // ComboBox5 is a plain Qt list without the keyDown signal of the value boxes, so its Space
        // is caught here, before Qt would open the list with it.
        if (is(ComboBox5) && k->key() == Qt::Key_Space) {
            SpaceKey(k->modifiers());
            return true;
        }
        if ((is(ComboBox3) || is(ComboBox5)) && MovesToCanvas(k->key())) {
            FocusCanvas();
            return true;
        }
    }
    return false;
}

} // namespace ui
