/*
 * Runs a strip of seven modes that tidy, reorder, align, rotate or convert figures and texts on
 * the canvas. A mode button goes through `modes_` to EnterMode, which lays out that mode's row of
 * controls and, where the mode works on a selection, starts a range selection with a fitting
 * filter. Notification 106 then enables the row's run button, and the button or notification 111
 * calls the matching Exec method, which hands the canvas to a command function. Seiri_han in
 * `settings_` carries the chosen option number for several modes at once, so its meaning depends
 * on the mode. The canvas may be null, so methods fetch it when they need it and test it first.
 */
#include "ui/panels/tidy_panel.h"

#include "canvas/tcadbox.h"
#include "commands/line_edit/range_actions.h"
#include "commands/text/figure_tidy.h"
#include "commands/text/text_tidy_commands.h"
#include "kernel/format.h"
#include "kernel/numbers.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/mainwindow/file_common.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

constexpr int kTidySlot = 9; // the remembered mode
// The modes left to right: the wheel steps along them, Space round them.
constexpr std::array<int, 7> kModeOrder{TFrame26::Tidy,     TFrame26::Optimise,
                                        TFrame26::Spacing,  TFrame26::Rotation,
                                        TFrame26::Width,    TFrame26::Size,
                                        TFrame26::PointCircle};
// The rotation option that stands for no value.
constexpr int kReversedText = -1;
// The largest size a label text keeps (its fields are 16-bit).
constexpr int64_t kMaxTextSize = 65535;

// The controls of the rows, by their index in rowControls_.
enum RowControl {
    // The values count from 0 in the order in which BuildRows fills `rowControls_`, and ShowRowOf
    // names controls by them. A control added here must be put at the same place in that list, or
    // a row shows the wrong controls.
    RTidyExec, RLine, RPoint, RCircle, RText,
    ROptExec, RListOrder, RLayerOrder, RViewOrder,
    RSpaceExec, RSpaceSet,
    RRotExec, RPlus90, RPlus180, RMinus90, RAll0, RAll90, RReverse, RStyleFilter,
    RWidthExec, RZenHan, RHanZen, RYokoTate, RTateYoko, RBlanks, RValue, RFormula, RKitenLabel,
    RKiten,
    RSizeExec, RFreeToStyle, RStyleToFree, RFreeFont, RWHLabel, RWH, RAkiLabel, RAki, RFutoLabel,
    RFuto, RSyaLabel, RSya, RFontLabel, RFont,
    RPcExec, RCircleToPoint, RPointToCircle, RCircleToCircle, RCircleGrow, RRadiusLabel, RRadius,
    RHenpeiLabel, RHenpei,
    RowControlCount
};
// Catches a changed number of entries but not a changed order. The order has to be compared by
// hand with the list in BuildRows.
static_assert(RowControlCount == 52);

// The four filter functions share one signature, so that CancelAndSelect can take any of them as a
// plain function pointer and TidyOptionClick can keep them in a table.
void LinesFilter(TSyoukyoTyp& f) { SetLinesOnlyFilter(f); }

// The pens and line types of the lines, on circles.
void CirclesFilter(TSyoukyoTyp& f)
{
    // Starts from the lines filter to keep its pen and line type bits, then swaps the figure kind:
    // lines off, circles on.
    SetLinesOnlyFilter(f);
    f.reset(SakSen);
    f.set(SakEn);
}

void PointsFilter(TSyoukyoTyp& f)
{
    // Built from nothing, unlike the circles filter: every bit is cleared first, then the point
    // kind and the ten bits that SakLTen gives for 1 to 10 are set.
    f.reset();
    f.set(SakTen);
    for (int i = 1; i <= 10; ++i)
        f.set(static_cast<size_t>(SakLTen(i)));
}

void TextsFilter(TSyoukyoTyp& f) { SetTextsOnlyFilter(f); }

// Makes a button that stays down when pressed. That only one of a row is down at a time comes from
// the exclusive groups set up in BindOptions, not from here.
QToolButton* OptionButton(QWidget* parent, QStringView caption, QStringView hint = {})
{
    QToolButton* b = MakeToolButton(parent, caption, hint);
    b->setCheckable(true);
    b->adjustSize();
    return b;
}

QComboBox* NumberList(QWidget* parent, int last)
{
    // `last` is included, so 9 gives the ten entries 0 to 9. The index of an entry equals its
    // number, which lets BindOptions store the index directly and SizeOptionClick select by the
    // stored value.
    auto* box = new QComboBox(parent);
    for (int i = 0; i <= last; ++i)
        box->addItem(QString::number(i));
    box->setFixedWidth(44);
    return box;
}

// Sets the button of `id` down in its group; an id the group lacks changes
// nothing.
void SetOptionDown(QButtonGroup& group, int id)
{
    // setChecked does not raise the group's idClicked signal, so the click handlers do not run and
    // Seiri_han stays as it was. A caller that needs the handler's effect calls it itself, as
    // EnterMode does with TidyOptionClick.
    if (QAbstractButton* b = group.button(id))
        b->setChecked(true);
}

