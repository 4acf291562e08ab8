// The section-property dialog opened from the main window: through the
// calculation panel's "断面性能" and the bulk text editor's "断面性能を開く",
// placed by the main window either way.

#include "ui/mainwindow_file_fixture.h"

#include "model/main_settings_records.h"
#include "platform/clipboard.h"
#include "ui/dialogs/bulk_text_editor.h"
#include "ui/dialogs/section_property_dialog.h"
#include "ui/panels/calculation_panel.h"
#include "ui/panels/text_tools_panel.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace section_property_window_test {

namespace {

struct SectionPropertyWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        settle();
    }
    // The settings records are put back to their defaults before the base fixture's teardown, so
    // that changes a test makes to them do not reach the next one.
    void TearDown() override
    {
        model::ResetMainSettingsRecords();
        FileWindowTest::TearDown();
    }
    // The calculation panel (建電) on its structural page (構造).
    ui::TFrame33* structurePanel()
    {
        // The panel is looked up only after the action has run and settled. A null return means
        // slot 32 holds no TFrame33, and callers must check for it.
        w->Action[59]->trigger();
        settle();
        auto* panel = dynamic_cast<ui::TFrame33*>(w->MyFrame[32]);
        if (panel)
            QTest::mouseClick(panel->SpeedButton2, Qt::LeftButton);
        return panel;
    }
    // Runs `fn` on the modal window of type T once it is shown.
    template <class T>
    static void whenShown(bool& shown, std::function<void(T&)> fn, int tries = 100)
    {
        // Polls from a timer because the click that opens a modal dialog does not return until the
        // dialog closes; the call must therefore come before that click. `shown` is held by
        // reference through every retry and has to outlive them, while `fn` is copied along.
        QTimer::singleShot(10, [&shown, fn, tries] {
            auto* d = dynamic_cast<T*>(QApplication::activeModalWidget());
            if (!d) {
                // With the default of 100 there are 101 looks, 10 ms apart, so about a second.
                // After that it gives up silently, and only `shown`, still false, tells the
                // caller.
                if (tries > 0)
                    whenShown<T>(shown, fn, tries - 1);
                return;
            }
            // Set before the script runs, because an ASSERT failing inside `fn` leaves only the
            // lambda; the flag says that the dialog appeared, not that its script finished.
            shown = true;
            fn(*d);
        });
    }
};

} // namespace

