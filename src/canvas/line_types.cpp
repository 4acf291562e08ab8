// Line types: dashed, chain, double-chain and dotted lines walked as short
// solid pieces along a pixel segment, on screen (lengths in pixels from
// Senpitch) and on paper (millimetres from prSenpitch), and the pixel walk
// that carries one pattern across the chords of a curve.
//
// A pattern whose lengths cannot be walked (a negative length, or a period of
// 0 or less, which only a settings or drawing file can bring) draws the
// segment solid: the walk would divide by the period or never advance.

#include "canvas/segments_draw.h"
#include "canvas/tcadbox.h"
#include "kernel/numbers.h"
#include "platform/input_probe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using i64 = int64_t;

int32_t SaturateToInt32(i64 v)
{
    return static_cast<int32_t>(std::clamp<i64>(v, INT32_MIN, INT32_MAX));
}

// The pitch-table entry that a dash type draws with (2 to 9), or 0.
int DashEntry(uint8_t typ, bool previewForms)
{
    if (typ >= 2 && typ <= 9)
        return typ;
    if (previewForms && typ >= 104 && typ <= 109)
        return typ - 100;
    return 0;
}

// Loads the working fields from the screen table, thinned at small zoom.
void SetUpPattern(TcadBox& box, int e, bool direct2d)
{
    const RSenpitch& p = box.Senpitch[static_cast<size_t>(e)];
    i64 a = p[0];
    i64 g = p[3];
    const i64 second = (e >= 5 && e <= 8) ? p[1] : 0;
    const i64 third = (direct2d && (e == 5 || e == 6)) ? 0 : second;
    if (box.Fbairitu < 0.6 && box.Ftensen_mabiki) {
        if (e <= 4) {
            a *= 2;
            g *= 2;
        } else if (e <= 8) {
            a *= 2;
        } else {
            g *= 3;
        }
    }
    box.ppitch_a1 = SaturateToInt32(a);
    box.paki = SaturateToInt32(g);
    box.ppitch_b1 = SaturateToInt32(second);
    box.ppitch_c1 = SaturateToInt32(third);
    box.ptyp = e;
    box.Cnt = 0;
}

// How a value of typ is walked: the dashes of one period (0: nothing after
// the first MoveTo) and whether it is the dot type, which has no remainder.
struct WalkShape {
    int dashes = 0;
    bool dots = false;
};

WalkShape GdiShape(uint8_t typ)
{
    const int t = (typ >= 102 && typ <= 109) ? typ - 100 : typ;
    if (t >= 2 && t <= 4)
        return {1, false};
    if (t == 9)
        return {1, true};
    if (t == 5 || t == 6)
        return {2, false};
    if (t == 7 || t == 8)
        return {3, false};
    return {0, false};
}

WalkShape Direct2DShape(uint8_t typ)
{
    if (typ >= 2 && typ <= 4)
        return {1, false};
    if (typ == 9)
        return {1, true};
    if (typ == 5 || typ == 6)
        return {2, false};
    return {3, false};
}

struct Step {
    double x = 0;
    double y = 0;
};

// Walks more periods than this only where they can be seen.
constexpr i64 kExactWalkPeriods = 100000;

