// The regular polygon modes on a canvas: placing by size, placing on a free
// circle, the rubber polygon on the screen and its cancel. The view is about
// the origin, one pixel per millimetre.

#include "commands/tangent_polygon/polygon_commands.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/member_preview.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/draw/point_input.h"
#include "commands/register_all_families.h"
#include "commands/tangent_polygon/regular_polygon.h"
#include "commands/undo/undo_delete.h"
#include "tangent_polygon_fixture.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>

#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace tangent_polygon_commands_test {

namespace {

// Drives the polygon modes as the mouse does: enter() cancels and picks a mode, the fixture's
// move, down and up go to the handlers registered for FButonType, and a test then reads the stored
// lines or hashes the picture. Default settings give a square of size 10 without tilt. Placing by
// size takes one click; the free modes take a centre, shown by S_Switch being true, and then a
// second point. The hash tests depend on a rubber figure being erased to the last pixel. The last
// test calls TakakuBuzai_Esc directly, with a preview it has drawn itself.
class Polygons : public TangentPolygonCanvas {
protected:
    // Some tests call this again in mid-test: the base then builds a new box, so neither figures
    // nor changed settings carry over.
    void SetUp() override
    {
        // Must come first, because it creates the box that the settings below are written to.
        TangentPolygonCanvas::SetUp();
        box->SunPo.Bunkatu = 4;
        box->SunPo.En_r = 10;
        box->SunPo.H_kakudo = 0;
        box->SunPo.Zikukaku = 0;
    }

    void enter(Sbuttontype mode, uint8_t kind)
    {
        // Runs while FButonType still names the previous mode, so whatever that mode left open is
        // cancelled before the new one starts.
        box->All_Esc(false);
        box->FButonType = mode;
        box->SunPo.TakakuType = kind;
    }
    QByteArray screenHash() const
    {
        const QImage img = box->backBuffer.copy();
        return QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()),
            QCryptographicHash::Sha1);
    }
    // Compares order and direction as well as position: each wanted row is x1, y1, x2, y2 of the
    // side with the same index.
    void expectLines(const std::vector<Rdata>& f, const std::vector<std::array<double, 4>>& want)
    {
        // Guards the indexing below; a failed ASSERT leaves only this helper, not the test that
        // called it.
        ASSERT_EQ(f.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(f[i].ztyp, DrSen);
            EXPECT_NEAR(f[i].x1, want[i][0], 1e-6);
            EXPECT_NEAR(f[i].y1, want[i][1], 1e-6);
            EXPECT_NEAR(f[i].x2, want[i][2], 1e-6);
            EXPECT_NEAR(f[i].y2, want[i][3], 1e-6);
        }
    }
};

} // namespace

TEST_F(Polygons, BySideLengthPlacesTheSquareInOrderAsOneUndoStep)
{
    box->FPencol = 2;
    box->FPentyp = 3;
    enter(dttakakukeikotei, TakakuSide);
    click(0, 0);
    const auto f = figures();
    // Side 10 about the origin puts the corners at plus and minus 5; the sides start at the bottom
    // left and run anticlockwise.
    expectLines(f, {{-5, -5, 5, -5}, {5, -5, 5, 5}, {5, 5, -5, 5}, {-5, 5, -5, -5}});
    for (const Rdata& d : f) {
        EXPECT_EQ(d.col, 2);
        EXPECT_EQ(d.typ, 3);
    }
    click(40, 0);
    // Four sides from each click, so one undo has to take back four records together.
    EXPECT_EQ(figures().size(), 8u);
    Undo2(*box); // takes the second polygon only
    expectLines(figures(), {{-5, -5, 5, -5}, {5, -5, 5, 5}, {5, 5, -5, 5}, {-5, 5, -5, -5}});
}