TEST_F(SectionPropertyWindow, TheBulkTextEditorOpensTheDialogPlacedByTheMainWindow)
{
    QTest::keyClick(w.get(), Qt::Key_A, Qt::ControlModifier);
    settle();
    auto* panel = dynamic_cast<ui::TFrame29*>(w->MyFrame[28]);
    ASSERT_NE(panel, nullptr);
    const QRect main = w->frameGeometry();
    bool editorShown = false, dialogShown = false;
    QPoint placed;
    int dialogWidth = 0;
    QString copied;
    whenShown<ui::TFmemo1>(editorShown, [&](ui::TFmemo1& editor) {
        ASSERT_TRUE(editor.N_Dansei->isEnabled());
        // Armed from inside the editor's script, before the trigger that opens the second dialog.
        // While the editor is still the active modal window the cast to TDansei1 fails and the
        // poll simply tries again.
        whenShown<ui::TDansei1>(dialogShown, [&](ui::TDansei1& d) {
            placed = d.frameGeometry().topLeft();
            dialogWidth = d.frameGeometry().width();
            // The tree spells its sizes with a full-width Ｈ and dash, while the copied text has a
            // plain "H-", so the two strings are not interchangeable. The match is exact and
            // searches below the top level.
            const auto found = d.TreeView1->findItems(QStringLiteral("Ｈ－150×75×5×7"),
                                                      Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(found.size(), 1);
            d.TreeView1->setCurrentItem(found.front());
            d.RadioItems[1]->click(); // 重量
            d.Button2->click();
            copied = platform::Clipboard::System().GetText().value_or(QString());
            d.Button1->click(); // 閉じる
        });
        editor.N_Dansei->trigger();
        editor.CloseButton->click();
    });
    panel->SpeedButton1->click(); // 一括
    panel->SpeedButton6->click(); // 入力
    ASSERT_TRUE(editorShown);
    ASSERT_TRUE(dialogShown);
    // The weight in newtons is the mass times 9.8: 14.00 x 9.8 = 137.20. Each value is padded to
    // ten characters, so the trailing blanks belong to the expected text.
    EXPECT_EQ(copied, QStringLiteral("H-150×75×5×7\r\n単位重量(kg/m)(N/m)  [Wg]:14.00     ;[Wn]:137.20    \r\n"));
    // Centred across the main window's frame and 80 below its top: a frame at left 100, 1200 wide,
    // puts a dialog 500 wide at 100 + 700 / 2 = 450.
    EXPECT_EQ(placed, QPoint(main.left() + (main.width() - dialogWidth) / 2, main.top() + 80));
}

TEST_F(SectionPropertyWindow, TheCalculationPanelOpensTheDialogAndAWideFlangeIsCopiedWhole)
{
    ui::TFrame33* panel = structurePanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->SpeedButton14->isEnabled());
    const QRect main = w->frameGeometry();
    bool shown = false;
    QPoint placed;
    int dialogWidth = 0;
    whenShown<ui::TDansei1>(shown, [&](ui::TDansei1& d) {
        placed = d.frameGeometry().topLeft();
        dialogWidth = d.frameGeometry().width();
        // "H形鋼", "広幅", then the size, each as the user opens and clicks it.
        auto child = [](QTreeWidgetItem* parent, const QString& caption) -> QTreeWidgetItem* {
            // Looks at direct children only. A null parent ends the loop at once and gives null,
            // so a missing top-level item is caught by the ASSERT_NE that follows.
            for (int i = 0; parent && i < parent->childCount(); ++i)
                if (parent->child(i)->text(0) == caption)
                    return parent->child(i);
            return nullptr;
        };
        QTreeWidgetItem* h = child(d.TreeView1->topLevelItem(0), QStringLiteral("H形鋼"));
        ASSERT_NE(h, nullptr);
        // Each level has to be expanded, since an item under a collapsed parent has no visible
        // rectangle to click.
        h->setExpanded(true);
        QTreeWidgetItem* wide = child(h, QStringLiteral("広幅"));
        ASSERT_NE(wide, nullptr);
        wide->setExpanded(true);
        QTreeWidgetItem* size = child(wide, QStringLiteral("Ｈ－300×300×10×15"));
        ASSERT_NE(size, nullptr);
        // Scrolling comes before the rectangle is taken: visualItemRect is in viewport
        // coordinates, and a row out of view would put the click outside the viewport.
        d.TreeView1->scrollToItem(size);
        const QRect r = d.TreeView1->visualItemRect(size);
        QTest::mouseClick(d.TreeView1->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseClick(d.RadioItems[2], Qt::LeftButton); // 全て
        QTest::mouseClick(d.Button2, Qt::LeftButton);        // クリップコピー
        QTest::mouseClick(d.Button1, Qt::LeftButton);        // 閉じる
    });
    QTest::mouseClick(panel->SpeedButton14, Qt::LeftButton); // 断面性能
    ASSERT_TRUE(shown);
    EXPECT_EQ(placed, QPoint(main.left() + (main.width() - dialogWidth) / 2, main.top() + 80));
    const QString copied = platform::Clipboard::System().GetText().value_or(QString());
    const QStringList lines = copied.split(QStringLiteral("\r\n"));
    // The last line also ends in "\r\n", so the split yields a fourteenth, empty piece, checked at
    // the end.
    ASSERT_EQ(lines.size(), 14) << copied.toStdString(); // 13 lines, each ended
    EXPECT_EQ(lines[0], QStringLiteral("H-300×300×10×15"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("サイズ(mm)[H]:300 ;[B]:300 ;[tw]:10 ;[tf]:15 ;[r]:13"));
    EXPECT_EQ(lines[3], QStringLiteral("単位重量(kg/m)(N/m)  [Wg]:93.00     ;[Wn]:911.40    "));
    EXPECT_EQ(lines[5], QStringLiteral("断面積(cm2)          [A]:118.4     "));
    EXPECT_EQ(lines[6], QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:20200     ;[Iy]:6750      "));
    EXPECT_EQ(lines[12], QStringLiteral("塑性断面係数(cm3)    [Zpx]:1480     ;[Zpy]:683       "));
    EXPECT_TRUE(lines[13].isEmpty());
}

// The rolled H with its root fillets counted whole: H-300×150×6.5×9 (r 13)
// lists Iy 508 cm⁴, not the 507 of fillets taken as point areas.
TEST_F(SectionPropertyWindow, TheNarrowFlangeHListsItsSecondMomentsWithTheFillets)
{
    ui::TFrame33* panel = structurePanel();
    ASSERT_NE(panel, nullptr);
    bool shown = false;
    QStringList listed;
    whenShown<ui::TDansei1>(shown, [&](ui::TDansei1& d) {
        const auto found = d.TreeView1->findItems(QStringLiteral("Ｈ－300×150×6.5×9"),
                                                  Qt::MatchExactly | Qt::MatchRecursive);
        // A plain condition instead of an ASSERT, so that the dialog is closed below even when the
        // size is not found; `listed` then stays empty and the size check after the click fails.
        if (found.size() == 1) {
            for (QTreeWidgetItem* p = found.front()->parent(); p; p = p->parent())
                p->setExpanded(true);
            d.TreeView1->scrollToItem(found.front());
            const QRect r = d.TreeView1->visualItemRect(found.front());
            QTest::mouseClick(d.TreeView1->viewport(), Qt::LeftButton, {}, r.center());
            // The memo's text has no line break after its last line, so the same 13 lines split
            // into 13 pieces here, not 14.
            listed = d.Memo1->toPlainText().split(u'\n');
        }
        QTest::mouseClick(d.Button1, Qt::LeftButton); // 閉じる
    });
    QTest::mouseClick(panel->SpeedButton14, Qt::LeftButton); // 断面性能
    ASSERT_TRUE(shown);
    ASSERT_EQ(listed.size(), 13) << listed.join(u'\n').toStdString();
    // Flanges 2 x 15 x 0.9 = 27, web 28.2 x 0.65 = 18.33 and four fillets (4 - π) x 1.3² = 1.45
    // add up to 46.78.
    EXPECT_EQ(listed[5], QStringLiteral("断面積(cm2)          [A]:46.78     "));
    EXPECT_EQ(listed[6], QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:7210      ;[Iy]:508       "));
    // Each modulus is the second moment over half the depth or width: 7210 / 15 = 481 and 508 /
    // 7.5 = 67.7. With 507 the latter would be 67.6.
    EXPECT_EQ(listed[7], QStringLiteral("断面係数(cm3)        [Zx]:481       ;[Zy]:67.7      "));
}

} // namespace section_property_window_test