// A size out of what a label text keeps: refused. The boxes give numbers
// only, so a value refused here is out of range.
bool SizeInRange(double v, uint16_t& out)
{
    // The value is rounded first and the whole number is tested: 0 and 65535 pass, 70000 or a
    // negative number fails. On failure `out` is left untouched, so the cast below cannot wrap a
    // large size round to a small one.
    int64_t r = 0;
    if (!TryRound(v, r) || r < 0 || r > kMaxTextSize)
        return false;
    out = static_cast<uint16_t>(r);
    return true;
}

} // namespace

// `context` is moved into the base class, so `modes_` takes its memory from Context() and not from
// the emptied parameter. The build order matters: BuildRows places its strip by the width
// BuildModes gave to ScrollBox2, and the two Bind methods need the controls to exist.
TFrame26::TFrame26(PanelContext context, uint8_t entry, QWidget* parent)
    : CommandPanel(std::move(context), parent), entry_(entry), settings_(MoziSeiriSet),
      sizes_(RFirstData15),
      modes_(Context().kioku, kTidySlot)
{
    ScrollBox2 = new QWidget(this);
    ScrollBox1 = new QWidget(this);
    BuildModes();
    BuildRows();
    BindOptions();
    BindBoxes();
    for (QWidget* w : {ScrollBox1, ScrollBox2})
        w->installEventFilter(this);
}

void TFrame26::BuildModes()
{
    QWidget* k = ScrollBox2;
    SpeedButton1 = MakeAnyMouseButton(k, u"重複削除");
    Hint(SpeedButton1, u"重複データ削除・連結整理");
    SpeedButton2 = MakeToolButton(k, u"最適化", u"データの最適化（並び替え）");
    SpeedButton4 = MakeAnyMouseButton(k, u"間隔");
    Hint(SpeedButton4, u"文字の位置揃え・均等配置　（右クリックで設定）");
    SpeedButton9 = MakeToolButton(k, u"回転", u"文字の回転");
    SpeedButton14 = MakeToolButton(k, u"全半/文変", u"文字の全角半角・縦横変換、値変更");
    SpeedButton21 = MakeToolButton(k, u"任意ｻｲｽﾞ", u"任意サイズ文字と基本文字の変換");
    SpeedButton30 = MakeToolButton(k, u"・→○", u"点と円の変換");
    // Running left edge of the next button, with one pixel between neighbours: widths of 60 and 50
    // put the second button at 61 and the third at 112. The final value also gives the strip its
    // width.
    int x = 0;
    const std::pair<int, QToolButton*> modes[] = {
        {Tidy, SpeedButton1},   {Optimise, SpeedButton2}, {Spacing, SpeedButton4},
        {Rotation, SpeedButton9}, {Width, SpeedButton14}, {Size, SpeedButton21},
        {PointCircle, SpeedButton30}};
    for (const auto& [m, button] : modes) {
        // A structured binding cannot be captured by a lambda in C++17, hence the plain copy. It
        // is captured by value because the callback outlives this loop.
        const int mode = m;
        button->adjustSize();
        button->move(x, 2);
        x += button->width() + 1;
        modes_.Add(mode, button, [this, mode] { EnterMode(mode); });
    }
    ScrollBox2->setGeometry(0, 0, x + 2, StripHeight);
    modes_.SetSpaceOrder(kModeOrder);
    modes_.SetDown(Tidy);
    // A right release on "間隔" enters the spacing and opens its settings.
    SpeedButton4->onRelease = [this](Qt::MouseButton b, QPoint) {
        if (b != Qt::RightButton)
            return;
        modes_.Press(Spacing);
        PositionClick();
    };
}

