/*
 * Runs the strip of the dimension commands: a row of mode buttons and, beside it, a row of options
 * that changes with the mode. A pressed mode reaches EnterMode through modes_; EnterMode lays out
 * the option group and writes the command code and the SunPo values the canvas works from. Option
 * handlers store their values in the shared dimension settings, and some also copy them to the
 * canvas for the command in hand. Notices from the canvas return through onNotify, which hands
 * them to the Took methods. The mode strip must be built before the option strip, which is placed
 * from its width, and Started presses the remembered mode only after it has filled the controls.
 */
#include "ui/panels/dimension_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/dimension/chain_dimension_commands.h"
#include "commands/dimension/linear_dimension_command.h"
#include "kernel/format.h"
#include "model/command_settings.h"
#include "model/dimension_settings.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/text_style_items.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/picked_angle.h"
#include "ui/panels/value_box_reactions.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace ui {

namespace {

// modes_ is constructed with this slot and Started reads the same one back, so the two uses must
// stay together.
constexpr int kDimensionSlot = 3; // the remembered mode
// The order the wheel steps through (away from the user backwards).
constexpr std::array<int, 10> kDimWheelOrder{
    TFrame14::Angle,      TFrame14::ArcLength, TFrame14::Diameter, TFrame14::Radius,
    TFrame14::Value,      TFrame14::Parallel,  TFrame14::Vertical, TFrame14::AngleGiven,
    TFrame14::ValueChange, TFrame14::Batch};
// The least turn of the wheel that steps a mode.
constexpr int kDimWheelThreshold = 3;
// Chain sub-types of the dimension modes.
constexpr uint8_t kDimArcDots = 0, kDimArcArrows = 1, kDimAngleDots = 2, kDimAngleArrows = 3,
                  kDimDiameter = 4, kDimRadius = 5;
// The member kind of the batch signs' placement.
constexpr uint8_t kDimBatchSignMember = 113;
// The basic settings and the continuous grid signs of the main window.
constexpr int kDimBasicSettingsAction = 5;
constexpr int kDimGridSignsAction = 87;

// The number is left-aligned in four columns, so 7 and 12 are both followed by W= at the same
// offset.
const QString kDimStyleFormat = QStringLiteral("%-4dW=%1.1f  H=%1.1f  間隔=%1.1f mm");

// The controls of the option groups, by their index in rowControls_.
enum DimRowControl {
    // The order must match the initializer of rowControls_ in BuildOptions, since ShowGroup passes
    // these values to LayRow as indexes. DRAngle is 10, for instance, and entry 10 there is
    // ComboCalc1. A name inserted in one list only would shift all the entries after it.
    DRSet7, DRSet12, DRComma, DRDecimal, DRRuisun, DRHikinobi, DRHeiko, DREncyoku, DRNoPick,
    DRAngleLabel, DRAngle, DRNoLabel, DRNoList, DRSp1Label, DRSp1, DRSp2Label, DRSp2, DRTrial,
    DRJiNoLabel, DRJiNoList, DRAtaiSen, DRBatchOk, DRTarget, DRFlip, DRClear, DRGrid,
    DimRowCount
};
// Catches a name added or removed, but not two names swapped; the order has to be compared with
// rowControls_ by hand.
static_assert(DimRowCount == 26);

// Being checkable, the button passes its new state to the clicked handlers in BindOptions.
// setChecked does not emit clicked, so Started and SettingsClick can show stored values without
// writing them back.
QToolButton* DimToggle(QWidget* parent, QStringView caption, QStringView hint)
{
    QToolButton* b = MakeFormButton(parent, caption, hint);
    b->setCheckable(true);
    return b;
}

// The closed box stays narrow to save room in the strip, while the opened list is wide enough for
// a longer style line.
QComboBox* DimStyleList(QWidget* parent)
{
    auto* b = new QComboBox(parent);
    b->setFixedWidth(64);
    b->view()->setMinimumWidth(200);
    return b;
}

// Reads the current settings, lets the callback alter its fields and writes the whole record back.
// Reading afresh at each call keeps the fields that other controls or the settings dialog have
// changed since.
template <class F>
void ChangeSunpoSettei(F change)
{
    RSunpoSettei s = model::SunpoSettei();
    change(s);
    model::SetSunpoSettei(s);
}

} // namespace

