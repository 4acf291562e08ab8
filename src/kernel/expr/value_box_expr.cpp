/*
 * Turns the text of a value box into a number and a number back into box text. Both evaluators
 * first look for special forms, an exponent number, an arc tangent or degrees with minutes and
 * seconds, and hand what remains to a recursive descent parser. That parser shares one read
 * position and one error among its levels, so an error raised deep down ends every loop above it.
 * Results carry value, error and a 1-based stop position, and the value is 0 whenever an error is
 * set.
 */
#include "kernel/expr/value_box_expr.h"

#include "kernel/format.h"
#include "kernel/parse.h"

#include <algorithm>
#include <cmath>

namespace kernel {

namespace {

// Deep enough for anything typed into a box (250 characters at most), shallow
// enough that a long pasted or stored text cannot exhaust the stack.
constexpr int kMaxNesting = 200;

constexpr double kDegreesPerRadian = 57.29577951308232;

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Single use: the position, depth and error are never reset, so each text needs a new parser. A
// level starts reading at pos_ and leaves it on the first character it did not take.
class BoxParser {
public:
    BoxParser(QStringView text, BoxSignRule rule) : s_(text), rule_(rule) {}

    BoxCalcResult run()
    {
        BoxCalcResult r;
        // Without this exit, an empty text would reach factor() and come back as MissingOperand
        // instead of 0.
        if (s_.isEmpty())
            return r;
        const double v = expression();
        r.posi = static_cast<int>(pos_) + 1;
        r.error = error_;
        r.value = error_ == BoxCalcError::None ? v : 0.0;
        return r;
    }

private:
    bool atEnd() const { return pos_ >= s_.size(); }
    // The null character returned at the end equals no operator, sign or parenthesis, so callers
    // can compare without a bounds check.
    QChar cur() const { return atEnd() ? QChar() : s_[pos_]; }

    void fail(BoxCalcError e)
    {
        // The first error wins; later ones met while unwinding do not replace it.
        if (error_ == BoxCalcError::None)
            error_ = e;
    }

    double checked(double v)
    {
        if (!std::isfinite(v))
            fail(BoxCalcError::Overflow);
        return v;
    }

    // In 2+3*4, term() takes 2, then the whole of 3*4, giving 14. In 9-3-2 the loop folds from the
    // left, giving 4.
    double expression()
    {
        double v = term();
        while (error_ == BoxCalcError::None && (cur() == u'+' || cur() == u'-')) {
            const bool add = cur() == u'+';
            ++pos_;
            const double r = term();
            if (error_ != BoxCalcError::None)
                return 0;
            v = checked(add ? v + r : v - r);
        }
        return v;
    }

    double term()
    {
        double v = factor();
        while (error_ == BoxCalcError::None && (cur() == u'*' || cur() == u'/')) {
            const bool mul = cur() == u'*';
            ++pos_;
            const double r = factor();
            if (error_ != BoxCalcError::None)
                return 0;
            if (!mul && r == 0) {
                fail(BoxCalcError::DivisionByZero);
                return 0;
            }
            v = checked(mul ? v * r : v / r);
        }
        return v;
    }

    // With PlusIgnored a "-" is left in place, so number() reads 0 without moving and expression()
    // subtracts: '3*-2' becomes 3*0 - 2 = -2.
    double factor()
    {
        if (atEnd()) {
            fail(BoxCalcError::MissingOperand);
            return 0;
        }
        if (cur() == u'+' || (rule_ == BoxSignRule::SignIgnored && cur() == u'-')) {
            ++pos_;
            if (atEnd()) {
                fail(BoxCalcError::MissingOperand);
                return 0;
            }
        }
        if (cur() == u'(') {
            if (++depth_ > kMaxNesting) {
                fail(BoxCalcError::TooDeep);
                return 0;
            }
            ++pos_;
            const double v = expression();
            // Counts open levels only, so '(1)+(2)' never goes deeper than 1.
            --depth_;
            // The closing parenthesis is taken on trust: one character is
            // skipped whatever it is, and nothing at the end of the text.
            if (!atEnd())
                ++pos_;
            return v;
        }
        return number();
    }

    // The longest run of digits and points. A run with a second point is read
    // up to it ('1.2.3' is 1.2); a run without a digit ('.') is 0.
    double number()
    {
        const qsizetype start = pos_;
        while (!atEnd() && (IsAsciiDigit(cur()) || cur() == u'.'))
            ++pos_;
        // pos_ is already past the whole run, so the part cut off below is skipped, not read
        // again: '1.2.3+1' is 2.2.
        QStringView run = s_.sliced(start, pos_ - start);
        const qsizetype first = run.indexOf(u'.');
        if (first >= 0) {
            const qsizetype second = run.indexOf(u'.', first + 1);
            if (second >= 0)
                run = run.first(second);
        }
        bool hasDigit = false;
        for (QChar c : run)
            hasDigit = hasDigit || IsAsciiDigit(c);
        if (!hasDigit)
            return 0;
        double v = 0;
        if (!TryStrToFloat(run, v))
            fail(BoxCalcError::Overflow);
        return v;
    }

