// JWS figure files into library figures: the records outside blocks by kind
// (lines, points, arcs, texts, dimensions, solids), then every block insertion
// expanded, each member placed by its insertions and made relative to the
// file's base point.

#include "exchange/jww/jws_figure.h"

#include "exchange/jww/jw_block_walk.h"
#include "exchange/jww/jw_file_io.h"
#include "exchange/jww/jws_file.h"
#include "exchange/jww/jww_mapping.h"

#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "kernel/strings.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

namespace jws {

namespace {

using exchange::Lay_Get;
using exchange::Pencol_Get;
using exchange::Sentype_Get;
using jwblocks::Heads;
using jwblocks::Placement;

// A point of this flag is a hidden point of the peer, not a figure.
constexpr uint16_t PointSkipFlag = 0x2000;
// Free-size texts claim the styles from here to the last free one.
constexpr int FirstFreeStyle = 11;
constexpr int LastFreeStyle = 50;
constexpr int LastStyle = 60;

// What stops a load, with the words the user reads.
struct Refusal {
    QString reason;
};

[[noreturn]] void RefuseDamaged()
{
    throw Refusal{QStringLiteral("JWSファイルが壊れています。")};
}

[[noreturn]] void RefuseTooBig()
{
    throw Refusal{QStringLiteral("図形が大きすぎます。")};
}

// v rounded to the nearest integer, halves to even; false when v is no
// finite number or beyond 32 bits.
bool Nearest(double v, int32_t& out)
{
    int64_t r = 0;
    if (!TryRound(v, r) || r < INT32_MIN || r > INT32_MAX)
        return false;
    out = static_cast<int32_t>(r);
    return true;
}

// A definition number as the block list's lookups take it: one past their
// range names no definition, so its insertion adds nothing.
int DefinitionIndex(uint32_t n)
{
    return n > uint32_t(std::numeric_limits<int>::max()) ? -1 : static_cast<int>(n);
}

// A text's width, height and spacing in millimetres, as its record gives
// them or as its block scales them.
struct TextSize {
    double w, h, p;
    bool finite() const { return AllFinite({w, h, p}); }
};

bool Blank(const JwString& s)
{
    return Trim(s.text()).isEmpty();
}

// What an arc element takes, worked out from its record.
struct ArcValues {
    Tpointdbl c;
    double r, start, end, tilt, henpei;
};

// One load: the working state the record steps share.
class FigureBuilder {
public:
    FigureBuilder(const JwsDocument& doc, exchange::LibraryFigure& f) : doc_(doc), f_(f) {}

    void Run();

private:
    // Records outside blocks, with the head H their fields come from.
    void Jws_Sen(const CDataSen& s, const CData& H);
    void Jws_Ten(const CDataTen& p, const CData& H);
    void Jws_Enko(const CDataEnko& e);
    void Jws_Moji(const CDataMoji& m, const CData& H);
    void Jws_Solid(const CDataSolid& s, const CData& H);
    // The text style of a text of these sizes (tenths of a millimetre); sets
    // the suffix a text must carry when no style is left for it.
    void Jws_MoziNo(uint8_t& no, uint32_t kind, int32_t w, int32_t h, int32_t p);

    // Block insertions and the members they place.
    void JwsBlock_Tenkai(const CDataBlock& I);
    void JwsBlock_Sen(const CDataSen& s, const Heads& h, const Placement& t);
    void JwsBlock_Ten(const CDataTen& p, const Heads& h, const Placement& t);
    void JwsBlock_Enko(const CDataEnko& e, const Heads& h, const Placement& t);
    void JwsBlock_Moji(const CDataMoji& m, const Heads& h, const Placement& t);
    void JwsBlock_Sunpou(const CDataSunpou& s, const Placement& t);
    void JwsBlock_Solid(const CDataSolid& s, const Heads& h, const Placement& t);

