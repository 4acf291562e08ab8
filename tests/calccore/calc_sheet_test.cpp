// The calculation sheet: runs of whole sheets, line by line as a user
// writes them, with their sums, variables, rounding, checks and stops.

#include "calccore/calc_sheet.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace calc_sheet_test {

using calccore::Tprogcalc;

namespace {

QStringList Lines(std::initializer_list<const char16_t*> lines)
{
    QStringList out;
    for (const char16_t* l : lines)
        out.append(QString::fromUtf16(l));
    return out;
}

struct SheetRun {
    bool ran = false;
    QStringList lines;
    bool ng = false;
    QString stop;
    QStringList notices;
};

// Each run gets a new sheet, since a sheet that already holds lines runs those again and ignores
// the list handed in. The results are copied out before the sheet goes. By default values are
// rounded up to two decimals.
SheetRun RunSheet(const QStringList& lines, int ketasu = 2, int marume = 0)
{
    SheetRun r;
    Tprogcalc sheet([&r](const QString& m) { r.notices.append(m); });
    r.ran = sheet.calc(lines, ketasu, marume);
    r.lines = sheet.kekalist();
    r.ng = sheet.NG_Han();
    r.stop = sheet.StopMessage();
    return r;
}

// One run and what it must leave behind. The two lists only refer to arrays that live as long as
// the table they are written in, so a case must not be kept beyond it. A ketasu of −1 stands for
// any count without decimals of its own, and a marume of 1 truncates where 0 rounds up.
struct SheetCase {
    const char* what;
    std::initializer_list<const char16_t*> before;
    std::initializer_list<const char16_t*> after;
    bool ng;
    int ketasu = 2;
    int marume = 0;
};

} // namespace

TEST(CalcSheet, ExampleRunWritesValuesVerdictsAndSumsAndRunsAgainTheSame)
{
    const QStringList before = Lines({u"[L]: 6", u"M: [L]*[L]/8 = 0", u"σ: 4.5/2 = 0 < 3", u"Σ=",
                                      u"[k]: 3 > 2", u"10;20;Σ=", u"ΣΣ=", u"'Σ= note"});
    // The first sum is 6 + 4.5 + 2.25 = 12.75: values of variables, of marks and of checked marks
    // all count. The second is 10 + 20 = 30, without the 3 of [k] and without the sum before it.
    // The grand sum adds the two, 42.75. The last line begins with an apostrophe, so its Σ= is
    // left alone.
    const QStringList after =
        Lines({u"[L]: 6", u"M: [L]*[L]/8 =4.5", u"σ: 4.5/2 =2.25< 3 OK", u"Σ=12.75",
               u"[k]: 3 > 2 OK", u"10;20;Σ=30", u"ΣΣ=42.75", u"'Σ= note"});
    Tprogcalc sheet;
    ASSERT_TRUE(sheet.calc(before, 2, 0));
    EXPECT_EQ(sheet.kekalist(), after);
    EXPECT_FALSE(sheet.NG_Han());
    EXPECT_EQ(sheet.Variable(QStringLiteral("[L]")), QStringLiteral("6"));
    // Blanks around the name are ignored, and the value kept is the checked one, not the limit or
    // the verdict.
    EXPECT_EQ(sheet.Variable(QStringLiteral(" [k] ")), QStringLiteral("3"));
    // The lines held are run again, whatever is handed in.
    ASSERT_TRUE(sheet.calc(Lines({u"ignored"}), 2, 0));
    EXPECT_EQ(sheet.kekalist(), after);
    // Its own results as input give the same lines.
    EXPECT_EQ(RunSheet(after).lines, after);
}

