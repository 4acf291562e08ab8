// The rigid-frame dialog: a first run's settings, the elevation handed to
// the figure placement in paper millimetres of the write group, blank and
// zero counts, a text that is no number and a pitch refused with the
// dialog left open, Cancel, the settings kept in "K_List.ini", and the
// measured span and depth.

#include "ui/dialogs/rigid_frame_dialog.h"

#include "ui/mainwindow_fixtures.h"

#include "members/rigid_frame_drawing.h"
#include "model/tdrawinp.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/mainwindow/klist_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace dialogs_rigid_frame_test {

namespace {

// Opens the rigid-frame dialog on a drawing box whose write group is 2 at scale 50, and checks
// what it leaves there. A build button reads the tab's boxes, puts the elevation into the
// drawing's copy data and saves the settings; copy() and stirrupsAt() read that data back. Opening
// a dialog empties the copy data, so whatever is found afterwards comes from the latest dialog. A
// refusal or Cancel must leave both the copy data and the settings file untouched. Tab 0 holds the
// settings, tab 1 the beam and tab 2 the column.
class RigidFrameDialog : public mainwindow_test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        // The base class prepares its part first; the drawing box is created after it.
        ProgramFolderTest::SetUp();
        box = std::make_unique<TcadBox>(registry, services);
        box->FWriteGrupe_No = 2;
        // The scale belongs to the group being written to, so it is set at the same index, 2.
        // Expected positions in the tests are real millimetres divided by this value.
        box->FGrupe_Scale[2] = 50;
        // Every text style gets a definite size and pitch, so the texts of the elevation do not
        // depend on what a new box holds.
        for (Rmoziretu2& st : box->FMyMoziRetu) {
            st.Haba = 30;
            st.takasa = 30;
            st.Pitch = 5;
        }
    }
    QString klist() const { return platform::ProgramFolder() + QLatin1String(ui::KListFileName); }
    std::unique_ptr<ui::TFKozoz1> open(bool writable = true)
    {
        auto d = std::make_unique<ui::TFKozoz1>(nullptr, *box, writable);
        d->show();
        return d;
    }
    std::vector<Rdata> copy() const
    {
        const FigureList& c = box->MyDraw1->FCopydata;
        return std::vector<Rdata>(c.begin(), c.end());
    }
    // The x of every vertical line in the stirrup pen.
    std::vector<double> stirrupsAt(uint8_t pen) const
    {
        std::vector<double> xs;
        for (const Rdata& r : copy())
            if (r.ztyp == DrSen && r.col == pen && r.x1 == r.x2)
                xs.push_back(r.x1);
        return xs;
    }

    CommandRegistry registry;
    CanvasServices services;
    // Declared last and so destroyed first, while the registry and services it was built with
    // still exist. Dialogs are locals of the tests and go before all three.
    std::unique_ptr<TcadBox> box;
};

