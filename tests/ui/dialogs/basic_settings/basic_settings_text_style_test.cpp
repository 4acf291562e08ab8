// The text style page of the basic settings: the table filled from the
// working copy and stored back (weights, texts that are no numbers, values
// beyond their fields), the sizes scaled all at once or not at all, the
// font and colour copies to another block, the font choosers and the copy
// menu of the font buttons, and what the page gives the apply.

#include "ui/dialogs/basic_settings/text_style_page.h"

#include "ui/mainwindow_fixtures.h"

#include "model/rdata.h"
#include "platform/cp932.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/basic_settings/colour_box.h"
#include "ui/dialogs/dialog_number_fields.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>
#include <vector>

namespace basic_settings_text_style_test {

namespace {

using ui::TextStylePage;

QString N(int n) { return QString::number(n); }

// Each test prepares box (and win.sd where needed), calls open() to build the working copy and the
// page, then edits the controls and compares the working copy. Values put into box after open()
// are not seen by the page until the next open().
struct TextStylePageTest : mainwindow_test::SettingsFixture {
    // Records message boxes instead of leaving them waiting for an answer. The list keeps growing
    // within a test, so later checks count the earlier boxes too.
    platform::MessageBoxRecorder messages;
    model::ProgramRecords records;
    std::unique_ptr<ui::BasicSettingsWork> work;
    std::unique_ptr<QWidget> window; // the dialog the page lies in
    // Not owned here: the page is created inside window and is gone once window is reset.
    TextStylePage* page = nullptr;
    std::vector<QPoint> fontPlaces;        // where the font chooser was opened
    // Left empty, it stands for a cancelled chooser.
    std::optional<QString> fontAnswer;     // what it answers
    ui::ColourChooser::ShowFunction previousColourHook;
    // Read when the hook runs, not when it is installed, so a test can change it between clicks.
    TColor colourAnswer = 0;

    void SetUp() override
    {
        SettingsFixture::SetUp();
        previousColourHook = ui::ColourChooser::SetShowHook([this](QWidget*, TColor& c) {
            c = colourAnswer;
            return true;
        });
        // Most fields get a value derived from the style number, so a swapped row, block or column
        // shows up as a wrong number. Style 3, for example, has width 23, height 33, spacing 0,
        // italic 1 and the colours 0x103, 0x203 and 0x303.
        for (int s = 0; s < TextStyleCount; ++s) {
            Rmoziretu2& m = box->FMyMoziRetu[static_cast<size_t>(s)];
            m.Haba = static_cast<uint16_t>(20 + s);
            m.takasa = static_cast<uint16_t>(30 + s);
            m.Pitch = static_cast<int16_t>(s - 3);
            m.Futosa = 400;
            m.itaric = static_cast<uint16_t>(s % 2);
            m.col = static_cast<TColor>(0x100 + s);
            m.Pcol = static_cast<TColor>(0x200 + s);
            m.PBcol = static_cast<TColor>(0x300 + s);
            m.fontNo = 2;
            m.fontname = QStringLiteral("画面%1").arg(s);
            m.Pfontname = QStringLiteral("印刷%1").arg(s);
        }
        // The individual fonts are numbered from 1 in the record but from 0 in the page's label
        // arrays: fontname[5] belongs to ScreenOwnFont[4].
        for (size_t i = 1; i <= 5; ++i) {
            box->kobetuFont.fontname[i] = QStringLiteral("任意画面%1").arg(i);
            box->kobetuFont.Pfontname[i] = QStringLiteral("任意印刷%1").arg(i);
        }
    }
    void TearDown() override
    {
        // The window goes first, taking the page with it, while the working copy the page refers
        // to and the colour hook still exist.
        window.reset();
        ui::ColourChooser::SetShowHook(previousColourHook);
        SettingsFixture::TearDown();
    }

    void open()
    {
        work = std::make_unique<ui::BasicSettingsWork>(win, *box, records);
        window = std::make_unique<QWidget>();
        page = new TextStylePage(*work, window.get());
        // Stands in for the font chooser: it notes the screen position asked for and returns the
        // prepared answer, so position and effect can be checked separately.
        page->ChooseFont = [this](QPoint place) {
            fontPlaces.push_back(place);
            return fontAnswer;
        };
        page->Fill();
    }

