// Every dialog and tool window the main window opens, on an 800 x 600
// screen: each lies whole on the screen, its frame included, and its
// closing buttons (OK, Cancel, Close) are shown whole, on the screen and in
// the window, where a click reaches them.

#include "small_screen_fixture.h"

#include "canvas/tcadbox.h"
#include "model/command_settings.h"
#include "model/layer_bar_state.h"
#include "platform/printer_unit.h"
#include "ui/dialogs/batch_file_chooser.h"
#include "ui/dialogs/bulk_text_editor.h"
#include "ui/dialogs/file_browser.h"
#include "ui/dialogs/coordinate_input_dialog.h"
#include "ui/dialogs/stock_reading_dialog.h"
#include "ui/dialogs/value_formula_dialog.h"
#include "ui/mainwindow/main_window_fields.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/transformation_panel.h"

#include <QAbstractButton>
#include <QFileSystemModel>
#include <QTreeView>
#include <QTest>
#include <QTemporaryDir>
#include <QDir>
#include <QApplication>
#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace small_screen_dialogs_test {

namespace {

using smallscreen::ScreenRoom;

// What a user closes a dialog with.
bool ClosingCaption(QString text)
{
    // The mnemonic mark and outer blanks go first, so "&OK " matches "OK". The match is then on
    // the whole caption and case sensitive, which is why half-width and full-width spellings are
    // listed apart.
    text.remove(u'&');
    text = text.trimmed();
    static const QStringList captions = {
        QStringLiteral("OK"),       QStringLiteral(u"ＯＫ"),     QStringLiteral(u"ｷｬﾝｾﾙ"),
        QStringLiteral(u"キャンセル"), QStringLiteral("Cancel"), QStringLiteral(u"閉じる"),
        QStringLiteral(u"終了")};
    return captions.contains(text);
}

// A window of the program shown by what a step did: its frame, and the
// closing buttons that are not shown whole on the screen.
struct Seen {
    // The window's title, or its class name when it has none, so that a failure message can always
    // name the window.
    std::string title;
    QRect frame;
    std::vector<std::string> hiddenButtons;
    int closingButtons = 0;
};

// While it lives, notes every dialog and tool window as it is shown, once
// it stands on the screen, and then closes it as Cancel or the close box
// would.
class ShownWindows : public QObject {
public:
    // Installed on the application, the filter sees the events of every widget, including windows
    // created later by code the test has no hold on.
    explicit ShownWindows(const QWidget* main) : main_(main) { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }

    // One entry for each window noted, in the order they were noted; a step that opens one dialog
    // from another leaves several.
    std::vector<Seen> seen;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        // Child widgets get show events too; only top-level windows other than the main one count.
        if (!w || !w->isWindow() || w == main_)
            return false;
        // Popups, tool tips and splash screens are other window types and are let through unnoted.
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Dialog && type != Qt::Tool && type != Qt::Window && type != Qt::Sheet)
            return false;
        // The window may be destroyed before the timer fires; the guarded pointer is then null and
        // nothing is noted.
        QPointer<QWidget> shown(w);
        // The show event comes before the window has settled, so the look waits for the next turn
        // of the event loop. For a modal dialog that turn happens inside the dialog's own loop,
        // which is how it can be closed while the call that opened it is still waiting. With
        // `this` as context, a pending look is dropped when the watcher dies.
        QTimer::singleShot(0, this, [this, shown] {
            if (shown && shown->isVisible())
                NoteAndClose(*shown);
        });
        // The event is never swallowed, so the window shows just as it would without the watcher.
        return false;
    }

private:
    void NoteAndClose(QWidget& w)
    {
        Seen s;
        s.title = (w.windowTitle().isEmpty() ? QString::fromLatin1(w.metaObject()->className())
                                             : w.windowTitle())
                      .toStdString();
        s.frame = w.frameGeometry();
        const QRect room = ScreenRoom();
        // The window's area without its frame, in screen pixels, unlike `s.frame`, which includes
        // title bar and borders.
        const QRect inside(w.mapToGlobal(QPoint(0, 0)), w.size());
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
            // `isVisibleTo` drops buttons hidden on purpose, for example on a page not in front,
            // but keeps those merely pushed out of view, which are the ones looked for. The search
            // also descends into child windows; their buttons belong to their own entry and are
            // skipped by the `window()` test.
            if (!ClosingCaption(b->text()) || !b->isVisibleTo(&w) || b->window() != &w)
                continue;
            ++s.closingButtons;
            const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
            // The visible region is clipped by the parents: a button of 80 x 24 whose parent ends
            // after 15 of its rows yields 80 x 15 and is not whole. That region knows nothing of
            // the screen's edge, hence the separate test against `room`.
            const bool whole = b->isVisible() && b->visibleRegion().boundingRect() == b->rect() &&
                               room.contains(r) && inside.contains(r);
            if (!whole)
                s.hiddenButtons.push_back(b->text().toStdString());
        }
        // Noted before closing, since the visibility tests above hold only while the window is up.
        seen.push_back(s);
        // Three ways out, each tried only if the window is still up: reject ends a dialog's modal
        // loop, close serves tool windows, and hide takes a window that refuses to close. A modal
        // window left open would keep the step from ever returning.
        if (auto* d = qobject_cast<QDialog*>(&w))
            d->reject();
        if (w.isVisible())
            w.close();
        if (w.isVisible())
            w.hide();
    }

    // Not owned, and used only to compare addresses.
    const QWidget* main_;
};

