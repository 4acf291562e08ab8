// The tables of the steel section catalogue against their models: every
// row recomputed from its dimensions, and every row's own consistency.

#include "members/steel_catalogue/tables/bcp_table.h"
#include "members/steel_catalogue/tables/bcr_table.h"
#include "members/steel_catalogue/tables/channel_table.h"
#include "members/steel_catalogue/tables/equal_angle_table.h"
#include "members/steel_catalogue/tables/i_section_table.h"
#include "members/steel_catalogue/tables/lipped_channel_table.h"
#include "members/steel_catalogue/tables/pipe_table.h"
#include "members/steel_catalogue/tables/rect_tube_table.h"
#include "members/steel_catalogue/tables/rolled_h_table.h"
#include "members/steel_catalogue/tables/square_tube_table.h"
#include "members/steel_catalogue/tables/tee_table.h"
#include "members/steel_catalogue/tables/unequal_angle_table.h"
#include "members/exact_outline.h"
#include "members/steel_catalogue_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace steel_catalogue_tables_test {

namespace {

using namespace members::steel_catalogue;

// A row's doubles (every column after the caption) in their table order.
template <class Row>
std::vector<double> Columns(const Row& row)
{
    constexpr size_t first = offsetof(Row, H) == sizeof(const char16_t*) ? offsetof(Row, H) : 0;
    static_assert(first != 0 && (sizeof(Row) - first) % sizeof(double) == 0);
    std::vector<double> v((sizeof(Row) - first) / sizeof(double));
    std::memcpy(v.data(), reinterpret_cast<const unsigned char*>(&row) + first, v.size() * sizeof(double));
    return v;
}
template <>
std::vector<double> Columns(const PipeRow& row)
{
    return {row.D, row.t, row.A, row.Wg, row.I, row.Z, row.i, row.Zp};
}

template <class Row, size_t N>
std::vector<std::vector<double>> All(const Row (&rows)[N])
{
    std::vector<std::vector<double>> out;
    for (const Row& r : rows)
        out.push_back(Columns(r));
    return out;
}

std::map<std::string, std::vector<std::vector<double>>> Tables()
{
    return {{"RolledHRows", All(RolledHRows)},
            {"SquareTubeRows", All(SquareTubeRows)},
            {"RectTubeRows", All(RectTubeRows)},
            {"BcrRows", All(BcrRows)},
            {"BcpRows", All(BcpRows)},
            {"PipeRows", All(PipeRows)},
            {"LippedChannelRows", All(LippedChannelRows)},
            {"EqualAngleRows", All(EqualAngleRows)},
            {"ChannelRows", All(ChannelRows)},
            {"ISectionRows", All(ISectionRows)},
            {"UnequalAngleRows", All(UnequalAngleRows)},
            {"TeeRows", All(TeeRows)}};
}

// The rows the catalogue gives whole, stored as given.
const std::set<int> PublishedRows = {3,   51,  100, 134, 135, 163, 164, 176, 205, 206, 207,
                                   338, 350, 400, 496, 500, 505, 531, 550, 576, 591, 602,
                                   603, 615, 650, 659, 669, 670, 682, 720, 740};

// Half a unit of the last of `digits` significant digits of `v`.
double HalfUnit(double v, int digits)
{
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - digits + 1);
}

// Calls check(family, section number, dimensions, stored values after the
// dimensions) for every row of every family; the number of rows.
template <class Check>
int EachTableRow(Check check)
{
    const auto tables = Tables();
    int rows = 0;
    for (const auto& family : catalogue_models::Families()) {
        const auto& table = tables.at(family.name);
        for (size_t i = 0; i < table.size(); ++i) {
            const std::vector<double>& row = table[i];
            const auto split = row.begin() + family.dimensionCount;
            check(family, family.firstNumber + static_cast<int>(i), std::vector<double>(row.begin(), split),
                  std::vector<double>(split, row.end()));
            ++rows;
        }
    }
    return rows;
}

} // namespace