    // Puts one text of the given style into the drawing, which is what the count column of the
    // table counts.
    void addText(uint8_t style)
    {
        Rdata r{};
        r.ztyp = DrMozi;
        r.no = style;
        box->MyDraw1->Fdata.push_back(r);
    }

    TCtrlGrid& grid() { return *page->CtrlGrid1; }
    QString cell(int col, int row) { return grid().Cells(col, row); }
    // Takes the style number, not the row. Row r of block b is style b × 10 + r, so row 2 of block
    // 1 is style 12. Style 0 has no row in the table.
    const Rmoziretu2& style(int s) { return work->MoziRetu[static_cast<size_t>(s)]; }
    void showBlock(int b) { page->TabControl2->setCurrentIndex(b); }
    // For tests that need just success or failure; the details of the refusal are dropped.
    bool store()
    {
        ui::BasicSettingsRefusal refusal;
        return page->MoziHyo_Hozon(refusal);
    }
};

TEST_F(TextStylePageTest, FillShowsTheFirstBlockWithCountsColoursAndFonts)
{
    // Two texts of style 3 and one of style 12 give counts in two different blocks: row 3 of the
    // first shows 2, row 2 of the second shows 1.
    addText(3);
    addText(3);
    addText(12);
    // This flag is read from the main window's settings, unlike the styles, which come from box.
    // It is what ticks CheckBox2 below.
    win.sd.kage_on = true;
    open();

    EXPECT_EQ(work->MoziRetu, box->FMyMoziRetu);
    EXPECT_EQ(page->ShownBlock(), 0);
    EXPECT_EQ(cell(0, 1), "NO.1");
    EXPECT_EQ(cell(0, 10), "NO.10");
    EXPECT_EQ(cell(1, 3), "23");
    EXPECT_EQ(cell(2, 3), "33");
    EXPECT_EQ(cell(3, 1), "-2"); // spacing signed
    EXPECT_EQ(cell(4, 3), "4");
    EXPECT_EQ(cell(5, 3), "1");
    EXPECT_EQ(cell(6, 3), "2");
    EXPECT_EQ(cell(6, 4), "0");
    // Grid rows count from 1 because of the heading row, the arrays of boxes and labels from 0, so
    // index 2 here is the same style 3 as row 3 above.
    EXPECT_EQ(page->ScreenColour[2]->Colour(), 0x103u);
    EXPECT_EQ(page->PrintColour[2]->Colour(), 0x203u);
    EXPECT_EQ(page->BackColour[2]->Colour(), 0x303u);
    EXPECT_EQ(page->ScreenFont[2]->text(), "画面3");
    EXPECT_EQ(page->PrintFont[2]->text(), "印刷3");
    EXPECT_EQ(page->ScreenOwnFont[4]->text(), "任意画面5");
    EXPECT_EQ(page->PrintOwnFont[0]->text(), "任意印刷1");
    EXPECT_TRUE(page->CheckBox2->isChecked());
    // The in-cell boxes serve the weight and italic columns.
    EXPECT_EQ(grid().GetControl(4, 5), page->ComboBox24);
    EXPECT_EQ(grid().GetControl(5, 5), page->ComboBox25);
    EXPECT_EQ(page->ComboBox24->count(), 10);
    EXPECT_EQ(page->ComboBox25->count(), 2);

    // Block "NO.51～60": styles 51-60, counts of their own.
    showBlock(1);
    EXPECT_EQ(cell(0, 2), "NO.12");
    EXPECT_EQ(cell(6, 2), "1");
    showBlock(5);
    EXPECT_EQ(page->TabControl2->tabText(5), "NO.51～60");
    EXPECT_EQ(cell(0, 1), "NO.51");
    EXPECT_EQ(cell(0, 10), "NO.60");
    EXPECT_EQ(page->ScreenFont[9]->text(), "画面60");
}

TEST_F(TextStylePageTest, OkWithoutEditsGivesTheStylesBackUnchanged)
{
    open();
    // Leaving a block stores its rows and then fills the table with the new one. Two changes
    // therefore run fill and store over untouched rows, and a conversion that loses something
    // would show in the comparison below.
    showBlock(3); // a block shown and left stores nothing new either
    showBlock(2);
    ui::BasicSettingsRefusal refusal;
    ASSERT_TRUE(page->Check(refusal));
    Tsyoki_data sd;
    // Set to true on purpose: the false expected at the end can then come just from Apply writing
    // the unticked box.
    sd.kage_on = true;
    page->Apply(sd);
    EXPECT_EQ(sd.SMoziRetu, box->FMyMoziRetu);
    for (size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(sd.kbFont.fontname[i], box->kobetuFont.fontname[i]);
        EXPECT_EQ(sd.kbFont.Pfontname[i], box->kobetuFont.Pfontname[i]);
    }
    EXPECT_FALSE(sd.kage_on);
}

TEST_F(TextStylePageTest, WeightsShowAsOneToTenAndStoreAsHundreds)
{
    // The cell shows the weight in hundreds and the store multiplies it back, so a weight between
    // two hundreds is not kept even without an edit: 250 reads "2" and returns as 200. 950 does
    // not become "9" but drops to "1", as 0 does, and returns as 100.
    struct Case {
        uint16_t stored;
        const char* shown;
        uint16_t back;
    };
    const Case cases[] = {
        {100, "1", 100}, {250, "2", 200}, {900, "9", 900}, {950, "1", 100},
        {1000, "10", 1000}, {0, "1", 100}, {400, "4", 400},
    };
    // Case 0 goes into style 1, since style 0 is not in the table. All seven cases fit into the
    // first block and are checked by one fill and one store.
    for (size_t i = 0; i < std::size(cases); ++i)
        box->FMyMoziRetu[i + 1].Futosa = cases[i].stored;
    open();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].stored);
        EXPECT_EQ(cell(4, static_cast<int>(i + 1)), cases[i].shown);
    }
    ASSERT_TRUE(store());
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].stored);
        EXPECT_EQ(style(static_cast<int>(i + 1)).Futosa, cases[i].back);
    }
    // A chosen weight "2" is stored as 200; a text not in the list as 100.
    grid().SetCells(4, 9, "2");
    grid().SetCells(4, 10, "abc");
    ASSERT_TRUE(store());
    EXPECT_EQ(style(9).Futosa, 200);
    EXPECT_EQ(style(10).Futosa, 100);
}

