/*
 * Builds the polygon panel and turns its five modes into canvas commands. The modes_ group runs
 * the function of the chosen mode, which shows its controls, cancels the canvas and sets
 * FButonType and the fields that go with it. Values from the boxes go to the shared settings, and
 * the corner count, size and tilt to the canvas's SunPo too; Prepare copies those kept values to
 * the canvas and Started copies them to the boxes. Measuring a length and picking an angle hand
 * the canvas over for a while, and the notices taken by Took100 and Took101 bring the result back.
 */
#include "ui/panels/polygon_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "model/main_settings_records.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/picked_angle.h"
#include "ui/panels/value_box_reactions.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <array>
#include <cmath>

namespace ui {

namespace {

// The slot in the kioku bytes that modes_ is given and that Started reads back; both have to use
// the same one.
constexpr int kPolygonModeSlot = 8;
constexpr uint8_t kPolygonMeasureDrawType = 18;
constexpr uint8_t kTwoSidesFunction = 11;
constexpr uint8_t kTwoSidesDivision = 2;
constexpr int kLeastCorners = 3;

// The kinds of polygon the canvas places (SunPo.TakakuType).
constexpr uint8_t kInscribedFixed = 0;
constexpr uint8_t kByRadius = 1;
// The size mode chooses between 1 and 2, by the 半径 and 辺 buttons. The inscribed mode chooses
// between 0 and 4 and the circumscribed one between 3 and 5, by 固定 and 自由.
constexpr uint8_t kBySide = 2;
constexpr uint8_t kCircumscribedFixed = 3;
constexpr uint8_t kInscribedFree = 4;
constexpr uint8_t kCircumscribedFree = 5;

// The order of the modes on the panel, which the wheel and Space follow.
constexpr int kPolygonModeOrder[] = {TFrame25::Inscribed, TFrame25::Circumscribed, TFrame25::BySize,
                                     TFrame25::TwoSides, TFrame25::Coordinates};

QToolButton* CheckableButton(QWidget* parent, QStringView caption, QStringView hint)
{
    QToolButton* b = MakeToolButton(parent, caption, hint);
    // These buttons are in no exclusive group, so a click on one that is down would let it up. The
    // handlers therefore set the checked state of all buttons of their set again.
    b->setCheckable(true);
    return b;
}

} // namespace

// coordinates is kept as a pointer and not owned here; it may be null, which turns the coordinate
// input off. The modes group gets its remembered slot here, and the button shown down at the end
// is just the starting look until Started presses a mode.
TFrame25::TFrame25(PanelContext context, uint8_t takaku_iko, QStringList* coordinates,
                   QWidget* parent)
    : CommandPanel(std::move(context), parent), modes_(Context().kioku, kPolygonModeSlot),
      takaku_iko_(takaku_iko), coordinates_(coordinates)
{
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(1);

    SpeedButton1 = MakeToolButton(this, u"内接", u"多角形-任意外接円ｺﾏﾝﾄﾞ");
    SpeedButton7 = MakeToolButton(this, u"外接", u"多角形-任意内接円ｺﾏﾝﾄﾞ");
    SpeedButton2 = MakeToolButton(this, u"寸法", u"多角形-寸法ｺﾏﾝﾄﾞ");
    SpeedButton12 = MakeToolButton(this, u"2辺", u"2点間（２辺）");
    SpeedButton8 = new AnyMouseButton(this);
    SpeedButton8->setText(QStringLiteral("座標"));
    Hint(SpeedButton8, u"多角形-座標値");
    SpeedButton8->setAutoRaise(true);

    SpeedButton9 = MakeToolButton(this, u"固定", u"頂点の固定ﾞ");
    SpeedButton10 = MakeToolButton(this, u"自由", u"点自由ﾞ");
    Label1 = new QLabel(QStringLiteral("角数"), this);
    ComboCalc1 = new TComboCalc(this);
    SetItems(ComboCalc1, {u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10"});
    Hint(ComboCalc1, u"多角形の角数");
    SpeedButton5 = CheckableButton(this, u"半径", u"多角形を外接半径指定");
    SpeedButton6 = CheckableButton(this, u"辺", u"多角形を辺寸法で指定");
    Label3 = new QLabel(QStringLiteral("寸法"), this);
    ComboCalc3 = new TComboCalc(this);
    SetItems(ComboCalc3, {u"100", u"500", u"1000", u"2000", u"3000"});
    Hint(ComboCalc3, u"寸法指定");
    ComboCalc3->FWenter = true;
    ComboCalc3->Fzerokyohi = true;
    SpeedButton3 = MakeToolButton(this, u"平行取得", u"線指示->水平角度取得　（右ｸﾘｯｸ反転角度）");
    SpeedButton4 = MakeToolButton(this, u"鉛直取得", u"線指示->鉛直角度取得　（右ｸﾘｯｸ反転角度）");
    Label2 = new QLabel(QStringLiteral("傾き"), this);
    ComboCalc2 = new TComboCalc(this);
    SetItems(ComboCalc2, {u"0", u"30", u"45", u"60", u"90", u"180", u"270", u"-15", u"-30", u"-45",
                          u"-60", u"-90"});
    Hint(ComboCalc2, u"多角形底辺角度指示");
    ComboCalc2->FMainasu = true;
    SpeedButton17 = MakeToolButton(this, u"度", u"90度毎");
    SpeedButton16 = MakeToolButton(this, u"測定", u"寸法測定");
    SpeedButton11 = MakeToolButton(this, u"入力", u"");

    Label4 = new QLabel(QStringLiteral("１点目,２点目からの"), this);
    SpeedButton13 = CheckableButton(
        this, u"距離",
        u"1点目からの距離、２点目からの距離(mm）　0、0入力で自由、片側寸法入力で片側入力寸法で作画　また交点がない場合は自由作画");
    SpeedButton14 = CheckableButton(
        this, u"角度", u"1点目からの角度、２点目からの角度(度）　0、0入力で自由、また交点がない場合は自由作画");
    SpeedButton15 = CheckableButton(
        this, u"寸勾配", u"1点目からの寸勾配、２点目からの寸勾配　0、0入力で自由、また交点がない場合は自由作画");
    SpeedButton18 = CheckableButton(this, u"垂線", u"1点目、２点目から垂線");
    ComboBCalc1 = new TComboBCalc(this);
    SetItems(ComboBCalc1, {u"0,0", u"30,30", u"45,45", u"3.5,3.5", u"4,4", u"4.5,4.5", u"5,5", u"5.5,5.5"});
    Hint(ComboBCalc1, u"距離、角度、寸勾配入力");
    ComboBCalc1->FWenter = true;
    SpeedButton19 = CheckableButton(this, u"①線非表示", u"");

    for (TComboCalc* b : {ComboCalc1, ComboCalc2, ComboCalc3}) {
        b->setEditText(QStringLiteral("0"));
        b->setFixedWidth(64);
    }
    ComboBCalc1->setEditText(QStringLiteral("0,0"));
    ComboBCalc1->setFixedWidth(92);
    // The order of this list is the order on the strip. All modes share one layout: a hidden
    // widget takes no room in it, so the mode functions need only show and hide.
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButton1, SpeedButton7, SpeedButton2, SpeedButton12, SpeedButton8, SpeedButton9,
             SpeedButton10, Label1, ComboCalc1, SpeedButton5, SpeedButton6, Label3, ComboCalc3,
             SpeedButton3, SpeedButton4, Label2, ComboCalc2, SpeedButton17, SpeedButton16, SpeedButton11,
             Label4, SpeedButton13, SpeedButton14, SpeedButton15, SpeedButton18, ComboBCalc1,
             SpeedButton19})
        strip->addWidget(w);
    // Takes up the spare width so that the controls stay together on the left.
    strip->addStretch();

    modes_.Add(Inscribed, SpeedButton1, [this] { FreeCircleMode(Inscribed); });
    modes_.Add(Circumscribed, SpeedButton7, [this] { FreeCircleMode(Circumscribed); });
    modes_.Add(BySize, SpeedButton2, [this] { SizeMode(); });
    modes_.Add(TwoSides, SpeedButton12, [this] { TwoSidesMode(); });
    modes_.Add(Coordinates, SpeedButton8, [this] { CoordinatesMode(); });
    modes_.SetWheelOrder(kPolygonModeOrder);
    modes_.SetSpaceOrder(kPolygonModeOrder);
    modes_.SetDown(Inscribed);
    // Decided once: the input needs both a place for the coordinates and a canvas, and
    // SpeedButton11Click checks for the two again.
    SpeedButton11->setEnabled(coordinates_ && Context().canvas);
    QObject::connect(SpeedButton11, &QToolButton::clicked, this, [this] { SpeedButton11Click(); });
    // A right press chooses the coordinate mode as well; the left click comes through the group's
    // own action.
    SpeedButton8->onPress = [this](Qt::MouseButton b, QPoint) {
        if (b == Qt::RightButton)
            modes_.Press(Coordinates);
    };

    fixedFree_.Add(SpeedButton9);
    fixedFree_.Add(SpeedButton10);
    fixedFree_.SetDown(SpeedButton9);
    QObject::connect(SpeedButton9, &QToolButton::clicked, this, [this] { FixedOrFree(false); });
    QObject::connect(SpeedButton10, &QToolButton::clicked, this, [this] { FixedOrFree(true); });

    TcadBox* box = Context().canvas;
    // Sets both buttons by hand, so clicking 半径 while it is down keeps it down. The buttons follow
    // even without a canvas, and SizeMode later reads the kind back from them.
    auto sizeKind = [this, box](uint8_t kind) {
        SpeedButton5->setChecked(kind == kByRadius);
        SpeedButton6->setChecked(kind == kBySide);
        if (!box)
            return;
        box->All_Esc(false);
        box->FButonType = dttakakukeikotei;
        box->SunPo.TakakuType = kind;
    };
    SpeedButton5->setChecked(true);
    QObject::connect(SpeedButton5, &QToolButton::clicked, this, [sizeKind] { sizeKind(kByRadius); });
    QObject::connect(SpeedButton6, &QToolButton::clicked, this, [sizeKind] { sizeKind(kBySide); });

    auto pick = [this, box](bool parallel) {
        if (!box)
            return;
        // Remembers which button began the pick, because the answer comes later, in Took101, and
        // is read as parallel or plumb by this flag.
        Hei_Encyoku = parallel;
        // The second argument is the polygon command in use: the fixed-size one if 寸法 is down,
        // otherwise the free one.
        StartAnglePick(*box, SpeedButton2->isChecked() ? dttakakukeikotei : dttakakukeiFree);
    };
    QObject::connect(SpeedButton3, &QToolButton::clicked, this, [pick] { pick(true); });
    QObject::connect(SpeedButton4, &QToolButton::clicked, this, [pick] { pick(false); });
    QObject::connect(SpeedButton17, &QToolButton::clicked, this, [this, box] {
        if (!box)
            return;
        // Turns the angle the canvas holds, not the box's text, so a value typed but not yet taken
        // does not count.
        const double a = AngleNormalize(box->SunPo.H_kakudo + 90);
        ShowValue(ComboCalc2, a);
        StoreTilt(a);
    });
    // Lends the canvas to the measuring command. The length comes back with the StepDone notice,
    // and Took100 then clears DrafRenTyp and returns to the size mode.
    QObject::connect(SpeedButton16, &QToolButton::clicked, this, [this, box] {
        if (!box)
            return;
        box->All_Esc(false);
        box->FButonType = dtDrafRen;
        Context().set1->DrafRenTyp = kPolygonMeasureDrawType;
    });

    // The index is the way number kept in Nihen_Typ: 0 distance, 1 angle, 2 slope, 3
    // perpendicular. TwoSideWay holds the same list and must keep the same order.
    const std::array<QToolButton*, 4> ways{SpeedButton13, SpeedButton14, SpeedButton15, SpeedButton18};
    for (int way = 0; way < static_cast<int>(ways.size()); ++way)
        QObject::connect(ways[size_t(way)], &QToolButton::clicked, this, [this, way] { TwoSideWay(way); });
    // Reacts to toggled rather than clicked, so it also runs when Started sets the button from the
    // settings; it then stores 1 for a setting that was not 0.
    QObject::connect(SpeedButton19, &QToolButton::toggled, this, [this](bool down) {
        Context().set2->Nihen_SenHihyozi = down ? 1 : 0;
    });

    BindBoxes();
    // The mouse coming onto the options (not onto a box) readies the corner
    // count, unless a box is being typed in.
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButton9, SpeedButton10, Label1, SpeedButton5, SpeedButton6, Label3, SpeedButton3,
             SpeedButton4, Label2, SpeedButton17, SpeedButton16, Label4, SpeedButton13, SpeedButton14,
             SpeedButton15, SpeedButton18, SpeedButton19})
        w->installEventFilter(this);
}

