// The text cache of the canvas (fonts, metrics and shaped strings kept
// between drawings): every pixel a string or a redraw writes with it is the
// pixel written without it, on both back ends, in copy and XOR mode, for
// plain, turned, wide, framed and vertical texts; what it keeps is dropped
// when fonts change and stays within its bounds.

#include "canvas/tcadbox.h"
#include "canvas/text/text_services.h"
#include "platform/font_faces.h"
#include "platform/gdi_canvas.h"
#include "platform/text_layout_cache.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace text_cache_test {

namespace {

constexpr QRgb kBlack = 0xFF000000u;

// The first pixel where two images differ, for the failure message.
QString FirstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
    return {};
}

int Lit(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) != kBlack;
    return n;
}

// ---- Strings written straight on a canvas ----

struct FontCase {
    const char* what;
    const char16_t* family;
    int height, width, weight;
    bool italic, strike;
    int escapement;
};

// Sizes around those a redraw writes, a width that stretches, bold, slanted,
// struck out (drawn the old way), a cell height, and letters too large for
// the rendered-glyph cache; at the angles of the axes and between them.
const FontCase kFonts[] = {
    {"plain", u"IPAGothic", -12, 0, 400, false, false, 0},
    {"plain 30 degrees", u"IPAGothic", -12, 0, 400, false, false, 300},
    {"plain 90 degrees", u"IPAGothic", -13, 0, 400, false, false, 900},
    {"plain 123.4 degrees", u"IPAGothic", -11, 0, 400, false, false, 1234},
    {"wide, bold", u"IPAMincho", -14, 11, 700, false, false, 0},
    {"narrow, turned", u"IPAGothic", -16, 5, 400, false, false, -450},
    {"italic", u"IPAPGothic", -20, 0, 400, true, false, 0},
    {"struck out", u"IPAGothic", -12, 0, 400, false, true, 0},
    {"cell height", u"IPAGothic", 15, 0, 400, false, false, 0},
    {"large letters", u"IPAGothic", -70, 0, 400, false, false, 200},
};

const char16_t* const kStrings[] = {
    u"A", u"g", u"漢", u"ｱ", u"、", u"通り芯 X1", u"W=1200", u"e\u0301", u"\u05e9\u05dc\u05d5\u05dd",
    u"a\tb", u"\U00020B9F", u" ",
};

// Writes every string of kStrings in `font` at a few anchors with `write`
// on two canvases, one with the cache and one without, and compares them;
// the canvases live across calls, so later strings meet a warm cache.
struct TwoCanvases {
    QImage withImg{160, 120, QImage::Format_RGB32}, withoutImg{160, 120, QImage::Format_RGB32};
    platform::GdiCanvas with{&withImg}, without{&withoutImg};

    TwoCanvases() { without.SetTextCacheEnabled(false); }

    using Write = std::function<void(platform::GdiCanvas&, int x, int y, const QString&)>;

    void Compare(const FontCase& fc, const char* mode, const Write& write)
    {
        for (const char16_t* s : kStrings) {
            const QString text = QString::fromUtf16(s);
            for (platform::GdiCanvas* c : {&with, &without}) {
                c->Font = platform::TFont{};
                c->Font.Name = QString::fromUtf16(fc.family);
                c->Font.Height = fc.height;
                c->Font.Width = fc.width;
                c->Font.Weight = fc.weight;
                c->Font.Italic = fc.italic;
                c->Font.StrikeOut = fc.strike;
                c->Font.Escapement = fc.escapement;
                c->Font.Color = 0x40C0FF;
                c->Brush.Style = platform::bsClear;
            }
            withImg.fill(kBlack);
            withoutImg.fill(kBlack);
            for (const QPoint at : {QPoint(40, 40), QPoint(81, 67), QPoint(40, 40)}) {
                write(with, at.x(), at.y(), text);
                write(without, at.x(), at.y(), text);
            }
            EXPECT_EQ(withImg, withoutImg)
                << fc.what << ", " << mode << ", \"" << text.toStdString() << "\" "
                << FirstDifference(withImg, withoutImg).toStdString();
        }
    }
};

struct TextCacheTest : ::testing::Test {
    void SetUp() override { EnsureGuiApp(); }
};

