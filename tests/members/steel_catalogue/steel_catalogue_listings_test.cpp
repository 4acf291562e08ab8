// The listings of the steel section catalogue as exact text.

#include "members/steel_catalogue/section_listings.h"

#include "members/steel_catalogue_lines.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace steel_catalogue_listings_test {

namespace {

using namespace members::steel_catalogue;
using Builder = bool (*)(int, QStringList&);

// Every family's builder in the dialog's order, so a number finds the one
// family that lists it.
const std::vector<Builder> Builders = {RolledHListing,    SquareTubeListing,   RectTubeListing,
                                       ColumnTubeListing, PipeListing,         LippedChannelListing,
                                       EqualAngleListing, UnequalAngleListing, ChannelListing,
                                       ISectionListing,   TeeListing};

// Offers the number to the builders in turn, with one shared list, and returns what the accepting
// builder wrote. The other tests go through this function, so each number they look up is also
// checked to belong to exactly one family. A number that no builder accepts comes back as an empty
// list.
QStringList Listing(int no)
{
    QStringList lines;
    int found = 0;
    // The loop does not stop at the first builder that accepts. Running all of them is what
    // exposes two families claiming the same number: found would then be 2 and the list would hold
    // the work of both.
    for (Builder b : Builders)
        found += b(no, lines) ? 1 : 0;
    // An ASSERT needs a function returning void, so this check is an EXPECT and the caller still
    // receives the list after a failure. Callers that index into it must check its length first.
    EXPECT_EQ(found, 1) << "section " << no;
    return lines;
}

} // namespace