TFrame25::~TFrame25()
{
    // A box that closes its list while the panel goes would call back into
    // a panel that is no longer one.
    for (QWidget* w : findChildren<QWidget*>())
        w->blockSignals(true);
}

QString TFrame25::HistoryKey() const { return QStringLiteral("takakukei_com"); }

QList<QComboBox*> TFrame25::HistoryBoxes() const
{
    return {ComboBCalc1, ComboCalc1, ComboCalc2, ComboCalc3};
}

// Called once by the constructor, when the boxes and modes_ already exist. The canvas pointer is
// copied into the reactions and may be null.
void TFrame25::BindBoxes()
{
    TcadBox* box = Context().canvas;
    RKomandSet2* set2 = Context().set2;
    auto step = [this] { modes_.SpaceStep(); };

    // The corner count is taken on a click and when Enter is let go, not
    // at every key: a half-typed count would rebuild the rubber polygon.
    TComboCalc* count = ComboCalc1;
    QObject::connect(count, &TComboCalc::clicked, this, [this] { TakeCornerCount(); });
    QObject::connect(count, &TComboCalc::keyUp, this, [this](int& key, Qt::KeyboardModifiers) {
        if (IsEnterKey(key))
            TakeCornerCount();
    });
    // The corner count is not bound through BindSingleBox like the other single boxes, so Space
    // and the keys that lead to the canvas are handled here.
    QObject::connect(count, &TComboCalc::keyDown, this, [this, step](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Space)
            step();
        else if (MovesToCanvas(key))
            FocusCanvas();
    });
    // Hovering is enough to make the count ready for typing; a box that already has the focus is
    // left alone.
    QObject::connect(count, &TComboCalc::mouseEntered, this, [count] {
        if (count->isVisible() && !count->hasFocus())
            count->setFocus();
    });

    // One number serves as radius or side length, whichever TakakuType says, and goes to the
    // canvas and to the settings.
    SingleBoxReactions size;
    size.store = [box, set2](double v) {
        if (box)
            box->SunPo.En_r = v;
        set2->Takaku_Sunpo = v;
    };
    size.space = step;
    BindSingleBox(*this, *ComboCalc3, size, nullptr);

    SingleBoxReactions tilt;
    tilt.store = [this](double v) { StoreTilt(v); };
    tilt.space = step;
    // A right click mirrors the tilt, 30 to -30. It starts from the canvas's angle, or from the
    // box's value if there is no canvas.
    tilt.rightClick = [this, box] {
        const double a = box ? -box->SunPo.H_kakudo : -ComboCalc2->Anser;
        CommitValue(ComboCalc2, a);
        StoreTilt(a);
        SelectAndFocus(ComboCalc2);
    };
    BindSingleBox(*this, *ComboCalc2, tilt, nullptr);

    // The same pair is read as distances, angles or slopes according to Nihen_Typ. It goes to the
    // settings alone, not to SunPo.
    PairBoxReactions sides;
    sides.store = [set2](double b, double h) {
        set2->Nihen_B = b;
        set2->Nihen_H = h;
    };
    sides.space = step;
    BindPairBox(*this, *ComboBCalc1, sides, nullptr);
}

