#pragma once
// TSen_Set2 "色種個別選択": which pen colours (1-10) and line types (1-9), and
// whether only diagonal lines, the range selections and picks of the
// commands take. It shows the canvas's filter set on opening and writes
// those members back on "OK" or when the mouse leaves it; "ｷｬﾝｾﾙ", Esc and
// the close box write nothing.
//
//     ui::TSen_Set2 d(panel, canvas);
//     d.PlaceAt(QCursor::pos());
//     d.exec();   // d.OK tells whether the set was written

#include "ui/dialogs/popup_dialog.h"

#include <QPoint>

#include <array>

class QPushButton;
class QToolButton;
class TMSpeedButton;
class TcadBox;

namespace ui {

class TSen_Set2 : public LeaveClosingDialog {
    Q_OBJECT
public:
    TSen_Set2(QWidget* owner, TcadBox& canvas);

    // Left edge at the cursor's x minus half the dialog's width, top 18
    // pixels below the cursor.
    void PlaceAt(QPoint cursor);

    // Shows the canvas's filter set (done on construction).
    void FormCreate();

    // "全て選択" / "全て解除": every colour and line-type button down / up.
    void SelectAll();
    void ReleaseAll();
    // "線色解除･選択" / "線種解除･選択": all of the group up, then next time
    // all down, and so on.
    void ToggleColours();
    void ToggleTypes();
    // The right mouse button released on a colour or line-type button: that
    // button alone of its group down.
    void OnlyThis(TMSpeedButton* button);
    // "OK": writes the line-type members and "only diagonal lines", then
    // the colour members, and closes.
    void Button3Click();
    // "ｷｬﾝｾﾙ": closes without writing.
    void Button4Click();
    // MouseLeft(cursor): outside the window less 5 pixels at the right and
    // bottom, it does what "OK" does.

    void reject() override;

    // The colour buttons of pens 1-10 (MSpeedButton1..6, 16..19) and the
    // line-type buttons of types 1-9 (MSpeedButton7..15).
    std::array<TMSpeedButton*, 10> ColourButtons{};
    std::array<TMSpeedButton*, 9> TypeButtons{};
    QToolButton* SpeedButton1; // "ナナメ線のみ選択"
    QPushButton* Button1;      // "全て選択"
    QPushButton* Button2;      // "全て解除"
    QPushButton* Button3;      // "OK"
    QPushButton* Button4;      // "ｷｬﾝｾﾙ"
    QPushButton* Button5;      // "線色解除･選択"
    QPushButton* Button6;      // "線種解除･選択"

    bool bhan1 = true; // the next "線色解除･選択" releases (true) or presses all
    bool bhan2 = true; // the same for "線種解除･選択"
    bool OK = false;   // closed by "OK" or by leaving

protected:
    void LeftOutside() override { Button3Click(); }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Write();
    TcadBox& canvas_;
};

} // namespace ui
