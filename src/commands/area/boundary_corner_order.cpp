#include "commands/area/boundary_corner_order.h"

#include "commands/area/near_point_index.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/geometry/triangles.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>

namespace {

// Two ends closer than this in x and in y meet.
constexpr double kJoin = 1e-4;

bool Joins(double x1, double y1, double x2, double y2)
{
    return std::fabs(x1 - x2) <= kJoin && std::fabs(y1 - y2) <= kJoin;
}

void Warn(const char16_t* text)
{
    platform::MessageDlg(QString::fromUtf16(text), platform::MsgKind::Warning, platform::MbOK);
}

// The angle at B between the directions to A and to C, degrees; 0 when B
// lies on A or on C.
double AngleAt(double ax, double ay, double bx, double by, double cx, double cy)
{
    const double ux = ax - bx, uy = ay - by, vx = cx - bx, vy = cy - by;
    const double lu = std::sqrt(ux * ux + uy * uy), lv = std::sqrt(vx * vx + vy * vy);
    if (lu == 0 || lv == 0)
        return 0;
    const double c = std::clamp((ux * vx + uy * vy) / (lu * lv), -1.0, 1.0);
    return std::acos(c) * kRadToDeg;
}

Rarray_heron Triangle(double x1, double y1, double x2, double y2, double x3, double y3)
{
    Rarray_heron t;
    t.x1 = x1, t.y1 = y1, t.x2 = x2, t.y2 = y2, t.x3 = x3, t.y3 = y3;
    Tskoten_zyunbanobj::Kado_Narabe(t);
    t.cx1 = (t.x1 + t.x2 + t.x3) / 3;
    t.cy1 = (t.y1 + t.y2 + t.y3) / 3;
    return t;
}

// Left to right by centroid, from the top down where the centroids share x.
void SortTriangles(Tarray_heron& t)
{
    std::stable_sort(t.begin(), t.end(), [](const Rarray_heron& a, const Rarray_heron& b) {
        if (a.cx1 != b.cx1)
            return a.cx1 < b.cx1;
        return a.cy1 > b.cy1;
    });
}

// Twice the signed area of the corners, the last closing to the first.
double TwiceSignedArea(const Tarray_za& c)
{
    double a = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const Rarray_za2& p = c[i];
        const Rarray_za2& q = c[(i + 1) % c.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

} // namespace

void Tskoten_zyunbanobj::Add(const Rdata& _Mydata)
{
    FSdata.push_back(_Mydata);
    LastNo = static_cast<int32_t>(FSdata.size()) - 1;
}

void Tskoten_zyunbanobj::cls()
{
    FSdata.clear();
    Fza.clear();
    Fheron.clear();
    DFza2.clear();
    LastNo = -1;
}

bool Tskoten_zyunbanobj::Sen_Kousa(double a1x, double a1y, double a2x, double a2y, double b1x,
                                   double b1y, double b2x, double b2y, double& x, double& y)
{
    const kernel::IntersectionParams c =
        kernel::ComputeIntersectionParams(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y);
    if (!(std::fabs(c.d) > 1e-6) || !kernel::OnBothSegments(c))
        return false;
    x = a1x + c.t * (a2x - a1x);
    y = a1y + c.t * (a2y - a1y);
    return true;
}

void Tskoten_zyunbanobj::Kado_Narabe(Rarray_heron& t)
{
    const double d12 = PointDistance(t.x1, t.y1, t.x2, t.y2);
    const double d23 = PointDistance(t.x2, t.y2, t.x3, t.y3);
    const double d31 = PointDistance(t.x3, t.y3, t.x1, t.y1);
    if (d12 > d23 && d12 > d31)
        return;
    if (d23 > d12 && d23 > d31) {
        t = {t.x2, t.x3, t.x1, t.y2, t.y3, t.y1, t.cx1, t.cy1};
        return;
    }
    t = {t.x1, t.x3, t.x2, t.y1, t.y3, t.y2, t.cx1, t.cy1};
}

bool Tskoten_zyunbanobj::Keisan_za(bool handan)
{
    (void)handan;
    std::vector<Rarray_za> S;
    double startX = 0, startY = 0;
    for (const Rdata& d : FSdata) {
        if (d.ztyp == DrSen) {
            S.push_back({d.x1, d.y1, d.x2, d.y2, false});
        } else if (d.ztyp == DrTen && d.col == 6) {
            startX = d.tx1;
            startY = d.ty1;
        }
    }
    FSdata.clear();
    if (S.empty())
        return false;

    // The chain from the first line: each step takes the first unused line
    // that begins, or failing that ends, where the chain ends now. The
    // lines that can are those with an end near there, found by their ends.
    NearPointIndex ends(kJoin);
    for (size_t i = 1; i < S.size(); ++i) {
        ends.Add(S[i].x1, S[i].y1, i);
        ends.Add(S[i].x2, S[i].y2, i);
    }
    DFza2.assign(1, S[0]);
    for (size_t step = 1; step < S.size(); ++step) {
        const Rarray_za cur = DFza2.back();
        size_t next = S.size();
        ends.Near(cur.x2, cur.y2, [&](size_t i) {
            const Rarray_za& s = S[i];
            if (i < next && !s.del_han &&
                (Joins(s.x1, s.y1, cur.x2, cur.y2) || Joins(s.x2, s.y2, cur.x2, cur.y2)))
                next = i;
        });
        if (next == S.size())
            break;
        Rarray_za& s = S[next];
        if (!Joins(s.x1, s.y1, cur.x2, cur.y2)) {
            std::swap(s.x1, s.x2);
            std::swap(s.y1, s.y2);
        }
        s.del_han = true;
        DFza2.push_back(s);
    }
    if (!Joins(DFza2.front().x1, DFza2.front().y1, DFza2.back().x2, DFza2.back().y2)) {
        Warn(kUnjoinedLinesMessage);
        return false;
    }

    Tarray_za corners;
    corners.reserve(DFza2.size());
    for (const Rarray_za& s : DFza2)
        corners.push_back({s.x1, s.y1, false});
    // Clockwise for mathematical coordinates, counter-clockwise for
    // surveying ones; the first corner stays first.
    const double a = TwiceSignedArea(corners) / 2;
    const bool survey = RFirstData22.susiki_zatyp == 1;
    if ((a >= 0 && !survey) || (a < 0 && survey))
        std::reverse(corners.begin() + 1, corners.end());
    if (startX != 0 || startY != 0) {
        const auto first = std::find_if(corners.begin(), corners.end(), [&](const Rarray_za2& c) {
            return Joins(c.x, c.y, startX, startY);
        });
        std::rotate(corners.begin(), first, corners.end());
    }
    Fza = std::move(corners);
    return true;
}

int Tskoten_zyunbanobj::HeronHantei(const std::deque<Rarray_za2>& left, double orientation) const
{
    const Rarray_za2 &p1 = left[0], &p2 = left[1], &p3 = left[2];
    const double K = AngleAt(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    if (K > 160)
        return std::fabs(K - 180) < 1e-4 ? 2 : 0;
    // A triangle turning against the boundary lies outside what is left of
    // it: over a triangle cut off before, or outside the boundary.
    const double turn = (p2.x - p1.x) * (p3.y - p2.y) - (p2.y - p1.y) * (p3.x - p2.x);
    if (!(turn * orientation > 0))
        return 0;
    // A corner left inside the triangle, or on its sides, would be cut off
    // with it: the diagonal's inner part alone misses a corner near its ends.
    for (size_t i = 3; i < left.size(); ++i) {
        const Rarray_za2& q = left[i];
        if (Joins(q.x, q.y, p1.x, p1.y) || Joins(q.x, q.y, p2.x, p2.y) ||
            Joins(q.x, q.y, p3.x, p3.y))
            continue;
        if (PointInOrOnTriangle(q.x, q.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y))
            return 0;
    }

    const double q1x = p1.x + 0.06 * (p3.x - p1.x), q1y = p1.y + 0.06 * (p3.y - p1.y);
    const double q3x = p3.x + 0.06 * (p1.x - p3.x), q3y = p3.y + 0.06 * (p1.y - p3.y);
    const double cx = (p1.x + p2.x + p3.x) / 3, cy = (p1.y + p2.y + p3.y) / 3;
    int a = 0, b = 0, c = 0;
    double x = 0, y = 0;
    for (const Rarray_za& s : DFza2) {
        a += Sen_Kousa(cx, cy, cx + 500000, cy + 500, s.x1, s.y1, s.x2, s.y2, x, y);
        b += Sen_Kousa(q1x, q1y, q3x, q3y, s.x1, s.y1, s.x2, s.y2, x, y);
        c += Sen_Kousa(q1x, q1y, q1x + 500000, q1y + 500, s.x1, s.y1, s.x2, s.y2, x, y);
    }
    return a % 2 == 1 && b == 0 && c % 2 == 1 ? 1 : 0;
}

void Tskoten_zyunbanobj::Keisan_heron()
{
    if (!Keisan_za(true))
        return;
    std::deque<Rarray_za2> left(Fza.begin(), Fza.end());
    const double orientation = TwiceSignedArea(Fza) >= 0 ? 1.0 : -1.0;
    Tarray_heron T;
    // The first three corners left are tried; one that cannot be cut now
    // goes to the end. A whole round without a cut ends the work.
    size_t idle = 0;
    while (left.size() > 2 && idle < left.size()) {
        switch (HeronHantei(left, orientation)) {
        case 1:
            T.push_back(Triangle(left[0].x, left[0].y, left[1].x, left[1].y, left[2].x, left[2].y));
            left.erase(left.begin() + 1);
            idle = 0;
            break;
        case 2:
            left.erase(left.begin() + 1);
            idle = 0;
            break;
        default:
            left.push_back(left.front());
            left.pop_front();
            ++idle;
            break;
        }
    }
    if (left.size() != 2) {
        Warn(kNotTriangulableMessage);
        return;
    }
    SortTriangles(T);
    if (!T.empty())
        Fheron = std::move(T);
}

namespace {

// A vertex of a drawn network: the line ends that meet there, by the
// numbers of their lines.
struct Vertex {
    double x = 0, y = 0;
    int count = 0;
    std::array<int32_t, 51> nums{};

    int filled() const
    {
        int n = 0;
        while (n < static_cast<int>(nums.size()) && nums[static_cast<size_t>(n)] != 0)
            ++n;
        return n;
    }
};

// Two vertices are neighbours when a line joins them.
bool Neighbours(const Vertex& a, const Vertex& b)
{
    const int na = a.filled(), nb = b.filled();
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j)
            if (a.nums[static_cast<size_t>(i)] == b.nums[static_cast<size_t>(j)])
                return true;
    return false;
}

} // namespace

void Tskoten_zyunbanobj::Keisan_hanzi_heron()
{
    std::vector<Vertex> ends;
    int32_t no = 0;
    for (const Rdata& d : FSdata) {
        if (d.ztyp != DrSen)
            continue;
        ++no;
        Vertex a, b;
        a.x = d.x1, a.y = d.y1, a.nums[0] = no;
        b.x = d.x2, b.y = d.y2, b.nums[0] = no;
        ends.push_back(a);
        ends.push_back(b);
    }
    if (ends.empty())
        return;

    // The ends that meet become one vertex each: every later end near one
    // is merged into it, the last first.
    NearPointIndex at(kJoin);
    for (size_t i = 0; i < ends.size(); ++i)
        at.Add(ends[i].x, ends[i].y, i);
    std::vector<char> merged(ends.size(), 0);
    std::vector<size_t> near;
    for (size_t i = 0; i < ends.size(); ++i) {
        if (merged[i])
            continue;
        Vertex& v = ends[i];
        near.clear();
        at.Near(v.x, v.y, [&](size_t j) {
            if (j > i && !merged[j] && Joins(ends[j].x, ends[j].y, v.x, v.y))
                near.push_back(j);
        });
        std::sort(near.begin(), near.end(), std::greater<>());
        for (size_t j : near) {
            const int free = v.filled();
            if (free < static_cast<int>(v.nums.size()))
                v.nums[static_cast<size_t>(free)] = ends[j].nums[0];
            v.count = v.filled();
            merged[j] = 1;
        }
    }
    std::vector<Vertex> list;
    for (size_t i = 0; i < ends.size(); ++i)
        if (!merged[i])
            list.push_back(ends[i]);

    bool broken = false;
    for (const Vertex& v : list)
        broken = broken || v.count < 2;
    if (broken) {
        Warn(kUnjoinedLinesMessage);
        return;
    }

    // Vertices of 2 ends to the front, then 3, then 4, then more, each
    // brought to the front in list order: each pass puts its later
    // vertices before its earlier ones, before those of the passes before.
    std::deque<size_t> work;
    for (auto wanted : {+[](int c) { return c == 2; }, +[](int c) { return c == 3; },
                        +[](int c) { return c == 4; }, +[](int c) { return c > 4; }})
        for (size_t id = 0; id < list.size(); ++id)
            if (wanted(list[id].count))
                work.push_front(id);
    // Where each vertex stands in the list, as a key that grows toward the
    // back; one moved to the front gets a key below every other.
    std::vector<int64_t> key(list.size());
    for (size_t k = 0; k < work.size(); ++k)
        key[work[k]] = static_cast<int64_t>(k);
    int64_t front = 0;
    std::vector<char> alive(list.size(), 1);
    // The vertices at the ends of each line.
    std::vector<std::vector<size_t>> atLine(static_cast<size_t>(no) + 1);
    for (size_t id = 0; id < list.size(); ++id)
        for (int k = 0; k < list[id].filled(); ++k)
            atLine[static_cast<size_t>(list[id].nums[static_cast<size_t>(k)])].push_back(id);

    Fheron.clear();
    Tarray_heron T;
    size_t idle = 0;
    std::vector<size_t> nb;
    while (work.size() > 1 && idle < work.size()) {
        const size_t v = work.back();
        Vertex& V = list[v];
        // V's neighbours, nearest the back of the list first, as many as V
        // has ends.
        nb.clear();
        for (int k = 0; k < V.filled(); ++k)
            for (size_t id : atLine[static_cast<size_t>(V.nums[static_cast<size_t>(k)])])
                if (id != v && alive[id] && std::find(nb.begin(), nb.end(), id) == nb.end())
                    nb.push_back(id);
        std::sort(nb.begin(), nb.end(), [&](size_t a, size_t b) { return key[a] > key[b]; });
        if (static_cast<int>(nb.size()) > V.count)
            nb.resize(static_cast<size_t>(std::max(V.count, 0)));

        int taken = 0;
        std::array<char, 4> lowered{};
        auto take = [&](size_t i, size_t j, bool lowerEachTime) {
            const Vertex &X = list[nb[i]], &Y = list[nb[j]];
            T.push_back(Triangle(V.x, V.y, X.x, X.y, Y.x, Y.y));
            ++taken;
            for (size_t k : {i, j}) {
                if (lowerEachTime || !lowered[k]) {
                    --list[nb[k]].count;
                    lowered[k] = 1;
                }
            }
        };
        const bool all = static_cast<int>(nb.size()) == V.count;
        if (all && V.count == 2) {
            if (Neighbours(list[nb[0]], list[nb[1]]))
                take(0, 1, true);
        } else if (all && V.count == 3) {
            const Vertex &A = list[nb[0]], &B = list[nb[1]], &C = list[nb[2]];
            std::array<bool, 3> pair{Neighbours(A, B), Neighbours(A, C), Neighbours(B, C)};
            bool interior = false;
            if (pair[0] && pair[1] && pair[2]) {
                const double al = AngleAt(A.x, A.y, V.x, V.y, B.x, B.y);
                const double be = AngleAt(A.x, A.y, V.x, V.y, C.x, C.y);
                const double ga = AngleAt(B.x, B.y, V.x, V.y, C.x, C.y);
                interior = std::fabs(al + be + ga - 360) < 0.001;
                if (!interior) {
                    // The widest angle spans the other two triangles.
                    if (al >= be && al >= ga)
                        pair[0] = false;
                    else if (be >= al && be >= ga)
                        pair[1] = false;
                    else
                        pair[2] = false;
                }
            }
            constexpr std::array<std::array<size_t, 2>, 3> kPairs{{{0, 1}, {0, 2}, {1, 2}}};
            for (size_t p = 0; p < 3; ++p)
                if (pair[p])
                    take(kPairs[p][0], kPairs[p][1], interior);
        } else if (all && V.count == 4) {
            constexpr std::array<std::array<size_t, 2>, 6> kPairs{
                {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};
            for (const auto& p : kPairs)
                if (Neighbours(list[nb[p[0]]], list[nb[p[1]]]))
                    take(p[0], p[1], false);
        }
        work.pop_back();
        if (taken > 0) {
            alive[v] = 0;
            idle = 0;
        } else {
            work.push_front(v);
            key[v] = --front;
            ++idle;
        }
    }
    SortTriangles(T);
    Fheron = std::move(T);
}
