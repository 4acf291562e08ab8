// The copy data on the canvas: the XOR preview that follows the cursor and
// its erase, the interruption of a large preview, the drawing of a placed
// copy before it is added (both back ends), and placing, undoing and
// redoing copies, moves and mirror moves.

#include "commands/copy/copy_drawing.h"
#include "commands/copy/copy_item_image.h"
#include "commands/copy/copy_preview.h"
#include "commands/undo/undo_delete.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/copy_slots.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "model/store_fixtures.h"
#include "platform/input_probe.h"
#include "support/canvas_view.h"
#include "support/drawing_capture.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace copy_preview_and_drawing_test {

namespace {

using platform::ScriptedInputProbe;

// Starts from the store fixture's line and overrides only type and colour, so every other field
// keeps the fixture's value. Tests that need a stretch mark or a curve mark set it on the returned
// record.
Rdata Line(double x1, double y1, double x2, double y2, uint8_t typ = 1, uint8_t col = 1)
{
    Rdata r = storetest::Line(x1, y1, x2, y2);
    r.typ = typ;
    r.col = col;
    return r;
}

// Angles are in degrees and henpei is the ratio of the second half axis to the radius. Equal start
// and end angles, as in 0 and 0, stand for the closed figure: Probes turns that zero span into
// 360.
Rdata Curve(double cx, double cy, double radius, double henpei, double start, double end,
            double tilt, uint8_t col = 2)
{
    Rdata r = storetest::Circle(cx, cy, radius);
    r.col = col;
    r.henpei = henpei;
    r.kaisikaku = start;
    r.syurokaku = end;
    r.katamuki = tilt;
    return r;
}

Rdata Dot(double x, double y, uint8_t col = 3)
{
    Rdata r = storetest::Point(x, y);
    r.col = col;
    return r;
}

// One placement of the copy data: constraint, displacement, target, turn,
// factors.
struct Place {
    // The defaults are the identity placement, so Place{} shows the copy data where it lies. The
    // factors default to 1 because a factor of zero makes the preview draw nothing at all.
    int heiko = 0;
    double dx = 0, dy = 0, kx = 0, ky = 0, a = 0, bx = 1, by = 1;
};

using test_support::Capture;
using test_support::Drawing;

// Points on a figure to look at: the line's middle and first quarter, a
// curve at three parametric angles along it, just inside a point's ring.
std::vector<Tpointdbl> Probes(const TcadBox& box, const Rdata& f)
{
    std::vector<Tpointdbl> probes;
    if (f.ztyp == DrSen) {
        probes = {{(f.x1 + f.x2) / 2, (f.y1 + f.y2) / 2},
                  {f.x1 + (f.x2 - f.x1) / 4, f.y1 + (f.y2 - f.y1) / 4}};
    } else if (f.ztyp == Dren) {
        // A span of zero or less runs through 0 degrees or is a full turn, so 360 is added. Start
        // 30 and end 200 give 170; start 0 and end 0 give 360.
        double span = f.syurokaku - f.kaisikaku;
        if (span <= 0)
            span += 360;
        for (double u : {0.25, 0.5, 0.75}) {
            const double t = (f.kaisikaku + u * span) * kDegToRad;
            // The angle is parametric: the second axis is flattened first and the result is then
            // turned by the tilt. For centre (6, 6), radius 4, ratio 0.5, angles 20 to 250 and
            // tilt 30, the middle probe has t = 135, the offsets are about (-2.83, 1.41), and the
            // point lands near (2.84, 5.81).
            const double ax = f.r * std::cos(t), ay = f.r * f.henpei * std::sin(t);
            const double k = f.katamuki * kDegToRad;
            probes.push_back({f.ex1 + ax * std::cos(k) - ay * std::sin(k),
                              f.ey1 + ax * std::sin(k) + ay * std::cos(k)});
        }
    } else if (f.ztyp == DrTen) {
        // Dividing by the zoom keeps the offset constant on screen: 0.5 mm at zoom 1 and 0.25 mm
        // at zoom 2 are both 2 pixels at 4 pixels a millimetre.
        probes = {{f.tx1 + 0.5 / box.Fbairitu, f.ty1}};
    }
    // A kind not handled above gives an empty list, so a loop over its probes checks nothing. A
    // test that adds another kind needs a branch here first.
    return probes;
}

// Each test gets its own registry, services, host, input probe and canvas. The copy data sits in
// the canvas's store and is filled directly, and the functions under test then draw it into
// backBuffer, where the pixels are read back.
class CopyCanvas : public ::testing::Test {
public: // the case tables reach the fixture through a reference
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(registry, services);
        box = std::make_unique<TcadBox>(registry, services, &host);
        // The canvas asks its host's probe for cursor, buttons and keys, so the tests decide when
        // a preview is interrupted and the real mouse has no influence.
        host.probe = &probe;
        probe.setCursorPos(QPoint(300, 300));
        box->Resize(400, 300);
        box->All_Esc(false);
        box->Color = 0x000000;
        box->FRing_han = 0;
        box->FGridview = 0;
        // Ten different colours, none of them black, so a pixel tells which pen drew it: pen 1 is
        // 0x10203F and pen 10 is 0xA141EF. Their low byte is never zero, which also keeps them
        // apart from the selection colour 0x00FF00.
        for (int p = 1; p <= 10; ++p)
            box->Pen_color[static_cast<size_t>(p)] = 0x102030 * static_cast<TColor>(p) + 0x0F;
        box->FSentakucol = 0x00FF00;
        Rmoziretu2& style = box->FMyMoziRetu[1];
        style.Haba = 30;
        style.takasa = 30;
        style.col = 0x00FFFF;
        // Has to follow Resize, because view() works out the visible extent from Width and Height.
        view(1);
    }

