/*
 * Drives hatching from the tool bar. The angle, the spacings and the kind go both to the canvas
 * parameters in SunPo and to the kept settings, from which Started fills the canvas and the boxes
 * again. Picking a method sets the canvas mode in FButonType, and the canvas answers through
 * onNotify, which enables the buttons step by step. Two fields carry state between calls:
 * hatchOk_, lowered by Write and raised by changes, and kaisu_, which counts boundary notices in
 * the point method. Relayout has to run after a change of method, kind or label text, because it
 * places the options by their present widths.
 */
#include "ui/panels/hatch_panel.h"

#include "canvas/canvas_services.h"
#include "canvas/notifications.h"
#include "canvas/slots/fill_slots.h"
#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace ui {

namespace {

constexpr int kHatchMethodSlot = 5; // the remembered input method
// The methods in the order the wheel and Space step through them.
constexpr std::array<int, 3> kHatchMethodOrder{TFrame20::Tenyomi, TFrame20::Nitenkan,
                                               TFrame20::Hani};

// The option controls by their index in options_, left to right.
enum HatchOption {
    // These numbers are positions in options_, so both lists must change together: OptBK is 5 and
    // SpeedButton9 is the sixth entry there. A control added to just one of them would make
    // Relayout place the wrong widgets.
    OptKiten, OptKakutei, OptSaisentaku, OptKobetu, OptZikkou, OptBK, OptKind, OptAnglePick,
    OptAngleLabel, OptAngle, OptPaper, OptPitch1Label, OptPitch1, OptPitch2Label, OptPitch2
};

// Gives the canvas mode for a method number. A number that is neither Hani nor Nitenkan ends in
// the point mode, so there is no failing case.
Sbuttontype HatchModeOf(int method)
{
    return method == TFrame20::Hani ? dtHachiHani
           : method == TFrame20::Nitenkan ? dtHachi2ten
                                          : dtHachiTen;
}

QLabel* MakeHatchLabel(QWidget* parent, QStringView text)
{
    // The label is sized at once, as with the buttons below, because the panel has no Qt layout:
    // widths are read and added up while it is still being built.
    auto* l = new QLabel(text.toString(), parent);
    l->adjustSize();
    return l;
}

QToolButton* MakeHatchButton(QWidget* parent, QStringView caption, QStringView hint,
                             bool barOnly)
{
    QToolButton* b = MakeToolButton(parent, caption, hint);
    if (barOnly)
        BarHint(b, hint);
    b->adjustSize();
    return b;
}

// The top of an option in the strip: labels 8, value and kind boxes 4,
// buttons 2.
int HatchTopOf(const QWidget* w)
{
    // The casts ask for the Qt base class, so THchiBox and TComboCalc both count as combo boxes,
    // and whatever is neither label nor box is treated as a button.
    if (qobject_cast<const QLabel*>(w))
        return RowTop8;
    if (qobject_cast<const QComboBox*>(w))
        return RowTop4;
    return RowTop2;
}

} // namespace

