#include "commands/line_construction/envelope_processing.h"

#include "kernel/geometry/segments.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace envelope_processing_detail {

// Window classes and pass marks held in the working copies.
constexpr uint8_t kNoClass = 0;
constexpr uint8_t kOneEndInside = 10;
constexpr uint8_t kWhollyInside = 11;
constexpr uint8_t kPassingThrough = 12;
constexpr uint16_t kFinished = 50;
// Kinds of the class-11 lines, written by the inner pass.
constexpr uint16_t kFreeManyCrossings = 1;
constexpr uint16_t kJoinedOnce = 2;
constexpr uint16_t kJoinedTwice = 3;

Tpointdbl FirstEnd(const Rdata& r) { return {r.x1, r.y1}; }
Tpointdbl SecondEnd(const Rdata& r) { return {r.x2, r.y2}; }
void SetFirstEnd(Rdata& r, const Tpointdbl& p)
{
    r.x1 = p.x;
    r.y1 = p.y;
}
void SetSecondEnd(Rdata& r, const Tpointdbl& p)
{
    r.x2 = p.x;
    r.y2 = p.y;
}
void SwapEnds(Rdata& r)
{
    std::swap(r.x1, r.x2);
    std::swap(r.y1, r.y2);
}

bool Coincide(const Tpointdbl& a, const Tpointdbl& b)
{
    return std::fabs(a.x - b.x) < 1e-4 && std::fabs(a.y - b.y) < 1e-4;
}
bool CoincidesWithEnd(const Tpointdbl& p, const Rdata& r)
{
    return Coincide(p, FirstEnd(r)) || Coincide(p, SecondEnd(r));
}

double Direction(const Tpointdbl& from, const Tpointdbl& to)
{
    return VectorAngleDeg(from.x, from.y, to.x, to.y);
}
double Distance(const Tpointdbl& a, const Tpointdbl& b)
{
    return PointDistance(a.x, a.y, b.x, b.y);
}

bool SamePenAndLayer(const Rdata& a, const Rdata& b)
{
    return a.col == b.col && a.glp == b.glp && a.lay == b.lay;
}

// How far from the first point's direction the other points of a cut may
// turn and still lie on the same side: within 5 degrees either way in the
// inner pass, within 3 degrees (folded once) in the two cutting passes.
enum class SideRule { FiveDegrees, ThreeDegrees };

bool WithinThreeDegrees(double a, double b)
{
    const double delta = AngleNormalize(a - b);
    return delta <= 3 || delta >= 357;
}

// The two outermost of points collected along one line, in collection
// order: the reference direction is that from the first point to the
// second and stays fixed while the ends move out.
void OutermostPair(const std::vector<Tpointdbl>& pts, SideRule rule, Tpointdbl& a, Tpointdbl& b)
{
    a = pts[0];
    b = pts[1];
    const double ref = Direction(a, b);
    for (size_t k = 2; k < pts.size(); ++k) {
        const Tpointdbl& c = pts[k];
        const double dc = Direction(a, c);
        const bool onBSide = rule == SideRule::FiveDegrees ? std::fabs(dc - ref) <= 5
                                                           : WithinThreeDegrees(dc, ref);
        const double ab = Distance(a, b);
        if (onBSide) {
            if (Distance(a, c) > ab)
                b = c;
        } else if (Distance(b, c) > ab) {
            a = c;
        }
    }
}

} // namespace envelope_processing_detail

namespace hk = envelope_processing_detail;

THourakukei2::THourakukei2(double _x1, double _y1, double _x2, double _y2, double _bairitu)
    : wx1(_x1), wy1(_y1), wx2(_x2), wy2(_y2), bairitu(_bairitu)
{
}

void THourakukei2::Add(const Rdata& _sakudata)
{
    ++s_Kazu;
    Rdata copy = _sakudata;
    if (WindowClass(copy) != hk::kNoClass)
        copy.flg = 0;
    HoSakugaData.push_back(copy);
}

void THourakukei2::HoKeiAll()
{
    HoKeiJoin();
    HoKeiCrossFar();
    HoKeiInner();
    HoKeiCrossNear();
    HoKeiInnerFree();
    HoKeiInnerCut();
    HoKeiThroughCut();
}

