/*
 * Runs the option bar for parallel, double and offset lines, turning button presses, typed values
 * and canvas notices into canvas modes and stored settings. A press goes through PressTool to the
 * tool's click method, which shows that tool's row, cancels the running command, sets the canvas
 * mode and loads the boxes. Edits travel through the reactions set up in BindBoxes to the canvas's
 * SunPo and to set1 or set2. The canvas answers through onNotify, whose handlers enable buttons,
 * take picked values or switch tools. The parallel spacing lives in the box, the canvas and set1
 * at once, so a change has to reach all three.
 */
#include "ui/panels/parallel_line_panel.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "commands/line_construction/spacing_pick.h"
#include "canvas/notifications.h"
#include "canvas/slots/dimension_slots.h"
#include "canvas/slots/selection_slots.h"
#include "canvas/tcadbox.h"
#include "commands/line_edit/offset_lines.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

namespace {

constexpr int kParallelSlot = 4;         // the remembered tool
constexpr uint8_t kRangeParallelFunction = 7; // RenSunpoKinou of the range parallels

// The order Space and the wheel step through.
constexpr std::array<int, 4> kParallelToolOrder{TFrame4::Fukusen, TFrame4::Tanbu, TFrame4::Hani,
                                                TFrame4::Nisenka};

// The option controls, by their index in options_.
enum ParallelOption {
    // These values index options_, so the order here and the order of the list filled in the
    // constructor must change together.
    PoSenSitei, PoRenzoku, PoKankakuLabel, PoKankaku, PoHalf, PoThird, PoQuarter, PoSyutoku,
    PoHonsu, PoHonsuBox, PoWsenPair, PoKaku15, PoKakutei, PoHaniSenSitei, PoHaniLabel, PoHaniKankaku,
    PoRyomen, PoZikkou, PoNisenSenSitei, PoNisenLabel, PoNisenKankaku, PoKoten, PoTanbu, PoDesunpo,
    PoOverhang, PoCount_
};

// What a tool's button is and which mode its command needs.
struct ParallelToolRow {
    int number;
    QStringView caption;
    QStringView hint;
    Sbuttontype mode;
};

// The rows stand in left-to-right button order. The constructor picks the finished buttons out by
// position, so moving a row here means changing the indices there too.
constexpr std::array<ParallelToolRow, 6> kParallelTools{{
    {TFrame4::Fukusen, u"複線", u"複線", dtFukusen},
    {TFrame4::Wsen, u"２線", u"２線", dtwsen},
    {TFrame4::Fukuen, u"復円", u"復円", dtFukuen},
    {TFrame4::Tanbu, u"端指定", u"複線　　（端点指定）", dtFukuSenTanbu},
    // The range parallels run in their own mode after the range is taken.
    {TFrame4::Hani, u"範囲", u"範囲選択した線分を複線化する", dtFukusenHaniSen},
    {TFrame4::Nisenka, u"2線化", u"範囲選択した線分を2線化する", dtHani},
}};

// The width is fixed at creation because ShowOptionRow later places each control by the width of
// those before it.
TComboCalc* MakeParallelBox(QWidget* parent, std::initializer_list<const char16_t*> items,
                            int width, QStringView hint)
{
    auto* b = new TComboCalc(parent);
    SetItems(b, items);
    b->setFixedWidth(width);
    Hint(b, hint);
    return b;
}

QLabel* MakeParallelLabel(QWidget* parent, const QString& caption)
{
    // The size is taken from the caption now, since ShowOptionRow reads width() and no layout
    // manager would set it later.
    auto* l = new QLabel(caption, parent);
    l->adjustSize();
    return l;
}

QToolButton* MakeParallelButton(QWidget* parent, QStringView caption, QStringView hint)
{
    QToolButton* b = MakeToolButton(parent, caption, hint);
    b->adjustSize();
    return b;
}

// A value the panel writes into a box: shown as the platform formats a
// float, committed to the history.
void CommitFloatText(TComboCalc* box, double v)
{
    // The text goes in first, because Atai_Set commits what the box holds at that moment.
    box->setEditText(FloatToStr(v));
    box->Atai_Set();
}

} // namespace

