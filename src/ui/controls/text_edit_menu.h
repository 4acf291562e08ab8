#pragma once
// The edit menu of the text boxes (the text panel's text box, the registered
// strings' output box, the leader text window and the bulk editors): the
// clipboard items, keeping only the selection, width and case conversion of
// the selection, and the overwrite mode that Insert switches (the box turns
// cream while it is on, and a typed character replaces the one after the
// caret).
//
// One menu serves a one-line edit, the edit of an editable combo box and a
// multi-line box; the box owns the menu.
//
//     auto* menu = ui::TextEditMenu::Attach(ComboBox1);
//     menu->DeleteAction = [this] { ComboBox1->clear(); ComboBox1->setEditText({}); };
//     menu->TextTaken = [this] { canvas.SunPo.MoziRetu = ComboBox1->currentText(); };

#include "kernel/text/text_case.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QWidget;

namespace ui {

// The cream background of a box in overwrite mode (0x00F0FBFF as a colour
// of the settings).
inline constexpr unsigned TextBoxOverwriteColour = 0x00F0FBFF;

class TextEditMenu : public QObject {
    Q_OBJECT
public:
    // Gives the box its edit menu (replacing its own context menu) and its
    // overwrite mode. An editable combo box's menu acts on its edit.
    static TextEditMenu* Attach(QLineEdit* edit);
    static TextEditMenu* Attach(QComboBox* editableCombo);
    static TextEditMenu* Attach(QPlainTextEdit* box);
    ~TextEditMenu() override;

    // The items, in menu order, with separators between their groups.
    QMenu* Menu() const { return menu_; }
    QAction* N_Undo;       // "元に戻す" (hidden)
    QAction* N_Copy;       // "コピー"
    QAction* N_Paste;      // "貼り付け"
    QAction* N_Keep;       // "選択文字列のみ残す"
    QAction* N_Cut;        // "切り取り"
    QAction* N_Delete;     // "削除"
    QAction* N_SelectAll;  // "全て選択"
    QAction* N_ToHalf;     // "全角→半角"
    QAction* N_ToFull;     // "半角→全角"
    QAction* N_ToLower;    // "大文字→小文字"
    QAction* N_ToUpper;    // "小文字→大文字"

    // What the items do (also callable without the menu).
    void Undo();
    void Copy();
    // Pastes, then selects the whole text and focuses the box.
    void Paste();
    // The selection becomes the whole text.
    void KeepSelection();
    void Cut();
    // "削除": DeleteAction when given (the text panel also empties its
    // history), otherwise the text is emptied.
    void Delete();
    void SelectAll();
    // The selection converted in place, with no limit on its length.
    void SelectionToHalfWidth();
    void SelectionToFullWidth();
    // Case of the selection's letters, full-width ones included when the
    // selection starts with a wide character.
    void ChangeSelectionCase(kernel::LetterCase to);

    // The overwrite mode ("_uwagaki"): Insert toggles it.
    bool Overwrite() const { return overwrite_; }
    void SetOverwrite(bool on);

    // Replaces the default of "削除".
    std::function<void()> DeleteAction;
    // Runs after "コピー", "切り取り", "削除", "全て選択" and "選択文字列のみ残す",
    // so the owner takes the box's text (the pending text of the canvas).
    std::function<void()> TextTaken;
    // Runs after the overwrite mode changed.
    std::function<void(bool on)> OverwriteChanged;

    // The box's text and selection, whatever kind of box it is.
    QString Text() const;
    QString SelectedText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Box;
    TextEditMenu(std::unique_ptr<Box> box, QWidget* owner);
    void BuildMenu();
    void ReplaceSelection(const QString& text);
    void AfterTaking();

    std::unique_ptr<Box> box_;
    QMenu* menu_ = nullptr;
    bool overwrite_ = false;
};

} // namespace ui
