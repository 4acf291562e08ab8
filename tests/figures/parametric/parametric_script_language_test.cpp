// The script language and its interpreter: tidying, statements, variables
// and their substitution, conditions, loops, the output and its frame, the
// picked points as variables, the input lines the browsers show, and the
// "$" functions.

#include "figures/parametric/script_interpreter.h"
#include "figures/parametric_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace parametric_script_language_test {

using parametric::RunStatus;

namespace {

// Runs a script that is expected to finish and hands the interpreter back, so that output,
// variables and settings can be asked for afterwards. A failed run is reported with its script but
// still returned, since a fatal assertion cannot be used in a function that returns a value.
std::unique_ptr<TParamezobj> RunScript(const QStringList& lines, bool view = true, double scale = 100)
{
    auto s = std::make_unique<TParamezobj>(scale, parametric_test::Styles());
    s->assign(lines);
    EXPECT_TRUE(s->keisan(view).done()) << lines.join(u'\n').toStdString();
    return s;
}

// The output lines between "write_begin" and "write_end".
QStringList Output(const QStringList& lines, bool view = true)
{
    const auto s = RunScript(lines, view);
    QStringList out = s->ksdata();
    // Two lines are the empty output: the frame alone. The checks below use value(), which gives
    // an empty string for an index out of range, so a shorter list fails the test without crashing
    // it.
    EXPECT_GE(out.size(), 2);
    EXPECT_EQ(out.value(0), QStringLiteral("write_begin"));
    EXPECT_EQ(out.value(out.size() - 1), QStringLiteral("write_end"));
    return out.mid(1, out.size() - 2);
}

// Variables are held as text, so the tests compare spelling too: "0" and "0.0000000000" are
// different results.
QString Value(const QStringList& lines, const QString& name)
{
    return RunScript(lines)->hensu(name);
}

} // namespace

TEST(ParametricScriptLanguage, TidyingDropsCommentsAndBlanks)
{
    // Comment and empty lines leave no trace, and ordinary blanks go even inside quotes: "A B" is
    // output as "AB".
    EXPECT_EQ(Output({"  # a comment", "", "line : 0 : 0 : 10 : 0 : 0 : 1 : 1 : 0",
                      "moji:0:0:0:1:0:0:\"A B\"##30/40/5/0/0/0"}),
              (QStringList{"line:0:0:10:0:0:1:1:0", "moji:0:0:0:1:0:0:\"AB\"##30/40/5/0/0/0"}));
    // Full-width blanks stay; a line holding "if" or "loop" keeps its blanks.
    EXPECT_EQ(Output({"moji:0:0:0:1:0:0:\"A　B\"", "moji:0:0:0:1:0:0:\"gift box\""}),
              (QStringList{"moji:0:0:0:1:0:0:\"A　B\""}))
        << "a text holding \"if\" is a condition line";
}

TEST(ParametricScriptLanguage, OnlyLinesWithReservedWordsReachTheOutput)
{
    // Having the form of a command is not enough: dannetu is dropped like hello, while sarc
    // passes. The last line also keeps its blanks, although it does not act as a condition.
    EXPECT_EQ(Output({"dannetu:0:0:1:1:1:1:1:1:1:1", "sarc:0:0:1:1:0:1:\"A\":1:1", "hello",
                      "If 1>0 Then"}),
              (QStringList{"sarc:0:0:1:1:0:1:\"A\":1:1", "If 1>0 Then"}))
        << "a condition in capitals is no condition: it is output as it stands";
}

TEST(ParametricScriptLanguage, LoopBodyRunsOnceMoreThanItsCount)
{
    // Here copies is how often the body's line must appear in the output.
    struct Case {
        const char* head;
        int copies;
    };
    // The extra pass needs a count to start from: 3 gives four passes, but 0 and -2 give none, and
    // so does a head that has no value. Expressions are evaluated, so 1+1 gives three passes, and
    // 2.7 counts as 2 and gives three as well.
    const Case cases[] = {{"loop 3 do", 4}, {"loop 0 do", 0}, {"loop x do", 0},
                          {"loop 2.7 do", 3}, {"loop 1+1 do", 3}, {"loop -2 do", 0},
                          {"loop %undefined do", 0}};
    for (const Case& c : cases) {
        // The dot after the loop shows that the run goes on behind "endloop" even when the body
        // was skipped.
        const QStringList out =
            Output({QString::fromUtf8(c.head), "line:0:0:1:0:0:1:1:0", "endloop", "dot:0:0:1"});
        EXPECT_EQ(out.count(QStringLiteral("line:0:0:1:0:0:1:1:0")), c.copies) << c.head;
        EXPECT_EQ(out.value(out.size() - 1), QStringLiteral("dot:0:0:1")) << c.head;
    }
    // The body's assignments run on every pass.
    EXPECT_EQ(Output({"%i=0", "loop 2 do", "%i=%i+1", "dot:%i:0:1", "endloop"}),
              (QStringList{"dot:1:0:1", "dot:2:0:1", "dot:3:0:1"}));
}

