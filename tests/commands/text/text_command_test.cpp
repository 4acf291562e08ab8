// The text command driven as a user drives it: the pending string (as the
// text panel sets it) written by a click, placed texts picked to be moved,
// copied, extended or changed in place, the editors' caption variant, and
// the preview frame leaving nothing behind.

#include "canvas/notifications.h"
#include "commands/register_all_families.h"
#include "commands/text/text_placement.h"
#include "commands/undo/undo_delete.h"
#include "platform/notification_bus.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

namespace text_command_test {

namespace {

constexpr uint8_t L = ssLeft, R = ssRight, SL = ssLeft | ssShift, SR = ssRight | ssShift;

class TextCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(c.registry, c.services);
        c.MakeCanvas([this](const QString&, int message) {
            posted.push_back(message - platform::WM_USER);
        });
        box = c.box.get();
        box->Fmessage_name = QStringLiteral("TFRycad1");
        box->Resize(200, 100);
        canvastest::SetView(*box, 4, 1, 0, 0); // 50 x 25 mm, 4 pixels a millimetre
        box->FRing_han = 0;                    // no cursor ring in the pictures
        for (int no : {1, 2}) {
            Rmoziretu2& st = box->FMyMoziRetu[no];
            st.Haba = 25;
            st.takasa = 40;
            st.Pitch = 0;
        }
        box->FMozi_No = 1;
        box->FButonType = dtMozi;
        box->Paint_original(false);
    }
    void TearDown() override { c.FreeCanvas(); }

    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t count() { return store().Fdata.Count(); }
    const Rdata& fig(int32_t i) { return store().Fdata[static_cast<size_t>(i)]; }
    QString stringOf(int32_t i) { return store().FStrList.value(fig(i).s); }

    static int px(double x) { return static_cast<int>(x * 4); }
    static int py(double y) { return 100 - static_cast<int>(y * 4); }
    void move(double x, double y) { box->MouseMove(0, px(x), py(y)); }
    void click(uint8_t shift, double x, double y)
    {
        const MouseButton b = (shift & ssRight) ? MouseButton::Right : MouseButton::Left;
        box->MouseDown(b, ShiftState(shift), px(x), py(y));
        box->MouseUp(b, ShiftState(shift & ~(ssLeft | ssRight)), px(x), py(y));
    }
    std::vector<int> notices()
    {
        QCoreApplication::sendPostedEvents();
        std::vector<int> out;
        out.swap(posted);
        return out;
    }

    // A placed text "abcd" (5 mm long, 4 high) from (10, 10), group 3,
    // layer 5, style 2.
    int32_t placeText(const QString& s = "abcd", double x = 10, double y = 10)
    {
        Rdata t;
        t.ztyp = DrMozi;
        t.mx1 = x;
        t.my1 = y;
        t.mx2 = x + 1.25 * s.size();
        t.my2 = y;
        t.no = 2;
        t.col = 2;
        t.glp = 3;
        t.lay = 5;
        store().FStrList.append(s);
        t.s = static_cast<int32_t>(store().FStrList.size() - 1);
        store().BeginOperation();
        const int32_t i = store().data_add(t);
        cull();
        return i;
    }
    void cull()
    {
        store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y,
                               box->Fbairitu, false);
    }

    // Pixels in the colour of the preview frame drawn over the background.
    int framePixels()
    {
        const TColor bg = box->Color;
        const TColor shown = 0xC8FF00 ^ bg ^ bg;
        const QRgb rgb = qRgb(shown & 0xFF, (shown >> 8) & 0xFF, (shown >> 16) & 0xFF);
        int n = 0;
        for (int y = 0; y < box->backBuffer.height(); ++y)
            for (int x = 0; x < box->backBuffer.width(); ++x)
                n += (box->backBuffer.pixel(x, y) | 0xFF000000u) == rgb;
        return n;
    }

    canvastest::CanvasWithBus c;
    TcadBox* box = nullptr;
    std::vector<int> posted;
};

} // namespace

