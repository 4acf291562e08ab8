// Where the text command puts a text: the base points and alignment of the
// pending text, its preview frame, the frame figures round placed texts,
// the character under a point, and the text read at a point.

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "commands/text/character_position.h"
#include "commands/text/text_base_point.h"
#include "commands/text/text_frame.h"
#include "commands/text/text_read.h"
#include "kernel/text/jtext_utils.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "model/undo.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace text_geometry_test {

namespace {

// ---- Base points and alignment (no canvas) ----

PendingPlacement Placement(double L, double d, uint8_t kiten, double theta = 0)
{
    PendingPlacement p;
    p.L = L;
    p.d = d;
    p.M_kiten = kiten;
    p.theta = theta;
    p.pendingEmpty = false;
    return p;
}

TEST(TextBasePoint, NineBasePointsAndTheirShifts)
{
    const TextBaseShifts sh{-1, 2, 3, -1, 5, 6};
    struct Case {
        uint8_t kiten;
        double LL, dd;       // unshifted
        double sLL, sdd;     // shifted
    } cases[] = {
        {0, 0, 0, -1, -1},  {1, 5, 0, 7, -1},   {2, 10, 0, 13, -1},
        {3, 10, 2, 13, 7},  {4, 10, 4, 13, 10}, {5, 5, 4, 7, 10},
        {6, 5, 2, 7, 7},    {7, 0, 4, -1, 10},  {8, 0, 2, -1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kiten));
        TMoziKiten k;
        k.KeiSan(c.kiten, 10, 4, false, sh);
        EXPECT_EQ(k.LL, c.LL);
        EXPECT_EQ(k.dd, c.dd);
        k.KeiSan(c.kiten, 10, 4, true, sh);
        EXPECT_EQ(k.LL, c.sLL);
        EXPECT_EQ(k.dd, c.sdd);
    }
    TMoziKiten k;
    k.LL = 7;
    k.KeiSan(9, 10, 4, true, sh);
    EXPECT_EQ(k.LL, 7) << "a number above 8 writes nothing";
}

TEST(TextBasePoint, BaseLineForAGivenPoint)
{
    // Text 10 long, 4 across, its base point at (30, 40).
    struct Case {
        uint8_t kiten;
        double theta;
        double x1, y1, x2, y2;
    } cases[] = {
        {0, 0, 30, 40, 40, 40},  {6, 0, 25, 38, 35, 38}, {2, 0, 20, 40, 30, 40},
        {0, 90, 30, 40, 30, 50}, {6, 90, 32, 35, 32, 45}, {2, 90, 30, 30, 30, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kiten) << " at " << c.theta);
        const TpointDblDbl hd = PlacePendingText(Placement(10, 4, c.kiten, c.theta), 30, 40);
        EXPECT_NEAR(hd.x1, c.x1, 1e-12);
        EXPECT_NEAR(hd.y1, c.y1, 1e-12);
        EXPECT_NEAR(hd.x2, c.x2, 1e-12);
        EXPECT_NEAR(hd.y2, c.y2, 1e-12);
        if (c.theta == 0) {
            EXPECT_EQ(hd.y2, hd.y1) << "exactly along x";
            EXPECT_EQ(hd.x2, hd.x1 + 10);
        }
    }
    TpointDblDbl hd{};
    // Base point 9 places as 0.
    hd = PlacePendingText(Placement(10, 4, 9), 30, 40);
    EXPECT_EQ(hd.x1, 30);
    EXPECT_EQ(hd.y1, 40);
    // No string: no length; base points 0, 1 and 2 coincide.
    for (uint8_t kiten : {0, 1, 2}) {
        hd = PlacePendingText(Placement(0, 4, kiten), 30, 40);
        EXPECT_EQ(hd.x1, 30);
        EXPECT_EQ(hd.x2, 30);
    }
}

