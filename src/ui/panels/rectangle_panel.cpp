/*
 * Builds the strip of the rectangle command and switches it between two tools that share the angle
 * box and one label. The free tool draws through dtDrafRen with its sides in set1, while the fixed
 * tool places SunPo.Box_bd through dtBoxsunpo. Values typed in the boxes flow to the settings
 * through the store callbacks made in BindBoxes, and results from the canvas come back as notices
 * through onNotify. Prepare resets the canvas state, then Started fills the shift boxes and
 * restores the remembered tool. The flag sokuteiHan_ marks a running measurement, so that the next
 * finished step is taken as a size instead of being drawn.
 */
#include "ui/panels/rectangle_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/draw/continuous_commands.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/parse.h"
#include "model/main_settings_records.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/base_point_picker.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <array>

namespace ui {

namespace {

constexpr int kRectangleToolSlot = 1; // the remembered tool: 0 free, 1 fixed
// The first value goes into DrafRenTyp and SunPo.renbox when the free tool starts; the second
// stands in DrafRenTyp only for a measurement, and Took100 sets it back to 0.
constexpr uint8_t kRectangleDrawType = 8;
constexpr uint8_t kMeasureDrawType = 16;

// The nine base points in the order of SunPo.BoxKiten_ichi: column k / 3
// (left, middle, right), row k % 3 (top, middle, bottom).
constexpr std::array<QStringView, 9> kBasePointSymbols{
    u"┌", u"├", u"└", u"┬", u"┼", u"┴", u"┐", u"┤", u"┘"};

// The buttons that move on to another command, with the main window's action
// each runs.
struct MoveOn {
    QStringView caption;
    QStringView hint;
    int action;
};
constexpr std::array<MoveOn, 5> kMoveOn{{
    {u"木", u"木断面に移行する。", 89},
    {u"鉄", u"鉄骨断面に移行する。", 90},
    {u"・", u"点に移行する。", 91},
    {u"矢", u"矢印に移行する。", 92},
    {u"多", u"多角形に移行する。", 93},
}};

// The box's first item shown and committed; its pair comes back.
Tpointdbl CommitFirstItem(TComboBCalc* box)
{
    // An empty list leaves the text as it is. The halves are then converted from the split
    // strings, and one that is not a number counts as 0: a first item "10,10" gives {10, 10}.
    if (box->count() > 0)
        box->setEditText(box->itemText(0));
    box->Atai_Set();
    box->Atai_Bunkatu();
    box->Anser_B = StrToFloatDef(box->SAnser_B, 0);
    box->Anser_H = StrToFloatDef(box->SAnser_H, 0);
    return {box->Anser_B, box->Anser_H};
}

// The size a pair box shows, its halves read as plain numbers as entering
// the box reads them; false unless both sides are given (a side of 0 is
// drawn freely, "0,0" is the free rectangle).
bool TakeShownSize(TComboBCalc* box, Tpointdbl& size)
{
    // The caller's size is written on success only. "450,300" gives {450, 300}, while "0,200" or a
    // missing half returns false and leaves size untouched.
    box->Atai_Bunkatu();
    double b = 0, d = 0;
    if (!TryStrToFloat(box->SAnser_B, b) || !TryStrToFloat(box->SAnser_H, d) || b == 0 || d == 0)
        return false;
    size = {b, d};
    return true;
}

} // namespace

// The parameter has been moved into the base by the time tools_ is built, so the member reads the
// stored context through Context().
TFrame2::TFrame2(PanelContext context, QWidget* parent)
    : CommandPanel(std::move(context), parent), tools_(Context().kioku, kRectangleToolSlot)
{
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(1);

    ToolButton1 = MakeToolButton(this, u"任意寸法", u"任意寸法");
    ToolButton2 = MakeToolButton(this, u"固定寸法", u"固定寸法");
    ToolButton7 = MakeToolButton(this, u"角度取得", u"線または２点間から角度を取得できる。");
    SpeedButton1 = MakeToolButton(this, u"平行", u"角度を0度に設定する。");
    SpeedButton2 = MakeToolButton(this, u"鉛直", u"角度を90度に設定する。");
    SpeedButton5 = MakeToolButton(this, u"傾き", u"角度をクリアする。");
    ComboBox2 = new TComboCalc(this);
    SetItems(ComboBox2, {u"0", u"15", u"30", u"45", u"60", u"90", u"-15", u"-30", u"-45", u"-60", u"-90"});
    Hint(ComboBox2, u"四角形の角度入力（度）  //0.3(三寸勾配)  30度20分10秒は、30@@20@10と入力");
    ComboBox2->FMainasu = true;
    SpeedButton9 = MakeToolButton(this, u"度", u"90度毎");

    ComboBox1 = new TComboBCalc(this);
    SetItems(ComboBox1, {u"10,10", u"100,100", u"500,500", u"600,600", u"700,700", u"800,800", u"900,900",
                      u"1000,1000"});
    Hint(ComboBox1, u"四角形BxD寸法（mm）");
    ComboBCalc1 = new TComboBCalc(this);
    SetItems(ComboBCalc1, {u"0,0", u"500,500", u"600,600", u"1000,1000", u"0,200", u"0,175", u"0,150",
                        u"0,125", u"0,100"});
    Hint(ComboBCalc1, u"四角形BxD寸法（mm）　ただしB=0、D=0のときは自由四角形");
    SpeedButton3 = MakeToolButton(this, u"自由", u"自由");
    Label3 = new QLabel(QStringLiteral("基点"), this);
    ComboBox3 = new QComboBox(this);
    for (QStringView s : kBasePointSymbols)
        ComboBox3->addItem(s.toString());
    Hint(ComboBox3, u"四角形の基準点位置");
    ComboBox4 = new QComboBox(this);
    for (int n = 1; n <= 15; ++n)
        ComboBox4->addItem(QString::number(n));
    Hint(ComboBox4, u"多重の数");
    ComboBCalc2 = new TComboBCalc(this);
    SetItems(ComboBCalc2, {u"0,0", u"100,100", u"0,100", u"100,0", u"50,50", u"200,200", u"100,-100"});
    Hint(ComboBCalc2, u"開始点終了点からの各ずれ(mm)");
    SpeedButton6 = MakeToolButton(this, u"距離", u"数値クリア");
    ComboBCalc3 = new TComboBCalc(this);
    SetItems(ComboBCalc3, {u"0,0", u"-50,-50", u"-60,-60", u"-70,-70", u"-75,-75", u"50,50", u"60,60",
                        u"70,70", u"75,75"});
    Hint(ComboBCalc3, u"外周基準点からのずれの距離(mm)");
    SpeedButton7 = MakeToolButton(this, u"XYずれ", u"ずれ数値クリア");
    SpeedButton4 = MakeToolButton(
        this, u"包絡",
        u"配置後、包絡ができる。 [同グル－プ・同レイヤ・同線色・同線種の線のみ可　　□の傾きが 0°90°180°270°のみ可]");
    // It must be checkable, because its handler listens to toggled, which a plain push button does
    // not send.
    SpeedButton4->setCheckable(true);
    SpeedButton8 = MakeToolButton(this, u"測定", u"作図領域からBXD寸法を取り込む。");
    std::array<QToolButton*, 5> moveOn{};
    for (size_t i = 0; i < kMoveOn.size(); ++i)
        moveOn[i] = MakeToolButton(this, kMoveOn[i].caption, kMoveOn[i].hint);
    SpeedButton10 = moveOn[0];
    SpeedButton11 = moveOn[1];
    SpeedButton12 = moveOn[2];
    SpeedButton13 = moveOn[3];
    SpeedButton14 = moveOn[4];

    for (TComboBCalc* b : {ComboBox1, ComboBCalc1, ComboBCalc2, ComboBCalc3}) {
        b->FWenter = true;
        b->setFixedWidth(92);
    }
    ComboBox2->setFixedWidth(64);
    ComboBox3->setFixedWidth(44);
    ComboBox4->setFixedWidth(44);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ToolButton1, ToolButton2, ToolButton7, SpeedButton1, SpeedButton2, SpeedButton5, ComboBox2,
             SpeedButton9, ComboBox1, ComboBCalc1, SpeedButton3, Label3, ComboBox3, ComboBox4,
             ComboBCalc2, SpeedButton6, ComboBCalc3, SpeedButton7, SpeedButton4, SpeedButton8})
        strip->addWidget(w);
    for (QToolButton* b : moveOn)
        strip->addWidget(b);
    strip->addStretch();

    // The tools are added after all the controls exist, since their handlers show, hide and fill
    // those controls.
    tools_.Add(Free, ToolButton1, [this] { FreeTool(); });
    tools_.Add(Fixed, ToolButton2, [this] { FixedTool(); });
    static constexpr int kWheel[] = {Free, Fixed};
    tools_.SetWheelOrder(kWheel);
    tools_.SetSpaceOrder(kWheel);
    tools_.SetDown(Free);

    TcadBox* box = Context().canvas;
    const PanelHost& host = Context().host;
    // The enabled state is read once, while the panel is built, and a host without actionEnabled
    // leaves all these buttons disabled. The action callback is copied into the handler, so the
    // handler does not refer back to host.
    for (size_t i = 0; i < kMoveOn.size(); ++i) {
        const int action = kMoveOn[i].action;
        // Each is enabled exactly when the command it moves on to is.
        moveOn[i]->setEnabled(host.actionEnabled && host.actionEnabled(action));
        QObject::connect(moveOn[i], &QToolButton::clicked, this, [run = host.runAction, action] {
            if (run)
                run(action);
        });
    }
    QObject::connect(ToolButton7, &QToolButton::clicked, this, [box] {
        // A second press while the pick runs would keep the pick itself as
        // the command to go back to.
        if (box && box->FButonType != dtkakudo)
            box->dtcommand_Stock(dtkakudo);
    });
    QObject::connect(SpeedButton1, &QToolButton::clicked, this, [this] { SetAngle(0); });
    QObject::connect(SpeedButton2, &QToolButton::clicked, this, [this] { SetAngle(90); });
    // Clearing the angle stores 0; there is no separate state for an angle that is not set.
    QObject::connect(SpeedButton5, &QToolButton::clicked, this, [this] { SetAngle(0); });
    QObject::connect(SpeedButton9, &QToolButton::clicked, this, [this, box] {
        if (!box)
            return;
        // The step starts from the angle stored on the canvas, not from the box's text, so a
        // number typed but not yet stored is replaced by the result.
        box->SunPo.H_kakudo = AngleNormalize(box->SunPo.H_kakudo + 90);
        ComboBox2->setEditText(Format("%g", box->SunPo.H_kakudo));
        ComboBox2->Anser = box->SunPo.H_kakudo;
    });
    // The box and set1 each hold the size, so both are set to zero; clearing only the box would
    // leave the old sides in the settings.
    QObject::connect(SpeedButton3, &QToolButton::clicked, this, [this] {
        CommitPair(ComboBCalc1, 0, 0);
        Context().set1->Sikaku_B = Context().set1->Sikaku_D = 0;
        SelectAndFocus(ComboBCalc1);
    });
    // Because this is toggled and not clicked, the setChecked in Prepare also runs it when it
    // changes the button, and FBoxHouraku then becomes exactly 0 or 1.
    QObject::connect(SpeedButton4, &QToolButton::toggled, this, [box](bool down) {
        if (box)
            box->FBoxHouraku = down ? 1 : 0;
    });
    QObject::connect(SpeedButton6, &QToolButton::clicked, this, [this] {
        CommitPair(ComboBCalc2, 0, 0);
        Context().set2->Sikaku_zure_x = Context().set2->Sikaku_zure_y = 0;
    });
    QObject::connect(SpeedButton7, &QToolButton::clicked, this, [this, box] {
        CommitPair(ComboBCalc3, 0, 0);
        if (box)
            box->SunPo.bzure_x = box->SunPo.bzure_y = 0;
        SelectAndFocus(ComboBox1);
    });
    // Starts a measurement on the canvas. The old command is ended before the new one is set, and
    // the flag tells Took100 that the next StepDone brings a size for the fixed tool.
    QObject::connect(SpeedButton8, &QToolButton::clicked, this, [this, box] {
        if (!box)
            return;
        box->All_Esc(false);
        box->FButonType = dtDrafRen;
        Context().set1->DrafRenTyp = kMeasureDrawType;
        sokuteiHan_ = true;
    });
    // activated comes from a user's choice only, so code that calls setCurrentIndex has to write
    // BoxKiten_ichi itself, as the label click and the picker do.
    QObject::connect(ComboBox3, &QComboBox::activated, this, [this, box](int index) {
        if (box && index >= 0)
            box->SunPo.BoxKiten_ichi = static_cast<uint8_t>(index);
        SelectAndFocus(ComboBox1);
    });
    QObject::connect(ComboBox4, &QComboBox::activated, this, [this](int index) {
        // The list starts at 1, so the count is the index plus one: index 2 stores 3. A negative
        // index is raised to 0 first and stores 1.
        Context().set1->Tazyu_su = static_cast<uint16_t>(std::max(index, 0) + 1);
        SelectAndFocus(ComboBCalc1);
    });
    BindBoxes();

    // A list closed without a choice hands the keyboard to the size box it
    // serves, as a choice does.
    QObject::connect(ComboBox2, &CalcComboBase::closedUp, this,
                     [this] { FocusUnlessHeld(SizeBox()); });
    QObject::connect(ComboBCalc2, &CalcComboBase::closedUp, this,
                     [this] { FocusUnlessHeld(ComboBCalc1); });
    QObject::connect(ComboBCalc3, &CalcComboBase::closedUp, this,
                     [this] { FocusUnlessHeld(ComboBox1); });

    // A label sends no click signal, so its release is caught in eventFilter.
    Label3->installEventFilter(this);
    for (QComboBox* b : {ComboBox3, ComboBox4}) {
        b->installEventFilter(this);
        b->view()->window()->installEventFilter(this); // the list's pop-up
    }
}

