// The commands of figure-command text that hand their geometry to the
// construction objects of the drawing commands: division lines by count
// and by pitch, hatching of a rectangle and of the outline made so far, and
// the cloud mark. Each object lives for its one line. A construction that
// refuses (too many divisions, a hatch too fine) makes no figure and the run
// goes on.

#include "commands/curves/free_curve_builder.h"
#include "commands/hatch/hatch_boundary.h"
#include "commands/line_division/division_by_count.h"
#include "commands/line_division/division_by_pitch.h"
#include "figures/parametric/command_fields.h"
#include "figures/parametric/figure_command_executor.h"

using parametric::CommandFields;

namespace {

// The closed outline of the axis-parallel rectangle with opposite corners
// 1 and 2, from corner 1 up, across, down and back, as the hatch and the
// cloud mark take it.
template <class Outline>
void AddRectangle(Outline& o, double x1, double y1, double x2, double y2)
{
    o.Add(x1, y1);
    o.Add(x1, y2);
    o.Add(x2, y2);
    o.Add(x2, y1);
    o.Add(x1, y1);
}

} // namespace

void TParaGaibuobj::Bunkatusen(CommandFields& f, bool byPitch)
{
    const double x1 = f.X(1), y1 = f.Y(2), x2 = f.X(3), y2 = f.Y(4);
    const double x3 = f.X(5), y3 = f.Y(6), x4 = f.X(7), y4 = f.Y(8);
    std::vector<TpointDblDbl> lines;
    if (byPitch) {
        const double pitch = f.P(9), thickness = f.R(10);
        const int32_t rule = f.I(11);
        if (rule < 0 || rule > 255)
            parametric::Fail(f.line(), QStringLiteral("a remainder rule outside 0-255"));
        const int32_t col = f.col(12), typ = f.typ(13);
        const int32_t lay = f.layIf(14, 14);
        const TKansupitchobj d(x1, y1, x2, y2, x3, y3, x4, y4, pitch, static_cast<uint8_t>(rule),
                               x1, y1, x3, y3, scale(), false, thickness);
        for (const TpointDblDbl& l : d.Zahyo())
            add(lineRecord(l.x1, l.y1, l.x2, l.y2, col, typ, lay), f.line());
        return;
    }
    const int32_t count = f.I(9);
    const double thickness = f.R(10);
    const int32_t col = f.col(11), typ = f.typ(12);
    const int32_t lay = f.layIf(13, 13);
    const TKansuobj d(x1, y1, x2, y2, x3, y3, x4, y4, count, 1.0, x1, y1, x3, y3, scale(), false,
                      thickness);
    for (const TpointDblDbl& l : d.Zahyo())
        add(lineRecord(l.x1, l.y1, l.x2, l.y2, col, typ, lay), f.line());
}

void TParaGaibuobj::Hatch1(CommandFields& f)
{
    const double x1 = f.X(1), y1 = f.Y(2), x2 = f.X(3), y2 = f.Y(4);
    const double pitch1 = f.R(5), pitch2 = f.R(6), angle = f.R(7);
    const int32_t kind = f.I(8), col = f.col(9), typ = f.typ(10);
    const int32_t lay = f.layIf(11, 11);
    THachiTenobj h;
    AddRectangle(h, x1, y1, x2, y2);
    if (h.SenKei(angle, pitch1, pitch2, kind) != HatchRun::Made)
        return;
    for (const RSendata& l : h.MySenData())
        add(lineRecord(l.x1, l.y1, l.x2, l.y2, col, typ, lay), f.line());
}

void TParaGaibuobj::Hatchh(CommandFields& f)
{
    const double pitch1 = f.R(1), pitch2 = f.R(2), angle = f.R(3);
    const int32_t kind = f.I(4), col = f.col(5), typ = f.typ(6);
    const int32_t lay = f.layIf(7, 7);
    if (Copydata.size() < 3)
        return;
    THachiTenobj h;
    for (const Rdata& r : Copydata)
        if (r.ztyp == DrSen || r.ztyp == Dren)
            h.HaniAdd(r);
    // Hatching the outline made so far again and again grows with the
    // square of the figures.
    hatchedPieces_ += static_cast<int64_t>(h.MyData.size());
    if (hatchedPieces_ > parametric::kMaxHatchOutlinePieces)
        parametric::TooLarge(f.line(), QStringLiteral("outlines of more than 500000 pieces hatched"));
    // The outline is in paper millimetres already; the pitches are not.
    if (h.HaniSenKei(angle, paper(pitch1), paper(pitch2), kind) != HatchRun::Made)
        return;
    for (const RSendata& l : h.MySenData())
        add(lineRecord(l.x1, l.y1, l.x2, l.y2, col, typ, lay, true), f.line());
}

void TParaGaibuobj::Kumomark(CommandFields& f)
{
    const double x1 = f.X(1), y1 = f.Y(2), x2 = f.X(3), y2 = f.Y(4);
    const double ratio = f.R(5);
    const int32_t count = f.I(6), col = f.col(7), typ = f.typ(8);
    const int32_t lay = f.layIf(9, 9);
    // Each of the four sides gives at most count - 2 arcs: a count beyond
    // what the run may still make ends it before anything is built.
    if (count > 2 && 4 * (static_cast<int64_t>(count) - 2) > room())
        parametric::TooLarge(f.line(), QStringLiteral("more than 100000 figures"));
    TSupuLineobj s;
    AddRectangle(s, x1, y1, x2, y2);
    s.Keisan(count, 4, ratio < 1 ? 1.0 : ratio);
    // Record 0 is the builder's placeholder. A piece too short to bulge
    // stays a straight chord, which keeps the outline closed.
    for (size_t i = 1; i < s.SenHozonData.size(); ++i) {
        const Rdata& e = s.SenHozonData[i];
        if (e.ztyp == DrSen) {
            add(lineRecord(e.x1, e.y1, e.x2, e.y2, col, typ, lay), f.line());
            continue;
        }
        if (e.ztyp != Dren)
            continue;
        Rdata r = arcRecord(e.ex1, e.ey1, e.r, col, typ, lay);
        r.kaisikaku = e.kaisikaku;
        r.syurokaku = e.syurokaku;
        r.katamuki = e.katamuki;
        add(r, f.line());
    }
}

void TParaGaibuobj::Dannetu(CommandFields& f)
{
    // The fields are read as any command's are (a bad one fails the run);
    // nothing is made of them.
    f.X(1);
    f.Y(2);
    f.X(3);
    f.Y(4);
    for (int i = 5; i <= 7; ++i)
        f.R(i);
    for (int i = 8; i <= 10; ++i)
        f.I(i);
    f.layIf(11, 11);
}