void TFrame26::BuildRows()
{
    QWidget* p = ScrollBox1;
    SpeedButton3 = MakeStripButton(p, u"実行", u"重複データを削除し連結する");
    SpeedButton35 = OptionButton(p, u"線");
    SpeedButton36 = OptionButton(p, u"点");
    SpeedButton37 = OptionButton(p, u"円");
    SpeedButton38 = OptionButton(p, u"文字");
    SpeedButton8 = MakeStripButton(p, u"実行", u"データを並び替える");
    SpeedButton41 = OptionButton(p, u"要素順");
    SpeedButton42 = OptionButton(p, u"表示順");
    SpeedButton44 = OptionButton(p, u"表示範囲");
    SpeedButton6 = MakeStripButton(p, u"実行", u"選択した文字を揃える");
    SpeedButton7 = MakeStripButton(p, u"設定", u"位置揃え・均等配置の設定");
    SpeedButton10 = MakeStripButton(p, u"実行", u"選択した文字を回転する");
    SpeedButton11 = OptionButton(p, u"  +90°");
    SpeedButton12 = OptionButton(p, u"  +180°");
    SpeedButton13 = OptionButton(p, u"  -90°");
    SpeedButton25 = OptionButton(p, u"　All 0°");
    SpeedButton26 = OptionButton(p, u"　All 90°");
    SpeedButton18 = OptionButton(p, u"逆文字");
    SpeedButton40 = MakeStripButton(p, u"個別設定", u"文字Ｎoの詳細設定");
    SpeedButton15 = MakeStripButton(p, u"実行", u"選択した文字を変換する");
    SpeedButton16 = OptionButton(p, u"全→半");
    SpeedButton17 = OptionButton(p, u"半→全");
    SpeedButton19 = OptionButton(p, u"横→縦");
    SpeedButton20 = OptionButton(p, u"縦→横");
    SpeedButton39 = OptionButton(p, u"空白削除");
    SpeedButton28 = MakeAnyMouseButton(p, u"値変更");
    SpeedButton28->setCheckable(true);
    Hint(SpeedButton28, u"数値の変換・文字の入替　（右クリックで計算式選択）");
    SpeedButton28->adjustSize();
    SpeedButton29 = MakeStripButton(p, u"▼", u"計算式選択");
    LabelKiten = MakeStripLabel(p, u"基準点");
    ComboBox4 = new QComboBox(p);
    SetItems(ComboBox4, {u"左", u"中", u"右"});
    ComboBox4->setFixedWidth(48);
    SpeedButton22 = MakeStripButton(p, u"実行", u"選択した文字を変換する");
    SpeedButton23 = OptionButton(p, u"任意→基本");
    SpeedButton24 = OptionButton(p, u"基本→任意");
    SpeedButton27 = OptionButton(p, u"任意フォント変");
    LabelWH = MakeStripLabel(p, u"WXH");
    ComboBCalc1 = new TComboBCalc(p);
    ComboBCalc1->setFixedWidth(80);
    Hint(ComboBCalc1, u"文字幅,文字高さ (0.1mm)　0は基本文字の値");
    LabelAki = MakeStripLabel(p, u"空");
    ComboCalc1 = new TComboCalc(p);
    ComboCalc1->setFixedWidth(56);
    Hint(ComboCalc1, u"文字間隔 (0.1mm)　0は基本文字の値");
    LabelFuto = MakeStripLabel(p, u"太");
    ComboBox1 = NumberList(p, 9);
    LabelSya = MakeStripLabel(p, u"斜");
    ComboBox2 = NumberList(p, 1);
    LabelFont = MakeStripLabel(p, u"ﾌｫﾝﾄ");
    ComboBox3 = NumberList(p, 5);
    SpeedButton31 = MakeStripButton(p, u"実行", u"点と円を変換する");
    SpeedButton33 = OptionButton(p, u"○→・");
    SpeedButton32 = OptionButton(p, u"・→○");
    SpeedButton34 = OptionButton(p, u"○→○");
    SpeedButton43 = OptionButton(p, u"○→🔴");
    LabelR = MakeStripLabel(p, u"半径");
    ComboCalc2 = new TComboCalc(p);
    ComboCalc2->setFixedWidth(64);
    Hint(ComboCalc2, u"半径 (mm)　0は0.2");
    LabelHenpei = MakeStripLabel(p, u"扁平率");
    ComboCalc3 = new TComboCalc(p);
    ComboCalc3->setFixedWidth(56);
    Hint(ComboCalc3, u"扁平率　0は変更なし");
    // The order is that of RowControl, since ShowRowOf finds controls by index. For example
    // RSpaceExec is 9 and the tenth entry here is SpeedButton6.
    rowControls_ = {SpeedButton3,  SpeedButton35, SpeedButton36, SpeedButton37, SpeedButton38,
                    SpeedButton8,  SpeedButton41, SpeedButton42, SpeedButton44, SpeedButton6,
                    SpeedButton7,  SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton13,
                    SpeedButton25, SpeedButton26, SpeedButton18, SpeedButton40, SpeedButton15,
                    SpeedButton16, SpeedButton17, SpeedButton19, SpeedButton20, SpeedButton39,
                    SpeedButton28, SpeedButton29, LabelKiten,    ComboBox4,     SpeedButton22,
                    SpeedButton23, SpeedButton24, SpeedButton27, LabelWH,       ComboBCalc1,
                    LabelAki,      ComboCalc1,    LabelFuto,     ComboBox1,     LabelSya,
                    ComboBox2,     LabelFont,     ComboBox3,     SpeedButton31, SpeedButton33,
                    SpeedButton32, SpeedButton34, SpeedButton43, LabelR,        ComboCalc2,
                    LabelHenpei,   ComboCalc3};
    // These five run buttons wait for a selection: onNotify enables the current mode's one on 106,
    // and the Exec methods disable it again after a run. The run buttons of the tidy and the
    // optimise rows stay enabled.
    for (QToolButton* b : {SpeedButton6, SpeedButton10, SpeedButton15, SpeedButton22,
                           SpeedButton31})
        b->setEnabled(false);
    // The width of 0 is provisional: ShowRowOf sets the real one from the controls it lays out.
    // Six pixels separate the two strips.
    ScrollBox1->setGeometry(ScrollBox2->width() + 6, 0, 0, StripHeight);
    ShowRowOf(Tidy);
}

