// The figure browsers on folders of small figure files made here: the own
// figure browser "Ry図形選択" and the peer figure browser "図形を開く" (their
// file lists, pages, selection, scale and closing), the fitting browser
// "建具選択" (its list by type, its pages of fittings) and the line-symbol
// browser "線記号変形を開く" (its list and what its "OK" stores), and the
// openers the panels call.

#include "ui/mainwindow_fixtures.h"

#include "exchange/jwk_fixtures.h"

#include "model/figure_file/own_figure_file.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/figure_browser.h"
#include "ui/dialogs/fitting_browser.h"
#include "ui/dialogs/line_symbol_browser.h"
#include "ui/panels/panel_popups.h"
#include "ui/dialogs/stock_reading_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace dialogs_figure_browsers_test {

namespace {

using platform::MessageBoxRecorder;

Rdata Line(double x1, double y1, double x2, double y2)
{
    Rdata r;
    r.ztyp = DrSen;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.col = 1;
    r.typ = 1;
    return r;
}

// An own figure file of one line (0, 0)-(w, 10) at the scale given.
QByteArray OwnFigure(double scale, double w = 20)
{
    // The figure is serialised in memory and written by put(). The scale goes into the bytes,
    // which is where the captions such as "plan 1/50" get it from.
    TMzukeiFileObj f;
    f.DataInput(Line(0, 0, w, 10), 0, 0, scale, {}, TRRmoziretu2{});
    QByteArray bytes;
    EXPECT_TRUE(f.Zukei_Bytes(bytes));
    return bytes;
}

// A fitting definition text (UTF-8 with its mark) of `count` plan fittings
// named f1, f2 ...; `title` empty: no "#" line.
QByteArray FittingText(int count, const QString& title = QStringLiteral("建具"))
{
    // The order of the lines matters to the reader: the optional title, the count, then three
    // lines for each fitting. A count of 2 with a title gives nine lines.
    QStringList lines;
    if (!title.isEmpty())
        lines << u'#' + title;
    lines << QString::number(count) << QStringLiteral("990");
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("2 f%1").arg(i) << QStringLiteral("1 1 -50 0 -50 100 4 2 100")
              << QStringLiteral("990");
    // The three bytes are the UTF-8 mark. They must be put in front after the conversion to bytes,
    // ahead of the "#" of the title.
    return lines.join(QStringLiteral("\r\n")).toUtf8().prepend("\xEF\xBB\xBF");
}

// A line-symbol definition text of `count` symbols named s1, s2 ...
QByteArray SymbolText(int count, const QString& title = QStringLiteral("線記号"))
{
    // Same build as FittingText with its own closing number, but the title line is written even
    // when the title is empty.
    QStringList lines{u'#' + title, QString::number(count), QStringLiteral("999")};
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("1 s%1").arg(i) << QStringLiteral("0 0 0 0 10 0 1 1 0")
              << QStringLiteral("999");
    return lines.join(QStringLiteral("\r\n")).toUtf8().prepend("\xEF\xBB\xBF");
}

// A list entry: the name in 14 columns, the title in 20 between brackets.
QString Entry(const char* name, const char* title)
{
    // leftJustified pads and does not cut: "senki.txt" gets five blanks to reach 14, while a
    // longer name pushes the bracket to the right.
    return QString::fromUtf8(name).leftJustified(14) + QStringLiteral(" [") +
           QString::fromUtf8(title).leftJustified(20) + u']';
}

// Supplies a folder for the figure files and a separate one that plays the program folder, plus an
// empty box. The browsers also read and write global settings records, so these are put into a
// known state around each test.
struct FigureBrowsers : ::testing::Test {
    QTemporaryDir dir;
    QTemporaryDir programDir;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    // Collects the message boxes in the order they were raised, so a test can check their text and
    // also that there were none.
    MessageBoxRecorder boxes;
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;

    void SetUp() override
    {
        mainwindow_test::EnsureApp();
        // Must be in force before a line-symbol browser is activated with no earlier choice, as
        // that one falls back to the program folder.
        folder = std::make_unique<platform::ProgramFolderOverride>(programDir.path());
        box = std::make_unique<TcadBox>(registry, services);
        ZukeiViewSettei = {};
        // 4 by 4 gives the 16 cells a page on which the file counts, page numbers and cell numbers
        // of the tests rest.
        ZukeiViewSettei.Yoko = 4;
        ZukeiViewSettei.tate = 4;
        RFirstData5 = {};
        RFirstData18 = {};
        KomandoSettei.FigurePenMode = 0;
        KomandoSettei.FigurePen = 1;
    }
    // Runs after the browsers held by the test body are gone, so divisions they left in the
    // settings are cleared too and do not reach another test.
    void TearDown() override
    {
        ZukeiViewSettei = {};
        RFirstData5 = {};
        RFirstData18 = {};
    }

