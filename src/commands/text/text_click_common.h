#pragma once
// What the one-click text commands share: the button of a press, the move
// that offers the drag menu or shows the prompt, and the draw list renewed
// after a change.

#include "canvas/sbuttontype.h"
#include "canvas/tcadbox.h"

#include <QString>

// The left or right button alone, with Shift or with Ctrl, as L, SL, CL,
// R, SR, CR; any other press leaves the recorded button as it was.
inline void TakeTextClickButton(_M_button& button, ShiftState Shift)
{
    switch (Shift.bits) {
    case ssLeft: button = _M_button::L; break;
    case ssRight: button = _M_button::R; break;
    case ssLeft | ssShift: button = _M_button::SL; break;
    case ssRight | ssShift: button = _M_button::SR; break;
    case ssLeft | ssCtrl: button = _M_button::CL; break;
    case ssRight | ssCtrl: button = _M_button::CR; break;
    default: break;
    }
}

// The left or right button alone, with Shift or with Ctrl, as L or R; any
// other press leaves the recorded button as it was. False for such a press.
inline bool TakeLeftOrRightButton(_M_button& button, ShiftState Shift)
{
    switch (Shift.bits) {
    case ssLeft:
    case ssLeft | ssShift:
    case ssLeft | ssCtrl: button = _M_button::L; return true;
    case ssRight:
    case ssRight | ssShift:
    case ssRight | ssCtrl: button = _M_button::R; return true;
    default: return false;
    }
}

// A move: the drag menu takes it (the press is forgotten), or the status
// line shows the command's prompt.
inline void TextClickMove(TcadBox& b, ShiftState Shift, Sbuttontype mode, double X, double Y,
                          const QString& prompt)
{
    if (b.DragMenu_Check(Shift, mode, X, Y)) {
        b.S_button = _M_button::none;
        b.FMhan1 = 0;
        return;
    }
    b.Msg(prompt);
}

// A deletion moved the last figure into the freed place, and added texts
// have no entry yet: the next click may come before the next redraw.
inline void RecullAfterTextEdit(TcadBox& b)
{
    b.MyDraw1->sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
}
