#pragma once
// TFShasira1 "鉄骨間柱の断面算定": a steel stud under up to five lateral loads
// and an axial force, designed as the secondary beam is (TFtetu1) with its
// buckling lengths, a slenderness limit and the square tubes as a fourth
// shape. Every number is read before anything is computed, and the inputs
// go to "K_List.ini", section "SMahasirakei", whenever the dialog closes.
// TFhasira2 edits the deflection and slenderness limits, which hold for the
// program run.

#include "calc/stud.h"
#include "calccore/steel_materials.h"
#include "calccore/steel_member_check.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TCtrlGrid;

namespace ui {

class LoadPictureBox;

calc::RhanteiTWStud& StudLimits();

class TFhasira2 : public QDialog {
    Q_OBJECT
public:
    explicit TFhasira2(QWidget* owner);
    void FormActivate();
    // "終了": the three boxes read first; a text that is no number is
    // refused, keeps the dialog open and changes no limit.
    bool Button1Click();

    calc::RhanteiTWStud mytw;
    QLineEdit* Edit1; // n of L/n
    QLineEdit* Edit2; // most cm
    QLineEdit* Edit3; // λ
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;
};

class TFShasira1 : public QDialog {
    Q_OBJECT
public:
    TFShasira1(QWidget* owner, bool writable);

    void PlaceBy(const QWidget* mainWindow, int panelAreaWidth);

    void BitBtn1Click(); // 計算
    void BitBtn5Click(); // 断面ＵＰ
    void Button1Click(); // ｸﾘｱ
    void Button2Click(); // たわみ制限値
    void Button3Click(); // 結果ｺﾋﾟ^
    void ComboBox1Change();
    void ComboBox2Change(const QString& line);
    // Every close writes the settings.
    void done(int r) override;

    calc::DataCmqStud MyData;

    QTabWidget* PageControl1;
    QLineEdit* Edit1; // 符号
    QLineEdit* Edit2; // スパンL
    QLineEdit* Edit3; // Lb
    QLineEdit* Edit4; // N
    QLineEdit* Edit5; // Lkx
    QLineEdit* Edit6; // Lky
    TCtrlGrid* StringGrid1;
    QComboBox* ComboBox2;
    LoadPictureBox* PaintBox1;
    QLabel* Label10;
    QButtonGroup* RadioGroup1; // 部材形状選択
    QButtonGroup* RadioGroup2; // 荷重選択
    QComboBox* ComboBox1;
    QPushButton* Button2;
    QLabel* Label7;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn5;
    QPushButton* BitBtn3; // 閉じる
    QPushButton* Button1;
    QPushButton* Button3;

private:
    void LoadStudSettings();
    void SaveStudSettings();
    bool ReadStudInput(calc::StudInput& in);
    void ShowStudData();

    bool writable_;
    calccore::kozaiobj kozai_;
    calccore::tetuobj tetu_;
};

} // namespace ui
