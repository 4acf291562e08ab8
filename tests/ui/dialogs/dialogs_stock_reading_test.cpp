// The stock reading settings "ストックデーター読込み時の設定" and their
// own-figure mode "図形読込み時の設定": the code loaded into the controls,
// the code and the text factor "OK" hands back, and the registration of the
// code as the start-up setting.

#include "ui/dialogs/stock_reading_dialog.h"

#include "ui/mainwindow_fixtures.h"

#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/basic_settings/page_controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>

#include <memory>

namespace dialogs_stock_reading_test {

namespace {

using ui::TFstock1;

// Stands in for the window that opens the dialog. The fields stock, own and factor are the
// window's settings, and the dialog holds pointers to them, so a test sees at once what "OK" wrote
// and what it left alone.
struct StockReading : ::testing::Test {
    QTemporaryDir dir;
    // Declared after dir, so it is destroyed while the temporary folder still exists.
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    platform::MessageBoxRecorder boxes;
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;

    // The code is read digit by digit: line treatment plus 1, text treatment plus 1, pen row, line
    // type row, a 0, and 1 if CheckBox1 is ticked. So 110000 is the first choice everywhere with
    // the box off.
    int32_t stock = 110000;
    int32_t own = 110000;
    double factor = 1.0;

    // The application must exist before any widget is made. The folder is replaced before the box
    // is built, so that nothing the tests do reaches the real program folder.
    void SetUp() override
    {
        mainwindow_test::EnsureApp();
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
        box = std::make_unique<TcadBox>(registry, services);
    }

    // The dialog as its opener shows it: fields, mode, then activated.
    std::unique_ptr<TFstock1> open(bool ownFigures = false, bool writable = true)
    {
        auto d = std::make_unique<TFstock1>(nullptr, *box,
                                            ui::StockReadingFields{&stock, &own, &factor}, writable);
        // The mode must be set before FormActivate(), which uses it to choose the title and which
        // of the two codes to load. The dialog is not shown here, so the test calls the handler
        // itself.
        d->Ryzu_han = ownFigures;
        d->FormActivate();
        return d;
    }

