// JWS figure files as library figures: elements relative to the base point,
// heads, arcs, text styles, dimensions, block insertions placed, mirrored and
// nested, the files refused whole, and the entry from bytes and files.

#include "exchange/jww/jws_figure.h"

#include "exchange/jww_drawing_fixtures.h"
#include "exchange/jww_fixtures.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>
#include <vector>

namespace jws_figure_test {

namespace {

using namespace jwwtest;
using jwwdraw::Define;
using jwwdraw::Enko;
using jwwdraw::Head;
using jwwdraw::Insert;
using jwwdraw::Moji;
using jwwdraw::Sen;
using jwwdraw::Ten;

// Builds JWS documents record by record, converts them with JwsFigureOf and compares the resulting
// LibraryFigure with values worked out by hand. Figure covers loads that must succeed;
// ExpectRefused covers refusals, filling the target from Sentinel and checking it with
// ExpectSentinel. Of and InBlock make documents of a single record, outside blocks or as the
// member of an inserted definition, so that a table of cases can hold whole documents. Members are
// added to the definition opened last, so Define has to come before them. The final test starts
// from file bytes and goes through jwsopen and ReadJwsFigureBytes.
constexpr double Pi = std::numbers::pi;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

const QString Damaged = QStringLiteral("JWSファイルが壊れています。");
const QString TooBig = QStringLiteral("図形が大きすぎます。");

// A text of kind `kind`, its sizes in millimetres.
CDataMoji Text(double x, double y, const QString& s, uint32_t kind = 0, double w = 3,
               double h = 3, double p = 0, const CData& head = Head())
{
    CDataMoji m = Moji(x, y, s, w, h, p, head);
    m.m_nMojiShu = kind;
    return m;
}

// Takes the point by value and returns it, so that it can wrap Ten inside a push_back. The flag
// shows up in the figure as tkakudo 1.
CDataTen Temporary(CDataTen p)
{
    p.m_bKariten = 1;
    return p;
}

// The conversion must succeed here. A failure is only recorded, with its reason, and the figure is
// returned all the same, so callers assert the element count before they index.
exchange::LibraryFigure Figure(const JwsDocument& doc)
{
    exchange::LibraryFigure f;
    QString reason;
    EXPECT_TRUE(jws::JwsFigureOf(doc, f, reason)) << reason.toStdString();
    return f;
}

// A figure that must come through a refused load untouched.
exchange::LibraryFigure Sentinel()
{
    // Each part that a load fills gets a value of its own: elements, strings, extent, scales and a
    // text style. Style 11 is the one the first text of free size would take, so a refusal that
    // comes after texts were converted would show there.
    exchange::LibraryFigure f;
    f.LAll_Data.push_back(LineRdata(1, 2, 3, 4, 1, 1));
    f.JwkStrList2 = QStringList{QStringLiteral("kept")};
    f.extent.Hani_Sen(-1, -1, 1, 1);
    f.Scale_Bunbo = 30;
    f.MaeGrupe_Scale.fill(30);
    f.MyMoziRetu[11].Haba = 77;
    return f;
}

void ExpectSentinel(const exchange::LibraryFigure& f)
{
    // Fatal, because the next line indexes the first element. It ends only this helper, not the
    // test that called it.
    ASSERT_EQ(f.LAll_Data.size(), 1u);
    EXPECT_EQ(f.LAll_Data[0].x2, 3);
    EXPECT_EQ(f.JwkStrList2, QStringList{QStringLiteral("kept")});
    EXPECT_EQ(f.extent.Left_x, -1);
    EXPECT_EQ(f.extent.count, 1);
    EXPECT_EQ(f.Scale_Bunbo, 30);
    EXPECT_EQ(f.MaeGrupe_Scale[0], 30);
    EXPECT_EQ(f.MyMoziRetu[11].Haba, 77);
}

// Checks three things together: the refusal, its exact reason and a target figure that is left as
// it was.
void ExpectRefused(const JwsDocument& doc, const QString& why)
{
    exchange::LibraryFigure f = Sentinel();
    QString reason;
    EXPECT_FALSE(jws::JwsFigureOf(doc, f, reason));
    EXPECT_EQ(reason, why);
    ExpectSentinel(f);
}

// A document of one record outside blocks.
template <class R>
JwsDocument Of(const R& r)
{
    // The record's type picks the list at compile time. A type that is not a line, point or arc
    // falls through to the text list, and compiles only if that list accepts it.
    JwsDocument d;
    if constexpr (std::is_same_v<R, CDataSen>)
        d.JwsSen.push_back(r);
    else if constexpr (std::is_same_v<R, CDataTen>)
        d.JwsTen.push_back(r);
    else if constexpr (std::is_same_v<R, CDataEnko>)
        d.JwsEnko.push_back(r);
    else
        d.JwsMoji.push_back(r);
    return d;
}

// A document of the insertion I of definition 1, whose one member is `m`.
template <class Member>
JwsDocument InBlock(const Member& m, const CDataBlock& I)
{
    JwsDocument d;
    // The definition is number 1 and announces one member, so the insertion passed in has to name
    // 1 as well, or nothing is placed.
    Define(d.JwsBlockList, 1, 1);
    if constexpr (std::is_same_v<Member, CDataSen>)
        d.JwsBlockList.AddDataListSen(m);
    else if constexpr (std::is_same_v<Member, CDataEnko>)
        d.JwsBlockList.AddDataListEnko(m);
    else
        d.JwsBlockList.AddDataListMoji(m);
    d.JwsBlock.push_back(I);
    return d;
}

JwsDocument WithBase(double x, double y)
{
    JwsDocument doc;
    doc.JWSHd.m_dKijun_x = x;
    doc.JWSHd.m_dKijun_y = y;
    // The scales are 10, 20 up to 160, different for each group, so that a scale taken from the
    // wrong group is noticed.
    for (int g = 0; g < 16; ++g)
        doc.JWSHd.m_aScale[g] = 10 * (g + 1);
    return doc;
}

TEST(JwsFigure, ElementsAreRelativeToTheBasePointInKindOrder)
{
    // The records are added in the reverse of the order expected in the figure, which is lines,
    // points, arcs, texts. The base point (100, 50) is subtracted from each, so the text at (100,
    // 60) lands at (0, 10).
    JwsDocument doc = WithBase(100, 50);
    doc.JwsMoji.push_back(Text(100, 60, QStringLiteral(u"壁")));
    doc.JwsEnko.push_back(Enko(105, 50, 2, 0, 0, 1));
    doc.JwsTen.push_back(Temporary(Ten(104, 52)));
    doc.JwsSen.push_back(Sen(100, 50, 110, 50, Head(5, 4, 2, 3)));

    const exchange::LibraryFigure f = Figure(doc);
    ASSERT_EQ(f.LAll_Data.size(), 4u);
    const Rdata& line = f.LAll_Data[0];
    EXPECT_EQ(line.ztyp, DrSen);
    EXPECT_EQ(line.x1, 0);
    EXPECT_EQ(line.y1, 0);
    EXPECT_EQ(line.x2, 10);
    EXPECT_EQ(line.y2, 0);
    EXPECT_EQ(line.typ, 4);
    EXPECT_EQ(line.col, 5);
    EXPECT_EQ(line.glp, 2);
    EXPECT_EQ(line.lay, 3);
    const Rdata& point = f.LAll_Data[1];
    EXPECT_EQ(point.ztyp, DrTen);
    EXPECT_EQ(point.tx1, 4);
    EXPECT_EQ(point.ty1, 2);
    EXPECT_EQ(point.tkakudo, 1);
    const Rdata& circle = f.LAll_Data[2];
    EXPECT_EQ(circle.ztyp, Dren);
    EXPECT_EQ(circle.ex1, 5);
    EXPECT_EQ(circle.r, 2);
    const Rdata& text = f.LAll_Data[3];
    EXPECT_EQ(text.ztyp, DrMozi);
    EXPECT_EQ(text.mx1, 0);
    EXPECT_EQ(text.my1, 10);
    EXPECT_EQ(text.mx2, 10);
    EXPECT_EQ(f.JwkStrList2, QStringList{QStringLiteral("壁")});
    EXPECT_EQ(text.s, 0);
    for (const Rdata& d : f.LAll_Data) {
        EXPECT_EQ(d.atu, 0);
        EXPECT_EQ(d.flg, 0);
        EXPECT_EQ(d.Pflg, 0);
    }
    // The group scales are the file's; the figure's scale that of the last
    // element's group.
    EXPECT_EQ(f.MaeGrupe_Scale[15], 160);
    // The last element is the text in group 0, whose scale is 10. The line in group 2 would have
    // given 30.
    EXPECT_EQ(f.Scale_Bunbo, 10);

    // Extent: the line, the point +-1, the circle and the text's line +-1,
    // so (-1, -2)-(11, 11); then the margin.
    EXPECT_DOUBLE_EQ(f.extent.Left_x, -1 - 0.2 * 12);
    EXPECT_DOUBLE_EQ(f.extent.Left_y, -2 - 0.2 * 13);
    EXPECT_DOUBLE_EQ(f.extent.Right_x, 11 + 0.2 * (11 - f.extent.Left_x));
    EXPECT_DOUBLE_EQ(f.extent.Right_y, 11 + 0.2 * (11 - f.extent.Left_y));
}

TEST(JwsFigure, HeadsMapPensLineTypesAndLayers)
{
    // Colour and line type are held to a range: 0 becomes 1, colour 12 becomes 10 and line type 20
    // becomes 9. Group and layer wrap instead, so 35 gives 3, 17 gives 1 and 255 gives 15. Note
    // that Head takes the colour first, while the expected values start with the line type.
    const struct {
        CData head;
        uint8_t typ, col, glp, lay;
    } cases[] = {
        {Head(0, 0), 1, 1, 0, 0},
        {Head(9, 9, 15, 15), 9, 9, 15, 15},
        {Head(12, 20, 35, 17), 9, 10, 3, 1}, // values of 16 and more taken modulo 16
        {Head(1, 1, 255, 255), 1, 1, 15, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.head.m_nLayer << " " << c.head.m_nGLayer);
        JwsDocument doc;
        doc.JwsSen.push_back(Sen(0, 0, 1, 1, c.head));
        const exchange::LibraryFigure f = Figure(doc);
        ASSERT_EQ(f.LAll_Data.size(), 1u);
        EXPECT_EQ(f.LAll_Data[0].typ, c.typ);
        EXPECT_EQ(f.LAll_Data[0].col, c.col);
        EXPECT_EQ(f.LAll_Data[0].glp, c.glp);
        EXPECT_EQ(f.LAll_Data[0].lay, c.lay);
    }
}

TEST(JwsFigure, ArcsTurnCounterClockwiseAndFold)
{
    // The figure stores a start and an end angle, always to be read counter-clockwise, so a
    // negative sweep swaps the two: from 0 by -90 runs from 270 to 0. Ends are folded into one
    // turn, as 270 + 180 = 450 becomes 90. A full circle drops its angles and stores 0 and 0.
    const struct {
        const char* what;
        CDataEnko arc;
        double start, end;
    } cases[] = {
        {"a clockwise quarter", Enko(0, 0, 5, 0, -90), 270, 0},
        {"a counter-clockwise half", Enko(0, 0, 5, 90, 180), 90, 270},
        {"past a full turn", Enko(0, 0, 5, 270, 180), 270, 90},
        {"before 0", Enko(0, 0, 5, -90, 90), 270, 0},
        {"a full circle whatever its angles", Enko(0, 0, 5, 57, 114, 1), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JwsDocument doc;
        doc.JwsEnko.push_back(c.arc);
        const exchange::LibraryFigure f = Figure(doc);
        ASSERT_EQ(f.LAll_Data.size(), 1u);
        EXPECT_DOUBLE_EQ(f.LAll_Data[0].kaisikaku, c.start);
        EXPECT_DOUBLE_EQ(f.LAll_Data[0].syurokaku, c.end);
    }

    // Magnitudes of radius and flattening, the tilt folded into [0, 360).
    JwsDocument doc;
    // Radius, flattening and tilt all carry a minus sign: -5 and -0.5 lose it, while the tilt of
    // -90 degrees becomes 270.
    CDataEnko e = Enko(0, 0, -5, 0, 0, 1);
    e.m_dHenpeiRitsu = -0.5;
    e.m_radKatamukiKaku = -Pi / 2; // radians
    doc.JwsEnko.push_back(e);
    const exchange::LibraryFigure f = Figure(doc);
    ASSERT_EQ(f.LAll_Data.size(), 1u);
    EXPECT_EQ(f.LAll_Data[0].r, 5);
    EXPECT_EQ(f.LAll_Data[0].henpei, 0.5);
    EXPECT_DOUBLE_EQ(f.LAll_Data[0].katamuki, 270);
}

TEST(JwsFigure, ACircleOfRadiusZeroOnlyWidensTheExtent)
{
    // An infinite radius ends like a radius of 0. The centre (4, 3) alone enters the extent, and
    // since that box has no width, the margin of a fifth adds nothing to it.
    for (double r : {0.0, Inf, -Inf}) {
        SCOPED_TRACE(r);
        JwsDocument doc;
        doc.JwsEnko.push_back(Enko(4, 3, r, 0, 0, 1));
        const exchange::LibraryFigure f = Figure(doc);
        EXPECT_TRUE(f.LAll_Data.empty());
        EXPECT_EQ(f.extent.count, 1);
        EXPECT_EQ(f.extent.Left_x, 4);
        EXPECT_EQ(f.extent.Right_y, 3);
    }
}

TEST(JwsFigure, AValueThatIsNotFiniteLeavesItsElementOut)
{
    CDataMoji angle = Text(0, 0, "a");
    angle.m_degKakudo = Inf;
    // Subtracting an infinite base point leaves no finite coordinate, so even this ordinary line
    // has to drop out.
    JwsDocument base = WithBase(Inf, 0);
    base.JwsSen.push_back(Sen(0, 0, 1, 1));
    // Each document holds one element that must vanish without the file being refused. The last
    // two have finite coordinates, but 1e308 + 1e308 is beyond the largest double, so neither the
    // arc's right edge nor the line's width can be expressed.
    const struct {
        const char* what;
        JwsDocument doc;
    } cases[] = {
        {"line", Of(Sen(0, 0, Inf, 0))},
        {"point", Of(Ten(NaN, 1))},
        {"arc centre", Of(Enko(NaN, 0, 1, 0, 0, 1))},
        {"arc sweep", Of(Enko(0, 0, 1, 0, NaN))},
        {"text angle", Of(angle)},
        {"text height", Of(Text(0, 0, "a", 0, 3, NaN))},
        {"base point", base},
        // Finite, but the extent with its margin would overflow.
        {"arc beyond the largest number", Of(Enko(1e308, 0, 1e308, 0, 0, 1))},
        {"line spanning every number", Of(Sen(-1e308, 0, 1e308, 0))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const exchange::LibraryFigure f = Figure(c.doc);
        EXPECT_TRUE(f.LAll_Data.empty());
        // A text that is left out must not leave its string behind either, since texts refer to
        // strings by index.
        EXPECT_TRUE(f.JwkStrList2.isEmpty());
        EXPECT_EQ(f.extent.count, 0);
        EXPECT_TRUE(std::isfinite(f.extent.Left_x) && std::isfinite(f.extent.Right_y));
    }
}

TEST(JwsFigure, PointsSkipTheirHiddenFlag)
{
    JwsDocument doc;
    doc.JwsTen.push_back(Ten(1, 1, Head(1, 1, 0, 0, 0x2000)));
    // The flag is compared as a whole: 0x2000 hides a point, while 0x2001, with one more bit set,
    // leaves it visible. Only this point at the origin survives.
    doc.JwsTen.push_back(Ten(0, 0, Head(1, 1, 0, 0, 0x2001)));
    const exchange::LibraryFigure f = Figure(doc);
    ASSERT_EQ(f.LAll_Data.size(), 1u); // outside blocks a point at the origin is a figure
    EXPECT_EQ(f.LAll_Data[0].tx1, 0);
    // (-1, -1)-(1, 1), then the margin.
    EXPECT_DOUBLE_EQ(f.extent.Left_x, -1.4);
    EXPECT_DOUBLE_EQ(f.extent.Right_y, 1.48);
}

TEST(JwsFigure, TextsOfFreeSizeShareFortyStyles)
{
    JwsDocument doc;
    // Forty-one different widths, 1.0 to 5.0 millimetres, one more than there are styles for free
    // sizes. Kind 0 marks a text as one of free size.
    for (int i = 0; i < 41; ++i)
        doc.JwsMoji.push_back(Text(0, i, QString::number(i), 0, 1 + 0.1 * i, 2, 0.5));
    doc.JwsMoji.push_back(Text(0, 50, "same as the first", 0, 1, 2, 0.5));
    doc.JwsMoji.push_back(Text(0, 60, "like the 41st", 0, 5, 2, 0.5));
    exchange::LibraryFigure f;
    // Set before the load to show that a successful load leaves a style alone when no text uses
    // it.
    f.MyMoziRetu[1].fontname = QStringLiteral("caller's");
    QString reason;
    ASSERT_TRUE(jws::JwsFigureOf(doc, f, reason));
    ASSERT_EQ(f.LAll_Data.size(), 43u);
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        // Free sizes take the styles 11 to 50 in order of appearance. Sizes are stored in tenths
        // of a millimetre, so a width of 1 becomes 10 and a height of 2 becomes 20.
        EXPECT_EQ(f.LAll_Data[i].no, 11 + i);
        EXPECT_EQ(f.MyMoziRetu[11 + i].Haba, 10 + i);
        EXPECT_EQ(f.MyMoziRetu[11 + i].takasa, 20);
        EXPECT_EQ(f.MyMoziRetu[11 + i].Pitch, 5);
        EXPECT_EQ(f.JwkStrList2[i], QString::number(i));
    }
    const Rdata& last = f.LAll_Data[40];
    // With the forty styles used up, the text gets number 0 and carries its sizes in the string
    // itself, as width, height and spacing behind ##. The element's own m_w still holds the width.
    EXPECT_EQ(last.no, 0);
    EXPECT_EQ(last.m_w, 50);
    EXPECT_EQ(f.JwkStrList2[40], QStringLiteral("40##50/20/5/0/0/0"));
    // A size already seen shares its style, even when the styles have run out, and its string
    // stays plain.
    EXPECT_EQ(f.LAll_Data[41].no, 11);
    EXPECT_EQ(f.JwkStrList2[41], QStringLiteral("same as the first"));
    EXPECT_EQ(f.LAll_Data[42].no, 0);
    EXPECT_EQ(f.JwkStrList2[42], QStringLiteral("like the 41st##50/20/5/0/0/0"));
    EXPECT_EQ(f.MyMoziRetu[1].fontname, QStringLiteral("caller's"));
}

TEST(JwsFigure, TextsTakeTheirKindSizesAndFlags)
{
    JwsDocument doc;
    // A kind of its own sets that style; sizes round halves to even.
    doc.JwsMoji.push_back(Text(0, 0, "kind 5", 5, 0.25, 0.75, -0.45));
    // A blank text makes nothing and claims no style.
    doc.JwsMoji.push_back(Text(0, 0, " \t\r\n ", 0, 9, 9));
    CDataMoji vertical = Text(0, 0, " padded ", 0, 2, 2);
    // Only the low byte of the flag reaches y_t, so 0x0120 gives 0x20.
    vertical.Root.m_sFlg = 0x0120;
    vertical.m_degKakudo = 400;
    doc.JwsMoji.push_back(vertical);
    const exchange::LibraryFigure f = Figure(doc);
    ASSERT_EQ(f.LAll_Data.size(), 2u);
    const Rdata& a = f.LAll_Data[0];
    EXPECT_EQ(a.no, 5);
    EXPECT_EQ(a.m_w, 2);
    EXPECT_EQ(a.m_h, 8);
    EXPECT_EQ(a.m_pt, -4);
    EXPECT_EQ(f.MyMoziRetu[5].Haba, 2);
    EXPECT_EQ(f.MyMoziRetu[5].takasa, 8);
    EXPECT_EQ(f.MyMoziRetu[5].Pitch, -4);
    EXPECT_EQ(a.futosa, 4);
    EXPECT_EQ(a.f_no, 1);
    EXPECT_EQ(a.itaric, 0);
    const Rdata& b = f.LAll_Data[1];
    EXPECT_EQ(b.no, 11);
    EXPECT_EQ(b.y_t, 0x20);
    EXPECT_EQ(b.kakudo, 400); // outside blocks as stored
    // The spaces round the text are kept. They matter only when deciding whether a text is blank.
    EXPECT_EQ(f.JwkStrList2, (QStringList{QStringLiteral("kind 5"), QStringLiteral(" padded ")}));
    EXPECT_EQ(b.s, 1);

    // A free size differing in its spacing alone takes a style of its own.
    doc.JwsMoji.push_back(Text(0, 0, "spaced", 0, 2, 2, 0.1));
    const exchange::LibraryFigure spaced = Figure(doc);
    ASSERT_EQ(spaced.LAll_Data.size(), 3u);
    EXPECT_EQ(spaced.LAll_Data[2].no, 12);
    EXPECT_EQ(spaced.MyMoziRetu[12].Pitch, 1);
}

TEST(JwsFigure, DimensionsBecomeTheirPartsUnderTheirOwnHead)
{
    JwsDocument doc;
    CDataSunpou d;
    // The parts carry heads of 9 or the default so that a head taken from them would show. Each
    // part must instead come out with colour 6, line type 2, group 2 and layer 3.
    d.Root = Head(6, 2, 2, 3);
    d.Sen = Sen(0, 0, 10, 0, Head(9, 9, 9, 9));
    d.Moji = Text(4, 1, "10", 0, 2.5, 2.5, 0, Head(9, 9, 9, 9));
    d.m_SenHo1 = Sen(0, 0, 0, -1);
    d.m_SenHo2 = Sen(10, 0, 10, -1);
    d.m_Ten1 = Ten(1, 0);
    d.m_Ten2 = Ten(2, 0);
    d.m_TenHo1 = Ten(3, 0);
    d.m_TenHo2 = Ten(4, 0);
    doc.JwsSunpou.push_back(d);
    // The document holds a copy of the first dimension, so changing d affects only the second. In
    // this mode the two extra lines and four points are drawn as well, while the plain dimension
    // gives just its line and text.
    d.m_bSxfMode = 1;
    doc.JwsSunpou.push_back(d);

    const exchange::LibraryFigure f = Figure(doc);
    const std::vector<ZuDrawType> kinds = {DrSen, DrMozi,                      // plain
                                           DrSen, DrMozi, DrSen, DrSen,        // SXF
                                           DrTen, DrTen,  DrTen, DrTen};
    ASSERT_EQ(f.LAll_Data.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(i);
        const Rdata& e = f.LAll_Data[i];
        EXPECT_EQ(e.ztyp, kinds[i]);
        EXPECT_EQ(e.col, 6);
        EXPECT_EQ(e.typ, 2);
        EXPECT_EQ(e.glp, 2);
        EXPECT_EQ(e.lay, 3);
    }
    // Two elements come from the plain dimension, so index 5 is the fourth part of the second one,
    // m_SenHo2 starting at x = 10, and index 9 is its last, m_TenHo2.
    EXPECT_EQ(f.LAll_Data[5].x1, 10);
    EXPECT_EQ(f.LAll_Data[9].tx1, 4);
}

TEST(JwsFigure, ValuesNoElementCanTakeRefuseTheFile)
{
    // The member's own head is in range here, so that only the insertion's layer can cause the
    // refusal.
    const CDataBlock onLayer1000 = Insert(1, 0, 0, 1, 1, 0, Head(1, 1, 0, 1000));
    JwsDocument insertionLayer = InBlock(Sen(0, 0, 1, 1), onLayer1000);
    // The limits come from the width of the stored fields. Layer and group must fit a byte, and
    // the sizes 16 bits in tenths of a millimetre: 6553.6 gives 65536, one too many, and spacing
    // is signed, so 3276.8 gives 32768 against a maximum of 32767. Sizes are checked after block
    // scaling, where a height of 3 times 30000 is far too large.
    const struct {
        const char* what;
        JwsDocument doc;
    } cases[] = {
        {"layer 256", Of(Sen(0, 0, 1, 1, Head(1, 1, 0, 256)))},
        {"group 300", Of(Enko(0, 0, 1, 0, 0, 1, Head(1, 1, 300)))},
        {"an insertion's layer", insertionLayer},
        {"text kind 61", Of(Text(0, 0, "a", 61))},
        {"width 6553.6", Of(Text(0, 0, "a", 0, 6553.6))},
        {"negative height", Of(Text(0, 0, "a", 1, 3, -1))},
        {"height past 32 bits", Of(Text(0, 0, "a", 0, 3, 1e300))},
        {"spacing 3276.8", Of(Text(0, 0, "a", 0, 3, 3, 3276.8))},
        {"spacing -3276.9", Of(Text(0, 0, "a", 0, 3, 3, -3276.9))},
        {"a block scaling a text past a Word",
         InBlock(Text(0, 0, "a"), Insert(1, 0, 0, 1, 30000))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRefused(c.doc, Damaged);
    }

    // The largest values a style takes, and a blank text of any kind, load.
    JwsDocument edge;
    edge.JwsSen.push_back(Sen(0, 0, 1, 1, Head(1, 1, 255, 255)));
    edge.JwsMoji.push_back(Text(0, 0, "a", 60, 6553.5, 0, -3276.8));
    // Kind 99 and negative sizes would each refuse the file on a text with content. A blank text
    // is dropped before these checks, so the document still loads, with the line and one text.
    edge.JwsMoji.push_back(Text(0, 0, "  ", 99, -1, -1));
    const exchange::LibraryFigure f = Figure(edge);
    ASSERT_EQ(f.LAll_Data.size(), 2u);
    EXPECT_EQ(f.MyMoziRetu[60].Haba, 65535);
    EXPECT_EQ(f.MyMoziRetu[60].Pitch, -32768);
}

// A solid of four corners, the fourth repeating one for a triangle.
CDataSolid SolidOf(std::array<double, 8> c, const CData& head, uint32_t colour = 0)
{
    CDataSolid s;
    s.Root = head;
    // Corners are stored in the order start, end, point 2, point 3, which is also the order of the
    // pairs in c.
    s.m_start_x = c[0], s.m_start_y = c[1], s.m_end_x = c[2], s.m_end_y = c[3];
    s.m_DPoint2_x = c[4], s.m_DPoint2_y = c[5], s.m_DPoint3_x = c[6], s.m_DPoint3_y = c[7];
    s.m_Color = colour;
    return s;
}

// Gathers the corners in one array, so that a whole triangle can be compared at once.
std::array<double, 6> Corners(const Rdata& d)
{
    return {d.px1, d.py1, d.px2, d.py2, d.px3, d.py3};
}

TEST(JwsFigure, SolidsBecomeTrianglesOrHalvesInTheirColourAndLayer)
{
    JwsDocument doc = WithBase(100, 50);
    doc.JwsSen.push_back(Sen(100, 50, 104, 50, Head(1, 1, 0, 3)));
    // The second and third solids have four corners in different orders. Round the outline the
    // halves are corners 1, 2, 3 and 1, 3, 4; in zig-zag order they are 1, 2, 3 and 2, 3, 4, since
    // otherwise the halves would overlap. The first repeats its fourth corner and stays one
    // triangle, and the one with a NaN vanishes, which makes six elements with the line.
    doc.JwsSolid = {
        SolidOf({100, 50, 104, 50, 100, 53, 100, 53}, Head(10, 1, 0, 3), 0x112233),
        SolidOf({102, 51, 106, 51, 106, 55, 102, 55}, Head(4, 1, 0, 3)), // round the outline
        SolidOf({110, 50, 114, 50, 110, 54, 114, 54}, Head(4, 1, 0, 3)), // zig-zag
        SolidOf({100, 50, 104, 50, NaN, 53, 100, 53}, Head(4)),           // no figure
    };
    const exchange::LibraryFigure f = Figure(doc);
    ASSERT_EQ(f.LAll_Data.size(), 6u);
    EXPECT_EQ(f.LAll_Data[0].ztyp, DrSen);
    const std::array<std::array<double, 6>, 5> corners{{
        {0, 0, 4, 0, 0, 3},
        {2, 1, 6, 1, 6, 5},
        {2, 1, 6, 5, 2, 5},
        {10, 0, 14, 0, 10, 4},
        {14, 0, 10, 4, 14, 4},
    }};
    // A true triangle is marked 0 and the two parts of a quadrilateral are marked as first and
    // second half, so that they can be told apart from two separate triangles.
    const uint8_t halves[5] = {0, SolidFirstHalf, SolidSecondHalf, SolidFirstHalf, SolidSecondHalf};
    for (size_t i = 0; i < corners.size(); ++i) {
        SCOPED_TRACE(i);
        const Rdata& d = f.LAll_Data[i + 1];
        ASSERT_EQ(d.ztyp, Drsankaku);
        EXPECT_EQ(Corners(d), corners[i]);
        EXPECT_EQ(d.pflg1, halves[i]);
        EXPECT_EQ(d.lay, 3);
        EXPECT_EQ(d.col, i == 0 ? 10 : 4);
        // Only the solid with colour 10 brings its own RGB value. Those with colour 4 keep the
        // plain pen colour and psolid 0.
        EXPECT_EQ(d.psolid, i == 0 ? SolidOwnColour : 0);
    }
    EXPECT_EQ(SolidRgb(f.LAll_Data[1]), 0x112233u);
    EXPECT_EQ(f.LAll_Data[1].pscol, 10) << "the file's colour number, for a save back";
    EXPECT_GE(f.extent.Right_x, 14) << "the solids widen the extent";

    // A solid alone frames the figure.
    JwsDocument alone;
    alone.JwsSolid = {SolidOf({0, 0, 8, 0, 0, 6, 0, 6}, Head())};
    const exchange::LibraryFigure a = Figure(alone);
    ASSERT_EQ(a.LAll_Data.size(), 1u);
    EXPECT_GT(a.extent.count, 0);
    EXPECT_GE(a.extent.Right_x, 8);
    EXPECT_GE(a.extent.Right_y, 6);
}

TEST(JwsFigureBlocks, AMemberSolidsCornersLandWhereAMemberLinesEndsLand)
{
    JwsDocument doc;
    Define(doc.JwsBlockList, 1, 2);
    doc.JwsBlockList.AddDataListSen(Sen(0, 0, 10, 5));
    doc.JwsBlockList.AddDataListSolid(SolidOf({0, 0, 10, 5, 0, 5, 0, 5}, Head(10), 0x0000FF));
    // Corner (10, 5) is scaled by (2, 3) to (20, 15), turned a quarter to (-15, 20) and moved to
    // (15, 40). Corner (0, 5) goes by (0, 15) and (-15, 0) to (15, 20).
    doc.JwsBlock.push_back(Insert(1, 30, 20, 2, 3, 90, Head(1, 1, 0, 6)));
    const exchange::LibraryFigure f = Figure(doc);
    ASSERT_EQ(f.LAll_Data.size(), 2u);
    const Rdata* line = nullptr;
    const Rdata* solid = nullptr;
    // Picks the elements by kind, so the test does not depend on the order in which members are
    // expanded.
    for (const Rdata& d : f.LAll_Data)
        (d.ztyp == DrSen ? line : solid) = &d;
    ASSERT_TRUE(line && solid && solid->ztyp == Drsankaku);
    EXPECT_EQ(solid->px1, line->x1);
    EXPECT_EQ(solid->py1, line->y1);
    EXPECT_EQ(solid->px2, line->x2);
    EXPECT_EQ(solid->py2, line->y2);
    EXPECT_EQ(line->x2, 30 - 15);
    EXPECT_EQ(line->y2, 20 + 20);
    EXPECT_EQ(solid->px3, 30 - 15);
    EXPECT_EQ(solid->py3, 20);
    EXPECT_EQ(solid->lay, 6) << "the insertion's layer";
    EXPECT_EQ(SolidRgb(*solid), 0x0000FFu) << "the member's own colour";
}

TEST(JwsFigureBlocks, MembersAreScaledThenTurned)
{
    // Scaling comes before turning: (10, 5) by (2, 3) is (20, 15), and a quarter turn makes that
    // (-15, 20). A negative y factor alone adds a half turn, so (10, -5) ends at (-10, 5). With
    // both factors negative there is no such turn, and the point ends at (-10, -5).
    const struct {
        const char* what;
        double sx, sy, deg;
        double x2, y2; // where (10, 5) lands relative to the insertion point
    } cases[] = {
        {"plain", 1, 1, 0, 10, 5},
        {"a quarter turn", 1, 1, 90, -5, 10},
        {"scaled", 2, 3, 0, 20, 15},
        {"scaled and turned", 2, 3, 90, -15, 20},
        {"mirrored in y", -1, 1, 0, -10, 5},
        {"mirrored in x, turned half round", 1, -1, 0, -10, 5},
        {"both mirrored", -1, -1, 0, -10, -5},
        {"mirrored in x at a quarter", 1, -1, 90, -5, -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CDataBlock I = Insert(1, 30, 20, c.sx, c.sy, c.deg);
        JwsDocument doc = InBlock(Sen(0, 0, 10, 5), I);
        // The base point applies to the insertion point, not to the members: (30, 20) becomes (20,
        // 20), and the line starts there.
        doc.JWSHd.m_dKijun_x = 10;
        const exchange::LibraryFigure f = Figure(doc);
        ASSERT_EQ(f.LAll_Data.size(), 1u);
        const Rdata& d = f.LAll_Data[0];
        EXPECT_EQ(d.x1, 20);
        EXPECT_EQ(d.y1, 20);
        EXPECT_EQ(d.x2, 20 + c.x2);
        EXPECT_EQ(d.y2, 20 + c.y2);
        EXPECT_EQ(f.extent.count, 1);
    }
}

TEST(JwsFigureBlocks, MembersRunLastFirstWithTheirInsertionsHead)
{
    JwsDocument doc;
    doc.JWSHd.m_aScale[4] = 25;
    // The five members are one line, two points, a text and a solid. They come out in reverse, and
    // the first point is missing because a member point at the definition's origin makes no
    // element, though the same point outside blocks would.
    Define(doc.JwsBlockList, 1, 5);
    doc.JwsBlockList.AddDataListSen(Sen(0, 0, 1, 0, Head(3, 2, 9, 9)));
    doc.JwsBlockList.AddDataListTen(Ten(0, 0));                     // the origin mark
    doc.JwsBlockList.AddDataListTen(Temporary(Ten(1, 1, Head(1, 1, 9, 9))));
    doc.JwsBlockList.AddDataListMoji(Text(0, 0, "t", 0, 2, 2, 0, Head(4, 1, 9, 9, 0x20)));
    CDataSolid solid;
    doc.JwsBlockList.AddDataListSolid(solid);
    doc.JwsBlock.push_back(Insert(1, 0, 0, 1, 1, 0, Head(1, 1, 4, 6)));

    const exchange::LibraryFigure f = Figure(doc);
    ASSERT_EQ(f.LAll_Data.size(), 4u);
    EXPECT_EQ(f.LAll_Data[0].ztyp, Drsankaku);
    EXPECT_EQ(f.LAll_Data[1].ztyp, DrMozi);
    EXPECT_EQ(f.LAll_Data[2].ztyp, DrTen);
    EXPECT_EQ(f.LAll_Data[3].ztyp, DrSen);
    for (const Rdata& d : f.LAll_Data) {
        // Group 4 and layer 6 come from the insertion, replacing the 9 and 9 of the members.
        // Colour, line type and text flag stay the members' own.
        EXPECT_EQ(d.glp, 4);
        EXPECT_EQ(d.lay, 6);
    }
    EXPECT_EQ(f.LAll_Data[1].col, 4);
    EXPECT_EQ(f.LAll_Data[1].y_t, 0x20); // the member's own flag
    EXPECT_EQ(f.LAll_Data[2].tkakudo, 1);
    EXPECT_EQ(f.LAll_Data[3].col, 3);
    EXPECT_EQ(f.LAll_Data[3].typ, 2);
    EXPECT_EQ(f.Scale_Bunbo, 25);
    // A member point does not widen the extent: the text (+-1) and the line
    // do, to (-1, -1)-(11, 1) before the margin.
    EXPECT_DOUBLE_EQ(f.extent.Left_y, -1.4);
    EXPECT_DOUBLE_EQ(f.extent.Right_y, 1.48);

    // The insertion's hidden flag hides the points it places.
    doc.JwsBlock[0].Root.m_sFlg = 0x2000;
    EXPECT_EQ(Figure(doc).LAll_Data.size(), 3u);
}

TEST(JwsFigureBlocks, TextsTurnByTheInsertionAndKeepTheirSizesPositive)
{
    // The text's angle of 30 grows by the insertion's, and by another 180 when only the y factor
    // is negative. In that case without a turn the point stays at (10, -4), while at a quarter
    // turn the half turn moves the point too, to (-4, -10). Sizes use the magnitude of the
    // factors: 2 mm by 2 gives 40 tenths and 3 mm by 3 gives 90.
    const struct {
        const char* what;
        double sx, sy, deg;
        double x, y, angle; // where (10, 4) lands and the text's angle
        int32_t w, h;
    } cases[] = {
        {"scaled", 2, 3, 0, 20, 12, 30, 40, 90},
        {"turned", 1, 1, 90, -4, 10, 120, 20, 30},
        {"mirrored in x", 1, -1, 0, 10, -4, 210, 20, 30},
        {"mirrored in y", -1, 1, 0, -10, 4, 30, 20, 30},
        {"mirrored in x and turned", 1, -1, 90, -4, -10, 300, 20, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDataMoji m = Text(10, 4, "t", 0, 2, 3, 0.5);
        m.m_degKakudo = 30;
        const exchange::LibraryFigure f =
            Figure(InBlock(m, Insert(1, 0, 0, c.sx, c.sy, c.deg)));
        ASSERT_EQ(f.LAll_Data.size(), 1u);
        const Rdata& d = f.LAll_Data[0];
        EXPECT_NEAR(d.mx1, c.x, 1e-12);
        EXPECT_NEAR(d.my1, c.y, 1e-12);
        EXPECT_DOUBLE_EQ(d.kakudo, c.angle);
        EXPECT_EQ(d.m_w, c.w);
        EXPECT_EQ(d.m_h, c.h);
        EXPECT_EQ(d.m_pt, 5); // the spacing is not scaled
    }
}

TEST(JwsFigureBlocks, ArcsAreMirroredByNegativeFactors)
{
    const struct {
        const char* what;
        double sx, sy, deg;
        double cx, cy, start, end, tilt, r, henpei;
    } cases[] = {
        {"plain", 1, 1, 0, 10, 0, 0, 90, 30, 2, 0.5},
        {"scaled", 2, 1, 0, 20, 0, 0, 90, 30, 4, 1},
        {"turned", 1, 1, 90, 0, 10, 90, 180, 30, 2, 0.5},
        {"mirrored in y", -1, 1, 0, -10, 0, 90, 180, 330, 2, 0.5},
        {"mirrored in x", 1, -1, 0, -10, 0, 90, 180, 330, 2, 0.5},
        {"both mirrored", -1, -1, 0, -10, 0, 180, 270, 30, 2, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The arc runs from 0 to 90 at a tilt of 30. A mirror in y takes an angle a to 180 - a and
        // swaps the ends, so it runs from 90 to 180, and the tilt becomes -30, that is 330. With
        // both factors negative the arc is only turned by 180, and the tilt stays.
        CDataEnko e = Enko(10, 0, 2, 0, 90);
        e.m_dHenpeiRitsu = 0.5;
        e.m_radKatamukiKaku = Pi / 6;
        const exchange::LibraryFigure f =
            Figure(InBlock(e, Insert(1, 0, 0, c.sx, c.sy, c.deg)));
        ASSERT_EQ(f.LAll_Data.size(), 1u);
        const Rdata& d = f.LAll_Data[0];
        EXPECT_EQ(d.ex1, c.cx);
        EXPECT_EQ(d.ey1, c.cy);
        EXPECT_NEAR(d.kaisikaku, c.start, 1e-9);
        EXPECT_NEAR(d.syurokaku, c.end, 1e-9);
        EXPECT_NEAR(d.katamuki, c.tilt, 1e-9);
        EXPECT_EQ(d.r, c.r);
        EXPECT_EQ(d.henpei, c.henpei);
    }

    // A flattening of 0 makes no arc in a block, but widens the extent.
    CDataEnko flat = Enko(10, 0, 2, 0, 0, 1);
    flat.m_dHenpeiRitsu = 0;
    const exchange::LibraryFigure f = Figure(InBlock(flat, Insert(1, 0, 0)));
    EXPECT_TRUE(f.LAll_Data.empty());
    EXPECT_EQ(f.extent.count, 1);
    // The extent takes the full radius of 2 about x = 10, so 8 to 12, and the margin is a fifth of
    // that width of 4.
    EXPECT_DOUBLE_EQ(f.extent.Left_x, 8 - 0.2 * 4);
}

TEST(JwsFigureBlocks, NestedInsertionsComposeAndKeepTheOutermostHead)
{
    JwsDocument doc;
    Define(doc.JwsBlockList, 1, 3); // inner: a line, a point and a text
    doc.JwsBlockList.AddDataListSen(Sen(1, 0, 2, 0, Head(1, 1, 11, 11)));
    doc.JwsBlockList.AddDataListTen(Ten(1, 0, Head(1, 1, 12, 12)));
    doc.JwsBlockList.AddDataListMoji(Text(1, 0, "t", 0, 1, 1, 0, Head(1, 1, 13, 13)));
    Define(doc.JwsBlockList, 2, 3); // outer: an insertion of nothing, the inner one, a line
    doc.JwsBlockList.AddDataListBlock(Insert(3, 0, 0));
    doc.JwsBlockList.AddDataListBlock(Insert(1, 5, 0, 1, 1, 0, Head(1, 1, 9, 9)));
    doc.JwsBlockList.AddDataListSen(Sen(0, 0, 1, 0, Head(1, 1, 11, 11)));
    // Outer insertion at (100, 0), scaled 2, turned a quarter; inner at (5, 0)
    // of it: its point is scaled but not turned.
    doc.JwsBlock.push_back(Insert(2, 100, 0, 2, 2, 90, Head(1, 1, 4, 5)));
    doc.JwsBlock.push_back(Insert(99, 0, 0)); // names no definition

    const exchange::LibraryFigure f = Figure(doc);
    ASSERT_EQ(f.LAll_Data.size(), 4u);
    // Members run last first at each level: the outer line, then the inner definition's text,
    // point and line. Insertions that name no definition add nothing.
    const Rdata& outerLine = f.LAll_Data[0];
    EXPECT_EQ(outerLine.x2, 100);
    EXPECT_EQ(outerLine.y2, 2);
    EXPECT_EQ(outerLine.lay, 5);
    const Rdata& text = f.LAll_Data[1];
    EXPECT_EQ(text.ztyp, DrMozi);
    EXPECT_NEAR(text.mx1, 110, 1e-12);
    EXPECT_NEAR(text.my1, 2, 1e-12);
    EXPECT_DOUBLE_EQ(text.kakudo, 90);
    // On the second level a text keeps the group and layer of its own head, as the point below
    // does, while the line takes those of the outermost insertion. The inner insertion's 9 and 9
    // are used by none of them.
    EXPECT_EQ(text.glp, 13);
    EXPECT_EQ(text.lay, 13);
    const Rdata& point = f.LAll_Data[2];
    EXPECT_EQ(point.tx1, 110);
    EXPECT_EQ(point.ty1, 2);
    EXPECT_EQ(point.lay, 12); // deeper than the first definition: its own head
    const Rdata& innerLine = f.LAll_Data[3];
    EXPECT_EQ(innerLine.x1, 110);
    EXPECT_EQ(innerLine.y1, 2);
    EXPECT_EQ(innerLine.x2, 110);
    EXPECT_EQ(innerLine.y2, 4);
    EXPECT_EQ(innerLine.glp, 4); // the outermost insertion's
    EXPECT_EQ(innerLine.lay, 5);
}

TEST(JwsFigureBlocks, ExpansionsWithoutEndEnd)
{
    // A definition inserting itself, and two inserting each other: each
    // expands once.
    JwsDocument self;
    Define(self.JwsBlockList, 1, 2);
    self.JwsBlockList.AddDataListBlock(Insert(1, 100, 0));
    self.JwsBlockList.AddDataListSen(Sen(0, 0, 1, 0));
    self.JwsBlock.push_back(Insert(1, 0, 0));
    // The inner insertion of definition 1 is passed over while that definition is being expanded,
    // so its line appears once.
    EXPECT_EQ(Figure(self).LAll_Data.size(), 1u);

    JwsDocument mutual;
    Define(mutual.JwsBlockList, 1, 2);
    mutual.JwsBlockList.AddDataListBlock(Insert(2, 0, 0));
    mutual.JwsBlockList.AddDataListSen(Sen(0, 0, 1, 0));
    Define(mutual.JwsBlockList, 2, 2);
    mutual.JwsBlockList.AddDataListBlock(Insert(1, 0, 0));
    mutual.JwsBlockList.AddDataListSen(Sen(0, 0, 2, 0));
    mutual.JwsBlock.push_back(Insert(1, 0, 0));
    const exchange::LibraryFigure f = Figure(mutual);
    ASSERT_EQ(f.LAll_Data.size(), 2u);
    // The line of definition 1 is its last member and so comes first. Then definition 2 is
    // expanded, whose own insertion of 1 ends the chain.
    EXPECT_EQ(f.LAll_Data[0].x2, 1);
    EXPECT_EQ(f.LAll_Data[1].x2, 2);

    // Ten insertions a level, seven levels deep, would make 10^7 lines.
    JwsDocument deep;
    // Definitions 0 to 6 each insert the next one ten times, and definition 7 holds a single line.
    // No definition contains itself, so only the limit on size can stop this expansion.
    for (uint32_t level = 0; level < 7; ++level) {
        Define(deep.JwsBlockList, level, 10);
        for (int i = 0; i < 10; ++i)
            deep.JwsBlockList.AddDataListBlock(Insert(level + 1, i, 0));
    }
    Define(deep.JwsBlockList, 7, 1);
    deep.JwsBlockList.AddDataListSen(Sen(0, 0, 1, 0));
    deep.JwsBlock.push_back(Insert(0, 0, 0));
    ExpectRefused(deep, TooBig);

    // A definition claiming more members than the file holds is counted no
    // further than a figure may grow.
    JwsDocument hollow;
    Define(hollow.JwsBlockList, 1, 2'000'000'000);
    hollow.JwsBlock.push_back(Insert(1, 0, 0));
    ExpectRefused(hollow, TooBig);
}

TEST(JwsFigureFiles, FilesAreReadOrRefusedWhole)
{
    QTemporaryDir dir;
    Bytes b;
    JwsHeaderValues v; // base point (1.5, -2.5), group scales 50, 1 .. 14, 100
    // The three objects counted are the line, the insertion of definition 4 and the definition
    // itself. The definition's member is counted separately, inside it.
    b.raw(JwsHeader(v)).count(3);
    b.newClass("CDataSen").head(Bytes::Head{}).line(1.5, -2.5, 11.5, -2.5); // 1, 2
    b.newClass("CDataBlock").head(Bytes::Head{}).f64(0).f64(0).f64(1).f64(1).f64(0).u32(4);
    b.newClass("CDataList").head(Bytes::Head{}).u32(4).u32(1).u32(0).str("blk").count(1);
    // The member is another line, so it refers back to the class first written at index 1 and does
    // not name it again.
    b.ref(1).head(Bytes::Head{}).line(0, 0, 0, 10);
    b.u16(0);
    const QString file = dir.filePath(QStringLiteral("figure.JWS"));
    ASSERT_TRUE(WriteFile(file, b.b));

    exchange::LibraryFigure f;
    QString reason;
    ASSERT_TRUE(jws::jwsopen(file, f, reason)) << reason.toStdString();
    ASSERT_EQ(f.LAll_Data.size(), 2u);
    EXPECT_EQ(f.LAll_Data[0].x2, 10);
    // The insertion stands at (0, 0), which lies at (-1.5, 2.5) from the base point, so the member
    // line runs from there up to y = 12.5.
    EXPECT_EQ(f.LAll_Data[1].x1, -1.5);
    EXPECT_EQ(f.LAll_Data[1].y2, 12.5);
    EXPECT_EQ(f.MaeGrupe_Scale[0], 50);
    EXPECT_EQ(f.MaeGrupe_Scale[15], 100);
    EXPECT_EQ(f.Scale_Bunbo, 50);

    // A solid of its own colour read from the file's bytes.
    Bytes solid;
    Bytes::Head own;
    own.color = 10;
    own.layer = 2;
    solid.raw(JwsHeader(v)).count(1);
    // Colour 10 goes with an RGB value after the corners. The third corner is written twice, so
    // the solid is a triangle, and from the base point (1.5, -2.5) its corners are (0, 0), (4, 0)
    // and (0, 3).
    solid.newClass("CDataSolid").head(own).line(1.5, -2.5, 5.5, -2.5).f64(1.5).f64(0.5);
    solid.f64(1.5).f64(0.5).u32(0x445566).u16(0);
    exchange::LibraryFigure fill;
    ASSERT_TRUE(jws::ReadJwsFigureBytes(solid.b, fill, reason)) << reason.toStdString();
    ASSERT_EQ(fill.LAll_Data.size(), 1u);
    EXPECT_EQ(fill.LAll_Data[0].ztyp, Drsankaku);
    EXPECT_EQ(Corners(fill.LAll_Data[0]), (std::array<double, 6>{0, 0, 4, 0, 0, 3}));
    EXPECT_EQ(fill.LAll_Data[0].lay, 2);
    EXPECT_EQ(SolidRgb(fill.LAll_Data[0]), 0x445566u);

    // The seeds of older writers, blocks and dimensions included.
    for (const char* name : {"seed_v300.jws", "seed_v700.jws"}) {
        SCOPED_TRACE(name);
        exchange::LibraryFigure seed;
        const QString path = test_support::TestData(QStringLiteral("jww/") + QLatin1String(name));
        EXPECT_TRUE(jws::jwsopen(path, seed, reason))
            << reason.toStdString();
        EXPECT_FALSE(seed.LAll_Data.empty());
        for (const Rdata& d : seed.LAll_Data)
            EXPECT_TRUE(FiniteFigure(d));
    }

    QByteArray foreign = b.b;
    // Writing to the copy leaves b.b as it was, which the two cut cases below still use.
    foreign[3] = 'w';
    const struct {
        const char* what;
        QByteArray bytes;
        QString reason;
    } refused[] = {
        {"another signature", foreign, QStringLiteral("JWSファイルではありません。")},
        {"cut in the header", b.b.left(300), Damaged},
        {"cut in a record", b.b.left(b.b.size() - 10), Damaged},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        exchange::LibraryFigure kept = Sentinel();
        QString why;
        EXPECT_FALSE(jws::ReadJwsFigureBytes(c.bytes, kept, why));
        EXPECT_EQ(why, c.reason);
        ExpectSentinel(kept);
    }
    // A file that cannot be read is a third kind of refusal with its own reason, and it too leaves
    // the figure alone.
    exchange::LibraryFigure kept = Sentinel();
    EXPECT_FALSE(jws::jwsopen(dir.filePath(QStringLiteral("missing.jws")), kept, reason));
    EXPECT_EQ(reason, QStringLiteral("ファイルを読めません。"));
    ExpectSentinel(kept);
}

} // namespace

} // namespace jws_figure_test
