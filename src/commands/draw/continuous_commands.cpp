#include "commands/draw/continuous_commands.h"

#include "canvas/notifications.h"
#include "canvas/slots/copy_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "commands/draw/continuous_object.h"
#include "commands/draw/point_input.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "snap/snap_point.h"

#include <QString>

namespace {

struct ButtonRow {
    uint32_t bits;
    _M_button button;
};

// The buttons of a press; any other state takes no point.
constexpr ButtonRow kButtons[] = {
    {ssLeft, _M_button::L},           {ssRight, _M_button::R},
    {ssLeft | ssShift, _M_button::SL}, {ssRight | ssShift, _M_button::SR},
    {ssLeft | ssCtrl, _M_button::CL},  {ssRight | ssCtrl, _M_button::CR},
};

_M_button DrafRenButton(ShiftState Shift)
{
    for (const ButtonRow& row : kButtons)
        if (Shift.bits == row.bits)
            return row.button;
    return _M_button::none;
}

// The XOR pen of the preview; a second drawing erases it.
void PreviewPen(TcadBox& box)
{
    auto& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmXor;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    pen.Color = box.FSentakucol2 ^ box.Color;
}

void DrawContinuousPreview(TcadBox& box, const TRenzokuSenobj& obj)
{
    box.Rdata_Draw(obj.PreviewRecords(), 1, 0);
}

void KeisanAt(TcadBox& box, TRenzokuSenobj& obj, double x, double y)
{
    obj.Keisan(x, y, AngleNormalize(box.SunPo.H_kakudo + box.SunPo.Zikukaku), box.SunPo.EnSets_r,
               box.Grupe_Scalewari(box.SunPo.b_x), box.FGrupe_Scale[box.FWriteGrupe_No & 15],
               box.Fbairitu);
}

// The quarter of the direction from the first point to the cursor, as the
// main window reads it after a right click that found nothing.
uint8_t Quarter(double angle)
{
    if (angle < 90)
        return 4;
    if (angle < 180)
        return 3;
    if (angle < 270)
        return 2;
    return 1;
}

// The Shift+right snap at (x, y) with two auxiliary lines among the
// candidates; the placement offset is added to the found point, the marker
// stays on the snapped point.
bool SnapWithLines(TcadBox& box, double X, double Y, const TpointDblDbl& a,
                   const TpointDblDbl& b, Tpointdbl& out)
{
    double x = X, y = Y;
    if (!SenTanZa_Sunpo(*box.MyDraw1, x, y, box.Fbairitu, 1, a.x1, a.y1, a.x2, a.y2, b.x1, b.y1,
                        b.x2, b.y2, box.services.prompt().GridData(box)))
        return false;
    out = Plus({x, y}, box.PlacementOffset());
    box.HitTen_Mark(x, y, 1);
    return true;
}

// Asks the snap with a start point whether the candidate nearest the search
// point is a circle's centre, and which circle; its point is not used.
void ReadCircleCentre(TcadBox& box, double sx, double sy, double x, double y, bool first)
{
    SenTanZaSenzyo(*box.MyDraw1, sx, sy, x, y, box.Fbairitu, 0, box.services.prompt().GridData(box), first,
                   box.HEncenterHan, box.HEndata, box.FMyMoziRetu);
}

void FirstPointDown(TcadBox& box, _M_button button, double X, double Y)
{
    const double fb = box.Fbairitu;
    switch (button) {
    case _M_button::L:
        box.Dstart = box.Dold = Plus({X, Y}, box.PlacementOffset());
        return;
    case _M_button::SR: {
        const double d = 100 / fb;
        Tpointdbl p{};
        if (SnapWithLines(box, X, Y, {X - d, Y, X + d, Y}, {X, Y - d, X, Y + d}, p))
            box.Dstart = box.Dold = p;
        else
            box.S_button = _M_button::none;
        return;
    }
    case _M_button::R: {
        ReadCircleCentre(box, 0, 0, X, Y, true);
        double x = X, y = Y;
        if (!ReadPoint(box, x, y)) {
            box.S_button = _M_button::none;
            box.S_Switch = false;
            return;
        }
        box.Dstart = box.Dold = Plus({x, y}, box.PlacementOffset());
        box.HitTen_Mark(x, y, 0);
        return;
    }
    default: box.S_button = _M_button::none; return;
    }
}

void LaterPointDown(TcadBox& box, TRenzokuSenobj& obj, _M_button button, double X, double Y)
{
    const double fb = box.Fbairitu;
    const bool read = button == _M_button::SR || button == _M_button::R;
    if (read) {
        // The reads go from the band: none before the first move drew it.
        if (obj.FSenData.empty()) {
            box.S_button = _M_button::none;
            return;
        }
        box.FMhan1 = 0;
    }
    switch (button) {
    case _M_button::L:
    case _M_button::SL:
        box.Kold = Plus({X, Y}, box.PlacementOffset());
        box.MM_Switch = true;
        return;
    case _M_button::SR: {
        box.MM_Switch = true;
        const Rdata& ref = box.Ftanren_Han ? obj.FSenData.back() : obj.FSenData.front();
        const double th = VectorAngleDeg(ref.x1, ref.y1, obj.FLast_point.x, obj.FLast_point.y);
        double ex = 0, ey = 0;
        PolarPoint(ex, ey, th, 1000 / fb, ref.x1, ref.y1);
        Tpointdbl p{};
        if (SnapWithLines(box, X, Y, {ref.x1, ref.y1, ex, ey}, {0, 0, 0, 0}, p))
            box.Kold = p;
        else
            box.S_button = _M_button::none;
        return;
    }
    case _M_button::R: {
        box.MM_Switch = true;
        const Tpointdbl from = box.SunPo.renbox == 8 ? Tpointdbl{X, Y} : obj.FLast_point;
        ReadCircleCentre(box, box.Dold.x, box.Dold.y, from.x, from.y, false);
        double x = X, y = Y;
        if (!ReadPoint(box, x, y)) {
            box.S_button = _M_button::none;
            box.FMhan1 = Quarter(VectorAngleDeg(box.Dstart.x, box.Dstart.y, X, Y));
            return;
        }
        box.Kold = Plus({x, y}, box.PlacementOffset());
        if (box.HEncenterHan && box.FEnsyukiten) {
            const Rdata& en = box.HEndata;
            const double th = VectorAngleDeg(box.Kold.x, box.Kold.y, box.Dstart.x, box.Dstart.y);
            EllipsePointFlat(box.Kold.x, box.Kold.y, th, en.katamuki, en.r, en.r * en.henpei,
                             en.ex1, en.ey1);
        }
        box.HitTen_Mark(x, y, 0);
        return;
    }
    default: box.S_button = _M_button::none; return;
    }
}

// The object while continuous drawing runs; null otherwise.
TRenzokuSenobj* RunningObject(TcadBox& box)
{
    return box.FButonType == dtDrafRen ? RenZokuSen(box) : nullptr;
}

// The object while continuous drawing runs with a figure computed; null
// otherwise.
TRenzokuSenobj* PendingFigure(TcadBox& box)
{
    TRenzokuSenobj* obj = RunningObject(box);
    return obj && !obj->FSenData.empty() ? obj : nullptr;
}

// Runs `step` on the pending figure with the preview pen set; the pen mode
// is copy again afterwards.
template <class Step>
void OnPendingFigure(TcadBox& box, Step step)
{
    TRenzokuSenobj* obj = PendingFigure(box);
    if (!obj)
        return;
    PreviewPen(box);
    step(*obj);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

// Erases the preview when it is on the screen.
void EraseContinuousPreview(TcadBox& box, const TRenzokuSenobj& obj)
{
    if (!box.P_Switch)
        DrawContinuousPreview(box, obj);
}

// One point back, the preview following it (with the preview pen set).
void StepBack(TcadBox& box, TRenzokuSenobj& obj)
{
    EraseContinuousPreview(box, obj);
    obj.Back();
    DrawContinuousPreview(box, obj);
    box.P_Switch = false;
}

// A click adds its point after the figure was computed for it, so until the
// next move the last records are the click's own segment, not a rubber
// segment beyond it: computed once more from the last point, the commit
// drops only what lies beyond.
void CatchUpWithLastPoint(TcadBox& box, TRenzokuSenobj& obj)
{
    if (obj.kazu <= 0 || obj.FKeisanKazu == obj.kazu)
        return;
    const size_t last = static_cast<size_t>(obj.kazu);
    KeisanAt(box, obj, obj.FSp_X[last], obj.FSp_Y[last]);
}

// Trims the pending part (with _Tan_ren), stores what remains as one
// operation and shows the stored figures as the drawing holds them.
//
// They are drawn from the draw list, not as the pending array: the array's
// painter draws every line in the current line type, colours whatever
// follows a point in the preview colour and shows texts as their boxes, so
// the figure would keep that look until the next redraw. Their places are
// painted again as well, from the drawing, and so are the marks of the
// points read: the figure covers only some of their pixels (a room's
// corner, whose mats lie inside it).
void CommitFigure(TcadBox& box, TRenzokuSenobj& obj, bool _Tan_ren)
{
    obj.FTan_Ren = _Tan_ren;
    obj.Hozon_Kakutei();
    const size_t listedBefore = box.MyDraw1->FSakugaData.size();
    box.Rdata_Touroku(obj.FSenData, obj.FStrData);
    box.ShowEntriesFrom(listedBefore);
    box.EraseSnapMarkers();
    CopyPen(box, box.Pen_color[box.FPencol]);
}

// Back to the first-point phase with the object empty.
void EndFigure(TcadBox& box, TRenzokuSenobj& obj)
{
    box.S_Switch = false;
    box.P_Switch = false;
    obj.Cls();
}

// A copy of the clipboard figure at the first point of every record, all in
// one operation.
void PlaceClipboardFigure(TcadBox& box, const TRenzokuSenobj& obj)
{
    if (obj.FSenData.empty())
        return;
    Tdrawinp& store = *box.MyDraw1;
    RkoteiSun& sp = box.SunPo;
    box.services.copy().Clip_Get(box, 1.0, 0);
    sp.b_x = 1;
    sp.b_y = 1;
    sp.H_kakudo = 0;
    sp.HeikoEncyoku = 0;
    // Looked at before the journal is emptied: placing nothing must leave
    // the previous operation undoable.
    const int32_t items = store.FCopydata.Count();
    if (items == 0 || items > 100) {
        box.services.prompt().Gamen_Msg(box,
                               items == 0 ? QStringLiteral(u"クリップボードに図形がありません")
                                          : QStringLiteral(u"図形が100個を超えるため配置しません"),
                               false);
        return;
    }
    // Each place takes every figure of the stock: a lattice holds as many
    // figures as it may hold points, or the stock times its places would
    // run to millions.
    constexpr int most = TRenzokuSenobj::kMostLatticePoints;
    if (double(items) * double(obj.FSenData.size()) > most) {
        box.services.prompt().Gamen_Msg(
            box, QStringLiteral(u"配置する図形が%1個を超えるため配置しません").arg(most), false);
        return;
    }
    store.Dcls();
    for (const Rdata& rec : obj.FSenData) {
        const double x0 = rec.ztyp == DrTen ? rec.tx1 : rec.x1;
        const double y0 = rec.ztyp == DrTen ? rec.ty1 : rec.y1;
        store.Copy_Mainadd(x0, y0, sp.HeikoEncyoku, 0, 0, AngleNormalize(sp.H_kakudo + sp.Zikukaku),
                           0, sp.b_x, sp.b_y, sp.KakikomiLay, box.FWriteGrupe_No,
                           box.FWriteReiya_No, false, 0, false, false);
    }
}

} // namespace

void DrafRen_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = DrafRenButton(Shift);
    box.HEncenterHan = false;
    TRenzokuSenobj* obj = RenZokuSen(box);
    if (!obj) {
        box.S_button = _M_button::none;
        return;
    }
    // A Ctrl press takes its point as the plain button does, with the
    // placement offset that Ctrl switches on.
    _M_button b = box.S_button;
    if (b == _M_button::CL)
        b = _M_button::L;
    else if (b == _M_button::CR)
        b = _M_button::R;
    if (!box.S_Switch) {
        // Shift+left has no read of its own before the band exists: a free point.
        FirstPointDown(box, b == _M_button::SL ? _M_button::L : b, X, Y);
    } else {
        LaterPointDown(box, *obj, b, X, Y);
    }
}