TEST_F(RigidFrameDialog, AFirstRunOpensOnTheBeamTabWithTheDefaults)
{
    // A leftover figure is planted so that the empty copy data below proves that opening the
    // dialog cleared it.
    box->MyDraw1->Copydata_add(Rdata{}, 200);
    const auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("ラ－メン図作成"));
    EXPECT_EQ(d->PageControl1->currentIndex(), 1);
    EXPECT_EQ(box->FButonType, dtCopyZukei);
    EXPECT_TRUE(copy().empty()) << "the running command and its copy data are gone";
    // In the order of the boxes in the loop below. The second value, pen 0, belongs to Gstcol,
    // whose lines stirrupsAt(1) later finds: list index 0 is pen 1.
    const int pens[] = {1, 0, 3, 1, 0, 0};
    int i = 0;
    for (ui::TMColorBox* b : {d->GSyucol, d->Gstcol, d->Ghikiscol, d->Ghikitcol, d->Gcutcol, d->GLocol})
        EXPECT_EQ(b->currentIndex(), pens[i++]);
    for (QComboBox* b : {d->Gsyulay, d->GstLay, d->GHikislay, d->GHikitlay, d->Gcutlay, d->GLolay,
                         d->Gmozilay})
        EXPECT_EQ(b->currentIndex(), 0);
    EXPECT_EQ(d->GfgoMNo->currentText(), QStringLiteral("4"));
    EXPECT_EQ(d->GMno->currentText(), QStringLiteral("3"));
    EXPECT_EQ(d->GSpn->currentText(), QStringLiteral("6000"));
    EXPECT_EQ(d->GSei->currentText(), QStringLiteral("600"));
    EXPECT_EQ(d->GHhaba->currentText(), QStringLiteral("600"));
    EXPECT_EQ(d->GstModori->currentText(), QStringLiteral("35"));
    EXPECT_EQ(d->Gstpitch->currentText(), QStringLiteral("250"));
    EXPECT_EQ(d->Gstkei->currentText(), QStringLiteral("D13"));
    EXPECT_EQ(d->Gkaburi->currentText(), QStringLiteral("40"));
    EXPECT_EQ(d->Gharakin->currentText(), QStringLiteral("1"));
    EXPECT_EQ(d->Gteitype->currentText(), QStringLiteral("一般階"));
    EXPECT_EQ(d->Gsyukin->currentText(), QStringLiteral("22"));
    EXPECT_EQ(d->Cspn->currentText(), QStringLiteral("2300"));
    EXPECT_EQ(d->CHmodori->currentText(), QStringLiteral("35"));
    EXPECT_FALSE(d->sphoop->isChecked());
}

TEST_F(RigidFrameDialog, TheBeamGoesToThePlacementInPaperMillimetres)
{
    auto d = open();
    // click() goes through the button as a user would; other tests call the handler itself where
    // they need its result.
    d->SpeedButton1->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(box->FButonType, dtCopyZukei);
    EXPECT_EQ(box->SunPo.KakikomiLay, 2);
    // 26 stirrups (pen 1, item 0) over 6070 mm: 121.4 mm at scale 50.
    std::vector<double> xs = stirrupsAt(1);
    std::sort(xs.begin(), xs.end());
    // 6070 / 250 = 24.28, so 25 spaces and 26 stirrups. At least that many are asked for, because
    // the pen may hold further vertical lines.
    ASSERT_GE(xs.size(), 26u);
    // The elevation is centred on 0: half of the 6000 span plus 35 is 3035, which is 60.7 on paper
    // at scale 50.
    EXPECT_DOUBLE_EQ(xs.front(), -3035 / 50.0);
    EXPECT_DOUBLE_EQ(xs.back(), 3035 / 50.0);
    // Texts carry their strings in the copy data's list.
    const QStringList& strings = box->MyDraw1->FDDStrList;
    EXPECT_TRUE(strings.contains(QStringLiteral("ST D13-@250")));
    EXPECT_TRUE(strings.contains(QStringLiteral("G")));
    EXPECT_TRUE(strings.contains(QStringLiteral("2-D22")));
    for (const Rdata& r : copy())
        EXPECT_EQ(r.glp, 0);

    // The same elevation in a group of scale 100 is half as long.
    box->FGrupe_Scale[2] = 100;
    d = open();
    d->SpeedButton1->click();
    xs = stirrupsAt(1);
    // 3035 / 100 = 30.35. Lines remaining from the first run would give 60.7 as the largest, so
    // this also shows that the copy data was replaced, not added to.
    EXPECT_DOUBLE_EQ(*std::max_element(xs.begin(), xs.end()), 3035 / 100.0);
}