TEST(ParametricScriptLanguage, ConditionsSwitchExecutionUntilEndif)
{
    // The line behind "endif" is output whether or not the condition held; that is how these cases
    // show where the skipping stops.
    EXPECT_EQ(Output({"%a=7", "if %a>5 then", "dot:1:0:1", "endif", "dot:2:0:1"}),
              (QStringList{"dot:1:0:1", "dot:2:0:1"}));
    // Undefined: a "%" remains, the condition is false, everything up to the
    // next "endif" is skipped, nested conditions included.
    EXPECT_EQ(Output({"if %a>5 then", "dot:1:0:1", "if 1>0 then", "dot:3:0:1", "endif",
                      "dot:2:0:1"}),
              (QStringList{"dot:2:0:1"}));
    // A true condition lets a following elseif decide alone.
    EXPECT_EQ(Output({"if 1>0 then", "dot:1:0:1", "elseif 0>1 then", "dot:2:0:1", "endif"}),
              (QStringList{"dot:1:0:1"}));
    // The branches do not exclude each other: after a true "if" a true "elseif" runs too, so both
    // dots come out.
    EXPECT_EQ(Output({"if 1>0 then", "dot:1:0:1", "elseif 2>1 then", "dot:2:0:1", "endif"}),
              (QStringList{"dot:1:0:1", "dot:2:0:1"}));
    // After a false "if" the skipping runs to "endif" and passes over the "elseif", so even the
    // true 2>1 outputs nothing.
    EXPECT_EQ(Output({"if 0>1 then", "dot:1:0:1", "elseif 2>1 then", "dot:2:0:1", "endif"}),
              QStringList{});
}

TEST(ParametricScriptLanguage, ComparisonsReadPlainNumbersOnly)
{
    struct Case {
        const char* cond;
        bool holds;
    };
    // A side that is not a plain number counts as 0. So 1+1=2 compares 0 with 2 and fails, while
    // abc=xyz compares 0 with 0 and holds.
    const Case cases[] = {
        {"if 1+1=2 then", false}, // the left side is no plain number: 0
        {"if abc=xyz then", true}, // both sides 0
        {"if 3>=3 then", true},    {"if 2<=1 then", false}, {"if 2<3 then", true},
        {"if 2.5=2.5 then", true}, {"if 5 then", false},   // no operator
        {"if 1<5then", false},     // the character before "then" is lost: 1 < 0
        {"then if 1=1", false},    // "if" after "then"
    };
    // The one guarded dot makes the verdict visible: one output line if the condition held, none
    // if it did not.
    for (const Case& c : cases)
        EXPECT_EQ(Output({QString::fromUtf8(c.cond), "dot:0:0:1", "endif"}).size(), c.holds ? 1 : 0)
            << c.cond;
}

TEST(ParametricScriptLanguage, LettersIfAnywhereMakeAConditionLine)
{
    // The name %diff contains "if", so the line is taken as a condition instead of an assignment.
    // It does not hold, and everything up to "endif" is skipped, the first dot with it.
    EXPECT_EQ(Output({"%diff=3", "dot:1:0:1", "endif", "dot:2:0:1"}), (QStringList{"dot:2:0:1"}));
}

TEST(ParametricScriptLanguage, ConditionInsideALoopIsEvaluatedOnce)
{
    // A count of 2 makes three passes. The first sets %a to 1, so %a<1 would fail from the second
    // pass on if it were looked at again; the dots 2 and 3 show that the first verdict stays in
    // force.
    EXPECT_EQ(Output({"%a=0", "loop 2 do", "if %a<1 then", "%a=%a+1", "dot:%a:0:1", "endif",
                      "endloop"}),
              (QStringList{"dot:1:0:1", "dot:2:0:1", "dot:3:0:1"}));
}

