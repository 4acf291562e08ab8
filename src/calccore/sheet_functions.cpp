/*
 * Evaluates one brace call of a calculation sheet. EvalFunction normalises the text, picks the
 * function from a table, cuts out the arguments and hands them to a helper. Numeric arguments pass
 * through Arguments, which rounds them to the sheet's decimals, while if{ evaluates its own parts
 * through EvalCondition. Most helpers answer through the result text, but Kajyu and SMember write
 * variables back into the sheet, which is why they take it non-const. A false return means the
 * call stops the run, which differs from an empty or "0" result.
 */
#include "calccore/sheet_functions.h"

#include "calccore/beam_load_cases.h"
#include "calccore/calc_sheet.h"
#include "calccore/sheet_text.h"
#include "calccore/steel_member_check.h"
#include "kernel/numbers.h"
#include "kernel/strings.h"
#include "kernel/text/jtext_utils.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace calccore {

namespace {

// A call holds at most this many arguments.
constexpr qsizetype kArgumentSlots = 11;
enum class SheetFn { Min, Max, Hypot, Heron, HeronZ, Kajyu, SMember, If, Case, BaseXn };

struct SheetFnName {
    const char16_t* name;
    SheetFn fn;
};

// In the order they are looked for: the first that occurs anywhere decides.
constexpr SheetFnName kSheetFunctions[] = {
    {u"min{", SheetFn::Min},         {u"max{", SheetFn::Max},
    {u"hypot{", SheetFn::Hypot},     {u"heron{", SheetFn::Heron},
    {u"heronz{", SheetFn::HeronZ},   {u"kajyu{", SheetFn::Kajyu},
    {u"s_member{", SheetFn::SMember}, {u"if{", SheetFn::If},
    {u"case{", SheetFn::Case},       {u"base_xn{", SheetFn::BaseXn},
};

// Lowers A to Z and leaves other characters as they are. The function names in the table are lower
// case, so a call matches however its letters were typed.
QString AsciiLower(QString s)
{
    for (QChar& c : s)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return s;
}

// The arguments' values, each rounded to the sheet's decimals as the sheet
// writes it. (The evaluator gives only finite values, so each written form
// reads back as a number.)
class Arguments {
public:
    // The first `textParts` parts are texts, not values.
    Arguments(const Tprogcalc& sheet, const QStringList& parts, qsizetype textParts)
        : count_(parts.size())
    {
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // A text part gets the placeholder 0, so that argument i of values_ still belongs to
            // parts[i].
            const double v = i < textParts ? 0.0 : sheet.Evaluator().GPcalc2(parts[i]);
            values_.push_back(SheetNumber(sheet.FormatValue(v)));
        }
    }

    qsizetype size() const { return count_; }
    // The value of argument i; 0 for one that is missing.
    double operator[](qsizetype i) const
    {
        // Helpers rely on this to read optional arguments without checking the count. The guard
        // covers the upper end only, so i must not be negative.
        return i < count_ ? values_[static_cast<size_t>(i)] : 0.0;
    }

private:
    qsizetype count_;
    std::vector<double> values_;
};

// The smallest (largest) argument; 0 without any.
double Extreme(const Arguments& args, bool largest)
{
    if (args.size() == 0)
        return 0;
    double m = args[0];
    for (qsizetype i = 1; i < args.size(); ++i)
        m = largest ? std::max(m, args[i]) : std::min(m, args[i]);
    return m;
}

// The nearest whole number, halves to even; false beyond 32 bits.
bool NearestInt(double x, int& out)
{
    int64_t v = 0;
    // The range is tested on the 64-bit value before it is narrowed. On failure out is untouched,
    // and the callers differ: Kajyu falls back to type 0, Case stops the run.
    if (!TryRound(x, v) || v < INT32_MIN || v > INT32_MAX)
        return false;
    out = static_cast<int>(v);
    return true;
}

double Distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// Computes a load case and publishes it as sheet variables. With fewer than three arguments it
// succeeds without setting a variable, so earlier values of [MX], [QX] and [δEI] stay in the
// sheet. Load values missing from the call are passed on as 0.
bool Kajyu(Tprogcalc& sheet, const Arguments& args)
{
    if (args.size() < 3)
        return true;
    int type = 0;
    if (!NearestInt(args[0], type))
        type = 0;
    CMQTNObj loads;
    loads.inputData(args[1], type, {args[2], args[3], args[4], args[5], args[6]});
    sheet.SetVariable(QStringLiteral("[MX]"), sheet.FormatValue(loads.M));
    // The larger magnitude of the two shears is kept, so [QX] carries no sign.
    sheet.SetVariable(QStringLiteral("[QX]"),
                      sheet.FormatValue(std::max(std::fabs(loads.QL), std::fabs(loads.QR))));
    sheet.SetVariable(QStringLiteral("[δEI]"), sheet.FormatValue(loads.Tawami));
    return true;
}

