/*
 * Turns rows of coordinate text into figures in two independent ways: a closed outline with a
 * centroid cross and vertex marks, and a ruled table of the area computation. Both empty `out`
 * first, swap x and y on request and feed the points to a TSokuteiMenobj, whose results give the
 * cross or the table's numbers. The outline refuses a cell that is no number, while the table
 * counts it as 0 and goes on.
 */
#include "commands/area/coordinate_outline.h"

#include "commands/area/measurement_object.h"
#include "kernel/format.h"
#include "kernel/numbers.h"
#include "kernel/parse.h"
#include "model/text_extent_length.h"

#include <algorithm>
#include <cmath>

namespace {

// The arms of the centroid cross, in coordinate units on each side.
constexpr double kCrossArm = 0.2;
// A smaller radius gives no vertex circle.
constexpr double kLeastRadius = 0.0001;

// The table's rows are this far apart, paper millimetres.
constexpr double kRowPitch = 6;
// The table runs from x 0 to this.
constexpr double kTableRight = 142;

// Where the numbers of each column have their decimal point.
constexpr double kNumberRef = 6.5;
// Each of these five lies 11 to the right of its column's left line (12, 38, 64, 90, 116), leaving
// 15 for the decimals. They must move together with the verticals ruled at the end of
// CoordinateAreaTable.
constexpr double kXRef = 23;
constexpr double kYRef = 49;
constexpr double kAreaRef = 75;
constexpr double kGyRef = 101;
constexpr double kGxRef = 127;

double CellNumber(const QString& text)
{
    double v = 0;
    return TryStrToFloat(text, v) ? v : 0;
}

struct Point {
    double x, y;
};

} // namespace

// Parses everything before drawing anything, so a refusal leaves `out` empty; `badText` is set
// only with NotANumber. No rows is no refusal: the result is None with no figures.
CoordinateRefusal CoordinateOutlineFigures(const std::vector<CoordinateRow>& rows,
                                           const CoordinateOutputSettings& settings,
                                           CoordinateFigures& out, QString& badText)
{
    out = {};
    // The outline's rows, every cell a number.
    std::vector<Point> pts;
    for (const CoordinateRow& row : rows) {
        // An empty x ends the outline even if y is filled; later rows are not looked at.
        if (row.x.isEmpty())
            break;
        double x = 0, y = 0;
        if (!TryStrToFloat(row.x, x)) {
            badText = row.x;
            return CoordinateRefusal::NotANumber;
        }
        if (!TryStrToFloat(row.y, y)) {
            badText = row.y;
            return CoordinateRefusal::NotANumber;
        }
        pts.push_back(settings.swapXY ? Point{y, x} : Point{x, y});
    }
    double radius = 0;
    // The radius text matters only for circles, so with another mark a bad one refuses nothing.
    if (settings.mark == 0 && !TryStrToFloat(settings.radius, radius)) {
        badText = settings.radius;
        return CoordinateRefusal::NotANumber;
    }
    if (pts.empty())
        return CoordinateRefusal::None;

    const double divisor = ScaleDivisor(settings.scale);
    const bool metres = settings.unit == 0;
    // Coordinates to paper millimetres: with metres and a divisor of 100, 2.5 becomes 25, and the
    // cross arm of 0.2 becomes 2.
    auto paper = [divisor, metres](double v) { return (metres ? v * 1000 : v) / divisor; };
    const Point p1 = pts.front();

    // The centroid of the very polygon drawn, relative to its first point.
    TSokuteiMenobj m;
    for (const Point& p : pts)
        m.Add(p.x, p.y, 1);
    const double xc = m.xc(), yc = m.yc();
    const uint8_t typ = settings.SenPenTyp, col = settings.SenPencol;
    auto line = [&](double x1, double y1, double x2, double y2) {
        SenRec_Add(out, typ, col, 0, 0, x1, y1, x2, y2);
    };
    line(paper(xc - kCrossArm), paper(yc), paper(xc + kCrossArm), paper(yc));
    line(paper(xc), paper(yc - kCrossArm), paper(xc), paper(yc + kCrossArm));

    std::vector<Point> rel;
    // The first point becomes the paper origin, the same origin the centroid cross is placed from.
    for (const Point& p : pts)
        rel.push_back({paper(p.x - p1.x), paper(p.y - p1.y)});
    for (size_t k = 1; k < rel.size(); ++k)
        line(rel[k - 1].x, rel[k - 1].y, rel[k].x, rel[k].y);
    line(rel.back().x, rel.back().y, rel.front().x, rel.front().y);

    for (const Point& p : rel) {
        Rdata r{};
        if (settings.mark == 0) {
            if (std::fabs(radius) < kLeastRadius)
                continue;
            r.ztyp = Dren;
            r.typ = settings.EnPenTyp;
            r.col = settings.EnPencol;
            r.ex1 = p.x;
            r.ey1 = p.y;
            // The radius does not pass through `paper`, so the circles keep their size at every
            // scale.
            r.r = radius;
            r.henpei = 1;
        } else if (settings.mark == 1) {
            r.ztyp = DrTen;
            r.typ = typ;
            r.col = col;
            r.tx1 = p.x;
            r.ty1 = p.y;
        } else {
            continue;
        }
        out.Copydata.push_back(r);
    }
    // Checking the finished figures also catches numbers that parsed well but overflowed in the
    // scaling or the centroid. One bad figure drops them all.
    if (!std::all_of(out.Copydata.begin(), out.Copydata.end(), FiniteFigure)) {
        out = {};
        return CoordinateRefusal::TooLarge;
    }
    return CoordinateRefusal::None;
}

