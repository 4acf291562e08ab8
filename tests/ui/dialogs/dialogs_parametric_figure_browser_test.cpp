// The parametric figure browser "変形図形選択": the pages of a folder's .pz1
// files, the previews in the cells (a broken script leaves its cell empty),
// the script, title and rows of the file chosen, the values written back on
// confirming, and the ways of closing that hand back no file.

#include "ui/dialogs/parametric_figure_browser.h"

#include "ui/mainwindow_fixtures.h"

#include "platform/text_file.h"
#include "ui/controls/parameter_grid.h"
#include "ui/panels/panel_popups.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace dialogs_parametric_figure_browser_test {

namespace {

using ui::ParameterGrid;
using ui::TParview1;

const QStringList kDoor = {
    QStringLiteral("#片開き扉"),
    QStringLiteral("input \"幅\" %w=800"),
    QStringLiteral("input \"符号\" %n=\"WD1\""),
    QStringLiteral("box:0:0:%w:100:0:0:0:-1"),
    QStringLiteral("moji:%w/2:-300:0:0:1:0:%n"),
};
// Neither a "#" title nor an input line: choosing this script has to empty the title panel and
// hide the grid.
const QStringList kPlain = {QStringLiteral("line:0:0:1000:0:0:0:0:-1"),
                            QStringLiteral("line:0:0:0:500:0:0:0:-1")};
// The first line is valid and the second has letters for coordinates, so an empty cell proves that
// one bad line drops the whole preview, not just itself.
const QStringList kBroken = {QStringLiteral("line:0:0:1000:0:0:0:0:-1"),
                             QStringLiteral("line:a:b:c:d:0:0:0:-1")};

struct ParametricBrowser : ::testing::Test {
    QTemporaryDir dir;
    QTemporaryDir scripts;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    platform::MessageBoxRecorder boxes;
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    std::unique_ptr<QWidget> mainWindow;
    uint16_t tabsHeight = 250;

    void SetUp() override
    {
        mainwindow_test::EnsureApp();
        // The numbers of columns and rows live in the global ZukeiViewSettei, which one of the
        // tests sets to 7 by 2. Resetting before and after each test keeps such values from
        // changing the page sizes elsewhere.
        mainwindow_test::ResetProgramWideSettings();
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
        box = std::make_unique<TcadBox>(registry, services);
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setGeometry(20, 20, 1000, 760);
    }
    void TearDown() override { mainwindow_test::ResetProgramWideSettings(); }

    void write(const QString& name, const QStringList& lines)
    {
        platform::TextFile f(platform::TextEncoding::Cp932);
        for (const QString& l : lines)
            f.line(l);
        // ASSERT_TRUE can only be used in a function returning void, so this helper has to stay
        // void.
        ASSERT_TRUE(f.save(scripts.filePath(name)));
    }
    void writeMany(int n)
    {
        // Two digits filled with zeros make name order and number order the same: f00 to f15 for
        // 16 files, so a later f16 is the last.
        for (int i = 0; i < n; ++i)
            write(QStringLiteral("f%1.pz1").arg(i, 2, 10, QChar('0')), kPlain);
    }
    // The browser as the figure panel shows it, on the scripts' folder.
    std::unique_ptr<TParview1> open()
    {
        auto d = std::make_unique<TParview1>(nullptr, mainWindow.get(), *box, tabsHeight, false);
        d->SetFolder(scripts.path());
        d->show();
        // Lets the pending show and layout events run, so that the cell rectangles and splitter
        // sizes the tests read are those of the shown window.
        QApplication::processEvents();
        return d;
    }
    static QPoint cellCentre(TParview1& d, int n) { return d.CellRect(n).center(); }
    // A double click as the window system sends it: press, release, the
    // double click's press and its release.
    static void doubleClick(QWidget* w, QPoint at)
    {
        QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
        // The browser acts on the release that ends a double click, be it the warning or the
        // confirming, so this event can't be left out.
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
    }
};

TEST_F(ParametricBrowser, SixteenFilesMakeOnePageAtFourByFourAndSeventeenTwo)
{
    writeMany(16);
    // A file with another ending next to the sixteen; were it counted, there would be 17 files and
    // a second page.
    write("note.txt", kPlain);
    auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("変形図形選択"));
    EXPECT_EQ(d->w_bunkazu, 4);
    EXPECT_EQ(d->h_bunkazu, 4);
    EXPECT_EQ(d->jwkFilestr.size(), 16) << "only the .pz1 files";
    // Pages count from 0, so 16 files in 4 by 4 cells end on page 0.
    EXPECT_EQ(d->LastPage(), 0);
    EXPECT_EQ(d->MyZuRec.size(), 16u);

