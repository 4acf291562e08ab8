#pragma once
// Records and small drawings built in code for the store's tests.

#include "model/tdrawinp.h"

#include <QString>

#include <cstdint>

namespace storetest {

// Whether two line records have the very same ends, in the same order.
inline bool SameLineEnds(const Rdata& a, const Rdata& b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

inline Rdata Line(double x1, double y1, double x2, double y2, uint8_t glp = 0, uint8_t lay = 0)
{
    Rdata r;
    r.ztyp = DrSen;
    r.typ = 1;
    r.col = 1;
    r.glp = glp;
    r.lay = lay;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

inline Rdata Circle(double cx, double cy, double radius, uint8_t glp = 0, uint8_t lay = 0)
{
    Rdata r;
    r.ztyp = Dren;
    r.typ = 1;
    r.col = 2;
    r.glp = glp;
    r.lay = lay;
    r.ex1 = cx;
    r.ey1 = cy;
    r.r = radius;
    r.henpei = 1;
    return r;
}

inline Rdata Point(double x, double y, uint8_t glp = 0, uint8_t lay = 0)
{
    Rdata r;
    r.ztyp = DrTen;
    r.col = 3;
    r.glp = glp;
    r.lay = lay;
    r.tx1 = x;
    r.ty1 = y;
    return r;
}

// A solid triangle of pen `col`, or of its own colour `rgb` (0x00BBGGRR)
// when one is given, as a JWW file's solids open.
inline Rdata Solid(double x1, double y1, double x2, double y2, double x3, double y3,
                   uint8_t col, int64_t rgb = -1)
{
    Rdata r;
    r.ztyp = Drsankaku;
    r.col = col;
    r.px1 = x1;
    r.py1 = y1;
    r.px2 = x2;
    r.py2 = y2;
    r.px3 = x3;
    r.py3 = y3;
    if (rgb >= 0) {
        r.psolid = SolidOwnColour;
        r.pdmy1 = static_cast<double>(rgb);
    }
    return r;
}

// A text record whose string is appended to the store's text list first, as
// the appenders do.
inline Rdata Text(Tdrawinp& store, const QString& str, uint8_t glp = 0, uint8_t lay = 0)
{
    store.FStrList.append(str);
    Rdata r;
    r.ztyp = DrMozi;
    r.col = 1;
    r.no = 1;
    r.glp = glp;
    r.lay = lay;
    r.mx1 = 1;
    r.my1 = 2;
    r.mx2 = 10;
    r.my2 = 2;
    r.s = static_cast<int32_t>(store.FStrList.size() - 1);
    return r;
}

// Fills every padding and reserved byte with a pattern, so a test sees any
// byte that a copy loses.
inline void FillPadding(Rdata& r, uint8_t v)
{
    r.head_pad[0] = v;
    r.head_pad[1] = v;
    r.head_pad[2] = v;
    r.kept = v * 0x01010101u;
    r.atu = v;
    switch (r.ztyp) {
    case DrMozi:
        r.mz1 = 3.25;
        r.mz2 = -7.5;
        r.m_h = 11;
        r.m_w = 12;
        r.m_pt = 13;
        r.senmozi = v;
        r.ninimozi = v;
        r.mdmy1 = v;
        for (auto& b : r.text_pad)
            b = v;
        break;
    case Dren:
        r.katamukiz = 1.5;
        r.kaitenkaku = 2.5;
        r.sinen = v;
        r.edmy1 = v;
        r.edmy2 = v;
        for (auto& b : r.circle_pad)
            b = v;
        break;
    case DrTen:
        r.tr = 4.5;
        r.tdmy1 = r.tdmy2 = r.tdmy3 = r.tdmy4 = 6.5;
        r.ten_en = v;
        r.tdflg1 = r.tdflg2 = r.tdflg3 = v;
        for (auto& b : r.point_pad)
            b = v;
        break;
    default:
        r.sdmy1 = 8.5;
        r.sdmy2 = 9.5;
        r.line_pad81 = v;
        for (auto& b : r.line_pad87)
            b = v;
        break;
    }
}

// The record with its journal tag set, for byte comparisons.
inline Rdata Tagged(Rdata r, Blocktype t)
{
    r.UndoTyp = t;
    return r;
}

} // namespace storetest