TEST_F(TextCacheTest, StringsWrittenAsWithoutTheCache)
{
    TwoCanvases t;
    for (const FontCase& fc : kFonts) {
        t.Compare(fc, "GDI", [](platform::GdiCanvas& c, int x, int y, const QString& s) {
            c.Pen.Mode = platform::pmCopy;
            c.TextOut(x, y, s);
        });
        // Opaque cells are filled before the letters.
        t.Compare(fc, "GDI opaque", [](platform::GdiCanvas& c, int x, int y, const QString& s) {
            c.Brush.Style = platform::bsSolid;
            c.Brush.Color = 0x302010;
            c.TextOut(x, y, s);
        });
    }
}

TEST_F(TextCacheTest, StringsWrittenOnADirect2DPassAsWithoutTheCache)
{
    // Run transforms as the Direct2D writers make them: a stretch, a turn,
    // and offsets on and between 64ths of a pixel.
    const QTransform transforms[] = {
        QTransform(1, 0, 0, 1, 30.25, 50.5),
        QTransform(1, 0, 0, 1, 30.3, 50.7),
        QTransform(0.8f, 0, 0, 1, 30.1f, 49.9f),
        QTransform(float(std::cos(-0.5236)), float(std::sin(-0.5236)), float(-std::sin(-0.5236)),
                   float(std::cos(-0.5236)), 70.4f, 60.2f),
        QTransform(float(1.3 * std::cos(2.1)), float(1.3 * std::sin(2.1)), float(-std::sin(2.1)),
                   float(std::cos(2.1)), 90.6f, 50.1f),
    };
    TwoCanvases t;
    for (const FontCase& fc : kFonts) {
        if (fc.escapement != 0 || fc.width != 0)
            continue; // a pass turns and stretches by its transform alone
        for (const QTransform& m : transforms) {
            t.Compare(fc, "Direct2D", [&](platform::GdiCanvas& c, int x, int y, const QString& s) {
                platform::Direct2DCanvas pass(c);
                pass.Font = c.Font;
                pass.Brush.Style = platform::bsClear;
                pass.AntialiasMode = platform::amAliased;
                pass.BeginDraw();
                pass.SetTransform(m * QTransform::fromTranslate(x - 40, y - 40));
                pass.TextOut(0, 0, s);
                pass.EndDraw();
            });
        }
    }
}

TEST_F(TextCacheTest, WhichStringsAreDrawnFromTheirGlyphs)
{
    QImage img(10, 10, QImage::Format_RGB32);
    platform::TextLayoutCache cache;
    platform::TFont f;
    f.Name = QStringLiteral("IPAGothic");
    struct Case {
        const char16_t* text;
        bool strike;
        bool glyphs;
    } cases[] = {
        {u"漢", false, true},       {u"A", false, true},   {u"ｱ", false, true},
        {u"\U00020B9F", false, true}, {u"漢", true, false}, // decorations are drawn by drawText
        {u"a\tb", false, false},    {u"\u05e9", false, false}, {u"", false, false},
    };
    for (const Case& c : cases) {
        f.StrikeOut = c.strike;
        const platform::CachedTextLayout& l =
            cache.Layout(cache.Face(f, 12), QString::fromUtf16(c.text), &img);
        EXPECT_EQ(l.usable, c.glyphs) << QString::fromUtf16(c.text).toStdString() << c.strike;
        EXPECT_TRUE(l.shaped);
    }
    // On a device other than an image the glyphs are not worked out unless
    // asked for (a PDF page's).
    f.StrikeOut = false;
    QImage* none = nullptr;
    const platform::CachedTextLayout& l = cache.Layout(cache.Face(f, 13), QStringLiteral("字"), none);
    EXPECT_FALSE(l.shaped);
    EXPECT_FALSE(l.usable);
    EXPECT_TRUE(cache.Layout(cache.Face(f, 13), QStringLiteral("字"), &img).usable);
    QBuffer bytes;
    QPdfWriter page(&bytes);
    EXPECT_FALSE(cache.Layout(cache.Face(f, 14), QStringLiteral("字"), &page).shaped);
    EXPECT_TRUE(cache.Layout(cache.Face(f, 14), QStringLiteral("字"), &page, true).usable);
}

