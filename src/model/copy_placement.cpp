// Placing the copy data into the drawing: every item moved, turned, scaled
// or mirrored by one placement rule, put into the target group and layer and
// journalled as added, in copy-data order, so one undo takes the whole
// placement back. The copy data itself is only read: the same copy data can
// be placed any number of times.

#include "model/tdrawinp.h"

#include "kernel/geometry/arc_images.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "platform/fork_join.h"

#include <cmath>
#include <string>
#include <vector>

namespace model {

void CopyPlacement::rotate(double& x, double& y) const
{
    const double u = x - cx;
    const double v = y - cy;
    x = cx + (u * cosT - v * sinT);
    y = cy + (u * sinT + v * cosT);
}

void CopyPlacement::apply(double& x, double& y) const
{
    x = bx * x;
    y = by * y;
    rotate(x, y);
    x += tx;
    y += ty;
}

CopyPlacement MakeCopyPlacement(double x0, double y0, int32_t heiko, double kx, double ky,
                                double theta, double z, double b_x, double b_y)
{
    return MakeCopyPlacementAbout(x0, y0, heiko, kx, ky, theta, z, b_x, b_y, kx - x0, ky - y0,
                                  1e-6);
}

double CopyTurnAngle(double theta, double z, double b_x, double b_y, bool mirrorTurn)
{
    // Reflecting in x = 0 (or y = 0) and turning by twice the axis angle is
    // the reflection in the line across the axis (or along it).
    const bool mirrored = (b_x < 0) != (b_y < 0);
    return AngleNormalize(mirrorTurn && mirrored ? 2.0 * z + theta : theta);
}

CopyPlacement MakeCopyPlacementAbout(double x0, double y0, int32_t heiko, double kx, double ky,
                                     double theta, double z, double b_x, double b_y,
                                     double restX, double restY, double axisNone)
{
    CopyPlacement p;
    p.bx = b_x;
    p.by = b_y;
    const double Bx = kx - x0;
    const double By = ky - y0;
    p.cx = b_x * Bx;
    p.cy = b_y * By;
    const double T0x = restX * (1.0 - b_x);
    const double T0y = restY * (1.0 - b_y);
    const double Tfx = T0x + x0;
    const double Tfy = T0y + y0;

    double tx = Tfx;
    double ty = Tfy;
    // The foot of (px, py) on the line through (ax, ay) in the axis
    // direction turned onto the unit offset (ex, ey).
    const auto footOnAxis = [&](double ax, double ay, double ex, double ey, double px, double py) {
        double a2x = 0, a2y = 0;
        OffsetRotatePoint(a2x, a2y, AngleNormalize(z), ex, ey, ax, ay);
        tx = px;
        ty = py;
        PerpFoot(tx, ty, ax, ay, a2x, a2y, px, py);
    };
    const bool axisless = std::fabs(z) <= axisNone;
    switch (heiko) {
    case 1:
        if (axisless) {
            tx = Tfx;
            ty = T0y;
        } else {
            footOnAxis(T0x, T0y, 10, 0, Tfx, Tfy);
        }
        break;
    case 2:
        if (axisless) {
            tx = T0x;
            ty = Tfy;
        } else {
            footOnAxis(T0x, T0y, 0, 10, Tfx, Tfy);
        }
        break;
    case 3: {
        double t1x, t1y, ex, ey;
        if (std::fabs(Tfx) > std::fabs(Tfy)) {
            t1x = Tfx;
            t1y = T0y;
            ex = 10;
            ey = 0;
        } else {
            t1x = T0x;
            t1y = Tfy;
            ex = 0;
            ey = 10;
        }
        if (axisless) {
            tx = t1x;
            ty = t1y;
        } else {
            footOnAxis(0, 0, ex, ey, t1x, t1y);
        }
        break;
    }
    default:
        break;
    }
    p.tx = tx;
    p.ty = ty;

    p.theta = theta;
    const double rad = theta * kDegToRad;
    p.cosT = std::cos(rad);
    p.sinT = std::sin(rad);
    return p;
}

bool PlaceCopyItem(Rdata& w, const CopyPlacement& pl)
{
    switch (w.ztyp) {
    case DrSen:
        if (w.Pflg == 0 || w.Pflg == 3) {
            pl.apply(w.x1, w.y1);
            pl.apply(w.x2, w.y2);
        } else if (w.Pflg == 1 || w.Pflg == 2) {
            // Stretched line: the fixed end only turns with the copy.
            pl.rotate(w.x1, w.y1);
            pl.apply(w.x2, w.y2);
        }
        w.Pflg = 0;
        return true;
    case DrMozi: {
        double p1x = w.mx1, p1y = w.my1, p2x = w.mx2, p2y = w.my2;
        double a = w.kakudo;
        // A mirrored text keeps reading forwards: its ends change places.
        if (pl.bx < 0) {
            const double nx1 = -p2x, ny1 = p2y, nx2 = -p1x, ny2 = p1y;
            p1x = nx1;
            p1y = ny1;
            p2x = nx2;
            p2y = ny2;
            a = VectorAngleDeg(p1x, p1y, p2x, p2y);
        }
        if (pl.by < 0) {
            const double nx1 = p2x, ny1 = -p2y, nx2 = p1x, ny2 = -p1y;
            p1x = nx1;
            p1y = ny1;
            p2x = nx2;
            p2y = ny2;
            a = VectorAngleDeg(p1x, p1y, p2x, p2y);
        }
        // The base point is scaled; the extent of the text is not.
        double q1x = std::fabs(pl.bx) * p1x;
        double q1y = std::fabs(pl.by) * p1y;
        double q2x = q1x + (p2x - p1x);
        double q2y = q1y + (p2y - p1y);
        pl.rotate(q1x, q1y);
        pl.rotate(q2x, q2y);
        w.mx1 = q1x + pl.tx;
        w.my1 = q1y + pl.ty;
        w.mx2 = q2x + pl.tx;
        w.my2 = q2y + pl.ty;
        w.kakudo = AngleNormalize(a + pl.theta);
        return true;
    }
    case Dren: {
        const ArcShape placed = PlacedArcShape(
            {w.r, w.henpei, w.kaisikaku, w.syurokaku, w.katamuki}, pl.bx, pl.by, pl.theta);
        pl.apply(w.ex1, w.ey1);
        w.r = placed.r;
        w.henpei = placed.henpei;
        w.kaisikaku = placed.kaisikaku;
        w.syurokaku = placed.syurokaku;
        w.katamuki = placed.katamuki;
        return true;
    }
    case DrTen:
        pl.apply(w.tx1, w.ty1);
        return true;
    case Drsankaku:
        // Corners as line ends: a fill meets the lines of its outline.
        pl.apply(w.px1, w.py1);
        pl.apply(w.px2, w.py2);
        pl.apply(w.px3, w.py3);
        return true;
    default:
        return false;
    }
}

} // namespace model