uint8_t THourakukei2::WindowClass(Rdata& rec) const
{
    const double edges[4][4] = {
        {wx1, wy1, wx2, wy1}, // bottom
        {wx1, wy2, wx2, wy2}, // top
        {wx1, wy1, wx1, wy2}, // left
        {wx2, wy1, wx2, wy2}, // right
    };
    int hits = 0;
    uint8_t cls = hk::kNoClass;
    for (const auto& e : edges) {
        double x, y;
        if (!SegIntersectTol(x, y, rec.x1, rec.y1, rec.x2, rec.y2, e[0], e[1], e[2], e[3]))
            continue;
        if (++hits == 2) {
            cls = hk::kPassingThrough;
            break;
        }
    }
    const double xmin = std::min(wx1, wx2), xmax = std::max(wx1, wx2);
    const double ymin = std::min(wy1, wy2), ymax = std::max(wy1, wy2);
    auto inside = [&](double x, double y) {
        return xmin <= x && x <= xmax && ymin <= y && y <= ymax;
    };
    if (hits == 1) {
        cls = hk::kOneEndInside;
        if (!inside(rec.x1, rec.y1))
            hk::SwapEnds(rec);
    } else if (hits == 0 && inside(rec.x1, rec.y1) && inside(rec.x2, rec.y2)) {
        cls = hk::kWhollyInside;
    }
    if (cls != hk::kNoClass) {
        rec.Pflg = cls;
        rec.sflg10 = 0;
    }
    return cls;
}

bool THourakukei2::LinesMeet(const Rdata& a, const Rdata& b, Tpointdbl& at) const
{
    const kernel::IntersectionParams c =
        kernel::ComputeIntersectionParams(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2);
    if (!(std::fabs(c.d) > 1e-7))
        return false;
    at = {a.x1 + (a.x2 - a.x1) * c.t, a.y1 + (a.y2 - a.y1) * c.t};
    if (c.t >= 0 && c.t <= 1 && c.u >= 0 && c.u <= 1)
        return true;
    const double reach = 30 / bairitu;
    const Tpointdbl a1 = hk::FirstEnd(a), a2 = hk::SecondEnd(a);
    const Tpointdbl b1 = hk::FirstEnd(b), b2 = hk::SecondEnd(b);
    for (const Tpointdbl& end : {a1, a2, b1, b2})
        if (hk::Distance(end, at) < reach)
            return true;
    const double d = std::fabs(hk::Direction(a1, a2) - hk::Direction(b1, b2));
    return (74 < d && d < 106) || (254 < d && d < 286);
}

bool THourakukei2::LinesCross(const Rdata& a, const Rdata& b, Tpointdbl& at)
{
    // Ends the passes moved onto a crossing lie there only up to rounding:
    // they still cross, or a wall would stay closed at some angles.
    return SegIntersectStrictAtEnds(at.x, at.y, a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2);
}

bool THourakukei2::EndTouches(size_t own) const
{
    const Rdata& rec = HoSakugaData[own];
    for (size_t j = 0; j < HoSakugaData.size(); ++j) {
        if (j == own || !hk::SamePenAndLayer(rec, HoSakugaData[j]))
            continue;
        if (hk::CoincidesWithEnd(hk::FirstEnd(rec), HoSakugaData[j]))
            return true;
    }
    return false;
}

bool THourakukei2::AbutCountOk(size_t own) const
{
    const Rdata& rec = HoSakugaData[own];
    int count = 0;
    for (size_t j = 0; j < HoSakugaData.size(); ++j) {
        const Rdata& other = HoSakugaData[j];
        if (j == own || !hk::SamePenAndLayer(rec, other))
            continue;
        Tpointdbl p;
        if (LinesMeet(rec, other, p) && hk::CoincidesWithEnd(p, other) && ++count > 2)
            return false;
    }
    return true;
}

bool THourakukei2::ShareEnd(const Rdata& a, const Rdata& b)
{
    return hk::SamePenAndLayer(a, b) &&
           (hk::CoincidesWithEnd(hk::FirstEnd(a), b) || hk::CoincidesWithEnd(hk::SecondEnd(a), b));
}