void DrafRen_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtDrafRen, X, Y)) {
        box.MM_Switch = true;
        box.S_button = _M_button::none;
        box.FMhan1 = 0;
        return;
    }
    if (!(Shift.empty() || Shift.is(ssShift) || Shift.is(ssCtrl)))
        return;
    if (!box.S_Switch) {
        box.Msg(QStringLiteral(u" 始点指示    [左クリック：（自由）  右クリック：（点読取り）]"));
        return;
    }
    if (box.MM_Switch) {
        box.MM_Switch = false;
        return;
    }
    TRenzokuSenobj* obj = RenZokuSen(box);
    if (!obj)
        return;
    PreviewPen(box);
    if (!obj->FSenData.empty())
        EraseContinuousPreview(box, *obj);
    KeisanAt(box, *obj, X, Y);
    DrawContinuousPreview(box, *obj);
    box.P_Switch = false;
    box.FCanvas.Pen.Mode = platform::pmCopy;
    // What the builder could not draw is said here, while the preview
    // follows the cursor, not again when the figure is committed.
    box.Msg(obj->FKeisanMsg.isEmpty()
                ? QStringLiteral(u"終点指示    [左クリック：（自由）  右クリック：（点読取り）]")
                : obj->FKeisanMsg);
}

void DrafRen_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    TRenzokuSenobj* obj = RenZokuSen(box);
    if (!obj)
        return;
    if (!box.S_Switch) {
        obj->mozi_dai(box.FMyMoziRetu);
        obj->Cls();
        obj->Add(box.Dstart.x, box.Dstart.y, box.HEncenterHan, box.HEndata);
        box.S_Switch = true;
        return;
    }
    PreviewPen(box);
    if (box.MM_Switch)
        EraseContinuousPreview(box, *obj);
    KeisanAt(box, *obj, box.Kold.x, box.Kold.y);
    DrawContinuousPreview(box, *obj);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    obj->Add(obj->FLast_point.x, obj->FLast_point.y, box.HEncenterHan, box.HEndata);
    box.P_Switch = false;
    box.MM_Switch = false;
    box.S_Switch = true;
    box.Dold = obj->FLast_point;
    box.PostNotification(canvas_notice::StepDone);
}

