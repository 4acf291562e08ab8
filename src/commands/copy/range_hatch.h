#pragma once
// The range hatch of a placed copy: the copy's lines, placed exactly where
// the copy would land, are clipped to a region and only the parts inside
// are added, on the write group and layer in the current pen, as one
// operation; the copy itself is not placed. The region is enclosed by the
// drawing's back-erase lines (UrakesiHachi_Zikou) or is the boundary the
// hatch command holds (UrakesiHachi_Zikou2).

#include <cstdint>

class TcadBox;

namespace model {
struct CopyPlacement;
}

// The most copy-data items each range hatch takes on.
inline constexpr int32_t kMostRangeHatchItems = 19999;
inline constexpr int32_t kMostHeldRangeHatchItems = 7999;

// Both at the placement values of the copy (constraint, offset, target,
// turn, factors; the axis angle is SunPo.Zikukaku).
void UrakesiHachi_Zikou(TcadBox& box, int heiko, double x0, double y0, double kx, double ky,
                        double kakudo, double b_x, double b_y);
void UrakesiHachi_Zikou2(TcadBox& box, int heiko, double x0, double y0, double kx, double ky,
                         double kakudo, double b_x, double b_y);
// The same under a copy placed by `placement`, for callers whose add places
// the copy by another rule (another axis angle, no mirror turn). With
// joinOperation the pieces join the operation the caller has begun instead
// of beginning their own.
void UrakesiHachi_Zikou(TcadBox& box, const model::CopyPlacement& placement,
                        bool joinOperation = false);
void UrakesiHachi_Zikou2(TcadBox& box, const model::CopyPlacement& placement,
                         bool joinOperation = false);
