// A DXF TEXT's slant (group 51) as the canvas draws it, on a file
// python3-ezdxf wrote (tests/data/dxf/make_slant_fixtures.py): the letters
// of a text slanted 15 degrees lean forward by tan 15 = 0.268 of their
// height above the base line, on the GDI and on the Direct2D writers, the
// base point where it was; a text of slant 0 or none is drawn exactly as a
// text that keeps nothing of its file. The lean is read off the ink: every
// row of "HH" standing upright has its ink centred on one line (the letters
// are symmetric), so the centres of the rows of a sheared text lie on a line
// whose slope is the shear, worked by hand as tan 15 degrees.

#include "exchange/dxf/dxf_reader.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "canvas/text/redraw_text.h"
#include "canvas/text/text_draw.h"
#include "support/canvas_view.h"
#include "support/ink_centres.h"

#include <QImage>

#include <cmath>
#include <numbers>
#include <optional>

namespace dxf_text_slant_test {

using namespace exchangetest;

namespace {

constexpr double kPixelsPerMm = 4;
const double kTan15 = std::tan(15 * std::numbers::pi / 180); // 0.26795

using test_support::CentreLine;

CentreLine Centres(const QImage& img, bool byRows) { return test_support::InkCentres(img, byRows, canvastest::kBlack); }

struct DxfTextSlant : DxfFileTest {
    void SetUp() override
    {
        DxfFileTest::SetUp();
        ASSERT_TRUE(fixture("ezdxf_r2000_text_slant_ink.dxf"));
        cad->FSentakucol3 = 0xFFFFFF; // the display-only colour: white ink on black
    }

    // The text of `string` whose base point lies nearest (x, y) on the paper.
    Rdata text(double x, double y, const QString& string)
    {
        std::optional<Rdata> best;
        for (const Rdata& d : store().Fdata)
            if (d.ztyp == DrMozi && store().FStrList.value(d.s) == string &&
                (!best || std::hypot(d.mx1 - x, d.my1 - y) < std::hypot(best->mx1 - x, best->my1 - y)))
                best = d;
        EXPECT_TRUE(best.has_value()) << string.toStdString();
        return best.value_or(Rdata{});
    }