TEST_F(TextCommand, ATypedTextClickedTwiceIsWrittenOnce)
{
    box->SunPo.MoziRetu = "abcd";
    move(20, 12);
    click(L, 20, 12);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(stringOf(0), "abcd");
    EXPECT_EQ(fig(0).mx1, 20);
    EXPECT_EQ(fig(0).my1, 12);
    EXPECT_EQ(fig(0).mx2, 25);
    EXPECT_EQ(fig(0).no, 1);
    EXPECT_TRUE(box->SunPo.MoziRetu.isEmpty());
    EXPECT_EQ(notices(), std::vector<int>{canvas_notice::TextWritten});

    move(40, 20);
    click(L, 40, 20);
    EXPECT_EQ(count(), 1) << "nothing pending: nothing written";
}

TEST_F(TextCommand, ALeftPickThenAClickMovesTheText)
{
    placeText();
    box->FWriteGrupe_No = 0;
    box->FWriteReiya_No = 0;
    click(L, 12, 11.5);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_EQ(box->SunPo.MoziRetu, "abcd");
    EXPECT_EQ(box->FMozi_No, 2);
    EXPECT_EQ(notices(), std::vector<int>{canvas_notice::StepDone});

    move(30, 15);
    click(L, 30, 15);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(stringOf(0), "abcd");
    EXPECT_EQ(fig(0).mx1, 30);
    EXPECT_EQ(fig(0).my1, 15);
    EXPECT_EQ(fig(0).glp, 3);
    EXPECT_EQ(fig(0).lay, 5);
    EXPECT_EQ(fig(0).no, 2);
    EXPECT_EQ(box->FWriteGrupe_No, 0) << "the write layer comes back";
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(notices(), std::vector<int>{canvas_notice::TextWritten});

    Undo2(*box);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(fig(0).mx1, 10) << "one undo puts it back";
}

TEST_F(TextCommand, ARightPickThenAClickCopiesTheText)
{
    placeText();
    click(R, 12, 11.5);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    move(30, 15);
    click(L, 30, 15);
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(fig(0).mx1, 10) << "the picked text stays";
    EXPECT_EQ(fig(1).mx1, 30);
    EXPECT_EQ(fig(1).glp, 3);
    EXPECT_EQ(fig(1).lay, 5);
    EXPECT_EQ(stringOf(1), "abcd");
}

TEST_F(TextCommand, ShiftClicksOnTextsPrependAndAppend)
{
    placeText("ab", 10, 10);
    placeText("cd", 30, 10);
    box->SunPo.MoziRetu = "X";
    move(20, 20);
    click(SL, 10.5, 11.5);
    EXPECT_EQ(box->SunPo.MoziRetu, "abX");
    EXPECT_EQ(notices(), std::vector<int>{canvas_notice::StepDone});
    click(SR, 30.5, 11.5);
    EXPECT_EQ(box->SunPo.MoziRetu, "abXcd");
    EXPECT_EQ(notices(), std::vector<int>{canvas_notice::StepDone});
    click(SL, 20, 20);
    EXPECT_EQ(box->SunPo.MoziRetu, "abXcd") << "beside the texts: nothing";
    EXPECT_EQ(count(), 2) << "nothing written";
}

TEST_F(TextCommand, EnterChangesThePickedTextInPlace)
{
    placeText();
    click(L, 14.5, 11.5);
    ASSERT_EQ(box->SunPo.kiten_no, 7) << "picked near the end side";
    // The panel takes the frame point as base point (3: middle of the end
    // side) and the user lengthens the string.
    box->SunPo.M_kiten = 3;
    box->SunPo.MoziRetu = "abcdefgh";
    box->FWriteReiya_No = 0;
    Mozi_idoEnter(*box);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(stringOf(0), "abcdefgh");
    EXPECT_EQ(fig(0).mx2, 15) << "the end point stays";
    EXPECT_EQ(fig(0).mx1, 5);
    EXPECT_EQ(fig(0).lay, 5);
    EXPECT_EQ(box->DelMoziNo, -100);
    EXPECT_EQ(notices(), (std::vector<int>{canvas_notice::StepDone, canvas_notice::TextWritten}));

    Mozi_idoEnter(*box);
    EXPECT_EQ(count(), 1) << "a second Enter does nothing";
    Undo2(*box);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(stringOf(0), "abcd");
    EXPECT_EQ(fig(0).mx1, 10);
}

