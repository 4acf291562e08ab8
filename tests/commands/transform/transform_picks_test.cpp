// The picks of an external transformation on the canvas (point, chain, line,
// circle and text kinds), the commit of its selection before the program
// runs, and the settings block handed to external programs. The view is one
// pixel per millimetre from (0, 0) to (200, 100), at scale 1.

#include "commands/transform/transform_commit.h"
#include "commands/transform/transform_picks.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/notifications.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/curves/free_curve_builder.h"
#include "commands/register_all_families.h"
#include "commands/undo/undo_delete.h"
#include "model/store_fixtures.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <initializer_list>
#include <vector>

namespace transform_picks_test {

namespace {

using storetest::Circle;
using storetest::Line;

constexpr TColor kPending = 0x00FF00; // the chain's polyline

// Drives the external-transformation mode through its registered handlers, as real clicks would,
// and records what comes out: notices to the owner window in posted, and messages to the user in
// shown. Results are read from the cursor point SunPo.Enc_za, the copy data, the chain object and
// the pixels of the back buffer. FGkasen selects the kind of pick, so a test sets it before the
// first click. The later tests call the commit and the settings block directly on the same canvas.
class TransformPicks : public ::testing::Test, protected canvastest::CanvasWithBus {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(registry, services);
        // Replaces the on-screen message by a recorder, so refusals can be compared as text.
        services.prompt().Gamen_Msg = [this](TcadBox&, const QString& text, bool) {
            shown << text;
        };
        MakeCanvas([this](const QString&, int message) {
            // Notices are offsets from WM_USER; taking it off lets them be compared with the
            // canvas_notice values.
            posted.push_back(message - platform::WM_USER);
        });
        box->Fmessage_name = QStringLiteral("TFrame31");
        box->Resize(200, 100);
        canvastest::SetView(*box, 1, 1, 0, 0);
        // The pixel counts below take everything that is not black as drawn, so the buffer has to
        // start black.
        canvastest::ClearToBlack(*box);
        box->Color = 0x000000;
        box->FDi2D_han = false;
        box->FSentakucol2 = kPending;
        box->FGrupe_Scale.fill(1);
        box->FButonType = dttenGaibuopt;
    }
    void TearDown() override { FreeCanvas(); }

    Tdrawinp& store() { return *box->MyDraw1; }
    // An earlier operation adds the figures; they are displayed.
    void draw(std::initializer_list<Rdata> figs) { canvastest::DrawShown(*box, figs); }
    // One full click. The handlers are looked up by the current mode, and the flush delivers
    // queued notices, so posted is complete when this returns.
    void press(double x, double y, ShiftState s)
    {
        const ModeHandlers& h = registry.handlers(box->FButonType);
        h.Down(*box, s, x, y);
        h.Up(*box, 0, x, y);
        bus->flush();
    }
    TSupuLineobj& chain() { return *SupuLine(*box); }
    // The lit pixels of the pixel row of world y, between world x0 and x1.
    int litOnRow(double y, double x0, double x1) const
    {
        int n = 0;
        const int py = box->WorldToPixelY(y);
        for (int px = box->WorldToPixelX(x0); px <= box->WorldToPixelX(x1); ++px)
            n += box->backBuffer.pixel(px, py) != canvastest::kBlack;
        return n;
    }

