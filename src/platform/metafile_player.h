#pragma once
// Plays the records of a Windows metafile (placeable or plain) or an
// enhanced metafile onto a canvas, stretched into a rectangle.
#include <QByteArray>
#include <QPoint>

namespace platform {

// Declared inside the namespace: the canvas is platform::GdiCanvas, and a
// declaration at file scope would name another class whenever this header
// comes before gdi_canvas.h.
class GdiCanvas;

// Plays `bytes` (the whole file: a WMF, with or without its placeable
// header, or an EMF) so that the metafile's frame fills the rectangle
// from (x1, y1) to (x2, y2) in the canvas's device pixels; corners given
// in reverse order mirror the picture. Draws only inside the canvas's
// current clip. Returns false, having drawn nothing, when the bytes are
// no metafile it can read; a damaged record ends the playback there.
bool PlayMetafile(GdiCanvas& canvas, const QByteArray& bytes,
                  int x1, int y1, int x2, int y2);

// The same onto the parallelogram whose top left, top right and bottom left
// corners land on a, b and c (GdiCanvas::PlgDraw). Records play on upright
// devices only: a turned or sheared picture is played into a bitmap of its
// size (at most kMaxTurnedMetafilePixels, coarser beyond), transparent where
// the records draw nothing, and that bitmap is turned into place.
inline constexpr long long kMaxTurnedMetafilePixels = 1LL << 24;
bool PlayMetafile(GdiCanvas& canvas, const QByteArray& bytes, QPoint a, QPoint b, QPoint c);

} // namespace platform
