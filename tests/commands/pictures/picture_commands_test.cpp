// Adding a picture, picking it, and the picture modes: move by a base point,
// resize by the second corner, delete, front and back.

#include "pictures_fixture.h"

#include "canvas/notifications.h"
#include "canvas/slots/pick_slots.h"
#include "commands/pictures/picture_commands.h"

#include <QFile>

namespace picture_commands_test {

namespace {

using picturetest::PicturesFixture;

class PictureCommands : public PicturesFixture {
protected:
    // A press and its release at world (x, y) through the mode's handlers.
    void click(double x, double y, ShiftState s = ssLeft)
    {
        const ModeHandlers& h = registry.handlers(box->FButonType);
        ASSERT_TRUE(h.Down && h.Move && h.Up);
        h.Down(*box, s, x, y);
        h.Up(*box, 0, x, y);
        flush();
    }
    void move(double x, double y, ShiftState s = 0)
    {
        registry.handlers(box->FButonType).Move(*box, s, x, y);
    }
    void mode(Sbuttontype m)
    {
        box->All_Esc(false);
        box->FButonType = m;
    }
    // The stored corners of slot k.
    std::array<double, 4> corners(int k)
    {
        const RBitMapData& p = slot(k);
        return {p.x1, p.y1, p.x2, p.y2};
    }
    QString red(int w, int h) { return writeImage(QStringLiteral("r%1x%2.png").arg(w).arg(h), w, h, Qt::red, "PNG"); }
};

using Corners = std::array<double, 4>;

TEST_F(PictureCommands, AddedPicturesTakeThePanelsSizeAndArePickedForMoving)
{
    struct Case {
        int w, h;
        uint8_t aspect;
        Corners want;
    };
    for (const Case& c : {Case{400, 200, 1, {0, 0, 200, 100}}, Case{200, 400, 1, {0, 0, 100, 200}},
                          Case{400, 200, 0, {0, 0, 200, 200}}, Case{200, 400, 0, {0, 0, 200, 200}}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " aspect " << int(c.aspect));
        box->MyDraw1->BitMapdata_cls();
        mode(dtpictureMove);
        posted.clear();
        box->SunPo.TateyokoHi = c.aspect;
        box->FWriteGrupe_No = 2;
        box->FWriteReiya_No = 7;
        pictureAdd(*box, red(c.w, c.h));
        flush();
        EXPECT_EQ(corners(0), c.want);
        EXPECT_EQ(slot(0).glp, 2);
        EXPECT_EQ(slot(0).lay, 7);
        EXPECT_TRUE(box->S_Switch);
        EXPECT_EQ(box->DelsenNo2, 0);
        EXPECT_DOUBLE_EQ(box->SunPo.b_x, c.want[2]);
        EXPECT_DOUBLE_EQ(box->SunPo.b_y, c.want[3]);
        EXPECT_EQ(posted, std::vector<int>{canvas_notice::PicturePlaced});
        EXPECT_TRUE(boxes.boxes().empty());
    }
}

TEST_F(PictureCommands, ARefusedOrUnreadablePicturePicksAndAnnouncesNothing)
{
    const QString file = red(8, 8);
    for (int k = 0; k < PictureSlotCount; ++k)
        place(file, 300 + k, 300, 310 + k, 310);
    QFile broken(folder.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    struct Case {
        const char* what;
        QString file;
        bool full;
        QString message; // empty: none
    };
    const Case cases[] = {
        {"the 41st", file, true, QStringLiteral("ｸﾞﾗﾌｨｯｸ表示は40までです。これ以上は表示できません！")},
        {"unreadable", broken.fileName(), false, broken.fileName()},
        {"no picture type", folder.filePath("notes.txt"), false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.full) {
            box->MyDraw1->BitMapdata_cls();
            place(file, 0, 0, 50, 50); // under (0.1, 0.1), where a pick would look
        }
        mode(dtpictureMove);
        posted.clear();
        boxes.clear();
        host.invalidated = QRegion();
        const int32_t before = box->MyDraw1->BitMap_Ban;
        pictureAdd(*box, c.file);
        flush();
        EXPECT_EQ(box->MyDraw1->BitMap_Ban, before);
        EXPECT_FALSE(box->S_Switch);
        EXPECT_EQ(box->DelsenNo2, -1);
        EXPECT_TRUE(posted.empty());
        EXPECT_TRUE(host.invalidated.isEmpty());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.boxes().empty());
        } else {
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_TRUE(boxes.boxes()[0].text.contains(c.message));
        }
        // The next click picks; it moves no picture.
        click(20, 20);
        EXPECT_EQ(corners(0)[0], c.full ? 300 : 0);
    }
}

TEST_F(PictureCommands, TheTopmostEditablePictureIsPickedAndBackSwapsTheOverlap)
{
    place(red(8, 8), 0, 0, 100, 50);
    place(red(9, 9), 50, 25, 150, 75);
    place(red(10, 10), 0, 60, 40, 100, 1, 1);
    box->MyDraw1->FRead_Check[1][1] = 1;

    EXPECT_TRUE(Picture_Hit(*box, 75, 40));
    EXPECT_EQ(box->DelsenNo2, 1);
    EXPECT_EQ(box->Dold.x, 50);
    EXPECT_TRUE(Picture_Hit(*box, 150, 75)) << "the border counts";
    EXPECT_FALSE(Picture_Hit(*box, 20, 80)) << "display-only layer";
    EXPECT_EQ(box->DelsenNo2, 1) << "a miss changes nothing";

    mode(dtpicturehai);
    click(75, 40);
    EXPECT_EQ(box->FKomand_ichi, 49);
    EXPECT_EQ(box->FButonType, dtpicturehai);
    EXPECT_EQ(slot(0).FileName, red(9, 9)) << "sent behind the others";
    EXPECT_TRUE(Picture_Hit(*box, 75, 40));
    EXPECT_EQ(slot(box->DelsenNo2).FileName, red(8, 8));

    // Front brings it back over; a display-only picture is never reordered.
    mode(dtpicturezen);
    click(75, 40);
    EXPECT_EQ(slot(2).FileName, red(8, 8));
    click(20, 80);
    EXPECT_EQ(slot(2).FileName, red(8, 8));
}

TEST_F(PictureCommands, AMovedPictureHangsOnItsBasePointAtThePanelsSize)
{
    place(red(8, 4), 0, 0, 100, 50);
    mode(dtpictureMove);
    // The panel's offsets for the centre of 100 x 50.
    box->SunPo.H_D1 = {-50, -25};
    box->SunPo.H_D2 = {50, 25};
    click(10, 10);
    flush();
    EXPECT_TRUE(box->S_Switch);
    EXPECT_EQ(posted, std::vector<int>{canvas_notice::PicturePlaced});
    EXPECT_DOUBLE_EQ(box->SunPo.b_x, 100);

    // The frame follows the cursor and is erased when the pointer leaves.
    move(120, 60);
    EXPECT_FALSE(box->P_Switch);
    EXPECT_EQ(pixel(box->WorldToPixelX(70), box->WorldToPixelY(60)), 0xC0C0C0u);
    box->Rubber_Kesi();
    EXPECT_EQ(pixel(box->WorldToPixelX(70), box->WorldToPixelY(60)), 0u);

    click(120, 60);
    EXPECT_EQ(corners(0), (Corners{70, 35, 170, 85}));
    EXPECT_FALSE(box->S_Switch);
    EXPECT_EQ(at(120, 60), 0xFF0000u) << "redrawn where it went";

    // A size entered before the second click resizes it as it moves.
    click(120, 60);
    box->SunPo.H_D1 = {-100, -50};
    box->SunPo.H_D2 = {100, 50};
    click(100, 50);
    EXPECT_EQ(corners(0), (Corners{0, 0, 200, 100}));
}

TEST_F(PictureCommands, ARightClickPlacesOnAReadPointOrAsksForTheBasePoint)
{
    box->SenData_Add(*box->MyDraw1, 20, 30, 180, 30);
    place(red(8, 4), 0, 0, 100, 50);
    mode(dtpictureMove);
    box->SunPo.H_D1 = {0, 0};
    box->SunPo.H_D2 = {100, 50};
    click(10, 10);
    click(180.4, 30.3, ssRight);
    EXPECT_EQ(corners(0), (Corners{180, 30, 280, 80}));

    click(190, 40);
    ASSERT_TRUE(box->S_Switch);
    const ModeHandlers& h = registry.handlers(dtpictureMove);
    h.Down(*box, ssRight, 100, 90); // nothing to read there
    EXPECT_EQ(box->FMhan1, 1);
    h.Up(*box, 0, 100, 90);
    EXPECT_TRUE(box->S_Switch) << "the picture stays picked";
    EXPECT_EQ(corners(0), (Corners{180, 30, 280, 80}));
}

TEST_F(PictureCommands, APointPickHandsItsPointToTheMove)
{
    place(red(8, 4), 0, 0, 100, 50);
    mode(dtpictureMove);
    box->SunPo.H_D1 = {0, 0};
    box->SunPo.H_D2 = {100, 50};
    click(10, 10);
    ASSERT_TRUE(box->S_Switch);
    // The midpoint of a line, picked from the drag menu: its release hands
    // the point back, then the dispatcher runs the move's release.
    box->FlgButonType = dtpictureMove;
    box->FButonType = dtsencyuten;
    services.pick().SenCyuTen_Up(*box, 100, 30);
    ASSERT_EQ(box->FButonType, dtpictureMove);
    registry.handlers(dtpictureMove).Up(*box, 0, 100, 30);
    EXPECT_EQ(corners(0), (Corners{100, 30, 200, 80}));
    EXPECT_FALSE(box->S_Switch);
}

TEST_F(PictureCommands, ResizingKeepsTheFirstCornerAndTheImagesOwnRatio)
{
    place(red(400, 200), 0, 0, 100, 100); // Hi_ritu 2, shown square
    mode(dtpictureKakudai);
    click(50, 50);
    EXPECT_TRUE(box->S_Switch);
    EXPECT_TRUE(posted.empty()) << "a resize pick announces nothing";
    move(30, 99);
    EXPECT_DOUBLE_EQ(box->su_y, 15);
    click(30, 99);
    EXPECT_EQ(corners(0), (Corners{0, 0, 30, 15}));
    EXPECT_EQ(posted, std::vector<int>{canvas_notice::StepDone});
    EXPECT_DOUBLE_EQ(box->SunPo.b_x, 30);
    EXPECT_FALSE(box->S_Switch);

    // Without the ratio a corner left of and below the first is stored as
    // it comes, and the whole rectangle still picks.
    box->SunPo.TateyokoHi = 0;
    click(10, 10);
    click(-40, -20);
    EXPECT_EQ(corners(0), (Corners{0, 0, -40, -20}));
    EXPECT_DOUBLE_EQ(box->SunPo.b_x, -40);
    EXPECT_DOUBLE_EQ(box->SunPo.b_y, -20);
    EXPECT_TRUE(Picture_Hit(*box, -30, -5));
    EXPECT_DOUBLE_EQ(box->SunPo.b_x, 40);
}

// Esc with the frame of a move or a resize on the screen, the picture
// picked by a left click or by a right click on a read point (marked): the
// canvas shows what it showed before the command.
TEST_F(PictureCommands, EscLeavesNothingOfTheFramesOrTheMarkers)
{
    box->SenData_Add(*box->MyDraw1, 20, 30, 180, 30);
    place(red(8, 4), 10, 20, 110, 70);
    box->SunPo.H_D1 = {0, 0};
    box->SunPo.H_D2 = {60, 30};
    box->SunPo.TateyokoHi = 0;
    struct Case {
        Sbuttontype mode;
        ShiftState pick;
    };
    for (const Case c : {Case{dtpictureMove, ssLeft}, Case{dtpictureMove, ssRight},
                         Case{dtpictureKakudai, ssLeft}, Case{dtpictureKakudai, ssRight}}) {
        const std::string what = std::string(c.mode == dtpictureMove ? "move" : "resize") +
                                 (c.pick.bits == ssLeft ? ", left pick" : ", right pick");
        mode(dtNo);
        box->Paint_original(false);
        const QImage before = box->backBuffer.copy();
        box->FButonType = c.mode;
        click(20.3, 30.4, c.pick); // on the line's end
        ASSERT_TRUE(box->S_Switch) << what;
        move(150, 80);
        ASSERT_NE(box->backBuffer, before) << what;
        box->All_Esc(false);
        Repaint();
        EXPECT_EQ(box->backBuffer, before) << what;
        EXPECT_EQ(corners(0), (Corners{10, 20, 110, 70})) << what;
    }
}

TEST_F(PictureCommands, CancellingDropsThePickAndDeletingFreesASlot)
{
    place(red(8, 4), 0, 0, 100, 50);
    place(red(4, 8), 120, 0, 160, 80);
    mode(dtpictureMove);
    click(10, 10);
    ASSERT_TRUE(box->S_Switch);
    box->All_Esc(true);
    EXPECT_FALSE(box->S_Switch);
    EXPECT_EQ(box->DelsenNo2, -1);
    click(140, 40); // picks the other one, moves nothing
    EXPECT_EQ(corners(0), (Corners{0, 0, 100, 50}));
    EXPECT_EQ(box->DelsenNo2, 1);

    mode(dtpictureDel);
    click(10, 10);
    EXPECT_TRUE(slot(0).FileName.isEmpty());
    EXPECT_EQ(box->MyDraw1->BitMap_Ban, 2) << "the slot stays free";
    EXPECT_EQ(box->FKomand_ichi, 49);
    click(10, 10); // nothing there any more
    click(140, 40);
    EXPECT_EQ(box->MyDraw1->BitMap_Ban, 0) << "the last one empties the table";
}

} // namespace

} // namespace picture_commands_test