// Keeps the canvas and the settings on the same tilt; the settings' copy is what Prepare and
// Started read when the panel is opened again.
void TFrame25::StoreTilt(double a)
{
    if (TcadBox* box = Context().canvas)
        box->SunPo.H_kakudo = a;
    Context().set2->Takaku_Kakudo = a;
}

void TFrame25::TakeCornerCount()
{
    // Before the first layout the box shows its form's "0", not the count
    // kept: a mouse over the panel as it appears (after Esc, which opens it
    // anew) focuses the box and clicks it.
    if (!LaidOut())
        return;
    const double typed = ComboCalc1->Anser;
    // The added 0.01 absorbs a value just under a whole number before the fraction is dropped:
    // 5.995 gives 6, 5.98 gives 5. Infinity and NaN give 0 and so end as the least count.
    double n = std::isfinite(typed) ? std::trunc(typed + 0.01) : 0;
    // A count such as 2 is raised to 3, and the box is corrected to show what is used.
    if (!(n >= kLeastCorners)) {
        n = kLeastCorners;
        ShowValue(ComboCalc1, n);
    } else {
        // The upper bound applied here has to fit the uint16_t stored below, or the settings would
        // keep a different count from the canvas.
        CapDivisionCount(n, *ComboCalc1);
    }
    if (TcadBox* box = Context().canvas)
        box->SunPo.Bunkatu = static_cast<int32_t>(n);
    Context().set2->Takaku_Kazu = static_cast<uint16_t>(n);
}

