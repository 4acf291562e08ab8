// The end points of stored texts follow their strings and styles: after a
// scale change moved the base points, or the styles changed, every text
// gets its end point again by the rule of a new text.

#include "canvas/tcadbox.h"
#include "canvas/text/text_preprocessor.h"
#include "canvas/text_extent.h"
#include "kernel/geometry/points.h"

#include <cmath>

TextMeasure MeasureText(TcadBox& b, const QString& str, const Rmoziretu2& st, bool vertical)
{
    double w = st.Haba, h = st.takasa, p = st.Pitch;
    QString measured = str;
    TMoziViewobj& view = canvas::MoziView(b);
    if (view.wh_check(str, st)) {
        measured = view.FHenMozi;
        if (view.FMoziw > 0)
            w = std::trunc(view.FMoziw);
        if (view.FMozih > 0)
            h = std::trunc(view.FMozih);
        if (view.FMoziAki > 0)
            p = std::trunc(view.FMoziAki);
    }
    const double advance = vertical ? h : w;
    return TextMeasure{TextExtentLength(measured, advance, p), vertical ? w : h};
}

namespace {

// The texts of `list` whose strings are in `strings`; a text with a style or
// a string index outside the tables keeps its end point.
void RecomputeEnds(TcadBox& b, FigureList& list, const QStringList& strings)
{
    for (int32_t i = 0; i < list.Count(); ++i) {
        Rdata& m = list[static_cast<size_t>(i)];
        if (m.ztyp != DrMozi || m.no >= b.FMyMoziRetu.size() || m.s < 0 ||
            m.s >= strings.size())
            continue;
        const TextMeasure tm =
            MeasureText(b, strings[m.s], b.FMyMoziRetu[m.no], m.y_t == YtVertical);
        PolarPoint(m.mx2, m.my2, m.kakudo, tm.length, m.mx1, m.my1);
    }
    // The base lines moved: the index of where the figures lie reads them
    // again.
    list.touchedAll();
}

} // namespace

void TcadBox::Moziokosahen()
{
    RecomputeEnds(*this, MyDraw1->Fdata, MyDraw1->FStrList);
}

void TcadBox::Moziokosahen_copydata()
{
    RecomputeEnds(*this, MyDraw1->FCopydata, MyDraw1->FDDStrList);
}
