/*
 * Keeps one tool of a command panel pressed at a time, places the option controls in the strip and
 * builds the buttons and boxes that stand there. A click, a wheel turn, the Space key and a
 * restore all end in ToolGroup::Press, which sets the button down, stores the number and then runs
 * the handler. The checked state of the buttons is the only record of the current tool, so
 * stepping starts from whichever button is down. Rows are shown by moving widgets into the strip
 * or below it, and InStrip reads that position back. The speed button group works from the toggled
 * signal instead and has no handlers or stored number.
 */
#include "ui/panels/panel_tools.h"

#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/dimension/chain_dimension_object.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/command_panel.h"
#include "ui/panels/panel_box_helpers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace ui {

// The connection keeps this group's address and lasts as long as the button, so the group must
// stay in place while the button can still be clicked.
void ToolGroup::Add(int number, QToolButton* button, std::function<void()> handler)
{
    button->setCheckable(true);
    tools_.push_back({number, button, std::move(handler)});
    // A click toggles a checkable button; pressing sets it down again.
    QObject::connect(button, &QToolButton::clicked, button, [this, number] { Press(number); });
}

void ToolGroup::SetWheelOrder(std::span<const int> order, int threshold)
{
    // The order is copied, so the caller's array may be gone after the call.
    wheel_.assign(order.begin(), order.end());
    threshold_ = threshold;
}

void ToolGroup::SetSpaceOrder(std::span<const int> order) { space_.assign(order.begin(), order.end()); }

// The pointer aims into tools_ and holds only until the next Add, which may move the elements.
// With a number added twice, the first entry is found.
const ToolGroup::Tool* ToolGroup::Find(int number) const
{
    for (const Tool& t : tools_)
        if (t.number == number)
            return &t;
    return nullptr;
}

QToolButton* ToolGroup::Button(int number) const
{
    const Tool* t = Find(number);
    return t ? t->button : nullptr;
}

// setChecked emits toggled but not clicked, so this cannot lead back into Press. A number outside
// the group raises every button.
void ToolGroup::SetDown(int number)
{
    for (const Tool& t : tools_)
        t.button->setChecked(t.number == number);
}

int ToolGroup::Current() const
{
    for (const Tool& t : tools_)
        if (t.button->isChecked())
            return t.number;
    return -1;
}

bool ToolGroup::Press(int number)
{
    const Tool* t = Find(number);
    if (!t)
        return false;
    // The button and the cell are set before the handler runs, so a handler that asks Current()
    // already gets the new tool. The cell is a single byte: only numbers 0 to 255 come back
    // unchanged in Restore.
    SetDown(number);
    if (kioku_ && slot_ >= 0 && slot_ < static_cast<int>(kioku_->size()))
        (*kioku_)[static_cast<size_t>(slot_)] = static_cast<uint8_t>(number);
    // The handler may free tools of other rows but never this group.
    if (const std::function<void()> h = t->handler)
        h();
    return true;
}

void ToolGroup::Restore()
{
    int number = -1;
    if (kioku_ && slot_ >= 0 && slot_ < static_cast<int>(kioku_->size()))
        number = (*kioku_)[static_cast<size_t>(slot_)];
    // Falling back goes through Press as well, so the cell then holds the first tool's number
    // instead of the unknown one. Without a cell the number stays -1 and takes the same path.
    if (!Find(number) && !tools_.empty())
        number = tools_.front().number;
    Press(number);
}

bool ToolGroup::Wheel(int delta)
{
    if (wheel_.empty() || delta == 0 || (threshold_ > 0 && std::abs(delta) < threshold_))
        return false;
    const auto at = std::find(wheel_.begin(), wheel_.end(), Current());
    if (at == wheel_.end())
        return false;
    // With the order {3, 5, 7} and tool 5 down, a delta of 120 moves i from 1 to 0 and presses 3,
    // and -120 presses 7. At an end i stays put and the current tool's handler runs again. Greyed
    // tools are not passed over here; NextEnabled does that.
    auto i = at - wheel_.begin();
    if (delta > 0 && i > 0)
        --i;
    else if (delta < 0 && i + 1 < static_cast<long>(wheel_.size()))
        ++i;
    return Press(wheel_[static_cast<size_t>(i)]);
}

bool ToolGroup::SpaceStep()
{
    if (space_.empty())
        return false;
    const auto at = std::find(space_.begin(), space_.end(), Current());
    // From the last of three entries, (2 + 1) % 3 gives 0, the first again. When the tool down is
    // not in the order, stepping starts at the first entry.
    const size_t next =
        at == space_.end() ? 0 : (static_cast<size_t>(at - space_.begin()) + 1) % space_.size();
    return Press(space_[next]);
}

