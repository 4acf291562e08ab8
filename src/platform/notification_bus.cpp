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

struct NotificationBus::HookToken::State {
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Hook> hook;
    };
    std::vector<Entry> stack; // the last one is active
    std::uint64_t nextId = 1;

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
    if (auto s = state_.lock())
        s->remove(id_);
    state_.reset();
    id_ = 0;
}

bool NotificationBus::HookToken::isInstalled() const
{
    const auto s = state_.lock();
    if (!s)
        return false;
    for (const auto& e : s->stack)
        if (e.id == id_)
            return true;
    return false;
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
    const std::uint64_t id = state_->nextId++;
    state_->stack.push_back({id, std::make_shared<Hook>(std::move(hook))});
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
    --pending_;
    if (state_->stack.empty())
        return true;
    // Keep the hook alive through the call even if it releases its token.
    const std::shared_ptr<Hook> hook = state_->stack.back().hook;
    if (!hook || !*hook)
        return true;
    try {
        (*hook)(n->target, n->message);
    } catch (const std::exception& ex) {
        qWarning("notification %d: %s", n->message, ex.what());
    } catch (...) {
        qWarning("notification %d: unknown exception", n->message);
    }
    return true;
}

} // namespace platform
