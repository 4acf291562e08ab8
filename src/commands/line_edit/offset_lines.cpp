/*
 * Turns mouse input into parallel copies of a base line and, for single right-click copies, joins
 * each to the one before at a corner. The press handler only records the button in S_button and
 * the points; the release handler moves FB_Switch from _off to on1, directly for a picked line or
 * through on10 for a two-point base. While on1 lasts, moves drag an XOR band whose ends live in
 * Dstart and Dold, and P_Switch tells whether it is off the screen. A commit erases the band,
 * appends the copies, may join a corner, then remembers the newest copy by serial and coordinates
 * for the next commit.
 */
#include "commands/line_edit/offset_lines.h"

#include "commands/line_edit/line_edit_helpers.h"
#include "canvas/notifications.h"
#include "canvas/slots/prompt_slots.h"
#include "commands/draw/point_input.h"
#include "commands/line_construction/offset_circle_command.h"
#include "commands/line_construction/offset_line_between_ends.h"
#include "commands/line_edit/line_pick.h"
#include "commands/trim/corner_object.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/parse.h"

#include <QStringLiteral>

#include <cmath>
#include <utility>

// The spacing goes through its three-decimal text and back, so 980.33333 becomes exactly the
// number read from "980.333". Non-finite values skip the text form, and text that does not parse
// falls back to the input.
double ShownSpacing(double spacing)
{
    if (!std::isfinite(spacing))
        return spacing;
    return StrToFloatDef(FormatFixed(spacing, 3), spacing);
}

void FukuSen_Treming(TcadBox& box, int32_t I1, int32_t I2, double X1, double Y1, double X2,
                     double Y2)
{
    Tdrawinp& store = *box.MyDraw1;
    const int32_t count = store.Fdata.Count();
    if ((I1 < 0 && I2 < 0) || I1 == I2) return;
    if (I1 < 0 || I2 < 0 || I1 >= count || I2 >= count) return;

    // The pick tolerance shrinks as Fbairitu grows: 4.0 at 1, 2.0 at 2.
    const double aperture = 4.0 / box.Fbairitu;
    if (!box.Ring_NaiGai) {
        box.Ring_Draw();
        box.Ring_Switch = true;
    }
    double kx = box.Kiri_sen1.x1, ky = box.Kiri_sen1.y1;
    if (kx == 0 && ky == 0) {
        kx = X1;
        ky = Y1;
    }
    // N the newer figure (higher index), O the older one.
    const bool firstIsNewer = I1 > I2;
    // Each pick point travels with its figure. With I1 = 7 and I2 = 9, in is 9 with (X2, Y2) and
    // io is 7 with the kept pick.
    const int32_t in = firstIsNewer ? I1 : I2, io = firstIsNewer ? I2 : I1;
    const double nx = firstIsNewer ? kx : X2, ny = firstIsNewer ? ky : Y2;
    const double ox = firstIsNewer ? X2 : kx, oy = firstIsNewer ? Y2 : ky;
    Rdata& storedN = store.Fdata[static_cast<size_t>(in)];
    Rdata& storedO = store.Fdata[static_cast<size_t>(io)];
    // Cleared through the references before the copies N and O are taken, so the marks end in the
    // list even when no corner results.
    storedN.flg = FlgNone;
    storedO.flg = FlgNone;
    const Rdata N = storedN, O = storedO;

    Ttremingobj obj(nx, ny, ox, oy, aperture, 0);
    // The newer figure's pick is kept before the type test, so it is also updated when one of the
    // two is not a line.
    box.Kiri_sen1.x1 = nx;
    box.Kiri_sen1.y1 = ny;
    if (N.ztyp != DrSen || O.ztyp != DrSen) return;

    box.SenHani_Saisakuga(O.x1, O.y1, O.x2, O.y2);
    box.SenHani_Saisakuga(N.x1, N.y1, N.x2, N.y2);
    // The older line goes in as 0 and the newer as 1; FKekasendata is read back below in that same
    // order.
    obj.FukuSeninput(O.x1, O.y1, O.x2, O.y2, O.typ, O.col, O.glp, O.lay, 0, O.sflg11);
    obj.FukuSeninput(N.x1, N.y1, N.x2, N.y2, N.typ, N.col, N.glp, N.lay, 1, O.sflg11);
    obj.KeisanFukusen();
    if (obj.FKekaTyp == Ttremingobj::kKekaNasi) {
        storedN.sflg11 = 0;
        storedO.sflg11 = 0;
    }
    if (obj.FKekaTyp == Ttremingobj::kKekaKado) {
        // Each result keeps its own line's group, layer and other fields.
        auto result = [](const Rdata& own, const RSendata& s) {
            Rdata r = WithSenGeometry(own, s);
            r.typ = s.typ;
            r.col = s.col;
            r.sflg11 = s.flg;
            r.z1 = r.z2 = 0;
            r.ztyp = DrSen;
            r.flg = FlgNone;
            return r;
        };
        // Both results are built before anything is deleted, since they take their remaining
        // fields from the two originals.
        const Rdata newO = result(O, obj.FKekasendata[0]);
        const Rdata newN = result(N, obj.FKekasendata[1]);
        // The higher index goes first, so removing it cannot move the figure that io names.
        store.data_del(in);
        store.data_del(io);
        // The newer result must be added last: KeepFukusenChain takes the last figure of the list
        // as the chain's end.
        store.cdata_add(newO, 0);
        store.cdata_add(newN, 0);
        line_edit::OnEditCanvas(box, [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
            for (const Rdata& f : {newO, newN})
                line_edit::PaintEditedFigure(box, f, box.Pen_color[f.col], 1, f.typ, gdi, d2);
        });
    }
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
}

