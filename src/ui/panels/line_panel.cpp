/*
 * Runs the line-drawing panel: it keeps the option strip, the stored settings and the canvas in
 * step. The draw type in set1.DrafRenTyp governs the rest: Wsen_type looks it up in a table, fills
 * the boxes from the settings, settles single or continuous drawing and has Flow place the
 * controls in view. The box handlers work the other way and write what is entered to set1, set2 or
 * the canvas's SunPo. Notices from the canvas drive the commit tools, which come on while a
 * continuous line is pending and go off when it is committed. Code that changes the draw type must
 * call Wsen_type afterwards.
 */
#include "ui/panels/line_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/draw/continuous_commands.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/parse.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>

namespace ui {

namespace {

constexpr int kLineWaySlot = 0; // the remembered way: 0 single, 1 continuous

// The controls of the option strip, in the order they stand in it.
enum Ctl : int {
    // Each value is both a bit in a row's `shown` mask and the index into the control array in
    // Flow, so the two orders must match exactly. There are 34 controls, which the 64-bit mask
    // holds.
    cPlus, cFree, cStep, cEvery, cTake, cSlope, cAngle, cDeg,
    cLenLabel, cLen, cOffLabel, cOff,
    cCircle, cGapLabel, cGap, cEndLine, cPairLabel, cPair, cMulti8Label, cMulti8,
    cTatamiLabel, cTatami, cRadLabel, cRad, cMulti10Label, cMulti10, cCornerLabel, cCorner,
    cDivMode, cDiv, cPitchLabel, cPitch, cStairsLabel, cStairs,
    cCount
};

// The one being shifted is 64 bits wide because the last two controls are bits 32 and 33; shifting
// a 32-bit int that far is undefined.
constexpr uint64_t Bit(Ctl c) { return uint64_t{1} << c; }
constexpr uint64_t kAngleGroup = Bit(cPlus) | Bit(cFree) | Bit(cStep) | Bit(cEvery) |
                                 Bit(cTake) | Bit(cSlope) | Bit(cAngle) | Bit(cDeg);
// For the types that take an angle but not the step controls. Type 11 adds the step list back in
// its own row.
constexpr uint64_t kAngleOnly = Bit(cAngle) | Bit(cTake) | Bit(cSlope);
constexpr uint64_t kLength = Bit(cLenLabel) | Bit(cLen);
constexpr uint64_t kOffset = Bit(cOffLabel) | Bit(cOff);
constexpr uint64_t kGap = Bit(cGapLabel) | Bit(cGap);
constexpr uint64_t kPair = Bit(cPairLabel) | Bit(cPair);
constexpr uint64_t kDivision = Bit(cDivMode) | Bit(cDiv);

// How a draw type treats the two ways.
enum class WayRule : uint8_t {
    Both,         // both offered
    Single,       // Ftanren_Han off, buttons as they are
    Forced,       // single forced: 連続 disabled, 単独 set down
    Hidden,       // single, the two buttons out of view
    Unchanged,    // single, the buttons left as they were
};

// The controls in view per draw type (and way, where the two differ).
struct TypeRow {
    uint8_t type;
    // A type whose two ways show different controls has one row per way; with -1 a single row
    // serves both.
    int way; // -1 either
    uint64_t shown;
    WayRule rule;
};
// Type 0 shows why the way matters: drawn singly it offers the circle button and the gaps, drawn
// continuously the corner radius in their place. A type may have a row here only if its captions
// and the cases in Wsen_type agree with it.
constexpr TypeRow kTypeRows[] = {
    {0, TFrame3::Tandoku, kAngleGroup | kLength | kOffset | Bit(cCircle) | kGap, WayRule::Both},
    {0, TFrame3::Renzoku, kAngleGroup | kLength | kOffset | Bit(cCornerLabel) | Bit(cCorner),
     WayRule::Both},
    {1, TFrame3::Tandoku, kAngleGroup | kLength | kPair | kGap | Bit(cEndLine), WayRule::Both},
    {1, TFrame3::Renzoku, kAngleGroup | kLength | kPair, WayRule::Both},
    {2, -1, kAngleGroup | kLength | kOffset, WayRule::Both},
    {3, -1, kAngleGroup | kLength | kOffset, WayRule::Both},
    {4, -1, kAngleGroup | kLength | kOffset, WayRule::Both},
    {5, -1, kAngleGroup | kLength | kOffset, WayRule::Both},
    {6, -1, Bit(cStairsLabel) | Bit(cStairs), WayRule::Hidden},
    {7, -1, kAngleOnly | Bit(cPitchLabel) | Bit(cPitch), WayRule::Forced},
    {8, -1, kAngleOnly | kPair | Bit(cMulti8Label) | Bit(cMulti8), WayRule::Forced},
    {9, -1, kAngleOnly | kGap, WayRule::Forced},
    {10, -1, Bit(cRadLabel) | Bit(cRad) | Bit(cMulti10Label) | Bit(cMulti10), WayRule::Unchanged},
    {11, -1, kAngleOnly | Bit(cStep) | Bit(cEvery) | kDivision, WayRule::Both},
    {12, -1, kAngleOnly | kDivision, WayRule::Both},
    {13, -1, 0, WayRule::Hidden},
    {14, -1, 0, WayRule::Hidden},
    {15, -1, 0, WayRule::Hidden},
    {19, -1, kAngleOnly | Bit(cTatamiLabel) | Bit(cTatami), WayRule::Forced},
};
constexpr TypeRow kTileRow{20, -1, kAngleOnly | kPair, WayRule::Forced};

// The first match wins. Type 1 in the continuous way passes over its single row and takes the next
// one. Type 16 is in no row and gives null, for which Wsen_type falls back to angle, length and
// offset.
const TypeRow* TypeRowOf(uint8_t type, int way)
{
    if (type == kTileRow.type)
        return &kTileRow;
    for (const TypeRow& r : kTypeRows)
        if (r.type == type && (r.way < 0 || r.way == way))
            return &r;
    return nullptr;
}

// The draw-type button's caption per type (empty: a type the panel does not
// offer).
constexpr std::array<QStringView, 21> kLineTypeCaptions{{
    u"単線", u"２線", u"始点←", u"終点→", u"始点←｜終点→", u"始点←｜終点○", u"階段", u"表",
    u"四角2点間", u" ×", u" 円(2点円）", u" 分割線(線上)", u" 分割線(円上)", u" RC梁断面ﾘｽﾄ枠",
    u" RC柱断面ﾘｽﾄ枠", u" 杭断面ﾘｽﾄ枠", u"", u"", u"", u" 畳", u" タイル",
}};

// The draw-type menu, in its order; the tag is the draw type.
constexpr PopupItem kTypeMenu[] = {
    {u"単線", 0}, {u"２線", 1}, {u"四角形(2点間)", 8}, {u"円(2点円）", 10}, {u"×(2点間)", 9},
    {u"始点←｜終点○", 5}, {u"表", 7}, {u"タイル", 20}, {u"畳", 19}, {u"階段", 6},
    {u"分割線(線上）", 11}, {u"分割線(円上）", 12}, {u"RC梁断面ﾘｽﾄ枠", 13},
    {u"ＲC柱断面ﾘｽﾄ枠", 14}, {u"杭断面ﾘｽﾄ枠", 15}, {u"始点←", 2}, {u"始点←｜終点→", 4},
    {u"終点→", 3},
};

// The slope menu: submenus and their items, the tag naming the slope.
constexpr PopupItem kSlopeMenu[] = {
    {u"３寸勾配", SubmenuTag},
    {u"＋３寸", 31, true}, {u"＋３寸５分", 32, true}, {u"－３寸", 33, true}, {u"－３寸５分", 34, true},
    {u"４寸勾配", SubmenuTag},
    {u"＋４寸", 41, true}, {u"＋４寸５分", 42, true}, {u"－４寸", 43, true}, {u"－４寸５分", 44, true},
    {u"５寸勾配", SubmenuTag},
    {u"＋５寸", 51, true}, {u"＋５寸５分", 52, true}, {u"－５寸", 53, true}, {u"－５寸５分", 54, true},
    {u"６寸勾配", SubmenuTag},
    {u"＋６寸", 61, true}, {u"＋６寸５分", 62, true}, {u"－６寸", 63, true}, {u"－６寸５分", 64, true},
    {u"屋根", SubmenuTag},
    {u"1/100", 67, true}, {u"2/100", 71, true}, {u"3/100", 65, true}, {u"4/100", 72, true},
    {u"5/100", 66, true},
    {u"斜線", SubmenuTag},
    {u"1.25", 68, true}, {u"1.5", 69, true}, {u"2.5", 70, true},
};

struct SlopeOf {
    int tag;
    double slope;
};
// Slopes are rise over run. Every item tag of kSlopeMenu needs its entry here, because
// PopupMenu2Choose ignores a tag it does not find.
constexpr SlopeOf kSlopes[] = {
    {31, 0.3},   {32, 0.35},  {33, -0.3},  {34, -0.35}, {41, 0.4},  {42, 0.45},
    {43, -0.4},  {44, -0.45}, {51, 0.5},   {52, 0.55},  {53, -0.5}, {54, -0.55},
    {61, 0.6},   {62, 0.65},  {63, -0.6},  {64, -0.65}, {67, 0.01}, {71, 0.02},
    {65, 0.03},  {72, 0.04},  {66, 0.05},  {68, 1.25},  {69, 1.5},  {70, 2.5},
};

constexpr double kPi = 3.1415926535897932385;

// A value box typed into since it last took its value.
constexpr const char* kTypedInto = "typedInto";

constexpr QStringView kAngleHint =
    u"線の角度入力（度）  //0.3(三寸勾配)  30度20分10秒は、30@@20@10と入力";
constexpr QStringView kTypeHint =
    u"作画タイプ選択　[左ｸﾘｯｸ：選択ﾒﾆｭ-表示　/　右ｸﾘｯｸ：単線：２線切り替え]";
constexpr QStringView kCircleHint =
    u"円を右クリックした場合　　ＯＦＦ-円中心から線を描く　　　　ＯＮ-円周上から線を描く";

} // namespace

TFrame3::TFrame3(PanelContext context, QWidget* parent)
    : CommandPanel(std::move(context), parent), ways_(nullptr, kLineWaySlot)
{
    ScrollBox2 = new QWidget(this);
    ScrollBox1 = new QWidget(this);
    // Made in the order they stand in the strip, which is the order focus
    // takes through them.
    MakeTools();
    // All controls are made before any handler is connected, since handlers of one group reach
    // into boxes of another.
    MakeAngleGroup();
    MakeLengthAndOffset();
    MakeTypeOptions();
    SizeControls();
    ConnectTools();
    ConnectAngleGroup();
    ConnectTypeOptions();
    BindBoxes();

    // A left click on one of these labels goes to LabelClick, which puts a zero into the box the
    // label belongs to.
    for (QLabel* l : {Label1, Label3, Label5, Label7, Label9})
        l->installEventFilter(this);
    // The view of ComboBox3 is watched apart from the box itself, because the closing of its list
    // shows up as a Hide event of the view.
    for (QWidget* w : {ScrollBox1, ScrollBox2, static_cast<QWidget*>(ComboBox1),
                       static_cast<QWidget*>(ComboBox3), static_cast<QWidget*>(CheckBox1),
                       static_cast<QWidget*>(ComboBox3->view())})
        w->installEventFilter(this);
    Flow();
}

// 単独, 連続, the commit tools, the draw type and its values.
void TFrame3::MakeTools()
{
    SpeedButton8 = MakeToolButton(ScrollBox2, u"単独", u"単独");
    SpeedButton6 = MakeToolButton(ScrollBox2, u"連続", u"連続");
    SpeedButton12 = MakeToolButton(ScrollBox2, u"C", u"クリア");
    SpeedButton4 = MakeToolButton(ScrollBox2, u"確定", u"連続線確定");
    SpeedButton3 = MakeToolButton(ScrollBox2, u"BK", u"連続Back");
    // QToolButton's clicked signal does not report right clicks, and this button needs both: the
    // right one swaps single and double line, the left one opens the menu.
    SpeedButton7 = new AnyMouseButton(ScrollBox2);
    SpeedButton7->setText(kLineTypeCaptions[0].toString());
    Hint(SpeedButton7, kTypeHint);
    SpeedButton7->setAutoRaise(true);
    SpeedButton11 = MakeToolButton(ScrollBox2, u"▼", u"作画数値設定");
    // Confirm and back stay off until Took100 reports a step of a continuous line; the type button
    // comes on with StartDrawing.
    SpeedButton4->setEnabled(false);
    SpeedButton3->setEnabled(false);
    SpeedButton7->setEnabled(false);
}

// 90-degree steps, free angle, every so many degrees, the picked angle,
// the slope and the angle box.
void TFrame3::MakeAngleGroup()
{
    SpeedButton10 = MakeToolButton(ScrollBox1, u"＋", u"角度９０度毎");
    SpeedButton9 = MakeToolButton(ScrollBox1, u"／", u"角度自由");
    ComboBox1 = new QComboBox(ScrollBox1);
    // The positions are used as numbers elsewhere: SetStep(0) is 90 degrees, SetStep(7) is the 0
    // of the free angle, and the 毎 button goes through 1, 3 and 4. Reordering the list changes
    // what those buttons do.
    SetItems(ComboBox1, {u"90", u"15", u"30", u"45", u"60", u"10", u"5", u"0"});
    Hint(ComboBox1, u"角度毎");
    SpeedButton14 = MakeToolButton(ScrollBox1, u"毎", u"毎");
    SpeedButton5 = MakeToolButton(ScrollBox1, u"角度取得", u"線から、角度を取得");
    SpeedButton13 = new AnyMouseButton(ScrollBox1);
    SpeedButton13->setText(QStringLiteral("傾き"));
    Hint(SpeedButton13, u"左クリック-角度クリア　右クリック-勾配選択");
    SpeedButton13->setAutoRaise(true);
    ComboCalc1 = new TComboCalc(ScrollBox1);
    SetItems(ComboCalc1, {u"0", u"15", u"30", u"45", u"60", u"90", u"-15", u"-30", u"-45", u"-60",
                          u"-90"});
    Hint(ComboCalc1, kAngleHint);
    SpeedButton16 = MakeToolButton(ScrollBox1, u"度", u"90度毎");
}

void TFrame3::MakeLengthAndOffset()
{
    Label3 = new QLabel(QStringLiteral("線長"), ScrollBox1);
    ComboCalc2 = new TComboCalc(ScrollBox1);
    SetItems(ComboCalc2, {u"0", u"1000", u"2000", u"3000"});
    Hint(ComboCalc2, u"線長(mm)");
    ComboCalc2->FWenter = true;
    Label5 = new QLabel(QStringLiteral("基点"), ScrollBox1);
    ComboCalc3 = new TComboCalc(ScrollBox1);
    SetItems(ComboCalc3, {u"0", u"50", u"70", u"100", u"150", u"200", u"250", u"500", u"1000"});
    Hint(ComboCalc3, u"基準点からのずれの距離(mm)");
}

// What the draw types add: gaps, end lines, spacing, multiples, mats,
// radii, divisions, pitch and stairs.
void TFrame3::MakeTypeOptions()
{
    SpeedButton15 = MakeToolButton(ScrollBox1, u"円", kCircleHint);
    SpeedButton15->setCheckable(true);
    Label9 = new QLabel(QStringLiteral("空き"), ScrollBox1);
    ComboBCalc2 = new TComboBCalc(ScrollBox1);
    SetItems(ComboBCalc2, {u"50,50", u"100,100", u"0,0", u"0,50", u"50,0", u"0,100", u"100,0",
                           u"-50,-50", u"-100,-100", u""});
    Hint(ComboBCalc2, u"開始点,終了点からの空き寸法(mm)");
    ComboBCalc2->FWenter = true;
    CheckBox1 = new QCheckBox(QStringLiteral("端線"), ScrollBox1);
    Hint(CheckBox1, u"チェック→開始位置と終了位置に線を描く");
    Label4 = new QLabel(QStringLiteral("間隔"), ScrollBox1);
    ComboBCalc1 = new TComboBCalc(ScrollBox1);
    SetItems(ComboBCalc1, {u"50,50", u"60,60", u"75,75", u"100,100", u"600,600", u"800,800",
                           u"1000,1000", u"0,0", u"0,500", u"500,0"});
    Hint(ComboBCalc1, u"基準点からの距離(mm)");
    Label6 = new QLabel(QStringLiteral("多重"), ScrollBox1);
    ComboBox2 = new QComboBox(ScrollBox1);
    Hint(ComboBox2, u"多重数");
    Label8 = new QLabel(QStringLiteral("畳"), ScrollBox1);
    ComboBox3 = new QComboBox(ScrollBox1);
    SetItems(ComboBox3, {u"4.5帖（1）", u"4.5帖（2）", u"6帖", u"8帖", u"10帖"});
    Label1 = new QLabel(QStringLiteral("半径"), ScrollBox1);
    ComboCalc4 = new TComboCalc(ScrollBox1);
    for (int r = 0; r <= 1000; r += 100)
        ComboCalc4->addItem(QString::number(r));
    Hint(ComboCalc4, u"線の角度指定");
    Label2 = new QLabel(QStringLiteral("多重"), ScrollBox1);
    ComboBox4 = new QComboBox(ScrollBox1);
    // Both multiple lists get the same 1 to 15, because Wsen_type sets one index in both and
    // checks the range against ComboBox2 alone.
    for (int n = 1; n <= 15; ++n) {
        ComboBox2->addItem(QString::number(n));
        ComboBox4->addItem(QString::number(n));
    }
    Label7 = new QLabel(QStringLiteral("半径"), ScrollBox1);
    ComboCalc5 = new TComboCalc(ScrollBox1);
    SetItems(ComboCalc5, {u"0", u"100", u"200", u"300", u"400", u"500", u"1000"});
    Hint(ComboCalc5, u"線の角度指定");
    SpeedButton17 = MakeToolButton(ScrollBox1, u"分割数", u"分割数または、分割ピッチ(mm)");
    SpeedButton17->setCheckable(true);
    ComboBox5 = new TComboCalc(ScrollBox1);
    ComboBox5->Fseisu = true;
    for (int n = 1; n <= 15; ++n)
        ComboBox5->addItem(QString::number(n));
    Hint(ComboBox5, u"分割数または、分割ピッチ(mm)");
    Label11 = new QLabel(QStringLiteral("間隔"), ScrollBox1);
    ComboCalc6 = new TComboCalc(ScrollBox1);
    // Half steps: i / 2.0 runs from 4 to 10, giving 4, 4.5, 5 and so on, thirteen entries.
    for (int i = 8; i <= 20; ++i)
        ComboCalc6->addItem(Format("%g", i / 2.0));
    Hint(ComboCalc6, u"ピッチ(図寸)");
    Label12 = new QLabel(QStringLiteral("踏面,蹴上"), ScrollBox1);
    ComboBCalc3 = new TComboBCalc(ScrollBox1);
    SetItems(ComboBCalc3, {u"200,200", u"220,220", u"250,250", u"300,300"});
    Hint(ComboBCalc3, u"踏面,蹴上寸法(mm)　 作図は、踏面は数値以上に、蹴上は数値以下になる。");
    ComboBCalc3->FWenter = true;
}

// The number boxes take negative values; every control gets its width in
// the strip.
void TFrame3::SizeControls()
{
    for (TComboCalc* b : {ComboCalc1, ComboCalc2, ComboCalc3, ComboCalc4, ComboCalc5, ComboBox5})
        b->FMainasu = true;
    for (QComboBox* b : {static_cast<QComboBox*>(ComboCalc1), static_cast<QComboBox*>(ComboCalc2),
                         static_cast<QComboBox*>(ComboCalc3), static_cast<QComboBox*>(ComboCalc5)})
        b->setFixedWidth(64);
    for (QComboBox* b : {static_cast<QComboBox*>(ComboBCalc1), static_cast<QComboBox*>(ComboBCalc2),
                         static_cast<QComboBox*>(ComboBCalc3)})
        b->setFixedWidth(84);
    for (QComboBox* b : {ComboBox1, ComboBox2, ComboBox4, static_cast<QComboBox*>(ComboBox5),
                         static_cast<QComboBox*>(ComboCalc4), static_cast<QComboBox*>(ComboCalc6)})
        b->setFixedWidth(52);
    ComboBox3->setFixedWidth(92);
    ComboCalc1->view()->setMinimumWidth(160);
    for (QWidget* w : ScrollBox2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->adjustSize();
    // Combo boxes are left out, as their widths are fixed above; buttons, labels and the check box
    // take the size of their text.
    for (QWidget* w : ScrollBox1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QComboBox*>(w))
            w->adjustSize();
}

void TFrame3::ConnectTools()
{
    ways_.Add(Tandoku, SpeedButton8, [this] { WayClick(Tandoku); });
    ways_.Add(Renzoku, SpeedButton6, [this] { WayClick(Renzoku); });
    // The canvas learns of the way only later, when Started reaches TakeWay through DrafRen_Kaisi.
    ways_.SetDown(Tandoku);

    // The canvas pointer is captured once for the handlers below. Each of them tests it before
    // use, so the panel can also be built without a canvas.
    TcadBox* box = Context().canvas;
    QObject::connect(SpeedButton12, &QToolButton::clicked, this, [this, box] {
        if (!box)
            return;
        box->All_Esc(false);
        box->FButonType = dtDrafRen;
        // Nothing is pending any more: the commit tools go as after a commit.
        Took103();
    });
    // The commit tools are not reset here; that is done by Took103 when the Committed notice
    // arrives.
    QObject::connect(SpeedButton4, &QToolButton::clicked, this, [box] {
        if (box)
            DrafRen_Zikou(*box, true, 0);
    });
    QObject::connect(SpeedButton3, &QToolButton::clicked, this, [box] {
        if (box)
            DrafRen_Back(*box);
    });
    SpeedButton7->onPress = [this](Qt::MouseButton b, QPoint) {
        if (b != Qt::RightButton || !SpeedButton7->isEnabled())
            return;
        uint8_t& t = Context().set1->DrafRenTyp;
        // Only type 0 goes to 1; every other type goes to 0. From the table type 7 a right click
        // therefore leads to the single line, and the next one to the double line.
        t = t == 0 ? 1 : 0;
        Wsen_type();
    };
    SpeedButton7->onRelease = [this](Qt::MouseButton b, QPoint) {
        if (b != Qt::LeftButton || !SpeedButton7->isEnabled())
            return;
        // The preview still shows the draw type the menu is about to change, so it is taken off
        // before the menu opens.
        ErasePreview();
        PopupMenu1Choose(Popups().Menu(MenuPlace(), kTypeMenu, Context().set1->DrafRenTyp));
    };
    QObject::connect(SpeedButton11, &QToolButton::clicked, this, [this, box] {
        if (box)
            Popups().DrawValues(this, *box, QCursor::pos());
        Wsen_type();
    });
}

void TFrame3::ConnectAngleGroup()
{
    TcadBox* box = Context().canvas;
    QObject::connect(SpeedButton5, &QToolButton::clicked, this, [this, box] {
        // A second press while the pick runs would keep the pick itself as
        // the command to go back to, and no pick would ever end.
        if (!box || box->FButonType == dtkakudo)
            return;
        box->dtcommand_Stock(dtkakudo);
        box->SunPo.EnSets_r = StrToFloatDef(ComboBox1->currentText(), 0);
    });
    QObject::connect(SpeedButton10, &QToolButton::clicked, this, [this] {
        SetStep(0);
        Context().set2->Kakudo_goto_index = 0;
    });
    // The list's last entry, the free angle. This button does not write Kakudo_goto_index, so the
    // next opening starts with the step remembered before.
    QObject::connect(SpeedButton9, &QToolButton::clicked, this, [this] { SetStep(7); });
    QObject::connect(SpeedButton14, &QToolButton::clicked, this, [this] {
        const int i = ComboBox1->currentIndex();
        // Goes round 15, 45 and 60 degrees: index 1 leads to 3, 3 to 4, and anything else to 1.
        // The 30 at index 2 can be had from the list only.
        const int next = i == 1 ? 3 : i == 3 ? 4 : 1;
        SetStep(next);
        Context().set2->Kakudo_goto_index = static_cast<uint8_t>(next);
    });
    QObject::connect(SpeedButton16, &QToolButton::clicked, this, [this, box] {
        if (!box)
            return;
        // A quarter turn, 60 becoming 150. The result goes to the box, the canvas and set2 alike:
        // Wsen_type refills the first two from Sen_kakudo and would otherwise bring the old angle
        // back.
        const double a = AngleNormalize(box->SunPo.H_kakudo + 90);
        ShowValue(ComboCalc1, a);
        box->SunPo.H_kakudo = a;
        Context().set2->Sen_kakudo = a;
        SetStep(0);
    });
    SpeedButton13->onRelease = [this, box](Qt::MouseButton b, QPoint) {
        if (b != Qt::LeftButton || !box)
            return;
        // The angle is cleared in set2 as well, since that is the copy Wsen_type reads.
        box->SunPo.H_kakudo = 0;
        Context().set2->Sen_kakudo = 0;
        CommitValue(ComboCalc1, 0);
    };
    SpeedButton13->onPress = [this](Qt::MouseButton b, QPoint) {
        if (b == Qt::RightButton)
            PopupMenu2Choose(Popups().Menu(MenuPlace(), kSlopeMenu, -1));
    };
    QObject::connect(ComboBox1, &QComboBox::activated, this, [this, box](int index) {
        if (box)
            box->SunPo.EnSets_r = StrToFloatDef(ComboBox1->itemText(index), 0);
        // The cast to a byte would turn an index of -1 into 255, so a negative index is stored as
        // 0.
        Context().set2->Kakudo_goto_index = static_cast<uint8_t>(std::max(index, 0));
    });
}

void TFrame3::ConnectTypeOptions()
{
    TcadBox* box = Context().canvas;
    // toggled also fires when TakeWay or Wsen_type sets the button from the stored value, so the
    // canvas's flag follows there too. Setting the state it already has fires nothing.
    QObject::connect(SpeedButton15, &QToolButton::toggled, this, [this, box](bool down) {
        Context().set2->Ensyu_kiten = down;
        if (box)
            box->FEnsyukiten = down;
    });
    // The same number gets the other meaning at once: with 3 in the box, the button up means three
    // parts and the button down a pitch of 3 mm. The two captions differ in width, so the strip is
    // laid out anew.
    QObject::connect(SpeedButton17, &QToolButton::toggled, this, [this](bool down) {
        SpeedButton17->setText(down ? QStringLiteral("ピッチ") : QStringLiteral("分割数"));
        SpeedButton17->adjustSize();
        StoreDivision();
        Flow();
    });
    QObject::connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        Context().set2->Tansen_han = on;
        if (ComboCalc1->isEnabled())
            ComboBCalc1->setFocus();
    });
    QObject::connect(ComboBox2, &QComboBox::activated, this, [this](int index) {
        // The list belongs to type 8, the rectangle; under another type the choice is not stored.
        // Index 0 stands for a multiple of 1, hence the + 1 below.
        if (Context().set1->DrafRenTyp != 8)
            return;
        Context().set1->Tazyu_su = static_cast<uint16_t>(index + 1);
        ComboBCalc1->setFocus();
    });
    QObject::connect(ComboBox3, &QComboBox::activated, this, [this](int index) {
        Context().set2->Tatami_index = static_cast<uint8_t>(std::max(index, 0));
    });
    QObject::connect(ComboBox4, &QComboBox::activated, this, [this](int index) {
        Context().set1->Tazyu_su = static_cast<uint16_t>(index + 1);
        SelectAndFocus(ComboCalc4);
    });
}

