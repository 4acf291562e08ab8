#pragma once
// TFcmqk1 "Ｃ Ｍｏ Ｑの計算": the end moments C, the simple-beam moment Mo and
// the end shears Q of one beam with up to five loads, their totals and the
// 0.6C and 1.3C lines, as a table that can be copied. The inputs live in
// "K_List.ini", section "cmqkei", written whenever the dialog closes.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TCtrlGrid;
class TSaEdit;

namespace ui {

class LoadPictureBox;

class TFcmqk1 : public QDialog {
    Q_OBJECT
public:
    TFcmqk1(QWidget* owner, bool writable);

    void PlaceBy(const QWidget* mainWindow, int panelAreaWidth);

    // 計算: every box and cell read first; a text that is no number, or a
    // span not above 0, is refused and writes nothing.
    void Button1Click();
    void Button3Click(); // クリア
    void Button4Click(); // 結果ｺﾋﾟｰ
    void ComboBox1Change(const QString& line);
    void done(int r) override;

    LoadPictureBox* PaintBox1;
    QLineEdit* Edit1;   // 符号
    TSaEdit* NValEdit1; // スパン
    TCtrlGrid* CtrlGrid1;
    QComboBox* ComboBox1; // the TYPE editor
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadCmqSettings();
    void SaveCmqSettings();

    bool writable_;
};

} // namespace ui
