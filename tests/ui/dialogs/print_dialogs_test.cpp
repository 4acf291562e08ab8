// The small print forms: the frame-type dialog takes its values and refuses
// a gap that is no whole number; the progress window's "中止" (and Esc) asks
// a job to stop without closing it; the file print form only shows a folder.

#include "ui/dialogs/print_dialogs.h"

#include "ui/widget_app.h"

#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/dialog_number_fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace print_dialogs_test {

TEST(FrameCountDialog, ShowsTakesAndRefuses)
{
    ASSERT_TRUE(uitest::EnsureWidgetApp());
    platform::MessageBoxRecorder messages;
    ui::TFprintbun1 d;
    d.Fh_typ = 2;
    d.aki_x = 7;
    d.aki_y = -2;
    d.Fmaisu_x = 4;
    d.Fmaisu_y = 5;
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral(u"印刷範囲枠数の設定"));
    EXPECT_TRUE(d.RadioButtons[2]->isChecked());
    EXPECT_EQ(d.ComboCalc1->currentText(), QStringLiteral("7"));
    EXPECT_EQ(d.ComboCalc2->currentText(), QStringLiteral("-2"));
    EXPECT_EQ(d.ComboBCalc1->currentText(), QStringLiteral("4,5"));

    // "2,5", Enter, the type, OK.
    d.ComboBCalc1->setFocus();
    d.ComboBCalc1->setEditText(QStringLiteral("2,5"));
    QTest::keyClick(d.ComboBCalc1->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible()) << "Enter belongs to the box";
    d.RadioButtons[3]->click();
    d.OKButton->click();
    EXPECT_TRUE(d.FHan);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.Fh_typ, 3);
    EXPECT_EQ(d.Fmaisu_x, 2);
    EXPECT_EQ(d.Fmaisu_y, 5);
    EXPECT_EQ(d.aki_x, 7);
    EXPECT_EQ(d.aki_y, -2);
    EXPECT_TRUE(messages.boxes().empty());

    // A gap "x": the conversion message, nothing stored, still open.
    ui::TFprintbun1 e;
    e.Fh_typ = 9; // outside the four: the first
    e.show();
    EXPECT_TRUE(e.RadioButtons[0]->isChecked());
    e.ComboCalc2->setEditText(QStringLiteral("x"));
    e.ComboCalc1->setEditText(QStringLiteral("3"));
    EXPECT_FALSE(e.Button1Click());
    EXPECT_TRUE(e.isVisible());
    EXPECT_FALSE(e.FHan);
    EXPECT_EQ(e.aki_x, 5);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, ui::NotAnIntegerMessage(QStringLiteral("x")));
    e.CancelButton->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_FALSE(e.FHan);
}

TEST(ProgressWindow, StopIsAskedNotClosed)
{
    ASSERT_TRUE(uitest::EnsureWidgetApp());
    ui::Tprichk p;
    EXPECT_EQ(p.windowTitle(), QStringLiteral(u"印刷デ－タ－出力中....."));
    p.ClearCancel();
    p.Show();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.windowModality(), Qt::ApplicationModal);
    p.SetMaximum(3);
    p.SetPosition(2);
    p.SetLabel(QStringLiteral("b.ryj"));
    // Two of three steps done, then half of the third: the bar moves while
    // a sheet prints.
    EXPECT_EQ(p.ProgressBar1->value() * 3, p.ProgressBar1->maximum() * 2);
    p.SetPart(0.5);
    EXPECT_EQ(p.ProgressBar1->value() * 6, p.ProgressBar1->maximum() * 5);
    p.SetPosition(3);
    EXPECT_EQ(p.ProgressBar1->value(), p.ProgressBar1->maximum());
    EXPECT_EQ(p.Label1->text(), QStringLiteral("b.ryj"));
    QTest::keyClick(&p, Qt::Key_Escape);
    EXPECT_TRUE(p.CancelRequested());
    EXPECT_TRUE(p.isVisible());
    p.ClearCancel();
    p.CancelButton->click();
    EXPECT_TRUE(p.cancel_han);
    p.Close();
    EXPECT_FALSE(p.isVisible());
}

TEST(FilePrintForm, ShowsTheChosenFolder)
{
    ASSERT_TRUE(uitest::EnsureWidgetApp());
    ui::TFprint1 f;
    QString askedWith;
    f.chooseFolder = [&](QWidget*, const QString& caption) {
        askedWith = caption;
        return QStringLiteral("/tmp/drawings");
    };
    f.FolderChange();
    EXPECT_EQ(askedWith, QStringLiteral(u"ﾌｫﾙﾀﾞを指定してください。"));
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("/tmp/drawings"));
    f.chooseFolder = [](QWidget*, const QString&) { return QString(); };
    f.FolderChange();
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("/tmp/drawings")) << "cancelled: kept";
    EXPECT_EQ(ui::FrameCountDialogPlace(QPoint(100, 200)), QPoint(110, 225));
}

} // namespace print_dialogs_test
