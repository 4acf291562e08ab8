// The leader text window on a canvas with every command family: what it
// opens with, the list's joining buttons, the reversal of the pieces, the
// registered strings, the finish schedule's rooms, the clipboard's lines,
// the line pitch, the taking of texts from the drawing, its browsing
// height, what leaving and closing keep.

#include "ui/panel_canvas_fixture.h"

#include "members/finish_schedule/finish_schedule_file.h"
#include "model/main_settings_records.h"
#include "platform/clipboard.h"
#include "platform/cp932.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/text_edit_menu.h"
#include "ui/dialogs/leader_text_window.h"
#include "ui/panels/panel_tools.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace leader_text_window_test {

namespace {

using ui::TFhikid1;
namespace off = members::rsiage_offset;

// Writes one length-prefixed string into a record: the byte at `offset` holds the count, the text
// follows from `offset` + 1. Nothing here checks the size, so the caller must choose text that
// fits its field and a count that fits one byte.
void PutText(QByteArray& record, int offset, const char* utf8)
{
    // The count is taken after the conversion to CP932, so it is in bytes and not in characters:
    // "2400" counts 4, and "居間" counts 4 as well, two bytes for each character.
    const QByteArray bytes = platform::ToCp932(QString::fromUtf8(utf8));
    record[offset] = static_cast<char>(bytes.size());
    std::memcpy(record.data() + offset + 1, bytes.constData(), static_cast<size_t>(bytes.size()));
}

// A room of the finish schedule: storey 2, ceiling 2400, the name and the
// finishes given (empty ones left out).
QByteArray Room(const char* name, const char* name2 = "", const char* floor1 = "",
                const char* floor3 = "", const char* wall1 = "", const char* cornice2 = "")
{
    // Zero-filled, so a field that is not written has a count byte of 0 and reads as an empty
    // string. PutText with "" leaves the same 0, which is how the default arguments stay left out.
    QByteArray r(members::RsiageBytes, '\0');
    PutText(r, off::Kai, "2");
    PutText(r, off::TenzyouH, "2400");
    PutText(r, off::Situmei, name);
    // The second name starts 61 bytes after the first, so the first name and its count byte must
    // fit in 61 bytes or this write would overlap it.
    PutText(r, off::Situmei + 61, name2);
    PutText(r, off::Yuka, floor1);
    // The floor finishes lie 127 bytes apart, so 2 * 127 reaches the third. The second stays
    // empty, which leaves a gap between two filled entries for the listing to skip.
    PutText(r, off::Yuka + 2 * 127, floor3);
    PutText(r, off::kabe, wall1);
    // Only the second cornice entry is filled and the first stays empty, so a room can have a
    // cornice finish without a first entry to carry the heading.
    PutText(r, off::Mawarib + 61, cornice2);
    return r;
}

// Holds all that the window is linked to. The links are pointers into this object, so a window
// made by make() must go before the fixture does; the tests keep it in a local variable, which
// ensures that.
class LeaderTextWindow : public uitest::PanelCanvasTest {
protected:
    // The main settings records are global and outlive a test, so they are reset here and again in
    // TearDown. The clipboard works on the in-memory backend, which keeps the tests off the
    // desktop's own clipboard.
    void SetUp() override
    {
        uitest::PanelCanvasTest::SetUp();
        model::ResetMainSettingsRecords();
        clipboard = std::make_unique<platform::Clipboard>(memory);
        folder = program.path();
    }
    void TearDown() override { model::ResetMainSettingsRecords(); }

