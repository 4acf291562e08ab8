/*
 * Reads a metafile's header, works out how the picture's own units reach the target, narrows the
 * clip to that target and hands a Playback to the record loop of the format found. The
 * three-corner form ends in the rectangle form too, directly for upright corners, otherwise on a
 * transparent bitmap that is then turned into place.
 */
#include "platform/metafile_player.h"

#include "platform/gdi_canvas.h"
#include "platform/metafile_header.h"
#include "platform/metafile_playback.h"
#include "platform/metafile_records.h"

#include <QRegion>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The canvas's tools, position and clip, put back after the playback so the
// caller's drawing goes on as before.
class CanvasStateKeeper {
public:
    explicit CanvasStateKeeper(GdiCanvas& canvas)
        : canvas_(canvas), pen_(canvas.Pen), brush_(canvas.Brush), font_(canvas.Font),
          copyMode_(canvas.CopyMode), position_(canvas.PenPos()), clipped_(canvas.HasClip()),
          clip_(canvas.ClipRegion())
    {
    }
    ~CanvasStateKeeper()
    {
        canvas_.Pen = pen_;
        canvas_.Brush = brush_;
        canvas_.Font = font_;
        canvas_.CopyMode = copyMode_;
        canvas_.MoveTo(position_.x(), position_.y());
        // A canvas that had no clip gets ResetClip() rather than the saved region, so it ends
        // unclipped again.
        if (clipped_)
            canvas_.SetClipRegion(clip_);
        else
            canvas_.ResetClip();
    }
    CanvasStateKeeper(const CanvasStateKeeper&) = delete;
    CanvasStateKeeper& operator=(const CanvasStateKeeper&) = delete;

private:
    GdiCanvas& canvas_;
    TPen pen_;
    TBrush brush_;
    TFont font_;
    TCopyMode copyMode_;
    QPoint position_;
    bool clipped_;
    QRegion clip_;
};

// An enhanced metafile's reference pixels to the target: pixels to 0.01 mm
// by the reference device's size, then the frame onto the rectangle. A
// frame without area gives way to the bounds in pixels.
bool enhancedToTarget(const MetafileHeader& h, const QRectF& target, QPointF& pixelsPerMm,
                      QTransform& out)
{
    // 96 pixels per inch stands in when any of the four device sizes is not positive, which also
    // keeps the divisions below away from zero.
    pixelsPerMm = QPointF(96 / 25.4, 96 / 25.4);
    if (h.devicePixelsX > 0 && h.devicePixelsY > 0 && h.deviceMillimetresX > 0 &&
        h.deviceMillimetresY > 0)
        pixelsPerMm = QPointF(double(h.devicePixelsX) / h.deviceMillimetresX,
                              double(h.devicePixelsY) / h.deviceMillimetresY);
    const double fw = double(h.frameRight) - h.frameLeft;
    const double fh = double(h.frameBottom) - h.frameTop;
    if (fw > 0 && fh > 0) {
        // With 4 pixels per mm one reference pixel is 100 / 4 = 25 frame units; a frame 5000 wide
        // on a target 400 wide gives kx = 0.08 and ax = 2. A frame left of 1000 shifts the picture
        // by -80, so the frame's edge lands on the target's left.
        const double kx = target.width() / fw, ky = target.height() / fh;
        const double ax = 100 / pixelsPerMm.x() * kx, ay = 100 / pixelsPerMm.y() * ky;
        out = QTransform(ax, 0, 0, ay, target.left() - h.frameLeft * kx,
                         target.top() - h.frameTop * ky);
        return true;
    }
    const double bw = double(h.boundsRight) - h.boundsLeft;
    const double bh = double(h.boundsBottom) - h.boundsTop;
    if (bw > 0 && bh > 0) {
        const double kx = target.width() / bw, ky = target.height() / bh;
        out = QTransform(kx, 0, 0, ky, target.left() - h.boundsLeft * kx,
                         target.top() - h.boundsTop * ky);
        return true;
    }
    return false;
}

} // namespace