    write("f16.pz1", kPlain);
    auto more = open();
    EXPECT_EQ(more->LastPage(), 1);
    // MyZuRec holds the records of the current page only: 17 files less the 16 of page 0 leave
    // one, whose FileName comes without the ending.
    more->SetPage(1);
    ASSERT_EQ(more->MyZuRec.size(), 1u);
    EXPECT_EQ(more->MyZuRec[0].FileName, "f16");
    EXPECT_EQ(more->ComboBox1->count(), 5) << "the counts go from 1 to 5";
}

TEST_F(ParametricBrowser, EveryCellShowsItsScriptsPreviewAndABrokenOneLeavesItsCellEmpty)
{
    write("a.pz1", kDoor);
    write("b.pz1", kPlain);
    write("c.pz1", kBroken);
    write("d.pz1", kPlain);
    write("e.pz1", kDoor);
    auto d = open();
    ASSERT_EQ(d->MyZuRec.size(), 5u);
    // The files are named a to e, so index and letter go together and index 2 is the broken c.pz1.
    // The cells after it must still load.
    for (size_t i = 0; i < 5; ++i) {
        const ui::RZuRec& rec = d->MyZuRec[i];
        EXPECT_EQ(rec.FileName, QString(QChar('a' + int(i))));
        EXPECT_EQ(rec.loaded, i != 2) << rec.FileName.toStdString();
        EXPECT_EQ(rec.MyDraw->Zukei_Data.empty(), i == 2) << rec.FileName.toStdString();
    }
    // The script draws %n, not the letters WD1, so finding them shows that the input's default was
    // put in for the preview.
    EXPECT_TRUE(d->MyZuRec[0].MyDraw->JwkStrList.contains("WD1"));
    EXPECT_TRUE(boxes.boxes().empty()) << "the broken script says nothing";
}

TEST_F(ParametricBrowser, AnEmptyFolderWarnsOnDecideAndStaysOpen)
{
    auto d = open();
    EXPECT_TRUE(d->MyZuRec.empty());
    EXPECT_EQ(d->LastPage(), 0);
    // The warning goes to the recorder, so the click returns at once and the text can be compared.
    d->Button4->click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("図形が選択されていません！"));
    EXPECT_TRUE(d->isVisible());
}

TEST_F(ParametricBrowser, ChoosingAFileFillsMemoTitleAndRowsAndTheSameCellReloadsNothing)
{
    write("a.pz1", kPlain);
    write("door.pz1", kDoor);
    auto d = open();
    EXPECT_TRUE(d->CtrlGrid1->isHidden()) << "no file chosen yet";
    // Cells follow the file names: a.pz1 is cell 0 and door.pz1 cell 1.
    d->DrawGrid1SelectCell(1);
    EXPECT_EQ(d->SelectFileName, QDir(scripts.path()).absoluteFilePath("door.pz1"));
    EXPECT_EQ(d->MemoLines(), kDoor);
    EXPECT_EQ(d->Panel3->text(), "片開き扉");
    EXPECT_FALSE(d->CtrlGrid1->isHidden());
    EXPECT_EQ(d->CtrlGrid1->Rows(), (std::vector<parametric::ParameterRow>{
                                        {"幅", "800", "%w", "0"}, {"符号", "WD1", "%n", "1"}}));
    EXPECT_EQ(d->SaveFileName, d->SelectFileName);

    // The typed 900 serves as a marker: reading the script again would bring back the 800 of the
    // file.
    d->CtrlGrid1->SetCells(ParameterGrid::Value, 1, "900");
    d->DrawGrid1SelectCell(1);
    EXPECT_EQ(d->CtrlGrid1->Cells(ParameterGrid::Value, 1), "900") << "nothing reloaded";

    d->DrawGrid1SelectCell(0);
    EXPECT_TRUE(d->CtrlGrid1->isHidden()) << "a script without input lines hides the grid";
    EXPECT_EQ(d->Panel3->text(), "");
    // Two files fill cells 0 and 1, so 5 is an empty cell of the same page; it must clear the
    // earlier choice rather than keep it.
    d->DrawGrid1SelectCell(5);
    EXPECT_TRUE(d->SelectFileName.isEmpty()) << "a cell without a file chooses none";

    // Chosen again so that the change of folder has a file, a memo and a visible grid to clear.
    d->DrawGrid1SelectCell(1);
    QTemporaryDir other;
    d->TreeClick(other.path());
    EXPECT_TRUE(d->SelectFileName.isEmpty()) << "another folder: nothing chosen";
    EXPECT_TRUE(d->MemoLines().isEmpty());
    EXPECT_TRUE(d->CtrlGrid1->isHidden());
    EXPECT_TRUE(d->MyZuRec.empty());
}