TEST_F(RigidFrameDialog, BlankAndZeroCountsReadAsTheirRows)
{
    const auto d = open();
    d->GLhon[0]->setEditText(QStringLiteral(" "));
    d->GLhon[1]->setEditText(QStringLiteral(" "));
    d->Gharakin->setEditText(QStringLiteral(" "));
    BeamBars b;
    ASSERT_TRUE(d->ReadBeam(b));
    // A blank does not mean the same in each row: the first row falls back to 2 bars, the second
    // to none.
    EXPECT_EQ(b.counts[0][0], 2) << "a blank first-row count: 2 bars";
    EXPECT_EQ(b.counts[1][0], 0) << "a blank second-row count: none";
    EXPECT_EQ(b.Nw, 1) << "a blank web bar count: 1";
    // A chosen 0 must stay distinct from a blank, which has just been read as 1.
    d->Gharakin->setCurrentIndex(0); // "0 "
    ASSERT_TRUE(d->ReadBeam(b));
    EXPECT_EQ(b.Nw, 0) << "the list's 0 is no web bar";
    d->GSpn->setEditText(QString());
    d->Gstpitch->setEditText(QString());
    ASSERT_TRUE(d->ReadBeam(b));
    EXPECT_EQ(b.S, 6000);
    EXPECT_EQ(b.P, 250);
    // The label is made from the pitch after the fallback, so a blank box still prints 250.
    EXPECT_EQ(b.stirrupText, QStringLiteral("ST D13-@250"));
    d->Cdkazu->setEditText(QStringLiteral(" "));
    d->CHpitch->setEditText(QStringLiteral("90"));
    ColumnBars c;
    ASSERT_TRUE(d->ReadColumn(c));
    EXPECT_EQ(c.mF, 2);
    EXPECT_EQ(c.hoopText, QStringLiteral("HOOP D13-@90"));
    EXPECT_TRUE(messages.boxes().empty());
}

// A size or count mistyped is no default size: "5OOO" drawn as the
// fallback 6000 would be a wrong drawing without a word.
TEST_F(RigidFrameDialog, ATextThatIsNoNumberIsRefusedOnItsTabAndNothingIsBuilt)
{
    struct Case {
        // A null pointer stands for GSpn or Gyocyo1, which the loop picks by the tab number.
        QComboBox* ui::TFKozoz1::*box;
        int tab;
        const char* text;
        // Chooses the expected message: true for counts, which must be whole numbers, false for
        // sizes, which may have decimals. So "2.5" is refused as a bar count though it is a valid
        // number.
        bool whole;
    };
    const Case cases[] = {
        {nullptr, 1, "5OOO", false},                     // GSpn, a calculating box
        {nullptr, 1, "3000+2500", false},                // its arithmetic not entered
        {&ui::TFKozoz1::Gstpitch, 1, "25O", false},      // a list typed into
        {&ui::TFKozoz1::Gharakin, 1, "l", true},
        {&ui::TFKozoz1::Gsyukin, 1, "", true},           // a fixed list: never refused
        {nullptr, 0, "x", false},                        // Gyocyo1, on the settings tab
        {&ui::TFKozoz1::Cdkazu, 2, "2.5", true},
        {&ui::TFKozoz1::CHpitch, 2, "1,00", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        if (!*k.text)
            continue;
        messages.clear();
        // A new dialog for each text. Because a refusal saves nothing, it opens with the defaults
        // again and the previous bad text has no effect.
        const auto d = open();
        QComboBox* box = k.box ? (*d).*k.box : k.tab == 1 ? static_cast<QComboBox*>(d->GSpn)
                                                         : static_cast<QComboBox*>(d->Gyocyo1);
        const QString text = QString::fromLatin1(k.text);
        box->setEditText(text);
        const bool column = box == d->Cdkazu || box == d->CHpitch;
        // The build starts from the beam or column tab. For Gyocyo1 that is tab 1 while tab 0 is
        // expected afterwards, so the refusal has to turn to the page holding the bad box.
        d->PageControl1->setCurrentIndex(column ? 2 : 1);
        EXPECT_FALSE(column ? d->SpeedButton4Click() : d->SpeedButton1Click());
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_EQ(messages.boxes()[0].text,
                  k.whole ? ui::NotAnIntegerMessage(text) : ui::NotARealNumberMessage(text));
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->PageControl1->currentIndex(), k.tab);
        // Pending events are handled first, since focus may settle only once they have run.
        QCoreApplication::processEvents();
        EXPECT_TRUE(box->hasFocus());
        // The whole text is selected, so the next key typed replaces it.
        EXPECT_EQ(box->lineEdit()->selectedText(), text);
        EXPECT_TRUE(copy().empty()) << "nothing built";
        EXPECT_FALSE(QFile::exists(klist())) << "nothing saved";
    }
}