template <class Canvas>
void WalkPattern(TcadBox& box, int x1, int y1, int x2, int y2, uint8_t typ, Canvas& canvas,
                 bool direct2d)
{
    if (typ == 0 || typ == 1 || typ == 100 || typ == 101)
        return;
    const double fx = double(x2) - double(x1);
    const double fy = double(y2) - double(y1);
    const double L = std::sqrt(fx * fx + fy * fy);
    if (L == 0)
        return;
    const WalkShape shape = direct2d ? Direct2DShape(typ) : GdiShape(typ);

    const i64 a = box.ppitch_a1, g = box.paki, b = box.ppitch_b1, c = box.ppitch_c1;
    const double sx = (x2 > x1) - (x2 < x1);
    const double sy = (y2 > y1) - (y2 < y1);
    auto stepOf = [&](double D) {
        return Step{sx * std::fabs(fx) * D / L, sy * std::fabs(fy) * D / L};
    };
    const Step aStep = stepOf(double(a)), gStep = stepOf(double(g)), bStep = stepOf(double(b));

    double px = x1, py = y1, qx = x1, qy = y1;
    canvas.MoveTo(x1, y1);
    if (shape.dashes == 0)
        return;

    i64 period = a + g;
    bool negative = a < 0 || g < 0;
    if (shape.dashes >= 2) {
        period += b + g;
        negative = negative || b < 0;
    }
    if (shape.dashes == 3) {
        period += c + g;
        negative = negative || c < 0;
    }
    if (negative || period <= 0) {
        canvas.LineTo(x2, y2);
        return;
    }
    i64 n = Trunc(L / double(period));
    if (direct2d && shape.dots)
        ++n;

    const Step dashSteps[3] = {aStep, bStep, bStep}; // the third dash takes the second's step
    Step perPeriod = {aStep.x + gStep.x, aStep.y + gStep.y};
    double perPeriodLength = double(a + g);
    for (int k = 1; k < shape.dashes; ++k) {
        perPeriod.x += bStep.x + gStep.x;
        perPeriod.y += bStep.y + gStep.y;
        perPeriodLength += double(b + g);
    }

    // A walk of millions of periods (a segment far longer than any screen)
    // visits only the periods near the part that can be seen.
    i64 first = 0, last = n;
    if (n > kExactWalkPeriods) {
        double u0 = 0, u1 = 0;
        if (perPeriodLength <= 0 ||
            !canvas::SegmentWithinSquare(x1, y1, fx, fy, canvas::kPixelReach, u0, u1)) {
            first = last = n; // every dash empty, or none where it could be seen
        } else {
            const double k0 = std::floor(u0 * L / perPeriodLength) - 1;
            const double k1 = std::floor(u1 * L / perPeriodLength) + 2;
            first = std::clamp<i64>(static_cast<i64>(std::max(k0, 0.0)), 0, n);
            last = std::clamp<i64>(static_cast<i64>(std::min(k1, double(n))), first, n);
        }
        px = qx = x1 + double(first) * perPeriod.x;
        py = qy = y1 + double(first) * perPeriod.y;
    }

    // An XOR walk is never cut short: drawn and erased again it must cover the
    // same dashes, or half a preview stays on the screen.
    const bool polled = !direct2d && canvas.Pen.Mode != platform::pmXor;
    int counter = 0;
    for (i64 k = first; k < last; ++k) {
        if (polled && ++counter == 10) {
            if (box.BothButtonsHeld()) {
                box.dai_kaisu = 0;
                box.sai_kaisu = 0;
                return;
            }
            counter = 0;
        }
        for (int d = 0; d < shape.dashes; ++d) {
            qx += dashSteps[d].x;
            qy += dashSteps[d].y;
            const int mx = SaturatedTrunc(px), my = SaturatedTrunc(py);
            const int lx = SaturatedTrunc(qx), ly = SaturatedTrunc(qy);
            canvas.MoveTo(mx, my);
            // A dash of no pixel (a zero second dash) shows nothing, on
            // either back end.
            if (lx != mx || ly != my)
                canvas.LineTo(lx, ly);
            qx += gStep.x;
            qy += gStep.y;
            px = qx;
            py = qy;
        }
    }
    if (last < n) {
        px = x1 + double(n) * perPeriod.x;
        py = y1 + double(n) * perPeriod.y;
    }
    if (shape.dots) {
        if (last < n)
            canvas.MoveTo(SaturatedTrunc(px), SaturatedTrunc(py));
        return;
    }
    canvas.MoveTo(SaturatedTrunc(px), SaturatedTrunc(py));
    canvas.LineTo(x2, y2);
}

// Whether the pixel walk's pattern in the working fields can be walked; one
// that cannot is drawn by the rule of the solid type.
bool PixelPatternUsable(const TcadBox& box)
{
    const i64 a = box.ppitch_a1, g = box.paki, b = box.ppitch_b1;
    switch (box.ptyp) {
    // The curves load the first dash one pixel longer (the walk's first
    // pixel only moves), so a period of 0 leaves a + g at 1.
    case 2: case 3: case 4: case 9: return a >= 0 && g >= 0 && a + g > 1;
    case 5: case 6: return a >= 0 && g >= 0 && b >= 0 && a + 2 * g + b > 0;
    case 7: case 8: return a >= 0 && g >= 0 && b >= 0 && a + 3 * g + 2 * b > 0;
    default: return true;
    }
}

