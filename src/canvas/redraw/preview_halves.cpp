#include "canvas/redraw/preview_halves.h"

#include "canvas/canvas_host.h"
#include "canvas/redraw/figure_arrays.h"
#include "canvas/tcadbox.h"
#include "platform/fork_join.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>

namespace canvas {

namespace {

// Pixels between a record's figure and the farthest pixel its drawing can
// touch: an XOR figure is combined with the surface over its bounds widened
// by its pen's width and two (at most width 2, a thick text bar), and the
// pixel conversion floors.
constexpr double kReachPad = 8;
// Reaches are kept as floats: far beyond the surface only their side counts.
constexpr double kFar = 1.0e6;

float Kept(double v)
{
    // A NaN stays one: it compares false with every line, so its record goes
    // to both sides.
    return v < -kFar ? float(-kFar) : v > kFar ? float(kFar) : float(v);
}

// The line types whose lines and curves draw as a solid stroke in the pen's
// style without the box's pattern walk, and leave the style as it was.
bool PlainSolidType(uint8_t t) { return t == 1 || t == 10 || t == 20; }

// Whether a record draws, whatever came before it, with the tools a member
// preview starts with (the XOR pen's own colour, solid, width 1) and leaves
// them so; and its extent in world units.
bool OrderFreeRecord(const TcadBox& box, const Rdata& rec, uint8_t typ, double& x0, double& y0,
                     double& x1, double& y1)
{
    // A line's colour and that of a curve with a type of its own become the
    // pen's; a text frame draws in the pen as it stands.
    switch (rec.ztyp) {
    case DrSen:
        if (rec.col != 0 || !PlainSolidType(rec.typ != 0 ? rec.typ : typ))
            return false;
        x0 = std::min(rec.x1, rec.x2);
        x1 = std::max(rec.x1, rec.x2);
        y0 = std::min(rec.y1, rec.y2);
        y1 = std::max(rec.y1, rec.y2);
        return true;
    case Dren: {
        if ((rec.typ != 0 && rec.col != 0) || !PlainSolidType(rec.typ != 0 ? rec.typ : typ))
            return false;
        const double R = std::fabs(rec.r) * std::max(1.0, std::fabs(rec.henpei));
        x0 = rec.ex1 - R;
        x1 = rec.ex1 + R;
        y0 = rec.ey1 - R;
        y1 = rec.ey1 + R;
        return true;
    }
    case DrMozi: {
        // The frame stands on its base line, at most its height off it.
        const double h = rec.no < box.FMyMoziRetu.size()
                             ? std::fabs(box.FMyMoziRetu[rec.no].takasa * 0.1)
                             : 0.0;
        x0 = std::min(rec.mx1, rec.mx2) - h;
        x1 = std::max(rec.mx1, rec.mx2) + h;
        y0 = std::min(rec.my1, rec.my2) - h;
        y1 = std::max(rec.my1, rec.my2) + h;
        return true;
    }
    default:
        return false;
    }
}

// 0: wholly before `line`, 1: wholly at or after it, 2: both.
int SideOf(float lo, float hi, int line)
{
    if (hi < float(line))
        return 0;
    if (lo >= float(line))
        return 1;
    return 2;
}

// The line that halves the records' middles along one axis of `size` pixels
// (reach holds lo, hi pairs of that axis at `offset` in strides of 4).
int MedianLine(const std::vector<float>& reach, size_t offset, int size)
{
    std::vector<uint32_t> bins(static_cast<size_t>(std::max(size, 1)) + 1, 0);
    const size_t n = reach.size() / 4;
    for (size_t i = 0; i < n; ++i) {
        const float mid = (reach[4 * i + offset] + reach[4 * i + offset + 1]) / 2;
        const int b = mid >= 0 ? (mid < float(size) ? int(mid) : size) : 0;
        ++bins[static_cast<size_t>(b)];
    }
    size_t seen = 0;
    for (size_t b = 0; b < bins.size(); ++b) {
        seen += bins[b];
        if (2 * seen >= n)
            return int(b) + 1;
    }
    return size;
}

size_t Straddling(const std::vector<float>& reach, size_t offset, int line)
{
    size_t both = 0;
    const size_t n = reach.size() / 4;
    for (size_t i = 0; i < n; ++i)
        both += SideOf(reach[4 * i + offset], reach[4 * i + offset + 1], line) == 2;
    return both;
}

// A side's canvas, alone on its cache lines: the other core's canvas changes
// its tools at every record.
struct alignas(128) SideCanvas {
    QImage image;
    platform::GdiCanvas canvas;
};

} // namespace

void PartPreview(const TcadBox& box, std::span<const Rdata> records, uint8_t typ,
                 PreviewHalves& out)
{
    out.parted = false;
    for (auto& r : out.runs)
        r.clear();
    std::fill(std::begin(out.records), std::end(out.records), size_t(0));
    out.data = records.data();
    out.count = records.size();
    out.typ = typ;
    out.scale = box.mm * box.Fbairitu;
    out.leftX = box.left_x;
    out.leftY = box.left_y;
    out.width = box.FCanvas.width();
    out.height = box.Height;
    if (records.empty() || records.size() > UINT32_MAX || out.width <= 0 ||
        box.FCanvas.height() != out.height)
        return;

    // Each record's pixels: columns lo, hi, then rows lo, hi.
    const double s = out.scale, lx = out.leftX, ly = out.leftY, H = out.height;
    out.reach.resize(4 * records.size());
    float* reach = out.reach.data();
    for (const Rdata& rec : records) {
        double x0, y0, x1, y1;
        if (!OrderFreeRecord(box, rec, typ, x0, y0, x1, y1))
            return;
        reach[0] = Kept(s * (x0 - lx) - kReachPad);
        reach[1] = Kept(s * (x1 - lx) + kReachPad);
        reach[2] = Kept(H - s * (y1 - ly) - kReachPad);
        reach[3] = Kept(H - s * (y0 - ly) + 1 + kReachPad);
        reach += 4;
    }

    const int column = MedianLine(out.reach, 0, out.width);
    const int row = MedianLine(out.reach, 2, out.height);
    out.rows = Straddling(out.reach, 2, row) < Straddling(out.reach, 0, column);
    out.line = out.rows ? row : column;
    const size_t offset = out.rows ? 2 : 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const int side = SideOf(out.reach[4 * i + offset], out.reach[4 * i + offset + 1], out.line);
        std::vector<PreviewHalves::Run>& runs = out.runs[side];
        const auto at = static_cast<uint32_t>(i);
        if (!runs.empty() && runs.back().end == at)
            runs.back().end = at + 1;
        else
            runs.push_back({at, at + 1});
        ++out.records[side];
    }
    // With one side empty there is nothing to share.
    out.parted = out.records[0] != 0 && out.records[1] != 0;
}

