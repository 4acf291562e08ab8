/*
 * Runs the strip of buttons with which the user marks figures by range and erases them from the
 * canvas. The constructor wires the controls, Prepare sets the canvas's range type and kind
 * filter, and Started presses the mode to begin with. From then on ModeClick sets the canvas up
 * for a mode, and canvas notices, arriving through onNotify, switch the execute and back buttons
 * or start the erase directly. The range type on the canvas and the mode held in modes_ have to
 * agree, because SpeedButton4Click picks its way of erasing from the latter.
 */
#include "ui/panels/range_erase_panel.h"

#include "canvas/canvas_services.h"
#include "canvas/notifications.h"
#include "canvas/slots/curve_slots.h"
#include "canvas/slots/selection_slots.h"
#include "canvas/tcadbox.h"
#include "commands/select/parametric_and_outside_ranges.h"
#include "commands/undo/undo_delete.h"
#include "kernel/strings.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/range_selection_parts.h"

#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

namespace {

constexpr int kRangeModeSlot = 22; // the remembered range mode

struct ButtonText {
    QStringView caption;
    QStringView hint;
};

// Range modes in the order of Mode.
constexpr std::array<ButtonText, 4> kModeTexts{{
    {u"範囲内", u"範囲内消去"},
    {u"範囲外", u"範囲外消去"},
    {u"切取り", u"範囲内切取消去"},
    {u"多角形", u"多角形範囲選択"},
}};

struct ModeRow {
    Sbuttontype mode;
    bool rangeCursor;  // FcursorHan := 3
    int bubun;         // 部分: 1 enabled, 0 disabled, -1 unchanged
};
// ModeClick indexes this table with the mode number, so its rows keep the same order as kModeTexts
// and the button array in the constructor. The -1 of the polygon row leaves 部分 as the previous
// mode left it: enabled when coming from 範囲内, disabled when coming from 範囲外.
constexpr std::array<ModeRow, 4> kModeRows{{
    {dtHani, true, 1},
    {dtHaniGai, false, 0},
    {dtKiritorisakuzyo, true, 0},
    {dtHanipg, true, -1},
}};

// The kind check boxes and their filter members.
struct KindRow {
    QStringView caption;
    int member;
};
// The row order also decides which box becomes CheckBox1 to CheckBox4 in the constructor.
constexpr std::array<KindRow, 4> kKindRows{{
    {u"線", SakSen},
    {u"点", SakTen},
    {u"文字", SakMozi},
    {u"円", SakEn},
}};
constexpr QStringView kKindHint = u"線点円文字選択・解除";

} // namespace

