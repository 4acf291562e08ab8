// The steel member dialog and the H-size picker: the page and row they open
// on, what the output buttons hand to the placement, the typed sizes that
// are refused, the text style kept in "K_List.ini", and the picker's OK
// without a row.

#include "ui/dialogs/steel_member_dialog.h"
#include "ui/dialogs/steel_size_picker.h"

#include "ui/mainwindow_fixtures.h"

#include "platform/clipboard.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "ui/controls/value_edit.h"
#include "ui/mainwindow/klist_file.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <array>
#include <memory>

namespace dialogs_steel_member_test {

namespace {

// Sets up what the steel tests share: a drawing box with known text styles and a clipboard held in
// memory. A test sets box->SunPo as the last placement would have left it, opens a dialog over it,
// presses a button and reads the same fields back.
class SteelDialog : public mainwindow_test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        box = std::make_unique<TcadBox>(registry, services);
        // The loop starts at 1 and leaves slot 0 as it is. The values are tenths of a millimetre:
        // style 1 gets 10, 35 and 5, which the style list shows as W=1.0, H=3.5 and 0.5mm.
        for (int i = 1; i < TextStyleCount; ++i) {
            box->FMyMoziRetu[size_t(i)].Haba = static_cast<uint16_t>(10 * i);
            box->FMyMoziRetu[size_t(i)].takasa = 35;
            box->FMyMoziRetu[size_t(i)].Pitch = 5;
        }
        // Set anew for each test, since the dialog writes its chosen factor back here. The value
        // is also the row of FactorList, so the dialog opens on row 3.
        KomandoSettei.Box_R = 3;
    }
    QString klist() const { return platform::ProgramFolder() + QLatin1String(ui::KListFileName); }
    // The dialog is shown without a modal loop, so the test goes on at once and can press its
    // buttons. The argument writable decides whether the output may keep the text style in the
    // settings file.
    std::unique_ptr<ui::TFbuzai1> open(bool writable = true)
    {
        auto d = std::make_unique<ui::TFbuzai1>(nullptr, *box, writable, &clipboard);
        d->show();
        return d;
    }

    CommandRegistry registry;
    CanvasServices services;
    // Built in SetUp from registry and services. Declared after both, it is destroyed before them.
    std::unique_ptr<TcadBox> box;
    platform::MemoryClipboardBackend backend;
    // Must stay below backend, which its initializer uses: members are built in the order they are
    // declared.
    platform::Clipboard clipboard{backend};
};

TEST_F(SteelDialog, OpensOnThePageOfTheLastMember)
{
    struct Case {
        uint8_t kind;
        int page;
    } const cases[] = {{0, 0}, {1, 1}, {5, 5}, {11, 11}, {31, 1}, {50, 1}};
    // Kinds 0, 1, 5 and 11 open on the page of the same number, while 31 and 50 both open on page
    // 1.
    for (const Case& c : cases) {
        box->SunPo.Buzaityp = c.kind;
        box->SunPo.Buzaiichi = 2;
        const auto d = open();
        EXPECT_EQ(d->ActivePage(), c.page) << int(c.kind);
        // The dialog's own kind follows the page and not the stored value: a stored 31 is already
        // 1 here, before any button is pressed.
        EXPECT_EQ(d->Buzaityp, c.page) << int(c.kind);
        EXPECT_EQ(d->SizeLists[size_t(c.page)]->currentIndex(), 2) << int(c.kind);
        EXPECT_FALSE(d->Sentaku_Han);
    }
    // The style list shows styles 1-60; style 2 without a kept choice.
    const auto d = open();
    ASSERT_EQ(d->ComboBox8->count(), 60);
    EXPECT_EQ(d->ComboBox8->itemText(0), QStringLiteral(u" 1 W=1.0  H=3.5  間隔=0.5mm"));
    // Rows count from 0 and styles from 1, so row 1 is style 2.
    EXPECT_EQ(d->ComboBox8->currentIndex(), 1);
    EXPECT_EQ(d->FactorList->currentIndex(), 3);
}

