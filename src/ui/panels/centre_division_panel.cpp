/*
 * Runs four division tools for the canvas: a centre line between two lines, division by count,
 * division by pitch, and division of a circle. Pressing a tool leads to ToolClick, which shows
 * that tool's options, sets the canvas mode and passes on values from the boxes. Counts and
 * pitches are kept twice, in the settings (set2) and in the canvas's SunPo, and the code writes
 * both to keep them alike. Some boxes on different tools share one setting, so a tool refreshes
 * what it shows when pressed. Started must fill the boxes before it presses the remembered tool,
 * because ToolClick reads them back.
 */
#include "ui/panels/centre_division_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "kernel/expr/value_box_expr.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "model/main_settings_records.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_tools.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace ui {

namespace {

constexpr int kCentreDivisionSlot = 12; // the remembered tool
// Set when 間隔測定 is clicked; onNotify puts DrafRenTyp back to 0 once the spacing has been taken.
constexpr uint8_t kSpacingDrawType = 18; // continuous drawing measures a spacing
constexpr int kCentreLineFunction = 6;   // RenSunpoKinou of the centre lines
constexpr int kCircleDivisionFunction = 10;

// The order in which Space and the wheel walk the tools; the constructor also registers the tools
// from it.
constexpr std::array<int, 4> kCentreToolOrder{TFrame9::Cyusin, TFrame9::Sensu, TFrame9::Suti,
                                              TFrame9::Enbun};

// The option controls, by their index in options_.
enum Option {
    // Each name is a position in options_, so a control added here must be put at the same place
    // in that list. Some controls serve two tools: OptAtumi appears for both the centre line and
    // the pitch division.
    OptWariaiLabel, OptWariai, Opt12, Opt13, Opt14, OptZensu, OptTansen, OptAtumiLabel, OptAtumi,
    OptBunkatuLabel, OptBunkatu, OptAtumi2Label, OptAtumi2, OptSyusokuLabel, OptSyusoku,
    OptPitchLabel, OptPitch, OptIka, OptIzyo, OptKaisi, OptCyuo, OptSokutei,
    OptTen, OptSen, OptBun, OptKan, OptEnBunkatuLabel, OptEnBunkatu, OptEnPitchLabel, OptEnPitch,
    OptCount
};

// A division count as the count boxes take it: the value with 0.1 added,
// truncated, and kept within what the settings hold.
uint16_t CountFrom(double v)
{
    // The added 0.1 absorbs small errors of a computed value: 2.95 becomes 3.05 and gives 3, while
    // 2.8 becomes 2.9 and gives 2.
    const double n = std::trunc(v + 0.1);
    // Written as a negated test so that NaN also ends up as 0, along with zero and negative
    // values.
    if (!(n > 0))
        return 0;
    // Limited before the cast, since converting a double beyond the range of uint16_t is
    // undefined. An entry of 70000 gives 65535.
    return static_cast<uint16_t>(std::min(n, double(std::numeric_limits<uint16_t>::max())));
}

// The value a box's click would store: its text evaluated, made positive
// unless the box takes negative numbers, 0 refused where the box refuses
// it. False when the text evaluates to nothing.
bool EvaluatedValue(const TComboCalc* box, double& v)
{
    // When the text has no value, `v` is left as it was, so callers must test the result before
    // using it.
    const kernel::BoxCalcResult r = kernel::EvaluateComboCalcText(box->currentText());
    if (!r.ok())
        return false;
    // An entry of -3 becomes 3 unless the box has FMainasu set. Where zero is refused, 0 becomes 1
    // and the call still succeeds.
    v = box->FMainasu ? r.value : std::fabs(r.value);
    if (box->Fzerokyohi && v == 0)
        v = 1;
    return true;
}

// A value written into a box by the panel: shown with the platform's float
// formatting and committed.
void CommitFloat(TComboCalc* box, double v)
{
    // The text must be set before Atai_Set takes it over; FractionRelease reads the box's Anser
    // right after this call.
    box->setEditText(FloatToStr(v));
    box->Atai_Set();
}

TComboCalc* MakeBox(QWidget* parent, std::initializer_list<const char16_t*> items, int width,
                    QStringView hint)
{
    auto* b = new TComboCalc(parent);
    SetItems(b, items);
    b->setFixedWidth(width);
    b->setStatusTip(hint.toString());
    return b;
}

// A speed button whose hint shows only in the status bar.
QToolButton* MakeBarButton(QWidget* parent, QStringView caption, QStringView hint)
{
    QToolButton* b = MakeToolButton(parent, caption, hint);
    b->setToolTip(QString());
    // The tool strip is laid out by button width, so the size has to fit the caption before the
    // button is placed.
    b->adjustSize();
    return b;
}

} // namespace