TEST(SteelCatalogueTables, EveryRowAgreesWithItsModel)
{
    const int rows = EachTableRow([](const catalogue_models::Family& family, int number,
                                     const std::vector<double>& dims, const std::vector<double>& stored) {
        const std::vector<double> model = family.model(dims);
        ASSERT_EQ(stored.size(), model.size()) << family.name;
        const bool published = PublishedRows.count(number) > 0;
        for (size_t c = 0; c < model.size(); ++c) {
            const int digits = family.digits[c];
            if (digits == 0 || (stored[c] == 0 && model[c] == 0))
                continue;
            if (published) {
                const bool shearCentre = std::string(family.name) == "LippedChannelRows" && c == 10;
                EXPECT_NEAR(stored[c], model[c], std::fabs(stored[c]) * (shearCentre ? 0.05 : 0.01))
                    << "section " << number << " column " << c;
            } else {
                EXPECT_NEAR(stored[c], model[c], HalfUnit(stored[c], digits) * 1.0000001)
                    << "section " << number << " column " << c;
            }
        }
    });
    EXPECT_EQ(rows, 635);
}

namespace {

// Z = I over the centroid's distance to the extreme fibre (cm), i = sqrt(I/A)
// and Wg = 0.785 A, each within 2 %.
void ExpectModulus(double Z, double I, double distance, int number)
{
    EXPECT_NEAR(Z, I / distance, Z * 0.02) << "section " << number;
}
void ExpectRadius(double i, double I, double A, int number)
{
    EXPECT_NEAR(i, std::sqrt(I / A), i * 0.02) << "section " << number;
}
void ExpectWeight(double Wg, double A, int number)
{
    EXPECT_NEAR(Wg, 0.785 * A, Wg * 0.02) << "section " << number;
}

template <class Row, size_t N, class Check>
void EachRow(const Row (&rows)[N], int first, Check check)
{
    for (size_t i = 0; i < N; ++i)
        check(rows[i], first + static_cast<int>(i));
}

} // namespace

