// The dimension settings dialog and the leader settings dialog: what they
// open on, what "OK" stores (and nothing of it when a number is refused),
// that a number left untouched keeps its stored value exactly, the added
// radius text cut where a character ends, the start-up values written to
// the main settings file only when the folder may be written, the leader
// panel's narrowed dialog, and the branch-line choice that stays after
// "ｷｬﾝｾﾙ".

#include "ui/dialogs/dimension_settings_dialog.h"
#include "ui/dialogs/leader_settings_dialog.h"

#include "ui/mainwindow_fixtures.h"

#include "model/dimension_settings.h"
#include "model/main_settings_records.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/dialog_number_fields.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace dialogs_dimension_settings_test {

namespace {

using ui::TFsetei1;
using ui::TsunpoSet;

// A file that cannot be opened gives the same empty bytes as an empty one, so a caller comparing
// contents has to make sure first that the file was written.
QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The members are destroyed from last to first, and their order counts: the canvas goes before the
// registry and services it was built on, and the folder override before the temporary directory it
// points to.
struct DimensionSettingsTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    platform::MessageBoxRecorder boxes;
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;

    // The application must exist before any widget is made, and the program-wide settings are
    // reset before this test's own values go in.
    void SetUp() override
    {
        mainwindow_test::EnsureApp();
        mainwindow_test::ResetProgramWideSettings();
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
        box = std::make_unique<TcadBox>(registry, services);
        // Every style gets its own size, in tenths of a millimetre: style 1 is 21 by 26 with
        // spacing 1, listed as 2.1, 2.6 and 0.1; style 50 is 70 by 75 with spacing 50 % 3 = 2.
        for (int n = 1; n < TextStyleCount; ++n) {
            Rmoziretu2& s = box->FMyMoziRetu[static_cast<size_t>(n)];
            s.Haba = static_cast<uint16_t>(20 + n);
            s.takasa = static_cast<uint16_t>(25 + n);
            s.Pitch = static_cast<int16_t>(n % 3);
        }
        // A different grey for each pen, so that a swatch tells which pen it shows.
        for (size_t p = 0; p < box->Pen_color.size(); ++p)
            box->Pen_color[p] = static_cast<TColor>(0x010101 * p);
        // The start values of the settings file.
        RSunpoSettei s = model::SunpoSettei();
        s.strNo = 3;
        s.PenNo = 1;
        s.TenNo = 1;
        s.Ataiaki = 0.5f;
        s.AtaiDe = 0;
        s.YaNagasa = 1.5f;
        s.YaKakudo = 15;
        s.Kanma = 1;
        s.AsiAki = 5;
        s.hankeimozimei = QStringLiteral("R=");
        model::SetSunpoSettei(s);
    }
    // The settings belong to the program and not to the fixture, so they would otherwise reach the
    // next test.
    void TearDown() override { mainwindow_test::ResetProgramWideSettings(); }

    static QString iniPath() { return platform::ProgramFileWithExtension(".ini"); }
    // Opens the file anew on each call, so it returns what is on disk and not what a dialog still
    // holds.
    static QString key(const char* k)
    {
        return platform::IniFile(iniPath()).readString("SunpoSet", QString::fromLatin1(k));
    }
};

// ---- TsunpoSet -----------------------------------------------------------