TEST(ParametricScriptLanguage, AssignmentsAndSubstitution)
{
    // A right-hand side is evaluated if it can be, and becomes 0 if it cannot.
    EXPECT_EQ(Value({"%a=2*3"}, "%A"), QStringLiteral("6")) << "names ignore case";
    EXPECT_EQ(Value({"%a=abc"}, "%a"), QStringLiteral("0"));
    EXPECT_EQ(Value({"%t=\"AB\""}, "%t"), QStringLiteral("\"AB\"")) << "quotes kept";
    // A quoted text keeps its quotes in its own variable but loses them when it is put into
    // another line.
    EXPECT_EQ(Value({"%t=\"AB\"", "%u=%t"}, "%u"), QStringLiteral("AB"));
    // Each occurrence of the name is replaced before the expression is evaluated: 2*2+1.
    EXPECT_EQ(Value({"%a=2", "%b=%a*%a+1"}, "%b"), QStringLiteral("5"));
    EXPECT_EQ(Value({"%b=%nothing+1"}, "%b"), QStringLiteral("0"));
    // Both spellings name one variable, so the second assignment overwrites the first.
    EXPECT_EQ(Value({"%a=1", "%A=2"}, "%a"), QStringLiteral("2"));
    // A name that begins a longer one, and listed earlier, is replaced
    // inside it.
    EXPECT_EQ(Output({"%w=5", "%w2=7", "dot:%w2:0:1"}), (QStringList{"dot:52:0:1"}));
    // A "%" left after the substitution empties the line: no output.
    EXPECT_EQ(Output({"%w=5", "dot:%w:%h:1", "dot:1:0:1"}), (QStringList{"dot:1:0:1"}));
    // A "%" counts as an unresolved name even inside quotes, so the value falls back to 0 and the
    // text is lost.
    EXPECT_EQ(Value({"%p=\"%\""}, "%p"), QStringLiteral("0"));
}

TEST(ParametricScriptLanguage, TextCommandsWithAssignmentsOrFunctionsVanish)
{
    // The first text holds "%" and "=" and the second a "$", which is enough for them not to be
    // output as texts. In the third the variable's value takes the place of the quotes as well as
    // the name.
    EXPECT_EQ(Output({"%v=3", "moji:0:0:0:1:0:0:\"a=%v\"", "moji:0:0:0:1:0:0:\"$Y\"",
                      "moji:0:0:0:1:0:0:\"%v\""}),
              (QStringList{"moji:0:0:0:1:0:0:3"}));
}

TEST(ParametricScriptLanguage, ExitCutsTheOutputButNotTheRun)
{
    // The first "exit" stands in a skipped block and does nothing. The second one is reached: the
    // dot behind it is not output, yet the angle function and the assignment further down still
    // take effect.
    const auto s = RunScript({"dot:1:0:1", "if 0>1 then", "exit", "endif", "dot:2:0:1", "exit",
                        "dot:3:0:1", "$readkakudo_set:45", "%after=1"});
    // The frame is still closed with "write_end" after an "exit".
    EXPECT_EQ(s->ksdata(), (QStringList{"write_begin", "dot:1:0:1", "dot:2:0:1", "write_end"}));
    EXPECT_TRUE(s->kakudo_han());
    EXPECT_DOUBLE_EQ(s->kakudo(), 45);
    EXPECT_EQ(s->hensu("%after"), QStringLiteral("1"));
}

TEST(ParametricScriptLanguage, PointStatementsSetThePickCode)
{
    struct Case {
        const char* word;
        int code;
    };
    // The last entry has no point statement and pins the default of 0.
    const Case cases[] = {
        {"gpoint_read2", 2},   {"gpoint_read3", 3},    {"gpoint_read4", 4},
        {"gsen_read1a", 100},  {"gsen_read1b", 101},   {"gsen_read1c", 102},
        {"gsen_read2", 103},   {"gsen_read1d", 104},   {"gsen_readd1a", 110},
        {"gsen_readd1b", 111}, {"gsen_readd1c", 112},  {"gsen_readd2", 113},
        {"gsen_readd3", 114},  {"gsen_readd1d", 115},  {"gpoint_reada2", 202},
        {"gpoint_reada3", 203}, {"gpoint_reada4", 204}, {"line:0:0:1:0:0:1:1:0", 0},
    };
    // A new interpreter for each word, so a code set by one case cannot carry over to the next.
    for (const Case& c : cases)
        EXPECT_EQ(RunScript({QString::fromUtf8(c.word)})->kitencount(), c.code) << c.word;
    // The code is set when the statement is run, not when the script is loaded, so a skipped one
    // leaves it at 0.
    EXPECT_EQ(RunScript({"if 0>1 then", "gpoint_read3", "endif"})->kitencount(), 0) << "not reached";
}