TEST_F(Polygons, SizeTiltAndOffsetFollowTheSettings)
{
    // Radius kind, six corners: the first corner at 240 degrees.
    box->SunPo.Bunkatu = 6;
    // Half a corner step is 180 / 6 = 30 degrees, and 270 - 30 = 240 centres the first side on the
    // bottom. A square starts at 225 by the same rule.
    enter(dttakakukeikotei, TakakuRadius);
    click(0, 0);
    ASSERT_EQ(figures().size(), 6u);
    EXPECT_NEAR(figures()[0].x1, 10 * std::cos(240 * M_PI / 180), 1e-9);
    EXPECT_NEAR(figures()[0].y1, 10 * std::sin(240 * M_PI / 180), 1e-9);
    EXPECT_NEAR(figures()[0].y2, figures()[0].y1, 1e-9) << "base side horizontal";

    struct TiltCase {
        double tilt, axis, want;
    };
    // The tilt is the sum of both angles brought into one turn: 370 + 0 gives 10, -30 + 0 gives
    // 330, and 350 + 20 = 370 gives 10.
    for (const TiltCase c : {TiltCase{370, 0, 10}, {-30, 0, 330}, {350, 20, 10}}) {
        box->SunPo.H_kakudo = c.tilt;
        box->SunPo.Zikukaku = c.axis;
        EXPECT_DOUBLE_EQ(TakakuTilt(*box), c.want);
    }
    box->SunPo.Zikukaku = 0;
    box->SunPo.H_kakudo = 0;

    box->FGrupe_Scale[0] = 50;
    box->SunPo.En_r = 1000;
    // The entered length is divided by the group's scale: 1000 / 50 = 20.
    EXPECT_DOUBLE_EQ(TakakuSize(*box), 20);
    box->FGrupe_Scale[0] = 0;
    // A scale of zero must not end in a division by zero; with En_r still 1000 the expected size
    // is 1.
    EXPECT_DOUBLE_EQ(TakakuSize(*box), 1);
    // Put back because the placement further down uses the same group scale and size.
    box->FGrupe_Scale[0] = 1;
    box->SunPo.En_r = 10;

    // With the offset switch on the placed polygon moves by the offset
    // turned by the axis angle.
    Undo2(*box);
    box->SunPo.Bunkatu = 4;
    box->FOfsetRen = true;
    box->SunPo.ofs_x = 10;
    box->SunPo.ofs_y = 0;
    box->SunPo.Zikukaku = 90;
    box->SunPo.H_kakudo = -90; // base side stays at the bottom
    enter(dttakakukeikotei, TakakuSide);
    click(0, 0);
    // The offset (10, 0) turned by 90 degrees becomes (0, 10), while tilt and axis angle add up to
    // 0. The upright square of side 10 therefore has its centre at (0, 10), with y from 5 to 15.
    expectLines(figures(), {{-5, 5, 5, 5}, {5, 5, 5, 15}, {5, 15, -5, 15}, {-5, 15, -5, 5}});
}

