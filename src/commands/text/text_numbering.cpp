/*
 * Steps or shortens the string of a placed text by a click. Down stores the button and the point,
 * and Up works from those, so the place of release plays no part. Mozi_Nanbering then finds the
 * text, lets TMoziSetuDanobj build the new string and, when it differs, swaps the record for a new
 * one inside a single operation.
 */
#include "commands/text/text_numbering.h"

#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/text_appenders.h"
#include "commands/text/character_position.h"
#include "commands/text/text_click_common.h"
#include "commands/text/text_pick_band.h"
#include "kernel/geometry/points.h"

#include <cmath>
#include <optional>

namespace {

// Marks the band of the replaced text for repainting: its base line
// lengthened by half a height, widened below by a little over half a height.
void RepaintNumberedText(TcadBox& b, const Rdata& r, double h)
{
    const double L = std::hypot(r.mx2 - r.mx1, r.my2 - r.my1);
    const double a = std::atan2(r.my2 - r.my1, r.mx2 - r.mx1);
    const double c = std::cos(a), s = std::sin(a);
    auto at = [&](double u, double v) {
        return Tpointdbl{r.mx1 + u * c - v * s, r.my1 + u * s + v * c};
    };
    // In the text's own axes, with h = 3.6 and L = 10, the line runs from (0, -2) to (11.8, -2).
    const Tpointdbl p1 = at(0, -h / 1.8);
    const Tpointdbl p2 = at(L + h / 2, -h / 1.8);
    b.MoziHani_Saisakuga(p1.x, p1.y, p2.x, p2.y, 1.8 * h, r.y_t, canvas::TextSlantOf(b, r));
}

} // namespace

void nanbering_Down(TcadBox& b, ShiftState Shift, double X, double Y)
{
    TakeTextClickButton(b.S_button, Shift);
    b.Dstart = b.Dold = {X, Y};
    b.FMhan1 = 0;
}

void nanbering_Move(TcadBox& b, ShiftState Shift, double X, double Y)
{
    TextClickMove(b, Shift, dtnanbering, X, Y,
                  QStringLiteral("文字をナンバリングする [左クリック（増加）：右クリック（減少）]"));
}

void nanbering_Up(TcadBox& b, ShiftState, double, double)
{
    if (b.S_button == _M_button::none) {
        b.FMhan1 = 0;
        return;
    }
    if (b.FB_Switch != _Bswitch::_off)
        return;
    b.FMhan1 = 0;
    const double x = b.Dstart.x, y = b.Dstart.y;
    switch (b.S_button) {
    case _M_button::R:
        // The result tells whether a text was hit, not whether it changed, so a text that cannot
        // be stepped leaves FMhan1 at 0.
        if (!Mozi_Nanbering(b, 1, x, y))
            b.FMhan1 = 2;
        break;
    case _M_button::L: Mozi_Nanbering(b, 2, x, y); break;
    case _M_button::SL:
    case _M_button::SR: Mozi_Nanbering(b, 3, x, y); break;
    default: return;
    }
    b.FB_Switch = _Bswitch::_off;
}

bool Mozi_Nanbering(TcadBox& b, uint8_t typ, double X, double Y)
{
    Tdrawinp& store = *b.MyDraw1;
    const int32_t index = TextUnderPoint(b, X, Y, TextBand::Character, false);
    if (index < 0)
        return false;
    // A copy, because the stored record is deleted below while its attributes are still needed for
    // the new text and the repaint.
    const Rdata r = store.Fdata[static_cast<size_t>(index)];
    const QString old = r.s >= 0 && r.s < store.FStrList.size() ? store.FStrList[r.s] : QString();
    const double h = TextBandHeight(b, r, TextBand::Character);
    const TMoziSetuDanobj step(r, old, b.FMyMoziRetu, X, Y, 0, 0, r.y_t, typ);
    // Nothing under the point, a removal that leaves nothing, or a part that
    // forms no series: the drawing and its journal stay as they were.
    if (step.HenStr1().isEmpty() || step.HenStr1() == old)
        return true;
    // Begun only once a change is certain; delete and add share this operation and are undone
    // together.
    store.BeginOperation();
    store.data_del(index);
    MoziData_Add4(b, r, step.HenStr1(), std::nullopt);
    RepaintNumberedText(b, r, h);
    RecullAfterTextEdit(b);
    return true;
}
