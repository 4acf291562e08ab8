// The text drawers: what they hand to the canvas (recorded), and on a real
// back buffer the things only pixels show (XOR drawing, the transform left
// behind). Glyph pixels are never compared.

#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/text/text_preprocessor.h"
#include "canvas/text/text_target.h"
#include "platform/font_faces.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <QFontInfo>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace text_draw_test {

namespace {

using canvas::TextFigure;
using canvas::TextRoutine;

struct Op {
    enum Kind { Line, Rect, Poly, Run } kind = Line;
    int penWidth = 0;
    TColor pen = 0, font = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QPolygon poly;
    canvas::TextRunOut run;
};

class Recorder : public canvas::TextTarget {
public:
    explicit Recorder(bool d2d) : d2d_(d2d) {}
    bool direct2D() const override { return d2d_; }
    void SetBrushClear() override {}
    void SetPenSolid() override {}
    void SetPenWidth(int w) override { width_ = w; }
    TColor PenColor() const override { return pen_; }
    void SetPenColor(TColor c) override { pen_ = c; }
    TColor FontColor() const override { return font_; }
    void SetFontColor(TColor c) override { font_ = c; }
    void Line(double x1, double y1, double x2, double y2) override
    {
        Op o = base(Op::Line);
        o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
        ops.push_back(o);
    }
    void Rectangle(int x1, int y1, int x2, int y2) override
    {
        Op o = base(Op::Rect);
        o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
        ops.push_back(o);
    }
    void Polyline(const QPolygon& p) override
    {
        Op o = base(Op::Poly);
        o.poly = p;
        ops.push_back(o);
    }
    void Run(const canvas::TextRunOut& r) override
    {
        Op o = base(Op::Run);
        o.run = r;
        ops.push_back(o);
    }

    std::vector<Op> ops;
    std::vector<canvas::TextRunOut> runs() const
    {
        std::vector<canvas::TextRunOut> out;
        for (const Op& o : ops)
            if (o.kind == Op::Run)
                out.push_back(o.run);
        return out;
    }

private:
    Op base(Op::Kind k) const
    {
        Op o;
        o.kind = k;
        o.penWidth = width_;
        o.pen = pen_;
        o.font = font_;
        return o;
    }
    bool d2d_;
    int width_ = 1;
    TColor pen_ = 0x123456, font_ = 0x654321;
};

struct TextDrawTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    TcadBox box{registry, services, &host, 96.0};

    static constexpr QRgb kBlack = 0xFF000000u;

    void SetUp() override
    {
        EnsureGuiApp();
        box.Resize(400, 200);
        View(1, 0, 0);
        Style(2, 25, 25, 0);
        box.FMyMoziRetu[2].col = 0x00FF00;
        box.FSentakucol = 0x0000FF;
        box.FSentakucol3 = 0x808080;
        box.Color = 0x202020;
        box.backBuffer.fill(kBlack);
    }

    void View(double fb, double lx, double ly)
    {
        box.Fbairitu = fb;
        box.left_x = lx;
        box.left_y = ly;
        box.Right_x = lx + box.Width / (box.mm * fb);
        box.Right_y = ly + box.Height / (box.mm * fb);
    }

    void Style(int n, uint16_t w, uint16_t h, int16_t pitch)
    {
        Rmoziretu2& s = box.FMyMoziRetu[size_t(n)];
        s.Haba = w;
        s.takasa = h;
        s.Pitch = pitch;
    }

    static TextFigure Fig(const QString& text, double X = 10, double Y = 10, double len = 20,
                          double kakudo = 0, int m_no = 2, uint16_t yokotate = 0,
                          uint8_t ONhan = 0)
    {
        TextFigure f;
        f.X = X;
        f.Y = Y;
        f.sX = X + len * std::cos(kakudo * kDegToRad);
        f.sY = Y + len * std::sin(kakudo * kDegToRad);
        f.kakudo = kakudo;
        f.m_no = m_no;
        f.text = text;
        f.yokotate = yokotate;
        f.ONhan = ONhan;
        return f;
    }

    Recorder Draw(TextRoutine routine, const TextFigure& f)
    {
        const bool d2d = routine == TextRoutine::Mozidd || routine == TextRoutine::MoziZukei2d ||
                         routine == TextRoutine::DrawitMozi2d || routine == TextRoutine::Mozi2d ||
                         routine == TextRoutine::MoziCopy2d;
        Recorder r(d2d);
        canvas::DrawTextFigure(box, routine, f, r);
        return r;
    }
};

