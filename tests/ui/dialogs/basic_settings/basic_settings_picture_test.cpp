// The page "画像" of the basic settings, which the image panel's "設定" also
// shows alone: drawing order, display kind and the JPEG conversion.

#include "basic_settings_page_fixture.h"

#include "ui/dialogs/basic_settings/page_controls.h"
#include "ui/dialogs/basic_settings/picture_page.h"

#include <QCheckBox>

namespace basic_settings_picture_test {

namespace {

using ui::PicturePage;

struct PicturePageTest : basic_settings_test::PageFixture<PicturePage> {};

TEST_F(PicturePageTest, CanvasValuesShownAndGivenBack)
{
    // canvas values -> radio item shown -> kind OK stores
    struct Case {
        bool drawLast;
        uint8_t kind;
        int shown;
        bool jpeg;
    };
    const Case cases[] = {{false, 0, 0, false}, {true, 1, 1, true}, {true, 2, 2, false},
                          // A kind the group has no item for shows none and is kept.
                          {false, 5, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        box->FBitDrawtyp = c.drawLast;
        box->FBittukatyp = c.kind;
        box->Fjpgtobmp = c.jpeg;
        PicturePage& p = Open();
        EXPECT_EQ(p.CheckBox12->isChecked(), c.drawLast);
        EXPECT_EQ(p.RadioGroup7->ItemIndex(), c.shown);
        EXPECT_EQ(p.CheckBox13->isChecked(), c.jpeg);
        const Tsyoki_data sd = Confirm();
        EXPECT_EQ(sd.BitDrawtyp, c.drawLast);
        EXPECT_EQ(sd.Bittukatyp, c.kind);
        EXPECT_EQ(sd.jpgtobmp, c.jpeg);
    }
}

TEST_F(PicturePageTest, ChangesReachTheRecord)
{
    PicturePage& p = Open();
    p.CheckBox12->setChecked(true);
    p.RadioGroup7->SetItemIndex(2);
    p.CheckBox13->setChecked(true);
    Tsyoki_data sd = Confirm();
    EXPECT_TRUE(sd.BitDrawtyp);
    EXPECT_EQ(sd.Bittukatyp, 2);
    EXPECT_TRUE(sd.jpgtobmp);

    // A settings file's values come in with the same mapping.
    sd.Bittukatyp = 1;
    sd.BitDrawtyp = false;
    p.Load(sd);
    EXPECT_EQ(p.RadioGroup7->ItemIndex(), 1);
    EXPECT_FALSE(p.CheckBox12->isChecked());
}

} // namespace

} // namespace basic_settings_picture_test