// ---- The offset-line mode (dtFukusen) ----

TpointDblDbl FukusenCopy(const TpointDblDbl& base, double px, double py, double e)
{
    if (std::fabs(base.x2 - base.x1) < 0.0001 && std::fabs(base.y2 - base.y1) < 0.0001)
        return base;
    // e is measured from the base itself, not from an earlier copy, so callers pass the full
    // multiple of the spacing.
    return SegOffsetToPoint(1, base.x1, base.y1, base.x2, base.y2, px, py, e);
}

void PaintFukusenCopy(TcadBox& box, const TpointDblDbl& c)
{
    // A temporary figure for painting only; nothing is stored here. Colour and line type come from
    // the box's current pen rather than from the figure.
    Rdata f;
    f.ztyp = DrSen;
    f.x1 = c.x1;
    f.y1 = c.y1;
    f.x2 = c.x2;
    f.y2 = c.y2;
    line_edit::OnEditCanvas(box, [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        line_edit::PaintEditedFigure(box, f, box.Pen_color[box.FPencol], 1, box.FPentyp, gdi,
                                     d2);
    });
}

namespace {

// The distance of p from the base's line in paper units; false when the
// base is too short to carry a direction.
bool FukusenDistance(const TpointDblDbl& base, double px, double py, double& dist)
{
    double fx = 0, fy = 0;
    // On failure dist is left untouched. The foot lies on the line's extension too: for a base
    // from (0, 0) to (10, 0), a point at (15, 4) is 4 away.
    if (!PerpFoot(fx, fy, base.x1, base.y1, base.x2, base.y2, px, py)) return false;
    dist = PointDistance(px, py, fx, fy);
    return true;
}

} // namespace

