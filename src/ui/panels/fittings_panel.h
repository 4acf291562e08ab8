#pragma once
// The fittings panel "建具": fitting signs placed one by one with their
// texts A, B and C (stepped after each sign with "ｵｰﾄ"), and numbered
// grid-line signs on the lines a range line crosses ("通符", then "確定").
// The plan and elevation modes place a door or window set up in their
// "作成" dialog, at the angle, base point and width of their row; the
// finish schedule ("仕上", then "作成") is kept and output in its own
// dialog. The panel keeps its sign texts and switches in the shared sign
// settings, so that they outlive it; the registered texts of its lists
// come from the main settings file.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <cstdint>

class QComboBox;
class TComboBCalc;
class TComboCalc;

namespace ui {

class AnyMouseButton;
class TCombopiBox;

class TFrame32 : public CommandPanel {
public:
    // `fugo_iko` 1: opened to the grid-line signs; `torifugo_iko` 1: opened
    // to the fitting signs.
    TFrame32(PanelContext context, uint8_t fugo_iko, uint8_t torifugo_iko, QWidget* parent = nullptr);
    ~TFrame32() override;

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;
    // A right click of the sign placement that read no point: the base
    // points and angles at the cursor (kiten_r_hen).
    void AfterCanvasClick(int kind) override;
    void kiten_r_hen();

    // The modes by the number the remembered cell (25) holds.
    enum Mode { Plan = 0, Section = 1, Elevation = 2, Sign = 3, Finish = 4, GridSigns = 5 };

    // The sign settings and registered texts from the main settings file,
    // when the program folder may be written.
    void FugoIni_Yomu();

    ToolGroup& Modes() { return modes_; }

    // Modes.
    QToolButton* SpeedButton1;  // "平面"
    QToolButton* SpeedButton3;  // "立面"
    QToolButton* SpeedButton2;  // "断面", hidden
    QToolButton* SpeedButton13; // "符号"
    QToolButton* SpeedButton21; // "通符"
    QToolButton* SpeedButton15; // "仕上"
    // The angle controls (sign row).
    QToolButton* SpeedButton14;    // "作成" (the sign dialog)
    QToolButton* SpeedButton5;     // "角度取得"
    AnyMouseButton* SpeedButton6;  // "角度毎"
    TComboCalc* ComboCalc1;        // the angle
    QToolButton* SpeedButton7;     // "度"
    QToolButton* SpeedButton30;    // "ｵｰﾄ"
    AnyMouseButton* SpeedButton18; // text A
    QComboBox* ComboBox1;          // registered A texts
    AnyMouseButton* SpeedButton19; // text B
    QComboBox* ComboBox2;
    AnyMouseButton* SpeedButton20; // text C
    QComboBox* ComboBox3;
    // The grid-line row.
    QToolButton* SpeedButton22;    // "確定"
    QToolButton* SpeedButton26;    // "ｸﾘｱ"
    QToolButton* SpeedButton24;    // "設定" (the sign dialog)
    QToolButton* SpeedButton23;    // "対象線指定"
    AnyMouseButton* SpeedButton25; // the start text (A)
    QComboBox* ComboBox4;          // registered start texts
    QToolButton* SpeedButton27;    // "反転"
    QToolButton* SpeedButton28;    // "線角度"
    QToolButton* SpeedButton32;    // "→↑" / "←↓"
    // The section row.
    QToolButton* SpeedButton29;    // "作成" (the fitting dialog "建具")
    // The placement row of the plan and elevation fittings, beside the
    // angle controls.
    QToolButton* SpeedButton10;    // "作成" (plan)
    QToolButton* SpeedButton4;     // "作成" (elevation)
    QToolButton* SpeedButton8;     // "基点"
    TCombopiBox* CombopiBox1;      // the base point
    QToolButton* SpeedButton9;     // "枠外"
    QToolButton* SpeedButton11;    // "枠内"
    QToolButton* SpeedButton12;    // "測定"
    QToolButton* SpeedButton31;    // "ｽﾄｯｸ"
    QToolButton* SpeedButton17;    // "反転" (plan)
    // The finish row.
    QToolButton* SpeedButton16;    // "作成" (the finish schedule)
    // The plan and elevation boxes, whose lists the panel keeps.
    TComboBCalc* ComboBCalc1;      // width, height (mm)
    TComboCalc* ComboCalc2;        // width (mm)
    QWidget* ScrollBox1;           // the rows
    QWidget* ScrollBox2;           // the modes

protected:
    void Prepare() override;
    void Started() override;
    ToolGroup* WheelTools() override { return &modes_; }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    enum class Row { Empty, Plan, Elevation, Sign, Grid, Section, Finish };

    void BindBoxes();
    void LayOutRow(Row row);
    void ModeClick(Mode mode);
    void Remember(Mode mode);
    void StepAngle(Qt::MouseButton button);
    void PickAngle();
    void StepText(int which, Qt::MouseButton button);
    void TextChosen(int which, int box);
    void DirectInputFor(int box);
    void Captions();
    void Confirm();
    void FinishClick();
    void Reverse(bool down);
    // "作成" of the plan and elevation rows: the dialog, then the width
    // (plan) or the width and height (elevation) shown again.
    void CreatePlan();
    void CreateElevation();
    // "作成" of the sign row and "設定" of the grid-line row.
    void CreateSign();
    void GridSettings();
    void BasePointChanged();
    void Measure();
    void ToStock();
    // The width box (plan) or the W,H box (elevation) of the row shown.
    QComboBox* SizeBox() const;
    // One of "枠外", "枠内" and the plan "反転" down, the others up.
    void FrameGroupDown(QToolButton* down);

    void Took101();
    void Took111();
    void Took115();
    void Took119();
    void Took100();

    uint8_t fugo_iko_;
    uint8_t torifugo_iko_;
    ToolGroup modes_;
    Row row_ = Row::Empty;
};

} // namespace ui
