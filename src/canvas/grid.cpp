// The grid lines, computed in parallel jobs joined in job order, drawn under
// the figures, and the two one-click commands that move its base point and
// take its angle from a line or an arc.

#include "canvas/grid.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/pick_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "platform/fork_join.h"

#include <algorithm>
#include <cmath>

namespace {

// Lines closer than this on the screen (millimetres) would paint the window
// solid; such a grid is left empty, like one that fails the density test.
constexpr double kMinLineSpacingMm = 0.1;
// No family of lines grows beyond this, whatever the base point and window.
constexpr int64_t kMaxLinesPerFamily = 100000;

Rdata GridLine(double x1, double y1, double x2, double y2, uint8_t flg)
{
    Rdata r;
    r.ztyp = DrSen;
    r.flg = flg;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

struct Spacing {
    double pitchx = 0, pitchy = 0; // every line, sub lines included, world units
    double Px = 0, Py = 0;         // main lines, world units
};

// The spacing of the lines; false when the grid is to stay empty: no
// subdivision, a spacing of zero or below (or no number), main lines closer
// than half the minimum display spacing in either direction, or lines too
// close to show apart.
bool GridSpacing(double _px1, double _py1, double _scale, double _bairitu, uint8_t G,
                 bool _GridType, int32_t _GridviewHaba, Spacing& s)
{
    double px = 0, py = 0;
    if (G == 1) {
        px = _px1;
        py = _py1;
    } else if (G >= 2 && G <= 4) {
        px = _px1 / G;
        py = _py1 / G;
    } else {
        return false;
    }
    if (_GridType) {
        s = {px, py, _px1, _py1};
    } else {
        s = {px / _scale, py / _scale, _px1 / _scale, _py1 / _scale};
    }
    for (double v : {s.pitchx, s.pitchy, s.Px, s.Py})
        if (!std::isfinite(v) || !(v > 0))
            return false;
    if (s.Px * 2 * _bairitu <= _GridviewHaba || s.Py * 2 * _bairitu <= _GridviewHaba)
        return false;
    if (!(s.pitchx * _bairitu >= kMinLineSpacingMm) || !(s.pitchy * _bairitu >= kMinLineSpacingMm))
        return false;
    return true;
}

// Runs the jobs as parts of one fork-join pass; false when a job failed.
bool RunJobs(std::vector<TRRData>& out, const std::vector<std::function<void(TRRData&)>>& jobs)
{
    out.assign(jobs.size(), TRRData{});
    try {
        platform::forkJoin(static_cast<int>(jobs.size()),
                           [&](int part) { jobs[static_cast<size_t>(part)](out[static_cast<size_t>(part)]); });
    } catch (...) {
        return false;
    }
    return true;
}

// Main or sub line by the position in the main-line cycle, counted from the
// first line's position reduced modulo G (a negative start counts up to 0).
struct Cycle {
    int c;
    int G;
    uint8_t next()
    {
        if (c == 0) {
            c = 1;
            return 0;
        }
        if (c == G - 1) {
            c = 0;
            return 1;
        }
        ++c;
        return 1;
    }
};

} // namespace

void TGridobj::clear() { FGridData.clear(); }

void TGridobj::gl_set(double _kx1, double _ky1, double _px1, double _py1, double _scale,
                      double _bairitu, double _Left_x, double _Left_y, double _Right_x,
                      double _Right_y, uint8_t _Gridview, bool _GridType, int32_t _GridviewHaba,
                      double _GridKakudo)
{
    if (std::fabs(_GridKakudo) <= 0.001) {
        gl_set1(_kx1, _ky1, _px1, _py1, _scale, _bairitu, _Left_x, _Left_y, _Right_x, _Right_y,
                _Gridview, _GridType, _GridviewHaba, _GridKakudo);
        return;
    }
    FGridData.clear();
    const uint8_t G = _Gridview;
    if (G == 0 || G > 4)
        return;
    Spacing sp;
    if (!GridSpacing(_px1, _py1, _scale, _bairitu, G, _GridType, _GridviewHaba, sp))
        return;

    // The lines must cover the window: reach its corner farthest from the
    // base point, with the margin of 50 lines on top.
    double R = 0;
    for (double cx : {_Left_x, _Right_x})
        for (double cy : {_Left_y, _Right_y})
            R = std::max(R, std::hypot(cx - _kx1, cy - _ky1));
    int64_t nx = 0, ny = 0;
    if (!TryTrunc(R / sp.pitchx, nx) || !TryTrunc(R / sp.pitchy, ny))
        return;
    const int64_t kazu_x1 = nx + 50, kazu_x2 = nx + 50;
    const int64_t kazu_y1 = ny + 50, kazu_y2 = ny + 50;
    if (kazu_x1 > kMaxLinesPerFamily || kazu_y1 > kMaxLinesPerFamily)
        return;

    const double a = _GridKakudo;
    const double Lx = _Left_x, Ly = _Left_y, Rx = _Right_x, Ry = _Right_y;
    const double bx = _kx1, by = _ky1;
    // One family: line k passes through B + k * pitch * u(through) and runs
    // along u(along).
    auto family = [=](int64_t k0, int64_t k1, double through, double along, double pitch) {
        return [=](TRRData& out) {
            const double tx = std::cos(through * kDegToRad), ty = std::sin(through * kDegToRad);
            const double ax = std::cos(along * kDegToRad), ay = std::sin(along * kDegToRad);
            for (int64_t k = k0; k <= k1; ++k) {
                const double d = static_cast<double>(k) * pitch;
                const double x = bx + d * tx, y = by + d * ty;
                double qx1 = 0, qy1 = 0, qx2 = 0, qy2 = 0;
                if (!LineAcrossRect(x, y, x + ax, y + ay, Lx, Ly, Rx, Ry, qx1, qy1, qx2, qy2))
                    continue;
                out.push_back(GridLine(qx1, qy1, qx2, qy2, k % G == 0 ? 0 : 1));
            }
        };
    };
    std::vector<TRRData> parts;
    const bool ok = RunJobs(parts, {
                                       family(0, kazu_x1, a, a + 90, sp.pitchx),
                                       family(1, kazu_x2, a + 180, a + 90, sp.pitchx),
                                       family(0, kazu_y1, a + 90, a, sp.pitchy),
                                       family(1, kazu_y2, a - 90, a, sp.pitchy),
                                   });
    if (!ok)
        return;
    FGridData = std::move(parts[0]);
    for (size_t i = 1; i < parts.size(); ++i)
        FGridData.insert(FGridData.end(), parts[i].begin(), parts[i].end());
}

void TGridobj::gl_set1(double _kx1, double _ky1, double _px1, double _py1, double _scale,
                       double _bairitu, double _Left_x, double _Left_y, double _Right_x,
                       double _Right_y, uint8_t _Gridview, bool _GridType,
                       int32_t _GridviewHaba, double /*_GridKakudo*/)
{
    FGridData.clear();
    const uint8_t G = _Gridview;
    if (G == 0)
        return;
    Spacing sp;
    if (!GridSpacing(_px1, _py1, _scale, _bairitu, G, _GridType, _GridviewHaba, sp))
        return;

    int64_t kazu_x = 0, kazu_y = 0;
    if (!TryRound(std::fabs(_Left_x - _Right_x) / sp.pitchx, kazu_x) ||
        !TryRound(std::fabs(_Left_y - _Right_y) / sp.pitchy, kazu_y))
        return;
    ++kazu_x;
    ++kazu_y;
    if (kazu_x > kMaxLinesPerFamily || kazu_y > kMaxLinesPerFamily)
        return;
    int32_t Linkazux = 0, Linkazuy = 0;
    if (!TryTrunc32((_Left_x - _kx1) / sp.pitchx, Linkazux) ||
        !TryTrunc32((_Left_y - _ky1) / sp.pitchy, Linkazuy))
        return;
    const double xx1 = _kx1 + Linkazux * sp.pitchx;
    const double yy1 = _ky1 + Linkazuy * sp.pitchy;
    if (G >= 2) {
        Linkazux %= G;
        Linkazuy %= G;
    }
    const double pitchx = sp.pitchx, pitchy = sp.pitchy;
    const double Lx = _Left_x, Ly = _Left_y, Rx = _Right_x, Ry = _Right_y;
    // G = 1: every line a main line; else the main-line cycle.
    auto TateSen = [=](TRRData& out) {
        Cycle cyc{Linkazux, G};
        for (int64_t i = 0; i <= kazu_x; ++i) {
            const double x = xx1 + static_cast<double>(i) * pitchx;
            out.push_back(GridLine(x, Ly, x, Ry, G == 1 ? 0 : cyc.next()));
        }
    };
    auto YokoSen = [=](TRRData& out) {
        Cycle cyc{Linkazuy, G};
        for (int64_t i = 0; i <= kazu_y; ++i) {
            const double y = yy1 + static_cast<double>(i) * pitchy;
            out.push_back(GridLine(Lx, y, Rx, y, G == 1 ? 0 : cyc.next()));
        }
    };
    std::vector<TRRData> parts;
    if (!RunJobs(parts, {TateSen, YokoSen}))
        return;
    FGridData = std::move(parts[0]);
    FGridData.insert(FGridData.end(), parts[1].begin(), parts[1].end());
}

namespace canvas {

TGridobj* GridObject(TcadBox& box) { return dynamic_cast<TGridobj*>(box.MyGridobj.get()); }

void RegisterGridModes(CommandRegistry& registry)
{
    const ModeHandlers h{
        [](TcadBox& b, ShiftState s, double x, double y) { b.GridkizyunTen_Down(s, x, y); },
        [](TcadBox& b, ShiftState s, double x, double y) { b.GridkizyunTen_Move(s, x, y); },
        [](TcadBox& b, ShiftState s, double x, double y) { b.GridkizyunTen_Up(s, x, y); },
    };
    registry.setHandlers(dtGridkizyunTen, h);
    registry.setHandlers(dtGridKakudo, h);
}

} // namespace canvas

std::span<const Rdata> TcadBox::GridLines()
{
    if (TGridobj* g = canvas::GridObject(*this))
        return g->FGridData;
    return {};
}

void TcadBox::GridData_clear()
{
    if (TGridobj* g = canvas::GridObject(*this))
        g->clear();
}

void TcadBox::Grid_Draw()
{
    TGridobj* g = canvas::GridObject(*this);
    if (!g || FGridview == 0)
        return;
    g->gl_set(SunPo.Grd_kx, SunPo.Grd_ky, SunPo.Grd_x, SunPo.Grd_y,
              FGrupe_Scale[FWriteGrupe_No & 15], Fbairitu, left_x, left_y, Right_x, Right_y,
              FGridview, FGridType, FGridviewHaba, SunPo.Grd_Kakudo);
    platform::TPen& pen = FCanvas.Pen;
    for (const Rdata& r : g->FGridData) {
        if (r.ztyp != DrSen)
            continue;
        pen.Mode = platform::pmCopy;
        pen.Width = 1;
        pen.Style = platform::psSolid;
        pen.Color = r.flg == 0 ? FGridcolor1 : FGridcolor2;
        SenTod(r.x1, r.y1, r.x2, r.y2, FCanvas);
    }
}

namespace {

bool IsGridMode(Sbuttontype m) { return m == dtGridkizyunTen || m == dtGridKakudo; }

// The button of the step with Shift and Ctrl ignored; any other state leaves
// it as it was.
void DecodeButtonIgnoringShiftCtrl(TcadBox& box, ShiftState s)
{
    if (s.is(ssLeft) || s.is(ssShift | ssLeft) || s.is(ssCtrl | ssLeft))
        box.S_button = _M_button::L;
    else if (s.is(ssRight) || s.is(ssShift | ssRight) || s.is(ssCtrl | ssRight))
        box.S_button = _M_button::R;
}

// The grid divides by the scale as it stands (no guard against 0).
Tpointdbl GridPlacementOffset(const TcadBox& box)
{
    const double s = box.FGrupe_Scale[box.FWriteGrupe_No & 15];
    return box.Ofset_Kaiten(box.SunPo.Zikukaku, box.SunPo.ofs_x / s, box.SunPo.ofs_y / s);
}

double Direction(double x1, double y1, double x2, double y2)
{
    double g = std::atan2(y2 - y1, x2 - x1) * kRadToDeg;
    if (g < 0)
        g += 360;
    return g;
}

} // namespace

void TcadBox::GridkizyunTen_Down(ShiftState Shift, double X, double Y)
{
    TGridobj* g = canvas::GridObject(*this);
    if (!g || FGridview == 0 || !IsGridMode(FButonType))
        return;
    DecodeButtonIgnoringShiftCtrl(*this, Shift);
    if (SSB_Switch != _Bswitch::_off)
        return;
    if (S_button == _M_button::L) {
        const Tpointdbl o = GridPlacementOffset(*this);
        Dstart = {X + o.x, Y + o.y};
    } else if (S_button == _M_button::R) {
        double x = X, y = Y;
        if (!services.snap().SenTanZa(*MyDraw1, x, y, Fbairitu, 0, g->FGridData, FMyMoziRetu, false)) {
            S_button = _M_button::none;
            return;
        }
        const Tpointdbl o = GridPlacementOffset(*this);
        Dstart = {x + o.x, y + o.y};
    }
}

void TcadBox::GridkizyunTen_Move(ShiftState Shift, double X, double Y)
{
    if (!canvas::GridObject(*this) || FGridview == 0)
        return;
    if (DragMenu_Check(Shift, FButonType, X, Y)) {
        S_button = _M_button::none;
        return;
    }
    if (FButonType == dtGridkizyunTen)
        services.prompt().Msg(*this, QStringLiteral(u"グリッド基準点位置変更　対象点指示  [左クリック（自由）：右クリック（点読取り）]"));
    else if (FButonType == dtGridKakudo)
        services.prompt().Msg(*this, QStringLiteral(u"角度読取線指示    [左クイック：（平行）  右クイック：（左+180）]"));
}

void TcadBox::GridkizyunTen_Up(ShiftState, double, double)
{
    if (!canvas::GridObject(*this) || FGridview == 0 || !IsGridMode(FButonType) ||
        M_button != _M_button::none || S_button == _M_button::none ||
        SSB_Switch != _Bswitch::_off)
        return;
    if (FButonType == dtGridkizyunTen) {
        SunPo.Grd_kx = Dstart.x;
        SunPo.Grd_ky = Dstart.y;
    } else {
        double g = 0;
        TpointDblDbl line{};
        Rdata arc;
        if (services.pick().Sen_HitZahyo(*this, line, Dstart.x, Dstart.y)) {
            const double d1 = std::hypot(Dstart.x - line.x1, Dstart.y - line.y1);
            const double d2 = std::hypot(Dstart.x - line.x2, Dstart.y - line.y2);
            g = d2 >= d1 ? Direction(line.x1, line.y1, line.x2, line.y2)
                         : Direction(line.x2, line.y2, line.x1, line.y1);
        } else if (services.pick().En_HitData(*this, Dstart.x, Dstart.y, arc)) {
            const double s = arc.kaisikaku, e = arc.syurokaku, t = arc.katamuki;
            if (s == e || std::fabs(s - e) == 360) {
                g = 0;
            } else {
                const double as = AngleNormalize(s + t), ae = AngleNormalize(e + t);
                const double Sx = arc.ex1 + arc.r * std::cos(as * kDegToRad);
                const double Sy = arc.ey1 + arc.r * std::sin(as * kDegToRad);
                const double Ex = arc.ex1 + arc.r * std::cos(ae * kDegToRad);
                const double Ey = arc.ey1 + arc.r * std::sin(ae * kDegToRad);
                const double dS = std::hypot(Dstart.x - Sx, Dstart.y - Sy);
                const double dE = std::hypot(Dstart.x - Ex, Dstart.y - Ey);
                g = dE >= dS ? AngleNormalize(s + t - 90) : AngleNormalize(e + t + 90);
            }
        } else {
            return;
        }
        const double h = AngleNormalize(S_button == _M_button::L ? g - SunPo.Zikukaku
                                                                 : g + 180 - SunPo.Zikukaku);
        SunPo.H_kakudo = h;
        if (h >= 90 && h < 180)
            SunPo.Grd_Kakudo = h - 90;
        else if (h >= 180 && h < 270)
            SunPo.Grd_Kakudo = h - 180;
        else if (h >= 270 && h < 360)
            SunPo.Grd_Kakudo = h - 270;
        else if (h >= 360)
            SunPo.Grd_Kakudo = 0;
        else
            SunPo.Grd_Kakudo = h;
    }
    FButonType = FlgButonType;
    SSB_Switch = _Bswitch::_off;
    S_button = _M_button::none;
    // The full redraw with the overlays of the pending commands; it also marks
    // the cursor ring hidden, as the redraw wiped it.
    Paint_original(false);
    P_Switch = true;
}
