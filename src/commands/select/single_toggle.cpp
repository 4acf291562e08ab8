#include "commands/select/previous_range.h"
#include "commands/select/range_cancel.h"

#include "canvas/selection/range_marking.h"
#include "canvas/tcadbox.h"
#include "commands/text/text_pick_band.h"
#include "snap/aperture_pick.h"

namespace {

void Toggle(TcadBox& box, size_t index)
{
    Tdrawinp& store = *box.MyDraw1;
    Rdata& f = store.Fdata[index];
    const bool select = f.flg != FlgMarked;
    f.flg = select ? FlgMarked : FlgNone;
    // A single figure is drawn whatever its size: the user has just pointed
    // at it.
    range_select::OnDrawingBackEnd(box, [&](platform::GdiCanvas* gdi,
                                            platform::Direct2DCanvas* d2) {
        Zukei_MarkRedraw(box, store.Fdata, index, select, false, gdi, d2);
    });
}

} // namespace

bool HaniSentaku_Hit(TcadBox& box, int32_t& Index, bool texts, double X, double Y)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty())
        return false;
    box.FHaniAka_Cyu = true;

    // A text whose frame holds the point comes before every other figure:
    // the shortest base line wins, the first of equal ones. The frame is as
    // high as one character, a size suffix taken as written.
    const int32_t text = texts ? TextUnderPoint(box, X, Y, TextBand::CharacterExact, false) : -1;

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
    Toggle(box, static_cast<size_t>(hit));
    box.Hani_kiokuAru = true;
    return true;
}