// No mode is entered here; that waits for Started. The event filters come last because Label2 and
// Label3 exist only once BuildOptions has run.
TFrame14::TFrame14(PanelContext context, QWidget* parent)
    : CommandPanel(std::move(context), parent), modes_(Context().kioku, kDimensionSlot)
{
    ScrollBox2 = new QWidget(this);
    ScrollBox1 = new QWidget(this);
    BuildModes();
    BuildOptions();
    BindOptions();
    BindBoxes();
    // Plain widgets and labels have no clicked signal, so their mouse events are taken in
    // eventFilter.
    for (QWidget* w : {ScrollBox1, ScrollBox2})
        w->installEventFilter(this);
    for (QLabel* l : {Label2, Label3})
        l->installEventFilter(this);
}

// The child widgets are deleted by the base destructors, after modes_ and the other members are
// gone, so this body is the last place to silence them. findChildren searches all levels and so
// includes the views inside the combo boxes.
TFrame14::~TFrame14()
{
    // A list that closes while the panel goes would call back into a panel
    // that is no longer one.
    for (QWidget* w : findChildren<QWidget*>())
        w->blockSignals(true);
}

void TFrame14::BuildModes()
{
    QWidget* k = ScrollBox2;
    SpeedButton1 = MakeFormButton(k, u"平行", u"|平行寸法");
    SpeedButton2 = MakeFormButton(k, u"鉛直", u"|鉛直寸法");
    SpeedButton4 = MakeFormButton(k, u"角指定", u"|角度指定寸法");
    SpeedButton5 = MakeFormButton(
        k, u"値",
        u"|寸法値　線分を左クリックすれば線分の長さ　2点間を右クリックすれば2点間の寸法値となる。");
    SpeedButton13 = MakeFormButton(k, u"角度", u"|角度寸法");
    SpeedButton6 = MakeFormButton(k, u"円周", u"|円周寸法");
    SpeedButton14 = MakeFormButton(k, u"φ", u"|直径寸法");
    SpeedButton15 = MakeFormButton(k, u"R", u"|半径寸法");
    SpeedButton16 = MakeFormButton(
        k, u"値変更",
        u"|寸法の値変更　[寸法値を指定した後　寸法線左クリック　または　線端点1点目右クリック、2点目右クリック]");
    SpeedButton21 = MakeFormButton(k, u"一括", {});
    SpeedButton9 = MakeFormButton(k, u"Back", {});
    SpeedButton10 = MakeFormButton(k, u"確定", {});
    SpeedButton11 = MakeFormButton(k, u"back", {});
    // "Back" has no action.
    SpeedButton9->setEnabled(false);

    // This is the order from left to right on the strip. The wheel follows kDimWheelOrder instead,
    // so a new mode needs an entry in both.
    const std::pair<int, QToolButton*> modes[] = {
        {Parallel, SpeedButton1}, {Vertical, SpeedButton2},     {AngleGiven, SpeedButton4},
        {Value, SpeedButton5},    {Angle, SpeedButton13},       {ArcLength, SpeedButton6},
        {Diameter, SpeedButton14}, {Radius, SpeedButton15},     {ValueChange, SpeedButton16},
        {Batch, SpeedButton21}};
    // Tight to their captions, as the option buttons: the strip fits a
    // window 1280 pixels wide.
    FitButtonsToCaptions({SpeedButton1, SpeedButton2, SpeedButton4, SpeedButton5, SpeedButton13,
                          SpeedButton6, SpeedButton14, SpeedButton15, SpeedButton16, SpeedButton21,
                          SpeedButton9, SpeedButton10, SpeedButton11});
    // Fitting has to come before this, because each button is placed from the width of the one
    // before: after a 30 pixel button at 0 the next stands at 31.
    int x = 0;
    for (const auto& [m, button] : modes) {
        // A plain copy, since a lambda cannot capture a structured binding before C++20.
        const int mode = m;
        button->move(x, 2);
        x += button->width() + 1;
        modes_.Add(mode, button, [this, mode] { EnterMode(mode); });
    }
    // Together with the pixel left after the last mode this makes a gap of five, which sets the
    // three command buttons apart.
    x += 4;
    for (QToolButton* b : {SpeedButton9, SpeedButton10, SpeedButton11}) {
        b->move(x, 2);
        x += b->width() + 1;
    }
    ScrollBox2->setGeometry(0, 0, x + 2, StripHeight);
}