TEST_F(DimensionSettingsTest, OpensOnTheSettingsWithOneDecimalAndTheStyleTable)
{
    RSunpoSettei s = model::SunpoSettei();
    s.strNo = 12;
    s.PenNo = 4;
    s.TenNo = 7;
    // Has more decimals than the box shows: 1.26 appears as 1.3.
    s.YaNagasa = 1.26f;
    s.SyosuKeta = 2;
    s.Tani = 1;
    s.Tanbustori = 1;
    s.AtaiSen = 1;
    s.KakuHyouZi = 1;
    s.Kakuketa = 3;
    s.Ruisun = 1;
    s.hankeimozi_type = 2;
    model::SetSunpoSettei(s);
    TsunpoSet d(nullptr, *box, true);
    EXPECT_EQ(d.windowTitle(), "寸法設定");
    ASSERT_EQ(d.ComboBox1->count(), 50);
    EXPECT_EQ(d.ComboBox1->itemText(0), "1     W=2.1  H=2.6  間隔=0.1 mm");
    EXPECT_EQ(d.ComboBox1->itemText(49), "50    W=7.0  H=7.5  間隔=0.2 mm");
    // Styles and pens count from 1 and the lists from 0, so style 12 is entry 11.
    EXPECT_EQ(d.ComboBox1->currentIndex(), 11);
    EXPECT_EQ(d.ComboBox2->currentText(), "4");
    EXPECT_EQ(d.ComboBox3->currentText(), "7");
    EXPECT_EQ(d.SaEdit1->text(), "0.5");
    EXPECT_EQ(d.SaEdit2->text(), "0.0");
    EXPECT_EQ(d.SaEdit3->text(), "1.3");
    EXPECT_EQ(d.SaEdit4->text(), "15.0");
    EXPECT_EQ(d.SaEdit5->text(), "5.0");
    EXPECT_EQ(d.ComboBox4->currentText(), "表示する");
    EXPECT_EQ(d.ComboBox11->currentText(), "0.00");
    EXPECT_EQ(d.ComboBox7->currentText(), "m");
    EXPECT_EQ(d.ComboBox6->currentText(), "矢印");
    EXPECT_EQ(d.ComboBox8->currentText(), "値、寸法線");
    EXPECT_EQ(d.ComboBox9->currentText(), "度分秒");
    EXPECT_EQ(d.ComboBox10->currentText(), "0.000");
    EXPECT_EQ(d.ComboBox12->currentText(), "値のみ");
    EXPECT_EQ(d.ComboBox13->currentText(), "後に追加");
    EXPECT_EQ(d.Edit1->text(), "R=");
    EXPECT_EQ(d.Button3->text(), "上記設定を新規起動時の設定にする");
}

