#pragma once
// The program's one pseudo-random generator. The running program seeds it
// once from the clock, so runs differ and cannot be repeated; tests seed it
// themselves to get a fixed sequence.

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    // The program's generator, seeded from the clock at its first use.
    static Random& Program();

    explicit Random(std::uint64_t seed);

    void seed(std::uint64_t seed);
    // A whole number drawn uniformly from 0 .. n - 1; 0 when n < 2.
    int below(int n);

private:
    std::mt19937_64 gen_;
};

} // namespace platform
