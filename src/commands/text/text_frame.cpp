// The pending text's base line, its preview frame and the frame figures of
// placed texts.

#include "commands/text/text_frame.h"

#include "canvas/tcadbox.h"
#include "canvas/text/text_frame.h"
#include "canvas/text/text_preprocessor.h"
#include "canvas/text_extent.h"
#include "commands/text/text_base_point.h"
#include "kernel/geometry/segments.h"

#include <cmath>

namespace {

// The direction of the base line in degrees, in [0, 360).
double BaseLineDirection(const TpointDblDbl& hd)
{
    // A line from (0, 0) to (0, -5) gives -90 here and 270 after the fold; coinciding ends give 0.
    double phi = std::atan2(hd.y2 - hd.y1, hd.x2 - hd.x1) * kRadToDeg;
    if (phi < 0)
        phi += 360;
    return phi;
}

// Uses the kept MoziWaku values and not SunPo, which may have changed since the frame was shown.
// An XOR erase must repeat the same figure, or both would stay on the screen.
void DrawKeptFrame(TcadBox& b)
{
    const TpointDblDbl& hd = b.MoziWakuHD;
    canvas::TextFrameGdi(b, hd.x1, hd.y1, hd.x2, hd.y2, b.MoziWakuTakasa, BaseLineDirection(hd),
                         b.MoziWakuYt, b.FCanvas);
}

} // namespace

void MoziWaku_Keisan(TcadBox& b, int alignment, bool M_zure, double x, double y)
{
    const RkoteiSun& sp = b.SunPo;
    const bool vertical = sp.y_t == YtVertical;
    PendingPlacement p;
    // A style number outside the list leaves L and d at 0, and the base line shrinks to a point.
    if (b.FMozi_No < b.FMyMoziRetu.size()) {
        TextMeasure tm = MeasureText(b, sp.MoziRetu, b.FMyMoziRetu[b.FMozi_No], vertical);
        MoziCode_Haba(b, tm.measured, tm.length, b.FMozi_No, vertical);
        p.L = tm.length;
        // The cross size is in tenths: 35 gives 3.5.
        p.d = 0.1 * tm.cross;
    }
    b.Mozid = p.d;
    p.M_kiten = sp.M_kiten;
    // The same condition as in the four-argument KeiSan, settled here because PlacePendingText
    // reads neither the switch nor the settings.
    p.shifted = M_zure && MoziZure_Han;
    if (p.shifted)
        p.shifts = CurrentTextBaseShifts();
    p.theta = AngleNormalize(sp.H_kakudo + sp.Zikukaku);
    // Passed beside theta, which already contains it, because alignment follows the axis alone and
    // not the text's own angle.
    p.Zikukaku = sp.Zikukaku;
    p.alignment = alignment;
    p.pendingEmpty = sp.MoziRetu.isEmpty();
    p.Rx = sp.ZokuSeiData.mx1;
    p.Ry = sp.ZokuSeiData.my1;
    b.SunPo.M_HD = PlacePendingText(p, x, y);
}

void MoziWaku_Sakuga(TcadBox& b, double x, double y)
{
    // Must come first: it renews SunPo.M_HD, which is copied below as the frame's base line.
    MoziWaku_Keisan(b, b.SunPo.MHeikoEncyoku, true, x, y);
    const bool vertical = b.SunPo.y_t == YtVertical;
    double h = 0;
    if (b.FMozi_No < b.FMyMoziRetu.size()) {
        const Rmoziretu2& st = b.FMyMoziRetu[b.FMozi_No];
        TMoziViewobj& view = canvas::MoziView(b);
        // The frame shows the suffix's size as written, not cut to whole
        // tenths as the extent takes it.
        if (view.wh_check(b.SunPo.MoziRetu, st))
            h = 0.1 * (vertical ? view.FMoziw : view.FMozih);
        else
            h = 0.1 * (vertical ? st.Haba : st.takasa);
    }
    // The three values are kept before drawing, since DrawKeptFrame reads them and a later erase
    // depends on them.
    b.MoziWakuHD = b.SunPo.M_HD;
    b.MoziWakuTakasa = h;
    b.MoziWakuYt = b.SunPo.y_t;
    DrawKeptFrame(b);
}

void MoziWaku_Again(TcadBox& b)
{
    DrawKeptFrame(b);
}

void MoziXorPen(TcadBox& b)
{
    platform::TPen& pen = b.FCanvas.Pen;
    pen.Mode = platform::pmXor;
    pen.Style = platform::psSolid;
    // XOR with b.Color cancels out over pixels of that colour, so the frame appears there as
    // 0xC8FF00. For b.Color 0xFFFFFF the pen is 0x3700FF, and 0x3700FF ^ 0xFFFFFF is 0xC8FF00
    // again.
    pen.Color = 0xC8FF00 ^ b.Color;
    pen.Width = 1;
}

