#include "commands/members/member_placement.h"

#include "canvas/notifications.h"
#include "canvas/redraw/preview_halves.h"
#include "canvas/tcadbox.h"
#include "commands/copy/copy_click_steps.h"
#include "commands/draw/point_input.h"
#include "commands/line_division/division_by_count.h"
#include "commands/line_division/division_by_pitch.h"
#include "commands/members/figures/member_figure_object.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "model/command_settings.h"
#include "model/tdrawinp.h"
#include "platform/fork_join.h"
#include "snap/snap_point.h"

#include <QString>

#include <cmath>
#include <memory>
#include <vector>

namespace member_steps {

double GroupScale(const TcadBox& box) { return box.FGrupe_Scale[box.FWriteGrupe_No & 15]; }

TBuzaidanmenobj* Member(TcadBox& box) { return dynamic_cast<TBuzaidanmenobj*>(box.MyBuzai.get()); }

TBuzaidanmenobj* EnsureMember(TcadBox& box)
{
    if (!box.MyBuzai)
        box.MyBuzai = std::make_unique<TBuzaidanmenobj>(box.FMyMoziRetu, GroupScale(box));
    return Member(box);
}

void DrawPreview(TcadBox& box, const TBuzaidanmenobj& m, uint8_t pen, uint8_t typ)
{
    DrawPreview(box, m.BuzaiData(), pen, typ);
}

namespace {

// Runs `paint` with the XOR pen of pen `pen`, the lines of the current pen in
// that pen too, and puts the pen back.
template <class Paint>
void WithPreviewPen(TcadBox& box, uint8_t pen, Paint&& paint)
{
    XorPen(box, box.Pen_color[pen], 1);
    const uint8_t current = box.FPencol;
    box.FPencol = pen;
    paint();
    box.FPencol = current;
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

} // namespace

void DrawPreview(TcadBox& box, std::span<const Rdata> records, uint8_t pen, uint8_t typ)
{
    WithPreviewPen(box, pen, [&] { box.Rdata_Draw2(records, typ, 0); });
}

void DrawPreview(TcadBox& box, std::span<const Rdata> records,
                 const canvas::PreviewHalves& halves, uint8_t pen, uint8_t typ)
{
    WithPreviewPen(box, pen, [&] { canvas::PaintPreviewHalves(box, records, typ, halves); });
}

void ErasePreview(TcadBox& box, const TBuzaidanmenobj& m)
{
    if (!box.P_Switch)
        DrawPreview(box, m, box.BFPencol, box.BFpentyp);
}

bool Store(TcadBox& box, const TBuzaidanmenobj& m, bool join)
{
    Tdrawinp& store = *box.MyDraw1;
    const size_t listedBefore = store.FSakugaData.size();
    const size_t before = store.Fdata.size();
    box.Rdata_Touroku2(m.BuzaiData(), m.BStrData(), join);
    // The commit lists every figure stored, even a fillet or a flange's end
    // too small for a redraw to draw in a zoomed-out view: their places are
    // painted again from the drawing, so that they show as a redraw shows
    // them.
    box.ShowEntriesFrom(listedBefore);
    return store.Fdata.size() != before;
}

} // namespace member_steps

using namespace member_steps;

namespace {

constexpr uint8_t kFittingSign = 90;
constexpr uint8_t kSignsOnLines = 95;
constexpr uint8_t kSignsContinuous = 113;
// From this many records of a preview of signs on lines on the screen, the
// next preview is built on a second core while the first one is wiped.
constexpr size_t kBuildBesideWipeFrom = 2048;

// The placing angle: the panel's angle and the axis angle, folded once.
double PlacingAngle(const TcadBox& box)
{
    return AngleNormalize(box.SunPo.H_kakudo + box.SunPo.Zikukaku);
}

// The figure of the panel's kind and sizes at (x, y): the sizes divided by
// the write group's scale (each 1 at a scale within 1e-7 of 0). `build`
// runs the worker, given what it reads of the canvas beforehand.
template <class Build>
void Compute(TcadBox& box, TBuzaidanmenobj& m, double x, double y, double angle, Build&& build)
{
    const RkoteiSun& S = box.SunPo;
    m.syokika(box.FMyMoziRetu, GroupScale(box));
    // The records are built anew: a parting made for the last ones is void.
    m.FBuzaiHalves.parted = false;
    const uint8_t kind = S.Buzaityp, display = S.Buzaihyozityp;
    const double H = box.Grupe_Scalewari(S.SH), B = box.Grupe_Scalewari(S.SB);
    const double tw = box.Grupe_Scalewari(S.Stw), tf = box.Grupe_Scalewari(S.Stf);
    const double r = box.Grupe_Scalewari(S.sr), r2 = box.Grupe_Scalewari(S.sr2);
    build([&m, kind, display, x, y, H, B, tw, tf, r, r2, angle] {
        m.Keisan(kind, display, x, y, H, B, tw, tf, r, r2, angle);
    });
}

void Compute(TcadBox& box, TBuzaidanmenobj& m, double x, double y, double angle)
{
    Compute(box, m, x, y, angle, [](auto&& keisan) { keisan(); });
}

// The full redraw after a placement, and what it leaves: no preview on the
// screen.
void FullRedraw(TcadBox& box)
{
    box.Paint_original(false);
    box.P_Switch = true;
}

// The marked lines on editable layers, ordered from the start point, for
// the signs drawn along lines.
void CollectSignLines(TcadBox& box, TBuzaidanmenobj& m)
{
    m.Furencls();
    Tdrawinp& store = *box.MyDraw1;
    for (size_t i = static_cast<size_t>(std::max(store.Fhihyo_count, 0)); i < store.Fdata.size(); ++i) {
        const Rdata& r = store.Fdata[i];
        if (r.flg == FlgMarked && r.ztyp == DrSen && r.glp < 16 && r.lay < 16 &&
            store.FRead_Check[r.glp][r.lay] == 2)
            m.FurenAdd(r);
    }
    m.Furennarabekae(box.Kold.x, box.Kold.y);
    box.ALLCancel();
    box.FHaniAka_Cyu = false;
}

// The prompt, or why nothing was built, and the new preview drawn.
void ShowPreview(TcadBox& box, const TBuzaidanmenobj& m)
{
    box.Msg(m.FKeisanMsg.isEmpty()
                ? QStringLiteral(u"複写位置指示    [左クリック：（自由）  右クリック：（点読取り）]")
                : m.FKeisanMsg);
    DrawPreview(box, m.FBuzaiData, m.FBuzaiHalves, box.FPencol, box.FPentyp);
}

} // namespace

void Buzaikotei_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    // The buttons of placing a copy: left, right and Shift+right; any other
    // press is none, so that its release places nothing.
    box.S_button = CopyClickButton(Shift);
    const Tpointdbl off = box.PlacementOffset();
    switch (box.S_button) {
    case _M_button::L:
        box.Dstart = box.Dold = box.Kold = Plus({X, Y}, off);
        box.PP_Switch = true;
        return;
    case _M_button::R:
    case _M_button::SR: {
        box.Dstart = box.Dold = box.Eold = {X, Y};
        box.FMhan1 = 0;
        double x = X, y = Y;
        int mark = 0;
        bool found = false;
        if (box.S_button == _M_button::R) {
            found = ReadPoint(box, x, y);
        } else {
            const uint8_t hit = SenTanZaSenzyo2(*box.MyDraw1, 0, 0, x, y, X, Y, box.Fbairitu, 0,
                                                box.services.prompt().GridData(box),
                                                box.FMyMoziRetu, true);
            found = hit == 1 || hit == 2;
            mark = hit == 2 ? 1 : 0;
        }
        if (!found) {
            // Nothing is placed; the window opens the panel's base points.
            box.S_button = _M_button::none;
            box.FMhan1 = 1;
            return;
        }
        const Tpointdbl p = Plus({x, y}, off);
        box.Dstart = box.Dold = box.Eold = p;
        if (box.S_button == _M_button::R) {
            box.Kold = p;
            box.PP_Switch = false;
        }
        box.HitTen_Mark(x, y, mark);
        return;
    }
    default: return;
    }
}

