#pragma once
// The values a parametric figure script asks for, as the browser's and the
// re-entry dialog's parameter grid shows them, and the way the values the
// user entered go back into the script: the write-back of "決定" and "OK",
// the numbering of "増減" and the registered strings put into the values.
// Plain functions over script lines and rows, so that what the dialogs do
// to a script can be checked without them.

#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <vector>

namespace parametric {

// One input line of a script: the grid's prompt, value, variable (beginning
// with "%") and kind ("0" a number, "1" a text) columns.
struct ParameterRow {
    QString prompt, value, variable, kind;
    bool isText() const { return kind == QStringLiteral("1"); }
    bool operator==(const ParameterRow&) const = default;
};

// The input lines of `script`, collected by a script interpreter made with
// the 61 text styles and the write group's scale.
std::vector<ParameterRow> ReadParameterRows(const QStringList& script, double scale,
                                            const TRRmoziretu2& styles);

// The figure's title: the script's first line without its first character
// when that line holds a "#", else nothing.
QString ScriptTitle(const QStringList& script);

// The input line that gives the row's variable `value`: input"prompt"%v=value,
// the value in double quotes for a text row and without any for a number,
// whatever quotes were typed into it.
QString ParameterLine(const ParameterRow& row, const QString& value);

// The rows written back: the script's input lines (those ReadParameterRows
// reads) are replaced in order by the lines of rows 1, 2 ...; every other
// line stays, comments and lines such as "%input_w=3" included, and so does
// an input line without a row.
void WriteParameterRows(QStringList& script, std::span<const ParameterRow> rows);

// The numbering of "増減": the script's first input line is replaced by the
// line of `first` with its value stepped up or down (SerialTextNext), which
// comes back in `stepped`. False, with nothing changed, when the script has
// no input line.
bool StepFirstParameter(QStringList& script, const ParameterRow& first, bool up,
                        QString& stepped);

// A registered string put into the values of the rows (`values[0]` the
// value of row 1). Without "..": into the value of row `row` (1-based; no
// other row), before the old value for placement 1, after it for 2, in its
// place otherwise. With "..": every ".." becomes ";", and the pieces
// between the ";" fill the values from row 1 on, as far as there are rows.
void PutRegisteredString(std::vector<QString>& values, int row, const QString& text,
                         uint8_t placement);

} // namespace parametric
