// The line-type pitch dialog "線種ﾋﾟｯﾁ設定": what both pages show, which
// cells take input, the default values, what OK stores (and refuses), and
// the registration of both tables as start-up values.

#include "ui/dialogs/line_pitch_dialog.h"

#include "ui/mainwindow_fixtures.h"

#include "platform/message_box.h"
#include "ui/controls/ctrl_grid.h"

#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace dialogs_line_pitch_test {

namespace {

using ui::Tsendot;

// Each test gets its own temporary program folder and a canvas whose pitches are known numbers.
// Members are destroyed in reverse order, so the box goes before the registry and services it was
// built with, and the folder override goes before the directory it points to.
struct PitchDialogTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    platform::MessageBoxRecorder boxes;
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;

    // The override is in place before the box is built and before a test asks for the ini path, so
    // the files read and written here stay in the temporary directory.
    void SetUp() override
    {
        mainwindow_test::EnsureApp();
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
        box = std::make_unique<TcadBox>(registry, services);
        // Each value tells its line type and slot: the tens digit on screen, or the fraction in
        // print, marks the slot and the rest is the type. Type 5 gets 15, 25, 35, 45 and 5.25,
        // 5.5, 5.75, 0.8. Slot 0 is the long dash, 1 and 2 the short dashes, 3 the gap.
        for (int t = 2; t <= 9; ++t) {
            box->Senpitch[static_cast<size_t>(t)] = {10 + t, 20 + t, 30 + t, 40 + t};
            box->prSenpitch[static_cast<size_t>(t)] = {t + 0.25, t + 0.5, t + 0.75, 0.8};
        }
    }

    static QString iniPath() { return platform::ProgramFileWithExtension(".ini"); }
};

TEST_F(PitchDialogTest, OpensOnThePrintPageWithTheCanvasPitches)
{
    Tsendot d(nullptr, *box, true);
    EXPECT_EQ(d.windowTitle(), "線種ﾋﾟｯﾁ設定");
    EXPECT_EQ(d.PageControl1->currentIndex(), 1);
    EXPECT_EQ(d.PageControl1->tabText(1), "印刷");
    const TCtrlGrid& s = *d.CtrlGrid1;
    const TCtrlGrid& p = *d.CtrlGrid2;
    EXPECT_EQ(s.ColTitles(), QStringList({"線種番号", "長線ﾋﾟｯﾁ", "短線ﾋﾟｯﾁ", "空きﾋﾟｯﾁ"}));
    EXPECT_EQ(s.Cells(0, 9), "NO 9");
    EXPECT_EQ(s.Cells(1, 5), "15");
    EXPECT_EQ(s.Cells(2, 5), "25");
    // The third column shows slot 3, not slot 2: 40 + 5 = 45. The second short dash, 35, has no
    // column of its own.
    EXPECT_EQ(s.Cells(3, 5), "45");
    EXPECT_EQ(p.Cells(1, 2), "2.25"); // "." whatever the locale
    EXPECT_EQ(p.Cells(2, 7), "7.5");
    EXPECT_EQ(p.Cells(3, 9), "0.8");
    // Type 1 is solid and has no pitches at all; types 2, 3, 4 and 9 lack only the short dash.
    for (const TCtrlGrid* g : {&s, &p}) {
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(g->Cells(c, 1), "---");
        for (int r : {2, 3, 4, 9})
            EXPECT_EQ(g->Cells(2, r), "---") << r;
        EXPECT_FALSE(g->Editing());
    }

    // The samples: line type 1 solid across the row, type 2 broken.
    const QImage samples = d.DrawGrid1->Picture();
    const int w = samples.width();
    auto dark = [&](int x, int y) { return qGray(samples.pixel(x, y)) < 128; };
    int solid = 0, broken = 0;
    for (int x = 0; x < w; ++x) {
        // Sample rows are taken as 18 pixels high, so y = 27 runs through the middle of row 1 and
        // y = 45 through row 2.
        solid += dark(x, 18 + 9);
        broken += dark(x, 36 + 9);
    }
    EXPECT_EQ(solid, w);
    EXPECT_GT(broken, 0);
    EXPECT_LT(broken, w);
}