TFrame9::TFrame9(PanelContext context, QWidget* parent)
    : CommandPanel(std::move(context), parent), tools_(Context().kioku, kCentreDivisionSlot)
{
    // The command list of the divisions: its first row presses 線数分割,
    // its last 数値分割.
    SetCommandList(2, Sensu, Suti, [this](int tool) { PressTool(tool); });
    ScrollBox1 = new QWidget(this);
    ScrollBox2 = new QWidget(this);

    SpeedButton5 = MakeBarButton(ScrollBox1, u"中心線", u"指定間の中心線を作図する。");
    SpeedButton2 = MakeBarButton(
        ScrollBox1, u"線数分割",
        u"指定間を線分で分割する。2線目を右クリックすると1線目の線長で分割する。");
    SpeedButton3 = MakeBarButton(
        ScrollBox1, u"数値分割",
        u"指定間を指定ピッチで分割する。2線目を右クリックすると1線目の線長で分割する。");
    SpeedButton12 = MakeBarButton(ScrollBox1, u"円分割", u"指定円を分割線または点で作図する。");
    int x = 0;
    // Looked up by tool number when the tools are registered, so the order here must follow the
    // tools' numbers.
    QToolButton* const toolButtons[] = {SpeedButton5, SpeedButton2, SpeedButton3, SpeedButton12};
    for (QToolButton* b : toolButtons) {
        b->move(x, 2);
        x += b->width() + 1;
    }
    // A button of one pixel that can take the keyboard focus; Started gives it the focus before a
    // tool moves it to a value box.
    Button1 = new QPushButton(ScrollBox1);
    Button1->setFocusPolicy(Qt::StrongFocus);
    Button1->setFlat(true);
    Button1->setGeometry(x, 2, 1, 1);
    ScrollBox1->setGeometry(0, 0, x + 2, StripHeight);

    QWidget* p = ScrollBox2;
    Label1 = MakeStripLabel(p, QStringLiteral("割合"));
    ComboCalc3 = MakeBox(p, {u"0.5", u"0.25", u"0.75", u"0.2", u"0.4", u"0.6", u"0.8"}, 100,
                         u"1以下入力では、開始選択線、終了選択線間の割合となる。(5分割は1/5と入力する) "
                         u"1以上で入力すると、mm単位の開始選択線から入力数値の間隔配置となる。");
    ComboCalc3->setToolTip(QString());
    auto fraction = [p](QStringView caption, QStringView hint) {
        return MakeFractionButton(p, caption, hint);
    };
    SpeedButton15 = fraction(u"1/2", u"左クリック　間隔数値=1/2　　右クリック　間隔数値=2");
    SpeedButton16 = fraction(u"1/3", u"左クリック　間隔数値=1/3　　右クリック　間隔数値=2/3");
    SpeedButton17 = fraction(u"1/4", u"左クリック　間隔数値=1/4　　右クリック　間隔数値=3/4");
    SpeedButton18 = MakeBarButton(p, u"全数", u"選択線分間内に、全線分を作図する。");
    SpeedButton19 = MakeBarButton(p, u"端線", u"厚み寸法を設定している場合、端部の線を作図する。");
    const std::initializer_list<const char16_t*> thicknesses = {
        u"0", u"5", u"10", u"12", u"16", u"19", u"20", u"22", u"25", u"30", u"100", u"200", u"300"};
    Label6 = MakeStripLabel(p, QStringLiteral("厚み"));
    ComboCalc5 = MakeBox(p, thicknesses, 60, u"厚み　(mm)");
    Label2 = MakeStripLabel(p, QStringLiteral("分割数"));
    ComboCalc1 = MakeBox(p, {u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10"}, 60,
                         u"線間の分割数指定");
    // A count of 0 can't divide anything, so this box refuses zero, and EvaluatedValue turns it
    // into 1.
    ComboCalc1->Fzerokyohi = true;
    Label7 = MakeStripLabel(p, QStringLiteral("厚み"));
    ComboCalc6 = MakeBox(p, thicknesses, 60, u"分割線の厚み　(mm)");
    Label3 = MakeStripLabel(p, QStringLiteral("収束値"));
    ComboBox1 = new QComboBox(p);
    for (const char16_t* item : {u"1", u"0.95", u"0.9", u"0.85", u"0.8", u"0.75", u"0.7", u"0.65",
                                 u"0.6"})
        ComboBox1->addItem(QString::fromUtf16(item));
    ComboBox1->setStatusTip(QStringLiteral("線間の収束値指定"));
    ComboBox1->setFixedWidth(60);
    Label4 = MakeStripLabel(p, QStringLiteral("間隔"));
    ComboCalc2 = MakeBox(p, {u"100", u"150", u"200", u"250", u"300", u"125", u"175"}, 80,
                         u"線間のピッチ寸法指定（単位ｍｍ）");
    ComboCalc2->Fzerokyohi = true;
    ComboCalc2->FWenter = true;
    SpeedButton4 = MakeBarButton(p, u"間隔以下", u"線間のピッチ以下");
    SpeedButton6 = MakeBarButton(p, u"間隔以上", u"線間のピッチ以上");
    SpeedButton7 = MakeBarButton(p, u"開始割", u"開始線から割り付け");
    SpeedButton8 = MakeBarButton(p, u"中央割", u"中央から割り付け");
    SpeedButton11 = MakeBarButton(p, u"間隔測定", u"点間隔取得");
    SpeedButton20 = MakeBarButton(p, u"点", u"円周を点分割");
    SpeedButton21 = MakeToolButton(p, u"線", u"円周分割点から円中心までの線分割");
    SpeedButton21->adjustSize();
    SpeedButton13 = MakeBarButton(p, u"分割", u"分割指定");
    SpeedButton14 = MakeBarButton(p, u"間隔", u"間隔指定");
    Label8 = MakeStripLabel(p, QStringLiteral("分割数"));
    ComboCalc7 = MakeBox(p, {u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"20", u"30"},
                         60, u"分割数");
    ComboCalc7->Fzerokyohi = true;
    Label9 = MakeStripLabel(p, QStringLiteral("間隔"));
    ComboCalc8 = MakeBox(p, {u"100", u"200", u"300", u"400", u"500", u"600", u"700", u"800",
                             u"900", u"1000", u"2000", u"3000", u"4000"},
                         80, u"間隔(mm)");
    ComboCalc8->Fzerokyohi = true;
    ComboCalc8->FWenter = true;
    ScrollBox2->setGeometry(ScrollBox1->width() + 6, 0, 900, StripHeight);

    // Must follow the Option enum position by position: index 7, OptAtumiLabel, has to be Label6,
    // and index 8, OptAtumi, ComboCalc5. A swap would compile and show the wrong control.
    options_ = {Label1,        ComboCalc3,    SpeedButton15, SpeedButton16, SpeedButton17,
                SpeedButton18, SpeedButton19, Label6,        ComboCalc5,    Label2,
                ComboCalc1,    Label7,        ComboCalc6,    Label3,        ComboBox1,
                Label4,        ComboCalc2,    SpeedButton4,  SpeedButton6,  SpeedButton7,
                SpeedButton8,  SpeedButton11, SpeedButton20, SpeedButton21, SpeedButton13,
                SpeedButton14, Label8,        ComboCalc7,    Label9,        ComboCalc8};
    // Guards the number of options only, not their order.
    static_assert(OptCount == 30);

    // The groups of speed buttons.
    group4_.Add(SpeedButton18);
    group4_.Add(SpeedButton20);
    group4_.Add(SpeedButton21);
    group5_.Add(SpeedButton19);
    int izyo = 0;
    for (QToolButton* b : {SpeedButton4, SpeedButton6, SpeedButton7, SpeedButton8}) {
        b->setCheckable(true);
        // The ids run 0 to 3 for 間隔以下, 間隔以上, 開始割 and 中央割. They are the values stored in
        // Bunika_izyo, so the loop's order matters.
        placing_.addButton(b, izyo++);
    }
    SpeedButton4->setChecked(true);
    SpeedButton13->setCheckable(true);
    SpeedButton14->setCheckable(true);
    // Id 0 means by count and 1 by spacing; the click handler below tests for 0.
    enbunBy_.addButton(SpeedButton13, 0);
    enbunBy_.addButton(SpeedButton14, 1);
    SpeedButton13->setChecked(true);
    SpeedButton20->setChecked(true);

    for (int number : kCentreToolOrder)
        tools_.Add(number, toolButtons[number], [this, number] { ToolClick(number); });
    tools_.SetDown(Cyusin);
    ShowOptionRow(Cyusin);

    // idClicked comes from the user's clicks only, so Bunika_Set can check a button without
    // writing the value back.
    QObject::connect(&placing_, &QButtonGroup::idClicked, this, [this](int id) {
        if (TcadBox* box = Context().canvas)
            box->SunPo.Bunika_izyo = static_cast<uint8_t>(id);
    });
    QObject::connect(SpeedButton18, &QToolButton::clicked, this, [this] {
        Context().set2->Zensu_han = SpeedButton18->isChecked();
    });
    QObject::connect(SpeedButton19, &QToolButton::clicked, this, [this] {
        Context().set2->Bun_tansen = SpeedButton19->isChecked();
    });
    for (QToolButton* b : {SpeedButton20, SpeedButton21})
        QObject::connect(b, &QToolButton::clicked, this, [this] { EnbunClick(); });
    QObject::connect(&enbunBy_, &QButtonGroup::idClicked, this, [this](int id) {
        // The choice is stored first, then the matching box is enabled and focused.
        EnbunClick();
        EnbunBoxes(id == 0);
    });
    // A release handler is used because it tells which mouse button was let go, which `clicked`
    // doesn't. The numbers 1 to 3 select the fraction in FractionRelease.
    SpeedButton15->onRelease = [this](Qt::MouseButton b, QPoint) { FractionRelease(1, b); };
    SpeedButton16->onRelease = [this](Qt::MouseButton b, QPoint) { FractionRelease(2, b); };
    SpeedButton17->onRelease = [this](Qt::MouseButton b, QPoint) { FractionRelease(3, b); };
    QObject::connect(SpeedButton11, &QToolButton::clicked, this, [this] {
        // The canvas goes over to continuous drawing so that the user can show a spacing; onNotify
        // returns it to the pitch division afterwards.
        if (TcadBox* box = Context().canvas) {
            box->All_Esc(false);
            box->FButonType = dtDrafRen;
        }
        Context().set1->DrafRenTyp = kSpacingDrawType;
    });
    // `activated` comes only from the user's choice, so Started can restore the row without
    // storing it again or moving the focus.
    QObject::connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
        if (index < 0)
            return;
        // The ratio is read from the row's text, with 1 if it isn't a number. Choosing the fourth
        // row stores 0.85 in the canvas and index 3 in the settings.
        if (TcadBox* box = Context().canvas)
            box->SunPo.SyusokuHiritu = StrToFloatDef(ComboBox1->itemText(index), 1);
        Context().set2->Syusoku_index = static_cast<uint8_t>(index);
        SelectAndFocus(ComboCalc1);
    });
    BindValueBoxes();

    // The labels are watched because a left click on them resets the value beside them; see
    // eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(ScrollBox1), ScrollBox2, static_cast<QWidget*>(Label6),
                       static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label3)})
        w->installEventFilter(this);
}

