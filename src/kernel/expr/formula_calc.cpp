/*
 * Turns a formula text into a number in three passes: FormulaTokens rewrites it into bar-separated
 * tokens, FormulaPostfix orders these so that operands stand before their operator, and Evaluate
 * runs the list over a stack of number texts. A text of digits and points, with or without a
 * leading minus, skips the passes through PlainNumber. Failure travels as the status in
 * FormulaResult, and the GPcalc and TPcalc methods that evaluate choose what to give back for it.
 * The rewriting replaces text in a fixed order, so a new sign or function name must be checked
 * against the replacements already there.
 */
#include "kernel/expr/formula_calc.h"

#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/text/clock.h"
#include "kernel/text/jtext_utils.h"

#include <QStringList>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <numbers>
#include <initializer_list>
#include <optional>
#include <utility>

namespace kernel {

namespace {

constexpr double kFormulaPi = std::numbers::pi;

// Every value between two steps is text, so that each step reads what the
// one before wrote, rounded to 15 significant digits.
QString FormulaNumberText(double v) { return FloatToStr(v, 15); }

// False means that the text is no number. Evaluate relies on this to tell operands from operators
// and function names.
bool FormulaNumber(const QString& token, double& out) { return TryStrToFloat(token, out); }

enum class FormulaFn {
    Sqrt, Abs, Lna, Loga, Logb, ExpP, Round,
    Sin, Cos, Tan, SinDeg, CosDeg, TanDeg, Sinh, Cosh, Tanh,
    Cotan, Sec, Sech, ASin, ACos, ATan, ASec, ASinh, ACosh, ATanh, ASech,
    GradToRad, RadToGrad, DegToRad, RadToDeg,
    Year, Month, Day, Hour, Minutes,
};

struct FormulaFnName {
    const char16_t* name;
    FormulaFn fn;
};

// Names are compared whole and must be in lower case, since FormulaTokens lowers the formula
// first. A name must not contain "x" or "pi", nor end in "e": the rewriting would turn the "x"
// into "*", put digits for the "pi", or cut off the final "e".
constexpr FormulaFnName kFormulaFunctions[] = {
    {u"sqrt", FormulaFn::Sqrt},          {u"abs", FormulaFn::Abs},
    {u"lna", FormulaFn::Lna},            {u"loga", FormulaFn::Loga},
    {u"logb", FormulaFn::Logb},          {u"e_p", FormulaFn::ExpP},
    {u"round", FormulaFn::Round},        {u"sin", FormulaFn::Sin},
    {u"cos", FormulaFn::Cos},            {u"tan", FormulaFn::Tan},
    {u"_sin", FormulaFn::SinDeg},        {u"_cos", FormulaFn::CosDeg},
    {u"_tan", FormulaFn::TanDeg},        {u"sinh", FormulaFn::Sinh},
    {u"cosh", FormulaFn::Cosh},          {u"tanh", FormulaFn::Tanh},
    {u"cotan", FormulaFn::Cotan},        {u"sec", FormulaFn::Sec},
    {u"sech", FormulaFn::Sech},          {u"a_sin", FormulaFn::ASin},
    {u"a_cos", FormulaFn::ACos},         {u"a_tan", FormulaFn::ATan},
    {u"a_sec", FormulaFn::ASec},         {u"a_sinh", FormulaFn::ASinh},
    {u"a_cosh", FormulaFn::ACosh},       {u"a_tanh", FormulaFn::ATanh},
    {u"a_sech", FormulaFn::ASech},       {u"gradtorad", FormulaFn::GradToRad},
    {u"radtograd", FormulaFn::RadToGrad}, {u"degtorad", FormulaFn::DegToRad},
    {u"radtodeg", FormulaFn::RadToDeg},  {u"year", FormulaFn::Year},
    {u"month", FormulaFn::Month},        {u"day", FormulaFn::Day},
    {u"hour", FormulaFn::Hour},          {u"minutes", FormulaFn::Minutes},
};

std::optional<FormulaFn> FormulaFunctionOf(QStringView name)
{
    for (const auto& f : kFormulaFunctions)
        if (name == QStringView(f.name))
            return f.fn;
    return std::nullopt;
}

// A function name, or one with a minus in front (the negated function).
bool IsFormulaFunction(const QString& token)
{
    QStringView v(token);
    if (v.startsWith(u'-'))
        v = v.mid(1);
    // Every name begins with a letter or "_": a number is none, and is
    // told apart without a walk through the names.
    if (v.isEmpty() || !(v[0].isLetter() || v[0] == u'_'))
        return false;
    return FormulaFunctionOf(v).has_value();
}

// The rewriting has turned "+" into "&" by now. A signed operand such as "-3" is one token and
// does not count as an operator.
bool IsFormulaOperator(const QString& t)
{
    return t == u"&" || t == u"-" || t == u"*" || t == u"/" || t == u"^";
}

// The higher number binds tighter. ")" is lowest, so that it drives out what waits back to its
// "(". Numbers get 6, and so do unknown words, which pass through to Evaluate and make the formula
// Invalid there.
int FormulaPriority(const QString& t)
{
    if (t == u")")
        return 1;
    if (t == u"&" || t == u"-")
        return 2;
    if (t == u"*" || t == u"/")
        return 3;
    if (t == u"^" || IsFormulaFunction(t))
        return 4;
    if (t == u"(")
        return 5;
    return 6;
}

// Rewrites the formula into bar-separated tokens. Returns false when the
// formula holds ")(", which is read as 0.
bool FormulaTokens(const QString& str, QStringList& tokens)
{
    QString s = ToHalfWidth(str);
    // Capitals are accepted this way; CalculatedText, for one, hands its expression over in upper
    // case.
    for (QChar& c : s)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    // "10/3=" is read as 10/3. The cut comes before the test for ")(", so what stands behind the
    // equals sign cannot set off that case.
    const qsizetype eq = s.indexOf(u'=');
    if (eq >= 0)
        s.truncate(eq);
    if (s.contains(QStringLiteral(")(")))
        return false;
    // Commas go as digit separators: "1,000" is read as 1000.
    s.remove(u' ').remove(QChar(0x3000)).remove(u',');
    // A formula holds few of the forty forms below: each is looked for
    // before it is replaced, since a replacement builds its matcher first.
    // The forms match without regard to case; in a formula of ASCII alone,
    // whose capitals are gone, that is the plain comparison, which is much
    // quicker (the forms are in lower case or signs).
    // There, a form whose first character the formula does not hold is
    // passed over at once; the characters a replacement brings in join
    // those it holds.
    const bool ascii = std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 0x80; });
    const Qt::CaseSensitivity cs = ascii ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // A bit may stay set after its character has left the formula, which costs only a vain search.
    // A bit missing for a character that is there would make mayHold skip a needed replacement, so
    // text brought in has to be passed to hold.
    std::bitset<128> held;
    const auto hold = [&held](QStringView t) {
        for (QChar c : t)
            if (c.unicode() < 0x80)
                held.set(c.unicode());
    };
    hold(s);
    const auto mayHold = [&](QStringView form) {
        return !ascii || (form[0].unicode() < 0x80 && held.test(form[0].unicode()));
    };
    auto rep = [&](QStringView from, QStringView to) {
        if (mayHold(from) && s.contains(from, cs)) {
            s.replace(from.data(), from.size(), to.data(), to.size(), cs);
            hold(to);
        }
    };
    auto barBefore = [&](QStringView name) {
        if (mayHold(name) && s.contains(name, cs))
            rep(name, QString(u'|' + name.toString()));
    };
    auto repAll = [&rep](std::initializer_list<std::pair<const char16_t*, const char16_t*>> pairs) {
        for (const auto& [from, to] : pairs)
            rep(QStringView(from), QStringView(to));
    };
    // Other spellings are brought to one form first, because the steps below put bars only around
    // that form: "{" is barred later as "(", and the root sign is found as "sqrt".
    repAll({{u"x", u"*"}, {u"\u00D7", u"*"}, {u"\u00F7", u"/"}, {u"\u221A", u"sqrt"},
            {u"\u03C0", u"pi"}, {u"{", u"("}, {u"}", u")"}});
    // A leading sign gets a 0 as its left operand, since the operators take two values. "-2^2"
    // becomes "0-2^2" and gives -4.
    if (s.startsWith(u'-'))
        s.prepend(u'0');
    if (s.startsWith(u'+'))
        s.prepend(u'0');
    hold(u"0");
    // Signs in a row are settled while they still touch, before bars come between them: "(-3)"
    // becomes "(0-3)", "3+-2" becomes "3-2" and "3--2" becomes "3+2".
    repAll({{u"(-", u"(0-"}, {u"+-", u"-"}, {u"--", u"+"}});
    // The percent sign has no effect on the value: "50%" is read as 50.
    s.remove(u'%');
    // The "&" that "+" became is barred a second time; the doubled bars are
    // folded below.
    repAll({{u"+", u"|&|"}, {u"&", u"|&|"}, {u"-", u"|-|"}, {u"/", u"|/|"}, {u"(", u"|(|"},
            {u")", u"|)|"}, {u"e|", u"|e|"}});
    // The names end in a bar here because "(" has already become "|(|". A name that is the tail of
    // another must stay out of this list: barring "sin|" would cut "a_sin|" into "a_" and "sin".
    for (const char16_t* name : {u"sqrt|", u"abs|", u"lna|", u"loga|", u"logb|", u"year|", u"month|",
                                 u"day|", u"hour|", u"minutes|"})
        barBefore(name);
    rep(u"^", u"|^|");
    static const QString kPiToken = u'|' + FormulaNumberText(kFormulaPi) + u'|';
    rep(u"pi", kPiToken);
    for (const char16_t* name : {u"gradtorad|", u"radtograd|", u"degtorad|", u"radtodeg|"})
        barBefore(name);
    // The order matters. "2*-3" has become "2*|-|3"; barring "*" gives "2|*||-|3", folding gives
    // "2|*|-|3", and only then does "*|-|" match and leave "2|*|-3". The minus thus joins the
    // operand or function name behind "/", "^" or "*" as its sign.
    repAll({{u"*", u"|*|"}, {u"||", u"|"}, {u"/|-|", u"/|-"}, {u"^|-|", u"^|-"}, {u"*|-|", u"*|-"}});
    tokens.clear();
    for (const QString& part : s.split(u'|')) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            tokens.append(t);
    }
    return true;
}

