/*
 * Works out the pieces of a dimension (extension lines, dimension line, end marks, value text) and
 * appends them to FZaSun, where Sunpo_Kakutei reads the newest group back to its marker. A
 * measured point enters through sunKeisan, which hands over to RuisunKeisan when RuisunHan is set.
 * Both drop the point onto the end line and keep that foot in bak_x2 and bak_y2 as the start of
 * the next piece. The field count separates first, second and later points, and ikaime holds back
 * the commit until there is a value. Sunpouchi builds a whole group from two given points instead.
 */
#include "commands/dimension/linear_dimension_object.h"

#include "commands/dimension/dimension_values.h"
#include "kernel/geometry/points.h"

#include <utility>

namespace {

// The foot of the perpendicular from P on the infinite line through the two
// points. A line without length has no direction to drop a perpendicular
// on: the point stays where it is.
Tpointdbl FootOn(double x1, double y1, double x2, double y2, Tpointdbl p)
{
    Tpointdbl f = p;
    if (x1 == x2 && y1 == y2)
        return f;
    PerpFoot(f.x, f.y, x1, y1, x2, y2, p.x, p.y);
    return f;
}

Tpointdbl FootOn(const TpointDblDbl& line, Tpointdbl p)
{
    return FootOn(line.x1, line.y1, line.x2, line.y2, p);
}

// A wing point: L from P in the direction a, folded once; a direction
// along +x lands exactly on P's y.
Tpointdbl Wing(double px, double py, double a, double L)
{
    Tpointdbl w;
    PolarPoint(w.x, w.y, Kakudo360(a), L, px, py);
    return w;
}

// Only the value 1 means wings; with any other value sunKeisan and Sunpouchi mark the ends with
// points.
bool WithArrows(const RSunpoSettei& s)
{
    return s.Tanbustori == 1;
}

// The points of a measured point P: F2 on the dimension line, the extension
// line from F1 to F3.
struct MeasuredPoint {
    Tpointdbl F1, F2, F3;
};

MeasuredPoint Measure(const TSunpoobj& o, Tpointdbl p, const RSunpoSettei& s)
{
    MeasuredPoint m;
    m.F2 = FootOn(o.ax3, o.ay3, o.ax4, o.ay4, p);
    if (s.HikinobiHan) {
        // A point 80 from the dimension line with AsiAki 5 shifts the line by 75; a point nearer
        // than AsiAki gives a negative shift.
        const double d = PointDistance(p.x, p.y, m.F2.x, m.F2.y) - s.AsiAki;
        m.F1 = FootOn(SegOffsetToPoint(1, o.ax3, o.ay3, o.ax4, o.ay4, p.x, p.y, d), p);
    } else {
        // Without HikinobiHan the extension line starts on the start line, however far away P was
        // clicked.
        m.F1 = FootOn(o.ax1, o.ay1, o.ax2, o.ay2, p);
    }
    const double de = s.AtaiDe;
    m.F3 = FootOn(SegOffsetToPoint(0, o.ax3, o.ay3, o.ax4, o.ay4, m.F1.x, m.F1.y, de), p);
    return m;
}

} // namespace

// The first four coordinates are the start line, the last four the end line on which the dimension
// line runs. They are taken by value, so later changes to the canvas's reference lines do not
// reach this object.
TSunpoobj::TSunpoobj(double _ax1, double _ay1, double _ax2, double _ay2, double _ax3,
                     double _ay3, double _ax4, double _ay4, double _Kaku, double _scale,
                     const TRRmoziretu2& _MyMoziRetu, uint8_t _senban, uint8_t _Tenban,
                     uint8_t _moziban)
    : ax1(_ax1), ay1(_ay1), ax2(_ax2), ay2(_ay2), ax3(_ax3), ay3(_ay3), ax4(_ax4), ay4(_ay4),
      Kakudo(_Kaku), scale(_scale), Str_No(model::SunpoStyleNo(_moziban)), Seniro_No(_senban),
      Teniro_No(_Tenban), MoziRetu(_MyMoziRetu)
{
}

void TSunpoobj::clear()
{
    // The bak fields and ikaime keep their old values here; the next first point overwrites them
    // through BeginChain.
    FZaSun.clear();
    count = 0;
}

void TSunpoobj::cls(double _x, double _y)
{
    clear();
    sunKeisan(_x, _y);
}

void TSunpoobj::MozisyuHen(uint8_t _moziban)
{
    Str_No = model::SunpoStyleNo(_moziban);
}

const Rmoziretu2& TSunpoobj::ValueStyle() const
{
    return MoziRetu[model::SunpoStyleNo(Str_No)];
}