QString TFrame9::HistoryKey() const { return QStringLiteral("cyubun_com"); }

QList<QComboBox*> TFrame9::HistoryBoxes() const
{
    // Also the list that AnyValueBoxHasFocus asks, so a box added here counts there too. ComboBox1
    // is tested separately.
    return {ComboCalc1, ComboCalc2, ComboCalc3, ComboCalc5, ComboCalc6, ComboCalc7, ComboCalc8};
}

void TFrame9::BindValueBoxes()
{
    // The functions below keep the settings and canvas found here, so both must remain the same
    // objects for as long as the boxes can call them.
    RKomandSet2& set2 = *Context().set2;
    TcadBox* box = Context().canvas;
    auto space = [this] { StepTools(-1, true); };
    // Makes the store function for a count box. `shown` is the box typed into, which must show the
    // old count again if the new one is refused; nothing is stored in that case.
    auto count = [this, &set2, box](TComboCalc* shown) {
        return [this, &set2, box, shown](double v) {
            if (!TakeCount(*shown, v))
                return;
            const uint16_t n = CountFrom(v);
            if (box)
                box->SunPo.Bunkatu = n;
            set2.Bunkatu = n;
        };
    };
    // Shared by the pitch box of the line division and the spacing box of the circle division, so
    // both change the same setting.
    auto pitch = [&set2, box](double v) {
        if (box)
            box->SunPo.BunPitch = v;
        set2.BunPitch = v;
    };
    auto thickness = [&set2](double v) { set2.Bun_atumi = v; };
    // Gives each box its own store function and the same reaction to Space, which steps to the
    // next tool.
    auto with = [space](std::function<void(double)> store) {
        SingleBoxReactions r;
        r.store = std::move(store);
        r.space = space;
        return r;
    };
    BindSingleBox(*this, *ComboCalc3, with([&set2](double v) { set2.Cyusin_wariai = v; }),
                  nullptr);
    BindSingleBox(*this, *ComboCalc5, with(thickness), nullptr);
    // The box to go to depends on the tool in use, so it is looked up when the list closes and not
    // fixed here.
    QObject::connect(ComboCalc5, &TComboCalc::closedUp, this,
                     [this] { SelectAndFocus(static_cast<QComboBox*>(ThicknessNext())); });
    BindSingleBox(*this, *ComboCalc6, with(thickness), ComboCalc1);
    BindSingleBox(*this, *ComboCalc1, with(count(ComboCalc1)), nullptr);
    BindSingleBox(*this, *ComboCalc2, with(pitch), nullptr);
    BindSingleBox(*this, *ComboCalc7, with(count(ComboCalc7)), nullptr);
    BindSingleBox(*this, *ComboCalc8, with(pitch), nullptr);
}

