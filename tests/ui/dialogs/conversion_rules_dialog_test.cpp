// The conversion rules table: reading and writing rule files, registering
// into the window's lists and the table coming back from them.

#include "ui/widget_app.h"

#include "platform/message_box.h"
#include "platform/text_file.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/conversion_rules_dialog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace conversion_rules_dialog_test {

namespace {

// The tests run TFhyoukei2 over two lists owned by the fixture, which are all that passes from one
// dialog to the next. Column 0 of the table holds the row number, column 1 the string before and
// column 2 the string after conversion. Registering puts the whole table into Myhenmozi, from
// which a new dialog fills its cells, and appends one rule line per used row to MyMemostr. Rule
// files hold the same `&H& before" after"` lines.
class Rules : public ::testing::Test {
protected:
    QStringList Myhenmozi, MyMemostr;
    QTemporaryDir dir;
    platform::MessageBoxRecorder boxes;

    void SetUp() override { ASSERT_TRUE(uitest::EnsureWidgetApp()); }

    QString WriteFile(const QString& name, const QStringList& lines)
    {
        const QString path = dir.filePath(name);
        platform::TextFile f(platform::TextEncoding::Cp932);
        for (const QString& l : lines)
            f.line(l);
        EXPECT_TRUE(f.save(path));
        return path;
    }
    static QStringList ReadFile(const QString& path)
    {
        QStringList lines;
        EXPECT_TRUE(platform::TextFile::ReadLines(path, lines));
        return lines;
    }
};

} // namespace

TEST_F(Rules, RuleFilesAreReadWithTheirCommentsSkipped)
{
    ui::TFhyoukei2 d(nullptr, Myhenmozi, MyMemostr);
    // A line counts when it starts with the mark, in either case and after leading blanks; others
    // are skipped without using up a row, so "no quote" lands in row 2. The first quote ends the
    // before string and the second ends the after string, so "trailing" is dropped. Without a
    // quote the whole rest is the before string.
    const QString path = WriteFile(
        "rules.txt", {"  &h& ABC\" XYZ\"  ", "a comment", "", "&H&no quote", "&H& K\"L\"trailing"});
    ASSERT_TRUE(d.OpenFile(path));
    EXPECT_EQ(d.HozonName, path);
    EXPECT_EQ(d.Cell(1, 1), "ABC");
    EXPECT_EQ(d.Cell(2, 1), "XYZ");
    EXPECT_EQ(d.Cell(1, 2), "no quote");
    EXPECT_EQ(d.Cell(2, 2), "");
    EXPECT_EQ(d.Cell(1, 3), "K");
    EXPECT_EQ(d.Cell(2, 3), "L");
    EXPECT_EQ(d.Cell(0, 3), " 3");
}

TEST_F(Rules, OpeningFewerRulesKeepsTheRowsBelowAndTooManyFillTheTable)
{
    ui::TFhyoukei2 d(nullptr, Myhenmozi, MyMemostr);
    for (int r = 1; r <= 5; ++r)
        d.SetCell(1, r, QStringLiteral("old%1").arg(r));
    ASSERT_TRUE(d.OpenFile(WriteFile("three.txt", {"&H& a\" 1\"", "&H& b\" 2\"", "&H& c\" 3\""})));
    EXPECT_EQ(d.Cell(1, 3), "c");
    EXPECT_EQ(d.Cell(1, 4), "old4");
    EXPECT_EQ(d.Cell(1, 5), "old5");

    QStringList many;
    // The table has 120 rows, so rules 121 to 130 are dropped while opening still succeeds.
    for (int i = 1; i <= 130; ++i)
        many.push_back(QStringLiteral("&H& r%1\" s%1\"").arg(i));
    ASSERT_TRUE(d.OpenFile(WriteFile("many.txt", many)));
    EXPECT_EQ(d.Cell(1, 120), "r120");
    EXPECT_EQ(d.RuleLines().size(), 120);
}

