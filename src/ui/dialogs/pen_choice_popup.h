#pragma once
// TS_Erabu "線色線種選択": the write pen (1-10) and the write line type (1-9)
// of the canvas, chosen at the mouse. Clicks or the mouse wheel (over the
// left half the colours, over the right half the line types) choose; the
// pop-up has no border and no buttons of its own, and when the mouse leaves
// it the choice goes to the canvas and to the main window's write-pen
// button, and it closes.
//
//     ui::TS_Erabu d(owner, canvas, writePenButton);
//     d.PlaceCentredOn(QCursor::pos());
//     d.irocopy(canvas.Pen_color, canvas.FPencol - 1, canvas.FPentyp - 1);
//     d.exec();
//     writePenButton->update();

#include "platform/tcolor.h"
#include "ui/dialogs/popup_dialog.h"

#include <array>
#include <cstdint>

class TMSpeedButton;
class TcadBox;

namespace ui {

class TS_Erabu : public LeaveClosingDialog {
    Q_OBJECT
public:
    // `writePen`: the main window's write-pen button, which takes the choice
    // (null: none).
    TS_Erabu(QWidget* owner, TcadBox& canvas, TMSpeedButton* writePen);

    // Centred on the cursor.
    void PlaceCentredOn(QPoint cursor);

    // The canvas's pen colours (pens 0-256) shifted by one, so that entry i
    // is pen i + 1, and the pen and line type to start from (pen - 1 and
    // type - 1, as bytes).
    template <size_t N>
    void irocopy(const std::array<TColor, N>& ccol, uint8_t PcolNo, uint8_t PStylNo)
    {
        irocopy(ccol.data(), static_cast<int>(N), PcolNo, PStylNo);
    }
    void irocopy(const TColor* ccol, int count, uint8_t PcolNo, uint8_t PStylNo);

    // The colours on the buttons and the chosen buttons down (done when it
    // is shown); a pen or line type beyond the buttons puts none down.
    void FormActivate();
    // A colour button (Tag 0-9) or a line-type button (Tag 0-8) clicked.
    void ColourClick(int tag);
    void TypeClick(int tag);
    // A wheel step with the cursor at `globalCursor`: over the left half the
    // colours, else the line types; a positive delta moves to the button
    // before the one down, any other to the one after it; at either end the
    // button stays. Nothing when no button of the list is down.
    void WheelStep(QPoint globalCursor, int delta);
    // The choice into the canvas and the write-pen button (which is not
    // repainted: the opener does that).
    void Apply();
    // MouseLeft(cursor): unless the cursor lies 10 pixels inside the left
    // and right edges, 5 inside the top and 10 inside the bottom, the choice
    // is applied and the pop-up closes.

    std::array<TColor, 257> Pen_color{}; // entry i: pen i + 1
    int FPcolNo = 0;  // chosen pen - 1
    int FPStylNo = 0; // chosen line type - 1
    // MSpeedButton1..6, 16..19 (Tag 0-9) and MSpeedButton7..15 (Tag 0-8).
    std::array<TMSpeedButton*, 10> ColourButtons{};
    std::array<TMSpeedButton*, 9> TypeButtons{};

    // Esc does nothing: only leaving closes the pop-up.
    void reject() override {}

protected:
    void showEvent(QShowEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void LeftOutside() override;

private:
    TcadBox& canvas_;
    TMSpeedButton* writePen_;
};

} // namespace ui