TEST_F(DimensionSettingsTest, OkStoresEverySettingAndTheCanvasStyleAndPens)
{
    TsunpoSet d(nullptr, *box, true);
    // Style and pens are stored as entry + 1 (19 gives 20, 2 gives 3, 5 gives 6), while the other
    // lists store the entry itself, such as 3 for three decimals.
    d.ComboBox1->setCurrentIndex(19);
    d.ComboBox2->setCurrentIndex(2);
    d.ComboBox3->setCurrentIndex(5);
    d.ComboBox4->setCurrentIndex(0);
    // Typed with two decimals and stored with both: the single decimal is only how the box opens.
    d.SaEdit1->setText("0.75");
    d.SaEdit2->setText("1");
    d.SaEdit3->setText("2.5");
    d.SaEdit4->setText("20");
    d.ComboBox5->setCurrentIndex(1);
    d.ComboBox11->setCurrentIndex(3);
    d.ComboBox7->setCurrentIndex(1);
    d.ComboBox6->setCurrentIndex(1);
    d.ComboBox8->setCurrentIndex(1);
    d.ComboBox9->setCurrentIndex(1);
    d.ComboBox10->setCurrentIndex(4);
    d.ComboBox12->setCurrentIndex(1);
    d.SaEdit5->setText("3.25");
    d.ComboBox13->setCurrentIndex(1);
    d.Edit1->setText("φ");
    d.Button1->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const RSunpoSettei s = model::SunpoSettei();
    EXPECT_EQ(s.strNo, 20);
    EXPECT_EQ(s.PenNo, 3);
    EXPECT_EQ(s.TenNo, 6);
    EXPECT_EQ(s.Kanma, 0);
    EXPECT_FLOAT_EQ(s.Ataiaki, 0.75f);
    EXPECT_FLOAT_EQ(s.AtaiDe, 1);
    EXPECT_FLOAT_EQ(s.YaNagasa, 2.5f);
    EXPECT_FLOAT_EQ(s.YaKakudo, 20);
    EXPECT_EQ(s.SyosuTen, 1);
    EXPECT_EQ(s.SyosuKeta, 3);
    EXPECT_EQ(s.Tani, 1);
    EXPECT_EQ(s.Tanbustori, 1);
    EXPECT_EQ(s.AtaiSen, 1);
    EXPECT_EQ(s.KakuHyouZi, 1);
    EXPECT_EQ(s.Kakuketa, 4);
    EXPECT_DOUBLE_EQ(s.AsiAki, 3.25);
    EXPECT_EQ(s.Ruisun, 1);
    EXPECT_EQ(s.hankeimozi_type, 1);
    EXPECT_EQ(s.hankeimozimei, "φ");
    // The canvas keeps its own style and pens for dimensions, and "OK" must set these together
    // with the program's settings, or the two would differ.
    EXPECT_EQ(box->SunPo.Spo_strNo, 20);
    EXPECT_EQ(box->SunPo.Spo_SenNo, 3);
    EXPECT_EQ(box->SunPo.Spo_TenNo, 6);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(DimensionSettingsTest, ANumberThatIsNoneStoresNothingAndTakesTheFocus)
{
    TsunpoSet d(nullptr, *box, true);
    d.show();
    // Without an active window no box can have the focus, and the check on SaEdit3 below would
    // fail.
    QApplication::setActiveWindow(&d);
    // Good values stand both before and after the bad one, so storing field by field would show up
    // as a partly changed record.
    d.ComboBox1->setCurrentIndex(9);
    d.SaEdit1->setText("0.8");
    d.SaEdit3->setText("abc");
    d.SaEdit4->setText("30");
    EXPECT_FALSE(d.OKClick());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, ui::NotARealNumberMessage("abc"));
    EXPECT_TRUE(d.SaEdit3->hasFocus());
    // The whole refused text is selected, so the next key typed replaces it.
    EXPECT_EQ(d.SaEdit3->selectedText(), "abc");
    EXPECT_NE(d.result(), QDialog::Accepted);
    // The fields before the refused one are not stored either.
    const RSunpoSettei s = model::SunpoSettei();
    EXPECT_EQ(s.strNo, 3);
    EXPECT_FLOAT_EQ(s.Ataiaki, 0.5f);
    EXPECT_FLOAT_EQ(s.YaNagasa, 1.5f);
    EXPECT_FLOAT_EQ(s.YaKakudo, 15);
    // Still 0, the value of a fresh canvas: the refusal comes before the canvas is touched as
    // well.
    EXPECT_EQ(box->SunPo.Spo_strNo, 0);
}

TEST_F(DimensionSettingsTest, UntouchedNumbersKeepTheirStoredValuesExactly)
{
    RSunpoSettei s = model::SunpoSettei();
    // Values that one decimal cannot hold. Reading the boxes back would turn 1.26 into 1.3 and
    // 4.04 into 4.0 merely because the user pressed "OK".
    s.Ataiaki = 0.55f;
    s.YaNagasa = 1.26f;
    s.YaKakudo = 12.25f;
    s.AsiAki = 4.04;
    model::SetSunpoSettei(s);
    {
        TsunpoSet d(nullptr, *box, true);
        ASSERT_EQ(d.SaEdit3->text(), "1.3");
        d.Button1->click();
    }
    RSunpoSettei after = model::SunpoSettei();
    // Compared for exact equality on purpose; a tolerance could hide a trip through text.
    EXPECT_EQ(after.Ataiaki, 0.55f);
    EXPECT_EQ(after.YaNagasa, 1.26f);
    EXPECT_EQ(after.YaKakudo, 12.25f);
    EXPECT_EQ(after.AsiAki, 4.04);
    // A box the user changed takes what it shows.
    {
        TsunpoSet d(nullptr, *box, true);
        // This is the text already shown, so it changes nothing by itself; the next one is a real
        // edit and is stored in place of 1.26.
        d.SaEdit3->setText("1.3");
        d.SaEdit3->setText("1.31");
        d.Button1->click();
    }
    EXPECT_EQ(model::SunpoSettei().YaNagasa, 1.31f);
}