// ---- Sizes and the frame in place of letters ----

TEST_F(TextDrawTest, StyleOf25DrawsLettersBoxThickAndThinBarByZoom)
{
    // 96 dpi: mm = 3.7795 pixels per millimetre.
    View(1, 0, 0);
    Recorder r = Draw(TextRoutine::Mozi, Fig(QStringLiteral("AB")));
    ASSERT_EQ(r.runs().size(), 2u); // p = 4, h = 9
    EXPECT_EQ(r.runs()[0].font.Height, -9);
    EXPECT_EQ(r.runs()[0].font.Width, 4);

    View(0.7, 0, 0); // p = 3, s = 0.35
    r = Draw(TextRoutine::Mozi, Fig(QStringLiteral("AB")));
    ASSERT_EQ(r.ops.size(), 1u);
    EXPECT_EQ(r.ops[0].kind, Op::Rect);

    View(0.5, 0, 0); // s = 0.25
    r = Draw(TextRoutine::Mozi, Fig(QStringLiteral("AB")));
    ASSERT_EQ(r.ops.size(), 1u);
    EXPECT_EQ(r.ops[0].kind, Op::Line);
    EXPECT_EQ(r.ops[0].penWidth, 2);
    EXPECT_DOUBLE_EQ(r.ops[0].y1, 11.25); // half the height above the base line

    View(0.05, 0, 0); // s = 0.025
    r = Draw(TextRoutine::Mozi, Fig(QStringLiteral("AB")));
    ASSERT_EQ(r.ops.size(), 1u);
    EXPECT_EQ(r.ops[0].kind, Op::Line);
    EXPECT_EQ(r.ops[0].penWidth, 1);
}

TEST_F(TextDrawTest, GivenStringWidthAndHeightLimits)
{
    // Font width 3 px: the outline representation and nothing else.
    Style(3, 17, 25, 0); // r = Trunc(17 x 0.18898) = 3
    box.FMozi_No = 3;
    Recorder r = Draw(TextRoutine::Mozi2, Fig(QStringLiteral("AB"), 10, 10, 20, 0, 3));
    ASSERT_EQ(r.ops.size(), 1u);
    EXPECT_NE(r.ops[0].kind, Op::Run);

    // Width 4 with height 3: nothing at all.
    Style(3, 22, 8, 0);
    r = Draw(TextRoutine::Mozi2, Fig(QStringLiteral("AB"), 10, 10, 20, 0, 3));
    EXPECT_TRUE(r.ops.empty());

    // Width 4 with height 4: letters.
    Style(3, 22, 11, 0);
    r = Draw(TextRoutine::Mozi2, Fig(QStringLiteral("AB"), 10, 10, 20, 0, 3));
    EXPECT_EQ(r.runs().size(), 2u);

    // Outline measure 0.05 (2.5 mm high at zoom 0.1): a line two pixels wide.
    View(0.1, 0, 0);
    Style(3, 25, 25, 0);
    r = Draw(TextRoutine::Mozi2, Fig(QStringLiteral("AB"), 10, 10, 20, 0, 3));
    ASSERT_EQ(r.ops.size(), 1u);
    EXPECT_EQ(r.ops[0].kind, Op::Line);
    EXPECT_EQ(r.ops[0].penWidth, 2);
}

TEST_F(TextDrawTest, ShrinkCodeNarrowsTheFontButNotItsHeight)
{
    Style(3, 100, 100, 0);
    for (TextRoutine routine : {TextRoutine::Mozi2, TextRoutine::Mozi}) {
        Recorder plain = Draw(routine, Fig(QStringLiteral("ABCD"), 10, 10, 20, 0, 3));
        Recorder shrunk = Draw(routine, Fig(QStringLiteral("ABCD^2"), 10, 10, 20, 0, 3));
        ASSERT_EQ(plain.runs().size(), 4u);
        ASSERT_EQ(shrunk.runs().size(), 4u);
        EXPECT_LT(shrunk.runs()[0].font.Width, plain.runs()[0].font.Width);
        EXPECT_EQ(shrunk.runs()[0].font.Height, plain.runs()[0].font.Height);
    }
}