QString TFrame3::HistoryKey() const { return QStringLiteral("sen_com"); }

QList<QComboBox*> TFrame3::HistoryBoxes() const
{
    return {ComboCalc1, ComboCalc2, ComboCalc3, ComboBCalc1};
}

// Ties each value box to its setting. Space in any of them switches between single and continuous
// drawing, and Enter in several of them also commits a pending line, so typing and drawing can
// alternate without the mouse.
void TFrame3::BindBoxes()
{
    TcadBox* box = Context().canvas;
    RKomandSet1* set1 = Context().set1;
    auto toggle = [this] { Toggle(); };
    auto renzokuDown = [this] { return SpeedButton6->isChecked(); };

    // Enter commits the pending continuous line when the value did not
    // change (or is 0); an Enter that changes it only takes the value. A box
    // copies every typed number into its field at once, so "changed" means
    // typed into since the box last took its value.
    for (TComboCalc* b : {ComboCalc1, ComboCalc2, ComboCalc3, ComboCalc5}) {
        QObject::connect(b->lineEdit(), &QLineEdit::textEdited, this,
                         [b] { b->setProperty(kTypedInto, true); });
        QObject::connect(b, &TComboCalc::clicked, this, [b] { b->setProperty(kTypedInto, false); });
    }
    // Makes the Enter handler of a box; `field` is a function so that the stored value is read
    // when Enter comes, not when the box is bound. With an offset of 100 stored, typing 150 and
    // Enter finds the typed mark, clears it and commits nothing. A second Enter finds 150 in both
    // places and commits.
    auto commitIfUnchanged = [this, renzokuDown](TComboCalc* b, auto field) {
        return [this, b, renzokuDown, field] {
            const bool typed = b->property(kTypedInto).toBool();
            b->setProperty(kTypedInto, false);
            if (renzokuDown() && !typed && (b->Anser == field() || b->Anser == 0))
                CommitPending();
        };
    };

    // The angle: a key-up first puts the step back to 90 degrees.
    QObject::connect(ComboCalc1, &TComboCalc::keyUp, this,
                     [this](int&, Qt::KeyboardModifiers) { ComboBox1->setCurrentIndex(0); });
    SingleBoxReactions angle;
    angle.store = [this](double v) { StoreAngle(v); };
    angle.enter = commitIfUnchanged(ComboCalc1, [box] { return box ? box->SunPo.H_kakudo : 0.0; });
    angle.space = toggle;
    angle.keypadKeepsWenter = true;
    angle.rightClick = [this, box] {
        if (!box)
            return;
        // A right click mirrors the angle, 30 becoming -30. The canvas takes the new sign even
        // while the box is disabled; the box is rewritten only when enabled.
        box->SunPo.H_kakudo = -box->SunPo.H_kakudo;
        if (!ComboCalc1->isEnabled())
            return;
        CommitValue(ComboCalc1, box->SunPo.H_kakudo);
        SelectAndFocus(ComboCalc1);
    };
    BindSingleBox(*this, *ComboCalc1, angle, nullptr);

    SingleBoxReactions length;
    length.store = [box](double v) {
        if (box)
            box->SunPo.b_x = v;
    };
    length.enter = commitIfUnchanged(ComboCalc2, [box] { return box ? box->SunPo.b_x : 0.0; });
    length.space = toggle;
    BindSingleBox(*this, *ComboCalc2, length, nullptr);

    SingleBoxReactions offset;
    offset.store = [set1](double v) { set1->Kiten_zure = v; };
    offset.enter = [this, set1, inner = commitIfUnchanged(ComboCalc3, [set1] {
                        return set1->Kiten_zure;
                    })] {
        // The commit test comes first, as it compares the box with the stored offset. With the
        // assignment ahead of it, the two would always be equal.
        inner();
        set1->Kiten_zure = ComboCalc3->Anser;
    };
    offset.space = toggle;
    offset.rightClick = [this, set1] {
        // The stored offset is flipped in any case, so 100 to one side of the base point becomes
        // 100 to the other; a disabled box is not rewritten.
        set1->Kiten_zure = -set1->Kiten_zure;
        if (ComboCalc3->isEnabled())
            CommitValue(ComboCalc3, set1->Kiten_zure);
    };
    BindSingleBox(*this, *ComboCalc3, offset, nullptr);

    // The circle of draw type 10.
    SingleBoxReactions radius;
    radius.store = [set1](double v) { set1->En_hankei = v; };
    radius.space = toggle;
    BindSingleBox(*this, *ComboCalc4, radius, nullptr);
    QObject::connect(ComboCalc4, &TComboCalc::clicked, this, [this] {
        Label2->setEnabled(true);
        ComboBox4->setEnabled(true);
        SelectAndFocus(ComboCalc4);
    });
    QObject::connect(ComboCalc4, &TComboCalc::keyUp, this, [this, set1](int&, Qt::KeyboardModifiers) {
        Label2->setEnabled(true);
        ComboBox4->setEnabled(true);
        // Anything below 0.0001 counts as no radius, negative entries included. The multiple shown
        // in the list is then stored.
        if (ComboCalc4->Anser < 0.0001)
            set1->Tazyu_su = static_cast<uint16_t>(ComboBox4->currentIndex() + 1);
    });

    // The corner radius of continuous lines.
    SingleBoxReactions corner;
    // The same field as the circle radius of type 10, so a corner radius of 200 is also the radius
    // the circle type opens with.
    corner.store = [set1](double v) { set1->En_hankei = v; };
    corner.enter = commitIfUnchanged(ComboCalc5, [set1] { return set1->En_hankei; });
    corner.space = toggle;
    BindSingleBox(*this, *ComboCalc5, corner, nullptr);
    QObject::connect(ComboCalc5, &TComboCalc::clicked, this, [this] { SelectAndFocus(ComboCalc5); });

    // Division count or pitch: every change of the box is stored by the mode.
    SingleBoxReactions division;
    // The number passed in is ignored. Whether it is a count or a pitch depends on SpeedButton17,
    // so StoreDivision reads box and button itself.
    division.store = [this](double) { StoreDivision(); };
    division.space = toggle;
    BindSingleBox(*this, *ComboBox5, division, nullptr);
    QObject::connect(ComboBox5, &TComboCalc::changed, this, [this] { StoreDivision(); });
    QObject::connect(ComboBox5, &TComboCalc::mouseEntered, this, [this] {
        if (ComboBox5->isEnabled())
            SelectAndFocus(ComboBox5);
    });

    // The table's line spacing: a key-up stores nothing, Enter does.
    QObject::connect(ComboCalc6, &TComboCalc::clicked, this, [this, set1] {
        set1->Hyou_pitch = ComboCalc6->Anser;
    });
    QObject::connect(ComboCalc6, &TComboCalc::keyUp, this, [this, set1](int& key, Qt::KeyboardModifiers) {
        if (IsEnterKey(key))
            set1->Hyou_pitch = ComboCalc6->Anser;
    });
    // This box is not bound through BindSingleBox, so Space and the keys that lead to the canvas
    // need their own handler.
    QObject::connect(ComboCalc6, &TComboCalc::keyDown, this, [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Space)
            Toggle();
        else if (MovesToCanvas(key))
            FocusCanvas();
    });

    // The pair of the draw types: Enter stores a new pair, an unchanged one
    // commits the pending continuous line.
    PairBoxReactions pair;
    pair.store = [this](double x, double y) { StorePair(x, y); };
    // Enter must not store by itself: the handler below still needs the old pair to tell a new
    // entry from an unchanged one.
    pair.enterStores = false;
    pair.arrowsToCanvas = true;
    pair.enter = [this, set1, renzokuDown] {
        // The comparison must use the same fields StorePair writes for this type. Against the
        // wrong pair, an unchanged entry would look new and the line would never be committed.
        const bool rect = set1->DrafRenTyp == 8;
        const double x = rect ? set1->Sikaku_B : set1->Wsen_kankaku1;
        const double y = rect ? set1->Sikaku_D : set1->Wsen_kankaku2;
        if (ComboBCalc1->Anser_B != x || ComboBCalc1->Anser_H != y)
            StorePair(ComboBCalc1->Anser_B, ComboBCalc1->Anser_H);
        else if (renzokuDown())
            CommitPending();
    };
    pair.space = toggle;
    BindPairBox(*this, *ComboBCalc1, pair, nullptr);

    // The gaps; after a swap or a keypad entry the pair box takes the focus.
    auto storeGaps = [this](double s, double e) {
        Context().set2->Aki_kaisi = s;
        Context().set2->Aki_syuryo = e;
    };
    auto focusPair = [this] {
        if (ComboBCalc1->isEnabled())
            SelectAndFocus(ComboBCalc1);
    };
    PairBoxReactions gaps;
    gaps.store = storeGaps;
    gaps.space = toggle;
    gaps.arrowsToCanvas = true;
    gaps.keypadSendsEnter = true;
    BindPairBox(*this, *ComboBCalc2, gaps, nullptr);
    QObject::connect(ComboBCalc2, &TComboBCalc::dblClicked, this, focusPair);
    // A right click over the text reaches the line edit, elsewhere the box itself, so both are
    // watched for the swap in eventFilter.
    ComboBCalc2->installEventFilter(this);
    if (QLineEdit* e = ComboBCalc2->lineEdit())
        e->installEventFilter(this);

    // The stairs: a tread or riser of 0 becomes 200,200.
    auto storeStairs = [set1](double f, double k) {
        set1->Fumizura = f;
        set1->Keage = k;
    };
    PairBoxReactions stairs;
    stairs.store = storeStairs;
    stairs.space = toggle;
    stairs.arrowsToCanvas = true;
    stairs.enter = [this, set1] {
        // One zero resets both numbers: with 250 and 0 stored, Enter gives 200,200, in the
        // settings and in the box.
        if (set1->Fumizura != 0 && set1->Keage != 0)
            return;
        set1->Fumizura = set1->Keage = 200;
        CommitPair(ComboBCalc3, 200, 200);
    };
    BindPairBox(*this, *ComboBCalc3, stairs, nullptr);
}