TEST_F(TextStylePageTest, CellsThatAreNoNumbersTakeTheirDefaults)
{
    open();
    // In the second block row 1 is style 11, so a default written to the row number instead of the
    // style would be noticed as well.
    showBlock(1);
    // The default depends on the column: 20 for width and height, 5 for spacing, 0 for italic.
    // Style 11 starts with width 32 and style 13 with spacing 10, so the defaults cannot be
    // mistaken for values left as they were.
    grid().SetCells(1, 1, "abc");
    grid().SetCells(2, 2, "");
    grid().SetCells(3, 3, "abc");
    grid().SetCells(5, 4, "x");
    // A minus sign is part of a valid spacing and must not lead to the default.
    grid().SetCells(3, 5, "-40");
    ASSERT_TRUE(store());
    EXPECT_EQ(style(11).Haba, 20);
    EXPECT_EQ(style(12).takasa, 20);
    EXPECT_EQ(style(13).Pitch, 5);
    EXPECT_EQ(style(14).itaric, 0);
    EXPECT_EQ(style(15).Pitch, -40);
}

TEST_F(TextStylePageTest, AValueBeyondItsFieldIsRefusedAndStoresNothing)
{
    struct Case {
        int col;
        const char* text;
    };
    // Width, height and italic are unsigned 16-bit fields and take 0 to 65535; spacing is signed
    // and takes -32768 to 32767. A text that is a number but lies outside is refused, whereas one
    // that is no number gets the column's default.
    const Case cases[] = {{1, "70000"}, {2, "-1"}, {3, "32768"}, {3, "-32769"}, {5, "65536"}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Refills the table from the working copy, which removes the bad cell of the previous
        // case; otherwise that cell could be the one refused.
        page->Fill();
        const TRRmoziretu2 before = work->MoziRetu;
        // Row 2 is valid and lies before the bad row 7. Storing row by row would already have
        // written 99 when the refusal comes, so the comparison with before proves that the table
        // is checked as a whole first.
        grid().SetCells(1, 2, "99"); // an edit before the bad cell
        grid().SetCells(c.col, 7, c.text);
        ui::BasicSettingsRefusal refusal;
        EXPECT_FALSE(page->Check(refusal));
        EXPECT_EQ(refusal.field, page->CtrlGrid1);
        EXPECT_EQ(refusal.message, ui::NotAnIntegerMessage(c.text));
        // The refusal also moves the grid to the offending cell, so the user lands where the
        // correction is needed.
        EXPECT_EQ(grid().Col(), c.col);
        EXPECT_EQ(grid().Row(), 7);
        EXPECT_FALSE(page->MoziHyo_Hozon(refusal));
        EXPECT_EQ(work->MoziRetu, before);
    }
    // Limits themselves are taken.
    page->Fill();
    grid().SetCells(1, 7, "65535");
    grid().SetCells(3, 8, "-32768");
    ASSERT_TRUE(store());
    EXPECT_EQ(style(7).Haba, 65535);
    EXPECT_EQ(style(8).Pitch, -32768);
}