bool FukusenCount(TcadBox& box, const TpointDblDbl& base, double px, double py, int32_t& n,
                  bool& derived)
{
    n = box.SunPo.RenzokuSen;
    derived = false;
    double dist = 0;
    auto refuse = [&](const QString& why) {
        box.services.prompt().Gamen_Msg(box, why, false);
        return false;
    };
    // A base too short for a distance leaves n at 0 and still returns true; FukusenAppendCopies
    // then refuses the 0.
    if (n == 0 && FukusenDistance(base, px, py, dist)) {
        // As many copies as fit up to the click: a spacing of no paper
        // length, or one so small that the count runs away, draws nothing.
        if (std::fabs(box.Grupe_Scalewari(box.SunPo.FukuSun)) <= 1e-9)
            return refuse(QStringLiteral(u"複線間隔が0のため作図しません"));
        // The paper distance is turned back into the spacing's own units before dividing. With a
        // scale factor of 0.01, a distance of 3.5 and a spacing of 100, 3.5 / 0.01 / 100 gives
        // 3.5, cut to 3 copies.
        const double count = std::trunc((dist / box.Grupe_Scalewari(1.0)) / box.SunPo.FukuSun);
        // Written as a negated comparison so that NaN is refused as well. The count stays a double
        // until it has passed, which keeps the cast below within int32_t.
        if (!(count <= kFukusenMaxCount))
            return refuse(QStringLiteral(u"複線本数が10000を超えるため作図しません"));
        // A click nearer than one spacing truncates to 0 but still gets one copy.
        n = std::max<int32_t>(1, static_cast<int32_t>(count));
        derived = true;
    }
    // This one catches a count typed in the panel; exactly 10000 is still accepted.
    if (n > kFukusenMaxCount)
        return refuse(QStringLiteral(u"複線本数が10000を超えるため作図しません"));
    return true;
}

bool FukusenAppendCopies(TcadBox& box, const TpointDblDbl& base, double px, double py, double d,
                         int32_t n)
{
    // n is tested first, so no edit is begun when there is nothing to add.
    if (n < 1 || !line_edit::BeginDirectEdit(box))
        return false;
    Tdrawinp& store = *box.MyDraw1;
    for (int32_t i = 1; i <= n; ++i) {
        // Each copy is computed from the base at i * d, so rounding does not build up from copy to
        // copy and all share the side of (px, py).
        const TpointDblDbl c = FukusenCopy(base, px, py, i * d);
        PaintFukusenCopy(box, c);
        // Only the first copy passes 1; for n = 3 the flags run 1, 0, 0, which keeps the copies in
        // one undo step. A corner joined afterwards adds its lines with 0 too.
        box.SenData_cAdd(store, i == 1 ? 1 : 0, c.x1, c.y1, c.x2, c.y2);
    }
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
    return true;
}

