// The view: pixels and paper millimetres both ways, fitting the paper, zoom to
// a rectangle, centring, panning, the fixed view and the view memory, and the
// views proposed by the text search.

#include "canvas/slots/picture_slots.h"
#include "canvas/tcadbox.h"
#include "canvas/view_pixels.h"
#include "kernel/format.h"
#include "kernel/numbers.h"
#include "kernel/strings.h"

#include <algorithm>
#include <cmath>

// The inverse of WorldToPixelX/Y except for their rounding down. Pixel rows count downwards and
// paper millimetres upwards, so y is measured from the bottom edge: with Height 600, a scale of 2
// and left_y 10, row 500 lies at 10 + 100 / 2 = 60.
Tpointdbl TcadBox::PixelToWorld(int px, int py) const
{
    double s = mm * Fbairitu;
    if (s == 0)
        s = 1e-6;
    return {left_x + px / s, left_y + (Height - py) / s};
}

int TcadBox::WorldToPixelX(double x) const
{
    return canvas::ViewPixels{mm * Fbairitu, left_x, left_y, Height}.x(x);
}

int TcadBox::WorldToPixelY(double y) const
{
    return canvas::ViewPixels{mm * Fbairitu, left_x, left_y, Height}.y(y);
}

// Fits the rectangle into the window by the tighter of its two ratios and centres it. In a window
// of 400 x 300 mm, (0, 100)-(200, 0) gives ratios 2 and 3, so the zoom is 2 and the view runs from
// 0 to 200 across and from -25 to 125 upwards.
void TcadBox::Hani_Zoom(double x1, double y1, double x2, double y2)
{
    const double w = std::fabs(x1 - x2);
    const double h = std::fabs(y1 - y2);
    // A rectangle too thin or too large leaves the whole view as it was.
    if (w < 1e-4 || h < 1e-4 || w > 1e5 || h > 1e5)
        return;
    const double cap = services.picture().Picture_ViewCheck(*this) ? 12 : 1e5;
    Fbairitu = Fbairitu * std::min(cadbox_width / Fbairitu / w, cadbox_height / Fbairitu / h);
    if (Fbairitu > cap)
        Fbairitu = cap;
    else if (Fbairitu < 1e-5)
        Fbairitu = 1e-5;
    // The centre is reckoned rightwards from x1 and upwards from y2, so the corners must come as
    // upper left first, lower right second. The fabs above does not put swapped corners right.
    center_x = x1 + w / 2;
    center_y = y2 + h / 2;
    const double hw = cadbox_width / 2 / Fbairitu;
    const double hh = cadbox_height / 2 / Fbairitu;
    left_x = center_x - hw;
    left_y = center_y - hh;
    Right_x = center_x + hw;
    Right_y = center_y + hh;
    // Does nothing while the view is fixed, so a zoom then leaves the H_ values alone and the next
    // bai_kei without _Han returns to them.
    Ldbai_keisanKotei();
    View_Kioku();
}