TEST_F(TextDrawTest, ColourStatesAndFrameOnly)
{
    struct Case {
        uint8_t state;
        TColor colour;
    } cases[] = {{0, 0x00FF00}, {1, 0x808080}, {2, 0x0000FF}, {3, 0x202020}, {20, 0}, {7, 0x654321}};
    for (const Case& c : cases) {
        Recorder r = Draw(TextRoutine::Mozi, Fig(QStringLiteral("AB"), 10, 10, 20, 0, 2, 0, c.state));
        ASSERT_EQ(r.runs().size(), 2u) << int(c.state);
        EXPECT_EQ(r.ops[0].font, c.colour) << int(c.state);
    }
    // State 10: the frame in the style's colour even at a readable size.
    Recorder r = Draw(TextRoutine::Mozi, Fig(QStringLiteral("AB"), 10, 10, 20, 0, 2, 0, 10));
    ASSERT_EQ(r.ops.size(), 1u);
    EXPECT_EQ(r.ops[0].kind, Op::Rect); // s = 0.5: the box
    EXPECT_EQ(r.ops[0].pen, 0x00FF00u);

    // The redraw's painter shares one colour: state 7 writes in the pen's.
    r = Draw(TextRoutine::DrawitMozi, Fig(QStringLiteral("AB"), 10, 10, 20, 0, 2, 0, 7));
    ASSERT_EQ(r.runs().size(), 2u);
    EXPECT_EQ(r.ops[0].font, 0x123456u);
}

TEST_F(TextDrawTest, FrameViewStrikesOutTextsWithASuffix)
{
    box.FStrWakuView = true;
    Recorder r = Draw(TextRoutine::Mozi, Fig(QStringLiteral("AB##30/30/0/0/0/0")));
    ASSERT_GE(r.ops.size(), 3u);
    EXPECT_NE(r.ops[0].kind, Op::Run); // the frame first
    EXPECT_TRUE(r.runs()[0].font.StrikeOut);
    EXPECT_EQ(r.runs().size(), 2u);

    r = Draw(TextRoutine::Mozi, Fig(QStringLiteral("AB")));
    EXPECT_FALSE(r.runs()[0].font.StrikeOut);
    box.FStrWakuView = false;
    r = Draw(TextRoutine::Mozi, Fig(QStringLiteral("AB##30/30/0/0/0/0")));
    ASSERT_EQ(r.ops.size(), 2u);
    EXPECT_FALSE(r.runs()[0].font.StrikeOut);
}

// ---- Suffix, weight and face ----

TEST_F(TextDrawTest, SuffixWeightItalicAndFace)
{
    box.FMyMoziRetu[2].Futosa = 700;
    box.kobetuFont.fontname[2] = QStringLiteral("ＭＳ 明朝");
    // A suffix without a weight: Mozi takes 0 (the default weight), the
    // drawers outside the redraw's commands keep the style's.
    const QString t = QStringLiteral("AB##25/25/0/0/1/2");
    EXPECT_EQ(Draw(TextRoutine::Mozi, Fig(t)).runs()[0].font.Weight, 0);
    EXPECT_EQ(Draw(TextRoutine::MoziZukei, Fig(t)).runs()[0].font.Weight, 700);
    EXPECT_EQ(Draw(TextRoutine::DrawitMozi, Fig(t)).runs()[0].font.Weight, 700);
    const canvas::TextRunOut run = Draw(TextRoutine::Mozi, Fig(t)).runs()[0];
    EXPECT_TRUE(run.font.Italic);
    EXPECT_EQ(QFontInfo(QFont(run.font.Name)).family(), QStringLiteral("IPAMincho"));

    // Font numbers outside 1-5 keep the style's face.
    const canvas::TextRunOut own =
        Draw(TextRoutine::Mozi, Fig(QStringLiteral("AB##25/25/0/0/0/9"))).runs()[0];
    EXPECT_EQ(QFontInfo(QFont(own.font.Name)).family(), QStringLiteral("IPAGothic"));
}

