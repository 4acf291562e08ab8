#pragma once
// The rectangle panel ("□"): a free-size rectangle between two points
// (continuous drawing with the rectangle draw type, optional fixed sides,
// shifts of the two points and nesting) or a fixed-size rectangle placed by
// one of nine base points with one click (optional envelope afterwards,
// size measurable from the drawing), both at the panel's angle; buttons
// that move on to the section, point, arrow and polygon commands.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

class QComboBox;
class QLabel;
class TComboBCalc;
class TComboCalc;

namespace ui {

class TFrame2 : public CommandPanel {
public:
    explicit TFrame2(PanelContext context, QWidget* parent = nullptr);
    ~TFrame2() override;

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;
    void AfterCanvasClick(int kind) override;

    // The two tools, in the wheel's order.
    enum Tool { Free = 0, Fixed = 1 };

    // The base-point picker: base point and angle chosen at the cursor.
    void kiten_r_hen();
    // Space in a size box: the other tool.
    void Tool_Kirikae();

    QToolButton* ToolButton1;   // free size
    QToolButton* ToolButton2;   // fixed size
    QToolButton* ToolButton7;   // "角度取得"
    QToolButton* SpeedButton1;  // "平行"
    QToolButton* SpeedButton2;  // "鉛直"
    QToolButton* SpeedButton5;  // "傾き"
    TComboCalc* ComboBox2;      // angle
    QToolButton* SpeedButton9;  // "度"
    TComboBCalc* ComboBox1;     // fixed size
    TComboBCalc* ComboBCalc1;   // free size
    QToolButton* SpeedButton3;  // "自由"
    QLabel* Label3;             // "基点" / "多重"
    QComboBox* ComboBox3;       // base point
    QComboBox* ComboBox4;       // nesting count
    TComboBCalc* ComboBCalc2;   // shifts of the free rectangle's points
    QToolButton* SpeedButton6;  // "距離"
    TComboBCalc* ComboBCalc3;   // shift of the fixed rectangle from its base point
    QToolButton* SpeedButton7;  // "XYずれ"
    QToolButton* SpeedButton4;  // "包絡"
    QToolButton* SpeedButton8;  // "測定"
    QToolButton* SpeedButton10; // timber section
    QToolButton* SpeedButton11; // steel section
    QToolButton* SpeedButton12; // point
    QToolButton* SpeedButton13; // arrow
    QToolButton* SpeedButton14; // polygon

    ToolGroup& Tools() { return tools_; }
    bool sokuteiHan() const { return sokuteiHan_; }

protected:
    void Prepare() override;
    void Started() override;
    ToolGroup* WheelTools() override { return &tools_; }
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    static void FocusUnlessHeld(QWidget* w);
    void FreeTool();
    void FixedTool();
    void BindBoxes();
    void FitWidth();
    // The size box of the tool down.
    TComboBCalc* SizeBox() const;
    void SetAngle(double a);
    void Took100();
    void Took101();
    void Took110() { Tool_Kirikae(); }

    ToolGroup tools_;
    // The tool whose controls the strip shows; -1 before the first.
    int shownTool_ = -1;
    bool sokuteiHan_ = false;
};

} // namespace ui
