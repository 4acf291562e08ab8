/*
 * Holds the fixed cancel table and the bounds-checked lookups of CommandRegistry. Each group of
 * modes is paired with an ordered list of cancel slots, and the pairs become the rows of one
 * table. A mode-to-row index built from that table at compile time lets CancelRoutinesOf answer
 * without a search. The slots are only names of routines: the functions behind them are whatever
 * the families put into the registry through setCancel. The registry getters hand out references,
 * so a mode outside the range gets a shared empty object instead of an array element.
 */
#include "canvas/command_registry.h"

namespace {

using enum CancelSlot;

// From here on each k array lists the modes of a row and the r array of the same name lists the
// slots run for them. The order inside a k array has no effect, but the order inside an r array is
// the order of the cancel. These arrays need static storage because the rows hold spans that point
// into them.
constexpr Sbuttontype kSen[] = {dtSen};
constexpr CancelSlot rSen[] = {Sen_Esc};
constexpr Sbuttontype kDraf[] = {dtDraf};
constexpr CancelSlot rDraf[] = {Draf_Esc};
constexpr Sbuttontype kSenDel[] = {dtSenDel};
constexpr CancelSlot rSenDel[] = {SenDel_Esc};
constexpr Sbuttontype kDraggu[] = {dtDraggu};
constexpr CancelSlot rDraggu[] = {Draggu_Esc};
constexpr Sbuttontype kBox[] = {dtBox, dtBoxSen, dtBoxsunpo};
constexpr CancelSlot rBox[] = {Box_Esc};
constexpr Sbuttontype kDrafRen[] = {dtDrafRen};
constexpr CancelSlot rDrafRen[] = {DrafRen_Esc};
constexpr Sbuttontype kCopy[] = {dtCopyFree,    dtIdoFree,         dtcopyMenseki,
                                 dtkakutei,     dtCopyTazuMen,     dtCopyZukei,
                                 dtCopyHenkeiZukei, dtCopyHenkeiZukei2, dtZukeiHozon};
// Hani_Esc is also in the row of the range modes: a slot may stand in several rows, while a mode
// belongs in one.
constexpr CancelSlot rCopy[] = {CopyFree_Esc, Hani_Esc};
constexpr Sbuttontype kHani[] = {dtHani,          dtHanipg,      dtHanipgc,     dthanipgm,
                                 dtHaniDel,       dtHaniCopy,    dtHaniMove,    dtHaniGai,
                                 dtHaniParamet,   dtKiritoriHani, dtHaniCopyGai, dtKiritorisakuzyo,
                                 dtHaniGaibu,     dtHachiHani};
// All fourteen modes above run the three routines in this order, so cancelling dtHani also goes
// through KiritoriHani_esc and SupuLine_Esc before Hani_Esc.
constexpr CancelSlot rHani[] = {KiritoriHani_esc, SupuLine_Esc, Hani_Esc};
constexpr Sbuttontype kEn[] = {dtEnKotei, dtEnkoKotei,      dtEnFree,      dtEnko,
                               dtEn3ten,  dthanEn,          dtkyokusen3ten, dtKakudoSokutei,
                               dtEnSeSen3ten, dtEnSeSen3tenN, dtEnSeSen3sen};
// A row cannot tell its modes apart: cancelling dtEnKotei runs kyokusen3ten_Esc as well, not just
// dtkyokusen3ten.
constexpr CancelSlot rEn[] = {En_Saisakuga, kyokusen3ten_Esc};
constexpr Sbuttontype kSenkotensetu[] = {dtSenkotensetu};
constexpr CancelSlot rSenkotensetu[] = {Senkotensetu_Esc};
constexpr Sbuttontype kFukusen[] = {dtFukusen, dtFukuSenTanbu};
constexpr CancelSlot rFukusen[] = {Fukusen_esc};
constexpr Sbuttontype kFukuen[] = {dtFukuen};
constexpr CancelSlot rFukuen[] = {Fukuen_esc};
constexpr Sbuttontype kWsen[] = {dtwsen, dtsinko};
constexpr CancelSlot rWsen[] = {Wsen_esc};
constexpr Sbuttontype kIikatu[] = {dtiikatusin, dtiikatuBubun, dtiikatufugo};
constexpr CancelSlot rIikatu[] = {iikatu_esc};
constexpr Sbuttontype kSesen[] = {dtSesentenSitei, dtSesenKakuSitei};
constexpr CancelSlot rSesen[] = {Sesen_Esc};
constexpr Sbuttontype kTakaku[] = {dttakakukeikotei, dttakakukeiFree, dtBuzaikotei,
                                   dtBuzaikotei2,    dtYazirusikotei, dtSenkigo1};
constexpr CancelSlot rTakaku[] = {TakakuBuzai_Esc};
constexpr Sbuttontype kSupu[] = {dthenkeizukei, dtSupuLine};
constexpr CancelSlot rSupu[] = {SupuLine_Esc};
// A measurement's result text follows the cursor as the text command's
// frame: the same cancel takes it away.
constexpr Sbuttontype kMozi[] = {dtMozi, dtMozi_caption, dtSokuteiKeka};
constexpr CancelSlot rMozi[] = {MoziWaku_Kesi};
constexpr Sbuttontype kSunposen[] = {dtsunposen};
constexpr CancelSlot rSunposen[] = {Sunposen_esc};
constexpr Sbuttontype kRenSunpo[] = {dtRenSunpo,       dtRenSunpokaku,    dtRenSunpoKei, dtRenSunpoCyusin,
                                     dtRenSunpoCyusin2, dtFukusenHaniSen};
// The order matters here: the pending chain is committed by the first routine before RenSunpo_Esc
// runs.
constexpr CancelSlot rRenSunpo[] = {RenSunpo_Zikou, RenSunpo_Esc};
constexpr Sbuttontype kRenKetu[] = {dtRenKetuMozi};
// Repeats the two steps of the row above in the same order, then adds its own routine last.
constexpr CancelSlot rRenKetu[] = {RenSunpo_Zikou, RenSunpo_Esc, RenKetuMozi_Esc};
constexpr Sbuttontype kHachi[] = {dtHachi2ten, dtHachiTen, dtHachitenHen};
constexpr CancelSlot rHachi[] = {Hachiten_esc};
constexpr Sbuttontype kSokutei[] = {dtSokuteiMen};
constexpr CancelSlot rSokutei[] = {SokuteiMen_esc};
constexpr Sbuttontype kSikichi[] = {dtSikichi, dtSikichi2, dtSikichi3, dtSikichi4};
constexpr CancelSlot rSikichi[] = {SikichiMen_esc};
constexpr Sbuttontype kYuka[] = {dtYuka};
constexpr CancelSlot rYuka[] = {YukaMen_esc};
constexpr Sbuttontype kPrint[] = {dtprintsen};
constexpr CancelSlot rPrint[] = {PrintSen_Esc};
constexpr Sbuttontype kTenGaibu[] = {dttenGaibu, dttenGaibuopt};
constexpr CancelSlot rTenGaibu[] = {tenGaibu_esc};
constexpr Sbuttontype kSencyusin[] = {dtSencyusin, dtSencyusin2};
constexpr CancelSlot rSencyusin[] = {Sencyusin_Esc};
constexpr Sbuttontype kSenbunkatu[] = {dtsenbunkatu, dtsenbunkatupitch};
constexpr CancelSlot rSenbunkatu[] = {Senbunkatu_Esc};
constexpr Sbuttontype kPointPick[] = {dtNitenkan, dtSenZyouTen, dtEnZyouTen, dthitsuru, dtSenzyouten2};
constexpr CancelSlot rPointPick[] = {PointPick_Esc};
constexpr Sbuttontype kPicture[] = {dtpictureMove, dtpictureKakudai};
constexpr CancelSlot rPicture[] = {Picture_Esc};

// A new pair of arrays has no effect until it is entered here. The position of a row only sets its
// index, not any order of execution.
constexpr CancelRow kRows[] = {
    {kSen, rSen},           {kDraf, rDraf},         {kSenDel, rSenDel},
    {kDraggu, rDraggu},
    {kBox, rBox},           {kDrafRen, rDrafRen},   {kCopy, rCopy},
    {kHani, rHani},         {kEn, rEn},             {kSenkotensetu, rSenkotensetu},
    {kFukusen, rFukusen},   {kFukuen, rFukuen},     {kWsen, rWsen},
    {kIikatu, rIikatu},     {kSesen, rSesen},       {kTakaku, rTakaku},
    {kSupu, rSupu},         {kMozi, rMozi},         {kSunposen, rSunposen},
    {kRenSunpo, rRenSunpo}, {kRenKetu, rRenKetu},   {kHachi, rHachi},       {kSokutei, rSokutei},
    {kSikichi, rSikichi},   {kYuka, rYuka},         {kPrint, rPrint},
    {kTenGaibu, rTenGaibu}, {kSencyusin, rSencyusin}, {kSenbunkatu, rSenbunkatu},
    {kPointPick, rPointPick}, {kPicture, rPicture},
};

// Mode -> row, built once from the rows.
struct ModeIndex {
    // An int8_t holds row numbers up to 127, with -1 kept for modes without a row.
    std::array<int8_t, SbuttontypeCount> row{};
    constexpr ModeIndex()
    {
        // The zeros of the initialiser would mean row 0, so without this loop each unlisted mode
        // would run the cancel of dtSen.
        for (auto& r : row)
            r = -1;
        // A mode listed in two rows would silently keep the later one. For example dtBoxSen is in
        // the fifth row, so its entry becomes 4 and its cancel is Box_Esc.
        for (size_t i = 0; i < std::size(kRows); ++i)
            for (Sbuttontype m : kRows[i].modes)
                row[m] = static_cast<int8_t>(i);
    }
};
// Being constexpr, the index is ready before any run-time initialisation, and a listed mode
// outside the array would stop the build.
constexpr ModeIndex kModeIndex;

constexpr std::string_view kSlotNames[] = {
    "Sen_Esc",        "Draf_Esc",       "SenDel_Esc",     "Draggu_Esc",      "Box_Esc",         "DrafRen_Esc",
    "CopyFree_Esc",   "Hani_Esc",       "KiritoriHani_esc", "SupuLine_Esc",   "En_Saisakuga",
    "kyokusen3ten_Esc", "Senkotensetu_Esc", "Fukusen_esc", "Fukuen_esc",      "Wsen_esc",
    "iikatu_esc",     "Sesen_Esc",      "TakakuBuzai_Esc", "MoziWaku_Kesi",   "Sunposen_esc",
    "RenSunpo_Zikou", "RenSunpo_Esc",   "Hachiten_esc",    "SokuteiMen_esc",  "SikichiMen_esc",
    "YukaMen_esc",    "PrintSen_Esc",   "tenGaibu_esc",    "Sencyusin_Esc",   "Senbunkatu_Esc",
    "PointPick_Esc",  "RenKetuMozi_Esc", "Picture_Esc",
};
static_assert(std::size(kSlotNames) == static_cast<size_t>(CancelSlot::Count));

// Shared results for modes out of range. They live as long as the program, so a reference to them
// stays valid. The handlers are null and the two functions are empty; calling an empty
// std::function throws, so callers must test before they call.
const ModeHandlers kNoHandlers{};
const CanvasRoutine kNoRoutine{};
const CommandRegistry::PickHandBack kNoHandBack{};

} // namespace

