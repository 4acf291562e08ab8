/*
 * Gives a panel the angle of a line: StartAnglePick sets the canvas picking, and TakePickedAngle
 * later puts the result in the box.
 */
#include "ui/panels/picked_angle.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "ui/controls/combo_calc.h"

namespace ui {

void StartAnglePick(TcadBox& box, Sbuttontype resume)
{
    box.All_Esc(false);
    box.FButonType = resume;
    box.dtcommand_Stock(dtkakudo);
}

void TakePickedAngle(TcadBox& box, TComboCalc& angleBox, bool parallel)
{
    if (!parallel) {
        // A picked 300 becomes 390 and then 30.
        double a = box.SunPo.H_kakudo + 90;
        if (a >= 360)
            a -= 360;
        box.SunPo.H_kakudo = a;
    }
    angleBox.setEditText(FloatToStr(box.SunPo.H_kakudo));
    angleBox.Atai_Set();
}

} // namespace ui
