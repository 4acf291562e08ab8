/*
 * Runs the four line stretching, corner and batch tools: the buttons stand on one strip, the
 * options of the tool in use on a second. A press reaches ToolClick, which shows the matching
 * options and sets the canvas mode; for the batch tools the work itself starts in Execute. The
 * option handlers write to the canvas at once, and ToolClick and Started read the values back into
 * the lists. PressTool reports a tool it could not press, and the Space key and Started go by that
 * answer.
 */
#include "ui/panels/extend_corner_panel.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/line_build_slots.h"
#include "canvas/tcadbox.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

#include <array>
#include <cstdlib>

namespace ui {

namespace {

constexpr int kExtendToolSlot = 11; // the remembered tool

struct ExtendToolRow {
    QStringView caption;
    QStringView hint;
    Sbuttontype mode;
};

// By tool number; every hint shows as the long hint only.
constexpr std::array<ExtendToolRow, 4> kExtendTools{{
    {u"Ｔ 線伸縮", u"線伸縮処理", dtSenSinsyuku},
    {u"Ｌ ｺ-ﾅ-", u"線コ－ナ－処理 （SHIFT+左クリックで線分切断）", dttreming},
    {u"一括線伸縮", u"線一括伸縮処理", dtiikatusin},
    {u"一括線部分消", u"線一括部分消し処理", dtiikatuBubun},
}};

// Each number here equals its position, and the Space handler relies on it by using the current
// tool's number as a position in this array. WheelOverBar steps by number alone, so a new order
// here would not reach it.
constexpr std::array<int, 4> kExtendToolOrder{TFrame7::Sinsyuku, TFrame7::Corner,
                                              TFrame7::IkkatuSin, TFrame7::IkkatuBubun};

// The option controls in the order ShowRow places them.
enum ExtendOption { OptExecute = 0, OptLabel, OptStartList, OptFree, OptRight, OptAngles };

} // namespace

TFrame7::TFrame7(PanelContext context, QWidget* parent)
    : CommandPanel(std::move(context), parent), tools_(Context().kioku, kExtendToolSlot)
{
    // The panel's own command list (一括線伸縮, 取り消し, 一括線部分消;
    // Mno 0): its first row presses the batch stretch, its last the batch
    // partial erase.
    SetCommandList(0, IkkatuSin, IkkatuBubun, [this](int tool) { PressTool(tool); });
    ScrollBox1 = new QWidget(this);
    ScrollBox2 = new QWidget(this);

    std::array<QToolButton*, 4> buttons{};
    int x = 0;
    for (size_t i = 0; i < kExtendTools.size(); ++i) {
        QToolButton* b = MakeToolButton(ScrollBox1, kExtendTools[i].caption, kExtendTools[i].hint);
        BarHint(b, kExtendTools[i].hint);
        b->adjustSize();
        b->move(x, RowTop2);
        x += b->width() + 1;
        buttons[i] = b;
    }
    SpeedButton1 = buttons[Sinsyuku];
    SpeedButton2 = buttons[Corner];
    SpeedButton3 = buttons[IkkatuSin];
    SpeedButton4 = buttons[IkkatuBubun];
    ComboCalc1 = new TComboCalc(ScrollBox1);
    ComboCalc1->setEditText(QStringLiteral("ComboCalc1"));
    ComboCalc1->setFixedWidth(24);
    ComboCalc1->move(x, RowTop2);
    x += 26;
    ScrollBox1->setGeometry(0, 0, x + 2, StripHeight);

    SpeedButton5 = MakeToolButton(ScrollBox2, u"実行", u"一括実行");
    BarHint(SpeedButton5, u"一括実行");
    Label1 = new QLabel(QStringLiteral("開始右ｸﾘｯｸ処理"), ScrollBox2);
    ComboBox1 = new QComboBox(ScrollBox2);
    ComboBox1->addItems({QStringLiteral("線端点移動"), QStringLiteral("線切断")});
    SpeedButton7 = MakeToolButton(ScrollBox2, u"自由", u"角度指定解除");
    BarHint(SpeedButton7, u"角度指定解除");
    SpeedButton8 = MakeToolButton(ScrollBox2, u"＋", u"角度指定解除");
    BarHint(SpeedButton8, u"角度指定解除");
    ComboBox2 = new QComboBox(ScrollBox2);
    SetItems(ComboBox2, {u"0", u"90", u"5", u"10", u"15", u"30", u"45", u"60"});
    ComboBox2->setCurrentIndex(0);
    BarHint(ComboBox2, u"角度指定");
    SpeedButton6 = MakeToolButton(ScrollBox2, u"対象線指定", u"");
    SpeedButton6->setToolTip(QString());
    SpeedButton6->setStatusTip(QString());
    // ShowOptions lays the row out from these widths, so the controls need their sizes before its
    // first call below.
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton5, Label1, ComboBox1, SpeedButton7,
                                                      SpeedButton8, ComboBox2, SpeedButton6})
        w->adjustSize();
    // The filter button stays at the left whatever the tool.
    SpeedButton6->move(0, RowTop2);
    ScrollBox2->setGeometry(x + 6, 0, 520, StripHeight);
    // Nothing on the tool bar sizes a panel without a layout: wide enough
    // for the stretch's row of options.
    resize(ScrollBox2->geometry().right() + 1, StripHeight);

    for (size_t i = 0; i < buttons.size(); ++i) {
        const int number = static_cast<int>(i);
        tools_.Add(number, buttons[i], [this, number] { ToolClick(number); });
    }
    tools_.SetDown(Sinsyuku);
    ShowOptions(Sinsyuku);

    QObject::connect(SpeedButton5, &QToolButton::clicked, this, [this] { Execute(); });
    QObject::connect(SpeedButton6, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = Context().canvas)
            Popups().PenTypeFilter(this, *box, QCursor::pos());
    });
    // Both buttons pick from ComboBox2 by position: index 0 is the entry 0 and index 1 the entry
    // 90. Reordering that list would change what they do.
    QObject::connect(SpeedButton7, &QToolButton::clicked, this, [this] { AngleChosen(0); });
    QObject::connect(SpeedButton8, &QToolButton::clicked, this, [this] { AngleChosen(1); });
    // activated comes only from the user's choice, so the setCurrentIndex calls in ToolClick,
    // AngleChosen and Started do not run these handlers.
    QObject::connect(ComboBox1, &QComboBox::activated, this, [this](int i) { StartClickChosen(i); });
    QObject::connect(ComboBox2, &QComboBox::activated, this, [this](int i) { AngleChosen(i); });
    QObject::connect(ComboCalc1, &TComboCalc::keyDown, this, [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Space) {
            // Round the enabled tools, starting after the one down.
            const int now = tools_.Current();
            // From tool 3 the first try is (3 + 1) % 4 = 0, and disabled tools are stepped over.
            // The fourth step is the tool already down, so the search ends even when no other is
            // enabled.
            for (size_t step = 1; step <= kExtendToolOrder.size(); ++step) {
                const int next =
                    kExtendToolOrder[(static_cast<size_t>(now < 0 ? 0 : now) + step) %
                                     kExtendToolOrder.size()];
                if (PressTool(next))
                    break;
            }
        } else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            FocusCanvas();
        }
    });
    ScrollBox1->installEventFilter(this);
    ScrollBox2->installEventFilter(this);
    ComboBox1->installEventFilter(this);
    ComboBox2->installEventFilter(this);
}

