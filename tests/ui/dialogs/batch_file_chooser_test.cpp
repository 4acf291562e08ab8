// The batch file chooser: the comment each batch file is listed with, the
// size column, the remembered sort order, and what it hands back.

#include "ui/widget_app.h"

#include "ui/dialogs/batch_file_chooser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

namespace batch_file_chooser_test {

namespace {

// Written without the Text flag, so the \r\n and \n line ends reach the file exactly as given. The
// file is closed when `f` goes out of scope, before the chooser reads it.
void Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class BatchFileChooser : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Widgets need a running application object, so this comes before any chooser is made.
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        ASSERT_TRUE(dir.isValid());
        Put(file("mirror.bat"), "REM mirror copy\r\necho 1\r\n");
        Put(file("second.bat"), "@echo off\r\n@rem mirror copy\r\n");
        Put(file("remove.sh"), "echo remove\n");
        Put(file("empty.bat"), "");
        Put(file("plain.bat"), "echo hello\r\n@echo off\r\n");
        Put(file("notes.txt"), "REM not a batch file\r\n");
        // The canonical path has its symbolic links resolved, as a temporary folder may be reached
        // through one. The folder and file paths handed back are compared with this form.
        folder = QDir(dir.path()).canonicalPath();
    }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Reads the rows from top to bottom as they are shown, so the result also tells the sort
    // order.
    QStringList column(const ui::TFgview& d, int c) const
    {
        QStringList out;
        for (int i = 0; i < d.ListView1->topLevelItemCount(); ++i)
            out << d.ListView1->topLevelItem(i)->text(c);
        return out;
    }
    QString textOf(const ui::TFgview& d, const QString& name, int c) const
    {
        const auto found = d.ListView1->findItems(name, Qt::MatchExactly, 0);
        // A missing row gives a text of its own, since an empty string is a valid comment for some
        // files.
        return found.isEmpty() ? QStringLiteral("(missing)") : found.front()->text(c);
    }

    QTemporaryDir dir;
    QString folder;
};

TEST_F(BatchFileChooser, ListsEachBatchFileWithTheCommentOfItsFirstRemark)
{
    QString remembered = folder;
    ui::TFgview d(nullptr, remembered);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("外部変形ファイル選択"));
    // Four leading characters go and the rest is trimmed: "REM mirror copy" and "@rem mirror copy"
    // both give "mirror copy", and "echo remove" gives "remove". In plain.bat neither line
    // contains "rem", so its comment is empty.
    struct Case {
        const char* name;
        const char* comment;
    } const cases[] = {
        {"mirror.bat", "mirror copy"},
        {"second.bat", "mirror copy"}, // "@rem" on its second line
        {"remove.sh", "remove"},       // "rem" in the first line, four characters cut
        {"empty.bat", ""},
        {"plain.bat", ""},
    };
    EXPECT_EQ(d.ListView1->topLevelItemCount(), 5) << "only *.bat and *.sh";
    for (const Case& c : cases)
        EXPECT_EQ(textOf(d, QString::fromLatin1(c.name), 1), QString::fromLatin1(c.comment))
            << c.name;
    // A file of 0 bytes is shown as 1KB, padded on the left.
    EXPECT_EQ(textOf(d, QStringLiteral("empty.bat"), 2), QStringLiteral("       1KB"));
    EXPECT_FALSE(textOf(d, QStringLiteral("empty.bat"), 3).isEmpty());
}

TEST_F(BatchFileChooser, TheRememberedFlagGivesTheOrderAndEachHeaderClickTurnsIt)
{
    QString remembered = folder;
    ui::TFgview d(nullptr, remembered);
    const QStringList ascending{QStringLiteral("empty.bat"), QStringLiteral("mirror.bat"),
                                QStringLiteral("plain.bat"), QStringLiteral("remove.sh"),
                                QStringLiteral("second.bat")};
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());

    // The window's default: by name, descending; the next click ascends.
    d.ColumnToSort = 0;
    // The flag is 0 for descending and 1 for ascending. Filling the list sorts by it and leaves it
    // as it is, while a header click turns it and sorts again.
    d.Column_sortHan = 0;
    d.BatList_Set();
    EXPECT_EQ(column(d, 0), descending);
    EXPECT_EQ(d.Column_sortHan, 0);
    d.ColumnClick(0);
    EXPECT_EQ(column(d, 0), ascending);
    EXPECT_EQ(d.Column_sortHan, 1);
    d.BatList_Set(); // a refill repeats the last click's order
    EXPECT_EQ(column(d, 0), ascending);

    // By comment, as the window remembered it after an ascending click.
    d.ColumnToSort = 1;
    d.Column_sortHan = 1;
    d.BatList_Set();
    // Two comments are empty and two are alike, so only the ends of the column are compared; the
    // order among equal rows is left open.
    const QStringList comments = column(d, 1);
    EXPECT_EQ(comments.front(), QString());
    EXPECT_EQ(comments.back(), QStringLiteral("remove"));
    EXPECT_EQ(d.ColumnToSort, 1);
    EXPECT_EQ(d.Column_sortHan, 1);
}

TEST_F(BatchFileChooser, OkHandsBackTheFocusedFileAndRemembersItsFolder)
{
    QString remembered = folder;
    ui::TFgview d(nullptr, remembered);
    EXPECT_FALSE(d.SpeedButton1->isEnabled());
    // A double click before any entry is focused does nothing.
    d.ListDoubleClick();
    d.ListMouseUp();
    EXPECT_EQ(d.KakuteiHan, 0);
    EXPECT_EQ(d.result(), QDialog::Rejected);

    d.SelectEntry(QStringLiteral("remove.sh"));
    EXPECT_TRUE(d.SpeedButton1->isEnabled());
    // Cleared so that the folder found in it later must have been written by the dialog. The
    // chooser keeps using the caller's string, which therefore has to outlive it.
    remembered.clear();
    // No second double click is sent: once an entry is selected, this release is enough to accept.
    d.ListMouseUp(); // the release that follows a double click
    EXPECT_EQ(d.KakuteiHan, 1);
    EXPECT_EQ(d.FullPathname, folder + QStringLiteral("/remove.sh"));
    EXPECT_EQ(remembered, folder);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(BatchFileChooser, AFolderThatIsNoneHereGivesTheHomeFolderAndNoFolderAnEmptyList)
{
    QString remembered = dir.filePath(QStringLiteral("gone"));
    ui::TFgview d(nullptr, remembered);
    EXPECT_EQ(d.Folder(), QDir::cleanPath(QDir::homePath()));
    // A path to a file is not a folder, so the call returns false and the list is left empty; the
    // valid folder chosen next fills it again with the five batch files.
    EXPECT_FALSE(d.SelectFolder(file("mirror.bat")));
    EXPECT_EQ(d.ListView1->topLevelItemCount(), 0);
    EXPECT_TRUE(d.SelectFolder(folder));
    EXPECT_EQ(d.ListView1->topLevelItemCount(), 5);
    d.CancelAction();
    EXPECT_EQ(d.KakuteiHan, 0);
}

} // namespace

} // namespace batch_file_chooser_test