TEST(TextBasePoint, AlignmentWithThePickedText)
{
    PendingPlacement p = Placement(10, 4, 0);
    p.Rx = 5;
    p.Ry = 7.3;
    p.alignment = 1;
    TpointDblDbl hd = PlacePendingText(p, 30, 40);
    EXPECT_EQ(hd.x1, 30);
    EXPECT_EQ(hd.y1, 7.3) << "the picked text's y, exactly";
    p.alignment = 2;
    hd = PlacePendingText(p, 30, 40);
    EXPECT_EQ(hd.x1, 5);
    EXPECT_EQ(hd.y1, 40);
    // At axis angle 30: the nearest point of the 30-degree line through R.
    p.alignment = 1;
    p.Zikukaku = 30;
    p.theta = 30;
    hd = PlacePendingText(p, 30, 40);
    const double ux = std::cos(M_PI / 6), uy = std::sin(M_PI / 6);
    const double t = (30 - 5) * ux + (40 - 7.3) * uy;
    EXPECT_NEAR(hd.x1, 5 + t * ux, 1e-9);
    EXPECT_NEAR(hd.y1, 7.3 + t * uy, 1e-9);
    // Other values, and no pending string, align nothing.
    p.Zikukaku = 0;
    p.theta = 0;
    p.alignment = 3;
    EXPECT_EQ(PlacePendingText(p, 30, 40).y1, 40);
    p.alignment = 1;
    p.pendingEmpty = true;
    EXPECT_EQ(PlacePendingText(p, 30, 40).y1, 40);
}

// ---- Frame figures (no canvas) ----