TEST(ParametricScriptLanguage, PickedPointsAndLinesBecomeVariables)
{
    // The circle stands for a picked element that is not a line. The line's fields all have
    // different values, so a mix-up between two of them would show.
    Rdata circle;
    circle.ztyp = Dren;
    Rdata line;
    line.ztyp = DrSen;
    line.x1 = 1;
    line.y1 = 2;
    line.x2 = 3;
    line.y2 = 4;
    line.glp = 5;
    line.lay = 6;
    line.col = 7;
    line.typ = 8;
    const std::array<double, 4> xs{2, 0, 0, 9};
    const std::array<double, 4> ys{3, 0, 0, 0};

    // Without ZUSUN_SET the picked points are multiplied by the scale: at 50 the x of 2 becomes
    // 100, the y of 3 becomes 150 and the fourth x of 9 becomes 450.
    TParamezobj real(50, parametric_test::Styles());
    real.assign({"dot:%gpread_x1:%gpread_y1:1"});
    // The script has to be assigned first, because its text decides whether the points are scaled.
    // The variables can be read right after this call, before any run.
    real.pointread(xs, ys, 50, circle, line, 30, 0);
    EXPECT_EQ(real.hensu("%gpread_x1"), QStringLiteral("100"));
    EXPECT_EQ(real.hensu("%gpread_y1"), QStringLiteral("150"));
    EXPECT_EQ(real.hensu("%gpread_x4"), QStringLiteral("450"));
    // The second element is a line with glp 5, but its variable is 0 all the same, since the first
    // element is not a line.
    EXPECT_EQ(real.hensu("%sread_glp2"), QStringLiteral("0")) << "the first element is no line";
    // The angle is stored with eight decimals, unlike the coordinates above.
    EXPECT_EQ(real.hensu("%sread_kakudo1"), QStringLiteral("30.00000000"));

    TParamezobj paper(50, parametric_test::Styles());
    paper.assign({"# ZUSUN_SET in a comment counts", "dot:%gpread_x1:%gpread_y1:1"});
    // With two lines handed in, their ends replace the picked points: the first x is the line's 1
    // and not the picked 2. Points 1 and 2 come from the first line, point 3 begins the second.
    paper.pointread(xs, ys, 50, line, line, 0, 0);
    EXPECT_EQ(paper.hensu("%gpread_x1"), QStringLiteral("1")) << "the first line's ends";
    EXPECT_EQ(paper.hensu("%gpread_y2"), QStringLiteral("4"));
    EXPECT_EQ(paper.hensu("%gpread_x3"), QStringLiteral("1")) << "the second line's ends";
    EXPECT_EQ(paper.hensu("%sread_typ1"), QStringLiteral("8"));
    EXPECT_EQ(paper.hensu("%sread_col2"), QStringLiteral("7"));
    // The run starts with the variables that pointread left, so the dot is output at the line's
    // first end.
    ASSERT_TRUE(paper.keisan(false).done());
    EXPECT_EQ(paper.ksdata().value(1), QStringLiteral("dot:1:2:1"));

    // Set from the interpreter's scale even for a script without a single line.
    EXPECT_EQ(RunScript({}, true, 0.5)->hensu("%result_gscale"), QStringLiteral("0.5"));
}

