#pragma once
// The plumbing the calculating value boxes share. Each box is an editable
// combo box whose drop-down list is its value history (newest first). Key,
// focus and list events arrive here in one fixed order and are handed to
// overridable steps, each of which does the box's own work and then raises
// the matching notification to the owner:
//
//   key press    KeyDown (keyDown), then for a typed character KeyPress
//                (keyPress) and, when a character is left, the edit's own
//                handling; Ctrl+A selects the whole text instead
//   key release  KeyUp (keyUp)
//   focus in     DoEnter (entered)
//   typing       Change (changed)
//   list pick    the item's text goes into the box, then Click (clicked),
//                then Select (selected)
//   list closed  CloseUp (closedUp)
//
// A step returns false when it abandoned its work (an expression the box
// could not evaluate, after its message): the notification and the steps
// that would follow are then left out. Key codes are Qt::Key values; a step
// or an owner that sets the key to 0 (a character to the null character)
// discards it. Owners connect to the key signals directly, since they may
// change the key.
//
// What the user typed is the value the owner acts on, whenever the user can
// act: a text typed and not yet taken (by Enter, a pick, entering the box)
// is taken as a click in the box takes it (Click: evaluated, shown, told to
// the owner) when the box loses the focus, and before a mouse button goes
// down anywhere else in the box's window (the canvas, a tool button, a
// dialog's OK). A text the box cannot evaluate stays in the box with the
// value before it: it is refused with the box's message when the box is
// left (once for a text; the owner is not told the box was left), before a
// press on a control marked as acting on the values (MarkUsesBoxValues:
// the press does nothing and the box takes the focus back for the
// correction), and when a dialog is confirmed (TakeTypedTexts).

#include "kernel/expr/value_box_expr.h"

#include <QChar>
#include <QComboBox>
#include <QLineEdit>

class QKeyEvent;

namespace ui {

class CalcComboBase;

// The edit part of a value box: leaves its keys to the box and tells it of
// focus changes and double clicks.
class CalcLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CalcLineEdit(CalcComboBase* box);

    // The edit's own handling of a key, as the platform would do it.
    void platformKeyPress(QKeyEvent* e) { QLineEdit::keyPressEvent(e); }
    void platformKeyRelease(QKeyEvent* e) { QLineEdit::keyReleaseEvent(e); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    CalcComboBase* box_;
};

class CalcComboBase : public QComboBox {
    Q_OBJECT
public:
    // The most entries the history keeps.
    static constexpr int kHistoryLimit = 15;
    // The longest text a box takes once it has been entered.
    static constexpr int kMaxTextLength = kernel::kBoxTextMaxLength;

    explicit CalcComboBase(QWidget* parent = nullptr);

    QString Text() const { return currentText(); }

    // Whether the text shown was typed by the user and not yet taken.
    bool HasUntakenText() const;
    // An emptied box is not a value. Set by an owner that reads the box's
    // text when its dialog is confirmed: an empty text stays as it is,
    // Enter, leaving the box and the takings before a press or at OK
    // neither evaluate it nor turn it into 0 or 1 (the value before it
    // stays, the owner is told nothing), and the owner refuses it at OK
    // with its own message.
    void SetEmptyLeftToOwner(bool on) { emptyLeftToOwner_ = on; }
    // The user emptied the box and nothing filled it since.
    bool Emptied() const { return HasUntakenText() && Text().isEmpty(); }
    // Whether the text shown can be taken without a refusal.
    virtual bool TypedTextReadable() const = 0;
    // Takes the text typed and not yet taken, as described above; true when
    // there was none or it was taken, false when it was refused (after the
    // message). Whatever the owner does on hearing of the value, the focus
    // stays where it was.
    bool TakeTypedText();
    // A refused text is left for the box's correction: the box takes the
    // focus back, as after a message box closed over it (it is not entered
    // again), with the whole text selected.
    void TakeBackTheFocus();

    // The steps, in the order of the table above. The base versions raise
    // the notification and return true.
    virtual bool KeyDown(int& key, Qt::KeyboardModifiers shift);
    virtual bool KeyPress(QChar& key);
    virtual bool KeyUp(int& key, Qt::KeyboardModifiers shift);
    virtual bool DoEnter();
    virtual bool Change();
    virtual bool Click();
    virtual bool Select();
    virtual void CloseUp();

    // Event routing (used by the edit part).
    void processKeyPress(QKeyEvent* e);
    void processKeyRelease(QKeyEvent* e);
    void processFocusIn(Qt::FocusReason reason);
    void processFocusOut(Qt::FocusReason reason);
    void processDoubleClick() { emit dblClicked(); }