TEST_F(ParametricBrowser, DecideWritesTheValuesIntoTheScriptAndTellsThereWereInputs)
{
    write("door.pz1", kDoor);
    auto d = open();
    d->DrawGrid1SelectCell(0);
    d->CtrlGrid1->SetCells(ParameterGrid::Value, 1, "1200");
    d->CtrlGrid1->SetCells(ParameterGrid::Value, 2, "WD2");
    d->Button4->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_TRUE(d->inputaru);
    // Only the input lines carry the new values. The drawing lines still name %w and %n, which are
    // resolved from those inputs when the script is run.
    EXPECT_EQ(d->MemoLines(), (QStringList{"#片開き扉", "input\"幅\"%w=1200",
                                           "input\"符号\"%n=\"WD2\"", kDoor[3], kDoor[4]}));
    EXPECT_FALSE(d->SelectFileName.isEmpty());
}

TEST_F(ParametricBrowser, TheCloseBoxAndEscHandBackNoFile)
{
    write("door.pz1", kDoor);
    {
        auto d = open();
        // A file is chosen first; otherwise the empty name checked below would hold without the
        // close having cleared anything.
        d->DrawGrid1SelectCell(0);
        d->close();
        EXPECT_EQ(d->result(), QDialog::Rejected);
        EXPECT_TRUE(d->SelectFileName.isEmpty());
    }
    auto d = open();
    d->DrawGrid1SelectCell(0);
    // Escape takes a different way out of a dialog than close(), so it is checked separately for
    // the same outcome.
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_TRUE(d->SelectFileName.isEmpty());
    EXPECT_FALSE(d->inputaru);
}

TEST_F(ParametricBrowser, ADoubleClickThatChoseNothingLeavesLaterSingleClicksAlone)
{
    write("door.pz1", kDoor);
    auto d = open();
    QWidget* grid = d->DrawGrid1;
    // Cell 5 has no file, cell 0 has the only one.
    const QPoint empty = cellCentre(*d, 5), door = cellCentre(*d, 0);
    doubleClick(grid, empty);
    ASSERT_EQ(boxes.boxes().size(), 1u) << "the release after it warns";
    EXPECT_TRUE(d->isVisible());
    // This is the click that would confirm if the double click on the empty cell were still
    // remembered. It may only move the selection to 0 and must not warn again.
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, door);
    EXPECT_TRUE(d->isVisible()) << "a single click only selects";
    EXPECT_EQ(d->Sen_index, 0);
    EXPECT_EQ(boxes.boxes().size(), 1u);
    doubleClick(grid, door);
    EXPECT_EQ(d->result(), QDialog::Accepted) << "a double click on a figure confirms";
}

TEST_F(ParametricBrowser, CountsOutsideOneToFiveGiveFourByFourAndStayUnlessTheUserPicks)
{
    // One count out of range is enough to replace both: 7 is outside 1 to 5 and 2 is inside, yet
    // the browser shows 4 by 4.
    ZukeiViewSettei.PYoko = 7;
    ZukeiViewSettei.Ptate = 2;
    {
        auto d = open();
        EXPECT_EQ(d->w_bunkazu, 4);
        EXPECT_EQ(d->h_bunkazu, 4);
    }
    // Read once the browser is destroyed, so a write on closing would be seen as well.
    EXPECT_EQ(ZukeiViewSettei.PYoko, 7) << "nothing picked, the setting stays";
    EXPECT_EQ(ZukeiViewSettei.Ptate, 2);
    {
        auto d = open();
        d->ComboBox1->setCurrentIndex(2);
        // Qt sends activated only for a choice by the user, not for setCurrentIndex, so the test
        // emits it. Index 2 means a count of 3, and 3 by 4 gives the 12 cells.
        emit d->ComboBox1->activated(2);
        EXPECT_EQ(d->w_bunkazu, 3);
        EXPECT_EQ(d->All_index, 12);
    }
    EXPECT_EQ(ZukeiViewSettei.PYoko, 3);
    // A pick stores both counts as shown, so the 2 that was set aside for being paired with 7 is
    // now replaced by 4.
    EXPECT_EQ(ZukeiViewSettei.Ptate, 4);
}

