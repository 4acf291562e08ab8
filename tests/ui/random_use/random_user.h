#pragma once
// One run of the random use: a main window on a drawing, played from a seed
// by a user who presses whatever is there to press. Each step is written to
// standard error before it is taken, so that whoever watches the run (the
// parent driver of random_use_main.cpp) can name the last steps when the
// run ends badly. A fault found in the window itself (a dialog that does not
// close, a figure that holds a number that is none) is written as a line
// beginning with "FAULT:" and ends the run at once with its own status.

#include <QString>

#include <cstdint>

namespace random_use {

// The statuses of a run that found a fault (a crash ends it by its signal).
inline constexpr int kDialogStuck = 3;
inline constexpr int kFigureNotFinite = 4;
inline constexpr int kNoAnswer = 124;

struct RunSettings {
    uint64_t seed = 1;
    int steps = 100;
    QString drawing;        // empty: the fixture drawing of every kind of figure
    QString folder;         // the run's own folder: program folder, home, files
    int stepTimeoutSeconds = 60;
};

// Runs the steps in a widget application that exists; 0 when no fault was found.
int RunRandomUse(const RunSettings& settings);

} // namespace random_use
