#pragma once
// TSaEdit: the single-value edit of the settings dialogs. Beside the plain
// edit it offers a text alignment, a numbers-only mode (digits, with a
// leading minus and one decimal point when allowed, and limits on the digits
// before and after the point), and Enter moving the focus to the next
// control. It neither evaluates nor keeps a history: the owner reads text().
//
// In numbers-only mode the caret stays at the end while typing, and only
// typed characters are filtered: a text the owner sets is taken as it is.
// Ctrl+A selects the whole text as the A goes down; in numbers-only mode
// Ctrl+C and Ctrl+X copy and cut as the C or X comes up with Ctrl held.
// Notifications: keyDown, keyPress, keyUp (the owner may change or discard
// the key), entered, exited, changed (every change of the text), clicked,
// dblClicked.

#include <QChar>
#include <QLineEdit>

class TSaEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

    explicit TSaEdit(QWidget* parent = nullptr);

    TAlignment Alignment() const { return FAlignment; }
    void setAlignment(TAlignment value);
    using QLineEdit::setAlignment;
    bool EnterFocusMove() const { return FEnterFocusMove; }
    void setEnterFocusMove(bool value) { FEnterFocusMove = value; }
    bool NumberOnly() const { return FNumberOnly; }
    void setNumberOnly(bool value) { FNumberOnly = value; }
    bool DotEnabled() const { return FDotEnabled; }
    void setDotEnabled(bool value) { FDotEnabled = value; }
    bool MinusEnabled() const { return FMinusEnabled; }
    void setMinusEnabled(bool value) { FMinusEnabled = value; }
    bool LimitEnabled() const { return FLimitEnabled; }
    void setLimitEnabled(bool value) { FLimitEnabled = value; }
    int LimitInteger() const { return FLimitInteger; }
    void setLimitInteger(int value); // a negative value is ignored
    int LimitDecimal() const { return FLimitDecimal; }
    void setLimitDecimal(int value); // a negative value is ignored

    // The whole text is selected when the edit is entered.
    bool AutoSelect = true;

    // The steps of a key, an entering and a click: the edit's own work, then
    // the notification. KeyDown and KeyPress may set the key to 0 (the null
    // character): the key is then discarded.
    virtual void KeyDown(int& key, Qt::KeyboardModifiers shift);
    virtual void KeyPress(QChar& key);
    virtual void KeyUp(int& key, Qt::KeyboardModifiers shift);
    virtual void DoEnter();
    virtual void Click();

signals:
    void keyDown(int& key, Qt::KeyboardModifiers shift);
    void keyPress(QChar& key);
    void keyUp(int& key, Qt::KeyboardModifiers shift);
    void entered();
    void exited();
    void changed();
    void clicked();
    void dblClicked();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void NumberKeyPress(QChar& key);
    void PutCaretAtEnd();

    TAlignment FAlignment = TAlignment::taLeftJustify;
    bool FEnterFocusMove = false;
    bool FNumberOnly = false;
    bool FDotEnabled = false;
    bool FMinusEnabled = false;
    bool FLimitEnabled = false;
    int FLimitInteger = 9;
    int FLimitDecimal = 3;
};