    void TearDown() override { box.reset(); }

    // The view at zoom fb, 4 pixels a millimetre, centred on (10, 10).
    void view(double fb)
    {
        // The extent in millimetres is pixels over scale. A 400 by 300 canvas at zoom 1 shows 100
        // by 75 mm with its corner at (-40, -27.5); at zoom 2 it shows 50 by 37.5 mm with its
        // corner at (-15, -8.75).
        const double w = box->Width / (4 * fb), h = box->Height / (4 * fb);
        canvastest::SetView(*box, 4, fb, 10 - w / 2, 10 - h / 2);
    }

    // A background every pixel of which an XOR drawing changes.
    void patternedBackground()
    {
        // The colour depends on both coordinates, so an erase that lands a pixel off, or that
        // paints one flat colour, cannot restore the buffer by chance. Pixel (10, 4), for example,
        // becomes (70, 20, 42).
        QImage& img = box->backBuffer;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255));
    }

    Tdrawinp& store() { return *box->MyDraw1; }

    void copyText(const QString& str, double x1, double y1, double x2, double y2, double angle,
                  uint8_t yt = 0)
    {
        // The string goes in first because the record refers to it by index: s is the list size
        // less one, so the second text gets 1. Whoever clears the copy data should clear this list
        // too, to make the indices start at 0 again.
        store().FDDStrList.append(str);
        Rdata r;
        r.ztyp = DrMozi;
        r.col = 1;
        r.no = 1;
        r.y_t = yt;
        r.mx1 = x1;
        r.my1 = y1;
        r.mx2 = x2;
        r.my2 = y2;
        r.kakudo = angle;
        r.s = static_cast<int32_t>(store().FDDStrList.size() - 1);
        // Pushed straight into FCopydata, so the frame's fields are exactly the ones set above.
        store().FCopydata.push_back(r);
    }

    // The preview and the erase take the same arguments in the same order. An XOR image disappears
    // only when it is drawn a second time on the same pixels, so a test must hand both calls the
    // same Place.
    void preview(const Place& p) { CopyData_Sakuga(*box, p.heiko, p.dx, p.dy, p.kx, p.ky, p.a, p.bx, p.by); }
    void erase(const Place& p) { CopyData_Kesi(*box, p.heiko, p.dx, p.dy, p.kx, p.ky, p.a, p.bx, p.by); }

    // The alpha byte is masked off, which lets the result be compared with plain 24-bit colours
    // and with 0 for black.
    QRgb at(int x, int y) const { return box->backBuffer.pixel(x, y) & 0xFFFFFFu; }
    QRgb atWorld(double x, double y) const
    {
        return at(box->WorldToPixelX(x), box->WorldToPixelY(y));
    }
    // Whether a pixel within one of the pixel of world (x, y) has the colour.
    bool near(const QImage& img, double x, double y, TColor colour) const
    {
        // Allows for rounding: a probe computed in millimetres may fall on the pixel beside the
        // one the drawing chose.
        return canvastest::ColourNear(*box, img, x, y, colour);
    }
    int lit() const { return canvastest::LitPixels(*box); }

    // The canvas is constructed from the three members before it and the host points at the probe,
    // so box stays last: members are destroyed in reverse order and the canvas goes first.
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    ScriptedInputProbe probe;
    std::unique_ptr<TcadBox> box;
};

// ---- The preview and its erase ----

