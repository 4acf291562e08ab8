// Rule files of the conversion rules dialog ("変換文字列入力"), of any bytes:
// the input, written to a file, read as "開く(&O)..." reads it (a byte-order
// mark, else code page 932). Every rule read has a before- and an
// after-string, each trimmed, holding no double quote, and no more rules
// come than lines; the dialog opened on the file holds the first 120 of them
// in rows 1, 2, ... and every row after them as it was; the table saved and
// read again gives the rules of its rows with a before-string, in row order
// (unless a UTF-16 file held a surrogate without its pair, which no file
// written can); and registered, every row's line of the main window's list,
// which the dialog reopens on, reads back as its three cells, and the
// registered rules read as the table's.
#include "commands/text/replace_rules.h"
#include "dialog_input.h"
#include "kernel/strings.h"
#include "require.h"
#include "ui/dialogs/conversion_rules_dialog.h"
#include "ui/dialogs/text_lines_file.h"

#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using fuzz::Require;
using ui::TFhyoukei2;

bool SameRules(const std::vector<TextReplaceRule>& a, const std::vector<TextReplaceRule>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TextReplaceRule& p, const TextReplaceRule& q) {
                          return p.find == q.find && p.replacement == q.replacement;
                      });
}

// The rules the table's rows give, in row order.
std::vector<TextReplaceRule> TableRules(const TFhyoukei2& d)
{
    std::vector<TextReplaceRule> rules;
    for (int r = 1; r <= TFhyoukei2::RuleRows; ++r)
        if (!d.Cell(1, r).isEmpty())
            rules.push_back({d.Cell(1, r), d.Cell(2, r)});
    return rules;
}

bool WellFormed(const std::vector<TextReplaceRule>& rules)
{
    return std::all_of(rules.begin(), rules.end(), [](const TextReplaceRule& r) {
        return r.find.isValidUtf16() && r.replacement.isValidUtf16();
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = fuzz::DialogInputFile(QStringLiteral("rules.txt"),
                                               reinterpret_cast<const char*>(data), size);
    if (file.isEmpty())
        return 0;
    const QString again = fuzz::ScratchFolder() + QStringLiteral("again.txt");

    QStringList lines;
    Require(ui::ReadTextLinesOrTell(file, lines), "a rule file reads");
    const std::vector<TextReplaceRule> rules = ReadReplaceRules(lines);
    Require(rules.size() <= size_t(lines.size()), "at most a rule a line");
    for (const TextReplaceRule& r : rules)
        for (const QString& t : {r.find, r.replacement})
            Require(Trim(t) == t && !t.contains(u'"'), "a rule's strings trimmed, without quotes");

    // One dialog for the process, over a table another file filled.
    static QStringList table, registered;
    static TFhyoukei2 dialog(nullptr, table, registered);
    TFhyoukei2& d = dialog;
    for (int r = 1; r <= TFhyoukei2::RuleRows; ++r) {
        d.SetCell(1, r, QStringLiteral("kept %1").arg(r));
        d.SetCell(2, r, QStringLiteral("left %1").arg(r));
    }
    Require(d.OpenFile(file), "the dialog opens the file");
    Require(d.HozonName == file, "the file opened is the one saved over");
    const size_t shown = std::min(rules.size(), size_t(TFhyoukei2::RuleRows));
    for (int r = 1; r <= TFhyoukei2::RuleRows; ++r) {
        const size_t i = size_t(r - 1);
        const bool read = i < shown;
        Require(d.Cell(1, r) == (read ? rules[i].find : QStringLiteral("kept %1").arg(r)) &&
                    d.Cell(2, r) ==
                        (read ? rules[i].replacement : QStringLiteral("left %1").arg(r)),
                "the rules read in the first rows, the other rows as they were");
    }

    const std::vector<TextReplaceRule> inTable = TableRules(d);
    Require(d.SaveFile(again), "the table saves");
    QStringList saved;
    Require(ui::ReadTextLinesOrTell(again, saved), "the saved file reads");
    Require(SameRules(ReadReplaceRules(saved), inTable) || !WellFormed(inTable),
            "the table saved reads back as its rules");

    registered.clear();
    d.Register();
    Require(table.size() == TFhyoukei2::RuleRows, "a line of the list for every row");
    Require(SameRules(ReadReplaceRules(registered), inTable), "the registered rules are the table's");
    // The dialog reopens on the rows of these lines (a dialog made for every
    // input would take twice as long as the rest).
    for (int r = 1; r <= TFhyoukei2::RuleRows; ++r) {
        const QStringList cells{d.Cell(0, r), d.Cell(1, r), d.Cell(2, r)};
        Require(FromCommaText(table[r - 1]) == cells, "a row registered reads back as its cells");
    }
    return 0;
}
