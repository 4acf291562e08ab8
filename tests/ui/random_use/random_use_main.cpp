// The random-use test: the main window played from seeds by a user who
// presses whatever is there to press (random_user.h). Each seed runs in a
// process of its own, started from this one, so that a crash, a sanitizer's
// report or a step that never ends is caught here and told with the seed
// and the last steps before it, from which the case can be replayed
// (--seed N --steps K) and made a scenario test.
//
//   random_use                          the seeds and steps CI runs
//   random_use --seeds 100-199          other seeds (also "3,5,9" or "1-4,10")
//   random_use --seeds 1000 --minutes 30   seed after seed from 1000 for 30 minutes
//   random_use --seed 17 --steps 250 --verbose   one run, every step shown
//   random_use --drawing plan.jww       another drawing than the fixture
//   random_use --write-fixture f.ryj    writes the fixture drawing and ends

#include "random_user.h"

#include "fixture_drawing.h"

#include "ui/mainwindow/application.h"
#include "ui/mainwindow/main_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Arguments select one of three modes: write the fixture drawing, play one seed in this process,
// or drive a list of seeds. The driver starts its own binary again for each seed with --child, and
// learns how the run went from the exit status, the ending signal and the log that takes the
// child's output. The child inherits this process's environment through environ and changes only
// its own copy, which it must do before the application object exists. Log lines are sorted into
// steps and everything else for the failure report. The driver returns 0 when each seed passed, 1
// when one failed, and 2 without a temporary folder.
extern char** environ;

namespace random_use {
namespace {

// After a successful Parse, seeds holds at least one entry; the child plays only the first.
struct Options {
    std::vector<uint64_t> seeds;
    int steps = 400;
    // Above zero, Drive counts up from the first seed until the time is over; at zero it plays the
    // list once.
    double minutes = 0;
    QString drawing;
    // Seconds. The child's watchdog uses the value as it is, while the driver waits 30 s longer.
    int stepTimeout = 60;
    bool child = false;
    bool verbose = false;
    // Handed from the driver to the child; when empty, the child makes a temporary folder of its
    // own.
    QString folder;
    QString fixtureOut;
};

// The seeds CI runs, and their steps: about a minute in the sanitized build
// on two cores.
constexpr const char* kCiSeeds = "1-10";

// Appends the seeds in the order given, duplicates included: "1-4,10" gives 1, 2, 3, 4, 10. On
// false, out may already hold the parts before the bad one.
bool ParseSeeds(const QString& text, std::vector<uint64_t>& out)
{
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(QLatin1Char('-'));
        // ok2 starts true because a single number has no second end to convert.
        bool ok1 = false, ok2 = true;
        const uint64_t from = ends[0].toULongLong(&ok1);
        const uint64_t to = ends.size() == 2 ? ends[1].toULongLong(&ok2) : from;
        // Refuses "5-2", "1-2-3" and "-5", whose first end is an empty string.
        if (!ok1 || !ok2 || ends.size() > 2 || to < from)
            return false;
        for (uint64_t s = from; s <= to; ++s)
            out.push_back(s);
    }
    // A text of commas alone has no parts and is refused here.
    return !out.empty();
}

void Usage()
{
    std::fprintf(stderr,
                 "random_use [--seeds LIST | --seed N] [--steps K] [--minutes M] [--drawing PATH]\n"
                 "           [--step-timeout S] [--verbose] | --write-fixture PATH\n"
                 "  LIST: seeds and ranges, \"1-6\" or \"3,5,9\"; with --minutes the run goes on\n"
                 "  with the seeds after the list's first until M minutes have passed.\n");
}

// Returns nothing after printing the reason, and main then ends with 2. The two flags without a
// value are taken first; any other option uses up the argument after it.
std::optional<Options> Parse(const QStringList& args)
{
    Options o;
    // Parsed only after the loop, so a later --seeds or --seed replaces an earlier one and this
    // default.
    QString seeds = QString::fromLatin1(kCiSeeds);
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        const QString value = hasValue ? args[i + 1] : QString();
        bool ok = true;
        if (a == QLatin1String("--child")) {
            o.child = true;
            continue;
        }
        if (a == QLatin1String("--verbose")) {
            o.verbose = true;
            continue;
        }
        if (!hasValue) {
            Usage();
            return std::nullopt;
        }
        // Steps over the value, so that the loop's own increment lands on the next option.
        ++i;
        // The drawing and fixture paths are made absolute here because UseTheRunsSurroundings
        // later changes the working folder, where a relative path would point elsewhere.
        if (a == QLatin1String("--seeds") || a == QLatin1String("--seed"))
            seeds = value;
        else if (a == QLatin1String("--steps"))
            o.steps = value.toInt(&ok);
        else if (a == QLatin1String("--minutes"))
            o.minutes = value.toDouble(&ok);
        else if (a == QLatin1String("--drawing"))
            o.drawing = QFileInfo(value).absoluteFilePath();
        else if (a == QLatin1String("--step-timeout"))
            o.stepTimeout = value.toInt(&ok);
        else if (a == QLatin1String("--folder"))
            o.folder = value;
        else if (a == QLatin1String("--write-fixture"))
            o.fixtureOut = QFileInfo(value).absoluteFilePath();
        else
            ok = false;
        // False for an unknown option as well as for a number that does not convert.
        if (!ok) {
            Usage();
            return std::nullopt;
        }
    }
    if (!ParseSeeds(seeds, o.seeds) || o.steps < 1 || o.stepTimeout < 1) {
        Usage();
        return std::nullopt;
    }
    // Checked before a seed starts, so a mistyped path gives one message and not a failed run per
    // seed.
    if (!o.drawing.isEmpty() && !QFileInfo(o.drawing).isFile()) {
        std::fprintf(stderr, "random_use: no drawing at %s\n", o.drawing.toUtf8().constData());
        return std::nullopt;
    }
    return o;
}