    // A view only: the characters must outlive the parser.
    QStringView s_;
    BoxSignRule rule_;
    qsizetype pos_ = 0;
    int depth_ = 0;
    BoxCalcError error_ = BoxCalcError::None;
};

// A number with an exponent and nothing around it.
bool ReadExponentNumber(QStringView text, double& v)
{
    // The search for "E" comes first because it fails on an empty text, where back() and front()
    // must not be called.
    if (!text.contains(u'E', Qt::CaseInsensitive) || !IsAsciiDigit(text.back()))
        return false;
    const QChar first = text.front();
    if (!IsAsciiDigit(first) && first != u'-' && first != u'+' && first != u'.')
        return false;
    return TryStrToFloat(text, v);
}

} // namespace

BoxCalcResult EvaluateBoxExpression(QStringView text, BoxSignRule rule)
{
    double v = 0;
    if (ReadExponentNumber(text, v)) {
        BoxCalcResult r;
        r.value = rule == BoxSignRule::SignIgnored ? std::fabs(v) : v;
        r.posi = static_cast<int>(text.size()) + 1;
        return r;
    }
    return BoxParser(text, rule).run();
}

QString BoxValueText(double v)
{
    const QString general = FloatToStr(v);
    const qsizetype e = general.indexOf(u'E');
    // NAN and INF contain no "E" and leave here too.
    if (e < 0)
        return general;
    const bool negative = general.startsWith(u'-');
    QString digits = general.mid(negative ? 1 : 0, e - (negative ? 1 : 0));
    digits.remove(u'.');
    const int exp10 = StrToIntDef(QStringView(general).sliced(e + 1), 0);
    QString fixed = negative ? QStringLiteral("-") : QString();
    if (exp10 >= 0) {
        fixed += digits;
        // 1.5E20 has digits "15" and gets 20 + 1 - 2 = 19 zeros.
        fixed += QString(std::max<qsizetype>(0, exp10 + 1 - digits.size()), u'0');
    } else {
        fixed += QStringLiteral("0.");
        // 1.5E-7 gets 7 - 1 = 6 zeros after the point: 0.00000015.
        fixed += QString(-exp10 - 1, u'0');
        fixed += digits;
    }
    // 1E249 just fits with 250 characters; 1E250 keeps its exponent, which ReadExponentNumber()
    // accepts.
    return fixed.size() <= kBoxTextMaxLength ? fixed : general;
}

BoxCalcResult EvaluateComboCalcText(QStringView text)
{
    BoxCalcResult r;
    if (text.isEmpty())
        return r;
    if (text.startsWith(u"//")) {
        r = EvaluateBoxExpression(text.sliced(2), BoxSignRule::PlusIgnored);
        // Counts the two slashes, so the position refers to the full text.
        r.posi += 2;
        if (r.ok())
            r.value = std::atan(r.value) * kDegreesPerRadian;
        return r;
    }
    const qsizetype marker = text.indexOf(u"@@");
    // A text that begins with the marker has no degrees and goes to the parser.
    if (marker >= 1) {
        const QStringView degrees = text.first(marker);
        const QStringView rest = text.sliced(marker + 2);
        const qsizetype at = rest.indexOf(u'@');
        const QStringView minutes = at < 0 ? rest : rest.first(at);
        const QStringView seconds = at < 0 ? QStringView() : rest.sliced(at + 1);
        // 12@@30@36 is 12 + 0.5 + 0.01 = 12.51.
        r.value = StrToFloatDef(degrees, 0) + StrToFloatDef(minutes, 0) / 60
                  + StrToFloatDef(seconds, 0) / 3600;
        r.posi = static_cast<int>(text.size()) + 1;
        if (!std::isfinite(r.value)) {
            r.value = 0;
            r.error = BoxCalcError::Overflow;
        }
        return r;
    }
    return EvaluateBoxExpression(text, BoxSignRule::PlusIgnored);
}

QString BoxCalcErrorMessage(BoxCalcError error)
{
    switch (error) {
    case BoxCalcError::None: break;
    case BoxCalcError::MissingOperand: return QStringLiteral("計算式が正しくありません");
    case BoxCalcError::DivisionByZero: return QStringLiteral("0で割ることはできません");
    case BoxCalcError::Overflow: return QStringLiteral("数値が大きすぎます");
    case BoxCalcError::TooDeep: return QStringLiteral("計算式の括弧が深すぎます");
    }
    return {};
}

} // namespace kernel
