#pragma once
// The colour boxes of the basic-settings dialog and the one colour chooser
// they share. A box shows a colour; a left press opens the chooser on the
// box's colour and the box takes the choice on OK; a right press only tells
// the owner (the paint page swaps a layer's start and end colours with it).
// The chooser belongs to the dialog's window and remembers the colour it
// showed last, so the buttons that colour a whole column open with it.
//
// Tests answer the chooser through SetShowHook instead of the toolkit's
// dialog, so no modal loop runs.

#include "platform/tcolor.h"

#include <QFrame>
#include <QObject>

#include <functional>
#include <span>

namespace ui {

class ColourChooser : public QObject {
    Q_OBJECT
public:
    // Shows the chooser over `owner` starting on `colour`; on OK puts the
    // choice into `colour` and answers true.
    using ShowFunction = std::function<bool(QWidget* owner, TColor& colour)>;

    // The chooser of the window `widget` lies in, made on first use.
    static ColourChooser& Of(QWidget* widget);

    // Replaces how every chooser is shown (empty: the toolkit's colour
    // dialog); answers the function it replaced.
    static ShowFunction SetShowHook(ShowFunction hook);

    // Opens on `start`; on OK the choice goes into `chosen`.
    bool Choose(QWidget* owner, TColor start, TColor& chosen);
    // Opens on the colour it showed last.
    bool ChooseAgain(QWidget* owner, TColor& chosen);

    // What the chooser showed last: the colour it opened on, or the choice
    // taken with OK.
    TColor LastColour() const { return last_; }

private:
    explicit ColourChooser(QObject* parent) : QObject(parent) {}
    bool Show(QWidget* owner, TColor& chosen);

    TColor last_ = 0;
};

class ColourBox : public QFrame {
    Q_OBJECT
public:
    explicit ColourBox(QWidget* parent = nullptr, TColor colour = 0);

    TColor Colour() const { return colour_; }
    void SetColour(TColor colour);

    // What a left press does: the chooser on the box's colour; on OK the
    // box takes the choice and tells colourChosen. False when cancelled.
    bool Pick();

    // Opens the chooser on the colour it showed last and, on OK, gives every
    // box the choice: the buttons that colour a whole column.
    static bool ColourAll(QWidget* owner, std::span<ColourBox* const> boxes);

signals:
    void colourChosen(TColor colour);
    void rightClicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    TColor colour_;
};

} // namespace ui
