#pragma once
// The base of the command panels that the main window hosts on its tool bar,
// one at a time, above the canvas. A panel sets the canvas's command mode and
// parameters from its tool buttons and value boxes, keeps the lists of its
// value boxes in the main window's history store while it is closed, and
// reacts to the numbers the canvas posts while its command runs.
//
// Its life: made by the main window's action, laid out once (FirstLayout:
// the panel's own preparation, the lists from the store, then its start:
// hook, remembered tool, focus), live until the next command is chosen, when
// the window stores its lists (StoreHistories) and frees it. Its message
// hook goes with it, so a freed panel never hears a message.

#include "model/command_settings.h"
#include "platform/notification_bus.h"

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>

class QAction;
class QComboBox;
class TLeiya;
class TcadBox;

namespace ui {

class BoxHistoryStore;
class PanelPopups;
class ToolGroup;

// Steps the main window's actions ask of a new panel (each panel class
// serves those of its own actions).
enum class PanelStep : uint8_t {
    CopyTicked,       // copy and move panel: "複写" ticked (before it is placed)
    CopyCleared,      // copy and move panel: "複写" cleared (before it is placed)
    FirstLineKind,    // parallel-line panel: its first kind of line chosen
    DeformedFigures,  // own-figures panel: "変形図形", then "選択"
    OwnFigures,       // own-figures panel: "Ry図形", then "選択"
    JwFigures,        // JW-figures panel: "JW図形", then "選択"
    WritePenAndType,  // attribute-change panel: "書込線色種" and the second mode button
    LineTextInput,    // line-text panel: "入力"
};

// What of the main window a panel uses.
struct PanelHost {
    QAction* back = nullptr;          // " Back  ": panels enable and disable it
    TLeiya* layerBar = nullptr;       // refreshed after a panel writes figures
    BoxHistoryStore* histories = nullptr;
    QWidget* toolBarArea = nullptr;   // the bar the panel sits in: the wheel steps tools over it
    QWidget* canvasWidget = nullptr;  // takes the focus for the keys and the wheel
    // The layer bar shows the occupancy of the store again (after a panel
    // added or deleted figures).
    std::function<void()> refreshLayerBar;
    // The window's own handling of a message that the panel left unhandled.
    std::function<void(int message)> passOn;
    // Runs the main window's action `n` (after the panel's own event, since
    // it may free the panel), and tells whether that action is enabled.
    std::function<void(int n)> runAction;
    std::function<bool(int n)> actionEnabled;
    // Whether the program folder's settings files may be written, and the
    // width of the window's command-button area (settings dialogs placed
    // beside it).
    std::function<bool()> settingsWritable;
    std::function<int()> panelAreaWidth;

    // What the two above tell: not writable and no width where the window
    // gave none.
    bool SettingsWritable() const { return settingsWritable && settingsWritable(); }
    int PanelAreaWidth() const { return panelAreaWidth ? panelAreaWidth() : 0; }
};

// Everything a panel is built with. Tests give their own canvas, host,
// records and pop-ups.
struct PanelContext {
    TcadBox* canvas = nullptr;
    PanelHost host;
    RFrameKioku* kioku = &ButonKioku; // the remembered tools
    RKomandSet1* set1 = &KomandSet1;
    RKomandSet2* set2 = &KomandSet2;
    RKomandSet3* set3 = &KomandSet3;
    PanelPopups* popups = nullptr;    // null: the program's own pop-ups
};

class CommandPanel : public QFrame {
public:
    // The height of the tool bar's strip: controls lie in view only within it.
    static constexpr int StripHeight = 29;

    explicit CommandPanel(QWidget* parent = nullptr);
    explicit CommandPanel(PanelContext context, QWidget* parent = nullptr);
    ~CommandPanel() override;

    // The key of the panel's block in the box-history store; empty for the
    // panels that keep no lists.
    virtual QString HistoryKey() const { return {}; }
    // The value boxes whose lists are kept, in the store's line order (at
    // most ten).
    virtual QList<QComboBox*> HistoryBoxes() const { return {}; }
    // The text panel's input box, whose items become the window's text
    // history when the panel closes; null for every other panel.
    virtual QComboBox* TextInputBox() const { return nullptr; }
    // A step an action asks of the panel.
    virtual void RunStep(PanelStep) {}

