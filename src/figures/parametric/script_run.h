#pragma once
// What a run of a parametric figure script ends with, and the limits it runs
// under. Scripts come from files anyone can hand round, and browsing a folder
// runs every script in it for its thumbnail: a loop of two thousand million
// passes or a text that doubles on every pass must end the run at once, not
// hang the program. Nothing throws out of a run; it is done, or it failed at
// one line for one reason.

#include "kernel/expr/formula_calc.h"

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace parametric {

// More script lines than this once the loops are expanded (checked before
// the copies of a loop body are made), more characters than this in one
// variable's value or one script line (as written or substituted), or more
// figures than this from one run, end the run as too large.
inline constexpr int64_t kMaxScriptLines = 100000;
inline constexpr qsizetype kMaxValueLength = 32766;
inline constexpr int64_t kMaxFigures = 100000;
// Within those, the work that grows with their product is bounded too: the
// characters the substitutions of one run read and write (a loop of a
// figure command and an assignment expanded to the line limit takes some
// fourteen million), and the outline pieces its "hatchh" lines hatch, summed
// (five outlines of the most figures a run makes).
inline constexpr int64_t kMaxSubstitutionWork = 100000000;
inline constexpr int64_t kMaxHatchOutlinePieces = 500000;

enum class RunStatus : uint8_t {
    Done,
    Failed,   // a field or an argument that is no number of the right form
    TooLarge, // a limit above was reached
};

struct RunResult {
    RunStatus status = RunStatus::Done;
    QString line;   // the line the run stopped at
    QString reason; // what was wrong with it, in words for a log

    bool done() const { return status == RunStatus::Done; }
    // What the figure panel shows for a run that did not end:
    // "変形図形データーを実行できません。" with the failing line below it, or
    // "変形図形データーが大きすぎるため、実行を中止しました。".
    QString Message() const;
};

// Thrown inside a run only; the entry points turn it into their RunResult.
class RunStop : public std::runtime_error {
public:
    RunStop(RunStatus status, QString line, QString reason)
        : std::runtime_error("parametric script run stopped"), status(status),
          line(std::move(line)), reason(std::move(reason))
    {
    }
    RunStatus status;
    QString line;
    QString reason;

    RunResult result() const { return {status, line, reason}; }
};

[[noreturn]] void Fail(const QString& line, const QString& reason);
[[noreturn]] void TooLarge(const QString& line, const QString& reason);

// The evaluator's result for `text`, a field or value of `line`, silent as
// a run is. A value one of whose steps divided by zero fails the run at the
// line: its substitute 999999 would reach the drawing as a size or a
// position. `what` names the field for the reason.
kernel::FormulaResult Evaluated(const QString& text, const QString& line, const QString& what);

} // namespace parametric