// Creates the controls of all the option groups at once; ShowGroup later picks those of the mode.
// The settings button exists twice, SpeedButton7 for the linear group and SpeedButton12 for the
// value groups, and both open the same dialog.
void TFrame14::BuildOptions()
{
    QWidget* p = ScrollBox1;
    SpeedButton7 = MakeFormButton(p, u"設定", u"|寸法設定");
    SpeedButton12 = MakeFormButton(p, u"設定", u"|寸法設定");
    SpeedButton19 = DimToggle(p, u",", u"カンマ表示/非表示");
    SpeedButton20 = DimToggle(p, u".0", u"小数点以下表示/非表示");
    SpeedButton17 = DimToggle(p, u"累寸", u"|累計寸法");
    SpeedButton18 = DimToggle(p, u"引伸", u"|引出し線先端を測定点まで作図");
    SpeedButton3 = MakeFormButton(p, u"平行取得", u"|線指示->平行角度取得　（右ｸﾘｯｸ反転角度）");
    SpeedButton8 = MakeFormButton(p, u"鉛直取得", u"|線指示->鉛直角度取得　（右ｸﾘｯｸ反転角度）");
    SpeedButton27 = MakeFormButton(p, u"No取得", u"|キャンバス上の文字からNO取得する。");
    Label1 = MakeStripLabel(p, u"角度");
    ComboCalc1 = MakeValueBox(p, {u"15", u"30", u"45", u"60", u"0", u"90", u"-30", u"-45", u"-60", u"-90"},
                          64, u"|寸法線角（度）  //0.3(三寸勾配)  30度20分10秒は、30@@20@10と入力");
    ComboCalc1->FMainasu = true;
    Label2 = MakeStripLabel(p, u"No");
    PanelHint(Label2, u"|文字サイズ変更");
    ComboBox3 = DimStyleList(p);
    Label4 = MakeStripLabel(p, u"間隔①");
    const std::initializer_list<const char16_t*> spacings = {
        u"0", u"4", u"4.5", u"5", u"5.5", u"6", u"6.5", u"7", u"7.5", u"14", u"21", u"28"};
    ComboCalc3 = MakeValueBox(p, spacings, 56,
                          u"引き出し間隔寸法①（図寸） - 開始点左ｸﾘｯｸ、終了点右ｸﾘｯｸの時①の間隔になる　ただし終了点付近に読取り点が有ればその点が優先");
    Label5 = MakeStripLabel(p, u"②");
    ComboCalc2 = MakeValueBox(p, spacings, 56,
                          u"引き出し間隔寸法②（図寸） - 開始点右ｸﾘｯｸ、終了点右ｸﾘｯｸの時②の間隔になる　ただし終了点付近に読取り点が有ればその点が優先");
    CheckBox1 = new QCheckBox(QStringLiteral("仮寸法"), p);
    PanelHint(CheckBox1, u"|寸法結果を確認したい場合にチェックェックします。データーは保存しません。");
    CheckBox1->adjustSize();
    Label3 = MakeStripLabel(p, u"字NO");
    PanelHint(Label3, u"|文字サイズ変更");
    ComboBox1 = DimStyleList(p);
    ComboBox2 = new QComboBox(p);
    SetItems(ComboBox2, {u"値のみ", u"値、寸法線"});
    ComboBox2->adjustSize();
    SpeedButton22 = MakeFormButton(p, u"確定", {});
    SpeedButton23 = MakeFormButton(p, u"対象線指定", {});
    SpeedButton24 = MakeFormButton(p, u"文字反転", {});
    SpeedButton25 = MakeFormButton(p, u"ｸﾘｱ", {});
    SpeedButton26 = MakeFormButton(p, u"通り符号", u"|連続通り符号に移行する");
    // A click on the strip's empty part gives the focus to this button,
    // out of the way.
    Button1 = new QPushButton(QStringLiteral("Button1"), p);
    Button1->setFlat(true);
    Button1->setFocusPolicy(Qt::StrongFocus);
    Button1->setGeometry(0, ParkedTop, 1, 1);

    FitButtonsToCaptions({SpeedButton7, SpeedButton12, SpeedButton19, SpeedButton20, SpeedButton17,
                          SpeedButton18, SpeedButton3, SpeedButton8, SpeedButton27, SpeedButton22,
                          SpeedButton23, SpeedButton24, SpeedButton25, SpeedButton26});

    // Listed in the order of DimRowControl, not in the order of creation above.
    rowControls_ = {SpeedButton7,  SpeedButton12, SpeedButton19, SpeedButton20, SpeedButton17,
                    SpeedButton18, SpeedButton3,  SpeedButton8,  SpeedButton27, Label1,
                    ComboCalc1,    Label2,        ComboBox3,     Label4,        ComboCalc3,
                    Label5,        ComboCalc2,    CheckBox1,     Label3,        ComboBox1,
                    ComboBox2,     SpeedButton22, SpeedButton23, SpeedButton24, SpeedButton25,
                    SpeedButton26};
    // The width of zero is provisional: ShowGroup at the end of this method sets the real one from
    // the laid-out row.
    ScrollBox1->setGeometry(ScrollBox2->width() + 6, 0, 0, StripHeight);

    const PanelHost& host = Context().host;
    // "文字反転" has no command of its own.
    SpeedButton22->setEnabled(false);
    SpeedButton24->setEnabled(false);
    // The host's callbacks may be empty, and calling an empty std::function throws, so each is
    // tested first. Without the callback the button stays disabled.
    SpeedButton26->setEnabled(host.actionEnabled && host.actionEnabled(kDimGridSignsAction));
    const bool basic = host.actionEnabled && host.actionEnabled(kDimBasicSettingsAction);
    Label2->setEnabled(basic);
    Label3->setEnabled(basic);
    // Needs rowControls_ filled and both strips placed, as it computes the panel's width from
    // them.
    ShowGroup(Group::Linear);
}

