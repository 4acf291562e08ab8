/*
 * Tells whether a key or mouse button is held and where the cursor is, from one of three sources:
 * Qt events seen by an application-wide filter, the X server asked directly, or states set by the
 * caller. SystemInputProbe tries to open the X11 query when it is made and sends its calls there
 * if that worked, otherwise to its event probe. The event and X11 sources know the same eight keys
 * and three buttons, named by VK_ codes. The scripted source moves one state on with each query,
 * so there the order of calls matters.
 */
#include "platform/input_probe.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>

#if QT_CONFIG(xcb) && __has_include(<xcb/xcb.h>) && __has_include(<dlfcn.h>)
#define RYCAD_LIVE_X11 1
#include <dlfcn.h>
#include <xcb/xcb.h>
#else
#define RYCAD_LIVE_X11 0
#endif

namespace platform {

namespace {

// Answers 0 for a key that is not tracked, which the event filter tests before it touches keys_. A
// key added here also needs a row in the `wanted` table of X11::open(), or the two sources
// disagree about it.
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

// Keeps a code usable as an index into tables of 256 entries; 0 is excluded because it means "no
// key" in virtualKeyOf().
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
    // instance() is null once the application is destroyed, so the comparison avoids a call
    // through a dangling pointer when the probe outlives it.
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
        // On a release, buttons() no longer holds the released button, so one assignment serves
        // press and release: with left and right held, releasing left leaves right alone.
        buttons_ = me->buttons();
        cursor_ = me->globalPosition().toPoint();
        break;
    }
    case QEvent::Wheel:
        cursor_ = static_cast<QWheelEvent*>(event)->globalPosition().toPoint();
        break;
    // A widget without mouse tracking gets no move events while no button is held; entering it
    // still reports a position.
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
    // The base class answers false, so events are only watched and still reach their receivers.
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// The live X11 query. libxcb is loaded already by Qt's xcb platform plugin;
// its functions are looked up there at run time, so nothing more is linked
// and a program on another platform never touches it.

#if RYCAD_LIVE_X11

struct SystemInputProbe::X11 {
    using Clock = std::chrono::steady_clock;
    // A reply younger than this is used again, so a burst of calls costs one round trip: a reply
    // stamped at 0 ms serves a call at 14 ms, while one at 15 ms asks anew.
    static constexpr auto kReuse = std::chrono::milliseconds(15);

    void* lib = nullptr;
    // Borrowed from Qt, so the destructor does not disconnect it.
    xcb_connection_t* conn = nullptr;
    xcb_window_t root = 0;
    decltype(&xcb_query_pointer) queryPointer = nullptr;
    decltype(&xcb_query_pointer_reply) queryPointerReply = nullptr;
    decltype(&xcb_query_keymap) queryKeymap = nullptr;
    decltype(&xcb_query_keymap_reply) queryKeymapReply = nullptr;

    // Key codes of each polled virtual key.
    std::array<std::vector<std::uint8_t>, 256> keycodes;

    bool pointerValid = false;
    Clock::time_point pointerAt;
    std::uint16_t mask = 0;
    QPoint pos;
    bool keymapValid = false;
    Clock::time_point keymapAt;
    std::array<std::uint8_t, 32> keys{};

    ~X11()
    {
        if (lib)
            dlclose(lib);
    }

    // `lib` must be set before the first call. F is deduced from the variable passed, so the cast
    // takes the signature declared in the xcb headers.
    template <class F>
    bool resolve(F& f, const char* name)
    {
        f = reinterpret_cast<F>(dlsym(lib, name));
        return f != nullptr;
    }