void MoziCopyPen(TcadBox& b)
{
    // Only the mode goes back; colour, style and width stay as MoziXorPen set them.
    b.FCanvas.Pen.Mode = platform::pmCopy;
}

void MoziWaku_Erase(TcadBox& b)
{
    // P_Switch false means a frame is on the screen. Without this test a second call would draw
    // the frame again instead of removing it.
    if (!b.P_Switch) {
        MoziXorPen(b);
        MoziWaku_Again(b);
        MoziCopyPen(b);
    }
    b.P_Switch = true;
}

void MoziWaku_Kakutei(TcadBox& b, uint8_t kind, Tdrawinp& Draw, double x1, double y1, double x2,
                      double y2, double d, double angle)
{
    if (kind > 2)
        return;
    if (b.FDi2D_han && !platform::Direct2DCanvas::Supported())
        return;
    const RkoteiSun& sp = b.SunPo;
    const TextFrameFigure f = TextFrameCorners({x1, y1}, {x2, y2}, d, angle, sp.Mozi_LR, sp.Mozi_DP);
    const Tpointdbl& C1 = f.C[0];
    const Tpointdbl& C2 = f.C[1];
    const Tpointdbl& C3 = f.C[2];
    const Tpointdbl& C4 = f.C[3];
    // Bottom, top, start side and end side, in that order; the first one matters again when the
    // box is stored.
    const Tpointdbl sides[4][2] = {{C4, C1}, {C2, C3}, {C4, C2}, {C1, C3}};
    double r = 0, k = 1, tilt = 0;
    if (kind == 1) {
        // The circle takes its radius from the settings and is not fitted to the text; only its
        // centre comes from the box.
        r = sp.Mozi_enr;
    } else if (kind == 2) {
        r = std::hypot(C1.x - C4.x, C1.y - C4.y) / 2;
        // Guards the division below; written as a negation, the test also stops a NaN.
        if (!(r > 0))
            return; // a text of no length in a frame of no length
        // The ratio of half height to half width: a box 32 long and 9 high gives r 16 and k
        // 0.28125. The ellipse touches the middles of the sides, so the box corners lie outside
        // it.
        k = std::hypot(C1.x - C3.x, C1.y - C3.y) / 2 / r;
        tilt = f.phi;
    }

    // On the screen at once, in the current pen.
    const TColor colour = b.Pen_color[b.FPencol];
    // Shared by both canvases, which differ only in the two callables passed in. Sides are clipped
    // in drawing coordinates before the conversion to pixels, and one wholly outside the view is
    // skipped.
    auto drawOn = [&](auto&& line, auto&& arc) {
        if (kind == 0) {
            for (const auto& s : sides) {
                double ox1, oy1, ox2, oy2;
                if (SegClipRect(s[0].x, s[0].y, s[1].x, s[1].y, b.left_x, b.left_y, b.Right_x,
                                b.Right_y, ox1, oy1, ox2, oy2))
                    line(b.WorldToPixelX(ox1), b.WorldToPixelY(oy1), b.WorldToPixelX(ox2),
                         b.WorldToPixelY(oy2));
            }
        } else {
            arc();
        }
    };
    if (b.FDi2D_han) {
        b.Direct2DPass([&](platform::Direct2DCanvas& d2) {
            d2.Pen.Mode = platform::pmCopy;
            d2.Pen.Style = platform::psSolid;
            d2.Pen.Color = colour;
            d2.Pen.Width = 1;
            drawOn([&](int px1, int py1, int px2, int py2) { b.SenTypeDraw2d(px1, py1, px2, py2, b.FPentyp, d2); },
                   [&] { b.Arcd2d(f.M.x, f.M.y, r, k, 0, 0, tilt, b.FPentyp, d2); });
        });
    } else {
        platform::TPen& pen = b.FCanvas.Pen;
        pen.Mode = platform::pmCopy;
        pen.Style = platform::psSolid;
        pen.Color = colour;
        pen.Width = 1;
        drawOn([&](int px1, int py1, int px2, int py2) {
            b.SenTypeDraw(px1, py1, px2, py2, b.FPentyp, b.FCanvas);
        },
               [&] { b.Arcd2(f.M.x, f.M.y, r, k, 0, 0, tilt, b.FPentyp, b.FCanvas); });
    }

    // Into the drawing, whole: the sides are not clipped.
    if (kind == 0) {
        bool first = true;
        for (const auto& s : sides) {
            // The last argument is 1 for the first side only, so the four lines form a single undo
            // step.
            b.SenData_Add2(Draw, s[0].x, s[0].y, s[1].x, s[1].y, 0, 0, 0, 0, 0, first ? 1 : 0);
            first = false;
        }
    } else {
        b.EnData_Add(Draw, f.M.x, f.M.y, r, k, 0, 0, tilt);
    }
}