// The canvas pointer is captured by value and may be null, so the handlers that use it directly
// test it first.
void TFrame14::BindOptions()
{
    TcadBox* box = Context().canvas;
    const PanelHost& host = Context().host;
    // Qt drops signal arguments a slot does not take, so the same helper serves handlers with and
    // without the checked state.
    auto click = [this](QAbstractButton* b, auto f) { connect(b, &QAbstractButton::clicked, this, f); };
    click(SpeedButton7, [this] { SettingsClick(); });
    click(SpeedButton12, [this] { SettingsClick(); });
    click(SpeedButton19, [](bool down) { ChangeSunpoSettei([down](RSunpoSettei& s) { s.Kanma = down; }); });
    click(SpeedButton20,
          [](bool down) { ChangeSunpoSettei([down](RSunpoSettei& s) { s.SyosuTen = down; }); });
    click(SpeedButton17,
          [](bool down) { ChangeSunpoSettei([down](RSunpoSettei& s) { s.RuisunHan = down; }); });
    click(SpeedButton18,
          [](bool down) { ChangeSunpoSettei([down](RSunpoSettei& s) { s.HikinobiHan = down; }); });
    click(SpeedButton3, [this] { StartAnglePickOf(true); });
    click(SpeedButton8, [this] { StartAnglePickOf(false); });
    click(SpeedButton27, [this] { PickStyle(); });
    // Unlike clicked, toggled also fires when the code sets the check box. Started, LaterResize
    // and EnterMode set it from SunPo.damy itself, so the write then changes nothing.
    connect(CheckBox1, &QCheckBox::toggled, this, [box](bool on) {
        if (box)
            box->SunPo.damy = on;
    });
    // activated comes from the user's choice and not from setCurrentIndex, so ShowStyle can move
    // both lists without entering TakeStyle again. Only this list also asks for the pending
    // dimension to be restyled.
    connect(ComboBox3, &QComboBox::activated, this, [this](int i) {
        TakeStyle(i, true);
        FocusCanvas();
    });
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) {
        TakeStyle(i, false);
        FocusCanvas();
    });
    // An index of -1 would become 255 in the cast; the lower bound turns it into 0.
    connect(ComboBox2, &QComboBox::activated, this, [](int i) {
        ChangeSunpoSettei([i](RSunpoSettei& s) { s.AtaiSen = static_cast<uint8_t>(std::max(0, i)); });
    });
    click(SpeedButton10, [box] {
        if (box)
            RenSunpo_Zikou(*box, true);
    });
    click(SpeedButton11, [box] {
        if (box)
            RenSunpo_Back(*box);
    });
    click(SpeedButton22, [this] { BatchConfirm(); });
    click(SpeedButton23, [this, box] {
        if (box)
            Popups().PenTypeFilter(this, *box, QCursor::pos());
    });
    // There is no clearing code of its own: pressing Batch leads to EnterMode, which calls All_Esc
    // and then sets the batch command.
    click(SpeedButton25, [this] { PressMode(Batch); });
    click(SpeedButton26, [run = host.runAction] {
        if (run)
            run(kDimGridSignsAction);
    });
}

