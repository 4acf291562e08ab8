// The cursor ring: its segments, its XOR drawing on the canvas, the moments
// it is shown and hidden, and the cursor shape of each command mode.

#include "canvas/cursor_ring.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/grid.h"
#include "canvas/slots/ring_slots.h"
#include "canvas/tcadbox.h"
#include "kernel/numbers.h"
#include "platform/input_probe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

RMemoriSet MemoriSet;

namespace {

// Ticks closer than this on the screen (millimetres) merge into a band and
// would only multiply the segments; an arm with such a spacing carries none.
constexpr double kMinTickSpacingMm = 0.1;

Rdata Segment(double x1, double y1, double x2, double y2)
{
    Rdata r;
    r.ztyp = DrSen;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

struct Rotation {
    double cx, cy, c, s;
    void apply(double& x, double& y) const
    {
        const double dx = x - cx, dy = y - cy;
        x = cx + dx * c - dy * s;
        y = cy + dx * s + dy * c;
    }
};

// The interval of parameters t for which (cx, cy) + t (ux, uy) lies in the
// window; false when the line misses it. `lowX`/`highX` tell whether each
// bound comes from an x edge (so that end can sit exactly on it).
struct Interval {
    double t0, t1;
    bool lowOnX, highOnX;
};

bool WindowInterval(double cx, double cy, double ux, double uy, double xmin, double ymin,
                    double xmax, double ymax, Interval& out)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    double lo = -inf, hi = inf;
    bool loX = false, hiX = false;
    auto slab = [&](double c, double u, double mn, double mx, bool isX) {
        if (u == 0)
            return c >= mn && c <= mx;
        double a = (mn - c) / u, b = (mx - c) / u;
        if (a > b)
            std::swap(a, b);
        if (a > lo) {
            lo = a;
            loX = isX;
        }
        if (b < hi) {
            hi = b;
            hiX = isX;
        }
        return true;
    };
    if (!slab(cx, ux, xmin, xmax, true) || !slab(cy, uy, ymin, ymax, false))
        return false;
    if (!(lo <= hi) || !std::isfinite(lo) || !std::isfinite(hi))
        return false;
    out = {lo, hi, loX, hiX};
    return true;
}

// The tick numbers k >= 1 of one run whose position sign * k * V along the
// arm lies within [t0, t1]; false when the run has none.
bool TickRange(double t0, double t1, double sign, double V, int64_t& kmin, int64_t& kmax)
{
    // Along the run the position is k * V, within [a, b].
    const double a = sign > 0 ? t0 : -t1;
    const double b = sign > 0 ? t1 : -t0;
    if (!(b > 0))
        return false;
    int64_t hiK = 0;
    if (!TryTrunc(b / V, hiK) || hiK < 1)
        return false;
    int64_t loK = 1;
    if (a > 0) {
        const double q = std::ceil(a / V);
        if (!TryTrunc(q, loK))
            return false;
        loK = std::max<int64_t>(loK, 1);
    }
    if (loK > hiK)
        return false;
    kmin = loK;
    kmax = hiK;
    return true;
}

} // namespace

void TRingobj::cut(int32_t i)
{
    if (i >= 0 && static_cast<size_t>(i) < FRingData.size())
        FRingData.resize(static_cast<size_t>(i));
}