void TFrame2::FocusUnlessHeld(QWidget* w)
{
    if (!w->hasFocus())
        w->setFocus();
}

void TFrame2::mousePressEvent(QMouseEvent* e)
{
    // A click on the panel's background: ready to type the size again.
    CommandPanel::mousePressEvent(e);
    if (e->button() == Qt::LeftButton)
        SelectAndFocus(SizeBox());
}

TFrame2::~TFrame2()
{
    // A box that closes its list while the panel goes would call back into
    // a panel that is no longer one.
    for (QWidget* w : findChildren<QWidget*>())
        w->blockSignals(true);
}

QString TFrame2::HistoryKey() const { return QStringLiteral("sikaku_com"); }

// ComboBox3 and ComboBox4 stay out: the position of an item in them is the stored value, so their
// items must keep their order.
QList<QComboBox*> TFrame2::HistoryBoxes() const
{
    return {ComboBox1, ComboBCalc1, ComboBCalc2, ComboBCalc3, ComboBox2};
}

// Any state other than Fixed gives the free tool's box, so the result is never null.
TComboBCalc* TFrame2::SizeBox() const
{
    return tools_.Current() == Fixed ? ComboBox1 : ComboBCalc1;
}

// Gives each value box its store callback and key reactions. The callbacks test the canvas for
// null but use set1 and set2 directly, so the context must supply both, and they must stay valid
// as long as the boxes can report values.
void TFrame2::BindBoxes()
{
    TcadBox* box = Context().canvas;
    RKomandSet1* set1 = Context().set1;
    RKomandSet2* set2 = Context().set2;
    auto toggle = [this] { Tool_Kirikae(); };

    SingleBoxReactions angle;
    angle.store = [box](double v) {
        if (box)
            box->SunPo.H_kakudo = v;
    };
    angle.keypadKeepsWenter = true;
    angle.keypadSendsEnter = true;
    BindSingleBox(*this, *ComboBox2, angle, nullptr);
    QObject::connect(ComboBox2, &TComboCalc::closedUp, this, [this] {
        if (!SizeBox()->hasFocus())
            SizeBox()->setFocus();
    });

    PairBoxReactions fixed;
    fixed.store = [box](double b, double d) {
        if (box)
            box->SunPo.Box_bd = {b, d};
    };
    fixed.space = toggle;
    BindPairBox(*this, *ComboBox1, fixed, nullptr);

    PairBoxReactions free;
    free.store = [set1](double b, double d) {
        set1->Sikaku_B = b;
        set1->Sikaku_D = d;
    };
    free.space = toggle;
    BindPairBox(*this, *ComboBCalc1, free, nullptr);

    PairBoxReactions shifts;
    shifts.store = [set2](double s, double e) {
        set2->Sikaku_zure_x = s;
        set2->Sikaku_zure_y = e;
    };
    shifts.arrowsToCanvas = true;
    BindPairBox(*this, *ComboBCalc2, shifts, ComboBCalc1);

    PairBoxReactions fromBase;
    fromBase.store = [box](double x, double y) {
        if (box) {
            box->SunPo.bzure_x = x;
            box->SunPo.bzure_y = y;
        }
    };
    // Enter in the base-shift box returns the keyboard to the size box, ready for the next size.
    fromBase.enter = [this] { SelectAndFocus(ComboBox1); };
    fromBase.arrowsToCanvas = true;
    BindPairBox(*this, *ComboBCalc3, fromBase, ComboBox1);
}

