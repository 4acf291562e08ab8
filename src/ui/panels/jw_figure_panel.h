#pragma once
// The Jw figure panel "JW図": JWS and JWK figure files chosen in the figure
// browser are read into the copy data and placed with the placement row's
// angle, factors, layer choice and back-erase ("JW図形"); one fitting of a
// fitting definition file chosen in the fittings browser is placed as
// figure kind 40 in plan or section (row B) or in elevation (row C) with
// its sizes, base point, flip and angle ("JW建具"). The fitting settings
// live in RFirstData5, so that they outlive the panel.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <array>
#include <cstdint>

class QComboBox;
class TComboBCalc;
class TComboCalc;

namespace ui {

class AnyMouseButton;
class FigurePlacementRow;
class TCombopiBox;

// The main window's folders the browsers open in and leave the folder
// shown last in.
struct JwFigureFolders {
    QString* ZukeiFilePath = nullptr;    // Jw figures
    QString* JwTateguFilePath = nullptr; // fitting definitions
};

class TFrame19 : public CommandPanel {
public:
    TFrame19(PanelContext context, JwFigureFolders folders, QWidget* parent = nullptr);

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    void RunStep(PanelStep step) override;
    bool onNotify(int n) override;
    // A right click that read no point: the base-point pop-up of the
    // fittings, then the mirror pop-up of the figures (each in its own
    // sub-mode only).
    void AfterCanvasClick(int kind) override;

    // The sub-modes, as the remembered cell (6) holds them.
    enum Mode { Figures = 0, Fittings = 1 };

    // Left strip.
    QToolButton* SpeedButton9;   // "JW図形"
    QToolButton* SpeedButton3;   // "JW建具"
    // Row A.
    QToolButton* SpeedButton1;   // "選択"
    FigurePlacementRow* RowA;
    // Row B: plans and sections.
    QToolButton* SpeedButton10;  // "選択"
    QToolButton* SpeedButton11;  // "角度取得"
    TComboCalc* ComboCalc6;      // fitting angle
    QToolButton* SpeedButton16;  // "度"
    TComboCalc* ComboCalc2;      // "見込"
    TComboCalc* ComboCalc3;      // "枠幅"
    TComboCalc* ComboCalc4;      // "内法"
    TComboCalc* ComboCalc5;      // "芯ずれ"
    QToolButton* SpeedButton14;  // "基点内" / "基点外"
    TCombopiBox* CombopiBox1;    // base point of plans and sections
    QToolButton* SpeedButton12;  // "測定"
    QComboBox* ComboBox1;        // flip
    QToolButton* SpeedButton23;  // "ｽﾄｯｸ"
    // Row C: elevations.
    QToolButton* SpeedButton7;   // "選択"
    QToolButton* SpeedButton8;   // "角度取得"
    TComboCalc* ComboCalc7;      // fitting angle
    QToolButton* SpeedButton17;  // "度"
    TComboBCalc* ComboBCalc2;    // "WXH"
    QToolButton* SpeedButton15;  // "基点内" / "基点外"
    TCombopiBox* CombopiBox2;    // base point of elevations
    QToolButton* SpeedButton13;  // "測定"
    QComboBox* ComboBox2;        // flip
    QToolButton* SpeedButton24;  // "ｽﾄｯｸ"
    QWidget* LeftStrip;
    QWidget* RowBWidget;
    QWidget* RowCWidget;

    // The sub-mode buttons' clicks (the main window's action calls the
    // first, then "選択").
    void SpeedButton9Click();
    void SpeedButton3Click();
    // "選択" of row A: a Jw figure into the copy data.
    void SpeedButton1Click();
    // "選択" of rows B and C: a fitting.
    void SpeedButton10Click();
    // The base-point pop-up (fittings) and the mirror pop-up (figures).
    void kiten_r_hen();
    void kiten_r_hen2();
    // Whether a figure or fitting was chosen since the last sub-mode switch.
    bool zusentakugo_han() const { return zusentakugo_han_; }
    // The row in view: 0 A, 1 B, 2 C.
    int RowShown() const { return row_; }

protected:
    void Prepare() override;
    void Started() override;
    bool WheelOverBar(int delta) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildRows();
    void Connect();
    void BindBoxes();
    void ShowRow(int row);
    void Remember(Mode mode);
    // Space in a box: the other sub-mode before anything was chosen, the
    // quarter turn of `angle`'s row after.
    void SpaceIn(int row);
    void QuarterTurn(TComboCalc* angle);
    // The fitting placement with kind 40.
    void FittingMode(bool cancel);
    void SizesFromBoxes();
    void SizeFromWxh();
    void FittingAngleFrom(TComboCalc* box);
    void FittingPlus90(TComboCalc* box);
    void FittingAngleTake();
    void BasePoint1Changed();
    void BasePoint2Changed();
    void BasePointPopup(TCombopiBox* which);
    void KitenTyp_Hyozi();
    void FlipChanged(int index);
    void Measure(uint8_t drawType);
    void FittingStock();
    void Took100();
    void Took101();

    JwFigureFolders folders_;
    bool zusentakugo_han_ = false;
    int row_ = 0;
    ToolGroup modes_;
};

// DanmenKiten_Hen: the base point of a section, the plan's 3 × 3 grid
// turned a quarter turn (index = row · 3 + column gives (2 − column) · 3 +
// row); 3 for an index outside the grid.
int DanmenKiten_Hen(int index);

} // namespace ui
