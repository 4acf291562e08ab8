#pragma once
// The selection controls that the panels selecting by range share (the
// range erase panel, the copy and move panel): the previous selection,
// select all, clear, the partial switch, the polygon's back step, the pen
// and text-style filters, and the kind check boxes of the filter.

#include <QtGlobal>

#include <span>

class QCheckBox;
class QToolButton;

namespace ui {

class AnyMouseButton;
class CommandPanel;

struct RangeSelectionControls {
    QToolButton* previous = nullptr;      // 前範: the previous selection again
    QToolButton* selectAll = nullptr;     // 全選択: all that passes the filter
    QToolButton* clearAll = nullptr;      // 全解除, 全取消: every mark ended
    QToolButton* partial = nullptr;       // 部分: figures the range touches count
    QToolButton* back = nullptr;          // BK: the polygon's last vertex dropped
    QToolButton* penType = nullptr;       // 線個別: the pen and line-type filter
    AnyMouseButton* textStyle = nullptr;  // 文字個別: the text-style filter
};

// Connects the controls to the panel's canvas; a panel adds what its own
// confirm button does on top.
void ConnectRangeSelection(CommandPanel& panel, const RangeSelectionControls& c);

// A kind check box and the filter member it includes while ticked.
struct KindBox {
    QCheckBox* box;
    int member;
};

// Each box's tick includes or removes its member in the canvas's filter; a
// right-button release ticks that box alone; PageUp, PageDown and the
// arrows give the canvas the focus. The boxes live as long as the panel.
void BindKindBoxes(CommandPanel& panel, std::span<const KindBox> kinds);

} // namespace ui