// The angle lives in three places: on the canvas, in the box's text and in Anser. Anser is set
// last, after Atai_Set has worked on the text, because %g keeps six significant digits only:
// 12.3456789 is shown as 12.3457 while Anser keeps the full value.
void TFrame2::SetAngle(double a)
{
    if (TcadBox* box = Context().canvas)
        box->SunPo.H_kakudo = a;
    ComboBox2->setEditText(Format("%g", a));
    ComboBox2->Atai_Set();
    ComboBox2->Anser = a;
}

void TFrame2::Prepare()
{
    // The flag is cleared before the canvas test, so a measurement left from an earlier use cannot
    // claim the next finished step.
    sokuteiHan_ = false;
    setFocus();
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->FButonType = dtBoxsunpo;
    // The angle starts from 0 at each preparation; the base point and the envelope switch are
    // taken over from the canvas instead.
    box->SunPo.H_kakudo = 0;
    SpeedButton4->setChecked(box->FBoxHouraku != 0);
    // The list has nine entries, 0 to 8, so a larger stored value shows the last one: 12 selects
    // index 8. The stored value itself is not changed here.
    ComboBox3->setCurrentIndex(std::min<int>(box->SunPo.BoxKiten_ichi, 8));
}

// Shows the stored shifts, unlike the size boxes, which the tools start from their first list
// item. Anser_B and Anser_H are set beside the text so that the numbers are not limited to the
// digits %g prints.
void TFrame2::Started()
{
    const RKomandSet2& set2 = *Context().set2;
    ComboBCalc2->setEditText(Format("%g,%g", set2.Sikaku_zure_x, set2.Sikaku_zure_y));
    ComboBCalc2->Anser_B = set2.Sikaku_zure_x;
    ComboBCalc2->Anser_H = set2.Sikaku_zure_y;
    if (TcadBox* box = Context().canvas) {
        ComboBCalc3->setEditText(Format("%g,%g", box->SunPo.bzure_x, box->SunPo.bzure_y));
        ComboBCalc3->Anser_B = box->SunPo.bzure_x;
        ComboBCalc3->Anser_H = box->SunPo.bzure_y;
    }
    InstallHook();
    tools_.Restore();
}

