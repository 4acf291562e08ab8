// The reinforced-concrete member dialog: the width a row of bars needs and
// how many fit, the beam's split into layers and its warning, the column
// that keeps one row, the pile's default count, the single bar, the web bar
// count, the boxes it reads, the section sizes it refuses, and "K_List.ini".

#include "ui/dialogs/rc_member_dialog.h"

#include "ui/mainwindow_fixtures.h"

#include "canvas/tcadbox.h"
#include "model/main_settings_records.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "ui/controls/picker_boxes.h"
#include "ui/controls/value_edit.h"
#include "ui/mainwindow/klist_file.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <memory>
#include <string>

namespace dialogs_rc_member_test {

namespace {

using platform::MsgResult;
using ui::RcRowCheck;
using ui::RcRowForm;

// ---- The width a row needs ----

TEST(RcRowWidth, RequiredWidthsByHookKindAndForm)
{
    // The beam of the examples: D22 bars, D10 stirrups, cover 40.
    struct Case {
        const char* syukin;
        const char* stirrup;
        RcRowForm form;
        int hook;
        // `i` is the number of bars in the row and `want` the width in millimetres, including the
        // cover on both sides. With hook kind 0 each further bar adds 58 to the beam's 235.09,
        // with kind 1 it adds 48, and with kind 2 it adds 103.09. Kind 3 also grows by 48 from
        // three bars on, but its two-bar row needs 210.51, slightly more than the 210 that this
        // step would give.
        int i;
        double want;
    } const cases[] = {
        {"D22", "D10", RcRowForm::Beam, 0, 2, 235.09},
        {"D22", "D10", RcRowForm::Beam, 0, 3, 293.09},
        {"D22", "D10", RcRowForm::Beam, 0, 4, 351.09},
        {"D22", "S10", RcRowForm::Beam, 0, 2, 235.09},
        {"D22", "D10", RcRowForm::Beam, 1, 2, 200},
        {"D22", "D10", RcRowForm::Beam, 1, 3, 248},
        {"D22", "D10", RcRowForm::Beam, 2, 2, 235.09},
        {"D22", "D10", RcRowForm::Beam, 2, 3, 338.18},
        {"D22", "D10", RcRowForm::Beam, 3, 2, 210.51},
        {"D22", "D10", RcRowForm::Beam, 3, 3, 258},
        {"D22", "D10", RcRowForm::Beam, 3, 4, 306},
        {"D22", "D10", RcRowForm::Column, 0, 2, 233.24},
        {"D22", "D10", RcRowForm::Column, 1, 2, 80 + 24.15 + 82.15 + 10},
        // Names outside the tables leave 2c and the constants.
        {"D51", "X9", RcRowForm::Beam, 0, 2, 90},
        {"D51", "X9", RcRowForm::Beam, 0, 5, 90},
    };
    // A new check object for each case keeps one case's names and hook from leaking into the next.
    for (const Case& c : cases) {
        RcRowCheck k;
        k.syukin = QString::fromLatin1(c.syukin);
        k.stirrup = QString::fromLatin1(c.stirrup);
        k.form = c.form;
        k.hook = c.hook;
        k.cover = 40;
        EXPECT_NEAR(k.RequiredWidth(c.i), c.want, 1e-9)
            << c.syukin << " " << c.stirrup << " hook " << c.hook << " i " << c.i;
    }
}

TEST(RcRowWidth, HowManyBarsFitInOneRow)
{
    // `n` is the number of bars asked for and `want` the number that goes into the first row. The
    // widths to compare with are those of the first table: 235.09 for two bars, 293.09 for three
    // and 351.09 for four. A margin reduces the width first, so 300 - 60 = 240 holds two bars and
    // no third.
    struct Case {
        double width, margin;
        int n;
        int want;
        bool fits;
    } const cases[] = {
        {300, 0, 5, 3, true},      // 351.09 > 300
        {300, 0, 8, 3, true},
        {300, 0, 3, 3, true},
        {293.09, 0, 3, 3, true},   // equality fits
        {300, 0, 1, 1, true},      // one bar or none is never tested
        {100, 0, 1, 1, true},
        {100, 0, 0, 0, true},
        {200, 0, 2, 2, false},     // not even two: two, and the warning
        {200, 0, 6, 2, false},
        {300, 60, 5, 2, true},     // the margin takes the third bar
    };
    for (const Case& c : cases) {
        RcRowCheck k;
        k.syukin = QStringLiteral("D22");
        k.stirrup = QStringLiteral("D10");
        k.cover = 40;
        k.width = c.width;
        k.margin = c.margin;
        // The flag starts as true, so the false expected in the two cases of width 200 must have
        // been set by the call.
        bool fits = true;
        EXPECT_EQ(k.Capacity(c.n, fits), c.want) << c.width << " " << c.n;
        EXPECT_EQ(fits, c.fits) << c.width << " " << c.n;
    }
}

// ---- The dialog ----

class RcDialog : public mainwindow_test::ProgramFolderTest {
protected:
    // The base fixture is set up first. The settings records are global, so they are put back to
    // their start values here, and again in TearDown, to keep tests independent of each other.
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        model::ResetMainSettingsRecords();
        box = std::make_unique<TcadBox>(registry, services);
        // Style 0 is left out, because the dialog's list starts with style 1 as its item 0. The
        // sizes are in tenths of a millimetre: style 1 has a width of 10, height 35 and pitch 5,
        // which the list shows as 1.0, 3.5 and 0.5 mm.
        for (int i = 1; i < TextStyleCount; ++i) {
            box->FMyMoziRetu[size_t(i)].Haba = static_cast<uint16_t>(10 * i);
            box->FMyMoziRetu[size_t(i)].takasa = 35;
            box->FMyMoziRetu[size_t(i)].Pitch = 5;
        }
    }
    void TearDown() override
    {
        model::ResetMainSettingsRecords();
        ProgramFolderTest::TearDown();
    }
    QString klist() const { return platform::ProgramFolder() + QLatin1String(ui::KListFileName); }
    // A second dialog opened in the same test starts from the global records and the file that the
    // first one left, and several tests rely on this.
    std::unique_ptr<ui::TFRcbuzai1> open(bool writable = true)
    {
        auto d = std::make_unique<ui::TFRcbuzai1>(nullptr, *box, writable);
        d->show();
        return d;
    }
    // The beam of the examples, top bars `top` at position L only.
    static void beam(ui::TFRcbuzai1& d, int top)
    {
        d.BeamB->setText(QStringLiteral("300"));
        d.BeamD->setText(QStringLiteral("600"));
        d.BeamSyukin->setCurrentText(QStringLiteral("D22"));
        d.BeamSt->setCurrentText(QStringLiteral("D10"));
        // The counts must be cleared before the two below are entered, or they would be wiped as
        // well. `BeamCounts` is indexed by top or bottom, then by position L, C, R, then by layer.
        d.ClearBeamFrom(0);
        d.BeamCounts[0][0][0]->setText(QString::number(top));
        d.BeamCounts[1][0][0]->setText(QStringLiteral("2"));
    }
    // The width warning is picked out by its text, so error boxes are not counted. The recorder is
    // not emptied between two clicks, so the number is the total for the whole test so far.
    size_t warnings() const
    {
        size_t n = 0;
        for (const platform::MessageRequest& m : messages.boxes())
            n += m.text == QStringLiteral("断面幅が不足しています!　このまま出力しますか？");
        return n;
    }

