// The command a drag-menu choice runs when its button is released: a number
// handed to the host's tool bar, a switch to another mode that takes this
// same release, a notification to the panel, a commit of the pending result,
// or a point picked for the pick sub-modes.

#include "canvas/drag_menu.h"
#include "canvas/slots/copy_slots.h"
#include "canvas/slots/curve_slots.h"
#include "canvas/slots/dimension_slots.h"
#include "canvas/slots/draw_slots.h"
#include "canvas/slots/gesture_slots.h"
#include "canvas/slots/line_build_slots.h"
#include "canvas/slots/pick_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/ring_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"

#include <span>

namespace {

// A pair of command and tool-bar number. No entry may use the number 0, because HostCommandNumber
// returns 0 for "not a host command" and HitCommand_Up then goes on to its switch.
struct HostCommand {
    Sbuttontype type;
    int32_t number;
};

// The tool-bar commands of the host, by the command offered in the menu.
// dtMozi is a host command only off the right-hand sector (there it turns
// the text direction instead).
constexpr HostCommand kHostCommands[] = {
    {dtMozi, 10},          {dtSenSinsyuku, 11},   {dtSenDel, 12},     {dttreming, 13},
    {dtDraf, 14},          {dtCopy, 15},          {dtIdoFree, 16},    {dtHaniDel, 17},
    {dtFukusen, 18},       {dtBoxSen, 19},        {dtEnKotei, 22},    {dtMentori, 23},
    {dtzokuseihyozi, 24},  {dtsunpoHyozi, 25},    {dtRenSunpoCyusin, 26},
    {dtHaniParamet, 27},   {dtMoziDel, 28},       {dtHachiten2, 29},  {dtHachiHyozi, 29},
    {dtFileTazumen, 30},   {dtundo, 32},          {dtSunpokiri, 33},  {dtHikidasisen, 36},
    {dtSennakanuki, 37},   {dtDsokutei, 39},      {dtDkeisan, 40},    {dtBuzaikotei2, 41},
    {dttategu, 42},        {dtZokuseiHen, 50},
};

// Searches the table from the top and returns the first match, so a second entry for the same
// command would never be reached. Two commands may share a number, as dtHachiten2 and dtHachiHyozi
// do with 29.
int32_t HostCommandNumber(Sbuttontype h, uint8_t sector)
{
    // Sector 0 has to be tested before the table, which lists dtMozi without a sector: sector 0
    // gives 0 and reaches the dtMozi case of the switch, sector 3 gives 10.
    if (h == dtMozi && sector == 0)
        return 0;
    for (const HostCommand& c : kHostCommands)
        if (c.type == h)
            return c.number;
    return 0;
}

// A slot with no routine registered is skipped silently, so callers need no check of their own.
void RunOverlay(TcadBox& b, OverlaySlot s)
{
    if (const CanvasRoutine& fn = b.registry.overlay(s))
        fn(b);
}

// Snaps the press point to a characteristic point near it.
bool SnapPressPoint(TcadBox& b, Tpointdbl& p)
{
    // The snap works on copies of the press point, so DNstart stays as pressed and can still be
    // used for a later line or circle test. p is written only on success; on false it keeps what
    // the caller put in it.
    double x = b.DNstart.x, y = b.DNstart.y;
    if (!b.services.snap().SenTanZa(*b.MyDraw1, x, y, b.Fbairitu, 0, b.services.prompt().GridData(b),
                             std::span<const Rmoziretu2>(b.FMyMoziRetu), false))
        return false;
    p = {x, y};
    return true;
}

// The offset of an offset placement, turned with the drawing's axis.
void RangeCopyConfirm(TcadBox& b, Sbuttontype h)
{
    // The cancel routine runs for dtKiritoriHani only, and before the button is looked at, so it
    // happens even when the snap below then finds no point.
    if (h == dtKiritoriHani)
        if (const CanvasRoutine& esc = b.registry.cancel(CancelSlot::KiritoriHani_esc))
            esc(b);
    // The right button takes the reference point from the snap, the left one keeps the Dstart
    // already set. Both then zero su_x and su_y, switch FB_Switch on and add the copy at
    // displacement 0, 0.
    if (b.C_button == _M_button::R) {
        Tpointdbl p{};
        if (SnapPressPoint(b, p)) {
            const Tpointdbl off = b.PlacementOffset();
            // Dstart includes the placement offset, while the mark further down is drawn at the
            // snapped point itself.
            b.Dstart = {p.x + off.x, p.y + off.y};
            b.services.prompt().Msg(b, QStringLiteral(u"複写位置を指示"));
            b.services.prompt().HitTen_Mark(b, p.x, p.y, 0);
            b.FB_Switch = _Bswitch::on1;
            b.su_x = 0;
            b.su_y = 0;
            canvas::PostToPanel(b, 112);
            b.services.copy().Copy_add(*b.MyDraw1, 0, 0);
            b.P_Switch = true;
        } else {
            // With no point found nothing is started: FB_Switch, su_x and su_y stay as they were,
            // and only the buttons are cleared.
            b.S_button = _M_button::none;
        }
    } else if (b.C_button == _M_button::L) {
        b.su_x = 0;
        b.su_y = 0;
        b.FB_Switch = _Bswitch::on1;
        canvas::PostToPanel(b, 112);
        b.services.copy().Copy_add(*b.MyDraw1, 0, 0);
        b.P_Switch = true;
    }
    b.C_button = _M_button::none;
}

// Passes the point on as if the button had been released there in the midpoint pick. Both callers
// set FButonType to dtsencyuten first and have already added the placement offset.
void HandBack(TcadBox& b, const Tpointdbl& p)
{
    b.services.pick().SenCyuTen_Up(b, p.x, p.y);
}

// The midpoint is the mean of the two ends plus the offset: a line from (0, 0) to (10, 4) with
// offset (1, 0) gives (6, 2).
void MidpointStep(TcadBox& b, const TpointDblDbl& line, const Tpointdbl& off)
{
    b.services.ring().Ring_Esc(b);
    b.FButonType = dtsencyuten;
    const Tpointdbl m{(line.x1 + line.x2) / 2 + off.x, (line.y1 + line.y2) / 2 + off.y};
    HandBack(b, m);
    b.services.prompt().HitTen_Mark(b, m.x, m.y, 0);
    b.services.prompt().Gamen_Msg(b, QStringLiteral(u"中点"), false);
}

// The pick sub-modes: a midpoint, a snapped point or a point of a circle.
// False when nothing applied.
bool ResolvePoint(TcadBox& b, Sbuttontype h, ShiftState Shift)
{
    const Tpointdbl P = b.DNstart;
    const Tpointdbl off = b.PlacementOffset();
    TpointDblDbl line{};
    if (h == dthitsuru) {
        // The order of the tests decides the result. With Ctrl a line under the press point wins
        // and gives its midpoint; otherwise, or when Ctrl meets no line, a snapped point comes
        // first and the line is only the last resort.
        if (Shift.is(ssCtrl) && b.services.pick().Sen_HitZahyo2(b, line, P.x, P.y)) {
            MidpointStep(b, line, off);
            return true;
        }
        Tpointdbl s{};
        if (SnapPressPoint(b, s)) {
            b.services.ring().Ring_Esc(b);
            b.services.prompt().HitTen_Mark(b, s.x, s.y, 0);
            b.services.prompt().Gamen_Msg(b, QStringLiteral(u"2点間"), false);
            RunOverlay(b, OverlaySlot::DrafRen_Trace);
            RunOverlay(b, OverlaySlot::RenSunpo_Redraw);
            b.FButonType = dthitsuru;
            return true;
        }
        if (b.services.pick().Sen_HitZahyo2(b, line, P.x, P.y)) {
            MidpointStep(b, line, off);
            return true;
        }
        return false;
    }
    if (h == dtEnhitsuru || h == dtEnhitsuru2) {
        Rdata en{};
        // Returning before Ring_Esc leaves mode and display untouched, and the false makes
        // HitCommand_Up keep the choice.
        if (!b.services.pick().En_HitData(b, P.x, P.y, en))
            return false;
        b.services.ring().Ring_Esc(b);
        const Tpointdbl q = b.services.pick().En4_Point(en, P.x, P.y, h == dtEnhitsuru2);
        b.FButonType = dtsencyuten;
        HandBack(b, {q.x + off.x, q.y + off.y});
        b.services.prompt().HitTen_Mark(b, q.x, q.y, 0);
        return true;
    }
    return false;
}

// Steps 0 to 1, 1 to 2 and 2 to 0; a value outside that range, such as 7 or -1, also becomes 0.
int32_t Cycle3(int32_t v) { return v == 0 ? 1 : (v == 1 ? 2 : 0); }

} // namespace