void TRingobj::KeiSan(double _xx, double _yy, double _kkatamuki, double _Bairitu, double _scale,
                      uint8_t /*_typ*/)
{
    const RMemoriSet& m = MemoriSet;
    const double Vx = m.Memori_Lx / _scale;
    const double Vy = m.Memori_Ly / _scale;
    const double hS = m.Memori_de / _Bairitu * 0.5;
    const double hL = m.Memori_de2 / _Bairitu * 0.5;
    const int N = m.Memori_totukan;

    FRingData.clear();
    kazu = 0;
    FRingData.resize(2);
    FRingData[0] = Segment(FRleft_x, _yy, FRRight_x, _yy);
    kazu = 1;
    FRingData[1] = Segment(_xx, FRleft_y, _xx, FRRight_y);

    const double xmin = std::min(FRleft_x, FRRight_x), xmax = std::max(FRleft_x, FRRight_x);
    const double ymin = std::min(FRleft_y, FRRight_y), ymax = std::max(FRleft_y, FRRight_y);

    const bool tilted = !(std::fabs(_kkatamuki) < 0.0001);
    double a = 0;
    if (tilted) {
        a = _kkatamuki;
        if (_kkatamuki >= 325)
            a = _kkatamuki - 360;
        else if (_kkatamuki > 235)
            a = _kkatamuki - 270;
        else if (_kkatamuki > 135)
            a = _kkatamuki - 180;
        else if (_kkatamuki >= 45)
            a = _kkatamuki - 90;
    }
    const Rotation rot{_xx, _yy, std::cos(a * kDegToRad), std::sin(a * kDegToRad)};

    // The window interval of each arm, along its own untilted axis from the
    // cross point (negative: left of or below it).
    Interval arm[2]{};
    bool armIn[2] = {false, false};

    if (!tilted) {
        armIn[0] = WindowInterval(_xx, _yy, 1, 0, xmin, ymin, xmax, ymax, arm[0]);
        armIn[1] = WindowInterval(_xx, _yy, 0, 1, xmin, ymin, xmax, ymax, arm[1]);
    } else {
        for (int i = 0; i < 2; ++i) {
            Rdata& s = FRingData[static_cast<size_t>(i)];
            rot.apply(s.x1, s.y1);
            rot.apply(s.x2, s.y2);
            const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
            // An edge line parallel to the arm has no crossing; the y edges
            // are tried first, so they give the arm's first end when they can.
            const int crossings = (dy != 0 ? 2 : 0) + (dx != 0 ? 2 : 0);
            if (crossings < 2 || !std::isfinite(dx) || !std::isfinite(dy))
                return;
            // The arm's unit direction: the untilted axis turned by a.
            const double ux = i == 0 ? rot.c : -rot.s;
            const double uy = i == 0 ? rot.s : rot.c;
            // The first crossing's side: below the cross point for the y
            // edges, left of it for the x edges, seen along the arm.
            const double firstT = dy != 0 ? (FRleft_y - _yy) / uy : (FRleft_x - _xx) / ux;
            const double secondT = dy != 0 ? (FRRight_y - _yy) / uy : (FRRight_x - _xx) / ux;
            // The crossings with the edge lines can lie 10^9 away for an arm
            // tilted a hair off the axes; the arm ends where it leaves the
            // window instead.
            Interval w{};
            if (!WindowInterval(_xx, _yy, ux, uy, xmin, ymin, xmax, ymax, w)) {
                s = Segment(_xx, _yy, _xx, _yy);
                continue;
            }
            armIn[i] = true;
            arm[i] = w;
            auto end = [&](double t, bool onX, double& x, double& y) {
                x = _xx + t * ux;
                y = _yy + t * uy;
                // Put the end exactly on the edge it was cut at.
                if (onX)
                    x = std::fabs(x - xmin) <= std::fabs(x - xmax) ? xmin : xmax;
                else
                    y = std::fabs(y - ymin) <= std::fabs(y - ymax) ? ymin : ymax;
            };
            const bool firstLow = firstT <= secondT;
            double ax, ay, bx, by;
            end(w.t0, w.lowOnX, ax, ay);
            end(w.t1, w.highOnX, bx, by);
            if (firstLow)
                s = Segment(ax, ay, bx, by);
            else
                s = Segment(bx, by, ax, ay);
        }
    }

    if (!m.Memori_hyozi || !(_Bairitu >= 1))
        return;

    // Four runs: left, right, below, above; ticks only inside the window.
    for (int run = 0; run < 4; ++run) {
        const int armNo = run / 2;
        const double sign = (run % 2 == 0) ? -1.0 : 1.0;
        const double V = armNo == 0 ? Vx : Vy;
        if (!armIn[armNo] || !std::isfinite(V) || !(V > 0) ||
            !(V * _Bairitu >= kMinTickSpacingMm))
            continue;
        int64_t kmin = 0, kmax = 0;
        if (!TickRange(arm[armNo].t0, arm[armNo].t1, sign, V, kmin, kmax))
            continue;
        for (int64_t k = kmin; k <= kmax; ++k) {
            const double h = (N != 0 && k % N == 0) ? hL : hS;
            Rdata t;
            if (armNo == 0) {
                const double x = _xx + sign * static_cast<double>(k) * V;
                t = Segment(x, _yy - h, x, _yy + h);
            } else {
                const double y = _yy + sign * static_cast<double>(k) * V;
                t = Segment(_xx - h, y, _xx + h, y);
            }
            if (tilted) {
                rot.apply(t.x1, t.y1);
                rot.apply(t.x2, t.y2);
            }
            FRingData.push_back(t);
            ++kazu;
        }
    }
}