template <class Canvas>
void DrawPixelStep(TcadBox& box, int x, int y, int x1, int y1, int x2, int y2, Canvas& canvas)
{
    int p = box.ptyp;
    if (p < 1 || p > 10)
        return;
    if (box.Cnt < INT32_MAX)
        ++box.Cnt;
    if (!PixelPatternUsable(box))
        p = 1;
    const i64 n = box.Cnt;
    const i64 a = box.ppitch_a1, g = box.paki, b = box.ppitch_b1;
    auto endRule = [&] {
        const i64 X = x, Y = y;
        if ((std::llabs(x2 - X) <= 1 && std::llabs(y2 - Y) <= 1) ||
            (std::llabs(x1 - X) <= 1 && std::llabs(y1 - Y) <= 1))
            canvas.LineTo(x, y);
    };
    auto move = [&] { canvas.MoveTo(x, y); };
    auto line = [&] { canvas.LineTo(x, y); };

    switch (p) {
    case 1:
    case 10:
        if (n == 1)
            move();
        else if (n == 500) {
            line();
            box.Cnt = 0;
        } else if (n >= 3 && n <= 499 && (n & 1))
            line();
        else if (n >= 2 && n <= 499)
            endRule();
        break;
    case 2:
    case 3:
    case 4:
        if (n == 1)
            move();
        else if (n == a)
            line();
        else if (n == a + g)
            box.Cnt = 0;
        else if (1 < n && n < a)
            endRule();
        break;
    case 5:
    case 6:
        if (n == 1 || n == a + g)
            move();
        else if (n == a || n == a + g + b)
            line();
        else if (n == a + 2 * g + b)
            box.Cnt = 0;
        else if ((1 < n && n < a) || (a + g < n && n < a + g + b))
            endRule();
        break;
    case 7:
    case 8:
        if (n == 1 || n == a + g || n == a + 2 * g + b)
            move();
        else if (n == a || n == a + g + b || n == a + 2 * g + 2 * b)
            line();
        else if (n == a + 3 * g + 2 * b)
            box.Cnt = 0;
        else if ((1 < n && n < a) || (a + g < n && n < a + g + b) ||
                 (a + 2 * g + b < n && n < a + 2 * g + 2 * b))
            endRule();
        break;
    case 9:
        if (n == 1)
            move();
        else if (n == a)
            line();
        else if (n == a + g)
            box.Cnt = 0;
        break;
    default:
        break;
    }
}

template <class StepFn>
void PixelWalk(int x1, int y1, int x2, int y2, StepFn step)
{
    const i64 s = ((x1 < x2) == (y1 < y2)) ? 1 : -1;
    const i64 dx = std::llabs(i64(x2) - x1);
    const i64 dy = std::llabs(i64(y2) - y1);
    if (dx > dy) {
        step(x1, y1);
        const i64 dir = x1 < x2 ? 1 : -1;
        const i64 across = dir > 0 ? s : -s;
        i64 e = dx / 2;
        i64 y = y1;
        for (i64 x = i64(x1) + dir;; x += dir) {
            e -= dy;
            if (e < 0) {
                e += dx;
                y += across;
            }
            step(static_cast<int>(x), static_cast<int>(y));
            if (x == x2)
                break;
        }
    } else {
        step(x1, y1);
        if (dy == 0)
            return;
        const i64 dir = y1 < y2 ? 1 : -1;
        const i64 across = dir > 0 ? s : -s;
        i64 e = dy / 2;
        i64 x = x1;
        for (i64 y = i64(y1) + dir;; y += dir) {
            e -= dx;
            if (e < 0) {
                e += dy;
                x += across;
            }
            step(static_cast<int>(x), static_cast<int>(y));
            if (y == y2)
                break;
        }
    }
}

} // namespace

bool TcadBox::BothButtonsHeld()
{
    platform::InputProbe* probe = host ? host->inputProbe() : nullptr;
    return probe && probe->GetAsyncKeyState(platform::VK_LBUTTON) < 0 &&
           probe->GetAsyncKeyState(platform::VK_RBUTTON) < 0;
}

bool TcadBox::EscHeld()
{
    platform::InputProbe* probe = host ? host->inputProbe() : nullptr;
    return probe && probe->isDown(platform::VK_ESCAPE);
}

void TcadBox::SenTypeDraw(int x1, int y1, int x2, int y2, uint8_t typ, platform::GdiCanvas& canvas)
{
    canvas.Pen.Style = platform::psSolid;
    if (typ == 102 || typ == 103) {
        // The dotted pen stays on the canvas after the call.
        canvas.Brush.Style = platform::bsClear;
        canvas.Pen.Style = platform::psDot;
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
        return;
    }
    const int e = DashEntry(typ, true);
    if (e == 0) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
        return;
    }
    SetUpPattern(*this, e, false);
    SenTypePattern(x1, y1, x2, y2, static_cast<uint8_t>(e), canvas);
}

