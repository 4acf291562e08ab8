// Back (F4) after the drawing was written: the last operation is taken back
// when the save's text compaction left the texts it names as they were; when
// nothing can be taken back the prompt line says so and no notice of a done
// Back is written. That notice goes from the corner as the backup notice does.

#include "ui/mainwindow_file_fixture.h"

#include "model/store_fixtures.h"

#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QTest>

namespace mainwindow_back_after_save_test {

namespace {

const QString kNothingToTakeBack = QStringLiteral("戻す操作はありません");

struct BackAfterSave : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
    }
    TcadBox& box() { return *w->cadBox1; }
    Tdrawinp& store() { return *w->cadBox1->MyDraw1; }
    // A line drawn as the user draws it: the line command, two clicks.
    void drawLine()
    {
        w->Action[8]->trigger();
        settle();
        filetest::LeftClickAt(w->canvasWidget, {100, 120});
        filetest::LeftClickAt(w->canvasWidget, {300, 200});
        settle();
    }
    void back()
    {
        QTest::keyClick(w.get(), Qt::Key_F4);
        settle();
    }
    QString status() const { return w->StatusPanels[0]->text(); }
    // The canvas's top rows, where the prompt and the notices are written.
    QImage corner() const { return w->cadBox1->backBuffer.copy(0, 0, w->cadBox1->Width, 40); }
    // The corner as the drawing alone shows it. Repaints the whole canvas.
    QImage cleanCorner()
    {
        box().Paint_original(false);
        settle();
        return corner();
    }
};

TEST_F(BackAfterSave, TheLineDrawnBeforeASaveIsTakenBackAndComesAgain)
{
    const QString path = at("plan.ryj");
    const struct {
        const char* how;
        bool saveOver;
    } cases[] = {{"名前をつけて保存", false}, {"上書保存", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        makeWindow();
        exposeWindow();
        if (c.saveOver) {
            choose(path);
            ASSERT_TRUE(w->N15Click());
        }
        drawLine();
        ASSERT_EQ(figures(), 1);
        if (c.saveOver) {
            w->Action[48]->trigger();
        } else {
            choose(path);
            ASSERT_TRUE(w->N15Click());
        }
        settle();
        ASSERT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
        ASSERT_EQ(filetest::FiguresIn(path), 1);

        back();
        EXPECT_EQ(figures(), 0) << "the line is taken back";
        EXPECT_NE(status(), kNothingToTakeBack);
        back();
        EXPECT_EQ(figures(), 1) << "and comes again";
    }
}

// The compaction renumbers texts: a journal naming a text behind a removed
// slot would bring it back with another text's string. It is emptied, and
// Back says so.
TEST_F(BackAfterSave, WhereTheSaveRenumberedTheJournalsTextBackSaysThereIsNothingToTakeBack)
{
    Tdrawinp& s = store();
    s.BeginOperation();
    s.data_add(storetest::Text(s, QStringLiteral("A")));
    s.BeginOperation();
    s.data_add(storetest::Text(s, QStringLiteral("B")));
    s.BeginOperation();
    s.data_del(0); // "A": its slot, before "B"'s, is free
    box().Paint_original(false);
    choose(at("texts.ryj"));
    ASSERT_TRUE(w->N15Click());
    settle();
    ASSERT_EQ(s.FStrList, QStringList{QStringLiteral("B")});
    const QImage clean = cleanCorner();

    back();
    ASSERT_EQ(figures(), 1) << "nothing is taken back";
    EXPECT_EQ(s.FStrList.at(s.Fdata[0].s), QStringLiteral("B"));
    EXPECT_EQ(status(), kNothingToTakeBack);
    EXPECT_TRUE(corner() == clean) << "no notice of a done Back";
}

TEST_F(BackAfterSave, BackWithNothingToTakeBackSaysSoAndWritesNoNotice)
{
    const QImage clean = cleanCorner();
    back();
    EXPECT_EQ(status(), kNothingToTakeBack);
    EXPECT_TRUE(corner() == clean) << "no notice of a done Back";

    // Within a command, whose step prompt comes again after Back's cancel.
    w->Action[8]->trigger();
    settle();
    filetest::LeftClickAt(w->canvasWidget, {100, 120});
    settle();
    back();
    EXPECT_EQ(status(), kNothingToTakeBack);
    EXPECT_TRUE(corner() == clean);
}

TEST_F(BackAfterSave, TheNoticeOfADoneBackGoesAfterAFewSecondsWhileTheNextCommandRuns)
{
    drawLine();
    ASSERT_EQ(figures(), 1);
    back();
    ASSERT_EQ(figures(), 0);
    const QImage shown = corner();
    // The next command, started within the notice's few seconds.
    w->Action[8]->trigger();
    settle();
    QTest::qWait(3300);
    settle();
    const QImage later = corner();
    const QImage clean = cleanCorner();
    EXPECT_FALSE(shown == clean) << "the notice was written";
    EXPECT_TRUE(later == clean) << "and is gone";
}

} // namespace

} // namespace mainwindow_back_after_save_test