    // The registry and the services are declared before the box that is built on them. Members are
    // destroyed in reverse order, so both outlive it.
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
};

TEST_F(RcDialog, AFirstRunOpensOnTheBeamWithTheStartRecords)
{
    const auto d = open();
    EXPECT_EQ(d->ActivePage(), ui::RcBeamPage);
    EXPECT_TRUE(d->AutoDistribution());
    EXPECT_EQ(d->BeamSign->text(), QStringLiteral("RG1"));
    EXPECT_EQ(d->BeamB->text(), QStringLiteral("300"));
    EXPECT_EQ(d->BeamSyukin->currentText(), QStringLiteral("D22"));
    EXPECT_EQ(d->BeamPitch->currentText(), QStringLiteral("250"));
    EXPECT_EQ(d->BeamCounts[0][0][0]->text(), QStringLiteral("2"));
    // isHidden() reports the widget's own hidden state. isVisible() would also be false for a box
    // on a tab that is not in front.
    EXPECT_TRUE(d->BeamCounts[0][0][1]->isHidden()) << "自動 shows one box per position";
    EXPECT_EQ(d->SizeEdits[0]->text(), QStringLiteral("40"));
    EXPECT_EQ(d->ColorBoxes[0]->currentIndex(), 0);
    EXPECT_EQ(d->MoziList->count(), 50);
    EXPECT_EQ(d->MoziList->itemText(0), QStringLiteral(u"1   W=1.0  H=3.5  間隔=0.5 mm"));
    // The list's index is one less than the style number, so the start setting is style 2.
    EXPECT_EQ(d->MoziList->currentIndex(), 1);
    EXPECT_EQ(d->HabatomeList->currentText(), QStringLiteral("D10-@1000"));
    EXPECT_EQ(d->KDaiyaList->currentText(), QStringLiteral("D13-@1000"));
    ASSERT_NE(d->BarGroup->checkedButton(), nullptr);
    EXPECT_EQ(d->BarGroup->checkedButton()->text(), QStringLiteral("D22"));
    EXPECT_FALSE(d->Sentaku_Han);
}

TEST_F(RcDialog, TheAutomaticBeamSplitsItsBarsIntoLayers)
{
    const auto d = open();
    beam(*d, 5);
    // Three D22 bars need 293.09 of the 300 mm and four would need 351.09, so the five top bars
    // become 3 in the first layer and 2 in the second.
    EXPECT_TRUE(d->SpeedButton6Click());
    EXPECT_TRUE(d->Sentaku_Han);
    EXPECT_TRUE(d->Haba_check);
    // The OK of each page leaves its own member kind in the box: 30 for the beam, 31 for the
    // column, 32 for the pile and 33 for the single bar.
    EXPECT_EQ(box->SunPo.Buzaityp, 30);
    EXPECT_EQ(RFirstData3.HuekinHonL1, 3);
    EXPECT_EQ(RFirstData3.HuekinHonL2, 2);
    EXPECT_EQ(RFirstData3.HSitakinHonL1, 2);
    EXPECT_EQ(RFirstData3.HSitakinHonL2, 0);
    EXPECT_EQ(RFirstData3.HHariType, 1);
    EXPECT_EQ(RFirstData3.HHaraHon, 2) << "自動 web bars of a 600 deep beam";
    EXPECT_EQ(warnings(), 0u);
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(RcDialog, NoToTheWidthWarningDeclinesTheMemberAndKeepsTheDialogOpen)
{
    const auto d = open();
    // The beam has two layers at most. Of eight bars three go into the first, and the remaining
    // five are more than the second can hold as well, which raises the warning.
    beam(*d, 8);
    // The answer has to be set before the click, because the warning is raised and answered inside
    // it.
    messages.answerWith(MsgResult::No);
    EXPECT_FALSE(d->SpeedButton6Click());
    EXPECT_EQ(warnings(), 1u);
    EXPECT_FALSE(d->Sentaku_Han) << "a declined member is not placed";
    EXPECT_TRUE(d->isVisible());
    // The records stay stored as the OK set them.
    EXPECT_EQ(RFirstData3.HuekinHonL1, 3);
    EXPECT_EQ(RFirstData3.HuekinHonL2, 5);
    // "ｷｬﾝｾﾙ" now places nothing; Yes to a second OK outputs the member.
    messages.answerWith(MsgResult::Yes);
    // The same input is checked again from the start, so the warning appears a second time, and it
    // is the answer that lets the member through.
    EXPECT_TRUE(d->SpeedButton6Click());
    EXPECT_TRUE(d->Sentaku_Han);
    EXPECT_EQ(warnings(), 2u);
}

TEST_F(RcDialog, ManualBarsAreTakenAsTypedWithoutACheck)
{
    const auto d = open();
    d->ManualButton->click();
    EXPECT_FALSE(d->BeamCounts[0][0][1]->isHidden());
    // Far narrower than two bars need, though wide enough for one.
    d->BeamB->setText(QStringLiteral("120"));
    // A breadth of 120 passes the size check, whose limit is 2 · 40 + 30 = 110, but is well below
    // the 235.09 that two bars need. The automatic mode would have warned here.
    d->BeamCounts[0][0][0]->setText(QStringLiteral("9"));
    d->BeamCounts[0][0][1]->setText(QStringLiteral("4"));
    d->BeamCounts[0][1][0]->setText(QStringLiteral("3"));
    d->BeamCounts[0][2][0]->setText(QStringLiteral("0"));
    d->BeamCounts[1][2][1]->setText(QStringLiteral("7")); // beyond the sections used
    EXPECT_TRUE(d->SpeedButton6Click());
    EXPECT_EQ(warnings(), 0u);
    // The sections are counted by their top bars: L has 9, C has 3 and R has 0, which makes two.
    EXPECT_EQ(RFirstData3.HHariType, 2);
    EXPECT_EQ(RFirstData3.HuekinHonL1, 9);
    EXPECT_EQ(RFirstData3.HuekinHonL2, 4);
    EXPECT_EQ(RFirstData3.HuekinHonC1, 3);
    // The 7 typed for the bottom of R is dropped, since R is not among the sections used.
    EXPECT_EQ(RFirstData3.HSitakinHonR2, 0);
    const platform::IniFile ini(klist());
    // The choice between automatic and manual is stored too, with "0" for manual.
    EXPECT_EQ(ini.readString("RCDanKeiz", "RCharizido"), QStringLiteral("0"));
}

TEST_F(RcDialog, ClearingPositionCMakesAOneSectionBeam)
{
    const auto d = open();
    // `beam` empties the other positions, so the counts for C and R have to be entered after it.
    beam(*d, 3);
    d->BeamCounts[0][1][0]->setText(QStringLiteral("4"));
    d->BeamCounts[0][2][0]->setText(QStringLiteral("2"));
    EXPECT_TRUE(d->SpeedButton6Click());
    EXPECT_EQ(RFirstData3.HHariType, 3);
    const auto again = open();
    // Clearing starts at the given position and covers the ones behind it, so index 1 empties C
    // and R and leaves L alone. The boxes then show "0" rather than an empty text.
    again->ClearBeamFrom(1);
    EXPECT_EQ(again->BeamCounts[0][1][0]->text(), QStringLiteral("0"));
    EXPECT_TRUE(again->SpeedButton6Click());
    EXPECT_EQ(RFirstData3.HHariType, 1);
    EXPECT_EQ(RFirstData3.HuekinHonC1, 0);
    EXPECT_EQ(RFirstData3.HuekinHonR1, 0);
}

TEST_F(RcDialog, AnOverflowingColumnKeepsOneRowAndWarns)
{
    const auto d = open();
    d->SetActivePage(ui::RcColumnPage);
    d->ColumnB->setText(QStringLiteral("500"));
    d->ColumnD->setText(QStringLiteral("300"));
    d->ColumnCounts[0][0]->setText(QStringLiteral("6")); // X, checked against D 300
    d->ColumnCounts[0][1]->setText(QStringLiteral("4")); // Y, against B 500
    // Yes lets the column through, but `Haba_check` stays false: it records the result of the
    // check and not the answer.
    messages.answerWith(MsgResult::Yes);
    EXPECT_TRUE(d->SpeedButton8Click());
    // Both directions are checked, yet the user is asked once for the whole column.
    EXPECT_EQ(warnings(), 1u);
    EXPECT_FALSE(d->Haba_check);
    EXPECT_EQ(box->SunPo.Buzaityp, 31);
    // The column borrows the beam's fields: the X count goes into the top bars' field and the Y
    // count into the bottom bars'. Unlike the beam, it does not move the excess into a second
    // layer, so all six bars stay in the first.
    EXPECT_EQ(RFirstData3.HuekinHonL1, 6);
    EXPECT_EQ(RFirstData3.HSitakinHonL1, 4);
    EXPECT_EQ(RFirstData3.HuekinHonL2, 0);
    EXPECT_EQ(RFirstData3.H_B, 500) << "the breadth again after the checks";
    EXPECT_EQ(RFirstData3.HHariType, 1);
    EXPECT_TRUE(RFirstData3.HichiR.isEmpty());
    EXPECT_EQ(RRcSettei.PageNo, ui::RcColumnPage);

    // Counts that fit: no warning.
    const auto fits = open();
    fits->ColumnB->setText(QStringLiteral("600"));
    fits->ColumnD->setText(QStringLiteral("600"));
    fits->ColumnCounts[0][0]->setText(QStringLiteral("3"));
    fits->ColumnCounts[0][1]->setText(QStringLiteral("3"));
    // The first index of `ColumnCounts` is the section and the second the direction, X before Y.
    // With counts in index 1 the column has two sections.
    fits->ColumnCounts[1][0]->setText(QStringLiteral("2"));
    fits->ColumnCounts[1][1]->setText(QStringLiteral("2"));
    EXPECT_TRUE(fits->SpeedButton8Click());
    // Still 1, the warning of the first column; this click added none.
    EXPECT_EQ(warnings(), 1u);
    EXPECT_EQ(RFirstData3.HHariType, 2);
    EXPECT_EQ(RFirstData3.HuekinHonC1, 2);
}

TEST_F(RcDialog, APileWithBothCountsEmptyHasOneSectionOfFourBars)
{
    const auto d = open();
    d->PileDiameter->setText(QString());
    d->PileCounts[0]->setText(QString());
    d->PileCounts[1]->setText(QString());
    // The empty diameter becomes 800 and is stored in the field that holds the breadth of a beam.
    // Two empty counts give one section with four bars, so a pile is not stored without main bars.
    EXPECT_TRUE(d->SpeedButton10Click());
    EXPECT_EQ(box->SunPo.Buzaityp, 32);
    EXPECT_EQ(RFirstData3.H_B, 800);
    EXPECT_EQ(RFirstData3.HHariType, 1);
    EXPECT_EQ(RFirstData3.HuekinHonL1, 4);
    EXPECT_EQ(RFirstData3.HSitakinHonL1, 0);

    const auto two = open();
    two->PileCounts[0]->setText(QStringLiteral("8"));
    two->PileCounts[1]->setText(QStringLiteral("6"));
    two->PileHoops[1]->setCurrentText(QStringLiteral("D13"));
    EXPECT_TRUE(two->SpeedButton10Click());
    EXPECT_EQ(RFirstData3.HHariType, 2);
    EXPECT_EQ(RFirstData3.HuekinHonL1, 8);
    // For a pile, the field of the bottom bars holds the main bars of the second section, and the
    // second hoop goes with them.
    EXPECT_EQ(RFirstData3.HSitakinHonL1, 6);
    EXPECT_EQ(RFirstData3.HStTekin2, QStringLiteral("D13"));
}

TEST_F(RcDialog, TheSingleBarKeepsTheOutputOfWebBarsAndTheBarTexts)
{
    // This is set before the dialog opens. It must still be 2 at the end, although button 0 of the
    // group is checked and the OK succeeds.
    RcWakuSettei.Rcwaku_typ = 2;
    const auto d = open();
    d->WakuGroup->button(0)->setChecked(true);
    // The buttons follow the bar sizes from D10 upwards, so index 10, the eleventh, is D41.
    d->BarGroup->button(10)->setChecked(true);
    d->HabatomeList->setEditText(QStringLiteral("D16-@500"));
    // Only the chosen bar is taken from the page here. The edited text for the width stops is left
    // out of the record, because those texts belong to the beam, column and pile.
    EXPECT_TRUE(d->SpeedButton12Click());
    EXPECT_EQ(RFirstData3.HHabatome, QStringLiteral("D10-@1000")) << "the bar texts are the members'";
    EXPECT_EQ(RFirstData3.HSyukin, QStringLiteral("D41"));
    EXPECT_EQ(box->SunPo.Buzaityp, 33);
    EXPECT_EQ(RcWakuSettei.Rcwaku_typ, 2);
}

TEST_F(RcDialog, WebBarsFollowTheDepthUnlessCountedOrLeftOut)
{
    // Up to 1500 the automatic count goes by steps: none below 600 mm, 2 from 600, 4 from 900 and
    // 6 from 1200. At 1800 it is 12. Item 3 of the list fixes the count at 4 for any depth, and an
    // output kind of 1 overrides even that with 0.
    struct Case {
        int D;
        int list; // 0 "自動", else the count's item
        uint8_t waku;
        uint8_t want;
    } const cases[] = {
        {599, 0, 0, 0},  {600, 0, 0, 2},  {899, 0, 0, 2},  {900, 0, 0, 4}, {1200, 0, 0, 6},
        {1500, 0, 0, 6}, {1800, 0, 0, 12}, {600, 3, 0, 4}, {1800, 3, 1, 0},
    };
    const auto d = open();
    for (const Case& c : cases) {
        // The depth and the output kind are read from the records, the count from the list.
        // Calling HaraHon_Set directly keeps the page's own depth box out of it.
        RFirstData3.H_D = static_cast<uint16_t>(c.D);
        RcWakuSettei.Rcwaku_typ = c.waku;
        d->BeamHaraHon->setCurrentIndex(c.list);
        d->HaraHon_Set();
        EXPECT_EQ(RFirstData3.HHaraHon, c.want) << c.D << " " << c.list;
    }
}

TEST_F(RcDialog, SizesAreWholeMillimetresAndATextOfNoNumberIsRefused)
{
    const auto d = open();
    // Halves are rounded to the even neighbour, so 45.5 becomes 46 and 40.5 becomes 40.
    d->SizeEdits[0]->setText(QStringLiteral("45.5"));
    d->SizeEdits[1]->setText(QStringLiteral("40.5"));
    d->SizeEdits[2]->setText(QString());
    EXPECT_TRUE(d->SpeedButton10Click());
    EXPECT_EQ(RRcSettei.HHKaburi, 46);
    EXPECT_EQ(RRcSettei.KuiKaburi, 40);
    EXPECT_EQ(RRcSettei.SyukinKei, 30) << "empty: the field's default";

    const auto bad = open();
    bad->BeamB->setText(QStringLiteral("3O0"));
    // This mark differs from the one typed below, so the record would reveal a store that began
    // before the breadth was refused.
    RFirstData3.HFugo = QStringLiteral("G9");
    bad->BeamSign->setText(QStringLiteral("B1"));
    EXPECT_FALSE(bad->SpeedButton6Click());
    EXPECT_FALSE(bad->Sentaku_Han);
    ASSERT_FALSE(messages.boxes().empty());
    EXPECT_TRUE(messages.boxes().back().text.contains(QStringLiteral("3O0")));
    EXPECT_EQ(RFirstData3.HFugo, QStringLiteral("G9")) << "nothing stored";
}

// A section that has no inside within its cover, or one too small for its
// main bars, is named at OK: the message, the dialog kept open, the box
// focused with its text selected, nothing stored and nothing to place.
TEST_F(RcDialog, ASectionOfNoSizeIsNamedAtOkAndItsBoxFocused)
{
    // The boxes have no common index in the dialog, so the table names them and the loop finds the
    // edit, the page and the OK button for each.
    enum Box { BeamB, BeamD, ColumnB, ColumnD, Pile };
    struct Case {
        Box box;
        const char* text;
        const char* cover; // the cover typed on "設定" at the same OK
        const char16_t* want;
        // Cases that leave this out are worked with a bar of 30. The limit is twice the cover plus
        // this diameter, 2 · 40 + 30 = 110, and the size must be greater: 110 itself is refused.
        // With a bar of 25 the limit becomes 105.
        const char* bar = "30"; // the main bars' drawn diameter typed there
    } const cases[] = {
        {BeamD, "", "40", u"断面ＢＸＤ のＤ: '' は数値ではありません。"},
        {BeamD, "0", "40", u"断面ＢＸＤ のＤ: '0' は梁柱かぶり厚の２倍と主筋直径の和 110 より大きい数値ではありません。"},
        {BeamB, "80", "40", u"断面ＢＸＤ のＢ: '80' は梁柱かぶり厚の２倍と主筋直径の和 110 より大きい数値ではありません。"},
        // A narrow beam: a stirrup 20 mm wide for bars of 30.
        {BeamB, "100", "40", u"断面ＢＸＤ のＢ: '100' は梁柱かぶり厚の２倍と主筋直径の和 110 より大きい数値ではありません。"},
        {BeamB, "110", "40", u"断面ＢＸＤ のＢ: '110' は梁柱かぶり厚の２倍と主筋直径の和 110 より大きい数値ではありません。"},
        {BeamB, "100", "40", u"断面ＢＸＤ のＢ: '100' は梁柱かぶり厚の２倍と主筋直径の和 105 より大きい数値ではありません。", "25"},
        {ColumnB, "", "40", u"断面ＢＸＤ のＢ: '' は数値ではありません。"},
        {ColumnD, "600", "300", u"断面ＢＸＤ のＤ: '600' は梁柱かぶり厚の２倍と主筋直径の和 630 より大きい数値ではありません。"},
        {ColumnB, "110", "40", u"断面ＢＸＤ のＢ: '110' は梁柱かぶり厚の２倍と主筋直径の和 110 より大きい数値ではありません。"},
        {Pile, "0", "100", u"断面直径: '0' は杭かぶり厚の２倍と主筋直径の和 230 より大きい数値ではありません。"},
        {Pile, "150", "100", u"断面直径: '150' は杭かぶり厚の２倍と主筋直径の和 230 より大きい数値ではありません。"},
        {Pile, "200", "100", u"断面直径: '200' は杭かぶり厚の２倍と主筋直径の和 230 より大きい数値ではありません。"},
        // Just above twice the cover: the ring of bars would have a
        // negative radius.
        {Pile, "201", "100", u"断面直径: '201' は杭かぶり厚の２倍と主筋直径の和 230 より大きい数値ではありません。"},
        {Pile, "230", "100", u"断面直径: '230' は杭かぶり厚の２倍と主筋直径の和 230 より大きい数値ではありません。"},
        // An empty diameter is the default 800, which the cover may leave too
        // small.
        {Pile, "", "400", u"断面直径: '800' は杭かぶり厚の２倍と主筋直径の和 830 より大きい数値ではありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " cover " + c.cover + " bar " + c.bar + " box " +
                     std::to_string(c.box));
        // With the records reset, each case starts from the 300 × 600 section, and the checks
        // below can tell that nothing was stored.
        model::ResetMainSettingsRecords();
        const auto d = open();
        // A widget has the focus only in an active window, and the focus on the refused box is
        // checked below.
        QApplication::setActiveWindow(d.get());
        const bool pile = c.box == Pile;
        const bool column = c.box == ColumnB || c.box == ColumnD;
        // The pile has its own cover box at index 1, while beam and column share the one at index
        // 0. The limit in the message shows that the text typed now is used, not the stored cover.
        d->SizeEdits[pile ? 1 : 0]->setText(QString::fromLatin1(c.cover));
        d->SizeEdits[2]->setText(QString::fromLatin1(c.bar));
        QLineEdit* edit = nullptr;
        QPushButton* ok = nullptr;
        if (pile) {
            d->SetActivePage(ui::RcPilePage);
            edit = d->PileDiameter;
            ok = d->PileOK;
        } else if (column) {
            d->SetActivePage(ui::RcColumnPage);
            // The sides not under test get a size above each limit in the table, 700 against 630
            // at the most, so the message can only name the tested box. The tested text is written
            // after this.
            d->ColumnB->setText(QStringLiteral("700"));
            d->ColumnD->setText(QStringLiteral("700"));
            edit = c.box == ColumnB ? d->ColumnB : d->ColumnD;
            ok = d->ColumnOK;
        } else {
            // The beam of the report: B 400, two bars top and bottom.
            d->BeamB->setText(QStringLiteral("400"));
            d->BeamD->setText(QStringLiteral("700"));
            d->ClearBeamFrom(0);
            d->BeamCounts[0][0][0]->setText(QStringLiteral("2"));
            d->BeamCounts[1][0][0]->setText(QStringLiteral("2"));
            edit = c.box == BeamB ? d->BeamB : d->BeamD;
            ok = d->BeamOK;
        }
        edit->setText(QString::fromLatin1(c.text));
        // The recorder keeps the boxes of earlier cases, so the new one is counted from here.
        const size_t before = messages.boxes().size();
        // The button is clicked, instead of its handler being called, so the connection between
        // them is covered as well.
        ok->click();
        ASSERT_EQ(messages.boxes().size(), before + 1);
        EXPECT_EQ(messages.boxes().back().text, QString::fromUtf16(c.want));
        EXPECT_EQ(messages.boxes().back().kind, platform::MsgKind::Error);
        EXPECT_TRUE(d->isVisible());
        EXPECT_NE(d->result(), QDialog::Accepted);
        EXPECT_FALSE(d->Sentaku_Han) << "nothing to place";
        EXPECT_TRUE(edit->hasFocus());
        // The whole text must be selected, so that typing replaces it at once. For the empty cases
        // both sides are empty.
        EXPECT_EQ(edit->selectedText(), edit->text());
        EXPECT_EQ(RFirstData3.H_B, 300) << "nothing stored";
        EXPECT_EQ(RFirstData3.H_D, 600);
        EXPECT_EQ(RRcSettei.HHKaburi, 40);
        // The box is shared by all the cases, so 0 also means that no earlier case has set a
        // member kind.
        EXPECT_EQ(box->SunPo.Buzaityp, 0);
        EXPECT_FALSE(QFile::exists(klist())) << "the settings are not written either";
        d->reject();
    }
}

// The sections of the lists drawn from this dialog, and the first sizes
// beyond twice the cover and a main bar's drawn diameter, are taken.
TEST_F(RcDialog, SectionsBeyondTwiceTheCoverAndABarAreTaken)
{
    // `wantD` for the piles is the start record's 600: a pile stores its diameter in `H_B` and
    // leaves `H_D` as it is. The sizes 111 and 231 lie one above the limits of 110 and 2 · 100 +
    // 30 = 230.
    struct Case {
        int page;
        const char* b;
        const char* d; // none for a pile
        uint16_t wantB, wantD;
    } const cases[] = {
        {ui::RcBeamPage, "400", "700", 400, 700},   // G1
        {ui::RcBeamPage, "111", "111", 111, 111},   // cover 40, bars of 30
        {ui::RcColumnPage, "600", "600", 600, 600}, // C1
        {ui::RcPilePage, "1000", nullptr, 1000, 600}, // P1 1000φ; D is the beam's
        {ui::RcPilePage, "231", nullptr, 231, 600},   // pile cover 100, bars of 30
        {ui::RcPilePage, "", nullptr, 800, 600},      // the pile's default diameter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.b) + " page " + std::to_string(c.page));
        model::ResetMainSettingsRecords();
        const auto d = open();
        d->SetActivePage(c.page);
        // A width warning, where the bars do not fit, is answered Yes.
        bool taken = false;
        if (c.page == ui::RcBeamPage) {
            d->BeamB->setText(QString::fromLatin1(c.b));
            d->BeamD->setText(QString::fromLatin1(c.d));
            taken = d->SpeedButton6Click();
        } else if (c.page == ui::RcColumnPage) {
            d->ColumnB->setText(QString::fromLatin1(c.b));
            d->ColumnD->setText(QString::fromLatin1(c.d));
            taken = d->SpeedButton8Click();
        } else {
            d->PileDiameter->setText(QString::fromLatin1(c.b));
            taken = d->SpeedButton10Click();
        }
        EXPECT_TRUE(taken);
        EXPECT_TRUE(d->Sentaku_Han);
        EXPECT_EQ(RFirstData3.H_B, c.wantB);
        EXPECT_EQ(RFirstData3.H_D, c.wantD);
        // A width warning may be among the boxes and is allowed. An error would mean that the size
        // itself was refused.
        for (const platform::MessageRequest& m : messages.boxes())
            EXPECT_NE(m.kind, platform::MsgKind::Error) << m.text.toStdString();
    }
}

TEST_F(RcDialog, SettingsGoToKListAndComeBack)
{
    {
        const auto d = open();
        d->SizeEdits[3]->setText(QStringLiteral("14"));
        d->MarginEdit->setText(QStringLiteral("5"));
        d->HookGroup->button(2)->setChecked(true);
        d->ColorBoxes[1]->setCurrentIndex(4);
        d->LineBoxes[3]->setCurrentIndex(2);
        d->MoziList->setCurrentIndex(6);
        d->HabatomeList->setEditText(QStringLiteral("D13-@500"));
        d->BeamHaraHon->setCurrentIndex(2);
        d->SetActivePage(ui::RcPilePage);
        // Each OK writes the settings of all the pages, so the beam's web bar choice and the
        // colours are stored from the pile page too.
        EXPECT_TRUE(d->SpeedButton10Click());
    }
    const platform::IniFile ini(klist());
    EXPECT_EQ(ini.readString("RCDanSen", "RCH4"), QStringLiteral("14"));
    // Colours, line types and text styles are stored counting from 1: colour index 4 becomes "5",
    // line index 2 becomes "3" and style index 6 becomes "7". The web bar choice is stored as its
    // plain index.
    EXPECT_EQ(ini.readString("RCDanSen", "RCCol2"), QStringLiteral("5"));
    EXPECT_EQ(ini.readString("RCDanSen", "RCTYP4"), QStringLiteral("3"));
    EXPECT_EQ(ini.readString("RCDanKeiz", "RCKeiz1"), QStringLiteral("2"));
    EXPECT_EQ(ini.readString("RCDanKeiz", "RCKeiz2"), QStringLiteral("5"));
    EXPECT_EQ(ini.readString("RCDanKeiz", "RCKeiz3"), QStringLiteral("3"));
    EXPECT_EQ(ini.readString("RCDanKeiz", "RCKeiz4"), QStringLiteral("7"));
    EXPECT_EQ(ini.readString("RCDanKeiz", "RCKeiz6"), QStringLiteral("36"));
    EXPECT_EQ(ini.readString("RCpitch", "RCpitch1"), QStringLiteral("D13-@500"));
    EXPECT_EQ(ini.readString("RCDanKeiz", "RCHaraHonichi"), QStringLiteral("2"));

    // The records would still hold the values from the first dialog. After the reset, what the
    // second dialog shows can only have come from the file.
    model::ResetMainSettingsRecords();
    const auto again = open();
    EXPECT_EQ(again->ActivePage(), ui::RcPilePage);
    EXPECT_EQ(again->SizeEdits[3]->text(), QStringLiteral("14"));
    EXPECT_EQ(again->HookGroup->checkedId(), 2);
    EXPECT_EQ(again->ColorBoxes[1]->currentIndex(), 4);
    EXPECT_EQ(again->MoziList->currentIndex(), 6);
    EXPECT_EQ(again->BeamHaraHon->currentIndex(), 2);
    EXPECT_EQ(RFirstData3.HHabatome, QStringLiteral("D13-@500"));
}

TEST_F(RcDialog, APenReadBeyondItsBoxIsKeptAndAFolderNotWritableGetsNoFile)
{
    {
        platform::IniFile ini(klist());
        // Neither 15 nor 99 has an item in its list, so both boxes open with nothing selected,
        // which Qt reports as index -1.
        ini.writeString("RCDanSen", "RCCol1", QStringLiteral("15"));
        ini.writeString("RCDanKeiz", "RCKeiz4", QStringLiteral("99"));
        ASSERT_TRUE(ini.updateFile());
    }
    const auto d = open();
    EXPECT_EQ(d->ColorBoxes[0]->currentIndex(), -1);
    EXPECT_EQ(d->MoziList->currentIndex(), -1);
    EXPECT_TRUE(d->SpeedButton12Click());
    // A box without a selection leaves its setting alone. Storing the index would turn 15 and 99
    // into meaningless values as soon as OK is pressed.
    EXPECT_EQ(RRcSettei.SyukinCol, 15);
    EXPECT_EQ(RRcSettei.MoziNo, 99);

    // The first OK wrote the file, so it has to go before the read-only dialog is tried; its
    // absence afterwards is the proof.
    ASSERT_TRUE(QFile::remove(klist()));
    const auto ro = open(false);
    // The OK still succeeds without a writable folder, only the saving is left out.
    EXPECT_TRUE(ro->SpeedButton12Click());
    EXPECT_FALSE(QFile::exists(klist()));
}

TEST_F(RcDialog, SignStepsAndOnlyBoxesFollowEachOther)
{
    const auto d = open();
    d->BeamSign->setText(QStringLiteral("RG1"));
    d->SignStep(ui::RcBeamPage, true);
    EXPECT_EQ(d->BeamSign->text(), QStringLiteral("RG2"));
    // Two steps down from RG2 pass RG1 and end at RG0, so the number may reach zero.
    d->SignStep(ui::RcBeamPage, false);
    d->SignStep(ui::RcBeamPage, false);
    EXPECT_EQ(d->BeamSign->text(), QStringLiteral("RG0"));
    // The three pages share one setting for this box, so checking it on the column page checks it
    // for the beam and the pile.
    d->ColumnOnly->click();
    EXPECT_TRUE(d->BeamOnly->isChecked());
    EXPECT_TRUE(d->PileOnly->isChecked());
    d->ClearColumn();
    // Clearing the column also sets its first position back to the entry for the whole length.
    EXPECT_EQ(d->ColumnPositions[0]->currentText(), QStringLiteral("全域"));
}

} // namespace

} // namespace dialogs_rc_member_test