// Gives the canvas the kept corner count, size and tilt before anything is drawn. The cancel comes
// first, so that it cannot act on the new values. Without a canvas there is nothing to prepare.
void TFrame25::Prepare()
{
    TcadBox* box = Context().canvas;
    const RKomandSet2& set2 = *Context().set2;
    if (!box)
        return;
    box->All_Esc(false);
    box->SunPo.Bunkatu = set2.Takaku_Kazu;
    box->SunPo.En_r = set2.Takaku_Sunpo;
    box->SunPo.H_kakudo = set2.Takaku_Kakudo;
}

// Fills the boxes from the settings before a mode is pressed, since the mode functions show and
// focus those boxes.
void TFrame25::Started()
{
    const RKomandSet2& set2 = *Context().set2;
    ComboCalc1->setEditText(FloatToStr(set2.Takaku_Kazu));
    ComboCalc1->Atai_Set();
    ComboCalc3->setEditText(FloatToStr(set2.Takaku_Sunpo));
    ComboCalc3->Atai_Set();
    ComboCalc2->setEditText(FloatToStr(set2.Takaku_Kakudo));
    ComboCalc2->Atai_Set();
    CommitPair(ComboBCalc1, set2.Nihen_B, set2.Nihen_H);
    SpeedButton19->setChecked(set2.Nihen_SenHihyozi != 0);
    InstallHook();
    // An opening with 1 goes straight to the size mode whatever was remembered, and leaves the
    // focus where SizeMode put it.
    if (takaku_iko_ == 1) {
        modes_.Press(BySize);
        return;
    }
    // With no kioku to read, the slot counts as 0.
    const uint8_t remembered = Context().kioku ? (*Context().kioku)[kPolygonModeSlot] : 0;
    // The slot is a plain byte that could hold any number, so it is pressed only if it names a
    // mode.
    switch (remembered) {
    case Inscribed:
    case Circumscribed:
    case BySize:
    case TwoSides:
    case Coordinates: modes_.Press(remembered); break;
    default: break;
    }
    ComboCalc1->setFocus();
}

