#include "commands/select/previous_range.h"
#include "commands/select/range_cancel.h"

#include "canvas/selection/range_marking.h"
#include "canvas/tcadbox.h"
#include "canvas/text_extent.h"
#include "kernel/geometry/points.h"
#include "snap/figure_picker.h"
#include "snap/snap_candidates.h"
#include "snap/snap_point.h"

namespace {

// Whether the frame of text `t` (its base line and its height) holds the
// point. A text whose style is not in the table has no frame.
bool TextHit(TcadBox& box, const Rdata& t, double X, double Y)
{
    if (t.no >= box.FMyMoziRetu.size())
        return false;
    const QStringList& strings = box.MyDraw1->FStrList;
    const QString str = t.s >= 0 && t.s < strings.size() ? strings[t.s] : QString();
    const double h =
        MeasureText(box, str, box.FMyMoziRetu[t.no], t.y_t == 32).cross * 0.1;
    return box.MoziWaku_Hit(t.mx1, t.my1, t.mx2, t.my2, h, X, Y, t.y_t);
}

// Whether a line, circle or point is offered to the picker: it passes the
// colour and line-type filter and lies within a of (X, Y).
bool PickCandidate(const TcadBox& box, const Rdata& f, double X, double Y, double a)
{
    // A point is filtered by its colour alone.
    return FigureNearSquare(f, X, Y, a) &&
           box.SyoukyoCol_Check(f.col, f.ztyp == DrTen ? 100 : f.typ);
}

void Toggle(TcadBox& box, Rdata& f)
{
    const bool select = f.flg != FlgMarked;
    f.flg = select ? FlgMarked : FlgNone;
    // A single figure is drawn whatever its size: the user has just pointed
    // at it.
    range_select::OnDrawingBackEnd(box, [&](platform::GdiCanvas* gdi,
                                            platform::Direct2DCanvas* d2) {
        Zukei_MarkRedraw(box, f, select, false, gdi, d2);
    });
}

} // namespace

bool HaniSentaku_Hit(TcadBox& box, int32_t& Index, bool texts, double X, double Y)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty())
        return false;
    box.FHaniAka_Cyu = true;
    const double a = 4 / box.Fbairitu;
    THitSen picker(X, Y, a);

    const int32_t count = store.Fdata.Count();
    int32_t text = -1;
    double textLength = 0;
    // Without texts only the figures near the square can be offered; a
    // text's frame takes the height of its measured string, which the index
    // does not know, so with texts every drawn figure is looked at.
    const TRsakuga near = texts ? TRsakuga{} : snap::NearSquareEntries(store, X, Y, a);
    for (const Rsakuga entry : texts ? store.FSakugaData.entries() : near) {
        const int32_t i = entry.DataBan;
        if (i < 0 || i >= count)
            continue;
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (f.glp > 15 || f.lay > 15 || !store.editable(f.glp, f.lay))
            continue;
        if (f.ztyp == DrMozi) {
            if (!texts || !TextHit(box, f, X, Y))
                continue;
            // The shortest base line wins; the first of equal ones.
            const double length = PointDistance(f.mx1, f.my1, f.mx2, f.my2);
            if (text < 0 || length < textLength) {
                text = i;
                textLength = length;
            }
        } else if (PickCandidate(box, f, X, Y, a)) {
            picker.Add(f, i);
        }
    }

    int32_t hit = text;
    if (hit < 0) {
        picker.Senkeisancalc();
        if (picker.Hitaru() && picker.HitpointKeka() >= 0 && picker.HitpointKeka() < count)
            hit = picker.HitpointKeka();
    }
    if (hit < 0) {
        Index = -1;
        box.Hani_kiokuAru = false;
        return false;
    }
    // The index names the figure for the commands that read it; a text is
    // not one of theirs.
    Index = text < 0 ? hit : -1;
    Toggle(box, store.Fdata[static_cast<size_t>(hit)]);
    box.Hani_kiokuAru = true;
    return true;
}