TEST_F(PitchDialogTest, OnlyCellsThatApplyTakeInput)
{
    Tsendot d(nullptr, *box, true);
    const struct {
        int col, row;
        bool editing;
    } cells[] = {{1, 1, false}, {3, 1, false}, {2, 2, false}, {2, 9, false}, {2, 4, false},
                 {1, 2, true},  {3, 9, true},  {2, 5, true},  {2, 8, true},  {3, 4, true}};
    for (TCtrlGrid* g : {d.CtrlGrid1, d.CtrlGrid2})
        for (const auto& c : cells) {
            // Moving the current cell is enough to open or refuse the editor, so the state can be
            // checked without a key press.
            g->SetCurrent(c.col, c.row);
            EXPECT_EQ(g->Editing(), c.editing) << c.col << "," << c.row;
        }
}

TEST_F(PitchDialogTest, DefaultValuesRefillOnlyTheActivePagesGrid)
{
    Tsendot d(nullptr, *box, true);
    d.PageControl1->setCurrentIndex(0);
    d.Button5Click();
    // Indexed by type minus 2, with the columns long, short and gap: type 5 is the fourth entry,
    // 16, 2, 3.
    const char* screen[8][3] = {{"4", "---", "3"},  {"8", "---", "5"},   {"16", "---", "3"},
                                {"16", "2", "3"},   {"40", "2", "3"},    {"16", "2", "3"},
                                {"40", "2", "3"},   {"1", "---", "4"}};
    for (int t = 2; t <= 9; ++t)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(d.CtrlGrid1->Cells(c, t), screen[t - 2][c - 1]) << t << "," << c;
    // Still the fixture's 2 + 0.25, because the print page was not the active one.
    EXPECT_EQ(d.CtrlGrid2->Cells(1, 2), "2.25");
    EXPECT_EQ(box->Senpitch[2][0], 12); // the canvas waits for OK

    d.PageControl1->setCurrentIndex(1);
    d.Button5Click();
    EXPECT_EQ(d.CtrlGrid2->Cells(1, 2), "0.5");
    EXPECT_EQ(d.CtrlGrid2->Cells(2, 6), "0.8");
    EXPECT_EQ(d.CtrlGrid2->Cells(1, 9), "0.2");
}

TEST_F(PitchDialogTest, OkStoresScreenAndPrintPitchesAsTheLineTypesUseThem)
{
    Tsendot d(nullptr, *box, true);
    d.CtrlGrid1->SetCells(1, 2, "6");
    d.CtrlGrid1->SetCells(2, 7, "5");
    d.CtrlGrid2->SetCells(2, 8, "1.25");
    // Blanks around a number are accepted; this is stored as 0.4.
    d.CtrlGrid2->SetCells(3, 3, " 0.4 ");
    d.show();
    ASSERT_TRUE(d.Button1Click());
    EXPECT_FALSE(d.isVisible());

    // Screen: short dashes of types without one keep their values.
    EXPECT_EQ(box->Senpitch[2], (RSenpitch{6, 22, 32, 42}));
    // An untouched row comes back unchanged, including the 35 that the grid does not show.
    EXPECT_EQ(box->Senpitch[5], (RSenpitch{15, 25, 35, 45}));
    // The one short-dash cell of type 7 fills slots 1 and 2, so 5 replaces both 27 and 37.
    EXPECT_EQ(box->Senpitch[7], (RSenpitch{17, 5, 5, 47}));
    // Print: they become 0; types 7 and 8 take one cell for both short dashes.
    EXPECT_EQ(box->prSenpitch[2], (RprSenpitch{2.25, 0, 0, 0.8}));
    EXPECT_EQ(box->prSenpitch[3], (RprSenpitch{3.25, 0, 0, 0.4}));
    // Unlike on screen, the second short dash of type 5 is cleared in print: 5.75 becomes 0 while
    // the 5.5 from the cell stays.
    EXPECT_EQ(box->prSenpitch[5], (RprSenpitch{5.25, 5.5, 0, 0.8}));
    EXPECT_EQ(box->prSenpitch[8], (RprSenpitch{8.25, 1.25, 1.25, 0.8}));
}

