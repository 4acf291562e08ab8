#pragma once
// TFmtategu5 "建具平面作成": a door or window in plan (kinds 61-77) with
// its width, depth, frame, casing, ganging, door options, envelope line,
// pens and layer. Every control writes the fitting record at once and
// (but the layer list) redraws the preview; a kind chosen is handed to the
// main canvas at once, OK takes every value box as it is shown (or refuses
// one that holds no number, storing nothing) and starts the placement
// (dtBuzaikotei), Cancel and the close box put the record back. While the
// dialog is open the base point is the centre.
//
//     ui::TFmtategu5 d(panel, mainCanvas);
//     d.PlaceBy(mainWindow, panelAreaWidth, 10);
//     d.exec();

#include "ui/dialogs/fitting_preview_dialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class TComboBCalc;
class TComboCalc;

namespace ui {

class TMColorBox;

class TFmtategu5 : public FittingPreviewDialog {
    Q_OBJECT
public:
    TFmtategu5(QWidget* owner, TcadBox& mainCanvas);

    void OkClick() override;
    void Tategu_View() override;
    // The kind list's change.
    void ComboBox1Change();
    // The pane count's change.
    void RadioGroup1Click();

    QTabWidget* PageControl1;   // the one page "建具平面"
    QComboBox* ComboBox1;       // "種類"
    TComboCalc* ComboCalc1;     // "建具巾"
    QCheckBox* CheckBox4;       // "建具巾は枠額を含む寸法とする"
    TComboCalc* ComboCalc2;     // "見込"
    TComboCalc* ComboCalc3;     // "枠巾"
    QCheckBox* CheckBox2;       // "額付"
    TComboBCalc* ComboBCalc1;   // "額WH"
    QButtonGroup* RadioGroup1;  // "枚数"
    TComboCalc* ComboCalc4;     // "方立巾"
    QCheckBox* CheckBox1;       // "建具巾は建具枚数全体の寸法とする"
    QButtonGroup* RadioGroup3;  // "開き": "片開き", "両開き"
    QButtonGroup* RadioGroup2;  // "建具反転": "無し", "左右"
    TComboCalc* ComboCalc6;     // the opening position of a double door
    QButtonGroup* HsenGroup;    // "ﾎｳﾗｸ線ﾀｲﾌﾟ": "なし", "1" .. "4"
    TMColorBox* MColorBox1;     // "建具色"
    TMColorBox* MColorBox2;     // "下枠色"
    QComboBox* ComboBox4;       // "作画ﾚｲﾔ"
    QPushButton* Button1;       // "OK"
    QPushButton* Button2;       // "ｷｬﾝｾﾙ"

private:
    int kindIndex() const;
};

} // namespace ui