void TFrame3::Prepare()
{
    TcadBox* box = Context().canvas;
    if (box) {
        // The length starts at 0 each time. The angle cleared here is set again from Sen_kakudo as
        // soon as Wsen_type runs.
        box->SunPo.H_kakudo = 0;
        box->SunPo.b_x = 0;
    }
    // A remembered index beyond the list is cut to its last entry: with eight steps, a stored 255
    // selects index 7. Both lists are already filled by the constructor, so the count is never 0.
    SetStep(std::min<int>(Context().set2->Kakudo_goto_index, ComboBox1->count() - 1));
    ComboBox3->setCurrentIndex(std::min<int>(Context().set2->Tatami_index, ComboBox3->count() - 1));
}

void TFrame3::Started()
{
    InstallHook();
    // The remembered way must be on the buttons before DrafRen_Kaisi, which reads them to decide
    // the way, and before Wsen_type, which picks the table row by it. A cell holding neither 0 nor
    // 1 leaves the button as it stands.
    const uint8_t way = (*Context().kioku)[kLineWaySlot];
    if (way == 1)
        ways_.SetDown(Renzoku);
    else if (way == 0)
        ways_.SetDown(Tandoku);
    DrafRen_Kaisi();
    Wsen_type();
    // A pitch left from an earlier use is dropped, in line with SpeedButton17, which is up in a
    // new panel and means division by count.
    Context().set1->Bunkatu_pitch = 0;
    if (ComboCalc3->isEnabled() && InStrip(ComboCalc3))
        ComboCalc3->setFocus();
}