    // Writes into the figure folder unless another is named, and replaces a file of the same name.
    // The returned path has the form the browsers report in SelectFileName.
    QString put(const QString& name, const QByteArray& bytes, const QString& in = {})
    {
        const QString path = QDir(in.isEmpty() ? dir.path() : in).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Own figure files a01.sk3 .. of scale 50.
    void ownFiles(int n)
    {
        // The number is padded to two digits so that sorting by name keeps the numeric order: a02
        // comes before a10, and file n stands in cell n - 1 counted over all pages.
        for (int i = 1; i <= n; ++i)
            put(QStringLiteral("a%1.sk3").arg(i, 2, 10, QLatin1Char('0')), OwnFigure(50));
    }
    // Builds a browser without showing it. The size is fixed so that the cells have room, and the
    // folder is set before the caller activates the browser, which is when its list is checked.
    template <class B> std::unique_ptr<B> open(const QString& in)
    {
        auto b = std::make_unique<B>(nullptr, *box);
        b->resize(900, 700);
        b->SetFolder(in);
        return b;
    }
    std::unique_ptr<ui::TFMzuview1> ownBrowser()
    {
        auto b = open<ui::TFMzuview1>(dir.path());
        b->Activate();
        return b;
    }
    // Takes the text of every recorded box in order, so an exact comparison also fails on an extra
    // message.
    std::vector<QString> warnings() const
    {
        std::vector<QString> texts;
        for (const platform::MessageRequest& r : boxes.boxes())
            texts.push_back(r.text);
        return texts;
    }
};

// ---- File lists and pages ----

TEST_F(FigureBrowsers, AFolderOfFilesFillsPagesOfTheDivisions)
{
    struct Case {
        int files;
        int lastPage;
        int cellsOnLastPage;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {16, 0, 16}, {17, 1, 1}, {32, 1, 16}, {33, 2, 1}};
    // The last page is (files - 1) / 16, and 0 for an empty folder: 17 files give page 1 with one
    // cell, 33 give page 2 with one cell. Exactly 16 or 32 must not add an empty page.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files);
        // removeRecursively deletes the folder itself as well, so it has to be made again before
        // files are put there.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        ownFiles(c.files);
        auto b = ownBrowser();
        EXPECT_EQ(b->All_index, 16);
        EXPECT_EQ(b->jwkFilestr.size(), c.files);
        EXPECT_EQ(b->LastPage(), c.lastPage);
        // MyZuRec holds the records of the page on view, not of the whole folder, hence at most
        // 16.
        EXPECT_EQ(b->MyZuRec.size(), std::min<size_t>(c.files, 16));
        b->SetPage(c.lastPage);
        EXPECT_EQ(b->Page(), c.lastPage);
        EXPECT_EQ(static_cast<int>(b->MyZuRec.size()), c.cellsOnLastPage);
    }
}

TEST_F(FigureBrowsers, TheListTakesTheExtensionsWithoutCaseAndHiddenFilesSortedWithoutCase)
{
    // The last two names are near misses: in one the extension is followed by another, in the
    // other "sk3" is the whole name.
    for (const char* name : {"b.SK3", "A.skt", "c.sk2", ".hidden.sk3", "d.jwk", "e.sk3.bak", "sk3"})
        put(QString::fromLatin1(name), OwnFigure(50));
    // A folder may end in .sk3 too; it must not turn up among the files.
    QDir(dir.path()).mkdir(QStringLiteral("folder.sk3"));
    auto b = ownBrowser();
    EXPECT_EQ(b->jwkFilestr, (QStringList{QStringLiteral(".hidden.sk3"), QStringLiteral("A.skt"),
                                          QStringLiteral("b.SK3"), QStringLiteral("c.sk2")}));

    // The peer browser looks at the same folder and must take none of the own figure files.
    auto jw = open<ui::Tz_view>(dir.path());
    jw->Activate();
    EXPECT_EQ(jw->jwkFilestr, QStringList{QStringLiteral("d.jwk")});
}

TEST_F(FigureBrowsers, AFolderThatCannotBeListedEmptiesThePeerListAndKeepsTheOwnList)
{
    ownFiles(2);
    put(QStringLiteral("x.jwk"), QByteArray("x"));
    auto own = ownBrowser();
    auto jw = open<ui::Tz_view>(dir.path());
    jw->Activate();
    ASSERT_EQ(own->jwkFilestr.size(), 2);
    ASSERT_EQ(jw->jwkFilestr.size(), 1);
    // This path is not created, so listing it fails. Both lists are filled beforehand, because the
    // two browsers differ in what they do with the old content: the own one keeps its two files,
    // the peer one drops its file.
    const QString gone = dir.filePath(QStringLiteral("gone"));
    own->TreeClick(gone);
    jw->TreeClick(gone);
    EXPECT_EQ(own->jwkFilestr.size(), 2);
    EXPECT_TRUE(jw->jwkFilestr.isEmpty());
    EXPECT_TRUE(jw->MyZuRec.empty());
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(FigureBrowsers, TheDivisionsComeFromTheSettingsWithinOneToEightAndGoBack)
{
    // Both values must lie within 1 to 8; one bad value sends both back to 4. So 3 by 9 opens as 4
    // by 4, although the 3 alone would do.
    struct Case {
        uint8_t yoko, tate;
        int columns, rows;
    } cases[] = {{3, 2, 3, 2}, {8, 8, 8, 8}, {1, 1, 1, 1}, {0, 5, 4, 4}, {200, 3, 4, 4}, {3, 9, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.yoko) << " x " << int(c.tate));
        ZukeiViewSettei.Yoko = c.yoko;
        ZukeiViewSettei.tate = c.tate;
        {
            // The inner block ends the browser's life before the settings are read. By then they
            // hold the divisions really used: 200 by 3 has become 4 by 4.
            auto b = open<ui::Tz_view>(dir.path());
            EXPECT_EQ(b->w_bunkazu, c.columns);
            EXPECT_EQ(b->h_bunkazu, c.rows);
            EXPECT_EQ(b->ComboBox1->currentText(), QString::number(c.columns));
            EXPECT_EQ(b->ComboBox2->currentText(), QString::number(c.rows));
            EXPECT_EQ(b->ComboBox1->count(), 8);
        }
        EXPECT_EQ(ZukeiViewSettei.Yoko, c.columns);
        EXPECT_EQ(ZukeiViewSettei.tate, c.rows);
    }
}

// ---- Selection and closing ----

TEST_F(FigureBrowsers, NewDivisionsGoBackToTheFirstPageWithoutASelection)
{
    ownFiles(17);
    auto b = ownBrowser();
    b->SetPage(1);
    // The first cell of page 1 is file 17. Sentaku_no counts from 0 over all pages here, so it is
    // 16.
    b->DrawGrid1SelectCell(0);
    ASSERT_EQ(b->SelectFileName, dir.filePath(QStringLiteral("a17.sk3")));
    ASSERT_EQ(b->Sentaku_no, 16);
    b->ComboBox2->setCurrentIndex(4);
    // Called directly after the box was set, in place of a pick by the user. Entry 4 means 5 rows,
    // so a page now holds 4 x 5 = 20 cells and all 17 files fit on page 0.
    b->DivisionsChanged();
    EXPECT_EQ(b->Page(), 0);
    EXPECT_EQ(b->h_bunkazu, 5);
    EXPECT_EQ(b->All_index, 20);
    EXPECT_EQ(b->LastPage(), 0);
    EXPECT_EQ(b->Sen_index, -1);
    EXPECT_TRUE(b->SelectFileName.isEmpty());
    // The old choice must not survive the new division: deciding now has to warn rather than hand
    // back a17.sk3.
    b->DecideClick();
    EXPECT_EQ(warnings(), std::vector<QString>{ui::kNoFigureChosen});
}

TEST_F(FigureBrowsers, AnEmptyCellClearsTheChoiceSoThatDecideWarnsAndStaysOpen)
{
    ownFiles(17);
    auto b = ownBrowser();
    // With the box ticked, choosing a cell takes the scale of its file, here 50. Without a choice
    // the value is -100, so clearing can be seen in the scale as well.
    b->CheckBox1->setChecked(true);
    b->show();
    b->SetPage(1);
    b->DrawGrid1SelectCell(0);
    EXPECT_EQ(b->zukei_scale, 50);
    // Page 1 holds one file, so cell 5 is visible but has no item behind it.
    b->DrawGrid1SelectCell(5);
    EXPECT_EQ(b->Sen_index, -1);
    EXPECT_TRUE(b->SelectFileName.isEmpty());
    EXPECT_EQ(b->zukei_scale, -100);
    b->DecideButton->click();
    EXPECT_EQ(warnings(), std::vector<QString>{ui::kNoFigureChosen});
    EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Warning);
    EXPECT_TRUE(b->isVisible());
    // An empty folder: nothing to choose, the same warning.
    QTemporaryDir empty;
    // Showing an empty folder must leave a valid page 0 and no records, and deciding there goes
    // the same way as with an empty cell.
    b->TreeClick(empty.path());
    EXPECT_TRUE(b->MyZuRec.empty());
    EXPECT_EQ(b->LastPage(), 0);
    b->DecideClick();
    EXPECT_EQ(boxes.boxes().size(), 2u);
    EXPECT_TRUE(b->isVisible());
}