TEST(CalcSheet, RunsTheSheetsOfATable)
{
    // Some rows worked out: 5 + 1234567.12345… is 1234572.12345…, rounded up to 1234572.13. With
    // no decimals [a]: 2.1 is stored as 3, though its own line keeps the 2.1, so b gives 3. In 6/2
    // ＝ 1 = 2 the limit's formula ends at the first mark, and its value 3 replaces everything
    // behind it. A check written before the mark gets the limit's value there, 1 in 2 > 1 = 5.
    // kajyu{1,6,5,2} itself gives 1 and leaves M = 5·2·36/8 = 45 and Q = 30 in [MX] and [QX].
    const SheetCase cases[] = {
        {"a blank line ends the running sum", {u"5", u"  ", u"Σ="}, {u"5", u"  ", u"Σ=0"}, false},
        {"plain text ends it", {u"5", u"abc", u"Σ="}, {u"5", u"abc", u"Σ=0"}, false},
        {"a comment does not", {u"5", u" 'x", u"Σ="}, {u"5", u" 'x", u"Σ=5"}, false},
        {"0 ends it", {u"5", u"0", u"Σ="}, {u"5", u"0", u"Σ=0"}, false},
        {"a formula without a mark is no number", {u"5", u"2+3", u"Σ="}, {u"5", u"2+3", u"Σ=0"},
         false},
        {"17 digits end it", {u"5", u"12345678901234567", u"Σ="},
         {u"5", u"12345678901234567", u"Σ=0"}, false},
        {"a point before the 17th adds", {u"5", u"1234567.1234567890123", u"Σ="},
         {u"5", u"1234567.1234567890123", u"Σ=1234572.13"}, false},
        {"an empty segment", {u"10;;20;Σ="}, {u"10;;20;Σ=20"}, false},
        {"a sum in the first line", {u"Σ="}, {u"Σ=0"}, false},
        {"Σ without a mark is a segment of text", {u"5", u"Σ", u"Σ="}, {u"5", u"Σ", u"Σ=0"}, false},
        {"\"=\" inside braces is no mark", {u"5", u"x: min{a=1,2}", u"Σ="},
         {u"5", u"x: min{a=1,2}", u"Σ=5"}, false},
        {"\">\" inside braces is no check", {u"x: if{1>2,3,4} ="}, {u"x: if{1>2,3,4} =4"}, false},
        {"a value rounded to 0 is NG", {u"a: 0.004 ="}, {u"a: 0.004 =0"}, true, 2, 1},
        {"a variable is stored rounded", {u"[a]: 2.1", u"b: [a] ="}, {u"[a]: 2.1", u"b: [a] =3"},
         false, 0, 0},
        {"a variable is not known before its line", {u"b: [a] =", u"[a]: 2"},
         {u"b: [a] =0", u"[a]: 2"}, true},
        {"full-width forms", {u"a：2*3＝；b：1＜2"}, {u"a：2*3＝6;b:1＜2 OK"}, false},
        {"full-width check", {u"σ: 4 = 0 ＞ 3"}, {u"σ: 4 =4＞ 3 OK"}, false},
        {"a verdict is judged again", {u"σ: 10 = 0 < 15.6 NG"}, {u"σ: 10 =10< 15.6 OK"}, false},
        {"a failed check", {u"σ: 5 = 0 < 3"}, {u"σ: 5 =5< 3 NG"}, true},
        {"the check is strict", {u"σ: 3 = 0 < 3"}, {u"σ: 3 =3< 3 NG"}, true},
        {"a limit given as a formula", {u"σ: 1 = 0 < 2.4/1.5 = 0"}, {u"σ: 1 =1< 2.4/1.5 =1.6 OK"},
         false},
        {"the first of \"=\" and \"＝\" marks the limit", {u"σ: 2 = 0 < 6/2 ＝ 1 = 2"},
         {u"σ: 2 =2< 6/2 ＝3 OK"}, false},
        {"a check before the mark", {u"x: 2 > 1 = 5"}, {u"x: 2 > 1 =1 OK"}, false},
        {"an unlabelled check", {u"7 > 2"}, {u"7 > 2 OK"}, false},
        {"an unlabelled mark", {u"3*4 = 0"}, {u"3*4 =12"}, false},
        {"a sum into a variable", {u"4", u"[W]Σ=", u"y: [W]*2 ="}, {u"4", u"[W]Σ=4", u"y: [W]*2 =8"},
         false},
        {"a grand sum keeps the sums", {u"3", u"Σ=", u"ΣΣ=", u"ΣΣ="}, {u"3", u"Σ=3", u"ΣΣ=3", u"ΣΣ=3"},
         false},
        {"the value replaces the text behind the mark", {u"a: 12 = old"}, {u"a: 12 =12"}, false},
        {"rounding up", {u"a: 4.123 =", u"b: -4.123 =", u"c: 4.5 ="},
         {u"a: 4.123 =4.13", u"b: -4.123 =-4.13", u"c: 4.5 =4.5"}, false},
        {"truncating", {u"a: 4.129 =", u"b: 2.999999 ="}, {u"a: 4.129 =4.12", u"b: 2.999999 =3"},
         false, 2, 1},
        {"seven decimals for any other count", {u"a: 1/3 ="}, {u"a: 1/3 =0.3333334"}, false, -1},
        {"a huge value is written whole", {u"x: 10^20 ="}, {u"x: 10^20 =1E20"}, false, 0},
        {"the member's name is no zero result", {u"s_member{h,200,100}", u"[部材] ="},
         {u"s_member{h,200,100}", u"[部材] =H -200 x 100 x 5.5 x  8 "}, false},
        {"an NG stays after the member's name", {u"σ: 5 = 0 < 3", u"s_member{h,200,100}", u"[部材] ="},
         {u"σ: 5 =5< 3 NG", u"s_member{h,200,100}", u"[部材] =H -200 x 100 x 5.5 x  8 "}, true},
        {"a load case into the section's moment", {u"x: kajyu{1,6,5,2} =", u"M: [MX] =", u"Q: [QX] ="},
         {u"x: kajyu{1,6,5,2} =1", u"M: [MX] =45", u"Q: [QX] =30"}, false},
        {"a function that is not offered gives nothing", {u"w: wbolt_set{1,2,3} ="},
         {u"w: wbolt_set{1,2,3} ="}, true},
    };
    for (const SheetCase& c : cases) {
        QStringList before;
        for (const char16_t* l : c.before)
            before.append(QString::fromUtf16(l));
        QStringList after;
        for (const char16_t* l : c.after)
            after.append(QString::fromUtf16(l));
        const SheetRun r = RunSheet(before, c.ketasu, c.marume);
        // Every row has to run to its end, also those judged NG: a failed check or a zero result
        // sets the flag but does not stop the sheet.
        EXPECT_TRUE(r.ran) << c.what << ": " << r.stop.toStdString();
        EXPECT_EQ(r.lines, after) << c.what;
        EXPECT_EQ(r.ng, c.ng) << c.what;
    }
}

