#pragma once
// The member panel ("H"): the member kinds on the left, and for the kind
// down its options: "作成" opens the kind's dialog and, with a member
// chosen, places it (dtBuzaikotei2); the member angle, picked from a line
// as it runs ("平行取得") or turned by 90 degrees ("鉛直取得"), stepped or
// typed; the nine-way base point; the offset of the outline from it; the
// mirrored steel sections; the member figure to the stock; the settings of
// the copies between two points. The kind, base point, offsets and mirror
// outlive the panel (Frame_Kioku cell 19, BuzaiSettei).
//
// A measurement ("ｽﾊﾟﾝ・成測定") hands the width and height it read to the
// rigid-frame dialog or, as the timber section, to the placement.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class TComboBCalc;
class TComboCalc;

namespace platform {
class Clipboard;
}

namespace ui {

class AnyMouseButton;
class TCombopiBox;

class TFrame28 : public CommandPanel {
public:
    // `moku_iko`: 0 opened by the member command, 1 to go to the timber
    // section, 2 straight to the steel dialog. `clipboard`: where "ｽﾄｯｸ"
    // puts the member figure (the system's when null).
    TFrame28(PanelContext context, uint8_t moku_iko, platform::Clipboard* clipboard = nullptr,
             QWidget* parent = nullptr);
    ~TFrame28() override;

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;
    void AfterCanvasClick(int kind) override;

    // The member kinds by the number Frame_Kioku cell 19 keeps.
    enum Kind {
        Steel = 0,
        RC = 1,
        StairPlan = 2,
        Timber = 3,
        Rahmen = 4,
        Hook = 5,
        Connection = 6,
        Splice = 7,
    };

    // The option row for layout 0-6 (0 steel, 1 rahmen, 2 RC, 3 timber,
    // 4 connection, 5 splice, 6 stair plan and hook).
    void Botan_Haiti(int layout);
    // An angle folded once into [0, 360).
    static double Kakudo_Seiki(double a);
    // The base-point pop-up at the cursor: base point and angle.
    void kiten_r_hen();
    // "作成" of the section kinds: the kind's dialog, then the placement.
    void SpeedButton3Click();
    // The base-point box changed: the placement with that base point.
    void CombopiBox1Change();
    // "作成" of the rigid frame: its dialog, which leaves the elevation to
    // the figure placement; then the layer rule of the placement.
    void SpeedButton12Click();
    // "反転" with the hook: the hook kind turned over (91/92 <-> 93/94).
    void HookReversed(bool down);
    // "作成" of the splice: its dialog, which leaves the splice to the
    // figure placement; then the layer rule of the placement.
    void SpeedButton21Click();

    // The kinds, left to right.
    QToolButton* SpeedButton1;  // "鉄"
    QToolButton* SpeedButton7;  // "RC"
    QToolButton* SpeedButton9;  // "木"
    QToolButton* SpeedButton11; // "ﾗ-ﾒﾝ"
    QToolButton* SpeedButton18; // "ﾌｯｸ"
    QToolButton* SpeedButton19; // "仕口"
    QToolButton* SpeedButton20; // "継手"
    QToolButton* SpeedButton2;  // "階平"
    // The option row.
    QToolButton* SpeedButton3;  // "作成"
    QToolButton* SpeedButton5;  // "平行取得"
    QToolButton* SpeedButton4;  // "鉛直取得"
    AnyMouseButton* SpeedButton6; // "角度毎"
    QLabel* Label1;             // "角度"
    TComboCalc* ComboCalc1;     // member angle
    QToolButton* SpeedButton10; // "度"
    QLabel* Label2;             // "基点"
    TCombopiBox* CombopiBox1;   // base point
    QFrame* Bevel3;
    QToolButton* SpeedButton22; // "XYずれ"
    TComboBCalc* ComboBCalc1;   // offset "x,y"
    QToolButton* SpeedButton24; // "反転"
    QFrame* Bevel4;
    QToolButton* SpeedButton25; // "ｽﾄｯｸ"
    QToolButton* SpeedButton26; // "割"
    QToolButton* SpeedButton8;  // "枠測定"
    QToolButton* SpeedButton23; // "測定" of the timber section
    // The rigid-frame, connection and splice layouts.
    QToolButton* SpeedButton12; // "作成"
    QToolButton* SpeedButton21; // "作成" of the splice
    QToolButton* SpeedButton14; // "角度取得"
    // The second angle; its list is kept with the panel's others.
    TComboCalc* ComboCalc2;
    QToolButton* SpeedButton15; // "度"
    QToolButton* SpeedButton13; // "ｽﾊﾟﾝ・成測定"
    QToolButton* SpeedButton16; // "書込ﾚｲﾔ"
    QToolButton* SpeedButton17; // "設定ﾚｲﾔ"
    QFrame* Bevel5;
    QWidget* ScrollBox1; // the option row
    QWidget* ScrollBox2; // the kinds

    ToolGroup& Kinds() { return kinds_; }
    bool Hei_Encyoku() const { return heiEncyoku_; }
    bool zusentakugo_han() const { return zusentakugo_han_; }

protected:
    void Prepare() override;
    void Started() override;
    ToolGroup* WheelTools() override { return &kinds_; }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void KindClick(Kind kind);
    void BindBoxes();
    // Space: the member angle's quarter steps once a member was chosen,
    // otherwise the next kind.
    void Space(TComboCalc* box);
    void PickAngle(bool heikou);
    void QuarterTurn(TComboCalc* box);
    void StepAngle(Qt::MouseButton button);
    void ClearOffsets();
    void ToStock();
    // "枠測定", "測定" and "ｽﾊﾟﾝ・成測定": two clicks measure a width and a
    // height (the section list's cell, the timber section, the span and
    // depth), reported by notification 1124.
    void MeasureFrame();
    void AngleControlsEnabled(bool on);

    void Took101();
    void Took100();

    uint8_t moku_iko_;
    platform::Clipboard* clipboard_;
    ToolGroup kinds_;
    bool heiEncyoku_ = false;
    bool zusentakugo_han_ = false;
};

} // namespace ui
