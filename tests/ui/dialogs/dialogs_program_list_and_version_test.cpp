// The external program list (its file, its entries and the choice it hands
// back) and the version box.

#include "ui/mainwindow_fixtures.h"

#include "ui/dialogs/about_box.h"
#include "ui/dialogs/external_program_list_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace dialogs_program_list_and_version_test {

namespace {

using mainwindow_test::ReadFile;
using mainwindow_test::WriteFile;

// A double-click as the platform delivers it: press, release, press,
// double-click, release.
void DoubleClick(QWidget* w, QPoint at)
{
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    // Built by hand with the local and the global position, and delivered before sendEvent
    // returns, so the release below comes after the double click has been handled.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), QPointF(w->mapToGlobal(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dbl);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

// The function in ChooseFile holds a pointer to the fixture and reads chosen only when it is
// called. A test can therefore set the answer after the dialog is made; an empty string stands for
// a cancelled chooser.
struct ProgramList : mainwindow_test::ProgramFolderTest {
    QString listPath() const { return ui::TFprog1::ListFileName(); }
    std::unique_ptr<ui::TFprog1> dialog(bool writable = true)
    {
        auto d = std::make_unique<ui::TFprog1>(nullptr, writable);
        d->ChooseFile = [this](QWidget*, const ui::FileChooserRequest& r) {
            filters = r.filters;
            return ui::FileChooserAnswer{!chosen.isEmpty(), chosen};
        };
        return d;
    }
    static QStringList Entries(const ui::TFprog1& d)
    {
        QStringList out;
        for (int i = 0; i < d.ListBox1->count(); ++i)
            out.push_back(d.ListBox1->item(i)->text());
        return out;
    }
    static void Select(ui::TFprog1& d, int row)
    {
        // Moving the current row from code is not a click, so the handler that fills the boxes and
        // enables the buttons is called as well.
        d.ListBox1->setCurrentRow(row);
        d.ListBox1Click();
    }
    QString chosen;
    QStringList filters;
};

TEST_F(ProgramList, MissingFileGivesAnEmptyListAndOnlyCloseAndBrowse)
{
    auto d = dialog();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("プログラム選択"));
    EXPECT_EQ(d->ListBox1->count(), 0);
    EXPECT_EQ(d->Edit3->text(), QStringLiteral("無題"));
    EXPECT_TRUE(d->Button4->isEnabled());
    EXPECT_TRUE(d->SpeedButton1->isEnabled());
    // These four need a path or a selected entry, and an empty list offers neither.
    for (QPushButton* b : {d->Button1, d->Button2, d->Button3, d->Button5})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    // Closing: no program, no run.
    d->Button4->click();
    EXPECT_EQ(d->f_name, QString());
    EXPECT_EQ(d->ProHan, 0);
    EXPECT_EQ(d->result(), QDialog::Rejected);
}

TEST_F(ProgramList, AddChangeAndDeleteAreWrittenAtOnce)
{
    // Total limits what is read: No-0 to No-2 count and No-3 is ignored. No-2 is empty and gives
    // no entry, so two remain.
    WriteFile(listPath(), "[EXEList]\nTotal=3\nNo-0=b tool|/opt/b\nNo-1=d tool|/opt/d\n"
                          "No-2=\nNo-3=never|/opt/x\n");
    auto d = dialog();
    EXPECT_EQ(Entries(*d), (QStringList{"b tool|/opt/b", "d tool|/opt/d"}));

    chosen = QStringLiteral("/opt/my tools/calc");
    d->SpeedButton1Click();
    EXPECT_EQ(filters, QStringList{QStringLiteral("実行ﾌﾟﾛｸﾞﾗﾑ[exe] (*)")});
    EXPECT_EQ(d->Edit1->text(), chosen);
    EXPECT_TRUE(d->Button1->isEnabled());
    // "|" separates the fields of an entry, so one typed into the comment has to be replaced by
    // the full-width "｜"; left as it is, the path would be read from the wrong place.
    d->Edit3->setText(QStringLiteral("c|calc"));
    d->Button1->click();
    // The new entry is put in by name between b and d, not at the end, and its number in the file
    // follows the list.
    EXPECT_EQ(Entries(*d), (QStringList{"b tool|/opt/b", "c｜calc|/opt/my tools/calc",
                                        "d tool|/opt/d"}));
    {
        const platform::IniFile ini(listPath());
        EXPECT_EQ(ini.readString("EXEList", "Total"), "3");
        EXPECT_EQ(ini.readString("EXEList", "No-1"), QStringLiteral("c｜calc|/opt/my tools/calc"));
    }

    // Change: the third field "1"; selecting it again fills both boxes.
    Select(*d, 0);
    EXPECT_EQ(d->Edit3->text(), "b tool");
    EXPECT_EQ(d->Edit1->text(), "/opt/b");
    EXPECT_TRUE(d->Button2->isEnabled());
    EXPECT_TRUE(d->Button3->isEnabled());
    EXPECT_TRUE(d->Button5->isEnabled());
    // The new name moves the entry from row 0 to row 2, so the test looks for it at the end and
    // selects it there. The added third field "1" must not show up in either box.
    d->Edit3->setText("e tool");
    d->Button2->click();
    EXPECT_EQ(Entries(*d).last(), "e tool|/opt/b|1");
    Select(*d, 2);
    EXPECT_EQ(d->Edit3->text(), "e tool");
    EXPECT_EQ(d->Edit1->text(), "/opt/b");
    EXPECT_EQ(platform::IniFile(listPath()).readString("EXEList", "No-2"), "e tool|/opt/b|1");

    // Delete: the entry is gone from the file too.
    Select(*d, 0);
    // Row 0 is now the "c｜calc" entry, as the former first one has moved to the end.
    d->Button5->click();
    EXPECT_EQ(Entries(*d), (QStringList{"d tool|/opt/d", "e tool|/opt/b|1"}));
    // With nothing selected, change and delete do nothing.
    d->Button5->click();
    d->Button2->click();
    EXPECT_EQ(Entries(*d).size(), 2);
    // The dialog is destroyed and a new one reads the file, which shows that the entries don't
    // just live in the list box.
    d.reset();
    EXPECT_EQ(Entries(*dialog()), (QStringList{"d tool|/opt/d", "e tool|/opt/b|1"}));
    EXPECT_EQ(platform::IniFile(listPath()).readString("EXEList", "Total"), "2");

    // Not writable: the list changes, the file does not.
    const QByteArray file = ReadFile(listPath());
    auto ro = dialog(false);
    d = std::move(ro);
    chosen = "/opt/z";
    d->SpeedButton1Click();
    d->Button1Click();
    EXPECT_EQ(Entries(*d).size(), 3);
    EXPECT_EQ(ReadFile(listPath()), file);
}

TEST_F(ProgramList, DoubleClickRunsOnlyAnEntryWithAPathAndOnlyOnce)
{
    WriteFile(listPath(), "[EXEList]\nTotal=2\nNo-0=a note\nNo-1=b|/opt/tools/b\n");
    auto d = dialog();
    d->show();
    d->resize(400, 300);
    // The item rectangles below are only right once the list is laid out. They are in viewport
    // coordinates, hence the clicks go to the viewport.
    QCoreApplication::processEvents();
    QWidget* view = d->ListBox1->viewport();
    const QPoint first = d->ListBox1->visualItemRect(d->ListBox1->item(0)).center();
    const QPoint second = d->ListBox1->visualItemRect(d->ListBox1->item(1)).center();

    // An entry without a path: its comment only, and nothing runs.
    DoubleClick(view, first);
    EXPECT_EQ(d->Edit3->text(), "a note");
    EXPECT_EQ(d->Edit1->text(), QString());
    EXPECT_TRUE(d->isVisible());
    // The remembered double click has to be dropped when nothing could be run; otherwise the
    // single click that follows would run the second entry on its release.
    EXPECT_FALSE(d->Dbl_osaeta);
    // A later single click on an entry with a path does not run it either.
    QTest::mouseClick(view, Qt::LeftButton, {}, second);
    EXPECT_EQ(d->Edit1->text(), "/opt/tools/b");
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->ProHan, 0);
    // Its double-click does.
    DoubleClick(view, second);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->f_name, "/opt/tools/b");
    EXPECT_EQ(d->ProHan, 1);
}

