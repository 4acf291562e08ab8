#include "exchange/dxf/dxf_blocks.h"

#include "exchange/dxf/dxf_conventions.h"
#include "exchange/dxf/dxf_kept.h"
#include "kernel/numbers.h"

#include <cmath>
#include <optional>
#include <utility>

namespace dxf {

namespace {

// An angle of a file, which may be any number of turns, into [0, 360).
double Turn(double a)
{
    if (a >= 0 && a < 360)
        return a;
    const double t = std::fmod(a, 360.0);
    return t < 0 ? t + 360 : t;
}

struct Matrix {
    double m11, m12, m21, m22;
};

// R(rot) diag(bx, by), exact at quarter turns.
Matrix UsualMatrix(double bx, double by, double rot)
{
    const Tpointdbl cs = QuarterExactTurn(1, 0, rot);
    return {cs.x * bx, -cs.y * by, cs.y * bx, cs.x * by};
}

Matrix Product(const Matrix& a, const Matrix& b)
{
    return {a.m11 * b.m11 + a.m12 * b.m21, a.m11 * b.m12 + a.m12 * b.m22,
            a.m21 * b.m11 + a.m22 * b.m21, a.m21 * b.m12 + a.m22 * b.m22};
}

// A text mirrored along its base line: what it covers mirrors about the
// point it stands at; a fitted one runs between its points the other way.
void MirrorAlong(TextAlignment& a, Rdata& d)
{
    a.backward = !a.backward;
    if (a.fitted()) {
        std::swap(d.mx1, d.mx2);
        std::swap(d.my1, d.my2);
    }
}

Tpointdbl PlanPoint(const PlanMap& m, double x, double y, double z)
{
    return {m.m11 * x + m.m12 * y + m.zx * z, m.m21 * x + m.m22 * y + m.zy * z};
}

} // namespace

Placement Placement::OnPlan(const PlanMap& plane, double z)
{
    Placement p;
    p.identity_ = false;
    p.tx_ = plane.zx * z;
    p.ty_ = plane.zy * z;
    if (plane.mirror) {
        // Mirrored in x: kept as scales, so a curve's angles mirror exactly.
        p.bx_ = -1;
        p.by_ = 1;
        p.rot_ = 0;
    } else {
        p.SetMatrix(plane.m11, plane.m12, plane.m21, plane.m22);
    }
    return p;
}

Placement Placement::Then(const Insertion& ins, const BlockDefinition& def, int64_t col, int64_t row) const
{
    // The copies of an array lie along the insertion's turned axes, at
    // spacings the insertion's scales do not change.
    const Tpointdbl gap = QuarterExactTurn(double(col) * ins.colGap, double(row) * ins.rowGap, ins.rot);
    Tpointdbl local{ins.x + gap.x, ins.y + gap.y};
    if (ins.inPlane)
        local = PlanPoint(ins.plane, local.x, local.y, ins.z);
    const Tpointdbl at = Point(local.x, local.y);
    Placement p;
    p.identity_ = false;
    p.tx_ = at.x;
    p.ty_ = at.y;
    p.baseX_ = def.baseX;
    p.baseY_ = def.baseY;
    if (ins.inPlane) {
        // The insertion's own axes, then its plane's, then this placement.
        const Matrix o = identity_ ? Matrix{1, 0, 0, 1}
                         : usual_  ? UsualMatrix(bx_, by_, rot_)
                                   : Matrix{m11_, m12_, m21_, m22_};
        const Matrix plane{ins.plane.m11, ins.plane.m12, ins.plane.m21, ins.plane.m22};
        const Matrix m = Product(o, Product(plane, UsualMatrix(ins.sx, ins.sy, Turn(ins.rot))));
        p.SetMatrix(m.m11, m.m12, m.m21, m.m22);
    } else if (identity_) {
        p.bx_ = ins.sx;
        p.by_ = ins.sy;
        p.rot_ = Turn(ins.rot);
    } else if (usual_ && std::fabs(bx_) == std::fabs(by_)) {
        // An even scale, mirrored or not, and a turn pass the inner turn
        // through: diag(sx, sy) R(a) is R(sx sy a) diag(sx, sy).
        const double sX = bx_ < 0 ? -1 : 1, sY = by_ < 0 ? -1 : 1, m = std::fabs(bx_);
        p.bx_ = m * sX * ins.sx;
        p.by_ = m * sY * ins.sy;
        p.rot_ = Turn(rot_ + sX * sY * Turn(ins.rot));
    } else if (usual_ && Turn(ins.rot) == 0) {
        p.bx_ = bx_ * ins.sx;
        p.by_ = by_ * ins.sy;
        p.rot_ = rot_;
    } else {
        // An uneven scale of a turned definition shears it.
        const Matrix o = usual_ ? UsualMatrix(bx_, by_, rot_) : Matrix{m11_, m12_, m21_, m22_};
        const Matrix m = Product(o, UsualMatrix(ins.sx, ins.sy, Turn(ins.rot)));
        p.SetMatrix(m.m11, m.m12, m.m21, m.m22);
    }
    return p;
}

void Placement::SetMatrix(double m11, double m12, double m21, double m22)
{
    usual_ = false;
    m11_ = m11;
    m12_ = m12;
    m21_ = m21;
    m22_ = m22;
}

Tpointdbl Placement::Linear(double x, double y) const
{
    if (usual_)
        return QuarterExactTurn(bx_ * x, by_ * y, rot_);
    return {m11_ * x + m12_ * y, m21_ * x + m22_ * y};
}

double Placement::Stretch(double x, double y) const
{
    if (usual_)
        return std::hypot(bx_ * x, by_ * y);
    const Tpointdbl v = Linear(x, y);
    return std::hypot(v.x, v.y);
}

Tpointdbl Placement::Point(double x, double y) const
{
    if (identity_)
        return {x, y};
    const Tpointdbl v = Linear(x - baseX_, y - baseY_);
    return {tx_ + v.x, ty_ + v.y};
}

bool Placement::Place(const StagedItem& it, Rdata& d, double& h, double& factor, TextAlignment* align) const
{
    d = it.d;
    h = it.h;
    factor = it.factor;
    if (align != nullptr)
        *align = it.align;
    if (identity_)
        return true;
    const auto move = [this](double& x, double& y) {
        const Tpointdbl p = Point(x, y);
        x = p.x;
        y = p.y;
    };
    switch (d.ztyp) {
    case DrSen:
        move(d.x1, d.y1);
        move(d.x2, d.y2);
        return true;
    case DrTen:
        move(d.tx1, d.ty1);
        return true;
    case Drsankaku:
        move(d.px1, d.py1);
        move(d.px2, d.py2);
        move(d.px3, d.py3);
        return true;
    case Dren: {
        ArcShape a{d.r, d.henpei, d.kaisikaku, d.syurokaku, d.katamuki};
        if (usual_) {
            a = PlacedArcShape(a, bx_, by_, rot_);
        } else {
            // L split as R(phi) diag(p, q) R(gamma): a turn, then a scale
            // and a turn, each a placement of the curve.
            const double E = (m11_ + m22_) / 2, F = (m11_ - m22_) / 2;
            const double G = (m21_ + m12_) / 2, H = (m21_ - m12_) / 2;
            const double Q = std::hypot(E, H), R = std::hypot(F, G);
            const double a1 = std::atan2(G, F), a2 = std::atan2(H, E);
            const double p = Q + R, q = Q - R;
            if (q == 0)
                return false;
            a = PlacedArcShape(PlacedArcShape(a, 1, 1, (a2 - a1) / 2 * kRadToDeg), p, q,
                               Turn((a2 + a1) / 2 * kRadToDeg));
        }
        if (!(a.r > 0) || !(a.henpei > 0) || !AllFinite({a.henpei}))
            return false;
        // A circle or circular arc needs no tilt: its ends are angles of the
        // world, as the file's own arcs.
        if (a.henpei == 1) {
            const bool whole = a.kaisikaku == a.syurokaku;
            a.kaisikaku = whole ? 0 : Turn(a.kaisikaku + a.katamuki);
            a.syurokaku = whole ? 0 : Turn(a.syurokaku + a.katamuki);
            a.katamuki = 0;
        }
        move(d.ex1, d.ey1);
        d.r = a.r;
        d.henpei = a.henpei;
        d.kaisikaku = a.kaisikaku;
        d.syurokaku = a.syurokaku;
        d.katamuki = a.katamuki;
        return true;
    }
    case DrMozi: {
        move(d.mx1, d.my1);
        move(d.mx2, d.my2);
        const Tpointdbl along = QuarterExactTurn(1, 0, d.kakudo);
        const Tpointdbl up = QuarterExactTurn(0, 1, d.kakudo);
        const double high = Stretch(up.x, up.y);
        h = it.h * high;
        factor = it.factor * (Stretch(along.x, along.y) / high);
        if (usual_ && bx_ == by_ && bx_ > 0) {
            d.kakudo = Turn(d.kakudo + rot_);
        } else if ((usual_ ? bx_ * by_ : m11_ * m22_ - m12_ * m21_) >= 0) {
            const Tpointdbl v = Linear(along.x, along.y);
            d.kakudo = VectorAngleDeg(0, 0, v.x, v.y);
        } else {
            // A text cannot be mirrored: it stays upright along its
            // mirrored base line and covers the area of the mirrored text,
            // from its far end; a fitted one runs back from its second
            // point.
            const Tpointdbl v = Linear(up.x, up.y);
            d.kakudo = AngleNormalize(VectorAngleDeg(0, 0, v.x, v.y) - 90);
            if (align != nullptr)
                MirrorAlong(*align, d);
        }
        return true;
    }
    default:
        return true;
    }
}

void ResolveDefinitions(std::vector<Insertion>& inserts, const QHash<QByteArray, int32_t>& byName)
{
    for (Insertion& ins : inserts) {
        const auto found = byName.constFind(ins.block);
        ins.definition = found == byName.constEnd() || ins.sx == 0 || ins.sy == 0 ? -1 : found.value();
    }
}

std::vector<char> DefinitionsReached(const std::vector<BlockDefinition>& defs, const std::vector<Insertion>& inserts,
                                     std::span<const int32_t> top)
{
    std::vector<char> reached(defs.size(), 0);
    std::vector<int32_t> open;
    const auto reach = [&](int32_t insert) {
        const int32_t b = inserts[size_t(insert)].definition;
        if (b >= 0 && reached[size_t(b)] == 0) {
            reached[size_t(b)] = 1;
            open.push_back(b);
        }
    };
    for (const int32_t at : top)
        reach(at);
    while (!open.empty()) {
        const int32_t b = open.back();
        open.pop_back();
        for (const StagedItem& it : defs[size_t(b)].items)
            if (it.insert >= 0)
                reach(it.insert);
    }
    return reached;
}

bool DrawsFigure(const Rdata& d) { return d.ztyp != DrMozi || d.s >= 0; }

std::optional<ExpansionCount> BlockExpansion::Count(const std::vector<StagedItem>& top) const
{
    static constexpr int64_t Over = kBlockExpansionLimit + 1;
    // Sums and products that stop growing beyond the limit, so no count
    // overflows.
    const auto add = [](int64_t a, int64_t b) { return std::min(a + b, Over); };
    const auto times = [](int64_t a, int64_t b) { return a > Over / b ? Over : std::min(a * b, Over); };
    // What a definition makes is remembered when its walk never met a
    // definition being expanded: nothing outside it can change that count,
    // so nested insertions are counted in the time their definitions take
    // to read, and a definition counted in one call is not walked again in
    // the next. `work`, the items walked, never exceeds what is made.
    // What a definition draws is never more than it makes, so the sums of
    // what is drawn stay within the limit beside the walk's own figures.
    struct Frame {
        const std::vector<StagedItem>* items;
        size_t next;
        int32_t block;
        int64_t copies; // of the insertion that entered the definition
        ExpansionCount sum{};
        bool metOpen = false;
    };
    if (known_.size() != defs_.size())
        known_.assign(defs_.size(), ExpansionCount{-1, 0});
    std::vector<char> open = BorrowMarks();
    std::vector<Frame> stack;
    stack.push_back({&top, 0, -1, 1});
    int64_t work = 0;
    const auto within = [&]() -> std::optional<ExpansionCount> {
        for (;;) {
            Frame& f = stack.back();
            if (f.next >= f.items->size()) {
                const Frame done = f;
                stack.pop_back();
                if (done.block < 0)
                    return done.sum.made < Over ? std::optional(done.sum) : std::nullopt;
                open[size_t(done.block)] = 0;
                if (!done.metOpen)
                    known_[size_t(done.block)] = done.sum;
                Frame& parent = stack.back();
                parent.sum.made = add(parent.sum.made, times(add(1, done.sum.made), done.copies));
                parent.sum.drawn += times(done.sum.drawn, done.copies);
                parent.metOpen = parent.metOpen || done.metOpen;
                ++parent.next;
                if (parent.sum.made >= Over)
                    return std::nullopt;
                continue;
            }
            const StagedItem& it = (*f.items)[f.next];
            const bool inDefinition = f.block >= 0;
            if (it.insert < 0) {
                // The entities' own figures are no expansion.
                if (inDefinition) {
                    if (++work > kBlockExpansionLimit)
                        return std::nullopt;
                    f.sum.made = add(f.sum.made, 1);
                }
                f.sum.drawn += DrawsFigure(it.d) ? 1 : 0;
                ++f.next;
                continue;
            }
            if (++work > kBlockExpansionLimit)
                return std::nullopt;
            const Insertion& ins = inserts_[size_t(it.insert)];
            const int32_t b = ins.definition;
            const int64_t copies = Copies(ins);
            if (b < 0) {
                f.sum.made = add(f.sum.made, 1);
            } else if (open[size_t(b)] != 0) {
                f.sum.made = add(f.sum.made, 1);
                f.metOpen = true;
            } else if (const ExpansionCount& k = known_[size_t(b)]; k.made >= 0) {
                f.sum.made = add(f.sum.made, times(add(1, k.made), copies));
                f.sum.drawn += times(k.drawn, copies);
            } else {
                open[size_t(b)] = 1;
                stack.push_back({&defs_[size_t(b)].items, 0, b, copies}); // `f` is not used after this
                continue;
            }
            ++f.next;
            if (f.sum.made >= Over)
                return std::nullopt;
        }
    };
    const std::optional<ExpansionCount> counted = within();
    // A count cut short leaves the definitions it was in marked.
    for (const Frame& f : stack)
        if (f.block >= 0)
            open[size_t(f.block)] = 0;
    GiveBackMarks(std::move(open));
    return counted;
}

void Inherit(model::FigureKeptTable& kept, const Inheritance& from, StagedItem& it)
{
    Rdata& d = it.d;
    if (from.allOnLayer || it.layerZero) {
        d.glp = from.glp;
        d.lay = from.lay;
    }
    const bool byLayerZero = it.layerZero;
    if (it.colFrom == AttributeByBlock || (byLayerZero && it.colFrom == AttributeByLayer)) {
        const bool byBlock = it.colFrom == AttributeByBlock;
        const uint8_t col = byBlock ? from.col : from.layerCol;
        const uint8_t number = byBlock ? from.number : from.layerNumber;
        const uint32_t trueColour = byBlock ? from.trueColour : from.layerTrueColour;
        // By the insertion's layer where the figure lies on that layer.
        const bool byLayer = !byBlock || (from.byLayer && d.glp == from.glp && d.lay == from.lay);
        if (d.ztyp == Drsankaku) {
            // A fill of no pen is in pen 1, as one read outside blocks.
            d.col = col != 0 ? col : Dxf_PenNo(0);
            if ((trueColour & kTrueColourSet) != 0 || number >= kFirstOwnDxfColour) {
                d.psolid = SolidOwnColour;
                d.pdmy1 = (trueColour & kTrueColourSet) != 0 ? TrueColourRgb(trueColour) : DxfColourRgb(number);
            } else if (d.psolid == SolidOwnColour) {
                d.psolid = 0;
                d.pdmy1 = 0;
            }
        } else if (d.ztyp != DrMozi || col != 0) {
            d.col = col;
        }
        KeepColour(kept, d, number, byLayer, trueColour);
    }
    if (d.ztyp != DrMozi &&
        (it.typFrom == AttributeByBlock || (byLayerZero && it.typFrom == AttributeByLayer))) {
        const bool byBlock = it.typFrom == AttributeByBlock;
        const uint8_t typ = byBlock ? from.typ : from.layerTyp;
        d.typ = d.ztyp == DrTen ? typ : LineTypeInRange(typ);
        KeepLineType(kept, d, byBlock ? from.lineType : from.layerLineType);
    }
}

Inheritance InheritanceOf(const Inheritance& from, const Insertion& ins)
{
    if (!ins.gives)
        return from;
    const KindAttributes& a = ins.attributes;
    Inheritance h;
    h.active = true;
    h.glp = ins.glp;
    h.lay = ins.lay;
    h.col = a.col;
    h.number = a.number;
    h.trueColour = a.trueColour;
    h.byLayer = a.colFrom == AttributeByLayer;
    h.typ = a.typ;
    h.lineType = a.lineType;
    h.layerCol = a.layerCol;
    h.layerTyp = a.layerTyp;
    h.layerLineType = a.layerLineType;
    h.layerNumber = a.layerNumber;
    h.layerTrueColour = a.layerTrueColour;
    h.allOnLayer = a.layerFrozen;
    if (!from.active)
        return h;
    // An insertion inside a block is itself one of its figures.
    if (from.allOnLayer || a.layerZero) {
        h.glp = from.glp;
        h.lay = from.lay;
    }
    if (a.layerZero) {
        h.layerCol = from.layerCol;
        h.layerTyp = from.layerTyp;
        h.layerLineType = from.layerLineType;
        h.layerNumber = from.layerNumber;
        h.layerTrueColour = from.layerTrueColour;
    }
    if (a.colFrom == AttributeByBlock) {
        h.col = from.col;
        h.number = from.number;
        h.trueColour = from.trueColour;
        h.byLayer = from.byLayer && h.glp == from.glp && h.lay == from.lay;
    } else if (a.layerZero && a.colFrom == AttributeByLayer) {
        h.col = from.layerCol;
        h.number = from.layerNumber;
        h.trueColour = from.layerTrueColour;
        h.byLayer = true;
    }
    if (a.typFrom == AttributeByBlock) {
        h.typ = from.typ;
        h.lineType = from.lineType;
    } else if (a.layerZero && a.typFrom == AttributeByLayer) {
        h.typ = from.layerTyp;
        h.lineType = from.layerLineType;
    }
    h.allOnLayer = h.allOnLayer || from.allOnLayer;
    return h;
}

} // namespace dxf