TFrame4::TFrame4(PanelContext context, QWidget* parent)
    : CommandPanel(std::move(context), parent), tools_(nullptr, -1)
{
    // The command list: its first row presses 範囲, its last 2線化.
    SetCommandList(3, Hani, Nisenka, [this](int tool) { PressTool(tool); });
    ScrollBox1 = new QWidget(this);
    ScrollBox2 = new QWidget(this);

    // Each button starts one pixel after the end of the one before it. Widths come from the
    // captions, so the strip's own width, and with it the start of the option strip, is known
    // after this loop.
    std::array<QToolButton*, kParallelTools.size()> toolButtons{};
    int x = 0;
    for (size_t i = 0; i < kParallelTools.size(); ++i) {
        QToolButton* b = MakeParallelButton(ScrollBox1, kParallelTools[i].caption, kParallelTools[i].hint);
        b->move(x, RowTop2);
        x += b->width() + 1;
        toolButtons[i] = b;
    }
    SpeedButton2 = toolButtons[0];
    SpeedButton3 = toolButtons[1];
    SpeedButton5 = toolButtons[2];
    SpeedButton6 = toolButtons[3];
    SpeedButton1 = toolButtons[4];
    SpeedButton15 = toolButtons[5];
    ScrollBox1->setGeometry(0, 0, x + 2, StripHeight);

    QWidget* p = ScrollBox2;
    const QStringView penHint = u"複線元の線色・線種指定";
    SpeedButton12 = MakeParallelButton(p, u"線指定", penHint);
    SpeedButton14 = MakeParallelButton(p, u"連続", u"連続");
    SpeedButton14->setEnabled(false);
    Label1 = MakeParallelLabel(p, QStringLiteral(" 間隔 "));
    ComboCalc5 = MakeParallelBox(p, {u"50", u"100", u"1000", u"2000"}, 80, u"複線間隔　（mm）");
    ComboCalc5->FWenter = true;
    SpeedButton11 = MakeFractionButton(p, u"1/2", u"左クリック　間隔数値*1/2　　右クリック　間隔数値*2");
    SpeedButton10 = MakeFractionButton(p, u"1/3", u"左クリック　間隔数値*1/3　　右クリック　間隔数値*3");
    SpeedButton9 = MakeFractionButton(p, u"1/4", u"左クリック　間隔数値*1/4　　右クリック　間隔数値*4");
    SpeedButton4 = MakeParallelButton(p, u"線間隔取得", u"線間隔取得　「２点指示」");
    SpeedButton8 = MakeParallelButton(p, u"線本数", u"");
    SpeedButton8->setAutoRaise(true);
    ComboCalc1 = MakeParallelBox(p, {u"0", u"1", u"2", u"3", u"4", u"5", u"10", u"20"}, 50,
                                 u"複線連続本数　（0を指定すると、設定間隔で、ｸﾘｯｸ位置まで連続作図する。）");
    combobox2 = new TComboBCalc(p);
    combobox2->setFixedWidth(100);
    // These two hints show in the status bar only.
    combobox2->setStatusTip(QStringLiteral("Ｗ線間隔　中心からの距離（mm）"));
    CheckBox1 = new QCheckBox(QStringLiteral("15度毎"), p);
    CheckBox1->setStatusTip(QStringLiteral("Ｗ線15度毎指定"));
    CheckBox1->setChecked(true);
    CheckBox1->adjustSize();
    SpeedButton7 = MakeParallelButton(p, u"確定", u"確定");
    SpeedButton7->setEnabled(false);
    SpeedButton13 = MakeParallelButton(p, u"線指定", u"読み取る線色種を設定する。");
    Label4 = MakeParallelLabel(p, QStringLiteral(" 間隔 "));
    Combocalc2 = MakeParallelBox(p, {u"50", u"60", u"75", u"100", u"200", u"300"}, 80,
                                 u"複線間隔　（mm）");
    ComboBox3 = new QComboBox(p);
    ComboBox3->addItems({QStringLiteral("片面"), QStringLiteral("両面")});
    Hint(ComboBox3, u"片面-片面作図　　両面-両面作図");
    ComboBox3->adjustSize();
    SpeedButton16 = MakeParallelButton(p, u"実行", u"実行");
    SpeedButton16->setEnabled(false);
    SpeedButton20 = MakeParallelButton(p, u"線指定", u"読み取る線色種を設定する。");
    SpeedButton17 = MakeParallelButton(p, u"間隔", u"");
    SpeedButton17->setAutoRaise(true);
    ComboCalc3 = MakeParallelBox(p, {u"50", u"60", u"75", u"100", u"200", u"300"}, 80,
                                 u"複線間隔　（mm）");
    SpeedButton18 = MakeParallelButton(p, u"交点包絡", u"交点包絡");
    SpeedButton19 = MakeParallelButton(p, u"端部線付", u"端部線付");
    for (QToolButton* b : {SpeedButton18, SpeedButton19})
        b->setCheckable(true);
    SpeedButton18->setChecked(true);
    SpeedButton21 = MakeParallelButton(p, u"出寸法", u"");
    SpeedButton21->setAutoRaise(true);
    ComboCalc4 = MakeParallelBox(p, {u"-50", u"-60", u"-75", u"-100", u"50", u"60", u"75", u"100"},
                                 80, u"交点のない位置の出寸法（mm）");
    ComboCalc4->FMainasu = true;
    for (TComboCalc* b : {ComboCalc5, Combocalc2, ComboCalc3, ComboCalc4})
        b->FWenter = true;
    ScrollBox2->setGeometry(ScrollBox1->width() + 6, 0, 760, StripHeight);
    resize(ScrollBox2->geometry().right() + 1, StripHeight);

    // The order must follow ParallelOption entry by entry. The assertion below compares the number
    // of entries, so two swapped controls would still compile and appear in the wrong rows.
    options_ = {SpeedButton12, SpeedButton14, Label1,        ComboCalc5,    SpeedButton11,
                SpeedButton10, SpeedButton9,  SpeedButton4,  SpeedButton8,  ComboCalc1,
                combobox2,     CheckBox1,     SpeedButton7,  SpeedButton13, Label4,
                Combocalc2,    ComboBox3,     SpeedButton16, SpeedButton20, SpeedButton17,
                ComboCalc3,    SpeedButton18, SpeedButton19, SpeedButton21, ComboCalc4};
    static_assert(std::tuple_size_v<decltype(options_)> == PoCount_);

    // The handlers are keyed by Tool number, the same number that is remembered in kioku and
    // passed to PressTool.
    tools_.Add(Fukusen, SpeedButton2, [this] { ParallelClick(Fukusen); });
    tools_.Add(Wsen, SpeedButton3, [this] { WsenClick(); });
    tools_.Add(Fukuen, SpeedButton5, [this] { FukuenClick(); });
    tools_.Add(Tanbu, SpeedButton6, [this] { ParallelClick(Tanbu); });
    tools_.Add(Hani, SpeedButton1, [this] { HaniClick(); });
    tools_.Add(Nisenka, SpeedButton15, [this] { NisenkaClick(); });
    tools_.SetDown(Fukusen);
    ShowOptionRow(Fukusen);

    // These three listen for the release with its mouse button, because QToolButton::clicked comes
    // from the left button and the right one has a meaning here as well.
    SpeedButton11->onRelease = [this](Qt::MouseButton b, QPoint) { FactorRelease(2, b); };
    SpeedButton10->onRelease = [this](Qt::MouseButton b, QPoint) { FactorRelease(3, b); };
    SpeedButton9->onRelease = [this](Qt::MouseButton b, QPoint) { FactorRelease(4, b); };
    // This starts the pick and nothing more. The picked spacing arrives later as a ValueTaken
    // notice and is handled in Took101.
    QObject::connect(SpeedButton4, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = Context().canvas)
            Senkankaku_Start(*box);
    });
    QObject::connect(SpeedButton8, &QToolButton::clicked, this, [this] { CountToggle(); });
    QObject::connect(SpeedButton14, &QToolButton::clicked, this, [this] { Renzoku(); });
    // Each option row has its own 線指定 button, and all three open the same filter.
    for (QToolButton* b : {SpeedButton12, SpeedButton13, SpeedButton20})
        QObject::connect(b, &QToolButton::clicked, this, [this] { PenTypeFilter(); });
    QObject::connect(SpeedButton7, &QToolButton::clicked, this, [this] { Kakutei(); });
    QObject::connect(SpeedButton16, &QToolButton::clicked, this, [this] { Zikkou(); });
    QObject::connect(SpeedButton18, &QToolButton::clicked, this, [this] { EndToggles(); });
    QObject::connect(SpeedButton19, &QToolButton::clicked, this, [this] { EndToggles(); });
    // Sets the overhang to 0 in the box and in the setting together, then moves on to the wall
    // spacing box.
    QObject::connect(SpeedButton21, &QToolButton::clicked, this, [this] {
        CommitValue(ComboCalc4, 0);
        Context().set2->Nisenka_desunpo = 0;
        SelectAndFocus(ComboCalc3);
    });
    // Qt sends clicked for a user's action and not for setChecked, so Started has to write
    // kaku15_han itself when it ticks the box.
    QObject::connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        if (TcadBox* box = Context().canvas)
            box->SunPo.kaku15_han = on ? 1 : 0;
    });
    // The list index is the stored value: 0 for 片面, 1 for 両面. activated is not sent by
    // setCurrentIndex, so HaniClick can show the setting without writing it back.
    QObject::connect(ComboBox3, &QComboBox::activated, this, [this](int index) {
        if (index < 0)
            return;
        Context().set2->Fukusen_ryomen = static_cast<uint8_t>(index);
        SelectAndFocus(Combocalc2);
    });
    BindBoxes();

    // eventFilter tests for these three widgets: the strips for the mouse entering, the list for
    // its keys.
    for (QWidget* w : {ScrollBox1, ScrollBox2, static_cast<QWidget*>(ComboBox3)})
        w->installEventFilter(this);
}

