#pragma once
// The dimension panel ("寸法"): linear dimensions (parallel, vertical, at a
// given angle), single values, angle, arc-length, diameter and radius
// dimensions, the change of a dimension value and the batch grid signs.
// Each mode shows its group of options; the options write the program-wide
// dimension settings and the canvas's dimension parameters at once, with
// no apply step.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;
class TComboCalc;

namespace ui {

class TFrame14 : public CommandPanel {
public:
    // The modes by their remembered numbers.
    enum Mode {
        Parallel = 0, Vertical = 1, AngleGiven = 2, Value = 3, Angle = 4, ArcLength = 5,
        Diameter = 6, Radius = 7, ValueChange = 8, Batch = 9
    };

    explicit TFrame14(PanelContext context, QWidget* parent = nullptr);
    ~TFrame14() override;

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;

    ToolGroup& Modes() { return modes_; }
    // Presses mode `mode` as its button does.
    void PressMode(int mode);
    // "設定": the dimension settings dialog, then the panel follows what
    // it changed.
    void SettingsClick();

    // True when the angle pick was started by "平行取得".
    bool Hei_Encyoku = true;

    // Modes.
    QToolButton* SpeedButton1;  // parallel
    QToolButton* SpeedButton2;  // vertical
    QToolButton* SpeedButton4;  // at a given angle
    QToolButton* SpeedButton5;  // value only
    QToolButton* SpeedButton13; // "角度"
    QToolButton* SpeedButton6;  // "円周"
    QToolButton* SpeedButton14; // diameter
    QToolButton* SpeedButton15; // radius
    QToolButton* SpeedButton16; // "値変更"
    QToolButton* SpeedButton21; // "一括"
    QToolButton* SpeedButton9;  // "Back" (no action)
    QToolButton* SpeedButton10; // "確定"
    QToolButton* SpeedButton11; // "back"
    // Linear and value groups.
    QToolButton* SpeedButton7;  // "設定" (linear)
    QToolButton* SpeedButton12; // "設定" (value)
    QToolButton* SpeedButton19; // ","
    QToolButton* SpeedButton20; // ".0"
    QToolButton* SpeedButton17; // "累寸"
    QToolButton* SpeedButton18; // "引伸"
    QToolButton* SpeedButton3;  // "平行取得"
    QToolButton* SpeedButton8;  // "鉛直取得"
    QToolButton* SpeedButton27; // "No取得"
    QLabel* Label1;             // "角度"
    TComboCalc* ComboCalc1;     // dimension angle
    QLabel* Label2;             // "No"
    QComboBox* ComboBox3;       // value style of the linear group
    QLabel* Label4;             // "間隔①"
    TComboCalc* ComboCalc3;     // extension spacing (1)
    QLabel* Label5;             // "②"
    TComboCalc* ComboCalc2;     // extension spacing (2)
    QCheckBox* CheckBox1;       // "仮寸法"
    QLabel* Label3;             // "字NO"
    QComboBox* ComboBox1;       // value style of the value group
    QComboBox* ComboBox2;       // "値のみ", "値、寸法線"
    // Batch group.
    QToolButton* SpeedButton22; // "確定"
    QToolButton* SpeedButton23; // "対象線指定"
    QToolButton* SpeedButton24; // "文字反転" (no action)
    QToolButton* SpeedButton25; // "ｸﾘｱ"
    QToolButton* SpeedButton26; // to the continuous grid signs
    QPushButton* Button1;       // takes the focus from a click on the empty strip

    QWidget* ScrollBox1; // the option groups
    QWidget* ScrollBox2; // the modes

    // The styles the lists offer.
    static constexpr int kListedStyles = 50;

protected:
    void Prepare() override;
    void Started() override;
    void LaterResize() override;
    bool WheelOverBar(int delta) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    enum class Group { Linear, Value, ValueWithLine, Batch };

    void BuildModes();
    void BuildOptions();
    void BindOptions();
    void BindBoxes();
    void ShowGroup(Group g);
    // The handler of a mode button.
    void EnterMode(int mode);
    // The angle box shows `a`, committed, its text selected.
    void ShowAngle(double a);
    void StoreAngle(double a);
    void TakeStyle(int index, bool restylePending);
    void ShowStyle(int index);
    void SpaceSwitchesDirection();
    void StartAnglePickOf(bool parallel);
    void PickStyle();
    void BatchConfirm();

    void Took101();
    void Took111();
    void Took115();
    void Took121();

    ToolGroup modes_;
    bool anglePicked_ = false; // the angle box's list closed on a pick
    std::array<QWidget*, 26> rowControls_{}; // the controls of the option groups
};

} // namespace ui
