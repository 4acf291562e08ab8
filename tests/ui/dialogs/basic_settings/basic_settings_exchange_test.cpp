// The page "Ryj･jw・dxf" of the basic settings: the JWC pen mapping of pens
// 7-10, the JWC text pens and their check, and the reading and DXF options.

#include "basic_settings_page_fixture.h"

#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/basic_settings/exchange_page.h"
#include "ui/dialogs/dialog_number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

namespace basic_settings_exchange_test {

namespace {

using model::sunpo_offset::Pen7_Ban;
using ui::ExchangePage;

// Open() reloads win.sd from the program state and builds a new page, so a case sets its globals
// before that call. Confirm() applies to a copy of win.sd and returns that copy.
struct ExchangePageTest : basic_settings_test::PageFixture<ExchangePage> {};

// Only the numbers with an item of their own survive a round trip. A stored 0 or 9 shows the
// delete item and comes back as 7, the value that item stands for.
TEST_F(ExchangePageTest, PenMappingShowsDeleteOutsideItsItems)
{
    // stored value -> item shown -> value OK stores
    struct Case {
        uint8_t stored;
        const char* shown;
        int32_t applied;
    };
    const Case cases[] = {{1, "1", 1}, {6, "6", 6}, {7, "削除", 7}, {0, "削除", 7}, {9, "削除", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The four slots follow each other from Pen7_Ban, one for each of pens 7 to 10.
        for (int pen = 0; pen < 4; ++pen)
            model::ProgramWideRecords().SunpoSet[Pen7_Ban + pen] = c.stored;
        ExchangePage& p = Open();
        for (QComboBox* box : p.PenMapping)
            EXPECT_EQ(box->currentText(), QString::fromUtf8(c.shown));
        const Tsyoki_data sd = Confirm();
        EXPECT_EQ(sd.Pen7_HozonBan, c.applied);
        EXPECT_EQ(sd.Pen8_HozonBan, c.applied);
        EXPECT_EQ(sd.Pen9_HozonBan, c.applied);
        EXPECT_EQ(sd.Pen10_HozonBan, c.applied);
    }
}

TEST_F(ExchangePageTest, OkWithoutEditsKeepsEveryOption)
{
    // Gives 2, 3, 4, 5, 6, 1, 2, 3, 4 for texts 1 to 9, so neighbouring rows differ and a shift by
    // one row would be noticed.
    for (size_t i = 1; i <= 10; ++i)
        KomandoSettei.Mozi_PenNo[i] = static_cast<uint8_t>(i % 6 + 1);
    KomandoSettei.Mozi_PenNo[10] = 9; // beyond the list's items: typed, kept
    KomandoSettei.hozyosen_del = true;
    model::ProgramWideRecords().ReadOptions.textWeights = true;
    model::ProgramWideRecords().ReadOptions.background = true;
    DxfSettei.out2 = true;
    DxfSettei.out3 = 1;
    JwwOpenSettei.colours = true;
    // Slot 2 after Pen7_Ban belongs to pen 9, hence Pen9_HozonBan below.
    model::ProgramWideRecords().SunpoSet[Pen7_Ban + 2] = 3;
    ExchangePage& p = Open();
    EXPECT_EQ(p.CtrlGrid2->Cells(1, 10), "9");
    EXPECT_EQ(p.CtrlGrid2->Cells(0, 10), "文字10～");
    // Taken after Open(), because that call is what loads the values set above into win.sd.
    const Tsyoki_data before = win.sd;
    const Tsyoki_data sd = Confirm();
    for (size_t i = 1; i <= 10; ++i)
        EXPECT_EQ(sd.jww_Mozi_PenNo[i], before.jww_Mozi_PenNo[i]) << i;
    EXPECT_EQ(sd.Pen9_HozonBan, 3);
    EXPECT_EQ(sd.hozyosen_del, true);
    EXPECT_EQ(sd.MoziFutosa_Han, true);
    EXPECT_EQ(sd.Gamencol_Han, true);
    EXPECT_EQ(sd.FontMei_Han, false);
    EXPECT_EQ(sd.En_Henkan, true);
    EXPECT_EQ(sd.Hozyo_Out, false);
    EXPECT_EQ(sd.Gamen_Nomi, 1);
    EXPECT_EQ(sd.jSencol_Han, true);
    EXPECT_EQ(sd.jFontMei_Han, false);
}

// Ticks one row at a time and reads the result through a pointer to member, so each row is tied to
// exactly one field.
TEST_F(ExchangePageTest, EveryTickGoesToItsOwnField)
{
    // (list, row) -> field of the record
    struct Case {
        int list; // 2 CheckListBox2, 3 CheckListBox3
        int row;
        bool Tsyoki_data::*field;
    };
    const Case cases[] = {
        {2, 0, &Tsyoki_data::FontMei_Han},  {2, 1, &Tsyoki_data::Mozicol_Han},
        {2, 2, &Tsyoki_data::MoziFutosa_Han}, {2, 3, &Tsyoki_data::Sencol_Han},
        {2, 4, &Tsyoki_data::SenHaba_Han},  {2, 5, &Tsyoki_data::Gamencol_Han},
        {3, 0, &Tsyoki_data::jFontMei_Han}, {3, 1, &Tsyoki_data::jSencol_Han},
        {3, 2, &Tsyoki_data::jGamencol_Han},
    };
    for (const Case& c : cases) {
        // List and row as one number: list 3, row 1 traces as 31.
        SCOPED_TRACE(c.list * 10 + c.row);
        ExchangePage& p = Open();
        QListWidget* list = c.list == 2 ? p.CheckListBox2 : p.CheckListBox3;
        list->item(c.row)->setCheckState(Qt::Checked);
        const Tsyoki_data sd = Confirm();
        EXPECT_TRUE(sd.*c.field);
        // Counting over all nine fields catches a tick that reaches its own field and another one
        // as well.
        int ticked = 0;
        for (const Case& o : cases)
            ticked += sd.*o.field ? 1 : 0;
        EXPECT_EQ(ticked, 1);
    }
}

TEST_F(ExchangePageTest, TextPenCellThatIsNoNumberIsRefused)
{
    // Empty text is refused rather than read as 0, and "1.5" because the cell takes whole numbers
    // only.
    for (const char* bad : {"x", "", "1.5"}) {
        SCOPED_TRACE(bad);
        ExchangePage& p = Open();
        // Typed into the cell's list, not yet left.
        p.CtrlGrid2->SetCurrent(1, 4);
        ASSERT_EQ(p.CtrlGrid2->CurrentControl(), p.CtrlGrid2Edit);
        p.CtrlGrid2Edit->setCurrentText(QString::fromUtf8(bad));
        // Moves to row 1 before the check, so the row 4 expected below can only come from Check()
        // going back to the bad cell.
        p.CtrlGrid2->SetCurrent(1, 1);
        ui::BasicSettingsRefusal refusal;
        EXPECT_FALSE(p.Check(refusal));
        EXPECT_EQ(refusal.field, p.CtrlGrid2);
        EXPECT_EQ(refusal.message, ui::NotAnIntegerMessage(QString::fromUtf8(bad)));
        EXPECT_EQ(p.CtrlGrid2->Row(), 4); // the cell to correct
    }
    // A number typed beyond the list's items is taken.
    ExchangePage& p = Open();
    p.CtrlGrid2->SetCurrent(1, 2);
    // The cell is not left before Confirm(), so text still in the cell's editor has to be taken
    // too.
    p.CtrlGrid2Edit->setCurrentText("8");
    EXPECT_EQ(Confirm().jww_Mozi_PenNo[2], 8);
}

} // namespace

} // namespace basic_settings_exchange_test
