#pragma once
// The calculation sheet: text lines written as on paper ("M: [L]*[L]/8 =",
// "σ: 4.5/2 = 0 < 3", "Σ="), run line by line. Each formula is evaluated and
// its rounded value written behind the equals sign, checks get " OK" or
// " NG", "Σ" lines take the running sum and "ΣΣ" the grand sum, and bracketed
// names ([L], [MX]) are variables of the run. Formulas with braces call the
// sheet functions (min{, kajyu{, s_member{ ...).
//
// A run is stopped, not thrown out of, by a formula it cannot go on with (a
// function with too many arguments, a check whose value is no number ...):
// `calc` then returns false with `StopMessage`; the lines before stay
// rewritten, the line and the lines after stay as they were.

#include "kernel/expr/formula_calc.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace calccore {

// The message of a stopped run: this, then the segment that stopped it.
inline constexpr char16_t kSheetStopMessage[] = u"計算できない式があります： ";

struct SheetVariable {
    QString name; // with its brackets: "[MX]"
    QString value;
};

class Tprogcalc {
public:
    // The evaluator's notices (a division by zero ...) go to `sink`.
    explicit Tprogcalc(kernel::FormulaMessageSink sink = {});

    // Decimal places of the written values: 0 to 6, any other value 7.
    int32_t ketasu() const { return Fketasu; }
    void setKetasu(int32_t v) { Fketasu = v; }
    // 1 truncates, any other value rounds away from zero ("切り上げ").
    uint8_t marume() const { return Fmarume; }
    void setMarume(uint8_t v) { Fmarume = v; }
    const QStringList& kekalist() const { return Fkekalist; }
    // A check gave NG or a written value was 0.
    bool NG_Han() const { return FNG_Han; }

    void clear() { Fkekalist.clear(); }
    void add(const QString& _text) { Fkekalist.append(_text); }

    // Runs the sheet: the lines held (from `add` or a run before), or a copy
    // of `memolist` when none are. False when the run was stopped.
    bool calc(const QStringList& memolist, int32_t _ketasu, int32_t _marume);
    // Why the last run was stopped; empty when it ran to its end.
    const QString& StopMessage() const { return stopMessage_; }

    // What the sheet functions use of the run.
    void InitVariables();
    // Gives the first variable of that (trimmed) name the value; nothing
    // when there is none.
    void SetVariable(const QString& name, const QString& value);
    // The value of a variable; empty when there is none.
    QString Variable(const QString& name) const;
    const std::vector<SheetVariable>& Variables() const { return myHen2; }
    // The value rounded to the sheet's decimals and written in the general
    // format ("4.5", "1E20").
    QString FormatValue(double x) const;
    // `x` to `d` decimals: mode 1 cuts with a tolerance of a hundredth of
    // the last place, any other mode goes away from zero unless the excess
    // is below 0.00001 of it. A value too large for 64 bits has no decimals
    // left and comes back as it is.
    static double RoundValue(int d, int mode, double x);
    const kernel::TGPcalc& Evaluator() const { return calc_; }

private:
    // Each returns false when the run stops.
    bool Line(QString& line);
    bool Segment(QString& s);
    bool SumSegment(QString& s, int M, const QString& T);
    bool LabelledSegment(QString& s, const QString& h, int C, int E, int F, int M, int Eh,
                         bool comparison, int K, const QString& T);
    bool UnlabelledSegment(QString& s, const QString& h, int M, int Eh, bool comparison, int K,
                           const QString& T);
    bool EvalAssign(const QString& label, const QString& expr, QString& result);
    bool JudgeTail(const QString& value, const QString& tail, QString& result);
    void AddToRunningSum(const QString& v);
    bool Stop(const QString& segment);

    int32_t Fketasu = 0;
    uint8_t Fmarume = 0;
    QStringList Fkekalist;
    bool FNG_Han = false;
    std::vector<SheetVariable> myHen2;
    double runningSum_ = 0;
    double grandSum_ = 0;
    kernel::TGPcalc calc_;
    QString segment_; // the segment being run, for the stop message
    QString stopMessage_;
};

} // namespace calccore
