/*
 * Finds the text a click means by testing the point against a band along each base line, its
 * height taken from the style or from the text's own suffix. TextUnderPoint walks the draw list
 * with that test, while Moziyomu_Hit hands it to the general figure picker and keeps the hit
 * text's attributes as the current ones. Measuring a band runs the shared preprocessor, so earlier
 * results in it do not survive a pick.
 */
#include "commands/text/text_pick_band.h"

#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/text/text_preprocessor.h"
#include "snap/aperture_pick.h"

#include <cmath>

namespace {

// The figure of a draw-list entry when it is a text the commands may touch.
const Rdata* EditableTextAt(const TcadBox& b, int32_t i)
{
    const Tdrawinp& store = *b.MyDraw1;
    if (i < 0 || i >= store.Fdata.Count())
        return nullptr;
    const Rdata& t = store.Fdata[static_cast<size_t>(i)];
    // The style number is checked here because TextBandHeight indexes the style table with it
    // unchecked.
    if (t.ztyp != DrMozi || t.glp > 15 || t.lay > 15 || !store.editable(t.glp, t.lay) ||
        t.no >= b.FMyMoziRetu.size())
        return nullptr;
    return &t;
}

bool OnBand(TcadBox& b, const Rdata& t, double h, double X, double Y)
{
    return b.MoziWaku_Hit(t.mx1, t.my1, t.mx2, t.my2, h, X, Y, t.y_t);
}

} // namespace

double TextBandHeight(TcadBox& b, const Rdata& t, TextBand band)
{
    const Rmoziretu2& st = b.FMyMoziRetu[t.no];
    const bool vertical = t.y_t == YtVertical;
    if (band == TextBand::Style)
        return st.takasa * 0.1;
    const Tdrawinp& store = *b.MyDraw1;
    const QString s = t.s >= 0 && t.s < store.FStrList.size() ? store.FStrList[t.s] : QString();
    TMoziViewobj& view = canvas::MoziView(b);
    if (view.wh_check(s, st)) {
        const double across = vertical ? view.FMoziw : view.FMozih;
        // A size of 35.7 gives 3.57 mm exact and otherwise 3.5 mm. One that truncates to 0 falls
        // through to the style's size.
        const double v = band == TextBand::CharacterExact ? across : std::trunc(across);
        if (v > 0)
            return v * 0.1;
    }
    return (vertical ? st.Haba : st.takasa) * 0.1;
}

int32_t TextUnderPoint(TcadBox& b, double X, double Y, TextBand band, bool first)
{
    const Tdrawinp& store = *b.MyDraw1;
    if (store.Fdata.Count() == 0)
        return -1;
    int32_t found = -1;
    double best = 0;
    for (const Rsakuga& e : store.FSakugaData) {
        const Rdata* t = EditableTextAt(b, e.DataBan);
        if (!t || !OnBand(b, *t, TextBandHeight(b, *t, band), X, Y))
            continue;
        if (first)
            return e.DataBan;
        const double len = std::hypot(t->mx1 - t->mx2, t->my1 - t->my2);
        // The shortest base line wins, so a short text lying on a long one can still be picked; on
        // a tie the earlier entry stays.
        if (found < 0 || len < best) {
            found = e.DataBan;
            best = len;
        }
    }
    return found;
}

bool Moziyomu_Hit(TcadBox& b, double X, double Y)
{
    const Tdrawinp& store = *b.MyDraw1;
    snap::PickRules rules;
    rules.texts = snap::PickTexts::OwnTest;
    rules.admit = [&b, X, Y](const Rdata& t) {
        return t.no < b.FMyMoziRetu.size() &&
               OnBand(b, t, TextBandHeight(b, t, TextBand::Style), X, Y);
    };
    const auto hit = snap::PickFigure(store, X, Y, 4 / b.Fbairitu, rules);
    if (!hit)
        return false;
    // Changed in a copy, so the picked text keeps its own colour, line type and mark in the
    // drawing.
    Rdata r = store.Fdata[static_cast<size_t>(hit->index)];
    r.col = b.FPencol;
    r.typ = b.FPentyp;
    r.flg = 0;
    b.SunPo.ZokuSeiData = r;
    b.FMozi_No = r.no;
    return true;
}

void DrawTextOver(TcadBox& b, const Rdata& t, int option, bool gdiOnly)
{
    platform::TPen& pen = b.FCanvas.Pen;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    if (b.FDi2D_han && !gdiOnly) {
        pen.Mode = platform::pmCopy;
        b.Direct2DPass([&](platform::Direct2DCanvas& d2) {
            b.MoziZukei2d(t.mx1, t.my1, t.mx2, t.my2, t.kakudo, t.no, t.s, t.y_t, option, d2,
                          canvas::TextSlantOf(b, t));
        });
    } else {
        // Drawn in whatever pen mode the caller has set, which is put back to copy afterwards; the
        // Direct2D branch sets copy before drawing.
        b.Mozi(t.mx1, t.my1, t.mx2, t.my2, t.kakudo, t.no, t.s, t.y_t, option, b.FCanvas,
               canvas::TextSlantOf(b, t));
        pen.Mode = platform::pmCopy;
    }
}