TEST_F(CopyCanvas, PreviewThenEraseLeavesTheBufferAsItWasForEveryKind)
{
    // fill runs again for every placement, after the copy data and the strings have been cleared.
    // It takes the fixture as an argument because the lambdas in the table capture nothing.
    struct Case {
        const char* name;
        double fb;
        std::function<void(CopyCanvas&)> fill;
    };
    const Case cases[] = {
        {"every line type, the stretched ends", 1,
         [](CopyCanvas& t) {
             for (uint8_t typ = 0; typ <= 10; ++typ)
                 t.store().Copydata_add(Line(-20, typ * 3.0, 60, typ * 3.0 + 7, typ), 200);
             // Two stretched lines that share their end point but start at different heights, -5
             // and -12. If they coincided, their XOR images could cancel each other and the case
             // would show less than it seems to.
             Rdata s1 = Line(0, -5, 40, -9, 5);
             s1.Pflg = 1;
             Rdata s2 = s1;
             s2.Pflg = 2;
             s2.y1 = -12;
             t.store().Copydata_add(s1, 200);
             t.store().Copydata_add(s2, 200);
         }},
        {"points at a middle zoom", 1,
         [](CopyCanvas& t) {
             for (uint8_t c : {1, 5, 20, 100, 200, 220})
                 t.store().Copydata_add(Dot(c / 10.0, 5, c), 200);
         }},
        {"points zoomed in (discs)", 40,
         [](CopyCanvas& t) {
             // At zoom 40 the view is only 2.5 by 1.875 mm round (10, 10). The placement without
             // displacement turns about (10, 10) and leaves the first point in view, while the one
             // that moves it to (13, 14) takes it out.
             t.store().Copydata_add(Dot(10, 10, 4), 200);
             t.store().Copydata_add(Dot(10.5, 10.2, 7), 200);
         }},
        {"points zoomed out, shown", 0.5,
         [](CopyCanvas& t) {
             t.box->FDothyouzi = true;
             t.store().Copydata_add(Dot(10, 10, 4), 200);
         }},
        {"text frames: boxes, outlines, vertical, a size suffix", 1,
         [](CopyCanvas& t) {
             t.copyText(QStringLiteral("横書き"), 0, 0, 20, 0, 0);
             t.copyText(QStringLiteral("turned"), 0, 10, 17.3, 20, 30);
             t.copyText(QStringLiteral("縦書き"), 30, 20, 30, 0, 270, YtVertical);
             t.copyText(QStringLiteral("upside"), 40, 0, 20, 0, 180);
             t.copyText(QStringLiteral("big##80/90/0"), -10, -10, 20, -10, 0);
             // Both ends lie far outside the visible 100 mm and only the middle of the frame
             // crosses the view, so the frame has to be clipped the same way in the preview and
             // the erase.
             t.copyText(QStringLiteral("across the view"), -500, 5, 500, 5, 0);
         }},
        {"text frames as thin bars", 0.05,
         [](CopyCanvas& t) { t.copyText(QStringLiteral("far"), 0, 0, 200, 0, 0); }},
        {"text frames as thick bars", 0.3,
         [](CopyCanvas& t) { t.copyText(QStringLiteral("mid"), 0, 0, 40, 0, 90); }},
        {"text frames as outlines", 2,
         [](CopyCanvas& t) { t.copyText(QStringLiteral("near"), 5, 5, 20, 5, 0); }},
        {"circles, arcs and ellipses", 1,
         [](CopyCanvas& t) {
             t.store().Copydata_add(Curve(10, 10, 8, 1, 0, 0, 0), 200);
             t.store().Copydata_add(Curve(0, 0, 12, 1, 30, 200, 0), 200);
             t.store().Copydata_add(Curve(20, 5, 10, 0.4, 10, 300, 35), 200);
             Rdata dashed = Curve(5, 20, 9, 0.7, 0, 0, 80);
             dashed.typ = 2;
             t.store().Copydata_add(dashed, 200);
         }},
    };
    // Target less displacement is (10, 10) in every row, for instance 13 - 3 and 14 - 4, so all
    // placements share one base point. They vary the constraint, the turn, and the size and sign
    // of the factors.
    const Place places[] = {
        {0, 3, 4, 13, 14, 0, 1, 1},
        {0, 0, 0, 10, 10, 30, -1, 1},
        {0, 5, -2, 15, 8, 200, -2, -0.5},
        {1, 30, 40, 40, 50, 0, 1.5, -1},
        {3, 7, 2, 17, 12, 45, 1, 2},
    };
    for (const Case& c : cases) {
        // Collected over all placements, because a single one may carry the figures out of view
        // and rightly change nothing.
        bool drawnSomewhere = false;
        for (const Place& p : places) {
            store().CopyData_cls();
            store().FDDStrList.clear();
            // One case switches this on in its fill, so it is put back before each fill and cannot
            // leak into the next case.
            box->FDothyouzi = false;
            c.fill(*this);
            view(c.fb);
            box->Dstart = {p.kx - p.dx, p.ky - p.dy};
            patternedBackground();
            const QImage before = box->backBuffer.copy();
            preview(p);
            // Sakuga_Kazu is the index of the last item handled, not a count: 13 items give 12.
            // The erase uses it to know how far to go.
            EXPECT_EQ(box->Sakuga_Kazu, store().FCopydata.Count() - 1) << c.name;
            drawnSomewhere = drawnSomewhere || !(box->backBuffer == before);
            // Both buttons held while the image is taken back: every dash
            // is drawn again all the same.
            probe.setDown(platform::VK_LBUTTON, true);
            probe.setDown(platform::VK_RBUTTON, true);
            erase(p);
            probe.releaseAll();
            EXPECT_TRUE(box->backBuffer == before) << c.name << " placed at " << p.kx << ","
                                                   << p.ky;
            // A pen left in XOR mode would spoil whatever is drawn on the canvas next.
            EXPECT_EQ(box->FCanvas.Pen.Mode, platform::pmCopy);
        }
        // Without this check a preview that draws nothing would pass, since an untouched buffer
        // equals its copy.
        EXPECT_TRUE(drawnSomewhere) << c.name;
    }
}

TEST_F(CopyCanvas, APreviewStopsWhenTheCursorMovesOnAndItsEraseTakesBackWhatWasDrawn)
{
    // Ten horizontal lines, one under the other.
    for (int i = 0; i < 10; ++i)
        store().Copydata_add(Line(0, 2.0 * i, 30, 2.0 * i), 200);
    box->Dstart = {0, 0};
    const Place p{0, 0, 0, 0, 0, 0, 1, 1};
    patternedBackground();
    const QImage before = box->backBuffer.copy();

    // The cursor is read before the first item, then before item 3.
    probe.setScript({ScriptedInputProbe::State::of({}, QPoint(50, 50)),
                     ScriptedInputProbe::State::of({}, QPoint(51, 50))});
    preview(p);
    // Items 0, 1 and 2 are drawn and the poll before item 3 sees the cursor at 51 instead of 50,
    // so the index stays at 2. Line i lies at y = 2i, which is why y = 4 is changed below and y =
    // 6 is not.
    EXPECT_EQ(box->Sakuga_Kazu, 2);
    EXPECT_NE(at(box->WorldToPixelX(15), box->WorldToPixelY(4)),
              before.pixel(box->WorldToPixelX(15), box->WorldToPixelY(4)) & 0xFFFFFFu)
        << "item 2 is drawn";
    EXPECT_EQ(at(box->WorldToPixelX(15), box->WorldToPixelY(6)),
              before.pixel(box->WorldToPixelX(15), box->WorldToPixelY(6)) & 0xFFFFFFu)
        << "item 3 is not";
    // The cursor stands somewhere else again during the erase. An erase that stopped on movement,
    // as the preview does, would leave part of the image behind.
    probe.setCursorPos(QPoint(80, 80));
    erase(p);
    EXPECT_TRUE(box->backBuffer == before);
    EXPECT_EQ(box->Sakuga_Kazu, 2) << "the erase keeps the count";

    // The cursor standing still: every item, the test before items 3 and 7.
    probe.setScript({});
    probe.setCursorPos(QPoint(50, 50));
    // The probe's counter keeps running over the whole test, so only the difference counts. Ten
    // items cost 7 queries, which shows that the input is not read before each item.
    const int queries = probe.queries();
    preview(p);
    EXPECT_EQ(box->Sakuga_Kazu, 9);
    EXPECT_EQ(probe.queries() - queries, 1 + 2 * 3) << "one first read, three polls of three";
    erase(p);
    EXPECT_TRUE(box->backBuffer == before);
}

