// The file-list dialog of continuous printing and batch conversion: the
// folder list (sizes, dates, masks, comments, sorting), the chosen list
// (adding, removing, reordering), both modes with their buttons and
// messages, and the replacement grid with its pair files.

#include "ui/dialogs/file_list_dialog.h"

#include "exchange/jww_fixtures.h"
#include "ui/mainwindow_fixtures.h"
#include "model/native_file_fixtures.h"

#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/controls/ctrl_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <sys/stat.h>

namespace file_list_dialog_test {

namespace {

using platform::MsgKind;
using platform::MsgResult;
using ui::TFpri1;

// Both ConvertClick and TextConvertClick show this text when the chosen list is empty.
const QString kNoFiles = QStringLiteral("変換ファイルが選択されていません。");
// Compared as a whole string, so the order of \n and \r, the run of spaces and the full-width
// characters all count.
const QString kPrintQuestion = QStringLiteral(
    "１枚目の図面を読み込むため、作業中の図面が破棄されます。\n\r\n\r                    宜しいですか？");

// The kind fills the %1 in the question. Text conversion asks with "ryj", the type of the files it
// rewrites.
QString ConversionQuestion(const char* kind)
{
    return QStringLiteral("※連続でデーターを読み込む為、作業中の図面は破棄されます。\n\r\n\r変換%1"
                          "ファイルは同フォルダー内に保存しますので、\n\rホルダー内に変換後と同じ"
                          "ファイル名が有れば上書きされます。\n\r\n\r                  宜しいですか？")
        .arg(QString::fromLatin1(kind));
}

// Returns one column from top to bottom, so a single comparison checks both the entries and their
// order.
QStringList Column(const QTreeWidget* list, int col)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(col);
    return out;
}

// The dialog works on the lists held here: a test fills them before open() to play what an earlier
// use left, and reads them afterwards to see what the dialog handed back. Googletest builds a new
// fixture for each test, so these members start fresh, while RememberedType and the program-wide
// records do not.
class FileListDialogTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Takes the place of the user at message boxes: answerWith() sets the reply, and has to come
    // before the click that raises the box. The requests stay in boxes() until clear().
    platform::MessageBoxRecorder boxes;
    // The chosen files. Before a conversion an entry holds the file's name and its full path; a
    // confirmed conversion changes what the two fields mean, to source path and target path.
    std::vector<ui::Frenf_data> FRenf;
    // MyFhenmozi keeps the grid's cells row by row, two strings to a row. MyMemostr receives the
    // pairs for a text conversion, each joined by a double quote.
    QStringList MyFhenmozi, MyMemostr;
    QString SaveFilePath;

    // RememberedType is static and outlives a dialog, so a type left by an earlier test would
    // change which files the next dialog lists.
    void SetUp() override
    {
        // Qt widgets need an application object before the first of them is built.
        mainwindow_test::EnsureApp();
        TFpri1::RememberedType = TFpri1::NativeType;
        SaveFilePath = dir.path() + u'/';
    }
    // Puts back the process-wide state that tests here change: the remembered type and the
    // program's records.
    void TearDown() override
    {
        TFpri1::RememberedType = TFpri1::NativeType;
        model::ProgramWideRecords() = model::ProgramRecords{};
    }

    // Uses EXPECT_TRUE because the fatal ASSERT macros work only in functions that return void. A
    // failed write is reported and the test goes on with the path.
    QString put(const QString& name, const QByteArray& bytes)
    {
        const QString p = dir.filePath(name);
        EXPECT_TRUE(ryjtest::WriteAll(p, bytes));
        return p;
    }
    // Zero bytes: every string of a native header is empty.
    QString sized(const QString& name, qsizetype size) { return put(name, QByteArray(size, '\0')); }

    // Calls FormShow() directly, so the lists are filled without a window on the screen. The
    // caller owns the dialog, which has no parent.
    std::unique_ptr<TFpri1> open()
    {
        auto d = std::make_unique<TFpri1>(FRenf, MyFhenmozi, MyMemostr, SaveFilePath, nullptr);
        d->FormShow();
        return d;
    }

    // Chooses every file of the folder list, in the folder list's order.
    static void ChooseAll(TFpri1& d) { d.AddAllClick(); }

    // Records when the dialog closes and how.
    struct Closing {
        // QDialog::Rejected is 0 and Accepted is 1, so -1 can only mean that the dialog has not
        // finished.
        int result = -1;
        explicit Closing(TFpri1& d)
        {
            // The lambda keeps the address of this object, so a Closing must stay in place,
            // uncopied, for as long as the dialog can still finish.
            QObject::connect(&d, &QDialog::finished, [this](int r) { result = r; });
        }
    };
};

// ---- Opening and the folder list ----

TEST_F(FileListDialogTest, OpensOnTheSaveFolderWithTheRememberedType)
{
    // A jww file alone in the folder: with the native type in force the list would be empty, so
    // seeing it shows that the remembered type was used.
    sized("a.jww", 10);
    TFpri1::RememberedType = TFpri1::JwwType;
    auto d = open();
    EXPECT_EQ(d->windowTitle(), "ファイル連続印刷設定");
    EXPECT_EQ(d->PageControl1->tabText(0), "ファイル選択");
    EXPECT_EQ(d->PageControl1->tabText(1), "変換文字の設定");
    ASSERT_EQ(d->ComboBox1->count(), 3);
    EXPECT_EQ(d->ComboBox1->itemText(0), QString::fromUtf8("ryj   (RyCADﾌｧｲﾙ）"));
    EXPECT_EQ(d->ComboBox1->itemText(1), "jww");
    EXPECT_EQ(d->ComboBox1->itemText(2), QString::fromUtf8("ｊwc "));
    EXPECT_EQ(d->ComboBox1->currentIndex(), 1);
    // One is the mask for listing, with its star, the other the bare extension with its dot.
    EXPECT_EQ(d->kakucyo_Si, "*.jww");
    EXPECT_EQ(d->kakucyoSi_Bubun, ".jww");
    // SaveFilePath ends in a slash and Folder() does not, so the expected value goes through
    // cleanPath.
    EXPECT_EQ(d->Folder(), QDir::cleanPath(dir.path()));
    EXPECT_EQ(d->StatusPanel0->text(), QDir::toNativeSeparators(QDir::cleanPath(dir.path())));
    EXPECT_EQ(d->StatusPanel1->text(),
              "個別選択/移動/削除は、ファイルを右クリック、またはドラッグドロップして下さい。");
    EXPECT_EQ(Column(d->ListView1, 0), QStringList{"a.jww"});
    QStringList headers;
    for (int c = 0; c < d->ListView1->columnCount(); ++c)
        headers << d->ListView1->headerItem()->text(c);
    EXPECT_EQ(headers, QStringList({"フォルダ内ファイル名", "コメント", "サイズ", "更新日時"}));
    EXPECT_EQ(d->ListView2->headerItem()->text(0), " 選択ファイル名　");
    EXPECT_EQ(d->ListView2->headerItem()->text(1), "　（フルパスファイル名）");
    EXPECT_FALSE(d->wren_pri_han || d->f_han || d->f_mohan);
    // The tree shows the folder.
    const auto* model = d->ShellTreeView10->model();
    // The display text of a file system index is the last part of its path, here the temporary
    // folder's own name.
    EXPECT_EQ(model->data(d->ShellTreeView10->currentIndex(), Qt::DisplayRole).toString(),
              QFileInfo(dir.path()).fileName());
    EXPECT_TRUE(boxes.boxes().empty());
}