// Only answers a number and presses nothing; the caller has to act on it. A delta of 0 counts as a
// turn towards the end.
int ToolGroup::NextEnabled(std::span<const int> order, int delta, bool round) const
{
    const auto at = std::find(order.begin(), order.end(), Current());
    if (at == order.end())
        return -1;
    const int n = static_cast<int>(order.size());
    const int from = static_cast<int>(at - order.begin());
    const int step = delta > 0 ? -1 : 1;
    // k stops short of n, so the tool down is never tested itself. It also keeps j above -n, so
    // adding n before the modulo makes the index non-negative: from 0 of 4 entries, one step back
    // gives j = -1 and (-1 + 4) % 4 = 3.
    for (int k = 1; k < n; ++k) {
        const int j = from + step * k;
        if (!round && (j < 0 || j >= n))
            break;
        const int number = order[static_cast<size_t>((j + n) % n)];
        if (const Tool* t = Find(number); t && t->button->isEnabled())
            return number;
    }
    return *at;
}

void SetTextsOnlyFilter(TSyoukyoTyp& f)
{
    // Clearing first matters: whatever the caller had set in the filter is dropped.
    f.reset();
    f.set(SakMozi);
    for (int style = 1; style <= 60; ++style)
        f.set(static_cast<size_t>(SakLMozi(style)));
}

void SetLinesOnlyFilter(TSyoukyoTyp& f)
{
    f.reset();
    f.set(SakSen);
    for (int i = 1; i <= 10; ++i) {
        f.set(static_cast<size_t>(SakLcol(i)));
        f.set(static_cast<size_t>(SakLStyle(i)));
    }
}

void SetLineToolFilter(TSyoukyoTyp& f)
{
    // Works the other way round from the two filters above: everything is set, then the exceptions
    // are taken out, so the resets must follow.
    f.set();
    f.reset(SakNanameSen);
    for (int style = 51; style <= 60; ++style)
        f.reset(static_cast<size_t>(SakLMozi(style)));
    f.reset(SakMoziMei);
}

void ShowRow(std::span<QWidget* const> controls, std::span<const RowPlace> row)
{
    // A control is known by its index in the span, so a null entry is skipped but still counts;
    // removing it would shift the numbers used in the rows.
    for (size_t i = 0; i < controls.size(); ++i) {
        QWidget* w = controls[i];
        if (!w)
            continue;
        const auto place = std::find_if(row.begin(), row.end(), [i](const RowPlace& p) {
            return p.control == static_cast<int>(i);
        });
        if (place != row.end())
            w->move(place->left, place->top);
        else
            Park(w);
    }
}

int RowTopOf(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w))
        return RowTop8;
    if (qobject_cast<const QCheckBox*>(w))
        return RowTop4;
    return RowTop2;
}

void Park(QWidget* w)
{
    // Only the top changes. InStrip tells parked from shown by the top alone, so ParkedTop must
    // not be less than the strip's height.
    if (w)
        w->move(w->x(), ParkedTop);
}

bool InStrip(const QWidget* w)
{
    return w && w->y() < CommandPanel::StripHeight;
}