// Runs a choice once: without Hit_Hantei the release is ignored, and the flag is dropped before
// anything else can act on it. The choice is copied to h and HitButonType cleared, so a branch
// that does not call keep() has used it up.
void TcadBox::HitCommand_Up(MouseButton, ShiftState Shift, double, double)
{
    if (!Hit_Hantei)
        return;
    Fcoman_kirikae = 0;
    Hit_Hantei = false;
    const Sbuttontype h = HitButonType;
    HitButonType = dtNo;
    // Puts the choice back in HitButonType for branches that could not act or that leave it
    // standing. Hit_Hantei stays false, so a further release does nothing until it is set again.
    auto keep = [&] { HitButonType = h; };
    // A command chosen in a point pick takes the pick's place as another
    // pick would (a pan chooses none and leaves the pick running).
    if (h != dtNo && IsTemporaryPick(FButonType))
        services.pick().PointPick_GiveWay(*this);

    // A host command ends here, so the switch sees only numbers of 0. The pick had to give way
    // earlier, since it is recognised by FButonType, which many cases below overwrite.
    if (const int32_t n = HostCommandNumber(h, Dra_ichi)) {
        FKomand_ichi = n;
        if (h == dtsunpoHyozi && FRing_han == 1)
            Ring_Switch = true;
        if (h == dtMoziDel)
            S_button = _M_button::none;
        return;
    }

    switch (h) {
    case dtDraggu:
        FButonType = dtDraggu;
        break;
    case dtzokusei:
        FButonType = dtzokusei;
        S_button = _M_button::L;
        break;
    case dtFukusenten:
    case dtkakudo: {
        Tpointdbl p{};
        // The snapped point becomes the first of two, held in Dold, with S_button at SR for the
        // second. If the snap fails, FButonType is unchanged and the choice is kept.
        if (SnapPressPoint(*this, p)) {
            Dold = p;
            services.prompt().HitTen_Mark(*this, p.x, p.y, 0);
            FButonType = h == dtFukusenten ? dtFukusen : dtkakudo;
            S_button = _M_button::SR;
            services.prompt().Gamen_Msg(*this, QStringLiteral(u"2点目指示"), false);
        } else {
            S_button = _M_button::none;
            services.prompt().Gamen_Msg(*this, QStringLiteral(u" 点なし "), false);
            keep();
        }
        break;
    }
    case dtiikatusin:
        services.lineBuild().iikatusinexe(*this);
        FButonType = dtiikatusin;
        break;
    case dtiikatuBubun:
        services.lineBuild().iikatuBubunexe(*this);
        FButonType = dtiikatuBubun;
        break;
    case dtiikatufugo:
        FButonType = dtiikatufugo;
        canvas::PostToPanel(*this, 115);
        break;
    case dtMozi: // the right-hand sector: the direction of the text
        SunPo.MHeikoEncyoku = Cycle3(SunPo.MHeikoEncyoku);
        canvas::PostToPanel(*this, 115);
        break;
    case dtCopyFree:
        if (Dra_ichi != 0) {
            keep();
            break;
        }
        S_button = _M_button::none;
        // The range test matters because Cycle3 would turn any other value into 0; here such a
        // value is left alone.
        if (SunPo.HeikoEncyoku >= 0 && SunPo.HeikoEncyoku <= 2)
            SunPo.HeikoEncyoku = Cycle3(SunPo.HeikoEncyoku);
        canvas::PostToPanel(*this, 115);
        break;
    case dtRenSunpoCyusin2:
        S_button = _M_button::none;
        canvas::PostToPanel(*this, 115);
        break;
    case dtCopy2:
    case dtSokuteiMen2:
        canvas::PostToPanel(*this, 118);
        break;
    case dtIdoFree2:
        canvas::PostToPanel(*this, 118);
        keep();
        break;
    case dtHani:
    case dtHachiHani:
        canvas::PostToPanel(*this, 111);
        break;
    case dtSokuteiMen:
        services.ring().Ring_Draw(*this);
        Ring_Switch = true;
        canvas::PostToPanel(*this, 111);
        break;
    case dtSikichi:
    case dtYuka:
        S_button = _M_button::none;
        canvas::PostToPanel(*this, 111);
        break;
    case dtHaniCopy:
    case dtHaniMove:
    case dtKiritoriHani:
        RangeCopyConfirm(*this, h);
        break;
    case dtKiritorisakuzyo:
        canvas::PostToPanel(*this, 112);
        C_button = _M_button::none;
        break;
    case dtHachiTen:
    case dtkakutei:
        canvas::PostToPanel(*this, 100);
        break;
    case dtDrafRen:
        if (Dra_ichi == 0) {
            // Toggles EnSets_r between 0 and the value saved in HHEn_f_kaku: 45 is saved and
            // becomes 0, and the next choice brings 45 back. If the saved value is 0 too, nothing
            // changes.
            if (SunPo.EnSets_r == 0) {
                SunPo.EnSets_r = HHEn_f_kaku;
            } else {
                HHEn_f_kaku = SunPo.EnSets_r;
                SunPo.EnSets_r = 0;
            }
            RunOverlay(*this, OverlaySlot::DrafRen_Trace);
            if (MyRenZokuSen) {
                FCanvas.Pen.Mode = platform::pmXor;
                FCanvas.Pen.Style = platform::psSolid;
                FCanvas.Pen.Width = 1;
                // XOR drawing over pixels of Color gives FSentakucol2, since Color cancels out:
                // with Color FFFFFF and FSentakucol2 0000FF the pen is FFFF00, which shows as
                // 0000FF on that ground. The mode returns to pmCopy afterwards so that later
                // drawing is not inverted.
                FCanvas.Pen.Color = FSentakucol2 ^ Color;
                services.draw().RenZokuSen_Paint(*this);
                FCanvas.Pen.Mode = platform::pmCopy;
            }
        } else if (Dra_ichi == 4) {
            canvas::PostToPanel(*this, 118);
            keep();
        } else if (Dra_ichi == 5) {
            canvas::PostToPanel(*this, 119);
            keep();
        } else {
            RunOverlay(*this, OverlaySlot::DrafRen_Trace);
            services.draw().DrafRen_ZikouDraggu(*this, true);
        }
        break;
    case dtRenSunpo:
        RunOverlay(*this, OverlaySlot::RenSunpo_Redraw);
        services.dimension().RenSunpo_ZikouDraggu(*this, true);
        break;
    case dtSupuLine:
        services.curve().SupuLine_Zikou(*this, true);
        break;
    case dtkyokusen3ten:
        services.curve().kyokusen3ten_Zikou(*this);
        break;
    case dtsunposen:
        All_Esc(false);
        // Assigned after All_Esc, so the new mode holds whatever the cancel leaves in FButonType.
        FButonType = dtsunposen;
        break;
    case dtFukuSenTanbu:
        // Offered before the end-point offsets exist: the offset mode stays.
        if (!registry.handlers(dtFukuSenTanbu).Down)
            break;
        All_Esc(false);
        FB_Switch = _Bswitch::on1;
        FButonType = dtFukuSenTanbu;
        break;
    case dtSenzyouten2: {
        // The reference is kept apart from the running command's own pick
        // (DelsenNo), which the command still needs when the point returns.
        int32_t no = -1;
        // The index is checked against the list before it is used to read the serial and the flag,
        // so all three Pick fields describe the same existing figure.
        if (services.pick().Zukei_Hit(*this, no, false, DNstart.x, DNstart.y) && no >= 0 &&
            no < MyDraw1->Fdata.Count()) {
            PointPickNo = no;
            PointPickSerial = MyDraw1->Fdata.serial(static_cast<size_t>(no));
            PointPickFlg = MyDraw1->Fdata[static_cast<size_t>(no)].flg;
            services.ring().Ring_Esc(*this);
            RunOverlay(*this, OverlaySlot::DrafRen_Trace);
            RunOverlay(*this, OverlaySlot::RenSunpo_Redraw);
            FButonType = dtSenzyouten2;
        } else {
            services.prompt().Gamen_Msg(*this, QStringLiteral(u" 線なし  "), false);
            keep();
        }
        break;
    }
    default:
        // Commands without a case of their own end up here, including the pick sub-modes. When
        // ResolvePoint finds nothing to apply, the choice is restored.
        if (!ResolvePoint(*this, h, Shift))
            keep();
        break;
    }
}

void InstallHitCommandServices(CanvasServices& s)
{
    s.gesture().HitCommand_Up = [](TcadBox& b, MouseButton btn, ShiftState sh, double x, double y) {
        b.HitCommand_Up(btn, sh, x, y);
    };
}