TEST_F(TextCommand, AChangedOrMovedTextKeepsWhatItCarries)
{
    // A text read from a peer's file: its line type, print width and the
    // file's own head beside the drawing's.
    const int32_t i = placeText();
    Rdata& t = store().Fdata[static_cast<size_t>(i)];
    t.typ = 3;
    t.atu = 6;
    model::FigureKept kept;
    kept.jwwHead = true;
    kept.jwwWidth = true;
    kept.jwwPenStyle = 3;
    kept.jwwFlags = 0x4800;
    kept.jwwPenColor = 9;
    kept.jwwCurveGroup = 77;
    t.kept = store().FKept.intern(kept);
    const auto carried = [this, &kept](const char* how) {
        SCOPED_TRACE(how);
        ASSERT_EQ(count(), 1);
        EXPECT_EQ(fig(0).typ, 3);
        EXPECT_EQ(fig(0).atu, 6);
        EXPECT_TRUE(store().FKept.of(fig(0)) == kept);
    };
    click(L, 12, 11.5);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    move(30, 15);
    click(L, 30, 15);
    carried("moved");
    EXPECT_EQ(fig(0).mx1, 30);

    click(L, 34.5, 16.5);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    box->SunPo.M_kiten = 3;
    box->SunPo.MoziRetu = "abcdefgh";
    Mozi_idoEnter(*box);
    carried("changed in place");
    EXPECT_EQ(stringOf(0), "abcdefgh");
}

TEST_F(TextCommand, AFramedTextIsOneUndoStep)
{
    box->SunPo.MoziRetu = "abcd";
    box->SunPo.Mozi_Waku = 1;
    box->SunPo.Mozi_Waku_syu = 0;
    box->SunPo.Mozi_LR = 1;
    box->SunPo.Mozi_DP = 0.5;
    click(L, 20, 12);
    ASSERT_EQ(count(), 5) << "four sides and the text";
    Undo2(*box);
    EXPECT_EQ(count(), 0);
}

TEST_F(TextCommand, TheCaptionVariantOnlyReads)
{
    placeText();
    box->FButonType = dtMozi_caption;
    click(L, 12, 11.5);
    EXPECT_EQ(box->Text, "abcd");
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(box->SunPo.MoziRetu.isEmpty());
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
}

TEST_F(TextCommand, ThePreviewFrameLeavesNothingBehind)
{
    box->SunPo.MoziRetu = "abcd";
    const QImage blank = box->backBuffer.copy();
    move(20, 12);
    ASSERT_GT(framePixels(), 0) << "the frame shows";
    move(21, 13);
    box->SunPo.MoziRetu = "abcdefgh";
    Mozi_Saisakuga(*box); // the panel changed the string
    box->All_Esc(true);
    EXPECT_EQ(box->backBuffer, blank) << "Esc";

    move(22, 14);
    ASSERT_NE(box->backBuffer, blank);
    box->CMMouseLeave();
    EXPECT_EQ(box->backBuffer, blank) << "leaving the canvas";
    box->CMMouseEnter();

    // A click without a move after a pick shows no frame, and leaves none.
    box->SunPo.MoziRetu.clear(); // the panel empties its box
    placeText("pq", 5, 18);
    box->Paint_original(false);
    click(L, 5.5, 19);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    click(L, 30, 19);
    ASSERT_EQ(fig(count() - 1).mx1, 30);
    EXPECT_EQ(framePixels(), 0);
}