void TFrame26::BindOptions()
{
    auto group = [](QButtonGroup& g, std::initializer_list<std::pair<QToolButton*, int>> buttons) {
        g.setExclusive(true);
        for (const auto& [b, id] : buttons)
            g.addButton(b, id);
    };
    // The ids are the option numbers kept in Seiri_han, not positions in the row: the line button
    // comes first but has id 1, and points have 0. TidyOptionClick indexes its filter table by the
    // same ids.
    group(tidyOptions_, {{SpeedButton35, 1}, {SpeedButton36, 0}, {SpeedButton37, 2},
                         {SpeedButton38, 3}});
    group(optimiseOptions_, {{SpeedButton41, 0}, {SpeedButton42, 1}, {SpeedButton44, 2}});
    group(rotationOptions_, {{SpeedButton11, 0}, {SpeedButton12, 1}, {SpeedButton13, 2},
                             {SpeedButton25, 3}, {SpeedButton26, 4}, {SpeedButton18, kReversedText}});
    group(widthOptions_, {{SpeedButton16, 0}, {SpeedButton17, 1}, {SpeedButton19, 2},
                          {SpeedButton20, 3}, {SpeedButton28, 4}, {SpeedButton39, 5}});
    group(sizeOptions_, {{SpeedButton23, 0}, {SpeedButton24, 1}, {SpeedButton27, 2}});
    // Id 0 is the one option that starts from points. CirclesWanted depends on this, so
    // renumbering the group would select the wrong kind of figure.
    group(pointCircleOptions_, {{SpeedButton32, 0}, {SpeedButton33, 1}, {SpeedButton34, 2},
                                {SpeedButton43, 3}});
    // The state of a new panel.
    SpeedButton35->setChecked(true);
    // One button of every group is put down, because an exclusive group begins with none down and
    // checkedId() would give -1.
    SpeedButton41->setChecked(true);
    SpeedButton12->setChecked(true);
    SpeedButton16->setChecked(true);
    SpeedButton24->setChecked(true);
    SpeedButton33->setChecked(true);

    connect(&tidyOptions_, &QButtonGroup::idClicked, this, [this](int id) { TidyOptionClick(id); });
    connect(&rotationOptions_, &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton* b) { RotationOptionClick(b); });
    connect(&widthOptions_, &QButtonGroup::idClicked, this,
            [this](int id) { settings_.Seiri_han = static_cast<uint8_t>(id); });
    connect(&sizeOptions_, &QButtonGroup::idClicked, this, [this](int id) { SizeOptionClick(id); });
    connect(&pointCircleOptions_, &QButtonGroup::idClicked, this,
            [this](int id) { PointCircleOptionClick(id); });

    auto on = [this](QToolButton* b, void (TFrame26::*f)()) {
        connect(b, &QToolButton::clicked, this, [this, f] { (this->*f)(); });
    };
    on(SpeedButton3, &TFrame26::TidyExec);
    on(SpeedButton8, &TFrame26::OptimiseExec);
    on(SpeedButton6, &TFrame26::SpacingExec);
    on(SpeedButton10, &TFrame26::RotationExec);
    on(SpeedButton15, &TFrame26::WidthExec);
    on(SpeedButton22, &TFrame26::SizeExec);
    on(SpeedButton31, &TFrame26::PointCircleExec);
    on(SpeedButton7, &TFrame26::PositionClick);
    on(SpeedButton29, &TFrame26::FormulaClick);
    connect(SpeedButton40, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = Context().canvas)
            Popups().TextStyleFilter(this, *box, QCursor::pos());
    });
    SpeedButton28->onRelease = [this](Qt::MouseButton b, QPoint) { ValueChangeRightRelease(b); };
    // A picked base point takes effect in `formula_` for the next value change, and is also
    // written to the formula file when the host allows settings to be written. The focus then goes
    // back to the canvas.
    connect(ComboBox4, &QComboBox::activated, this, [this](int i) {
        formula_.mkiten = i;
        if (Context().host.SettingsWritable())
            WriteValueFormulaBasePoint(ValueFormulaFile(), i);
        FocusCanvas();
    });
    // `activated` comes from a pick by the user and not from setCurrentIndex. SizeOptionClick can
    // therefore blank a list with -1 without that -1 being stored as a size.
    connect(ComboBox1, &QComboBox::activated, this,
            [this](int i) { sizes_.kfutosa = static_cast<uint8_t>(i); });
    connect(ComboBox2, &QComboBox::activated, this,
            [this](int i) { sizes_.kitalic = static_cast<uint8_t>(i); });
    connect(ComboBox3, &QComboBox::activated, this,
            [this](int i) { sizes_.Kfont = static_cast<uint8_t>(i); });
}

