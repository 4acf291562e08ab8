// The rubber bands that the plain modes keep on the screen in XOR survive a
// repaint of part of the window (an exposure, a prompt or a marker taken
// off, a figure erased): the repaint draws the band again there, so the next
// move erases all of it and the window shows exactly what a fresh draw of
// the band at the new place shows, with no piece of the old band left.
// Likewise the pointer leaving the canvas takes the band off (no move would),
// and coming back the next move draws it afresh with nothing of it left.

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "model/store_fixtures.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace band_repaint_test {

namespace {

using storetest::Circle;
using storetest::Line;

class BandRepaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(registry, services);
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->Resize(400, 300);
        box->All_Esc(false);
        box->Color = 0xFFFFFF;
        for (int p = 1; p <= 9; ++p)
            box->Pen_color[p] = 0x0000FF * (p % 2) + 0x00AA00 * (p / 2 % 2) + 0x550055;
        box->FSentakucol = 0x00FF00;
        box->FPencol = 1;
        box->FPentyp = 1;
        box->FPenwidth = 1;
        box->FGrupe_Scale[0] = 1;
        box->SunPo.ZokuSeiData.col = 2;
        box->SunPo.ZokuSeiData.typ = 1;
        box->SunPo.EnSets_r = 0; // the drafter free in angle and length
        box->SunPo.tanido_kaku = 0;
        box->SunPo.SyoukyoTyp.set(); // the picks of the editing modes take every pen
        // Figures under the bands: the repaint draws them again.
        store().BeginOperation();
        for (double f : {0.3, 0.5, 0.7})
            store().data_add(Line(at(0.1, f).x, at(0.1, f).y, at(0.9, f).x, at(0.9, f).y));
        store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y,
                               box->Fbairitu, false);
        repaintWhole();
    }

    Tdrawinp& store() { return *box->MyDraw1; }

    // A point of the view, as a fraction of its width and height from its
    // top left corner.
    Tpointdbl at(double fx, double fy) const
    {
        return {box->left_x + (box->Right_x - box->left_x) * fx,
                box->Right_y + (box->left_y - box->Right_y) * fy};
    }
    // A strip down the middle of the window, 16 pixels wide.
    QRect middleStrip() const { return QRect(box->Width / 2 - 8, 0, 16, box->Height); }
    // A tenth of the view's width, in drawing units.
    double unit() const { return at(0.1, 0).x - at(0, 0).x; }
    void click(Tpointdbl p, ShiftState s = ssLeft)
    {
        const ModeHandlers& h = registry.handlers(box->FButonType);
        ASSERT_TRUE(h.Down && h.Up);
        h.Down(*box, s, p.x, p.y);
        h.Up(*box, 0, p.x, p.y);
    }
    void move(Tpointdbl p) { registry.handlers(box->FButonType).Move(*box, 0, p.x, p.y); }
    void repaint(const QRect& r) { box->RepaintArea(QRegion(r), false); }
    void repaintWhole()
    {
        box->RepaintArea(QRegion(0, 0, box->Width, box->Height), true);
    }

    // The band drawn at p1, a part of the window round `area` repainted,
    // the band moved to p2: the window equals a fresh draw of the band at
    // p2 on a window repainted whole.
    void expectNoStrayPiece(const std::string& what, Sbuttontype mode,
                            const std::function<void()>& start, Tpointdbl p1, Tpointdbl p2,
                            const QRect& area)
    {
        SCOPED_TRACE(what);
        box->All_Esc(false);
        box->FButonType = mode;
        repaintWhole();
        start();
        const QImage before = box->backBuffer.copy(area);
        move(p1);
        ASSERT_NE(box->backBuffer.copy(area), before) << "the band crosses the repainted area";
        repaint(area);
        move(p2);
        const QImage got = box->backBuffer.copy();

        repaintWhole();
        move(p2);
        EXPECT_EQ(got, box->backBuffer) << "a piece of the band at p1 stayed";
        box->All_Esc(false);
        expectLeavingTakesTheBand(mode, start, p1, p2);
    }

    // The band drawn at p1, the pointer off the canvas: the window shows
    // what a repaint of it shows; back on the canvas and moved to p2, it
    // shows what a fresh draw of the band at p2 shows.
    void expectLeavingTakesTheBand(Sbuttontype mode, const std::function<void()>& start,
                                   Tpointdbl p1, Tpointdbl p2)
    {
        const auto bandAtP1 = [&] {
            box->All_Esc(false);
            box->FButonType = mode;
            repaintWhole();
            box->CMMouseEnter();
            start();
            move(p1);
            box->CMMouseLeave();
        };
        bandAtP1();
        // The prompt at the canvas corner (an angle measured so far) stands
        // until the next prompt; it is no band.
        const QRegion prompt = box->PromptArea;
        const auto withoutPrompt = [&prompt](QImage img) {
            QPainter p(&img);
            for (const QRect& r : prompt)
                p.fillRect(r, Qt::black);
            return img;
        };
        const QImage left = withoutPrompt(box->backBuffer.copy());
        repaintWhole();
        EXPECT_EQ(left, withoutPrompt(box->backBuffer)) << "the band stayed when the pointer left";

        bandAtP1();
        box->CMMouseEnter();
        move(p2);
        const QImage back = box->backBuffer.copy();
        repaintWhole();
        move(p2);
        EXPECT_EQ(back, box->backBuffer) << "a piece of the band came back with the pointer";
        box->All_Esc(false);
    }

    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;
};