TEST(SteelCatalogueTables, EveryRowIsConsistentInItself)
{
    EachRow(RolledHRows, 1, [](const RolledHRow& r, int n) {
        ExpectModulus(r.Zx, r.Ix, r.H / 20, n), ExpectModulus(r.Zy, r.Iy, r.B / 20, n);
        ExpectRadius(r.ix, r.Ix, r.A, n), ExpectRadius(r.iy, r.Iy, r.A, n), ExpectWeight(r.Wg, r.A, n);
    });
    auto square = [](const SquareTubeRow& r, int n) {
        EXPECT_EQ(r.B, r.H) << "section " << n;
        ExpectModulus(r.Z, r.I, r.H / 20, n), ExpectRadius(r.i, r.I, r.A, n), ExpectWeight(r.Wg, r.A, n);
    };
    EachRow(SquareTubeRows, 100, square);
    EachRow(BcrRows, 164, square);
    EachRow(BcpRows, 206, square);
    EachRow(RectTubeRows, 135, [](const RectTubeRow& r, int n) {
        ExpectModulus(r.Zx, r.Ix, r.H / 20, n), ExpectModulus(r.Zy, r.Iy, r.B / 20, n);
        ExpectRadius(r.ix, r.Ix, r.A, n), ExpectRadius(r.iy, r.Iy, r.A, n), ExpectWeight(r.Wg, r.A, n);
    });
    EachRow(PipeRows, 350, [](const PipeRow& r, int n) {
        ExpectModulus(r.Z, r.I, r.D / 20, n), ExpectRadius(r.i, r.I, r.A, n), ExpectWeight(r.Wg, r.A, n);
    });
    EachRow(LippedChannelRows, 500, [](const LippedChannelRow& r, int n) {
        ExpectModulus(r.Zx, r.Ix, r.H / 20, n), ExpectModulus(r.Zy, r.Iy, r.B / 10 - r.cy, n);
        ExpectRadius(r.ix, r.Ix, r.A, n), ExpectRadius(r.iy, r.Iy, r.A, n), ExpectWeight(r.Wg, r.A, n);
        EXPECT_EQ(r.cx, 0);
        EXPECT_EQ(r.sy, 0);
    });
    EachRow(EqualAngleRows, 550, [](const EqualAngleRow& r, int n) {
        ExpectModulus(r.Z, r.I, r.H / 10 - r.cx, n), ExpectRadius(r.i, r.I, r.A, n);
        ExpectRadius(r.iu, r.Iu, r.A, n), ExpectRadius(r.iv, r.Iv, r.A, n), ExpectWeight(r.Wg, r.A, n);
        EXPECT_EQ(r.cx, r.cy) << "section " << n;
    });
    EachRow(ChannelRows, 600, [](const ChannelRow& r, int n) {
        ExpectModulus(r.Zx, r.Ix, r.H / 20, n), ExpectModulus(r.Zy, r.Iy, r.B / 10 - r.cy, n);
        ExpectRadius(r.ix, r.Ix, r.A, n), ExpectRadius(r.iy, r.Iy, r.A, n), ExpectWeight(r.Wg, r.A, n);
        EXPECT_EQ(r.r2, r.r1 / 2) << "section " << n;
    });
    EachRow(ISectionRows, 650, [](const ISectionRow& r, int n) {
        ExpectModulus(r.Zx, r.Ix, r.H / 20, n), ExpectModulus(r.Zy, r.Iy, r.B / 20, n);
        ExpectRadius(r.ix, r.Ix, r.A, n), ExpectRadius(r.iy, r.Iy, r.A, n), ExpectWeight(r.Wg, r.A, n);
        EXPECT_EQ(r.r2, r.r1 / 2) << "section " << n;
    });
    EachRow(UnequalAngleRows, 670, [](const UnequalAngleRow& r, int n) {
        ExpectModulus(r.Zx, r.Ix, r.H / 10 - r.cx, n), ExpectModulus(r.Zy, r.Iy, r.B / 10 - r.cy, n);
        ExpectRadius(r.ix, r.Ix, r.A, n), ExpectRadius(r.iy, r.Iy, r.A, n);
        ExpectRadius(r.iu, r.Iu, r.A, n), ExpectRadius(r.iv, r.Iv, r.A, n), ExpectWeight(r.Wg, r.A, n);
    });
    EachRow(TeeRows, 720, [](const TeeRow& r, int n) {
        ExpectModulus(r.Zx, r.Ix, r.H / 10 - r.cx, n), ExpectModulus(r.Zy, r.Iy, r.B / 20, n);
        ExpectRadius(r.ix, r.Ix, r.A, n), ExpectRadius(r.iy, r.Iy, r.A, n), ExpectWeight(r.Wg, r.A, n);
        EXPECT_EQ(r.cy, 0);
    });
}