TEST_F(CopyCanvas, TheMiddleButtonOrScrollLockStopsAPreviewBeforeItsFirstItem)
{
    for (const int key : {platform::VK_MBUTTON, platform::VK_SCROLL}) {
        store().CopyData_cls();
        for (int i = 0; i < 3; ++i)
            store().Copydata_add(Line(0, 2.0 * i, 30, 2.0 * i), 200);
        patternedBackground();
        const QImage before = box->backBuffer.copy();
        // Releases the key of the previous round, so that each of the two keys is shown to stop
        // the preview alone.
        probe.releaseAll();
        probe.setDown(key, true);
        const Place p{0, 0, 0, 0, 0, 0, 1, 1};
        preview(p);
        // Minus one means that not even item 0 was drawn. The erase that follows then has no item
        // to go through, and drawing one would put an image on the buffer instead of removing it.
        EXPECT_EQ(box->Sakuga_Kazu, -1) << key;
        EXPECT_TRUE(box->backBuffer == before) << key;
        erase(p);
        EXPECT_TRUE(box->backBuffer == before) << key << ": the erase draws nothing";
    }
    probe.releaseAll();
}

TEST_F(CopyCanvas, PreviewGuardsDrawNothing)
{
    struct Case {
        const char* name;
        Place p;
        bool empty;
        bool draws;
        int32_t kazuAfterErase;
    };
    // Only -9000 in both displacements means no position. In the first row the shift would also
    // take the line to y = -8995, out of view, so the untouched 77 and -1 prove the guard rather
    // than the pixels. In the second row x goes from 9000 to 0 and y stays 5, so the line appears.
    // With empty copy data the preview leaves 77 and the erase sets 0.
    const Case cases[] = {
        {"no position", {0, -9000, -9000, 5, 5, 0, 1, 1}, false, false, 77},
        {"only x missing is a position", {0, -9000, 0, 5, 5, 0, 1, 1}, false, true, 0},
        {"zero x factor", {0, 1, 1, 5, 5, 0, 0, 1}, false, false, 77},
        {"zero y factor", {0, 1, 1, 5, 5, 0, 1, 0}, false, false, 77},
        {"empty copy data", {0, 1, 1, 5, 5, 0, 1, 1}, true, false, 0},
    };
    for (const Case& c : cases) {
        store().CopyData_cls();
        if (!c.empty)
            store().Copydata_add(Line(9000, 5, 9020, 5), 200); // lands in view only moved back
        patternedBackground();
        const QImage before = box->backBuffer.copy();
        // Marker values that no drawing here would produce: 77 and -1 survive only if the preview
        // returns before writing either field. A preview that draws replaces -1 by the axis angle
        // 12.
        box->Sakuga_Kazu = 77;
        box->HH_zikukaku = -1;
        box->SunPo.Zikukaku = 12;
        box->FCanvas.Pen.Mode = platform::pmCopy;
        preview(c.p);
        EXPECT_EQ(box->Sakuga_Kazu, c.draws ? 0 : 77) << c.name;
        EXPECT_EQ(box->HH_zikukaku, c.draws ? 12 : -1) << c.name;
        EXPECT_EQ(box->backBuffer != before, c.draws) << c.name;
        erase(c.p);
        EXPECT_EQ(box->Sakuga_Kazu, c.kazuAfterErase) << c.name;
        EXPECT_TRUE(box->backBuffer == before) << c.name;
    }
}

TEST_F(CopyCanvas, AnEraseAfterTheCopyDataShrankStopsAtItsLastItem)
{
    for (int i = 0; i < 4; ++i)
        store().Copydata_add(Line(0, 2.0 * i, 30, 2.0 * i), 200);
    const Place p{0, 0, 0, 0, 0, 0, 1, 1};
    patternedBackground();
    const QImage before = box->backBuffer.copy();
    preview(p);
    EXPECT_EQ(box->Sakuga_Kazu, 3);
    // The index kept from the preview is still 3, but the data now ends at item 1. The erase has
    // to respect both limits, or it would read items that no longer exist.
    store().FCopydata.pop_back();
    store().FCopydata.pop_back();
    erase(p); // items 0 and 1 only
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(atWorld(15, 2.0 * i), before.pixel(box->WorldToPixelX(15), box->WorldToPixelY(2.0 * i)) & 0xFFFFFFu);
    // Item 2 is gone from the data, so its image cannot be taken back and stays on the buffer.
    EXPECT_NE(atWorld(15, 4), before.pixel(box->WorldToPixelX(15), box->WorldToPixelY(4)) & 0xFFFFFFu);
}