// ---- The run of one seed, in this process ----

// The screen, locale and looks of the test programs (tests/test_main.cpp),
// and a home of the run's own: nothing the run writes lands elsewhere.
void UseTheRunsSurroundings(const QString& folder)
{
    // These would change the style or scale of the widgets, and with them the positions a seed's
    // steps hit.
    for (const char* look : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
                             "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                             "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI"})
        unsetenv(look);
    const char* watched = std::getenv("RYCAD_TEST_PLATFORM");
    // A variable that is set but empty counts as not set and gives the offscreen screen.
    const std::string platform = watched && *watched
                                     ? std::string(watched)
                                     : std::string("offscreen:configfile=") + RYCAD_TEST_DATA_DIR +
                                           "/desktop_screen.json";
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LANGUAGE");
    const QString home = folder + QStringLiteral("/home");
    // The empty entry makes the home folder itself.
    for (const char* sub : {"", "/.config", "/.local/share", "/.cache", "/.local/state", "/tmp"})
        QDir().mkpath(home + QString::fromLatin1(sub));
    const auto set = [&](const char* name, const char* sub) {
        setenv(name, (home + QString::fromLatin1(sub)).toUtf8().constData(), 1);
    };
    set("HOME", "");
    set("XDG_CONFIG_HOME", "/.config");
    set("XDG_DATA_HOME", "/.local/share");
    set("XDG_CACHE_HOME", "/.cache");
    set("XDG_STATE_HOME", "/.local/state");
    set("TMPDIR", "/tmp");
    const QString runtime = home + QStringLiteral("/run");
    QDir().mkpath(runtime);
    // The XDG specification asks for a runtime folder that only its owner can enter, and Qt checks
    // for it.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("XDG_RUNTIME_DIR", runtime.toUtf8().constData(), 1);
    // Files written under a relative name now land in the run's home. A failure is told, but the
    // run goes on.
    if (chdir(home.toUtf8().constData()) != 0)
        std::perror("random_use: chdir");
}

// The toolkit's messages, less the offscreen platform's notes on what it
// cannot do, which every run would repeat.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    // In the numeric order of QtMsgType, where info comes last with 4; the min below keeps the
    // index inside the table.
    static const char* const kinds[] = {"debug", "warning", "critical", "fatal", "info"};
    std::fprintf(stderr, "qt %s: %s\n", kinds[std::min<int>(type, 4)], text.toUtf8().constData());
    // The abort ends the process by a signal, which RunSeed reports as such.
    if (type == QtFatalMsg)
        std::abort();
}

int RunChild(int argc, char** argv, const Options& o)
{
    qInstallMessageHandler(QuietPlatformNotes);
    // Declared before the application, so it is destroyed after it and the folder outlasts
    // whatever the application still writes on its way out.
    std::optional<QTemporaryDir> own;
    QString folder = o.folder;
    if (folder.isEmpty()) {
        own.emplace();
        folder = own->path();
    }
    // Must come before the application object, since Qt reads the platform and its style and scale
    // variables while constructing it.
    UseTheRunsSurroundings(folder);
    ui::RyApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("RyCAD"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("RyCAD"));
    RunSettings s;
    s.seed = o.seeds.front();
    s.steps = o.steps;
    s.drawing = o.drawing;
    s.folder = folder;
    s.stepTimeoutSeconds = o.stepTimeout;
    // This becomes the exit status that RunSeed turns into words.
    return RunRandomUse(s);
}