TEST_F(DimensionSettingsTest, TheAddedTextIsCutWhereAWholeCharacterEnds)
{
    struct Case {
        const char* typed;
        const char* kept;
    };
    // The room is 6 bytes, with two for a full-width character and one for a plain letter. "RR=半径"
    // needs 3 + 2 + 2 = 7, and a cut at 6 would split the last character, so only 5 bytes are
    // kept.
    const Case cases[] = {
        {"半径＝Ｒ", "半径＝"}, // 8 bytes: the fourth character does not fit
        {"RR=半径", "RR=半"},  // the second half of 径 would be the seventh byte
        {"R=半径", "R=半径"},   // exactly 6 bytes
        {"", ""},
    };
    for (const Case& c : cases) {
        // "OK" closes the dialog, so each case opens its own.
        TsunpoSet d(nullptr, *box, true);
        d.Edit1->setText(QString::fromUtf8(c.typed));
        d.Button1->click();
        EXPECT_EQ(model::SunpoSettei().hankeimozimei, QString::fromUtf8(c.kept)) << c.typed;
    }
}

TEST_F(DimensionSettingsTest, AStoredStyleBeyondTheListShowsNoEntryAndOkKeepsIt)
{
    RSunpoSettei s = model::SunpoSettei();
    // The list ends at style 50.
    s.strNo = 55;
    model::SetSunpoSettei(s);
    TsunpoSet d(nullptr, *box, true);
    EXPECT_EQ(d.ComboBox1->currentIndex(), -1);
    // With nothing chosen the entry is -1, and the usual entry + 1 would store style 0. "OK" has
    // to leave the number alone in this case, in the settings and on the canvas.
    d.Button1->click();
    EXPECT_EQ(model::SunpoSettei().strNo, 55);
    EXPECT_EQ(box->SunPo.Spo_strNo, 55);
}

TEST_F(DimensionSettingsTest, StartValuesAreWrittenOnlyWhenTheFolderMayBeWritten)
{
    // Puts a key into the file that this dialog does not write. It gives the locked case something
    // to compare with, and shows later that saving keeps foreign keys.
    platform::IniFile before(iniPath());
    before.writeString("SunpoSet", "senkankaku", "9");
    ASSERT_TRUE(before.updateFile());
    const QByteArray original = ReadBytes(iniPath());

    // The last argument says whether the folder may be written. When it may not, the file must
    // stay the same to the byte, even with an edited number waiting.
    TsunpoSet locked(nullptr, *box, false);
    locked.SaEdit3->setText("2");
    EXPECT_FALSE(locked.StartValuesClick());
    EXPECT_EQ(ReadBytes(iniPath()), original);

    RSunpoSettei s = model::SunpoSettei();
    s.YaNagasa = 1.26f;
    // Has to come before the dialog is made, which reads the settings when it opens.
    model::SetSunpoSettei(s);
    TsunpoSet d(nullptr, *box, true);
    d.ComboBox1->setCurrentIndex(4);
    d.ComboBox6->setCurrentIndex(1);
    // Unlike "OK", this button does not refuse a bad number; each box falls back to its own start
    // value.
    d.SaEdit1->setText("x");   // no number: its start value 0
    d.SaEdit4->setText("");    // no number: 15
    d.SaEdit5->setText("7.5");
    d.Edit1->setText("半径＝Ｒ");
    EXPECT_TRUE(d.StartValuesClick());
    EXPECT_EQ(d.result(), 0) << "the dialog stays open";
    EXPECT_EQ(key("strNo"), "5");
    EXPECT_EQ(key("PenNo"), "1");
    EXPECT_EQ(key("Kanma"), "1");
    EXPECT_EQ(key("Ataiaki"), "0");
    EXPECT_EQ(key("AtaiDe"), "0");
    // The box shows 1.3, so the file must be given the value behind it and not the text.
    EXPECT_EQ(key("YaNagasa").toFloat(), 1.26f) << "untouched: the stored value";
    EXPECT_EQ(key("YaKakudo"), "15");
    EXPECT_EQ(key("Tanbustori"), "1");
    EXPECT_EQ(key("Enshori"), "1");
    EXPECT_EQ(key("AsiAki"), "7.5");
    // The same 6-byte cut as with "OK": the fourth character is dropped.
    EXPECT_EQ(key("hankeimozimei"), "半径＝");
    EXPECT_EQ(key("senkankaku"), "9") << "the spacings are the window's";
    // The running settings are left as they are.
    EXPECT_EQ(model::SunpoSettei().strNo, 3);
    EXPECT_EQ(model::SunpoSettei().Tanbustori, 0);
    EXPECT_EQ(KomandSet1.RenSunpoKinou, 0);
}

