#include "exchange/dxf/dxf_leaders.h"

#include "exchange/dxf/dxf_bands.h"
#include "exchange/dxf/dxf_blocks.h"
#include "exchange/dxf/dxf_pairs.h"
#include "exchange/dxf/dxf_stage.h"
#include "kernel/geometry/points.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace dxf {

namespace {

// A point's pair: the code of its x starts a point, that of its y completes
// the last one (or starts one, where a writer left out the x).
void AddCoordinate(std::vector<Tpointdbl>& points, bool isX, double value)
{
    if (isX || points.empty())
        points.push_back({0, 0});
    (isX ? points.back().x : points.back().y) = value;
}

// The unit direction from a to b; false where they are one point.
bool UnitFrom(Tpointdbl a, Tpointdbl b, double& ux, double& uy)
{
    const double dx = b.x - a.x, dy = b.y - a.y, n = std::hypot(dx, dy);
    if (!(n > 0) || !std::isfinite(n))
        return false;
    ux = dx / n;
    uy = dy / n;
    return true;
}

// The lines between a run of vertices.
void AddLines(const std::vector<Tpointdbl>& run, AnnotationFigures& out)
{
    for (size_t i = 1; i < run.size(); ++i)
        out.lines.push_back({run[i - 1], run[i]});
}

bool IsNamed(QByteArrayView value, QByteArrayView name) { return value.trimmed() == name; }

// A handle as the tables key it.
QByteArray HandleKey(QByteArrayView handle) { return handle.trimmed().toByteArray().toUpper(); }

// Whether a handle names no block: the closed filled arrow.
bool NamesNoBlock(QByteArrayView handle)
{
    const QByteArrayView h = handle.trimmed();
    return h.isEmpty() || h == "0";
}

// The format's standard arrows, by the names of their blocks less the
// leading "_"; the closed filled one first.
enum StandardArrow : uint8_t {
    ClosedFilledArrowShape,
    ClosedBlankArrow,
    ClosedArrow,
    DotArrow,
    DotSmallArrow,
    DotBlankArrow,
    OriginArrow,
    Origin2Arrow,
    OpenArrow,
    Open90Arrow,
    Open30Arrow,
    SmallArrow,
    NoArrow,
    ObliqueArrow,
    BoxFilledArrow,
    BoxBlankArrow,
    DatumFilledArrow,
    DatumBlankArrow,
    IntegralArrow,
    ArchTickArrow,
    StandardArrows
};
constexpr std::array<std::string_view, StandardArrows> kStandardArrowNames{
    "CLOSEDFILLED", "CLOSEDBLANK", "CLOSED", "DOT",      "DOTSMALL",    "DOTBLANK",    "ORIGIN",
    "ORIGIN2",      "OPEN",        "OPEN90", "OPEN30",   "SMALL",       "NONE",        "OBLIQUE",
    "BOXFILLED",    "BOXBLANK",    "DATUMFILLED", "DATUMBLANK", "INTEGRAL", "ARCHTICK"};

// The standard arrow a block's name names, with its leading "_" or
// without it, in any case; nothing for another name.
std::optional<StandardArrow> StandardArrowNamed(QByteArrayView block)
{
    QByteArray name = block.trimmed().toByteArray().toUpper();
    if (name.startsWith('_'))
        name.remove(0, 1);
    for (size_t i = 0; i < kStandardArrowNames.size(); ++i)
        if (QByteArrayView(name) == QByteArrayView(kStandardArrowNames[i].data(), qsizetype(kStandardArrowNames[i].size())))
            return StandardArrow(i);
    return std::nullopt;
}

// The figures of a standard arrow of size 1, its tip at the origin, its
// leader leaving the tip along the negative x axis, as the format's arrow
// blocks are drawn: every figure of layer "0" and of the colour and line
// type of the insertion that draws it.
std::vector<StagedItem> StandardArrowItems(StandardArrow arrow)
{
    std::vector<StagedItem> items;
    const auto add = [&items](const Rdata& d) {
        StagedItem it{d, 0, 1, -1, {}};
        it.colFrom = it.typFrom = AttributeByBlock;
        it.layerZero = true;
        items.push_back(it);
    };
    const auto line = [&](Tpointdbl a, Tpointdbl b) { add(LineRdata(a.x, a.y, b.x, b.y, 1)); };
    const auto outline = [&](std::initializer_list<Tpointdbl> corners) {
        const std::vector<Tpointdbl> c(corners);
        for (size_t i = 0; i < c.size(); ++i)
            line(c[i], c[(i + 1) % c.size()]);
    };
    const auto arc = [&](Tpointdbl c, double r, double from, double to) {
        Rdata d{};
        d.ztyp = Dren;
        d.typ = 1;
        d.ex1 = c.x;
        d.ey1 = c.y;
        d.r = r;
        d.henpei = 1;
        d.kaisikaku = from;
        d.syurokaku = to;
        add(d);
    };
    const auto circle = [&](double r) { arc({0, 0}, r, 0, 0); };
    const auto triangle = [&](Tpointdbl a, Tpointdbl b, Tpointdbl c, uint8_t half) {
        Rdata d{};
        d.ztyp = Drsankaku;
        d.typ = 1;
        SetCorners(d, a, b, c);
        d.pflg1 = half;
        add(d);
    };
    // Bands as a polyline with a width draws them.
    const auto bands = [&](std::initializer_list<BandSegment> segments) {
        std::vector<BandTriangle> out;
        BandTriangles(std::vector<BandSegment>(segments), size_t(1) << 16, out);
        for (const BandTriangle& t : out)
            triangle(t.a, t.b, t.c, t.half);
    };
    // A filled disc of radius r about the tip: a ring of two half circles
    // of radius r / 2, r wide.
    const auto disc = [&](double r) {
        const Tpointdbl a{-r / 2, 0}, b{r / 2, 0};
        bands({BandSegment{a, b, r, r, true, {0, 0}, r / 2, std::numbers::pi},
               BandSegment{b, a, r, r, true, {0, 0}, r / 2, std::numbers::pi}});
    };
    // An open arrow's sides, each back corner h off its line, and the line
    // from its tip to its back.
    const auto open = [&](double h) {
        line({-1, h}, {0, 0});
        line({0, 0}, {-1, -h});
        line({0, 0}, {-1, 0});
    };
    // The closed and open arrows enclose 2 atan(1/6): sin(atan(1/6)) =
    // 1 / sqrt(37); the others 90 and 30 degrees. A datum triangle's side
    // is 2 tan(30) across; an integral's arcs are of radius sqrt(2) / 4.
    const double h = 1 / std::sqrt(37.0), datum = 1 / std::sqrt(3.0), integral = std::sqrt(2.0) / 4;
    const Tpointdbl tail{-0.5, 0}, back{-1, 0};
    switch (arrow) {
    case ClosedFilledArrowShape: triangle({-1, h}, {0, 0}, {-1, -h}, 0); break;
    case ClosedBlankArrow: outline({{-1, h}, {0, 0}, {-1, -h}}); break;
    case ClosedArrow:
        outline({{-1, h}, {0, 0}, {-1, -h}});
        line({0, 0}, back);
        break;
    case DotArrow:
        line(tail, back);
        disc(0.5);
        break;
    case DotSmallArrow: disc(0.125); break;
    case DotBlankArrow:
        circle(0.5);
        line(tail, back);
        break;
    case OriginArrow:
        circle(0.5);
        line({0, 0}, back);
        break;
    case Origin2Arrow:
        circle(0.5);
        circle(0.25);
        line(tail, back);
        break;
    case OpenArrow: open(h); break;
    case Open90Arrow: open(std::sqrt(0.5)); break;
    case Open30Arrow: open(std::sin(15 * kDegToRad)); break;
    case SmallArrow: circle(0.25); break;
    case NoArrow: break;
    case ObliqueArrow: line({-0.5, -0.5}, {0.5, 0.5}); break;
    case BoxFilledArrow:
        triangle({-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}, SolidFirstHalf);
        triangle({0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}, SolidSecondHalf);
        line(tail, back);
        break;
    case BoxBlankArrow:
        outline({{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}});
        line(tail, back);
        break;
    case DatumFilledArrow: triangle({0, datum}, {0, -datum}, back, 0); break;
    case DatumBlankArrow: outline({{0, datum}, {0, -datum}, back}); break;
    case IntegralArrow:
        arc({-integral, 0}, integral, 270, 0);
        arc({integral, 0}, integral, 90, 180);
        break;
    case ArchTickArrow: bands({BandSegment{{-0.5, -0.5}, {0.5, 0.5}, 0.15, 0.15}}); break;
    case StandardArrows: break;
    }
    return items;
}

// The arrow of a block record's handle at `tip`, its leader's first line
// leaving the tip along the unit direction (ux, uy), `size` long: the
// closed filled one for no handle and for one the tables do not name
// (counted), else the block of that name (none for a size of 0). Gives
// where the leader's line starts, that far from the tip: at the arrow's
// back, `size` along it, or at the tip for an arrow across its end.
double AddNamedArrow(AnnotationFigures& out, const DimensionStyles& styles, QByteArrayView handle, Tpointdbl tip,
                     double ux, double uy, double size)
{
    std::optional<QByteArray> block;
    if (!NamesNoBlock(handle)) {
        block = styles.BlockName(handle);
        out.arrowsWithoutBlocks += block ? 0 : 1;
    }
    if (!block) {
        out.arrows.push_back(ClosedFilledArrow(tip, ux, uy, size));
        return size;
    }
    if (size != 0 && std::isfinite(size))
        out.blockArrows.push_back({*block, tip, VectorAngleDeg(0, 0, -ux, -uy), size});
    // The format's ticks, strokes, small dots and no arrow stand across the
    // line's end.
    const std::optional<StandardArrow> standard = StandardArrowNamed(*block);
    const bool across = standard && (*standard == ArchTickArrow || *standard == ObliqueArrow ||
                                     *standard == DotSmallArrow || *standard == SmallArrow ||
                                     *standard == IntegralArrow || *standard == NoArrow);
    return across ? 0 : size;
}

} // namespace

