#pragma once
// The file panel, shown when the program starts and for the file and stock
// commands: the window's open and save-as, the batch conversion of files,
// the clipboard stock that the copy and move panel keeps, read and placed
// with the mouse (the canvas's held-copy placing), and the placement
// parameters of that placing: angle, scale and mirror, offset, continuous
// copies, the layer written and what happens under the placed figures.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/panel_tools.h"

#include <cstdint>
#include <functional>

class QButtonGroup;
class QComboBox;
class TComboBCalc;
class TComboCalc;

namespace platform {
class Clipboard;
}

namespace ui {

// What of the main window the file panel runs besides the panel host.
struct FilePanelHooks {
    std::function<void()> open;   // the window's "ﾌｧｲﾙを開く"
    std::function<void()> saveAs; // the window's "名前をつけて保存"
    // The text-size factor and the option code with which the stock is read.
    const double* stockTextFactor = nullptr;
    const int32_t* stockOption = nullptr;
    // The batch conversion's lists and the window's two batch routines (it
    // is offered only with all of them): convert the chosen files, replace
    // texts in them.
    BatchLists batch;
    std::function<void()> convertFiles;
    std::function<void()> replaceTexts;
    // The clipboard text read at once as a table or figure commands, and
    // the settings of that reading.
    std::function<void()> readClipboardTable;
    std::function<void()> clipboardTableSettings;
};

class TFrame16 : public CommandPanel {
public:
    TFrame16(PanelContext context, FilePanelHooks hooks, QWidget* parent = nullptr);

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;
    void AfterCanvasClick(int kind) override;

    // File functions.
    QToolButton* SpeedButton1;   // "開く"
    QToolButton* SpeedButton2;   // "保存"
    QToolButton* SpeedButton16;  // "ﾌｧｲﾙ変換"
    QToolButton* SpeedButton3;   // "ｽﾄｯｸﾃﾞ-ﾀ読込"
    QToolButton* SpeedButton12;  // "▼": settings of the stock reading
    QToolButton* SpeedButton10;  // "ｸﾘｯﾌﾟ読込"
    QToolButton* SpeedButton11;  // "▼": settings of the clipboard table
    // Placement parameters.
    QToolButton* SpeedButton4;   // "角度取得"
    AnyMouseButton* SpeedButton8; // "角度毎"
    TComboCalc* ComboCalc1;      // angle
    QToolButton* SpeedButton9;   // "度"
    AnyMouseButton* SpeedButton13; // "割"
    QToolButton* SpeedButton14;  // "倍率"
    TComboBCalc* ComboBCalc1;    // X and Y factors
    QToolButton* SpeedButton15;  // the turn of the copy data's texts (a picture only)
    QToolButton* SpeedButton5;   // "書込ﾚｲﾔ"
    QToolButton* SpeedButton6;   // "元ﾚｲﾔ"
    QToolButton* SpeedButton7;   // "元ｸﾞﾙ-ﾌﾟ" (never shown)
    QComboBox* ComboBox1;        // "----", "裏消", "ﾊｯﾁ"
    // Where the stock is read from; null: the desktop's clipboard.
    platform::Clipboard* StockClipboard = nullptr;

    // ｽﾄｯｸﾃﾞ-ﾀ読込: the stock into the copy data, its angle and factors into
    // the boxes, then placing with the mouse.
    void SpeedButton3Click();
    // ﾌｧｲﾙ変換: the batch dialog, then the conversion or the replacement it
    // asked for, after which the batch list is emptied.
    void SpeedButton16Click();
    // Space in the angle or the scale box: the angle's next quarter turn.
    void QuarterTurn();
    // The mirror and angle pop-up after a right click on the canvas that
    // read no point.
    void kiten_r_hen();
    int MirrorCount() const { return count_; }

protected:
    void Prepare() override;
    void Started() override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Connect();
    void BindBoxes();
    // The canvas's factors in the scale box, taken as its pair.
    void ShowFactors();

    FilePanelHooks hooks_;
    QButtonGroup* layerGroup_ = nullptr;
    int count_ = 0; // position in the scale box's mirror cycle
};

} // namespace ui
