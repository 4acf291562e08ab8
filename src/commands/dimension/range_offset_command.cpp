#include "commands/dimension/range_offset_command.h"

#include "canvas/canvas_host.h"
#include "canvas/notifications.h"
#include "canvas/selection/selection.h"
#include "canvas/tcadbox.h"
#include "commands/dimension/chain_dimension_commands.h"
#include "commands/dimension/chain_dimension_object.h"

#include <optional>
#include <vector>

namespace {

// The taken figures drawn in their own colour and line type, which ends
// their selection highlight; arcs too small to see are left alone.
void DrawUnmarked(TcadBox& box, const std::vector<Rdata>& figures, platform::GdiCanvas* gdi,
                  platform::Direct2DCanvas* d2)
{
    for (const Rdata& f : figures) {
        const TColor own = box.Pen_color[f.col];
        if (f.ztyp == DrSen)
            canvas::DrawLineInLook(box, f, gdi, d2, own);
        else if (f.r * box.Fbairitu >= 0.4)
            canvas::DrawArcInLook(box, f, gdi, d2, own);
    }
}

// The candidates of the offsets worked out, unless kept, before the step
// that shows them, with Esc heard on the way. Esc
// held ends the command as the key does (false: nothing is left to show).
bool CandidatesReady(TcadBox& box, TRenSunpoSenobj& obj)
{
    const double scale = rensunpo::ChainScale(box);
    if (obj.kazu <= 0 || obj.FukusenKouhoKept(scale))
        return true;
    bool made = false;
    {
        made = obj.FukusenKouhoMake(scale, [&box] { return box.EscHeld(); });
    }
    if (!made)
        box.All_Esc(false);
    return made;
}

} // namespace

void FukusenHaniKakutei(TcadBox& box)
{
    if (box.MyRenSunpoSen) {
        // Offsets never stored must not stay on the screen.
        RenSunpo_Esc(box);
        box.MyRenSunpoSen.reset();
        return;
    }
    TRenSunpoSenobj& obj = NewRenSunpoSen(box);
    Tdrawinp& store = *box.MyDraw1;
    // The operation before stays undoable until an offset is stored.
    store.BeginOperation();
    if (store.Fdata.Count() == 0)
        return;
    std::vector<Rdata> taken;
    for (int32_t i = store.Fhihyo_count; i < store.Fdata.Count(); ++i) {
        Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (f.glp > 15 || f.lay > 15 || !store.editable(f.glp, f.lay) || f.flg != 1 ||
            (f.ztyp != DrSen && f.ztyp != Dren))
            continue;
        f.flg = 0;
        obj.FukusenHaniAdd(0, 0, f);
        taken.push_back(f);
    }
    if (box.FDi2D_han) {
        box.FCanvas.Pen.Mode = platform::pmCopy;
        box.Direct2DPass(
            [&](platform::Direct2DCanvas& d2) { DrawUnmarked(box, taken, nullptr, &d2); });
    } else {
        DrawUnmarked(box, taken, &box.FCanvas, nullptr);
    }
    box.FB_Switch = _Bswitch::on1;
}

// The press and the band are those of the diameter's position step: a free
// point with the left button, a snapped one with the right, and the same two
// prompts.
void FukusenHaniSen_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    RenSunpoKei_Down(box, Shift, X, Y);
}

void FukusenHaniSen_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    TRenSunpoSenobj* obj = RenSunpoSenOf(box);
    if (obj && box.FB_Switch == _Bswitch::on1 && rensunpo::BandFollows(Shift) &&
        !CandidatesReady(box, *obj))
        return;
    RenSunpoKei_Move(box, Shift, X, Y);
}

void FukusenHaniSen_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    if (box.FB_Switch == _Bswitch::_off) {
        box.FB_Switch = _Bswitch::on1;
        return;
    }
    TRenSunpoSenobj* obj = RenSunpoSenOf(box);
    if (box.FB_Switch != _Bswitch::on1 || !obj || !CandidatesReady(box, *obj))
        return;
    rensunpo::DrawChainAtKold(box, *obj);
    // The click is recorded as the chain's other commands record one; the
    // commit drops it again, so it never reaches the drawing.
    const std::optional<ChainPick> hit = RenSunpo_ZukeiHit(box, box.DNstart.x, box.DNstart.y);
    Rdata clicked;
    if (hit) {
        clicked = hit->record;
    } else {
        clicked.ztyp = DrTen;
        clicked.tx1 = box.Kold.x;
        clicked.ty1 = box.Kold.y;
    }
    obj->Add(obj->Last_point.x, obj->Last_point.y, box.S_button == _M_button::L, hit.has_value(),
             clicked);
    box.P_Switch = false;
    box.MM_Switch = false;
    box.Dold = obj->Last_point;
    FukusenHani_Zikou(box, true);
    box.PostNotification(canvas_notice::MirrorOrChainDone);
}

void FukusenHani_Zikou(TcadBox& box, bool _Tan_ren)
{
    TRenSunpoSenobj* obj = box.FButonType == dtFukusenHaniSen ? RenSunpoSenOf(box) : nullptr;
    if (!obj)
        return;
    // The preview's XOR pen over the offsets drawn in the plain selection
    // colour gives the background back.
    RenSunpo_Redraw(box);
    rensunpo::StoreChain(box, *obj, _Tan_ren);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.FB_Switch = _Bswitch::_off;
    box.P_Switch = false;
    box.MyRenSunpoSen.reset();
    if (box.FRing_han == 1)
        box.Ringold = {-50000, -50000};
}