std::array<Tpointdbl, 3> ClosedFilledArrow(Tpointdbl tip, double ux, double uy, double size)
{
    // sin(atan(1/6)) = 1 / sqrt(37).
    const double half = size / std::sqrt(37.0);
    const Tpointdbl back{tip.x + ux * size, tip.y + uy * size};
    return {tip, Tpointdbl{back.x - uy * half, back.y + ux * half}, Tpointdbl{back.x + uy * half, back.y - ux * half}};
}

void DimensionStyles::Open(QByteArrayView keyword)
{
    Close();
    open_ = Is(keyword, "BLOCK_RECORD") ? Entry::Record : Entry::Style;
    name_.clear();
    handle_.clear();
    entry_ = ArrowStyle{};
}

void DimensionStyles::Close()
{
    // The first entry of a name counts, as a layer's does.
    if (open_ == Entry::Style && !name_.isEmpty() && !styles_.contains(name_))
        styles_.insert(name_, entry_);
    if (open_ == Entry::Record && !handle_.isEmpty() && !records_.contains(handle_))
        records_.insert(handle_, name_);
    open_ = Entry::None;
}

bool DimensionStyles::Pair(int code, QByteArrayView value, double number)
{
    if (open_ == Entry::None)
        return false;
    if (open_ == Entry::Record) {
        if (code == 5)
            handle_ = HandleKey(value);
        else if (code == 2)
            name_ = value.trimmed().toByteArray();
        return true;
    }
    switch (code) {
    case 2: name_ = value.trimmed().toByteArray().toUpper(); break;
    case 40: entry_.scale = number; break;
    case 41: entry_.size = number; break;
    case 147: entry_.gap = number; break;
    case 77: entry_.above = std::fabs(number) < 10 ? int32_t(number) : 1; break;
    case 341: entry_.block = value.trimmed().toByteArray(); break;
    default: break;
    }
    return true;
}