TEST_F(Polygons, OnAFreeCircleEachKindGivesItsCorners)
{
    struct FreeCase {
        uint8_t kind;
        double px, py;
        double radius;
        double firstAngle;
    };
    // The inscribed kinds use the distance to the second point as the radius; the circumscribed
    // kinds divide it by cos(45), so 10 gives 14.142 and the distance 5 of (3, 4) gives 7.071. The
    // free kinds turn the first corner towards the second point, here 0 degrees, while the fixed
    // kinds keep the bottom side level and start at 225.
    for (const FreeCase c : {FreeCase{TakakuInscribedFree, 10, 0, 10, 0},
                             {TakakuCircumscribedFree, 10, 0, 14.142135623730951, 0},
                             {TakakuCircumscribedFixed, 3, 4, 7.0710678118654755, 225},
                             {TakakuInscribedFixed, 0, 10, 10, 225}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Emptied for each kind, so that the count of four below covers this pass alone.
        box->MyDraw1->Fdata.clear();
        enter(dttakakukeiFree, c.kind);
        click(0, 0);
        EXPECT_TRUE(box->S_Switch) << "centre taken";
        // A rubber polygon of half the size comes first, so the final click has to replace it
        // rather than start from nothing.
        move(c.px / 2, c.py / 2);
        click(c.px, c.py);
        EXPECT_FALSE(box->S_Switch) << "back to the centre step";
        const auto f = figures();
        ASSERT_EQ(f.size(), 4u);
        const double a = c.firstAngle * M_PI / 180;
        EXPECT_NEAR(f[0].x1, c.radius * std::cos(a), 1e-6);
        EXPECT_NEAR(f[0].y1, c.radius * std::sin(a), 1e-6);
        // Compared exactly: the last side must end on the very same value the first one starts
        // from.
        EXPECT_EQ(f[3].x2, f[0].x1);
        EXPECT_EQ(f[3].y2, f[0].y1);
    }
}

TEST_F(Polygons, ZeroSizePlacesNothing)
{
    box->SunPo.En_r = 0;
    enter(dttakakukeikotei, TakakuRadius);
    // Taken before the click, whose own move could already draw a rubber figure.
    const QByteArray clean = screenHash();
    click(0, 0);
    EXPECT_TRUE(figures().empty());
    EXPECT_EQ(screenHash(), clean) << "the rubber polygon is gone";
    EXPECT_FALSE(box->S_Switch);

    enter(dttakakukeiFree, TakakuInscribedFree);
    click(5, 5);
    // A left click on the centre gives radius zero: nothing is stored, yet the mode returns to the
    // centre step. The snapped second point in SecondPointSnappedOnTheCentreIsRefused keeps
    // waiting instead.
    click(5, 5);
    EXPECT_TRUE(figures().empty());
    EXPECT_FALSE(box->S_Switch);
}

TEST_F(Polygons, CancelAndClickAfterChangesLeaveNoStrayPolygon)
{
    // Moving, changing the panel's values and then cancelling leaves the
    // screen as it was; a click after such a change leaves only the placed
    // polygon.
    const std::vector<std::function<void(TcadBox&)>> changes = {
        [](TcadBox&) {},
        [](TcadBox& b) { b.SunPo.H_kakudo = 30; },
        [](TcadBox& b) { b.SunPo.Bunkatu = 7; },
        [](TcadBox& b) { b.SunPo.En_r = 25; },
        [](TcadBox& b) { b.FPencol = 2; b.FPentyp = 2; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        for (const auto& way : {std::pair{dttakakukeikotei, TakakuRadius},
                                std::pair{dttakakukeiFree, TakakuInscribedFree}}) {
            // A fresh canvas per pair, since the change made in one pass would otherwise still be
            // set in the next.
            SetUp();
            const QByteArray clean = screenHash();
            enter(way.first, way.second);
            // The free mode has no polygon to show until its centre is taken.
            if (way.first == dttakakukeiFree)
                click(0, 0);
            move(20, 10);
            // The second move has to erase the polygon of the first before it draws its own.
            move(22, 12);
            changes[i](*box);
            box->All_Esc(false);
            EXPECT_EQ(screenHash(), clean) << "cancel in mode " << way.first;

            // Another command takes the rubber polygon away too.
            enter(way.first, way.second);
            if (way.first == dttakakukeiFree)
                click(0, 0);
            move(20, 10);
            box->FButonType = dtBox;
            changes[i](*box);
            box->FButonType = way.first;
            box->All_Esc(false);
            box->FButonType = dtBox;
            EXPECT_EQ(screenHash(), clean) << "another command after mode " << way.first;
        }
    }
}

TEST_F(Polygons, ClickAfterAChangeShowsOnlyThePlacedPolygon)
{
    // The same polygon placed straight away draws the reference picture.
    enter(dttakakukeikotei, TakakuRadius);
    box->SunPo.H_kakudo = 30;
    box->SunPo.Bunkatu = 5;
    // Pressed without a move before it, so no rubber polygon with other settings was ever on this
    // canvas.
    down(10, 10);
    up(10, 10);
    const QByteArray reference = screenHash();
    ASSERT_EQ(figures().size(), 5u);

    SetUp();
    enter(dttakakukeikotei, TakakuRadius);
    // Draws an untilted square; the press after the change must remove that square, not a tilted
    // pentagon, or the hash differs from the reference.
    move(10, 10);
    box->SunPo.H_kakudo = 30;
    box->SunPo.Bunkatu = 5;
    down(10, 10);
    up(10, 10);
    EXPECT_EQ(figures().size(), 5u);
    EXPECT_EQ(screenHash(), reference);
}

TEST_F(Polygons, AfterARedrawTheNextMoveDrawsWithoutErasing)
{
    enter(dttakakukeikotei, TakakuRadius);
    move(10, 10);
    box->Paint_original(false); // as a wheel zoom repaints
    const QByteArray clean = screenHash();
    // The same point is used on purpose: under an XOR pen a needless erase and the new drawing
    // would cancel out here, and the picture would still equal the clean one.
    move(10, 10);
    EXPECT_NE(screenHash(), clean) << "the rubber polygon shows again";
    box->All_Esc(false);
    EXPECT_EQ(screenHash(), clean);
}

TEST_F(Polygons, SecondPointSnappedOnTheCentreIsRefused)
{
    // A line from the origin to (30, 0); its end at the origin is what the right button reads
    // below.
    Rdata l{};
    l.ztyp = DrSen;
    l.typ = 1;
    l.col = 1;
    l.x1 = 0;
    l.y1 = 0;
    l.x2 = 30;
    l.y2 = 0;
    box->MyDraw1->data_add(l);
    box->MyDraw1->sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y, box->Fbairitu, false);
    std::vector<QString> said;
    services.prompt().Gamen_Msg = [&said](TcadBox&, const QString& text, bool) { said.push_back(text); };
    // A centre read from the line's end: a second read there is the same point.
    enter(dttakakukeiFree, TakakuInscribedFree);
    move(0.2, 0.1);
    down(0.2, 0.1, ssRight);
    up(0.2, 0.1);
    ASSERT_TRUE(box->S_Switch);
    move(5, 5);
    // The pointer is at another place than for the centre, but both presses read the line's end at
    // (0, 0). The comparison has to use the points read, not the pointer positions.
    down(0.1, 0.1, ssRight);
    // With no button held, the release that follows cannot place anything.
    EXPECT_EQ(box->S_button, _M_button::none);
    up(0.1, 0.1);
    EXPECT_TRUE(box->S_Switch) << "still waiting for the second point";
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), QStringLiteral(u"同一点"));
    // Only the helper line is stored; the four sides of the accepted polygon later make it five.
    EXPECT_EQ(figures().size(), 1u);
    click(10, 0);
    EXPECT_EQ(figures().size(), 5u) << "the second point is still taken";
}

