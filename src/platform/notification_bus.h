#pragma once
// The canvas tells the tool panels what happened by posted messages without
// parameters: a number WM_USER + 100 .. WM_USER + 122 addressed to a window
// class name. Here a message is a QEvent posted to one bus object, so it is
// handled after the posting routine has returned to the event loop, in
// posting order; the bus hands the class name and the number to the hook
// that is installed when the event is delivered.
//
// Hooks form a stack: installing one replaces the active hook, releasing its
// token gives the one before back. A token released out of order still takes
// only its own hook away, so the hook of a freed panel never runs. A hook
// may decline a notice (a small window that waits for one notice of its
// own, over the tool panel that hears the rest): the bus then hands it to
// the hook below, and so on down the stack.
//
// Windows hands posted messages over before the next input; CanvasWidget and
// the panels call flush() at the start of every mouse and key event so that
// the same order holds here.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// The base of the program's own message numbers.
constexpr int WM_USER = 0x0400;

class NotificationBus : public QObject {
public:
    // Takes every notice.
    using Hook = std::function<void(const QString& targetClassName, int message)>;
    // True when it took the notice; false hands it to the hook below.
    using DecliningHook = std::function<bool(const QString& targetClassName, int message)>;

    // Removes its hook when destroyed (or released); movable, not copyable.
    class HookToken {
    public:
        HookToken() = default;
        HookToken(HookToken&& other) noexcept;
        HookToken& operator=(HookToken&& other) noexcept;
        HookToken(const HookToken&) = delete;
        HookToken& operator=(const HookToken&) = delete;
        ~HookToken();
        void release();
        bool isInstalled() const;

    private:
        friend class NotificationBus;
        struct State;
        HookToken(std::weak_ptr<State> state, std::uint64_t id);
        std::weak_ptr<State> state_;
        std::uint64_t id_ = 0;
    };

    explicit NotificationBus(QObject* parent = nullptr);
    ~NotificationBus() override;

    // The program's bus, made on first use (after the application object).
    static NotificationBus& instance();

    // Posts message `n` for the window class `targetClassName`; "FNO"
    // posts nothing.
    void post(const QString& targetClassName, int n);

    [[nodiscard]] HookToken installHook(Hook hook);
    [[nodiscard]] HookToken installDecliningHook(DecliningHook hook);

    // Delivers every message posted so far.
    void flush();

    // Messages posted and not yet delivered.
    int pending() const { return pending_; }

protected:
    bool event(QEvent* e) override;

private:
    std::shared_ptr<HookToken::State> state_;
    int pending_ = 0;
};

} // namespace platform