TEST(CalcSheet, VariablesOfOneRunAreGoneAtTheNext)
{
    Tprogcalc sheet;
    ASSERT_TRUE(sheet.calc(Lines({u"[z]: 5", u"x: kajyu{1,6,5,2} ="}), 2, 0));
    EXPECT_EQ(sheet.Variable(QStringLiteral("[z]")), QStringLiteral("5"));
    // The load case of the line above leaves its deflection term here: 5·(5·2)·6⁴/384 = 168.75,
    // times 10⁶.
    EXPECT_EQ(sheet.Variable(QStringLiteral("[δEI]")), QStringLiteral("168750000"));
    // Without this the next calc would run the old lines again and define [z] once more.
    sheet.clear();
    ASSERT_TRUE(sheet.calc(Lines({u"b: [z] ="}), 2, 0));
    EXPECT_EQ(sheet.kekalist(), Lines({u"b: [z] =0"}));
    // The unknown [z] counts as 0, and a result of 0 is NG.
    EXPECT_TRUE(sheet.NG_Han());
    EXPECT_EQ(sheet.Variable(QStringLiteral("[z]")), QString());
    EXPECT_EQ(sheet.Variable(QStringLiteral("[δEI]")), QStringLiteral("0.0"));
    // The variables a run has without any of the user's own; a [z] left over would make it 20.
    EXPECT_EQ(sheet.Variables().size(), 19u);
}

TEST(CalcSheet, LinesAddedAreRunInPlaceOfTheListHandedIn)
{
    Tprogcalc sheet;
    sheet.add(QStringLiteral("a: 1+1 ="));
    ASSERT_TRUE(sheet.calc(Lines({u"b: 3 ="}), 0, 0));
    EXPECT_EQ(sheet.kekalist(), Lines({u"a: 1+1 =2"}));
}

TEST(CalcSheet, DivisionByZeroTellsTheUserAndWritesItsSubstitute)
{
    // The substitute takes the sign of the numerator, and the run goes on to the second line, so
    // there is one notice for each division.
    const SheetRun r = RunSheet(Lines({u"x: 1/0 =", u"y: -1/0 ="}));
    ASSERT_TRUE(r.ran);
    EXPECT_EQ(r.lines, Lines({u"x: 1/0 =999999", u"y: -1/0 =-999999"}));
    ASSERT_EQ(r.notices.size(), 2);
    EXPECT_TRUE(r.notices[0].contains(QStringLiteral("分母が０")));
}