// Either restores the fixed view or fits the paper to the window. _Han forces the fit even while
// the view is fixed; G_little scales the fit and plays no part in the restoring.
void TcadBox::bai_kei(double G_little, bool _Han)
{
    if (FView_hani_Kotei && !_Han) {
        // The window may have been resized: the size in millimetres follows it
        // even while the view stays fixed.
        if (mm >= 1e-5) {
            cadbox_width = Width / mm;
            cadbox_height = Height / mm;
        }
        Fbairitu = H_bairitu;
        center_x = H_center_x;
        center_y = H_center_y;
        left_x = H_Left_x;
        left_y = H_Left_y;
        Right_x = H_Right_x;
        Right_y = H_Right_y;
        View_Kioku();
        return;
    }
    // Zero-sized windows or an unset resolution leave the view untouched, which also keeps the
    // divisions below defined.
    if (mm < 1e-5)
        return;
    cadbox_width = Width / mm;
    cadbox_height = Height / mm;
    if (cadbox_width < 1e-5 || cadbox_height < 1e-5)
        return;
    Rpapa paper = Fpapa[FPapa_No % PaperCount];
    // A paper without a size is replaced for good, since FPapa_No itself changes: 5, 6 and 7
    // become 12, 13 and 14, any other number becomes 3.
    if (paper.w < 1e-5 || paper.h < 1e-5) {
        FPapa_No = (FPapa_No >= 5 && FPapa_No <= 7) ? static_cast<uint8_t>(FPapa_No + 7) : 3;
        paper = Fpapa[FPapa_No];
    }
    const double w = paper.w, h = paper.h;
    // The side that fills the window first decides the zoom: a 420 x 297 paper (1.41) in an 800 x
    // 600 window (1.33) is limited by its width. A G_little of 0.9 makes the paper take nine
    // tenths of that side.
    if (w / h >= static_cast<double>(Width) / Height)
        Fbairitu = cadbox_width / w * G_little;
    else
        Fbairitu = cadbox_height / h * G_little;
    if (Fbairitu > 1e5)
        Fbairitu = 1e5;
    else if (Fbairitu < 1e-7)
        Fbairitu = 1e-7;
    center_x = w / 2;
    center_y = h / 2;
    // Half the window space the paper leaves over, turned back into paper millimetres. A 200 x 100
    // paper in a 400 x 300 mm window at zoom 2 leaves 0 across and (300 - 200) * 0.5 / 2 = 50
    // above and below, so y runs from -50 to 150.
    const double mx = std::fabs(cadbox_width - w * Fbairitu) * 0.5 / Fbairitu;
    const double my = std::fabs(cadbox_height - h * Fbairitu) * 0.5 / Fbairitu;
    left_x = -mx;
    Right_x = w + mx;
    left_y = -my;
    Right_y = h + my;
    Ldbai_keisanKotei();
    View_Kioku();
}

// Remembers only the four edges, in one of two sets chosen by Me_han; zoom and centre are not kept
// here.
void TcadBox::View_Kioku()
{
    if (Me_han) {
        Me_Left_x = left_x;
        Me_Left_y = left_y;
        Me_Right_x = Right_x;
        Me_Right_y = Right_y;
    } else {
        Me2_Left_x = left_x;
        Me2_Left_y = left_y;
        Me2_Right_x = Right_x;
        Me2_Right_y = Right_y;
    }
}

// Goes four fifths of the way to the point: from centre 100 towards 200 it stops at 180. Edges and
// centre move by the same amount, so the zoom stays valid.
void TcadBox::View_Center(double x, double y)
{
    const double dx = (x - center_x) * 0.8;
    const double dy = (y - center_y) * 0.8;
    left_x += dx;
    Right_x += dx;
    center_x += dx;
    left_y += dy;
    Right_y += dy;
    center_y += dy;
    View_Kioku();
}

// Shifts the view at an unchanged zoom. Unlike View_Center it does not write the view memory, and
// it sets both counters back to 0.
void TcadBox::View_Pan(double dx, double dy)
{
    left_x += dx;
    Right_x += dx;
    center_x += dx;
    left_y += dy;
    Right_y += dy;
    center_y += dy;
    dai_kaisu = 0;
    sai_kaisu = 0;
}

// Keeps the H_ copy in step with the current view until the view is fixed; from then on the copy
// stays as it was.
void TcadBox::Ldbai_keisanKotei()
{
    if (!FView_hani_Kotei)
        SetFixedView(Fbairitu, center_x, center_y, left_x, left_y, Right_x, Right_y);
}

void TcadBox::Ldbai_koteiinput(double& _bairitu, double& _center_x, double& _center_y,
                               double& _Left_x, double& _Left_y, double& _Right_x,
                               double& _Right_y) const
{
    _bairitu = Fbairitu;
    _center_x = center_x;
    _center_y = center_y;
    _Left_x = left_x;
    _Left_y = left_y;
    _Right_x = Right_x;
    _Right_y = Right_y;
}

