// The section-property dialog opened from the main window: through the bulk
// text editor's "断面性能を開く", placed by the main window.

#include "mainwindow_file_fixture.h"

#include "model/main_settings_records.h"
#include "platform/clipboard.h"
#include "ui/dialogs/bulk_text_editor.h"
#include "ui/dialogs/section_property_dialog.h"
#include "ui/panels/text_tools_panel.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace section_property_window_test {

namespace {

// Drives modal dialogs from inside their own event loops. The click that opens a dialog returns
// only once the dialog is closed, so a test first arms `whenShown` with what to do in it, then
// clicks, and afterwards checks the `shown` flag to learn whether that code ran.
struct SectionPropertyWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        settle();
    }
    void TearDown() override
    {
        model::ResetMainSettingsRecords();
        FileWindowTest::TearDown();
    }
    // Runs `fn` on the modal window of type T once it is shown.
    template <class T>
    static void whenShown(bool& shown, std::function<void(T&)> fn, int tries = 100)
    {
        // Looks every 10 ms, up to 101 times with the default `tries`, so about a second in all.
        // `shown` is held by reference and must outlive the last look; when the looks run out it
        // simply stays false.
        QTimer::singleShot(10, [&shown, fn, tries] {
            // Another modal window on top, such as the one that is about to open T, fails the cast
            // and counts as not shown yet.
            auto* d = dynamic_cast<T*>(QApplication::activeModalWidget());
            if (!d) {
                if (tries > 0)
                    whenShown<T>(shown, fn, tries - 1);
                return;
            }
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
        // Armed inside the editor's callback because the trigger below blocks in the second
        // dialog; the editor is closed only after that one has gone.
        whenShown<ui::TDansei1>(dialogShown, [&](ui::TDansei1& d) {
            // Position and width are read while the dialog is open, for the check made after both
            // have closed.
            placed = d.frameGeometry().topLeft();
            dialogWidth = d.frameGeometry().width();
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
    // The tree names the section in full-width letters, the copied text in half-width ones. The
    // second weight is the first in newtons: 14.00 x 9.8 = 137.20.
    EXPECT_EQ(copied, QStringLiteral("H-150×75×5×7\r\n単位重量(kg/m)(N/m)  [Wg]:14.00     ;[Wn]:137.20    \r\n"));
    // Centred across the main window's frame and 80 pixels below its top: with a frame at left
    // 100, 1000 wide, and a dialog 400 wide, x is 100 + 600 / 2 = 400.
    EXPECT_EQ(placed, QPoint(main.left() + (main.width() - dialogWidth) / 2, main.top() + 80));
}

} // namespace section_property_window_test