void THourakukei2::InnerClassify(size_t own)
{
    Rdata& rec = HoSakugaData[own];
    if (rec.Pflg != hk::kWhollyInside)
        return;
    int crossings = 0;
    int touches = 0;
    for (size_t j = 0; j < HoSakugaData.size(); ++j) {
        const Rdata& other = HoSakugaData[j];
        if (j == own || !hk::SamePenAndLayer(rec, other))
            continue;
        Tpointdbl p;
        if (LinesCross(rec, other, p))
            ++crossings;
        if (hk::CoincidesWithEnd(hk::SecondEnd(rec), other)) {
            ++touches;
        } else if (hk::CoincidesWithEnd(hk::FirstEnd(rec), other)) {
            // The joined end is always held second.
            hk::SwapEnds(rec);
            ++touches;
        }
    }
    if (touches == 1)
        rec.sflg10 = hk::kJoinedOnce;
    else if (touches >= 2)
        rec.sflg10 = hk::kJoinedTwice;
    else
        rec.sflg10 = crossings >= 3 ? hk::kFreeManyCrossings : 4;
}

bool THourakukei2::CollinearStrict(const Tpointdbl& p1, const Tpointdbl& p2, const Tpointdbl& p3,
                                   const Tpointdbl& p4)
{
    const double cross = (p2.x - p1.x) * (p4.y - p3.y) - (p2.y - p1.y) * (p4.x - p3.x);
    if (!(std::fabs(cross) < 1e-7))
        return false;
    const double d14 = hk::Direction(p1, p4);
    return std::fabs(d14 - hk::Direction(p1, p2)) < 0.0004 ||
           std::fabs(d14 - hk::Direction(p2, p1)) < 0.0004;
}

bool THourakukei2::CollinearLoose(const Tpointdbl& p1, const Tpointdbl& p2, const Tpointdbl& p3,
                                  const Tpointdbl& p4)
{
    const double cross = (p2.x - p1.x) * (p4.y - p3.y) - (p2.y - p1.y) * (p4.x - p3.x);
    if (!(std::fabs(cross) < 0.011))
        return false;
    const double forward = hk::Direction(p1, p2);
    const double backward = hk::Direction(p2, p1);
    auto onLine = [&](const Tpointdbl& p) {
        const double d = hk::Direction(p1, p);
        return std::fabs(d - forward) < 0.01 || std::fabs(d - backward) < 0.01;
    };
    return onLine(p3) && onLine(p4);
}

void THourakukei2::FarthestPair(const Tpointdbl& p1, const Tpointdbl& p2, const Tpointdbl& p3,
                                const Tpointdbl& p4, Tpointdbl& first, Tpointdbl& second)
{
    // In this order; a later pair wins only when strictly longer.
    const std::pair<const Tpointdbl*, const Tpointdbl*> pairs[6] = {
        {&p1, &p3}, {&p1, &p4}, {&p3, &p2}, {&p2, &p4}, {&p1, &p2}, {&p3, &p4}};
    size_t best = 0;
    double bestLength = hk::Distance(*pairs[0].first, *pairs[0].second);
    for (size_t k = 1; k < 6; ++k) {
        const double length = hk::Distance(*pairs[k].first, *pairs[k].second);
        if (length > bestLength) {
            best = k;
            bestLength = length;
        }
    }
    first = *pairs[best].first;
    second = *pairs[best].second;
}

void THourakukei2::ListAddCopy(TRRdata& list, const Rdata& rec)
{
    list.push_back(rec);
}

