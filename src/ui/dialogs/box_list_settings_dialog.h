#pragma once
// TCmblst1 "数値入力ﾎﾞｯｸｽの初期数値表示設定": the prepared values of every
// command panel's numeric boxes as the settings file holds them. A click on
// a box of the tree shows its list; "上記ﾃﾞｰﾀｰに書き換え" puts the edited list
// back into the dialog's store, and "初期設定に登録(新規立上りで有効)" writes
// the store, which the panels take at the next start.
//
//     ui::TCmblst1 d(owner, DriveKakikomi);
//     d.move(x, y);
//     d.exec();

#include "ui/mainwindow/box_history_store.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {

class TCmblst1 : public QDialog {
    Q_OBJECT
public:
    // `writable`: the program folder may be written (DriveKakikomi).
    TCmblst1(QWidget* owner, bool writable);

    // The memo holds at most this many lines.
    static constexpr int MaxLines = 15;

    // The slot's line as the memo shows it, one item a line; empty for an
    // empty line or a key the store has not got.
    QString suchi_list_read(const QString& key, int slot) const;
    // The slot's line from the memo's items (one a line); an unknown key
    // changes nothing.
    void suchi_list_write(const QString& key, const QString& text, int slot);
    void suchi_default_set();
    void suchi_data_load();
    void suchi_data_save();

    // The node clicked: its list into the memo, or, for a command node, the
    // memo emptied and disabled.
    void TreeView1Click(QTreeWidgetItem* item);
    void Button5Click(); // "上記ﾃﾞｰﾀｰに書き換え"
    void Button4Click(); // "ｸﾘｱ"
    void Button1Click(); // "初期設定に登録(新規立上りで有効)"
    void Button2Click(); // "ｷｬﾝｾﾙ"

    // The node of the tree with the display index `index` (from 0, command
    // nodes included); null when there is none.
    QTreeWidgetItem* Node(int index) const;

    BoxHistoryStore MystrData;
    int NO = -1; // the node clicked last, by display index; -1 none yet
    QTreeWidget* TreeView1;
    QTextEdit* Memo1;
    QPushButton* Button5;
    QPushButton* Button4;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    void BuildTree();
    QStringList MemoLines() const;
    void SetMemoLines(const QStringList& lines);
    // Selects a line of the memo and puts the focus there, to be corrected.
    void SelectMemoLine(int line);
    bool writable_;
};

} // namespace ui
