#pragma once
// The base of the command panels that the main window hosts above the
// canvas, one at a time. It holds what the host needs of every panel: the
// key and the value boxes under which the panel's drop-down lists are kept
// while it is closed, the text panel's input history, and the few steps the
// host's actions ask of a freshly made panel.

#include <QFrame>
#include <QList>
#include <QString>

class QComboBox;

namespace ui {

class BoxHistoryStore;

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

class CommandPanel : public QFrame {
public:
    explicit CommandPanel(QWidget* parent = nullptr) : QFrame(parent) {}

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

    // The first layout: the lists from the store, then the panel's own start
    // (its message hook, its starting button).
    void FirstLayout(const BoxHistoryStore& store);
    // Whether the first layout has run: only then do the boxes hold lists
    // worth keeping.
    bool LaidOut() const { return laidOut_; }

protected:
    virtual void Started() {}

private:
    bool laidOut_ = false;
};

// The items of a box as one store line: every item followed by CR LF.
QString BoxItemsLine(const QComboBox& box);
// A store line into the items of a box (split at CR, LF or CR LF; empty
// pieces dropped), replacing what the box held.
void SetBoxItemsLine(QComboBox& box, const QString& line);

} // namespace ui