namespace canvas {

TRingobj* RingObject(TcadBox& box) { return dynamic_cast<TRingobj*>(box.MyRing1.get()); }

bool IsRingMode(int mode)
{
    switch (mode) {
    case dtHani: case dtHanipg: case dtHanipgc: case dthanipgm: case dtDraggu:
    case dtHaniCopy: case dtHaniMove: case dtHaniGai: case dtHaniParamet:
    case dtKiritoriHani: case dtHaniCopyGai: case dtKiritorisakuzyo: case dtzikukaku:
    case dtHaniGaibu: case dtHachiHani:
        return true;
    default:
        return false;
    }
}

void RegisterCanvasResidents(CommandRegistry& registry)
{
    registry.setResident(ResidentSlot::MyGridobj,
                         [](TcadBox&) { return std::make_unique<TGridobj>(); });
    registry.setResident(ResidentSlot::MyRing1,
                         [](TcadBox&) { return std::make_unique<TRingobj>(); });
}

void InstallRingServices(CanvasServices& services)
{
    services.ring().Ring_Esc = [](TcadBox& box) { box.Ring_Esc(); };
    services.ring().Ring_Draw = [](TcadBox& box) { box.Ring_Draw(); };
    services.ring().Ring_Move = [](TcadBox& box, ShiftState s, double x, double y) {
        box.Ring_Move(s, x, y);
    };
    services.ring().Ring_Up = [](TcadBox& box, ShiftState s, double x, double y) {
        box.Ring_Up(s, x, y);
    };
    services.ring().Cursor_Set = [](TcadBox& box, ShiftState, double, double) { box.Cursor_Set(); };
}

} // namespace canvas

namespace {

void SelectRingPen(TcadBox& box)
{
    platform::TPen& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmXor;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    pen.Color = box.XorPenColor(box.FRingcol);
}

bool RingApplies(const TcadBox& box)
{
    if (box.FRing_han == 0)
        return false;
    return !(box.FRing_han == 1 && !canvas::IsRingMode(box.FButonType));
}

} // namespace

void TcadBox::Ring_DrawSegments(size_t count)
{
    TRingobj* ring = canvas::RingObject(*this);
    if (!ring)
        return;
    count = std::min(count, ring->FRingData.size());
    for (size_t i = 0; i < count; ++i) {
        const Rdata& s = ring->FRingData[i];
        SenTod(s.x1, s.y1, s.x2, s.y2, FCanvas);
    }
}

void TcadBox::Ring_Move(ShiftState, double X, double Y)
{
    if (FRing_han == 0)
        return;
    if (!RingApplies(*this)) {
        Ringold = {X, Y};
        Ring_Switch = true;
        return;
    }
    TRingobj* ring = canvas::RingObject(*this);
    if (!ring)
        return;
    SelectRingPen(*this);
    if (!Ring_Switch && ring->FRingData.size() >= 2)
        Ring_DrawSegments(ring->FRingData.size());

    ring->FRleft_x = left_x;
    ring->FRleft_y = left_y;
    ring->FRRight_x = Right_x;
    ring->FRRight_y = Right_y;
    const double c = 0.3 / Fbairitu;
    ring->KeiSan(X + c, Y - c, SunPo.Zikukaku, Fbairitu, FGrupe_Scale[FWriteGrupe_No & 15], 1);

    if (ring->FRingData.size() >= 2) {
        platform::InputProbe* probe = host ? host->inputProbe() : nullptr;
        QPoint last = probe ? probe->cursorPos() : QPoint();
        for (size_t i = 0; i < ring->FRingData.size(); ++i) {
            if (probe && i % 5 == 4) {
                const QPoint now = probe->cursorPos();
                if (std::abs(now.x() - last.x()) > 1 || std::abs(now.y() - last.y()) > 1) {
                    // The mouse has moved on: keep what is on the screen, so
                    // that the next erase matches it.
                    ring->cut(static_cast<int32_t>(i));
                    break;
                }
                last = now;
            }
            const Rdata& s = ring->FRingData[i];
            SenTod(s.x1, s.y1, s.x2, s.y2, FCanvas);
        }
    }
    Ringold = {X + c, Y - c};
    Ring_kakudo = SunPo.Zikukaku;
    FCanvas.Pen.Mode = platform::pmCopy;
    Ring_Switch = false;
}

void TcadBox::Ring_Draw()
{
    if (!RingApplies(*this) || Ring_Switch)
        return;
    TRingobj* ring = canvas::RingObject(*this);
    if (!ring)
        return;
    SelectRingPen(*this);
    if (ring->FRingData.size() >= 2)
        Ring_DrawSegments(ring->FRingData.size());
    FCanvas.Pen.Mode = platform::pmCopy;
}

void TcadBox::Ring_Up(ShiftState, double, double)
{
    if (FRing_han == 1) {
        Ring_Draw();
        Ring_Switch = true;
    }
}

