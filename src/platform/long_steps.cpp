#include "platform/long_steps.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#if QT_CONFIG(xcb) && __has_include(<xcb/xcb.h>) && __has_include(<dlfcn.h>)
#define RYCAD_X11_CURSOR 1
#include <dlfcn.h>
#include <xcb/xcb.h>
#else
#define RYCAD_X11_CURSOR 0
#endif

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// The record the tests read, apart from the watch so that it outlives it.
std::mutex& AsksLock()
{
    static std::mutex m;
    return m;
}
std::vector<BusyCursorAsk>& Asks()
{
    static std::vector<BusyCursorAsk> asks;
    return asks;
}
void Record(bool busy)
{
    const std::lock_guard lock(AsksLock());
    Asks().push_back({busy, Clock::now()});
}

// The window system's own watch cursor, set on the program's windows. libxcb
// is loaded already by Qt's xcb platform plugin; its functions are looked
// up there, so nothing more is linked and another platform never touches it.
class X11Cursor {
public:
#if RYCAD_X11_CURSOR
    ~X11Cursor()
    {
        if (lib_)
            dlclose(lib_);
    }

    static std::unique_ptr<X11Cursor> open()
    {
        auto* native = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                               : nullptr;
        if (!native || !native->connection())
            return nullptr;
        auto x = std::make_unique<X11Cursor>();
        x->lib_ = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!x->lib_)
            return nullptr;
        x->conn_ = native->connection();
        decltype(&xcb_generate_id) generateId = nullptr;
        decltype(&xcb_open_font) openFont = nullptr;
        decltype(&xcb_create_glyph_cursor) createCursor = nullptr;
        decltype(&xcb_close_font) closeFont = nullptr;
        if (!x->resolve(generateId, "xcb_generate_id") || !x->resolve(openFont, "xcb_open_font") ||
            !x->resolve(createCursor, "xcb_create_glyph_cursor") ||
            !x->resolve(closeFont, "xcb_close_font") ||
            !x->resolve(x->changeAttributes_, "xcb_change_window_attributes") ||
            !x->resolve(x->flush_, "xcb_flush"))
            return nullptr;
        // The watch of the server's cursor font, white on black, as every X
        // client finds it.
        constexpr std::uint16_t kWatchGlyph = 150;
        const xcb_font_t font = generateId(x->conn_);
        openFont(x->conn_, font, std::uint16_t(std::strlen("cursor")), "cursor");
        x->watch_ = generateId(x->conn_);
        createCursor(x->conn_, x->watch_, font, font, kWatchGlyph, kWatchGlyph + 1, 0, 0, 0, 0xFFFF,
                     0xFFFF, 0xFFFF);
        closeFont(x->conn_, font);
        x->flush_(x->conn_);
        return x;
    }

    // The windows a step's cursor goes to: the program's shown top-level
    // windows. On the GUI thread.
    void takeWindows()
    {
        windows_.clear();
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (w->isVisible() && w->handle())
                windows_.push_back(std::uint32_t(w->winId()));
        }
    }

    // From the watcher, under the watch's lock.
    void showWatch()
    {
        for (const std::uint32_t w : windows_)
            changeAttributes_(conn_, w, XCB_CW_CURSOR, &watch_);
        flush_(conn_);
    }

private:
    template <class F>
    bool resolve(F& f, const char* name)
    {
        f = reinterpret_cast<F>(dlsym(lib_, name));
        return f != nullptr;
    }

    void* lib_ = nullptr;
    xcb_connection_t* conn_ = nullptr;
    std::uint32_t watch_ = 0;
    decltype(&xcb_change_window_attributes) changeAttributes_ = nullptr;
    decltype(&xcb_flush) flush_ = nullptr;
    std::vector<std::uint32_t> windows_;
#else
    static std::unique_ptr<X11Cursor> open() { return nullptr; }
    void takeWindows() {}
    void showWatch() {}
#endif
};