bool HalvesFit(const TcadBox& box, std::span<const Rdata> records, uint8_t typ,
               const PreviewHalves& halves)
{
    const platform::GdiCanvas& c = box.FCanvas;
    if (!halves.parted || halves.data != records.data() || halves.count != records.size() ||
        halves.typ != typ)
        return false;
    if (halves.scale != box.mm * box.Fbairitu || halves.leftX != box.left_x ||
        halves.leftY != box.left_y || halves.height != box.Height || halves.width != c.width() ||
        halves.height != c.height())
        return false;
    if (!c.HasRasterOps() || c.HasClip() || !c.XorStampsEnabled())
        return false;
    if (c.Pen.Mode != platform::pmXor || c.Pen.Width != 1 || c.Pen.Style != platform::psSolid ||
        c.Pen.Color != box.XorPenColor(box.Pen_color[box.FPencol]))
        return false;
    const auto* image = dynamic_cast<const QImage*>(c.device());
    return image && image->format() == QImage::Format_RGB32;
}

void PaintPreviewHalves(TcadBox& box, std::span<const Rdata> records, uint8_t typ,
                        const PreviewHalves& halves)
{
    platform::GdiCanvas& own = box.FCanvas;
    // The same pixels under painters of their own, each on an image of its
    // own over them: Qt allows one painter per image, not one per memory.
    // Neither core draws on the box's own canvas, whose tools would change
    // at every record beside the view both read.
    std::unique_ptr<SideCanvas[]> sides;
    if (HalvesFit(box, records, typ, halves)) {
        const auto* image = static_cast<const QImage*>(own.device());
        sides = std::make_unique<SideCanvas[]>(2);
        for (int side = 0; side < 2 && sides; ++side) {
            SideCanvas& s = sides[side];
            s.image = QImage(const_cast<uchar*>(image->constBits()), image->width(),
                             image->height(), image->bytesPerLine(), image->format());
            if (!s.canvas.begin(&s.image))
                sides.reset();
        }
    }
    if (!sides) {
        PaintFigureArray(box, records, typ, 0, ArrayVariant::Member);
        return;
    }
    for (int side = 0; side < 2; ++side) {
        platform::GdiCanvas& c = sides[side].canvas;
        c.Pen = own.Pen;
        c.Brush = own.Brush;
        c.Font = own.Font;
        c.CopyMode = own.CopyMode;
    }
    auto paint = [&](platform::GdiCanvas& canvas, int side) {
        for (const PreviewHalves::Run& run : halves.runs[side])
            PaintFigureArrayOn(box, canvas, records.subspan(run.begin, run.end - run.begin), typ,
                               0, ArrayVariant::Member);
    };
    platform::forkJoin(2, [&](int part) { paint(sides[part].canvas, part); });
    const platform::TBrush brushBefore = own.Brush;
    const uint64_t ownBefore = own.Drawings();
    paint(own, 2);
    // A record that sets the brush sets the same one wherever it is drawn:
    // the canvas is left with it as the drawing in order leaves it.
    for (int side = 0; side < 2; ++side) {
        platform::GdiCanvas& c = sides[side].canvas;
        if (!(c.Brush == brushBefore))
            own.Brush = c.Brush;
        c.end();
    }
    // The window learns of the sides' drawing as of the box's own.
    if (own.Drawings() == ownBefore &&
        (sides[0].canvas.Drawings() != 0 || sides[1].canvas.Drawings() != 0) && box.host)
        box.host->present();
}

} // namespace canvas
