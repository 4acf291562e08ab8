/*
 * Runs the circle command's bar, where six tools choose a circle or arc mode on the canvas and the
 * boxes supply radius, flattening and tilt. A tool goes through StartTool, which shows its
 * options, cancels the running command and sets the mode; only then does the tool write its own
 * values to the canvas's SunPo record. The radius passes through ApplyRadius, which allows for a
 * diameter being typed and keeps the canvas and set1 equal. Length measurement and angle picking
 * leave the tool for a while, and their results come back through onNotify. The canvas may be
 * null, but set1 and kioku must be present.
 */
#include "ui/panels/circle_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "kernel/expr/value_box_expr.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/parse.h"
#include "model/main_settings_records.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/base_point_picker.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QEnterEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ui {

namespace {

constexpr int kCircleToolSlot = 2;
// Put into DrafRenTyp while a radius is being measured; Took100 sets that back to 0 when the
// length arrives.
constexpr uint8_t kMeasureLengthDrawType = 18;
constexpr int kGridSymbolsAction = 94;
// Used by Started() when the first entry of the radius list is not a plain number.
constexpr double kDefaultRadius = 500;

// The tools in their order on the panel: the wheel's and Space's order.
constexpr int kCircleToolOrder[] = {TFrame12::HalfCircle, TFrame12::ThreePointArc, TFrame12::FreeArc,
                                    TFrame12::FixedArc,   TFrame12::FreeCircle,    TFrame12::FixedCircle};

// A hint shown only in the status bar.
void StatusHint(QWidget* w, QStringView hint)
{
    w->setToolTip(QString());
    w->setStatusTip(hint.toString());
}

// The value a box's text stands for; none for a text that is no value (an
// error, or a reading that stopped before its first character: an empty text
// or a word).
std::optional<double> CircleBoxValue(const QComboBox* box)
{
    const kernel::BoxCalcResult r = kernel::EvaluateComboCalcText(box->currentText());
    if (!r.ok() || r.posi <= 1)
        return std::nullopt;
    return r.value;
}

// A value written into a box with the platform's float formatting and
// committed.
void CommitPlain(TComboCalc* box, double v)
{
    box->setEditText(FloatToStr(v));
    box->Atai_Set();
}

} // namespace

// The reverse of kPickerOfItem: from the picker's number to the index in ComboEnBox1, or -1 for a
// number that has no entry, which callers must test before selecting.
int TFrame12::ItemOfPicker(int kitenNo)
{
    const auto at = std::find(kPickerOfItem.begin(), kPickerOfItem.end(), kitenNo);
    return at == kPickerOfItem.end() ? -1 : static_cast<int>(at - kPickerOfItem.begin());
}