// Pass 1: collinear lines of one line type and pen colour, whatever their
// group and layer, become the one line between the two ends farthest apart,
// overlapping, touching or with a gap between them. Every join starts the
// sweep again, since the longer line may now reach another.
void THourakukei2::HoKeiJoin()
{
    TRRdata list;
    for (const Rdata& r : HoSakugaData)
        ListAddCopy(list, r);

    bool joined = true;
    while (joined) {
        joined = false;
        for (size_t qi = 0; qi < list.size() && !joined; ++qi) {
            if (list[qi].sflg10 == hk::kFinished)
                continue;
            for (size_t ri = qi + 1; ri < list.size(); ++ri) {
                Rdata& q = list[qi];
                const Rdata& r = list[ri];
                if (r.sflg10 == hk::kFinished || r.typ != q.typ || r.col != q.col)
                    continue;
                const Tpointdbl q1 = hk::FirstEnd(q), q2 = hk::SecondEnd(q);
                const Tpointdbl r1 = hk::FirstEnd(r), r2 = hk::SecondEnd(r);
                Tpointdbl a, b;
                if (CollinearStrict(q1, q2, r1, r2))
                    FarthestPair(q1, q2, r1, r2, a, b);
                else if (CollinearLoose(q1, q2, r2, r1))
                    FarthestPair(q1, q2, r2, r1, a, b);
                else
                    continue;
                hk::SetFirstEnd(q, a);
                hk::SetSecondEnd(q, b);
                q.sflg10 = 0;
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(ri));
                joined = true;
                break;
            }
            if (!joined)
                list[qi].sflg10 = hk::kFinished;
        }
    }

    HoSakugaData = std::move(list);
    for (Rdata& r : HoSakugaData) {
        // A line the window test gives no class (the caller's range test
        // and this one disagreeing at a boundary) keeps the finished mark
        // and comes back as it stands; its Pflg is cleared so that a value
        // it came with is never read as a class by the passes after this.
        if (WindowClass(r) == hk::kNoClass)
            r.Pflg = hk::kNoClass;
    }
    FKakogoData.clear();
}

void THourakukei2::MoveFirstEnd(size_t own, MeetingChoice choice)
{
    bool found = false;
    double best = 0;
    for (size_t j = 0; j < HoSakugaData.size(); ++j) {
        Rdata& rec = HoSakugaData[own];
        if (j == own || !hk::SamePenAndLayer(rec, HoSakugaData[j]))
            continue;
        Tpointdbl p;
        if (!LinesMeet(rec, HoSakugaData[j], p))
            continue;
        const double d = hk::Distance(hk::SecondEnd(rec), p);
        if (choice == MeetingChoice::NearestApart && d < 1e-4)
            continue;
        const bool better = choice == MeetingChoice::Farthest ? d >= best : d < best;
        if (!found || better) {
            hk::SetFirstEnd(rec, p);
            best = d;
            found = true;
        }
    }
}

// Pass 2: the inside end of every line coming into the window runs out to
// the farthest line it meets (a later one on equal distance).
void THourakukei2::HoKeiCrossFar()
{
    FKakogoData.clear();
    // Measured from the outside end, which never moves.
    for (size_t i = 0; i < HoSakugaData.size(); ++i)
        if (HoSakugaData[i].Pflg == hk::kOneEndInside)
            MoveFirstEnd(i, MeetingChoice::Farthest);
    FKakogoData = std::move(HoSakugaData);
    HoSakugaData.clear();
}

// Pass 3: every line wholly inside is re-spanned between the outermost
// lines it meets; then each gets its kind.
void THourakukei2::HoKeiInner()
{
    HoSakugaData = std::move(FKakogoData);
    FKakogoData.clear();
    for (size_t i = 0; i < HoSakugaData.size(); ++i) {
        if (HoSakugaData[i].Pflg != hk::kWhollyInside)
            continue;
        std::vector<Tpointdbl> pts;
        for (size_t j = 0; j < HoSakugaData.size(); ++j) {
            if (j == i || !hk::SamePenAndLayer(HoSakugaData[i], HoSakugaData[j]))
                continue;
            Tpointdbl p;
            if (LinesMeet(HoSakugaData[i], HoSakugaData[j], p))
                pts.push_back(p);
        }
        if (pts.size() < 2)
            continue;
        Tpointdbl a, b;
        hk::OutermostPair(pts, hk::SideRule::FiveDegrees, a, b);
        hk::SetFirstEnd(HoSakugaData[i], a);
        hk::SetSecondEnd(HoSakugaData[i], b);
    }
    for (size_t i = 0; i < HoSakugaData.size(); ++i)
        InnerClassify(i);
    FKakogoData = std::move(HoSakugaData);
    HoSakugaData.clear();
}