// Looks up a section by kind and size and publishes its properties as sheet variables. The kind is
// passed as text from the lowered call, so a typed "H" arrives as the "h" that Buzai_dai accepts.
bool SMember(Tprogcalc& sheet, const QStringList& parts, const Arguments& args)
{
    if (args.size() < 3)
        return false;
    tetuobj member(SteelVariant::Beam);
    member.Buzai_dai(Trim(parts[0]), args[1], args[2], args[3], args[4], args[5]);
    const std::pair<const char16_t*, double> values[] = {
        {u"[IX]", member.Ix}, {u"[IY]", member.Iy}, {u"[ZX]", member.Zx}, {u"[ZY]", member.Zy},
        {u"[iX]", member._ix}, {u"[iY]", member._iy}, {u"[A]", member.A},
    };
    for (const auto& [name, v] : values)
        sheet.SetVariable(QString::fromUtf16(name), sheet.FormatValue(v));
    sheet.SetVariable(QStringLiteral("[部材]"), member.Member);
    return true;
}

// if{cond, a, b}: the condition may join two conditions by "and" or "or";
// the branches are taken unrounded and rounded once, at the end.
bool If(const Tprogcalc& sheet, const QStringList& parts, QString& result)
{
    auto part = [&parts](qsizetype i) { return i < parts.size() ? Trim(parts[i]) : QString(); };
    // Both branches are evaluated before the condition is looked at, whichever one is taken in the
    // end.
    const double a = sheet.Evaluator().GPcalc2(part(1));
    const double b = sheet.Evaluator().GPcalc2(part(2));
    QString cond = part(0);
    bool stop = false;
    bool holds = false;
    const bool both = cond.contains(QStringLiteral("and"));
    if (both || cond.contains(QStringLiteral("or"))) {
        // The joining word becomes a comma to serve as the split mark. The condition holds no
        // comma of its own, since the arguments were already split at commas. For "3>2and1>5" the
        // pieces are "3>2" and "1>5"; the first holds and does not decide an "and", the second
        // fails, so b is taken.
        cond.replace(both ? QStringLiteral("and") : QStringLiteral("or"), QStringLiteral(","));
        const QStringList pieces = cond.split(u',');
        if (pieces.size() > 3)
            return false; // a third piece is ignored, a fourth is refused
        const QString second = pieces.size() > 1 ? pieces[1] : QString();
        holds = EvalCondition(sheet, pieces[0], stop);
        // A false first piece decides "and", a true one "or".
        const bool decided = both ? !holds : holds;
        if (!stop && !decided)
            holds = EvalCondition(sheet, second, stop);
    } else {
        holds = EvalCondition(sheet, cond, stop);
    }
    if (stop)
        return false;
    result = sheet.FormatValue(holds ? a : b);
    return true;
}

// case{n, c1, ..., cm}: the n-th value behind the selector.
bool Case(const Tprogcalc& sheet, const Arguments& args, QString& result)
{
    // With case{2,10,20,30} n is 2 and m is 3, so the result is 20. A selector of 0, or one past
    // the given values but below kArgumentSlots, such as 7, gives "0"; a negative one, or 11 and
    // above, stops the run.
    int n = 0;
    if (!NearestInt(args[0], n))
        return false;
    const qsizetype m = std::max<qsizetype>(args.size() - 1, 0);
    if (n >= 1 && n <= m) {
        result = sheet.FormatValue(args[n]);
        return true;
    }
    if (n < 0 || n >= kArgumentSlots)
        return false;
    result = QStringLiteral("0");
    return true;
}

bool BaseXn(const Tprogcalc& sheet, const Arguments& args, QString& result)
{
    const double M = args.size() == 0 ? -100000.0 : args[0];
    const double N = args[1];
    const double B = args[2];
    // Both are divisors in SBaseobj::xn. The test sees the rounded arguments, so a small value
    // that the sheet's decimals turn into 0 is refused too.
    if (N == 0 || B == 0)
        return false;
    const SBaseobj base;
    result = sheet.FormatValue(base.xn(M, N, B, args[3], args[4], args[5]));
    return true;
}

} // namespace

