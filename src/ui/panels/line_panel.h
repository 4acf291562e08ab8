#pragma once
// The line panel: single or continuous drawing in the continuous-draw mode,
// the line angle with its angle step, the length, the offset from the base
// point, the draw type (single line, two lines, arrows, stairs, tables,
// rectangles, crosses, circles, division marks, list frames, tatami, tiles)
// and the option boxes of each draw type.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class TComboBCalc;
class TComboCalc;

namespace ui {

class TFrame3 : public CommandPanel {
public:
    explicit TFrame3(PanelContext context, QWidget* parent = nullptr);

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;
    void AfterCanvasClick(int kind) override;

    // Lays out and fills the option controls of the current draw type.
    void Wsen_type();

    // The tools of the two drawing ways.
    enum Way { Tandoku = 0, Renzoku = 1 };

    QToolButton* SpeedButton8;  // "単独"
    QToolButton* SpeedButton6;  // "連続"
    QToolButton* SpeedButton12; // "C"
    QToolButton* SpeedButton4;  // "確定"
    QToolButton* SpeedButton3;  // "BK"
    AnyMouseButton* SpeedButton7; // the draw type
    QToolButton* SpeedButton11; // "▼"
    QToolButton* SpeedButton10; // "＋"
    QToolButton* SpeedButton9;  // "／"
    QComboBox* ComboBox1;       // angle step
    QToolButton* SpeedButton14; // "毎"
    QToolButton* SpeedButton5;  // "角度取得"
    AnyMouseButton* SpeedButton13; // "傾き"
    TComboCalc* ComboCalc1;     // angle
    QToolButton* SpeedButton16; // "度"
    QLabel* Label3;             // "線長"
    TComboCalc* ComboCalc2;     // length
    QLabel* Label5;             // "基点"
    TComboCalc* ComboCalc3;     // offset from the base point
    QToolButton* SpeedButton15; // start on the circumference
    QLabel* Label9;             // "空き"
    TComboBCalc* ComboBCalc2;   // gaps at the start and the end
    QCheckBox* CheckBox1;       // "端線"
    QLabel* Label4;             // "間隔" / "BXD" / "X,Y"
    TComboBCalc* ComboBCalc1;   // the pair of the draw types
    QLabel* Label6;             // "多重" of the rectangles
    QComboBox* ComboBox2;
    QLabel* Label8;             // "畳"
    QComboBox* ComboBox3;
    QLabel* Label1;             // "半径" of the circle
    TComboCalc* ComboCalc4;
    QLabel* Label2;             // "多重" of the circles
    QComboBox* ComboBox4;
    QLabel* Label7;             // "半径" of the corners
    TComboCalc* ComboCalc5;
    QToolButton* SpeedButton17; // "分割数" / "ピッチ"
    TComboCalc* ComboBox5;      // division count or pitch
    QLabel* Label11;            // "間隔" of the table
    TComboCalc* ComboCalc6;
    QLabel* Label12;            // "踏面,蹴上"
    TComboBCalc* ComboBCalc3;
    QWidget* ScrollBox1;        // the angle group and the option controls
    QWidget* ScrollBox2;        // the tools

    ToolGroup& Ways() { return ways_; }

    // The choices of the two pop-up menus (by the item's tag).
    void PopupMenu1Choose(int tag); // draw type
    void PopupMenu2Choose(int tag); // slope

protected:
    void Prepare() override;
    void Started() override;
    bool WheelOverBar(int delta) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The constructor's groups of controls, made and then connected.
    void MakeTools();
    void MakeAngleGroup();
    void MakeLengthAndOffset();
    void MakeTypeOptions();
    void SizeControls();
    void ConnectTools();
    void ConnectAngleGroup();
    void ConnectTypeOptions();

    void DrafRen_Kaisi();
    void WayClick(Way way);
    // The continuous-draw mode entered afresh: the running command cancelled.
    void StartDrawing();
    // The canvas, the records and the remembered way follow the way.
    void TakeWay(Way way);
    void Toggle();
    void FocusFirstBox();
    void CommitPending();
    void ErasePreview();
    void SetStep(int index);
    void StoreAngle(double v);
    void StorePair(double x, double y);
    void StoreDivision();
    void EnableBack(bool on);
    void Flow();
    QPoint MenuPlace() const;
    void LabelClick(QLabel* label);
    void BindBoxes();

    void Took100();
    void Took101();
    void Took103();
    void Took118();
    void Took119() { Toggle(); }

    ToolGroup ways_;
    uint64_t shown_ = 0;    // the option controls in view, by their place in the strip
    bool waysShown_ = true; // 単独 and 連続 in view
};

} // namespace ui
