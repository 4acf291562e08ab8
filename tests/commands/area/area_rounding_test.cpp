// The area family's rounding of shown numbers: the snap onto halves of the
// last unit, truncation, round up on the magnitude and round to nearest.

#include "commands/area/area_rounding.h"

#include "kernel/format.h"

#include <gtest/gtest.h>

namespace area_rounding_test {

struct Row {
    double v;
    int decimals;
    AreaRounding mode;
    const char* text;
};

TEST(AreaRounding, NumberRows)
{
    using R = AreaRounding;
    const Row rows[] = {
        {1234.5 * 0.1, 1, R::Truncate, "123.4"},  // 1234.5 mm in cm
        {1234.5 * 0.1, 1, R::RoundUp, "123.5"},
        {290 * 0.001, 2, R::Truncate, "0.29"},    // 0.29 is held as 0.28999...
        {290 * 0.001, 2, R::RoundUp, "0.29"},
        {2275 * 0.001, 2, R::Nearest, "2.28"},    // 2.275 is held below the half
        {-2275 * 0.001, 2, R::Nearest, "-2.28"},
        {-0.250, 3, R::RoundUp, "-0.250"},        // exact stays, whatever the sign
        {-0.2501, 3, R::RoundUp, "-0.251"},
        {2.5, 2, R::RoundUp, "2.50"},
        {1.000005, 3, R::RoundUp, "1.000"},       // below 0.01 of the last unit
        {1.0002, 3, R::RoundUp, "1.001"},
        {-1.239, 2, R::Truncate, "-1.23"},
        {-0.0001, 2, R::Truncate, "0.00"},        // no minus on a zero
        {1500, 0, R::Truncate, "1500"},
        {12.345678, 5, R::Nearest, "12.34568"},
        {1.005, 2, R::Nearest, "1.01"},           // the written half, held below it
        {0.145, 2, R::Nearest, "0.15"},
        {2.675, 2, R::Nearest, "2.68"},
        {-2.5, 0, R::Nearest, "-3"},
        {2.675, 2, R::Truncate, "2.67"},
        {2.675, 2, R::RoundUp, "2.68"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(AreaNumberText(r.v, r.decimals, r.mode), QString::fromUtf8(r.text));
    }
}

TEST(AreaRounding, SettingCodes)
{
    EXPECT_EQ(AreaDecimals(0), 5);
    EXPECT_EQ(AreaDecimals(3), 2);
    EXPECT_EQ(AreaDecimals(5), 0);
    EXPECT_EQ(AreaDecimals(9), 0);
    EXPECT_EQ(AreaRoundingOf(0), AreaRounding::Truncate);
    EXPECT_EQ(AreaRoundingOf(1), AreaRounding::RoundUp);
    EXPECT_EQ(AreaRoundingOf(2), AreaRounding::Nearest);
    EXPECT_EQ(AreaRoundingOf(7), AreaRounding::Nearest);
}

// The site and floor areas' rounding: truncation takes a value within 0.1 of
// the next unit as that unit (not with no decimals), and every mode acts on
// the magnitude, so a negative value keeps its digits.
TEST(AreaRounding, SiteAreaRows)
{
    struct SiteRow {
        double v;
        int decimals;
        uint8_t kiri_age;
        const char* text;
    };
    const SiteRow rows[] = {
        {12.3456, 2, 0, "12.34"},
        {12.3456, 2, 1, "12.35"},
        {12.3456, 2, 2, "12.35"},
        {12.3991, 2, 0, "12.40"},       // within 0.1 of the next hundredth
        {12.3889, 2, 0, "12.38"},       // 0.11 short of it
        {-5, 2, 0, "-5.00"},            // not -4.99
        {-5, 2, 1, "-5.00"},
        {-12.3991, 2, 0, "-12.40"},
        {-12.3456, 2, 1, "-12.35"},
        {2.5, 0, 2, "3"},               // halves away from zero
        {-2.5, 0, 2, "-3"},
        {0.70725, 4, 2, "0.7073"},      // held below the half
        {12.9, 0, 0, "12"},             // no guard without decimals
        {1 - 1e-12, 0, 0, "1"},         // binary noise loses no unit
        {12.3456, 2, 7, "12.35"},       // any other byte rounds to nearest
        // The floor area's: 34.567 paper mm at 1:100, in m and in mm.
        {34.567 * 100 / 1000, 2, 0, "3.45"},
        {34.567 * 100 / 1000, 2, 1, "3.46"},
        {34.567 * 100 / 1000, 2, 2, "3.46"},
        {34.567 * 100, 0, 0, "3456"},
        {34.567 * 100, 0, 1, "3457"},
        {34.567 * 100, 0, 2, "3457"},
        {1.2305, 2, 1, "1.24"},         // 0.05 of a unit left over: up
        {1.23004, 2, 1, "1.23"},        // below 0.01 of a unit: stays
        {3.5, 0, 2, "4"},
        {0.70725, 4, 0, "0.7072"},
        {0.28999999999999998, 2, 0, "0.29"}, // 0.29 as held
    };
    for (const SiteRow& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(FormatFixed(SiteAreaRound(r.v, r.decimals, r.kiri_age), r.decimals),
                  QString::fromUtf8(r.text));
    }
}

} // namespace area_rounding_test
