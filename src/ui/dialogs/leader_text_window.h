#pragma once
// TFhikid1 "引出線文字入力": the leader text window, a narrow tool window
// over the main window. The user types the leader text in it (texts joined
// by ".." become the lines of one leader), takes texts from the drawing,
// from a list (the shared text list, the finish schedule's rooms, the
// clipboard) or from the registered strings, steps a number in it, and
// chooses the style and line pitch of leader texts. What it holds is the
// leader settings' text, style and pitch at once.
//
// The main window makes it once, hidden, shows it with the leader panel and
// hides it when that panel goes; closing it only hides it.

#include "canvas/sbuttontype.h"
#include "ui/dialogs/registered_strings_dialog.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class TComboCalc;
class TcadBox;

namespace platform {
class Clipboard;
}
namespace members {
struct Rsiage;
}

namespace ui {

class AnyMouseButton;
class TextEditMenu;

// What of the main window the leader text window works with.
struct LeaderTextLinks {
    TcadBox* canvas = nullptr;
    QStringList* memo = nullptr;    // the shared text list (MyMemostr)
    QStringList* history = nullptr; // the text history shared with the text panel
    // The window's place, offsets from the main window's corner
    // (HikiMozi_left, Hikimozi_top).
    int16_t* left = nullptr;
    int16_t* top = nullptr;
    const QString* programFolder = nullptr; // where "siage.stc" lies
    const bool* writable = nullptr;         // the program folder may be written
    // The mode of the leader panel's kind while that panel is open.
    std::function<std::optional<Sbuttontype>()> leaderMode;
    QWidget* canvasWidget = nullptr; // takes the focus for the keys and the wheel
    // The clipboard of "ｸﾘｯﾌﾟ貼付"; none, or one that gives null: the system's.
    std::function<platform::Clipboard*()> clipboard;
};

// "仕上読込": the lines of the rooms, in file order: a room with a name
// gets a rule and its storey and ceiling height, then every finish that
// holds text under its heading.
QStringList FinishScheduleLines(const std::vector<members::Rsiage>& rooms);

// "逆順入れ替え": the pieces of a text joined by ".." in reverse order, each
// piece whole; a text with no ".." after its first character comes back
// as it is.
QString ReversedPieces(const QString& text);

class TFhikid1 : public QWidget {
    Q_OBJECT
public:
    TFhikid1(QWidget* mainWindow, LeaderTextLinks links);
    ~TFhikid1() override;

    // What creation shows: the leader text, the shared list, the history
    // (the shared history cut to its last 20 entries), the style and the
    // line pitch of the leader settings and the canvas's styles.
    void FormCreate();
    // The style list and the pitch again from the settings and the
    // canvas's styles (after the settings file was read).
    void ShowSettings();

    // The text box's text becomes the leader text.
    void HikiBox1Enter();
    // The text handed in by the main window or the leader panel.
    void SetText(const QString& text);
    // The style (1-60) chosen in the list and made the leader text's.
    void SetStyle(int styleNo);

    // "C".
    void ClearClick();
    // "±" with `up`: the next number step, otherwise the previous.
    void StepClick(bool up);
    // "Get" down: the canvas takes texts from the drawing; up: the leader
    // panel's mode again. Neither cancels the running command.
    void GetClick(bool down);
    // "Get" up, and its action: the leader panel's end of the taking.
    void GetUp();
    // "単": the registered strings, combined with the box's text as the
    // dialog says.
    void RegisteredStringsClick(QPoint cursor);
    // "閲覧": the list shown (height 340) or put away (the first height).
    void BrowseClick(bool down);
    // The list's double click on `row`.
    void ListDoubleClick(int row);
    // "追加選択" (joined with " .."), "新規選択" (the box emptied, joined
    // with "..").
    void AddSelectedClick();
    void NewSelectedClick();
    // "仕上読込": the rooms of "siage.stc" into the shared list, which the
    // list shows; without the file nothing changes.
    void FinishScheduleClick();
    // "ｸﾘｯﾌﾟ貼付": the clipboard text's lines into the list (not into the
    // shared list).
    void ClipboardClick();
    // "逆順入れ替え" on the text box.
    void ReverseClick();

    // The registered strings dialog shown at the cursor with the box's text;
    // tests answer it from a script.
    std::function<RegisteredStringsAnswer(QPoint cursor, const QString& boxText)> RegisteredStrings;

    // The height the window had at creation: its height with the list put
    // away.
    int takasa = 0;

    QComboBox* HikiBox1;        // the leader text with its history
    TextEditMenu* PopupMenu3;   // its edit menu
    QAction* N_Reverse;         // "逆順入れ替え" of that menu
    QPushButton* Button2;       // "C"
    QToolButton* SpeedButton4;  // "単"
    AnyMouseButton* SpeedButton2; // "±"
    QToolButton* SpeedButton3;  // "Get"
    QToolButton* SpeedButton1;  // "閲覧"
    QLabel* Label1;             // "NO"
    QComboBox* HikiBox2;        // the style
    QLabel* Label2;             // "行間"
    TComboCalc* ComboCalc1;     // the line pitch
    QWidget* ListPanel;         // the list and its buttons, shown while browsing
    QListWidget* ListBox1;
    QPushButton* Button3;       // "追加選択"
    QPushButton* Button4;       // "新規選択"
    QPushButton* Button5;       // "仕上読込"
    QPushButton* Button6;       // "ｸﾘｯﾌﾟ貼付"

    // The height while browsing.
    static constexpr int kBrowseHeight = 340;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    bool event(QEvent* e) override;

private:
    void BuildWindow();
    void BindControls();
    void FillStyleList();
    void TakePitch();
    void DropDown();
    QStringList History() const;
    void SetHistory(const QStringList& items);
    void PutAtTopOfHistory(const QString& text);
    // The selected entries added to the box, joined with `join`.
    void AddSelected(const QString& join);
    void FocusTextBox();
    void FocusCanvas();
    // The window's place, as offsets from the main window, into the links.
    void KeepPlace();

    LeaderTextLinks links_;
};

} // namespace ui
