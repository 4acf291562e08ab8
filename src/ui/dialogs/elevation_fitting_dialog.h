#pragma once
// TFmtategu4 "建具立面": a door or window in elevation (kinds 51-56) with
// its sizes, casing, rails, opening mark, hatch, small window and middle
// rail. Every control writes the fitting record at once and redraws the
// preview; OK takes every value box in use as it is shown (or refuses one
// that holds no number, storing nothing), hands the kind to the main canvas
// and starts its placement (dtBuzaikotei2), Cancel and the close box put
// the record back. While the dialog is open the base point is the centre.
//
//     ui::TFmtategu4 d(panel, mainCanvas);
//     d.PlaceBy(mainWindow, panelAreaWidth, 10);
//     d.exec();

#include "ui/dialogs/fitting_preview_dialog.h"

#include <array>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class TComboBCalc;
class TComboCalc;

namespace ui {

class TFmtategu4 : public FittingPreviewDialog {
    Q_OBJECT
public:
    TFmtategu4(QWidget* owner, TcadBox& mainCanvas);

    void OkClick() override;
    void Tategu_View() override;
    // The middle-rail group shown or hidden by the kind.
    void NakaSan_View();

    QComboBox* ComboBox1;     // "建具種類"
    TComboBCalc* ComboBCalc1; // "WXH"
    QCheckBox* CheckBox1;     // "Wの寸法は連数の合計巾とする"
    QButtonGroup* RadioGroup2; // "額縁（枠）"
    QLabel* Label2;           // "額縁厚(mm)"
    TComboCalc* ComboCalc1;   // casing width
    QCheckBox* CheckBox4;     // "水切り作図"
    QCheckBox* CheckBox3;     // "チリ作図"
    QButtonGroup* RadioGroup1; // "建具連数"
    QLabel* Label7;           // "方立W(mm)"
    TComboCalc* ComboCalc2;   // mullion
    QGroupBox* GroupBox2;     // the rails
    QButtonGroup* RadioGroup3; // "框作図設定"
    std::array<QLabel*, 3> RailLabels; // "上(mm)", "下(mm)", "左右(mm)"
    TComboCalc* ComboCalc3;   // top rail
    TComboCalc* ComboCalc4;   // bottom rail
    TComboCalc* ComboCalc5;   // stiles
    // The opening-symbol buttons as they stand; the value each gives
    // Hiraki is the button's id in HirakiGroup.
    std::array<QToolButton*, 9> HirakiButtons;
    QButtonGroup* HirakiGroup;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;       // "開位置"
    QWidget* TabSheet2;       // "ﾊｯﾁ"
    QWidget* TabSheet3;       // "小窓"
    TComboCalc* ComboCalc7;   // opening position
    QButtonGroup* HatchGroup; // "ﾊｯﾁ無し", "ｼﾞｬﾛｼﾞ-風", "ｶﾞﾗﾘ風"
    QButtonGroup* KomadoGroup; // "小窓無し", "左付", "右付"
    QGroupBox* GroupBox4;     // the middle rail
    QButtonGroup* NakaSanGroup; // "中ｻﾝ無し" (0), "中ｻﾝ作画" (1)
    TComboCalc* ComboCalc8;   // "下端からの距離(mm)"
    TComboCalc* ComboCalc9;   // "巾"
    QPushButton* Button3;     // "OK"
    QPushButton* Button2;     // "ｷｬﾝｾﾙ"

    // The tabs shown for the kind list's index.
    void ShowTabs();
    // The handlers the creation runs too.
    void RadioGroup2Click();
    void RadioGroup1Click();
    void RadioGroup3Click();
    // A click or Enter in one of the three rail boxes.
    void RailStored();

private:
    int kindIndex() const;
    void Load();
};

} // namespace ui