    static QString iniPath() { return platform::ProgramFileWithExtension(".ini"); }
};

TEST_F(StockReading, TheDefaultCodeShowsEveryFirstChoice)
{
    box->Pen_color[3] = 0x123456;
    auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("ストックデーター読込み時の設定"));
    EXPECT_EQ(d->SStock_set, 110000);
    EXPECT_EQ(d->RadioGroup2->ItemIndex(), 0);
    EXPECT_EQ(d->RadioGroup2->title(), QStringLiteral("線・円・点"));
    EXPECT_EQ(d->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(d->MColorBox1->currentIndex(), 0);
    EXPECT_EQ(d->MColorBox1->count(), 10);
    EXPECT_EQ(d->LineBox1->currentIndex(), 0);
    EXPECT_EQ(d->LineBox1->count(), 9);
    EXPECT_FALSE(d->CheckBox1->isChecked());
    // isHidden() is asked because isVisible() is false for every child of a dialog that has not
    // been shown.
    EXPECT_FALSE(d->CheckBox1->isHidden());
    EXPECT_TRUE(d->RadioGroup8->isEnabled());
    EXPECT_EQ(d->RadioGroup8->ItemIndex(), 0);
    // The canvas counts pens from 1 and the picker's colours count from 0, so pen 3 is found in
    // slot 2.
    EXPECT_EQ(d->MColorBox1->Pen_color[2], 0x123456u) << "the swatch of the canvas's pen 3";
    EXPECT_EQ(d->Code(), 110000);
}

TEST_F(StockReading, OkMakesTheCodeOfTheChoicesAndKeepsTheFactorUnlessTextsKeepTheirSize)
{
    factor = 0.5;
    auto d = open();
    d->RadioGroup2->SetItemIndex(3); // 線色・線種を変更
    d->RadioGroup1->SetItemIndex(2); // 任意文字に変更
    // Called after the item is set from code, so that the factor group is switched on or off for
    // the new text treatment.
    d->RadioGroup1Click();
    EXPECT_FALSE(d->RadioGroup8->isEnabled());
    d->MColorBox1->setCurrentIndex(3);
    d->LineBox1->setCurrentIndex(2);
    d->CheckBox1->setChecked(true);
    // A factor of 2.0 is selected although the group is disabled. "OK" must pass it over, and
    // factor keeps its 0.5.
    d->RadioGroup8->SetItemIndex(4);
    d->Button1->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // Line item 3 gives 4, text item 2 gives 3, then come pen row 3, line type row 2, the 0 and
    // the ticked box as 1: 433201.
    EXPECT_EQ(stock, 433201);
    EXPECT_EQ(d->SStock_set, 433201);
    EXPECT_EQ(own, 110000) << "the other mode's code stays";
    EXPECT_EQ(factor, 0.5) << "the factor serves the first text treatment only";

    // Read back, the code shows the same choices.
    auto again = open();
    EXPECT_EQ(again->RadioGroup2->ItemIndex(), 3);
    EXPECT_EQ(again->RadioGroup1->ItemIndex(), 2);
    EXPECT_EQ(again->MColorBox1->currentIndex(), 3);
    EXPECT_EQ(again->LineBox1->currentIndex(), 2);
    EXPECT_TRUE(again->CheckBox1->isChecked());
    EXPECT_FALSE(again->RadioGroup8->isEnabled());

    // The second treatment leaves the factor as well; the first takes it.
    again->RadioGroup1->SetItemIndex(1);
    again->RadioGroup8->SetItemIndex(1);
    again->Button1Click();
    // Only the text digit has changed: item 1 gives 2, so 433201 becomes 423201.
    EXPECT_EQ(stock, 423201);
    EXPECT_EQ(factor, 0.5);
    auto first = open();
    first->RadioGroup1->SetItemIndex(0);
    first->RadioGroup1Click();
    EXPECT_TRUE(first->RadioGroup8->isEnabled());
    first->RadioGroup8->SetItemIndex(3);
    first->Button1Click();
    EXPECT_EQ(factor, 1.41);
}

TEST_F(StockReading, TheFactorChoosesItsItemAndAnyOtherFactorIsOne)
{
    // The item is found within a small margin, and "OK" stores the exact value of the item: 2.0009
    // selects 2.0 and comes back as 2.0. A factor near no item, such as 1.2, selects the first
    // one, and "OK" then replaces it with 1.0.
    const struct {
        double factor;
        int item;
        double afterOk;
    } cases[] = {
        {1.0, 0, 1.0},  {0.7, 1, 0.7}, {0.5, 2, 0.5},   {1.41, 3, 1.41},
        {2.0, 4, 2.0},  {1.2, 0, 1.0}, {0.0005, 0, 1.0}, {2.0009, 4, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        factor = c.factor;
        auto d = open();
        EXPECT_EQ(d->RadioGroup8->ItemIndex(), c.item);
        d->Button1Click();
        EXPECT_EQ(factor, c.afterOk);
    }
    factor = 0.7;
    EXPECT_EQ(open()->RadioGroup8->findChildren<QAbstractButton*>().at(1)->text(),
              QStringLiteral("0.7  (A2→A3)"));
    factor = 1.2;
    auto d = open();
    EXPECT_EQ(d->RadioGroup8->findChildren<QAbstractButton*>().at(d->RadioGroup8->ItemIndex())->text(),
              QStringLiteral("1.0 "));
}

TEST_F(StockReading, DigitsThatNameNoItemChooseTheFirstSoOkAlwaysGivesACode)
{
    // Traced: 9 and 5 name no treatment, so both fall to item 0 and are written back as 1. The pen
    // digit 9 is a real row and stays, and line type 9 falls to row 0. The result is 119000.
    stock = 959900; // no fifth line treatment, no sixth text treatment, no tenth line type
    auto d = open();
    EXPECT_EQ(d->RadioGroup2->ItemIndex(), 0);
    EXPECT_EQ(d->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(d->MColorBox1->currentIndex(), 9) << "pen 10";
    EXPECT_EQ(d->LineBox1->currentIndex(), 0);
    d->Button1Click();
    EXPECT_EQ(stock, 119000);
}

TEST_F(StockReading, TheOwnFigureModeEditsItsOwnCodeWithoutTheScaleBox)
{
    // Reads as line item 2, text item 1 and pen row 4. The stock code differs from it in the last
    // digit too, so loading or writing the wrong one would show.
    own = 324000;
    stock = 110001;
    factor = 1.2;
    auto d = open(true);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("図形読込み時の設定"));
    EXPECT_TRUE(d->CheckBox1->isHidden());
    EXPECT_FALSE(d->RadioGroup8->isEnabled());
    EXPECT_EQ(d->RadioGroup2->ItemIndex(), 2);
    EXPECT_EQ(d->RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(d->MColorBox1->currentIndex(), 4);
    d->RadioGroup1->SetItemIndex(0);
    // In the stock mode this treatment would enable the factor group. In the own-figure mode it
    // stays off for every treatment.
    d->RadioGroup1Click();
    EXPECT_FALSE(d->RadioGroup8->isEnabled()) << "no factor for own figures";
    d->Button1Click();
    EXPECT_EQ(own, 314000) << "the hidden box, off, still fills the last digits";
    EXPECT_EQ(stock, 110001);
}

TEST_F(StockReading, CancelChangesNothing)
{
    auto d = open();
    d->RadioGroup2->SetItemIndex(2);
    d->RadioGroup8->SetItemIndex(4);
    // Both a code choice and a factor are changed first, so the checks show that neither gets out
    // without "OK".
    d->Button2->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(stock, 110000);
    EXPECT_EQ(factor, 1.0);
}

TEST_F(StockReading, RegisteringWritesTheModesKeyOnlyWhereSettingsMayBeWritten)
{
    {
        // Puts another key into the section beforehand, to show that registering changes its own
        // key and keeps the rest. The block closes this object before the dialog opens the same
        // file.
        platform::IniFile ini(iniPath());
        ini.writeString("dmenu", "kept", "yes");
        ASSERT_TRUE(ini.updateFile());
    }
    auto d = open();
    d->RadioGroup2->SetItemIndex(1);
    d->Button3->click();
    // A new IniFile for each check reads what is really on the disk.
    EXPECT_EQ(platform::IniFile(iniPath()).readString("dmenu", "Stock_set"), "210000");
    EXPECT_EQ(platform::IniFile(iniPath()).readString("dmenu", "kept"), "yes");
    EXPECT_EQ(d->SStock_set, 210000);
    EXPECT_EQ(stock, 110000) << "the window's field stays";
    EXPECT_EQ(d->result(), 0) << "the dialog stays open";

    auto o = open(true);
    o->LineBox1->setCurrentIndex(5);
    o->Button3Click();
    // The own-figure mode registers under a key of its own. Line type row 5 is the fourth digit,
    // hence 110500.
    EXPECT_EQ(platform::IniFile(iniPath()).readString("dmenu", "Ryzukei_set"), "110500");
    EXPECT_EQ(own, 110000);
    EXPECT_TRUE(boxes.boxes().empty());

    // Removed first, so that a file found after the locked call could only come from that call.
    QFile::remove(iniPath());
    auto locked = open(false, false);
    EXPECT_FALSE(locked->Button3->isEnabled());
    // A disabled button ignores click(), so the handler is called directly: it has to refuse by
    // itself and not rely on the button.
    locked->Button3Click();
    EXPECT_FALSE(QFile::exists(iniPath()));
}

} // namespace

} // namespace dialogs_stock_reading_test