// Needs no child process. The temporary home is declared first and so outlives the application and
// the window.
int WriteFixture(int argc, char** argv, const Options& o)
{
    QTemporaryDir home;
    UseTheRunsSurroundings(home.path());
    ui::RyApplication app(argc, argv);
    ui::TFRycad1 w;
    // The same size as the window PrepareDrawing makes its fixture in; the figures are placed by
    // fractions of the view.
    w.resize(1100, 750);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w) || !WriteFixtureDrawing(w, o.fixtureOut)) {
        std::fprintf(stderr, "random_use: the fixture was not written\n");
        return 1;
    }
    std::printf("%s\n", o.fixtureOut.toUtf8().constData());
    return 0;
}

// ---- The driver: each seed in a child process ----

struct ChildEnd {
    bool ok = false;
    // Completes the sentence "the run ..." in Report; empty when the run passed.
    QString how;
};

// The command goes through the driver again, without --child, and --verbose then prints the whole
// log. The quotes keep a drawing path with spaces in one piece for the shell.
QString Replay(const QString& self, uint64_t seed, const Options& o)
{
    QString r = QStringLiteral("%1 --seed %2 --steps %3").arg(self).arg(seed).arg(o.steps);
    if (!o.drawing.isEmpty())
        r += QStringLiteral(" --drawing '%1'").arg(o.drawing);
    return r + QStringLiteral(" --verbose");
}

// Starts this program for one seed with its output into `log`, and waits
// for it; a child whose output stands still for longer than a step may take
// is ended (its own watchdog ends a step that does not end first).
ChildEnd RunSeed(const QString& self, uint64_t seed, const Options& o, const QString& folder,
                 const QString& log)
{
    std::vector<std::string> args = {self.toStdString(), "--child", "--seed", std::to_string(seed),
                                     "--steps", std::to_string(o.steps), "--folder",
                                     folder.toStdString(), "--step-timeout",
                                     std::to_string(o.stepTimeout)};
    if (!o.drawing.isEmpty()) {
        args.push_back("--drawing");
        args.push_back(o.drawing.toStdString());
    }
    // Pointers into the strings of args, taken only once args is complete: a later push_back could
    // move the strings and leave these dangling.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string logPath = log.toStdString();
    // Standard output is opened on the log first and standard error then joined to it, so both
    // write through one file position and neither overwrites the other.
    posix_spawn_file_actions_addopen(&files, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (started != 0)
        return {false, QStringLiteral("could not be started")};

    // In milliseconds: a step timeout of 60 gives 90000. The extra 30 s let the child's watchdog
    // act first, which can name the step.
    const int patience = (o.stepTimeout + 30) * 1000;
    QElapsedTimer still;
    still.start();
    // No file has this size, so the first look counts as progress.
    qint64 lastSize = -1;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // A fresh QFileInfo each time, because one that is kept may answer with a cached size.
        const qint64 size = QFileInfo(log).size();
        if (size != lastSize) {
            lastSize = size;
            still.restart();
        } else if (still.elapsed() > patience) {
            kill(pid, SIGKILL);
            // Waits for the killed child to be collected, so that no zombie process stays behind.
            waitpid(pid, &status, 0);
            return {false, QStringLiteral("gave no sign for %1 s and was ended").arg(patience / 1000)};
        }
    }
    if (WIFSIGNALED(status))
        return {false, QStringLiteral("ended by signal %1 (%2)")
                           .arg(WTERMSIG(status))
                           .arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status))))};
    // Valid only for a child that exited by itself, hence after the signal check.
    const int code = WEXITSTATUS(status);
    if (code == 0)
        return {true, {}};
    const char* what = code == kDialogStuck      ? " (a dialog that cannot be closed)"
                       : code == kFigureNotFinite ? " (a figure that holds no number)"
                       : code == kNoAnswer        ? " (no answer)"
                                                  : "";
    return {false, QStringLiteral("ended with status %1%2").arg(code).arg(QString::fromLatin1(what))};
}

