#pragma once
// TFprog1 "プログラム選択": the list of external programs, each with a
// comment, kept in "EXE_List.ini" of the program folder; the user adds,
// changes, deletes and chooses the program to run. Every change of the list
// is written at once (when the folder may be written).
//
//     ui::TFprog1 d(owner, DriveKakikomi);
//     d.move(x, y);
//     d.exec();
//     if (d.ProHan == 1) run(d.f_name);

#include "ui/mainwindow/file_chooser.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace ui {

class TFprog1 : public QDialog {
    Q_OBJECT
public:
    // `writable`: the program folder may be written (DriveKakikomi).
    TFprog1(QWidget* owner, bool writable);

    // The path of the program to run and whether to run it, once closed.
    QString f_name;
    int ProHan = 0;
    // A double-click was made; the release that follows it runs the entry.
    bool Dbl_osaeta = false;

    // The list file: the program folder's "EXE_List.ini".
    static QString ListFileName();
    void exe_list_load();
    void exe_list_save();

    void SpeedButton1Click(); // "参照"
    void Button1Click();      // "追加"
    void ListBox1Click();     // a click that selects an entry
    void Button2Click();      // "変更"
    void Button5Click();      // "削除"
    void Button3Click();      // "ﾌﾟﾛｸﾞﾗﾑを実行"
    void ListBox1DblClick();
    void ListBox1MouseUp();
    void Button4Click();      // "閉じる"

    QListWidget* ListBox1;
    QLineEdit* Edit1; // the program's full path (read-only)
    QLineEdit* Edit3; // the comment
    QToolButton* SpeedButton1;
    QPushButton* Button5; // "削除"
    QPushButton* Button2; // "変更"
    QPushButton* Button1; // "追加"
    QPushButton* Button3; // "ﾌﾟﾛｸﾞﾗﾑを実行"
    QPushButton* Button4; // "閉じる"

    // The chooser of "参照" (tests answer it).
    FileChooser ChooseFile = ShowFileDialog;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The comment as an entry may hold it: "|" separates the fields.
    QString EntryComment() const;
    void FocusComment();
    bool writable_;
};

} // namespace ui
