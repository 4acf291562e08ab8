// The retaining-wall dialog and its materials dialog: the first opening's
// defaults, "初期値", a worked wall through "計算" with its summary lines
// and report, the copy, boxes that hold no number, the H1 warning, and
// "K_List.ini" written by "閉じる" only.

#include "ui/dialogs/materials_dialog.h"
#include "ui/dialogs/retaining_wall_dialog.h"

#include "ui/mainwindow_fixtures.h"

#include "platform/clipboard.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "ui/controls/value_edit.h"
#include "ui/mainwindow/klist_file.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace dialogs_retaining_wall_test {

namespace {

// Drives the wall dialog and its materials dialog by calling their button handlers directly. A
// test opens a dialog with open(), usually fills it with worked(), runs a handler, then reads back
// the boxes, labels and report, the caught messages, or the file at klist(). Entries pass from one
// dialog to the next through that file, so the test of saved values closes one dialog and opens
// another. The tests count on starting without the file: the first opening must show defaults, and
// the unwritable case must find no file at the end.
class WallDialog : public mainwindow_test::ProgramFolderTest {
protected:
    // Nothing is put between folder and name, so one of the two has to bring the separator.
    QString klist() const { return platform::ProgramFolder() + QLatin1String(ui::KListFileName); }
    std::unique_ptr<ui::TFyoheki1> open(bool writable = true)
    {
        auto d = std::make_unique<ui::TFyoheki1>(nullptr, writable);
        d->show();
        return d;
    }
    static void worked(ui::TFyoheki1& d)
    {
        // The defaults go in first and ten boxes are then overwritten. The boxes not listed, such
        // as the friction 0.45 and the 50.0 that the bearing line compares with, are thus known
        // whatever the dialog loaded.
        d.BitBtn3Click();
        const std::pair<QLineEdit*, const char*> boxes[] = {
            {d.EditWt1, "0.2"}, {d.EditWt2, "0.3"}, {d.EditB1, "0.5"},  {d.EditB2, "1.2"},
            {d.EditHt1, "0.3"}, {d.EditHt2, "0.35"}, {d.EditH1, "0.8"}, {d.EditH2, "2.0"},
            {d.EditW1, "10"},   {d.EditW2, "0"},
        };
        for (const auto& [box, text] : boxes)
            box->setText(QString::fromLatin1(text));
    }
};

TEST_F(WallDialog, FirstOpeningShowsTheDefaultsAndCopyWaitsForAReport)
{
    auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("T型L型の擁壁計算"));
    EXPECT_EQ(d->EditConW->text(), QStringLiteral("24.0"));
    EXPECT_EQ(d->EditToW->text(), QStringLiteral("18.0"));
    EXPECT_EQ(d->EditMasatu->text(), QStringLiteral("0.45"));
    EXPECT_EQ(d->EditChitai->text(), QStringLiteral("50.0"));
    EXPECT_EQ(d->EditMKaku->text(), QStringLiteral("30.0"));
    for (QLineEdit* e : {d->EditWt1, d->EditB1, d->EditH2, d->EditW2})
        EXPECT_EQ(e->text(), QStringLiteral("0.0"));
    EXPECT_EQ(d->EditKabe->text(), QStringLiteral("7.0"));
    EXPECT_EQ(d->EditAnzen1->text(), QStringLiteral("1.5"));
    EXPECT_EQ(d->EditAnzen2->text(), QStringLiteral("1.5"));
    for (QComboBox* b : {d->ComboBox1, d->ComboBox2, d->ComboBox3, d->ComboBox4})
        EXPECT_EQ(b->currentText(), QStringLiteral("D13"));
    EXPECT_EQ(d->Label_Concrete->text(), QStringLiteral("FC-18"));
    EXPECT_EQ(d->Label_Bars->text(), QStringLiteral("SD295"));
    EXPECT_EQ(d->Form_Zai->Myconc.concsyumei, QStringLiteral("普通ｺﾝｸﾘｰﾄ"));
    EXPECT_FALSE(d->BitBtn4->isEnabled());
    // One box of each kind: B2 accepts a minus sign, B1 does not.
    EXPECT_TRUE(d->EditB2->MinusEnabled());
    EXPECT_FALSE(d->EditB1->MinusEnabled());
}