// Orders the tokens with one stack through which numbers pass as well: their priority of 6 lets
// the next token push them out. "1&2*3" comes out as 1 2 3 * &.
QStringList FormulaPostfix(const QStringList& tokens)
{
    QStringList stack;
    QStringList out;
    for (const QString& t : tokens) {
        const int p = FormulaPriority(t);
        // Equal priorities leave the stack too, so operators of one rank work from left to right:
        // "2^3^2" is (2^3)^2 = 64. An open "(" stops the loop and shields what waits below it.
        while (!stack.isEmpty() && stack.last() != u"(" && FormulaPriority(stack.last()) >= p) {
            QString top = stack.takeLast();
            if (top != u")")
                out.append(top);
        }
        if (t == u")") {
            // A ")" with no "(" before it is left out, as a "(" without
            // its ")" is.
            if (!stack.isEmpty())
                stack.removeLast();
        } else {
            stack.append(t);
        }
    }
    // An unclosed "(" is dropped here, so "(1+2" still gives 3.
    while (!stack.isEmpty()) {
        QString top = stack.takeLast();
        if (top != u"(" && top != u")")
            out.append(top);
    }
    return out;
}

// Shared by the notices of a_sin, a_cos and a_tanh, which put their own name in front.
const QString kFormulaRangeMessageTail = QStringLiteral("関数は-1≦x≧1の範囲内でなければなりません");

