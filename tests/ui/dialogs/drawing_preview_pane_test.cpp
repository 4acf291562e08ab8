// The preview pane of the text dialogs, in a dialog of its own beside an
// edited text: the working copy of the main drawing and a drawing opened for
// viewing (neither touching the main drawing or the program's records), the
// clipboard picture, the look taken from the main canvas and the text pick.

#include "ui/widget_app.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/sbuttontype.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "model/layer_bar_state.h"
#include "model/native_file/ry_open_save.h"
#include "model/program_records.h"
#include "model/tdrawinp.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/notification_bus.h"
#include "support/test_data.h"
#include "ui/canvas_widget.h"
#include "ui/controls/layer_bar.h"
#include "ui/dialogs/drawing_preview_pane.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace drawing_preview_pane_test {

namespace {

// A text as the text command writes it: style 1, 5 mm wide characters.
void AddText(Tdrawinp& store, const QString& s, double x, double y)
{
    // The string has to be in the list before the figure is built, because t.s below is taken as
    // the index of the last entry. The first text of a store gets 0, the second 1.
    store.FStrList.append(s);
    Rdata t;
    t.ztyp = DrMozi;
    t.mx1 = x;
    t.my1 = y;
    // The text runs 5 per character along a level line, so "abcd" at x 10 ends at 10 + 5 * 4 = 30.
    // The click in the pick test depends on this span.
    t.mx2 = x + 5.0 * s.size();
    t.my2 = y;
    t.no = 1;
    t.col = 2;
    t.glp = 0;
    t.lay = 0;
    t.s = static_cast<int32_t>(store.FStrList.size() - 1);
    // An operation is opened before the figure is added, so each text added here is an operation
    // of its own.
    store.BeginOperation();
    store.data_add(t);
}

// Adds one line figure as an operation of its own. It needs no entry in the string list, so a
// store with a line and a text has two figures but one string.
void AddLine(Tdrawinp& store, double x1, double y1, double x2, double y2)
{
    Rdata r;
    r.ztyp = DrSen;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.col = 1;
    r.typ = 1;
    store.BeginOperation();
    store.data_add(r);
}

// Holds a main canvas with its layer bar and the program's records, and the dialog whose pane
// looks at them. SetUp builds the main side only; a test calls MakeDialog when it wants the pane,
// often after it has put figures on the main drawing.
class PreviewPane : public ::testing::Test {
protected:
    CommandRegistry registry;
    CanvasServices services;
    platform::NotificationBus bus;
    std::unique_ptr<TcadBox> main;
    LayerBarState mainBar;
    // Copied while the fixture is constructed, before SetUp writes its own values. TearDown puts
    // the copy back, so a test's comment and panel option don't reach the next test.
    model::ProgramRecords savedRecords = model::ProgramWideRecords();
    platform::MessageBoxRecorder boxes;
    platform::MemoryClipboardBackend clipBackend;
    // Members are initialized in the order they are declared, so the backend this clipboard is
    // built on must stay above it.
    platform::Clipboard clip{clipBackend};
    QTemporaryDir dir;

    std::unique_ptr<QWidget> dialog;
    // The splitter, memo and pane are owned through Qt parents that end at the dialog. These
    // pointers are valid only until the dialog is reset or replaced by another MakeDialog.
    QSplitter* splitter = nullptr;
    QPlainTextEdit* memo = nullptr;
    ui::DrawingPreviewPane* pane = nullptr;
    // Every request the pane makes of the chooser, in order, so a test can check both how often it
    // asked and what it asked for.
    std::vector<ui::FileChooserRequest> asked;
    QString answer; // the file the chooser gives; empty: cancelled

