// The conversion rules typed into their table as a user does (文特 →
// 変換記憶 → 入力): a click on a cell, the keys typed at once, a click on the
// next cell; what is registered is what was typed.

#include "ui/mainwindow_file_fixture.h"
#include "ui/platform_keys.h"

#include "commands/text/replace_rules.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/conversion_rules_dialog.h"
#include "ui/panels/text_tools_panel.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace conversion_rules_window_test {

namespace {

struct ConversionRulesWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        QApplication::setActiveWindow(w.get());
        settle();
    }
    // A click on the cell (col, row) of the grid, where the user sees it:
    // on the control when it lies over the cell, else on the grid.
    static void clickCell(TCtrlGrid& g, int col, int row)
    {
        const QRect r = g.visualRect(g.model()->index(row - 1, col - 1));
        QWidget* c = g.CurrentControl();
        if (c && c->isVisible() && c->geometry().contains(r.center()))
            QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, c->mapFrom(g.viewport(), r.center()));
        else
            QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    static QAction* menuAction(QMenuBar& bar, const QString& text)
    {
        for (QAction* a : bar.actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
};

TEST_F(ConversionRulesWindow, AClickOnACellLetsTheUserTypeIntoItAtOnce)
{
    w->Action[39]->trigger(); // "文特"
    settle();
    auto* p = dynamic_cast<ui::TFrame29*>(w->MyFrame[28]);
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->SpeedButton11, Qt::LeftButton); // "変換記憶"
    settle();
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        auto* d0 = dynamic_cast<ui::TFhyoukei2*>(QApplication::activeModalWidget());
        ASSERT_NE(d0, nullptr) << "the table is shown";
        shown = true;
        ui::TFhyoukei2& d = *d0;
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        TCtrlGrid& g = *d.StringGrid1;
        clickCell(g, 1, 1);
        uitest::TypeKeys(QStringLiteral("ABC"));
        clickCell(g, 2, 1);
        uitest::TypeKeys(QStringLiteral("XYZ"));
        // The second row: the click lands on the grid, away from the editor.
        clickCell(g, 1, 2);
        uitest::TypeKeys(QStringLiteral("a"));
        clickCell(g, 2, 2);
        uitest::TypeKeys(QStringLiteral("b"));
        EXPECT_EQ(d.Cell(1, 1), QStringLiteral("ABC"));
        EXPECT_EQ(d.Cell(2, 1), QStringLiteral("XYZ"));
        EXPECT_EQ(d.Cell(2, 2), QStringLiteral("b"));
        QAction* go = menuAction(*d.MainMenu1, QStringLiteral("登録し変換コマンドに移行(&C)"));
        ASSERT_NE(go, nullptr);
        QTest::mouseClick(d.MainMenu1, Qt::LeftButton, Qt::NoModifier,
                          d.MainMenu1->actionGeometry(go).center());
        if (d.isVisible())
            d.close();
    });
    QTest::mouseClick(p->SpeedButton12, Qt::LeftButton); // "入力"
    settle();
    ASSERT_TRUE(shown);
    const std::vector<TextReplaceRule> rules = ReadReplaceRules(w->MyMemostr);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].find, QStringLiteral("ABC"));
    EXPECT_EQ(rules[0].replacement, QStringLiteral("XYZ")) << "never ABC into nothing";
    EXPECT_EQ(rules[1].find, QStringLiteral("a"));
    EXPECT_EQ(rules[1].replacement, QStringLiteral("b"));
    EXPECT_TRUE(p->SpeedButton9->isChecked()) << "on to 文字変換";
}

} // namespace

} // namespace conversion_rules_window_test
