#include "ui/dialogs/screen_placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

QMargins FrameBetween(const QWidget& w)
{
    const QRect inner = w.geometry();
    const QRect outer = w.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The size the window shows at: its own once shown or sized, else the
// size its show will give it.
QSize ShownSize(const QWidget& w)
{
    if (w.isVisible() || w.testAttribute(Qt::WA_Resized))
        return w.size();
    return w.sizeHint().expandedTo(w.minimumSize()).expandedTo(QSize(1, 1));
}

class OnScreenWatch : public QObject {
public:
    OnScreenWatch(QObject& owner, const QWidget* mainWindow)
        : QObject(&owner), mainWindow_(mainWindow)
    {
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isWindow() || w == mainWindow_)
            return false;
        switch (w->windowType()) {
        case Qt::Dialog:
        case Qt::Tool:
        case Qt::Window:
        case Qt::Sheet: KeepOnScreen(*w, mainWindow_); break;
        default: break; // menus, lists dropped down, tool tips
        }
        return false;
    }

private:
    const QWidget* mainWindow_;
};

} // namespace

QMargins WindowFrameOf(const QWidget& window)
{
    if (window.windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QMargins own = FrameBetween(window);
    if (window.isVisible() && !own.isNull())
        return own;
    // Not framed yet: the window manager frames it as it framed the
    // program's other windows.
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    for (const QWidget* model : {owner, static_cast<const QWidget*>(QApplication::activeWindow())})
        if (model && model != &window && model->isVisible())
            return FrameBetween(*model);
    return own;
}

QRect ScreenRoomAt(QPoint at, const QWidget* near)
{
    const QScreen* s = QGuiApplication::screenAt(at);
    if (!s && near)
        s = near->screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

void KeepOnScreen(QWidget& window, const QWidget* near)
{
    const QMargins frame = WindowFrameOf(window);
    QSize size = ShownSize(window);
    // For a window, its position is that of its frame's top left corner.
    QRect outer(window.pos(), size.grownBy(frame));
    const QRect room = ScreenRoomAt(outer.center(), near ? near : &window);
    if (room.isEmpty())
        return;
    const QSize most = room.size().shrunkBy(frame);
    if (size.width() > most.width() || size.height() > most.height()) {
        size = size.boundedTo(most).expandedTo(window.minimumSize());
        window.resize(size);
        outer.setSize(size.grownBy(frame));
    }
    outer.moveRight(std::min(outer.right(), room.right()));
    outer.moveBottom(std::min(outer.bottom(), room.bottom()));
    outer.moveLeft(std::max(outer.left(), room.left()));
    outer.moveTop(std::max(outer.top(), room.top()));
    if (outer.topLeft() != window.pos())
        window.move(outer.topLeft());
}

void PlaceOnScreen(QWidget& window, QPoint frameTopLeft, const QWidget* near)
{
    window.move(frameTopLeft);
    KeepOnScreen(window, near);
}

void LayOutRowsToFit(QHBoxLayout& first, QHBoxLayout& second, std::span<QWidget* const> widgets,
                     size_t secondFrom, int around, const QWidget* near)
{
    const QMargins m = first.contentsMargins();
    int oneRow = m.left() + m.right() + around;
    for (const QWidget* w : widgets)
        oneRow += w->sizeHint().width() + std::max(first.spacing(), 0);
    const QWidget* window = near ? near->window() : nullptr;
    const QMargins frame = window ? WindowFrameOf(*window) : QMargins();
    const QRect room = ScreenRoomAt(window ? window->geometry().center() : QPoint(), window);
    const bool two = !room.isEmpty() && oneRow + frame.left() + frame.right() > room.width();
    for (size_t i = 0; i < widgets.size(); ++i)
        (two && i >= secondFrom ? second : first).addWidget(widgets[i]);
}

QWidget* ScrollingIfLarger(QWidget* content, QSize around, const QWidget* near)
{
    const QWidget* window = near ? near->window() : nullptr;
    const QMargins frame = window ? WindowFrameOf(*window) : QMargins();
    const QRect room = ScreenRoomAt(window ? window->geometry().center() : QPoint(), window);
    const QSize want = content->sizeHint();
    const QSize most = room.size().shrunkBy(frame) - around;
    if (room.isEmpty() || (want.width() <= most.width() && want.height() <= most.height()))
        return content;
    auto* area = new QScrollArea(content->parentWidget());
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    area->setMinimumSize(want.boundedTo(most));
    return area;
}

void WatchWindowsOnScreen(QObject& owner, const QWidget* mainWindow)
{
    qApp->installEventFilter(new OnScreenWatch(owner, mainWindow));
}

} // namespace ui
