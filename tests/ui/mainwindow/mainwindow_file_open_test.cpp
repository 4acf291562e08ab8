// Opening drawings through the window's own routines: the chooser, the
// recent-file list, drops, the command line and the new drawing.

#include "ui/mainwindow_file_fixture.h"

#include "model/program_records.h"
#include "support/test_data.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/layer_bar.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>

namespace mainwindow_file_open_test {

namespace {

using filetest::FiguresIn;
using filetest::WriteDrawing;
using platform::MsgResult;

// Drives a main window through its ways of opening a drawing, and through the new-drawing command,
// then compares figure count, saved name, title, settings and recent list with what the file or
// the old drawing should give. A test prepares the chooser with choose and the message boxes with
// boxes.answerWith before it calls a window routine, because the routine asks while it runs. This
// constant is the discard question; comparing it with the whole message list also proves that no
// other box came up.
const QString kDiscard = QStringLiteral(u"現図面が破棄されますがよろしいですか？");

// GoogleTest takes the suite name from this type, so deriving from the shared fixture gives these
// tests a suite of their own.
struct FileOpenTest : filetest::FileWindowTest {};

TEST_F(FileOpenTest, ChooserOpensTheDrawingAndNamesIt)
{
    const QString plan = at("plan.ryj");
    // Three figures on paper 9. Both numbers are checked after the open, the first through
    // figures() and the second through the paper box.
    WriteDrawing(plan, 3, 9);
    choose(plan);
    w->Open1Click();

    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    EXPECT_EQ(figures(), 3);
    EXPECT_EQ(w->SaveFileName, plan);
    EXPECT_EQ(w->SaveFilePath, work.path() + "/");
    EXPECT_FALSE(backsUpAtTheTick()) << "as in its file";
    EXPECT_EQ(title(), "plan.ryj");
    EXPECT_EQ(w->StatusPanels[2]->text(), "plan.ryj");
    EXPECT_EQ(w->FileNameKeep1->FileNames()[0], plan);
    // Paper 9 is the box's item 6.
    EXPECT_EQ(w->Papabox1->currentText(), "3A");
    EXPECT_EQ(w->cadBox1->FButonType, dtNo);
}

TEST_F(FileOpenTest, ChooserAsksBeforeDroppingFigures)
{
    const QString plan = at("plan.ryj");
    WriteDrawing(plan, 3);
    // The two drawn lines give the window something to lose. The test before this one opens into
    // an empty window and gets no question.
    addLines(2);

    // Cancelling the chooser asks nothing.
    w->Open1Click();
    EXPECT_TRUE(boxes.boxes().empty());

    choose(plan);
    boxes.answerWith(MsgResult::Cancel);
    w->Open1Click();
    // The question comes after the file is chosen. Cancel then leaves both the two lines and the
    // unnamed state as they were.
    EXPECT_EQ(messages(), QStringList{kDiscard});
    EXPECT_EQ(figures(), 2);
    EXPECT_TRUE(w->SaveFileName.isEmpty());

    choose(plan);
    boxes.answerWith(MsgResult::Yes);
    w->Open1Click();
    EXPECT_EQ(figures(), 3);
    EXPECT_EQ(w->SaveFileName, plan);
}

// A file that cannot be read, from every way of opening: the drawing, its
// settings and its name stay, and one message says why.
TEST_F(FileOpenTest, RefusedFileLeavesDrawingAndName)
{
    const QString kept = at("kept.ryj");
    WriteDrawing(kept, 2, 3);
    choose(kept);
    w->Open1Click();
    ASSERT_EQ(figures(), 2);

    // The length is passed because the bytes contain zeros: without it QByteArray would stop at
    // the first zero and the file would hold one byte instead of 13.
    mainwindow_test::WriteFile(at("damaged.ryj"), QByteArray("\x09\x00Ry(Qo_K)\x00\x05\x00", 13));
    mainwindow_test::WriteFile(at("other.ryj"), QByteArray(64, 'x'));
    mainwindow_test::WriteFile(at("a.txt"), "text");
    mainwindow_test::WriteFile(at("other.jwc"), QByteArray(300, 'x'));
    // The upper-case extension must still lead to the DXF reader, whose own message is expected
    // below.
    mainwindow_test::WriteFile(at("other.DXF"), "  0\nSECTION\nLINE\n");
    ASSERT_TRUE(QFile::copy(test_support::TestData(QStringLiteral("dxf/ezdxf_r2000_binary.dxf")), at("binary.dxf")));
    struct Case {
        const char* name;
        const char16_t* message; // the start of the last message shown
        bool byContent; // refused by the reader: the chooser and the list ask first
    };
    const Case cases[] = {
        {"a.txt", u"このファイルはRycadで読めるcadファイルではありません！", false},
        {"other.jwc", u"このファイルは,jw_cadﾃﾞ-ﾀ-ファイルではありません！", true},
        {"other.DXF", u"このファイルは,DXFﾃﾞ-ﾀ-ファイルではありません！", true},
        {"binary.dxf", u"バイナリ形式のDXFファイルは読み込めません！", true},
        {"missing.ryj", u"", false},
        {"damaged.ryj", u"このﾌｧｲﾙは壊れているため、開く事ができません！", true},
        {"other.ryj", u"このファイルは,Rycadﾃﾞ-ﾀ-ファイルではありません！", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = at(c.name);
        // The routes are those of openBy: 0 is the chooser, 1 the recent list and 2 a drop.
        for (int route = 0; route < 3; ++route) {
            SCOPED_TRACE(route);
            // The paper, the hidden layer group and the group name are things an open could
            // overwrite. They are set again for each route, so a route cannot pass or fail on what
            // the one before it left.
            w->cadBox1->FPapa_No = 3;
            w->Leiya1->LGCheck[4] = LayerHidden;
            model::ProgramWideRecords().Names.setGroupName(1, QStringLiteral("柱"));
            // The address is kept to show that a refused file does not even swap the store object,
            // which equal figure counts alone would not reveal.
            const Tdrawinp* store = w->cadBox1->MyDraw1.get();
            boxes.clear();
            boxes.answerWith(MsgResult::Yes); // should a discard question come
            openBy(route, name);
            // The browser asks before it hands a file back; the list and a
            // drop read the file before they ask, and a refused file is told
            // without a question.
            const bool asks = route == 0;
            // The chooser route gives two boxes, the question and then the refusal; the others
            // give the refusal alone. A wrong count has to stop the test here, since messages()[0]
            // and back() below need entries to read.
            ASSERT_EQ(boxes.boxes().size(), asks ? 2u : 1u) << messages().join('|').toStdString();
            if (asks) {
                EXPECT_EQ(messages()[0], kDiscard);
            }
            EXPECT_TRUE(messages().back().startsWith(QString::fromUtf16(c.message)))
                << messages().back().toStdString();
            EXPECT_EQ(w->cadBox1->MyDraw1.get(), store);
            EXPECT_EQ(figures(), 2);
            EXPECT_EQ(w->SaveFileName, kept);
            EXPECT_EQ(title(), "kept.ryj");
            EXPECT_EQ(w->cadBox1->FPapa_No, 3);
            EXPECT_EQ(w->Leiya1->LGCheck[4], LayerHidden);
            EXPECT_EQ(model::ProgramWideRecords().Names.groupName(1), QStringLiteral("柱"));
            EXPECT_EQ(w->FileNameKeep1->FileNames()[0], kept);
        }
    }
}

TEST_F(FileOpenTest, RecentListSelectionOpensWithoutReordering)
{
    const QString a = at("a.ryj"), b = at("b.ryj");
    WriteDrawing(a, 1);
    WriteDrawing(b, 4);
    w->FileNameKeep1->SetFileName(a);
    // The newest name goes to the front, so the list now reads b, a and menu item 1 is a.
    w->FileNameKeep1->SetFileName(b);
    addLines(1);

    boxes.answerWith(MsgResult::Cancel);
    w->FileNameKeep1Select(a);
    EXPECT_EQ(messages(), QStringList{kDiscard});
    EXPECT_EQ(figures(), 1);

    boxes.answerWith(MsgResult::Yes);
    // Through the menu item, as the user picks it.
    w->FileNameKeep1->MenuItems()[1]->trigger();
    // One figure was also the count before the open, so the name checked next is what proves that
    // a was read. Picking b by mistake would give 4.
    EXPECT_EQ(figures(), 1);
    EXPECT_EQ(w->SaveFileName, a);
    EXPECT_EQ(w->SaveFilePath, work.path() + "/");
    // The chooser puts an opened file first; a pick from the list leaves b in front of a.
    EXPECT_EQ(w->FileNameKeep1->FileNames()[0], b);
    EXPECT_FALSE(backsUpAtTheTick()) << "as in its file";
}

TEST_F(FileOpenTest, FileMenuHoldsTheFileItemsAndTheRecentNames)
{
    const QString plan = at("plan.ryj");
    WriteDrawing(plan, 1);
    // The menu is read anew at each call because its tail changes with the recent list. Separators
    // become "-" so that they can be compared as text.
    auto captions = [this] {
        QStringList t;
        for (QAction* a : w->FileMenu->actions())
            t << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return t;
    };
    QStringList menu = captions();
    const qsizetype exit = menu.indexOf(QStringLiteral(u"終了"));
    ASSERT_GE(exit, 0);
    for (const char16_t* item : {u"ﾌｧｲﾙを開く", u"名前をつけて保存", u"経歴のクリア"}) {
        const qsizetype at = menu.indexOf(QString::fromUtf16(item));
        EXPECT_GE(at, 0);
        EXPECT_LT(at, exit);
    }
    // With no recent names, the exit item is the last one. An opened drawing adds two entries
    // after it, a separator and the path, so the size goes from exit + 1 to exit + 3.
    EXPECT_EQ(menu.size(), exit + 1);

    // The items run the window's routines.
    choose(plan);
    w->Open1->trigger();
    EXPECT_EQ(figures(), 1);
    menu = captions();
    EXPECT_EQ(menu.mid(exit + 1), (QStringList{"-", plan}));

    // Clearing the history takes the separator away together with the names, which brings the size
    // back to exit + 1.
    w->N80->trigger();
    EXPECT_EQ(captions().size(), exit + 1);
    EXPECT_TRUE(w->FileNameKeep1->FileNames()[0].isEmpty());

    choose(at("copy.ryj"));
    w->N15->trigger();
    EXPECT_EQ(FiguresIn(at("copy.ryj")), 1);
}

TEST_F(FileOpenTest, DropPlacesPicturesAndOpensDrawings)
{
    const QString photo = at("Photo.JPG");
    // The 40 by 20 size gives the 2 to 1 ratio checked on the placed picture.
    QImage image(40, 20, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is saved.
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(photo, "JPG"));
    // The upper-case extensions here and on the photo check that the kind of a dropped file is
    // found whatever the case.
    const QString plan = at("plan.RYJ");
    WriteDrawing(plan, 2);
    addLines(1);

    // Only the first of several files counts.
    w->AcceptFiles({photo, plan});
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    // A placed picture lives in MyBitMapData and does not add to the figure count.
    EXPECT_EQ(figures(), 1);
    const RBitMapData& placed = w->cadBox1->MyDraw1->MyBitMapData[0];
    EXPECT_EQ(placed.FileName, photo);
    EXPECT_NE(placed.imageNo, PictureNone);
    // Twice as wide as high, at the origin.
    EXPECT_DOUBLE_EQ(placed.x1, 0);
    EXPECT_DOUBLE_EQ(placed.y1, 0);
    EXPECT_DOUBLE_EQ(placed.x2 - placed.x1, 2 * (placed.y2 - placed.y1));
    EXPECT_EQ(w->cadBox1->FButonType, dtpictureMove);
    EXPECT_TRUE(w->SaveFileName.isEmpty());

    // A drawing dropped on figures: Cancel keeps them.
    boxes.answerWith(MsgResult::Cancel);
    // The order is reversed from the first drop, so the drawing is now the file that counts and
    // the photo is ignored.
    w->AcceptFiles({plan, photo});
    EXPECT_EQ(messages(), QStringList{kDiscard});
    EXPECT_EQ(figures(), 1);
    EXPECT_EQ(w->cadBox1->MyDraw1->MyBitMapData[0].FileName, photo);

    // An earlier name and title are put in place so that the checks below show them replaced, not
    // merely filled in.
    w->SaveFileName = at("before.ryj");
    w->Title_Set();
    boxes.answerWith(MsgResult::Yes);
    w->AcceptFiles({plan});
    EXPECT_EQ(figures(), 2);
    EXPECT_EQ(w->StatusPanels[2]->text(), "plan.RYJ");
    EXPECT_EQ(w->cadBox1->MyDraw1->MyBitMapData[0].FileName, QString());
    EXPECT_EQ(w->SaveFileName, plan);
    EXPECT_EQ(w->FileNameKeep1->FileNames()[0], plan);
    EXPECT_EQ(title(), "plan.RYJ");
}

TEST_F(FileOpenTest, WindowTakesFilesDroppedOnIt)
{
    const QString plan = at("plan.ryj");
    WriteDrawing(plan, 5);
    ASSERT_TRUE(w->acceptDrops());
    // The events keep only a pointer to the data, so it has to outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(plan)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once and takes no ownership, so the event can sit on the stack and the
    // result can be checked on the next line.
    QApplication::sendEvent(w.get(), &drop);
    EXPECT_EQ(figures(), 5);
    EXPECT_EQ(w->SaveFileName, plan);
}

TEST_F(FileOpenTest, CommandLineDrawingIsOpenedAtStartUp)
{
    const QString plan = at("sub/plan.ryj");
    // The subfolder must exist before the drawing is written; it also makes the expected
    // SaveFilePath differ from the work folder.
    ASSERT_TRUE(QDir(work.path()).mkpath("sub"));
    WriteDrawing(plan, 6);
    makeWindow({plan});
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    EXPECT_EQ(figures(), 6);
    EXPECT_EQ(w->_ParamStr, plan);
    EXPECT_EQ(w->SaveFileName, plan);
    EXPECT_EQ(w->SaveFilePath, at("sub") + "/");
    EXPECT_EQ(w->FileNameKeep1->FileNames()[0], plan);
    // A drawing from the command line shows its full path in the title, whereas the chooser and a
    // drop show the bare file name.
    EXPECT_EQ(title(), plan);
    // Unchanged since start-up but the flag is set: closing asks.
    EXPECT_TRUE(w->update_data);

    // A command-line file that cannot be read leaves the unnamed drawing.
    makeWindow({at("missing.ryj")});
    EXPECT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(figures(), 0);
    EXPECT_TRUE(w->SaveFileName.isEmpty());
}

// A drawing saved with group 1 at 1/10 as its write group: every way of
// opening it shows that group on the group button beside its scale, the
// command line as the chooser, the recent list and a drop.
TEST_F(FileOpenTest, EveryOpenShowsTheWriteGroupOfTheDrawing)
{
    for (const char* name : {"frame.jww", "frame.ryj"}) {
        SCOPED_TRACE(name);
        const QString frame = at(name);
        makeWindow();
        // This reference belongs to the window made just above. The route loop makes new windows,
        // so its checks go through w->cadBox1 again.
        TcadBox& cad = *w->cadBox1;
        cad.FWriteGrupe_No = 1;
        // The write group is held by the canvas and by the layer bar, so both are set before
        // saving.
        w->Leiya1->FWriteGrupe_No = 1;
        w->Leiya1->FRG_ban = 1;
        cad.FGrupe_Scale[1] = 10;
        addLines(2);
        choose(frame);
        ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();

        // Route -1 stands for the command line, where the file is handed over as the window is
        // made; 0 to 2 go to openBy.
        for (int route = -1; route < 3; ++route) {
            SCOPED_TRACE(route < 0 ? "command line" : route == 0 ? "chooser" : route == 1 ? "recent list" : "drop");
            if (route < 0) {
                makeWindow({frame});
            } else {
                // A new window for each route keeps the group and scale shown by the route before
                // from satisfying the checks.
                makeWindow();
                openBy(route, frame);
            }
            ASSERT_EQ(figures(), 2) << messages().join('|').toStdString();
            EXPECT_EQ(w->cadBox1->FWriteGrupe_No, 1);
            EXPECT_EQ(w->ScaleBox1->currentText(), "10");
            EXPECT_EQ(w->GLview1->text(), "[1]");
        }
    }
}

TEST_F(FileOpenTest, NewDrawingEmptiesAndResets)
{
    const QString plan = at("plan.ryj");
    WriteDrawing(plan, 3);
    choose(plan);
    w->Open1Click();
    // From here every kind of state that the command resets is given a value other than the one
    // expected afterwards: write group, layer states in the store and in the bar, the string list
    // and a layer name.
    w->cadBox1->FWriteGrupe_No = 5;
    w->cadBox1->MyDraw1->FRead_Check[2][3] = LayerHidden;
    w->Leiya1->LCheck[2][3] = LayerHidden;
    w->MyHyoustr << "x";
    // The names are program-wide records, not part of the window's drawing, so emptying the store
    // alone would leave this one behind.
    model::ProgramWideRecords().Names.setLayerName(2, 3, QStringLiteral("壁"));

    boxes.answerWith(MsgResult::Cancel);
    w->Action43Execute(nullptr);
    EXPECT_EQ(messages(), QStringList{kDiscard});
    EXPECT_EQ(figures(), 3);
    EXPECT_EQ(w->SaveFileName, plan);

    // The settings file has to be written before the accepted call, which reads the names from it:
    // GNo15=X1 becomes the name of group 15, and layer 3 of group 2, which has no entry, loses its
    // name.
    mainwindow_test::WriteFile(ui::TFRycad1::SettingsFileName(), "[G_Name]\r\nGNo15=X1\r\n");
    boxes.answerWith(MsgResult::Yes);
    w->Action43Execute(nullptr);
    EXPECT_EQ(figures(), 0);
    EXPECT_TRUE(w->SaveFileName.isEmpty());
    EXPECT_EQ(title(), "Ry");
    EXPECT_EQ(w->StatusPanels[2]->text(), "");
    EXPECT_FALSE(backsUpAtTheTick()) << "an empty drawing";
    EXPECT_TRUE(w->MyHyoustr.isEmpty());
    EXPECT_EQ(w->cadBox1->FWriteGrupe_No, 0);
    // The layer state is kept twice, in the store and in the layer bar, and both copies must
    // return to editable or the two would disagree.
    EXPECT_EQ(w->cadBox1->MyDraw1->FRead_Check[2][3], LayerEditable);
    EXPECT_EQ(w->Leiya1->LCheck[2][3], LayerEditable);
    EXPECT_EQ(w->Leiya1->LGCheck[2], LayerEditable);
    // The names come back from the settings file (empty where it has none).
    const model::LayerGroupNames& names = model::ProgramWideRecords().Names;
    EXPECT_EQ(names.layerName(2, 3), "");
    EXPECT_EQ(names.groupName(15), "X1");
    // An empty drawing is dropped without a question.
    boxes.clear();
    w->Action43Execute(nullptr);
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace

} // namespace mainwindow_file_open_test
