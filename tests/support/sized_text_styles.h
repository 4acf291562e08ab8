#pragma once
// Text styles of known sizes for the tests that measure texts: style n has
// the width 10 n, the height 10 n + 10 and no pitch, except style 1 (width
// 30, height 40, pitch 0), style 2 (width 30, height 40, pitch 10) and
// style 5 (width 35, height 45, pitch 5). Sizes in tenths of a millimetre.

#include "model/text_style.h"

namespace test_support {

inline TRRmoziretu2 SizedTextStyles()
{
    TRRmoziretu2 s{};
    for (size_t i = 0; i < s.size(); ++i) {
        s[i].Haba = static_cast<uint16_t>(10 * i);
        s[i].takasa = static_cast<uint16_t>(10 * i + 10);
        s[i].Pitch = 0;
    }
    s[1].Haba = 30;
    s[1].takasa = 40;
    s[2].Haba = 30;
    s[2].takasa = 40;
    s[2].Pitch = 10;
    s[5].Haba = 35;
    s[5].takasa = 45;
    s[5].Pitch = 5;
    return s;
}

} // namespace test_support