TFrame12::TFrame12(PanelContext context, QWidget* parent)
    : CommandPanel(std::move(context), parent), tools_(Context().kioku, kCircleToolSlot)
{
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(1);

    // The tools without a caption of their own show the figure's name.
    RadioButton3 = MakeToolButton(this, u"半円", u"");
    StatusHint(RadioButton3, u"半円");
    RadioButton4 = MakeToolButton(this, u"３点", u"");
    StatusHint(RadioButton4, u"３点円");
    RadioButton2 = MakeToolButton(this, u"円弧", u"");
    RadioButton2->setToolTip(QStringLiteral("任意"));
    RadioButton2->setStatusTip(QStringLiteral("円弧"));
    RadioButton6 = MakeToolButton(this, u"寸法", u"");
    StatusHint(RadioButton6, u"寸法円弧");
    RadioButton1 = MakeToolButton(this, u"任意", u"");
    StatusHint(RadioButton1, u"任意円");
    RadioButton5 = MakeToolButton(this, u"寸法", u"");
    StatusHint(RadioButton5, u"寸法円");

    SpeedButton5 = MakeToolButton(this, u"半径", u"");
    SpeedButton5->setToolTip(QString());
    SpeedButton5->setStatusTip(QString());
    ComboBox1 = new TComboCalc(this);
    SetItems(ComboBox1, {u"0", u"100", u"1000", u"500"});
    StatusHint(ComboBox1, u"円半径指定");
    ComboBox1->Fzerokyohi = true;
    ComboBox1->FWenter = true;
    SpeedButton3 = new AnyMouseButton(this);
    SpeedButton3->setText(QStringLiteral("Ｘ2"));
    SpeedButton3->setAutoRaise(true);
    StatusHint(SpeedButton3, u"左ｸﾘｯｸ-半径Ｘ2　　右ｸﾘｯｸ-半径÷2");
    Label2 = new QLabel(QStringLiteral("扁平"), this);
    ComboBox2 = new TComboCalc(this);
    SetItems(ComboBox2, {u"1", u"0.8", u"0.7", u"0.6", u"0.5", u"0.4", u"1.4", u"1.5", u"1.6", u"1.7", u"1.8"});
    StatusHint(ComboBox2, u"円扁平率");
    ComboBox2->Fzerokyohi = true;
    SpeedButton1 = MakeToolButton(this, u"角度取得", u"");
    StatusHint(SpeedButton1, u"線より角度取得");
    Label4 = new QLabel(QStringLiteral("傾き"), this);
    ComboBox3 = new TComboCalc(this);
    SetItems(ComboBox3, {u"0", u"15", u"30", u"45", u"60", u"90", u"-15", u"-30", u"-45", u"-60", u"-90"});
    StatusHint(ComboBox3, u"円角度指定");
    ComboBox3->FMainasu = true;
    SpeedButton4 = MakeToolButton(this, u"度", u"");
    SpeedButton4->setToolTip(QString());
    SpeedButton4->setStatusTip(QString());
    ComboEnBox1 = new TComboEnBox(this);
    // The entries carry no text because only their index, 0 to 8, matters: it is stored in E_kiten
    // and looked up in kPickerOfItem.
    for (int i = 0; i < 9; ++i)
        ComboEnBox1->addItem(QStringLiteral(" "));
    ComboEnBox1->setVisible(false);
    SpeedButton2 = MakeToolButton(this, u"測定", u"");
    StatusHint(SpeedButton2, u"半径測定");
    SpeedButton6 = MakeToolButton(this, u"符号", u"");
    StatusHint(SpeedButton6, u"通り符号に移行する。");

    ComboBox1->setFixedWidth(72);
    ComboBox2->setFixedWidth(56);
    ComboBox3->setFixedWidth(56);
    ComboEnBox1->setFixedWidth(44);
    for (QWidget* w : std::initializer_list<QWidget*>{
             RadioButton3, RadioButton4, RadioButton2, RadioButton6, RadioButton1, RadioButton5,
             SpeedButton5, ComboBox1, SpeedButton3, Label2, ComboBox2, SpeedButton1, Label4, ComboBox3,
             SpeedButton4, ComboEnBox1, SpeedButton2, SpeedButton6})
        strip->addWidget(w);
    strip->addStretch();

    tools_.Add(HalfCircle, RadioButton3, [this] { ToolHalfCircle(); });
    tools_.Add(ThreePointArc, RadioButton4, [this] { ToolPlainArc(dtEn3ten); });
    tools_.Add(FreeArc, RadioButton2, [this] { ToolPlainArc(dtEnko); });
    tools_.Add(FixedArc, RadioButton6, [this] { ToolFixedArc(); });
    tools_.Add(FreeCircle, RadioButton1, [this] { ToolFreeCircle(); });
    tools_.Add(FixedCircle, RadioButton5, [this] { ToolFixedCircle(); });
    // A turn of less than 3 is a touch of the wheel, not a step.
    tools_.SetWheelOrder(kCircleToolOrder, 3);
    tools_.SetSpaceOrder(kCircleToolOrder);
    tools_.SetDown(FreeCircle);

    SpeedButton5->setCheckable(true);
    // Checked means that the number in the radius box is a diameter; RadiusToggled turns that into
    // the factor.
    radiusToggle_.Add(SpeedButton5);
    QObject::connect(SpeedButton5, &QToolButton::clicked, this, [this] { RadiusToggled(); });
    SpeedButton3->onRelease = [this](Qt::MouseButton b, QPoint) { Double(b); };
    QObject::connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        TcadBox* box = Context().canvas;
        // A second press while the pick runs would keep the pick itself as
        // the command to go back to.
        if (box && box->FButonType != dtkakudo)
            box->dtcommand_Stock(dtkakudo);
    });
    QObject::connect(SpeedButton4, &QToolButton::clicked, this, [this] { QuarterTurn(); });
    QObject::connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        TcadBox* box = Context().canvas;
        // Tells Took100 that the next finished step is a measurement. Starting a tool clears it
        // again, so an abandoned measurement cannot overwrite the radius later.
        sokuteiHan_ = true;
        if (!box)
            return;
        box->All_Esc(false);
        box->FButonType = dtDrafRen;
        Context().set1->DrafRenTyp = kMeasureLengthDrawType;
    });
    // Enabled exactly when the command it moves on to is.
    const PanelHost& host = Context().host;
    SpeedButton6->setEnabled(host.actionEnabled && host.actionEnabled(kGridSymbolsAction));
    // The function is copied into the handler, so a click does not depend on the local reference
    // to the host.
    QObject::connect(SpeedButton6, &QToolButton::clicked, this, [run = host.runAction] {
        if (run)
            run(kGridSymbolsAction);
    });
    ComboEnBox1->OnChange = [this](QObject*) {
        // With nothing selected the index is -1, which would become 255 in the uint8_t, so it is
        // raised to 0.
        if (TcadBox* box = Context().canvas)
            box->SunPo.E_kiten = static_cast<uint8_t>(std::max(ComboEnBox1->currentIndex(), 0));
    };
    // activated comes only from the user's choice, so the setCurrentIndex calls in kiten_r_hen and
    // ToolFixedCircle do not open the picker through it.
    QObject::connect(ComboEnBox1, &QComboBox::activated, this, [this] {
        FocusRadiusBox();
        kiten_r_hen();
    });
    ComboEnBox1->FQubuClick = [this](QObject*) { kiten_r_hen(); };
    // Comes after all the boxes exist, because the reactions are attached to them directly.
    BindBoxes();

    // The two labels act as reset buttons, and a QLabel has no click signal, so their releases are
    // caught in eventFilter.
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label4, ComboEnBox1})
        w->installEventFilter(this);
    ComboEnBox1->view()->window()->installEventFilter(this); // the list's pop-up
}

