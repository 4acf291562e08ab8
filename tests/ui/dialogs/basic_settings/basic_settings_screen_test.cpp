// The page "画面" of the basic settings: cross-lines, screen colours, the drag
// distances with their fallback and "既定値に戻す", and the wheel and key
// settings.

#include "basic_settings_page_fixture.h"

#include "ui/controls/value_edit.h"
#include "ui/dialogs/basic_settings/colour_box.h"
#include "ui/dialogs/basic_settings/screen_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

namespace basic_settings_screen_test {

namespace {

using ui::ColourChooser;
using ui::ScreenPage;

// Clicking a colour box would open a chooser and wait for the user, so the fixture installs a hook
// that answers 0x123456 at once and counts its calls in shown.
struct ScreenPageTest : basic_settings_test::PageFixture<ScreenPage> {
    ColourChooser::ShowFunction previous;
    int shown = 0;
    void SetUp() override
    {
        PageFixture::SetUp();
        previous = ColourChooser::SetShowHook([this](QWidget*, TColor& c) {
            ++shown;
            c = 0x123456;
            return true;
        });
    }
    void TearDown() override
    {
        // The hook captures this, so the earlier one must be back in place before the fixture
        // object goes away.
        ColourChooser::SetShowHook(previous);
        PageFixture::TearDown();
    }
};

TEST_F(ScreenPageTest, OkWithoutEditsKeepsEveryValue)
{
    box->FRing_han = 2;
    box->FRingcol = 0x0000FF;
    box->Color = 0x202020;
    box->FSentakucol = 1;
    box->FSentakucol2 = 2;
    box->FSentakucol3 = 3;
    box->FSentakucol4 = 4;
    box->FGridcolor1 = 5;
    box->FGridcolor2 = 6;
    box->FDridoL1 = 35;
    box->FDridoL2 = 120;
    box->FDGamen_LR = true;
    box->FWheel_typ = 1;
    box->FWheel_kasoku = 6;
    box->Fkey_kasoku = 3;
    box->Fscl_han = true;
    box->Ftensen_mabiki = true;
    ScreenPage& p = Open();
    EXPECT_EQ(p.SaEdit11->text(), "35");
    // The list counts from 1 while the setting counts from 0: a stored 6 reads "7", and in the
    // same way a key_kasoku of 4 reads "5" in ComboBox23.
    EXPECT_EQ(p.ComboBox22->currentText(), "7");
    const Tsyoki_data sd = Confirm();
    EXPECT_EQ(sd.RingHan, 2);
    EXPECT_EQ(sd.Ringcol, 0x0000FFu);
    EXPECT_EQ(sd.gcolor, 0x202020u);
    EXPECT_EQ(sd.Sentakucol, 1u);
    EXPECT_EQ(sd.Sentakucol2, 2u);
    EXPECT_EQ(sd.Sentakucol3, 3u);
    EXPECT_EQ(sd.Sentakucol4, 4u); // no box: passes through
    EXPECT_EQ(sd.Gridcolor1, 5u);
    EXPECT_EQ(sd.Gridcolor2, 6u);
    EXPECT_EQ(sd.DridoL1, 35);
    EXPECT_EQ(sd.DridoL2, 120);
    EXPECT_TRUE(sd.DGamen_LR);
    EXPECT_FALSE(sd.Upsensentaku);
    EXPECT_EQ(sd.wheel_typ, 1);
    EXPECT_EQ(sd.wheel_kasoku, 6);
    EXPECT_EQ(sd.key_kasoku, 3);
    EXPECT_TRUE(sd.scl_han);
    EXPECT_FALSE(sd.Dothyouzi);
    EXPECT_TRUE(sd.tensen_mabiki);
}

TEST_F(ScreenPageTest, DragDistancesFallBackTo60)
{
    // texts typed -> distances stored
    struct Case {
        const char* first;
        const char* second;
        int32_t l1, l2;
    };
    // "0" is a valid number and stays 0. Just an empty text or one that is no number turns into
    // 60, and each box falls back on its own, as the mixed third case shows.
    const Case cases[] = {{"45", "200", 45, 200}, {"", "abc", 60, 60}, {"0", "", 0, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        ScreenPage& p = Open();
        p.SaEdit11->setText(QString::fromUtf8(c.first));
        p.SaEdit12->setText(QString::fromUtf8(c.second));
        const Tsyoki_data sd = Confirm();
        EXPECT_EQ(sd.DridoL1, c.l1);
        EXPECT_EQ(sd.DridoL2, c.l2);
    }
}

TEST_F(ScreenPageTest, DefaultButtonPuts60IntoBothBoxes)
{
    ScreenPage& p = Open();
    // Both start values differ from 60 and from each other, so a button that filled one box, or
    // copied one to the other, would fail.
    p.SaEdit11->setText("15");
    p.SaEdit12->setText("7");
    QTest::mouseClick(p.SpeedButton12, Qt::LeftButton);
    EXPECT_EQ(p.SaEdit11->text(), "60");
    EXPECT_EQ(p.SaEdit12->text(), "60");
    const Tsyoki_data sd = Confirm();
    EXPECT_EQ(sd.DridoL1, 60);
    EXPECT_EQ(sd.DridoL2, 60);
}

TEST_F(ScreenPageTest, ColourBoxesPickWithTheLeftButtonOnly)
{
    ScreenPage& p = Open();
    const TColor before = p.Shape21->Colour();
    QTest::mouseClick(p.Shape21, Qt::RightButton);
    // The count matters as well as the colour: a chooser opened and then ignored would leave the
    // colour unchanged too.
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(p.Shape21->Colour(), before);
    QTest::mouseClick(p.Shape21, Qt::LeftButton);
    EXPECT_EQ(shown, 1);
    QTest::mouseClick(p.Shape30, Qt::LeftButton);
    const Tsyoki_data sd = Confirm();
    EXPECT_EQ(sd.gcolor, 0x123456u);
    EXPECT_EQ(sd.Gridcolor2, 0x123456u);
    // Gridcolor1 is compared with the box's own value to show that picking for Shape30 leaves the
    // other grid colour alone.
    EXPECT_EQ(sd.Gridcolor1, box->FGridcolor1);
}

TEST_F(ScreenPageTest, SettingsRecordValuesAreShown)
{
    ScreenPage& p = Open();
    // The record is zeroed first, so each field not set below is loaded as 0 or false.
    Tsyoki_data r{};
    r.RingHan = 1;
    r.Ringcol = 77;
    r.Sentakucol4 = 88;
    r.DridoL1 = 12;
    r.DridoL2 = 34;
    r.wheel_typ = 9; // no such item: kept
    r.key_kasoku = 4;
    r.Upsensentaku = true;
    p.Load(r);
    EXPECT_EQ(p.RadioGroup4->ItemIndex(), 1);
    EXPECT_EQ(p.Shape28->Colour(), 77u);
    EXPECT_EQ(p.SaEdit12->text(), "34");
    // The list shows no selection for 9, yet OK must return 9 and not -1 or the first item.
    EXPECT_EQ(p.ComboBox21->currentIndex(), -1);
    EXPECT_EQ(p.ComboBox23->currentText(), "5");
    EXPECT_TRUE(p.CheckBox10->isChecked());
    const Tsyoki_data sd = Confirm();
    // With no box on the page to hold it, 88 can come back just if Load kept the record's value.
    EXPECT_EQ(sd.Sentakucol4, 88u);
    EXPECT_EQ(sd.wheel_typ, 9);
    EXPECT_EQ(sd.DridoL1, 12);
}

} // namespace

} // namespace basic_settings_screen_test