void TFrame26::BindBoxes()
{
    // One space reaction is shared by the size, spacing and radius boxes: it steps to the next
    // mode in the order given to SetSpaceOrder.
    auto space = [this] { modes_.SpaceStep(); };
    PairBoxReactions wh;
    wh.store = [this](double w, double h) { StoreSize(w, h); };
    wh.space = space;
    wh.arrowsToCanvas = true;
    BindPairBox(*this, *ComboBCalc1, std::move(wh), nullptr);
    // The spacing is stored at every key release, but a value out of range
    // is told only where it is committed (Enter or a pick from the list):
    // typing on towards a valid value is not interrupted.
    connect(ComboCalc1, &TComboCalc::keyUp, this,
            [this](int& key, Qt::KeyboardModifiers) { spacingTyped_ = !IsEnterKey(key); });
    // Qt calls slots in the order they were connected. Connecting the flag ahead of BindSingleBox
    // lets `spacingTyped_` be settled before a reaction hooked to the same signal reads it in
    // StoreSpacing.
    connect(ComboCalc1, &TComboCalc::clicked, this, [this] { spacingTyped_ = false; });
    SingleBoxReactions aki;
    aki.store = [this](double v) { StoreSpacing(v); };
    aki.space = space;
    BindSingleBox(*this, *ComboCalc1, std::move(aki), nullptr);
    SingleBoxReactions r;
    // The canvas is looked up at each call and not captured, so a missing canvas simply drops the
    // value. The radius and the flattening live in the canvas's SunPo, while the text sizes live
    // in `sizes_`.
    r.store = [this](double v) {
        if (TcadBox* box = Context().canvas)
            box->SunPo.tentoen_r = v;
    };
    r.space = space;
    BindSingleBox(*this, *ComboCalc2, std::move(r), nullptr);
    SingleBoxReactions henpei;
    henpei.store = [this](double v) {
        if (TcadBox* box = Context().canvas)
            box->SunPo.tentoen_henpei = v;
    };
    BindSingleBox(*this, *ComboCalc3, std::move(henpei), nullptr);
}

QString TFrame26::HistoryKey() const { return QStringLiteral("seiri_com"); }

QList<QComboBox*> TFrame26::HistoryBoxes() const { return {ComboBCalc1, ComboCalc1, ComboCalc2}; }

// Fills the boxes from the stored values before a mode is entered, then chooses the mode: `entry_`
// 1 opens the rotation, 2 the value change, and other values the mode remembered in `kioku`. The
// lines filter set at first is provisional, as entering a mode that selects figures sets its own.
void TFrame26::Started()
{
    TcadBox* box = Context().canvas;
    if (box) {
        box->FButonType = dtHani;
        LinesFilter(box->SunPo.SyoukyoTyp);
    }
    InstallHook();
    CommitPair(ComboBCalc1, sizes_.Kmoziw, sizes_.kmozih);
    ComboCalc1->setEditText(QString::number(sizes_.kmoziaki));
    ComboCalc1->Atai_Set();
    if (box) {
        CommitValue(ComboCalc2, box->SunPo.tentoen_r);
        CommitValue(ComboCalc3, box->SunPo.tentoen_henpei);
    }
    if (entry_ == 1) {
        PressRotationOption(settings_.Seiri_han <= 4 ? settings_.Seiri_han : 1);
        modes_.Press(Rotation);
        // The run button is enabled at once without waiting for 106. This comes after the mode
        // press, whose SelectTextsUnlessKept leaves a selection alone when KeepsSelection() says
        // so.
        SpeedButton10->setEnabled(true);
    } else if (entry_ == 2) {
        modes_.Press(Width);
        SpeedButton28->setChecked(true);
        // Stored by hand because setChecked triggers no click handler. 4 is the id of the value
        // change in `widthOptions_`.
        settings_.Seiri_han = 4;
        SpeedButton15->setEnabled(true);
    } else {
        // A remembered number above PointCircle falls back to Tidy.
        const int remembered = (*Context().kioku)[kTidySlot];
        const int mode = remembered <= PointCircle ? remembered : Tidy;
        // Read before the mode is pressed, since EnterMode may overwrite Seiri_han.
        const uint8_t option = settings_.Seiri_han;
        // This option goes down before the mode is pressed, because EnterMode takes the point and
        // circle option from the button. With a stored 0 pressed first, points are selected;
        // pressed afterwards, the default button 1 would already have replaced the 0 and selected
        // circles.
        if (mode == PointCircle)
            PressPointCircleOption(option <= 3 ? option : 0);
        modes_.Press(mode);
        if (mode == Rotation)
            PressRotationOption(option <= 4 ? option : 1);
        else if (mode == Width)
            PressWidthOption(option <= 5 ? option : 1);
    }
    ComboCalc2->setFocus();
    formula_ = ReadValueFormula(ValueFormulaFile());
    ComboBox4->setCurrentIndex(formula_.mkiten >= 0 && formula_.mkiten <= 2 ? formula_.mkiten : -1);
}

void TFrame26::PressMode(int mode) { modes_.Press(mode); }

