#include "kernel/expr/simple_formula.h"

#include "kernel/parse.h"

#include <cmath>

namespace kernel {

namespace {

// One evaluation: the prepared formula and the index of the next unit to
// read. A parser per call keeps the evaluator reentrant.
class SimpleFormulaParser {
public:
    explicit SimpleFormulaParser(const QString& text) : text_(text) {}

    SimpleFormulaResult Run()
    {
        const double v = Sum();
        if (!valid_ || !std::isfinite(v))
            return {};
        return {v, true};
    }

private:
    // Parentheses nest by recursion; a text of thousands of "(" must not
    // exhaust the stack, and no formula a person writes comes near this.
    static constexpr int kMaxNesting = 200;

    const QString& text_;
    qsizetype pos_ = 0;
    int depth_ = 0;
    bool valid_ = true;

    bool AtText() const { return pos_ < text_.size(); }
    char16_t Current() const { return text_.at(pos_).unicode(); }

    // An upper-case letter other than "X", or a half-width katakana: a word
    // the formula cannot hold, which makes the whole operand 0.
    static bool IsRefusedLetter(char16_t c)
    {
        return (c >= u'A' && c <= u'W') || c == u'Y' || c == u'Z' ||
               (c >= u'\uFF71' && c <= u'\uFF9D');
    }

    double Sum()
    {
        double value = Product();
        while (valid_ && AtText()) {
            const char16_t c = Current();
            if (c == u'+') {
                ++pos_;
                value += Product();
            } else if (c == u'-') {
                ++pos_;
                value -= Product();
            } else {
                if (IsRefusedLetter(c))
                    value = 0;
                break;
            }
        }
        return value;
    }

    double Product()
    {
        double value = Factor();
        while (valid_ && AtText()) {
            const char16_t c = Current();
            if (c == u'*') {
                ++pos_;
                value *= Factor();
            } else if (c == u'/') {
                ++pos_;
                const double d = Factor();
                if (d == 0) {
                    valid_ = false;
                    return 0;
                }
                value /= d;
            } else {
                if (IsRefusedLetter(c))
                    value = 0;
                break;
            }
        }
        return value;
    }

    double Factor()
    {
        // An operand was expected but the text has ended ("1+", "", "(").
        if (!AtText()) {
            valid_ = false;
            return 0;
        }
        if (Current() != u'(')
            return Number();
        if (++depth_ > kMaxNesting) {
            valid_ = false;
            return 0;
        }
        ++pos_;
        const double v = Sum();
        ++pos_; // past the closing parenthesis, whatever stands there
        --depth_;
        return v;
    }

    double Number()
    {
        if (AtText() && Current() == u'+')
            ++pos_;
        if (!AtText()) {
            valid_ = false;
            return 0;
        }
        if (Current() == u'(')
            return Factor();
        QString digits;
        while (AtText()) {
            const char16_t c = Current();
            if (c == u' ' || c == u',') {
                ++pos_;
                continue;
            }
            if ((c >= u'0' && c <= u'9') || c == u'.') {
                digits += QChar(c);
                ++pos_;
                continue;
            }
            break;
        }
        if (digits.isEmpty())
            return 0;
        double v = 0;
        // "1.2.3", a lone "." or more digits than a double holds.
        if (!TryStrToFloat(digits, v)) {
            valid_ = false;
            return 0;
        }
        return v;
    }
};

} // namespace

SimpleFormulaResult SikiKeisan(const QString& text)
{
    QString s = text;
    s.remove(u',');
    s.remove(u'=');
    s.replace(u'X', u'*');
    s.replace(u'x', u'*');
    s.replace(u'×', u'*');
    s.replace(u'÷', u'/');
    s.replace(u'{', u'(');
    s.replace(u'}', u')');
    if (s.contains(QStringLiteral("..")))
        return {0, true};
    return SimpleFormulaParser(s).Run();
}

} // namespace kernel