QString TFrame4::HistoryKey() const { return QStringLiteral("fukusen_com"); }

// AnyBoxHasFocus walks this list too. combobox2 and ComboBox3 are not in it and are checked there
// separately, so a box added to the panel needs a place in one or the other.
QList<QComboBox*> TFrame4::HistoryBoxes() const
{
    return {ComboCalc5, ComboCalc1, Combocalc2, ComboCalc3, ComboCalc4};
}

// Connects each value box to the place its value is stored, and gives all of them the same Space
// key. The boxes differ in when a value counts: the count follows each key, the range spacing
// waits for a pick or Enter.
void TFrame4::BindBoxes()
{
    // Lambdas below keep a reference to this settings object itself, so it has to live as long as
    // the boxes do.
    RKomandSet2& set2 = *Context().set2;
    auto space = [this] { StepTools(-1, true); };
    // Passing nullptr leaves the store empty; the boxes bound that way get their own connections
    // that write the value.
    auto with = [space](std::function<void(double)> store) {
        SingleBoxReactions r;
        r.store = std::move(store);
        r.space = space;
        return r;
    };
    BindSingleBox(*this, *ComboCalc5, with([this](double v) { StoreSpacing(v); }), nullptr);

    // The count takes what is typed as it is typed; its click stores
    // nothing, and its keypad keeps the box's own Enter.
    SingleBoxReactions count = with(nullptr);
    count.keypadKeepsWenter = true;
    count.rightClick = [] {};
    BindSingleBox(*this, *ComboCalc1, count, nullptr);
    // Reads Anser, the box's value, and not its text. Code that changes the count from outside
    // must keep Anser in step, as CountToggle does.
    const auto takeCount = [this] { StoreCount(ComboCalc1->Anser); };
    QObject::connect(ComboCalc1, &TComboCalc::changed, this, takeCount);
    QObject::connect(ComboCalc1, &TComboCalc::keyUp, this,
                     [takeCount](int&, Qt::KeyboardModifiers) { takeCount(); });

    // The range spacing takes its value on a pick and on Enter only.
    BindSingleBox(*this, *Combocalc2, with(nullptr), nullptr);
    const auto takeRangeSpacing = [this] { StoreSpacing(Combocalc2->Anser); };
    QObject::connect(Combocalc2, &TComboCalc::clicked, this, takeRangeSpacing);
    QObject::connect(Combocalc2, &TComboCalc::keyUp, this,
                     [takeRangeSpacing](int& key, Qt::KeyboardModifiers) {
                         if (IsEnterKey(key))
                             takeRangeSpacing();
                     });

    BindSingleBox(*this, *ComboCalc3, with([&set2](double v) { set2.Nisenka_kankaku = v; }),
                  nullptr);
    // Selects the whole overhang text on a key release in the wall spacing box, so that typing in
    // the overhang box replaces the old value instead of adding to it.
    QObject::connect(ComboCalc3, &TComboCalc::keyUp, this, [this](int&, Qt::KeyboardModifiers) {
        if (QLineEdit* edit = ComboCalc4->lineEdit())
            edit->selectAll();
    });

    SingleBoxReactions overhang = with([&set2](double v) { set2.Nisenka_desunpo = v; });
    // The right click turns the overhang's sign round, for example -50 to 50, and writes it to the
    // same setting as a typed value.
    overhang.rightClick = [this, &set2] {
        NegateBox(*ComboCalc4, [&set2](double v) { set2.Nisenka_desunpo = v; });
        SelectAndFocus(ComboCalc3);
    };
    BindSingleBox(*this, *ComboCalc4, overhang, nullptr);

    PairBoxReactions pair;
    // The canvas may be missing, but the settings are written regardless, and WsenClick loads the
    // canvas from them at the next press. The keyUp connection below holds a copy of this
    // function, because `pair` ends with the method.
    pair.store = [this](double a, double b) {
        if (TcadBox* box = Context().canvas) {
            box->SunPo.Wsen_Kan1 = a;
            box->SunPo.Wsen_kan2 = b;
        }
        Context().set2->Fukusen_wsen1 = a;
        Context().set2->Fukusen_wsen2 = b;
    };
    pair.space = space;
    BindPairBox(*this, *combobox2, pair, nullptr);
    // Every key press copies the pair, not Enter alone.
    QObject::connect(combobox2, &TComboBCalc::keyUp, this, [this, s = pair.store](int&, Qt::KeyboardModifiers) {
        s(combobox2->Anser_B, combobox2->Anser_H);
    });
}