TFrame20::TFrame20(PanelContext context, QWidget* parent)
    : CommandPanel(std::move(context), parent), methods_(Context().kioku, kHatchMethodSlot)
{
    ScrollBox2 = new QWidget(this);
    ScrollBox1 = new QWidget(this);
    QWidget* m = ScrollBox2;
    SpeedButton8 = MakeHatchButton(
        m, u"点読取",
        u"ハッチ領域を点で指定　[円弧が途中にある場合、円弧の中間あたりを左クリック]", false);
    SpeedButton10 = MakeHatchButton(m, u"2点間", u"ハッチ領域を2点間で指定", false);
    SpeedButton5 = MakeHatchButton(m, u"範囲", u"ハッチ領域を範囲で指定", false);
    // Each button starts one pixel after the previous one ends. After the loop x already includes
    // the gap behind the last button, and the strip is made two pixels wider than that.
    int x = 0;
    for (QToolButton* b : {SpeedButton8, SpeedButton10, SpeedButton5}) {
        b->move(x, RowTop2);
        x += b->width() + 1;
    }
    ScrollBox2->setGeometry(0, 0, x + 2, StripHeight);

    QWidget* p = ScrollBox1;
    SpeedButton11 = MakeHatchButton(p, u"基点", u"基準点指定", false);
    SpeedButton2 = MakeHatchButton(p, u"確定", u"", true);
    SpeedButton1 = MakeHatchButton(p, u"再選択", u"ハッチ領域再選択", true);
    SpeedButton3 = MakeHatchButton(p, u"個別指定", u"選択線色・線種指定", false);
    SpeedButton6 = MakeHatchButton(p, u"実行", u"ハッチ書込み", true);
    SpeedButton9 = MakeHatchButton(p, u"BK", u"ハッチ領域点を1つ前に戻す", true);
    ComboBox1 = new THchiBox(p);
    // The entries carry no text; only their index, 0 to 4, is used as the hatch kind. OnChange is
    // assigned near the end of the constructor, so filling the list does not reach KindChanged.
    for (int i = 0; i < 5; ++i)
        ComboBox1->addItem(QStringLiteral(" "));
    ComboBox1->setFixedWidth(64);
    BarHint(ComboBox1, u"ハッチ種類");
    SpeedButton7 = MakeHatchButton(p, u"角度取得", u"線から角度取得", true);
    SpeedButton7->setCheckable(true);
    Label1 = MakeHatchLabel(p, u"角度");
    ComboCalc1 = new TComboCalc(p);
    SetItems(ComboCalc1, {u"0", u"15", u"30", u"45", u"60", u"75", u"90", u"-15", u"-30", u"-45",
                          u"-60", u"-90"});
    ComboCalc1->setEditText(QStringLiteral("0"));
    ComboCalc1->FMainasu = true;
    ComboCalc1->setFixedWidth(56);
    BarHint(ComboCalc1, u"ハッチ線角度");
    SpeedButton4 = MakeHatchButton(p, u"図寸", u"", false);
    SpeedButton4->setCheckable(true);
    Label2 = MakeHatchLabel(p, u"Ｙ間隔");
    ComboCalc2 = new TComboCalc(p);
    SetItems(ComboCalc2, {u"1", u"2", u"3", u"4", u"5", u"10", u"20", u"30", u"40", u"50",
                          u"100", u"150", u"200", u"250", u"300", u"500", u"1000", u"5000"});
    ComboCalc2->Fzerokyohi = true;
    ComboCalc2->setFixedWidth(72);
    BarHint(ComboCalc2, u"ハッチ間隔　（mm）");
    Label3 = MakeHatchLabel(p, u"Ｘ間隔");
    ComboCalc3 = new TComboCalc(p);
    SetItems(ComboCalc3, {u"1", u"2", u"3", u"4", u"5", u"10", u"20", u"30", u"40", u"50",
                          u"100", u"150", u"200", u"250", u"300", u"500", u"1000"});
    ComboCalc3->Fzerokyohi = true;
    ComboCalc3->setFixedWidth(72);
    BarHint(ComboCalc3, u"ハッチ間隔　　（mm）");
    for (TComboCalc* b : {ComboCalc1, ComboCalc2, ComboCalc3})
        b->setMaxVisibleItems(16);
    SpeedButton11->setEnabled(false);
    SpeedButton2->setEnabled(false);
    SpeedButton1->setEnabled(false);
    SpeedButton9->setEnabled(false);
    // The order must be that of HatchOption, since Relayout turns an option number straight into
    // an index here.
    options_ = {SpeedButton11, SpeedButton2, SpeedButton1, SpeedButton3, SpeedButton6,
                SpeedButton9,  ComboBox1,    SpeedButton7, Label1,       ComboCalc1,
                SpeedButton4,  Label2,       ComboCalc2,   Label3,       ComboCalc3};
    // Nothing sizes a panel on the tool bar: it takes the width of its
    // widest row (the labels at their widest) once, so that a later change
    // of row needs no resize, which would press the remembered method again.
    int widest = 0;
    // The leading buttons differ by method, so the wider of the two groups counts. If all buttons
    // were 40 wide, the four would need 4 * 42 = 168 and the two 2 * 42 = 84, so 168 is kept. The
    // controls shared by both rows are added after that.
    for (const auto& shown : {std::initializer_list<QWidget*>{SpeedButton11, SpeedButton1,
                                                               SpeedButton6, SpeedButton9},
                              std::initializer_list<QWidget*>{SpeedButton2, SpeedButton3}}) {
        int w = 0;
        for (QWidget* c : shown)
            w += c->width() + 2;
        widest = std::max(widest, w);
    }
    for (QWidget* c : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(SpeedButton7),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(ComboCalc1),
                       static_cast<QWidget*>(SpeedButton4), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(ComboCalc2), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(ComboCalc3)})
        widest += c->width() + 2;
    // Both labels were created with their full-width texts for the measuring above. Setting the
    // text does not shrink a label that is in no layout; that happens when ShowKindLabels calls
    // adjustSize.
    Label2->setText(QStringLiteral("間隔"));
    Label3->setText(QStringLiteral("厚み"));
    ScrollBox1->setGeometry(ScrollBox2->width() + 6, 0, widest + 4, StripHeight);
    resize(ScrollBox1->x() + ScrollBox1->width(), StripHeight);

    methods_.Add(Tenyomi, SpeedButton8, [this] { MethodClick(Tenyomi); });
    methods_.Add(Nitenkan, SpeedButton10, [this] { MethodClick(Nitenkan); });
    methods_.Add(Hani, SpeedButton5, [this] { MethodClick(Hani); });
    methods_.SetWheelOrder(kHatchMethodOrder);
    methods_.SetSpaceOrder(kHatchMethodOrder);
    methods_.SetDown(Tenyomi);

    // Both buttons lead to Write, which picks the calculation from the current method. Relayout
    // puts 確定 in the row for the range method and 実行 for the other two.
    QObject::connect(SpeedButton6, &QToolButton::clicked, this, [this] { Write(); });
    QObject::connect(SpeedButton2, &QToolButton::clicked, this, [this] { Write(); });
    QObject::connect(SpeedButton1, &QToolButton::clicked, this, [this] { Reselect(); });
    QObject::connect(SpeedButton9, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = canvas())
            box->services.fill().HachitenBack(*box);
    });
    QObject::connect(SpeedButton11, &QToolButton::clicked, this, [this] {
        // No cancel: the boundary stays, the next click sets its base point.
        if (TcadBox* box = canvas())
            box->FButonType = dtHachitenHen;
    });
    QObject::connect(SpeedButton7, &QToolButton::clicked, this, [this] {
        TcadBox* box = canvas();
        // The button is checkable, so a second click would release it. It is pushed down again
        // here and stays down until AngleTaken lets it go.
        SpeedButton7->setChecked(true);
        // A second press while the pick runs would keep the pick itself as
        // the command to go back to.
        if (box && box->FButonType != dtkakudo)
            box->dtcommand_Stock(dtkakudo);
    });
    QObject::connect(SpeedButton4, &QToolButton::clicked, this, [this] { PaperSizeClick(); });
    QObject::connect(SpeedButton3, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = canvas())
            Popups().PenTypeFilter(this, *box, QCursor::pos());
    });

    // The angle: a typed plain number or a list pick re-arms the writing;
    // an expression waits for Enter, whose release takes the value.
    auto storeAngle = [this](double v) {
        // The canvas may be missing, but the kept setting is written in either case, so Started
        // can show the same angle next time.
        if (TcadBox* box = canvas())
            box->SunPo.H_kakudo = v;
        Context().set1->Hatch_kakudo = v;
    };
    SingleBoxReactions angle;
    angle.store = storeAngle;
    angle.space = [this] { methods_.SpaceStep(); };
    angle.keypadKeepsWenter = true;
    angle.rightClick = [this] { NegateAngle(); };
    // The reactions are moved away here, but storeAngle itself was only copied into them, so the
    // connections below can still use it.
    BindSingleBox(*this, *ComboCalc1, std::move(angle), nullptr);
    for (auto signal : {&TComboCalc::changed, &TComboCalc::clicked})
        QObject::connect(ComboCalc1, signal, this, [this, storeAngle] {
            storeAngle(ComboCalc1->Anser);
            hatchOk_ = true;
        });

    // The member pointers let one binding serve both spacing boxes: field picks the coordinate of
    // H_D1 and kept the setting that goes with it. The first box thus writes H_D1.x and
    // Hatch_pitch1, the second H_D1.y and Hatch_pitch2. The inner lambdas capture by value,
    // because they outlive this call.
    auto bindPitch = [this](TComboCalc* box, double Tpointdbl::*field, double RKomandSet1::*kept) {
        auto store = [this, field, kept](double v) {
            if (TcadBox* c = canvas())
                c->SunPo.H_D1.*field = v;
            Context().set1->*kept = v;
        };
        SingleBoxReactions r;
        r.store = store;
        r.space = [this] { methods_.SpaceStep(); };
        r.keypadKeepsWenter = true;
        // An empty action: a right click changes nothing in a spacing, while in the angle box it
        // turns the sign.
        r.rightClick = [] {};
        BindSingleBox(*this, *box, std::move(r), nullptr);
        QObject::connect(box, &TComboCalc::changed, this, [this, box, store] {
            store(box->Anser);
            hatchOk_ = true;
        });
    };
    bindPitch(ComboCalc2, &Tpointdbl::x, &RKomandSet1::Hatch_pitch1);
    bindPitch(ComboCalc3, &Tpointdbl::y, &RKomandSet1::Hatch_pitch2);

    ComboBox1->OnChange = [this](QObject*) { KindChanged(); };
    // The filter on the kind box serves its keys and the pointer entering it; the one on the strip
    // serves only the pointer.
    ComboBox1->installEventFilter(this);
    ScrollBox1->installEventFilter(this);
    Relayout();
}

