#pragma once
// TFkensa1 "文字列位置検索": a small window, on top of the main window while
// the user keeps drawing, that finds the texts equal to (or containing) a
// search string, lists them and moves the main canvas's view to one.
//
// "文字列取得" lets the user click a text of the drawing to take its string.
// The window listens to the canvas's notices only for that: it takes the
// text-read notice while its own request is pending and hands every other
// notice on, so the tool panel below keeps hearing the canvas.
//
// It frees itself when closed.

#include "platform/notification_bus.h"

#include <QString>
#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class TCtrlGrid;
class TcadBox;

namespace ui {

// The view that shows one hit.
struct RJump {
    double kbairitu = 0, kcenter_x = 0, kcenter_y = 0, kLeft_x = 0, kLeft_y = 0, kRight_x = 0,
           kRight_y = 0;
};

// The minimum half-width of the view around a hit (paper mm) of a track bar
// position 0-4.
int SearchHalfWidth(int position);

class TFkensa1 : public QWidget {
public:
    // `canvasWidget`: where the focus goes after a jump (may be null).
    TFkensa1(QWidget* owner, TcadBox& canvas, QWidget* canvasWidget);
    ~TFkensa1() override;

    void Button1Click(); // "文字列取得"
    void Button2Click(); // "検索"
    void Button3Click(); // "終了"
    // "移動" of the selected row.
    void GoClick();
    // A cell chosen: the row of columns 0 and 1 becomes the selected row.
    void SelectCell(int col, int row);

    std::vector<RJump> Myjump;
    int sRow1 = 0; // 0-based hit row

    QComboBox* ComboBox1;  // the search string
    QPushButton* Button1;  // "文字列取得"
    QPushButton* Button2;  // "検索"
    QCheckBox* CheckBox1;  // "部分的に含む文字列も対象"
    QPushButton* Button3;  // "終了"
    QLabel* Label3;        // the hit count
    QSlider* TrackBar1;    // 0-4, "拡大" at the top
    TCtrlGrid* StringGrid1;
    QPushButton* GoButton; // the in-cell "移動"

private:
    void InstallHook();

    TcadBox& canvas_;
    QWidget* canvasWidget_;
    bool reading_ = false; // "文字列取得" waits for the text-read notice
    platform::NotificationBus::HookToken hook_;
};

} // namespace ui
