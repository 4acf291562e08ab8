#pragma once
// The asynchronous key and button polls of long drawings and long commands:
// whether a mouse button or key is held down at this moment, and where the
// cursor is, asked while the main thread is busy and processes no events.
// Nothing here ever processes events.
//
// SystemInputProbe is the running program's: where the application runs on
// X11 it asks the X server (the answer reused for about 15 ms), so a button
// pressed during a long drawing is seen; elsewhere it answers from
// EventFilterInputProbe, which keeps the state from an application event
// filter: presses and releases of the mouse buttons and of the polled keys,
// and the cursor's global position.
// ScriptedInputProbe answers what a test sets, or a script of states, one
// state per query.

#include <QObject>
#include <QPoint>

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

class QCoreApplication;

namespace platform {

// Virtual-key codes of the buttons and keys that are polled.
enum VirtualKey : int {
    VK_LBUTTON = 0x01,
    VK_RBUTTON = 0x02,
    VK_MBUTTON = 0x04,
    VK_ESCAPE = 0x1B,
    VK_PRIOR = 0x21, // Page Up
    VK_NEXT = 0x22,  // Page Down
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_SCROLL = 0x91, // Scroll Lock
};

class InputProbe {
public:
    virtual ~InputProbe() = default;
    // Whether the button or key `vk` is held down now.
    virtual bool isDown(int vk) = 0;
    // The cursor's position on the screen, in screen pixels.
    virtual QPoint cursorPos() = 0;

    // The platform call's form: the high bit set while held.
    std::int16_t GetAsyncKeyState(int vk) { return isDown(vk) ? std::int16_t(-0x8000) : 0; }
};

class EventFilterInputProbe : public QObject, public InputProbe {
public:
    // Watches the events of `app` (the running application when null) from
    // now on; stops when destroyed.
    explicit EventFilterInputProbe(QCoreApplication* app = nullptr);
    ~EventFilterInputProbe() override;

    bool isDown(int vk) override;
    QPoint cursorPos() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoreApplication* app_ = nullptr;
    std::bitset<256> keys_;
    Qt::MouseButtons buttons_;
    QPoint cursor_;
};

class SystemInputProbe : public InputProbe {
public:
    // Needs the application object.
    SystemInputProbe();
    ~SystemInputProbe() override;

    // Whether the answers come from the X server rather than from events.
    bool isLive() const { return x11_ != nullptr; }

    bool isDown(int vk) override;
    QPoint cursorPos() override;

private:
    struct X11;
    std::unique_ptr<X11> x11_;
    EventFilterInputProbe events_;
};

class ScriptedInputProbe : public InputProbe {
public:
    struct State {
        std::bitset<256> keys;
        QPoint cursor;
        static State of(std::initializer_list<int> down, QPoint cursor = QPoint());
    };

    // The standing state; setting it ends a running script.
    void setDown(int vk, bool down);
    void setCursorPos(QPoint pos);
    void releaseAll();

    // The k-th query from now (isDown or cursorPos) sees states[k]; the last
    // state then stays.
    void setScript(std::vector<State> states);

    // Queries answered so far.
    int queries() const { return queries_; }

    bool isDown(int vk) override;
    QPoint cursorPos() override;

private:
    const State& next();
    State standing_;
    std::vector<State> script_;
    std::size_t step_ = 0;
    int queries_ = 0;
};

} // namespace platform