// Fixes the view to the given values without showing them: the current view takes them over at the
// next bai_kei with _Han false.
void TcadBox::Ldbai_koteioutput(double _bairitu, double _center_x, double _center_y, double _Left_x,
                                double _Left_y, double _Right_x, double _Right_y)
{
    FView_hani_Kotei = true;
    SetFixedView(_bairitu, _center_x, _center_y, _Left_x, _Left_y, _Right_x, _Right_y);
}

void TcadBox::SetFixedView(double bairitu, double cx, double cy, double lx, double ly, double rx,
                           double ry)
{
    H_bairitu = bairitu;
    H_center_x = cx;
    H_center_y = cy;
    H_Left_x = lx;
    H_Left_y = ly;
    H_Right_x = rx;
    H_Right_y = ry;
}

// Proposes one view per matching text, as a line of seven numbers in the parameter order of
// TextKensaku_output. kensatyp 0 wants the whole trimmed text equal, 1 wants the key contained in
// it, and any other value takes every text on a readable layer.
void TcadBox::TextKensaku_input(const QString& kensastr, QStringList& Myslist, int _haba,
                                int kensatyp)
{
    // Leaves before the clear, so an empty search keeps the earlier proposals.
    if (kensastr.isEmpty())
        return;
    Myslist.clear();
    const QString key = Trim(kensastr);
    const Tdrawinp& store = *MyDraw1;
    const int32_t count = store.Fdata.Count();
    for (int32_t i = std::max<int32_t>(store.Fhihyo_count, 0); i < count; ++i) {
        const Rdata& r = store.Fdata[i];
        if (r.ztyp != DrMozi || r.glp > 15 || r.lay > 15 || store.FRead_Check[r.glp][r.lay] == 0)
            continue;
        if (kensatyp == 0 || kensatyp == 1) {
            if (r.s < 0 || r.s >= store.FStrList.size())
                continue;
            const QString text = Trim(store.FStrList[r.s]);
            if (kensatyp == 0 ? text != key : !text.contains(key))
                continue;
        }
        // Half the text's length, but at least _haba, so that short texts are not blown up to fill
        // the window. With _haba 30 a text 100 long gives a width of 100; with _haba 80 it gives
        // 160.
        double half = 0.5 * std::hypot(r.mx2 - r.mx1, r.my2 - r.my1);
        if (half < _haba)
            half = _haba;
        const double cx = r.mx1 + (r.mx2 - r.mx1) * 0.5;
        const double cy = r.my1 + (r.my2 - r.my1) * 0.5;
        // A strip only 0.011 high round the middle of the base line, so in ordinary windows the
        // width sets the zoom.
        const double x1 = cx - half, y1 = cy + 0.011, x2 = cx + half, y2 = cy;
        double w = std::fabs(x1 - x2), h = std::fabs(y1 - y2);
        if (w < 1e-4 || h < 1e-4)
            w = h = 1e-4;
        double s = std::min(cadbox_width / w, cadbox_height / h);
        if (s > 1e5)
            s = 1e5;
        else if (s < 1e-5)
            s = 1e-5;
        const double vx = x1 + w / 2, vy = y2 + h / 2;
        // "." whatever the locale and 17 digits, so the dialog reads back
        // exactly the view proposed here.
        Myslist.append(Format("%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g", s, vx, vy, vx - cadbox_width / 2 / s,
                              vy - cadbox_height / 2 / s, vx + cadbox_width / 2 / s,
                              vy + cadbox_height / 2 / s));
    }
}

// Shows a view chosen from the proposals. A fixed view is replaced too, otherwise the next bai_kei
// would jump back to the old one. The repaint comes last, once all seven values are in place.
void TcadBox::TextKensaku_output(double _bairitu, double _center_x, double _center_y,
                                 double _Left_x, double _Left_y, double _Right_x, double _Right_y)
{
    if (FView_hani_Kotei)
        SetFixedView(_bairitu, _center_x, _center_y, _Left_x, _Left_y, _Right_x, _Right_y);
    Fbairitu = _bairitu;
    center_x = _center_x;
    center_y = _center_y;
    left_x = _Left_x;
    left_y = _Left_y;
    Right_x = _Right_x;
    Right_y = _Right_y;
    Paint_original(true);
}
