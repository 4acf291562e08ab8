// The drag-direction command menu and the pan of the middle button: the
// check every Move handler of a command mode begins with.

#include "canvas/drag_menu.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"

#include <cmath>
#include <cstdlib>

namespace canvas {
namespace {

// Turns the length and direction of a button drag into a pending command or a pan of the view.
// DragMenu_Check measures the drag from DNstart, which MouseDown must have set, derives a sector
// and a ring, and takes the first row of kRows whose conditions hold. The outcome is left in
// Hit_Hantei and HitButonType, with FlgButonType as the mode to return to; a command is offered
// here, not started. Fcoman_kirikae carries the ring or the pan state from one move to the next.
// RegisterDragMenu connects the check to the modes dtNo and dtkakutei through No_Move.
constexpr DragGroup L = DragGroup::Left;
constexpr DragGroup R = DragGroup::Right;
constexpr DragRing Inner = DragRing::Inner;
constexpr DragRing Outer = DragRing::Outer;
constexpr Tri Yes = Tri::Yes;
constexpr Tri No = Tri::No;
constexpr DragShow Hint0 = DragShow::Hint0;
constexpr DragShow Hint1 = DragShow::Hint1;
constexpr DragShow Prompt = DragShow::Prompt;
constexpr DragAct Offer = DragAct::Offer;
constexpr DragAct NoCommand = DragAct::NoCommand;
constexpr DragAct Off = DragAct::Off;
constexpr _Bswitch on1 = _Bswitch::on1;
constexpr const char16_t* kKakutei = u"確定";

// The modes that draw with a plain pick of their own: the down and the
// down-right drags of the left button offer them a dimension or a double line.
constexpr DragModes kSector6Modes = Modes(dtSen, dtCopyFree, dtIdoFree, dtprintsen, dtcopyMenseki,
                                          dtpictureMove, dtCopyTazuMen);
// The sector 6 set plus dtCopyZukei and dtCopyHenkeiZukei. The row using it names no ring and
// stands before the busy row, so these modes get their offer at both distances and even while a
// step is under way.
constexpr DragModes kSector7Modes =
    Modes(dtSen, dtCopyFree, dtIdoFree, dtprintsen, dtcopyMenseki, dtpictureMove, dtCopyTazuMen,
          dtCopyZukei, dtCopyHenkeiZukei);
// Used with highlighted = No in the right group, sectors 0 and 4, where it ends the search with
// NoCommand. Once FHaniAka_Cyu is set those rows no longer hold, and the same modes reach the
// point picks dthitsuru and dtSenzyouten2 further down.
constexpr DragModes kRangeModes = Modes(dtHanipgc, dthanipgm, dtHaniCopy, dtHaniMove,
                                        dtHaniParamet, dtKiritoriHani, dtKiritorisakuzyo);

// Left group in the sector order 0, 6, 7, 1, 2, 4, 5, 3; then the right group
// in the order 3, 5, 6, 7, 1, 0, 2, 4.
constexpr DragMenuRow kRows[] = {
    // ---- left, 0: right ----
    {.group = L, .sector = 0,
     .modes = Modes(dtSen, dtprintsen, dtcopyMenseki, dtpictureMove, dtCopyTazuMen),
     .act = NoCommand},
    {.group = L, .sector = 0, .modes = Modes(dtMozi), .sSwitch = No, .moziRetu = true,
     .label = u"方向切替 ", .show = Prompt, .act = Offer, .hit = dtMozi},
    {.group = L, .sector = 0, .modes = Modes(dtCopyFree, dtIdoFree), .fbTest = true, .fbLo = on1,
     .fbHi = on1, .label = u"方向切替 ", .show = Prompt, .act = Offer, .hit = dtCopyFree},
    {.group = L, .sector = 0, .modes = Modes(dtRenSunpoCyusin2), .fbTest = true, .fbLo = on1,
     .fbHi = on1, .label = u"角度切替 ", .show = Prompt, .act = Offer, .hit = dtRenSunpoCyusin2},
    {.group = L, .sector = 0, .modes = Modes(dtDrafRen), .sSwitch = Yes, .label = u"角度切替 ",
     .show = Prompt, .act = Offer, .hit = dtDrafRen},
    {.group = L, .sector = 0,
     .modes = Modes(dtHani, dtHaniCopy, dtHaniMove, dtHaniParamet, dtHachiHani),
     .highlighted = No, .beyondT2 = true, .label = u"包絡", .show = Hint0, .act = Offer,
     .hit = dtDraggu},
    {.group = L, .sector = 0, .modes = Modes(dtFukusen), .fbTest = true, .fbLo = on1, .fbHi = on1,
     .label = u"端点変更 ", .show = Prompt, .act = Offer, .hit = dtFukuSenTanbu,
     .side = DragSide::FukusenIkou},
    {.group = L, .sector = 0,
     .modes = Modes(dtsunposen, dtSunpochi, dtSunpochiHen, dtRenSunpo, dtRenSunpokaku,
                    dtRenSunpoKei),
     .ring = Outer, .label = u"ＸＹ切替", .show = Prompt, .act = Offer, .hit = dtSunpokiri},
    {.group = L, .sector = 0, .modes = Modes(dtEnKotei, dtSennakanuki, dttenk, dttakakukeikotei, dtTenza),
     .notIn = true, .busy = true, .act = Off},
    {.group = L, .sector = 0, .beyondT2 = true, .label = u"包絡", .show = Hint0,
     .act = DragAct::PendFalse, .hit = dtDraggu},

    // ---- left, 6: down ----
    {.group = L, .sector = 6, .modes = kSector6Modes, .label = u"寸法", .show = Hint0, .act = Offer,
     .hit = dtsunpoHyozi},
    {.group = L, .sector = 6, .ring = Inner, .busy = true, .act = Off},
    {.group = L, .sector = 6, .ring = Inner, .label = u"属性取得", .show = Hint0, .act = Offer,
     .hit = dtzokusei},
    {.group = L, .sector = 6, .ring = Outer, .label = u"寸法", .show = Hint1, .act = Offer,
     .hit = dtsunpoHyozi},

    // ---- left, 7: down-right ----
    {.group = L, .sector = 7, .modes = kSector7Modes, .label = u"/→/", .show = Hint0, .act = Offer,
     .hit = dtFukusen},
    {.group = L, .sector = 7, .ring = Inner, .busy = true, .act = Off},
    {.group = L, .sector = 7, .ring = Inner, .label = u"属性変更", .show = Hint0, .act = Offer,
     .hit = dtZokuseiHen},
    {.group = L, .sector = 7, .ring = Outer, .label = u" /→/ ", .show = Hint1, .act = Offer,
     .hit = dtFukusen},

    // ---- left, 1: up-right ----
    {.group = L, .sector = 1, .ring = Inner, .label = u" ／ ", .show = Hint0, .act = Offer,
     .hit = dtDraf},
    {.group = L, .sector = 1, .label = u" □ ", .show = Hint1, .act = Offer, .hit = dtBoxSen},

    // ---- left, 2: up ----
    {.group = L, .sector = 2, .modes = Modes(dtHani, dtHanipg, dtHaniGai, dtHaniGaibu),
     .highlighted = Yes, .label = kKakutei, .show = Hint1, .act = Offer, .hit = dtHani},
    {.group = L, .sector = 2, .modes = Modes(dtHachiHani), .highlighted = Yes, .label = kKakutei,
     .show = Hint1, .act = Offer, .hit = dtHachiHani},
    {.group = L, .sector = 2, .modes = Modes(dtHanipgc, dtHaniCopyGai), .highlighted = Yes,
     .label = kKakutei, .show = Hint1, .act = Offer, .hit = dtHaniCopy, .side = DragSide::CButtonL},
    {.group = L, .sector = 2, .modes = Modes(dtHaniCopy), .highlighted = Yes, .label = kKakutei,
     .show = Hint1, .act = Offer, .hit = dtHaniCopy, .side = DragSide::CButtonL},
    {.group = L, .sector = 2, .modes = Modes(dtKiritoriHani), .copyData = true, .label = kKakutei,
     .show = Hint1, .act = Offer, .hit = dtKiritoriHani, .side = DragSide::CButtonL},
    {.group = L, .sector = 2, .modes = Modes(dtKiritorisakuzyo), .label = kKakutei, .show = Hint1,
     .act = Offer, .hit = dtKiritorisakuzyo, .side = DragSide::CButtonL},
    {.group = L, .sector = 2, .modes = Modes(dthanipgm, dtHaniParamet), .highlighted = Yes,
     .label = kKakutei, .show = Hint1, .act = Offer, .hit = dtHaniMove, .side = DragSide::CButtonL},
    {.group = L, .sector = 2, .modes = Modes(dtHaniMove), .highlighted = Yes, .label = kKakutei,
     .show = Hint1, .act = Offer, .hit = dtHaniCopy, .side = DragSide::CButtonL},
    {.group = L, .sector = 2, .modeLo = dtSikichi, .modeHi = dtSikichi4, .label = kKakutei,
     .show = Hint1, .act = Offer, .hit = dtSikichi},
    {.group = L, .sector = 2, .modes = Modes(dtYuka), .label = kKakutei, .show = Hint1,
     .act = Offer, .hit = dtYuka},
    {.group = L, .sector = 2, .modes = Modes(dtDrafRen), .sSwitch = Yes, .label = kKakutei,
     .show = Hint1, .act = Offer, .hit = dtDrafRen},
    {.group = L, .sector = 2, .modes = Modes(dtRenSunpo, dtRenSunpokaku, dtRenSunpoKei),
     .fbTest = true, .fbLo = _Bswitch::on3, .fbHi = _Bswitch::on3, .label = kKakutei,
     .show = Hint1, .act = Offer, .hit = dtRenSunpo},
    {.group = L, .sector = 2, .modes = Modes(dtSupuLine), .label = kKakutei, .show = Hint1,
     .act = Offer, .hit = dtSupuLine},
    {.group = L, .sector = 2, .modes = Modes(dtkyokusen3ten), .label = kKakutei, .show = Hint1,
     .act = Offer, .hit = dtkyokusen3ten},
    {.group = L, .sector = 2, .modes = Modes(dtsunposen), .fbTest = true, .fbLo = _Bswitch::on2,
     .fbHi = _Bswitch::on2, .label = kKakutei, .show = Hint1, .act = Offer, .hit = dtsunposen},
    {.group = L, .sector = 2, .modes = Modes(dtiikatusin), .fbTest = true, .fbLo = on1,
     .fbHi = _Bswitch::on3, .label = kKakutei, .show = Hint1, .act = Offer, .hit = dtiikatusin},
    {.group = L, .sector = 2, .modes = Modes(dtiikatuBubun), .fbTest = true,
     .fbLo = _Bswitch::on2, .fbHi = _Bswitch::on4, .label = kKakutei, .show = Hint1,
     .act = Offer, .hit = dtiikatuBubun},
    {.group = L, .sector = 2, .modes = Modes(dtHachi2ten, dtHachiTen), .label = kKakutei,
     .show = Hint1, .act = Offer, .hit = dtHachiTen},
    {.group = L, .sector = 2, .modes = Modes(dtkakutei), .label = kKakutei, .show = Hint1,
     .act = Offer, .hit = dtkakutei},
    {.group = L, .sector = 2, .modes = Modes(dtSokuteiMen, dtKakudoSokutei), .label = kKakutei,
     .show = Hint1, .act = Offer, .hit = dtSokuteiMen},
    {.group = L, .sector = 2, .modes = Modes(dtiikatufugo), .highlighted = Yes, .label = kKakutei,
     .show = Hint1, .act = Offer, .hit = dtiikatufugo},
    {.group = L, .sector = 2, .ring = Inner, .label = u"文字入力", .show = Hint0, .act = Offer,
     .hit = dtMozi},
    {.group = L, .sector = 2, .label = u"文字消", .show = Hint1, .act = Offer, .hit = dtMoziDel,
     .side = DragSide::Kirikae3},

    // ---- left, 4: left (these rows read FButonType) ----
    {.group = L, .sector = 4, .modes = Modes(dtCopyFree), .byFButonType = true,
     .label = u"再選択", .show = Hint0, .act = Offer, .hit = dtCopy2},
    {.group = L, .sector = 4, .modes = Modes(dtIdoFree), .byFButonType = true,
     .label = u"再選択", .show = Hint0, .act = Offer, .hit = dtIdoFree2},
    {.group = L, .sector = 4, .modes = Modes(dtSokuteiMen), .byFButonType = true,
     .label = u"再選択", .show = Hint0, .act = Offer, .hit = dtSokuteiMen2},
    {.group = L, .sector = 4, .modes = Modes(dtHachi2ten, dtHachiTen), .byFButonType = true,
     .label = u"再選択", .show = Hint0, .act = Offer, .hit = dtHachiten2},
    {.group = L, .sector = 4, .modes = Modes(dtHachiHani), .byFButonType = true,
     .label = u"再選択", .show = Hint0, .act = Offer, .hit = dtHachiHani},
    {.group = L, .sector = 4, .modes = Modes(dtDrafRen), .byFButonType = true, .sSwitch = Yes,
     .label = u"単/2切替 ", .show = Prompt, .act = Offer, .hit = dtDrafRen},
    {.group = L, .sector = 4, .ring = DragRing::NotInner, .act = DragAct::Nothing},
    {.group = L, .sector = 4, .modes = Modes(dtDraggu), .byFButonType = true, .label = u"ESC",
     .show = Hint0, .act = NoCommand},
    {.group = L, .sector = 4, .label = u"線伸縮", .show = Hint0, .act = Offer,
     .hit = dtSenSinsyuku},

    // ---- left, 5: down-left ----
    {.group = L, .sector = 5, .modes = Modes(dtDrafRen), .sSwitch = Yes, .label = u"単連切替 ",
     .show = Prompt, .act = Offer, .hit = dtDrafRen},
    {.group = L, .sector = 5, .ring = Inner, .label = u" コーナー", .show = Hint0, .act = Offer,
     .hit = dttreming},
    {.group = L, .sector = 5, .ring = Outer, .label = u"面取", .show = Hint1, .act = Offer,
     .hit = dtMentori},

    // ---- left, 3: up-left ----
    {.group = L, .sector = 3, .ring = Outer, .label = u"中心線", .show = Hint1, .act = Offer,
     .hit = dtRenSunpoCyusin},
    {.group = L, .sector = 3, .ring = Inner, .label = u" ○ ", .show = Hint0, .act = Offer,
     .hit = dtEnKotei},

    // ---- right, 3: up-left ----
    {.group = R, .sector = 3, .ring = Inner, .rightHalf = No, .label = u" ハッチ", .show = Hint0,
     .act = Offer, .hit = dtHachiHyozi},
    {.group = R, .sector = 3, .ring = Outer, .rightHalf = No, .label = u" ストック読込 ",
     .show = Hint1, .act = Offer, .hit = dtFileTazumen},
    {.group = R, .sector = 3, .ring = Inner, .rightHalf = Yes, .label = u"部材", .show = Hint0,
     .act = Offer, .hit = dtBuzaikotei2},
    {.group = R, .sector = 3, .rightHalf = Yes, .label = u"建具", .show = Hint1, .act = Offer,
     .hit = dttategu},

    // ---- right, 5: down-left ----
    {.group = R, .sector = 5, .ring = Inner, .label = u"複写", .show = Hint0, .act = Offer,
     .hit = dtCopy},
    {.group = R, .sector = 5, .ring = Outer, .label = u"属性一括", .show = Hint1, .act = Offer,
     .hit = dtzokuseihyozi},

    // ---- right, 6: down ----
    {.group = R, .sector = 6, .ring = Inner, .label = u"移動", .show = Hint0, .act = Offer,
     .hit = dtIdoFree},
    {.group = R, .sector = 6, .ring = Outer, .label = u" パラメト", .show = Hint1, .act = Offer,
     .hit = dtHaniParamet},

    // ---- right, 7: down-right ----
    {.group = R, .sector = 7, .ring = Inner, .label = u"範囲消去", .show = Hint0, .act = Offer,
     .hit = dtHaniDel, .side = DragSide::Kirikae2},
    {.group = R, .sector = 7, .ring = Outer, .label = u"線消", .show = Hint1, .act = Offer,
     .hit = dtSenDel, .side = DragSide::Kirikae3},

    // ---- right, 1: up-right ----
    {.group = R, .sector = 1, .ring = Outer, .rightHalf = No, .label = u"引出線", .show = Hint1,
     .act = Offer, .hit = dtHikidasisen},
    {.group = R, .sector = 1, .ring = Inner, .rightHalf = No, .label = u"線分中抜", .show = Hint0,
     .act = Offer, .hit = dtSennakanuki},
    {.group = R, .sector = 1, .ring = Outer, .rightHalf = Yes, .label = u"求積", .show = Hint1,
     .act = Offer, .hit = dtDkeisan},
    {.group = R, .sector = 1, .ring = Inner, .rightHalf = Yes, .label = u" 測　定  ",
     .show = Prompt, .act = Offer, .hit = dtDsokutei},

    // ---- right, 0: right ----
    {.group = R, .sector = 0,
     .modes = Modes(dtHani, dtSenSinsyuku, dttreming, dtHaniGai, dtSennakanuki, dtHaniGaibu),
     .act = NoCommand},
    {.group = R, .sector = 0, .modes = kRangeModes, .highlighted = No, .act = NoCommand},
    {.group = R, .sector = 0, .modes = Modes(dtFukusen), .byFButonType = true, .fbTest = true,
     .fbLo = _Bswitch::_off, .fbHi = _Bswitch::_off, .label = u"2点間複線", .show = Prompt,
     .act = DragAct::OfferKeepFlg, .hit = dtFukusenten},
    {.group = R, .sector = 0, .modes = Modes(dtkakudo), .byFButonType = true, .sSwitch = No,
     .label = u"2点間角度", .show = Prompt, .act = DragAct::OfferKeepFlg, .hit = dtkakudo},
    {.group = R, .sector = 0, .act = Offer, .hit = dthitsuru},

    // ---- right, 2: up ----
    {.group = R, .sector = 2, .ring = Outer, .highlighted = No, .label = u"元に戻す",
     .show = Hint1, .act = Offer, .hit = dtundo, .side = DragSide::CButtonR},
    {.group = R, .sector = 2,
     .modes = Modes(dtHani, dtHanipg, dtSenSinsyuku, dttreming, dtHaniGai, dtSennakanuki,
                    dtHaniGaibu),
     .act = NoCommand},
    {.group = R, .sector = 2, .modes = Modes(dtHaniCopy, dtHaniMove), .highlighted = Yes,
     .shift = ssCtrl | ssRight, .label = u" 円1/8点", .show = Hint0, .act = Offer,
     .hit = dtEnhitsuru, .side = DragSide::CButtonR},
    {.group = R, .sector = 2, .modes = Modes(dtHaniCopy, dtHaniMove), .highlighted = Yes,
     .label = kKakutei, .show = Hint1, .act = Offer, .hit = dtHaniCopy,
     .side = DragSide::CButtonR},
    {.group = R, .sector = 2, .modes = Modes(dtHanipgc, dthanipgm, dtHaniParamet, dtHaniCopyGai),
     .highlighted = Yes, .label = kKakutei, .show = Hint1, .act = Offer, .hit = dtHaniCopy,
     .side = DragSide::CButtonR},
    {.group = R, .sector = 2, .modes = Modes(dtKiritoriHani), .copyData = true, .label = kKakutei,
     .show = Hint1, .act = Offer, .hit = dtKiritoriHani, .side = DragSide::CButtonR},
    {.group = R, .sector = 2, .modes = Modes(dtKiritorisakuzyo), .label = kKakutei, .show = Hint1,
     .act = Offer, .hit = dtKiritorisakuzyo, .side = DragSide::CButtonR},
    {.group = R, .sector = 2,
     .modes = Modes(dthanipgm, dtHaniCopy, dtHaniMove, dtHaniParamet, dtKiritoriHani,
                    dtKiritorisakuzyo),
     .highlighted = No, .act = NoCommand},
    {.group = R, .sector = 2, .ring = Inner, .shift = ssShift | ssRight, .label = u"円中心点 ",
     .show = Hint0, .act = Offer, .hit = dtEnhitsuru2},
    {.group = R, .sector = 2, .ring = Inner, .label = u" 円1/8点", .show = Hint0, .act = Offer,
     .hit = dtEnhitsuru},
    {.group = R, .sector = 2, .ring = Outer, .label = u"元に戻す", .show = Hint1, .act = Offer,
     .hit = dtundo},

    // ---- right, 4: left ----
    {.group = R, .sector = 4,
     .modes = Modes(dtHani, dtHanipg, dtSenSinsyuku, dttreming, dtHaniGai, dtSennakanuki,
                    dtHaniGaibu, dtHachiHani),
     .act = NoCommand},
    {.group = R, .sector = 4, .modes = Modes(dtDraggu), .label = u"ESC", .show = Hint0,
     .act = NoCommand},
    {.group = R, .sector = 4, .modes = kRangeModes, .highlighted = No, .act = NoCommand},
    {.group = R, .sector = 4, .label = u" 線上or交点", .show = Hint0, .act = Offer,
     .hit = dtSenzyouten2},
};

// Compares s with whole combinations of buttons and keys, which is why the callers spell out each
// mix with Ctrl or Shift. The entry 0 in IsNoDrag depends on is testing for equality: a test for
// contained bits would hold for 0 in every state.
bool InSet(ShiftState s, std::initializer_list<uint8_t> set)
{
    for (uint8_t v : set)
        if (s.is(v))
            return true;
    return false;
}

// Both buttons together count as no drag, just like no button at all or a lone Shift or Ctrl key.
bool IsNoDrag(ShiftState s) { return InSet(s, {0, ssLeft | ssRight, ssShift, ssCtrl}); }

// Alt with the right button is missing here although IsPanButton accepts it, so a short drag of
// that kind is not stopped by the hint test in DragMenu_Check and runs on to the ring selection.
bool IsHintHiding(ShiftState s)
{
    return InSet(s, {ssRight, ssLeft, ssShift | ssRight, ssShift | ssLeft, ssCtrl | ssRight,
                     ssCtrl | ssLeft, ssMiddle, ssCtrl | ssMiddle, ssShift | ssMiddle});
}

// The six combinations that can open the menu. They cover everything the group selection in
// DragMenu_Check accepts, so the ring has been set afresh whenever the table is searched.
bool IsRingButton(ShiftState s)
{
    return InSet(s, {ssRight, ssLeft, ssCtrl | ssRight, ssCtrl | ssLeft, ssShift | ssRight,
                     ssShift | ssLeft});
}

// Combinations that move the view instead of offering a command; none of them is also a ring
// button, so the order of the two tests in DragMenu_Check does not matter.
bool IsPanButton(ShiftState s)
{
    return InSet(s, {ssMiddle, ssCtrl | ssMiddle, ssShift | ssMiddle, ssAlt | ssRight});
}

// Any holds for both values; otherwise the wish and the value must agree. No with v false gives
// false == false, so the condition holds.
bool TriHolds(Tri t, bool v) { return t == Tri::Any || (t == Tri::Yes) == v; }

} // namespace

// The view stays valid for the whole run because kRows has static storage. The row order is part
// of the meaning: the search stops at the first match, so a special row must stand before the
// general row of its group and sector.
std::span<const DragMenuRow> DragMenuTable() { return kRows; }

// Maps an angle in degrees to one of eight sectors 45 degrees wide, centred on the multiples of
// 45. The lower edge belongs to the sector: 22.5 gives 1, while 337.5 is already 0 again.
uint8_t DragSector(double a)
{
    if (a < 22.5 || a >= 337.5)
        return 0;
    // Sector k ends at 22.5 + 45k. For a = 100 the first limit, 67.5, is passed and k becomes 2;
    // the next limit, 112.5, is not, so the result is 2.
    uint8_t k = 1;
    while (k < 7 && a >= 22.5 + 45.0 * k)
        ++k;
    return k;
}

// Gives the member function the shape of a ModeHandler, which the dispatchers call with the box as
// the first argument.
void No_Move(TcadBox& box, ShiftState Shift, double X, double Y) { box.No_Move(Shift, X, Y); }

} // namespace canvas

