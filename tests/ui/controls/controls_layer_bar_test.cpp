/*
 * Clicks the cells of a layer bar and checks the state it keeps, the signals its owner gets and
 * the pixels it draws. Cells 0 to 15 are layers or, in group mode, groups; cell 16 acts on all of
 * them and cell 17 switches the mode. LCheck holds the layers' states and LGCheck the groups',
 * with 0 hidden, 1 display only and 2 editable, and Read_Check holds what results from both. The
 * fixture logs presses and releases in order as "down" and "up".
 */
#include "ui/controls/layer_bar.h"

#include "ui/widget_app.h"
#include "kernel/numbers.h"

#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace controls_layer_bar_test {

namespace {

struct LayerBarTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        bar = std::make_unique<TLeiya>(nullptr);
        // Eighteen cells of 23 pixels take 414 of the 430, so a strip at the right end belongs to
        // no cell; the tests use it as a miss.
        bar->resize(430, 50); // the main window's bar: 23-pixel cells
        bar->FFcolor = QColor(128, 128, 128);
        bar->Fecolor = Qt::black;
        bar->Fcol_houkou = Qt::Vertical;
        bar->show();
        // The pointer's moves reach the bar once the platform shows it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
        bar->Paint();
        QObject::connect(bar.get(), &TLeiya::mouseDown,
                         [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { events.push_back("down"); });
        QObject::connect(bar.get(), &TLeiya::mouseUp,
                         [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
                             // Read_Check is copied inside the handler, so a test can tell whether
                             // it was already up to date when the owner heard of the release.
                             events.push_back("up");
                             readAtUp = bar->Read_Check;
                         });
    }

    static QPoint cellCentre(int cell) { return QPoint(cell * 23 + 11, 11); }

    void click(int cell, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(bar.get(), button, {}, cellCentre(cell));
    }

    // Reads the bar's own picture, not the screen, so colours can be compared exactly.
    QColor pixel(int x, int y) const { return bar->Picture().pixelColor(x, y); }

    std::unique_ptr<TLeiya> bar;
    std::vector<std::string> events;
    RRead_Check readAtUp{};
};

TEST_F(LayerBarTest, StartsWithEverythingEditableAtGroupZeroLayerZero)
{
    EXPECT_EQ(bar->Read_Check, FilledReadCheck(2));
    EXPECT_EQ(bar->LCheck, FilledReadCheck(2));
    for (uint8_t g : bar->LGCheck)
        EXPECT_EQ(g, 2);
    EXPECT_EQ(bar->FRG_ban, 0);
    EXPECT_EQ(bar->FR_ban[0], 0);
    EXPECT_EQ(bar->FWriteGrupe_No, 0);
    EXPECT_EQ(bar->FWriteReiya_No, 0);
    EXPECT_EQ(bar->Allcheck, OFF);
    EXPECT_EQ(bar->AllGcheck, OFF);
    EXPECT_TRUE(bar->LG_checkd);
    EXPECT_FALSE(bar->PaintBox_Sakuga);
    EXPECT_FALSE(bar->FG_click_han);
    EXPECT_EQ(bar->Bunkatu, 17);
    EXPECT_EQ(bar->StrNo[10], QChar(u'A'));
    EXPECT_EQ(bar->StrNo[15], QChar(u'F'));
}

TEST_F(LayerBarTest, CellGeometryOfTheMainWindowsBar)
{
    EXPECT_EQ(bar->D_w, 23);
    EXPECT_EQ(bar->D_h, 23);
    EXPECT_EQ(bar->mozi_x, 8);
    EXPECT_EQ(bar->mozi_y, 3);
    // The pairs sit on both sides of a cell edge: x 22 is the last pixel of cell 0 and 23 the
    // first of cell 1, and 17 * 23 = 391 starts the last cell. Below y 22 there is no cell either.
    const struct {
        int x, y, cell;
    } cases[] = {{0, 0, 0},     {22, 22, 0},  {23, 5, 1},   {390, 5, 16}, {391, 5, 17},
                 {413, 22, 17}, {414, 5, -99}, {429, 5, -99}, {5, 23, -99}, {-1, 5, -99}};
    for (const auto& c : cases)
        EXPECT_EQ(bar->Masu_Hantei(c.x, c.y), c.cell) << c.x << "," << c.y;

    QTest::mouseMove(bar.get(), QPoint(420, 5));
    EXPECT_EQ(bar->FMoveLayNo, -99);
    EXPECT_EQ(bar->FMoveGlpNo, -99);
    QTest::mouseMove(bar.get(), QPoint(395, 5));
    EXPECT_EQ(bar->FMoveLayNo, 17);
}

