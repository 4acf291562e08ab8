// The timber section dialog: what a first run opens with, a size from the
// list or typed, what OK hands to the placement and keeps for the run, the
// pitch refused before anything is stored, and the pitch and pens kept in
// "K_List.ini" while type and corners last only for the run.

#include "ui/dialogs/timber_section_dialog.h"

#include "ui/mainwindow_fixtures.h"

#include "model/main_settings_records.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/picker_boxes.h"
#include "ui/mainwindow/klist_file.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace dialogs_timber_section_test {

namespace {

// MokuSetData is a program-wide record, so the tests read it directly; only the canvas with its
// SunPo belongs to the fixture. The registry and the services are declared before the box, so the
// box built on them is destroyed first.
class TimberDialog : public mainwindow_test::ProgramFolderTest {
protected:
    // The canvas is built new for each test, after the base has set up, so no SunPo carries over
    // from the test before.
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        box = std::make_unique<TcadBox>(registry, services);
    }
    QString klist() const { return platform::ProgramFolder() + QLatin1String(ui::KListFileName); }
    // The dialog works on *box, so the canvas has to outlive it. In an assignment like "d =
    // open()" the new dialog is built and shown before the old one is destroyed.
    std::unique_ptr<ui::TFbuzai3> open(bool writable = true)
    {
        auto d = std::make_unique<ui::TFbuzai3>(nullptr, *box, writable);
        d->show();
        return d;
    }
    // Selecting the whole text first makes the keys replace it; Return then enters the value,
    // which setEditText would not do.
    static void typeInto(QComboBox* b, const QString& text)
    {
        b->lineEdit()->selectAll();
        QTest::keyClicks(b->lineEdit(), text);
        QTest::keyClick(b->lineEdit(), Qt::Key_Return);
    }

    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
};

TEST_F(TimberDialog, AFirstRunOpensWithTheStartValues)
{
    const auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("木断面入力"));
    EXPECT_EQ(d->ComboCalc1->currentText(), QStringLiteral("1.000"));
    for (QComboBox* b : std::initializer_list<QComboBox*>{d->MColorBox1, d->LineBox1, d->MColorBox2,
                                                          d->LineBox2})
        EXPECT_EQ(b->currentIndex(), 0);
    EXPECT_TRUE(d->TypeButtons[0]->isChecked());
    EXPECT_EQ(d->ComboBCalc1->currentText(), QStringLiteral("105,105"));
    EXPECT_EQ(d->ComboCalc2->currentText(), QStringLiteral("20"));
    EXPECT_EQ(d->ComboBCalc2->currentText(), QStringLiteral("10,10"));
    // Entries 0, 11 and 27 are spot checks; the tests below rely on entry 11 being 105,240.
    ASSERT_EQ(d->ComboBCalc1->count(), ui::TimberSizeCount);
    EXPECT_EQ(d->ComboBCalc1->itemText(0), QStringLiteral("45,45"));
    EXPECT_EQ(d->ComboBCalc1->itemText(11), QStringLiteral("105,240"));
    EXPECT_EQ(d->ComboBCalc1->itemText(27), QStringLiteral("40,105"));
    EXPECT_FALSE(d->Sentaku_Han);
}