void TFrame14::BindBoxes()
{
    TcadBox* box = Context().canvas;
    // The angle box: a pick takes the angle for the angle-given dimension
    // and selects it; a key release only takes it.
    SingleBoxReactions angle;
    angle.store = [this](double v) { StoreAngle(v); };
    angle.space = [this] { SpaceSwitchesDirection(); };
    // Reverses the sign, so 30 becomes -30, starting from the canvas's angle when there is a
    // canvas and from the box otherwise. The new angle is shown, stored and then marked as
    // angle-given. SetDown is used because pressing the mode would go through EnterMode and its
    // All_Esc.
    angle.rightClick = [this, box] {
        const double a = box ? -box->SunPo.H_kakudo : -ComboCalc1->Anser;
        CommitValue(ComboCalc1, a);
        StoreAngle(a);
        modes_.SetDown(AngleGiven);
        SelectAndFocus(ComboCalc1);
    };
    BindSingleBox(*this, *ComboCalc1, std::move(angle), nullptr);
    // An angle picked from the list is the angle-given dimension's. The box
    // also counts as clicked when the focus comes or goes (the mouse coming
    // onto it, a dialog opening over it): that takes its angle, which the
    // direction down already shows, and leaves the buttons alone. A pick is
    // told by the list closing just before.
    connect(ComboCalc1, &TComboCalc::closedUp, this, [this] {
        // The flag lasts until the event loop next runs its timers. A list closed without a choice
        // therefore does not leave it set for a later change of focus.
        anglePicked_ = true;
        QTimer::singleShot(0, this, [this] { anglePicked_ = false; });
    });
    connect(ComboCalc1, &QComboBox::activated, this, [this] {
        if (LaidOut() && anglePicked_)
            modes_.SetDown(AngleGiven);
        anglePicked_ = false;
    });

    // The numbers cross over: ComboCalc2 is the box labelled ② and goes with senkankaku and
    // Su_kankaku, while ComboCalc3, labelled ①, goes with senkankaku1 and Su_kankaku1. Each value
    // is written twice, to the settings that Started reads next time and to the canvas for the
    // command in hand.
    SingleBoxReactions spacing2;
    spacing2.store = [box](double v) {
        ChangeSunpoSettei([v](RSunpoSettei& s) { s.senkankaku = v; });
        if (box)
            box->SunPo.Su_kankaku = v;
    };
    spacing2.space = [this] { SpaceSwitchesDirection(); };
    spacing2.rightClick = [] {}; // no edit menu
    BindSingleBox(*this, *ComboCalc2, std::move(spacing2), nullptr);

    SingleBoxReactions spacing1;
    spacing1.store = [box](double v) {
        ChangeSunpoSettei([v](RSunpoSettei& s) { s.senkankaku1 = v; });
        if (box)
            box->SunPo.Su_kankaku1 = v;
    };
    // Space with the parallel dimension takes a line's angle; with the
    // vertical it goes back to the parallel.
    spacing1.space = [this] {
        if (modes_.Current() == Parallel)
            SpeedButton3->click();
        else if (modes_.Current() == Vertical)
            PressMode(Parallel);
    };
    spacing1.rightClick = [] {};
    BindSingleBox(*this, *ComboCalc3, std::move(spacing1), nullptr);
}

QString TFrame14::HistoryKey() const { return QStringLiteral("sunpo_com"); }

QList<QComboBox*> TFrame14::HistoryBoxes() const { return {ComboCalc1, ComboCalc2, ComboCalc3}; }

// The focus is set before the canvas test, so it happens without a canvas too. The text, pen and
// point numbers are then copied from the settings to the canvas; TakeStyle updates the text number
// when the user changes it.
void TFrame14::Prepare()
{
    ComboCalc1->setFocus();
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    SetLineToolFilter(box->SunPo.SyoukyoTyp);
    const RSunpoSettei s = model::SunpoSettei();
    box->SunPo.Spo_strNo = s.strNo;
    box->SunPo.Spo_SenNo = s.PenNo;
    box->SunPo.Spo_TenNo = s.TenNo;
}