// Each test is a list of named steps passed to `expectFit`, which opens something under a
// `ShownWindows` watcher and judges what the watcher noted. The steps never close their windows
// themselves; the watcher does, and so a modal call comes back.
struct SmallScreenDialogs : smallscreen::SmallScreenWindow {
    // Runs `open` and checks every window it showed.
    void expectFit(const std::string& step, const std::function<void()>& open)
    {
        // Failures raised inside `open` itself also carry the step's name.
        SCOPED_TRACE(step);
        ShownWindows windows(w.get());
        open();
        // A window that does not block is only queued for its look when `open` returns; these
        // turns of the event loop let it be noted, along with any window that follows from it,
        // before the watcher is read.
        for (int i = 0; i < 5; ++i)
            settle();
        // Guards against an empty pass: with no window noted, the loop below would check nothing.
        EXPECT_FALSE(windows.seen.empty()) << step << " showed no window";
        const QRect room = ScreenRoom();
        for (const Seen& s : windows.seen) {
            // Edges may touch: in a room of 800 x 600 at 0,0 a frame 800 wide fits at x = 0 and
            // fails at x = 1.
            EXPECT_TRUE(room.contains(s.frame))
                << step << ": \"" << s.title << "\" at " << s.frame.x() << "," << s.frame.y()
                << " " << s.frame.width() << " x " << s.frame.height() << " leaves the screen";
            // Each hidden button is a failure of its own and does not stop the test, so one run
            // reports every window that does not fit.
            for (const std::string& b : s.hiddenButtons)
                ADD_FAILURE() << step << ": \"" << s.title << "\" hides its button \"" << b << "\"";
        }
    }
    QWidget* owner() const { return w.get(); }
    // A point on the screen, not in the canvas, standing in for the mouse position the panels hand
    // to their popups.
    QPoint cursor() const { return canvas()->mapToGlobal(canvas()->rect().center()); }
    int panelArea() const { return w->Panel3->width(); }
};

// The window's own items and buttons that open a dialog or a tool window.
TEST_F(SmallScreenDialogs, TheWindowsDialogsFitTheScreen)
{
    // The actions of the menus and keys that open a dialog.
    const int actions[] = {5, 29, 30, 44, 45, 47, 50, 52, 54, 55, 56, 61, 63, 64, 65, 73, 74};
    for (int n : actions) {
        QAction* a = w->Action[n];
        ASSERT_NE(a, nullptr) << n;
        const std::string step = "Action" + std::to_string(n) + " " + a->text().toStdString();
        // Triggering a disabled action does nothing, which would read as "showed no window"; it is
        // reported under its real cause and the rest go on.
        if (!a->isEnabled()) {
            ADD_FAILURE() << step << " is not offered";
            continue;
        }
        expectFit(step, [a] { a->trigger(); });
    }
    expectFit("数値入力ﾎﾞｯｸｽ設定", [this] { w->N76Click(); });
    expectFit("バージョン情報", [this] { w->About1Click(); });
    expectFit("文字列位置検索", [this] { w->N66Click(); });
    expectFit("write pen", [this] { w->MSpeedButton1Click(); });
    expectFit("▼ of ┷", [this] { w->SpeedmemoButton2Click(); });
    expectFit("▼ of 軸角", [this] { w->zikuSpeedButton2Click(); });
    expectFit("▼ of ﾍﾟｲﾝﾄ", [this] { w->ptitButton1->click(); });
    // The drawing browser of opening and of saving under a name.
    w->ChooseFile = ui::ShowFileBrowser;
    // From the assignment above on, choosing a file goes through the program's own browser, for
    // this step and for the saving one below.
    expectFit("ﾌｧｲﾙを開く", [this] { w->Open1Click(); });
    addLines(1);
    expectFit("名前をつけて保存", [this] { w->N15Click(); });
}