TEST(ParametricScriptLanguage, PlacementRunsKeepThePickedPoints)
{
    // The script assigns a picked-point variable itself. In a placement run, with view false, the
    // picked value wins; in a preview the script's own 100 does, so a figure can be previewed
    // before anything is picked.
    const auto place = [](bool view) {
        TParamezobj s(1, parametric_test::Styles());
        s.assign({"%gpread_x1=100", "dot:%gpread_x1:0:1"});
        s.pointread({7, 0, 0, 0}, {0, 0, 0, 0}, 1, Rdata{}, Rdata{}, 0, 0);
        EXPECT_TRUE(s.keisan(view).done());
        return s.ksdata().value(1);
    };
    EXPECT_EQ(place(false), QStringLiteral("dot:0:0:1"))
        << "the record handed in is a line at the origin; its ends are the first point";
    EXPECT_EQ(place(true), QStringLiteral("dot:100:0:1"));

    // With records that hold no figure, no line ends replace the points, and the picked 7 reaches
    // the output at scale 1.
    Rdata none;
    none.ztyp = Drno;
    TParamezobj s(1, parametric_test::Styles());
    s.assign({"%gpread_x1=100", "dot:%gpread_x1:0:1"});
    s.pointread({7, 0, 0, 0}, {0, 0, 0, 0}, 1, none, none, 0, 0);
    ASSERT_TRUE(s.keisan(false).done());
    EXPECT_EQ(s.ksdata().value(1), QStringLiteral("dot:7:0:1"));
}

TEST(ParametricScriptLanguage, InputLinesForTheBrowsers)
{
    // The rows come as one flat list with four entries for each input: variable, value, prompt and
    // kind. That is not the order of a ParameterRow, which begins with the prompt.
    TParamezobj s(100, parametric_test::Styles());
    s.assign({"input\"幅\"%w=900", "input \"名前\" %n = \"扉\"", "input%h=2*3", "input幅x%d=1",
              "input幅%e=2", "input\"高さ\"%q", "input no percent", "%z=1"});
    // Reads the input lines without running the script. A line without "=" or without a variable
    // gives no row, nor does the plain assignment at the end. An unquoted prompt of one character
    // has nothing left and falls back to 入力.
    s.inputdata_yomu();
    EXPECT_EQ(s.inputdata(), (QStringList{"%w", "900", "幅", "0",    //
                                          "%n", "扉", "名前", "1",  //
                                          "%h", "6", "入力", "0",   //
                                          "%d", "1", "幅", "0",     // the last character lost
                                          "%e", "2", "入力", "0"}));
    // In a run an input line assigns its value; one without "=" does nothing.
    const auto r = RunScript({"input\"幅\"%w=900", "input\"高さ\"%q", "dot:%w:0:1"});
    // The same kind of line in a run sets the variable and is not itself output.
    EXPECT_EQ(r->hensu("%w"), QStringLiteral("900"));
    EXPECT_EQ(r->ksdata(), (QStringList{"write_begin", "dot:900:0:1", "write_end"}));
}