TEST_F(CopyCanvas, ThePreviewShowsWhereThePlacementAddsAndTheCanvasSlotErasesIt)
{
    // Lines, a curve and a point on black: the XOR image of the preview, and
    // the drawing at commit, lie on the figures the placement adds.
    const Place places[] = {
        {0, 3, 4, 13, 14, 0, 1, 1},
        {1, 30, 40, 40, 50, 0, 1, 1},
        {2, 30, 40, 40, 50, 0, 1, 1},
        {1, 30, 40, 40, 50, 0, 1, 1},
        {2, 20, -10, 30, 0, 0, 1, 1},
        {3, 12, 5, 22, 15, 0, 1, 1},
        {3, 12, 5, 22, 15, 0, 1, 1},
        {0, 0, 0, 10, 10, 10, -1, 1},
        {0, 2, 1, 12, 11, 0, 2, 0.5},
        {0, 1, 1, 11, 11, 20, -1, -1},
    };
    // Goes with places by index, so both arrays must be extended together. Rows that look like
    // duplicates differ here: placement 1 has axis angle 0 and placement 3 has 90, and likewise 5
    // and 6 have 0 and 30.
    const double axes[] = {0, 0, 0, 90, 30, 0, 30, 30, 0, 30};
    for (size_t k = 0; k < std::size(places); ++k) {
        const Place& p = places[k];
        box->MyDraw1->All_clear();
        store().Copydata_add(Line(0, 0, 12, 3), 200);
        store().Copydata_add(Line(-6, 8, 2, 16, 1, 5), 200);
        store().Copydata_add(Curve(6, 6, 4, 0.5, 20, 250, 30), 200);
        store().Copydata_add(Dot(-3, -2, 7), 200);
        // The preview has no axis argument and takes the angle from this setting, whereas the
        // placement and the drawing at commit receive axes[k] directly. All three must agree for
        // the figures to coincide.
        box->SunPo.Zikukaku = axes[k];
        box->Dstart = {p.kx - p.dx, p.ky - p.dy};
        store().Copy_Mainadd2(p.dx, p.dy, p.heiko, p.kx, p.ky, p.a, axes[k], p.bx, p.by, 0, 0,
                              0, true, 0, true, false, 0, 0, false);
        // Fatal on purpose, because Fdata[0] is used next to position the view.
        ASSERT_EQ(store().Fdata.size(), 4u);
        // The view round the placed copy.
        const double w = box->Width / 4.0, h = box->Height / 4.0;
        const Rdata& first = store().Fdata[0];
        canvastest::SetView(*box, 4, 1, first.x1 - w / 2, first.y1 - h / 2);
        // On black, XOR gives the pen colour itself (0 ^ 0x10203F is 0x10203F), so the preview can
        // be compared with Pen_color like an ordinary drawing.
        box->backBuffer.fill(canvastest::kBlack);
        preview(p);
        const QImage previewed = box->backBuffer.copy();
        // Through the canvas: the sub-command switch erases with the kept values.
        box->FButonType = dtCopyFree;
        box->FB_Switch = _Bswitch::on1;
        box->P_Switch = false;
        // These fields hold the placement the canvas believes is on screen, and its own erase
        // reads them instead of taking arguments. Each has to match the previewed value, or the
        // second XOR would miss the first and leave pixels lit.
        box->HHeikoEncyoku = p.heiko;
        box->su_x = p.dx;
        box->su_y = p.dy;
        box->Dold = {p.kx, p.ky};
        box->HHkakudo = p.a;
        box->Hb_x = p.bx;
        box->Hb_y = p.by;
        box->dtcommand_Stock(dtkakudo);
        EXPECT_EQ(lit(), 0) << k << ": the canvas's erase";
        box->FButonType = dtNo;

        CopyData_Hyozi(*box, p.heiko, 0, p.dx, p.dy, p.kx, p.ky, p.a, p.bx, p.by, false,
                       axes[k], true);
        const QImage drawn = box->backBuffer.copy();
        EXPECT_EQ(box->HH_zikukaku, axes[k]);

        // The added figures are the reference: the preview and the drawing at commit were both
        // made from the copy data, and each must show the figure's pen colour at the positions the
        // add computed.
        for (const Rdata& f : store().Fdata) {
            const TColor colour = box->Pen_color[f.col];
            for (const Tpointdbl& q : Probes(*box, f)) {
                EXPECT_TRUE(near(previewed, q.x, q.y, colour))
                    << k << ": preview, kind " << int(f.ztyp);
                EXPECT_TRUE(near(drawn, q.x, q.y, colour)) << k << ": drawn, kind " << int(f.ztyp);
            }
        }
    }
}

// ---- The drawing at commit ----