    void SetUp() override
    {
        // A failed assertion here ends SetUp, and the test body is then skipped. TearDown still
        // runs and copes, since resetting an empty pointer does nothing.
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        register_all_families(registry, services);
        main = std::make_unique<TcadBox>(registry, services);
        main->bus = &bus;
        main->Fmessage_name = QStringLiteral("TFRycad1");
        // Differs from the paper number 2 in OtherDrawing, so a test can tell whose paper the
        // preview took.
        main->FPapa_No = 3;
        main->Resize(200, 100);
        // Style 1 is the one AddText writes, so its sizes are fixed here rather than left at
        // whatever the canvas starts with.
        for (int no : {1, 2}) {
            main->FMyMoziRetu[no].Haba = 50;
            main->FMyMoziRetu[no].takasa = 100;
            main->FMyMoziRetu[no].Pitch = 0;
        }
        // These two values are the counterparts of "other comment" and 9 in OtherDrawing. If
        // opening that file changed the program's records, they would no longer read "main
        // comment" and 3.
        model::ProgramWideRecords().FirstSeta.JwFile_Koment = QStringLiteral("main comment");
        model::ProgramWideRecords().PanelOptions[20] = 3;
    }
    void TearDown() override
    {
        // The dialog goes first because its pane was built on the main canvas, which must still
        // exist while the pane is destroyed. The records are restored last, after both are gone.
        dialog.reset();
        main.reset();
        model::ProgramWideRecords() = savedRecords;
    }

    // The dialog, 800 by 500, with the pane left of a memo in a splitter.
    void MakeDialog(const ui::DrawingPreviewOptions& options = ui::DrawingPreviewOptions::BulkTextEditor())
    {
        // A second call replaces the dialog: the old one is deleted with its splitter, pane and
        // memo, and all the raw pointers are set anew below. The options test relies on this to
        // run its cases in one fixture.
        dialog = std::make_unique<QWidget>();
        splitter = new QSplitter(Qt::Horizontal, dialog.get());
        pane = new ui::DrawingPreviewPane(*main, mainBar, options, splitter);
        memo = new QPlainTextEdit(splitter);
        // The order of these two calls decides the sides: first the pane, then the memo to its
        // right.
        splitter->addWidget(pane);
        splitter->addWidget(memo);
        auto* v = new QVBoxLayout(dialog.get());
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(splitter);
        pane->clipboard = &clip;
        // Stands in for the file dialog. It records the request and returns the answer member,
        // where an empty name counts as cancelled. The answer is read at the call, so a test may
        // change it between two openings.
        pane->chooseFile = [this](QWidget*, const ui::FileChooserRequest& r) {
            asked.push_back(r);
            ui::FileChooserAnswer a;
            a.chosen = !answer.isEmpty();
            a.fileName = answer;
            return a;
        };
        dialog->resize(800, 500);
        dialog->show();
        // Lets the show and layout events run, so that sizes read right after this call are those
        // of the laid out dialog.
        QCoreApplication::processEvents();
    }

    TcadBox& preview() { return pane->cadv1(); }

    // What a save of the main drawing would write, as a hash: its figures,
    // texts, settings and the program's records the file carries.
    QByteArray MainHash()
    {
        // Built with an empty file name, as the bytes are only collected in memory and no file is
        // written. Two equal hashes mean that a save would have given the same file at both
        // moments.
        TRyOpenSaveobj obj{QString()};
        QByteArray bytes;
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // function that returns one.
        EXPECT_TRUE(obj.BuildFile(RyCanvas{*main, *main->MyDraw1}, mainBar, bytes));
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    }

    // A native drawing with other records than the main one's.
    QString OtherDrawing()
    {
        // The file is written from a canvas, a bar and records that are local to this function, so
        // making it leaves the main drawing and the program's records as they were.
        TcadBox other(registry, services);
        other.FPapa_No = 2;
        AddText(*other.MyDraw1, QStringLiteral("other"), 50, 50);
        model::ProgramRecords records;
        records.FirstSeta.JwFile_Koment = QStringLiteral("other comment");
        records.PanelOptions[20] = 9;
        LayerBarState bar;
        const QString file = dir.filePath(QStringLiteral("other.ryj"));
        // The local records are handed over explicitly, so the file carries "other comment" and 9
        // instead of the fixture's values.
        TRyOpenSaveobj obj(file, records);
        EXPECT_TRUE(obj.Ry_save_bk(RyCanvas{other, *other.MyDraw1}, bar));
        return file;
    }

