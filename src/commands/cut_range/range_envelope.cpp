#include "commands/cut_range/range_envelope.h"

#include "canvas/selection/range_marking.h"
#include "canvas/shapes.h"
#include "canvas/tcadbox.h"
#include "commands/cut_range/range_rework.h"
#include "commands/line_construction/envelope_processing.h"
#include "kernel/geometry/range_clip.h"
#include "platform/gdi_canvas.h"
#include "platform/message_box.h"

#include <algorithm>
#include <vector>

namespace {

void SayTooManyLines()
{
    platform::MessageDlg(QStringLiteral(u"ﾃﾞ-ﾀ-が多すぎます。再選択してください"),
                         platform::MsgKind::Confirmation, platform::MbOK);
}

// A result of the envelope as a new line: its ends, pen and place; every
// other field zero.
Rdata EnvelopeLine(const Rdata& k)
{
    Rdata r;
    r.ztyp = DrSen;
    r.x1 = k.x1;
    r.y1 = k.y1;
    r.x2 = k.x2;
    r.y2 = k.y2;
    r.typ = k.typ;
    r.col = k.col;
    r.glp = k.glp;
    r.lay = k.lay;
    return r;
}

bool EditableLine(const Tdrawinp& store, const Rdata& f)
{
    return f.ztyp == DrSen && !RangeEditExempt(f) && f.glp <= 15 && f.lay <= 15 &&
           store.editable(f.glp, f.lay);
}

// The lines of the draw list, from its last entry to its first, that
// `takes` accepts. Stops and returns false at the (limit + 1)-th.
template <class Takes>
bool CollectLines(const Tdrawinp& store, size_t limit, Takes&& takes, std::vector<int32_t>& out)
{
    const int32_t count = store.Fdata.Count();
    for (auto it = store.FSakugaData.rbegin(); it != store.FSakugaData.rend(); ++it) {
        const int32_t i = it->DataBan;
        if (i < 0 || i >= count)
            continue;
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (!EditableLine(store, f) || !takes(f))
            continue;
        if (out.size() >= limit)
            return false;
        out.push_back(i);
    }
    return true;
}

// Deletes the taken lines and adds the envelope of their copies, results
// from the last to the first; the new lines are returned.
std::vector<Rdata> ReplaceByEnvelope(Tdrawinp& store, THourakukei2& envelope,
                                     const std::vector<int32_t>& taken)
{
    store.data_sakuzyo_a(taken);
    envelope.HoKeiAll();
    std::vector<Rdata> added;
    const TRRdata& results = envelope.KakogoData();
    for (auto it = results.rbegin(); it != results.rend(); ++it) {
        const Rdata line = EnvelopeLine(*it);
        store.cdata_add(line, 0);
        added.push_back(line);
    }
    return added;
}

} // namespace

void Houraku_Hani(TcadBox& box, bool zensen, double x1, double y1, double x2, double y2,
                  double kakudo)
{
    Tdrawinp& store = *box.MyDraw1;
    const canvas::SelectionRange range = canvas::SelectionRange::Make(x1, y1, x2, y2, kakudo);
    if (!range.valid)
        return; // a range without width or height holds nothing
    if (box.FDi2D_han && !platform::Direct2DCanvas::Supported())
        return;
    const std::array<TpointDblDbl, 4> edges = RangeEdges(range);
    std::vector<int32_t> taken;
    const bool everyType = zensen || box.FHorakuHan;
    const bool fits = CollectLines(store, 50, [&](const Rdata& f) {
        if (!everyType && f.typ != 1)
            return false;
        double ox1, oy1, ox2, oy2;
        return SegRangeClip4(edges, f.x1, f.y1, f.x2, f.y2, ox1, oy1, ox2, oy2) >= 0;
    }, taken);
    if (!fits) {
        SayTooManyLines();
        return;
    }
    if (taken.empty())
        return;

    double wx1, wy1, wx2, wy2;
    range.Window(wx1, wy1, wx2, wy2);
    THourakukei2 envelope(wx1, wy1, wx2, wy2, box.Fbairitu);
    for (int32_t i : taken)
        envelope.Add(store.Fdata[static_cast<size_t>(i)]);
    store.BeginOperation();
    ReplaceByEnvelope(store, envelope, taken);
    box.RingSakuYameSwitch = true;
    FinishRangeRework(box, range);
}

void Houraku_Box(TcadBox& box, double x1, double y1, double x2, double y2, double kakudo)
{
    Tdrawinp& store = *box.MyDraw1;
    const Tpointdbl P1{x1, y1};
    const Tpointdbl along = canvas::RectangleTurn(x2 - x1, 0, kakudo);
    const Tpointdbl across = canvas::RectangleTurn(0, y2 - y1, kakudo);
    const Tpointdbl diagonal = canvas::RectangleTurn(x2 - x1, y2 - y1, kakudo);
    const double xs[4] = {P1.x, P1.x + along.x, P1.x + across.x, P1.x + diagonal.x};
    const double ys[4] = {P1.y, P1.y + along.y, P1.y + across.y, P1.y + diagonal.y};
    // A little wider than the box, so that its own sides lie inside.
    const double left = *std::min_element(xs, xs + 4) - 0.001;
    const double right = *std::max_element(xs, xs + 4) + 0.001;
    const double bottom = *std::min_element(ys, ys + 4) - 0.001;
    const double top = *std::max_element(ys, ys + 4) + 0.001;
    if (box.FDi2D_han && !platform::Direct2DCanvas::Supported())
        return;

    std::vector<int32_t> taken;
    const bool fits = CollectLines(store, 100, [&](const Rdata& f) {
        if (f.col != box.FPencol || f.typ != box.FPentyp)
            return false;
        const bool endsIn = left <= f.x1 && f.x1 <= right && bottom <= f.y1 && f.y1 <= top &&
                            left <= f.x2 && f.x2 <= right && bottom <= f.y2 && f.y2 <= top;
        return endsIn || SegTouchesRectEdges(f.x1, f.y1, f.x2, f.y2, left, bottom, right, top);
    }, taken);
    if (!fits) {
        SayTooManyLines();
        return;
    }

    THourakukei2 envelope(left, top, right, bottom, box.Fbairitu);
    for (int32_t i : taken)
        envelope.Add(store.Fdata[static_cast<size_t>(i)]);
    // The lines go from the screen at once: nothing is invalidated, the box
    // command shows its result as it goes.
    range_select::OnDrawingBackEnd(box, [&](platform::GdiCanvas* gdi,
                                            platform::Direct2DCanvas* d2) {
        for (int32_t i : taken) {
            const Rdata& f = store.Fdata[static_cast<size_t>(i)];
            canvas::SetLookPen(box, gdi, d2, box.Color);
            if (d2) {
                d2->Pen.Width = 2;
                box.SenTos2d(f.x1, f.y1, f.x2, f.y2, 1, *d2);
            } else {
                gdi->Pen.Width = 2;
                box.SenTos2(f.x1, f.y1, f.x2, f.y2, 1, *gdi);
            }
        }
    });
    // No new operation: the box's four sides and their envelope are undone
    // together.
    const std::vector<Rdata> added = ReplaceByEnvelope(store, envelope, taken);
    range_select::OnDrawingBackEnd(box, [&](platform::GdiCanvas* gdi,
                                            platform::Direct2DCanvas* d2) {
        for (const Rdata& line : added)
            canvas::DrawLineInLook(box, line, gdi, d2, box.Pen_color[line.col]);
    });
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
}
