#pragma once
// A target's check of what a reader made: it aborts with the broken rule's
// words, so a crash file found by the fuzzer says at once what went wrong.

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void Require(bool sound, const char* what)
{
    if (!sound) {
        std::fprintf(stderr, "unsound: %s\n", what);
        std::abort();
    }
}

} // namespace fuzz
