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
#include "members/steel_catalogue_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace members::steel_catalogue;

// A row's doubles (every column after the caption) in their table order.
template <class Row>
std::vector<double> Columns(const Row& row)
{
    // A row starts with its caption pointer, so the doubles begin where H sits only if H comes
    // right after it, at offset 8 with 8-byte pointers. Any other layout gives 0 here and stops
    // the build on the next line, because the copy below would then mix the caption into the
    // numbers.
    constexpr size_t first = offsetof(Row, H) == sizeof(const char16_t*) ? offsetof(Row, H) : 0;
    static_assert(first != 0 && (sizeof(Row) - first) % sizeof(double) == 0);
    std::vector<double> v((sizeof(Row) - first) / sizeof(double));
    // Copying the bytes reads the members as one run without indexing past a single double. It
    // relies on everything from H onward being a double: two adjacent ints would pass the size
    // check and come out as nonsense.
    std::memcpy(v.data(), reinterpret_cast<const unsigned char*>(&row) + first, v.size() * sizeof(double));
    return v;
}
// Pipe rows start at D, so the lookup by H cannot serve them and the columns are listed by hand.
// Keep dimensions first and computed values after them, as the model test cuts the row at that
// point.
template <>
std::vector<double> Columns(const PipeRow& row)
{
    return {row.D, row.t, row.A, row.Wg, row.I, row.Z, row.i, row.Zp};
}

// The order of the array is kept, since the model test derives a section's number from its
// position.
template <class Row, size_t N>
std::vector<std::vector<double>> All(const Row (&rows)[N])
{
    std::vector<std::vector<double>> out;
    for (const Row& r : rows)
        out.push_back(Columns(r));
    return out;
}

// The keys have to match the family names of the models: `tables.at` throws for a family without
// an entry here.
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
    // For 123.4 and 3 digits the exponent is 2 - 3 + 1 = 0 and the result 0.5; for 0.0456 it is -2
    // - 3 + 1 = -4, giving 0.00005.
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - digits + 1);
}

} // namespace

TEST(SteelCatalogueTables, EveryRowAgreesWithItsModel)
{
    const auto tables = Tables();
    int rows = 0;
    for (const auto& family : catalogue_models::Families()) {
        const auto& table = tables.at(family.name);
        for (size_t i = 0; i < table.size(); ++i) {
            // Numbers follow position, so a row inserted in the middle of a table renumbers those
            // after it and shifts them against PublishedRows.
            const int number = family.firstNumber + static_cast<int>(i);
            const std::vector<double>& row = table[i];
            // The leading columns are the model's input, the rest is what it must reproduce, in
            // the same order.
            const std::vector<double> dims(row.begin(), row.begin() + family.dimensionCount);
            const std::vector<double> model = family.model(dims);
            // A fatal check, because the loop below indexes the row by the model's length.
            ASSERT_EQ(row.size(), dims.size() + model.size()) << family.name;
            const bool published = PublishedRows.count(number) > 0;
            for (size_t c = 0; c < model.size(); ++c) {
                const double stored = row[dims.size() + c];
                const int digits = family.digits[c];
                // A digit count of 0 exempts a column from comparison. Two zeros already agree,
                // and skipping them keeps HalfUnit from taking the logarithm of 0.
                if (digits == 0 || (stored == 0 && model[c] == 0))
                    continue;
                if (published) {
                    // The index c counts from the first computed column, not from the start of the
                    // row, so adding a result before this one moves the 5 % tolerance to the wrong
                    // value.
                    const bool shearCentre = std::string(family.name) == "LippedChannelRows" && c == 10;
                    EXPECT_NEAR(stored, model[c], std::fabs(stored) * (shearCentre ? 0.05 : 0.01))
                        << "section " << number << " column " << c;
                } else {
                    // A value stored as 123 with 3 digits admits a model result from 122.5 to
                    // 123.5. The factor just above 1 lets a result lying exactly on that edge pass
                    // despite binary rounding.
                    EXPECT_NEAR(stored, model[c], HalfUnit(stored, digits) * 1.0000001)
                        << "section " << number << " column " << c;
                }
            }
            ++rows;
        }
    }
    // Catches a family or rows dropped from the loop, which would otherwise pass unnoticed; adding
    // a section means raising this count.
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
    // An area of 100 gives 78.5; a stored 80 passes, as the difference of 1.5 is below 2 % of 80,
    // which is 1.6.
    EXPECT_NEAR(Wg, 0.785 * A, Wg * 0.02) << "section " << number;
}