TcadBox* TFrame20::canvas() const { return Context().canvas; }

QString TFrame20::HistoryKey() const { return QStringLiteral("hatch_com"); }

QList<QComboBox*> TFrame20::HistoryBoxes() const { return {ComboCalc1, ComboCalc2, ComboCalc3}; }

void TFrame20::Prepare()
{
    hatchOk_ = true;
    kaisu_ = 0;
    TcadBox* box = canvas();
    if (!box)
        return;
    // The running command is cancelled first and the mode set afterwards, so the mode chosen here
    // is the one left standing. MethodClick keeps the same order.
    box->All_Esc(false);
    box->FButonType = dtHachiTen;
    TSyoukyoTyp& f = box->SunPo.SyoukyoTyp;
    // The set is rebuilt from empty, so choices left from earlier do not carry over. It then holds
    // SakSen, SakEn and the SakLcol and SakLStyle entries for 1 to 10.
    f.reset();
    f.set(SakSen);
    f.set(SakEn);
    for (int k = 1; k <= 10; ++k) {
        f.set(SakLcol(k));
        f.set(SakLStyle(k));
    }
}

void TFrame20::Started()
{
    const RKomandSet1& set1 = *Context().set1;
    if (TcadBox* box = canvas()) {
        box->SunPo.H_kakudo = set1.Hatch_kakudo;
        box->SunPo.H_D1 = {set1.Hatch_pitch1, set1.Hatch_pitch2};
        box->SunPo.Bunkatu = Context().set2->Hatch_syu;
    }
    // Each box is paired with its kept value. The text is set first and Atai_Set called after it,
    // as in NegateAngle and AngleTaken.
    const std::pair<TComboCalc*, double> shown[] = {
        {ComboCalc1, set1.Hatch_kakudo}, {ComboCalc2, set1.Hatch_pitch1}, {ComboCalc3, set1.Hatch_pitch2}};
    for (const auto& [b, v] : shown) {
        b->setEditText(FloatToStr(v));
        b->Atai_Set();
    }
    // The list has five entries, so the index is held within 0 to 4: a kept 9 would select entry
    // 4.
    const int kind = std::clamp<int>(Context().set2->Hatch_syu, 0, 4);
    ComboBox1->setCurrentIndex(kind);
    ComboBox1->ban = kind;
    InstallHook();
    EveryLayout();
}

