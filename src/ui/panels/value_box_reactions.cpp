/*
 * Binds the value boxes to a panel's fields and actions, and writes values back into them. The two
 * Bind functions connect box signals to the callbacks in the reactions struct, using the panel as
 * the receiver so that Qt drops the connections when either object is destroyed. Single boxes and
 * pair boxes share the right-click filter, the keypad and the focus helpers, but store at
 * different key events. The panel's field is reached only through the `store` callback, which
 * receives the box's `Anser` values or, after a swap, the exchanged pair.
 */
#include "ui/panels/value_box_reactions.h"

#include "kernel/format.h"
#include "kernel/parse.h"
#include "model/command_settings.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/command_panel.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/panel_tools.h"

#include <QCursor>
#include <QEvent>
#include <QLineEdit>

namespace ui {

namespace {

// Runs `react` in place of the edit's own context menu.
class RightClickFilter : public QObject {
public:
    RightClickFilter(QObject* parent, std::function<void()> react)
        : QObject(parent), react_(std::move(react))
    {
    }

protected:
    // Returning true ends the event here, so the edit's standard menu does not open after the
    // reaction has run.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::ContextMenu) {
            react_();
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> react_;
};

// The right click acts on the value shown: a text typed and not yet taken
// is taken first, and one the box refuses is left for its correction.
void OnRightClick(CalcComboBase& box, std::function<void()> react)
{
    CalcComboBase* b = &box;
    // The box is the filter's parent and deletes it, so the captured pointer stays valid as long
    // as the filter exists.
    auto* f = new RightClickFilter(&box, [b, react = std::move(react)] {
        if (b->TakeTypedText())
            react();
        else
            b->TakeBackTheFocus();
    });
    // The line edit is a widget of its own lying over the text, so a click there reaches the edit
    // first; the box's filter covers the rest.
    box.installEventFilter(f);
    if (QLineEdit* edit = box.lineEdit())
        edit->installEventFilter(f);
}

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

void FocusUnlessHas(QWidget* w)
{
    if (w && !w->hasFocus())
        w->setFocus();
}

// The keypad, then Enter as the box takes it (`send`), unscaled unless the
// box keeps its setting.
template <class Box, class Send>
void RunKeypad(PanelPopups& popups, Box& box, QPoint cursor, bool keepWenter, bool sendEnter,
               Send send)
{
    QString text = box.currentText();
    if (popups.Keypad(cursor, text))
        box.setEditText(text);
    if (!sendEnter)
        return;
    // The box's own setting comes back afterwards, so a box designed
    // without scaling does not gain it.
    const bool was = box.FWenter;
    if (!keepWenter)
        box.FWenter = false;
    // The key handlers take the key by reference, so it has to be a variable and not the constant
    // itself.
    int key = Qt::Key_Return;
    send(box, key);
    box.FWenter = was;
}

} // namespace

void ShowValue(TComboCalc* box, double v)
{
    box->setEditText(Format("%g", v));
    // The value keeps its full precision while the text has six significant digits: 1234.5678
    // shows as 1234.57.
    box->Anser = v;
}

void CommitValue(TComboCalc* box, double v)
{
    box->setEditText(Format("%g", v));
    box->Atai_Set();
}

void CommitPair(TComboBCalc* box, double x, double y)
{
    box->setEditText(Format("%g,%g", x, y));
    box->Atai_Set();
    // Set after `Atai_Set` so that the exact arguments stand, whatever the commit took from the
    // rounded text.
    box->Anser_B = x;
    box->Anser_H = y;
}

void SelectAndFocus(QComboBox* box)
{
    if (QLineEdit* edit = box->lineEdit())
        SelectWithStartInView(edit);
    if (!box->hasFocus())
        box->setFocus();
}

namespace {

// The box shows `shown`, then the user reads `message`. In this order: the
// message takes the focus, and a box that loses it with the refused text,
// which its list holds, takes that text again and would tell a second time.
void ShowAndTell(TComboCalc& box, double shown, const QString& message)
{
    ShowValue(&box, shown);
    platform::ShowMessage(message);
}

QString TooManyDivisionsText()
{
    return QStringLiteral("分割数は%1以下にしてください。").arg(kMaxDivisions);
}

} // namespace

bool CapDivisionCount(double& n, TComboCalc& box)
{
    // Written as a negated "greater than" so that a NaN returns false and stays as it is, whereas
    // RefuseCount refuses it. A count equal to the maximum also passes.
    if (!(n > kMaxDivisions))
        return false;
    n = kMaxDivisions;
    ShowAndTell(box, n, TooManyDivisionsText());
    return true;
}

bool RefuseCount(double n, double most, TComboCalc& box, double kept, const QString& message)
{
    // A NaN fails this comparison and is therefore refused. Only the upper bound is tested: a
    // count equal to `most`, zero or a negative one is accepted.
    if (n <= most)
        return false;
    ShowAndTell(box, kept, message);
    return true;
}

bool RefuseDivisionCount(double n, TComboCalc& box, double kept)
{
    return RefuseCount(n, kMaxDivisions, box, kept, TooManyDivisionsText());
}

void NegateBox(TComboCalc& box, const std::function<void(double)>& store)
{
    // Repeats the check of the right-click filter because this function can also be called
    // directly.
    if (!box.TakeTypedText()) {
        box.TakeBackTheFocus();
        return;
    }
    const double v = -StrToFloatDef(box.currentText(), 0);
    box.setEditText(Format("%g", v));
    box.Atai_Set();
    // Stores what the box holds after the commit, not `v`, so the field and the box agree.
    if (store)
        store(box.Anser);
    if (QLineEdit* edit = box.lineEdit())
        SelectWithStartInView(edit);
}

void SwapPairBox(TComboBCalc& box, const std::function<void(double, double)>& store)
{
    if (!box.TakeTypedText()) {
        box.TakeBackTheFocus();
        return;
    }
    // The split has to come before the two parts are read and before the text is replaced. With
    // "3,5" the parts give x = 3 and y = 5, the text becomes "5,3", and `store` receives (5, 3).
    box.Atai_Bunkatu();
    const double x = StrToFloatDef(box.SAnser_B, 0);
    const double y = StrToFloatDef(box.SAnser_H, 0);
    box.setEditText(Format("%g,%g", y, x));
    box.Atai_Set();
    box.Anser_B = y;
    box.Anser_H = x;
    if (store)
        store(y, x);
    if (QLineEdit* edit = box.lineEdit())
        SelectWithStartInView(edit);
}

void KeypadEntry(PanelPopups& popups, TComboCalc& box, QPoint cursor, bool keepWenter,
                 bool sendEnter)
{
    RunKeypad(popups, box, cursor, keepWenter, sendEnter, [](TComboCalc& b, int& key) {
        b.KeyUp(key, Qt::NoModifier);
    });
}

void KeypadEntry(PanelPopups& popups, TComboBCalc& box, QPoint cursor, bool keepWenter,
                 bool sendEnter)
{
    // A press here, but a release for the single box, matches where the bindings store: a pair box
    // stores on the Enter press, a single box on any key release.
    RunKeypad(popups, box, cursor, keepWenter, sendEnter, [](TComboBCalc& b, int& key) {
        b.KeyDown(key, Qt::NoModifier);
    });
}

void BindSingleBox(CommandPanel& panel, TComboCalc& box, SingleBoxReactions r, QWidget* mainBox)
{
    TComboCalc* b = &box;
    CommandPanel* p = &panel;
    auto store = [p, b, s = r.store] {
        if (s && p->LaidOut())
            s(b->Anser);
    };
    QObject::connect(b, &TComboCalc::clicked, &panel, store);
    QObject::connect(b, &TComboCalc::keyUp, &panel, [store](int&, Qt::KeyboardModifiers) { store(); });
    QObject::connect(b, &TComboCalc::keyDown, &panel,
                     [p, r](int& key, Qt::KeyboardModifiers) {
                         // Enter does not store here. The field is updated by the keyUp
                         // connection, so `r.enter` runs on the press before that release has
                         // stored the value.
                         if (IsEnterKey(key)) {
                             if (r.enter)
                                 r.enter();
                         } else if (key == Qt::Key_Space) {
                             if (r.space)
                                 r.space();
                         } else if (MovesToCanvas(key)) {
                             if (QWidget* c = p->Context().host.canvasWidget)
                                 FocusUnlessHas(c);
                         }
                     });
    if (r.focusOnEnter)
        QObject::connect(b, &TComboCalc::mouseEntered, &panel, [b] {
            if (b->isEnabled())
                FocusUnlessHas(b);
        });
    QObject::connect(b, &TComboCalc::closedUp, &panel, [mainBox] { FocusUnlessHas(mainBox); });
    QObject::connect(b, &TComboCalc::dblClicked, &panel, [p, b, r] {
        KeypadEntry(p->Popups(), *b, QCursor::pos(), r.keypadKeepsWenter, r.keypadSendsEnter);
    });
    if (r.rightClick)
        OnRightClick(box, r.rightClick);
    else
        OnRightClick(box, [b, s = r.store] { NegateBox(*b, s); });
}

void BindPairBox(CommandPanel& panel, TComboBCalc& box, PairBoxReactions r, QWidget* mainBox)
{
    TComboBCalc* b = &box;
    CommandPanel* p = &panel;
    auto store = [p, b, s = r.store] {
        if (s && p->LaidOut())
            s(b->Anser_B, b->Anser_H);
    };
    QObject::connect(b, &TComboBCalc::clicked, &panel, store);
    QObject::connect(b, &TComboBCalc::keyUp, &panel, [store, r](int& key, Qt::KeyboardModifiers) {
        // Typing digits leaves the pair's field alone; it is stored on an arrow release, a click
        // or Enter.
        if (IsArrow(key) && !r.arrowsToCanvas)
            store();
    });
    QObject::connect(b, &TComboBCalc::keyDown, &panel,
                     [p, r, store](int& key, Qt::KeyboardModifiers) {
                         if (IsEnterKey(key)) {
                             // The store comes first so that the Enter action finds the new pair
                             // in the fields. With `enterStores` off, the action still sees the
                             // old pair and can compare.
                             if (r.enterStores)
                                 store();
                             if (r.enter)
                                 r.enter();
                         } else if (key == Qt::Key_Space) {
                             if (r.space)
                                 r.space();
                         } else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                                    (r.arrowsToCanvas && IsArrow(key))) {
                             // The canvas is looked up at each key press and may be null, in which
                             // case the focus stays in the box.
                             if (QWidget* c = p->Context().host.canvasWidget)
                                 FocusUnlessHas(c);
                         }
                     });
    QObject::connect(b, &TComboBCalc::mouseEntered, &panel, [b] {
        // A disabled box is left before its text is selected. An enabled one has its text selected
        // on every entry, even when it already has the focus.
        if (!b->isEnabled())
            return;
        if (QLineEdit* edit = b->lineEdit())
            SelectWithStartInView(edit);
        FocusUnlessHas(b);
    });
    QObject::connect(b, &TComboBCalc::closedUp, &panel, [mainBox] { FocusUnlessHas(mainBox); });
    QObject::connect(b, &TComboBCalc::dblClicked, &panel, [p, b, r] {
        KeypadEntry(p->Popups(), *b, QCursor::pos(), r.keypadKeepsWenter, r.keypadSendsEnter);
    });
    // A custom right-click action also goes through OnRightClick, so it runs only after the typed
    // text has been accepted.
    if (r.rightClick)
        OnRightClick(box, r.rightClick);
    else
        OnRightClick(box, [b, s = r.store] { SwapPairBox(*b, s); });
}

} // namespace ui