TFrame12::~TFrame12()
{
    // A box that closes its list while the panel goes would call back into
    // a panel that is no longer one.
    for (QWidget* w : findChildren<QWidget*>())
        w->blockSignals(true);
}

QString TFrame12::HistoryKey() const { return QStringLiteral("en_com"); }

QList<QComboBox*> TFrame12::HistoryBoxes() const { return {ComboBox1, ComboBox2, ComboBox3}; }

void TFrame12::BindBoxes()
{
    // The flattening and tilt reactions keep this pointer, so the canvas must be in the context
    // before the panel is built and must outlive these connections. The radius reaction looks the
    // canvas up at each call instead.
    TcadBox* box = Context().canvas;
    auto step = [this] { tools_.SpaceStep(); };

    SingleBoxReactions radius;
    // The value passed in is ignored: ApplyRadius reads the box itself, so the halving of a
    // diameter is done in one place.
    radius.store = [this](double) { ApplyRadius(); };
    radius.space = step;
    BindSingleBox(*this, *ComboBox1, radius, nullptr);

    SingleBoxReactions flattening;
    flattening.store = [box](double v) {
        if (box)
            box->SunPo.En_henpei = v;
    };
    flattening.space = step;
    BindSingleBox(*this, *ComboBox2, flattening, ComboBox1);
    QObject::connect(ComboBox2, &TComboCalc::changed, this, [this, box] {
        if (box)
            box->SunPo.En_henpei = ComboBox2->Anser;
    });

    SingleBoxReactions tilt;
    tilt.store = [box](double v) {
        // The box holds the tilt relative to Zikukaku, and the canvas gets the sum: 30 typed with
        // Zikukaku at 10 stores 40.
        if (box)
            box->SunPo.En_katamuki = v + box->SunPo.Zikukaku;
    };
    tilt.space = step;
    tilt.keypadKeepsWenter = true;
    tilt.rightClick = [this, box] {
        if (!box)
            return;
        box->SunPo.En_katamuki = -box->SunPo.En_katamuki;
        CommitValue(ComboBox3, box->SunPo.En_katamuki);
        SelectAndFocus(ComboBox3);
    };
    BindSingleBox(*this, *ComboBox3, tilt, ComboBox1);
}

void TFrame12::FocusRadiusBox()
{
    if (ComboBox1->isEnabled() && !ComboBox1->hasFocus())
        ComboBox1->setFocus();
}