// Works from one snapshot of the settings and fills the controls before any mode is entered. The
// angle set here is provisional, because EnterMode replaces it for the three linear modes.
void TFrame14::Started()
{
    TcadBox* box = Context().canvas;
    const RSunpoSettei s = model::SunpoSettei();
    // 4-5.
    if (ComboCalc1->count() > 0)
        ComboCalc1->setEditText(ComboCalc1->itemText(0));
    // Has to run after the text is set and before Anser is passed to the canvas below.
    ComboCalc1->Atai_Set();
    ShowValue(ComboCalc2, s.senkankaku);
    ShowValue(ComboCalc3, s.senkankaku1);
    if (box) {
        box->SunPo.H_kakudo = ComboCalc1->Anser;
        box->SunPo.Su_kankaku = s.senkankaku;
        box->SunPo.Su_kankaku1 = s.senkankaku1;
        box->SunPo.Ebunkatu_Typ = 0;
        CheckBox1->setChecked(box->SunPo.damy);
    }
    // 6.
    SpeedButton17->setChecked(s.RuisunHan);
    SpeedButton18->setChecked(s.HikinobiHan);
    // The list has two entries, so 0 and 1 select one and a larger stored value leaves the box
    // without a choice.
    ComboBox2->setCurrentIndex(s.AtaiSen <= 1 ? s.AtaiSen : -1);
    // 7.
    InstallHook();
    // Without a canvas there are no styles to list; both lists stay empty and ShowStyle then
    // selects nothing.
    const QStringList styles =
        box ? TextStyleItems(box->FMyMoziRetu, kListedStyles, kDimStyleFormat) : QStringList();
    for (QComboBox* list : {ComboBox3, ComboBox1}) {
        list->clear();
        list->addItems(styles);
    }
    // Styles count from 1 and list entries from 0: style 3 is entry 2, and style 0 gives -1, no
    // entry. This must follow the filling of the lists, since ShowStyle checks against their count
    // and QComboBox selects its first entry by itself when items are added to an empty box.
    ShowStyle(s.strNo - 1);
    SpeedButton19->setChecked(s.Kanma != 0);
    SpeedButton20->setChecked(s.SyosuTen != 0);
    // 8.
    const uint8_t remembered = Context().kioku ? (*Context().kioku)[kDimensionSlot] : 0;
    // A remembered value above Batch falls back to Parallel. This comes last because EnterMode
    // overwrites the angle and shows the trial switch, both of which were given first values
    // above.
    PressMode(remembered <= Batch ? int(remembered) : int(Parallel));
}

// Brings the trial check box back in line with the canvas, which may have had the flag cleared by
// a mode since.
void TFrame14::LaterResize()
{
    if (TcadBox* box = Context().canvas)
        CheckBox1->setChecked(box->SunPo.damy);
}

// Moves both lists together, so the choice is the same whichever group is on show. Checking the
// count of ComboBox3 serves for both, as Started fills them with the same entries.
void TFrame14::ShowStyle(int index)
{
    // A style the lists do not offer shows no entry.
    const int i = index >= 0 && index < ComboBox3->count() ? index : -1;
    ComboBox3->setCurrentIndex(i);
    ComboBox1->setCurrentIndex(i);
}

// Takes a list index and stores the style number one higher: entry 2 becomes style 3. A negative
// index changes nothing. The canvas gets the new number before SunpoMoziHenko is called, and that
// call is made only when the caller asks for it.
void TFrame14::TakeStyle(int index, bool restylePending)
{
    if (index < 0)
        return;
    const auto style = static_cast<uint8_t>(index + 1);
    ChangeSunpoSettei([style](RSunpoSettei& s) { s.strNo = style; });
    ShowStyle(index);
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->SunPo.Spo_strNo = style;
    if (restylePending)
        SunpoMoziHenko(*box);
}

// Lays out the controls of the group, then fits the strip and the whole panel to the width that
// LayRow returns. The order of each list is the order handed to LayRow.
void TFrame14::ShowGroup(Group g)
{
    std::vector<int> controls;
    switch (g) {
    case Group::Linear:
        controls = {DRSet7,  DRComma,   DRDecimal, DRRuisun,   DRHikinobi, DRHeiko,  DREncyoku,
                    DRNoPick, DRAngleLabel, DRAngle, DRNoLabel, DRNoList,  DRSp1Label, DRSp1,
                    DRSp2Label, DRSp2, DRTrial};
        break;
    case Group::Value:
    case Group::ValueWithLine:
        controls = {DRSet12, DRComma, DRDecimal, DRNoPick, DRJiNoLabel, DRJiNoList};
        if (g == Group::ValueWithLine)
            controls.push_back(DRAtaiSen);
        break;
    case Group::Batch: controls = {DRBatchOk, DRTarget, DRFlip, DRClear, DRGrid}; break;
    }
    ScrollBox1->resize(LayRow(rowControls_, controls), StripHeight);
    // QRect::right() is the last pixel inside, one less than left plus width. A strip at 700 with
    // a width of 500 has its right at 1199, so the panel becomes 1200 wide.
    resize(ScrollBox1->geometry().right() + 1, height());
}