TEST_F(LayerBarTest, DisplayOnlyGroupCapsItsLayers)
{
    click(17); // group mode
    ASSERT_FALSE(bar->LG_checkd);
    // A group steps from 2 to 0 and then to 1, so two clicks are needed to reach display only.
    click(3); // editable -> hidden
    click(3); // hidden -> display only
    EXPECT_EQ(bar->LGCheck[3], 1);
    EXPECT_EQ(bar->Read_Check[3][5], 1);
    EXPECT_EQ(readAtUp[3][5], 1); // ready for the owner's release handler
    EXPECT_TRUE(bar->FG_click_han);

    // Writing LCheck directly leaves Read_Check stale until read_hen() works it out again. The
    // lower state wins: group 1 with layer 0 gives 0, group 1 with layer 2 gives 1.
    bar->LCheck[3][5] = 0;
    bar->read_hen();
    EXPECT_EQ(bar->Read_Check[3][5], 0);
    EXPECT_EQ(bar->Read_Check[3][6], 1);
}

TEST_F(LayerBarTest, LeftPressesCycleALayerWithoutAPressEvent)
{
    // From 2 the layer goes to 0, 1 and back to 2. Such a press reports only its release, so an
    // owner that waits for "down" misses the change.
    std::vector<uint8_t> states;
    for (int i = 0; i < 3; ++i) {
        click(6);
        states.push_back(bar->LCheck[0][6]);
    }
    EXPECT_EQ(states, (std::vector<uint8_t>{0, 1, 2}));
    EXPECT_EQ(events, (std::vector<std::string>{"up", "up", "up"}));
    EXPECT_EQ(bar->FLG_ban, 6);
    EXPECT_EQ(bar->FL_ban[0], 6);
    EXPECT_TRUE(bar->PaintBox_Sakuga);

    events.clear();
    // Layer 0 is where drawing goes at the start, so a left press does not cycle it, and here the
    // press is reported.
    click(0); // the write layer
    EXPECT_EQ(bar->LCheck[0][0], 2);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(LayerBarTest, AllCyclesEveryLayerButTheWriteLayer)
{
    // Moves the write layer off 0, so the loop below shows that the exception follows FR_ban and
    // is not tied to the first cell.
    click(4, Qt::RightButton);
    ASSERT_EQ(bar->FR_ban[0], 4);
    std::vector<uint8_t> others;
    for (int i = 0; i < 3; ++i) {
        events.clear();
        click(16);
        others.push_back(bar->LCheck[0][9]);
        for (int l = 0; l < 16; ++l)
            EXPECT_EQ(bar->LCheck[0][l], l == 4 ? 2 : others.back()) << i << "," << l;
        EXPECT_EQ(bar->Read_Check[0][4], 2);
        EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
    }
    // The order differs from that of a single layer: the first press on cell 16 gives 1, not 0.
    // The third brings Allcheck back to OFF.
    EXPECT_EQ(others, (std::vector<uint8_t>{1, 2, 0}));
    EXPECT_EQ(bar->Allcheck, OFF);
}

TEST_F(LayerBarTest, AllInGroupModeSetsEveryGroupButTheWriteGroup)
{
    click(17);
    click(16);
    for (int g = 0; g < 16; ++g)
        EXPECT_EQ(bar->LGCheck[g], g == 0 ? 2 : 1) << g;
    // Layer 5 of group 5 is still 2 by itself; its group's 1 caps it.
    EXPECT_EQ(bar->Read_Check[5][5], 1);
    EXPECT_EQ(bar->AllGcheck, OON1);
}

TEST_F(LayerBarTest, RightPressChoosesTheWritePosition)
{
    // Hidden beforehand, to show that choosing a layer for writing also makes it editable.
    bar->LCheck[0][5] = 0;
    click(5, Qt::RightButton);
    EXPECT_EQ(bar->FR_ban[0], 5);
    EXPECT_EQ(bar->LCheck[0][5], 2);
    EXPECT_EQ(bar->FWriteReiya_No, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));

    // Each group keeps its own write layer, so choosing group 7 must bring back layer 3 and not
    // carry over the current one.
    bar->FR_ban[7] = 3;
    bar->LGCheck[7] = 0;
    click(17);
    // The switch to group mode has itself logged a "down" and an "up".
    events.clear();
    click(7, Qt::RightButton);
    EXPECT_EQ(bar->FRG_ban, 7);
    EXPECT_EQ(bar->FWriteGrupe_No, 7);
    EXPECT_EQ(bar->FWriteReiya_No, 3);
    EXPECT_EQ(bar->LGCheck[7], 2);
    EXPECT_EQ(bar->Read_Check[7][3], 2);
    EXPECT_TRUE(bar->FG_click_han);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(LayerBarTest, PressesOutsideTheCellsChangeNothing)
{
    const RRead_Check before = bar->LCheck;
    click(16, Qt::RightButton);
    click(17, Qt::RightButton);
    // The first point lies right of the last cell (420 > 413), the second below the row of cells.
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, QPoint(420, 5));
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, QPoint(30, 40));
    EXPECT_EQ(bar->LCheck, before);
    EXPECT_EQ(bar->FLG_ban, 0);
    EXPECT_TRUE(bar->LG_checkd);
    EXPECT_EQ(events, (std::vector<std::string>{"up", "up", "up", "up"}));

    events.clear();
    // On a real cell the middle button is reported in full, though it changes no layer.
    click(3, Qt::MiddleButton);
    EXPECT_EQ(bar->LCheck, before);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(LayerBarTest, PlatformRepaintReturnsToLayerMode)
{
    click(17);
    EXPECT_FALSE(bar->LG_checkd);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
    // Lets a pending paint event run first: showing what the bar drew itself must keep group mode,
    // while the repaint() that follows must end it.
    QCoreApplication::processEvents(); // the bar's own drawing reaches the screen
    EXPECT_FALSE(bar->LG_checkd);
    bar->repaint();
    EXPECT_TRUE(bar->LG_checkd);
}

