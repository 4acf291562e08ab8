/*
 * Ends a script run by exception: Fail and TooLarge throw a RunStop with the line concerned,
 * Evaluated sends a zero denominator the same way, and Message words the result for the user.
 */
#include "figures/parametric/script_run.h"

namespace parametric {

QString RunResult::Message() const
{
    switch (status) {
    case RunStatus::Done:
        return {};
    case RunStatus::Failed:
        return QStringLiteral("変形図形データーを実行できません。\n") + line;
    case RunStatus::TooLarge:
        return QStringLiteral("変形図形データーが大きすぎるため、実行を中止しました。");
    }
    return {};
}

void Fail(const QString& line, const QString& reason)
{
    throw RunStop(RunStatus::Failed, line, reason);
}

void TooLarge(const QString& line, const QString& reason)
{
    throw RunStop(RunStatus::TooLarge, line, reason);
}

kernel::FormulaResult Evaluated(const QString& text, const QString& line, const QString& what)
{
    const kernel::FormulaResult r = kernel::TGPcalc().Evaluate(text);
    // No other property of the result is tested here; it goes back unchanged.
    if (r.zeroDenominator)
        Fail(line, what + QStringLiteral(" divides by zero"));
    return r;
}

} // namespace parametric
