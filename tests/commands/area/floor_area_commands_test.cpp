// The floor-area command on a canvas of the program: snapped clicks enter a
// rectangle, a triangle and a picked circle, the items stay on screen, the
// prompts by step and kind, Back and the cancel, and the result output into
// the drawing with its table placed as the same undo step.

#include "commands/area/floor_area_commands.h"
#include "commands/area/floor_area_object.h"
#include "commands/undo/undo_delete.h"
#include "platform/message_box.h"

#include "commands/select/select_fixture.h"
#include "site_area_fixture.h"
#include "support/drawing_capture.h"

#include <gtest/gtest.h>

#include <vector>

namespace floor_area_commands_test {

using selecttest::Circle;
using selecttest::Line;
using selecttest::SelectFixture;

constexpr QRgb kGreen = 0x00FF00u; // pens 1-3 on screen

struct FloorAreaCommands : SelectFixture {
    RFirstData22Record saved;
    std::vector<QString> shown; // what Gamen_Msg put on the screen
    platform::MessageBoxRecorder boxes;

    void SetUp() override
    {
        SelectFixture::SetUp();
        saved = RFirstData22;
        RFirstData22 = sitearea_test::FirstStartSettings();
        RFirstData22.SYa_Typ = 1; // solid, so that every pixel of a line shows
        RFirstData22.Sikichi_tani = 0;
        box->FMyMoziRetu = sitearea_test::Styles();
        box->FMyMoziRetu[1].col = 0xFFFFFF; // texts in white, lines in green
        box->FMozi_No = 1;
        box->FPencol = 2;
        box->FPentyp = 1;
        box->FWriteGrupe_No = 0;
        box->FWriteReiya_No = 0;
        box->FGrupe_Scale.fill(1);
        services.prompt().Gamen_Msg = [this](TcadBox&, const QString& t, bool) {
            shown.push_back(t);
        };
    }
    void TearDown() override
    {
        RFirstData22 = saved;
        SelectFixture::TearDown();
    }

    // What "□△面積" and the kind buttons of the area panel do.
    void start(uint8_t kind)
    {
        box->All_Esc(false);
        box->FButonType = dtYuka;
        box->SunPo.HeikoEncyoku = 0;
        box->SunPo.YukaMenType = kind;
        flush();
    }
    int px(double x) const { return box->WorldToPixelX(x); }
    int py(double y) const { return box->WorldToPixelY(y); }
    void move(double x, double y, ShiftState s = 0) { box->MouseMove(s, px(x), py(y)); }
    void click(double x, double y, MouseButton b = MouseButton::Left)
    {
        move(x, y);
        const ShiftState s = b == MouseButton::Left ? ssLeft : ssRight;
        box->MouseDown(b, s, px(x), py(y));
        box->MouseUp(b, 0, px(x), py(y));
    }
    // A 40 x 30 rectangle, a right triangle with legs 40 and 30, and a
    // circle of radius 15, drawn before.
    void shapes()
    {
        for (const Rdata& r :
             {Line(20, 20, 60, 20), Line(60, 20, 60, 50), Line(60, 50, 20, 50), Line(20, 50, 20, 20),
              Line(100, 20, 140, 20), Line(140, 20, 140, 50), Line(140, 50, 100, 20),
              Circle(170, 50, 15)})
            add(r);
        box->MyDraw1->sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y,
                                     box->Fbairitu, false);
    }
    TYukaMenobj* floor() { return YukaMenOf(*box); }
    int count() { return store().Fdata.Count(); }
    QStringList textsOf(int from)
    {
        QStringList out;
        for (int i = from; i < count(); ++i)
            if (fig(i).ztyp == DrMozi)
                out << store().FStrList.at(fig(i).s);
        return out;
    }
    QString hint(uint8_t kind, double x = 80, double y = 80)
    {
        box->SunPo.YukaMenType = kind;
        move(x, y);
        return box->Hint;
    }
};

