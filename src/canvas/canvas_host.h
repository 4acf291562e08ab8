#pragma once
// What the canvas needs of the window that shows it. The user interface
// implements it with a widget; tests implement it with a recorder.

#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <QString>

#include "platform/tcolor.h"

#include <cstddef>

namespace platform {
class InputProbe;
}

// A hint box: its text over a rectangle in screen pixels (right and bottom
// exclusive), its background colour and the pixel height of its font cell.
struct HintBox {
    QString text;
    QRect rect;
    TColor color = 0;
    int fontHeight = 0;
};

// From this many places (figures, or pieces of a region) a repaint marks the
// whole window instead: a region of that many pieces costs more to build,
// and to clip the repaint to, than one repaint of the window.
inline constexpr std::size_t kManyPlaces = 1000;

// What a host has marked for repainting once `area` is added to `marked`:
// the whole `window` from kManyPlaces pieces on.
inline QRegion MarkedWith(const QRegion& marked, const QRegion& area, const QRect& window)
{
    const QRegion whole(window);
    if (marked == whole)
        return whole;
    const QRegion joined = marked + (area & window);
    return std::size_t(joined.rectCount()) >= kManyPlaces ? whole : joined;
}

class CanvasHost {
public:
    virtual ~CanvasHost() = default;

    // Marks an area of the back buffer for repainting; the paint that follows
    // redraws only the accumulated area (MarkedWith).
    virtual void invalidate(const QRegion& region) = 0;
    virtual void invalidateAll() = 0;

    // The back buffer was drawn on: the window shows it once the work at hand
    // is done. The canvas tells this at the first drawing after each showing.
    virtual void present() {}

    // The hint window beside the cursor; `screenPos` is in screen pixels.
    virtual void showHint(const QString& text, const QPoint& screenPos) = 0;
    // The hint box sized and coloured by the canvas; a window that cannot
    // size one shows the text at the box's corner.
    virtual void showHint(const HintBox& box) { showHint(box.text, box.rect.topLeft()); }
    virtual void hideHint() = 0;

    // A notice was written in the canvas's corner (TcadBox::CornerNotice):
    // a few seconds later the window takes off what of it a prompt has not
    // taken off in between.
    virtual void cornerNoticeShown() {}

    // The canvas's status text changed (its `Hint`, as Msg left it): the
    // window shows it where it shows the hints of its controls.
    virtual void showStatus(const QString& text) { (void)text; }

    // The mouse cursor shape by the program's cursor number (0: the arrow).
    virtual void setCursorShape(int number) = 0;

    // The pointer position in screen pixels.
    virtual QPoint cursorScreenPos() const = 0;

    // The asynchronous key and button polls of long draws.
    virtual platform::InputProbe* inputProbe() = 0;

    // Horizontal logical pixels per inch of the screen.
    virtual double logicalDpiX() const = 0;
};
