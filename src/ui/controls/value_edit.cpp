/*
 * Passes the input of a one-line edit through overridable steps that do the edit's own work and
 * then emit a signal. A key press goes to KeyDown as a key code, then to KeyPress character by
 * character, where numbers-only mode consults NumberKeyPress; a key set to null at either step
 * goes no further. What remains enters the text through QLineEdit. Focus and mouse events run the
 * base handler first, so that the selection or caret set by DoEnter or Click is the one that
 * stays.
 */
#include "ui/controls/value_edit.h"

#include "ui/controls/calc_combo_base.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace {

Qt::Alignment QtAlignmentOf(TSaEdit::TAlignment a)
{
    switch (a) {
    case TSaEdit::TAlignment::taLeftJustify: break;
    case TSaEdit::TAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case TSaEdit::TAlignment::taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

TSaEdit::TSaEdit(QWidget* parent) : QLineEdit(parent)
{
    QLineEdit::setAlignment(QtAlignmentOf(FAlignment));
    connect(this, &QLineEdit::textChanged, this, &TSaEdit::changed);
}

void TSaEdit::setAlignment(TAlignment value)
{
    if (value == FAlignment)
        return;
    FAlignment = value;
    QLineEdit::setAlignment(QtAlignmentOf(value));
}

void TSaEdit::setLimitInteger(int value)
{
    if (value >= 0)
        FLimitInteger = value;
}

void TSaEdit::setLimitDecimal(int value)
{
    if (value >= 0)
        FLimitDecimal = value;
}

void TSaEdit::PutCaretAtEnd()
{
    deselect();
    setCursorPosition(static_cast<int>(text().size()));
}

void TSaEdit::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    // On the press, so that the order the two keys come up in does not
    // matter: what is typed next replaces the whole text.
    if (ui::IsSelectAllKey(key, shift))
        selectAll();
    if (FNumberOnly) {
        // Without Delete and the caret keys, typing goes on at the end of the text, which is where
        // NumberKeyPress expects a decimal point.
        if (key == Qt::Key_Delete) {
            key = 0;
        } else if (key == Qt::Key_End || key == Qt::Key_Home || key == Qt::Key_Left
                   || key == Qt::Key_Right) {
            PutCaretAtEnd();
            key = 0;
        }
    }
    // Emitted for a discarded key too; the receiver then gets 0.
    emit keyDown(key, shift);
}

// Judges the character against the text as it stands before the insertion: key is left alone to
// accept it and made null to refuse it. Backspace (8) and Enter (13) pass through.
void TSaEdit::NumberKeyPress(QChar& key)
{
    const QChar c = key;
    const bool digit = IsDigit(c);
    if (!(c == QChar(8) || c == QChar(13) || c == u'-' || c == u'.' || digit)) {
        key = QChar();
        return;
    }
    QString t = text();
    const bool wholeSelected = !t.isEmpty() && selectionStart() == 0
                               && selectedText().size() == t.size();
    // A full selection is about to be replaced, so the text is emptied first and the limits count
    // from zero. Otherwise a selected "1.234" would refuse a digit for having three decimals
    // already. A character that could not start a new text leaves the old one in place.
    if (wholeSelected
        && ((c == u'-' && FMinusEnabled) || (c == u'.' && FDotEnabled)
            || (digit && (!FLimitEnabled || FLimitInteger > 0)))) {
        clear();
        t.clear();
    }
    const qsizetype length = t.size();
    const bool hasMinus = t.contains(u'-');
    const qsizetype point = t.indexOf(u'.');
    const bool hasPoint = point >= 0;
    // For "-12.34" the length is 6 and the point is at 3, so decimals is 6 - 4 = 2 and integers is
    // 6 - 1 - 1 - 2 = 2.
    const qsizetype decimals = hasPoint ? length - (point + 1) : 0;
    const qsizetype integers = length - (hasMinus ? 1 : 0) - (hasPoint ? 1 : 0) - decimals;
    // Typing replaces a selection from its start, while the cursor may be at either end of it.
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();

    // Once there is a point, a digit is held against the decimal limit alone. With the default
    // limits the tenth digit before the point and the fourth after it are refused.
    if (c == u'-' && !(FMinusEnabled && !hasMinus && caret == 0))
        key = QChar();
    else if (c == u'.' && !(FDotEnabled && !hasPoint && caret == length))
        key = QChar();
    else if (digit && FLimitEnabled
             && ((hasPoint && decimals >= FLimitDecimal) || (!hasPoint && integers >= FLimitInteger)))
        key = QChar();
}

void TSaEdit::KeyPress(QChar& key)
{
    if (FNumberOnly)
        NumberKeyPress(key);
    if (FEnterFocusMove && key == QChar(13)) {
        // Posted, as the platform's next-control request is: the key is
        // finished before the focus moves on.
        QPointer<TSaEdit> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self)
                    self->focusNextChild();
            },
            Qt::QueuedConnection);
        // Nulled so that keyPressEvent does not hand Enter to QLineEdit as well.
        key = QChar();
    }
    emit keyPress(key);
}

void TSaEdit::KeyUp(int& key, Qt::KeyboardModifiers shift)
{
    if ((shift & Qt::ControlModifier) && FNumberOnly && (key == Qt::Key_C || key == Qt::Key_X)) {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(selectedText());
        if (key == Qt::Key_X)
            clear();
    }
    emit keyUp(key, shift);
}

void TSaEdit::DoEnter()
{
    if (AutoSelect)
        selectAll();
    emit entered();
}

void TSaEdit::Click()
{
    if (FNumberOnly)
        PutCaretAtEnd();
    emit clicked();
}

void TSaEdit::keyPressEvent(QKeyEvent* e)
{
    int key = e->key();
    KeyDown(key, e->modifiers());
    if (key == 0) {
        e->accept();
        return;
    }
    // Escape and keys without characters skip KeyPress and go straight to QLineEdit.
    const QString typed = e->key() == Qt::Key_Escape ? QString() : ui::TypedChars(e);
    if (typed.isEmpty()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    bool passedOn = false;
    for (const QChar c : typed) {
        QChar k = c;
        KeyPress(k);
        if (k.isNull())
            continue;
        // Only a single, unchanged character travels on as the original event. A changed one, or
        // one of several, is applied by hand, and control characters other than backspace are
        // dropped there.
        if (typed.size() == 1 && k == c) {
            QLineEdit::keyPressEvent(e);
            passedOn = true;
        } else if (k == QChar(8)) {
            backspace();
        } else if (k.unicode() >= 0x20) {
            insert(QString(k));
        }
    }
    // An event passed on keeps the acceptance that QLineEdit gave it.
    if (!passedOn)
        e->accept();
}

void TSaEdit::keyReleaseEvent(QKeyEvent* e)
{
    int key = e->key();
    // A held key also produces repeated releases; only the real one counts.
    if (!e->isAutoRepeat())
        KeyUp(key, e->modifiers());
    QLineEdit::keyReleaseEvent(e);
}

void TSaEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (!ui::IsFocusChangeOfTheWindow(e->reason()))
        DoEnter();
}

void TSaEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (!ui::IsFocusChangeOfTheWindow(e->reason()))
        emit exited();
}

void TSaEdit::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    // A drag released outside the edit is no click, so its selection survives even in numbers-only
    // mode.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Click();
}

void TSaEdit::mouseDoubleClickEvent(QMouseEvent* e)
{
    QLineEdit::mouseDoubleClickEvent(e);
    emit dblClicked();
}