void TFrame26::ShowRowOf(int mode)
{
    // Holds RowControl indexes in display order, which need not follow the enum: the width row
    // begins with the style filter button that it shares with the rotation row.
    std::vector<int> controls;
    switch (mode) {
    case Tidy: controls = {RTidyExec, RLine, RPoint, RCircle, RText}; break;
    case Optimise: controls = {ROptExec, RListOrder, RLayerOrder, RViewOrder}; break;
    case Spacing: controls = {RSpaceExec, RSpaceSet}; break;
    case Rotation:
        controls = {RRotExec, RPlus90, RPlus180, RMinus90, RAll0, RAll90, RReverse, RStyleFilter};
        break;
    case Width:
        controls = {RStyleFilter, RWidthExec, RZenHan, RHanZen, RYokoTate, RTateYoko,
                    RBlanks,      RValue,     RFormula, RKitenLabel, RKiten};
        break;
    case Size: {
        controls = {RSizeExec, RFreeToStyle, RStyleToFree, RFreeFont};
        // The boxes of the size option down: none to take the sizes away,
        // all five to set them, the three lists to change the font only.
        const int option = sizeOptions_.checkedId();
        if (option == 1)
            controls.insert(controls.end(), {RWHLabel, RWH, RAkiLabel, RAki});
        if (option == 1 || option == 2)
            controls.insert(controls.end(),
                            {RFutoLabel, RFuto, RSyaLabel, RSya, RFontLabel, RFont});
        break;
    }
    case PointCircle:
        controls = {RPcExec,         RCircleToPoint, RPointToCircle, RCircleToCircle,
                    RCircleGrow,     RRadiusLabel,   RRadius,        RHenpeiLabel,
                    RHenpei};
        break;
    default: break;
    }
    const int width = LayRow(rowControls_, controls);
    // The panel is as wide as the row it shows: the tool bar scrolls only
    // what does not fit.
    ScrollBox1->resize(width, StripHeight);
    resize(ScrollBox1->geometry().right() + 1, height());
}

// Ends the running command, then sets the range selection and the filter, in that order, so that
// these settings are the ones that stand after All_Esc. Without a canvas nothing happens.
void TFrame26::CancelAndSelect(void (*filter)(TSyoukyoTyp&))
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtHani;
    filter(box->SunPo.SyoukyoTyp);
}

// Differs from CancelAndSelect in that All_Esc is skipped when KeepsSelection() is true. The range
// selection and the texts filter are set in both cases.
void TFrame26::SelectTextsUnlessKept()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    if (!KeepsSelection())
        box->All_Esc(false);
    box->FButonType = dtHani;
    TextsFilter(box->SunPo.SyoukyoTyp);
}

// Called through `modes_` when a mode is pressed. Since Seiri_han is shared, the number found here
// may come from another mode, so each use checks its range. Coming from blank removal with 5, for
// instance, Tidy takes it as lines and stores 1, while Size keeps the button that is down and
// stores that button's id.
void TFrame26::EnterMode(int mode)
{
    ShowRowOf(mode);
    const uint8_t option = settings_.Seiri_han;
    switch (mode) {
    case Tidy: {
        // 0 points, 2 circles, 3 texts; any other value lines.
        const int id = option == 0 || option == 2 || option == 3 ? option : 1;
        SetOptionDown(tidyOptions_, id);
        TidyOptionClick(id);
        break;
    }
    case Optimise:
        // Reordering works without a selection, so the canvas is put to dtNo and not to a range
        // selection.
        if (TcadBox* box = Context().canvas) {
            box->All_Esc(false);
            box->FButonType = dtNo;
        }
        break;
    case Spacing: CancelAndSelect(TextsFilter); break;
    case Rotation:
        if (option <= 4)
            PressRotationOption(option);
        SelectTextsUnlessKept();
        break;
    case Width:
        if (option <= 5)
            PressWidthOption(option);
        SelectTextsUnlessKept();
        break;
    case Size:
        if (option <= 2)
            PressSizeOption(option);
        CancelAndSelect(TextsFilter);
        // Run directly because putting the button down raises no click. It stores the option,
        // fills the lists and lays the row out again, which decides whether the size box is in the
        // strip for the focus test that follows.
        SizeOptionClick(sizeOptions_.checkedId());
        if (InStrip(ComboBCalc1) && ComboBCalc1->isEnabled())
            ComboBCalc1->setFocus();
        break;
    case PointCircle:
        // The button is the source here and Seiri_han follows it, the reverse of the other modes.
        // max() keeps a checkedId() of -1, no button down, from being stored as 255.
        settings_.Seiri_han = static_cast<uint8_t>(std::max(0, pointCircleOptions_.checkedId()));
        CancelAndSelect(CirclesWanted() ? CirclesFilter : PointsFilter);
        SelectAndFocus(ComboCalc2);
        break;
    default: break;
    }
}

void TFrame26::PressRotationOption(int value) { SetOptionDown(rotationOptions_, value); }
void TFrame26::PressWidthOption(int value) { SetOptionDown(widthOptions_, value); }
void TFrame26::PressSizeOption(int value) { SetOptionDown(sizeOptions_, value); }
void TFrame26::PressPointCircleOption(int value) { SetOptionDown(pointCircleOptions_, value); }

// Id 0 turns points into circles and so needs points selected; the other options start from
// circles.
bool TFrame26::CirclesWanted() const { return pointCircleOptions_.checkedId() != 0; }

void TFrame26::TidyOptionClick(int value)
{
    // The order follows the ids of `tidyOptions_`: 0 points, 1 lines, 2 circles, 3 texts. The
    // clamp keeps the index inside the table.
    static constexpr void (*kFilters[])(TSyoukyoTyp&) = {PointsFilter, LinesFilter, CirclesFilter,
                                                         TextsFilter};
    CancelAndSelect(kFilters[std::clamp(value, 0, 3)]);
    settings_.Seiri_han = static_cast<uint8_t>(value);
}

void TFrame26::RotationOptionClick(QAbstractButton* b)
{
    const int value = rotationOptions_.id(b);
    if (value != kReversedText)
        settings_.Seiri_han = static_cast<uint8_t>(value);
    SelectTextsUnlessKept();
}