    // Builds the window on the fixture's own fields, so that a test can read straight from `memo`,
    // `history`, `left` and `top` what the window stored. Values the window needs at opening have
    // to be set before this call.
    std::unique_ptr<TFhikid1> make()
    {
        ui::LeaderTextLinks l;
        l.canvas = &box();
        l.memo = &memo;
        l.history = &history;
        l.left = &left;
        l.top = &top;
        l.programFolder = &folder;
        l.writable = &writable;
        // The mode is handed over as a function and not as a value, so a test may change
        // `leaderMode` after the window is made and the window sees the new one at its next
        // question.
        l.leaderMode = [this]() -> std::optional<Sbuttontype> { return leaderMode; };
        l.clipboard = [this] { return clipboard.get(); };
        return std::make_unique<TFhikid1>(&owner, l);
    }
    // The file object closes at the end of this function, which flushes the bytes to disk before
    // the window reads them. A failed ASSERT ends only this helper and not the calling test.
    void writeSiage(const QByteArray& bytes)
    {
        QFile f(QDir(program.path()).filePath("siage.stc"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QStringList listItems(const QListWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    static QStringList historyOf(const QComboBox* b)
    {
        QStringList out;
        for (int i = 0; i < b->count(); ++i)
            out << b->itemText(i);
        return out;
    }
    // Adds the rows to the selection and drops none. A test that wants other rows has to call
    // clearSelection first, or the earlier rows would be joined again.
    void select(TFhikid1& w, std::initializer_list<int> rows)
    {
        for (int r : rows)
            w.ListBox1->item(r)->setSelected(true);
    }

    QWidget owner;
    QTemporaryDir program;
    // A field of its own because the link takes an address: the path returned by the temporary
    // folder is a temporary and could not be pointed to.
    QString folder;
    QStringList memo, history;
    int16_t left = 0, top = 0;
    bool writable = true;
    // An empty value stands for the leader panel not being there; otherwise it is the mode to go
    // back to after texts were taken from the drawing.
    std::optional<Sbuttontype> leaderMode = dtRenSunpoCyusin2;
    platform::MemoryClipboardBackend memory;
    std::unique_ptr<platform::Clipboard> clipboard;
};

TEST_F(LeaderTextWindow, OpensWithTheLeaderTextListHistoryStyleAndPitch)
{
    RFirstData11.HikiMozi = QStringLiteral("A..B");
    RFirstData11.HikiMoziNo = 5;
    RFirstData11.Hikikankaku = -1.5;
    memo = {"床", "壁"};
    // The entries run from "0" to "24". Keeping the last 20 drops the five oldest at the front, so
    // the list then begins with "5".
    for (int i = 0; i < 25; ++i)
        history << QString::number(i);
    auto w = make();
    EXPECT_EQ(w->windowTitle(), "引出線文字入力");
    EXPECT_TRUE(w->windowFlags() & Qt::Tool);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->HikiBox1->currentText(), "A..B");
    EXPECT_EQ(listItems(w->ListBox1), memo);
    ASSERT_EQ(history.size(), 20) << "the shared history keeps its last 20";
    EXPECT_EQ(history.front(), "5");
    EXPECT_EQ(historyOf(w->HikiBox1), history);
    ASSERT_EQ(w->HikiBox2->count(), 60);
    EXPECT_TRUE(w->HikiBox2->itemText(0).startsWith("1    W="));
    EXPECT_TRUE(w->HikiBox2->itemText(0).endsWith("mm"));
    // The style number in the record counts from 1 and the box from 0, so number 5 is index 4.
    EXPECT_EQ(w->HikiBox2->currentIndex(), 4);
    EXPECT_EQ(w->ComboCalc1->currentText(), "-1.5");
    EXPECT_FALSE(w->PopupMenu3->Overwrite());
    EXPECT_FALSE(w->ListPanel->isVisibleTo(w.get()));
}

TEST_F(LeaderTextWindow, TheSelectedEntriesAreAddedOrMakeANewText)
{
    memo = {"A", "B", "C"};
    auto w = make();
    select(*w, {0, 1});
    w->AddSelectedClick();
    // Adding puts a blank before the joint, which gives "A ..B", while making a new text joins the
    // same two entries as "A..B". The two buttons differ in this as well as in keeping the old
    // text.
    EXPECT_EQ(w->HikiBox1->currentText(), "A ..B");
    EXPECT_EQ(RFirstData11.HikiMozi, "A ..B");
    // The new text is also expected at the top of the drop-down, so the joining buttons update
    // three places: the box, the record and the history.
    EXPECT_EQ(w->HikiBox1->itemText(0), "A ..B");
    w->ListBox1->clearSelection();
    select(*w, {2});
    w->AddSelectedClick();
    EXPECT_EQ(w->HikiBox1->currentText(), "A ..B ..C");
    w->ListBox1->clearSelection();
    select(*w, {0, 1});
    w->NewSelectedClick();
    EXPECT_EQ(w->HikiBox1->currentText(), "A..B");
    EXPECT_EQ(RFirstData11.HikiMozi, "A..B");
    EXPECT_EQ(w->HikiBox1->itemText(0), "A..B");
    // A double click joins one entry with "..".
    w->ListDoubleClick(2);
    EXPECT_EQ(w->HikiBox1->currentText(), "A..B..C");
    EXPECT_EQ(RFirstData11.HikiMozi, "A..B..C");
}

TEST_F(LeaderTextWindow, ReversingKeepsEachPieceWhole)
{
    // Only ".." separates pieces. A single dot stays inside its piece, so "1.5..A" has the two
    // pieces "1.5" and "A". In "A.." the last piece is empty and comes out first, which gives
    // "..A".
    struct Case {
        const char* text;
        const char* reversed;
    };
    const Case cases[] = {
        {"A..B..C", "C..B..A"},
        {"1.5..A", "A..1.5"},
        {"鋼製 建具..t=1.6 mm", "t=1.6 mm..鋼製 建具"},
        {"A.B", "A.B"},     // no ".."
        {"..A", "..A"},     // ".." only at the first character
        {"A..", "..A"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::ReversedPieces(QString::fromUtf8(c.text)), QString::fromUtf8(c.reversed)) << c.text;
    auto w = make();
    w->HikiBox1->setEditText("A..B..C");
    ASSERT_TRUE(w->PopupMenu3->Menu()->actions().contains(w->N_Reverse));
    // Run through the menu's action, so that the box and the record are checked together with the
    // function tested alone above.
    w->N_Reverse->trigger();
    EXPECT_EQ(w->HikiBox1->currentText(), "C..B..A");
    EXPECT_EQ(RFirstData11.HikiMozi, "C..B..A");
}

TEST_F(LeaderTextWindow, RegisteredStringsGoWithTheTextAsTheDialogSays)
{
    // `placement` 1 puts the registered string before the text, 2 behind it, and 0 replaces the
    // text. The joint ".." appears only when the box held something: "X" with 2 gives "X..登録", an
    // empty box gives "登録".
    struct Case {
        const char* box;
        bool confirmed;
        uint8_t placement;
        const char* result;
    };
    const Case cases[] = {
        {"", true, 1, "登録"},          // 前追加 into an empty box: the string alone
        {"", true, 2, "登録"},
        {"X", true, 1, "登録..X"},
        {"X", true, 2, "X..登録"},
        {"X", true, 0, "登録"},
        {"X", false, 2, "X"},          // cancelled
    };
    auto w = make();
    QString seen;
    for (const Case& c : cases) {
        // Stands in for the dialog and answers at once. It refers to the loop's `c`, so it is set
        // anew for each case before the click that calls it.
        w->RegisteredStrings = [&](QPoint, const QString& text) {
            seen = text;
            return ui::RegisteredStringsAnswer{QStringLiteral("登録"), c.confirmed, c.placement};
        };
        w->HikiBox1->setEditText(QString::fromUtf8(c.box));
        // Cleared after the box was filled, so that whatever the record holds afterwards was
        // written by the click. The cancelled case expects "X" there too: the text is stored even
        // when nothing was chosen.
        RFirstData11.HikiMozi.clear();
        w->RegisteredStringsClick(QPoint(10, 10));
        EXPECT_EQ(seen, QString::fromUtf8(c.box));
        EXPECT_EQ(w->HikiBox1->currentText(), QString::fromUtf8(c.result)) << c.box << int(c.placement);
        EXPECT_EQ(RFirstData11.HikiMozi, QString::fromUtf8(c.result));
    }
}

TEST_F(LeaderTextWindow, TheFinishScheduleGivesItsRoomsAsLines)
{
    // Four bytes stand before the first room; without them every record would be read shifted.
    QByteArray file(4, '\0');
    file += Room("居間", "LD", "フローリング", "t12", "クロス", "木製");
    // A room with only a second name. The list shows "倉庫" without a rule or a heading, because
    // these come with the first name; storey and height alone do not bring them out.
    file += Room("", "倉庫");
    // Starts at 2 because two rooms are already written, and fills the file up to the number of
    // rooms it can list. The room added after the loop lies beyond that number and must not
    // appear.
    for (int k = 2; k < members::SiageRooms; ++k)
        file += Room("");
    file += Room("保持");
    writeSiage(file);
    auto w = make();
    w->FinishScheduleClick();
    // Headings go with a first entry. "t12", the third floor finish, follows under the floor's
    // heading, and "木製", a second cornice entry, gets no heading of its own because the first one
    // is empty.
    const QStringList expected = {
        QString(48, u'-') + " ", "[ 2階  天井高2400 ]", "[ 室名 ]", "居間", "LD",
        "[  床  ]", "フローリング", "t12", "[  壁  ]", "クロス", "木製",
        "倉庫"};
    EXPECT_EQ(memo, expected);
    EXPECT_EQ(listItems(w->ListBox1), expected);
}

TEST_F(LeaderTextWindow, AScheduleCutInsideARoomListsTheWholeRoomsAndNoFileChangesNothing)
{
    memo = {"keep"};
    auto w = make();
    // There is no schedule file yet, so both the list and the memo must keep what they had.
    w->FinishScheduleClick();
    EXPECT_EQ(memo, QStringList{"keep"});
    EXPECT_EQ(listItems(w->ListBox1), QStringList{"keep"});

    QByteArray file(4, '\0');
    file += Room("一");
    file += Room("二");
    // The last record ends after 700 bytes. A room is listed only when its record is complete, so
    // two headings are expected and the third name is missing.
    file += Room("三").left(700);
    writeSiage(file);
    w->FinishScheduleClick();
    EXPECT_EQ(memo.filter("[ 室名 ]").size(), 2);
    EXPECT_TRUE(memo.contains("一"));
    EXPECT_TRUE(memo.contains("二"));
    EXPECT_FALSE(memo.contains("三"));
}

TEST_F(LeaderTextWindow, TheClipboardLinesFillTheListOnly)
{
    memo = {"keep"};
    auto w = make();
    // Mixes the three kinds of line end. The empty line between C and D and the break after D give
    // no entries, so four lines remain.
    clipboard->SetText("A\r\nB\rC\n\nD\r\n");
    w->ClipboardClick();
    EXPECT_EQ(listItems(w->ListBox1), (QStringList{"A", "B", "C", "D"}));
    // Unlike the finish schedule, which replaces the memo as well, the clipboard's lines stay in
    // the list box alone.
    EXPECT_EQ(memo, QStringList{"keep"});
}

TEST_F(LeaderTextWindow, ThePitchTakesANumberAndKeepsItOtherwise)
{
    auto w = make();
    w->ComboCalc1->setEditText("-1");
    EXPECT_EQ(RFirstData11.Hikikankaku, -1);
    // A lone minus sign is no number yet, so the record keeps the -1 from before while the user
    // goes on typing.
    w->ComboCalc1->setEditText("-");
    EXPECT_EQ(RFirstData11.Hikikankaku, -1);
    // An expression is worked out when Enter is pressed: "2*3" gives 6.
    type(w->ComboCalc1, "2*3");
    enter(w->ComboCalc1);
    EXPECT_EQ(RFirstData11.Hikikankaku, 6);
}

TEST_F(LeaderTextWindow, StyleClearAndNumberSteps)
{
    auto w = make();
    w->HikiBox2->setCurrentIndex(9);
    // Setting the index from code does not emit `activated`, which Qt keeps for a choice by the
    // user, so the test emits it itself.
    emit w->HikiBox2->activated(9);
    EXPECT_EQ(RFirstData11.HikiMoziNo, 10);
    w->SetStyle(42);
    EXPECT_EQ(w->HikiBox2->currentIndex(), 41);
    EXPECT_EQ(RFirstData11.HikiMoziNo, 42);

    w->HikiBox1->setEditText("X1");
    w->StepClick(true);
    EXPECT_EQ(w->HikiBox1->currentText(), "X2");
    EXPECT_EQ(RFirstData11.HikiMozi, "X2");
    // Two steps down from "X2" pass "X1" and end at "X0"; only the number at the end changes.
    w->StepClick(false);
    w->StepClick(false);
    EXPECT_EQ(w->HikiBox1->currentText(), "X0");

    // The canvas holds a text of its own, and clearing has to empty it along with the box and the
    // record.
    box().SunPo.MoziRetu2 = "taken";
    w->ClearClick();
    EXPECT_TRUE(w->HikiBox1->currentText().isEmpty());
    EXPECT_TRUE(RFirstData11.HikiMozi.isEmpty());
    EXPECT_TRUE(box().SunPo.MoziRetu2.isEmpty());
}

TEST_F(LeaderTextWindow, GetTakesTextsFromTheDrawingAndGoesBackToTheLeader)
{
    auto w = make();
    ASSERT_TRUE(w->SpeedButton3->isEnabled());
    box().FButonType = dtRenSunpoCyusin2;
    w->SpeedButton3->click();
    EXPECT_TRUE(w->SpeedButton3->isChecked());
    EXPECT_EQ(box().FButonType, dtMoziyomu2);
    // Changed while the button is down, to a mode other than the one the test began with. GetUp
    // must therefore ask the link for the mode and not restore a remembered one.
    leaderMode = dtRenSunpoCyusin;
    w->GetUp();
    EXPECT_FALSE(w->SpeedButton3->isChecked());
    EXPECT_EQ(box().FButonType, dtRenSunpoCyusin);
    // Without the leader panel the mode stays.
    leaderMode.reset();
    // The first click goes down and starts the taking of texts, the second lets the button up.
    // With no mode to go back to, the canvas stays in `dtMoziyomu2`.
    w->SpeedButton3->click();
    w->SpeedButton3->click();
    EXPECT_EQ(box().FButonType, dtMoziyomu2);
}

TEST_F(LeaderTextWindow, EnterAppendsToTheHistoryAndTheDropDownBringsTheTextUp)
{
    history = {"a", "b"};
    auto w = make();
    w->HikiBox1->setEditText("b");
    QTest::keyClick(w->HikiBox1->lineEdit(), Qt::Key_Return);
    // Enter appends without looking for an equal entry, so "b" is there twice until the list is
    // dropped down.
    EXPECT_EQ(historyOf(w->HikiBox1), (QStringList{"a", "b", "b"}));
    EXPECT_EQ(RFirstData11.HikiMozi, "b");
    w->HikiBox1->showPopup();
    w->HikiBox1->hidePopup();
    // Of the two equal entries at 1 and 2 the one at 2 moves to the front: "a", "b", "b" becomes
    // "b", "a", "b". Nothing is removed.
    EXPECT_EQ(historyOf(w->HikiBox1), (QStringList{"b", "a", "b"})) << "the last equal entry moves up";
    EXPECT_EQ(w->HikiBox1->currentText(), "b");
}

TEST_F(LeaderTextWindow, BrowsingShowsTheListAndLeavingKeepsThePlace)
{
    owner.move(100, 80);
    owner.resize(800, 600);
    auto w = make();
    // `takasa` is the height without the list; it is read before browsing so that the return to it
    // can be checked.
    const int collapsed = w->takasa;
    w->SpeedButton1->click();
    EXPECT_EQ(w->SpeedButton1->text(), "閉じる");
    EXPECT_EQ(w->height(), TFhikid1::kBrowseHeight);
    EXPECT_TRUE(w->ListPanel->isVisibleTo(w.get()));
    w->SpeedButton1->click();
    EXPECT_EQ(w->SpeedButton1->text(), "閲覧");
    EXPECT_EQ(w->height(), collapsed);

    w->show();
    w->move(owner.pos() + QPoint(30, 45));
    w->BrowseClick(true);
    QEvent leave(QEvent::Leave);
    // sendEvent delivers the event before it returns, so the place is already stored in the next
    // line. It is kept relative to the owner: the window stands 30 to the right and 45 below.
    QApplication::sendEvent(w.get(), &leave);
    EXPECT_EQ(left, 30);
    EXPECT_EQ(top, 45);
}

TEST_F(LeaderTextWindow, ClosingHidesTheWindowAndHandsItsHistoryOn)
{
    auto w = make();
    w->show();
    w->HikiBox1->addItems({"x", "y"});
    w->close();
    // Closing only hides the window; the object stays with the test's pointer and can still be
    // asked.
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(history, (QStringList{"x", "y"}));
}

} // namespace

} // namespace leader_text_window_test