TEST_F(Rules, SavingWritesOneLineForEveryRowWithABeforeString)
{
    ui::TFhyoukei2 d(nullptr, Myhenmozi, MyMemostr);
    d.SetCell(1, 1, "A");
    d.SetCell(2, 3, "after without before");
    d.SetCell(1, 4, "B");
    d.SetCell(2, 4, "C");
    const QString path = dir.filePath("out.txt");
    int asked = 0;
    d.ChooseFile = [&](QWidget*, const ui::FileChooserRequest& req) {
        ++asked;
        EXPECT_TRUE(req.save);
        EXPECT_EQ(req.presetName, QStringLiteral("無題"));
        return ui::FileChooserAnswer{true, path};
    };
    d.SaveClick(); // no name yet: asks
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(d.HozonName, path);
    // An empty after string is still written with its blank and quote. Row 3 has no before string
    // and gets no line; since lines carry no row number, "B" from row 4 would come back in row 2.
    EXPECT_EQ(ReadFile(path), (QStringList{"&H& A\" \"", "&H& B\" C\""}));
    d.SetCell(2, 1, "Z");
    d.SaveClick(); // overwrites without asking
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ReadFile(path).first(), "&H& A\" Z\"");
}

TEST_F(Rules, ARegisteredTableComesBackWithItsNumbers)
{
    {
        // The inner block destroys the first dialog, so the second can get its cells from the
        // lists alone.
        ui::TFhyoukei2 d(nullptr, Myhenmozi, MyMemostr);
        d.SetCell(1, 1, "A,B");
        d.SetCell(2, 1, "C D");
        d.SetCell(1, 2, "say \"x\"");
        d.SetCell(2, 2, "");
        d.Register();
        d.Register();
    }
    // The table is replaced by each registration and stays at 120 rows, while the rule lines pile
    // up.
    ASSERT_EQ(Myhenmozi.size(), 120);
    EXPECT_EQ(MyMemostr, (QStringList{"&H& A,B\" C D\"", "&H& say \"x\"\" \"", "&H& A,B\" C D\"",
                                      "&H& say \"x\"\" \""}))
        << "registering twice appends twice";
    ui::TFhyoukei2 again(nullptr, Myhenmozi, MyMemostr);
    EXPECT_EQ(again.Cell(0, 1), " 1");
    EXPECT_EQ(again.Cell(1, 1), "A,B");
    EXPECT_EQ(again.Cell(2, 1), "C D");
    // The quotes inside this string make its rule line ambiguous to split, yet the cell returns
    // whole because the table is filled from Myhenmozi and not from the rule lines.
    EXPECT_EQ(again.Cell(1, 2), "say \"x\"");
    EXPECT_EQ(again.Cell(0, 120), "120");
    EXPECT_FALSE(again.ikou);
    again.RegisterAndGo();
    EXPECT_TRUE(again.ikou);

    // Fewer lines than rows: the rows beyond them show their numbers only.
    Myhenmozi = QStringList{Myhenmozi.first()};
    ui::TFhyoukei2 shorter(nullptr, Myhenmozi, MyMemostr);
    EXPECT_EQ(shorter.Cell(1, 1), "A,B");
    EXPECT_EQ(shorter.Cell(0, 2), " 2");
    EXPECT_EQ(shorter.Cell(1, 2), "");
}

TEST_F(Rules, ClearingTheTableKeepsTheNumbersAndClearingTheRulesTheTable)
{
    Myhenmozi = QStringList{"\" 1\",x,y"};
    MyMemostr = QStringList{"&H& x\" y\""};
    ui::TFhyoukei2 d(nullptr, Myhenmozi, MyMemostr);
    EXPECT_EQ(d.Cell(1, 1), "x");
    // The two clearings work on different lists: this one empties the rule lines and leaves cells
    // and table lines, the other empties the table lines and the cells but keeps column 0.
    d.ClearRules();
    EXPECT_TRUE(MyMemostr.isEmpty());
    EXPECT_EQ(d.Cell(1, 1), "x");
    d.ClearTable();
    EXPECT_TRUE(Myhenmozi.isEmpty());
    EXPECT_EQ(d.Cell(0, 1), " 1");
    EXPECT_EQ(d.Cell(1, 1), "");
}

} // namespace conversion_rules_dialog_test