void ExpectPoint(const Tpointdbl& p, double x, double y)
{
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

TEST(TextFrameFigure, BoxCornersAtZeroAndAQuarterTurn)
{
    TextFrameFigure f = TextFrameCorners({0, 0}, {10, 0}, 2.5, 0, 4, 0.5);
    ExpectPoint(f.C[0], 14, -0.5);
    ExpectPoint(f.C[1], -4, 3);
    ExpectPoint(f.C[2], 14, 3);
    ExpectPoint(f.C[3], -4, -0.5);
    ExpectPoint(f.M, 5, 1.25);
    // The same text turned a quarter about its base point, exactly.
    f = TextFrameCorners({0, 0}, {0, 10}, 2.5, 90, 4, 0.5);
    ExpectPoint(f.C[0], 0.5, 14);
    ExpectPoint(f.C[1], -3, -4);
    ExpectPoint(f.C[2], -3, 14);
    ExpectPoint(f.C[3], 0.5, -4);
    // Within 0.001 degree of no turn, the bound included, the box is not
    // turned at all.
    f = TextFrameCorners({0, 0}, {10, 0}, 2.5, 0.001, 4, 0.5);
    ExpectPoint(f.C[0], 14, -0.5);
    ExpectPoint(f.C[1], -4, 3);
}

// ---- Character position (no canvas) ----

class CharacterPosition : public ::testing::Test {
protected:
    void SetUp() override
    {
        styles[1].Haba = 25;
        styles[1].takasa = 40;
        styles[1].Pitch = 0;
        styles[2] = styles[1];
        styles[2].Pitch = 5;
    }
    // A horizontal text of style `no` from (0, 0) along x.
    TMoziSetuDanobj At(const QString& s, double x, uint8_t typ, int no = 1, double y = 0.3)
    {
        Rdata t;
        t.ztyp = DrMozi;
        t.mx2 = 50;
        t.no = static_cast<uint8_t>(no);
        return TMoziSetuDanobj(t, s, styles, x, y, 0, 0, 0, typ);
    }
    TRRmoziretu2 styles{};
};

const QString kFullThree = QString::fromUtf8("あいう");
const QString kFace = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two units

TEST_F(CharacterPosition, CutBoundaries)
{
    struct Case {
        const char* what;
        QString text;
        double x;
        bool hit;
        QString before, after;
        int ichi;
        double set2;
    } cases[] = {
        {"within half a step of the start", kFullThree, 0.5, true, "", kFullThree, 0, 0},
        {"nearer the start of the second", kFullThree, 3.0, true, QString::fromUtf8("あ"),
         QString::fromUtf8("いう"), 1, 2.5},
        {"exactly between two boundaries", kFullThree, 3.75, false, "", "", 0, 0},
        {"second half of the last character", kFullThree, 7.0, false, "", "", 0, 0},
        {"beyond the end", kFullThree, 9.0, false, "", "", 0, 0},
        {"third quarter of a full before a half", QString::fromUtf8("あa"), 1.5, false, "", "",
         0, 0},
        {"a pair is one character: before it", "a" + kFace + "b", 1.3, true, "a", kFace + "b", 1,
         1.25},
        {"a pair is one character: after it", "a" + kFace + "b", 3.8, true, "a" + kFace, "b", 3,
         3.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TMoziSetuDanobj o = At(c.text, c.x, 0);
        EXPECT_EQ(o.HenStr1(), c.before);
        EXPECT_EQ(o.HenStr2(), c.after);
        EXPECT_EQ(o.Mozi_ichi(), c.ichi);
        EXPECT_EQ(o.Set2_x(), c.set2);
        EXPECT_EQ(o.Set2_y(), 0);
    }
    // With a pitch, a foot beyond the reach of every boundary finds nothing
    // (pitch 0.5: boundaries at 0, 3 and 6, each reaching 1.25).
    EXPECT_EQ(At(kFullThree, 1.5, 0, 2).HenStr2(), "");
    EXPECT_EQ(At(kFullThree, 1.8, 0, 2).HenStr2(), QString::fromUtf8("いう"));
}

TEST_F(CharacterPosition, StepsAndRemovals)
{
    EXPECT_EQ(At("No9", 2.7, 2).HenStr1(), "No10");
    EXPECT_EQ(At("No9", 2.7, 1).HenStr1(), "No8");
    // Before the base point, within a step: the first character.
    EXPECT_EQ(At("7ab", -1.0, 2).HenStr1(), "8ab");
    EXPECT_EQ(At("7ab", -1.0, 2).HenStr2(), "ab");
    // In a gap, closer than a step to the next start: the next character.
    EXPECT_EQ(At(kFullThree, 2.6, 3, 2).HenStr1(), QString::fromUtf8("あう"));
    EXPECT_EQ(At(QString::fromUtf8("あ"), 1.0, 3).HenStr1(), "");
    // No series to step: the string as given.
    EXPECT_EQ(At("ab%", 2.6, 2).HenStr1(), "ab%");
    // A pair goes whole, never half of it.
    const TMoziSetuDanobj o = At("a" + kFace + "b", 2.0, 3);
    EXPECT_EQ(o.HenStr1(), "ab");
    EXPECT_EQ(o.HenStr2(), "b");
    const TMoziSetuDanobj up = At("x" + kFace, 2.0, 2);
    EXPECT_EQ(up.HenStr2(), "");
    EXPECT_TRUE(up.HenStr1().endsWith(kFace)) << "the pair, stepped or not, stays whole";
    // No caller asks for the span of two points: it finds nothing.
    EXPECT_EQ(At(kFullThree, 3.0, 4).HenStr1(), "");
}

TEST_F(CharacterPosition, VerticalTextStepsByTheHeight)
{
    Rdata t;
    t.ztyp = DrMozi;
    t.mx1 = 10;
    t.my1 = 0;
    t.mx2 = 10;
    t.my2 = -8.5;
    t.kakudo = 270;
    t.no = 1;
    t.y_t = 32;
    const TMoziSetuDanobj o(t, QString::fromUtf8("あい"), styles, 9.0, -4.2, 0, 0, 32, 0);
    EXPECT_EQ(o.HenStr1(), QString::fromUtf8("あ"));
    EXPECT_EQ(o.Set2_x(), 10) << "exactly on the vertical";
    EXPECT_EQ(o.Set2_y(), -4.0);
}

// ---- On a canvas: the preview frame and the text read ----

class TextOnCanvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(registry, services);
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->Resize(200, 100);
        canvastest::SetView(*box, 4, 1, 0, 0); // 4 pixels a millimetre, 50 x 25 mm
        for (int no : {1, 2, 3, 4}) {
            Rmoziretu2& st = box->FMyMoziRetu[no];
            st.Haba = 25;
            st.Pitch = 0;
        }
        box->FMyMoziRetu[1].takasa = 40;  // a box on screen
        box->FMyMoziRetu[2].takasa = 10;  // a bar
        box->FMyMoziRetu[3].takasa = 60;  // the outline
        box->FMyMoziRetu[4].takasa = 100; // tall vertical steps
        box->FMyMoziRetu[4].Haba = 60;
        box->SunPo.MoziRetu = "abcd";
        box->FMozi_No = 1;
        canvastest::ClearToBlack(*box);
        MoziXorPen(*box);
    }
    void TearDown() override
    {
        model::SetSunpoSingle(model::sunpo_offset::a_left, 0);
        model::SetSunpoSingle(model::sunpo_offset::a_down, 0);
        MoziZure_Han = true;
    }
    bool lit(int px, int py) { return box->backBuffer.pixel(px, py) != canvastest::kBlack; }
    bool litNear(int px, int py)
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (lit(px + dx, py + dy))
                    return true;
        return false;
    }
    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t addText(const QString& s, double x1, double y1, double x2, double y2, double kakudo,
                    int no = 1, uint8_t lay = 0)
    {
        Rdata t;
        t.ztyp = DrMozi;
        t.mx1 = x1;
        t.my1 = y1;
        t.mx2 = x2;
        t.my2 = y2;
        t.kakudo = kakudo;
        t.no = static_cast<uint8_t>(no);
        t.lay = lay;
        store().FStrList.append(s);
        t.s = static_cast<int32_t>(store().FStrList.size() - 1);
        const int32_t i = store().cdata_add(t);
        store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y,
                               box->Fbairitu, false);
        return i;
    }

    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;
};

