/*
 * Builds the point panel's strip and turns its clicks and box values into canvas state. KindClick
 * is the centre of it: it picks the option row of the chosen kind, cancels what the canvas was
 * doing, sets FButonType and hands over the kept settings. Box values and figure choices are
 * stored in the shared RKomandSet2, the arrow values in the canvas's SunPo as well, and Flow lays
 * out the controls of the current row from that state. The canvas answers through onNotify: a
 * chosen range enables 実行, a confirmed area runs the same placement as that button, and a finished
 * step hands over to DrafRen_Zikou.
 */
#include "ui/panels/point_panel.h"

#include "canvas/canvas_host.h"
#include "canvas/notifications.h"
#include "canvas/slots/selection_slots.h"
#include "canvas/tcadbox.h"
#include "commands/draw/continuous_commands.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace ui {

namespace {

// Index into the kioku bytes. The byte holds a Kind number, so renumbering that enum would change
// what an already remembered value means.
constexpr int kPointKindSlot = 27; // the remembered kind

// The order the wheel and Space step through the kinds.
constexpr std::array<int, 4> kKindOrder{TFrame17::Ten, TFrame17::TenHani, TFrame17::NitenKan,
                                        TFrame17::Yazirusi};

constexpr QStringView kTwoPointHint = u"{左ｸﾘｯｸ=線または円弧指示/右ｸﾘｯｸ=2点間指示";
constexpr QStringView kStockHint = u"ｽﾄｯｸﾃﾞｰﾀｰを配置する";

// Where the placement over a range places, by TenHani_Ichi.
enum Position { LineEnds = 0, Divisions = 1, CircleCentres = 2, ArcEnds = 3, Crossings = 4 };

// What is placed, by TenHani_Zukei.
enum Figure { PointFigure = 0, CircleFigure = 1, StockFigure = 2 };

// A hint shown only as the tooltip (not in the status line).
QToolButton* ShortHintButton(QWidget* parent, QStringView caption, QStringView hint)
{
    QToolButton* b = MakeToolButton(parent, caption, hint);
    b->setStatusTip(QString());
    return b;
}

// The picture of arrow kind 0 (open head), 1 (closed head) or 2 (notched
// head), pointing right.
QIcon ArrowKindIcon(int kind)
{
    QPixmap pm(22, 14);
    // A new QPixmap starts with undefined contents, so it is cleared before anything is painted on
    // it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    // The shaft runs along the middle row and stops at 19, one short of the head's tip at 20, so
    // its blunt end does not show past the point.
    p.drawLine(QPointF(2, 7), QPointF(19, 7));
    QPainterPath head;
    head.moveTo(12, 2.5);
    head.lineTo(20, 7);
    head.lineTo(12, 11.5);
    // With no brush set, kind 0 is just the two strokes that meet at the tip; the other kinds are
    // closed and filled.
    if (kind == 0) {
        p.drawPath(head);
    } else {
        // The extra point shapes the back of the head. At x 12 it lies on the straight line
        // between the two barbs, so kind 1 is a plain triangle; at 14.5 it is pulled towards the
        // tip, which gives kind 2 its notch.
        head.lineTo(kind == 2 ? 14.5 : 12, 7);
        head.closeSubpath();
        p.setBrush(Qt::black);
        p.drawPath(head);
    }
    return QIcon(pm);
}

} // namespace

