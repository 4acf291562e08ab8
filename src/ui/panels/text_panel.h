#pragma once
// The text panel ("文字"): the user types the pending text in the panel's
// text box and places it on the drawing with the mouse; with an empty box a
// click reads a placed text back into the panel for change, move or copy.
// The panel holds the text parameters of the canvas (style, angle, vertical
// writing, base point, frame, move direction), rewrites the pending text
// (calculation, serial steps, registered strings, special characters) and
// keeps the texts placed as a history in its text box.

#include "ui/dialogs/registered_strings_dialog.h"
#include "ui/panels/command_panel.h"

#include <QString>
#include <QStringList>
#include <QToolButton>

#include <functional>

class QComboBox;
class QLineEdit;
class QMouseEvent;
class TComboCalc;

namespace ui {

class TCombopiBox;
class TextEditMenu;

// What of the main window the text panel uses beyond every panel's host.
struct TextPanelLinks {
    // The text history the window keeps while no text panel is open.
    QStringList* history = nullptr;
    // The program's shared text list, which the list picker offers.
    QStringList* memo = nullptr;
    // The width of the text area in pixels (0: the panel's own).
    uint16_t* inputWidth = nullptr;
    // Runs the window's action `n` (after the panel's own event), then
    // brings the window's plain shortcut keys back.
    std::function<void(int n)> runActionPlainKeys;
    // The text the leader button hands to the leader panel (mozihiki_text).
    QString* leaderText = nullptr;
};

// A tool button whose press and release report the button and the
// modifier keys held; the left button still clicks.
class TextPanelButton : public QToolButton {
public:
    using QToolButton::QToolButton;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint globalPos)> onPress;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint globalPos)> onRelease;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class TFrame5 : public CommandPanel {
public:
    explicit TFrame5(PanelContext context, TextPanelLinks links = {}, QWidget* parent = nullptr);
    ~TFrame5() override;

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    QComboBox* TextInputBox() const override { return ComboBox1; }
    bool onNotify(int n) override;
    void AfterCanvasClick(int kind) override;

    // Right click on the paper with a pending text that snapped to nothing:
    // the base-point picker at the cursor (base point and angle).
    void kiten_r_hen();
    // Right click on the paper with nothing pending and no text under the
    // cursor: the command list at the cursor; its row goes into menu_no.
    void menu_Click();
    // The base point one row down in its column, round.
    void kiten_shift_r_hen();

    // The calculation on the text box, as the button's press with
    // `button` and `modifiers` does it.
    void Calculate(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // The serial step of "±" as its release with `button` and `modifiers`.
    void SerialStep(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    // The base-point list index of M_kiten and back.
    static int ListIndexOfKiten(int kiten);
    static int KitenOfListIndex(int index);

    bool Overwriting() const;
    int menu_no = -1;

    // The dialogs the buttons open, modal and placed from the cursor; tests
    // answer them from a script. The base point and frame settings:
    std::function<void(QPoint cursor)> BaseFrameSettings;
    // The registered strings, shown with the text box's text: the string
    // chosen, whether it was confirmed, and how it goes with the box's text
    // (0 replace, 1 before, 2 after).
    using RegisteredAnswer = RegisteredStringsAnswer;
    std::function<RegisteredAnswer(QPoint cursor, const QString& boxText)> RegisteredStrings;
    // The list of texts to pick one from into the text box.
    std::function<void()> TextList;
    // "単": the registered strings combined with the text box's text.
    void RegisteredStringsClick(QPoint cursor);

    QWidget* ScrollBox2;        // the text area
    QWidget* Splitter1;         // the grip that sets its width
    QComboBox* ComboBox1;       // the text box with the history
    QComboBox* ComboBox3;       // text style 1-60
    TComboCalc* ComboBox4;      // angle
    QComboBox* ComboBox5;       // move direction
    TCombopiBox* ComboBox2;     // base point
    QToolButton* SpeedButton26; // X axis
    QToolButton* SpeedButton3;  // Y axis
    QToolButton* SpeedButton1;  // "角取得"
    QToolButton* SpeedButton5;  // "文字削除"
    QToolButton* SpeedButton2;  // "横" / "縦"
    TextPanelButton* SpeedButton4;  // calculation
    TextPanelButton* SpeedButton6;  // frame
    TextPanelButton* SpeedButton7;  // "基点"
    TextPanelButton* SpeedButton8;  // "角度毎"
    TextPanelButton* SpeedButton9;  // "単"
    QToolButton* SpeedButton10; // "度"
    QToolButton* SpeedButton11; // "NO"
    TextPanelButton* SpeedButton12; // "±"
    TextPanelButton* SpeedButton13; // "固"
    TextPanelButton* SpeedButton14; // "▽"
    TextEditMenu* PopupMenu3;   // the text box's edit menu
    QToolButton* SpeedButton16; // to the leader
    QToolButton* SpeedButton17; // "No取得"

protected:
    void Prepare() override;
    void Started() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void BuildButtons();
    void BindBoxes();
    void FillStyleList();
    void SetTextBox(const QString& text);
    void TextChanged(const QString& text);
    void TextKeyDown(QKeyEvent* e);
    void BindDialogs();
    void FocusTextBox();
    // The angle box shows `a` ("%g"), is committed, and H_kakudo follows.
    void CommitAngle(double a, bool general = true);
    void AxisAngle(double horizontal, double vertical);
    void SetVertical(bool down);
    void SetBaseListIndex(int index);
    void TakeListIndexAsKiten();
    void FrameKindMenu(QPoint at);
    void SpecialCharacterMenu(QPoint at);
    void InsertIntoTextBox(const QString& s);
    void StepAngle(Qt::MouseButton button);
    void PickStyleFromDrawing();
    void SplitterMoved(int pos);
    // The history of the text box as a list, and written back.
    QStringList History() const;
    void SetHistory(const QStringList& items);

    void Took100();
    void Took101();
    void Took102();
    void Took113();
    void Took115();
    void Took116();
    void Took121();

    TextPanelLinks links_;
    bool quiet_ = false;       // the box's text is set by the panel itself
    bool pickingStyle_ = false; // "No取得" is running
};

} // namespace ui
