// Where the texts of a DXF file stand: by their alignment points and
// attachment points, fitted between two points, mirrored, and MTEXTs with
// an embedded object; the control characters of caret notation. The files
// are python3-ezdxf's (tests/data/dxf/make_text_fixtures.py), and the places
// expected are those that reader's text-line helper gives when it measures
// as this program does (the script prints them).

#include "exchange/dxf/dxf_reader.h"
#include "exchange/dxf/dxf_text.h"
#include "exchange/dxf/dxf_writer.h"
#include "jwc_dxf_fixtures.h"

#include "support/test_data.h"

#include <QFile>

#include <cmath>

namespace dxf_text_placement_test {

using namespace exchangetest;

namespace {

struct Box {
    double x0, y0, x1, y1;
};

struct DxfTexts : CanvasTest {
    std::unique_ptr<TDXFin1> reader;

    void SetUp() override
    {
        CanvasTest::SetUp();
        cad->FPapa_No = 2;
    }
    bool fixture(const char* name)
    {
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        return reader->Datain(test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(name), *cad, 2);
    }
    std::vector<Rdata> texts() const
    {
        std::vector<Rdata> r;
        for (const Rdata& d : cad->MyDraw1->Fdata)
            if (d.isText())
                r.push_back(d);
        return r;
    }
    QString string(const Rdata& d) const { return cad->MyDraw1->FStrList.at(d.s); }
    QStringList strings() const
    {
        QStringList r;
        for (const Rdata& d : texts())
            r << string(d);
        return r;
    }
    const Rmoziretu2& style(const Rdata& d) const { return cad->FMyMoziRetu[d.no]; }
    // The area a text covers here: from its start along to its end point,
    // as high as its style.
    Box covers(const Rdata& d) const
    {
        const double h = style(d).takasa * 0.1;
        const double a = d.kakudo * M_PI / 180;
        const double ux = -std::sin(a) * h, uy = std::cos(a) * h;
        const double xs[] = {d.mx1, d.mx2, d.mx1 + ux, d.mx2 + ux};
        const double ys[] = {d.my1, d.my2, d.my1 + uy, d.my2 + uy};
        return {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
                *std::max_element(ys, ys + 4)};
    }
};

void ExpectCovers(const Box& got, const Box& want)
{
    EXPECT_NEAR(got.x0, want.x0, 0.01);
    EXPECT_NEAR(got.y0, want.y0, 0.01);
    EXPECT_NEAR(got.x1, want.x1, 0.01);
    EXPECT_NEAR(got.y1, want.y1, 0.01);
}

} // namespace

// An MTEXT of two columns as the 2018 release writes it: the direction,
// insertion point and column width repeated in its embedded object are not
// the text's, so it stands at its own point, level, 2.5 high.
TEST_F(DxfTexts, MTextEmbeddedObjectIsNoPartOfTheText)
{
    ASSERT_TRUE(fixture("ezdxf_r2018_mtext_columns.dxf"));
    EXPECT_EQ(reader->k, 1);
    ASSERT_EQ(strings(), (QStringList{"Column one", "Column two", "Plain"}));
    const std::vector<Rdata> t = texts();
    // Attached at its top left: the first line's base one height below.
    const struct {
        double x, y;
    } want[] = {{100, 47.5}, {100, 47.5 - 2.5 * 5 / 3}, {100, 17.5}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(t[i].mx1, want[i].x, 0.01);
        EXPECT_NEAR(t[i].my1, want[i].y, 0.01);
        EXPECT_EQ(t[i].kakudo, 0);
        EXPECT_EQ(style(t[i]).takasa, 25);
        EXPECT_EQ(style(t[i]).Haba, 25);
    }
    EXPECT_TRUE(messages().isEmpty());
}

// "ABCD", 5 high (10 long here), by every alignment of a TEXT; FIT and
// ALIGNED between points 50 apart; an MTEXT of two lines ("AB" over "ABCD",
// 4 high) at each attachment point.
TEST_F(DxfTexts, TextsStandByTheirAlignment)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_text_alignment.dxf"));
    EXPECT_EQ(reader->k, 1);
    const std::vector<Rdata> t = texts();
    ASSERT_EQ(t.size(), 13u + 2u + 18u);
    const struct {
        const char* what;
        double x, y, angle;
    } want[] = {
        {"LEFT", 50, 50, 0},
        {"CENTER", 145, 50, 0},
        {"RIGHT", 240, 50, 0},
        {"MIDDLE", 345, 47.5, 0},
        {"BOTTOM_LEFT", 50, 90, 0},
        {"BOTTOM_CENTER", 145, 90, 0},
        {"BOTTOM_RIGHT", 240, 90, 0},
        {"MIDDLE_LEFT", 350, 87.5, 0},
        {"MIDDLE_CENTER turned 30 degrees", 46.919873, 125.334936, 30},
        {"MIDDLE_RIGHT", 140, 127.5, 0},
        {"TOP_LEFT", 250, 125, 0},
        {"TOP_CENTER", 345, 125, 0},
        {"TOP_RIGHT", 40, 165, 0},
    };
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(want[i].what);
        EXPECT_NEAR(t[i].mx1, want[i].x, 0.01);
        EXPECT_NEAR(t[i].my1, want[i].y, 0.01);
        EXPECT_EQ(t[i].kakudo, want[i].angle);
        EXPECT_EQ(style(t[i]).takasa, 50);
        EXPECT_EQ(style(t[i]).Haba, 50);
        EXPECT_NEAR(PointDistance(t[i].mx1, t[i].my1, t[i].mx2, t[i].my2), 10, 1e-9);
    }
    {
        SCOPED_TRACE("FIT: from its first point, 50 long, at its height");
        const Rdata& fit = t[13];
        EXPECT_NEAR(fit.mx1, 50, 0.01);
        EXPECT_NEAR(fit.my1, 200, 0.01);
        EXPECT_NEAR(fit.kakudo, std::atan2(30.0, 40.0) * 180 / M_PI, 1e-9);
        EXPECT_EQ(style(fit).Haba, 250);
        EXPECT_EQ(style(fit).takasa, 50);
        EXPECT_NEAR(fit.mx2, 90, 0.01);
        EXPECT_NEAR(fit.my2, 230, 0.01);
    }
    {
        SCOPED_TRACE("ALIGNED: its height grows with its width");
        const Rdata& aligned = t[14];
        EXPECT_NEAR(aligned.mx1, 50, 0.01);
        EXPECT_NEAR(aligned.my1, 250, 0.01);
        EXPECT_NEAR(aligned.kakudo, std::atan2(30.0, 40.0) * 180 / M_PI, 1e-9);
        EXPECT_EQ(style(aligned).Haba, 250);
        EXPECT_EQ(style(aligned).takasa, 250);
    }
    // Attachment points 1-9: top, middle and bottom rows of left, centre and
    // right; each line 4 * 5 / 3 below the one before.
    const double lineStarts[9][2][2] = {
        {{50, 296}, {50, 289.333333}},           {{168, 296}, {166, 289.333333}},
        {{286, 296}, {282, 289.333333}},         {{50, 341.333333}, {50, 334.666667}},
        {{168, 341.333333}, {166, 334.666667}},  {{286, 341.333333}, {282, 334.666667}},
        {{50, 386.666667}, {50, 380}},           {{168, 386.666667}, {166, 380}},
        {{286, 386.666667}, {282, 380}},
    };
    for (int n = 0; n < 9; ++n) {
        for (int line = 0; line < 2; ++line) {
            SCOPED_TRACE(testing::Message() << "attachment " << n + 1 << ", line " << line + 1);
            const Rdata& d = t[size_t(15 + 2 * n + line)];
            EXPECT_EQ(string(d), line == 0 ? "AB" : "ABCD");
            EXPECT_NEAR(d.mx1, lineStarts[n][line][0], 0.01);
            EXPECT_NEAR(d.my1, lineStarts[n][line][1], 0.01);
            EXPECT_EQ(d.kakudo, 0);
            EXPECT_EQ(style(d).takasa, 40);
        }
    }
}