void TcadBox::SenTypeDraw2d(int x1, int y1, int x2, int y2, uint8_t typ,
                            platform::Direct2DCanvas& canvas)
{
    const int e = DashEntry(typ, false);
    if (e != 0) {
        SetUpPattern(*this, e, true);
        SenTypePattern2d(x1, y1, x2, y2, typ, canvas);
        return;
    }
    if (typ == 10) {
        canvas.DrawLine(QPointF(x1, y1), QPointF(x2, y2));
        return;
    }
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

void TcadBox::SenTypePattern(int x1, int y1, int x2, int y2, uint8_t typ,
                             platform::GdiCanvas& canvas)
{
    WalkPattern(*this, x1, y1, x2, y2, typ, canvas, false);
}

void TcadBox::SenTypePattern2d(int x1, int y1, int x2, int y2, uint8_t typ,
                               platform::Direct2DCanvas& canvas)
{
    WalkPattern(*this, x1, y1, x2, y2, typ, canvas, true);
}

void TcadBox::SenTypeDrawPrint(int x1, int y1, int x2, int y2, uint8_t typ,
                               platform::GdiCanvas& canvas)
{
    const double fx = double(x2) - double(x1);
    const double fy = double(y2) - double(y1);
    const double L = std::sqrt(fx * fx + fy * fy);
    if (L < 1)
        return;
    if (typ == 1) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
        return;
    }
    if (typ < 2 || typ > 8)
        return;
    // A length that is no number (a damaged file) counts as none.
    auto mmLength = [&](double v) {
        const double d = v * Pmm_x;
        return std::isfinite(d) ? d : 0.0;
    };
    const RprSenpitch& e = prSenpitch[typ];
    const double a = mmLength(e[0]);
    const double g = mmLength(e[3]);
    const double b = typ >= 5 ? mmLength(e[1]) : 0.0;
    const double c = typ >= 7 ? b : 0.0;
    const double sx = (x2 > x1) - (x2 < x1);
    const double sy = (y2 > y1) - (y2 < y1);
    auto stepOf = [&](double D) {
        return Step{sx * std::fabs(fx) * D / L, sy * std::fabs(fy) * D / L};
    };
    const Step gStep = stepOf(g);
    const double dashes[3] = {a, b, c};
    Step dashSteps[3];
    for (int i = 0; i < 3; ++i)
        dashSteps[i] = stepOf(dashes[i]);

    canvas.MoveTo(x1, y1);
    canvas.Pen.Style = platform::psSolid;
    double S = 0;
    double qx = x1, qy = y1;
    for (int round = 0; round < 100000; ++round) {
        for (int i = 0; i < 3; ++i) {
            if (!(dashes[i] > 0))
                continue;
            S += dashes[i];
            if (S >= L) {
                canvas.LineTo(x2, y2);
                return;
            }
            qx += dashSteps[i].x;
            qy += dashSteps[i].y;
            canvas.LineTo(SaturatedTrunc(qx), SaturatedTrunc(qy));
            S += g;
            if (S >= L)
                return;
            qx += gStep.x;
            qy += gStep.y;
            canvas.MoveTo(SaturatedTrunc(qx), SaturatedTrunc(qy));
        }
    }
}

void TcadBox::SenTypeDdaLine(int x1, int y1, int x2, int y2, platform::GdiCanvas& canvas)
{
    PixelWalk(x1, y1, x2, y2,
              [&](int x, int y) { SenTypeDdaStep(x, y, x1, y1, x2, y2, canvas); });
}

void TcadBox::SenTypeDdaLine2d(int x1, int y1, int x2, int y2, platform::Direct2DCanvas& canvas)
{
    PixelWalk(x1, y1, x2, y2,
              [&](int x, int y) { SenTypeDdaStep2d(x, y, x1, y1, x2, y2, canvas); });
}

void TcadBox::SenTypeDdaStep(int x, int y, int x1, int y1, int x2, int y2,
                             platform::GdiCanvas& canvas)
{
    DrawPixelStep(*this, x, y, x1, y1, x2, y2, canvas);
}

void TcadBox::SenTypeDdaStep2d(int x, int y, int x1, int y1, int x2, int y2,
                               platform::Direct2DCanvas& canvas)
{
    DrawPixelStep(*this, x, y, x1, y1, x2, y2, canvas);
}