TEST(ParametricScriptLanguage, FunctionsComputeIntoTheResultVariables)
{
    // One call, and one of the result variables it fills; a function with several results has a
    // case for each result that matters.
    struct Case {
        const char* call;
        const char* name;
        const char* value;
    };
    // Dividing 1000 by 300, mode 0 takes four parts of 250 and so three dividing points; mode 1
    // takes three parts of 333.3 and two points. Mode 2 keeps 300 and leaves the rest at one end,
    // and mode 3 shares it: 200+300+300+200. A spacing of 0 or an unknown mode gives 0. Computed
    // points have ten decimals, so a bare "0" from parallel lines or a line that is too short
    // means that nothing was computed. For the arc, 10-10/√2 is 2.9289.
    const Case cases[] = {
        {"$sen_kakudo:0:0:0:-1", "%result_a", "270"},
        {"$sen_kakudo:0:0:-1:0", "%result_a", "180"},
        {"$sen_nagasa:0:0:3:4", "%result_a", "5"},
        {"$atai_marume:2.34:1:0", "%result_a", "2.4"},
        {"$atai_marume:2.34:1:1", "%result_a", "2.3"},
        {"$atai_marume:2.3:0:0", "%result_a", "3"},
        {"$atai_marume:-2.3:0:0", "%result_a", "-2"},
        {"$atai_marume:2.5005:7:0", "%result_a", "2.501"},
        {"$atai_marume:2.99:2:5", "%result_a", "2"},
        {"$atai_marume:2.5005:1:0", "%result_a", "2.5"},
        {"$atai_marume:2.501:1:0", "%result_a", "2.6"},
        {"$atai_marume:1+1.25:1:1", "%result_a", "2.2"},
        {"$moziretu_calc:\"12.345\":2:1", "%result_a", "12.34"},
        {"$bunkatu_atai:1000:300:0", "%result_a", "3"},
        {"$bunkatu_atai:1000:300:0", "%result_x1", "250"},
        {"$bunkatu_atai:1000:300:1", "%result_a", "2"},
        {"$bunkatu_atai:1000:300:1", "%result_x1", "333.333333333333"},
        {"$bunkatu_atai:1000:300:2", "%result_a", "3"},
        {"$bunkatu_atai:1000:300:2", "%result_x1", "300"},
        {"$bunkatu_atai:1000:300:3", "%result_a", "3"},
        {"$bunkatu_atai:1000:300:3", "%result_x2", "200"},
        {"$bunkatu_atai:200:300:0", "%result_x1", "0"},
        {"$bunkatu_atai:1000:0:0", "%result_a", "0"},
        {"$bunkatu_atai:1000:0:0", "%result_x1", "0"},
        {"$bunkatu_atai:1000:0:0", "%result_x2", "0"},
        {"$bunkatu_atai:1000:300:9", "%result_a", "0"},
        {"$fukusen_zahyou:0:0:100:0:10", "%result_y1", "10"},
        {"$fukusen_zahyou:0:0:100:0:10", "%result_x2", "100"},
        {"$fukusen_zahyou:0:0:100:0:-10", "%result_y2", "-10"},
        {"$fukusen_zahyou:5:5:5:5:10", "%result_y2", "5"},
        {"$rotate:0:0:10:0:90", "%result_x1", "0.0000000000"},
        {"$rotate:0:0:10:0:90", "%result_y1", "10.0000000000"},
        {"$sen_koten:0:0:1:0:0.5:-1:0.5:1", "%result_x1", "0.5000000000"},
        {"$sen_koten:0:0:1:0:0.5:-1:0.5:1", "%result_y1", "0.0000000000"},
        {"$sen_koten:0:0:1:0:0:1:1:1", "%result_x1", "0"},
        {"$encyoku_ten:0:0:10:0:3:7", "%result_x1", "3.0000000000"},
        {"$encyoku_ten:0:0:0:10:3:7", "%result_y1", "7.0000000000"},
        {"$encyoku_ten:0:0:10:10:10:0", "%result_x1", "5.0000000000"},
        {"$encyoku_ten:0:0:0.0000001:0.0000001:1:1", "%result_x1", "0"},
        // The fillet arc touching the lines from C (0, 0) at A (10, 0) and
        // B (0, 10) has its centre at (10, 10): its middle point, and that
        // point mirrored across AB.
        {"$ten3_zusin:10:0:0:10:0:0:0", "%result_x1", "2.9289321881"},
        {"$ten3_zusin:10:0:0:10:0:0:0", "%result_y1", "2.9289321881"},
        {"$ten3_zusin:10:0:0:10:0:0:1", "%result_x1", "7.0710678119"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Value({QString::fromUtf8(c.call)}, QString::fromUtf8(c.name)), QString::fromUtf8(c.value))
            << c.call << " " << c.name;
}

TEST(ParametricScriptLanguage, TextSizeIsMeasuredByCharacterTimesTheScale)
{
    // These sizes are in tenths of a millimetre on paper: a full-width character is 4 wide with a
    // pitch of 1, a half-width one takes half of both, and the height is 5.
    TRRmoziretu2 styles = parametric_test::Styles();
    styles[3].Haba = 40;
    styles[3].takasa = 50;
    styles[3].Pitch = 10;
    // Returns the width and the height as a pair; the cases that look only at the width take
    // value(0).
    const auto size = [&](const QStringList& lines, double scale) {
        TParamezobj s(scale, styles);
        s.assign(lines);
        EXPECT_TRUE(s.keisan(true).done());
        return QStringList{s.hensu("%result_x1"), s.hensu("%result_y1")};
    };
    // Three half-width characters of 2 and the two gaps of 0.5 between them make 7, which the
    // scale of 100 turns into 700. No gap is added after the last character.
    EXPECT_EQ(size({"$moji_nagasa:ABC:3"}, 100),
              (QStringList{"700.0000000000", "500.0000000000"}));
    // With "zusun_set" the result stays in paper millimetres, whatever the scale.
    EXPECT_EQ(size({"zusun_set", "$moji_nagasa:ABC:3"}, 100),
              (QStringList{"7.0000000000", "5.0000000000"}));
    // Two full-width characters and one gap: 4+1+4.
    EXPECT_EQ(size({"zusun_set", "$moji_nagasa:全角:3"}, 100).value(0), QStringLiteral("9.0000000000"));
    // A character beyond the basic plane is one full-width character.
    EXPECT_EQ(size({"zusun_set", "$moji_nagasa:" + QString::fromUcs4(U"\U00020BB7") + "A:3"}, 1).value(0),
              QStringLiteral("7.0000000000"));
    // An empty text is a valid argument and has no width.
    EXPECT_EQ(size({"zusun_set", "$moji_nagasa::3"}, 1).value(0), QStringLiteral("0.0000000000"));
    // The style number may come from a variable: 1+2 is evaluated to 3 on assignment. The width is
    // 2+0.5+2.
    EXPECT_EQ(size({"zusun_set", "%s=1+2", "$moji_nagasa:AB:%s"}, 1).value(0),
              QStringLiteral("4.5000000000"));
}

TEST(ParametricScriptLanguage, SettingFunctions)
{
    // One run for all the settings, since they do not disturb each other and are read only
    // afterwards.
    const auto s = RunScript({"$offset:10:20", "$bairitu_set:0:2", "$urasen_set:3:20", "$group_set:16",
                        "$motolayer_set", "$readkakudogoto_set:15"});
    // The offset is stored with its sign turned round.
    EXPECT_DOUBLE_EQ(s->offset_x(), -10);
    EXPECT_DOUBLE_EQ(s->offset_y(), -20);
    // A factor of 0 becomes 1, while the 2 is kept.
    EXPECT_DOUBLE_EQ(s->bairitu_x(), 1);
    EXPECT_DOUBLE_EQ(s->bairitu_y(), 2);
    EXPECT_EQ(s->urasentyp(), 3);
    // The second argument was 20 and is held as 11.
    EXPECT_EQ(s->urasenHan(), 11);
    // The 16 is not taken as a group number, yet the flag below records that the function was
    // called.
    EXPECT_EQ(s->group_no(), 0);
    EXPECT_TRUE(s->group_han());
    EXPECT_EQ(s->motoleiyaHan(), 1);
    EXPECT_TRUE(s->kakudogoto_han());
    EXPECT_DOUBLE_EQ(s->kakudogoto(), 15);
    // "$readkakudogoto_set" begins like "$readkakudo_set" but must not set that function's flag.
    EXPECT_FALSE(s->kakudo_han());
    // A "$" line of no function does nothing.
    EXPECT_EQ(RunScript({"$unknown:1", "$sen_nagasaX:0:0:3:4"})->hensu("%result_a"), QStringLiteral("5"));
}

TEST(ParametricScriptLanguage, BadArgumentsEndTheRunAtTheirLine)
{
    // The ways an argument can be bad: no number, too few arguments, a mode of 256 or 300 that
    // does not fit into a byte, a fraction where a whole number is needed, a negative mode, a
    // style number that is too high, and a quotient too large to be a count.
    for (const char* bad : {"$sen_nagasa:0:0:3:x", "$sen_nagasa:0:0:3", "$bunkatu_atai:10:3:256",
                            "$bunkatu_atai:10:3:2.5", "$atai_marume:1:1.5:0", "$urasen_set:300:1",
                            "$moji_nagasa:AB:61", "$moji_nagasa:AB:x", "$ten3_zusin:0:0:1:1:2:2:-1",
                            "$bunkatu_atai:1e300:1e-300:0"}) {
        // Built directly and not through RunScript, which reports a run that does not finish as a
        // failure.
        TParamezobj s(100, parametric_test::Styles());
        s.assign({"dot:1:0:1", QString::fromUtf8(bad), "dot:2:0:1"});
        const parametric::RunResult r = s.keisan(true);
        EXPECT_EQ(r.status, RunStatus::Failed) << bad;
        // The result names the offending line as it stands in the script, so that it can be shown
        // to the user.
        EXPECT_EQ(r.line, QString::fromUtf8(bad)) << bad;
    }
    // The value to be rounded is more lenient than the other arguments: the run finishes, which
    // RunScript checks, and the result is 0.
    EXPECT_EQ(Value({"$atai_marume:abc:1:0"}, "%result_a"), QStringLiteral("0"))
        << "a value that does not evaluate is 0";
}

} // namespace parametric_script_language_test