void TFrame12::ShowOptions(Options which)
{
    // The fixed circle and the fixed arc share the radius controls and the flattening row; they
    // differ only in the base point box below.
    const bool full = which == Options::FullSet || which == Options::FullSetButBasePoint;
    const bool row = full || which == Options::FlatteningRow;
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton5, ComboBox1, SpeedButton3, SpeedButton2})
        w->setVisible(full);
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, ComboBox2, SpeedButton1, Label4, ComboBox3,
                                                      SpeedButton4})
        w->setVisible(row);
    // ToolFixedCircle sets basePointShown_ and nothing here clears it, so after a fixed circle has
    // been chosen the box also appears with the free circle's row.
    ComboEnBox1->setVisible(basePointShown_ &&
                            (which == Options::FullSet || which == Options::FlatteningRow));
    if (QLayout* l = layout()) {
        // The tools show sets of different widths: none is squeezed.
        l->invalidate();
        l->activate();
        resize(l->sizeHint().width(), height());
    }
}

// The common start of the tools. The mode is set after All_Esc, and callers write radius,
// flattening and tilt after this returns, so cancelling the old command comes before any of the
// new tool's values.
void TFrame12::StartTool(Options which, int mode)
{
    ShowOptions(which);
    sokuteiHan_ = false;
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = static_cast<Sbuttontype>(mode);
    }
}

// Copies flattening and tilt from the boxes to the canvas. It works from the texts, so a value
// typed but not yet committed counts too.
void TFrame12::EllipseFromBoxes()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // A text that is no value leaves the value the box last stood for.
    if (const auto f = CircleBoxValue(ComboBox2))
        box->SunPo.En_henpei = *f;
    // Adds the axis angle as the tilt box's own reaction does, so both routes store the same
    // number: 15 in the box with Zikukaku at 30 gives 45.
    if (const auto t = CircleBoxValue(ComboBox3))
        box->SunPo.En_katamuki = *t + box->SunPo.Zikukaku;
}

void TFrame12::ToolFreeCircle()
{
    StartTool(Options::FlatteningRow, dtEnFree);
    ComboBox2->setFocus();
    // Needed after an arc tool, which sets the canvas to 1 and 0 without the boxes: this brings
    // back the values they show.
    EllipseFromBoxes();
}

// Serves the tools drawn purely by mouse: no options are shown, and the canvas is set round and
// untilted so that an earlier ellipse does not carry over into the arc.
void TFrame12::ToolPlainArc(int mode)
{
    StartTool(Options::None, mode);
    if (TcadBox* box = Context().canvas) {
        box->SunPo.En_henpei = 1;
        box->SunPo.En_katamuki = 0;
    }
}

void TFrame12::ToolHalfCircle()
{
    ToolPlainArc(dthanEn);
    // Only what the boxes show: a half circle is never flattened or tilted.
    if (ComboBox2->count() > 0)
        ComboBox2->setEditText(ComboBox2->itemText(0));
    if (ComboBox3->count() > 0)
        ComboBox3->setEditText(ComboBox3->itemText(0));
}

void TFrame12::ToolFixedCircle()
{
    // Set before StartTool, because ShowOptions reads it when deciding whether the base point box
    // is shown.
    basePointShown_ = true;
    StartTool(Options::FullSet, dtEnKotei);
    // Nothing was toggled here; the call applies the radius box again, with the factor for radius
    // or diameter, to the newly started tool.
    RadiusToggled();
    if (TcadBox* box = Context().canvas) {
        // The list has nine entries, so a stored number above 8 selects the last one.
        ComboEnBox1->setCurrentIndex(std::min<int>(box->SunPo.E_kiten, 8));
        EllipseFromBoxes();
        box->SunPo.En_f_kaku = 0;
        box->SunPo.En_e_kaku = 0;
    }
    FocusRadiusBox();
}

void TFrame12::ToolFixedArc()
{
    StartTool(Options::FullSetButBasePoint, dtEnkoKotei);
    RadiusToggled();
    if (TcadBox* box = Context().canvas) {
        box->SunPo.En_r = ComboBox1->Anser * hankei_bai_;
        // The arc starts round and untilted whatever the two visible boxes say; a value entered in
        // them afterwards still reaches the canvas through their reactions.
        box->SunPo.En_henpei = 1;
        box->SunPo.En_katamuki = 0;
    }
}

