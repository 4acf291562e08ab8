/*
 * Draws bounded whole numbers from a 64-bit Mersenne Twister, with a shared instance seeded at
 * first use.
 */
#include "platform/random.h"

#include <chrono>

namespace platform {

Random& Random::Program()
{
    static Random program(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return program;
}

Random::Random(std::uint64_t seed) : gen_(seed) {}

void Random::seed(std::uint64_t seed) { gen_.seed(seed); }

int Random::below(int n)
{
    if (n < 2)
        return 0;
    // Rejection keeps every value equally likely, whatever n divides.
    const std::uint64_t span = static_cast<std::uint64_t>(n);
    // For n = 6 the limit is 18446744073709551612: the four values from there up are redrawn,
    // leaving whole groups of six.
    const std::uint64_t limit = gen_.max() - gen_.max() % span;
    std::uint64_t v;
    do
        v = gen_();
    while (v >= limit);
    return static_cast<int>(v % span);
}

} // namespace platform