    // A click of the left button on the preview canvas at a world point.
    void ClickPreview(double x, double y)
    {
        // The conversion uses the view the preview has at this moment, so the drawing must be
        // shown before a click is aimed by world coordinates.
        const QPoint at(preview().WorldToPixelX(x), preview().WorldToPixelY(y));
        QTest::mouseClick(pane->cadv1Widget(), Qt::LeftButton, Qt::NoModifier, at);
    }

    QStringList messages() const
    {
        QStringList t;
        for (const platform::MessageRequest& r : boxes.boxes())
            t << r.text;
        return t;
    }
};

TEST_F(PreviewPane, TheDialogsOptionsGoToThePreviewCanvas)
{
    // One row for each set of options, with the values the preview must take from it. The single
    // radius is expected in both FDridoL1 and FDridoL2.
    const struct {
        ui::DrawingPreviewOptions options;
        const char* messageName;
        uint16_t radius;
        int width;
        bool focus;
    } cases[] = {
        {ui::DrawingPreviewOptions::BulkTextEditor(), "TFmemo1", 0, 417, false},
        {ui::DrawingPreviewOptions::BatchTextCorrection(), "Thenko1", 60, 480, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.messageName);
        MakeDialog(c.options);
        EXPECT_TRUE(pane->isHidden()) << "hidden until a command shows it";
        EXPECT_TRUE(pane->cadv1Widget()->isHidden());
        EXPECT_EQ(pane->sizeHint().width(), c.width);
        EXPECT_EQ(preview().message_name(), QString::fromLatin1(c.messageName));
        EXPECT_EQ(preview().FDridoL1, c.radius);
        EXPECT_EQ(preview().FDridoL2, c.radius);
        EXPECT_EQ(preview().FButonType, dtMozi_caption);
        EXPECT_TRUE(preview().FDothyouzi);
        EXPECT_TRUE(pane->mylay()->isHidden()) << "the layer bar takes no input";
        pane->ShowDrawing();
        // Asked only after ShowDrawing, since a hidden canvas cannot have the focus. With the bulk
        // editor's options, showing the drawing must not move the focus to the canvas.
        EXPECT_EQ(pane->cadv1Widget()->hasFocus(), c.focus);
    }
}

TEST_F(PreviewPane, ShowingTakesHalfTheDialogOnlyWhenHidden)
{
    MakeDialog();
    pane->ShowDrawing();
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(pane->cadv1Widget()->isVisible());
    // Half of the dialog's 800. The layout has no margins, so the splitter spans the whole width.
    EXPECT_EQ(pane->width(), 400);
    EXPECT_EQ(preview().Width, pane->cadv1Widget()->width()) << "the canvas has the pane's size";
    EXPECT_EQ(preview().Height, pane->cadv1Widget()->height());

    // The user moves the splitter: showing again keeps the width.
    splitter->setSizes({250, 550});
    pane->ShowDrawing();
    // Still the 250 set by hand, not 400 again: a pane that is already visible is not resized.
    EXPECT_EQ(pane->width(), 250);

    // Hiding makes the next showing start over. Half of the new width of 600 is 300, and neither
    // the earlier 250 nor 400 comes back.
    pane->hide();
    dialog->resize(600, 500);
    QCoreApplication::processEvents();
    pane->ShowDrawing();
    EXPECT_EQ(pane->width(), 300);
}

TEST_F(PreviewPane, AnEmptyDrawingShowsItsPaperFitted)
{
    MakeDialog();
    pane->ShowDrawing();
    const TcadBox& b = preview();
    // Makes sure there are no figures, so the view checked below can only have been fitted to the
    // paper.
    ASSERT_EQ(b.MyDraw1->Fdata.Count(), 0);
    const Rpapa paper = b.Fpapa[b.FPapa_No];
    EXPECT_EQ(b.FPapa_No, 3) << "the main drawing's paper";
    // The view is centred at half the paper's width and height, which means the paper's corner
    // lies at the world origin.
    EXPECT_DOUBLE_EQ(b.center_x, paper.w / 2);
    EXPECT_DOUBLE_EQ(b.center_y, paper.h / 2);
    // The paper lies inside the view and fills 0.98 of its limiting side.
    const double vw = b.Right_x - b.left_x, vh = b.Right_y - b.left_y;
    EXPECT_LE(paper.w, vw);
    EXPECT_LE(paper.h, vh);
    // The larger ratio belongs to the limiting side. If the paper took 0.98 of the view's width
    // and 0.7 of its height, the width would limit and the result would be 0.98.
    const double fill = std::max(paper.w / vw, paper.h / vh);
    EXPECT_NEAR(fill, 0.98, 1e-9);
    // World and pixel proportions must agree, otherwise the drawing would look stretched. A canvas
    // of 400 by 500 pixels needs a world view with the ratio 0.8.
    EXPECT_NEAR(vw / vh, static_cast<double>(b.Width) / b.Height, 1e-9);
}

TEST_F(PreviewPane, AWorkingCopyShowsTheDrawingAndChangesNothingOfIt)
{
    AddLine(*main->MyDraw1, 0, 0, 100, 100);
    AddText(*main->MyDraw1, QStringLiteral("abcd"), 10, 10);
    mainBar.Read_Check[0][3] = 1; // display only
    MakeDialog();
    // Taken after the dialog is made and before the first showing, so a difference found at the
    // end comes from the showings and the edit between them.
    const QByteArray before = MainHash();
    const model::ProgramRecords records = model::ProgramWideRecords();

    pane->ShowDrawing();
    EXPECT_EQ(preview().MyDraw1->Fdata.Count(), 2);
    EXPECT_EQ(preview().MyDraw1->FStrList, main->MyDraw1->FStrList);
    EXPECT_EQ(pane->mylay()->Read_Check, mainBar.Read_Check) << "the copy feeds the dialog's bar";

    // Editing the copy (a text pick, a figure erased there) stays in it.
    preview().MyDraw1->BeginOperation();
    // Erases the line from the copy, leaving one figure there. The next showing must bring the
    // count back to 2, which also proves that the main store did not lose the figure.
    preview().MyDraw1->data_del(0);
    pane->ShowDrawing();
    EXPECT_EQ(preview().MyDraw1->Fdata.Count(), 2) << "each showing makes a new copy";

    EXPECT_EQ(MainHash(), before);
    EXPECT_EQ(main->MyDraw1->Fdata.Count(), 2);
    EXPECT_EQ(model::ProgramWideRecords().FirstSeta.JwFile_Koment, records.FirstSeta.JwFile_Koment);
    EXPECT_EQ(model::ProgramWideRecords().FirstSeta.RyFileHan, records.FirstSeta.RyFileHan);
    EXPECT_EQ(model::ProgramWideRecords().PanelOptions, records.PanelOptions);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PreviewPane, AnOpenedDrawingIsShownAndItsRecordsStayOut)
{
    AddText(*main->MyDraw1, QStringLiteral("abcd"), 10, 10);
    MakeDialog();
    const QByteArray before = MainHash();
    const model::ProgramRecords records = model::ProgramWideRecords();

    // The file is made after the hash and the records were taken, so the comparisons at the end
    // cover its making as well as its opening.
    answer = OtherDrawing();
    ASSERT_TRUE(pane->OpenDrawing(QStringLiteral("/drawings")));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].filters, QStringList{QStringLiteral("RyCADファイル (*.ryj)")});
    EXPECT_EQ(asked[0].folder, QStringLiteral("/drawings"));
    EXPECT_FALSE(asked[0].save);
    EXPECT_TRUE(pane->cadv1Widget()->isVisible());
    ASSERT_EQ(preview().MyDraw1->Fdata.Count(), 1);
    // The index in the figure is looked up in the preview's own string list. Against the main
    // drawing's list the same index 0 would give "abcd".
    EXPECT_EQ(preview().MyDraw1->FStrList.value(preview().MyDraw1->Fdata[0].s), "other");
    EXPECT_EQ(preview().FPapa_No, 2) << "the file's paper";

    EXPECT_EQ(MainHash(), before);
    EXPECT_EQ(model::ProgramWideRecords().FirstSeta.JwFile_Koment, QStringLiteral("main comment"));
    EXPECT_EQ(model::ProgramWideRecords().FirstSeta.RyFileHan, records.FirstSeta.RyFileHan);
    EXPECT_EQ(model::ProgramWideRecords().PanelOptions[20], 3);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PreviewPane, ANativeFixtureOpens)
{
    MakeDialog();
    answer = test_support::TestData(QStringLiteral("ryj/two_texts.ryj"));
    ASSERT_TRUE(pane->OpenDrawing(QString()));
    const Tdrawinp& st = *preview().MyDraw1;
    // Three figures, of which two are texts; the loop below passes over the third.
    ASSERT_EQ(st.Fdata.Count(), 3);
    QStringList texts;
    for (int32_t i = 0; i < st.Fdata.Count(); ++i)
        if (st.Fdata[static_cast<size_t>(i)].ztyp == DrMozi)
            texts << st.FStrList.value(st.Fdata[static_cast<size_t>(i)].s);
    // Sorted so that the order of the figures in the file does not matter. QString compares by
    // code unit, which puts 壁 before 柱.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("壁 W1"), QStringLiteral("柱 C1")}));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PreviewPane, OpeningCancelledOrRefusedIsShownAsSuch)
{
    // No answer has been set yet, so the chooser reports that nothing was chosen.
    MakeDialog();
    // Cancelled: the pane stays hidden.
    EXPECT_FALSE(pane->OpenDrawing(QString()));
    EXPECT_TRUE(pane->isHidden());

    // A file that is no drawing: the reader's message, an empty canvas.
    AddText(*main->MyDraw1, QStringLiteral("abcd"), 10, 10);
    // Puts one text on the preview first. The count of 0 after the failed opening then shows that
    // the canvas was emptied, not that it had never been filled.
    pane->ShowDrawing();
    const QString junk = dir.filePath(QStringLiteral("junk.ryj"));
    {
        // The inner block closes the file before the pane reads it, so the text is on disk by
        // then.
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a drawing at all");
    }
    answer = junk;
    // False as for a cancelled choice, but here the pane stays visible with an empty canvas and a
    // message has been shown.
    EXPECT_FALSE(pane->OpenDrawing(QString()));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("このファイルは,Rycadﾃﾞ-ﾀ-ファイルではありません！")});
    EXPECT_EQ(preview().MyDraw1->Fdata.Count(), 0);
    EXPECT_TRUE(pane->cadv1Widget()->isVisible());

    // A file gone between the choice and the read is told of, too.
    boxes.clear();
    // No file of this name was ever created in the directory. The earlier message has been
    // cleared, so the one counted below belongs to this opening.
    answer = dir.filePath(QStringLiteral("gone.ryj"));
    EXPECT_FALSE(pane->OpenDrawing(QString()));
    ASSERT_EQ(messages().size(), 1);
    // Only the path and the fixed words after it are compared; what follows them in the message is
    // left open.
    EXPECT_TRUE(messages()[0].startsWith(answer + QStringLiteral(" を開けません。")));
}

