#pragma once
// The shared pieces of the command panels' tool strips: the group of tool
// buttons that remembers its tool, the rows of option controls, a button
// that answers every mouse button, and speed buttons that may all be up.

#include "canvas/sbuttontype.h"
#include "model/command_params.h"
#include "model/main_settings_records.h"

#include <QList>
#include <QToolButton>

class QAbstractButton;
class QComboBox;
class QEvent;
class QLabel;
class TComboCalc;
class TcadBox;

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace ui {

// Tool buttons that exclude each other (also across option rows). Pressing
// one, by the user or from code, sets it down, stores its number in the
// panel's remembered-tool cell and runs its handler.
class ToolGroup {
public:
    // `kioku` and `slot`: the remembered-tool cell; no cell when null.
    ToolGroup(RFrameKioku* kioku, int slot) : kioku_(kioku), slot_(slot) {}

    // Tool `number` on `button` (made checkable; a click presses it).
    void Add(int number, QToolButton* button, std::function<void()> handler);
    // The wheel's order (away from the user steps back) and the least turn
    // it reacts to (0: any). Without an order the wheel steps nothing.
    void SetWheelOrder(std::span<const int> order, int threshold = 0);
    // The order Space steps through, round.
    void SetSpaceOrder(std::span<const int> order);

    // Sets the tool down and runs its handler; false for an unknown number.
    bool Press(int number);
    // Sets the tool down without running its handler.
    void SetDown(int number);
    // Presses the remembered tool; an unknown remembered number presses the
    // first tool added.
    void Restore();
    // The wheel: a positive turn the previous tool, a negative the next; at
    // either end the current tool again. False when not taken (no order, a
    // turn below the threshold, or no tool of the order down).
    bool Wheel(int delta);
    // Space: the next tool of the Space order after the one down.
    bool SpaceStep();

    // The tool `order` reaches from the one down, passing over greyed
    // tools: towards its start for a positive turn, towards its end
    // otherwise, round when `round`. At an end without wrapping, or with
    // no other tool enabled, the tool down; -1 when it is not in `order`.
    int NextEnabled(std::span<const int> order, int delta, bool round) const;

    // The tool down; -1 when none.
    int Current() const;
    QToolButton* Button(int number) const;

private:
    struct Tool {
        int number;
        QToolButton* button;
        std::function<void()> handler;
    };
    const Tool* Find(int number) const;

    RFrameKioku* kioku_;
    int slot_;
    std::vector<Tool> tools_;
    std::vector<int> wheel_;
    int threshold_ = 0;
    std::vector<int> space_;
};

// The tops of the rows in the 29-pixel strip, and where controls out of
// view are parked: moved below the strip, not hidden, so that they keep
// their state and can still take the focus.
inline constexpr int RowTop0 = 0;
inline constexpr int RowTop2 = 2;
inline constexpr int RowTop4 = 4;
inline constexpr int RowTop8 = 8;
inline constexpr int ParkedTop = 80;

// The top of a control in the strip: labels at RowTop8, check boxes at
// RowTop4, the others at RowTop2.
int RowTopOf(const QWidget* w);

// One control of a row: its index among the panel's option controls and
// its place in the strip.
struct RowPlace {
    int control;
    int left;
    int top;
};

// Shows the row: its controls move to their places, every other control of
// `controls` is parked (its left kept).
void ShowRow(std::span<QWidget* const> controls, std::span<const RowPlace> row);
void Park(QWidget* w);
bool InStrip(const QWidget* w);

// Shows the controls of `order` one after the other from the left (2
// pixels apart, each at its row top) and parks the other controls of
// `controls`; answers the width the row takes.
int LayRow(std::span<QWidget* const> controls, std::span<const int> order);

// The panel as wide as its strip's controls ask, after rows were shown or
// hidden: none is squeezed.
void FitToStrip(QWidget& panel);

// The keys that give the canvas the focus from a panel's control: PageUp,
// PageDown and the arrows.
bool MovesToCanvas(int key);

// The line-editing panels' filter: every member but slanted lines only,
// text styles 51-60 and the text content pattern.
void SetLineToolFilter(TSyoukyoTyp& f);
// Lines of every pen and line type; no circles, texts or points.
void SetLinesOnlyFilter(TSyoukyoTyp& f);
// Texts of every style; no lines, circles or points.
void SetTextsOnlyFilter(TSyoukyoTyp& f);

// Whether one of the boxes (or its edit) has the keyboard: the mouse
// entering a panel then leaves the focus where the user is typing.
bool AnyBoxHasFocus(const QList<QComboBox*>& boxes);

// The items appended to a box's list.
void SetItems(QComboBox* box, std::initializer_list<const char16_t*> items);

// A label of the strip, as wide as its caption.
QLabel* MakeStripLabel(QWidget* parent, QStringView caption);
// A flat tool button of the strip, as wide as its caption.
QToolButton* MakeStripButton(QWidget* parent, QStringView caption, QStringView hint = {});
// A flat tool button sized to its caption, with a hint "short|long" (see
// PanelHint).
QToolButton* MakeFormButton(QWidget* parent, QStringView caption, QStringView formHint);
// Buttons no wider than their captions need, for a strip with many of them
// that has to fit the window's width.
void FitButtonsToCaptions(std::initializer_list<QAbstractButton*> buttons);
// A calculating value box of the strip: its items, its width and a hint
// "short|long" (see PanelHint).
TComboCalc* MakeValueBox(QWidget* parent, std::initializer_list<const char16_t*> items, int width,
                         QStringView formHint);

// The keys of a panel's drop-down list: Space runs `space`, the paging and
// arrow keys give the canvas the focus through `focusCanvas`. True when
// the key press `e` was taken.
bool ListKeyPress(const QEvent* e, const std::function<void()>& space,
                  const std::function<void()>& focusCanvas);

// A flat tool button with its caption and hint (long hint in the status
// bar as well).
QToolButton* MakeToolButton(QWidget* parent, QStringView caption, QStringView hint);
// The same with the hint in the status bar only, no tool tip.
QToolButton* MakeBarToolButton(QWidget* parent, QStringView caption, QStringView hint);

// A tool button that answers every mouse button: the left button still
// clicks; each press and release also reports its button.
class AnyMouseButton : public QToolButton {
public:
    using QToolButton::QToolButton;
    std::function<void(Qt::MouseButton, QPoint globalPos)> onPress;
    std::function<void(Qt::MouseButton, QPoint globalPos)> onRelease;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A flat AnyMouseButton with its caption (the hint is the caller's).
AnyMouseButton* MakeAnyMouseButton(QWidget* parent, QStringView caption);

// A fraction button of a size row (1/2, 1/3, ...): an AnyMouseButton with
// its caption and hint, sized to its caption.
AnyMouseButton* MakeFractionButton(QWidget* parent, QStringView caption, QStringView hint);

// Speed buttons of one group that may all be up: a click on the button
// down raises it, a click on another sets that one down and the others up.
class AllUpGroup {
public:
    void Add(QToolButton* button);
    // Sets `button` down (null: all up) as a click would leave them.
    void SetDown(QToolButton* button);
    QToolButton* Down() const;

private:
    std::vector<QToolButton*> buttons_;
};

} // namespace ui