// Cancels what is running before setting the filter and the mode, so that the parallel mode is the
// one left standing.
void TFrame4::Prepare()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    SetLinesOnlyFilter(box->SunPo.SyoukyoTyp);
    box->FButonType = dtFukusen;
}

// Resets the count and the 15-degree step to 1 on the canvas and in the controls alike, loads the
// wall values from set2, then reopens the remembered tool.
void TFrame4::Started()
{
    const RKomandSet2& set2 = *Context().set2;
    if (TcadBox* box = Context().canvas) {
        box->SunPo.kaku15_han = 1;
        box->SunPo.RenzokuSen = 1;
    }
    CheckBox1->setChecked(true);
    ComboCalc1->setEditText(QStringLiteral("1"));
    ComboCalc1->Atai_Set();
    CommitFloatText(ComboCalc3, set2.Nisenka_kankaku);
    CommitFloatText(ComboCalc4, set2.Nisenka_desunpo);
    InstallHook();

    RFrameKioku& kioku = *Context().kioku;
    const int remembered = kioku[kParallelSlot];
    if (remembered == Hani) {
        if (TcadBox* box = Context().canvas)
            CommitFloatText(Combocalc2, box->SunPo.FukuSun);
    }
    // The test relies on the remembered tools being numbered 0 to 4 without a gap. Fukuen is 5 and
    // falls outside, which fits its never being written to kioku.
    const bool known = remembered >= Fukusen && remembered <= Nisenka;
    if (!known || !PressTool(remembered)) {
        // A tool whose command is not in the program opens the parallel
        // lines and stays remembered.
        PressTool(Fukusen);
        if (known)
            kioku[kParallelSlot] = static_cast<uint8_t>(remembered);
    }
    if (ComboCalc5->isEnabled())
        ComboCalc5->setFocus();
}

