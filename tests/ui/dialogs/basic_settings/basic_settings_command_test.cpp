// The page "コマンド" of the basic settings: the paper and text style of a new
// drawing, the "/" start angle and the layer defaults, shown from the
// program's state and given back by OK.

#include "basic_settings_page_fixture.h"

#include "ui/dialogs/basic_settings/command_page.h"

#include <QComboBox>

namespace basic_settings_command_test {

namespace {

using ui::CommandPage;

struct CommandPageTest : basic_settings_test::PageFixture<CommandPage> {};

TEST_F(CommandPageTest, OkWithoutEditsKeepsEveryValue)
{
    KomandSet2.Kakudo_goto_index = 4;
    KomandSet3.File_Layer = 2;
    KomandSet3.Copy_Layer = 2;
    MemoSettei.jwzu_Layer = 1;
    MemoSettei.Ryzu_Layer = 2;
    win.Syo_Papano = 12;
    box->FMozi_No = 37;
    CommandPage& p = Open();
    EXPECT_EQ(p.ComboBox13->currentText(), "60");
    EXPECT_EQ(p.ComboBox11->currentText(), "10m");
    EXPECT_EQ(p.ComboBox14->currentText(), "37");
    EXPECT_EQ(p.ComboBox17->currentText(), "元ﾚｲﾔ");
    EXPECT_EQ(p.ComboBox18->currentText(), "書込ｸﾞﾙｰﾌﾟ");
    EXPECT_EQ(p.ComboBox19->currentText(), "書込ﾚｲﾔ");
    EXPECT_EQ(p.ComboBox20->currentText(), "元ﾚｲﾔ");
    const Tsyoki_data sd = Confirm();
    EXPECT_EQ(sd.Sen_kitemindex, 4);
    EXPECT_EQ(sd.syo_yosiNo, 12);
    EXPECT_EQ(sd.syo_MoziNo, 37);
    EXPECT_EQ(sd.FLayer_Hozi, 2);
    EXPECT_EQ(sd.CLayer_Hozi, 2);
    EXPECT_EQ(sd.jwLayer_Hozi, 1);
    EXPECT_EQ(sd.RyLayer_Hozi, 2);
}

TEST_F(CommandPageTest, PaperNumbersAndTheirItems)
{
    // stored paper number -> item shown -> number OK stores
    struct Case {
        int stored;
        const char* shown; // "" none
        int kept;
    };
    const Case cases[] = {
        {0, "A0", 0}, {4, "A4", 4}, {8, "2A", 8}, {10, "4A", 10}, {14, "100m", 14},
        // Papers the box does not offer show nothing and stay as they are.
        {6, "", 6},   {15, "", 15}, {-1, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Open();
        win.sd.syo_yosiNo = c.stored;
        page->Load(win.sd);
        EXPECT_EQ(page->ComboBox11->currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(Confirm().syo_yosiNo, c.kept);
    }
    // Choosing an item stores its paper number.
    const std::pair<const char*, int> chosen[] = {{"A3", 3}, {"2A", 8}, {"5A", 11}, {"100m", 14}};
    for (const auto& [item, number] : chosen) {
        SCOPED_TRACE(item);
        page->ComboBox11->setCurrentText(QString::fromUtf8(item));
        EXPECT_EQ(Confirm().syo_yosiNo, number);
    }
}

TEST_F(CommandPageTest, ChoicesStoreTheirNumbers)
{
    CommandPage& p = Open();
    p.ComboBox13->setCurrentText("0");
    p.ComboBox14->setCurrentText("60");
    p.ComboBox17->setCurrentIndex(0);
    p.ComboBox18->setCurrentIndex(0);
    p.ComboBox19->setCurrentIndex(1);
    p.ComboBox20->setCurrentIndex(0);
    const Tsyoki_data sd = Confirm();
    EXPECT_EQ(sd.Sen_kitemindex, 7);
    EXPECT_EQ(sd.syo_MoziNo, 60);
    EXPECT_EQ(sd.FLayer_Hozi, 1);
    EXPECT_EQ(sd.CLayer_Hozi, 0);
    EXPECT_EQ(sd.jwLayer_Hozi, 2);
    EXPECT_EQ(sd.RyLayer_Hozi, 1);

    // A text number without an item (style 0) shows none and is kept.
    win.sd.syo_MoziNo = 0;
    p.Load(win.sd);
    EXPECT_EQ(p.ComboBox14->currentIndex(), -1);
    EXPECT_EQ(Confirm().syo_MoziNo, 0);
}

} // namespace

} // namespace basic_settings_command_test
