#include "random_user.h"

#include "fixture_drawing.h"

#include "canvas/tcadbox.h"
#include "model/rdata.h"
#include "model/tdrawinp.h"
#include "platform/printer_unit.h"
#include "platform/process_runner.h"
#include "platform/program_folder.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/batch_file_chooser.h"
#include "ui/dialogs/file_list_dialog.h"
#include "ui/dialogs/print_dialogs.h"
#include "ui/dialogs/text_conversion_dialog.h"
#include "ui/dialogs/text_correction_dialog.h"
#include "ui/mainwindow/main_window.h"
#include "ui/panels/command_panel.h"
#include "ui/panels/copy_move_panel.h"
#include "ui/panels/file_panel.h"
#include "ui/panels/parallel_line_panel.h"
#include "ui/panels/panel_tools.h"
#include "ui/panels/print_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QWheelEvent>

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace random_use {

namespace {

// Tries on one dialog before it counts as one that cannot be closed; from
// the fifth on, only Esc, its Cancel or its close button. A dialog that
// outlasts the tries is tried once a second until it has been open for
// kDialogSeconds: a progress window closes itself when its job is done.
constexpr int kDialogTries = 16;
constexpr int kTriesBeforeGivingUp = 4;
constexpr int kDialogSeconds = 30;

class Dice {
public:
    explicit Dice(uint64_t seed) : g_(seed) {}
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(g_() % static_cast<uint64_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[static_cast<size_t>(below(static_cast<int>(v.size())))]; }

private:
    std::mt19937_64 g_;
};

void Say(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

[[noreturn]] void Fault(int status, const QString& what)
{
    Say(QStringLiteral("FAULT: ") + what);
    _exit(status);
}

QString Plain(QString text)
{
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.trimmed().left(60);
}

QString Describe(const QWidget* w)
{
    QString d = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        d += QLatin1Char('#') + w->objectName();
    if (const auto* m = qobject_cast<const QMessageBox*>(w))
        return d + QStringLiteral(" \"") + Plain(m->text()) + QLatin1Char('"');
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        return d + QStringLiteral(" \"") + Plain(b->text()) + QLatin1Char('"');
    if (w->isWindow() && !w->windowTitle().isEmpty())
        d += QStringLiteral(" \"") + Plain(w->windowTitle()) + QLatin1Char('"');
    return d;
}

// The class of a widget that has no meta-object of its own.
QString TypeName(const QWidget& w)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(w).name(), nullptr, nullptr, &status);
    const QString out = QString::fromLatin1(status == 0 && name ? name : typeid(w).name());
    std::free(name);
    return out;
}

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The dialog or pop-up in front, which takes the input while it is open.
QWidget* FrontDialog()
{
    if (QWidget* p = QApplication::activePopupWidget())
        return p;
    return QApplication::activeModalWidget();
}

// Characters typed one by one into the widget, each down and up with its text.
void TypeText(QWidget* w, const QString& text)
{
    QPointer<QWidget> guard(w);
    for (const QChar c : text) {
        if (!guard)
            return;
        const int key = c.unicode() < 128 ? c.toUpper().unicode() : 0;
        QTest::sendKeyEvent(QTest::Click, guard, static_cast<Qt::Key>(key), QString(c),
                            Qt::NoModifier);
    }
}

// A box's text replaced by `text` as a user replaces it: all of it
// selected, then typed over (or deleted, for no text).
void TypeOver(QLineEdit* e, const QString& text)
{
    e->selectAll();
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Backspace);
    else
        TypeText(e, text);
}

// What a user types into a box: numbers of every size and sign, formulas,
// what is no number, and nothing.
const std::vector<QString>& TypedValues()
{
    static const std::vector<QString> v = {
        QString(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("-1"),
        QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("45"), QStringLiteral("90"),
        QStringLiteral("100"), QStringLiteral("360"), QStringLiteral("1000"),
        QStringLiteral("-250"), QStringLiteral("0.5"), QStringLiteral("3.14159"),
        QStringLiteral("1e9"), QStringLiteral("1e308"), QStringLiteral("-1e-300"),
        QStringLiteral("120/2"), QStringLiteral("1/0"), QStringLiteral("0/0"),
        QStringLiteral("10+5*2"), QStringLiteral("(3"), QStringLiteral("1,2"),
        QStringLiteral("abc"), QStringLiteral("-"), QStringLiteral("."),
        QStringLiteral("99999999999"), QStringLiteral("1/50"), QStringLiteral("１２"),
        QStringLiteral("20,30"), QStringLiteral("-0"),
    };
    return v;
}

// The dialog's button that accepts (or refuses) it.
QAbstractButton* ButtonOf(QWidget* d, bool accepting)
{
    static const QStringList yes = {QStringLiteral("OK"), QStringLiteral("ＯＫ"),
                                    QStringLiteral("はい"), QStringLiteral("Yes"),
                                    QStringLiteral("了解"), QStringLiteral("決定")};
    static const QStringList no = {QStringLiteral("キャンセル"), QStringLiteral("ｷｬﾝｾﾙ"),
                                   QStringLiteral("Cancel"), QStringLiteral("いいえ"),
                                   QStringLiteral("No"), QStringLiteral("閉じる"),
                                   QStringLiteral("Close"), QStringLiteral("取消")};
    const QStringList& texts = accepting ? yes : no;
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && texts.contains(Plain(b->text())))
            return b;
    return nullptr;
}

// Runs of external programs that never start: the program of the run's
// owner is the only one that runs.
class NoProgramStarts : public platform::ProcessRunner {
public:
    void start(const QString& program, const QStringList& arguments, const QString&,
               Finished finished) override
    {
        Say(QStringLiteral("  the program %1 %2 is not started").arg(program, arguments.join(u' ')));
        *running_ = true;
        QTimer::singleShot(0, [running = running_, finished = std::move(finished)] {
            if (!*running)
                return;
            *running = false;
            finished(false);
        });
    }
    void end() override { *running_ = false; }
    bool running() const override { return *running_; }
    Outcome outcome() const override { return {}; }

private:
    std::shared_ptr<bool> running_ = std::make_shared<bool>(false);
};

// Runs of external programs: the small transformation scripts of the run's
// own folder run as a user's would, through the real runner; no other
// program starts.
class OnlyTheScripts : public platform::ProcessRunner {
public:
    explicit OnlyTheScripts(QString scripts) : scripts_(std::move(scripts)) {}

    void start(const QString& program, const QStringList& arguments, const QString& folder,
               Finished finished) override
    {
        if (program == QStringLiteral("/bin/sh") && !arguments.isEmpty() &&
            arguments.front().startsWith(scripts_ + u'/')) {
            Say(QStringLiteral("  the script %1 runs").arg(arguments.join(u' ')));
            // The real runner, made while no maker stands in for it.
            const Maker installed = SetMaker({});
            real_ = Make();
            SetMaker(installed);
            real_->start(program, arguments, folder, std::move(finished));
            return;
        }
        none_.start(program, arguments, folder, std::move(finished));
    }
    void end() override
    {
        if (real_)
            real_->end();
        none_.end();
    }
    bool running() const override { return (real_ && real_->running()) || none_.running(); }
    Outcome outcome() const override { return real_ ? real_->outcome() : Outcome{}; }

private:
    QString scripts_;
    std::unique_ptr<platform::ProcessRunner> real_;
    NoProgramStarts none_;
};

// The transformation scripts a user keeps, small and of every kind of end:
// one moves the selection, one writes texts in UTF-8 (and a record no
// drawing holds), one fails after deleting the selection, one reads its
// input.
void PrepareScripts(const QString& folder)
{
    QDir().mkpath(folder);
    const QString head = QStringLiteral("#!/bin/sh\n# REM #jw\n# REM #cd\n");
    const QString selection = QStringLiteral("# REM #h1\n# REM #hc 線を選択\n# REM #ht1\n");
    const struct {
        const char* name;
        QString text;
    } scripts[] = {
        {"move.sh", head + selection + QStringLiteral("# REM #1 基点を指示\n# REM #e\n"
                    "awk '/^ / && NF == 4 { printf \" %.10g %.10g %.10g %.10g\\r\\n\", $1 + 10, $2, $3 + 10, $4 }' "
                    "jwc_temp.txt > result.txt && mv result.txt jwc_temp.txt\n")},
        {"title.sh", head + QStringLiteral("# REM #e\nprintf 'ch 100 100 1 0 \"矩計図 S=1/20\\r\\n"
                                           " 0 0 100 0\\r\\nci 0 0 1e300\\r\\n' > jwc_temp.txt\n")},
        {"fail.sh", head + selection + QStringLiteral("# REM #e\n"
                    "awk '{ print }' jwc_temp.txt > jwc_temp.txt\necho 'awk: 構文エラー' >&2\nexit 1\n")},
        {"ask.sh", head + QStringLiteral("# REM #e\nread answer\nprintf ' 0 0 50 50\\r\\n' > jwc_temp.txt\n")},
    };
    for (const auto& script : scripts) {
        QFile f(folder + u'/' + QString::fromLatin1(script.name));
        if (f.open(QIODevice::WriteOnly))
            f.write(script.text.toUtf8());
    }
}