// Pass 4: a line coming in whose inside end now touches no other line goes
// back to the nearest line it meets; a free inside line crossing three or
// more lines is dropped.
void THourakukei2::HoKeiCrossNear()
{
    HoSakugaData = std::move(FKakogoData);
    FKakogoData.clear();
    for (size_t i = 0; i < HoSakugaData.size(); ++i)
        if (HoSakugaData[i].Pflg == hk::kOneEndInside && !EndTouches(i))
            MoveFirstEnd(i, MeetingChoice::Nearest);
    for (const Rdata& r : HoSakugaData)
        if (!(r.Pflg == hk::kWhollyInside && r.sflg10 == hk::kFreeManyCrossings))
            FKakogoData.push_back(r);
    HoSakugaData.clear();
}

// Pass 5: an inside line joined at one end takes its free end to the
// nearest line it meets (other than at the joined end).
void THourakukei2::HoKeiInnerFree()
{
    HoSakugaData = std::move(FKakogoData);
    FKakogoData.clear();
    for (size_t i = 0; i < HoSakugaData.size(); ++i) {
        const Rdata& r = HoSakugaData[i];
        if (r.Pflg == hk::kWhollyInside && r.sflg10 == hk::kJoinedOnce)
            MoveFirstEnd(i, MeetingChoice::NearestApart);
    }
    FKakogoData = std::move(HoSakugaData);
    HoSakugaData.clear();
}

bool THourakukei2::CutBetweenCrossings(size_t own, bool skipSharedEnds, Rdata& first,
                                       Rdata& second) const
{
    const Rdata& rec = HoSakugaData[own];
    std::vector<Tpointdbl> pts;
    for (size_t j = 0; j < HoSakugaData.size(); ++j) {
        const Rdata& other = HoSakugaData[j];
        if (j == own || !hk::SamePenAndLayer(rec, other))
            continue;
        Tpointdbl p;
        if (!LinesCross(rec, other, p))
            continue;
        if (skipSharedEnds && ShareEnd(rec, other))
            continue;
        pts.push_back(p);
    }
    if (pts.size() < 2)
        return false;
    Tpointdbl a, b;
    hk::OutermostPair(pts, hk::SideRule::ThreeDegrees, a, b);
    // Which of the two outermost crossings comes first along the line.
    const bool sameWay = hk::WithinThreeDegrees(
        hk::Direction(a, b), hk::Direction(hk::FirstEnd(rec), hk::SecondEnd(rec)));
    first = rec;
    second = rec;
    hk::SetSecondEnd(first, sameWay ? a : b);
    hk::SetFirstEnd(second, sameWay ? b : a);
    return true;
}

// Pass 6: an inside line joined at both ends loses the stretch between the
// outermost lines crossing it that share no end with it.
void THourakukei2::HoKeiInnerCut()
{
    HoSakugaData = std::move(FKakogoData);
    FKakogoData.clear();
    TRRdata pieces;
    for (size_t i = 0; i < HoSakugaData.size(); ++i) {
        const Rdata& r = HoSakugaData[i];
        if (r.Pflg != hk::kWhollyInside || r.sflg10 != hk::kJoinedTwice)
            continue;
        Rdata before, after;
        if (!CutBetweenCrossings(i, true, before, after))
            continue;
        pieces.push_back(before);
        HoSakugaData[i] = after;
    }
    FKakogoData = std::move(HoSakugaData);
    FKakogoData.insert(FKakogoData.end(), pieces.begin(), pieces.end());
    HoSakugaData.clear();
}

// Pass 7: a line passing through loses the stretch between the outermost
// lines crossing it, unless more than two lines end on it. The line itself
// stays in place, marked, as a partner of the lines after it.
void THourakukei2::HoKeiThroughCut()
{
    HoSakugaData = std::move(FKakogoData);
    FKakogoData.clear();
    TRRdata pieces;
    for (size_t i = 0; i < HoSakugaData.size(); ++i) {
        if (HoSakugaData[i].Pflg != hk::kPassingThrough || !AbutCountOk(i))
            continue;
        Rdata before, after;
        if (!CutBetweenCrossings(i, false, before, after))
            continue;
        pieces.push_back(before);
        pieces.push_back(after);
        HoSakugaData[i].sflg10 = hk::kFinished;
    }
    for (const Rdata& r : HoSakugaData)
        if (!(r.Pflg == hk::kPassingThrough && r.sflg10 == hk::kFinished))
            FKakogoData.push_back(r);
    FKakogoData.insert(FKakogoData.end(), pieces.begin(), pieces.end());
    HoSakugaData.clear();
}