// Steps with no more than this between them, the GUI thread busy for most
// of their time, are one wait for the user: the queued work of one click
// (its notices, the repaint the toolkit holds back a few milliseconds). A
// drag whose moves leave the thread idle most of the time is not.
constexpr auto kNoWait = std::chrono::milliseconds(20);
constexpr double kMostly = 0.8;

// The watch of the steps. Every event the GUI thread's objects receive is
// seen on its way in, ahead of every event filter (one that takes a key for
// a shortcut hides it from the filters after it): the first after a turn of
// the loop begins a step, which goes on with the time of the steps before
// when the loop hardly waited in between (kNoWait, kMostly). The
// dispatcher's signals come at each turn of a loop (`aboutToBlock`, and
// `awake`): a turn of the loop the step was begun in (or of one further
// out: a test's own processing of events) ends it; a turn of a loop nested
// inside it is the step waiting for the user, and a step's time runs again
// from each turn that hands back to it. The busy cursor shown by a step
// that ended goes once the loop has waited, so that a step that follows at
// once keeps it without a flicker.
class StepWatch : public QObject {
public:
    explicit StepWatch(QCoreApplication* app)
        : QObject(app), x11_(X11Cursor::open()), giveBack_(QEvent::Type(QEvent::registerEventType()))
    {
        guiThread() = app->thread();
        QInternal::registerCallback(QInternal::EventNotifyCallback, &StepWatch::delivering);
        if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(app->thread())) {
            connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] { turn(false); });
            connect(d, &QAbstractEventDispatcher::awake, this, [this] { turn(true); });
        }
        watcher_ = std::thread([this] { watch(); });
        // Before the application lets its window system go.
        qAddPostRoutine(&StepWatch::stopRunning);
    }
    ~StepWatch() override { stop(); }
    StepWatch(const StepWatch&) = delete;
    StepWatch& operator=(const StepWatch&) = delete;

    // Set and cleared on the GUI thread; read there alone.
    static StepWatch*& running()
    {
        static StepWatch* watch = nullptr;
        return watch;
    }

    bool shown()
    {
        const std::lock_guard lock(m_);
        return shown_;
    }

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != giveBack_)
            return;
        bool restore = false;
        {
            const std::lock_guard lock(m_);
            if (state_ == State::Ended && shown_ && generation_ == postedFor_)
                restore = takeAway();
        }
        if (restore)
            restoreToolkitCursors();
    }

