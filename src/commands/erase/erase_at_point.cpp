#include "commands/erase/erase_at_point.h"

#include "canvas/slots/text_slots.h"
#include "canvas/tcadbox.h"
#include "snap/aperture_pick.h"

#include <vector>

namespace {

void SetEraserPen(TcadBox& box, platform::TPen& pen, int width)
{
    pen.Style = platform::psSolid;
    pen.Color = box.Color;
    pen.Width = width;
}

// Deletes figure `index` as an operation of its own.
void DeleteAlone(TcadBox& box, int32_t index)
{
    Tdrawinp& store = *box.MyDraw1;
    store.BeginOperation();
    store.data_del(index);
}

void TakeRingOff(TcadBox& box)
{
    box.Ring_Draw();
    box.Ring_Switch = true;
}

void RebuildDrawList(TcadBox& box)
{
    box.MyDraw1->sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu,
                                false);
}

// Paints figure `index` over and deletes it, on GDI or (d2) Direct2D.
void EraseFigure(TcadBox& box, int32_t index, platform::Direct2DCanvas* d2)
{
    const Rdata f = box.MyDraw1->Fdata[static_cast<size_t>(index)];
    switch (f.ztyp) {
    case DrTen: {
        DeleteAlone(box, index);
        // A point is not painted over: the repaint of its square removes it.
        const double s = 1.6 / box.Fbairitu;
        box.Hani_Saisakuga(f.tx1 - s, f.ty1 - s, f.tx1 + s, f.ty1 + s);
        // On GDI the ring is still shown: the repaint takes it off first.
        box.RingSakuYameSwitch = d2 == nullptr;
        return;
    }
    case DrSen:
        if (d2) {
            SetEraserPen(box, d2->Pen, 3);
            box.SenTos2d(f.x1, f.y1, f.x2, f.y2, 1, *d2);
        } else {
            TakeRingOff(box);
            box.FCanvas.Pen.Mode = platform::pmCopy;
            SetEraserPen(box, box.FCanvas.Pen, 3);
            box.SenTos(f.x1, f.y1, f.x2, f.y2, 1, box.FCanvas);
            box.FCanvas.Pen.Width = 1;
        }
        DeleteAlone(box, index);
        return;
    case Dren:
        if (d2) {
            SetEraserPen(box, d2->Pen, 6);
            box.Arcd2d(f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku, f.katamuki, 1, *d2);
        } else {
            TakeRingOff(box);
            box.FCanvas.Pen.Mode = platform::pmCopy;
            SetEraserPen(box, box.FCanvas.Pen, 6);
            // Circles too small to be seen are deleted without painting.
            box.Arcd2(f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku, f.katamuki, 1,
                      box.FCanvas);
            box.FCanvas.Pen.Width = 1;
        }
        DeleteAlone(box, index);
        return;
    default:
        return;
    }
}

} // namespace

bool Zukei_Sakuzyo(TcadBox& box, bool texts, double X, double Y)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty())
        return false;
    if (texts && box.services.text().Mozi_Sakuzyo(box, X, Y))
        return true;

    // Every line, circle and point the view draws on an editable layer loses
    // its mark, whether or not one is erased.
    const int32_t count = store.Fdata.Count();
    for (const Rsakuga& entry : store.FSakugaData) {
        const int32_t i = entry.DataBan;
        if (i < 0 || i >= count)
            continue;
        Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if ((f.ztyp == DrSen || f.ztyp == Dren || f.ztyp == DrTen) && f.glp <= 15 &&
            f.lay <= 15 && store.editable(f.glp, f.lay))
            f.flg = FlgNone;
    }
    // The reach is 0.8 of the other picks'; the list is walked from its end,
    // so of two figures as near the later one drawn goes.
    snap::PickRules rules;
    rules.lines = true;
    rules.circles = true;
    rules.points = true;
    rules.admit = [&box](const Rdata& f) { return box.SyoukyoCol_Check(f.col, f.typ); };
    rules.lastFirst = true;
    const auto hit = snap::PickFigure(store, X, Y, 0.8 * 4 / box.Fbairitu, rules);
    if (!hit)
        return false;
    const int32_t index = hit->index;

    if (box.FDi2D_han) {
        box.FCanvas.Pen.Mode = platform::pmCopy;
        TakeRingOff(box);
        if (!box.Direct2DPass([&](platform::Direct2DCanvas& d2) { EraseFigure(box, index, &d2); }))
            return false;
    } else {
        EraseFigure(box, index, nullptr);
    }
    RebuildDrawList(box);
    box.dai_kaisu = 0;
    box.sai_kaisu = 0;
    return true;
}

namespace {

// Paints the line `f` over in the background colour, six pixels wide, on
// GDI or (d2) Direct2D.
void PaintLineOver(TcadBox& box, const Rdata& f, platform::Direct2DCanvas* d2)
{
    if (d2) {
        SetEraserPen(box, d2->Pen, 6);
        box.SenTos2d(f.x1, f.y1, f.x2, f.y2, 1, *d2);
    } else {
        box.FCanvas.Pen.Mode = platform::pmCopy;
        SetEraserPen(box, box.FCanvas.Pen, 6);
        box.SenTos(f.x1, f.y1, f.x2, f.y2, 1, box.FCanvas);
        box.FCanvas.Pen.Width = 1;
    }
}

} // namespace

void Sen_Kesi2(TcadBox& box, int32_t Index)
{
    Tdrawinp& store = *box.MyDraw1;
    // An index at or past the end names no figure: nothing to erase.
    if (Index < 0 || Index >= store.Fdata.Count())
        return;
    const Rdata f = store.Fdata[static_cast<size_t>(Index)];
    const auto erase = [&](platform::Direct2DCanvas* d2) {
        TakeRingOff(box);
        PaintLineOver(box, f, d2);
        DeleteAlone(box, Index);
    };
    if (box.FDi2D_han) {
        box.FCanvas.Pen.Mode = platform::pmCopy;
        if (!box.Direct2DPass([&](platform::Direct2DCanvas& d2) { erase(&d2); }))
            return;
    } else {
        erase(nullptr);
    }
    RebuildDrawList(box);
}

FigureMoves Sen_Kesi2(TcadBox& box, std::span<const int32_t> indices)
{
    Tdrawinp& store = *box.MyDraw1;
    std::vector<int32_t> lines;
    for (int32_t i : indices)
        if (i >= 0 && i < store.Fdata.Count())
            lines.push_back(i);
    if (lines.empty())
        return {};
    const auto paint = [&](platform::Direct2DCanvas* d2) {
        TakeRingOff(box);
        for (int32_t i : lines)
            PaintLineOver(box, store.Fdata[static_cast<size_t>(i)], d2);
    };
    box.FCanvas.Pen.Mode = platform::pmCopy;
    // The lines go whatever the back end can draw: where the second one is
    // missing they are painted over on the first.
    if (!box.FDi2D_han || !box.Direct2DPass([&](platform::Direct2DCanvas& d2) { paint(&d2); }))
        paint(nullptr);
    store.BeginOperation();
    const FigureMoves moves = store.data_sakuzyo(lines);
    RebuildDrawList(box);
    return moves;
}