// Ends the run when one step has not ended within its time: the program
// no longer answers.
class Watchdog {
public:
    explicit Watchdog(int seconds) : limit_(seconds)
    {
        thread_ = std::thread([this] {
            while (!stop_.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                const auto since = Now() - started_.load();
                const int step = step_.load();
                if (step != 0 && since > limit_ * 1000)
                    Fault(kNoAnswer, QStringLiteral("no answer: %1 has not ended after %2 s")
                                         .arg(step < 0 ? QStringLiteral("the start")
                                                       : QStringLiteral("step %1").arg(step))
                                         .arg(limit_));
            }
        });
    }
    ~Watchdog()
    {
        stop_ = true;
        thread_.join();
    }
    void begin(int step)
    {
        started_ = Now();
        step_ = step;
    }

private:
    static int64_t Now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    const int limit_;
    std::atomic<int64_t> started_{0};
    std::atomic<int> step_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// What the user means to do in the dialogs a step opens: asked first about
// the dialog in front, true when it acted on it (or waits on it, as on the
// progress window of a job it lets run). Once it answers false, the dialog
// is closed as any other.
using DialogPlan = std::function<bool(QWidget*)>;

// Closes whatever dialog or pop-up comes up, as a user would: first with
// any of Esc, Enter, OK and Cancel (a value typed into one of its boxes
// now and then), then only with Esc, Cancel or its close button. It looks
// every few milliseconds, also inside the modal loop of a dialog that a
// step opened.
class DialogCloser {
public:
    explicit DialogCloser(uint64_t seed) : dice_(seed) {}

    void start()
    {
        running_ = true;
        schedule();
    }
    void stop() { running_ = false; }

    // One try on the dialog in front; false when none is open.
    bool actOnce()
    {
        QWidget* d = FrontDialog();
        if (!d)
            return false;
        if (plan) {
            // The dialog the plan is at work on waits for it, also in the
            // modal loops its work runs.
            if (d == planOn_)
                return true;
            // A copy: the plan may end the step's plan while it runs.
            const DialogPlan p = plan;
            const QPointer<QWidget> outer = planOn_;
            planOn_ = d;
            const bool acted = p(d);
            planOn_ = outer;
            if (acted)
                return true;
        }
        Tries& t = tries(d);
        if (t.count >= kDialogTries) {
            if (t.open.elapsed() >= kDialogSeconds * 1000)
                Fault(kDialogStuck, QStringLiteral("the dialog %1 is still open after %2 tries of "
                                                   "Esc, Cancel, its close button and leaving it, "
                                                   "over %3 s")
                                        .arg(Describe(d))
                                        .arg(t.count)
                                        .arg(kDialogSeconds));
            if (t.last.elapsed() < 1000)
                return true;
        }
        t.last.restart();
        const int n = ++t.count;
        if (auto* menu = qobject_cast<QMenu*>(d))
            return onMenu(menu, n), true;
        if (auto* chooser = qobject_cast<ui::TFgview*>(d); chooser && n == 1 && !scripts.isEmpty() &&
                                                           dice_.chance(70))
            return chooseScript(*chooser), true;
        const bool onlyAway = qobject_cast<QFileDialog*>(d) || d->inherits("QAbstractPrintDialog") ||
                              d->inherits("QPageSetupDialog");
        if (!onlyAway && n <= 2 && dice_.chance(30) && typeIntoABox(d))
            return true;
        // 0 Esc, 1 OK or Enter, 2 its close button, 3 Cancel, 4 the pointer
        // leaves it (what closes a list that pops up at the cursor), 5 a
        // button of its own.
        const int way = onlyAway ? (n % 2 == 0 ? 2 : 0)
                        : n <= kTriesBeforeGivingUp ? dice_.below(6)
                                                    : std::array{0, 3, 2, 4}[static_cast<size_t>(n % 4)];
        switch (way) {
        case 1:
            if (QAbstractButton* ok = ButtonOf(d, true)) {
                Say(QStringLiteral("  dialog %1: %2").arg(Describe(d), Describe(ok)));
                ok->click();
                return true;
            }
            Say(QStringLiteral("  dialog %1: Enter").arg(Describe(d)));
            key(d, Qt::Key_Return);
            return true;
        case 2:
            Say(QStringLiteral("  dialog %1: its close button").arg(Describe(d)));
            d->close();
            return true;
        case 4: {
            Say(QStringLiteral("  dialog %1: the pointer leaves it").arg(Describe(d)));
            QCursor::setPos(d->frameGeometry().bottomRight() + QPoint(40, 40));
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(d, &leave);
            return true;
        }
        case 5:
            if (QAbstractButton* b = anyButtonOf(d)) {
                Say(QStringLiteral("  dialog %1: %2").arg(Describe(d), Describe(b)));
                b->click();
                return true;
            }
            [[fallthrough]];
        case 3:
            if (QAbstractButton* cancel = ButtonOf(d, false)) {
                Say(QStringLiteral("  dialog %1: %2").arg(Describe(d), Describe(cancel)));
                cancel->click();
                return true;
            }
            [[fallthrough]];
        default:
            Say(QStringLiteral("  dialog %1: Esc").arg(Describe(d)));
            key(d, Qt::Key_Escape);
            return true;
        }
    }

    // The folder of the scripts 外変's chooser takes one of.
    QString scripts;
    // What the user means to do in the dialogs of the step under way.
    DialogPlan plan;

private:
    void chooseScript(ui::TFgview& chooser)
    {
        static const std::vector<QString> names = {QStringLiteral("move.sh"), QStringLiteral("title.sh"),
                                                   QStringLiteral("fail.sh"), QStringLiteral("ask.sh")};
        const QString name = dice_.pick(names);
        Say(QStringLiteral("  dialog %1: the script %2").arg(Describe(&chooser), name));
        chooser.SelectFolder(scripts);
        chooser.SelectEntry(name);
        chooser.OkAction();
    }

    void schedule()
    {
        QTimer::singleShot(25, [this] {
            if (!running_)
                return;
            // The next look first: this one may open a modal loop of its own.
            schedule();
            actOnce();
        });
    }

    struct Tries {
        QPointer<QWidget> dialog;
        int count = 0;
        QElapsedTimer open, last;
    };

    Tries& tries(QWidget* d)
    {
        std::erase_if(tries_, [](const Tries& t) { return t.dialog.isNull(); });
        for (Tries& t : tries_)
            if (t.dialog == d)
                return t;
        Tries& t = tries_.emplace_back();
        t.dialog = d;
        t.open.start();
        t.last.start();
        return t;
    }

    static void key(QWidget* d, Qt::Key k)
    {
        QWidget* target = d->focusWidget() ? d->focusWidget() : d;
        QTest::keyClick(target, k);
    }

    void onMenu(QMenu* menu, int n)
    {
        std::vector<QAction*> items;
        for (QAction* a : menu->actions())
            if (a->isEnabled() && a->isVisible() && !a->isSeparator() && !a->menu())
                items.push_back(a);
        if (items.empty() || n > 2 || dice_.chance(30)) {
            Say(QStringLiteral("  menu: Esc"));
            QTest::keyClick(menu, Qt::Key_Escape);
            if (n > kTriesBeforeGivingUp)
                menu->close();
            return;
        }
        QAction* a = dice_.pick(items);
        Say(QStringLiteral("  menu: \"%1\"").arg(Plain(a->text())));
        menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
    }

    bool typeIntoABox(QWidget* d)
    {
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* e : d->findChildren<QLineEdit*>())
            if (e->isVisible() && e->isEnabled() && !e->isReadOnly())
                boxes.push_back(e);
        if (boxes.empty())
            return false;
        QLineEdit* e = dice_.pick(boxes);
        const QString text = dice_.pick(TypedValues());
        Say(QStringLiteral("  dialog %1: \"%2\" typed into %3")
                .arg(Describe(d), text, Describe(e)));
        e->setFocus(Qt::MouseFocusReason);
        e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        else
            TypeText(e, text);
        return true;
    }

    QAbstractButton* anyButtonOf(QWidget* d)
    {
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled())
                buttons.push_back(b);
        return buttons.empty() ? nullptr : dice_.pick(buttons);
    }

    Dice dice_;
    bool running_ = false;
    std::vector<Tries> tries_;
    QPointer<QWidget> planOn_;
};

// A step: what it does, written before it is done, and the doing.
struct Step {
    QString what;
    std::function<void()> run;
};

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* name;
};

