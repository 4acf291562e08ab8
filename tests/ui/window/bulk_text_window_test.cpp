// The bulk text editor from the main window: "文特" and "一括", two lines
// typed and output, the table placed with one click and undone at once; and
// the text panel's "▽", which opens the editor on the bulk input.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "ui/dialogs/bulk_text_editor.h"
#include "ui/panels/text_panel.h"
#include "ui/panels/text_tools_panel.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace bulk_text_window_test {

namespace {

// Works the real window. The settings changed in SetUp belong to a global record and not to the
// window, so TearDown resets them before the base class takes the window down.
struct BulkTextWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        w->cadBox1->FRing_han = 0;
        MemoSettei.memo_h = 5;
        MemoSettei.memo_xkan = 20;
        MemoSettei.memo_gyo = 500;
        MemoSettei.memo_w = 1;
        settle();
    }
    void TearDown() override
    {
        model::ResetMainSettingsRecords();
        FileWindowTest::TearDown();
    }
    // Answers the editor once it is shown (looking again for a while, as
    // an action may open it only after its button's event).
    static void whenEditorShows(bool& shown, std::function<void(ui::TFmemo1&)> fn,
                                int tries = 50)
    {
        QTimer::singleShot(10, [&shown, fn, tries] {
            // The cast gives null both when no modal window is up and when the modal window is of
            // another type, and either case counts as not yet.
            auto* d = dynamic_cast<ui::TFmemo1*>(QApplication::activeModalWidget());
            if (!d) {
                if (tries > 0)
                    whenEditorShows(shown, fn, tries - 1);
                return;
            }
            shown = true;
            fn(*d);
        });
    }
};

} // namespace

TEST_F(BulkTextWindow, TwoTypedLinesArePlacedAsThreeTextsInTwoRowsAndUndoneAtOnce)
{
    QTest::keyClick(w.get(), Qt::Key_A, Qt::ControlModifier);
    settle();
    auto* panel = dynamic_cast<ui::TFrame29*>(w->MyFrame[28]);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->SpeedButton1->isEnabled());
    panel->SpeedButton1->click(); // 一括
    bool shown = false;
    whenEditorShows(shown, [](ui::TFmemo1& d) {
        d.Memo->setFocus();
        // The tab splits a line into columns, so these two lines make three texts: "1" and "2" on
        // one row, "3" on the next.
        QTest::keyClicks(d.Memo, QStringLiteral("1\t2"));
        QTest::keyClick(d.Memo, Qt::Key_Return);
        QTest::keyClicks(d.Memo, QStringLiteral("3"));
        d.OutputButton->click(); // *出力
    });
    panel->SpeedButton6->click(); // 入力
    ASSERT_TRUE(shown);
    settle();
    TcadBox& b = *w->cadBox1;
    EXPECT_EQ(b.FButonType, dtcopyMenseki);
    // The lines are kept as typed, tab included; the texts appear in the drawing only with the
    // canvas click below.
    EXPECT_EQ(w->MyMemostr, (QStringList{QStringLiteral("1\t2"), QStringLiteral("3")}));

    clickCanvas(QPoint(300, 300));
    settle();
    const Tdrawinp& store = *b.MyDraw1;
    QStringList texts;
    std::set<double> rows;
    for (const Rdata& r : store.Fdata) {
        ASSERT_EQ(r.ztyp, DrMozi);
        texts << store.FStrList.value(r.s);
        // Rounding to three decimals lets texts of one row count as one height despite
        // floating-point noise.
        rows.insert(std::round(r.my1 * 1000) / 1000);
        EXPECT_EQ(r.glp, b.FWriteGrupe_No);
        EXPECT_EQ(r.lay, b.FWriteReiya_No);
    }
    // Sorted so that the check does not depend on the order in which the texts were stored.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(rows.size(), 2u);
    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    // One F4 has to remove all three texts, which shows that they were stored as a single
    // operation.
    EXPECT_EQ(figures(), 0);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(BulkTextWindow, TheTextPanelsTriangleOpensTheEditorOnTheBulkInput)
{
    ASSERT_TRUE(w->Action[66]->isEnabled());
    w->Action[12]->trigger(); // 文字
    settle();
    auto* text = dynamic_cast<ui::TFrame5*>(w->MyFrame[4]);
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->SpeedButton14->isEnabled());
    bool shown = false;
    // The answer just closes the editor, so the state checked below comes from opening it and not
    // from any input.
    whenEditorShows(shown, [](ui::TFmemo1& d) { d.CloseButton->click(); });
    QTest::mouseClick(text->SpeedButton14, Qt::LeftButton);
    settle();
    // Checked after settle(), unlike in the test above, because this button may open the editor
    // only once its own event is over.
    ASSERT_TRUE(shown);
    auto* panel = dynamic_cast<ui::TFrame29*>(w->MyFrame[28]);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Tools().Current(), ui::TFrame29::BulkInput);
    EXPECT_EQ(w->cadBox1->FButonType, dtcopyMenseki);
}

} // namespace bulk_text_window_test