ArrowStyle DimensionStyles::Arrow(QByteArrayView name) const
{
    return styles_.value(name.trimmed().toByteArray().toUpper(), ArrowStyle{});
}

std::optional<QByteArray> DimensionStyles::BlockName(QByteArrayView handle) const
{
    const auto found = records_.constFind(HandleKey(handle));
    if (found == records_.constEnd())
        return std::nullopt;
    return found.value();
}

void LeaderEntity::Pair(int code, QByteArrayView value, double number)
{
    switch (code) {
    case 10:
    case 20: AddCoordinate(vertices_, code == 10, number); break;
    case 3: style_ = value.toByteArray(); break;
    case 71: arrow_ = number != 0; break;
    case 72: spline_ = number == 1; break;
    case 73: annotation_ = std::fabs(number) < 10 ? int32_t(number) : 3; break;
    case 74: hookAgainst_ = number != 0; break;
    case 75: hook_ = number != 0; break;
    case 41: textWidth_ = number; break;
    case 211: horizontal_.x = number; break;
    case 221: horizontal_.y = number; break;
    // The style's values overridden: in a list of the extended data, a 1070
    // names the style's value (its group code), the pair after it gives it.
    case 1001:
    case 1002: overriding_ = 0; break;
    case 1070:
        if (overriding_ == 0) {
            overriding_ = std::fabs(number) < 1000 ? int32_t(number) : -1;
            break;
        }
        if (overriding_ == 77 && std::fabs(number) < 10)
            above_ = int32_t(number);
        overriding_ = 0;
        break;
    case 1040:
        if (overriding_ == 41)
            size_ = number;
        else if (overriding_ == 40)
            scale_ = number;
        else if (overriding_ == 147)
            gap_ = number;
        overriding_ = 0;
        break;
    case 1005:
        if (overriding_ == 341)
            block_ = value.trimmed().toByteArray();
        overriding_ = 0;
        break;
    case 1000:
        if (overriding_ != 0)
            overriding_ = 0;
        break;
    default: break;
    }
}

