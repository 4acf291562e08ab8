#pragma once
// TFtetu1 "鉄骨小梁の断面算定": a steel secondary beam of rolled H section
// under up to five loads. "計算" computes the loads, picks the first
// section of the chosen series that passes and writes the labels and the
// report; "断面ＵＰ" steps to the next section; "結果コピー" copies the
// report. The inputs live in "K_List.ini", section "Skobarikei", beside the
// area-table keys another dialog keeps there, and are written by "閉じる"
// once "計算" or "クリア" was used. TFtetu2 edits the deflection limits,
// which hold for the program run.
//
//     ui::TFtetu1 d(owner, writable);
//     d.PlaceBy(mainWindow, panelAreaWidth);
//     d.exec();

#include "calc/secondary_beam.h"
#include "calccore/steel_materials.h"
#include "calccore/steel_member_check.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TCtrlGrid;

namespace ui {

class LoadPictureBox;

// The deflection limits of the secondary beam for the program run.
calc::RhanteiTW& SecondaryBeamLimits();

class TFtetu2 : public QDialog {
    Q_OBJECT
public:
    explicit TFtetu2(QWidget* owner);
    // The four limits into the boxes.
    void FormActivate();
    // "O K": every box read first; a text that is no number is refused and
    // keeps the dialog open with the limits unchanged.
    bool Button1Click();

    calc::RhanteiTW mytw;
    QLineEdit* Edit1; // simple beam: n of L/n
    QLineEdit* Edit2; // simple beam: most cm
    QLineEdit* Edit3; // cantilever: n of L/n
    QLineEdit* Edit4; // cantilever: most cm
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;
};

class TFtetu1 : public QDialog {
    Q_OBJECT
public:
    // `writable`: the program folder may be written (DriveKakikomi).
    TFtetu1(QWidget* owner, bool writable);

    void PlaceBy(const QWidget* mainWindow, int panelAreaWidth);

    void BitBtn1Click(); // 計算
    void BitBtn5Click(); // 断面ＵＰ
    void Button2Click(); // たわみ制限値設定
    void Button3Click(); // 結果コピー
    void Button4Click(); // クリア
    void Button1Click(); // 閉じる
    void ComboBox1Change();
    // A line of the TYPE editor chosen.
    void ComboBox2Change(const QString& line);

    calc::DataCmq MyData;
    bool _keihan = false;

    QTabWidget* PageControl1;
    QLineEdit* Edit1; // 符号
    QLineEdit* Edit2; // スパンL
    QLineEdit* Edit3; // Ｌｂ
    TCtrlGrid* StringGrid1;
    QComboBox* ComboBox2; // the TYPE editor
    LoadPictureBox* PaintBox1;
    QLabel* Label10; // stresses
    QButtonGroup* RadioGroup1; // H型鋼ﾀｲﾌﾟ
    QButtonGroup* RadioGroup2; // 荷重選択
    QButtonGroup* RadioGroup3; // 支持ﾀｲﾌﾟ
    QComboBox* ComboBox1;      // 鋼材種類
    QPushButton* Button2;
    QLabel* Label7; // member
    QPlainTextEdit* memo1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn5;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button1;

private:
    void SetupLoadGrid();
    void LoadBeamSettings();
    void SaveBeamSettings();
    // Every box and cell read; false after a refusal.
    bool ReadBeamInput(calc::BeamInput& in);
    void ShowBeamData();

    bool writable_;
    calccore::kozaiobj kozai_;
    calccore::tetuobj tetu_;
};

} // namespace ui
