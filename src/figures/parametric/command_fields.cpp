/*
 * Recognises the command that begins a line of figure-command text and converts the line's
 * colon-separated fields on demand. The run loop asks for the command, builds one field object for
 * the line, compares its field count with the table's minimum and passes it to the command's
 * method. Field 0 is the keyword itself, so values are numbered from 1. A field that is missing or
 * cannot be converted ends the run with a message instead of yielding a default.
 */
#include "figures/parametric/command_fields.h"

#include "kernel/geometry/points.h"
#include "kernel/parse.h"
#include "kernel/strings.h"

#include <cmath>
#include <iterator>

namespace parametric {

namespace {

struct Keyword {
    const char16_t* word;
    Command command;
    int required;
};

// In the order they are tested; no keyword is the beginning of another.
constexpr Keyword kKeywords[] = {
    {u"zusun_set", Command::ZusunSet, 0},
    {u"zisun_set", Command::ZisunSet, 0},
    {u"line", Command::Line, 0},
    {u"box", Command::Box, 8},
    {u"moji", Command::Moji, 7},
    {u"dot", Command::Dot, 3},
    {u"arc", Command::Arc, 9},
    {u"sline", Command::SLine, 0},
    {u"moline", Command::MoLine, 0},
    {u"bunkatusen1", Command::Bunkatusen1, 12},
    {u"bunkatusen2", Command::Bunkatusen2, 13},
    {u"hatch1", Command::Hatch1, 10},
    {u"hatchh", Command::Hatchh, 6},
    {u"kumomark", Command::Kumomark, 8},
    {u"dannetu", Command::Dannetu, 10},
    {u"polyline_begin", Command::PolylineBegin, 2},
    {u"point", Command::Point, 0},
    {u"polyline_end", Command::PolylineEnd, 0},
    {u"sarc", Command::SArc, 9},
    {u"sbox", Command::SBox, 10},
    {u"t3arc", Command::T3Arc, 8},
};

} // namespace

bool CommandOf(const QString& trimmed, bool polylineOpen, Command& out)
{
    // The longest keyword has 14 characters.
    const QString lower = trimmed.left(16).toLower();
    // Only the beginning is compared, so "Box:0:0" and "boxes:0:0" are both a box.
    for (const Keyword& k : kKeywords) {
        if (k.command == Command::Point || k.command == Command::PolylineEnd) {
            // With no polyline open these rows are passed over and, as no other keyword fits, the
            // line is ignored.
            if (!polylineOpen)
                continue;
            // "polyline_end" counts only as written; "point" in any case.
            const QString& tested = k.command == Command::PolylineEnd ? trimmed : lower;
            if (!tested.startsWith(QStringView(k.word)))
                continue;
        } else if (!lower.startsWith(QStringView(k.word))) {
            continue;
        }
        out = k.command;
        return true;
    }
    return false;
}

int RequiredFields(Command c)
{
    // "dot:1:2" has two of three fields and is skipped, while "line:0:0" has no minimum, reaches
    // its method and fails at field 3.
    for (const Keyword& k : kKeywords)
        if (k.command == c)
            return k.required;
    return 0;
}

CommandFields::CommandFields(TParaGaibuobj& run, const QString& line, bool keepBlanks, double dx,
                             double dy)
    : run_(run), fields_(line.split(u':')), line_(line), dx_(dx), dy_(dy)
{
    if (!keepBlanks)
        for (QString& f : fields_)
            f = Trim(f);
}

const QString& CommandFields::field(int i) const
{
    if (i < 0 || i >= fields_.size())
        Fail(line_, QStringLiteral("field %1 is missing").arg(i));
    return fields_[i];
}

// Applied again after an offset is added, because the sum of two finite numbers can still
// overflow.
double CommandFields::finite(double v, int i) const
{
    if (!std::isfinite(v))
        Fail(line_, QStringLiteral("field %1 is not finite").arg(i));
    return v;
}

double CommandFields::number(const QString& text, int i, const char* what) const
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        Fail(line_, QStringLiteral("field %1 is no %2").arg(i).arg(QLatin1String(what)));
    return finite(v, i);
}

double CommandFields::R(int i)
{
    const QString& f = field(i);
    const kernel::FormulaResult r = Evaluated(f, line_, QStringLiteral("field %1").arg(i));
    return number(kernel::TGPcalc::TPcalc2(f, r), i, "number");
}
double CommandFields::X(int i) { return finite(R(i) + dx_, i); }
double CommandFields::Y(int i) { return finite(R(i) + dy_, i); }
double CommandFields::A(int i) { return AngleNormalize(R(i)); }

int32_t CommandFields::I(int i)
{
    int32_t v = 0;
    if (!TryStrToInt(calc_.TPcalc3(field(i)), v))
        Fail(line_, QStringLiteral("field %1 is no whole number").arg(i));
    return v;
}

double CommandFields::P(int i) { return number(calc_.TPcalc3(field(i)), i, "plain number"); }
double CommandFields::N(int i) { return number(field(i), i, "decimal number"); }

// With i = 9, nine fields give cx alone, ten give both, and eight or eleven give no move.
Tpointdbl CommandFields::offsetsIf(int i)
{
    Tpointdbl c{0, 0};
    if (count() == i || count() == i + 1)
        c.x = X(i);
    if (count() == i + 1)
        c.y = Y(i + 1);
    return c;
}

// The line was cut at every colon, so a text ends at its first colon and what follows counts as
// further fields.
QString CommandFields::T(int i) { return kernel::TGPcalc::TPcalc4(field(i)); }

// Any command read between a polyline's begin and end replaces these values too, and the polyline
// is drawn with the last ones.
int32_t CommandFields::col(int i) { return run_.lastCol_ = I(i); }
int32_t CommandFields::typ(int i) { return run_.lastTyp_ = I(i); }
int32_t CommandFields::lay(int i) { return run_.lastLay_ = I(i); }

int32_t CommandFields::layIf(int i, int n)
{
    // The -1 is stored as well, so a layer read from an earlier line does not carry over into a
    // polyline.
    return count() == n ? lay(i) : (run_.lastLay_ = -1);
}

} // namespace parametric