// Both cases list the home folder but differ in what happens to SaveFilePath: a path that no
// longer exists is overwritten with home, an empty one stays empty.
TEST_F(FileListDialogTest, AMissingOrEmptySaveFolderStartsAtHome)
{
    SaveFilePath = dir.filePath(QStringLiteral("gone/"));
    {
        auto d = open();
        EXPECT_EQ(d->Folder(), QDir::cleanPath(QDir::homePath()));
    }
    EXPECT_EQ(SaveFilePath, QDir::homePath() + u'/'); // the window forgets the folder

    SaveFilePath.clear();
    auto d = open();
    EXPECT_EQ(d->Folder(), QDir::cleanPath(QDir::homePath()));
    EXPECT_TRUE(SaveFilePath.isEmpty());
}

TEST_F(FileListDialogTest, PickingAFolderInTheTreeListsIt)
{
    // One drawing above and one inside the subfolder, so each listing shows that only the folder
    // itself is read and not the folders below it.
    sized("top.ryj", 1);
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    sized("sub/inner.ryj", 1);
    auto d = open();
    EXPECT_EQ(Column(d->ListView1, 0), QStringList{"top.ryj"});
    // The cast holds only while the tree shows the file system model directly. A proxy model in
    // between would make it undefined behaviour.
    auto* folders = static_cast<QFileSystemModel*>(d->ShellTreeView10->model());
    EXPECT_EQ(folders->filePath(d->ShellTreeView10->currentIndex()), dir.path());
    EXPECT_TRUE(folders->filter().testFlag(QDir::AllDirs));
    EXPECT_FALSE(folders->filter().testFlag(QDir::Files)); // folders only
    // With this option the model sets no watcher on the folders it shows.
    EXPECT_TRUE(folders->testOption(QFileSystemModel::DontWatchForChanges));

    const QString cwd = QDir::currentPath();
    // Changing the current index is enough to pick a folder, and the new list is there at once: no
    // event loop runs between this line and the checks.
    d->ShellTreeView10->setCurrentIndex(folders->index(dir.filePath("sub")));
    EXPECT_EQ(d->Folder(), dir.filePath("sub"));
    EXPECT_EQ(Column(d->ListView1, 0), QStringList{"inner.ryj"});
    EXPECT_EQ(d->StatusPanel0->text(), QDir::toNativeSeparators(dir.filePath("sub")));
    EXPECT_EQ(QDir::currentPath(), cwd); // the process's folder never changes
    // Selecting an entry stores its full path in FileName, built from the folder now listed rather
    // than from the one the dialog opened on.
    d->ListView1->setCurrentItem(d->ListView1->topLevelItem(0));
    EXPECT_EQ(d->FileName, dir.filePath("sub/inner.ryj"));
}

// The tree brings the folder listed into view while its branches load,
// until the user does something in it: a branch closed by its arrow and
// another opened stay as the user left them when the new branch loads.
TEST_F(FileListDialogTest, TheTreeFollowsTheUsersBranchesOnceTheyTouchThem)
{
    QDir top(dir.path());
    // "other" gets two subfolders so that a row count of 2 later proves its load complete. "plans"
    // has to open by itself, because the listed folder lies inside it.
    ASSERT_TRUE(top.mkpath("plans/start") && top.mkpath("other/x") && top.mkpath("other/y"));
    SaveFilePath = dir.filePath("plans/start") + u'/';
    auto d = open();
    d->show();
    // Row rectangles and mouse clicks need a window that is laid out and on the screen, unlike in
    // the tests that only call open().
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    QTreeView& tree = *d->ShellTreeView10;
    auto* folders = static_cast<QFileSystemModel*>(tree.model());
    // Looked up afresh each time: the tree's sorting moves the rows.
    const auto plans = [&] { return folders->index(dir.filePath("plans")); };
    // Built as a function for the same reason as plans: an index kept in a variable could point to
    // another row after a sort.
    const auto other = [&] { return folders->index(dir.filePath("other")); };
    // The folders above the listed one arrive in the background.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tree.isExpanded(plans()) && folders->hasChildren(other()); }, 5000));
    // Lets late loads and the scrolling they cause settle, so that they cannot move the rows
    // between finding the arrow and clicking it.
    QTest::qWait(200);

    // A click on a branch's arrow, as the user opens and closes one.
    const auto clickArrow = [&](const QModelIndex& at) {
        tree.scrollTo(at);
        // visualRect is empty for a row that is not laid out, for example under a closed branch,
        // and a click there would hit something else.
        const QRect row = tree.visualRect(at);
        ASSERT_FALSE(row.isEmpty());
        // The arrow is drawn in the indentation left of the item. With an indentation of 20 and a
        // row starting at x = 60, the click lands at x = 50.
        const QPoint arrow(row.left() - tree.indentation() / 2, row.center().y());
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, arrow);
    };
    clickArrow(plans());
    ASSERT_FALSE(tree.isExpanded(plans()));
    // Created after the first branch is closed and before the second is opened, so it counts the
    // loads that the user's own click sets off.
    QSignalSpy loaded(folders, &QFileSystemModel::directoryLoaded);
    QTest::qWait(QApplication::doubleClickInterval() + 50); // two clicks, not a double click
    clickArrow(other());
    ASSERT_TRUE(tree.isExpanded(other()));
    // The model reads folders in a background thread, so the rows appear some time after the
    // branch opens.
    ASSERT_TRUE(QTest::qWaitFor([&] { return folders->rowCount(other()) == 2; }, 5000));
    QTest::qWait(300); // the loads, and the sorting after them
    // Without a load in this span the next check would prove nothing, since it is a load that
    // could open the closed branch again.
    EXPECT_FALSE(loaded.isEmpty());
    EXPECT_FALSE(tree.isExpanded(plans())) << "the branch the user closed stays closed";
    EXPECT_TRUE(tree.isExpanded(other()));
    EXPECT_EQ(d->Folder(), dir.filePath("plans/start")) << "no folder was picked";
}