TFrame11::TFrame11(PanelContext context, bool zokukara_syokyo, QWidget* parent)
    : CommandPanel(std::move(context), parent), zokukara_syokyo_(zokukara_syokyo),
      modes_(Context().kioku, kRangeModeSlot)
{
    ScrollBox1 = new QWidget(this);
    ScrollBox2 = new QWidget(this);
    auto* row1 = new QHBoxLayout(ScrollBox1);
    auto* row2 = new QHBoxLayout(ScrollBox2);
    for (QHBoxLayout* l : {row1, row2}) {
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(1);
    }
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addWidget(ScrollBox1);
    strip->addWidget(ScrollBox2);
    strip->addStretch();

    // Selection tools.
    SpeedButton15 = MakeToolButton(ScrollBox1, u"前範", u"前範囲選択");
    SpeedButton7 = MakeToolButton(ScrollBox1, u"全選択", u"線点円文字全て選択");
    SpeedButton12 = MakeToolButton(ScrollBox1, u"全解除", u"線点円文字全て解除");
    SpeedButton16 = MakeToolButton(ScrollBox1, u"線個別", u"線色・線種個別選択");
    SpeedButton9 = new AnyMouseButton(ScrollBox1);
    SpeedButton9->setText(QStringLiteral("文字個別"));
    SpeedButton9->setStatusTip(
        QStringLiteral("左クリック-文字NO個別選択　右クリック-入力した選択文字列を削除"));
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton15), static_cast<QWidget*>(SpeedButton7),
                       static_cast<QWidget*>(SpeedButton12), static_cast<QWidget*>(SpeedButton16),
                       static_cast<QWidget*>(SpeedButton9)})
        row1->addWidget(w);
    for (size_t i = 0; i < kKindRows.size(); ++i) {
        auto* c = new QCheckBox(kKindRows[i].caption.toString(), ScrollBox1);
        c->setStatusTip(kKindHint.toString());
        c->setChecked(true);
        kinds_[i] = c;
        row1->addWidget(c);
    }
    CheckBox1 = kinds_[0];
    CheckBox2 = kinds_[1];
    CheckBox3 = kinds_[2];
    CheckBox4 = kinds_[3];

    // Range modes and execution.
    SpeedButton1 = MakeToolButton(ScrollBox2, kModeTexts[0].caption, kModeTexts[0].hint);
    SpeedButton3 = MakeToolButton(ScrollBox2, kModeTexts[1].caption, kModeTexts[1].hint);
    SpeedButton2 = MakeToolButton(ScrollBox2, kModeTexts[2].caption, kModeTexts[2].hint);
    SpeedButton6 = MakeToolButton(ScrollBox2, kModeTexts[3].caption, kModeTexts[3].hint);
    SpeedButton5 = MakeToolButton(ScrollBox2, u"部分", u"DOWN->範囲にかかった図形選択");
    SpeedButton8 = MakeToolButton(ScrollBox2, u"Bk", u"多角形範囲用Backﾎﾞﾀﾝ");
    SpeedButton4 = MakeToolButton(ScrollBox2, u"実行", u"選択範囲消去実行");
    // Takes the keyboard focus for the strip; the keyDown handler below turns its keys into mode
    // steps or a move to the canvas.
    ComboCalc1 = new TComboCalc(ScrollBox2);
    ComboCalc1->setEditText(QStringLiteral("ComboCalc1"));
    ComboCalc1->setFixedWidth(24);
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton3),
                       static_cast<QWidget*>(SpeedButton2), static_cast<QWidget*>(SpeedButton6),
                       static_cast<QWidget*>(SpeedButton5), static_cast<QWidget*>(SpeedButton8),
                       static_cast<QWidget*>(SpeedButton4), static_cast<QWidget*>(ComboCalc1)})
        row2->addWidget(w);
    SpeedButton8->setEnabled(false);
    SpeedButton4->setEnabled(false);

    // SpeedButton3 stands before SpeedButton2 because the position here is the mode number: index
    // 1 is 範囲外 and index 2 is 切取り, as in the tables above.
    const std::array<QToolButton*, 4> modeButtons{SpeedButton1, SpeedButton3, SpeedButton2,
                                                  SpeedButton6};
    for (int m = 0; m < 4; ++m)
        modes_.Add(m, modeButtons[static_cast<size_t>(m)], [this, m] { ModeClick(m); });
    static constexpr std::array<int, 4> order{Naka, Soto, Kiritori, Takakukei};
    modes_.SetWheelOrder(order);
    modes_.SetSpaceOrder(order);
    modes_.SetDown(Naka);
    bubun_.Add(SpeedButton5);

    // Qt runs the slots of one signal in the order they were connected, so the handlers added
    // further down for the same buttons run after any connected here.
    ConnectRangeSelection(*this, {.previous = SpeedButton15,
                                  .selectAll = SpeedButton7,
                                  .clearAll = SpeedButton12,
                                  .partial = SpeedButton5,
                                  .back = SpeedButton8,
                                  .penType = SpeedButton16,
                                  .textStyle = SpeedButton9});
    std::array<KindBox, 4> kinds{};
    for (size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = {kinds_[i], kKindRows[i].member};
    BindKindBoxes(*this, kinds);
    // What the selection means for 実行.
    QObject::connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    // These two buttons enable 実行 themselves, without waiting for the RangeChosen notice that a
    // range drawn on the canvas brings.
    for (QToolButton* b : {SpeedButton7, SpeedButton15})
        QObject::connect(b, &QToolButton::clicked, this, [this] { SpeedButton4->setEnabled(true); });
    QObject::connect(SpeedButton12, &QToolButton::clicked, this,
                     [this] { SpeedButton4->setEnabled(false); });
    QObject::connect(ComboCalc1, &TComboCalc::keyDown, this, [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Space)
            modes_.SpaceStep();
        else if (MovesToCanvas(key))
            FocusCanvas();
    });
    ScrollBox1->installEventFilter(this);
    ScrollBox2->installEventFilter(this);
}

// Without a canvas there is nothing to set. The filter starts with every member on, which matches
// the kind boxes, all checked by the constructor.
void TFrame11::Prepare()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->FButonType = dtHani;
    TSyoukyoTyp& f = box->SunPo.SyoukyoTyp;
    f.set();
    // Two members are taken out of the full set again. SakMoziMei comes back only when MoziRetu3
    // holds more than blanks, so a string of spaces leaves it off.
    f.reset(SakNanameSen);
    f.reset(SakMoziMei);
    if (!Trim(box->SunPo.MoziRetu3).isEmpty())
        f.set(SakMoziMei);
}

