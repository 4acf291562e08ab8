#pragma once
// The point panel: single points placed by clicking, points, circles or the
// stock figure placed on the lines and arcs of a range, a lattice of points
// or of the stock figure between two points, and arrows at the end of a
// line or arc or between two points. Its boxes keep their values in the
// shared settings, so that they outlive the panel.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QLabel;
class TComboBCalc;
class TComboCalc;

namespace ui {

class TFrame17 : public CommandPanel {
public:
    // `dot_iko`: 0 opened as the point command, 1 to place points, 2 to
    // place arrows.
    TFrame17(PanelContext context, uint8_t dot_iko, QWidget* parent = nullptr);

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;

    // The kinds by the number the remembered-tool slot holds.
    enum Kind { Ten = 0, Yazirusi = 1, TenHani = 2, NitenKan = 3 };

    // Kinds.
    QToolButton* SpeedButton1;  // "点"
    QToolButton* SpeedButton8;  // "点範囲"
    QToolButton* SpeedButton15; // "2点間"
    QToolButton* SpeedButton2;  // "矢印→"
    // The arrow row.
    QToolButton* SpeedButton3;  // arrow kinds 0, 1, 2
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QLabel* Label1;             // "矢印角度"
    TComboCalc* ComboCalc1;     // arrow angle
    QLabel* Label2;             // "矢印長"
    TComboCalc* ComboCalc2;     // arrow length
    QToolButton* SpeedButton7;  // "空き"
    TComboCalc* ComboCalc3;     // return distance
    QToolButton* SpeedButton6;  // "反転"
    QToolButton* SpeedButton16; // "15度毎"
    // The range row.
    QToolButton* SpeedButton9;  // "実行"
    QToolButton* SpeedButton10; // "線指定"
    QToolButton* SpeedButton11; // "線端点"
    QToolButton* SpeedButton22; // "線交点"
    QToolButton* SpeedButton12; // "線分割"
    QToolButton* SpeedButton17; // "円中心"
    QToolButton* SpeedButton18; // "円端点"
    QLabel* Label3;             // "分割数"
    TComboCalc* ComboCalc4;     // division count
    QToolButton* SpeedButton13; // "点"
    QToolButton* SpeedButton14; // "円"
    QToolButton* SpeedButton19; // "図形"
    QLabel* Label4;             // "半径"
    TComboCalc* ComboCalc5;     // circle radius
    QToolButton* SpeedButton20; // "書込ﾚｲﾔ"
    QToolButton* SpeedButton21; // "元ﾚｲﾔ"
    // The pitch row.
    QLabel* Label5;             // "幅ﾋﾟｯﾁ X 高ﾋﾟｯﾁ"
    TComboBCalc* ComboBCalc1;   // pitches
    QLabel* Label6;             // "mm"
    QToolButton* SpeedButton23; // "点"
    QToolButton* SpeedButton24; // "図形"
    QCheckBox* CheckBox1;       // "千鳥"
    QWidget* ScrollBox1;        // the option rows
    QWidget* ScrollBox2;        // the kinds

    ToolGroup& Kinds() { return kinds_; }
    // 実行: the placement over the chosen range.
    void SpeedButton9Click();

protected:
    void Started() override;
    ToolGroup* WheelTools() override { return &kinds_; }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    enum class Row { None, Arrow, Range, Pitch };

    void BindBoxes();
    void KindClick(Kind kind);
    // The kind's number into the remembered-tool slot, unless the opening
    // asked for a kind of its own.
    void Remember(Kind kind);
    void ArrowKindClick(int tag);
    void PositionClick(int position);
    void RangeFigureClick(int figure);
    void PitchFigureClick(int figure);
    void LayerButtonsShown();
    void StoreDivision();
    void StoreRadius();
    void Flow();

    void Took100();
    void Took106();

    uint8_t dot_iko_;
    ToolGroup kinds_;
    ToolGroup arrowKinds_;
    AllUpGroup positions_;
    std::array<QToolButton*, 5> positionButtons_{}; // by TenHani_Ichi
    ToolGroup rangeFigures_;
    ToolGroup pitchFigures_;
    ToolGroup layers_;
    Row row_ = Row::None;
};

} // namespace ui