bool TFrame9::TakeCount(TComboCalc& shown, double v)
{
    // More divisions than a division draws are refused where they are
    // typed, and the box shows the count kept: at the clicks the command
    // would only say so and draw nothing.
    const uint16_t kept = Context().set2->Bunkatu;
    // Rounded as in CountFrom but without its upper limit, so an entry of 70000 is judged as 70000
    // and not as 65535.
    if (!RefuseDivisionCount(std::trunc(v + 0.1), shown, kept))
        return true;
    // Puts the canvas back to the kept count as well, so that it agrees with the settings and the
    // box. On success nothing is written here; storing is left to the caller.
    if (TcadBox* box = Context().canvas)
        box->SunPo.Bunkatu = kept;
    return false;
}

void TFrame9::Started()
{
    Button1->setFocus();
    const RKomandSet2& set2 = *Context().set2;
    // Both count boxes show the one stored count, as both pitch boxes below show the one pitch.
    // This must be done before a tool is pressed, because ToolClick evaluates their text.
    for (TComboCalc* b : {ComboCalc1, ComboCalc7}) {
        b->setEditText(QString::number(set2.Bunkatu));
        b->Atai_Set();
    }
    for (TComboCalc* b : {ComboCalc2, ComboCalc8})
        CommitFloat(b, set2.BunPitch);
    // Keeps a stored index within the list: with nine rows, 20 selects the last one, row 8.
    ComboBox1->setCurrentIndex(std::min<int>(set2.Syusoku_index, ComboBox1->count() - 1));
    if (set2.Zensu_han)
        group4_.SetDown(SpeedButton18);
    SpeedButton19->setChecked(set2.Bun_tansen);
    if (TcadBox* box = Context().canvas) {
        box->SunPo.Bunkatu = set2.Bunkatu;
        box->SunPo.BunPitch = set2.BunPitch;
    }
    InstallHook();
    RFrameKioku& kioku = *Context().kioku;
    const int remembered = kioku[kCentreDivisionSlot];
    // A number outside the tools would find no button to ask below. No tool is pressed then, and
    // the option row from the constructor remains.
    if (remembered < Cyusin || remembered > Enbun)
        return;
    if (tools_.Button(remembered)->isEnabled()) {
        PressTool(remembered);
        return;
    }
    // A remembered tool that cannot run yet opens the centre lines and
    // stays remembered.
    PressTool(Cyusin);
    kioku[kCentreDivisionSlot] = static_cast<uint8_t>(remembered);
}