// Texts that read backward, upside down or both, and labels of a block
// inserted mirrored, straight and turned 90 degrees: each readable, over
// the area the independent reader lays the writer's text out on.
TEST_F(DxfTexts, MirroredTextsCoverTheWritersArea)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_mirrored_texts.dxf"));
    EXPECT_EQ(reader->k, 1);
    const std::vector<Rdata> t = texts();
    ASSERT_EQ(t.size(), 3u + 2u * 4u);
    const struct {
        const char* what;
        Box area;
        double angle;
    } want[] = {
        {"backward", {90, 100, 100, 105}, 0},
        {"upside down", {200, 95, 210, 100}, 0},
        {"both", {290, 95, 300, 100}, 0},
        {"mirrored: left aligned", {182, 200, 190, 204}, 0},
        {"mirrored: right aligned", {190, 210, 194, 214}, 0},
        {"mirrored: top centre", {177, 216, 183, 220}, 0},
        {"mirrored: fit, run back from its second point", {184, 230, 200, 234}, 0},
        {"mirrored and turned: left aligned", {396, 182, 400, 190}, 90},
        {"mirrored and turned: right aligned", {386, 190, 390, 194}, 90},
        {"mirrored and turned: top centre", {380, 177, 384, 183}, 90},
        {"mirrored and turned: fit", {366, 184, 370, 200}, 90},
    };
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(want[i].what);
        ExpectCovers(covers(t[i]), want[i].area);
        EXPECT_EQ(t[i].kakudo, want[i].angle);
    }
    EXPECT_EQ(style(t[6]).Haba, 80) << "16 long over two character widths";
    EXPECT_EQ(style(t[6]).takasa, 40);
}

// Control characters in caret notation: a tab, a line feed and a record
// separator show as blanks in a TEXT, "^ " is a caret, this program's own
// "^u" stays; a line feed breaks an MTEXT's line.
TEST_F(DxfTexts, CaretNotationDecoded)
{
    ASSERT_TRUE(fixture("ezdxf_r2000_carets.dxf"));
    EXPECT_EQ(strings(), (QStringList{"A B C D^E^u", "one", "two"}));

    const struct {
        QString text, plain;
    } cases[] = {
        {"^@^A^Z^[^\\^]^^^_", "        "},
        {"^ ", "^"},
        {"a^", "a^"},
        {"^a^1^?^`", "^a^1^?^`"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(dxf::PlainText(c.text), c.plain);
    }
    EXPECT_EQ(dxf::PlainMTextLines(u"a^Jb^Ic"), (QStringList{"a", "b c"}));
}

// A text of this program with its own codes and a control character goes
// out in caret notation and comes back as it was.
TEST_F(DxfTexts, CaretsWrittenReadBack)
{
    EXPECT_EQ(dxf::CaretEncoded(u"^Bbold^b^u^ x\tTab\nLF^"), QStringLiteral("^ Bbold^b^u^  x^ITab^JLF^"));
    for (const QString& s : {QStringLiteral("^Bbold^b^u^ x"), QStringLiteral("a^^b^_c^@")}) {
        SCOPED_TRACE(s.toStdString());
        EXPECT_EQ(dxf::PlainText(dxf::CaretEncoded(s)), s);
    }
}

} // namespace dxf_text_placement_test
