// The floor-area items of picked circles and arcs: a whole circle, an arc
// of less than a half circle measured as the segment between it and its
// chord, and a half circle.

#include "commands/area/floor_area_object.h"

#include "kernel/format.h"
#include "platform/message_box.h"

#include <cmath>
#include <utility>

namespace {

// EnkoKakudo: the sweep from the start angle counter-clockwise to the end.
double EnkoKakudo(double start, double end)
{
    return end >= start ? end - start : end + 360 - start;
}

// The point at `r` from c in the direction `angle`, exact on the axes.
Tpointdbl CirclePoint(Tpointdbl c, double r, double angle)
{
    return QuarterExactPoint(c.x, c.y, angle, r);
}

} // namespace

void TYukaMenobj::EnAdd(double _x1, double _y1, const Rdata& _EnRdata, uint8_t YTyp)
{
    if (_EnRdata.ztyp != Dren || YTyp != YukaEn)
        return;
    // An ellipse has no area by these formulas; measured as its circle it
    // would enter the table with the wrong area.
    if (std::fabs(_EnRdata.henpei - 1) >= 0.0001) {
        platform::MessageDlg(QStringLiteral(u"楕円は計算できません！"), platform::MsgKind::Warning,
                             platform::MbOK);
        return;
    }
    const double t = EnkoKakudo(_EnRdata.kaisikaku, _EnRdata.syurokaku);
    uint8_t shape;
    if ((t >= 359.99 && t <= 360.01) || (t >= -0.01 && t <= 0.01))
        shape = YukaCircle;
    else if (t > 0.01 && t <= 179.99)
        shape = YukaSegment;
    else if (t > 179.99 && t <= 180.01)
        shape = YukaHalfCircle;
    else {
        platform::MessageDlg(QStringLiteral(u"半円以上の円弧は、計算できません！"),
                             platform::MsgKind::Warning, platform::MbOK);
        return;
    }

    const Tpointdbl c{_EnRdata.ex1, _EnRdata.ey1};
    const double r = _EnRdata.r;
    const double startAngle = _EnRdata.kaisikaku + _EnRdata.katamuki;
    const double endAngle = _EnRdata.syurokaku + _EnRdata.katamuki;
    const Tpointdbl s = CirclePoint(c, r, startAngle), e = CirclePoint(c, r, endAngle);

    RYukaData item;
    item.KType = YTyp;
    item.Box_Type = shape;
    switch (shape) {
    case YukaCircle: {
        const Tpointdbl p = CirclePoint(c, r, VectorAngleDeg(c.x, c.y, _x1, _y1));
        item.Yokostr = SegmentText(c, p, c, p, NagasaStr(r));
        item.YaSen = YaLine(c, p);
        FugoSet(item, c, 1, 3.0);
        item.syoukei = Menseki_En(item.Yokostr.str, 3.14);
        break;
    }
    case YukaHalfCircle: {
        const Tpointdbl m = CirclePoint(c, r, startAngle + 90);
        item.Yokostr = SegmentText(c, e, e, c, NagasaStr(r));
        item.YaSen = YaLine(e, s);
        FugoSet(item, Midpoint(c, m), 1, 3.0);
        item.syoukei = Menseki_En(item.Yokostr.str, 1.57);
        break;
    }
    default: {
        const Tpointdbl f = PerpFootOrFirstEnd(s.x, s.y, e.x, e.y, c.x, c.y);
        const double cf = PointDistance(c.x, c.y, f.x, f.y);
        const Tpointdbl n = CirclePoint(c, (r + cf) / 2, VectorAngleDeg(c.x, c.y, f.x, f.y));
        item.Yokostr = SegmentText(s, e, e, s, Nagasa2tenStr(s, e));
        item.Tatestr = SegmentText(f, c, f, c, Nagasa2tenStr(f, c));
        // Along the radius to the end; a tilt can carry the sum past a
        // turn, and a stored text angle stays within one.
        Kakudo = AngleNormalize(endAngle);
        item.Tate2str = MoziIchi(Midpoint(c, e), NagasaStr(r), 1);
        item.YaSen = YaLine(c, s);
        item.YaSen2 = YaLine(c, e);
        item.YaSen3 = YaLine(e, s);
        item.YaSen4 = YaLine(c, f);
        FugoSet(item, n, 1, 3.0);
        // The sweep as shown, centred one and a half text heights under the
        // centre; the area reads it before the degree sign is added.
        const Tpointdbl under{c.x, c.y - 1.5 * TextHeight()};
        item.Ekakustr = MoziIchi(under, FormatFixed(t, 2), 1);
        item.syoukei =
            Menseki_Yumi(item.Yokostr.str, item.Tatestr.str, item.Tate2str.str, item.Ekakustr.str);
        item.Ekakustr = MoziIchi(under, item.Ekakustr.str + QStringLiteral(u"°"), 1);
        break;
    }
    }
    FYukaData.push_back(std::move(item));
    ++Fichi;
    Kakudo = 0;
}
