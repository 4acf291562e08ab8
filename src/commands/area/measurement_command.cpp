#include "commands/area/measurement_command.h"

#include "canvas/notifications.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "commands/area/measurement_object.h"
#include "commands/area/measurement_outputs.h"
#include "commands/area/measurement_texts.h"
#include "commands/curves/pending_outline.h"
#include "commands/line_edit/line_pick.h"
#include "snap/snap_point.h"

#include <memory>

namespace {

// The start marker's radius on the screen, in screen millimetres.
constexpr double kStartMarkerRadius = 0.7;

// The kinds that show the outline; kind 3 shows coordinate labels, kinds
// above 5 show nothing.
bool ShowsOutline(uint8_t kind) { return kind <= 5 && kind != 3; }

bool InMode(const TcadBox& box) { return box.FButonType == dtSokuteiMen; }

void SolidPen(TcadBox& box, TColor colour, int width)
{
    platform::TPen& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmCopy;
    pen.Style = platform::psSolid;
    pen.Color = colour;
    pen.Width = width;
}

double MarkerRadius(const TcadBox& box) { return kStartMarkerRadius / box.Fbairitu; }

// The marker is left out only when its bounding square lies wholly outside
// the visible window.
bool MarkerMeetsWindow(const TcadBox& box, const RHachiData& first)
{
    const double r = MarkerRadius(box);
    return first.x + r >= box.left_x && first.x - r <= box.Right_x && first.y + r >= box.left_y &&
           first.y - r <= box.Right_y;
}

void DrawStartMarker(TcadBox& box, const RHachiData& first)
{
    if (MarkerMeetsWindow(box, first))
        box.Arcd(first.x, first.y, MarkerRadius(box), 1, 0, 0, 0, 1, box.FCanvas);
}

// The open path of the outline; the closing side is never drawn, and a
// followed arc shows as its chords. Always on the GDI canvas.
void DrawOutline(TcadBox& box, const TSokuteiMenobj& m, TColor colour, int markerWidth,
                 int sideWidth)
{
    const auto& pts = m.MyMenData();
    if (pts.empty())
        return;
    SolidPen(box, colour, markerWidth);
    DrawStartMarker(box, pts.front());
    for (size_t j = 1; j < pts.size(); ++j) {
        if (!pts[j - 1].tunagi)
            continue;
        SolidPen(box, colour, sideWidth);
        box.SenTos(pts[j - 1].x, pts[j - 1].y, pts[j].x, pts[j].y, 1, box.FCanvas);
    }
}

// A label beside every measured point, in the coordinate unit and
// decimals, from the origin the settings choose. The labels follow the
// back end; the last one stays in SunPo.MoziRetu.
void DrawCoordinateLabels(TcadBox& box, const TSokuteiMenobj& m)
{
    const auto& pts = m.MyMenData();
    if (pts.empty())
        return;
    SolidPen(box, box.FSentakucol, 1);
    auto labels = [&](auto&& draw) {
        for (int i = 0; i < static_cast<int>(pts.size()); ++i) {
            const RHachiData& p = pts[static_cast<size_t>(i)];
            const QString text = SokuteiPointText(box, m, i);
            box.SunPo.MoziRetu = text;
            double ex = p.x, ey = p.y;
            if (!MoziSyuten_Keisan(box, p.x, p.y, 0, text, ex, ey))
                return;
            draw(p, ex, ey, text);
        }
    };
    // Where the platform has no second back end the labels go through GDI.
    if (box.FDi2D_han && box.Direct2DPass([&](platform::Direct2DCanvas& d2) {
            d2.Pen = box.FCanvas.Pen;
            box.Arcd2d(pts.front().x, pts.front().y, MarkerRadius(box), 1, 0, 0, 0, 1, d2);
            labels([&](const RHachiData& p, double ex, double ey, const QString& text) {
                box.Mozi2d(p.x, p.y, ex, ey, 0, text, 0, 0, d2);
            });
        }))
        return;
    DrawStartMarker(box, pts.front());
    labels([&](const RHachiData& p, double ex, double ey, const QString& text) {
        box.Mozi2(p.x, p.y, ex, ey, 0, text, 0, 0, box.FCanvas);
    });
}

TSokuteiMenobj& EnsureSokuteiMen(TcadBox& box)
{
    if (TSokuteiMenobj* m = SokuteiMen(box))
        return *m;
    auto made = std::make_unique<TSokuteiMenobj>();
    TSokuteiMenobj& ref = *made;
    box.MySokuteiMen = std::move(made);
    return ref;
}

// A left click on a circle or arc of the drawing, away from its ends,
// makes the outline follow it: true when the click picked one. A picked
// line loses its mark but gives only the click point.
bool PickArcToFollow(TcadBox& box, TSokuteiMenobj& m)
{
    Tdrawinp& store = *box.MyDraw1;
    const int32_t picked = SenEn_Hit(box, box.Dold.x, box.Dold.y);
    if (picked < 0 || picked >= store.Fdata.Count())
        return false;
    Rdata& f = store.Fdata[static_cast<size_t>(picked)];
    f.flg = FlgNone;
    if (f.ztyp != Dren)
        return false;
    m.EnAdd(box.Dold.x, box.Dold.y, f);
    return true;
}

} // namespace

