/*
 * Places regular polygons, either by a set size with one click or from a centre and a second
 * point, and cancels these modes and the member previews. Moves erase the rubber polygon and draw
 * it anew, presses store points, and releases erase it, compute the final polygon and append its
 * sides to the drawing. P_Switch is false while a rubber polygon is on the screen. Drawing it a
 * second time with the same values takes it away, so the box remembers what it was drawn with.
 */
#include "commands/tangent_polygon/polygon_commands.h"

#include "canvas/member_preview.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/draw/point_input.h"
#include "commands/tangent_polygon/regular_polygon.h"
#include "commands/tangent_polygon/tangent_polygon_family.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"

#include <QString>

#include <cmath>

namespace {

// Shift or Ctrl alone still counts as a free move; in other states the move handlers leave the
// rubber polygon as it is.
bool PolygonNoButtonHeld(ShiftState Shift)
{
    return Shift.empty() || Shift.is(ssShift) || Shift.is(ssCtrl);
}

// Other shift states keep the button decoded last.
void DecodePolygonButton(TcadBox& box, ShiftState Shift)
{
    const _M_button b = DrawButton(Shift);
    if (b != _M_button::none)
        box.S_button = b;
}

// The polygon into the resident object; null when the canvas has none.
TTakakukeiobj* ComputePolygon(TcadBox& box, int32_t corners, Tpointdbl centre, Tpointdbl second,
                              double size, double tilt)
{
    // The object is shared, so each call overwrites the polygon computed before. That is why the
    // releases erase first, which recomputes the rubber polygon, and compute the final one
    // afterwards.
    TTakakukeiobj* obj = Takakukei(box);
    if (obj)
        obj->Keisan(corners, centre.x, centre.y, second.x, second.y, size, tilt,
                    box.SunPo.TakakuType);
    return obj;
}

// The sides of the computed polygon, clipped to the view, with the pen the
// caller has set.
void DrawPolygon(TcadBox& box, const TTakakukeiobj& obj, uint8_t typ)
{
    // Clipping and pixel conversion use the view of the moment, so a second drawing covers the
    // first one only while the view is unchanged.
    for (const Rdata& d : obj.FTakData) {
        double x1, y1, x2, y2;
        if (!SegClipRect(d.x1, d.y1, d.x2, d.y2, box.left_x, box.left_y, box.Right_x, box.Right_y,
                         x1, y1, x2, y2))
            continue;
        box.SenTypeDraw(box.WorldToPixelX(x1), box.WorldToPixelY(y1), box.WorldToPixelX(x2),
                        box.WorldToPixelY(y2), typ, box.FCanvas);
    }
}

// The rubber polygon drawn once more with exactly the values it was drawn
// with, while it is on the screen, whatever the panel changed since.
void ShownRubberPolygon(TcadBox& box, Tpointdbl centre, Tpointdbl second)
{
    if (box.P_Switch)
        return;
    if (TTakakukeiobj* obj =
            ComputePolygon(box, box.Sakuga_Kazu, centre, second, box.HHEn_r, box.HHEn_katamuki)) {
        XorPen(box, box.Pen_color[box.BFPencol], 1);
        DrawPolygon(box, *obj, box.BFpentyp);
    }
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

// The rubber polygon taken away.
void EraseRubberPolygon(TcadBox& box, Tpointdbl centre, Tpointdbl second)
{
    ShownRubberPolygon(box, centre, second);
    // Without this a second erase would draw the polygon back onto the canvas.
    box.P_Switch = true;
}

// Draws the rubber polygon for the cursor and remembers what it was drawn with.
void DrawRubberPolygon(TcadBox& box, Tpointdbl centre, Tpointdbl second, Tpointdbl kold)
{
    const double size = TakakuSize(box);
    const double tilt = TakakuTilt(box);
    TTakakukeiobj* obj = ComputePolygon(box, box.SunPo.Bunkatu, centre, second, size, tilt);
    if (!obj)
        return;
    XorPen(box, box.Pen_color[box.FPencol], 1);
    DrawPolygon(box, *obj, box.FPentyp);
    // Kold is the centre in the by-size mode and the second point in the free mode. The old
    // polygon must be erased by now, as its values are overwritten here.
    box.Kold = kold;
    box.BFPencol = box.FPencol;
    box.BFpentyp = box.FPentyp;
    // The object's own corner count is kept rather than Bunkatu, so the erase repeats the count
    // that was drawn.
    box.Sakuga_Kazu = obj->kakusu;
    box.HHEn_r = size;
    box.HHEn_katamuki = tilt;
    box.P_Switch = false;
}

// Draws the computed polygon in the current pen and appends its sides as
// one undo step. A polygon of radius 0 would only add lines of no length:
// nothing is added then.
void CommitPolygon(TcadBox& box, const TTakakukeiobj& obj)
{
    if (obj.r == 0.0 || obj.FTakData.empty())
        return;
    CopyPen(box, box.Pen_color[box.FPencol]);
    DrawPolygon(box, obj, box.FPentyp);
    bool first = true;
    for (const Rdata& d : obj.FTakData) {
        // The whole side is stored, also where the view cut its drawing short. The last argument
        // is 1 for the first side only: a square passes 1, 0, 0, 0.
        box.SenData_Add2(*box.MyDraw1, d.x1, d.y1, d.x2, d.y2, box.FPentyp, box.FPencol,
                         box.FWriteGrupe_No, box.FWriteReiya_No, 0, first ? 1 : 0);
        first = false;
    }
}

bool SnapPolygonPoint(TcadBox& box, double& x, double& y)
{
    if (ReadPoint(box, x, y))
        return true;
    // With no button stored the release does nothing, so a failed reading leaves the command at
    // the step it was in.
    box.S_button = _M_button::none;
    return false;
}

// The by-size mode has no second point; draw, erase and commit all pass this one so that they
// compute alike.
const Tpointdbl kNoSecondPoint{0, 0};

// The member preview drawn once more with the pen and line type it was drawn
// with (its lines of the current pen in that pen too, whatever pen the user
// chose since) and the member object freed.
void EraseMemberPreview(TcadBox& box, bool lineSymbol)
{
    if (!box.MyBuzai)
        return;
    if (!box.P_Switch) {
        if (const auto* member = dynamic_cast<const MemberPreviewObject*>(box.MyBuzai.get())) {
            XorPen(box, box.Pen_color[box.BFPencol], 1);
            const uint8_t current = box.FPencol;
            // Lines of the current pen are drawn in FPencol, so it is swapped for the remembered
            // pen and must be put back, or the user's choice would be lost.
            box.FPencol = box.BFPencol;
            if (lineSymbol)
                box.Rdata_Draw3(member->BuzaiData(), box.BFpentyp);
            else
                box.Rdata_Draw2(member->BuzaiData(), box.BFpentyp, 0);
            box.FPencol = current;
            box.FCanvas.Pen.Mode = platform::pmCopy;
        }
    }
    box.S_Switch = false;
    box.FB_Switch = _Bswitch::_off;
    box.MyBuzai.reset();
}

} // namespace

double TakakuSize(const TcadBox& box) { return box.Grupe_Scalewari(box.SunPo.En_r); }

double TakakuTilt(const TcadBox& box)
{
    // The panel's tilt counts from the axis angle: 30 on an axis of 15 gives 45.
    return AngleNormalize(box.SunPo.H_kakudo + box.SunPo.Zikukaku);
}

// ---- By size ----

void takakukeikotei_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    DecodePolygonButton(box, Shift);
    if (box.S_button == _M_button::L) {
        box.Dstart = box.Dold = {X, Y};
        // Here S_Switch means that a point has been taken; the release needs it and places the
        // polygon at once.
        box.S_Switch = true;
    } else if (box.S_button == _M_button::R) {
        box.Dold = {X, Y};
        double x = X, y = Y;
        if (!SnapPolygonPoint(box, x, y))
            return;
        box.Dstart = {x, y};
        box.S_Switch = true;
        box.HitTen_Mark(x, y, 0);
    }
}

