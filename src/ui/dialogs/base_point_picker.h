#pragma once
// TFkyubu1: the base-point picker the panels open at the cursor, from their
// base-point box or on a right release on the canvas. Nine buttons stand for
// the nine base points of a box (index = 3 x column + row: 0 top-left, 4 the
// centre, 8 bottom-right) and, when the opener takes an angle, four buttons
// for the angles 90, -90, 180 and 0. Choosing marks a button and the picker
// stays open; it has no border and no OK, and closes when the mouse leaves
// it. The opener reads KitenNo and keka_kakudo (-100: no angle chosen).
//
//     ui::TFkyubu1 p(panel);
//     p.KitenNo = box->currentIndex();
//     p.kaku_hyouzi = true;
//     p.PlaceAt(QCursor::pos());
//     p.exec();

#include "ui/dialogs/popup_dialog.h"

#include <QToolButton>

#include <array>

namespace ui {

inline constexpr double NoAngleChosen = -100;

// A base-point button: a box with a dot at its base point.
class BasePointButton : public QToolButton {
    Q_OBJECT
public:
    BasePointButton(QWidget* parent, int number);
    const int Number; // 0-8

protected:
    void paintEvent(QPaintEvent* e) override;
};

class TFkyubu1 : public LeaveClosingDialog {
    Q_OBJECT
public:
    explicit TFkyubu1(QWidget* owner = nullptr);

    // Left edge a third of its width left of the cursor, top half its
    // height above the cursor and 6 pixels lower.
    void PlaceAt(QPoint cursor);

    // Every button unmarked but that of KitenNo, which is marked and down
    // (none beyond 0-8); the angle buttons hidden without kaku_hyouzi. Done
    // when it is shown.
    void FormActivate();
    // A base-point button clicked or pressed with the right button.
    void Mark(int number);
    // An angle button clicked or pressed: 90, -90, 180 or 0.
    void ChooseAngle(int index);
    // MouseLeft(cursor): unless the cursor lies 2 pixels inside every edge,
    // the picker closes.

    int KitenNo = 0;                    // the base point, in and out
    double keka_kakudo = NoAngleChosen; // the angle chosen
    bool kaku_hyouzi = false;           // the angle buttons are shown

    std::array<BasePointButton*, 9> PointButtons{}; // SpeedButton1..9
    std::array<QToolButton*, 4> AngleButtons{};     // SpeedButton10..13
    static constexpr std::array<double, 4> Angles = {90, -90, 180, 0};

    // Esc does nothing: only leaving closes the picker.
    void reject() override {}

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void LeftOutside() override { done(QDialog::Accepted); }

private:
    QWidget* angleColumn_;
};

} // namespace ui