    // A new element of `kind` whose pen and line type come from `own`, its
    // group and layer from `place`.
    Rdata Element(ZuDrawType kind, const CData& own, const CData& place) const;
    void Append(const Rdata& d);
    // Widens the extent as `widen` does, unless that would make the box, or
    // the box with its margin, overflow: the element is then left out, as
    // one of a value that is not finite is.
    template <class F>
    bool Widen(F&& widen);
    // The line of two points already placed, relative to the base point.
    void Line(const CData& own, const CData& place, Tpointdbl a, Tpointdbl b);
    // The solid of four corners already placed (a triangle repeats one), as
    // one triangle or a quadrilateral's two halves, relative to the base
    // point.
    void Solid(const CData& own, const CData& place, std::array<Tpointdbl, 4> q,
               uint32_t colour);
    // An arc worked out: it widens the extent, also when it is left out for
    // a radius of 0 (or, with `flatSkipped`, a flattening of 0).
    void Arc(Rdata& d, const ArcValues& a, bool flatSkipped);
    // A text whose points and angle are set: left out when blank, else
    // sized, styled, its string listed and the extent widened.
    void Text(Rdata& d, const CDataMoji& m, const TextSize& size);
    Tpointdbl Relative(Tpointdbl p) const { return {p.x - bx_, p.y - by_}; }

