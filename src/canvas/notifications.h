#pragma once
// The numbers the canvas posts to the tool panels (WM_USER + n). A panel
// reacts by number alone and reads what it needs from the canvas afterwards.
// WM_USER + 104 and WM_USER + 108 never come from a canvas.

namespace canvas_notice {

constexpr int StepDone = 100;          // an input step is done, its result pending or placed
constexpr int ValueTaken = 101;        // an angle, a spacing or a measurement was taken
constexpr int TextWritten = 102;
constexpr int Committed = 103;         // the pending result was committed or stepped back
constexpr int SourceTaken = 105;       // the source or base of a placement was taken
constexpr int RangeChosen = 106;       // figures were marked
constexpr int ShiftWheel = 107;
constexpr int DoubleLineStarted = 109;
constexpr int ReadingFinished = 110;
constexpr int AreaConfirmed = 111;
constexpr int BoundaryCompleted = 112;
constexpr int TextAttributesPicked = 113;
constexpr int MirrorOrChainDone = 114;
constexpr int DragMenuSwitch = 115;
constexpr int PlacementFinished = 116;
constexpr int HatchUndo = 117;
constexpr int DragMenuReselect = 118;
constexpr int SwitchOrMemberOrPolygonStep = 119;
constexpr int PointPlaced = 120;
constexpr int TextRead = 121;
constexpr int PicturePlaced = 122;

} // namespace canvas_notice
