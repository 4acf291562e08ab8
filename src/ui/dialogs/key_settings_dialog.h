#pragma once
// TFkey1 "ｷ-設定": the keys of the main window's command groups. Every group
// is the action (or, for group 6, the two actions) of the window's list
// with the group's number as its tag; a key is one of the action's
// secondary shortcuts. The letter grid gives each letter, alone and with
// Ctrl, to a letter group (1-46); the function-key grid gives F3 to F12 and
// the space key to a function-key group (60-76). F1 and F2 stay the mouse
// clicks. "OK(初期設定登録）" gives every tagged action its group's keys at
// once and stores them in the settings file's "Key_Set" for the next start.
//
//     ui::TFkey1 d(owner, window.ActionList, window.DriveKakikomi);
//     d.move(x, y);
//     d.exec();

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QAction;
class QComboBox;
class QKeySequence;
class QLabel;
class QPushButton;
class TCtrlGrid;

namespace ui {

class TFkey1 : public QDialog {
    Q_OBJECT
public:
    // `actions`: the window's action list in its order; `writable`: the
    // program folder may be written (DriveKakikomi).
    TFkey1(QWidget* owner, std::vector<QAction*> actions, bool writable);

    // The label of a group ("01 線"), empty for a number that is none.
    static QString GroupLabel(int group);
    static bool IsLetterGroup(int group) { return group >= 1 && group <= 46; }
    static bool IsFunctionKeyGroup(int group) { return group >= 60 && group <= 76; }
    // A key as the settings file writes it: "A", "CTRL+A", "F3", "space";
    // any other key in the toolkit's portable form, upper-cased.
    static QString KeyText(const QKeySequence& key);
    // The letter grid's cell of a key text: column 1 for the plain letter,
    // 2 with Ctrl; row 1-26 for A-Z. False for any other text (another
    // modifier, or a key that is no single letter).
    static bool key_cell_read(const QString& text, int& col, int& row);
    // The function-key grid's row of a key text: 3-12 for F3-F12, 13 for
    // the space key; false for any other text, F1 and F2 included.
    static bool fkey_row_read(const QString& text, int& row);

    // The lists and the grids from the actions (done on construction).
    void FormCreate();
    void Button1Click(); // "OK(初期設定登録）": applies, stores, closes
    void Button2Click(); // "ｷｬﾝｾﾙ"
    void Button3Click(); // "①全てｸﾘｱ"
    void Button5Click(); // "②全てｸﾘｱ"
    void Button4Click(); // "ﾃﾞﾌｫﾙﾄ値"
    // Writes "Key_Set" from the grids (only when the folder may be written).
    void key_set_write();

    // The key texts the grids give a group, in the file's order: A plain, A
    // with Ctrl, B ..., then F3 ... F12 and space.
    QStringList GroupKeyTexts(int group) const;

    TCtrlGrid* CtrlGrid1; // the letters
    TCtrlGrid* CtrlGrid2; // the function keys
    QComboBox* ComboBox1; // the letter groups and the blank item
    QComboBox* ComboBox2; // the function-key groups and the blank item
    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;

protected:
    // A screen too low for the whole grid keeps the buttons in reach: the
    // dialog gets shorter (the grids scroll) or moves up.
    void showEvent(QShowEvent* e) override;

private:
    // The first action of the list with the tag: the one the dialog reads.
    QAction* GroupAction(int group) const;
    void ClickRows();
    std::vector<QAction*> actions_;
    bool writable_;
};

} // namespace ui