// A plain decimal number, with or without a minus in front, is what most
// formulas of the figure scripts and fields are: its value without the
// rewriting. As a formula a leading minus is 0 minus the number, a step
// rounded to 15 digits like any other. Nothing for any other text.
std::optional<FormulaResult> PlainNumber(const QString& str)
{
    const bool minus = str.startsWith(u'-');
    const QStringView digits = QStringView(str).mid(minus ? 1 : 0);
    // An empty text, or a lone "-", is left to the full evaluation.
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits)
        if (!(c >= u'0' && c <= u'9') && c != u'.')
            return std::nullopt;
    // Points are not counted above, so "1.2.3" gets this far. It is answered as Invalid at once,
    // not handed on to the full evaluation.
    double v = 0;
    if (!FormulaNumber(digits.toString(), v))
        return FormulaResult{kFormulaErrorValue, FormulaStatus::Invalid};
    if (!minus)
        return FormulaResult{v, FormulaStatus::Valid};
    double r = 0;
    // Subtracting from 0 instead of changing the sign also keeps "-0" a positive zero.
    FormulaNumber(FormulaNumberText(0.0 - v), r);
    return FormulaResult{r, FormulaStatus::Valid};
}

} // namespace

// Keeps no state between calls; the notices go out through tell while the steps run, so a formula
// that ends as Invalid may already have sent some.
FormulaResult TGPcalc::Evaluate(const QString& str) const
{
    if (const std::optional<FormulaResult> plain = PlainNumber(str))
        return *plain;
    FormulaResult invalid;
    invalid.value = kFormulaErrorValue;
    QStringList tokens;
    if (!FormulaTokens(str, tokens))
        return {0.0, FormulaStatus::AdjacentGroups};
    const QStringList postfix = FormulaPostfix(tokens);
    // Nothing to compute is a failure, not 0: an empty text, "()" and "=5" end here.
    if (postfix.isEmpty())
        return invalid;

    QStringList values;
    // The caller must have checked that a value is there. The entries are tokens that have read as
    // numbers or texts of finite results, so the conversion is not tested again.
    auto pop = [&values]() {
        double v = 0;
        FormulaNumber(values.takeLast(), v);
        return v;
    };
    bool zeroDenominator = false;
    // The step goes on with a substitute and the formula stays Valid, with only the flag to show
    // it: "1/0" gives 999999 and "1/0*2" gives 1999998. A numerator of 0 counts with the negative
    // ones, so "0/0" gives -999999.
    auto divisionByZero = [this, &zeroDenominator](double y) {
        zeroDenominator = true;
        tell(QStringLiteral("/ 使用部分に分母が０の計算式が有ります。\n結果は999999の値で処理します"));
        return y > 0 ? 999999.0 : -999999.0;
    };

    for (const QString& t : postfix) {
        double number = 0;
        // Numbers are tried first, so that "-3" is an operand. It goes on the stack as written;
        // only results of steps are rounded.
        if (FormulaNumber(t, number)) {
            values.append(t);
            continue;
        }
        const bool binary = IsFormulaOperator(t);
        // Catches a missing operand: "1+" reaches "&" with one value on the stack.
        if (values.size() < (binary ? 2 : 1))
            return invalid;
        double r = 0;
        // The right operand lies on top and comes off first: for "6/4", x is 4 and y is 6.
        const double x = pop();
        if (binary) {
            const double y = pop();
            if (t == u"&")
                r = y + x;
            else if (t == u"-")
                r = y - x;
            else if (t == u"*")
                r = y * x;
            else if (t == u"/")
                r = x == 0 ? divisionByZero(y) : y / x;
            else
                r = std::pow(y, x);
        } else {
            // A minus joined to the name is applied to the result after the switch: "2*-sqrt(9)"
            // gives 2 * -3 = -6.
            const bool negated = t.startsWith(u'-');
            const auto fn = FormulaFunctionOf(QStringView(t).mid(negated ? 1 : 0));
            if (!fn)
                return invalid;
            auto refuse = [&](const QString& message) {
                tell(message);
                return false;
            };
            bool ok = true;
            const QDateTime now = CurrentLocalDateTime();
            switch (*fn) {
            case FormulaFn::Sqrt:
                // A negative argument is no failure here, unlike in the functions that refuse:
                // after the notice the root of its absolute value is used, and "sqrt(-4)" gives 2.
                if (x < 0)
                    tell(QStringLiteral("√()内にﾏｲﾅｽ値があります。\n結果はﾌﾟﾗｽ値の値で処理します"));
                r = std::sqrt(std::fabs(x));
                break;
            case FormulaFn::Abs: r = std::fabs(x); break;
            // The names do not tell the bases: lna is the natural logarithm, loga has base 2 and
            // logb base 10. A negative argument gives NaN and ends as Invalid without a notice.
            case FormulaFn::Lna: r = std::log(x); break;
            case FormulaFn::Loga: r = std::log2(x); break;
            case FormulaFn::Logb: r = std::log10(x); break;
            case FormulaFn::ExpP: r = std::exp(x); break;
            case FormulaFn::Round: r = std::nearbyint(x); break; // halves to even
            case FormulaFn::Sin: r = std::sin(x); break;
            case FormulaFn::Cos: r = std::cos(x); break;
            case FormulaFn::Tan: r = std::tan(x); break;
            // The names with a leading underscore take degrees, the plain ones radians. Rounding
            // the step to 15 digits turns the 0.49999999999999994 of "_sin(30)" into 0.5.
            case FormulaFn::SinDeg: r = std::sin(x * kFormulaPi / 180); break;
            case FormulaFn::CosDeg: r = std::cos(x * kFormulaPi / 180); break;
            case FormulaFn::TanDeg: r = std::tan(x * kFormulaPi / 180); break;
            case FormulaFn::Sinh: r = std::sinh(x); break;
            case FormulaFn::Cosh: r = std::cosh(x); break;
            case FormulaFn::Tanh: r = std::tanh(x); break;
            case FormulaFn::Cotan:
                if (x == 0)
                    ok = refuse(QStringLiteral("cotan(x)関数はx≠0でなければなりません"));
                else
                    r = 1 / std::tan(x);
                break;
            case FormulaFn::Sec: r = 1 / std::cos(x); break;
            case FormulaFn::Sech: r = 1 / std::cosh(x); break;
            case FormulaFn::ASin:
                if (x > 1 || x < -1)
                    ok = refuse(QStringLiteral("a_sin(x)") + kFormulaRangeMessageTail);
                else
                    r = std::asin(x);
                break;
            case FormulaFn::ACos:
                if (x > 1 || x < -1)
                    ok = refuse(QStringLiteral("a_cos(x)") + kFormulaRangeMessageTail);
                else
                    r = std::acos(x);
                break;
            // The arc tangent exists for every x: no range to refuse.
            case FormulaFn::ATan: r = std::atan(x); break;
            case FormulaFn::ASec:
                if (x < 1)
                    ok = refuse(QStringLiteral("a_cec(x)関数はx≧1の範囲内でなければなりません"));
                else
                    r = std::acos(1 / x);
                break;
            case FormulaFn::ASinh: r = std::log(x + std::sqrt(x * x + 1)); break;
            // For x of 1 or more, (x + 1) * sqrt((x - 1) / (x + 1)) equals sqrt(x * x - 1). The
            // refusal below 1 also keeps the divisor x + 1 from being 0.
            case FormulaFn::ACosh:
                if (x < 1)
                    ok = refuse(QStringLiteral("a_cosh(x)関数は1≦xでなければなりません"));
                else
                    r = std::log(x + (x + 1) * std::sqrt((x - 1) / (x + 1)));
                break;
            // The ends 1 and -1 pass this test, but the logarithm is infinite there, and the check
            // after the switch makes the formula Invalid without a notice.
            case FormulaFn::ATanh:
                if (x > 1 || x < -1)
                    ok = refuse(QStringLiteral("a_tanh(x)") + kFormulaRangeMessageTail);
                else
                    r = 0.5 * std::log((1 + x) / (1 - x));
                break;
            // Has a value only for x above 0 and up to 1. Elsewhere the root, the quotient or the
            // logarithm gives NaN or infinity, which ends as Invalid without a notice.
            case FormulaFn::ASech: r = std::log((1 + std::sqrt(1 - x * x)) / x); break;
            // 200 grads are half a turn, as 180 degrees are: "gradtorad(100)" gives pi / 2.
            case FormulaFn::GradToRad: r = x * kFormulaPi / 200; break;
            case FormulaFn::RadToGrad: r = x * 200 / kFormulaPi; break;
            case FormulaFn::DegToRad: r = x * kFormulaPi / 180; break;
            case FormulaFn::RadToDeg: r = x * 180 / kFormulaPi; break;
            // The argument picks the calendar: above 0 the year of the Japanese era, otherwise the
            // western year.
            case FormulaFn::Year:
                r = x > 0 ? JapaneseEraYear(now.date()) : now.date().year();
                break;
            // The month, day and minutes ignore the value of their argument, but it must be there:
            // "month(0)" works, while "month()" finds no value on the stack and is Invalid.
            case FormulaFn::Month: r = now.date().month(); break;
            case FormulaFn::Day: r = now.date().day(); break;
            // An argument above 0 asks for the twelve-hour clock: 13 becomes 1, while 12 and 0
            // stay as they are.
            case FormulaFn::Hour: {
                int h = now.time().hour();
                if (x > 0 && h >= 13)
                    h -= 12;
                r = h;
                break;
            }
            case FormulaFn::Minutes: r = now.time().minute(); break;
            }
            if (!ok)
                return invalid;
            if (negated)
                r = -r;
        }
        // A logarithm of 0, an overflow or a NaN has no number to go on with.
        if (!std::isfinite(r))
            return invalid;
        // The rounding happens here, step by step: 0.1 + 0.2 is stored as "0.3", and the next step
        // reads exactly that.
        values.append(FormulaNumberText(r));
    }
    if (values.isEmpty())
        return invalid;
    double result = 0;
    if (!FormulaNumber(values.last(), result))
        return invalid;
    return {result, FormulaStatus::Valid, zeroDenominator};
}