TEST_F(FigureBrowsers, AClickAndRightReleaseOnTheGridCloseAFileBrowserWithTheSelection)
{
    ownFiles(3);
    for (bool chooseFirst : {true, false}) {
        SCOPED_TRACE(chooseFirst);
        auto b = ownBrowser();
        b->show();
        // The cell rectangles are used as mouse positions, so the window has to be laid out and on
        // screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(b.get()));
        const QRect second = b->CellRect(1);
        ASSERT_FALSE(second.isEmpty());
        if (chooseFirst)
            QTest::mouseClick(b->DrawGrid1, Qt::LeftButton, {}, second.center());
        // The right release accepts the dialog whether or not a cell was chosen. Unlike
        // DecideClick it does not warn, so the result can be Accepted with an empty name, and a
        // caller has to look at the name.
        QTest::mouseRelease(b->DrawGrid1, Qt::RightButton, {}, second.center());
        EXPECT_FALSE(b->isVisible());
        EXPECT_EQ(b->result(), QDialog::Accepted);
        EXPECT_EQ(b->SelectFileName,
                  chooseFirst ? dir.filePath(QStringLiteral("a02.sk3")) : QString());
    }
}

TEST_F(FigureBrowsers, ADoubleClickChoosesAndTheReleaseAfterItCloses)
{
    ownFiles(3);
    auto b = ownBrowser();
    b->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(b.get()));
    const QPoint at = b->CellRect(2).center();
    QTest::mouseDClick(b->DrawGrid1, Qt::LeftButton, {}, at);
    // The closing belongs to the release, so both events are sent, in this order. Cell 2 is the
    // third file, a03.sk3.
    QTest::mouseRelease(b->DrawGrid1, Qt::LeftButton, {}, at);
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(b->SelectFileName, dir.filePath(QStringLiteral("a03.sk3")));
    EXPECT_EQ(b->zukei_scale, -100); // "スケールを無視" not ticked
}

TEST_F(FigureBrowsers, CancelAndEscEmptyTheChoice)
{
    ownFiles(2);
    for (bool esc : {false, true}) {
        SCOPED_TRACE(esc);
        auto b = ownBrowser();
        b->show();
        // A choice is made first, since an empty name after cancelling would otherwise prove
        // nothing.
        b->DrawGrid1SelectCell(1);
        ASSERT_FALSE(b->SelectFileName.isEmpty());
        if (esc)
            QTest::keyClick(b.get(), Qt::Key_Escape);
        else
            b->CancelButton->click();
        EXPECT_EQ(b->CancelButton->text(), QStringLiteral("キャンセル"));
        EXPECT_TRUE(b->SelectFileName.isEmpty());
        EXPECT_FALSE(b->isVisible());
        EXPECT_EQ(b->result(), QDialog::Rejected);
    }
}

