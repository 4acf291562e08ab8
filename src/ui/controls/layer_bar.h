#pragma once
// TLeiya: the group and layer bar. A row of 18 square cells: in layer mode
// cells 0-15 are the 16 layers of the write group, in group mode the 16
// groups; cell 16 ("ALL") sets every cell but the write cell at once, cell 17
// switches the mode. A left press cycles a cell hidden -> display only ->
// editable; a right press makes it the write position (blue). Marks along the
// top show which layers hold figures (lime: figures, red: texts).
//
// The bar is also the holder of a drawing's layer states: it is a
// LayerBarState, whose arrays the file readers and writers and the dialogs
// read and write directly, and whose Read_Check the owner copies into the
// store after every change (the effective states of a press are derived on
// the release, so they are ready in the owner's mouseUp handler).
//
// The main window creates it on its bottom panel:
//     auto* bar = new TLeiya(panel);
//     bar->setGeometry(x, y, 430, 50);            // 23-pixel cells
//     bar->FFcolor = Qt::gray; bar->Fecolor = Qt::black;
//     bar->Fcol_houkou = Qt::Vertical;
//     bar->setToolTip(...);
//     connect(bar, &TLeiya::mouseDown / mouseMove / mouseUp / mouseLeave, ...);
// and after changing the fields from outside calls Paint() to show them.
//
// Notifications, with the button, the keyboard modifiers and the position
// in the bar's pixels:
//   mouseDown   a right press on cells 0-15 (write position chosen, the new
//               one in FWriteGrupe_No, FWriteReiya_No), a left press on ALL,
//               on the mode cell or on the write cell, any press of another
//               button; not for a left press that cycles a cell, nor for a
//               left or right press outside the cells or a right press on
//               cells 16-17
//   mouseMove   every move over the bar, after MoveLayNo is set
//   mouseUp     every release, after read_hen and PaintBox_Sakuga := true
//   mouseLeave  the pointer left the bar
// The owner reads and clears G_click_han (a group-mode click changed a group
// state or the write group) and PaintBox_Sakuga.
//
// Every platform repaint of the bar (not those of its own drawing) returns it
// to layer mode, as Paint() does.

#include "model/layer_bar_state.h"

#include <QColor>
#include <QImage>
#include <QWidget>

class QPainter;

#include <array>
#include <memory>
#include <cstdint>

// The display state of a group or a layer.
enum TCheck : uint8_t { OFF = 0, OON1 = 1, OON2 = 2 };

class TLeiya : public QWidget, public LayerBarState {
    Q_OBJECT
public:
    // Cells in the row: 16 groups or layers, ALL, the mode switch.
    static constexpr int kCellCount = 18;
    static constexpr int kAllCell = 16;
    static constexpr int kModeCell = 17;
    // The hit test's answer outside every cell.
    static constexpr int kNoCell = -99;

    explicit TLeiya(QWidget* owner);
    ~TLeiya() override;

    uint8_t Bunkatu = kCellCount - 1;
    int mozi_x = 0; // label offset from the cell's left edge, and its top
    int mozi_y = 0;
    int D_w = 0; // cell width and height (equal)
    int D_h = 0;
    std::array<QChar, 16> StrNo; // "0" … "9", "A" … "F"
    std::array<uint8_t, 16> FL_ban{}; // per group: the cell last left-pressed in layer mode
    TCheck Allcheck = OFF;           // last state given to all layers through ALL
    uint8_t FLG_ban = 0;             // the cell last left-pressed (either mode)
    TCheck AllGcheck = OFF;          // last state given to all groups through ALL
    int FMoveLayNo = 0;              // the cell under the pointer, kNoCell outside
    int FMoveGlpNo = 0;
    QColor FFcolor = Qt::black; // background gradient, start and end
    QColor Fecolor = Qt::black;
    Qt::Orientation Fcol_houkou = Qt::Horizontal;
    bool FG_click_han = false;
    bool LG_checkd = true; // layer mode; false: group mode
    bool PaintBox_Sakuga = false;
    QColor Color; // labels and state marks; the window colour by default

    // Draws the whole bar at once (in layer mode).
    void Paint();
    // Paint, then the occupancy marks of the write group's layers.
    void Repaint();
    // Makes group hen_glp and its layer hen_ley the bar's write position,
    // both editable, and paints. FWriteGrupe_No and FWriteReiya_No stay; the
    // caller sets the canvas's write position itself. Throws RangeError
    // outside 0-15.
    void zokuseihenko(uint8_t hen_glp, uint8_t hen_ley);

    // The cell at the bar's pixel (X, Y), kNoCell outside every cell.
    int Masu_Hantei(int X, int Y) const;

    // What the bar shows (its own back buffer).
    const QImage& Picture() const { return picture_; }

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void mouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void mouseLeave();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Bar_Sakuga();
    void Kakikomi_Sakuga(bool flag);
    void Click_Sakuga(bool flag);
    void Leyson_Sakuga();

    // Drawing into the back buffer.
    QPainter* beginDrawing();
    void endDrawing();
    void cellShape(QPainter& p, int x, const QColor& color) const;
    void label(QPainter& p, int x, int y, const QString& text, const QColor& color) const;
    // Which old marks a redraw of the marks paints over in the start colour.
    enum class MarkErase { None, WhenEmpty, Unshown };
    void occupancyMarks(QPainter& p, int x, uint8_t flag, MarkErase erase) const;
    void fillGradient(QPainter& p, const QRect& r) const;
    QColor buttonFace() const;

    QImage picture_;
    std::unique_ptr<QPainter> painter_;
    int drawingDepth_ = 0;
    bool ownPicture_ = false; // an update is pending for the bar's own drawing
    bool inPaintEvent_ = false;
};
