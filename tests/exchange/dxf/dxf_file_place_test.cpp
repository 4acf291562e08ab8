// Where paper millimetres lie in a DXF file, and the paper value the reader
// takes for a number so that the writer writes that number's text again.

#include "exchange/dxf/dxf_file_place.h"

#include "kernel/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace dxf_file_place_test {

using dxf::FilePlace;
using dxf::GoesOutAs;
using dxf::SameText;

namespace {

// A number as the writer writes it, read back.
double Written(double v) { return FloatToStrG(v).toDouble(); }

} // namespace

// Whether a number goes out as another's text: the same number and its
// neighbours do; one a unit of the fifteenth digit away does not; zero is
// zero, either sign, not the least number beside it; between, the texts
// decide.
TEST(DxfFilePlace, WhetherANumberGoesOutAsAnothersText)
{
    const double x = 123.456789012345; // fifteen digits
    const struct Case {
        double value, file;
        bool same;
    } cases[] = {
        {x, x, true},
        {std::nextafter(x, 1e9), x, true},
        {std::nextafter(x, 0.0), x, true},
        {x + 1e-12, x, false},                 // the fifteenth digit one more
        {x + 4e-13, x, true},                  // within half its unit
        {x + 6e-13, x, false},                 // beyond it
        {0.0, 0.0, true},
        {-0.0, 0.0, true},                     // both "0"
        {std::numeric_limits<double>::denorm_min(), 0.0, false},
        {1e-5 + 1e-21, 1e-5, true},            // scientific form, fifteen digits too
        {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FloatToStrG(c.value).toStdString() + " / " + FloatToStrG(c.file).toStdString());
        EXPECT_EQ(GoesOutAs(c.value, c.file), c.same);
        EXPECT_EQ(GoesOutAs(c.value, c.file), SameText(c.value, c.file));
    }
}

// The fixed point a save needs: paper values written at a placement (an
// origin far from the figures, a scale, a unit of inches, millimetres or
// metres) and read back as the reader reads them, each the paper value
// that goes out as the number written, go out again as the same numbers.
// Without the nudge, about one number in a hundred moves at the next save
// in inches and most of them in metres.
TEST(DxfFilePlace, NumbersWrittenAndReadBackGoOutTheSame)
{
    std::mt19937_64 rng(20270101);
    std::uniform_real_distribution<double> unit01(0, 1);
    int moved = 0, nudged = 0, total = 0;
    for (double unit : {1.0, 25.4, 1000.0}) {
        for (int placement = 0; placement < 60; ++placement) {
            const double k = 1 + std::floor(unit01(rng) * 300);
            const double minX = Written(-unit01(rng) * 5000 / unit);
            // As the reader places a drawing whose box starts at minX: the
            // paper's corner at minX, in millimetres, no margin.
            const double placedX = minX * unit;
            const FilePlace at = dxf::PlaceOf(DxfPlacement{placedX, 0, unit, 0}, k);
            const double kf = k / unit;
            for (int i = 0; i < 200; ++i) {
                const double paper = unit01(rng) * 594 * std::pow(10.0, -3 * unit01(rng));
                const double file = Written(at.x(paper));
                const double read = (file - minX) / kf;
                const double taken = at.paperFor(read, file, FilePlace::Axis::X);
                ++total;
                moved += Written(at.x(read)) != file ? 1 : 0;
                nudged += taken != read ? 1 : 0;
                ASSERT_TRUE(SameText(at.x(taken), file)) << "unit " << unit << ", scale " << k << ", origin " << minX
                                                         << ": " << FloatToStrG(file).toStdString();
            }
        }
    }
    EXPECT_GT(moved, 0) << "the placements try numbers that move without the nudge";
    EXPECT_EQ(nudged, moved);
    (void)total;
}

} // namespace dxf_file_place_test