// A formula the run cannot go on with stops it: the lines before stay
// rewritten, the line itself and the lines after stay as they were.
TEST(CalcSheet, AStoppedRunKeepsTheLinesBeforeAndNamesTheSegment)
{
    struct StopCase {
        const char16_t* line;
        const char16_t* segment;
    };
    // A line is split at its semicolons and the message names only the segment that failed. The
    // line is still kept whole: in the first row b: 1 = gets no value, although it stands before
    // the failing segment. The last three rows fail because a check needs numbers on both sides;
    // without a check, wbolt_set and [部材] let a run go on.
    const StopCase cases[] = {
        {u"b: 1 =;m: min{1,2,3,4,5,6,7,8,9,10,11,12} =", u"m: min{1,2,3,4,5,6,7,8,9,10,11,12} ="},
        {u"c: if{1>0 and 2>0 and 3>0 and 4>0,5,6} =", u"c: if{1>0 and 2>0 and 3>0 and 4>0,5,6} ="},
        {u"c: if{1>2>3>4,5,6} =", u"c: if{1>2>3>4,5,6} ="},
        {u"c: case{11,1,2,3,4,5,6,7,8,9,10} =", u"c: case{11,1,2,3,4,5,6,7,8,9,10} ="},
        {u"c: case{-1,5} =", u"c: case{-1,5} ="},
        {u"s: s_member{h,200} =", u"s: s_member{h,200} ="},
        {u"x: base_xn{10,0,40,50,5,10} =", u"x: base_xn{10,0,40,50,5,10} ="},
        {u"x: base_xn{10,20,0,50,5,10} =", u"x: base_xn{10,20,0,50,5,10} ="},
        {u"w: wbolt_set{1} = 0 < 3", u"w: wbolt_set{1} = 0 < 3"},
        {u"[部材] = 0 < 3", u"[部材] = 0 < 3"},
        {u"s_member{h,200,100};x: 2 = 0 < [部材]", u"x: 2 = 0 < [部材]"},
    };
    for (const StopCase& c : cases) {
        const QString line = QString::fromUtf16(c.line);
        // The line before shows that finished results are kept, and the line after, still without
        // its 3, that nothing runs beyond the stop.
        const SheetRun r = RunSheet(QStringList{QStringLiteral("a: 2 ="), line, QStringLiteral("d: 3 =")});
        EXPECT_FALSE(r.ran) << line.toStdString();
        EXPECT_EQ(r.lines, (QStringList{QStringLiteral("a: 2 =2"), line, QStringLiteral("d: 3 =")}))
            << line.toStdString();
        EXPECT_EQ(r.stop, QStringLiteral("計算できない式があります： ") + QString::fromUtf16(c.segment))
            << line.toStdString();
    }
}

TEST(CalcSheet, RoundsToItsDecimalsUpOrDown)
{
    struct RoundCase {
        int d, mode;
        double x, y;
    };
    // Only mode 1 truncates; 0 and 7 both round away from zero. A tiny remainder is taken as noise
    // in either direction: 2.000001 rounds up to 2, not 3, and 2.999999 truncates to 3, not 2.99.
    // Values as large as 1e20 come back unchanged.
    const RoundCase cases[] = {
        {2, 0, 4.5, 4.5},       {2, 0, 4.123, 4.13},  {2, 0, -4.123, -4.13},
        {2, 1, 2.999999, 3},    {2, 1, 4.129, 4.12},  {2, 1, -4.129, -4.12},
        {0, 0, 2.1, 3},         {0, 0, 2.000001, 2},  {3, 7, 0.0001, 0.001},
        {0, 0, 1e20, 1e20},     {2, 0, -1e300, -1e300}, {2, 1, -0.001, 0},
    };
    for (const RoundCase& c : cases)
        EXPECT_DOUBLE_EQ(Tprogcalc::RoundValue(c.d, c.mode, c.x), c.y)
            << c.d << " " << c.mode << " " << c.x;
    Tprogcalc sheet;
    sheet.setKetasu(2);
    sheet.setMarume(1);
    // The comparison of doubles above takes −0 and 0 as equal, so only the text shows that no
    // minus sign is left on a value truncated to zero.
    EXPECT_EQ(sheet.FormatValue(-0.001), QStringLiteral("0"));
    sheet.setKetasu(0);
    EXPECT_EQ(sheet.FormatValue(1e20), QStringLiteral("1E20"));
}

} // namespace calc_sheet_test