bool MovesToCanvas(int key)
{
    return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Left ||
           key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool AnyBoxHasFocus(const QList<QComboBox*>& boxes)
{
    // lineEdit() is null for a box that is not editable, hence the test before asking it for the
    // focus.
    for (const QComboBox* b : boxes)
        if (b->hasFocus() || (b->lineEdit() && b->lineEdit()->hasFocus()))
            return true;
    return false;
}

void SetItems(QComboBox* box, std::initializer_list<const char16_t*> items)
{
    for (const char16_t* t : items)
        box->addItem(QString::fromUtf16(t));
}

QToolButton* MakeToolButton(QWidget* parent, QStringView caption, QStringView hint)
{
    auto* b = new QToolButton(parent);
    b->setText(caption.toString());
    b->setToolTip(hint.toString());
    b->setStatusTip(hint.toString());
    b->setAutoRaise(true);
    return b;
}

QToolButton* MakeBarToolButton(QWidget* parent, QStringView caption, QStringView hint)
{
    QToolButton* b = MakeToolButton(parent, caption, hint);
    b->setToolTip(QString());
    return b;
}

AnyMouseButton* MakeAnyMouseButton(QWidget* parent, QStringView caption)
{
    auto* b = new AnyMouseButton(parent);
    b->setText(caption.toString());
    b->setAutoRaise(true);
    return b;
}

AnyMouseButton* MakeFractionButton(QWidget* parent, QStringView caption, QStringView hint)
{
    auto* b = new AnyMouseButton(parent);
    b->setText(caption.toString());
    b->setToolTip(hint.toString());
    b->setStatusTip(hint.toString());
    b->setAutoRaise(true);
    b->adjustSize();
    return b;
}

int LayRow(std::span<QWidget* const> controls, std::span<const int> order)
{
    std::vector<RowPlace> row;
    int x = 0;
    for (int c : order) {
        // The entries of the order must be valid indexes of non-null controls, already at their
        // final width, since the next left is computed from it. Widths 30 and 20 give lefts 0 and
        // 32, and the answer is 32 + 20 + 2 + 2 = 56.
        QWidget* w = controls[static_cast<size_t>(c)];
        row.push_back({c, x, RowTopOf(w)});
        x += w->width() + 2;
    }
    ShowRow(controls, row);
    return x + 2;
}

QLabel* MakeStripLabel(QWidget* parent, QStringView caption)
{
    auto* l = new QLabel(caption.toString(), parent);
    l->adjustSize();
    return l;
}

QToolButton* MakeStripButton(QWidget* parent, QStringView caption, QStringView hint)
{
    QToolButton* b = MakeToolButton(parent, caption, hint);
    b->adjustSize();
    return b;
}

QToolButton* MakeFormButton(QWidget* parent, QStringView caption, QStringView formHint)
{
    QToolButton* b = MakeToolButton(parent, caption, {});
    PanelHint(b, formHint);
    b->adjustSize();
    return b;
}

void FitButtonsToCaptions(std::initializer_list<QAbstractButton*> buttons)
{
    // The style's margins, less a little on each side: the caption keeps
    // room to breathe and the frame of a pressed button.
    constexpr int padding = 12;
    // The width is fixed from the present text and font: a caption 40 pixels wide gives 52. After
    // a change of either, this has to be called again.
    for (QAbstractButton* b : buttons)
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + padding);
}

TComboCalc* MakeValueBox(QWidget* parent, std::initializer_list<const char16_t*> items, int width,
                         QStringView formHint)
{
    auto* b = new TComboCalc(parent);
    SetItems(b, items);
    b->setFixedWidth(width);
    PanelHint(b, formHint);
    return b;
}

bool ListKeyPress(const QEvent* e, const std::function<void()>& space,
                  const std::function<void()>& focusCanvas)
{
    // The type must be checked before the cast below, which is valid only for key events.
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(e)->key();
    if (key == Qt::Key_Space) {
        if (space)
            space();
        // The key counts as taken even when no callback was given, so the list does not act on it
        // either.
        return true;
    }
    if (MovesToCanvas(key)) {
        if (focusCanvas)
            focusCanvas();
        return true;
    }
    return false;
}

void FitToStrip(QWidget& panel)
{
    if (QLayout* l = panel.layout()) {
        // Dropping the cached sizes and laying out again makes sizeHint() reflect the controls
        // shown now. The height is kept, and a panel without a layout is left alone.
        l->invalidate();
        l->activate();
        panel.resize(l->sizeHint().width(), panel.height());
    }
}

void AnyMouseButton::mousePressEvent(QMouseEvent* e)
{
    // Runs before the base class sets the button down. Other buttons are accepted below so that
    // the press does not travel on to the parent.
    if (onPress)
        onPress(e->button(), e->globalPosition().toPoint());
    if (e->button() == Qt::LeftButton)
        QToolButton::mousePressEvent(e);
    else
        e->accept();
}

void AnyMouseButton::mouseReleaseEvent(QMouseEvent* e)
{
    // The base class emits clicked from its release handling, so for a left click the clicked
    // slots run before onRelease.
    if (e->button() == Qt::LeftButton)
        QToolButton::mouseReleaseEvent(e);
    else
        e->accept();
    if (onRelease)
        onRelease(e->button(), e->globalPosition().toPoint());
}

void AllUpGroup::Add(QToolButton* button)
{
    button->setCheckable(true);
    buttons_.push_back(button);
    // The button's own toggle raises a button that was down; one that
    // goes down raises the others.
    QObject::connect(button, &QToolButton::toggled, button, [this, button](bool down) {
        // Raising another button emits its toggled with false, which does nothing here, so the
        // chain ends after one level. Because toggled also fires for setChecked from code, the
        // rule holds there too.
        if (down)
            for (QToolButton* b : buttons_)
                if (b != button)
                    b->setChecked(false);
    });
}

void AllUpGroup::SetDown(QToolButton* button)
{
    // Null matches no button, so all go up. If the wanted button comes first in the list, its
    // toggle raises the others at once and the rest of the loop changes nothing.
    for (QToolButton* b : buttons_)
        b->setChecked(b == button);
}

QToolButton* AllUpGroup::Down() const
{
    for (QToolButton* b : buttons_)
        if (b->isChecked())
            return b;
    return nullptr;
}

} // namespace ui
