#pragma once
// TFhyoukei2 "変換文字列入力": a table of up to 120 whole-text replacement
// rules (before, after), loaded from and saved to rule files, and
// registered as the rule list the text tools panel's conversion applies.
// The table outlives the dialog in the main window's `Myhenmozi` (one comma
// text line per row: number, before, after), but only through a
// registration; the registered rules go into `MyMemostr`.
//
//     ui::TFhyoukei2 d(owner, w.Myhenmozi, w.MyMemostr);
//     d.exec();
//     if (d.ikou) ... switch to the conversion tool

#include "ui/mainwindow/file_chooser.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QLineEdit;
class QMenuBar;
class QStatusBar;
class TCtrlGrid;

namespace ui {

class TFhyoukei2 : public QDialog {
public:
    static constexpr int RuleRows = 120;

    TFhyoukei2(QWidget* owner, QStringList& Myhenmozi, QStringList& MyMemostr);
    ~TFhyoukei2() override;

    // "開く(&O)...": the rules of a chosen file into rows 1, 2, ...
    void OpenClick();
    // The same for a file named: false (the user told) when it cannot be read.
    bool OpenFile(const QString& path);
    // "上書き保存(&S)" and "名前をつけて保存(&A)...".
    void SaveClick();
    void SaveAsClick();
    // The rule lines into a file: false (the user told) when it could not be
    // written.
    bool SaveFile(const QString& path);
    // "表ﾃﾞ-ﾀ-初期化(&D).": the cells emptied, the numbers kept, Myhenmozi empty.
    void ClearTable();
    // "登録変換文字初期化(&N).": MyMemostr empty.
    void ClearRules();
    // "変換文字登録(&z)": the table into Myhenmozi, its rules appended to
    // MyMemostr.
    void Register();
    // "登録し変換コマンドに移行(&C)".
    void RegisterAndGo();

    // One rule line for every row whose before-cell is not empty.
    QStringList RuleLines() const;
    // Row r (1-120): column 1 before, column 2 after.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    QString HozonName;
    bool ikou = false;

    FileChooser ChooseFile;
    QMenuBar* MainMenu1;
    TCtrlGrid* StringGrid1;
    QLineEdit* Edit1; // the cell editor
    QStatusBar* StatusBar1;

private:
    QStringList& Myhenmozi_;
    QStringList& MyMemostr_;
};

} // namespace ui