    // Any step that fails gives null, and destroying `x` on the way out closes the library. The
    // QGuiApplication must exist by now, since a probe made before it gets no X11 query.
    static std::unique_ptr<X11> open()
    {
        auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        if (!gui)
            return nullptr;
        auto* native = gui->nativeInterface<QNativeInterface::QX11Application>();
        if (!native || !native->connection())
            return nullptr;
        auto x = std::make_unique<X11>();
        // RTLD_NOLOAD yields a handle only if the library is already in the process, but still
        // takes a reference, which the destructor gives back.
        x->lib = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!x->lib)
            return nullptr;
        x->conn = native->connection();
        decltype(&xcb_get_setup) getSetup = nullptr;
        decltype(&xcb_setup_roots_iterator) rootsIterator = nullptr;
        decltype(&xcb_get_keyboard_mapping) getMapping = nullptr;
        decltype(&xcb_get_keyboard_mapping_reply) getMappingReply = nullptr;
        if (!x->resolve(x->queryPointer, "xcb_query_pointer") ||
            !x->resolve(x->queryPointerReply, "xcb_query_pointer_reply") ||
            !x->resolve(x->queryKeymap, "xcb_query_keymap") ||
            !x->resolve(x->queryKeymapReply, "xcb_query_keymap_reply") ||
            !x->resolve(getSetup, "xcb_get_setup") ||
            !x->resolve(rootsIterator, "xcb_setup_roots_iterator") ||
            !x->resolve(getMapping, "xcb_get_keyboard_mapping") ||
            !x->resolve(getMappingReply, "xcb_get_keyboard_mapping_reply"))
            return nullptr;
        const xcb_setup_t* setup = getSetup(x->conn);
        if (!setup)
            return nullptr;
        const xcb_screen_iterator_t it = rootsIterator(setup);
        if (!it.data)
            return nullptr;
        x->root = it.data->root;

        // Which key codes carry the polled keys' symbols.
        const int first = setup->min_keycode;
        // Both ends count: key codes 8 to 255 make 248.
        const int count = int(setup->max_keycode) - first + 1;
        if (count <= 0)
            return nullptr;
        xcb_get_keyboard_mapping_reply_t* map = getMappingReply(
            x->conn, getMapping(x->conn, xcb_keycode_t(first), std::uint8_t(count)), nullptr);
        if (!map)
            return nullptr;
        // The symbols follow directly after the fixed-size reply header, `per` of them for each
        // key code.
        const auto* syms = reinterpret_cast<const xcb_keysym_t*>(map + 1);
        const int per = map->keysyms_per_keycode;
        const std::size_t total = std::size_t(map->length); // 4-byte units after the header
        // The six paging and arrow keys have two rows each, so a key code bearing either symbol
        // counts as that key.
        const struct {
            int vk;
            xcb_keysym_t sym;
        } wanted[] = {
            {VK_ESCAPE, 0xFF1B}, {VK_PRIOR, 0xFF55}, {VK_NEXT, 0xFF56},   {VK_LEFT, 0xFF51},
            {VK_UP, 0xFF52},     {VK_RIGHT, 0xFF53}, {VK_DOWN, 0xFF54},   {VK_SCROLL, 0xFF14},
            {VK_PRIOR, 0xFF9A},  {VK_NEXT, 0xFF9B},  {VK_LEFT, 0xFF96},   {VK_UP, 0xFF97},
            {VK_RIGHT, 0xFF98},  {VK_DOWN, 0xFF99},
        };
        for (int k = 0; k < count && per > 0; ++k) {
            for (int j = 0; j < per; ++j) {
                // With 7 symbols per code and a first code of 8, k = 2 and j = 3 give index 17,
                // which belongs to key code 10. The check against `total` keeps the read inside
                // the reply.
                const std::size_t idx = std::size_t(k) * std::size_t(per) + std::size_t(j);
                if (idx >= total)
                    break;
                // A code carrying the same symbol in several columns is added more than once;
                // isDown() then merely tests its bit again.
                for (const auto& w : wanted)
                    if (syms[idx] == w.sym)
                        x->keycodes[std::size_t(w.vk)].push_back(std::uint8_t(first + k));
            }
        }
        // xcb replies are allocated with malloc and owned by the caller.
        std::free(map);
        return x;
    }

