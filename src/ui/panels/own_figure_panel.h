#pragma once
// The own figure panel "図形": own figure files (.sk3, .sk2, .skt) chosen in
// their browser are read into the copy data and placed with the placement
// row ("Ry図形"); a selection of the drawing is saved as an own figure
// file ("作成"); a parametric figure script is run into the copy data and,
// by the kind of point input it asks, placed as it is, along or between
// picked lines, or after its points were given, the script running again
// for the next figure ("変形図形"); a selection is written as figure-command
// text to a .pz1 file or to the clipboard ("作成").

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <QStringList>

#include <cstdint>
#include <functional>

class QComboBox;

namespace platform {
class Clipboard;
}

namespace ui {

class FigurePlacementRow;
struct henset_data;
struct StockReadingFields;

// What of the main window the panel uses.
struct OwnFigureLinks {
    QString* RyZukeiFilePath = nullptr;   // own figures' folder
    QString* ParaZukeiFilePath = nullptr; // parametric scripts' folder
    QStringList* henkeiText = nullptr;    // the current script
    // The reading codes of own figures and of the stock and the stock's
    // text factor, which the reading settings edit.
    int32_t* ryzukei_set = nullptr;
    int32_t* Stock_set = nullptr;
    double* Stock_Mozi_bai = nullptr;
    henset_data* Henkeiset = nullptr;     // the figure-command text's settings
    uint16_t* Henkei_height = nullptr;    // the parametric browser's tab height
    // The write group shown again after a script switched it (the group
    // buttons and the window's scale box).
    std::function<void()> groupShown;
};

class TFrame23 : public CommandPanel {
public:
    TFrame23(PanelContext context, OwnFigureLinks links, QWidget* parent = nullptr);

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    void RunStep(PanelStep step) override;
    bool onNotify(int n) override;
    void AfterCanvasClick(int kind) override;

    // The sub-modes, as the remembered cell (10) holds them.
    enum Mode { OwnFigures = 0, MakeOwn = 1, Scripts = 2, MakeScript = 3 };

    // Left strip.
    QToolButton* SpeedButton2;   // "Ry図形"
    QToolButton* SpeedButton1;   // "作成" (own figure)
    QToolButton* SpeedButton12;  // "変形図形"
    QToolButton* SpeedButton13;  // "作成" (figure-command text)
    // Placement row.
    QToolButton* SpeedButton9;   // "選択"
    QToolButton* SpeedButton22;  // "設定" (sub-mode 0)
    AnyMouseButton* SpeedButton17; // "再入力" (sub-mode 2)
    FigurePlacementRow* RowA;
    // Save row.
    QToolButton* SpeedButton10;  // "確定"
    QToolButton* SpeedButton3;   // "ﾌｧｲﾙ保存"
    QToolButton* SpeedButton14;  // "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ" (sub-mode 3)
    QToolButton* SpeedButton16;  // "基点変更"
    QToolButton* SpeedButton15;  // "設定" (sub-mode 3)
    QWidget* LeftStrip;
    QWidget* PlaceRow;
    QWidget* SaveRow;
    // Where "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ" writes; null: the desktop's clipboard.
    platform::Clipboard* TextClipboard = nullptr;

    // "選択": an own figure (sub-mode 0) or a script (otherwise).
    void SpeedButton9Click();
    // The script run again on the current text ("再入力" and the point
    // input's end).
    void Henkei_Saikeisan();
    // The flip, scale and angle pop-up at the cursor.
    void kiten_r_hen();
    bool zusentakugo_han() const { return zusentakugo_han_; }
    bool inputaru() const { return inputaru_; }
    ToolGroup& Modes() { return modes_; }

protected:
    void Prepare() override;
    void Started() override;
    bool WheelOverBar(int delta) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ModeClick(Mode mode);
    // The row of the sub-mode in view with its buttons, the other parked.
    void LayRows(Mode mode);
    void ChooseOwnFigure();
    void ChooseScript();
    // One run of the current script with the picked points and lines (when
    // `withPicks`), its kind into the canvas when `setKind`; not ok, said
    // once and with no command left running, when it failed.
    struct RunOutcome {
        bool ok = false;
        uint8_t kind = 0;
        double angle = 999, x = 1, y = 1;
        uint8_t sourceLayers = 0, backErase = 0, backEraseKind = 0;
        bool groupSwitched = false, paperSize = false;
        int group = 0;
    };
    RunOutcome RunScript(bool withPicks, bool setKind);
    void ApplyGroupAndFactors(const RunOutcome& r);
    void GrupeScale_Hen(int from, int to, bool paper);
    void Bairitu_Set(bool switched, bool paper, double x, double y);
    void Bairitu_Set2(double x, double y);
    void BackEraseFrom(const RunOutcome& r);
    void PlacementMode();
    // The placing of a figure the run made at once: none when the script's
    // lines all dropped (an unknown variable, a line no command reads), and
    // the prompt says so rather than waiting for a click that could place
    // nothing.
    void PlaceMadeFigure();
    void SaveToFile();
    void SaveToClipboard();
    void Took100();
    void Took101();
    void Took105();
    void Took106();
    void Took111();
    void Took116();
    void Space();
    void Urakesi_Set(uint8_t t, uint8_t c);
    StockReadingFields StockFields() const;
    bool Writable() const;

    OwnFigureLinks links_;
    bool zusentakugo_han_ = false;
    bool inputaru_ = false;
    ToolGroup modes_;
};

} // namespace ui
