/*
 * Turns mouse input into a hatch boundary and the boundary into stored lines. In the point and
 * rectangle modes Down records a position in the box, Up adds it to the THachiTenobj held in
 * box.MyHachiTen, and Hachiten_keisan generates lines from that object. HachiHani_keisan builds a
 * local boundary from the marked figures instead. Both commits end in WriteHatchLines. S_button
 * carries the click kind from Down to Up, and none cancels the release; FB_Switch tells the first
 * point from later ones; P_Switch is true while no rubber rectangle is on the screen.
 */
#include "commands/hatch/hatch_commands.h"

#include "canvas/canvas_host.h"
#include "canvas/notifications.h"
#include "canvas/selection/selection.h"
#include "canvas/shapes.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/slots/snap_slots.h"
#include "commands/line_edit/line_pick.h"
#include "model/tdrawinp.h"
#include "platform/gdi_canvas.h"
#include "platform/input_probe.h"
#include "platform/message_box.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

const QString kPointPrompt = QStringLiteral(
    u"点指示(円指示=>円周中間部分左ｸﾘｯｸ指示 基準点変更=>Shift+ｸﾘｯｸ(赤丸が表示)） "
    u"[左ｸﾘｯｸ(自由/円読取り):右ｸﾘｯｸ(点読取り)]");
const QString kFirstCornerPrompt = QStringLiteral(
    u"１点目指示 (基準点変更=>Shift+ｸﾘｯｸ(赤丸が表示)[左ｸﾘｯｸ(自由):右ｸﾘｯｸ(点読取り)]");
const QString kDiagonalPrompt = QStringLiteral(
    u"２点目対角指示 (基準点変更=>Shift+ｸﾘｯｸ(赤丸が表示)　[左ｸﾘｯｸ(自由):右ｸﾘｯｸ(点読取り)]");
const QString kPitchTooSmall = QStringLiteral(u"ピッチを上げて下さい。");

// Lines added between two looks at the Esc key.
constexpr int kEscPollEvery = 2000;

// dtHachitenHen does not count here, so stepping back and committing do nothing in the base-point
// mode; Hachiten_esc tests for it separately.
bool PointOrRectangleMode(Sbuttontype m) { return m == dtHachiTen || m == dtHachi2ten; }

bool InputStep(const TcadBox& box)
{
    return box.FB_Switch == _Bswitch::_off || box.FB_Switch == _Bswitch::on1;
}

// The click kind of a press: plain, Shift or Ctrl with the left or right
// button; any other state leaves it as it was.
void HatchButton(TcadBox& box, ShiftState Shift)
{
    // The bits are compared whole: the left button with both Shift and Ctrl, or both buttons
    // together, matches no case.
    switch (Shift.bits) {
    case ssLeft: box.S_button = _M_button::L; break;
    case ssRight: box.S_button = _M_button::R; break;
    case ssLeft | ssShift: box.S_button = _M_button::SL; break;
    case ssRight | ssShift: box.S_button = _M_button::SR; break;
    case ssLeft | ssCtrl: box.S_button = _M_button::CL; break;
    case ssRight | ssCtrl: box.S_button = _M_button::CR; break;
    default: break;
    }
}

// On success x and y hold the point read. On failure the callers drop them and either cancel the
// release or leave the base point as it was.
bool HatchSnap(TcadBox& box, double& x, double& y)
{
    return box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0,
                                        box.services.prompt().GridData(box), box.FMyMoziRetu,
                                        false);
}

THachiTenobj& EnsureHachiTen(TcadBox& box)
{
    // An object of another type in MyHachiTen also counts as missing, and the assignment below
    // destroys it. The reference outlives the move because only the ownership changes hands, not
    // the object's address.
    if (THachiTenobj* h = HachiTen(box))
        return *h;
    auto made = std::make_unique<THachiTenobj>();
    THachiTenobj& ref = *made;
    box.MyHachiTen = std::move(made);
    return ref;
}

// The base point fixed at (x, y) with its red marker; the next release
// does nothing, and the base-point mode goes back to entering points.
void FixBasePoint(TcadBox& box, double x, double y)
{
    EnsureHachiTen(box).kiten_set(x, y);
    box.HitTen_Mark(x, y, 1);
    // HachiHani_keisan takes its base point from DDold, so a point fixed here also serves a later
    // range hatch.
    box.DDold = {x, y};
    box.FButonType = dtHachiTen;
    // The mode is dtHachiTen by the time the button comes up; with L or R left here, HachiTen_Up
    // would add the base point to the boundary.
    box.S_button = _M_button::none;
}