    void hidePopup() override;

signals:
    void keyDown(int& key, Qt::KeyboardModifiers shift);
    void keyPress(QChar& key);
    void keyUp(int& key, Qt::KeyboardModifiers shift);
    void entered();
    void exited();
    void changed();
    void clicked();
    void selected();
    void closedUp();
    void dblClicked();
    void mouseEntered();
    void mouseLeft();

protected:
    // The history commit: every entry equal to t goes (last to first), t is
    // put at the top, the list is cut to kHistoryLimit entries and the text
    // is set to t again (a whole selection of it stays selected).
    void CommitHistory(const QString& t);
    // The picked item is copied to the top, becomes the current item, and
    // its old copy is removed.
    void MovePickedToTop(int index);
    // The single-value boxes' pick: the item to the top, its number into
    // `anser`, then the notification.
    bool SelectPickedValue(double& anser);
    // A repeated Enter's value: times 1000 after an odd count of Enters, a
    // thousandth after an even count above 1, as it is after none; 0 stays 0.
    static double EnterRescale(double v, int enterKai);
    // The text shown, replaced; the whole text selected.
    void ShowSelected(const QString& text);
    // The key filter of the boxes: Backspace, the digits and the given signs
    // pass, every other character becomes the null character.
    static void FilterKey(QChar& key, QStringView signs);
    // A text the change notification of the single-value boxes passes on:
    // not empty and without any of the excluded characters.
    static bool IsPlainNumberText(const QString& text, QStringView excluded);
    // Tells the user why an expression was refused; returns false so that
    // callers can `return ShowCalcError(r);`.
    bool ShowCalcError(const kernel::BoxCalcResult& r);

    // The box holds an empty text it leaves to its owner (above): no step
    // evaluates it.
    bool LeavesEmpty() const { return emptyLeftToOwner_ && Text().isEmpty(); }

    // Whether the four arrow keys are the box's own (a press neither moves
    // the caret nor steps through the list).
    virtual bool OwnsArrowKeys() const { return false; }

    // The taking of a typed text: by default the box's click.
    virtual bool TakeTyped() { return Click(); }
    // A text of a sign, digits and at most one point (".5", "-300", "72.5"),
    // and its number: what counts as typed in a single-value box while the
    // user is still typing.
    static bool PlainDecimalValue(const QString& text, double& v);

    CalcLineEdit* edit() const { return edit_; }

    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void onActivated(int index);
    void onTextEdited();
    void applyChar(QChar key);
    // The text is taken (or the owner's): nothing typed is waiting.
    void Taken();
    // After the box was left with a text it cannot take: the refusal.
    void RefuseLeftText();

    CalcLineEdit* edit_;
    // What the user typed last and the box has not taken yet.
    bool edited_ = false;
    QString editedText_;
    // The typed text last refused as the box was left.
    QString refusedText_;
    bool emptyLeftToOwner_ = false;
    // An Enter press reached the box and its release has not yet.
    bool enterPressSeen_ = false;
    // The edit is losing the focus: what the list does meanwhile is no pick.
    bool leavingEdit_ = false;

    friend class CalcLineEdit;
};

// The single-value boxes: one value, Anser, committed with the text on the
// Enter release; a repeated Enter may switch it by 1000 and back.
class SingleValueCalcBox : public CalcComboBase {
    Q_OBJECT
public:
    explicit SingleValueCalcBox(QWidget* parent = nullptr) : CalcComboBase(parent) {}

    QString buf;      // the text last evaluated
    int posi = 1;     // where its reading stopped (1-based)
    int EnterKai = 0; // Enter releases in a row while FWenter is set
    bool FWenter = false;
    double Anser = 0; // the box's value

    // Commits the text shown: into the history and, read as a number, into
    // Anser.
    void Atai_Set();

    // Enter evaluates and commits; any other key starts the Enter count
    // again.
    bool KeyUp(int& key, Qt::KeyboardModifiers shift) override;
    bool Select() override { return SelectPickedValue(Anser); }

protected:
    virtual kernel::BoxCalcResult Evaluate(const QString& text) const = 0;
    virtual bool EnterCommit() = 0;
    bool TypedTextReadable() const override { return Evaluate(Text()).ok(); }

    // Evaluates, keeping the text and the stop position in buf and posi.
    kernel::BoxCalcResult Calc_Siki(const QString& text);
    // The value after the repeated-Enter rule, this Enter counted.
    double CountEnter(double v);
};

// True for Return and the keypad's Enter.
bool IsEnterKey(int key);

// The boxes within `scope` (a dialog) take what was typed into them and
// not yet taken, as the dialog is confirmed; false, after the box's message
// and with the focus back on that box, when one of them cannot take its
// text, and then none is taken.
bool TakeTypedTexts(QWidget& scope);

// Marks a control (with everything in it) whose mouse presses act on the
// values of the boxes of its window: the canvas, a command panel. A press
// there waits until a text a box refused is corrected.
void MarkUsesBoxValues(QWidget* w);

// The whole text selected with its start in view, where a value's leading
// digits are: a value longer than the box reads from its beginning.
void SelectWithStartInView(QLineEdit* edit);

// Ctrl+A (Shift may be held; Alt and Meta not): a box that edits text
// selects the whole of it as the A goes down.
bool IsSelectAllKey(int key, Qt::KeyboardModifiers shift);

// A control the user types text into: a line edit, an editable list, a text
// editor or a spin box, none of them read-only.
bool EditsText(const QWidget* w);

// The characters a key press types, control characters included as the
// platform reports them (Backspace 8, Enter 13, Ctrl+C 3 ...), also where
// the windowing system left the text out.
QString TypedChars(const QKeyEvent* e);

// A focus change caused by a dialog or a pop-up opening over the control and
// closing again: the control stays the window's active control, so it is not
// entered or left.
bool IsFocusChangeOfTheWindow(Qt::FocusReason reason);

} // namespace ui