TEST_F(TextCacheTest, BoundedAndEmptiedWhenTheResolutionChanges)
{
    QImage img(10, 10, QImage::Format_RGB32);
    platform::TextLayoutCache cache;
    cache.UseResolution(96, 96);
    platform::TFont f;
    f.Name = QStringLiteral("IPAGothic");
    for (int px = 1; px <= int(platform::TextLayoutCache::kMaxFaces) + 10; ++px) {
        cache.Face(f, px);
        ASSERT_LE(cache.FaceCount(), platform::TextLayoutCache::kMaxFaces);
    }
    // The strings are bounded over all faces together.
    platform::CachedTextFace& small = cache.Face(f, 12);
    const double one = cache.Layout(small, QStringLiteral("1"), &img).advance;
    platform::CachedTextFace& large = cache.Face(f, 20);
    for (int i = 0; i < int(platform::TextLayoutCache::kMaxStrings) + 10; ++i) {
        cache.Layout(i % 2 ? small : large, QString::number(i), nullptr);
        ASSERT_LE(cache.StringCount(), platform::TextLayoutCache::kMaxStrings);
        ASSERT_EQ(small.size() + large.size(), cache.StringCount());
    }
    // What is asked again after the drop is worked out again, the same.
    EXPECT_EQ(cache.Layout(small, QStringLiteral("1"), &img).advance, one);

    cache.UseResolution(96, 96);
    EXPECT_GT(cache.FaceCount(), 0u);
    cache.UseResolution(96, 96);
    EXPECT_GT(cache.FaceCount(), 0u);
    cache.UseResolution(600, 600);
    EXPECT_EQ(cache.FaceCount(), 0u);
    // A printer's page of the same resolution takes fonts of its own.
    cache.Face(f, 12);
    cache.UseResolution(600, 600, QInternal::Image);
    cache.Face(f, 12);
    cache.UseResolution(600, 600, QInternal::Printer);
    EXPECT_EQ(cache.FaceCount(), 0u);
}

// ---- The full redraw ----

struct RedrawCacheTest : ::testing::Test {
    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    TcadBox box{registry, services, &host, 96.0};

    void SetUp() override
    {
        EnsureGuiApp();
        canvas::InstallTextServices(services);
        box.Resize(320, 240);
        canvastest::SetView(box, 96.0 / 25.4, 1, 0, 0);
        box.FPapa_No = 4;
        box.Fpapa[4] = {0, 0};
        box.Color = 0x000000;
        box.FSentakucol = 0xFF4000;
        box.FSentakucol3 = 0x8080FF;
        Style(2, 40, 40, 0);   // 4 mm: letters of about 8 x 15 pixels
        Style(3, 70, 40, 3);   // wide
        Style(4, 25, 30, -2);  // small and close
        box.FMyMoziRetu[2].col = 0x00FF00;
        box.FMyMoziRetu[3].col = 0xFFFF00;
        box.FMyMoziRetu[3].Futosa = 700;
        box.FMyMoziRetu[4].col = 0x00FFFF;
        box.kobetuFont.fontname[2] = QStringLiteral("ＭＳ 明朝");
        for (auto& row : box.MyDraw1->FRead_Check)
            row.fill(2);
        box.MyDraw1->FRead_Check[0][1] = 1;
    }

    void Style(int n, uint16_t w, uint16_t h, int16_t pitch)
    {
        Rmoziretu2& s = box.FMyMoziRetu[size_t(n)];
        s.Haba = w;
        s.takasa = h;
        s.Pitch = pitch;
    }

    void Add(const QString& text, double x, double y, double angle, int style,
             uint16_t yokotate = 0, uint8_t lay = 0, uint8_t flg = 0)
    {
        Tdrawinp& d = *box.MyDraw1;
        Rdata r{};
        r.ztyp = DrMozi;
        r.mx1 = x;
        r.my1 = y;
        const double len = 4.0 * text.size();
        r.mx2 = x + len * std::cos(angle * kDegToRad);
        r.my2 = y + len * std::sin(angle * kDegToRad);
        r.kakudo = angle;
        r.no = style;
        r.s = int32_t(d.FStrList.size());
        r.y_t = yokotate;
        r.lay = lay;
        r.flg = flg;
        d.FStrList << text;
        d.Fdata.push_back(r);
        d.Fdata.touchedAll();
    }

