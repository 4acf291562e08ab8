/*
 * Delivers notices through Qt's event queue to a stack of hooks, newest first, until one takes the
 * notice. Posting only queues an event to the bus itself; event() later walks the hooks, in the
 * event loop or from flush(). Each installed hook stays on the stack until its token is released,
 * destroyed or assigned over.
 */
#include "platform/notification_bus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtGlobal>

#include <exception>
#include <vector>

namespace platform {

namespace {

QEvent::Type notificationType()
{
    // registerEventType() gives a new number on each call, so the first is kept: post(), flush()
    // and event() have to agree on it.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

class NotificationEvent : public QEvent {
public:
    NotificationEvent(const QString& target, int message)
        : QEvent(notificationType()), target(target), message(message)
    {
    }
    QString target;
    int message;
};

} // namespace

// Owned by the bus and only watched by the tokens. Ids start at 1 and are not reused, so a stale
// id cannot match a later hook; 0 marks an empty token.
struct NotificationBus::HookToken::State {
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<DecliningHook> hook;
    };
    std::vector<Entry> stack; // the last one is active
    std::uint64_t nextId = 1;

    bool holds(std::uint64_t id) const
    {
        for (const auto& e : stack)
            if (e.id == id)
                return true;
        return false;
    }

    void remove(std::uint64_t id)
    {
        for (auto it = stack.begin(); it != stack.end(); ++it) {
            if (it->id == id) {
                stack.erase(it);
                return;
            }
        }
    }
};

NotificationBus::HookToken::HookToken(std::weak_ptr<State> state, std::uint64_t id)
    : state_(std::move(state)), id_(id)
{
}

NotificationBus::HookToken::HookToken(HookToken&& other) noexcept
    : state_(std::move(other.state_)), id_(other.id_)
{
    // The emptied token's destructor then removes nothing, and the hook stays until the new owner
    // lets go.
    other.state_.reset();
    other.id_ = 0;
}

NotificationBus::HookToken& NotificationBus::HookToken::operator=(HookToken&& other) noexcept
{
    if (this != &other) {
        release();
        state_ = std::move(other.state_);
        id_ = other.id_;
        other.state_.reset();
        other.id_ = 0;
    }
    return *this;
}

NotificationBus::HookToken::~HookToken()
{
    release();
}

void NotificationBus::HookToken::release()
{
    // The lock fails once the bus is gone or the token is already empty, so a late or repeated
    // release does nothing.
    if (auto s = state_.lock())
        s->remove(id_);
    state_.reset();
    id_ = 0;
}

bool NotificationBus::HookToken::isInstalled() const
{
    const auto s = state_.lock();
    return s && s->holds(id_);
}

NotificationBus::NotificationBus(QObject* parent)
    : QObject(parent), state_(std::make_shared<HookToken::State>())
{
}

NotificationBus::~NotificationBus() = default;

NotificationBus& NotificationBus::instance()
{
    // Lives until the process ends: panels may release their tokens late.
    static NotificationBus* bus = new NotificationBus;
    return *bus;
}

void NotificationBus::post(const QString& targetClassName, int n)
{
    if (targetClassName == QLatin1String("FNO"))
        return;
    ++pending_;
    QCoreApplication::postEvent(this, new NotificationEvent(targetClassName, n));
}

NotificationBus::HookToken NotificationBus::installHook(Hook hook)
{
    // Passed on unwrapped: the lambda below would not itself be empty, and event() could no longer
    // recognise the empty hook.
    if (!hook)
        return installDecliningHook({});
    return installDecliningHook([hook = std::move(hook)](const QString& target, int message) {
        hook(target, message);
        return true;
    });
}

NotificationBus::HookToken NotificationBus::installDecliningHook(DecliningHook hook)
{
    const std::uint64_t id = state_->nextId++;
    state_->stack.push_back({id, std::make_shared<DecliningHook>(std::move(hook))});
    return HookToken(state_, id);
}

void NotificationBus::flush()
{
    QCoreApplication::sendPostedEvents(this, notificationType());
}

bool NotificationBus::event(QEvent* e)
{
    if (e->type() != notificationType())
        return QObject::event(e);
    auto* n = static_cast<NotificationEvent*>(e);
    // Lowered before the hooks run, so the count leaves out the notice in hand.
    --pending_;
    // The stack as it stands: a hook's call may install or release hooks,
    // and the hooks keep alive through their calls even then. One released
    // meanwhile is passed over.
    const std::vector<HookToken::State::Entry> stack = state_->stack;
    // With hooks 1, 2 and 3, if 3 releases 2 and declines, 1 is asked next. A hook that 3 installs
    // is not in this copy and first sees the next notice.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (!state_->holds(it->id))
            continue;
        // An empty hook takes the notice and does nothing with it.
        if (!it->hook || !*it->hook)
            return true;
        // Exceptions must not pass into Qt's event delivery. A hook that throws counts as having
        // taken the notice, so older hooks are not asked.
        try {
            if ((*it->hook)(n->target, n->message))
                return true;
        } catch (const std::exception& ex) {
            qWarning("notification %d: %s", n->message, ex.what());
            return true;
        } catch (...) {
            qWarning("notification %d: unknown exception", n->message);
            return true;
        }
    }
    return true;
}

} // namespace platform