TEST_F(CopyCanvas, TheDrawingAtCommitMatchesTheRedrawOfTheAddedFiguresOnBothBackEnds)
{
    for (const bool direct2d : {false, true}) {
        box->MyDraw1->All_clear();
        store().Copydata_add(Line(0, 0, 20, 5), 200);
        store().Copydata_add(Line(-10, 12, 5, 25, 1, 5), 200);
        store().Copydata_add(Curve(8, 8, 6, 1, 0, 0, 0), 200);
        store().Copydata_add(Curve(20, 20, 8, 0.5, 10, 200, 25, 4), 200);
        store().Copydata_add(Dot(-5, -5, 7), 200);
        box->FDi2D_han = direct2d;
        box->FDi2Dsai_han = false;
        box->SunPo.Zikukaku = 0;
        const Place p{0, 2, 1, 7, 6, 15, 1.5, 1};
        box->backBuffer.fill(canvastest::kBlack);
        // Drawn while Fdata is still empty, so every lit pixel comes from the copy data. The same
        // placement is then added and redrawn, and both images are probed at the same points.
        CopyData_Hyozi(*box, p.heiko, 0, p.dx, p.dy, p.kx, p.ky, p.a, p.bx, p.by, false, 0, true);
        const QImage drawn = box->backBuffer.copy();
        EXPECT_EQ(box->Sakuga_Kazu, 4);

        store().Copy_Mainadd2(p.dx, p.dy, 0, p.kx, p.ky, p.a, 0, p.bx, p.by, 0, 0, 0, true, 0,
                              true, false, 0, 0, false);
        store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y,
                               box->Fbairitu, false);
        box->Drawit(false, false);
        const QImage redrawn = box->backBuffer.copy();

        for (const Rdata& f : store().Fdata) {
            const TColor colour = box->Pen_color[f.col];
            const std::vector<Tpointdbl> probes = Probes(*box, f);
            for (const Tpointdbl& q : probes) {
                EXPECT_TRUE(near(drawn, q.x, q.y, colour))
                    << (direct2d ? "Direct2D" : "GDI") << " drawn, kind " << int(f.ztyp);
                EXPECT_TRUE(near(redrawn, q.x, q.y, colour))
                    << (direct2d ? "Direct2D" : "GDI") << " redrawn, kind " << int(f.ztyp);
            }
        }
    }
    box->FDi2D_han = false;
}

TEST_F(CopyCanvas, TheDrawingAtCommitTestsEachItemAsTheRulesSay)
{
    struct Case {
        const char* name;
        double fb;
        bool dothyouzi;
        Rdata item;
        bool drawn;
    };
    // Half a millimetre is 2 pixels at zoom 1 and 2.4 pixels at zoom 1.2, so the two zooms lie on
    // either side of the shortest length that is drawn. The same line with sflg2 set to 64 is
    // exempt from that limit.
    Rdata shortLine = Line(10, 10, 10.5, 10);
    Rdata curveShort = shortLine;
    curveShort.sflg2 = 64;
    Rdata stretched5 = Line(0, 10, 20, 10);
    stretched5.Pflg = 5;
    const Case cases[] = {
        {"a short line at zoom 1", 1, false, shortLine, false},
        {"a short curve line at zoom 1", 1, false, curveShort, true},
        {"a short line at zoom 1.2", 1.2, false, shortLine, true},
        {"a line with stretch mark 5", 1, false, stretched5, false},
        {"a point at zoom 0.5", 0.5, false, Dot(10, 10), false},
        {"a point at zoom 0.5 with points shown", 0.5, true, Dot(10, 10), true},
        {"a point at zoom 0.1 with points shown", 0.1, true, Dot(10, 10), false},
        {"a tiny circle", 1, false, Curve(10, 10, 0.3, 1, 0, 0, 0), false},
    };
    for (const bool direct2d : {false, true}) {
        for (const Case& c : cases) {
            store().CopyData_cls();
            // Bypasses Copydata_add, so the drawing meets the item exactly as the table describes
            // it.
            store().FCopydata.push_back(c.item);
            box->FDi2D_han = direct2d;
            box->FDothyouzi = c.dothyouzi;
            view(c.fb);
            box->backBuffer.fill(canvastest::kBlack);
            CopyData_Hyozi(*box, 0, 0, 0, 0, 0, 0, 0, 1, 1, false, 0, true);
            EXPECT_EQ(lit() > 0, c.drawn) << c.name << (direct2d ? " (Direct2D)" : " (GDI)");
        }
    }
    box->FDi2D_han = false;

    // A point exactly on the view's edge is drawn.
    view(1);
    store().CopyData_cls();
    // The view test includes its border: a point at x = left_x, which is -40 here, still counts as
    // inside.
    store().FCopydata.push_back(Dot(box->left_x, 10));
    box->backBuffer.fill(canvastest::kBlack);
    CopyData_Hyozi(*box, 0, 0, 0, 0, 0, 0, 0, 1, 1, false, 0, true);
    EXPECT_GT(lit(), 0);

    // Only the line of a rectangle, a solid triangle and a line; the index
    // reaches the last item.
    store().CopyData_cls();
    Rdata rect = Line(0, 0, 10, 10);
    rect.ztyp = DrBox;
    Rdata tri = Line(0, 0, 10, 10);
    tri.ztyp = Drsankaku;
    for (const Rdata& r : {rect, tri, Line(0, 5, 20, 5)})
        store().FCopydata.push_back(r);
    box->backBuffer.fill(canvastest::kBlack);
    CopyData_Hyozi(*box, 0, 0, 0, 0, 0, 0, 0, 1, 1, false, 0, true);
    // The index advances over items that are passed by as well, so it reaches 2 although the first
    // two kinds are not drawn.
    EXPECT_EQ(box->Sakuga_Kazu, 2);
    EXPECT_EQ(atWorld(10, 5), platform::TColorToRgb(box->Pen_color[1]) & 0xFFFFFFu);
    EXPECT_EQ(atWorld(5, 8), 0u) << "no rectangle side";

    // Guards: nothing drawn, nothing written; an empty copy data draws
    // nothing but takes the axis angle.
    box->Sakuga_Kazu = 77;
    box->HH_zikukaku = -1;
    box->backBuffer.fill(canvastest::kBlack);
    CopyData_Hyozi(*box, 0, 0, -9000, -9000, 0, 0, 0, 1, 1, false, 30, true);
    CopyData_Hyozi(*box, 0, 0, 0, 0, 0, 0, 0, 0, 1, false, 30, true);
    CopyData_Hyozi(*box, 0, 0, 0, 0, 0, 0, 0, 1, 0, false, 30, true);
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(box->Sakuga_Kazu, 77);
    EXPECT_EQ(box->HH_zikukaku, -1);
    store().CopyData_cls();
    // Unlike the guards above, empty copy data still lets the axis angle 30 through, while
    // Sakuga_Kazu keeps its 77 because no item was handled.
    for (const bool direct2d : {false, true}) {
        box->FDi2D_han = direct2d;
        CopyData_Hyozi(*box, 0, 0, 0, 0, 0, 0, 0, 1, 1, false, 30, true);
        EXPECT_EQ(lit(), 0);
        EXPECT_EQ(box->Sakuga_Kazu, 77);
        EXPECT_EQ(box->HH_zikukaku, 30);
    }
    box->FDi2D_han = false;
}