// Runs fn(x1, y1, x2, y2) on every joined segment of the boundary.
template <class Fn>
void ForEachSide(const THachiTenobj& h, Fn&& fn)
{
    const RHHachiData& v = h.FMyhachiData;
    // The flag on an entry joins it to the next one, so a cleared flag separates two loops. With
    // five entries flagged true, true, false, true, the sides are 0-1, 1-2 and 3-4. Starting at 1
    // makes an empty or one-point boundary give no side.
    for (std::size_t i = 1; i < v.size(); ++i)
        if (v[i - 1].tunagi)
            fn(v[i - 1].x, v[i - 1].y, v[i].x, v[i].y);
}

// Every joined segment of the boundary, drawn with the pen set up by `pen`.
void DrawBoundary(TcadBox& box, const THachiTenobj& h, TColor colour, int width)
{
    auto sides = [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        // The width is set after SetLookPen so that the caller's width is the one in force.
        canvas::SetLookPen(box, gdi, d2, colour);
        (d2 ? d2->Pen : gdi->Pen).Width = width;
        ForEachSide(h, [&](double x1, double y1, double x2, double y2) {
            if (d2)
                box.SenTos2d(x1, y1, x2, y2, 1, *d2);
            else
                box.SenTos(x1, y1, x2, y2, 1, *gdi);
        });
    };
    if (box.FDi2D_han)
        box.Direct2DPass([&](platform::Direct2DCanvas& d2) { sides(nullptr, &d2); });
    else
        sides(&box.FCanvas, nullptr);
}

void RubberRectanglePen(TcadBox& box)
{
    auto& pen = box.FCanvas.Pen;
    // Drawing the same rectangle twice in XOR mode restores the pixels, so drawing and erasing
    // must share colour, width and corners.
    pen.Mode = platform::pmXor;
    pen.Style = platform::psSolid;
    pen.Color = box.XorPenColor(box.FSentakucol);
    pen.Width = box.FPenwidth;
}

void EraseRubberRectangle(TcadBox& box)
{
    // Kold is the corner the band was last drawn to. Call this only while the band is on the
    // screen, because otherwise the XOR pass would draw it instead of removing it.
    RubberRectanglePen(box);
    box.BoxSenTod4a(box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y, box.SunPo.Zikukaku);
    // Back to copy mode, or whatever this pen draws next would be mixed with the pixels below it.
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

// Writes the generated lines: each drawn at once in the current pen and
// stored as a line of the write layer. The first line stored opens the
// operation, so a commit that stores nothing leaves the previous one
// undoable. With `pollEsc` the Esc key is looked at every 2000 lines and
// stops the writing, keeping what was stored.
void WriteHatchLines(TcadBox& box, const RHSendata& lines, bool skipShort, bool pollEsc,
                     bool interrupted)
{
    Tdrawinp& store = *box.MyDraw1;
    canvas::SetLookPen(box, &box.FCanvas, nullptr, box.Pen_color[box.FPencol]);
    bool first = true;
    int counter = 0;
    for (const RSendata& s : lines) {
        if (pollEsc && ++counter >= kEscPollEvery) {
            counter = 0;
            if (box.EscHeld()) {
                interrupted = true;
                break;
            }
        }
        // Two crossings that nearly coincide, as at a corner of the boundary, pair into a piece of
        // almost no length.
        if (skipShort && PointDistance(s.x1, s.y1, s.x2, s.y2) < 0.001)
            continue;
        box.SenTos(s.x1, s.y1, s.x2, s.y2, box.FPentyp, box.FCanvas);
        // `first` falls only after a line is really stored, so a skipped short line cannot use up
        // the flag that opens the operation.
        box.SenData_cAdd(store, first ? 1 : 0, s.x1, s.y1, s.x2, s.y2);
        first = false;
    }
    // The flag may also come in true from the generator, in which case the lines made before the
    // stop have still been written above.
    if (interrupted)
        box.services.prompt().Gamen_Msg(box, QStringLiteral(u"中断"), false);
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
}

} // namespace

// Null when the canvas holds nothing or an object of another type. The box keeps ownership, so the
// pointer ends with the next reset or replacement of MyHachiTen.
THachiTenobj* HachiTen(TcadBox& box) { return dynamic_cast<THachiTenobj*>(box.MyHachiTen.get()); }

double HatchAngle(double kakudo) { return AngleNormalize(kakudo); }

