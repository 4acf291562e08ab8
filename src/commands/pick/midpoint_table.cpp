/*
 * Carries a picked point back into the command that was waiting for it, by tables instead of code
 * per command. A row joins a list of modes to branches, and a branch joins a step and a button to
 * a set of effect bits. ApplyRow finds the row of the command kept in FlgButonType, takes the
 * first branch that fits the box's step switches and S_button, and lets ApplyEffects write the
 * point into the box's fields. The tables are constant and all changing state is in the TcadBox.
 * For a middle of two picks, the fields a branch names must already hold the first pick.
 */
#include "commands/pick/midpoint_table.h"

#include "canvas/canvas_services.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/command_registry.h"
#include "canvas/slots/print_slots.h"
#include "canvas/slots/text_slots.h"
#include "canvas/tcadbox.h"

#include <cmath>
#include <numbers>

namespace pick {

namespace {

using B = ButtonTest;
using S = StepTest;

// ---- The two-pick rows ----

constexpr Sbuttontype mDraf[] = {dtDraf, dtsinko};
// A Mid effect averages the second pick with what the field already holds. With Dstart at (10, 0)
// and the second pick at (20, 0), Dstart becomes (15, 0), and DoldIsDstart then copies that
// middle, not the first pick.
constexpr Branch bDraf[] = {{S::SOff, B::R, MidDstart | DoldIsDstart | SSwitchOff},
                            {S::SOn, B::R, MidKold | SSwitchOn | PSwitchOff}};
constexpr Sbuttontype mSen[] = {dtSen};
constexpr Branch bSen[] = {{S::SOff, B::R, MidDstart | DoldIsDstart | SSwitchOff},
                           {S::SOn, B::R, MidKold | DoldIsKold | SSwitchOn}};
constexpr Sbuttontype mBoxSen[] = {dtBoxSen};
constexpr Branch bBoxSen[] = {{S::SOff, B::R, MidDstart | SSwitchOff}, {S::SOn, B::R, MidKold | SSwitchOn}};
constexpr Sbuttontype mBoxsunpo[] = {dtBoxsunpo};
// The four size fields drop to 0.01, so nothing of an earlier box is carried over.
constexpr Branch bBoxsunpo[] = {{S::Any, B::Either, MidDstart | ResetBoxSize | SSwitchOn | PSwitchOn}};
constexpr Sbuttontype mDrafRen[] = {dtDrafRen};
constexpr Branch bDrafRen[] = {{S::SOff, B::R, MidDstart | DoldIsDstart | SSwitchOff},
                               {S::SOn, B::R, MidKold | SSwitchOn | MMSwitchOff}};
constexpr Sbuttontype mHachi[] = {dtHachiTen, dtSokuteiMen};
constexpr Branch bHachi[] = {{S::FbOffOrOn1, B::R, MidDstart | MarkDstart}};
constexpr Sbuttontype mHachi2[] = {dtHachi2ten};
constexpr Branch bHachi2[] = {{S::FbOff, B::R, MidDstart | MarkDstart}, {S::FbOn1, B::R, MidDold | MarkDstart}};
constexpr Sbuttontype mRenSunpo[] = {dtRenSunpo, dtRenSunpokaku, dtRenSunpoKei, dtRenSunpoCyusin,
                                     dtRenSunpoCyusin2};
// The redraw overlay runs before Kold is averaged, so it still sees the Kold of the first pick.
constexpr Branch bRenSunpo[] = {{S::FbOff, B::R, MidDstart | DoldIsDstart},
                                {S::FbNotOff, B::R, RenSunpoRedraw | MidKold | MMSwitchOff}};
constexpr Sbuttontype mMozi[] = {dtMozi};
// Either button is accepted, but S_button is then set to L, so what reads it afterwards sees a
// left click.
constexpr Branch bMozi[] = {{S::Any, B::Either, MidDstart | SButtonL | TextPreview | PSwitchOn}};
constexpr Sbuttontype mKotei[] = {dtEnKotei, dttakakukeikotei, dtSenkigo1};
constexpr Branch bKotei[] = {{S::Any, B::Either, MidDstart | SSwitchOn}};
constexpr Sbuttontype mBuzai[] = {dtBuzaikotei, dtBuzaikotei2};
// The button decides what the second pick means. Right moves Dstart to the middle and turns
// RenzokucopyHan off; left leaves Dstart alone, takes the second pick itself as Kold and turns
// RenzokucopyHan on.
constexpr Branch bBuzai[] = {{S::Any, B::R, MidDstart | RenzokuOff},
                             {S::Any, B::L, ResetSu | KoldIsPoint | RenzokuOn}};
constexpr Sbuttontype mYazirusi[] = {dtYazirusikotei};
constexpr Branch bYazirusi[] = {{S::SOff, B::Either, MidDstart}, {S::SOn, B::Either, MidDold}};
constexpr Sbuttontype mTen[] = {dttenk, dtGridkizyunTen, dttenGaibu, dttenGaibuopt, dtTenza};
constexpr Branch bTen[] = {{S::Any, B::Either, MidDstart | SSwitchOn}};
constexpr Sbuttontype mEn3[] = {dtEn3ten, dtkyokusen3ten, dtEnSeSen3ten, dtEnSeSen3tenN, dtEnSeSen3sen};
// The third point is kept in both Dold and Eold, so both must hold the first pick at this step.
constexpr Branch bEn3[] = {{S::FbOff, B::R, MidDstart}, {S::FbOn1, B::R, MidKold},
                           {S::FbOn2, B::R, MidDold | MidEold}};
constexpr Sbuttontype mHanEn[] = {dthanEn};
constexpr Branch bHanEn[] = {{S::FbOff, B::R, MidDstart}, {S::FbOn1, B::R, MidKold | HalfCircle},
                             {S::FbOn2, B::R, MidDold}};
constexpr Sbuttontype mEnko[] = {dtEnkoKotei, dtEnko};
// The order of the branches does not matter here, since their step tests exclude each other. on1
// sets the start angle through Dold, on2 only writes Kold.
constexpr Branch bEnko[] = {{S::FbOff, B::R, MidDstart}, {S::FbOn2, B::R, MidKold},
                            {S::FbOn1, B::R, MidDold | ArcStart}};
constexpr Sbuttontype mEnFree[] = {dtEnFree, dttakakukeiFree};
constexpr Branch bEnFree[] = {{S::SOff, B::R, MidDstart | PSwitchOn},
                              {S::SOn, B::R, MidDold | ResetRadius | PSwitchOn}};
constexpr Sbuttontype mSupu[] = {dtSupuLine, dthenkeizukei};
// Sold follows the newest point in the second and third steps, copied after the average.
constexpr Branch bSupu[] = {{S::FbOff, B::Either, MidDstart}, {S::FbOn1, B::Either, MidKold | SoldIsKold},
                            {S::FbOn2, B::Either, MidDold | SoldIsDold}};
// All three points move together, so if they held the same first pick they end on the same middle
// and the free copy or move begins with no offset between them.
constexpr uint64_t kRangeToFree = MidDold | MidDstart | MidKold | PSwitchOn;
constexpr Sbuttontype mRangeCopy[] = {dtHanipgc, dtHaniCopy, dtKiritoriHani, dtKiritorisakuzyo};
constexpr Branch bRangeCopy[] = {{S::Any, B::Either, ToCopyFree | kRangeToFree | MarkDstart}};
constexpr Sbuttontype mRangeMove[] = {dthanipgm, dtHaniMove, dtHaniParamet};
constexpr Branch bRangeMove[] = {{S::Any, B::Either, ToIdoFree | kRangeToFree | MarkDstart}};
constexpr Sbuttontype mIdoFree[] = {dtIdoFree};
constexpr Branch bIdoFree[] = {{S::FbOff, B::R, MidDold | MidDstart}, {S::FbOn1, B::R, ResetSu | MidKold}};
constexpr Sbuttontype mCopyFree[] = {dtCopyFree};
// At on1 right sets Kold to the middle and ends the repeat, while left takes the second pick
// itself and starts it. At off only right has a branch, so a left click there changes nothing and
// the pick goes on.
constexpr Branch bCopyFree[] = {{S::FbOff, B::R, MidDold | MidDstart},
                                {S::FbOn1, B::R, ResetSu | MidKold | RenzokuOff},
                                {S::FbOn1, B::L, ResetSu | KoldIsPoint | RenzokuOn}};
constexpr Sbuttontype mCopyFigure[] = {dtcopyMenseki, dtCopyTazuMen, dtCopyZukei, dtZukeiHozon};
constexpr Branch bCopyFigure[] = {{S::FbOff, B::R, ResetSu | MidKold},
                                  {S::FbOff, B::L, ResetSu | KoldIsPoint | RenzokuOn}};
constexpr Sbuttontype mCopyHenkei[] = {dtCopyHenkeiZukei};
// Unlike in bCopyFigure, the left button leaves su_x and su_y as they are.
constexpr Branch bCopyHenkei[] = {{S::FbOn1, B::R, ResetSu | MidKold}, {S::FbOn1, B::L, KoldIsPoint | RenzokuOn}};
constexpr Sbuttontype mSencyusin[] = {dtSencyusin};
constexpr Branch bSencyusin[] = {{S::FbOff, B::R, MidDstart}, {S::FbOn1, B::R, MidDold}};
constexpr Sbuttontype mFukusen[] = {dtFukusen, dtFukuen};
constexpr Branch bFukusen[] = {{S::FbOn1, B::R, MidKold}};
constexpr Sbuttontype mWsen[] = {dtwsen};
// DoubleLineLock reads the averaged Dold and then overwrites both Dold and Kold, so the locked
// point is what remains in each.
constexpr Branch bWsen[] = {{S::SOff, B::R, MidDstart | PSwitchOn},
                            {S::SOn, B::R, MidDold | MidKold | DoubleLineLock | PSwitchOn}};
constexpr Sbuttontype mSunpo[] = {dtsunposen, dtSunpochi};
constexpr Branch bSunpo[] = {{S::FbOff, B::Either, MidDstart}, {S::FbOn1To3, B::Either, MidDold}};
constexpr Sbuttontype mSunpochiHen[] = {dtSunpochiHen};
constexpr Branch bSunpochiHen[] = {{S::FbOn1, B::R, MidDstart}, {S::FbOn2, B::R, MidDold}};
constexpr Sbuttontype mPicture[] = {dtpictureMove};
constexpr Branch bPicture[] = {{S::Any, B::R, MidDstart}};
constexpr Sbuttontype mPrint[] = {dtprintsen};
constexpr Branch bPrint[] = {{S::FbOff, B::R, PrintFrame}};

// FindRow stops at the first row that lists a mode, so a mode entered in two rows of one table
// would get only the earlier one.
constexpr Row kTwoPick[] = {
    {mDraf, bDraf},           {mSen, bSen},           {mBoxSen, bBoxSen},
    {mBoxsunpo, bBoxsunpo},   {mDrafRen, bDrafRen},   {mHachi, bHachi},
    {mHachi2, bHachi2},       {mRenSunpo, bRenSunpo}, {mMozi, bMozi},
    {mKotei, bKotei},         {mBuzai, bBuzai},       {mYazirusi, bYazirusi},
    {mTen, bTen},             {mEn3, bEn3},           {mHanEn, bHanEn},
    {mEnko, bEnko},           {mEnFree, bEnFree},     {mSupu, bSupu},
    {mRangeCopy, bRangeCopy}, {mRangeMove, bRangeMove}, {mIdoFree, bIdoFree},
    {mCopyFree, bCopyFree},   {mCopyFigure, bCopyFigure}, {mCopyHenkei, bCopyHenkei},
    {mSencyusin, bSencyusin}, {mFukusen, bFukusen},   {mWsen, bWsen},
    {mSunpo, bSunpo},         {mSunpochiHen, bSunpochiHen}, {mPicture, bPicture},
    {mPrint, bPrint},
};

// ---- Where a given point differs ----

constexpr Branch gDrafRen[] = {{S::SOff, B::R, MidDstart | DoldIsDstart | SSwitchOff},
                               {S::SOn, B::R, MidKold | SSwitchOn}};
// Unlike bRenSunpo, these branches neither run the redraw overlay nor touch MM_Switch.
constexpr Branch gRenSunpo[] = {{S::FbOff, B::R, MidDstart | DoldIsDstart}, {S::FbNotOff, B::R, MidKold}};
constexpr Branch gMozi[] = {{S::Any, B::Either, MidDstart | TextPreview | PSwitchOn}};
constexpr Sbuttontype mKoteiLater[] = {dttakakukeikotei, dtSenkigo1};
// Used for mKoteiLater and mBuzai alike. Either button places at the point, so the left button's
// repeat of bBuzai does not exist here.
constexpr Branch gFixedPlaced[] = {{S::Any, B::Either, MidDstart | SSwitchOn | PSwitchOn}};
constexpr Branch gYazirusi[] = {{S::SOff, B::Either, MidDstart | PSwitchOn}, {S::SOn, B::Either, MidDold | PSwitchOn}};
constexpr Sbuttontype mRangeCopyGiven[] = {dtHanipgc, dtHaniCopy, dtKiritoriHani};
constexpr Branch gRangeCopy[] = {{S::Any, B::Either, ToCopyFree | kRangeToFree}};
constexpr Branch gRangeMove[] = {{S::Any, B::Either, ToIdoFree | kRangeToFree}};
constexpr Sbuttontype mCutDelete[] = {dtKiritorisakuzyo};
// dtKiritorisakuzyo is missing from mRangeCopyGiven because this row serves it: the same three
// points but no ToCopyFree, so the command keeps its own mode.
constexpr Branch gCutDelete[] = {{S::Any, B::Either, kRangeToFree}};
constexpr Branch gCopyFigure[] = {{S::FbOff, B::R, ResetSu | MidKold}};
constexpr Branch gCopyHenkei[] = {{S::FbOn1, B::R, ResetSu | MidKold}};

// Holds only modes handled differently from their two-pick row, and takes effect by being passed
// to FindRow ahead of the table it overrides. dtCopyFree borrows bIdoFree, which drops the left
// button and leaves RenzokucopyHan alone.
constexpr Row kGiven[] = {
    {mDrafRen, gDrafRen},
    {mRenSunpo, gRenSunpo},
    {mMozi, gMozi},
    {mKoteiLater, gFixedPlaced},
    {mBuzai, gFixedPlaced},
    {mYazirusi, gYazirusi},
    {mRangeCopyGiven, gRangeCopy},
    {mRangeMove, gRangeMove},
    {mCutDelete, gCutDelete},
    {mCopyFree, bIdoFree},
    {mCopyFigure, gCopyFigure},
    {mCopyHenkei, gCopyHenkei},
};


// ---- The point on a line or crossing ----

constexpr Branch fBoxsunpo[] = {{S::Any, B::Either, BoxFromRelease | MidDstart | SSwitchOn | PSwitchOn | Mark1Dstart}};
// Each branch marks the point it has just set. Marks are drawn last in ApplyEffects, so they sit
// on the final coordinates.
constexpr Branch fBoxSen[] = {{S::SOff, B::Either, MidDstart | PSwitchOn | SSwitchOff | Mark1Dstart},
                              {S::SOn, B::Either, MidKold | PSwitchOn | SSwitchOn | Mark1Kold}};
constexpr Branch fSen[] = {{S::SOff, B::Either, MidDstart | DoldIsDstart | SSwitchOff | PSwitchOn | Mark1Dstart},
                           {S::SOn, B::Either, MidKold | DoldIsKold | PSwitchOn | SSwitchOn | Mark1Kold}};
constexpr Branch fDraf[] = {{S::SOff, B::Either, MidDstart | DoldIsDstart | SSwitchOff | Mark1Dstart},
                            {S::SOn, B::Either, MidKold | SSwitchOn | PSwitchOff | Mark1Kold}};
constexpr Branch fDrafRen[] = {{S::SOff, B::Either, MidDstart | DoldIsDstart | SSwitchOff | Mark1Dstart},
                               {S::SOn, B::Either, MidKold | SSwitchOn | MMSwitchOff | Mark1Kold}};
constexpr Branch fHachi[] = {{S::FbOffOrOn1, B::Either, MidDstart | Mark1Dstart}};
constexpr Branch fHachi2[] = {{S::FbOff, B::Either, MidDstart | Mark1Dstart}, {S::FbOn1, B::Either, MidDold | MarkDstart}};
constexpr Branch fRenSunpo[] = {{S::FbOff, B::Either, MidDstart | DoldIsDstart | Mark1Dstart},
                                {S::FbNotOff, B::Either, MidKold | MMSwitchOff | Mark1Dstart}};
constexpr Branch fMozi[] = {{S::Any, B::Either, MidDstart | TextPreview | PSwitchOn | Mark1Dstart}};
constexpr Sbuttontype mFixedFigure[] = {dtEnKotei, dttakakukeikotei, dtBuzaikotei, dtBuzaikotei2, dtSenkigo1};
// Both buttons place at Dstart; left also copies Dhitten into Kold, right leaves Kold alone.
constexpr Branch fFixedFigure[] = {{S::Any, B::L, MidDstart | KoldIsHitten | PSwitchOn | SSwitchOn | Mark1Dstart},
                                   {S::Any, B::R, MidDstart | PSwitchOn | SSwitchOn | Mark1Dstart}};
// The first step sets S_button to R whichever button was pressed.
constexpr Branch fYazirusi[] = {{S::SOff, B::Either, MidDstart | SButtonR | PSwitchOn | Mark1Dstart},
                                {S::SOn, B::Either, MidDold | PSwitchOn | Mark1Dstart}};
constexpr Branch fTen[] = {{S::Any, B::Either, MidDstart | SSwitchOn | Mark1Dstart}};
// In the third step Dold takes the point but Eold takes Dhitten, so the two need not be equal.
constexpr Branch fEn3[] = {{S::FbOff, B::Either, MidDstart | Mark1Dstart}, {S::FbOn1, B::Either, MidKold | Mark1Dstart},
                           {S::FbOn2, B::Either, MidDold | EoldIsHitten | Mark1Dstart}};
constexpr Branch fHanEn[] = {{S::FbOff, B::Either, MidDstart | Mark1Dstart},
                             {S::FbOn1, B::Either, MidKold | HalfCircle | Mark1Dstart},
                             {S::FbOn2, B::Either, MidDold | Mark1Dstart}};
constexpr Branch fEnko[] = {{S::FbOff, B::Either, MidDstart | Mark1Dstart},
                            {S::FbOn1, B::Either, MidDold | ArcStart | Mark1Dstart},
                            {S::FbOn2, B::Either, MidKold | Mark1Dstart}};
constexpr Branch fEnFree[] = {{S::SOff, B::Either, MidDstart | PSwitchOn | Mark1Dstart},
                              {S::SOn, B::Either, MidDold | ResetRadius | PSwitchOn | Mark1Dstart}};
constexpr Branch fSupu[] = {{S::FbOff, B::Either, MidDstart | Mark1Dstart},
                            {S::FbOn1, B::Either, MidKold | SoldIsKold | Mark1Dstart},
                            {S::FbOn2, B::Either, MidDold | SoldIsDold | Mark1Dstart}};
constexpr Branch fRangeCopy[] = {{S::Any, B::Either, ToCopyFree | MidDstart | MidDold | MidKold | PSwitchOn | Mark1Dstart}};
constexpr Branch fRangeMove[] = {{S::Any, B::Either, ToIdoFree | MidDstart | MidDold | MidKold | PSwitchOn | Mark1Dstart}};
constexpr Sbuttontype mFree[] = {dtCopyFree, dtIdoFree};
// One row serves free copy and free move. At on1 left derives su from the stored points: Dstart
// (100, 50) and Dhitten (130, 50) give su (30, 0). Right resets su instead.
constexpr Branch fFree[] = {{S::FbOff, B::Either, MidDstart | DoldIsDstart | PSwitchOn | Mark1Dstart},
                            {S::FbOn1, B::L, SuFromHitten | MidKold | PSwitchOn | Mark1Dstart},
                            {S::FbOn1, B::R, ResetSu | MidKold | PSwitchOn | Mark1Dstart}};
constexpr Branch fCopyFigure[] = {{S::FbOff, B::Either, ResetSu | MidKold | DoldIsKold | Mark1Dstart}};
constexpr Branch fCopyHenkei[] = {{S::FbOn1, B::Either, ResetSu | MidKold | DoldIsKold | Mark1Dstart}};
// Here all three points are set, where bFukusen moves Kold alone.
constexpr Branch fFukusen[] = {{S::FbOn1, B::Either, MidDold | MidDstart | MidKold | Mark1Dstart}};
constexpr Branch fSencyusin[] = {{S::FbOff, B::Either, MidDstart | Mark1Dstart}, {S::FbOn1, B::Either, MidDold | Mark1Dstart}};
constexpr Branch fWsen[] = {{S::SOff, B::Either, MidDstart | PSwitchOn | Mark1Dstart},
                            {S::SOn, B::Either, MidDold | MidKold | DoubleLineLock | PSwitchOn | Mark1Dstart}};
// From on2 to on4 a left click is turned into a right one through SButtonR; at on1 the button is
// kept.
constexpr Branch fSunpo[] = {{S::FbOff, B::Either, MidDstart | Mark1Dstart}, {S::FbOn1, B::Either, MidDold | Mark1Dold},
                             {S::FbOn2To4, B::Either, MidDold | SButtonR | Mark1Dold}};
constexpr Branch fSunpochiHen[] = {{S::FbOn1, B::Either, MidDstart | Mark1Dstart}, {S::FbOn2, B::Either, MidDold | Mark1Dstart}};
constexpr Branch fPicture[] = {{S::Any, B::R, MidDstart | Mark1Dstart}};
constexpr Branch fPrint[] = {{S::FbOff, B::Either, PrintFrame | Mark1Dstart}};

// Mode lists of the two-pick rows are reused here and in kGiven, so adding a mode to such a list
// changes every table that names it. mFixedFigure and mFree each merge two of those lists and must
// be extended separately.
constexpr Row kOnFigure[] = {
    {mBoxsunpo, fBoxsunpo},   {mBoxSen, fBoxSen},         {mSen, fSen},
    {mDraf, fDraf},           {mDrafRen, fDrafRen},       {mHachi, fHachi},
    {mHachi2, fHachi2},       {mRenSunpo, fRenSunpo},     {mMozi, fMozi},
    {mFixedFigure, fFixedFigure}, {mYazirusi, fYazirusi}, {mTen, fTen},
    {mEn3, fEn3},             {mHanEn, fHanEn},           {mEnko, fEnko},
    {mEnFree, fEnFree},       {mSupu, fSupu},             {mRangeCopy, fRangeCopy},
    {mRangeMove, fRangeMove}, {mFree, fFree},             {mCopyFigure, fCopyFigure},
    {mCopyHenkei, fCopyHenkei}, {mFukusen, fFukusen},     {mSencyusin, fSencyusin},
    {mWsen, fWsen},           {mSunpo, fSunpo},           {mSunpochiHen, fSunpochiHen},
    {mPicture, fPicture},     {mPrint, fPrint},
};

// Commands count their steps either in FB_Switch or in S_Switch, and no row in these tables tests
// both.
bool StepMatches(const TcadBox& box, StepTest t)
{
    const _Bswitch fb = box.FB_Switch;
    switch (t) {
    case S::Any: return true;
    case S::SOff: return !box.S_Switch;
    case S::SOn: return box.S_Switch;
    case S::FbOff: return fb == _Bswitch::_off;
    case S::FbOn1: return fb == _Bswitch::on1;
    case S::FbOn2: return fb == _Bswitch::on2;
    case S::FbOffOrOn1: return fb == _Bswitch::_off || fb == _Bswitch::on1;
    case S::FbNotOff: return fb != _Bswitch::_off;
    case S::FbOn1To3: return fb == _Bswitch::on1 || fb == _Bswitch::on2 || fb == _Bswitch::on3;
    case S::FbOn2To4: return fb == _Bswitch::on2 || fb == _Bswitch::on3 || fb == _Bswitch::on4;
    }
    return false;
}

bool ButtonMatches(_M_button b, ButtonTest t)
{
    switch (t) {
    // Either still needs a click: S_button at none fits no test, so no branch is taken then.
    case B::Either: return b == _M_button::L || b == _M_button::R;
    case B::L: return b == _M_button::L;
    case B::R: return b == _M_button::R;
    }
    return false;
}

// A direction in degrees in [0, 360).
double DirectionDeg(Tpointdbl from, Tpointdbl to)
{
    // atan2 answers between -180 and 180, so a point straight below in y gives -90 and becomes
    // 270. Equal points give 0.
    double d = std::atan2(to.y - from.y, to.x - from.x) * (180.0 / std::numbers::pi);
    if (d < 0)
        d += 360;
    // A tiny negative angle plus 360 can round to exactly 360, which would fall outside the
    // half-open range.
    if (d >= 360)
        d = 0;
    return d;
}

// Cosine and sine of an angle in degrees, exact on the axes.
void AxisCosSin(double deg, double& c, double& s)
{
    // The library's cosine of 90 degrees is about 6e-17, not 0, which would push a locked point
    // slightly off its axis. Angles within 0.001 of 0, 90, 180, 270 or 360 take the table values
    // instead.
    for (int k = 0; k <= 4; ++k) {
        if (std::fabs(deg - 90.0 * k) < 0.001) {
            constexpr double kc[] = {1, 0, -1, 0, 1};
            constexpr double ks[] = {0, 1, 0, -1, 0};
            c = kc[k];
            s = ks[k];
            return;
        }
    }
    const double r = deg * (std::numbers::pi / 180.0);
    c = std::cos(r);
    s = std::sin(r);
}

void TextFramePreview(TcadBox& box)
{
    auto& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmXor;
    pen.Style = platform::psSolid;
    // XOR with the canvas colour makes the frame appear as 0xC8FF00 on that background: over
    // 0xFFFFFF the pen is 0x3700FF, and the two combine to 0xC8FF00. Drawing the same frame again
    // removes it.
    pen.Color = 0xC8FF00 ^ box.Color;
    pen.Width = 1;
    // The frame is drawn at Kold, which no branch with TextPreview changes, and not at the Dstart
    // just set.
    box.services.text().MoziWaku_Sakuga(box, box.Kold.x, box.Kold.y);
    pen.Mode = platform::pmCopy;
}

// Effects run in the order written here, whatever the order of the bits in a table entry. Points
// are set first, then copies and values derived from them, then the mode is given back, and
// switches and marks follow. A new effect has to be put where its inputs are already final.
void ApplyEffects(TcadBox& box, uint64_t e, Tpointdbl hit, bool given, Tpointdbl release)
{
    // With given set, a Mid effect stores hit itself and ignores the old value, so the same effect
    // names can serve single points too.
    auto mid = [&](Tpointdbl f) { return given ? hit : Tpointdbl{(f.x + hit.x) / 2, (f.y + hit.y) / 2}; };
    if (e & RenSunpoRedraw)
        if (const CanvasRoutine& fn = box.registry.overlay(OverlaySlot::RenSunpo_Redraw))
            fn(box);
    // The new mode has to be set before FlgButonType is copied to FButonType below; otherwise a
    // range command would come back in its range mode instead of the free copy or move.
    if (e & ToCopyFree)
        box.FlgButonType = dtCopyFree;
    if (e & ToIdoFree)
        box.FlgButonType = dtIdoFree;
    if (e & MidDstart)
        box.Dstart = mid(box.Dstart);
    if (e & MidDold)
        box.Dold = mid(box.Dold);
    if (e & MidKold)
        box.Kold = mid(box.Kold);
    if (e & MidEold)
        box.Eold = mid(box.Eold);
    if (e & ResetSu)
        box.su_x = box.su_y = -9000.0;
    if (e & SuFromHitten) {
        box.su_x = box.Dhitten.x - box.Dstart.x;
        box.su_y = box.Dhitten.y - box.Dstart.y;
    }
    // The two corners are measured from the release point, not from the hit. A scaled H_D1.x of
    // -20 with release.x at 100 gives Hb_x 80.
    if (e & BoxFromRelease) {
        const RkoteiSun& sp = box.SunPo;
        box.Hb_x = box.Grupe_Scalewari(sp.H_D1.x) + release.x;
        box.Hb_y = box.Grupe_Scalewari(sp.H_D1.y) + release.y;
        box.su_x = box.Grupe_Scalewari(sp.H_D2.x) + release.x;
        box.su_y = box.Grupe_Scalewari(sp.H_D2.y) + release.y;
    }
    if (e & ResetBoxSize)
        box.Hb_x = box.Hb_y = box.su_x = box.su_y = 0.01;
    if (e & ResetRadius)
        box.HHEn_r = 0.01;
    if (e & KoldIsPoint)
        box.Kold = hit;
    if (e & KoldIsHitten)
        box.Kold = box.Dhitten;
    if (e & EoldIsHitten)
        box.Eold = box.Dhitten;
    // The copies come after all Mid effects and so pass on the new point. Run earlier, they would
    // spread the first pick.
    if (e & DoldIsDstart)
        box.Dold = box.Dstart;
    if (e & DoldIsKold)
        box.Dold = box.Kold;
    if (e & SoldIsKold)
        box.Sold = box.Kold;
    if (e & SoldIsDold)
        box.Sold = box.Dold;
    RkoteiSun& sp = box.SunPo;
    // Dstart and Kold are the ends of a diameter. Dstart (0, 0) and Kold (10, 0) give radius 5,
    // centre (5, 0), start angle 180 and end angle 0.
    if (e & HalfCircle) {
        sp.En_r = PointDistance(box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y) / 2;
        sp.Enc_za = {(box.Dstart.x + box.Kold.x) / 2, (box.Dstart.y + box.Kold.y) / 2};
        sp.En_f_kaku = DirectionDeg(sp.Enc_za, box.Dstart);
        sp.En_e_kaku = DirectionDeg(sp.Enc_za, box.Kold);
    }
    // Dstart is the centre and Dold gives the start direction. Only dtEnko measures its radius
    // from the two points; dtEnkoKotei keeps the one in SunPo. The end angle begins equal to the
    // start, so the arc has no sweep yet.
    if (e & ArcStart) {
        if (box.FlgButonType == dtEnko)
            sp.En_r = PointDistance(box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y);
        sp.En_f_kaku = sp.En_e_kaku = DirectionDeg(box.Dstart, box.Dold);
        box.en_han2 = true;
        box.en_han1 = true;
    }
    if (e & DoubleLineLock) {
        // The lock needs the averaged Dold, so it must stay below the Mid effects. The two side
        // lines are zeroed because they belonged to the unlocked direction.
        const Tpointdbl r = WsenDirectionLock(box.Dstart, box.Dold, sp.kaku15_han, sp.H_kakudo + sp.Zikukaku);
        box.Dold = box.Kold = r;
        box.Wsen_left = box.Wsen_right = TpointDblDbl{0, 0, 0, 0};
    }
    // The first pick is taken from Mold here, and Mold itself is not changed. Pleft is read from q
    // only after the call that was given q.
    if (e & PrintFrame) {
        box.Dold = box.Kold = {-90000.0, 0};
        Tpointdbl q = mid(box.Mold);
        box.services.print().PrintWaku_Keisan(box, q.x, q.y, box.PRight_x, box.PRight_y);
        box.Pleft_x = q.x;
        box.Pleft_y = q.y;
    }

    // The pick ends here, and the waiting command is the current mode again before any preview or
    // mark is drawn.
    box.Hit_Switch = false;
    box.FButonType = box.FlgButonType;

    // ApplyRow has already chosen the branch by the real button, so changing S_button now affects
    // only what runs later.
    if (e & SButtonL)
        box.S_button = _M_button::L;
    if (e & SButtonR)
        box.S_button = _M_button::R;
    if (e & TextPreview)
        TextFramePreview(box);
    if (e & SSwitchOn)
        box.S_Switch = true;
    if (e & SSwitchOff)
        box.S_Switch = false;
    if (e & PSwitchOn)
        box.P_Switch = true;
    if (e & PSwitchOff)
        box.P_Switch = false;
    if (e & MMSwitchOff)
        box.MM_Switch = false;
    if (e & RenzokuOn)
        box.RenzokucopyHan = true;
    if (e & RenzokuOff)
        box.RenzokucopyHan = false;
    if (e & MarkDstart)
        box.services.prompt().HitTen_Mark(box, box.Dstart.x, box.Dstart.y, 0);
    if (e & Mark1Dstart)
        box.services.prompt().HitTen_Mark(box, box.Dstart.x, box.Dstart.y, 1);
    if (e & Mark1Kold)
        box.services.prompt().HitTen_Mark(box, box.Kold.x, box.Kold.y, 1);
    if (e & Mark1Dold)
        box.services.prompt().HitTen_Mark(box, box.Dold.x, box.Dold.y, 1);
}

} // namespace

// The spans point into constant arrays of static duration, so callers may keep them.
std::span<const Row> TwoPickRows() { return kTwoPick; }
std::span<const Row> GivenPointRows() { return kGiven; }
std::span<const Row> OnFigureRows() { return kOnFigure; }

// The first table wins: a mode listed in both gets its row from first, and that row replaces the
// other whole. Branches of the two are not merged. Null means neither table knows the mode.
const Row* FindRow(Sbuttontype saved, std::span<const Row> first, std::span<const Row> second)
{
    for (std::span<const Row> rows : {first, second})
        for (const Row& r : rows)
            for (Sbuttontype m : r.modes)
                if (m == saved)
                    return &r;
    return nullptr;
}

Tpointdbl WsenDirectionLock(Tpointdbl O, Tpointdbl P, uint8_t kaku15_han, double axisDeg)
{
    // One turn is added or taken off, which is enough for sums from -360 up to 720. 370 becomes 10
    // and -30 becomes 330.
    double A = axisDeg;
    if (A >= 360)
        A -= 360;
    else if (A < 0)
        A += 360;
    // Points this close have no usable direction, so O itself is returned.
    if (std::fabs(O.x - P.x) <= 0.0001 && std::fabs(O.y - P.y) <= 0.0001)
        return O;
    const double dx = P.x - O.x, dy = P.y - O.y;
    double d = DirectionDeg(O, P);
    const double L = std::sqrt(dx * dx + dy * dy);
    if (kaku15_han == 1) {
        // Near the horizontal and vertical directions one coordinate of P is kept and the other is
        // taken from O, so the result lies exactly on the axis through O.
        if (d <= 7 || (d > 172 && d <= 187))
            return {P.x, O.y};
        if ((d > 82 && d <= 97) || (d > 262 && d <= 277))
            return {O.x, P.y};
        if (d > 352)
            return {O.x + L, O.y};
        // Each multiple of 15 takes the directions from 8 below it, exclusive, to 7 above it. d =
        // 22 gives k = 1 and 15 degrees, d = 23 gives k = 2 and 30 degrees. The distance L from O
        // is kept.
        const int k = static_cast<int>(std::ceil((d - 7) / 15));
        double c = 0, s = 0;
        AxisCosSin(15.0 * k, c, s);
        return {O.x + L * c, O.y + L * s};
    }
    if (kaku15_han == 2) {
        // Shifting d to start at A makes the sectors below one unbroken run. With A = 90, d = 30
        // becomes 390 and falls between A + 225 and A + 315, the side across the axis.
        if (d < A)
            d += 360;
        double c = 0, s = 0;
        AxisCosSin(A, c, s);
        // Within 45 degrees of the axis the point goes along it, with dx as the signed distance.
        // With A = 0 and O at the origin, P (10, 4) gives (10, 0), while P (4, 10) falls to the
        // next case and gives (0, 10).
        if ((d >= A && d <= A + 45) || (d > A + 135 && d <= A + 225))
            return {O.x + dx * c, O.y + dx * s};
        if ((d > A + 45 && d <= A + 135) || (d > A + 225 && d <= A + 315))
            return {O.x - dy * s, O.y + dy * c};
        return {O.x + L * c, O.y + L * s};
    }
    return P; // free, and any value the panel does not offer
}

Applied ApplyRow(TcadBox& box, std::span<const Row> first, std::span<const Row> second, Tpointdbl hit,
                 bool given, Tpointdbl release)
{
    // A command without a row gets its mode back and nothing else: no point, switch or button
    // changes.
    const Row* row = FindRow(box.FlgButonType, first, second);
    if (!row) {
        box.Hit_Switch = false;
        box.FButonType = box.FlgButonType;
        return Applied::Back;
    }
    bool stepHasBranch = false;
    for (const Branch& br : row->branches) {
        if (!StepMatches(box, br.step))
            continue;
        stepHasBranch = true;
        if (!ButtonMatches(box.S_button, br.button))
            continue;
        // Returning at once matters, because the effects may change S_Switch and a later branch
        // could then match the same click as a second step.
        ApplyEffects(box, br.effects, hit, given, release);
        return Applied::Back;
    }
    // The step has a branch, but for the other button. Nothing is changed and the pick stays
    // active; a left click for dtSen in the two-pick table ends here.
    if (stepHasBranch)
        return Applied::Waiting;
    // A step no click of this pick can serve: back to the command, whose
    // release handler must not take this release as a click of its own.
    box.Hit_Switch = false;
    // dtFukusen with FB_Switch off comes here, since its only branch asks for on1.
    box.FButonType = box.FlgButonType;
    box.S_button = _M_button::none;
    return Applied::NoBranch;
}

} // namespace pick
