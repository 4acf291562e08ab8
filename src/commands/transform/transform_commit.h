#pragma once
// The canvas's two services for programs that work on the drawing from
// outside: closing the selection of an external transformation before its
// program runs, and the settings block handed to an external program.

#include <QStringList>

#include <cstdint>

class TcadBox;

// Starts the transformation's operation for undo and, when `Del_Han` is not
// 0, deletes the marked figures of editable layers (journalled, so that the
// figures read back join the same operation); then takes the pending chain
// of the point picks off the screen. The operation opens at its first
// change: with nothing deleted, the previous operation stays undoable.
void GaibuHani_kakutei(TcadBox& box, uint8_t Del_Han);

// Appends the canvas settings block ("read_begin" .. "read_end", 20 lines)
// to `clipdata`: the group scales, the sizes of text styles 1 to 10 and the
// current write group, layer, pen, line type and text style.
void Gaibuclip_read(const TcadBox& box, QStringList& clipdata);
