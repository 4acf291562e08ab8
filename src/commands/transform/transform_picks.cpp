/*
 * Turns mouse presses and releases into the points and figures of an external transformation. Down
 * reads the point and stores it, and Up accepts it, either as a single pick or as the next point
 * of a chain. FGkasen chooses between the two ways in each step, while FB_Switch tells how far a
 * chain has come. S_button left at none by Down makes Up do nothing.
 */
#include "commands/transform/transform_picks.h"

#include "canvas/notifications.h"
#include "canvas/selection/selection.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/curves/free_curve_builder.h"
#include "commands/curves/pending_outline.h"
#include "commands/draw/point_input.h"
#include "commands/points/point_placing.h"
#include "model/tdrawinp.h"
#include "snap/aperture_pick.h"

#include <QString>

namespace {

// The input kinds of FGkasen.
constexpr uint8_t kPoint = 0;
constexpr uint8_t kOnLine = 2;
constexpr uint8_t kOnCircle = 3;
constexpr uint8_t kText = 4;

// Every kind but the single picks continues a chain.
bool Chained(uint8_t kind) { return kind == 1 || kind > kText; }

bool PickModes(Sbuttontype mode) { return mode == dttenGaibu || mode == dttenGaibuopt; }

// The highlight of a picked line or circle.
constexpr TColor kPickedColour = 0x4080FF;

// The line (kind 2) or circle, arc or ellipse (kind 3) nearest the click
// among the figures drawn on shown layers; a nearer figure of the other
// kind makes the pick fail.
std::optional<snap::PickedFigure> PickFigureOfKind(TcadBox& box, uint8_t kind)
{
    snap::PickRules rules;
    rules.lines = true;
    rules.circles = true;
    rules.layers = snap::PickLayers::Shown;
    // The reach is divided by the magnification, so it covers the same distance on the screen at
    // each zoom: 2 at a magnification of 2, 0.5 at 8.
    const double a = 4.0 / box.Fbairitu;
    auto hit = snap::PickFigure(*box.MyDraw1, box.Dstart.x, box.Dstart.y, a, rules);
    if (!hit || hit->copy.ztyp != (kind == kOnLine ? DrSen : Dren))
        return std::nullopt;
    return hit;
}

// A circle whose radius comes out below 0.4 after magnification gets no highlight, yet its pick
// still counts.
void ShowTransformPicked(TcadBox& box, const Rdata& f)
{
    if (f.ztyp == DrSen)
        canvas::DrawLineInLook(box, f, &box.FCanvas, nullptr, kPickedColour);
    else if (f.r * box.Fbairitu >= 0.4)
        canvas::DrawArcInLook(box, f, &box.FCanvas, nullptr, kPickedColour);
}

void SinglePickUp(TcadBox& box, uint8_t kind)
{
    // Down sets S_Switch for a single pick and an accepted pick clears it, so one press cannot be
    // accepted twice.
    if (!box.S_Switch)
        return;
    switch (kind) {
    case kPoint: break;
    case kText:
        box.services.prompt().Gamen_Msg(box, QStringLiteral(u"文字はまだ未対応"), false);
        return;
    default: {
        const auto hit = PickFigureOfKind(box, kind);
        if (!hit) {
            box.services.prompt().Gamen_Msg(
                box, kind == kOnLine ? QStringLiteral(u"線無") : QStringLiteral(u"円無"), false);
            return;
        }
        // The figure as it is stored (the picker's copy may be cut to the view).
        const Rdata& f = box.MyDraw1->Fdata[static_cast<size_t>(hit->index)];
        // The figure must be in the copy data before PointPlaced is posted, as the notice stands
        // for a finished pick.
        box.MyDraw1->Copydata_add(f, 200);
        ShowTransformPicked(box, f);
        break;
    }
    }
    box.PostNotification(canvas_notice::PointPlaced);
    box.S_Switch = false;
}

void ChainPickUp(TcadBox& box)
{
    // With a button still in M_button the release adds no point. P_Switch set here also makes
    // tenGaibu_esc leave out the segment to Sold.
    if (box.M_button != _M_button::none) {
        box.P_Switch = true;
        return;
    }
    TSupuLineobj* chain = SupuLine(box);
    if (!chain)
        return;
    // Each state adds the field that Down filled in the same state. For clicks A, B and C: A
    // clears the old chain and enters from Dstart, B from Kold, C and later ones from Dold.
    // Changing the state in Down instead would break this pairing.
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        chain->Cls();
        chain->Add(box.Dstart.x, box.Dstart.y);
        box.FB_Switch = _Bswitch::on1;
        break;
    case _Bswitch::on1:
        box.FB_Switch = _Bswitch::on2;
        OutlineAddPoint(box, *chain, box.Kold);
        break;
    case _Bswitch::on2: OutlineAddPoint(box, *chain, box.Dold); break;
    default: return;
    }
    box.PostNotification(canvas_notice::PointPlaced);
}

} // namespace