TEST_F(WallDialog, CalculateShowsTheSummaryAndTheReportAndCopiesIt)
{
    auto d = open();
    worked(*d);
    ASSERT_TRUE(d->BitBtn2Click());
    EXPECT_TRUE(messages.boxes().empty());
    // 78.41 is over the 50.00 that worked() left at its default, hence NG. A failed verdict is
    // still a finished calculation, so the handler has returned true without a message.
    EXPECT_EQ(d->Label_Bearing->text(),
              QStringLiteral("*最大接地圧σmax=78.41(KN/m2)  > 50.00(KN/m2) 判定 NG"));
    // 0.45 x 102.42 = 46.09, and 46.09 / 32.85 = 1.40, which is below the default safety factor of
    // 1.5. The text after the ratio is left unchecked.
    EXPECT_TRUE(d->Label_Sliding->text().startsWith(QStringLiteral("*すべり出し安全率 Fs=0.45x102.42/32.85=1.40")));
    EXPECT_TRUE(d->Label_Overturning->text().contains(QStringLiteral("119.30/35.02=3.41")));
    EXPECT_TRUE(d->RichEdit1->toPlainText().contains(QStringLiteral("配筋 D13-@ 203mm")));
    // Cursor at 0 means the report is shown from its beginning, not from the end of the inserted
    // text.
    EXPECT_EQ(d->RichEdit1->textCursor().position(), 0);
    ASSERT_TRUE(d->BitBtn4->isEnabled());
    d->BitBtn4Click();
    EXPECT_EQ(platform::Clipboard::System().GetText().value_or(QString()), d->MyList.join(u'\n'));
}

TEST_F(WallDialog, ABoxWithoutANumberOrAWallWithoutConcreteGivesNoReport)
{
    auto d = open();
    worked(*d);
    ASSERT_TRUE(d->BitBtn2Click());
    const QString summary = d->Label_Bearing->text();
    // The bad text goes in after a good run, so there is a summary to lose; a refused read must
    // leave it as it was.
    d->EditAnzen2->setText(QStringLiteral("x"));
    EXPECT_FALSE(d->BitBtn2Click());
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("'x' は数値ではありません。"));
    EXPECT_EQ(d->Label_Bearing->text(), summary);

    messages.clear();
    d->EditAnzen2->setText(QStringLiteral("1.5"));
    // These eight sizes at zero are all valid numbers, so reading succeeds and the refusal comes
    // from the wall having no concrete. Unlike the case above, the report of the earlier run is
    // cleared.
    for (QLineEdit* e : {d->EditWt1, d->EditWt2, d->EditB1, d->EditB2, d->EditHt1, d->EditHt2,
                         d->EditH1, d->EditH2})
        e->setText(QStringLiteral("0.0"));
    EXPECT_FALSE(d->BitBtn2Click());
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("入力データーを確認してください！"));
    EXPECT_TRUE(d->RichEdit1->toPlainText().isEmpty());
}

TEST_F(WallDialog, H1NotAboveHt2Warns)
{
    auto d = open();
    d->EditHt2->setText(QStringLiteral("0.30"));
    const struct {
        const char* h1;
        bool warns;
    } cases[] = {{"0.30", true}, {"0.31", false}, {"0.2", true}};
    // Ht2 is 0.30, and H1 has to be strictly greater: 0.30 warns because equal is not enough, 0.31
    // passes, 0.2 warns.
    for (const auto& c : cases) {
        messages.clear();
        d->EditH1->setText(QString::fromLatin1(c.h1));
        d->H1Check();
        // Exactly one box also shows that setText raised no warning of its own before H1Check ran.
        ASSERT_EQ(messages.boxes().size(), c.warns ? 1u : 0u) << c.h1;
        if (c.warns) {
            EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("Ht_2より大きい数値にしてください!"));
            EXPECT_EQ(messages.boxes()[0].caption, QStringLiteral("警告"));
        }
    }
}

