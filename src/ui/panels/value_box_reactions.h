#pragma once
// The standard reactions of the panels' value boxes. A panel binds each box
// to the field it stands for and to its own Enter and Space actions; the
// rest (copying the value, the keys that give the canvas the focus, the
// right click that negates or swaps, the keypad on a double click, focus on
// entering and after the list closes) is the same for every panel.

#include <QPoint>

#include <functional>

class QComboBox;
class QWidget;
class TComboBCalc;
class TComboCalc;

namespace ui {

class CommandPanel;
class PanelPopups;

struct SingleBoxReactions {
    std::function<void(double)> store; // the box's value into its field
    std::function<void()> enter;       // Enter: the box's commit action
    std::function<void()> space;       // Space: the step to the panel's other tool
    bool keypadKeepsWenter = false;    // the keypad's Enter may scale (angle boxes)
    bool keypadSendsEnter = true;
    std::function<void()> rightClick;  // in place of the negation, when set
    bool focusOnEnter = true;          // the mouse coming onto the box gives it the focus
};

struct PairBoxReactions {
    std::function<void(double x, double y)> store;
    std::function<void()> enter;
    std::function<void()> space;
    bool keypadKeepsWenter = false;
    bool keypadSendsEnter = true;
    // Enter copies the pair into its fields before `enter` runs; a box that
    // compares the new pair with the stored one copies it itself.
    bool enterStores = true;
    // The arrow keys give the canvas the focus instead of copying the pair.
    bool arrowsToCanvas = false;
    std::function<void()> rightClick;  // in place of the swap, when set
};

// Binds the box's events to the reactions; `mainBox` takes the focus back
// when the box's list closes (null: none). Nothing is stored before the
// panel's first layout: until then the box shows its form's text, not the
// kept value, and a mouse passing over the panel as it appears may give it
// the focus, which clicks it.
void BindSingleBox(CommandPanel& panel, TComboCalc& box, SingleBoxReactions r, QWidget* mainBox);
void BindPairBox(CommandPanel& panel, TComboBCalc& box, PairBoxReactions r, QWidget* mainBox);

// The right click: the value negated (a text that is not a number counts
// as 0), shown with "%g", committed, stored and selected.
void NegateBox(TComboCalc& box, const std::function<void(double)>& store);
// The right click on a pair: x,y becomes y,x ("%g,%g"), committed, stored
// and selected.
void SwapPairBox(TComboBCalc& box, const std::function<void(double, double)>& store);

// A value a panel writes into its box itself: shown with "%g" (the value
// taken without touching the history), committed to the history (the
// value follows the text), or a pair committed with "%g,%g".
void ShowValue(TComboCalc* box, double v);
void CommitValue(TComboCalc* box, double v);
void CommitPair(TComboBCalc* box, double x, double y);
// The box's whole text selected, and the focus to the box.
void SelectAndFocus(QComboBox* box);

// A division count typed into `box`: above kMaxDivisions the count becomes
// kMaxDivisions, the box shows it, and the user is told. True when it was
// lowered.
bool CapDivisionCount(double& n, TComboCalc& box);
// A count typed into `box` above `most` (or no number at all) is refused
// where it is typed: the box shows the count `kept` again and the user is
// told `message`. True when refused.
bool RefuseCount(double n, double most, TComboCalc& box, double kept, const QString& message);
// The same for a division count, with the bound and the message of the
// division counts.
bool RefuseDivisionCount(double n, TComboCalc& box, double kept);

// The keypad on a double click: a confirmed text replaces the box's; then,
// confirmed or not, Enter as the box takes it (a single box's Enter release,
// a pair box's Enter press), unscaled unless `keepWenter`.
void KeypadEntry(PanelPopups& popups, TComboCalc& box, QPoint cursor, bool keepWenter,
                 bool sendEnter = true);
void KeypadEntry(PanelPopups& popups, TComboBCalc& box, QPoint cursor, bool keepWenter,
                 bool sendEnter = true);

} // namespace ui
