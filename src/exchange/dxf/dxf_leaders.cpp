#include "exchange/dxf/dxf_leaders.h"

#include "exchange/dxf/dxf_blocks.h"
#include "kernel/geometry/points.h"

#include <cmath>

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

} // namespace

std::array<Tpointdbl, 3> ClosedFilledArrow(Tpointdbl tip, double ux, double uy, double size)
{
    // sin(atan(1/6)) = 1 / sqrt(37).
    const double half = size / std::sqrt(37.0);
    const Tpointdbl back{tip.x + ux * size, tip.y + uy * size};
    return {tip, Tpointdbl{back.x - uy * half, back.y + ux * half}, Tpointdbl{back.x + uy * half, back.y - ux * half}};
}

void DimensionStyles::Open()
{
    Close();
    open_ = true;
    name_.clear();
    entry_ = ArrowStyle{};
}

void DimensionStyles::Close()
{
    // The first entry of a name counts, as a layer's does.
    if (open_ && !name_.isEmpty() && !styles_.contains(name_))
        styles_.insert(name_, entry_);
    open_ = false;
}

bool DimensionStyles::Pair(int code, QByteArrayView value, double number)
{
    if (!open_)
        return false;
    switch (code) {
    case 2: name_ = value.trimmed().toByteArray().toUpper(); break;
    case 40: entry_.scale = number; break;
    case 41: entry_.size = number; break;
    default: break;
    }
    return true;
}

ArrowStyle DimensionStyles::Arrow(QByteArrayView name) const
{
    return styles_.value(name.trimmed().toByteArray().toUpper(), ArrowStyle{});
}

void LeaderEntity::Pair(int code, QByteArrayView value, double number)
{
    switch (code) {
    case 10:
    case 20: AddCoordinate(vertices_, code == 10, number); break;
    case 3: style_ = value.toByteArray(); break;
    case 71: arrow_ = number != 0; break;
    // The style's values overridden: a 1070 names the value, the 1040 after
    // it gives it.
    case 1001: overriding_ = 0; break;
    case 1070: overriding_ = std::fabs(number) < 1000 ? int32_t(number) : 0; break;
    case 1040:
        if (overriding_ == 41)
            size_ = number;
        else if (overriding_ == 40)
            scale_ = number;
        overriding_ = 0;
        break;
    default: break;
    }
}

AnnotationFigures LeaderEntity::Figures(ArrowStyle style) const
{
    AnnotationFigures out;
    if (vertices_.size() < 2)
        return out;
    AddLines(vertices_, out);
    style.size = size_.value_or(style.size);
    style.scale = scale_.value_or(style.scale);
    double ux = 0, uy = 0;
    if (arrow_ && UnitFrom(vertices_[0], vertices_[1], ux, uy))
        out.arrows.push_back(ClosedFilledArrow(vertices_[0], ux, uy, style.Length()));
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
            AddCoordinate(leaders_.back().lines.back(), code == 10, number);
        else if (code == 305)
            part_ = Part::Leader;
        else if (code == 303)
            part_ = Part::Context;
        break;
    case Part::After:
        if (code == 170)
            leaderType_ = std::fabs(number) < 10 ? int32_t(number) : 1;
        else if (code == 291)
            dogleg_ = number != 0;
        break;
    }
}

AnnotationFigures MultiLeaderEntity::Figures() const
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
    std::vector<Tpointdbl> run;
    for (const Leader& l : leaders_) {
        // A leader attached beside the text ends at its last point and goes
        // on along its dogleg (a unit direction, else the x axis); one
        // attached above or below ends at its last point.
        double dx = 1, dy = 0;
        if (!UnitFrom({0, 0}, {l.doglegX, l.doglegY}, dx, dy))
            dx = 1, dy = 0;
        for (const std::vector<Tpointdbl>& line : l.lines) {
            run = line;
            if (l.vertical || dogleg_)
                run.push_back(l.last);
            if (!l.vertical)
                run.push_back({l.last.x + dx * l.doglegLength, l.last.y + dy * l.doglegLength});
            if (run.size() < 2)
                continue;
            // The line starts at the arrow's back.
            double ux = 0, uy = 0;
            if (UnitFrom(run[0], run[1], ux, uy)) {
                out.arrows.push_back(ClosedFilledArrow(run[0], ux, uy, arrowSize_));
                run[0] = {run[0].x + ux * arrowSize_, run[0].y + uy * arrowSize_};
            }
            AddLines(run, out);
        }
    }
    return out;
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
