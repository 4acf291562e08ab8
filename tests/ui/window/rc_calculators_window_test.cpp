// The reinforced-concrete calculators from the main window's calculation
// panel: a retaining wall entered from "初期値", computed with its three
// summary lines and report, and copied; an RC beam designed with its bar
// counts.

#include "ui/mainwindow_file_fixture.h"
#include "ui/user_script.h"

#include "platform/clipboard.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/rc_beam_dialog.h"
#include "ui/dialogs/retaining_wall_dialog.h"
#include "ui/mainwindow/main_window.h"
#include "ui/panels/calculation_panel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace rc_calculators_window_test {

namespace {

// The lambda handed to WhenShown drives the dialog that a panel button opens, so each test queues
// it before clicking that button. The lambda fills locals of the test body, which are checked once
// the click and settle() are done.
struct RcCalculatorsFromTheWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        settle();
    }
    // "建電", then "構造".
    ui::TFrame33* structuralTab()
    {
        w->Action[59]->trigger();
        settle();
        // The cast gives null when slot 32 is empty or holds another kind of frame; the null goes
        // back to the caller, whose ASSERT_NE ends the test there.
        auto* p = dynamic_cast<ui::TFrame33*>(w->MyFrame[32]);
        if (p) {
            QTest::mouseClick(p->SpeedButton2, Qt::LeftButton);
            settle();
        }
        return p;
    }
};

} // namespace

TEST_F(RcCalculatorsFromTheWindow, TheRetainingWallIsComputedAndItsReportCopied)
{
    ui::TFrame33* p = structuralTab();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SpeedButton5->isEnabled());
    // Known text goes in first, so the last check cannot pass on a report left on the clipboard by
    // an earlier copy.
    platform::Clipboard::System().SetText(QStringLiteral("before"));
    QStringList summary;
    QString report;
    uitest::WhenShown<ui::TFyoheki1>([&](ui::TFyoheki1& d) {
        // Pressed before the ten values are typed, so those values stand whatever the button fills
        // in.
        QTest::mouseClick(d.BitBtn3, Qt::LeftButton); // 初期値
        const std::pair<QLineEdit*, const char*> boxes[] = {
            {d.EditWt1, "0.2"}, {d.EditWt2, "0.3"},  {d.EditB1, "0.5"}, {d.EditB2, "1.2"},
            {d.EditHt1, "0.3"}, {d.EditHt2, "0.35"}, {d.EditH1, "0.8"}, {d.EditH2, "2.0"},
            {d.EditW1, "10"},   {d.EditW2, "0"},
        };
        for (const auto& [box, text] : boxes)
            box->setText(QString::fromLatin1(text));
        QTest::mouseClick(d.BitBtn2, Qt::LeftButton); // 計算
        // The texts are copied out while the dialog is still open, as BitBtn1 closes it below.
        summary = {d.Label_Bearing->text(), d.Label_Sliding->text(), d.Label_Overturning->text()};
        report = d.RichEdit1->toPlainText();
        QTest::mouseClick(d.BitBtn4, Qt::LeftButton); // 結果コピｰ
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton); // 閉じる
    });
    QTest::mouseClick(p->SpeedButton5, Qt::LeftButton);
    settle();
    // If the dialog never showed, the list is empty, and this stops the test before summary[0] is
    // indexed.
    ASSERT_EQ(summary.size(), 3);
    EXPECT_EQ(summary[0], QStringLiteral("*最大接地圧σmax=78.41(KN/m2)  > 50.00(KN/m2) 判定 NG"));
    // 0.45 x 102.42 / 32.85 = 1.403, shown as 1.40. Only the start of the line is compared, so
    // what follows the factor is free to change.
    EXPECT_TRUE(summary[1].startsWith(QStringLiteral("*すべり出し安全率 Fs=0.45x102.42/32.85=1.40")))
        << summary[1].toStdString();
    EXPECT_TRUE(summary[2].contains(QStringLiteral("119.30/35.02=3.41"))) << summary[2].toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("配筋 D13-@ 203mm")));
    EXPECT_EQ(platform::Clipboard::System().GetText().value_or(QString()), report);
}

TEST_F(RcCalculatorsFromTheWindow, TheRcBeamShowsFourD19AtTheLeftEnd)
{
    ui::TFrame33* p = structuralTab();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SpeedButton13->isEnabled()) << "RC梁";
    QPoint placed;
    QString d19, pitch;
    uitest::WhenShown<ui::TFrchari1>([&](ui::TFrchari1& d) {
        placed = d.pos();
        // The order is the row order: "G1" goes to kMarkRow and the last "80" to kMarkRow + 8, all
        // in column 1.
        const QStringList cells{"G1", "30", "60", "7", "100", "60", "100", "80", "80"};
        for (int i = 0; i < cells.size(); ++i)
            d.CtrlGrid1->SetCells(1, ui::TFrchari1::kMarkRow + i, cells[i]);
        QTest::mouseClick(d.Button1, Qt::LeftButton); // 計算
        // Both results are read after 計算 and before the dialog closes. Had the script not run,
        // they would stay empty and fail the comparisons below.
        d19 = d.CtrlGrid2->Cells(1, 6);
        pitch = d.CtrlGrid2->Cells(1, 19);
        QTest::mouseClick(d.Button2, Qt::LeftButton); // 閉じる
    });
    QTest::mouseClick(p->SpeedButton13, Qt::LeftButton);
    settle();
    EXPECT_EQ(d19, QStringLiteral("4"));
    EXPECT_EQ(pitch, QStringLiteral("236"));
    EXPECT_EQ(placed, ui::CalculatorPlace(ui::Calculator::RcBeam, w.get(),
                                          w->Panel3 ? w->Panel3->width() : 0, 0));
}

} // namespace rc_calculators_window_test