// A file name of 200 bytes is cut in its column, the whole of it in its
// tool tip: the columns after it stay on the list, in both lists.
TEST_F(FileListDialogTest, AVeryLongFileNameLeavesTheOtherColumnsInView)
{
    // 63 characters of 3 bytes make 189, the two that follow make 6 and "_.ryj" makes 5: 200 bytes
    // in UTF-8.
    const QString name = QString(63, QChar(u'邸')) + QStringLiteral("新築_.ryj");
    ASSERT_EQ(name.toUtf8().size(), 200);
    sized(name, 10);
    sized("a.ryj", 10);
    auto d = open();
    // A fixed size keeps the width checks below independent of the dialog's default size.
    d->resize(790, 560);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    d->File_Itiran(); // as the window's activation lists the folder
    d->AddAllClick();
    for (QTreeWidget* list : {d->ListView1, d->ListView2}) {
        SCOPED_TRACE(list == d->ListView1 ? "the folder list" : "the chosen list");
        const QHeaderView* header = list->header();
        const int last = list->columnCount() - 1;
        // At least 40 pixels of the last column must lie inside the view, enough to see that the
        // column is there.
        EXPECT_LE(header->sectionViewportPosition(last), list->viewport()->width() - 40)
            << "the last column starts on the list";
        // Only the folder list has to show its last column whole. In the chosen list that column
        // is the full path, which contains the long name and may run past the edge.
        if (list == d->ListView1) {
            EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSize(last),
                      list->viewport()->width())
                << "the date is whole on the list";
        }
        // Searched by its text, so the check does not depend on where sorting puts the long name.
        QTreeWidgetItem* longOne = nullptr;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == name)
                longOne = list->topLevelItem(i);
        ASSERT_NE(longOne, nullptr);
        EXPECT_EQ(longOne->toolTip(0), name);
        EXPECT_LT(header->sectionSize(0), list->fontMetrics().horizontalAdvance(name))
            << "the name is cut";
        // The lower bound: the name column may cut the long name but must not shrink so far that a
        // short one is cut too.
        EXPECT_GE(header->sectionSize(0), list->fontMetrics().horizontalAdvance("a.ryj"));
    }
}