namespace {

// XOR with FSentakucol ^ Color shows FSentakucol on the background, and a second pass restores it.
// With background 0xFFFFFF and FSentakucol 0x0000FF the pen is 0xFFFF00, and 0xFFFFFF ^ 0xFFFF00
// is 0x0000FF.
void FukusenBandPen(TcadBox& box)
{
    box.FCanvas.Pen.Mode = platform::pmXor;
    box.FCanvas.Pen.Style = platform::psSolid;
    box.FCanvas.Pen.Width = 1;
    box.FCanvas.Pen.Color = box.FSentakucol ^ box.Color;
}

// Erasing works only while Dstart and Dold still hold the ends last drawn; changing them first
// would leave the old band on the screen.
void FukusenBand(TcadBox& box)
{
    box.SenTos(box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y, 1, box.FCanvas);
}

// One more XOR pass removes a band that is on the screen and brings back one that a repaint wiped.
// The pen returns to copy mode so that later drawing is not XORed.
void ShownFukusenBand(TcadBox& box)
{
    if (box.P_Switch)
        return;
    FukusenBandPen(box);
    FukusenBand(box);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

// Setting P_Switch makes a repeated call harmless: without it, a second pass would draw the band
// again.
void EraseFukusenBand(TcadBox& box)
{
    ShownFukusenBand(box);
    box.P_Switch = true;
}

// The copy the previous commit made, while the figure list holds it as it
// was made: its index, else -1. A copy that was undone, deleted or edited
// since, or a chain the cancel ended, leaves the next copy on its own.
int32_t FukusenChainIndex(const TcadBox& box)
{
    if (box.FukusenChainSerial == NoFigureSerial)
        return -1;
    const FigureList& list = box.MyDraw1->Fdata;
    // The chain is held by serial because a figure's index can change when others are deleted.
    const int64_t i = list.indexOfSerial(box.FukusenChainSerial);
    if (i < 0)
        return -1;
    const Rdata& r = list[static_cast<size_t>(i)];
    const TpointDblDbl& s = box.FukusenChainSen;
    // Exact comparison is intended: FukusenChainSen was copied from this figure's own coordinates,
    // so any difference means it was changed.
    if (r.ztyp != DrSen || r.x1 != s.x1 || r.y1 != s.y1 || r.x2 != s.x2 || r.y2 != s.y2)
        return -1;
    return static_cast<int32_t>(i);
}

// The newest figure, a copy this command just made, is the one the next
// right-click offset joins.
void KeepFukusenChain(TcadBox& box)
{
    const FigureList& list = box.MyDraw1->Fdata;
    // The list must not be empty; callers come here just after a successful append. After a corner
    // join the last figure is the trimmed line, so this has to run after FukuSen_Treming for
    // serial and coordinates to match.
    const Rdata& r = list.back();
    box.FukusenChainSerial = list.serial(list.size() - 1);
    box.FukusenChainSen = {r.x1, r.y1, r.x2, r.y2};
}

void FukusenPointHit(TcadBox& box, double x, double y)
{
    box.HitTen_Mark(x, y, 0);
    box.Gamen_Msg(QStringLiteral(u" 点ﾋｯﾄ  "), false);
}

void FukusenCommit(TcadBox& box, double X, double Y)
{
    int32_t n = 0;
    bool derived = false;
    // A refusal leaves FB_Switch at on1 and the band in place, so the user can change the spacing
    // or count and click again.
    if (!FukusenCount(box, box.Hit_sen, box.Kold.x, box.Kold.y, n, derived)) {
        box.S_button = _M_button::none;
        return;
    }
    EraseFukusenBand(box);
    // FukuSenRenzoku counts on from this number, so its next copy lies at n + 1 spacings.
    if (n >= 1) box.SunPo.Ren_kazu = n;
    // Read before KeepFukusenChain replaces the chain's end with the new copy. The index stays
    // valid across the append, which puts new figures at the end of the list.
    const int32_t previous = FukusenChainIndex(box);
    if (FukusenAppendCopies(box, box.Hit_sen, X, Y, box.Grupe_Scalewari(box.SunPo.FukuSun), n)) {
        // A right click joins the one new copy to the chain's previous copy,
        // never to a figure someone else drew; the copies of one commit are
        // parallel and have no corner.
        if (box.S_button == _M_button::R && n == 1 && previous >= 0)
            FukuSen_Treming(box, previous, box.MyDraw1->Fdata.Count() - 1, box.Dstart.x,
                            box.Dstart.y, box.Kold.x, box.Kold.y);
        // The next corner picks this copy where it was placed.
        box.Kiri_sen1.x1 = box.Kold.x;
        box.Kiri_sen1.y1 = box.Kold.y;
        KeepFukusenChain(box);
    } else {
        // With nothing added there is no copy to join, so the next right-click copy starts a new
        // chain.
        box.FukusenChainSerial = NoFigureSerial;
    }
    // Keeps the side of this commit for FukuSenRenzoku, which has no cursor position of its own.
    box.SunPo.Enc_za = {X, Y};
    box.PostNotification(canvas_notice::StepDone);
    // A count worked out from the click must not stick: 0 stays in force, so the next commit fits
    // its copies afresh.
    if (derived) box.SunPo.RenzokuSen = 0;
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
}

} // namespace

// Nothing is drawn into the list on a press. Setting S_button to none is how a press is voided,
// because Fukusen_Up returns at once on it and the step stays where it was.
void Fukusen_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.FButonType != dtFukusen) return;
    if (Shift.is(ssLeft) || Shift.is(ssLeft | ssCtrl))
        box.S_button = _M_button::L;
    else if (Shift.is(ssRight) || Shift.is(ssRight | ssCtrl))
        box.S_button = _M_button::R;
    else if (Shift.is(ssLeft | ssShift))
        box.S_button = _M_button::SL;
    else if (Shift.is(ssRight | ssShift))
        box.S_button = _M_button::SR;
    else
        return;
    const _M_button b = box.S_button;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        if (b == _M_button::L || b == _M_button::R || b == _M_button::SL) {
            // The raw position is enough here, as the release searches for a line around it; only
            // the two-point base needs a snapped point.
            box.Dold = box.Dstart = {X, Y};
        } else {
            double x = X, y = Y;
            if (ReadPoint(box, x, y)) {
                box.Dold = {x, y};
                FukusenPointHit(box, x, y);
            } else {
                box.Dold = {X, Y};
                box.S_button = _M_button::none;
                box.FMhan1 = 1;
            }
        }
        return;
    case _Bswitch::on1:
        if (b == _M_button::L) {
            box.Kold = {X, Y};
        } else if (b == _M_button::R) {
            double x = X, y = Y;
            if (ReadPoint(box, x, y)) {
                FukusenPointHit(box, x, y);
            } else {
                // ReadPoint takes x and y by reference, so the raw click is put back before it
                // serves as the fallback.
                x = X;
                y = Y;
                box.Gamen_Msg(QStringLiteral(u" 点なし "), false);
            }
            box.Kold = {x, y};
        } else {
            // A Shift press here has no point of its own to act on.
            box.S_button = _M_button::none;
        }
        return;
    case _Bswitch::on10: {
        double x = X, y = Y;
        // The second base point must be a snapped one. A miss voids the press, and on10 goes on
        // waiting for another.
        if (ReadPoint(box, x, y)) {
            box.Kold = {x, y};
            FukusenPointHit(box, x, y);
        } else {
            box.Kold = {X, Y};
            box.S_button = _M_button::none;
            box.Gamen_Msg(QStringLiteral(u" 点なし "), false);
        }
        return;
    }
    default:
        return;
    }
}

