/*
 * Collects drawing records given in real lengths and brings them to paper size as they arrive,
 * dividing positions and radii by _Scale while angles and henpei pass unchanged. Text records
 * refer to MyStrList by index, so Copydata and MyStrList must stay in step until PlaceFigureBuffer
 * hands both on. The styles are held by reference and must outlive the buffer.
 */
#include "members/figure_buffer.h"

#include "commands/copy/held_copy_placing.h"
#include "commands/dimension/chain_value_texts.h"
#include "kernel/numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

FigureBuffer::FigureBuffer(double scale, const TRRmoziretu2& styles)
    : _Scale(ScaleDivisor(scale)), styles_(styles)
{
}

void FigureBuffer::AddLineRecord(uint8_t typ, uint8_t col, double x1, double y1, double x2,
                                 double y2, uint8_t lay)
{
    Rdata r = LineRdata(x1 / _Scale, y1 / _Scale, x2 / _Scale, y2 / _Scale, typ, col);
    r.lay = lay;
    Copydata.push_back(r);
}

void FigureBuffer::AddArcRecord(uint8_t typ, uint8_t col, double x, double y, double r,
                                double henpei, double kaisikaku, double syurokaku,
                                double katamuki, uint8_t lay)
{
    const double radius = r / _Scale;
    // The negated test also drops a NaN radius, while fabs lets a negative one through. At a
    // divisor of 100 a radius of 0.005 becomes 0.00005 and adds no record.
    if (!(std::fabs(radius) >= 0.0001))
        return;
    Rdata a{};
    a.ztyp = Dren;
    a.typ = typ;
    a.col = col;
    a.lay = lay;
    a.ex1 = x / _Scale;
    a.ey1 = y / _Scale;
    a.r = radius;
    a.henpei = henpei;
    a.kaisikaku = kaisikaku;
    a.syurokaku = syurokaku;
    a.katamuki = katamuki;
    Copydata.push_back(a);
}

void FigureBuffer::AddPointRecord(uint8_t col, uint8_t lay, double x, double y)
{
    Rdata p{};
    p.ztyp = DrTen;
    p.typ = 1;
    p.col = col;
    p.lay = lay;
    p.tx1 = x / _Scale;
    p.ty1 = y / _Scale;
    Copydata.push_back(p);
}

void FigureBuffer::AddTextRecord(const QString& text, uint8_t anchor, double x, double y,
                                 uint8_t style, uint8_t lay, double angle)
{
    if (text.isEmpty())
        return;
    // Appended first, so that the index stored in s below is the size minus 1: 0 for the first
    // text.
    MyStrList.append(text);
    Rdata t{};
    t.ztyp = DrMozi;
    t.col = style;
    t.no = style;
    t.lay = lay;
    t.y_t = 0;
    t.kakudo = angle;
    t.s = static_cast<int32_t>(MyStrList.size() - 1);
    // Both ends start on the anchor; TextAnchorOffset then works on them in place.
    t.mx1 = t.mx2 = x / _Scale;
    t.my1 = t.my2 = y / _Scale;
    TextAnchorOffset(t.mx1, t.my1, t.mx2, t.my2, angle, text, anchor, style);
    Copydata.push_back(t);
}

void FigureBuffer::TextAnchorOffset(double& x, double& y, double& x2, double& y2, double angle,
                                    const QString& text, uint8_t anchor, uint8_t style) const
{
    // A style number past the table takes its last entry, so the lookup stays in range.
    const Rmoziretu2& st = styles_[std::min<size_t>(style, styles_.size() - 1)];
    x2 = x;
    y2 = y;
    AnchoredText_Ichi(x, y, x2, y2, angle, text, anchor, st, std::nullopt);
}

void FigureBuffer::PlaceFigureBuffer(TcadBox& box, uint8_t KakikomiLay) const
{
    HeldFigures_Haichi(box, Copydata, MyStrList, KakikomiLay);
}
