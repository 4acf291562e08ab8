#pragma once
// TFyoheki1 "T型L型の擁壁計算": a T or L retaining wall, its materials, bar
// sizes, covers and required safety factors, the calculation's report and
// three summary lines. Every box is read before anything is computed; the
// entries go to "K_List.ini", section "yohekikei", when "閉じる" closes it.

#include "calc/retaining_wall.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TSaEdit;

namespace ui {

class TForm_Zai;

class TFyoheki1 : public QDialog {
    Q_OBJECT
public:
    TFyoheki1(QWidget* owner, bool writable);
    ~TFyoheki1() override;

    void PlaceBy(const QWidget* mainWindow, int panelAreaWidth);

    // "計算": false when a box held no number or the wall cannot be computed
    // (the message was shown, the report stays empty).
    bool BitBtn2Click();
    void BitBtn3Click(); // 初期値
    void BitBtn4Click(); // 結果コピｰ
    void Button1Click(); // 材料変更
    void BitBtn1Click(); // 閉じる: writes the settings, then closes
    // The warning when H1 is not above H_t2.
    void H1Check();

    calc::Theki Myheki;
    calc::RetainingWallResults Results;
    QStringList MyList;
    std::unique_ptr<TForm_Zai> Form_Zai;

    QTabWidget* PageControl1;
    QLineEdit* EditFugo;
    TSaEdit *EditConW, *EditToW, *EditMasatu, *EditChitai, *EditMKaku;
    TSaEdit *EditWt1, *EditWt2, *EditB1, *EditB2, *EditHt1, *EditHt2, *EditH1, *EditH2;
    TSaEdit *EditW1, *EditW2;
    TSaEdit *EditKabe, *EditYuka, *EditAnzen1, *EditAnzen2;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4;
    QLabel *Label_Bearing, *Label_Sliding, *Label_Overturning;
    QLabel *Label_Concrete, *Label_Bars;
    QPlainTextEdit* RichEdit1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *Button1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadSettings();
    void SaveSettings();
    void ShowMaterials();
    bool writable_;
};

} // namespace ui