    std::vector<int> posted;
    QStringList shown;
};

TEST_F(TransformPicks, APointPickTakesTheCursorWithTheOffsetWhenItApplies)
{
    box->FGkasen = 0;
    box->FGrupe_Scale[0] = 50;
    box->SunPo.ofs_x = 10;
    box->SunPo.ofs_y = 0;
    box->SunPo.Zikukaku = 90;
    struct Case {
        const char* what;
        bool resident;
        ShiftState shift;
        double dx, dy;
    } const cases[] = {
        // 10 real mm at 1:50 is 0.2 on the paper, turned by 90 degrees.
        {"resident offset", true, ssLeft, 0, 0.2},
        {"Ctrl held", false, ssLeft | ssCtrl, 0, 0.2},
        {"no offset", false, ssLeft, 0, 0},
        {"Shift makes no difference", false, ssLeft | ssShift, 0, 0},
    };
    for (const Case& c : cases) {
        posted.clear();
        box->FOfsetRen = c.resident;
        // The handler is called directly, so the canvas's own record of the held Ctrl key is set
        // here to agree with the shift state passed in.
        box->Shift_Han = c.shift.is(ssLeft | ssCtrl);
        press(40, 30, c.shift);
        EXPECT_NEAR(box->SunPo.Enc_za.x, 40 + c.dx, 1e-12) << c.what;
        EXPECT_NEAR(box->SunPo.Enc_za.y, 30 + c.dy, 1e-12) << c.what;
        EXPECT_EQ(posted, std::vector<int>{canvas_notice::PointPlaced}) << c.what;
        EXPECT_FALSE(box->S_Switch) << c.what;
    }
    EXPECT_EQ(store().Fdata.Count(), 0) << "a pick changes nothing in the drawing";
}

TEST_F(TransformPicks, RefusedClicksPostNothing)
{
    draw({Line(10, 20, 190, 20)});
    // Marker values: the void right click must leave them as they are.
    box->SunPo.Enc_za = {1, 2};
    // A right click far from every figure reads no point: silently void.
    press(100, 80, ssRight);
    EXPECT_TRUE(posted.empty());
    // With no accepted button on record, the middle click that follows has nothing to repeat.
    EXPECT_EQ(box->S_button, _M_button::none);
    EXPECT_EQ(box->SunPo.Enc_za.x, 1);
    EXPECT_TRUE(shown.isEmpty());

    // A middle click right after it is void too; after an accepted left
    // click it counts as a left click.
    press(50, 50, ssMiddle);
    EXPECT_TRUE(posted.empty());
    press(60, 60, ssLeft);
    press(70, 65, ssMiddle);
    EXPECT_EQ(posted.size(), 2u);
    EXPECT_EQ(box->SunPo.Enc_za.x, 70);

    // A text pick is refused on every click.
    posted.clear();
    box->FGkasen = 4;
    press(50, 20, ssLeft);
    press(50, 20, ssLeft);
    EXPECT_TRUE(posted.empty());
    // The message says that texts are not supported yet. It appears once for each click, so a
    // refusal does not silence the next one.
    EXPECT_EQ(shown, QStringList({QStringLiteral(u"文字はまだ未対応"),
                                  QStringLiteral(u"文字はまだ未対応")}));
}

TEST_F(TransformPicks, FigurePicksTakeOnlyTheNearestFigureOfTheirKind)
{
    // A line along y = 20 on layer 0, a circle through (100, 22) on layer
    // 0, a line along y = 60 on hidden layer 1 and one along y = 80 on
    // display-only layer 2.
    draw({Line(10, 20, 90, 20), Circle(100, 30, 8), Line(10, 60, 190, 60, 0, 1),
          Line(10, 80, 190, 80, 0, 2)});
    // Picking only reads a figure, so a display-only layer still offers its figures while a hidden
    // one does not.
    store().FRead_Check[0][1] = LayerHidden;
    store().FRead_Check[0][2] = LayerDisplayOnly;
    struct Case {
        const char* what;
        uint8_t kind;
        double x, y;
        bool taken;
        // Reads "no line" or "no circle"; null where the pick succeeds, and then not looked at.
        const char16_t* refusal;
    } const cases[] = {
        {"a line", 2, 50, 21, true, nullptr},
        {"a circle", 3, 100, 21, true, nullptr},
        {"the circle is nearer than the line", 2, 93, 22.5, false, u"線無"},
        {"the line is nearer than the circle", 3, 89, 20, false, u"円無"},
        {"a line on a hidden layer", 2, 50, 60, false, u"線無"},
        {"a line on a display-only layer", 2, 50, 80, true, nullptr},
        {"nothing near", 3, 150, 40, false, u"円無"},
    };
    for (const Case& c : cases) {
        posted.clear();
        shown.clear();
        // Picks add to the copy data, so the figure of the previous case has to go before the
        // count is checked.
        store().CopyData_cls();
        box->FGkasen = c.kind;
        press(c.x, c.y, ssLeft);
        if (c.taken) {
            EXPECT_EQ(posted, std::vector<int>{canvas_notice::PointPlaced}) << c.what;
            ASSERT_EQ(store().FCopydata.Count(), 1) << c.what;
            EXPECT_EQ(store().FCopydata[0].ztyp, c.kind == 2 ? DrSen : Dren) << c.what;
            EXPECT_TRUE(shown.isEmpty()) << c.what;
        } else {
            EXPECT_TRUE(posted.empty()) << c.what;
            EXPECT_TRUE(store().FCopydata.empty()) << c.what;
            EXPECT_EQ(shown, QStringList{QString::fromUtf16(c.refusal)}) << c.what;
            EXPECT_TRUE(box->S_Switch) << "the next click tries again: " << c.what;
        }
        // The cursor point is taken even when the figure is refused, so a changed Enc_za does not
        // prove a successful pick.
        EXPECT_EQ(box->SunPo.Enc_za.x, c.x) << c.what;
    }
}

// Repeated picks are not filtered: the same line goes in once per click, and each click posts its
// own notice.
TEST_F(TransformPicks, ALinePickedTwiceIsTwiceInTheCopyData)
{
    draw({Line(10, 20, 90, 20)});
    box->FGkasen = 2;
    press(40, 20, ssLeft);
    press(60, 21, ssLeft);
    EXPECT_EQ(posted, (std::vector<int>{canvas_notice::PointPlaced, canvas_notice::PointPlaced}));
    ASSERT_EQ(store().FCopydata.Count(), 2);
    EXPECT_EQ(store().FCopydata[0].x1, 10);
    EXPECT_EQ(store().FCopydata[1].x1, 10);
    EXPECT_GT(litOnRow(20, 12, 88), 0) << "the picked line is highlighted";
}

TEST_F(TransformPicks, WithoutAWindowToTellEveryPickStillTakesItsPoint)
{
    draw({Line(10, 20, 90, 20)});
    // The name FNO stands for no receiver. The pick does its work in full, so a missing notice
    // alone does not mean a refusal.
    box->Fmessage_name = QStringLiteral("FNO");
    box->FGkasen = 2;
    press(30, 20, ssLeft);
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(box->SunPo.Enc_za.x, 30);
    EXPECT_EQ(store().FCopydata.Count(), 1);
}

TEST_F(TransformPicks, AChainDrawsItsSidesAndTheCancelPaintsThemOver)
{
    box->FGkasen = 1;
    const ModeHandlers& h = registry.handlers(box->FButonType);
    // Moves before clicking, as a mouse does, so the rubber band is at the new point when the side
    // is fixed.
    auto step = [&](double x, double y) {
        h.Move(*box, 0, x, y);
        press(x, y, ssLeft);
    };
    step(20, 50);
    EXPECT_EQ(canvastest::LitPixels(*box), 0) << "the first point draws nothing";
    EXPECT_EQ(chain().kazu, 1);
    h.Move(*box, 0, 60, 50); // the rubber band
    EXPECT_GT(litOnRow(50, 25, 55), 0);
    step(100, 50);
    step(100, 80);
    ASSERT_EQ(chain().kazu, 3);
    // The chain's points are counted from 1, so the last one is at index kazu.
    EXPECT_EQ(chain().Sp_X[1], 20);
    EXPECT_EQ(chain().Sp_X[2], 100);
    EXPECT_EQ(chain().Sp_Y[3], 80);
    EXPECT_EQ(posted, std::vector<int>(3, canvas_notice::PointPlaced));
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    EXPECT_EQ(box->SunPo.Enc_za.y, 80);
    // Nearly all of the 71 pixels must be lit; the margin allows for gaps, but a missing side
    // would fail.
    EXPECT_GT(litOnRow(50, 25, 95), 60) << "the first side";
    h.Move(*box, 0, 150, 90);

    // A full redraw draws the sides again.
    box->Paint_original(false);
    EXPECT_GT(litOnRow(50, 25, 95), 60);

    // Puts a band on the screen again after the full redraw, so that the cancel has both sides and
    // a band to remove.
    h.Move(*box, 0, 150, 90);
    box->All_Esc(false);
    // Kept before the repaint, which then supplies the picture to compare with, pixel by pixel.
    const QImage cancelled = box->backBuffer.copy();
    box->Paint_original(false); // the drawing without the chain
    EXPECT_EQ(cancelled, box->backBuffer) << "sides and band painted over";
    EXPECT_EQ(chain().kazu, 0);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
}

TEST_F(TransformPicks, CancellingAChainOfOnePointPaintsOverItsBandOnlyWhenItIsShown)
{
    box->FGkasen = 1;
    const ModeHandlers& h = registry.handlers(box->FButonType);
    press(20, 50, ssLeft);
    box->Paint_original(false); // no band on the screen now
    // The redraw has removed any band, so the cancel must leave every pixel alone; painting over a
    // band that is not there would show as a difference.
    const QImage before = box->backBuffer.copy();
    tenGaibu_esc(*box);
    EXPECT_EQ(box->backBuffer, before);
    // The band can be drawn again after the first cancel, and this time it is on the screen, so
    // the second cancel has to remove it.
    h.Move(*box, 0, 80, 50);
    EXPECT_GT(litOnRow(50, 25, 75), 0);
    tenGaibu_esc(*box);
    EXPECT_EQ(litOnRow(50, 25, 75), 0);
}

// ---- The commit ----

TEST_F(TransformPicks, TheCommitDeletesTheSelectionUnlessTheBatchKeepsIt)
{
    struct Case {
        uint8_t delHan;
        int left;
    } const cases[] = {{0, 3}, {1, 1}, {10, 1}};
    for (const Case& c : cases) {
        store().All_clear();
        // Two marked lines on editable layer 0, a third unmarked.
        draw({Line(10, 10, 90, 10), Line(10, 30, 90, 30), Line(10, 50, 90, 50)});
        store().Fdata[0].flg = 1;
        store().Fdata[1].flg = 1;
        // An earlier operation that is still undoable.
        store().BeginOperation();
        // Added after the marking and left unmarked, so it survives every case; hence the + 1 in
        // the counts below.
        store().data_add(Line(100, 90, 190, 90));
        ASSERT_EQ(store().FDdata.Count(), 1);

        GaibuHani_kakutei(*box, c.delHan);
        EXPECT_EQ(store().Fdata.Count(), c.left + 1) << int(c.delHan);
        if (c.delHan == 0) {
            // Nothing changed: the earlier operation is the one undo takes.
            Undo2(*box);
            // The undo removed the line added last, 4 to 3. Had the commit opened an operation
            // without deleting anything, the undo would have found that one instead.
            EXPECT_EQ(store().Fdata.Count(), 3) << int(c.delHan);
        } else {
            // The record of the earlier add is gone from the list, which shows that the commit
            // began a new operation.
            EXPECT_EQ(store().FDdata.Count(), 2) << "only the deletions: " << int(c.delHan);
            // The figures read back join the same operation.
            box->SenGaibuAdd(0, 0, 5, 5, 1, 1, 1);
            Undo2(*box);
            EXPECT_EQ(store().Fdata.Count(), 4) << int(c.delHan);
            // The count alone could hide a swap, so this also checks that the line ending at x = 5
            // is really gone.
            for (int i = 0; i < store().Fdata.Count(); ++i)
                EXPECT_NE(store().Fdata[static_cast<size_t>(i)].x2, 5) << int(c.delHan);
        }
    }
}

// Being marked is not enough for deletion: the layer must also be editable. Display-only figures
// can be picked but are not removed.
TEST_F(TransformPicks, TheCommitKeepsMarkedFiguresOfDisplayOnlyLayers)
{
    draw({Line(10, 10, 90, 10, 0, 0), Line(10, 30, 90, 30, 0, 3)});
    store().FRead_Check[0][3] = LayerDisplayOnly;
    store().Fdata[0].flg = 1;
    store().Fdata[1].flg = 1;
    GaibuHani_kakutei(*box, 1);
    ASSERT_EQ(store().Fdata.Count(), 1);
    EXPECT_EQ(store().Fdata[0].lay, 3);
}

TEST_F(TransformPicks, TheCommitTakesThePendingChainOffTheScreen)
{
    box->FGkasen = 1;
    press(20, 50, ssLeft);
    press(100, 50, ssLeft);
    ASSERT_GT(litOnRow(50, 25, 95), 0);
    // Called with 0, which deletes nothing, so clearing the chain does not depend on the deletion
    // setting.
    GaibuHani_kakutei(*box, 0);
    EXPECT_EQ(litOnRow(50, 25, 95), 0);
}

TEST_F(TransformPicks, TheSettingsBlockTellsScalesStylesAndCurrentAttributes)
{
    box->FGrupe_Scale.fill(1);
    box->FGrupe_Scale[1] = 50;
    box->FGrupe_Scale[2] = 2.5;
    // Small enough to be written with an exponent; the block expects 1E-6 with a capital E and no
    // padding zeros.
    box->FGrupe_Scale[15] = 0.000001;
    for (int i = 1; i <= 10; ++i) {
        box->FMyMoziRetu[static_cast<size_t>(i)].Haba = static_cast<uint16_t>(20 * i);
        box->FMyMoziRetu[static_cast<size_t>(i)].takasa = static_cast<uint16_t>(25 * i);
        // Starts at -1 for style 1, so a negative spacing has to keep its sign in the output.
        box->FMyMoziRetu[static_cast<size_t>(i)].Pitch = static_cast<int16_t>(i - 2);
    }
    box->FMyMoziRetu[0].Haba = 999; // style 0 is not written
    box->FWriteGrupe_No = 3;
    box->FWriteReiya_No = 15;
    box->FPencol = 7;
    box->FPentyp = 2;
    // Lies beyond the ten styles written above and is still passed on unchanged.
    box->FMozi_No = 12;
    QStringList list{QStringLiteral("before")};
    Gaibuclip_read(*box, list);
    // Compared line by line, labels included, so the order and the exact half-width characters
    // count. The scale line holds sixteen values, groups 0 to 15, while the three style lines hold
    // ten each, styles 1 to 10.
    const QStringList block{
        QStringLiteral("read_begin"),
        QStringLiteral(u"#ｸﾞﾙｰﾌﾟ毎のｽｹｰﾙ"),
        QStringLiteral("setgrupe_scale:1:50:2.5:1:1:1:1:1:1:1:1:1:1:1:1:1E-6"),
        QStringLiteral(u"#文字幅"),
        QStringLiteral("setmoji_haba:20:40:60:80:100:120:140:160:180:200"),
        QStringLiteral(u"#文字高さ"),
        QStringLiteral("setmoji_takasa:25:50:75:100:125:150:175:200:225:250"),
        QStringLiteral(u"#文字空き"),
        QStringLiteral("setmoji_aki:-1:0:1:2:3:4:5:6:7:8"),
        QStringLiteral(u"#現在の書き込みｸﾞﾙｰﾌﾟNO"),
        QStringLiteral("setgrupe_no:3"),
        QStringLiteral(u"#現在の書き込みﾚｲﾔNO"),
        QStringLiteral("setlay_no:15"),
        QStringLiteral(u"#現在のﾍﾟﾝ色NO"),
        QStringLiteral("setpen_col:7"),
        QStringLiteral(u"#現在のﾍﾟﾝ種NO"),
        QStringLiteral("setpen_typ:2"),
        QStringLiteral(u"#現在の文字NO"),
        QStringLiteral("setmozi_no:12"),
        QStringLiteral("read_end"),
    };
    EXPECT_EQ(list, QStringList{QStringLiteral("before")} + block);
    // The block is appended and nothing is cleared, so a second call yields a second block; a
    // caller that wants a single one has to start from a list without it.
    Gaibuclip_read(*box, list);
    EXPECT_EQ(list, QStringList{QStringLiteral("before")} + block + block);
}

} // namespace

} // namespace transform_picks_test