TEST_F(FileListDialogTest, FolderListShowsSizesDatesAndOnlyTheChosenType)
{
    // The sizes are whole kilobytes plus one, set right in eight places: 1023 bytes give 0 + 1 =
    // 1KB, 1024 give 1 + 1 = 2KB, and 2048 * 1024 give 2049KB. An empty file therefore shows 1KB.
    // The rows stand in the order the list must show them, because the loop below compares by
    // index.
    const struct {
        const char* name;
        qsizetype bytes;
        const char* size;
    } files[] = {
        {"a.ryj", 1500, "       2KB"},
        {"b.ryj", 0, "       1KB"},
        {"c.ryj", 1024, "       2KB"},
        {"D.RYJ", 1023, "       1KB"}, // the mask ignores case
        {"e.ryj", 2048 * 1024, "    2049KB"},
    };
    // The 9 seconds are there to be dropped: the list shows 07:08.
    const QDateTime stamp(QDate(2024, 3, 5), QTime(7, 8, 9));
    for (const auto& f : files) {
        QFile file(sized(f.name, f.bytes));
        // setFileTime works only on an open file, and ReadWrite opens it without cutting its
        // contents, which WriteOnly would do and so spoil the sizes.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    // Neither this file nor the one without an extension fits the native mask, so both must be
    // absent from the five entries.
    sized("other.jww", 10);
    sized("noext", 10);
    // A pipe named like a drawing is not listed, and the list does not wait
    // for it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.ryj")).constData(), 0600), 0);

    auto d = open();
    ASSERT_EQ(d->ListView1->topLevelItemCount(), 5);
    for (int i = 0; i < 5; ++i) {
        const QTreeWidgetItem* item = d->ListView1->topLevelItem(i);
        SCOPED_TRACE(item->text(0).toStdString());
        // Ignoring case puts D.RYJ between c.ryj and e.ryj. Ordering by character code would put
        // it first, as capitals come before small letters.
        EXPECT_EQ(item->text(0), QString::fromLatin1(files[i].name)); // by name, any case
        EXPECT_EQ(item->text(2), QString::fromLatin1(files[i].size));
        // The mask removes the vertical bits, so the check holds whatever vertical alignment the
        // item has.
        EXPECT_EQ(item->textAlignment(2) & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
        EXPECT_EQ(item->text(3), "2024/03/05 07:08");
        EXPECT_EQ(item->text(1), ""); // not a drawing's header
    }

    // Choosing another type lists the folder again and stores the type at once, without waiting
    // for the dialog to close.
    d->ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(Column(d->ListView1, 0), QStringList{"other.jww"});
    EXPECT_EQ(TFpri1::RememberedType, TFpri1::JwwType);
    // A folder that cannot be found empties the list instead of leaving the old entries in it.
    d->SetFolder(dir.filePath("no such folder"));
    EXPECT_EQ(d->ListView1->topLevelItemCount(), 0);
}

// The size texts are padded to one width, so comparing them as text gives the order of the
// numbers: a space sorts before a digit, which puts "       5KB" before "      20KB". Without the
// padding "20KB" would come before "5KB".
TEST_F(FileListDialogTest, TwoClicksOnAHeaderSortDescendingThenAscending)
{
    sized("b.ryj", 20000); // "      20KB"
    sized("A.ryj", 1500);  // "       2KB"
    sized("c.ryj", 5000);  // "       5KB"
    auto d = open();
    EXPECT_EQ(Column(d->ListView1, 0), QStringList({"A.ryj", "b.ryj", "c.ryj"}));

    // Emits the header's own signal and so checks that it is connected. The second click calls the
    // handler directly.
    d->ListView1->header()->sectionClicked(2); // "サイズ", as a click gives it
    EXPECT_EQ(d->ColumnToSort, 2);
    // True stands for descending: the first click on the column put the largest file on top.
    EXPECT_TRUE(d->Column_sortHan);
    EXPECT_EQ(Column(d->ListView1, 0), QStringList({"b.ryj", "c.ryj", "A.ryj"}));
    d->ListView1ColumnClick(2);
    EXPECT_EQ(Column(d->ListView1, 0), QStringList({"A.ryj", "c.ryj", "b.ryj"}));

    // Names compare without case; the order holds when the list is filled
    // again.
    d->ListView1ColumnClick(0);
    // The first click on another column starts with descending again.
    EXPECT_EQ(Column(d->ListView1, 0), QStringList({"c.ryj", "b.ryj", "A.ryj"}));
    // Reads the folder anew, which by itself would bring back the ascending order seen after
    // opening.
    d->File_Itiran();
    EXPECT_EQ(Column(d->ListView1, 0), QStringList({"c.ryj", "b.ryj", "A.ryj"}));
}

TEST_F(FileListDialogTest, CommentsOfEachTypeAndTheDrawingsOwnCommentStaysAlone)
{
    // Reading a header for its comment must not write into the records of the open drawing. This
    // text is checked again at the end, after all three types have been listed.
    model::ProgramWideRecords().FirstSeta.JwFile_Koment = QStringLiteral("開いている図面");
    // Native: one written by the program, one cut inside its comment.
    {
        // Local records, so saving the sample file does not touch the program-wide comment set
        // above.
        model::ProgramRecords records;
        ryjtest::FillRecords(records);
        // The spaces at both ends are expected to be gone in the list.
        records.FirstSeta.JwFile_Koment = QStringLiteral("  一階平面図 ");
        ryjtest::Canvas c;
        TRyOpenSaveobj obj(dir.filePath("good.ryj"), records);
        ASSERT_TRUE(obj.Ry_save_bk(c.rc(), c.bar));
        // The first 30 bytes of the good file end inside the comment. The entry must still be
        // listed, with an empty comment rather than half of one.
        put("cut.ryj", ryjtest::ReadAll(dir.filePath("good.ryj")).first(30));
    }
    jwwtest::HeaderProbes probes;
    // The memo is stored in code page 932, so the list has to decode it as well as trim it.
    probes.memo = platform::ToCp932(u" 立面図のメモ ");
    put("a.jww", jwwtest::JwwHeader(700, probes));
    // The seven letters are padded with spaces to 40 bytes, which puts the comment at offset 40.
    // The zero bytes after it, and the space at its end, must not reach the list.
    put("a.jwc", QByteArray("JwcData").leftJustified(40, ' ') + platform::ToCp932(u"旧図面 ") +
                     QByteArray(150, '\0'));

    auto d = open();
    EXPECT_EQ(Column(d->ListView1, 0), QStringList({"cut.ryj", "good.ryj"}));
    EXPECT_EQ(Column(d->ListView1, 1), QStringList({"", "一階平面図"}));
    // The type constants serve as the indexes of the combo box, so the two orders have to agree.
    d->ComboBox1->setCurrentIndex(TFpri1::JwwType);
    EXPECT_EQ(Column(d->ListView1, 1), QStringList{"立面図のメモ"});
    d->ComboBox1->setCurrentIndex(TFpri1::JwcType);
    EXPECT_EQ(Column(d->ListView1, 1), QStringList{"旧図面"});
    EXPECT_EQ(model::ProgramWideRecords().FirstSeta.JwFile_Koment, "開いている図面");
}

// ---- The chosen list ----

TEST_F(FileListDialogTest, AddingAndRemovingChosenFiles)
{
    sized("a.ryj", 1);
    sized("b.ryj", 1);
    auto d = open();
    EXPECT_FALSE(d->BitBtn1->isEnabled());
    EXPECT_FALSE(d->Tuika1->isEnabled());

    // The add action follows the selection in the folder list: with nothing selected it is
    // disabled.
    d->ListView1->setCurrentItem(d->ListView1->topLevelItem(1));
    EXPECT_TRUE(d->Tuika1->isEnabled());
    EXPECT_EQ(d->FileName, dir.filePath("b.ryj"));
    d->Tuika1->trigger();
    EXPECT_EQ(Column(d->ListView2, 0), QStringList{"b.ryj"});
    EXPECT_EQ(Column(d->ListView2, 1), QStringList{dir.filePath("b.ryj")});
    EXPECT_TRUE(d->BitBtn1->isEnabled());
    EXPECT_TRUE(d->Button3->isEnabled());

    // A drop from the folder list adds its selected file the same way.
    d->ListView1->setCurrentItem(d->ListView1->topLevelItem(0));
    // No target entry is given; a drop from the folder list goes to the end of the chosen list.
    d->DropOnChosen(d->ListView1, nullptr);
    EXPECT_EQ(Column(d->ListView2, 0), QStringList({"b.ryj", "a.ryj"}));

    // Adding all does not look for files already chosen, so a.ryj and b.ryj now stand in the list
    // twice. A file may be chosen more than once.
    d->Button1->click(); // "△全て追加"
    EXPECT_EQ(Column(d->ListView2, 0), QStringList({"b.ryj", "a.ryj", "a.ryj", "b.ryj"}));
    EXPECT_EQ(Column(d->ListView2, 1).back(), dir.filePath("b.ryj"));

    EXPECT_FALSE(d->Sakujo1->isEnabled());
    // Removal depends on the selection in the chosen list, not on its having entries.
    d->ListView2->setCurrentItem(d->ListView2->topLevelItem(0));
    EXPECT_TRUE(d->Sakujo1->isEnabled());
    // Removes the selected entry alone: b.ryj goes from the top while its second copy at the end
    // stays.
    d->Sakujo1->trigger();
    EXPECT_EQ(Column(d->ListView2, 0), QStringList({"a.ryj", "a.ryj", "b.ryj"}));
    EXPECT_TRUE(d->BitBtn1->isEnabled());

    d->Button2->click(); // "▽全て削除"
    EXPECT_EQ(d->ListView2->topLevelItemCount(), 0);
    EXPECT_FALSE(d->BitBtn1->isEnabled());
    // OK needs files, but keeping the settings does not, so that an emptied list can be stored
    // too.
    EXPECT_TRUE(d->Button3->isEnabled());
}

// On opening, the buttons need at least two files left over. Adding a file by hand enables OK
// whatever the count, so a list of one made with AddClick is accepted where a list of one left
// from before is not.
TEST_F(FileListDialogTest, FilesLeftFromTheLastUseAreShownAndOneKeepsOKDisabled)
{
    sized("a.ryj", 1);
    const struct {
        int left;
        bool ok;
    } cases[] = {{0, false}, {1, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        FRenf.clear();
        for (int i = 0; i < c.left; ++i)
            FRenf.push_back({true, QStringLiteral("f%1.ryj").arg(i), QStringLiteral("/x/f%1.ryj").arg(i)});
        auto d = open();
        EXPECT_EQ(d->ListView2->topLevelItemCount(), c.left);
        EXPECT_EQ(d->BitBtn1->isEnabled(), c.ok);
        EXPECT_EQ(d->Button3->isEnabled(), c.ok);
        d->ListView1->setCurrentItem(d->ListView1->topLevelItem(0));
        d->AddClick();
        EXPECT_TRUE(d->BitBtn1->isEnabled());
    }
}

// The entry is taken out first and then put in at the index its target had. From 1, 2, 3, moving
// index 0 onto 2 leaves 2, 3 and inserts at 2, giving 2, 3, 1; moving index 2 onto 0 gives 3, 1,
// 2.
TEST_F(FileListDialogTest, DraggingAChosenEntryOntoAnotherTakesItsPlace)
{
    const struct {
        int from, onto;
        QStringList order;
    } cases[] = {
        {2, 0, {"3", "1", "2"}},
        {0, 2, {"2", "3", "1"}},
        {1, 1, {"1", "2", "3"}},
        {1, -1, {"1", "2", "3"}}, // a drop on no entry
    };
    for (const auto& c : cases) {
        // Packs both indexes into one number for the failure message: from 2 onto 0 reads 20, and
        // 1 onto no entry reads 9.
        SCOPED_TRACE(c.from * 10 + c.onto);
        FRenf = {{true, "1", "/1"}, {true, "2", "/2"}, {true, "3", "/3"}};
        auto d = open();
        d->ListView2->setCurrentItem(d->ListView2->topLevelItem(c.from));
        d->DropOnChosen(d->ListView2, c.onto < 0 ? nullptr : d->ListView2->topLevelItem(c.onto));
        // A drop on no entry is recorded as -1 and moves nothing.
        EXPECT_EQ(d->move_index, c.onto);
        EXPECT_EQ(Column(d->ListView2, 0), c.order);
        // Name and path must move together, or the list would show one file and open another.
        EXPECT_EQ(Column(d->ListView2, 1).front(), QStringLiteral("/") + c.order.front());
    }
    // The list still has three entries, so 3 is one past the end and -1 lies before the start.
    // Both are refused.
    auto d = open();
    EXPECT_FALSE(d->MoveChosen(0, 3));
    EXPECT_FALSE(d->MoveChosen(-1, 0));
}

// ---- Print mode ----

TEST_F(FileListDialogTest, PrintModeOKAsksThenClosesWithTheList)
{
    FRenf = {{true, "a.ryj", "/d/a.ryj"}, {true, "b.ryj", "/d/b.ryj"}};
    auto d = open();
    d->SetPrintMode();
    // isHidden() tells whether a button was hidden on purpose. isVisible() would be false for
    // every button here, since the dialog itself is not shown.
    for (QPushButton* b : {d->Button4, d->Button5, d->Button6, d->Button7, d->Button8})
        EXPECT_TRUE(b->isHidden());
    EXPECT_FALSE(d->PageControl1->isTabVisible(1));
    EXPECT_EQ(d->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(d->BitBtn1->isDefault());

    Closing closing(*d);
    // Reorders the list in the dialog, so that FRenf can be seen to take the new order on OK.
    d->ListView2->setCurrentItem(d->ListView2->topLevelItem(1));
    d->DropOnChosen(d->ListView2, d->ListView2->topLevelItem(0));
    boxes.answerWith(MsgResult::Cancel);
    d->BitBtn1->click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, kPrintQuestion);
    EXPECT_EQ(boxes.boxes()[0].kind, MsgKind::Warning);
    EXPECT_EQ(boxes.boxes()[0].buttons, unsigned(platform::MbYes | platform::MbCancel));
    // Cancelling the question returns to the dialog: no flag set, nothing closed.
    EXPECT_FALSE(d->wren_pri_han);
    EXPECT_EQ(closing.result, -1); // stays open

    boxes.answerWith(MsgResult::Yes);
    d->OKClick();
    EXPECT_TRUE(d->wren_pri_han);
    EXPECT_EQ(closing.result, QDialog::Accepted);
    ASSERT_EQ(FRenf.size(), 2u);
    // FRenf is written from the list as displayed, so b.ryj now comes first.
    EXPECT_EQ(FRenf[0].ren_fneme, "b.ryj");
    EXPECT_EQ(FRenf[0].ren_flfname, "/d/b.ryj");
    EXPECT_EQ(FRenf[1].ren_flfname, "/d/a.ryj");
}

TEST_F(FileListDialogTest, KeepingAndCancellingInPrintMode)
{
    FRenf = {{true, "a.ryj", "/d/a.ryj"}};
    {
        auto d = open();
        d->SetPrintMode();
        // Emptying the list below is what enables the button, since a single file left over keeps
        // it disabled.
        EXPECT_FALSE(d->Button3->isEnabled()); // one file left
        d->Button2->click();                   // "▽全て削除"
        Closing closing(*d);
        d->Button3->click(); // "設定を保持して閉じる"
        EXPECT_EQ(closing.result, QDialog::Accepted);
        // Keeping closes with Accepted just as printing does. The caller can tell the two apart
        // only by this flag.
        EXPECT_FALSE(d->wren_pri_han);
        EXPECT_TRUE(FRenf.empty());
    }
    FRenf = {{true, "a.ryj", "/d/a.ryj"}};
    auto d = open();
    // Changes only the widget. Cancel must leave FRenf as it was, so its one entry is still there
    // afterwards.
    d->ListView2->clear();
    Closing closing(*d);
    d->BitBtn2->click(); // "キャンセル"
    EXPECT_EQ(closing.result, QDialog::Rejected);
    ASSERT_EQ(FRenf.size(), 1u);
    EXPECT_TRUE(boxes.boxes().empty());
}

// ---- Conversion mode ----

TEST_F(FileListDialogTest, ConversionModeShowsTheConversionButtonsForTheType)
{
    // These are the states on opening. They differ from those after a change of type: Button4
    // starts disabled for JwwType, while the next test expects it enabled once that type is picked
    // in the combo box.
    const struct {
        int type;
        bool jwc, ryj;
    } cases[] = {{TFpri1::NativeType, true, false},
                 {TFpri1::JwwType, false, true},
                 {TFpri1::JwcType, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TFpri1::RememberedType = c.type;
        auto d = open();
        d->SetConversionMode();
        EXPECT_EQ(d->windowTitle(), "ファイル一括変換");
        EXPECT_TRUE(d->BitBtn1->isHidden());
        EXPECT_TRUE(d->Button3->isHidden());
        EXPECT_FALSE(d->Button4->isHidden());
        EXPECT_TRUE(d->PageControl1->isTabVisible(1));
        EXPECT_EQ(d->Button4->isEnabled(), c.jwc);
        EXPECT_EQ(d->Button5->isEnabled(), c.ryj);
        EXPECT_FALSE(d->Button8->isEnabled()); // "文字列変換" starts disabled
    }
}

TEST_F(FileListDialogTest, ChangingTheTypeSetsTheConversionButtons)
{
    auto d = open();
    d->SetConversionMode();
    // One full pair in the grid is needed for Button8, which also requires the native type.
    d->CtrlGrid1->SetCells(1, 3, "A");
    d->CtrlGrid1->SetCells(2, 3, "B");
    // The order matters: setCurrentIndex sends no signal when the index stays the same, so the
    // native type the dialog opens with cannot come first. It comes last because the checks after
    // the loop need Button8 enabled before the pair is broken.
    const struct {
        int type;
        bool jwc, ryj, jww, text;
    } cases[] = {
        {TFpri1::JwcType, false, true, true, false},
        {TFpri1::JwwType, true, true, false, false},
        {TFpri1::NativeType, true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        d->ComboBox1->setCurrentIndex(c.type);
        EXPECT_EQ(d->Button4->isEnabled(), c.jwc);
        EXPECT_EQ(d->Button5->isEnabled(), c.ryj);
        EXPECT_EQ(d->Button6->isEnabled(), c.jww);
        EXPECT_TRUE(d->Button7->isEnabled());
        EXPECT_EQ(d->Button8->isEnabled(), c.text);
        EXPECT_EQ(TFpri1::RememberedType, c.type);
    }
    // Without a replacement text there is nothing to replace.
    d->CtrlGrid1->SetCells(2, 3, "");
    // Leaving the grid's tab and coming back makes the dialog look at the pairs again and set
    // Button8.
    d->PageControl1->setCurrentIndex(1);
    d->PageControl1->setCurrentIndex(0);
    EXPECT_FALSE(d->Button8->isEnabled());
    EXPECT_FALSE(d->Henkan_Ari());
}

TEST_F(FileListDialogTest, ConversionsNameTheirTargetsAndSkipFilesOfTheTargetType)
{
    // The upper-case extension must count as jwc, and the dot in the last path belongs to the
    // folder, so that file has no extension to replace.
    const QStringList sources = {"/d/a.ryj", "/d/b.jww", "/d/c.JWC", "/d.x/e"};
    const struct {
        // A pointer to member lets the table name the button before any dialog exists; each round
        // applies it to its own dialog.
        QPushButton* TFpri1::*button;
        const char* kind;
        QStringList targets; // empty: skipped
    } cases[] = {
        {&TFpri1::Button4, "jwc", {"/d/a.jwc", "/d/b.jwc", "", "/d.x/e.jwc"}},
        {&TFpri1::Button5, "ryj", {"", "/d/b.ryj", "/d/c.ryj", "/d.x/e.ryj"}},
        {&TFpri1::Button6, "jww", {"/d/a.jww", "", "/d/c.jww", "/d.x/e.jww"}},
        {&TFpri1::Button7, "dxf", {"/d/a.dxf", "/d/b.dxf", "/d/c.dxf", "/d.x/e.dxf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        FRenf.clear();
        for (const QString& s : sources)
            FRenf.push_back({false, QFileInfo(s).fileName(), s});
        auto d = open();
        // The type decides which buttons are enabled, so the one under test is enabled by hand
        // next. A click on a disabled button does nothing.
        d->SetConversionMode();
        (d.get()->*c.button)->setEnabled(true);
        // Set beforehand to show that a file conversion clears the flag of a text conversion.
        d->f_mohan = true;
        Closing closing(*d);
        // The recorder is shared by all rounds, and the count of one box below holds for this
        // round only.
        boxes.clear();
        boxes.answerWith(MsgResult::Yes);
        (d.get()->*c.button)->click();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, ConversionQuestion(c.kind));
        EXPECT_EQ(boxes.boxes()[0].kind, MsgKind::Warning);
        EXPECT_EQ(boxes.boxes()[0].buttons, unsigned(platform::MbYes | platform::MbCancel));
        EXPECT_TRUE(d->f_han);
        EXPECT_FALSE(d->f_mohan);
        EXPECT_EQ(closing.result, QDialog::Accepted);
        ASSERT_EQ(FRenf.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            // After confirmation ren_fneme holds the full source path and ren_flfname the target.
            // Skipped files keep their place in the list with an empty target and han false, so
            // the indexes still match the sources.
            EXPECT_EQ(FRenf[i].ren_fneme, sources[i]);
            EXPECT_EQ(FRenf[i].ren_flfname, c.targets[i]);
            EXPECT_EQ(FRenf[i].han, !c.targets[i].isEmpty());
        }
    }
}

// With nothing left to convert the dialog still asks, accepts and sets f_han. Whoever runs the
// conversion must look at han for each entry.
TEST_F(FileListDialogTest, JwcConversionOfJwcFilesSkipsEveryOneAndStillRuns)
{
    FRenf = {{false, "a.jwc", "/d/a.jwc"}, {false, "b.jwc", "/d/b.jwc"}};
    TFpri1::RememberedType = TFpri1::JwwType;
    auto d = open();
    d->SetConversionMode();
    boxes.answerWith(MsgResult::Yes);
    d->ConvertClick(TFpri1::ToJwc);
    EXPECT_TRUE(d->f_han);
    ASSERT_EQ(FRenf.size(), 2u);
    for (const ui::Frenf_data& e : FRenf) {
        EXPECT_FALSE(e.han);
        EXPECT_TRUE(e.ren_flfname.isEmpty());
    }
}

TEST_F(FileListDialogTest, ConversionsRefuseAnEmptyListAndCancelStays)
{
    auto d = open();
    d->SetConversionMode();
    Closing closing(*d);
    // Each flag is set before its call to show that a refused conversion clears it instead of
    // leaving a value from an earlier one.
    d->f_han = true;
    d->ConvertClick(TFpri1::ToDxf);
    d->f_mohan = true;
    d->TextConvertClick();
    ASSERT_EQ(boxes.boxes().size(), 2u);
    for (const platform::MessageRequest& box : boxes.boxes()) {
        EXPECT_EQ(box.text, kNoFiles);
        EXPECT_EQ(box.kind, MsgKind::Confirmation);
        EXPECT_EQ(box.buttons, unsigned(platform::MbOK));
    }
    EXPECT_FALSE(d->f_han);
    EXPECT_FALSE(d->f_mohan);

    FRenf = {{true, "a.ryj", "/d/a.ryj"}};
    // Running FormShow again loads the entry just put into FRenf into the open dialog.
    d->FormShow();
    boxes.answerWith(MsgResult::Cancel);
    d->ConvertClick(TFpri1::ToJww);
    EXPECT_FALSE(d->f_han);
    EXPECT_EQ(closing.result, -1);
}

TEST_F(FileListDialogTest, TextConversionHandsThePairsOver)
{
    FRenf = {{false, "a.ryj", "/d/a.ryj"}, {false, "b.ryj", "/d/b.ryj"}};
    // Must be replaced by the new pairs, not added to.
    MyMemostr = QStringList{"old"};
    auto d = open();
    d->SetConversionMode();
    d->CtrlGrid1->SetCells(1, 1, "壁");
    d->CtrlGrid1->SetCells(2, 1, "外壁");
    d->CtrlGrid1->SetCells(1, 4, "柱,1");
    // An empty replacement is handed over and deletes the text it matches in the pair, whereas a
    // pair without a source is dropped. The empty rows 2 and 3 leave no gaps in MyMemostr.
    d->CtrlGrid1->SetCells(2, 4, "");
    d->CtrlGrid1->SetCells(2, 5, "no source"); // no text to replace: left out
    d->f_han = true;
    boxes.answerWith(MsgResult::Yes);
    Closing closing(*d);
    d->TextConvertClick();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, ConversionQuestion("ryj"));
    EXPECT_TRUE(d->f_mohan);
    EXPECT_FALSE(d->f_han);
    EXPECT_EQ(closing.result, QDialog::Accepted);
    EXPECT_EQ(MyMemostr, QStringList({"壁\"外壁", "柱,1\""}));
    ASSERT_EQ(FRenf.size(), 2u);
    for (const ui::Frenf_data& e : FRenf) {
        EXPECT_TRUE(e.han);
        // Text conversion writes back to the same file, so source and target are the same path.
        EXPECT_EQ(e.ren_fneme, e.ren_flfname);
    }
    EXPECT_EQ(FRenf[1].ren_fneme, "/d/b.ryj");
}

// The function is static and needs neither a dialog nor an application, hence no fixture. Only the
// last extension is replaced, and a dot in a folder name is not taken for one.
TEST(FileListTargets, TheExtensionIsReplacedOrAdded)
{
    const struct {
        const char* path;
        int conversion;
        const char* target;
    } cases[] = {
        {"/a/b.ryj", TFpri1::ToJwc, "/a/b.jwc"},
        {"/a/b.tar.jww", TFpri1::ToRyj, "/a/b.tar.ryj"},
        {"/a.b/c", TFpri1::ToDxf, "/a.b/c.dxf"},
        {"/a/C.JWC", TFpri1::ToJww, "/a/C.jww"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFpri1::Kakucyo_Henkan(c.path, c.conversion), c.target) << c.path;
}

// ---- The replacement grid ----

TEST_F(FileListDialogTest, PairFilesFillTheGridByTheirRules)
{
    QByteArray text;
    text += "  壁 \" 外壁  \r\n";      // both cells trimmed
    text += "\r\n   \r\n";               // empty lines skipped
    text += "no quote here\r\n";         // skipped
    text += "柱\"\r\n";                  // an empty replacement
    text += "\"空の変換前\r\n";          // an empty source text is kept as read
    text += "a\"b\"c\r\n";               // only the first quote splits
    // The lines above give four pairs, so s5 lands in row 5 and each number equals its row. s21
    // has no row left.
    for (int i = 5; i <= 21; ++i)
        text += QStringLiteral("s%1\"t%1\r\n").arg(i).toUtf8();
    const QString path = put("pairs.txt", platform::ToCp932(QString::fromUtf8(text)));

    auto d = open();
    d->CtrlGrid1->SetCells(1, 20, "old");
    ASSERT_TRUE(d->OpenPairs(path));
    // A reference to the live grid, so the checks after the later OpenPairs calls see the new
    // cells.
    const TCtrlGrid& g = *d->CtrlGrid1;
    EXPECT_EQ(g.Cells(1, 1), "壁");
    EXPECT_EQ(g.Cells(2, 1), "外壁");
    EXPECT_EQ(g.Cells(1, 2), "柱");
    EXPECT_EQ(g.Cells(2, 2), "");
    EXPECT_EQ(g.Cells(1, 3), "");
    EXPECT_EQ(g.Cells(2, 3), "空の変換前");
    EXPECT_EQ(g.Cells(1, 4), "a");
    EXPECT_EQ(g.Cells(2, 4), "b\"c");
    EXPECT_EQ(g.Cells(1, 20), "s20"); // the twenty-first pair is left out
    EXPECT_EQ(g.Cells(2, 20), "t20");
    // One row more than the pairs, for the titles.
    EXPECT_EQ(g.RowCount(), TFpri1::PairRows + 1);
    EXPECT_EQ(d->HozonName, path);
    EXPECT_EQ(g.Cells(0, 9), " 9");
    EXPECT_EQ(g.ColTitles(), QStringList({"No", "変換前", "変換後"}));

    // A file with fewer pairs empties the rows it does not fill.
    ASSERT_TRUE(d->OpenPairs(put("one.txt", "x\"y\r\n")));
    EXPECT_EQ(g.Cells(1, 1), "x");
    EXPECT_EQ(g.Cells(1, 2), "");
    EXPECT_EQ(g.Cells(2, 20), "");

    // A file that cannot be read is told and the grid keeps its cells.
    EXPECT_FALSE(d->OpenPairs(dir.filePath("missing.txt")));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    // Only the start of the message is compared.
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith("ファイルを読み込めませんでした。"));
    EXPECT_EQ(g.Cells(1, 1), "x");
}

// One character that code page 932 lacks is enough to write the whole file as UTF-8, and the byte
// order mark at its start tells the two apart on reading.
TEST_F(FileListDialogTest, SavedPairsUseCodePage932UnlessATextNeedsUtf8)
{
    const struct {
        const char* name;
        QString before, after;
        bool utf8;
    } cases[] = {
        {"Japanese", "壁", "ｶﾍﾞ①", false},
        {"beyond code page 932", "café", "𠀋", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = open();
        d->CtrlGrid1->SetCells(1, 2, c.before);
        // Filled in row 2 with row 1 left empty: the empty row is not written, so the pair comes
        // back in row 1.
        d->CtrlGrid1->SetCells(2, 2, c.after);
        d->CtrlGrid1->SetCells(2, 3, "no source, not written");
        const QString path = dir.filePath("saved.txt");
        ASSERT_TRUE(d->SavePairs(path));
        const QString line = c.before + u'"' + c.after + QStringLiteral("\r\n");
        const QByteArray expected =
            c.utf8 ? QByteArray("\xEF\xBB\xBF") + line.toUtf8() : platform::ToCp932(line);
        EXPECT_EQ(ryjtest::ReadAll(path), expected);
        EXPECT_EQ(d->HozonName, path);

        // "開く" reads it back either way.
        auto e = open();
        ASSERT_TRUE(e->OpenPairs(path));
        EXPECT_EQ(e->CtrlGrid1->Cells(1, 1), c.before);
        EXPECT_EQ(e->CtrlGrid1->Cells(2, 1), c.after);
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(FileListDialogTest, OpenAndSaveAskThroughTheFileChooser)
{
    auto d = open();
    std::vector<ui::FileChooserRequest> asked;
    // The chooser captures this by reference, so changing it later changes the next answer.
    QString answer = dir.filePath("named");
    d->ChooseFile = [&](QWidget*, const ui::FileChooserRequest& r) {
        asked.push_back(r);
        return ui::FileChooserAnswer{true, answer};
    };
    d->CtrlGrid1->SetCells(1, 1, "a");
    d->Button10->click(); // "保存"
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].filters, QStringList{"ﾃｷｽﾄﾌｧｲﾙ　　[*.txt] (*.txt)"});
    // Only the file name is compared, as the preset may carry a folder.
    EXPECT_EQ(QFileInfo(asked[0].presetName).fileName(), "無題.txt");
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("named.txt"))); // the extension added

    answer = dir.filePath("named.txt");
    // Clearing first means that the "a" seen after opening can only come from the file.
    d->Button11->click(); // "クリア"
    EXPECT_EQ(d->CtrlGrid1->Cells(1, 1), "");
    d->Button9->click(); // "開く"
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(asked[1].save);
    EXPECT_EQ(asked[1].folder, QDir::cleanPath(dir.path()));
    EXPECT_EQ(d->CtrlGrid1->Cells(1, 1), "a");
}

// The cells are kept as they are typed: quotes, commas and outer spaces survive, unlike in a pair
// file, where the first quote splits and spaces are trimmed.
TEST_F(FileListDialogTest, TheGridsCellsOutliveTheDialog)
{
    {
        auto d = open();
        for (int r = 1; r <= TFpri1::PairRows; ++r)
            EXPECT_EQ(d->CtrlGrid1->Cells(0, r), QStringLiteral("%1").arg(r, 2));
        d->CtrlGrid1->SetCells(1, 1, "a,\"b\"");
        d->CtrlGrid1->SetCells(2, 1, " c ");
        d->CtrlGrid1->SetCells(2, 20, "last");
    }
    // The cell in column c of row r sits at 2 * (r - 1) + (c - 1). Column 2 of row 20 gives 38 + 1
    // = 39, the last of 40 strings.
    ASSERT_EQ(MyFhenmozi.size(), 2 * TFpri1::PairRows);
    EXPECT_EQ(MyFhenmozi[0], "a,\"b\"");
    EXPECT_EQ(MyFhenmozi[1], " c ");
    EXPECT_EQ(MyFhenmozi.back(), "last");
    {
        auto d = open();
        EXPECT_EQ(d->CtrlGrid1->Cells(1, 1), "a,\"b\"");
        EXPECT_EQ(d->CtrlGrid1->Cells(2, 1), " c ");
        EXPECT_EQ(d->CtrlGrid1->Cells(2, 20), "last");
        d->ClearClick();
        // Clearing empties the kept list at once, while the dialog is still open.
        EXPECT_TRUE(MyFhenmozi.isEmpty());
        EXPECT_EQ(d->CtrlGrid1->Cells(2, 20), "");
    }
    // A new drawing empties the list; the grid then opens empty.
    MyFhenmozi.clear();
    auto d = open();
    EXPECT_EQ(d->CtrlGrid1->Cells(1, 1), "");
}

} // namespace
} // namespace file_list_dialog_test