TEST_F(LayerBarTest, DrawsTheWriteCellAndTheOccupancyMarks)
{
    // 1 sets the left mark, 2 the right one and 3 both. The left is probed 9 pixels into the cell
    // and the right 17, so for layer 2 at x 55 and 63.
    bar->leyson[0][2] = 1;
    bar->leyson[0][3] = 2;
    bar->leyson[0][4] = 3;
    bar->Paint();
    const QColor lime(0, 255, 0), red(255, 0, 0), blue(0, 0, 255);
    EXPECT_EQ(pixel(2 * 23 + 9, 3), lime);
    EXPECT_EQ(pixel(2 * 23 + 17, 3), QColor(128, 128, 128)); // the text part cleared
    EXPECT_EQ(pixel(3 * 23 + 17, 3), red);
    EXPECT_EQ(pixel(3 * 23 + 9, 3), QColor(128, 128, 128));
    EXPECT_EQ(pixel(4 * 23 + 9, 3), lime);
    EXPECT_EQ(pixel(4 * 23 + 17, 3), red);
    EXPECT_EQ(pixel(1, 20), blue); // layer 0 is the write cell
    EXPECT_NE(pixel(23 + 1, 20), blue);

    // The marks go when the layer is emptied.
    bar->leyson[0][2] = 0;
    bar->Repaint();
    EXPECT_EQ(pixel(2 * 23 + 9, 3), QColor(128, 128, 128));

    // The write cell moves with a right press.
    click(9, Qt::RightButton);
    EXPECT_EQ(pixel(9 * 23 + 1, 20), blue);
    EXPECT_NE(pixel(1, 20), blue);
}

TEST_F(LayerBarTest, OwnerSetsTheWritePositionWithoutTheCanvasFields)
{
    // Group and layer both start hidden, so the call has to raise each to 2 before Read_Check can
    // be 2.
    bar->LGCheck[5] = 0;
    bar->LCheck[5][9] = 0;
    bar->zokuseihenko(5, 9);
    EXPECT_EQ(bar->FRG_ban, 5);
    EXPECT_EQ(bar->FR_ban[5], 9);
    EXPECT_EQ(bar->LGCheck[5], 2);
    EXPECT_EQ(bar->LCheck[5][9], 2);
    EXPECT_EQ(bar->Read_Check[5][9], 2);
    // Unlike a right press, this call leaves the two FWrite fields alone.
    EXPECT_EQ(bar->FWriteGrupe_No, 0);
    EXPECT_EQ(bar->FWriteReiya_No, 0);
    EXPECT_THROW(bar->zokuseihenko(16, 0), RangeError);
    // The group is valid here and only the layer is out of range; FRG_ban staying 5 shows that
    // nothing is stored before the throw.
    EXPECT_THROW(bar->zokuseihenko(0, 16), RangeError);
    EXPECT_EQ(bar->FRG_ban, 5);
}

TEST_F(LayerBarTest, EnteringTheBarClearsTheReleaseFlag)
{
    click(2);
    EXPECT_TRUE(bar->PaintBox_Sakuga);
    // Sent straight to the bar, so the result does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(bar.get(), &enter);
    EXPECT_FALSE(bar->PaintBox_Sakuga);
    int left = 0;
    QObject::connect(bar.get(), &TLeiya::mouseLeave, [&] { ++left; });
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar.get(), &leave);
    EXPECT_EQ(left, 1);
}

} // namespace

} // namespace controls_layer_bar_test
