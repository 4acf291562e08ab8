#pragma once
// The text tools panel of "文特": work on many texts at once. Eight tools
// in one row: the texts of a range captured into the shared text list and
// the clipboard, replaced by stored rules, replaced by their outlines, or
// run as a calculation sheet (with its decimals and rounding), and many
// lines typed at once in the bulk text editor and placed as a table of
// texts; texts typed as outline lines, the rules edited and the texts of a
// range corrected in a grid, each in its dialog.
//
// Opened from the copy/move or attribute panels' "計算" (`buntoku_iko` 1),
// the panel starts in the range calculation; from the text panel's "▽" it
// opens the bulk text editor at once.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <QStringList>

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;
class TComboBCalc;
class TComboCalc;

namespace platform {
class Clipboard;
}

namespace ui {

// What of the main window the panel works on.
struct TextToolsLinks {
    QStringList* MyMemostr = nullptr;        // the shared text list
    platform::Clipboard* clipboard = nullptr; // the capture's text goes here
    QString* Memo_Fname = nullptr;            // the bulk editor's last file
    const QString* drawingFolder = nullptr;   // where its preview opens drawings
    QStringList* Myhenmozi = nullptr;         // the conversion rules' table
};

class TFrame29 : public CommandPanel {
public:
    // The tools by their remembered numbers (cell 20).
    enum Tool {
        BulkInput = 0,
        Capture = 1,
        OutlineText = 2,
        Conversion = 3,
        ConversionRules = 4,
        RangeOutline = 5,
        RangeCalculation = 6,
        RangeCorrection = 7,
    };
    static constexpr int kToolSlot = 20;

    TFrame29(PanelContext context, TextToolsLinks links, uint8_t buntoku_iko,
             QWidget* parent = nullptr);

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;
    // LineTextInput: the bulk input chosen and its editor opened.
    void RunStep(PanelStep step) override;

    ToolGroup& Tools() { return tools_; }
    // Chooses tool `tool` as a click on its button does; false when it is
    // greyed.
    bool PressTool(int tool);

    // The tool buttons, left to right.
    QToolButton* SpeedButton11; // "変換記憶"
    QToolButton* SpeedButton9;  // "文字変換"
    QToolButton* SpeedButton7;  // "文字取込"
    QToolButton* SpeedButton2;  // "線分化"
    QToolButton* SpeedButton14; // "範囲線分化"
    QToolButton* SpeedButton1;  // "一括"
    QToolButton* SpeedButton18; // "範囲修正"
    QToolButton* SpeedButton16; // "範囲計算"
    // Outline text.
    QToolButton* SpeedButton3;      // "入力"
    QToolButton* SpeedButton4;      // "角度取得"
    AnyMouseButton* SpeedButton5;   // "角度毎"
    TComboCalc* ComboCalc1;         // angle (degrees)
    QLabel* LabelDo;                // "度"
    TComboBCalc* ComboBCalc1;       // X and Y factors
    QLabel* LabelBairitu;           // "倍率"
    // Bulk input.
    QToolButton* SpeedButton6; // "入力"
    // Capture.
    QToolButton* SpeedButton8;  // "新規確定"
    QToolButton* SpeedButton13; // "追加確定"
    QCheckBox* CheckBox1;       // "集計"
    QCheckBox* CheckBox2;       // "大文字=小文字"
    QCheckBox* CheckBox3;       // "半角=全角"
    QCheckBox* CheckBox4;       // "総数は出力しない"
    // Conversion, conversion rules, range outline.
    QToolButton* SpeedButton10; // "実行"
    QToolButton* SpeedButton12; // "入力"
    QToolButton* SpeedButton15; // "実行"
    // Range calculation.
    QToolButton* SpeedButton17; // "実行"
    QLabel* LabelSeido;         // "計算精度"
    QComboBox* ComboBox1;       // decimals 0-7
    QLabel* LabelMarume;        // "丸め"
    QComboBox* ComboBox2;       // "切り上げ", "切り捨て"
    // Range correction.
    QToolButton* SpeedButton19; // "確定"
    QCheckBox* CheckBox5;       // "*["
    QPushButton* Button1;       // takes the focus at the first layout only

    QWidget* LeftStrip;
    QWidget* RightStrip;

    // The capture: "新規確定" replaces the shared list, "追加確定" adds to it.
    void CaptureNew();
    void CaptureAdd();
    // The bulk input's "入力": the editor, then its lines as a table of texts
    // to place.
    void SpeedButton6Click();
    // The "実行" of the conversion, the range outline and the calculation.
    void ConversionExec();
    void RangeOutlineExec();
    void RangeCalculationExec();
    // "線分化"'s "入力": the outline dialog, its lines placed with the mouse.
    void OutlineTextInput();
    // "変換記憶"'s "入力": the rules dialog over an emptied rule list.
    void ConversionRulesInput();
    // "範囲修正"'s "確定": the selected texts through the batch correction.
    void RangeCorrectionExec();

protected:
    void Prepare() override;
    void Started() override;
    bool WheelOverBar(int delta) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildTools();
    void BuildRow();
    void BindControls();
    void ChooseTool(int tool);
    void ShowRowOf(int tool);
    // The running command cancelled and a range selection of texts begun.
    void SelectTexts();
    // The selected texts into the shared list, tallied when "集計" is on.
    void CaptureTexts(bool replace);
    void ShowOccupancy() const;

    TextToolsLinks links_;
    uint8_t entry_;
    ToolGroup tools_;
    std::vector<QWidget*> rowControls_;
};

} // namespace ui
