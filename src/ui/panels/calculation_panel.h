#pragma once
// The calculation panel "建電": three tabs. "建築法" and "構造" open the
// building-law checks and the structural calculators, each a modal dialog
// of its own; "偏心率" puts the canvas into a range selection of texts and
// writes the load centroid or the centre of rigidity and eccentricity ratio
// of the selected load and stiffness texts into the drawing ("確定", or the
// selection confirmed on the canvas). The tab chosen last opens again with
// the next calculation command (remembered cell 28, for the program's run).

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <QPoint>

#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class TComboCalc;

namespace ui {

// The calculators the panel opens, by button: each has its row in the
// table of calculation_panel.cpp, in this order, which makes its button.
enum class Calculator : uint8_t {
    DaylightWidth,     // "採光必要巾"
    FloorAreaRatio,    // "容積率"
    RetainingWall,     // "擁壁"
    SecondaryBeam,     // "鉄骨小梁"
    Stud,              // "鉄骨間柱"
    Cmq,               // "C M0 Q"
    RcBeam,            // "RC梁"
    SectionProperties, // "断面性能"
    Count              // not a calculator: the number of them
};

// Where a calculator's dialog opens: right of the main window's command
// buttons (`panelAreaWidth`) by 10, 50 or 80 pixels as the calculator has
// it, or, for the section properties, centred across the window; 80 pixels
// below the window's top (its frame counted). The dialog's outer width
// centres it.
QPoint CalculatorPlace(Calculator which, const QWidget* mainWindow, int panelAreaWidth,
                       int dialogWidth);

class TFrame33 : public CommandPanel {
public:
    explicit TFrame33(PanelContext context, QWidget* parent = nullptr);
    ~TFrame33() override;

    bool onNotify(int n) override;

    // The tabs, by the number the remembered cell (28) holds.
    enum Tab { Kentiku = 0, Kozo = 1, Hensin = 2 };
    ToolGroup& Tabs() { return tabs_; }

    // What a calculator button does when clicked: its dialog, opened modally
    // by the pop-ups, placed by CalculatorPlace. A button without one stays
    // disabled.
    using CalculatorOpener = std::function<void(QWidget* owner, int panelAreaWidth)>;

    // A calculator's button, made from its row of the table.
    QToolButton* CalculatorButton(Calculator which) const
    {
        return calculators_[static_cast<size_t>(which)];
    }
    // The tab that shows a calculator's button.
    static Tab CalculatorTab(Calculator which);

    // "確定": the chosen result into the drawing, then the range selection
    // of texts again.
    void SpeedButton12Click();
    // The text-style list filled with the canvas's styles 1-50 (MoziNo_Set).
    void MoziNo_Set();

    // The left strip: the tabs.
    QToolButton* SpeedButton1;  // "建築法"
    QToolButton* SpeedButton2;  // "構造"
    QToolButton* SpeedButton11; // "偏心率"
    // The right strip; the calculators' buttons by the names the code has
    // long used for them (CalculatorButton gives every one).
    QToolButton* SpeedButton3;  // "採光必要巾"
    QToolButton* SpeedButton4;  // "容積率"
    QToolButton* SpeedButton5;  // "擁壁"
    QToolButton* SpeedButton6;  // "鉄骨小梁"
    QToolButton* SpeedButton7;  // "鉄骨間柱"
    QToolButton* SpeedButton8;  // "C M0 Q"
    QToolButton* SpeedButton13; // "RC梁"
    QToolButton* SpeedButton14; // "断面性能"
    QToolButton* SpeedButton12; // "確定"
    QToolButton* SpeedButton10; // "偏心率": the eccentricity ratio
    QToolButton* SpeedButton9;  // "荷重重心": the load centroid
    QLabel* Label1;             // "文字NO"
    QComboBox* ComboBox1;       // the text style of the results
    QFrame* Bevel1;
    // Below the strip, never in view: it holds the panel's keyboard focus.
    TComboCalc* ComboCalc1;
    QWidget* ScrollBox1;        // the right strip
    QWidget* ScrollBox2;        // the left strip

protected:
    void Prepare() override;
    void Started() override;
    bool WheelOverBar(int delta) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void TabClick(Tab tab);
    void LayOutTab(Tab tab);
    // The tab Space or the wheel goes to from the one down, passing over a
    // disabled tab; -1 when none.
    int NextTab(int delta, bool round) const;
    void SetCalculator(QToolButton* button, CalculatorOpener open);

    void Took100() {}
    void Took106();

    ToolGroup tabs_;
    // The calculator buttons in the order of Calculator.
    std::array<QToolButton*, static_cast<size_t>(Calculator::Count)> calculators_{};
};

} // namespace ui
