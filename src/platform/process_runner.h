#pragma once
// External programs run as processes of their own: the program's path and
// an argument list (never a shell line, so blanks and quotes in them are
// safe), in a working folder. A run returns at once; the event loop goes on
// and hears of the end. A program's standard input is empty (nobody can
// type into it), its output goes where the program's own goes, and its error
// output is kept for the caller to tell. The main window's external programs and the
// transformation panel's batch programs both run through it; tests install
// a fake.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {

class ProcessRunner {
public:
    // Called once, from the event loop: false when the program could not be
    // started, true once it has ended (also when it was ended by end()).
    using Finished = std::function<void(bool started)>;

    virtual ~ProcessRunner() = default;

    // Starts `program` with `arguments` in `folder` and returns at once.
    virtual void start(const QString& program, const QStringList& arguments,
                       const QString& folder, Finished finished) = 0;
    // Ends the running program at once, with the programs it started;
    // nothing when none runs.
    virtual void end() = 0;
    // Started and not yet ended.
    virtual bool running() const = 0;

    // How the program ended, once it has: its exit status (0 for success),
    // whether a signal ended it, and the end of what it wrote to its error
    // output (its last lines, at most kErrorTailBytes).
    struct Outcome {
        int exitStatus = 0;
        bool signalled = false;
        QString errorTail;
        bool failed() const { return signalled || exitStatus != 0; }
    };
    virtual Outcome outcome() const = 0;
    static constexpr int kErrorTailBytes = 4096;

    // A runner of real processes, or what the installed maker makes. A real
    // runner freed while its program runs stops listening and leaves the
    // program to run.
    static std::unique_ptr<ProcessRunner> Make();
    using Maker = std::function<std::unique_ptr<ProcessRunner>()>;
    // Installs the maker of a test's fakes (empty: real processes again)
    // and returns the one it replaces.
    static Maker SetMaker(Maker maker);
};

// The tests' runner: remembers what it was asked to start and finishes
// when the test says so.
class FakeProcessRunner : public ProcessRunner {
public:
    void start(const QString& program, const QStringList& arguments, const QString& folder,
               Finished finished) override;
    void end() override;
    bool running() const override { return static_cast<bool>(finished_); }
    Outcome outcome() const override { return ended; }

    // The program ends (started true) or turns out not to start (false).
    void finish(bool started);

    QString program, folder;
    QStringList arguments;
    int ends = 0; // calls of end() while running
    Outcome ended; // how the program ends

private:
    Finished finished_;
};

} // namespace platform