Tpointdbl HatchPitches(const TcadBox& box)
{
    const Tpointdbl given = box.SunPo.H_D1;
    if (box.SunPo.Hatch_sun)
        return given;
    // The mask keeps the group index within 0 to 15. A real pitch of 500 in a group of scale 50
    // becomes 10 on the paper.
    const double scale = box.FGrupe_Scale[box.FWriteGrupe_No & 15];
    if (std::fabs(scale) <= 1e-7)
        return {1.0, 1.0};
    return {given.x / scale, given.y / scale};
}

std::array<Tpointdbl, 5> HatchRectanglePoints(Tpointdbl p1, Tpointdbl p2, double zikukaku)
{
    // For corners (0, 0) and (4, 3) this is (0, 0), (0, 3), (4, 3), (4, 0), (0, 0); the fifth
    // point repeats the first to close the outline.
    const std::array<Tpointdbl, 5> flat{{{p1.x, p1.y}, {p1.x, p2.y}, {p2.x, p2.y}, {p2.x, p1.y},
                                         {p1.x, p1.y}}};
    if (zikukaku == 0)
        return flat;
    Tpointdbl q1{}, q2{};
    if ((p1.x == p2.x && p1.y == p2.y) ||
        !canvas::RectangleCorners(p1.x, p1.y, p2.x, p2.y, zikukaku, q1, q2))
        return flat;
    return {p1, q1, p2, q2, p1};
}

// ---- Point mode ----

void HachiTen_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    const Sbuttontype mode = box.FButonType;
    if (mode != dtHachiTen && mode != dtHachitenHen)
        return;
    HatchButton(box, Shift);
    double x = X, y = Y;
    // In the base-point mode a plain click sets the base point. Shift+clicks fall through to the
    // shared branches below, which do the same in either mode.
    if (mode == dtHachitenHen) {
        if (box.S_button == _M_button::L) {
            FixBasePoint(box, X, Y);
            return;
        }
        if (box.S_button == _M_button::R) {
            if (HatchSnap(box, x, y))
                FixBasePoint(box, x, y);
            return;
        }
    }
    if (box.S_button == _M_button::SL) {
        FixBasePoint(box, X, Y);
        return;
    }
    if (box.S_button == _M_button::SR) {
        if (HatchSnap(box, x, y))
            FixBasePoint(box, x, y);
        return;
    }
    if (!InputStep(box))
        return;
    if (box.S_button == _M_button::L) {
        box.Dstart = box.Dold = {X, Y};
    } else if (box.S_button == _M_button::R) {
        // The raw position goes in first and is replaced when a point is read. When none is found,
        // S_button becomes none and HachiTen_Up adds nothing.
        box.Dstart = box.Dold = {X, Y};
        if (HatchSnap(box, x, y)) {
            box.Dstart = box.Dold = {x, y};
            box.HitTen_Mark(x, y, 0);
        } else {
            box.S_button = _M_button::none;
        }
    }
}

void HachiTen_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    // Once the drag menu takes the gesture, the release that follows must not add a point.
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (InputStep(box))
        box.Msg(kPointPrompt);
}

void HachiTen_Up(TcadBox& box, ShiftState, double, double)
{
    // Ctrl+clicks read no point at the press: they add nothing.
    if (box.S_button != _M_button::L && box.S_button != _M_button::R)
        return;
    if (box.FB_Switch == _Bswitch::_off) {
        // The first point is added without a figure pick, since following an arc needs a point to
        // come from. The step then stays at on1 for all further clicks.
        EnsureHachiTen(box).Add(box.Dold.x, box.Dold.y);
        box.FB_Switch = _Bswitch::on1;
        return;
    }
    if (box.FB_Switch != _Bswitch::on1)
        return;
    THachiTenobj& h = EnsureHachiTen(box);
    Tdrawinp& store = *box.MyDraw1;
    // Only a free left click can follow an arc; a point read with the right button is added as it
    // stands, even when it lies on one.
    if (box.S_button == _M_button::L && !store.Fdata.empty()) {
        const int32_t picked = SenEn_Hit(box, box.Dold.x, box.Dold.y);
        if (picked >= 0 && picked < store.Fdata.Count()) {
            Rdata& f = store.Fdata[static_cast<std::size_t>(picked)];
            // The mark is cleared before the type is tested, so a picked figure that is not a Dren
            // is left unmarked as well and the click goes on as an ordinary point.
            f.flg = FlgNone;
            if (f.ztyp == Dren) {
                box.S_button = _M_button::none;
                h.EnAdd(box.Dold.x, box.Dold.y, f);
                Hachiten_View(box);
                return;
            }
        }
    }
    h.Add(box.Dold.x, box.Dold.y);
    Hachiten_View(box);
    box.PostNotification(canvas_notice::BoundaryCompleted);
}

// ---- Rectangle mode ----

