// The C, Mo, Q table driven from its window: a point load placed off the
// span is refused with the message of its type, the cell to correct
// selected, and no table of other loads left on screen; a load within the
// span (a cantilever's load at its free end among them) is tabulated.

#include "ui/dialogs/cmq_table_dialog.h"

#include "ui/mainwindow_fixtures.h"

#include "platform/message_box.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/controls/value_edit.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace dialogs_cmq_table_test {

namespace {

using CmqTableWindow = mainwindow_test::ProgramFolderTest;

const QString kType2Refusal =
    QStringLiteral("TYPE2:荷重位置(DATA2)がスパン以上です！\n      計算不可能! 位置を変更してください。");
const QString kType12Refusal = QStringLiteral(
    "TYPE12:荷重位置(DATA2)がスパン以上です！\n       計算不可能! 位置を変更してください。");

void SetRow(ui::TFcmqk1& d, int row, const char* type, const char* p, const char* a)
{
    d.CtrlGrid1->SetCells(1, row, QString::fromLatin1(type));
    d.CtrlGrid1->SetCells(2, row, QString::fromLatin1(p));
    d.CtrlGrid1->SetCells(3, row, QString::fromLatin1(a));
}

QStringList Table(const ui::TFcmqk1& d) { return d.Memo1->toPlainText().split(u'\n'); }

} // namespace

TEST_F(CmqTableWindow, APointLoadOffTheSpanIsRefusedWithTheCellToCorrect)
{
    ui::TFcmqk1 d(nullptr, true);
    d.show();
    d.NValEdit1->clear();
    QTest::keyClicks(d.NValEdit1, QStringLiteral("6"));
    // 10 kN at mid-span: C = 10·6/8 = 7.5, Mo = 15, Q = 5.
    SetRow(d, 1, "3", "10", "");
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    ASSERT_TRUE(messages.boxes().empty());
    ASSERT_EQ(Table(d).value(2), "   3  10.00   0.00    7.50     7.50    15.00     5.00     5.00");
    ASSERT_TRUE(d.Button4->isEnabled());

    const struct {
        const char* type;
        const char* a;
        QString message;
    } refused[] = {
        {"2", "8", kType2Refusal},   // would tabulate Mo 20·8·(−2)/6 = −53.33
        {"2", "6", kType2Refusal},   // on the right support
        {"12", "6.5", kType12Refusal}, // beyond the cantilever's free end
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.a);
        messages.clear();
        SetRow(d, 2, c.type, "20", c.a);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_EQ(messages.boxes()[0].text, c.message);
        EXPECT_EQ(messages.boxes()[0].kind, platform::MsgKind::Error);
        EXPECT_EQ(d.CtrlGrid1->Col(), 3) << "DATA2";
        EXPECT_EQ(d.CtrlGrid1->Row(), 2);
        EXPECT_TRUE(d.Memo1->toPlainText().isEmpty()) << "no table of the other loads";
        EXPECT_FALSE(d.Button4->isEnabled());
        EXPECT_EQ(d.CtrlGrid1->Cells(3, 2), QString::fromLatin1(c.a)) << "what was typed stays";
    }

    // 20 kN at the free end of a 6 m cantilever: M = 20·6 = 120, Q = 20;
    // 20 kN at 1 m of the beam: C = 20·1·25/36 = 13.89 and 20·1·5/36 = 2.78,
    // Mo = 20·1·5/6 = 16.67, QL = 16.67, QR = 3.34 (each raised to the
    // hundredth).
    messages.clear();
    SetRow(d, 2, "12", "20", "6");
    SetRow(d, 3, "2", "20", "1");
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_TRUE(messages.boxes().empty());
    const QStringList lines = Table(d);
    EXPECT_EQ(lines.value(3), "  12  20.00   6.00    0.00     0.00   120.00    20.00    20.00");
    EXPECT_EQ(lines.value(4), "   2  20.00   1.00   13.89     2.78    16.67    16.67     3.34");
    EXPECT_TRUE(d.Button4->isEnabled());
}

} // namespace dialogs_cmq_table_test