void TFrame20::LaterResize() { EveryLayout(); }

// Shared by Started and LaterResize. Besides the layout it presses the remembered method, which
// cancels the command on the canvas, so a needless resize would cost the user a boundary already
// begun.
void TFrame20::EveryLayout()
{
    ShowKindLabels(false);
    const int remembered = (*Context().kioku)[kHatchMethodSlot];
    // A remembered number other than the three methods is ignored, and the button that is down
    // stays down.
    if (remembered == Tenyomi || remembered == Hani || remembered == Nitenkan)
        methods_.Press(remembered);
    const TcadBox* box = canvas();
    // setChecked does not emit clicked, so the handler has to be called by hand to bring the
    // caption in line with the state. Without a canvas the button comes up unchecked and reads 実寸.
    SpeedButton4->setChecked(box && box->SunPo.Hatch_sun);
    PaperSizeClick();
    // This comes last because MethodClick moves the focus to the first spacing for two of the
    // methods; here the kind box is to have it.
    ComboBox1->setFocus();
}

void TFrame20::ShowKindLabels(bool fullWidth)
{
    // Kind 0 has one spacing, kinds 1 and 2 a spacing and a thickness, kinds 3 and 4 a spacing in
    // each direction. For kind 0, or an index of -1, Label3 keeps its old text, since Relayout
    // hides it anyway.
    const int kind = ComboBox1->currentIndex();
    if (kind <= 0) {
        Label2->setText(QStringLiteral("間隔"));
    } else if (kind <= 2) {
        Label2->setText(QStringLiteral("間隔"));
        Label3->setText(QStringLiteral("厚み"));
    } else {
        Label2->setText(fullWidth ? QStringLiteral("Ｙ間隔") : QStringLiteral("Y間隔"));
        Label3->setText(fullWidth ? QStringLiteral("Ｘ間隔") : QStringLiteral("X間隔"));
    }
    // The labels must have their new widths before Relayout runs, because it computes the position
    // of each following control from them.
    Label2->adjustSize();
    Label3->adjustSize();
    Relayout();
}

