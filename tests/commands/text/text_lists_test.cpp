// Texts read out as lists on a canvas with a selection made by range: the
// line-text collection from the top down, the table column with its row and
// column pitches, and the drawing-wide whole-text replacement before
// printing.

#include "commands/text/text_lists.h"

#include "commands/select/select_fixture.h"

namespace text_lists_test {

namespace {

using namespace selecttest;

// Every list test works on texts of style 1 placed through text(), and a text's number is the
// order in which it was added. Expected lengths follow from the 2.5 mm half-width step set here,
// so "xy" runs 5 mm.
struct Lists : SelectFixture {
    void SetUp() override
    {
        SelectFixture::SetUp();
        // A half-width character runs 2.5 mm, a full-width one 5 mm.
        Rmoziretu2& st = box->FMyMoziRetu[1];
        st.Haba = 50;
        st.takasa = 50;
        st.Pitch = 0;
    }

    // A text at (x, y) whose end point is left for the extent rule.
    int text(const QString& s, double x, double y, uint8_t lay = 0)
    {
        Rdata t = storetest::Text(store(), s, 0, lay);
        t.mx1 = x;
        t.my1 = y;
        // The end is put 1 mm right of the base whatever the string, so a recomputed end can be
        // told from an untouched one: "xy" at x 10 ends at 11 as placed and at 15 once its extent
        // is worked out.
        t.mx2 = x + 1;
        t.my2 = y;
        return add(t);
    }
    void select(double x1, double y1, double x2, double y2)
    {
        box->Hani_Sentaku(x1, y1, x2, y2, 0, false);
    }
    // A figure holds only the index of its string, so the string is looked up through the figure
    // and not by its place in the list.
    QString str(int i) { return store().FStrList.value(fig(i).s); }
};

} // namespace

// The negative heights tell signed order from order by size: by size alone the result would be d,
// a, b, c. Keisan runs after the last Add, and the count and the sorted strings are read only
// after it.
TEST(TextSorter, OrdersBySignedHeightTopFirst)
{
    TStrSeiriY2obj sorter;
    for (auto [y, s] : {std::pair{3.0, "b"}, std::pair{-5.0, "d"}, std::pair{4.0, "a"},
                        std::pair{-1.0, "c"}})
        sorter.Add(0, y, 10, y, s);
    sorter.Keisan();
    EXPECT_EQ(sorter.Str_Kazu, 4);
    EXPECT_EQ(sorter.KekaStr, (QStringList{"a", "b", "c", "d"}));
}

TEST_F(Lists, CollectionReadsTopDownThenClearsTheSelection)
{
    const int a = text("a", 10, 60);
    text("top", 10, 80);
    const int b = text("b", 60, 60);
    text("low", 10, 40);
    const int shown = text("shown", 100, 70, 1);
    const int out = text("out", 150, 95);
    store().FRead_Check[0][1] = LayerDisplayOnly;
    select(5, 30, 140, 90);
    // Marking by hand makes sure the text carries the mark, so its absence from the list below can
    // only come from the state of its layer.
    fig(shown).flg = FlgMarked; // marked, but on a layer that is only shown
    ASSERT_EQ(marked(), (std::set<int>{0, 1, 2, 3, shown}));
    // "a" and "b" share the height 60, so the order expected of them rests on "a" having been
    // added first.
    ASSERT_LT(a, b);

    QStringList list{"kept"};
    Mozitoridasi(*box, list);
    EXPECT_EQ(list, (QStringList{"kept", "top", "a", "b", "low"}))
        << "appended; equal heights in drawing order";
    // This takes in the text on the display-only layer too: it is not collected, yet it loses its
    // mark with the others.
    EXPECT_TRUE(marked().empty()) << "the selection is cleared";
    EXPECT_FALSE(box->FHaniAka_Cyu);
    EXPECT_EQ(str(out), "out");
    EXPECT_EQ(store().Fdata.Count(), 6);

    // The list is handed over again with its five entries, so the call must neither add to it nor
    // empty it.
    store().All_clear();
    Mozitoridasi(*box, list);
    EXPECT_EQ(list.size(), 5) << "an empty drawing adds nothing";
}

TEST_F(Lists, TableColumnTakesNumbersAndZeroForTheRest)
{
    // Rows stand 10 mm apart from y 90 down to 30. Numbers go into the column as they are written,
    // with their commas or full-width digits, while "abc" becomes "0" so that its row keeps its
    // place.
    const char* texts[] = {"12", "abc", "1,200", "1,234,567", "0", "１，２３４", "-3.5"};
    double y = 90;
    for (const char* s : texts) {
        text(s, 10, y);
        y -= 10;
    }
    const int shown = text("99", 30, 50, 1);
    const int out = text("77", 150, 50);
    store().FRead_Check[0][1] = LayerDisplayOnly;
    select(5, 5, 100, 95);
    fig(shown).flg = FlgMarked;
    const int32_t journal = store().FDdata.Count();

    QStringList column{"head"};
    // 99 stands for "not measured": a pitch that still holds it after the call was left alone,
    // which a start value of 0 could not show.
    double xPitch = 99, yPitch = 99;
    HaniMozi_Torikomi(*box, column, xPitch, yPitch, 0);
    EXPECT_EQ(column, (QStringList{"head", "12", "0", "1,200", "1,234,567", "0", "１，２３４",
                                   "-3.5"}));
    EXPECT_DOUBLE_EQ(yPitch, 10);
    EXPECT_DOUBLE_EQ(xPitch, 99) << "the first column measures no column pitch";
    // The x of the first column is kept in SunPo between calls, because the column pitch can only
    // be worked out when the second column is read.
    EXPECT_DOUBLE_EQ(box->SunPo.Hyoukankaku, 10);
    // The texts, their marks and the journal stay as they are.
    EXPECT_EQ(str(1), "abc");
    // Seven texts of the column and the one marked by hand. Unlike Mozitoridasi, this call leaves
    // the selection standing.
    EXPECT_EQ(marked().size(), 8u);
    EXPECT_NE(fig(out).flg, FlgMarked);
    EXPECT_EQ(store().FDdata.Count(), journal);
}

TEST_F(Lists, TableRowPitchNeedsThreeRowsMoreThanTwoMillimetresApart)
{
    struct Case {
        const char* what;
        std::vector<double> ys;
        double yPitch;
    };
    // The last case is drawn at 70, 80, 75 but measured from the top, 80 - 75 = 5; going by
    // drawing order would compare 70 with 80. The two close-row cases, 1.5 and 2.5 mm, lie on
    // either side of the limit.
    const Case cases[] = {
        {"two texts measure nothing", {80, 70}, 99},
        {"rows 1.5 mm apart are not taken", {80, 78.5, 77}, 99},
        {"rows 2.5 mm apart are", {80, 77.5, 75}, 2.5},
        {"the top two rows, whatever the order drawn", {70, 80, 75}, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        store().All_clear();
        for (double y : k.ys)
            text("1", 10, y);
        select(5, 5, 100, 95);
        QStringList column;
        double xPitch = 99, yPitch = 99;
        HaniMozi_Torikomi(*box, column, xPitch, yPitch, 0);
        // Rows that measure no pitch are still taken into the column.
        EXPECT_EQ(column.size(), static_cast<qsizetype>(k.ys.size()));
        EXPECT_DOUBLE_EQ(yPitch, k.yPitch);
    }
}

TEST_F(Lists, TableColumnPitchFromTheFirstColumnsTopText)
{
    // In both columns the two texts differ in x, so that the choice of text matters: the second
    // column's top text is at 55, its leftmost at 50.
    text("1", 20, 90);
    text("2", 25, 80);
    text("3", 55, 90);
    text("4", 50, 80);
    text("5", 150, 20); // alone: measures nothing
    double xPitch = 99, yPitch = 99;
    QStringList column;

    select(15, 75, 30, 95);
    HaniMozi_Torikomi(*box, column, xPitch, yPitch, 0);
    EXPECT_DOUBLE_EQ(box->SunPo.Hyoukankaku, 20);
    EXPECT_DOUBLE_EQ(xPitch, 99);
    // Reading a column keeps its marks, so the selection is dropped before the next range is
    // chosen; otherwise texts of the earlier column could be read again.
    box->ALLCancel();

    // Another selection in between changes nothing of the first column's x.
    select(140, 10, 180, 30);
    // A lone text measures nothing either as first or as second column, so the kept x stays 20 and
    // is not replaced by 150.
    HaniMozi_Torikomi(*box, column, xPitch, yPitch, 0);
    HaniMozi_Torikomi(*box, column, xPitch, yPitch, 1);
    EXPECT_DOUBLE_EQ(box->SunPo.Hyoukankaku, 20);
    EXPECT_DOUBLE_EQ(xPitch, 99);
    box->ALLCancel();

    select(45, 75, 70, 95);
    HaniMozi_Torikomi(*box, column, xPitch, yPitch, 2);
    EXPECT_DOUBLE_EQ(xPitch, 99) << "a third column measures nothing";
    EXPECT_DOUBLE_EQ(box->SunPo.Hyoukankaku, 20);
    HaniMozi_Torikomi(*box, column, xPitch, yPitch, 1);
    // Top text to top text: 55 - 20 = 35. The leftmost text of the second column would give 30.
    EXPECT_DOUBLE_EQ(xPitch, 35);
    EXPECT_DOUBLE_EQ(yPitch, 99);
    // Each of the five calls appends its texts, whether it measured a pitch or not, hence the
    // repeated entries.
    EXPECT_EQ(column, (QStringList{"1", "2", "5", "5", "3", "4", "3", "4"}));
}

TEST_F(Lists, FileReplacementRules)
{
    struct Case {
        const char* what;
        QStringList rules;
        QStringList before, after;
        bool replaced;
    };
    // A rule is split at its first quote and both sides are trimmed. The match is on the whole
    // entry and minds case, so "abcd" and "ABC" stay. In the chain, "A" becomes "B" by the first
    // rule and "C" by the second.
    const Case cases[] = {
        {"trimmed for the match, the whole entry replaced",
         {" abc \" xyz "},
         {"abc ", " abc", "abcd", "ABC"},
         {"xyz", "xyz", "abcd", "ABC"},
         true},
        {"rules chain", {"A\"B", "B\"C"}, {"A", "B"}, {"C", "C"}, true},
        {"further quotes belong to the replacement", {"A\"\"B\""}, {"A"}, {"\"B\""}, true},
        {"an empty replacement changes nothing", {"A\"", "A\"  "}, {"A"}, {"A"}, false},
        {"no quote, a lone quote, an empty line", {"A B", "\"", ""}, {"A", "A B"}, {"A", "A B"},
         false},
        {"no rule matches", {"Q\"R"}, {"A"}, {"A"}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        store().All_clear();
        for (const QString& s : k.before)
            text(s, 10, 50);
        EXPECT_EQ(file_Moziihenkan(*box, k.rules), k.replaced);
        QStringList after;
        for (int i = 0; i < store().Fdata.Count(); ++i)
            after.append(str(i));
        EXPECT_EQ(after, k.after);
    }
}

TEST_F(Lists, FileReplacementRecomputesEndsAndJournalsNothing)
{
    const int matched = text("ab ", 10, 50);
    const int other = text("xy", 10, 30);
    const int shown = text("ab", 10, 70, 1);
    const int hidden = text("ab", 10, 80, 2);
    store().FRead_Check[0][1] = LayerDisplayOnly;
    store().FRead_Check[0][2] = LayerHidden;
    const int32_t journal = store().FDdata.Count();
    const QStringList journalStrings = store().FDStrList;
    // Placing the texts may have left traces, so the picture and the invalidated region are
    // emptied first; what shows up later comes from the replacement.
    box->backBuffer.fill(canvastest::kBlack);
    host.invalidated = QRegion();

    EXPECT_FALSE(file_Moziihenkan(*box, {"none\"x"}));
    EXPECT_DOUBLE_EQ(fig(other).mx2, 11) << "no match recomputes nothing";

    EXPECT_TRUE(file_Moziihenkan(*box, {"ab\"abcdefgh"}));
    for (int i : {matched, shown, hidden}) {
        EXPECT_EQ(str(i), "abcdefgh") << "every layer state, selected or not";
        // Eight half-width characters of 2.5 mm from x 10: 10 + 20 = 30.
        EXPECT_DOUBLE_EQ(fig(i).mx2, 30);
    }
    EXPECT_DOUBLE_EQ(fig(other).mx2, 15) << "every text's end point is recomputed";
    EXPECT_DOUBLE_EQ(fig(other).my2, 30);
    EXPECT_EQ(store().FDdata.Count(), journal);
    EXPECT_EQ(store().FDStrList, journalStrings);
    EXPECT_FALSE(store().OperationPending());
    EXPECT_EQ(canvastest::LitPixels(*box), 0) << "nothing is drawn";
    EXPECT_TRUE(host.invalidated.isEmpty());

    store().All_clear();
    // The strings are emptied as well as the figures, so the call meets neither.
    store().FStrList.clear();
    EXPECT_FALSE(file_Moziihenkan(*box, {"a\"b"}));
}

} // namespace text_lists_test