void TFrame2::FreeTool()
{
    sokuteiHan_ = false;
    TcadBox* box = Context().canvas;
    RKomandSet1& set1 = *Context().set1;
    if (box) {
        box->All_Esc(false);
        box->FButonType = dtDrafRen;
    }
    // The old draw type has to be saved before it is overwritten. Coming from type 0,
    // DrafRenTypMae becomes 0 and DrafRenTyp 8; in the reverse order both would be 8.
    set1.DrafRenTypMae = set1.DrafRenTyp;
    set1.DrafRenTyp = kRectangleDrawType;
    if (box) {
        box->SunPo.renbox = kRectangleDrawType;
        ComboBox2->setEditText(FloatToStr(box->SunPo.H_kakudo));
        ComboBox2->Atai_Set();
    }
    // These two lists are the exact reverse of the ones in FixedTool. A control that belongs to
    // one tool must be entered in both functions, or it stays on the strip after a switch.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBCalc1, ComboBox4, SpeedButton3, ComboBCalc2,
                                                      SpeedButton6})
        w->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox3, SpeedButton4, ComboBCalc3,
                                                      SpeedButton7, SpeedButton8})
        w->setVisible(false);
    Label3->setText(QStringLiteral("多重"));
    // FixedTool reads this to decide whether the free box holds a size worth taking over.
    shownTool_ = Free;
    const Tpointdbl bd = CommitFirstItem(ComboBCalc1);
    set1.Sikaku_B = bd.x;
    set1.Sikaku_D = bd.y;
    // The count must lie between 1 and the length of the list, 15, because it is turned into an
    // index below. A stored 0 or 16 becomes 1, which selects index 0.
    if (set1.Tazyu_su < 1 || set1.Tazyu_su > ComboBox4->count()) {
        set1.Tazyu_su = 1;
    }
    ComboBox4->setCurrentIndex(set1.Tazyu_su - 1);
    FitWidth();
    SelectAndFocus(ComboBCalc1);
}