void TFrame20::Relayout()
{
    // Builds the row from the current method and kind. The first buttons depend on the method, the
    // middle block is common to all, and the second spacing with its label joins only from kind 1
    // upwards.
    const bool range = methods_.Current() == Hani;
    const bool second = ComboBox1->currentIndex() > 0;
    std::vector<RowPlace> row;
    int x = 0;
    // Places one option at x and moves x on by its width plus 2: after a button 40 wide at 0, the
    // next control starts at 42. The calls must therefore follow the order from left to right.
    auto put = [&](int option) {
        QWidget* w = options_[static_cast<size_t>(option)];
        row.push_back({option, x, HatchTopOf(w)});
        x += w->width() + 2;
    };
    if (range) {
        put(OptKakutei);
        put(OptKobetu);
    } else {
        put(OptKiten);
        put(OptSaisentaku);
        put(OptZikkou);
        put(OptBK);
    }
    for (int o : {OptKind, OptAnglePick, OptAngleLabel, OptAngle, OptPaper, OptPitch1Label,
                  OptPitch1})
        put(o);
    if (second) {
        put(OptPitch2Label);
        put(OptPitch2);
    }
    ShowRow(options_, row);
    Label3->setVisible(second);
    ComboCalc3->setVisible(second);
    SpeedButton9->setVisible(!range);
}

// Runs when a method is chosen and starts its input afresh. The point methods also reset the count
// of notices and lock the buttons that need a boundary; onNotify enables them again as the
// boundary grows.
void TFrame20::MethodClick(int method)
{
    TcadBox* box = canvas();
    if (box) {
        box->All_Esc(false);
        box->FButonType = HatchModeOf(method);
    }
    hatchOk_ = true;
    Relayout();
    // The range method needs only 確定 locked, until RangeChosen arrives. The count belongs to the
    // point method, and the focus is left where it was.
    if (method == Hani) {
        SpeedButton2->setEnabled(false);
        return;
    }
    SpeedButton6->setEnabled(false);
    SpeedButton1->setEnabled(false);
    SpeedButton11->setEnabled(false);
    kaisu_ = 0;
    SelectAndFocus(ComboCalc2);
}