// Compares complete listings, so the order of the lines, the empty lines and the blanks that pad
// each value all count as part of the result. The families pad and round differently: number 3
// prints [Ay]:7 where number 650 prints [Ay]:8.00, so one family's format cannot be reused for
// another.
TEST(SteelCatalogueListings, WholeListingsOfEachFamily)
{
    // The values of a row can be checked against each other. For number 3, Ax is (150 - 2×7)×5 =
    // 680 mm² = 6.8 cm², Ay is 2×75×7/1.5 = 700 mm² = 7 cm², and η is ib×H/(B×tf) =
    // 19.6×150/(75×7) = 5.6. Numbers 63 and 497 are rows of zeros that are still listed in full,
    // with η printed as 0.
    const struct {
        int no;
        QStringList lines;
    } cases[] = {
        {3, CatalogueLines({u"H-150×75×5×7", u"", u"サイズ(mm)[H]:150 ;[B]:75 ;[tw]:5 ;[tf]:7 ;[r]:8",
               u"単位重量(kg/m)(N/m)  [Wg]:14.00     ;[Wn]:137.20    ", u"",
               u"断面積(cm2)          [A]:17.85     ", u"断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:666       ;[Iy]:49.5      ",
               u"断面係数(cm3)        [Zx]:88.8      ;[Zy]:13.2      ",
               u"せん断断面積(cm2)　  [Ax]:6.8       ;[Ay]:7         ",
               u"断面二次半径(cm)　   [ix]:6.11      ;[iy]:1.66      ", u"横座屈二次半径(cm)   [ib]:1.96      ",
               u"                     [η]:5.6       ", u"塑性断面係数(cm3)    [Zpx]:102      ;[Zpy]:20.8      "})},
        {63, CatalogueLines({u"BH-0×0×0×0", u"", u"サイズ(mm)[H]:0 ;[B]:0 ;[tw]:0 ;[tf]:0 ;[r]:0",
                u"単位重量(kg/m)(N/m)  [Wg]:0.00      ;[Wn]:0.00      ", u"",
                u"断面積(cm2)          [A]:0         ", u"断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:0         ;[Iy]:0         ",
                u"断面係数(cm3)        [Zx]:0         ;[Zy]:0         ",
                u"せん断断面積(cm2)　  [Ax]:0         ;[Ay]:0         ",
                u"断面二次半径(cm)　   [ix]:0         ;[iy]:0         ", u"横座屈二次半径(cm)   [ib]:0         ",
                u"                     [η]:0         ", u"塑性断面係数(cm3)    [Zpx]:0        ;[Zpy]:0         "})},
        {650, CatalogueLines({u"I-100×75×5×8", u"", u"サイズ(mm)[H]:100 ;[B]:75 ;[tw]:5 ;[tf]:8  ;[r1]:7;[r2]:3.5",
                 u"単位重量(kg/m)(N/m)  [Wg]:12.90     ;[Wn]:126.42    ", u"", u"断面積(cm2)          [A]:16.43 ",
                 u"断面二次ﾓｰﾒﾝﾄ(cm4)  [Ix]:281   ;[Iy]:47.3  ", u"断面係数(cm3)       [Zx]:56.2  ;[Zy]:12.6  ",
                 u"せん断断面積(cm2)　 [Ax]:4.20  ;[Ay]:8.00  ", u"断面二次半径(cm)    [ix]:4.14  ;[iy]:1.7   ",
                 u"横座屈二次半径(cm)  [ib]:1.90  ", u"                    [η]:3.17  ",
                 u"塑性断面係数(cm3)   [Zpx]:66    ;[Zpy]:23    "})},
        {720, CatalogueLines({u"CT-50×50×5×7", u"", u"サイズ(mm)[H]:50 ;[B]:50 ;[tw]:5 ;[tf]:7  ;[r]:8",
                 u"単位重量(kg/m)(N/m)  [Wg]:4.65      ;[Wn]:45.57     ", u"", u"断面積(cm2)          [A]:5.925 ",
                 u"断面二次ﾓｰﾒﾝﾄ(cm4)  [Ix]:11.8    ;[Iy]:7.39    ", u"断面係数(cm3)       [Zx]:3.18    ;[Zy]:2.96    ",
                 u"断面二次半径(cm)    [ix]:1.41    ;[iy]:1.12    ", u"重心(cm)            [cx]:1.28    ;[cy]:0       "})},
        {100, CatalogueLines({u"□-50×50×1.6", u"", u"サイズ(mm)[H]:50  ;[B]:50  ;[t]:1.6  ;[r]:3.2",
                 u"単位重量(kg/m)(N/m)  [Wg]:2.38       ;[Wn]:23.32     ", u"", u"断面積(cm2)          [A]:3.032",
                 u"断面二次ﾓｰﾒﾝﾄ(cm4)   [I]:11.7", u"断面係数(cm3)        [Z]:4.68", u"断面二次半径(cm)　   [i]:1.96",
                 u"塑性断面係数(cm3)    [Zp]:5.46"})},
        {207, CatalogueLines({u"□-300×300×12", u"", u"サイズ(mm)[H]:300 ;[B]:300 ;[t]:12.0  ;[r]:42",
                 u"単位重量(kg/m)(N/m)  [Wg]:103.00     ;[Wn]:1009.40   ", u"", u"断面積(cm2)          [A]:130.8",
                 u"断面二次ﾓｰﾒﾝﾄ(cm4)   [I]:17500", u"断面係数(cm3)        [Z]:1160", u"断面二次半径(cm)　   [i]:11.6",
                 u"塑性断面係数(cm3)    [Zp]:1380"})},
        {350, CatalogueLines({u"〇-21.7×2", u"", u"サイズ(mm)[D]:21.7 ;[t]:2.0", u"単位重量(kg/m)(N/m)  [Wg]:0.97 ;[Wn]:9.53", u"",
                 u"断面積(cm2)          [A]:1.238", u"断面二次ﾓｰﾒﾝﾄ(cm4)   [I]:0.607", u"断面係数(cm3)        [Z]:0.56",
                 u"断面二次半径(cm)　   [i]:0.7", u"塑性断面係数(cm3)    [Zp]:0.78"})},
        {497, CatalogueLines({u"〇-0×0", u"", u"サイズ(mm)[D]:0.0 ;[t]:0.0", u"単位重量(kg/m)(N/m)  [Wg]:0.00 ;[Wn]:0.00", u"",
                 u"断面積(cm2)          [A]:0", u"断面二次ﾓｰﾒﾝﾄ(cm4)   [I]:0", u"断面係数(cm3)        [Z]:0",
                 u"断面二次半径(cm)　   [i]:0", u"塑性断面係数(cm3)    [Zp]:0"})},
        {500, CatalogueLines({u"C-60×30×10×1.6", u"", u"サイズ(mm)[H]:60 ;[B]:30 ;[H2]:10 ;[t]:1.6 ;[r]:3.2",
                 u"単位重量(kg/m)(N/m)  [Wg]:1.63      ;[Wn]:15.97     ", u"", u"断面積(cm2)          [A]:2.072   ",
                 u"断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:11.6    ;[Iy]:2.58    ", u"断面係数(cm3)        [Zx]:3.88    ;[Zy]:1.32    ",
                 u"断面二次半径(cm)　   [ix]:2.37    ;[iy]:1.11    ", u"重心(cm)             [cx]:0       ;[cy]:1.06    ",
                 u"せん断中心(cm)　     [sx]:2.5     ;[sy]:0       ",
                 u"塑性断面係数(cm3)    [Zpx]:4.5    ;[Zpy]:1.9     "})},
        {550, CatalogueLines({u"L-20×20×3", u"", u"サイズ(mm)[H]:20 ;[B]:20 ;[t]:3  ;[r1]:4;[r2]:2",
                 u"単位重量(kg/m)(N/m)  [Wg]:0.89      ;[Wn]:8.67      ", u"", u"断面積(cm2)        [A]:1.127 ",
                 u"断面二次ﾓｰﾒﾝﾄ(cm4) [I]:0.388 ;max[Iu]:0.613 ;min[Iv]:0.163 ", u"断面係数(cm3)      [Z]:0.276 ",
                 u"断面二次半径(cm)   [i]:0.587 ;max[iu]:0.737 ;min[iv]:0.38  ", u"重心(cm)          [cx]:0.595 ;[cy]:0.595 ",
                 u"塑性断面係数(cm3) [Zp]:0.51  "})},
        {602, CatalogueLines({u"[-125×65×6×8", u"", u"サイズ(mm)[H]:125 ;[B]:65 ;[tw]:6 ;[tf]:8  ;[r1]:8;[r2]:4",
                 u"単位重量(kg/m)(N/m)  [Wg]:13.40     ;[Wn]:131.32    ", u"", u"断面積(cm2)        [A]:17.11 ",
                 u"断面二次ﾓｰﾒﾝﾄ(cm4) [Ix]:424   ;[Iy]:61.8  ", u"断面係数(cm3)      [Zx]:67.8  ;[Zy]:13.4  ",
                 u"断面二次半径(cm)   [ix]:4.98  ;[iy]:1.9   ", u"重心(cm)           [cx]:0     ;[cy]:1.9   "})},
    };
    // Each case runs even when an earlier one fails, and the section number in the message tells
    // which listing differs.
    for (const auto& c : cases)
        EXPECT_EQ(Listing(c.no), c.lines) << "section " << c.no;
}

