#pragma once
// The copy data to and from the clipboard stock (Fstock_no chooses one of the
// three stocks), so that figures travel between drawings and between running
// instances of the program.

#include "platform/clipboard.h"

class TcadBox;

// Puts the copy data on the clipboard as the current stock: the records
// relative to the base point Dstart, the angle H_kakudo + Zikukaku brought
// into [0, 360), the factors, the drawing's group scales and text styles,
// and the copy data's texts. The copy data, the base point and the settings
// stay as they are; nothing happens when the copy data is empty.
void Clip_Copy(TcadBox& box, platform::Clipboard& clipboard = platform::Clipboard::System());
