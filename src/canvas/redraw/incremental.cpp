// The repaint of the last entries of the draw list over the picture on the
// screen (after the dimension-line command erased its reference lines, and
// after a commit): only the figures, in copy mode, in the colours of their
// layers and marks, through the canvas's public drawing routines. It is
// never interrupted. The places of figures (or of a preview's records) are
// also marked for the next paint, which draws them as a full redraw does.

#include "canvas/redraw/full_redraw.h"

#include "canvas/slots/text_slots.h"
#include "canvas/text/text_draw.h"
#include "canvas/tcadbox.h"
#include "canvas/text_appenders.h"
#include "kernel/geometry/segments.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

enum class Look { Unmarked, Marked, DisplayOnly };

template <class Canvas>
void PaintEntry(TcadBox& box, const Rdata& rec, Look look, Canvas& canvas)
{
    constexpr bool direct2d = std::is_same_v<Canvas, platform::Direct2DCanvas>;
    TColor colour = box.Pen_color[rec.col];
    if (look == Look::Marked)
        colour = box.FSentakucol;
    else if (look == Look::DisplayOnly)
        colour = box.FSentakucol3;

    switch (rec.ztyp) {
    case DrSen: {
        canvas.Pen.Color = colour;
        const uint8_t t =
            (look == Look::Marked && (rec.Pflg == 1 || rec.Pflg == 2)) ? 3 : rec.typ;
        double ox1, oy1, ox2, oy2;
        if (!SegClipRect(rec.x1, rec.y1, rec.x2, rec.y2, box.left_x, box.left_y, box.Right_x,
                         box.Right_y, ox1, oy1, ox2, oy2))
            return;
        const int X1 = box.WorldToPixelX(ox1), Y1 = box.WorldToPixelY(oy1);
        const int X2 = box.WorldToPixelX(ox2), Y2 = box.WorldToPixelY(oy2);
        if constexpr (direct2d)
            box.SenTypeDraw2d(X1, Y1, X2, Y2, t, canvas);
        else
            box.SenTypeDraw(X1, Y1, X2, Y2, t, canvas);
        return;
    }
    case Dren: {
        canvas.Pen.Color = colour;
        if constexpr (direct2d) {
            if (!(rec.r >= 1e-5))
                return;
            canvas.Pen.Style = platform::psSolid;
            box.Arcd2d(rec.ex1, rec.ey1, rec.r, rec.henpei, rec.kaisikaku, rec.syurokaku,
                       rec.katamuki, rec.typ, canvas);
        } else {
            const double w = std::fabs(double(box.WorldToPixelX(rec.ex1 - rec.r)) -
                                       double(box.WorldToPixelX(rec.ex1 + rec.r)));
            // A wide dashed curve starts from the solid pen style; the
            // narrow ones keep the style as it is. Every line type goes to
            // Arcd, wide or not (it draws nothing for types without a look).
            if (w >= 1200 && rec.typ >= 2 && rec.typ <= 9)
                canvas.Pen.Style = platform::psSolid;
            box.Arcd(rec.ex1, rec.ey1, rec.r, rec.henpei, rec.kaisikaku, rec.syurokaku,
                     rec.katamuki, rec.typ, canvas);
        }
        return;
    }
    case DrMozi: {
        const int on = look == Look::DisplayOnly ? 1 : (look == Look::Marked ? 2 : 0);
        if constexpr (direct2d)
            box.services.text().MoziZukei2d(box, rec.mx1, rec.my1, rec.mx2, rec.my2, rec.kakudo, rec.no,
                                     rec.s, rec.y_t, on, canvas, canvas::TextSlantOf(box, rec));
        else
            box.services.text().MoziZukei(box, rec.mx1, rec.my1, rec.mx2, rec.my2, rec.kakudo, rec.no,
                                   rec.s, rec.y_t, on, canvas, canvas::TextSlantOf(box, rec));
        return;
    }
    case DrTen: {
        canvas.Pen.Color = colour;
        const int code =
            look == Look::DisplayOnly ? 20 : (look == Look::Marked ? 100 : int(rec.col));
        if constexpr (direct2d)
            canvas::redraw::PointMark2d(box, canvas, rec.tx1, rec.ty1, code, true);
        else
            box.Tend(rec.tx1, rec.ty1, static_cast<uint8_t>(code), canvas);
        return;
    }
    default:
        return;
    }
}

