/*
 * Carries parameter values from a figure script into grid rows and back into its input lines.
 * ReadParameterRows lets the interpreter collect them; WriteParameterRows and StepFirstParameter
 * find the lines with InputLineIndices and rebuild them through ParameterLine. Rows and lines are
 * matched by order alone, so rows must stay in script order.
 */
#include "figures/parametric/parameter_rows.h"

#include "figures/parametric/script_interpreter.h"
#include "kernel/text/serial_text.h"

namespace parametric {

std::vector<ParameterRow> ReadParameterRows(const QStringList& script, double scale,
                                            const TRRmoziretu2& styles)
{
    TParamezobj reader(scale, styles);
    reader.assign(script);
    reader.inputdata_yomu();
    const QStringList data = reader.inputdata();
    std::vector<ParameterRow> rows;
    // An incomplete last group of four is left out: ten texts give two rows.
    rows.reserve(static_cast<size_t>(data.size() / 4));
    // Four texts a line: the variable, the value, the prompt and the kind.
    for (qsizetype i = 0; i + 3 < data.size(); i += 4)
        rows.push_back({data[i + 2], data[i + 1], data[i], data[i + 3]});
    return rows;
}

QString ScriptTitle(const QStringList& script)
{
    if (script.isEmpty() || !script.front().contains(u'#'))
        return {};
    return script.front().mid(1);
}

QString ParameterLine(const ParameterRow& row, const QString& value)
{
    // The row's kind decides the quotes: quotes typed into the cell would
    // turn a number into a text or break the line.
    QString shown = value;
    // Removed before the outer pair is added, so a text row typed as 5"A ends up as "5A".
    shown.remove(u'"');
    if (row.isText())
        shown = u'"' + shown + u'"';
    return QStringLiteral("input\"") + row.prompt + u'"' + row.variable + u'=' + shown;
}

void WriteParameterRows(QStringList& script, std::span<const ParameterRow> rows)
{
    size_t next = 0;
    // One line replaces one line, so the indices taken before the loop stay valid.
    for (const qsizetype at : InputLineIndices(script)) {
        if (next >= rows.size())
            break;
        const ParameterRow& row = rows[next++];
        script[at] = ParameterLine(row, row.value);
    }
}

bool StepFirstParameter(QStringList& script, const ParameterRow& first, bool up,
                        QString& stepped)
{
    const std::vector<qsizetype> at = InputLineIndices(script);
    if (at.empty())
        return false;
    QString next;
    SerialTextNext(first.value, up, next);
    script[at.front()] = ParameterLine(first, next);
    // Holds the value as stepped, including quotes that ParameterLine drops from the script line.
    stepped = next;
    return true;
}

void PutRegisteredString(std::vector<QString>& values, int row, const QString& text,
                         uint8_t placement)
{
    // Here `row` and `placement` play no part. A ";" already in the text splits too: "10..20;30"
    // fills rows 1 to 3, and an empty piece empties its row.
    if (text.contains(QStringLiteral(".."))) {
        QString joined = text;
        joined.replace(QStringLiteral(".."), QStringLiteral(";"));
        const QStringList pieces = joined.split(u';');
        for (size_t i = 0; i < values.size() && i < static_cast<size_t>(pieces.size()); ++i)
            values[i] = pieces[static_cast<qsizetype>(i)];
        return;
    }
    if (row < 1 || static_cast<size_t>(row) > values.size())
        return;
    QString& value = values[static_cast<size_t>(row - 1)];
    if (placement == 1)
        value = text + value;
    else if (placement == 2)
        value += text;
    else
        value = text;
}

} // namespace parametric
