/*
 * Turns a text record into a TextFigure and runs DrawTextFigure on it through a target made for
 * that one call. The painters take the colour state as given and do not ask RedrawTextColourState
 * themselves.
 */
#include "canvas/text/redraw_text.h"

#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/text/text_target.h"

namespace canvas {

namespace {

TextFigure FigureOf(const TcadBox& box, const Rdata& rec, int ONhan)
{
    TextFigure f;
    f.X = rec.mx1;
    f.Y = rec.my1;
    f.sX = rec.mx2;
    f.sY = rec.my2;
    f.kakudo = rec.kakudo;
    f.m_no = rec.no;
    const QStringList& list = box.MyDraw1->FStrList;
    if (rec.s >= 0 && rec.s < list.size())
        f.text = list[rec.s];
    f.yokotate = rec.y_t;
    // A state of -1 would become 255 here, which selects no colour yet does not stop the drawing,
    // so the caller has to leave such records out.
    f.ONhan = uint8_t(ONhan);
    f.slant = TextSlantOf(box, rec);
    return f;
}

} // namespace

int RedrawTextColourState(const TcadBox& box, const Rdata& rec)
{
    // Keeps both indices within 0 to 15 before the table is read.
    if (rec.glp > 15 || rec.lay > 15)
        return -1;
    const uint8_t state = box.MyDraw1->FRead_Check[rec.glp][rec.lay];
    if (state == 1)
        return 1;
    if (state == 2)
        return rec.flg == FlgMarked ? 2 : 0;
    return -1;
}

void DrawitMozi(TcadBox& box, platform::GdiCanvas& canvas, const Rdata& rec, int ONhan)
{
    GdiTextTarget target(box, canvas);
    DrawTextFigure(box, TextRoutine::DrawitMozi, FigureOf(box, rec, ONhan), target);
}

void DrawitMozi2d(TcadBox& box, platform::Direct2DCanvas& canvas, const Rdata& rec, int ONhan)
{
    Direct2DTextTarget target(box, canvas);
    DrawTextFigure(box, TextRoutine::DrawitMozi2d, FigureOf(box, rec, ONhan), target);
}

} // namespace canvas
