// The printer text primitive: sizes in printer pixels, the escapement of the
// turned page, colours and faces by the print colour mode, the small runs of
// the inline codes, and the band and shadow of framed texts.

#include "print_fixture.h"

#include "model/figure_kept.h"
#include "platform/font_faces.h"
#include "print/print_primitives.h"
#include "print/print_text.h"
#include "support/ink_centres.h"

#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>

namespace print_text_test {

using namespace printtest;

namespace {

struct TextPage {
    PrintCanvas pc;
    TcadBox& b;
    TextPage() : b(*pc.box)
    {
        pc.page(60, 40);
        Rmoziretu2& s = b.FMyMoziRetu[1];
        s.Haba = 35;
        s.takasa = 50;
        s.Pitch = 0;
        s.Futosa = 400;
        s.fontname = QStringLiteral(u"ＭＳ 明朝");
        s.Pfontname = QStringLiteral(u"ＭＳ ゴシック");
        s.Pcol = 0x0000FF;
        b.kobetuFont.fontname[2] = QStringLiteral(u"ＭＳ Ｐゴシック");
    }
    int32_t text(const QString& str)
    {
        b.MyDraw1->FStrList.append(str);
        return int32_t(b.MyDraw1->FStrList.size() - 1);
    }
    bool print(PageImage& page, const QString& str, double angle = 0, int32_t style = 1,
               TColor col = 0x00FF00, TColor back = 0, bool kage = false, double x = 10,
               double y = 20, int32_t yokotate = 0)
    {
        return print::MoziPrint(b,
                                {.X = x, .Y = y, .sX = x + 20, .sY = y, .kakudo = angle,
                                 .text = text(str), .yokotate = yokotate, .M_NO = style,
                                 .col = col, .Bcol = back, .bun_No = 0, .kage_on = kage,
                                 .slant = 0},
                                page.canvas);
    }
};

// "HH" in style 1 at (x, y), 20 mm long, keeping what a DXF TEXT of that
// style's height and the slant keeps, or nothing.
Rdata SlantText(Tdrawinp& store, uint16_t styleHeight, double x, double y, std::optional<double> slant)
{
    Rdata d = storetest::Text(store, QStringLiteral("HH"));
    d.mx1 = x;
    d.my1 = y;
    d.mx2 = x + 20;
    d.my2 = y;
    if (slant) {
        model::FigureKept k;
        k.dxfText = true;
        k.dxfStyle = 1;
        k.dxfStyleHeight = styleHeight;
        k.dxfSlant = *slant;
        d.kept = store.FKept.intern(k);
    }
    return d;
}

} // namespace

TEST(TextPrimitive, SizesAndEscapement)
{
    TextPage t;
    PageImage page(int(60 * kPmm), int(40 * kPmm));
    ASSERT_TRUE(t.print(page, QStringLiteral("ABC")));
    EXPECT_EQ(page.canvas.Font.Height, -118);
    EXPECT_EQ(page.canvas.Font.Width, 41);
    EXPECT_GT(page.inked(), 0);
    t.b.FpriMoziOkime = true;
    ASSERT_TRUE(t.print(page, QStringLiteral("ABC")));
    EXPECT_EQ(page.canvas.Font.Height, -129);
    EXPECT_EQ(page.canvas.Font.Width, 45);
    t.b.FpriMoziOkime = false;

    t.b.FPrintKaiten = true;
    t.pc.place(0, 0);
    ASSERT_TRUE(t.print(page, QStringLiteral("ABC"), 0));
    EXPECT_EQ(page.canvas.Font.Escapement, -2700);
    ASSERT_TRUE(t.print(page, QStringLiteral("ABC"), 270));
    EXPECT_EQ(page.canvas.Font.Escapement, 0);
    t.b.FPrintKaiten = false;
    t.pc.place(0, 0);

    // Outside: both points left of the frame.
    TextPrint left;
    left.X = -30, left.Y = 10, left.sX = -5, left.sY = 10;
    left.text = t.text(QStringLiteral("A"));
    left.M_NO = 1;
    EXPECT_FALSE(print::MoziPrint(t.b, left, page.canvas));
    // A suffix size beyond what a style holds prints at the largest one.
    EXPECT_TRUE(t.print(page, QStringLiteral("abcdefgh##99999/99999/-99999")));
    EXPECT_TRUE(t.print(page, QStringLiteral("abcdefgh##-5/-7")));
    // A vertical text prints with the screen's vertical layout.
    PageImage tall(int(60 * kPmm), int(40 * kPmm));
    EXPECT_TRUE(t.print(tall, QStringLiteral(u"縦書き"), 0, 1, 0x00FF00, 0, false, 10, 30, 32));
    EXPECT_GT(tall.inked(), 0);
}

TEST(TextPrimitive, ColourModesAndFaces)
{
    struct Case {
        const char* what;
        uint8_t mode;
        uint8_t mozino;
        int32_t style;
        QString str;
        TColor colour;
        const char16_t* face;
    };
    const QString plain = QStringLiteral("ABC");
    const Case cases[] = {
        {"mode 0: black", 0, 0, 1, plain, 0x000000, u"ＭＳ ゴシック"},
        {"mode 1: the colour given", 1, 0, 1, plain, 0x00FF00, u"ＭＳ ゴシック"},
        {"mode 2: the screen face", 2, 0, 1, plain, 0x00FF00, u"ＭＳ 明朝"},
        {"mode 3, the style named", 3, 1, 1, plain, 0x0000FF, u"ＭＳ ゴシック"},
        {"mode 3, another style", 3, 5, 1, plain, 0x000000, u"ＭＳ ゴシック"},
        {"individual font 2, mode 0", 0, 0, 1, QStringLiteral("ABCDEFGH##0/0/0/0/0/2"), 0x000000,
         u"ＭＳ Ｐゴシック"},
        {"individual font 2, mode 2", 2, 0, 1, QStringLiteral("ABCDEFGH##0/0/0/0/0/2"), 0x00FF00,
         u"ＭＳ Ｐゴシック"},
    };
    for (const Case& c : cases) {
        TextPage t;
        t.b.FPrintMoziiro = c.mode;
        t.b.FPrintMozino = c.mozino;
        PageImage page(int(60 * kPmm), int(40 * kPmm));
        ASSERT_TRUE(t.print(page, c.str, 0, c.style)) << c.what;
        EXPECT_EQ(page.canvas.Font.Color, c.colour) << c.what;
        EXPECT_EQ(page.canvas.Font.Name, platform::FontFamilyForFace(QString::fromUtf16(c.face)))
            << c.what;
    }
}

TEST(TextPrimitive, SmallRunsOfTheInlineCodes)
{
    // "8^u8": the second 8 at 0.55 of the first one's height.
    TextPage t;
    t.b.FMyMoziRetu[1].Haba = 100;
    t.b.FMyMoziRetu[1].takasa = 100;
    PageImage page(int(60 * kPmm), int(40 * kPmm));
    ASSERT_TRUE(t.print(page, QStringLiteral("8^u8"), 0, 1, 0, 0, false, 5, 10));
    const auto inkRows = [&](int x0, int x1) {
        int top = -1, bottom = -1;
        for (int y = 0; y < page.image.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if ((page.image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
        return bottom - top + 1;
    };
    const int cell = int(10 * kPmm * 0.5); // half-width cells of 5 mm
    const int first = inkRows(int(5 * kPmm), int(5 * kPmm) + cell);
    const int second = inkRows(int(5 * kPmm) + cell, int(5 * kPmm) + 2 * cell);
    ASSERT_GT(first, 50);
    EXPECT_NEAR(double(second) / first, 0.55, 0.08);

    // On paper, as text: "x" then "2".
    PdfPrinter pdf;
    TextPage p;
    pdf.setUp(p.b);
    p.pc.place(0, 0);
    ASSERT_TRUE(pdf.printer.BeginDoc(QStringLiteral("RyCAD")));
    TextPrint x2;
    x2.X = 20, x2.Y = 200, x2.sX = 40, x2.sY = 200;
    x2.text = p.text(QStringLiteral("x^u2"));
    x2.M_NO = 1;
    ASSERT_TRUE(print::MoziPrint(p.b, x2, pdf.printer.Canvas()));
    pdf.printer.EndDoc();
    EXPECT_EQ(PdfText(pdf.file).simplified(), QStringLiteral("x2"));
}

TEST(TextPrimitive, BandShadowOrNeither)
{
    const auto redPixels = [](const PageImage& p) {
        int n = 0;
        for (int y = 0; y < p.image.height(); ++y)
            for (int x = 0; x < p.image.width(); ++x)
                n += (p.image.pixel(x, y) & 0xFFFFFFu) == 0xFF0000u;
        return n;
    };
    const TColor red = 0x0000FF;
    struct Case {
        const char* what;
        bool view, kage;
    };
    int counts[3] = {};
    const Case cases[] = {{"band", true, false}, {"shadow", true, true}, {"neither", false, true}};
    for (int i = 0; i < 3; ++i) {
        TextPage t;
        t.b.FStrWakuView = cases[i].view;
        PageImage page(int(60 * kPmm), int(40 * kPmm));
        ASSERT_TRUE(t.print(page, QStringLiteral("ABCD"), 0, 1, 0, red, cases[i].kage));
        counts[i] = redPixels(page);
    }
    EXPECT_GT(counts[0], int(20 * kPmm * 4 * kPmm)) << "a band of the text's height";
    EXPECT_GT(counts[1], 0) << "shadow";
    EXPECT_LT(counts[1], counts[0]) << "the shadow is no band";
    EXPECT_EQ(counts[2], 0) << "no frame view: neither";
}

// A text keeping a slant of 15 degrees from its file (as a DXF TEXT's group
// 51 is kept) prints leaning as on the screen: the centres of the rows of
// "HH" move forward by tan 15 = 0.268 of a pixel for each pixel up, their
// line meeting the base line where the upright text's centre stands from
// its base point; on the sheet printer's page image and in a PDF file read
// back. A text keeping slant 0 prints the very pixels of one keeping
// nothing.
TEST(TextPrimitive, ASlantPrintsLeaningAboutTheBaseLine)
{
    const double tan15 = std::tan(15 * std::numbers::pi / 180);
    TextPage t;
    Rmoziretu2& style = t.b.FMyMoziRetu[1];
    style.Haba = 100; // 10 mm, 236 printer pixels
    style.takasa = 100;
    const auto record = [&](double x, double y, std::optional<double> slant) {
        return SlantText(*t.b.MyDraw1, style.takasa, x, y, slant);
    };
    // The record printed alone by the sheet printer.
    const auto sheet = [&](const Rdata& d) {
        Tdrawinp& store = *t.b.MyDraw1;
        store.Fdata.clear();
        store.data_add(d);
        PageImage page(int(60 * kPmm), int(40 * kPmm));
        print::PrintDrawit(t.b, page.canvas, 0, {}, false);
        return page.image;
    };
    const auto basePixel = [&](const Rdata& d) {
        QPoint p;
        EXPECT_TRUE(print::PrintPoint(t.b, d.mx1, d.my1, 0, p));
        return QPointF(p);
    };
    const Rdata slanted = record(10, 10, 15.0), upright = record(10, 10, std::nullopt);
    const QImage s = sheet(slanted), u = sheet(upright);
    const test_support::CentreLine sl = test_support::InkCentres(s, true, 0xFFFFFF);
    const test_support::CentreLine ul = test_support::InkCentres(u, true, 0xFFFFFF);
    ASSERT_GT(sl.last - sl.first, 120);
    EXPECT_EQ(sl.first, ul.first);
    EXPECT_EQ(sl.last, ul.last);
    EXPECT_NEAR(ul.b, 0, 0.003);
    EXPECT_NEAR(sl.b, -tan15, 0.005);
    const QPointF base = basePixel(slanted);
    EXPECT_NEAR(sl.at(base.y()) - base.x(), ul.at(base.y()) - base.x(), 2.0);
    EXPECT_TRUE(sheet(record(10, 10, 0.0)) == u);

    // Into a PDF file, read back at 300 dpi.
    PdfPrinter pdf;
    TextPage p;
    p.b.FMyMoziRetu[1] = style;
    pdf.setUp(p.b);
    p.pc.place(0, 0);
    p.b.MyDraw1->data_add(SlantText(*p.b.MyDraw1, style.takasa, 20, 200, 15.0));
    ASSERT_TRUE(pdf.printer.BeginDoc(QStringLiteral("RyCAD")));
    print::PrintDrawit(p.b, pdf.printer.Canvas(), 0, {}, false);
    pdf.printer.EndDoc();
    const test_support::CentreLine paper = test_support::InkCentres(PdfRaster(pdf.file, 1, 300), true, 0xFFFFFF);
    ASSERT_GT(paper.last - paper.first, 60);
    EXPECT_NEAR(paper.b, -tan15, 0.01);
}

// The kinds of text the page prints.
namespace {

struct TextKind {
    const char* what;
    const char16_t* str;
    double angle = 0;
    int32_t yokotate = 0;
    double slant = 0;
    uint16_t haba = 35, takasa = 50;
    int16_t pitch = 0;
    bool shadow = false, okime = false, kaiten = false;
};

const TextKind kTextKinds[] = {
    {"horizontal", u"ABCDEF ghij 0123"},
    {"full- and half-width", u"平面図 S=1/100 ｱｲｳｴｵ 図面"},
    {"pitch", u"間隔ABC字", 0, 0, 0, 35, 50, 12},
    {"wide letters", u"WIDE幅広", 0, 0, 0, 90, 40},
    {"narrow letters", u"narrow細長い", 0, 0, 0, 15, 60},
    {"turned 30", u"回転30°ABC", 30},
    {"turned 90", u"縦に立つ90", 90},
    {"turned 187.3", u"逆さ187.3", 187.3},
    {"vertical", u"縦書きAB12ｱｲ", 0, 32},
    {"vertical, turned", u"縦書き回転ab", 20, 32},
    {"slanted", u"斜体SLANT", 0, 0, 15},
    {"slanted, turned", u"斜め回転xy", 45, 0, -20},
    {"shadowed", u"影付き文字AB", 0, 0, 0, 35, 50, 0, true},
    {"inline codes", u"H^d2O x^u2 ^Oa", 0},
    {"shrink code", u"ABCDEFGH^3"},
    {"middle dots", u"AB・・・・"},
    {"bold factor", u"太字ABC", 0, 0, 0, 35, 50, 0, false, true},
    {"turned page", u"用紙回転AB", 0, 0, 0, 35, 50, 0, false, false, true},
};

// The kind's style, its sizes times `size`.
void StyleFor(TcadBox& b, const TextKind& k, double size = 1)
{
    Rmoziretu2& s = b.FMyMoziRetu[1];
    s.Haba = uint16_t(k.haba * size);
    s.takasa = uint16_t(k.takasa * size);
    s.Pitch = int16_t(k.pitch * size);
    b.FpriMoziOkime = k.okime;
    b.FStrWakuView = k.shadow;
}

bool PrintKind(TextPage& t, platform::GdiCanvas& canvas, const TextKind& k, double x, double y)
{
    const QString str = QString::fromUtf16(k.str);
    return print::MoziPrint(t.b,
                            {.X = x, .Y = y, .sX = x + 40, .sY = y, .kakudo = k.angle,
                             .text = t.text(str), .yokotate = k.yokotate, .M_NO = 1,
                             .col = 0x00A000, .Bcol = TColor(k.shadow ? 0x0000FF : 0),
                             .bun_No = 0, .kage_on = k.shadow, .slant = k.slant},
                            canvas);
}

// Pixels that differ, and by how much at most.
std::pair<int, int> Differences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return {-1, -1};
    int n = 0, most = 0;
    const QImage A = a.convertToFormat(QImage::Format_RGB32), B = b.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < A.height(); ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(A.constScanLine(y));
        const QRgb* pb = reinterpret_cast<const QRgb*>(B.constScanLine(y));
        for (int x = 0; x < A.width(); ++x)
            if (pa[x] != pb[x]) {
                ++n;
                most = std::max({most, std::abs(qRed(pa[x]) - qRed(pb[x])),
                                 std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                                 std::abs(qBlue(pa[x]) - qBlue(pb[x]))});
            }
    }
    return {n, most};
}

} // namespace

// Texts of every kind, their letters laid out by the toolkit at each call
// (the canvas keeping no shapes) and shaped once for all the letters the
// page writes: the same pixels on the page image, at sizes drawn from the
// toolkit's rendered glyphs (1.5 mm, 35 pixels) and from outlines (5 mm);
// the same pixels from the PDF file rastered, on sheets whose printable
// area starts at a fraction of a point and at whole points, at resolutions
// whose pixel edges fall on the printer's; the same text read from it.
TEST(TextPrimitive, LettersShapedOncePrintAsLaidOutAtEachCall)
{
    for (const double size : {0.3, 1.0})
        for (const TextKind& k : kTextKinds) {
            SCOPED_TRACE(k.what);
            SCOPED_TRACE(size);
            QImage pages[2];
            for (const bool shapedOnce : {false, true}) {
                TextPage t;
                StyleFor(t.b, k, size);
                t.b.FPrintKaiten = k.kaiten;
                t.pc.place(0, 0);
                PageImage page(int(60 * kPmm), int(40 * kPmm));
                page.canvas.SetTextCacheEnabled(shapedOnce);
                ASSERT_TRUE(PrintKind(t, page.canvas, k, 5, 15));
                pages[shapedOnce] = page.image;
            }
            QImage white(pages[0].size(), pages[0].format());
            white.fill(0xFFFFFFFFu);
            ASSERT_GT(Differences(pages[0], white).first, 300) << "the text printed";
            EXPECT_TRUE(pages[1] == pages[0])
                << Differences(pages[0], pages[1]).first << " pixels differ";
        }

    QImageReader::setAllocationLimit(1024);
    struct Sheet {
        QPageSize::PageSizeId size;
        bool landscape;
        double margin;
    };
    for (const Sheet sheet : {Sheet{QPageSize::A4, false, 10}, Sheet{QPageSize::A3, true, 0},
                              Sheet{QPageSize::A4, false, 7.3}}) {
        SCOPED_TRACE(sheet.margin);
        QString files[2];
        std::unique_ptr<PdfPrinter> pdfs[2];
        for (const bool shapedOnce : {false, true}) {
            pdfs[shapedOnce] = std::make_unique<PdfPrinter>();
            PdfPrinter& pdf = *pdfs[shapedOnce];
            pdf.printer.SetPageSize(QPageSize(sheet.size));
            pdf.printer.SetLandscape(sheet.landscape);
            pdf.printer.SetMargins(QMarginsF(sheet.margin, sheet.margin, sheet.margin, sheet.margin));
            TextPage t;
            pdf.setUp(t.b);
            t.pc.place(0, 0);
            ASSERT_TRUE(pdf.printer.BeginDoc(QStringLiteral("RyCAD")));
            pdf.printer.Canvas().SetTextCacheEnabled(shapedOnce);
            int i = 0;
            for (const TextKind& k : kTextKinds) {
                if (k.kaiten)
                    continue;
                StyleFor(t.b, k);
                ASSERT_TRUE(PrintKind(t, pdf.printer.Canvas(), k, 15 + (i % 3) * 62, 180 - (i / 3) * 33))
                    << k.what;
                ++i;
            }
            ASSERT_TRUE(pdf.printer.EndDoc());
            files[shapedOnce] = pdf.file;
        }
        const QString text = PdfText(files[0]);
        EXPECT_TRUE(text.contains(QStringLiteral(u"平面図 S=1/100 ｱｲｳｴｵ 図面"))) << text.toStdString();
        EXPECT_EQ(PdfText(files[1]), text);
        for (const auto& [dpi, smooth] : {std::pair{600, true}, {300, false}, {150, true}}) {
            SCOPED_TRACE(dpi);
            const std::pair<int, int> d = Differences(PdfRaster(files[0], 1, dpi, false, smooth),
                                                      PdfRaster(files[1], 1, dpi, false, smooth));
            EXPECT_EQ(d.first, 0) << "pixels differ, by at most " << d.second;
        }
    }
}

} // namespace print_text_test
