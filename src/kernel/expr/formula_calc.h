#pragma once
// The formula evaluator behind the text panel's calculation, the calculation
// sheet, the parametric figures and the command-line tools: the four
// operations, "^", parentheses, pi, thirty-six functions and the full-width
// and Japanese input forms, every step rounded to 15 significant digits.
//
// Callers of old rely on two sentinels: 999999999 for a formula that cannot be
// evaluated and 0 for one holding ")(". Those stay in GPcalc and GPcalc2, but
// a result also says whether it is valid, so that a formula whose value
// happens to be 0 or 999999999 is never taken for a failure.
//
// The evaluator shows nothing itself: the notices it has (a division by
// zero, the root of a negative value, a refused function argument) go to the
// sink it is given; without one it is silent.

#include <QString>

#include <functional>

namespace kernel {

enum class FormulaStatus {
    Valid,
    Invalid,       // cannot be evaluated
    AdjacentGroups // holds ")(": taken as 0, never as a joined text
};

struct FormulaResult {
    double value = 0;
    FormulaStatus status = FormulaStatus::Invalid;
    // A valid value one of whose steps divided by zero, so that the
    // +-999999 of that step went into it. The value boxes and tables go on
    // with it; a caller that would place a figure with it can refuse it.
    bool zeroDenominator = false;

    bool valid() const { return status == FormulaStatus::Valid; }
};

using FormulaMessageSink = std::function<void(const QString&)>;

inline constexpr double kFormulaErrorValue = 999999999.0;

class TGPcalc {
public:
    explicit TGPcalc(FormulaMessageSink sink = {}) : sink_(std::move(sink)) {}

    // The value with its validity.
    FormulaResult Evaluate(const QString& str) const;

    // The value; 999999999 when the formula cannot be evaluated, 0 when it
    // holds ")(".
    double GPcalc(const QString& str) const;
    // The value; 0 when it cannot be evaluated.
    double GPcalc2(const QString& str) const;

    // The value as text; "0" when it cannot be evaluated.
    QString TPcalc(const QString& str) const;
    // The value as text; a formula that failed is taken as quoted parts
    // joined by "&": the quotes and the "&" are removed.
    QString TPcalc2(const QString& str) const;
    // The formula itself when it evaluates; otherwise parts joined by "+".
    QString TPcalc3(const QString& str) const;
    // The value as text; a formula that failed is joined at its "+".
    QString TPcalck(const QString& str) const;
    // No evaluation: quotes removed, "&" read as "+", and a wrapped negative
    // number "(0-5)" unwrapped; "(0." is a decimal and stays.
    static QString TPcalc4(const QString& str);

    // TPcalc, TPcalc2 and TPcalck of `str` whose Evaluate gave `r`: for a
    // caller that reads the result's flags too and evaluates only once.
    static QString TPcalc(const FormulaResult& r);
    static QString TPcalc2(const QString& str, const FormulaResult& r);
    static QString TPcalck(const QString& str, const FormulaResult& r);

private:
    void tell(const QString& message) const
    {
        if (sink_)
            sink_(message);
    }

    FormulaMessageSink sink_;
};

} // namespace kernel