void DrafRen_Zikou(TcadBox& box, bool _Tan_ren, uint8_t zuhan)
{
    TRenzokuSenobj* obj = RunningObject(box);
    if (!obj)
        return;
    if (zuhan == 1) {
        PlaceClipboardFigure(box, *obj);
    } else {
        PreviewPen(box);
        EraseContinuousPreview(box, *obj);
        if (_Tan_ren)
            CatchUpWithLastPoint(box, *obj);
        CommitFigure(box, *obj, _Tan_ren);
    }
    EndFigure(box, *obj);
    if (zuhan == 1) {
        box.MyDraw1->CopyData_cls();
        box.S_button = _M_button::none;
        box.Paint_original(false);
    }
    if (_Tan_ren)
        box.PostNotification(canvas_notice::Committed);
}

void DrafRen_ZikouDraggu(TcadBox& box, bool _Tan_ren)
{
    TRenzokuSenobj* obj = RunningObject(box);
    if (!obj)
        return;
    // Painted over in the background colour, whatever state the XOR preview
    // was in; the figures it lay over are painted again from the drawing,
    // those under the rubber segment that the commit drops included.
    CopyPen(box, box.Color);
    DrawContinuousPreview(box, *obj);
    box.RepaintRecordPlaces(obj->PreviewRecords(), obj->FStrData);
    if (_Tan_ren)
        CatchUpWithLastPoint(box, *obj);
    CommitFigure(box, *obj, _Tan_ren);
    EndFigure(box, *obj);
    box.PostNotification(canvas_notice::Committed);
}

