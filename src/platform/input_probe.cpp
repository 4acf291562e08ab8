#include "platform/input_probe.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace platform {

namespace {

int virtualKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    default: return 0;
    }
}

bool validKey(int vk)
{
    return vk > 0 && vk < 256;
}

} // namespace

EventFilterInputProbe::EventFilterInputProbe(QCoreApplication* app)
    : app_(app ? app : QCoreApplication::instance())
{
    if (app_)
        app_->installEventFilter(this);
}

EventFilterInputProbe::~EventFilterInputProbe()
{
    if (app_ && QCoreApplication::instance() == app_)
        app_->removeEventFilter(this);
}

bool EventFilterInputProbe::isDown(int vk)
{
    switch (vk) {
    case VK_LBUTTON: return buttons_.testFlag(Qt::LeftButton);
    case VK_RBUTTON: return buttons_.testFlag(Qt::RightButton);
    case VK_MBUTTON: return buttons_.testFlag(Qt::MiddleButton);
    default: return validKey(vk) && keys_.test(std::size_t(vk));
    }
}

QPoint EventFilterInputProbe::cursorPos()
{
    return cursor_;
}

bool EventFilterInputProbe::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        // An event reaches the filter once for every object it passes
        // through; it carries the whole button state, so repeats agree.
        const auto* me = static_cast<QMouseEvent*>(event);
        buttons_ = me->buttons();
        cursor_ = me->globalPosition().toPoint();
        break;
    }
    case QEvent::Wheel:
        cursor_ = static_cast<QWheelEvent*>(event)->globalPosition().toPoint();
        break;
    case QEvent::Enter:
        cursor_ = static_cast<QEnterEvent*>(event)->globalPosition().toPoint();
        break;
    case QEvent::KeyPress: {
        const int vk = virtualKeyOf(static_cast<QKeyEvent*>(event)->key());
        if (vk)
            keys_.set(std::size_t(vk));
        break;
    }
    case QEvent::KeyRelease: {
        const auto* ke = static_cast<QKeyEvent*>(event);
        // Auto-repeat sends a release before each repeated press: the key is
        // still held.
        const int vk = virtualKeyOf(ke->key());
        if (vk && !ke->isAutoRepeat())
            keys_.reset(std::size_t(vk));
        break;
    }
    case QEvent::ApplicationDeactivate:
        // Releases made in another application's window never come here;
        // forget everything rather than keep a button held for ever.
        keys_.reset();
        buttons_ = Qt::NoButton;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

ScriptedInputProbe::State ScriptedInputProbe::State::of(std::initializer_list<int> down,
                                                        QPoint cursor)
{
    State s;
    for (int vk : down)
        if (validKey(vk))
            s.keys.set(std::size_t(vk));
    s.cursor = cursor;
    return s;
}

void ScriptedInputProbe::setDown(int vk, bool down)
{
    if (!script_.empty()) {
        standing_ = script_[std::min(step_, script_.size() - 1)];
        script_.clear();
    }
    if (validKey(vk))
        standing_.keys.set(std::size_t(vk), down);
}

void ScriptedInputProbe::setCursorPos(QPoint pos)
{
    if (!script_.empty()) {
        standing_ = script_[std::min(step_, script_.size() - 1)];
        script_.clear();
    }
    standing_.cursor = pos;
}

void ScriptedInputProbe::releaseAll()
{
    script_.clear();
    standing_.keys.reset();
}

void ScriptedInputProbe::setScript(std::vector<State> states)
{
    script_ = std::move(states);
    step_ = 0;
}

const ScriptedInputProbe::State& ScriptedInputProbe::next()
{
    ++queries_;
    if (script_.empty())
        return standing_;
    const State& s = script_[std::min(step_, script_.size() - 1)];
    if (step_ < script_.size())
        ++step_;
    return s;
}

bool ScriptedInputProbe::isDown(int vk)
{
    const State& s = next();
    return validKey(vk) && s.keys.test(std::size_t(vk));
}

QPoint ScriptedInputProbe::cursorPos()
{
    return next().cursor;
}

} // namespace platform