void CoordinateAreaTable(const std::vector<CoordinateRow>& rows,
                         const CoordinateOutputSettings& settings, const TRRmoziretu2& styles,
                         CoordinateFigures& out)
{
    out = {};
    const uint8_t no = settings.KMozi_No;
    const Rmoziretu2& style = styles[std::min<size_t>(no, styles.size() - 1)];
    const uint8_t typ = settings.SenPenTyp, col = settings.SenPencol;
    // What the text height leaves free in a row; half of it goes below the text and half above.
    // With takasa 30, h is 3: the heading stands at 0 between rules at 4.5 and -1.5.
    const double h = kRowPitch - style.takasa / 10.0;
    auto line = [&](double x1, double y1, double x2, double y2) {
        SenRec_Add(out, typ, col, 0, 0, x1, y1, x2, y2);
    };
    auto rule = [&](double y) { line(0, y, kTableRight, y); };
    // Each text stands with its bottom left on the point given.
    ClipTextAttrs attrs;
    attrs.style = no;
    attrs.col = no;
    auto text = [&](const QString& t, double x, double y) {
        MoziRec_Add(out, t, 0, x, y, attrs, styles);
    };
    // The number's decimal point (a full-width one too), or its right end
    // without one, on the column's line.
    auto number = [&](const QString& t, double ref, double y) {
        // For "12.345000" only the width of "12" is taken off `ref`; a row number such as "7" has
        // no point, so its whole width is, and it ends on `ref`.
        qsizetype point = t.size();
        for (qsizetype i = 0; i < t.size(); ++i)
            if (t[i] == u'.' || t[i] == u'．') {
                point = i;
                break;
            }
        text(t, ref - TextExtentLength(t.left(point), style.Haba, style.Pitch), y);
    };
    auto fixed = [](double v) { return Format("%2.6f", v); };

    const double top = kRowPitch - h / 2;
    text(QStringLiteral("番号"), 2, 0);
    text(QStringLiteral("座標X(m)"), 18, 0);
    text(QStringLiteral("座標Y(m)"), 44, 0);
    text(QStringLiteral("面積A(m^u2)"), 70, 0);
    text(QStringLiteral("Gy(m^u3)"), 98, 0);
    text(QStringLiteral("Gx(m^u3)"), 124, 0);
    rule(top);
    rule(-h / 2);

    TSokuteiMenobj m;
    int n = 0;
    Point first{0, 0};
    for (const CoordinateRow& row : rows) {
        // Unlike the outline, only a row with both cells empty ends the table; one with y alone
        // counts with x as 0.
        if (row.x.isEmpty() && row.y.isEmpty())
            break;
        const double cx = CellNumber(row.x), cy = CellNumber(row.y);
        const Point p = settings.swapXY ? Point{cy, cx} : Point{cx, cy};
        if (n == 0)
            first = p;
        ++n;
        // Add comes before the reads below, since `m` carries the running state: the row's cells
        // are read right after its own point went in, the totals after the last one.
        m.Add(p.x - first.x, p.y - first.y, 1);
        const double y = -kRowPitch * n;
        number(Format("%d", n), kNumberRef, y);
        number(fixed(m.xd()), kXRef, y);
        number(fixed(m.yd()), kYRef, y);
        number(fixed(m.BuMenSeki()), kAreaRef, y);
        number(fixed(m.bugy()), kGyRef, y);
        number(fixed(m.bugx()), kGxRef, y);
        rule(y - h / 2);
    }

    // With no rows n is 0, and the total and centroid rows still follow the heading, at -6 and
    // -12.
    const double totalY = -kRowPitch * (n + 1);
    text(QStringLiteral("合  計"), 18, totalY);
    number(fixed(m.MenSeki()), kAreaRef, totalY);
    number(fixed(m.tgy()), kGyRef, totalY);
    number(fixed(m.tgx()), kGxRef, totalY);
    rule(totalY - h / 2);

    const double centroidY = -kRowPitch * (n + 2);
    text(QStringLiteral("図  芯 (m) [Xc=Gy/A  Yc=Gx/A]"), 18, centroidY);
    // Xc stands in the Gy column and Yc in the Gx column, matching the quotients in the label.
    number(fixed(m.xc()), kGyRef, centroidY);
    number(fixed(m.yc()), kGxRef, centroidY);
    rule(centroidY - h / 2);

    // The labels of the total and centroid rows span the columns to their
    // left: those columns' lines stop above them.
    const double bottom = centroidY - h / 2;
    for (double x : {0.0, 90.0, 116.0, kTableRight})
        line(x, top, x, bottom);
    // With four rows and h 3, the line at 64 ends at -31.5, under the total, to part its label
    // from the area. Those at 12 and 38 end at -25.5, under the last row, and the full ones at
    // -37.5.
    line(64, top, 64, totalY - h / 2);
    for (double x : {12.0, 38.0})
        line(x, top, x, -kRowPitch * n - h / 2);
}