void Hachi2ten_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    HatchButton(box, Shift);
    double x = X, y = Y;
    switch (box.S_button) {
    case _M_button::SL:
        // The base point is kept in the boundary object, which this mode creates in Hachi2ten_Up;
        // without one the click changes nothing.
        if (THachiTenobj* h = HachiTen(box)) {
            h->kiten_set(X, Y);
            box.HitTen_Mark(X, Y, 1);
        }
        return;
    case _M_button::SR:
        if (!HatchSnap(box, x, y))
            return;
        if (THachiTenobj* h = HachiTen(box)) {
            h->kiten_set(x, y);
            box.HitTen_Mark(x, y, 1);
        }
        return;
    case _M_button::L:
        // Kold starts equal to Dstart, so an erase before the first move covers a band without
        // extent. The second corner goes to Dold and leaves Kold alone, because Kold still says
        // where the band on the screen ends.
        if (box.FB_Switch == _Bswitch::_off)
            box.Dstart = box.Kold = {X, Y};
        else if (box.FB_Switch == _Bswitch::on1)
            box.Dold = {X, Y};
        return;
    case _M_button::R:
        if (!InputStep(box))
            return;
        if (!HatchSnap(box, x, y)) {
            box.S_button = _M_button::none;
            return;
        }
        if (box.FB_Switch == _Bswitch::_off)
            box.Dstart = box.Kold = {x, y};
        else
            box.Dold = {x, y};
        box.HitTen_Mark(x, y, 0);
        return;
    default:
        return;
    }
}

void Hachi2ten_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        // The band has to go before P_Switch is set, since no later step erases it once the flag
        // says it is absent.
        if (!box.P_Switch && box.FB_Switch == _Bswitch::on1)
            EraseRubberRectangle(box);
        box.P_Switch = true;
        box.S_button = _M_button::none;
        return;
    }
    if (box.FB_Switch == _Bswitch::_off) {
        box.Msg(kFirstCornerPrompt);
        return;
    }
    if (box.FB_Switch != _Bswitch::on1)
        return;
    box.Msg(kDiagonalPrompt);
    RubberRectanglePen(box);
    // The old band is removed with the pen just set, then the new one is drawn and its corner kept
    // in Kold for the next erase.
    if (!box.P_Switch)
        box.BoxSenTod4a(box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y, box.SunPo.Zikukaku);
    box.P_Switch = false;
    box.BoxSenTod4a(box.Dstart.x, box.Dstart.y, X, Y, box.SunPo.Zikukaku);
    box.Kold = {X, Y};
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void Hachi2ten_Band(TcadBox& box)
{
    if (box.FB_Switch == _Bswitch::on1 && !box.P_Switch)
        EraseRubberRectangle(box);
}

void Hachi2ten_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button != _M_button::L && box.S_button != _M_button::R)
        return;
    if (box.FB_Switch == _Bswitch::_off) {
        box.FB_Switch = _Bswitch::on1;
        return;
    }
    if (box.FB_Switch != _Bswitch::on1)
        return;
    // Kold, not the clicked corner, locates the band: a right click may have read a point away
    // from the last mouse position.
    if (!box.P_Switch)
        EraseRubberRectangle(box);
    THachiTenobj& h = EnsureHachiTen(box);
    // Each rectangle adds five points to the same boundary object, so several rectangles can be
    // hatched in one commit.
    for (const Tpointdbl& p : HatchRectanglePoints(box.Dstart, box.Dold, box.SunPo.Zikukaku))
        h.Add(p.x, p.y);
    Hachiten_View(box);
    box.PostNotification(canvas_notice::BoundaryCompleted);
    box.FB_Switch = _Bswitch::_off;
    // The band was taken off above: none is on the screen now.
    box.P_Switch = true;
    box.S_button = _M_button::none;
}

// ---- Overlay, back, cancel ----

void Hachiten_View(TcadBox& box)
{
    THachiTenobj* h = HachiTen(box);
    if (!h || (!PointOrRectangleMode(box.FButonType) && !box.FhatchHozi))
        return;
    DrawBoundary(box, *h, box.FSentakucol, 1);
}

void HachitenBack(TcadBox& box)
{
    THachiTenobj* h = HachiTen(box);
    // A lone first point is not stepped back; Hachiten_esc removes it together with the boundary.
    if (!h || !PointOrRectangleMode(box.FButonType) || h->FMyhachiData.size() == 1)
        return;
    h->Back(box.FButonType == dtHachiTen ? 0 : 1);
    box.Paint_original(false);
    // The repaint leaves no band on the screen, so the next move must not try to erase one.
    box.P_Switch = true;
}

