// The linear dimension object: the pieces of a chain after each measured
// point, with points or arrows, the extended extension lines, the
// cumulative chain, single values, the value style and degenerate
// reference lines.

#include "commands/dimension/linear_dimension_object.h"

#include "kernel/geometry/points.h"
#include "model/dimension_settings.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace linear_dimension_object_test {

namespace {

constexpr uint8_t kLinePen = 2, kMarkPen = 5, kValueStyle = 3;

RSundata Marker()
{
    return RSundata{SundataMarker, 0, 0, 0, 0, 0, {}, 0};
}
RSundata Line(uint8_t pen, double x1, double y1, double x2, double y2)
{
    return RSundata{SundataLine, pen, x1, y1, x2, y2, {}, 0};
}
RSundata Empty(uint8_t pen)
{
    return Line(pen, 0, 0, 0, 0);
}
RSundata Point(double x, double y)
{
    return RSundata{SundataPoint, kMarkPen, x, y, 0, 0, {}, 0};
}
RSundata Value(const char* text, double x1, double y1, double x2, double y2, double kaku,
               uint8_t style = kValueStyle)
{
    return RSundata{SundataValue, style, x1, y1, x2, y2, QString::fromUtf8(text), kaku};
}

// A value of the horizontal chain: text 2 mm wide per two digits (style
// width 2 mm), centred on cx, the gap 0.5 above y 20.
RSundata HorizontalValue(const char* text, double cx)
{
    const double w = 1.0 * static_cast<double>(std::strlen(text));
    return Value(text, cx - w / 2, 20.5, cx + w / 2, 20.5, 0);
}

void ExpectPieces(const std::vector<RSundata>& got, const std::vector<RSundata>& want,
                  double tolerance = 0)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "piece " << i);
        EXPECT_EQ(got[i].typ, want[i].typ);
        EXPECT_EQ(got[i].col, want[i].col);
        EXPECT_NEAR(got[i].x1, want[i].x1, tolerance);
        EXPECT_NEAR(got[i].y1, want[i].y1, tolerance);
        EXPECT_NEAR(got[i].x2, want[i].x2, tolerance);
        EXPECT_NEAR(got[i].y2, want[i].y2, tolerance);
        EXPECT_EQ(got[i].str, want[i].str);
        EXPECT_NEAR(got[i].kaku, want[i].kaku, tolerance);
    }
}

std::vector<RSundata> Tail(const TSunpoobj& o, size_t from)
{
    return {o.ZaSun().begin() + static_cast<std::ptrdiff_t>(from), o.ZaSun().end()};
}

class LinearDimension : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        settings.Ataiaki = 0.5f;
        settings.AtaiDe = 0;
        settings.YaNagasa = 1.5f;
        settings.YaKakudo = 15;
        settings.Tanbustori = 0;
        settings.SyosuTen = 0;
        settings.Kanma = 1;
        settings.AsiAki = 5;
        apply();
        // Style 3 is 2 mm wide, so a digit is 1 mm; the others differ.
        for (size_t i = 0; i < styles.size(); ++i)
            styles[i].Haba = static_cast<uint16_t>(10 + i);
        styles[kValueStyle].Haba = 20;
    }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        model::ResetMainSettingsRecords();
        model::ProgramWideRecords().SunpoSet = {};
    }
    void apply() { model::SetSunpoSettei(settings); }

    // A horizontal chain: extension lines start on y 0, the dimension line
    // lies on y 20.
    TSunpoobj Horizontal(uint8_t style = kValueStyle)
    {
        return TSunpoobj(0, 0, 100, 0, 0, 20, 100, 20, 0, 1, styles, kLinePen, kMarkPen, style);
    }

    RSunpoSettei settings;
    TRRmoziretu2 styles{};
};