// Arms the placing of a fixed size. It leaves DrafRenTyp alone, since the canvas is told by
// FButonType which command runs.
void TFrame2::FixedTool()
{
    sokuteiHan_ = false;
    TcadBox* box = Context().canvas;
    if (box)
        box->All_Esc(false);
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox3, ComboBCalc3, SpeedButton7,
                                                      SpeedButton4, SpeedButton8})
        w->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBCalc1, ComboBox4, ComboBCalc2, SpeedButton6,
                                                      SpeedButton3})
        w->setVisible(false);
    Label3->setText(QStringLiteral("基点"));
    // The two tools' size boxes take one place on the strip: a size the
    // user typed into the free tool's box is the size the fixed tool
    // places, entered or not.
    Tpointdbl bd;
    // Coming from the free tool with "450,300" shown, the fixed box takes 450,300. With "0,200"
    // the test fails and the fixed box's own first item is used, as it is at the first start, when
    // shownTool_ is still -1.
    if (shownTool_ == Free && TakeShownSize(ComboBCalc1, bd))
        CommitPair(ComboBox1, bd.x, bd.y);
    else
        bd = CommitFirstItem(ComboBox1);
    // Must follow the test above, which needs to know the tool shown until now.
    shownTool_ = Fixed;
    if (box) {
        box->FButonType = dtBoxsunpo;
        box->SunPo.Box_bd = bd;
        ComboBox2->setEditText(FloatToStr(box->SunPo.H_kakudo));
        ComboBox2->Atai_Set();
    }
    FitWidth();
    SelectAndFocus(ComboBox1);
}