// The way in for the command list, Space, the wheel and the notices. An unknown number has no
// button and gives false, just as a disabled one does, so callers can fall back to another tool.
bool TFrame4::PressTool(int number)
{
    QToolButton* b = tools_.Button(number);
    if (!b || !b->isEnabled())
        return false;
    return tools_.Press(number);
}

// Builds one tool's row from left to right with a gap of 2 pixels. For 2線 the pair box stands at 0
// and, being 100 wide, puts the check box at 102.
void TFrame4::ShowOptionRow(int number)
{
    std::vector<RowPlace> row;
    int x = 0;
    auto put = [&](int control) {
        QWidget* w = options_[static_cast<size_t>(control)];
        row.push_back({control, x, RowTopOf(w)});
        x += w->width() + 2;
    };
    // The order in each list is the order on screen. Fukusen and Tanbu share a row, and the
    // default case serves 2線化.
    std::vector<int> controls;
    switch (number) {
    case Fukusen:
    case Tanbu:
        controls = {PoSenSitei, PoRenzoku, PoKankakuLabel, PoKankaku, PoHalf, PoThird,
                    PoQuarter,  PoSyutoku, PoHonsu,        PoHonsuBox};
        break;
    case Fukuen:
        controls = {PoKankakuLabel, PoKankaku, PoHalf, PoThird, PoQuarter, PoSyutoku};
        break;
    case Wsen:
        controls = {PoWsenPair, PoKaku15};
        break;
    case Hani:
        controls = {PoKakutei, PoHaniSenSitei, PoHaniLabel, PoHaniKankaku, PoRyomen};
        break;
    default:
        controls = {PoZikkou, PoNisenSenSitei, PoNisenLabel, PoNisenKankaku, PoKoten, PoTanbu,
                    PoDesunpo, PoOverhang};
        break;
    }
    for (int c : controls)
        put(c);
    ShowRow(options_, row);
}