void TcadBox::Ring_Esc()
{
    if (FRing_han == 0 || FRing_han == 2 || Ring_NaiGai)
        return;
    Ring_Draw();
    Ring_Switch = true;
}

void TcadBox::Ring_naibudbl(bool /*_Han*/)
{
    TRingobj* ring = canvas::RingObject(*this);
    if (FRing_han != 0 && FRing_han != 2 && !Ring_NaiGai && ring && ring->FRingData.size() >= 2)
        Ringold = {-50000, -50000};
}

namespace {

// The cursor of a mode by the ring setting (column 0, 1 or 2); -1 leaves the
// cursor as it is.
int TableCursor(const TcadBox& box, int column)
{
    const uint8_t v = box.FcursorHan;
    switch (box.FButonType) {
    case dtSenDel: return column == 2 ? 17 : 7;
    case dtHani: case dtHanipg: case dtKiritorisakuzyo: case dtHaniGaibu:
        if (column == 0)
            return v == 3 ? 13 : v == 100 ? 25 : 0;
        return v == 3 ? 3 : v == 100 ? 24 : 4;
    case dtBoxSen: case dtBoxsunpo: return column == 2 ? 21 : 20;
    case dtCopyFree: case dtIdoFree: case dtkakutei: return -1;
    case dtDrafRen:
        if (v == 10)
            return column == 2 ? 21 : 20;
        if (v == 5)
            return column == 2 ? 27 : 26;
        return -1;
    case dtMozi: return column == 2 ? 19 : 9;
    case dtMoziDel: return column == 2 ? 39 : 38;
    case dtnanbering: return 42;
    case dtFukusen: return column == 2 ? 18 : 8;
    case dtSenSinsyuku: return column == 2 ? 15 : 5;
    case dttreming: return column == 2 ? 16 : 6;
    case dtHaniParamet: return column == 0 ? 32 : 33;
    case dtEnKotei: case dtEnkoKotei: case dtEnFree: case dtEnko: case dtEn3ten:
        return column == 2 ? 23 : 22;
    case dtHachi2ten: case dtHachiTen: case dtHachiHani: return column == 2 ? 35 : 34;
    case dtsenbunkatu: case dtRenSunpoCyusin: case dtsenbunkatupitch:
        return column == 2 ? 37 : 36;
    case dtsunposen: case dtSunpochi: case dtSunpochiHen: case dtRenSunpo: case dtRenSunpokaku:
    case dtRenSunpoKei:
        return column == 2 ? 31 : 30;
    case dtRenSunpoCyusin2: return 43;
    case dtRenKetuMozi: return 47;
    case dtSennakanuki: return column == 2 ? 41 : 40;
    case dtiikatusin: return 45;
    case dtiikatuBubun: return 46;
    case dtMentori: case dtMentori2: return column == 2 ? 29 : 28;
    case dtBuzaikotei2: return 44;
    default: return column == 2 ? 4 : 0;
    }
}

} // namespace

void TcadBox::Cursor_Set()
{
    if (FButonType == CMaeButonType) {
        if (FButonType == dtDrafRen) {
            if ((FcursorHan == 5 && CFcursorHan == 5) || (FcursorHan == 10 && CFcursorHan == 10))
                return;
        } else if (FcursorHan != 0 && FcursorHan != 3 && FcursorHan != 100) {
            return;
        }
    }

    int choice = -1;
    const int mode = FButonType;
    auto byVariant = [&](int one, int two, int three) {
        switch (FcursorHan) {
        case 1: return one;
        case 2: return two;
        case 3: return three;
        case 0: return 4;
        default: return -1;
        }
    };
    const bool rangeMode = mode == dtHanipgc || mode == dthanipgm || mode == dtHaniCopy ||
                           mode == dtHaniMove || mode == dtHaniGai || mode == dtKiritoriHani ||
                           mode == dtHaniCopyGai;
    if (FRing_han == 0) {
        if (rangeMode)
            choice = byVariant(11, 12, 13);
        else
            choice = TableCursor(*this, 0);
    } else if (FRing_han == 1 || FRing_han == 2) {
        if (rangeMode || mode == dtzikukaku)
            choice = byVariant(1, 2, 3);
        else if (mode == dtDraggu)
            choice = -1;
        else
            choice = TableCursor(*this, FRing_han);
    }
    if (FRing_han <= 2 && (mode == dtHani || mode == dtHanipg || mode == dtKiritorisakuzyo ||
                           mode == dtHaniGaibu))
        FcursorHan = 20;

    if (choice >= 0 && choice != Cursor) {
        Cursor = choice;
        if (host)
            host->setCursorShape(choice);
    }
    CMaeButonType = FButonType;
    CFcursorHan = FcursorHan;
}
