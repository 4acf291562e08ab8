#pragma once
// Keys as the X11 platform sends them to the widget with the keyboard
// focus: each press and release on its own, the shortcut check before a
// press, Ctrl with a letter typing its control character. So a test can
// give the keys in the order a user's fingers do (Ctrl up before the A).

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace uitest {

// One key going down or up at the widget with the keyboard focus. A key
// that comes up after its press closed the window it went to comes up
// where no widget takes it.
inline void PlatformKey(bool press, int key, Qt::KeyboardModifiers mods, const QString& text = {})
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus && !press)
        return;
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus";
    QTest::simulateEvent(focus, press, key, mods, text, false);
}

// Ctrl down, A down, then the two up in the order given.
inline void CtrlA(bool ctrlUpFirst)
{
    PlatformKey(true, Qt::Key_Control, Qt::ControlModifier);
    PlatformKey(true, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    if (ctrlUpFirst) {
        PlatformKey(false, Qt::Key_Control, Qt::NoModifier);
        PlatformKey(false, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    } else {
        PlatformKey(false, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
        PlatformKey(false, Qt::Key_Control, Qt::NoModifier);
    }
}

// Each character of `text` (digits, signs, plain letters) down and up.
inline void TypeKeys(const QString& text)
{
    for (const QChar c : text) {
        const int key = c.toUpper().unicode();
        PlatformKey(true, key, Qt::NoModifier, QString(c));
        PlatformKey(false, key, Qt::NoModifier, QString(c));
    }
}

// A key without text (Enter, Esc, an arrow) down and up.
inline void TapKey(int key, const QString& text = {})
{
    PlatformKey(true, key, Qt::NoModifier, text);
    PlatformKey(false, key, Qt::NoModifier, text);
}

// The caret after the last character with nothing selected, as a click at
// the end of a box leaves it.
inline void CaretToEnd(QLineEdit* e)
{
    e->deselect();
    e->end(false);
}

} // namespace uitest
