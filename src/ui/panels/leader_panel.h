#pragma once
// The leader panel ("引出"): three kinds of leader, each a kind of the chain
// dimension: a pair of leader lines between two references, a leader line
// with shelf, end mark, balloon and text, and text set along a circle. Each
// kind shows its group of options, which write the leader settings at
// once; the text itself is typed in the leader text window beside the
// panel.

#include "canvas/sbuttontype.h"
#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <QPointer>

#include <array>
#include <cstdint>

class QLabel;
class TComboCalc;

namespace ui {

class TFhikid1;

class TFrame30 : public CommandPanel {
public:
    // The kinds by their number (HikidasiMenuNo).
    enum Kind { TwoPoints = 0, LeaderLine = 1, OnCircle = 2 };

    // `fromTextPanel` (Mozikara_hiki): opened by the text panel's leader
    // button, the leader line first. `textWindow`: the leader text window,
    // which the panel's notices fill.
    TFrame30(PanelContext context, uint8_t fromTextPanel, TFhikid1* textWindow,
             QWidget* parent = nullptr);
    ~TFrame30() override;

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;

    ToolGroup& Kinds() { return kinds_; }
    // Presses kind `kind` as its button does.
    void PressKind(int kind);
    // The "設定" of the two-point leader and of the leader line.
    void TwoPointSettingsClick();
    void LeaderLineSettingsClick();

    // The leader step kept while the drag menu switched the step off.
    double DHikidasi_kakudo = 0;
    // The mode of the current kind, which the text window's "Get" returns to.
    Sbuttontype Sentakubtn = dtNo;

    QToolButton* SpeedButton1;  // two points
    QToolButton* SpeedButton2;  // leader line
    QToolButton* SpeedButton4;  // text on a circle
    // Two points.
    QToolButton* SpeedButton10; // "設定"
    QLabel* Label7;             // "引出線角度"
    TComboCalc* ComboCalc4;     // angle step
    QLabel* Label8;             // "度"
    QComboBox* ComboBox3;       // arrows
    QComboBox* ComboBox2;       // value
    // Leader line.
    QToolButton* SpeedButton3;  // "設定"
    QLabel* Label1;             // "引出角度"
    TComboCalc* ComboCalc1;     // angle step
    QLabel* Label2;             // "度毎"
    QLabel* Label3;             // "線長①"
    TComboCalc* ComboCalc6;     // fixed leader length
    QLabel* Label4;             // "線長②"
    TComboCalc* ComboCalc2;     // shelf length
    QLabel* Label5;             // "向き"
    QComboBox* ComboBox5;       // text side
    QComboBox* ComboBox4;       // end mark
    QLabel* Label6;             // "円半径"
    TComboCalc* ComboCalc3;     // circle mark radius
    QLabel* Label9;             // "ﾊﾞﾙ-ﾝ半径"
    TComboCalc* ComboCalc5;     // balloon radius
    QToolButton* ToolButton7;   // "角度取得"
    TComboCalc* ComboCalc8;     // drawing angle
    // Text on a circle.
    QToolButton* SpeedButton5;  // outside, horizontal
    QToolButton* SpeedButton6;  // inside, horizontal
    QToolButton* SpeedButton7;  // outside, vertical
    QToolButton* SpeedButton8;  // inside, vertical
    QLabel* Label10;            // "離れ"
    TComboCalc* ComboCalc7;     // gap from the circle

    QWidget* ScrollBox1; // the option groups
    QWidget* ScrollBox2; // the kinds

protected:
    void Prepare() override;
    void Started() override;
    bool WheelOverBar(int delta) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildKinds();
    void BuildOptions();
    void BindBoxes();
    void BindLists();
    // The kind's boxes from the settings and its group shown.
    void ShowKind(int kind);
    void EnterKind(int kind);
    void SpaceStep();
    void PressCircleWay(int way);
    bool AnyValueBoxHasFocus() const;

    void Took101();
    void Took110();
    void Took115();
    void Took121();

    ToolGroup kinds_;
    uint8_t fromTextPanel_;
    QPointer<TFhikid1> textWindow_;
    std::array<QWidget*, 29> rowControls_{}; // the controls of the option groups
};

} // namespace ui