TEST_F(SteelDialog, FigureOutputHandsTheRowToThePlacement)
{
    box->SunPo.Buzaityp = 0;
    box->SunPo.Buzaiichi = 9;
    const auto d = open();
    EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("H- 300 X 150 X  6.5 X 9  "));
    // Picks display type 1, which only the figure output carries into SunPo.Buzaihyozityp. The
    // name output leaves that field alone.
    d->DrawTypes[1]->setChecked(true);
    d->Button1->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(d->Sentaku_Han);
    const RkoteiSun& s = box->SunPo;
    EXPECT_EQ(s.SH, 300);
    EXPECT_EQ(s.SB, 150);
    EXPECT_EQ(s.Stw, 6.5);
    EXPECT_EQ(s.Stf, 9);
    // The root radius does not stand in the name shown in the list, which ends with the flange
    // thickness 9. It comes from the row's own data.
    EXPECT_EQ(s.sr, 13);
    EXPECT_EQ(s.Buzaityp, 0);
    EXPECT_EQ(s.Buzaiichi, 9);
    EXPECT_EQ(s.Buzaisyu, 0);
    EXPECT_EQ(s.Buzaihyozityp, 1);
    // This flag tells the two outputs apart: 0 after the figure button, 1 after the name button.
    EXPECT_EQ(BuzaiSettei.BuzaiMeiHan, 0);
    EXPECT_EQ(BuzaiSettei.BuzaiMoziNo, 2);
    // The text style is kept for the next opening.
    const platform::IniFile ini(klist());
    EXPECT_EQ(ini.readString("SDanmen", "SMozi_no"), QStringLiteral("2"));
}

TEST_F(SteelDialog, SwitchingPagesKeepsTheRowWhereTheListHasIt)
{
    box->SunPo.Buzaityp = 2;
    box->SunPo.Buzaiichi = 100;
    const auto d = open();
    // Row 100 exists in this list but not in the next one, so the switch to page 3 has to fall
    // back to row 0 in both the list and Buzaiichi.
    EXPECT_EQ(d->SizeLists[2]->currentIndex(), 100);
    d->SetActivePage(3);
    EXPECT_EQ(d->SizeLists[3]->currentIndex(), 0) << "the C list has no row 100";
    EXPECT_EQ(d->Buzaiichi, 0);
    d->SizeLists[3]->setCurrentIndex(13);
    // The test calls the handler itself after setting the row, so the result does not hang on
    // which signal of the list the dialog listens to. Row 13 then carries over to page 4, whose
    // list has it.
    d->SizeListChange(3);
    d->SetActivePage(4);
    EXPECT_EQ(d->SizeLists[4]->currentIndex(), 13);
}

TEST_F(SteelDialog, OnlySixColumnFamiliesSetTheSecondRadius)
{
    box->SunPo.Buzaityp = 1;
    auto d = open();
    d->Button1->click();
    EXPECT_EQ(box->SunPo.sr2, 0) << "a fresh dialog";

    // Opening on page 5 already chooses row 0 and with it a second radius of 4. The tube page has
    // no value of its own for it, so the 4 is still there when the tube is output.
    box->SunPo.Buzaityp = 5; // a channel: r2 from its sixth column
    d = open();
    d->SetActivePage(1);     // a tube leaves it
    d->Button1->click();
    EXPECT_EQ(box->SunPo.sr2, 4) << "the channel's row 0 chosen at the opening";
    EXPECT_EQ(box->SunPo.Buzaityp, 1);
}

TEST_F(SteelDialog, TypedSizesAreReadBeforeAnythingIsStored)
{
    box->SunPo.Buzaityp = 0;
    auto d = open();
    d->SeriesButtons[3]->click();
    // Pressing "任意" turns the strip from the list, page 0, to the size boxes, page 1.
    EXPECT_EQ(d->HStrip->currentIndex(), 1);
    const char* typed[5] = {"300", "150", "6.5", "9", "13"};
    for (size_t i = 0; i < 5; ++i)
        d->SizeEdits[i]->setText(QString::fromLatin1(typed[i]));
    // Spoils the third box only. H and B before it are good numbers, so SH still being 0
    // afterwards shows that no size is stored until all five are read.
    d->SizeEdits[2]->setText(QStringLiteral("3a"));
    d->Button1->click();
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->Sentaku_Han) << "a cancel then places nothing";
    EXPECT_EQ(box->SunPo.SH, 0);
    d->Button3->click();
    // The recorder was not cleared, so the second refusal brings the count to two.
    EXPECT_EQ(messages.boxes().size(), 2u);
    EXPECT_FALSE(d->Sentaku_Han);
    d->Button2->click();
    EXPECT_FALSE(d->Sentaku_Han);

    // Typed rightly: the sizes go, and the next opening shows them.
    d = open();
    d->SeriesButtons[3]->click();
    for (size_t i = 0; i < 5; ++i)
        d->SizeEdits[i]->setText(QString::fromLatin1(typed[i]));
    d->Button1->click();
    EXPECT_TRUE(d->Sentaku_Han);
    EXPECT_EQ(box->SunPo.Stw, 6.5);
    EXPECT_EQ(box->SunPo.sr, 13);
    // The fourth series button is kept as 4, not as its index 3. The next opening presses that
    // button again from this value.
    EXPECT_EQ(box->SunPo.Buzaisyu, 4);
    d = open();
    EXPECT_TRUE(d->SeriesButtons[3]->isChecked());
    // A dialog that opens with "任意" already down still shows the list page, which is empty for
    // this series. Pressing the button again, though it is checked, brings the size boxes.
    EXPECT_EQ(d->HStrip->currentIndex(), 0);
    EXPECT_EQ(d->ComboBox1->count(), 0) << "an empty list in view";
    EXPECT_EQ(d->SizeEdits[2]->text(), QStringLiteral("6.5"));
    d->SeriesButtons[3]->click();
    EXPECT_EQ(d->HStrip->currentIndex(), 1);
}