TEST_F(FigureBrowsers, EveryBrowserFitsAnEightHundredBySixHundredWindow)
{
    // The browsers are built bare, without folder or activation: the minimum size comes from their
    // controls and layout alone.
    const std::unique_ptr<QDialog> browsers[] = {
        std::make_unique<ui::Tz_view>(nullptr, *box),
        std::make_unique<ui::TFMzuview1>(nullptr, *box),
        std::make_unique<ui::TFtataiew1>(nullptr, *box),
        std::make_unique<ui::TFsenkigo>(nullptr, *box),
    };
    for (const auto& b : browsers) {
        SCOPED_TRACE(b->windowTitle().toStdString());
        EXPECT_LE(b->minimumSizeHint().width(), 800);
        // 560 rather than 600 leaves 40 pixels of the height for what surrounds the contents, such
        // as the title bar.
        EXPECT_LE(b->minimumSizeHint().height(), 560);
    }
}

// ---- What the cells show and hand back ----

TEST_F(FigureBrowsers, EachOwnFigureCellKeepsItsFilesScaleAndHandsItBackOnlyTicked)
{
    // The caption rounds the scale while the value handed back does not: 2.5 shows as 1/3 but
    // returns as 2.5. Unticked, the result is -100 whatever the file says.
    struct Case {
        const char* name;
        double scale;
        const char* caption;
        bool ticked;
        double handedBack;
    } cases[] = {
        {"plan.sk3", 50, "plan 1/50", true, 50},
        {"plan.sk3", 50, "plan 1/50", false, -100},
        {"half.sk3", 2.5, "half 1/3", true, 2.5},
        {"half.sk3", 2.5, "half 1/3", false, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " ticked " << c.ticked);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        put(QString::fromLatin1(c.name), OwnFigure(c.scale));
        auto b = ownBrowser();
        ASSERT_EQ(b->MyZuRec.size(), 1u);
        EXPECT_TRUE(b->MyZuRec[0].loaded);
        EXPECT_EQ(b->MyZuRec[0].FileName, QString::fromUtf8(c.caption));
        // The tick has to be set before the cell is chosen, because choosing already fills
        // zukei_scale.
        b->CheckBox1->setChecked(c.ticked);
        b->DrawGrid1SelectCell(0);
        b->DecideClick();
        EXPECT_EQ(b->result(), QDialog::Accepted);
        EXPECT_EQ(b->zukei_scale, c.handedBack);
        EXPECT_EQ(b->SelectFileName, dir.filePath(QString::fromLatin1(c.name)));
    }
}

TEST_F(FigureBrowsers, ADamagedFileAmongFiveLeavesOneEmptyCellUnderItsNameAndNoMessage)
{
    ownFiles(5);
    // Overwrites the third of the five files. The length is given because the text contains zero
    // bytes and would otherwise end after the first byte: 4 bytes and the 7 letters make 11.
    put(QStringLiteral("a03.sk3"), QByteArray("\x05\x00\x00\x00garbage", 11));
    auto b = ownBrowser();
    ASSERT_EQ(b->MyZuRec.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // A failed read costs just its own cell: the record stays in place without the scale in
        // its caption, so the cells after it still match their files.
        EXPECT_EQ(b->MyZuRec[i].loaded, i != 2);
        EXPECT_EQ(b->MyZuRec[i].FileName,
                  QStringLiteral("a%1").arg(i + 1, 2, 10, QLatin1Char('0')) +
                      (i == 2 ? QString() : QStringLiteral(" 1/50")));
    }
    EXPECT_TRUE(b->MyZuRec[2].MyDraw->Zukei_Data.empty());
    EXPECT_FALSE(b->MyZuRec[1].MyDraw->Zukei_Data.empty());
    EXPECT_TRUE(boxes.boxes().empty());
    // It can still be chosen: the placing reports why it cannot be read.
    b->CheckBox1->setChecked(true);
    b->DrawGrid1SelectCell(2);
    EXPECT_EQ(b->SelectFileName, dir.filePath(QStringLiteral("a03.sk3")));
    // Ticked but with no scale read, the value is 0; it must be neither the -100 of "no choice"
    // nor the 50 of a neighbour.
    EXPECT_EQ(b->zukei_scale, 0);
}

TEST_F(FigureBrowsers, CellsDrawTheirFiguresTheSelectedOneOnTeal)
{
    ownFiles(2);
    auto b = ownBrowser();
    b->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(b.get()));
    b->DrawGrid1SelectCell(1);
    const QImage& picture = b->DrawAllCells();
    // Counts the pixels of exactly one colour inside a cell. The loops include bottom() and
    // right(), as QRect gives the last pixel inside there.
    const auto count = [&](int cell, QRgb colour) {
        const QRect r = b->CellRect(cell);
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += picture.pixel(x, y) == colour;
        return n;
    };
    // A TColor holds blue in its high byte: 0x808000 is blue 128, green 128 and red 0, which is
    // teal.
    const QRgb teal = platform::TColorToRgb(0x808000);
    const QRect r = b->CellRect(1);
    // More than half is asked for, not all, because the caption and the figure's line cover part
    // of the background.
    EXPECT_GT(count(1, teal), r.width() * r.height() / 2);
    EXPECT_EQ(count(0, teal), 0);
    EXPECT_EQ(count(2, teal), 0);
    // Below its caption the first cell shows the figure's line on black.
    const QRect first = b->CellRect(0);
    // The first 30 rows are left out so that caption pixels cannot pass for the figure; anything
    // not black below them has to be its line.
    int drawn = 0;
    for (int y = first.top() + 30; y <= first.bottom(); ++y)
        for (int x = first.left(); x <= first.right(); ++x)
            drawn += picture.pixel(x, y) != qRgb(0, 0, 0);
    EXPECT_GT(drawn, 40);
    // The third cell has no item: the grid's black alone.
    EXPECT_EQ(count(2, qRgb(0, 0, 0)), b->CellRect(2).width() * b->CellRect(2).height());
}