// Starts drawing in the way whose button is down. It calls TakeWay directly instead of pressing
// the button, so the strip and the focus stay as they are.
void TFrame3::DrafRen_Kaisi()
{
    StartDrawing();
    if (SpeedButton8->isChecked())
        TakeWay(Tandoku);
    else if (SpeedButton6->isChecked())
        TakeWay(Renzoku);
}

void TFrame3::WayClick(Way way)
{
    // The order counts. Wsen_type lays out the strip for the new way, which FocusFirstBox needs to
    // find a box in view; StartDrawing ends the old command before TakeWay sets the canvas's flag
    // for the new one.
    Wsen_type();
    StartDrawing();
    FocusFirstBox();
    TakeWay(way);
}

void TFrame3::StartDrawing()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // All_Esc drops what was being drawn, so nothing is left to confirm or step back through;
    // those two buttons go off again.
    box->All_Esc(false);
    box->FButonType = dtDrafRen;
    SpeedButton4->setEnabled(false);
    SpeedButton3->setEnabled(false);
    SpeedButton7->setEnabled(true);
}

void TFrame3::TakeWay(Way way)
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // The way is kept in three places that must agree: this flag on the canvas, cell 0 of the
    // remembered values, which Started reads, and Tandoku_han in set2.
    box->Ftanren_Han = way == Renzoku;
    RFrameKioku& kioku = *Context().kioku;
    RKomandSet2& set2 = *Context().set2;
    if (way == Tandoku) {
        // The undo comes back that continuous drawing took away.
        if (kioku[kLineWaySlot] == 1)
            EnableBack(true);
        kioku[kLineWaySlot] = 0;
        set2.Tandoku_han = 1;
        // Only type 0 offers the button for lines that begin on a circle's edge. With another type
        // the canvas's flag is switched off, while the choice stays in set2 and returns with type
        // 0.
        if (Context().set1->DrafRenTyp != 0) {
            DrafRen_Back2(*box);
            box->FEnsyukiten = false;
        } else {
            SpeedButton15->setChecked(set2.Ensyu_kiten);
            box->FEnsyukiten = set2.Ensyu_kiten;
        }
    } else {
        // Continuous drawing begins with the 90-degree step. SetStep changes list and canvas only,
        // so the step remembered in Kakudo_goto_index survives.
        SetStep(0);
        ComboCalc5->setCurrentIndex(0);
        // Filled from En_hankei after the list was set to its first entry, so the stored radius
        // and not that 0 is what stands in the box.
        ShowValue(ComboCalc5, Context().set1->En_hankei);
        kioku[kLineWaySlot] = 1;
        set2.Tandoku_han = 0;
        box->FEnsyukiten = false;
    }
}