TEST_F(TextDrawTest, Direct2DWeightAndStretch)
{
    box.mm = 1;
    View(1, 0, 0);
    Style(3, 300, 200, 0); // p = 15, h = 20
    box.FMyMoziRetu[3].Futosa = 600;
    Recorder r = Draw(TextRoutine::Mozidd, Fig(QStringLiteral("AB"), 10, 10, 200, 0, 3));
    ASSERT_EQ(r.runs().size(), 2u);
    EXPECT_DOUBLE_EQ(r.runs()[0].transform.m11(), 1.5);
    EXPECT_DOUBLE_EQ(r.runs()[0].transform.m22(), 1.0);
    EXPECT_EQ(r.runs()[0].font.Height, -20);
    EXPECT_EQ(r.runs()[0].font.Weight, 400);
    box.FMyMoziRetu[3].Futosa = 601;
    r = Draw(TextRoutine::Mozidd, Fig(QStringLiteral("AB"), 10, 10, 200, 0, 3));
    EXPECT_EQ(r.runs()[0].font.Weight, 700);

    Style(3, 200, 200, 0); // p = 10: no stretch
    r = Draw(TextRoutine::Mozidd, Fig(QStringLiteral("AB"), 10, 10, 200, 0, 3));
    EXPECT_DOUBLE_EQ(r.runs()[0].transform.m11(), 1.0);
    EXPECT_EQ(box.ta, (std::array<double, 6>{1, 0, 0, 1, 0, 0}));
}

// ---- Vertical writing ----

TEST_F(TextDrawTest, VerticalKanjiUprightParenthesesTurned)
{
    box.mm = 1;
    View(1, 0, 0);
    Style(3, 200, 200, 0); // d = 20 mm
    const QString t = QStringLiteral("（亜）A");
    // GDI: escapements by character.
    Recorder g = Draw(TextRoutine::Mozi, Fig(t, 50, 150, 80, 270, 3, 32));
    ASSERT_EQ(g.runs().size(), 4u);
    EXPECT_EQ(g.runs()[0].font.Escapement, 2700);
    EXPECT_EQ(g.runs()[1].font.Escapement, 3600);
    EXPECT_EQ(g.runs()[2].font.Escapement, 2700);
    EXPECT_EQ(g.runs()[3].font.Escapement, 2700);
    // Direct2D: the kanji at the text's angle + 90 from its anchor moved by d.
    Recorder d = Draw(TextRoutine::Mozidd, Fig(t, 50, 150, 80, 270, 3, 32));
    ASSERT_EQ(d.runs().size(), 4u);
    const QTransform paren = d.runs()[0].transform, kanji = d.runs()[1].transform;
    EXPECT_NEAR(std::atan2(-paren.m12(), paren.m11()) / kDegToRad, -90, 1e-4); // 270
    EXPECT_NEAR(std::atan2(-kanji.m12(), kanji.m11()) / kDegToRad, 0, 1e-4);   // 360
    // The kanji's anchor is the run anchor moved by d = 20 towards -x
    // (x + d sin 270): 20 pixels left of the parenthesis column.
    EXPECT_NEAR(paren.dx() - kanji.dx(), 20, 1);
}

// ---- View tests of whole texts and runs ----

TEST_F(TextDrawTest, WholeTextTestAndRunTests)
{
    // Both ends outside, the base line through the view: drawn.
    Recorder r = Draw(TextRoutine::Mozi, Fig(QStringLiteral("AB"), -10, 10, 200));
    EXPECT_FALSE(r.ops.empty());
    // Wholly outside: nothing, not even preparation.
    canvas::MoziView(box).FMoziv.clear();
    r = Draw(TextRoutine::Mozi, Fig(QStringLiteral("AB"), -100, 10, 20));
    EXPECT_TRUE(r.ops.empty());
    EXPECT_TRUE(canvas::MoziView(box).FMoziv.empty());
    // MoziZukei has no whole-text test but tests every run.
    r = Draw(TextRoutine::MoziZukei, Fig(QStringLiteral("AB"), -100, 10, 20));
    EXPECT_TRUE(r.runs().empty());
    EXPECT_FALSE(canvas::MoziView(box).FMoziv.empty());
}