TEST_F(PreviewPane, TheClipboardPictureTakesTheCanvasPlace)
{
    MakeDialog();
    // The canvas has to be visible first, or its being hidden afterwards would prove nothing.
    pane->ShowDrawing();

    // Text alone: the canvas goes, nothing else comes.
    clip.SetText(QStringLiteral("only text"));
    pane->ShowClipboardPicture();
    EXPECT_TRUE(pane->cadv1Widget()->isHidden());
    EXPECT_FALSE(pane->c_han());
    EXPECT_TRUE(pane->picture()->pixmap().isNull());

    // The two forms of a picture: the bitmap, and the vector form alone.
    QImage bitmap(30, 10, QImage::Format_RGB32);
    bitmap.fill(Qt::blue);
    // The vector picture measures 40 by 25 and the bitmap 30 by 10, so the size of the pixmap
    // tells which form was used.
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='25'>"
                           "<rect width='40' height='25' fill='red'/></svg>";
    const struct {
        const char* form;
        bool bitmap;
        QSize size;
    } cases[] = {{"bitmap", true, QSize(30, 10)}, {"vector", false, QSize(40, 25)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        // Each case offers a single format, so the pane cannot fall back on the other one. The
        // data is moved into the clipboard, hence a new object for each case.
        auto data = std::make_unique<QMimeData>();
        if (c.bitmap)
            data->setImageData(bitmap);
        else
            data->setData(QStringLiteral("image/svg+xml"), svg);
        clipBackend.replace(std::move(data));
        // Brings the canvas back and ends the picture state of the previous case. Without it the
        // next ShowClipboardPicture would change nothing, as the end of this test shows.
        pane->ShowDrawing();
        EXPECT_FALSE(pane->c_han());
        pane->ShowClipboardPicture();
        EXPECT_TRUE(pane->c_han());
        EXPECT_TRUE(pane->cadv1Widget()->isHidden());
        EXPECT_TRUE(pane->pictureArea()->isVisible());
        EXPECT_EQ(pane->picture()->pixmap().size(), c.size);
        EXPECT_EQ(pane->picture()->size(), c.size) << "the image takes the picture's size";
    }

    // A second showing while the picture is shown changes nothing.
    clip.SetText(QStringLiteral("text again"));
    pane->ShowClipboardPicture();
    EXPECT_TRUE(pane->c_han());
    // Still the vector picture of the last case, although the clipboard now holds only text.
    EXPECT_EQ(pane->picture()->pixmap().size(), QSize(40, 25));
}

TEST_F(PreviewPane, APictureShowsAHiddenPane)
{
    MakeDialog();
    clip.SetText(QStringLiteral("only text"));
    pane->ShowClipboardPicture();
    EXPECT_TRUE(pane->isHidden()) << "nothing to show";

    QImage bitmap(30, 10, QImage::Format_RGB32);
    bitmap.fill(Qt::blue);
    auto data = std::make_unique<QMimeData>();
    data->setImageData(bitmap);
    clipBackend.replace(std::move(data));
    // The picture alone brings up the pane, with no ShowDrawing before it, and the canvas must not
    // appear along with it.
    pane->ShowClipboardPicture();
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(pane->c_han());
    EXPECT_TRUE(pane->cadv1Widget()->isHidden());
}

TEST_F(PreviewPane, AClickOnAPreviewTextHandsItsStringToTheDialog)
{
    AddText(*main->MyDraw1, QStringLiteral("abcd"), 10, 10);
    MakeDialog();
    pane->ShowDrawing();
    // Attached after the drawing is shown, so the counts below are those of the clicks.
    QSignalSpy picked(pane, &ui::DrawingPreviewPane::textPicked);

    // The text runs from x 10 to 30 on a base line at y 10, so this point lies above its first
    // characters.
    ClickPreview(15, 15);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0][0].toString(), "abcd");
    EXPECT_TRUE(preview().Text.isEmpty()) << "the caption is moved out";
    EXPECT_EQ(preview().FButonType, dtMozi_caption);
    EXPECT_TRUE(pane->cadv1Widget()->hasFocus());
    EXPECT_EQ(preview().MyDraw1->Fdata.Count(), 1) << "a pick writes nothing";
    EXPECT_EQ(main->MyDraw1->Fdata.Count(), 1);

    // Empty paper: an empty string, which clears the dialog's panel.
    ClickPreview(150, 150);
    // A click that hits no text also sends the signal. A listener must therefore accept an empty
    // string and not take every signal for a found text.
    ASSERT_EQ(picked.size(), 2);
    EXPECT_TRUE(picked[1][0].toString().isEmpty());
}

