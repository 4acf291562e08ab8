/*
 * Turns four corners into one entry of the floor-area data. SikakuAdd hands its own copy of the
 * corners to Sikaku_Hantei, which has Zyunban_Kakutei put them into boundary order before it tells
 * the shape; the side texts, height lines, sign position and area are all taken from that order.
 * Corners with no convex order end in a warning and add no entry.
 */
#include "commands/area/four_point_figures.h"

#include "commands/area/floor_area_object.h"
#include "platform/message_box.h"

#include <cmath>
#include <utility>

namespace {

// The sides' cross product within which they count as parallel, square
// paper millimetres.
constexpr double kParallel = 1e-7;

} // namespace

std::array<double, 4> CornerAngles(const FourCorners& p)
{
    return {KousaKakudo(p[0], p[1], p[0], p[3]), KousaKakudo(p[1], p[0], p[1], p[2]),
            KousaKakudo(p[2], p[1], p[2], p[3]), KousaKakudo(p[3], p[0], p[3], p[2])};
}

bool Zyunban_Kakutei(FourCorners& p)
{
    // Leaving aside start and direction, four points can be joined in just three orders, so these
    // cover every case. An order whose sides cross falls short of 360: (0,0), (1,1), (1,0), (0,1)
    // gives four angles of 45 as listed, but four of 90 in the third order.
    const FourCorners orders[] = {
        {p[0], p[1], p[2], p[3]},
        {p[0], p[2], p[3], p[1]},
        {p[0], p[3], p[1], p[2]},
    };
    for (const FourCorners& q : orders) {
        const std::array<double, 4> a = CornerAngles(q);
        const double sum = a[0] + a[1] + a[2] + a[3];
        if (sum >= 359.98 && sum <= 360.02) {
            p = q;
            return true;
        }
    }
    return false;
}

int Sikaku_Hantei(FourCorners& p, uint8_t& heikou)
{
    if (!Zyunban_Kakutei(p))
        return -1;
    bool rectangle = true;
    for (double a : CornerAngles(p))
        rectangle = rectangle && a >= 89.995 && a <= 90.005;
    if (rectangle)
        return YukaRectangle;
    // The cross product grows with the lengths of both sides, so the limit is not a fixed angle:
    // for two sides of 100 mm it allows about 1e-11 radian.
    const double c1 =
        (p[1].x - p[0].x) * (p[3].y - p[2].y) - (p[1].y - p[0].y) * (p[3].x - p[2].x);
    const double c2 =
        (p[2].x - p[1].x) * (p[0].y - p[3].y) - (p[2].y - p[1].y) * (p[0].x - p[3].x);
    // A parallelogram without right angles meets both tests; it is taken here, with `heikou` 0.
    if (std::fabs(c1) <= kParallel) {
        heikou = 0;
        return YukaTrapezoid;
    }
    if (std::fabs(c2) <= kParallel) {
        heikou = 1;
        return YukaTrapezoid;
    }
    return YukaQuadrilateral;
}

Tpointdbl Tyouhen_Tyuuten(Tpointdbl a, Tpointdbl b, Tpointdbl c)
{
    const double ab = PointDistance(a, b), bc = PointDistance(b, c), ac = PointDistance(a, c);
    if (ab >= bc && ab >= ac)
        return Midpoint(a, b);
    if (bc >= ab && bc >= ac)
        return Midpoint(b, c);
    return Midpoint(a, c);
}

Tpointdbl Zusin4(const FourCorners& p)
{
    return {(p[0].x + p[1].x + p[2].x + p[3].x) / 4, (p[0].y + p[1].y + p[2].y + p[3].y) / 4};
}

void TYukaMenobj::SikakuAdd(uint8_t YTyp, double _x1, double _y1, double _x2, double _y2,
                            double _x3, double _y3, double _x4, double _y4)
{
    FourCorners p{{{_x1, _y1}, {_x2, _y2}, {_x3, _y3}, {_x4, _y4}}};
    const int shape = Sikaku_Hantei(p, Heikou_ichi);
    if (shape < 0) {
        platform::MessageDlg(QStringLiteral(u"凹形の四角形は計算できません！"
                                            u"三角形に分けて指示してください。"),
                             platform::MsgKind::Warning, platform::MbOK);
        return;
    }
    RYukaData e;
    e.KType = YTyp;
    e.Box_Type = static_cast<uint8_t>(shape);
    // Named only after Sikaku_Hantei, which may have reordered p; the arguments _x1 to _y4 still
    // have the caller's order.
    const auto [p1, p2, p3, p4] = p;
    switch (shape) {
    case YukaRectangle:
        e.Yokostr = SideText(p1, p2);
        e.Tatestr = SideText(p2, p3);
        // With a right angle at P2 the longest side is the diagonal, so the sign's point is the
        // rectangle's centre: sides 4 and 3 give way to the diagonal 5.
        FugoSet(e, Tyouhen_Tyuuten(p1, p2, p3), 6, 3.0);
        e.syoukei = Menseki_Kake(e.Yokostr.str, e.Tatestr.str);
        break;
    case YukaTrapezoid: {
        // The height from the first corner of the first parallel side onto
        // the line of the other.
        const bool first = Heikou_ichi == 0;
        const Tpointdbl apex = first ? p1 : p2;
        const Tpointdbl f = first ? PerpFootOrFirstEnd(p3.x, p3.y, p4.x, p4.y, p1.x, p1.y)
                                  : PerpFootOrFirstEnd(p1.x, p1.y, p4.x, p4.y, p2.x, p2.y);
        // Yokostr takes the height and the other two texts the parallel sides, as HyouSiki
        // expects: height 3 with sides 4 and 6 is written "(4 + 6) X 3X1/2".
        e.Yokostr = SideText(f, apex);
        e.Tatestr = first ? SideText(p1, p2) : SideText(p2, p3);
        e.Tate2str = first ? SideText(p3, p4) : SideText(p1, p4);
        e.YaSen = YaLine(f, apex);
        FugoSet(e, Zusin4(p), 1, 3.0);
        e.syoukei = first ? Menseki_Wa(e.Yokostr.str, e.Tatestr.str, e.Yokostr.str,
                                       e.Tate2str.str, 0.5)
                          : Menseki_Daikei(e.Tatestr.str, e.Tate2str.str, e.Yokostr.str);
        break;
    }
    default: {
        // Two triangles on the diagonal P1P3; both heights read across it
        // the same way, from P2's side to P4's.
        const Tpointdbl f1 = PerpFootOrFirstEnd(p1.x, p1.y, p3.x, p3.y, p2.x, p2.y);
        const Tpointdbl f2 = PerpFootOrFirstEnd(p3.x, p3.y, p1.x, p1.y, p4.x, p4.y);
        e.Yokostr = SideText(p1, p3);
        e.Tatestr = SideText(p2, f1);
        e.Tate2str = SideText(f2, p4);
        e.YaSen = YaLine(p1, p3);
        e.YaSen2 = YaLine(p2, f1);
        e.YaSen3 = YaLine(p4, f2);
        FugoSet(e, Zusin4(p), 1, 3.0);
        e.syoukei = Menseki_Wa(e.Yokostr.str, e.Tatestr.str, e.Yokostr.str, e.Tate2str.str, 0.5);
        break;
    }
    }
    // The entry is moved away here, so e must be complete by now.
    FYukaData.push_back(std::move(e));
    ++Fichi;
    Kakudo = 0;
}