// Serves both 複線 and 端指定, which differ in canvas mode and in whether the spacing is committed. The
// press is remembered, and the spacing is read from set1, so a value stored by StoreSpacing comes
// back here.
void TFrame4::ParallelClick(int number)
{
    ShowOptionRow(number);
    (*Context().kioku)[kParallelSlot] = static_cast<uint8_t>(number);
    Label1->setEnabled(true);
    ComboCalc5->setEnabled(true);
    ComboCalc1->setEnabled(true);
    SpeedButton4->setEnabled(true);
    const double spacing = Context().set1->Fukusen_kankaku;
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = number == Fukusen ? dtFukusen : dtFukuSenTanbu;
        box->SunPo.FukuSun = spacing;
    }
    ComboCalc5->setEditText(FloatToStr(spacing));
    // Anser receives the number itself, so it does not depend on how many digits the text shows.
    ComboCalc5->Anser = spacing;
    if (number == Fukusen)
        ComboCalc5->Atai_Set();
    SelectAndFocus(ComboCalc5);
}

// Loads the stored pair into the canvas and the box together, so what is drawn agrees with what is
// shown before anything is typed.
void TFrame4::WsenClick()
{
    ShowOptionRow(Wsen);
    (*Context().kioku)[kParallelSlot] = Wsen;
    const RKomandSet2& set2 = *Context().set2;
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = dtwsen;
        box->SunPo.Wsen_Kan1 = set2.Fukusen_wsen1;
        box->SunPo.Wsen_kan2 = set2.Fukusen_wsen2;
    }
    CommitPair(combobox2, set2.Fukusen_wsen1, set2.Fukusen_wsen2);
    combobox2->setEnabled(true);
    CheckBox1->setEnabled(true);
    SelectAndFocus(combobox2);
}

void TFrame4::FukuenClick()
{
    // The offset circle keeps the tool remembered before it.
    ShowOptionRow(Fukuen);
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = dtFukuen;
        // The spacing comes from the box's current value here, not from set1 as in ParallelClick.
        box->SunPo.FukuSun = ComboCalc5->Anser;
    }
    Label1->setEnabled(true);
    ComboCalc5->setEnabled(true);
    SpeedButton4->setEnabled(true);
    SelectAndFocus(ComboCalc5);
}

// Starts with the selection of a range, in mode dtHani. The parallels themselves begin in Kakutei,
// which changes the mode once the range is taken.
void TFrame4::HaniClick()
{
    ShowOptionRow(Hani);
    (*Context().kioku)[kParallelSlot] = Hani;
    const RKomandSet2& set2 = *Context().set2;
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = dtHani;
        box->FcursorHan = 0;
        box->SunPo.FukuSun = set2.Nisenka_kankaku;
    }
    CommitFloatText(Combocalc2, set2.Nisenka_kankaku);
    // Keeps the index inside the list: with two entries, a stored 3 selects index 1, 両面.
    ComboBox3->setCurrentIndex(std::min<int>(set2.Fukusen_ryomen, ComboBox3->count() - 1));
    // There is no range yet to confirm; Took106 enables the button when one has been chosen.
    SpeedButton7->setEnabled(false);
    SelectAndFocus(Combocalc2);
}

// Starts in the same range-selection mode as HaniClick, so the notice handlers tell the two apart
// by the pressed tool and not by the canvas mode.
void TFrame4::NisenkaClick()
{
    ShowOptionRow(Nisenka);
    (*Context().kioku)[kParallelSlot] = Nisenka;
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = dtHani;
        box->FcursorHan = 0;
    }
    // The toggles always show what the conversion will do.
    ShowEndToggles(Context().set2->Nisenka_syori);
    // Stays off until Took106 reports a range. Zikkou presses this tool again when done, which
    // brings the button back to this state.
    SpeedButton16->setEnabled(false);
    SelectAndFocus(ComboCalc3);
}

// Writes the canvas copy used for drawing and the setting that ParallelClick reads back. Without a
// canvas the setting is still kept.
void TFrame4::StoreSpacing(double v)
{
    if (TcadBox* box = Context().canvas)
        box->SunPo.FukuSun = v;
    Context().set1->Fukusen_kankaku = v;
}

// Makes a typed number a whole count without sign: -3 gives 3 and 2.7 gives 2. 0 is accepted and
// means copies up to the clicked position.
void TFrame4::StoreCount(double v)
{
    TcadBox* box = Context().canvas;
    v = std::fabs(v);
    // Beyond the most one commit draws (or not a number at all) the count
    // stays, and the box shows it again.
    if (RefuseCount(v, kFukusenMaxCount, *ComboCalc1, box ? box->SunPo.RenzokuSen : 0,
                    QStringLiteral("複線本数は10000以下にしてください。")))
        return;
    if (box)
        box->SunPo.RenzokuSen = static_cast<int32_t>(std::trunc(v));
}