TEST_F(TextStylePageTest, ABlockChangeWithABadCellStaysOnItsBlock)
{
    open();
    grid().SetCells(1, 4, "70000");
    // A valid edit in a row above the bad one: it must wait as well, and is stored together with
    // the corrected cell further down.
    grid().SetCells(2, 1, "77");
    showBlock(2);
    EXPECT_EQ(page->ShownBlock(), 0);
    // The tab bar has already moved when the store is refused, so the page has to set it back;
    // otherwise the tab would name a block other than the one in the table.
    EXPECT_EQ(page->TabControl2->currentIndex(), 0);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, ui::NotAnIntegerMessage("70000"));
    EXPECT_EQ(cell(1, 4), "70000"); // kept for correction
    EXPECT_EQ(style(1).takasa, 31); // nothing stored

    grid().SetCells(1, 4, "70");
    showBlock(2);
    EXPECT_EQ(page->ShownBlock(), 2);
    // Once the cell is corrected the same tab change stores both edits under the old block's
    // styles 4 and 1, and then fills the table with styles 21 to 30.
    EXPECT_EQ(style(4).Haba, 70);
    EXPECT_EQ(style(1).takasa, 77);
    EXPECT_EQ(cell(0, 1), "NO.21");
}

TEST_F(TextStylePageTest, AnOpenCellEditorIsTakenBeforeTheBlockIsStored)
{
    open();
    window->show();
    grid().SetCurrent(1, 2);
    grid().editItem(grid().currentItem());
    // The text typed below lives in this editor and has not reached the cell yet. The store must
    // commit it first, or the 88 would be lost.
    auto* editor = qobject_cast<QLineEdit*>(grid().indexWidget(grid().currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText("88");
    showBlock(1); // the tab takes no focus: the editor is still open here
    EXPECT_EQ(style(2).Haba, 88);
    // An editor left open across the change would later write its text into the new block's row.
    EXPECT_EQ(grid().indexWidget(grid().currentIndex()), nullptr);
    EXPECT_EQ(cell(1, 2), "32"); // style 12, not the typed text

    // The weight box laid over its cell counts as well.
    grid().SetCurrent(4, 3);
    ASSERT_EQ(grid().CurrentControl(), page->ComboBox24);
    // The table now shows the second block, so row 3 is style 13, and index 6 is the entry "7",
    // stored as 700.
    page->ComboBox24->setCurrentIndex(6);
    ASSERT_TRUE(store());
    EXPECT_EQ(style(13).Futosa, 700);
}

TEST_F(TextStylePageTest, ScalingChangesEverySizeOrNone)
{
    // The sizes are picked to meet rounding and the minimum: 7 and 25 give fractions, and 3 ends
    // below 5 with every factor except 2.0.
    box->FMyMoziRetu[1].Haba = 7;
    box->FMyMoziRetu[1].takasa = 7;
    box->FMyMoziRetu[1].Pitch = 7;
    box->FMyMoziRetu[2].Haba = 25;
    box->FMyMoziRetu[2].takasa = 3;
    box->FMyMoziRetu[0].Haba = 7;
    struct Case {
        int choice;
        uint16_t haba1, takasa1;
        int16_t pitch1;
        uint16_t haba2, takasa2;
    };
    // Further values: 25 × 0.5 = 12.5 rounds to the even 12, 7 × 1.41 = 9.87 to 10. The height 3
    // comes to 4.23 at most in the first three cases and is raised to 5; doubled it is 6 and
    // stays.
    const Case cases[] = {
        {0, 5, 5, 5, 18, 5},  // ×0.7: 4.9 → 5, 17.5 → 18 (halves to even)
        {1, 5, 5, 4, 12, 5},  // ×0.5: 3.5 → 4 → the minimum 5; spacing has none
        {2, 10, 10, 10, 35, 5}, // ×1.41: 25 → 35
        {3, 14, 14, 14, 50, 6}, // ×2.0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // Opening anew takes a fresh working copy from box. Without it the factors would build on
        // each other, and the last case would not start from 7.
        open();
        grid().SetCells(1, 5, "999"); // typed since the last store: discarded
        page->RadioGroup8->button(c.choice)->setChecked(true);
        page->SpeedButton1Click();
        EXPECT_EQ(style(1).Haba, c.haba1);
        EXPECT_EQ(style(1).takasa, c.takasa1);
        EXPECT_EQ(style(1).Pitch, c.pitch1);
        EXPECT_EQ(style(2).Haba, c.haba2);
        EXPECT_EQ(style(2).takasa, c.takasa2);
        EXPECT_EQ(style(0).Haba, 7); // style 0 never scaled
        EXPECT_EQ(cell(1, 2), N(c.haba2)); // the table refilled
        // Style 5 starts at width 25, so the cell shows its scaled value, 50 with × 2.0, and
        // neither the typed 999 nor its double.
        EXPECT_EQ(cell(1, 5), N(style(5).Haba));
    }
    // Raising a size to the minimum is no error and gives no message.
    EXPECT_TRUE(messages.boxes().empty());

    // ×2.0 with one width past 65535, late in the table: nothing changes.
    box->FMyMoziRetu[45].Haba = 40000;
    open();
    const TRRmoziretu2 before = work->MoziRetu;
    page->RadioGroup8->button(3)->setChecked(true);
    page->SpeedButton1Click();
    EXPECT_EQ(work->MoziRetu, before);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, ui::NotAnIntegerMessage("80000"));
    // A spacing past its signed range too.
    box->FMyMoziRetu[45].Haba = 40;
    box->FMyMoziRetu[60].Pitch = 20000;
    open();
    page->RadioGroup8->button(3)->setChecked(true);
    page->SpeedButton1Click();
    EXPECT_EQ(work->MoziRetu, box->FMyMoziRetu);
    EXPECT_EQ(messages.boxes().size(), 2u);
}

TEST_F(TextStylePageTest, FontsAndColoursOfTheShownRowsCopyToAnotherBlock)
{
    open();
    showBlock(4); // rows of styles 41-50 are copied, whatever block is shown
    page->ScreenFont[0]->setText("ＭＳ ゴシック");
    page->PrintFont[9]->setText("−印刷"); // U+2212: made safe for code page 932
    page->ScreenColour[3]->SetColour(0xABCDEF);
    // The radio group names the target block. Row r of the shown block goes to row r of the
    // target, so style 41 is copied to 21 and style 50 to 30.
    page->RadioGroup9->button(1)->setChecked(true); // "NO21~30"
    EXPECT_EQ(page->RadioGroup9->button(1)->text(), "NO21~30");
    const TRRmoziretu2 before = work->MoziRetu;

    page->SpeedButton2Click();
    EXPECT_EQ(style(21).fontname, "ＭＳ ゴシック");
    EXPECT_EQ(style(30).Pfontname, "－印刷");
    EXPECT_EQ(style(25).fontname, "画面45");
    EXPECT_EQ(style(21).col, before[21].col); // fonts only
    // The copy reads the labels on the page, not the working copy. The target has the new name
    // while style 41 itself keeps the old one until the block is stored.
    EXPECT_EQ(style(41).fontname, "画面41");  // the shown block not stored
    EXPECT_EQ(style(31), before[31]);

    page->SpeedButton3Click();
    EXPECT_EQ(style(24).col, 0xABCDEFu);
    // 0x229 is 0x200 + 41 and 0x332 is 0x300 + 50: the preset colours of the source styles 41 and
    // 50, arriving in 21 and 30.
    EXPECT_EQ(style(21).Pcol, 0x229u);
    EXPECT_EQ(style(30).PBcol, 0x332u);
    EXPECT_EQ(style(21).Haba, before[21].Haba);
    // A refill would bring back the stored names and colours and wipe the edits just copied from.
    EXPECT_EQ(cell(0, 1), "NO.41"); // the table is not refilled
}

TEST_F(TextStylePageTest, FontNamesAreCutWithoutSplittingACharacter)
{
    open();
    // 1 + 40 × 2 bytes: the 80th byte is the first half of a character.
    const QString longName = "a" + QString(40, QChar(0x6F22));
    page->ScreenFont[0]->setText(longName);
    page->PrintFont[0]->setText(QString(45, 'b'));
    page->PrintOwnFont[2]->setText(longName);
    ASSERT_TRUE(store());
    // The name has 81 bytes in code page 932. A plain cut at 80 would leave half a character, so
    // the whole character goes and 79 bytes remain: the "a" and 39 characters.
    EXPECT_EQ(style(1).fontname, "a" + QString(39, QChar(0x6F22)));
    EXPECT_EQ(style(1).Pfontname, QString(45, 'b'));
    EXPECT_EQ(work->MkobetuFont.Pfontname[3], "a" + QString(39, QChar(0x6F22)));
    // The copy to a block cuts the same way.
    page->SpeedButton2Click();
    // No target was chosen here; the copy goes to the block selected at the start, whose first
    // style is 11.
    EXPECT_EQ(style(11).fontname, "a" + QString(39, QChar(0x6F22)));
}

TEST_F(TextStylePageTest, FontLabelsTakeTheChosenFaceAtTheirPlaces)
{
    open();
    window->show();
    QLabel* styleLabel = page->PrintFont[3];
    fontAnswer = QStringLiteral("IPAGothic");
    const QPoint at = styleLabel->mapToGlobal(QPoint(5, 5));
    QTest::mouseClick(styleLabel, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(fontPlaces.size(), 1u);
    // The chooser opens to the left of and above the click: 100 up for the labels of the styles,
    // 200 up for those of the individual fonts.
    EXPECT_EQ(fontPlaces[0], at - QPoint(100, 100));
    EXPECT_EQ(styleLabel->text(), "IPAGothic");
    EXPECT_TRUE(work->fonthandan);
    EXPECT_EQ(work->fontname1, "IPAGothic");

    // A face code page 932 cannot hold shows what it keeps of it.
    fontAnswer = QStringLiteral("Font\u00E9");
    page->Label15Click(page->ScreenFont[1], QPoint(300, 300));
    // The expected text is computed by the same round trip through the code page, so the test does
    // not depend on which substitute the conversion picks.
    EXPECT_EQ(page->ScreenFont[1]->text(), platform::FromCp932(platform::ToCp932(*fontAnswer)));

    QLabel* ownLabel = page->ScreenOwnFont[1];
    QTest::mouseClick(ownLabel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(fontPlaces.back(), ownLabel->mapToGlobal(QPoint(5, 5)) - QPoint(100, 200));
    // A label of an individual font shows the chosen face as it is, without the round trip seen on
    // the style label above.
    EXPECT_EQ(ownLabel->text(), *fontAnswer);

    // Cancelled: nothing changes.
    fontAnswer.reset();
    QTest::mouseClick(styleLabel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(styleLabel->text(), "IPAGothic");
    // The flag tells whether the last chooser call gave a face, so a cancel must clear it and not
    // leave the earlier true.
    EXPECT_FALSE(work->fonthandan);
    // The right button opens no chooser on a label.
    const size_t asked = fontPlaces.size();
    QTest::mouseClick(styleLabel, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(fontPlaces.size(), asked);
}

TEST_F(TextStylePageTest, FontButtonsFillAWholeColumn)
{
    open();
    window->show();
    struct Case {
        // A pointer to member, so the table can name the buttons independently of a particular
        // page object; page->*c.button picks the real one.
        QToolButton* TextStylePage::*button;
        int tag;
        int up;
    };
    const Case cases[] = {
        {&TextStylePage::SpeedButton14, 1, 100},
        {&TextStylePage::SpeedButton40, 2, 100},
        {&TextStylePage::SpeedButton28, 3, 200},
        {&TextStylePage::SpeedButton41, 4, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Each button gets a face of its own. The columns are checked after all four clicks, so a
        // button that also wrote into another's column would be found.
        fontAnswer = QStringLiteral("Face%1").arg(c.tag);
        QToolButton* b = page->*c.button;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(work->ptag, c.tag);
        EXPECT_EQ(fontPlaces.back(), b->mapToGlobal(QPoint(4, 4)) - QPoint(100, c.up));
    }
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(page->ScreenFont[r]->text(), "Face1");
        EXPECT_EQ(page->PrintFont[r]->text(), "Face2");
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(page->ScreenOwnFont[i]->text(), "Face3");
        EXPECT_EQ(page->PrintOwnFont[i]->text(), "Face4");
    }
    // Cancelled: the column stays.
    fontAnswer.reset();
    // Called directly with tag 1, the tag of SpeedButton14, to check the cancelled case without a
    // real click.
    page->FontButtonMouseUp(1, Qt::LeftButton, QPoint(200, 300));
    EXPECT_EQ(page->ScreenFont[0]->text(), "Face1");
}

TEST_F(TextStylePageTest, TheCopyMenuShowsAndActsByTheLastFontButton)
{
    open();
    window->show();
    // Until a font button was released the items stay as they were.
    page->PopupM1Popup();
    EXPECT_TRUE(page->N1->isVisible());
    EXPECT_TRUE(page->N13->isVisible());
    // The item is visible but has no effect: the handlers look at ptag themselves and do not rely
    // on the menu hiding them.
    page->N1->trigger(); // ptag 0: acts on nothing
    EXPECT_EQ(page->ScreenFont[0]->text(), "画面1");

    // own stands for the two groups N3 and N15, which copy an individual font and so make sense
    // just for the style columns, tags 1 and 2. One item of each group is looked at.
    struct Visible {
        int tag;
        bool n1, n2, own, n10, n13;
    };
    const Visible table[] = {
        {1, true, false, true, false, false},
        {2, false, true, true, false, false},
        {3, false, false, false, false, true},
        {4, false, false, false, true, false},
    };
    for (const Visible& v : table) {
        SCOPED_TRACE(v.tag);
        work->ptag = static_cast<uint8_t>(v.tag);
        // The handler that sets the visibility is called without opening the menu, so each tag can
        // be checked without a click.
        page->PopupM1Popup();
        EXPECT_EQ(page->N1->isVisible(), v.n1);
        EXPECT_EQ(page->N2->isVisible(), v.n2);
        EXPECT_EQ(page->N3[4]->isVisible(), v.own);
        EXPECT_EQ(page->N15[0]->isVisible(), v.own);
        EXPECT_EQ(page->N10->isVisible(), v.n10);
        EXPECT_EQ(page->N13->isVisible(), v.n13);
    }
    EXPECT_EQ(page->N3[0]->text(), "画面任意フォント①をコピー");
    EXPECT_EQ(page->N15[1]->text(), "②をコピー");

    // The right button on "印刷用ﾌｫﾝﾄ" records ptag 2 and opens the menu.
    QTest::mouseClick(page->SpeedButton40, Qt::RightButton, {}, QPoint(4, 4));
    EXPECT_EQ(work->ptag, 2);
    EXPECT_TRUE(page->PopupM1->isVisible());
    // The right button shares the release handler with the left one but must open the menu in
    // place of the font chooser.
    EXPECT_TRUE(fontPlaces.empty());
    page->PopupM1->close();

    page->N2->trigger(); // print labels take the screen labels
    EXPECT_EQ(page->PrintFont[6]->text(), "画面7");
    page->N15[2]->trigger(); // print labels take print individual font 3
    EXPECT_EQ(page->PrintFont[0]->text(), "任意印刷3");
    EXPECT_EQ(page->ScreenFont[0]->text(), "画面1");
    page->N1->trigger(); // not an item of ptag 2
    EXPECT_EQ(page->ScreenFont[0]->text(), "画面1");

    // The print labels still hold "任意印刷3" from above. N3[4] first sets the screen labels to
    // "任意画面5", so the following N1 has a visible change to make.
    work->ptag = 1;
    page->N3[4]->trigger();
    EXPECT_EQ(page->ScreenFont[9]->text(), "任意画面5");
    page->N1->trigger();
    EXPECT_EQ(page->ScreenFont[9]->text(), "任意印刷3");

    work->ptag = 4;
    page->N10->trigger();
    EXPECT_EQ(page->PrintOwnFont[3]->text(), "任意画面4");
    work->ptag = 3;
    // After the N10 copy both columns hold the same names. The "X" makes them differ, so the copy
    // back by N13 can be seen.
    page->PrintOwnFont[0]->setText("X");
    page->N13->trigger();
    EXPECT_EQ(page->ScreenOwnFont[0]->text(), "X");
    page->N10->trigger(); // ptag 3: not its item
    EXPECT_EQ(page->PrintOwnFont[1]->text(), "任意画面2");
}

TEST_F(TextStylePageTest, ColumnButtonsColourTheTenShownBoxes)
{
    open();
    struct Case {
        QToolButton* button;
        // A reference to the page's own array, so the loop sees the boxes as they are after the
        // click.
        const std::array<ui::ColourBox*, 10>& boxes;
        TColor colour;
    };
    const Case cases[] = {
        {page->SpeedButton15, page->ScreenColour, 0x0000FF},
        {page->SpeedButton31, page->PrintColour, 0x00FF00},
        {page->SpeedButton35, page->BackColour, 0xFF0000},
    };
    for (const Case& c : cases) {
        // Must be set before the click, because the hook hands out whatever value is there at that
        // moment.
        colourAnswer = c.colour;
        c.button->click();
        for (ui::ColourBox* b : c.boxes)
            EXPECT_EQ(b->Colour(), c.colour);
    }
    ASSERT_TRUE(store());
    EXPECT_EQ(style(1).col, 0x0000FFu);
    EXPECT_EQ(style(10).Pcol, 0x00FF00u);
    EXPECT_EQ(style(5).PBcol, 0xFF0000u);
    // Style 11 keeps 0x100 + 11 = 0x10B: the column button reaches the ten boxes shown, not the
    // other blocks.
    EXPECT_EQ(style(11).col, 0x10Bu);
}

TEST_F(TextStylePageTest, TheCountColumnCannotBeEdited)
{
    open();
    grid().SetCurrent(6, 3);
    EXPECT_FALSE(grid().Editing());
    // The other two columns show that editing is blocked for the count alone and not for the whole
    // row: column 2 is edited as text, column 4 through its box.
    grid().SetCurrent(2, 3);
    EXPECT_TRUE(grid().Editing());
    grid().SetCurrent(4, 3);
    EXPECT_TRUE(grid().Editing());
    // The count is never stored: the counts come from the drawing.
    grid().SetCells(6, 3, "999");
    ASSERT_TRUE(store());
    EXPECT_EQ(style(3), box->FMyMoziRetu[3]);
}

TEST_F(TextStylePageTest, ALoadedWorkingCopyIsShownForTheShownBlock)
{
    open();
    showBlock(3);
    grid().SetCells(1, 1, "555"); // typed, not stored: the load replaces it
    // Written straight into the working copy, behind the page's back, as a load of settings would.
    // Styles 31 and 32 are rows 1 and 2 of the shown block.
    work->MoziRetu[31].Haba = 123;
    work->MoziRetu[32].fontname = "読込";
    work->MkobetuFont.fontname[1] = "読込任意";
    Tsyoki_data record;
    record.kage_on = true;
    // Load must refill without storing the table first, or the typed 555 would overwrite the
    // loaded 123. The styles and fonts shown come from the working copy; the record given here
    // supplies the tick of CheckBox2.
    page->Load(record);
    EXPECT_EQ(page->ShownBlock(), 3);
    EXPECT_EQ(cell(1, 1), "123");
    EXPECT_EQ(page->ScreenFont[1]->text(), "読込");
    EXPECT_EQ(page->ScreenOwnFont[0]->text(), "読込任意");
    EXPECT_TRUE(page->CheckBox2->isChecked());
}

} // namespace

} // namespace basic_settings_text_style_test