AnnotationFigures LeaderEntity::Figures(const DimensionStyles& styles) const
{
    AnnotationFigures out;
    if (vertices_.size() < 2)
        return out;
    ArrowStyle style = styles.Arrow(style_);
    style.size = size_.value_or(style.size);
    style.scale = scale_.value_or(style.scale);
    style.gap = gap_.value_or(style.gap);
    style.above = above_.value_or(style.above);
    style.block = block_.value_or(style.block);
    std::vector<Tpointdbl> run = vertices_;
    // A text above its line has the hook line beneath it, from the last
    // vertex on by the gap and the text's width.
    if (annotation_ == 0 && hook_ && style.above != 0 && textWidth_ > 0) {
        double hx = 1, hy = 0;
        if (!UnitFrom({0, 0}, horizontal_, hx, hy))
            hx = 1, hy = 0;
        const double length = (hookAgainst_ ? -1 : 1) * (style.gap * style.Scale() + textWidth_);
        run.push_back({run.back().x + hx * length, run.back().y + hy * length});
    }
    if (spline_) {
        const size_t n = run.size();
        out.curves.push_back({run, {run[1].x - run[0].x, run[1].y - run[0].y},
                              {run[n - 1].x - run[n - 2].x, run[n - 1].y - run[n - 2].y}});
    } else {
        AddLines(run, out);
    }
    double ux = 0, uy = 0;
    if (arrow_ && UnitFrom(vertices_[0], vertices_[1], ux, uy))
        AddNamedArrow(out, styles, style.block, vertices_[0], ux, uy, style.Length());
    return out;
}

void MultiLeaderEntity::Pair(int code, QByteArrayView value, double number)
{
    // A section closed without its inner ones closes them too.
    if (code == 301 && part_ != Part::Entity && part_ != Part::After) {
        part_ = Part::After;
        return;
    }
    switch (part_) {
    case Part::Entity:
        if (code == 300 && IsNamed(value, "CONTEXT_DATA{"))
            part_ = Part::Context;
        break;
    case Part::Context:
        switch (code) {
        case 302:
            if (IsNamed(value, "LEADER{")) {
                leaders_.emplace_back();
                part_ = Part::Leader;
            }
            break;
        case 40: scale_ = number; break;
        case 41: text_.height = number; break;
        case 140: arrowSize_ = number; break;
        case 296: hasBlock_ = number != 0; break;
        case 304:
            text_.string = value.toByteArray();
            hasText_ = true;
            break;
        case 12:
        case 22: (code == 12 ? text_.at.x : text_.at.y) = number; break;
        case 13:
        case 23: (code == 13 ? direction_.x : direction_.y) = number; break;
        case 43: text_.width = number; break;
        case 45: text_.lineSpacing = number; break;
        case 171: text_.attachment = std::fabs(number) < 10 ? int32_t(number) : 1; break;
        default: break;
        }
        break;
    case Part::Leader: {
        Leader& l = leaders_.back();
        switch (code) {
        case 304:
            if (IsNamed(value, "LEADER_LINE{")) {
                l.lines.emplace_back();
                part_ = Part::Line;
            }
            break;
        case 303: part_ = Part::Context; break;
        case 10: l.last.x = number; break;
        case 20: l.last.y = number; break;
        case 11: l.doglegX = number; break;
        case 21: l.doglegY = number; break;
        case 40: l.doglegLength = number; break;
        case 271: l.vertical = number != 0; break;
        default: break;
        }
        break;
    }
    case Part::Line:
        if (code == 10 || code == 20)
            AddCoordinate(leaders_.back().lines.back().vertices, code == 10, number);
        else if (code == 91)
            leaders_.back().lines.back().index = std::fabs(number) < 1e9 ? int32_t(number) : 0;
        else if (code == 305)
            part_ = Part::Leader;
        else if (code == 303)
            part_ = Part::Context;
        break;
    case Part::After:
        switch (code) {
        case 170: leaderType_ = std::fabs(number) < 10 ? int32_t(number) : 1; break;
        case 291: dogleg_ = number != 0; break;
        case 342: arrowBlock_ = value.trimmed().toByteArray(); break;
        case 94: lineArrowIndex_ = std::fabs(number) < 1e9 ? std::optional<int32_t>(int32_t(number)) : std::nullopt; break;
        case 345:
            if (lineArrowIndex_ && !lineArrows_.contains(*lineArrowIndex_))
                lineArrows_.insert(*lineArrowIndex_, value.trimmed().toByteArray());
            lineArrowIndex_.reset();
            break;
        default: break;
        }
        break;
    }
}

