// The tidy object's list operations: whole-text replacement by rule lines,
// and the items read out and written back as the lines of a sheet from the
// top of the drawing down (batch edit and calculation).

#include "commands/text/text_tidy_items.h"

#include "commands/text/replace_rules.h"
#include "kernel/strings.h"

void TStrSeiriobj::StrIkatuHenkanKeisan(const QStringList& _Memostr)
{
    if (KekaData.empty() || _Memostr.isEmpty())
        return;
    const std::vector<TextReplaceRule> rules = ReadReplaceRules(_Memostr);
    for (Rmoziko& item : KekaData) {
        // Each rule sees what the rules before it made of the string.
        for (const TextReplaceRule& r : rules)
            if (item.str == r.find)
                item.str = r.replacement;
    }
}

void TStrSeiriobj::StrIkatuyomu(QStringList& _Memostr)
{
    if (KekaData.empty())
        return;
    OrderForSheet();
    _Memostr.clear();
    for (const Rmoziko& item : KekaData)
        _Memostr.append(item.str);
}

void TStrSeiriobj::StrIkatuhaku(const QStringList& _Memostr)
{
    // A list that lacks lines cannot say which text they were meant for:
    // every text stays as it was rather than some losing their strings.
    if (KekaData.empty() || _Memostr.size() < static_cast<qsizetype>(KekaData.size()))
        return;
    OrderForSheet();
    for (size_t i = 0; i < KekaData.size(); ++i)
        KekaData[i].str = _Memostr[static_cast<qsizetype>(i)];
}

bool TStrSeiriobj::Prog_Keisan(int _ketesu, int _marume, const CalculationSheet& sheet)
{
    if (KekaData.empty() || !sheet)
        return false;
    OrderForSheet();
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(KekaData.size()));
    for (const Rmoziko& item : KekaData)
        lines.append(item.str);
    SheetResult result;
    if (!sheet(lines, _ketesu, _marume, result))
        return false;
    // A sheet that gave too few lines is taken as one that did not run: no
    // text is paired with a result that belongs to another line.
    if (result.lines.size() < lines.size())
        return false;
    for (size_t i = 0; i < KekaData.size(); ++i)
        KekaData[i].str = result.lines[static_cast<qsizetype>(i)];
    return result.ng;
}