const std::vector<KeyPress>& Keys()
{
    static const std::vector<KeyPress> k = [] {
        std::vector<KeyPress> v = {
            {Qt::Key_Escape, Qt::NoModifier, "Esc"},   {Qt::Key_Escape, Qt::NoModifier, "Esc"},
            {Qt::Key_Return, Qt::NoModifier, "Enter"}, {Qt::Key_Return, Qt::NoModifier, "Enter"},
            {Qt::Key_Period, Qt::NoModifier, "."},     {Qt::Key_Minus, Qt::NoModifier, "-"},
            {Qt::Key_Slash, Qt::NoModifier, "/"},      {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Space, Qt::NoModifier, "Space"},  {Qt::Key_Backspace, Qt::NoModifier, "BackSpace"},
            {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"}, {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"}, {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        };
        static const char* const fkeys[] = {"F1", "F2", "F3", "F4", "F5", "F6",
                                            "F7", "F8", "F9", "F10", "F11", "F12"};
        for (int i = 0; i < 12; ++i)
            v.push_back({static_cast<Qt::Key>(Qt::Key_F1 + i), Qt::NoModifier, fkeys[i]});
        static const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        for (int i = 0; i < 10; ++i)
            v.push_back({static_cast<Qt::Key>(Qt::Key_0 + i), Qt::NoModifier, digits[i]});
        return v;
    }();
    return k;
}

QString ButtonName(Qt::MouseButtons b)
{
    if (b == (Qt::LeftButton | Qt::RightButton))
        return QStringLiteral("both");
    return b == Qt::LeftButton ? QStringLiteral("left")
           : b == Qt::RightButton ? QStringLiteral("right")
                                  : QStringLiteral("middle");
}

// ---- The long jobs: the batch jobs, the continuous print, the range
// offsets, the bulk text editor and the colour fills ----

// What the long jobs of the run work on.
struct LongJobs {
    QString drawing;   // the run's drawing
    QString sources;   // the batch files as WriteBatchSources wrote them
    QString folder;    // a folder of fresh copies of them for each job, below it
    QStringList texts; // the texts of the run's drawing
    int made = 0;      // the folders made so far
};

// A job's time to close its progress window after 中止 or Esc.
constexpr int kStopSeconds = 10;

// A fresh copy of the batch files in a folder of its own: each job finds
// them as they were made, whatever the jobs before it wrote; each damaged
// file is damaged anew, its drawing cut at another place and other bytes
// overwritten, so that the readers meet another damage each time.
QString FreshBatchFolder(LongJobs& jobs, Dice& dice)
{
    const QString to = QStringLiteral("%1/%2").arg(jobs.folder).arg(++jobs.made);
    QDir().mkpath(to);
    for (const QFileInfo& f : QDir(jobs.sources).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), to + u'/' + f.fileName());
    for (const char* kind : {"ryj", "jww", "jwc"}) {
        QFile plan(QStringLiteral("%1/plan.%2").arg(jobs.sources, QString::fromLatin1(kind)));
        if (!plan.open(QIODevice::ReadOnly))
            continue;
        QByteArray bytes = plan.readAll();
        if (bytes.isEmpty())
            continue;
        bytes.truncate(std::max<qsizetype>(1, bytes.size() * dice.between(5, 100) / 100));
        for (int n = dice.between(0, 12); n > 0; --n)
            bytes[dice.below(int(bytes.size()))] = char(dice.below(256));
        QFile damaged(QStringLiteral("%1/damaged.%2").arg(to, QString::fromLatin1(kind)));
        if (damaged.open(QIODevice::WriteOnly | QIODevice::Truncate))
            damaged.write(bytes);
    }
    return to;
}

// A click on a button of a dialog, told.
void Press(QWidget* d, QAbstractButton* b)
{
    Say(QStringLiteral("  dialog %1: %2").arg(Describe(d), Describe(b)));
    QTest::mouseClick(b, Qt::LeftButton);
}