bool PlayMetafile(GdiCanvas& canvas, const QByteArray& bytes, int x1, int y1, int x2, int y2)
{
    MetafileHeader header;
    if (!ReadMetafileHeader(bytes, header))
        return false;
    // Width and height keep their sign: from x1 = 100 to x2 = 0 the width is -100, which is what
    // mirrors the picture.
    const QRectF target(QPointF(x1, y1), QPointF(x2, y2));

    QPointF windowOrg, windowExt;
    QTransform referenceToTarget;
    QPointF pixelsPerMm;
    if (header.enhanced) {
        if (!enhancedToTarget(header, target, pixelsPerMm, referenceToTarget))
            return false;
    } else if (header.placeable && header.frameRight != header.frameLeft &&
               header.frameBottom != header.frameTop) {
        windowOrg = QPointF(header.frameLeft, header.frameTop);
        windowExt = QPointF(double(header.frameRight) - header.frameLeft,
                            double(header.frameBottom) - header.frameTop);
    } else if (!metafile::FindWindowsWindow(bytes, header.recordsStart, windowOrg, windowExt)) {
        // Without a frame there is nothing to stretch into the rectangle.
        return false;
    }

    // The picture stays inside its rectangle (x1 .. x2 - 1 as every
    // rectangle of the canvas), within the caller's clip.
    const QRect area(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    if (area.isEmpty())
        return true;
    // Must come before the clip is narrowed, so that the caller's own clip is saved. It outlives
    // the Playback of either branch.
    CanvasStateKeeper keeper(canvas);
    canvas.SetClipRegion(canvas.HasClip() ? canvas.ClipRegion().intersected(area)
                                          : QRegion(area));

    if (header.enhanced) {
        auto play = metafile::Playback::ForEnhanced(canvas, referenceToTarget, header.objectCount,
                                                    pixelsPerMm);
        metafile::PlayEnhancedRecords(play, bytes);
    } else {
        auto play = metafile::Playback::ForWindows(canvas, target, header.objectCount);
        // Set before the first record plays, because the state starts with a 1 by 1 window at the
        // origin.
        play.dc.windowOrg = windowOrg;
        play.dc.windowExt = windowExt;
        metafile::PlayWindowsRecords(play, bytes, header.recordsStart);
    }
    return true;
}

bool PlayMetafile(GdiCanvas& canvas, const QByteArray& bytes, QPoint a, QPoint b, QPoint c)
{
    if (b.y() == a.y() && c.x() == a.x())
        return PlayMetafile(canvas, bytes, a.x(), a.y(), b.x(), c.y());
    MetafileHeader header;
    if (!ReadMetafileHeader(bytes, header))
        return false;
    const double w = std::hypot(double(b.x()) - a.x(), double(b.y()) - a.y());
    const double h = std::hypot(double(c.x()) - a.x(), double(c.y()) - a.y());
    // Shrinks both sides alike: 8192 by 8192 is four times the limit, so k = 0.5 and the bitmap is
    // 4096 by 4096. A side of length zero makes the quotient infinite; k stays 1 and the size test
    // below returns with nothing drawn.
    const double k = std::min(1.0, std::sqrt(double(kMaxTurnedMetafilePixels) / (w * h)));
    const int iw = int(std::lround(w * k)), ih = int(std::lround(h * k));
    if (iw < 1 || ih < 1)
        return true;
    QImage upright(iw, ih, QImage::Format_ARGB32_Premultiplied);
    upright.fill(Qt::transparent);
    {
        // The inner block destroys this canvas before PlgDraw() reads the bitmap.
        GdiCanvas onto(&upright);
        if (!PlayMetafile(onto, bytes, 0, 0, iw, ih))
            return false;
    }
    canvas.PlgDraw(a, b, c, upright);
    return true;
}

} // namespace platform