// A square round a point of the view, `half` pixels to each side.
QRect Around(const TcadBox& box, Tpointdbl p, int half = 12)
{
    const int x = box.WorldToPixelX(p.x), y = box.WorldToPixelY(p.y);
    return QRect(x - half, y - half, 2 * half, 2 * half);
}

} // namespace

TEST_F(BandRepaint, LineCommands)
{
    const Tpointdbl start = at(0.2, 0.2), p1 = at(0.8, 0.8), p2 = at(0.7, 0.3);
    const QRect area = Around(*box, at(0.5, 0.5));
    for (Sbuttontype mode : {dtSen, dtDraf})
        expectNoStrayPiece(mode == dtSen ? "dtSen" : "dtDraf", mode, [&] { click(start); }, p1,
                           p2, area);
}

TEST_F(BandRepaint, Rectangles)
{
    const Tpointdbl start = at(0.3, 0.3), p1 = at(0.7, 0.7), p2 = at(0.6, 0.8);
    const QRect rightEdge = Around(*box, at(0.7, 0.5));
    expectNoStrayPiece("dtBox", dtBox, [&] { click(start); }, p1, p2, rightEdge);
    expectNoStrayPiece("dtBoxSen", dtBoxSen, [&] { click(start); }, p1, p2, rightEdge);

    // The fixed-size rectangle follows the cursor from the start, centred.
    box->SunPo.Box_bd = {40, 20};
    box->SunPo.BoxKiten_ichi = 4;
    const Tpointdbl centre = at(0.5, 0.5);
    expectNoStrayPiece("dtBoxsunpo", dtBoxsunpo, [] {}, centre, at(0.3, 0.3),
                       Around(*box, {centre.x + 20, centre.y}));
}

TEST_F(BandRepaint, CirclesAndArcs)
{
    RkoteiSun& sp = box->SunPo;
    sp.En_henpei = 1;
    sp.En_katamuki = 0;
    sp.En_f_kaku = sp.En_e_kaku = 0;
    sp.En_r = 15;
    // Every figure below crosses the strip.
    const QRect strip = middleStrip();
    const Tpointdbl centre = at(0.5, 0.5);
    expectNoStrayPiece("dtEnFree", dtEnFree, [&] { click(centre); }, at(0.6, 0.5), at(0.65, 0.6),
                       strip);
    expectNoStrayPiece("dtEnKotei", dtEnKotei, [] {}, centre, at(0.45, 0.4), strip);
    for (Sbuttontype mode : {dtEnko, dtEnkoKotei})
        expectNoStrayPiece(mode == dtEnko ? "dtEnko" : "dtEnkoKotei", mode,
                           [&] {
                               click(centre);
                               click({centre.x + 15, centre.y});
                           },
                           at(0.3, 0.5), at(0.5, 0.7), strip);
    const Tpointdbl a = at(0.3, 0.5), b = at(0.7, 0.5);
    for (Sbuttontype mode : {dtEn3ten, dthanEn})
        expectNoStrayPiece(mode == dtEn3ten ? "dtEn3ten" : "dthanEn", mode,
                           [&] {
                               click(a);
                               click(b);
                           },
                           at(0.5, 0.4), at(0.5, 0.6), strip);
}