void takakukeikotei_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dttakakukeikotei, X, Y)) {
        EraseRubberPolygon(box, box.Kold, kNoSecondPoint);
        box.P_Switch = true;
        box.S_Switch = false;
        box.S_button = _M_button::none;
        return;
    }
    if (!PolygonNoButtonHeld(Shift))
        return;
    EraseRubberPolygon(box, box.Kold, kNoSecondPoint);
    DrawRubberPolygon(box, {X, Y}, kNoSecondPoint, {X, Y});
    box.Msg(QStringLiteral(u"点指示    [左クリック：（自由）  右クリック：（点読取り）]"));
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void takakukeikotei_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none || !box.S_Switch)
        return;
    // The rubber polygon sits at the bare cursor in Kold. The committed one sits at Dstart plus
    // the offset: (100, 50) with an offset of (10, 0) gives the centre (110, 50).
    EraseRubberPolygon(box, box.Kold, kNoSecondPoint);
    const Tpointdbl off = box.PlacementOffset();
    if (TTakakukeiobj* obj =
            ComputePolygon(box, box.SunPo.Bunkatu, Plus(box.Dstart, off), kNoSecondPoint,
                           TakakuSize(box), TakakuTilt(box)))
        CommitPolygon(box, *obj);
    box.S_Switch = false;
    box.P_Switch = true;
    box.S_button = _M_button::none;
}