void TFrame3::Toggle()
{
    // Continuous drawing is entered only from single drawing and only while its button is enabled.
    // In every other case single drawing is pressed, also under a type that forces it.
    if (SpeedButton8->isChecked() && SpeedButton6->isEnabled())
        ways_.Press(Renzoku);
    else
        ways_.Press(Tandoku);
}

bool TFrame3::WheelOverBar(int delta)
{
    // With neither button down there is no way to step from, and the turn is left to others.
    if (!SpeedButton8->isChecked() && !SpeedButton6->isChecked())
        return false;
    if (delta > 0)
        ways_.Press(Tandoku);
    else if (delta < 0 && SpeedButton6->isEnabled())
        ways_.Press(Renzoku);
    // A turn towards continuous drawing while the draw type forces single
    // drawing is taken and does nothing.
    return true;
}

void TFrame3::FocusFirstBox()
{
    // Looks at the offset first, then the length, then the angle. A parked box can still be
    // enabled, so InStrip is asked as well; if none fits, the focus stays where it is.
    for (TComboCalc* b : {ComboCalc3, ComboCalc2, ComboCalc1})
        if (b->isEnabled() && InStrip(b)) {
            b->setFocus();
            return;
        }
}

void TFrame3::CommitPending()
{
    if (TcadBox* box = Context().canvas)
        DrafRen_Zikou(*box, true, 0);
}