// A typed size that makes no H is told with its box to correct: H 0 would
// place two flanges one over the other.
TEST_F(SteelDialog, TypedSizesThatMakeNoHAreToldWithTheirBox)
{
    // The member box is the index in SizeEdits of the size at fault. Two cases sit at the limits:
    // tf 150 is exactly half of H 300 and is refused, with r at 0 so that nothing else is wrong.
    // For r 72 the room beside the web is (150 - 6.5) / 2 = 71.75, just too little.
    const struct {
        std::array<const char*, 5> typed;
        int box;
        const char16_t* message;
    } cases[] = {
        {{"0", "150", "6.5", "9", "13"}, 0, u"Hは0より大きい数値にして下さい。"},
        {{"300", "0", "6.5", "9", "13"}, 1, u"Bは0より大きい数値にして下さい。"},
        {{"300", "150", "0", "9", "13"}, 2, u"twは0より大きい数値にして下さい。"},
        {{"300", "150", "6.5", "150", "0"}, 3, u"tfはHの半分より小さい数値にして下さい。"},
        {{"300", "150", "6.5", "9", "-1"}, 4, u"ｒは0以上の数値にして下さい。"},
        {{"300", "150", "6.5", "9", "72"}, 4, u"ｒが大きすぎます。フランジとウェブの間に納まる数値にして下さい。"},
    };
    box->SunPo.Buzaityp = 0;
    for (const auto& c : cases)
        for (QPushButton* ui::TFbuzai1::*button : {&ui::TFbuzai1::Button1, &ui::TFbuzai1::Button3}) {
            auto d = open();
            d->SeriesButtons[3]->click();
            for (size_t i = 0; i < 5; ++i)
                d->SizeEdits[i]->setText(QString::fromLatin1(c.typed[i]));
            // Cleared right before the press, so the single message counted below belongs to that
            // press.
            messages.clear();
            ((*d).*button)->click();
            ASSERT_EQ(messages.boxes().size(), 1u) << c.box;
            EXPECT_EQ(messages.boxes()[0].text, QString::fromUtf16(c.message));
            EXPECT_TRUE(d->isVisible());
            EXPECT_FALSE(d->Sentaku_Han);
            EXPECT_EQ(box->SunPo.SH, 0) << "nothing stored";
            // focusWidget() names the child that would take the focus even if the window is not
            // the active one, so no activation is needed here.
            EXPECT_EQ(d->focusWidget(), d->SizeEdits[size_t(c.box)]) << c.box;
            for (size_t i = 0; i < 5; ++i)
                EXPECT_EQ(d->SizeEdits[i]->text(), QString::fromLatin1(c.typed[i])) << "kept";
        }
    // Opened with "任意" down, its list in view and no size kept, the
    // refused box is brought into view to be corrected.
    box->SunPo.Buzaisyu = 4;
    messages.clear();
    auto d = open();
    ASSERT_TRUE(d->SeriesButtons[3]->isChecked());
    ASSERT_EQ(d->HStrip->currentIndex(), 0);
    d->Button1->click();
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(d->HStrip->currentIndex(), 1);
    EXPECT_EQ(d->focusWidget(), d->SizeEdits[0]);
}