// The check receives each row with its section number, counted up from `first`; the checks below
// use that number only to label failures.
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
        // Dividing by 20 halves the depth and turns mm into cm: H = 300 puts the extreme fibre 15
        // cm from the centroid.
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
        // Across the width the section is not symmetric, so the far edge is B in cm less the
        // centroid's offset: B = 50 with cy = 1.5 leaves 3.5 cm. Depthwise it is symmetric and
        // half of H serves.
        ExpectModulus(r.Zx, r.Ix, r.H / 20, n), ExpectModulus(r.Zy, r.Iy, r.B / 10 - r.cy, n);
        ExpectRadius(r.ix, r.Ix, r.A, n), ExpectRadius(r.iy, r.Iy, r.A, n), ExpectWeight(r.Wg, r.A, n);
        EXPECT_EQ(r.cx, 0);
        EXPECT_EQ(r.sy, 0);
    });
    EachRow(EqualAngleRows, 550, [](const EqualAngleRow& r, int n) {
        // Both legs are equal, so one modulus covers both axes. The radii iu and iv are checked
        // against their own second moments, but no modulus is checked for them.
        ExpectModulus(r.Z, r.I, r.H / 10 - r.cx, n), ExpectRadius(r.i, r.I, r.A, n);
        ExpectRadius(r.iu, r.Iu, r.A, n), ExpectRadius(r.iv, r.Iv, r.A, n), ExpectWeight(r.Wg, r.A, n);
        EXPECT_EQ(r.cx, r.cy) << "section " << n;
    });
    EachRow(ChannelRows, 600, [](const ChannelRow& r, int n) {
        ExpectModulus(r.Zx, r.Ix, r.H / 20, n), ExpectModulus(r.Zy, r.Iy, r.B / 10 - r.cy, n);
        ExpectRadius(r.ix, r.Ix, r.A, n), ExpectRadius(r.iy, r.Iy, r.A, n), ExpectWeight(r.Wg, r.A, n);
        // Exact equality works because halving a double loses nothing. The stored r2 must not be
        // rounded, though: an r1 of 9.5 needs 4.75, and 4.8 would fail.
        EXPECT_EQ(r.r2, r.r1 / 2) << "section " << n;
    });
    EachRow(ISectionRows, 650, [](const ISectionRow& r, int n) {
        ExpectModulus(r.Zx, r.Ix, r.H / 20, n), ExpectModulus(r.Zy, r.Iy, r.B / 20, n);
        ExpectRadius(r.ix, r.Ix, r.A, n), ExpectRadius(r.iy, r.Iy, r.A, n), ExpectWeight(r.Wg, r.A, n);
        EXPECT_EQ(r.r2, r.r1 / 2) << "section " << n;
    });
    EachRow(UnequalAngleRows, 670, [](const UnequalAngleRow& r, int n) {
        // Neither axis is one of symmetry here, so each direction subtracts its own centroid
        // offset.
        ExpectModulus(r.Zx, r.Ix, r.H / 10 - r.cx, n), ExpectModulus(r.Zy, r.Iy, r.B / 10 - r.cy, n);
        ExpectRadius(r.ix, r.Ix, r.A, n), ExpectRadius(r.iy, r.Iy, r.A, n);
        ExpectRadius(r.iu, r.Iu, r.A, n), ExpectRadius(r.iv, r.Iv, r.A, n), ExpectWeight(r.Wg, r.A, n);
    });
    EachRow(TeeRows, 720, [](const TeeRow& r, int n) {
        // The mirror image of the channel: the offset lies along the depth, while the width is
        // symmetric and uses half of B.
        ExpectModulus(r.Zx, r.Ix, r.H / 10 - r.cx, n), ExpectModulus(r.Zy, r.Iy, r.B / 20, n);
        ExpectRadius(r.ix, r.Ix, r.A, n), ExpectRadius(r.iy, r.Iy, r.A, n), ExpectWeight(r.Wg, r.A, n);
        EXPECT_EQ(r.cy, 0);
    });
}
