// The end points of stored texts follow their strings and styles: after a
// scale change moved the base points, or the styles changed, every text
// gets its end point again by the rule of a new text.

#include "canvas/tcadbox.h"
#include "canvas/text/text_preprocessor.h"
#include "canvas/text_extent.h"
#include "kernel/geometry/points.h"

#include <algorithm>
#include <cmath>

TextMeasure MeasureText(TcadBox& b, const QString& str, const Rmoziretu2& st, bool vertical)
{
    return MeasureText(canvas::MoziView(b), str, st, vertical);
}

TextMeasure MeasureText(TMoziViewobj& view, const QString& str, const Rmoziretu2& st, bool vertical)
{
    double w = st.Haba, h = st.takasa, p = st.Pitch;
    QString measured = str;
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
    return TextMeasure{TextExtentLength(measured, advance, p), vertical ? w : h, measured};
}

double CodeCorrectedLength(const QString& text, double L, double g, double f)
{
    QString t = text;
    // Every occurrence goes in one pass from the left, so pieces that meet
    // after a removal are not read as a new code.
    auto removeAll = [&t](QStringView code) {
        QString out;
        int c = 0;
        qsizetype from = 0;
        for (qsizetype at = t.indexOf(code); at >= 0; at = t.indexOf(code, from)) {
            out += QStringView(t).mid(from, at - from);
            from = at + code.size();
            ++c;
        }
        out += QStringView(t).mid(from);
        t = out;
        return c;
    };
    if (const int c = removeAll(u"^u"))
        L = L - 2 * c * g + f;
    if (const int c = removeAll(u"^d"))
        L = L - 2 * c * g + f;
    if (const int c = removeAll(u"^B"))
        L = L - 3 * c * g + f;
    if (const int c = removeAll(u"^b"))
        L = L - 3 * c * g + f;
    if (t.startsWith(u"^c")) {
        t.remove(0, 2);
        L += f;
    }
    if (t.size() > 3) {
        for (int d = 1; d <= 9; ++d) {
            const QString code = QStringLiteral("^") + QChar(u'0' + d);
            const qsizetype at = t.indexOf(code);
            if (at < 0)
                continue;
            if (at == t.size() - 2)
                L = L - (d + 2) * g + f;
            break;
        }
    }
    return L;
}

void MoziCode_Haba(TcadBox& b, const QString& text, double& L, int no, bool vertical)
{
    if (no < 0 || no >= static_cast<int>(b.FMyMoziRetu.size()))
        return;
    const Rmoziretu2& st = b.FMyMoziRetu[static_cast<size_t>(no)];
    double g = 0.05 * (vertical ? st.Haba : st.takasa);
    double f = 0.05 * st.Pitch;
    TMoziViewobj& view = canvas::MoziView(b);
    if (view.wh_check(text, st)) {
        const double across = vertical ? view.FMoziw : view.FMozih;
        if (across > 0)
            g = 0.05 * std::trunc(across);
        if (view.FMoziAki > 0)
            f = 0.05 * std::trunc(view.FMoziAki);
    }
    L = CodeCorrectedLength(text, L, g, f);
}

namespace {

// One text of a list: a text with a style or a string index outside the
// tables keeps its end point. True when the end point was written.
bool RecomputeEnd(TcadBox& b, Rdata& m, const QStringList& strings)
{
    if (m.ztyp != DrMozi || m.no >= b.FMyMoziRetu.size() || m.s < 0 || m.s >= strings.size())
        return false;
    const bool vertical = m.y_t == YtVertical;
    TextMeasure tm = MeasureText(b, strings[m.s], b.FMyMoziRetu[m.no], vertical);
    b.Mozid = 0.1 * tm.cross;
    MoziCode_Haba(b, tm.measured, tm.length, m.no, vertical);
    PolarPoint(m.mx2, m.my2, m.kakudo, tm.length, m.mx1, m.my1);
    return true;
}

// The texts of `list` from `first` on whose strings are in `strings`.
void RecomputeEnds(TcadBox& b, FigureList& list, const QStringList& strings, int32_t first)
{
    for (int32_t i = std::max(first, 0); i < list.Count(); ++i)
        RecomputeEnd(b, list[static_cast<size_t>(i)], strings);
    // The base lines moved: the index of where the figures lie reads them
    // again.
    list.touchedAll();
}

} // namespace

bool TextEndByStyle(TcadBox& b, Rdata& m, const QStringList& strings)
{
    return RecomputeEnd(b, m, strings);
}

void TcadBox::Moziokosahen()
{
    RecomputeEnds(*this, MyDraw1->Fdata, MyDraw1->FStrList, MyDraw1->Fhihyo_count);
}

void TcadBox::Moziokosahen_copydata()
{
    RecomputeEnds(*this, MyDraw1->FCopydata, MyDraw1->FDDStrList, 0);
}

void Moziokosahen_Ichi(TcadBox& b, int32_t Index)
{
    FigureList& list = b.MyDraw1->Fdata;
    if (Index < 0 || Index >= list.Count())
        return;
    if (RecomputeEnd(b, list[static_cast<size_t>(Index)], b.MyDraw1->FStrList))
        list.touched(static_cast<size_t>(Index));
}