template <class Canvas>
void PaintFrom(TcadBox& box, int64_t first, int64_t last, Canvas& canvas)
{
    const Tdrawinp& store = *box.MyDraw1;
    const int64_t count = static_cast<int64_t>(store.Fdata.size());
    for (int64_t i = first; i <= last; ++i) {
        // An entry naming no figure (the list is older than a deletion)
        // is passed over.
        const int64_t idx = store.FSakugaData[size_t(i)].DataBan;
        if (idx < 0 || idx >= count)
            continue;
        const Rdata rec = store.Fdata[size_t(idx)];
        if (rec.glp > 15 || rec.lay > 15)
            continue;
        const uint8_t state = store.FRead_Check[rec.glp][rec.lay];
        Look look;
        if (state == LayerEditable) {
            if (rec.flg == FlgNone || rec.flg == FlgWasMarked)
                look = Look::Unmarked;
            else if (rec.flg == FlgMarked)
                look = Look::Marked;
            else
                continue;
        } else if (state == LayerDisplayOnly) {
            look = Look::DisplayOnly;
        } else {
            continue;
        }
        PaintEntry(box, rec, look, canvas);
    }
}

} // namespace

void TcadBox::Zukei_RedrawFrom(int32_t _kazu)
{
    FCanvas.Pen.Mode = platform::pmCopy;
    FCanvas.Pen.Width = 1;
    FCanvas.Pen.Style = platform::psSolid;
    const int64_t High = static_cast<int64_t>(MyDraw1->FSakugaData.size()) - 1;
    const int64_t first = _kazu <= High ? High - _kazu : 0;
    if (!FDi2D_han) {
        PaintFrom(*this, first, High, FCanvas);
        return;
    }
    Direct2DPass([&](platform::Direct2DCanvas& d2) {
        d2.Pen.Mode = platform::pmCopy;
        PaintFrom(*this, first, High, d2);
    });
}

namespace {

// Marks the pixels of the world box (x0, y0)-(x1, y1) for the next paint.
void RepaintWorldBox(TcadBox& box, double x0, double y0, double x1, double y1)
{
    if (!box.host)
        return;
    const QRect pixels(QPoint(box.WorldToPixelX(x0), box.WorldToPixelY(y1)),
                       QPoint(box.WorldToPixelX(x1), box.WorldToPixelY(y0)));
    const QRect shown = pixels & QRect(0, 0, box.Width, box.Height);
    if (!shown.isEmpty())
        box.host->invalidate(QRegion(shown));
}

// Marks where figure or record `f` lies on the screen, a text with its
// string `text`.
void RepaintPlaceOf(TcadBox& box, const Rdata& f, const QString& text)
{
    // The margin of a point's marker and of a curve: the widest pen a
    // marker is drawn with, at every zoom.
    const double m = 1.6 / box.Fbairitu;
    switch (f.ztyp) {
    case DrSen: box.SenHani_Saisakuga(f.x1, f.y1, f.x2, f.y2); break;
    case DrMozi: RepaintTextBand(box, f, text); break;
    case Dren: {
        // The whole circle's box, turned or flattened as it may be.
        const double r = f.r * std::max(1.0, std::fabs(f.henpei)) + m;
        RepaintWorldBox(box, f.ex1 - r, f.ey1 - r, f.ex1 + r, f.ey1 + r);
        break;
    }
    case DrTen: RepaintWorldBox(box, f.tx1 - m, f.ty1 - m, f.tx1 + m, f.ty1 + m); break;
    default: break;
    }
}

} // namespace

bool TcadBox::MarkWholeWindowFor(size_t places)
{
    if (places < kManyPlaces)
        return false;
    if (host)
        host->invalidateAll();
    return true;
}

void TcadBox::RepaintLastEntries(int32_t _kazu)
{
    const Tdrawinp& store = *MyDraw1;
    const int64_t High = static_cast<int64_t>(store.FSakugaData.size()) - 1;
    const int64_t first = _kazu <= High ? High - _kazu : 0;
    if (High < first || MarkWholeWindowFor(size_t(High - first + 1)))
        return;
    const int64_t count = static_cast<int64_t>(store.Fdata.size());
    for (int64_t i = first; i <= High; ++i) {
        const int64_t idx = store.FSakugaData[size_t(i)].DataBan;
        if (idx < 0 || idx >= count)
            continue;
        const Rdata& f = store.Fdata[size_t(idx)];
        RepaintPlaceOf(*this, f, f.ztyp == DrMozi ? store.FStrList.value(f.s) : QString());
    }
}

void TcadBox::RepaintRecordPlaces(std::span<const Rdata> records, const QStringList& strings)
{
    if (MarkWholeWindowFor(records.size()))
        return;
    for (const Rdata& f : records)
        RepaintPlaceOf(*this, f, f.ztyp == DrMozi ? strings.value(f.s) : QString());
}

void TcadBox::ShowEntriesFrom(size_t listedBefore)
{
    const size_t listed = MyDraw1->FSakugaData.size();
    if (listed <= listedBefore)
        return;
    const auto last = static_cast<int32_t>(listed - listedBefore - 1);
    Zukei_RedrawFrom(last);
    RepaintLastEntries(last);
}
