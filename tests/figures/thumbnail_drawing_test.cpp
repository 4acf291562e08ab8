// The thumbnail primitives and drawing passes on a recording surface: line
// types in pixels, arcs on both back ends, points, text boxes and letters,
// and what each pass skips as invisible or too small; then the same passes
// on real canvases.

#include "recording_surface.h"

#include "figures/thumbnail_renderer.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace thumbnail_drawing_test {

namespace {

using thumbnail_test::RecordingSurface;

// A renderer at zoom `b`: the view window from (0, 0) over a W x H cell,
// `ppi` pixels per inch (25.4: one pixel per millimetre), pen n coloured
// 0x010101 * n.
std::unique_ptr<TZukeiDraw> Fitted(double b, double ppi = 25.4, int W = 400, int H = 300)
{
    auto d = std::make_unique<TZukeiDraw>(ppi);
    std::array<TColor, PenCount> pens{};
    for (int i = 1; i < PenCount; ++i)
        pens[static_cast<size_t>(i)] = static_cast<TColor>(0x010101 * i);
    d->irocopy(pens);
    d->bairitu = b;
    d->Sa_width = W;
    d->Sa_Height = H;
    d->Left_x = 0;
    d->Left_y = 0;
    d->Right_x = W / (d->mm * b);
    d->Right_y = H / (d->mm * b);
    d->Zu_Rect = QRect(0, 0, W, H);
    return d;
}

Rdata Line(double x1, double y1, double x2, double y2, uint8_t typ = 1, uint8_t col = 1,
           uint8_t glp = 0)
{
    Rdata r;
    r.ztyp = DrSen;
    r.typ = typ;
    r.col = col;
    r.glp = glp;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

Rdata Circle(double cx, double cy, double radius, uint8_t typ = 1)
{
    Rdata r;
    r.ztyp = Dren;
    r.typ = typ;
    r.col = 2;
    r.ex1 = cx;
    r.ey1 = cy;
    r.r = radius;
    r.henpei = 1;
    return r;
}

Rdata TextRec(double x, double y, double length, uint8_t no, int32_t s = 0)
{
    Rdata r;
    r.ztyp = DrMozi;
    r.mx1 = x;
    r.my1 = y;
    r.mx2 = x + length;
    r.my2 = y;
    r.no = no;
    r.s = s;
    return r;
}

Rdata PointRec(double x, double y)
{
    Rdata r;
    r.ztyp = DrTen;
    r.col = 3;
    r.tx1 = x;
    r.ty1 = y;
    return r;
}

std::vector<QLine> Lines(const RecordingSurface& s)
{
    std::vector<QLine> v;
    for (const auto& seg : s.segments)
        v.push_back(seg.line);
    return v;
}

enum class Pass { Drawit, Drawitd, Drawit2, Drawit1d, Drawit2d };

// Runs one pass over `elements` on a recording surface of its back end.
RecordingSurface RunPass(TZukeiDraw& d, Pass pass, const std::vector<Rdata>& elements,
                         uint8_t flag = 1, int index = 1, int glp = 0)
{
    d.Zukei_Data = elements;
    d.All_Kazu = static_cast<int32_t>(elements.size());
    const bool d2d = pass == Pass::Drawitd || pass == Pass::Drawit1d || pass == Pass::Drawit2d;
    RecordingSurface s(d2d);
    const QRect cell(0, 0, static_cast<int>(d.Sa_width), static_cast<int>(d.Sa_Height));
    switch (pass) {
    case Pass::Drawit: d.Drawit(s, cell, flag); break;
    case Pass::Drawitd: d.Drawitd(s, cell, flag); break;
    case Pass::Drawit2: d.Drawit2(s, cell, flag); break;
    case Pass::Drawit1d: d.Drawit1d(s, cell, flag); break;
    case Pass::Drawit2d: d.Drawit2d(s, index, glp, 16, cell, flag); break;
    }
    return s;
}

// ---- Primitives ----

TEST(ThumbnailPrimitivesTest, PixelSegmentsWithLineTypes)
{
    const struct {
        const char* what;
        QLine from;
        uint8_t typ;
        std::vector<QLine> drawn;
    } cases[] = {
        // 16 on, 3 off, 16 on, 3 off, then 2 on up to the end point.
        {"type 4 over 40", QLine(0, 0, 40, 0), 4,
         {QLine(0, 0, 16, 0), QLine(19, 0, 35, 0), QLine(38, 0, 40, 0)}},
        {"type 4 upward", QLine(10, 40, 10, 0), 4,
         {QLine(10, 40, 10, 24), QLine(10, 21, 10, 5), QLine(10, 2, 10, 0)}},
        {"type 2 over 20", QLine(0, 0, 20, 0), 2,
         {QLine(0, 0, 4, 0), QLine(7, 0, 11, 0), QLine(14, 0, 18, 0)}},
        {"type 5: dash and dot", QLine(0, 0, 30, 0), 5,
         {QLine(0, 0, 16, 0), QLine(19, 0, 21, 0), QLine(24, 0, 30, 0)}},
        {"type 10: one on, four off", QLine(0, 0, 11, 0), 10,
         {QLine(0, 0, 1, 0), QLine(5, 0, 6, 0), QLine(10, 0, 11, 0)}},
        {"type 1 solid", QLine(0, 0, 40, 0), 1, {QLine(0, 0, 40, 0)}},
        {"type 0 solid", QLine(0, 0, 40, 0), 0, {QLine(0, 0, 40, 0)}},
        {"type 12 solid", QLine(0, 0, 40, 0), 12, {QLine(0, 0, 40, 0)}},
        {"a point with a type: only the move", QLine(5, 5, 5, 5), 4, {}},
    };
    for (const auto& c : cases) {
        auto d = Fitted(1);
        RecordingSurface s;
        d->SenTypeDraw(c.from.x1(), c.from.y1(), c.from.x2(), c.from.y2(), c.typ, s);
        EXPECT_EQ(Lines(s), c.drawn) << c.what;
        ASSERT_FALSE(s.moves.empty()) << c.what;
        EXPECT_EQ(s.moves.front(), c.from.p1()) << c.what;
    }
}

TEST(ThumbnailPrimitivesTest, WorldSegmentsAreClippedAndAMissDrawsNothing)
{
    for (bool d2d : {false, true}) {
        auto d = Fitted(1); // window 0..400 x 0..300
        RecordingSurface s(d2d);
        d->SenTos(1, s, -100, 10, 500, 10);
        EXPECT_EQ(Lines(s), std::vector<QLine>{QLine(0, 290, 400, 290)}) << d2d;
        s.clear();
        d->SenTos(1, s, -100, 400, 500, 400);
        EXPECT_FALSE(s.drew()) << d2d;
    }
}

TEST(ThumbnailPrimitivesTest, ArcsByLineTypeAndBackEnd)
{
    auto d = Fitted(1, 25.4, 400, 200); // a window 200 high: K = 20
    RecordingSurface gdi, d2d(true);

    // A solid circle of radius 10: S = 56.5, K = 20 is not above 20: 24 chords.
    d->Arcd(1, gdi, 100, 100, 10, 1, 0, 0, 0);
    EXPECT_EQ(gdi.segments.size(), 24u);
    // Type 0 is solid on GDI and nothing on Direct2D.
    gdi.clear();
    d->Arcd(0, gdi, 100, 100, 10, 1, 0, 0, 0);
    EXPECT_EQ(gdi.segments.size(), 24u);
    EXPECT_FALSE(d->Arcd2d(0, d2d, 100, 100, 10, 1, 0, 0, 0));
    EXPECT_FALSE(d2d.drew());

    // Type 10 is dotted on GDI (one point on, four off) and solid on
    // Direct2D; a whole solid circle there is one ellipse.
    gdi.clear();
    d->Arcd(10, gdi, 100, 100, 10, 1, 0, 0, 0);
    const size_t n = 26 * 10; // Trunc(26 r bairitu f), points 0 .. n
    EXPECT_TRUE(gdi.segments.empty());
    EXPECT_EQ(gdi.pixels.size(), (n + 1 + 4) / 5);
    d->Arcd2d(10, d2d, 100, 100, 10, 1, 0, 0, 0);
    ASSERT_EQ(d2d.polylines.size(), 1u);
    EXPECT_EQ(d2d.polylines[0].size(), 23); // 22 chords for 50 <= S < 100
    d2d.clear();
    d->Arcd2d(1, d2d, 100, 100, 10, 1, 0, 0, 0);
    EXPECT_EQ(d2d.ellipses, std::vector<QRect>{QRect(QPoint(90, 110), QPoint(110, 90))});
    EXPECT_TRUE(d2d.polylines.empty());

    // A dashed GDI arc too small for 17 points draws nothing, while a solid
    // one of the same size is still drawn.
    gdi.clear();
    d->Arcd(2, gdi, 100.6, 100, 0.5, 1, 0, 0, 0);
    EXPECT_FALSE(gdi.drew());
    d->Arcd(1, gdi, 100.6, 100, 0.5, 1, 0, 0, 0);
    EXPECT_EQ(gdi.segments.size(), 14u);

    // A full circle whose radius covers half a pixel: skipped on both.
    gdi.clear();
    d2d.clear();
    d->Arcd(1, gdi, 100.2, 100, 0.5, 1, 0, 0, 0);
    d->Arcd2d(1, d2d, 100.2, 100, 0.5, 1, 0, 0, 0);
    EXPECT_FALSE(gdi.drew());
    EXPECT_FALSE(d2d.drew());
}

TEST(ThumbnailPrimitivesTest, DirectDashWalkerFollowsTheChord)
{
    auto d = Fitted(1);
    RecordingSurface s(true);
    d->ptyp = 4;
    d->ppitch_a1 = 17; // dash + 1
    d->paki = 3;
    d->Cnt = 0;
    d->ArcSenType2d(0, 0, 40, 0, s);
    // Dashes of 16 pixels, gaps of 3; a pixel next to an end of the chord
    // in a dash also gets a line, so that dashes follow the polyline's bends.
    EXPECT_EQ(Lines(s),
              (std::vector<QLine>{QLine(0, 0, 1, 0), QLine(1, 0, 16, 0), QLine(20, 0, 36, 0)}));
    EXPECT_EQ(d->Cnt, 1); // the count runs on into the next chord

    // A dashed arc on Direct2D walks its chords.
    RecordingSurface arc(true);
    auto e = Fitted(1, 25.4, 400, 200);
    e->Arcd2d(2, arc, 100, 100, 50, 1, 0, 0, 0);
    EXPECT_EQ(e->ptyp, 2);
    EXPECT_EQ(e->ppitch_a1, 5);
    EXPECT_GT(arc.segments.size(), 20u);
    EXPECT_TRUE(arc.polylines.empty());
}

TEST(ThumbnailPrimitivesTest, PointsAreDotsFromZoomAboveAQuarter)
{
    for (double b : {0.25, 0.26}) {
        auto d = Fitted(b);
        RecordingSurface s;
        d->Tend(3, s, 100, 100);
        EXPECT_EQ(s.ellipses.size(), b > 0.25 ? 1u : 0u) << b;
        if (b > 0.25) {
            EXPECT_TRUE(s.brushSolid);
            EXPECT_EQ(s.PenColor(), 0x030303u);
            // A dot of 0.6 cell millimetres round the point.
            EXPECT_EQ(s.ellipses[0].width() - 1, d->Gamen_x(100 + 0.6 / b) - d->Gamen_x(100 - 0.6 / b));
        }
    }
}

TEST(ThumbnailPrimitivesTest, TextsTooSmallOrWithoutStringShowTheirBox)
{
    EnsureGuiApp();
    const struct {
        const char* what;
        double b;
        uint8_t mode;
        int32_t s;
        bool box;
    } cases[] = {
        // 25 x 3.78 x 0.05 x 0.3 = 1.42 half-width pixels, below 2.9.
        {"style 2 at zoom 0.3", 0.3, 0, 0, true},
        {"style 2 at zoom 2", 2, 0, 0, false},
        {"mode 10 at zoom 2", 2, 10, 0, true},
        {"string index past the list", 2, 0, 1, true},
        {"negative string index", 2, 0, -1, true},
    };
    for (const auto& c : cases) {
        for (int which = 0; which < 3; ++which) {
            auto d = Fitted(c.b, 96);
            d->JwkStrList << QStringLiteral("AB");
            RecordingSurface s(which == 2);
            if (which == 0)
                d->Mozi(s, c.s, 0, 10, 10, 30, 10, 0, 2, c.mode);
            else if (which == 1)
                d->Mozi2(s, c.s, 0, 10, 10, 30, 10, 0, 2, c.mode);
            else
                d->Mozi2d(s, c.s, 0, 10, 10, 30, 10, 0, 2, c.mode);
            const bool boxDrawn = !s.rectangles.empty() || !s.polylines.empty() ||
                                  !s.segments.empty();
            EXPECT_EQ(boxDrawn, c.box) << c.what << " " << which;
            EXPECT_EQ(s.texts.empty(), c.box) << c.what << " " << which;
            if (c.box) {
                EXPECT_EQ(s.PenColor(), d->MyMoziRetu2[2].col) << c.what;
            }
        }
    }
    // At zoom 0.3 the box of an unturned text is a rectangle of the text's
    // height; below 0.2 it is the centre line.
    auto d = Fitted(0.3, 96);
    RecordingSurface s;
    d->HabaSenBox(s, 10, 10, 30, 10, 2.5, 0);
    EXPECT_EQ(s.rectangles, std::vector<QRect>{QRect(QPoint(d->Gamen_x(10), d->Gamen_y(10)),
                                                     QPoint(d->Gamen_x(30), d->Gamen_y(12.5)))});
    auto e = Fitted(0.1, 96);
    RecordingSurface t;
    e->HabaSenBox(t, 10, 10, 30, 10, 2.5, 0);
    EXPECT_EQ(Lines(t), std::vector<QLine>{QLine(e->Gamen_x(10), e->Gamen_y(11.25),
                                                 e->Gamen_x(30), e->Gamen_y(11.25))});
    // Turned: a closed band of five points.
    RecordingSurface u;
    d->HabaSenBox(u, 10, 10, 30, 30, 2.5, 45);
    ASSERT_EQ(u.polylines.size(), 1u);
    EXPECT_EQ(u.polylines[0].size(), 5);
    EXPECT_EQ(u.polylines[0].first(), u.polylines[0].last());
}

TEST(ThumbnailPrimitivesTest, MoziReadsATextsOwnStyleSuffix)
{
    EnsureGuiApp();
    auto d = Fitted(2, 96);
    d->kobetuFont2.fontname[2] = QStringLiteral("ＭＳ 明朝");
    // All six values 0: the suffix is ignored and shown with the text.
    d->JwkStrList << QStringLiteral("ab##0/0/0/0/0/0") << QStringLiteral("ab##30/40/0/7/1/2");
    RecordingSurface s;
    d->Mozi(s, 0, 0, 10, 10, 60, 10, 0, 2, 0);
    QString shown;
    for (const auto& t : s.texts)
        shown += t.text;
    EXPECT_EQ(shown, QStringLiteral("ab##0/0/0/0/0/0"));
    ASSERT_FALSE(s.texts.empty());
    EXPECT_EQ(s.texts[0].font.Name, QStringLiteral("ＭＳ ゴシック"));

    // 3 mm wide, 4 mm high, weight 700, italic, the second font name.
    RecordingSurface u;
    d->Mozi(u, 1, 0, 10, 10, 60, 10, 0, 2, 0);
    ASSERT_EQ(u.texts.size(), 2u);
    EXPECT_EQ(u.texts[0].text, QStringLiteral("a"));
    EXPECT_EQ(u.texts[1].text, QStringLiteral("b"));
    const double mm = 96 / 25.4;
    EXPECT_EQ(u.texts[0].font.Height, -static_cast<int>(40 * mm * 0.1 * 2));
    EXPECT_EQ(u.texts[0].font.Width, static_cast<int>(30 * mm * 0.05 * 2));
    EXPECT_EQ(u.texts[0].font.Weight, 700);
    EXPECT_TRUE(u.texts[0].font.Italic);
    EXPECT_EQ(u.texts[0].font.Name, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(u.texts[0].font.Color, d->MyMoziRetu2[2].col);
    // The style itself is left as it was.
    EXPECT_EQ(d->MyMoziRetu2[2].Haba, 25);
}

TEST(ThumbnailPrimitivesTest, GroupTextsCharacterByCharacter)
{
    EnsureGuiApp();
    auto d = Fitted(2, 96);
    d->MyMoziRetu2[2].fontname = QStringLiteral("ＭＳ 明朝");
    d->JwkStrList << QStringLiteral("x^u2") << QStringLiteral("あA");
    const double mm = 96 / 25.4;
    const int H = static_cast<int>(25 * mm * 0.1 * 2), w = static_cast<int>(25 * mm * 0.05 * 2);

    // GDI: the style's face, weight 500, a superscript at 0.55 of the height.
    RecordingSurface g;
    d->Mozi2(g, 0, 0, 10, 10, 30, 10, 0, 2, 0);
    ASSERT_EQ(g.texts.size(), 2u);
    EXPECT_EQ(g.texts[0].text, QStringLiteral("x"));
    EXPECT_EQ(g.texts[0].font.Height, -H);
    EXPECT_EQ(g.texts[0].font.Width, w);
    EXPECT_EQ(g.texts[0].font.Weight, 500);
    EXPECT_EQ(g.texts[0].font.Name, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(g.texts[1].text, QStringLiteral("2"));
    EXPECT_EQ(g.texts[1].font.Height, -static_cast<int>(H * 0.55));
    // The upper-left corner of the first letter: the base point raised by
    // the text's height.
    EXPECT_EQ(g.texts[0].at, QPoint(d->Gamen_x(10), d->Gamen_y(12.5)));

    // Direct2D: always the gothic face under a transform of its own; a
    // marked letter at half of both sizes; a wide letter advances the full
    // width plus pitch, a narrow one half of both.
    RecordingSurface t(true);
    d->Mozi2d(t, 0, 0, 10, 10, 30, 10, 0, 2, 0);
    ASSERT_EQ(t.texts.size(), 2u);
    EXPECT_EQ(t.texts[0].font.Name, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(t.texts[0].font.Height, -H);
    EXPECT_EQ(t.texts[1].font.Height, -(H / 2));
    EXPECT_NEAR(t.texts[0].transform.m11(), 2.0 * w / H, 1e-12);
    EXPECT_EQ(t.texts[0].transform.map(QPointF(0, 0)).toPoint(), t.texts[0].at);
    RecordingSurface u(true);
    d->Mozi2d(u, 1, 0, 10, 10, 30, 10, 0, 2, 0);
    ASSERT_EQ(u.texts.size(), 2u);
    EXPECT_EQ(u.texts[1].at.x(), d->Gamen_x(10 + 2.5 + 0.2));
    // Turned by 90 degrees exactly: the letters go up the cell.
    RecordingSurface v(true);
    d->Mozi2d(v, 1, 0, 10, 10, 10, 30, 90, 2, 0);
    ASSERT_EQ(v.texts.size(), 2u);
    EXPECT_EQ(v.texts[1].at.y(), d->Gamen_y(10 + 2.5 + 0.2));
    EXPECT_EQ(v.texts[1].at.x(), d->Gamen_x(10 - 2.5));
}

// ---- Passes ----

TEST(ThumbnailPassesTest, LinesTooSmallToSee)
{
    const struct {
        Pass pass;
        double b;
        double lengthTimesZoom;
        bool drawn;
    } cases[] = {
        {Pass::Drawit, 0.4, 0.5, false},   {Pass::Drawit, 0.4, 0.6, true},
        {Pass::Drawit, 0.5, 0.1, true},    {Pass::Drawitd, 0.4, 0.5, false},
        {Pass::Drawit2, 1.0, 0.5, false},  {Pass::Drawit2, 1.0, 0.7, true},
        {Pass::Drawit2, 0.5, 0.9, false},  {Pass::Drawit2, 0.5, 0.95, true},
        {Pass::Drawit2, 2.0, 0.3, false},  {Pass::Drawit2, 2.0, 0.35, true},
        {Pass::Drawit2, 2.5, 0.01, true},  {Pass::Drawit1d, 1.0, 0.5, true},
        {Pass::Drawit1d, 1.0, 0.7, true},  {Pass::Drawit1d, 1.0, 0.15, false},
        {Pass::Drawit1d, 0.5, 0.2, false}, {Pass::Drawit1d, 0.5, 0.25, true},
        {Pass::Drawit2d, 0.7, 0.5, false}, {Pass::Drawit2d, 0.7, 0.9, true},
        {Pass::Drawit2d, 0.75, 0.1, true},
    };
    for (const auto& c : cases) {
        auto d = Fitted(c.b, 254);
        const double len = c.lengthTimesZoom / c.b;
        // From the window's edge, so that the length is exact.
        const RecordingSurface s = RunPass(*d, c.pass, {Line(0, 10, len, 10)});
        EXPECT_EQ(s.drew(), c.drawn) << int(c.pass) << " at " << c.b << ": " << c.lengthTimesZoom;
    }
}

TEST(ThumbnailPassesTest, ArcsTextsAndPointsTooSmallToSee)
{
    EnsureGuiApp();
    // Circles on Direct2D, where a small full circle is one ellipse.
    const struct {
        Pass pass;
        double b, r;
        bool drawn;
    } circles[] = {
        {Pass::Drawit1d, 0.5, 0.3, false}, {Pass::Drawit1d, 0.8, 0.3, true},
        {Pass::Drawitd, 0.5, 0.3, true},   {Pass::Drawit2d, 1.0, 0.49, false},
        {Pass::Drawit2d, 1.0, 0.5, true},
    };
    for (const auto& c : circles) {
        auto d = Fitted(c.b, 254);
        const RecordingSurface s = RunPass(*d, c.pass, {Circle(20, 20, c.r)});
        EXPECT_EQ(s.drew(), c.drawn) << int(c.pass) << " at " << c.b << " r " << c.r;
    }
    // Texts: only the one-task pass skips a short base line.
    for (Pass pass : {Pass::Drawit1d, Pass::Drawit2d}) {
        auto d = Fitted(1, 254);
        d->JwkStrList << QStringLiteral("A");
        EXPECT_EQ(RunPass(*d, pass, {TextRec(0, 20, 0.8, 2)}).drew(), pass == Pass::Drawit1d);
        EXPECT_TRUE(RunPass(*d, pass, {TextRec(0, 20, 0.9, 2)}).drew());
    }
    // Points: never in the one-task pass.
    for (Pass pass : {Pass::Drawit, Pass::Drawit2, Pass::Drawit1d, Pass::Drawit2d}) {
        auto d = Fitted(1);
        EXPECT_EQ(RunPass(*d, pass, {PointRec(20, 20)}).ellipses.size(),
                  pass == Pass::Drawit2d ? 0u : 1u)
            << int(pass);
    }
    // Boxes, box lines and solid triangles: never, in any pass.
    for (Pass pass : {Pass::Drawit, Pass::Drawitd, Pass::Drawit2, Pass::Drawit1d, Pass::Drawit2d})
        for (ZuDrawType kind : {DrBox, Drboxsen, Drsankaku}) {
            auto d = Fitted(1);
            Rdata r = Line(10, 10, 100, 100);
            r.ztyp = kind;
            EXPECT_FALSE(RunPass(*d, pass, {r}).drew()) << int(pass) << " " << int(kind);
        }
}

TEST(ThumbnailPassesTest, InvisibleElementsAreNotHandedOn)
{
    EnsureGuiApp();
    for (Pass pass : {Pass::Drawit, Pass::Drawitd, Pass::Drawit2, Pass::Drawit1d, Pass::Drawit2d}) {
        auto d = Fitted(1); // window 0..400 x 0..300
        d->JwkStrList << QStringLiteral("A");
        const std::vector<Rdata> outside = {Line(-50, 500, 500, 500), Circle(200, 2000, 10),
                                            TextRec(-100, 500, 50, 2), PointRec(-5, 5)};
        EXPECT_FALSE(RunPass(*d, pass, outside).drew()) << int(pass);
        // A point exactly on the window's edge is drawn.
        if (pass != Pass::Drawit2d) {
            EXPECT_EQ(RunPass(*d, pass, {PointRec(0, 300)}).ellipses.size(), 1u) << int(pass);
        }
    }
}

TEST(ThumbnailPassesTest, AuxiliaryLinesOfDeformableFiguresInRed)
{
    auto d = Fitted(1);
    RecordingSurface s = RunPass(*d, Pass::Drawit, {Line(0, 10, 40, 10, 9, 10)}, 1);
    ASSERT_EQ(s.segments.size(), 1u); // solid
    EXPECT_EQ(s.segments[0].colour, 0x0000FFu);
    s = RunPass(*d, Pass::Drawit, {Line(0, 10, 40, 10, 9, 9)}, 1);
    EXPECT_GT(s.segments.size(), 5u); // dotted, in its own pen
    EXPECT_EQ(s.segments[0].colour, 0x090909u);
    s = RunPass(*d, Pass::Drawit, {Line(0, 10, 40, 10, 9, 10)}, 0);
    EXPECT_GT(s.segments.size(), 5u);
    EXPECT_EQ(s.segments[0].colour, 0x0A0A0Au);
    // Never in the group passes.
    s = RunPass(*d, Pass::Drawit2, {Line(0, 10, 40, 10, 9, 10)}, 1);
    EXPECT_EQ(s.segments[0].colour, 0x0A0A0Au);
    EXPECT_TRUE(s.penModeCopy);
    EXPECT_FALSE(RunPass(*d, Pass::Drawit1d, {}).penModeCopy);
}

TEST(ThumbnailPassesTest, ATextsOwnSizesStayInItsStyleWhenGLIsZero)
{
    EnsureGuiApp();
    for (Pass pass : {Pass::Drawit2, Pass::Drawit1d, Pass::Drawit2d}) {
        for (uint8_t gl : {0, 1}) {
            auto d = Fitted(2, 96);
            d->JwkStrList << QStringLiteral("A") << QStringLiteral("B");
            Rdata own = TextRec(20, 20, 30, 5, 0);
            own.m_w = 30;
            own.m_h = 40;
            own.m_pt = 7;
            const Rdata later = TextRec(20, 30, 30, 5, 1);
            d->FMozi_No = 9;
            const RecordingSurface s = RunPass(*d, pass, {own, later}, gl);
            const Rmoziretu2& st = d->MyMoziRetu2[5];
            EXPECT_EQ(st.Haba, gl == 0 ? 30 : 35) << int(pass);
            EXPECT_EQ(st.takasa, gl == 0 ? 40 : 35) << int(pass);
            EXPECT_EQ(st.Pitch, gl == 0 ? 7 : 5) << int(pass);
            EXPECT_EQ(d->FMozi_No, 9) << int(pass);
            ASSERT_EQ(s.texts.size(), 2u) << int(pass);
            // The later text of the style is drawn at the sizes kept.
            EXPECT_EQ(s.texts[0].font.Height, s.texts[1].font.Height) << int(pass);
        }
    }
    // Sizes beyond the style's fields skip that text only; nothing is stored.
    auto d = Fitted(2, 96);
    d->JwkStrList << QStringLiteral("A") << QStringLiteral("B");
    Rdata huge = TextRec(20, 20, 30, 5, 0);
    huge.m_w = 70000;
    huge.m_h = 40;
    const RecordingSurface s = RunPass(*d, Pass::Drawit2, {huge, TextRec(20, 30, 30, 5, 1)}, 0);
    EXPECT_EQ(d->MyMoziRetu2[5].Haba, 35);
    ASSERT_EQ(s.texts.size(), 1u);
    EXPECT_EQ(s.texts[0].text, QStringLiteral("B"));
    // A style number past 60 is skipped, the pass goes on.
    Rdata noStyle = TextRec(20, 20, 30, 61, 0);
    EXPECT_EQ(RunPass(*d, Pass::Drawit, {noStyle, TextRec(20, 30, 30, 5, 1)}, 0).texts.size(),
              1u);
}

TEST(ThumbnailPassesTest, OneTaskPassLooksAtItsGroupOnly)
{
    auto d = Fitted(1);
    d->Zu_Rect = QRect(7, 8, 9, 10);
    const std::vector<Rdata> lines = {Line(10, 10, 100, 10, 1, 1, 2), Line(10, 50, 100, 50, 1, 1, 3)};
    // An empty cell: nothing, and the cell rectangle stays.
    d->Zukei_Data = lines;
    RecordingSurface none(true);
    d->Drawit2d(none, 0, 2, 16, QRect(0, 0, 400, 300), 1);
    EXPECT_FALSE(none.drew());
    EXPECT_EQ(d->Zu_Rect, QRect(7, 8, 9, 10));
    // Only group 2; the layer argument changes nothing.
    for (int lay : {3, 16}) {
        RecordingSurface s(true);
        d->Drawit2d(s, 3, 2, lay, QRect(0, 0, 400, 300), 1);
        EXPECT_EQ(Lines(s), std::vector<QLine>{QLine(10, 290, 100, 290)}) << lay;
        EXPECT_EQ(d->Zu_Rect, QRect(0, 0, 400, 300));
    }
    // At most the elements at indices 0 to 500000.
    std::vector<Rdata> many(600000, Line(10, 10, 100, 10, 1, 1, 5));
    many[500000] = Line(10, 10, 100, 10, 1, 1, 2);
    many[500001] = Line(10, 50, 100, 50, 1, 1, 2);
    const RecordingSurface s = RunPass(*d, Pass::Drawit2d, many, 1, 1, 2);
    EXPECT_EQ(Lines(s), std::vector<QLine>{QLine(10, 290, 100, 290)});
}

TEST(ThumbnailPassesTest, AnEmptyPassStillTakesTheCell)
{
    auto d = Fitted(1);
    RecordingSurface s;
    d->Drawit2(s, QRect(3, 4, 50, 60), 1);
    EXPECT_EQ(d->Zu_Rect, QRect(3, 4, 50, 60));
    EXPECT_TRUE(s.penModeCopy);
    EXPECT_FALSE(s.drew());
}

// ---- On real canvases ----

TEST(ThumbnailCanvasTest, GroupPassesDrawIntoTheCellOnBothBackEnds)
{
    EnsureGuiApp();
    for (bool d2d : {false, true}) {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::black);
        platform::GdiCanvas canvas(&image);
        canvas.Font.Name = QStringLiteral("keep");
        auto d = Fitted(1, 25.4, 100, 100);
        d->Zukei_Data = {Line(10, 50, 90, 50, 1, 4)};
        d->JwkStrList << QStringLiteral("A");
        const QRect cell(100, 0, 100, 100); // the second cell of a row
        if (d2d) {
            platform::Direct2DCanvas pass(canvas);
            pass.AntialiasMode = platform::amAliased;
            pass.BeginDraw();
            d->Drawit2d(pass, 1, 0, 16, cell, 1);
            pass.EndDraw();
        } else {
            d->Drawit2(canvas, cell, 1);
        }
        EXPECT_EQ(canvas.Font.Name, QStringLiteral("keep"));
        canvas.end();
        // Pen 4, shifted by the cell's left edge; nothing in the first cell.
        // (Direct2D puts pixel centres at half units: the row above may be
        // the one lit.)
        const QRgb pen = platform::TColorToRgb(0x040404);
        EXPECT_TRUE(image.pixel(150, 50) == pen || (d2d && image.pixel(150, 49) == pen)) << d2d;
        for (int x = 0; x < 100; ++x)
            for (int y : {49, 50})
                ASSERT_EQ(image.pixel(x, y), 0xFF000000u) << d2d << " " << x;
    }
}

} // namespace

} // namespace thumbnail_drawing_test
