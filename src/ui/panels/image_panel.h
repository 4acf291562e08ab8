#pragma once
// The image panel "画像": pictures placed from a file or from the clipboard,
// moved by a base point at the size in its size box, resized, deleted one
// at a time or all together, and brought to the front or sent to the back.
// The size and the base point give the offsets of a moved picture's corners
// from the cursor.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <cstdint>

class QCheckBox;
class QLabel;
class TComboBCalc;

namespace ui {

class TCombopiBox;

class TFrame15 : public CommandPanel {
public:
    // The base points, by their entry in the base-point list.
    enum BKitan_bango : uint8_t {
        Bhidariu = 0, // left top
        BhidariC = 1,
        Bhidarid = 2, // left bottom
        BueC = 3,
        Bcenter = 4,
        BsitaC = 5,
        BMigiu = 6,
        BMigiC = 7,
        BMigid = 8,
    };
    // The tools of the mode buttons.
    enum Tool { Ido = 0, Kakudai = 1, Zen = 2, Hai = 3, Sakuzyo = 4 };

    explicit TFrame15(PanelContext context, QWidget* parent = nullptr);

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;
    void AfterCanvasClick(int kind) override;

    QToolButton* SpeedButton6;  // "クリップ画像"
    QToolButton* SpeedButton11; // "ファイル画像"
    QLabel* Label3;             // "BXH"
    TComboBCalc* ComboBCalc11;  // the size
    QCheckBox* CheckBox1;       // "縦横比固定"
    QToolButton* SpeedButton9;  // "設定"
    QToolButton* SpeedButton2;  // "移動"
    QToolButton* SpeedButton4;  // "ｻｲｽﾞ変更"
    QToolButton* SpeedButton7;  // "前面"
    QToolButton* SpeedButton8;  // "背面"
    QLabel* Label1;             // "基点"
    TCombopiBox* ComboBox1;     // the base point
    QToolButton* SpeedButton5;  // "指定消去"
    QToolButton* SpeedButton3;  // "全消去"

    // The buttons and boxes, callable without a click.
    void SpeedButton6Click();
    void SpeedButton11Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    // The size committed: B wide and H high (H follows B's ratio with the
    // aspect kept).
    void ComboBCalc11Click(double B, double H);
    void ComboBox1Change();
    void kiten_r_hen();
    // The offsets of a moved picture's corners from the cursor.
    void Kiten_Keisan();

    // The size handled and the size last committed (paper millimetres).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, S_x = 0, S_y = 0;
    BKitan_bango Kiten_ichi = Bcenter;

protected:
    void Prepare() override;
    void Started() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ModeTool(Sbuttontype mode);
    // The picture file handed to the canvas, as "ファイル画像" and
    // "クリップ画像" place it.
    void PlaceFile(const QString& fileName);
    void Took122();

    ToolGroup tools_;
};

} // namespace ui
