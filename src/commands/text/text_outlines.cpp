/*
 * Turns texts into line records: the canvas supplies the glyph path, the path is flattened, and
 * each piece with a length goes into the copy data. For selected texts OutlineFontOf works out the
 * cell and fills the shared preprocessor, whose runs OutlineText must read before the next text
 * replaces them; the lines enter the drawing after their texts are deleted. StringOutlines handles
 * a typed string and leaves its lines in the copy data. Both conversions borrow the canvas font
 * and put it back at the end.
 */
#include "commands/text/text_outlines.h"

#include "commands/text/batch_attribute_change.h"

#include "canvas/canvas_services.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/text/text_preprocessor.h"
#include "kernel/text/jtext_utils.h"
#include "kernel/text/tpath.h"
#include "platform/font_faces.h"

#include <cmath>

namespace {

Rdata OutlineLine(double x1, double y1, double x2, double y2, uint8_t typ, uint8_t col,
                  uint8_t glp, uint8_t lay)
{
    Rdata f{};
    f.ztyp = DrSen;
    f.x1 = x1, f.y1 = y1, f.x2 = x2, f.y2 = y2;
    f.typ = typ, f.col = col, f.glp = glp, f.lay = lay;
    return f;
}

bool OutlinePieceEmpty(int32_t Xa1, int32_t Ya1, int32_t Xa2, int32_t Ya2)
{
    // Widened to double before subtracting, so distant points cannot overflow. As the coordinates
    // are whole pixels, only coinciding ends pass the test.
    const double dx = double(Xa1) - Xa2, dy = double(Ya1) - Ya2;
    return std::sqrt(dx * dx + dy * dy) < 1e-5;
}

void OutlineJournal(TcadBox& b, bool _Han)
{
    if (_Han)
        b.MyDraw1->BeginOperation();
}

// One display run outlined with the canvas's current font, anchored at the
// run's world point (mx, my); every piece in the current pen and type, in
// the text's group and layer.
void Autoline_Run(TcadBox& b, const QString& text, const Rdata& rec, double mx, double my,
                  double seido)
{
    // The path is taken at the origin and stays in pixels; Mozi_SenAdd2 scales it and shifts it to
    // (mx, my).
    TPath path;
    path.LoadFromCanvas(FlattenPath(b.FCanvas.TextOutPath(0, 0, text)));
    int added = 0;
    int first = 0;
    bool han = true;
    for (int k = 0; k < path.GetCount(); ++k) {
        const TPointInfo p = path.GetPoint(k);
        if (p.Figure == ptLineTo && k > 0) {
            const TPoint q = path.GetPoint(k - 1).Point;
            han = added == 0;
            Mozi_SenAdd2(b, q.X, q.Y, p.Point.X, p.Point.Y, han, mx, my, rec.mx2, rec.my2, seido,
                         b.FPentyp, b.FPencol, rec.glp, rec.lay);
            ++added;
        }
        // The closing side is only a flag on the figure's last point, so it is added here. Points
        // 0, 1, 2 with the flag on 2 give 0-1, 1-2 and 0-2, and the next figure starts at 3.
        if (p.CloseFigure) {
            const TPoint f = path.GetPoint(first).Point;
            Mozi_SenAdd2(b, f.X, f.Y, p.Point.X, p.Point.Y, han, mx, my, rec.mx2, rec.my2, seido,
                         b.FPentyp, b.FPencol, rec.glp, rec.lay);
            first = k + 1;
        } else if (p.Figure == ptMoveTo) {
            first = k;
        }
    }
}

// The runs of one text, each at its size: raised, lowered and enclosed runs
// smaller, the rest at full size. A vertical text writes full-width
// characters upright and lays the others along the column, as the text
// drawers do.
void OutlineText(TcadBox& b, const Rdata& rec, const OutlineFont& of,
                 const TMoziViewobj& view, double seido)
{
    const bool vertical = rec.y_t == YtVertical;
    const double d = of.h / seido; // the text height in millimetres
    for (const RMoziview_data& run : view.FMoziv) {
        if (run.MoziMei.isEmpty())
            continue;
        double factor = 1;
        if (run.MoziType == MoziRunSuper || run.MoziType == MoziRunSub)
            factor = 0.55;
        else if (run.MoziType == MoziRunEnclosed)
            factor = 0.75;
        int h = of.h, w = of.w;
        if (factor != 1) {
            // At angle 0 a reduced run keeps its full cell width and its height is cut off; at
            // other angles both are scaled and rounded. A height of 96 at 0.55 gives 52 in the
            // first case and 53 in the second.
            if (std::fabs(rec.kakudo) < 0.001) {
                h = static_cast<int>(std::trunc(of.h * factor));
            } else {
                h = static_cast<int>(std::nearbyint(of.h * factor));
                w = static_cast<int>(std::nearbyint(of.w * factor));
            }
        }
        double x = run.mx, y = run.my, angle = rec.kakudo;
        // The layout gets the already reduced h and w but the full text height d, and returns a
        // place, angle and width of its own for the run.
        if (vertical) {
            const canvas::VerticalRunPlace v =
                canvas::VerticalRunLayout(b, run.MoziMei, rec.kakudo, d, x, y, h, w);
            x = v.x, y = v.y, angle = v.angle, w = v.width;
        }
        platform::TFont& f = b.FCanvas.Font;
        f.Name = of.face;
        // Negative, as in GDI, to ask for the character height and not the cell height. Every
        // attribute is set, since the canvas font still holds the values of the previous run or
        // drawing.
        f.Height = -h;
        f.Width = w;
        f.Escapement = static_cast<int>(std::trunc(angle * 10));
        f.Weight = of.weight;
        f.Italic = of.italic;
        f.Underline = false;
        f.StrikeOut = false;
        Autoline_Run(b, run.MoziMei, rec, x, y, seido);
    }
}

} // namespace

