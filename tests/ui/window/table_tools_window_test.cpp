// The table tools from the main window: a coordinate list typed into the
// polygon panel's "入力" and placed with one click, the file panel's
// clipboard reading of spreadsheet rows, and an external program's figure
// commands placed after it ended.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "platform/clipboard.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/coordinate_input_dialog.h"
#include "ui/mainwindow/clipboard_exchange.h"
#include "ui/panels/file_panel.h"
#include "ui/panels/polygon_panel.h"

#include <QAction>
#include <QApplication>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace table_tools_window_test {

namespace {

// Each test runs with a clipboard the fixture owns, so it can set the text a tool will read and
// look at the text a tool left behind.
struct TableTools : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        w->ExchangeClipboard = &clip;
        exposeWindow();
        w->cadBox1->FRing_han = 0;
        settle();
    }
    void TearDown() override
    {
        // The clipboard is a member of this struct, and derived members die before those of the
        // base. Taking the pointer back first keeps the window from holding the address of a
        // destroyed clipboard.
        w->ExchangeClipboard = nullptr;
        FileWindowTest::TearDown();
    }
    size_t count(ZuDrawType kind) const
    {
        size_t n = 0;
        // The comparison adds 0 or 1 for each record of the whole store, earlier figures included,
        // so the expected numbers hold only for a drawing that started empty.
        for (const Rdata& r : w->cadBox1->MyDraw1->Fdata)
            n += r.ztyp == kind;
        return n;
    }
    ui::TFrame16* filePanel()
    {
        w->Action[24]->trigger();
        settle();
        // The cast gives null when the slot holds no panel or one of another type, so the caller
        // asserts the result before using it.
        return dynamic_cast<ui::TFrame16*>(w->MyFrame[15]);
    }

    // Must stay declared above the clipboard that is built on it: members are constructed in this
    // order and destroyed in reverse.
    platform::MemoryClipboardBackend memory;
    platform::Clipboard clip{memory};
};

TEST_F(TableTools, FourCornersTypedPlaceTheOutlineMarksAndCrossWithOneClickUndoneAtOnce)
{
    QAction* polygon = w->Action[35];
    ASSERT_TRUE(polygon->isEnabled());
    polygon->trigger();
    settle();
    auto* panel = dynamic_cast<ui::TFrame25*>(w->MyFrame[24]);
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton8->click(); // 座標
    ASSERT_TRUE(panel->SpeedButton11->isVisible());
    ASSERT_TRUE(panel->SpeedButton11->isEnabled());

    bool shown = false;
    // Queued before the click below, because the click does not return while the modal dialog is
    // open; the timer fires inside the dialog's own event loop. An ASSERT in the lambda leaves
    // only the lambda, so the flag tells the test whether the dialog was really found.
    QTimer::singleShot(0, [&shown] {
        auto* d = dynamic_cast<ui::TZahyoinp*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        shown = true;
        const char* corners[4][2] = {{"0", "0"}, {"2", "0"}, {"2", "2"}, {"0", "2"}};
        for (int r = 0; r < 4; ++r) {
            // Cells are filled from row 1 and column 1 on: for r = 2 the pair "2", "2" goes into
            // row 3 and comes back as the third entry, "2,2".
            d->CtrlGrid1->SetCells(1, r + 1, QString::fromLatin1(corners[r][0]));
            d->CtrlGrid1->SetCells(2, r + 1, QString::fromLatin1(corners[r][1]));
        }
        d->Button1->click();
    });
    panel->SpeedButton11->click();
    ASSERT_TRUE(shown);
    settle();
    TcadBox& b = *w->cadBox1;
    EXPECT_EQ(b.FButonType, dtCopyZukei);
    EXPECT_EQ(w->Myzahyostr, (QStringList{"0,0", "2,0", "2,2", "0,2"}));

    clickCanvas(QPoint(300, 300));
    settle();
    // Four corners give four sides, and the cross adds two lines, hence six; the marks are another
    // kind of figure, one for each corner.
    EXPECT_EQ(count(DrSen), 4u + 2u) << "the outline and the cross";
    EXPECT_EQ(count(Dren), 4u);
    for (const Rdata& r : b.MyDraw1->Fdata) {
        EXPECT_EQ(r.glp, b.FWriteGrupe_No);
        EXPECT_EQ(r.lay, b.FWriteReiya_No);
    }
    // A single key press has to empty the drawing, which shows that outline, marks and cross were
    // stored as one operation.
    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 0);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(TableTools, TheFilePanelReadsTheClipboardIntoATablePlacedWithOneClick)
{
    ui::TFrame16* p = filePanel();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SpeedButton10->isEnabled());
    ASSERT_TRUE(p->SpeedButton11->isEnabled());
    // Tabs part the columns and line feeds the rows, so this is two by two: four texts, and three
    // horizontal plus three vertical lines make six.
    clip.SetText(QStringLiteral("a\tb\n1\t2"));
    p->SpeedButton10->click();
    settle();
    TcadBox& b = *w->cadBox1;
    EXPECT_EQ(b.FButonType, dtCopyZukei);
    EXPECT_TRUE(p->SpeedButton6->isChecked()) << "元ﾚｲﾔ, as the reading places";
    clickCanvas(QPoint(300, 300));
    settle();
    EXPECT_EQ(count(DrMozi), 4u);
    EXPECT_EQ(count(DrSen), 6u) << "the frame and the inner lines of two by two";
    QStringList texts;
    for (const Rdata& r : b.MyDraw1->Fdata)
        if (r.ztyp == DrMozi)
            texts << b.MyDraw1->FStrList.at(r.s);
    // Sorted so that the order in which the cells were stored does not matter.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"1", "2", "a", "b"}));
    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 0);

    // Nothing on the clipboard: told, and nothing to place.
    memory.replace(nullptr);
    p->SpeedButton10->click();
    settle();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("クリップボードにテキストデーターがありません。"));
    clickCanvas(QPoint(300, 300));
    EXPECT_EQ(figures(), 0);
}

