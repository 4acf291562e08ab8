// The bulk text editor on a canvas of the program: what its output and its
// closings leave in the shared list, the settings it opens with and stores,
// clear and undo, registered strings, its text files in both encodings, the
// calculation sheet, the overwrite mode and the items it offers.

#include "ui/panel_canvas_fixture.h"

#include "model/layer_bar_state.h"
#include "model/main_settings_records.h"
#include "model/store_fixtures.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "ui/calc_sheet_service.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/controls/text_edit_menu.h"
#include "ui/dialogs/bulk_text_editor.h"
#include "ui/dialogs/drawing_preview_pane.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QToolButton>

#include <memory>

namespace bulk_text_editor_test {

namespace {

using ui::TFmemo1;

// Each test fills a string list owned by the fixture, opens a TFmemo1 over it, works the editor's
// buttons, boxes, menu or keys, and then looks at what is left in the list, in the program-wide
// MemoSettei record and on the canvas box. The editor works on pointers to that list, the box and
// the folder, so what one editor leaves there is what the next `open()` starts from. MemoSettei
// outlives a test, so it is reset on both sides of each one. The file chooser and the registered
// strings are answered by callbacks and message boxes go to a recorder, so no test waits for a
// user.
class BulkTextEditor : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        uitest::PanelCanvasTest::SetUp();
        model::ResetMainSettingsRecords();
        // 5 is also what the editor stores when the line spacing box holds no number, so a test of
        // that fallback has to start from another value, as the settings test does with -1.
        MemoSettei.memo_h = 5;
        MemoSettei.memo_w = 1;
        MemoSettei.memo_keta = 3;
        // Styles count from 1, so index 0 is left alone. The sizes are tenths of a millimetre: 30,
        // 35 and 5 make the style list read "W=3.0  H=3.5  間隔=0.5mm".
        for (int n = 1; n <= 60; ++n) {
            box().FMyMoziRetu[static_cast<size_t>(n)].Haba = 30;
            box().FMyMoziRetu[static_cast<size_t>(n)].takasa = 35;
            box().FMyMoziRetu[static_cast<size_t>(n)].Pitch = 5;
        }
        box().FMozi_No = 1;
    }
    void TearDown() override { model::ResetMainSettingsRecords(); }

    // The editor; with `preview` it has its preview of drawings.
    std::unique_ptr<TFmemo1> open(bool preview = false)
    {
        // The editor has no parent, so the returned pointer alone owns it. In `d = open()` the new
        // editor is built before the old one is destroyed, so whatever the old one leaves in
        // `memo` must be there when it closes, not when it is deleted. A null `bar` means no
        // preview pane.
        return std::make_unique<TFmemo1>(
            nullptr, ui::BulkTextLinks{&memo, &box(), false, preview ? &bar : nullptr, &folder});
    }
    static void selectAll(TFmemo1& d) { d.Memo->selectAll(); }
    // The chooser answers with `name` and the file type `filter`.
    static void answer(TFmemo1& d, const QString& name, int filter, ui::FileChooserRequest* seen)
    {
        // Name and filter are captured by value because the callback runs after this function has
        // returned. `seen` is a plain pointer, so the request it points to must live as long as
        // the editor may ask; null means nobody wants the request.
        d.ChooseFile = [name, filter, seen](QWidget*, const ui::FileChooserRequest& r) {
            if (seen)
                *seen = r;
            ui::FileChooserAnswer a;
            // An empty name stands for a chooser the user cancelled.
            a.chosen = !name.isEmpty();
            a.fileName = name;
            a.filterIndex = filter;
            return a;
        };
    }

    QStringList memo;
    LayerBarState bar;
    QString folder;
    platform::MessageBoxRecorder boxes;
};

} // namespace

// The three outputs show what the selection decides: with one, lines are trimmed at both ends and
// empty ones dropped; without one, the memo goes out untouched.
TEST_F(BulkTextEditor, OutputTakesTheTrimmedSelectedLinesOrEveryLine)
{
    memo = QStringList{QStringLiteral("  a\tb "), QString(), QStringLiteral("c")};
    auto d = open();
    EXPECT_EQ(d->Lines(), memo);
    // With all selected, "  a<tab>b " becomes "a<tab>b": the outer blanks go, the tab inside stays
    // because it separates columns, and the empty second line is dropped, leaving two lines.
    selectAll(*d);
    d->OutputButton->click();
    EXPECT_TRUE(d->Yes_NO);
    EXPECT_EQ(memo, (QStringList{QStringLiteral("a\tb"), QStringLiteral("c")}));

    // Without a selection every line, empty ones too, as it stands.
    memo = QStringList{QStringLiteral("  a\tb "), QString(), QStringLiteral("c")};
    // The first output has cut the list down to two lines, so it is filled again before this
    // editor reads it.
    d = open();
    d->OutputClick();
    EXPECT_TRUE(d->Yes_NO);
    EXPECT_EQ(memo, (QStringList{QStringLiteral("  a\tb "), QString(), QStringLiteral("c")}));

    // An empty memo outputs nothing and empties the list.
    d = open();
    d->Memo->clear();
    d->OutputClick();
    // Yes_NO is false although the list has changed: the three lines from the output before are
    // gone. A caller cannot take false to mean that the list is as it was.
    EXPECT_FALSE(d->Yes_NO);
    EXPECT_TRUE(memo.isEmpty());
}

