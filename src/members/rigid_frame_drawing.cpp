#include "members/rigid_frame_drawing.h"

#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "members/figure_buffer.h"
#include "model/command_settings.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr uint8_t kSolid = 1;
constexpr uint8_t kChain = 4; // the Lo/4 and centre lines
constexpr double kRowGap = 50; // from the first row of bars to the second

QString BarLabel(int32_t count, int32_t d) { return QStringLiteral("%1-D%2").arg(count).arg(d); }

double Cos(double deg) { return std::cos(deg * kDegToRad); }
double Sin(double deg) { return std::sin(deg * kDegToRad); }

// The beam's builders: one instance per elevation.
class Beam {
public:
    Beam(FigureBuffer& buf, const RigidFrameStyles& st, const BeamBars& b)
        : buf_(buf), st_(st), b_(b), h_(b.D / 2), l_(b.S + 2 * b.d1), M_(l_ / 2), X_(b.d * b.e),
          P1_(-b.S / 4 - X_), P2_(-b.S / 4 + X_), P3_(b.S / 4 - X_), P4_(b.S / 4 + X_)
    {
    }

    void Build(int32_t spaces)
    {
        const double rowY[4] = {h_ - b_.c, h_ - b_.c - kRowGap, b_.c - h_, b_.c - h_ + kRowGap};
        // Label x, sides (left/centre, right) per row; kinds of the left and
        // right anchorages.
        for (int row = Top1; row <= Bottom2; ++row) {
            const auto& n = b_.counts[static_cast<size_t>(row)];
            const double y = rowY[row];
            HariSyukin_Add(n[0], n[1], n[2], y);
            const bool second = row == Top2 || row == Bottom2;
            const bool top = row == Top1 || row == Top2;
            const uint8_t rowflag = second ? 1 : 0;
            const double end = second ? 560 : 500;
            const double centre = second ? -200 : -260;
            const uint8_t sideL = top ? 0 : 2, sideR = top ? 1 : 3;
            HariHiki_Add(sideL, rowflag, 8, -M_ + end, y, n[0]);
            HariHiki_Add(sideL, rowflag, 8, centre, y, n[1]);
            HariHiki_Add(sideR, rowflag, 3, M_ - end, y, n[2]);
            HariTeityaku_Add(n[0], b_.t, static_cast<uint8_t>(row), y);
            HariTeityaku_Add(n[2], b_.t, static_cast<uint8_t>(row + 4), y);
        }
        // Stirrups at both ends of the drawing and evenly between.
        for (int32_t i = 0; i <= spaces; ++i) {
            const double x = -M_ + (i * l_) / spaces;
            buf_.AddLineRecord(kSolid, st_.StCol, x, h_ - b_.c, x, b_.c - h_, st_.StLay);
        }
        buf_.AddTextRecord(b_.stirrupText, 8, -250, 0, st_.Mno, st_.MoziLay, 0);
        buf_.AddTextRecord(b_.sign, 3, -500, 0, st_.FgoMno, st_.MoziLay, 0);
        for (int32_t i = 1; i <= b_.Nw; ++i) {
            const double y = -h_ + i * b_.D / (b_.Nw + 1);
            buf_.AddLineRecord(kSolid, st_.StCol, -M_, y, M_, y, st_.StLay);
        }
        for (double x : {-b_.S / 4, b_.S / 4})
            buf_.AddLineRecord(kChain, st_.LoCol, x, -(h_ + b_.c), x, h_ + b_.c, st_.LoLay);
    }

    double DrawnLength() const { return l_; }

private:
    void Bar(double x1, double x2, double y)
    {
        buf_.AddLineRecord(kSolid, st_.SyuCol, x1, y, x2, y, st_.SyuLay);
    }
    void Tick(double p, double y, bool right)
    {
        buf_.AddLineRecord(kSolid, st_.CutCol, p, y, right ? p + 100 : p - 100, y + 30, st_.CutLay);
    }
    void LeftTick(int32_t nL, int32_t nC, double y)
    {
        if (nC > nL)
            Tick(P1_, y, true);
        else if (nC < nL)
            Tick(P2_, y, false);
    }
    void RightTick(int32_t nC, int32_t nR, double y)
    {
        if (nC > nR)
            Tick(P4_, y, false);
        else if (nC < nR)
            Tick(P3_, y, true);
    }