void tenGaibu_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    CurveButton(box, Shift);
    const bool chained = Chained(box.FGkasen);
    const Tpointdbl o = box.PlacementOffset();
    Tpointdbl p{};
    if (box.S_button == _M_button::L) {
        p = {X + o.x, Y + o.y};
    } else if (box.S_button == _M_button::R) {
        // Copies are passed because ReadPoint hands the point it found back through them; the
        // placement offset is added afterwards.
        double x = X, y = Y;
        if (!ReadPoint(box, x, y)) {
            box.S_button = _M_button::none;
            return;
        }
        p = {x + o.x, y + o.y};
        // A chain marks the point read, a single pick the point it takes.
        if (chained)
            box.HitTen_Mark(x, y, 0);
        else
            box.HitTen_Mark(p.x, p.y, 0);
    } else {
        return;
    }
    // Stored at the press, before a figure is looked for. For kinds 2 and 3 it therefore holds the
    // point clicked or read, and SinglePickUp does not move it onto the figure.
    box.SunPo.Enc_za = p;
    if (!chained) {
        box.Dstart = p;
        box.S_Switch = true;
        return;
    }
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        // The three fields start out equal, so none keeps a point from an earlier chain.
        box.Dstart = box.Kold = box.Dold = p;
        if (box.S_button == _M_button::L)
            box.Sold = p;
        break;
    case _Bswitch::on1: box.Kold = p; break;
    case _Bswitch::on2: box.Dold = p; break;
    default: break;
    }
}

void tenGaibu_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (Chained(box.FGkasen)) {
        OutlineChainMove(box, Shift, X, Y);
        return;
    }
    // A single pick moves as a placed point does.
    Tenk_Move(box, Shift, X, Y);
}

void tenGaibu_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    if (Chained(box.FGkasen))
        ChainPickUp(box);
    else
        SinglePickUp(box, box.FGkasen);
}

void tenGaibu_esc(TcadBox& box)
{
    TSupuLineobj* chain = SupuLine(box);
    if (!PickModes(box.FButonType) || !chain)
        return;
    canvas::SetLookPen(box, &box.FCanvas, nullptr, box.Color);
    // Points are numbered from 1 to kazu. With kazu 3 the loop paints segments 1-2 and 2-3; with 0
    // or 1 it paints none, and a lone point leaves only the segment to Sold.
    for (int32_t i = 1; i < chain->kazu; ++i)
        OutlineSegment(box, {chain->Sp_X[i], chain->Sp_Y[i]},
                       {chain->Sp_X[i + 1], chain->Sp_Y[i + 1]});
    if (chain->kazu >= 1 && !box.P_Switch)
        OutlineSegment(box, {chain->Sp_X[chain->kazu], chain->Sp_Y[chain->kazu]}, box.Sold);
}
