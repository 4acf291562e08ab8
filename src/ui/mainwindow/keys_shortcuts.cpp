// The keys of the main window: F1 and F2 as clicks, Esc as cancel and
// restart, the command keys before any control of the window sees them (but
// Ctrl+A in a box that edits text), and the Alt form of the command keys
// while the text command runs.

#include "canvas/tcadbox.h"
#include "platform/message_box.h"
#include "ui/controls/calc_combo_base.h"
#include "ui/mainwindow/actions_table.h"
#include "ui/mainwindow/keys_shortcuts.h"
#include "ui/mainwindow/main_window.h"
#include "ui/panels/command_panel.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

namespace ui {

// Sees every key of the application before its receiver: the keys meant for
// the main window are handled there, also while an edit box has the focus.
class KeyFilter : public QObject {
public:
    explicit KeyFilter(TFRycad1& w) : QObject(&w), w_(w) {}

    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget || widget->window() != &w_)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Ctrl+A is the text box's own select-all: a command bound to it
        // acts only where no box that edits text has the focus.
        if (IsSelectAllKey(k->key(), k->modifiers()) && EditsText(QApplication::focusWidget()))
            return false;
        if (e->type() == QEvent::ShortcutOverride) {
            // Claimed here so that the key comes on as a key press, which
            // this filter handles: the toolkit's own shortcut handling never
            // runs a second time.
            if (WantsKey(*k)) {
                e->accept();
                return true;
            }
            return false;
        }
        // An error of a command goes on to the application, which shows it.
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        if (w_.FormShortCut(k->key(), mods))
            return true;
        if (QAction* a = ActionOfKey(*k)) {
            a->trigger();
            return true;
        }
        return false;
    }

private:
    bool WantsKey(const QKeyEvent& k) const
    {
        switch (k.key()) {
        case Qt::Key_F1:
        case Qt::Key_F2:
            return true;
        case Qt::Key_Escape:
            return w_.isActiveWindow();
        default:
            return ActionOfKey(k) != nullptr;
        }
    }

    // The first enabled action of the list with the key as a secondary
    // shortcut.
    QAction* ActionOfKey(const QKeyEvent& k) const
    {
        if (k.key() == 0 || k.key() == Qt::Key_unknown)
            return nullptr;
        const QKeyCombination combo(k.modifiers() & ~Qt::KeypadModifier, Qt::Key(k.key()));
        for (QAction* a : w_.ActionList) {
            if (!a->isEnabled())
                continue;
            const QList<QKeySequence> keys = a->shortcuts();
            for (qsizetype i = 1; i < keys.size(); ++i)
                if (keys[i].count() == 1 && keys[i][0] == combo)
                    return a;
        }
        return nullptr;
    }

    TFRycad1& w_;
};