TEST_F(RigidFrameDialog, APitchOfZeroIsRefusedAndTheDialogStaysOpen)
{
    const auto d = open();
    // Zero is a valid number, so it passes the reading step and is refused by the pitch check,
    // with a different message from the mistyped texts above.
    d->Gstpitch->setEditText(QStringLiteral("0"));
    EXPECT_FALSE(d->SpeedButton1Click());
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, QStringLiteral("ピッチを上げて下さい。"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(copy().empty());
    EXPECT_FALSE(QFile::exists(klist())) << "nothing saved";
    d->PageControl1->setCurrentIndex(2);
    // Not zero, but over a length like the default 2300 it would mean about 2.3 million hoops.
    d->CHpitch->setEditText(QStringLiteral("0.001"));
    EXPECT_FALSE(d->SpeedButton4Click()) << "more hoops than are drawn";
    // The messages were not cleared, so this is the beam's refusal plus the column's.
    EXPECT_EQ(messages.boxes().size(), 2u);
    d->CHpitch->setEditText(QStringLiteral("100"));
    // The same dialog builds once the pitch is corrected; two refusals have left nothing behind
    // that blocks it.
    EXPECT_TRUE(d->SpeedButton4Click());
    EXPECT_FALSE(copy().empty());
}

TEST_F(RigidFrameDialog, CancelBuildsAndSavesNothing)
{
    const auto d = open();
    d->SpeedButton2->click();
    EXPECT_FALSE(d->isVisible());
    // Opening already switched to this command and Cancel does not restore the earlier one; there
    // is merely nothing to place.
    EXPECT_EQ(box->FButonType, dtCopyZukei);
    EXPECT_TRUE(copy().empty());
    EXPECT_FALSE(QFile::exists(klist()));
}

TEST_F(RigidFrameDialog, TheSettingsComeBackFromKList)
{
    auto d = open();
    d->Gyocyo1->setEditText(QStringLiteral("20"));
    d->Gyocyo2->setEditText(QStringLiteral("12"));
    d->Gharakin->setEditText(QStringLiteral("3"));
    d->GLocol->setCurrentIndex(6);
    d->GMno->setCurrentIndex(4);
    d->Csyukin->setCurrentIndex(5);
    d->sphoop->setChecked(true);
    d->PageControl1->setCurrentIndex(2);
    d->CHpitch->setEditText(QStringLiteral("90"));
    // The column's build button saves the beam and general settings too, as the keys read below
    // show.
    d->SpeedButton4->click();
    const platform::IniFile ini(klist());
    const QString s = QStringLiteral("Kakouzu");
    EXPECT_EQ(ini.readString(s, QStringLiteral("yocyo1")), QStringLiteral("20"));
    EXPECT_EQ(ini.readString(s, QStringLiteral("yocyo2")), QStringLiteral("12"));
    EXPECT_EQ(ini.readString(s, QStringLiteral("G_harahon")), QStringLiteral("3"));
    // The web bar count is stored under two keys, and for 3 both hold the same value.
    EXPECT_EQ(ini.readString(s, QStringLiteral("G_harakin")), QStringLiteral("3"));
    // GMno is stored as its text: row 4 reads "5". Csyukin below is stored as its row, 5, which
    // shows as "29" when loaded.
    EXPECT_EQ(ini.readString(s, QStringLiteral("tamozi_no")), QStringLiteral("5"));
    EXPECT_EQ(ini.readString(s, QStringLiteral("C_syukin")), QStringLiteral("5"));
    EXPECT_EQ(ini.readString(s, QStringLiteral("Page_no")), QStringLiteral("2"));

    // The new dialog is constructed before the assignment destroys the old one, so these values
    // were written by the click and not by the old dialog's destruction.
    d = open();
    EXPECT_EQ(d->PageControl1->currentIndex(), 2);
    EXPECT_EQ(d->Gyocyo1->currentText(), QStringLiteral("20"));
    EXPECT_EQ(d->Gyocyo2->currentText(), QStringLiteral("12"));
    EXPECT_EQ(d->Gharakin->currentText(), QStringLiteral("3"));
    EXPECT_EQ(d->GLocol->currentIndex(), 6);
    EXPECT_EQ(d->GMno->currentText(), QStringLiteral("5"));
    EXPECT_EQ(d->Csyukin->currentText(), QStringLiteral("29"));
    EXPECT_TRUE(d->sphoop->isChecked());
    EXPECT_EQ(d->CHpitch->currentText(), QStringLiteral("90"));

    // A folder that may not be written keeps the file as it was.
    d = open(false);
    d->Gyocyo1->setEditText(QStringLiteral("30"));
    d->SpeedButton4->click();
    EXPECT_FALSE(copy().empty()) << "handed over all the same";
    // Read through a new IniFile after the click: the typed 30 was used for the drawing, while the
    // file keeps 20.
    EXPECT_EQ(platform::IniFile(klist()).readString(s, QStringLiteral("yocyo1")), QStringLiteral("20"));
}

TEST_F(RigidFrameDialog, TheMeasuredSpanAndDepthGoToTheTabShown)
{
    auto d = open();
    // On the beam tab the first value is the span and the second the depth. Whole numbers are
    // shown without decimals, others keep theirs.
    d->SpanDepthSet(6000, 750.5);
    EXPECT_EQ(d->GSpn->currentText(), QStringLiteral("6000"));
    EXPECT_EQ(d->GSei->currentText(), QStringLiteral("750.5"));
    d->PageControl1->setCurrentIndex(2);
    // On the column tab the two change places: the second value, 2400, becomes the length and the
    // first, 600, the depth.
    d->SpanDepthSet(600, 2400);
    EXPECT_EQ(d->Cspn->currentText(), QStringLiteral("2400"));
    EXPECT_EQ(d->Csei->currentText(), QStringLiteral("600"));
}

// A span typed as a calculation and not entered is the span built; one the
// box cannot evaluate is told with the box's message and nothing is built.
TEST_F(RigidFrameDialog, ASpanTypedAsACalculationIsTheSpanBuilt)
{
    auto d = open();
    d->GSpn->lineEdit()->selectAll();
    // Real key events are sent, because an expression put in with setEditText is refused as no
    // number, as "3000+2500" is in the table above. Enter is never pressed, so the click has to
    // get the result.
    QTest::keyClicks(d->GSpn->lineEdit(), QStringLiteral("6070*"));
    d->SpeedButton1->click();
    EXPECT_TRUE(d->isVisible()) << "nothing built";
    ASSERT_EQ(messages.boxes().size(), 1u);
    // One message in all: the box reports the broken expression and the dialog adds no refusal of
    // its own.
    EXPECT_EQ(messages.boxes().back().text, QStringLiteral("計算式が正しくありません"));
    EXPECT_TRUE(copy().empty());

    d->GSpn->lineEdit()->selectAll();
    QTest::keyClicks(d->GSpn->lineEdit(), QStringLiteral("2*4000"));
    d->SpeedButton1->click();
    EXPECT_FALSE(d->isVisible());
    // The result replaces the expression in the box, so text and drawing agree.
    EXPECT_EQ(d->GSpn->currentText(), "8000");
    std::vector<double> xs = stirrupsAt(1);
    ASSERT_FALSE(xs.empty());
    // Half of 8000 plus 35 is 4035, or 80.7 on paper. A span left at the default 6000 would give
    // 60.7.
    EXPECT_DOUBLE_EQ(*std::max_element(xs.begin(), xs.end()), 4035 / 50.0);
    // Still the single message from the first attempt.
    EXPECT_EQ(messages.boxes().size(), 1u);
}

} // namespace

} // namespace dialogs_rigid_frame_test
