#pragma once
// "文編集" of the copy and move panel and of the attribute-change panel: the
// marked texts, in reading order, go into the batch text correction and
// come back into the drawing when it closed with "OK" (one undoable step).
// The canvas keeps its mode and the selection is cancelled; with no text
// marked, the selection stays only when `keepWhenNone`.

class TcadBox;
struct LayerBarState;
class QWidget;

namespace ui {

class PanelPopups;

// `bar`: the main window's layer bar the preview copies (null: none).
void EditSelectedTexts(QWidget* owner, PanelPopups& popups, TcadBox& canvas, LayerBarState* bar,
                       bool keepWhenNone);

} // namespace ui