void TSunpoobj::CentredValue(double ax, double ay, double bx, double by, const RSunpoSettei& s)
{
    RSundata v;
    v.typ = SundataValue;
    v.col = Str_No;
    v.str = AtaiMozi(ax, ay, bx, by, scale, s);
    v.kaku = Kakudo;
    v.x1 = (ax + bx) / 2;
    v.y1 = (ay + by) / 2;
    // The text must exist before this call, which places the value by it from the midpoint. Note
    // that y2 is passed before x2.
    AtaiIchi(v.x1, v.y1, v.str, v.y2, v.x2, Kakudo, ValueStyle(), s);
    FZaSun.push_back(std::move(v));
}

// The first point yields no value yet, so ikaime makes Sunpo_Kakutei return early. The foot kept
// in bak_xa and bak_ya is the origin from which RuisunKeisan measures.
void TSunpoobj::BeginChain(double bx, double by)
{
    Append(SundataMarker, 0, 0, 0, 0, 0);
    bak_xa = bx;
    bak_ya = by;
    ikaime = true;
}

void TSunpoobj::Append(uint8_t typ, uint8_t col, double x1, double y1, double x2, double y2)
{
    RSundata d;
    d.typ = typ;
    d.col = col;
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    FZaSun.push_back(std::move(d));
}

void TSunpoobj::sunKeisan(double _x, double _y)
{
    // Read afresh for each point, so a changed setting applies from the next point on, even within
    // a chain.
    const RSunpoSettei s = model::SunpoSettei();
    if (s.RuisunHan) {
        RuisunKeisan(s.Ruisun, _x, _y, s);
        return;
    }
    const MeasuredPoint m = Measure(*this, {_x, _y}, s);
    const double ax = bak_x2, ay = bak_y2;
    const double bx = m.F2.x, by = m.F2.y;
    const bool arrows = WithArrows(s);
    Wings w{};
    // At the first point ax and ay are leftovers, but the wings computed from them go unused
    // because no mark is drawn then.
    const bool wings = YaKeisan(w, ax, ay, bx, by, s);
    auto extension = [&] { Append(SundataLine, Seniro_No, m.F1.x, m.F1.y, m.F3.x, m.F3.y); };
    // The end mark at (x, y): a point, or with arrows the two wings there.
    auto mark = [&](double x, double y, double wx1, double wy1, double wx2, double wy2) {
        if (!arrows) {
            Append(SundataPoint, Teniro_No, x, y, 0, 0);
        } else if (wings) {
            Append(SundataLine, Teniro_No, x, y, wx1, wy1);
            Append(SundataLine, Teniro_No, x, y, wx2, wy2);
        }
    };
    auto startMark = [&] { mark(ax, ay, w.sx1, w.sy1, w.sx2, w.sy2); };
    auto endMark = [&] { mark(bx, by, w.ex1, w.ey1, w.ex2, w.ey2); };

    if (count == 0) {
        BeginChain(bx, by);
        extension();
    } else {
        // The second point adds no marker, so its group still includes the first point's extension
        // line and both are committed together. Later points open their own group, which keeps
        // earlier pieces from being committed again.
        if (count == 1) {
            startMark();
        } else {
            Append(SundataMarker, 0, 0, 0, 0, 0);
        }
        Append(SundataLine, Seniro_No, ax, ay, bx, by);
        extension();
        // Later groups with arrows carry the start wings too; with points
        // the start point is the previous group's end point already.
        if (count > 1 && arrows)
            startMark();
        endMark();
        CentredValue(ax, ay, bx, by, s);
        ikaime = false;
    }
    bak_x2 = bx;
    bak_y2 = by;
    ++count;
}

