#pragma once
// Section properties of an outline made of straight pieces and circular
// arcs, integrated exactly: each piece's boundary integrals (Green's
// theorem) by Gauss-Legendre quadrature, which is exact for the straight
// pieces and converges to the last bit for the arcs. It shares nothing
// with the catalogue's models (which integrate polygons or add up
// rectangles and fillets), so it checks them.

#include <cmath>
#include <vector>

namespace exact_outline {

using LD = long double;

constexpr LD Pi = 3.14159265358979323846264338327950288L;

// A boundary piece: a straight line from (x0, y0) to (x1, y1), or (r > 0)
// an arc about (cx, cy) from angle a0 turning by sweep (counter-clockwise
// when positive).
struct Piece {
    LD x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    LD cx = 0, cy = 0, r = 0, a0 = 0, sweep = 0;
};

inline Piece Line(LD x0, LD y0, LD x1, LD y1) { return {x0, y0, x1, y1, 0, 0, 0, 0, 0}; }
inline Piece Arc(LD cx, LD cy, LD r, LD a0, LD sweep) { return {0, 0, 0, 0, cx, cy, r, a0, sweep}; }

// The integrals over the region: area, first moments and second moments
// about the origin (Sx = ∫x dA, Ixx = ∫y² dA, Iyy = ∫x² dA, Ixy = ∫xy dA).
struct Integrals {
    LD A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;
    Integrals& operator-=(const Integrals& o)
    {
        A -= o.A, Sx -= o.Sx, Sy -= o.Sy, Ixx -= o.Ixx, Iyy -= o.Iyy, Ixy -= o.Ixy;
        return *this;
    }
};

// The nodes and weights of 24-point Gauss-Legendre on [0, 1].
struct Gauss {
    LD t[24], w[24];
    Gauss()
    {
        constexpr int n = 24;
        for (int i = 0; i < n; ++i) {
            LD x = std::cos(Pi * (i + 0.75L) / (n + 0.5L)), d = 0;
            for (int it = 0; it < 100; ++it) {
                LD p0 = 1, p1 = x;
                for (int k = 2; k <= n; ++k) {
                    const LD p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                    p0 = p1, p1 = p2;
                }
                d = n * (x * p1 - p0) / (x * x - 1);
                const LD dx = p1 / d;
                x -= dx;
                if (std::fabs(dx) < 1e-19L)
                    break;
            }
            t[i] = (1 + x) / 2;
            w[i] = 1 / ((1 - x * x) * d * d);
        }
    }
};

// The integrals of a closed boundary of pieces, counted positive whichever
// way it runs.
inline Integrals Integrate(const std::vector<Piece>& pieces)
{
    static const Gauss g;
    Integrals s;
    for (const Piece& p : pieces) {
        for (int i = 0; i < 24; ++i) {
            LD x, y, dx, dy;
            if (p.r > 0) {
                const LD a = p.a0 + p.sweep * g.t[i];
                x = p.cx + p.r * std::cos(a), y = p.cy + p.r * std::sin(a);
                dx = -p.r * std::sin(a) * p.sweep, dy = p.r * std::cos(a) * p.sweep;
            } else {
                x = p.x0 + (p.x1 - p.x0) * g.t[i], y = p.y0 + (p.y1 - p.y0) * g.t[i];
                dx = p.x1 - p.x0, dy = p.y1 - p.y0;
            }
            const LD w = g.w[i];
            s.A += w * x * dy;
            s.Sx += w * x * x * dy / 2;
            s.Sy -= w * y * y * dx / 2;
            s.Ixx -= w * y * y * y * dx / 3;
            s.Iyy += w * x * x * x * dy / 3;
            s.Ixy += w * x * x * y * dy / 2;
        }
    }
    if (s.A < 0)
        s.A = -s.A, s.Sx = -s.Sx, s.Sy = -s.Sy, s.Ixx = -s.Ixx, s.Iyy = -s.Iyy, s.Ixy = -s.Ixy;
    return s;
}

// A corner of a polygon and the radius of the arc that rounds it, tangent
// to both sides (0: sharp).
struct Corner {
    LD x, y, r;
};

// The boundary of a polygon whose corners are rounded.
inline std::vector<Piece> Rounded(const std::vector<Corner>& c)
{
    const size_t n = c.size();
    // Where the boundary enters and leaves each corner.
    std::vector<LD> inX(n), inY(n), outX(n), outY(n);
    std::vector<Piece> arcs(n);
    for (size_t i = 0; i < n; ++i) {
        const Corner& p = c[i];
        const Corner& a = c[(i + n - 1) % n];
        const Corner& b = c[(i + 1) % n];
        inX[i] = outX[i] = p.x, inY[i] = outY[i] = p.y;
        if (p.r <= 0)
            continue;
        LD ux = p.x - a.x, uy = p.y - a.y, vx = b.x - p.x, vy = b.y - p.y;
        const LD lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
        ux /= lu, uy /= lu, vx /= lv, vy /= lv;
        const LD turn = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        const LD back = p.r * std::tan(std::fabs(turn) / 2);
        inX[i] = p.x - ux * back, inY[i] = p.y - uy * back;
        outX[i] = p.x + vx * back, outY[i] = p.y + vy * back;
        // The centre lies on the side the boundary turns to.
        const LD side = turn > 0 ? 1 : -1;
        const LD cx = inX[i] - uy * p.r * side, cy = inY[i] + ux * p.r * side;
        arcs[i] = Arc(cx, cy, p.r, std::atan2(inY[i] - cy, inX[i] - cx), turn);
    }
    std::vector<Piece> pieces;
    for (size_t i = 0; i < n; ++i) {
        if (c[i].r > 0)
            pieces.push_back(arcs[i]);
        const size_t j = (i + 1) % n;
        pieces.push_back(Line(outX[i], outY[i], inX[j], inY[j]));
    }
    return pieces;
}

// Properties about the centroid; u and v the principal axes.
struct Section {
    LD A, xc, yc, Ix, Iy, Ixy, Iu, Iv;
};
inline Section About(const Integrals& s)
{
    Section p{};
    p.A = s.A, p.xc = s.Sx / s.A, p.yc = s.Sy / s.A;
    p.Ix = s.Ixx - s.A * p.yc * p.yc;
    p.Iy = s.Iyy - s.A * p.xc * p.xc;
    p.Ixy = s.Ixy - s.A * p.xc * p.yc;
    const LD mean = (p.Ix + p.Iy) / 2, half = std::hypot((p.Ix - p.Iy) / 2, p.Ixy);
    p.Iu = mean + half, p.Iv = mean - half;
    return p;
}

} // namespace exact_outline