void TFrame3::ErasePreview()
{
    if (TcadBox* box = Context().canvas)
        DrafRen_PreviewOff(*box);
}

void TFrame3::EnableBack(bool on)
{
    // The undo action belongs to the host and may be absent. Took100 switches it off while a
    // continuous line is pending; Took103 and the change to single drawing switch it on again.
    if (QAction* back = Context().host.back; back && back->isEnabled() != on)
        back->setEnabled(on);
}

// Changes the list and the canvas's step together: index 3 gives 45, index 7 gives 0, and an index
// outside the list falls back to 90 degrees. Remembering the step is left to the caller.
void TFrame3::SetStep(int index)
{
    if (index < 0 || index >= ComboBox1->count())
        index = 0;
    ComboBox1->setCurrentIndex(index);
    if (TcadBox* box = Context().canvas)
        box->SunPo.EnSets_r = StrToFloatDef(ComboBox1->itemText(index), 0);
}

void TFrame3::StoreAngle(double v)
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->SunPo.H_kakudo = v;
    // The step goes along with the angle. A key-up in the angle box sets the list back to 90, and
    // that change emits no activated signal, so the canvas hears of it from here.
    box->SunPo.EnSets_r = StrToFloatDef(ComboBox1->currentText(), 0);
    Context().set2->Sen_kakudo = v;
}

// The rectangle's sizes are kept apart from the spacings: entering 600,800 for type 8 leaves the
// double line's pair alone. Types 1 and 20 share one pair.
void TFrame3::StorePair(double x, double y)
{
    RKomandSet1& set1 = *Context().set1;
    if (set1.DrafRenTyp == 8) {
        set1.Sikaku_B = x;
        set1.Sikaku_D = y;
    } else {
        set1.Wsen_kankaku1 = x;
        set1.Wsen_kankaku2 = y;
    }
}

void TFrame3::StoreDivision()
{
    RKomandSet1& set1 = *Context().set1;
    const double v = StrToFloatDef(ComboBox5->currentText(), ComboBox5->Anser);
    // A text that is no number keeps the box's last value; the whole part
    // counts.
    const double whole = std::isfinite(v) ? std::trunc(v) : 0;
    // Pitch mode: 450.7 is stored as 450, a negative entry as 0, and nothing goes above 1e9. The
    // count is left untouched.
    if (SpeedButton17->isChecked()) {
        set1.Bunkatu_pitch = std::max(0.0, std::min(whole, 1e9));
        return;
    }
    // Count mode: an entry of 0 or -3 becomes 1. The upper limit must be applied before the cast,
    // because converting a double that does not fit into uint16_t is undefined. The pitch is
    // cleared, so that count and pitch are not both in force.
    double n = whole < 1 ? 1 : whole;
    CapDivisionCount(n, *ComboBox5);
    set1.Bunkatu_su = static_cast<uint16_t>(n);
    set1.Bunkatu_pitch = 0;
}

