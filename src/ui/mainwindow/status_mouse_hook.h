#pragma once
// The mouse events of a control that the main window handles beside the
// control's own reaction (a right press on a speed button, the pen button's
// left edge, a click on a label): each arrives before the control sees it.

#include <QEvent>
#include <QMouseEvent>
#include <QObject>

#include <functional>

namespace ui {

class StatusMouseHook : public QObject {
public:
    enum class Kind { Press, Move, Release };
    using Handler = std::function<void(Kind, Qt::MouseButton, QPoint)>;

    // Watches `control` for as long as it lives.
    static void Watch(QObject* control, Handler handler)
    {
        control->installEventFilter(new StatusMouseHook(control, std::move(handler)));
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        Kind kind;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            kind = Kind::Press;
            break;
        case QEvent::MouseMove:
            kind = Kind::Move;
            break;
        case QEvent::MouseButtonRelease:
            kind = Kind::Release;
            break;
        default:
            return false;
        }
        const auto* m = static_cast<QMouseEvent*>(e);
        handler_(kind, m->button(), m->position().toPoint());
        return false;
    }

private:
    StatusMouseHook(QObject* parent, Handler handler) : QObject(parent), handler_(std::move(handler))
    {
    }
    Handler handler_;
};

} // namespace ui