// Returns true when the move was used up by a pan, an offer or a NoCommand row. A false result
// does not prove that nothing is pending, since a PendFalse row sets an offer and still returns
// false.
bool TcadBox::DragMenu_Check(ShiftState Shift, Sbuttontype Mode, double X, double Y)
{
    using namespace canvas;
    // MouseMove returns before the mode's handler while M_button is set, so for calls from there
    // the second test decides. An earlier offer is withdrawn through Hit_Hantei alone;
    // HitButonType keeps its old value.
    if (M_button != _M_button::none || IsNoDrag(Shift)) {
        Hit_Hantei = false;
        return false;
    }
    // The press point is converted from world to pixels again on each call, so after a pan or zoom
    // the drag length counts from where that point now lies on the screen. The subtraction runs in
    // 64 bits, which keeps far-off points at high zoom from overflowing.
    const int64_t px0 = WorldToPixelX(DNstart.x);
    const double dx = static_cast<double>(px0 - WorldToPixelX(X));
    const double dy = static_cast<double>(static_cast<int64_t>(WorldToPixelY(DNstart.y)) -
                                          WorldToPixelY(Y));
    // The length is in pixels and therefore independent of the zoom. The signs of dx and dy drop
    // out here; the direction comes separately from the world coordinates.
    const double D = std::sqrt(dx * dx + dy * dy);
    const double L1 = FDridoL1, L2 = FDridoL2;
    // Dead zone against a shaky click: with L1 = 30, a drag shorter than 10 pixels offers nothing.
    // Dra_ichi keeps its former value in this case.
    if (D < L1 / 3) {
        Hit_Hantei = false;
        return false;
    }
    Dra_ichi = DragSector(DragAngle(DNstart.x, DNstart.y, X, Y));
    // T1 is where the menu begins and T2 where the outer ring begins; sector 7 needs a drag half
    // as long again. With L1 = 30 and L2 = 40 the limits are 30 and 70, but 45 and 85 in sector 7,
    // so a drag of 80 is outer in sector 0 and still inner in sector 7.
    const double T1 = Dra_ichi == 7 ? 1.5 * L1 : L1;
    const double T2 = T1 + L2;
    // Tells whether the press, not the current mouse position, lies in the right half of the
    // canvas. With Width 1000 and a press at 600, 400 < 500 holds. While FDGamen_LR is off this
    // stays false, so the rows with rightHalf = No apply everywhere.
    const bool rightHalf = FDGamen_LR && (static_cast<int64_t>(Width) - px0) < Width / 2;

    // Drawing the mouse back inside T1 cancels an offer made further out and removes its hint. The
    // comparison is strict: a length of exactly T1 goes on and counts as the inner ring.
    if (D < T1 && IsHintHiding(Shift)) {
        if (host)
            host->hideHint();
        Hint_Hantei = false;
        Hit_Hantei = false;
        return false;
    }
    // The limits choose the ring for the menu buttons and start the pan for the others. Beyond T2
    // no branch changes the value for a pan button, so a pan begun between T1 and T2 goes on
    // there, while a first move that jumps past T2 does not set it to 2.
    if (D > T1 && D <= T2) {
        if (IsRingButton(Shift))
            Fcoman_kirikae = 0;
        else if (IsPanButton(Shift))
            Fcoman_kirikae = 2;
    } else if (D <= T1) {
        // Reached by a length of exactly T1, or below it by combinations outside IsHintHiding such
        // as Alt with the right button; for those it also ends a pan state left from an earlier
        // move.
        Fcoman_kirikae = 0;
    } else if (IsRingButton(Shift)) {
        // Value 1 is what rows with ring Outer ask for; 0 is Inner.
        Fcoman_kirikae = 1;
    }

    // In a temporary pick the command it interrupted stays the one to
    // return to: kept as that, the pick would hand its point to itself and
    // its cancel would run itself without end.
    const auto keepReturnMode = [&] {
        if (!IsTemporaryPick(Mode))
            FlgButonType = Mode;
    };
    if (Fcoman_kirikae == 2) {
        keepReturnMode();
        Hit_Hantei = true;
        // The release after a pan must not run a command offered by an
        // earlier move of this drag.
        HitButonType = dtNo;
        // MouseUp advances this value by one modulo 3 when the middle button is released, so 2 set
        // here becomes 0. The release after Alt with the right button is not a middle release and
        // is not advanced, hence 0 at once.
        Wheel_UD_LR = Shift.is(ssAlt | ssRight) ? 0 : 2;
        // The shift is the press point minus the current point in world units. A drag to the right
        // gives a negative x, the same sense as the Left key in ChildKey.
        View_Pan(DNstart.x - X, DNstart.y - Y);
        Paint_original(false);
        return true;
    }

    // Shift with the right button is accepted in sector 2 alone, where a row asks for exactly that
    // combination and offers dtEnhitsuru2. In the other directions it leaves here without a search
    // of the table.
    DragGroup group;
    if (Shift.is(ssLeft) || Shift.is(ssCtrl | ssLeft) || Shift.is(ssShift | ssLeft))
        group = DragGroup::Left;
    else if (Shift.is(ssRight) || Shift.is(ssCtrl | ssRight) ||
             (Dra_ichi == 2 && Shift.is(ssShift | ssRight)))
        group = DragGroup::Right;
    else
        return false;

    // Some step of the current command is under way or a range is highlighted. Only rows marked
    // busy look at this; in the inner ring of sectors 6 and 7 they switch the attribute commands
    // off.
    const bool busy = S_Switch || FB_Switch != _Bswitch::_off || FHaniAka_Cyu;
    // The first row that passes all tests decides and leaves the function; each continue below
    // rejects one row. Adding a condition to a row can therefore let a later, more general row
    // take its place.
    for (const DragMenuRow& row : DragMenuTable()) {
        if (row.group != group || row.sector != Dra_ichi)
            continue;
        // Mode is what the calling handler passed in and may differ from the current FButonType;
        // the row says which of the two it means, for the mode set and for the mode range alike.
        const int m = row.byFButonType ? FButonType : Mode;
        // An empty set accepts every mode. Otherwise notIn turns the test round: a row without it
        // is skipped when m is absent, a row with it when m is present.
        if (row.modes.n > 0 && row.modes.contains(m) == row.notIn)
            continue;
        // modeHi left at dtNo means that the row has no range. The range is inclusive and relies
        // on the declaration order of the modes, so a mode inserted between dtSikichi and
        // dtSikichi4 would join it.
        if (row.modeHi != dtNo && (m < row.modeLo || m > row.modeHi))
            continue;
        // At this point the value is 0 or 1, because the accepted buttons have just set it. Values
        // 2 and 3 written by a row's side effect come after this test.
        if ((row.ring == DragRing::Inner && Fcoman_kirikae != 0) ||
            (row.ring == DragRing::Outer && Fcoman_kirikae != 1) ||
            (row.ring == DragRing::NotInner && Fcoman_kirikae == 0))
            continue;
        if (!TriHolds(row.highlighted, FHaniAka_Cyu) || (row.busy && !busy) ||
            !TriHolds(row.sSwitch, S_Switch) || !TriHolds(row.rightHalf, rightHalf))
            continue;
        // Inclusive range over the order of the _Bswitch values: on1 to on3 accepts on1, on2 and
        // on3. Without fbTest the limits are ignored.
        if (row.fbTest && (FB_Switch < row.fbLo || FB_Switch > row.fbHi))
            continue;
        // The last conditions need actual content: a non-empty MoziRetu, at least one entry in
        // FCopydata, a length strictly beyond T2, or one exact button combination. A shift of 0
        // means that the row does not care.
        if ((row.moziRetu && SunPo.MoziRetu.isEmpty()) ||
            (row.copyData && MyDraw1->FCopydata.Count() < 1) || (row.beyondT2 && !(D > T2)) ||
            (row.shift != 0 && !Shift.is(row.shift)))
            continue;

        // A row without a label still acts, but silently, as the right group's offer of dthitsuru
        // does.
        if (row.label) {
            const QString text = QString::fromUtf16(row.label);
            switch (row.show) {
            case DragShow::Hint0: services.prompt().Hint_Msg(*this, text, 0); break;
            case DragShow::Hint1: services.prompt().Hint_Msg(*this, text, 1); break;
            case DragShow::Prompt: services.prompt().Gamen_Msg(*this, text, false); break;
            case DragShow::None: break;
            }
        }
        // These effects run before the action and belong to the chosen row alone. Kirikae2 and
        // Kirikae3 overwrite the ring value; the next move with a menu button that gets as far as
        // the ring selection sets it back to 0 or 1.
        switch (row.side) {
        case DragSide::CButtonL: C_button = _M_button::L; break;
        case DragSide::CButtonR: C_button = _M_button::R; break;
        case DragSide::Kirikae2: Fcoman_kirikae = 2; break;
        case DragSide::Kirikae3: Fcoman_kirikae = 3; break;
        case DragSide::FukusenIkou: Fukusen_ikou = true; break;
        case DragSide::None: break;
        }
        // Offer and PendFalse also record the mode to return to, while OfferKeepFlg skips that
        // step and leaves FlgButonType as it was. Off withdraws an earlier offer, whereas Nothing
        // leaves Hit_Hantei untouched.
        switch (row.act) {
        case DragAct::Offer:
        case DragAct::PendFalse:
            keepReturnMode();
            [[fallthrough]];
        case DragAct::OfferKeepFlg:
            HitButonType = row.hit;
            Hit_Hantei = true;
            return row.act != DragAct::PendFalse;
        // Returns true without an offer, so the drag is taken by the menu although no command is
        // pending. This is how a row blocks the general rows after it.
        case DragAct::NoCommand:
            Hit_Hantei = false;
            return true;
        case DragAct::Off:
            Hit_Hantei = false;
            return false;
        case DragAct::Nothing:
            return false;
        }
    }
    return false;
}

// Move handler for the two modes that have no work of their own during a move, so the result of
// the check is dropped. In other modes it does nothing, even if it is registered for them.
void TcadBox::No_Move(ShiftState Shift, double X, double Y)
{
    if (FButonType == dtNo || FButonType == dtkakutei)
        DragMenu_Check(Shift, FButonType, X, Y);
}

// Expects to run after whatever sets the Down and Up handlers of these modes, or at least before
// nothing that replaces the whole set, since Move would be lost with it.
void RegisterDragMenu(CommandRegistry& r)
{
    for (Sbuttontype mode : {dtNo, dtkakutei}) {
        // Works on a copy of the present handlers so that Down and Up survive; the change takes
        // effect only through setHandlers.
        ModeHandlers h = r.handlers(mode);
        h.Move = canvas::No_Move;
        r.setHandlers(mode, h);
    }
}
