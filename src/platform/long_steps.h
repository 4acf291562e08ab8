#pragma once
// The busy cursor of every long step, in one place. A step is what the GUI
// thread does between two turns of its event loop: the handling of a click,
// a key, a menu action, a button of a panel, a timer. While it runs, the
// loop does not turn, so nothing queued on the GUI thread could show the
// cursor; a watcher thread does, once a step has run kBusyAfter, by asking
// the window system directly (on X11, through the application's own
// connection, which is safe to use from any thread). Quick steps never
// change the cursor, so they cannot flicker.
//
// A step that opens a modal dialog, a message box or a menu waits for the
// user in the nested loop: that wait is not busy, the cursor the toolkit
// gives the window comes back at once, and the step is timed anew when the
// nested loop hands back.
//
// On a platform other than X11 nothing is shown; what would have been asked
// is still recorded (below), which is what the tests read on the offscreen
// platform.

#include <chrono>
#include <vector>

namespace platform {

// How long a step runs before the busy cursor shows.
inline constexpr std::chrono::milliseconds kBusyAfter{300};

// Starts watching the steps of the running application's GUI thread; the
// watch ends with the application. Later calls do nothing.
void WatchLongSteps();

// What the window system was asked for the busy cursor: shown (true) or
// taken away (false), and when.
struct BusyCursorAsk {
    bool busy = false;
    std::chrono::steady_clock::time_point at;
};

// Every ask since the last ForgetBusyCursorAsks, oldest first.
std::vector<BusyCursorAsk> BusyCursorAsks();
void ForgetBusyCursorAsks();

// Whether the busy cursor is shown at this moment.
bool BusyCursorShown();

} // namespace platform