namespace {

[[noreturn]] void ThrowPlacement(const std::string& what)
{
    throw RangeError("Copy_Mainadd: " + what);
}

} // namespace

void Tdrawinp::Copy_Mainadd(double x0, double y0, int32_t _HeikoEncyoku, double kx, double ky,
                            double _kakudo, double _zikukaku, double b_x, double b_y,
                            uint8_t _Kakikomi, uint8_t _glp, uint8_t _lay, bool copy_move,
                            uint8_t _flg, bool _SakugaKesu, bool _hozyonasi)
{
    PlaceCopyData(x0, y0, _HeikoEncyoku, kx, ky, _kakudo, _zikukaku, b_x, b_y, _Kakikomi, _glp,
                  _lay, copy_move, _flg, _SakugaKesu, false, 0, 0, _hozyonasi);
}

void Tdrawinp::Copy_Mainadd2(double x0, double y0, int32_t _HeikoEncyoku, double kx, double ky,
                             double _kakudo, double _zikukaku, double b_x, double b_y,
                             uint8_t _Kakikomi, uint8_t _glp, uint8_t _lay, bool copy_move,
                             uint8_t _flg, bool _SakugaKesu, bool _Pen_colsyu, int32_t _pencol,
                             int32_t _Pensyu, bool _hozyonasi)
{
    const double theta = model::CopyTurnAngle(_kakudo, _zikukaku, b_x, b_y, true);
    PlaceCopyData(x0, y0, _HeikoEncyoku, kx, ky, theta, _zikukaku, b_x, b_y, _Kakikomi, _glp,
                  _lay, copy_move, _flg, _SakugaKesu, _Pen_colsyu, _pencol, _Pensyu, _hozyonasi);
}

