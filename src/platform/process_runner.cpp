/*
 * Runs an external program through QProcess and reports its end once through a callback. start()
 * connects the signals before launching; error output gathers in a buffer while the program runs,
 * and the outcome is filled in before Finish() hands control to the caller. The held callback
 * doubles as the running flag. Make() chooses between this runner and an installed maker, and the
 * fake keeps the same callback rule without starting a process.
 */
#include "platform/process_runner.h"

#include "platform/text_file.h"

#include <QObject>
#include <QProcess>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {

class QtProcessRunner : public ProcessRunner {
public:
    ~QtProcessRunner() override
    {
        if (!process_)
            return;
        // The connected lambdas capture this, so they must go before the runner does. Deleting a
        // QProcess that still runs would kill its program.
        QObject::disconnect(process_, nullptr, nullptr, nullptr);
        if (process_->state() == QProcess::NotRunning) {
            delete process_;
            return;
        }
        // The program outlives its runner; its process object goes when it ends.
        QObject::connect(process_, &QProcess::finished, process_, &QObject::deleteLater);
    }

    void start(const QString& program, const QStringList& arguments, const QString& folder,
               Finished finished) override
    {
        finished_ = std::move(finished);
        process_ = new QProcess;
        process_->setProgram(program);
        process_->setArguments(arguments);
        process_->setWorkingDirectory(folder);
        // Nothing to read: a program that reads its input goes on at once.
        process_->setStandardInputFile(QProcess::nullDevice());
        // Standard output passes through to this program's own; error output stays readable here
        // for KeepErrorOutput().
        process_->setProcessChannelMode(QProcess::ForwardedOutputChannel);
        outcome_ = {};
        errorBytes_.clear();
        errorCut_ = false;
        QObject::connect(process_, &QProcess::readyReadStandardError, process_,
                         [this] { KeepErrorOutput(); });
        // A group of its own: ending the program ends what it started too.
        process_->setChildProcessModifier([] { ::setpgid(0, 0); });
        QObject::connect(process_, &QProcess::finished, process_,
                         [this](int status, QProcess::ExitStatus how) {
                             // Bytes may still be unread at the end, and the callback may ask for
                             // outcome(), so both are settled before Finish().
                             KeepErrorOutput();
                             outcome_.exitStatus = status;
                             outcome_.signalled = how == QProcess::CrashExit;
                             outcome_.errorTail = ErrorTail();
                             Finish(true);
                         });
        // A program that never started emits no finished signal, so this is its only report; a
        // crash is left to finished.
        QObject::connect(process_, &QProcess::errorOccurred, process_,
                         [this](QProcess::ProcessError e) {
                             if (e == QProcess::FailedToStart)
                                 Finish(false);
                         });
        process_->start();
    }

    void end() override
    {
        if (!process_ || process_->state() == QProcess::NotRunning)
            return;
        // The group's id is the program's pid, and a negative pid signals the whole group; zero
        // would mean this program's own group.
        if (const qint64 pid = process_->processId(); pid > 0)
            ::kill(static_cast<pid_t>(-pid), SIGKILL);
        process_->kill();
    }

    bool running() const override { return static_cast<bool>(finished_); }
    Outcome outcome() const override { return outcome_; }

private:
    // The error output as it comes, its end only: a program that writes
    // much there costs no more memory.
    void KeepErrorOutput()
    {
        errorBytes_ += process_->readAllStandardError();
        // Trimmed only past twice the limit, not on every read: 9000 bytes shrink to the last
        // 4096, while 6000 stay until ErrorTail() cuts them.
        if (errorBytes_.size() > 2 * kErrorTailBytes) {
            errorBytes_.remove(0, errorBytes_.size() - kErrorTailBytes);
            errorCut_ = true;
        }
    }
    // The last kErrorTailBytes of the error output, from a line's start,
    // as text (UTF-8 where it is that, else code page 932).
    QString ErrorTail() const
    {
        QByteArray bytes = errorBytes_;
        bool cut = errorCut_;
        if (bytes.size() > kErrorTailBytes) {
            bytes.remove(0, bytes.size() - kErrorTailBytes);
            cut = true;
        }
        // After a cut the first line is probably partial and is dropped; without a newline the
        // text stays as it is.
        if (const qsizetype nl = bytes.indexOf('\n'); cut && nl >= 0)
            bytes.remove(0, nl + 1);
        return TextFile::Decode(bytes, TextEncoding::Utf8).trimmed();
    }

    void Finish(bool started)
    {
        if (!finished_)
            return;
        // Emptied before the call, so running() is already false inside the callback and a second
        // report does nothing.
        auto done = std::move(finished_);
        finished_ = nullptr;
        done(started);
    }

    QProcess* process_ = nullptr;
    Finished finished_;
    Outcome outcome_;
    QByteArray errorBytes_;
    bool errorCut_ = false; // its start was let go
};

ProcessRunner::Maker& InstalledMaker()
{
    static ProcessRunner::Maker maker;
    return maker;
}

} // namespace

std::unique_ptr<ProcessRunner> ProcessRunner::Make()
{
    if (const Maker& maker = InstalledMaker())
        return maker();
    return std::make_unique<QtProcessRunner>();
}

ProcessRunner::Maker ProcessRunner::SetMaker(Maker maker)
{
    Maker before = std::move(InstalledMaker());
    InstalledMaker() = std::move(maker);
    return before;
}

void FakeProcessRunner::start(const QString& program_, const QStringList& arguments_,
                              const QString& folder_, Finished finished)
{
    program = program_;
    arguments = arguments_;
    folder = folder_;
    finished_ = std::move(finished);
}

// Only counts the request: running() stays true until the test calls finish().
void FakeProcessRunner::end()
{
    if (running())
        ++ends;
}

void FakeProcessRunner::finish(bool started)
{
    if (!finished_)
        return;
    auto done = std::move(finished_);
    finished_ = nullptr;
    done(started);
}

} // namespace platform