void TFrame26::SizeOptionClick(int value)
{
    if (value == 1) {
        // A stored number that the list lacks leaves it blank: a thickness of 12 gives -1. The
        // stored number itself stays until the user picks another.
        ComboBox1->setCurrentIndex(sizes_.kfutosa <= 9 ? sizes_.kfutosa : -1);
        ComboBox2->setCurrentIndex(sizes_.kitalic <= 1 ? sizes_.kitalic : -1);
        ComboBox3->setCurrentIndex(sizes_.Kfont <= 5 ? sizes_.Kfont : -1);
    }
    if (value >= 0 && value <= 2)
        settings_.Seiri_han = static_cast<uint8_t>(value);
    // The option decides which boxes the row shows, so the row is laid out again, but not while
    // another mode's row is up.
    if (modes_.Current() == Size)
        ShowRowOf(Size);
}

// Both the filter and any selection are renewed, since the new option may work on the other kind
// of figure.
void TFrame26::PointCircleOptionClick(int value)
{
    settings_.Seiri_han = static_cast<uint8_t>(value);
    CancelAndSelect(CirclesWanted() ? CirclesFilter : PointsFilter);
}

QToolButton* TFrame26::ExecButton() const
{
    switch (modes_.Current()) {
    case Tidy: return SpeedButton3;
    case Optimise: return SpeedButton8;
    case Spacing: return SpeedButton6;
    case Rotation: return SpeedButton10;
    case Width: return SpeedButton15;
    case Size: return SpeedButton22;
    case PointCircle: return SpeedButton31;
    default: return nullptr;
    }
}

void TFrame26::RunExec()
{
    switch (modes_.Current()) {
    case Tidy: TidyExec(); break;
    case Optimise: OptimiseExec(); break;
    case Spacing: SpacingExec(); break;
    case Rotation: RotationExec(); break;
    case Width: WidthExec(); break;
    case Size: SizeExec(); break;
    case PointCircle: PointCircleExec(); break;
    default: break;
    }
}

void TFrame26::ShowOccupancy() const
{
    // Figures went or came: the layer bar shows what the layers hold now.
    if (const auto& refresh = Context().host.refreshLayerBar)
        refresh();
}

void TFrame26::TidyExec()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // The text tidy compares the strings themselves: the text list is not
    // compacted first, which would take away the undo of the operation
    // before when no text goes.
    switch (tidyOptions_.checkedId()) {
    case 1: SenSeiriRenketu(*box); break;
    case 0: TenSeiriRenketu(*box); break;
    case 2: EnSeiriRenketu(*box); break;
    case 3: MoziSeiriRenketu(*box); break;
    default: break;
    }
    ShowOccupancy();
}

void TFrame26::OptimiseExec()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    switch (optimiseOptions_.checkedId()) {
    case 0: SenSaitekika(*box); break;
    case 1: box->Data_sort(false); break;
    case 2: box->Data_sort(true); break;
    default: break;
    }
}

void TFrame26::SpacingExec()
{
    // After the run the button is disabled and a new selection begins, so the next run waits for
    // another 106. The width, size and point conversions end the same way.
    if (TcadBox* box = Context().canvas)
        MoziSeiretuKei(*box);
    ShowOccupancy();
    SpeedButton6->setEnabled(false);
    CancelAndSelect(TextsFilter);
}

void TFrame26::RotationExec()
{
    TcadBox* box = Context().canvas;
    if (box) {
        // Reversing is a kind of HankZenSeiri, 10, and not a rotation, so it is told by its
        // button. The other options go to MoziKaitenSeiri.
        if (SpeedButton18->isChecked())
            HankZenSeiri(*box, 10, 0, 0, QString(), 0, 0);
        else
            MoziKaitenSeiri(*box);
    }
    ShowOccupancy();
    SpeedButton10->setEnabled(false);
    // The filter is not set again: the one for texts from SelectTextsUnlessKept is relied on for
    // the next selection.
    if (box) {
        box->All_Esc(false);
        box->FButonType = dtHani;
    }
}

void TFrame26::WidthExec()
{
    // The kinds of the conversion by the option down.
    static constexpr uint8_t kKinds[] = {0, 1, 2, 3, 7, 8};
    // Used as an index into the kinds, hence the range test before the call: value change, option
    // 4, becomes 7 and blank removal, 5, becomes 8. The gap from 4 to 6 belongs to SizeExec. The
    // formula fields are passed with every kind.
    const int option = widthOptions_.checkedId();
    TcadBox* box = Context().canvas;
    if (box && option >= 0 && option <= 5)
        HankZenSeiri(*box, kKinds[option], formula_.ketano, formula_.kiritype, formula_.keisansiki,
                     formula_.mkiten, formula_.Mozi_han);
    ShowOccupancy();
    CancelAndSelect(TextsFilter);
    SpeedButton15->setEnabled(false);
}