// Brings the strip, the canvas and the way into line with set1.DrafRenTyp. It reads the stored
// settings, so a value that stands only in a refilled box is lost. It is run after each change of
// type, each click on a way and each commit, and may be repeated freely by callers that need the
// boxes refreshed.
void TFrame3::Wsen_type()
{
    TcadBox* box = Context().canvas;
    RKomandSet1& set1 = *Context().set1;
    RKomandSet2& set2 = *Context().set2;
    // 1.
    for (QWidget* w : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboCalc1),
                       static_cast<QWidget*>(ComboCalc2), static_cast<QWidget*>(SpeedButton5),
                       static_cast<QWidget*>(SpeedButton13), static_cast<QWidget*>(SpeedButton14),
                       static_cast<QWidget*>(Label3)})
        w->setEnabled(true);
    // 2.
    ShowValue(ComboCalc1, set2.Sen_kakudo);
    if (box)
        box->SunPo.H_kakudo = set2.Sen_kakudo;
    ShowValue(ComboCalc4, set1.En_hankei);
    // 3.
    if (set1.Tazyu_su < 1 || set1.Tazyu_su > ComboBox2->count()) {
        ComboBox2->setCurrentIndex(0);
        ComboBox4->setCurrentIndex(0);
        set1.Tazyu_su = 1;
    } else {
        ComboBox2->setCurrentIndex(set1.Tazyu_su - 1);
        ComboBox4->setCurrentIndex(set1.Tazyu_su - 1);
    }
    // 4.
    const uint8_t type = set1.DrafRenTyp;
    // Read before a forced type can put 単独 down. The cases below use it for types 0 and 1 only,
    // and those force nothing.
    const int way = SpeedButton6->isChecked() ? Renzoku : Tandoku;
    const TypeRow* row = TypeRowOf(type, way);
    // The types the panel does not offer keep the angle, length and offset.
    shown_ = row ? row->shown : kAngleGroup | kLength | kOffset;
    waysShown_ = !row || row->rule != WayRule::Hidden;
    // The size test keeps a type of 21 or more from reading past the array. A type with an empty
    // caption, such as 16, leaves the previous text on the button.
    if (type < kLineTypeCaptions.size() && !kLineTypeCaptions[type].isEmpty())
        SpeedButton7->setText(kLineTypeCaptions[type].toString());
    SpeedButton7->adjustSize();
    if (row) {
        switch (row->rule) {
        case WayRule::Both:
            // Offered again after a type that forced single drawing; the
            // canvas follows the button that is down.
            SpeedButton6->setEnabled(true);
            if (box)
                box->Ftanren_Han = SpeedButton6->isChecked();
            break;
        case WayRule::Forced:
            // The order of the three calls leaves 単独 enabled and down and 連続 out of reach of
            // Toggle and the wheel, which both ask whether it is enabled.
            SpeedButton6->setEnabled(false);
            SpeedButton8->setEnabled(true);
            ways_.SetDown(Tandoku);
            [[fallthrough]];
        case WayRule::Single:
        case WayRule::Hidden:
        case WayRule::Unchanged:
            if (box)
                box->Ftanren_Han = false;
            break;
        }
    }
    // Types 11 and 12 offer both buttons, and the rule above has just let the canvas follow them.
    // From type 6 on the canvas draws singly whichever button is down; this also covers types
    // without a row.
    if (type >= 6 && box)
        box->Ftanren_Han = false;

    // One pair box serves several types, and its label says which pair it holds. The label is
    // resized at once because Flow places the box by the label's width.
    Label4->setText(type == 8 ? QStringLiteral("BXD") : type == 20 ? QStringLiteral("X,Y")
                                                                     : QStringLiteral("間隔"));
    Label4->adjustSize();
    auto fillPair = [this](double x, double y) {
        CommitPair(ComboBCalc1, x, y);
        SelectAndFocus(ComboBCalc1);
    };
    auto fillGaps = [this, &set2] {
        CommitPair(ComboBCalc2, set2.Aki_kaisi, set2.Aki_syuryo);
    };
    // Fills the boxes only this type shows and mostly gives one of them the focus. The gaps of
    // types 0 and 1 are filled in single drawing alone, as the continuous rows do not show them.
    switch (type) {
    case 0:
        CommitValue(ComboCalc3, set1.Kiten_zure);
        if (way == Tandoku) {
            fillGaps();
            SpeedButton15->setChecked(set2.Ensyu_kiten);
        }
        break;
    case 1:
        fillPair(set1.Wsen_kankaku1, set1.Wsen_kankaku2);
        if (way == Tandoku) {
            fillGaps();
            CheckBox1->setChecked(set2.Tansen_han);
        }
        break;
    case 2: case 3: case 4: case 5:
        CommitValue(ComboCalc3, set1.Kiten_zure);
        ComboCalc3->setFocus();
        break;
    case 6:
        ComboBCalc3->setEditText(Format("%g,%g", set1.Fumizura, set1.Keage));
        ComboBCalc3->Anser_B = set1.Fumizura;
        ComboBCalc3->Anser_H = set1.Keage;
        break;
    case 7: ShowValue(ComboCalc6, set1.Hyou_pitch); break;
    case 8:
        // This panel shows no shift box: shifts left by the rectangle panel
        // must not move its corners unseen.
        set2.Sikaku_zure_x = set2.Sikaku_zure_y = 0;
        CommitPair(ComboBCalc1, set1.Sikaku_B, set1.Sikaku_D);
        ComboBCalc1->setFocus();
        break;
    case 9:
        fillGaps();
        ComboBCalc2->setFocus();
        break;
    case 10:
        // As a click on the radius box.
        set1.En_hankei = ComboCalc4->Anser;
        Label2->setEnabled(true);
        ComboBox4->setEnabled(true);
        SelectAndFocus(ComboCalc4);
        break;
    case 11:
    case 12: ShowValue(ComboBox5, set1.Bunkatu_su); break;
    case 20:
        CommitPair(ComboBCalc1, set1.Wsen_kankaku1, set1.Wsen_kankaku2);
        ComboBCalc1->setFocus();
        break;
    default: break;
    }
    // Comes last, since the captions and label texts set above decide the widths Flow works with.
    Flow();
}

void TFrame3::Flow()
{
    // The tools, then the controls in view, left to right; the others are
    // parked below the strip.
    int x = 0;
    for (QToolButton* b : {SpeedButton8, SpeedButton6, SpeedButton12, SpeedButton4, SpeedButton3,
                           static_cast<QToolButton*>(SpeedButton7), SpeedButton11}) {
        // A parked button does not advance x, so the remaining tools move up to the left edge.
        if (!waysShown_ && (b == SpeedButton8 || b == SpeedButton6)) {
            Park(b);
            continue;
        }
        b->move(x, RowTopOf(b));
        x += b->width() + 1;
    }
    ScrollBox2->setGeometry(0, 0, x, StripHeight);
    const std::array<QWidget*, cCount> controls{
        SpeedButton10, SpeedButton9, ComboBox1, SpeedButton14, SpeedButton5, SpeedButton13,
        ComboCalc1, SpeedButton16, Label3, ComboCalc2, Label5, ComboCalc3,
        SpeedButton15, Label9, ComboBCalc2, CheckBox1, Label4, ComboBCalc1, Label6, ComboBox2,
        Label8, ComboBox3, Label1, ComboCalc4, Label2, ComboBox4, Label7, ComboCalc5,
        SpeedButton17, ComboBox5, Label11, ComboCalc6, Label12, ComboBCalc3,
    };
    int x1 = 0;
    for (int i = 0; i < cCount; ++i) {
        QWidget* w = controls[static_cast<size_t>(i)];
        // Bit i of the mask belongs to entry i of the array. For type 6 only bits 32 and 33 are
        // set: the stairs label goes to 0 and its box two pixels behind the label, while the other
        // controls are parked.
        if (!(shown_ & Bit(static_cast<Ctl>(i)))) {
            Park(w);
            continue;
        }
        w->move(x1, RowTopOf(w));
        x1 += w->width() + (qobject_cast<QLabel*>(w) ? 2 : 1);
    }
    ScrollBox1->setGeometry(x + 4, 0, x1, StripHeight);
    // The minimum follows the strip both ways, but the panel itself is only ever widened here:
    // going from a strip that needs 700 to one that needs 500 leaves it 700 wide.
    setMinimumWidth(x + 4 + x1);
    if (width() < x + 4 + x1)
        resize(x + 4 + x1, StripHeight);
}

QPoint TFrame3::MenuPlace() const
{
    // Menus open under the pointer's column but at a fixed height, 70 pixels below the top of the
    // window frame.
    return {QCursor::pos().x(), window()->frameGeometry().top() + 70};
}

void TFrame3::PopupMenu1Choose(int tag)
{
    // The menu's tags are the draw types themselves. A negative tag leaves the type and the strip
    // unchanged.
    if (tag < 0)
        return;
    Context().set1->DrafRenTyp = static_cast<uint8_t>(tag);
    Wsen_type();
}