TEST_F(TableTools, AnExternalProgramsFigureCommandsArePlacedAfterItEnded)
{
    std::function<void(bool)> finish;
    // No process is started: the replacement keeps the completion callback, and the test decides
    // when the program "ends" by calling it.
    w->RunExternalProgram = [&finish](ui::TFRycad1&, const QString&, const QString&,
                                      std::function<void(bool)> done) {
        finish = std::move(done);
        return std::unique_ptr<ui::ExternalProgramRun>(new ui::ExternalProgramRun);
    };
    // Only the chooser is exchanged in this copy of the window's parts; the others go back as they
    // were.
    ui::ExternalProgramParts parts = w->ExternalParts();
    parts.chooseProgram = [](ui::TFRycad1&, QPoint, QString& name) {
        name = QStringLiteral("/opt/tools/figures");
        return true;
    };
    w->SetExternalProgramParts(parts);
    ASSERT_TRUE(w->Action[74]->isEnabled());
    w->Action[74]->trigger();
    // Calling an empty std::function throws, so the test stops here if the run was never started.
    ASSERT_TRUE(finish);
    EXPECT_TRUE(clip.GetText().value_or(QString()).startsWith(QStringLiteral("read_begin")))
        << "the settings block handed over";
    // The answer replaces the settings block and has to be in place before the end is reported.
    // Its one box command becomes four lines, waiting as copy data until the click places them.
    clip.SetText(QStringLiteral("read_begin\nzusun_set\nbox:0:0:20:10:0:2:1\nwrite_end\n"));
    finish(true);
    QCoreApplication::processEvents();
    settle();
    EXPECT_EQ(w->cadBox1->FButonType, dtCopyZukei);
    EXPECT_EQ(w->cadBox1->MyDraw1->FCopydata.Count(), 4);
    clickCanvas(QPoint(300, 300));
    settle();
    EXPECT_EQ(count(DrSen), 4u);
}

} // namespace

} // namespace table_tools_window_test