TEST_F(Polygons, ADragTakenByTheDragMenuGivesTheCentreUp)
{
    box->FDridoL1 = 30;
    box->FDridoL2 = 60;
    enter(dttakakukeiFree, TakakuInscribedFree);
    click(0, 0);
    move(20, 10);
    ASSERT_TRUE(box->S_Switch);
    // A middle drag between the two rings pans the view: the drag menu
    // takes it.
    box->DNstart = {20, 10};
    // 50 pixels to the right of the drag's start, which lies between the limits 30 and 60 set
    // above.
    const Tpointdbl far = box->PixelToWorld(int(box->WorldToPixelX(20)) + 50, int(box->WorldToPixelY(10)));
    move(far.x, far.y, ssMiddle);
    EXPECT_FALSE(box->S_Switch) << "the centre is given up";
    EXPECT_EQ(box->S_button, _M_button::none);
    up(far.x, far.y);
    EXPECT_TRUE(figures().empty());
    // The next click is a new centre, the one after it places.
    click(5, 5);
    EXPECT_TRUE(box->S_Switch);
    // Ten to the right of the new centre; a centre kept from before the drag would have made the
    // previous click place a polygon.
    click(15, 5);
    EXPECT_EQ(figures().size(), 4u);
}

} // namespace tangent_polygon_commands_test