// Shows the options shared by the inscribed, circumscribed and size modes; the measuring button
// appears only for the size mode, the one that uses a length.
void TFrame25::ShowRowA(bool measure)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButton9, SpeedButton10, Label1, ComboCalc1, SpeedButton5, SpeedButton6, Label3,
             ComboCalc3, SpeedButton3, SpeedButton4, Label2, ComboCalc2, SpeedButton17})
        w->setVisible(true);
    SpeedButton16->setVisible(measure);
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, SpeedButton13, SpeedButton14, SpeedButton15,
                                                      SpeedButton18, ComboBCalc1, SpeedButton19,
                                                      SpeedButton11})
        w->setVisible(false);
    FitToStrip(*this);
}

void TFrame25::ShowRowB()
{
    HideRows();
    // HideRows leaves the 入力 button visible for the coordinate mode, so it is hidden again here.
    SpeedButton11->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, SpeedButton13, SpeedButton14, SpeedButton15,
                                                      SpeedButton18, ComboBCalc1, SpeedButton19})
        w->setVisible(true);
    FitToStrip(*this);
}

// Clears both rows and leaves 入力 as the only option, which is just what the coordinate mode needs.
// ShowRowB uses it as its first step.
void TFrame25::HideRows()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButton9, SpeedButton10, Label1, ComboCalc1, SpeedButton5, SpeedButton6, Label3,
             ComboCalc3, SpeedButton3, SpeedButton4, Label2, ComboCalc2, SpeedButton17, SpeedButton16,
             Label4, SpeedButton13, SpeedButton14, SpeedButton15, SpeedButton18, ComboBCalc1,
             SpeedButton19})
        w->setVisible(false);
    SpeedButton11->setVisible(true);
    FitToStrip(*this);
}

