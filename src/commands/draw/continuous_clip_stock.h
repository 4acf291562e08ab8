#pragma once
// Reading the clipboard's figure stock into the copy data, as continuous
// drawing needs it to place the stock figure at every point of a figure. It
// stands in the canvas services' Clip_Get until the paste commands bring the
// full reading with its options.

#include "platform/clipboard.h"

class TcadBox;

// Appends the records of the current stock (Fstock_no) to the copy data, its
// texts to the copy data's text list, and keeps the stock's group scales in
// MaeGrupe_Scale. A clipboard that holds no stock, cannot be reached or holds
// a damaged block adds nothing.
void ReadClipStock(TcadBox& box, platform::Clipboard& clipboard = platform::Clipboard::System());
