#pragma once
// TFtani2 "計算式選択": the value change of the tidy panel's width mode (the
// number format, the rounding, the base point of the changed texts, the
// formula or the kind of string replacement) and the list of registered
// formulas, both kept in "K_List.ini" of the program folder (sections
// "siki_set" and "siki_list"). The caller presets the controls, shows the
// dialog and reads the fields back when ok_Han is set.
//
//     ui::TFtani2 d(panel, writable);
//     d.Preset(values);
//     d.exec();
//     if (d.ok_Han) values = d.Values();

#include "ui/dialogs/value_formula_file.h"
#include "ui/mainwindow/file_chooser.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QToolButton;

namespace ui {

class TFtani2 : public QDialog {
public:
    // `writable`: the program folder's settings files may be written.
    TFtani2(QWidget* owner, bool writable);

    // Left edge at the main window's left plus a quarter of its width, top
    // 100 pixels below its top.
    void PlaceBy(const QWidget* mainWindow);
    // The lists, the formula and the replacement kind from `v` (a kind of 0
    // leaves the check box clear).
    void Preset(const ValueFormula& v);
    // The fields as "OK" left them.
    ValueFormula Values() const;

    // The list from "siki_list" (done on construction).
    void FormCreate();
    void CheckBox1Click();
    // "OK": the fields from the controls, ok_Han, "登録"; closes.
    void Button1Click();
    void Button2Click();
    // "登録": "siki_set" and the whole "siki_list" in one write of the file;
    // false when nothing was written (folder not writable, or the write
    // failed, which the user is told).
    bool RegisterClick();
    // "追加" / "消去".
    void AddClick();
    void EraseClick();
    // A click, a double click and the release after it on list row `row`.
    void ListClick(int row);
    void ListDblClick();
    void ListMouseUp();
    // "ファイルを開く" / "ファイル保存" through ChooseFile; the list from or to
    // a text file by name (one formula a line).
    bool OpenClick();
    bool SaveClick();
    bool LoadList(const QString& path);
    bool SaveList(const QString& path);

    void reject() override;

    int ketano = 2;
    int kiritype = 0;
    int mkiten = 0;
    QString keisansiki;
    int mozi_han = 0;
    bool ok_Han = false;
    bool dbl_han = false;

    QToolButton* SpeedButton1; // "ファイルを開く"
    QToolButton* SpeedButton2; // "ファイル保存"
    QPushButton* RegisterButton; // "登録"
    QPushButton* AddButton;      // "追加"
    QPushButton* EraseButton;    // "消去"
    QListWidget* ListBox1;       // the registered formulas
    QComboBox* ComboBox2;        // "数値桁数"
    QComboBox* ComboBox3;        // "丸め処理"
    QComboBox* ComboBox4;        // "基準点"
    QComboBox* ComboBox1;        // "計算式"
    QCheckBox* CheckBox1;        // "文字の入替とする  *選択項目"
    QComboBox* ComboBox5;        // the replacement kinds
    QPushButton* Button1;        // "OK"
    QPushButton* Button2;        // "ｷｬﾝｾﾙ"

    FileChooser ChooseFile = ShowFileDialog;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QStringList ListItems() const;
    bool writable_;
};

} // namespace ui