// A curve copied as a chain of lines each too short to see at zoom 1 (a
// partner's spline saved back as lines): the preview and the drawing at
// commit show every piece, as the redraw does; a lone short line stays
// undrawn.
TEST_F(CopyCanvas, ShortLinesOfAChainAreDrawnInThePreviewAndAtCommit)
{
    // Every piece is 0.5 mm long, 2 pixels at zoom 1, and begins exactly where the one before
    // ends. The second list has pieces of the same length but a gap of 0.1 mm, so the shared end
    // point alone decides whether they are drawn.
    const std::vector<Rdata> chain{Line(10, 10, 10.5, 10), Line(10.5, 10, 10.9, 10.3),
                                   Line(10.9, 10.3, 11.2, 10.7)};
    const std::vector<Rdata> apart{Line(10, 10, 10.5, 10), Line(10.6, 10, 11, 10.3)};
    view(1);
    for (const auto& [items, shown] : {std::pair{chain, true}, std::pair{apart, false}}) {
        store().CopyData_cls();
        for (const Rdata& r : items)
            store().FCopydata.push_back(r);
        box->backBuffer.fill(canvastest::kBlack);
        preview(Place{});
        EXPECT_EQ(lit() > 0, shown) << items.size() << " lines, the preview";
        erase(Place{});
        EXPECT_EQ(lit(), 0);
        for (const bool direct2d : {false, true}) {
            box->FDi2D_han = direct2d;
            box->backBuffer.fill(canvastest::kBlack);
            CopyData_Hyozi(*box, 0, 0, 0, 0, 0, 0, 0, 1, 1, false, 0, true);
            EXPECT_EQ(lit() > 0, shown) << items.size() << " lines, drawn at commit"
                                        << (direct2d ? " (Direct2D)" : " (GDI)");
        }
        box->FDi2D_han = false;
    }
}

TEST_F(CopyCanvas, TheDrawingAtCommitTakesTheColoursTypesAndTurnOfTheAdd)
{
    const QRgb selection = platform::TColorToRgb(box->FSentakucol) & 0xFFFFFFu;
    const QRgb pen9 = platform::TColorToRgb(box->Pen_color[9]) & 0xFFFFFFu;
    // None of the copied items uses pen 9, so finding its colour proves that the current pen was
    // taken and not the item's own.
    box->FPencol = 9;
    box->FPentyp = 1;

    // A move: lines, arcs and points in the selection colour; with the
    // current pen chosen lines and arcs take it, points keep the selection.
    for (const bool ownPen : {false, true}) {
        store().CopyData_cls();
        store().Copydata_add(Line(0, 5, 20, 5), 200);
        store().Copydata_add(Curve(10, 20, 5, 1, 0, 0, 0), 200);
        store().Copydata_add(Dot(-5, -5, 4), 200);
        box->SunPo.Pen_colsyu = ownPen;
        box->backBuffer.fill(canvastest::kBlack);
        CopyData_Hyozi(*box, 0, 1, 0, 0, 0, 0, 0, 1, 1, false, 0, true);
        EXPECT_EQ(atWorld(10, 5), ownPen ? pen9 : selection);
        EXPECT_TRUE(near(box->backBuffer, 15, 20, ownPen ? box->Pen_color[9] : box->FSentakucol));
        // The probe sits 0.6 mm, or 2.4 pixels, right of the point's centre, where its ring
        // passes. The expected colour is the same in both rounds, because the pen choice does not
        // apply to points.
        EXPECT_TRUE(near(box->backBuffer, -5 + 0.6, -5, box->FSentakucol));
    }
    box->SunPo.Pen_colsyu = false;

    // Left out with hozyonasi: lines and circles of type 9.
    store().CopyData_cls();
    store().Copydata_add(Line(0, 5, 20, 5, 9), 200);
    store().Copydata_add(Curve(10, 20, 5, 1, 0, 0, 0), 200);
    // Set after adding, since Curve() has no parameter for the line type.
    store().FCopydata.back().typ = 9;
    box->backBuffer.fill(canvastest::kBlack);
    CopyData_Hyozi(*box, 0, 0, 0, 0, 0, 0, 0, 1, 1, true, 0, true);
    EXPECT_EQ(lit(), 0);

    // Line type 3: the dotted pen on GDI (every other pixel), the dash
    // pattern on Direct2D; a stretched line always as type 3.
    for (const bool direct2d : {false, true}) {
        store().CopyData_cls();
        store().Copydata_add(Line(0, 5, 20, 5, 3), 200);
        box->FDi2D_han = direct2d;
        box->backBuffer.fill(canvastest::kBlack);
        CopyData_Hyozi(*box, 0, 0, 0, 0, 0, 0, 0, 1, 1, false, 0, true);
        const int row = box->WorldToPixelY(5);
        int on = 0;
        for (int x = box->WorldToPixelX(0); x < box->WorldToPixelX(20); ++x)
            on += at(x, row) != 0;
        // The line is 20 mm or 80 pixels long. Every other pixel gives about 40 lit ones on GDI,
        // with 2 allowed either way, while the dash pattern on Direct2D must light more than 42.
        const int length = box->WorldToPixelX(20) - box->WorldToPixelX(0);
        if (direct2d)
            EXPECT_GT(on, length / 2 + 2) << "dashes of the pattern";
        else
            EXPECT_NEAR(on, length / 2, 2) << "a dotted line";
    }
    box->FDi2D_han = false;

    // The mirror turn of the add: a negative factor with the axis angle 30
    // and the angle 10 turns by 70 (Copy_Mainadd2); Copy_Mainadd does not
    // turn (10 only). A line from the base point along +x.
    for (const bool mirrorTurn : {true, false}) {
        store().CopyData_cls();
        store().Copydata_add(Line(0, 0, 20, 0), 200);
        box->backBuffer.fill(canvastest::kBlack);
        CopyData_Hyozi(*box, 0, 0, 10, 10, 10, 10, 10, -1, 1, false, 30, mirrorTurn);
        // (-20, 0) turned by 70 or by 10, about (10, 10).
        const double a = (mirrorTurn ? 250 : 190) * kDegToRad;
        EXPECT_TRUE(near(box->backBuffer, 10 + 10 * std::cos(a), 10 + 10 * std::sin(a),
                         box->Pen_color[1]))
            << mirrorTurn;
    }
}