TEST_F(PitchDialogTest, ACellThatIsNoNumberStoresAndWritesNothing)
{
    // With a file already there, a partial write would show up as a difference in its bytes.
    mainwindow_test::WriteFile(iniPath(), "[SenDot]\r\nDot2=9\r\n");
    const QByteArray fileBefore = mainwindow_test::ReadFile(iniPath());
    const auto screenBefore = box->Senpitch;
    const auto printBefore = box->prSenpitch;
    // Screen pitches must be whole numbers, so "1.5" is refused there. Print pitches take a
    // fraction, but only with a point, so "1,5" is refused. An empty cell is no number either.
    const struct {
        bool screen;
        int col, row;
        const char* text;
        const char* named;
        int page;
    } cases[] = {
        {true, 1, 3, "1.5", "NO 3 の長線ﾋﾟｯﾁ", 0},
        {true, 2, 6, "", "NO 6 の短線ﾋﾟｯﾁ", 0},
        {false, 3, 9, "x", "NO 9 の空きﾋﾟｯﾁ", 1},
        {false, 1, 2, "1,5", "NO 2 の長線ﾋﾟｯﾁ", 1},
    };
    for (const auto& c : cases) {
        // OK and registering must both refuse in the same way.
        for (bool registering : {false, true}) {
            // The recorder lives as long as the fixture, so it is emptied for each run to let the
            // count of one box hold.
            boxes.clear();
            Tsendot d(nullptr, *box, true);
            d.show();
            // In the print cases the whole screen table is valid. Storing it before the print
            // table is checked would turn the 19 of type 9 into 77.
            d.CtrlGrid1->SetCells(1, 9, "77"); // good cells before the bad one
            d.CtrlGrid2->SetCells(1, 9, "7.7");
            TCtrlGrid* g = c.screen ? d.CtrlGrid1 : d.CtrlGrid2;
            g->SetCells(c.col, c.row, c.text);
            EXPECT_FALSE(registering ? d.Button6Click() : d.Button1Click()) << c.text;
            ASSERT_EQ(boxes.boxes().size(), 1u) << c.text;
            EXPECT_TRUE(boxes.boxes()[0].text.contains(c.named))
                << boxes.boxes()[0].text.toStdString();
            // The dialog opens on page 1, so for the screen cases this shows that the refusal
            // switched to the page of the bad cell.
            EXPECT_EQ(d.PageControl1->currentIndex(), c.page);
            EXPECT_EQ(g->Col(), c.col);
            EXPECT_EQ(g->Row(), c.row);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(box->Senpitch, screenBefore);
            EXPECT_EQ(box->prSenpitch, printBefore);
            EXPECT_EQ(mainwindow_test::ReadFile(iniPath()), fileBefore);
        }
    }
}

TEST_F(PitchDialogTest, RegisteringWritesBothSectionsInKeyOrderAndLeavesTheCanvas)
{
    const auto screenBefore = box->Senpitch;
    const auto printBefore = box->prSenpitch;
    mainwindow_test::WriteFile(iniPath(), "[Other]\r\nkeep=1\r\n");
    Tsendot d(nullptr, *box, true);
    d.show();
    d.CtrlGrid1->SetCells(2, 8, "3");
    d.CtrlGrid2->SetCells(1, 4, "8.5");
    ASSERT_TRUE(d.Button6Click());
    // Registering leaves the dialog open, whereas OK hides it.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(box->Senpitch, screenBefore);
    EXPECT_EQ(box->prSenpitch, printBefore);

    const platform::IniFile ini(iniPath());
    EXPECT_EQ(ini.readString("Other", "keep"), "1");
    // "Dot" plus the type is the long dash, "Dot2" plus the type the short dash and "aki" plus the
    // type the gap. Types 2, 3, 4 and 9 have no short-dash key, which gives 4 × 2 + 4 × 3 = 20
    // keys.
    const QStringList order = {"Dot2", "aki2", "Dot3", "aki3", "Dot4", "aki4", "Dot5",
                               "Dot25", "aki5", "Dot6", "Dot26", "aki6", "Dot7", "Dot27",
                               "aki7", "Dot8", "Dot28", "aki8", "Dot9", "aki9"};
    EXPECT_EQ(ini.readSection("SenDot"), order);
    EXPECT_EQ(ini.readSection("SenDotPrint"), order);
    EXPECT_EQ(ini.readString("SenDot", "Dot28"), "3");
    EXPECT_EQ(ini.readString("SenDot", "aki9"), "49");
    EXPECT_EQ(ini.readString("SenDotPrint", "Dot4"), "8.5");
    EXPECT_EQ(ini.readString("SenDotPrint", "Dot25"), "5.5");

    // Not writable: nothing at all.
    QFile::remove(iniPath());
    // The last argument decides whether registering may write. The file was removed first, so even
    // an empty one created by the refused call would be noticed.
    Tsendot locked(nullptr, *box, false);
    EXPECT_FALSE(locked.Button6Click());
    EXPECT_FALSE(QFile::exists(iniPath()));
}

} // namespace

} // namespace dialogs_line_pitch_test