OutlineFont OutlineFontOf(TcadBox& b, const Rdata& rec, const QString& stored, double seido)
{
    OutlineFont of;
    // Leaves a cell of size 0 and the preprocessor's runs as they were, so the caller has to rule
    // out such a style number first, as Autoline_keiasn does.
    if (rec.no >= b.FMyMoziRetu.size())
        return of;
    // A copy, since a suffix changes the sizes for this text alone and the style table must stay
    // as it is.
    Rmoziretu2 st = b.FMyMoziRetu[rec.no];
    TMoziViewobj& view = canvas::MoziView(b);
    QString s = stored;
    of.weight = st.Futosa;
    of.italic = st.itaric != 0;
    of.face = st.fontname;
    if (view.wh_check(s, st)) {
        s = view.FHenMozi;
        st.Haba = static_cast<uint16_t>(std::trunc(view.FMoziw));
        st.takasa = static_cast<uint16_t>(std::trunc(view.FMozih));
        st.Pitch = static_cast<int16_t>(std::trunc(view.FMoziAki));
        // The suffix gives the weight in hundreds, 7 meaning 700; a 0 here or for italic keeps the
        // style's value.
        if (view.FMfutosa != 0)
            of.weight = 100 * view.FMfutosa;
        if (view.FMitalic != 0)
            of.italic = true;
        // A font number outside the table keeps the style's face.
        if (view.FMfont >= 1 && view.FMfont <= 5)
            of.face = b.kobetuFont.fontname[view.FMfont];
    }
    const bool vertical = rec.y_t == YtVertical;
    // In a vertical text width and height change roles: the font height comes from the style's
    // width. Sizes are tenths of a millimetre, and the font width is half the character's, so a 40
    // by 40 style at 32 pixels per millimetre gives h = 128 and w = 64.
    const double across = vertical ? st.Haba : st.takasa;
    const double along = vertical ? st.takasa : st.Haba;
    of.h = static_cast<int>(std::trunc(across * 0.1 * seido));
    of.w = static_cast<int>(std::trunc(along * 0.1 * 0.5 * seido));
    of.escapement = static_cast<int>(std::trunc(rec.kakudo * 10));
    // The runs of the display preprocessor are read right after this.
    view.inp(rec.mx1, rec.my1, s, rec.kakudo, st, rec.y_t);
    // Computed afresh from the style's size, not from of.w, so the width is truncated once. A
    // factor of 1 or more leaves it alone.
    if (view.FMozi_bairitu < 1)
        of.w = static_cast<int>(std::trunc(along * seido * 0.1 * 0.5 * view.FMozi_bairitu));
    return of;
}

void Mozi_SenAdd(TcadBox& b, int32_t Xa1, int32_t Ya1, int32_t Xa2, int32_t Ya2, bool _Han,
                 uint8_t, double _x1, double _y1, double _seido)
{
    if (OutlinePieceEmpty(Xa1, Ya1, Xa2, Ya2))
        return;
    const double a = 1 / _seido;
    // Path y grows downwards and the anchor y is negated too: pixel 64 at 32 per millimetre with
    // _y1 = 5 lands at -7.
    const Rdata f = OutlineLine(Xa1 * a + _x1, -Ya1 * a - _y1, Xa2 * a + _x1, -Ya2 * a - _y1,
                                b.FPentyp, b.FPencol, b.FWriteGrupe_No, b.FWriteReiya_No);
    OutlineJournal(b, _Han);
    b.MyDraw1->Copydata_add(f, 200);
}

void Mozi_SenAdd2(TcadBox& b, int32_t Xa1, int32_t Ya1, int32_t Xa2, int32_t Ya2, bool _Han,
                  double _x1, double _y1, double, double, double _seido, uint8_t _typ,
                  uint8_t _col, uint8_t _glp, uint8_t _lay)
{
    if (OutlinePieceEmpty(Xa1, Ya1, Xa2, Ya2))
        return;
    const double a = 1 / _seido;
    // Here the anchor is a drawing point with y upwards, so pixel 64 at 32 per millimetre with _y1
    // = 5 lands at 3.
    const Rdata f = OutlineLine(Xa1 * a + _x1, _y1 - Ya1 * a, Xa2 * a + _x1, _y1 - Ya2 * a, _typ,
                                _col, _glp, _lay);
    OutlineJournal(b, _Han);
    b.MyDraw1->Copydata_add(f, 200);
}