void TFrame2::FitWidth()
{
    // The two tools show controls of different widths.
    FitToStrip(*this);
}

// Goes through the tool group and does not call FreeTool or FixedTool directly, because SizeBox
// and the label click read the current tool from the group. The ReadingFinished notice ends here
// too.
void TFrame2::Tool_Kirikae()
{
    tools_.Press(tools_.Current() == Free ? Fixed : Free);
}

// The base point and the angle are taken separately: an index outside 0 to 8 keeps the old base
// point, and NoAngleChosen keeps the old angle. The angle box is then refilled from the canvas in
// either case.
void TFrame2::kiten_r_hen()
{
    TcadBox* box = Context().canvas;
    int kiten = ComboBox3->currentIndex();
    const double angle = Popups().BasePoint(this, QCursor::pos(), kiten, true);
    if (kiten >= 0 && kiten <= 8) {
        ComboBox3->setCurrentIndex(kiten);
        if (box)
            box->SunPo.BoxKiten_ichi = static_cast<uint8_t>(kiten);
    }
    if (box) {
        if (angle != NoAngleChosen)
            box->SunPo.H_kakudo = angle;
        ComboBox2->setEditText(Format("%g", box->SunPo.H_kakudo));
        ComboBox2->Atai_Set();
        ComboBox2->Anser = box->SunPo.H_kakudo;
    }
    SelectAndFocus(ComboBox1);
}

void TFrame2::AfterCanvasClick(int kind)
{
    TcadBox* box = Context().canvas;
    // The picker opens only while the fixed rectangle is the running command, so the same click
    // during a measurement or an angle pick does not bring it up.
    if (kind == 1 && box && box->FButonType == dtBoxsunpo)
        kiten_r_hen();
}