void TFrame9::PressTool(int number)
{
    // Does nothing for an unknown or disabled tool, so the command list and the stepping needn't
    // check beforehand.
    QToolButton* b = tools_.Button(number);
    if (b && b->isEnabled())
        tools_.Press(number);
}

void TFrame9::ShowOptionRow(int number)
{
    std::vector<RowPlace> row;
    int x = 0;
    // Appends a control to the row and moves on by its width and a gap of two pixels.
    auto put = [&](int control) {
        QWidget* w = options_[static_cast<size_t>(control)];
        row.push_back({control, x, RowTopOf(w)});
        x += w->width() + 2;
    };
    switch (number) {
    case Cyusin: {
        for (int c : {OptWariaiLabel, OptWariai, Opt12, Opt13, Opt14, OptZensu, OptTansen})
            put(c);
        // The thickness follows 端線 at a quarter of the label's width.
        const int lw = Label6->width();
        // Takes back the last gap of 2 and leaves a quarter of the label's width instead. With x
        // at 500 and a label 24 wide, the label stands at 498 + 6 = 504 and the box at 504 + 24 +
        // 3 = 531.
        const int labelLeft = x - 2 + lw / 4;
        row.push_back({OptAtumiLabel, labelLeft, RowTop8});
        row.push_back({OptAtumi, labelLeft + lw + lw / 8, RowTop2});
        break;
    }
    case Sensu:
        for (int c : {OptBunkatuLabel, OptBunkatu, OptAtumi2Label, OptAtumi2, OptSyusokuLabel,
                      OptSyusoku})
            put(c);
        break;
    case Suti:
        for (int c : {OptPitchLabel, OptPitch, OptIka, OptIzyo, OptKaisi, OptCyuo, OptSokutei})
            put(c);
        // The thickness in the second row.
        row.push_back({OptAtumiLabel, 110, 60});
        row.push_back({OptAtumi, 138, 56});
        break;
    // The circle division, the one tool without a case of its own.
    default:
        for (int c : {OptTen, OptSen, OptBun, OptKan, OptEnBunkatuLabel, OptEnBunkatu,
                      OptEnPitchLabel, OptEnPitch})
            put(c);
        break;
    }
    ShowRow(options_, row);
}

