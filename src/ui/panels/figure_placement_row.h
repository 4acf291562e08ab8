#pragma once
// The placement row of the two figure panels: the angle of the placed
// figure with "角度取得", "角度毎" and "度", "割" (continuous copies, offset on
// the right button), the scale pair with its mirror cycle and the "倍率"
// presets, the turn of mirrored texts, "書込ﾚｲﾔ" / "元ﾚｲﾔ", the back-erase
// list and "ｽﾄｯｸ". Each control writes the canvas's placement fields
// (SunPo.H_kakudo, b_x, b_y, KakikomiLay, FSenUrakesi) at once. The panel
// puts its own leading buttons ("選択" ...) before the row and decides what
// Space does.

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>

class QComboBox;
class QToolButton;
class TComboBCalc;
class TComboCalc;
class TcadBox;

namespace platform {
class Clipboard;
}

namespace ui {

class AnyMouseButton;
class CommandPanel;

// What differs between the panels that use the row.
struct FigurePlacementRowOptions {
    QStringList angleItems;
    bool angleKeepsNegative = false;  // the angle box keeps a negative entry
    // The own-figure panel's row: the boxes select their whole text when the
    // mouse comes onto them, and "角度取得" works only while a figure is
    // being placed.
    bool ownFigures = false;
    QString writeLayerHint, sourceLayerHint, stockHint;
};

// The main window's folder a figure browser opens in, or a folder of the
// panels' own where the window lends none.
QString* FolderOrScratch(QString* folder);

// Space's quarter turn of an angle box (0 → 90 → 180 → 270 → 0, any
// other angle → 0), shown in shortest form; the canvas's angle follows.
void QuarterTurnBox(TcadBox& box, TComboCalc& angle);

class FigurePlacementRow : public QWidget {
public:
    FigurePlacementRow(CommandPanel& panel, FigurePlacementRowOptions options,
                       QWidget* parent = nullptr);

    QToolButton* AngleTake;      // "角度取得"
    AnyMouseButton* AngleStep;   // "角度毎"
    TComboCalc* Angle;           // the figure's angle (degrees)
    QToolButton* Plus90;         // "度"
    AnyMouseButton* Divide;      // "割"
    QToolButton* ScaleMenu;      // "倍率"
    TComboBCalc* Scale;          // the factors "x,y"
    QToolButton* TextTurn;       // the turn of mirrored texts (a picture)
    QToolButton* WriteLayer;     // "書込ﾚｲﾔ"
    QToolButton* SourceLayer;    // "元ﾚｲﾔ"
    QComboBox* BackErase;        // "----", "裏消", "ﾊｯﾁ"
    QToolButton* Stock;          // "ｽﾄｯｸ"

    // Space in a box of the row; the panel's step.
    std::function<void()> space;
    // Where "ｽﾄｯｸ" puts the copy data; null: the desktop's clipboard.
    platform::Clipboard* StockClipboard = nullptr;

    // The row's part of the panel's first layout: upright texts off, no
    // offset and no parallel constraint, the angle 0 (the box keeps its
    // text), the back-erase list as the canvas's switch stands, the
    // division count and pitch from the shared settings, and the layer
    // choice from `layerSetting` (2 the source layers, otherwise the write
    // layer).
    void FirstLayout(uint8_t layerSetting);
    // Space after a figure was chosen: the angle box steps 0 → 90 → 180 →
    // 270 → 0 (any other angle → 0) and the angle follows.
    void QuarterTurn();
    // The factors from the scale box (Enter in a box of the panel).
    void FactorsFromBox();
    // The angle as the canvas holds it, shown in shortest form and
    // committed to the box's history.
    void ShowAngle();
    // The canvas's factors shown as the pair, committed.
    void ShowFactors();
    // The mirror and angle pop-up at the cursor, its choice into the boxes.
    void MirrorPick();
    // The layer choice: 1 the write layer, 2 the source layers.
    void ChooseLayer(uint8_t kakikomiLay);

protected:
    // Keys in the back-erase list: Enter takes the factors, Space the
    // panel's step, the paging and arrow keys give the canvas the focus.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Connect();
    void BindBoxes();
    void AngleByNumber(bool add);

    CommandPanel& panel_;
    FigurePlacementRowOptions options_;
    int count_ = 0; // the mirror cycle's step
};

} // namespace ui