// The run's own lines: its steps, what happened inside a step (indented by
// two), its start and its end; anything else is what the program or a
// sanitizer said.
bool IsStepLine(const QString& line)
{
    // Exactly two spaces mark a line from inside a step, such as "  menu: Esc". A sanitizer's
    // stack frame, indented by four, has a space at index 2 and counts as program output.
    const bool inside = line.startsWith(QLatin1String("  ")) && line.size() > 2 && line[2] != u' ';
    return inside || line.startsWith(QLatin1String("step ")) ||
           line.startsWith(QLatin1String("seed ")) || line.startsWith(QLatin1String("the window"));
}

// Keeps the last 30 step lines, which lead up to the failure, but the first 60 others, since a
// report names its fault at the top. If the log cannot be opened, both stay empty and the failure
// is still printed.
void Report(uint64_t seed, const ChildEnd& end, const QString& log, const QString& replay)
{
    QFile f(log);
    std::deque<QString> steps;
    QStringList said;
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& raw : f.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw);
            if (IsStepLine(line)) {
                steps.push_back(line);
                if (steps.size() > 30)
                    steps.pop_front();
            } else if (!line.trimmed().isEmpty() && said.size() < 60) {
                said << line;
            }
        }
    }
    const bool sanitizer = std::any_of(said.begin(), said.end(), [](const QString& s) {
        return s.contains(QLatin1String("Sanitizer")) || s.contains(QLatin1String("runtime error:"));
    });
    std::printf("random use: seed %llu FAILED: the run %s%s\n", static_cast<unsigned long long>(seed),
                end.how.toUtf8().constData(), sanitizer ? " with a sanitizer's report" : "");
    std::printf("  the last steps:\n");
    for (const QString& s : steps)
        std::printf("    %s\n", s.toUtf8().constData());
    if (!said.isEmpty()) {
        std::printf("  what the run said:\n");
        for (const QString& s : said)
            std::printf("    %s\n", s.toUtf8().constData());
    }
    std::printf("  replay: %s\n", replay.toUtf8().constData());
    std::fflush(stdout);
}

int Drive(const Options& o)
{
    // Resolves to the absolute path of the running binary, whatever argv[0] or the working folder
    // says.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QElapsedTimer clock;
    clock.start();
    // Half a minute gives 30000 ms.
    const qint64 budget = static_cast<qint64>(o.minutes * 60000);
    std::vector<uint64_t> failed;
    int runs = 0;
    for (size_t i = 0;; ++i) {
        uint64_t seed = 0;
        if (budget > 0) {
            // Looked at only between runs, so a run that has begun is played to its end past the
            // budget.
            if (clock.elapsed() >= budget)
                break;
            // Only the list's first seed counts here: 1000 is followed by 1001, 1002 and so on.
            seed = o.seeds.front() + i;
        } else {
            if (i >= o.seeds.size())
                break;
            seed = o.seeds[i];
        }
        // One folder per seed, removed at the end of each pass; the log in it must be reported or
        // printed before then.
        QTemporaryDir dir;
        if (!dir.isValid()) {
            std::printf("random use: no temporary folder\n");
            return 2;
        }
        const QString log = dir.filePath(QStringLiteral("run.log"));
        QElapsedTimer took;
        took.start();
        const ChildEnd end = RunSeed(self, seed, o, dir.filePath(QStringLiteral("run")), log);
        ++runs;
        if (end.ok) {
            std::printf("random use: seed %llu, %d steps: no fault (%.1f s)\n",
                        static_cast<unsigned long long>(seed), o.steps, took.elapsed() / 1000.0);
        } else {
            failed.push_back(seed);
            Report(seed, end, log, Replay(self, seed, o));
        }
        if (o.verbose) {
            QFile f(log);
            if (f.open(QIODevice::ReadOnly))
                std::printf("%s", f.readAll().constData());
        }
        std::fflush(stdout);
    }
    if (failed.empty()) {
        std::printf("random use: %d seeds of %d steps, no fault\n", runs, o.steps);
        return 0;
    }
    QStringList names;
    for (const uint64_t s : failed)
        names << QString::number(s);
    std::printf("random use: %d of %d seeds failed: %s\n", static_cast<int>(failed.size()), runs,
                names.join(QStringLiteral(", ")).toUtf8().constData());
    return 1;
}

} // namespace
} // namespace random_use

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const std::optional<random_use::Options> o = random_use::Parse(args);
    if (!o)
        return 2;
    // Asked before child, so --write-fixture wins when both are given.
    if (!o->fixtureOut.isEmpty())
        return random_use::WriteFixture(argc, argv, *o);
    if (o->child)
        return random_use::RunChild(argc, argv, *o);
    return random_use::Drive(*o);
}