    void refreshPointer()
    {
        const auto now = Clock::now();
        if (pointerValid && now - pointerAt < kReuse)
            return;
        xcb_query_pointer_reply_t* r = queryPointerReply(conn, queryPointer(conn, root), nullptr);
        // Without a reply the previous mask and position stand, and the time stamp stays old, so a
        // later call can ask again.
        if (!r)
            return;
        mask = r->mask;
        const double dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
        // The server counts device pixels; dividing gives logical ones, so 301 at a ratio of 1.5
        // becomes 201.
        pos = dpr > 0 ? QPoint(int(std::lround(r->root_x / dpr)), int(std::lround(r->root_y / dpr)))
                      : QPoint(r->root_x, r->root_y);
        std::free(r);
        pointerValid = true;
        pointerAt = now;
    }

    void refreshKeymap()
    {
        const auto now = Clock::now();
        if (keymapValid && now - keymapAt < kReuse)
            return;
        xcb_query_keymap_reply_t* r = queryKeymapReply(conn, queryKeymap(conn), nullptr);
        if (!r)
            return;
        std::copy(std::begin(r->keys), std::end(r->keys), keys.begin());
        std::free(r);
        keymapValid = true;
        keymapAt = now;
    }

    bool isDown(int vk)
    {
        // X numbers the middle button 2 and the right one 3. Buttons come with the pointer reply,
        // so they need no key codes.
        switch (vk) {
        case VK_LBUTTON: refreshPointer(); return mask & XCB_KEY_BUT_MASK_BUTTON_1;
        case VK_MBUTTON: refreshPointer(); return mask & XCB_KEY_BUT_MASK_BUTTON_2;
        case VK_RBUTTON: refreshPointer(); return mask & XCB_KEY_BUT_MASK_BUTTON_3;
        default: break;
        }
        // A key that no key code carries is reported as up without asking the server.
        if (!validKey(vk) || keycodes[std::size_t(vk)].empty())
            return false;
        refreshKeymap();
        // The keymap holds one bit per key code: code 100 is bit 4 of byte 12.
        for (std::uint8_t code : keycodes[std::size_t(vk)])
            if (keys[code / 8] & (1u << (code % 8)))
                return true;
        return false;
    }

    QPoint cursorPos()
    {
        refreshPointer();
        return pos;
    }
};

SystemInputProbe::SystemInputProbe() : x11_(X11::open()) {}

#else

// Lets the shared methods below compile without X11; x11_ stays null in this branch, so they use
// the event probe.
struct SystemInputProbe::X11 {
    bool isDown(int) { return false; }
    QPoint cursorPos() { return QPoint(); }
};

SystemInputProbe::SystemInputProbe() = default;

#endif

// Defined here, where X11 is a complete type, as deleting it through a unique_ptr requires.
SystemInputProbe::~SystemInputProbe() = default;

bool SystemInputProbe::isDown(int vk)
{
    return x11_ ? x11_->isDown(vk) : events_.isDown(vk);
}

QPoint SystemInputProbe::cursorPos()
{
    return x11_ ? x11_->cursorPos() : events_.cursorPos();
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
    // Freezes a running script at the state the next query would have given, then drops it. The
    // copy must come before the clear. With three states and one query made, the second becomes
    // the standing state.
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

// Unlike the setters, this does not take over the script's current state: the cursor goes back to
// the standing one.
void ScriptedInputProbe::releaseAll()
{
    script_.clear();
    standing_.keys.reset();
}

// The standing state is kept underneath, and an empty vector returns to it.
void ScriptedInputProbe::setScript(std::vector<State> states)
{
    script_ = std::move(states);
    step_ = 0;
}

// Both isDown() and cursorPos() use up a state. With states A and B, successive queries see A, B,
// B and so on, as the last one repeats. The reference points into the probe's own storage, so it
// must be used before the script or standing state changes.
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
    // Taken before the code is checked, so a query for an invalid key also moves the script on.
    const State& s = next();
    return validKey(vk) && s.keys.test(std::size_t(vk));
}

QPoint ScriptedInputProbe::cursorPos()
{
    return next().cursor;
}

} // namespace platform