    // A canvas notice (the n of WM_USER + n); true when the panel took it,
    // so that it goes no further.
    virtual bool onNotify(int) { return false; }
    // The main window's call after a canvas mouse-up with the canvas's
    // click kind (FMhan1; 1 is a right click that read no point). By
    // default a right click that read no point opens the panel's command
    // list, when it has one.
    virtual void AfterCanvasClick(int kind);
    // The main window's call after every cancel of the canvas, from wherever
    // it came: a panel that shows a setting the cancel puts back shows it
    // again.
    virtual void CanvasCancelled() {}
    // The panel's right-click command list at the cursor (SetCommandList);
    // nothing for a panel without one.
    void Button_Click();

    // The first layout: the panel's preparation, the lists from the store,
    // then the panel's own start (its message hook, its starting button).
    // Runs once; later calls and later resizes do nothing of it.
    void FirstLayout(const BoxHistoryStore& store);
    // Whether the first layout has run: only then do the boxes hold lists
    // worth keeping.
    bool LaidOut() const { return laidOut_; }
    // The number of times the panel was laid out or resized.
    int kazu() const { return kazu_; }

    // The boxes' lists into the store under the panel's key, in box order;
    // nothing before the first layout or without a key.
    void StoreHistories(BoxHistoryStore& store) const;

    const PanelContext& Context() const { return context_; }
    PanelPopups& Popups() const;

    // Whether the hook of this panel is the one listening.
    bool HookInstalled() const { return hook_.isInstalled(); }

protected:
    // Steps of the first layout before the lists are read (focus parking,
    // cancel, the panel's own parameters and filter).
    virtual void Prepare() {}
    // Steps after the lists are read (box texts, hook, remembered tool,
    // focus).
    virtual void Started() {}
    // A resize after the first layout.
    virtual void LaterResize() {}
    // The tools the mouse wheel over the tool bar steps through; null when
    // the wheel only moves the focus.
    virtual ToolGroup* WheelTools() { return nullptr; }
    // The wheel turned over the tool bar; true when it was taken. The
    // default steps WheelTools().
    virtual bool WheelOverBar(int delta);

    // Gives the panel a right-click command list: list `mno`, whose first
    // row presses the tool `firstTool` and whose last row `lastTool`,
    // through `press`.
    void SetCommandList(int mno, int firstTool, int lastTool, std::function<void(int)> press);

    // Listens to the canvas's notices (through its bus) from now until the
    // panel is freed or another panel installs its own.
    void InstallHook();
    // The canvas takes the focus when it does not have it.
    void FocusCanvas() const;
    // After the panel wrote figures: the store counts the write layer's
    // figures again and the layer bar shows that layer and its group's
    // summary from the count.
    void RecountWriteLayer() const;

    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Dispatch(int message);
    void FlushNotices() const;

    PanelContext context_;
    platform::NotificationBus::HookToken hook_;
    int kazu_ = 0;
    bool laidOut_ = false;
    struct CommandList {
        int mno = -1;
        int firstTool = -1;
        int lastTool = -1;
        std::function<void(int)> press;
    } commandList_;
};

// Whether a screen point lies over the tool bar for the mouse wheel: left
// and top edges in, right edge out, the last 2 pixels at the bottom out.
bool OverToolBar(const QWidget* bar, QPoint globalPos);

// A panel's notification table: each row names a notice and the reaction.
// A row that leaves the notice unhandled passes it on after reacting.
template <class P>
struct HookRow {
    int notice;
    void (P::*react)();
    bool handled = true;
};

// Runs the row of `notice`, if any; true when it was handled.
template <class P, std::size_t N>
bool RunHookTable(P& panel, const std::array<HookRow<P>, N>& table, int notice)
{
    for (const HookRow<P>& row : table) {
        if (row.notice != notice)
            continue;
        if (row.react)
            (panel.*row.react)();
        return row.handled;
    }
    return false;
}

// The items of a box as one store line: every item followed by CR LF.
QString BoxItemsLine(const QComboBox& box);
// A store line into the items of a box (split at CR, LF or CR LF; empty
// pieces dropped), replacing what the box held.
void SetBoxItemsLine(QComboBox& box, const QString& line);

} // namespace ui
