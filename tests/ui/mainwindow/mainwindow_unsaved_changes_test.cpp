// A change made after the drawing was last written is asked about when the
// window closes, whichever command made it: the line command going on after
// F7, an undo, an erase, a move, a setting the file holds. A drawing as it
// was written or opened closes without a question. The newest figure taken
// back or erased after the save counts as a change too: it is the last
// record of the list, which goes without moving another into its place.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "support/test_data.h"
#include "ui/canvas_widget.h"
#include "ui/controls/layer_bar.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <functional>

namespace mainwindow_unsaved_changes_test {

namespace {

using platform::MsgResult;

const QString kQuestion = QStringLiteral(u"現図面を保存しますか？");

struct UnsavedChanges : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
    }
    // The line command's two clicks.
    void drawLine(QPoint a, QPoint b)
    {
        clickCanvas(a);
        clickCanvas(b);
        settle();
    }
    // Closes the window, answering No to a question; true when it asked.
    bool closeAsks()
    {
        platform::MessageBoxRecorder closing;
        closing.answerWith(MsgResult::No);
        const bool closed = w->close();
        EXPECT_TRUE(closed);
        bool asked = false;
        for (const platform::MessageRequest& m : closing.boxes())
            asked = asked || m.text == kQuestion;
        EXPECT_EQ(closing.boxes().size(), asked ? 1u : 0u);
        return asked;
    }
};

TEST_F(UnsavedChanges, ALineDrawnAfterF7InTheSameCommandIsAskedAbout)
{
    filetest::WriteDrawing(at("site.ryj"), 1);
    choose(at("site.ryj"));
    w->Open1Click();
    ASSERT_EQ(figures(), 1);
    w->Action[8]->trigger(); // ／
    settle();
    drawLine({100, 120}, {300, 200});
    ASSERT_EQ(figures(), 2);
    QTest::keyClick(w.get(), Qt::Key_F7);
    settle();
    ASSERT_EQ(filetest::FiguresIn(at("site.ryj")), 2) << messages().join('|').toStdString();
    EXPECT_FALSE(w->DrawingChanged()) << "as written";

    drawLine({120, 300}, {320, 260});
    ASSERT_EQ(figures(), 3);
    EXPECT_TRUE(closeAsks());
}

// The user's steps: a JWW drawing opened, a line drawn with ／, 上書保存
// (F7), Back (F4), ファイル → 終了. The file holds the line Back took away.
TEST_F(UnsavedChanges, TheLineTakenBackAfterF7IsAskedAboutAndBackedUp)
{
    const QString plan = at("plan.jww");
    ASSERT_TRUE(QFile::copy(test_support::TestData("jww/seed_v700.jww"), plan));
    QFile::setPermissions(plan, QFile::ReadOwner | QFile::WriteOwner);
    choose(plan);
    w->Open1Click();
    const int opened = figures();
    ASSERT_GT(opened, 0) << messages().join('|').toStdString();
    w->Action[8]->trigger(); // ／
    settle();
    drawLine({100, 120}, {300, 200});
    ASSERT_EQ(figures(), opened + 1);
    QTest::keyClick(w.get(), Qt::Key_F7);
    settle();
    ASSERT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    ASSERT_FALSE(w->DrawingChanged()) << "as written";
    ASSERT_FALSE(backsUpAtTheTick()) << "as written";

    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    ASSERT_EQ(figures(), opened) << "Back takes the line away";
    EXPECT_TRUE(w->DrawingChanged());
    EXPECT_TRUE(backsUpAtTheTick()) << "the drawing without the line";

    platform::MessageBoxRecorder closing;
    closing.answerWith(MsgResult::Cancel);
    w->Exit1->trigger(); // ファイル → 終了
    ASSERT_EQ(closing.boxes().size(), 1u);
    EXPECT_EQ(closing.boxes()[0].text, kQuestion);
    EXPECT_TRUE(w->isVisible()) << "Cancel keeps the window";
}

TEST_F(UnsavedChanges, ADrawingClosedRightAfterF7OrAnOpenIsNotAskedAbout)
{
    filetest::WriteDrawing(at("site.ryj"), 1);
    choose(at("site.ryj"));
    w->Open1Click();
    w->Action[8]->trigger(); // ／
    settle();
    drawLine({120, 300}, {320, 260});
    QTest::keyClick(w.get(), Qt::Key_F7);
    settle();
    EXPECT_EQ(filetest::FiguresIn(at("site.ryj")), 2);
    EXPECT_FALSE(closeAsks());

    // Opened after a save, as it is in its file.
    makeWindow();
    exposeWindow();
    addLines(1);
    choose(at("other.ryj"));
    ASSERT_TRUE(w->N15Click());
    choose(at("site.ryj"));
    boxes.answerWith(MsgResult::Yes); // the discard question
    w->Open1Click();
    ASSERT_EQ(figures(), 2) << messages().join('|').toStdString();
    EXPECT_FALSE(closeAsks());
}

