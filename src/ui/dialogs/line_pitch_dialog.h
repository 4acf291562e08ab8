#pragma once
// Tsendot "線種ﾋﾟｯﾁ設定": the dash pitches of line types 2-9 on the main
// canvas, in screen pixels (Senpitch) on the page "画面" and in paper
// millimetres (prSenpitch) on the page "印刷". OK stores both tables; the
// new pitches show at the next redraw and the next print. "初期設定に登録"
// stores them as the start-up values in the main settings file instead.
//
//     ui::Tsendot d(owner, canvas, DriveKakikomi);
//     d.move(owner->x() + owner->width() / 4, owner->y() + 80);
//     d.exec();

#include <QDialog>
#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QTabWidget;
class TCtrlGrid;
class TcadBox;

namespace ui {

// The sample strokes of line types 1-9, one 18-pixel row each below an
// empty first row, in the fixed patterns of the line-type box.
class LineSampleColumn : public QWidget {
    Q_OBJECT
public:
    static constexpr int RowHeight = 18;
    static constexpr int Rows = 10;
    explicit LineSampleColumn(QWidget* parent);
    QSize sizeHint() const override;
    // What the column shows.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Tsendot : public QDialog {
    Q_OBJECT
public:
    // `writable`: the program folder may be written (DriveKakikomi).
    Tsendot(QWidget* owner, TcadBox& canvas, bool writable);

    // Fills both grids from the canvas (done on construction).
    void FormCreate();
    // A click on a value grid: cells that do not apply take no input.
    void CtrlGridClick(TCtrlGrid& grid);
    // "基本設定値": the default pitches into the grid of the active page.
    void Button5Click();
    // "OK": every cell of both grids is read first; a cell that is no
    // number is pointed out with a message, nothing is stored and the
    // dialog stays open (false). Otherwise screen, then print pitches are
    // stored and the dialog closes.
    bool Button1Click();
    void Button2Click(); // "ｷｬﾝｾﾙ"
    // "初期設定に登録": both grids, read as OK reads them, written to the
    // sections "SenDot" and "SenDotPrint" in one save; the canvas stays as
    // it is and the dialog open. Nothing when the folder may not be written.
    bool Button6Click();

    QTabWidget* PageControl1;
    QWidget* TabSheet1; // "画面"
    QWidget* TabSheet2; // "印刷"
    TCtrlGrid* CtrlGrid1; // screen pitches
    TCtrlGrid* CtrlGrid2; // print pitches
    LineSampleColumn* DrawGrid1;
    LineSampleColumn* DrawGrid2;
    QPushButton* Button1; // "OK"
    QPushButton* Button2; // "ｷｬﾝｾﾙ"
    QPushButton* Button5; // "基本設定値"
    QPushButton* Button6; // "初期設定に登録"

private:
    // Line types 2-9: long dash, short dash (0 where none), gap.
    struct Pitches {
        std::array<std::array<int32_t, 3>, 10> screen{};
        std::array<std::array<double, 3>, 10> print{};
    };
    QWidget* BuildPage(const QString& label, TCtrlGrid*& grid, LineSampleColumn*& samples);
    // Both grids read; false after pointing out the first bad cell.
    bool ReadGrids(Pitches& p);
    bool RefuseCell(TCtrlGrid& grid, int col, int row, const QString& problem);

    TcadBox& canvas_;
    bool writable_;
};

} // namespace ui