void TFrame12::RadiusToggled()
{
    const bool diameter = SpeedButton5->isChecked();
    SpeedButton5->setText(diameter ? QStringLiteral("直径") : QStringLiteral("半径"));
    // The number in the box stays and only its meaning changes: 500 is a radius of 500, or of 250
    // once it is read as a diameter. The factor must be set before ApplyRadius uses it.
    hankei_bai_ = diameter ? 0.5 : 1;
    ApplyRadius();
}

void TFrame12::ApplyRadius()
{
    // Reads the committed value, so a new text needs Atai_Set first. The same result goes to the
    // canvas and to set1, which keeps them from drifting apart.
    const double r = ComboBox1->Anser * hankei_bai_;
    if (TcadBox* box = Context().canvas)
        box->SunPo.En_r = r;
    Context().set1->En_hankei = r;
}

void TFrame12::Double(Qt::MouseButton button)
{
    // Without a readable value there is nothing to scale, and box and canvas stay as they are.
    const auto v = CircleBoxValue(ComboBox1);
    if (!v)
        return;
    // Scales the number shown, so it works alike for a radius and a diameter: 100 becomes 200, or
    // 50 with the right button.
    CommitPlain(ComboBox1, *v * (button == Qt::RightButton ? 0.5 : 2));
    ApplyRadius();
}

void TFrame12::QuarterTurn()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // Turns on from the canvas's tilt rather than the box's text, so 0 goes to 90 at the first
    // press. The canvas then takes the box's committed value, which keeps the two equal.
    CommitValue(ComboBox3, AngleNormalize(box->SunPo.En_katamuki + 90));
    box->SunPo.En_katamuki = ComboBox3->Anser;
}

void TFrame12::Prepare()
{
    sokuteiHan_ = false;
    // FocusRadiusBox passes over a disabled box, so the boxes are enabled before Started() asks
    // for the focus.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, ComboBox3})
        w->setEnabled(true);
    if (TcadBox* box = Context().canvas)
        box->FButonType = dtEnKotei;
}

void TFrame12::Started()
{
    TcadBox* box = Context().canvas;
    RKomandSet1& set1 = *Context().set1;
    // The first entry of the list provides the starting radius, so the order of the entries
    // matters.
    const QString first = ComboBox1->count() > 0 ? ComboBox1->itemText(0) : QString();
    bool isNumber = false;
    // The whole text must be a number: "100" is taken as 100, while an empty or worded entry makes
    // the radius 500.
    const double r = first.trimmed().toDouble(&isNumber);
    set1.En_hankei = isNumber ? r : kDefaultRadius;
    if (box)
        box->SunPo.En_r = set1.En_hankei;
    ComboBox1->setEditText(first.isEmpty() ? FloatToStr(set1.En_hankei) : first);
    ComboBox1->Atai_Set();

    if (box) {
        auto& s = box->SunPo;
        // A flattening this close to zero would collapse the circle to a line, so it is replaced
        // by 1, a round one.
        if (std::abs(s.En_henpei) < 0.001)
            s.En_henpei = 1;
        ComboBox2->setEditText(FloatToStr(s.En_henpei));
        ComboBox2->Anser = s.En_henpei;
        // Read back from the text so that the canvas works with exactly the number shown; if the
        // text cannot be read, the value stays.
        s.En_henpei = StrToFloatDef(ComboBox2->currentText(), s.En_henpei);
        s.En_katamuki = StrToFloatDef(ComboBox3->currentText(), 0) + s.Zikukaku;
        // The box keeps the tilt without the axis angle, while the canvas value above includes it.
        ComboBox3->Anser = StrToFloatDef(ComboBox3->currentText(), 0);
        s.En_f_kaku = 0;
        s.En_e_kaku = 0;
    }
    FocusRadiusBox();
    InstallHook();
    const int remembered = (*Context().kioku)[kCircleToolSlot];
    // A remembered number outside this range presses nothing.
    if (remembered >= FreeCircle && remembered <= FixedArc)
        tools_.Press(remembered);
    // Asked for again because a pressed tool may have moved the focus, as ToolFreeCircle does to
    // the flattening box.
    FocusRadiusBox();
}