    // One row of main bars: the extent by which sections hold bars, and a
    // tick where the bars of two neighbouring sections differ.
    void HariSyukin_Add(int32_t nL, int32_t nC, int32_t nR, double y)
    {
        const bool L = nL > 0, C = nC > 0, R = nR > 0;
        if (L && C && R) {
            Bar(-M_, M_, y);
            LeftTick(nL, nC, y);
            RightTick(nC, nR, y);
        } else if (L && !C && R) {
            Bar(-M_, P2_, y);
            Bar(P3_, M_, y);
        } else if (L && C) {
            Bar(-M_, P4_, y);
            LeftTick(nL, nC, y);
        } else if (C && R) {
            Bar(P1_, M_, y);
            RightTick(nC, nR, y);
        } else if (R) {
            Bar(P3_, M_, y);
        } else if (C) {
            Bar(P1_, P4_, y);
        } else if (L) {
            Bar(-M_, P2_, y);
        }
    }

    // A bar label: the leader from the bar at (x, y), its flag, the point
    // on the bar and the text at the flag's end.
    void HariHiki_Add(uint8_t side, uint8_t rowflag, uint8_t anchor, double x, double y,
                      int32_t count)
    {
        if (count == 0)
            return;
        static constexpr double kAngles[4] = {80, 100, 280, 260};
        const double a = kAngles[side & 3];
        const double L = rowflag == 0 ? 400 : 250;
        const double ex = x + L * Cos(a), ey = y + L * Sin(a);
        const double fx = side == 0 || side == 2 ? ex + 100 : ex - 100;
        buf_.AddLineRecord(kSolid, st_.HikisCol, x, y, ex, ey, st_.HikisLay);
        buf_.AddLineRecord(kSolid, st_.HikisCol, ex, ey, fx, ey, st_.HikisLay);
        buf_.AddPointRecord(st_.HikitCol, st_.HikitLay, x, y);
        buf_.AddTextRecord(BarLabel(count, b_.d), anchor, fx, ey, st_.Mno, st_.MoziLay, 0);
    }

    // The anchorage of one end of a row in the column: kinds 0-3 the left
    // end of the rows top 1, top 2, bottom 1, bottom 2, kinds 4-7 the right.
    void HariTeityaku_Add(int32_t count, int32_t t, uint8_t kind, double y)
    {
        if (count == 0 || t < 0 || t > 6)
            return;
        // By row and type: hook up, run (a1..a4), and the tail L1 d rather
        // than L2 d less the run and the bend.
        struct Hook {
            bool up;
            int8_t run;
            bool l1;
        };
        static constexpr Hook kHooks[4][7] = {
            {{false, 1, true}, {false, 1, false}, {false, 3, false}, {false, 3, false},
             {true, 4, false}, {true, 4, false}, {false, 1, false}},
            {{false, 2, true}, {false, 2, false}, {false, 4, false}, {false, 4, false},
             {true, 3, false}, {true, 3, false}, {false, 2, false}},
            {{false, 4, false}, {false, 4, false}, {true, 1, false}, {true, 1, true},
             {true, 1, false}, {true, 1, true}, {true, 3, false}},
            {{false, 3, false}, {false, 3, false}, {true, 2, false}, {true, 2, true},
             {true, 2, false}, {true, 2, true}, {true, 4, false}},
        };
        const Hook& hk = kHooks[kind & 3][t];
        const double a1 = b_.Bc - 150, a2 = a1 - 50, a3 = a2 - 25, a4 = a3 - 50;
        const double runs[5] = {0, a1, a2, a3, a4};
        const double A = runs[hk.run];
        const double R = b_.k * b_.d / 2;
        const double q = std::numbers::pi * R / 2;
        const double T = hk.l1 ? b_.L1 * b_.d : b_.L2 * b_.d - A - q;
        const double s = kind < 4 ? -1 : 1;
        const double x0 = kind < 4 ? -M_ : M_;
        buf_.AddLineRecord(kSolid, st_.SyuCol, x0, y, x0 + s * A, y, st_.SyuLay);
        if (hk.up)
            HookUe_Add(s, A, T, R, x0, y);
        else
            HookSita_Add(s, A, T, R, x0, y);
    }