double TGPcalc::GPcalc(const QString& str) const
{
    const FormulaResult r = Evaluate(str);
    return r.status == FormulaStatus::Invalid ? kFormulaErrorValue : r.value;
}

// A 0 from here may be a true result, a failure or a ")("; a caller that must tell them apart
// needs Evaluate.
double TGPcalc::GPcalc2(const QString& str) const
{
    const FormulaResult r = Evaluate(str);
    return r.valid() ? r.value : 0.0;
}

QString TGPcalc::TPcalc(const QString& str) const { return TPcalc(Evaluate(str)); }

QString TGPcalc::TPcalc(const FormulaResult& r) { return FormulaNumberText(r.valid() ? r.value : 0.0); }

namespace {

// Removes the joiner wherever it stands, inside the quotes too, and then the quotes: "A"&"B" with
// the joiner "&" becomes AB.
QString FormulaJoined(QString s, QChar joiner)
{
    return s.remove(joiner).remove(u'"');
}

} // namespace

QString TGPcalc::TPcalc2(const QString& str) const { return TPcalc2(str, Evaluate(str)); }

// Only Invalid leads to joining. A formula with ")(" has a status of its own and gives "0".
QString TGPcalc::TPcalc2(const QString& str, const FormulaResult& r)
{
    return r.status == FormulaStatus::Invalid ? FormulaJoined(str, u'&') : FormulaNumberText(r.value);
}

// Here the evaluation serves only as a test: "1+2" comes back as "1+2", not as "3", and a text
// with ")(" also comes back unchanged.
QString TGPcalc::TPcalc3(const QString& str) const
{
    return Evaluate(str).status == FormulaStatus::Invalid ? FormulaJoined(str, u'+') : str;
}

QString TGPcalc::TPcalck(const QString& str) const { return TPcalck(str, Evaluate(str)); }

// Differs from TPcalc2 only in the joiner: "A"+"B" gives AB here.
QString TGPcalc::TPcalck(const QString& str, const FormulaResult& r)
{
    return r.status == FormulaStatus::Invalid ? FormulaJoined(str, u'+') : FormulaNumberText(r.value);
}

QString TGPcalc::TPcalc4(const QString& str)
{
    QString s = str;
    s.remove(u'"').replace(u'&', u'+');
    // The test looks at the whole text: "(0-5)" becomes "-5", but one "(0." anywhere keeps the
    // parentheses, so "(0.5)&(0-3)" becomes "(0.5)+(0-3)".
    if (s.contains(QStringLiteral("(0")) && !s.contains(QStringLiteral("(0.")))
        s.remove(QStringLiteral("(0")).remove(u')');
    return s;
}

} // namespace kernel