void TFrame20::Write()
{
    // This is what keeps a hatch from being written twice: with the flag down, the buttons and the
    // notices that lead here do nothing. Every change of value, kind or method raises it again.
    if (!hatchOk_)
        return;
    // Lowered before the canvas works, so a notice that raised it during the calculation would
    // keep its effect.
    hatchOk_ = false;
    SpeedButton9->setEnabled(false);
    TcadBox* box = canvas();
    if (!box)
        return;
    const int method = methods_.Current();
    if (method == Hani)
        box->services.fill().HachiHani_keisan(*box);
    else
        box->services.fill().Hachiten_keisan(*box);
    // The mode may still be the base point pick set by 基点 (dtHachitenHen). Putting back the mode
    // of the method makes the next click boundary input again, for example dtHachi2ten for 2点間.
    box->FButonType = HatchModeOf(method);
    RecountWriteLayer();
}

void TFrame20::Reselect()
{
    // The next boundary notice counts as the first again, and writing is allowed even if nothing
    // else changes. What follows depends on how each method collected its boundary.
    kaisu_ = 0;
    hatchOk_ = true;
    TcadBox* box = canvas();
    switch (methods_.Current()) {
    case Tenyomi:
        if (box)
            box->services.fill().Hachiten_esc(*box, false);
        SpeedButton6->setEnabled(false);
        break;
    case Nitenkan:
        if (box)
            box->services.fill().Hachiten_esc(*box, false);
        // Starting over for 2点間 means pressing the method again, so its mode, its locked 実行 button
        // and its focus come from MethodClick.
        methods_.Press(Nitenkan);
        break;
    case Hani:
        if (box)
            box->FButonType = dtHachiHani;
        // The old range must not be confirmed again; RangeChosen enables the button once a new one
        // is there.
        SpeedButton2->setEnabled(false);
        break;
    default:
        break;
    }
    SpeedButton1->setEnabled(false);
    SpeedButton11->setEnabled(false);
}

void TFrame20::KindChanged()
{
    // With no entry selected the index is -1, which the cast to uint8_t below would keep as 255.
    // It is raised to 0 first.
    const int kind = std::max(ComboBox1->currentIndex(), 0);
    if (TcadBox* box = canvas())
        box->SunPo.Bunkatu = kind;
    Context().set2->Hatch_syu = static_cast<uint8_t>(kind);
    ShowKindLabels(true);
    hatchOk_ = true;
}

void TFrame20::PaperSizeClick()
{
    // Reads the state from the button and sets nothing on it, so the caller must have it right
    // beforehand: a click toggles it, EveryLayout uses setChecked. The caption names the size mode
    // now in force.
    const bool paper = SpeedButton4->isChecked();
    SpeedButton4->setText(paper ? QStringLiteral("図寸") : QStringLiteral("実寸"));
    if (TcadBox* box = canvas())
        box->SunPo.Hatch_sun = paper;
    hatchOk_ = true;
}

void TFrame20::NegateAngle()
{
    TcadBox* box = canvas();
    // Starts from the last stored angle and not from the text in the box, so an expression still
    // being typed is replaced. From 45 the first right click gives -45 and the next one 45 again.
    const double a = -(box ? box->SunPo.H_kakudo : ComboCalc1->Anser);
    if (box)
        box->SunPo.H_kakudo = a;
    Context().set1->Hatch_kakudo = a;
    ComboCalc1->setEditText(Format("%g", a));
    ComboCalc1->Atai_Set();
    hatchOk_ = true;
    SelectAndFocus(ComboCalc1);
}

// The way back from the angle pick: here the canvas already holds the new angle, and the box and
// the kept setting follow it. It also releases the button that the pick held down.
void TFrame20::AngleTaken()
{
    TcadBox* box = canvas();
    if (!box)
        return;
    ComboCalc1->setEditText(FloatToStr(box->SunPo.H_kakudo));
    ComboCalc1->Atai_Set();
    SpeedButton7->setChecked(false);
    Context().set1->Hatch_kakudo = box->SunPo.H_kakudo;
}

