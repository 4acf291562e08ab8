#pragma once
// The two offset pop-ups.
//
// TFofset2 "オフセット値入力": the canvas's figure offset pair, opened from a
// panel's "割" button with the right mouse button. It shows the pair handed
// in (keka_x, keka_y); "C" clears it, "←" and "↑" put the dimension value gap
// at the write group's scale to the left or upwards, a right click on the box
// exchanges the two values. OK (or the mouse leaving it) hands back the pair
// last evaluated; "ｷｬﾝｾﾙ" hands back what came in.
//
//     ui::TFofset2 d(panel, canvas);
//     d.PlaceAtCursor(QCursor::pos());
//     d.keka_x = canvas.SunPo.zuzure_x; d.keka_y = canvas.SunPo.zuzure_y;
//     d.exec();
//     canvas.SunPo.zuzure_x = d.keka_x; canvas.SunPo.zuzure_y = d.keka_y;
//
// TFOfset1 "オフセット入力": the tool window that stays open beside the
// drawing while the main window's "ｵﾌｾｯﾄ" button is down. Its pair and its
// direction button make the placement offset that point picks add
// (SunPo.ofs_x, ofs_y); "常駐" applies it to every pick, "Ctrl" only to picks
// made with Ctrl held (the canvas's FOfsetRen). It stays above the main
// window and is closed by the main window; when it goes it stores its place
// relative to the main window.

#include "ui/dialogs/popup_dialog.h"

#include <QStringView>
#include <QWidget>

#include <array>
#include <cstdint>

class QPushButton;
class QToolButton;
class TComboBCalc;
class TcadBox;

namespace ui {

class TFofset2 : public LeaveClosingDialog {
    Q_OBJECT
public:
    TFofset2(QWidget* owner, TcadBox& canvas);

    // Left edge 170 pixels left of the cursor, top 20 pixels above it (the
    // copy panel).
    void PlaceAtCursor(QPoint cursor);
    // Left edge at the panel's left plus half its width less 20, top 74
    // pixels below the panel's top (the other panels).
    void PlaceBesidePanel(const QWidget& panel);

    // The pair handed in shown, committed and evaluated (done when it is
    // shown).
    void FormShow();
    void ClearClick();  // "C"
    void LeftClick();   // "←": (-gap x scale, 0)
    void UpClick();     // "↑": (0, gap x scale)
    void SwapClick();   // a right click on the box
    void Button1Click(); // "OK"
    void Button2Click(); // "ｷｬﾝｾﾙ"
    // MouseLeft(cursor): left of or above the window, or within 5 pixels of
    // its right or bottom edge or beyond, it closes as with "OK".

    double keka_x = 0, keka_y = 0; // the pair handed in and out

    TComboBCalc* ComboBCalc1;
    QPushButton* ClearButton; // "C"
    QPushButton* LeftButton;  // "←"
    QPushButton* UpButton;    // "↑"
    QPushButton* Button1;     // "OK"
    QPushButton* Button2;     // "ｷｬﾝｾﾙ"

    void reject() override { Button2Click(); }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void LeftOutside() override { Button1Click(); }

private:
    void ShowPair(double x, double y);
    TcadBox& canvas_;
};

// The direction buttons of the offset window, in this order.
enum class OffsetDirection : uint8_t {
    Value, Right, Left, Up, Down, UpLeft, DownLeft, DownRight, UpRight,
};
inline constexpr int OffsetDirectionCount = 9;

// (ofs_x, ofs_y) from the pair (B, H) and a direction.
QPointF OffsetOfDirection(double B, double H, OffsetDirection d);

class TFOfset1 : public QWidget {
    Q_OBJECT
public:
    // `ofvLeft`, `ofvTop`: the main window's record of the window's place
    // relative to itself, written when the window goes.
    TFOfset1(QWidget* mainWindow, TcadBox& canvas, int16_t& ofvLeft, int16_t& ofvTop);
    ~TFOfset1() override;

    // Ofset_Houkou: the offset from the box's pair and the direction button
    // down, into ofs_x, ofs_y and the canvas.
    void Ofset_Houkou();
    // "常駐" (true) or "Ctrl" (false) pressed.
    void ModeClick(bool everyPick);
    // A direction button clicked.
    void DirectionClick(OffsetDirection d);
    // A right click on the box: the two values exchanged.
    void SwapClick();
    // A double click on the box: the keypad beside the box.
    void KeypadClick();

    double ofs_x = 0, ofs_y = 0; // the offset last computed

    TComboBCalc* ComboofsetCalc1;
    QToolButton* RenButton;  // "常駐"
    QToolButton* CtrlButton; // "Ctrl"
    std::array<QToolButton*, OffsetDirectionCount> DirectionButtons{}; // by OffsetDirection

protected:
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    OffsetDirection Pressed() const;
    QWidget* main_;
    TcadBox& canvas_;
    int16_t& ofvLeft_;
    int16_t& ofvTop_;
};

} // namespace ui