// The dialogs the command panels open, each as the panel opens it.
TEST_F(SmallScreenDialogs, ThePanelsDialogsFitTheScreen)
{
    ui::PanelPopups& p = ui::DefaultPanelPopups();
    TcadBox& b = box();
    QWidget* o = owner();
    const QPoint at = cursor();
    const int area = panelArea();
    // The variables from here on are handed to the steps by reference or pointer, so they must
    // outlive the loop at the end, and a value one step leaves behind, as in `text`, is what a
    // later step starts with.
    QString text;
    RMoziSeiriSet position{};
    ui::ValueFormula formula;
    int kiten = 0;
    std::vector<ui::Frenf_data> files;
    // Only the script starts filled: its single input statement is what the parameter re-entry
    // step is given to work on.
    QStringList pairs, rules, memory, table, texts, script = {"input \"幅\" %w=900"};
    QString folder = program.path();
    // Holds addresses of the locals above, not copies.
    ui::BatchLists lists{&files, &pairs, &rules, &folder};
    ui::CoordinateInputChoice choice;
    LayerBarState bar;
    const ui::BulkTextLinks links{&rules, &b, false, &bar, &folder};
    int32_t stock = 0, own = 0;
    double factor = 1;
    const ui::StockReadingFields fields{&stock, &own, &factor};
    ui::henset_data henkei;
    uint16_t height = 0;
    ui::PanelPopups::PrintFrameKind frames{};
    platform::TNkPrinter printer;

    // Building the table opens nothing; the calls run in this order in the loop below. A dialog
    // with several faces has a row for each, chosen by an argument: sign, grid signs and hook by
    // the page, stock and own figure reading by a flag, the two area settings by 0 and 1.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"keypad", [&] { p.Keypad(at, text); }},
        {"command list", [&] { p.CommandList(at, 1); }},
        {"draw values", [&] { p.DrawValues(o, b, at); }},
        {"pen filter", [&] { p.PenTypeFilter(o, b, at); }},
        {"text style filter", [&] { p.TextStyleFilter(o, b, at); }},
        {"text position", [&] { p.TextPosition(o, position); }},
        {"formula", [&] { p.ValueFormulaChoice(o, formula, false); }},
        {"dimension settings", [&] { p.DimensionSettings(o, b, false, false); }},
        {"leader settings", [&] { p.LeaderSettings(o); }},
        {"offset value", [&] { p.OffsetValue(o, b, at, nullptr); }},
        {"base point", [&] { p.BasePoint(o, at, kiten, true); }},
        {"direct input", [&] { p.DirectInput(o, at, text); }},
        {"fitting", [&] { p.Fitting(o, b, area); }},
        {"elevation fitting", [&] { p.ElevationFitting(o, b, area); }},
        {"plan fitting", [&] { p.PlanFitting(o, b, area); }},
        {"sign", [&] { p.SignHook(o, b, ui::PanelPopups::SignPage::Sign, false, area); }},
        {"grid signs", [&] { p.SignHook(o, b, ui::PanelPopups::SignPage::GridSigns, false, area); }},
        {"hook", [&] { p.SignHook(o, b, ui::PanelPopups::SignPage::Hook, false, area); }},
        {"finish schedule", [&] { p.FinishSchedule(o, b, false, area); }},
        {"stair plan", [&] { p.StairPlan(o, b); }},
        {"steel member", [&] { p.SteelMember(o, b, false); }},
        {"rc member", [&] { p.RcMember(o, b, false); }},
        {"random settings", [&] { p.RandomSettings(o, b, false, area); }},
        {"continuous copy", [&] { p.ContinuousCopy(o, b, at, nullptr); }},
        {"edit options", [&] { p.EditOptions(o, b, at); }},
        {"mirror and rotation", [&] { p.MirrorRotation(o, b, at); }},
        {"batch conversion", [&] { p.BatchConversion(o, lists); }},
        {"coordinate input", [&] { p.CoordinateInput(o, b, memory, choice); }},
        {"bulk text editor", [&] { p.BulkTextEditor(o, links, text); }},
        {"measure settings", [&] { p.MeasureSettings(o, b); }},
        {"timber section", [&] { p.TimberSection(o, b, false); }},
        {"rigid frame", [&] { p.RigidFrame(o, b, false, nullptr); }},
        {"steel connection", [&] { p.BeamColumnConnection(o, b, false, area); }},
        {"splice", [&] { p.Splice(o, b, false); }},
        {"stock reading", [&] { p.StockReading(o, b, fields, false, false); }},
        {"own figure reading", [&] { p.StockReading(o, b, fields, true, false); }},
        {"parametric figure", [&] { p.ParametricFigure(o, b, folder, height, false); }},
        {"parametric settings", [&] { p.ParametricSettings(o, b, at, henkei, false); }},
        {"parameter re-entry", [&] { p.ParameterReentry(o, b, script, false); }},
        {"table sheet", [&] { p.TableSheet(o, table); }},
        {"formula result", [&] { p.FormulaResultSettings(o, at); }},
        {"site area settings", [&] { p.AreaSettings(o, b, 0, false); }},
        {"floor area settings", [&] { p.AreaSettings(o, b, 1, false); }},
        {"wall quantity", [&] { p.WallQuantitySettings(o, b); }},
        {"input query", [&] { p.InputQuery(o, QStringLiteral("caption"), QStringLiteral("prompt"), text); }},
        {"picture settings", [&] { p.PictureSettings(o, b); }},
        {"print frame count", [&] { p.PrintFrameCount(o, at, frames); }},
        {"batch text correction", [&] { p.BatchTextCorrection(o, b, bar, texts); }},
        {"text conversion", [&] { p.TextConversionChoice(o); }},
        {"conversion rules", [&] { p.ConversionRules(o, pairs, rules); }},
        {"text outline", [&] { p.TextOutline(o, b, false); }},
        {"printer set-up", [&] { p.PrinterSetup(o, printer); }},
        {"section properties", [&] { p.SectionProperties(o); }},
        {"secondary beam", [&] { p.SecondaryBeam(o, false, area); }},
        {"stud", [&] { p.Stud(o, false, area); }},
        {"cmq table", [&] { p.CmqTable(o, false, area); }},
        {"daylight width", [&] { p.DaylightWidth(o, false, area); }},
        {"floor area ratio", [&] { p.FloorAreaRatio(o, false, area); }},
        {"retaining wall", [&] { p.RetainingWall(o, false, area); }},
        {"rc beam", [&] { p.RcBeam(o, false, area); }},
        {"jw figure file", [&] { p.JwFigureFile(o, b, folder); }},
        {"jw fitting", [&] { p.JwFittingEntry(o, b, folder); }},
        {"own figure file", [&] { p.OwnFigureFile(o, b, folder, fields, false); }},
        {"line symbol", [&] { p.LineSymbolEntry(o, b, QRect(w->frameGeometry().topLeft(), QSize(600, 400))); }},
        {"file chooser", [&] {
             ui::FileChooserRequest r;
             // Asks for the chooser in its opening form, not its saving one.
             r.save = false;
             p.ChooseFile(o, r);
         }},
    };
    for (const auto& [step, open] : steps)
        expectFit(step, open);
}

