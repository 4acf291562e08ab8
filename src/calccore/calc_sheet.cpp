#include "calccore/calc_sheet.h"

#include "calccore/sheet_functions.h"
#include "calccore/sheet_text.h"
#include "kernel/format.h"
#include "kernel/strings.h"
#include "kernel/text/jtext_utils.h"

#include <cmath>
#include <iterator>

namespace calccore {

namespace {

// The variables every run starts with, in this order: what kajyu{ and
// s_member{ fill, and the names the sheet may fill itself.
constexpr const char16_t* kInitialVariables[][2] = {
    {u"[MX]", u"0"},    {u"[QX]", u"0"},    {u"[δEI]", u"0.0"}, {u"[IX]", u"0.0"},
    {u"[IY]", u"0.0"},  {u"[ZX]", u"0.0"},  {u"[ZY]", u"0.0"},  {u"[ZPX]", u"0.0"},
    {u"[ZPY]", u"0.0"}, {u"[iX]", u"0.0"},  {u"[iY]", u"0.0"},  {u"[ASX]", u"0.0"},
    {u"[ASY]", u"0.0"}, {u"[A]", u"0.0"},   {u"[i]", u"0.0"},   {u"[η]", u"0.0"},
    {u"[Zet]", u"0.0"}, {u"[ZE]", u"0.0"},  {u"[部材]", u"0"},
};

constexpr char16_t kMemberVariable[] = u"[部材]";

// The write-back mark of `eq` in `t`: its first occurrence, unless the first
// "}" lies behind it (it stands in a function's braces); then its last one,
// and none when the "}" lies behind that too.
int MarkOf(const QString& t, QChar eq)
{
    int e = Pos(eq, t);
    const int brace = Pos(u'}', t);
    if (brace > e) {
        e = LastPos(eq, t);
        if (brace > e)
            e = 0;
    }
    return e;
}

// The operator of a check: the first present of ">", "<", "＞", "＜".
int OperatorOf(const QString& t)
{
    for (const QChar op : {QChar(u'>'), QChar(u'<'), QChar(u'＞'), QChar(u'＜')})
        if (const int p = Pos(op, t))
            return p;
    return 0;
}

} // namespace

Tprogcalc::Tprogcalc(kernel::FormulaMessageSink sink) : calc_(std::move(sink)) {}

void Tprogcalc::InitVariables()
{
    myHen2.clear();
    for (const auto& [name, value] : kInitialVariables)
        myHen2.push_back({QString::fromUtf16(name), QString::fromUtf16(value)});
}

void Tprogcalc::SetVariable(const QString& name, const QString& value)
{
    const QString key = Trim(name);
    for (SheetVariable& v : myHen2) {
        if (Trim(v.name) == key) {
            v.value = value;
            return;
        }
    }
}

QString Tprogcalc::Variable(const QString& name) const
{
    const QString key = Trim(name);
    for (const SheetVariable& v : myHen2)
        if (Trim(v.name) == key)
            return v.value;
    return {};
}

double Tprogcalc::RoundValue(int d, int mode, double x)
{
    const double p = std::pow(10.0, d);
    const double scaled = x * p;
    // Beyond 64 bits a double holds no decimals: there is nothing to round.
    if (!(std::fabs(scaled) < 9.2e18))
        return x;
    const double tolerance = mode == 1 ? 0.01 : 0.99999;
    const double cut = x >= 0 ? std::trunc(scaled + tolerance) : std::trunc(scaled - tolerance);
    return cut / p + 0.0; // no "-0"
}

QString Tprogcalc::FormatValue(double x) const
{
    const int d = Fketasu >= 0 && Fketasu <= 6 ? Fketasu : 7;
    return FloatToStr(RoundValue(d, Fmarume, x));
}

bool Tprogcalc::Stop(const QString& segment)
{
    stopMessage_ = QString::fromUtf16(kSheetStopMessage) + segment;
    return false;
}

bool Tprogcalc::calc(const QStringList& memolist, int32_t _ketasu, int32_t _marume)
{
    if (Fkekalist.isEmpty())
        Fkekalist = memolist;
    InitVariables();
    FNG_Han = false;
    Fketasu = _ketasu;
    Fmarume = static_cast<uint8_t>(_marume);
    runningSum_ = 0;
    grandSum_ = 0;
    stopMessage_.clear();
    for (QString& line : Fkekalist) {
        if (Trim(line).isEmpty()) {
            runningSum_ = 0;
            continue;
        }
        if (!Line(line))
            return false;
    }
    return true;
}

bool Tprogcalc::Line(QString& line)
{
    QString text = line;
    text.replace(u'；', u';');
    QStringList segments = text.split(u';');
    for (QString& s : segments) {
        segment_ = s;
        if (!Segment(s))
            return Stop(segment_);
    }
    line = segments.join(u';');
    return true;
}

void Tprogcalc::AddToRunningSum(const QString& v)
{
    runningSum_ += SheetNumber(v);
}

bool Tprogcalc::Segment(QString& s)
{
    if (Trim(s).startsWith(u'\''))
        return true; // a comment
    const QString h = ToHalfWidth(s);
    // A check: an operator that does not stand inside a function's braces
    // alone.
    const int G = Pos(u'>', s);
    const int L = Pos(u'<', s);
    const int FG = Pos(u'＞', s);
    const int FL = Pos(u'＜', s);
    const int Bh = Pos(u'}', h);
    const bool comparison = Bh < G || Bh < L || Bh < FG || Bh < FL;
    int K = 0;
    QString T;
    if (comparison) {
        const int P = OperatorOf(s);
        T = s.mid(P - 1);
        K = P - 1;
    }
    const int E = MarkOf(s, u'=');
    const int F = MarkOf(s, u'＝');
    const int M = E > 0 ? E : F;
    const int Eh = MarkOf(h, u'=');
    if (s.contains(u'Σ') && Eh > 0)
        return SumSegment(s, M, T);
    const int C = Pos(u':', h);
    if (C > 0 || Bh > 0)
        return LabelledSegment(s, h, C, E, F, M, Eh, comparison, K, T);
    return UnlabelledSegment(s, h, M, Eh, comparison, K, T);
}

bool Tprogcalc::SumSegment(QString& s, int M, const QString& T)
{
    const QString prefix = s.left(M);
    const QString label = prefix.left(prefix.size() - 1);
    const bool grand = s.contains(QStringLiteral("ΣΣ"));
    const QString v = FormatValue(grand ? grandSum_ : runningSum_);
    QString stored;
    if (!EvalAssign(label, v, stored))
        return false;
    s = prefix + v + T;
    if (!grand) {
        grandSum_ += SheetNumber(v);
        runningSum_ = 0;
    }
    return true;
}

bool Tprogcalc::LabelledSegment(QString& s, const QString& h, int C, int E, int F, int M, int Eh,
                                bool comparison, int K, const QString& T)
{
    const QString label = Span(h, 1, C - 1);
    QString v;
    QString judged;
    if (E == 0 && F == 0) {
        if (comparison) {
            if (!EvalAssign(label, Span(h, C + 1, K), v) || !JudgeTail(v, T, judged))
                return false;
            s = Span(h, 1, K) + judged;
        } else {
            if (!EvalAssign(label, h.mid(C), v))
                return false;
            AddToRunningSum(v);
        }
        return true;
    }
    const QString prefix = s.left(M);
    const int E1 = Pos(u'=', s);
    if (comparison && K < E1 && C > 0) {
        // The check stands in front of the mark.
        if (!EvalAssign(label, Span(h, C + 1, K), v) || !JudgeTail(v, T, judged))
            return false;
        s = Span(h, 1, K) + judged;
    } else {
        // The evaluator reads only up to the first "=", so the copied range
        // may run on past the mark.
        const QString X = comparison ? CopyN(h, C + 1, K - 1) : Span(h, C + 1, Eh - 1);
        if (!EvalAssign(label, X, v) || !JudgeTail(v, T, judged))
            return false;
        s = prefix + v + judged;
    }
    AddToRunningSum(v);
    if (SheetNumber(v) == 0)
        FNG_Han = true;
    return true;
}

bool Tprogcalc::UnlabelledSegment(QString& s, const QString& h, int M, int Eh, bool comparison,
                                  int K, const QString& T)
{
    if (Eh == 0 && !comparison) {
        // A plain number adds itself; anything else, and a long digit string
        // (a number of a table, not a value), starts the sum again.
        const int dot = Pos(u'.', h);
        if (SheetNumber(h) == 0) {
            runningSum_ = 0;
        } else if (h.size() >= 17 && !(dot > 0 && dot < 17)) {
            runningSum_ = 0;
        } else {
            const QString v = FormatValue(calc_.GPcalc2(h));
            if (SheetNumber(v) == 0)
                runningSum_ = 0;
            else
                AddToRunningSum(v);
        }
        return true;
    }
    const QString X = comparison ? Span(h, 1, K) : Span(h, 1, Eh - 1);
    const QString prefix = s.left(M);
    QString v;
    QString judged;
    if (!EvalAssign(QString(), X, v) || !JudgeTail(v, T, judged))
        return false;
    const int E1 = Pos(u'=', s);
    const bool memberLine = s.startsWith(QString::fromUtf16(kMemberVariable));
    if (comparison && (E1 == 0 || K < E1))
        s = Span(h, 1, K) + judged;
    else
        s = prefix + v + judged;
    AddToRunningSum(v);
    // The member's name that s_member{ wrote reads as 0 without being a
    // zero result; an NG of another line stays.
    if (SheetNumber(v) == 0 && !memberLine)
        FNG_Han = true;
    return true;
}

bool Tprogcalc::EvalAssign(const QString& label, const QString& expr, QString& result)
{
    QString name;
    const int open = Pos(u'[', label);
    const int close = Pos(u']', label);
    if (open > 0 && close > open)
        name = Span(label, open, close);
    QString text = expr;
    if (expr.contains(u'[')) {
        for (const SheetVariable& v : myHen2) {
            if (!text.contains(u'['))
                break;
            text.replace(v.name, v.value);
        }
    }
    if (expr.contains(u'{') && expr.contains(u'}')) {
        if (!EvalFunction(*this, text, result))
            return false;
    } else {
        result = FormatValue(calc_.GPcalc2(text));
    }
    if (name.isEmpty()) {
        // The member's name is a text, not a value.
        const int o = Pos(u'[', expr);
        const int c = Pos(u']', expr);
        if (o > 0 && c > o && Span(expr, o, c) == QStringView(kMemberVariable))
            result = text;
        return true;
    }
    const QString key = Trim(name);
    for (SheetVariable& v : myHen2) {
        if (Trim(v.name) == key) {
            v.value = result;
            return true;
        }
    }
    myHen2.push_back({key, Trim(result)});
    return true;
}

bool Tprogcalc::JudgeTail(const QString& value, const QString& tail, QString& result)
{
    result.clear();
    if (tail.isEmpty() || tail.contains(u'}'))
        return true;
    QString t = Trim(tail);
    // A verdict of an earlier run is replaced.
    const QString upper = t.toUpper();
    if (const int ok = Pos(u"OK", upper))
        t = Trim(t.left(ok - 1));
    else if (const int ng = Pos(u"NG", upper))
        t = Trim(t.left(ng - 1));
    const int P = OperatorOf(t);
    if (P == 0)
        return true;
    // A limit given as a formula shows its value behind its own "=" (the
    // first of "=" and "＝" when both stand there).
    const int Q = Pos(u'=', t);
    const int R = Pos(u'＝', t);
    const int mark = Q > 0 && R > 0 ? std::min(Q, R) : std::max(Q, R);
    QString limit;
    if (mark == 0) {
        if (!EvalAssign(QString(), t.mid(P), limit))
            return false;
        result = t;
    } else {
        if (!EvalAssign(QString(), Span(t, P + 1, mark - 1), limit))
            return false;
        result = t.left(mark) + limit;
    }
    double x = 0;
    double y = 0;
    if (!SheetNumberOf(value, x) || !SheetNumberOf(limit, y))
        return false;
    const QChar op = t[P - 1];
    const bool ok = op == u'>' || op == u'＞' ? x > y : x < y;
    result += ok ? QStringLiteral(" OK") : QStringLiteral(" NG");
    if (!ok)
        FNG_Han = true;
    return true;
}

} // namespace calccore