TEST_F(TextOnCanvas, ShiftsOnlyWithTheSwitch)
{
    model::SetSunpoSingle(model::sunpo_offset::a_left, -1);
    model::SetSunpoSingle(model::sunpo_offset::a_down, -1);
    MoziWaku_Keisan(*box, 0, true, 10, 10);
    EXPECT_EQ(box->SunPo.M_HD.x1, 11);
    EXPECT_EQ(box->SunPo.M_HD.y1, 11);
    EXPECT_EQ(box->SunPo.M_HD.x2, 11 + 5.0);
    EXPECT_EQ(box->Mozid, 4);
    MoziWaku_Keisan(*box, 0, false, 10, 10);
    EXPECT_EQ(box->SunPo.M_HD.x1, 10);
    MoziZure_Han = false;
    MoziWaku_Keisan(*box, 0, true, 10, 10);
    EXPECT_EQ(box->SunPo.M_HD.x1, 10);
}

// Text "abcd" of width 25: 5 mm long, from (10, 10): pixels x 40..60, y
// 100 - 4y.
TEST_F(TextOnCanvas, PreviewFormsBySizeAtZeroDegrees)
{
    // Height 4 mm: s 0.8, the box: its top edge at y 14, nothing inside.
    MoziWaku_Sakuga(*box, 10, 10);
    EXPECT_TRUE(litNear(50, 44));
    EXPECT_TRUE(litNear(50, 60));
    EXPECT_FALSE(litNear(50, 52));
    EXPECT_FALSE(lit(50, 58)) << "no line at a tenth of the height";

    // Height 1 mm: s 0.2, a thick bar through the middle.
    canvastest::ClearToBlack(*box);
    MoziXorPen(*box);
    box->FMozi_No = 2;
    MoziWaku_Sakuga(*box, 10, 10);
    EXPECT_TRUE(litNear(50, 58));
    EXPECT_FALSE(lit(50, 54)) << "no top edge";

    // Height 6 mm: s 1.2, the outline with its line at a tenth.
    canvastest::ClearToBlack(*box);
    MoziXorPen(*box);
    box->FMozi_No = 3;
    MoziWaku_Sakuga(*box, 10, 10);
    EXPECT_TRUE(litNear(50, 36));
    EXPECT_TRUE(litNear(50, 58));
    EXPECT_FALSE(litNear(50, 48));
}