void TFrame9::ToolClick(int number)
{
    TcadBox* box = Context().canvas;
    RKomandSet1& set1 = *Context().set1;
    const RKomandSet2& set2 = *Context().set2;
    ShowOptionRow(number);
    // Done before the cases set FButonType, so the new tool's mode is the last one written.
    if (box)
        box->All_Esc(false);
    double v = 0;
    switch (number) {
    case Cyusin:
        if (box) {
            // The centre line and the circle division use the same canvas mode. They are told
            // apart by Ebunkatu_Typ, 0 here and 1 there, and by RenSunpoKinou.
            box->FButonType = dtRenSunpoCyusin;
            box->SunPo.Ebunkatu_Typ = 0;
        }
        set1.RenSunpoKinou = kCentreLineFunction;
        ShowValue(ComboCalc3, set2.Cyusin_wariai);
        // ComboCalc5 and ComboCalc6 share one thickness, so it is written anew at each change of
        // tool; otherwise a value typed under another tool would not show.
        CommitFloat(ComboCalc5, set2.Bun_atumi);
        SelectAndFocus(ComboCalc3);
        break;
    case Sensu:
        if (box) {
            box->FButonType = dtsenbunkatu;
            // Stored only if the text has a value and the count is accepted. A refused count has
            // already been replaced by the kept one in TakeCount.
            if (EvaluatedValue(ComboCalc1, v) && TakeCount(*ComboCalc1, v))
                box->SunPo.Bunkatu = CountFrom(v);
            box->SunPo.SyusokuHiritu = StrToFloatDef(ComboBox1->currentText(), 1);
        }
        CommitFloat(ComboCalc6, set2.Bun_atumi);
        SelectAndFocus(ComboCalc1);
        break;
    case Suti:
        if (box)
            box->FButonType = dtsenbunkatupitch;
        CommitFloat(ComboCalc5, set2.Bun_atumi);
        // Evaluated outside the canvas test, because the settings take the pitch even when there
        // is no canvas.
        if (EvaluatedValue(ComboCalc2, v)) {
            if (box)
                box->SunPo.BunPitch = v;
            Context().set2->BunPitch = v;
        }
        if (box)
            Bunika_Set(box->SunPo.Bunika_izyo);
        SelectAndFocus(ComboCalc2);
        break;
    default: {
        if (box) {
            box->FButonType = dtRenSunpoCyusin;
            if (EvaluatedValue(ComboCalc7, v) && TakeCount(*ComboCalc7, v))
                box->SunPo.Bunkatu = CountFrom(v);
            // The circle's parts are equal, so a convergence left from the line division is
            // cleared. That tool sets its own again from ComboBox1 when it is pressed.
            box->SunPo.SyusokuHiritu = 1;
            if (EvaluatedValue(ComboCalc8, v))
                box->SunPo.BunPitch = v;
            box->SunPo.Ebunkatu_Typ = 1;
        }
        set1.RenSunpoKinou = kCircleDivisionFunction;
        // Holds two choices in one number: 0 points by count, 1 points by spacing, 2 lines by
        // count, 3 lines by spacing. A stored 3 therefore presses 線 and 間隔 and enables ComboCalc8.
        // EnbunClick builds the same number.
        const uint8_t typ = set2.Enbun_Typ;
        group4_.SetDown(typ >= 2 ? SpeedButton21 : SpeedButton20);
        const bool byCount = typ == 0 || typ == 2;
        (byCount ? SpeedButton13 : SpeedButton14)->setChecked(true);
        EnbunBoxes(byCount);
        break;
    }
    }
}

