#pragma once
// Putting the figure a parametric script computed into the drawing: the copy
// data (the figure in its own coordinates, base point at the origin) lands
// with its origin on Kold (the shift su_x, su_y), scaled by SunPo.b_x,
// SunPo.b_y and turned by the placement angle, by the rule of the held copy
// data (held_copy_placing.h), into the operation its caller has begun.

class TcadBox;

// What happens under the placed figure.
enum class UnderPlacedFigure : unsigned char {
    Nothing,    // the figure is added
    BackErase,  // the drawing's lines under it are cut, then it is added
    RangeHatch, // its lines are clipped to the hatch region and added instead
};

// Draws the figure where it lands and adds it (or only the hatch), every
// change joining the operation the caller began; `hozyonasi` leaves out the
// figure's lines of line type 9. Nothing is drawn that is not added.
void PlaceComputedFigure(TcadBox& box, double angle, UnderPlacedFigure under, bool hozyonasi);

// The figure placed at once at the first point of the point input (HenPo
// entry 0), as its own operation, turned by SunPo.H_kakudo + SunPo.Zikukaku;
// the copy data are empty afterwards. A back-erase (FSenUrakesi 1) or range
// hatch (2) applies only while a held copy is being placed (dtCopyTazuMen,
// dtCopyZukei); otherwise, as after the point input, the figure is added
// plainly.
void CopyHenkei_zikou(TcadBox& box);
