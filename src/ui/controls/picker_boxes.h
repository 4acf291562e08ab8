#pragma once
// Drop-down lists that show their items as pictures: line types, pen
// colours, the reference points of a circle, hatch kinds and the base points
// of a rectangle. A box draws an item from its index alone; the item texts are
// placeholders and only their number matters. An index without a picture
// gets only the background.
//
// The host fills the items and reacts to the change (OnChange, then the
// box's own event): index + 1 is the line type or the pen number chosen.
//     auto* box = new TLineBox(panel);
//     for (int i = 0; i < 9; ++i) box->addItem(QStringLiteral(" "));
//     box->FLine_Click = [](QObject*, int type) { ... };
//
// DrawItem paints one item on a GDI canvas in the rectangle given; the list
// and the closed box both paint through it.

#include "platform/tcolor.h"

#include <QComboBox>
#include <QStyle>

#include <array>
#include <functional>

namespace platform {
class GdiCanvas;
}

namespace ui {

// The state of an item being drawn.
struct PickerItemState {
    bool selected = false;
    bool focused = false;
};

// What every picker box shares: the owner-drawn list and the change step.
class PickerBox : public QComboBox {
public:
    explicit PickerBox(QWidget* parent = nullptr);

    // The platform's change event: the host's handler.
    std::function<void(QObject* Sender)> OnChange;
    // The platform's mouse-down event.
    std::function<void(QObject* Sender, Qt::MouseButton Button)> OnMouseDown;

    // The change step: OnChange, then the box's own reaction. Runs when the
    // user picks an item.
    virtual void Change();

    // Paints item `Index` into `Rect` of the canvas.
    virtual void DrawItem(platform::GdiCanvas& canvas, int Index, const QRect& Rect,
                          PickerItemState State) = 0;

    // The platform's default item drawing: the state brush and the item text.
    void DefaultDrawItem(platform::GdiCanvas& canvas, int Index, const QRect& Rect,
                         PickerItemState State) const;

    // Item `Index` drawn in a picture of the given size (what the list shows).
    QImage ItemPicture(int Index, QSize size, PickerItemState State);

    // The fixed height of every item in the list.
    int ItemHeight = 16;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    // Right-button reaction after OnMouseDown (the base-point boxes).
    virtual void RightMouseDown() {}
};

// Line types 1-9 as sample strokes with the labels "[1]".."[9]".
class TLineBox : public PickerBox {
public:
    explicit TLineBox(QWidget* parent = nullptr) : PickerBox(parent) {}
    int Fpstyle = 0; // line type of the item drawn last (index + 1)
    std::function<void(QObject* Sender, int LStyle)> FLine_Click;
    int pstyle() const { return Fpstyle; }
    void setPstyle(int v) { Fpstyle = v; }

    void Change() override;
    void DrawItem(platform::GdiCanvas& canvas, int Index, const QRect& Rect,
                  PickerItemState State) override;
};

// Pens 1-10 as colour swatches with the labels "[ 1]".."[10]".
class TMColorBox : public PickerBox {
public:
    explicit TMColorBox(QWidget* parent = nullptr) : PickerBox(parent) {}
    int Fcol = 0; // pen number of the item drawn last (index + 1)
    std::array<TColor, 257> Pen_color{}; // swatch colours, black until irocopy
    std::function<void(QObject* Sender, int Fcol)> Fcolor_Click;
    int col() const { return Fcol; }
    void setCol(int v) { Fcol = v; }

    // Swatch i takes ccol[i + 1]: given the canvas's pen table (pens
    // 0..256), item i shows pen i + 1.
    void irocopy(const TColor* ccol, int count);
    template <size_t N> void irocopy(const std::array<TColor, N>& ccol)
    {
        irocopy(ccol.data(), static_cast<int>(N));
    }

    void Change() override;
    void DrawItem(platform::GdiCanvas& canvas, int Index, const QRect& Rect,
                  PickerItemState State) override;
};

// What the two base-point boxes share: a right press raises QubuClick, with
// which the panels open their base-point pop-up; every item starts on the
// window colour.
class BasePointBox : public PickerBox {
public:
    explicit BasePointBox(QWidget* parent = nullptr) : PickerBox(parent) {}
    std::function<void(QObject* Sender)> FQubuClick;

protected:
    void RightMouseDown() override;
    // The default drawing, then the whole item in the window colour.
    void ClearItem(platform::GdiCanvas& canvas, int Index, const QRect& Rect,
                   PickerItemState State) const;
};

// The nine reference points of a circle: centre, then round from the top.
class TComboEnBox : public BasePointBox {
public:
    explicit TComboEnBox(QWidget* parent = nullptr) : BasePointBox(parent) {}
    void DrawItem(platform::GdiCanvas& canvas, int Index, const QRect& Rect,
                  PickerItemState State) override;
};

// Five hatch kinds.
class THchiBox : public PickerBox {
public:
    explicit THchiBox(QWidget* parent = nullptr) : PickerBox(parent) {}
    int ban = 0; // the selected item, followed on every change

    void Change() override;
    void DrawItem(platform::GdiCanvas& canvas, int Index, const QRect& Rect,
                  PickerItemState State) override;
};

// The nine base points of a rectangle, index = 3 x column + row.
class TCombopiBox : public BasePointBox {
public:
    explicit TCombopiBox(QWidget* parent = nullptr) : BasePointBox(parent) {}
    void DrawItem(platform::GdiCanvas& canvas, int Index, const QRect& Rect,
                  PickerItemState State) override;
};

} // namespace ui