TEST_F(BandRepaint, RangeRectangles)
{
    const Tpointdbl start = at(0.3, 0.3), p1 = at(0.7, 0.7), p2 = at(0.6, 0.8);
    const QRect rightEdge = Around(*box, at(0.7, 0.5));
    const std::pair<Sbuttontype, const char*> modes[] = {
        {dtHani, "dtHani"}, {dtHaniGai, "dtHaniGai"}, {dtKiritoriHani, "dtKiritoriHani"}};
    for (const auto& [mode, name] : modes)
        expectNoStrayPiece(name, mode, [&] { click(start); }, p1, p2, rightEdge);
}

// The outlines whose fixed sides the overlays draw again, with rubber edges
// to the cursor; the fixed sides keep off the figures, so that drawn in XOR
// while clicked or in copy mode by the overlay they look alike.
TEST_F(BandRepaint, PolygonRangeAndFreeCurve)
{
    const Tpointdbl v1 = at(0.2, 0.35), v2 = at(0.8, 0.4);
    const QRect strip = middleStrip();
    expectNoStrayPiece("dtHanipg", dtHanipg,
                       [&] {
                           click(v1);
                           click(v2);
                       },
                       at(0.45, 0.8), at(0.6, 0.9), strip);
    expectNoStrayPiece("dtSupuLine", dtSupuLine,
                       [&] {
                           click(v1);
                           click(v2);
                       },
                       at(0.3, 0.8), at(0.6, 0.9), strip);
}

TEST_F(BandRepaint, PrintFrame)
{
    box->SunPo.pri_kakudo = 0;
    box->Print_width = 100;
    box->Print_Height = 50;
    box->FPrintbairitu = 1;
    box->SunPo.P_kiten = 4; // the frame centred on the cursor
    const QRect strip = middleStrip();
    expectNoStrayPiece("dtprintsen", dtprintsen, [] {}, at(0.45, 0.4), at(0.35, 0.5), strip);
}

TEST_F(BandRepaint, PictureFrames)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("red.png");
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(file, "PNG"));
    const Tpointdbl lowerLeft = at(0.1, 0.25), upperRight = at(0.25, 0.1);
    ASSERT_TRUE(store().BitMapdata_add(lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y, 0, 0,
                                       file, 0, false));
    box->SunPo.TateyokoHi = 0;
    const Tpointdbl inside = at(0.2, 0.2);
    const QRect strip = middleStrip();
    box->SunPo.H_D1 = {-20, -10};
    box->SunPo.H_D2 = {20, 10};
    expectNoStrayPiece("dtpictureMove", dtpictureMove, [&] { click(inside); }, at(0.5, 0.6),
                       at(0.6, 0.7), strip);
    expectNoStrayPiece("dtpictureKakudai", dtpictureKakudai, [&] { click(inside); },
                       at(0.7, 0.6), at(0.8, 0.7), strip);
}

TEST_F(BandRepaint, TextFrame)
{
    box->FMozi_No = 5;
    box->FMyMoziRetu[5].Haba = 50;
    box->FMyMoziRetu[5].takasa = 50;
    box->FMyMoziRetu[5].Pitch = 0;
    const QRect strip = middleStrip();
    expectNoStrayPiece("dtMozi", dtMozi,
                       [&] { box->SunPo.MoziRetu = QStringLiteral("ABCDEFGH"); },
                       at(0.47, 0.5), at(0.3, 0.6), strip);
}