void SokuteiMen_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    // Shift or Ctrl with a button is the plain button, as in the curve modes.
    CurveButton(box, Shift);
    if (box.FB_Switch != _Bswitch::_off && box.FB_Switch != _Bswitch::on1)
        return;
    if (box.S_button == _M_button::L) {
        box.Dstart = box.Dold = {X, Y};
        return;
    }
    if (box.S_button != _M_button::R)
        return;
    double x = X, y = Y;
    if (!SenTanZaSokutei(*box.MyDraw1, x, y, box.Fbairitu, 0, box.services.prompt().GridData(box))) {
        box.S_button = _M_button::none;
        return;
    }
    box.Dstart = {x, y};
    box.HitTen_Mark(x, y, 0);
}

void SokuteiMen_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    const uint8_t kind = box.SunPo.SokuteiType;
    if (kind > 5)
        return;
    if (kind == 3) {
        if (box.FB_Switch == _Bswitch::_off || box.FB_Switch == _Bswitch::on1)
            box.Msg(QStringLiteral(u"座標測定点指示　[左ｸﾘｯｸ(自由):右ｸﾘｯｸ(点読取り)]"));
        return;
    }
    if (box.FB_Switch == _Bswitch::_off)
        box.Msg(QStringLiteral(
            u"点指示(円指示=>円周中間部分左ｸﾘｯｸ指示 ） [左ｸﾘｯｸ(自由/円読取り):右ｸﾘｯｸ(点読取り)]"));
    else if (box.FB_Switch == _Bswitch::on1)
        box.Msg(QStringLiteral(
            u"点指示(円指示=>円周中間部分左ｸﾘｯｸ指示） [左ｸﾘｯｸ(自由/円読取り):右ｸﾘｯｸ(点読取り)]"));
}

void SokuteiMen_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    if (box.FB_Switch == _Bswitch::_off) {
        // The first point: nothing to show the panel yet.
        EnsureSokuteiMen(box).Add(box.Dstart.x, box.Dstart.y, SokuteiWriteScale(box));
        SokuteiMen_View(box);
        box.FB_Switch = _Bswitch::on1;
        return;
    }
    if (box.FB_Switch != _Bswitch::on1)
        return;
    TSokuteiMenobj& m = EnsureSokuteiMen(box);
    if (box.S_button == _M_button::L && !box.MyDraw1->Fdata.empty() && PickArcToFollow(box, m)) {
        // The arc is inserted with the next point; nothing to tell yet.
        SokuteiMen_View(box);
        return;
    }
    m.Add(box.Dstart.x, box.Dstart.y, SokuteiWriteScale(box));
    SokuteiTaniHenkan(box);
    box.PostNotification(canvas_notice::ValueTaken);
    SokuteiMen_View(box);
}

void SokuteiMen_View(TcadBox& box)
{
    const TSokuteiMenobj* m = SokuteiMen(box);
    if (!m || !InMode(box))
        return;
    const uint8_t kind = box.SunPo.SokuteiType;
    if (ShowsOutline(kind))
        DrawOutline(box, *m, box.FSentakucol, 2, 1);
    else if (kind == 3)
        DrawCoordinateLabels(box, *m);
    box.FCanvas.Pen.Width = 1;
}

void SokuteiMenBack(TcadBox& box)
{
    TSokuteiMenobj* m = SokuteiMen(box);
    // The first point stays: the panel's restart takes it.
    if (!m || !InMode(box) || m->ichi() == 1)
        return;
    m->Back();
    SokuteiTaniHenkan(box);
    box.S_button = _M_button::none;
    box.Paint_original(false);
    box.PostNotification(canvas_notice::ValueTaken);
}

void SokuteiMen_esc(TcadBox& box)
{
    const TSokuteiMenobj* m = SokuteiMen(box);
    if (!m || !InMode(box))
        return;
    const uint8_t kind = box.SunPo.SokuteiType;
    if (ShowsOutline(kind)) {
        DrawOutline(box, *m, box.Color, 2, 2);
    } else if (kind == 3 && !m->MyMenData().empty()) {
        SolidPen(box, box.Color, 2);
        DrawStartMarker(box, m->MyMenData().front());
    }
    box.FCanvas.Pen.Width = 1;
    box.MySokuteiMen.reset();
    box.services.redraw().Drawit(box, false, false);
    box.FB_Switch = _Bswitch::_off;
}