void TFrame9::Bunika_Set(int izyo)
{
    // An id without a button gives null, and the button that is down stays down.
    if (QAbstractButton* b = placing_.button(izyo))
        b->setChecked(true);
}

void TFrame9::FractionRelease(int tag, Qt::MouseButton button)
{
    // Indexed by `tag` from 1 to 3; the leading 0 only fills the unused place. Tag 3 gives 0.25 on
    // the left button and 0.75 on the right, and any other mouse button gives 0.5.
    static constexpr double kLeft[] = {0, 1.0 / 2, 1.0 / 3, 1.0 / 4};
    static constexpr double kRight[] = {0, 2, 2.0 / 3, 3.0 / 4};
    double v = 0.5;
    if (button == Qt::LeftButton)
        v = kLeft[tag];
    else if (button == Qt::RightButton)
        v = kRight[tag];
    // Only the 1/2 button also lets 全数 up, and the setting is cleared with it so that the two
    // agree.
    if (tag == 1) {
        SpeedButton18->setChecked(false);
        Context().set2->Zensu_han = false;
    }
    CommitFloat(ComboCalc3, v);
    // Read after CommitFloat, so the setting gets the value the box has taken over and not the raw
    // fraction.
    Context().set2->Cyusin_wariai = ComboCalc3->Anser;
    SelectAndFocus(ComboCalc3);
}