// The preview of the copy data, here one selected line.
TEST_F(BandRepaint, CopyPreviews)
{
    box->SunPo.b_x = box->SunPo.b_y = 1; // copies at their own size
    const Tpointdbl base = at(0.2, 0.4);
    const Tpointdbl top = at(0.2, 0.35), bottom = at(0.2, 0.45);
    store().data_add(Line(top.x, top.y, bottom.x, bottom.y));
    const int32_t selected = store().Fdata.Count() - 1;
    store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y, box->Fbairitu,
                           false);
    auto select = [&] {
        store().Fdata[size_t(selected)].flg = FlgMarked;
        repaintWhole();
    };
    const QRect strip = middleStrip();
    for (Sbuttontype mode : {dtCopyFree, dtIdoFree})
        expectNoStrayPiece(mode == dtCopyFree ? "dtCopyFree" : "dtIdoFree", mode,
                           [&] {
                               select();
                               click(base);
                           },
                           at(0.5, 0.4), at(0.6, 0.5), strip);
    // The held copy follows the cursor from the start.
    expectNoStrayPiece("dtcopyMenseki", dtcopyMenseki,
                       [&] {
                           select();
                           store().CopyData_cls();
                           store().Copy_add(0, 0);
                           box->Dstart = base;
                       },
                       at(0.5, 0.4), at(0.6, 0.5), strip);
}

TEST_F(BandRepaint, LineEditBands)
{
    const QRect strip = middleStrip();
    // The cursor square of the intersection cut, small: the repainted area
    // is round it.
    const Tpointdbl square = at(0.3, 0.4);
    expectNoStrayPiece("dtSenkotensetu", dtSenkotensetu, [] {}, square, at(0.6, 0.6),
                       Around(*box, square));
    // The offset line's band, parallel to the picked line.
    box->SunPo.FukuSun = unit();
    expectNoStrayPiece("dtFukusen", dtFukusen, [&] { click(at(0.5, 0.3)); }, at(0.5, 0.2),
                       at(0.5, 0.4), strip);
    // The drag menu's box.
    expectNoStrayPiece("dtDraggu", dtDraggu,
                       [&] {
                           box->Hit_Switch = true;
                           box->DFNstart = at(0.3, 0.3);
                       },
                       at(0.7, 0.7), at(0.6, 0.8), Around(*box, at(0.7, 0.5)));
}

TEST_F(BandRepaint, ConstructionBands)
{
    const QRect strip = middleStrip();
    // The centre line's rubber segment, its end on the reference line.
    expectNoStrayPiece("dtSencyusin2", dtSencyusin2,
                       [&] {
                           const Tpointdbl a = at(0.1, 0.9), b = at(0.9, 0.1);
                           box->Hit_sen = {a.x, a.y, b.x, b.y};
                           box->Dstart = at(0.2, 0.2);
                           box->S_Switch = true;
                       },
                       at(0.8, 0.2), at(0.7, 0.3), strip);
    box->SunPo.Wsen_Kan1 = box->SunPo.Wsen_kan2 = unit() / 4;
    for (Sbuttontype mode : {dtwsen, dtsinko})
        expectNoStrayPiece(mode == dtwsen ? "dtwsen" : "dtsinko", mode,
                           [&] { click(at(0.2, 0.4)); }, at(0.8, 0.45), at(0.7, 0.6), strip);
    // The offset circle round a picked circle, outside then inside it.
    const Tpointdbl centre = at(0.5, 0.5);
    store().data_add(Circle(centre.x, centre.y, unit()));
    store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y, box->Fbairitu,
                           false);
    box->SunPo.FukuSun = unit() / 2;
    expectNoStrayPiece("dtFukuen", dtFukuen, [&] { click({centre.x + unit(), centre.y}); },
                       {centre.x + 2 * unit(), centre.y}, {centre.x + unit() / 3, centre.y}, strip);
    // The offset line between given ends, before its first end.
    box->SunPo.FukuSun = unit();
    expectNoStrayPiece("dtFukuSenTanbu", dtFukuSenTanbu, [&] { click(at(0.5, 0.3)); },
                       at(0.5, 0.2), at(0.5, 0.4), strip);
}