// A save-as shows the file panel; the switch to it is no change of the
// drawing. Whatever the type written and wherever the save-as is asked for,
// the close right after it asks nothing, nor after an F7 under that name,
// and a line drawn after either is asked about.
TEST_F(UnsavedChanges, NothingIsAskedRightAfterASaveAsOrF7OfAnyType)
{
    struct Case {
        const char* name;
        bool fromStatusBar; // the right click on the file name of the status bar
    };
    const Case cases[] = {
        {"copy.ryj", false}, {"copy.jww", false}, {"copy.jwc", false},
        {"copy.dxf", false}, {"bar.ryj", true},
    };
    filetest::WriteDrawing(at("site.ryj"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeWindow();
        exposeWindow();
        choose(at("site.ryj"));
        w->Open1Click();
        const auto drawAnother = [this] {
            exposeWindow();
            w->Action[8]->trigger(); // ／
            settle();
            const int before = figures();
            drawLine({100, 120 + 10 * before}, {300, 200});
            ASSERT_EQ(figures(), before + 1);
        };
        drawAnother();
        choose(at(c.name));
        if (c.fromStatusBar) {
            QLabel* name = w->StatusPanels[2];
            QTest::mouseClick(name, Qt::RightButton, Qt::NoModifier, name->rect().center());
        } else {
            w->N15->trigger();
        }
        settle();
        ASSERT_EQ(w->SaveFileName, at(c.name)) << messages().join('|').toStdString();
        ASSERT_TRUE(QFileInfo::exists(at(c.name)));
        EXPECT_FALSE(closeAsks()) << "after the save-as";
        drawAnother();
        EXPECT_TRUE(closeAsks()) << "after a line drawn since the save-as";

        drawAnother();
        QTest::keyClick(w.get(), Qt::Key_F7);
        settle();
        EXPECT_FALSE(closeAsks()) << "after F7";
        drawAnother();
        EXPECT_TRUE(closeAsks()) << "after a line drawn since F7";
    }
}

TEST_F(UnsavedChanges, EveryKindOfChangeAfterTheSaveIsAskedAbout)
{
    struct Case {
        const char* change;
        std::function<void(ui::TFRycad1&)> make;
        bool asks;
    };
    const Case cases[] = {
        {"none", [](ui::TFRycad1&) {}, false},
        {"a figure marked as chosen",
         [](ui::TFRycad1& win) { win.cadBox1->MyDraw1->Fdata[0].flg = 1; }, false},
        {"a line added", [](ui::TFRycad1& win) {
             TcadBox& b = *win.cadBox1;
             b.SenData_Add(*b.MyDraw1, 1, 2, 3, 4);
         }, true},
        {"a line erased", [](ui::TFRycad1& win) {
             win.cadBox1->MyDraw1->BeginOperation();
             win.cadBox1->MyDraw1->data_del(0);
         }, true},
        {"the newest line erased", [](ui::TFRycad1& win) {
             Tdrawinp& s = *win.cadBox1->MyDraw1;
             s.BeginOperation();
             s.data_del(s.Fdata.Count() - 1);
         }, true},
        {"a line moved where it lies", [](ui::TFRycad1& win) {
             Tdrawinp& s = *win.cadBox1->MyDraw1;
             s.Fdata[0].x1 += 10;
             s.Fdata.touched(0);
         }, true},
        // Taken back or not, a drawing changed since is asked about.
        {"a line drawn and taken back", [](ui::TFRycad1& win) {
             TcadBox& b = *win.cadBox1;
             b.MyDraw1->BeginOperation();
             b.SenData_Add(*b.MyDraw1, 1, 2, 3, 4);
             win.Action[1]->trigger(); // " Back  "
         }, true},
        // The line the last operation drew before the save.
        {"the saved line taken back", [](ui::TFRycad1& win) {
             win.Action[1]->trigger(); // " Back  "
             EXPECT_EQ(win.cadBox1->MyDraw1->Fdata.Count(), 1);
         }, true},
        {"a group's scale", [](ui::TFRycad1& win) { win.cadBox1->FGrupe_Scale[3] = 50; }, true},
        {"a layer hidden", [](ui::TFRycad1& win) { win.Leiya1->Read_Check[0][2] = 0; }, true},
        {"a text style's height", [](ui::TFRycad1& win) { win.cadBox1->FMyMoziRetu[1].takasa += 10; },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        makeWindow();
        exposeWindow();
        // Two operations, a line each.
        for (int k = 0; k < 2; ++k) {
            w->cadBox1->MyDraw1->BeginOperation();
            addLines(1);
        }
        QCoreApplication::sendPostedEvents();
        choose(at("plan.ryj"));
        ASSERT_TRUE(w->N15Click());
        ASSERT_FALSE(w->update_data);
        c.make(*w);
        settle();
        EXPECT_EQ(closeAsks(), c.asks);
    }
}

TEST_F(UnsavedChanges, AFailedSaveAndAnEmptyDrawingKeepTheirRules)
{
    addLines(1);
    choose(at("plan.ryj"));
    ASSERT_TRUE(w->N15Click());
    addLines(1);
    // The folder is gone: nothing is written, and the change stays asked
    // about.
    w->SaveFileName = at("gone/plan.ryj");
    w->Action48Execute(nullptr);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(w->DrawingChanged());
    EXPECT_TRUE(closeAsks());

    // A drawing with no figure closes without a question, changed or not.
    makeWindow();
    exposeWindow();
    w->cadBox1->FGrupe_Scale[0] = 20;
    EXPECT_FALSE(closeAsks());
}

} // namespace

} // namespace mainwindow_unsaved_changes_test