// The groups are given no remembered slot (null and -1); Remember writes the kind's slot itself
// because it has to be able to refuse. The canvas may be null here, the settings may not. The
// controls are created and sized first, because Flow at the end places them by their widths.
TFrame17::TFrame17(PanelContext context, uint8_t dot_iko, QWidget* parent)
    : CommandPanel(std::move(context), parent), dot_iko_(dot_iko), kinds_(nullptr, -1),
      arrowKinds_(nullptr, -1), rangeFigures_(nullptr, -1), pitchFigures_(nullptr, -1),
      layers_(nullptr, -1)
{
    ScrollBox2 = new QWidget(this);
    ScrollBox1 = new QWidget(this);

    // Kinds.
    SpeedButton1 = MakeToolButton(ScrollBox2, u"点", u"点配置");
    SpeedButton8 = ShortHintButton(ScrollBox2, u"点範囲", u"{範囲で線分に点配置");
    SpeedButton15 = ShortHintButton(ScrollBox2, u"2点間", kTwoPointHint);
    SpeedButton2 = ShortHintButton(ScrollBox2, u"矢印→", kTwoPointHint);

    // The arrow row.
    SpeedButton3 = new QToolButton(ScrollBox1);
    SpeedButton4 = new QToolButton(ScrollBox1);
    SpeedButton5 = new QToolButton(ScrollBox1);
    const std::array<QToolButton*, 3> arrowButtons{SpeedButton3, SpeedButton4, SpeedButton5};
    // The tag is both the index of the button and the arrow kind kept in Yazirusi_Syu; the lambda
    // copies it, since the loop variable is gone by the time of a click.
    for (int tag = 0; tag < 3; ++tag) {
        QToolButton* b = arrowButtons[static_cast<size_t>(tag)];
        b->setIcon(ArrowKindIcon(tag));
        b->setAutoRaise(true);
        arrowKinds_.Add(tag, b, [this, tag] { ArrowKindClick(tag); });
    }
    arrowKinds_.SetDown(0);
    Label1 = new QLabel(QStringLiteral("矢印角度"), ScrollBox1);
    ComboCalc1 = new TComboCalc(ScrollBox1);
    for (int a = 5; a <= 60; a += 5)
        ComboCalc1->addItem(QString::number(a));
    ComboCalc1->setEditText(QStringLiteral("0"));
    ComboCalc1->setToolTip(QStringLiteral("角度（度）"));
    Label2 = new QLabel(QStringLiteral("矢印長"), ScrollBox1);
    ComboCalc2 = new TComboCalc(ScrollBox1);
    for (int n = 1; n <= 15; ++n)
        ComboCalc2->addItem(QString::number(n));
    ComboCalc2->setEditText(QStringLiteral("0"));
    ComboCalc2->setToolTip(QStringLiteral("矢印長（図寸）"));
    SpeedButton7 = MakeToolButton(ScrollBox1, u"空き", u"");
    ComboCalc3 = new TComboCalc(ScrollBox1);
    SetItems(ComboCalc3, {u"0", u"0.2", u"0.5", u"1", u"2", u"3", u"4", u"5", u"-1", u"-2", u"-3",
                          u"-4", u"-5"});
    ComboCalc3->setEditText(QStringLiteral("0"));
    ComboCalc3->setToolTip(QStringLiteral("基準点からの戻り距離（図寸）"));
    ComboCalc3->FMainasu = true;
    SpeedButton6 = MakeToolButton(ScrollBox1, u"反転", u"矢印反転");
    SpeedButton6->setCheckable(true);
    SpeedButton16 = MakeToolButton(ScrollBox1, u"15度毎", u"15度毎");
    SpeedButton16->setCheckable(true);

    // The range row.
    SpeedButton9 = MakeToolButton(ScrollBox1, u"実行", u"");
    // Stays off until Took106 reports a chosen range, and goes off again after each placement.
    SpeedButton9->setEnabled(false);
    SpeedButton10 = MakeToolButton(ScrollBox1, u"線指定", u"線個別指定");
    SpeedButton11 = MakeToolButton(ScrollBox1, u"線端点", u"指定線分の端点に図形を描く");
    SpeedButton22 = MakeToolButton(ScrollBox1, u"線交点", u"指定線分交点に分割位置に図形を描く");
    SpeedButton12 = MakeToolButton(ScrollBox1, u"線分割", u"指定線分に分割位置に図形を描く");
    SpeedButton17 = MakeToolButton(ScrollBox1, u"円中心", u"指定円中心に図形を描く");
    SpeedButton18 = MakeToolButton(ScrollBox1, u"円端点", u"円弧の端に図形を描く");
    // In the order of the Position numbers, not of the strip: 線交点 stands second on the strip but
    // is Crossings, 4, and so comes last. KindClick indexes this array with the kept TenHani_Ichi.
    positionButtons_ = {SpeedButton11, SpeedButton12, SpeedButton17, SpeedButton18, SpeedButton22};
    for (int p = 0; p < 5; ++p) {
        QToolButton* b = positionButtons_[static_cast<size_t>(p)];
        // This group is given no action with the button, so the click is connected apart, and code
        // that sets a button down has to call PositionClick itself.
        positions_.Add(b);
        QObject::connect(b, &QToolButton::clicked, this, [this, p] { PositionClick(p); });
    }
    positions_.SetDown(SpeedButton11);
    Label3 = new QLabel(QStringLiteral("分割数"), ScrollBox1);
    ComboCalc4 = new TComboCalc(ScrollBox1);
    for (int n = 2; n <= 10; ++n)
        ComboCalc4->addItem(QString::number(n));
    ComboCalc4->setEditText(QStringLiteral("2"));
    ComboCalc4->setToolTip(QStringLiteral("分割数"));
    ComboCalc4->Fseisu = true;
    ComboCalc4->Fzerokyohi = true;
    SpeedButton13 = MakeToolButton(ScrollBox1, u"点", u"");
    SpeedButton14 = MakeToolButton(ScrollBox1, u"円", u"");
    SpeedButton19 = ShortHintButton(ScrollBox1, u"図形", kStockHint);
    rangeFigures_.Add(PointFigure, SpeedButton13, [this] { RangeFigureClick(PointFigure); });
    rangeFigures_.Add(CircleFigure, SpeedButton14, [this] { RangeFigureClick(CircleFigure); });
    rangeFigures_.Add(StockFigure, SpeedButton19, [this] { RangeFigureClick(StockFigure); });
    rangeFigures_.SetDown(PointFigure);
    Label4 = new QLabel(QStringLiteral("半径"), ScrollBox1);
    ComboCalc5 = new TComboCalc(ScrollBox1);
    SetItems(ComboCalc5, {u"0.2", u"0.4", u"0.6", u"0.8", u"1", u"1.2", u"1.4", u"1.6", u"2", u"3"});
    ComboCalc5->setEditText(QStringLiteral("2"));
    ComboCalc5->setToolTip(QStringLiteral("半径（図寸法）"));
    ComboCalc5->Fzerokyohi = true;
    SpeedButton20 = ShortHintButton(ScrollBox1, u"書込ﾚｲﾔ", u"書込みﾚｲﾔに図形を配置する");
    SpeedButton21 = ShortHintButton(ScrollBox1, u"元ﾚｲﾔ", u"元ﾚｲﾔに図形を配置する");
    // The tags 1 and 2 are the same numbers that LayerButtonsShown writes to KakikomiLay. Both the
    // range row and the pitch row show this pair when the stock figure is chosen.
    layers_.Add(1, SpeedButton20, [this] { LayerButtonsShown(); });
    layers_.Add(2, SpeedButton21, [this] { LayerButtonsShown(); });
    layers_.SetDown(1);

    // The pitch row.
    Label5 = new QLabel(QStringLiteral("幅ﾋﾟｯﾁ X 高ﾋﾟｯﾁ"), ScrollBox1);
    ComboBCalc1 = new TComboBCalc(ScrollBox1);
    SetItems(ComboBCalc1, {u"910,910", u"455,455", u"1820,1820"});
    ComboBCalc1->setEditText(QStringLiteral("910,910"));
    ComboBCalc1->FWenter = true;
    ComboBCalc1->Fzerokyohi = true;
    Label6 = new QLabel(QStringLiteral("mm"), ScrollBox1);
    SpeedButton23 = MakeToolButton(ScrollBox1, u"点", u"");
    SpeedButton24 = ShortHintButton(ScrollBox1, u"図形", kStockHint);
    // The pitch row has no circle, but it uses the same figure numbers as the range row because
    // both store into TenHani_Zukei.
    pitchFigures_.Add(PointFigure, SpeedButton23, [this] { PitchFigureClick(PointFigure); });
    pitchFigures_.Add(StockFigure, SpeedButton24, [this] { PitchFigureClick(StockFigure); });
    pitchFigures_.SetDown(PointFigure);
    CheckBox1 = new QCheckBox(QStringLiteral("千鳥"), ScrollBox1);

    for (TComboCalc* b : {ComboCalc1, ComboCalc2, ComboCalc3, ComboCalc4, ComboCalc5})
        b->setFixedWidth(56);
    ComboBCalc1->setFixedWidth(96);
    // Flow places controls by width(), so each needs its final size before it runs. The boxes are
    // left out to keep the widths fixed above, and the direct-children option keeps the search
    // away from the widgets inside them.
    for (QWidget* w : ScrollBox1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QComboBox*>(w))
            w->adjustSize();
    for (QWidget* w : ScrollBox2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->adjustSize();

    // Indexed by the Kind number, which is not the order on the strip: index 1 is the arrow button
    // and index 2 the range button.
    const std::array<QToolButton*, 4> kindButtons{SpeedButton1, SpeedButton2, SpeedButton8,
                                                  SpeedButton15};
    for (int k = Ten; k <= NitenKan; ++k) {
        QToolButton* b = kindButtons[static_cast<size_t>(k)];
        kinds_.Add(k, b, [this, k] { KindClick(static_cast<Kind>(k)); });
    }
    kinds_.SetWheelOrder(kKindOrder);
    kinds_.SetSpaceOrder(kKindOrder);
    // Shows the button down; the kind takes effect in Started, which presses one.
    kinds_.SetDown(Ten);

    TcadBox* box = Context().canvas;
    RKomandSet2* set2 = Context().set2;
    QObject::connect(SpeedButton6, &QToolButton::clicked, this,
                     [set2](bool down) { set2->Yazirusi_Hanten = down; });
    QObject::connect(SpeedButton16, &QToolButton::clicked, this, [box](bool down) {
        if (box)
            box->Fyakakugoto = down ? 1 : 0;
    });
    // Clears the gap in all three places that hold it, the canvas, the settings and the box, so
    // that they do not drift apart.
    QObject::connect(SpeedButton7, &QToolButton::clicked, this, [this, box, set2] {
        if (box)
            box->SunPo.Stw = 0;
        set2->Yazirusi_Aki = 0;
        CommitValue(ComboCalc3, 0);
        SelectAndFocus(ComboCalc3);
    });
    QObject::connect(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    QObject::connect(SpeedButton10, &QToolButton::clicked, this, [this, box] {
        if (box)
            Popups().PenTypeFilter(this, *box, QCursor::pos());
    });
    QObject::connect(CheckBox1, &QCheckBox::clicked, this,
                     [set2](bool on) { set2->Ten_Tidori = on; }); // KankyoSet.Chidori
    BindBoxes();

    // Lets eventFilter see the mouse coming onto either strip.
    ScrollBox1->installEventFilter(this);
    ScrollBox2->installEventFilter(this);
    // No row is chosen yet, so this parks all the option controls until a kind is pressed.
    Flow();
}

QString TFrame17::HistoryKey() const { return QStringLiteral("ten_com"); }

// Besides naming the boxes with a history, this list tells eventFilter which boxes count as being
// typed in; a box left out would lose the focus to ComboCalc1 when the mouse enters a strip.
QList<QComboBox*> TFrame17::HistoryBoxes() const
{
    return {ComboBCalc1, ComboCalc1, ComboCalc2, ComboCalc3, ComboCalc4, ComboCalc5};
}

// Called once from the constructor, after the boxes and the kinds group exist, since the reactions
// refer to both.
void TFrame17::BindBoxes()
{
    TcadBox* box = Context().canvas;
    RKomandSet2* set2 = Context().set2;
    // Every single box: Space steps the kind, and the keypad's Enter keeps
    // the box's own Enter setting.
    auto bind = [this](TComboCalc* b, std::function<void(double)> store,
                       std::function<void()> rightClick = {}) {
        SingleBoxReactions r;
        r.store = std::move(store);
        r.space = [this] { kinds_.SpaceStep(); };
        r.keypadKeepsWenter = true;
        r.rightClick = std::move(rightClick);
        BindSingleBox(*this, *b, r, nullptr);
    };
    // The arrow's values go to the canvas as well as to the settings.
    auto arrowValue = [box](double& setting, double RkoteiSun::*field) {
        // The reference leads to the field in the shared settings and stays in use after this
        // function returns, so only a setting that outlives the panel's boxes may be passed, never
        // a local.
        return [box, &setting, field](double v) {
            setting = v;
            if (box)
                box->SunPo.*field = v;
        };
    };
    bind(ComboCalc1, arrowValue(set2->Yazirusi_Kakudo, &RkoteiSun::SB));
    bind(ComboCalc2, arrowValue(set2->Yazirusi_Nagasa, &RkoteiSun::SH));
    // A right click flips the sign of the gap, 2 to -2 and back. Settings and canvas are negated
    // separately and agree because KindClick copied the one into the other; the box then shows the
    // settings' value.
    bind(ComboCalc3, arrowValue(set2->Yazirusi_Aki, &RkoteiSun::Stw), [this, box, set2] {
        set2->Yazirusi_Aki = -set2->Yazirusi_Aki;
        if (box)
            box->SunPo.Stw = -box->SunPo.Stw;
        CommitValue(ComboCalc3, set2->Yazirusi_Aki);
        SelectAndFocus(ComboCalc3);
    });
    // The number handed over is ignored here and for the radius: both store functions read the
    // box's text themselves, because they have their own fallback for text that is no usable
    // number.
    bind(ComboCalc4, [this](double) { StoreDivision(); });
    bind(ComboCalc5, [this](double) { StoreRadius(); });

    PairBoxReactions pitch;
    pitch.store = [set2](double x, double y) {
        set2->Ten_Pitch.Haba_pitch = x; // KankyoSet.Haba_pitch
        set2->Ten_Pitch.Taka_pitch = y; // KankyoSet.Taka_pitch
    };
    pitch.space = [this] { kinds_.SpaceStep(); };
    pitch.arrowsToCanvas = true;
    BindPairBox(*this, *ComboBCalc1, pitch, nullptr);
}

// Shows the kept values first and presses the opening kind last, so that KindClick runs with the
// hook installed and the boxes filled.
void TFrame17::Started()
{
    InstallHook();
    const RKomandSet2& set2 = *Context().set2;
    for (auto [b, v] : {std::pair{ComboCalc1, set2.Yazirusi_Kakudo},
                        std::pair{ComboCalc2, set2.Yazirusi_Nagasa},
                        std::pair{ComboCalc3, set2.Yazirusi_Aki},
                        std::pair{ComboCalc4, static_cast<double>(set2.TenHani_Bunkatu)},
                        std::pair{ComboCalc5, set2.TenHani_Hankei}}) {
        // Setting the text alone does not update the box's value, so Atai_Set follows each time.
        b->setEditText(FloatToStr(v));
        b->Atai_Set();
    }
    CheckBox1->setChecked(set2.Ten_Tidori);

    // dot_iko_ 1 opens as points and 2 as arrows; any other value takes the remembered kind. A
    // remembered byte above 3 names no kind and leaves Ten.
    Kind kind = Ten;
    if (dot_iko_ == 1) {
        kind = Ten;
    } else if (dot_iko_ == 2) {
        kind = Yazirusi;
    } else {
        const uint8_t remembered = (*Context().kioku)[kPointKindSlot];
        if (remembered <= NitenKan)
            kind = static_cast<Kind>(remembered);
    }
    // Goes through the group so that the button is shown down and KindClick sets up the row and
    // the canvas.
    kinds_.Press(kind);
    if (ComboCalc1->isEnabled())
        ComboCalc1->setFocus();
}

// Called by KindClick for whichever kind was chosen, by the wheel and Space as well as by a click.
void TFrame17::Remember(Kind kind)
{
    // Only an opening with dot_iko_ 1 holds anything back, and then only Ten and Yazirusi; the
    // range and the two-point kinds are written however the panel was opened.
    if ((kind == Ten || kind == Yazirusi) && dot_iko_ == 1)
        return;
    (*Context().kioku)[kPointKindSlot] = static_cast<uint8_t>(kind);
}

// Switches the panel and the canvas to a kind. row_ is set before Flow because Flow chooses the
// controls by it, and the canvas is cancelled before its new command goes in, so that cancelling
// cannot disturb the new state. Without a canvas the row, the boxes and the remembered kind still
// change.
void TFrame17::KindClick(Kind kind)
{
    TcadBox* box = Context().canvas;
    RKomandSet2& set2 = *Context().set2;
    row_ = kind == Yazirusi  ? Row::Arrow
           : kind == TenHani ? Row::Range
           : kind == NitenKan ? Row::Pitch
                              : Row::None;
    Flow();
    if (box)
        box->All_Esc(false);
    switch (kind) {
    case Ten:
        if (box)
            box->FButonType = dttenk;
        Remember(Ten);
        break;
    case Yazirusi:
        if (box) {
            box->FButonType = dtYazirusikotei;
            box->SunPo.SH = set2.Yazirusi_Nagasa;
            box->SunPo.SB = set2.Yazirusi_Kakudo;
            box->SunPo.Stw = set2.Yazirusi_Aki;
            // The angle field is shared by the canvas's commands, so an angle left by another one
            // is cleared before arrows are placed.
            box->SunPo.H_kakudo = 0;
            SpeedButton16->setChecked(box->Fyakakugoto == 1);
        }
        CommitValue(ComboCalc1, set2.Yazirusi_Kakudo);
        CommitValue(ComboCalc2, set2.Yazirusi_Nagasa);
        CommitValue(ComboCalc3, set2.Yazirusi_Aki);
        SpeedButton6->setChecked(set2.Yazirusi_Hanten);
        ComboCalc3->setFocus();
        // Only kinds 0 to 2 have a button. Any other kept value marks none and leaves Buzaityp as
        // it was.
        if (set2.Yazirusi_Syu <= 2) {
            arrowKinds_.SetDown(set2.Yazirusi_Syu);
            // The canvas numbers the arrow kinds from 110: kind 0 is 110, kind 2 is 112.
            // ArrowKindClick uses the same offset, so the two have to change together.
            if (box)
                box->SunPo.Buzaityp = static_cast<uint8_t>(110 + set2.Yazirusi_Syu);
        }
        Remember(Yazirusi);
        break;
    case TenHani: {
        Remember(TenHani);
        if (box)
            box->FButonType = dtHani;
        // The kept byte is about to index an array of five, so a value past Crossings, such as 5,
        // falls back to LineEnds.
        const int position = set2.TenHani_Ichi <= Crossings ? set2.TenHani_Ichi : int{LineEnds};
        positions_.SetDown(positionButtons_[static_cast<size_t>(position)]);
        // Also cancels the canvas and sets dtHani again, and stores the position back, which
        // replaces an out-of-range setting by the one shown.
        PositionClick(position);
        ComboCalc4->setEditText(Format("%d", set2.TenHani_Bunkatu));
        ComboCalc4->Atai_Set();
        // The press runs RangeFigureClick, which stores the figure and calls Flow again; the first
        // Flow ran before the figure was checked.
        rangeFigures_.Press(set2.TenHani_Zukei <= StockFigure ? set2.TenHani_Zukei : int{PointFigure});
        break;
    }
    case NitenKan:
        Remember(NitenKan);
        if (box) {
            box->FButonType = dtDrafRen;
            box->SunPo.H_kakudo = 0;
            box->Cursor = 0;
            if (box->host)
                box->host->setCursorShape(0);
        }
        Context().set1->DrafRenTyp = 21;
        CommitPair(ComboBCalc1, set2.Ten_Pitch.Haba_pitch, set2.Ten_Pitch.Taka_pitch);
        ComboBCalc1->setFocus();
        // The circle has no button here, so a kept CircleFigure is pressed as points.
        // PitchFigureClick stores that, so the range row will show points too when it is next
        // opened.
        pitchFigures_.Press(set2.TenHani_Zukei == StockFigure ? StockFigure : PointFigure);
        break;
    }
}

// Sends the length and the angle along with the kind; the gap in Stw is left as it stands.
void TFrame17::ArrowKindClick(int tag)
{
    RKomandSet2& set2 = *Context().set2;
    if (TcadBox* box = Context().canvas) {
        box->SunPo.Buzaityp = static_cast<uint8_t>(110 + tag);
        box->SunPo.SH = set2.Yazirusi_Nagasa;
        box->SunPo.SB = set2.Yazirusi_Kakudo;
    }
    set2.Yazirusi_Syu = static_cast<uint8_t>(tag);
}

// Stores where to place and restarts the range selection with a filter that fits the position.
void TFrame17::PositionClick(int position)
{
    Context().set2->TenHani_Ichi = static_cast<uint8_t>(position);
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = dtHani;
        // Lines, or circles and arcs, of every pen and line type; 線指定
        // may narrow the pens and types afterwards.
        TSyoukyoTyp f;
        // Centres and arc ends need circles and arcs; line ends, divisions and crossings need
        // lines. Position 2 therefore sets SakEn and position 4 SakSen.
        f.set(position == CircleCentres || position == ArcEnds ? SakEn : SakSen);
        for (int n = 1; n <= 10; ++n) {
            f.set(static_cast<size_t>(SakLcol(n)));
            f.set(static_cast<size_t>(SakLStyle(n)));
        }
        // The whole set is replaced, so a narrowing made with 線指定 lasts only until a position is
        // next clicked or the range kind is entered again.
        box->SunPo.SyoukyoTyp = f;
    }
    // The count matters to divisions alone. For the other positions it is greyed but keeps its
    // place, so the row does not shift.
    const bool divisions = position == Divisions;
    Label3->setEnabled(divisions);
    ComboCalc4->setEnabled(divisions);
    if (divisions)
        ComboCalc4->setFocus();
}

void TFrame17::RangeFigureClick(int figure)
{
    // Stored before Flow, which reads it to decide whether the radius box or the layer buttons
    // join the row. The focus moves after Flow, once the radius box is out of its parked place.
    Context().set2->TenHani_Zukei = static_cast<uint8_t>(figure);
    Flow();
    if (figure == CircleFigure)
        ComboCalc5->setFocus();
    if (figure == StockFigure)
        LayerButtonsShown();
}

// Writes the same setting as RangeFigureClick, so a figure chosen in one row carries over to the
// other.
void TFrame17::PitchFigureClick(int figure)
{
    Context().set2->TenHani_Zukei = static_cast<uint8_t>(figure);
    Flow();
    if (figure == StockFigure)
        LayerButtonsShown();
}

// Sends 1 for the write layer or 2 for the source layer. It also runs whenever the stock figure is
// chosen, so the canvas gets the choice even if neither layer button is touched.
void TFrame17::LayerButtonsShown()
{
    if (TcadBox* box = Context().canvas)
        box->SunPo.KakikomiLay = SpeedButton20->isChecked() ? 1 : 2;
}

void TFrame17::StoreDivision()
{
    // The text as a whole number; anything else counts as 2, as does a
    // count below 2. A whole number too large for a count is above the
    // bound all the same.
    const QString text = ComboCalc4->currentText();
    // Starts as the answer for unusable text: "5" gives 5, while "3.5", "abc" and "1" give 2. A
    // text such as "3000000000" does not fit int32_t, is taken as a real number and goes on to the
    // cap.
    double n = 2;
    int32_t whole = 0;
    double real = 0;
    if (TryStrToInt(text, whole))
        n = whole;
    else if (TryStrToFloat(text, real) && std::isfinite(real) && real == std::trunc(real) &&
             real > kMaxDivisions)
        n = real;
    if (n < 2)
        n = 2;
    // The cap has to come before the cast below, because converting a double outside the range of
    // int32_t is undefined.
    CapDivisionCount(n, *ComboCalc4);
    Context().set2->TenHani_Bunkatu = static_cast<int32_t>(n);
}

void TFrame17::StoreRadius()
{
    // Text that is no number gives 0.6, whereas a typed 0 gives 1, so a radius of 0 is not stored.
    double r = StrToFloatDef(ComboCalc5->currentText(), 0.6);
    if (r == 0)
        r = 1;
    Context().set2->TenHani_Hankei = r;
}

// Runs for the 実行 button and for the AreaConfirmed notice. Afterwards the canvas is back in range
// selection, ready for the next range.
void TFrame17::SpeedButton9Click()
{
    if (TcadBox* box = Context().canvas) {
        // The slot may be empty; then nothing is placed, but the selection is still cleared and
        // the button still goes off.
        if (const auto& place = box->services.selection().Tenhaniziko)
            place(*box);
        // Comes after the placement, which works on the range that this call drops.
        box->All_Esc(false);
        box->FButonType = dtHani;
    }
    SpeedButton9->setEnabled(false);
    RecountWriteLayer();
}

void TFrame17::Took100()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // The last argument is 1 for the stock figure and 0 for anything else, so a circle would count
    // as points here.
    DrafRen_Zikou(*box, false, Context().set2->TenHani_Zukei == StockFigure ? 1 : 0);
    RecountWriteLayer();
}