TEST_F(FloorAreaCommands, ThreeShapesOnScreenThenIntoTheDrawingAndTheirTablePlaced)
{
    shapes();
    start(0);
    EXPECT_EQ(hint(0), QStringLiteral(u"  四角形　1点目指示    [左クリック：右クリック（点読取り）]"));
    // Clicks near the corners read the corners, with either button.
    click(21, 21);
    EXPECT_NE(floor(), nullptr) << "made by the first release";
    EXPECT_TRUE(flush().empty());
    EXPECT_EQ(hint(0), QStringLiteral(u"  四角形　2点目指示    [左クリック：右クリック（点読取り）]"));
    click(59, 21, MouseButton::Right);
    EXPECT_EQ(flush(), std::vector<int>{106}) << "the panel offers the result output";
    EXPECT_EQ(hint(0), QStringLiteral(u"  四角形　3点目指示    [左クリック：右クリック（点読取り）]"));
    click(59, 49);
    EXPECT_TRUE(flush().empty());
    EXPECT_EQ(hint(0), QStringLiteral(u"  四角形　4点目指示    [左クリック：右クリック（点読取り）]"));
    click(21, 49);
    EXPECT_TRUE(flush().empty());
    ASSERT_EQ(floor()->Fichi, 1);
    EXPECT_EQ(floor()->YukaData()[0].syoukei, "1200.0000");
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);

    box->SunPo.YukaMenType = 1; // "三角形"
    EXPECT_EQ(hint(1), QStringLiteral(u"  三角形　1点目指示    [左クリック：右クリック（点読取り）]"));
    click(100, 20);
    click(140, 20);
    EXPECT_EQ(flush(), std::vector<int>{106});
    EXPECT_EQ(hint(1), QStringLiteral(u"  三角形　3点目指示    [左クリック：右クリック（点読取り）]"));
    click(140, 50);
    ASSERT_EQ(floor()->Fichi, 2);
    EXPECT_EQ(floor()->YukaData()[1].syoukei, "600.0000");
    EXPECT_EQ(floor()->YukaData()[1].Fugostr.str, "2");

    box->SunPo.YukaMenType = 2; // "円･円弧"
    EXPECT_EQ(hint(2), QStringLiteral(u"  円または、円弧指示"));
    click(185, 50);
    EXPECT_EQ(flush(), std::vector<int>{106}) << "a circle taken can be put out and taken back";
    ASSERT_EQ(floor()->Fichi, 3);
    EXPECT_EQ(floor()->YukaData()[2].Box_Type, YukaCircle);
    EXPECT_EQ(floor()->YukaData()[2].syoukei, "706.5000");
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_TRUE(boxes.boxes().empty());

    // The items come back after every full redraw: the circle's radius
    // runs from its centre towards the click.
    box->backBuffer.fill(canvastest::kBlack);
    box->Paint_original(false);
    EXPECT_EQ(at(172, 50), kGreen);
    // Only the overlay, in its own mode only.
    box->backBuffer.fill(canvastest::kBlack);
    YukaMen_View(*box);
    EXPECT_EQ(at(172, 50), kGreen);
    box->FButonType = dtSikichi;
    box->backBuffer.fill(canvastest::kBlack);
    YukaMen_View(*box);
    EXPECT_EQ(canvastest::LitPixels(*box), 0);
    box->FButonType = dtYuka;

    const test_support::Drawing before = test_support::Capture(store());
    const int drawn = count();
    YukaMen_Hozon(*box);
    EXPECT_EQ(floor(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    // Per item its sign, mark and two texts; the right triangle no height,
    // the circle one text and its radius.
    ASSERT_EQ(count(), drawn + 12);
    EXPECT_EQ(textsOf(drawn), (QStringList{"1", "40.00", "30.00", "2", "40.00", "30.00", "3", "15.00"}));
    EXPECT_EQ(store().FDdata.Count(), 12) << "one operation";
    const ZuDrawType kinds[] = {DrMozi, Dren, DrMozi, DrMozi, DrMozi, Dren, DrMozi, DrMozi,
                                DrMozi, Dren, DrMozi, DrSen};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const Rdata& f = fig(drawn + i);
        EXPECT_EQ(f.ztyp, kinds[i]);
        EXPECT_EQ(f.glp, 0);
        EXPECT_EQ(f.flg, 0);
        EXPECT_EQ(f.typ, 1);
        if (f.ztyp == Dren) {
            EXPECT_EQ(f.henpei, 0.7);
            EXPECT_EQ(f.col, 2) << "the current pen";
            EXPECT_EQ(f.r, 3.0);
        } else if (f.ztyp == DrSen) {
            EXPECT_EQ(f.col, 2);
        } else {
            EXPECT_EQ(f.col, 0);
            EXPECT_EQ(f.no, 1);
        }
    }
    // The list of what the next full redraw draws was rebuilt for the view.
    EXPECT_EQ(store().FSakugaData.size(), static_cast<size_t>(count()));
    // The table waits in the copy data, in the current pen.
    EXPECT_EQ(box->FButonType, dtcopyMenseki);
    ASSERT_EQ(store().FCopydata.size(), static_cast<size_t>(4 * 3 + 8));
    for (const Rdata& r : store().FCopydata)
        EXPECT_EQ(r.col, 2);
    EXPECT_TRUE(store().FDDStrList.contains(QStringLiteral("2506.5000"))) << "the total";
    EXPECT_TRUE(store().FDDStrList.contains(QStringLiteral("40.00 X 30.00 X 1/2")));
    EXPECT_EQ(box->SunPo.b_x, 1);
    EXPECT_EQ(box->SunPo.H_kakudo, 0);

    const int copies = static_cast<int>(store().FCopydata.size());
    click(100, 90);
    EXPECT_EQ(count(), drawn + 12 + copies) << "placed once";
    Undo2(*box);
    EXPECT_EQ(test_support::Capture(store()), before)
        << "one undo takes back the items and the table";
}