// Returns true for the notices this panel knows, even when the current method has nothing to do
// for them, and false for the rest.
bool TFrame20::onNotify(int n)
{
    switch (n) {
    case canvas_notice::StepDone:
        Write();
        // Reset after the writing, so the next boundary goes through both counting steps from the
        // beginning.
        kaisu_ = 0;
        return true;
    case canvas_notice::ValueTaken:
        AngleTaken();
        return true;
    case canvas_notice::RangeChosen:
        // A new range may be written, also after an earlier one.
        SpeedButton6->setEnabled(true);
        SpeedButton2->setEnabled(true);
        hatchOk_ = true;
        return true;
    case canvas_notice::AreaConfirmed:
        // Write lowers hatchOk_, and it is raised again just below. The range can then be written
        // once more, for instance with another base point, which is enabled only now.
        if (methods_.Current() == Hani) {
            Write();
            SpeedButton1->setEnabled(true);
            SpeedButton11->setEnabled(true);
            hatchOk_ = true;
        }
        return true;
    case canvas_notice::BoundaryCompleted:
        if (methods_.Current() == Tenyomi) {
            // The point method enables its buttons in two steps. The first notice takes kaisu_
            // from 0 to 1 and allows 再選択 and 基点; the second takes it to 2 and allows 実行 and BK.
            // Later notices leave the count at 2 and only permit writing again.
            if (kaisu_ == 0) {
                kaisu_ = 1;
                SpeedButton1->setEnabled(true);
                SpeedButton11->setEnabled(true);
            } else if (kaisu_ == 1) {
                kaisu_ = 2;
                SpeedButton6->setEnabled(true);
                SpeedButton9->setEnabled(true);
            }
        } else if (methods_.Current() == Nitenkan) {
            // Here a single notice is enough for all four buttons, so the count is not used.
            for (QToolButton* b : {SpeedButton1, SpeedButton11, SpeedButton6, SpeedButton9})
                b->setEnabled(true);
        }
        hatchOk_ = true;
        return true;
    case canvas_notice::HatchUndo:
        // Once the hatch has been undone, the same one may be written again with nothing changed.
        hatchOk_ = true;
        return true;
    default:
        return false;
    }
}

bool TFrame20::WheelOverBar(int delta) { return methods_.Wheel(delta); }

bool TFrame20::BoxHasFocus() const
{
    // An editable box can have the focus in its line edit, so both are asked. lineEdit() is null
    // for a box that is not editable, hence the test before its use.
    for (const QComboBox* b : {static_cast<const QComboBox*>(ComboCalc1),
                               static_cast<const QComboBox*>(ComboCalc2),
                               static_cast<const QComboBox*>(ComboCalc3),
                               static_cast<const QComboBox*>(ComboBox1)})
        if (b->hasFocus() || (b->lineEdit() && b->lineEdit()->hasFocus()))
            return true;
    return false;
}

bool TFrame20::eventFilter(QObject* watched, QEvent* e)
{
    // The base class sees the event first, but its answer is not used: this filter holds back only
    // the keys handled below.
    CommandPanel::eventFilter(watched, e);
    // Moving the pointer onto the strip gives the kind box the focus, unless one of the boxes has
    // it already; otherwise a value being typed would lose its focus. Entering the kind box
    // itself, below, takes the focus in any case.
    if (watched == ScrollBox1 && e->type() == QEvent::Enter && !BoxHasFocus() &&
        ComboBox1->isEnabled())
        ComboBox1->setFocus();
    if (watched == ComboBox1 && e->type() == QEvent::Enter && ComboBox1->isEnabled())
        ComboBox1->setFocus();
    if (watched == ComboBox1 && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Space) {
            methods_.SpaceStep();
            // Returning true keeps the key from the combo box, which would otherwise open its list
            // on Space.
            return true;
        }
        if (MovesToCanvas(key)) {
            if (QWidget* c = Context().host.canvasWidget)
                c->setFocus();
            // The key is used up even when there is no canvas widget to go to, so it does not
            // change the selected kind.
            return true;
        }
    }
    return false;
}

} // namespace ui
