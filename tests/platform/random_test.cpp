/*
 * Checks that platform::Random repeats its sequence from a seed, spreads below(n) evenly over 0 to
 * n - 1, gives 0 for n of 1, 0 and -4, and that Program() returns one shared object.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace random_test {

using platform::Random;

std::vector<int> Draws(Random& r, int n, int count)
{
    std::vector<int> out;
    for (int k = 0; k < count; ++k)
        out.push_back(r.below(n));
    return out;
}

TEST(Random, ASeedGivesTheSameSequenceAgain)
{
    Random a(12345), b(1);
    b.seed(12345);
    EXPECT_EQ(Draws(a, 9, 200), Draws(b, 9, 200));
    Random c(54321);
    // Compares the second 200 draws of a with the first 200 of c.
    EXPECT_NE(Draws(a, 9, 200), Draws(c, 9, 200));
}

TEST(Random, DrawsCoverTheRangeEvenly)
{
    Random r(7);
    std::array<int, 9> seen{};
    const int count = 90000;
    for (int k = 0; k < count; ++k) {
        const int v = r.below(9);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 9);
        ++seen[std::size_t(v)];
    }
    for (int n : seen) {
        // 90000 / 9 is 10000, so each count must lie from 9401 to 10599; the fixed seed keeps the
        // outcome the same.
        EXPECT_GT(n, count / 9 - 600);
        EXPECT_LT(n, count / 9 + 600);
    }
}

TEST(Random, ADegenerateRangeGivesZero)
{
    Random r(3);
    EXPECT_EQ(r.below(1), 0);
    EXPECT_EQ(r.below(0), 0);
    EXPECT_EQ(r.below(-4), 0);
}

TEST(Random, TheProgramGeneratorIsOneObject)
{
    EXPECT_EQ(&Random::Program(), &Random::Program());
    const int v = Random::Program().below(9);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 9);
}

} // namespace random_test