TEST_F(LinearDimension, ChainWithPoints)
{
    TSunpoobj o = Horizontal();
    o.cls(10, -5);
    ExpectPieces(o.ZaSun(), {Marker(), Line(kLinePen, 10, 0, 10, 20)});
    EXPECT_TRUE(o.ikaime);
    EXPECT_EQ(o.count, 1);

    // The second point completes the first group: the first extension line
    // belongs to it.
    o.sunKeisan(40, -5);
    ExpectPieces(o.ZaSun(), {Marker(), Line(kLinePen, 10, 0, 10, 20), Point(10, 20),
                             Line(kLinePen, 10, 20, 40, 20), Line(kLinePen, 40, 0, 40, 20),
                             Point(40, 20), HorizontalValue("30", 25)});
    EXPECT_FALSE(o.ikaime);

    // Every later point is a group of its own without the shared point.
    o.sunKeisan(1300, -5);
    ExpectPieces(Tail(o, 7), {Marker(), Line(kLinePen, 40, 20, 1300, 20),
                              Line(kLinePen, 1300, 0, 1300, 20), Point(1300, 20),
                              HorizontalValue("1,260", 670)});
    EXPECT_EQ(o.count, 3);

    // A left click starts a new chain.
    o.cls(0, 50);
    ExpectPieces(o.ZaSun(), {Marker(), Line(kLinePen, 0, 0, 0, 20)});
    EXPECT_TRUE(o.ikaime);
    EXPECT_EQ(o.count, 1);
}

TEST_F(LinearDimension, ChainWithArrows)
{
    settings.Tanbustori = 1;
    apply();
    TSunpoobj o = Horizontal();
    o.cls(10, -5);
    o.sunKeisan(40, -5);
    o.sunKeisan(100, -5);

    const double L = 1.5, c = std::cos(15 * kDegToRad) * L, s = std::sin(15 * kDegToRad) * L;
    auto startWings = [&](double x) {
        return std::vector<RSundata>{Line(kMarkPen, x, 20, x + c, 20 + s),
                                     Line(kMarkPen, x, 20, x + c, 20 - s)};
    };
    auto endWings = [&](double x) {
        return std::vector<RSundata>{Line(kMarkPen, x, 20, x - c, 20 + s),
                                     Line(kMarkPen, x, 20, x - c, 20 - s)};
    };
    std::vector<RSundata> want{Marker(), Line(kLinePen, 10, 0, 10, 20)};
    auto add = [&](const std::vector<RSundata>& v) { want.insert(want.end(), v.begin(), v.end()); };
    add(startWings(10));
    add({Line(kLinePen, 10, 20, 40, 20), Line(kLinePen, 40, 0, 40, 20)});
    add(endWings(40));
    add({HorizontalValue("30", 25)});
    const size_t third = want.size();
    EXPECT_EQ(third, 9u);
    // The third point's group: marker, dimension line, extension, both start
    // wings, both end wings, value.
    add({Marker(), Line(kLinePen, 40, 20, 100, 20), Line(kLinePen, 100, 0, 100, 20)});
    add(startWings(40));
    add(endWings(100));
    add({HorizontalValue("60", 70)});
    EXPECT_EQ(want.size() - third, 8u);
    ExpectPieces(o.ZaSun(), want, 1e-12);

    // No length, no wings; the rest stays.
    settings.YaNagasa = 0;
    apply();
    o.sunKeisan(150, -5);
    ExpectPieces(Tail(o, want.size()), {Marker(), Line(kLinePen, 100, 20, 150, 20),
                                        Line(kLinePen, 150, 0, 150, 20),
                                        HorizontalValue("50", 125)});
}