TEST_F(DimensionSettingsTest, TheLeaderOpeningDisablesWhatLeadersDoNotUseAndOkStillStoresAll)
{
    RSunpoSettei s = model::SunpoSettei();
    // The boxes about to be disabled get values other than the start ones, so a loss or a reset on
    // "OK" would show.
    s.PenNo = 5;
    s.Ataiaki = 0.55f;
    s.Tanbustori = 1;
    s.KakuHyouZi = 1;
    model::SetSunpoSettei(s);
    TsunpoSet d(nullptr, *box, true);
    d.HikidasiHide();
    for (QWidget* w : std::initializer_list<QWidget*>{d.ComboBox2, d.ComboBox3, d.SaEdit1, d.SaEdit2,
                                                      d.ComboBox6, d.ComboBox8, d.ComboBox9,
                                                      d.ComboBox10}) {
        EXPECT_FALSE(w->isEnabled());
        // Disabled boxes are also taken out of the focus order.
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_TRUE(d.SaEdit3->isEnabled());
    EXPECT_TRUE(d.ComboBox1->isEnabled());
    d.SaEdit3->setText("3");
    d.Button1->click();
    const RSunpoSettei after = model::SunpoSettei();
    EXPECT_FLOAT_EQ(after.YaNagasa, 3);
    EXPECT_EQ(after.PenNo, 5);
    // A disabled box counts as untouched, so even 0.55, which one decimal cannot show, comes back
    // exactly.
    EXPECT_EQ(after.Ataiaki, 0.55f);
    EXPECT_EQ(after.Tanbustori, 1);
    EXPECT_EQ(after.KakuHyouZi, 1);
    EXPECT_EQ(box->SunPo.Spo_SenNo, 5);
}

TEST_F(DimensionSettingsTest, EnterMovesOnAndShiftEnterBack)
{
    TsunpoSet d(nullptr, *box, true);
    d.show();
    QApplication::setActiveWindow(&d);
    d.SaEdit3->setFocus();
    QTest::keyClick(d.SaEdit3, Qt::Key_Return);
    EXPECT_FALSE(d.SaEdit3->hasFocus());
    // Which box follows is left open; the test only needs Shift+Enter to lead back from it.
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, nullptr);
    QTest::keyClick(next, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(d.SaEdit3->hasFocus());
    // A default button would normally take Enter and accept the dialog; here the key only moves
    // the focus.
    EXPECT_NE(d.result(), QDialog::Accepted) << "Enter does not close";
}

TEST_F(DimensionSettingsTest, TheSwatchesShowThePensChosen)
{
    TsunpoSet d(nullptr, *box, true);
    EXPECT_EQ(d.Shape1->Colour(), box->Pen_color[1]);
    // Entry 8 is pen 9 and entry 2 is pen 3. The swatches must follow at once, without waiting for
    // "OK".
    d.ComboBox2->setCurrentIndex(8);
    d.ComboBox3->setCurrentIndex(2);
    EXPECT_EQ(d.Shape1->Colour(), box->Pen_color[9]);
    EXPECT_EQ(d.Shape2->Colour(), box->Pen_color[3]);
}

// ---- TFsetei1 ------------------------------------------------------------

TEST_F(DimensionSettingsTest, LeaderSettingsOpenOnTheArrowAndChoices)
{
    RSunpoSettei s = model::SunpoSettei();
    // This dialog shows the stored value in full, 1.26, where the other one rounds it to 1.3.
    s.YaNagasa = 1.26f;
    s.YaKakudo = 20;
    model::SetSunpoSettei(s);
    RFirstData11.Hikidasi_Soroe = 1;
    RFirstData11.Hikidasi_Moichi = 2;
    TFsetei1 d(nullptr);
    EXPECT_EQ(d.windowTitle(), "引出し設定");
    EXPECT_EQ(d.ComboCalc1->currentText(), "1.26");
    EXPECT_EQ(d.ComboCalc2->currentText(), "20");
    // The button ids are the stored values themselves, with no shift by one.
    EXPECT_EQ(d.SoroeItems->checkedId(), 1);
    EXPECT_EQ(d.MoichiItems->checkedId(), 2);
    d.Button1->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(model::SunpoSettei().YaNagasa, 1.26f) << "untouched";
}

TEST_F(DimensionSettingsTest, LeaderSettingsOkStoresAndARefusedNumberStoresNothing)
{
    TFsetei1 d(nullptr);
    d.ComboCalc1->setEditText("2.5");
    d.ComboCalc2->setEditText("30");
    d.SoroeItems->button(1)->setChecked(true);
    d.MoichiItems->button(1)->setChecked(true);
    d.Button1->click();
    EXPECT_FLOAT_EQ(model::SunpoSettei().YaNagasa, 2.5f);
    EXPECT_FLOAT_EQ(model::SunpoSettei().YaKakudo, 30);
    EXPECT_EQ(RFirstData11.Hikidasi_Soroe, 1);
    EXPECT_EQ(RFirstData11.Hikidasi_Moichi, 1);

    TFsetei1 bad(nullptr);
    bad.ComboCalc1->setEditText("3");
    // An expression that breaks off, so it gives no number. The first box holds a good 3, which
    // must not be stored ahead of the check on the second.
    bad.ComboCalc2->setEditText("2*");
    bad.SoroeItems->button(0)->setChecked(true);
    EXPECT_FALSE(bad.OKClick());
    EXPECT_EQ(boxes.boxes().size(), 1u);
    EXPECT_NE(bad.result(), QDialog::Accepted);
    // Still the 2.5 and the alignment 1 stored by the first dialog.
    EXPECT_FLOAT_EQ(model::SunpoSettei().YaNagasa, 2.5f);
    EXPECT_EQ(RFirstData11.Hikidasi_Soroe, 1);
}

TEST_F(DimensionSettingsTest, CancelKeepsABranchLineChoiceAlreadyClicked)
{
    RFirstData11.Hikidasi_Moichi = 0;
    RFirstData11.Hikidasi_Soroe = 0;
    TFsetei1 d(nullptr);
    d.show();
    QAbstractButton* third = d.MoichiItems->button(2);
    // A real mouse click, because the choice is stored by the click itself. It aims near the left
    // edge, where the round mark is, since a radio button does not react across its whole width.
    QTest::mouseClick(third, Qt::LeftButton, {}, QPoint(4, third->height() / 2));
    d.SoroeItems->button(1)->setChecked(true);
    d.Button2->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // "Cancel" does not bring back the earlier 0: the branch-line choice was stored before the
    // button was pressed, while the alignment is only read by "OK".
    EXPECT_EQ(RFirstData11.Hikidasi_Moichi, 2);
    EXPECT_EQ(RFirstData11.Hikidasi_Soroe, 0) << "the alignment waits for OK";
}

} // namespace

} // namespace dialogs_dimension_settings_test
