#pragma once
// TFhanten1: the small borderless pop-up of the copy and move panels that
// offers a mirror factor pair ("-1,1", "1,1", "-1,-1", "1,-1") or a rotation
// angle ("90", "-90", "180", "0"). A button acts as it is pressed; the last
// choice counts, and the other kind is then none (-100). It closes when the
// mouse leaves it.
//
//     ui::TFhanten1 p(panel);
//     p.PlaceAt(QCursor::pos());
//     p.exec();
//     if (p.keka_x >= -90) ... if (p.keka_kakudo != -100) ...

#include "ui/dialogs/popup_dialog.h"

#include <array>

class QToolButton;

namespace ui {

class TFhanten1 : public LeaveClosingDialog {
    Q_OBJECT
public:
    static constexpr double None = -100;
    static constexpr int PopupWidth = 78;

    explicit TFhanten1(QWidget* owner = nullptr);

    // Left edge a quarter of its width left of the cursor and 14 pixels
    // right, top half its height above the cursor and 10 pixels lower.
    void PlaceAt(QPoint cursor);

    // Button i pressed: 0-3 the factor pairs, 4-7 the angles.
    void Press(int i);
    // MouseLeft(cursor): unless the cursor lies 5 pixels inside every edge,
    // the pop-up closes.

    double keka_x = None, keka_y = None; // the mirror factors chosen
    double keka_kakudo = None;           // the angle chosen
    std::array<QToolButton*, 8> Buttons{};

    // Esc does nothing: only leaving closes the pop-up.
    void reject() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void LeftOutside() override { done(QDialog::Accepted); }
};

} // namespace ui
