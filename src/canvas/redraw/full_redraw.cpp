// The full redraw: background, paper frame, grid, pictures, fills, the
// print frame and the reference lines of the running command, then every
// figure the view culling lists, on the GDI or the Direct2D back end. Long
// redraws stop when the user holds both mouse buttons, the middle button, an
// arrow key or a Page key; the key state is polled, never the event queue.

#include "canvas/redraw/full_redraw.h"
#include "canvas/redraw/redraw.h"

#include "canvas/grid.h"
#include "canvas/segments_draw.h"
#include "canvas/slots/dimension_slots.h"
#include "canvas/slots/fill_slots.h"
#include "canvas/slots/picture_slots.h"
#include "canvas/slots/text_slots.h"
#include "canvas/tcadbox.h"
#include "platform/input_probe.h"

#include <algorithm>
#include <cmath>

namespace canvas::redraw {

namespace {

constexpr TColor kGrey = 0x808080;
// The low byte is red and the high byte blue, so 0x008080 is red 128, green 128, blue 0, and
// kAqua's 0xFFFF00 has no red.
constexpr TColor kOlive = 0x008080;  // (128, 128, 0)
constexpr TColor kAqua = 0xFFFF00;   // (0, 255, 255)
constexpr TColor kSilver = 0xC0C0C0; // (192, 192, 192)
platform::InputProbe* Probe(TcadBox& box)
{
    // Null without a host; mouseStop and keyStop then report no stop, so such a redraw runs to its
    // end.
    return box.host ? box.host->inputProbe() : nullptr;
}

bool ReferenceLineStep(const TcadBox& box)
{
    return box.FButonType == dtsunposen &&
           (box.FB_Switch == _Bswitch::on1 || box.FB_Switch == _Bswitch::on2 ||
            box.FB_Switch == _Bswitch::on3);
}

bool PrintFrameStep(const TcadBox& box)
{
    return box.FButonType == dtprintsen && box.FB_Switch == _Bswitch::on1;
}

const Rpapa& Paper(const TcadBox& box)
{
    // A paper number past the end of the table falls back to its last entry: with 5 papers, number
    // 9 reads entry 4.
    return box.Fpapa[std::min<size_t>(box.FPapa_No, box.Fpapa.size() - 1)];
}

// The background in the canvas colour inside a one-pixel grey border, the
// brush left clear. Painted on the GDI canvas on both back ends: its four
// sides are the window's outermost pixels there, and a repaint of part of
// the window, which erases with it, needs no draw cycle of its own.
void Background(TcadBox& box)
{
    platform::GdiCanvas& c = box.FCanvas;
    c.Pen.Mode = platform::pmCopy;
    c.Brush.Style = platform::bsSolid;
    c.Brush.Color = box.Color;
    c.Pen.Width = 1;
    c.Pen.Style = platform::psSolid;
    c.Pen.Color = kGrey;
    c.Rectangle(0, 0, box.Width, box.Height);
    c.Brush.Style = platform::bsClear;
    // Only the pixels really erased leave the two message areas. Under a clip that is the clip
    // region, so a message outside it still counts as on the screen.
    const QRegion erased = c.HasClip() ? c.ClipRegion() : QRegion(0, 0, box.Width, box.Height);
    box.FileMessageArea -= erased;
    box.PromptArea -= erased;
}

} // namespace

void PaintBackground(TcadBox& box) { Background(box); }

// The scale is worked out once, so the view's zoom must not change while the object lives: every
// figure of one redraw has to land on the same pixel grid.
FullRedraw::FullRedraw(TcadBox& b) : box(b), scale_(b.mm * b.Fbairitu) {}

int FullRedraw::PixelX(double x) const { return FloorToPixel(scale_ * (x - box.left_x)); }

// World y grows upward and pixel y downward. With a height of 600 and a scale of 2, a point 10
// above left_y lands on 600 - 20 = 580. The subtraction is done in 64 bits and clamped, because a
// far point's pixel value can lie at the end of the int range, where the difference would
// overflow.
int FullRedraw::PixelY(double y) const
{
    const int64_t v = int64_t(box.Height) - FloorToPixel(scale_ * (y - box.left_y));
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The comparisons are strict: a point exactly on an edge of the view is outside, and so is a NaN
// coordinate.
bool FullRedraw::InView(double x, double y) const
{
    return box.left_x < x && x < box.Right_x && box.left_y < y && y < box.Right_y;
}

bool FullRedraw::NearView(double x, double y) const
{
    // The margin is in world units and shrinks as the zoom grows: 45 at zoom 2, 9 at zoom 10.
    const double m = 90 / box.Fbairitu;
    return box.left_x - m < x && x < box.Right_x + m && box.left_y - m < y &&
           y < box.Right_y + m;
}

bool FullRedraw::mouseStop()
{
    // A negative key state has its top bit set, which means the key is down at this moment. Both
    // buttons must be down in the same poll; one alone does not stop the redraw.
    platform::InputProbe* p = Probe(box);
    return p && p->GetAsyncKeyState(platform::VK_LBUTTON) < 0 &&
           p->GetAsyncKeyState(platform::VK_RBUTTON) < 0;
}

bool FullRedraw::keyStop()
{
    platform::InputProbe* p = Probe(box);
    if (!p)
        return false;
    if (p->GetAsyncKeyState(platform::VK_MBUTTON) < 0)
        return true;
    for (int vk : {platform::VK_LEFT, platform::VK_UP, platform::VK_RIGHT, platform::VK_DOWN,
                   platform::VK_PRIOR, platform::VK_NEXT})
        if (p->GetAsyncKeyState(vk) < 0)
            return true;
    return false;
}

void FullRedraw::pictures() { box.services.picture().Picture_Draw(box, box.FCanvas); }

// Runs one Direct2D drawing cycle around `body`. The canvas is a local, so d2 is valid only while
// the body runs, and the painters ending in 2d must be called from inside one. Pictures go through
// the GDI canvas, which is why they wait until EndDraw. An exception from the body passes through
// the same ending and is then thrown on.
template <class Body>
void FullRedraw::cycle(bool pictureAfter, Body&& body)
{
    platform::Direct2DCanvas canvas(box.FCanvas);
    canvas.AntialiasMode = box.FDi2Dsai_han ? platform::amPerPrimitive : platform::amAliased;
    canvas.Pen.Mode = platform::pmCopy; // Direct2D has no raster operations
    canvas.BeginDraw();
    d2 = &canvas;
    // However the cycle leaves, drawing ends before the pictures that belong
    // to its end are painted.
    auto finish = [&] {
        d2 = nullptr;
        canvas.EndDraw();
        if (pictureAfter)
            pictures();
    };
    try {
        body(canvas);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

// Returns true when the user stopped the redraw. The paper size is handed to the drawing store
// before either back end starts.
bool FullRedraw::run(bool waku_han2)
{
    // Both buttons held when the redraw is asked for: the user is stopping
    // the redraw before it begins, so it counts as stopped.
    if (mouseStop())
        return true;
    const Rpapa& paper = Paper(box);
    box.MyDraw1->Yosi_inp(paper.w, paper.h);
    return box.FDi2D_han ? runDirect2D(waku_han2) : runGdi(waku_han2);
}

bool FullRedraw::runDirect2D(bool waku_han2)
{
    // Without waku_han2 the paper frame and grid get a cycle of their own here, so that pictures
    // and fills painted next lie over them. With it the background is left as it is, and frame and
    // grid are drawn in the figures' cycle below.
    if (!waku_han2) {
        if (!platform::Direct2DCanvas::Supported())
            return false;
        Background(box);
        cycle(false, [&](platform::Direct2DCanvas& c) {
            c.Brush.Style = platform::bsClear;
            c.Pen.Width = 1;
            c.Pen.Style = platform::psSolid;
            c.Pen.Color = kOlive;
            PaperFrame2d();
            Grid2d();
        });
    }
    // FBitDrawtyp chooses the pictures' place: false puts them here, beneath the figures, true
    // after the last figure.
    if (!box.FBitDrawtyp)
        pictures();
    if (box.FGra_on || box.Firo_Check)
        box.services.fill().Ironuri_Draw2(box, box.FCanvas, 0, 0);

    // An empty view is no reason to leave out the frames, the command lines
    // or the overlays that follow: it is painted as a draw list of none.
    box.MyDraw1->sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu,
                                false);
    // n is the last index, not the count: an empty list gives -1 and paintRecords' loop does not
    // run. A split list with n = 9 is painted as 0 to 4 and then 5 to 9, with no entry left out or
    // drawn twice.
    const int n = static_cast<int>(box.MyDraw1->FSakugaData.size()) - 1;
    const bool split = n > kSplitAbove;
    const int firstLast = split ? n / 2 : n;

    if (!platform::Direct2DCanvas::Supported())
        return result;

    // When the list is split, pictures meant for the top must wait for the second cycle; painted
    // after this one they would be covered by the second half.
    cycle(!split && box.FBitDrawtyp, [&](platform::Direct2DCanvas& c) {
        c.Pen.Width = 1;
        c.Pen.Style = platform::psSolid;
        c.Brush.Style = platform::bsClear;
        if (waku_han2) {
            c.Pen.Color = kOlive;
            PaperFrame2d();
            Grid2d();
        }
        if (box.FGra_on || box.Firo_Check)
            box.services.fill().Ironuri_Drawd(box, c, 0, 0);
        Sunposen2d();
        if (PrintFrameStep(box)) {
            c.Pen.Color = kAqua;
            c.Pen.Width = 1;
            PrintFrame2d();
        }
        // The solid triangles come before the records so that lines and texts stay visible on top
        // of them.
        Solids(true);
        paintRecords(0, firstLast, true);
    });
    if (result || !split)
        return result;

    // This cycle has a new canvas, so pen and brush are set again; nothing carries over from the
    // first.
    cycle(box.FBitDrawtyp, [&](platform::Direct2DCanvas& c) {
        c.Pen.Width = 1;
        c.Pen.Style = platform::psSolid;
        c.Brush.Style = platform::bsClear;
        paintRecords(firstLast + 1, n, true);
    });
    return result;
}

bool FullRedraw::runGdi(bool waku_han2)
{
    platform::GdiCanvas& g = box.FCanvas;
    if (!waku_han2)
        Background(box);
    box.services.dimension().Sunposen_View(box);
    if (PrintFrameStep(box)) {
        g.Pen.Mode = platform::pmCopy;
        g.Pen.Style = platform::psSolid;
        g.Pen.Color = kAqua;
        g.Pen.Width = 1;
        box.BoxSenTod3(box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y,
                       box.SunPo.pri_kakudo, 1, 1);
    }
    if (!box.FBitDrawtyp)
        pictures();
    if (box.FGra_on || box.Firo_Check)
        box.services.fill().Ironuri_Draw(box, g, 0, 0);
    box.Grid_Draw();
    const Rpapa& paper = Paper(box);
    auto paperFrame = [&] {
        g.Pen.Color = kOlive;
        box.BoxSenTos3(0, 0, paper.w, paper.h, 1);
    };
    // Brings the canvas back to a one-pixel solid pen in copy mode and a clear brush, so that what
    // follows does not depend on the tools the step before it left behind.
    auto plainPen = [&] {
        g.Pen.Mode = platform::pmCopy;
        g.Pen.Width = 1;
        g.Pen.Style = platform::psSolid;
        g.Brush.Style = platform::bsClear;
    };
    plainPen();
    paperFrame();

    // Fills the draw list for the current view. It has to come before the list's size is read
    // below.
    box.MyDraw1->sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu,
                                false);
    plainPen();
    if (waku_han2) {
        paperFrame();
        box.Grid_Draw();
        plainPen();
    }
    const int n = static_cast<int>(box.MyDraw1->FSakugaData.size()) - 1;
    Solids(false);
    // After a stop the pictures that belong on top are not painted either.
    if (!paintRecords(0, n, false))
        return true;
    if (box.FBitDrawtyp)
        pictures();
    return result;
}

// Mouse and keys are polled at separate intervals, counted in list entries, skipped ones included.
// The counters start at zero on every call; an interval of 100 would poll just before the 100th
// entry. A stop sets `result` as well as returning false, because the Direct2D path reads the
// outcome from `result` after its cycle.
bool FullRedraw::paintRecords(int first, int last, bool direct2d)
{
    const int mouseEvery = direct2d ? kMousePollD2d : kMousePollGdi;
    const int keyEvery = direct2d ? kKeyPollD2d : kKeyPollGdi;
    const Tdrawinp& store = *box.MyDraw1;
    const TRsakuga& list = store.FSakugaData;
    // The pointer and count are taken once for the whole pass, so nothing called from the loop may
    // add or remove figures in the store.
    const Rdata* recs = store.Fdata.data();
    const int64_t count = static_cast<int64_t>(store.Fdata.size());
    int mouseCount = 0, keyCount = 0;
    for (int i = first; i <= last; ++i) {
        ++mouseCount;
        ++keyCount;
        if (mouseCount == mouseEvery) {
            mouseCount = 0;
            if (mouseStop()) {
                result = true;
                return false;
            }
        }
        if (keyCount == keyEvery) {
            keyCount = 0;
            if (keyStop()) {
                result = true;
                return false;
            }
        }
        // DataBan is an index into Fdata. An entry that names no figure is passed over.
        const int64_t idx = list[size_t(i)].DataBan;
        if (idx < 0 || idx >= count)
            continue;
        cur = recs[idx];
        dispatch(direct2d);
    }
    return true;
}

void FullRedraw::dispatch(bool direct2d)
{
    // The layer state table is read with group and layer 0 to 15; a record beyond that is not
    // drawn.
    if (cur.glp > 15 || cur.lay > 15)
        return;
    const uint8_t state = box.MyDraw1->FRead_Check[cur.glp][cur.lay];
    if (state != LayerDisplayOnly && state != LayerEditable)
        return;
    // A mark counts only on an editable layer: a marked figure on a display-only layer keeps the
    // display-only colour.
    const bool marked = state == LayerEditable && cur.flg == FlgMarked;
    TColor colour;
    if (state == LayerDisplayOnly)
        colour = box.FSentakucol3;
    else if (marked)
        colour = box.FSentakucol;
    else
        colour = box.Pen_color[cur.col];
    platform::TPen& pen = direct2d ? d2->Pen : box.FCanvas.Pen;

    switch (cur.ztyp) {
    case DrSen:
        pen.Color = colour;
        // A marked line whose Pflg is 1 or 2 is shown in line type 3 in place of its own; the
        // record's type stays unchanged.
        lineType = (marked && (cur.Pflg == 1 || cur.Pflg == 2)) ? 3 : cur.typ;
        direct2d ? Sen2d() : Sen();
        break;
    case Dren:
        pen.Color = colour;
        direct2d ? En2d() : En();
        break;
    case DrMozi:
        colourCode = state == LayerDisplayOnly ? 1 : (marked ? 2 : 0);
        if (direct2d)
            box.services.text().Drawit_Mozi2d(box, *d2, cur, colourCode);
        else
            box.services.text().Drawit_Mozi(box, box.FCanvas, cur, colourCode);
        break;
    case DrTen:
        pen.Color = colour;
        pen.Style = platform::psSolid;
        // The point painters choose their colour from this code, not from the pen: 20 is the
        // display-only colour, 100 the marked colour, and other values here are the record's pen
        // number.
        colourCode = state == LayerDisplayOnly ? 20 : (marked ? 100 : cur.col);
        direct2d ? Ten2d() : Ten();
        break;
    default:
        break;
    }
}

// ---- Frames, grid and command lines of the Direct2D path ----

void FullRedraw::PaperFrame2d()
{
    const Rpapa& p = Paper(box);
    box.SenTod2d(0, 0, p.w, 0, *d2);
    box.SenTod2d(p.w, 0, p.w, p.h, *d2);
    box.SenTod2d(p.w, p.h, 0, p.h, *d2);
    box.SenTod2d(0, p.h, 0, 0, *d2);
}

void FullRedraw::Grid2d()
{
    if (box.FGridview == 0)
        return;
    TGridobj* grid = canvas::GridObject(box);
    if (!grid)
        return;
    // The grid lines depend on zoom and view, so they are set up anew on each redraw before
    // FGridData is walked. The mask keeps the group index within 0 to 15: 17 reads entry 1.
    grid->gl_set(box.SunPo.Grd_kx, box.SunPo.Grd_ky, box.SunPo.Grd_x, box.SunPo.Grd_y,
                 box.FGrupe_Scale[box.FWriteGrupe_No & 15], box.Fbairitu, box.left_x, box.left_y,
                 box.Right_x, box.Right_y, box.FGridview, box.FGridType, box.FGridviewHaba,
                 box.SunPo.Grd_Kakudo);
    int count = 0;
    for (const Rdata& r : grid->FGridData) {
        if (++count == kMousePollD2d) {
            count = 0;
            if (mouseStop()) {
                result = true;
                return;
            }
        }
        if (r.ztyp != DrSen)
            continue;
        d2->Pen.Width = 1;
        d2->Pen.Style = platform::psSolid;
        // A line with any other flg is drawn in the colour the pen already has.
        if (r.flg == 0)
            d2->Pen.Color = box.FGridcolor1;
        else if (r.flg == 1)
            d2->Pen.Color = box.FGridcolor2;
        box.SenTod2d(r.x1, r.y1, r.x2, r.y2, *d2);
    }
}

void FullRedraw::Sunposen2d()
{
    if (!ReferenceLineStep(box))
        return;
    // `line` is a reference into the box, so a successful extension also changes Sun_sen1 or
    // Sun_sen2 themselves. A line that cannot be extended is skipped.
    auto draw = [&](TpointDblDbl& line, TColor colour, uint8_t typ) {
        if (!ExtendThroughView(box, line))
            return;
        double x1 = line.x1, y1 = line.y1, x2 = line.x2, y2 = line.y2;
        // A nearly level line meets the bottom and top edge lines far away:
        // only the part that can reach the screen goes to the pixel walk.
        double u0 = 0, u1 = 0;
        // The pixel positions stay doubles until the line is cut, since the far ends may not fit
        // an int. u0 and u1 are the fractions of the line that are kept: with X1 = 0, X2 = 400 and
        // fractions 0.25 and 0.75, it is drawn from 100 to 300.
        const double X1 = scale_ * (x1 - box.left_x), Y1 = box.Height - scale_ * (y1 - box.left_y);
        const double X2 = scale_ * (x2 - box.left_x), Y2 = box.Height - scale_ * (y2 - box.left_y);
        if (!canvas::SegmentWithinSquare(X1, Y1, X2 - X1, Y2 - Y1, canvas::kPixelReach, u0, u1))
            return;
        d2->Pen.Color = colour;
        d2->Pen.Width = 1;
        d2->Pen.Style = platform::psSolid;
        SenType2d(FloorToPixel(X1 + u0 * (X2 - X1)), FloorToPixel(Y1 + u0 * (Y2 - Y1)),
                  FloorToPixel(X1 + u1 * (X2 - X1)), FloorToPixel(Y1 + u1 * (Y2 - Y1)), typ);
    };
    draw(box.Sun_sen1, kSilver, 9);
    // The second line is drawn only from step on2 onward; at on1 the first stands alone.
    if (box.FB_Switch == _Bswitch::on2 || box.FB_Switch == _Bswitch::on3)
        draw(box.Sun_sen2, kGrey, 1);
}

void FullRedraw::PrintFrame2d()
{
    // The same sheets as the GDI print frame, drawn solid in the pen as it is.
    box.BoxSenTod32d(*d2, box.Pleft_x, box.Pleft_y, box.PRight_x, box.PRight_y,
                     box.SunPo.pri_kakudo, 1, 1);
}

// Replaces the line by its crossings with the first two edge lines it is not parallel to. For a
// view from (0, 0) to (100, 50), the line (10, 10)-(20, 20) meets the bottom at t = -1 and the top
// at t = 4, giving (0, 0)-(50, 50). The edges are endless lines, so the new ends may lie outside
// the view. On false, as for a line of no length, `line` is unchanged.
bool ExtendThroughView(const TcadBox& box, TpointDblDbl& line)
{
    const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
    const double w = box.Right_x - box.left_x, h = box.Right_y - box.left_y;
    struct EdgeLine {
        double px, py, ex, ey;
    };
    // The order matters: bottom and top come first, so left and right serve only lines too level
    // to cross those two.
    const EdgeLine edges[4] = {{box.left_x, box.left_y, w, 0},
                               {box.left_x, box.Right_y, w, 0},
                               {box.left_x, box.left_y, 0, h},
                               {box.Right_x, box.left_y, 0, h}};
    double ends[2][2];
    int found = 0;
    for (const EdgeLine& e : edges) {
        const double den = dx * e.ey - dy * e.ex;
        // den is the cross product of the two directions, near zero when they are parallel. The
        // negated test also skips a NaN.
        if (!(std::fabs(den) > 1e-8))
            continue;
        const double t = ((e.px - line.x1) * e.ey - (e.py - line.y1) * e.ex) / den;
        ends[found][0] = line.x1 + dx * t;
        ends[found][1] = line.y1 + dy * t;
        if (++found == 2)
            break;
    }
    if (found < 2)
        return false;
    line = {ends[0][0], ends[0][1], ends[1][0], ends[1][1]};
    return true;
}

} // namespace canvas::redraw

bool TcadBox::Drawit(bool _phan, bool waku_han2)
{
    (void)_phan;
    // A new object for each call, so the stop flag and the scale start fresh.
    canvas::redraw::FullRedraw redraw(*this);
    return redraw.run(waku_han2);
}
