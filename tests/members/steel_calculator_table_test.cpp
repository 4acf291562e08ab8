// The member table of the secondary-beam and stud calculators (calccore)
// against the section models and the section catalogue: each row carries
// the area, second moments, moduli and radii of its own sizes, and where the
// catalogue lists the same section the two tables agree. The test lives
// here because only the members layer sees both tables.

#include "calccore/steel_member_table.h"
#include "members/steel_catalogue/tables/rolled_h_table.h"
#include "members/steel_catalogue/tables/square_tube_table.h"
#include "members/steel_section_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace steel_calculator_table_test {

namespace {

using calccore::SteelSection;
using members::steel_catalogue::RolledHRow;
using members::steel_catalogue::RolledHRows;
using members::steel_catalogue::SquareTubeRow;
using members::steel_catalogue::SquareTubeRows;

// The table stores areas with four significant digits and the other values
// with three. Its rows, like the published ones, round the fillets' part
// apart from the rest, so a value may stand one unit of its last digit from
// the exact one; a value of another size stands further off.
constexpr int kAreaDigits = 4;
constexpr int kDigits = 3;

double OneUnit(double v, int digits)
{
    return std::pow(10.0, std::floor(std::log10(std::fabs(v))) - digits + 1) * 1.0000001;
}

std::string Name(int BuNo, size_t i, const SteelSection& s)
{
    std::ostringstream o;
    o << "series " << BuNo << " row " << i + 1 << " (" << s.H << "x" << s.B << "x" << s.t1 << "x"
      << s.t2 << ")";
    return o.str();
}

const RolledHRow* CatalogueH(const SteelSection& s)
{
    for (const RolledHRow& c : RolledHRows)
        if (c.H == s.H && c.B == s.B && c.tw == s.t1 && c.tf == s.t2 && c.r == s.r)
            return &c;
    return nullptr;
}

const SquareTubeRow* CatalogueTube(const SteelSection& s)
{
    for (const SquareTubeRow& c : SquareTubeRows)
        if (c.H == s.H && c.B == s.B && c.t == s.t1)
            return &c;
    return nullptr;
}

// The values a row and a reference give, side by side, with the row's digits.
struct Pair {
    const char* what;
    double row, reference;
    int digits;
};

void ExpectWithinOneUnit(std::initializer_list<Pair> pairs, const std::string& where,
                         const char* reference)
{
    for (const Pair& p : pairs)
        EXPECT_NEAR(p.row, p.reference, OneUnit(p.row, p.digits))
            << where << ": " << p.what << " against " << reference;
}

} // namespace

TEST(SteelCalculatorTable, EveryRolledHCarriesThePropertiesOfItsOwnSizes)
{
    for (int BuNo = 1; BuNo <= 3; ++BuNo) {
        const auto series = calccore::SteelSeries(BuNo);
        for (size_t i = 0; i < series.size(); ++i) {
            const SteelSection& s = series[i];
            const std::string where = Name(BuNo, i, s);
            const members::BuiltUpHValues m = members::BuiltUpHModel(s.H, s.B, s.t1, s.t2, s.r);
            ExpectWithinOneUnit({{"A", s.A, m.A, kAreaDigits},
                                 {"Ix", s.Ix, m.Ix, kDigits},
                                 {"Iy", s.Iy, m.Iy, kDigits},
                                 {"Zx", s.Zx, m.Zx, kDigits},
                                 {"Zy", s.Zy, m.Zy, kDigits},
                                 {"ix", s.ix, m.ix, kDigits},
                                 {"iy", s.iy, m.iy, kDigits}},
                                where, "its sizes");

            const RolledHRow* c = CatalogueH(s);
            ASSERT_NE(c, nullptr) << where << ": the catalogue lists every rolled H of the table";
            ExpectWithinOneUnit({{"A", s.A, c->A, kAreaDigits},
                                 {"Ix", s.Ix, c->Ix, kDigits},
                                 {"Iy", s.Iy, c->Iy, kDigits},
                                 {"Zx", s.Zx, c->Zx, kDigits},
                                 {"Zy", s.Zy, c->Zy, kDigits},
                                 {"ix", s.ix, c->ix, kDigits},
                                 {"iy", s.iy, c->iy, kDigits}},
                                where, "the catalogue");
            // The radius for lateral buckling is the table's own, a little
            // below the catalogue's (a narrower share of the web); its
            // slenderness value n is that radius times H / (B tf).
            EXPECT_NEAR(s.ii, c->ib, 0.025 * c->ib) << where << ": ii";
            EXPECT_NEAR(s.n, s.ii * s.H / (s.B * s.t2) * 10, 0.01 * s.n) << where << ": n";
        }
    }
}

TEST(SteelCalculatorTable, EverySquareTubeCarriesThePropertiesOfItsOwnSizes)
{
    const auto tubes = calccore::SteelSeries(4);
    ASSERT_FALSE(tubes.empty());
    for (size_t i = 0; i < tubes.size(); ++i) {
        const SteelSection& s = tubes[i];
        const std::string where = Name(4, i, s);
        EXPECT_EQ(s.t1, s.t2) << where;
        EXPECT_EQ(s.Ix, s.Iy) << where;
        EXPECT_EQ(s.Zx, s.Zy) << where;
        EXPECT_EQ(s.ix, s.iy) << where;
        // Cold-formed: the outer corners rounded at twice the wall.
        const members::BoxTubeValues m = members::BoxTubeModel(s.H, s.B, s.t1, 2 * s.t1);
        ExpectWithinOneUnit({{"A", s.A, m.A, kAreaDigits},
                             {"I", s.Ix, m.Ix, kDigits},
                             {"Z", s.Zx, m.Zx, kDigits},
                             {"i", s.ix, m.ix, kDigits}},
                            where, "its sizes");
        if (const SquareTubeRow* c = CatalogueTube(s))
            ExpectWithinOneUnit({{"A", s.A, c->A, kAreaDigits},
                                 {"I", s.Ix, c->I, kDigits},
                                 {"Z", s.Zx, c->Z, kDigits},
                                 {"i", s.ix, c->i, kDigits}},
                                where, "the catalogue");
    }
}

} // namespace steel_calculator_table_test