AnnotationFigures MultiLeaderEntity::Figures(const DimensionStyles& styles) const
{
    AnnotationFigures out;
    if (hasText_) {
        out.text = text_;
        out.text->angle = VectorAngleDeg(0, 0, direction_.x, direction_.y);
        out.text->width = text_.width * scale_;
    }
    out.blockLeftOut = hasBlock_ && !hasText_;
    if (leaderType_ == 0)
        return out;
    // A spline leader has no dogleg of its own: its curve runs on to the
    // dogleg's end.
    const bool spline = leaderType_ == 2;
    std::vector<Tpointdbl> run;
    for (const Leader& l : leaders_) {
        // A leader attached beside the text ends at its last point and goes
        // on along its dogleg (a unit direction, else the x axis); one
        // attached above or below ends at its last point.
        double dx = 1, dy = 0;
        if (!UnitFrom({0, 0}, {l.doglegX, l.doglegY}, dx, dy))
            dx = 1, dy = 0;
        for (const Line& line : l.lines) {
            run = line.vertices;
            if (l.vertical || (dogleg_ && !spline))
                run.push_back(l.last);
            if (!l.vertical)
                run.push_back({l.last.x + dx * l.doglegLength, l.last.y + dy * l.doglegLength});
            if (run.size() < 2)
                continue;
            // The line starts at the arrow's back, or at its tip for an
            // arrow across its end.
            double ux = 1, uy = 0;
            if (UnitFrom(run[0], run[1], ux, uy)) {
                const auto own = lineArrows_.constFind(line.index);
                const double back = AddNamedArrow(out, styles, own != lineArrows_.constEnd() ? *own : arrowBlock_,
                                                  run[0], ux, uy, arrowSize_);
                run[0] = {run[0].x + ux * back, run[0].y + uy * back};
            }
            if (spline) {
                const size_t n = run.size();
                const Tpointdbl end = l.vertical ? Tpointdbl{run[n - 1].x - run[n - 2].x, run[n - 1].y - run[n - 2].y}
                                                 : Tpointdbl{dx * l.doglegLength, dy * l.doglegLength};
                out.curves.push_back({run, {ux, uy}, end});
            } else {
                AddLines(run, out);
            }
        }
    }
    return out;
}

void DrawArrowsWithoutBlocks(std::vector<BlockDefinition>& blocks, std::vector<Insertion>& inserts,
                             std::map<QString, int64_t>& notRead)
{
    std::array<int32_t, StandardArrows> made;
    made.fill(-1);
    for (Insertion& ins : inserts) {
        if (!ins.arrow || ins.definition >= 0)
            continue;
        StandardArrow arrow = ClosedFilledArrowShape;
        if (const std::optional<StandardArrow> named = StandardArrowNamed(ins.block))
            arrow = *named;
        else
            ++notRead[QLatin1String(ins.kind)];
        if (made[arrow] < 0) {
            made[arrow] = static_cast<int32_t>(blocks.size());
            blocks.push_back(BlockDefinition{0, 0, StandardArrowItems(arrow)});
        }
        ins.definition = made[arrow];
    }
}

void TableReference::Pair(int code, QByteArrayView value, double number)
{
    if (code == 100)
        table_ = table_ || IsNamed(value, "AcDbTable");
    if (table_)
        return;
    switch (code) {
    case 2: block_ = value.toByteArray(); break;
    case 10: x_ = number; break;
    case 20: y_ = number; break;
    default: break;
    }
}

void TableReference::PlaceInto(Insertion& insertion) const
{
    insertion = Insertion{};
    insertion.block = block_;
    insertion.table = true;
    insertion.kind = "ACAD_TABLE";
    insertion.x = x_;
    insertion.y = y_;
}

} // namespace dxf