void Hachiten_esc(TcadBox& box, bool _han)
{
    // The base-point mode belongs to the hatch too: a cancel there drops the
    // boundary as in the modes it came from.
    if (!_han && !PointOrRectangleMode(box.FButonType) && box.FButonType != dtHachitenHen)
        return;
    THachiTenobj* h = HachiTen(box);
    if (!h)
        return;
    // Width 2 covers the line of width 1 that Hachiten_View drew.
    DrawBoundary(box, *h, box.Color, 2);
    box.FCanvas.Pen.Width = 1;
    // The boundary runs along the outline it was read from: the figures it
    // was drawn over come back at the next paint, as do those under its
    // read points and base point.
    ForEachSide(*h, [&box](double x1, double y1, double x2, double y2) {
        box.SenHani_Saisakuga(x1, y1, x2, y2);
    });
    box.EraseSnapMarkers();
    // This frees the object behind h, so the sides have to be walked before it.
    box.MyHachiTen.reset();
    if (!_han)
        box.FB_Switch = _Bswitch::_off;
}

// ---- Commits ----

void Hachiten_keisan(TcadBox& box)
{
    THachiTenobj* h = HachiTen(box);
    if (!h || !PointOrRectangleMode(box.FButonType))
        return;
    const Tpointdbl pitch = HatchPitches(box);
    // The poll lets Esc stop the generation itself; WriteHatchLines then looks at the key again
    // while storing.
    const HatchRun run = h->SenKei(HatchAngle(box.SunPo.H_kakudo), pitch.x, pitch.y,
                                   box.SunPo.Bunkatu, [&box] { return box.EscHeld(); });
    if (run == HatchRun::TooFine) {
        platform::ShowMessage(kPitchTooSmall);
        return;
    }
    WriteHatchLines(box, h->FMySenData, true, true, run == HatchRun::Interrupted);
}

void HachiHani_keisan(TcadBox& box)
{
    if (box.FButonType != dtHachiHani)
        return;
    box.MyHachiTen.reset();
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty())
        return;
    // The boundary lives for this commit only, whatever happens in it.
    THachiTenobj boundary;
    std::vector<int32_t> consumed;
    const int32_t count = store.Fdata.Count();
    for (int32_t i = 0; i < count; ++i) {
        Rdata& f = store.Fdata[static_cast<std::size_t>(i)];
        // The range tests come first because glp and lay index FRead_Check. Figures on layers that
        // are not editable keep their marks and take no part.
        if (f.glp > 15 || f.lay > 15 || store.FRead_Check[f.glp][f.lay] != LayerEditable ||
            f.flg != FlgMarked)
            continue;
        f.flg = FlgNone;
        boundary.HaniAdd(f);
        consumed.push_back(i);
    }
    // The selection is consumed: its figures show in their own looks again
    // before the hatch goes over them, whatever the mode (this one shows no
    // picks of its own). A boundary is lines and arcs only, each drawn alone
    // at the cost of its own pixels.
    if (!consumed.empty()) {
        // The indices in `consumed` are still good here, as nothing is added to the store until
        // WriteHatchLines.
        const auto look = [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
            for (const int32_t i : consumed)
                box.services.redraw().Zukei_Look(box, store.Fdata, static_cast<std::size_t>(i),
                                                 false, gdi, d2);
        };
        box.FCanvas.Pen.Mode = platform::pmCopy;
        if (!box.FDi2D_han)
            look(&box.FCanvas, nullptr);
        else
            box.Direct2DPass([&](platform::Direct2DCanvas& d2) { look(nullptr, &d2); });
        box.FHaniAka_Cyu = false;
    }
    // The generator takes a base point of (0, 0) as none set and, given at least two boundary
    // entries, starts 0.01 left of the first one.
    boundary.kiten_set(box.DDold.x, box.DDold.y);
    const Tpointdbl pitch = HatchPitches(box);
    const HatchRun run =
        boundary.HaniSenKei(HatchAngle(box.SunPo.H_kakudo), pitch.x, pitch.y, box.SunPo.Bunkatu,
                            [&box] { return box.EscHeld(); });
    if (run == HatchRun::TooFine) {
        platform::ShowMessage(kPitchTooSmall);
        // The figures have lost their marks by now, so this exit makes the same closing call as a
        // finished commit.
        store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu,
                             false);
        return;
    }
    // Short pieces are kept here and Esc is not looked at while storing; a stop during generation
    // is still reported.
    WriteHatchLines(box, boundary.FMySenData, false, false, run == HatchRun::Interrupted);
}