// Scales the spacing by the button's number. On 1/4, a spacing of 100 becomes 25 with the left
// button and 400 with the right.
void TFrame4::FactorRelease(int n, Qt::MouseButton button)
{
    double v = 0;
    if (!TryStrToFloat(ComboCalc5->currentText().trimmed(), v) || !std::isfinite(v))
        return; // a text that is no number stays as it is
    double factor = 0.5;
    if (button == Qt::LeftButton)
        factor = 1.0 / n;
    else if (button == Qt::RightButton)
        factor = n;
    ComboCalc5->setEditText(FloatToStr(v * factor));
    ComboCalc5->Atai_Set();
    // Stored as the box's own click stores it.
    ComboCalc5->Click();
}

// Switches between 0 and 1, and any other count goes to 0 first: 5 becomes 0, then 1, so the 5 is
// not brought back.
void TFrame4::CountToggle()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->SunPo.RenzokuSen = box->SunPo.RenzokuSen == 0 ? 1 : 0;
    ComboCalc1->setEditText(QString::number(box->SunPo.RenzokuSen));
    ComboCalc1->Atai_Set();
    // The key and change handlers of this box read Anser, so it must match the new count or the
    // next key would store the old one.
    ComboCalc1->Anser = box->SunPo.RenzokuSen;
}

// Packs the two buttons into one value, 1 for 交点包絡 and 2 for 端部線付, so both together give 3.
// ShowEndToggles unpacks the same bits.
void TFrame4::EndToggles()
{
    const bool koten = SpeedButton18->isChecked();
    const bool tanbu = SpeedButton19->isChecked();
    const uint8_t syori = static_cast<uint8_t>((koten ? 1 : 0) + (tanbu ? 2 : 0));
    Context().set2->Nisenka_syori = syori;
    ShowEndToggles(syori);
}

// A value of 2 raises 交点包絡, presses 端部線付 and disables the overhang controls. The stored overhang
// is left alone and applies again when 端部線付 is released. setChecked does not send clicked, so
// EndToggles is not called again from here.
void TFrame4::ShowEndToggles(uint8_t syori)
{
    SpeedButton18->setChecked((syori & 1) != 0);
    SpeedButton19->setChecked((syori & 2) != 0);
    // End lines close the free ends: no overhang to give then.
    const bool overhang = (syori & 2) == 0;
    SpeedButton21->setEnabled(overhang);
    ComboCalc4->setEnabled(overhang);
}

// Reached from the 確定 button and from the AreaConfirmed notice. The spacing and the mode are both
// set before the canvas is told to confirm the range.
void TFrame4::Kakutei()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // The offsets take the spacing the range row shows, as a pick of its
    // box would.
    StoreSpacing(Combocalc2->Anser);
    box->FButonType = dtFukusenHaniSen;
    box->services.dimension().FukusenHaniKakutei(*box);
    Context().set1->RenSunpoKinou = kRangeParallelFunction;
}

// Converts the chosen range, recounts the write layer, then presses the tool again so that the
// next range starts from a clean selection and 実行 is off.
void TFrame4::Zikkou()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->services.selection().Wsenziko(*box);
    RecountWriteLayer();
    PressTool(Nisenka);
}

// Makes the additional copy and recounts the write layer afterwards. Took100 enables the button
// for it and Took116 disables it.
void TFrame4::Renzoku()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    FukuSenRenzoku(*box);
    RecountWriteLayer();
}

void TFrame4::PenTypeFilter()
{
    if (TcadBox* box = Context().canvas)
        Popups().PenTypeFilter(this, *box, QCursor::pos());
}

bool TFrame4::ParallelToolDown() const
{
    const int now = tools_.Current();
    return now == Fukusen || now == Tanbu;
}

// Moves through kParallelToolOrder and reports whether a tool was pressed. 2線 and 復円 are not in
// that order: from either, Space goes to 複線 and the wheel does nothing.
bool TFrame4::StepTools(int delta, bool round)
{
    const int next = tools_.NextEnabled(kParallelToolOrder, delta, round);
    if (next >= 0) {
        PressTool(next);
        return true;
    }
    // From a tool outside the order Space starts it again; the wheel
    // leaves it.
    if (!round)
        return false;
    PressTool(Fukusen);
    return true;
}

bool TFrame4::WheelOverBar(int delta) { return StepTools(delta, false); }

void TFrame4::Took100()
{
    // The spacing box's text counts again, as Enter takes it but without
    // the repeated-Enter scaling.
    int key = Qt::Key_Return;
    // FWenter is off just for this one simulated Enter and must be set again straight after, or
    // typed Enters would lose their scaling.
    ComboCalc5->FWenter = false;
    ComboCalc5->KeyUp(key, Qt::NoModifier);
    ComboCalc5->FWenter = true;
    SpeedButton14->setEnabled(true);
    SelectAndFocus(ComboCalc5);
}

