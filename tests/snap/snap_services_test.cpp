// The canvas reaches the snap through its service slot: nothing snaps
// before the snap layer fills it, and afterwards the slot is SenTanZa.

#include "canvas/slots/snap_slots.h"
#include "snap/snap_services.h"

#include "canvas/canvas_services.h"

#include "snap/snap_fixtures.h"

#include <gtest/gtest.h>

namespace snap_services_test {

using namespace snaptest;

TEST(SnapServices, SlotSnapsOnlyOnceRegistered)
{
    Drawing d; // an empty A3 sheet
    CanvasServices services;
    double x = 0.5, y = 0.5;
    EXPECT_FALSE(services.snap().SenTanZa(d.s(), x, y, 1.0, 0, d.grid, d.styles, false));
    EXPECT_DOUBLE_EQ(x, 0.5);

    snap::RegisterSnapServices(services);
    EXPECT_TRUE(services.snap().SenTanZa(d.s(), x, y, 1.0, 0, d.grid, d.styles, false));
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
}

} // namespace snap_services_test