private:
    enum class State {
        Idle,    // no step since the loop waited
        Running, // a step's time runs
        Waiting, // a step waits for the user in a nested loop
        Ended,   // a step ended at a turn of its loop; the loop may not wait
    };

    // The thread the watch's application runs on, read by every thread.
    static std::atomic<QThread*>& guiThread()
    {
        static std::atomic<QThread*> thread{nullptr};
        return thread;
    }

    // Every event on its way to its receiver, in any thread: {receiver,
    // event, result}. False lets it go on. Another thread's events are none
    // of the watch's, and it touches nothing of it.
    static bool delivering(void** data)
    {
        if (QThread::currentThread() != guiThread().load(std::memory_order_relaxed))
            return false;
        StepWatch* w = running();
        // A step under way costs a load or two per event.
        if (w && !w->busy_.load(std::memory_order_relaxed) && data[0] != w)
            w->begin();
        return false;
    }

    static void stopRunning()
    {
        if (StepWatch* w = running())
            w->stop();
    }

    static int loopLevel() { return QThread::currentThread()->loopLevel(); }

    void begin()
    {
        const int level = loopLevel();
        bool restore = false;
        {
            const std::lock_guard lock(m_);
            const Clock::time_point now = Clock::now();
            if (state_ != State::Waiting)
                stepLevel_ = level;
            const bool goesOn = state_ == State::Ended && now - endedAt_ <= kNoWait &&
                                double(carried_.count()) >=
                                    kMostly * double((now - stretchFrom_).count());
            if (!goesOn) {
                restore = shown_ && takeAway();
                stretchFrom_ = now;
                carried_ = Clock::duration::zero();
            }
            since_ = now;
            state_ = State::Running;
            busy_.store(true, std::memory_order_relaxed);
            ++generation_;
            if (x11_)
                x11_->takeWindows();
        }
        wake_.notify_one();
        if (restore)
            restoreToolkitCursors();
    }

    void turn(bool awake)
    {
        bool restore = false;
        {
            const std::lock_guard lock(m_);
            if (state_ == State::Idle || state_ == State::Ended)
                return;
            const int level = loopLevel();
            const Clock::time_point now = Clock::now();
            if (level <= stepLevel_) {
                state_ = State::Ended;
                endedAt_ = now;
                carried_ += now - since_;
                busy_.store(false, std::memory_order_relaxed);
            } else if (awake) {
                // A nested loop hands back (or goes on with what came).
                state_ = State::Running;
                since_ = stretchFrom_ = now;
                carried_ = Clock::duration::zero();
                busy_.store(true, std::memory_order_relaxed);
            } else {
                // A nested loop waits for the user.
                state_ = State::Waiting;
                busy_.store(false, std::memory_order_relaxed);
                restore = shown_ && takeAway();
            }
            ++generation_;
        }
        wake_.notify_one();
        if (restore)
            restoreToolkitCursors();
    }

    // Under the lock.
    bool takeAway()
    {
        shown_ = false;
        Record(false);
        return true;
    }

    void restoreToolkitCursors()
    {
        if (!x11_)
            return;
        // The toolkit gives every window its own cursor again: the arrow, a
        // command's cross, the dialog's.
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        QGuiApplication::restoreOverrideCursor();
    }

    void watch()
    {
        std::unique_lock lock(m_);
        while (!stopping_) {
            const std::uint64_t generation = generation_;
            const auto changed = [&] { return stopping_ || generation_ != generation; };
            if (state_ == State::Running && !shown_) {
                if (wake_.wait_until(lock, since_ + kBusyAfter - carried_, changed))
                    continue;
                // The same stretch of the same step, past its moment. The
                // ask goes out before `shown_` says so, under the lock, so
                // that the GUI thread's giving back always follows it.
                if (x11_)
                    x11_->showWatch();
                shown_ = true;
                Record(true);
            } else if (state_ == State::Ended && shown_ && postedFor_ != generation) {
                if (wake_.wait_until(lock, endedAt_ + kNoWait, changed))
                    continue;
                // The loop has waited: the GUI thread takes the cursor back
                // as its next event.
                postedFor_ = generation;
                QCoreApplication::postEvent(this, new QEvent(giveBack_));
            } else {
                wake_.wait(lock, changed);
            }
        }
    }

    void stop()
    {
        QInternal::unregisterCallback(QInternal::EventNotifyCallback, &StepWatch::delivering);
        {
            const std::lock_guard lock(m_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (watcher_.joinable())
            watcher_.join();
        if (running() == this)
            running() = nullptr;
    }

    std::unique_ptr<X11Cursor> x11_;
    const QEvent::Type giveBack_;
    std::thread watcher_;
    std::mutex m_;
    std::condition_variable wake_;
    // Whether a step's time runs; read without the lock by the filter.
    std::atomic<bool> busy_{false};
    // Under m_:
    State state_ = State::Idle;
    int stepLevel_ = 0; // the loop level the step began in
    Clock::time_point since_;       // when the running step began
    Clock::time_point stretchFrom_; // when the first of the steps it goes on with began
    Clock::duration carried_{};     // how long those steps ran before it
    Clock::time_point endedAt_;
    std::uint64_t generation_ = 0;
    std::uint64_t postedFor_ = 0;
    bool shown_ = false;
    bool stopping_ = false;
};

} // namespace

void WatchLongSteps()
{
    auto* app = QCoreApplication::instance();
    if (!app || StepWatch::running())
        return;
    StepWatch::running() = new StepWatch(app);
}

std::vector<BusyCursorAsk> BusyCursorAsks()
{
    const std::lock_guard lock(AsksLock());
    return Asks();
}

void ForgetBusyCursorAsks()
{
    const std::lock_guard lock(AsksLock());
    Asks().clear();
}

bool BusyCursorShown()
{
    StepWatch* w = StepWatch::running();
    return w && w->shown();
}

} // namespace platform
