#include "random_user.h"

#include "fixture_drawing.h"

#include "canvas/tcadbox.h"
#include "model/rdata.h"
#include "model/tdrawinp.h"
#include "platform/printer_unit.h"
#include "platform/process_runner.h"
#include "platform/program_folder.h"
#include "ui/canvas_widget.h"
#include "ui/dialogs/batch_file_chooser.h"
#include "ui/mainwindow/main_window.h"
#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"
#include "ui/panels/print_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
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
            if (QAbstractButton* ok = buttonOf(d, true)) {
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
            if (QAbstractButton* cancel = buttonOf(d, false)) {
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

    // The dialog's button that accepts (or refuses) it.
    static QAbstractButton* buttonOf(QWidget* d, bool accepting)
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

// The user: chooses each step from what the window shows at that moment.
class RandomUser {
public:
    RandomUser(ui::TFRycad1& w, Dice& dice) : w_(w), dice_(dice)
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
        // How often each kind of step comes, out of 100.
        static constexpr std::pair<int, Step (RandomUser::*)()> kinds[] = {
            {16, &RandomUser::actionStep}, {16, &RandomUser::panelStep},
            {2, &RandomUser::printStep}, {1, &RandomUser::pictureStep},
            {7, &RandomUser::windowControlStep}, {15, &RandomUser::clickStep},
            {16, &RandomUser::dragStep}, {5, &RandomUser::wheelStep},
            {12, &RandomUser::keyStep}, {8, &RandomUser::typeStep},
            {1, &RandomUser::leaveStep}, {1, &RandomUser::toolWindowStep},
        };
        int roll = dice_.below(100);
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

    ui::TFRycad1& w_;
    Dice& dice_;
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

    RandomUser user(*w, dice);
    for (int n = 1; n <= s.steps; ++n) {
        const Step step = user.next();
        watchdog.begin(n);
        Say(QStringLiteral("step %1: %2").arg(n).arg(step.what));
        step.run();
        Settle();
        // A dialog shown without a modal loop of its own.
        while (closer.actOnce())
            QTest::qWait(10);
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