std::span<const CancelRow> CancelTable() { return kRows; }

std::span<const CancelSlot> CancelRoutinesOf(Sbuttontype mode)
{
    // Must come before the index lookup, which does no bounds check of its own.
    if (mode >= SbuttontypeCount)
        return {};
    const int r = kModeIndex.row[mode];
    // An empty span lets a caller loop over the result without a special case for modes that have
    // nothing to cancel.
    return r < 0 ? std::span<const CancelSlot>() : kRows[r].routines;
}

std::string_view CancelSlotName(CancelSlot s) { return kSlotNames[static_cast<size_t>(s)]; }

const ModeHandlers& CommandRegistry::handlers(int mode) const
{
    // The mode is a plain int, so the negative test has to precede the cast, which would turn -1
    // into a huge index. A mode in range that no family has filled gives its own default entry,
    // also with null handlers.
    return mode >= 0 && mode < SbuttontypeCount ? handlers_[static_cast<size_t>(mode)] : kNoHandlers;
}

const CanvasRoutine& CommandRegistry::leaveErase(int mode) const
{
    return mode >= 0 && mode < SbuttontypeCount ? leave_[static_cast<size_t>(mode)] : kNoRoutine;
}

const CanvasRoutine& CommandRegistry::modeBand(int mode) const
{
    return mode >= 0 && mode < SbuttontypeCount ? band_[static_cast<size_t>(mode)] : kNoRoutine;
}

const CommandRegistry::PickHandBack& CommandRegistry::pickHandBack(int savedMode) const
{
    // The index is the mode that was interrupted by the pick, not the one now running.
    return savedMode >= 0 && savedMode < SbuttontypeCount ? handBack_[static_cast<size_t>(savedMode)]
                                                          : kNoHandBack;
}