void Buzaikotei_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        if (TBuzaidanmenobj* m = Member(box))
            ErasePreview(box, *m);
        box.P_Switch = true;
        box.S_Switch = false;
        box.S_button = _M_button::none;
        box.FMhan1 = 0;
        return;
    }
    if (!(Shift.empty() || Shift.is(ssShift) || Shift.is(ssCtrl)) || box.S_Switch)
        return;
    const double angle = PlacingAngle(box);
    if (!box.MyBuzai) {
        auto made = std::make_unique<TBuzaidanmenobj>(box.FMyMoziRetu, GroupScale(box));
        TBuzaidanmenobj& m = *made;
        box.MyBuzai = std::move(made);
        box.HHEn_katamuki = angle;
        const uint8_t kind = box.SunPo.Buzaityp;
        if (kind == kSignsOnLines || kind == kSignsContinuous) {
            if (box.MyDraw1->Fdata.empty()) {
                m.Furencls();
                return;
            }
            CollectSignLines(box, m);
        }
    }
    TBuzaidanmenobj* m = Member(box);
    if (!m)
        return;
    const uint8_t kind = box.SunPo.Buzaityp;
    if (!box.P_Switch && (kind == kSignsOnLines || kind == kSignsContinuous) &&
        m->FBuzaiData.size() >= kBuildBesideWipeFrom) {
        // The signs' worker reads nothing of the canvas and the wiping
        // nothing of the member object but the records shown, which move
        // aside for it: the two run at once, and the records come out as
        // one after the other would leave them. The worker then parts the
        // new records for their drawing on both cores, reading only the
        // view, which the wiping leaves alone.
        std::swap(m->FShownData, m->FBuzaiData);
        std::swap(m->FShownHalves, m->FBuzaiHalves);
        const uint8_t typ = box.FPentyp;
        Compute(box, *m, X, Y, angle, [&](auto&& keisan) {
            platform::forkJoin(2, [&](int part) {
                if (part == 0) {
                    DrawPreview(box, m->FShownData, box.BFPencol, box.BFpentyp);
                } else {
                    keisan();
                    canvas::PartPreview(box, m->FBuzaiData, typ, m->FBuzaiHalves);
                }
            });
        });
        ShowPreview(box, *m);
    } else {
        ErasePreview(box, *m);
        Compute(box, *m, X, Y, angle);
        ShowPreview(box, *m);
    }
    box.Kold = {X, Y};
    box.BFPencol = box.FPencol;
    box.BFpentyp = box.FPentyp;
    box.HHEn_katamuki = angle;
    box.P_Switch = false;
}