TEST_F(FloorAreaCommands, ClicksThatReadNoPointOrNoCircleAreRefusedVisibly)
{
    shapes();
    start(0);
    click(80, 80);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(floor(), nullptr);
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral(u"点無し")});
    click(20, 20);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    // A middle click takes no point, and does not repeat the last one.
    box->MouseDown(MouseButton::Middle, ssMiddle, px(60), py(20));
    box->MouseUp(MouseButton::Middle, 0, px(60), py(20));
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_TRUE(flush().empty());

    // The circle pick reads a point (here the rectangle's corner) and takes
    // the figure nearest the click: a side.
    start(2);
    shown.clear();
    click(21, 21);
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral(u"円無し")});
    ASSERT_NE(floor(), nullptr);
    EXPECT_EQ(floor()->Fichi, 0);
    EXPECT_TRUE(flush().empty()) << "nothing taken, nothing offered";
    // The prompt of the circle kind stays on while the step is 0.
    EXPECT_EQ(hint(2), QStringLiteral(u"  円または、円弧指示"));
}

TEST_F(FloorAreaCommands, ShownArcsBeyondAHalfAndEllipsesAreRefusedWithAMessage)
{
    add(selecttest::SelectFixture::Arc(50, 50, 20, 0, 270));
    Rdata ellipse = Circle(150, 50, 20);
    ellipse.henpei = 0.5;
    add(ellipse);
    box->MyDraw1->sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y,
                                 box->Fbairitu, false);
    start(2);
    click(70, 50);
    click(170, 50);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral(u"半円以上の円弧は、計算できません！"));
    EXPECT_EQ(boxes.boxes()[1].text, QStringLiteral(u"楕円は計算できません！"));
    EXPECT_EQ(floor()->Fichi, 0);
    EXPECT_TRUE(flush().empty()) << "a refused figure is no item to put out";
}

TEST_F(FloorAreaCommands, ResultOutputWithoutItemsLeavesTheLastOperationUndoable)
{
    shapes();
    start(2);
    click(21, 21); // a corner of lines: no item, but the object
    ASSERT_NE(floor(), nullptr);
    // The line drawn before is the last operation.
    store().BeginOperation();
    store().data_add(Line(10, 90, 50, 90));
    const int drawn = count();
    YukaMen_Hozon(*box);
    EXPECT_EQ(count(), drawn) << "no figures";
    EXPECT_TRUE(store().FCopydata.empty());
    EXPECT_EQ(box->FButonType, dtcopyMenseki);
    box->All_Esc(false); // the placement cancelled
    Undo2(*box);
    EXPECT_EQ(count(), drawn - 1) << "undo still takes back the line";
}

TEST_F(FloorAreaCommands, OutputWithAShapeBegunWritesTheFinishedItemsOnly)
{
    shapes();
    start(1);
    for (auto [x, y] : {std::pair{100.0, 20.0}, {140.0, 20.0}, {140.0, 50.0}})
        click(x, y);
    start(0); // the panel's cancel leaves nothing
    EXPECT_EQ(floor(), nullptr);
    box->SunPo.YukaMenType = 1;
    for (auto [x, y] : {std::pair{100.0, 20.0}, {140.0, 20.0}, {140.0, 50.0}, {20.0, 20.0},
                        {60.0, 20.0}})
        click(x, y);
    ASSERT_EQ(floor()->Fichi, 1);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);
    const int drawn = count();
    YukaMen_Hozon(*box);
    EXPECT_EQ(count(), drawn + 4);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(store().FDDStrList.count(QStringLiteral("600.0000")), 2) << "the row and the total";
}

TEST_F(FloorAreaCommands, BackAndCancel)
{
    shapes();
    start(2);
    click(185, 50);
    ASSERT_EQ(floor()->Fichi, 1);
    EXPECT_EQ(at(172, 50), kGreen);
    YukaMen_Back(*box);
    ASSERT_NE(floor(), nullptr);
    EXPECT_EQ(floor()->Fichi, 0);
    EXPECT_NE(at(172, 50), kGreen) << "redrawn without it";
    click(185, 50);
    EXPECT_EQ(floor()->YukaData()[0].Fugostr.str, "1") << "the first sign again";

    // Back keeps a shape begun.
    box->SunPo.YukaMenType = 0;
    click(20, 20);
    click(60, 20);
    YukaMen_Back(*box);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on2);

    const int before = host.invalidateAllCount;
    box->All_Esc(false);
    EXPECT_EQ(floor(), nullptr);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(host.invalidateAllCount, before + 1);
    // Back, the output and the cancel without a floor area do nothing.
    box->FButonType = dtYuka;
    YukaMen_Back(*box);
    YukaMen_Hozon(*box);
    YukaMen_esc(*box);
    EXPECT_TRUE(store().FCopydata.empty());
    EXPECT_EQ(box->FButonType, dtYuka);
}

} // namespace floor_area_commands_test