// The row starts 6 past the right edge of SpeedButton6, which is not in the array and so is not
// placed here: with a width of 80 the first option stands at 86. The array order must match
// ExtendOption. Corner has no options and gets an empty row.
void TFrame7::ShowOptions(int number)
{
    QWidget* const controls[] = {SpeedButton5, Label1,       ComboBox1,
                                 SpeedButton7, SpeedButton8, ComboBox2};
    int x = SpeedButton6->width() + 6;
    if (number == Sinsyuku) {
        RowPlace row[5];
        int n = 0;
        for (int c : {OptLabel, OptStartList, OptFree, OptRight, OptAngles}) {
            QWidget* w = controls[c];
            row[n++] = {c, x, RowTopOf(w)};
            x += w->width() + 4;
        }
        ShowRow(controls, row);
    } else if (number == IkkatuSin || number == IkkatuBubun) {
        const RowPlace row[] = {{OptExecute, x, RowTop2}};
        ShowRow(controls, row);
    } else {
        ShowRow(controls, {});
    }
}

void TFrame7::Prepare()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    SetLineToolFilter(box->SunPo.SyoukyoTyp);
}

void TFrame7::Started()
{
    const int remembered = (*Context().kioku)[kExtendToolSlot];
    // The press happens inside the condition, so an enabled tool is already down once it has been
    // tested. A number out of range is not pressed and leaves the constructor's choice.
    if (remembered >= Sinsyuku && remembered <= IkkatuBubun && !PressTool(remembered)) {
        // A batch tool remembered while its command is not in the program:
        // the stretch, the remembered tool kept for later.
        RFrameKioku& kioku = *Context().kioku;
        // Read before the press and put back after it, so that falling back to the stretch does
        // not replace the remembered number.
        const uint8_t kept = kioku[kExtendToolSlot];
        PressTool(Sinsyuku);
        kioku[kExtendToolSlot] = kept;
    }
    if (tools_.Current() == Sinsyuku) {
        if (TcadBox* box = Context().canvas) {
            // An index past the end leaves the list as it was. Only the display is set here;
            // tanido_kaku is not touched.
            const int i = box->SunPo.tanido_index;
            if (i >= 0 && i < ComboBox2->count())
                ComboBox2->setCurrentIndex(i);
        }
    }
    ComboCalc1->setFocus();
}