void TFrame9::EnbunClick()
{
    const bool line = SpeedButton21->isChecked();
    const bool byCount = SpeedButton13->isChecked();
    // Lines count 2 and spacing counts 1, so lines by spacing give 3 and points by count give 0.
    // ToolClick takes the number apart in the same way.
    Context().set2->Enbun_Typ = static_cast<uint8_t>((line ? 2 : 0) + (byCount ? 0 : 1));
}

void TFrame9::EnbunBoxes(bool byCount)
{
    // Enabled before the focus is moved, since a disabled widget can't take it.
    ComboCalc7->setEnabled(byCount);
    ComboCalc8->setEnabled(!byCount);
    SelectAndFocus(byCount ? ComboCalc7 : ComboCalc8);
}

QWidget* TFrame9::ThicknessNext() const
{
    // ComboCalc5 is shown for the centre line and the pitch division only, so there are just two
    // boxes to go on to.
    return tools_.Current() == Cyusin ? static_cast<QWidget*>(ComboCalc3) : ComboCalc2;
}

// Sets the thickness to 0 in the settings and in the box, then moves on. `next` must be a combo
// box, because the cast below doesn't check it.
void TFrame9::ThicknessLabelClick(TComboCalc* box, QWidget* next)
{
    Context().set2->Bun_atumi = 0;
    box->setEditText(QStringLiteral("0"));
    box->Atai_Set();
    SelectAndFocus(static_cast<QComboBox*>(next));
}

bool TFrame9::StepTools(int delta, bool round)
{
    // With `round` set the search goes on past the ends, as Space does; the wheel stops there. A
    // negative result means no other tool can be reached, and false is returned.
    const int next = tools_.NextEnabled(kCentreToolOrder, delta, round);
    if (next < 0)
        return false;
    PressTool(next);
    return true;
}

bool TFrame9::WheelOverBar(int delta) { return StepTools(delta, false); }

bool TFrame9::onNotify(int n)
{
    if (n != canvas_notice::StepDone)
        return false;
    // A spacing was measured: divide at it.
    Context().set1->DrafRenTyp = 0;
    TcadBox* box = Context().canvas;
    if (box) {
        box->All_Esc(false);
        // The mode is set directly and not through ToolClick, which would evaluate the old text of
        // the pitch box and store that.
        box->FButonType = dtsenbunkatupitch;
    }
    // The measured spacing goes into the pitch box and the canvas alike, and the box gets the
    // focus so that the user can correct it.
    CommitFloat(ComboCalc2, RFirstData15.W);
    if (box)
        box->SunPo.BunPitch = RFirstData15.W;
    SelectAndFocus(ComboCalc2);
    return true;
}

bool TFrame9::AnyValueBoxHasFocus() const
{
    return AnyBoxHasFocus(HistoryBoxes()) || ComboBox1->hasFocus();
}

bool TFrame9::eventFilter(QObject* watched, QEvent* e)
{
    CommandPanel::eventFilter(watched, e);
    if ((watched == ScrollBox1 || watched == ScrollBox2) && e->type() == QEvent::Enter) {
        // Passing over the strips with the mouse must not take the focus from a box the user is
        // typing in, so it moves only when no value box has it.
        if (!AnyValueBoxHasFocus() && ComboCalc3->isEnabled())
            ComboCalc3->setFocus();
        return false;
    }
    // From here on only a left press matters, and it is not consumed: the label still receives it.
    if (e->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
        return false;
    // The same label click zeroes the thickness on each tool, but the box to go on to differs: by
    // the current tool for Label6, the count box for Label7.
    if (watched == Label6)
        ThicknessLabelClick(ComboCalc5, ThicknessNext());
    else if (watched == Label7)
        ThicknessLabelClick(ComboCalc6, ComboCalc1);
    else if (watched == Label3)
        ComboBox1->setCurrentIndex(0);
    return false;
}

} // namespace ui