void TFrame26::SizeExec()
{
    // Options 0, 1 and 2 become the kinds 4, 5 and 6 of HankZenSeiri, which lie between the kinds
    // 3 and 7 used by WidthExec.
    const int option = sizeOptions_.checkedId();
    if (TcadBox* box = Context().canvas; box && option >= 0 && option <= 2)
        HankZenSeiri(*box, static_cast<uint8_t>(4 + option), 0, 0, QString(), 0, 0);
    ShowOccupancy();
    SpeedButton22->setEnabled(false);
    CancelAndSelect(TextsFilter);
}

void TFrame26::PointCircleExec()
{
    // The conversion is chosen by Seiri_han, not by the button. EnterMode and
    // PointCircleOptionClick keep the two equal, and a new way of pressing an option has to do so
    // too.
    if (TcadBox* box = Context().canvas)
        tentoen_hen(*box, settings_.Seiri_han);
    ShowOccupancy();
    SpeedButton31->setEnabled(false);
    CancelAndSelect(CirclesWanted() ? CirclesFilter : PointsFilter);
}

void TFrame26::StoreSize(double w, double h)
{
    // Both sizes are checked into temporaries before either is stored, so a pair is taken whole or
    // not at all: 30 with 70000 leaves the old width and height in place.
    uint16_t sw = 0, sh = 0;
    if (SizeInRange(w, sw) && SizeInRange(h, sh)) {
        sizes_.Kmoziw = sw;
        sizes_.kmozih = sh;
        return;
    }
    // The box keeps the refused text for correction; it holds the kept
    // sizes again, so that no later key tells the user a second time.
    ComboBCalc1->Anser_B = sizes_.Kmoziw;
    ComboBCalc1->Anser_H = sizes_.kmozih;
    platform::MessageDlg(OutOfRangeMessage(ComboBCalc1->currentText()), platform::MsgKind::Error,
                         platform::MbOK);
    FocusBoxForCorrection(*ComboBCalc1);
}

void TFrame26::StoreSpacing(double v)
{
    uint16_t s = 0;
    if (SizeInRange(v, s)) {
        sizes_.kmoziaki = s;
        return;
    }
    // While typing, a value out of range is passed over silently and the last good one stays.
    // Typing 70000 stores 7, 70, 700 and 7000 on the way and skips the last; Enter then shows the
    // message and puts 7000 back into Anser.
    if (spacingTyped_)
        return;
    ComboCalc1->Anser = sizes_.kmoziaki;
    platform::MessageDlg(OutOfRangeMessage(ComboCalc1->currentText()), platform::MsgKind::Error,
                         platform::MbOK);
    FocusBoxForCorrection(*ComboCalc1);
}

void TFrame26::PositionClick() { Popups().TextPosition(this, settings_); }

void TFrame26::FormulaClick()
{
    SpeedButton28->setChecked(true);
    settings_.Seiri_han = 4;
    // The dialog works on a copy, so its edits reach `formula_` only when it returns true.
    // Otherwise just the expression is cleared, and the base point and the other fields stay.
    ValueFormula chosen = formula_;
    if (Popups().ValueFormulaChoice(this, chosen, Context().host.SettingsWritable()))
        formula_ = chosen;
    else
        formula_.keisansiki.clear();
    ComboBox4->setCurrentIndex(formula_.mkiten >= 0 && formula_.mkiten <= 2 ? formula_.mkiten : -1);
}

void TFrame26::ValueChangeRightRelease(Qt::MouseButton button)
{
    // The right button selects "値変更" and opens its formula.
    if (button == Qt::RightButton)
        FormulaClick();
}

// Returns true for the two numbers it handles and false for the rest. Number 106 enables the run
// button of the current mode; SpeedButton8 is left out, as it is never disabled.
bool TFrame26::onNotify(int n)
{
    if (n == 106) {
        if (QToolButton* exec = ExecButton(); exec && exec != SpeedButton8)
            exec->setEnabled(true);
        return true;
    }
    if (n == 111) {
        RunExec();
        return true;
    }
    return false;
}

// Returns true on every path. A positive delta goes one mode to the left, any other one to the
// right: from Spacing, 120 enters Optimise and -120 enters Rotation. On the last mode a step to
// the right presses that same mode again.
bool TFrame26::WheelOverBar(int delta)
{
    const auto at = std::find(kModeOrder.begin(), kModeOrder.end(), modes_.Current());
    if (at == kModeOrder.end())
        return true;
    auto i = at - kModeOrder.begin();
    if (delta > 0) {
        // Forward on the first mode selects nothing.
        if (i == 0)
            return true;
        --i;
    } else if (i + 1 < static_cast<long>(kModeOrder.size())) {
        ++i;
    }
    modes_.Press(kModeOrder[static_cast<size_t>(i)]);
    return true;
}

bool TFrame26::eventFilter(QObject* watched, QEvent* e)
{
    // The result of the base class is dropped and false returned, so the strips still receive
    // their events. Entering a strip with the mouse focuses the radius box unless one of the
    // listed boxes has the focus, which keeps typing there from being cut off.
    CommandPanel::eventFilter(watched, e);
    if ((watched == ScrollBox1 || watched == ScrollBox2) && e->type() == QEvent::Enter &&
        !AnyBoxHasFocus({ComboCalc1, ComboCalc2, ComboBCalc1}))
        ComboCalc2->setFocus();
    return false;
}

} // namespace ui
