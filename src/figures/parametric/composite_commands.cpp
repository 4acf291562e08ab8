// The commands of figure-command text that build several figures or need a
// construction: rectangles, lines and circles with a text, polylines, and
// the arc through three points.

#include "commands/circle/circle_geometry.h"
#include "figures/parametric/command_fields.h"
#include "figures/parametric/figure_command_executor.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"

#include <cmath>

using parametric::CommandFields;

void TParaGaibuobj::Box(CommandFields& f)
{
    const double x1 = f.X(1), y1 = f.Y(2), x2 = f.X(3), y2 = f.Y(4);
    const double angle = AngleNormalize(f.A(5));
    const int32_t col = f.col(6), typ = f.typ(7), lay = f.lay(8);
    const Tpointdbl move = f.offsetsIf(9);
    const double cx = move.x, cy = move.y;
    // Lower left, lower right, upper left, upper right; turned about the
    // origin, not about a corner.
    Tpointdbl c[4] = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
    if (std::fabs(angle) > 0.0001)
        for (Tpointdbl& p : c)
            p = QuarterExactTurn(p.x, p.y, angle);
    static constexpr int kEdges[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}}; // bottom, top, left, right
    for (const auto& e : kEdges) {
        const Tpointdbl& a = c[e[0]];
        const Tpointdbl& b = c[e[1]];
        add(lineRecord(a.x + cx, a.y + cy, b.x + cx, b.y + cy, col, typ, lay), f.line());
    }
}

void TParaGaibuobj::SLine(CommandFields& f, bool withLength)
{
    const double x1 = f.X(1), y1 = f.Y(2), x2 = f.X(3), y2 = f.Y(4);
    const int32_t no = f.I(5);
    int32_t decimals = 0, unit = 0;
    QString str;
    if (withLength) {
        decimals = f.I(6);
        unit = f.I(7);
    } else {
        str = f.T(6);
    }
    // "sline" has one field more than "moline" before its attributes.
    const int k = withLength ? 1 : 0;
    const int32_t col = f.col(7 + k), typ = f.typ(8 + k), lay = f.lay(9 + k);
    const int first = 10 + k;
    const Tpointdbl move = f.offsetsIf(first);
    const double cx = move.x, cy = move.y;
    const Rdata line = lineRecord(x1 + cx, y1 + cy, x2 + cx, y2 + cy, col, typ, lay);
    add(line, f.line());
    if (withLength) {
        double L = PointDistance(line.x1, line.y1, line.x2, line.y2) * scale();
        if (unit == 1)
            L /= 1000;
        else if (unit == 2)
            L /= 100;
        const int d = decimals >= 1 && decimals <= 4 ? decimals : 0;
        str = Format(QStringLiteral("%2.*n"), d, L);
    }
    // Along the line as stored, never turned over: a line drawn leftward
    // has its text upside down below it.
    const double angle = VectorAngleDeg(line.x1, line.y1, line.x2, line.y2);
    text(f.line(), cx + (x1 + x2) / 2, cy + (y1 + y2) / 2, angle, no, style(no), 1, false, str,
         lay, 0.5);
}

void TParaGaibuobj::SArc(CommandFields& f)
{
    const double x = f.X(1), y = f.Y(2), radius = f.R(3), henpei = f.N(4), angle = f.A(5);
    const int32_t no = f.I(6);
    const QString str = f.T(7);
    const int32_t col = f.col(8), typ = f.typ(9);
    const int32_t lay = f.layIf(10, 10);
    Rdata r = arcRecord(x, y, radius, col, typ, lay);
    r.henpei = henpei;
    r.katamuki = angle;
    add(r, f.line());
    text(f.line(), x, y, angle, no, style(no), 6, false, str, lay, 0);
}

void TParaGaibuobj::SBox(CommandFields& f)
{
    const double x = f.X(1), y = f.Y(2), margin = f.R(3), height = f.R(4), angle = f.A(5);
    const int32_t field = f.I(6);
    const QString str = f.T(7);
    const int32_t col = f.col(8), typ = f.typ(9), lay = f.lay(10);
    const Tpointdbl move = f.offsetsIf(11);
    const double cx = move.x, cy = move.y;
    const uint8_t no = style(field);
    // Margin and height are paper millimetres, as the text's size is.
    double W = 0;
    if (!str.isEmpty()) {
        W = textLength(str, no) + 2 * margin;
    }
    const double H = height;
    const Tpointdbl centre{paper(x + cx), paper(y + cy)};
    Tpointdbl c[4] = {{-W / 2, -H / 2}, {W / 2, -H / 2}, {-W / 2, H / 2}, {W / 2, H / 2}};
    for (Tpointdbl& p : c) {
        if (std::fabs(angle) > 0.0001)
            p = QuarterExactTurn(p.x, p.y, angle);
        p = {centre.x + p.x, centre.y + p.y};
    }
    static constexpr int kEdges[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}}; // bottom, top, left, right
    for (const auto& e : kEdges)
        add(lineRecord(c[e[0]].x, c[e[0]].y, c[e[1]].x, c[e[1]].y, col, typ, lay, true), f.line());
    // The style was resolved before it sized the box, so it never fails.
    text(f.line(), x + cx, y + cy, angle, field >= 0 && field <= 255 ? field : no, no, 6, false,
         str, lay, 0);
}

void TParaGaibuobj::PolylineBegin(CommandFields& f)
{
    f.col(1);
    f.typ(2);
    f.layIf(3, 3);
    polylineOpen_ = true;
    polyline_.clear();
}

void TParaGaibuobj::PolylinePoint(CommandFields& f, bool last)
{
    const double x = f.X(1), y = f.Y(2);
    polyline_.push_back({x, y});
    // Standing last but one (before "write_end" in a script's result), the
    // point ends a polyline whose "polyline_end" is missing, itself included.
    if (last)
        PolylineEnd(f.line());
}

void TParaGaibuobj::PolylineEnd(const QString& line)
{
    for (size_t i = 1; i < polyline_.size(); ++i) {
        const Tpointdbl& a = polyline_[i - 1];
        const Tpointdbl& b = polyline_[i];
        add(lineRecord(a.x, a.y, b.x, b.y, lastCol_, lastTyp_, lastLay_), line);
    }
    polylineOpen_ = false;
    polyline_.clear();
}

void TParaGaibuobj::T3Arc(CommandFields& f)
{
    const Tpointdbl p1{f.X(1), f.Y(2)};
    const Tpointdbl p2{f.X(3), f.Y(4)};
    const Tpointdbl p3{f.X(5), f.Y(6)};
    const int32_t col = f.col(7), typ = f.typ(8);
    const int32_t lay = f.layIf(9, 9);
    // From P1 to P3 through P2: the centre where the bisectors of P1P3 and
    // P2P3 cross, the radius to P2. Points too near each other, or on one
    // line, make nothing.
    Tpointdbl centre{};
    double radius = 0;
    if (!En3ten_Keisan(p1, p3, p2, centre, radius))
        return;
    double start = 0, end = 0;
    ArcAnglesThrough(centre, p1, p3, p2, start, end);
    Rdata r = arcRecord(centre.x, centre.y, radius, col, typ, lay);
    r.kaisikaku = start;
    r.syurokaku = end;
    add(r, f.line());
}