void TFrame14::PressMode(int mode) { modes_.Press(mode); }

// Selects the text as well, so that typing replaces the shown angle.
void TFrame14::ShowAngle(double a)
{
    CommitValue(ComboCalc1, a);
    if (QLineEdit* edit = ComboCalc1->lineEdit())
        edit->selectAll();
}

// SiteiKakudo is the angle EnterMode loads for the angle-given mode, so storing it here makes an
// entered angle come back when that mode is next pressed. The setting is written even without a
// canvas.
void TFrame14::StoreAngle(double a)
{
    if (TcadBox* box = Context().canvas)
        box->SunPo.H_kakudo = a;
    ChangeSunpoSettei([a](RSunpoSettei& s) { s.SiteiKakudo = a; });
}

// The option group is switched first and so follows the mode even without a canvas. With one,
// All_Esc comes before the new command is set, and the chain modes also choose their sub-type from
// the end mark in the settings.
void TFrame14::EnterMode(int mode)
{
    switch (mode) {
    case Parallel:
    case Vertical:
    case AngleGiven: ShowGroup(Group::Linear); break;
    // Value is the mode that gets ComboBox2 as well; the chain modes and ValueChange fall to the
    // default and get Group::Value without it.
    case Value: ShowGroup(Group::ValueWithLine); break;
    case Batch: ShowGroup(Group::Batch); break;
    default: ShowGroup(Group::Value); break;
    }
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    const uint8_t arrows = model::SunpoSettei().Tanbustori;
    // set1 is dereferenced untested, so a context that has a canvas must also supply set1.
    RKomandSet1& set1 = *Context().set1;
    switch (mode) {
    case Parallel:
    case Vertical:
    case AngleGiven: {
        box->FButonType = dtsunposen;
        // Parallel gives 0 and Vertical 90, whatever was stored; with a stored SiteiKakudo of 30
        // the angle-given mode gives 30. The fixed angles go straight to the canvas here, not
        // through StoreAngle.
        const double a = mode == Parallel ? 0 : mode == Vertical ? 90 : model::SunpoSettei().SiteiKakudo;
        box->SunPo.H_kakudo = a;
        ShowAngle(a);
        // The trial switch shows what the canvas holds (the chain modes
        // clear it).
        CheckBox1->setChecked(box->SunPo.damy);
        break;
    }
    case Value: box->FButonType = dtSunpochi; break;
    case Angle:
        box->SunPo.damy = false;
        set1.RenSunpoKinou = arrows != 0 ? kDimAngleArrows : kDimAngleDots;
        box->FButonType = dtRenSunpokaku;
        break;
    case ArcLength:
        box->SunPo.damy = false;
        set1.RenSunpoKinou = arrows != 0 ? kDimArcArrows : kDimArcDots;
        box->FButonType = dtRenSunpo;
        break;
    case Diameter:
        // Diameter and Radius share one command code, so this sub-type is what tells them apart;
        // it is set before the command.
        set1.RenSunpoKinou = kDimDiameter;
        box->FButonType = dtRenSunpoKei;
        break;
    case Radius:
        set1.RenSunpoKinou = kDimRadius;
        box->FButonType = dtRenSunpoKei;
        break;
    case ValueChange:
        box->FButonType = dtSunpochiHen;
        ComboCalc1->setFocus();
        break;
    case Batch:
        box->FButonType = dtiikatufugo;
        box->SunPo.damy = false;
        break;
    default: break;
    }
}

void TFrame14::SettingsClick()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    Popups().DimensionSettings(this, *box, Context().host.SettingsWritable(), false);
    // Parallel and Vertical get their fixed angle again directly, without All_Esc. AngleGiven and
    // Value are left as they are, and a negative value means that no mode is down.
    const int mode = modes_.Current();
    if (mode == Parallel || mode == Vertical) {
        const double a = mode == Parallel ? 0 : 90;
        box->SunPo.H_kakudo = a;
        CommitValue(ComboCalc1, a);
    } else if (mode != AngleGiven && mode != Value && mode >= 0) {
        // The chain's sub-type follows a changed end mark.
        PressMode(mode);
    }
    // Read only now, so that the toggles and the style lists show what the dialog left in the
    // settings.
    const RSunpoSettei s = model::SunpoSettei();
    SpeedButton19->setChecked(s.Kanma != 0);
    SpeedButton20->setChecked(s.SyosuTen != 0);
    ShowStyle(s.strNo - 1);
}