    void HookSita_Add(double s, double A, double T, double R, double x0, double y)
    {
        buf_.AddArcRecord(kSolid, st_.SyuCol, x0 + s * A, y - R, R, 1, s < 0 ? 90 : 0,
                          s < 0 ? 180 : 90, 0, st_.SyuLay);
        const double x = x0 + s * (A + R);
        buf_.AddLineRecord(kSolid, st_.SyuCol, x, y - R, x, y - R - T, st_.SyuLay);
    }

    void HookUe_Add(double s, double A, double T, double R, double x0, double y)
    {
        buf_.AddArcRecord(kSolid, st_.SyuCol, x0 + s * A, y + R, R, 1, s < 0 ? 180 : 270,
                          s < 0 ? 270 : 0, 0, st_.SyuLay);
        const double x = x0 + s * (A + R);
        buf_.AddLineRecord(kSolid, st_.SyuCol, x, y + R, x, y + R + T, st_.SyuLay);
    }

    FigureBuffer& buf_;
    const RigidFrameStyles& st_;
    const BeamBars& b_;
    const double h_, l_, M_, X_;
    const double P1_, P2_, P3_, P4_;
};

// A middle bar a label starts from.
struct Segment {
    double x1, y1, x2, y2;
};

class Column {
public:
    Column(FigureBuffer& buf, const RigidFrameStyles& st, const ColumnBars& c)
        : buf_(buf), st_(st), c_(c), f_(c.W / 2), xo_(c.W / 2 - c.c), l_(c.S + 2 * c.d1),
          M_(l_ / 2), X_(c.d * c.e)
    {
    }

    void Build(int32_t spaces)
    {
        HasiraSyukin_Add(c_.nF, c_.nH, -xo_);
        HasiraSyukin_Add(c_.nF, c_.nH, xo_);
        Segment foot{}, head{};
        const bool middle = HasiraNakakin_Add(c_.mF, c_.mH, foot, head);
        HasiraHiki_Add(0, 0, -xo_, -M_ + 400, c_.nF);
        HasiraHiki_Add(2, 1, xo_, -M_ + 400, c_.nF);
        if (middle)
            HasiraNakaHiki_Add(0, foot, -xo_, -M_ + 500);
        HasiraHiki_Add(1, 0, -xo_, M_ - 400, c_.nH);
        HasiraHiki_Add(3, 1, xo_, M_ - 400, c_.nH);
        if (middle)
            HasiraNakaHiki_Add(1, head, -xo_, M_ - 500);
        // Hoops at both ends and evenly between; a spiral hoop rises by a
        // quarter of the pitch entered from each level to the next.
        for (int32_t i = 0; i <= spaces; ++i) {
            const double y = -M_ + (i * l_) / spaces;
            if (!c_.spiral || i == 0 || i == spaces)
                Hoop(xo_, y, -xo_, y);
            if (c_.spiral && i < spaces)
                Hoop(xo_, y + c_.P / 4, -xo_, y);
        }
        buf_.AddTextRecord(c_.hoopText, 8, 0, -200, st_.Mno, st_.MoziLay, 90);
        buf_.AddTextRecord(c_.sign, 6, 0, -400, st_.FgoMno, st_.MoziLay, 0);
        buf_.AddLineRecord(kChain, st_.LoCol, -(f_ + c_.c), 0, f_ + c_.c, 0, st_.LoLay);
    }

    double DrawnLength() const { return l_; }

private:
    void Hoop(double x1, double y1, double x2, double y2)
    {
        buf_.AddLineRecord(kSolid, st_.StCol, x1, y1, x2, y2, st_.StLay);
    }
    void Bar(double x, double y1, double y2)
    {
        buf_.AddLineRecord(kSolid, st_.SyuCol, x, y1, x, y2, st_.SyuLay);
    }

    // An outer bar, with a tick where the extra bars of the foot or the
    // head end.
    void HasiraSyukin_Add(int32_t nF, int32_t nH, double x)
    {
        Bar(x, -M_, M_);
        if (nF > nH)
            buf_.AddLineRecord(kSolid, st_.CutCol, x, X_, x - 30, X_ - 100, st_.CutLay);
        else if (nF < nH)
            buf_.AddLineRecord(kSolid, st_.CutCol, x, -X_, x - 30, -X_ + 100, st_.CutLay);
    }