// Both ways of closing leave Yes_NO false; the difference is in the list. The close button writes
// the memo's lines back, while reject() discards them.
TEST_F(BulkTextEditor, ClosingKeepsTheLinesForTheNextOpeningTheFrameKeepsTheListAsItWas)
{
    memo = QStringList{QStringLiteral("first")};
    auto d = open();
    d->SetLines({QStringLiteral("one"), QStringLiteral("two")});
    d->CloseButton->click();
    EXPECT_FALSE(d->Yes_NO);
    EXPECT_EQ(memo, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    d = open();
    EXPECT_EQ(d->Lines(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));

    // The frame's close box: the list as the editor found it.
    d->SetLines({QStringLiteral("changed")});
    d->reject();
    EXPECT_FALSE(d->Yes_NO);
    EXPECT_EQ(memo, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

// Follows each setting from the record to its control and back. Several controls show a position
// rather than the value, so the expected numbers differ on the two sides: memo_moziNo 4 is row 3
// of the style list, and picking row 6 stores 7.
TEST_F(BulkTextEditor, OpensWithTheSettingsAndStoresThemOnOutputAndClose)
{
    MemoSettei.memo_w = 3; // "18"
    // 55 is not what the column box opens with: the box shows the tab width plus 2, here 18 + 2 =
    // 20. The stored spacing is replaced at output by whatever the box then holds.
    MemoSettei.memo_xkan = 55;
    MemoSettei.memo_gyo = 40;
    MemoSettei.memo_keta = 2;
    MemoSettei.memo_marume = 1;
    MemoSettei.memo_moziNo = 4;
    MemoSettei.memo_kiten = 4; // right-top
    MemoSettei.memo_h = -1;
    auto d = open();
    EXPECT_EQ(d->ColumnBox->currentText(), QStringLiteral("20")) << "tab width + 2";
    EXPECT_EQ(d->LineBox->currentText(), QStringLiteral("-1"));
    EXPECT_EQ(d->RowsBox->currentText(), QStringLiteral("40"));
    EXPECT_EQ(d->TabBox->currentText(), QStringLiteral("18"));
    EXPECT_EQ(d->PrecisionBox->currentText(), QStringLiteral("0.00"));
    EXPECT_EQ(d->RoundingBox->currentText(), QStringLiteral("切り捨て"));
    EXPECT_EQ(d->StyleBox->currentIndex(), 3);
    EXPECT_EQ(d->StyleBox->count(), 60);
    EXPECT_EQ(d->StyleBox->itemText(0), QStringLiteral("1     W=3.0  H=3.5  間隔=0.5mm"));
    // The base point list has an order of its own: memo_kiten 4 is shown as item 6, and item 2
    // below stores 0. Index and stored value must go through that mapping.
    EXPECT_EQ(d->KitenBox->currentIndex(), 6);
    EXPECT_EQ(d->StatusPanel2->text(), QStringLiteral("挿入"));

    // A column spacing typed stays through a rounding change.
    d->ColumnBox->setEditText(QStringLiteral("33"));
    d->RoundingBox->setCurrentIndex(0);
    // Qt emits activated() for a user's choice and not for setCurrentIndex(), so the test emits it
    // itself to run the editor's handler.
    emit d->RoundingBox->activated(0);
    EXPECT_EQ(d->ColumnBox->currentText(), QStringLiteral("33"));
    d->TabBox->setCurrentIndex(0);
    emit d->TabBox->activated(0);
    // A tab width change does overwrite the typed 33, unlike the rounding change: the spacing is
    // worked out anew from the tab width, and 10 is again that width plus 2.
    EXPECT_EQ(d->ColumnBox->currentText(), QStringLiteral("10"));
    d->ColumnBox->setEditText(QStringLiteral("33"));
    // Base point and style follow their lists at once.
    d->KitenBox->setCurrentIndex(2);
    d->KitenBox->Change();
    EXPECT_EQ(MemoSettei.memo_kiten, 0);
    d->StyleBox->setCurrentIndex(6);
    emit d->StyleBox->activated(6);
    EXPECT_EQ(MemoSettei.memo_moziNo, 7);
    d->OutputClick();
    EXPECT_DOUBLE_EQ(MemoSettei.memo_xkan, 33);
    EXPECT_DOUBLE_EQ(MemoSettei.memo_h, -1);
    EXPECT_EQ(MemoSettei.memo_gyo, 40);
    EXPECT_EQ(MemoSettei.memo_w, 0);
    EXPECT_EQ(MemoSettei.memo_keta, 2);
    EXPECT_EQ(MemoSettei.memo_marume, 0);
    // Output also makes the chosen style the current one of the canvas box, which SetUp had left
    // at 1.
    EXPECT_EQ(box().FMozi_No, 7);

    // Boxes that hold no number are stored as their defaults; the rows by
    // the way the editor was left.
    for (const bool output : {true, false}) {
        // The tab list now stands at its first item, which gives a column spacing of 10, so the
        // stored 20 is a constant default and not the tab width plus 2. The rows fall back to 500
        // on output and to 150 on close.
        d = open();
        d->ColumnBox->setEditText(QStringLiteral("x"));
        d->LineBox->setEditText(QStringLiteral("y"));
        d->RowsBox->setEditText(QStringLiteral("z"));
        output ? d->OutputClick() : d->CloseClick();
        EXPECT_DOUBLE_EQ(MemoSettei.memo_xkan, 20);
        EXPECT_DOUBLE_EQ(MemoSettei.memo_h, 5);
        EXPECT_EQ(MemoSettei.memo_gyo, output ? 500 : 150);
    }
}

// Clear keeps the lines it removed apart from the text control's own undo history, and undo looks
// at those kept lines first.
TEST_F(BulkTextEditor, UndoBringsBackTheLinesOfTheLastClearBeforeTheTyping)
{
    memo = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    auto d = open();
    d->ClearButton->click();
    EXPECT_TRUE(d->Memo->toPlainText().isEmpty());
    d->UndoButton->click();
    EXPECT_EQ(d->Lines(), memo);
    EXPECT_FALSE(d->kei_han);

    d->ClearClick();
    d->Memo->setFocus();
    QTest::keyClicks(d->Memo, QStringLiteral("typed"));
    EXPECT_EQ(d->Lines(), QStringList{QStringLiteral("typed")});
    // One undo jumps over everything typed since the clear: "typed" vanishes and the two old lines
    // return, rather than the empty memo in between.
    d->UndoClick();
    EXPECT_EQ(d->Lines(), memo);
    // Then the memo's own undo.
    QTest::keyClicks(d->Memo, QStringLiteral("x"));
    d->UndoClick();
    EXPECT_EQ(d->Lines(), memo);
}

// Two dots in a row end a line, while "&" is ordinary text. Placement 0 adds a line end after the
// last piece, placements 1 and 2 do not; the plain text is compared because that last line end is
// the point.
TEST_F(BulkTextEditor, RegisteredStringsAreCutIntoLinesAtDotsOnly)
{
    struct Case {
        const char16_t* text;
        uint8_t placement;
        const char16_t* memo;
    };
    const Case cases[] = {
        {u"A..B..C", 0, u"A\nB\nC\n"},
        {u"R&D..X", 0, u"R&D\nX\n"},
        {u"S", 0, u"S\n"},
        {u"S", 1, u"S"},
        {u"S", 2, u"S"},
    };
    for (const Case& c : cases) {
        auto d = open();
        d->RegisteredStrings = [&c] {
            return ui::RegisteredStringsAnswer{QString::fromUtf16(c.text), true, c.placement};
        };
        d->TourokuButton->click();
        EXPECT_EQ(d->Memo->toPlainText(), QString::fromUtf16(c.memo))
            << QString::fromUtf16(c.text).toStdString();
    }
    auto d = open();
    // The answer carries a text but says that nothing was chosen, so the flag has to be looked at
    // before the text.
    d->RegisteredStrings = [] { return ui::RegisteredStringsAnswer{"X", false, 0}; };
    d->RegisteredClick();
    EXPECT_TRUE(d->Memo->toPlainText().isEmpty());
}

// Saves the same lines under both file types, reads each file back, and then loads bytes whose
// encoding does not fit the type asked for.
TEST_F(BulkTextEditor, TextFilesInBothEncodings)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The lines hold a tab, an empty line and half-width kana, each of which must survive the
    // round trip; all the characters exist in code page 932 as well as in UTF-8.
    const QStringList lines{QStringLiteral("壁\t10"), QString(), QStringLiteral("ｶﾅ c")};
    for (const int filter : {0, 1}) {
        const QString path = dir.filePath(QStringLiteral("t%1.txt").arg(filter));
        auto d = open();
        d->SetLines(lines);
        ui::FileChooserRequest seen;
        answer(*d, path, filter, &seen);
        ASSERT_TRUE(d->SaveClick());
        EXPECT_TRUE(seen.save);
        EXPECT_EQ(seen.filters, ui::BulkTextSaveFilters());
        EXPECT_EQ(seen.presetName, QStringLiteral("無題"));
        EXPECT_EQ(d->Open_Fname, path);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // File type 0 saves UTF-8 with its byte order mark; type 1 saves without one.
        EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF"), filter == 0);
        // "c" and the line end have the same bytes in both encodings, so one check serves both
        // files.
        EXPECT_TRUE(bytes.endsWith("c\r\n"));

        auto again = open();
        again->kei_han = true;
        // Both files are reopened with the same type index, 0, so the reader cannot go by the
        // index alone and has to tell the encodings apart by the bytes.
        answer(*again, path, 0, &seen);
        ASSERT_TRUE(again->OpenClick());
        EXPECT_EQ(seen.filters, ui::BulkTextOpenFilters());
        EXPECT_EQ(again->Lines(), lines) << filter;
        EXPECT_EQ(again->Open_Fname, path);
        EXPECT_FALSE(again->kei_han);
    }

    // Code page 932 bytes under the UTF-8 type are read as code page 932.
    const QString sjis = dir.filePath(QStringLiteral("s.txt"));
    {
        QFile f(sjis);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // These two bytes are 壁 in code page 932. 0x95 cannot start a character in UTF-8, which is
        // how the reader can notice that the type asked for does not fit. The inner block closes
        // the file before LoadFile reads it.
        f.write("\x95\xc7\r\n");
    }
    auto d = open();
    ASSERT_TRUE(d->LoadFile(sjis, 1));
    EXPECT_EQ(d->Lines(), QStringList{QStringLiteral("壁")});
    // The next save starts from the file opened; a cancelled chooser keeps it.
    ui::FileChooserRequest seen;
    answer(*d, QString(), 0, &seen);
    EXPECT_FALSE(d->SaveClick());
    EXPECT_EQ(seen.presetName, sjis);
    EXPECT_EQ(d->Open_Fname, sjis);
    // A file that is not there is told, the memo kept.
    EXPECT_FALSE(d->LoadFile(dir.filePath(QStringLiteral("none.txt")), 0));
    // A count of one also shows that the mismatched encoding and the cancelled save raised no
    // message.
    EXPECT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(d->Lines(), QStringList{QStringLiteral("壁")});
}

// The calculation is a service of the canvas: the same `open()` gives a greyed button before the
// sheet is installed and an enabled one after.
TEST_F(BulkTextEditor, TheCalculationRunsTheMemoAsASheetAndUndoTakesItBack)
{
    {
        auto d = open();
        EXPECT_FALSE(d->CalcButton->isEnabled()) << "no sheet on the canvas";
        EXPECT_FALSE(d->N_Calc->isEnabled());
    }
    ui::InstallCalculationSheet(canvas.services);
    const QStringList sheet{QStringLiteral("M: 6*6/8 = 0"), QStringLiteral("x: 5 = 0 < 3")};
    memo = sheet;
    auto d = open();
    ASSERT_TRUE(d->CalcButton->isEnabled());
    d->PrecisionBox->setCurrentIndex(2);
    d->CalcButton->click();
    EXPECT_EQ(d->Lines(), (QStringList{QStringLiteral("M: 6*6/8 =4.5"),
                                       QStringLiteral("x: 5 =5< 3 NG")}));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("判定にNGが有るか、０の結果が有ります。"));
    d->UndoClick();
    EXPECT_EQ(d->Lines(), sheet);
}

TEST_F(BulkTextEditor, InsertSwitchesTheOverwriteModeShownOnTheStatusBar)
{
    memo = QStringList{QStringLiteral("abc")};
    auto d = open();
    d->Memo->setFocus();
    // The cursor has to stand before a character for overwriting to show: "X" typed at the start
    // replaces "a" and leaves "Xbc".
    d->Memo->moveCursor(QTextCursor::Start);
    QTest::keyClick(d->Memo, Qt::Key_Insert);
    EXPECT_TRUE(d->uwagaki);
    EXPECT_EQ(d->StatusPanel2->text(), QStringLiteral("上書き"));
    EXPECT_EQ(d->Memo->cursorWidth(), 8);
    EXPECT_EQ(d->Memo->palette().color(QPalette::Base), QColor(Qt::black));
    QTest::keyClicks(d->Memo, QStringLiteral("X"));
    EXPECT_EQ(d->Memo->toPlainText(), QStringLiteral("Xbc"));
    QTest::keyClick(d->Memo, Qt::Key_Insert);
    EXPECT_EQ(d->StatusPanel2->text(), QStringLiteral("挿入"));
    EXPECT_EQ(d->Memo->cursorWidth(), 1);
}

TEST_F(BulkTextEditor, AStringPickedInThePreviewShowsOnTheStatusBarAndIsPasted)
{
    Tdrawinp& store = *box().MyDraw1;
    store.BeginOperation();
    Rdata t = storetest::Text(store, QStringLiteral("abcd"));
    // The string lies along y = 10 from x = 10 to 30, so the later click at (15, 12) falls on it
    // and the one at (150, 80) on empty paper.
    t.mx1 = 10;
    t.my1 = 10;
    t.mx2 = 30;
    t.my2 = 10;
    t.no = 1;
    store.data_add(t);
    memo = QStringList{QStringLiteral("x")};
    auto d = open(true);
    ASSERT_NE(d->PreviewPane, nullptr);
    for (const QToolButton* b : {d->ClipPictureButton, d->DrawingButton, d->OpenDrawingButton})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    d->resize(900, 500);
    d->show();
    // Pending events are handled so that the window is laid out before visibility is checked and
    // world positions are turned into pixels.
    QCoreApplication::processEvents();
    EXPECT_FALSE(d->PreviewPane->isVisible());
    d->DrawingButton->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(d->PreviewPane->isVisible());
    EXPECT_FALSE(d->c_han);
    TcadBox& preview = d->PreviewPane->cadv1();
    const QPoint at(preview.WorldToPixelX(15), preview.WorldToPixelY(12));
    QTest::mouseClick(d->PreviewPane->cadv1Widget(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(d->StatusPanel3->text(), QStringLiteral("abcd"));
    ASSERT_TRUE(d->N_PasteStatus->isEnabled());
    d->Memo->moveCursor(QTextCursor::End);
    d->N_PasteStatus->trigger();
    EXPECT_EQ(d->Lines(), QStringList{QStringLiteral("xabcd")});
    EXPECT_EQ(store.Fdata.Count(), 1) << "the preview writes nothing back";
    // A click on empty paper clears the panel; pasting then adds nothing.
    QTest::mouseClick(d->PreviewPane->cadv1Widget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(preview.WorldToPixelX(150), preview.WorldToPixelY(80)));
    EXPECT_TRUE(d->StatusPanel3->text().isEmpty());
    // Triggering a disabled action does nothing in Qt, so the method is called directly to reach
    // the case of an empty panel whatever state the menu item is in.
    d->PasteStatusText();
    EXPECT_EQ(d->Lines(), QStringList{QStringLiteral("xabcd")});
}

// Captions are compared in order with separators as "-", so a new, moved or renamed menu item has
// to be entered here too.
TEST_F(BulkTextEditor, TheMemoMenuInItsOrderWithThePreviewGreyed)
{
    auto d = open();
    QStringList captions;
    for (const QAction* a : d->MemoMenu->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captions,
              (QStringList{"計算", "登録文字の挿入", "断面性能を開く", "クリップ画像の表示", "-",
                           "全て選択", "コピー", "貼り付け", "ステータスバーの文字を貼り付け",
                           "切り取り", "元に戻す", "クリア", "-", "全角→半角", "半角→全角", "-",
                           "大文字→小文字", "小文字→大文字", "-", "出力", "閉じる"}));
    // Without a layer bar there is no preview to show or pick from; the
    // section browser opens all the same.
    EXPECT_TRUE(d->N_Dansei->isEnabled());
    for (const QAction* a : {d->N_ClipPicture, d->N_PasteStatus})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    for (const QToolButton* b : {d->ClipPictureButton, d->DrawingButton, d->OpenDrawingButton})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_EQ(d->PreviewPane, nullptr);
    // The menu's close and output act as the buttons do.
    d->SetLines({QStringLiteral("m")});
    d->N_Close->trigger();
    EXPECT_EQ(memo, QStringList{QStringLiteral("m")});
    EXPECT_FALSE(d->Yes_NO);
}

} // namespace bulk_text_editor_test