namespace tangent_polygon_commands_test {

namespace {

// Stands in for the member object: a fixed square as its preview.
class FakeMember : public MemberPreviewObject {
public:
    FakeMember()
    {
        // Corner i is joined to corner (i + 1) % 4, so the fourth side closes the 40 mm square at
        // its first corner.
        for (int i = 0; i < 4; ++i) {
            Rdata d{};
            d.ztyp = DrSen;
            d.typ = 1;
            d.col = 1;
            const double xs[] = {-20, 20, 20, -20};
            const double ys[] = {-20, -20, 20, 20};
            d.x1 = xs[i];
            d.y1 = ys[i];
            d.x2 = xs[(i + 1) % 4];
            d.y2 = ys[(i + 1) % 4];
            records.push_back(d);
        }
    }
    // The span points into records, so it is valid only while this object lives and the vector
    // stays unchanged.
    std::span<const Rdata> BuzaiData() const override { return records; }
    std::vector<Rdata> records;
};

} // namespace

TEST_F(Polygons, MemberPreviewsAreErasedAndTheirObjectFreed)
{
    for (const Sbuttontype mode : {dtBuzaikotei, dtBuzaikotei2, dtYazirusikotei, dtSenkigo1}) {
        SCOPED_TRACE(static_cast<int>(mode));
        SetUp();
        const QByteArray clean = screenHash();
        box->FButonType = mode;
        auto member = std::make_unique<FakeMember>();
        // Drawn with the XOR pen so that drawing the same figure again restores the pixels beneath
        // it.
        XorPen(*box, box->Pen_color[box->FPencol], 1);
        // The preview has to be drawn by the routine that belongs to the mode, because the erase
        // must repeat it pixel for pixel.
        if (mode == dtSenkigo1)
            box->Rdata_Draw3(member->BuzaiData(), box->FPentyp);
        else
            box->Rdata_Draw2(member->BuzaiData(), box->FPentyp, 0);
        box->FCanvas.Pen.Mode = platform::pmCopy;
        // These take the pen the preview was just drawn with, for the erase to repeat.
        box->BFPencol = box->FPencol;
        box->BFpentyp = box->FPentyp;
        box->P_Switch = false;
        box->S_Switch = true;
        // Ownership passes to the box and member is null from here on, so its data had to be drawn
        // before.
        box->MyBuzai = std::move(member);
        // Makes sure the preview is visible; otherwise the comparison after the cancel would pass
        // without any erasing.
        ASSERT_NE(screenHash(), clean);
        TakakuBuzai_Esc(*box);
        EXPECT_EQ(screenHash(), clean);
        EXPECT_FALSE(box->MyBuzai);
        EXPECT_FALSE(box->S_Switch);
    }

    // Without a member object nothing changes; other modes are left alone.
    box->FButonType = dtBuzaikotei;
    // The last pass of the loop freed MyBuzai, so this call finds the right mode but no object,
    // and S_Switch has to stay set.
    box->S_Switch = true;
    box->P_Switch = false;
    TakakuBuzai_Esc(*box);
    EXPECT_TRUE(box->S_Switch);
    box->FButonType = dtBox;
    box->MyBuzai = std::make_unique<FakeMember>();
    // Here the object exists but the mode is dtBox, so neither the object nor the switch may be
    // touched.
    TakakuBuzai_Esc(*box);
    EXPECT_TRUE(box->MyBuzai);
    EXPECT_TRUE(box->S_Switch);
}

} // namespace tangent_polygon_commands_test