// Serves the inscribed and the circumscribed mode, which differ only in the TakakuType they set.
void TFrame25::FreeCircleMode(Mode mode)
{
    ShowRowA(false);
    // Greyed rather than hidden, so the controls keep their places when the user changes between
    // these modes and the size mode.
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton5, SpeedButton6, Label3, ComboCalc3})
        w->setEnabled(false);
    SpeedButton9->setEnabled(true);
    SpeedButton10->setEnabled(true);
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = dttakakukeiFree;
        box->SunPo.TakakuType = mode == Inscribed ? kInscribedFixed : kCircumscribedFixed;
    }
    // The fixed kind set above is corrected to the button that is down. Circumscribed with 自由 down
    // goes from 3 to 5. FixedOrFree asks modes_ for the current mode, so the group must already
    // have moved to it.
    if (QToolButton* down = fixedFree_.Down())
        FixedOrFree(down == SpeedButton10);
    // Until the panel is on the screen its boxes do not count as visible, and the focus is left
    // alone.
    if (ComboCalc2->isVisible())
        ComboCalc2->setFocus();
}

// Does nothing outside the inscribed and circumscribed modes, where TakakuType has other meanings
// and must not be overwritten.
void TFrame25::FixedOrFree(bool free)
{
    const int mode = modes_.Current();
    if (mode != Inscribed && mode != Circumscribed)
        return;
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dttakakukeiFree;
    if (mode == Inscribed)
        box->SunPo.TakakuType = free ? kInscribedFree : kInscribedFixed;
    else
        box->SunPo.TakakuType = free ? kCircumscribedFree : kCircumscribedFixed;
}

// Entered by its button and again by Took100 after a measurement, so it has to restore the whole
// state of the mode, not just show the row.
void TFrame25::SizeMode()
{
    ShowRowA(true);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton5, SpeedButton6, Label3, ComboCalc3})
        w->setEnabled(true);
    SpeedButton9->setEnabled(false);
    SpeedButton10->setEnabled(false);
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = dttakakukeikotei;
        // Radius is the answer whenever 辺 is not down, so some kind is set even if both buttons
        // were up.
        box->SunPo.TakakuType = SpeedButton6->isChecked() ? kBySide : kByRadius;
    }
    if (ComboCalc3->isVisible())
        ComboCalc3->setFocus();
}

// Turns the canvas to its two-point command and marks it, through RenSunpoKinou, as used for two
// sides. The way kept from the last use is then shown.
void TFrame25::TwoSidesMode()
{
    ShowRowB();
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = dtRenSunpoCyusin;
        box->SunPo.Ebunkatu_Typ = kTwoSidesDivision;
    }
    Context().set1->RenSunpoKinou = kTwoSidesFunction;
    // A kept value above 3 is taken as 3, the perpendicular way, so that one of the four buttons
    // ends up down.
    TwoSideWay(std::min<int>(Context().set2->Nihen_Typ, 3));
}

// Also called by TwoSidesMode with the kept way, not just by clicks.
void TFrame25::TwoSideWay(int way)
{
    const std::array<QToolButton*, 4> ways{SpeedButton13, SpeedButton14, SpeedButton15, SpeedButton18};
    // Sets each of the four states, which also puts back the button that a second click has just
    // let up.
    for (int i = 0; i < static_cast<int>(ways.size()); ++i)
        ways[size_t(i)]->setChecked(i == way);
    Context().set2->Nihen_Typ = static_cast<uint8_t>(way);
    // Perpendiculars take no values, so the pair box is hidden for them; the other ways show it
    // and put the cursor in it.
    const bool perpendicular = way == 3;
    ComboBCalc1->setVisible(!perpendicular);
    if (!perpendicular)
        ComboBCalc1->setFocus();
}