TEST_F(BandRepaint, ArcAndAngleBands)
{
    const QRect strip = middleStrip();
    expectNoStrayPiece("dtkyokusen3ten", dtkyokusen3ten,
                       [&] {
                           click(at(0.2, 0.5));
                           click(at(0.5, 0.35));
                       },
                       at(0.8, 0.5), at(0.8, 0.6), strip);
    expectNoStrayPiece("dtKakudoSokutei", dtKakudoSokutei,
                       [&] {
                           click(at(0.5, 0.5));
                           click(at(0.7, 0.5));
                       },
                       at(0.3, 0.45), at(0.35, 0.6), strip);
}

TEST_F(BandRepaint, BatchRangeLines)
{
    const QRect strip = middleStrip();
    const std::pair<Sbuttontype, _Bswitch> steps[] = {{dtiikatusin, _Bswitch::on2},
                                                       {dtiikatuBubun, _Bswitch::on3}};
    for (const auto& [mode, step] : steps)
        expectNoStrayPiece(mode == dtiikatusin ? "dtiikatusin" : "dtiikatuBubun", mode,
                           [&, step = step] {
                               box->FB_Switch = step;
                               box->Dstart = at(0.2, 0.2);
                           },
                           at(0.8, 0.8), at(0.7, 0.3), strip);
}

TEST_F(BandRepaint, PolygonsAndTangentCircles)
{
    const QRect strip = middleStrip();
    box->SunPo.En_r = unit();
    box->SunPo.Bunkatu = 5;
    box->SunPo.TakakuType = 1; // the size is the corner radius
    expectNoStrayPiece("dttakakukeikotei", dttakakukeikotei, [] {}, at(0.5, 0.4), at(0.3, 0.6),
                       strip);
    expectNoStrayPiece("dttakakukeiFree", dttakakukeiFree, [&] { click(at(0.5, 0.5)); },
                       at(0.6, 0.5), at(0.55, 0.6), strip);
    for (Sbuttontype mode : {dtEnSeSen3ten, dtEnSeSen3tenN})
        expectNoStrayPiece(mode == dtEnSeSen3ten ? "dtEnSeSen3ten" : "dtEnSeSen3tenN", mode,
                           [&] {
                               click(at(0.3, 0.5));
                               click(at(0.7, 0.5));
                           },
                           at(0.5, 0.3), at(0.5, 0.7), strip);
    // The circle touching the two lines picked, through the cursor's side.
    expectNoStrayPiece("dtEnSeSen3sen", dtEnSeSen3sen,
                       [&] {
                           click(at(0.5, 0.3));
                           click(at(0.5, 0.5));
                       },
                       at(0.45, 0.4), at(0.7, 0.4), strip);
    // The tangent at a given point of a circle, from its start to the
    // cursor: the second band keeps left of the repainted strip. The note
    // of the last click is cleared first, as the next full redraw would.
    const Tpointdbl centre = at(0.5, 0.5);
    store().data_add(Circle(centre.x, centre.y, unit()));
    store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y, box->Fbairitu,
                           false);
    const Tpointdbl top{centre.x, centre.y + unit()};
    for (Sbuttontype mode : {dtSesentenSitei, dtSesenKakuSitei})
        expectNoStrayPiece(mode == dtSesentenSitei ? "dtSesentenSitei" : "dtSesenKakuSitei", mode,
                           [&] {
                               click(top);
                               click(top);
                               click({centre.x - 2 * unit(), top.y});
                               repaintWhole();
                           },
                           {centre.x + 2 * unit(), top.y}, {centre.x - unit() / 2, top.y},
                           strip);
}

TEST_F(BandRepaint, HatchRectangle)
{
    expectNoStrayPiece("dtHachi2ten", dtHachi2ten, [&] { click(at(0.3, 0.3)); }, at(0.7, 0.7),
                       at(0.6, 0.8), Around(*box, at(0.7, 0.5)));
}

} // namespace band_repaint_test