// ---- Placing, undoing, redoing ----

TEST_F(CopyCanvas, PlaceUndoRedoGiveTheDrawingBeforeAndAfter)
{
    struct Case {
        const char* name;
        std::function<void(CopyCanvas&)> place;
    };
    const Case cases[] = {
        {"a copy",
         [](CopyCanvas& t) {
             // Filled through the canvas's slot, as the drag menu's range
             // copy fills it: the four marked figures, not the fifth.
             t.box->services.copy().Copy_add(t.store(), 0, 0);
             EXPECT_EQ(t.store().FCopydata.size(), 4u);
             t.store().Copy_Mainadd2(5, 5, 0, 15, 15, 30, 0, 1, 1, 0, 0, 0, true, 0, true, false,
                                     0, 0, false);
         }},
        {"a move",
         [](CopyCanvas& t) {
             // The marked figures have to be copied before they are deleted, as the copy data is
             // all the add has to work from. Deleting and adding must also form one operation,
             // because a single Undo2 below is expected to take back both.
             t.store().Copy_add(0, 0);
             Sakuzyo(*t.box, true, false, true);
             t.store().Copy_Mainadd2(5, -5, 0, 15, 5, 0, 0, -1, 1, 0, 0, 0, false, 1, false,
                                     false, 0, 0, false);
         }},
        {"a mirror move",
         [](CopyCanvas& t) {
             t.store().Copy_add(0, 0);
             t.store().Dcls();
             // Here the operation is opened by hand, so that the deletion and the mirrored add
             // after it fall into the same undo step.
             t.store().BeginOperation();
             t.store().data_sakuzyo3();
             t.store().Copy_Hantenadd(0, 0, 10, 10, 1);
         }},
    };
    for (const Case& c : cases) {
        box->MyDraw1->All_clear();
        box->SenData_Add2(store(), 0, 0, 10, 0, 1, 1, 0, 0, 0, 1);
        box->EnData_Add2(store(), 20, 20, 4, 0.5, 10, 100, 30, 1, 2, 0, 0);
        box->Ten_Add2(store(), 30, 30, 4, 0, 0);
        box->MoziGaibuAdd(40, 40, 0, QStringLiteral("通り芯"), 1, 0);
        box->SenData_Add2(store(), 0, 50, 10, 50, 1, 1, 0, 0, 0, 0); // left alone
        // Marks the first four figures and leaves out the line at y = 50, which must come through
        // every case unchanged. The kind is tested as well because y1 describes a position only
        // for some kinds.
        for (Rdata& f : store().Fdata)
            f.flg = f.y1 == 50 && f.ztyp == DrSen ? FlgNone : FlgMarked;
        store().CopyData_cls();
        store().FDDStrList.clear();

        const Drawing before = Capture(store());
        c.place(*this);
        const Drawing after = Capture(store());
        // If placing did nothing, every undo and redo comparison below would hold trivially.
        EXPECT_NE(after, before) << c.name;
        Undo2(*box);
        EXPECT_EQ(Capture(store()), before) << c.name << ": undo";
        // Undo2 toggles: called again straight after an undo it restores the undone state, so the
        // four calls alternate between before and after.
        Undo2(*box);
        EXPECT_EQ(Capture(store()), after) << c.name << ": redo";
        Undo2(*box);
        EXPECT_EQ(Capture(store()), before) << c.name << ": undo again";
    }
}

TEST_F(CopyCanvas, EmptyCopyDataKeepsThePreviousOperationUndoable)
{
    box->SenData_Add2(store(), 0, 0, 10, 0, 1, 1, 0, 0, 0, 1);
    store().CopyData_cls();
    // With nothing to place, neither add may open an undo step. An empty step would be what Undo2
    // takes back, and the line drawn first would remain.
    store().Copy_Mainadd2(5, 5, 0, 15, 15, 0, 0, 1, 1, 0, 0, 0, true, 0, true, false, 0, 0,
                          false);
    store().Copy_Hantenadd(0, 0, 0, 10, 0);
    Undo2(*box);
    EXPECT_TRUE(store().Fdata.empty()) << "the line drawn before is taken back";
}

} // namespace

} // namespace copy_preview_and_drawing_test
