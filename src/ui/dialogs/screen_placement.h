#pragma once
// Where a dialog or tool window may go: whole on the screen, its frame and
// caption included, however small the screen. Every placement of a window
// of the program ends here, and a watch of the main window brings every
// dialog it shows back onto the screen as it appears.
//
//     ui::PlaceOnScreen(dialog, QPoint(main.x() + 110, main.y() + 80), &main);
//     ui::KeepOnScreen(dialog); // where it stands, pulled back onto the screen

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <span>

class QHBoxLayout;
class QObject;
class QWidget;

namespace ui {

// The frame the window manager puts round `window`: its own once it is
// shown and framed, before that that of the shown window it belongs to
// (framed by the same window manager); none for a window without a frame.
QMargins WindowFrameOf(const QWidget& window);

// What the screen under `at` offers windows; the screen of `near` (or the
// primary one) when no screen lies there.
QRect ScreenRoomAt(QPoint at, const QWidget* near);

// Keeps `window` where it stands, but whole on the screen, frame included:
// moved left and up as far as it reaches over the right and bottom edges,
// and right and down so that its caption stays on the screen. A window
// larger than the screen is made as small as the screen first, down to its
// least size. A window not shown yet counts with the size it will show at.
void KeepOnScreen(QWidget& window, const QWidget* near = nullptr);

// Moves `window` with its frame's top left corner to `frameTopLeft`, then
// keeps it on the screen as KeepOnScreen does.
void PlaceOnScreen(QWidget& window, QPoint frameTopLeft, const QWidget* near = nullptr);

// Lays `widgets` out in `first`, left to right; when one row of them would
// be wider than a window on the screen of `near` can be (`around`: what the
// window adds beside the row, its frame not counted), the widgets from
// `secondFrom` on go into `second`, which the caller puts below.
void LayOutRowsToFit(QHBoxLayout& first, QHBoxLayout& second, std::span<QWidget* const> widgets,
                     size_t secondFrom, int around, const QWidget* near);

// `content` itself when a window holding it fits the screen of `near`
// (`around`: what the window holds beside and below it, its frame not
// counted); else a scroll area over it as large as that screen leaves. The
// caller lays out what comes back.
QWidget* ScrollingIfLarger(QWidget* content, QSize around, const QWidget* near);

// While `owner` lives, every dialog and tool window of the program is kept
// on the screen when it is shown.
void WatchWindowsOnScreen(QObject& owner, const QWidget* mainWindow);

} // namespace ui