// The canvas is left with no command until coordinates are entered through 入力.
void TFrame25::CoordinatesMode()
{
    HideRows();
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = dtNo;
    }
}

void TFrame25::SpeedButton11Click()
{
    TcadBox* box = Context().canvas;
    if (!box || !coordinates_)
        return;
    // If the input reports false, the canvas goes back to having no command; otherwise it is left
    // as the input set it.
    if (!Popups().CoordinateInput(this, *box, *coordinates_, Zahyo)) {
        box->All_Esc(false);
        box->FButonType = dtNo;
    }
}

bool TFrame25::WheelOverBar(int delta)
{
    // Towards the user (0 or below) the next mode, at the last one nothing;
    // away from the user the previous one, at the first the same again.
    const int current = modes_.Current();
    const auto* first = std::begin(kPolygonModeOrder);
    const auto* last = std::end(kPolygonModeOrder);
    // If the current mode is not in the list, there is no neighbour to go to and the wheel is
    // reported as not used.
    const auto* at = std::find(first, last, current);
    if (at == last)
        return false;
    if (delta <= 0) {
        if (at + 1 != last)
            modes_.Press(*(at + 1));
    } else {
        modes_.Press(at == first ? *at : *(at - 1));
    }
    // Counts as used even at the last mode, where nothing was pressed.
    return true;
}

// Takes the measured length as the new size and goes back to the size mode.
void TFrame25::Took100()
{
    TcadBox* box = Context().canvas;
    Context().set1->DrafRenTyp = 0;
    // The length passes through the box's text, and the canvas and the settings then take the
    // box's value, so all three hold the number the user sees.
    ComboCalc3->setEditText(FloatToStr(RFirstData15.W));
    ComboCalc3->Atai_Set();
    if (box)
        box->SunPo.En_r = ComboCalc3->Anser;
    Context().set2->Takaku_Sunpo = ComboCalc3->Anser;
    SelectAndFocus(ComboCalc3);
    // Ends the measuring command on the canvas and puts the fixed-size polygon command back with
    // its radius or side kind.
    SizeMode();
}

void TFrame25::Took101()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    if (modes_.Current() == Inscribed)
        box->FButonType = dttakakukeiFree;
    else if (modes_.Current() == BySize)
        box->FButonType = dttakakukeikotei;
    // Hei_Encyoku still holds the choice made when the pick began: true for 平行取得, false for 鉛直取得.
    TakePickedAngle(*box, *ComboCalc2, Hei_Encyoku);
}

bool TFrame25::onNotify(int n)
{
    static constexpr std::array<HookRow<TFrame25>, 2> hooks{{
        {canvas_notice::StepDone, &TFrame25::Took100},
        {canvas_notice::ValueTaken, &TFrame25::Took101},
    }};
    return RunHookTable(*this, hooks, n);
}

// Watches the controls listed at the end of the constructor. The boxes are not among them, because
// they react to the mouse themselves.
bool TFrame25::eventFilter(QObject* watched, QEvent* e)
{
    // The base hands over the notices posted before this input.
    CommandPanel::eventFilter(watched, e);
    if (e->type() == QEvent::Enter) {
        const bool typing = ComboCalc1->hasFocus() || ComboCalc2->hasFocus() || ComboCalc3->hasFocus() ||
                            ComboBCalc1->hasFocus();
        // In the two-side and coordinate modes the corner count is hidden, so entering an option
        // moves no focus there.
        if (!typing && ComboCalc1->isVisible())
            ComboCalc1->setFocus();
        return false;
    }
    // A left click on the 傾き label sets the tilt to 0 in the box, the canvas and the settings.
    // This works only as long as Label2 is among the watched controls.
    if (watched == Label2 && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        CommitValue(ComboCalc2, 0);
        StoreTilt(0);
        return true;
    }
    return false;
}

} // namespace ui