void TFrame17::Took106() { SpeedButton9->setEnabled(true); }

bool TFrame17::onNotify(int n)
{
    static constexpr std::array<HookRow<TFrame17>, 3> hooks{{
        {canvas_notice::RangeChosen, &TFrame17::Took106},
        {canvas_notice::AreaConfirmed, &TFrame17::SpeedButton9Click},
        {canvas_notice::StepDone, &TFrame17::Took100},
    }};
    return RunHookTable(*this, hooks, n);
}

// Lays out both strips from row_ and the kept figure, so both must be up to date before the call.
// The list shown is at once the choice of controls and their order from left to right.
void TFrame17::Flow()
{
    const uint8_t figure = Context().set2->TenHani_Zukei;
    std::vector<QWidget*> shown;
    switch (row_) {
    case Row::Arrow:
        shown = {SpeedButton3, SpeedButton4, SpeedButton5, Label1, ComboCalc1, Label2, ComboCalc2,
                 SpeedButton7, ComboCalc3, SpeedButton6, SpeedButton16};
        break;
    case Row::Range:
        shown = {SpeedButton9,  SpeedButton10, SpeedButton11, SpeedButton22,
                 SpeedButton12, SpeedButton17, SpeedButton18, Label3,
                 ComboCalc4,    SpeedButton13, SpeedButton14, SpeedButton19};
        if (figure == CircleFigure)
            shown.insert(shown.end(), {Label4, ComboCalc5});
        else if (figure == StockFigure)
            shown.insert(shown.end(), {SpeedButton20, SpeedButton21});
        break;
    case Row::Pitch:
        shown = {Label5, ComboBCalc1, Label6, SpeedButton23, SpeedButton24};
        if (figure == StockFigure)
            shown.insert(shown.end(), {SpeedButton20, SpeedButton21});
        shown.push_back(CheckBox1);
        break;
    case Row::None: break;
    }
    int x = 0;
    // The same order as kKindOrder; if one changes, the other must follow, or the wheel and Space
    // will jump about on the strip.
    for (QToolButton* b : {SpeedButton1, SpeedButton8, SpeedButton15, SpeedButton2}) {
        b->move(x, RowTopOf(b));
        x += b->width() + 1;
    }
    ScrollBox2->setGeometry(0, 0, x, StripHeight);
    // The controls out of their row are parked below the strip.
    for (QWidget* w : ScrollBox1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (std::find(shown.begin(), shown.end(), w) == shown.end())
            Park(w);
    int x1 = 0;
    for (QWidget* w : shown) {
        w->move(x1, RowTopOf(w));
        // A label is followed by a gap of 2, any other control by 1. A label 40 wide at 0 puts a
        // box at 42, and that box, 56 wide, puts the next control at 99.
        x1 += w->width() + (qobject_cast<QLabel*>(w) ? 2 : 1);
    }
    // The options start 4 past the kinds. With no row chosen x1 is 0, and the strip is still given
    // a width of 1.
    ScrollBox1->setGeometry(x + 4, 0, std::max(x1, 1), StripHeight);
    setMinimumWidth(x + 4 + x1);
    // Only ever widens the panel: with kinds 200 and options 300 wide it grows to 504, and a
    // shorter row later leaves it that wide.
    if (width() < x + 4 + x1)
        resize(x + 4 + x1, StripHeight);
}

// When the mouse enters either strip, the arrow angle box takes the focus unless a box is already
// being typed in. It returns false on every path, so the strips still receive the event.
bool TFrame17::eventFilter(QObject* watched, QEvent* e)
{
    // The base hands over the notices posted before this input.
    CommandPanel::eventFilter(watched, e);
    if ((watched == ScrollBox1 || watched == ScrollBox2) && e->type() == QEvent::Enter) {
        const QWidget* focus = QApplication::focusWidget();
        // The focus may lie on a widget inside a box, such as its line edit, so being an ancestor
        // of the focused widget counts as well.
        for (QComboBox* b : HistoryBoxes())
            if (b == focus || b->isAncestorOf(focus))
                return false;
        if (ComboCalc1->isEnabled())
            ComboCalc1->setFocus();
    }
    return false;
}

} // namespace ui
