#pragma once
// TFLgh1 "ｸﾞﾙ-ﾌﾟ・ﾚｲﾔ別表示": the drawing split into 16 thumbnails in a 4 x 4
// grid, one per layer group (group view) or one per layer of the write group
// (layer view). Each cell shows its state (a fuchsia cross: hidden, a yellow
// cross: display only) and a caption with number, name and, for a group,
// scale; the write cell is teal. A left press cycles a cell's state, a right
// press makes it the write group (or layer) at once. Names, the write
// group's scale and operations on whole groups or layers ("編集") take effect
// at once; the states and the write position go to the bar and the canvas
// when the dialog closes with "閉じる" (also Enter or Esc, a click on the
// top panel or the status bar, the pointer leaving the window). The close
// box applies no states, but leaves the canvas's write group and layer
// editable, so that what the user draws next is shown.
//
// The main window opens it:
//     ui::TFLgh1 d(window, {canvas, bar, scaleBox, paperItem, scaleChange, undo});
//     d.move(...); d.resize(...);
//     d.Data_G_yomu(canvas.FPapa_No);   // or Data_L_yomu
//     d.exec();
// Nothing is handed back: the dialog writes its results itself.

#include "figures/thumbnail_renderer.h"
#include "model/layer_tables.h"

#include <QDialog>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TComboCalc;
class TLeiya;
class TcadBox;

namespace ui {

class TFsetei3;

// What the dialog works on.
struct LayerDisplayTargets {
    TcadBox& canvas; // figures, write position, scales, colours, back end
    TLeiya& bar;     // the group and layer bar: states, write layers, occupancy
    TComboCalc* scaleBox = nullptr; // the main window's scale box, set on applying
    int paperItem = 3;              // the main window's paper box selection
    // A new scale of the write group: its figures keep their real size
    // (paper coordinates times `bai`, the old scale over the new), texts
    // are fitted again and the canvas is repainted. None: the canvas alone.
    std::function<void(double scale, double bai)> scaleChange;
    // The main window's undo action.
    std::function<void()> undo;
};

class TFLgh1 : public QDialog {
    Q_OBJECT
public:
    TFLgh1(QWidget* owner, LayerDisplayTargets targets);
    ~TFLgh1() override;

    // The group view, or the layer view of the write group, for paper
    // `_papa_no`.
    void Data_G_yomu(int _papa_no);
    void Data_L_yomu(int _papa_no);

    // ---- Working copies of the bar, taken at creation ----
    int w_bunkazu = 4, h_bunkazu = 4;
    bool Gen_hyouzi = true; // group view
    std::array<std::unique_ptr<TZukeiDraw>, 16> MyDraw;
    RRead_Check Read_Check{};
    RRead_Check LCheck{};
    std::array<uint8_t, 16> LGCheck{};
    std::array<uint8_t, 16> FR_ban{};
    uint8_t FRG_ban = 0;
    uint8_t hensyuNo = 0; // the unit operation offered next time

    // ---- Controls ----
    QWidget* Panel1 = nullptr;       // top panel; a click closes
    QToolButton* SpeedButton6 = nullptr; // "閉じる"
    QToolButton* SpeedButton1 = nullptr; // "ｸﾞﾙ-ﾌﾟ表示"
    QToolButton* SpeedButton2 = nullptr; // "ﾚｲﾔ表示"
    QToolButton* SpeedButton7 = nullptr; // "編集"
    QToolButton* SpeedButton8 = nullptr; // "元に戻す"
    QToolButton* SpeedButton4 = nullptr; // "全非表示×"
    QToolButton* SpeedButton3 = nullptr; // "全編集可○"
    QToolButton* SpeedButton5 = nullptr; // "全編集不可△"
    QLabel* Label1 = nullptr;            // "名　称"
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;            // "S=1/"
    TComboCalc* ComboCalc1 = nullptr;
    QLabel* Label9 = nullptr;            // " 用紙 "
    QComboBox* Papabox2 = nullptr;
    QWidget* DrawGrid1 = nullptr;        // the 4 x 4 thumbnails
    QWidget* StatusBar1 = nullptr;       // five owner-drawn panels; a click closes
    std::array<QString, 5> StatusTexts;  // what the status panels were told

    // The unit editing dialog of "編集", shown modally (tests script it).
    std::function<void(TFsetei3&)> ShowUnitDialog;

    // ---- Handlers ----
    void SpeedButton1Click(); // group view
    void SpeedButton2Click(); // layer view
    void SpeedButton3Click(); // all editable
    void SpeedButton4Click(); // all hidden but the write cell
    void SpeedButton5Click(); // all display only but the write cell
    void SpeedButton7Click(); // operations on whole groups or layers
    void SpeedButton8Click(); // undo
    void Papabox2Change();
    void Edit1Enter();        // the name of the write cell
    void ComboCalc1Change();  // the write group's scale, as committed
    // A press on cell n of the grid (-1: outside the cells).
    void DrawGrid1MouseDown(Qt::MouseButton button, int n);
    void DrawGrid1MouseUp(Qt::MouseButton button);
    // "閉じる" and every other applying close.
    void SpeedButton6Click();

    // ---- The grid ----
    // Cell n's rectangle in the grid (n = column + row x 4), and the cell
    // at a point of the grid, -1 on the grid lines and outside.
    QRect CellRect(int n) const;
    int CellAt(QPoint p) const;
    // The caption cell n shows: mark, number, scale and name of the group,
    // or mark, number and name of the layer.
    QString CellCaption(int n) const;
    // Draws every cell into the grid's picture now and returns it.
    const QImage& DrawAllCells();
    // The current cell of the keyboard.
    int CurrentCell() const { return current_; }

    void reject() override; // Esc: applies and closes

protected:
    void closeEvent(QCloseEvent* event) override; // the close box
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ThumbnailGridWidget;
    friend class DisplayStatusBar;
    void BuildControls();
    void LoadView(bool groupView, int paper);
    // The paper of the paper box's selection.
    int SelectedPaper() const;
    void ReloadView();
    void RedrawGrid();
    // Derives Read_Check from the working group and layer states.
    void Derive();
    // Cell n into the grid's canvas.
    void DrawCell(platform::GdiCanvas& gdi, int n, const QRect& R, bool focused);
    // The controls that follow the write cell when it is drawn.
    void WriteCellControls(int n);
    void ShowScale(double scale);
    void StepCurrent(int dx, int dy);
    bool PointerLeft() const;
    void DrawStatusPanel(QPainter& p, int index, const QRect& r);

    LayerDisplayTargets t_;
    QImage gridPicture_;
    int current_ = 0;
    int paper_ = 3;
    bool applied_ = false;
    bool closing_ = false;
    QString scaleShown_; // the scale box's text as the dialog last set it
};

} // namespace ui