// A question box answered with its Yes (OK) or its Cancel; false when the
// box is no question or has no such button.
bool Answer(QWidget* d, bool yes)
{
    auto* box = qobject_cast<QMessageBox*>(d);
    if (!box)
        return false;
    // The box's own buttons, whatever their captions in the user's language.
    QAbstractButton* b = nullptr;
    for (const QMessageBox::StandardButton s :
         yes ? std::array{QMessageBox::Yes, QMessageBox::Ok} : std::array{QMessageBox::Cancel, QMessageBox::No})
        if (!b)
            b = box->button(s);
    if (!b)
        return false;
    Say(QStringLiteral("  dialog %1: %2").arg(Describe(d), yes ? QStringLiteral("Yes") : QStringLiteral("Cancel")));
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

// The folder and the files of the file list dialog chosen as a user
// chooses them: a type, the folder picked in the tree, the list of the last
// use mostly emptied, all the folder's files or some one by one, now and
// then one taken off the list again.
void ChooseListedFiles(ui::TFpri1& d, const QString& folder, Dice& dice)
{
    const QString who = Describe(&d);
    const int type = dice.below(d.ComboBox1->count());
    Say(QStringLiteral("  dialog %1: the type \"%2\"").arg(who, Plain(d.ComboBox1->itemText(type))));
    d.ComboBox1->setCurrentIndex(type);
    Say(QStringLiteral("  dialog %1: the folder %2 picked in the tree").arg(who, folder));
    auto* model = qobject_cast<QFileSystemModel*>(d.ShellTreeView10->model());
    const QModelIndex at = model ? model->index(folder) : QModelIndex();
    if (at.isValid())
        d.ShellTreeView10->setCurrentIndex(at);
    if (d.Folder() != QDir::cleanPath(folder)) {
        Say(QStringLiteral("  dialog %1: the tree shows no such folder: it is listed as it is").arg(who));
        d.SetFolder(folder);
    }
    // The list the dialog keeps from its last use, mostly emptied first.
    if (d.ListView2->topLevelItemCount() > 0 && dice.chance(60))
        Press(&d, d.Button2); // ▽全て削除
    if (dice.chance(50)) {
        Press(&d, d.Button1); // △全て追加
    } else {
        for (int i = 0; i < d.ListView1->topLevelItemCount(); ++i) {
            if (!dice.chance(60))
                continue;
            QTreeWidgetItem* item = d.ListView1->topLevelItem(i);
            Say(QStringLiteral("  dialog %1: \"%2\" and 追加").arg(who, item->text(0)));
            d.ListView1->setCurrentItem(item);
            d.Tuika1->trigger();
        }
    }
    const int chosen = d.ListView2->topLevelItemCount();
    if (chosen > 1 && dice.chance(20)) {
        QTreeWidgetItem* item = d.ListView2->topLevelItem(dice.below(chosen));
        Say(QStringLiteral("  dialog %1: \"%2\" and 削除").arg(who, item->text(0)));
        d.ListView2->setCurrentItem(item);
        d.Sakujo1->trigger();
    }
}

// Text typed into a cell of a grid as a user types it: the cell made
// current, Enter to edit it, the text, Enter. False when the cell did not
// take it.
bool TypeIntoCell(TCtrlGrid& g, int col, int row, const QString& text)
{
    g.setCurrentCell(row - TCtrlGrid::FixedRows, col - TCtrlGrid::FixedCols);
    QTest::keyClick(&g, Qt::Key_Return);
    QPointer<QLineEdit> editor;
    for (QLineEdit* e : g.findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    if (!editor)
        return false;
    TypeOver(editor, text);
    if (editor)
        QTest::keyClick(editor, Qt::Key_Return);
    // The view takes the editor's text in a queued call.
    Settle();
    return g.Cells(col, row) == text;
}

// A text of the drawing, whole or a piece of it.
QString SomeText(const QStringList& texts, Dice& dice)
{
    if (texts.isEmpty())
        return QStringLiteral("A");
    QString t = texts[dice.below(int(texts.size()))];
    if (t.size() > 1 && dice.chance(40)) {
        const int from = dice.below(int(t.size()));
        t = t.mid(from, dice.between(1, int(t.size()) - from));
    }
    return t;
}

// What a text is replaced by: another text, nothing, the same lengthened,
// a long one.
QString Replacement(const QString& text, Dice& dice)
{
    static const std::vector<QString> others = {
        QString(), QStringLiteral("改"), QStringLiteral("X"), QStringLiteral("第２案"),
        QStringLiteral("1/50"), QStringLiteral("平面図　改訂"), QStringLiteral("a,b"),
        QString(120, QChar(u'長')),
    };
    return dice.chance(25) ? text + QStringLiteral("改") : dice.pick(others);
}

// The rules of the batch text replacement typed into the grid of the
// dialog's second page: texts of the drawing into "変換前", their
// replacements into "変換後".
void WriteRules(ui::TFpri1& d, const QStringList& texts, Dice& dice)
{
    const QString who = Describe(&d);
    Say(QStringLiteral("  dialog %1: the page 変換文字の設定").arg(who));
    d.PageControl1->setCurrentIndex(1);
    if (dice.chance(30))
        Press(&d, d.Button11); // クリア
    const int rows = dice.between(1, 3);
    for (int r = 1; r <= rows; ++r) {
        const QString before = SomeText(texts, dice);
        const QString after = Replacement(before, dice);
        Say(QStringLiteral("  dialog %1: row %2 \"%3\" to \"%4\"").arg(who).arg(r).arg(before, after.left(20)));
        if (!TypeIntoCell(*d.CtrlGrid1, 1, r, before) || !TypeIntoCell(*d.CtrlGrid1, 2, r, after))
            Say(QStringLiteral("  dialog %1: the grid did not take the row").arg(who));
    }
    Say(QStringLiteral("  dialog %1: the page ファイル選択").arg(who));
    d.PageControl1->setCurrentIndex(0);
}

// The find and replace strings of the text conversion "文字変換", typed,
// its options ticked at random, and 変換 or ｷｬﾝｾﾙ.
void ConvertTexts(ui::TFHenkan1& h, const QString& find, Dice& dice)
{
    const QString replace = Replacement(find, dice);
    Say(QStringLiteral("  dialog %1: \"%2\" to \"%3\"").arg(Describe(&h), find, replace.left(20)));
    TypeOver(h.Edit1, find);
    TypeOver(h.Edit2, replace);
    for (QCheckBox* c : {h.CheckBox1, h.CheckBox2, h.CheckBox3})
        if (dice.chance(25)) {
            Say(QStringLiteral("  dialog %1: %2 clicked").arg(Describe(&h), Plain(c->text())));
            QTest::mouseClick(c, Qt::LeftButton);
        }
    Press(&h, dice.chance(85) ? h.Button1 : h.Button2);
}

// The user: chooses each step from what the window shows at that moment.
class RandomUser {
public:
    RandomUser(ui::TFRycad1& w, Dice& dice, DialogCloser& closer, LongJobs& jobs)
        : w_(w), dice_(dice), closer_(closer), jobs_(jobs)
    {
        std::function<void(QMenu*)> collect = [&](QMenu* m) {
            for (QAction* a : m->actions()) {
                if (a->menu())
                    collect(a->menu());
                else if (!a->isSeparator())
                    actions_.push_back(a);
            }
        };
        for (QAction* a : w.menuBar()->actions())
            if (a->menu())
                collect(a->menu());
        for (QAction* a : w.Action)
            if (a && std::find(actions_.begin(), actions_.end(), a) == actions_.end())
                actions_.push_back(a);
        // Ending the program is no step of the run.
        std::erase_if(actions_, [&](const QPointer<QAction>& a) { return a == w.Exit1; });
    }

    Step next()
    {
        // How often each kind of step comes, out of 1000: each long job
        // several times in a run of a few hundred steps.
        static constexpr std::pair<int, Step (RandomUser::*)()> kinds[] = {
            {145, &RandomUser::actionStep}, {145, &RandomUser::panelStep},
            {20, &RandomUser::printStep}, {10, &RandomUser::pictureStep},
            {70, &RandomUser::windowControlStep}, {140, &RandomUser::clickStep},
            {150, &RandomUser::dragStep}, {50, &RandomUser::wheelStep},
            {110, &RandomUser::keyStep}, {80, &RandomUser::typeStep},
            {10, &RandomUser::leaveStep}, {10, &RandomUser::toolWindowStep},
            {10, &RandomUser::conversionStep}, {10, &RandomUser::textReplacementStep},
            {8, &RandomUser::continuousPrintStep}, {12, &RandomUser::paintStep},
            {10, &RandomUser::rangeOffsetStep}, {10, &RandomUser::textEditStep},
        };
        int roll = dice_.below(1000);
        for (const auto& [weight, make] : kinds) {
            if (roll < weight)
                return (this->*make)();
            roll -= weight;
        }
        return keyStep();
    }

private:
    QWidget* canvas() const { return w_.canvasWidget; }
    TcadBox& box() const { return *w_.cadBox1; }

    Step actionStep()
    {
        std::vector<QAction*> enabled;
        for (const QPointer<QAction>& a : actions_)
            if (a && a->isEnabled())
                enabled.push_back(a);
        if (enabled.empty())
            return clickStep();
        QPointer<QAction> a = dice_.pick(enabled);
        QString name = Plain(a->text());
        if (name.isEmpty())
            name = a->objectName();
        return {QStringLiteral("command \"%1\"").arg(name), [a] {
                    if (a)
                        a->trigger();
                }};
    }

    // 印刷 and the frame placed at `at`: the print panel, or null where a
    // dialog stands in front.
    ui::TFrame8* placePrintFrame(QPoint at)
    {
        w_.Action[18]->trigger(); // "印刷"
        Settle();
        auto* panel = dynamic_cast<ui::TFrame8*>(w_.MyFrame[7]);
        if (!panel || FrontDialog())
            return nullptr;
        QTest::mouseMove(canvas(), at);
        QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, at);
        Settle();
        return FrontDialog() ? nullptr : panel;
    }

    QPoint anywhereOnTheCanvas()
    {
        return QPoint(dice_.below(std::max(1, canvas()->width())),
                      dice_.below(std::max(1, canvas()->height())));
    }

    // 印刷, the frame placed where the pointer goes, and 印刷実行 into the
    // run's PDF file: the dialog closer stops the print at its progress
    // window, or waits for its end.
    Step printStep()
    {
        const QPoint at = anywhereOnTheCanvas();
        return {QStringLiteral("print: 印刷, the frame placed at (%1, %2), 印刷実行").arg(at.x()).arg(at.y()),
                [this, at] {
                    ui::TFrame8* panel = placePrintFrame(at);
                    if (panel && panel->SpeedButton1->isVisible() && panel->SpeedButton1->isEnabled())
                        QTest::mouseClick(panel->SpeedButton1, Qt::LeftButton);
                }};
    }

    // 印刷, the frame placed where the pointer goes, and ｸﾘｯﾌﾟ出力 released
    // with the left button (the clipboard) or the right (a file, whose
    // chooser the dialog closer answers): the closer stops the picture at
    // its progress window, or waits for its end.
    Step pictureStep()
    {
        const QPoint at = anywhereOnTheCanvas();
        const bool right = dice_.chance(30);
        return {QStringLiteral("picture: 印刷, the frame placed at (%1, %2), ｸﾘｯﾌﾟ出力 with the %3 button")
                    .arg(at.x())
                    .arg(at.y())
                    .arg(right ? QStringLiteral("right") : QStringLiteral("left")),
                [this, at, right] {
                    ui::TFrame8* panel = placePrintFrame(at);
                    if (panel && panel->SpeedButton4->isVisible() && panel->SpeedButton4->isEnabled())
                        QTest::mouseClick(panel->SpeedButton4, right ? Qt::RightButton : Qt::LeftButton);
                }};
    }

    ui::CommandPanel* openPanel() const
    {
        for (ui::CommandPanel* p : w_.MyFrame)
            if (p)
                return p;
        return nullptr;
    }

    Step panelStep()
    {
        ui::CommandPanel* panel = openPanel();
        if (!panel)
            return actionStep();
        std::vector<QWidget*> controls;
        for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled())
                controls.push_back(b);
        for (QComboBox* c : panel->findChildren<QComboBox*>())
            if (c->isVisible() && c->isEnabled() && !c->isEditable() && c->count() > 0)
                controls.push_back(c);
        if (controls.empty())
            return clickStep();
        QPointer<QWidget> c = dice_.pick(controls);
        const QString where = TypeName(*panel);
        if (auto* combo = qobject_cast<QComboBox*>(c.data())) {
            const int i = dice_.below(combo->count());
            return {QStringLiteral("panel %1: item %2 \"%3\" of %4")
                        .arg(where)
                        .arg(i)
                        .arg(Plain(combo->itemText(i)), Describe(combo)),
                    [c, i] {
                        auto* cb = qobject_cast<QComboBox*>(c.data());
                        if (!cb)
                            return;
                        cb->setCurrentIndex(i);
                        Q_EMIT cb->activated(i);
                        if (cb)
                            Q_EMIT cb->textActivated(cb->itemText(i));
                    }};
        }
        const bool right = dice_.chance(10);
        return {QStringLiteral("panel %1: %2 click on %3")
                    .arg(where, right ? QStringLiteral("right") : QStringLiteral("left"), Describe(c)),
                [c, right] {
                    if (c)
                        QTest::mouseClick(c, right ? Qt::RightButton : Qt::LeftButton);
                }};
    }

    // The controls of the window beside the panel and the canvas: the
    // command buttons, the group and layer bar, the status bar's buttons.
    Step windowControlStep()
    {
        ui::CommandPanel* panel = openPanel();
        std::vector<QWidget*> controls;
        for (QWidget* c : w_.findChildren<QWidget*>()) {
            if (c == canvas() || !c->isVisible() || !c->isEnabled() ||
                (panel && panel->isAncestorOf(c)) || dynamic_cast<ui::CommandPanel*>(c))
                continue;
            const bool own = QByteArray(c->metaObject()->className()).startsWith('T') &&
                             !qobject_cast<QComboBox*>(c);
            if (qobject_cast<QAbstractButton*>(c) || own)
                controls.push_back(c);
        }
        if (controls.empty())
            return clickStep();
        QPointer<QWidget> c = dice_.pick(controls);
        const int roll = dice_.below(100);
        const Qt::MouseButton b = roll < 70 ? Qt::LeftButton : roll < 95 ? Qt::RightButton : Qt::MiddleButton;
        const QPoint at(dice_.below(std::max(1, c->width())), dice_.below(std::max(1, c->height())));
        return {QStringLiteral("%1 click on %2 at (%3,%4)")
                    .arg(ButtonName(b), Describe(c))
                    .arg(at.x())
                    .arg(at.y()),
                [c, b, at] {
                    if (c)
                        QTest::mouseClick(c, b, Qt::NoModifier, at);
                }};
    }

    // A point of the canvas: often a point of a figure, where commands pick.
    QPoint canvasPoint()
    {
        const QRect area = canvas()->rect();
        const auto& figures = box().MyDraw1->Fdata;
        if (figures.Count() > 0 && dice_.chance(45)) {
            const Rdata& f = figures[static_cast<size_t>(dice_.below(figures.Count()))];
            double x = 0, y = 0;
            switch (f.ztyp) {
            case DrMozi: x = f.mx1, y = f.my1; break;
            case Dren:
                x = f.ex1 + (dice_.chance(50) ? f.r : 0), y = f.ey1;
                break;
            case DrTen: x = f.tx1, y = f.ty1; break;
            case Drsankaku: x = f.px1, y = f.py1; break;
            default:
                x = dice_.chance(50) ? f.x1 : (f.x1 + f.x2) / 2;
                y = dice_.chance(50) ? f.y1 : (f.y1 + f.y2) / 2;
                break;
            }
            // A figure far outside the view maps to the ends of the pixel range.
            const QPoint p(box().WorldToPixelX(x), box().WorldToPixelY(y));
            const int dx = dice_.between(-1, 1), dy = dice_.between(-1, 1);
            if (area.adjusted(1, 1, -1, -1).contains(p))
                return p + QPoint(dx, dy);
        }
        return {dice_.below(std::max(1, area.width())), dice_.below(std::max(1, area.height()))};
    }

    Qt::KeyboardModifiers modifiers()
    {
        const int roll = dice_.below(100);
        return roll < 90 ? Qt::NoModifier : roll < 95 ? Qt::ShiftModifier : Qt::ControlModifier;
    }

    static void Mouse(QWidget* c, QEvent::Type type, QPoint at, Qt::MouseButton b,
                      Qt::MouseButtons held, Qt::KeyboardModifiers mods)
    {
        QMouseEvent e(type, QPointF(at), c->mapToGlobal(QPointF(at)), b, held, mods);
        QApplication::sendEvent(c, &e);
    }

    Step clickStep()
    {
        const QPoint at = canvasPoint();
        const int roll = dice_.below(100);
        const Qt::MouseButton b = roll < 60 ? Qt::LeftButton : roll < 92 ? Qt::RightButton : Qt::MiddleButton;
        const bool twice = dice_.chance(8);
        const Qt::KeyboardModifiers mods = modifiers();
        QPointer<QWidget> c = canvas();
        return {QStringLiteral("canvas %1 %2 at (%3,%4)%5")
                    .arg(ButtonName(b), twice ? QStringLiteral("double click") : QStringLiteral("click"))
                    .arg(at.x())
                    .arg(at.y())
                    .arg(mods == Qt::NoModifier ? QString()
                         : mods == Qt::ShiftModifier ? QStringLiteral(" with Shift")
                                                     : QStringLiteral(" with Ctrl")),
                [c, at, b, twice, mods] {
                    const auto send = [&](QEvent::Type t, Qt::MouseButton button, Qt::MouseButtons held) {
                        if (c)
                            Mouse(c, t, at, button, held, mods);
                    };
                    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
                    send(QEvent::MouseButtonPress, b, b);
                    send(QEvent::MouseButtonRelease, b, Qt::NoButton);
                    if (twice) {
                        send(QEvent::MouseButtonDblClick, b, b);
                        send(QEvent::MouseButtonRelease, b, Qt::NoButton);
                    }
                }};
    }

    Step dragStep()
    {
        const QPoint from = canvasPoint();
        // Each of the eight directions, or anywhere.
        QPoint to;
        if (dice_.chance(75)) {
            static const int dirs[8][2] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
            const int d = dice_.below(8), len = dice_.between(8, 260);
            to = from + QPoint(dirs[d][0] * len, dirs[d][1] * len);
        } else {
            to = canvasPoint();
        }
        const int roll = dice_.below(100);
        const Qt::MouseButtons held = roll < 40 ? Qt::MouseButtons(Qt::LeftButton)
                                      : roll < 80 ? Qt::MouseButtons(Qt::RightButton)
                                      : roll < 88 ? Qt::MouseButtons(Qt::MiddleButton)
                                                  : (Qt::LeftButton | Qt::RightButton);
        const int moves = dice_.between(2, 8);
        const bool firstUpFirst = dice_.chance(50);
        QPointer<QWidget> c = canvas();
        return {QStringLiteral("canvas %1 drag (%2,%3) -> (%4,%5) in %6 moves")
                    .arg(ButtonName(held))
                    .arg(from.x())
                    .arg(from.y())
                    .arg(to.x())
                    .arg(to.y())
                    .arg(moves),
                [c, from, to, held, moves, firstUpFirst] {
                    const auto send = [&](QEvent::Type t, QPoint at, Qt::MouseButton b, Qt::MouseButtons h) {
                        if (c)
                            Mouse(c, t, at, b, h, Qt::NoModifier);
                    };
                    const bool both = held == (Qt::LeftButton | Qt::RightButton);
                    const Qt::MouseButton first = both ? Qt::LeftButton : Qt::MouseButton(held.toInt());
                    send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
                    send(QEvent::MouseButtonPress, from, first, first);
                    if (both)
                        send(QEvent::MouseButtonPress, from, Qt::RightButton, held);
                    for (int i = 1; i <= moves; ++i)
                        send(QEvent::MouseMove, from + (to - from) * i / moves, Qt::NoButton, held);
                    if (both) {
                        const Qt::MouseButton up = firstUpFirst ? Qt::LeftButton : Qt::RightButton;
                        send(QEvent::MouseButtonRelease, to, up, held & ~Qt::MouseButtons(up));
                        send(QEvent::MouseButtonRelease, to, up == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton,
                             Qt::NoButton);
                    } else {
                        send(QEvent::MouseButtonRelease, to, first, Qt::NoButton);
                    }
                }};
    }

    Step wheelStep()
    {
        const QPoint at = canvasPoint();
        const int notches = dice_.chance(50) ? dice_.between(1, 3) : -dice_.between(1, 3);
        QPointer<QWidget> c = canvas();
        return {QStringLiteral("canvas wheel %1 at (%2,%3)").arg(notches).arg(at.x()).arg(at.y()),
                [c, at, notches] {
                    if (!c)
                        return;
                    QWheelEvent e(QPointF(at), c->mapToGlobal(QPointF(at)), QPoint(),
                                  QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                    QApplication::sendEvent(c, &e);
                }};
    }

    Step keyStep()
    {
        const KeyPress& k = dice_.pick(Keys());
        return {QStringLiteral("key %1").arg(QString::fromLatin1(k.name)), [this, k] {
                    QWidget* target = QApplication::focusWidget();
                    if (!target)
                        target = canvas();
                    QTest::keyClick(target, k.key, k.mods);
                }};
    }

    Step typeStep()
    {
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* e : w_.findChildren<QLineEdit*>())
            if (e->isVisible() && e->isEnabled() && !e->isReadOnly())
                boxes.push_back(e);
        if (boxes.empty())
            return keyStep();
        QPointer<QLineEdit> e = dice_.pick(boxes);
        const QString text = dice_.pick(TypedValues());
        const int roll = dice_.below(100);
        const QString after = roll < 55 ? QStringLiteral("Enter") : roll < 75 ? QStringLiteral("Tab") : QString();
        QWidget* owner = e->parentWidget();
        return {QStringLiteral("\"%1\"%2 typed into %3 of %4")
                    .arg(text, after.isEmpty() ? QString() : QStringLiteral(" and ") + after,
                         Describe(e), owner ? Describe(owner) : QString()),
                [e, text, after] {
                    if (!e)
                        return;
                    e->setFocus(Qt::MouseFocusReason);
                    e->selectAll();
                    if (text.isEmpty())
                        QTest::keyClick(e, Qt::Key_Backspace);
                    else
                        TypeText(e, text);
                    if (e && !after.isEmpty())
                        QTest::keyClick(e, after == QLatin1String("Tab") ? Qt::Key_Tab : Qt::Key_Return);
                }};
    }

    Step leaveStep()
    {
        const bool leave = dice_.chance(60);
        const QPoint at = canvasPoint();
        QPointer<QWidget> c = canvas();
        return {leave ? QStringLiteral("the pointer leaves the canvas")
                      : QStringLiteral("the pointer enters the canvas at (%1,%2)").arg(at.x()).arg(at.y()),
                [c, leave, at] {
                    if (!c)
                        return;
                    if (leave) {
                        QEvent e(QEvent::Leave);
                        QApplication::sendEvent(c, &e);
                    } else {
                        const QPointF local(at);
                        QEnterEvent e(local, local, c->mapToGlobal(local));
                        QApplication::sendEvent(c, &e);
                    }
                }};
    }

    // A window of its own that a command left open (a tool window, the
    // quick command window): closed, or Esc pressed in it.
    Step toolWindowStep()
    {
        std::vector<QWidget*> windows;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != &w_ && t->isVisible() && !t->isModal() && !qobject_cast<QMenu*>(t) &&
                !(t->windowFlags() & Qt::Popup))
                windows.push_back(t);
        if (windows.empty())
            return keyStep();
        QPointer<QWidget> t = dice_.pick(windows);
        const bool esc = dice_.chance(50);
        return {QStringLiteral("%1 in the window %2").arg(esc ? QStringLiteral("Esc") : QStringLiteral("close"), Describe(t)),
                [t, esc] {
                    if (!t)
                        return;
                    if (esc)
                        QTest::keyClick(t->focusWidget() ? t->focusWidget() : t.data(), Qt::Key_Escape);
                    else
                        t->close();
                }};
    }

    // ---- The long jobs ----

    // The dice of a job's dialogs, apart from the steps' own: the steps
    // after it do not hang on how many choices its dialogs took.
    std::shared_ptr<Dice> jobDice() { return std::make_shared<Dice>(uint64_t(dice_.below(1 << 30)) * 2654435761u + 1); }

    // ﾌｧｲﾙ, ﾌｧｲﾙ変換 and, in its dialog "ファイル一括変換", the files of a
    // fresh folder of copies converted into another kind or their texts
    // replaced (文字列変換); the question before the job is mostly answered
    // Yes. The job's own boxes (files it cannot read, its end) are closed
    // as any dialog.
    Step batchStep(bool replaceTexts)
    {
        auto dice = jobDice();
        const QString folder = FreshBatchFolder(jobs_, *dice);
        const QStringList texts = jobs_.texts;
        return {QStringLiteral("batch: ﾌｧｲﾙ, ﾌｧｲﾙ変換, %1 over %2")
                    .arg(replaceTexts ? QStringLiteral("文字列変換") : QStringLiteral("a conversion"), folder),
                [this, folder, dice, texts, replaceTexts] {
                    w_.Action[24]->trigger(); // "ﾌｧｲﾙ"
                    Settle();
                    auto* panel = dynamic_cast<ui::TFrame16*>(w_.MyFrame[15]);
                    if (!panel || FrontDialog() || !panel->SpeedButton16->isVisible() ||
                        !panel->SpeedButton16->isEnabled()) {
                        Say(QStringLiteral("  ﾌｧｲﾙ変換 is not there to press"));
                        return;
                    }
                    enum class Stage { List, Question, Done };
                    auto stage = std::make_shared<Stage>(Stage::List);
                    closer_.plan = [folder, dice, texts, replaceTexts, stage](QWidget* d) {
                        if (*stage == Stage::Question && qobject_cast<QMessageBox*>(d)) {
                            *stage = Stage::Done;
                            return Answer(d, dice->chance(85));
                        }
                        auto* list = qobject_cast<ui::TFpri1*>(d);
                        if (*stage != Stage::List || !list)
                            return false;
                        ChooseListedFiles(*list, folder, *dice);
                        QPushButton* go = list->Button8;
                        if (replaceTexts) {
                            WriteRules(*list, texts, *dice);
                        } else {
                            std::vector<QPushButton*> enabled;
                            for (QPushButton* b : {list->Button4, list->Button5, list->Button6, list->Button7})
                                if (b->isVisible() && b->isEnabled())
                                    enabled.push_back(b);
                            go = enabled.empty() ? nullptr : dice->pick(enabled);
                        }
                        QPointer<ui::TFpri1> open(list);
                        if (go && go->isVisible() && go->isEnabled()) {
                            *stage = Stage::Question;
                            Press(list, go);
                        } else {
                            Say(QStringLiteral("  dialog %1: nothing to press for the job").arg(Describe(list)));
                        }
                        *stage = Stage::Done;
                        // A question cancelled, or no file chosen: the dialog stays.
                        if (open && open->isVisible())
                            Press(open, open->BitBtn2); // キャンセル
                        return true;
                    };
                    QTest::mouseClick(panel->SpeedButton16, Qt::LeftButton);
                    // The batch ends on an empty drawing: the user opens the
                    // run's drawing again for the steps after it.
                    if (box().MyDraw1->Fdata.Count() == 0 && !FrontDialog()) {
                        Say(QStringLiteral("  the run's drawing opened again"));
                        w_.File_Open(jobs_.drawing);
                    }
                }};
    }

    // 印刷, the frame placed, F選択 with the files of a fresh folder of
    // copies in "ファイル連続印刷設定" (the first read at once), then 印刷実行
    // and the continuous print into the run's PDF file. The job runs a
    // while, then 中止 or Esc; it must then end, its progress window gone,
    // within kStopSeconds.
    Step continuousPrintStep()
    {
        const QPoint at = anywhereOnTheCanvas();
        auto dice = jobDice();
        const QString folder = FreshBatchFolder(jobs_, *dice);
        // Mostly a short while, now and then long enough for the job's end.
        const int roll = dice_.below(100);
        const int wait = roll < 45 ? dice_.between(0, 300) : roll < 90 ? dice_.between(300, 2000) : 15000;
        return {QStringLiteral("continuous print: 印刷, the frame placed at (%1, %2), F選択 over %3, 印刷実行, "
                               "中止 after %4 ms")
                    .arg(at.x())
                    .arg(at.y())
                    .arg(folder)
                    .arg(wait),
                [this, at, folder, dice, wait] {
                    ui::TFrame8* panel = placePrintFrame(at);
                    if (!panel || !panel->SpeedButton15->isVisible() || !panel->SpeedButton15->isEnabled()) {
                        Say(QStringLiteral("  F選択 is not there to press"));
                        return;
                    }
                    QPointer<ui::TFrame8> kept(panel);
                    enum class Stage { List, Question, Print, PrintQuestion, Progress, Done };
                    struct State {
                        Stage stage = Stage::List;
                        QElapsedTimer shown, stopped;
                        QPointer<QWidget> progress;
                    };
                    auto state = std::make_shared<State>();
                    closer_.plan = [folder, dice, wait, state](QWidget* d) {
                        State& s = *state;
                        if ((s.stage == Stage::Question || s.stage == Stage::PrintQuestion) &&
                            qobject_cast<QMessageBox*>(d)) {
                            const bool printing = s.stage == Stage::PrintQuestion;
                            const bool yes = dice->chance(printing ? 90 : 85);
                            s.stage = printing ? (yes ? Stage::Progress : Stage::Done) : Stage::Print;
                            return Answer(d, yes);
                        }
                        if (s.stage == Stage::List) {
                            auto* list = qobject_cast<ui::TFpri1*>(d);
                            if (!list)
                                return false;
                            ChooseListedFiles(*list, folder, *dice);
                            QPointer<ui::TFpri1> open(list);
                            const int roll = dice->below(100);
                            s.stage = Stage::Question;
                            if (roll < 75 && list->BitBtn1->isEnabled())
                                Press(list, list->BitBtn1); // OK
                            else if (roll < 90 && list->Button3->isEnabled())
                                Press(list, list->Button3); // 設定を保持して閉じる
                            s.stage = Stage::Print;
                            if (open && open->isVisible())
                                Press(open, open->BitBtn2); // キャンセル
                            return true;
                        }
                        auto* progress = qobject_cast<ui::Tprichk*>(d);
                        if (s.stage != Stage::Progress || !progress)
                            return false;
                        if (s.progress != progress) {
                            Say(QStringLiteral("  dialog %1: the job runs").arg(Describe(progress)));
                            s.progress = progress;
                            s.shown.start();
                            s.stopped.invalidate();
                        }
                        if (!s.stopped.isValid() && s.shown.elapsed() >= wait) {
                            s.stopped.start();
                            if (dice->chance(50)) {
                                Press(progress, progress->CancelButton); // 中止
                            } else {
                                Say(QStringLiteral("  dialog %1: Esc").arg(Describe(progress)));
                                QTest::keyClick(progress, Qt::Key_Escape);
                            }
                        } else if (s.stopped.isValid() && s.stopped.elapsed() > kStopSeconds * 1000) {
                            Fault(kNoAnswer, QStringLiteral("the job of %1 has not ended %2 s after 中止 or Esc")
                                                 .arg(Describe(progress))
                                                 .arg(kStopSeconds));
                        }
                        return true;
                    };
                    QTest::mouseClick(panel->SpeedButton15, Qt::LeftButton);
                    Settle();
                    if (state->stage != Stage::Print)
                        return;
                    if (!kept || !kept->SpeedButton1->isVisible() || !kept->SpeedButton1->isEnabled()) {
                        Say(QStringLiteral("  印刷実行 is not there to press"));
                        return;
                    }
                    Say(QStringLiteral("  印刷実行"));
                    state->stage = Stage::PrintQuestion;
                    QTest::mouseClick(kept->SpeedButton1, Qt::LeftButton);
                    // A print of the drawing shown, without a question: its
                    // progress window is the plan's too.
                    if (state->stage == Stage::PrintQuestion)
                        state->stage = Stage::Progress;
                }};
    }

    // ﾍﾟｲﾝﾄ (its button in the status area, or the menu's item), a right
    // drag over the canvas, which redraws with the fills, and ﾍﾟｲﾝﾄ again,
    // now and then left on.
    Step paintStep()
    {
        const bool byMenu = dice_.chance(40);
        const bool leaveOn = dice_.chance(20);
        const QPoint from = canvasPoint();
        const QPoint to = canvasPoint();
        const int moves = dice_.between(2, 6);
        QPointer<QWidget> c = canvas();
        return {QStringLiteral("paint: ﾍﾟｲﾝﾄ by %1, right drag (%2,%3) -> (%4,%5) in %6 moves%7")
                    .arg(byMenu ? QStringLiteral("the menu") : QStringLiteral("its button"))
                    .arg(from.x())
                    .arg(from.y())
                    .arg(to.x())
                    .arg(to.y())
                    .arg(moves)
                    .arg(leaveOn ? QString() : QStringLiteral(", ﾍﾟｲﾝﾄ again")),
                [this, byMenu, leaveOn, from, to, moves, c] {
                    const auto toggle = [&] {
                        if (byMenu)
                            w_.Action[2]->trigger(); // "ﾍﾟｲﾝﾄ"
                        else if (w_.paintSpeedButton->isVisible() && w_.paintSpeedButton->isEnabled())
                            QTest::mouseClick(w_.paintSpeedButton, Qt::LeftButton);
                        else
                            Say(QStringLiteral("  the button ﾍﾟｲﾝﾄ is not there to press"));
                        Settle();
                        Say(QStringLiteral("  the fills %1").arg(box().FGra_on ? QStringLiteral("shown")
                                                                                : QStringLiteral("hidden")));
                    };
                    toggle();
                    if (FrontDialog() || !c)
                        return;
                    const auto send = [&](QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons h) {
                        if (c)
                            Mouse(c, t, p, b, h, Qt::NoModifier);
                    };
                    send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
                    send(QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
                    for (int i = 1; i <= moves; ++i)
                        send(QEvent::MouseMove, from + (to - from) * i / moves, Qt::NoButton, Qt::RightButton);
                    send(QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
                    Settle();
                    if (!leaveOn && !FrontDialog())
                        toggle();
                }};
    }

    // |→|, 範囲, a side and now and then a spacing typed, a range of two
    // clicks, 確定, a few cursor moves with the offsets following, then Esc,
    // a click that stores them, or 確定 again.
    // A left click on the canvas, the pointer brought there first; none
    // while a dialog stands in front.
    void leftClickOnCanvas(QPoint p)
    {
        QWidget* c = canvas();
        if (!c || FrontDialog())
            return;
        Mouse(c, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        Mouse(c, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        Mouse(c, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        Settle();
    }

    // The corners of a range a user draws to take figures: round the whole
    // window, or round a figure's point (one of `kind` when there is one).
    std::pair<QPoint, QPoint> rangeRoundFigures(int kind)
    {
        const QPoint a(2, 2), b(canvas()->width() - 3, canvas()->height() - 3);
        std::vector<QPoint> spots;
        const auto& figures = box().MyDraw1->Fdata;
        for (int32_t i = 0; i < figures.Count(); ++i) {
            const Rdata& f = figures[size_t(i)];
            if (f.ztyp != kind)
                continue;
            const double x = f.ztyp == DrMozi ? f.mx1 : f.x1, y = f.ztyp == DrMozi ? f.my1 : f.y1;
            const QPoint p(box().WorldToPixelX(x), box().WorldToPixelY(y));
            if (QRect(a, b).contains(p))
                spots.push_back(p);
        }
        if (spots.empty() || dice_.chance(35))
            return {a, b};
        const QPoint at = dice_.pick(spots);
        const int r = dice_.between(10, 160);
        // The corners stay on the canvas, where a user can click.
        const auto inside = [&](QPoint p) {
            return QPoint(std::clamp(p.x(), a.x(), b.x()), std::clamp(p.y(), a.y(), b.y()));
        };
        return {inside(at - QPoint(r, r)), inside(at + QPoint(r, dice_.between(r / 2, r * 2)))};
    }

    Step rangeOffsetStep()
    {
        const auto [a, b] = rangeRoundFigures(DrSen);
        const int side = dice_.below(2);
        const QString spacing = dice_.chance(30) ? dice_.pick(TypedValues()) : QStringLiteral("(as it is)");
        std::vector<QPoint> moves(size_t(dice_.between(1, 5)));
        for (QPoint& p : moves)
            p = canvasPoint();
        const int end = dice_.below(3);
        static const char16_t* const ends[] = {u"Esc", u"a click that stores them", u"確定 again"};
        QString where;
        for (const QPoint& p : moves)
            where += QStringLiteral(" (%1,%2)").arg(p.x()).arg(p.y());
        return {QStringLiteral("range offsets: |→|, 範囲, %1, spacing \"%2\", range (%3,%4) - (%5,%6), 確定, "
                               "moves to%7, %8")
                    .arg(side == 0 ? QStringLiteral("片面") : QStringLiteral("両面"), spacing)
                    .arg(a.x())
                    .arg(a.y())
                    .arg(b.x())
                    .arg(b.y())
                    .arg(where, QString::fromUtf16(ends[end])),
                [this, a, b, side, spacing, moves, end] {
                    w_.Action[16]->trigger(); // "|→|"
                    Settle();
                    QPointer<ui::TFrame4> panel(dynamic_cast<ui::TFrame4*>(w_.MyFrame[3]));
                    if (!panel || FrontDialog()) {
                        Say(QStringLiteral("  the panel of |→| is not there"));
                        return;
                    }
                    QTest::mouseClick(panel->SpeedButton1, Qt::LeftButton); // 範囲
                    Settle();
                    if (!panel)
                        return;
                    panel->ComboBox3->setCurrentIndex(side);
                    if (spacing != QStringLiteral("(as it is)") && panel->Combocalc2->lineEdit()) {
                        TypeOver(panel->Combocalc2->lineEdit(), spacing);
                        if (panel && !FrontDialog())
                            QTest::keyClick(panel->Combocalc2->lineEdit(), Qt::Key_Return);
                        Settle();
                    }
                    leftClickOnCanvas(a);
                    leftClickOnCanvas(b);
                    if (!panel || FrontDialog() || !panel->SpeedButton7->isEnabled()) {
                        Say(QStringLiteral("  確定 is not enabled"));
                        return;
                    }
                    QTest::mouseClick(panel->SpeedButton7, Qt::LeftButton); // 確定
                    Settle();
                    for (const QPoint& p : moves) {
                        if (!canvas() || FrontDialog())
                            return;
                        Mouse(canvas(), QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                        Settle();
                    }
                    if (end == 0)
                        QTest::keyClick(canvas(), Qt::Key_Escape);
                    else if (end == 1)
                        leftClickOnCanvas(moves.back());
                    else if (panel && panel->SpeedButton7->isVisible() && panel->SpeedButton7->isEnabled())
                        QTest::mouseClick(panel->SpeedButton7, Qt::LeftButton);
                }};
    }

    // 複写 or 移動, 範囲内 and a range of two clicks (round a text, or the
    // whole window), 文編集: in "文字一括修正" now and then 逆順入替, mostly
    // a 変換 of a text of its rows, then OK or ｷｬﾝｾﾙ.
    Step textEditStep()
    {
        const bool copy = dice_.chance(50);
        const auto [a, b] = rangeRoundFigures(DrMozi);
        auto dice = jobDice();
        return {QStringLiteral("text edit: %1, 範囲内, range (%2,%3) - (%4,%5), 文編集")
                    .arg(copy ? QStringLiteral("複写") : QStringLiteral("移動"))
                    .arg(a.x())
                    .arg(a.y())
                    .arg(b.x())
                    .arg(b.y()),
                [this, copy, a, b, dice] {
                    w_.Action[copy ? 10 : 19]->trigger(); // "複写", "移動"
                    Settle();
                    QPointer<ui::TFrame10> panel(dynamic_cast<ui::TFrame10*>(w_.MyFrame[9]));
                    if (!panel || FrontDialog()) {
                        Say(QStringLiteral("  the panel of 複写 and 移動 is not there"));
                        return;
                    }
                    if (panel->SpeedButton1->isVisible() && panel->SpeedButton1->isEnabled())
                        QTest::mouseClick(panel->SpeedButton1, Qt::LeftButton); // 範囲内
                    Settle();
                    leftClickOnCanvas(a);
                    leftClickOnCanvas(b);
                    if (!panel || FrontDialog() || !panel->SpeedButton32->isVisible() ||
                        !panel->SpeedButton32->isEnabled()) {
                        Say(QStringLiteral("  文編集 is not there to press"));
                        return;
                    }
                    auto done = std::make_shared<bool>(false);
                    auto find = std::make_shared<QString>();
                    closer_.plan = [dice, done, find](QWidget* d) {
                        if (auto* h = dynamic_cast<ui::TFHenkan1*>(d)) {
                            if (*done)
                                return false;
                            ConvertTexts(*h, *find, *dice);
                            return true;
                        }
                        auto* editor = dynamic_cast<ui::Thenko1*>(d);
                        if (!editor || *done)
                            return false;
                        QPointer<ui::Thenko1> open(editor);
                        if (dice->chance(15))
                            Press(editor, editor->Button6); // 逆順入替
                        if (open && editor->TextCount() > 0 && dice->chance(75)) {
                            const QString row = editor->Text(dice->below(editor->TextCount()));
                            *find = SomeText({row}, *dice);
                            Press(editor, editor->Button5); // 変換
                        }
                        if (open && dice->chance(10))
                            Press(editor, editor->Button1); // 元に戻す
                        *done = true;
                        if (open && open->isVisible())
                            Press(open, dice->chance(70) && open->Button2->isVisible() ? open->Button2 // OK
                                                                                        : open->Button3); // ｷｬﾝｾﾙ
                        return true;
                    };
                    QTest::mouseClick(panel->SpeedButton32, Qt::LeftButton); // 文編集
                    if (!*done)
                        Say(QStringLiteral("  文編集 read no text: no editor"));
                }};
    }

    Step conversionStep() { return batchStep(false); }
    Step textReplacementStep() { return batchStep(true); }

    ui::TFRycad1& w_;
    Dice& dice_;
    DialogCloser& closer_;
    LongJobs& jobs_;
    std::vector<QPointer<QAction>> actions_;
};

bool Finite(std::initializer_list<double> values)
{
    for (const double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Every figure's numbers are numbers; the view's too.
void CheckDrawing(const TcadBox& b)
{
    const auto& figures = b.MyDraw1->Fdata;
    for (int32_t i = 0; i < figures.Count(); ++i) {
        const Rdata& f = figures[static_cast<size_t>(i)];
        bool ok = true;
        switch (f.ztyp) {
        case DrMozi: ok = Finite({f.mx1, f.my1, f.mx2, f.my2, f.kakudo}); break;
        case Dren: ok = Finite({f.ex1, f.ey1, f.r, f.kaisikaku, f.syurokaku, f.katamuki, f.henpei}); break;
        case DrTen: ok = Finite({f.tx1, f.ty1}); break;
        case Drsankaku: ok = Finite({f.px1, f.py1, f.px2, f.py2, f.px3, f.py3}); break;
        default: ok = Finite({f.x1, f.y1, f.x2, f.y2}); break;
        }
        if (!ok)
            Fault(kFigureNotFinite,
                  QStringLiteral("figure %1 (kind %2) of the drawing holds a number that is none")
                      .arg(i)
                      .arg(int(f.ztyp)));
    }
    if (!Finite({b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu}))
        Fault(kFigureNotFinite, QStringLiteral("the view's bounds or scale are no numbers"));
}

// The working copy of the drawing the run is given, or the fixture drawing
// made in a window of its own.
QString PrepareDrawing(const RunSettings& s, const QString& folder)
{
    QDir().mkpath(folder);
    if (!s.drawing.isEmpty()) {
        const QString copy = folder + QLatin1Char('/') + QFileInfo(s.drawing).fileName();
        QFile::remove(copy);
        if (!QFile::copy(s.drawing, copy))
            return {};
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        return copy;
    }
    // A JWW drawing: the native file keeps no solids.
    const QString path = folder + QStringLiteral("/every_figure.jww");
    ui::TFRycad1 maker;
    maker.resize(1100, 750);
    maker.show();
    if (!QTest::qWaitForWindowExposed(&maker))
        return {};
    Settle();
    return WriteFixtureDrawing(maker, path) ? path : QString();
}

// The files of the batch jobs, written in a window of their own from the
// run's drawing, and the drawing's texts.
bool PrepareBatchSources(const QString& drawing, LongJobs& jobs)
{
    ui::TFRycad1 maker;
    maker.resize(1100, 750);
    maker.show();
    if (!QTest::qWaitForWindowExposed(&maker))
        return false;
    Settle();
    return WriteBatchSources(maker, drawing, jobs.sources, jobs.texts);
}

// The window's file chooser, scripted: a save goes into the run's folder,
// an open takes the drawing of the run or a drawing saved in the run;
// other kinds of files, and any choice now and then, are cancelled.
ui::FileChooser ScriptedChooser(Dice& dice, const QString& folder, const QString& drawing)
{
    auto saved = std::make_shared<QStringList>();
    return [&dice, folder, drawing, saved](QWidget*, const ui::FileChooserRequest& r) {
        ui::FileChooserAnswer a;
        const bool drawings = r.filters.isEmpty();
        if (!dice.chance(40)) {
            if (r.save) {
                static const char* const types[] = {"ryj", "jww", "dxf"};
                const QString suffix = drawings ? QString::fromLatin1(types[dice.below(3)]) : r.defaultSuffix;
                if (!suffix.isEmpty()) {
                    a = {true, QStringLiteral("%1/saved_%2.%3").arg(folder).arg(saved->size()).arg(suffix)};
                    saved->push_back(a.fileName);
                }
            } else if (drawings) {
                a = {true, saved->isEmpty() || dice.chance(50) ? drawing : dice.pick(std::vector<QString>(saved->begin(), saved->end()))};
                if (r.confirmOpen && !r.confirmOpen())
                    a = {};
            }
        }
        Say(QStringLiteral("  file chooser (%1 \"%2\"): %3")
                .arg(r.save ? QStringLiteral("save") : QStringLiteral("open"), r.title,
                     a.chosen ? a.fileName : QStringLiteral("cancelled")));
        return a;
    };
}

} // namespace

int RunRandomUse(const RunSettings& s)
{
    const QString folder = s.folder;
    const QString programFolder = folder + QStringLiteral("/program");
    QDir().mkpath(programFolder);
    platform::ProgramFolderOverride programAt(programFolder);
    const QString scripts = folder + QStringLiteral("/scripts");
    PrepareScripts(scripts);
    const platform::ProcessRunner::Maker previous = platform::ProcessRunner::SetMaker(
        [scripts] { return std::make_unique<OnlyTheScripts>(scripts); });
    ui::ProgramPrinter().SetPdfFile(folder + QStringLiteral("/printed.pdf"));

    Dice dice(s.seed);
    Dice chooserDice(s.seed * 7919 + 17);
    DialogCloser closer(s.seed * 104729 + 3);
    closer.scripts = scripts;
    closer.start();
    Watchdog watchdog(s.stepTimeoutSeconds);

    Say(QStringLiteral("seed %1, %2 steps, drawing %3")
            .arg(s.seed)
            .arg(s.steps)
            .arg(s.drawing.isEmpty() ? QStringLiteral("of every kind of figure") : s.drawing));
    watchdog.begin(-1);
    const QString drawing = PrepareDrawing(s, folder + QStringLiteral("/drawings"));
    if (drawing.isEmpty()) {
        Say(QStringLiteral("the drawing could not be prepared"));
        return 2;
    }

    LongJobs jobs;
    jobs.drawing = drawing;
    jobs.sources = folder + QStringLiteral("/batch_sources");
    jobs.folder = folder + QStringLiteral("/batch");
    if (!PrepareBatchSources(drawing, jobs)) {
        Say(QStringLiteral("the files of the batch jobs could not be prepared"));
        return 2;
    }

    static const QSize sizes[] = {{800, 600}, {1024, 768}, {1280, 1024}};
    const QSize size = sizes[dice.below(3)];
    Say(QStringLiteral("the window at %1 x %2 opens %3").arg(size.width()).arg(size.height()).arg(drawing));
    auto w = std::make_unique<ui::TFRycad1>(QStringList{drawing});
    w->ChooseFile = ScriptedChooser(chooserDice, folder + QStringLiteral("/drawings"), drawing);
    w->DriveKindOfPath = [](const QString&) { return ui::DriveKind::Fixed; };
    w->setWindowState(Qt::WindowNoState);
    w->resize(size);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowExposed(w.get())) {
        Say(QStringLiteral("the window was not shown"));
        return 2;
    }
    Settle();

    // The wait between the drawings of a continuous print, as a user who
    // set it short (the program's own is a second). The pause after
    // each file of a batch only shows its drawing: the run does not sit it
    // out, so that the minute of the fixed seeds holds the batches too.
    static const double waits[] = {0.01, 0.02, 0.05, 0.1};
    w->t_time = waits[dice.below(4)];
    w->BatchPause = [](int) {};

    RandomUser user(*w, dice, closer, jobs);
    for (int n = 1; n <= s.steps; ++n) {
        const Step step = user.next();
        watchdog.begin(n);
        Say(QStringLiteral("step %1: %2").arg(n).arg(step.what));
        step.run();
        Settle();
        // A dialog shown without a modal loop of its own.
        while (closer.actOnce())
            QTest::qWait(10);
        closer.plan = nullptr;
        CheckDrawing(*w->cadBox1);
        if (!w->isVisible()) {
            Say(QStringLiteral("  the main window was hidden: shown again"));
            w->show();
            Settle();
        }
    }
    watchdog.begin(s.steps + 1);
    Say(QStringLiteral("the window closes"));
    w.reset();
    Settle();
    closer.stop();
    watchdog.begin(0);
    platform::ProcessRunner::SetMaker(previous);
    return 0;
}

} // namespace random_use