// Opens the base point picker at the cursor, starting from the entry now selected, and carries the
// choice to the box and the canvas. The picker can also return an angle, which becomes the tilt.
void TFrame12::kiten_r_hen()
{
    TcadBox* box = Context().canvas;
    // Keeps the table lookup in range even when nothing is selected and the index is -1.
    const int item = std::clamp(ComboEnBox1->currentIndex(), 0, 8);
    int kiten = kPickerOfItem[static_cast<size_t>(item)];
    const double angle = Popups().BasePoint(this, QCursor::pos(), kiten, true);
    // kiten now holds the picker's answer. A number without an entry leaves the selection alone.
    if (const int chosen = ItemOfPicker(kiten); chosen >= 0)
        ComboEnBox1->setCurrentIndex(chosen);
    if (box) {
        // NoAngleChosen is a marker and not an angle, so it must not reach the tilt.
        if (angle != NoAngleChosen) {
            box->SunPo.En_katamuki = angle;
            CommitValue(ComboBox3, angle);
        }
        box->SunPo.E_kiten = static_cast<uint8_t>(std::max(ComboEnBox1->currentIndex(), 0));
    }
    FocusRadiusBox();
}

void TFrame12::AfterCanvasClick(int kind)
{
    TcadBox* box = Context().canvas;
    // Only the fixed circle is placed by a base point, so a click in another mode, or of another
    // kind, opens nothing.
    if (kind == 1 && box && box->FButonType == dtEnKotei)
        kiten_r_hen();
}

void TFrame12::Took100()
{
    TcadBox* box = Context().canvas;
    if (sokuteiHan_ && box) {
        // Cleared first, so that a later notice of the same number is not taken for another
        // measurement.
        sokuteiHan_ = false;
        Context().set1->DrafRenTyp = 0;
        // The measured length: KomandSet4.Sokutei_L is kept in RFirstData15.W.
        CommitPlain(ComboBox1, RFirstData15.W);
        // The measured length is treated like a typed one: with the diameter button down, 300
        // gives a radius of 150.
        ApplyRadius();
        const int tool = tools_.Current();
        // Measuring changed the canvas's mode, so the tool is pressed again to return to drawing.
        // These two are the tools that show the measuring button.
        if (tool == FixedCircle || tool == FixedArc)
            tools_.Press(tool);
    }
    SelectAndFocus(ComboBox1);
}

// Completes the angle pick started by SpeedButton1: the canvas leaves the angle in H_kakudo, and
// it becomes the tilt on both the canvas and the box.
void TFrame12::Took101()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->SunPo.En_katamuki = box->SunPo.H_kakudo;
    CommitPlain(ComboBox3, box->SunPo.H_kakudo);
}

bool TFrame12::onNotify(int n)
{
    // Each row ties a notice to a handler without arguments; a further notice needs a row here as
    // well as its method.
    static constexpr std::array<HookRow<TFrame12>, 2> hooks{{
        {canvas_notice::StepDone, &TFrame12::Took100},
        {canvas_notice::ValueTaken, &TFrame12::Took101},
    }};
    return RunHookTable(*this, hooks, n);
}

void TFrame12::enterEvent(QEnterEvent* e)
{
    CommandPanel::enterEvent(e);
    // Ready to type a radius, unless a value is being typed in another box.
    if (!ComboBox1->hasFocus() && !ComboBox2->hasFocus() && !ComboBox3->hasFocus())
        FocusRadiusBox();
}

bool TFrame12::eventFilter(QObject* watched, QEvent* e)
{
    // The base hands over the notices posted before this input.
    CommandPanel::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
            break;
        // A left click on the flattening label makes the circle round again. Returning true ends
        // the event here, so the label does not handle it as well.
        if (watched == Label2) {
            ShowValue(ComboBox2, 1);
            if (TcadBox* box = Context().canvas)
                box->SunPo.En_henpei = 1;
            return true;
        }
        if (watched == Label4) {
            // A left click on the tilt label sets the tilt back to 0, in the box and on the
            // canvas.
            CommitValue(ComboBox3, 0);
            if (TcadBox* box = Context().canvas)
                box->SunPo.En_katamuki = 0;
            return true;
        }
        break;
    case QEvent::Hide:
        // The toolkit gives the list's own box the focus back after the
        // pop-up goes, so the hand-over waits for that.
        if (watched == ComboEnBox1->view()->window())
            QTimer::singleShot(0, this, [this] { FocusRadiusBox(); });
        break;
    case QEvent::KeyPress:
        if (watched == ComboEnBox1) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // A combo box would use these keys to change its selection, and with it the base
            // point; they are taken here and the focus goes to the canvas instead.
            if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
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