TEST_F(ProgramList, RunButtonNeedsAPath)
{
    WriteFile(listPath(), "[EXEList]\nTotal=1\nNo-0=note only\n");
    auto d = dialog();
    Select(*d, 0);
    // The entry is selected and has a comment but no path, so the button must not hand back a run.
    d->Button3->click();
    EXPECT_EQ(d->ProHan, 0);
    EXPECT_EQ(d->result(), 0);
}

TEST(VersionBox, EraYearBuildLineAndMemoryCheck)
{
    // There is no fixture here, so the application a widget needs is made sure of first; going on
    // without it would be pointless, hence ASSERT.
    ASSERT_TRUE(uitest::EnsureWidgetApp());
    // The year is counted from 2018: 2019 gives 1, filled with a blank to two places, and 2028
    // gives 10, which needs none.
    EXPECT_EQ(ui::TAboutBox::EraYearLine(2019), QStringLiteral("今年は令和 1年です"));
    EXPECT_EQ(ui::TAboutBox::EraYearLine(2028), QStringLiteral("今年は令和10年です"));
    EXPECT_EQ(ui::TAboutBox::BuildLine(),
              QStringLiteral("unicode  %1 bit版").arg(sizeof(void*) * 8));
    // The check before follows the pointer size of the build; this one fixes it at 64 and so holds
    // for 64-bit builds only.
    EXPECT_EQ(ui::TAboutBox::BuildLine(), QStringLiteral("unicode  64 bit版"));

    int checks = 0;
    // The date is passed in, so the era line doesn't depend on the day the test is run. The
    // function passed stands in for the memory check and just counts its calls.
    ui::TAboutBox d(nullptr, [&] { ++checks; }, QDate(2019, 5, 1));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(d.Label2->text(), QStringLiteral("今年は令和 1年です"));
    EXPECT_EQ(d.Label1->text(), ui::TAboutBox::BuildLine());
    d.show();
    // Two presses and a double click arrive, but the check may run only once, and the box must
    // stay open after it.
    DoubleClick(d.Panel2, d.Panel2->rect().center());
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(d.isVisible());
    d.OKButton->click();
    EXPECT_FALSE(d.isVisible());
}

} // namespace

} // namespace dialogs_program_list_and_version_test
