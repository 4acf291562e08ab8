// The file browser on its own (its questions answered by a recorder, its
// folder chooser and program start scripted) and as the chooser of the
// window's open and save-as.

#include "ui/mainwindow_file_fixture.h"
#include "ui/user_script.h"

#include "exchange/jwc_dxf_fixtures.h"
#include "exchange/jww_drawing_fixtures.h"
#include "model/native_file_fixtures.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "exchange/jww/jww_file.h"
#include "model/main_settings_records.h"
#include "model/native_file/native_file_format.h"
#include "model/native_file/ry_open_save.h"
#include "model/program_records.h"
#include "platform/byte_io.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "support/file_size_limit.h"
#include "ui/dialogs/file_browser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <cerrno>
#include <memory>

namespace file_browser_test {

using platform::MsgResult;

namespace {

// The tests compare recorded message texts with these two strings character by character,
// half-width kana included. kDiscard is what the window asks before an open replaces a drawing
// that has figures, kOverwrite is what the browser asks before a save replaces a file.
const QString kDiscard = QStringLiteral("現図面が破棄されますがよろしいですか？");
const QString kOverwrite = QStringLiteral("同名ﾌｧｲﾙが既に存在します。既存のﾌｧｲﾙを書換えますか？");

// ASSERT_TRUE leaves only this helper when the open fails, so the calling test is marked as failed
// but runs on. The file is flushed and closed when f goes out of scope, so a browser built after
// the call finds the bytes on disk.
void Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A native file's leading strings: magic, version, and the comment as
// the version says.
QByteArray NativeHead(const QString& version, const QString& comment, bool wide)
{
    platform::ByteWriter w;
    ryjtest::AStr(w, model::ryj::Magic);
    ryjtest::AStr(w, version);
    // The width is not derived from the version here, so the caller has to pass a matching pair:
    // the tests use wide for 3.5 and 4.0, narrow for 3.17 and for the unreadable version "x".
    if (wide)
        ryjtest::WStr(w, comment);
    else
        ryjtest::AStr(w, comment);
    return w.take();
}

// A JWW file of a version the reader does not take: the signature, the
// version and the memo behind a 16-bit length.
QByteArray OldJwwHead(uint32_t version, const QByteArray& memo)
{
    platform::ByteWriter w;
    w.bytes(QByteArray("JwwData."));
    w.u32(version);
    // The cast keeps the low 16 bits, so a memo must stay below 65536 bytes for the length to tell
    // the truth.
    w.u16(static_cast<uint16_t>(memo.size()));
    w.bytes(memo);
    // Zero bytes follow the memo, so the end of the comment has to come from its length and not
    // from the end of the file.
    w.bytes(QByteArray(64, '\0'));
    return w.take();
}

// A whole JWW drawing with a memo, names and one line.
QByteArray JwwFile(const QByteArray& memo)
{
    JwwDocument doc = jwwdraw::NewDoc(3);
    // Memo and names differ from those the preview fixture gives the main drawing, so any of them
    // leaking out of a preview shows up as a changed record.
    doc.JWWHd.m_strMemo = memo;
    doc.JWWHd.m_aStrLayName[0] = "jwwlay";
    doc.JWWHd.m_aStrGLayName[0] = "jwwgrp";
    doc.JwwSen.push_back(jwwdraw::Sen(-100, -50, 100, 50));
    return jwwdraw::FileOf(doc);
}

QByteArray JwcFile(const QByteArray& comment)
{
    exchangetest::JwcBuilder b;
    // The comment follows the signature text directly in the same header string. The list test
    // puts 70 characters here and expects 63 of them back.
    b.header1 = QByteArray("jw_cad(c)data.......a.f.m...............") + comment;
    // One line is enough: the preview tests ask for a figure count above 0 as proof that the file
    // was really read.
    b.lines.push_back({0, 0, 100, 50, 1, 1, 0, 0, 0});
    return b.bytes();
}

// The text is pairs of group code and value: one LINE on layer A with its start (0, 0) under codes
// 10 and 20 and its end (100, 50) under 11 and 21. It has no header section, so it brings neither
// a comment nor a drawing version.
const char kDxf[] = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nA\n 10\n0\n 20\n0\n 11\n100\n 21\n"
                    "50\n  0\nENDSEC\n  0\nEOF\n";

// The browser over a main canvas, in a program folder and a drawing folder
// of their own.
struct BrowserTest : ::testing::Test {
    // Members are destroyed in reverse order, and the declarations rely on it: main goes before
    // the registry and the services it was built with, and the program folder override ends before
    // the temporary folder it points to is removed.
    QTemporaryDir program, work, other;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    platform::MessageBoxRecorder boxes;
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> main;
    // Copied while the fixture is constructed, before SetUp or a test writes to the program-wide
    // records. TearDown puts this copy back, so records set in one test do not reach the next.
    model::ProgramRecords savedRecords = model::ProgramWideRecords();

    QTemporaryDir home;
    QByteArray savedHome = qgetenv("HOME");

    void SetUp() override
    {
        mainwindow_test::EnsureApp();
        // QDir::homePath() reads HOME on Unix, so a browser that falls back to the home folder
        // lands in an empty temporary one and not among the files of the person running the tests.
        qputenv("HOME", QFile::encodeName(home.path()));
        folder = std::make_unique<platform::ProgramFolderOverride>(program.path());
        main = std::make_unique<TcadBox>(registry, services);
        // The native preview file is saved with paper 2, so a preview that changed the main
        // canvas's paper would be noticed. The JWC and DXF previews are expected to come out with
        // this 3.
        main->FPapa_No = 3;
    }
    void TearDown() override
    {
        model::ProgramWideRecords() = savedRecords;
        qputenv("HOME", savedHome);
    }

    // Builds a browser over the work folder and installs the scripted hooks before Open_Save_Han
    // sets the mode, 0 for open and 1 for save. The hooks capture this fixture, so the browser
    // must not outlive the test.
    std::unique_ptr<ui::TShelview> browser(int kind = 0, uint8_t mode = 0)
    {
        auto b = std::make_unique<ui::TShelview>(nullptr, *main, work.path(), kind);
        b->StartProgram = [this](const QString& p, const QStringList& a) {
            // Program and arguments are flattened into one list, so a start with one argument
            // leaves exactly two entries. Returning true reports the start as successful.
            started << p << a;
            return true;
        };
        b->ChooseFolder = [this](QWidget*, const QString& caption) {
            folderCaption = caption;
            // Empty until a test sets copyTarget. It is read at the time of the call, so a test
            // may change the target between two copies by the same browser.
            return copyTarget;
        };
        // The sort column 2 and direction 1 differ on purpose from the 0 and 0 a browser starts
        // with; the header click test relies on this to show that the passed values are not taken
        // over.
        b->Open_Save_Han(mode, 2, 1);
        return b;
    }
    // The browser in open mode on the screen, with room for its preview.
    std::unique_ptr<ui::TShelview> shownBrowser()
    {
        auto b = browser(0, 0);
        b->resize(900, 500);
        b->show();
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and this
        // function has to return the browser.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(b.get()));
        return b;
    }
    QString at(const QString& name) const { return work.filePath(name); }
    // Looks the caption up in column 0, the file name. The result is null when no entry has that
    // name, so callers assert on it before they use it.
    static QTreeWidgetItem* entry(ui::TShelview& b, const QString& caption)
    {
        const auto found = b.ListView1->findItems(caption, Qt::MatchExactly, 0);
        return found.isEmpty() ? nullptr : found.front();
    }
    static QStringList captions(ui::TShelview& b)
    {
        QStringList out;
        for (int i = 0; i < b.ListView1->topLevelItemCount(); ++i)
            out << b.ListView1->topLevelItem(i)->text(0);
        return out;
    }
    // A click on the entry: selected, then previewed.
    static void click(ui::TShelview& b, const QString& caption)
    {
        b.SelectEntry(caption);
        b.ListClick();
    }
    static void keyUp(ui::TShelview& b, int key)
    {
        // Sends a key release without a press, since the browser answers Enter and Esc on the
        // release. sendEvent runs synchronously and goes straight to the list, so neither focus
        // nor an event loop is needed, and the result can be checked right after the call.
        QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(b.ListView1, &e);
    }
    // The texts of all boxes recorded since the last clear(), oldest first. Tests that count or
    // compare messages therefore clear the recorder before the step they look at.
    QStringList messages() const
    {
        QStringList t;
        for (const platform::MessageRequest& r : boxes.boxes())
            t << r.text;
        return t;
    }

