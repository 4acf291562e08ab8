// The tidy object's list operations without a canvas: the whole-text
// replacement rules, the reading order from the top of the sheet, the
// batch edit's write-back and the calculation through a scripted sheet.

#include "commands/text/text_tidy_items.h"

#include <gtest/gtest.h>

#include <vector>

namespace text_tidy_lists_test {

namespace {

// One text on the sheet. Its height serves both ends of the base line, so each text lies level.
struct Text {
    double y;
    QString str;
};

// Fills the list through Add in the order given, so a test can tell list order from reading order
// afterwards.
TStrSeiriobj Items(const std::vector<Text>& texts)
{
    // Zeroed styles are enough because the tests here compare strings and heights, never end
    // points.
    std::array<Rmoziretu2, TextStyleCount> styles{};
    TStrSeiriobj obj(0, 0, 1, styles, 0);
    for (const Text& t : texts) {
        Rdata f{};
        // Add takes text figures only; with another type the list would stay empty.
        f.ztyp = DrMozi;
        f.mx1 = 10;
        f.my1 = t.y;
        f.mx2 = 20;
        f.my2 = t.y;
        obj.Add(f, t.str);
    }
    return obj;
}

// The strings in the list's present order, so a sort inside the tidy object shows up in the
// result.
QStringList Strings(const TStrSeiriobj& obj)
{
    QStringList out;
    for (const Rmoziko& item : obj.KekaData)
        out.append(item.str);
    return out;
}

// The heights in the same order as Strings. Together they show which item got a string, not just
// that the string is somewhere in the list.
std::vector<double> Ys(const TStrSeiriobj& obj)
{
    std::vector<double> out;
    for (const Rmoziko& item : obj.KekaData)
        out.push_back(item.my1);
    return out;
}

} // namespace

TEST(TidyReplacement, RuleLinesReplaceWholeStrings)
{
    struct Case {
        const char* what;
        QStringList rules;
        QStringList before, after;
    };
    // Each rule works on what the rules before it left: "A" becomes "B" by the first line and "C"
    // by the second, while "X" matches neither and stays.
    const Case cases[] = {
        {"rules chain: A to B then B to C",
         {"&H&A\"B", "&H&B\"C"},
         {"A", "B", "X"},
         {"C", "C", "X"}},
        {"the prefix in lower case, blanks before it",
         {"   &h&A\"B"},
         {"A"},
         {"B"}},
        {"a rule without a quote replaces by nothing", {"&H&A"}, {"A", "AB"}, {"", "AB"}},
        {"whole string, case-sensitive, the item's blanks kept",
         {"&H&abc\"x"},
         {"abc", "ABC", "abcd", "abc ", " abc"},
         {"x", "ABC", "abcd", "abc ", " abc"}},
        {"find and replacement trimmed, a second quote ends the replacement",
         {"&H&  A  \"  B C  \" tail"},
         {"A", "B C"},
         {"B C", "B C"}},
        {"lines without the prefix are comments",
         {"A\"B", "", "rem &H&A\"B", "&H A\"B"},
         {"A"},
         {"A"}},
        {"full-width text", {"&H&１０\"十"}, {"１０", "10"}, {"十", "10"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<Text> texts;
        for (const QString& s : k.before)
            texts.push_back({0, s});
        TStrSeiriobj obj = Items(texts);
        obj.StrIkatuHenkanKeisan(k.rules);
        // Compared in list order, as the replacement does not move items.
        EXPECT_EQ(Strings(obj), k.after);
    }
}

TEST(TidyReplacement, NothingWithoutItemsOrRules)
{
    TStrSeiriobj none = Items({});
    none.StrIkatuHenkanKeisan({"&H&\"X"});
    EXPECT_TRUE(none.KekaData.empty());
    TStrSeiriobj obj = Items({{0, "A"}});
    obj.StrIkatuHenkanKeisan({});
    EXPECT_EQ(Strings(obj), QStringList{"A"});
}

// The item whose height lies farthest from -9000 reads first. Heights 100, 50 and -20000 lie 9100,
// 9050 and 11000 away, which gives c, a, b.
TEST(TidySheetLines, ReadFromTheTopOfTheSheetDown)
{
    struct Case {
        const char* what;
        std::vector<Text> texts;
        QStringList lines;
    };
    const Case cases[] = {
        {"y below -9000 mm reads first", {{100, "a"}, {50, "b"}, {-20000, "c"}}, {"c", "a", "b"}},
        {"equal heights keep the collection order", {{10, "p"}, {30, "q"}, {10, "r"}},
         {"q", "p", "r"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TStrSeiriobj obj = Items(k.texts);
        // The old entry makes replacing differ from appending, and shows below that an empty item
        // list returns before touching the memo.
        QStringList memo{"old"};
        obj.StrIkatuyomu(memo);
        EXPECT_EQ(memo, k.lines) << "the list is replaced, not appended to";
    }
    TStrSeiriobj none = Items({});
    QStringList memo{"old"};
    none.StrIkatuyomu(memo);
    EXPECT_EQ(memo, QStringList{"old"}) << "no item leaves the list alone";
}

TEST(TidySheetLines, WriteBackPairsLineIWithItemI)
{
    const std::vector<Text> texts{{100, "a"}, {50, "b"}, {-20000, "c"}};
    struct Case {
        const char* what;
        QStringList lines;
        QStringList strings; // in reading order, or in list order when unchanged
        // Heights tie each string to its item: "C" must sit at -20000, where "c" was.
        std::vector<double> ys;
    };
    const Case cases[] = {
        {"each line onto its text", {"C", "A", "B"}, {"C", "A", "B"}, {-20000, 100, 50}},
        {"an emptied line empties its item", {"C", "", "B"}, {"C", "", "B"}, {-20000, 100, 50}},
        {"extra lines are ignored", {"C", "A", "B", "D"}, {"C", "A", "B"}, {-20000, 100, 50}},
        {"a short list changes nothing, not even the order",
         {"C", "A"},
         {"a", "b", "c"},
         {100, 50, -20000}},
        {"an empty list changes nothing", {}, {"a", "b", "c"}, {100, 50, -20000}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh object for each case, because a successful write-back leaves the list sorted.
        TStrSeiriobj obj = Items(texts);
        obj.StrIkatuhaku(k.lines);
        EXPECT_EQ(Strings(obj), k.strings);
        EXPECT_EQ(Ys(obj), k.ys);
    }
}

// The sheet is scripted and computes nothing; the test covers the order of the lines handed over,
// the arguments and what is done with the answer.
TEST(TidySheetLines, CalculationThroughTheSheet)
{
    const std::vector<Text> texts{{100, "a=2"}, {50, "a*3"}, {-20000, "title"}};
    struct Case {
        const char* what;
        bool runs;
        QStringList results;
        bool ng;
        QStringList strings; // after, in reading order
        // The expected return value: the sheet's NG flag, but only if its results were taken. A
        // refused run or too few lines gives false even with ng set.
        bool flagged;
    };
    const Case cases[] = {
        {"results land in reading order", true, {"TITLE", "2", "6"}, false,
         {"TITLE", "2", "6"}, false},
        {"the NG flag comes back with the results", true, {"TITLE", "2", "0"}, true,
         {"TITLE", "2", "0"}, true},
        {"extra result lines are ignored", true, {"T", "2", "6", "x"}, false, {"T", "2", "6"},
         false},
        {"a sheet that cannot run leaves the strings", false, {"T", "2", "6"}, true,
         {"title", "a=2", "a*3"}, false},
        {"too few result lines leave the strings", true, {"T", "2"}, true,
         {"title", "a=2", "a*3"}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TStrSeiriobj obj = Items(texts);
        QStringList handed;
        // Neither start value is ever passed, so a sheet that was not called would fail the checks
        // below.
        int gotDigits = -1, gotMode = -1;
        const CalculationSheet sheet = [&](const QStringList& lines, int ketasu, int marume,
                                           SheetResult& out) {
            handed = lines;
            gotDigits = ketasu;
            gotMode = marume;
            if (!k.runs)
                return false;
            out.lines = k.results;
            out.ng = k.ng;
            return true;
        };
        EXPECT_EQ(obj.Prog_Keisan(3, 1, sheet), k.flagged);
        // Checked for the refusing sheet too: the lines reach it in reading order before it can
        // decline.
        EXPECT_EQ(handed, (QStringList{"title", "a=2", "a*3"}));
        EXPECT_EQ(gotDigits, 3);
        EXPECT_EQ(gotMode, 1);
        // The items are in reading order even when the strings stay as they were, unlike the
        // write-back, where a short list also keeps the old order.
        EXPECT_EQ(Strings(obj), k.strings);
    }
}

TEST(TidySheetLines, NoSheetOrNoItemsRunsNothing)
{
    TStrSeiriobj obj = Items({{0, "1+1"}});
    EXPECT_FALSE(obj.Prog_Keisan(0, 0, CalculationSheet{}));
    EXPECT_EQ(Strings(obj), QStringList{"1+1"});

    // A run without NG also returns false, so only this flag proves that the sheet was not called
    // for an empty list.
    bool ran = false;
    TStrSeiriobj none = Items({});
    EXPECT_FALSE(none.Prog_Keisan(0, 0, [&](const QStringList&, int, int, SheetResult&) {
        ran = true;
        return true;
    }));
    EXPECT_FALSE(ran);
}

} // namespace text_tidy_lists_test