TEST_F(FigureBrowsers, APeerFigureCellShowsItsNameAndScaleAndTheGroupNameFollowsZuNameDat)
{
    jwktest::JwkBytes k;
    k.line(0, 0, 20, 10);
    put(QStringLiteral("door.JWK"), k.file("1,0,0,0,0,0,50,3,50"));
    // Sorts before "door.JWK", so the unreadable file is cell 0 and the good one cell 1.
    put(QStringLiteral("bad.jws"), QByteArray("not a figure"));
    auto b = open<ui::Tz_view>(dir.path());
    // The text is set before Activate so that its removal can be seen; without ZU_NAME.DAT in the
    // folder it must be emptied.
    b->Edit1->setText(QStringLiteral("建具"));
    b->Activate();
    ASSERT_EQ(b->MyZuRec.size(), 2u);
    EXPECT_FALSE(b->MyZuRec[0].loaded);
    EXPECT_EQ(b->MyZuRec[0].FileName, QStringLiteral("bad"));
    EXPECT_TRUE(b->MyZuRec[1].loaded);
    EXPECT_EQ(b->MyZuRec[1].FileName, QStringLiteral("door 1/50"));
    EXPECT_TRUE(b->Edit1->text().isEmpty()); // no "ZU_NAME.DAT"
    b->DrawGrid1SelectCell(1);
    EXPECT_EQ(b->SelectFileName, dir.filePath(QStringLiteral("door.JWK")));

    // The content is mere filler: with the file present, a text set before the folder is read
    // again is kept.
    put(QStringLiteral("ZU_NAME.DAT"), QByteArray(10, 'x'));
    b->Edit1->setText(QStringLiteral("建具"));
    b->TreeClick(dir.path());
    EXPECT_EQ(b->Edit1->text(), QStringLiteral("建具"));
    EXPECT_EQ(b->Sen_index, -1);
}

TEST_F(FigureBrowsers, TheColourOptionsSetThePenModeAndPen)
{
    // Set before the browser is built, which takes its buttons and colour box from here. Pens
    // count from 1 and the box from 0, so pen 4 is entry 3, and entry 6 below is pen 7.
    KomandoSettei.FigurePenMode = 1;
    KomandoSettei.FigurePen = 4;
    auto b = open<ui::TFMzuview1>(dir.path());
    EXPECT_TRUE(b->SpeedButton2->isChecked());
    EXPECT_EQ(b->MColorBox1->currentIndex(), 3);
    b->SpeedButton1->click();
    EXPECT_EQ(KomandoSettei.FigurePenMode, 0);
    b->MColorBox1->setCurrentIndex(6);
    // Stands for the user's pick. Choosing a colour also switches the mode back to 1, though
    // SpeedButton1 had just set it to 0.
    b->MColorBox1->Change();
    EXPECT_EQ(KomandoSettei.FigurePen, 7);
    EXPECT_EQ(KomandoSettei.FigurePenMode, 1);
    EXPECT_TRUE(b->SpeedButton2->isChecked());
    // TearDown does not reset these two, so the test puts back the values SetUp gives them.
    KomandoSettei.FigurePenMode = 0;
    KomandoSettei.FigurePen = 1;
}

// ---- The fitting browser ----

struct FittingBrowsers : FigureBrowsers {
    // Builds and activates in one step. What has been put into RFirstData5 by then decides the
    // type and the list entry it opens on.
    std::unique_ptr<ui::TFtataiew1> fittings()
    {
        auto b = open<ui::TFtataiew1>(dir.path());
        b->Activate();
        return b;
    }
};