    QStringList started;
    QString folderCaption, copyTarget;
};

TEST_F(BrowserTest, ListsCommentsAndSizesOfEachKind)
{
    // 300 bytes is more than one length byte can count (255), so a list that read just a single
    // byte for the memo's length would fail on this file.
    const QByteArray longMemo = platform::ToCp932(QString(150, u'図')); // 300 bytes
    Put(at("empty.ryj"), {});
    Put(at("k1024.ryj"), QByteArray(1024, 'x'));
    Put(at("v35.ryj"), NativeHead("3.5", "三・五版", true));
    Put(at("v317.ryj"), NativeHead("3.17", "ｺﾒﾝﾄ 三・一七", false));
    Put(at("v40.ryj"), NativeHead("4.0", "広い ①", true));
    Put(at("vx.ryj"), NativeHead("x", "古い", false));
    Put(at("long.jww"), JwwFile(longMemo));
    Put(at("v200.jww"), OldJwwHead(200, platform::ToCp932(u"二百版")));
    // The explicit size 11 (4 + 1 + 6) keeps the zero byte and the text behind it in the memo. The
    // list is expected to stop at the zero and show "memo".
    Put(at("zero.jww"), JwwFile(QByteArray("memo\0hidden", 11)));
    Put(at("c.jwc"), JwcFile(QByteArray(70, 'c')));
    Put(at("d.dxf"), kDxf);
    Put(at("upper.RYJ"), NativeHead("4.0", "大文字", true));
    // One row for each file: the kind to list, the name, and the expected comment and size. An
    // empty size means that the size is not compared, as the byte count of a drawing built by the
    // fixtures is not known here.
    const struct {
        int kind;
        const char* name;
        QString comment;
        QString size;
    } cases[] = {
        {0, "empty.ryj", "", "1KB"},
        {0, "k1024.ryj", "", "2KB"},
        // Files above version 3.17 hold their comment wide, as the drawing
        // reader reads them.
        {0, "v35.ryj", "三・五版", "1KB"},
        {0, "v317.ryj", "ｺﾒﾝﾄ 三・一七", "1KB"},
        {0, "v40.ryj", "広い ①", "1KB"},
        {0, "vx.ryj", "古い", "1KB"},
        {0, "upper.RYJ", "大文字", "1KB"},
        {1, "long.jww", QString(150, u'図'), ""},
        // The oldest version: the memo behind its Word length.
        {1, "v200.jww", "二百版", "1KB"},
        {1, "zero.jww", "memo", ""},
        {2, "c.jwc", QString(63, u'c'), ""},
        {3, "d.dxf", "", "1KB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = browser(c.kind);
        QTreeWidgetItem* item = entry(*b, c.name);
        // The captions are printed on failure, which tells a file that was filtered out from one
        // listed under another name.
        ASSERT_NE(item, nullptr) << captions(*b).join('|').toStdString();
        EXPECT_EQ(item->text(1), c.comment);
        if (!c.size.isEmpty()) {
            // The size is padded on the left to 12 characters, so "1KB" has nine blanks in front.
            // With this padding, sorting the column as text also puts the sizes in numeric order.
            EXPECT_EQ(item->text(2), c.size.rightJustified(12));
        }
        EXPECT_FALSE(item->text(3).isEmpty());
    }
    // Only the kind's files are listed.
    auto b = browser(3);
    // The folder holds files of all four kinds by now, so a single caption shows that the other
    // kinds were filtered out.
    EXPECT_EQ(captions(*b), QStringList{"d.dxf"});
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
}

TEST_F(BrowserTest, SizesAndOrderFollowTheirTexts)
{
    // The size is the byte count divided by 1024, rounded down, plus 1: 0 and 1023 give 1KB, and
    // 1024 already gives 2KB.
    EXPECT_EQ(ui::BrowserSizeText(0), QStringLiteral("         1KB"));
    EXPECT_EQ(ui::BrowserSizeText(1023), QStringLiteral("         1KB"));
    EXPECT_EQ(ui::BrowserSizeText(1024), QStringLiteral("         2KB"));
    // 5 * 2^40 bytes are 5368709120 KB, plus 1 makes 5368709121KB. That is exactly 12 characters,
    // so no padding is left, and the number is beyond 32 bits.
    EXPECT_EQ(ui::BrowserSizeText(int64_t(5) << 40), QStringLiteral("5368709121KB"));
    EXPECT_EQ(ui::BrowserCompare("abc", "ABC"), 0);
    EXPECT_LT(ui::BrowserCompare("abc", "abd"), 0);
    EXPECT_LT(ui::BrowserCompare("ab", "abc"), 0);
    // Only A-Z fold; "_" lies between the upper and the lower letters.
    EXPECT_LT(ui::BrowserCompare("Z", "_"), 0);
    // Unfolded, "z" (0x7A) would come after "_" (0x5F). It comes before, so letters are folded to
    // upper case, "Z" being 0x5A; folding to lower case would turn this order round.
    EXPECT_LT(ui::BrowserCompare("z", "_"), 0);
}

TEST_F(BrowserTest, HeaderClicksSortDescendingFirstThenReverse)
{
    // Each comment is the first letter of its file name, so sorting by comment gives the same
    // order as sorting by name and the expected lists below hold for both columns.
    for (const char* n : {"b.ryj", "A.ryj", "c.ryj"})
        Put(at(n), NativeHead("4.0", QString::fromLatin1(n).left(1), true));
    auto b = browser();
    // Whatever the caller passes, a browser starts by name, ascending.
    EXPECT_EQ(b->ColumnToSort, 0);
    EXPECT_EQ(b->Column_sortHan, 0);
    EXPECT_EQ(captions(*b), (QStringList{"A.ryj", "b.ryj", "c.ryj"}));
    // Each click flips the direction, whichever column it lands on. The three clicks in this test
    // take Column_sortHan from 0 to 1, then to 0 on the new column, then to 1 again.
    b->ColumnClick(0);
    EXPECT_EQ(b->Column_sortHan, 1);
    EXPECT_EQ(captions(*b), (QStringList{"c.ryj", "b.ryj", "A.ryj"}));
    b->ColumnClick(1); // another column: reversed again
    EXPECT_EQ(b->ColumnToSort, 1);
    EXPECT_EQ(b->Column_sortHan, 0);
    EXPECT_EQ(captions(*b), (QStringList{"A.ryj", "b.ryj", "c.ryj"}));
    b->ColumnClick(1);
    b->FileList_Set(); // a refill keeps the order
    EXPECT_EQ(captions(*b), (QStringList{"c.ryj", "b.ryj", "A.ryj"}));
}

TEST_F(BrowserTest, SelectingAnEntryFillsNameAndComment)
{
    Put(at("a.b.jww"), JwwFile("memo"));
    auto b = browser(1, 1);
    b->SelectEntry("a.b.jww");
    // The name box takes the text before the first dot, so "a.b.jww" gives "a" and not "a.b". The
    // full path stays in Fsname.
    EXPECT_EQ(b->Edit1->text(), QStringLiteral("a"));
    EXPECT_EQ(b->Edit2->text(), QStringLiteral("memo"));
    EXPECT_EQ(b->Fsname, QDir(work.path()).filePath("a.b.jww"));
}

TEST_F(BrowserTest, SaveAppendsTheKindsExtensionAndAsksBeforeReplacing)
{
    model::ProgramWideRecords().FirstSeta.JwFile_Koment = QStringLiteral("元");
    auto b = browser(0, 1);
    b->Edit1->clear();
    b->SaveAction();
    // An empty name is answered with a message and no result. hantei stays 0 until the browser has
    // one, and callers tell a finished save from an abandoned one by it.
    EXPECT_EQ(messages(), QStringList{QStringLiteral("保存ﾌｧｲﾙ名を正しく入力してください。")});
    EXPECT_EQ(b->hantei, 0);

    boxes.clear();
    b->Edit1->setText("abc.jww");
    b->Edit2->setText(QStringLiteral("新しい"));
    b->SaveAction();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(b->hantei, 1);
    // The browser is on the native kind, so ".jww" counts as part of the name and ".ryj" is
    // appended after it.
    EXPECT_EQ(b->FileName, at("abc.jww.ryj"));
    EXPECT_EQ(b->JwFile_Koment, QStringLiteral("新しい"));
    // The browser hands the comment back; the drawing's stays until saved.
    EXPECT_EQ(model::ProgramWideRecords().FirstSeta.JwFile_Koment, QStringLiteral("元"));

    Put(at("abc.jww.ryj"), "old");
    // A fresh browser is needed because hantei in the first one is already 1 and could not show
    // that Cancel held the save back.
    auto again = browser(0, 1);
    again->Edit1->setText("abc.jww");
    boxes.answerWith(MsgResult::Cancel);
    again->SaveAction();
    EXPECT_EQ(messages().back(), kOverwrite);
    EXPECT_EQ(again->hantei, 0);
    boxes.answerWith(MsgResult::Yes);
    again->SaveAction();
    EXPECT_EQ(again->hantei, 1);
}

TEST_F(BrowserTest, ModesAndKinds)
{
    auto open = browser(2, 0);
    EXPECT_EQ(open->windowTitle(), QStringLiteral("ﾌｧｲﾙ開く"));
    EXPECT_TRUE(open->SpeedButton1->isChecked());
    EXPECT_FALSE(open->ToolBar1->isHidden());
    EXPECT_TRUE(open->ToolBar2->isHidden());
    EXPECT_TRUE(open->Panel2->isHidden());
    EXPECT_EQ(open->kakucyo_Si, QStringLiteral("*.jwc"));

    model::ProgramWideRecords().FirstSeta.JwFile_Koment = QStringLiteral("図面の説明");
    // Built by hand and not through browser(), because the comment has to be set between the
    // constructor and Open_Save_Han.
    auto save = std::make_unique<ui::TShelview>(nullptr, *main, work.path(), 0);
    save->JwFile_Koment = QStringLiteral("図面の説明");
    save->Open_Save_Han(1, 0, 0);
    // The path handed over wins against the kind given to the constructor: "plan.dxf" puts "plan"
    // in the name box and moves the kind from 0 to 3.
    save->FileName_Get(at("plan.dxf"));
    EXPECT_EQ(save->windowTitle(), QStringLiteral("ﾌｧｲﾙ保存"));
    EXPECT_FALSE(save->SpeedButton1->isChecked());
    EXPECT_FALSE(save->Panel2->isHidden());
    EXPECT_EQ(save->Edit1->text(), QStringLiteral("plan"));
    EXPECT_EQ(save->ComboBox1->currentIndex(), 3);
    EXPECT_EQ(save->kakucyoSi_Bubun, QStringLiteral(".dxf"));
    // The comment is still shown although the kind is DXF by now. The box is emptied when the kind
    // is changed through ChangeKind, as the steps below show.
    EXPECT_EQ(save->Edit2->text(), QStringLiteral("図面の説明"));

    // A kind chosen by the user: the comment typed stays with every kind
    // that holds one; DXF greys and empties it until such a kind comes back.
    save->ChangeKind(0);
    EXPECT_EQ(save->Edit2->text(), QStringLiteral("図面の説明"));
    save->Edit2->setText("x");
    save->ChangeKind(2);
    EXPECT_EQ(save->Edit2->text(), QStringLiteral("x"));
    EXPECT_TRUE(save->Edit2->isEnabled());
    save->ChangeKind(1);
    EXPECT_EQ(save->Edit2->text(), QStringLiteral("x"));
    EXPECT_TRUE(save->Edit2->isEnabled());
    save->ChangeKind(3);
    EXPECT_TRUE(save->Edit2->text().isEmpty());
    EXPECT_FALSE(save->Edit2->isEnabled());
    EXPECT_FALSE(save->Label3->isEnabled());
    EXPECT_EQ(save->OpenFileType, 3);
    save->ChangeKind(1);
    // What comes back is the last text typed, "x", and not the comment the browser was opened
    // with, so the typed text has to be kept while the box is empty.
    EXPECT_EQ(save->Edit2->text(), QStringLiteral("x"));

    // A kind out of range starts as the native kind; a missing folder
    // starts at home.
    ui::TShelview odd(nullptr, *main, work.filePath("none/here"), 9);
    EXPECT_EQ(odd.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(odd.Folder(), QDir::cleanPath(QDir::homePath()));
}

TEST_F(BrowserTest, EnterOpensInOpenModeOnlyEscClosesInBoth)
{
    Put(at("plan.ryj"), NativeHead("4.0", "", true));
    auto open = browser(0, 0);
    open->SelectEntry("plan.ryj");
    keyUp(*open, Qt::Key_Return);
    EXPECT_EQ(open->hantei, 1);
    EXPECT_EQ(open->FileName, at("plan.ryj"));
    EXPECT_EQ(open->result(), QDialog::Accepted);

    auto save = browser(0, 1);
    save->SelectEntry("plan.ryj");
    // Key_Enter is the keypad key and Key_Return the main one. In save mode Enter on the list
    // yields no result, so walking through the list cannot overwrite the selected file.
    keyUp(*save, Qt::Key_Enter);
    EXPECT_EQ(save->hantei, 0);
    EXPECT_TRUE(save->FileName.isEmpty());

    for (uint8_t mode : {0, 1}) {
        auto b = browser(0, mode);
        // The browser has to be on the screen first, otherwise the check that Esc hides it would
        // hold without any key.
        b->show();
        b->SelectEntry("plan.ryj");
        keyUp(*b, Qt::Key_Escape);
        EXPECT_EQ(b->hantei, 0);
        EXPECT_FALSE(b->isVisible());
    }

    // A double-click opens in open mode, when its button is released.
    for (uint8_t mode : {0, 1}) {
        auto b = browser(0, mode);
        b->resize(800, 400);
        b->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(b.get()));
        QTreeWidgetItem* item = entry(*b, "plan.ryj");
        ASSERT_NE(item, nullptr);
        // This local point hides the fixture's at() inside the loop, so paths cannot be built with
        // at(name) here.
        const QPoint at = b->ListView1->visualItemRect(item).center();
        QWidget* view = b->ListView1->viewport();
        const QPointF global = view->mapToGlobal(QPointF(at));
        // Item views get their mouse events through the viewport, so the events are sent there.
        // The last release is the step that opens the file; a sequence ending at the double-click
        // event would leave the browser waiting.
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                               QEvent::MouseButtonPress, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease}) {
            // A release names the left button as its cause but no longer lists it among the
            // buttons held down.
            const bool down = t != QEvent::MouseButtonRelease;
            QMouseEvent e(t, QPointF(at), global, Qt::LeftButton,
                          down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view, &e);
        }
        EXPECT_EQ(b->hantei, mode == 0 ? 1 : 0);
        EXPECT_EQ(b->isVisible(), mode != 0);
    }