// Handles a finished step in one of two ways: as the end of a measurement, whose frame becomes the
// fixed size, or as a rectangle to be drawn by DrafRen_Zikou.
void TFrame2::Took100()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    if (sokuteiHan_) {
        // Cleared first, so that one measurement takes one step only and the following step is not
        // read as a size again.
        sokuteiHan_ = false;
        Context().set1->DrafRenTyp = 0;
        box->All_Esc(false);
        box->FButonType = dtBoxsunpo;
        // The mask keeps the group index within 0 to 15; 18, for example, would read entry 2. The
        // measured frame is multiplied by that group's scale: 6 by 4 at a scale of 100 gives
        // 600,400. The frame is read after All_Esc, which therefore must leave RFirstData3 intact.
        const double scale = box->FGrupe_Scale[box->FWriteGrupe_No & 15];
        box->SunPo.Box_bd = {RFirstData3.HWaku_B * scale, RFirstData3.HWaku_H * scale};
        CommitPair(ComboBox1, box->SunPo.Box_bd.x, box->SunPo.Box_bd.y);
        SelectAndFocus(ComboBox1);
        return;
    }
    DrafRen_Zikou(*box, false, 0);
    if (Context().host.refreshLayerBar)
        Context().host.refreshLayerBar();
}

// Shows an angle that the canvas has taken. Only the box gets the normalized value, and H_kakudo
// keeps what the canvas stored. The keyboard goes to the size box only if the fixed rectangle is
// the running command.
void TFrame2::Took101()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    ComboBox2->setEditText(FloatToStr(AngleNormalize(box->SunPo.H_kakudo)));
    ComboBox2->Atai_Set();
    ComboBox2->Anser = AngleNormalize(box->SunPo.H_kakudo);
    if (box->FButonType == dtBoxsunpo)
        ComboBox1->setFocus();
}

bool TFrame2::onNotify(int n)
{
    // The array size has to match the number of rows: one row too many does not compile, while a
    // size left too large adds an empty row without a handler.
    static constexpr std::array<HookRow<TFrame2>, 3> hooks{{
        {canvas_notice::StepDone, &TFrame2::Took100},
        {canvas_notice::ValueTaken, &TFrame2::Took101},
        {canvas_notice::ReadingFinished, &TFrame2::Took110},
    }};
    return RunHookTable(*this, hooks, n);
}

// The base's result is not used; the cases below alone decide whether the event stops here. They
// return true only for input they have fully handled, and everything else goes on to the watched
// widget.
bool TFrame2::eventFilter(QObject* watched, QEvent* e)
{
    // The base hands over the notices posted before this input.
    CommandPanel::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::MouseButtonRelease:
        if (watched == Label3 && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // As a choice in the list beside it: the centre, or one rectangle.
            if (tools_.Current() == Fixed) {
                // Index 4 is the centre in the column-first order: 4 / 3 = 1 is the middle column
                // and 4 % 3 = 1 the middle row. setCurrentIndex does not send activated, so the
                // canvas value is written by hand.
                ComboBox3->setCurrentIndex(4);
                if (TcadBox* box = Context().canvas)
                    box->SunPo.BoxKiten_ichi = 4;
                SelectAndFocus(ComboBox1);
            } else {
                // Index 0 stands for one rectangle, and the count is stored directly for the same
                // reason as the base point above.
                ComboBox4->setCurrentIndex(0);
                Context().set1->Tazyu_su = 1;
                SelectAndFocus(ComboBCalc1);
            }
            return true;
        }
        break;
    // The timers have the panel as their context object, so a hand-over still waiting when the
    // panel is destroyed is dropped.
    case QEvent::Hide:
        // The toolkit gives the list's own box the focus back after the
        // pop-up goes, so the hand-over waits for that.
        if (watched == ComboBox3->view()->window())
            QTimer::singleShot(0, this, [this] { FocusUnlessHeld(ComboBox1); });
        else if (watched == ComboBox4->view()->window())
            QTimer::singleShot(0, this, [this] { FocusUnlessHeld(ComboBCalc1); });
        break;
    case QEvent::ContextMenu:
        if (watched == ComboBox3) {
            // The focus leaves the list before the picker opens, and kiten_r_hen gives it to the
            // same size box again when the picker has closed.
            ComboBox1->setFocus();
            kiten_r_hen();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (watched == ComboBox3 || watched == ComboBox4) {
            // Without this the combo box would use the arrow and page keys to step through its
            // items and change the base point or the count.
            if (MovesToCanvas(static_cast<QKeyEvent*>(e)->key())) {
                FocusCanvas();
                return true;
            }
        }
        break;
    default: break;
    }
    return false;
}

} // namespace ui