TEST_F(ParametricBrowser, TheBrowserCoversTheMainWindowAndSizesItsGridFromIt)
{
    auto d = open();
    EXPECT_EQ(d->geometry(), mainWindow->geometry());
    // Half the window less 106 each, after the folder tree's width.
    const int tree = d->Splitter1->sizes().front();
    // With a tree width of 0 the formula below would pass without testing that the tree is
    // subtracted. For a tree of 200 each column would be (1000 - 200) / 2 - 106 = 294.
    EXPECT_GT(tree, 0);
    EXPECT_EQ(d->CtrlGrid1->ColWidth(ParameterGrid::Prompt), (1000 - tree) / 2 - 106);
    EXPECT_EQ(d->CtrlGrid1->ColWidth(ParameterGrid::Value), (1000 - tree) / 2 - 106);
    EXPECT_EQ(d->PageControl1->tabText(0), "入力");
    EXPECT_EQ(d->PageControl1->tabText(1), "選択図形データー");
    EXPECT_EQ(d->Button5->text(), "キャンセル");
    EXPECT_EQ(d->SpeedButton3->text(), "元図色");
    EXPECT_EQ(d->SpeedButton4->text(), "指定線色");
}

TEST_F(ParametricBrowser, TheMemoIsSavedAsTheScriptFileAndItsEditsCanBeUndone)
{
    write("door.pz1", kDoor);
    auto d = open();
    d->DrawGrid1SelectCell(0);
    QStringList edited = kDoor;
    edited[0] = QStringLiteral("#両開き扉");
    // Selecting all and inserting is an edit that goes onto the memo's undo stack; setPlainText
    // would clear that stack, and the undo at the end would have nothing to take back.
    d->Memo1->selectAll();
    d->Memo1->insertPlainText(edited.join('\n'));
    ui::FileChooserRequest asked;
    const QString target = scripts.filePath("copy.pz1");
    // Replaces the file chooser, so no system dialog opens. The function refers to the local
    // variables asked and target, which therefore have to be alive when the button is clicked.
    d->ChooseFile = [&](QWidget*, const ui::FileChooserRequest& r) {
        asked = r;
        ui::FileChooserAnswer a;
        a.chosen = true;
        a.fileName = target;
        return a;
    };
    d->SpeedButton5->click();
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.defaultSuffix, "pz1");
    EXPECT_EQ(asked.filters, QStringList{QStringLiteral("ﾊﾟﾗﾒﾄﾘｯｸ図形  (*.pz1)")});
    EXPECT_EQ(asked.presetName, d->SelectFileName);
    QByteArray bytes;
    ASSERT_TRUE(platform::TextFile::Load(target, bytes));
    // The title's "#" as the very first byte rules out a byte order mark; the next check asks for
    // line ends of CR and LF.
    EXPECT_TRUE(bytes.startsWith("#")) << "code page 932, no mark";
    EXPECT_TRUE(bytes.contains("\r\n"));
    QStringList read;
    ASSERT_TRUE(platform::TextFile::ReadLines(target, read));
    // Reading the file back gives the edited title, so the memo was saved and not the script as it
    // was loaded.
    EXPECT_EQ(read, edited);

    // One press has to take back the whole replacement, and saving in between must not have
    // dropped the undo steps.
    d->SpeedButton7->click();
    EXPECT_EQ(d->MemoLines(), kDoor) << "元に戻す takes the edit back";
}

TEST_F(ParametricBrowser, TheOpenerHandsBackTheFolderWhateverWayTheBrowserClosed)
{
    write("door.pz1", kDoor);
    ui::PanelPopups& popups = ui::DefaultPanelPopups();
    // The opener runs the browser modally and returns only when it is closed. The timer is set
    // beforehand and fires inside that inner event loop, where it finds the browser and presses
    // cancel.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<TParview1*>(QApplication::activeModalWidget()))
            d->Button5->click();
    });
    const auto choice = popups.ParametricFigure(nullptr, *box, scripts.path(), tabsHeight, false);
    EXPECT_TRUE(choice.SelectFileName.isEmpty());
    // The folder comes back although no file does, so the caller can keep it for the next opening;
    // the path is compared in its cleaned form.
    EXPECT_EQ(choice.folder, QDir::cleanPath(scripts.path()));
    EXPECT_TRUE(choice.script.isEmpty());
}

} // namespace

} // namespace dialogs_parametric_figure_browser_test