TEST_F(TimberDialog, OkHandsTheSectionOverAndTheNextOpeningShowsIt)
{
    // Values other than zero, so that the zeros expected after OK show that OK clears these two
    // fields.
    box->SunPo.Stw = 7;
    box->SunPo.sr2 = 3;
    auto d = open();
    // Selecting the entry only changes the text; Click() takes it apart, here "105,240" into SB
    // 105 and SH 240.
    d->ComboBCalc1->setCurrentIndex(11);
    d->ComboBCalc1->Click();
    EXPECT_EQ(d->SB, 105);
    EXPECT_EQ(d->SH, 240);
    d->TypeButtons[4]->click();
    typeInto(d->ComboCalc2, QStringLiteral("15"));
    d->MColorBox2->setCurrentIndex(3);
    d->LineBox1->setCurrentIndex(2);
    d->Button1->click();
    EXPECT_TRUE(d->Sentaku_Han);
    EXPECT_FALSE(d->isVisible());
    const RkoteiSun& s = box->SunPo;
    // The fifth button, index 4, is stored in two forms: 50 in the section for the placement and
    // the plain index 4 in Moku_Type.
    EXPECT_EQ(s.Buzaityp, 50);
    EXPECT_EQ(s.SB, 105);
    EXPECT_EQ(s.SH, 240);
    EXPECT_EQ(s.Stw, 0);
    EXPECT_EQ(s.sr2, 0);
    EXPECT_EQ(MokuSetData.Moku_B, 105);
    EXPECT_EQ(MokuSetData.Moku_H, 240);
    EXPECT_EQ(MokuSetData.Moku_Type, 4);
    EXPECT_EQ(MokuSetData.Men_L, 15);
    // Pens are stored counting from 1: index 3 of MColorBox2 becomes Nai_col 4, and index 2 of
    // LineBox1 becomes gai_Typ 3.
    EXPECT_EQ(MokuSetData.Nai_col, 4);
    EXPECT_EQ(MokuSetData.gai_Typ, 3);

    // The records are not reset here, so type and corner size come back from memory within the
    // same run.
    d = open();
    EXPECT_EQ(d->ComboBCalc1->currentText(), QStringLiteral("105,240"));
    EXPECT_TRUE(d->TypeButtons[4]->isChecked());
    EXPECT_EQ(d->ComboCalc2->currentText(), QStringLiteral("15"));
    // A size typed and entered is taken at the key's release.
    typeInto(d->ComboBCalc1, QStringLiteral("90,120"));
    EXPECT_EQ(d->SB, 90);
    EXPECT_EQ(d->SH, 120);
}

TEST_F(TimberDialog, APitchThatIsNoNumberOrNotAboveZeroIsRefusedFirst)
{
    // "abc" cannot be evaluated at all, while 0 and -1 are numbers that fail the check for being
    // above zero; only for these two is the text of the message compared.
    for (const QString& pitch : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("-1")}) {
        messages.clear();
        const RMokuSet before = MokuSetData;
        // A marker value: it must still be 3 after the refusal, although a size was picked and
        // would have been handed over.
        box->SunPo.Buzaityp = 3;
        auto d = open();
        d->ComboBCalc1->setCurrentIndex(11);
        d->ComboBCalc1->Click();
        d->ComboCalc1->setEditText(pitch);
        // The handler is called directly because its return value tells a refusal, false, from a
        // finished OK.
        EXPECT_FALSE(d->Button1Click()) << pitch.toStdString();
        ASSERT_EQ(messages.boxes().size(), 1u) << pitch.toStdString();
        if (pitch != QStringLiteral("abc")) {
            EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("ピッチを上げて下さい。"));
        }
        EXPECT_FALSE(d->Sentaku_Han) << "a Cancel now places nothing";
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->PageControl1->currentIndex(), 1) << "the pitch shown to correct";
        EXPECT_EQ(box->SunPo.Buzaityp, 3);
        EXPECT_EQ(MokuSetData.Moku_H, before.Moku_H);
        EXPECT_EQ(MokuSetData.MPH1, before.MPH1);
    }
    EXPECT_FALSE(QFile::exists(klist()));
}