TEST_F(PreviewPane, ThePickedStringIsPastedAtTheCaret)
{
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("xyz"));
    // textCursor returns a copy, so the moved cursor has to be set back. Position 2 lies between y
    // and z, and the paste gives "xy" + "abcd" + "z".
    QTextCursor c = edit.textCursor();
    c.setPosition(2);
    edit.setTextCursor(c);
    EXPECT_FALSE(ui::PastePickedText(QString(), edit));
    EXPECT_EQ(edit.toPlainText(), "xyz");
    EXPECT_TRUE(ui::PastePickedText(QStringLiteral("abcd"), edit));
    EXPECT_EQ(edit.toPlainText(), "xyabcdz");

    QLineEdit field(QStringLiteral("xyz"));
    // Selects the one character "y". The empty paste that follows must leave it in place, although
    // inserting an empty string over a selection would normally delete it.
    field.setSelection(1, 1);
    EXPECT_FALSE(ui::PastePickedText(QString(), field));
    EXPECT_EQ(field.text(), "xyz");
    EXPECT_TRUE(ui::PastePickedText(QStringLiteral("abcd"), field));
    EXPECT_EQ(field.text(), "xabcdz") << "the selection is replaced";
}

TEST_F(PreviewPane, TheLookComesFromTheMainCanvas)
{
    MakeDialog();
    // The values are set after the pane was built, so they can reach the preview only through
    // CopyLook and not through its construction.
    main->FMyMoziRetu[7].col = 0x123456;
    main->FMyMoziRetu[7].takasa = 77;
    main->FMyMoziRetu[7].fontname = QStringLiteral("ＭＳ 明朝");
    main->Pen_color[4] = 0x00ABCDEF;
    main->kobetuFont.fontname[2] = QStringLiteral("ＭＳ Ｐゴシック");
    main->Color = 0x00FFFFFF;
    main->FRing_han = 2;
    main->FSentakucol3 = 0x0000FF00;
    main->FDi2D_han = false;
    main->Pen_width[4] = 9; // not part of the look

    pane->CopyLook();
    const TcadBox& b = preview();
    EXPECT_EQ(b.FMyMoziRetu[7].col, 0x123456u);
    EXPECT_EQ(b.FMyMoziRetu[7].takasa, 77);
    EXPECT_EQ(b.FMyMoziRetu[7].fontname, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(b.Pen_color[4], 0x00ABCDEFu);
    EXPECT_EQ(b.kobetuFont.fontname[2], QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(b.Color, 0x00FFFFFFu);
    EXPECT_EQ(b.FRing_han, 2);
    EXPECT_EQ(b.FSentakucol3, 0x0000FF00u);
    EXPECT_FALSE(b.FDi2D_han);
    // The preview keeps its own width for this pen, while the colour of the same pen was taken
    // over above.
    EXPECT_NE(b.Pen_width[4], 9);
    // Set by the pane for its preview and still set after the copy, so taking over the look does
    // not undo the pane's own settings.
    EXPECT_TRUE(b.FDothyouzi);
}

} // namespace

} // namespace drawing_preview_pane_test
