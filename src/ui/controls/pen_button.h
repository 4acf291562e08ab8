#pragma once
// TMSpeedButton: a speed button that shows a pen, either as a colour swatch
// (pstyle -1) or as a sample stroke of line type pstyle + 1 (0..8) in the pen
// colour on a background colour; any other pstyle shows only the frame.
// While a mouse button is held on it, or while it is down in its group, the
// picture moves right (and, for a stroke, down) and a "▼" marks it.
//
// Owners change FSencolor and Fpstyle at run time and then call update().

#include "platform/tcolor.h"

#include <QToolButton>

namespace platform {
class GdiCanvas;
}

class TMSpeedButton : public QToolButton {
public:
    explicit TMSpeedButton(QWidget* parent = nullptr);

    bool FMDown = false;   // a mouse button is held on the button
    int Fpstyle = 0;       // -1 swatch, 0..8 line type + 1, else frame only
    TColor FBackcolor = 0; // behind the stroke
    TColor FSencolor = 0;  // swatch or stroke colour
    uint8_t FSenwidth = 2; // stroke width of line types 1..8

    // The grouped "down" state.
    bool Down() const { return isChecked(); }

    // The pen picture over the button face, in the button's pixels.
    void PaintPen(platform::GdiCanvas& canvas) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};