TEST_F(TimberDialog, PitchAndPensComeBackAfterARestartTypeAndCornersDoNot)
{
    auto d = open();
    // The file keeps the short form "1.4", while the box shows the same pitch with three decimals,
    // "1.400".
    d->ComboCalc1->setEditText(QStringLiteral("1.4"));
    d->MColorBox1->setCurrentIndex(5);
    d->LineBox2->setCurrentIndex(8);
    d->TypeButtons[2]->click();
    typeInto(d->ComboBCalc2, QStringLiteral("12,8"));
    d->Button1->click();
    const platform::IniFile ini(klist());
    EXPECT_EQ(ini.readString(QStringLiteral("MokuSet"), QStringLiteral("MPH1")), QStringLiteral("1.4"));
    EXPECT_EQ(ini.readString(QStringLiteral("MokuSet"), QStringLiteral("gai_col")), QStringLiteral("6"));
    EXPECT_EQ(ini.readString(QStringLiteral("MokuSet"), QStringLiteral("Nai_Typ")), QStringLiteral("9"));

    // With the records back at their start values, the pitch and pens seen next can only come from
    // the file. The third type button and the corners 12,8 fall back to the first button and
    // 10,10.
    model::ResetMainSettingsRecords(); // a new run
    d = open();
    EXPECT_EQ(d->ComboCalc1->currentText(), QStringLiteral("1.400"));
    EXPECT_EQ(d->MColorBox1->currentIndex(), 5);
    EXPECT_EQ(d->LineBox2->currentIndex(), 8);
    EXPECT_TRUE(d->TypeButtons[0]->isChecked());
    EXPECT_EQ(d->ComboBCalc2->currentText(), QStringLiteral("10,10"));

    // A folder that may not be written keeps its file as it was.
    d = open(false);
    d->ComboCalc1->setEditText(QStringLiteral("2"));
    d->Button1->click();
    EXPECT_TRUE(d->Sentaku_Han);
    // The pitch 2 still holds for this run in the record; just the file stays at 1.4.
    EXPECT_EQ(MokuSetData.MPH1, 2);
    EXPECT_EQ(platform::IniFile(klist()).readString(QStringLiteral("MokuSet"), QStringLiteral("MPH1")),
              QStringLiteral("1.4"));
}

TEST_F(TimberDialog, CancelChangesNothing)
{
    // Markers that differ from the start values, so any write to the section by the pick or by
    // Cancel would show.
    box->SunPo.Buzaityp = 7;
    box->SunPo.SB = 33;
    const auto d = open();
    d->ComboBCalc1->setCurrentIndex(2);
    d->ComboBCalc1->Click();
    d->Button2->click();
    EXPECT_FALSE(d->Sentaku_Han);
    EXPECT_EQ(box->SunPo.Buzaityp, 7);
    EXPECT_EQ(box->SunPo.SB, 33);
    EXPECT_EQ(MokuSetData.Moku_B, 105);
}

// The sizes typed and not entered are the section handed over; a size the
// box cannot evaluate is told with the box's message and nothing is handed.
TEST_F(TimberDialog, TheSizesTypedAreTheSectionHandedOver)
{
    auto d = open();
    // Unlike typeInto, no Return follows, so OK itself has to evaluate the text still standing in
    // the boxes.
    const auto typeOnly = [](QComboBox* b, const QString& text) {
        b->lineEdit()->selectAll();
        QTest::keyClicks(b->lineEdit(), text);
    };
    typeOnly(d->ComboBCalc1, QStringLiteral("2*60,150"));
    // An expression that breaks off after the operator; the size before it is valid, yet it must
    // not be handed over alone.
    typeOnly(d->ComboCalc2, QStringLiteral("5*"));
    ASSERT_FALSE(d->Button1Click());
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes().back().text, QStringLiteral("計算式が正しくありません"));
    EXPECT_FALSE(d->Sentaku_Han) << "nothing handed";

    // The dialog stayed open with "2*60,150" in the size box, so only the corner fields are typed
    // again. The second OK gives 120 and 150, 5+7 gives 12, and "3*3,4" gives 9 and 4.
    typeOnly(d->ComboCalc2, QStringLiteral("5+7"));
    typeOnly(d->ComboBCalc2, QStringLiteral("3*3,4"));
    ASSERT_TRUE(d->Button1Click());
    EXPECT_EQ(box->SunPo.SB, 120);
    EXPECT_EQ(box->SunPo.SH, 150);
    EXPECT_EQ(MokuSetData.Men_L, 12);
    EXPECT_EQ(MokuSetData.Men_b, 9);
    EXPECT_EQ(MokuSetData.Men_h, 4);
    // Still the one message from the first attempt: the second OK raised none.
    EXPECT_EQ(messages.boxes().size(), 1u);
}

} // namespace

} // namespace dialogs_timber_section_test