namespace {

using exact_outline::Corner;
using exact_outline::Integrate;
using exact_outline::Integrals;
using exact_outline::LD;
using exact_outline::Rounded;

// A column the outline does not give (a shear centre of the thin wall).
constexpr LD NotOutline = -1;

LD Cm(double mm) { return static_cast<LD>(mm) / 10; }

// An outline symmetric about an axis from the corners on one side of it,
// followed by their mirror images (x by mx, y by my) in reverse.
std::vector<Corner> Mirrored(std::vector<Corner> corners, int mx, int my)
{
    for (size_t k = corners.size(); k-- > 0;)
        corners.push_back({mx * corners[k].x, my * corners[k].y, corners[k].r});
    return corners;
}
// The outline of a section symmetric about both axes from the corners of
// its first quadrant, counter-clockwise from the x axis to the y axis.
std::vector<Corner> BothWays(const std::vector<Corner>& quadrant)
{
    return Mirrored(Mirrored(quadrant, -1, 1), 1, -1);
}

// A rectangle centred on the origin with its corners rounded by r.
Integrals Box(LD B, LD H, LD r)
{
    return Integrate(Rounded({{-B / 2, -H / 2, r}, {B / 2, -H / 2, r}, {B / 2, H / 2, r}, {-B / 2, H / 2, r}}));
}

// The values of a family's stored columns from the exact outline of a
// row's dimensions, in the table's order (NotOutline where it gives none).
std::vector<LD> FromOutline(const std::string& family, const std::vector<double>& d)
{
    if (family == "RolledHRows") {
        const LD H = Cm(d[0]), B = Cm(d[1]), tw = Cm(d[2]), tf = Cm(d[3]), r = Cm(d[4]);
        const LD h = H / 2 - tf;
        const auto s = exact_outline::About(
            Integrate(Rounded(BothWays({{tw / 2, h, r}, {B / 2, h, 0}, {B / 2, H / 2, 0}}))));
        // The plastic moduli: four times the first moments of a quarter.
        const Integrals q = Integrate(
            Rounded({{0, 0, 0}, {tw / 2, 0, 0}, {tw / 2, h, r}, {B / 2, h, 0}, {B / 2, H / 2, 0}, {0, H / 2, 0}}));
        // The shear areas without fillets, and the lateral buckling of the
        // compression flange with a sixth of the web, as the catalogue
        // defines them.
        const LD ib = std::sqrt((s.Iy / 2 - tw * tw * tw * H / 36) / (s.A / 2 - H * tw / 3));
        return {s.A,      2 * h * tw,         2 * B * tf / 1.5L, s.Ix,          s.Iy,   s.Ix / (H / 2),
                s.Iy / (B / 2), std::sqrt(s.Ix / s.A), std::sqrt(s.Iy / s.A), ib, ib * H / B / tf, 4 * q.Sy,
                4 * q.Sx, 0.785L * s.A, 0};
    }
    if (family == "SquareTubeRows" || family == "BcrRows" || family == "BcpRows" || family == "RectTubeRows") {
        const LD perT = family == "BcrRows" ? 2.5L : family == "BcpRows" ? 3.5L : 2;
        const LD H = Cm(d[0]), B = Cm(d[1]), t = Cm(d[2]), r = perT * t, ri = r - t;
        Integrals ring = Box(B, H, r);
        ring -= Box(B - 2 * t, H - 2 * t, ri);
        const auto s = exact_outline::About(ring);
        const Integrals q = Integrate(Rounded({{B / 2, 0, 0},
                                               {B / 2, H / 2, r},
                                               {0, H / 2, 0},
                                               {0, H / 2 - t, 0},
                                               {B / 2 - t, H / 2 - t, ri},
                                               {B / 2 - t, 0, 0}}));
        const LD Wg = 0.785L * s.A;
        if (family == "RectTubeRows")
            return {s.A, s.Ix, s.Iy, s.Ix / (H / 2), s.Iy / (B / 2), std::sqrt(s.Ix / s.A), std::sqrt(s.Iy / s.A),
                    4 * q.Sy, 4 * q.Sx, Wg};
        return {s.A, s.Ix, s.Ix / (H / 2), std::sqrt(s.Ix / s.A), 4 * q.Sy, Wg};
    }
    if (family == "PipeRows") {
        using exact_outline::Arc;
        using exact_outline::Line;
        using exact_outline::Pi;
        const LD R = Cm(d[0]) / 2, t = Cm(d[1]), ri = R - t;
        Integrals ring = Integrate({Arc(0, 0, R, 0, 2 * Pi)});
        ring -= Integrate({Arc(0, 0, ri, 0, 2 * Pi)});
        const auto s = exact_outline::About(ring);
        const Integrals half =
            Integrate({Line(ri, 0, R, 0), Arc(0, 0, R, 0, Pi), Line(-R, 0, -ri, 0), Arc(0, 0, ri, Pi, -Pi)});
        return {s.A, 0.785L * s.A, s.Ix, s.Ix / R, std::sqrt(s.Ix / s.A), 2 * half.Sy};
    }
    if (family == "LippedChannelRows") {
        const LD H = Cm(d[0]), B = Cm(d[1]), H2 = Cm(d[2]), t = Cm(d[3]), ro = 2 * t, ri = t;
        // The upper half, from the web's inner face at mid-depth round the
        // lip to its back.
        const LD h = H / 2;
        const auto s = exact_outline::About(Integrate(Rounded(Mirrored(
            {{t, h - t, ri}, {B - t, h - t, ri}, {B - t, h - H2, 0}, {B, h - H2, 0}, {B, h, ro}, {0, h, ro}}, 1, -1))));
        return {0.785L * s.A, s.A, s.Ix, s.Iy, s.Ix / (H / 2), s.Iy / (B - s.xc), std::sqrt(s.Ix / s.A),
                std::sqrt(s.Iy / s.A), 0, s.xc, NotOutline, 0};
    }
    if (family == "EqualAngleRows" || family == "UnequalAngleRows") {
        const LD H = Cm(d[0]), B = Cm(d[1]), t = Cm(d[2]), r1 = Cm(d[3]), r2 = Cm(d[4]);
        const auto s = exact_outline::About(
            Integrate(Rounded({{0, 0, 0}, {B, 0, 0}, {B, t, r2}, {t, t, r1}, {t, H, r2}, {0, H, 0}})));
        const LD ix = std::sqrt(s.Ix / s.A), iu = std::sqrt(s.Iu / s.A), iv = std::sqrt(s.Iv / s.A);
        if (family == "EqualAngleRows")
            return {0.785L * s.A, s.A, s.Ix, s.Iu, s.Iv, s.Ix / (H - s.yc), ix, iu, iv, s.yc, s.xc};
        return {0.785L * s.A,          s.A,                  s.Ix, s.Iy, s.Iu, s.Iv, s.Ix / (H - s.yc),
                s.Iy / (B - s.xc), ix, std::sqrt(s.Iy / s.A), iu,   iv,   s.yc, s.xc};
    }
    if (family == "ChannelRows") {
        // Flanges sloping 5 degrees, tf at the middle of their free width.
        const LD H = Cm(d[0]), B = Cm(d[1]), tw = Cm(d[2]), tf = Cm(d[3]), r1 = Cm(d[4]), r2 = Cm(d[5]);
        const LD slope = std::tan(5 * exact_outline::Pi / 180), half = (B - tw) / 2;
        const LD atWeb = tf + half * slope, atToe = tf - half * slope;
        // The upper half, from the web's inner face at mid-depth.
        const LD h = H / 2;
        const auto s = exact_outline::About(Integrate(
            Rounded(Mirrored({{tw, h - atWeb, r1}, {B, h - atToe, r2}, {B, h, 0}, {0, h, 0}}, 1, -1))));
        return {s.A, s.Ix, s.Iy, s.Ix / (H / 2), s.Iy / (B - s.xc), std::sqrt(s.Ix / s.A), std::sqrt(s.Iy / s.A),
                0, s.xc, 0.785L * s.A};
    }
    if (family == "ISectionRows") {
        // Flanges sloping 8 degrees, tf halfway along each outstand.
        const LD H = Cm(d[0]), B = Cm(d[1]), tw = Cm(d[2]), tf = Cm(d[3]), r1 = Cm(d[4]), r2 = Cm(d[5]);
        const LD slope = std::tan(8 * exact_outline::Pi / 180), quarter = (B - tw) / 4;
        const LD b = B / 2, h = H / 2, w = tw / 2;
        const LD yw = h - tf - quarter * slope, yt = h - tf + quarter * slope;
        const auto s = exact_outline::About(
            Integrate(Rounded(BothWays({{w, yw, r1}, {b, yt, r2}, {b, h, 0}}))));
        return {s.A, s.Ix, s.Iy, s.Ix / h, s.Iy / b, std::sqrt(s.Ix / s.A), std::sqrt(s.Iy / s.A), 0.785L * s.A};
    }
    // The CT: the flange at the bottom, cx the centroid from its face.
    const LD H = Cm(d[0]), B = Cm(d[1]), tw = Cm(d[2]), tf = Cm(d[3]), r = Cm(d[4]);
    const auto s = exact_outline::About(Integrate(
        Rounded(Mirrored({{B / 2, 0, 0}, {B / 2, tf, 0}, {tw / 2, tf, r}, {tw / 2, H, 0}}, -1, 1))));
    return {s.A, s.Ix, s.Iy, s.Ix / (H - s.yc), s.Iy / (B / 2), std::sqrt(s.Ix / s.A), std::sqrt(s.Iy / s.A),
            s.yc, 0, 0.785L * s.A};
}

} // namespace