// The dimension line runs from the previous foot, but the value is measured from the chain's
// first: feet at 0, 100 and 250 give a last line of 150 and a value for 250.
void TSunpoobj::RuisunKeisan(uint8_t ruisun, double _x, double _y, const RSunpoSettei& s)
{
    const MeasuredPoint m = Measure(*this, {_x, _y}, s);
    const double ax = bak_x2, ay = bak_y2;
    const double bx = m.F2.x, by = m.F2.y;
    // With values only, every drawn piece keeps its place in the list as an
    // empty line, which stands for no figure.
    const bool valueOnly = ruisun == 1;
    auto drawn = [&](uint8_t typ, uint8_t col, double x1, double y1, double x2, double y2) {
        if (valueOnly)
            Append(SundataLine, col, 0, 0, 0, 0);
        else
            Append(typ, col, x1, y1, x2, y2);
    };
    auto extension = [&] {
        drawn(SundataLine, Seniro_No, m.F1.x, m.F1.y, m.F3.x, m.F3.y);
    };

    if (count == 0) {
        BeginChain(bx, by);
        extension();
    } else {
        // The marker bypasses `drawn` because it must survive with values only; otherwise the
        // commit would run on into the previous group.
        if (count == 1)
            drawn(SundataPoint, Teniro_No, ax, ay, 0, 0);
        else
            Append(SundataMarker, 0, 0, 0, 0, 0);
        drawn(SundataLine, Seniro_No, ax, ay, bx, by);
        extension();
        Wings w{};
        // Tanbustori is not consulted here, so wings appear whenever YaNagasa is not 0, and only
        // at the end point.
        if (RuisunYaKeisan(w, ax, ay, bx, by, s)) {
            drawn(SundataLine, Teniro_No, bx, by, w.ex1, w.ey1);
            drawn(SundataLine, Teniro_No, bx, by, w.ex2, w.ey2);
        }
        RSundata v;
        v.typ = SundataValue;
        v.col = Str_No;
        v.str = AtaiMozi(bx, by, bak_xa, bak_ya, scale, s);
        double angle = Kakudo;
        // The value follows the extension line; one shorter than 1e-5 has no usable direction, so
        // Kakudo stands in.
        if (PointDistance(m.F1.x, m.F1.y, m.F3.x, m.F3.y) >= 1e-5)
            angle = VectorAngleDeg(m.F1.x, m.F1.y, m.F3.x, m.F3.y);
        v.x1 = bx;
        v.y1 = by;
        AtaiIchi2(v.x1, v.y1, angle, v.str, v.y2, v.x2, ValueStyle(), s);
        v.kaku = angle;
        FZaSun.push_back(std::move(v));
        ikaime = false;
    }
    bak_x2 = bx;
    bak_y2 = by;
    ++count;
}

// For a line at 0 degrees with YaKakudo 15, the start wings point to 15 and 345 and the end wings
// to 165 and 195, so both pairs open inwards. A zero length returns false and leaves `w`
// untouched.
bool TSunpoobj::RuisunYaKeisan(Wings& w, double ax, double ay, double bx, double by,
                               const RSunpoSettei& s) const
{
    const double L = s.YaNagasa;
    if (L == 0)
        return false;
    const double a = s.YaKakudo;
    const double theta = VectorAngleDeg(ax, ay, bx, by);
    const Tpointdbl s1 = Wing(ax, ay, theta + a, L);
    const Tpointdbl s2 = Wing(ax, ay, theta - a, L);
    const Tpointdbl e1 = Wing(bx, by, theta + 180 - a, L);
    const Tpointdbl e2 = Wing(bx, by, theta + 180 + a, L);
    w = {s1.x, s1.y, s2.x, s2.y, e1.x, e1.y, e2.x, e2.y};
    return true;
}

bool TSunpoobj::YaKeisan(Wings& w, double ax, double ay, double bx, double by,
                         const RSunpoSettei& s) const
{
    return WithArrows(s) && RuisunYaKeisan(w, ax, ay, bx, by, s);
}

void TSunpoobj::Sunpouchi(double _x1, double _y1, double _x2, double _y2)
{
    const RSunpoSettei s = model::SunpoSettei();
    // Set before CentredValue, which turns the text by Kakudo; the new direction stays in the
    // object afterwards.
    Kakudo = VectorAngleDeg(_x1, _y1, _x2, _y2);
    Append(SundataMarker, 0, 0, 0, 0, 0);
    // With any other AtaiSen the group holds the value alone.
    if (s.AtaiSen == 1) {
        Append(SundataLine, Seniro_No, _x1, _y1, _x2, _y2);
        if (WithArrows(s)) {
            Wings w{};
            if (YaKeisan(w, _x1, _y1, _x2, _y2, s)) {
                Append(SundataLine, Seniro_No, _x1, _y1, w.sx1, w.sy1);
                Append(SundataLine, Seniro_No, _x1, _y1, w.sx2, w.sy2);
                Append(SundataLine, Seniro_No, _x2, _y2, w.ex1, w.ey1);
                Append(SundataLine, Seniro_No, _x2, _y2, w.ex2, w.ey2);
            }
        } else {
            Append(SundataPoint, Teniro_No, _x1, _y1, 0, 0);
            Append(SundataPoint, Teniro_No, _x2, _y2, 0, 0);
        }
    }
    CentredValue(_x1, _y1, _x2, _y2, s);
    // Both ends are known, so the group can be committed at once; count and the bak fields are not
    // touched.
    ikaime = false;
}