void Autoline_keiasn(TcadBox& b)
{
    Tdrawinp& store = *b.MyDraw1;
    if (store.Fdata.empty())
        return;
    const double seido = OutlinePixelsPerMm;
    // Nothing stale from an earlier copy is added with the outlines.
    store.CopyData_cls();
    const platform::TFont canvasFont = b.FCanvas.Font;
    TMoziViewobj& view = canvas::MoziView(b);
    // Indices are only collected during the loop; deleting there would shift the records still to
    // be visited.
    std::vector<int32_t> converted;
    for (int32_t i = std::max(store.Fhihyo_count, 0); i < store.Fdata.Count(); ++i) {
        const Rdata rec = store.Fdata[static_cast<size_t>(i)];
        if (rec.ztyp != DrMozi || rec.flg != FlgMarked || rec.glp > 15 || rec.lay > 15 ||
            store.FRead_Check[rec.glp][rec.lay] != LayerEditable)
            continue;
        // Both indices are used unchecked further on, so a record with a bad style or string
        // number is left as a text.
        if (rec.no >= b.FMyMoziRetu.size() || rec.s < 0 || rec.s >= store.FStrList.size())
            continue;
        const OutlineFont of = OutlineFontOf(b, rec, store.FStrList[rec.s], seido);
        OutlineText(b, rec, of, view, seido);
        converted.push_back(i);
    }
    b.FCanvas.Font = canvasFont;

    // The pieces started journals of their own while filling the copy data. This start comes after
    // them, so that deleting the texts and adding the lines form one step.
    store.BeginOperation();
    b.Ring_Draw();
    b.Ring_Switch = true;
    {
        // Only the converted texts go: other selected figures stay as they are.
        store.data_sakuzyo(converted);
        b.services.redraw().Drawit(b, false, false);
    }
    store.Copy_Mainadd(0, 0, 0, 0, 0, 0, 0, 1, 1, 0, b.FWriteGrupe_No, b.FWriteReiya_No, false,
                       FlgWasMarked, true, false);
    if (store.OperationPending())
        store.DropPendingOperation();
    // Emptied again so that a later copy does not bring the outlines along.
    store.CopyData_cls();
    RedrawAfterBatch(b);
}

void StringOutlines(TcadBox& b, const QString& text, const StringOutlineStyle& style)
{
    const double seido = style.seido > 0 ? style.seido : 30;
    const platform::TFont canvasFont = b.FCanvas.Font;
    platform::TFont& f = b.FCanvas.Font;
    f.Name = platform::FontFamilyForFace(style.face);
    f.Height = -static_cast<int>(std::trunc(style.MTakasa * 0.1 * seido));
    f.Width = static_cast<int>(std::trunc(style.MHaba * 0.05 * seido));
    f.Escapement = 0;
    f.Weight = style.bold ? 900 : 100;
    f.Italic = style.italic;
    f.Underline = false;
    f.StrikeOut = false;
    // Millimetres per character: the default 40 high with a gap of 5 gives 4.5.
    const double down = (style.MTakasa + style.MAki) * 0.1;
    double X = 0;
    int index = 0;
    // u counts UTF-16 units and index counts characters, so a surrogate pair moves a vertical
    // string down by one step, not two.
    for (qsizetype u = 0; u < text.size(); ++index) {
        const qsizetype len =
            text[u].isHighSurrogate() && u + 1 < text.size() && text[u + 1].isLowSurrogate() ? 2
                                                                                            : 1;
        const QString ch = text.mid(u, len);
        u += len;
        const double Y = style.vertical ? index * down : 0;
        TPath path;
        path.LoadFromCanvas(FlattenPath(b.FCanvas.TextOutPath(0, 0, ch)));
        int s = 0;
        int c = 0;
        for (int i = 0; i < path.GetCount(); ++i) {
            const TPointInfo p = path.GetPoint(i);
            if (p.Figure == ptLineTo && i > 0) {
                const TPoint q = path.GetPoint(i - 1).Point;
                Mozi_SenAdd(b, q.X, q.Y, p.Point.X, p.Point.Y, c == 0, 0, X, Y, seido);
                ++c;
            }
            // Adds the side the path leaves implied, from the figure's last point back to its
            // first.
            if (p.CloseFigure) {
                const TPoint first = path.GetPoint(s).Point;
                Mozi_SenAdd(b, p.Point.X, p.Point.Y, first.X, first.Y, c == 0, 0, X, Y, seido);
                ++c;
                s = i + 1;
            }
        }
        // With the default sizes a wide character advances 4.5 mm and a narrow one 2.5 mm.
        if (!style.vertical)
            X += (IsWideFirstChar(ch) ? style.MAki + style.MHaba : style.MAki + style.MHaba / 2) *
                 0.1;
    }
    b.FCanvas.Font = canvasFont;
}