    // Nothing selected: the open action does nothing and asks nothing.
    auto none = browser(0, 0);
    int asked = 0;
    // The comma expression counts the call and then agrees. If the browser did ask, the open would
    // go on, so both hantei and the counter would give it away.
    none->ConfirmOpen = [&] { return ++asked, true; };
    none->OpenAction();
    EXPECT_EQ(none->hantei, 0);
    EXPECT_EQ(asked, 0);
}

TEST_F(BrowserTest, TheDiscardAnswerKeepsTheBrowserOpen)
{
    Put(at("plan.ryj"), NativeHead("4.0", "", true));
    // Starts on kind 1 and switches to 0, so the OpenFileType checked at the end has to come from
    // the switch and not from the constructor.
    auto b = browser(1, 0);
    b->ChangeKind(0);
    b->show();
    b->SelectEntry("plan.ryj");
    bool keep = true;
    // keep is captured by reference, so changing it below changes the answer without installing
    // the hook again. Returning false refuses the open: the browser stays visible and has no
    // result.
    b->ConfirmOpen = [&] { return !keep; };
    b->ToolButton1->click();
    EXPECT_EQ(b->hantei, 0);
    EXPECT_TRUE(b->isVisible());
    keep = false;
    b->ToolButton1->click();
    EXPECT_EQ(b->hantei, 1);
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(b->OpenFileType, 0);
    EXPECT_EQ(b->SaveFilePath, QDir::cleanPath(work.path()));
}

// Files of each kind that bring a comment, names and dimension settings of
// their own.
struct PreviewTest : BrowserTest {
    // The base SetUp runs first, as it creates the application and the main canvas. Then a native
    // file is written from records of its own, and the program-wide records are filled with
    // different values. Memo, names and dimension settings thus differ between file and open
    // drawing, which makes a leak from a preview visible.
    void SetUp() override
    {
        BrowserTest::SetUp();
        ryjtest::Canvas c;
        c.settings.FPapa_No = 2;
        c.store.Fdata.push_back(ryjtest::Line(0, 0, 100, 100));
        model::ProgramRecords rec;
        rec.FirstSeta.JwFile_Koment = QStringLiteral("native memo");
        rec.Names.setGroupName(0, QStringLiteral("ryjgrp"));
        rec.Names.setLayerName(0, 0, QStringLiteral("ryjlay"));
        rec.SunpoSet.fill(7);
        // The saver gets the local records and not the program-wide ones, so the file can carry
        // its own memo and names without touching the open drawing.
        TRyOpenSaveobj obj(at("n.ryj"), rec);
        ASSERT_TRUE(obj.Ry_save_bk(c.rc(), c.bar));
        Put(at("j.jww"), JwwFile("jww memo"));
        Put(at("c.jwc"), JwcFile("jwc memo"));
        Put(at("d.dxf"), kDxf);

        model::ProgramRecords& mine = model::ProgramWideRecords();
        mine.FirstSeta.JwFile_Koment = QStringLiteral("開いている図面");
        mine.Names.setGroupName(0, QStringLiteral("柱"));
        mine.Names.setLayerName(0, 0, QStringLiteral("壁"));
        mine.SunpoSet.fill(3);
        // The snapshot is taken after all the writes above; the preview test compares the
        // program-wide records with it after each file.
        before = mine;
    }
    model::ProgramRecords before;
};

TEST_F(PreviewTest, PreviewsOfEveryKindLeaveTheMainDrawingAsItWas)
{
    main->SenData_Add(*main->MyDraw1, 0, 0, 10, 10);
    // Copies just the settings part of the canvas, so the later comparison does not depend on the
    // live object.
    const DocumentSettings mainSettings = *main;
    auto b = shownBrowser();
    const struct {
        int kind;
        const char* name;
    } files[] = {{0, "n.ryj"}, {1, "j.jww"}, {2, "c.jwc"}, {3, "d.dxf"}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        b->ChangeKind(f.kind);
        click(*b, f.name);
        EXPECT_EQ(b->Fopname, at(f.name));
        // Shows that the preview was really loaded. Without this, the checks for unchanged records
        // below would also pass if the click had read nothing.
        EXPECT_GT(b->cadBox2().MyDraw1->Fdata.Count(), 0) << messages().join('|').toStdString();
        const model::ProgramRecords& now = model::ProgramWideRecords();
        EXPECT_EQ(now.FirstSeta.JwFile_Koment, before.FirstSeta.JwFile_Koment);
        EXPECT_EQ(now.Names.image, before.Names.image);
        EXPECT_EQ(now.SunpoSet, before.SunpoSet);
        EXPECT_EQ(now.FillPicturePaths, before.FillPicturePaths);
    }
    EXPECT_EQ(main->MyDraw1->Fdata.Count(), 1);
    EXPECT_EQ(main->FPapa_No, mainSettings.FPapa_No);
    EXPECT_EQ(main->FMyMoziRetu, mainSettings.FMyMoziRetu);
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
}

// A click on a file its reader refuses is no open: no message comes, the
// preview says that it cannot show the file, in the reader's words, and the
// next file shown takes the note away.
TEST_F(PreviewTest, AFileThatCannotBeShownIsToldInThePreviewWithoutAMessage)
{
    // The explicit size 13 keeps the zero bytes. The magic is complete, but the next string
    // announces 5 bytes and the data ends there, so the reader has to fail after it has accepted
    // the file as its own.
    Put(at("bad.ryj"), QByteArray("\x09\x00Ry(Qo_K)\x00\x05\x00", 13));
    const QByteArray jww = JwwFile("m");
    // Half of a valid drawing: the signature is intact and the data breaks off later, which
    // differs from a file that is no JWW file at all.
    Put(at("bad.jww"), jww.left(jww.size() / 2));
    Put(at("bad.jwc"), QByteArray(300, 'x'));
    Put(at("bad.dxf"), "  0\nSECTION\nLINE\n");
    auto b = shownBrowser();
    const struct {
        int kind;
        const char* bad;
        const char16_t* reason;
        const char* good;
    } files[] = {
        {0, "bad.ryj", u"このﾌｧｲﾙは壊れているため、開く事ができません！", "n.ryj"},
        {1, "bad.jww", u"JWWファイルが壊れています。", "j.jww"},
        {2, "bad.jwc", u"このファイルは,jw_cadﾃﾞ-ﾀ-ファイルではありません！", "c.jwc"},
        {3, "bad.dxf", u"このファイルは,DXFﾃﾞ-ﾀ-ファイルではありません！", "d.dxf"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.bad);
        b->ChangeKind(f.kind);
        click(*b, f.bad);
        EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
        EXPECT_EQ(b->Fopname, at(f.bad));
        // From the second row on, the preview still holds the good file of the row before, so a
        // count of 0 shows that the refused file also cleared the old figures.
        EXPECT_EQ(b->cadBox2().MyDraw1->Fdata.Count(), 0);
        EXPECT_TRUE(b->previewNote()->isVisible());
        // The note is a fixed first line followed by the reader's reason on the next one. The
        // reason differs for each kind, so the text also shows which reader was at work.
        EXPECT_EQ(b->previewNote()->text(),
                  QStringLiteral(u"表示できません。\n") + QString::fromUtf16(f.reason));
        click(*b, f.good);
        EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
        EXPECT_FALSE(b->previewNote()->isVisible());
        EXPECT_GT(b->cadBox2().MyDraw1->Fdata.Count(), 0);
    }
}

TEST_F(PreviewTest, APreviewIsReadOnceAndFittedToItsPaper)
{
    auto b = shownBrowser();
    TcadBox& box = b->cadBox2();
    const struct {
        int kind;
        const char* name;
        int paper; // the paper the view is fitted to
    } files[] = {{0, "n.ryj", 2}, {1, "j.jww", 3}, {2, "c.jwc", 3}, {3, "d.dxf", 3}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        b->ChangeKind(f.kind);
        click(*b, f.name);
        EXPECT_EQ(box.FPapa_No, f.paper);
        const double left = box.left_x, right = box.Right_x, top = box.left_y;
        // A resize fits the view again. If the preview was already fitted to its paper, the edges
        // come out the same; a view fitted to another paper would jump here.
        box.MResize();
        EXPECT_DOUBLE_EQ(box.left_x, left);
        EXPECT_DOUBLE_EQ(box.Right_x, right);
        EXPECT_DOUBLE_EQ(box.left_y, top);

        // A second click on the same file reads nothing again: the moved
        // view and the figures stay.
        box.View_Pan(50, 50);
        const double panned = box.left_x;
        // The address of the store, its figure count and the panned edge are compared together: a
        // second read could load the same number of figures, but it would not leave the moved view
        // alone.
        const Tdrawinp* store = box.MyDraw1.get();
        const int count = store->Fdata.Count();
        click(*b, f.name);
        EXPECT_EQ(box.MyDraw1.get(), store);
        EXPECT_EQ(box.MyDraw1->Fdata.Count(), count);
        EXPECT_DOUBLE_EQ(box.left_x, panned);
    }
    // The preview switched off reads nothing.
    b->SpeedButton1->setChecked(false);
    b->ChangeKind(0);
    click(*b, "n.ryj");
    // Fopname still names the last file of the loop, so the click on n.ryj was not taken up while
    // the preview button was off.
    EXPECT_EQ(b->Fopname, at("d.dxf"));
}

TEST_F(PreviewTest, PreviewCanvasTakesTheMainCanvasAndSettingsFile)
{
    main->Pen_color[3] = 0x123456;
    main->FMyMoziRetu[5].fontname = QStringLiteral("IPAGothic");
    main->Color = 0x010101;
    {
        // The inner scope ends the settings object once updateFile() has written, so the browser
        // finds the values in the file and not in an object that is still open.
        platform::IniFile ini(platform::ProgramFileWithExtension(".ini"));
        ini.writeString("PenWidth", "PW13", "4");
        ini.writeString("PenWidth", "PWNO", "1");
        ini.writeString("PenCol", "PC2", "255");
        ini.writeString("jw_kanren", "Mozi_PenNo.1", "7");
        ASSERT_TRUE(ini.updateFile());
    }
    auto b = browser(0, 0);
    // Activate() is what brings the main canvas's colours and fonts to the preview canvas. The pen
    // width and colour from the settings file are checked after a click, when a preview has been
    // read.
    b->Activate();
    TcadBox& box = b->cadBox2();
    EXPECT_EQ(box.message_name(), QStringLiteral("TShelview"));
    EXPECT_EQ(box.Pen_color[3], 0x123456u);
    EXPECT_EQ(box.FMyMoziRetu[5].fontname, QStringLiteral("IPAGothic"));
    EXPECT_EQ(box.Color, 0x010101u);
    EXPECT_TRUE(box.FDothyouzi);

    click(*b, "n.ryj");
    EXPECT_EQ(box.Pen_width[3], 4); // set 1, pen 3: "PW13"
    EXPECT_EQ(box.Pen_color[2], 255u);
    // One entry in the file is expected in both element 0 and element 1. KomandoSettei is shared
    // by the whole program, so it is reset at the end of the test.
    EXPECT_EQ(KomandoSettei.Mozi_PenNo[0], 7);
    EXPECT_EQ(KomandoSettei.Mozi_PenNo[1], 7);

    // A set number beyond the three sets counts as set 0.
    {
        platform::IniFile ini(platform::ProgramFileWithExtension(".ini"));
        ini.writeString("PenWidth", "PWNO", "5");
        ini.writeString("PenWidth", "PW3", "6");
        ASSERT_TRUE(ini.updateFile());
    }
    // Another file has to be clicked here: n.ryj is already shown, and a second click on it would
    // read nothing again. Pen 3 then goes from 4 to 6, with the key "PW3" holding no set number
    // because set 0 is in use.
    b->ChangeKind(3);
    click(*b, "d.dxf");
    EXPECT_EQ(box.Pen_width[3], 6);
    model::ResetCommandSettings();
}

TEST_F(BrowserTest, DeleteRefillsTheListCopyDoesNot)
{
    QTemporaryDir data;
    // On Linux desktops the trash lies below XDG_DATA_HOME, so whatever a delete moves there ends
    // up in a temporary folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    Put(at("a.ryj"), "a");
    Put(at("b.ryj"), "b");
    auto b = browser();

    // Nothing focused: the pop-up commands do nothing.
    b->DeleteFocused();
    b->CopyElsewhere();
    b->OpenInNewInstance();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_TRUE(started.isEmpty());

    b->SelectEntry("a.ryj");
    boxes.answerWith(MsgResult::Cancel);
    b->DeleteFocused();
    EXPECT_TRUE(QFile::exists(at("a.ryj")));
    boxes.answerWith(MsgResult::Yes);
    b->DeleteFocused();
    EXPECT_FALSE(QFile::exists(at("a.ryj"))) << messages().join('|').toStdString();
    EXPECT_EQ(captions(*b), QStringList{"b.ryj"});

    // A copy into another folder; the list stays as it was.
    Put(at("c.ryj"), "c");
    b->SelectEntry("b.ryj");
    copyTarget = other.path();
    b->CopyElsewhere();
    EXPECT_EQ(folderCaption, QStringLiteral("送り先を指定してください。"));
    EXPECT_EQ(mainwindow_test::ReadFile(other.filePath("b.ryj")), QByteArray("b"));
    // c.ryj was written to the folder just before the copy, so a refill would have brought it into
    // the list. Its absence shows that copying does not refill.
    EXPECT_EQ(captions(*b), QStringList{"b.ryj"});

    // Replacing asks; Cancel keeps the file there.
    Put(other.filePath("b.ryj"), "older");
    boxes.clear();
    boxes.answerWith(MsgResult::Cancel);
    b->CopyElsewhere();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(mainwindow_test::ReadFile(other.filePath("b.ryj")), QByteArray("older"));
    boxes.answerWith(MsgResult::Yes);
    b->CopyElsewhere();
    EXPECT_EQ(mainwindow_test::ReadFile(other.filePath("b.ryj")), QByteArray("b"));

    // Into its own folder: refused, the file kept whole.
    copyTarget = work.path();
    boxes.clear();
    // Yes is scripted so that a replace question, if one came, would be granted. The file still
    // has to be whole, and a copy that opened its target for writing first would already have
    // emptied its own source.
    boxes.answerWith(MsgResult::Yes);
    b->CopyElsewhere();
    EXPECT_EQ(mainwindow_test::ReadFile(at("b.ryj")), QByteArray("b"));
    EXPECT_EQ(boxes.boxes().size(), 1u);
    qunsetenv("XDG_DATA_HOME");
}

// 別フォルダに保存 writes the copy whole or not at all, as every save: a
// copy there kept byte for byte on a full disk with nothing beside it and
// the system's reason told; a name as long as the folder takes (255 bytes)
// copied; a link there stays a link, the file it names replaced.
TEST_F(BrowserTest, ACopyElsewhereIsWholeOrNotMade)
{
    // 251 letters and the 4 of the extension make 255 bytes. A copy that went through a helper
    // file named after the target plus a suffix would exceed the limit for this name.
    const QString longName = QString(251, u'n') + QStringLiteral(".ryj");
    // Three times the size limit set below, so the write fails in the middle and not at the start.
    const QByteArray plan(300000, 'p');
    Put(at(longName), "long");
    Put(at("plan.ryj"), plan);
    Put(at("linked.ryj"), "new");
    Put(other.filePath("plan.ryj"), "older");
    Put(other.filePath("real.ryj"), "old");
    ASSERT_TRUE(QFile::link(other.filePath("real.ryj"), other.filePath("linked.ryj")));
    // Hidden and System are included so that a leftover temporary file with a leading dot, or a
    // broken link, would show up in the comparison after the failed copy.
    const QStringList there = QDir(other.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    auto b = browser();
    copyTarget = other.path();

    b->SelectEntry(longName);
    b->CopyElsewhere();
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    EXPECT_EQ(mainwindow_test::ReadFile(other.filePath(longName)), QByteArray("long"));

    boxes.clear();
    boxes.answerWith(MsgResult::Yes);
    b->SelectEntry("plan.ryj");
    {
        // The limit lasts as long as this object, and the scope closes before the test reads files
        // and copies again. Writing beyond 100000 bytes fails with EFBIG, the reason the message
        // has to repeat.
        const testsupport::FileSizeLimit full(100000);
        b->CopyElsewhere();
    }
    // Two boxes: the question whether to replace, answered with Yes, and then the message about
    // the failed copy. ASSERT, because the next check reads element 1.
    ASSERT_EQ(boxes.boxes().size(), 2u) << messages().join('|').toStdString();
    EXPECT_EQ(boxes.boxes()[1].text, other.filePath("plan.ryj") + QStringLiteral(u" をコピーできません。\n") +
                                         qt_error_string(EFBIG));
    EXPECT_EQ(mainwindow_test::ReadFile(other.filePath("plan.ryj")), QByteArray("older"));
    QStringList withLong = there;
    withLong << longName;
    // entryList() returns the names sorted. They are all in lower case, so a plain sort gives the
    // same order, and the list may differ from the earlier one just by the long name.
    withLong.sort();
    EXPECT_EQ(QDir(other.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), withLong);
    b->CopyElsewhere();
    // Compared inside EXPECT_TRUE, so a failure does not print 300000 bytes.
    EXPECT_TRUE(mainwindow_test::ReadFile(other.filePath("plan.ryj")) == plan);

    b->SelectEntry("linked.ryj");
    b->CopyElsewhere();
    EXPECT_TRUE(QFileInfo(other.filePath("linked.ryj")).isSymLink());
    EXPECT_EQ(mainwindow_test::ReadFile(other.filePath("real.ryj")), QByteArray("new"));
}

TEST_F(BrowserTest, NewInstanceGetsTheFileAsItsOneArgument)
{
    Put(at("with space.ryj"), "x");
    auto b = browser();
    b->show();
    b->SelectEntry("with space.ryj");
    b->OpenInNewInstance();
    // Exactly two entries: the program and the path. A path split at its blank, or a further
    // argument, would make the list longer.
    EXPECT_EQ(started, (QStringList{QCoreApplication::applicationFilePath(), at("with space.ryj")}));
    EXPECT_EQ(b->hantei, 0);
    EXPECT_FALSE(b->isVisible());
}

// ---- From the main window ----

struct WindowBrowserTest : filetest::FileWindowTest {
    QTemporaryDir home; // where a browser without a stored folder starts
    QByteArray savedHome = qgetenv("HOME");

    void SetUp() override
    {
        // HOME is redirected before the base SetUp runs, so nothing done there sees the real home
        // folder. The lines after it need the window w, which the base provides, and replace its
        // file chooser with the real browser.
        qputenv("HOME", QFile::encodeName(home.path()));
        FileWindowTest::SetUp();
        w->ChooseFile = ui::ShowFileBrowser;
        w->SaveFilePath = work.path();
    }
    void TearDown() override
    {
        // The base is taken down while HOME still points to the temporary folder; the saved value
        // comes back last.
        FileWindowTest::TearDown();
        qputenv("HOME", savedHome);
    }
    // Runs the window's command with the script answering its browser.
    template <class Command>
    void withBrowser(Command command, std::function<void(ui::TShelview&)> script)
    {
        // The script has to be registered before the command starts, because the command does not
        // return until the browser is closed. For the same reason each script must end by closing
        // it, through a save, an open or Cancel.
        uitest::WhenShown<ui::TShelview>(std::move(script));
        command();
    }
};

TEST_F(WindowBrowserTest, EachKindSavesUnderTheTypedNameAndOpensFromTheList)
{
    const char* extensions[] = {".ryj", ".jww", ".jwc", ".dxf"};
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        boxes.answerWith(MsgResult::Yes);
        w->Action43Execute(nullptr);
        w->SaveFilePath = work.path(); // the new drawing read the stored folder again
        addLines(3);
        withBrowser([&] { EXPECT_TRUE(w->N15Click()) << messages().join('|').toStdString(); },
                    [kind](ui::TShelview& d) {
                        d.ChangeKind(kind);
                        d.Edit1->setText(QStringLiteral("plan%1").arg(kind));
                        d.ToolButton2->click();
                    });
        const QString saved = at(QStringLiteral("plan%1").arg(kind) + extensions[kind]);
        EXPECT_EQ(w->SaveFileName, saved);
        EXPECT_TRUE(QFile::exists(saved));
        EXPECT_EQ(w->OpenFileType, kind);

        boxes.clear();
        // The drawing was saved a moment ago and the question still comes, since it depends on the
        // drawing having figures and not on unsaved changes.
        boxes.answerWith(MsgResult::Yes); // the discard question
        withBrowser([&] { w->Open1Click(); },
                    [&](ui::TShelview& d) {
                        // The new browser starts on the kind of the last save, so the entry can be
                        // selected without switching the kind first.
                        EXPECT_EQ(d.ComboBox1->currentIndex(), kind);
                        d.SelectEntry(QFileInfo(saved).fileName());
                        d.ToolButton1->click();
                    });
        // ASSERT, because front() on an empty list is undefined.
        ASSERT_FALSE(messages().isEmpty());
        EXPECT_EQ(messages().front(), kDiscard);
        EXPECT_EQ(boxes.boxes().size(), 1u) << messages().join('|').toStdString();
        EXPECT_EQ(w->SaveFileName, saved);
        EXPECT_EQ(figures(), 3);
    }
}

TEST_F(WindowBrowserTest, OverwriteCancelKeepsTheBrowserOpen)
{
    addLines(2);
    filetest::WriteDrawing(at("kept.ryj"), 5);
    const QByteArray old = mainwindow_test::ReadFile(at("kept.ryj"));
    bool stillOpen = false;
    withBrowser([&] { EXPECT_FALSE(w->N15Click()); },
                [&](ui::TShelview& d) {
                    d.Edit1->setText("kept");
                    boxes.answerWith(MsgResult::Cancel);
                    d.ToolButton2->click();
                    // The visibility is read inside the script, while the command is still
                    // waiting. After withBrowser returns the browser is closed either way, and the
                    // check would say nothing.
                    stillOpen = d.isVisible();
                    d.Cancel();
                });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(messages(), QStringList{kOverwrite});
    EXPECT_EQ(mainwindow_test::ReadFile(at("kept.ryj")), old);
    EXPECT_TRUE(w->SaveFileName.isEmpty());
}

TEST_F(WindowBrowserTest, TheDiscardQuestionComesForAnyDrawingWithFigures)
{
    filetest::WriteDrawing(at("plan.ryj"), 4);
    // A new drawing full of figures.
    addLines(2);
    bool stillOpen = false;
    withBrowser([&] { w->Open1Click(); },
                [&](ui::TShelview& d) {
                    d.SelectEntry("plan.ryj");
                    boxes.answerWith(MsgResult::Cancel);
                    d.ToolButton1->click();
                    stillOpen = d.isVisible();
                    boxes.answerWith(MsgResult::Yes);
                    d.ToolButton1->click();
                });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(messages(), (QStringList{kDiscard, kDiscard}));
    // The drawing had 2 figures and the file has 4, so this count shows that the file replaced the
    // drawing and was not added to it.
    EXPECT_EQ(figures(), 4);

    // An empty drawing is dropped without a word.
    boxes.answerWith(MsgResult::Yes);
    w->Action43Execute(nullptr);
    w->SaveFilePath = work.path();
    boxes.clear();
    withBrowser([&] { w->Open1Click(); },
                [&](ui::TShelview& d) {
                    d.SelectEntry("plan.ryj");
                    d.ToolButton1->click();
                });
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    EXPECT_EQ(figures(), 4);
}

TEST_F(WindowBrowserTest, CancellingLeavesTheCommentSavingTakesTheEditedOne)
{
    addLines(1);
    model::ProgramWideRecords().FirstSeta.JwFile_Koment = QStringLiteral("元の説明");
    withBrowser([&] { EXPECT_FALSE(w->N15Click()); },
                [](ui::TShelview& d) {
                    EXPECT_EQ(d.Edit2->text(), QStringLiteral("元の説明"));
                    d.Edit2->setText(QStringLiteral("書換え"));
                    // One click on column 2 turns the direction from 0 to 1. The window has to
                    // take over both values although the browser is cancelled right after.
                    d.ColumnClick(2);
                    d.ToolButton4->click();
                });
    EXPECT_EQ(model::ProgramWideRecords().FirstSeta.JwFile_Koment, QStringLiteral("元の説明"));
    // The sort state comes back even without a result.
    EXPECT_EQ(w->SColumnToSort, 2);
    EXPECT_TRUE(w->SColumn_sortHan);

    withBrowser([&] { EXPECT_TRUE(w->N15Click()); },
                [](ui::TShelview& d) {
                    d.Edit1->setText("noted");
                    d.Edit2->setText(QStringLiteral("新しい説明"));
                    d.ToolButton2->click();
                });
    EXPECT_EQ(model::ProgramWideRecords().FirstSeta.JwFile_Koment, QStringLiteral("新しい説明"));
    // The file is read into separate records, so the comment found there comes from the file and
    // not from the program-wide records, which already hold the same text.
    model::ProgramRecords read;
    ryjtest::Canvas c;
    TRyOpenSaveobj obj(at("noted.ryj"), read);
    ASSERT_TRUE(obj.Ry_Open(c.rc(), c.bar, 0, false, 0));
    EXPECT_EQ(read.FirstSeta.JwFile_Koment, QStringLiteral("新しい説明"));
}

// ---- The save band as the user works it ----

// What wrote a file, by its first bytes: "ryj", "jww", "jwc", "dxf", or
// empty for anything else.
QString WrittenKind(const QString& path)
{
    // Goes by the content, so a file written in one format under another kind's extension is
    // noticed.
    const QByteArray bytes = mainwindow_test::ReadFile(path);
    // The magic stands behind a 2-byte length, hence the offset of 2.
    if (bytes.mid(2, 8) == "Ry(Qo_K)")
        return QStringLiteral("ryj");
    if (bytes.startsWith("JwwData."))
        return QStringLiteral("jww");
    if (bytes.startsWith("jw_cad(c)data"))
        return QStringLiteral("jwc");
    // AC1009 is the version mark of the R12 format. Trimming drops the line end after EOF. The
    // short kDxf text above has no version mark, so this function returns an empty string for it.
    if (bytes.contains("AC1009") && bytes.trimmed().endsWith("EOF"))
        return QStringLiteral("dxf");
    return {};
}

// Every file below the folder, by its path from there.
QStringList FilesBelow(const QString& folder)
{
    QStringList out;
    // Folders themselves are not listed, so an empty "sub" or a folder named "box.ryj" does not
    // disturb the comparisons. The iterator promises no order, so the result is sorted.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

// Indexed by the kind number used throughout: 0 native, 1 JWW, 2 JWC, 3 DXF.
const char* const kKindNames[4] = {"ryj", "jww", "jwc", "dxf"};

struct SaveBandTest : WindowBrowserTest {
    QTemporaryDir other; // a folder a full path names

    // The kind chosen on the kind box with the arrow keys, one kind a key.
    static void chooseKind(ui::TShelview& d, int kind)
    {
        QComboBox* box = d.ComboBox1;
        box->setFocus();
        // Four steps are enough to get from any kind to any other. The bound turns a box that does
        // not react to the keys into a failed check instead of an endless loop.
        for (int step = 0; step < 4 && box->currentIndex() != kind; ++step)
            QTest::keyClick(box, box->currentIndex() < kind ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(box->currentIndex(), kind);
    }
    // A click into the name box, Ctrl+A and the name typed over what it held.
    static void typeName(ui::TShelview& d, const QString& name)
    {
        QTest::mouseClick(d.Edit1, Qt::LeftButton);
        QTest::keyClick(d.Edit1, Qt::Key_A, Qt::ControlModifier);
        // Typing replaces the text selected by Ctrl+A. An empty name sends no keys and leaves the
        // old text in place, so typeName(d, "") works just on a box that is already empty, and the
        // check below reports any other case.
        QTest::keyClicks(d.Edit1, name);
        EXPECT_EQ(d.Edit1->text(), name);
    }
    static void enter(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }

    // Save-as of the drawing with the browser worked by `script`; whether
    // the window says it saved.
    bool saveAs(std::function<void(ui::TShelview&)> script)
    {
        // Each save starts from an unnamed drawing in the work folder.
        w->SaveFileName.clear();
        w->SaveFilePath = work.path();
        bool saved = false;
        withBrowser([&] { saved = w->N15Click(); }, std::move(script));
        return saved;
    }
};

TEST_F(SaveBandTest, TheNameTypedIsTheNameWritten)
{
    // The rows with "sub/" need the folder to be there: a save into a missing folder is refused
    // with a message, not answered by creating it.
    QDir(work.path()).mkdir("sub");
    addLines(2);
    const struct {
        int kind;
        const char* typed;
        const char* written;
    } cases[] = {
        {0, "plan.ryj", "plan.ryj"},
        {0, "plan.RYJ", "plan.RYJ"},
        {1, "plan.jww", "plan.jww"},
        {1, "Plan.JWW", "Plan.JWW"},
        {2, "plan.jwc", "plan.jwc"},
        {3, "plan.Dxf", "plan.Dxf"},
        {1, "plan", "plan.jww"},
        // Another kind's extension or a dot inside is part of the name.
        {0, "plan.jww", "plan.jww.ryj"},
        {3, "plan.ryj", "plan.ryj.dxf"},
        {0, "plan.v2", "plan.v2.ryj"},
        {2, "plan.v2.jwc", "plan.v2.jwc"},
        // A folder below the browser's.
        {0, "sub/plan", "sub/plan.ryj"},
        {1, "sub/plan.jww", "sub/plan.jww"},
        // Blanks around the name are not kept.
        {0, " plan.ryj  ", "plan.ryj"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes.clear();
        EXPECT_TRUE(saveAs([&](ui::TShelview& d) {
            chooseKind(d, c.kind);
            typeName(d, QString::fromUtf8(c.typed));
            enter(d.Edit1);
        })) << messages().join('|').toStdString();
        EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
        // The whole tree is compared and not one path, so a second file under a doubled or
        // unwanted extension would be found as well.
        EXPECT_EQ(FilesBelow(work.path()), QStringList{c.written});
        EXPECT_EQ(WrittenKind(at(c.written)), kKindNames[c.kind]);
        EXPECT_EQ(w->SaveFileName, at(c.written));
        // Several rows write the same name, for instance "plan.ryj" in the first and the last.
        // Without the removal the later one would bring up the overwrite question.
        QFile::remove(at(c.written));
    }

    // A full path names the folder itself.
    EXPECT_TRUE(saveAs([&](ui::TShelview& d) {
        typeName(d, other.filePath("elsewhere"));
        enter(d.Edit1);
    }));
    EXPECT_EQ(FilesBelow(other.path()), QStringList{"elsewhere.ryj"});
    EXPECT_EQ(w->SaveFileName, other.filePath("elsewhere.ryj"));
}

TEST_F(SaveBandTest, AKindSwitchChangesTheExtensionInTheBox)
{
    addLines(1);
    // An extension belonging to one of the four kinds is swapped for the new kind's own, in lower
    // case: "PLAN.RYJ" becomes "PLAN.dxf". In "plan.v2" the ending belongs to no kind, so the box
    // keeps it and the save appends ".jww".
    const struct {
        const char* typed; // with the native kind
        int kind;          // then chosen
        const char* shown;
        const char* written;
    } cases[] = {
        {"plan.ryj", 1, "plan.jww", "plan.jww"},
        {"PLAN.RYJ", 3, "PLAN.dxf", "PLAN.dxf"},
        // Another kind's extension follows the kind as well.
        {"plan.jww", 3, "plan.dxf", "plan.dxf"},
        {"plan.jww", 1, "plan.jww", "plan.jww"},
        // A name without one of the kinds' extensions stays as typed.
        {"plan", 2, "plan", "plan.jwc"},
        {"plan.v2", 1, "plan.v2", "plan.v2.jww"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_TRUE(saveAs([&](ui::TShelview& d) {
            typeName(d, QString::fromUtf8(c.typed));
            chooseKind(d, c.kind);
            EXPECT_EQ(d.Edit1->text(), QString::fromUtf8(c.shown));
            QTest::mouseClick(d.Edit1, Qt::LeftButton);
            enter(d.Edit1);
        })) << messages().join('|').toStdString();
        EXPECT_EQ(FilesBelow(work.path()), QStringList{c.written});
        EXPECT_EQ(WrittenKind(at(c.written)), kKindNames[c.kind]);
        QFile::remove(at(c.written));
    }

    // There and back: the box ends where the kind does.
    EXPECT_TRUE(saveAs([&](ui::TShelview& d) {
        typeName(d, "round.ryj");
        chooseKind(d, 2);
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("round.jwc"));
        chooseKind(d, 0);
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("round.ryj"));
        d.ToolButton2->click();
    }));
    EXPECT_EQ(FilesBelow(work.path()), QStringList{"round.ryj"});
}

TEST_F(SaveBandTest, TheCommentStaysAcrossKindSwitches)
{
    addLines(1);
    const QString memo = QStringLiteral("木造平面図");
    model::ProgramWideRecords().FirstSeta.JwFile_Koment = memo;
    EXPECT_TRUE(saveAs([&](ui::TShelview& d) {
        EXPECT_EQ(d.Edit2->text(), memo);
        chooseKind(d, 1);
        EXPECT_EQ(d.Edit2->text(), memo);
        EXPECT_TRUE(d.Edit2->isEnabled());
        // A DXF file holds none: the box greys and empties, and the comment
        // comes back with a kind that holds one.
        chooseKind(d, 3);
        EXPECT_FALSE(d.Edit2->isEnabled());
        EXPECT_TRUE(d.Edit2->text().isEmpty());
        chooseKind(d, 0);
        EXPECT_EQ(d.Edit2->text(), memo);
        chooseKind(d, 1);
        typeName(d, "plan");
        enter(d.Edit1);
    })) << messages().join('|').toStdString();
    EXPECT_EQ(WrittenKind(at("plan.jww")), QStringLiteral("jww"));
    // The comment is read back from the written file through the function that serves the
    // browser's list, so this also shows that the list will display it.
    EXPECT_EQ(ui::BrowserListComment(at("plan.jww"), 1), memo);
    EXPECT_EQ(model::ProgramWideRecords().FirstSeta.JwFile_Koment, memo);

    // A DXF save leaves the drawing's comment for its next save.
    EXPECT_TRUE(saveAs([&](ui::TShelview& d) {
        chooseKind(d, 3);
        typeName(d, "plan");
        enter(d.Edit1);
    })) << messages().join('|').toStdString();
    EXPECT_EQ(WrittenKind(at("plan.dxf")), QStringLiteral("dxf"));
    // The comment box was empty when the DXF file was saved. Taking its text over would have wiped
    // the drawing's comment, and the JWC save that follows would have had nothing to write.
    EXPECT_EQ(model::ProgramWideRecords().FirstSeta.JwFile_Koment, memo);
    EXPECT_TRUE(saveAs([&](ui::TShelview& d) {
        EXPECT_EQ(d.Edit2->text(), memo);
        chooseKind(d, 2);
        typeName(d, "plan");
        enter(d.Edit1);
    })) << messages().join('|').toStdString();
    EXPECT_EQ(ui::BrowserListComment(at("plan.jwc"), 2), memo);
}

TEST_F(SaveBandTest, EnterSavesAsTheSaveButtonDoes)
{
    addLines(2);
    // The file holds 5 figures and the drawing 2, so the count of 2 at the end proves that the
    // second Enter replaced the file.
    filetest::WriteDrawing(at("kept.ryj"), 5);
    const QByteArray old = mainwindow_test::ReadFile(at("kept.ryj"));
    bool stillOpen = false;
    // Enter on a name in use asks first; Cancel keeps the browser and the file.
    EXPECT_TRUE(saveAs([&](ui::TShelview& d) {
        typeName(d, "kept");
        boxes.answerWith(MsgResult::Cancel);
        enter(d.Edit1);
        stillOpen = d.isVisible();
        EXPECT_EQ(mainwindow_test::ReadFile(at("kept.ryj")), old);
        boxes.answerWith(MsgResult::Yes);
        enter(d.Edit1);
    }));
    EXPECT_TRUE(stillOpen);
    // The question is put anew on each Enter; a refusal is not remembered, and neither is the name
    // it was about.
    EXPECT_EQ(messages(), (QStringList{kOverwrite, kOverwrite}));
    EXPECT_EQ(filetest::FiguresIn(at("kept.ryj")), 2);

    // Enter in the comment box saves with the comment typed.
    boxes.clear();
    EXPECT_TRUE(saveAs([&](ui::TShelview& d) {
        typeName(d, "noted");
        QTest::mouseClick(d.Edit2, Qt::LeftButton);
        QTest::keyClick(d.Edit2, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.Edit2, "memo");
        enter(d.Edit2);
    }));
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    EXPECT_EQ(ui::BrowserListComment(at("noted.ryj"), 0), QStringLiteral("memo"));
}

TEST_F(SaveBandTest, ANameThatNamesNoFileIsToldInTheBrowser)
{
    addLines(1);
    // With the extension added, the typed "box" leads to this folder, which a file cannot replace.
    // It has to be refused as a bad name and not offered for overwriting.
    QDir(work.path()).mkpath("box.ryj");
    const QString badName = QStringLiteral("保存ﾌｧｲﾙ名を正しく入力してください。");
    // Blanks around a name are dropped, so "   " counts as empty. "sub/" ends without a file name
    // and gets the same message, although no such folder exists here; "gone/plan" has a name, so
    // there the missing folder is reported instead.
    const struct {
        const char* typed;
        QString message;
    } cases[] = {
        {"", badName},
        {"   ", badName},
        {"sub/", badName},
        {"box", badName}, // box.ryj is a folder
        {"gone/plan", QDir::toNativeSeparators(work.filePath("gone")) +
                          QStringLiteral(" はフォルダではありません。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes.clear();
        bool stillOpen = false;
        // The browser stays for the name to be mended.
        EXPECT_TRUE(saveAs([&](ui::TShelview& d) {
            typeName(d, QString::fromUtf8(c.typed));
            enter(d.Edit1);
            stillOpen = d.isVisible();
            // The same browser takes the next name, so one script covers both the refusal and the
            // save that ends it. Without that second save the command would not return.
            typeName(d, "mended");
            enter(d.Edit1);
        }));
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(FilesBelow(work.path()), QStringList{"mended.ryj"});
        QFile::remove(at("mended.ryj"));
    }
}

TEST_F(SaveBandTest, AnEmptyDrawingIsSavedInEveryKindAndOpensAgain)
{
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        boxes.clear();
        const QString name = QStringLiteral("empty.") + kKindNames[kind];
        EXPECT_TRUE(saveAs([&](ui::TShelview& d) {
            chooseKind(d, kind);
            typeName(d, "empty");
            enter(d.Edit1);
        }));
        EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
        EXPECT_EQ(WrittenKind(at(name)), kKindNames[kind]);
        EXPECT_EQ(w->SaveFileName, at(name));
        EXPECT_FALSE(w->update_data);

        withBrowser([&] { w->Open1Click(); },
                    [&](ui::TShelview& d) {
                        d.SelectEntry(name);
                        d.ToolButton1->click();
                    });
        // Opening asks nothing, as the drawing has no figures to lose. An error message from
        // reading the empty file would also show up here.
        EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
        EXPECT_EQ(w->SaveFileName, at(name));
        EXPECT_EQ(figures(), 0);
    }
}

} // namespace
} // namespace file_browser_test