TEST_F(LinearDimension, ExtensionLinesWithGapAndOvershoot)
{
    struct Case {
        const char* what;
        bool hikinobi;
        float atade;
        double py;
        double f1y, f3y;
    };
    // The dimension line lies on y 100, the extension-start line on y -50.
    const Case cases[] = {
        {"from the start line to the dimension line", false, 0, 0, -50, 100},
        {"overshoot beyond the dimension line", false, 2, 0, -50, 102},
        {"gap before the measured point", true, 0, 0, 5, 100},
        {"gap and overshoot", true, 2, 0, 5, 102},
        {"a point beyond the dimension line", true, 2, 200, 195, 98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.HikinobiHan = c.hikinobi;
        settings.AtaiDe = c.atade;
        apply();
        TSunpoobj o(0, -50, 100, -50, 0, 100, 100, 100, 0, 1, styles, kLinePen, kMarkPen,
                    kValueStyle);
        o.cls(10, c.py);
        ExpectPieces(o.ZaSun(), {Marker(), Line(kLinePen, 10, c.f1y, 10, c.f3y)}, 1e-9);
    }
}

TEST_F(LinearDimension, CumulativeValuesFromTheFirstPoint)
{
    settings.RuisunHan = true;
    settings.Ruisun = 1;
    apply();
    TSunpoobj o = Horizontal();
    o.cls(10, -5);
    o.sunKeisan(40, -5);
    o.sunKeisan(100, -5);
    // Values stand upright beyond the dimension line, along the extension.
    auto upright = [](const char* text, double x) {
        return Value(text, x, 20.5, x, 20.5 + static_cast<double>(std::strlen(text)), 90);
    };
    // Value only: every drawn piece keeps its place as an empty line.
    ExpectPieces(o.ZaSun(),
                 {Marker(), Empty(kLinePen), Empty(kMarkPen), Empty(kLinePen), Empty(kLinePen),
                  Empty(kMarkPen), Empty(kMarkPen), upright("30", 40), Marker(), Empty(kLinePen),
                  Empty(kLinePen), Empty(kMarkPen), Empty(kMarkPen), upright("90", 100)},
                 1e-9);

    // With the dimension line: a point at the origin and arrows at every
    // later point, even with points as the end marks.
    settings.Ruisun = 0;
    apply();
    o.cls(10, -5);
    o.sunKeisan(40, -5);
    const double L = 1.5, c = std::cos(15 * kDegToRad) * L, s = std::sin(15 * kDegToRad) * L;
    ExpectPieces(o.ZaSun(),
                 {Marker(), Line(kLinePen, 10, 0, 10, 20), Point(10, 20),
                  Line(kLinePen, 10, 20, 40, 20), Line(kLinePen, 40, 0, 40, 20),
                  Line(kMarkPen, 40, 20, 40 - c, 20 + s), Line(kMarkPen, 40, 20, 40 - c, 20 - s),
                  upright("30", 40)},
                 1e-9);
}

TEST_F(LinearDimension, CumulativeValueTurnsToReadUpright)
{
    // Extension lines from y 60 down to the dimension line on y 20: their
    // direction 270 turns to 90, and the value ends the gap below the line.
    settings.RuisunHan = true;
    apply();
    TSunpoobj o(0, 60, 100, 60, 0, 20, 100, 20, 0, 1, styles, kLinePen, kMarkPen, kValueStyle);
    o.cls(10, 70);
    o.sunKeisan(40, 70);
    const RSundata& v = o.ZaSun().back();
    ExpectPieces({v}, {Value("30", 40, 17.5, 40, 19.5, 90)}, 1e-9);
}

TEST_F(LinearDimension, SingleValue)
{
    struct Case {
        const char* what;
        uint8_t atasen, tanbustori;
        float yanagasa;
        std::vector<uint8_t> kinds; // piece kinds after the marker
    };
    const Case cases[] = {
        {"value only", 0, 1, 1.5f, {SundataValue}},
        {"with points", 1, 0, 1.5f, {SundataLine, SundataPoint, SundataPoint, SundataValue}},
        {"with arrows",
         1,
         1,
         1.5f,
         {SundataLine, SundataLine, SundataLine, SundataLine, SundataLine, SundataValue}},
        {"arrows without length", 1, 1, 0, {SundataLine, SundataValue}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.AtaiSen = c.atasen;
        settings.Tanbustori = c.tanbustori;
        settings.YaNagasa = c.yanagasa;
        apply();
        TSunpoobj o = Horizontal();
        o.cls(10, -5); // a chain under way keeps its count
        o.Sunpouchi(0, 0, 30, 40);
        EXPECT_FALSE(o.ikaime);
        EXPECT_EQ(o.count, 1);
        ASSERT_EQ(o.ZaSun().size(), 3 + c.kinds.size());
        EXPECT_EQ(o.ZaSun()[2].typ, SundataMarker);
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            const RSundata& p = o.ZaSun()[3 + i];
            EXPECT_EQ(p.typ, c.kinds[i]) << i;
            // The wings of a single value take the line pen.
            if (p.typ == SundataLine) {
                EXPECT_EQ(p.col, kLinePen) << i;
            } else if (p.typ == SundataPoint) {
                EXPECT_EQ(p.col, kMarkPen) << i;
            }
        }
        const RSundata& v = o.ZaSun().back();
        EXPECT_EQ(v.str, "50");
        EXPECT_EQ(v.col, kValueStyle);
        const double k = std::atan2(40.0, 30.0) * kRadToDeg;
        EXPECT_NEAR(o.Kakudo, k, 1e-12);
        EXPECT_NEAR(v.kaku, k, 1e-12);
        // Centred on (15, 20), the gap to the left of the direction.
        EXPECT_NEAR(v.x1, 15 - 1 * 0.6 - 0.5 * 0.8, 1e-9);
        EXPECT_NEAR(v.y1, 20 - 1 * 0.8 + 0.5 * 0.6, 1e-9);
        EXPECT_NEAR(v.x2, v.x1 + 2 * 0.6, 1e-9);
        EXPECT_NEAR(v.y2, v.y1 + 2 * 0.8, 1e-9);
    }
}

TEST_F(LinearDimension, LaterValuesTakeTheNewStyle)
{
    TSunpoobj o = Horizontal();
    o.cls(10, -5);
    o.sunKeisan(40, -5);
    o.MozisyuHen(7); // 1.7 mm wide: a digit is 0.85 mm
    o.sunKeisan(100, -5);
    EXPECT_EQ(o.ZaSun()[6].col, kValueStyle);
    EXPECT_DOUBLE_EQ(o.ZaSun()[6].x1, 24);
    const RSundata& later = o.ZaSun().back();
    EXPECT_EQ(later.col, 7);
    EXPECT_DOUBLE_EQ(later.x1, 70 - 0.85);
}

TEST_F(LinearDimension, StyleAboveSixtyMeasuresAsSixty)
{
    styles[60].Haba = 40; // a digit is 2 mm
    TSunpoobj o = Horizontal(200);
    EXPECT_EQ(o.Str_No, 60);
    o.cls(10, -5);
    o.sunKeisan(40, -5);
    ExpectPieces({o.ZaSun().back()}, {Value("30", 23, 20.5, 27, 20.5, 0, 60)});
    o.MozisyuHen(3);
    o.MozisyuHen(255);
    EXPECT_EQ(o.Str_No, 60);
}

TEST_F(LinearDimension, ReferenceLineOfNoLengthKeepsThePoint)
{
    // Extension-start line of no length: the extension starts at the point.
    TSunpoobj a(5, 5, 5, 5, 0, 20, 100, 20, 0, 1, styles, kLinePen, kMarkPen, kValueStyle);
    a.cls(10, -5);
    ExpectPieces(a.ZaSun(), {Marker(), Line(kLinePen, 10, -5, 10, 20)});
    // Dimension line of no length: the point is its own foot.
    TSunpoobj b(0, 0, 100, 0, 7, 7, 7, 7, 0, 1, styles, kLinePen, kMarkPen, kValueStyle);
    b.cls(10, -5);
    b.sunKeisan(40, -5);
    EXPECT_EQ(b.ZaSun()[3], Line(kLinePen, 10, -5, 40, -5));
    EXPECT_EQ(b.ZaSun().back().str, "30");
}

TEST_F(LinearDimension, VerticalChainAtTheScale)
{
    // Extension lines start on x 0, the dimension line lies on x -20; values
    // at scale 50 read upwards to the left of it.
    TSunpoobj o(0, 0, 0, 100, -20, 0, -20, 100, 90, 50, styles, kLinePen, kMarkPen, kValueStyle);
    o.cls(5, 10);
    o.sunKeisan(5, 40);
    ExpectPieces(o.ZaSun(),
                 {Marker(), Line(kLinePen, 0, 10, -20, 10), Point(-20, 10),
                  Line(kLinePen, -20, 10, -20, 40), Line(kLinePen, 0, 40, -20, 40),
                  Point(-20, 40), Value("1,500", -20.5, 22.5, -20.5, 27.5, 90)},
                 1e-9);
}

TEST_F(LinearDimension, ClearEmptiesTheChain)
{
    TSunpoobj o = Horizontal();
    o.cls(10, -5);
    o.sunKeisan(40, -5);
    o.clear();
    EXPECT_TRUE(o.ZaSun().empty());
    EXPECT_EQ(o.count, 0);
    o.sunKeisan(70, -5); // the next point starts a chain again
    ExpectPieces(o.ZaSun(), {Marker(), Line(kLinePen, 70, 0, 70, 20)});
    EXPECT_TRUE(o.ikaime);
}

} // namespace

} // namespace linear_dimension_object_test
