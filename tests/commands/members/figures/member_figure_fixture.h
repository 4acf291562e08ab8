#pragma once
// The member figure object on its own: the styles of a small drawing, the
// member settings back at their start around every test, and checks of the
// records it builds.

#include "commands/members/figures/member_figure_object.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace membertest {

// Style 2 of the label examples: width 3 mm, height 3.5 mm, gap 0.5 mm.
inline TRRmoziretu2 Styles()
{
    TRRmoziretu2 s{};
    for (Rmoziretu2& st : s) {
        st.Haba = 25;
        st.takasa = 25;
        st.Pitch = 0;
    }
    s[2].Haba = 30;
    s[2].takasa = 35;
    s[2].Pitch = 5;
    return s;
}

inline constexpr double kTol = 1e-9;

inline ::testing::AssertionResult IsLine(const Rdata& r, double x1, double y1, double x2, double y2,
                                         double tol = kTol)
{
    if (r.ztyp != DrSen)
        return ::testing::AssertionFailure() << "kind " << int(r.ztyp) << ", not a line";
    if (std::fabs(r.x1 - x1) > tol || std::fabs(r.y1 - y1) > tol || std::fabs(r.x2 - x2) > tol ||
        std::fabs(r.y2 - y2) > tol)
        return ::testing::AssertionFailure()
               << "(" << r.x1 << ", " << r.y1 << ")-(" << r.x2 << ", " << r.y2 << "), not (" << x1
               << ", " << y1 << ")-(" << x2 << ", " << y2 << ")";
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult IsArc(const Rdata& r, double cx, double cy, double radius,
                                        double s, double e, double tol = kTol)
{
    if (r.ztyp != Dren)
        return ::testing::AssertionFailure() << "kind " << int(r.ztyp) << ", not an arc";
    if (std::fabs(r.ex1 - cx) > tol || std::fabs(r.ey1 - cy) > tol || std::fabs(r.r - radius) > tol ||
        r.kaisikaku != s || r.syurokaku != e)
        return ::testing::AssertionFailure()
               << "centre (" << r.ex1 << ", " << r.ey1 << ") r " << r.r << " from " << r.kaisikaku
               << " to " << r.syurokaku << ", not (" << cx << ", " << cy << ") r " << radius
               << " from " << s << " to " << e;
    return ::testing::AssertionSuccess();
}

class MemberFigure : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        model::ResetCommandSettings();
        model::ResetMainSettingsRecords();
        KomandoSettei.Box_R = 3;
    }

    // Keisan of kind `kind` at (x, y); the sizes are paper millimetres.
    void keisan(uint8_t kind, uint8_t display, double x, double y, double H, double B, double tw,
                double tf, double r, double r2, double angle = 0)
    {
        obj.Keisan(kind, display, x, y, H, B, tw, tf, r, r2, angle);
    }
    const Rdata& rec(size_t i) const { return obj.FBuzaiData.at(i); }
    size_t count() const { return obj.FBuzaiData.size(); }
    size_t countOf(ZuDrawType kind) const
    {
        size_t n = 0;
        for (const Rdata& r : obj.FBuzaiData)
            n += r.ztyp == kind;
        return n;
    }
    // Lines 1-based as the tables number them.
    const Rdata& line(int n) const { return rec(static_cast<size_t>(n - 1)); }

    TRRmoziretu2 styles = Styles();
    TBuzaidanmenobj obj{styles, 1};
};

} // namespace membertest