TEST_F(TextDrawTest, CopyDrawersAtSmallZoom)
{
    View(1, 0, 0);
    // A long text running in from the left: its first runs lie left of R0.
    const QString t = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    const TextFigure f = Fig(t, -10, 10, 40);
    Recorder gdi = Draw(TextRoutine::MoziCopy, f);
    Recorder d2d = Draw(TextRoutine::MoziCopy2d, f);
    EXPECT_EQ(gdi.runs().size(), 20u);
    EXPECT_GT(d2d.runs().size(), 0u);
    EXPECT_LT(d2d.runs().size(), 20u);

    // Zoomed in, the GDI copy drawer tests each run's box against R0.
    View(2, 0, 0);
    gdi = Draw(TextRoutine::MoziCopy, f);
    EXPECT_LT(gdi.runs().size(), 20u);

    // A base line whose box lies left of the view: not drawn at all.
    EXPECT_TRUE(Draw(TextRoutine::MoziCopy, Fig(t, -60, 10, 20)).ops.empty());
}

TEST_F(TextDrawTest, SingleRunPathAndSuffixOnlyTexts)
{
    // One character: at the base point moved up by the height, unprepared.
    Recorder r = Draw(TextRoutine::Mozi, Fig(QStringLiteral("A"), 10, 10));
    ASSERT_EQ(r.runs().size(), 1u);
    EXPECT_EQ(r.runs()[0].at, QPoint(box.WorldToPixelX(10), box.WorldToPixelY(12.5)));

    // A suffix alone is written as stored on GDI; the Direct2D redraw writes
    // no letters for it.
    const QString only = QStringLiteral("##25/25/2/4/0/0");
    r = Draw(TextRoutine::Mozi, Fig(only));
    ASSERT_EQ(r.runs().size(), 1u);
    EXPECT_EQ(r.runs()[0].text, only);
    EXPECT_TRUE(Draw(TextRoutine::DrawitMozi2d, Fig(only)).runs().empty());

    // The given-string drawer never writes the runs of the text before.
    box.FMozi_No = 2;
    EXPECT_EQ(Draw(TextRoutine::Mozi2, Fig(QStringLiteral("XYZ"))).runs().size(), 3u);
    EXPECT_TRUE(Draw(TextRoutine::Mozi2, Fig(only)).runs().empty());
}

TEST_F(TextDrawTest, SuperscriptFontsUnturnedAndTurned)
{
    Style(3, 100, 100, 0); // p = 18, h = 37
    Recorder r = Draw(TextRoutine::Mozi, Fig(QStringLiteral("m^u2"), 10, 10, 20, 0, 3));
    ASSERT_EQ(r.runs().size(), 2u);
    EXPECT_EQ(r.runs()[1].font.Height, -20); // Trunc(0.55 x -37)
    EXPECT_EQ(r.runs()[1].font.Width, 0);
    r = Draw(TextRoutine::Mozi, Fig(QStringLiteral("m^u2"), 10, 10, 20, 30, 3));
    ASSERT_EQ(r.runs().size(), 2u);
    EXPECT_EQ(r.runs()[1].font.Height, -20); // Round(20.35)
    EXPECT_EQ(r.runs()[1].font.Width, 10);   // Round(9.9)
    EXPECT_EQ(r.runs()[1].font.Escapement, 300);
}

TEST(TextRectsOverlap, Cases)
{
    EXPECT_TRUE(RectsOverlap(0, 0, 1, 1, 1, 1, 2, 2));
    EXPECT_FALSE(RectsOverlap(1, 1, 0, 0, 2, 0, 3, 1));
    EXPECT_TRUE(RectsOverlap(0, 0, 1, 1, 3, 3, -1, -1));
    EXPECT_FALSE(RectsOverlap(0, 5, 1, 6, 0, 0, 4, 4));
}

// ---- On the back buffer ----