void Tdrawinp::PlaceCopyData(double x0, double y0, int32_t _HeikoEncyoku, double kx, double ky,
                             double theta, double _zikukaku, double b_x, double b_y,
                             uint8_t _Kakikomi, uint8_t _glp, uint8_t _lay, bool copy_move,
                             uint8_t _flg, bool _SakugaKesu, bool _Pen_colsyu, int32_t _pencol,
                             int32_t _Pensyu, bool _hozyonasi)
{
    if ((x0 < -8900 && y0 < -8900) || b_x == 0 || b_y == 0)
        return;
    if (_Pen_colsyu && (_pencol < 0 || _pencol > 255 || _Pensyu < 0 || _Pensyu > 255))
        ThrowPlacement("pen " + std::to_string(_pencol) + " or line type " +
                       std::to_string(_Pensyu) + " outside 0-255");

    const model::CopyPlacement pl =
        model::MakeCopyPlacement(x0, y0, _HeikoEncyoku, kx, ky, theta, _zikukaku, b_x, b_y);

    platform::forkJoin(1, [&](int) {
        // Every item is worked out first and checked, so a bad item or
        // target refuses the whole placement before the drawing changes.
        std::vector<Rdata> placed;
        placed.reserve(FCopydata.size());
        for (const Rdata& item : FCopydata) {
            Rdata w = item;
            if (_hozyonasi && w.typ == 9 && (w.ztyp == DrSen || w.ztyp == Dren))
                continue;
            if (w.isText() && (w.s < 0 || w.s >= FDDStrList.size()))
                ThrowPlacement("text item string index " + std::to_string(w.s) + " out of range");
            if (!model::PlaceCopyItem(w, pl))
                continue; // rectangles and kind 5 are not placed

            if (_Kakikomi == 1) {
                w.glp = _glp;
                w.lay = _lay;
            } else if (_Kakikomi == 2) {
                w.glp = _glp;
            }
            if (_Pen_colsyu) {
                if (w.ztyp == DrSen || w.ztyp == Dren) {
                    w.typ = static_cast<uint8_t>(_Pensyu);
                    w.col = static_cast<uint8_t>(_pencol);
                } else if (w.ztyp == DrTen) {
                    w.col = static_cast<uint8_t>(_pencol);
                }
            }
            w.flg = _flg;
            if (w.glp > 15 || w.lay > 15)
                ThrowPlacement("target group " + std::to_string(w.glp) + " layer " +
                               std::to_string(w.lay) + " out of range");
            placed.push_back(w);
        }

        // Started only now, and opened by the first figure placed: a
        // placement that places nothing leaves the previous operation
        // undoable.
        if (copy_move && _SakugaKesu)
            BeginOperation();
        AddPlacedCopies(placed);
    });
}

void Tdrawinp::AddPlacedCopies(std::vector<Rdata>& placed)
{
    for (Rdata& w : placed) {
        if (w.isText()) {
            FStrList.append(FDDStrList.at(w.s));
            w.s = static_cast<int32_t>(FStrList.size() - 1);
        }
        cdata_add(w, 0);
    }
}