TEST_F(TextOnCanvas, PreviewTurnedAndTakenAway)
{
    box->SunPo.H_kakudo = 45;
    const QImage blank = box->backBuffer.copy();
    MoziWaku_Sakuga(*box, 10, 10);
    // At 45 degrees even a box-sized text shows the outline: its line at
    // a tenth of the height runs beside the base line's middle.
    const double c = std::cos(M_PI / 4);
    const double mx = 10 + 2.5 * c - 0.4 * c, my = 10 + 2.5 * c + 0.4 * c;
    EXPECT_TRUE(litNear(box->WorldToPixelX(mx), box->WorldToPixelY(my)));
    const double cx = 10 + 2.5 * c - 2 * c, cy = 10 + 2.5 * c + 2 * c;
    EXPECT_FALSE(litNear(box->WorldToPixelX(cx), box->WorldToPixelY(cy))) << "the box's middle";
    // Drawn again exactly, it is gone.
    MoziWaku_Again(*box);
    EXPECT_EQ(box->backBuffer, blank);
    // The pending string changes in between: the kept frame still goes.
    MoziWaku_Sakuga(*box, 12, 12);
    box->SunPo.MoziRetu = "a much longer string";
    MoziWaku_Again(*box);
    EXPECT_EQ(box->backBuffer, blank);
}

TEST_F(TextOnCanvas, VerticalTextThroughTheViewKeepsItsSide)
{
    // Downward from above the view to below it: the frame lies on the
    // text's left, seen along it, which is +x.
    box->FMozi_No = 4;
    box->SunPo.y_t = 32;
    box->SunPo.H_kakudo = 270;
    box->SunPo.MoziRetu = QString::fromUtf8("あいうえお");
    MoziWaku_Sakuga(*box, 20, 40);
    ASSERT_LT(box->SunPo.M_HD.y2, 0);
    EXPECT_TRUE(litNear(box->WorldToPixelX(26), 50)) << "the side at +6 mm";
    EXPECT_FALSE(litNear(box->WorldToPixelX(14), 50)) << "not at -6 mm";
}

TEST_F(TextOnCanvas, FrameFiguresOfAPlacedText)
{
    RkoteiSun& sp = box->SunPo;
    sp.Mozi_LR = 4;
    sp.Mozi_DP = 0.5;
    sp.Mozi_enr = 3.5;
    box->FPencol = 2;
    box->FPentyp = 1;
    MoziWaku_Kakutei(*box, 0, store(), 0, 0, 10, 0, 2.5, 0);
    ASSERT_EQ(store().Fdata.Count(), 4);
    const Rdata& first = store().Fdata[0];
    EXPECT_EQ(first.x1, -4);
    EXPECT_EQ(first.y1, -0.5);
    EXPECT_EQ(first.x2, 14);
    EXPECT_EQ(first.y2, -0.5);
    EXPECT_EQ(first.col, 2);
    EXPECT_EQ(store().FDdata.Count(), 4) << "one step";

    MoziWaku_Kakutei(*box, 1, store(), 0, 0, 10, 0, 2.5, 0);
    const Rdata& circle = store().Fdata[4];
    EXPECT_EQ(circle.ztyp, Dren);
    EXPECT_EQ(circle.r, 3.5);
    EXPECT_EQ(circle.henpei, 1);
    EXPECT_EQ(circle.ex1, 5);
    EXPECT_EQ(circle.ey1, 1.25);
    EXPECT_EQ(store().FDdata.Count(), 1) << "a step of its own";

    MoziWaku_Kakutei(*box, 2, store(), 0, 0, 10, 0, 2.5, 0);
    const Rdata& ellipse = store().Fdata[5];
    EXPECT_EQ(ellipse.r, 9);
    EXPECT_DOUBLE_EQ(ellipse.henpei, 3.5 / 18);
    EXPECT_EQ(ellipse.ex1, 5);
    EXPECT_EQ(ellipse.ey1, 1.25);
    EXPECT_EQ(ellipse.katamuki, 0);

    // An ellipse of no length, and an unknown kind, add nothing.
    sp.Mozi_LR = 0;
    MoziWaku_Kakutei(*box, 2, store(), 3, 3, 3, 3, 2.5, 0);
    MoziWaku_Kakutei(*box, 3, store(), 0, 0, 10, 0, 2.5, 0);
    EXPECT_EQ(store().Fdata.Count(), 6);

    // The second back end draws the box at once and adds the same figures.
    canvastest::ClearToBlack(*box);
    box->FDi2D_han = true;
    sp.Mozi_LR = 4;
    MoziWaku_Kakutei(*box, 0, store(), 10, 10, 20, 10, 2.5, 0);
    ASSERT_EQ(store().Fdata.Count(), 10);
    EXPECT_EQ(store().Fdata[6].x1, 6);
    EXPECT_EQ(store().Fdata[6].y1, 9.5);
    EXPECT_TRUE(litNear(box->WorldToPixelX(15), box->WorldToPixelY(13)));
}

