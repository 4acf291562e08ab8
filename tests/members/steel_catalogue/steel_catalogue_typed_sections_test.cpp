// The sections computed from typed dimensions.

#include "members/steel_catalogue/typed_sections.h"

#include "members/steel_catalogue_lines.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <limits>

namespace steel_catalogue_typed_sections_test {

namespace {

using namespace members::steel_catalogue;

// The value printed after `label` in `line` (up to the next ";" or the end,
// spaces dropped).
QString ValueAfter(const QString& line, const QString& label)
{
    // The label is passed with its brackets and colon, so that [Z]: does not match [Zpx]: and [A]:
    // does not match [Ax]:. In "[Zx]:1148      ;[Zy]:173       " the label [Zx]: gives 1148, cut
    // at the semicolon, and [Zy]: gives 173, which runs to the end of the line.
    const qsizetype at = line.indexOf(label);
    // A missing label yields a text that no expected number can equal, and it names the label in
    // the failure message.
    if (at < 0)
        return QStringLiteral("<no %1>").arg(label);
    QString rest = line.mid(at + label.size());
    const qsizetype end = rest.indexOf(u';');
    // Trimming drops the column padding, so these checks cover the number and its decimals but not
    // the alignment. The comparisons of whole listings cover that.
    return (end < 0 ? rest : rest.left(end)).trimmed();
}

// "label=value" pairs checked against the lines of a listing.
void ExpectValues(const QStringList& lines, std::initializer_list<std::pair<const char16_t*, const char*>> values)
{
    // The whole listing is joined once so that any failed value can show it in full.
    const QString all = lines.join(u'\n');
    for (const auto& [label, value] : values) {
        // Stays empty when no line holds the label, and then the comparison fails, since every
        // expected value has text.
        QString found;
        // The search does not stop at the first hit, so the last line holding the label wins. A
        // label that occurs in several lines must be passed with more of its text, as the two
        // [Wn]: lines of the solid circle are below.
        for (const QString& line : lines)
            if (line.contains(QString::fromUtf16(label)))
                found = ValueAfter(line, QString::fromUtf16(label));
        EXPECT_EQ(found, QString::fromLatin1(value)) << QString::fromUtf16(label).toStdString() << "\n"
                                                     << all.toStdString();
    }
}

} // namespace

// Checks the full text once, for a section without fillets whose values can be worked out by hand.
// A is 2×20×1.3 + 37.4×0.8 = 81.92 cm², and Ix is (20×40³ - 19.2×37.4³)/12 = 22965 cm⁴.
TEST(SteelCatalogueTypedSections, BuiltUpHLineByLine)
{
    // The five sizes are H, B, tw, tf and r in mm, in the order of the input boxes.
    const TypedListing h = BuiltUpHComputation({400, 200, 8, 13, 0});
    ASSERT_TRUE(h.listed);
    // The radius was typed as 0 and the section has a web, so there is nothing to empty.
    EXPECT_FALSE(h.emptyRadius);
    // The weight in N/m comes from the unrounded mass: 81.92×0.785 = 64.3072 kg/m, times 9.8 is
    // 630.21, whereas the printed 64.31 would give 630.24.
    EXPECT_EQ(h.lines,
              CatalogueLines({u"BH-400×200×8×13", u"", u"サイズ(mm)[H]:400 ;[B]:200 ;[tw]:8 ;[tf]:13 ;[r]:0",
                 u"単位重量(kg/m)(N/m)  [Wg]:64.31     ;[Wn]:630.21    ", u"", u"断面積(cm2)          [A]:81.92     ",
                 u"断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:22965     ;[Iy]:1735      ",
                 u"断面係数(cm3)        [Zx]:1148      ;[Zy]:173       ",
                 u"せん断断面積(cm2)　  [Ax]:29.92     ;[Ay]:34.67     ",
                 u"断面二次半径(cm)　   [ix]:16.74     ;[iy]:4.60      ", u"横座屈二次半径(cm)   [ib]:5.35      ",
                 u"                     [η]:8.23      ", u"塑性断面係数(cm3)    [Zpx]:1286     ;[Zpy]:266       "}));
}

TEST(SteelCatalogueTypedSections, BuiltUpHWithFilletsAndWithoutWeb)
{
    const TypedListing h = BuiltUpHComputation({150, 75, 5, 7, 8});
    ASSERT_TRUE(h.listed);
    ExpectValues(h.lines, {{u"[A]:", "17.85"},
                           {u"[Ix]:", "666"},
                           {u"[Iy]:", "49"},
                           {u"[Zx]:", "89"},
                           {u"[Zy]:", "13"},
                           {u"[ix]:", "6.11"},
                           {u"[iy]:", "1.66"},
                           {u"[ib]:", "1.96"},
                           {u"[η]:", "5.60"},
                           {u"[Zpx]:", "102"},
                           {u"[Zpy]:", "21"}});

    // Without a web the fillets go: the flanges alone, r shown and emptied.
    const TypedListing flanges = BuiltUpHComputation({300, 150, 0, 10, 10});
    // Stops the test before the lines are indexed, because a refused section has none.
    ASSERT_TRUE(flanges.listed);
    // The flag tells the caller that the typed radius of 10 was dropped, and the size line below
    // shows the 0 that was used in its place.
    EXPECT_TRUE(flanges.emptyRadius);
    EXPECT_EQ(flanges.lines[2], QStringLiteral("サイズ(mm)[H]:300 ;[B]:150 ;[tw]:0 ;[tf]:10 ;[r]:0"));
    // 2 x 15 x 1 = 30 cm2; Ix = (15 x 30^3 - 28^3 x 15) / 12 = 6310; Iy = 15^3 / 6 = 562.5.
    ExpectValues(flanges.lines, {{u"[A]:", "30.00"}, {u"[Ix]:", "6310"}, {u"[Iy]:", "563"}, {u"[Ax]:", "0.00"}});
}

// Each refusal must give the index of the box at fault and the exact message, and leave the
// listing empty. Where several rules are broken the first box decides: with H = 0 the flange is
// also too thick for the depth, yet H is named, and a rectangle with two negative sides names H as
// well.
TEST(SteelCatalogueTypedSections, SizesThatAreNoSectionAreRefusedNamingTheBox)
{
    // Comparisons with NaN are false, so a test for "zero or less" would let it through. The width
    // must be refused unless it is known to be greater than zero.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        // The computations share one signature, so a single table can drive the H, the box, the
        // pipe and the solid sections.
        TypedListing (*compute)(const TypedSizes&);
        TypedSizes typed;
        // The index is the position in the typed sizes and so depends on the shape: the radius is
        // box 4 for the H but box 3 for the box tube, and the wall is box 2 for the box tube but
        // box 1 for the pipe.
        int box;
        // For the box tube the message names the side that sets the limit: B for 200×100, H for
        // 100×200, and H when the sides are equal.
        const char16_t* message;
    } cases[] = {
        {"H without flange thickness", BuiltUpHComputation, {400, 200, 8, 0, 10}, 3, u"tf(mm)は0より大きい数値にして下さい。"},
        {"H without depth", BuiltUpHComputation, {0, 200, 8, 13, 0}, 0, u"H(mm)は0より大きい数値にして下さい。"},
        {"H without width", BuiltUpHComputation, {400, 0, 8, 13, 0}, 1, u"B(mm)は0より大きい数値にして下さい。"},
        {"H whose width is no number", BuiltUpHComputation, {400, nan, 8, 13, 0}, 1, u"B(mm)は0より大きい数値にして下さい。"},
        {"H of a negative web", BuiltUpHComputation, {200, 100, -8, 12, 0}, 2, u"tw(mm)は0以上の数値にして下さい。"},
        {"H of a negative fillet", BuiltUpHComputation, {200, 100, 8, 12, -1}, 4, u"r(mm)は0以上の数値にして下さい。"},
        {"H whose flanges overlap", BuiltUpHComputation, {20, 100, 6, 13, 0}, 3, u"tf(mm)はH(mm)の半分より小さい数値にして下さい。"},
        {"H whose flanges meet", BuiltUpHComputation, {26, 100, 6, 13, 0}, 3, u"tf(mm)はH(mm)の半分より小さい数値にして下さい。"},
        {"H whose web is the flange", BuiltUpHComputation, {200, 100, 100, 12, 0}, 2, u"tw(mm)はB(mm)より小さい数値にして下さい。"},
        {"H whose fillets pass the flange tips", BuiltUpHComputation, {400, 100, 10, 13, 45.5}, 4,
         u"r(mm)が大きすぎます。フランジとウェブの間に納まる数値にして下さい。"},
        {"H whose fillets pass the web's depth", BuiltUpHComputation, {100, 400, 10, 13, 37.5}, 4,
         u"r(mm)が大きすぎます。フランジとウェブの間に納まる数値にして下さい。"},
        {"box without wall", BoxTubeComputation, {200, 100, 0, 0, 0}, 2, u"t(mm)は0より大きい数値にして下さい。"},
        {"box without depth", BoxTubeComputation, {0, 100, 6, 0, 0}, 0, u"H(mm)は0より大きい数値にして下さい。"},
        {"box of negative width", BoxTubeComputation, {200, -100, 6, 0, 0}, 1, u"B(mm)は0より大きい数値にして下さい。"},
        {"box wall past half the side", BoxTubeComputation, {100, 100, 75, 0, 0}, 2, u"t(mm)はH(mm)の半分より小さい数値にして下さい。"},
        {"box wall of half the side", BoxTubeComputation, {100, 100, 50, 0, 0}, 2, u"t(mm)はH(mm)の半分より小さい数値にして下さい。"},
        {"box wall of half the narrow side", BoxTubeComputation, {200, 100, 50, 0, 0}, 2, u"t(mm)はB(mm)の半分より小さい数値にして下さい。"},
        {"box radius below the wall", BoxTubeComputation, {200, 100, 12, 5, 0}, 3,
         u"r(mm)は0か、t(mm)以上でB(mm)の半分以下の数値にして下さい。"},
        {"box radius beyond half the side", BoxTubeComputation, {200, 100, 6, 51, 0}, 3,
         u"r(mm)は0か、t(mm)以上でB(mm)の半分以下の数値にして下さい。"},
        {"box of a negative radius", BoxTubeComputation, {100, 200, 6, -6, 0}, 3,
         u"r(mm)は0か、t(mm)以上でH(mm)の半分以下の数値にして下さい。"},
        {"pipe without wall", PipeComputation, {216.3, 0, 0, 0, 0}, 1, u"t(mm)は0より大きい数値にして下さい。"},
        {"pipe without diameter", PipeComputation, {0, 8, 0, 0, 0}, 0, u"D(mm)は0より大きい数値にして下さい。"},
        {"pipe wall through the bore", PipeComputation, {100, 50, 0, 0, 0}, 1, u"t(mm)はD(mm)の半分より小さい数値にして下さい。"},
        {"rectangle of negative width", SolidRectangleComputation, {300, -200, 0, 0, 0}, 1, u"B(mm)は0以上の数値にして下さい。"},
        {"rectangle of negative sides", SolidRectangleComputation, {-300, -200, 0, 0, 0}, 0, u"H(mm)は0以上の数値にして下さい。"},
        {"circle of negative diameter", SolidCircleComputation, {-100, 0, 0, 0, 0}, 0, u"直径D(mm)は0以上の数値にして下さい。"},
    };
    for (const auto& c : cases) {
        const TypedListing out = c.compute(c.typed);
        EXPECT_FALSE(out.listed) << c.what;
        EXPECT_TRUE(out.lines.isEmpty()) << c.what;
        EXPECT_EQ(out.refusal.box, c.box) << c.what;
        EXPECT_EQ(out.refusal.message, QString::fromUtf16(c.message)) << c.what;
    }
}