void TFrame4::Took101()
{
    // A spacing picked on the canvas; the offset circle takes one as well.
    const int now = tools_.Current();
    // These are the three tools whose row holds the 線間隔取得 button; for the others the value is
    // ignored.
    if (now != Fukusen && now != Tanbu && now != Fukuen)
        return;
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // The box reads as the canvas told the spacing, and the copies take
    // what the box reads; a picked spacing has more digits than either
    // shows.
    const double spacing = ShownSpacing(box->SunPo.FukuSun);
    box->SunPo.FukuSun = spacing;
    CommitValue(ComboCalc5, spacing);
    Context().set1->Fukusen_kankaku = spacing;
    SelectAndFocus(ComboCalc5);
}

// The counterpart of the disabling in HaniClick and NisenkaClick: a chosen range makes the current
// tool's final button usable.
void TFrame4::Took106()
{
    if (tools_.Current() == Hani)
        SpeedButton7->setEnabled(true);
    else if (tools_.Current() == Nisenka)
        SpeedButton16->setEnabled(true);
}

void TFrame4::Took109()
{
    if (tools_.Current() == Wsen)
        SelectAndFocus(combobox2);
}

// Swaps 複線 and 端指定. The swap goes through PressTool, so the row, the canvas mode and the
// remembered tool all change with it.
void TFrame4::Took110()
{
    if (tools_.Current() == Fukusen)
        PressTool(Tanbu);
    else if (tools_.Current() == Tanbu)
        PressTool(Fukusen);
}

// Confirming on the canvas runs the same methods as the 確定 and 実行 buttons.
void TFrame4::Took111()
{
    if (tools_.Current() == Hani)
        Kakutei();
    else if (tools_.Current() == Nisenka)
        Zikkou();
}

// Goes back to choosing a range, with 確定 disabled until the next one is taken.
void TFrame4::Took114() { PressTool(Hani); }

void TFrame4::Took116() { SpeedButton14->setEnabled(false); }

bool TFrame4::onNotify(int n)
{
    // A pending result concerns the parallel and end-point tools only;
    // elsewhere the notice goes on.
    if (n == canvas_notice::StepDone && !ParallelToolDown())
        return false;
    // The size must match the number of rows: a larger one would leave entries at the end with a
    // null method pointer.
    static constexpr std::array<HookRow<TFrame4>, 8> hooks{{
        {canvas_notice::StepDone, &TFrame4::Took100},
        {canvas_notice::ValueTaken, &TFrame4::Took101},
        {canvas_notice::RangeChosen, &TFrame4::Took106},
        {canvas_notice::DoubleLineStarted, &TFrame4::Took109},
        {canvas_notice::ReadingFinished, &TFrame4::Took110},
        {canvas_notice::AreaConfirmed, &TFrame4::Took111},
        {canvas_notice::MirrorOrChainDone, &TFrame4::Took114},
        {canvas_notice::PlacementFinished, &TFrame4::Took116},
    }};
    return RunHookTable(*this, hooks, n);
}

// Asks both the combo box and its inner edit field, since typing happens in the edit. ComboBox3 is
// a plain list without one.
bool TFrame4::AnyBoxHasFocus() const
{
    for (const QComboBox* b : HistoryBoxes())
        if (b->hasFocus() || (b->lineEdit() && b->lineEdit()->hasFocus()))
            return true;
    if (combobox2->hasFocus() || (combobox2->lineEdit() && combobox2->lineEdit()->hasFocus()))
        return true;
    return ComboBox3->hasFocus();
}

bool TFrame4::eventFilter(QObject* watched, QEvent* e)
{
    CommandPanel::eventFilter(watched, e);
    if ((watched == ScrollBox1 || watched == ScrollBox2) && e->type() == QEvent::Enter) {
        // Moving the mouse onto the bar gives the spacing box the focus, unless another box has
        // it, so a value being typed elsewhere is not interrupted.
        if (!AnyBoxHasFocus() && ComboCalc5->isEnabled())
            ComboCalc5->setFocus();
        return false;
    }
    // The list is not a calculation box and gets nothing from BindBoxes, so its Space key and its
    // return to the canvas are handled here.
    if (watched == ComboBox3)
        return ListKeyPress(e, [this] { StepTools(-1, true); }, [this] { FocusCanvas(); });
    return false;
}

} // namespace ui
