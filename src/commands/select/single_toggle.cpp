#include "commands/select/previous_range.h"
#include "commands/select/range_cancel.h"

#include "canvas/selection/range_marking.h"
#include "canvas/tcadbox.h"
#include "canvas/text_extent.h"
#include "kernel/geometry/points.h"
#include "snap/aperture_pick.h"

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

    // A text under the point comes before every other figure: the shortest
    // base line wins, the first of equal ones.
    int32_t text = -1;
    double textLength = 0;
    if (texts) {
        const int32_t count = store.Fdata.Count();
        for (const Rsakuga entry : store.FSakugaData) {
            const int32_t i = entry.DataBan;
            if (i < 0 || i >= count)
                continue;
            const Rdata& f = store.Fdata[static_cast<size_t>(i)];
            if (f.ztyp != DrMozi || f.glp > 15 || f.lay > 15 || !store.editable(f.glp, f.lay) ||
                !TextHit(box, f, X, Y))
                continue;
            const double length = PointDistance(f.mx1, f.my1, f.mx2, f.my2);
            if (text < 0 || length < textLength) {
                text = i;
                textLength = length;
            }
        }
    }

    int32_t hit = text;
    if (hit < 0) {
        // A line, circle or point that the colour and line-type filter
        // passes; a point by its colour alone.
        snap::PickRules rules;
        rules.lines = true;
        rules.circles = true;
        rules.points = true;
        rules.admit = [&box](const Rdata& f) {
            return box.SyoukyoCol_Check(f.col, f.ztyp == DrTen ? 100 : f.typ);
        };
        if (const auto picked = snap::PickFigure(store, X, Y, 4 / box.Fbairitu, rules))
            hit = picked->index;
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