TEST_F(TextDrawTest, XorTwiceRestoresTheBuffer)
{
    box.MyDraw1->FStrList << QStringLiteral("亜AB") << QStringLiteral("縦");
    Style(3, 60, 60, 0);
    box.FCanvas.Pen.Mode = platform::pmXor;
    const QImage before = box.backBuffer.copy();
    box.Mozi(10, 10, 40, 10, 0, 3, 0, 0, 0, box.FCanvas);
    EXPECT_NE(box.backBuffer, before);
    box.Mozi(10, 10, 40, 10, 0, 3, 0, 0, 0, box.FCanvas);
    EXPECT_EQ(box.backBuffer, before);

    {
        platform::Direct2DCanvas pass(box.FCanvas);
        pass.BeginDraw();
        box.MoziZukei2d(10, 30, 10, 10, 270, 3, 1, 32, 0, pass);
        EXPECT_NE(box.backBuffer, before);
        box.MoziZukei2d(10, 30, 10, 10, 270, 3, 1, 32, 0, pass);
        pass.EndDraw();
    }
    EXPECT_EQ(box.backBuffer, before);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

// A run in XOR whose reach runs past the integers on both sides of the view
// still reaches the view: the black square of a 10-pixel font, which fills
// about 1.2 to 8.7 pixels of its cell each way, enlarged 10^8 times and
// moved by -4.95 x 10^8 pixels each way, lies over the whole view; the
// run's reach of 3 x (10 + 2) = 36 pixels about its origin spans from
// -4.095 x 10^9 to 3.105 x 10^9 pixels each way. Cut to the view first, the
// letters go over every pixel, and a second run takes them off again.
TEST_F(TextDrawTest, AnXorRunReachingPastTheIntegersStillCoversTheView)
{
    box.backBuffer.fill(0xFF404040u);
    const QImage before = box.backBuffer.copy();
    canvas::TextRunOut run;
    run.text = QStringLiteral(u"■");
    run.font.Name = platform::FontFamilyForFace(u"ＭＳ ゴシック");
    run.font.Height = -10;
    run.direct2D = true;
    run.transform = QTransform(1e8, 0, 0, 1e8, -4.95e8, -4.95e8);
    platform::Direct2DCanvas pass(box.FCanvas);
    pass.Pen.Mode = platform::pmXor;
    pass.Font.Color = 0xFFFFFF;
    pass.BeginDraw();
    {
        canvas::Direct2DTextTarget t(box, pass);
        t.Run(run);
    }
    int changed = 0;
    for (int y = 0; y < box.backBuffer.height(); ++y)
        for (int x = 0; x < box.backBuffer.width(); ++x)
            changed += box.backBuffer.pixel(x, y) != before.pixel(x, y);
    EXPECT_EQ(changed, 400 * 200) << "the square over every pixel of the view";
    {
        canvas::Direct2DTextTarget t(box, pass);
        t.Run(run);
    }
    pass.EndDraw();
    EXPECT_EQ(box.backBuffer, before);
}

TEST_F(TextDrawTest, TransformBackToIdentityAndFontKept)
{
    box.MyDraw1->FStrList << QStringLiteral("ABC");
    box.FCanvas.Font.Name = QStringLiteral("kept");
    box.Mozi(10, 10, 40, 10, 30, 2, 0, 0, 0, box.FCanvas);
    EXPECT_EQ(box.FCanvas.Font.Name, QStringLiteral("kept"));
    EXPECT_EQ(box.FCanvas.Font.Color, 0x00FF00u);

    box.FDi2D_han = true;
    box.Mozito_2d(10, 10, 40, 10, 30, 2, 0, 0, 0);
    EXPECT_EQ(box.ta, (std::array<double, 6>{1, 0, 0, 1, 0, 0}));
    platform::Direct2DCanvas pass(box.FCanvas);
    pass.BeginDraw();
    box.Mozidd(10, 10, 40, 10, 30, 2, 0, 0, 0, pass);
    EXPECT_TRUE(pass.GetTransform().isIdentity());
    EXPECT_EQ(box.ta, (std::array<double, 6>{1, 0, 0, 1, 0, 0}));
    pass.EndDraw();
}

TEST_F(TextDrawTest, BadInputDrawsNothing)
{
    box.MyDraw1->FStrList << QStringLiteral("AB");
    const QImage before = box.backBuffer.copy();
    box.Mozi(10, 10, 40, 10, 0, 61, 0, 0, 0, box.FCanvas);   // no such style
    box.Mozi(10, 10, 40, 10, 0, 2, 5, 0, 0, box.FCanvas);    // no such string
    box.Mozi(NAN, 10, 40, 10, 0, 2, 0, 0, 0, box.FCanvas);
    box.MoziCopy(10, 10, 40, 10, 0, 2, 0, 0, 0);             // the copy data has no strings
    EXPECT_EQ(box.backBuffer, before);
    // A wild angle still draws without trouble.
    box.Mozi(10, 10, 40, 10, 1e300, 2, 0, 0, 0, box.FCanvas);
}

} // namespace

} // namespace text_draw_test
