// The values a parametric script asks for as the dialogs' grid holds them,
// and what goes back into the script: the write-back of the confirmed
// values, the numbering of the first value, the registered strings put into
// the values and the figure's title.

#include "figures/parametric/parameter_rows.h"

#include "support/sized_text_styles.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <vector>

namespace parametric_parameter_rows_test {

namespace {

using parametric::ParameterRow;

// A script with a title, a comment and a setting that both hold "input" and
// "%" without being input lines, a number, an expression, a text and an
// input line without a prompt.
const QStringList kScript = {
    QStringLiteral("#窓の枠"),
    QStringLiteral("# input \"古い\" %w=1"),
    QStringLiteral("%input_w=3"),
    QStringLiteral("  input \"幅\" %w = 900"),
    QStringLiteral("input\"高さ\"%h=300*2"),
    QStringLiteral("input \"名前\" %n=\"W1\""),
    QStringLiteral("INPUT %k=5"),
    QStringLiteral("line 0,0,%w,%h"),
};

// Every test reads its rows through here, so the second argument and the text styles stay the same
// and a difference in the rows comes from the script alone.
std::vector<ParameterRow> Read(const QStringList& script)
{
    return parametric::ReadParameterRows(script, 100, test_support::SizedTextStyles());
}

// The grid gets the evaluated value, not the source text: 300*2 arrives as 600. Quotes around a
// value are taken off and remembered as kind "1". A line without a prompt gets the prompt 入力, and
// the keyword is also found in capitals.
TEST(ParameterRows, TheInputLinesBecomeRowsOfPromptValueVariableAndKind)
{
    const std::vector<ParameterRow> rows = Read(kScript);
    const std::vector<ParameterRow> expected = {
        {"幅", "900", "%w", "0"},
        {"高さ", "600", "%h", "0"},
        {"名前", "W1", "%n", "1"},
        {"入力", "5", "%k", "0"},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(Read({"line 0,0,1,1", "%input_w=3"}).empty());
}

// The "#" need not lead the line: "扉 #2" loses its 扉 and keeps " #2", blank included. A title on
// the second line is not looked for, and an empty script gives an empty title.
TEST(ParameterRows, TheTitleIsTheFirstLineWithoutItsFirstCharacterWhenItHoldsAHash)
{
    EXPECT_EQ(parametric::ScriptTitle(kScript), "窓の枠");
    EXPECT_EQ(parametric::ScriptTitle({"扉 #2", "line 0,0,1,1"}), " #2");
    EXPECT_EQ(parametric::ScriptTitle({"line 0,0,1,1", "#窓"}), "");
    EXPECT_EQ(parametric::ScriptTitle({}), "");
}

TEST(ParameterRows, WriteBackReplacesOnlyTheInputLinesInOrderAndQuotesByTheRowsKind)
{
    // The rows come from this same script, so row i belongs to the i-th input line; the write-back
    // relies on that order.
    std::vector<ParameterRow> rows = Read(kScript);
    rows[0].value = "\"1200\"";  // quotes typed into a number row go
    // The entered number takes the place of the expression, so 300*2 is gone from the script
    // afterwards.
    rows[1].value = "450";
    rows[2].value = "W2";
    rows[3].value = "7";
    QStringList script = kScript;
    parametric::WriteParameterRows(script, rows);
    // An input line is rebuilt from its row rather than edited in place: indentation and blanks
    // vanish, INPUT turns into lower case and the missing prompt is now spelled out. Kind "1" puts
    // the quotes back around W2, kind "0" writes 1200 bare.
    const QStringList expected = {
        "#窓の枠",
        "# input \"古い\" %w=1",
        "%input_w=3",
        "input\"幅\"%w=1200",
        "input\"高さ\"%h=450",
        "input\"名前\"%n=\"W2\"",
        "input\"入力\"%k=7",
        "line 0,0,%w,%h",
    };
    EXPECT_EQ(script, expected);
    // What was written reads back as the values entered.
    const std::vector<ParameterRow> reread = {
        {"幅", "1200", "%w", "0"},
        {"高さ", "450", "%h", "0"},
        {"名前", "W2", "%n", "1"},
        {"入力", "7", "%k", "0"},
    };
    EXPECT_EQ(Read(script), reread);
}

TEST(ParameterRows, AnInputLineWithoutARowStaysAsItWas)
{
    QStringList script = kScript;
    // One row against four input lines: it goes to the first of them, and the other three keep
    // their own spacing, capitals and expression.
    const std::vector<ParameterRow> one = {{"幅", "1000", "%w", "0"}};
    parametric::WriteParameterRows(script, one);
    EXPECT_EQ(script[3], "input\"幅\"%w=1000");
    for (int i : {4, 5, 6})
        EXPECT_EQ(script[i], kScript[i]);
}

TEST(ParameterRows, NumberingStepsTheFirstInputLineOnlyAndHandsBackTheValue)
{
    // Here line is the script's first input line after the step, and stepped is the bare value
    // handed back, without the quotes a text row has in the script.
    struct Case {
        ParameterRow first;
        bool up;
        QString line, stepped;
    };
    // A number row counts by one. In a text row the trailing number counts and may grow a digit,
    // X9 to X10, while a lone letter going down from A wraps to Z. The prompt written is the one
    // in the row, so 符号 replaces 幅.
    const Case cases[] = {
        {{"幅", "900", "%w", "0"}, true, "input\"幅\"%w=901", "901"},
        {{"幅", "900", "%w", "0"}, false, "input\"幅\"%w=899", "899"},
        {{"符号", "X9", "%w", "1"}, true, "input\"符号\"%w=\"X10\"", "X10"},
        {{"符号", "A", "%w", "1"}, false, "input\"符号\"%w=\"Z\"", "Z"},
    };
    for (const Case& c : cases) {
        QStringList script = kScript;
        // Preset to a text that no case expects, so a value that was never handed back shows up.
        QString stepped = "before";
        ASSERT_TRUE(parametric::StepFirstParameter(script, c.first, c.up, stepped));
        EXPECT_EQ(script[3], c.line);
        EXPECT_EQ(stepped, c.stepped);
        // Putting the one changed line back lets the whole script be compared with the original.
        script[3] = kScript[3];
        EXPECT_EQ(script, kScript) << "only the first input line changes";
    }
    // Without an input line the step reports false and leaves both the script and the caller's
    // value untouched.
    QStringList none = {"#枠", "%input_w=3", "line 0,0,1,1"};
    QString kept = "増減";
    EXPECT_FALSE(parametric::StepFirstParameter(none, {"幅", "1", "%w", "0"}, true, kept));
    EXPECT_EQ(kept, "増減");
    EXPECT_EQ(none, (QStringList{"#枠", "%input_w=3", "line 0,0,1,1"}));
}

TEST(ParameterRows, ARegisteredStringGoesIntoOneValueOrIsSpreadOverTheRows)
{
    struct Case {
        const char* name;
        std::vector<QString> values;
        int row;
        QString text;
        uint8_t placement;
        std::vector<QString> after;
    };
    // Rows count from 1, so 0 names none. Placement 0 replaces the value, 1 puts the text before
    // it and 2 after it. A text with ".." ignores both row and placement: "1..2..3" aimed at row 3
    // still fills from the first row, surplus pieces are dropped and rows without a piece keep
    // their value.
    const Case cases[] = {
        {"in place", {"a", "b"}, 2, "X", 0, {"a", "X"}},
        {"before", {"a", "b"}, 2, "X", 1, {"a", "Xb"}},
        {"after", {"a", "b"}, 1, "X", 2, {"aX", "b"}},
        {"three rows", {"a", "b", "c"}, 3, "1..2..3", 0, {"1", "2", "3"}},
        {"two rows drop the third", {"a", "b"}, 1, "1..2..3", 1, {"1", "2"}},
        {"fewer pieces than rows", {"a", "b", "c"}, 1, "1..2", 0, {"1", "2", "c"}},
        {"a ';' alone is no list", {"a", "b"}, 1, "1;2", 0, {"1;2", "b"}},
        {"no such row", {"a"}, 0, "X", 0, {"a"}},
    };
    for (const Case& c : cases) {
        // The function changes the values in place, so it works on a copy of the constant case.
        std::vector<QString> values = c.values;
        parametric::PutRegisteredString(values, c.row, c.text, c.placement);
        EXPECT_EQ(values, c.after) << c.name;
    }
}

} // namespace

} // namespace parametric_parameter_rows_test