TEST_F(FittingBrowsers, TheListFollowsTheTypeButtons)
{
    // The files cover the edges of the filter: "JW_OPT1" is found in any case and anywhere in the
    // name, as in x_JW_OPT1.dat, but the extension must be .dat, so the .da and .txt files stay
    // out.
    put(QStringLiteral("JW_OPT1.dat"), FittingText(2, QStringLiteral("平面")));
    put(QStringLiteral("jw_opt1_b.DAT"), FittingText(2, QStringLiteral("小文字")));
    put(QStringLiteral("JW_OPT1_14c.da"), FittingText(2));
    put(QStringLiteral("x_JW_OPT1.dat"), FittingText(2, QString()));
    put(QStringLiteral("JW_OPT2.dat"), FittingText(2, QStringLiteral("断面")));
    put(QStringLiteral("JW_OPT3.dat"), FittingText(2, QStringLiteral("立面")));
    put(QStringLiteral("JW_OPT2.txt"), FittingText(2));
    const auto entries = [](const ui::TFtataiew1& b) {
        QStringList e;
        for (int i = 0; i < b.ComboBox3->count(); ++i)
            e << b.ComboBox3->itemText(i);
        return e;
    };
    auto b = fittings();
    // SetUp cleared RFirstData5, so the type is 0 and the first button is pressed.
    EXPECT_TRUE(b->SpeedButton1->isChecked());
    EXPECT_EQ(entries(*b), (QStringList{Entry("JW_OPT1.dat", "平面"), Entry("jw_opt1_b.DAT", "小文字"),
                                        Entry("x_JW_OPT1.dat", "")}));
    EXPECT_EQ(b->w_bunkazu, 3);
    EXPECT_EQ(b->h_bunkazu, 6);

    // Type 2 comes first so that each click changes the type. It also changes the divisions, to 4
    // by 4, and the following click must bring back 3 by 6.
    struct Case {
        int type;
        QString entry;
        int columns, rows;
    } cases[] = {
        {2, Entry("JW_OPT3.dat", "立面"), 4, 4},
        {1, Entry("JW_OPT2.dat", "断面"), 3, 6},
        {0, Entry("JW_OPT1.dat", "平面"), 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        (c.type == 0 ? b->SpeedButton1 : c.type == 1 ? b->SpeedButton2 : b->SpeedButton3)->click();
        // The button stores the type in the shared settings at once, without waiting for "OK".
        EXPECT_EQ(RFirstData5.Tate_Type, c.type);
        EXPECT_EQ(entries(*b).value(0), c.entry);
        EXPECT_EQ(b->w_bunkazu, c.columns);
        EXPECT_EQ(b->h_bunkazu, c.rows);
        EXPECT_EQ(b->ComboBox1->currentText(), QString::number(c.columns));
        EXPECT_EQ(b->All_TateKazu, 2);
    }
}

TEST_F(FittingBrowsers, LongNamesAreCountedLoadedAndChosenLikeShortOnes)
{
    // 14 characters fill the name's columns; a longer one runs on.
    for (const char* name : {"JW_OPT1_ab.dat", "JW_OPT1_long_name.dat"}) {
        SCOPED_TRACE(name);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        // The second name is longer than its 14 columns, so the file name cannot be had by cutting
        // the list entry at a fixed place.
        const QString path = put(QString::fromLatin1(name), FittingText(3));
        auto b = fittings();
        ASSERT_EQ(b->ComboBox3->count(), 1);
        EXPECT_TRUE(b->ComboBox3->itemText(0).startsWith(QString::fromLatin1(name)));
        EXPECT_EQ(b->All_TateKazu, 3);
        ASSERT_EQ(b->MyZuRec.size(), 3u);
        EXPECT_TRUE(b->MyZuRec[2].loaded);
        EXPECT_EQ(b->MyZuRec[2].FileName, QStringLiteral("f3"));
        b->DrawGrid1SelectCell(2);
        EXPECT_EQ(b->SelectFileName, path);
        // Fittings are numbered from 1: cell 2 on the first page is number 3.
        EXPECT_EQ(b->Sentaku_No, 3);
    }
}

TEST_F(FittingBrowsers, EighteenFittingsFillOnePageAndNineteenTwo)
{
    // 18 is exactly one page of 3 by 6, so no second page may appear.
    put(QStringLiteral("JW_OPT1.dat"), FittingText(18));
    auto b = fittings();
    EXPECT_EQ(b->All_TateKazu, 18);
    EXPECT_EQ(b->LastPage(), 0);
    ASSERT_EQ(b->MyZuRec.size(), 18u);
    EXPECT_EQ(b->MyZuRec[17].FileName, QStringLiteral("f18"));
    b->DrawGrid1SelectCell(17);
    EXPECT_EQ(b->Sentaku_No, 18);

    // Replaces the file, so a new browser is made to read it. Fitting 19 then stands alone on page
    // 1: 1 x 18 + 0 + 1 = 19.
    put(QStringLiteral("JW_OPT1.dat"), FittingText(19));
    b = fittings();
    EXPECT_EQ(b->LastPage(), 1);
    b->SetPage(1);
    ASSERT_EQ(b->MyZuRec.size(), 1u);
    EXPECT_TRUE(b->MyZuRec[0].loaded);
    EXPECT_EQ(b->MyZuRec[0].FileName, QStringLiteral("f19"));
    b->DrawGrid1SelectCell(0);
    EXPECT_EQ(b->Sentaku_No, 19);
    EXPECT_EQ(b->SelectFileName, dir.filePath(QStringLiteral("JW_OPT1.dat")));
    // A cell after the last fitting clears the choice; "OK" then warns.
    b->DrawGrid1SelectCell(5);
    EXPECT_TRUE(b->SelectFileName.isEmpty());
    // As the numbers start at 1, 0 can mean that nothing is chosen.
    EXPECT_EQ(b->Sentaku_No, 0);
    b->DecideClick();
    EXPECT_EQ(warnings(), std::vector<QString>{ui::kNoFigureChosen});
}

TEST_F(FittingBrowsers, AFileOfMoreThan255FittingsOffersTheFirst255)
{
    put(QStringLiteral("JW_OPT1.dat"), FittingText(300));
    auto b = fittings();
    // The file declares and holds 300 fittings, but the count stops at 255, and the pages follow
    // this count rather than the file.
    EXPECT_EQ(b->All_TateKazu, 255);
    EXPECT_EQ(b->LastPage(), 14); // 14 pages of 18, then 3
    b->SetPage(14);
    ASSERT_EQ(b->MyZuRec.size(), 3u);
    EXPECT_EQ(b->MyZuRec[2].FileName, QStringLiteral("f255"));
    b->DrawGrid1SelectCell(2);
    // The number is counted over the pages: 14 x 18 = 252 fittings come before this page, and cell
    // 2 adds 3.
    EXPECT_EQ(b->Sentaku_No, 255);
}

TEST_F(FittingBrowsers, TheListPositionIsKeptAndARightReleaseDoesNotClose)
{
    put(QStringLiteral("JW_OPT1_a.dat"), FittingText(2));
    put(QStringLiteral("JW_OPT1_b.dat"), FittingText(4));
    // The browser opens on the list entry remembered here, entry 1, whose file has 4 fittings.
    RFirstData5.TateCombo_List_Ban = 1;
    auto b = fittings();
    EXPECT_EQ(b->ComboBox3->currentIndex(), 1);
    EXPECT_EQ(b->All_TateKazu, 4);
    b->ComboBox3->setCurrentIndex(0);
    // Called in place of the user's pick. It remembers the new position at once and reads the
    // other file, so the count falls from 4 to 2.
    b->ListChange();
    EXPECT_EQ(RFirstData5.TateCombo_List_Ban, 0);
    EXPECT_EQ(b->All_TateKazu, 2);
    b->show();
    b->DrawGrid1SelectCell(0);
    // Even with a fitting chosen the right release leaves this browser open, unlike the figure and
    // line-symbol browsers; here "OK" does the closing.
    b->DrawGrid1MouseUp(Qt::RightButton);
    EXPECT_TRUE(b->isVisible());
    b->DecideClick();
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(b->SelectFileName, dir.filePath(QStringLiteral("JW_OPT1_a.dat")));
    EXPECT_EQ(b->Sentaku_No, 1);
}

// ---- The line-symbol browser ----

TEST_F(FigureBrowsers, TheLineSymbolListOffersTheTextFilesBesideTheLastChoice)
{
    // Nothing chosen yet: the program folder.
    put(QStringLiteral("senki.txt"), SymbolText(2), programDir.path());
    {
        // SetUp left SenkiFileName empty, which is what sends this browser to the program folder.
        ui::TFsenkigo b(nullptr, *box);
        b.Activate();
        EXPECT_EQ(b.SymbolFolder(), QDir::cleanPath(programDir.path()));
        ASSERT_EQ(b.ComboBox3->count(), 1);
        EXPECT_EQ(b.ComboBox3->itemText(0), Entry("senki.txt", "線記号"));
        EXPECT_EQ(b.All_TateKazu, 2);
    }
    put(QStringLiteral("a.TXT"), SymbolText(3, QStringLiteral("一")));
    put(QStringLiteral("b.txt"), SymbolText(5, QStringLiteral("二")));
    put(QStringLiteral("c.dat"), SymbolText(5));
    // The folder of this file decides what is listed, but senki_index decides the entry: index 1
    // opens b.txt with 5 symbols although the name says a.TXT. The .dat file is not offered.
    RFirstData18.SenkiFileName = dir.filePath(QStringLiteral("a.TXT"));
    RFirstData18.senki_index = 1;
    ui::TFsenkigo b(nullptr, *box);
    b.Activate();
    EXPECT_EQ(b.ComboBox3->count(), 2);
    EXPECT_EQ(b.ComboBox3->currentIndex(), 1);
    EXPECT_EQ(b.All_TateKazu, 5);
    EXPECT_EQ(b.w_bunkazu, 4);
    EXPECT_EQ(b.h_bunkazu, 4);
    EXPECT_EQ(b.ComboBox2->count(), 7);
    EXPECT_EQ(b.MyZuRec.size(), 5u);
    EXPECT_EQ(b.MyZuRec[4].FileName, QStringLiteral("s5"));
}

TEST_F(FigureBrowsers, TheLineSymbolOkStoresTheChoiceAndCancelLeavesIt)
{
    put(QStringLiteral("a.txt"), SymbolText(2));
    put(QStringLiteral("b.txt"), SymbolText(20));
    RFirstData18.SenkiFileName = dir.filePath(QStringLiteral("a.txt"));

    // Three ways must store the choice and one must not; all run through the same steps up to the
    // closing.
    struct Case {
        const char* how;
        std::function<void(ui::TFsenkigo&)> act;
        bool stored;
    } cases[] = {
        {"OK", [](ui::TFsenkigo& b) { b.DecideButton->click(); }, true},
        {"right release", [](ui::TFsenkigo& b) { b.DrawGrid1MouseUp(Qt::RightButton); }, true},
        {"double click", [](ui::TFsenkigo& b) { b.DrawGrid1DblClick(1); b.DrawGrid1MouseUp(Qt::LeftButton); }, true},
        {"cancel", [](ui::TFsenkigo& b) { b.CancelButton->click(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A storing case leaves b.txt and its numbers in the shared record, so each case starts
        // again from a.txt.
        RFirstData18.SenkiFileName = dir.filePath(QStringLiteral("a.txt"));
        RFirstData18.senki_ban = 0;
        RFirstData18.senki_index = 0;
        ui::TFsenkigo b(nullptr, *box);
        // Activate is not called in this test; after show() the list is there to be changed.
        b.show();
        b.ComboBox3->setCurrentIndex(1);
        b.ListChange();
        b.SetPage(1);
        b.DrawGrid1SelectCell(1);
        // Counted from 1 here: page 1 has 16 symbols before it and cell 1 is the second, so 18. In
        // the own figure browser the field of the same name counts from 0.
        ASSERT_EQ(b.Sentaku_no, 18);
        c.act(b);
        EXPECT_FALSE(b.isVisible());
        EXPECT_EQ(b.KakuteiHan, c.stored);
        // File, symbol number and list position must change together or not at all, since the next
        // opening relies on all three.
        EXPECT_EQ(RFirstData18.SenkiFileName,
                  dir.filePath(QString::fromLatin1(c.stored ? "b.txt" : "a.txt")));
        EXPECT_EQ(RFirstData18.senki_ban, c.stored ? 18 : 0);
        EXPECT_EQ(RFirstData18.senki_index, c.stored ? 1 : 0);
    }
    // Without a symbol chosen, "OK" and the right release warn and stay.
    ui::TFsenkigo b(nullptr, *box);
    b.show();
    b.DecideClick();
    // With nothing chosen the right release warns here too, whereas the own figure browser closes
    // with an empty name.
    b.DrawGrid1MouseUp(Qt::RightButton);
    EXPECT_EQ(warnings(), (std::vector<QString>{ui::kNoFigureChosen, ui::kNoFigureChosen}));
    EXPECT_TRUE(b.isVisible());
    EXPECT_FALSE(b.KakuteiHan);
}

// ---- The openers ----

// Runs `act` on the modal browser of type B once it is up.
// A browser the act leaves open is cancelled, so that a failure never hangs.
template <class B> void WhenShown(std::function<void(B&)> act)
{
    // Has to be called before the opener, which does not return until the browser closes; the
    // timer then fires in the browser's own event loop. `act` is captured by value because this
    // function has returned by that time.
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<B*>(w); b && b->isVisible()) {
                act(*b);
                if (b->isVisible()) {
                    ADD_FAILURE() << "the browser stayed open";
                    // Rejecting ends the modal loop, so the opener returns and the test goes on to
                    // report the failure.
                    b->reject();
                }
                return;
            }
        ADD_FAILURE() << "no browser was shown";
    });
}

TEST_F(FigureBrowsers, TheOpenersHandBackTheChoiceAndTheFolderShownLast)
{
    ui::PanelPopups& popups = ui::DefaultPanelPopups();
    put(QStringLiteral("plan.sk3"), OwnFigure(2.5));
    put(QStringLiteral("door.jwk"), [] {
        jwktest::JwkBytes k;
        k.line(0, 0, 20, 10);
        return k.file("1,0,0,0,0,0,50,3,50");
    }());
    put(QStringLiteral("JW_OPT2.dat"), FittingText(3));

    // The browser does not open on this folder but on the home folder, which the first check
    // inside pins down.
    QString folder = QStringLiteral("c:\\");
    WhenShown<ui::TFMzuview1>([&](ui::TFMzuview1& b) {
        EXPECT_EQ(b.Folder(), QDir::cleanPath(QDir::homePath()));
        b.TreeClick(dir.path());
        b.CheckBox1->setChecked(true);
        b.DrawGrid1SelectCell(0);
        b.DecideClick();
    });
    int32_t stock = 110000, own = 110000;
    double factor = 1;
    // Blocks until the lambda above has decided, so the results can be checked on the next lines.
    const ui::PanelPopups::OwnFigureChoice c =
        popups.OwnFigureFile(nullptr, *box, folder, {&stock, &own, &factor}, false);
    EXPECT_EQ(c.SelectFileName, dir.filePath(QStringLiteral("plan.sk3")));
    EXPECT_EQ(c.zukei_scale, 2.5);
    EXPECT_TRUE(c.ignoreScale);
    // `folder` goes in and out: it now names the folder shown last. The next browsers start there,
    // which is why their lambdas choose a cell without a TreeClick.
    EXPECT_EQ(folder, QDir::cleanPath(dir.path()));

    WhenShown<ui::Tz_view>([&](ui::Tz_view& b) {
        b.DrawGrid1SelectCell(0);
        b.DecideClick();
    });
    EXPECT_EQ(popups.JwFigureFile(nullptr, *box, folder), dir.filePath(QStringLiteral("door.jwk")));

    // Type 1 lists the JW_OPT2 files, so cell 2 is the third fitting of the one put above.
    RFirstData5.Tate_Type = 1;
    WhenShown<ui::TFtataiew1>([&](ui::TFtataiew1& b) {
        b.DrawGrid1SelectCell(2);
        b.DecideClick();
    });
    const ui::PanelPopups::FittingChoice f = popups.JwFittingEntry(nullptr, *box, folder);
    EXPECT_EQ(f.SelectFileName, dir.filePath(QStringLiteral("JW_OPT2.dat")));
    EXPECT_EQ(f.Sentaku_No, 3);
    // Besides returning the choice, the opener keeps it in the shared record.
    EXPECT_EQ(RFirstData5.TaFileName, f.SelectFileName);
    EXPECT_EQ(RFirstData5.Taichi_ban, 3);

    // A cancelled browser hands back nothing and keeps the fitting.
    WhenShown<ui::TFtataiew1>([&](ui::TFtataiew1& b) {
        // Cell 0 would be fitting 1, so a Taichi_ban that is still 3 shows that the cancelled
        // choice was not stored.
        b.DrawGrid1SelectCell(0);
        b.CancelClick();
    });
    EXPECT_TRUE(popups.JwFittingEntry(nullptr, *box, folder).SelectFileName.isEmpty());
    EXPECT_EQ(RFirstData5.Taichi_ban, 3);

    put(QStringLiteral("s.txt"), SymbolText(2));
    // This browser gets no folder argument; it finds its list through the file stored here.
    RFirstData18.SenkiFileName = dir.filePath(QStringLiteral("s.txt"));
    WhenShown<ui::TFsenkigo>([&](ui::TFsenkigo& b) {
        // The rectangle given to the opener must be the geometry of the browser once it is up.
        EXPECT_EQ(b.geometry(), QRect(40, 50, 760, 500));
        b.DrawGrid1SelectCell(1);
        b.DecideClick();
    });
    const ui::PanelPopups::LineSymbolChoice s =
        popups.LineSymbolEntry(nullptr, *box, QRect(40, 50, 760, 500));
    EXPECT_TRUE(s.KakuteiHan);
    EXPECT_EQ(RFirstData18.senki_ban, 2);
}

} // namespace

} // namespace dialogs_figure_browsers_test