bool TFrame7::PressTool(int number)
{
    QToolButton* b = tools_.Button(number);
    if (!b || !b->isEnabled())
        return false;
    return tools_.Press(number);
}

// All_Esc runs while FButonType still holds the old mode. For the stretch, FSinsikuTyp 1 shows as
// cutting the line and any other value as moving its end, the one case that enables the angle
// controls.
void TFrame7::ToolClick(int number)
{
    const ExtendToolRow& row = kExtendTools[static_cast<size_t>(number)];
    ShowOptions(number);
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = row.mode;
        if (number == Sinsyuku) {
            const int typ = box->FSinsikuTyp == 1 ? 1 : 0;
            ComboBox1->setCurrentIndex(typ);
            EnableAngleControls(typ == 0);
        }
    }
}

void TFrame7::StartClickChosen(int index)
{
    if (TcadBox* box = Context().canvas)
        box->FSinsikuTyp = static_cast<uint8_t>(index);
    EnableAngleControls(index == 0);
}

void TFrame7::EnableAngleControls(bool on)
{
    SpeedButton7->setEnabled(on);
    SpeedButton8->setEnabled(on);
    ComboBox2->setEnabled(on);
}

// The angle and its place in the list are stored together, as the list is not in numeric order:
// index 5 holds 30, so tanido_kaku becomes 30 and tanido_index 5. Started uses the index to show
// the entry again.
void TFrame7::AngleChosen(int index)
{
    if (index < 0 || index >= ComboBox2->count())
        return;
    ComboBox2->setCurrentIndex(index);
    if (TcadBox* box = Context().canvas) {
        box->SunPo.tanido_kaku = ComboBox2->itemText(index).toDouble();
        box->SunPo.tanido_index = static_cast<uint8_t>(index);
    }
}

// The canvas mode decides, not the button that is down: once another command has set FButonType, a
// press does nothing.
void TFrame7::Execute()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    if (box->FButonType == dtiikatusin)
        box->services.lineBuild().iikatusinexe(*box);
    else if (box->FButonType == dtiikatuBubun)
        box->services.lineBuild().iikatuBubunexe(*box);
}

// Turns smaller than 3 are refused. Any larger one moves a single tool: from Corner, 1, a delta of
// 120 presses Sinsyuku, 0. At an end or beside a disabled tool nothing is pressed, but true still
// marks the turn as used.
bool TFrame7::WheelOverBar(int delta)
{
    if (std::abs(delta) < 3)
        return false;
    const int now = tools_.Current();
    if (now < 0)
        return false;
    // Away from the user one tool back, towards the user one on; at
    // either end nothing is pressed.
    const int next = delta > 0 ? now - 1 : now + 1;
    if (next >= Sinsyuku && next <= IkkatuBubun)
        PressTool(next);
    return true;
}

// Entering a strip focuses ComboCalc1, which listens for Space. In the two lists, a key that
// MovesToCanvas accepts sends the focus to the canvas, and true keeps the list from acting on that
// key too.
bool TFrame7::eventFilter(QObject* watched, QEvent* e)
{
    CommandPanel::eventFilter(watched, e);
    if ((watched == ScrollBox1 || watched == ScrollBox2) && e->type() == QEvent::Enter) {
        ComboCalc1->setFocus();
        return false;
    }
    if ((watched == ComboBox1 || watched == ComboBox2) && e->type() == QEvent::KeyPress &&
        MovesToCanvas(static_cast<QKeyEvent*>(e)->key())) {
        FocusCanvas();
        return true;
    }
    return false;
}

} // namespace ui
