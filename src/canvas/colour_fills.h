#pragma once
// The colour fills of the drawing's fill regions (Tdrawinp::Fironuri) with
// each group's fill settings (TcadBox::Betanuri): on the screen, on paper and
// in metafiles, under the figures; and the red outlines of the outline check.
// A pass keeps nothing between calls.

#include "platform/tcolor.h"

#include <QPointF>
#include <QPolygon>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QDeadlineTimer;

class TcadBox;

namespace platform {
class GdiCanvas;
class Direct2DCanvas;
} // namespace platform

namespace canvas {

// Where a pass paints: the screen, a print sheet (or its metafile), or the
// metafile of the view.
enum FillTarget : int { FillScreen = 0, FillPrint = 1, FillMetafile = 2 };

// The fill kinds of the settings, and the prompt of the zoom limit.
inline constexpr uint8_t FillSolid = 0;
inline constexpr uint8_t FillGradientRegion = 1;
inline constexpr uint8_t FillGradientPaper = 2;
inline constexpr uint8_t FillTexture = 3;
inline constexpr uint8_t FillHatchFirst = 4; // hatch style kind - 4
inline constexpr int kFillHatchStyles = 53;
inline constexpr char16_t kFillZoomLimitPrompt[] = u"色塗表示倍率を超えました。";
// Semi-transparent colours of the GDI+ brushes carry this alpha.
inline constexpr uint32_t kFillSemiAlpha = 0xAF;

// The 8 x 8 cell of hatch style 0-52 (bit 7 the leftmost pixel, set pixels
// in the foreground colour).
const std::array<uint8_t, 8>& FillHatchPattern(int style);

// Every region on a GDI canvas (target as above; printPart goes to the
// printer mapping). On the screen in the outline check only the outlines.
void Ironuri_Draw(TcadBox& box, platform::GdiCanvas& canvas, int target, int printPart);
// The same on paper or in a metafile in steps: each call works until the
// deadline has passed, true when every region is on the canvas. The canvas
// and the box outlive the steps.
std::function<bool(const QDeadlineTimer&)> Ironuri_Steps(TcadBox& box, platform::GdiCanvas& canvas,
                                                         int target, int printPart);
// The Direct2D redraw's part on the GDI canvas: texture and hatch fills.
void Ironuri_Draw2(TcadBox& box, platform::GdiCanvas& canvas, int target, int printPart);
// The Direct2D redraw's part on its own canvas: solid and gradient fills, or
// the outlines in the outline check.
void Ironuri_Drawd(TcadBox& box, platform::Direct2DCanvas& canvas, int target, int printPart);

// One pixel polygon with the box (left, bottom, right, top in pixels) its
// gradient spans. Ironuri_Fill takes every kind, Ironuri_Fill2 the texture
// and hatch kinds, Ironuri_Filld the solid and gradient kinds. A hatch cell
// and a texture picture cover brushScale surface pixels a pixel across and
// down (on paper, the printer's pixels a screen pixel).
void Ironuri_Fill(platform::GdiCanvas& canvas, const QPolygon& points, int left, int bottom,
                  int right, int top, TColor colour1, TColor colour2, uint8_t fillKind,
                  uint8_t houkou, const QString& path, QPointF brushScale = QPointF(1, 1));
void Ironuri_Fill2(platform::GdiCanvas& canvas, const QPolygon& points, int left, int bottom,
                   int right, int top, TColor colour1, TColor colour2, uint8_t fillKind,
                   uint8_t houkou, const QString& path, QPointF brushScale = QPointF(1, 1));
void Ironuri_Filld(TcadBox& box, platform::Direct2DCanvas& canvas, const QPolygon& points,
                   int left, int bottom, int right, int top, TColor colour1, TColor colour2,
                   uint8_t fillKind, uint8_t houkou);

// The regions' outlines in red, 3 pixels wide, on the screen.
void Ironuri_Waku(TcadBox& box);
void Ironuri_Wakud(TcadBox& box, platform::Direct2DCanvas& canvas);

// The cursor ring hidden, then the regions rebuilt with each group's paint
// method (iro_Keisan) or emptied (iro_cls).
void iro_Keisan(TcadBox& box);
void iro_cls(TcadBox& box);

} // namespace canvas