TEST_F(TextCommand, APointPickHandsItsPointToTheTextCommand)
{
    box->SunPo.MoziRetu = "abcd";
    move(20, 12);
    box->dtcommand_Stock(dtNitenkan);
    click(L, 10, 10);
    click(L, 20, 14);
    ASSERT_EQ(count(), 1);
    EXPECT_DOUBLE_EQ(fig(0).mx1, 15);
    EXPECT_DOUBLE_EQ(fig(0).my1, 12);
    EXPECT_EQ(box->FButonType, dtMozi);
    EXPECT_EQ(framePixels(), 0) << "the frame at the cursor is gone";
}

TEST_F(TextCommand, APickedTextThatWentIsNotDeleted)
{
    placeText();
    Rdata line;
    line.ztyp = DrSen;
    line.typ = 1;
    line.col = 1;
    line.x2 = 40;
    line.y2 = 1;
    store().data_add(line);
    click(L, 12, 11.5);
    ASSERT_EQ(box->DelMoziNo, 0);
    // A drag-menu command deletes the picked text: the line takes its place.
    store().BeginOperation();
    store().data_del(0);
    move(30, 15);
    click(L, 30, 15);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(fig(0).ztyp, DrSen) << "the line stays";
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
}

TEST_F(TextCommand, TheDragMenuPointPicksPlaceAndMoveTextsAtTheirPoint)
{
    // A line from (10, 10) to (20, 14): its ends are read by right clicks,
    // its midpoint is (15, 12); a left click on it at (16, 12.4) gives the
    // point on the line there.
    Rdata line;
    line.ztyp = DrSen;
    line.typ = 1;
    line.col = 1;
    line.x1 = 10, line.y1 = 10, line.x2 = 20, line.y2 = 14;
    store().BeginOperation();
    store().data_add(line);
    cull();
    const auto enter = [&](Sbuttontype pick) {
        box->FlgButonType = dtMozi;
        box->FButonType = pick;
        box->Mo_Switch = true; // as the drag that opened the menu leaves it
    };
    const auto texts = [&] {
        std::vector<Rdata> out;
        for (const Rdata& f : store().Fdata)
            if (f.ztyp == DrMozi)
                out.push_back(f);
        return out;
    };

    // Placing: the pending text is written at the midpoint of two read points.
    box->SunPo.MoziRetu = "ab";
    box->Dstart = {10, 10}; // the first point, read by the press that opened the menu
    enter(dthitsuru);
    click(R, 20.2, 14.1);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_DOUBLE_EQ(texts()[0].mx1, 15);
    EXPECT_DOUBLE_EQ(texts()[0].my1, 12);
    EXPECT_EQ(box->FButonType, dtMozi);

    // A text picked to be moved (left click) or copied (right click) goes
    // to the midpoint the same way.
    struct Case {
        const char* name;
        uint8_t pickButton;
        size_t textsAfter;
    } const cases[] = {{"moved", L, 1}, {"copied", R, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->All_Esc(false);
        box->FButonType = dtMozi;
        for (int32_t i = count() - 1; i >= 0; --i)
            if (fig(i).ztyp == DrMozi) {
                store().BeginOperation();
                store().data_del(i);
            }
        placeText("cd", 40, 20);
        box->SunPo.MoziRetu.clear();
        move(40.5, 20.5);
        click(c.pickButton, 40.5, 20.5);
        ASSERT_EQ(box->FB_Switch, _Bswitch::on1) << "the text is picked";
        box->Dstart = {10, 10};
        enter(dthitsuru);
        click(R, 20.2, 14.1);
        ASSERT_EQ(texts().size(), c.textsAfter);
        EXPECT_DOUBLE_EQ(texts().back().mx1, 15);
        EXPECT_DOUBLE_EQ(texts().back().my1, 12);
        EXPECT_EQ(box->FButonType, dtMozi);
    }
}

} // namespace text_command_test
