#pragma once
// What the floor-area object tests share: the area settings of a first
// start but in millimetres, and a floor-area object at scale 1 in group 3,
// layer 4, with text styles of a known size (style 1: characters 3 mm wide
// and high).

#include "commands/area/floor_area_object.h"

#include "site_area_fixture.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>

namespace floorarea_test {

// The site-area tests of the same batch may define the same check.
#ifndef EXPECT_AT
#define EXPECT_AT(px, py, x, y)                                                                    \
    do {                                                                                           \
        EXPECT_NEAR(px, x, 1e-9);                                                                  \
        EXPECT_NEAR(py, y, 1e-9);                                                                  \
    } while (0)
#endif

struct FloorAreaObject : sitearea_test::SiteAreaSettings {
    void SetUp() override
    {
        SiteAreaSettings::SetUp();
        RFirstData22.Sikichi_tani = 0;
        RFirstData22.Sikichi_hyouziketa = 0;
    }
    static TYukaMenobj make(double scale = 1) { return TYukaMenobj(3, 4, scale, sitearea_test::Styles(), 0, 0); }
    // Where a text's box point `code` lies: 1 lower middle, 6 centre.
    static Tpointdbl Anchor(const Rmoziko& m, uint8_t code)
    {
        const double a = m.kakudo * 0.017453292519943295;
        const double w = std::hypot(m.mx2 - m.mx1, m.my2 - m.my1);
        const double h = code == 6 ? 1.5 : 0; // half the 3 mm height of style 1
        return {m.mx1 + w / 2 * std::cos(a) - h * std::sin(a),
                m.my1 + w / 2 * std::sin(a) + h * std::cos(a)};
    }
};

// A line piece with both ends zero: what an item leaves unfilled.
inline bool Empty(const RSendata& l) { return l.x1 == 0 && l.y1 == 0 && l.x2 == 0 && l.y2 == 0; }

} // namespace floorarea_test
