#pragma once
// The measure panel ("測定"): distances, areas, centroids, angles and point
// coordinates measured on the drawing and shown in the chosen units; the
// result written into the drawing as a text, as centroid points or as
// point coordinates; the coordinate and distance lists copied; the origin
// of the coordinates typed in or picked. The canvas collects the points and
// formats the results; the panel chooses the kind and shows what the canvas
// tells.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class TComboBCalc;

namespace platform {
class Clipboard;
}

namespace ui {

// What of the main window the measure panel keeps or fills.
struct MeasurePanelLinks {
    // The last copied coordinate lines, which the coordinate input reads.
    QStringList* Myzahyostr = nullptr;
    // 同 from one measure panel to the next.
    bool* sokutei_all = nullptr;
    // Where the lists are copied; null: the desktop's clipboard.
    platform::Clipboard* clipboard = nullptr;
};

class TFrame13 : public CommandPanel {
public:
    TFrame13(PanelContext context, MeasurePanelLinks links, QWidget* parent = nullptr);
    ~TFrame13() override;

    // The kinds by the number the remembered-tool cell holds.
    enum Kind { Kyori = 0, Menseki = 1, Zusin = 2, Kakudo = 3, Zahyo = 4, Genten = 5 };

    bool onNotify(int n) override;

    // The total at the previous result, from which the next increment is
    // counted.
    double maedata() const { return maedata_; }

    QToolButton* SpeedButton5;    // "C"
    QToolButton* SpeedButton7;    // "同"
    QToolButton* SpeedButton1;    // "距離"
    QToolButton* SpeedButton3;    // "面積"
    QToolButton* SpeedButton2;    // "図芯"
    QToolButton* SpeedButton9;    // "角度"
    QToolButton* SpeedButton10;   // "座標"
    QToolButton* SpeedButton12;   // "原点取得"
    TComboBCalc* ComboBCalc1;     // the origin of the coordinates, real mm
    QToolButton* SpeedButton6;    // "結果出力"
    QToolButton* SpeedButton8;    // "BK"
    QToolButton* SpeedButton11;   // "設定"
    QLabel* Label1;               // "字NO"
    QComboBox* ComboBox1;         // the text style of written results
    AnyMouseButton* SpeedButton4; // "座標ｺﾋﾟ-"
    QToolButton* SpeedButton13;   // "距離ｺﾋﾟｰ"
    QLineEdit* Edit1;             // the result
    QWidget* ScrollBox1;          // the outputs
    QWidget* ScrollBox2;          // the kinds

    // The buttons' actions, as their clicks run them.
    void SpeedButton6Click(); // 結果出力
    void SpeedButton5Click(); // C
    void SpeedButton8Click(); // BK
    void SpeedButton7Click(); // 同
    void SpeedButton4Click(); // 座標ｺﾋﾟ-
    void SpeedButton4RightUp(); // 座標ｺﾋﾟ- released with the right button
    void SpeedButton13Click(); // 距離ｺﾋﾟｰ

protected:
    void Prepare() override;
    void Started() override;
    // The origin pick is not in the wheel's order: with it down the wheel
    // steps nothing.
    ToolGroup* WheelTools() override { return &kinds_; }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void KindClick(int kind);
    void ShowResult();
    void Confirmed();
    void ResultPlaced();
    void FillStyleList();
    // The origin of SunPo shown in the origin box as its pair.
    void ShowOrigin();
    // The lines of Myzahyostr onto the clipboard, commas as tabs when asked.
    void CopyLines(bool commasToTabs);
    // The unit text shown after a result of the kind that is down.
    QString UnitText() const;
    bool Together() const { return SpeedButton7->isChecked(); }
    void SetOutputs(bool on);
    void SetCopies(bool on);
    TcadBox* canvas() const { return Context().canvas; }

    MeasurePanelLinks links_;
    QStringList ownLines_; // when the window gives no list
    ToolGroup kinds_;
    int lastKind_ = Kyori;
    double maedata_ = 0;
};

} // namespace ui
