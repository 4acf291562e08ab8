#pragma once
// The commands of figure-command text and the fields of one command line,
// converted by their kinds. Used by the executor only.

#include "figures/parametric/figure_command_executor.h"
#include "kernel/expr/formula_calc.h"
#include "kernel/geometry/points.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace parametric {

enum class Command : uint8_t {
    ZusunSet, ZisunSet, Line, Box, Moji, Dot, Arc, SLine, MoLine, Bunkatusen1, Bunkatusen2,
    Hatch1, Hatchh, Kumomark, Dannetu, PolylineBegin, Point, PolylineEnd, SArc, SBox, T3Arc,
};

// The command a line is, tested in the order of the keywords: the trimmed
// line's lower-case copy begins with the keyword ("polyline_end" as
// written). "point" and "polyline_end" count only while a polyline is open.
// False for every other line.
bool CommandOf(const QString& trimmed, bool polylineOpen, Command& out);

// The fewest fields after the keyword a command needs; a line with fewer is
// skipped. 0 for the commands without that test, whose missing fields fail
// the run.
int RequiredFields(Command c);

class CommandFields {
public:
    // The line cut at every ":"; each field trimmed unless `keepBlanks`.
    CommandFields(TParaGaibuobj& run, const QString& line, bool keepBlanks, double dx, double dy);

    // Fields after the keyword.
    int count() const { return static_cast<int>(fields_.size()) - 1; }
    const QString& line() const { return line_; }

    // The kinds of the figure-command text.
    double R(int i);   // an expression's value, else a decimal number
    double X(int i);   // R with the run's x offset added
    double Y(int i);   // R with the run's y offset added
    double A(int i);   // R folded once toward [0, 360)
    int32_t I(int i);  // a plain decimal integer
    double P(int i);   // a plain decimal number
    double N(int i);   // a decimal number, not evaluated
    QString T(int i);  // a text: quotes dropped, "&" as "+", "(0" unwrapped

    // Attribute fields, remembered as the last ones read for a polyline.
    int32_t col(int i);
    int32_t typ(int i);
    int32_t lay(int i);
    // An optional layer: read when the line has exactly `n` fields, else
    // the current layer (-1).
    int32_t layIf(int i, int n);
    // The optional move (cx, cy) from field i: cx when the line has i
    // fields, both when it has i + 1, else none.
    Tpointdbl offsetsIf(int i);

private:
    const QString& field(int i) const;
    double number(const QString& text, int i, const char* what) const;
    double finite(double v, int i) const;

    TParaGaibuobj& run_;
    QStringList fields_;
    QString line_;
    double dx_, dy_;
    const kernel::TGPcalc calc_; // silent in scripts
};

} // namespace parametric