TEST_F(SteelDialog, TheNameOutputAndTheNameOnTheClipboard)
{
    box->SunPo.Buzaityp = 3;
    box->SunPo.Buzaihyozityp = 2;
    auto d = open();
    d->ArrangeButtons[2]->click();
    d->ComboBox8->setCurrentIndex(4);
    // A right press on the name button only copies the name of the chosen row, here row 0 of the C
    // list. The dialog stays open and nothing is placed until the ordinary click.
    QTest::mousePress(d->Button3, Qt::RightButton);
    EXPECT_EQ(clipboard.GetText().value_or(QString()), QStringLiteral("C-  60 X  30 X  10 X 1.6"));
    EXPECT_TRUE(d->isVisible());
    d->Button3->click();
    EXPECT_TRUE(d->Sentaku_Han);
    EXPECT_EQ(BuzaiSettei.BuzaiMeiHan, 1);
    EXPECT_EQ(BuzaiSettei.BuzaiMoziNo, 5);
    EXPECT_EQ(BuzaiSettei.CKumiawase, 2);
    EXPECT_EQ(box->SunPo.Buzaihyozityp, 2) << "the name leaves the display type";

    // The style chosen opens the next time.
    d = open();
    EXPECT_EQ(d->ComboBox8->currentIndex(), 4);
    EXPECT_TRUE(d->ArrangeButtons[2]->isChecked());
}

TEST_F(SteelDialog, NothingIsWrittenWhereTheFolderMayNotBeWritten)
{
    // Without leave to write, the output still goes to the placement. Only the file with the text
    // style is left out.
    const auto d = open(false);
    d->Button1->click();
    EXPECT_TRUE(d->Sentaku_Han);
    EXPECT_FALSE(QFile::exists(klist()));
}

TEST_F(SteelDialog, AFactorKeptBeyondTheListStays)
{
    KomandoSettei.Box_R = 12;
    const auto d = open();
    // Factor 12 has no row, so none is selected, and the output then leaves Box_R alone instead of
    // storing -1. Once a row is picked, its number is stored.
    EXPECT_EQ(d->FactorList->currentIndex(), -1);
    d->Button1->click();
    EXPECT_EQ(KomandoSettei.Box_R, 12);
    const auto e = open();
    e->FactorList->setCurrentIndex(6);
    e->Button1->click();
    EXPECT_EQ(KomandoSettei.Box_R, 6);
}

TEST_F(SteelDialog, EnterMovesTheFocusAndPressesNoButton)
{
    box->SunPo.Buzaityp = 0;
    const auto d = open();
    // hasFocus() is true only inside the active window, so the checks below need this call.
    QApplication::setActiveWindow(d.get());
    d->SeriesButtons[3]->click();
    ASSERT_TRUE(d->SizeEdits[0]->hasFocus());
    // A QDialog normally answers Enter by pressing its default button. Here Enter must go to the
    // next box and Shift+Enter back, with the dialog still open and nothing chosen.
    QTest::keyClick(d->SizeEdits[0], Qt::Key_Return);
    EXPECT_TRUE(d->SizeEdits[1]->hasFocus());
    QTest::keyClick(d->SizeEdits[1], Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(d->SizeEdits[0]->hasFocus());
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->Sentaku_Han);
}

// ---- The picker ----

TEST_F(SteelDialog, ThePickerListsTheSeriesOfItsTab)
{
    ui::Tsteels1 p;
    // Set before show(), so that the picker opens on this tab with its 19 rows.
    p.Tab_NO = 1;
    p.show();
    EXPECT_EQ(p.TabControl1->count(), 3);
    EXPECT_EQ(p.TabControl1->currentIndex(), 1);
    ASSERT_EQ(p.ListBox1->count(), 19);
    p.ListBox1->setCurrentRow(16);
    // Selecting a row from code is no click, so the handler that reads the sizes of the row is
    // called here.
    p.ListBox1Click();
    EXPECT_EQ(p.BH, 890);
    EXPECT_EQ(p.Btw, 16) << "the picker's own medium row";
    EXPECT_EQ(p.Br, 18);
    p.TabControl1->setCurrentIndex(2);
    EXPECT_EQ(p.Tab_NO, 2);
    EXPECT_EQ(p.ListBox1->count(), 20);
    // No row is clicked after the change of tab, yet OK hands back the name of the 890 row picked
    // on the tab before.
    p.Button1->click();
    EXPECT_TRUE(p.SentakuHan);
    EXPECT_EQ(p.BuzaMei, QStringLiteral("H- 890 X 299 X 16.0 X 23 "));
}

TEST_F(SteelDialog, ThePickersOkWithoutARowChoosesNothing)
{
    ui::Tsteels1 p;
    p.show();
    // With no row picked, OK ends like a cancel: the picker closes, SentakuHan stays false and the
    // result is Rejected.
    p.Button1->click();
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(p.SentakuHan);
    EXPECT_EQ(p.result(), QDialog::Rejected);
}

} // namespace

} // namespace dialogs_steel_member_test