// Every generated row, every column its outline gives, to the last digit the
// table stores. The outline is the section's own: the fillets, toes and
// corners as arcs, integrated exactly, independent of the models.
TEST(SteelCatalogueTables, EveryGeneratedRowAgreesWithItsExactOutline)
{
    int generated = 0;
    EachTableRow([&](const catalogue_models::Family& family, int number, const std::vector<double>& dims,
                     const std::vector<double>& stored) {
        if (PublishedRows.count(number) > 0)
            return;
        const std::vector<LD> exact = FromOutline(family.name, dims);
        ASSERT_EQ(stored.size(), exact.size()) << family.name;
        for (size_t c = 0; c < exact.size(); ++c) {
            if (family.digits[c] == 0 || exact[c] == NotOutline || (stored[c] == 0 && exact[c] == 0))
                continue;
            EXPECT_NEAR(stored[c], static_cast<double>(exact[c]), HalfUnit(stored[c], family.digits[c]) * 1.0000001)
                << family.name << " section " << number << " column " << c;
        }
        ++generated;
    });
    EXPECT_EQ(generated, 635 - static_cast<int>(PublishedRows.size()));
}

// H-300×150×6.5×9, r 13, by hand in cm. Each root fillet is the spandrel
// between a 1.3 square and its quarter circle:
//   area   (1 − π/4)·1.3²                       = 0.36268 cm²
//   centroid from both faces it joins, 1.3·(10 − 3π)/(12 − 3π) = 0.29038
//   own second moment about its centroid, (1 − 5π/16 − (1 − π/4)·0.22337²)·1.3⁴
//                                               = 0.0075451·2.8561 = 0.02155 cm⁴
// A  = 2·15·0.9 + 28.2·0.65 + 4·0.36268          = 27 + 18.33 + 1.4507 = 46.78
// Ix = (15·30³ − 28.2³·14.35)/12                 = 6932.52
//      + 4·0.36268·(15 − 0.9 − 0.29038)²         = 276.66
//      + 4·0.02155                               = 0.09     → 7209.26, stored 7210
// Iy = 15³·0.9/6 + 0.65³·28.2/12                 = 506.90
//      + 4·0.36268·(0.325 + 0.29038)²            = 0.549
//      + 4·0.02155                               = 0.086    → 507.53, stored 508
// The fillets as point areas without their own moment gave 507.44, stored 507.
TEST(SteelCatalogueTables, RolledHCountsItsFilletsWhole)
{
    const auto v = members::BuiltUpHModel(300, 150, 6.5, 9, 13);
    EXPECT_NEAR(v.A, 46.7807, 5e-5);
    EXPECT_NEAR(v.Ix, 7209.26, 5e-3);
    EXPECT_NEAR(v.Iy, 507.531, 5e-4);
    EXPECT_NEAR(v.Zy, 67.671, 5e-4);
    EXPECT_NEAR(v.iy, 3.2938, 5e-5);
    const RolledHRow& row = RolledHRows[9];
    ASSERT_EQ(std::u16string(row.size), u"300×150×6.5×9");
    EXPECT_EQ(row.A, 46.78);
    EXPECT_EQ(row.Ix, 7210);
    EXPECT_EQ(row.Iy, 508);
}

} // namespace steel_catalogue_tables_test