// 外変's script chooser, opened in the folder of the scripts used last, deep
// down and beside many other folders: its folder tree shows that folder, not
// only the status line.
TEST_F(SmallScreenDialogs, TheScriptChoosersFolderTreeShowsTheFolderItLists)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Sixty siblings, folder00 to folder59, with the scripts under the last, make the tree long
    // enough that the wanted row has to be scrolled to.
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("folder%1").arg(i, 2, 10, QLatin1Char('0'))));
    // The canonical path has links resolved, as the temporary folder may lie behind one; the check
    // at the end compares path strings exactly.
    const QString scripts = QDir(root.path()).canonicalPath() + QStringLiteral("/folder59/外変/矩計");
    ASSERT_TRUE(QDir().mkpath(scripts));
    // Set before the panel and its chooser are opened, so that the chooser starts from this
    // folder.
    w->BatFilePath = scripts;
    w->Action[57]->trigger(); // "外変"
    auto* panel = dynamic_cast<ui::TFrame31*>(w->MyFrame[30]);
    ASSERT_NE(panel, nullptr);
    settle();
    bool seen = false, shown = false;
    QString current;
    // Queued before the click at the end, which blocks in the chooser; the lambda runs in the
    // chooser's loop, and the locals it refers to are still alive there.
    QTimer::singleShot(0, w.get(), [&] {
        auto* d = qobject_cast<ui::TFgview*>(QApplication::activeModalWidget());
        if (!d)
            return;
        seen = true;
        QTreeView& tree = *d->ShellTreeView1;
        // The folders are read in the background, and those read late come
        // in above it: the user looks after a while.
        QTest::qWait(1500);
        // Ends as soon as the current row lies whole in the viewport, or gives false after 8
        // seconds. A row under a collapsed folder has no valid rectangle and does not count.
        shown = QTest::qWaitFor(
            [&] {
                const QRect r = tree.visualRect(tree.currentIndex());
                return r.isValid() && tree.viewport()->rect().contains(r);
            },
            8000);
        // Read before the dialog is rejected, while tree and model are certain to exist. The cast
        // relies on the tree showing a `QFileSystemModel` directly, with no proxy between.
        current = static_cast<const QFileSystemModel*>(tree.model())->filePath(tree.currentIndex());
        d->reject();
    });
    panel->SpeedButton1->click();
    // Comes first because without the chooser the two checks below would only judge their starting
    // values.
    ASSERT_TRUE(seen);
    EXPECT_EQ(current, scripts);
    EXPECT_TRUE(shown) << "the folder listed is in the tree's view";
}

} // namespace

} // namespace small_screen_dialogs_test