// Spot checks of lines where a family's format or data is easily upset: the ends of the number
// ranges, values that fill their column, and values that lose their decimals. In number 669 the Ix
// of 130000 leaves no blank before the semicolon, while shorter values are padded to the same
// width.
TEST(SteelCatalogueListings, SingleLines)
{
    // Tubes with the same title can differ in their corner radius: 176 and 207 are both
    // □-300×300×12, with r 30 (2.5 times the wall) and r 42 (3.5 times), so the size line has to
    // be checked as well. The weight in N/m is not always the printed kg/m times 9.8: for number 1
    // that would give 91.14, but the line reads 91.20, so digits dropped from the print still
    // count.
    const struct {
        int no, line;
        const char16_t* text;
    } cases[] = {
        {1, 3, u"単位重量(kg/m)(N/m)  [Wg]:9.30      ;[Wn]:91.20     "},
        {10, 6, u"断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:7210      ;[Iy]:508       "},
        {10, 10, u"横座屈二次半径(cm)   [ib]:3.87      "},
        {62, 6, u"断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:298000    ;[Iy]:94400     "},
        {659, 8, u"せん断断面積(cm2)　 [Ax]:21.92 ;[Ay]:26.00 "},
        {659, 10, u"横座屈二次半径(cm)  [ib]:3.59  "},
        {659, 11, u"                    [η]:5.52  "},
        {659, 12, u"塑性断面係数(cm3)   [Zpx]:726   ;[Zpy]:151   "},
        {669, 3, u"単位重量(kg/m)(N/m)  [Wg]:176.00    ;[Wn]:1724.80   "},
        {669, 6, u"断面二次ﾓｰﾒﾝﾄ(cm4)  [Ix]:130000;[Iy]:3540  "},
        {669, 10, u"横座屈二次半径(cm)  [ib]:4.69  "},
        {669, 11, u"                    [η]:4.23  "},
        {669, 12, u"塑性断面係数(cm3)   [Zpx]:5199  ;[Zpy]:686   "},
        {721, 9, u"重心(cm)            [cx]:1       ;[cy]:0       "},
        {722, 0, u"CT-62.5×60×6×8"},
        {740, 3, u"単位重量(kg/m)(N/m)  [Wg]:47.00     ;[Wn]:460.60    "},
        {134, 0, u"□-175×175×12"},
        {134, 2, u"サイズ(mm)[H]:175 ;[B]:175 ;[t]:12.0  ;[r]:24"},
        {134, 3, u"単位重量(kg/m)(N/m)  [Wg]:58.50      ;[Wn]:573.30    "},
        {135, 5, u"断面積(cm2)          [A]:2.712     "},
        {135, 6, u"断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:12.5       ;[Iy]:4.25      "},
        {135, 7, u"断面係数(cm3)        [Zx]:4.16       ;[Zy]:2.83      "},
        {135, 8, u"断面二次半径(cm)　   [ix]:2.15       ;[iy]:1.25      "},
        {135, 9, u"塑性断面係数(cm3)    [Zpx]:5.19      ;[Zpy]:3.2       "},
        {339, 0, u"□-0×0×0"},
        {339, 2, u"サイズ(mm)[H]:0   ;[B]:0   ;[t]:0.0  ;[r]:0"},
        {339, 3, u"単位重量(kg/m)(N/m)  [Wg]:0.00       ;[Wn]:0.00      "},
        {339, 9, u"塑性断面係数(cm3)    [Zpx]:0         ;[Zpy]:0         "},
        {176, 0, u"□-300×300×12"},
        {176, 2, u"サイズ(mm)[H]:300 ;[B]:300 ;[t]:12.0  ;[r]:30"},
        {206, 2, u"サイズ(mm)[H]:300 ;[B]:300 ;[t]:9.0  ;[r]:31.5"},
        {338, 2, u"サイズ(mm)[H]:1000 ;[B]:1000 ;[t]:40.0  ;[r]:140"},
        {338, 3, u"単位重量(kg/m)(N/m)  [Wg]:1140.00    ;[Wn]:11172.00  "},
        {338, 6, u"断面二次ﾓｰﾒﾝﾄ(cm4)   [I]:2160000"},
        {353, 0, u"〇-34×2.3"},
        {496, 0, u"〇-1016×22"},
        {496, 2, u"サイズ(mm)[D]:1016.0 ;[t]:22.0"},
        {496, 3, u"単位重量(kg/m)(N/m)  [Wg]:539.00 ;[Wn]:5282.20"},
        {496, 6, u"断面二次ﾓｰﾒﾝﾄ(cm4)   [I]:849000"},
        {496, 7, u"断面係数(cm3)        [Z]:16700"},
        {496, 9, u"塑性断面係数(cm3)    [Zp]:21700"},
        {505, 3, u"単位重量(kg/m)(N/m)  [Wg]:4.06      ;[Wn]:39.79     "},
        {505, 6, u"断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:80.7    ;[Iy]:19      "},
        {509, 0, u"C-120×60×20×4"},
        {509, 2, u"サイズ(mm)[H]:120 ;[B]:60 ;[H2]:20 ;[t]:4 ;[r]:8"},
        {531, 2, u"サイズ(mm)[H]:150 ;[B]:75 ;[H2]:25 ;[t]:4.5 ;[r]:9"},
        {576, 5, u"断面積(cm2)        [A]:19    "},
        {576, 6, u"断面二次ﾓｰﾒﾝﾄ(cm4) [I]:175   ;max[Iu]:278   ;min[Iv]:72    "},
        {576, 10, u"塑性断面係数(cm3) [Zp]:44.60 "},
        {591, 3, u"単位重量(kg/m)(N/m)  [Wg]:128.00    ;[Wn]:1254.40   "},
        {591, 10, u"塑性断面係数(cm3) [Zp]:946.68"},
        {670, 5, u"断面積(cm2)          [A]:14.04   "},
        {670, 6, u"断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:109     ;[Iy]:68.1    "},
        {670, 7, u"                     max[Iu]:143  ;min[Iv]:34.1    "},
        {670, 8, u"断面係数(cm3)        [Zx]:17.4    ;[Zy]:12.4    "},
        {670, 9, u"断面二次半径(cm)　   [ix]:2.78    ;[iy]:2.2     "},
        {670, 10, u"                     max[iu]:3.19 ;min[iv]:1.56    "},
        {670, 11, u"重心(cm)             [cx]:2.75    ;[cy]:2       "},
        {603, 0, u"[-150×75×6.5×10"},
        {603, 2, u"サイズ(mm)[H]:150 ;[B]:75 ;[tw]:6.5 ;[tf]:10  ;[r1]:10;[r2]:5"},
        {615, 6, u"断面二次ﾓｰﾒﾝﾄ(cm4) [Ix]:17600 ;[Iy]:655   "},
    };
    for (const auto& c : cases) {
        const QStringList lines = Listing(c.no);
        // Guards the index below, since Listing returns an empty list for a number that no family
        // accepts. This ASSERT ends the whole test, so the cases after a listing that is too short
        // are not run.
        ASSERT_GT(lines.size(), c.line) << "section " << c.no;
        EXPECT_EQ(lines[c.line], QString::fromUtf16(c.text)) << "section " << c.no << " line " << c.line;
    }
}