// ---- On a free circle ----

void takakukeiFree_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    DecodePolygonButton(box, Shift);
    const Tpointdbl off = box.PlacementOffset();
    if (!box.S_Switch) {
        if (box.S_button == _M_button::L) {
            // The centre takes the offset at the press, since the rubber polygon and the commit
            // both use Dstart as it stands.
            const Tpointdbl p = Plus({X, Y}, off);
            box.Dstart = box.Dold = box.Kold = p;
        } else if (box.S_button == _M_button::R) {
            double x = X, y = Y;
            if (!SnapPolygonPoint(box, x, y))
                return;
            const Tpointdbl p = Plus({x, y}, off);
            box.Dstart = box.Dold = box.Kold = p;
            box.HitTen_Mark(p.x, p.y, 0);
        }
        return;
    }
    if (box.S_button == _M_button::L) {
        box.Dold = Plus({X, Y}, off);
    } else if (box.S_button == _M_button::R) {
        // Kold stays where the rubber polygon was drawn: the release erases it there.
        double x = X, y = Y;
        if (!SnapPolygonPoint(box, x, y))
            return;
        if (std::fabs(x - box.Dstart.x) < 1e-4 && std::fabs(y - box.Dstart.y) < 1e-4) {
            // Dropping the button makes the release do nothing: the centre stays and another
            // second point can be given.
            box.S_button = _M_button::none;
            box.services.prompt().Gamen_Msg(box, QStringLiteral(u"同一点"), false);
            return;
        }
        box.Dold = Plus({x, y}, off);
        box.HitTen_Mark(x, y, 0);
    }
}

void takakukeiFree_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dttakakukeiFree, X, Y)) {
        if (box.S_Switch)
            EraseRubberPolygon(box, box.Dstart, box.Kold);
        box.P_Switch = true;
        box.S_button = _M_button::none;
        box.S_Switch = false;
        return;
    }
    if (!PolygonNoButtonHeld(Shift))
        return;
    if (!box.S_Switch) {
        box.Msg(QStringLiteral(u"中心点指示    [左クリック：（自由）  右クリック：（点読取り）]"));
        return;
    }
    EraseRubberPolygon(box, box.Dstart, box.Kold);
    DrawRubberPolygon(box, box.Dstart, {X, Y}, {X, Y});
    box.Msg(QStringLiteral(u"終了点指示    [左クリック：（自由）  右クリック：（点読取り）]"));
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void takakukeiFree_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    if (!box.S_Switch) {
        // The first release only opens the second step. P_Switch is not cleared, as no rubber
        // polygon exists until a move draws it.
        box.S_Switch = true;
        box.BFPencol = box.FPencol;
        box.BFpentyp = box.FPentyp;
        box.Sakuga_Kazu = box.SunPo.Bunkatu;
        return;
    }
    EraseRubberPolygon(box, box.Dstart, box.Kold);
    if (TTakakukeiobj* obj = ComputePolygon(box, box.SunPo.Bunkatu, box.Dstart, box.Dold,
                                            TakakuSize(box), TakakuTilt(box)))
        CommitPolygon(box, *obj);
    box.S_Switch = false;
    box.S_button = _M_button::none;
}

void Takakukei_Band(TcadBox& box)
{
    // This redraws the polygon without touching P_Switch, so the box still counts it as shown
    // afterwards. The by-size polygon follows the cursor before any press, so S_Switch is not
    // asked; the free one needs its centre first.
    if (box.FButonType == dttakakukeikotei)
        ShownRubberPolygon(box, box.Kold, kNoSecondPoint);
    else if (box.FButonType == dttakakukeiFree && box.S_Switch)
        ShownRubberPolygon(box, box.Dstart, box.Kold);
}

// ---- Cancel ----

void TakakuBuzai_Esc(TcadBox& box)
{
    switch (box.FButonType) {
    case dttakakukeikotei:
        EraseRubberPolygon(box, box.Kold, kNoSecondPoint);
        box.S_Switch = false;
        return;
    case dttakakukeiFree:
        // Before the centre is set there is no rubber polygon to take away.
        if (!box.S_Switch)
            return;
        EraseRubberPolygon(box, box.Dstart, box.Kold);
        box.S_Switch = false;
        return;
    case dtBuzaikotei:
    case dtBuzaikotei2:
    case dtYazirusikotei:
        EraseMemberPreview(box, false);
        return;
    case dtSenkigo1:
        EraseMemberPreview(box, true);
        return;
    default:
        return;
    }
}