TEST_F(WallDialog, CloseWritesTheEntriesAndTheMaterialsOtherClosesDoNot)
{
    {
        auto d = open();
        worked(*d);
        d->ComboBox3->setCurrentIndex(6);
        d->Form_Zai->RadioGroup1->button(2)->setChecked(true);
        d->Form_Zai->RadioGroup2->button(1)->setChecked(true);
        // The radio buttons count only once the materials dialog has registered them, so this must
        // come before the wall dialog is closed and saved.
        ASSERT_TRUE(d->Form_Zai->Button1Click());
        d->BitBtn1Click();
    }
    {
        const platform::IniFile ini(klist());
        EXPECT_EQ(ini.readString("yohekikei", "H_t2"), QStringLiteral("0.35"));
        EXPECT_EQ(ini.readString("yohekikei", "ekin_No3"), QStringLiteral("6"));
        // Material codes are the button id plus one: button 2 is stored as 3, button 1 as 2. The
        // bar size above is stored as the plain list index, 6.
        EXPECT_EQ(ini.readString("yohekikei", "conckyo"), QStringLiteral("3"));
        EXPECT_EQ(ini.readString("yohekikei", "concsyu"), QStringLiteral("2"));
    }
    {
        auto d = open();
        EXPECT_EQ(d->EditH2->text(), QStringLiteral("2.0"));
        EXPECT_EQ(d->ComboBox3->currentText(), QStringLiteral("D19"));
        EXPECT_EQ(d->Label_Concrete->text(), QStringLiteral("FC-24"));
        EXPECT_EQ(d->Form_Zai->Myconc.concsyumei, QStringLiteral("１種軽量ｺﾝｸﾘｰﾄ"));
        d->EditH2->setText(QStringLiteral("9.0"));
        d->reject(); // the close box: nothing written
    }
    // A third opening reads 2.0 again, so the 9.0 typed before reject() never reached the file.
    auto d = open();
    EXPECT_EQ(d->EditH2->text(), QStringLiteral("2.0"));
}

TEST_F(WallDialog, NotWritableLeavesTheFileAlone)
{
    auto d = open(false);
    worked(*d);
    d->BitBtn1Click();
    EXPECT_FALSE(QFile::exists(klist()));
}

// ---- The materials dialog ----

TEST_F(WallDialog, MaterialsRegisterReadsTheGammaFirstAndCodesZeroReadAsTheFirstEntries)
{
    ui::TForm_Zai z(nullptr);
    EXPECT_EQ(z.windowTitle(), QStringLiteral("構造使用材料"));
    // On its own the materials dialog starts at code 2, FC-21, whereas the one inside a newly
    // opened wall dialog shows FC-18.
    EXPECT_EQ(z.Myconc.conckyomei, QStringLiteral("FC-21"));
    EXPECT_EQ(z.MYtekin.kyoudomei, QStringLiteral("SD295"));

    z.RadioGroup1->button(2)->setChecked(true);
    z.RadioGroup2->button(1)->setChecked(true);
    z.RadioGroup3->button(1)->setChecked(true);
    z.Edit1->setText(QStringLiteral("abc"));
    // The three radio choices are already changed here. Since the γ is read before them, the
    // refusal leaves codes and names at their old values instead of half updated.
    EXPECT_FALSE(z.Button1Click());
    EXPECT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(z.Myzai.conckyo, 2) << "nothing taken before the γ was read";
    EXPECT_EQ(z.Myconc.conckyomei, QStringLiteral("FC-21"));
    z.Edit1->setText(QStringLiteral("1.65"));
    ASSERT_TRUE(z.Button1Click());
    EXPECT_EQ(z.Myconc.conckyomei, QStringLiteral("FC-24"));
    EXPECT_DOUBLE_EQ(z.Myconc.cLfs, 66.6);
    EXPECT_DOUBLE_EQ(z.Myconc.csfs, 99.9);
    EXPECT_EQ(z.MYtekin.kyoudomei, QStringLiteral("SD345"));

    // A zeroed record has codes of 0, one below the first button, so no button is checked and the
    // γ box is blank.
    z.inp(calccore::Rzai{});
    EXPECT_EQ(z.RadioGroup1->checkedId(), -1);
    EXPECT_TRUE(z.Edit1->text().isEmpty());
    // The blank γ is accepted and read as 0, unlike "abc" above. The codes stay 0 and are not
    // raised to 1, yet the names resolve to the first entries.
    ASSERT_TRUE(z.Button1Click());
    EXPECT_EQ(z.Myzai.conckyo, 0);
    EXPECT_FLOAT_EQ(z.Myzai.gemma, 0);
    EXPECT_EQ(z.Myconc.conckyomei, QStringLiteral("FC-18"));
    EXPECT_EQ(z.Myconc.concsyumei, QStringLiteral("普通ｺﾝｸﾘｰﾄ"));
    EXPECT_EQ(z.MYtekin.kyoudomei, QStringLiteral("SD295"));
}

} // namespace

} // namespace dialogs_retaining_wall_test