    // The text alone, by the redraw's GDI or Direct2D painter, on a black
    // buffer whose view has the text's base point 40 mm from the left and
    // 60 mm from the bottom, at kPixelsPerMm.
    QImage draw(const Rdata& d, bool direct2D)
    {
        TcadBox& box = *cad;
        canvastest::SetView(box, 1, kPixelsPerMm, d.mx1 - 40, d.my1 - 60);
        canvastest::ClearToBlack(box);
        if (direct2D) {
            platform::Direct2DCanvas pass(box.FCanvas);
            pass.BeginDraw();
            canvas::DrawitMozi2d(box, pass, d, 1);
            pass.EndDraw();
        } else {
            canvas::DrawitMozi(box, box.FCanvas, d, 1);
        }
        return box.backBuffer.copy();
    }
    // The pixel of the base point in that view.
    QPointF basePixel(const Rdata& d) const
    {
        return {double(cad->WorldToPixelX(d.mx1)), double(cad->WorldToPixelY(d.my1))};
    }
};

} // namespace

// "HH" slanted 15 degrees: the centres of its rows move forward by tan 15
// of a pixel for each pixel up, its top row of ink about (bottom - top) x
// tan 15 to the right of its bottom row (56 rows of ink at 4 pixels a
// millimetre: 15 pixels); the line of centres meets the base line where
// the upright text's centre stands from its base point, so the base point
// and the run's length along the base line are where they were.
TEST_F(DxfTextSlant, SlantedLettersLeanForwardAboutTheBaseLine)
{
    const Rdata slanted = text(50, 300, u"HH"_qs), upright = text(50, 100, u"HH"_qs);
    EXPECT_EQ(canvas::TextSlantOf(*cad, slanted), 15);
    for (bool direct2D : {false, true}) {
        SCOPED_TRACE(direct2D ? "Direct2D" : "GDI");
        const QImage s = draw(slanted, direct2D);
        const QPointF sBase = basePixel(slanted);
        const QImage u = draw(upright, direct2D);
        const QPointF uBase = basePixel(upright);
        const CentreLine sl = Centres(s, true), ul = Centres(u, true);
        ASSERT_GT(sl.last - sl.first, 40);
        // The same rows of ink, upright and slanted.
        EXPECT_EQ(sl.first, ul.first);
        EXPECT_EQ(sl.last, ul.last);
        EXPECT_NEAR(ul.b, 0, 0.005);
        EXPECT_NEAR(sl.b, -kTan15, 0.01);
        const double lean = sl.at(sl.first) - sl.at(sl.last);
        EXPECT_NEAR(lean, (sl.last - sl.first) * kTan15, 1.0);
        EXPECT_NEAR(sl.at(sBase.y()) - sBase.x(), ul.at(uBase.y()) - uBase.x(), 1.0);
    }
}

// Turned 90 degrees the text runs up the screen and leans up: the centres
// of its columns rise by tan 15 of a pixel for each pixel to the left.
TEST_F(DxfTextSlant, ATurnedTextLeansAlongItsBaseLine)
{
    const Rdata turned = text(300, 100, u"HH"_qs);
    EXPECT_EQ(turned.kakudo, 90);
    for (bool direct2D : {false, true}) {
        SCOPED_TRACE(direct2D ? "Direct2D" : "GDI");
        const CentreLine c = Centres(draw(turned, direct2D), false);
        ASSERT_GT(c.last - c.first, 40);
        EXPECT_NEAR(c.b, kTan15, 0.01);
    }
}

// A vertical text leans along its column, as its writing runs: written
// down the screen, the letters' tops on the column's right, the right of
// each upright letter moves down by tan 15 of a pixel for each pixel from
// the base line; the column stays where it was.
TEST_F(DxfTextSlant, AVerticalTextLeansDownItsColumn)
{
    const Rdata slanted = text(400, 380, u"ＨＨ"_qs), upright = text(500, 380, u"ＨＨ"_qs);
    ASSERT_EQ(slanted.y_t, YtVertical);
    EXPECT_EQ(slanted.kakudo, 270);
    EXPECT_EQ(canvas::TextSlantOf(*cad, slanted), 15);
    for (bool direct2D : {false, true}) {
        SCOPED_TRACE(direct2D ? "Direct2D" : "GDI");
        const CentreLine s = Centres(draw(slanted, direct2D), false);
        const CentreLine u = Centres(draw(upright, direct2D), false);
        EXPECT_EQ(s.first, u.first);
        EXPECT_EQ(s.last, u.last);
        EXPECT_NEAR(u.b, 0, 0.005);
        EXPECT_NEAR(s.b, kTan15, 0.02);
    }
}

// A text of group 51 0, or of none, draws the very pixels of the same text
// keeping nothing of its file, as every text drew before slants were drawn;
// the slanted one so too once it is given another style, as a DXF save then
// writes it without its slant.
TEST_F(DxfTextSlant, UprightTextsDrawAsTextsThatKeepNothing)
{
    for (const Rdata& d : {text(50, 200, u"HH"_qs), text(50, 100, u"HH"_qs), text(500, 380, u"ＨＨ"_qs)}) {
        SCOPED_TRACE(d.my1);
        EXPECT_NE(d.kept, 0u);
        EXPECT_EQ(canvas::TextSlantOf(*cad, d), 0);
        Rdata bare = d;
        bare.kept = 0;
        for (bool direct2D : {false, true}) {
            const QImage kept = draw(d, direct2D);
            EXPECT_TRUE(kept == draw(bare, direct2D)) << direct2D;
        }
    }
    Rdata restyled = text(50, 300, u"HH"_qs);
    Rdata bare = restyled;
    bare.kept = 0;
    restyled.no = bare.no = restyled.no == 1 ? 2 : 1;
    EXPECT_EQ(canvas::TextSlantOf(*cad, restyled), 0);
    EXPECT_TRUE(draw(restyled, false) == draw(bare, false));
}

// Drawn twice in XOR, as a command's rubber band draws and takes it away, a
// slanted text leaves the screen as it was, on either writer, and drawn
// once it lays the ink the redraw lays.
TEST_F(DxfTextSlant, ASlantedTextXoredTwiceGoesAway)
{
    const Rdata d = text(50, 300, u"HH"_qs);
    const double slant = canvas::TextSlantOf(*cad, d);
    for (bool direct2D : {false, true}) {
        SCOPED_TRACE(direct2D ? "Direct2D" : "GDI");
        const QImage painted = draw(d, direct2D);
        TcadBox& box = *cad;
        canvastest::ClearToBlack(box);
        box.FCanvas.Pen.Mode = platform::pmXor;
        auto once = [&] {
            if (direct2D) {
                platform::Direct2DCanvas pass(box.FCanvas);
                pass.BeginDraw();
                box.MoziZukei2d(d.mx1, d.my1, d.mx2, d.my2, d.kakudo, d.no, d.s, d.y_t, 1, pass, slant);
                pass.EndDraw();
            } else {
                box.MoziZukei(d.mx1, d.my1, d.mx2, d.my2, d.kakudo, d.no, d.s, d.y_t, 1, box.FCanvas, slant);
            }
        };
        once();
        const CentreLine x = Centres(box.backBuffer, true), p = Centres(painted, true);
        EXPECT_NEAR(x.b, p.b, 0.005);
        EXPECT_EQ(x.first, p.first);
        EXPECT_EQ(x.last, p.last);
        once();
        EXPECT_EQ(canvastest::LitPixels(box), 0);
        box.FCanvas.Pen.Mode = platform::pmCopy;
    }
}

// Taken off the screen (deleted, restyled, joined), a slanted text has the
// box it is repainted in reach the tops leaning past its end: every pixel
// of its ink is repainted, where the upright box of a horizontal text leaves
// the last letter's top behind.
TEST_F(DxfTextSlant, TheRepaintedBoxHoldsTheLeaningLetters)
{
    for (const Rdata& d : {text(50, 300, u"HH"_qs), text(300, 100, u"HH"_qs), text(400, 380, u"ＨＨ"_qs)}) {
        SCOPED_TRACE(d.mx1);
        const QImage ink = draw(d, false);
        const Rmoziretu2& style = cad->FMyMoziRetu[d.no];
        const double h = 0.1 * (d.y_t == YtVertical ? style.Haba : style.takasa);
        const auto left = [&](double slant) {
            host.invalidated = QRegion();
            cad->MoziHani_Saisakuga(d.mx1, d.my1, d.mx2, d.my2, h, d.y_t, slant);
            int n = 0;
            for (int y = 0; y < ink.height(); ++y)
                for (int x = 0; x < ink.width(); ++x)
                    n += ink.pixel(x, y) != canvastest::kBlack && !host.invalidated.contains(QPoint(x, y));
            return n;
        };
        if (d.y_t != YtVertical) { // a column's box runs a cell past its last letter
            EXPECT_GT(left(0), 0) << "the upright box";
        }
        EXPECT_EQ(left(canvas::TextSlantOf(*cad, d)), 0);
    }
}

} // namespace dxf_text_slant_test