void Fukusen_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.FButonType != dtFukusen) return;
    if (box.DragMenu_Check(Shift, dtFukusen, X, Y)) {
        // The drag now belongs to the menu, so the band goes and the coming release must not
        // commit.
        EraseFukusenBand(box);
        box.S_button = _M_button::none;
        return;
    }
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.Msg(QStringLiteral(u"線指示[左ｸﾘｯｸ-間隔取得　右ｸﾘｯｸ-数値入力値間隔] "
                               u"2点間複線[SHIFT+右ｸﾘｯｸで１点目指示 または3時右ﾄﾞﾗｯｸﾞ]"));
        return;
    case _Bswitch::on1: {
        FukusenBandPen(box);
        // The old band has to be erased before Dstart and Dold take the new ends. On the first
        // move of the step P_Switch is still true, as there is nothing to erase.
        if (!box.P_Switch) FukusenBand(box);
        box.P_Switch = false;
        const TpointDblDbl c =
            FukusenCopy(box.Hit_sen, X, Y, box.Grupe_Scalewari(box.SunPo.FukuSun));
        // From here on Dstart and Dold are the band's ends, no longer the press that picked the
        // base. The band shows the first copy only, whatever the count.
        box.Dstart = {c.x1, c.y1};
        box.Dold = {c.x2, c.y2};
        FukusenBand(box);
        box.FCanvas.Pen.Mode = platform::pmCopy;
        box.Msg(QStringLiteral(u"方向指示"));
        return;
    }
    case _Bswitch::on10:
        box.Msg(QStringLiteral(u"2点間複線   ２点目指示[左ｸﾘｯｸ-間隔取得　右ｸﾘｯｸ-数値入力値間隔]"));
        return;
    default:
        return;
    }
}