void DrafRen_PreviewOff(TcadBox& box)
{
    OnPendingFigure(box, [&box](TRenzokuSenobj& obj) {
        EraseContinuousPreview(box, obj);
        box.P_Switch = true;
        box.S_button = _M_button::none;
    });
}

void DrafRen_Back(TcadBox& box)
{
    OnPendingFigure(box, [&box](TRenzokuSenobj& obj) {
        if (obj.FSp_X.size() == 3) // two points become one
            box.PostNotification(canvas_notice::Committed);
        if (obj.FSenData.size() != 1)
            StepBack(box, obj);
    });
}

void DrafRen_Back2(TcadBox& box)
{
    OnPendingFigure(box, [&box](TRenzokuSenobj& obj) {
        for (size_t n = obj.FSenData.size(); n > 0; --n)
            StepBack(box, obj);
        box.MM_Switch = true;
        box.S_Switch = false;
    });
}

void DrafRen_Esc(TcadBox& box)
{
    OnPendingFigure(box, [&box](TRenzokuSenobj& obj) {
        EraseContinuousPreview(box, obj);
        obj.Cls();
    });
}

void DrafRen_Trace(TcadBox& box, bool flag)
{
    TRenzokuSenobj* obj = RenZokuSen(box);
    if (!obj || (box.FButonType != dtDrafRen && !flag) || obj->FSenData.empty())
        return;
    PreviewPen(box);
    DrawContinuousPreview(box, *obj);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.P_Switch = false;
}