    // Plain, turned, wide, framed (by a suffix), vertical, with codes, on a
    // display-only layer and marked; some reaching out of the view.
    void AddTexts()
    {
        Add(QStringLiteral("通り芯 X1"), 5, 55, 0, 2);
        Add(QStringLiteral("W=1200"), 5, 45, 30, 2);
        Add(QStringLiteral("鉄骨 H-300×150"), 40, 40, 0, 3);
        Add(QStringLiteral("RC梁 G1"), 20, 10, 123.4, 4);
        Add(QStringLiteral("基礎 F1##30/30/0/0/1/2"), 5, 30, 0, 2);
        Add(QStringLiteral("縦書き（Ａ）ab"), 70, 60, 0, 2, 32);
        Add(QStringLiteral("階段"), 55, 20, 270, 3, 32);
        Add(QStringLiteral("m^u2 H^d2"), 30, 20, 0, 2);
        Add(QStringLiteral("ABC-12"), 60, 5, 90, 2, 0, 1);
        Add(QStringLiteral("3,600"), 5, 5, 0, 4, 0, 0, FlgMarked);
        Add(QStringLiteral("はみ出す文字列"), 70, 3, -15, 3);
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> x(0, 80), y(0, 60), a(0, 360);
        for (int i = 0; i < 12; ++i)
            Add(QStringLiteral("字%1").arg(i), x(rng), y(rng), a(rng), 2 + i % 3);
    }

    QImage Redraw(bool direct2D, bool cache)
    {
        box.FCanvas.SetTextCacheEnabled(cache);
        box.FDi2D_han = direct2D;
        box.FDi2Dsai_han = false;
        box.backBuffer.fill(kBlack);
        box.Drawit(false, false);
        return box.backBuffer.copy();
    }

    void ExpectSameWithAndWithoutTheCache(const char* what)
    {
        for (bool d2d : {false, true}) {
            const QImage without = Redraw(d2d, false);
            const QImage cold = Redraw(d2d, true);
            const QImage warm = Redraw(d2d, true);
            EXPECT_GT(Lit(without), 2000) << what << " " << d2d;
            EXPECT_EQ(cold, without) << what << " " << d2d << " "
                                     << FirstDifference(cold, without).toStdString();
            EXPECT_EQ(warm, without) << what << " " << d2d << " "
                                     << FirstDifference(warm, without).toStdString();
        }
    }
};

TEST_F(RedrawCacheTest, RedrawIsTheSameWithAndWithoutTheCache)
{
    AddTexts();
    ExpectSameWithAndWithoutTheCache("texts");
    box.FStrWakuView = true; // frames, and the suffix texts struck out
    ExpectSameWithAndWithoutTheCache("frame view");
    box.FStrWakuView = false;
    // Another zoom and a pan: the same strings at other sizes and places.
    canvastest::SetView(box, 96.0 / 25.4, 1.7, 12.3, 8.9);
    ExpectSameWithAndWithoutTheCache("zoomed");
}

TEST_F(RedrawCacheTest, FontSettingsChangedBetweenRedrawsAreDrawnAnew)
{
    AddTexts();
    Redraw(false, true);
    Redraw(true, true);
    // The style's size, face and weight, and an individual face, change
    // while the cache holds the fonts of the last redraw.
    Style(2, 55, 50, 1);
    box.FMyMoziRetu[2].fontname = QStringLiteral("ＭＳ 明朝");
    box.FMyMoziRetu[3].Futosa = 400;
    box.kobetuFont.fontname[2] = QStringLiteral("ＭＳ ゴシック");
    ExpectSameWithAndWithoutTheCache("changed styles");
}

TEST_F(RedrawCacheTest, XorTextsAreTheSameWithAndWithoutTheCache)
{
    box.MyDraw1->FStrList << QStringLiteral("亜AB") << QStringLiteral("縦ｶﾅ");
    Style(3, 60, 60, 0);
    QImage out[2];
    for (bool cache : {false, true}) {
        box.FCanvas.SetTextCacheEnabled(cache);
        box.backBuffer.fill(0xFF204060u);
        box.FCanvas.Pen.Mode = platform::pmXor;
        box.Mozi(10, 10, 40, 10, 30, 3, 0, 0, 0, box.FCanvas);
        box.MoziZukei(10, 40, 40, 40, 0, 3, 1, 32, 0, box.FCanvas);
        {
            platform::Direct2DCanvas pass(box.FCanvas);
            pass.BeginDraw();
            box.MoziZukei2d(50, 30, 50, 10, 270, 3, 1, 32, 0, pass);
            pass.EndDraw();
        }
        box.FCanvas.Pen.Mode = platform::pmCopy;
        out[cache] = box.backBuffer.copy();
    }
    QImage before(out[0].size(), out[0].format());
    before.fill(0xFF204060u);
    EXPECT_NE(out[0], before);
    EXPECT_EQ(out[1], out[0]) << FirstDifference(out[1], out[0]).toStdString();
}

} // namespace

} // namespace text_cache_test