void Fukusen_Up(TcadBox& box, ShiftState, double X, double Y)
{
    if (box.FButonType != dtFukusen || box.S_button == _M_button::none) return;
    const _M_button b = box.S_button;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        if (b == _M_button::SR) {
            box.SunPo.Ren_kazu = 1;
            // Only the first end of the base is known yet; the on10 release fills in x2 and y2.
            box.Hit_sen.x1 = box.Dold.x;
            box.Hit_sen.y1 = box.Dold.y;
            box.FB_Switch = _Bswitch::on10;
            return;
        }
        box.SunPo.Ren_kazu = 1;
        box.PostNotification(canvas_notice::PlacementFinished);
        if (Sen_HitZahyo(box, box.Hit_sen, true, box.Dstart.x, box.Dstart.y)) {
            box.FB_Switch = _Bswitch::on1;
            box.P_Switch = true;
            // A left pick makes the next click measure the spacing; a right pick keeps the panel's
            // value and the next click commits.
            box.Hazime_button = b == _M_button::L;
            return;
        }
        // No line: a circle, arc or ellipse there is offset concentrically,
        // which ends the chain of line copies.
        if (Rdata en; En_HitData(box, en, box.Dstart.x, box.Dstart.y)) {
            box.FukusenChainSerial = NoFigureSerial;
            Fukuen_FromFukusen(box, en, b == _M_button::L);
        }
        return;
    case _Bswitch::on10:
        box.FB_Switch = _Bswitch::on1;
        box.Hazime_button = b == _M_button::L || b == _M_button::SL;
        box.Hit_sen.x2 = box.Kold.x;
        box.Hit_sen.y2 = box.Kold.y;
        box.P_Switch = true;
        box.SunPo.Ren_kazu = 1;
        box.PostNotification(canvas_notice::PlacementFinished);
        return;
    case _Bswitch::on1:
        if (box.Hazime_button) {
            double dist = 0;
            if (FukusenDistance(box.Hit_sen, box.Kold.x, box.Kold.y, dist)) {
                // The paper distance is divided by the scale and rounded as shown: 9.8033333 at a
                // factor of 0.01 is stored as 980.333.
                box.SunPo.FukuSun = ShownSpacing(dist / box.Grupe_Scalewari(1.0));
                box.PostNotification(canvas_notice::ValueTaken);
                box.Gamen_Msg(Format(QStringLiteral("[%2.3f]"), box.SunPo.FukuSun), false);
            }
            // The step stays at on1 with the flag cleared, so the first click sets the spacing and
            // the following one commits the copies.
            box.Hazime_button = false;
            box.S_button = _M_button::none;
            return;
        }
        FukusenCommit(box, X, Y);
        return;
    default:
        return;
    }
}

void FukuSenRenzoku(TcadBox& box)
{
    if (box.FButonType != dtFukusen && box.FButonType != dtFukuSenTanbu) return;
    // Counts on from the last commit: after 3 copies at a spacing of 10, the first call places one
    // at 40 and the next at 50, measured from the same base.
    box.SunPo.Ren_kazu = box.SunPo.Ren_kazu + 1;
    const TpointDblDbl c =
        FukusenCopy(box.Hit_sen, box.SunPo.Enc_za.x, box.SunPo.Enc_za.y,
                    box.SunPo.Ren_kazu * box.Grupe_Scalewari(box.SunPo.FukuSun));
    if (!line_edit::BeginDirectEdit(box)) return;
    PaintFukusenCopy(box, c);
    box.SenData_Add(*box.MyDraw1, c.x1, c.y1, c.x2, c.y2);
    // One more copy of the last commit: the outermost is the one to join.
    if (box.FButonType == dtFukusen) KeepFukusenChain(box);
}

void Fukusen_Band(TcadBox& box)
{
    if (box.FB_Switch == _Bswitch::on1)
        ShownFukusenBand(box);
}

void Fukusen_esc(TcadBox& box)
{
    if (box.FButonType == dtFukuSenTanbu) {
        FukuSenTanbu_esc(box);
        return;
    }
    // Only the band is taken away here; FB_Switch keeps its step.
    EraseFukusenBand(box);
}