void TFrame3::PopupMenu2Choose(int tag)
{
    TcadBox* box = Context().canvas;
    for (const SlopeOf& s : kSlopes) {
        if (s.tag != tag)
            continue;
        // The arctangent turns the slope into degrees: tag 31 with 0.3 gives about 16.70, tag 67
        // with 0.01 about 0.57.
        const double a = std::atan(s.slope) * (180 / kPi);
        if (box) {
            box->SunPo.H_kakudo = a;
            box->SunPo.EnSets_r = StrToFloatDef(ComboBox1->currentText(), 0);
        }
        Context().set2->Sen_kakudo = a;
        CommitValue(ComboCalc1, a);
        // The full value is set behind the text. Enter compares Anser with H_kakudo for exact
        // equality, and a number read back from a rounded text would fail that test.
        ComboCalc1->Anser = a;
        return;
    }
}

void TFrame3::Took100()
{
    TcadBox* box = Context().canvas;
    // In continuous drawing the step leaves a line pending: confirm and back come on, while the
    // angle pick and the undo are locked until the commit. In single drawing the finished line is
    // carried out at once.
    if (SpeedButton6->isChecked()) {
        SpeedButton4->setEnabled(true);
        SpeedButton3->setEnabled(true);
        SpeedButton5->setEnabled(false);
        EnableBack(false);
    } else if (SpeedButton8->isChecked() && box) {
        DrafRen_Zikou(*box, false, 0);
    }
    RecountWriteLayer();
}

void TFrame3::Took101()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // The pick keeps the angle against the axis angle already, as the box
    // does: taking the axis off once more would show a direction the
    // drafter does not draw.
    const QString text = FloatToStr(box->SunPo.H_kakudo);
    // The picked angle also becomes the first entry of the list, so it can be chosen again later.
    ComboCalc1->insertItem(0, text);
    ComboCalc1->setEditText(text);
    ComboCalc1->Anser = box->SunPo.H_kakudo;
    // The preview was drawn with the angle from before the pick, so it is taken off.
    ErasePreview();
    SetStep(0);
}

// Undoes what Took100 switched for a pending line and refills the strip. It answers the Committed
// notice and is also called directly by the clear button.
void TFrame3::Took103()
{
    SpeedButton4->setEnabled(false);
    SpeedButton3->setEnabled(false);
    SpeedButton5->setEnabled(true);
    Wsen_type();
    EnableBack(true);
}

void TFrame3::Took118()
{
    // The same swap as a right click on the type button, but started from the canvas, where a
    // preview of the old type may still stand.
    ErasePreview();
    uint8_t& t = Context().set1->DrafRenTyp;
    t = t == 0 ? 1 : 0;
    Wsen_type();
}

bool TFrame3::onNotify(int n)
{
    // ReadingFinished is listed without a handler, as this panel does nothing on it.
    static constexpr std::array<HookRow<TFrame3>, 6> hooks{{
        {canvas_notice::StepDone, &TFrame3::Took100},
        {canvas_notice::ValueTaken, &TFrame3::Took101},
        {canvas_notice::Committed, &TFrame3::Took103},
        {canvas_notice::ReadingFinished, nullptr},
        {canvas_notice::DragMenuReselect, &TFrame3::Took118},
        {canvas_notice::SwitchOrMemberOrPolygonStep, &TFrame3::Took119},
    }};
    return RunHookTable(*this, hooks, n);
}

void TFrame3::AfterCanvasClick(int kind)
{
    TcadBox* box = Context().canvas;
    uint8_t& t = Context().set1->DrafRenTyp;
    // A missing canvas counts as single drawing.
    const bool single = !box || !box->Ftanren_Han;
    switch (kind) {
    // Kind 1 swaps single and double line in either way of drawing; kinds 2 and 3 work in single
    // drawing only.
    case 1: t = t == 0 ? 1 : 0; break;
    case 2:
        if (!single)
            return;
        // Goes round 9, 8, 10, 11 and back to 9; a type outside the round enters it at 9. From
        // type 0 the first click gives 9, the second 8.
        t = t == 9 ? 8 : t == 8 ? 10 : t == 10 ? 11 : 9;
        break;
    case 3:
        if (!single)
            return;
        // Goes round 7, 19, 20 and back to 7, and is entered at 7 from any other type.
        t = t == 7 ? 19 : t == 19 ? 20 : 7;
        break;
    default: return;
    }
    Wsen_type();
}

void TFrame3::LabelClick(QLabel* label)
{
    TcadBox* box = Context().canvas;
    RKomandSet1& set1 = *Context().set1;
    if (label == Label3) {
        ComboCalc2->setEditText(QStringLiteral("0"));
        ComboCalc2->Anser = 0;
        SelectAndFocus(ComboCalc2);
        if (box)
            box->SunPo.b_x = 0;
    } else if (label == Label5) {
        // Box and setting are cleared together: Wsen_type refills the box from Kiten_zure and
        // would bring the old offset back.
        CommitValue(ComboCalc3, 0);
        set1.Kiten_zure = 0;
    } else if (label == Label9) {
        Context().set2->Aki_kaisi = Context().set2->Aki_syuryo = 0;
        ComboBCalc2->setEditText(QStringLiteral("0,0"));
        ComboBCalc2->Anser_B = ComboBCalc2->Anser_H = 0;
    } else if (label == Label1) {
        if (!ComboCalc4->isEnabled())
            return;
        ShowValue(ComboCalc4, 0);
        ComboBox4->setEnabled(true);
        Label2->setEnabled(true);
        set1.Tazyu_su = static_cast<uint16_t>(ComboBox4->currentIndex() + 1);
        SelectAndFocus(ComboCalc4);
    } else if (label == Label7) {
        // The setting is cleared even while the box is disabled.
        set1.En_hankei = 0;
        if (ComboCalc5->isEnabled()) {
            ShowValue(ComboCalc5, 0);
            SelectAndFocus(ComboCalc5);
        }
    }
}

bool TFrame3::eventFilter(QObject* watched, QEvent* e)
{
    // The base hands over the notices posted before this input.
    CommandPanel::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::MouseButtonRelease:
        if (auto* l = qobject_cast<QLabel*>(watched);
            l && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            LabelClick(l);
            return true;
        }
        break;
    case QEvent::Enter:
        // When the pointer enters a strip the offset box takes the focus, unless one of these
        // boxes is in use. The caret sits in a combo box's inner line edit, so isAncestorOf is
        // asked besides hasFocus.
        if (watched == ScrollBox1 || watched == ScrollBox2) {
            for (QWidget* w : std::initializer_list<QWidget*>{
                     ComboCalc1, ComboCalc2, ComboCalc3, ComboCalc4, ComboCalc5, ComboBox5,
                     ComboBCalc1, ComboBCalc2})
                if (w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()))
                    return false;
            if (ComboCalc3->isEnabled())
                ComboCalc3->setFocus();
        }
        break;
    case QEvent::ContextMenu:
        // The gap box's swap also hands the focus to the pair box.
        if (watched == ComboBCalc2 || watched == ComboBCalc2->lineEdit()) {
            SwapPairBox(*ComboBCalc2, [this](double s, double en) {
                Context().set2->Aki_kaisi = s;
                Context().set2->Aki_syuryo = en;
            });
            if (ComboBCalc1->isEnabled())
                SelectAndFocus(ComboBCalc1);
            // The event ends here, which also keeps the line edit's own context menu from opening.
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (watched == ComboBox1 || watched == ComboBox3 || watched == CheckBox1) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // In the step list and the check box Space keeps its usual work of opening the list or
            // setting the tick. Only the mat list gives it up to change the way.
            if (key == Qt::Key_Space && watched != ComboBox1 && watched != CheckBox1) {
                Toggle();
                return true;
            }
            if (MovesToCanvas(key)) {
                FocusCanvas();
                return true;
            }
        }
        break;
    case QEvent::Hide:
        // The tatami list closed: the angle box takes the focus.
        if (watched == ComboBox3->view() && ComboCalc1->isEnabled())
            ComboCalc1->setFocus();
        break;
    default: break;
    }
    // Everything not taken above goes on to the widget as usual.
    return false;
}

} // namespace ui