// The counterpart of the refusals, with sizes on or just inside the same limits. Limits on flange
// and wall are strict: tf = 13 needs H above 26, so 26.1 passes and 26 does not. Limits on the
// radius include the end value: the fillet may reach (100 - 10)/2 = 45 at the flange tips or (100
// - 2×13)/2 = 37 in the web's depth, and a box radius may equal the wall or half the side.
TEST(SteelCatalogueTypedSections, SizesJustInsideTheLimitsAreListed)
{
    const struct {
        const char* what;
        TypedListing (*compute)(const TypedSizes&);
        // In the case without a web, r = -5 is accepted because the radius is discarded before its
        // own check. With a web a negative radius is refused.
        TypedSizes typed;
    } cases[] = {
        {"H whose flanges leave a web of 0.1", BuiltUpHComputation, {26.1, 100, 6, 13, 0}},
        {"H whose web is just narrower than the flange", BuiltUpHComputation, {200, 100, 99.9, 12, 0}},
        {"H whose fillets reach the flange tips", BuiltUpHComputation, {400, 100, 10, 13, 45}},
        {"H whose fillets fill the web's depth", BuiltUpHComputation, {100, 400, 10, 13, 37}},
        {"H without web, whatever its r", BuiltUpHComputation, {300, 150, 0, 10, -5}},
        {"box wall just under half the side", BoxTubeComputation, {100, 100, 49.9, 0, 0}},
        {"box radius of the wall", BoxTubeComputation, {200, 100, 12, 12, 0}},
        {"box radius of half the side", BoxTubeComputation, {200, 100, 6, 50, 0}},
        {"pipe wall just under half the diameter", PipeComputation, {100, 49.9, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const TypedListing out = c.compute(c.typed);
        EXPECT_TRUE(out.listed) << c.what;
        // A listed section must carry no refusal, and if it does, its message is printed to show
        // which rule was applied.
        EXPECT_FALSE(out.refusal) << c.what << " " << out.refusal.message.toStdString();
    }
    // The thickest box short of a bar: 2·10·4.99 + 2·4.99·0.02 = 99.9996 cm²,
    // just below the solid bar's 100.
    ExpectValues(BoxTubeComputation({100, 100, 49.9, 0, 0}).lines, {{u"[A]:", "100.00"}});
}

TEST(SteelCatalogueTypedSections, BoxTubes)
{
    // With sharp corners the section is the outer rectangle less the inner one: 20×10 - 18.8×8.8 =
    // 34.56 cm². The title ends in a blank, which is part of the expected text.
    const TypedListing sharp = BoxTubeComputation({200, 100, 6, 0, 0});
    ASSERT_TRUE(sharp.listed);
    EXPECT_EQ(sharp.lines,
              CatalogueLines({u"□-200×100×6 ", u"", u"サイズ(mm)[H]:200 ;[B]:100 ;[t]:6.0 ;[r]:0.00",
                 u"単位重量(kg/m)(N/m)  [Wg]:27.13      ;[Wn]:265.87    ", u"", u"断面積(cm2)          [A]:34.56     ",
                 u"断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:1793.91    ;[Iy]:599.03    ",
                 u"断面係数(cm3)        [Zx]:179.39     ;[Zy]:119.81    ",
                 u"断面二次半径(cm)　   [ix]:7.20       ;[iy]:4.16      ",
                 u"塑性断面係数(cm3)    [Zpx]:222.43    ;[Zpy]:136.03    "}));

    const TypedListing round = BoxTubeComputation({200, 100, 6, 12, 0});
    ASSERT_TRUE(round.listed);
    // The typed radius is the outer one, and the inner one is smaller by the wall, 12 - 6 = 6 mm.
    // The corners therefore take (4 - π)×(1.2² - 0.6²) = 0.93 cm² off the sharp section's 34.56,
    // leaving 33.63.
    ExpectValues(round.lines, {{u"[A]:", "33.63"},
                               {u"[Ix]:", "1703.31"},
                               {u"[Iy]:", "576.91"},
                               {u"[Zx]:", "170.33"},
                               {u"[Zy]:", "115.38"},
                               {u"[ix]:", "7.12"},
                               {u"[iy]:", "4.14"},
                               {u"[Zpx]:", "213.27"},
                               {u"[Zpy]:", "131.50"},
                               {u"[Wg]:", "26.40"},
                               {u"[Wn]:", "258.74"}});
    // The radius may be the wall itself or half the smaller side.
    EXPECT_TRUE(BoxTubeComputation({200, 100, 6, 6, 0}).listed);
    EXPECT_TRUE(BoxTubeComputation({200, 100, 6, 50, 0}).listed);
}

// The pipe reads only the first two sizes, D and t. The bore is 216.3 - 2×8 = 200.3 mm, so A is
// π/4×(21.63² - 20.03²) = 52.35 cm² and Zp is (21.63³ - 20.03³)/6 = 347.28 cm³.
TEST(SteelCatalogueTypedSections, Pipe)
{
    const TypedListing p = PipeComputation({216.3, 8, 0, 0, 0});
    ASSERT_TRUE(p.listed);
    EXPECT_EQ(p.lines,
              CatalogueLines({u"〇-216.3×8", u"", u"サイズ(mm)[D]:216.3 ;[t]:8.0", u"単位重量(kg/m)(N/m)  [Wg]:41.10 ;[Wn]:402.74",
                 u"", u"断面積(cm2)          [A]:52.35     ", u"断面二次ﾓｰﾒﾝﾄ(cm4)   [I]:2843.53   ",
                 u"断面係数(cm3)        [Z]:262.92    ", u"断面二次半径(cm)　   [i]:7.37      ",
                 u"塑性断面係数(cm3)    [Zp]:347.28    "}));
}

// Solid sections print their sizes in cm and give two weights per metre, at 24 and 6 kN/m³. The
// rectangle shows the product itself, 0.300*0.200*24.0=1.440. Unlike the H, box and pipe, they
// accept sizes of zero.
TEST(SteelCatalogueTypedSections, SolidSections)
{
    EXPECT_EQ(SolidRectangleComputation({300, 200, 0, 0, 0}).lines,
              CatalogueLines({u"■-300×200", u"", u"サイズ(cm)[H]:30.0 ;[B]:20.0",
                 u"コンクリート単位重量(kN/m)  [Wn]:0.300*0.200*24.0=1.440",
                 u"木材単位重量(kN/m)          [Wn]:0.300*0.200* 6.0=0.360", u"",
                 u"断面積(cm2)          [A]:600.00    ", u"断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:45000.00   ;[Iy]:20000.00  ",
                 u"断面係数(cm3)        [Zx]:3000.00    ;[Zy]:2000.00   ",
                 u"断面二次半径(cm)　   [ix]:8.66       ;[iy]:5.77      ",
                 u"塑性断面係数(cm3)    [Zpx]:4500.00   ;[Zpy]:3000.00   "}));

    // A width of zero still gives a full listing, with the zero carried through the title, the
    // sizes and both weight products.
    const TypedListing noWidth = SolidRectangleComputation({300, 0, 0, 0, 0});
    ASSERT_TRUE(noWidth.listed);
    EXPECT_EQ(noWidth.lines[0], QStringLiteral("■-300×0"));
    EXPECT_EQ(noWidth.lines[2], QStringLiteral("サイズ(cm)[H]:30.0 ;[B]:0.0"));
    EXPECT_TRUE(noWidth.lines[3].endsWith(QStringLiteral("[Wn]:0.300*0.000*24.0=0.000")));
    EXPECT_TRUE(noWidth.lines[4].endsWith(QStringLiteral("[Wn]:0.300*0.000* 6.0=0.000")));
    ExpectValues(noWidth.lines, {{u"[A]:", "0.00"}, {u"[Ix]:", "0.00"}, {u"[Zpy]:", "0.00"}});

    const TypedListing circle = SolidCircleComputation({100, 0, 0, 0, 0});
    ASSERT_TRUE(circle.listed);
    EXPECT_EQ(circle.lines[0], QStringLiteral("●-100"));
    EXPECT_EQ(circle.lines[2], QStringLiteral("サイズ(cm)[D]:10.0"));
    // Both weight lines contain [Wn]:, so the labels include the material's text to tell them
    // apart. The values follow from D = 10 cm: A is π×10²/4 = 78.54, the concrete weight is
    // 0.007854×24 = 0.188, and Zpx is 10³/6 = 166.67.
    ExpectValues(circle.lines, {{u"コンクリート単位重量(kN/m)  [Wn]:", "0.188"},
                                {u"木材単位重量(kN/m)          [Wn]:", "0.047"},
                                {u"[A]:", "78.54"},
                                {u"[I]:", "490.87"},
                                {u"[Z]:", "98.17"},
                                {u"[i]:", "2.50"},
                                {u"[Zpx]:", "166.67"}});

    // Selected with nothing typed: the zero listings.
    const TypedListing rect0 = SolidRectangleComputation({});
    EXPECT_EQ(rect0.lines[0], QStringLiteral("■-0×0"));
    EXPECT_EQ(rect0.lines[2], QStringLiteral("サイズ(cm)[H]:0.0 ;[B]:0.0"));
    const TypedListing circle0 = SolidCircleComputation({});
    EXPECT_EQ(circle0.lines[0], QStringLiteral("●-0"));
    ExpectValues(circle0.lines, {{u"[A]:", "0.00"}, {u"[Zpx]:", "0.00"}});
}

} // namespace steel_catalogue_typed_sections_test