namespace {

// The property that keeps an action's plain secondary shortcuts while the
// Alt form is in force, and the Alt form that was given.
constexpr char kPlainKeys[] = "plainSecondaryShortcuts";
constexpr char kAltKeys[] = "altSecondaryShortcuts";

// The text command's form of a key: Alt is added to the keys the text box
// would otherwise not see. A function key or Esc types nothing and keeps its
// form, so F4 stays Back (Alt+F4 closes the window on most desktops).
QKeySequence WithAlt(const QKeySequence& s)
{
    if (s.isEmpty())
        return s;
    const QKeyCombination c = s[0];
    const Qt::Key key = c.key();
    if ((key >= Qt::Key_F1 && key <= Qt::Key_F35) || key == Qt::Key_Escape)
        return s;
    return QKeySequence(QKeyCombination(c.keyboardModifiers() | Qt::AltModifier, key));
}

void EnterAltForm(const std::vector<QAction*>& actions)
{
    for (QAction* a : actions) {
        const QList<QKeySequence> plain = SecondaryShortcuts(a);
        if (plain.isEmpty())
            continue;
        QList<QKeySequence> alt;
        for (const QKeySequence& s : plain)
            alt.push_back(WithAlt(s));
        a->setProperty(kPlainKeys, QVariant::fromValue(plain));
        a->setProperty(kAltKeys, QVariant::fromValue(alt));
        SetSecondaryShortcuts(a, alt);
    }
}

// Only a key that still is the Alt form this window gave goes back to its
// plain key: keys set meanwhile (the settings file read for a new drawing)
// are plain already and stay as they are.
void LeaveAltForm(const std::vector<QAction*>& actions)
{
    for (QAction* a : actions) {
        const QVariant p = a->property(kPlainKeys);
        if (!p.isValid())
            continue;
        const auto plain = p.value<QList<QKeySequence>>();
        const auto alt = a->property(kAltKeys).value<QList<QKeySequence>>();
        QList<QKeySequence> now = SecondaryShortcuts(a);
        for (qsizetype i = 0; i < now.size(); ++i)
            if (i < alt.size() && i < plain.size() && now[i] == alt[i])
                now[i] = plain[i];
        SetSecondaryShortcuts(a, now);
        a->setProperty(kPlainKeys, QVariant());
        a->setProperty(kAltKeys, QVariant());
    }
}

// A click of `button` where the cursor is, given to the window of this
// program that lies under it; outside the program's windows nothing happens.
void ClickAtCursor(Qt::MouseButton button)
{
    const QPoint global = QCursor::pos();
    QPointer<QWidget> target = QApplication::widgetAt(global);
    if (!target)
        return;
    const QPointF local = target->mapFromGlobal(QPointF(global));
    QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(global), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    if (!target)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(global), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

} // namespace

QList<QKeySequence> SecondaryShortcuts(const QAction* a)
{
    QList<QKeySequence> k = a->shortcuts();
    if (!k.isEmpty())
        k.removeFirst();
    return k;
}

void SetSecondaryShortcuts(QAction* a, const QList<QKeySequence>& keys)
{
    const QList<QKeySequence> all = a->shortcuts();
    QList<QKeySequence> k{all.isEmpty() ? QKeySequence() : all.front()};
    k += keys;
    a->setShortcuts(k);
}

KeyFilter* InstallKeyFilter(TFRycad1& w)
{
    auto* f = new KeyFilter(w);
    qApp->installEventFilter(f);
    return f;
}

void TFRycad1::ActionList1Execute(QAction* action)
{
    const bool text = action && action == Action[12];
    if (text && !MozikaHan) {
        MozikaHan = true;
        EnterAltForm(ActionList);
    } else if (MozikaHan && !text) {
        // Letters typed into the text box must not run commands while it is
        // up: only an action that took the text panel away ends the Alt form.
        key_plain_restore();
    }
}

void TFRycad1::key_plain_restore()
{
    if (MyFrame[4])
        return;
    MozikaHan = false;
    LeaveAltForm(ActionList);
}

bool TFRycad1::FormShortCut(int key, Qt::KeyboardModifiers)
{
    // The modifiers are not looked at: Shift+F1 clicks too.
    switch (key) {
    case Qt::Key_F2:
        ClickAtCursor(Qt::RightButton);
        return true;
    case Qt::Key_F1:
        ClickAtCursor(Qt::LeftButton);
        return true;
    case Qt::Key_Escape:
        if (!isActiveWindow())
            return false;
        cadBox1->All_Esc(false);
        for (QAction* a : ActionList)
            if (a->isChecked()) {
                a->trigger();
                break;
            }
        return true;
    default:
        return false;
    }
}

void TFRycad1::Action52Execute(QObject*)
{
    if (QToolButton* b = toolButtonOf_[12]; b && b->isChecked()) {
        platform::MessageDlg(QStringLiteral("文字ｺﾏﾝﾄﾞ時にｷ-ｶｽﾀﾏｲｽﾞはできません！") + u'\n' + u'\r' +
                                 QStringLiteral("他のｺﾏﾝﾄに変更して再度行ってください。ﾞ"),
                             platform::MsgKind::Information, platform::MbOK);
        return;
    }
    if (KeySettingsDialog)
        KeySettingsDialog(*this, QPoint(x() + width() / 4, y() + 80));
}

} // namespace ui
