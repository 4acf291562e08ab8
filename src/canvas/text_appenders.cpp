// Texts added by the text commands and by every other part that places a
// text with the text command's rules.

#include "canvas/text_appenders.h"

#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/text/text_preprocessor.h"
#include "canvas/text_extent.h"
#include "kernel/numbers.h"
#include "kernel/text/jtext_utils.h"

#include <cmath>

namespace {

// The record angle of the pending text: its own angle plus the axis angle,
// folded once.
double PendingAngle(const TcadBox& b)
{
    return AngleNormalize(b.SunPo.H_kakudo + b.SunPo.Zikukaku);
}

// The length of `str` in style `no` (its suffix sizes cut to whole numbers
// where set), without the inline-code correction; Mozid takes the height.
// False for a style outside the table.
bool AppenderLength(TcadBox& b, const QString& str, int no, bool vertical, TextMeasure& out)
{
    // Tested before the number indexes the table; on false neither `out` nor Mozid has been
    // touched, and the callers leave their end point as it was.
    if (no < 0 || no >= static_cast<int>(b.FMyMoziRetu.size()))
        return false;
    out = MeasureText(b, str, b.FMyMoziRetu[static_cast<size_t>(no)], vertical);
    // A cross of 35 gives a Mozid of 3.5. This happens on each successful measurement, so the
    // appenders that only want a length change Mozid too.
    b.Mozid = 0.1 * out.cross;
    return true;
}

Rdata PendingRecord(const TcadBox& b)
{
    Rdata m;
    m.ztyp = DrMozi;
    m.mx1 = b.SunPo.M_HD.x1;
    m.my1 = b.SunPo.M_HD.y1;
    m.mx2 = b.SunPo.M_HD.x2;
    m.my2 = b.SunPo.M_HD.y2;
    m.no = b.FMozi_No;
    // col carries the same style number as no. The string index s is left to StoreText.
    m.col = b.FMozi_No;
    m.kakudo = PendingAngle(b);
    m.glp = b.FWriteGrupe_No;
    m.lay = b.FWriteReiya_No;
    m.y_t = b.SunPo.y_t;
    return m;
}

Rdata UnmarkedCopy(const Rdata& Src)
{
    Rdata m = Src;
    m.flg = 0;
    m.Pflg = 0;
    m.mflg1 = 0;
    return m;
}

} // namespace

void StoreText(Tdrawinp& Draw, Rdata rec, const QString& str, bool newJournal, bool drawList)
{
    // Comes before the append, so this throw needs no undoing: 15 passes, 16 raises.
    if (rec.glp > 15 || rec.lay > 15)
        throw RangeError("layer group or layer out of range");
    Draw.FStrList.append(str);
    // The record needs its string's index, hence the string goes in first: with four strings
    // stored, the new one gets index 4.
    rec.s = static_cast<int32_t>(Draw.FStrList.size() - 1);
    try {
        if (newJournal)
            Draw.BeginOperation();
        if (drawList)
            Draw.data_add(rec);
        else
            Draw.cdata_add(rec, 0);
    } catch (...) {
        // Still the string appended above, provided the failed call added none of its own. The
        // rethrow lets the caller see the original error.
        Draw.FStrList.removeLast();
        throw;
    }
}

void MoziWaku_Touroku(TcadBox& b, Tdrawinp& Draw)
{
    MoziWaku_Touroku2(b, Draw, true);
}

void MoziWaku_Touroku2(TcadBox& b, Tdrawinp& Draw, bool NewJournal)
{
    if (b.SunPo.MoziRetu.isEmpty())
        return;
    StoreText(Draw, PendingRecord(b), b.SunPo.MoziRetu, NewJournal, true);
}

void MoziData_Add2(TcadBox&, const Rdata& Src, const QString& S, Tdrawinp& Draw,
                   bool NewJournal)
{
    if (S.isEmpty())
        return;
    StoreText(Draw, UnmarkedCopy(Src), S, NewJournal, true);
}

void MoziData_Add3(TcadBox& b, const Rdata& Src, const QString& S, bool NewJournal,
                   EmptyString empty)
{
    if (S.isEmpty() && empty == EmptyString::Skipped)
        return;
    Tdrawinp& Draw = *b.MyDraw1;
    StoreText(Draw, UnmarkedCopy(Src), S, NewJournal, true);
    // Taken after the store, when the new record is the last one. The end point is recomputed
    // before the band is marked, because the band runs to that end point.
    const int32_t index = Draw.Fdata.Count() - 1;
    Moziokosahen_Ichi(b, index);
    RepaintTextBand(b, Draw.Fdata[static_cast<size_t>(index)], S);
}

void RepaintTextBand(TcadBox& b, const Rdata& m, const QString& S)
{
    if (m.no >= b.FMyMoziRetu.size())
        return;
    const Rmoziretu2& st = b.FMyMoziRetu[m.no];
    const bool vertical = m.y_t == YtVertical;
    double h = vertical ? st.Haba : st.takasa;
    TMoziViewobj& view = canvas::MoziView(b);
    // The view keeps only its latest result, so the size is read right after the check. A size of
    // 0 means the suffix gave none in this direction, and the style's stays.
    if (view.wh_check(S, st)) {
        const double across = vertical ? view.FMoziw : view.FMozih;
        if (across > 0)
            h = across;
    }
    // Sizes are in tenths of a millimetre: 30 becomes a band height of 3.
    b.MoziHani_Saisakuga(m.mx1, m.my1, m.mx2, m.my2, h * 0.1, m.y_t, canvas::TextSlantOf(b, m));
}

void MoziData_Add4(TcadBox& b, const Rdata& Src, const QString& S,
                   std::optional<Tpointdbl> start, EmptyString empty)
{
    if (S.isEmpty() && empty == EmptyString::Skipped)
        return;
    Rdata m = Src;
    if (start) {
        m.mx1 = start->x;
        m.my1 = start->y;
    }
    TextMeasure tm;
    // The measurement must run first, as it fills `tm` for the second test. The end is laid off
    // from mx1, my1, which already hold `start` if one was given.
    if (AppenderLength(b, S, m.no, m.y_t == YtVertical, tm) && CharCount(tm.measured) > 0)
        PolarPoint(m.mx2, m.my2, m.kakudo, tm.length, m.mx1, m.my1);
    StoreText(*b.MyDraw1, m, S, false, false);
}

void MoziSyuten_Keisan(TcadBox& b)
{
    TextMeasure tm;
    if (!AppenderLength(b, b.SunPo.MoziRetu, b.FMozi_No, b.SunPo.y_t == YtVertical, tm))
        return;
    TpointDblDbl& hd = b.SunPo.M_HD;
    // Uses the same angle that PendingRecord stores. MoziWaku_Touroku copies x2, y2 as they stand,
    // so a changed string needs this call before it is stored.
    PolarPoint(hd.x2, hd.y2, PendingAngle(b), tm.length, hd.x1, hd.y1);
}

void MoziSyuten_Keisan2(TcadBox& b, const QString& S, double X1, double Y1, double& X2,
                        double& Y2)
{
    TextMeasure tm;
    if (!AppenderLength(b, S, b.FMozi_No, b.SunPo.y_t == YtVertical, tm))
        return;
    // Read before PolarPoint overwrites X2, Y2. From (0, 0) towards an old end (0, 5), a length of
    // 12 gives (0, 12).
    const double a = AngleNormalize(VectorAngleDeg(X1, Y1, X2, Y2));
    PolarPoint(X2, Y2, a, tm.length, X1, Y1);
}