// Switches between the parallel and the vertical dimension; in the other modes it does nothing.
void TFrame14::SpaceSwitchesDirection()
{
    if (modes_.Current() == Parallel)
        PressMode(Vertical);
    else if (modes_.Current() == Vertical)
        PressMode(Parallel);
}

// Hei_Encyoku keeps which of the two buttons was used until the ValueTaken notice reaches Took101,
// where it decides how the picked angle is taken.
void TFrame14::StartAnglePickOf(bool parallel)
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    Hei_Encyoku = parallel;
    box->dtcommand_Stock(dtkakudo);
}

void TFrame14::PickStyle()
{
    if (TcadBox* box = Context().canvas)
        box->dtcommand_Stock(dtMoziyomu2);
}

// Sets the member kind before the command that places the signs, then disables the button until
// another AreaConfirmed notice enables it through Took111.
void TFrame14::BatchConfirm()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->SunPo.Buzaityp = kDimBatchSignMember;
    box->FButonType = dtBuzaikotei;
    SpeedButton22->setEnabled(false);
}

// Turns smaller than the threshold, such as a delta of 2, change nothing, and neither does a
// negative result from NextEnabled. The return value is true in each case, so the wheel counts as
// handled.
bool TFrame14::WheelOverBar(int delta)
{
    if (std::abs(delta) < kDimWheelThreshold)
        return true;
    const int next = modes_.NextEnabled(kDimWheelOrder, delta, false);
    if (next >= 0)
        modes_.Press(next);
    return true;
}

// Ends the pick begun by StartAnglePickOf: the dimension command is set again, then the angle is
// taken. SetDown marks the mode without the route through EnterMode, which would load the earlier
// SiteiKakudo over the angle just picked.
void TFrame14::Took101()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->FButonType = dtsunposen;
    TakePickedAngle(*box, *ComboCalc1, Hei_Encyoku);
    modes_.SetDown(AngleGiven);
    // Read after TakePickedAngle, so the setting receives the picked angle and not the one before
    // it.
    const double a = box->SunPo.H_kakudo;
    ChangeSunpoSettei([a](RSunpoSettei& s) { s.SiteiKakudo = a; });
}

void TFrame14::Took111()
{
    SpeedButton22->setEnabled(true);
}

// The notice stands in for a click on the confirm button. Because BatchConfirm disables that
// button, a second notice does nothing until an area is confirmed again.
void TFrame14::Took115()
{
    if (SpeedButton22->isEnabled())
        SpeedButton22->click();
}

// A style read as 4 selects entry 3, and TakeStyle turns that back into 4. A number outside the
// list leaves the selection, which is then applied again; with nothing selected TakeStyle returns
// at once. Either way the panel ends in the parallel mode.
void TFrame14::Took121()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const int style = box->SunPo.MozizokuHenNo;
    if (style >= 1 && style <= ComboBox3->count())
        ComboBox3->setCurrentIndex(style - 1);
    TakeStyle(ComboBox3->currentIndex(), true);
    PressMode(Parallel);
}

// The rows without a method are notices for which this panel has no step of its own.
bool TFrame14::onNotify(int n)
{
    static constexpr std::array<HookRow<TFrame14>, 6> hooks{{
        {canvas_notice::StepDone, nullptr},
        {canvas_notice::ValueTaken, &TFrame14::Took101},
        {canvas_notice::Committed, nullptr},
        {canvas_notice::AreaConfirmed, &TFrame14::Took111},
        {canvas_notice::DragMenuSwitch, &TFrame14::Took115},
        {canvas_notice::TextRead, &TFrame14::Took121},
    }};
    return RunHookTable(*this, hooks, n);
}

bool TFrame14::eventFilter(QObject* watched, QEvent* e)
{
    // The base hands over the notices posted before this input.
    CommandPanel::eventFilter(watched, e);
    if (e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // A left release on an enabled style label opens the basic settings and is consumed. The
        // host's callback may be empty; the release is consumed then too.
        if ((watched == Label2 || watched == Label3) && static_cast<QWidget*>(watched)->isEnabled()) {
            if (const auto& run = Context().host.runAction)
                run(kDimBasicSettingsAction);
            return true;
        }
    }
    // Only the focus is moved: returning false lets the press go on to the strip as usual.
    if (watched == ScrollBox1 && e->type() == QEvent::MouseButtonPress) {
        Button1->setFocus();
        return false;
    }
    return false;
}

} // namespace ui