    // The middle bars spread evenly between the outer bars: through the
    // whole height when foot and head have as many, otherwise the foot's up
    // to X and the head's from -X. False, drawing nothing, unless both
    // groups have bars; `foot` and `head` get the last bar of each group.
    bool HasiraNakakin_Add(int32_t mF, int32_t mH, Segment& foot, Segment& head)
    {
        if (mF <= 0 || mH <= 0)
            return false;
        const double x0 = -xo_, w = c_.W - 2 * c_.c;
        auto group = [&](int32_t m, double y1, double y2) {
            Segment last{};
            for (int32_t i = 1; i <= m; ++i) {
                const double x = x0 + i * w / (m + 1);
                Bar(x, y1, y2);
                last = {x, y1, x, y2};
            }
            return last;
        };
        if (mF == mH) {
            foot = head = group(mF, -M_, M_);
        } else {
            foot = group(mF, -M_, X_);
            head = group(mH, -X_, M_);
        }
        return true;
    }

    void Label(uint8_t side, double qx, double qy, double ex, double ey, int32_t count)
    {
        const bool upward = side == 0 || side == 2;
        const double fy = upward ? ey + 100 : ey - 100;
        buf_.AddLineRecord(kSolid, st_.HikisCol, qx, qy, ex, ey, st_.HikisLay);
        buf_.AddLineRecord(kSolid, st_.HikisCol, ex, ey, ex, fy, st_.HikisLay);
        buf_.AddPointRecord(st_.HikitCol, st_.HikitLay, qx, qy);
        buf_.AddTextRecord(BarLabel(count, c_.d), upward ? 8 : 3, ex, fy, st_.Mno, st_.MoziLay,
                           90);
    }

    void HasiraHiki_Add(uint8_t side, uint8_t rowflag, double x, double y, int32_t count)
    {
        if (count == 0)
            return;
        static constexpr double kAngles[4] = {170, 190, 10, 350};
        const double a = kAngles[side & 3];
        const double L = rowflag == 0 ? 400 : 250;
        Label(side, x, y, x + L * Cos(a), y + L * Sin(a), count);
    }

    // The label of a group of middle bars: its leader starts where the line
    // from the reference point to the leader's end crosses the bar's line.
    void HasiraNakaHiki_Add(uint8_t side, const Segment& bar, double x, double y)
    {
        const double a = side == 0 ? 170 : 190;
        const double ex = x + 250 * Cos(a), ey = y + 250 * Sin(a);
        double qx = 0, qy = 0;
        if (!LineIntersect(qx, qy, x, y, ex, ey, bar.x1, bar.y1, bar.x2, bar.y2))
            return;
        Label(side == 0 ? 0 : 1, qx, qy, ex, ey, 2);
    }

    FigureBuffer& buf_;
    const RigidFrameStyles& st_;
    const ColumnBars& c_;
    const double f_, xo_, l_, M_, X_;
};

} // namespace

bool StirrupSpaces(double l, double P, int32_t& n)
{
    if (!(P > 0))
        return false;
    const double q = l / P;
    if (!(std::fabs(q) < kMaxDivisions))
        return false;
    int32_t spaces = static_cast<int32_t>(std::trunc(q));
    if (spaces < 1)
        spaces = 1; // shorter than the pitch: one space, a stirrup at each end
    else if (l / spaces > P)
        ++spaces;
    if (spaces + 1 > kMaxDivisions)
        return false;
    n = spaces;
    return true;
}

namespace {

// The elevation built once its stirrups or hoops can be drawn.
template <class Elevation, class Bars>
bool BuildElevation(FigureBuffer& buf, const RigidFrameStyles& st, const Bars& bars)
{
    Elevation e(buf, st, bars);
    int32_t n = 0;
    if (!StirrupSpaces(e.DrawnLength(), bars.P, n))
        return false;
    e.Build(n);
    return true;
}

} // namespace

bool Hari_Keisan(FigureBuffer& buf, const RigidFrameStyles& st, const BeamBars& b)
{
    return BuildElevation<Beam>(buf, st, b);
}

bool Hasira_Keisan(FigureBuffer& buf, const RigidFrameStyles& st, const ColumnBars& c)
{
    return BuildElevation<Column>(buf, st, c);
}