TEST_F(TextOnCanvas, ReadingTheTextAtAPoint)
{
    QString s = "unchanged";
    EXPECT_FALSE(Mozi_yomu(*box, 10, 10, s, false)) << "an empty drawing";
    EXPECT_EQ(s, "unchanged");
    EXPECT_EQ(box->DelMoziNo, -1);

    // Two texts over one another: the shorter base line is read.
    addText("long text", 5, 10, 30, 10, 0);
    const int32_t shortText = addText("short", 8, 10, 15, 10, 0);
    box->DelMoziNo = 7;
    ASSERT_TRUE(Mozi_yomu(*box, 10, 11, s, true));
    EXPECT_EQ(s, "short");
    EXPECT_EQ(box->DelMoziNo, 7) << "only read";
    EXPECT_TRUE(box->Hani_kiokuAru);
    EXPECT_EQ(store().Fdata[static_cast<size_t>(shortText)].flg, 0);

    ASSERT_TRUE(Mozi_yomu(*box, 14.5, 13.5, s, false));
    EXPECT_EQ(box->DelMoziNo, shortText);
    EXPECT_EQ(box->DelMoziSerial, store().Fdata.serial(static_cast<size_t>(shortText)));
    EXPECT_EQ(store().Fdata[static_cast<size_t>(shortText)].flg, FlgMarked);
    EXPECT_EQ(box->SunPo.ZokuSeiData.mx1, 8);
    EXPECT_EQ(box->SunPo.kiten_no, 6) << "near the top right";

    // A miss of a pick forgets the picked text; a miss of a read changes nothing.
    s = "kept";
    EXPECT_FALSE(Mozi_yomu(*box, 40, 20, s, true));
    EXPECT_EQ(s, "kept");
    EXPECT_EQ(box->DelMoziNo, shortText);
    EXPECT_FALSE(Mozi_yomu(*box, 40, 20, s, false));
    EXPECT_EQ(s, "");
    EXPECT_EQ(box->DelMoziNo, -1);

    // A text on a layer shown only for display is never read.
    store().FRead_Check[0][3] = 1;
    addText("display only", 35, 20, 45, 20, 0, 1, 3);
    EXPECT_FALSE(Mozi_yomu(*box, 40, 21, s, true));

    // The first found, with the cut position under the point.
    ASSERT_TRUE(Mozi_yomu2(*box, 10.1, 11, s, true));
    EXPECT_EQ(s, "long text");
    EXPECT_EQ(box->SunPo.Mozi_kazu, 4) << "half-width steps of 1.25 from x 5";
}

TEST(TextFramePoint, NearestOfTheNine)
{
    // A text from (0, 0) to (10, 0), 4 high.
    EXPECT_EQ(NearestTextFramePoint(0, 0, 10, 0, 4, 5, 3.8), 3) << "middle of the top";
    EXPECT_EQ(NearestTextFramePoint(0, 0, 10, 0, 4, 9.8, 0.2), 8) << "the end point";
    EXPECT_EQ(NearestTextFramePoint(0, 0, 10, 0, 4, 0.1, 0.1), 2) << "the base point";
    // Turned to 90: just beside the middle of its base line, inside the band.
    EXPECT_EQ(NearestTextFramePoint(0, 0, 0, 10, 4, -0.3, 5), 5);
    // No length: the top points fall on the base line's ends.
    EXPECT_EQ(NearestTextFramePoint(3, 3, 3, 3, 4, 3, 3), 0);
}

} // namespace

} // namespace text_geometry_test