// Context().kioku must be set by now, as it is dereferenced without a test, unlike the canvas.
void TFrame11::Started()
{
    InstallHook();
    RFrameKioku& kioku = *Context().kioku;
    // Writing Soto overrides whatever mode was remembered, and the choice below turns Soto into
    // Naka. A remembered Kiritori thus still starts inside, the one mode in which ModeClick keeps
    // the marks of an earlier selection.
    if (zokukara_syokyo_)
        kioku[kRangeModeSlot] = Soto;
    // The outside mode is not restored: the panel then starts inside.
    const int remembered = kioku[kRangeModeSlot];
    modes_.Press(remembered == Kiritori || remembered == Takakukei ? remembered : Naka);
    if (ComboCalc1->isEnabled())
        ComboCalc1->setFocus();
}

void TFrame11::ModeClick(int mode)
{
    TcadBox* box = Context().canvas;
    // The new mode needs its own selection, so 実行 stays off until one is made.
    SpeedButton4->setEnabled(false);
    const ModeRow& row = kModeRows[static_cast<size_t>(mode)];
    if (box) {
        // Erasing a selection made before: the inside mode keeps its marks.
        if (!(mode == Naka && zokukara_syokyo_))
            box->All_Esc(false);
        // Written after All_Esc, so the mode's range type stands whatever the release does to it.
        // SpeedButton4Click keeps the same order.
        box->FButonType = row.mode;
        if (row.rangeCursor)
            box->FcursorHan = 3;
    }
    if (row.bubun >= 0)
        SpeedButton5->setEnabled(row.bubun == 1);
    SpeedButton8->setEnabled(false);
}

// Reached by a click on 実行 and directly from canvas notices, so it can run while the button is
// disabled. The button goes off first, even when there is no canvas.
void TFrame11::SpeedButton4Click()
{
    TcadBox* box = Context().canvas;
    SpeedButton4->setEnabled(false);
    if (!box)
        return;
    if (modes_.Current() == Kiritori) {
        box->services.selection().Kiritori_Sakuzyo(*box);
    } else {
        Sakuzyo(*box, true, true, true);
        // Inside and polygon modes are made ready for the next range at once: marks released,
        // range type set again. Outside and cut modes get no such reset here.
        if (modes_.Current() == Naka) {
            box->All_Esc(false);
            box->FButonType = dtHani;
        } else if (modes_.Current() == Takakukei) {
            box->All_Esc(false);
            box->FButonType = dtHanipg;
            SpeedButton8->setEnabled(false);
        }
    }
    if (const auto& refresh = Context().host.refreshLayerBar)
        refresh();
}

// A completed range can be erased, and a finished polygon has no step left to take back.
void TFrame11::Took106()
{
    SpeedButton4->setEnabled(true);
    SpeedButton8->setEnabled(false);
}

// The mode is not tested, so the notice enables the back button in whichever mode it arrives.
void TFrame11::Took119() { SpeedButton8->setEnabled(true); }

bool TFrame11::onNotify(int n)
{
    static constexpr std::array<HookRow<TFrame11>, 5> hooks{{
        {canvas_notice::RangeChosen, &TFrame11::Took106},
        // A text or point read, or a selection confirmed: the delete at once.
        {canvas_notice::ReadingFinished, &TFrame11::SpeedButton4Click},
        {canvas_notice::AreaConfirmed, &TFrame11::SpeedButton4Click},
        {canvas_notice::BoundaryCompleted, &TFrame11::SpeedButton4Click},
        {canvas_notice::SwitchOrMemberOrPolygonStep, &TFrame11::Took119},
    }};
    return RunHookTable(*this, hooks, n);
}

// The base's result is dropped and false returned, so the watched widgets still receive their
// events.
bool TFrame11::eventFilter(QObject* watched, QEvent* e)
{
    // The base hands over the notices posted before this input.
    CommandPanel::eventFilter(watched, e);
    // QEvent::Enter is the mouse pointer coming onto either half of the strip, not the Enter key.
    // Focus then moves to the box, so Space steps the modes without a click first.
    if ((watched == ScrollBox1 || watched == ScrollBox2) && e->type() == QEvent::Enter) {
        if (ComboCalc1->isEnabled())
            ComboCalc1->setFocus();
    }
    return false;
}

} // namespace ui