void Buzaikotei_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    if (box.RenzokucopyHan) {
        BuzaiDanmen_Keisan(box, box.Eold.x, box.Eold.y, box.Kold.x, box.Kold.y);
        box.S_Switch = false;
        box.S_button = _M_button::none;
        FullRedraw(box);
        box.RenzokucopyHan = false;
        return;
    }
    // Without a move yet there is no member object: it is made here.
    TBuzaidanmenobj* m = EnsureMember(box);
    if (!m)
        return;
    ErasePreview(box, *m);
    Compute(box, *m, box.Dstart.x, box.Dstart.y, PlacingAngle(box));
    if (!m->FKeisanMsg.isEmpty())
        box.Msg(m->FKeisanMsg);
    Store(box, *m, false);
    // The figure is on the screen as stored, the preview gone: the next
    // move draws a fresh one.
    box.P_Switch = true;
    box.S_Switch = false;
    box.S_button = _M_button::none;
    if (!m->BStrData().isEmpty() && box.Fbairitu >= 0.6)
        FullRedraw(box);
    if (box.SunPo.Buzaityp == kFittingSign)
        box.PostNotification(canvas_notice::SwitchOrMemberOrPolygonStep);
}

void BuzaiDanmen_Keisan(TcadBox& box, double x1, double y1, double x2, double y2)
{
    const RkoteiSun& S = box.SunPo;
    const double ex = x2 - x1, ey = y2 - y1;
    double t = 0;
    if (S.SenKaku_Han) {
        t = std::atan2(ey, ex) * kRadToDeg;
        if (t < 0)
            t += 360;
    }
    const double scale = GroupScale(box);
    std::vector<Tpointdbl> points;
    bool refused = false;
    if (S.Bun_typ == 1) {
        const TKansuobj division(0, 0, 0, 0, 0, 0, 0, 0, S.Bunkazu, 1.0, 0, 0, ex, ey, scale, true, 0);
        refused = division.TooManyDivisions();
        for (const TpointDblDbl& p : division.Zahyo())
            points.push_back({p.x1, p.y1});
    } else {
        const TKansupitchobj division(0, 0, 0, 0, 0, 0, 0, 0, box.Grupe_Scalewari(S.BunPitch),
                                      S.Bunika_izyo, 0, 0, ex, ey, scale, true, 0);
        refused = division.TooManyDivisions();
        for (const TpointDblDbl& p : division.Zahyo())
            points.push_back({p.x1, p.y1});
    }
    // A pitch far below the segment's length would ask for millions of
    // copies: such a division places none.
    if (refused || points.size() > static_cast<size_t>(kMaxDivisions)) {
        box.Msg(QStringLiteral(u"分割数が%1を超えるため複写できません").arg(kMaxDivisions));
        return;
    }
    if (!box.MyBuzai)
        box.MyBuzai = std::make_unique<TBuzaidanmenobj>(box.FMyMoziRetu, scale);
    TBuzaidanmenobj* m = Member(box);
    if (!m)
        return;
    ErasePreview(box, *m);
    box.P_Switch = true;
    const double angle = AngleNormalize(t + S.H_kakudo + S.Zikukaku);
    // The first copy that stores anything begins the undo step, the others
    // join it.
    bool stored = false;
    for (const Tpointdbl& p : points) {
        Compute(box, *m, x1 + p.x, y1 + p.y, angle);
        stored = Store(box, *m, stored) || stored;
    }
}

void BuzaiTategukei(TcadBox& box, int _BuzaiTyp, double _scale)
{
    box.DataAllclear();
    TBuzaidanmenobj m(box.FMyMoziRetu, _scale);
    const RkoteiSun& S = box.SunPo;
    const Rpapa& paper = box.Fpapa[box.FPapa_No % PaperCount];
    m.Keisan(static_cast<uint8_t>(_BuzaiTyp), 0, paper.w / 2, paper.h / 2,
             box.Grupe_Scalewari(S.SH), box.Grupe_Scalewari(S.SB), box.Grupe_Scalewari(S.Stw),
             box.Grupe_Scalewari(S.Stf), box.Grupe_Scalewari(S.sr), box.Grupe_Scalewari(S.sr2), 0);
    box.Rdata_Touroku2(m.BuzaiData(), m.BStrData(), false);
    box.S_button = _M_button::none;
    FullRedraw(box);
}

void Buzaikotei_Band(TcadBox& box)
{
    if (box.P_Switch)
        return;
    if (const TBuzaidanmenobj* m = Member(box))
        DrawPreview(box, *m, box.BFPencol, box.BFpentyp);
}