// Walks through every number of every family, 638 in all, and not just the samples above. Because
// Listing also demands exactly one accepting builder, this test fails on a gap inside a range or
// an overlap between two ranges, as well as on a wrong line count.
TEST(SteelCatalogueListings, LineCountsByFamily)
{
    // Both ends of a range are included. Number 339 stands apart from 164 to 338 because
    // ColumnTubeListing refuses it: it prints [Zpx] and [Zpy] like the rectangular tube 135, not
    // the single [Zp] of the column tubes. A new catalogue row means changing the range here and
    // the refused neighbours in the next test.
    const struct {
        int first, last;
        qsizetype lines;
    } families[] = {{1, 63, 13},    {100, 163, 10}, {164, 338, 10}, {339, 339, 10}, {350, 497, 10},
                    {500, 543, 12}, {550, 591, 11}, {600, 615, 10}, {650, 669, 13}, {670, 682, 12},
                    {720, 771, 10}};
    for (const auto& f : families)
        for (int no = f.first; no <= f.last; ++no)
            EXPECT_EQ(Listing(no).size(), f.lines) << "section " << no;
}

TEST(SteelCatalogueListings, NumbersOutsideEveryFamilyAreRefused)
{
    // The neighbours of every family's range, and the typed entries of the
    // solid sections, which no table lists.
    for (int no : {0, 64, 99, 349, 498, 499, 544, 549, 592, 599, 616, 649, 683, 700, 701, 719, 772}) {
        // The list starts with an entry of its own, so a builder that clears or extends the list
        // before refusing is noticed. An empty list would hide the clearing.
        QStringList lines{QStringLiteral("kept")};
        // All builders share this one list, so the comparison after the loop covers the side
        // effects of the eleven calls together.
        for (Builder b : Builders)
            EXPECT_FALSE(b(no, lines)) << "section " << no;
        EXPECT_EQ(lines, QStringList{QStringLiteral("kept")}) << "section " << no;
    }
    // A family refuses its neighbours' numbers too.
    const struct {
        // Most of these numbers are valid in the adjoining family, which the loop above cannot
        // cover because there every builder must refuse. For example 134 is a square tube and 164
        // a column tube, and RectTubeListing has to refuse both.
        Builder builder;
        int no;
    } borders[] = {{RolledHListing, 100},    {SquareTubeListing, 135}, {RectTubeListing, 134},
                   {RectTubeListing, 164},   {ColumnTubeListing, 163}, {ColumnTubeListing, 339},
                   {PipeListing, 349},       {ISectionListing, 670},   {UnequalAngleListing, 669},
                   {EqualAngleListing, 670}, {TeeListing, 701},        {ChannelListing, 650}};
    for (const auto& b : borders) {
        // A fresh list for each pair keeps a builder that writes despite refusing from upsetting
        // the cases after it.
        QStringList lines{QStringLiteral("kept")};
        EXPECT_FALSE(b.builder(b.no, lines)) << "section " << b.no;
        EXPECT_EQ(lines.size(), 1);
    }
}

} // namespace steel_catalogue_listings_test