    const JwsDocument& doc_;
    exchange::LibraryFigure& f_;
    double bx_ = 0, by_ = 0;                                      // the base point
    std::array<bool, LastFreeStyle - FirstFreeStyle + 1> used_{}; // styles 11-50
    QString suffix_;                                              // of the last style step
};

Rdata FigureBuilder::Element(ZuDrawType kind, const CData& own, const CData& place) const
{
    if (place.m_nLayer > 255 || place.m_nGLayer > 255)
        RefuseDamaged();
    Rdata d;
    d.ztyp = kind;
    d.typ = Sentype_Get(own.m_nPenStyle);
    d.col = Pencol_Get(own.m_nPenColor);
    d.glp = Lay_Get(static_cast<uint8_t>(place.m_nGLayer));
    d.lay = Lay_Get(static_cast<uint8_t>(place.m_nLayer));
    return d;
}

void FigureBuilder::Append(const Rdata& d)
{
    if (f_.LAll_Data.size() >= MaxFigureElements)
        RefuseTooBig();
    f_.LAll_Data.push_back(d);
    f_.Scale_Bunbo = f_.MaeGrupe_Scale[d.glp];
}

template <class F>
bool FigureBuilder::Widen(F&& widen)
{
    exchange::FigureExtent e = f_.extent;
    widen(e);
    exchange::FigureExtent framed = e;
    framed.ApplyMargin();
    if (!AllFinite({framed.Left_x, framed.Left_y, framed.Right_x, framed.Right_y}))
        return false;
    f_.extent = e;
    return true;
}

void FigureBuilder::Run()
{
    const JWSHead& hd = doc_.JWSHd;
    f_.MaeGrupe_Scale = hd.m_aScale;
    bx_ = hd.m_dKijun_x;
    by_ = hd.m_dKijun_y;
    for (const CDataSen& s : doc_.JwsSen)
        Jws_Sen(s, s.Root);
    for (const CDataTen& p : doc_.JwsTen)
        Jws_Ten(p, p.Root);
    for (const CDataEnko& e : doc_.JwsEnko)
        Jws_Enko(e);
    for (const CDataMoji& m : doc_.JwsMoji)
        Jws_Moji(m, m.Root);
    for (const CDataSunpou& s : doc_.JwsSunpou) {
        const CData& H = s.Root;
        Jws_Sen(s.Sen, H);
        Jws_Moji(s.Moji, H);
        if (s.m_bSxfMode != 0) {
            Jws_Sen(s.m_SenHo1, H);
            Jws_Sen(s.m_SenHo2, H);
            for (const CDataTen* p : {&s.m_Ten1, &s.m_Ten2, &s.m_TenHo1, &s.m_TenHo2})
                Jws_Ten(*p, H);
        }
    }
    for (const CDataSolid& s : doc_.JwsSolid)
        Jws_Solid(s, s.Root);
    // Insertions that could make more than a figure may hold are refused
    // before any is walked: nested ones multiply.
    if (jwblocks::ExpansionBound(doc_.JwsBlockList, doc_.JwsBlock, MaxFigureElements,
                                 DefinitionIndex) > int64_t(MaxFigureElements))
        RefuseTooBig();
    for (const CDataBlock& I : doc_.JwsBlock)
        JwsBlock_Tenkai(I);
}

void FigureBuilder::Line(const CData& own, const CData& place, Tpointdbl a, Tpointdbl b)
{
    Rdata d = Element(DrSen, own, place);
    a = Relative(a);
    b = Relative(b);
    if (!AllFinite({a.x, a.y, b.x, b.y}))
        return;
    d.x1 = a.x;
    d.y1 = a.y;
    d.x2 = b.x;
    d.y2 = b.y;
    if (!Widen([&](exchange::FigureExtent& e) { e.Hani_Sen(a.x, a.y, b.x, b.y); }))
        return;
    Append(d);
}

void FigureBuilder::Jws_Sen(const CDataSen& s, const CData& H)
{
    Line(H, H, {s.m_start_x, s.m_start_y}, {s.m_end_x, s.m_end_y});
}

void FigureBuilder::Solid(const CData& own, const CData& place, std::array<Tpointdbl, 4> q,
                          uint32_t colour)
{
    Rdata d = Element(Drsankaku, own, place);
    for (Tpointdbl& p : q) {
        p = Relative(p);
        if (!AllFinite({p.x, p.y}))
            return;
    }
    if (!Widen([&](exchange::FigureExtent& e) {
            e.Hani_Sen(q[0].x, q[0].y, q[1].x, q[1].y);
            e.Hani_Sen(q[2].x, q[2].y, q[3].x, q[3].y);
        }))
        return;
    // What the file gave, for a drawing the figure is placed in to save it
    // back: the colour number and line type byte, and the own colour the
    // solid is filled in.
    d.pscol = own.m_nPenColor <= 0xFF ? static_cast<uint8_t>(own.m_nPenColor) : 0;
    d.pflg2 = static_cast<uint8_t>(own.m_nPenStyle);
    if (own.m_nPenColor == JwwSolidOwnColourPen) {
        d.psolid = SolidOwnColour;
        d.pdmy1 = colour;
    }
    std::array<Rdata, 2> records;
    const int n = JwwSolidRecords(d, q, records);
    for (int i = 0; i < n; ++i)
        Append(records[size_t(i)]);
}

void FigureBuilder::Jws_Solid(const CDataSolid& s, const CData& H)
{
    Solid(H, H,
          {{{s.m_start_x, s.m_start_y},
            {s.m_end_x, s.m_end_y},
            {s.m_DPoint2_x, s.m_DPoint2_y},
            {s.m_DPoint3_x, s.m_DPoint3_y}}},
          s.m_Color);
}

void FigureBuilder::Jws_Ten(const CDataTen& p, const CData& H)
{
    if (H.m_sFlg == PointSkipFlag)
        return;
    Rdata d = Element(DrTen, H, H);
    const Tpointdbl q = Relative({p.m_start_x, p.m_start_y});
    if (!AllFinite({q.x, q.y}))
        return;
    d.tx1 = q.x;
    d.ty1 = q.y;
    d.tkakudo = p.m_bKariten;
    if (!Widen([&](exchange::FigureExtent& e) {
            e.Hani_Sen(q.x - 1, q.y - 1, q.x + 1, q.y + 1);
        }))
        return;
    Append(d);
}

void FigureBuilder::Jws_Enko(const CDataEnko& e)
{
    Rdata d = Element(Dren, e.Root, e.Root);
    const Tpointdbl c = Relative({e.m_start_x, e.m_start_y});
    const double r = std::isinf(e.m_dHankei) ? 0 : std::abs(e.m_dHankei);
    const double henpei = std::abs(e.m_dHenpeiRitsu);
    const double s = e.m_radKaishiKaku * kRadToDeg;
    const double w = e.m_radEnkoKaku * kRadToDeg;
    double start = 0, end = 0;
    if (e.m_bZenEnFlg != 1) {
        // A clockwise sweep is kept as the counter-clockwise arc between the
        // same ends.
        start = AngleNormalize(w >= 0 ? s : s + w);
        end = AngleNormalize(w >= 0 ? s + w : s);
    }
    const double tilt = AngleNormalize(e.m_radKatamukiKaku * kRadToDeg);
    Arc(d, {c, r, start, end, tilt, henpei}, false);
}

void FigureBuilder::Arc(Rdata& d, const ArcValues& a, bool flatSkipped)
{
    if (!AllFinite({a.c.x, a.c.y, a.r, a.henpei, a.start, a.end, a.tilt}))
        return;
    if (!Widen([&](exchange::FigureExtent& x) {
            x.Hani_En(a.c.x, a.c.y, a.r, a.start, a.end, a.henpei, a.tilt);
        }))
        return;
    // A circle of radius 0 marks its centre in the extent, not in the figure.
    if (a.r == 0 || (flatSkipped && a.henpei == 0))
        return;
    d.ex1 = a.c.x;
    d.ey1 = a.c.y;
    d.r = a.r;
    d.kaisikaku = a.start;
    d.syurokaku = a.end;
    d.katamuki = a.tilt;
    d.henpei = a.henpei;
    Append(d);
}

void FigureBuilder::Jws_MoziNo(uint8_t& no, uint32_t kind, int32_t w, int32_t h, int32_t p)
{
    suffix_.clear();
    // A style holds its sizes in Words and its spacing in a small integer;
    // a text beyond them, or of a kind no style has, is a damaged file.
    if (kind > LastStyle || w < 0 || w > 0xFFFF || h < 0 || h > 0xFFFF || p < INT16_MIN ||
        p > INT16_MAX)
        RefuseDamaged();
    Rmoziretu2 sizes;
    sizes.Haba = static_cast<uint16_t>(w);
    sizes.takasa = static_cast<uint16_t>(h);
    sizes.Pitch = static_cast<int16_t>(p);
    no = static_cast<uint8_t>(kind);
    if (kind > 0) {
        Rmoziretu2& style = f_.MyMoziRetu[kind];
        style.Haba = sizes.Haba;
        style.takasa = sizes.takasa;
        style.Pitch = sizes.Pitch;
        return;
    }
    for (int i = FirstFreeStyle; i <= LastFreeStyle; ++i) {
        Rmoziretu2& style = f_.MyMoziRetu[i];
        bool& used = used_[i - FirstFreeStyle];
        if (!used) {
            style.Haba = sizes.Haba;
            style.takasa = sizes.takasa;
            style.Pitch = sizes.Pitch;
            used = true;
            no = static_cast<uint8_t>(i);
            return;
        }
        if (style.Haba == sizes.Haba && style.takasa == sizes.takasa &&
            style.Pitch == sizes.Pitch) {
            no = static_cast<uint8_t>(i);
            return;
        }
    }
    // Every free style holds other sizes: the text carries its own.
    suffix_ = StyleSizeSuffix(sizes);
}

void FigureBuilder::Text(Rdata& d, const CDataMoji& m, const TextSize& size)
{
    if (Blank(m.m_string))
        return;
    // Sizes in tenths of a millimetre; beyond 32 bits no style could take
    // them either.
    if (!Nearest(10 * size.w, d.m_w) || !Nearest(10 * size.h, d.m_h) ||
        !Nearest(10 * size.p, d.m_pt))
        RefuseDamaged();
    if (!Widen([&](exchange::FigureExtent& e) {
            e.Hani_Sen(d.mx1 - 1, d.my1 - 1, d.mx2 + 1, d.my2 + 1);
        }))
        return;
    Jws_MoziNo(d.no, m.m_nMojiShu, d.m_w, d.m_h, d.m_pt);
    d.futosa = 4;
    d.f_no = 1;
    f_.JwkStrList2.append(m.m_string.text() + suffix_);
    d.s = static_cast<int32_t>(f_.JwkStrList2.size() - 1);
    Append(d);
}

void FigureBuilder::Jws_Moji(const CDataMoji& m, const CData& H)
{
    Rdata d = Element(DrMozi, H, H);
    const Tpointdbl a = Relative({m.m_start_x, m.m_start_y});
    const Tpointdbl b = Relative({m.m_end_x, m.m_end_y});
    const TextSize size{m.m_dSizeX, m.m_dSizeY, m.m_dKankaku};
    if (!AllFinite({a.x, a.y, b.x, b.y, m.m_degKakudo}) || !size.finite())
        return;
    d.mx1 = a.x;
    d.my1 = a.y;
    d.mx2 = b.x;
    d.my2 = b.y;
    d.kakudo = m.m_degKakudo;
    d.y_t = static_cast<uint8_t>(H.m_sFlg & 0xFF);
    Text(d, m, size);
}

// Where member points land: scaled, then turned by the derived angle (lines
// and points); turned, then scaled (arc centres); turned by the insertion's
// own angle, then scaled (texts). Turns by a quarter are exact.
Tpointdbl ScaledThenTurned(Tpointdbl p, const Placement& t)
{
    const Tpointdbl q = QuarterExactTurn(t.bx * p.x, t.by * p.y, t.ang);
    return {t.X + q.x, t.Y + q.y};
}

Tpointdbl TurnedThenScaled(Tpointdbl p, const Placement& t, double degrees)
{
    const Tpointdbl q = QuarterExactTurn(p.x, p.y, degrees);
    return {t.X + t.bx * q.x, t.Y + t.by * q.y};
}

Tpointdbl TextPoint(Tpointdbl p, const Placement& t)
{
    if (t.ang == 0)
        return {t.X + t.bx * p.x, t.Y + t.by * p.y};
    return TurnedThenScaled(p, t, t.rd);
}

void FigureBuilder::JwsBlock_Tenkai(const CDataBlock& I)
{
    const TJWWBlockList& list = doc_.JwsBlockList;
    // The outermost insertion gives lines and arcs their group and layer at
    // every depth; points and texts take it only in the definition it
    // places, deeper their own head.
    const CData& H = I.Root;
    const auto member = [&](int64_t pos, CDataType, const Placement& t, bool nested) {
        if (pos < 0)
            return;
        list.VisitMember(size_t(pos), [&](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            const CData& point = nested ? r.Root : H;
            if constexpr (std::is_same_v<R, CDataSen>) {
                JwsBlock_Sen(r, {r.Root, H, H}, t);
            } else if constexpr (std::is_same_v<R, CDataEnko>) {
                JwsBlock_Enko(r, {r.Root, H, H}, t);
            } else if constexpr (std::is_same_v<R, CDataTen>) {
                JwsBlock_Ten(r, {r.Root, point, point}, t);
            } else if constexpr (std::is_same_v<R, CDataMoji>) {
                JwsBlock_Moji(r, {r.Root, point, r.Root}, t);
            } else if constexpr (std::is_same_v<R, CDataSunpou>) {
                JwsBlock_Sunpou(r, t);
            } else if constexpr (std::is_same_v<R, CDataSolid>) {
                JwsBlock_Solid(r, {r.Root, H, H}, t);
            }
            // Insertions are expanded by the walk.
        });
    };
    jwblocks::Walk(list, I, DefinitionIndex, member);
}

void FigureBuilder::JwsBlock_Sen(const CDataSen& s, const Heads& h, const Placement& t)
{
    Line(h.own, h.place, ScaledThenTurned({s.m_start_x, s.m_start_y}, t),
         ScaledThenTurned({s.m_end_x, s.m_end_y}, t));
}

// A member solid's corners land where a member line's ends would.
void FigureBuilder::JwsBlock_Solid(const CDataSolid& s, const Heads& h, const Placement& t)
{
    Solid(h.own, h.place,
          {ScaledThenTurned({s.m_start_x, s.m_start_y}, t),
           ScaledThenTurned({s.m_end_x, s.m_end_y}, t),
           ScaledThenTurned({s.m_DPoint2_x, s.m_DPoint2_y}, t),
           ScaledThenTurned({s.m_DPoint3_x, s.m_DPoint3_y}, t)},
          s.m_Color);
}

void FigureBuilder::JwsBlock_Ten(const CDataTen& p, const Heads& h, const Placement& t)
{
    // A point at a definition's origin is the peer's origin mark.
    if ((p.m_start_x == 0 && p.m_start_y == 0) || h.flag.m_sFlg == PointSkipFlag)
        return;
    Rdata d = Element(DrTen, h.own, h.place);
    const Tpointdbl q = Relative(ScaledThenTurned({p.m_start_x, p.m_start_y}, t));
    if (!AllFinite({q.x, q.y}))
        return;
    d.tx1 = q.x;
    d.ty1 = q.y;
    d.tkakudo = p.m_bKariten;
    Append(d);
}

void FigureBuilder::JwsBlock_Enko(const CDataEnko& e, const Heads& h, const Placement& t)
{
    Rdata d = Element(Dren, h.own, h.place);
    const Tpointdbl c = Relative(TurnedThenScaled({e.m_start_x, e.m_start_y}, t, t.ang));
    const bool infinite =
        std::isinf(e.m_start_x) || std::isinf(e.m_start_y) || std::isinf(e.m_dHankei);
    const double r = infinite ? 0 : std::abs(t.bx * e.m_dHankei);
    const double henpei = std::abs(t.bx * e.m_dHenpeiRitsu / t.by);
    const double s = e.m_radKaishiKaku * kRadToDeg;
    const double w = e.m_radEnkoKaku * kRadToDeg;
    double start = 0, end = 0;
    if (e.m_bZenEnFlg != 1) {
        start = AngleNormalize(w >= 0 ? s + t.ang : s + w + t.ang);
        end = AngleNormalize(w >= 0 ? s + w + t.ang : s + t.ang);
    }
    double tilt = AngleNormalize(e.m_radKatamukiKaku * kRadToDeg);
    jwblocks::MirrorArc(r, t.bx, t.by, start, end, tilt);
    Arc(d, {c, r, start, end, tilt, henpei}, true);
}

void FigureBuilder::JwsBlock_Moji(const CDataMoji& m, const Heads& h, const Placement& t)
{
    Rdata d = Element(DrMozi, h.own, h.place);
    const Tpointdbl a = Relative(TextPoint({m.m_start_x, m.m_start_y}, t));
    const Tpointdbl b = Relative(TextPoint({m.m_end_x, m.m_end_y}, t));
    const double angle = AngleNormalize(t.ang + m.m_degKakudo);
    // A mirroring factor mirrors the text's place, not its sizes.
    const TextSize size{m.m_dSizeX * std::abs(t.bx), m.m_dSizeY * std::abs(t.by), m.m_dKankaku};
    if (!AllFinite({a.x, a.y, b.x, b.y, angle}) || !size.finite())
        return;
    d.mx1 = a.x;
    d.my1 = a.y;
    d.mx2 = b.x;
    d.my2 = b.y;
    d.kakudo = angle;
    d.y_t = static_cast<uint8_t>(h.flag.m_sFlg & 0xFF);
    Text(d, m, size);
}

void FigureBuilder::JwsBlock_Sunpou(const CDataSunpou& s, const Placement& t)
{
    const CData& dim = s.Root;
    const Heads h{dim, dim, dim};
    JwsBlock_Sen(s.Sen, h, t);
    JwsBlock_Moji(s.Moji, h, t);
    if (s.m_bSxfMode == 0)
        return;
    JwsBlock_Sen(s.m_SenHo1, h, t);
    JwsBlock_Sen(s.m_SenHo2, h, t);
    for (const CDataTen* p : {&s.m_Ten1, &s.m_Ten2, &s.m_TenHo1, &s.m_TenHo2})
        JwsBlock_Ten(*p, h, t);
}

} // namespace

bool JwsFigureOf(const JwsDocument& doc, exchange::LibraryFigure& out, QString& reason)
{
    exchange::LibraryFigure f;
    f.extent = out.extent;
    f.Scale_Bunbo = out.Scale_Bunbo;
    f.MyMoziRetu = out.MyMoziRetu;
    try {
        FigureBuilder(doc, f).Run();
    } catch (const Refusal& r) {
        reason = r.reason;
        return false;
    } catch (const std::bad_alloc&) {
        reason = QStringLiteral("メモリが足りません。");
        return false;
    }
    f.extent.ApplyMargin();
    out = std::move(f);
    return true;
}

bool ReadJwsFigureBytes(QByteArrayView bytes, exchange::LibraryFigure& out, QString& reason)
{
    // The figure's own document: a preview never touches a drawing's.
    JwsDocument doc;
    if (!bytes.startsWith(QByteArrayView("JwsData."))) {
        reason = QStringLiteral("JWSファイルではありません。");
        return false;
    }
    if (!ReadJwsBytes(bytes, doc)) {
        reason = QStringLiteral("JWSファイルが壊れています。");
        return false;
    }
    return JwsFigureOf(doc, out, reason);
}

bool jwsopen(const QString& filenamae, exchange::LibraryFigure& out, QString& reason)
{
    QByteArray bytes;
    if (!LoadJwFile(filenamae, bytes)) {
        reason = QStringLiteral("ファイルを読めません。");
        return false;
    }
    return ReadJwsFigureBytes(bytes, out, reason);
}

} // namespace jws