// The result is cleared first, so a caller never sees the text of an earlier call. The arguments
// are evaluated once, before the switch, and the count limit is checked before any evaluation.
bool EvalFunction(Tprogcalc& sheet, const QString& text, QString& result)
{
    result.clear();
    const QString t = AsciiLower(ToHalfWidth(text));
    const SheetFnName* fn = nullptr;
    for (const SheetFnName& f : kSheetFunctions) {
        if (t.contains(QStringView(f.name))) {
            fn = &f;
            break;
        }
    }
    if (!fn)
        return true; // no function: an empty result
    const int open = Pos(u'{', t);
    const int close = Pos(u'}', t);
    // Missing braces, or a "}" ahead of the "{", leave the call without arguments instead of
    // failing it.
    const QString inner = open > 0 && close > open ? Span(t, open + 1, close - 1) : QString();
    // Splitting an empty string would give one empty part. The test keeps the count at 0, so that
    // min{} takes the path for no arguments.
    const QStringList parts = inner.isEmpty() ? QStringList() : inner.split(u',');
    if (parts.size() > kArgumentSlots)
        return false;
    // if{ takes its branches unrounded; s_member{ takes its kind as text.
    const qsizetype textParts = fn->fn == SheetFn::If        ? parts.size()
                                : fn->fn == SheetFn::SMember ? 1
                                                             : 0;
    const Arguments args(sheet, parts, textParts);
    switch (fn->fn) {
    case SheetFn::Min:
    case SheetFn::Max:
        result = sheet.FormatValue(Extreme(args, fn->fn == SheetFn::Max));
        return true;
    case SheetFn::Hypot:
        // Exactly two arguments are needed: 3 and 4 give 5, while one or three give "0".
        if (args.size() == 2) {
            const double a = args[0];
            const double b = args[1];
            result = sheet.FormatValue(std::sqrt(a * a + b * b));
        } else {
            result = QStringLiteral("0");
        }
        return true;
    case SheetFn::Heron:
        result = args.size() >= 3 ? sheet.FormatValue(Heron(args[0], args[1], args[2]))
                                  : QStringLiteral("0");
        return true;
    case SheetFn::HeronZ: {
        if (args.size() < 6) {
            result = QStringLiteral("0");
            return true;
        }
        // The sides from corner 1 to 2, from 1 to 3 and from 2 to 3.
        result = sheet.FormatValue(Heron(Distance(args[0], args[1], args[2], args[3]),
                                         Distance(args[0], args[1], args[4], args[5]),
                                         Distance(args[2], args[3], args[4], args[5])));
        return true;
    }
    case SheetFn::Kajyu:
        // The useful output of this call goes into sheet variables; the text result is just the
        // fixed "1".
        result = QStringLiteral("1");
        return Kajyu(sheet, args);
    case SheetFn::SMember:
        result = QStringLiteral("1");
        return SMember(sheet, parts, args);
    case SheetFn::If:
        return If(sheet, parts, result);
    case SheetFn::Case:
        return Case(sheet, args, result);
    case SheetFn::BaseXn:
        return BaseXn(sheet, args, result);
    }
    return true;
}

bool EvalCondition(const Tprogcalc& sheet, const QString& c, bool& stop)
{
    stop = false;
    // Splits the condition at the operator and compares the first two pieces. A third piece is
    // ignored, a fourth sets stop, and a missing right side is evaluated as an empty text.
    auto compare = [&](const QString& op, auto holds) {
        const QStringList pieces = c.split(op);
        if (pieces.size() > 3) {
            stop = true;
            return false;
        }
        const double x = sheet.Evaluator().GPcalc2(Trim(pieces[0]));
        const double y = sheet.Evaluator().GPcalc2(pieces.size() > 1 ? Trim(pieces[1]) : QString());
        return holds(x, y);
    };
    const bool gt = c.contains(u'>');
    const bool lt = c.contains(u'<');
    // ">" also occurs inside ">=", so the longer operator has to be ruled out before splitting at
    // the shorter one. Otherwise "3>=3" would be cut into "3" and "=3". The "<" and "=" tests
    // below are guarded for the same reason.
    if (gt && !c.contains(QStringLiteral(">=")))
        return compare(QStringLiteral(">"), [](double x, double y) { return x > y; });
    if (c.contains(QStringLiteral(">=")))
        return compare(QStringLiteral(">="), [](double x, double y) { return x >= y; });
    if (lt && !c.contains(QStringLiteral("<=")))
        return compare(QStringLiteral("<"), [](double x, double y) { return x < y; });
    if (c.contains(QStringLiteral("<=")))
        return compare(QStringLiteral("<="), [](double x, double y) { return x <= y; });
    if (!gt && !lt && c.contains(u'='))
        return compare(QStringLiteral("="), [](double x, double y) { return x == y; });
    // A condition without a comparison operator counts as false and does not stop the run.
    return false;
}

double Heron(double a, double b, double c)
{
    // Sides 3, 4, 5 give s = 6 and a product of 36, so the area is 6. Sides 1, 1, 3 give s = 2.5
    // and a negative product, which is caught before the square root.
    const double s = (a + b + c) * 0.5;
    const double product = s * (s - a) * (s - b) * (s - c);
    // Three lengths that form no triangle.
    if (product < 0)
        return 0;
    return std::sqrt(product);
}

// Bisects a cubic in x over 0 to _D, taking a negative f to mean that the root lies above x. With
// _M 20, _N 1, _D 60 and _at 0, e is 20 and the first midpoint 30 gives 27000 - 27000 = 0, so 30
// is returned.
double SBaseobj::xn(double _M, double _N, double _B, double _D, double _dt, double _at) const
{
    const double e = _M / _N;
    double lo = 0;
    double hi = _D;
    double x = 0;
    for (int i = 0; i < 50; ++i) {
        x = (lo + hi) / 2;
        const double f = x * x * x + 3 * (e - _D / 2) * x * x -
                         (90 * _at / _B) * (e + _D / 2 - _dt) * (_D - _dt - x);
        // Once f is this small, lo and hi no longer change, so the remaining passes recompute the
        // same x.
        if (std::fabs(f) < 0.1)
            continue; // converged: the bracket stays
        if (f < 0)
            lo = x;
        else
            hi = x;
    }
    return x;
}

} // namespace calccore
